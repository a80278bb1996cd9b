#pragma once
// CPU drivers of the composite styles. Each runs a fixed chain of other kernels on a work image
// with a private copy of the parameter block and lays the result over the source once by its own
// layer and geometry rows. MP_SUCCESS, MP_OUTOFMEMORY without the work image (nothing written),
// MP_ZEROPOINTER for a missing image or block. Their controls are declared in
// MP_StylesKernels.h (MP_Controls::<Kernel>).

#include <cstdint>

struct MP_Params;

// An old print: fractal grain, fading colour, sepia toning, a softer contrast and a second grain.
[[nodiscard]] int MP_calcPixelAging(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// The photographic styles: a strength and, for most, dynamic luminance and grain; the
// controls after them as each recipe reads them (MP_StyleRecipe.cpp).
[[nodiscard]] int MP_calcPixelStyleButtercream(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleHolga(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleOrton(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleLomo(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleDurede(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleLithPrint(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleInfrared(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleHighKey(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleLowKey(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelStyleCross(int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int srcBpp, int dstBpp,
                                         MP_Params* params);

// Autumn: green hues turned toward yellow and red (darker greens more) by the strength, with
// value and saturation offsets (0.5 none) on the turned pixels; then grain and bloom when above
// 0.001. Without a blend it works straight in the destination.
[[nodiscard]] int MP_calcPixelStyleIndianSummer(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

// The autumn turn of one pixel (samples 0..1 in rgb, the result in out), for the driver and its
// tests: a the strength of the turn, v and u the value and saturation offsets.
void MP_indianSummerPixel(float a, float v, float u, const float (&rgb)[3], float (&out)[3]);
