// The structure overlays' textures: glowing light shapes, light borders, light leaks, light
// spots, colour tones, dust sheets, coloured lights, fireworks, fabrics, cracks, papers,
// metals, puzzles, waves, stones, vignettes, film frames, double-exposure pictures, projection
// surfaces, windows, lasers and micro structures.
#include "engine/textures/MP_TextureDrawing.h"

namespace
{
constexpr int kGlowCount = 24;   // "li_glow", slots 600..623, halved and 8-bit in the slot
constexpr int kBorderCount = 24; // "li_border", slots 630..653, halved and 8-bit
constexpr int kLightSide = 1000;
constexpr int kLeakCount = 10; // "li_lierr", slots 680..689, halved and 8-bit
constexpr int kLeakSide = 1024;
constexpr int kSpotCount = 24; // "li_spot", slots 740..763, 8-bit in the slot
constexpr int kSpotSide = 600;
constexpr int kToneCount = 32; // "an_tone", slots 140..171
constexpr int kToneSide = 128;
constexpr int kDustCount = 7; // "an_Staub", slots 61..67
constexpr int kDustSide = 512;
constexpr int kDustCell = 128;

void store(std::uint16_t* rgb, int side, int x, int y, double r, double g, double b)
{
    std::uint16_t* p = rgb + (static_cast<std::size_t>(y) * side + x) * 3;
    p[0] = sample(r);
    p[1] = sample(g);
    p[2] = sample(b);
}

// The four light colours of each shape: warm white, gold, rose and ice blue.
void lightColour(int variant, double* c)
{
    static const double colours[4][3] = {{1.0, 0.95, 0.85}, {1.0, 0.75, 0.3}, {1.0, 0.45, 0.6}, {0.5, 0.75, 1.0}};
    for (int k = 0; k < 3; ++k)
        c[k] = colours[variant % 4][k];
}

// ---- Glowing light shapes -----------------------------------------------------------------------
// Light on black: a cluster of out-of-focus discs, a star of rays, a halo ring, a trail of light,
// a field of sparkles and a spiral, each in four colours; dark towards the border.
void drawGlow(int member, std::uint16_t* rgb)
{
    const int kind = member % 6, variant = member / 6;
    double colour[3];
    lightColour(variant, colour);
    struct SDisc
    {
        double x, y, r, v;
    };
    std::vector<SDisc> discs;
    SRandom random{0x61011u + std::uint32_t(member) * 7919u};
    for (int k = 0; k < 14; ++k)
        discs.push_back({0.2 + 0.6 * random.unit(), 0.2 + 0.6 * random.unit(), 0.03 + 0.07 * random.unit(),
                         0.4 + 0.6 * random.unit()});
    for (int y = 0; y < kLightSide; ++y)
        for (int x = 0; x < kLightSide; ++x)
        {
            const double u = (x + 0.5) / kLightSide, v = (y + 0.5) / kLightSide;
            const double dx = u - 0.5, dy = v - 0.5;
            const double r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
            double value = 0.0;
            switch (kind)
            {
            case 0:
                for (const SDisc& d : discs)
                {
                    const double e = std::hypot(u - d.x, v - d.y);
                    if (e < d.r + 0.01) value += d.v * (1.0 - smoothstep(d.r - 0.006, d.r + 0.004, e)) * (0.7 + 0.3 * e / d.r);
                }
                break;
            case 1: value = std::exp(-r / 0.03) + 0.9 * std::pow(std::fabs(std::cos(a * 4.0)), 60.0) * std::exp(-r / 0.18); break;
            case 2: value = std::exp(-std::pow((r - 0.28) / 0.025, 2.0)) * (0.6 + 0.4 * noise1(member, 9, a / (2.0 * kTexturePi) + 0.5)); break;
            case 3:
            {
                const double path = 0.5 + 0.15 * std::sin(u * 2.0 * kTexturePi * 1.5 + member);
                value = std::exp(-std::fabs(v - path) / 0.012) * smoothstep(0.05, 0.3, u) * (1.0 - smoothstep(0.7, 0.95, u));
                break;
            }
            case 4:
            {
                const int cell = 25, cx = x / cell, cy = y / cell;
                const double px = (cx + 0.2 + 0.6 * hash01(member * 31 + cx, cy)) * cell;
                const double py = (cy + 0.2 + 0.6 * hash01(member * 37 + cy, cx + 999)) * cell;
                const double e = std::hypot(x + 0.5 - px, y + 0.5 - py);
                value = hash01(member + cx * 7, cy * 13) > 0.55 ? std::exp(-e / 2.5) : 0.0;
                break;
            }
            default:
            {
                const double arm = std::fmod(a / (2.0 * kTexturePi) + 1.0 + r * 2.5, 1.0 / 3.0) * 3.0;
                value = std::exp(-std::fabs(arm - 0.5) / 0.06) * smoothstep(0.02, 0.1, r) * std::exp(-r / 0.25);
                break;
            }
            }
            value = std::min(value, 1.0) * (1.0 - smoothstep(0.42, 0.5, std::max(std::fabs(dx), std::fabs(dy))));
            store(rgb, kLightSide, x, y, value * colour[0], value * colour[1], value * colour[2]);
        }
}

// ---- Light borders ------------------------------------------------------------------------------
// Light along the picture's edges, dark inside: an even glow, a glow that breathes along the edge,
// corners only, top and bottom only, rounded and a string of small lights, each in four colours.
void drawBorder(int member, std::uint16_t* rgb)
{
    const int kind = member % 6, variant = member / 6;
    double colour[3];
    lightColour(variant + 1, colour);
    for (int y = 0; y < kLightSide; ++y)
        for (int x = 0; x < kLightSide; ++x)
        {
            const double u = (x + 0.5) / kLightSide, v = (y + 0.5) / kLightSide;
            const double du = std::min(u, 1.0 - u), dv = std::min(v, 1.0 - v);
            double d = std::min(du, dv);
            double value = 0.0;
            switch (kind)
            {
            case 0: value = std::exp(-d / 0.05); break;
            case 1:
            {
                const double along = du < dv ? v : u;
                value = std::exp(-d / (0.03 + 0.05 * noise1(member, 7, along)));
                break;
            }
            case 2: value = std::exp(-std::hypot(du, dv) / 0.12); break;
            case 3: value = std::exp(-dv / 0.07); break;
            case 4:
            {
                const double ex = std::max(0.0, 0.15 - du), ey = std::max(0.0, 0.15 - dv);
                d = 0.15 - std::hypot(ex, ey);
                value = std::exp(-std::max(d, 0.0) / 0.04);
                break;
            }
            default:
            {
                const double along = du < dv ? v : u;
                const double bulb = std::fabs(std::fmod(along * 24.0, 1.0) - 0.5) / 24.0;
                value = std::exp(-std::hypot(bulb, d - 0.03) / 0.006) + 0.25 * std::exp(-d / 0.06);
                break;
            }
            }
            value = std::min(value, 1.0);
            store(rgb, kLightSide, x, y, value * colour[0], value * colour[1], value * colour[2]);
        }
}

// ---- Light leaks --------------------------------------------------------------------------------
// Warm light that fell on the film through a gap: broad orange and red washes from one side or a
// corner with a bright core, each leak from its own place.
void drawLeak(int member, std::uint16_t* rgb)
{
    SRandom random{0x1EAC5u + std::uint32_t(member) * 4099u};
    const int side = member % 5; // left, right, top, bottom, a corner
    const double along = 0.2 + 0.6 * random.unit();
    double sx = 0.0, sy = along;
    if (side == 1) sx = 1.0;
    if (side == 2) sx = along, sy = 0.0;
    if (side == 3) sx = along, sy = 1.0;
    if (side == 4) sx = member % 2, sy = 0.0;
    const double reach = 0.35 + 0.25 * random.unit();
    const double hue = random.unit(); // from red to yellow
    const double core[3] = {1.0, 0.85 + 0.15 * hue, 0.55 + 0.3 * hue};
    const double wash[3] = {1.0, 0.25 + 0.35 * hue, 0.05 + 0.1 * hue};
    for (int y = 0; y < kLeakSide; ++y)
        for (int x = 0; x < kLeakSide; ++x)
        {
            const double u = (x + 0.5) / kLeakSide, v = (y + 0.5) / kLeakSide;
            const double e = std::hypot((u - sx) * (side >= 2 && side <= 3 ? 1.6 : 1.0),
                                        (v - sy) * (side <= 1 ? 1.6 : 1.0));
            const double w = std::exp(-e * e / (reach * reach));
            const double c = std::exp(-e * e / (reach * reach * 0.12));
            store(rgb, kLeakSide, x, y, wash[0] * w + core[0] * c, wash[1] * w + core[1] * c, wash[2] * w + core[2] * c);
        }
}

// ---- Light spots ---------------------------------------------------------------------------
// White light on black, centred and fading out before the border: soft discs, rings, stars of
// rays, polygonal apertures, a sun with its halo and a wide anamorphic streak, each in four
// sizes and softnesses.
void drawSpot(int member, std::uint16_t* rgb)
{
    const int kind = member % 6, variant = member / 6;
    const double size = 0.22 + 0.06 * variant;   // of the side
    const double soft = 0.02 + 0.025 * variant;  // edge width
    const int rays = 4 + 2 * variant;
    const double half = kSpotSide * 0.5;
    for (int y = 0; y < kSpotSide; ++y)
        for (int x = 0; x < kSpotSide; ++x)
        {
            const double dx = (x + 0.5 - half) / kSpotSide, dy = (y + 0.5 - half) / kSpotSide;
            const double r = std::sqrt(dx * dx + dy * dy);
            const double a = std::atan2(dy, dx);
            double v = 0.0;
            switch (kind)
            {
            case 0: v = std::exp(-r * r / (2.0 * size * size * 0.25)); break;
            case 1: v = std::exp(-std::pow((r - size * 0.8) / (soft + 0.01), 2.0)) + 0.25 * (r < size * 0.8); break;
            case 2:
                v = std::exp(-r / (size * 0.25)) +
                    0.8 * std::pow(std::fabs(std::cos(a * rays * 0.5)), 40.0) * std::exp(-r / (size * 0.9));
                break;
            case 3:
            {
                const double sector = 2.0 * kTexturePi / rays;
                const double polygon = r * std::cos(std::fmod(a + 4.0 * kTexturePi, sector) - sector * 0.5) /
                                       std::cos(sector * 0.5);
                v = 1.0 - smoothstep(size * 0.7 - soft, size * 0.7 + soft, polygon);
                break;
            }
            case 4: v = (1.0 - smoothstep(size * 0.25, size * 0.25 + soft, r)) + 0.35 * std::exp(-r / (size * 0.6)); break;
            default:
                v = std::exp(-std::fabs(dy) / (0.004 + 0.003 * variant)) * std::exp(-std::fabs(dx) / (size * 0.8)) +
                    std::exp(-r * r / (size * size * 0.02));
                break;
            }
            v *= 1.0 - smoothstep(0.40, 0.48, r);
            store(rgb, kSpotSide, x, y, v, v, v);
        }
}

// ---- Colour tones ---------------------------------------------------------------------------
// Gradients of two or three hues at an angle with soft patches over them, from warm to cool,
// pastel to deep.
void hueColour(double hue, double saturation, double value, double* c)
{
    for (int k = 0; k < 3; ++k)
    {
        const double t = std::fmod(hue * 6.0 + (k == 0 ? 0.0 : (k == 1 ? 4.0 : 2.0)), 6.0);
        const double w = std::clamp(std::fabs(t - 3.0) - 1.0, 0.0, 1.0);
        c[k] = value * (1.0 - saturation + saturation * w);
    }
}

void drawTone(int member, std::uint16_t* rgb)
{
    const double h0 = hash01(0x70E5u, member), h1 = std::fmod(h0 + 0.08 + 0.3 * hash01(0x70E6u, member), 1.0);
    const double saturation = 0.35 + 0.5 * ((member * 7) % 8) / 7.0;
    const double angle = hash01(0x70E7u, member) * 2.0 * kTexturePi;
    const SPeriodicNoise patches(4, 0xA11u + member);
    double c0[3], c1[3], c2[3];
    hueColour(h0, saturation, 0.9, c0);
    hueColour(h1, saturation, 0.8, c1);
    hueColour(std::fmod(h0 + 0.5, 1.0), saturation * 0.6, 0.85, c2);
    for (int y = 0; y < kToneSide; ++y)
        for (int x = 0; x < kToneSide; ++x)
        {
            const double u = double(x) / (kToneSide - 1) - 0.5, v = double(y) / (kToneSide - 1) - 0.5;
            const double t = smoothstep(-0.5, 0.5, u * std::cos(angle) + v * std::sin(angle));
            const double patch = member % 3 == 2 ? 0.4 * smoothstep(0.55, 0.8, patches.at(u + 0.5, v + 0.5)) : 0.0;
            double c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = (c0[k] * (1.0 - t) + c1[k] * t) * (1.0 - patch) + c2[k] * patch;
            store(rgb, kToneSide, x, y, c[0], c[1], c[2]);
        }
}

// ---- Dust sheets ----------------------------------------------------------------------------
// White paper in 4 x 4 cells of 128 texels, each holding one piece of dirt kept clear of the
// cell's border: round specks, clumps, hairs, scratches and fibres, each sheet with its own mix
// from fine to coarse.
void drawDust(int member, std::uint16_t* rgb)
{
    for (std::size_t i = 0; i < std::size_t(kDustSide) * kDustSide * 3; ++i)
        rgb[i] = 65535;
    for (int cell = 0; cell < 16; ++cell)
    {
        SRandom random{0xD057u + std::uint32_t(member) * 977u + std::uint32_t(cell) * 131u};
        const int ox = (cell % 4) * kDustCell, oy = (cell / 4) * kDustCell;
        const int kind = (cell + member) % 4;
        const double scale = 0.6 + 0.1 * member;
        // The piece as a set of soft dots along a path.
        struct SDot
        {
            double x, y, r, darkness;
        };
        std::vector<SDot> dots;
        const double cx = 64.0 + (random.unit() - 0.5) * 16.0, cy = 64.0 + (random.unit() - 0.5) * 16.0;
        if (kind == 0) // speck
            dots.push_back({cx, cy, (4.0 + 10.0 * random.unit()) * scale, 0.8 + 0.2 * random.unit()});
        else if (kind == 1) // clump
            for (int k = 0; k < 9; ++k)
                dots.push_back({cx + (random.unit() - 0.5) * 30.0 * scale, cy + (random.unit() - 0.5) * 30.0 * scale,
                                (2.0 + 6.0 * random.unit()) * scale, 0.6 + 0.4 * random.unit()});
        else // hair (2) or scratch (3): a bent line
        {
            double angle = random.unit() * 2.0 * kTexturePi;
            const double bend = (random.unit() - 0.5) * (kind == 2 ? 0.08 : 0.01);
            const double length = (kind == 2 ? 80.0 : 95.0) * std::min(1.0, scale);
            double x = cx - std::cos(angle) * length * 0.5, y = cy - std::sin(angle) * length * 0.5;
            for (int k = 0; k < int(length); ++k)
            {
                dots.push_back({x, y, kind == 2 ? 1.2 : 0.8, kind == 2 ? 0.9 : 0.6});
                x += std::cos(angle);
                y += std::sin(angle);
                angle += bend;
            }
        }
        for (int y = 4; y < kDustCell - 4; ++y)
            for (int x = 4; x < kDustCell - 4; ++x)
            {
                double dark = 0.0;
                for (const SDot& d : dots)
                {
                    const double distance = std::hypot(x + 0.5 - d.x, y + 0.5 - d.y);
                    if (distance < d.r + 1.0) dark = std::max(dark, d.darkness * (1.0 - smoothstep(d.r - 1.0, d.r + 1.0, distance)));
                }
                if (dark > 0.0) store(rgb, kDustSide, ox + x, oy + y, 1.0 - dark, 1.0 - dark, 1.0 - dark);
            }
    }
}

// ---- Shared pieces of the surfaces --------------------------------------------------------------
// Fractal periodic noise: octaves of the smooth lattice noise, each twice as fine, so the sum
// still tiles. 0..1 around 0.5.
struct SFractalNoise
{
    std::vector<SPeriodicNoise> octaves;
    SFractalNoise(int cells, int count, std::uint32_t seed)
    {
        for (int k = 0; k < count; ++k)
            octaves.emplace_back(cells << k, seed + 7919u * std::uint32_t(k));
    }
    double at(double u, double v) const
    {
        double sum = 0.0, weight = 0.5, total = 0.0;
        for (const SPeriodicNoise& n : octaves)
        {
            sum += weight * n.at(u, v);
            total += weight;
            weight *= 0.5;
        }
        return sum / total;
    }
};

// A slope map of a height field (width x height, wrapping): red the slope across and blue the
// slope down around mid-grey, scaled by gain; green from grey(x, y, height).
template <class Grey>
void slopeMap(const std::vector<double>& H, int width, int height, double gain, std::uint16_t* rgb,
              Grey&& grey)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto at = [&](int i, int j)
            { return H[std::size_t((j + height) % height) * width + std::size_t((i + width) % width)]; };
            const double sx = (at(x + 1, y) - at(x - 1, y)) * 0.5, sy = (at(x, y + 1) - at(x, y - 1)) * 0.5;
            store(rgb, width, x, y, 0.5 + gain * sx, grey(x, y, at(x, y)), 0.5 + gain * sy);
        }
}

