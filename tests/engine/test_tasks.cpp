/*
 * Checks how rows and table entries are cut into bands, how bands run as tasks and how task groups
 * keep concurrent drivers apart. The cutting tests collect the bands in plain vectors and compare
 * their borders. Most running tests count visits in the shared array g_visits, to which a task
 * adds the weight carried in its arguments. The order matters there: size the counters, start the
 * tasks, wait or join, and only then read or replace the array. Thread count and abort flag are
 * engine globals, which the tests set through scoped guard objects.
 */
#include "engine/MP_BandRunner.h"
#include "engine/MP_RunTasks.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <numeric>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using Band = std::pair<int, int>;

std::vector<Band> tableBands(int threads)
{
    std::vector<Band> bands;
    // The callback appends to a plain vector without a lock, so this relies on the cutter calling
    // it serially and before it returns.
    MP_MT_ForEachTableBand(threads, [&](int y0, int y1) { bands.emplace_back(y0, y1); });
    return bands;
}

std::vector<Band> singleBands(int height, int count)
{
    std::vector<Band> bands;
    MP_MT_ForEachSingleBand(height, count, [&](int y0, int y1) { bands.emplace_back(y0, y1); });
    return bands;
}

struct Batches
{
    // Starts with one empty batch, because the band callback appends to back() before any batch
    // end has been reported.
    std::vector<std::vector<Band>> batches{{}};
    std::vector<int> ends; // end row reached after each batch
};

Batches batchBands(int height, int threads)
{
    Batches result;
    MP_MT_ForEachBatchBand(
        height, threads, threads, [&](int y0, int y1) { result.batches.back().emplace_back(y0, y1); },
        [&](int, int y1)
        {
            // The end of a batch closes the current list and opens the next. The size of ends
            // therefore equals the number of finished batches.
            result.ends.push_back(y1);
            result.batches.emplace_back();
        });
    // The callback after the last batch has opened one more list that receives no bands; without
    // this removal each batch count would be one too high.
    result.batches.pop_back();
    return result;
}

// Bands are non-empty, follow each other without gap or overlap and cover [0, end).
void expectCovers(const std::vector<Band>& bands, int end)
{
    // Holds the first row not yet covered. For {0,2}, {2,4}, {4,7} it goes 0, 2, 4, 7; a gap or an
    // overlap makes the next band start at another row. An empty list passes only when end is 0.
    int next = 0;
    for (const Band& band : bands)
    {
        EXPECT_EQ(band.first, next);
        EXPECT_GT(band.second, band.first);
        next = band.second;
    }
    EXPECT_EQ(next, end);
}

std::vector<Band> flatten(const Batches& b)
{
    // Joining the batches in order lets expectCovers check the borders between batches as well as
    // those inside them.
    std::vector<Band> all;
    for (const auto& batch : b.batches)
        all.insert(all.end(), batch.begin(), batch.end());
    return all;
}
} // namespace

TEST(BandCutting, TablePass)
{
    // Borders are truncated products: 65536 / 3 = 21845.3 gives 21845 and 2 * 65536 / 3 = 43690.7
    // gives 43690. The last band ends at exactly 65536, so no entry is lost to the rounding.
    EXPECT_EQ(tableBands(3), (std::vector<Band>{{0, 21845}, {21845, 43690}, {43690, 65536}}));
    EXPECT_EQ(tableBands(1), (std::vector<Band>{{0, 65536}}));
    for (int threads : {2, 7, 32, 64})
    {
        const auto bands = tableBands(threads);
        EXPECT_EQ(static_cast<int>(bands.size()), threads);
        expectCovers(bands, 65536);
    }
}

TEST(BandCutting, SinglePassSkipsEmptyBands)
{
    // With 32 bands for 10 rows the truncated borders 10 * k / 32 repeat: k = 0 to 3 give 0 and k
    // = 4 gives 1. Bands whose two borders are equal are left out, which leaves ten bands of one
    // row.
    EXPECT_EQ(singleBands(10, 32).size(), 10u);
    expectCovers(singleBands(10, 32), 10);
    EXPECT_EQ(
        singleBands(1000, 8),
        (std::vector<Band>{
            {0, 125}, {125, 250}, {250, 375}, {375, 500}, {500, 625}, {625, 750}, {750, 875}, {875, 1000}}));
    // 7 / 3 truncates to 2 and 14 / 3 to 4, so the last band gets three rows where the others get
    // two.
    EXPECT_EQ(singleBands(7, 3), (std::vector<Band>{{0, 2}, {2, 4}, {4, 7}}));
    EXPECT_TRUE(singleBands(0, 8).empty());
}

