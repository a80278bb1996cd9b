/*
 * Turns slider values into lookup curves and applies them to 16-bit RGB pixels, with the pixel's
 * own luminance deciding how strongly a curve acts. The drivers check pointers and size, allocate,
 * fill their tables through MP_toneTablePass and then give MP_toneRunPixels two callbacks, one
 * storing a finished pixel and one returning a colour. Allocations are checked before the pass
 * begins, so a failed one leaves the destination untouched. Both LightShadow drivers share
 * runLightShadow and differ in the clips and in the origin of the guide. ExposureValue bends the
 * whole image into a work buffer first, because its output can depend on the range of all pixels.
 */
#include "engine/operators/tone/MP_LightShadow.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// ---- LightShadow -----------------------------------------------------------------------------
struct SLightShadow
{
    const float* A = nullptr; // highlight curve, in the unit of the samples it bends
    const float* B = nullptr; // shadow curve
    float whiteClip = 1.0f;   // cH
    float blackClip = 0.0f;   // cL
    bool clips = true;
    float toIndex = 1.0f; // samples to table index: 1 in sample units, 65535 in 0..1
};

float lookup(const float* table, float v, float toIndex)
{
    return table[MP_toneIndex(v * toIndex)];
}

// Bends c (sample units or 0..1, as the tables) at luminance L (0..1).
void lightShadow(const SLightShadow& k, float L, float (&c)[3])
{
    // L is not updated by the clips, so the curve weights further down still use the unclipped
    // luminance.
    if (k.clips)
    {
        if (L > k.whiteClip)
        {
            // One ratio for all three channels keeps their proportions: with whiteClip 0.75 and L
            // 0.9 the pixel is scaled by 0.833.
            const float ratio = k.whiteClip / L;
            for (float& v : c)
                v *= ratio;
        }
        // A pixel set to 0 here still runs through the curves; entry 0 of the shadow curve is
        // 0.001^s, so it ends slightly above 0.
        if (L < k.blackClip) c[0] = c[1] = c[2] = 0.0f;
    }
    // q is the weight of the highlight curve and v that of the shadow curve. At L = 1 they are 1
    // and 0, at L = 0.5 both are 0.25, and at L = 0 they are 0 and 0.5, so the shadow curve
    // replaces at most half of a value.
    const float q = L * L;
    const float v = (1.0f - L) * 0.5f;
    for (float& x : c)
    {
        // The order matters: the shadow curve reads c1, the value already bent by the highlight
        // curve, not the original x.
        const float c1 = q * lookup(k.A, x, k.toIndex) + (1.0f - q) * x;
        x = v * lookup(k.B, c1, k.toIndex) + (1.0f - v) * c1;
    }
}

int runLightShadow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                   MP_Params* params, bool clips, const std::uint16_t* guide)
{
    using C = MP_Controls::LightShadow;
    const auto controls = MP_controlsOf(params);
    const float p2 = controls[C::lights], p3 = controls[C::shadows];
    // A slider at 0.5 gives an exponent base of 1, so the highlight curve is then the identity and
    // the shadow curve 0.999 x + 0.001. Larger sliders brighten: 1 gives 0.05, 0 gives 1.95. The
    // added 0.05 keeps the exponent above 0 at the top of the slider.
    const float b = (1.0f - p2) * 1.9f + 0.05f;
    const float s = (1.0f - p3) * 1.9f + 0.05f;
    MP_WorkBuffer<float> tables(2 * MP_TONE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    const bool blend = MP_FrameBlendNeeded(pass.job, params);
    float* const A = tables.get();
    float* const B = tables.get() + MP_TONE_TABLE_SIZE;
    // The table unit and toIndex below must change together. Without blending the curves hold
    // sample units and are indexed directly; with blending they hold 0..1 and an index needs the
    // factor 65535.
    const float unit = blend ? 1.0f : 65535.0f;
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
            {
                const double x = i * MP_SAMPLE_FAST_SCALE;
                A[i] = std::clamp(static_cast<float>(std::pow(x, double(b * b))), 0.0f, 1.0f) * unit;
                B[i] = std::clamp(static_cast<float>(std::pow(x * 0.999 + 0.001, double(s))), 0.0f, 1.0f) * unit;
            }
        });
    SLightShadow k;
    k.A = A;
    k.B = B;
    // For sliders in 0..1 the white level lies in 0.5..1 and the black level in 0..0.5, so the two
    // cannot cross. White 1 and black 0 switch both clips off in effect.
    k.whiteClip = 0.5f * controls[C::whiteClip] + 0.5f;
    k.blackClip = 0.5f * controls[C::blackClip];
    k.clips = clips;
    k.toIndex = blend ? 65535.0f : 1.0f;
    // The weight comes from the source pixel in both callbacks, also when the colour being bent is
    // the one handed in as c0. The guide has three samples per pixel, hence i * 3.
    auto luminance = [&](const std::uint16_t* px, std::int64_t i)
    {
        const float l = guide != nullptr ? MP_toneGuideLuminance(px, guide + i * 3) : MP_toneLuminance(px, params);
        return static_cast<float>(l * MP_SAMPLE_FAST_SCALE);
    };
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t i)
        {
            // The pixel is copied, and its luminance read, before d is written, which lets source
            // and destination be the same image.
            float c[3] = {float(px[0]), float(px[1]), float(px[2])};
            lightShadow(k, luminance(px, i), c);
            for (int j = 0; j < 3; ++j)
                d[j] = MP_toneStore(c[j]);
        },
        [&](MP_float3 c0, std::int64_t i)
        {
            float c[3] = {c0.r, c0.g, c0.b};
            lightShadow(k, luminance(source + i * 3, i), c);
            return MP_float3{c[0], c[1], c[2]};
        });
    return MP_SUCCESS;
}

