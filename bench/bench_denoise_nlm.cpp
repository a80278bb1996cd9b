// The non-local-means denoise kernels at their catalogue defaults on a noisy
// 12-megapixel image, run by name in place as the pipeline runs them, on 1 band
// thread and on all of them, and the luminance filter once more on a 24-megapixel
// image of the same kind, so that its time per megapixel shows at both sizes of the
// automatic denoise's rows. Reports megapixels per second. One more row runs the
// luminance filter again and again on a cut-out of the size a preset's tile preview
// filters, where what a run costs besides its filtering shows, and rows on a 208 x 208
// cut-out on 1 thread and on all of them, and rows of the chroma UHD and U2HD filters on the
// 3-megapixel picture of the preview at scale 0.25.

#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseNLM.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "../tests/engine/test_denoise_nlm_support.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// The 24-megapixel frame.
constexpr int kLargeWidth = 6000;
constexpr int kLargeHeight = 4000;

// A smooth picture with hard-edged patches and Gaussian noise (sigma 3 %), width x height.
std::vector<std::uint16_t> makeNoisyImage(int width, int height)
{
    std::vector<std::uint16_t> img(static_cast<std::size_t>(width) * height * 3);
    std::mt19937 rng(5);
    std::normal_distribution<float> noise(0.0f, 0.03f * 65535.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const bool patch = ((x / 200) + (y / 150)) % 2 == 0;
            const float clean[3] = {16000.0f + 30000.0f * x / width, 20000.0f + 25000.0f * y / height,
                                    patch ? 45000.0f : 13000.0f};
            std::uint16_t* p = &img[(static_cast<std::size_t>(y) * width + x) * 3];
            for (int c = 0; c < 3; ++c)
            {
                const float v = clean[c] + noise(rng);
                p[c] = static_cast<std::uint16_t>(v < 0.0f ? 0.0f : (v > 65535.0f ? 65535.0f : v));
            }
        }
    return img;
}

// The 12-megapixel frame, made once.
const std::vector<std::uint16_t>& noisyImage()
{
    static const std::vector<std::uint16_t> image = makeNoisyImage(kWidth, kHeight);
    return image;
}

// The 24-megapixel frame, made once.
const std::vector<std::uint16_t>& largeNoisyImage()
{
    static const std::vector<std::uint16_t> image = makeNoisyImage(kLargeWidth, kLargeHeight);
    return image;
}

// The kernel's parameters as the rows below set them.
void setNlmParams(MP_Params& P, float quality, int shift)
{
    std::memset(&P, 0, sizeof P);
    P.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&P.lumr, &P.lumg, &P.lumb);
    P.previewscalingfactor = 1.0f;
    P.kernel_exponent = MP_UI_GetKernelExponent();
    const auto controls = MP_controlsOf(P);
    const SKernelControl& masking = shift == 1 ? NlmIterControls::masking : NlmControls::masking;
    controls[NlmControls::strength] = 0.3f;
    controls[NlmControls::quality] = quality;
    for (int i = 0; i < 6; ++i)
    {
        controls.at(masking, 2 * i) = 0.2f * static_cast<float>(i);
        controls.at(masking, 2 * i + 1) = 1.0f;
    }
    controls.at(shift == 1 ? NlmIterControls::layer : NlmControls::layer, 1) = 100.0f;
}

void runKernelOfSize(benchmark::State& state, const char* name, float quality, int shift, bool allThreads,
                     bool large)
{
    const int width = large ? kLargeWidth : kWidth;
    const int height = large ? kLargeHeight : kHeight;
    const std::vector<std::uint16_t>& source = large ? largeNoisyImage() : noisyImage();
    if (MP_registerKernelFamilies(MP_kernelDrivers()) != 0) state.SkipWithError("drivers not registered");
    const int savedThreads = MP_thread_count;
    MP_thread_count = allThreads ? QThread::idealThreadCount() : 1;
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    std::vector<std::uint16_t> image = source;

    MP_Params P;
    for (auto _ : state)
    {
        state.PauseTiming();
        image = source;
        setNlmParams(P, quality, shift);
        state.ResumeTiming();
        const int result = MP_TestRunKernel(name, width, height, image.data(), image.data(), &P);
        if (result != MP_SUCCESS) state.SkipWithError("kernel failed");
    }
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(width) * height * 1e-6 *
                                                    static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
    state.counters["threads"] = MP_thread_count;
    MP_thread_count = savedThreads;
}

void runKernel(benchmark::State& state, const char* name, float quality, int shift, bool allThreads)
{
    runKernelOfSize(state, name, quality, shift, allThreads, false);
}

