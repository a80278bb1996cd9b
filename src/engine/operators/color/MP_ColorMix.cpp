/*
 * Applies colour adjustments to three-channel 16-bit images, one pixel at a time. The drivers
 * share one order: turn away missing images, accept an empty size as done, read the controls, get
 * any tables, prepare the geometry, then run the pixel pass. Most of them give MP_toneRunPixels
 * two callbacks, one from raw samples straight to stored samples and one that returns the effect
 * as a unit colour for blending. The blend back to the unprocessed image runs its own row passes
 * instead, because its base pixel comes from the destination. Tables are obtained before the first
 * pixel is written, so running out of memory leaves the destination as it was.
 */
#include "engine/operators/color/MP_ColorMix.h"
#include "engine/operators/color/MP_ColorKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Spline.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// The weights come from the parameter block and the sum is not clamped here. Callers that need a
// table index pass the result through MP_toneUnitIndex.
float unitLuminance(MP_float3 x, const MP_Params* params)
{
    return params->lumr * x.r + params->lumg * x.g + params->lumb * x.b;
}

// The six-knot curve of a curve control into a table, in a table pass.
void splineTable(float* table, const SKernelControl& curve, const MP_Params* params)
{
    // The row stores the six knots as interleaved pairs, while the spline call takes the six first
    // members and then the six second ones; hence the even indices before the odd.
    const float* k = MP_controlsOf(params).row(curve);
    MP_toneTablePass([&](int first, int end)
                     { MP_calcCubicSplineTable(first, end, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                                               k[7], k[9], k[11]); });
}

// 14-bit luminance weights of the block.
struct SWeights14
{
    int r, g, b;
};

SWeights14 weights14(const MP_Params* params)
{
    return {static_cast<int>(params->lumr * 16384.0f), static_cast<int>(params->lumg * 16384.0f),
            static_cast<int>(params->lumb * 16384.0f)};
}
} // namespace

// Each side of the neutral point moves the three exponents linearly away from 1, then each
// exponent is corrected by half the difference between the deviations of the other two. At p = 1
// the raw exponents are (0.3, 0.88, 1.6) with deviations (0.7, 0.12, 0.6), so red becomes 0.3 -
// (0.12 - 0.6) / 2 = 0.54. On unit samples an exponent below 1 brightens and one above 1 darkens.
void MP_colorTemperatureExponents(float p, float exponents[3])
{
    constexpr double T0 = 0.353851852;
    constexpr float base = 0.35385185f;
    float e[3];
    // Both branches tend to exponents of 1 at the threshold, so the curve has no jump where they
    // meet.
    if (double(p) < T0)
    {
        const float m = (base - p) / base;
        e[0] = 1.0f + 0.4f * m, e[1] = 1.0f + 0.05f * m, e[2] = 1.0f - 0.3f * m;
    }
    else
    {
        // The divisor is 1 - base, so l runs from 0 at the neutral point to 1 at p = 1.
        const float l = (p - base) / 0.64614815f;
        e[0] = 1.0f - 0.7f * l, e[1] = 1.0f - 0.12f * l, e[2] = 1.0f + 0.6f * l;
    }
    // The deviations are taken from the uncorrected exponents, so the order of the three
    // corrections below does not matter.
    const float d[3] = {std::fabs(1.0f - e[0]), std::fabs(1.0f - e[1]), std::fabs(1.0f - e[2])};
    exponents[0] = std::clamp(e[0] - (d[1] - d[2]) * 0.5f, 0.0f, 4.0f);
    exponents[1] = std::clamp(e[1] - (d[0] - d[2]) * 0.5f, 0.0f, 4.0f);
    exponents[2] = std::clamp(e[2] - (d[0] - d[1]) * 0.5f, 0.0f, 4.0f);
}

// The caller provides room for three times MP_CURVE_TABLE_SIZE floats. One call of the pass fills
// the same range first..end in the three tables, so separate ranges never write the same entry.
void MP_MT_channelPowerLUTs(float* tables, const float exponents[3])
{
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int c = 0; c < 3; ++c)
            {
                MP_powQuotientEntries(tables + std::int64_t(c) * MP_CURVE_TABLE_SIZE, first, end,
                                      exponents[c]);
            }
        });
}

