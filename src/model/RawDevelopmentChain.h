#pragma once
// The RAW development chain's kernel runs go through one executor (the OpenCL manager's
// executeKernel by default); tests record the runs through their own.

#include "engine/MP_Params.h"

#include <cstdint>

using RawKernelExecutor = int (*)(const char* name, int width, int height, std::uint16_t* source,
                                  std::uint16_t* destination, MP_Params* params, int progressStage,
                                  float progressStart, float progressSpan);
void SetRawKernelExecutor(RawKernelExecutor executor); // null restores the default

// Expected relative costs of the luminance denoise and sharpening passes at quality q.
inline float RawLumDenoiseWeight(float q)
{
    return (3.0f * q + 0.1f) * 995.8f;
}
inline float RawSharpenWeight(float q)
{
    return (3.0f * q + 0.1f) * 678.6f;
}