void storeGreyStructureTextures(std::uint16_t* rgb, int width, int x, int y, double v)
{
    store(rgb, width, x, y, v, v, v);
}

// Distances of (u, v) to the nearest and second nearest of n x n jittered points that wrap (a
// periodic cell pattern); also the nearest point's cell number.
void cellDistances(double u, double v, int n, std::uint32_t seed, double& d1, double& d2, int& cell)
{
    const int cx = int(std::floor(u * n)), cy = int(std::floor(v * n));
    d1 = d2 = 1e9;
    cell = 0;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
        {
            const int gx = cx + i, gy = cy + j;
            const int wx = (gx % n + n) % n, wy = (gy % n + n) % n;
            const double px = (gx + 0.15 + 0.7 * hash01(seed + wx, std::uint32_t(wy))) / n;
            const double py = (gy + 0.15 + 0.7 * hash01(seed + 101u + wy, std::uint32_t(wx))) / n;
            const double d = std::hypot(u - px, v - py);
            if (d < d1)
            {
                d2 = d1;
                d1 = d;
                cell = wy * n + wx;
            }
            else if (d < d2)
                d2 = d;
        }
}

constexpr int kReliefSide = 512; // fabrics, cracks, papers, metals, stones: halved, 8-bit

// ---- Coloured light -------------------------------------------------------------------------------
// Soft patches of coloured light over a dim wash: each texture its own mix of hues, some with a
// band of light across.
void drawColourLight(int member, std::uint16_t* rgb)
{
    constexpr int side = 512;
    struct SPatch
    {
        double x, y, r, c[3];
    };
    std::vector<SPatch> patches;
    SRandom random{0x11647u + std::uint32_t(member) * 2654435761u};
    const double baseHue = random.unit();
    for (int k = 0; k < 7; ++k)
    {
        SPatch p{random.unit(), random.unit(), 0.12 + 0.25 * random.unit(), {}};
        hueColour(std::fmod(baseHue + 0.35 * (random.unit() - 0.5) + (k % 3 == 2 ? 0.5 : 0.0), 1.0),
                  0.6 + 0.4 * random.unit(), 0.7 + 0.3 * random.unit(), p.c);
        patches.push_back(p);
    }
    const bool band = member % 3 == 1;
    const double angle = random.unit() * kTexturePi;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side, v = (y + 0.5) / side;
            double c[3] = {0.06, 0.05, 0.07};
            for (const SPatch& p : patches)
            {
                const double e = std::exp(-((u - p.x) * (u - p.x) + (v - p.y) * (v - p.y)) / (p.r * p.r));
                for (int k = 0; k < 3; ++k)
                    c[k] += e * p.c[k];
            }
            if (band)
            {
                const double across = (u - 0.5) * std::cos(angle) + (v - 0.5) * std::sin(angle);
                const double b = std::exp(-across * across / 0.004);
                for (double& ck : c)
                    ck += 0.6 * b;
            }
            store(rgb, side, x, y, c[0], c[1], c[2]);
        }
}

