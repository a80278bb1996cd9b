// The painter's image view on a 12-megapixel photograph: one mouse move in brush mode, as
// the window handles it (brush stamp, the 1414 x 1414 ARGB cursor, the stroke step and the
// repaint of the brush region only), on 1 band thread and all of them.

#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaImage.h"
#include "tools/painter/SePaPainterData.h"

#include "bench_browser_support.h"
#include "bench_support.h"

#include <QMouseEvent>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
struct SSePaViewBenchHost : ISePa_PainterHost
{
    std::vector<std::uint16_t> picture = bench::Photograph();
    Helper::SImageView seriesImage() const override
    {
        return Helper::SImageView(const_cast<std::uint16_t*>(picture.data()), QSize(bench::kWidth, bench::kHeight));
    }
    Helper::SImageView postProcessingImage() const override { return seriesImage(); }
};

void BM_SePaViewBrushMove(benchmark::State& state)
{
    bench::StartBrowserEngine();
    const int threads = bench::UseThreads(state.range(0));
    static SSePaViewBenchHost host;
    CSePa_PainterData data;
    data.SetHost(&host);
    data.PrepareEditing(SEPA_ALL_TYPES);
    data.Masks().OnSelectMask(CSePa_MaskDescription(0, 1));
    CSePa_Image view(&data);
    QObject::connect(&view, &CSePa_Image::SigUpdate, &view, &CSePa_Image::Update);
    view.resize(1600, 900);
    view.show();
    view.RenderImage();
    data.Painter().SetActive(1, -1);
    const QPoint middle = view.GetVisibleImageRect().center();
    QPixmap canvas(view.size());
    int step = 0;
    for (auto _ : state)
    {
        const QPoint pos = middle + QPoint((step++ % 20) * 3 - 30, 0);
        QMouseEvent e(QEvent::MouseMove, QPointF(pos), view.mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&view, &e);
        view.render(&canvas, QPoint(), view.GetBrushRegion());
        benchmark::DoNotOptimize(canvas.cacheKey());
    }
    state.counters["threads"] = threads;
    state.counters["region_w"] = view.GetBrushRegionBounds().width();
    view.hide();
    data.FinishEditing();
}

BENCHMARK(BM_SePaViewBrushMove)->ArgNames({"threads"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
