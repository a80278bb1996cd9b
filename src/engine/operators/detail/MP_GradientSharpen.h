#pragma once
// Gradient sharpening and softening: the local contrast of the image at full strength
// (GradientHDSharpen) or neutral strength (GradientSoften), mixed into the source through
// a mask of the luminance gradient, strongest at edges for the sharpener and in flat areas
// for the softener.
//
// Rows: p[0] "Radius" of the gradient (up to 50 px), p[1] "Konturen" (the mask's power),
// p[2] "Stärke" (the mix), p[3] "Qualität" (not read), p[4] "Maskierung" (handed to the
// local contrast), layer row 5, geometry row 6. The block's lx must describe the gradient
// radius (the kernel runner fills it). The caller's block comes back unchanged apart from
// the prepared geometry sets of row 6.
//
// They return MP_SUCCESS, MP_OUTOFMEMORY when a work plane cannot be had or the local
// contrast fails (nothing written), MP_ZEROPOINTER for a missing image. The local contrast
// reports into the second half of the progress span, the gradient mask into the first.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelGradientHDSharpen(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);
[[nodiscard]] int MP_calcPixelGradientSoften(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
