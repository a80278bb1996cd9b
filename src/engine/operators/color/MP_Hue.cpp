/*
 * Recolours pixels in the HSV model through four kernels of one shape: check the images, turn the
 * sliders into offsets, build what the kernel looks up, prepare the geometry row, then pass a
 * colour function to runEffect. That function sees one pixel in 0..1 and keeps nothing between
 * pixels, so the same one serves the plain and the blending pass. The kernels differ in how they
 * weight the edit: by a masking curve over the luminance, by nearness to a target colour, or by
 * the distance to the centre of a hue range.
 */
#include "engine/operators/color/MP_Hue.h"
#include "engine/operators/color/MP_ColorKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/operators/color/MP_HSV.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// The per-pixel effect in 0..1 through the plain or the blending pass.
template <class Effect>
void runEffect(int width, int height, const std::uint16_t* source, std::uint16_t* destination, MP_Params* params,
               int layerRow, int geometryRow, Effect&& effect)
{
    const STonePass pass = MP_toneBeginPass(width, height, source, destination, params, layerRow, geometryRow);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        { MP_FrameWritePixel(d, effect(MP_toneUnitPixel(px))); },
        [&](MP_float3 c, std::int64_t) { return effect(c); });
}

// The six range sliders as scale x v + offset.
void rangeSliders(const MP_Params* params, const SKernelControl (&ranges)[6], float scale, float offset,
                  float out[6])
{
    // Both callers pick scale and offset so that 0.5 maps to 0: with 360 and -180 a slider of 0.75
    // gives 90 degrees, with 2 and -1 it gives 0.5.
    for (int k = 0; k < 6; ++k)
        out[k] = scale * MP_controlsOf(params)[ranges[k]] + offset;
}

// The hue range of h (0 red, 1 yellow ... 5 violet) and the distance to its centre in degrees.
struct SHueRange
{
    int k;
    float distance;
};

// Expects h in 0..360, as MP_colourToHSV gives it. A range is 60 degrees wide, so the distance is
// at most 30. Red lies across the wrap and is tested first, from both sides: 350 gives {0, 10},
// while 100 gives {2, 20}, measured from 120.
SHueRange hueRange(float h)
{
    if (h >= 330.0f) return {0, 360.0f - h};
    if (h < 30.0f) return {0, h};
    const int k = h < 90.0f ? 1 : h < 150.0f ? 2 : h < 210.0f ? 3 : h < 270.0f ? 4 : 5;
    return {k, std::fabs(h - 60.0f * float(k))};
}
} // namespace

int MP_calcPixelHSL(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                    MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::HSL;
    const auto controls = MP_controlsOf(params);
    // A slider in 0..1 becomes -180..180 degrees, so hue plus turn stays within -180..540 and the
    // single wrap of MP_colourWrapHue is enough.
    const float dh = (controls[C::hue] - 0.5f) * 360.0f;
    const float ds = 2.0f * controls[C::saturation] - 1.0f;
    const float dv = 2.0f * controls[C::exposure] - 1.0f;
    const MP_CurveTable maskTable;
    if (!maskTable) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    const float* const M = MP_FrameMaskingTable(C::masking.row, params, maskTable);
    runEffect(width, height, source, destination, params, C::layer.row, C::geometry.row,
              [&](MP_float3 c)
              {
                  const float lum = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
                  const float m = M[static_cast<int>(lum * 65535.0f) & 0xFFFF];
                  const SColourHSV x = MP_colourToHSV(c.r, c.g, c.b);
                  // The floor of 0.001 keeps the saturation off 0, where MP_colourFromHSV returns
                  // a grey without looking at the hue.
                  const MP_float3 t = MP_colourFromHSV(MP_colourWrapHue(x.h + dh), std::clamp(x.s + ds, 0.001f, 1.0f),
                                                       std::clamp(x.v + dv, 0.0f, 1.0f), c);
                  return MP_float3{c.r * (1.0f - m) + m * t.r, c.g * (1.0f - m) + m * t.g, c.b * (1.0f - m) + m * t.b};
              });
    return MP_SUCCESS;
}

int MP_calcPixelAdjustHSL(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::AdjustHSL;
    const auto controls = MP_controlsOf(params);
    const float dh = (controls[C::hue] - 0.5f) * 360.0f;
    const float ds = 2.0f * controls[C::saturation] - 1.0f;
    const float dv = 2.0f * controls[C::exposure] - 1.0f;
    // T runs from 0.55 at slider 0 to 0.95 at slider 1. The weight W reaches zero at a hue
    // distance of (1 - T) x 360, which is 162 degrees at 0 and 18 degrees at 1. T stays below 1,
    // so the division by 1 - T is defined.
    const float T = 0.4f * std::pow(controls[C::tolerance], 0.1f) + 0.55f;
    const SColourHSV target =
        MP_colourToHSV(controls[C::target], controls.at(C::target, 1), controls.at(C::target, 2));
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    runEffect(width, height, source, destination, params, C::layer.row, C::geometry.row,
              [&](MP_float3 c)
              {
                  const SColourHSV x = MP_colourToHSV(c.r, c.g, c.b);
                  const float d = std::fabs(target.h - x.h);
                  // The shorter way round the circle: hues 350 and 10 are 340 apart by
                  // subtraction, which becomes 20.
                  const float hueDistance = std::min(d, 360.0f - d);
                  const float W = std::max(0.0f, (1.0f - hueDistance / 360.0f) - T) / (1.0f - T) *
                                  (1.0f - std::fabs(target.v - x.v)) * (1.0f - std::fabs(target.s - x.s));
                  // W scales the hue turn directly, the saturation as a factor and the value by a
                  // quarter. With W = 1, ds = 0.5 doubles the saturation, while ds = -0.5 brings
                  // it down to the 0.001 floor.
                  return MP_colourFromHSV(MP_colourWrapHue(x.h + W * dh),
                                          std::clamp(x.s * (1.0f + 2.0f * W * ds), 0.001f, 1.0f),
                                          std::clamp(x.v + 0.25f * W * dv, 0.0f, 1.0f), c);
              });
    return MP_SUCCESS;
}

