// One full post-processing run of a shipped "ISO n" denoise preset (as the automatic
// denoise selects them) over a 12-megapixel photograph, for a low, a middle, a high and the top ISO
// step, on 1 band thread and on all of them. The presets are read from the "settings"
// folder beside the benchmark program, where the build copies them.

#include "postprocessing/PostProcessing.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>

#include <cstdint>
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

// ISO step of the preset and the noise of the photograph it is meant for.
void BM_IsoPreset(benchmark::State& state)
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
    const int threads = bench::UseThreads(state.range(0));
    const int iso = static_cast<int>(state.range(1));
    const float sigma = static_cast<float>(state.range(2)) / 1000.0f;

    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    auto pp = std::make_unique<CPostProcessing>();
    pp->setFilePath(folder + QString::asprintf("/settings/nivorelpp_v2_percent_iso%07d.ini", iso));
    if (!pp->loadPreset() || pp->m_vecOperators.isEmpty())
    {
        state.SkipWithError("shipped preset not found beside the benchmark program");
        return;
    }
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
    ->ArgsProduct({{1, 0}, {819200}, {250}})
    ->ArgsProduct({{1, 0}, {5000000}, {500}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