// The luminance mask decides how much of the power curve reaches a pixel: u = 0 keeps the source
// colour and u = 1 takes the table values in full.
int MP_calcPixelColorTemperature(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                                 int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ColorTemperature;
    float P[3];
    MP_colorTemperatureExponents(MP_controlsOf(params)[C::temperature], P);
    MP_WorkBuffer<float> tables(std::int64_t(3) * MP_CURVE_TABLE_SIZE);
    const MP_CurveTable maskTable;
    if (!tables || !maskTable) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    const float* const M = MP_FrameMaskingTable(C::masking.row, params, maskTable);
    MP_MT_channelPowerLUTs(tables.get(), P);
    const float* T = tables.get();
    // The effect needs the pixel in two forms: the unit colour for the luminance and the mix, and
    // the raw samples as exact indices into the power tables.
    auto effect = [&](MP_float3 x, const std::uint16_t* px)
    {
        const float u = M[MP_toneUnitIndex(unitLuminance(x, params))];
        return MP_float3{u * T[px[0]] + (1.0f - u) * x.r, u * T[MP_CURVE_TABLE_SIZE + px[1]] + (1.0f - u) * x.g,
                         u * T[2 * MP_CURVE_TABLE_SIZE + px[2]] + (1.0f - u) * x.b};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    // The blending callback receives a pixel index, so i * 3 is the offset of its first sample in
    // the source.
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        { MP_FrameWritePixel(d, effect(MP_toneUnitPixel(px), px)); },
        [&](MP_float3 x, std::int64_t i) { return effect(x, source + i * 3); });
    return MP_SUCCESS;
}

// The pixel fades by t towards the colour c scaled to carry the pixel's own luminance, which
// leaves the luminance nearly unchanged. With t = 0.2, pure red, a red weight of 0.3 and weights
// summing to 1, k is 0.2 / 0.301 = 0.664; grey 0.5 gives v = 0.332 and the result (0.732, 0.4,
// 0.4), whose luminance is again about 0.5.
int MP_calcPixelColorMix(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ColorMix;
    const auto controls = MP_controlsOf(params);
    const float t = controls[C::amount];
    MP_float3 c{controls[C::colour], controls.at(C::colour, 1), controls.at(C::colour, 2)};
    // Black has no hue to fade towards, so the unit-length grey (1 / sqrt(3) per channel) replaces
    // it and the effect becomes a fade to neutral. The negated comparison also catches a NaN.
    if (!(c.r * c.r + c.g * c.g + c.b * c.b > 0.0f)) c = {0.57735f, 0.57735f, 0.57735f};
    // The added 0.001 keeps the division defined when the weighted luminance of the colour is 0.
    const float k = t / (params->lumg * c.g + params->lumr * c.r + params->lumb * c.b + 0.001f);
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    auto effect = [&](MP_float3 x)
    {
        const float v = k * unitLuminance(x, params);
        return MP_float3{(1.0f - t) * x.r + c.r * v, (1.0f - t) * x.g + c.g * v, (1.0f - t) * x.b + c.b * v};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        { MP_FrameWritePixel(d, effect(MP_toneUnitPixel(px))); },
        [&](MP_float3 x, std::int64_t) { return effect(x); });
    return MP_SUCCESS;
}

// The curve value at the pixel's luminance, times the amount, is the share of white mixed into the
// three channels alike.
int MP_calcPixelColorTint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ColorTint;
    const float a = MP_controlsOf(params)[C::amount];
    MP_CurveTable table;
    if (!table) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const curve = table.get();
    splineTable(curve, C::curve, params);
    // Only the raw path uses the integer weights; the blending path takes its luminance in floats.
    const SWeights14 w = weights14(params);
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        {
            // The shift undoes the 14-bit scale of the weights; the upper bound covers weights
            // that sum to more than 1.
            const int index = std::min((w.r * px[0] + w.g * px[1] + w.b * px[2]) >> 14, 65535);
            // A share of 0.25 takes a sample of 20000 to 16383.75 + 15000 = 31383.75 before the
            // store.
            const float as = a * curve[index];
            // An amount above 1 would leave the sample range: the store clamps.
            for (int c = 0; c < 3; ++c)
                d[c] = MP_toneStore(as * 65535.0f + float(px[c]) * (1.0f - as));
        },
        [&](MP_float3 x, std::int64_t)
        {
            // In unit terms x + as * (1 - x) is the same mix towards white as on the raw path.
            const float as = a * curve[MP_toneUnitIndex(unitLuminance(x, params))];
            return MP_float3{x.r + as * (1.0f - x.r), x.g + as * (1.0f - x.g), x.b + as * (1.0f - x.b)};
        });
    return MP_SUCCESS;
}

