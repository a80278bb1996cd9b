// The edge-aware colour kernels, the variance, min/max and iterative denoise at
// their catalogue defaults (the three kernels without a catalogue entry at middle
// settings) on a 12-megapixel image (4000 x 3000), with one band thread and with
// all of them. Each run goes through the kernel runner on the CPU, as the
// application runs it.
#include "engine/MP_Engine.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace
{
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// A noisy photograph stand-in: smooth colour gradients with sample noise.
const std::vector<std::uint16_t>& testImage()
{
    static const std::vector<std::uint16_t> image = []
    {
        std::vector<std::uint16_t> v(static_cast<std::size_t>(kWidth) * kHeight * 3);
        std::uint32_t seed = 12345;
        for (int y = 0; y < kHeight; ++y)
        {
            for (int x = 0; x < kWidth; ++x)
            {
                const int base[3] = {8000 + 10 * x, 12000 + 12 * y, 30000 - 5 * x + 3 * y};
                for (int c = 0; c < 3; ++c)
                {
                    seed = seed * 1664525u + 1013904223u;
                    const int noise = static_cast<int>(seed >> 20) - 2048;
                    const int s = base[c] + noise;
                    v[(static_cast<std::size_t>(y) * kWidth + x) * 3 + c] =
                        static_cast<std::uint16_t>(s < 0 ? 0 : (s > 65535 ? 65535 : s));
                }
            }
        }
        return v;
    }();
    return image;
}

void flatCurve(MP_Params& p, int row)
{
    for (int i = 0; i < 6; ++i)
    {
        p.p[row][2 * i] = static_cast<float>(i) / 5.0f;
        p.p[row][2 * i + 1] = 1.0f;
    }
}

// The radius and strength, a flat masking curve and the layer at full opacity.
template <class C> void sliders(MP_Params& p, float radius, float strength)
{
    MP_controlsOf(p)[C::radius] = radius;
    MP_controlsOf(p)[C::strength] = strength;
    flatCurve(p, C::masking.row);
    MP_controlsOf(p).at(C::layer, 1) = 100.0f;
}

template <class C> void tone(MP_Params& p, float radius, float r, float g, float b)
{
    MP_controlsOf(p)[C::radius] = radius;
    MP_controlsOf(p)[C::strength] = 0.5f;
    MP_controlsOf(p)[C::tone] = r;
    MP_controlsOf(p).at(C::tone, 1) = g;
    MP_controlsOf(p).at(C::tone, 2) = b;
    MP_controlsOf(p).at(C::layer, 1) = 100.0f;
}

struct Kernel
{
    const char* name;
    void (*controls)(MP_Params&);
};

const Kernel kKernels[] = {
    {MP_Kernel::ColorClouds, [](MP_Params& p) { sliders<MP_Controls::ColorClouds>(p, 0.5f, 0.5f); }},
    {MP_Kernel::DeNoiseBanding, [](MP_Params& p) { sliders<MP_Controls::DeNoiseBanding>(p, 1.0f, 0.5f); }},
    {MP_Kernel::DeNoiseColor, [](MP_Params& p) { sliders<MP_Controls::DeNoiseColor>(p, 1.0f, 0.5f); }},
    {MP_Kernel::DeNoiseFlatten, [](MP_Params& p) { sliders<MP_Controls::DeNoiseFlatten>(p, 1.0f, 0.5f); }},
    {MP_Kernel::DeNoiseRecover, [](MP_Params& p) { sliders<MP_Controls::DeNoiseRecover>(p, 1.0f, 0.5f); }},
    {MP_Kernel::ColorSmooth, [](MP_Params& p) { tone<MP_Controls::ColorSmooth>(p, 0.5f, 1.0f, 1.0f, 1.0f); }},
    {MP_Kernel::SkySmooth, [](MP_Params& p) { tone<MP_Controls::SkySmooth>(p, 0.25f, 0.39f, 0.5f, 0.74f); }},
    {MP_Kernel::DeNoiseVariance, [](MP_Params& p) { sliders<MP_Controls::DeNoiseVariance>(p, 0.5f, 0.5f); }},
    {MP_Kernel::DeNoiseMinMax,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseMinMax::strength] = 0.5f;
         flatCurve(p, MP_Controls::DeNoiseMinMax::masking.row);
         MP_controlsOf(p).at(MP_Controls::DeNoiseMinMax::layer, 1) = 100.0f;
     }},
    {MP_Kernel::DeNoiseIterative,
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DeNoiseIterative::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::DeNoiseIterative::iterations] = 0.5f;
         MP_controlsOf(p)[MP_Controls::DeNoiseIterative::strength] = 0.5f;
         flatCurve(p, MP_Controls::DeNoiseIterative::masking.row);
         MP_controlsOf(p).at(MP_Controls::DeNoiseIterative::layer, 1) = 100.0f;
     }},
};

