// The crop window's view while a frame is dragged: the fitted 12-megapixel image with
// everything outside the crop greyed (the placement pass and the render pass of every
// mouse move) in a view of the 1536 x 864 dialog, and the frame with handles, spiral and
// centre mark painted over it; on 1 band thread and on all of them.

#include "engine/operators/display/MP_ToolViews.h"
#include "tools/CropFrame.h"

#include "bench_support.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
using bench::kHeight;
using bench::kWidth;

// The label of a 1536 x 864 dialog less its rows, less the 4 k margin (k = 4).
constexpr int kViewWidth = 1512 - 16;
constexpr int kViewHeight = 690 - 16;

void BM_CropViewFrame(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> image = bench::Photograph();
    std::vector<std::uint32_t> view(std::size_t(kViewWidth) * kViewHeight);
    SCropData data;
    data.iHelpLines = 2;
    data.fHelpLineRatio = 0.381966f;
    data.bCenterMark = true;
    CCropFrame frame(&data, 4);
    QImage canvas(kViewWidth + 16, kViewHeight + 16, QImage::Format_ARGB32);
    int step = 0;
    for (auto _ : state)
    {
        float fit[4];
        MP_UI_CalcCropView(kViewWidth, kViewHeight, view.data(), kWidth, kHeight, image.data(), 0.0f, 0.0f,
                           1.0f, 1.0f, &fit[0], &fit[1], &fit[2], &fit[3]);
        if (step == 0)
        {
            CClampedRect area;
            area.SetRanges({8, 8 + kViewWidth}, {8, 8 + kViewHeight});
            area.SetCoords(8 + int(fit[0] * kViewWidth), 8 + int(fit[1] * kViewHeight),
                           8 + int(fit[2] * kViewWidth), 8 + int(fit[3] * kViewHeight));
            frame.SetImageRect(area);
        }
        // The mouse moves the frame a little every time.
        frame.m_rectFrame.SetCoords(frame.m_rectImage.Left() + 40 + step % 50, frame.m_rectImage.Top() + 30,
                                    frame.m_rectImage.Right() - 60, frame.m_rectImage.Bottom() - 20);
        frame.UpdateHandles();
        const CClampedRectF crop = frame.GetRelativeRect();
        MP_UI_CalcCropView(kViewWidth, kViewHeight, view.data(), kWidth, kHeight, image.data(), crop.Left(),
                           crop.Top(), crop.Right(), crop.Bottom(), nullptr, nullptr, nullptr, nullptr);
        {
            QPainter painter(&canvas);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(8, 8,
                              QImage(reinterpret_cast<const uchar*>(view.data()), kViewWidth, kViewHeight,
                                     4 * kViewWidth, QImage::Format_ARGB32));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            frame.Paint(painter);
        }
        benchmark::DoNotOptimize(canvas.constBits());
        ++step;
    }
    state.counters["threads"] = threads;
}

BENCHMARK(BM_CropViewFrame)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
