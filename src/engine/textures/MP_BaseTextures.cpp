// The textures the program has drawn from its first versions: grain stamps, aperture shapes,
// the glass relief, chalk papers, brush stamps, watercolour blots and colour moods.
#include "engine/textures/MP_TextureDrawing.h"

namespace
{
constexpr int kSide = 64;
constexpr int kGrainCount = 18;
constexpr int kApertureA = 32;      // "an_Bokeh", slots 68..99
constexpr int kApertureL = 18;      // "li_bokeh", slots 660..677
constexpr int kStructureSide = 993; // "2d_structure", slot 2
constexpr int kChalkCount = 4;      // "2d_chalk", slots 510..513
constexpr int kChalkSide = 512;
constexpr int kBrushCount = 32;     // "2d_pbrush", slots 440..471
constexpr int kBlotCount = 16;      // "2d_Aquarell", slots 770..785
constexpr int kBlotSide = 128;
constexpr int kHarmonicCount = 30;  // "2d_harmonic", slots 950..979
constexpr int kHarmonicSide = 50;

void storeGreyBaseTextures(std::uint16_t* rgb, int x, int y, double value)
{
    std::uint16_t* p = rgb + (static_cast<std::size_t>(y) * kSide + x) * 3;
    p[0] = p[1] = p[2] = sample(value);
}

// ---- Grain stamps ----------------------------------------------------------------------
// Stamp g: grains of radius 1.2 + 0.55 g pixels covering about a third of the square,
// each of its own strength; edges hard (g mod 3 = 0), medium (1) or soft (2). A round
// window fades the stamp out towards its border, so overlapping stamps show no seams.
void drawGrain(int g, std::uint16_t* rgb)
{
    const double radius = 1.2 + 0.55 * g;
    const int softness = g % 3;
    const int grains = std::max(1, static_cast<int>(0.35 * kSide * kSide / (kTexturePi * radius * radius) + 0.5));
    struct SGrain
    {
        double x, y, strength;
    };
    std::vector<SGrain> list;
    SRandom random{0x9E3779B9u ^ static_cast<std::uint32_t>(g * 2654435761u)};
    for (int k = 0; k < grains; ++k)
    {
        const double x = random.unit() * kSide;
        const double y = random.unit() * kSide;
        list.push_back({x, y, 0.6 + 0.4 * random.unit()});
    }
    const double half = kSide * 0.5;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            const double px = x + 0.5, py = y + 0.5;
            double value = 0.0;
            for (const SGrain& grain : list)
            {
                const double d = std::hypot(px - grain.x, py - grain.y);
                double profile;
                if (softness == 0)
                    profile = 1.0 - smoothstep(radius - 0.5, radius + 0.5, d);
                else if (softness == 1)
                    profile = 1.0 - smoothstep(radius * 0.6, radius * 1.4, d);
                else
                {
                    const double sigma = radius * 0.6;
                    profile = std::exp(-d * d / (2.0 * sigma * sigma));
                }
                value = std::max(value, profile * grain.strength);
            }
            const double window = 1.0 - smoothstep(half - 12.0, half - 1.0, std::hypot(px - half, py - half));
            storeGreyBaseTextures(rgb, x, y, value * window);
        }
}

// ---- Aperture shapes ---------------------------------------------------------------------
struct SBaseTextureShape
{
    int sides;       // 0: a disc
    double radius;   // outer radius, share of the half side
    double edge;     // width of the edge's fall-off in pixels (0: hard, smoothed over a pixel)
    double inner;    // ring: inner radius as a share of the outer, 0 for a filled shape
    double rim;      // brightness gained towards the edge: centre 1 - rim, edge 1
    double rotation; // degrees
    double round;    // 0: straight polygon sides, 1: a disc
};

