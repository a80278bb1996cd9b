/*
 * Computes two radial light effects on RGB16 images and sends both through one pixel loop. Each
 * entry point checks its pointers and size, turns its control rows into constants, prepares the
 * geometry sets and then gives runRadial two callables. One works on raw samples, the other on
 * 0..1 values for the layer and geometry blend. Both callables take the strength at (x, y) from
 * SRadial offsets, the vignette through a power table built beforehand, the centre light through a
 * gamma computed per pixel. The callables only read the captured constants and table, so no pixel
 * depends on another.
 */
#include "engine/operators/effect/MP_Vignette.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Math.h"

#include <algorithm>
#include <cmath>

namespace
{
// The elliptical offset of a pixel from the centre (cx, cy), in fractions of the frame
// (aspect 1) or of its shorter side (aspect 0).
struct SRadial
{
    // ax and ay stretch the frame fractions. At 6000 x 4000 with aspect 0, ax is 1.5 and ay is 1,
    // so a point 2000 pixels right of the centre gives 0.333 * 1.5 = 0.5, the same as 2000 pixels
    // down. With aspect 1 both factors are 1.
    float width, height, ax, ay, cx, cy;
    SRadial(int w, int h, float aspect, float centreX, float centreY)
        : width(float(w)), height(float(h)), cx(centreX), cy(centreY)
    {
        const float m = std::min(width, height);
        ax = aspect + (1.0f - aspect) * width / m;
        ay = aspect + (1.0f - aspect) * height / m;
    }
    float dx(int x) const { return (float(x) / width - cx) * ax; }
    float dy(int y) const { return (float(y) / height - cy) * ay; }
};

// Runs the effect over every pixel: plain (effect on 0..65535 samples, written clamped and
// truncated) or through the layer and geometry blend (effect on 0..1 values).
template <class Plain, class Blend>
void runRadial(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
               MP_Params* params, int layerRow, int geometryRow, Plain&& plain, Blend&& blend)
{
    // The job carries the layer settings, and whether blending is needed is decided once for the
    // whole image, before the rows run.
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, layerRow);
    const bool blending = MP_FrameBlendNeeded(job, params);
    MP_FrameRunRowPassesWith(height, 4,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         if (blending)
                                         {
                                             MP_FrameBlendPixel(job, params, geometryRow, x, y,
                                                                [&](MP_float3 c) { return blend(x, y, c); });
                                             continue;
                                         }
                                         // The index is widened to 64 bits before multiplying,
                                         // since width * height * 3 can exceed an int on large
                                         // images.
                                         const std::int64_t at = (std::int64_t(y) * width + x) * 3;
                                         plain(x, y, source + at, destination + at);
                                     }
                             });
}
} // namespace

