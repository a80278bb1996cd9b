/*
 * Mixes a local-contrast version of the image into the source, weighting each pixel by a mask of
 * the luminance gradient. Both entry points end in runGradient, whose soften flag picks the mask
 * pass, the direction of the contour slider and the contrast strength. The mask is built first;
 * then the caller's block is rewritten to drive the local contrast and restored from a copy before
 * the final mix reads its own rows again. The destination is written only by that last pass, so an
 * earlier failure leaves it untouched.
 */
#include "engine/operators/detail/MP_GradientSharpen.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/detail/MP_LocalContrast.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr EFrameSamples kGradientSharpenSamples = EFrameSamples::Fast;
// GradientHDSharpen and GradientSoften read one layout.
using CGradientHD = MP_Controls::GradientHDSharpen;
constexpr int kGradientSharpenMaskingRow = CGradientHD::masking.row;
constexpr int kGradientSharpenLayerRow = CGradientHD::layer.row;
constexpr int kGradientSharpenGeometryRow = CGradientHD::geometry.row;

// The planes are borrowed from runGradient, which must keep them alive until the row pass has
// ended.
struct SGradientJob : MP_MT_BandJob
{
    const std::uint16_t* mask = nullptr;     // the gradient mask
    const std::uint16_t* contrast = nullptr; // the local-contrast image
    int k14 = 0;                             // the mix strength, 0..16384
};

// A slider value kept in 0..1 (a value from outside the slider's range, NaN as 0).
inline float unitValue(float v)
{
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
}

// The 14-bit weight of the local-contrast image at a mask sample.
inline int mixWeight(const SGradientJob& job, std::int64_t at)
{
    // The product stays below 2^28, so int is enough. Mask 32768 with k14 8192 gives (8192 * 8192)
    // >> 14 = 4096, a quarter of the local contrast. The result ends at 16383, so a trace of the
    // source stays even at full strength.
    return ((job.mask[at] >> 2) * job.k14) >> 14;
}

// Integer mix for runs that need no layer or geometry blending. A sample depends on its own
// position alone, so the rows may be cut into bands anywhere.
void gradientMixRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SGradientJob*>(args.job);
    const std::int64_t from = std::int64_t(args.y0) * job.width;
    const std::int64_t to = std::int64_t(args.y1) * job.width;
    for (std::int64_t at = from; at < to; ++at)
    {
        const int b = mixWeight(job, at);
        // The two weights add up to 16384, so the sum stays below 2^31 and the result within
        // 65535. Contrast 40000 over source 20000 at b = 4096 gives 10000 + 15000 = 25000.
        for (int c = 0; c < 3; ++c)
            job.destination[at * 3 + c] = static_cast<std::uint16_t>(
                (int(job.contrast[at * 3 + c]) * b + int(job.source[at * 3 + c]) * (16384 - b)) >> 14);
    }
}

// The same mix in floats, used when MP_FrameBlendNeeded asks for it; the lambda supplies the mixed
// colour and MP_FrameBlendPixel applies it.
void gradientMixRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SGradientJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<
                kGradientSharpenSamples>(job, args.params, kGradientSharpenGeometryRow, x, y,
                                         [&](MP_float3 s)
                                         {
                                             const std::int64_t at = std::int64_t(y) * job.width + x;
                                             const float w = float(mixWeight(job, at)) * (1.0f / 16384.0f);
                                             const MP_float3 lc = MP_FrameReadPixel<kGradientSharpenSamples>(
                                                 job.contrast + at * 3);
                                             return MP_float3{lc.r * w + s.r * (1.0f - w), lc.g * w + s.g * (1.0f - w),
                                                              lc.b * w + s.b * (1.0f - w)};
                                         });
}

