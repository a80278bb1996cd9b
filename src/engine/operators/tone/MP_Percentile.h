#pragma once
// Percentile points and the manual white balance.
//
// percentbwpoint: shadow, mid and highlight sliders in rows 0..2 choose fractions of the
// pixels; the luminances below which those fractions lie map to 0, 0.5 and 1 with quadratic
// segments, each pixel's colour scaled by target / luminance. Layer row 3, geometry row 4.
// Whitebalance: a picked colour (row 0, entries 2..4) that should become neutral gives a
// gain per channel, (mean + 1 - channel)^2; layer row 1, geometry row 2.
// Both return MP_SUCCESS, MP_OUTOFMEMORY when the histogram cannot be had, or
// MP_ZEROPOINTER for a missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelpercentbwpoint(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelWhitebalance(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
