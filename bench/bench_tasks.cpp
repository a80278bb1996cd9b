// Cost of the band machinery itself: rounds of empty band tasks, with one band
// thread and with all of them. Rows are those of a 12-megapixel image (4000 x 3000).
// Then the plain passes over a whole 12-megapixel picture that the kernels and the
// pipeline run between their real work: the row copy and the luminance plane.
#include "engine/MP_Params.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <atomic>
#include <cstdint>
#include <vector>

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

// A 12 MP RGB16 picture into a buffer apart, rows shared out to the band threads (what the
// pipeline and the kernel runners do with a result). Both buffers are in memory before
// the timed copies.
void BM_CopyRows(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> source = bench::RandomRGB48();
    std::vector<std::uint16_t> destination(source.size(), 1);
    for (auto _ : state)
    {
        MP_MT_CopyRows(destination.data(), source.data(), bench::kHeight,
                       std::size_t(bench::kWidth) * 3 * sizeof(std::uint16_t));
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(source.size()) * 2 * 2);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_CopyRows)->ArgName("threads")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// The 16-bit luminance plane of a 12 MP picture, the first pass of every edge-aware kernel.
void BM_LuminancePlane(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> source = bench::RandomRGB48();
    std::vector<std::uint16_t> plane(source.size() / 3, 1);
    MP_Params params{};
    params.lumr = 0.3f;
    params.lumg = 0.59f;
    params.lumb = 0.11f;
    for (auto _ : state)
    {
        MP_runLuminancePlanePass(source.data(), plane.data(), bench::kWidth, bench::kHeight, &params);
        benchmark::DoNotOptimize(plane.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(plane.size()) * 8);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_LuminancePlane)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
