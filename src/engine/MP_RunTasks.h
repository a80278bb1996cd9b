#pragma once
// Independent tasks on the engine's band-task pool, for any layer.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>

#include "engine/MP_Tasks.h"

namespace MP_RunTasks_detail
{
template <typename F> void trampoline(const MP_MT_BandArgs& args)
{
    (*static_cast<F*>(args.job))();
}
} // namespace MP_RunTasks_detail

// Runs task(i) once for every i of [0, count): on the calling thread and on up to
// threads - 1 band tasks beside it, each taking the next index nobody has taken yet, so
// that tasks of unequal length share the threads well; returns when all are done. The
// tasks must be independent of each other, must not throw and start no band tasks of their
// own; the band tasks go to the calling thread's group. With one thread (or one task)
// everything runs on the calling thread in order. Every index runs also while the engine's
// abort flag keeps band tasks from starting: the calling thread takes what they leave.
template <typename F> void MP_runTasks(int count, int threads, F&& task)
{
    if (count <= 0) return;
    std::atomic<int> next{0};
    auto work = [&]()
    {
        for (int i = next++; i < count; i = next++)
            task(i);
    };
    const int helpers = std::min(count, std::max(threads, 1)) - 1;
    MP_MT_BandArgs args;
    args.job = &work;
    for (int h = 0; h < helpers; ++h)
        MP_MT_StartTask(&MP_RunTasks_detail::trampoline<decltype(work)>, args);
    work();
    if (helpers > 0) MP_MT_WaitTasks();
}

// Runs work(i) once for every i in [0, count), on up to `threads` threads at once (one per
// processor when 0; the calling one among them), each taking the next i as it finishes one.
// For jobs that are whole runs of their own, which MP_runTasks cannot take: drawing a
// texture that is halved on band tasks, syncing a file. With engineWork every helper thread
// holds a band-task group of its own, so the band tasks a job starts and waits for are its
// own. A helper that cannot be started leaves its share to the others.
void MP_MT_RunSideBySide(std::int64_t count, int threads, const std::function<void(std::int64_t)>& work,
                         bool engineWork);