TEST(BandCutting, BatchCountsAndProgressPoints)
{
    const Batches small = batchBands(1000, 8); // 1000 / 512 truncates to one batch
    ASSERT_EQ(small.batches.size(), 1u);
    EXPECT_EQ(small.batches[0].size(), 8u);
    expectCovers(flatten(small), 1000);

    // 4000 / 512 is 7.8 and truncates to seven batches. The leftover rows are spread over the
    // batches instead of forming an eighth.
    const Batches large = batchBands(4000, 8);
    ASSERT_EQ(large.batches.size(), 7u);
    for (const auto& batch : large.batches)
        EXPECT_EQ(batch.size(), 8u);
    expectCovers(flatten(large), 4000);
    EXPECT_EQ(large.ends[0], 571); // progress is reported after batches 0 and 4
    // Batch k ends at 4000 * (k + 1) / 7, truncated: 571 for k = 0, 2857 for k = 4 and the full
    // 4000 for k = 6.
    EXPECT_EQ(large.ends[4], 2857);
    EXPECT_EQ(large.ends[6], 4000);

    const Batches tiny = batchBands(10, 32); // fewer rows than threads
    ASSERT_EQ(tiny.batches.size(), 1u);
    EXPECT_EQ(tiny.batches[0].size(), 10u);
    expectCovers(flatten(tiny), 10);
}

TEST(BandCutting, BatchBandsCoverEveryRow)
{
    for (int threads : {1, 3, 8, 12, 32})
        for (int height : {1, 63, 64, 65, 767, 4000, 4001, 9999, 12345})
        {
            // Compares the batches really produced with what MP_MT_BatchCount announces, so the
            // loop and the count function cannot drift apart unnoticed.
            const Batches b = batchBands(height, threads);
            EXPECT_EQ(static_cast<int>(b.batches.size()), MP_MT_BatchCount(height, threads));
            expectCovers(flatten(b), height);
        }
}

namespace
{
// Counts the visits of every row or table entry; shared by the runner tests.
std::vector<std::atomic<int>> g_visits;

void countTaskRows(const MP_MT_BandArgs& args)
{
    // Adds the weight from i0 instead of 1, so a sum also shows whether the arguments arrived. The
    // counters are atomic because bands run in parallel; relaxed order is enough since the tests
    // read them after waiting for the tasks.
    for (int y = args.y0; y < args.y1; ++y)
        g_visits[static_cast<std::size_t>(y)].fetch_add(args.i0, std::memory_order_relaxed);
}

void resetVisits(std::size_t size)
{
    // Atomics can be neither copied nor moved, so the vector is built anew and its buffer taken
    // over; resize() would not compile. The new counters start at zero. No task may still be
    // running here.
    g_visits = std::vector<std::atomic<int>>(size);
}

bool visitedOnce(int weight)
{
    // Demands the exact weight: a missed row holds 0 and a row visited twice holds double. With
    // weight 0 the same check proves that nothing ran. An empty array passes.
    for (const auto& v : g_visits)
        if (v.load() != weight) return false;
    return true;
}

MP_MT_BandArgs weightedArgs(int weight)
{
    MP_MT_BandArgs args;
    // The rows stay unset, as the runners fill in y0 and y1 for each band. Tests that start tasks
    // directly must set them themselves.
    args.i0 = weight;
    return args;
}
} // namespace

TEST(BandRunners, EveryRowOnceWithTheDriversWords)
{
    MP_TestRestore<int> threads(MP_thread_count, 4);
    resetVisits(65536);
    // The table pass takes no size and visits 65536 entries, so the counters must have been sized
    // to that number beforehand.
    MP_MT_RunTablePass(&countTaskRows, weightedArgs(1));
    EXPECT_TRUE(visitedOnce(1));

    // Heights 1 and 3 lie below the four threads, so some bands would be empty. Weight 2
    // distinguishes these runs from the table pass.
    for (int height : {1, 3, 1000})
    {
        resetVisits(static_cast<std::size_t>(height));
        MP_MT_RunSinglePass(&countTaskRows, weightedArgs(2), height);
        EXPECT_TRUE(visitedOnce(2)) << height;
    }
    g_visits.clear();
}