void runKernel24MP(benchmark::State& state, const char* name, float quality, int shift, bool allThreads)
{
    runKernelOfSize(state, name, quality, shift, allThreads, true);
}

// The luminance filter on a 320 x 240 cut-out, all threads, run after run.
void BM_DeNoiseLumHDTile(benchmark::State& state)
{
    if (MP_registerKernelFamilies(MP_kernelDrivers()) != 0) state.SkipWithError("drivers not registered");
    const int savedThreads = MP_thread_count;
    MP_thread_count = QThread::idealThreadCount();
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    // The tile is taken from rows 1000..1239 and columns 1500..1819 of the big image, well inside
    // its 4000 x 3000. Each of its rows is copied separately because the strides differ: 320 * 3
    // samples against 4000 * 3.
    constexpr int kTileWidth = 320, kTileHeight = 240;
    std::vector<std::uint16_t> tile(static_cast<std::size_t>(kTileWidth) * kTileHeight * 3);
    for (int y = 0; y < kTileHeight; ++y)
        std::memcpy(&tile[static_cast<std::size_t>(y) * kTileWidth * 3],
                    &noisyImage()[static_cast<std::size_t>(y + 1000) * kWidth * 3 + 1500 * 3],
                    static_cast<std::size_t>(kTileWidth) * 3 * sizeof(std::uint16_t));
    // Output goes to a separate buffer, so the tile stays unfiltered and needs no recopy between
    // runs.
    std::vector<std::uint16_t> out(tile.size());
    MP_Params P;
    for (auto _ : state)
    {
        // Unlike runKernel, the parameter setup stays inside the timed region. It counts as part
        // of the per-run cost these small rows measure.
        setNlmParams(P, 0.223f, 0);
        if (MP_TestRunKernel(MP_Kernel::DeNoiseLumHD, kTileWidth, kTileHeight, tile.data(), out.data(), &P) !=
            MP_SUCCESS)
            state.SkipWithError("kernel failed");
    }
    state.counters["threads"] = MP_thread_count;
    MP_thread_count = savedThreads;
}
BENCHMARK(BM_DeNoiseLumHDTile)->Unit(benchmark::kMillisecond)->UseRealTime();

// One kernel run on a 208 x 208 cut-out, the size the automatic search filters its noise
// rectangles at, run after run with the same controls: what a run costs besides its filtering.
void runCutOut(benchmark::State& state, const char* name, float quality, bool allThreads)
{
    if (MP_registerKernelFamilies(MP_kernelDrivers()) != 0) state.SkipWithError("drivers not registered");
    const int savedThreads = MP_thread_count;
    MP_thread_count = allThreads ? QThread::idealThreadCount() : 1;
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    constexpr int kSide = 208;
    std::vector<std::uint16_t> cut(static_cast<std::size_t>(kSide) * kSide * 3);
    for (int y = 0; y < kSide; ++y)
        std::memcpy(&cut[static_cast<std::size_t>(y) * kSide * 3],
                    &noisyImage()[static_cast<std::size_t>(y + 1400) * kWidth * 3 + 1900 * 3],
                    static_cast<std::size_t>(kSide) * 3 * sizeof(std::uint16_t));
    std::vector<std::uint16_t> out(cut.size());
    MP_Params P;
    for (auto _ : state)
    {
        setNlmParams(P, quality, 0);
        if (MP_TestRunKernel(name, kSide, kSide, cut.data(), out.data(), &P) != MP_SUCCESS)
            state.SkipWithError("kernel failed");
    }
    state.counters["threads"] = MP_thread_count;
    MP_thread_count = savedThreads;
}

// One kernel on the 3-megapixel picture that the preview at scale 0.25 filters (the middle
// 2000 x 1500 of the noisy image), in place, with the preview's scaling factor.
void runPreview(benchmark::State& state, const char* name, float quality, bool allThreads)
{
    if (MP_registerKernelFamilies(MP_kernelDrivers()) != 0) state.SkipWithError("drivers not registered");
    const int savedThreads = MP_thread_count;
    MP_thread_count = allThreads ? QThread::idealThreadCount() : 1;
    MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    constexpr int kPreviewWidth = kWidth / 2, kPreviewHeight = kHeight / 2;
    std::vector<std::uint16_t> source(static_cast<std::size_t>(kPreviewWidth) * kPreviewHeight * 3);
    for (int y = 0; y < kPreviewHeight; ++y)
        std::memcpy(&source[static_cast<std::size_t>(y) * kPreviewWidth * 3],
                    &noisyImage()[(static_cast<std::size_t>(y + kHeight / 4) * kWidth + kWidth / 4) * 3],
                    static_cast<std::size_t>(kPreviewWidth) * 3 * sizeof(std::uint16_t));
    std::vector<std::uint16_t> image;
    MP_Params P;
    for (auto _ : state)
    {
        state.PauseTiming();
        image = source;
        setNlmParams(P, quality, 0);
        P.previewscalingfactor = 0.25f;
        state.ResumeTiming();
        if (MP_TestRunKernel(name, kPreviewWidth, kPreviewHeight, image.data(), image.data(), &P) !=
            MP_SUCCESS)
            state.SkipWithError("kernel failed");
    }
    state.counters["threads"] = MP_thread_count;
    MP_thread_count = savedThreads;
}

