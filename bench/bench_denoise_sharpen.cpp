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
#include <cstdlib>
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
    bool masked;  // the mask controls before the masking curve, the filter's controls after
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
    // Every kernel of the table by the names of its declared controls; the mask-guided ones
    // have the mask's controls and their masking curve and layer further down.
    const auto set = [&](const char* control, float value, int offset = 0)
    {
        if (!MP_setControl(P, k.name, control, value, offset)) std::abort();
    };
    set("strength", k.strength);
    set("quality", k.quality);
    if (k.masked)
    {
        set("details", 0.5f);
        set("maskSmoothing", 0.1f);
        set("luminance", 0.5f);
        set("invert", k.invert);
    }
    for (int i = 0; i < 6; ++i)
    {
        set("masking", 0.2f * static_cast<float>(i), 2 * i);
        set("masking", 1.0f, 2 * i + 1);
    }
    set("layer", 100.0f, 1);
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
