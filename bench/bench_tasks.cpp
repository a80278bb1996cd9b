// Cost of the band machinery itself: rounds of empty band tasks, with one band
// thread and with all of them. Rows are those of a 12-megapixel image (4000 x 3000).
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <atomic>

namespace
{
constexpr int kRows = 3000;
std::atomic<int> g_bands{0};

void emptyBand(const MP_MT_BandArgs&)
{
    g_bands.fetch_add(1, std::memory_order_relaxed);
}

void singlePass()
{
    MP_MT_RunSinglePass(&emptyBand, MP_MT_BandArgs{}, kRows);
}

void batches()
{
    MP_MT_RunBatches(&emptyBand, MP_MT_BandArgs{}, kRows);
}

void tablePass()
{
    MP_MT_RunTablePass(&emptyBand, MP_MT_BandArgs{});
}

// One round of a cutting form per iteration, with MP_thread_count = the argument.
void BM_EmptyRound(benchmark::State& state, void (*round)())
{
    const int saved = MP_thread_count;
    MP_thread_count = static_cast<int>(state.range(0));
    g_bands = 0;
    for (auto _ : state)
        round();
    state.counters["bands/round"] =
        static_cast<double>(g_bands.load()) / static_cast<double>(state.iterations());
    MP_thread_count = saved;
}

void threadCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->UseRealTime();
}

// Single pass: MP_thread_count bands, one wait.
BENCHMARK_CAPTURE(BM_EmptyRound, single_pass, &singlePass)->Apply(threadCounts);
// Batches over the whole image: a wait after every batch of about 64-row bands.
BENCHMARK_CAPTURE(BM_EmptyRound, batches, &batches)->Apply(threadCounts);
// Table pass: MP_thread_count ranges of a 65,536-entry table.
BENCHMARK_CAPTURE(BM_EmptyRound, table_pass, &tablePass)->Apply(threadCounts);
} // namespace