TEST(BandRunners, IndependentTasksRunEveryIndexOnceAlsoAfterAnAbort)
{
    for (const int threads : {0, 1, 3, 8})
        for (const int count : {0, 1, 2, 37})
            for (const int abort : {0, 1})
            {
                SCOPED_TRACE(testing::Message()
                             << threads << " threads, " << count << " tasks, abort " << abort);
                MP_TestRestore<int> abortFlag(MP_abort, abort);
                std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
                // A plain vector suffices, since only the calling thread appends to it; tasks on
                // other threads just raise the atomic counter.
                std::vector<int> order; // of the tasks the calling thread ran
                const std::thread::id caller = std::this_thread::get_id();
                std::atomic<int> elsewhere{0};
                MP_runTasks(count, threads,
                            [&](int i)
                            {
                                runs[static_cast<std::size_t>(i)].fetch_add(1);
                                if (std::this_thread::get_id() == caller)
                                    order.push_back(i);
                                else
                                    elsewhere.fetch_add(1);
                            });
                // The tasks hold references to these locals, so MP_runTasks must not return before
                // the last one has finished. An abort must not drop any task either, unlike in the
                // band runners.
                for (const auto& n : runs)
                    EXPECT_EQ(n.load(), 1);
                // For several threads without an abort nothing is asserted about who ran what,
                // because scheduling may still leave every task to the caller.
                if (threads <= 1 || abort != 0)
                {
                    // Nothing left the calling thread, and it took the tasks in their order.
                    EXPECT_EQ(elsewhere.load(), 0);
                    std::vector<int> all(static_cast<std::size_t>(count));
                    std::iota(all.begin(), all.end(), 0);
                    EXPECT_EQ(order, all);
                }
            }
}

// Whole runs side by side: every index once, on at most the threads asked for; every helper
// thread of engine work holds a band-task group of its own, so a job may run band passes of
// its own beside the others.
TEST(BandRunners, WholeRunsSideBySideEachInABandTaskGroupOfItsOwn)
{
    // Three threads, so that the band pass inside a job is really split and has tasks to wait for.
    MP_TestRestore<int> threads(MP_thread_count, 3);
    for (const bool engineWork : {false, true})
        for (const int helpers : {0, 1, 4})
            for (const int count : {0, 1, 2, 23})
            {
                SCOPED_TRACE(testing::Message()
                             << helpers << " threads, " << count << " jobs, engine work " << engineWork);
                std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
                // -1 means the job has not run, -2 that it ran on the calling thread; otherwise
                // the entry is the group of the helper thread.
                std::vector<int> groups(static_cast<std::size_t>(count), -1);
                std::vector<int> rows(static_cast<std::size_t>(count), 0);
                std::atomic<int> inside{0}, most{0};
                const int callerGroup = MP_MT_CurrentGroup();
                const std::thread::id caller = std::this_thread::get_id();
                MP_MT_RunSideBySide(
                    count, helpers,
                    [&](std::int64_t i)
                    {
                        const int now = ++inside;
                        // Keeps the highest number of jobs seen inside at once. A failed exchange
                        // reloads seen: with now = 3 and another thread storing 4, seen becomes 4,
                        // the condition fails and the larger value stays.
                        for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);)
                            ;
                        const std::size_t k = std::size_t(i);
                        runs[k].fetch_add(1);
                        groups[k] = std::this_thread::get_id() == caller ? -2 : MP_MT_CurrentGroup();
                        if (engineWork)
                        {
                            // A band pass of the job's own, waited for in its own group.
                            std::vector<std::atomic<int>> visits(300);
                            MP_MT_BandArgs args;
                            // A lambda without captures can serve as a task function, so the
                            // counters travel through the job pointer. They live on this job's
                            // stack, which requires the pass to wait for all its bands before
                            // returning.
                            args.job = &visits;
                            MP_MT_RunSinglePass(
                                [](const MP_MT_BandArgs& a)
                                {
                                    auto& v = *static_cast<std::vector<std::atomic<int>>*>(a.job);
                                    for (int y = a.y0; y < a.y1; ++y)
                                        v[std::size_t(y)].fetch_add(1);
                                },
                                args, 300);
                            // Counts the rows visited exactly once. If the pass returned before
                            // its own bands were done, the sum would fall short of 300.
                            for (const auto& v : visits)
                                rows[k] += v.load() == 1 ? 1 : 0;
                        }
                        --inside;
                    },
                    engineWork);
                // With 0 helpers the limit is the number of hardware threads instead of none.
                const int allowed =
                    helpers > 0 ? helpers : static_cast<int>(std::thread::hardware_concurrency());
                EXPECT_LE(most.load(), allowed);
                for (int i = 0; i < count; ++i)
                {
                    EXPECT_EQ(runs[std::size_t(i)].load(), 1) << i;
                    if (engineWork)
                    {
                        EXPECT_EQ(rows[std::size_t(i)], 300) << i;
                        // Jobs that ran on the calling thread are left out, as they may use the
                        // caller's own group.
                        if (groups[std::size_t(i)] != -2)
                        {
                            EXPECT_NE(groups[std::size_t(i)], callerGroup) << i;
                        }
                    }
                }
            }
}