// ---- Fireworks ------------------------------------------------------------------------------------
// Bursts on black: rays of sparks from a centre, fading outward, with a bright core; one to three
// bursts in one or two colours.
void drawFirework(int member, std::uint16_t* rgb)
{
    constexpr int side = 512;
    SRandom random{0xF12Eu + std::uint32_t(member) * 40503u};
    struct SBurst
    {
        double x, y, r;
        int rays;
        double c[3];
        std::uint32_t seed;
    };
    std::vector<SBurst> bursts;
    const int count = 1 + member % 3;
    for (int k = 0; k < count; ++k)
    {
        SBurst b{k == 0 ? 0.5 : 0.2 + 0.6 * random.unit(),
                 k == 0 ? 0.5 : 0.2 + 0.6 * random.unit(),
                 k == 0 ? 0.42 : 0.15 + 0.15 * random.unit(),
                 40 + int(60 * random.unit()),
                 {},
                 0};
        hueColour(random.unit(), member % 4 == 3 ? 0.2 : 0.85, 1.0, b.c);
        b.seed = random.next();
        bursts.push_back(b);
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side, v = (y + 0.5) / side;
            double c[3] = {0.0, 0.0, 0.0};
            for (const SBurst& b : bursts)
            {
                const double dx = u - b.x, dy = v - b.y, r = std::hypot(dx, dy) / b.r;
                if (r > 1.1) continue;
                const double a = (std::atan2(dy, dx) / (2.0 * kTexturePi) + 0.5) * b.rays;
                const int ray = int(a) % b.rays;
                const double length = 0.6 + 0.4 * hash01(b.seed, std::uint32_t(ray));
                const double off =
                    std::fabs(a - std::floor(a) - 0.5) * 2.0 * kTexturePi * r * b.r * side / b.rays;
                const double spark = std::exp(-off * off / 2.0) * (r < length ? r / length : 0.0) *
                                     (0.5 + 0.5 * std::cos(r * 40.0 + ray));
                const double value = spark + std::exp(-r * r / 0.004);
                for (int k = 0; k < 3; ++k)
                    c[k] += value * b.c[k];
            }
            store(rgb, side, x, y, c[0], c[1], c[2]);
        }
}