int MP_calcPixelHueShift(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::HueShift;
    float turn[6];
    rangeSliders(params, C::ranges, 360.0f, -180.0f, turn);
    // Tables of (i / 65535)^e for e = 0.1, 0.6, 0.8 and 0.5.
    constexpr float kExponents[4] = {0.1f, 0.6f, 0.8f, 0.5f};
    // The four tables lie end to end, table t starting at t x MP_CURVE_TABLE_SIZE. kShape, pow01
    // and sqrtTable all rely on the order of kExponents.
    MP_WorkBuffer<float> tables(std::int64_t(4) * MP_CURVE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const T = tables.get();
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int t = 0; t < 4; ++t)
                for (int i = first; i < end; ++i)
                    T[std::int64_t(t) * MP_CURVE_TABLE_SIZE + i] =
                        t == 3 ? std::sqrt(float(i) / 65535.0f) : std::pow(float(i) / 65535.0f, kExponents[t]);
        });
    const float* pow01 = T;
    const float* sqrtTable = T + 3 * MP_CURVE_TABLE_SIZE;
    // Which table shapes the weight of each range (-1: the linear weight itself).
    constexpr int kShape[6] = {-1, -1, 2, 1, 3, 1};
    runEffect(width, height, source, destination, params, C::layer.row, C::geometry.row,
              [&](MP_float3 c)
              {
                  const MP_float3 sq{c.r * c.r, c.g * c.g, c.b * c.b};
                  const SColourHSV x = MP_colourToHSV(sq.r, sq.g, sq.b);
                  const SHueRange range = hueRange(x.h);
                  // The weight falls from 1 at the centre to 0 at 30 degrees, so neighbouring
                  // ranges with different turns meet without a jump. The table index is the same
                  // fraction, since 2184.5 x 30 = 65535: at 15 degrees red gets 0.5 and green
                  // 0.5^0.8, about 0.57.
                  const float w = kShape[range.k] < 0
                                      ? 1.0f - range.distance / 30.0f
                                      : T[std::int64_t(kShape[range.k]) * MP_CURVE_TABLE_SIZE +
                                          MP_toneIndex(65535.0f - 2184.5f * range.distance)];
                  // A grey darker than 0.001 arrives with a saturation above 1 (0.001 / value),
                  // hence the upper limit.
                  const float s = std::clamp(x.s, 0.001f, 1.0f);
                  const float W = w * pow01[MP_toneUnitIndex(s)];
                  // The fallback is sq, not c, because the result still goes through the square
                  // root table.
                  const MP_float3 t = MP_colourFromHSV(MP_colourWrapHue(x.h + turn[range.k]), s, x.v, sq);
                  return MP_float3{sqrtTable[MP_toneUnitIndex(t.r)] * W + c.r * (1.0f - W),
                                   sqrtTable[MP_toneUnitIndex(t.g)] * W + c.g * (1.0f - W),
                                   sqrtTable[MP_toneUnitIndex(t.b)] * W + c.b * (1.0f - W)};
              });
    return MP_SUCCESS;
}

int MP_calcPixelHueExpose(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::HueExpose;
    float e[6];
    rangeSliders(params, C::ranges, 2.0f, -1.0f, e);
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    runEffect(width, height, source, destination, params, C::layer.row, C::geometry.row,
              [&](MP_float3 c)
              {
                  const float lum = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
                  const SColourHSV x = MP_colourToHSV(c.r * c.r, c.g * c.g, c.b * c.b);
                  const SHueRange range = hueRange(x.h);
                  const float u = std::max(0.0f, 1.0f - range.distance * 0.0333333f);
                  // One factor for the three channels keeps their ratios until a channel clips.
                  // The 0.001 keeps black from dividing by zero. At luminance 0.5, on a range
                  // centre with saturation 1 and slider value 1, F = 0.5 x 2 / 0.501, about 2.
                  const float F = lum * (1.0f + std::sqrt(u) * x.s * e[range.k]) / (lum + 0.001f);
                  return MP_float3{std::clamp(c.r * F, 0.0f, 1.0f), std::clamp(c.g * F, 0.0f, 1.0f),
                                   std::clamp(c.b * F, 0.0f, 1.0f)};
              });
    return MP_SUCCESS;
}
