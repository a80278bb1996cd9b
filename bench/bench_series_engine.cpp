// The series engine at 12 megapixels: aligning three frames (a shifted one and one
// turned by a degree) at quality 1 with one pass and with several, de-ghosting on the
// 1-megapixel preview with the global and the local threshold bitmaps, the fusion of
// three frames, and the stacking of 15 frames of 4 megapixels; 1 band thread and all.

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "model/engine/MP_Align.h"
#include "model/engine/MP_Fusion.h"
#include "model/engine/MP_MTB.h"
#include "model/engine/MP_Stacking.h"

#include "engine/MP_LUT.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
using bench::kHeight;
using bench::kWidth;
using Image = std::vector<std::uint16_t>;
constexpr int kPreviewWidth = 1155, kPreviewHeight = 866; // about 1 megapixel

struct SHost : IModelHost
{
    SRawImportSettings settings;
    SRawImportSettings rawImportSettings() const override { return settings; }
};

const Image& Master()
{
    static const Image image = bench::Photograph();
    return image;
}

// The master shifted by (9, -6) and the master turned by one degree about its centre.
const std::vector<Image>& Frames()
{
    static const std::vector<Image> frames = []
    {
        std::vector<Image> f{Master(), Image(Master().size()), Master()};
        MP_ShiftRGB48Rows(9, -6, kWidth, kHeight, 0, kHeight, f[1].data(), Master().data());
        const MP_AlignCorners corners = MP_RotateCorners(kWidth, kHeight, std::numbers::pi_v<float> / 180.0f,
                                                         kWidth / 2.0f, kHeight / 2.0f);
        MP_rotateRowsRGB48(1, kWidth, kHeight, 0, kHeight, corners, f[2].data(), Master().data());
        return f;
    }();
    return frames;
}

// Three images of the frames with 1-megapixel previews; the first is the master.
std::unique_ptr<CExposureSeries> Series()
{
    auto series = std::make_unique<CExposureSeries>();
    for (int i = 0; i < 3; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = kWidth;
        e->m_iHeight = kHeight;
        e->m_iPreviewWidth = kPreviewWidth;
        e->m_iPreviewHeight = kPreviewHeight;
        e->AllocateBuffers();
        std::memcpy(e->m_pFullBuffer, Frames()[std::size_t(i)].data(), Master().size() * 2);
        std::memset(e->m_pFullGhostMap, 0, std::size_t(kWidth) * kHeight * 2);
        e->RebuildPreviewPlanes();
        e->SetPath(QString("/bench/frame%1.tif").arg(i));
        e->m_fAverageLuminance = 0.4f + 0.01f * float(i);
        e->m_bMaster = i == 0;
        series->AppendExposure(e);
    }
    return series;
}

struct SRun
{
    explicit SRun(long long threads)
    {
        MP_UI_SetWorkerMultithreading(threads == 1 ? 0 : 1);
        bench::UseThreads(threads);
        SetModelHost(&host);
        MP_InitLookupTables();
        MP_UI_SetAlignMTBSize(2);
        MP_UI_SetTimingOutput(0);
    }
    ~SRun()
    {
        SetModelHost(nullptr);
        MP_UI_SetTimingOutput(1);
    }
    SHost host;
};

