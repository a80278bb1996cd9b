#pragma once
// Runs a callable over bands of a range on the band-task pool. Internal to the
// engine's helper routines: the callable lives on the caller's stack and is the
// band's job record, so nothing static is shared between callers.

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/MP_RunTasks.h"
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

// Runs fn(from, to) over consecutive blocks of [0, total), each exactly once, for work
// whose items do not depend on each other (fn starts no band tasks of its own): the
// blocks are MP_runTasks's tasks, so tasks - 1 band tasks and the calling thread take
// the next block until none is left. With about eight blocks per worker (none
// smaller than minBlock) a worker that the system holds back, or that got slower items,
// leaves its share to the others instead of keeping all of them waiting. The calling
// thread takes blocks too, so everything is done even when no band task could start
// (while the engine is told to stop). tasks of 1 or less, or a single block: fn(0, total)
// on the calling thread.
template <typename F> void MP_runClaimedBlocks(int total, int tasks, int minBlock, F&& fn)
{
    if (total <= 0) return;
    const std::int64_t workers = std::max(tasks, 1);
    const std::int64_t perBlock = std::max<std::int64_t>(
        std::max(minBlock, 1), (std::int64_t(total) + 8 * workers - 1) / (8 * workers));
    const int block = static_cast<int>(std::min<std::int64_t>(perBlock, total));
    const int blocks = (total + block - 1) / block;
    if (tasks <= 1 || blocks <= 1)
    {
        fn(0, total);
        return;
    }
    MP_runTasks(blocks, tasks,
                [&fn, total, block](int b)
                {
                    const std::int64_t from = std::int64_t(b) * block;
                    fn(static_cast<int>(from), static_cast<int>(std::min<std::int64_t>(from + block, total)));
                });
}

// MP_runClaimedBlocks for a band callback: fn gets the job and each block as y0..y1.
inline void MP_runClaimedBands(MP_MT_BandFunc fn, void* job, int total, int tasks, int minBlock)
{
    MP_runClaimedBlocks(total, tasks, minBlock,
                        [fn, job](int y0, int y1)
                        {
                            MP_MT_BandArgs args;
                            args.job = job;
                            args.y0 = y0;
                            args.y1 = y1;
                            fn(args);
                        });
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
