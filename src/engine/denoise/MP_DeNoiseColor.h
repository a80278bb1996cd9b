#pragma once
// Colour kernels of the edge-aware scheme: colour clouds and banding, colour
// denoise, area flattening, detail recovery, colour smooth and sky smooth.
// Drivers follow the kernel driver contract: MP_SUCCESS, or MP_OUTOFMEMORY with
// the destination untouched.

#include "engine/MP_Tasks.h"

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelColorClouds(int width, int height, const uint16_t* source,
                                          uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseBanding(int width, int height, const uint16_t* source,
                                             uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseColor(int width, int height, const uint16_t* source,
                                           uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseFlatten(int width, int height, const uint16_t* source,
                                             uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
// Corrects the destination's contents toward the luminance of the source (the
// unprocessed image); reads both.
[[nodiscard]] int MP_calcPixelDeNoiseRecover(int width, int height, const uint16_t* source,
                                             uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelColorSmooth(int width, int height, const uint16_t* source,
                                          uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelSkySmooth(int width, int height, const uint16_t* source, uint16_t* destination,
                                        int srcBpp, int dstBpp, MP_Params* params);

// Rows above and below a pixel that its window reaches (the descriptors' reach): the
// radius of slider row 0 before any step rounding, for the kernels of the blur size
// (colour clouds, banding, colour smooth, sky smooth), of the colour denoise and of
// flatten and recover. The kernels' registered size is truncated before the
// kernel-size multiplier and can fall a row short of it: device stripes need at
// least this margin to match a whole run.
int MP_edgeAwareReachBlur(const MP_Params& params);
int MP_edgeAwareReachColor(const MP_Params& params);
int MP_edgeAwareReachFlatten(const MP_Params& params);

// How the colour denoise computes the pixels whose window stays inside the image, all
// with the same result bit for bit: 0 one at a time, 1 eight neighbours at a time in
// portable code, 2 eight at a time with the processor's vector unit where it has
// AVX2; 3 and 4 (the start value) the same as 1 and 2 from tiles of planes that the
// tasks convert once and claim one by one (MP_DeNoiseColorTiles.h). Colour clouds,
// banding, colour smooth and sky smooth follow modes 0 to 2 as well (3 and 4 count as 1
// and 2 there). Tests and benchmarks compare them.
void MP_setDeNoiseColorLanes(int mode);

// Table routines (job: MP_EdgeAwareJob; strength or exponent from it, curves from the block).
void MP_buildColorCloudsLUTs(const MP_MT_BandArgs& args);
void MP_buildDeNoiseBandingLUTs(const MP_MT_BandArgs& args);
void MP_buildDeNoiseColorLUTs(const MP_MT_BandArgs& args);
void MP_buildDeNoiseFlattenLUTs(const MP_MT_BandArgs& args);
void MP_buildColorSmoothLUTs(const MP_MT_BandArgs& args);

// Pixel routines: plain and blend variants.
void MP_calcColorCloudsRows(const MP_MT_BandArgs& args);
void MP_calcColorCloudsRowsBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseBandingRows(const MP_MT_BandArgs& args);
void MP_calcDeNoiseBandingRowsBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseColorTile(const MP_MT_BandArgs& args);
void MP_calcDeNoiseColorTileBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseFlattenRows(const MP_MT_BandArgs& args);
void MP_calcDeNoiseFlattenRowsBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseRecoverRows(const MP_MT_BandArgs& args);
void MP_calcDeNoiseRecoverRowsBlend(const MP_MT_BandArgs& args);
void MP_calcColorSmoothRows(const MP_MT_BandArgs& args);
void MP_calcSkySmoothRows(const MP_MT_BandArgs& args);
void MP_calcColorSmoothRowsBlend(const MP_MT_BandArgs& args);
