// Display conversion of a 12-megapixel 16-bit RGB image to ARGB32, on 1 band thread and
// on all of them.

#include "engine/MP_State.h"
#include "engine/operators/display/MP_DisplayConvert.h"

#include <QThread>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::vector<std::uint16_t> makeDisplaySource()
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::uint32_t seed = 4711;
    for (auto& s : image)
    {
        seed = seed * 214013u + 2531011u;
        s = static_cast<std::uint16_t>(seed >> 16);
    }
    return image;
}

// Argument: band threads (0 = all).
void BM_ConvertRGB48ToARGB32(benchmark::State& state)
{
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : QThread::idealThreadCount();
    MP_thread_count = threads;
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    const std::vector<std::uint16_t> source = makeDisplaySource();
    std::vector<std::uint32_t> destination(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state)
    {
        MP_MT_ConvertRGB48ToARGB32(kWidth, kHeight, source.data(), destination.data());
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 10);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_ConvertRGB48ToARGB32)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
