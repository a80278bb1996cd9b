/*
 * Computes saturation, lens filter and hue-weighted grey, each output pixel from its own source
 * pixel alone. Each driver turns its controls into constants or tables, prepares the geometry
 * sets, begins a tone pass and hands over two callbacks: one goes straight from samples to
 * samples, the other supplies the colour for blending. Intensity and Vibrance share one template
 * driver and one curve. Intensity also has an eight-pixel AVX2 path, which follows the scalar
 * arithmetic step by step, so a change to one has to be made in the other.
 */
#include "engine/operators/detail/MP_ColorIntensity.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Simd8.h"
#include "engine/operators/color/MP_HSV.h"
#include "engine/operators/tone/MP_BasicTools.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// The log-power exponent of the strength s.
float intensityExponent(float s)
{
    // After the division s lies below 0.125, so the test in the next line cannot catch it again.
    // The branches meet at 0.5 with exponent 1.25; 0.4 gives 1.0 and 1 gives 6.25.
    if (s < 0.5f) s = s / 4.0f;
    return (s >= 0.5f ? s - 0.375f : s) * 10.0f;
}

MP_float3 offsetColour(MP_float3 c)
{
    // Maps 0..1 to 0.001..1: white stays white, and a black channel reads the curve at index 65
    // instead of 0.
    return {0.001f + 0.999f * c.r, 0.001f + 0.999f * c.g, 0.001f + 0.999f * c.b};
}

enum class ESaturation
{
    Intensity,
    Vibrance,
};

// Four samples read as the tone family reads them (v x 65537 / 2^32 in double, rounded to float).
__attribute__((target("avx2"))) inline __m128 intensityUnits4(__m128 v)
{
    return _mm256_cvtpd_ps(_mm256_mul_pd(_mm256_cvtps_pd(v), _mm256_set1_pd(MP_SAMPLE_FAST_SCALE)));
}

// offsetColour of eight samples' units.
__attribute__((target("avx2"))) inline __m256 intensityOffsetUnits8(__m256 v)
{
    // A 256-bit register holds only four doubles, so the halves are converted apart and joined
    // again, the upper one first in the argument list.
    const __m256 u = _mm256_set_m128(intensityUnits4(_mm256_extractf128_ps(v, 1)),
                                     intensityUnits4(_mm256_castps256_ps128(v)));
    return _mm256_add_ps(_mm256_set1_ps(0.001f), _mm256_mul_ps(_mm256_set1_ps(0.999f), u));
}

// MP_toneUnitIndex of eight values.
__attribute__((target("avx2"))) inline __m256i intensityUnitIndex8(__m256 v)
{
    return MP_truncSamples8(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
}

// MP_FrameFloatToSample of eight values.
__attribute__((target("avx2"))) inline __m256i intensitySamples8(__m256 v)
{
    // A value too large for the conversion yields a meaningless integer here; the blend replaces
    // it, as it does every v from 1 upwards, with 65535. The last mask turns zero, negative and
    // NaN lanes into 0.
    const __m256i scaled = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
    const __m256i top = _mm256_blendv_epi8(
        scaled, _mm256_set1_epi32(65535), _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_set1_ps(1.0f), _CMP_GE_OQ)));
    return _mm256_and_si256(top, _mm256_castps_si256(_mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ)));
}

