// Rectangle resampling of a 12-megapixel image: reduction to about one megapixel
// (area means) and to 3000 x 2250 (bilinear), on 1 band thread and on all of them.

#include "engine/MP_Resample.h"
#include "engine/MP_State.h"

#include <QThread>
#include <QThreadPool>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::vector<std::uint16_t> makeResampleSource()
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

// Arguments: band threads (0 = all), destination width and height.
void BM_ResampleRGB16Rect(benchmark::State& state)
{
    const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : QThread::idealThreadCount();
    MP_thread_count = threads;
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    const int dw = static_cast<int>(state.range(1));
    const int dh = static_cast<int>(state.range(2));
    const std::vector<std::uint16_t> source = makeResampleSource();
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
