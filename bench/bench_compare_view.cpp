// The compare dock's split view of a 12-megapixel picture before and after processing,
// rendered into its 282 x 282 view as on every pointer move, with and without luminance
// zones; on 1 band thread and on all of them.

#include "engine/operators/display/MP_CompareViews.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
using bench::kHeight;
using bench::kWidth;

constexpr int kView = 282 - 20;

// Arguments: band threads (0 = all), luminance zone mode.
void BM_CompareDockView(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const int zones = int(state.range(1));
    const std::vector<std::uint16_t> before = bench::Photograph();
    const std::vector<std::uint16_t> after = bench::RandomRGB48();
    std::vector<std::uint32_t> view(std::size_t(kView) * kView);
    int step = 0;
    for (auto _ : state)
    {
        const float x = 0.3f + 0.001f * float(step++ % 300);
        MP_UI_CalcCompareView(kView, kView, view.data(), kWidth, kHeight, before.data(), after.data(), true,
                              false, x, 0.0f, x, 1.0f, false, 1.0f / 22.0f, 21.0f / 22.0f, zones, true);
        benchmark::DoNotOptimize(view.data());
    }
    state.counters["threads"] = threads;
}

BENCHMARK(BM_CompareDockView)
    ->ArgNames({"threads", "zones"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 3})
    ->Args({0, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
