/*
 * Gives each colour channel its own levels and gamma curve, baked into a table of 65536 entries
 * per channel so that a pixel costs three lookups. The controls become a black point, exponent and
 * gain first, then the tables are filled, and only then do the row passes read them. Without
 * blending the rows go straight to the destination; otherwise they go to a work image that a final
 * tone pass blends in.
 */
#include "engine/operators/detail/MP_RGBTransform.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>

int MP_calcPixelRGBTransform(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::RGBTransform;
    const auto controls = MP_controlsOf(params);
    float black[3], gamma[3], k[3];
    for (int c = 0; c < 3; ++c)
    {
        float b = controls[C::black[c]] * 0.999f;
        const float white = controls[C::white[c]] * 0.999f + 0.001f;
        // A white point under the black point drags black along, so the divisor below stays
        // positive. With black 0.8 and white 0.2, b goes from 0.7992 to 0.1998, black becomes
        // 0.1948 and k about 167.
        if (white < b) b = white - 0.001f;
        const float t = static_cast<float>((1.0f - controls[C::gamma[c]]) * 2.0f) - 1.0f;
        // The power takes the magnitude because a negative base with exponent 1.5 has no real
        // value; the sign is put back outside. A slider at 0.25 gives t = 0.5 and a gamma of about
        // 1.35.
        gamma[c] = static_cast<float>(1.0 + 0.99 * MP_sign(t) * std::pow(double(std::fabs(t)), 1.5));
        black[c] = b * 0.975f;
        k[c] = 1.0f / (white - black[c]);
    }
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    // The transformed image goes into a work image only when it is blended.
    const bool blend = MP_FrameBlendNeeded(pass.job, params);
    MP_WorkBuffer<std::uint16_t> work(blend ? std::int64_t(MP_toneImageSamples(width, height)) : 0);
    // Each channel's result depends on its own sample only: one table entry per sample value.
    MP_WorkBuffer<std::uint16_t> tables(3 * 65536);
    if ((blend && !work) || !tables)
    {
        MP_reportDriverProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    std::uint16_t* const table = tables.get();
    MP_toneTablePass(
        [&](int first, int end)
        {
            for (int c = 0; c < 3; ++c)
                for (int i = first; i < end; ++i)
                {
                    // Clamping before the power keeps its base in 0..1, so a sample under the
                    // black point cannot yield NaN.
                    const float u = std::clamp((MP_toneUnit(std::uint16_t(i)) - black[c]) * k[c], 0.0f, 1.0f);
                    table[c * 65536 + i] = MP_FrameFloatToSample(static_cast<float>(std::pow(double(u), double(gamma[c]))));
                }
        });
    std::uint16_t* const out = blend ? work.get() : destination;
    MP_FrameRunRowPassesWith(height, 8,
                             [&](int y0, int y1)
                             {
                                 const std::int64_t end = std::int64_t(y1) * width * 3;
                                 for (std::int64_t i = std::int64_t(y0) * width * 3; i < end; i += 3)
                                 {
                                     out[i] = table[source[i]];
                                     out[i + 1] = table[65536 + source[i + 1]];
                                     out[i + 2] = table[2 * 65536 + source[i + 2]];
                                 }
                             });
    // The pixel callback ignores the colour it is handed and returns the finished pixel from the
    // work image.
    if (blend)
        MP_toneRunPixels(
            pass, params, 0, [](const std::uint16_t*, std::uint16_t*, std::int64_t) {},
            [&](MP_float3, std::int64_t i) { return MP_toneUnitPixel(out + i * 3); });
    MP_reportDriverProgress(1.0f);
    return MP_SUCCESS;
}
