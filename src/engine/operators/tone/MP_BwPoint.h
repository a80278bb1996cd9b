#pragma once
// Black and white point kernels: the tonal range between a black and a white point
// stretched onto 0..65535 through 16-bit lookup tables held in the engine scratch buffer.
//
// bwpoint and Halfbwpoint take the points from the block's lummin and lummax (0..1);
// automaticbwpoint too, with a layer row 0 and geometry row 1 (its callers measure the
// points first with MP_GetLuminanceMinMax); manualbwpoint takes them from two sliders,
// ManualRGBpoint from six, one black and one white per channel, and both leave the last
// points used in lummin and lummax. Every driver returns MP_SUCCESS, MP_OUTOFMEMORY when
// the table cannot be had (nothing written) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelbwpoint(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
// Half strength: each sample becomes the mean of itself and its full correction, rounded
// down. Not run by name; the weighted black and white kernels call it.
[[nodiscard]] int MP_calcPixelHalfbwpoint(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelautomaticbwpoint(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelmanualbwpoint(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelManualRGBpoint(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
