#pragma once
// Whole-image sums in band tasks: each band adds its rows into its own slot, the
// calling thread adds the slots in band order after the wait, so no task ever adds
// into a shared accumulator.

#include "engine/MP_Tasks.h"

#include <cstddef>

// Runs fn over the single-pass bands of [0, height) cut into `bands`, with args.job
// = job and args.f0 = slots + k x stride for the k-th started band, and waits.
// Empty bands are not started; their slots (at the end) keep their values.
inline void MP_RunBandSums(MP_MT_BandFunc fn, void* job, int height, int bands, float* slots, int stride)
{
    MP_MT_BandArgs args;
    args.job = job;
    int k = 0;
    MP_MT_ForEachSingleBand(height, bands,
                            [&](int y0, int y1)
                            {
                                args.y0 = y0;
                                args.y1 = y1;
                                args.f0 = slots + std::ptrdiff_t(k++) * stride;
                                MP_MT_StartTask(fn, args);
                            });
    MP_MT_WaitTasks();
}

// The slots added in order.
inline float MP_AddSlots(const float* slots, int count)
{
    float sum = 0.0f;
    for (int i = 0; i < count; ++i)
        sum += slots[i];
    return sum;
}
