// Rectangle resampling of a 12-megapixel image: reduction to about one megapixel
// (area means) and to 3000 x 2250 (bilinear), on 1 band thread and on all of them.

#include "engine/MP_Resample.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

using bench::kHeight;
using bench::kWidth;

// Arguments: band threads (0 = all), destination width and height.
void BM_ResampleRGB16Rect(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const int dw = static_cast<int>(state.range(1));
    const int dh = static_cast<int>(state.range(2));
    const std::vector<std::uint16_t> source = bench::RandomRGB48();
    std::vector<std::uint16_t> destination(static_cast<std::size_t>(dw) * dh * 3);
    for (auto _ : state)
    {
        MP_MT_ResampleRGB16Rect(dw, dh, dw, kWidth, kHeight, 0, 0, kWidth, kHeight, source.data(),
                                destination.data());
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * dw * dh);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_ResampleRGB16Rect)
    ->ArgNames({"threads", "w", "h"})
    ->ArgsProduct({{1, 0}, {1155}, {866}})
    ->ArgsProduct({{1, 0}, {3000}, {2250}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
