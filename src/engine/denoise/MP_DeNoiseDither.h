#pragma once
// Floyd-Steinberg error diffusion: DitherFS quantises each channel to a number of
// levels; RemoveArtifacts first smooths flat areas with a multi-scale mean and then
// re-quantises the smoothed image with the error weighted by each pixel's flatness.

#include <cstdint>

struct MP_Params;

// Drivers (see MP_KernelDriver). Both take their input from the destination and
// write the result back into it; the source is not read (callers pass the same
// buffer). MP_OUTOFMEMORY when a work buffer cannot be had; the destination is then
// untouched.
[[nodiscard]] int MP_calcPixelRemoveArtifacts(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);
[[nodiscard]] int MP_calcPixelDitherFS(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// Largest number of extra scales of RemoveArtifacts: the control's range 0..1 gives
// 1 to 9, the largest scale a radius of 511 pixels.
constexpr int MP_REMOVEARTIFACTS_MAX_SCALES = 9;