// clang-format off
constexpr SBaseTextureShape kShapesA[kApertureA] = {
    {0, 1.0, 0, 0, 0, 0, 0},    {0, 1.0, 3, 0, 0, 0, 0},     {0, 0.9, 12, 0, 0, 0, 0},   {0, 1.0, 0, 0, 0.5, 0, 0},
    {0, 1.0, 3, 0, 0.5, 0, 0},  {0, 1.0, 0, 0.85, 0, 0, 0},  {0, 1.0, 0, 0.6, 0, 0, 0},  {0, 1.0, 3, 0.7, 0, 0, 0},
    {3, 1.0, 0, 0, 0, 90, 0},   {4, 1.0, 0, 0, 0, 45, 0},    {5, 1.0, 0, 0, 0, 90, 0},   {6, 1.0, 0, 0, 0, 0, 0},
    {7, 1.0, 0, 0, 0, 90, 0},   {8, 1.0, 0, 0, 0, 22.5, 0},  {9, 1.0, 0, 0, 0, 90, 0},   {5, 1.0, 3, 0, 0, 90, 0},
    {6, 1.0, 3, 0, 0, 0, 0},    {7, 1.0, 3, 0, 0, 90, 0},    {8, 1.0, 3, 0, 0, 22.5, 0}, {5, 1.0, 0, 0, 0.5, 90, 0},
    {6, 1.0, 0, 0, 0.5, 0, 0},  {6, 1.0, 0, 0, 0, 30, 0},    {5, 1.0, 0, 0.75, 0, 90, 0}, {6, 1.0, 0, 0.75, 0, 0, 0},
    {8, 1.0, 0, 0.75, 0, 22.5, 0}, {0, 0.6, 0, 0, 0, 0, 0},  {0, 0.6, 4, 0, 0, 0, 0},    {0, 1.0, 0, 0, 0.8, 0, 0},
    {3, 1.0, 3, 0, 0, 90, 0},   {4, 1.0, 3, 0, 0, 45, 0},    {6, 1.0, 0, 0, 0, 0, 0.5},  {5, 1.0, 0, 0, 0, 90, 0.5},
};
constexpr SBaseTextureShape kShapesL[kApertureL] = {
    {0, 1.0, 0, 0, 0, 0, 0},    {0, 1.0, 4, 0, 0, 0, 0},     {0, 0.8, 16, 0, 0, 0, 0},   {0, 1.0, 0, 0.8, 0, 0, 0},
    {0, 1.0, 4, 0.65, 0, 0, 0}, {5, 1.0, 0, 0, 0, 90, 0},    {6, 1.0, 0, 0, 0, 0, 0},    {7, 1.0, 0, 0, 0, 90, 0},
    {8, 1.0, 0, 0, 0, 22.5, 0}, {5, 1.0, 4, 0, 0, 90, 0},    {6, 1.0, 4, 0, 0, 0, 0},    {6, 1.0, 0, 0, 0.6, 0, 0},
    {0, 1.0, 0, 0, 0.6, 0, 0},  {0, 0.5, 10, 0, 0, 0, 0},    {3, 1.0, 0, 0, 0, 90, 0},   {4, 1.0, 0, 0, 0, 0, 0},
    {7, 1.0, 0, 0, 0, 90, 0.5}, {8, 1.0, 0, 0.7, 0, 22.5, 0},
};
// clang-format on

// The shape's outer boundary at angle phi, in pixels from the centre.
double boundary(const SBaseTextureShape& shape, double outer, double phi)
{
    if (shape.sides < 3) return outer;
    const double sector = 2.0 * kTexturePi / shape.sides;
    double a = std::fmod(phi - shape.rotation * kTexturePi / 180.0, sector);
    if (a < 0) a += sector;
    const double polygon = outer * std::cos(kTexturePi / shape.sides) / std::cos(a - sector * 0.5);
    return polygon + (outer - polygon) * shape.round;
}

// Coverage of a point at signed distance s inside a boundary (positive inside).
double coverage(double s, double edge)
{
    if (edge <= 0.0) return s >= 0.0 ? 1.0 : 0.0;
    return smoothstep(-0.5 * edge, 0.5 * edge, s);
}

