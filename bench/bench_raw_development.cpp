// The RAW development chain on a 12-megapixel picture: a neutral adjustment (one copy), a
// typical one (temperature, exposure, contrast, vibrance, sharpening) and a heavy one
// (luminance noise, colour clouds, banding), at one band thread and all; and decoding a
// 12-megapixel DNG through the image library's RAW format; and what the RAW adjustment
// window does after a slider release (preview and thumbnails): the preview develops on a
// worker, a newer value cancels it at its next kernel pass (the longest pass is how long a
// superseded development may still run), and the GUI thread only shows the result.

#include "../tests/TinyDng.h"

#include "bench_support.h"

#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/OpenCLManager.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/display/MP_Graphs.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/ImageFileAccess.h"
#include "model/RawDevelopmentChain.h"
#include "raw/RawModuleDescriptors.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
using V = SRawModuleData;

SRawModuleData Adjustment(int kind)
{
    SRawModuleData values = CRawModuleValueContainer().DefaultSet();
    if (kind == 1)
    {
        values.SetValue(V::eWHITEBALANCE_TEMPERATURE, 0.42f);
        values.SetValue(V::eEXPOSE_EV, 0.55f);
        values.SetValue(V::eEXPOSE_CONTRAST, 0.6f);
        values.SetValue(V::eCOLOR_DYNAMIC, 0.6f);
        values.SetValue(V::eDENOISE_SHARPEN, 0.3f);
    }
    if (kind == 2)
    {
        values.SetValue(V::eDENOISE_NOISE, 0.5f);
        values.SetValue(V::eDENOISE_COLORCLOUDS, 0.5f);
        values.SetValue(V::eDENOISE_BANDING, 0.5f);
    }
    return values;
}

// Arguments: adjustment (0 neutral, 1 typical, 2 heavy), band threads (0 = all).
void BM_CalcRAWAdjustOnBuffer(benchmark::State& state)
{
    bench::UseThreads(state.range(1));
    MP_UI_SetTimingOutput(0);
    const std::vector<std::uint16_t> source = bench::Photograph();
    std::vector<std::uint16_t> result(source.size());
    CExposureSeries series;
    const SRawModuleData values = Adjustment(int(state.range(0)));
    for (auto _ : state)
        series.CalcRAWAdjustOnBuffer(values, bench::kWidth, bench::kHeight, source.data(), result.data(), -1, 0.0f,
                                     1.0f, 1.0f);
    state.counters["megapixels"] = double(bench::kWidth) * bench::kHeight / 1e6;
}
BENCHMARK(BM_CalcRAWAdjustOnBuffer)
    ->ArgNames({"adjustment", "threads"})
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The photograph's size as a DNG without an embedded preview.
bool WriteDng12MP(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(TinyDng::Make(bench::kWidth, bench::kHeight)) > 0;
}

