// The sharpen kernels of the non-local-means machinery and the two mask-guided
// kernels at their catalogue defaults on a noisy 12-megapixel image, run by name in
// place as the pipeline runs them, on 1 band thread and on all of them. Reports
// megapixels per second.

#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseSharpen.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "../tests/engine/noise_images.h"
#include "../tests/engine/test_denoise_nlm_support.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

struct SSharpenBench
{
    const char* name;
    float strength;
    float quality;
    bool masked;  // the mask controls in rows 2..6, the filter's rows from 7 on
    float invert; // default "Maske invertieren" of a mask-guided kernel
};

// Catalogue defaults; the HD sharpen has no catalogue operator and takes the HD ones.
const SSharpenBench kKernels[] = {
    {MP_Kernel::HDSharpen, 0.5f, 0.223f, false, 0.0f},
    {MP_Kernel::HDLumSharpen, 0.5f, 0.223f, false, 0.0f},
    {MP_Kernel::UHDLumSharpen, 0.5f, 0.5f, false, 0.0f},
    {MP_Kernel::U2HDLumSharpen, 0.5f, 0.195f, false, 0.0f},
    {MP_Kernel::MaskHDLumSharpen, 0.5f, 0.223f, true, 0.0f},
    {MP_Kernel::MaskDeNoiseLumHD, 0.3f, 0.223f, true, 1.0f},
};

MP_Params defaultBlock(const SSharpenBench& k)
{
    MP_Params P{};
    P.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&P.lumr, &P.lumg, &P.lumb);
    P.previewscalingfactor = 1.0f;
    P.kernel_exponent = MP_UI_GetKernelExponent();
    P.p[0][0] = k.strength;
    P.p[1][0] = k.quality;
    const int shift = k.masked ? 5 : 0;
    if (k.masked)
    {
        P.p[2][0] = 0.5f; // details
        P.p[3][0] = 0.1f; // mask smoothing
        P.p[4][0] = 0.5f; // luminance add
        P.p[5][0] = k.invert;
    }
    for (int i = 0; i < 6; ++i)
    {
        P.p[2 + shift][2 * i] = 0.2f * static_cast<float>(i);
        P.p[2 + shift][2 * i + 1] = 1.0f;
    }
    P.p[3 + shift][1] = 100.0f;
    return P;
}

void runSharpen(benchmark::State& state, const SSharpenBench& k, bool allThreads)
{
    static const noise_images::Image source = noise_images::gaussian(kWidth, kHeight, 0.03 * 65535.0, 9);
    const int savedThreads = MP_thread_count;
    MP_thread_count = allThreads ? QThread::idealThreadCount() : 1;
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    noise_images::Image image;
    MP_Params P;
    for (auto _ : state)
    {
        state.PauseTiming();
        image = source;
        P = defaultBlock(k);
        state.ResumeTiming();
        if (MP_TestRunKernel(k.name, kWidth, kHeight, image.data(), image.data(), &P) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(kWidth) * kHeight * 1e-6 *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["threads"] = MP_thread_count;
    MP_thread_count = savedThreads;
}

const bool s_registered = []
{
    for (const SSharpenBench& k : kKernels)
        for (bool all : {false, true})
        {
            const std::string label = std::string(k.name + 12) + (all ? "/allthreads" : "/1thread");
            benchmark::RegisterBenchmark(label.c_str(), runSharpen, k, all)
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime()
                ->UseRealTime()
                ->Iterations(1)
                ->Repetitions(3)
                ->ReportAggregatesOnly(true);
        }
    return true;
}();

} // namespace
