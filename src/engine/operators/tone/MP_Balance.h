#pragma once
// Automatic black and white points from the image itself: a histogram of the pixel means on
// a subsampled grid gives the darkest and brightest samples, whose mean colours are
// stretched towards black and white channel by channel through three 16-bit tables.
//
// BalanceShadowLight: shadow and light strengths in rows 0 and 1 (the slider value doubled),
// the same for all channels, with the measured colours damped; layer row 2, geometry row 3.
// BalanceRGBShadowLight: a shadow and a light strength per channel in rows 0..5 (red, green,
// blue), no damping; layer row 6, geometry row 7.
// Both return MP_SUCCESS, MP_OUTOFMEMORY when the histogram or the tables cannot be had
// (nothing written) or MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelBalanceShadowLight(int width, int height, const std::uint16_t* source,
                                                 std::uint16_t* destination, int srcBpp, int dstBpp,
                                                 MP_Params* params);
[[nodiscard]] int MP_calcPixelBalanceRGBShadowLight(int width, int height, const std::uint16_t* source,
                                                    std::uint16_t* destination, int srcBpp, int dstBpp,
                                                    MP_Params* params);