// The colour intensity of pixels [begin, end) written plainly: eight at a time in AVX2 registers,
// lane by lane the operations of the pixel form (its effect on the offset colour), the rest by
// `pixel`.
template <class Pixel>
__attribute__((target("avx2"))) void intensityPixels8(const std::uint16_t* source, std::uint16_t* destination,
                                                      std::int64_t begin, std::int64_t end, const float* curve,
                                                      const float* masking, const MP_Params* params, Pixel&& pixel)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    // The index counts pixels, not samples. For the range 0..20 the blocks start at 0 and 8, and
    // pixels 16 to 19 go through the scalar callback.
    std::int64_t i = begin;
    for (; i + 8 <= end; i += 8)
    {
        // All eight pixels are loaded before the store at the end of the step, so source and
        // destination may be the same block.
        const MP_Rgb8 s = MP_splitRgb8(source + i * 3);
        const __m256 x[3] = {intensityOffsetUnits8(s.r), intensityOffsetUnits8(s.g), intensityOffsetUnits8(s.b)};
        const __m256 L[3] = {MP_lookup8(curve, intensityUnitIndex8(x[0])), MP_lookup8(curve, intensityUnitIndex8(x[1])),
                             MP_lookup8(curve, intensityUnitIndex8(x[2]))};
        const __m256 S = _mm256_add_ps(_mm256_add_ps(L[0], L[1]), L[2]);
        // The division runs in all lanes, even where S is 0; the blend then drops those quotients
        // and takes 1, like the scalar condition.
        const __m256 f = _mm256_blendv_ps(one, _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(x[0], x[1]), x[2]), S),
                                          _mm256_cmp_ps(S, _mm256_setzero_ps(), _CMP_GT_OQ));
        // Added in the order green, red, blue as in the scalar form, because another order could
        // change the last bit and with it the mask index.
        const __m256 lum =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(params->lumg), x[1]),
                                        _mm256_mul_ps(_mm256_set1_ps(params->lumr), x[0])),
                          _mm256_mul_ps(_mm256_set1_ps(params->lumb), x[2]));
        const __m256 m = MP_lookup8(masking, intensityUnitIndex8(lum));
        __m256i samples[3];
        // The operand order of the minimum matters: with a NaN product _mm256_min_ps returns its
        // second operand, here 1, just as std::min(1.0f, x) does in the scalar form.
        for (int c = 0; c < 3; ++c)
            samples[c] = intensitySamples8(_mm256_add_ps(_mm256_mul_ps(m, _mm256_min_ps(_mm256_mul_ps(L[c], f), one)),
                                                         _mm256_mul_ps(_mm256_sub_ps(one, m), x[c])));
        MP_storeRgb8(destination + i * 3, samples);
    }
    for (; i < end; ++i)
        pixel(source + i * 3, destination + i * 3, i);
}

