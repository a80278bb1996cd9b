#include "engine/denoise/MP_DeNoiseMasked.h"

#include <algorithm>
#include <cstddef>

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_DeNoiseSharpen.h"
#include "engine/denoise/MP_DeNoiseSharpenKernels.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

namespace
{

// The filter reads its "Maskierung", layer and geometry rows below the kernel's own
// controls (7, 8, 9): the rows of the kernel's descriptor.
constexpr SKernelRows kDeNoiseMaskedRows =
    MP_kernelIn(MP_deNoiseSharpenKernels, MP_Kernel::MaskDeNoiseLumHD).rows;
static_assert(kDeNoiseMaskedRows.curve ==
                  MP_kernelIn(MP_deNoiseSharpenKernels, MP_Kernel::MaskHDLumSharpen).rows.curve &&
              kDeNoiseMaskedRows.layer ==
                  MP_kernelIn(MP_deNoiseSharpenKernels, MP_Kernel::MaskHDLumSharpen).rows.layer &&
              kDeNoiseMaskedRows.geometry ==
                  MP_kernelIn(MP_deNoiseSharpenKernels, MP_Kernel::MaskHDLumSharpen).rows.geometry);
constexpr int kDeNoiseMaskedGeometryRow = kDeNoiseMaskedRows.geometry;

// trunc(v) kept inside lo..hi; NaN gives lo. Control values come from preset files.
int truncInRange(float v, int lo, int hi)
{
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}

// Largest mask gain factor kept: far above the controls' 448, small enough that the
// blend's products stay inside 64 bits.
constexpr int kMaxGainFactor = 1 << 20;

int runMasked(bool sharpen, int width, int height, const uint16_t* source, uint16_t* destination, int srcBpp,
              int dstBpp, MP_Params* P)
{
    if (source == nullptr || destination == nullptr || P == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;

    // The two kernels hold their controls in the same rows.
    using C = MP_Controls::MaskDeNoiseLumHD;
    static_assert(MP_rowsOf(C::all) == MP_rowsOf(MP_Controls::MaskHDLumSharpen::all));
    const auto controls = MP_controlsOf(P);
    const float s = P->previewscalingfactor;
    const float strength = controls[C::strength];
    const float details = controls[C::details];
    const float radius = controls[C::maskSmoothing] * 50.0f * s;
    const float t = controls[C::luminance] - 0.5f;
    const float lumAdd = MP_sign(t) * ((2.0f * t) * (2.0f * t));
    // trunc(p + 0.4) is not 0 from 0.6 on (and for values of -1.4 and below).
    const float invertValue = controls[C::invert] + 0.4f;
    const int invert = invertValue >= 1.0f || invertValue <= -1.0f ? 1 : 0;
    const int showAmount = truncInRange(controls[C::showMask] * 16384.0f, 0, 16384);
    const float gain = 0.75f * strength + 1.0f;
    const int tasks = std::max(1, MP_thread_count * MP_jobs_per_thread);
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;

    // The filter result in a buffer of its own; the filter never runs in place here, so
    // it needs no room beyond the engine scratch it takes anyway.
    MP_WorkBuffer<uint16_t> filtered(pixels * 3);
    {
        if (!filtered) return MP_OUTOFMEMORY;
        MP_NLMRun run;
        run.rows = kDeNoiseMaskedRows;
        run.sharpen = sharpen;
        run.sharpenExtra = sharpen ? MP_LUM_SHARPEN_EXTRA : 0.0f;
        const int result = MP_runNLMFilter(run, width, height, source, filtered.get(), P);
        if (result != MP_SUCCESS) return result;
    }

    MP_WorkBuffer<uint16_t> luminance(pixels);
    MP_WorkBuffer<uint16_t> mask(pixels);
    MP_CurveTable showMasking(showAmount > 2);
    if (!luminance || !mask || (showAmount > 2 && !showMasking)) return MP_OUTOFMEMORY;
    // The guide image is only built when the option bits ask for its channel weights;
    // without it (or when it cannot be had) the plain luminance is used.
    MP_WorkBuffer<uint16_t> guide;
    if ((MP_UI_GetOptionFlags() & MP_COLMAP_EXPONENT_MASK) != 0 && guide.allocate(pixels * 3))
        MP_TMcalcColmap(strength, source, guide.get(), width, height, srcBpp, dstBpp, P->panoramamode != 0);

    MP_MT_CalcGrey16Luminance(source, guide.get(), luminance.get(), width, height, P);
    MP_MT_CalcGrey16DetailMask(details, lumAdd, 1.0f, 1, tasks, width, height, luminance.get(), mask.get(),
                               P);
    if (radius >= 0.001f)
    {
        MP_MT_NormalizeGrey16Mask(mask.get(), width, height, P);
        if (const int blurred = MP_MT_BlurGrey16Mask(mask.get(), width, height, radius, P->panoramamode != 0);
            blurred != MP_SUCCESS)
            return blurred;
    }
    MP_MT_NormalizeGrey16Mask(mask.get(), width, height, P);
    MP_MT_InvertGrey16Mask(mask.get(), width, height, invert, P);

    MP_NLMJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.secondImage = filtered.get();
    job.maskPlane = mask.get();
    job.blendGain = gain;
    MP_MT_BandArgs args;
    args.params = P;
    args.job = &job;
    MP_MT_RunBatches(MP_blendRGB16ByMaskGain, args, height);

    if (showAmount > 2)
    {
        MP_BandCallbackJob show;
        show.width = width;
        show.height = height;
        show.destination = destination;
        show.valuePlane = mask.get();
        show.indexPlane = luminance.get();
        show.strength = showAmount;
        show.geometryRow = kDeNoiseMaskedGeometryRow;
        show.maskingRow = kDeNoiseMaskedRows.curve;
        show.masking = showMasking.get();
        args.job = &show;
        // The display weighs the mask by the filter's "Maskierung" curve; the filter
        // kept its own table, so the display's is filled from the same row.
        MP_MT_RunTablePass(MP_buildMaskingLUT, args);
        MP_MT_RunSinglePass(MP_blendRGB16WithMaskedGrey, args, height);
    }
    return MP_SUCCESS;
}

} // namespace

void MP_blendRGB16ByMaskGain(const MP_MT_BandArgs& args)
{
    const MP_NLMJob& job = *static_cast<const MP_NLMJob*>(args.job);
    const std::int64_t factor = truncInRange(job.blendGain * 256.0f, -kMaxGainFactor, kMaxGainFactor);
    const std::size_t first = static_cast<std::size_t>(args.y0) * job.width;
    const std::size_t end = static_cast<std::size_t>(args.y1) * job.width;
    for (std::size_t i = first; i < end; ++i)
    {
        const std::int64_t m = (job.maskPlane[i] * factor) >> 10;
        for (int c = 0; c < 3; ++c)
        {
            const std::int64_t s = job.source[i * 3 + c];
            const std::int64_t d = s + (((job.secondImage[i * 3 + c] - s) * m) >> 14);
            job.destination[i * 3 + c] = static_cast<uint16_t>(std::clamp<std::int64_t>(d, 0, 65535));
        }
    }
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int srcBpp, int dstBpp, MP_Params* params)
{
    return runMasked(true, width, height, source, destination, srcBpp, dstBpp, params);
}

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int srcBpp, int dstBpp, MP_Params* params)
{
    return runMasked(false, width, height, source, destination, srcBpp, dstBpp, params);
}
