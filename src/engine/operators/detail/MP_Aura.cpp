/*
 * Darkens the image through a power curve, lays a wide blur of the undarkened source over it as a
 * screen blend and stretches the outcome between its own luminance extremes. Both entry points
 * lead to one routine and differ in who supplies the blurred copy and the blur's work image. That
 * routine makes blur and curve first, combines them in a plain or a blending row pass and ends
 * with the black and white point, in place on the destination. The closing step rewrites the
 * parameter block, so the user's settings must be used up before it.
 */
#include "engine/operators/detail/MP_Aura.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr EFrameSamples kAuraSamples = EFrameSamples::Fast;
using CGaussAura = MP_Controls::GaussAura;
constexpr int kAuraGeometryRow = CGaussAura::geometry.row;

struct SAuraJob : MP_MT_BandJob
{
    const std::uint16_t* blurred = nullptr;
    const float* curve = nullptr; // (i / 65535)^e, the darkened source
    float mix = 0.0f;
};

// i counts samples, not pixels. With l = 0.25, b = 0.5 and mix 0.5 the screen is 1 - 0.5 x 0.75 =
// 0.625 and the result 0.4375. The screen is at least l, so a larger mix brightens, and mix 0
// leaves the darkened source.
float auraSample(const SAuraJob& job, std::int64_t i)
{
    const float l = job.curve[job.source[i]];
    const float b = float(job.blurred[i]) / 65535.0f;
    const float screen = 1.0f - (1.0f - b) * (1.0f - l);
    return std::clamp(l + job.mix * (screen - l), 0.0f, 1.0f);
}

void auraRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SAuraJob*>(args.job);
    // 64-bit, because sample indices outgrow an int on large images: 30000 x 30000 x 3 is 2.7
    // billion.
    const std::int64_t from = std::int64_t(args.y0) * job.width * 3;
    const std::int64_t to = std::int64_t(args.y1) * job.width * 3;
    for (std::int64_t i = from; i < to; ++i)
        job.destination[i] = MP_FrameFloatToSample(auraSample(job, i));
}

void auraRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SAuraJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kAuraSamples>(
                job, args.params, kAuraGeometryRow, x, y,
                [&](MP_float3)
                {
                    const std::int64_t i = (std::int64_t(y) * job.width + x) * 3;
                    return MP_float3{auraSample(job, i), auraSample(job, i + 1), auraSample(job, i + 2)};
                });
}

// Both buffers stay the caller's; a null work selects the blur call that is given no work image.
int runAura(int passes, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
            MP_Params* params, std::uint16_t* blurred, std::uint16_t* work)
{
    passes = std::max(passes, 1);
    const auto controls = MP_controlsOf(params);
    const float value = std::clamp(controls[CGaussAura::radius], 0.0f, 1.0f);
    // A setting of 0.5 on an 800 pixel short side gives 0.406 x 800 x 0.48, cut to a radius of
    // 155.
    const int radius = static_cast<int>(std::pow(value, 1.3f) * float(std::min(width, height)) * 0.48f);
    // 0 gives exponent 1 (no darkening), 1 gives 4, which takes 0.5 down to 0.0625.
    const float darken = 3.0f * controls[CGaussAura::darken] + 1.0f;
    // Kept aside as handed in, because the block's rows are cleared before the closing step needs
    // this geometry again.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, controls.row(CGaussAura::geometry), sizeof(geometry));

    // The closing black and white point's table lives in the scratch buffer: take it now,
    // so that nothing is written when it cannot be had.
    if (MP_GetBuffer(65536 * 2) == nullptr) return MP_OUTOFMEMORY;
    MP_CurveTable curve;
    if (!curve) return MP_OUTOFMEMORY;
    // The blur first: when it cannot get its work image nothing is written.
    const int blur = work != nullptr ? MP_MT_BlurRGB16BufferKernelSizeWithBuffer(radius, passes, width, height, source,
                                                                                  blurred, 6, 6, work)
                                     : MP_MT_BlurRGB16BufferKernelSize(radius, passes, width, height, source,
                                                                       blurred, 6, 6);
    // Whatever failure the blur reports, the caller gets MP_OUTOFMEMORY.
    if (blur != MP_SUCCESS) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kAuraGeometryRow, params);

    MP_BandCallbackJob pow;
    pow.exponent = darken;
    pow.curve = curve.get();
    MP_MT_BandArgs powArgs;
    powArgs.params = params;
    powArgs.job = &pow;
    MP_FrameRunTablePass(MP_calcPowLUT, powArgs);

    SAuraJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, CGaussAura::layer.row);
    job.blurred = blurred;
    job.curve = curve.get();
    // Has to be read before the rows are cleared below, which sets this control to 0 too.
    job.mix = controls[CGaussAura::intensity];
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? auraRowsBlend : auraRows, args, height, 4);

    // Stretch the result between its own black and white point.
    for (auto& row : params->p)
        std::fill(row, row + MP_MAX_PARAMETERSETS, 0.0f);
    using AB = MP_Controls::automaticbwpoint;
    MP_controlsOf(params).at(AB::layer, 1) = 100.0f;
    std::memcpy(MP_controlsOf(params).row(AB::geometry), geometry, sizeof(geometry));
    // Measured on the finished aura, so it has to follow the row pass; the closing step gets both
    // values through the block.
    MP_GetLuminanceMinMax(float(width), float(height), destination, &params->lummin, &params->lummax);
    return MP_calcPixelautomaticbwpoint(width, height, destination, destination, 6, 6, params);
}
} // namespace

int MP_calcPixelGaussAura(int passes, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                          int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // An empty image counts as done and leaves the block as it was.
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    auto* blurred = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(width) * std::uint64_t(height) * 6));
    if (blurred == nullptr) return MP_OUTOFMEMORY;
    const int result = runAura(passes, width, height, source, destination, params, blurred, nullptr);
    MP_Free(blurred);
    return result;
}

int MP_calcPixelGaussAuraIter(int passes, int width, int height, const std::uint16_t* source,
                              std::uint16_t* destination, int, int, MP_Params* params, std::uint16_t* blurred,
                              std::uint16_t* work)
{
    // Tested first, so a missing buffer is reported as lack of memory even when an image is
    // missing too.
    if (blurred == nullptr || work == nullptr) return MP_OUTOFMEMORY;
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    return runAura(passes, width, height, source, destination, params, blurred, work);
}
