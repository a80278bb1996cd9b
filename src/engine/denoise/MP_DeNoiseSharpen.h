#pragma once
// Sharpen kernels on the non-local-means machinery: the pixel is pushed away from
// the weighted mean of its similar neighbours instead of taking it, so structure
// that stands out from its neighbours is amplified while flat areas, whose mean is
// the pixel itself, stay as they are.
//
// - HD sharpen weighs every channel by its own patch distance and pushes by the
//   difference once (S = 2 c0 - E).
// - HD, UHD and U2HD luminance sharpen weigh all three channels by the luminance
//   patch distance and push by 1.2 times the difference.
//
// Both run the filter's passes, slices, tables and job block, and so share its
// non-reentrancy. The plain variants clamp the result to 0..1; with a layer effect
// or geometry sets the layer blend clamps it.

#include <cstdint>

struct MP_Params;

// The luminance kernels push 0.2 times further than the difference to the mean.
constexpr float MP_LUM_SHARPEN_EXTRA = 0.2f;

// Drivers (int width, height, RGB16 source, RGB16 destination, two unread ints,
// parameter block): MP_SUCCESS, or MP_OUTOFMEMORY before anything is written.
[[nodiscard]] int MP_calcPixelHDSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                                        int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelHDLumSharpen(int width, int height, const uint16_t* source,
                                           uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelUHDLumSharpen(int width, int height, const uint16_t* source,
                                            uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelU2HDLumSharpen(int width, int height, const uint16_t* source,
                                             uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
