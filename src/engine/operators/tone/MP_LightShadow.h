#pragma once
// Lights and shadows bent by curves weighted by each pixel's luminance.
//
// LightShadow: white clip, black clip, highlight and shadow sliders in rows 0..3, layer
// row 4, geometry row 5; the luminance is clipped at a white and a black level, then the
// bright tones follow x^(b^2) and the dark ones (0.999 x + 0.001)^s. With the engine option
// flags above 0 the luminance is weighed by the guide image. LightShadowIter is the same
// without the two clips, on the caller's buffers: its grey plane must be there and its work
// buffer (width x height x 6 bytes) receives the guide image.
// ColorLightShadow: the colourfulness of the lights (row 0) and the shadows (row 1) through
// a log-power curve per channel rescaled to the pixel's channel sum; layer row 2, geometry 3.
// ExposureValue: exposure and its fine adjustment in rows 0 and 1, layer row 2, geometry row
// 3; a gain with a gamma, and for negative exposures up to 10 % of the image stretched back
// over the whole range.
// Drivers return MP_SUCCESS, MP_OUTOFMEMORY when a buffer cannot be had (nothing written)
// or MP_ZEROPOINTER for a missing image or buffer.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelLightShadow(int width, int height, const std::uint16_t* source,
                                          std::uint16_t* destination, int srcBpp, int dstBpp,
                                          MP_Params* params);
[[nodiscard]] int MP_calcPixelLightShadowIter(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int srcBpp, int dstBpp,
                                              MP_Params* params, std::uint16_t* greyPlane,
                                              std::uint16_t* work);
[[nodiscard]] int MP_calcPixelColorLightShadow(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int srcBpp, int dstBpp,
                                               MP_Params* params);
[[nodiscard]] int MP_calcPixelExposureValue(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