// 4 x 4 samples per pixel, so hard edges come out smooth.
void drawShape(const SBaseTextureShape& shape, std::uint16_t* rgb)
{
    const double half = kSide * 0.5;
    const double outer = shape.radius * (half - 1.5);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            double sum = 0.0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                {
                    const double dx = x + (sx + 0.5) * 0.25 - half;
                    const double dy = y + (sy + 0.5) * 0.25 - half;
                    const double d = std::hypot(dx, dy);
                    const double r = boundary(shape, outer, std::atan2(dy, dx));
                    double v = coverage(r - d, shape.edge);
                    if (shape.inner > 0.0) v *= 1.0 - coverage(r * shape.inner - d, shape.edge);
                    const double q = std::min(d / r, 1.0);
                    sum += v * ((1.0 - shape.rim) + shape.rim * q * q * q * q);
                }
            storeGreyBaseTextures(rgb, x, y, sum / 16.0);
        }
}
// ---- Glass relief ------------------------------------------------------------------------
// Rounded glass blocks on a jittered grid of 31 x 31 cells that wraps around, so the
// texture tiles without seams: each pixel belongs to the nearest cell centre and rises as
// a flattened dome towards it. Red and blue carry the slope across and down (0.5 where the
// glass is flat), green the height.
void drawStructure(int, std::uint16_t* rgb)
{
    constexpr int n = kStructureSide, cells = 31;
    const double cell = double(n) / cells;
    std::vector<double> cx(cells * cells), cy(cells * cells);
    SRandom random{0x2D5742u};
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i)
        {
            cx[j * cells + i] = (i + 0.25 + 0.5 * random.unit()) * cell;
            cy[j * cells + i] = (j + 0.25 + 0.5 * random.unit()) * cell;
        }
    auto wrapped = [](double d) { return d > n * 0.5 ? d - n : (d < -n * 0.5 ? d + n : d); };
    std::vector<double> height(std::size_t(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const int ci = int(x / cell), cj = int(y / cell);
            double best = 1e30;
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di)
                {
                    const int k = ((cj + dj + cells) % cells) * cells + (ci + di + cells) % cells;
                    const double dx = wrapped(x + 0.5 - cx[k]), dy = wrapped(y + 0.5 - cy[k]);
                    best = std::min(best, dx * dx + dy * dy);
                }
            const double r = std::sqrt(best) / (0.8 * cell);
            height[std::size_t(y) * n + x] = 1.0 - smoothstep(0.0, 1.0, r * r);
        }
    auto at = [&](int x, int y) { return height[std::size_t((y + n) % n) * n + (x + n) % n]; };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const double sx = (at(x + 1, y) - at(x - 1, y)) * 0.5 * cell * 0.35;
            const double sy = (at(x, y + 1) - at(x, y - 1)) * 0.5 * cell * 0.35;
            std::uint16_t* p = rgb + (std::size_t(y) * n + x) * 3;
            p[0] = sample(0.5 - 0.5 * sx);
            p[1] = sample(at(x, y));
            p[2] = sample(0.5 - 0.5 * sy);
        }
}
// ---- Chalk papers --------------------------------------------------------------------------

// Paper k (0..3): a grain of three octaves whose finest cell shrinks with k, mostly light with
// dark pits where the chalk does not reach; paper 2 is laid with faint horizontal lines.
void drawChalkPaper(int k, std::uint16_t* rgb)
{
    constexpr int n = kChalkSide;
    const int base = 16 << (k == 3 ? 2 : k / 2 + 1);
    const SPeriodicNoise coarse(base / 4, 0xC4A1u + k), middle(base, 0x5EEDu + k), fine(base * 4, 0xF1BEu + k);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const double u = (x + 0.5) / n, v = (y + 0.5) / n;
            double g = 0.2 * coarse.at(u, v) + 0.35 * middle.at(u, v) + 0.45 * fine.at(u, v);
            if (k == 2) g = 0.85 * g + 0.15 * (0.5 + 0.5 * std::cos(2.0 * kTexturePi * 64.0 * v));
            const double paper = 0.35 + 0.65 * smoothstep(0.25, 0.75, g);
            std::uint16_t* p = rgb + (std::size_t(y) * n + x) * 3;
            p[0] = p[1] = p[2] = sample(paper);
        }
}
// ---- Brush stamps --------------------------------------------------------------------------
// The paint a brush leaves in one touch, as coverage in grey: a stroke along a slanted axis
// whose body is made of bristles (each with its own density and its own length, so the ends
// fray), in four kinds cycling through the family: round soft dabs, flat bristle strokes, dry
// strokes that break up along their length, and ragged blots. Slant and proportions change from
// stamp to stamp; the outermost pixels stay empty, so no square edge ever shows.