namespace
{
void recordProgress(void* context, float fraction)
{
    // The context is the vector handed to MP_MT_RunBatches. It is appended to without a lock, so
    // reports must not overlap.
    static_cast<std::vector<float>*>(context)->push_back(fraction);
}
} // namespace

TEST(BandRunners, BatchesReportProgressEveryFourthBatch)
{
    MP_TestRestore<int> threads(MP_thread_count, 8);
    resetVisits(4000);
    std::vector<float> progress;
    MP_MT_RunBatches(&countTaskRows, weightedArgs(1), 4000, &recordProgress, &progress);
    EXPECT_TRUE(visitedOnce(1));
    // Seven batches report after batch 0 and batch 4 only; the end of the last batch, row 4000,
    // gives no report. Both sides divide the same whole numbers, so the exact comparison holds.
    EXPECT_EQ(progress, (std::vector<float>{571.0f / 4000.0f, 2857.0f / 4000.0f}));

    resetVisits(1000);
    MP_MT_RunBatches(&countTaskRows, weightedArgs(1), 1000); // without a progress report
    EXPECT_TRUE(visitedOnce(1));
    g_visits.clear();
}

namespace
{
// Records the rows each task saw, to show that submission copies the words.
std::atomic<int> g_rowSum{0};
void addFirstRow(const MP_MT_BandArgs& args)
{
    // The factor is 1 if the pointer f0 arrived and 0 if it was lost, so the sum checks both a
    // number and a pointer.
    g_rowSum.fetch_add(args.y0 * static_cast<int>(args.f0 != nullptr), std::memory_order_relaxed);
}
} // namespace

TEST(BandTasks, SubmissionCopiesTheWords)
{
    float dummy = 0.0f;
    MP_MT_BandArgs args;
    args.f0 = &dummy;
    g_rowSum = 0;
    for (int y = 1; y <= 600; ++y) // more tasks than a group holds at first
    {
        args.y0 = y;
        MP_MT_StartTask(&addFirstRow, args);
    }
    args.y0 = 1000000; // changed after the last submission: no task may see it
    EXPECT_EQ(MP_MT_WaitTasks(), 0);
    // The sum 1 + 2 + ... + 600 is 180300. A task reading the shared args late would add a wrong
    // row, and a single 1000000 would already exceed it.
    EXPECT_EQ(g_rowSum.load(), 600 * 601 / 2);
    EXPECT_EQ(MP_MT_WaitTasks(), 0); // empty group: returns at once
}

TEST(BandTasks, AbortFlagStartsNothing)
{
    MP_TestRestore<int> abortFlag(MP_abort, 1);
    resetVisits(100);
    MP_MT_StartTask(&countTaskRows,
                    []
                    {
                        MP_MT_BandArgs a = weightedArgs(1);
                        a.y1 = 100;
                        return a;
                    }());
    // All three ways of starting bands are tried on the same counters, so one visit from any of
    // them would show.
    MP_MT_RunSinglePass(&countTaskRows, weightedArgs(1), 100);
    MP_MT_RunBatches(&countTaskRows, weightedArgs(1), 100);
    EXPECT_EQ(MP_MT_WaitTasks(), 0);
    EXPECT_TRUE(visitedOnce(0));
    g_visits.clear();
}

