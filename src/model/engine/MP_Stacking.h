#pragma once
// The combining kernels of the frame-stacking tool: a running sum for the plain mean,
// and the per-pixel median, sigma clipping and non-linear clipping of N frames.

#include <cstdint>

enum : int
{
    MP_STACK_MEDIAN = 1,
    MP_STACK_SIGMA = 2,
    MP_STACK_NONLINEAR = 3,
};

// sum[i] += frame[i] for all width x height x 3 values, in MP_thread_count bands.
void MP_MT_AddToSumBuffer(int width, int height, std::int32_t* sum, const std::uint16_t* frame);

// Combines the rows [firstRow, endRow) of n frames (each holding only those rows) into
// result (the whole image, three int32 per pixel) and adds the number of rejected values
// of each channel to the three totals. A band with a missing frame writes nothing.
// Methods other than 1..3 give the median.
void MP_MT_StackPixels(int method, int n, int firstRow, int endRow, int width,
                       const std::uint16_t* const* frames, std::int32_t* result, int* rejectedR,
                       int* rejectedG, int* rejectedB, float lowFactor, float highFactor);

// The factor the stacking tool passes for a method and frame count.
float MP_StackFactor(int method, int n);