// ---- Fabrics, cracks, papers and stones -------------------------------------------------------
// Woven threads over and under each other (the height in grey), from coarse canvas to fine linen
// and a twill; they tile.
void drawFabric(int member, std::uint16_t* rgb)
{
    const int threads = 16 + 8 * member; // across the tile
    const SFractalNoise fibre(16, 3, 0xFAB0u + member);
    const bool twill = member % 3 == 2;
    for (int y = 0; y < kReliefSide; ++y)
        for (int x = 0; x < kReliefSide; ++x)
        {
            const double u = double(x) / kReliefSide * threads, v = double(y) / kReliefSide * threads;
            const int i = int(u), j = int(v);
            const double fu = u - i, fv = v - j;
            const bool warpOver = twill ? ((i + j) % 3 != 0) : ((i + j) % 2 == 0);
            const double warp = std::sin(kTexturePi * fu), weft = std::sin(kTexturePi * fv);
            const double h =
                warpOver ? 0.5 + 0.5 * warp * (0.6 + 0.4 * weft) : 0.5 + 0.5 * weft * (0.6 + 0.4 * warp);
            storeGreyStructureTextures(
                rgb, kReliefSide, x, y,
                0.15 + 0.7 * h + 0.15 * (fibre.at(double(x) / kReliefSide, double(y) / kReliefSide) - 0.5));
        }
}

// Dried paint or mud: plates of a periodic cell pattern, the cracks between them deep and
// dark, the plates slightly domed; finer plates along the family.
void drawCrack(int member, std::uint16_t* rgb)
{
    const int cells = 4 + 2 * member;
    const SFractalNoise grain(8, 3, 0xC4Au + member);
    for (int y = 0; y < kReliefSide; ++y)
        for (int x = 0; x < kReliefSide; ++x)
        {
            const double u = double(x) / kReliefSide, v = double(y) / kReliefSide;
            double d1, d2;
            int cell;
            cellDistances(u, v, cells, 0xC7ACu + member, d1, d2, cell);
            const double edge = (d2 - d1) * cells; // 0 on the crack
            const double h = smoothstep(0.0, 0.12, edge) * (0.75 + 0.25 * smoothstep(0.0, 0.8, edge)) +
                             0.1 * (grain.at(u, v) - 0.5);
            storeGreyStructureTextures(rgb, kReliefSide, x, y, 0.1 + 0.8 * h);
        }
}

// Papers as slope maps: red and blue the slopes of a fibrous surface around mid-grey, green its
// light (brighter on ridges); rough hand-made to smooth, one laid with lines.
void drawPaper(int member, std::uint16_t* rgb)
{
    const SFractalNoise surface(8 + 4 * (member % 3), 4, 0x9A9Eu + member);
    std::vector<double> H(std::size_t(kReliefSide) * kReliefSide);
    const double rough = 1.0 - 0.1 * member;
    for (int y = 0; y < kReliefSide; ++y)
        for (int x = 0; x < kReliefSide; ++x)
        {
            const double u = double(x) / kReliefSide, v = double(y) / kReliefSide;
            double h = surface.at(u, v) * rough;
            if (member == 6) h += 0.15 * std::sin(v * 2.0 * kTexturePi * 48.0);
            H[std::size_t(y) * kReliefSide + x] = h;
        }
    slopeMap(H, kReliefSide, kReliefSide, 40.0, rgb, [](int, int, double h) { return 0.55 + 0.4 * h; });
}

// Stones in grey: pebbles, slabs, granite, sandstone and marble kinds, each in several sizes;
// the height is what the kernel reads.
void drawStone(int member, std::uint16_t* rgb)
{
    const int kind = member % 4, size = member / 4; // 7 sizes
    const SFractalNoise rough(4 + size, 4, 0x5703u + member);
    const int cells = 3 + size;
    for (int y = 0; y < kReliefSide; ++y)
        for (int x = 0; x < kReliefSide; ++x)
        {
            const double u = double(x) / kReliefSide, v = double(y) / kReliefSide;
            const double n = rough.at(u, v);
            double h;
            if (kind == 0 || kind == 1)
            {
                double d1, d2;
                int cell;
                cellDistances(u, v, cells, 0x57u + member, d1, d2, cell);
                const double edge = (d2 - d1) * cells;
                h = kind == 0
                        ? std::sqrt(std::clamp(edge * 2.0, 0.0, 1.0)) * (0.7 + 0.3 * n) // pebbles
                        : smoothstep(0.0, 0.06, edge) * (0.6 + 0.2 * hash01(0x5Au, cell)) + 0.2 * n; // slabs
            }
            else if (kind == 2)
                h = 0.3 + 0.7 * n +
                    0.2 * (hash01(std::uint32_t(x), std::uint32_t(y) + 977u * member) - 0.5); // granite
            else
                h = 0.5 + 0.45 * std::sin((u + 0.8 * n) * 2.0 * kTexturePi * (2 + size)); // layered sandstone
            storeGreyStructureTextures(rgb, kReliefSide, x, y, std::clamp(h, 0.0, 1.0));
        }
}