void drawBrush(int b, std::uint16_t* rgb)
{
    const int kind = b % 4;
    const std::uint32_t seed = 0xB705u + 977u * std::uint32_t(b);
    const double angle = (std::fmod(b * 47.0 + 15.0, 180.0) - 90.0) * kTexturePi / 180.0;
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double half = kSide * 0.5;
    // Half length along the stroke and half width across it, in pixels.
    const double length = (kind == 0 || kind == 3) ? 20.0 + 6.0 * hash01(seed, 1) : 25.0 + 4.0 * hash01(seed, 1);
    const double across = kind == 0   ? length * (0.7 + 0.25 * hash01(seed, 2))
                          : kind == 3 ? length * (0.8 + 0.2 * hash01(seed, 2))
                                      : length * (0.4 + 0.25 * hash01(seed, 2));
    const int bristles = kind == 0 ? 9 : 14 + int(16 * hash01(seed, 3));
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            double sum = 0.0;
            for (int sy = 0; sy < 2; ++sy)
                for (int sx = 0; sx < 2; ++sx)
                {
                    const double px = x + 0.25 + 0.5 * sx - half, py = y + 0.25 + 0.5 * sy - half;
                    const double u = (px * ca + py * sa) / length, v = (-px * sa + py * ca) / across;
                    const double w = 0.5 * (v + 1.0); // 0..1 across the stroke
                    double value = 0.0;
                    if (kind == 3)
                    {
                        // A ragged blot: a disc whose rim wanders with the angle.
                        const double phi = std::atan2(v, u) / (2.0 * kTexturePi) + 0.5;
                        const double rim = 0.75 + 0.25 * noise1(seed, 7, phi);
                        const double d = std::hypot(u, v);
                        value = (1.0 - smoothstep(rim - 0.12, rim, d)) * (0.75 + 0.25 * noise1(seed, 23, w));
                    }
                    else
                    {
                        if (w <= 0.0 || w >= 1.0) continue;
                        // The bristle under this point: its density and where it ends.
                        const int k = std::min(int(w * bristles), bristles - 1);
                        const double density = 0.55 + 0.45 * hash01(seed, 100 + k);
                        const double end = 1.0 - (kind == 0 ? 0.25 : 0.35) * hash01(seed, 200 + k);
                        const double start = -1.0 + (kind == 0 ? 0.25 : 0.15) * hash01(seed, 300 + k);
                        double along;
                        if (kind == 0)
                            along = 1.0 - smoothstep(end - 0.2, end, std::hypot(u, v)); // a round tuft
                        else
                            along = smoothstep(start, start + 0.15, u) * (1.0 - smoothstep(end - 0.2, end, u));
                        const double edge = smoothstep(0.0, 0.08, w) * smoothstep(0.0, 0.08, 1.0 - w);
                        value = density * along * edge;
                        // Gaps between bristles, and dry strokes breaking up towards their end.
                        value *= 0.8 + 0.2 * std::cos(2.0 * kTexturePi * w * bristles);
                        if (kind == 2)
                        {
                            const double dry = noise1(seed + k, 9, 0.5 * (u + 1.0));
                            value *= smoothstep(0.2 + 0.5 * (u + 1.0) * 0.5, 0.45 + 0.5 * (u + 1.0) * 0.5, dry + 0.35);
                        }
                    }
                    sum += std::clamp(value, 0.0, 1.0);
                }
            const double d = std::max(std::fabs(x + 0.5 - half), std::fabs(y + 0.5 - half));
            storeGreyBaseTextures(rgb, x, y, d > half - 1.0 ? 0.0 : sum / 4.0);
        }
}