int MP_calcPixelRedEyes(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::RedEyes;
    // The threshold falls from 5 at strength 0 to 0 at strength 1, so a higher strength catches
    // weaker reds.
    const float T = (1.0f - MP_controlsOf(params)[C::strength]) * 5.0f;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    // Red pulled towards the mean of green and blue; floor keeps the mean above 0.
    auto red = [&](float R, float G, float B)
    {
        float n = (G + B) * 0.5f;
        if (n <= 0.0f) n = 0.001f;
        // The ratio does not depend on the scale of the samples, which lets one function serve
        // both raw samples and unit colours.
        const float ratio = R / n;
        if (!(ratio > T)) return R;
        // The correction starts at 0 at the threshold, so there is no visible step, and is
        // complete 4/3 above it. With T = 2, red 30000 and green and blue 10000, the ratio is 3, h
        // is 0.75 and red becomes 7500 + 7500 = 15000.
        const float h = std::min(1.0f, (ratio - T) * 0.75f);
        return R * (1.0f - h) + h * (G + B) * 0.5f;
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        {
            // Green and blue are copied and red is computed before the first write, so px and d
            // may be the same pixel.
            const std::uint16_t g = px[1], b = px[2];
            d[0] = MP_toneStore(red(px[0], g, b));
            d[1] = g, d[2] = b;
        },
        [&](MP_float3 x, std::int64_t) { return MP_float3{red(x.r, x.g, x.b), x.g, x.b}; });
    return MP_SUCCESS;
}

// Here the destination is read as well as written: it holds the processed image and is updated in
// place, pixel by pixel.
int MP_calcPixelOriginalBlend(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::OriginalBlend;
    // The amount maps to -1..1. Below 0.5 the weight is negative and pushes the result away from
    // the unprocessed pixel: blend 0.25 gives g = -0.5, and with a full mask o = 0.4 and d = 0.6
    // become -0.2 + 0.9 = 0.7.
    const float g = 2.0f * MP_controlsOf(params)[C::blend] - 1.0f;
    const MP_CurveTable maskTable;
    if (!maskTable) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    const float* const M = MP_FrameMaskingTable(C::masking.row, params, maskTable);
    STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    // The processed pixel d is the base; o is the unprocessed one.
    const MP_MT_BandJob& job = pass.job;
    // Without blending the mix can work on raw samples and skip the conversion to unit colours.
    if (!MP_FrameBlendNeeded(job, params))
    {
        MP_FrameRunRowPassesWith(
            height, 8,
            [&](int y0, int y1)
            {
                const std::int64_t end = std::int64_t(y1) * width * 3;
                for (std::int64_t i = std::int64_t(y0) * width * 3; i < end; i += 3)
                {
                    std::uint16_t* d = destination + i;
                    const std::uint16_t* o = source + i;
                    // The mask value must be read before the channel loop, which overwrites the
                    // samples the luminance is computed from.
                    const float m =
                        M[MP_toneIndex(params->lumr * d[0] + params->lumg * d[1] + params->lumb * d[2])];
                    for (int c = 0; c < 3; ++c)
                        d[c] = MP_toneStore(m * (g * o[c] + (1.0f - g) * d[c]) + (1.0f - m) * d[c]);
                }
            });
        return MP_SUCCESS;
    }
    MP_FrameRunRowPassesWith(
        height, 8,
        [&](int y0, int y1)
        {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const std::int64_t i = (std::int64_t(y) * width + x) * 3;
                    const MP_float3 d = MP_toneUnitPixel(destination + i);
                    float opacity = 1.0f;
                    if (params->geometry_needed != 0)
                        opacity = MP_calcGeometryMethodOpacity(x, y, width, height, C::geometry.row, params);
                    MP_float3 out = d;
                    // At opacity 0 the mix is skipped and the processed colour goes back
                    // unchanged.
                    if (opacity > 0.0f)
                    {
                        const MP_float3 o = MP_toneUnitPixel(source + i);
                        const float m = M[MP_toneUnitIndex(unitLuminance(d, params))];
                        const MP_float3 y3{m * (g * o.r + (1.0f - g) * d.r) + (1.0f - m) * d.r,
                                           m * (g * o.g + (1.0f - g) * d.g) + (1.0f - m) * d.g,
                                           m * (g * o.b + (1.0f - g) * d.b) + (1.0f - m) * d.b};
                        // The layer method combines the mix with the processed pixel first; a
                        // partial geometry opacity then fades that result back towards the same
                        // pixel.
                        out = MP_calcLayerMethodOpacity(d, y3, job.layerType, job.layerOpacity);
                        if (opacity < 1.0f) out = MP_calcGeometryMethodBlend(d, out, opacity);
                    }
                    MP_FrameWritePixel(destination + i, out);
                }
        });
    return MP_SUCCESS;
}
