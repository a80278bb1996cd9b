// Display conversion of a 12-megapixel 16-bit RGB image to ARGB32, and the preview walk,
// on 1 band thread and on all of them.

#include "engine/MP_State.h"
#include "engine/operators/display/MP_DisplayConvert.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

using bench::kHeight;
using bench::kWidth;

// A 12 MP picture to ARGB32 by draw(source, destination), on state.range(0) band threads
// (0 = all).
template <typename Draw> void runDisplayBench(benchmark::State& state, Draw&& draw)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> source = bench::RandomRGB48();
    std::vector<std::uint32_t> destination(static_cast<std::size_t>(kWidth) * kHeight);
    for (auto _ : state)
    {
        draw(source.data(), destination.data());
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 10);
    state.counters["threads"] = threads;
}

void BM_ConvertRGB48ToARGB32(benchmark::State& state)
{
    runDisplayBench(state, [](const std::uint16_t* source, std::uint32_t* destination)
                    { MP_MT_ConvertRGB48ToARGB32(kWidth, kHeight, source, destination); });
}

BENCHMARK(BM_ConvertRGB48ToARGB32)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The preview of a whole 12 MP picture at its size (what the main window shows after each
// computation).
void BM_PreviewARGB32(benchmark::State& state)
{
    runDisplayBench(state,
                    [](const std::uint16_t* source, std::uint32_t* destination)
                    {
                        MP_UI_CalcPreviewARGB32(float(kWidth), float(kHeight), float(kWidth), float(kWidth),
                                                float(kHeight), 0.0f, 0.0f, float(kWidth), float(kHeight), source,
                                                destination, 0);
                    });
}

BENCHMARK(BM_PreviewARGB32)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