// ---- Metals, puzzles and waves (slope maps) ---------------------------------------------------
// Embossed metals: diamond plate, hammered, brushed, rivets on plates, ribbed, a honeycomb and a
// wavy sheet. Red and blue the slopes, green the metal's grey.
void drawMetal(int member, std::uint16_t* rgb)
{
    std::vector<double> H(std::size_t(kReliefSide) * kReliefSide);
    const SFractalNoise noise(16, 3, 0x3E7Au + member);
    for (int y = 0; y < kReliefSide; ++y)
        for (int x = 0; x < kReliefSide; ++x)
        {
            const double u = double(x) / kReliefSide, v = double(y) / kReliefSide;
            double h = 0.0;
            switch (member)
            {
            case 0: // diamond plate
            {
                const double a = std::fmod(u * 8.0, 1.0) - 0.5, b = std::fmod(v * 8.0, 1.0) - 0.5;
                const double along = ((int(u * 8.0) + int(v * 8.0)) % 2 == 0) ? a + b : a - b;
                const double across = ((int(u * 8.0) + int(v * 8.0)) % 2 == 0) ? a - b : a + b;
                h = std::exp(-across * across / 0.004) * smoothstep(0.45, 0.2, std::fabs(along));
                break;
            }
            case 1: // hammered
            {
                double d1, d2;
                int cell;
                cellDistances(u, v, 10, 0x4A3u, d1, d2, cell);
                h = -d1 * d1 * 60.0;
                break;
            }
            case 2:
                h = noise.octaves[2].at(u * 0.05, v) * 0.3 + 0.02 * std::sin(v * 2.0 * kTexturePi * 97.0);
                break; // brushed
            case 3:    // rivets on plates
            {
                const double a = std::fmod(u * 4.0, 1.0), b = std::fmod(v * 4.0, 1.0);
                const double r = std::hypot(a - 0.1, b - 0.1);
                h = (r < 0.05 ? std::sqrt(1.0 - (r / 0.05) * (r / 0.05)) * 0.5 : 0.0) -
                    0.3 * (1.0 - smoothstep(0.0, 0.01, std::min(a, b)));
                break;
            }
            case 4:
                h = 0.5 * std::pow(std::fabs(std::sin(u * 2.0 * kTexturePi * 16.0)), 0.5);
                break; // ribbed
            case 5:    // honeycomb
            {
                double d1, d2;
                int cell;
                cellDistances(u, v, 8, 0x4C0u, d1, d2, cell);
                h = smoothstep(0.0, 0.02, d2 - d1) * 0.5;
                break;
            }
            default:
                h = 0.1 * std::sin(u * 2.0 * kTexturePi * 3.0 + 2.0 * std::sin(v * 2.0 * kTexturePi * 2.0));
                break;
            }
            H[std::size_t(y) * kReliefSide + x] = h + 0.01 * noise.at(u, v);
        }
    slopeMap(H, kReliefSide, kReliefSide, 4.0, rgb,
             [&](int x, int y, double)
             { return 0.45 + 0.25 * noise.at(double(x) / kReliefSide, double(y) / kReliefSide); });
}

// Jigsaw pieces: a grid of pieces with a round tab or blank on each inner edge, bevelled
// towards their outline, as slopes in red and blue (green a flat mid-grey).
void drawPuzzle(int member, int width, int height, std::uint16_t* rgb)
{
    const int across = 6 + member % 3 * 2, down = std::max(3, across * height / width);
    std::vector<double> H(std::size_t(width) * height);
    const double tab = 0.18;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = (x + 0.5) / width * across, v = (y + 0.5) / height * down;
            int i = int(u), j = int(v);
            double fu = u - i, fv = v - j;
            // The piece a point belongs to: its cell, unless a neighbour's tab reaches in.
            const auto tabOut = [&](int ci, int cj, int side) // side 0 right, 1 down
            {
                return hash01(0x7A8u + std::uint32_t(member) * 31u + std::uint32_t(side),
                              std::uint32_t(cj * 97 + ci)) > 0.5;
            };
            double d = std::min(std::min(fu, 1.0 - fu), std::min(fv, 1.0 - fv));
            const struct
            {
                double cx, cy;
                bool inner;
            } tabs[4] = {{1.0 + (tabOut(i, j, 0) ? tab * 0.7 : -tab * 0.7), 0.5, i + 1 < across},
                         {0.0 + (tabOut(i - 1, j, 0) ? tab * 0.7 : -tab * 0.7), 0.5, i > 0},
                         {0.5, 1.0 + (tabOut(i, j, 1) ? tab * 0.7 : -tab * 0.7), j + 1 < down},
                         {0.5, 0.0 + (tabOut(i, j - 1, 1) ? tab * 0.7 : -tab * 0.7), j > 0}};
            for (const auto& t : tabs)
            {
                if (!t.inner) continue;
                const double r = std::hypot(fu - t.cx, fv - t.cy);
                d = std::min(d, std::fabs(r - tab));
            }
            H[std::size_t(y) * width + x] = smoothstep(0.0, 0.06, d);
        }
    slopeMap(H, width, height, 0.5 * across * 10.0 / width * 40.0, rgb, [](int, int, double) { return 0.5; });
}
template <int Member> void drawPuzzleMember(int, std::uint16_t* rgb)
{
    constexpr int sizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                 {1024, 768}, {768, 1024}, {512, 512}};
    drawPuzzle(Member, sizes[Member][0], sizes[Member][1], rgb);
}

