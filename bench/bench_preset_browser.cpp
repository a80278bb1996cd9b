// The preset browser's loop: one shipped "Prozentual ISO n" preset after the other on the
// preview-size image of a 12-megapixel photograph, each result turned into the browser's
// thumbnail (halved from 30 presets on), on 1 band thread and on all of them. Reported as
// variants per second; the browser itself is answered at once.

#include "postprocessing/PostProcessing.h"
#include "postprocessing/VariantBrowserLoop.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Helpers.h"
#include "gui/HDRAlgorithmBrowser.h"

#include "bench_browser_support.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace
{
void BM_PresetBrowser(benchmark::State& state)
{
    bench::StartBrowserEngine();
    const int threads = bench::UseThreads(state.range(0));
    const int count = int(state.range(1));
    // The folder holding the running executable, resolved through /proc/self/exe.
    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    // Preset k loads steps[k % 8], so 32 presets load each of the eight files four times; 100
    // becomes "...iso0000100.ini".
    const int steps[] = {100, 200, 400, 800, 1600, 3200, 6400, 12800};
    std::vector<std::unique_ptr<CPostProcessing>> presets;
    for (int k = 0; k < count; ++k)
    {
        auto pp = std::make_unique<CPostProcessing>();
        pp->setFilePath(folder + QString::asprintf("/settings/nivorelpp_v2_percent_iso%07d.ini", steps[k % 8]));
        // A missing file or a preset without operators skips the whole run.
        if (!pp->loadPreset() || pp->m_vecOperators.isEmpty())
        {
            state.SkipWithError("shipped presets not found beside the benchmark program");
            return;
        }
        presets.push_back(std::move(pp));
    }
    float pw = 0.0f, ph = 0.0f;
    // The preview size comes back in pw and ph, limited by the program's megapixel setting.
    MP_CalcSizeForMegapixelLimit(float(bench::kWidth), float(bench::kHeight), MP_UI_GetMaxMegapixel(), &pw, &ph,
                                 nullptr);
    bench::CBenchBrowserHost host;
    host.m_iWidth = int(pw);
    host.m_iHeight = int(ph);
    const std::vector<std::uint16_t> photo = bench::Photograph();
    // Three samples a pixel at the preview size.
    std::vector<std::uint16_t> preview(size_t(host.m_iWidth) * size_t(host.m_iHeight) * 3);
    MP_MT_ResampleRGB16Rect(pw, ph, pw, float(bench::kWidth), float(bench::kHeight), 0.0f, 0.0f,
                            float(bench::kWidth), float(bench::kHeight), photo.data(), preview.data());
    SVariantRows rows;
    rows.count = count;
    rows.text = [](int row) { return QStringLiteral("Preset %1").arg(row); };
    rows.render = [&](int row)
    {
        setPostProcessingImage(preview.data(), host.m_iWidth, host.m_iHeight, 0, 0, false);
        presets[size_t(row)]->Process(bench::kWidth, bench::kHeight, false);
    };
    for (auto _ : state)
    {
        // A fresh session each iteration runs every row once.
        CVariantBrowserSession session(host);
        benchmark::DoNotOptimize(session.run(rows));
    }
    freePostProcessingImages();
    state.counters["threads"] = threads;
    state.counters["preview_px"] = double(host.m_iWidth) * host.m_iHeight;
    // kIsRate divides by elapsed time; with 2 iterations and 8 presets that is 16 variants over
    // the total time.
    state.counters["variants_per_s"] =
        benchmark::Counter(double(state.iterations()) * count, benchmark::Counter::kIsRate);
}

// ArgsProduct gives four runs: 8 and 32 presets, each on one thread and on all.
BENCHMARK(BM_PresetBrowser)
    ->ArgNames({"threads", "presets"})
    ->ArgsProduct({{1, 0}, {8, 32}})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
