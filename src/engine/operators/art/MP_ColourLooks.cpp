// Two colour looks driven by each pixel's luminance: Psycho turns the hue by a fixed amount plus
// one that grows with the brightness (brightness ramps become rainbow bands), ColorSolarize folds
// the luminance like a triangle wave and gives the folded value to the brightest channel.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_State.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"
#include "engine/operators/color/MP_HSV.h"

#include <cmath>

namespace
{
// Reads the three samples of one pixel as a float colour for the effect functions below.
MP_float3 looksPixel(const std::uint16_t* s)
{
    return {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])};
}

// The run's masking curve's weight at a luminance (the table index wraps as a 16-bit value).
float looksMask(const MP_MT_BandJob& job, float lum)
{
    // Luminance 1 reads entry 65535; a value slightly above it wraps to the start of the table
    // rather than reading past its end.
    return job.masking[static_cast<int>(lum * 65535.0f) & 0xffff];
}

// Filled once before the rows run and only read by the pixel functions.
struct SPsychoJob : MP_MT_BandJob
{
    float hueOffset = 0.0f;  // degrees
    float satOffset = 0.0f;  // added to the saturation
    float lumHue = 0.0f;     // turns per unit of luminance
};

// The row runner is given this type as a whole. plain goes through effect, so both ways of
// computing a pixel give the same colour.
struct KPsycho
{
    using Job = SPsychoJob;
    static constexpr int geometryRow = MP_kernelIn(MP_artKernels, MP_Kernel::Psycho).rows.geometry;
    static MP_float3 effect(const Job& job, const MP_Params* params, int, int, MP_float3 c0)
    {
        const float lum = MP_artLum(params, c0);
        const SColourHSV x = MP_colourToHSV(c0.r, c0.g, c0.b);
        const float v = x.v > 1.0f ? 1.0f : x.v;
        float s = x.s + job.satOffset;
        // The floor keeps the saturation just above 0 even when the offset takes all of it away.
        s = s < 0.001f ? 0.001f : (s > 1.0f ? 1.0f : s);
        // Luminance 0.5 adds no turn. With lumHue at 10, luminance 0.75 adds 900 degrees, two and
        // a half turns, so it ends on the opposite hue.
        float h = x.h + job.hueOffset + 360.0f * (lum - 0.5f) * job.lumHue;
        // Turns of any size come back into one circle.
        if (!std::isfinite(h)) h = 0.0f;
        // fmod keeps the sign, so -30 stays -30 and becomes 330 on the next line.
        h = std::fmod(h, 360.0f);
        if (h < 0.0f) h += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which would be a seventh
        // sextant.
        if (h >= 360.0f) h -= 360.0f;
        const MP_float3 turned = MP_colourFromSextant(h * 0.016666666f, s, v, c0);
        const float m = looksMask(job, lum);
        // The weight comes from the luminance before the turn: 0 keeps the source colour, 1 takes
        // the turned one.
        return {m * turned.r + (1.0f - m) * c0.r, m * turned.g + (1.0f - m) * c0.g,
                m * turned.b + (1.0f - m) * c0.b};
    }
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        MP_FrameWritePixel(out, effect(job, params, x, y, looksPixel(job.source + MP_artAt(job, x, y))));
    }
};

struct SSolarizeJob : MP_MT_BandJob
{
    float k = 1.0f; // fold strength
};

// Works like the type above, but without a masking curve: each result depends on one pixel and the
// fold strength.
struct KSolarize
{
    using Job = SSolarizeJob;
    static constexpr int geometryRow = MP_kernelIn(MP_artKernels, MP_Kernel::ColorSolarize).rows.geometry;
    static MP_float3 effect(const Job& job, const MP_Params* params, int, int, MP_float3 c0)
    {
        const float lum = MP_artLum(params, c0);
        float C = job.k * lum;
        // The fold repeats every 2. The strength is at most 5.999 for a control of 1, so with
        // luminance up to 1 two subtractions are enough: 5.999 becomes 3.999, then 1.999.
        if (C >= 2.0f)
        {
            C -= 2.0f;
            if (C >= 2.0f) C -= 2.0f;
        }
        // Black has no channel ratios to scale, so it is returned unchanged, as is a fold position
        // of exactly 0.
        if (!(C > 0.0f) || !(lum > 0.0f)) return c0;
        // The addend keeps the root above 0 for very dark pixels.
        const float length = std::sqrt(c0.r * c0.r + c0.g * c0.g + c0.b * c0.b + 0.001f);
        const MP_float3 n = {c0.r / length, c0.g / length, c0.b / length};
        const float top = MP_fmax(n.r, MP_fmax(n.g, n.b));
        if (!(top > 0.0f)) return c0;
        // Rises to 1 at C = 1 and falls again: C = 1.5 gives 0.5.
        const float t = C <= 1.0f ? C : 2.0f - C;
        // The length cancels out, so the brightest channel becomes t and the ratios stay. (0.8,
        // 0.4, 0.2) with t = 0.5 becomes (0.5, 0.25, 0.125).
        return {n.r * t / top, n.g * t / top, n.b * t / top};
    }
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        MP_FrameWritePixel(out, effect(job, params, x, y, looksPixel(job.source + MP_artAt(job, x, y))));
    }
};
} // namespace

int MP_calcPixelPsycho(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                       MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::Psycho;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The pass target; the destination is written only once every pixel is done.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    MP_CurveTable masking;
    if (scratch == nullptr || !masking) return MP_OUTOFMEMORY;
    constexpr SKernelRows rows = MP_kernelIn(MP_artKernels, MP_Kernel::Psycho).rows;
    SPsychoJob job;
    MP_FrameBeginJob(job, width, height, source, scratch, params, rows);
    // Hue and saturation are neutral at 0.5. They reach 180 degrees either way and -1..1.
    job.hueOffset = (controls[Controls::hue] - 0.5f) * 360.0f;
    job.satOffset = controls[Controls::saturation] * 2.0f - 1.0f;
    job.lumHue = controls[Controls::hueChange] * 10.0f;
    MP_prepareGeometrySets(width, height, rows.geometry, params);
    // The local table is handed over as storage, so it has to stay in scope until the rows are
    // done.
    job.masking = MP_FrameMaskingTable(rows.curve, params, masking);
    MP_artRunRows<KPsycho>(job, params, 8);
    MP_artCopyResult(destination, scratch, width, height);
    return MP_SUCCESS;
}

int MP_calcPixelColorSolarize(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::ColorSolarize;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    constexpr SKernelRows rows = MP_kernelIn(MP_artKernels, MP_Kernel::ColorSolarize).rows;
    SSolarizeJob job;
    // Writes straight to the destination: each pixel needs only the source pixel at its own place,
    // so no scratch picture is used.
    MP_FrameBeginJob(job, width, height, source, destination, params, rows);
    // Strength 0 gives 0.999, which keeps C below 1 for luminance up to 1, so nothing folds back.
    job.k = controls[Controls::strength] * 5.0f + 0.999f;
    MP_prepareGeometrySets(width, height, rows.geometry, params);
    MP_artRunRows<KSolarize>(job, params, 8);
    return MP_SUCCESS;
}
