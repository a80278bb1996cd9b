#pragma once
// A black point, a gamma and a white point per channel: rows 0..2 red, 3..5 green, 6..8 blue
// (black, gamma, white), layer row 9, geometry row 10. The black point lies 2.5 % under its
// slider so that the darkest tones keep a little room; the gamma runs from 1.99 at 0 to
// 0.01 at 1, 1 at 0.5. Returns MP_SUCCESS, MP_OUTOFMEMORY when the blend's work image cannot
// be had (nothing written, the stage's progress reported complete) or MP_ZEROPOINTER for a
// missing image.

#include <cstdint>

struct MP_Params;

[[nodiscard]] int MP_calcPixelRGBTransform(int width, int height, const std::uint16_t* source,
                                           std::uint16_t* destination, int srcBpp, int dstBpp,
                                           MP_Params* params);
