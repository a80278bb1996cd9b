#pragma once
// The glow kernels reached by name: Kirlian sends fading light streaks from every contrasty
// pixel along the smoothed gradient and lays the normalised glow over a smoothed copy of
// the image; SoftKirlian and FluidKirlian smear the image along its gradient field, one
// particle per pixel averaging the colours it passes (FluidKirlian with a doubled sideways
// push and an upward drift). Each takes width, height, the source, the destination (may be
// the source), two words handed on to a pre-pass and the parameter block, and returns
// MP_SUCCESS, MP_OUTOFMEMORY when a work image cannot be had (the destination untouched) or
// MP_ZEROPOINTER. The caller's source is never changed.

#include <cstdint>

struct MP_Params;

// p[0] gradient smoothing and pre-pass sharpness, p[1] persistence, p[2] intensity, p[3] base
// brightness, p[4] direction and speed, p[5] bending, p[6] noise, p[7] target colour in
// columns 2..4; layer row 8, geometry row 9.
[[nodiscard]] int MP_calcPixelKirlian(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int, int, MP_Params* params);
// p[0] gradient smoothing, p[1] path length, p[2] flow strength (0.5 none); layer row 3,
// geometry row 4.
[[nodiscard]] int MP_calcPixelSoftKirlian(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int, int, MP_Params* params);
[[nodiscard]] int MP_calcPixelFluidKirlian(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int, int, MP_Params* params);
// Flames rising from the contrasty parts of the picture: p[0] gradient smoothing, p[1]
// persistence, p[2] intensity, p[3] glow share, p[4] sideways drift, p[5] bending, p[7] flame
// colour in columns 2..4; layer row 8, geometry row 9.
[[nodiscard]] int MP_calcPixelFire(int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination, int, int, MP_Params* params);
// Smoke rising the same way, stirred by a turbulence field: p[0] gradient smoothing and
// softening, p[2] density, p[3] sideways drift, p[4] gradient influence, p[5] turbulence, p[6]
// variation, p[7] smoke colour in columns 2..4; layer row 8, geometry row 9.
[[nodiscard]] int MP_calcPixelSmoke(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int, int, MP_Params* params);

// The gradient data of an image (three 16-bit channels per pixel: horizontal gradient,
// relative contrast, vertical gradient, 32767 standing for 0) over the footprint of radius R
// of the block's kernel shape, from the image's float luminance plane.
void MP_glowGradientData(const float* luminance, std::uint16_t* gradient, int width, int height, int R,
                         const MP_Params* params);
