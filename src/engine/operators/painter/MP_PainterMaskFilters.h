#pragma once
// Whole-mask filters of the selective painter, also used by the selection masks: soft
// erosion and the 3 x 3 median of a grey16 mask, in place. Rows run as MP_thread_count
// band tasks; iterations alternate between the mask and a plane in the engine scratch
// buffer, and after an odd count the result is copied back into the mask.
//
// Results: MP_SUCCESS, MP_NORESOLUTION for a width or height below 1, MP_ZEROPOINTER for
// a null mask, MP_OUTOFMEMORY when the scratch buffer cannot hold width x height samples
// (the mask is then unchanged). Neighbours outside the image repeat the nearest pixel.

#include <cstdint>

// Soft erosion: each pixel c becomes (c + sum of w x n) / (1 + sum of w) over the
// neighbours n darker than c, edge neighbours weighing 16 and corners 8.
int MP_MT_CalcSPGrey16Erode(int iterations, int width, int height, std::uint16_t* mask);

// 3 x 3 median.
int MP_MT_CalcSPGrey16Median(int iterations, int width, int height, std::uint16_t* mask);