// Water ripples stretched once over the picture: rings from a drop, parallel swell, two crossing
// trains of waves and a rippled pool; slopes in red and blue, green mid-grey.
void drawWave(int member, std::uint16_t* rgb)
{
    constexpr int side = 1024;
    std::vector<double> H(std::size_t(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = double(x) / side, v = double(y) / side;
            const double r = std::hypot(u - 0.5, v - 0.55);
            double h = 0.0;
            switch (member)
            {
            case 0:
                h = std::sin(r * 2.0 * kTexturePi * 14.0) * std::exp(-r * 3.0);
                break;
            case 1:
                h = std::sin((v + 0.04 * std::sin(u * 2.0 * kTexturePi * 2.0)) * 2.0 * kTexturePi * 10.0);
                break;
            case 2:
                h = 0.5 * std::sin((u + v) * 2.0 * kTexturePi * 9.0) +
                    0.5 * std::sin((u - 0.6 * v) * 2.0 * kTexturePi * 12.0);
                break;
            default:
                h = 0.6 * std::sin(r * 2.0 * kTexturePi * 20.0) * std::exp(-r * 2.0) +
                    0.4 * std::sin(std::hypot(u - 0.2, v - 0.3) * 2.0 * kTexturePi * 16.0);
                break;
            }
            H[std::size_t(y) * side + x] = h;
        }
    slopeMap(H, side, side, 2.5, rgb, [](int, int, double) { return 0.5; });
}

// ---- Vignettes, film frames, pictures, surfaces -----------------------------------------------
// Vignettes in green (white where the picture stays, dark toward the border): round and
// rectangular, soft and hard, narrow and wide, some with a ragged edge.
void drawVignette(int member, std::uint16_t* rgb)
{
    constexpr int side = 320;
    const int shape = member % 3;                    // round, rounded rectangle, oval
    const double reach = 0.55 + 0.06 * (member / 3); // where the darkening ends
    const double soft = member % 2 == 0 ? 0.35 : 0.15;
    const SFractalNoise ragged(6, 3, 0x716u + member);
    const bool grunge = member % 5 == 4;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side * 2.0 - 1.0, v = (y + 0.5) / side * 2.0 - 1.0;
            double r;
            if (shape == 0)
                r = std::hypot(u, v);
            else if (shape == 1)
                r = std::pow(std::pow(std::fabs(u), 6.0) + std::pow(std::fabs(v), 6.0), 1.0 / 6.0);
            else
                r = std::hypot(u * 0.8, v * 1.15);
            if (grunge) r += 0.15 * (ragged.at((u + 1.0) * 0.5, (v + 1.0) * 0.5) - 0.5);
            const double value = 1.0 - smoothstep(reach - soft, reach + soft, r);
            storeGreyStructureTextures(rgb, side, x, y, value);
        }
}

// Film frames: white where the picture shows, a black border with rounded corners; 35 mm
// strips with sprocket holes, instant-print borders, sheet-film notches, slide mounts, sepia and
// bluish edges and scratches. The picture is multiplied by it.
void drawFilmFrame(int member, std::uint16_t* rgb)
{
    constexpr int side = 1024;
    const int kind = member % 5;
    const double tintChoices[3][3] = {{1.0, 1.0, 1.0}, {1.0, 0.85, 0.6}, {0.75, 0.85, 1.0}};
    const double* tint = tintChoices[(member / 5) % 3];
    const double border = 0.03 + 0.01 * (member / 10);
    const double corner = kind == 3 ? 0.06 : 0.015;
    SRandom random{0xF11Eu + std::uint32_t(member) * 131u};
    const double scratchX = random.unit(), scratchY = random.unit();
    for (int y = 0; y < side; ++y)
    {
        const double v = (y + 0.5) / side;
        const double bend = 0.05 * std::sin(v * 7.0 + scratchY * 6.0); // the scratch's course
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side;
            double left = border, right = border, top = border, bottom = border;
            if (kind == 0) top = bottom = 0.12; // a 35 mm strip across
            if (kind == 2) bottom = 0.18;       // instant print
            // Distance inside the picture window, corners rounded.
            const double dx = std::min(u - left, 1.0 - right - u), dy = std::min(v - top, 1.0 - bottom - v);
            double inside;
            if (dx < corner && dy < corner)
                inside = corner - std::hypot(corner - dx, corner - dy);
            else
                inside = std::min(dx, dy);
            double value = smoothstep(-0.002, 0.002, inside);
            double frame[3] = {0.03, 0.03, 0.03};
            if (kind == 2 || kind == 3) frame[0] = frame[1] = frame[2] = 0.95; // white border
            if (kind == 0)
            {
                // Sprocket holes in the dark edges.
                const double band = std::min(v, 1.0 - v);
                const double hole = std::fabs(std::fmod(u * 16.0, 1.0) - 0.5);
                if (band > 0.03 && band < 0.08 && hole < 0.2) frame[0] = frame[1] = frame[2] = 0.9;
            }
            if (kind == 4 && inside < 0.0 && std::fabs(u - 0.5) < 0.05 && v < 0.02) // notch
                frame[0] = frame[1] = frame[2] = 0.8;
            // A faint scratch on the odd members (a few pixels wide: farther off its weight is
            // below the smallest double and exp gives 0) and a soft falloff at the window's edge.
            if (member % 2 != 0)
            {
                const double spread = std::pow((u - scratchX - bend) * side, 2.0) / 2.0;
                const double scratch = spread > 746.0 ? 0.0 : std::exp(-spread);
                value *= 1.0 - 0.35 * scratch;
            }
            const double edge = 0.85 + 0.15 * smoothstep(0.0, 0.05, inside);
            double c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = value * edge * (tint[k] * (1.0 - 0.1 * smoothstep(0.05, 0.0, inside))) +
                       (1.0 - value) * frame[k];
            store(rgb, side, x, y, c[0], c[1], c[2]);
        }
    }
}

