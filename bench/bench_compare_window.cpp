// The compare window's view on a 12-megapixel picture and its processed version, in the
// dialog of a 1920 x 1080 screen: a pan step (render of the visible area and paint) and a
// pointer move with the loupe on (loupe render and paint), on 1 band thread and all of them.

#include "tools/CompareWindow.h"
#include "tools/CompareWindowView.h"

#include "bench_browser_support.h"
#include "bench_support.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
using bench::kHeight;
using bench::kWidth;

void compareWindowSend(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                       Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Arguments: band threads (0 = all), loupe (0: pan steps, 1: pointer moves with the loupe).
void BM_CompareWindowView(benchmark::State& state)
{
    bench::StartBrowserEngine();
    const int threads = bench::UseThreads(state.range(0));
    const bool loupe = state.range(1) != 0;
    static const std::vector<std::uint16_t> original = bench::Photograph();
    static const std::vector<std::uint16_t> processed = bench::RandomRGB48();
    CSRCompareWindow window(nullptr, QSize(1920, 1080));
    SCompareWindowData& data = window.Data();
    data.render.first = original.data();
    data.render.firstWidth = kWidth;
    data.render.firstHeight = kHeight;
    data.render.second = processed.data();
    data.render.secondWidth = kWidth;
    data.render.secondHeight = kHeight;
    window.TopControls()->Reset();
    window.show();
    QApplication::processEvents();
    CSuRe_Image* view = window.View();
    const QPoint middle = view->ImageArea().center();
    if (loupe)
        window.TopControls()->ZoomButton()->click();
    else
        compareWindowSend(view, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    QPixmap canvas(view->size());
    int step = 0;
    for (auto _ : state)
    {
        // The pointer moves a few pixels back and forth, as a hand does.
        const QPoint pos = middle + QPoint((step++ % 20) * 3 - 30, 0);
        compareWindowSend(view, QEvent::MouseMove, pos, Qt::NoButton, loupe ? Qt::NoButton : Qt::LeftButton);
        view->render(&canvas);
        benchmark::DoNotOptimize(canvas.cacheKey());
    }
    state.counters["threads"] = threads;
    state.counters["view_w"] = view->width();
    state.counters["view_h"] = view->height();
    state.counters["loupe_w"] = loupe ? view->LoupeImage().width() : 0;
    window.hide();
    view->ReleaseImages();
}

BENCHMARK(BM_CompareWindowView)
    ->ArgNames({"threads", "loupe"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
