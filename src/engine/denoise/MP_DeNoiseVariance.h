#pragma once
// Variance, min/max and iterative denoise: kernels run by name on the CPU only.
// Drivers follow the kernel driver contract: MP_SUCCESS, or MP_OUTOFMEMORY with
// the destination untouched.

#include "engine/MP_Tasks.h"

#include <cstdint>

struct MP_Params;

// Edge-preserving weighted mean over a window of up to 50 pixels' radius, mixed
// back toward the pixel by a local variance measure.
[[nodiscard]] int MP_calcPixelDeNoiseVariance(int width, int height, const uint16_t* source,
                                              uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);
// 3 x 3 luminance filter: scales each pixel's colour toward the mean luminance of
// its neighbourhood, less where the neighbourhood's luminance range is large.
// Also called directly by other kernels.
[[nodiscard]] int MP_calcPixelDeNoiseMinMax(int width, int height, const uint16_t* source,
                                            uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// A variance pre-pass, then 1..10 min/max passes of falling strength, then the
// layer and geometry blend over the source.
[[nodiscard]] int MP_calcPixelDeNoiseIterative(int width, int height, const uint16_t* source,
                                               uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);

// Band routines (job: MP_EdgeAwareJob).
void MP_buildDeNoiseVarianceLUTs(const MP_MT_BandArgs& args);
void MP_calcDeNoiseVarianceRows(const MP_MT_BandArgs& args);
void MP_calcDeNoiseVarianceRowsBlend(const MP_MT_BandArgs& args);
void MP_buildDeNoiseMinMaxLUTs(const MP_MT_BandArgs& args);
void MP_calcDeNoiseMinMaxRows(const MP_MT_BandArgs& args);
void MP_calcDeNoiseMinMaxRowsBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseIterativeRows(const MP_MT_BandArgs& args);