// ---- Watercolour blots ------------------------------------------------------------------------
// A wash of watercolour as it dries on paper: an irregular blot whose rim wanders in bays and
// lobes, pale inside with the pigment gathered in a darker band along the rim, granulated by
// the paper; empty outside and towards the border of the square.
void drawBlot(int b, std::uint16_t* rgb)
{
    constexpr int n = kBlotSide;
    const std::uint32_t seed = 0xA9A3u + 7919u * std::uint32_t(b);
    const double half = n * 0.5;
    const double radius = n * (0.3 + 0.06 * hash01(seed, 1));
    const double stretch = 1.0 + 0.35 * hash01(seed, 2);
    const double angle = hash01(seed, 3) * kTexturePi;
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double inside = 0.45 + 0.25 * hash01(seed, 4); // the wash's coverage
    const double band = 0.06 + 0.08 * hash01(seed, 5);   // width of the rim, share of the radius
    const SPeriodicNoise grain(16, seed ^ 0x6A41u), fine(64, seed ^ 0x1F0Du);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const double px = x + 0.5 - half, py = y + 0.5 - half;
            const double u = (px * ca + py * sa) / stretch, v = -px * sa + py * ca;
            const double phi = std::atan2(v, u) / (2.0 * kTexturePi) + 0.5;
            const double rim = radius * (0.8 + 0.14 * noise1(seed, 5, phi) + 0.06 * noise1(seed ^ 0x33u, 17, phi));
            const double d = std::hypot(u, v) / rim; // 1 at the rim
            const double wash = 1.0 - smoothstep(0.97, 1.03, d);
            const double pooled = smoothstep(1.0 - 2.0 * band, 1.0 - 0.3 * band, d);
            const double paper = 0.8 + 0.2 * (0.6 * grain.at((x + 0.5) / n, (y + 0.5) / n) +
                                              0.4 * fine.at((x + 0.5) / n, (y + 0.5) / n));
            const double value = wash * (inside + (1.0 - inside) * pooled) * paper;
            const double border = std::max(std::fabs(px), std::fabs(py));
            std::uint16_t* p = rgb + (std::size_t(y) * n + x) * 3;
            p[0] = p[1] = p[2] = sample(border > half - 2.0 ? 0.0 : value);
        }
}

// ---- Reference pictures of the colour harmonic ---------------------------------------------
// Colour moods as small pictures: a gradient of three colours down the picture, across its
// diagonal or out from its centre, a blend of four corner colours, or a wheel of every hue.
// A contrast above 1 steepens the gradient into an S-curve; a faint grain keeps the tones
// from collecting in a few values.
enum class EMoodLayout
{
    Down,
    Diagonal,
    Radial,
    Corners,
    HueWheel,
};

struct SMood
{
    EMoodLayout layout;
    // 0xRRGGBB: three stops, or the corners top left, top right, bottom left, bottom right.
    std::uint32_t colours[4];
    double contrast;
};

