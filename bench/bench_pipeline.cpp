// One full post-processing run with a luminance denoise operator over a 12-megapixel
// image, on 1 band thread and on all of them. Needs the post-processing library linked
// into the benchmark program.

#include "postprocessing/PostProcessing.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseNLM.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Smooth gradients with noise of a few hundred levels, as a high-ISO photo has.
std::vector<std::uint16_t> makeNoisyImage()
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(kWidth) * kHeight * 3);
    std::uint32_t seed = 4711;
    std::size_t i = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
        {
            const int gradients[3] = {8000 + x * 40000 / kWidth, 8000 + y * 40000 / kHeight,
                                      8000 + (x + y) * 40000 / (kWidth + kHeight)};
            for (int gradient : gradients)
            {
                seed = seed * 214013u + 2531011u;
                image[i++] = static_cast<std::uint16_t>(gradient + ((seed >> 16) & 0x3FF));
            }
        }
    return image;
}

// The denoise panel's default: luminance denoise at half strength and quality, flat mask,
// normal layer at full opacity, no geometry.
void addDefaultDenoise(CPostProcessing& pp)
{
    auto op = std::make_unique<SOperator>();
    op->setKernel(MP_Kernel::DeNoiseLumHD);
    op->parameters.resize(5);
    op->parameters[0].pfValues[0] = 0.5f;
    op->parameters[1].pfValues[0] = 0.5f;
    op->parameters[2].eType = eSPLINE;
    for (int k = 0; k < 6; ++k)
    {
        op->parameters[2].pfValues[2 * k] = 0.2f * k;
        op->parameters[2].pfValues[2 * k + 1] = 1.0f;
    }
    op->parameters[3].eType = eCOMBO;
    op->parameters[3].pfValues[1] = 100.0f;
    op->parameters[4].eType = eGEO;
    pp.m_vecOperators.append(*op);
}

void BM_PipelineDenoise(benchmark::State& state)
{
    bench::StartEngineOnce();
    const int threads = bench::UseThreads(state.range(0));

    const std::vector<std::uint16_t> source = makeNoisyImage();
    auto pp = std::make_unique<CPostProcessing>();
    addDefaultDenoise(*pp);
    for (auto _ : state)
    {
        state.PauseTiming();
        setPostProcessingImage(source.data(), kWidth, kHeight, 0, 0, false);
        state.ResumeTiming();
        pp->Process(kWidth, kHeight, false);
        benchmark::DoNotOptimize(postProcessingImage());
    }
    freePostProcessingImages();
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_PipelineDenoise)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