// ---- ColorLightShadow --------------------------------------------------------------------------
float colourExponent(float x)
{
    const float a = 0.99f * x + 0.01f;
    return 10.0f * (a < 0.5f ? a * 0.25f : a - 0.375f);
}

// ---- ExposureValue -------------------------------------------------------------------------------
float exposureMix(const MP_Params* params)
{
    using C = MP_Controls::ExposureValue;
    // Both sliders are neutral at 0.5 and become -1..1. The division by 1.1 brings the sum back
    // into that range, with the fine adjustment counting a tenth as much as the exposure.
    const float ev = (MP_controlsOf(params)[C::exposure] - 0.5f) * 2.0f;
    const float adj = (MP_controlsOf(params)[C::adjust] - 0.5f) * 2.0f;
    return (adj * 0.1f + ev) / 1.1f;
}
} // namespace

int MP_calcPixelLightShadow(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const bool flags = MP_UI_GetOptionFlags() > 0;
    const CToneGuide guide(width, height, source, flags, flags, params->panoramamode != 0);
    if (!guide.ok()) return MP_OUTOFMEMORY;
    return runLightShadow(width, height, source, destination, params, true, guide.get());
}

int MP_calcPixelLightShadowIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                int, int, MP_Params* params, std::uint16_t* greyPlane, std::uint16_t* work)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (greyPlane == nullptr || work == nullptr) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Stays null without the option flags; the luminance is then taken from the source pixel
    // alone.
    const std::uint16_t* guide = nullptr;
    if (MP_UI_GetOptionFlags() > 0)
    {
        std::fill(work, work + MP_toneImageSamples(width, height), std::uint16_t(10922));
        MP_TMcalcColmap(0.25f, source, work, width, height, 6, 6, params->panoramamode != 0);
        guide = work;
    }
    return runLightShadow(width, height, source, destination, params, false, guide);
}