// clang-format off
constexpr SMood kMoods[kHarmonicCount] = {
    // Warm
    {EMoodLayout::Down,     {0x7A1F0E, 0xE8792B, 0xFFD27A, 0}, 1.0},        // sunset
    {EMoodLayout::Radial,   {0xF4D9A8, 0xB8733A, 0x3B2412, 0}, 1.2},        // lamp-lit interior
    {EMoodLayout::Diagonal, {0x6E2E1F, 0xC4643F, 0xE9B48A, 0}, 1.0},        // terracotta
    {EMoodLayout::Diagonal, {0x5A4A1C, 0xD9A441, 0xFFF1C1, 0}, 1.1},        // golden field
    {EMoodLayout::Corners,  {0x5C1F2E, 0xC2566B, 0xE89A7A, 0xF7C6B5}, 1.0}, // warm rose
    {EMoodLayout::Corners,  {0x3D2B10, 0xA34D1A, 0x6B7A2A, 0xE0B040}, 1.0}, // autumn leaves
    // Cool
    {EMoodLayout::Down,     {0xC9DCEF, 0x3F6A9E, 0x0B1A33, 0}, 1.1},        // moonlight
    {EMoodLayout::Diagonal, {0x062A3A, 0x1F7F8C, 0x9FE0DC, 0}, 1.0},        // open sea
    {EMoodLayout::Radial,   {0xEEF3F8, 0x8EA6C2, 0x2D3A4F, 0}, 1.0},        // winter morning
    {EMoodLayout::Diagonal, {0x1B2A30, 0x3C7A78, 0xB7C9CC, 0}, 1.0},        // teal and slate
    {EMoodLayout::Down,     {0xD0A7C9, 0x4A3F8A, 0x10163A, 0}, 1.0},        // blue hour
    {EMoodLayout::Corners,  {0x1E3B4A, 0x6FB1C9, 0xA8D8C8, 0xF2FBFF}, 1.0}, // glacier
    // Pastel
    {EMoodLayout::Corners,  {0xE8C8D8, 0xC8E4D0, 0xF8F0C8, 0xC8D8F0}, 1.0}, // spring
    {EMoodLayout::Diagonal, {0xF5B8C8, 0xF4E6EE, 0xB8D8F5, 0}, 1.0},        // sugared almonds
    {EMoodLayout::Down,     {0xE7F5F0, 0xF3ECD7, 0xB9E2CF, 0}, 1.0},        // mint cream
    {EMoodLayout::Radial,   {0xFAF4FB, 0xF0D9E8, 0xC9BDE6, 0}, 1.0},        // lavender
    {EMoodLayout::Diagonal, {0xF6C9A8, 0xFBE5CF, 0xFFF8EF, 0}, 1.0},        // peach
    {EMoodLayout::Corners,  {0xAAC4DC, 0xDDE7F1, 0xF6E6E6, 0xE9D8C4}, 1.0}, // powder
    // Muted
    {EMoodLayout::Diagonal, {0x3C3D2C, 0x7D7A5C, 0xC2BCA0, 0}, 1.0},        // olive matte
    {EMoodLayout::Down,     {0xD8CBB4, 0x9A8F80, 0x3A3F44, 0}, 0.8},        // faded print
    {EMoodLayout::Radial,   {0xC4BFB5, 0x8A857C, 0x4A4844, 0}, 1.0},        // stone
    {EMoodLayout::Diagonal, {0x4E3C3F, 0x9B7D7E, 0xD3C0BB, 0}, 1.0},        // dusty rose
    {EMoodLayout::Corners,  {0x33413A, 0x71857A, 0x5E6A58, 0xB9C4B8}, 1.0}, // sage
    {EMoodLayout::Down,     {0xDCD0BB, 0xA69479, 0x5B5042, 0}, 0.9},        // desert haze
    // High contrast
    {EMoodLayout::Radial,   {0xFFF0D0, 0x5E2A10, 0x050302, 0}, 2.2},        // warm noir
    {EMoodLayout::Diagonal, {0x00141A, 0xE07B2E, 0xFFE2BF, 0}, 2.0},        // teal against orange
    {EMoodLayout::Corners,  {0x120024, 0xD4148A, 0x2EE6FF, 0xFFE600}, 1.6}, // neon night
    {EMoodLayout::Down,     {0xFFFFFF, 0x1450C8, 0x000820, 0}, 2.0},        // deep blue and white
    {EMoodLayout::Diagonal, {0x000000, 0xB00010, 0xFFD0C0, 0}, 2.4},        // red and black
    {EMoodLayout::HueWheel, {0, 0, 0, 0}, 1.0},                             // every hue
};
// clang-format on

double channelBaseTextures(std::uint32_t colour, int c)
{
    return double((colour >> (16 - 8 * c)) & 0xFF) / 255.0;
}

// An S-curve of strength k through (0.5, 0.5); k = 1 keeps t.
double sCurve(double t, double k)
{
    const double a = std::pow(t, k), b = std::pow(1.0 - t, k);
    return a / (a + b);
}

