/*
 * Answers questions about a kernel by its name. Most queries go through props(), which finds the
 * kernel's descriptor or falls back to shared defaults, and then return one field or evaluate a
 * rule function on the parameter block. A null block never reaches a rule, so those queries have a
 * fixed answer for it. MP_kernelRunReach looks the descriptor up itself, because it must tell an
 * unknown name from a declared one, and then combines several other queries with the device
 * settings. The force-CPU table and the start counter are plain globals that the setters write and
 * MP_kernelRunsOnCPU partly reads.
 */
#include "engine/MP_KernelRegistry.h"

#include "engine/MP_Engine.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/denoise/MP_DeNoiseClassicKernels.h"
#include "engine/denoise/MP_DeNoiseNLMKernels.h"
#include "engine/denoise/MP_DeNoiseSharpenKernels.h"
#include "engine/operators/color/MP_ColorKernels.h"
#include "engine/operators/detail/MP_DetailKernels.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <algorithm>

int MP_forceCPU[MP_FORCECPU_COUNT] = {};
static int g_kernelStartCounter = 0;

namespace
{
// Measured kernels in the order of the kernel settings file.
constexpr const char* kForceCPUNames[MP_FORCECPU_COUNT] = {
    MP_Kernel::ReExposePicture,  MP_Kernel::SyntheticExposePicture,
    MP_Kernel::ColorIntensity,   MP_Kernel::DeNoiseMedian,
    MP_Kernel::Sharpen,          MP_Kernel::ColorSpaceConversion,
    MP_Kernel::DeNoiseLumHD,     MP_Kernel::HDLumSharpen,
    MP_Kernel::HDRlumentropy,    MP_Kernel::HDRlumrgb,
    MP_Kernel::HDRlinear,        MP_Kernel::HDRloglinear,
    MP_Kernel::HDRquadriclinear, MP_Kernel::HDRsatlig,
};

// The declaration of exactly this kernel name; for any other name the defaults of a
// name on none of the lists (which no kernel's descriptor may rely on: the
// descriptor test compares every list with the design's).
const SKernelDescriptor& props(const char* name)
{
    // Static storage matters: callers keep references into the returned descriptor after props()
    // has ended.
    static constexpr SKernelDescriptor defaults = {.name = "", .device = MP_deviceTwin()};
    const SKernelDescriptor* d = MP_findKernel(name);
    return d != nullptr ? *d : defaults;
}
} // namespace

const char* MP_forceCPUKernelName(int index)
{
    return index >= 0 && index < MP_FORCECPU_COUNT ? kForceCPUNames[index] : nullptr;
}

void MP_UI_SetForceCPU(int index, int value)
{
    if (index >= 0 && index < MP_FORCECPU_COUNT) MP_forceCPU[index] = value;
}

int MP_UI_GetForceCPU(int index)
{
    return index >= 0 && index < MP_FORCECPU_COUNT ? MP_forceCPU[index] : 0;
}

void MP_UI_SetKernelStartCounter(int count)
{
    g_kernelStartCounter = count;
}

int MP_UI_GetKernelStartCounter()
{
    return g_kernelStartCounter;
}

int MP_isKernelActive(const char* name, const MP_Params* params)
{
    // A kernel without a neutral test counts as active, and so does one asked about without a
    // block, so in doubt the kernel runs.
    const MP_KernelNeutralTest neutral = props(name).neutral;
    if (neutral == nullptr || params == nullptr) return 1;
    return neutral(*params) ? 0 : 1;
}

int MP_kernelNeedsWholeImage(const char* name)
{
    return props(name).wholeImage ? 1 : 0;
}

int MP_kernelRunsOnCPU(const char* name)
{
    const SKernelDevice& device = props(name).device;
    // The order decides: a kind other than Twin stays on the CPU whatever the table says, and the
    // guide-image rule also wins over a zero flag.
    if (device.kind != EKernelDevice::Twin) return 1;
    if (device.cpuWithGuideImage && MP_UI_GetOptionFlags() > 0) return 1;
    // The table entry is returned as stored and may be something other than 1, so compare the
    // result with 0. An index outside the table means that no flag steers this kernel.
    return device.forceCPU >= 0 && device.forceCPU < MP_FORCECPU_COUNT ? MP_forceCPU[device.forceCPU] : 0;
}