// Both saturation kernels read the same rows.
template <class C>
int runSaturation(ESaturation kind, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    // Serves twice: it sets the curve exponent and, for Vibrance, selects the weighting formula in
    // effect.
    const float v = controls[C::strength];
    const float P = intensityExponent(v);
    MP_CurveTable table;
    const MP_CurveTable maskTable;
    if (!table || !maskTable) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const curve = table.get();
    const float scale = MP_logPowScale(P);
    // Fills the table in slices [first, end). It has to be complete before any pixel runs, as
    // effect only reads it.
    MP_toneTablePass([&](int first, int end) { MP_calcLogPowLUT(curve, first, end, P, scale); });
    const float* const M = MP_FrameMaskingTable(C::masking.row, params, maskTable);

    // y from the offset colour x.
    auto effect = [&](MP_float3 x) -> MP_float3
    {
        const float L[3] = {curve[MP_toneUnitIndex(x.r)], curve[MP_toneUnitIndex(x.g)],
                            curve[MP_toneUnitIndex(x.b)]};
        const float S = L[0] + L[1] + L[2];
        // Rescales the curved channels to the sum of x, so the curve changes their spread and not
        // their total. If x adds up to 0.9 and the curve gives (0.4, 0.1, 0.1), f is 1.5 and the
        // channels become (0.6, 0.15, 0.15). The cut at 1 below can still reduce the sum.
        const float f = S > 0.0f ? (x.r + x.g + x.b) / S : 1.0f;
        const float lum = params->lumg * x.g + params->lumr * x.r + params->lumb * x.b;
        const float m = M[MP_toneUnitIndex(lum)];
        const float xs[3] = {x.r, x.g, x.b};
        float y[3];
        for (int c = 0; c < 3; ++c)
            y[c] = m * std::min(1.0f, L[c] * f) + (1.0f - m) * xs[c];
        if (kind == ESaturation::Vibrance)
        {
            // Saturated colours and skin hues change less.
            const SColourHSV hs = MP_colourToHSV(x.r, x.g, x.b);
            // The distance of the hue from 210 degrees around the circle, as a share of 180: hue
            // 210 gives 0, hue 0 gives 150 / 180, and hue 30, the opposite point, gives 1.
            const float D = (hs.h >= 30.0f ? std::fabs(210.0f - hs.h) : hs.h + 150.0f) / 180.0f;
            // b is the share of the change that is kept. In the upper half of the slider a fully
            // saturated pixel at hue 30 gets b = 0 and stays as it was, while a grey at hue 210
            // gets 1. In the lower half hue plays no part: s = 1 and v = 0.4 give 1 - (0.6 + 0.16)
            // = 0.24.
            const float b = v >= 0.5f ? 1.0f - (hs.s + std::sqrt(D)) * 0.5f
                                      : 1.0f - (0.6f * hs.s * hs.s + 0.4f * v);
            for (int c = 0; c < 3; ++c)
                y[c] = b * y[c] + (1.0f - b) * xs[c];
        }
        return {y[0], y[1], y[2]};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    // Also finishes the AVX2 path's leftover pixels, so it must give what a vector lane gives.
    const auto plain = [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
    { MP_FrameWritePixel(d, effect(offsetColour(MP_toneUnitPixel(px)))); };
    // The vector path knows neither Vibrance's HSV step nor layer and geometry blending, so all
    // three conditions have to hold.
    if (kind == ESaturation::Intensity && MP_FrameHasAvx2() && !MP_FrameBlendNeeded(pass.job, params))
    {
        MP_FrameRunRowPassesWith(height, 8,
                                 [&](int y0, int y1)
                                 {
                                     // Rows lie back to back, so a band is handed over as one
                                     // pixel range and at most seven pixels per band are left for
                                     // the scalar tail.
                                     intensityPixels8(source, destination, std::int64_t(y0) * width,
                                                      std::int64_t(y1) * width, curve, M, params, plain);
                                 });
        return MP_SUCCESS;
    }
    MP_toneRunPixelsOver(
        pass, params, 8, offsetColour, plain,
        [&](MP_float3 x, std::int64_t) { return effect(x); });
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelColorIntensity(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                               int, MP_Params* params)
{
    return runSaturation<MP_Controls::ColorIntensity>(ESaturation::Intensity, width, height, source,
                                                      destination, params);
}

int MP_calcPixelColorVibrance(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runSaturation<MP_Controls::ColorVibrance>(ESaturation::Vibrance, width, height, source,
                                                     destination, params);
}

int MP_calcPixelColorFilter(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // The hue between two anchors; a hue below 0 counts from magenta backwards.
    using C = MP_Controls::ColorFilter;
    const auto controls = MP_controlsOf(params);
    // Anchors sit one unit apart. Hue 0.25 gives g = 1.5, halfway from yellow to green, with a
    // mixed colour of (0.55, 1, 0.1) before the intensity.
    const float g = static_cast<float>(controls[C::hue] * 6.0f);
    const float base = std::floor(g);
    const float h = g - base;
    // fmod keeps the value small enough for the int cast, and the added 6 makes a negative
    // remainder positive. Hue -0.05 gives g = -0.3, base -1 and h = 0.7, so it lies between
    // magenta (5) and red (0).
    const int i0 = ((static_cast<int>(std::fmod(base, 6.0f)) % 6) + 6) % 6;
    const int i1 = (i0 + 1) % 6;
    const float o = controls[C::intensity] * 4.0f;
    // Spreads the anchor colour around 0.5. Intensity 0 makes all weights 0.5, a plain average;
    // 0.25 uses the anchor colour as it is; 1 gives o = 4 and t = -1.5, which turns an anchor
    // value of 0.1 into -1.1.
    const float t = (1.0f - o) * 0.5f;
    float f[3];
    for (int c = 0; c < 3; ++c)
        f[c] = t + o * (h * MP_colorFilterAnchors[c][i1] + (1.0f - h) * MP_colorFilterAnchors[c][i0]);
    const float sum = f[0] + f[1] + f[2];
    // Normalises the weights so that a white pixel keeps its level; a sum that is not positive
    // leaves them unscaled.
    const float q = sum > 0.0f ? 1.0f / sum : 1.0f;
    const float k = 1.0f - controls[C::desaturation];
    MP_prepareGeometrySets(width, height, C::geometry.row, params);

    // The filtered grey mixed with the colour rescaled to it; full is the white of the unit.
    auto filter = [&](float r, float gr, float b, float full, float meanFloor)
    {
        // Negative weights can push lf below zero; the clamp in channel then makes the pixel
        // black. The floor under mean keeps a black pixel from dividing by zero.
        const float lf = std::min(full, (f[1] * gr + f[0] * r + f[2] * b) * q);
        const float mean = std::max((r + gr + b) * 0.33333f, meanFloor);
        // k = 0 gives the grey lf in all channels, k = 1 the pixel's own colour scaled to lf. With
        // mean 0.4, lf = 0.5 and k = 1, the colour (0.6, 0.3, 0.3) becomes (0.75, 0.375, 0.375).
        auto channel = [&](float c) { return std::clamp(lf * (1.0f - k) + c * (lf / mean) * k, 0.0f, full); };
        return MP_float3{channel(r), channel(gr), channel(b)};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 4,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        {
            // Works in sample units, so full is 65535 here and 1 in the blending callback below;
            // the rest of the formula does not depend on the scale.
            const MP_float3 y = filter(px[0], px[1], px[2], 65535.0f, 0.001f);
            d[0] = MP_toneStore(y.r), d[1] = MP_toneStore(y.g), d[2] = MP_toneStore(y.b);
        },
        [&](MP_float3 c, std::int64_t) { return filter(c.r, c.g, c.b, 1.0f, 0.001f); });
    return MP_SUCCESS;
}

int MP_calcPixelGreyscale(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::Greyscale;
    const auto controls = MP_controlsOf(params);
    float w[7];
    for (int k = 0; k < 6; ++k)
        w[k] = 2.0f * controls[C::hues[k]];
    // Closes the hue circle: the sector from 300 to 360 degrees interpolates back to the first
    // weight without a special case.
    w[6] = w[0];
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    // The grey of a pixel in sample units.
    auto grey = [&](const std::uint16_t* px)
    {
        const float r = px[0], g = px[1], b = px[2];
        const float mean = (r + g + b) * 0.3333f;
        const SColourHSV hs = MP_colourToHSV(r, g, b);
        // The clamp keeps a hue of exactly 360 in sector 5, where the formula below yields w[6],
        // and so w[k + 1] stays inside the array.
        const int k = std::clamp(static_cast<int>(hs.h / 60.0f), 0, 5);
        // Linear between the two nearest hue weights: hue 90 lies in sector 1 and gives (30 w[1] +
        // 30 w[2]) / 60, half of each.
        const float W = (w[k] * (60.0f * float(k + 1) - hs.h) + w[k + 1] * (hs.h - 60.0f * float(k))) *
                        (1.0f / 60.0f);
        // Saturation decides how far the hue weight counts; a grey pixel, with s = 0, keeps its
        // mean whatever the sliders say.
        return (W * hs.s + (1.0f - hs.s)) * mean;
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 4,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t) { d[0] = d[1] = d[2] = MP_toneStore(grey(px)); },
        [&](MP_float3, std::int64_t i)
        {
            // Ignores the colour it is passed and reads pixel i from the source again, so that
            // pixel must not have been overwritten yet. A weight can reach 2, hence the clamp to
            // 1.
            const float v = std::clamp(grey(source + i * 3) / 65535.0f, 0.0f, 1.0f);
            return MP_float3{v, v, v};
        });
    return MP_SUCCESS;
}
