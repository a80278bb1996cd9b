#pragma once
// Mask-guided kernels on the non-local-means machinery: the HD luminance filter
// (denoise) or the HD luminance sharpen runs into a temporary image, which is then
// laid over the source through a detail mask built from the source's luminance:
// high where the image has fine local variation, shaped by the operator's detail,
// smoothing, luminance-add and invert controls, and optionally shown as grey over
// the result.
//
// Controls: 0 strength, 1 quality, 2 details, 3 mask smoothing (0..50 px), 4
// luminance add, 5 invert, 6 mask display, 7 "Maskierung" spline, 8 layer effect,
// 9 geometry sets. Every work buffer is the kernel's own and lives for one call; the
// filter's job block and tables are shared, so the kernels are not reentrant.

#include <cstdint>

#include "engine/MP_Tasks.h"

struct MP_Params;

// Drivers (int width, height, RGB16 source, RGB16 destination, srcBpp, dstBpp,
// parameter block); the two ints go on to the guide-image builder. MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched.
[[nodiscard]] int MP_calcPixelMaskHDLumSharpen(int width, int height, const uint16_t* source,
                                               uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelMaskDeNoiseLumHD(int width, int height, const uint16_t* source,
                                               uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);

// Band callback over rows [y0, y1) (job record: MP_NLMJob): per pixel
// m = (mask x trunc(blendGain x 256)) >> 10 and per channel
// destination = source + (((secondImage - source) x m) >> 14), clamped to 0..65535.
// It reads and writes one pixel at a time, so the destination may be the source.
void MP_blendRGB16ByMaskGain(const MP_MT_BandArgs& args);
