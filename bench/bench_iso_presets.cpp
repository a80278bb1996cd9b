// One full post-processing run of a shipped "ISO n" denoise preset (as the automatic
// denoise selects them) over a 12-megapixel photograph, for a low, two middle (ISO 12800 with
// noise of 15 on the 8-bit scale), a high and the top ISO step, on 1 band thread and on all
// of them. The presets are read from the "settings"
// folder beside the benchmark program, where the build copies them.

#include "postprocessing/PostProcessing.h"
#include "postprocessing/ResultNoiseProbe.h"

#include "model/ExposureSeries.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace
{
// Gradients with Gaussian noise of the given strength (a fraction of full scale) in
// every channel.
std::vector<std::uint16_t> makeNoisyPhoto(float sigma)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(bench::kWidth) * bench::kHeight * 3);
    std::mt19937 random(4711);
    std::normal_distribution<float> noise(0.0f, sigma * 65535.0f);
    std::size_t i = 0;
    for (int y = 0; y < bench::kHeight; ++y)
        for (int x = 0; x < bench::kWidth; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const float base = 8000.0f + 30000.0f * float(x) / bench::kWidth + 6000.0f * c;
                image[i++] = static_cast<std::uint16_t>(std::clamp(base + noise(random), 0.0f, 65535.0f));
            }
    return image;
}

void startEngine()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       MP_SetStartValues();
                       MP_InitLookupTables();
                       (void)MP_kernelDrivers();
                       MP_UI_SetTimingOutput(0);
                   });
}

// The shipped "Prozentual" preset of an ISO step, null (the benchmark skipped) without it.
std::unique_ptr<CPostProcessing> shippedPreset(benchmark::State& state, int iso)
{
    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    auto pp = std::make_unique<CPostProcessing>();
    pp->setFilePath(folder + QString::asprintf("/settings/nivorelpp_v2_percent_iso%07d.ini", iso));
    if (pp->loadPreset() && !pp->m_vecOperators.isEmpty()) return pp;
    state.SkipWithError("shipped preset not found beside the benchmark program");
    return nullptr;
}

// ISO step of the preset and the noise of the photograph it is meant for.
void BM_IsoPreset(benchmark::State& state)
{
    startEngine();
    const int threads = bench::UseThreads(state.range(0));
    const int iso = static_cast<int>(state.range(1));
    const float sigma = static_cast<float>(state.range(2)) / 1000.0f;
    const auto pp = shippedPreset(state, iso);
    if (!pp) return;
    const std::vector<std::uint16_t> source = makeNoisyPhoto(sigma);
    for (auto _ : state)
    {
        state.PauseTiming();
        setPostProcessingImage(source.data(), bench::kWidth, bench::kHeight, 0, 0, false);
        state.ResumeTiming();
        pp->Process(bench::kWidth, bench::kHeight, false);
        benchmark::DoNotOptimize(postProcessingImage());
    }
    freePostProcessingImages();
    state.SetItemsProcessed(state.iterations() * bench::kWidth * bench::kHeight);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_IsoPreset)
    ->ArgNames({"threads", "iso", "sigma_permille"})
    ->ArgsProduct({{1, 0}, {100}, {2}})
    ->ArgsProduct({{1, 0}, {6400}, {45}})
    ->ArgsProduct({{1, 0}, {12800}, {59}})
    ->ArgsProduct({{1, 0}, {819200}, {250}})
    ->ArgsProduct({{1, 0}, {5000000}, {500}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// One step of the automatic denoise's search with the "ISO 12800" preset: its result
// noise from a full run, or measured on cut-outs around the noise rectangles. The
// photograph is the noisy gradient (rectangles nearly everywhere) or the same with its
// outside its middle 40 % x 40 % black, as at night (rectangles only in the lit middle).
void BM_SearchStep(benchmark::State& state)
{
    startEngine();
    const int threads = bench::UseThreads(state.range(0));
    const bool cutOuts = state.range(1) != 0;
    const bool night = state.range(2) != 0;
    const auto pp = shippedPreset(state, 12800);
    if (!pp) return;
    std::vector<std::uint16_t> source = makeNoisyPhoto(0.045f);
    if (night)
        for (int y = 0; y < bench::kHeight; ++y)
            for (int x = 0; x < bench::kWidth; ++x)
                if (std::abs(x - bench::kWidth / 2) > bench::kWidth / 5 ||
                    std::abs(y - bench::kHeight / 2) > bench::kHeight / 5)
                    std::fill_n(source.begin() + (std::ptrdiff_t(y) * bench::kWidth + x) * 3, 3,
                                std::uint16_t(0));
    // The photograph's series: the rectangles the full run and the probe measure in.
    CExposureSeries series{CExposureSeries::SDetached{}};
    series.m_NoiseRects = NoiseGridkspread(bench::kWidth, bench::kHeight, source.data());
    pp->setExposureSeries(&series);
    CResultNoiseProbe probe(1.0);
    float noise = 0.0f;
    for (auto _ : state)
    {
        if (cutOuts)
        {
            probe.measure(*pp, source.data(), bench::kWidth, bench::kHeight, bench::kWidth, bench::kHeight,
                          series.m_NoiseRects, &noise);
        }
        else
        {
            setPostProcessingImage(source.data(), bench::kWidth, bench::kHeight, bench::kWidth,
                                   bench::kHeight, false);
            pp->Process(bench::kWidth, bench::kHeight, false); // measures as it ends
        }
        benchmark::DoNotOptimize(noise);
    }
    freePostProcessingImages();
    pp->setExposureSeries(nullptr);
    state.counters["threads"] = threads;
    state.counters["share"] = cutOuts ? probe.lastShare() : 1.0;
}

BENCHMARK(BM_SearchStep)
    ->ArgNames({"threads", "cutouts", "night"})
    ->ArgsProduct({{1, 0}, {0, 1}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