// Pictures for the double exposure: landscapes with hills and sky, a forest of trunks, clouds,
// a city skyline, flowers and water, each in three palettes.
void drawDoublePicture(int member, std::uint16_t* rgb)
{
    constexpr int side = 768;
    const int scene = member % 4, palette = member / 4;
    const double hues[3] = {0.58, 0.08, 0.75};
    double sky[3], land[3], accent[3];
    hueColour(hues[palette], 0.5, 0.95, sky);
    hueColour(std::fmod(hues[palette] + 0.4, 1.0), 0.6, 0.45, land);
    hueColour(std::fmod(hues[palette] + 0.15, 1.0), 0.8, 1.0, accent);
    const SFractalNoise clouds(4, 5, 0xD0Bu + member);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side, v = (y + 0.5) / side;
            double c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = sky[k] * (1.1 - 0.5 * v);
            double cover = 0.0; // of the foreground
            switch (scene)
            {
            case 0:
                cover = v > 0.6 + 0.1 * std::sin(u * 7.0 + member) + 0.05 * std::sin(u * 23.0) ? 1.0 : 0.0;
                break;
            case 1:
            {
                const double trunk =
                    std::fabs(std::fmod(u * 9.0 + 0.3 * hash01(7u, std::uint32_t(u * 9.0)), 1.0) - 0.5);
                cover = trunk < 0.08 + 0.05 * v ? 1.0 : (v > 0.85 ? 1.0 : 0.0);
                break;
            }
            case 2:
            {
                const double n = clouds.at(u, v * 0.6);
                const double w = smoothstep(0.45, 0.7, n);
                for (int k = 0; k < 3; ++k)
                    c[k] = c[k] * (1.0 - w) + w * 0.97;
                break;
            }
            default:
            {
                const int block = int(u * 14.0);
                const double top = 0.45 + 0.35 * hash01(0xC17u + member, std::uint32_t(block));
                cover = v > top ? 1.0 : 0.0;
                if (cover > 0.0 && std::fmod(u * 70.0, 1.0) < 0.35 && std::fmod(v * 50.0, 1.0) < 0.4 &&
                    hash01(std::uint32_t(u * 70.0), std::uint32_t(v * 50.0)) > 0.55)
                {
                    for (int k = 0; k < 3; ++k)
                        c[k] = accent[k];
                    cover = 0.0;
                }
                break;
            }
            }
            if (cover > 0.0)
            {
                const double shade = 0.8 + 0.4 * clouds.at(u * 2.0, v * 2.0);
                for (int k = 0; k < 3; ++k)
                    c[k] = c[k] * (1.0 - cover) + cover * land[k] * shade;
            }
            const double sun = std::exp(-(std::pow(u - 0.7, 2.0) + std::pow(v - 0.25, 2.0)) / 0.003);
            store(rgb, side, x, y, c[0] + sun * accent[0], c[1] + sun * accent[1], c[2] + sun * accent[2]);
        }
}

// Projection surfaces: green their depth, red their own brightness. A curtain in folds, a brick
// wall, a crumpled sheet, the corner of a room, a dome and a flight of steps.
void drawProjectionSurface(int member, std::uint16_t* rgb)
{
    constexpr int side = 1024;
    const SFractalNoise crumple(6, 4, 0x0B5u + member);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side, v = (y + 0.5) / side;
            double depth = 0.0, light = 0.5;
            switch (member)
            {
            case 0:
                depth = 0.5 + 0.35 * std::sin(u * 2.0 * kTexturePi * 7.0 + std::sin(v * 3.0));
                light = 0.35 + 0.3 * depth;
                break;
            case 1:
            {
                const int row = int(v * 16.0);
                const double bu = std::fmod(u * 8.0 + (row % 2) * 0.5, 1.0), bv = std::fmod(v * 16.0, 1.0);
                const bool mortar = bu < 0.06 || bv < 0.1;
                depth = mortar ? 0.35 : 0.1;
                light = mortar ? 0.55 : 0.3 + 0.15 * hash01(0xB51u, std::uint32_t(row * 31 + int(u * 8.0)));
                break;
            }
            case 2:
                depth = crumple.at(u, v);
                light = 0.5 + 0.2 * (crumple.at(u + 0.01, v) - depth) * 20.0;
                break;
            case 3:
                depth = 0.9 - 1.6 * std::fabs(u - 0.5);
                light = u < 0.5 ? 0.45 : 0.3;
                break;
            case 4:
                depth =
                    std::sqrt(std::max(0.0, 1.0 - 2.5 * (std::pow(u - 0.5, 2.0) + std::pow(v - 0.5, 2.0))));
                light = 0.3 + 0.3 * depth;
                break;
            default:
                depth = std::floor(v * 6.0) / 6.0;
                light = std::fmod(v * 6.0, 1.0) < 0.2 ? 0.55 : 0.35;
                break;
            }
            store(rgb, side, x, y, light, std::clamp(depth, 0.0, 1.0), 0.5);
        }
}

// ---- Windows and lasers -------------------------------------------------------------------------
// The light of a window on black: panes of warm or cool light divided by bars, some with blinds,
// an arch or a round window, softened at the edges.
void drawWindowLight(int member, std::uint16_t* rgb)
{
    constexpr int side = 1000;
    const int columns = 2 + member % 3, rows = 2 + (member / 3) % 3;
    const bool blinds = member % 4 == 3, arch = member == 4, round = member == 8;
    const double warm = member % 2 == 0 ? 1.0 : 0.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side, v = (y + 0.5) / side;
            const double wu = (u - 0.2) / 0.6, wv = (v - 0.12) / 0.76; // the window in the texture
            double value = 0.0;
            if (round)
                value = 1.0 - smoothstep(0.28, 0.3, std::hypot(u - 0.5, v - 0.5));
            else if (wu >= 0.0 && wu <= 1.0 && wv >= 0.0 && wv <= 1.0)
            {
                const double bu = std::fabs(std::fmod(wu * columns, 1.0) - 0.5),
                             bv = std::fabs(std::fmod(wv * rows, 1.0) - 0.5);
                value = smoothstep(0.5, 0.44, bu) * smoothstep(0.5, 0.44, bv);
                value *= smoothstep(0.0, 0.02, std::min(std::min(wu, 1.0 - wu), std::min(wv, 1.0 - wv)));
                if (arch && wv < 0.3 && std::hypot(wu - 0.5, (wv - 0.3) * 1.6) > 0.5) value = 0.0;
            }
            if (round && std::fabs(u - 0.5) < 0.01) value = 0.0;
            if (blinds)
                value *= 0.25 + 0.75 * smoothstep(0.3, 0.5, std::fabs(std::fmod(v * 60.0, 1.0) - 0.5) * 2.0);
            store(rgb, side, x, y, value, value * (0.9 - 0.05 * warm), value * (0.75 + 0.25 * (1.0 - warm)));
        }
}

// Laser light on black: fans of beams from a point, parallel beams, a grid, crossing fans and
// rings, in red, green, blue or mixed colours.
void drawLaser(int member, std::uint16_t* rgb)
{
    constexpr int side = 1000;
    const int kind = member % 4, colour = member / 4;
    const double colours[4][3] = {{1.0, 0.1, 0.15}, {0.2, 1.0, 0.3}, {0.3, 0.4, 1.0}, {1.0, 0.3, 1.0}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = (x + 0.5) / side, v = (y + 0.5) / side;
            double beams[2] = {0.0, 0.0}; // two colours: the family's and, for mixed, the next
            const auto fan = [&](double ox, double oy, int count, double spread, int which)
            {
                const double a = std::atan2(v - oy, u - ox) + kTexturePi / 2.0;
                const double step = spread / (count - 1);
                const double k = std::round((a + spread * 0.5) / step);
                if (k < 0 || k >= count) return;
                const double off = std::fabs(a + spread * 0.5 - k * step) * std::hypot(u - ox, v - oy) * side;
                beams[which] += std::exp(-off * off / 3.0) + 0.25 * std::exp(-off / 12.0);
            };
            switch (kind)
            {
            case 0:
                fan(0.5, 1.02, 15, 1.6, 0);
                break;
            case 1:
                for (int k = 0; k < 9; ++k)
                {
                    const double off = (u - (0.1 + 0.1 * k + 0.05 * v)) * side;
                    beams[k % 2] += std::exp(-off * off / 3.0) + 0.25 * std::exp(-std::fabs(off) / 12.0);
                }
                break;
            case 2:
            {
                const double gu = std::fabs(std::fmod(u * 10.0, 1.0) - 0.5) * side / 10.0 - 50.0,
                             gv = std::fabs(std::fmod(v * 10.0, 1.0) - 0.5) * side / 10.0 - 50.0;
                beams[0] += std::exp(-gu * gu / 2.0) + std::exp(-gv * gv / 2.0);
                break;
            }
            default:
                fan(0.0, 1.02, 9, 1.2, 0);
                fan(1.0, 1.02, 9, 1.2, 1);
                beams[1] += std::exp(-std::pow((std::hypot(u - 0.5, v - 0.4) - 0.25) * side, 2.0) / 6.0);
                break;
            }
            const double* c0 = colours[colour];
            const double* c1 = colours[colour == 3 ? 1 : colour];
            store(rgb, side, x, y, beams[0] * c0[0] + beams[1] * c1[0], beams[0] * c0[1] + beams[1] * c1[1],
                  beams[0] * c0[2] + beams[1] * c1[2]);
        }
}

