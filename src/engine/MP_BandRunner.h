#pragma once
// Runs a callable over bands of a range on the band-task pool. Internal to the
// engine's helper routines: the callable lives on the caller's stack and is the
// band's job record, so nothing static is shared between callers.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "engine/MP_Tasks.h"

namespace MP_BandRunner_detail
{
template <typename F> void trampoline(const MP_MT_BandArgs& args)
{
    (*static_cast<F*>(args.job))(args.y0, args.y1);
}

// The blocks of [0, total) that the workers of MP_runClaimedBlocks take one by one.
template <typename F> struct ClaimedBlocks
{
    F* fn;
    int total;
    int block;
    std::atomic<int> next{0};

    void work()
    {
        for (;;)
        {
            const std::int64_t from = std::int64_t(next.fetch_add(1, std::memory_order_relaxed)) * block;
            if (from >= total) return;
            (*fn)(static_cast<int>(from), static_cast<int>(std::min<std::int64_t>(from + block, total)));
        }
    }
};

template <typename C> void claimingTask(const MP_MT_BandArgs& args)
{
    static_cast<C*>(args.job)->work();
}
} // namespace MP_BandRunner_detail

// Runs fn(from, to) over consecutive blocks of [0, total), each exactly once, for work
// whose items do not depend on each other: tasks - 1 band tasks and the calling thread
// take the next block until none is left. With about eight blocks per worker (none
// smaller than minBlock) a worker that the system holds back, or that got slower items,
// leaves its share to the others instead of keeping all of them waiting. The calling
// thread takes blocks too, so everything is done even when no band task could start
// (while the engine is told to stop). tasks of 1 or less, or a single block: fn(0, total)
// on the calling thread.
template <typename F> void MP_runClaimedBlocks(int total, int tasks, int minBlock, F&& fn)
{
    if (total <= 0) return;
    const std::int64_t perBlock = std::max<std::int64_t>(
        std::max(minBlock, 1), (std::int64_t(total) + 8 * std::int64_t(std::max(tasks, 1)) - 1) /
                                   (8 * std::int64_t(std::max(tasks, 1))));
    const int block = static_cast<int>(std::min<std::int64_t>(perBlock, total));
    const int blocks = (total + block - 1) / block;
    if (tasks <= 1 || blocks <= 1)
    {
        fn(0, total);
        return;
    }
    using Fn = std::remove_reference_t<F>;
    using Claims = MP_BandRunner_detail::ClaimedBlocks<Fn>;
    Claims claims{&fn, total, block};
    MP_MT_BandArgs args;
    args.job = &claims;
    for (int i = 1; i < std::min(tasks, blocks); ++i)
        MP_MT_StartTask(&MP_BandRunner_detail::claimingTask<Claims>, args);
    claims.work();
    MP_MT_WaitTasks();
}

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
