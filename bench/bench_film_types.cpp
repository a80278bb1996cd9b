// The film-type browser's loop: every film type of the shipped catalogue after the other
// on the preview-size image of a 12-megapixel photograph, each result turned into the
// browser's thumbnail (halved from 30 rows on), on 1 band thread and on all of them.
// Reported as the time per variant; the browser itself is answered at once.

#include "postprocessing/FilmTypes.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"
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

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// The pipeline's view of the dock: the catalogue and the film type of the current row.
class CFilmDock : public IPostProcessingDock
{
public:
    // Answers the pipeline's dock queries from three public fields, which render rewrites for each
    // row. Intensity is fixed at 1.0.
    int currentFilmType() const override { return filmType; }
    float filmIntensity() const override { return 1.0f; }
    float filmGraining() const override { return graining; }
    const CFilmTypeCatalogue* filmTypes() const override { return &catalogue; }
    CFilmTypeCatalogue catalogue;
    int filmType = 0;
    float graining = 0.0f;
};

// The dock lives inside the host. The pointer given to SetPostProcessingHost is therefore valid
// only while host exists, which is why it is reset to null before the function returns.
class CFilmHost : public IPostProcessingHost
{
public:
    IPostProcessingDock* dock() override { return &m_dock; }
    CFilmDock m_dock;
};

void BM_FilmTypeBrowser(benchmark::State& state)
{
    bench::StartBrowserEngine();
    const int threads = bench::UseThreads(state.range(0));
    CFilmHost host;
    // The catalogue path is resolved from the canonical path of /proc/self/exe, so the settings
    // folder is looked up beside the benchmark program.
    const QString folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    host.m_dock.catalogue.load(folder + QStringLiteral("/settings/filmtypes_nivorel.xml"));
    const QVector<SFilmTypeRow>& catalogueRows = host.m_dock.catalogue.rows();
    // A catalogue with fewer than two entries counts as not found. This return comes before
    // SetPostProcessingHost, so there is nothing to undo.
    if (host.m_dock.catalogue.count() < 2)
    {
        state.SkipWithError("shipped film-type catalogue not found beside the benchmark program");
        return;
    }
    SetPostProcessingHost(&host);
    float pw = 0.0f, ph = 0.0f;
    MP_CalcSizeForMegapixelLimit(float(bench::kWidth), float(bench::kHeight), MP_UI_GetMaxMegapixel(), &pw, &ph,
                                 nullptr);
    bench::CBenchBrowserHost browser;
    browser.m_iWidth = int(pw);
    browser.m_iHeight = int(ph);
    const std::vector<std::uint16_t> photo = bench::Photograph();
    std::vector<std::uint16_t> preview(size_t(browser.m_iWidth) * size_t(browser.m_iHeight) * 3);
    // The photograph is resampled once, outside the timed loop, into preview (three uint16 values
    // per pixel). Every variant then starts from this same buffer.
    MP_MT_ResampleRGB16Rect(pw, ph, pw, float(bench::kWidth), float(bench::kHeight), 0.0f, 0.0f,
                            float(bench::kWidth), float(bench::kHeight), photo.data(), preview.data());
    CPostProcessing pp;
    SVariantRows rows;
    rows.count = int(catalogueRows.size());
    rows.current = 0;
    // Separator rows yield an empty QString as their text.
    rows.text = [&](int row) { return catalogueRows[row].bSeparator ? QString() : catalogueRows[row].strName; };
    rows.render = [&](int row)
    {
        // Row position and film-type index differ: iIndex maps the row to its catalogue record. A
        // missing record gives graining 0, and a present one is clamped to 0..1.
        const int index = catalogueRows[row].iIndex;
        host.m_dock.filmType = index;
        const SFilmTypeRecord* record = host.m_dock.catalogue.record(index);
        host.m_dock.graining = record != nullptr ? std::clamp(record->values[eFT_grainstrength], 0.0f, 1.0f) : 0.0f;
        // The preview is set again before each Process, so every variant is computed from the same
        // unprocessed preview.
        setPostProcessingImage(preview.data(), browser.m_iWidth, browser.m_iHeight, 0, 0, false);
        pp.Process(bench::kWidth, bench::kHeight, false);
    };
    // Counts only rows that are not separators. This count feeds both the reported variants and
    // the per-variant rate.
    int variants = 0;
    for (const SFilmTypeRow& row : catalogueRows)
        if (!row.bSeparator) ++variants;
    for (auto _ : state)
    {
        CVariantBrowserSession session(browser);
        // A fresh session on each iteration runs the whole browser loop over all rows.
        benchmark::DoNotOptimize(session.run(rows));
    }
    freePostProcessingImages();
    SetPostProcessingHost(nullptr);
    state.counters["threads"] = threads;
    // The reported count is capped at HDRAlgorithmBrowser::kMaxVariants.
    state.counters["variants"] = std::min(variants, HDRAlgorithmBrowser::kMaxVariants);
    state.counters["preview_px"] = double(browser.m_iWidth) * browser.m_iHeight;
    // kIsRate with kInvert turns variants per second into seconds per variant. For example, 2
    // iterations of 40 variants in 8 s gives 80 / 8 = 10 per second, reported as 0.1 s.
    state.counters["time_per_variant"] = benchmark::Counter(double(state.iterations()) * variants,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Two full browser passes for each setting: argument 1 runs on one band thread, argument 0 on all.
BENCHMARK(BM_FilmTypeBrowser)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
