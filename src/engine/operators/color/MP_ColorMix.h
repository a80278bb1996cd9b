#pragma once
// Colour mix, temperature, tint, red eyes and the blend back to the unprocessed image.
//
// OriginalBlend (run with the unprocessed image as source and the processed one as
// destination): amount row 0 (0.5 neutral, 1 restores the unprocessed image), "Maskierung"
// row 1, layer row 2, geometry row 3. ColorMix: amount row 0, colour row 1, layer row 2,
// geometry row 3; the pixel fades towards the colour scaled to its luminance. ColorTemperature:
// "Temperatur" row 0 (0.353851852 neutral), "Maskierung" row 1, layer row 2, geometry row 3;
// one power curve per channel. ColorTint: amount row 0 (0..1), tint curve over the luminance
// row 1, layer row 2, geometry row 3; a mix towards white. RedEyes: sensitivity row 0, layer
// row 1, geometry row 2; red that clearly dominates green and blue falls to their mean.
// Every driver returns MP_SUCCESS, MP_OUTOFMEMORY when its tables cannot be had (nothing is
// written then) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelOriginalBlend(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelColorMix(int width, int height, const std::uint16_t* source,
                                       std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);
[[nodiscard]] int MP_calcPixelColorTemperature(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelColorTint(int width, int height, const std::uint16_t* source,
                                        std::uint16_t* destination, int srcBpp, int dstBpp,
                                        MP_Params* params);
[[nodiscard]] int MP_calcPixelRedEyes(int width, int height, const std::uint16_t* source,
                                      std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params);

// The three power exponents of ColorTemperature at "Temperatur" p, cross-balanced and kept
// in 0..4: (1.525, 1, 0.525) at 0, about 1 at the default, (0.54, 0.83, 1.31) at 1.
void MP_colorTemperatureExponents(float p, float exponents[3]);

// Three tables of 65,536 entries one after another (red, green, blue), entry i of table c
// = (i / 65535)^exponents[c], written in one table pass.
void MP_MT_channelPowerLUTs(float* tables, const float exponents[3]);