int MP_calcPixelColorLightShadow(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int, int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ColorLightShadow;
    const float eH = colourExponent(MP_controlsOf(params)[C::lights]);
    const float eS = colourExponent(MP_controlsOf(params)[C::shadows]);
    MP_WorkBuffer<float> tables(2 * MP_TONE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const H = tables.get();
    float* const S = tables.get() + MP_TONE_TABLE_SIZE;
    // The largest logarithm in the table is about ln 2, so this factor makes both curves end near
    // 1 whatever the exponent.
    const float kH = 1.0f / std::pow(std::log(2.0f), eH);
    const float kS = 1.0f / std::pow(std::log(2.0f), eS);
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
            {
                const float l = static_cast<float>(std::log(i * MP_SAMPLE_FAST_SCALE + 1.0));
                H[i] = std::pow(l, eH) * kH;
                S[i] = std::pow(l, eS) * kS;
            }
        });
    const int r14 = static_cast<int>(params->lumr * 16384.0f), g14 = static_cast<int>(params->lumg * 16384.0f),
              b14 = static_cast<int>(params->lumb * 16384.0f);
    auto effect = [&](const std::uint16_t* px) -> MP_float3
    {
        const std::int64_t Y = (std::int64_t(px[2]) * b14 + std::int64_t(px[1]) * g14 + std::int64_t(px[0]) * r14) >> 14;
        const float y = static_cast<float>(Y * MP_SAMPLE_FAST_SCALE);
        const bool light = Y >= 32767;
        // The weight is 0 at mid grey and 1 at black and white (y = 0.75 gives 0.5), so the change
        // from one table to the other at the midpoint leaves no visible step.
        const float w = light ? 2.0f * (y - 0.5f) : 2.0f * (0.5f - y);
        const float* T = light ? H : S;
        const float St = T[px[0]] + T[px[1]] + T[px[2]];
        const float Sc = px[0] / 65535.0f + px[1] / 65535.0f + px[2] / 65535.0f;
        // Scales the curved channels back to the pixel's own channel sum. Mixed with the unbent
        // share 1 - w, the sum stays as it was and only the proportions between channels move; a
        // grey pixel is unchanged. Black has St = 0, where the factor 1 avoids a division by zero.
        const float k = w * (St > 0.0f ? Sc / St : 1.0f);
        auto channel = [&](std::uint16_t c) { return T[c] * k + c / 65535.0f * (1.0f - w); };
        return {channel(px[0]), channel(px[1]), channel(px[2])};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8, [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t) { MP_FrameWritePixel(d, effect(px)); },
        [&](MP_float3, std::int64_t i) { return effect(source + i * 3); });
    return MP_SUCCESS;
}

int MP_calcPixelExposureValue(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t samples = std::int64_t(MP_toneImageSamples(width, height));
    MP_WorkBuffer<float> work(samples);
    MP_CurveTable table;
    if (!work || !table) return MP_OUTOFMEMORY;
    using C = MP_Controls::ExposureValue;
    const float v = exposureMix(params);
    const float av = std::fabs(v);
    // At v = 0 gain and exponent are both 1 and the curve is the identity. v = 1 gives gain 6.5
    // and exponent 0.667, v = -1 gives gain 0.21 and exponent 2. The curve is not clamped and can
    // exceed 1.
    const float gain = v >= 0.0f ? 1.0f + 5.5f * av : 1.0f / (1.0f + 3.75f * av);
    const float e = 1.0f / (1.0f + MP_sign(v) * 0.5f * av * av);
    float* const curve = table.get();
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
                curve[i] = static_cast<float>(std::pow(i * MP_SAMPLE_FAST_SCALE * gain, double(e)));
        });
    float* const w = work.get();
    MP_FrameRunRowPassesWith(height, 8,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width * 3; i < std::int64_t(y1) * width * 3; ++i)
                                     w[i] = curve[source[i]];
                             });
    // The range of the result: for a darker exposure part of it is stretched back.
    float a = 0.0f, low = 0.0f, high = 1.0f;
    // For v >= 0 the share a stays 0, which makes k 0 and lets effect return the curve value as it
    // is.
    if (v < 0.0f)
    {
        a = 0.1f * av;
        float lo = 1e9f, hi = 0.0f;
        for (std::int64_t i = 0; i < samples; i += 3)
        {
            const float m = w[i] + w[i + 1] + w[i + 2];
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        }
        low = std::max(lo / 3.0f, 0.0f);
        high = std::min(hi / 3.0f, 1.0f);
        // An image of one even brightness would otherwise divide by zero in k.
        if (high <= low) high = low + 0.001f;
    }
    const float k = a / (high - low);
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    auto effect = [&](std::int64_t i)
    {
        // Mixes the stretched value with the plain one. With a = 0.1, low = 0 and high = 0.2, a
        // value of 0.2 becomes 0.1 + 0.18 = 0.28.
        auto channel = [&](float x) { return (x - low) * k + x * (1.0f - a); };
        return MP_float3{channel(w[i * 3]), channel(w[i * 3 + 1]), channel(w[i * 3 + 2])};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 0, [&](const std::uint16_t*, std::uint16_t* d, std::int64_t i) { MP_FrameWritePixel(d, effect(i)); },
        [&](MP_float3, std::int64_t i) { return effect(i); });
    return MP_SUCCESS;
}
