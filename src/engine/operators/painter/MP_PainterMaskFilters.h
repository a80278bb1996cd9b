#pragma once
// Whole-mask filters of the selective painter, also used by the selection masks: soft
// erosion and dilation, the 3 x 3 median, a box blur and the boolean paste of grey16
// masks, in place. Rows run as MP_thread_count
// band tasks; iterations alternate between the mask and a plane in the engine scratch
// buffer, and after an odd count the result is copied back into the mask.
//
// Results: MP_SUCCESS, MP_NORESOLUTION for a width or height below 1, MP_ZEROPOINTER for
// a null mask, MP_OUTOFMEMORY when the scratch buffer cannot hold width x height samples
// (the mask is then unchanged). Neighbours outside the image repeat the nearest pixel.

#include <cstdint>

// Soft erosion: each pixel c becomes (c + sum of w x n) / (1 + sum of w) over the
// neighbours n darker than c, edge neighbours weighing 16 and corners 8.
[[nodiscard]] int MP_MT_CalcSPGrey16Erode(int iterations, int width, int height, std::uint16_t* mask);

// 3 x 3 median.
[[nodiscard]] int MP_MT_CalcSPGrey16Median(int iterations, int width, int height, std::uint16_t* mask);

// Soft dilation: the same over the neighbours brighter than c. Prints its time while
// timing output is on.
[[nodiscard]] int MP_MT_CalcSPGrey16Dilate(int iterations, int width, int height, std::uint16_t* mask);

// Box blur: strong (not 0) kernel max(18, M / 70) in 3 passes, else max(6, M / 210) in 2,
// M the longer side. MP_OUTOFMEMORY when the blur has no work plane (mask unchanged).
[[nodiscard]] int MP_MT_CalcSPGrey16Blur(int strong, int width, int height, std::uint16_t* mask);

// destination = source (mode 0), max (1), min (2) or |destination - source| (3); any
// other mode changes nothing and succeeds. MP_NORESOLUTION, MP_ZEROPOINTER as above.
[[nodiscard]] int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const std::uint16_t* source,
                                                 std::uint16_t* destination);