int MP_calcPixelVignette(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::Vignette;
    const auto controls = MP_controlsOf(params);
    // Intensity 0.5 gives S = 0, which leaves the picture alone. Lower values darken the rim and
    // higher ones brighten it, up to 1.95 either way for a control in 0..1.
    const float S = 3.9f * (controls[C::intensity] - 0.5f);
    const float sharp = 5.0f * controls[C::sharpness] + 1.0f;
    const float k = sharp * sharp;
    const SRadial radial(width, height, controls[C::aspect], controls[C::centre], controls.at(C::centre, 1));
    const float tint[3] = {controls[C::tint], controls.at(C::tint, 1), controls.at(C::tint, 2)};
    // Three equal channels hold no hue, so a grey tint of whatever level turns tinting off.
    const bool tinted = !(tint[0] == tint[1] && tint[1] == tint[2]);
    MP_CurveTable curve;
    // The table is tested before anything is written, which keeps the destination untouched on
    // failure.
    if (!curve) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);

    // Falloff T[i] = (i / 65535)^(3k).
    MP_BandCallbackJob pow;
    // With sharpness in 0..1, k runs from 1 to 36 and the exponent from 3 to 108.
    pow.exponent = 3.0f * k;
    pow.curve = curve.get();
    MP_MT_BandArgs powArgs;
    powArgs.params = params;
    powArgs.job = &pow;
    // The table must be complete when this returns: the pixel loop reads it through T, and pow and
    // powArgs are locals of this function.
    MP_FrameRunTablePass(MP_calcPowLUT, powArgs);

    const float* T = curve.get();
    // Q acts as the height of a light above the image plane. A larger |S| lowers it from 2 towards
    // 0.05, so the falloff gets steeper. R is the share of the effect and exceeds 1 once |S| is
    // above 0.5, which extrapolates beyond the plain gain.
    const float Q = 2.0f - std::fabs(S);
    const float R = std::sqrt(std::fabs(2.0f * S));
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // The falloff D and the gain of pixel (x, y). A falloff of 0 with a positive strength
    // counts as 1/65535, so the gain stays finite.
    auto falloff = [&](int x, int y, float& D, float& gain)
    {
        const float dx = radial.dx(x), dy = radial.dy(y);
        const float d = std::sqrt(dx * dx + dy * dy + Q * Q);
        // V is the cosine of the angle at the light. For S = -0.5, Q is 1.5 and R is 1; a pixel at
        // distance 0.5 gives d = 1.581 and V = 0.949, so with exponent 3 it keeps about 85% of its
        // value. The test covers Q = 0 at the exact centre.
        const float V = d > 0.0f ? Q / d : 0.0f;
        // The mask keeps the index within 0..65535.
        D = T[int(V * 65535.0f) & 0xFFFF];
        gain = S <= 0.0f ? D : 1.0f / std::max(D, 1.0f / 65535.0f);
    };
    // c' of the three channels c (any scale): the rim tinted by the colour.
    auto effect = [&](float D, float gain, float(&c)[3])
    {
        float t[3] = {c[0], c[1], c[2]};
        if (tinted)
        {
            // F fades the tint in with the falloff: from D = 0.75 up the pixel keeps its own
            // colour, at 0.5 it is half tinted, and from 0.25 down it is the tint scaled by the
            // pixel's luminance. The formula is linear in c, which is why it serves both sample
            // scales.
            const float F = std::clamp((D - 0.25f) * 2.0f, 0.0f, 1.0f);
            const float lum = lr * c[0] + lg * c[1] + lb * c[2];
            for (int i = 0; i < 3; ++i)
                t[i] = (1.0f - F) * tint[i] * lum + F * c[i];
        }
        for (int i = 0; i < 3; ++i)
            c[i] = c[i] * (1.0f - R) + R * gain * t[i];
    };
    runRadial(
        width, height, source, destination, params, C::layer.row, C::geometry.row,
        [&](int x, int y, const std::uint16_t* in, std::uint16_t* out)
        {
            float D, gain;
            falloff(x, y, D, gain);
            float c[3];
            // A sample of 0 enters as 1, so that a brightening gain has something to multiply.
            for (int i = 0; i < 3; ++i)
                c[i] = float(std::max<int>(in[i], 1));
            effect(D, gain, c);
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<std::uint16_t>(std::clamp(c[i], 0.0f, 65535.0f));
        },
        [&](int x, int y, MP_float3 c0)
        {
            float D, gain;
            falloff(x, y, D, gain);
            float c[3] = {c0.r, c0.g, c0.b};
            effect(D, gain, c);
            return MP_float3{c[0], c[1], c[2]};
        });
    return MP_SUCCESS;
}

int MP_calcPixelCenterLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::CenterLight;
    const auto controls = MP_controlsOf(params);
    // Both controls are neutral at 0.5, where s and o are 0 and the gamma is 1 everywhere.
    const float s = 2.0f * controls[C::centreLight] - 1.0f;
    const float o = 1.0f - 2.0f * controls[C::surround];
    const SRadial radial(width, height, controls[C::aspect], controls[C::centre], controls.at(C::centre, 1));
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    // The gamma of pixel (x, y): below 1 lights the centre, above 1 darkens the surround.
    auto exponent = [&](int x, int y)
    {
        const float dx = radial.dx(x), dy = radial.dy(y);
        const float d = std::sqrt(dx * dx + dy * dy);
        // Both branches reach 1 at d = 0.5, so there is no visible ring where they meet. The outer
        // one is cubed: surround 0.25 gives o = 0.5, and at d = 0.75 g is 1.25 and the gamma about
        // 1.95.
        if (d < 0.5f) return 1.0f - s * std::clamp(1.0f - 2.0f * d, 0.0f, 1.0f);
        const float g = 1.0f + o * std::clamp(2.0f * d - 1.0f, 0.0f, 1.0f);
        return g * g * g;
    };
    // An exponent of 0, as at the centre with s = 1, turns even black into 1, because std::pow(0,
    // 0) is 1.
    auto light = [](float c, float e) { return std::clamp(std::pow(c, e), 0.0f, 1.0f); };
    runRadial(
        width, height, source, destination, params, C::layer.row, C::geometry.row,
        [&](int x, int y, const std::uint16_t* in, std::uint16_t* out)
        {
            const float e = exponent(x, y);
            // For example, a sample of 16384 with gamma 0.5 becomes 0.25^0.5 = 0.5 and is written
            // as 32767.
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<std::uint16_t>(light(float(in[i]) / 65535.0f, e) * 65535.0f);
        },
        [&](int x, int y, MP_float3 c)
        {
            const float e = exponent(x, y);
            return MP_float3{light(c.r, e), light(c.g, e), light(c.b, e)};
        });
    return MP_SUCCESS;
}
