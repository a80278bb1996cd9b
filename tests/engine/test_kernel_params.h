#pragma once
// Parameter blocks for kernel tests: a fresh block with the engine's values, helpers
// for the usual control rows, and the completion the kernel runner applies before
// it hands a block to a CPU driver (geometry count, spline coefficients, settings
// fields, loop-step multipliers and the row half-widths of the kernel's radius).

#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"

#include <algorithm>
#include <cstdint>
#include <memory>

// A zeroed block carrying the engine's loop step, luminance weights, kernel
// exponent and preview scaling factor, as the pipeline fills them.
inline std::unique_ptr<MP_Params> newKernelParams()
{
    auto params = std::make_unique<MP_Params>();
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->previewscalingfactor = MP_UI_GetPreviewScalingFactor();
    return params;
}

// A spline row whose six knots lie evenly on 0..1, all at height y.
inline void setFlatSpline(MP_Params& params, int row, float y)
{
    for (int k = 0; k < 6; ++k)
    {
        params.p[row][2 * k] = static_cast<float>(k) / 5.0f;
        params.p[row][2 * k + 1] = y;
    }
}

// A layer-effect row: blend type and opacity in percent.
inline void setLayer(MP_Params& params, int row, int type, float opacityPercent)
{
    params.p[row][0] = static_cast<float>(type);
    params.p[row][1] = opacityPercent;
}

// One geometry set of a row, in the order the application stores it.
struct TestGeometrySet
{
    int index;
    float direction, halfWidth, halfHeight, hardness, shape, strength, centreX, centreY;
};

inline void setGeometrySet(MP_Params& params, int row, const TestGeometrySet& s)
{
    float* f = params.p[row] + s.index * 8;
    const float values[8] = {s.direction, s.halfWidth, s.halfHeight, s.hardness,
                             s.shape,     s.strength,  s.centreX,    s.centreY};
    std::copy(std::begin(values), std::end(values), f);
}

// What the kernel runner does to the block before it runs `name` on the CPU for an
// image of width x height.
inline void completeKernelParams(const char* name, int width, int height, MP_Params* params)
{
    params->geometry_needed = 0;
    const int geometryRow = MP_getGeometryParameterIndex(name);
    if (geometryRow >= 0)
    {
        for (int set = 0; set < MP_MAX_GEOMETRYSETS; ++set)
            if (params->p[geometryRow][8 * set] != 0.0f) params->geometry_needed = set + 1;
    }
    const int splineRow = MP_getSplineParameterIndex(name);
    if (splineRow >= 0)
    {
        const float* k = params->p[splineRow];
        MP_calcCubicSplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                                       k[11], params);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->width = width;
    params->height = height;
    params->y_offset = 0;
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->anim_count = MP_UI_GetAnimCount();
    float multiplier = static_cast<float>(MP_UI_GetLoopstepMultiplier() * MP_getLoopstepFactor(name));
    multiplier = static_cast<float>(multiplier * 17.5);
    params->gpu_loopstep_mulitplier = multiplier;
    params->cpu_loopstep_mulitplier = multiplier;
    const int size = std::max(MP_getKernelSize(name, params), 1);
    const int radius =
        std::max(static_cast<int>(static_cast<float>(size) * params->unit_kernel_multiplier), 1);
    MP_calcKernelGeometry(radius, params);
}

// Completes the block and runs the kernel through the CPU dispatcher (no progress stage).
inline int runKernelByName(const char* name, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, MP_Params* params)
{
    completeKernelParams(name, width, height, params);
    return MP_calcPixelByName(name, width, height, source, destination, 6, 6, params, -1, 0.0f, 1.0f);
}
