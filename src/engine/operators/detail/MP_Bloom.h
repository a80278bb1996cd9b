#pragma once
// Glow kernels. ImageBloom lets bright regions bloom: the flat mean luminance of the
// neighbourhood, carrying the pixel's own colour ratios by the root of its luminance, tinted
// by a colour temperature, squared and mixed into the source (p[0] radius, p[1] strength,
// p[2] colour temperature, p[3] intensity spline over the luminance, layer row 4, geometry
// row 5). NeonLight makes pixels of one hue glow: a mask of how close each pixel's
// chromaticity lies to the glow colour, blurred widely, adds that colour to a darkened copy
// of the source (p[0] glow strength, p[1] glow width, p[2] darkening, colour row 3, layer
// row 4, geometry row 5). Both return MP_SUCCESS, MP_OUTOFMEMORY when a buffer cannot be had
// (nothing written) or MP_ZEROPOINTER; source and destination may be one buffer.

#include "engine/MP_Math.h"

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelImageBloom(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelNeonLight(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);

// NeonLight's mask sample (0..32767) of a pixel (samples 0..65535) for a glow colour (0..1).
int MP_neonLightMaskSample(const std::uint16_t* pixel, MP_float3 glow);
