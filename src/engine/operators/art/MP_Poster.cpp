// Posters. Posterize rounds each pixel's brightness down to a few levels and keeps its hue;
// Popart repeats the image in a grid of tiles, gives each tile its own hue, shifts hue and
// saturation and posterizes the brightness the same way (in the scratch image, as a tile reads
// pixels of the whole image).

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"
#include "engine/operators/color/MP_HSV.h"

#include <cmath>

namespace
{
constexpr SKernelRows kPosterizeRows = MP_kernelIn(MP_artKernels, MP_Kernel::Posterize).rows;
constexpr SKernelRows kPopartRows = MP_kernelIn(MP_artKernels, MP_Kernel::Popart).rows;

// The gain that rounds a brightness down to a multiple of step: entry 0 is 0, entry i holds
// (x - fmod(x, step)) / x x 0.99 + 0.005 with x = i / 65535.
void fillPosterizeTable(float* table, float step)
{
    // An entry depends on nothing but its own index, so the ranges can be filled in any order.
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
            {
                // Entry 0 is set apart because the formula below divides by x.
                if (i == 0)
                {
                    table[0] = 0.0f;
                    continue;
                }
                const float x = static_cast<float>(i) / 65535.0f;
                // With step 0.302 and x = 0.5, fmod leaves 0.198, so the gain is 0.302 / 0.5 x
                // 0.99 + 0.005 = 0.603 and the brightness drops to about 0.302. Below one step the
                // quotient is 0 and the gain 0.005, which leaves a trace of the colour.
                table[i] = (x - std::fmod(x, step)) / x * 0.99f + 0.005f;
            }
        });
}

struct SPosterizeJob : MP_MT_BandJob
{
    explicit SPosterizeJob(const MP_Params* params) : lum(params) {}
    const float* table = nullptr;
    SArtLumWeights lum; // its index stays within the table also for weights summing above 1
};

struct KPosterize
{
    using Job = SPosterizeJob;
    static constexpr int geometryRow = kPosterizeRows.geometry;
    static void plain(const Job& job, const MP_Params*, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* c = job.source + MP_artAt(job, x, y);
        // One gain for all three channels keeps their ratios, and with them the hue.
        const float gain = job.table[job.lum.of(c)];
        std::uint16_t v[3];
        for (int k = 0; k < 3; ++k)
        {
            const float s = static_cast<float>(c[k]) * gain;
            v[k] = s >= 65535.0f ? 65535 : static_cast<std::uint16_t>(s);
        }
        out[0] = v[0], out[1] = v[1], out[2] = v[2];
    }
    // The gain is looked up from the source pixel, not from c0, so it equals the one plain uses;
    // c0 is only scaled by it.
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3 c0)
    {
        const float gain = job.table[job.lum.of(job.source + MP_artAt(job, x, y))];
        return {MP_fmin(1.0f, c0.r * gain), MP_fmin(1.0f, c0.g * gain), MP_fmin(1.0f, c0.b * gain)};
    }
};

struct SPopartJob : MP_MT_BandJob
{
    const float* table = nullptr;
    int tiles = 1;
    float hueShift = 0.0f; // in turns, the hue control - 0.5
    float satShift = 0.0f;
    float spread = 1.0f;
};

