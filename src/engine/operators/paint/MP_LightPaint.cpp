// Light painting: the source kept only on its edges, that edge light spread in growing glow
// steps (box blurs) and accumulated, then added to a weighted copy of the source, turned
// towards grey or towards stronger colour.

#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
using CLightPaintControls = MP_Controls::LightPaint;
constexpr SKernelRows kLightPaintRows = MP_rowsOf(CLightPaintControls::all);

// The mean of a source pixel's samples, 0..1.
float grey(const std::uint16_t* image, int width, int x, int y)
{
    // Samples are interleaved, three to a pixel; the 64-bit row product keeps the index from
    // overflowing int on large images.
    const std::uint16_t* p = image + (std::int64_t(y) * width + x) * 3;
    return (static_cast<float>(p[0]) + static_cast<float>(p[1]) + static_cast<float>(p[2])) / 65535.0f / 3.0f;
}
} // namespace

int MP_calcPixelLightPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float preview = params->previewscalingfactor;
    const auto controls = MP_controlsOf(params);
    // The glow weight grows as the preview factor shrinks: a glow control of 1 gives 0.7 * 6 = 4.2
    // at factor 1 and 0.85 * 6 = 5.1 at factor 0.5.
    const float w = (1.0f - preview * 0.3f) * (controls[CLightPaintControls::glow] * 6.0f);
    // The 0.95 keeps the cut-off below 1 for a control of 1, so the divisor 1 - c in the edge pass
    // is still 0.05 there.
    const float c = controls[CLightPaintControls::threshold] * 0.95f;
    // Runs from 1 (control 0, all grey) through 0 (control 0.5, colour as it is) to -1 (control 1,
    // colour pushed away from its mean).
    const float v = (1.0f - controls[CLightPaintControls::colour]) * 2.0f - 1.0f;
    const int steps = std::clamp(static_cast<int>(controls[CLightPaintControls::steps] * 9.0f + 1.0f), 1, 10);
    const float s = controls[CLightPaintControls::image];

    const std::int64_t samples = std::int64_t(width) * height * 3;
    // E holds the edge light and is blurred in place; A gathers the glow and later takes the
    // finished picture. The destination is written only by the last copy, so source stays readable
    // throughout even if both are one image.
    MP_WorkBuffer<std::uint16_t> edges(samples), light(samples);
    if (!edges || !light) return MP_OUTOFMEMORY;
    std::uint16_t* E = edges.get();
    std::uint16_t* A = light.get();
    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, A, params, kLightPaintRows);
    MP_prepareGeometrySets(width, height, kLightPaintRows.geometry, params);

    // Edges: a 3 x 3 gradient of the grey with the centre row and column weighing 3.
    const float threshold = c < 1.0f ? 1.0f - c : 1.0f;
    // Each band writes only its own rows of E and reads only the source, so the bands may run in
    // any order.
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                 {
                                     // Neighbours outside the image are replaced by the nearest
                                     // row or column inside, so the border itself raises no false
                                     // edge.
                                     const int U = std::max(y - 1, 0), D = std::min(y + 1, height - 1);
                                     for (int x = 0; x < width; ++x)
                                     {
                                         const int L = std::max(x - 1, 0), R = std::min(x + 1, width - 1);
                                         auto l = [&](int cx, int cy) { return grey(source, width, cx, cy); };
                                         // Left minus right with weights 1, 3, 1: a flat area
                                         // gives 0, a full black to white step gives 5 in size.
                                         const float gx = l(L, U) + 3.0f * l(L, y) + l(L, D) - l(R, U) -
                                                          3.0f * l(R, y) - l(R, D);
                                         const float gy = l(L, U) + 3.0f * l(x, U) + l(R, U) - l(L, D) -
                                                          3.0f * l(x, D) - l(R, D);
                                         // Gradients up to c give 0 and those from 1 upwards give
                                         // 1, with a straight ramp between. With c = 0.475 the
                                         // divisor is 0.525, so a gradient of 0.7375 keeps half
                                         // the source colour.
                                         const float m =
                                             std::clamp((std::sqrt(gx * gx + gy * gy) - c) / threshold, 0.0f, 1.0f);
                                         const std::int64_t i = (std::int64_t(y) * width + x) * 3;
                                         for (int k = 0; k < 3; ++k)
                                             E[i + k] = static_cast<std::uint16_t>(static_cast<float>(source[i + k]) * m);
                                     }
                                 }
                             });
    MP_reportDriverProgress(0.25f);

    // The glow: each step adds the edge light and spreads it further.
    std::fill(A, A + samples, std::uint16_t(0));
    // Less light is added per step at smaller preview factors: about 0.55 of the full amount at
    // factor 0.5.
    const float scale = static_cast<float>(std::pow(preview, 0.85f));
    for (int i = 0; i < steps; ++i)
    {
        // Later, wider steps count a little less: the weight falls from 0.30 in the first step to
        // 0.21 in a tenth.
        const float k = scale * (0.3f - 0.01f * static_cast<float>(i));
        MP_FrameRunRowPassesWith(height, 0,
                                 [&](int y0, int y1)
                                 {
                                     const std::int64_t end = std::int64_t(y1) * width * 3;
                                     for (std::int64_t j = std::int64_t(y0) * width * 3; j < end; ++j)
                                     {
                                         // The sum is capped before the cast, since a float beyond
                                         // 65535 has no defined 16-bit value. A[j] = 60000 with
                                         // E[j] = 65535 and k = 0.3 comes to about 79660 and is
                                         // stored as 65535.
                                         const float a = k * static_cast<float>(E[j]) + static_cast<float>(A[j]);
                                         A[j] = a >= 65535.0f ? 65535 : static_cast<std::uint16_t>(a);
                                     }
                                 });
        // Only E is blurred, never A, so the first step adds the sharp edges and each later one a
        // softer copy. After the last step E is not read again and the blur is left out. A failed
        // blur returns before the destination has been touched.
        if (i < steps - 1)
            if (const int status = MP_MT_BlurRGB16BufferKernelSize(static_cast<int>(preview * 30.0f), 2,
                                                                   width, height, E, E, 6, 6);
                status != MP_SUCCESS)
                return status;
        MP_reportDriverProgress(static_cast<float>(i + 1) * 0.5f / static_cast<float>(steps) + 0.25f);
    }

    // The light over the weighted source; with a geometry set its opacity weighs the mix and
    // then blends once more.
    MP_FrameRunRowPassesWith(
        height, 0,
        [&](int y0, int y1)
        {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const std::int64_t i = (std::int64_t(y) * width + x) * 3;
                    const MP_float3 c0 = {MP_artSample(source[i]), MP_artSample(source[i + 1]),
                                          MP_artSample(source[i + 2])};
                    float g = 1.0f;
                    if (params->geometry_needed != 0)
                        g = MP_calcGeometryMethodOpacity(x, y, width, height, kLightPaintRows.geometry,
                                                         params);
                    if (g <= 0.0f)
                    {
                        // A is input and output of this pass: a pixel's glow is read, if at all,
                        // before its result replaces it, and no pixel reads another's. Opacity 0
                        // keeps the source colour and skips the mix.
                        MP_FrameWritePixel(A + i, c0);
                        continue;
                    }
                    const MP_float3 a = {MP_artSample(A[i]), MP_artSample(A[i + 1]), MP_artSample(A[i + 2])};
                    const float mean = (a.r + a.g + a.b) * 0.3333f;
                    auto mix = [&](float ac, float cc)
                    {
                        // With v = -1 a channel of 0.6 over a mean of 0.4 becomes 2 * 0.6 - 0.4 =
                        // 0.8, further from grey; with v = 1 all three channels become the mean.
                        const float T = w * (v * mean + (1.0f - v) * ac) + s * cc;
                        return std::min(g * T + (1.0f - g) * cc, 1.0f);
                    };
                    MP_float3 e = MP_calcLayerMethodOpacity(c0, {mix(a.r, c0.r), mix(a.g, c0.g), mix(a.b, c0.b)},
                                                            job.layerType, job.layerOpacity);
                    if (g < 1.0f) e = MP_calcGeometryMethodBlend(c0, e, g);
                    MP_FrameWritePixel(A + i, e);
                }
        });
    MP_reportDriverProgress(1.0f);
    MP_artCopyResult(destination, A, width, height);
    return MP_SUCCESS;
}
