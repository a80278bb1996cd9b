// The selective painter's data side on a 12-megapixel photograph, 1 band thread and all:
// one brush dab per mouse move over a 12-megapixel mask (stamp, dab, overlay), the
// undo snapshot of a stroke, erosion and dilation five times and the strong smoothing of a
// 3000 x 2000 mask, saving and loading the painter's data files, the GUI thread's share of
// a whole-image preview, and the painter's peak resident memory once it is opened on the
// photograph.

#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaPainterData.h"

#include "bench_support.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <limits>

namespace
{
struct SSePaBenchHost : ISePa_PainterHost
{
    std::vector<std::uint16_t> picture = bench::Photograph();
    int width = bench::kWidth, height = bench::kHeight;
    Helper::SImageView seriesImage() const override
    {
        return Helper::SImageView(const_cast<std::uint16_t*>(picture.data()), QSize(width, height));
    }
    Helper::SImageView postProcessingImage() const override { return seriesImage(); }
};

SSePaBenchHost& sepaBenchHost()
{
    static SSePaBenchHost host;
    return host;
}

// The painter opened on the photograph with the expose mask selected, active and painted.
struct SSePaBenchPainter
{
    CSePa_PainterData data;
    SSePaBenchPainter()
    {
        data.SetHost(&sepaBenchHost());
        data.PrepareEditing(SEPA_ALL_TYPES);
        data.Masks().OnSelectMask(CSePa_MaskDescription(0, 1));
        TSePa_MaskBuffer& mask = data.Masks().GetMask(CSePa_MaskDescription(0, 1));
        std::uint16_t* p = mask.Samples();
        for (int i = 0; i < mask.GetWidth() * mask.GetHeight(); ++i)
            p[i] = std::uint16_t((i * 37) & 0xFFFF);
        mask.m_pParam->bOccupied = mask.m_pParam->bActive = true;
    }
};

void BM_SePaDrawPerMove(benchmark::State& state)
{
    state.counters["threads"] = bench::UseThreads(state.range(0));
    SSePaBenchPainter p;
    CSePa_Painter& painter = p.data.Painter();
    painter.SetActive(1, -1);
    painter.BeginDrawBlock();
    int x = 500;
    for (auto _ : state)
    {
        x = x >= 3500 ? 500 : x + 7;
        painter.SetPaintPosition(QPoint(x, 1500), QPoint(x, 1500));
        painter.Draw();
    }
    painter.EndDrawBlock();
}
BENCHMARK(BM_SePaDrawPerMove)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SePaUndoSnapshot(benchmark::State& state)
{
    SSePaBenchPainter p;
    for (auto _ : state)
        p.data.Masks().PrepareUndoStep(true);
}
BENCHMARK(BM_SePaUndoSnapshot)->Unit(benchmark::kMillisecond)->UseRealTime();

// Erode and dilate five times, then the strong smoothing, of a 3000 x 2000 mask.
void BM_SePaMaskOperations(benchmark::State& state)
{
    state.counters["threads"] = bench::UseThreads(state.range(0));
    SSePaBenchHost& host = sepaBenchHost();
    host.width = 3000;
    host.height = 2000;
    {
        SSePaBenchPainter p;
        for (auto _ : state)
        {
            p.data.Masks().PerformOnSelectedMask(0, true);
            p.data.Masks().PerformOnSelectedMask(1, true);
            p.data.Masks().PerformOnSelectedMask(2, true);
        }
    }
    host.width = bench::kWidth;
    host.height = bench::kHeight;
}
BENCHMARK(BM_SePaMaskOperations)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The data files with four painted masks and one composite picture at 12 megapixels.
void BM_SePaSaveAndLoad(benchmark::State& state)
{
    state.counters["threads"] = bench::UseThreads(state.range(0));
    SSePaBenchPainter p;
    for (int id : {2, 8, 13})
    {
        TSePa_MaskBuffer& mask = p.data.Masks().GetMask(CSePa_MaskDescription(0, id));
        std::fill(mask.Samples(), mask.Samples() + std::size_t(bench::kWidth) * bench::kHeight,
                  std::uint16_t(id * 999));
        mask.m_pParam->bOccupied = true;
    }
    TSePa_ImageBuffer& picture = p.data.Images().GetImage(0);
    std::copy(sepaBenchHost().picture.begin(), sepaBenchHost().picture.end(), picture.Samples());
    picture.m_pParam->bOccupied = true;
    QTemporaryDir dir;
    CSePa_PainterData loaded;
    for (auto _ : state)
    {
        p.data.SaveProject(dir.path());
        loaded.LoadProject(dir.path());
    }
}
BENCHMARK(BM_SePaSaveAndLoad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int sepaBenchNoCompositing(const SSePa_PaintData*, int)
{
    return 0;
}

// What a whole-image preview of the painted photograph costs the GUI thread: worker 0 the
// compositor on it, as below a megapixel; worker 1 the worker's part (copies of the masks
// and pictures, the start and the result taken over) with a worker that composes nothing.
// Masks 1: the expose mask; 19: every standard mask and the four composite ones with the
// photograph as their picture. Changed 1: one sample of the expose mask written before each
// request, as a dab would (its copy is taken anew, the others are kept from the run before).
void BM_SePaWholePreviewGuiThread(benchmark::State& state)
{
    state.counters["threads"] = bench::UseThreads(state.range(1));
    const bool worker = state.range(0) != 0;
    CSePa_Painter::SetBackgroundPixels(worker ? 0 : std::numeric_limits<qint64>::max());
    CSePa_Painter::SetBackgroundCalcFunction(worker ? &sepaBenchNoCompositing : nullptr);
    {
        SSePaBenchPainter p;
        if (state.range(2) > 1)
        {
            const auto paint = [](TSePa_MaskBuffer& mask, int seed)
            {
                std::uint16_t* samples = mask.Samples();
                for (int i = 0; i < mask.GetWidth() * mask.GetHeight(); ++i)
                    samples[i] = std::uint16_t((i * seed) & 0xFFFF);
                mask.m_pParam->bOccupied = mask.m_pParam->bActive = true;
            };
            for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
                paint(p.data.Masks().GetMask(CSePa_MaskDescription::FromIndex(SEPA_TYPE_STANDARD, i)),
                      37 + i);
            for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
            {
                paint(p.data.Masks().GetMask(CSePa_MaskDescription::FromIndex(SEPA_TYPE_COMPOSITE, i)),
                      53 + i);
                TSePa_ImageBuffer& picture = p.data.Images().GetImage(i);
                std::copy(sepaBenchHost().picture.begin(), sepaBenchHost().picture.end(), picture.Samples());
                picture.m_pParam->bOccupied = true;
            }
        }
        TSePa_MaskBuffer& expose = p.data.Masks().GetMask(CSePa_MaskDescription(0, 1));
        const bool changed = state.range(3) != 0 && expose.HasSamples();
        // The run the opening started ends, and one over the painted masks is made, before
        // the timing: a request that found a run going would be composed on this thread.
        p.data.Painter().WaitForCalculation();
        p.data.Painter().CalcResult(SSePa_PaintArea());
        p.data.Painter().WaitForCalculation();
        for (auto _ : state)
        {
            if (changed) expose.Samples()[0] ^= 1;
            p.data.Painter().CalcResult(SSePa_PaintArea());
            p.data.Painter().WaitForCalculation();
        }
        state.counters["copiedMB"] = double(p.data.Painter().GetLastCopiedBytes()) / 1e6;
    }
    CSePa_Painter::SetBackgroundPixels(1000000);
    CSePa_Painter::SetBackgroundCalcFunction(nullptr);
}
BENCHMARK(BM_SePaWholePreviewGuiThread)
    ->ArgNames({"worker", "threads", "masks", "changed"})
    ->Args({0, 1, 1, 0})
    ->Args({0, 0, 1, 0})
    ->Args({1, 1, 1, 0})
    ->Args({1, 0, 1, 0})
    ->Args({1, 1, 1, 1})
    ->Args({1, 0, 1, 1})
    ->Args({0, 0, 19, 0})
    ->Args({1, 1, 19, 0})
    ->Args({1, 0, 19, 0})
    ->Args({1, 1, 19, 1})
    ->Args({1, 0, 19, 1})
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The process's peak resident memory once the painter is open on the photograph.
void BM_SePaPeakMemory(benchmark::State& state)
{
    for (auto _ : state)
    {
        SSePaBenchPainter p;
        p.data.Painter().CalcResult(SSePa_PaintArea());
        p.data.Painter().WaitForCalculation();
        benchmark::DoNotOptimize(p.data.GetParamBlock());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_SePaPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