TEST(BandTasks, CopyRowsIsCompleteWithAnyBandCountAndAfterAnAbort)
{
    std::vector<std::uint8_t> source(1237 * 7);
    // The factor 31 is odd, so the pattern repeats only after 256 bytes. Steps of 1237 bytes shift
    // it by 213, hence rows copied to the wrong place differ from the source.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = std::uint8_t(i * 31 + 7);
    for (const int threads : {1, 3, 8})
        for (const int abort : {0, 1})
        {
            MP_TestRestore<int> count(MP_thread_count, threads);
            MP_TestRestore<int> abortFlag(MP_abort, abort);
            std::vector<std::uint8_t> target(source.size(), 0);
            MP_MT_CopyRows(target.data(), source.data(), 1237, 7);
            EXPECT_EQ(target, source) << threads << " threads, abort " << abort;
        }
}

// Claimed blocks: every item of [0, total) once, in blocks of consecutive items none
// smaller than asked for (but the last), on any number of workers, and complete while an
// abort keeps band tasks from starting (the calling thread takes every block then).
TEST(BandTasks, ClaimedBlocksVisitEveryItemOnce)
{
    struct SCase
    {
        int total, tasks, minBlock;
    };
    // The edges: no items, fewer items than workers, more workers than usual, 3001 items in blocks
    // from 1000, which can leave a last block of one, and a minimum equal to the total.
    const SCase cases[] = {{0, 8, 1},   {1, 8, 1},    {7, 3, 1},     {100, 1, 1},     {100, 3, 1},
                           {100, 8, 4}, {3001, 8, 1}, {3001, 40, 1}, {3001, 8, 1000}, {50, 8, 50}};
    for (const SCase& c : cases)
        for (const int abort : {0, 1})
        {
            SCOPED_TRACE(testing::Message() << c.total << " items, " << c.tasks << " workers, blocks from "
                                            << c.minBlock << ", abort " << abort);
            MP_TestRestore<int> abortFlag(MP_abort, abort);
            std::vector<std::atomic<int>> visits(static_cast<std::size_t>(c.total));
            std::atomic<int> shortBlocks{0};
            MP_runClaimedBlocks(c.total, c.tasks, c.minBlock,
                                [&](int from, int to)
                                {
                                    // A block below the minimum is accepted only if it ends at the
                                    // total, which marks it as the last one.
                                    if (to - from < c.minBlock && to != c.total) ++shortBlocks;
                                    for (int i = from; i < to; ++i)
                                        ++visits[static_cast<std::size_t>(i)];
                                });
            EXPECT_EQ(shortBlocks.load(), 0);
            for (int i = 0; i < c.total; ++i)
                ASSERT_EQ(visits[static_cast<std::size_t>(i)].load(), 1) << "item " << i;
        }
}

TEST(BandTasks, InvalidGroupsStartNothing)
{
    resetVisits(10);
    MP_MT_BandArgs args = weightedArgs(1);
    args.y1 = 10;
    // Valid groups run from 0 to MP_MT_GROUP_COUNT - 1, so these lie just below, just above and
    // far above the range. Waiting on them must return at once with 0.
    for (int group : {-1, MP_MT_GROUP_COUNT, 1000})
    {
        MP_MT_StartTaskInGroup(&countTaskRows, args, group);
        EXPECT_EQ(MP_MT_WaitTasksInGroup(group), 0);
    }
    EXPECT_TRUE(visitedOnce(0));
    g_visits.clear();
}

TEST(BandTasks, NumberedGroupsServeConcurrentWorkers)
{
    MP_TestRestore<int> threads(MP_thread_count, 3);
    constexpr int kWorkers = 8;
    constexpr int kRows = 500;
    resetVisits(kWorkers * kRows);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back(
            [w]
            {
                // Each worker owns group 1 + w and covers its own slice of rows.
                MP_MT_BandArgs args = weightedArgs(1);
                // Twenty rounds of 25 rows make 500. Worker 2 in round 3 with k = 4 takes row 1000
                // + 75 + 4 = 1079. The wait after each round reuses the group once it has been
                // emptied.
                for (int round = 0; round < 20; ++round)
                {
                    for (int k = 0; k < kRows / 20; ++k)
                    {
                        args.y0 = w * kRows + round * (kRows / 20) + k;
                        args.y1 = args.y0 + 1;
                        MP_MT_StartTaskInGroup(&countTaskRows, args, 1 + w);
                    }
                    MP_MT_WaitTasksInGroup(1 + w);
                }
            });
    for (auto& t : workers)
        t.join();
    EXPECT_TRUE(visitedOnce(1));
    g_visits.clear();
}