// A row that times single runs, `reps` of them.
#define NLM_ONE_RUN_ROW(reps)                                                                                \
    ->Unit(benchmark::kMillisecond)                                                                          \
        ->MeasureProcessCPUTime()                                                                            \
        ->UseRealTime()                                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(reps)                                                                                  \
        ->ReportAggregatesOnly(true)

#define NLM_PREVIEW_BENCH(label, name, quality)                                                              \
    BENCHMARK_CAPTURE(runPreview, label##_preview_1thread, name, quality, false)                             \
    NLM_ONE_RUN_ROW(3);                                                                                      \
    BENCHMARK_CAPTURE(runPreview, label##_preview_allthreads, name, quality, true)                           \
    NLM_ONE_RUN_ROW(5)

NLM_PREVIEW_BENCH(DeNoiseUHD, MP_Kernel::DeNoiseUHD, 0.5f);
NLM_PREVIEW_BENCH(DeNoiseU2HD, MP_Kernel::DeNoiseU2HD, 0.195f);
#undef NLM_PREVIEW_BENCH

#define NLM_CUT_OUT_BENCH(label, name, quality)                                                              \
    BENCHMARK_CAPTURE(runCutOut, label##_208_1thread, name, quality, false)                                  \
        ->Unit(benchmark::kMicrosecond)                                                                      \
        ->UseRealTime()                                                                                      \
        ->Repetitions(5)                                                                                     \
        ->ReportAggregatesOnly(true);                                                                        \
    BENCHMARK_CAPTURE(runCutOut, label##_208_allthreads, name, quality, true)                                \
        ->Unit(benchmark::kMicrosecond)                                                                      \
        ->UseRealTime()                                                                                      \
        ->Repetitions(5)                                                                                     \
        ->ReportAggregatesOnly(true)

NLM_CUT_OUT_BENCH(DeNoiseLumHD, MP_Kernel::DeNoiseLumHD, 0.223f);
NLM_CUT_OUT_BENCH(DeNoiseHD, MP_Kernel::DeNoiseHD, 0.223f);
#undef NLM_CUT_OUT_BENCH

#define NLM_BENCH(label, name, quality, shift)                                                               \
    BENCHMARK_CAPTURE(runKernel, label##_1thread, name, quality, shift, false)                               \
    NLM_ONE_RUN_ROW(3);                                                                                      \
    BENCHMARK_CAPTURE(runKernel, label##_allthreads, name, quality, shift, true)                             \
    NLM_ONE_RUN_ROW(5)

NLM_BENCH(DeNoiseLumHD, MP_Kernel::DeNoiseLumHD, 0.223f, 0);
BENCHMARK_CAPTURE(runKernel24MP, DeNoiseLumHD_24MP_1thread, MP_Kernel::DeNoiseLumHD, 0.223f, 0, false)
NLM_ONE_RUN_ROW(3);
BENCHMARK_CAPTURE(runKernel24MP, DeNoiseLumHD_24MP_allthreads, MP_Kernel::DeNoiseLumHD, 0.223f, 0, true)
NLM_ONE_RUN_ROW(5);
NLM_BENCH(DeNoiseLumIterHD, MP_Kernel::DeNoiseLumIterHD, 0.223f, 1);
NLM_BENCH(DeNoiseLumUHD, MP_Kernel::DeNoiseLumUHD, 0.5f, 0);
NLM_BENCH(DeNoiseLumU2HD, MP_Kernel::DeNoiseLumU2HD, 0.195f, 0);
NLM_BENCH(DeNoiseHD, MP_Kernel::DeNoiseHD, 0.223f, 0);
NLM_BENCH(DeNoiseUHD, MP_Kernel::DeNoiseUHD, 0.5f, 0);
NLM_BENCH(DeNoiseU2HD, MP_Kernel::DeNoiseU2HD, 0.195f, 0);
#undef NLM_BENCH
#undef NLM_ONE_RUN_ROW

} // namespace
