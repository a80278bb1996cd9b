// Noise analysis on a 12-megapixel image (4000 x 3000, mid-grey with Gaussian noise),
// with one band thread and with all of them.
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

const std::vector<std::uint16_t>& noisyImage()
{
    static const std::vector<std::uint16_t> image = []
    {
        std::vector<std::uint16_t> pixels(std::size_t(kWidth) * kHeight * 3);
        std::mt19937 random(42);
        std::normal_distribution<float> noise(0.0f, 900.0f);
        for (auto& v : pixels)
            v = static_cast<std::uint16_t>(std::clamp(24000.0f + noise(random), 0.0f, 65535.0f));
        return pixels;
    }();
    return image;
}

// The measures print their result lines unconditionally; keep them out of the report.
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int m_saved = -1;
};

template <class Run> void withThreads(benchmark::State& state, Run&& run)
{
    const auto& image = noisyImage();
    const int saved = MP_thread_count;
    MP_thread_count = static_cast<int>(state.range(0));
    {
        const QuietStdout quiet;
        run(state, image.data());
    }
    MP_thread_count = saved;
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

// The proposed strength from the rectangles found on the image (the source
// measurement at full size, including the one-third copy).
void BM_EstimateDeNoiseAll(benchmark::State& state)
{
    withThreads(state,
                [](benchmark::State& s, const std::uint16_t* image)
                {
                    MP_NoiseRects rects = NoiseGridkspread(kWidth, kHeight, image);
                    float v = 0.0f;
                    for (auto _ : s)
                        benchmark::DoNotOptimize(v = MP_EstimateDeNoiseAll(kWidth, kHeight, image, 1, rects));
                    s.counters["strength"] = v;
                });
}

// The rectangle search on its own (runs once per source image).
void BM_NoiseGridkspread(benchmark::State& state)
{
    withThreads(state,
                [](benchmark::State& s, const std::uint16_t* image)
                {
                    MP_NoiseRects rects;
                    for (auto _ : s)
                        benchmark::DoNotOptimize(rects = NoiseGridkspread(kWidth, kHeight, image));
                    s.counters["rects"] = rects.count();
                });
}

// The whole-image measure at import (every second row and column).
void BM_EstimateDeNoise(benchmark::State& state)
{
    withThreads(state,
                [](benchmark::State& s, const std::uint16_t* image)
                {
                    for (auto _ : s)
                        benchmark::DoNotOptimize(MP_EstimateDeNoise(kWidth, kHeight, image, 2));
                });
}

void threadCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_EstimateDeNoiseAll)->Apply(threadCounts);
BENCHMARK(BM_NoiseGridkspread)->Apply(threadCounts);
BENCHMARK(BM_EstimateDeNoise)->Apply(threadCounts);

} // namespace