// ---- Micro structures ----------------------------------------------------------------------------
// Fine patterns around mid-grey that tile: grain, stipple, linen, brushed strokes, cells, crosses,
// waves and their mixtures, from fine to coarse.
void drawMicroStructure(int member, std::uint16_t* rgb)
{
    constexpr int side = 256;
    const int kind = member % 7;
    const int scale = 8 << (member % 3);
    const SFractalNoise noise(scale, 3, 0x31C0u + member);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const double u = double(x) / side, v = double(y) / side;
            double g = 0.5;
            switch (kind)
            {
            case 0:
                g = 0.5 + 0.4 * (hash01(std::uint32_t(x) + 991u * member, std::uint32_t(y)) - 0.5) +
                    0.3 * (noise.at(u, v) - 0.5);
                break;
            case 1:
                g = hash01(std::uint32_t(x / 2), std::uint32_t(y / 2) + 31u * member) > 0.8 ? 0.2 : 0.55;
                break;
            case 2:
                g = 0.5 + 0.2 * std::sin(u * 2.0 * kTexturePi * scale * 2.0) *
                              std::sin(v * 2.0 * kTexturePi * scale * 2.0);
                break;
            case 3:
                g = 0.5 + 0.6 * (noise.octaves[2].at(u * 0.125, v) - 0.5);
                break;
            case 4:
            {
                double d1, d2;
                int cell;
                cellDistances(u, v, scale, 0x317u + member, d1, d2, cell);
                g = 0.3 + 0.4 * smoothstep(0.0, 0.5 / scale, d2 - d1);
                break;
            }
            case 5:
                g = 0.5 + 0.25 * std::sin((u + v) * 2.0 * kTexturePi * scale) +
                    0.25 * std::sin((u - v) * 2.0 * kTexturePi * scale);
                break;
            default:
                g = 0.5 + 0.35 * (noise.at(u, v) - 0.5) + 0.15 * std::sin(v * 2.0 * kTexturePi * scale * 4.0);
                break;
            }
            storeGreyStructureTextures(rgb, side, x, y, g);
        }
}

// clang-format off
constexpr SGeneratedTextureFamily kStructureFamilies[] = {
    {"li_glow%02d.dat",   kGlowCount,   600, kLightSide, kLightSide, true,  true,  drawGlow},
    {"li_border%02d.dat", kBorderCount, 630, kLightSide, kLightSide, true,  true,  drawBorder},
    {"li_lierr%02d.dat",  kLeakCount,   680, kLeakSide,  kLeakSide,  true,  true,  drawLeak},
    {"li_spot%02d.dat",  kSpotCount, 740, kSpotSide, kSpotSide, false, true,  drawSpot},
    {"an_tone%02d.dat",  kToneCount, 140, kToneSide, kToneSide, false, false, drawTone},
    {"an_Staub%02d.dat", kDustCount,  61, kDustSide, kDustSide, false, false, drawDust},
    {"an_light%02d.dat",    30,  110, 512,  512,  true,  false, drawColourLight},
    {"li_firework%02d.dat", 18,  720, 512,  512,  true,  true,  drawFirework},
    {"2d_Fabric%02d.dat",    7,    4, kReliefSide, kReliefSide, true, true, drawFabric},
    {"2d_crack%02d.dat",     7,   11, kReliefSide, kReliefSide, true, true, drawCrack},
    {"an_paper%02d.dat",     7,   18, kReliefSide, kReliefSide, true, true, drawPaper},
    {"2d_metal%02d.dat",     7,   25, kReliefSide, kReliefSide, true, true, drawMetal},
    {"2d_puzzle1.dat",       1,   33, 1024, 768,  true,  true,  drawPuzzleMember<0>},
    {"2d_puzzle2.dat",       1,   34, 768,  1024, true,  true,  drawPuzzleMember<1>},
    {"2d_puzzle3.dat",       1,   35, 512,  512,  true,  true,  drawPuzzleMember<2>},
    {"2d_puzzle4.dat",       1,   36, 1024, 1024, true,  true,  drawPuzzleMember<3>},
    {"2d_puzzle5.dat",       1,   37, 1024, 768,  true,  true,  drawPuzzleMember<4>},
    {"2d_puzzle6.dat",       1,   38, 768,  1024, true,  true,  drawPuzzleMember<5>},
    {"2d_puzzle7.dat",       1,   39, 512,  512,  true,  true,  drawPuzzleMember<6>},
    {"2d_wave%02d.dat",      4,  400, 1024, 1024, true,  true,  drawWave},
    {"an_stone%02d.dat",    28,  200, kReliefSide, kReliefSide, true, true, drawStone},
    {"an_vignette%02d.dat", 21,  240, 320,  320,  true,  true,  drawVignette},
    {"an_double%02d.dat",   12,  280, 768,  768,  true,  true,  drawDoublePicture},
    {"an_frame%02d.dat",    30,  300, 1024, 1024, true,  true,  drawFilmFrame},
    {"an_obscura%02d.dat",   6,  340, 1024, 1024, false, true,  drawProjectionSurface},
    {"li_window%02d.dat",   10,  790, 1000, 1000, true,  true,  drawWindowLight},
    {"li_laser%02d.dat",    12,  930, 1000, 1000, true,  true,  drawLaser},
    {"2d_micro%02d.dat",    27, 1000, 256,  256,  false, true,  drawMicroStructure},
};
// clang-format on
} // namespace

std::span<const SGeneratedTextureFamily> MP_structureTextureFamilies()
{
    return kStructureFamilies;
}
