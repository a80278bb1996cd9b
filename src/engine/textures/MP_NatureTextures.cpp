// The textures of the nature operators: the moon's surface, the snow-flake atlas and the fog
// structures.
#include "engine/textures/MP_TextureDrawing.h"

namespace
{
constexpr int kMoonSide = 1000; // "nat_moon.dat", slot 1
constexpr int kNatureTexturesTile = 64;
constexpr int kSnowWidth =
    9 * kNatureTexturesTile; // "nat_snow.dat", slot 32: eight shape columns, one texture column
constexpr int kSnowHeight = 10 * kNatureTexturesTile; // ten size classes
constexpr int kFogCount = 8;            // "nat_fog01..08.dat", slots 520..527
constexpr int kFogSide = 512;

void storeGreyNatureTextures(std::uint16_t* rgb, int width, int x, int y, double value)
{
    std::uint16_t* p = rgb + (static_cast<std::size_t>(y) * width + x) * 3;
    p[0] = p[1] = p[2] = sample(value);
}

// ---- Moon ------------------------------------------------------------------------------------
// The full moon filling the square: a light grey highland with dark seas of soft noise, craters
// with a dark floor, a bright rim and a faint central peak, and a few bright ray craters. The
// corners outside the disc stay at the highland's grey (the kernel never shows them).
struct SCrater
{
    double x, y, r, depth;
};

void drawMoon(int, std::uint16_t* rgb)
{
    const int n = kMoonSide;
    const SPeriodicNoise seas(5, 0x51DEu), detail(23, 0xBEE5u), grain(97, 0xC0FFEEu);
    std::vector<SCrater> craters;
    SRandom random{0x5EA5EEDu};
    for (int k = 0; k < 140; ++k)
    {
        // Many small craters, few large ones.
        const double size = random.unit();
        const double r = 0.006 + 0.07 * size * size * size;
        craters.push_back({random.unit(), random.unit(), r, 0.12 + 0.12 * random.unit()});
    }
    std::vector<double> surface(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const double u = (x + 0.5) / n, v = (y + 0.5) / n;
            const double sea = smoothstep(0.52, 0.68, seas.at(u, v));
            const double base = 0.78 - 0.3 * sea + 0.08 * (detail.at(u, v) - 0.5) + 0.05 * (grain.at(u, v) - 0.5);
            surface[static_cast<std::size_t>(y) * n + x] = base;
        }
    for (const SCrater& c : craters)
    {
        const int x0 = std::max(0, int((c.x - 1.6 * c.r) * n)), x1 = std::min(n - 1, int((c.x + 1.6 * c.r) * n));
        const int y0 = std::max(0, int((c.y - 1.6 * c.r) * n)), y1 = std::min(n - 1, int((c.y + 1.6 * c.r) * n));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
            {
                const double d = std::hypot((x + 0.5) / n - c.x, (y + 0.5) / n - c.y) / c.r;
                double change = 0.0;
                if (d < 0.85)
                    change = -c.depth * (1.0 - 0.5 * smoothstep(0.0, 0.85, d)) + 0.1 * (1.0 - smoothstep(0.0, 0.12, d));
                else if (d < 1.6)
                    change = 0.14 * (1.0 - smoothstep(0.85, 1.0, d)) * smoothstep(0.8, 0.9, d) +
                             0.05 * (1.0 - smoothstep(1.0, 1.6, d));
                surface[static_cast<std::size_t>(y) * n + x] += change;
            }
    }
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            storeGreyNatureTextures(rgb, n, x, y, surface[static_cast<std::size_t>(y) * n + x]);
}

// ---- Snow-flake atlas ---------------------------------------------------------------------
// Left part: tile (class s, column a) holds a flake centred in the square, as large as the part
// the kernel reads of class s (the middle 64 - 2 min(31, 3 s) texels): soft discs, fuzzy
// clusters and six-armed stars, brightest in the middle, dark at the tile's border. Right
// column: ten tiles of soft light structure (0.55..1) that vary the flakes' inside.
double flakeShape(int column, double dx, double dy, double radius, std::uint32_t seed)
{
    const double d = std::hypot(dx, dy) / radius;
    if (d >= 1.0) return 0.0;
    const double soft = 1.0 - smoothstep(0.3, 1.0, d);
    switch (column % 4)
    {
    case 0: // soft disc
        return soft;
    case 1: // clustered crystals
    {
        const double a = std::atan2(dy, dx);
        const double lobes = 0.75 + 0.25 * std::cos(3.0 * a + 2.0 * hash01(seed, 1));
        return (1.0 - smoothstep(0.2 * lobes, lobes, d));
    }
    case 2: // six-armed star
    {
        const double a = std::atan2(dy, dx) + kTexturePi * hash01(seed, 2);
        const double arm = std::pow(std::fabs(std::cos(3.0 * a)), 6.0);
        return soft * (0.35 + 0.65 * arm);
    }
    default: // hard-edged flake with a bright core
        return 0.5 * (1.0 - smoothstep(0.75, 1.0, d)) + 0.5 * (1.0 - smoothstep(0.0, 0.45, d));
    }
}

void drawSnowAtlas(int, std::uint16_t* rgb)
{
    for (int y = 0; y < kSnowHeight; ++y)
        for (int x = 0; x < kSnowWidth; ++x)
            storeGreyNatureTextures(rgb, kSnowWidth, x, y, 0.0);
    for (int s = 0; s < 10; ++s)
    {
        const int margin = std::min(31, 3 * s);
        // A flake and its small offset from the middle stay inside the part the class shows.
        const double radius = 0.85 * (32 - margin);
        for (int a = 0; a < 8; ++a)
        {
            const std::uint32_t seed = std::uint32_t(s * 8 + a + 1);
            const double ox = 31.5 + 0.1 * radius * (hash01(seed, 3) - 0.5);
            const double oy = 31.5 + 0.1 * radius * (hash01(seed, 4) - 0.5);
            for (int v = 0; v < kNatureTexturesTile; ++v)
                for (int u = 0; u < kNatureTexturesTile; ++u)
                    storeGreyNatureTextures(rgb, kSnowWidth, kNatureTexturesTile * a + u,
                                            kNatureTexturesTile * s + v,
                                            flakeShape(a, u - ox, v - oy, radius, seed));
        }
        const SPeriodicNoise light(6 + s, 0xF1A4Eu + s);
        for (int v = 0; v < kNatureTexturesTile; ++v)
            for (int u = 0; u < kNatureTexturesTile; ++u)
                storeGreyNatureTextures(
                    rgb, kSnowWidth, 8 * kNatureTexturesTile + u, kNatureTexturesTile * s + v,
                    0.55 + 0.45 * light.at((u + 0.5) / kNatureTexturesTile, (v + 0.5) / kNatureTexturesTile));
    }
}

// ---- Fog -------------------------------------------------------------------------------------
// Soft seamless noise in grey, a sum of octaves from a few large banks to fine wisps; the eight
// differ in scale and contrast, from smooth haze to patchy mist.
void drawFog(int k, std::uint16_t* rgb)
{
    const int n = kFogSide;
    const int base = 2 + k / 2;
    const double contrast = 0.8 + 0.1 * (k % 4);
    std::vector<SPeriodicNoise> octaves;
    for (int o = 0; o < 4; ++o)
        octaves.emplace_back(base << o, 0xF06u * 131u + std::uint32_t(k * 7 + o));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            const double u = (x + 0.5) / n, v = (y + 0.5) / n;
            double sum = 0.0, weight = 0.0, w = 1.0;
            for (const SPeriodicNoise& octave : octaves)
            {
                sum += w * octave.at(u, v);
                weight += w;
                w *= 0.5;
            }
            const double value = 0.5 + contrast * (sum / weight - 0.5) * 1.6;
            storeGreyNatureTextures(rgb, n, x, y, 0.15 + 0.85 * smoothstep(0.0, 1.0, value));
        }
}

// clang-format off
constexpr SGeneratedTextureFamily kNatureFamilies[] = {
    {"nat_moon.dat",    1,           1, kMoonSide,  kMoonSide,   true,  true,  drawMoon},
    {"nat_snow.dat",    1,          32, kSnowWidth, kSnowHeight, false, false, drawSnowAtlas},
    {"nat_fog%02d.dat", kFogCount, 520, kFogSide,   kFogSide,    true,  true,  drawFog},
};
// clang-format on
} // namespace

std::span<const SGeneratedTextureFamily> MP_natureTextureFamilies()
{
    return kNatureFamilies;
}
