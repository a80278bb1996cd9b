// Autumn: green hues turn toward yellow and red, darker greens more than bright ones, and the
// turned pixels take a value and saturation offset; a soft bloom and film grain may follow.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/color/MP_HSV.h"
#include "engine/operators/styles/MP_StyleRecipe.h"
#include "engine/operators/styles/MP_Styles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Pixels that the style does not concern must come back with exactly their input values, because
// the driver compares for equality to decide whether to copy the samples.
void MP_indianSummerPixel(float a, float v, float u, const float (&rgb)[3], float (&out)[3])
{
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    const float top = std::max({r, g, b});
    // Blue-led pixels lie outside the green hues, and near-black or near-grey ones have no
    // dependable hue, so they skip the conversion and its rounding.
    if (b >= std::max(r, g) || top < 0.001f ||
        (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f))
    {
        std::copy(rgb, rgb + 3, out);
        return;
    }
    SColourHSV x = MP_colourToHSV(r, g, b);
    if (x.s > 0.1f && x.h >= 50.0f && x.h < 130.0f)
    {
        // The turn fades in between hue 50 and hue 75, so yellows do not break off at a hard edge:
        // hue 62.5 gets f = 0.5.
        const float f = x.h >= 75.0f ? 1.0f : 1.0f - (75.0f - x.h) / 25.0f;
        // The share of the hue taken away grows as the value falls. At full strength hue 100 goes
        // to 50 with a value of 0.75 and to 10 with a value of 0.19; at full value it does not
        // move.
        x.h = MP_colourWrapHue(x.h - f * a * x.h * std::sqrt(std::max(1.0f - x.v, 0.0f)));
        x.v = std::clamp(x.v + v, 0.0f, 1.0f);
        // The floor of 0.001 leaves a trace of saturation, so a strong negative offset does not
        // take the hue away entirely.
        x.s = std::clamp(x.s + u, 0.001f, 1.0f);
    }
    const MP_float3 c = MP_colourFromHSV(x.h, x.s, x.v, {r, g, b});
    out[0] = c.r, out[1] = c.g, out[2] = c.b;
}

// Entry 0 must stay the bloom and entry 1 the grain, as the driver pairs the steps with its
// chained array by index. The table is built on the first call and lives until the program ends,
// so the span stays valid.
std::span<const SStyleStep> MP_indianSummerSteps()
{
    static const std::vector<SStyleStep> steps = {
        {.kernel = MP_Kernel::ImageBloom,
         .cells = {{1, 0, {0.0f, 0.75f, MP_styleInputOf(MP_Controls::StyleIndianSummer::bloom)}},
                   {2, 0, {0.348148f}}},
         .curves = {{3, {{0.0f}, {0.6f}, {1.0f}, {1.0f}, {0.6f}, {0.0f}}}},
         .layerRow = 4,
         .radius = 0.05f},
        {.kernel = MP_Kernel::AddGrain,
         .cells = {{0, 0, {0.0f, 1.0f, MP_styleInputOf(MP_Controls::StyleIndianSummer::grain)}},
                   {1, 0, {0.1f}}},
         .curves = {{2, {{0.3f}, {0.8f}, {1.0f}, {1.0f}, {0.8f}, {0.3f}}}},
         .layerRow = 3},
    };
    return steps;
}

int MP_calcPixelStyleIndianSummer(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int srcBpp, int dstBpp, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::StyleIndianSummer;
    const auto controls = MP_controlsOf(params);
    const float a = controls[Controls::strength];
    // Both offsets run from -0.2 to 0.2 and vanish at a control of 0.5; 0.75 gives 0.1.
    const float v = (controls[Controls::value] - 0.5f) * 2.0f * 0.2f;
    const float u = (controls[Controls::saturation] - 0.5f) * 2.0f * 0.2f;
    const float chained[2] = {controls[Controls::bloom], controls[Controls::grain]};
    // work takes the rows of the chained steps. saved puts the caller's block back, which the
    // setup calls below receive as writable.
    MP_WorkBuffer<MP_Params> blocks(2);
    if (!blocks) return MP_OUTOFMEMORY;
    MP_Params& work = blocks.get()[0];
    MP_Params& saved = blocks.get()[1];
    std::memcpy(&work, params, sizeof(MP_Params));
    std::memcpy(&saved, params, sizeof(MP_Params));
    float in[kStyleInputCount];
    MP_styleInputs(MP_Kernel::StyleIndianSummer, *params, in);

    constexpr SKernelRows rows = MP_rowsOf(Controls::all);
    MP_prepareGeometrySets(width, height, rows.geometry, params);
    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, rows);
    const bool blend = MP_FrameBlendNeeded(layer, params);
    // The chained kernels may fail: the picture is then made aside, so that a failure leaves
    // the destination as it was.
    const bool aside = blend || chained[0] > 0.001f || chained[1] > 0.001f;
    MP_WorkBuffer<std::uint16_t> image(aside ? std::int64_t(width) * height * 3 : 0);
    if (aside && !image) return MP_OUTOFMEMORY;
    std::uint16_t* W = aside ? image.get() : destination;

    const float keepBase = MP_progress_base, keepSpan = MP_progress_span;
    // One third of the progress each goes to the pixel pass, the bloom and the grain. base moves
    // on even past a skipped step, so the grain starts at two thirds with or without bloom.
    const float span = keepSpan / 3.0f;
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width * 3; i < std::int64_t(y1) * width * 3;
                                      i += 3)
                                 {
                                     const float rgb[3] = {MP_artSample(source[i]), MP_artSample(source[i + 1]),
                                                           MP_artSample(source[i + 2])};
                                     float out[3];
                                     MP_indianSummerPixel(a, v, u, rgb, out);
                                     // A pixel left as it was keeps its samples exactly.
                                     if (out[0] == rgb[0] && out[1] == rgb[1] && out[2] == rgb[2])
                                     {
                                         // W is the destination itself when nothing is made aside,
                                         // and that may be the source, so the copy has to allow
                                         // overlap.
                                         std::memmove(W + i, source + i, 6);
                                         continue;
                                     }
                                     for (int k = 0; k < 3; ++k)
                                         W[i + k] = MP_FrameFloatToSample(out[k]);
                                 }
                             });
    float base = keepBase + span;
    const std::span<const SStyleStep> steps = MP_indianSummerSteps();
    int status = MP_SUCCESS;
    for (std::size_t k = 0; k < steps.size() && status == MP_SUCCESS; ++k)
    {
        // The threshold must match the one in aside; otherwise a chained kernel could run directly
        // on the destination.
        if (chained[k] > 0.001f)
        {
            MP_styleApplyStep(steps[k], in, work);
            MP_progress_base = base;
            MP_progress_span = span;
            // The kernel works in place on W, so the grain is laid over the bloomed picture.
            status = MP_styleCallKernel(steps[k].kernel, width, height, W, W, srcBpp, dstBpp, &work);
        }
        base += span;
    }
    MP_progress_base = keepBase;
    MP_progress_span = keepSpan;

    // The block is restored after success and failure alike, and before the finishing call reads
    // it.
    std::memcpy(params, &saved, sizeof(MP_Params));
    if (status != MP_SUCCESS) return status;
    MP_artFinishEffect(source, W, destination, width, height, params, rows, 0);
    return MP_SUCCESS;
}
