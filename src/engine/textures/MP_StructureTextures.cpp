// The structure overlays' textures: glowing light shapes, light borders, light leaks, light
// spots, colour tones and dust sheets.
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

// clang-format off
constexpr SGeneratedTextureFamily kStructureFamilies[] = {
    {"li_glow%02d.dat",   kGlowCount,   600, kLightSide, kLightSide, true,  true,  drawGlow},
    {"li_border%02d.dat", kBorderCount, 630, kLightSide, kLightSide, true,  true,  drawBorder},
    {"li_lierr%02d.dat",  kLeakCount,   680, kLeakSide,  kLeakSide,  true,  true,  drawLeak},
    {"li_spot%02d.dat",  kSpotCount, 740, kSpotSide, kSpotSide, false, true,  drawSpot},
    {"an_tone%02d.dat",  kToneCount, 140, kToneSide, kToneSide, false, false, drawTone},
    {"an_Staub%02d.dat", kDustCount,  61, kDustSide, kDustSide, false, false, drawDust},
};
// clang-format on
} // namespace

std::span<const SGeneratedTextureFamily> MP_structureTextureFamilies()
{
    return kStructureFamilies;
}
