#pragma once
// Exposure and white balance kernels of whole images, none of them in the operator list.
//
// SyntheticExposePicture: p[0] exposure v (0.5 unchanged). Above 0.5 the image is
// brightened, below darkened, by a power curve of each pixel's luminance that multiplies
// all three channels (the hue stays) plus an offset. Returns MP_SUCCESS, or MP_OUTOFMEMORY
// when its curve table cannot be had (nothing written).
//
// ReExposePicture: p[0] the old exposure a, p[1] the new one b; every sample goes through
// the power curve x^k with k = (1.5 - b)^1.3 / (1.5 - a)^1.3, so equal values leave the
// image as it is. Import and stacking call it with a = 0.5. Returns MP_SUCCESS, or
// MP_OUTOFMEMORY when its 16-bit table cannot be had (nothing written).
//
// LocalWhitebalance: p[0] radius (x 500 px), p[1] strength, layer row 2, geometry row 3.
// Each pixel divides out the colour cast of its bilateral, Gaussian-weighted neighbourhood
// mean. Returns MP_SUCCESS, or MP_OUTOFMEMORY when its luminance plane or work image
// cannot be had (nothing written).
//
// All three accept the same buffer as source and destination, and MP_ZEROPOINTER for a
// missing image or block.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelSyntheticExposePicture(int width, int height, const std::uint16_t* source,
                                                     std::uint16_t* destination, int srcBpp, int dstBpp,
                                                     MP_Params* params);
[[nodiscard]] int MP_calcPixelReExposePicture(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);
[[nodiscard]] int MP_calcPixelLocalWhitebalance(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);