int MP_isMaskKernel(const char* name)
{
    return props(name).mask ? 1 : 0;
}

int MP_isToneMappingKernel(const char* name)
{
    return props(name).toneMapping ? 1 : 0;
}

int MP_kernelNeedsOriginal(const char* name)
{
    return props(name).needsOriginal ? 1 : 0;
}

float MP_getLoopstepFactor(const char* name)
{
    return props(name).loopstepFactor;
}

int MP_getKernelPackSize(const char* name, const MP_Params* params)
{
    const MP_KernelPackRule pack = props(name).pack;
    return pack == nullptr || params == nullptr ? 0 : pack(*params);
}

int MP_getKernelFilterClass(const char* name)
{
    return props(name).filterClass;
}

int MP_getKernelSize(const char* name, const MP_Params* params)
{
    const SKernelSize& rule = props(name).size;
    // Answered before the null check, since a fixed size needs nothing from the block.
    if (rule.kind == EKernelSize::Fixed) return static_cast<int>(rule.factor);
    if (params == nullptr) return 500;
    const float s = params->previewscalingfactor;
    const float p0 = params->p[MP_SIZE_SLIDER_ROW][MP_SIZE_SLIDER_COLUMN];
    switch (rule.kind)
    {
    case EKernelSize::Preview:
        return static_cast<int>(s * rule.factor);
    case EKernelSize::Slider:
        // With slider 40, factor 3, divisor 2 and preview scale 0.5 this gives 40 * 3 / 2 * 0.5 =
        // 30; fractions are cut off.
        return static_cast<int>(p0 * rule.factor / rule.divisor * s);
    case EKernelSize::RawSlider:
        // Unlike the other slider rule, this one ignores the preview scale.
        return static_cast<int>(p0);
    case EKernelSize::Fixed:
        break;
    }
    return 500;
}

int MP_getSplineParameterIndex(const char* name)
{
    return props(name).rows.curve;
}

int MP_getGeometryParameterIndex(const char* name)
{
    return props(name).rows.geometry;
}

int MP_getKernelStripeMargin(const char* name, const MP_Params* params, int radius)
{
    const MP_KernelReach reach = props(name).reach;
    if (reach == nullptr || params == nullptr) return radius;
    // The reach can only widen the margin: radius 12 with reach 20 gives 20, with reach 5 it stays
    // 12.
    return std::max(radius, reach(*params));
}

int MP_kernelRunReach(const char* name, const MP_Params& params, const SKernelRunOptions& run)
{
    const SKernelDescriptor* d = MP_findKernel(name);
    if (d == nullptr) return -1;
    // Tested before the exclusions below, so an inactive kernel gives 0 even when it is not local.
    if (MP_isKernelActive(name, &params) == 0) return 0;
    if (!d->local || d->wholeImage || d->mask || d->toneMapping || d->needsOriginal) return -1;
    if (run.panoramaMode() != 0) return -1;
    const int geometryRow = d->rows.geometry;
    // Geometry sets lie 8 values apart in the row; a non-zero first value marks a set as in use.
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER)
        for (int j = 0; j < MP_MAX_GEOMETRYSETS; ++j)
            if (params.p[geometryRow][8 * j] != 0.0f) return -1;
    // A device run may round differently from the CPU.
    const bool deviceAllowed = MP_kernelRunsOnCPU(name) == 0;
    const bool deviceThere =
        MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0 ||
        MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0 ||
        (MP_UI_GetCalcForceMode() != MP_CALCMODE_NONE && MP_UI_GetCalcForceMode() != MP_CALCMODE_CPU);
    if (deviceAllowed && deviceThere) return -1;
    // The block as the CPU run completes it. A declared reach is where a pixel's result
    // stops depending on its neighbours; the radius, a size for device packs, may be far
    // larger.
    MP_Params block = params;
    // Set in the copy before either rule reads it; the caller's block stays unchanged.
    block.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    // Clamped at 0 because a negative result would read as the -1 that forbids a cut-out.
    if (d->reach != nullptr) return std::max(d->reach(block), 0);
    // Without a declared reach at least one pixel is reported, even when the size comes to 0.
    return std::max(1, static_cast<int>(MP_getKernelSize(name, &block) * block.unit_kernel_multiplier));
}