// The gradient mask of the source into `mask`: the luminance gradient over the radius,
// through the power curve of "Konturen"; in the first half of the progress span.
void gradientMask(bool soften, int width, int height, const std::uint16_t* source, std::uint16_t* mask,
                  float* lumPlane, float* curve, MP_Params* params)
{
    const auto controls = MP_controlsOf(params);
    const float contours = (soften ? unitValue(controls[CGradientHD::contours])
                                   : 1.0f - unitValue(controls[CGradientHD::contours])) *
                           0.75f;
    MP_BandCallbackJob band;
    band.width = width;
    band.height = height;
    band.source = source;
    band.planeFloat = lumPlane;
    band.plane16 = mask;
    band.curve = curve;
    // For the sharpener a slider of 0 gives 0.75^2 * 4 + 0.001 = 2.251 and a slider of 1 gives
    // 0.001; the softener runs the other way. The small addend keeps the exponent above zero.
    band.exponent = contours * contours * 4.0f + 0.001f;
    const float r =
        controls[CGradientHD::radius] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // The limit is tested in float, before the conversion to int, so a huge value cannot overflow;
    // NaN and values below 1 end at radius 1.
    band.radius = r >= float(MP_OFFSET_TABLE_CENTRE) ? MP_OFFSET_TABLE_CENTRE : std::max(1, r > 0.0f ? int(r) : 0);
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &band;
    // The curve and the luminance plane are filled before the mask pass, which is handed both
    // through the same job.
    MP_FrameRunTablePass(MP_calcPowLUT, args);
    MP_FrameRunSinglePass(MP_MT_lumPlaneFloat, args, height, MP_FrameBandCount());
    // The offset weights over the whole table: the kernel shape may reach past the radius.
    MP_OffsetWeights weights;
    for (int k = -MP_OFFSET_TABLE_CENTRE; k <= MP_OFFSET_TABLE_CENTRE; ++k)
    {
        // Weights fall with distance and are 0 at the centre: at radius 4, offset 1 weighs 2 and
        // offset -3 weighs -1 signed, 1 absolute.
        const float v = float(band.radius) / float(std::abs(k) + 1);
        weights.signedWeight[MP_OFFSET_TABLE_CENTRE + k] = k < 0 ? -v : (k > 0 ? v : 0.0f);
        weights.absWeight[MP_OFFSET_TABLE_CENTRE + k] = k != 0 ? v : 0.0f;
    }
    band.offsetWeights = &weights;
    // The span stays halved on return and the base moves on by it: from base 0 and span 1, the
    // local contrast starts at 0.5 with 0.5 left.
    MP_progress_span *= 0.5f;
    MP_FrameRunRowPasses(soften ? MP_MT_gradientMaskInverse : MP_MT_kernelDifferenceSums, args, height, 1);
    MP_progress_base += MP_progress_span;
}

int runGradient(bool soften, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<float> lumPlane(pixels);
    MP_WorkBuffer<std::uint16_t> mask(pixels);
    MP_WorkBuffer<std::uint16_t> contrast(pixels * 3);
    MP_CurveTable curve;
    if (!lumPlane || !mask || !contrast || !curve) return MP_OUTOFMEMORY;
    // The local contrast takes its settings from the same block, so the caller's values are kept
    // here while its rows are overwritten.
    const auto saved = std::make_unique<MP_Params>(*params);

    gradientMask(soften, width, height, source, mask.get(), lumPlane.get(), curve.get(), params);
    // Only the mask needs this plane; it is dropped before the local contrast allocates its own.
    lumPlane.allocate(0);

    // The local contrast at a tenth of its radius slider, full or neutral strength, with the
    // operator's "Maskierung" curve, no layer effect and no geometry.
    using CContrast = MP_Controls::LocalContrast;
    const auto contrastControls = MP_controlsOf(params);
    contrastControls[CContrast::radius] = 0.1f;
    const float reach = params->previewscalingfactor * 500.0f * 0.1f * params->unit_kernel_multiplier;
    // The block's kernel geometry still describes the gradient radius, so it is made anew for the
    // local contrast: 50 px when both factors are 1.
    MP_calcKernelGeometry(reach > 1.0f ? static_cast<int>(std::min(reach, float(MP_MAX_KERNEL_HEIGHT))) : 1, params);
    // The local contrast subtracts 0.25 from this value: 1 becomes a strength of 7.5, while 0
    // becomes -1.25, which pulls luminance towards the neighbourhood mean and so smooths.
    contrastControls[CContrast::strength] = soften ? 0.0f : 1.0f;
    contrastControls[CContrast::layer] = 0.0f;
    contrastControls.at(CContrast::layer, 1) = 100.0f;
    // Taken from the saved copy, so no write to the reused rows can alter the curve before it is
    // copied.
    const float* const savedMasking = MP_controlsOf(saved.get()).row(CGradientHD::masking);
    std::copy(savedMasking, savedMasking + MP_MAX_PARAMETERSETS, contrastControls.row(CContrast::masking));
    std::fill_n(contrastControls.row(CContrast::geometry), MP_MAX_PARAMETERSETS, 0.0f);
    // The result is checked only after the block is restored, so a failed run also gives the
    // caller its own values back.
    const int contrastResult = MP_calcPixelLocalContrast(width, height, source, contrast.get(), 6, 6, params);
    *params = *saved;
    // Without the local contrast there is nothing to mix in.
    if (contrastResult != MP_SUCCESS) return contrastResult;

    // Must follow the restore, which would otherwise overwrite the prepared sets.
    MP_prepareGeometrySets(width, height, kGradientSharpenGeometryRow, params);
    SGradientJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kGradientSharpenLayerRow);
    job.mask = mask.get();
    job.contrast = contrast.get();
    // A strength beyond the slider's range is taken at its end.
    job.k14 = static_cast<int>(unitValue(MP_controlsOf(params)[CGradientHD::strength]) * 16384.0f);
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? gradientMixRowsBlend : gradientMixRows, args, height, 0);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelGradientHDSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int, int, MP_Params* params)
{
    return runGradient(false, width, height, source, destination, params);
}

int MP_calcPixelGradientSoften(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                               int, MP_Params* params)
{
    return runGradient(true, width, height, source, destination, params);
}
