/*
 * Remaps brightness from the image's own luminance distribution, and separately balances colour
 * with three constant gains. The percentile driver counts every pixel into a histogram, sums it
 * up, and reads three luminance points from it before any pixel is written; its effect then looks
 * only at those points and the pixel's luminance. The white balance needs no statistics and no
 * table, so it goes straight from its controls to the pass.
 */
#include "engine/operators/tone/MP_Percentile.h"

#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
// The mapped luminance of a pixel at luminance L between the points s, m and h.
float percentTarget(float L, float s, float m, float h)
{
    if (L < s) return 0.0f;
    if (L < m)
    {
        // The 0.001 keeps the divisor above zero when s and m fall in the same bin. With s = 0.1,
        // m = 0.5 and L = 0.3, t is 0.499 and the result 0.124.
        const float t = (L - s) * (1.0f / (m - s + 0.001f));
        return 0.5f * t * t;
    }
    // Between m and h, o falls from 1 to nearly 0, so the target rises from 0.5 towards 1 and
    // flattens out near h.
    const float o = L < h ? 1.0f - (L - m) * (1.0f / (h - m + 0.001f)) : 1.0f - ((L - h) + 1.0f);
    return 0.5f + 0.5f * (1.0f - o * o);
}
} // namespace

int MP_calcPixelpercentbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                               int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_WorkBuffer<std::uint32_t> histogram(MP_TONE_TABLE_SIZE);
    if (!histogram) return MP_OUTOFMEMORY;
    using C = MP_Controls::percentbwpoint;
    const auto controls = MP_controlsOf(params);
    const float p0 = controls[C::shadows];
    // For sliders in 0..1 the fractions keep their order: fs lies in 0..0.33, fm in 0.335..0.665
    // and fh in 0.67..1. The points s, m and h therefore never cross. A shadow slider of 0.5 gives
    // only 0.02.
    const float fs = p0 * p0 * p0 * p0 * 0.33f;
    const float fm = (1.0f - controls[C::midtones]) * 0.33f + 0.335f;
    const float fh = std::pow(std::max(controls[C::lights], 0.0f), 0.25f) * 0.33f + 0.67f;
    // Integer weights for the counting loop; the shift by 14 there takes the scale out again. The
    // 64-bit type leaves room for the products, and the clamp keeps the index inside the table.
    const std::int64_t wr = static_cast<std::int64_t>(params->lumr * 16383.0f),
                       wg = static_cast<std::int64_t>(params->lumg * 16383.0f),
                       wb = static_cast<std::int64_t>(params->lumb * 16383.0f);
    MP_prepareGeometrySets(width, height, C::geometry.row, params);

    std::uint32_t* const cum = histogram.get();
    std::fill(cum, cum + MP_TONE_TABLE_SIZE, 0u);
    const std::int64_t pixels = std::int64_t(width) * height;
    for (std::int64_t i = 0; i < pixels; ++i)
    {
        const std::uint16_t* p = source + i * 3;
        ++cum[std::clamp<std::int64_t>((p[1] * wg + p[2] * wb + p[0] * wr) >> 14, 0, 65535)];
    }
    // Afterwards cum[i] counts the pixels in bins 0..i. The entries never decrease, which the
    // binary search below relies on.
    for (int i = 0; i < MP_TONE_TABLE_SIZE - 1; ++i)
        cum[i + 1] += cum[i];
    const float N = float(pixels);
    auto point = [&](float fraction)
    {
        const std::uint32_t threshold = static_cast<std::uint32_t>(std::clamp(N * fraction, 0.0f, N));
        // The first bin whose running count reaches the threshold; a threshold of 0 gives bin 0.
        // Rounding the pixel count to float can lift the threshold above the last count, and then
        // the search ends past the table, hence the min.
        const int bin = int(std::lower_bound(cum, cum + MP_TONE_TABLE_SIZE, threshold) - cum);
        return float(std::min(bin, MP_TONE_TABLE_SIZE - 1)) / 65536.0f;
    };
    const float s = point(fs), m = point(fm), h = point(fh);

    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    auto effect = [&](MP_float3 c)
    {
        const float L = params->lumg * c.g + params->lumr * c.r + params->lumb * c.b;
        const float gain = percentTarget(L, s, m, h) / (L + 0.001f);
        return MP_float3{c.r * gain, c.g * gain, c.b * gain};
    };
    MP_toneRunPixels(
        pass, params, 0,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t) { MP_FrameWritePixel(d, effect(MP_toneUnitPixel(px))); },
        [&](MP_float3 c0, std::int64_t) { return effect(c0); });
    return MP_SUCCESS;
}

int MP_calcPixelWhitebalance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::Whitebalance;
    const auto controls = MP_controlsOf(params);
    const float r = controls[C::colour], g = controls.at(C::colour, 1), b = controls.at(C::colour, 2);
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    // A neutral pick gives gains of exactly 1.
    const float d = (r + g + b) / 3.0f + 1.0f;
    // A pick of (0.6, 0.5, 0.4) has mean 0.5 and d = 1.5, giving gains 0.81, 1 and 1.21; the pick
    // itself becomes (0.486, 0.5, 0.484).
    const float gains[3] = {(d - r) * (d - r), (d - g) * (d - g), (d - b) * (d - b)};
    auto effect = [&](MP_float3 c) { return MP_float3{c.r * gains[0], c.g * gains[1], c.b * gains[2]}; };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* dst, std::int64_t) { MP_FrameWritePixel(dst, effect(MP_FrameReadPixel(px))); },
        [&](MP_float3 c0, std::int64_t) { return effect(c0); });
    return MP_SUCCESS;
}
