#pragma once
// Runs a callable over bands of a range on the band-task pool. Internal to the
// engine's helper routines: the callable lives on the caller's stack and is the
// band's job record, so nothing static is shared between callers.

#include <type_traits>

#include "engine/MP_Tasks.h"

namespace MP_BandRunner_detail
{
template <typename F> void trampoline(const MP_MT_BandArgs& args)
{
    (*static_cast<F*>(args.job))(args.y0, args.y1);
}
} // namespace MP_BandRunner_detail

// Cuts [0, total) into `count` bands (band j ends at trunc(j x total / count),
// empty bands skipped), runs fn(from, to) for each as a band task and waits.
// A count of 1 or less runs fn(0, total) on the calling thread.
template <typename F> void MP_runBands(int total, int count, F&& fn)
{
    if (total <= 0) return;
    if (count <= 1)
    {
        fn(0, total);
        return;
    }
    using Fn = std::remove_reference_t<F>;
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&fn));
    MP_MT_ForEachSingleBand(total, count,
                            [&](int from, int to)
                            {
                                args.y0 = from;
                                args.y1 = to;
                                MP_MT_StartTask(&MP_BandRunner_detail::trampoline<Fn>, args);
                            });
    MP_MT_WaitTasks();
}

// Cuts the 65,536 entries of a lookup table into `threads` ranges and runs
// fn(first, end) for each as a band task, then waits.
template <typename F> void MP_runTableBands(int threads, F&& fn)
{
    using Fn = std::remove_reference_t<F>;
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&fn));
    MP_MT_ForEachTableBand(threads,
                           [&](int from, int to)
                           {
                               args.y0 = from;
                               args.y1 = to;
                               MP_MT_StartTask(&MP_BandRunner_detail::trampoline<Fn>, args);
                           });
    MP_MT_WaitTasks();
}
