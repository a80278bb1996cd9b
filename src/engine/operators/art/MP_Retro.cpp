// Two recolouring looks. UnderWater darkens red, then green, then blue with a depth growing
// from the top of the image to the bottom, as water absorbs light. C64 paints the image in
// blocks of double-width pixels, each in the nearest colour of a 16-colour home-computer
// palette; it works on the driver's thread alone.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>

namespace
{
constexpr SKernelRows kUnderWaterRows = MP_kernelIn(MP_artKernels, MP_Kernel::UnderWater).rows;
constexpr SKernelRows kC64Rows = MP_kernelIn(MP_artKernels, MP_Kernel::C64).rows;

struct SUnderWaterJob : MP_MT_BandJob
{
    float depth = 0.0f; // d0
};

// 16384 - trunc(clamp(1.5 t, 0, 1) x 16384)
int underWaterFactor(float t)
{
    // t = 0.2 gives v = 0.3 and the factor 16384 - 4915 = 11469, about 70%. A negative t leaves
    // the channel as it is, and from t = 2/3 on it is black.
    float v = 1.5f * t;
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return 16384 - static_cast<int>(v * 16384.0f);
}

struct KUnderWater
{
    using Job = SUnderWaterJob;
    static constexpr int geometryRow = kUnderWaterRows.geometry;
    // The three channels share one depth t but start to fade at 0, 0.25 and 0.5, which gives the
    // order red, green, blue. From top to bottom t grows by 0.2. With depth 0.3, halfway down, t
    // is 0.4: red keeps 6554 / 16384 or 40%, green 12698 / 16384 or about 78%, and blue is
    // untouched.
    static void factors(const Job& job, int y, int (&f)[3])
    {
        const float t = static_cast<float>(y) / static_cast<float>(job.height) * 0.2f + job.depth;
        f[0] = underWaterFactor(t);
        f[1] = underWaterFactor(t - 0.25f);
        f[2] = underWaterFactor(t - 0.5f);
    }
    // A factor is at most 16384, so the shifted product never exceeds the input sample and the
    // cast loses nothing.
    static void plain(const Job& job, const MP_Params*, int x, int y, std::uint16_t* out)
    {
        int f[3];
        factors(job, y, f);
        const std::uint16_t* c = job.source + MP_artAt(job, x, y);
        for (int k = 0; k < 3; ++k)
            out[k] = static_cast<std::uint16_t>((std::int64_t(f[k]) * c[k]) >> 14);
    }
    // Repeats the integer arithmetic of plain and only then converts to 0..1, so both paths give
    // the same colour. The incoming colour is ignored in favour of the source pixel.
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3)
    {
        int f[3];
        factors(job, y, f);
        const std::uint16_t* c = job.source + MP_artAt(job, x, y);
        float v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = static_cast<float>((std::int64_t(f[k]) * c[k]) >> 14) / 65535.0f;
        return {v[0], v[1], v[2]};
    }
};

// The home computer's palette, 8-bit red, green, blue.
constexpr std::uint8_t kC64Palette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};
} // namespace

// Finds the entry with the smallest squared distance in 8-bit RGB. For (128, 128, 128) entry 12 at
// distance 3 x 20² = 1200 beats entry 15 at 3 x 21² = 1323.
int MP_C64PaletteIndex(int r, int g, int b)
{
    int best = 0;
    // A negative distance marks that no entry has been compared yet, so entry 0 is taken first.
    long bestDistance = -1;
    for (int i = 0; i < 16; ++i)
    {
        const long dr = r - kC64Palette[i][0], dg = g - kC64Palette[i][1], db = b - kC64Palette[i][2];
        const long d = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lower index win a tie.
        if (bestDistance < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

MP_float3 MP_C64PaletteColour(int index)
{
    // The mask wraps an index outside 0..15 instead of reading past the palette; 16 gives entry 0.
    const auto& c = kC64Palette[index & 15];
    // v x 256 / 65535 rounded to a float (just below the exact value for every entry but 0).
    auto channel = [](int v) { return static_cast<float>(double(v) * 256.0 / 65535.0); };
    return {channel(c[0]), channel(c[1]), channel(c[2])};
}

int MP_calcPixelUnderWater(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::UnderWater;
    const auto controls = MP_controlsOf(params);
    SUnderWaterJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kUnderWaterRows);
    MP_prepareGeometrySets(width, height, kUnderWaterRows.geometry, params);
    // The control is used directly as the depth at the top row. At 1 red and green are black
    // throughout, while blue falls from 25% at the top to 0 near the bottom.
    job.depth = controls[Controls::depth];
    MP_artRunRows<KUnderWater>(job, params, 8);
    return MP_SUCCESS;
}

int MP_calcPixelC64(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                    MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::C64;
    const auto controls = MP_controlsOf(params);
    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kC64Rows);
    MP_prepareGeometrySets(width, height, kC64Rows.geometry, params);
    // Decided once for the whole image; it selects between mixing and plain filling for every
    // block.
    const bool blend = MP_FrameBlendNeeded(job, params);
    // The added 0.05 keeps float rounding from losing a pixel in the truncation: control 0.5 gives
    // 5.55, hence 5. Control 1 gives 10.05, which is limited to 10.
    float size = controls[Controls::blockSize] * 9.0f + 1.0f + 0.05f;
    size = size < 1.0f ? 1.0f : (size > 10.0f ? 10.0f : size);
    const int s = static_cast<int>(size);
    for (int y0 = 0; y0 < height; y0 += s)
    {
        // Blocks at the lower and right edges are cut off at the image border.
        const int y1 = std::min(y0 + s, height);
        for (int x0 = 0; x0 < width; x0 += 2 * s)
        {
            const int x1 = std::min(x0 + 2 * s, width);
            // A block is summed completely before any of its pixels is written, and blocks do not
            // overlap, so the averages stay right when source and destination are the same buffer.
            std::int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    const std::uint16_t* c = source + MP_artAt(job, x, y);
                    sum[0] += c[0], sum[1] += c[1], sum[2] += c[2];
                }
            // Counts the pixels really summed, so cut-off blocks get a true mean. It is at least
            // 1, because both loops start a block inside the image.
            const std::int64_t n = std::int64_t(y1 - y0) * (x1 - x0);
            // The shift by 8 brings the 16-bit mean to the palette's 8-bit scale; a mean of 32768
            // becomes 128.
            const int index = MP_C64PaletteIndex(static_cast<int>((sum[0] / n) >> 8),
                                                 static_cast<int>((sum[1] / n) >> 8),
                                                 static_cast<int>((sum[2] / n) >> 8));
            const MP_float3 colour = MP_C64PaletteColour(index);
            // The plain fill: trunc(colour x 65535), v x 256 - 1 for every entry v > 0.
            const std::uint16_t fill[3] = {static_cast<std::uint16_t>(double(colour.r) * 65535.0),
                                           static_cast<std::uint16_t>(double(colour.g) * 65535.0),
                                           static_cast<std::uint16_t>(double(colour.b) * 65535.0)};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    // The blend takes the float colour for each pixel, the plain path the samples
                    // converted once per block.
                    if (blend)
                        MP_FrameBlendPixel(job, params, kC64Rows.geometry, x, y, [&](MP_float3) { return colour; });
                    else
                    {
                        std::uint16_t* out = destination + MP_artAt(job, x, y);
                        out[0] = fill[0], out[1] = fill[1], out[2] = fill[2];
                    }
                }
        }
        if (y1 % 1024 == 0) MP_reportDriverProgress(static_cast<float>(y1) / static_cast<float>(height));
    }
    return MP_SUCCESS;
}
