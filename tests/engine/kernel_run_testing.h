#pragma once
// Runs kernels by name the way the application does: through the kernel runner
// (OpenCLManager::executeKernel), which completes the parameter block - geometry
// and spline fields, image size, multipliers, loop-step divisors and kernel shape -
// before the CPU dispatcher calls the driver. Device limits are cleared first, so
// every run stays on the CPU and needs no OpenCL library.

#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/OpenCLManager.h"

#include <cstdint>

namespace kernel_run_testing
{

// A cleared block with the fields a caller fills: quality, luminance weights,
// full-size preview and the kernel exponent, all from the engine settings.
inline MP_Params callerBlock()
{
    MP_Params p{};
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    return p;
}

// Row `row` as a six-knot curve: x = 0, 0.2, ... 1, every y the same.
inline void setFlatCurve(MP_Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i)
    {
        p.p[row][2 * i] = static_cast<float>(i) / 5.0f;
        p.p[row][2 * i + 1] = y;
    }
}

// Row `row` as a layer-effect control: blend type and opacity in percent.
inline void setLayer(MP_Params& p, int row, float type, float opacityPercent)
{
    p.p[row][0] = type;
    p.p[row][1] = opacityPercent;
}

// Runs the kernel by name on the CPU with 6 bytes per pixel and no progress stage;
// the block is completed in place. The result is the runner's.
inline int runOnCpu(const char* name, int width, int height, const std::uint16_t* source,
                    std::uint16_t* destination, MP_Params& params)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    OpenCLManager* manager = OpenCLManager::getInstance();
    if (!manager) return MP_OUTOFMEMORY;
    return manager->executeKernel(name, width, height, const_cast<std::uint16_t*>(source), destination, 6, 6,
                                  &params, -1, 0.0f, 1.0f, true, true);
}

} // namespace kernel_run_testing
