#pragma once
// Kernel runs by name in tests: a parameter block that a caller has filled is
// completed the way the kernel runner completes it before it hands the block to the
// CPU dispatcher (geometry count, spline coefficients, engine settings, image size,
// multipliers and the kernel shape table), so that drivers see what they see in
// the program.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_DeNoiseNLMKernels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// A cleared block as a caller fills it before the kernel's controls: the engine's loop
// step, luminance weights and kernel exponent, at preview scale 1.
inline MP_Params MP_TestCallerBlock()
{
    MP_Params P;
    std::memset(&P, 0, sizeof P);
    P.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&P.lumr, &P.lumg, &P.lumb);
    P.previewscalingfactor = 1.0f;
    P.kernel_exponent = MP_UI_GetKernelExponent();
    return P;
}

inline void MP_TestCompleteBlock(const char* name, int width, int height, MP_Params* P)
{
    P->geometry_needed = 0;
    const int geometryRow = MP_getGeometryParameterIndex(name);
    if (geometryRow >= 0)
        for (int j = 0; j < MP_MAX_GEOMETRYSETS; ++j)
            if (P->p[geometryRow][8 * j] != 0.0f) P->geometry_needed = j + 1;

    const int splineRow = MP_getSplineParameterIndex(name);
    if (splineRow >= 0)
    {
        const float* k = P->p[splineRow];
        MP_calcCubicSplineCoefficients(k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                                       k[11], P);
    }

    P->panoramamode = MP_UI_GetPanoramaMode();
    P->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    P->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    P->width = width;
    P->height = height;
    P->y_offset = 0;
    const int radius = std::max(1, MP_getKernelSize(name, P));
    P->anim_count = MP_UI_GetAnimCount();
    float m = static_cast<float>(MP_UI_GetLoopstepMultiplier() * MP_getLoopstepFactor(name));
    m = static_cast<float>(m * 17.5);
    P->gpu_loopstep_mulitplier = m;
    P->cpu_loopstep_mulitplier = m;
    // The CPU completion: the engine's multiplier and the kernel shape for its radius.
    P->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcKernelGeometry(std::max(1, static_cast<int>(radius * P->unit_kernel_multiplier)), P);
}

// Completes the block and runs the kernel through the CPU dispatcher.
inline int MP_TestRunKernel(const char* name, int width, int height, const uint16_t* source,
                            uint16_t* destination, MP_Params* P, int stage = -1, float base = 0.0f,
                            float span = 1.0f)
{
    MP_TestCompleteBlock(name, width, height, P);
    return MP_calcPixelByName(name, width, height, source, destination, 6, 6, P, stage, base, span);
}

// The two layouts of the non-local-means kernels: the plain ones (those of the luminance
// kernel) and the iterating one, whose "Iterationen" control puts its masking curve and
// layer one row further down.
using NlmControls = MP_Controls::DeNoiseLumHD;
using NlmIterControls = MP_Controls::DeNoiseLumIterHD;
template <class C> constexpr bool MP_TestNlmPlainLayout()
{
    return C::strength.row == NlmControls::strength.row && C::quality.row == NlmControls::quality.row &&
           C::masking.row == NlmControls::masking.row && C::layer.row == NlmControls::layer.row;
}
static_assert(MP_TestNlmPlainLayout<MP_Controls::DeNoiseLumUHD>() &&
              MP_TestNlmPlainLayout<MP_Controls::DeNoiseLumU2HD>() &&
              MP_TestNlmPlainLayout<MP_Controls::DeNoiseHD>() &&
              MP_TestNlmPlainLayout<MP_Controls::DeNoiseUHD>() &&
              MP_TestNlmPlainLayout<MP_Controls::DeNoiseU2HD>());
static_assert(NlmIterControls::strength.row == NlmControls::strength.row &&
              NlmIterControls::quality.row == NlmControls::quality.row &&
              NlmIterControls::masking.row == NlmControls::masking.row + 1 &&
              NlmIterControls::layer.row == NlmControls::layer.row + 1);

// The controls of a non-local-means kernel as the pipeline fills them: strength, quality,
// the "Maskierung" curve rising from `curve` by `rise` per point (flat for rise 0), normal
// layer at full opacity. `shift` 1 for the iterating kernel (its iterations at 0.05).
inline MP_Params MP_TestNLMBlock(int shift, float strength, float quality, float curve, float rise = 0.0f)
{
    MP_Params P = MP_TestCallerBlock();
    const auto controls = MP_controlsOf(P);
    const bool iterating = shift == 1;
    const SKernelControl& masking = iterating ? NlmIterControls::masking : NlmControls::masking;
    const SKernelControl& layer = iterating ? NlmIterControls::layer : NlmControls::layer;
    controls[NlmControls::strength] = strength;
    controls[NlmControls::quality] = quality;
    if (iterating) controls[NlmIterControls::iterations] = 0.05f;
    for (int i = 0; i < 6; ++i)
    {
        controls.at(masking, 2 * i) = 0.2f * static_cast<float>(i);
        controls.at(masking, 2 * i + 1) = curve + rise * static_cast<float>(i);
    }
    controls[layer] = 0.0f;
    controls.at(layer, 1) = 100.0f;
    return P;
}

// Completes the block, then fills the job record of a non-local-means kernel and takes its
// weight and masking tables exactly as the driver does; `tables` holds the tables and must
// live as long as the job is used.
inline void MP_TestNLMJob(const char* name, bool chroma, MP_NLMQuality quality, int width, int height,
                          const uint16_t* source, MP_Params* P, MP_NLMJob* job, MP_NLMTables* tables)
{
    MP_TestCompleteBlock(name, width, height, P);
    MP_NLMRun nlm;
    nlm.chroma = chroma;
    nlm.quality = quality;
    nlm.rows = MP_findKernel(name)->rows;
    MP_initNLMJob(nlm, width, height, source, nullptr, P, job);
    *tables = MP_takeNLMTables(*job, P, chroma);
}