// One kernel run per iteration with MP_thread_count = the argument.
void BM_EdgeKernel(benchmark::State& state, const Kernel& kernel)
{
    static const bool engineReady = []
    {
        MP_SetStartValues();
        MP_UI_SetTimingOutput(0);
        MP_InitLookupTables();
        // Whole-image CPU runs: no device limits.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 4294967296.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        return true;
    }();
    (void)engineReady;
    const int saved = MP_thread_count;
    MP_thread_count = static_cast<int>(state.range(0));

    const std::vector<std::uint16_t>& source = testImage();
    std::vector<std::uint16_t> destination(source.size());
    OpenCLManager* manager = OpenCLManager::getInstance();
    auto runOnce = [&]
    {
        MP_Params p{};
        p.loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        p.kernel_exponent = MP_UI_GetKernelExponent();
        kernel.controls(p);
        return manager->executeKernel(kernel.name, kWidth, kHeight, const_cast<std::uint16_t*>(source.data()),
                                      destination.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
    };
    // One run before the timed ones: the engine's scratch and the destination are then
    // in memory, so the rows measure the kernel and not the first touch of fresh pages.
    destination = source;
    if (runOnce() != MP_SUCCESS) state.SkipWithError("kernel failed");
    for (auto _ : state)
    {
        // Recover corrects the destination's contents: give it the image each time.
        state.PauseTiming();
        destination = source;
        state.ResumeTiming();
        if (runOnce() != MP_SUCCESS) state.SkipWithError("kernel failed");
    }
    MP_thread_count = saved;
    MP_ClearBuffer();
}

void threadCounts(benchmark::internal::Benchmark* b)
{
    b->Arg(1)->Arg(QThread::idealThreadCount())->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
}

BENCHMARK_CAPTURE(BM_EdgeKernel, ColorClouds, kKernels[0])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, DeNoiseBanding, kKernels[1])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, DeNoiseColor, kKernels[2])->Apply(threadCounts);
// The colour denoise pixel by pixel, as before its eight-pixel lanes: the same result.
void BM_DeNoiseColorOneByOne(benchmark::State& state)
{
    MP_setDeNoiseColorLanes(0);
    BM_EdgeKernel(state, kKernels[2]);
    MP_setDeNoiseColorLanes(4);
}
BENCHMARK(BM_DeNoiseColorOneByOne)->Apply(threadCounts);
// The colour denoise in its other ways, all with the same result: eight pixels at a
// time from the interleaved image (portable 1, AVX2 2) and from tiles of planes
// claimed by the tasks (portable 3, AVX2 4, the start value).
void BM_DeNoiseColorWay(benchmark::State& state)
{
    MP_setDeNoiseColorLanes(static_cast<int>(state.range(1)));
    BM_EdgeKernel(state, kKernels[2]);
    MP_setDeNoiseColorLanes(4);
}
BENCHMARK(BM_DeNoiseColorWay)
    ->ArgNames({"threads", "way"})
    ->ArgsProduct({{1, QThread::idealThreadCount()}, {1, 2, 3, 4}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_EdgeKernel, DeNoiseFlatten, kKernels[3])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, DeNoiseRecover, kKernels[4])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, ColorSmooth, kKernels[5])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, SkySmooth, kKernels[6])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, DeNoiseVariance, kKernels[7])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, DeNoiseMinMax, kKernels[8])->Apply(threadCounts);
BENCHMARK_CAPTURE(BM_EdgeKernel, DeNoiseIterative, kKernels[9])->Apply(threadCounts);
} // namespace
