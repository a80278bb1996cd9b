// The two viewers of the exposure series: one panorama frame at 1696 x 832 (the view of a
// 1920 x 1080 screen) from a 12-megapixel picture, and one sequence-player frame blended
// from two 12-megapixel exposures with their weight and ghost maps into the player's view
// of a 1920 x 1080 screen; on 1 band thread and on all of them. The player draws every
// 50 ms and the panorama paces itself by its first frame, so both must stay well below.

#include "engine/MP_State.h"
#include "engine/operators/display/MP_CompareViews.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

using bench::kHeight;
using bench::kWidth;

constexpr int kPanoramaViewW = 1696, kPanoramaViewH = 832;
// The frame view of the player on a 1920 x 1080 screen, fitted to a 4:3 picture.
constexpr int kSequenceViewW = 880, kSequenceViewH = 660;

void BM_PanoramaFrame(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> source = bench::Photograph();
    std::vector<std::uint32_t> frame(std::size_t(kPanoramaViewW) * kPanoramaViewH);
    float yaw = -1.57f;
    for (auto _ : state)
    {
        MP_UI_CalcPanoramaView(yaw, 0.1f, 1.3f, kPanoramaViewW, kPanoramaViewH, kPanoramaViewW, kWidth, kHeight,
                               source.data(), frame.data());
        yaw += 0.01f;
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kPanoramaViewW * kPanoramaViewH);
    state.counters["threads"] = threads;
}

void BM_SequenceFrame(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> first = bench::Photograph();
    const std::vector<std::uint16_t> second = bench::RandomRGB48();
    std::vector<std::uint16_t> weightA(std::size_t(kWidth) * kHeight, 30000);
    std::vector<std::uint16_t> weightB(std::size_t(kWidth) * kHeight, 45000);
    std::vector<std::int16_t> ghost(std::size_t(kWidth) * kHeight, 0);
    std::vector<std::uint32_t> frame(std::size_t(kSequenceViewW) * kSequenceViewH);
    float mix = 0.0f;
    for (auto _ : state)
    {
        MP_UI_CalcSequenceBlendView(kWidth, kHeight, first.data(), weightA.data(), ghost.data(), second.data(),
                                    weightB.data(), ghost.data(), kSequenceViewW, kSequenceViewH, frame.data(),
                                    mix, 0.75f, 1, 1);
        mix = mix > 0.95f ? 0.0f : mix + 0.05f;
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kSequenceViewW * kSequenceViewH);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_PanoramaFrame)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SequenceFrame)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