void BM_DecodeDng12MP(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.dng"));
    if (!WriteDng12MP(path))
    {
        state.SkipWithError("cannot write the DNG");
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    for (auto _ : state)
    {
        FIBITMAP* developed = FreeImage_Load(FIF_RAW, name.constData(), 0);
        if (developed == nullptr)
        {
            state.SkipWithError("the DNG was not decoded");
            break;
        }
        FreeImage_Unload(developed);
    }
    state.counters["megapixels"] = double(bench::kWidth) * bench::kHeight / 1e6;
}
BENCHMARK(BM_DecodeDng12MP)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The open of the same DNG as the program loads a camera RAW file: with the embedded
// preview's luminance measured (on by default), which for a file without a preview of its
// own develops it a second time, beside the decode. Argument: band threads (0 = all).
void BM_LoadDngWithPreview12MP(benchmark::State& state)
{
    bench::UseThreads(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.dng"));
    if (!WriteDng12MP(path))
    {
        state.SkipWithError("cannot write the DNG");
        return;
    }
    for (auto _ : state)
    {
        float luminance = -1.0f;
        FIBITMAP* developed = LoadImageToFiBitmap(path, &luminance);
        if (developed == nullptr || luminance < 0.0f)
        {
            state.SkipWithError("the DNG or its preview was not decoded");
            if (developed != nullptr) FreeImage_Unload(developed);
            break;
        }
        FreeImage_Unload(developed);
    }
    state.counters["megapixels"] = double(bench::kWidth) * bench::kHeight / 1e6;
}
BENCHMARK(BM_LoadDngWithPreview12MP)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// What one slider release of the RAW adjustment window costs while its input is blocked:
// the preview develops the 12-megapixel exposure with a typical adjustment and converts it
// for display. Argument: band threads (0 = all).
void BM_RawModuleSliderRelease(benchmark::State& state)
{
    bench::UseThreads(state.range(0));
    MP_UI_SetTimingOutput(0);
    const std::vector<std::uint16_t> source = bench::Photograph();
    std::vector<std::uint16_t> result(source.size());
    std::vector<std::uint32_t> display(size_t(bench::kWidth) * bench::kHeight);
    CExposureSeries series;
    const SRawModuleData values = Adjustment(1);
    for (auto _ : state)
    {
        series.CalcRAWAdjustOnBuffer(values, bench::kWidth, bench::kHeight, source.data(), result.data(), -1, 0.0f,
                                     1.0f, 1.0f);
        MP_MT_ConvertRGB48ToARGB32(bench::kWidth, bench::kHeight, result.data(), display.data());
    }
    state.counters["megapixels"] = double(bench::kWidth) * bench::kHeight / 1e6;
}
BENCHMARK(BM_RawModuleSliderRelease)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The longest kernel pass of the typical development: a development superseded by a newer
// value stops before its next pass, so this is the most it runs on after the cancel.
// Argument: band threads (0 = all).
double g_rawLongestPassMs = 0.0;
int TimedRawPass(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params, int stage, float start, float span, const SKernelRunOptions& run)
{
    const double began = MP_TimerStart();
    const int code = OpenCLManager::getInstance()->executeKernel(name, width, height, source, destination, 6,
                                                                 6, params, stage, start, span, true, true, run);
    g_rawLongestPassMs = std::max(g_rawLongestPassMs, MP_TimerElapsedMs(began));
    return code;
}

void BM_RawModuleLongestPass(benchmark::State& state)
{
    bench::UseThreads(state.range(0));
    MP_UI_SetTimingOutput(0);
    const std::vector<std::uint16_t> source = bench::Photograph();
    std::vector<std::uint16_t> result(source.size());
    CExposureSeries series;
    const SRawModuleData values = Adjustment(1);
    g_rawLongestPassMs = 0.0;
    SetRawKernelExecutor(&TimedRawPass);
    for (auto _ : state)
        series.CalcRAWAdjustOnBuffer(values, bench::kWidth, bench::kHeight, source.data(), result.data(), -1,
                                     0.0f, 1.0f, 1.0f);
    SetRawKernelExecutor(nullptr);
    state.counters["longest_pass_ms"] = g_rawLongestPassMs;
}
BENCHMARK(BM_RawModuleLongestPass)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// What stays on the GUI thread when the preview's development ends: the 12-megapixel result
// converted for display and its histogram drawn (the pixmap made of it is not counted).
// Argument: band threads (0 = all).
void BM_RawModuleShowResult(benchmark::State& state)
{
    bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> result = bench::Photograph();
    std::vector<std::uint32_t> display(size_t(bench::kWidth) * bench::kHeight);
    std::vector<std::uint32_t> graph(size_t(346) * 138);
    for (auto _ : state)
    {
        MP_MT_ConvertRGB48ToARGB32(bench::kWidth, bench::kHeight, result.data(), display.data());
        MP_UI_DrawGraph(result.data(), graph.data(), 346, bench::kWidth, bench::kHeight, 346, 138, 1, 1, 1, 1,
                        0, 1);
        benchmark::DoNotOptimize(display.data());
    }
}
BENCHMARK(BM_RawModuleShowResult)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Ten exposure thumbnails after a release: each resamples a quarter-size preview plane to
// 160 x 120, develops it in place with the typical adjustment and converts it for display.
void BM_RawModuleTenThumbnails(benchmark::State& state)
{
    bench::UseThreads(state.range(0));
    MP_UI_SetTimingOutput(0);
    const std::vector<std::uint16_t> full = bench::Photograph();
    const int pw = bench::kWidth / 4, ph = bench::kHeight / 4;
    std::vector<std::uint16_t> preview(size_t(pw) * ph * 3);
    MP_MT_ResampleRGB16Rect(float(pw), float(ph), float(pw), float(bench::kWidth), float(bench::kHeight), 0, 0,
                            float(bench::kWidth), float(bench::kHeight), full.data(), preview.data());
    int tw = 0, th = 0;
    FitThumbnailSize(pw, ph, &tw, &th);
    std::vector<std::uint16_t> thumbnail(size_t(tw) * th * 3);
    std::vector<std::uint32_t> display(size_t(tw) * th);
    CExposureSeries series;
    const SRawModuleData values = Adjustment(1);
    for (auto _ : state)
        for (int i = 0; i < 10; ++i)
        {
            MP_MT_ResampleRGB16Rect(float(tw), float(th), float(tw), float(pw), float(ph), 0, 0, float(pw), float(ph),
                                    preview.data(), thumbnail.data());
            series.CalcRAWAdjustOnBuffer(values, tw, th, thumbnail.data(), thumbnail.data(), -1, 0.0f, 1.0f, 1.0f);
            MP_MT_ConvertRGB48ToARGB32(tw, th, thumbnail.data(), display.data());
        }
    state.counters["thumbnail_width"] = tw;
    state.counters["thumbnail_height"] = th;
}
BENCHMARK(BM_RawModuleTenThumbnails)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
} // namespace