struct KPopart
{
    using Job = SPopartJob;
    static constexpr int geometryRow = kPopartRows.geometry;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3)
    {
        const int t = job.tiles;
        // For 900 x 600 pixels and 3 tiles, pixel (450, 500) lies in tile column 450 x 3 / 900 = 1
        // and tile row 500 x 3 / 600 = 2, so o = 1 + 3 x 2 = 7.
        const std::int64_t o = std::int64_t(x) * t / job.width + std::int64_t(t) * (std::int64_t(y) * t / job.height);
        // With spread 1, tile 7 of 9 turns the hue by (7/9 x 0.8 - 0.4) x 360 = 80 degrees; tile 0
        // gets -144 degrees whatever the spread.
        const float tileShift =
            (static_cast<float>(o) * (1.0f / static_cast<float>(t * t)) * job.spread * 0.8f - 0.4f) * 360.0f;
        // The remainder restarts at each tile's edge and advances t source pixels per output
        // pixel, so a tile spans the whole image.
        const float sx = static_cast<float>((std::int64_t(x) * t) % job.width);
        const float sy = static_cast<float>((std::int64_t(y) * t) % job.height);
        MP_float3 c;
        MP_sampleRGB16BilinearSeamlessVec3(c, sx, sy, job.width, job.height, job.source);
        // Measured before hue and saturation change, so the posterized level follows the
        // photograph's brightness and not the recoloured one.
        const float lum = MP_artLum(params, c);
        SColourHSV hsv = MP_colourToHSV(c.r, c.g, c.b);
        hsv.v = hsv.v > 1.0f ? 1.0f : (hsv.v < 0.0f ? 0.0f : hsv.v);
        float s = hsv.s + job.satShift;
        s = s < 0.001f ? 0.001f : (s > 1.0f ? 1.0f : s);
        // fmod keeps the sign of its input: hue 30 with a shift of -144 gives -114, which becomes
        // 246.
        float h = std::fmod(hsv.h + tileShift + job.hueShift * 360.0f, 360.0f);
        if (h < 0.0f) h += 360.0f;
        // A tiny negative hue plus 360 can round to exactly 360, which would be sextant 6; the
        // negated test catches that and NaN too.
        if (!(h < 360.0f)) h = 0.0f;
        const MP_float3 rgb = MP_colourFromSextant(h / 60.0f, s, hsv.v, c);
        const float gain = job.table[MP_lutIndex(lum)];
        return {MP_fmin(1.0f, rgb.r * gain), MP_fmin(1.0f, rgb.g * gain), MP_fmin(1.0f, rgb.b * gain)};
    }
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        MP_FrameWritePixel(out, effect(job, params, x, y, {}));
    }
};
} // namespace

int MP_calcPixelPosterize(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::Posterize;
    const auto controls = MP_controlsOf(params);
    MP_CurveTable table;
    if (!table) return MP_OUTOFMEMORY;
    SPosterizeJob job(params);
    MP_FrameBeginJob(job, width, height, source, destination, params, kPosterizeRows);
    MP_prepareGeometrySets(width, height, kPosterizeRows.geometry, params);
    // The step runs from 0.302 at levels 0 to 0.005 at levels 1. It has to stay above 0, as fmod
    // by 0 gives NaN.
    fillPosterizeTable(table.get(), (0.3f - controls[Controls::levels] * 0.3f) * 0.99f + 0.005f);
    job.table = table.get();
    MP_artRunRows<KPosterize>(job, params, 4);
    return MP_SUCCESS;
}

int MP_calcPixelPopart(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                       MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::Popart;
    const auto controls = MP_controlsOf(params);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    MP_CurveTable table;
    if (scratch == nullptr || !table) return MP_OUTOFMEMORY;
    SPopartJob job;
    // The rows write to the scratch image, so the source stays intact while tiles still sample it,
    // even when source and destination are the same buffer.
    MP_FrameBeginJob(job, width, height, source, scratch, params, kPopartRows);
    MP_prepareGeometrySets(width, height, kPopartRows.geometry, params);
    fillPosterizeTable(table.get(), (0.5f - controls[Controls::levels] * 0.5f) * 0.99f + 0.005f);
    job.table = table.get();
    // The factor 9.01 puts control 1 at 10.01, so truncation yields 10 tiles despite float
    // rounding; 0.5 gives 5.505, hence 5.
    const float tiles = controls[Controls::tiles] * 9.01f + 1.0f;
    job.tiles = tiles < 1.0f ? 1 : (tiles > 10.0f ? 10 : static_cast<int>(tiles));
    // Hue and saturation controls are neutral at 0.5.
    job.hueShift = controls[Controls::hue] - 0.5f;
    job.satShift = controls[Controls::saturation] * 2.0f - 1.0f;
    job.spread = controls[Controls::spread] * 10.0f + 1.0f;
    MP_artRunRows<KPopart>(job, params, 8);
    MP_artCopyResult(destination, scratch, width, height);
    return MP_SUCCESS;
}