void drawHarmonic(int k, std::uint16_t* rgb)
{
    const SMood& mood = kMoods[k];
    constexpr int n = kHarmonicSide;
    SRandom random{0x4A12C0u + 977u * static_cast<std::uint32_t>(k)};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const double u = (x + 0.5) / n, v = (y + 0.5) / n;
            double c[3];
            if (mood.layout == EMoodLayout::Corners)
            {
                const double su = sCurve(u, mood.contrast), sv = sCurve(v, mood.contrast);
                for (int i = 0; i < 3; ++i)
                {
                    const double top =
                        channelBaseTextures(mood.colours[0], i) +
                        (channelBaseTextures(mood.colours[1], i) - channelBaseTextures(mood.colours[0], i)) *
                            su;
                    const double bottom =
                        channelBaseTextures(mood.colours[2], i) +
                        (channelBaseTextures(mood.colours[3], i) - channelBaseTextures(mood.colours[2], i)) *
                            su;
                    c[i] = top + (bottom - top) * sv;
                }
            }
            else if (mood.layout == EMoodLayout::HueWheel)
            {
                // Hue around the centre, full colour at the rim, white in the middle.
                const double dx = u - 0.5, dy = v - 0.5;
                const double hue = (std::atan2(dy, dx) + kTexturePi) / (2.0 * kTexturePi) * 6.0;
                const double s = std::min(1.0, std::hypot(dx, dy) * 2.4);
                for (int i = 0; i < 3; ++i)
                {
                    const double d =
                        std::fabs(std::fmod(hue + 6.0 - 2.0 * i, 6.0) - 3.0); // 0..3, 3 at the channel's hue
                    const double pure = std::clamp(d - 1.0, 0.0, 1.0);
                    c[i] = 1.0 - s + s * pure;
                }
            }
            else
            {
                double t = mood.layout == EMoodLayout::Down ? v
                           : mood.layout == EMoodLayout::Diagonal
                               ? 0.5 * (u + v)
                               : std::min(1.0, std::hypot(u - 0.5, v - 0.5) * std::sqrt(2.0));
                t = sCurve(t, mood.contrast);
                const double w = t < 0.5 ? 2.0 * t : 2.0 * t - 1.0;
                const std::uint32_t from = mood.colours[t < 0.5 ? 0 : 1], to = mood.colours[t < 0.5 ? 1 : 2];
                for (int i = 0; i < 3; ++i)
                    c[i] = channelBaseTextures(from, i) +
                           (channelBaseTextures(to, i) - channelBaseTextures(from, i)) * w;
            }
            const double grain = (random.unit() - 0.5) * 0.02;
            std::uint16_t* p = rgb + (std::size_t(y) * n + x) * 3;
            for (int i = 0; i < 3; ++i)
                p[i] = sample(c[i] + grain);
        }
}

void drawShapeA(int k, std::uint16_t* rgb)
{
    drawShape(kShapesA[k], rgb);
}

void drawShapeL(int k, std::uint16_t* rgb)
{
    drawShape(kShapesL[k], rgb);
}

// clang-format off
constexpr SGeneratedTextureFamily kBaseFamilies[] = {
    {"gr_grain%02d.dat",    kGrainCount,    900, kSide,          kSide,          false, false, drawGrain},
    {"an_Bokeh%02d.dat",    kApertureA,      68, kSide,          kSide,          false, false, drawShapeA},
    {"li_bokeh%02d.dat",    kApertureL,     660, kSide,          kSide,          false, false, drawShapeL},
    {"2d_structure.dat",    1,                2, kStructureSide, kStructureSide, true,  false, drawStructure},
    {"2d_chalk%02d.dat",    kChalkCount,    510, kChalkSide,     kChalkSide,     true,  true,  drawChalkPaper},
    {"2d_pbrush%02d.dat",   kBrushCount,    440, kSide,          kSide,          false, false, drawBrush},
    {"2d_Aquarell%02d.dat", kBlotCount,     770, kBlotSide,      kBlotSide,      false, false, drawBlot},
    {"2d_harmonic%02d.dat", kHarmonicCount, 950, kHarmonicSide,  kHarmonicSide,  false, false, drawHarmonic},
};
// clang-format on
} // namespace

std::span<const SGeneratedTextureFamily> MP_baseTextureFamilies()
{
    return kBaseFamilies;
}
