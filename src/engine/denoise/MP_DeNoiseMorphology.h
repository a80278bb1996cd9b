#pragma once
// Erosion and dilation (each pixel pulled towards the weighted mean of its darker
// or brighter 3 x 3 neighbours, in passes that follow the radius) and the Doppler
// mean (neighbours weighted by how much their luminance differs from the pixel's).

#include "engine/MP_Tasks.h"

#include <cstdint>

struct MP_Params;

// Drivers (see MP_KernelDriver): read the source, write the destination, which may
// be the same image. MP_OUTOFMEMORY when a work buffer cannot be had; the
// destination is then untouched.
[[nodiscard]] int MP_calcPixelErode(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDilate(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelDoppler(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// Largest Doppler radius: the reach of its weight table.
constexpr int MP_DOPPLER_MAX_RADIUS = 20;
