#pragma once
// Gradation curves: a user curve turned into a gain table over the pixel's luminance
// (curve(x) / x, entry 0 is 0), so every channel of a pixel is scaled by one gain; the
// colour-channel kernels take one curve per channel, each still read at the luminance.
//
// GradationLagrange and LogGradationLagrange: spline row 0, layer row 1, geometry row 2;
// the logarithmic one squares the twelve entries of row 0 of the caller's block first.
// AdjustLuminance: eight sliders (rows 0..7) as the heights of a natural spline through
// (0, 0), (k / 9, p[k-1][0]) and (1, 1); layer row 8, geometry row 9. ColorGradation and
// LogColorGradation: red, green and blue splines in rows 0..2 (the logarithmic one squares
// them in place first), layer row 3, geometry row 4. With the engine option flags above 0
// the single-curve kernels weigh the luminance by the guide image.
// Every driver returns MP_SUCCESS, MP_OUTOFMEMORY (nothing written) when its tables or a
// guide it needs cannot be had, or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelGradationLagrange(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);
[[nodiscard]] int MP_calcPixelLogGradationLagrange(int width, int height, const std::uint16_t* source,
                                                   std::uint16_t* destination, int srcBpp, int dstBpp,
                                                   MP_Params* params);
[[nodiscard]] int MP_calcPixelAdjustLuminance(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params);
[[nodiscard]] int MP_calcPixelColorGradation(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelLogColorGradation(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);