namespace
{
// A band task that is itself a driver: it starts bands in its own group and waits.
void nestedDriver(const MP_MT_BandArgs& args)
{
    MP_MT_BandArgs inner = weightedArgs(1);
    for (int y = args.y0; y < args.y1; ++y)
    {
        inner.y0 = y;
        inner.y1 = y + 1;
        MP_MT_StartTaskInGroup(&countTaskRows, inner, args.i1);
    }
    // Waits on the thread that runs this task, while its bands may still be queued behind other
    // drivers.
    MP_MT_WaitTasksInGroup(args.i1);
}
} // namespace

TEST(BandTasks, WaitingPoolThreadsRunTheirOwnQueuedBands)
{
    // With every pool thread waiting for bands that sit in the queue behind them, the
    // waits must run those bands themselves instead of blocking for ever.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int savedMax = pool->maxThreadCount();
    // Two pool threads for four drivers: both can be occupied by waiting drivers, with no thread
    // left to take the bands.
    pool->setMaxThreadCount(2);
    resetVisits(400);
    MP_MT_BandArgs outer;
    for (int w = 0; w < 4; ++w)
    {
        outer.y0 = w * 100;
        outer.y1 = outer.y0 + 100;
        // Groups 10 to 13 keep the inner bands apart from the drivers, which are started in the
        // caller's current group. Waiting in that same group would make a driver wait for itself.
        outer.i1 = 10 + w;
        MP_MT_StartTask(&nestedDriver, outer);
    }
    MP_MT_WaitTasks();
    // The pool is shared by the whole process, so the limit is put back before the check.
    pool->setMaxThreadCount(savedMax);
    EXPECT_TRUE(visitedOnce(1));
    g_visits.clear();
}

TEST(BandTasks, HeldGroupsKeepConcurrentDriversApart)
{
    MP_TestRestore<int> threads(MP_thread_count, 3);
    EXPECT_EQ(MP_MT_CurrentGroup(), 0);
    {
        // Holding a group makes it the current one of this thread; the scopes show that releasing
        // the inner one brings back the outer, and releasing that brings back 0.
        CBandTaskGroup outer;
        EXPECT_GT(outer.group(), 0);
        {
            CBandTaskGroup inner;
            EXPECT_NE(inner.group(), outer.group());
            EXPECT_EQ(MP_MT_CurrentGroup(), inner.group());
        }
        EXPECT_EQ(MP_MT_CurrentGroup(), outer.group());
    }
    EXPECT_EQ(MP_MT_CurrentGroup(), 0);

    // More drivers than groups: the last ones wait until a group comes free. Each starts
    // and waits for its own bands only, through the plain calls.
    constexpr int kWorkers = 40;
    constexpr int kRows = 200;
    resetVisits(kWorkers * kRows);
    std::atomic<int> wrongGroups{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w)
        workers.emplace_back(
            [w, &wrongGroups]
            {
                // Declared first, so it is released last, after the final wait. Its release at the
                // end of the lambda is what lets a worker beyond the number of groups go on.
                CBandTaskGroup held;
                if (held.group() == 0 || MP_MT_CurrentGroup() != held.group()) ++wrongGroups;
                MP_MT_BandArgs args = weightedArgs(1);
                for (int round = 0; round < 10; ++round)
                {
                    for (int k = 0; k < kRows / 10; ++k)
                    {
                        args.y0 = w * kRows + round * (kRows / 10) + k;
                        args.y1 = args.y0 + 1;
                        // No group is named, so the band goes to the one this thread holds. Worker
                        // 3 in round 2 with k = 5 takes row 600 + 40 + 5 = 645.
                        MP_MT_StartTask(&countTaskRows, args);
                    }
                    MP_MT_WaitTasks();
                }
            });
    for (auto& t : workers)
        t.join();
    EXPECT_EQ(wrongGroups.load(), 0);
    EXPECT_TRUE(visitedOnce(1));
    g_visits.clear();
}