// Arguments: threads (0 = all), several passes (1) or one (0).
void BM_AlignExposures(benchmark::State& state)
{
    SRun run(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        auto series = Series();
        state.ResumeTiming();
        series->AlignExposures(2, true, true, false, false, false, 0.5f, 0.5f, false, 1, state.range(1) != 0,
                               nullptr);
        state.PauseTiming();
        series.reset();
        state.ResumeTiming();
    }
    state.counters["threads"] = MP_thread_count;
}
BENCHMARK(BM_AlignExposures)
    ->ArgNames({"threads", "multipass"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: threads (0 = all), local threshold bitmaps (1) or global (0).
void BM_DeGhost(benchmark::State& state)
{
    SRun run(state.range(0));
    run.host.settings.bDeGhostLocal = state.range(1) != 0;
    auto series = Series();
    // The third image shows the shifted frame: moving content everywhere at its edges.
    for (auto _ : state)
    {
        state.PauseTiming();
        series->ClearGhostMaps();
        state.ResumeTiming();
        series->DeGhost(0.5f);
    }
    state.counters["threads"] = MP_thread_count;
}
BENCHMARK(BM_DeGhost)
    ->ArgNames({"threads", "local"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Argument: threads (0 = all).
void BM_ExposureFusion(benchmark::State& state)
{
    SRun run(state.range(0));
    MP_calcLUTSignedCurve(0.5f);
    MP_UI_SetFusionParameter(1.0f);
    std::vector<std::uint16_t> weights(std::size_t(kWidth) * kHeight, 30000);
    std::vector<std::int16_t> ghosts(std::size_t(kWidth) * kHeight, 0);
    std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> bitmap(
        FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight), &FreeImage_Unload);
    SFusionJob job;
    job.width = kWidth;
    job.height = kHeight;
    for (int j = 0; j < 3; ++j)
    {
        job.images[j] = Frames()[std::size_t(j)].data();
        job.weightMaps[j] = weights.data();
        job.ghostMaps[j] = ghosts.data();
    }
    job.bitmap = bitmap.get();
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_CalcExposureFusion(&job, 0, kHeight, 4));
    state.counters["threads"] = MP_thread_count;
}
BENCHMARK(BM_ExposureFusion)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The series image of three 12-megapixel frames at full size: the fusion operator's
// weight maps (the entropy operator of the catalogue, or the constant average) and the
// weighted merge. Arguments: threads (0 = all), operator (0 average, 1 entropy).
void BM_WeightedSeriesFusion(benchmark::State& state)
{
    SRun run(state.range(0));
    run.host.setPreviewMode(false);
    auto series = Series();
    if (state.range(1) == 0)
    {
        series->m_strFusionKernelName = QStringLiteral("MP_calcPixelHDRaverage");
        series->m_afFusionParameters[2][0] = 0.2f;
    }
    else
    {
        series->m_strFusionKernelName = QStringLiteral("MP_calcPixelFastHDRentropy");
        series->m_afFusionParameters[3][0] = 0.5f;
        series->m_afFusionParameters[4][0] = 0.2f;
    }
    series->UpdateMaster();
    bool done = true;
    for (auto _ : state)
        done = series->CalculateHDR(true) && done;
    if (!done) state.SkipWithError("the series was not fused");
    state.counters["threads"] = MP_thread_count;
}
BENCHMARK(BM_WeightedSeriesFusion)
    ->ArgNames({"threads", "entropy"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Arguments: threads (0 = all), method (1 median, 2 sigma clipping, 3 non-linear).
void BM_StackPixels(benchmark::State& state)
{
    SRun run(state.range(0));
    constexpr int w = 2450, h = 1633, n = 15; // 4 megapixels
    std::vector<Image> frames;
    std::vector<const std::uint16_t*> pointers;
    for (int k = 0; k < n; ++k)
        frames.push_back(bench::RandomRGB48(w, h, 100 + k));
    for (const Image& f : frames)
        pointers.push_back(f.data());
    std::vector<std::int32_t> result(std::size_t(w) * h * 3);
    const int method = int(state.range(1));
    const float factor = MP_StackFactor(method, n);
    for (auto _ : state)
    {
        int r = 0, g = 0, b = 0;
        MP_MT_StackPixels(method, n, 0, h, w, pointers.data(), result.data(), &r, &g, &b, factor, factor);
        benchmark::DoNotOptimize(r);
    }
    state.counters["threads"] = MP_thread_count;
}
BENCHMARK(BM_StackPixels)
    ->ArgNames({"threads", "method"})
    ->ArgsProduct({{1, 0}, {1, 2, 3}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
