// Box blur of a 12-megapixel RGB16 image with running sums: the cost per pass
// must not depend on the radius (5 against 200), on 1 band thread and on all.

#include "engine/MP_Blur.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

using bench::kHeight;
using bench::kWidth;

// Arguments: band threads (0 = all), radius, passes.
void BM_BlurRGB16(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const int radius = static_cast<int>(state.range(1));
    const int passes = static_cast<int>(state.range(2));
    const std::vector<std::uint16_t> source = bench::RandomRGB48(kWidth, kHeight, 99);
    std::vector<std::uint16_t> destination(source.size());
    for (auto _ : state)
    {
        MP_MT_BlurRGB16BufferKernelSize(radius * passes, passes, kWidth, kHeight, source.data(),
                                        destination.data(), 6, 6);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight * passes);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_BlurRGB16)
    ->ArgNames({"threads", "radius", "passes"})
    ->ArgsProduct({{1, 0}, {5, 200}, {1, 3}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same for a 16-bit plane (masks), one pass.
void BM_BlurPlane16(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const int radius = static_cast<int>(state.range(1));
    std::vector<std::uint16_t> plane(static_cast<std::size_t>(kWidth) * kHeight, 30000);
    for (auto _ : state)
    {
        MP_MT_BlurUnsignedShortBufferKernelSize(radius, 1, kWidth, kHeight, plane.data(), plane.data(), 2, 2);
        benchmark::DoNotOptimize(plane.data());
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_BlurPlane16)
    ->ArgNames({"threads", "radius"})
    ->ArgsProduct({{1, 0}, {5, 200}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
