// The operator stack of the post-processing dock with 30 operators: what one edit, one
// reorder and one selection cost. A stack shared with another copy (an undo point, a
// preview) is copied record by record on the first write: the parameters in use are
// copied, and the records' inline room for parameters decides how much memory the new
// vector takes. The record benchmarks compare the former
// room of 256 parameters with the present 16 (same fields, same values); the dock
// benchmarks drive the real dock, the slider playback among them.
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/OperatorCatalogue.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/SliderPlayback.h"

#include "gui/GUI_ListWidgets.h"
#include "gui/HDRSlider.h"

#include <QApplication>
#include <QStackedWidget>
#include <QVarLengthArray>
#include <QVector>

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr int kStack = 30;
constexpr int kParameters = 6; // a typical operator: three sliders, a curve, a combo, a geometry

// A record as SOperator holds it, with a chosen inline room for parameters.
template <int Inline> struct SRecord
{
    QString strKernel;
    std::int32_t iKernelId = 0;
    QString strName;
    std::int32_t eType = 0;
    bool bActive = true;
    std::int32_t iprecalcSmooth = 0;
    bool bReadBWPoint = false, bCalcBW = false, bCalcGradation = false, bPano = false;
    QVarLengthArray<SParameter, Inline> parameters;
};

template <int Inline> QVector<SRecord<Inline>> MakeStack()
{
    QVector<SRecord<Inline>> stack;
    for (int i = 0; i < kStack; ++i)
    {
        SRecord<Inline> r;
        r.strKernel = QStringLiteral("MP_calcPixelOperator%1").arg(i);
        r.strName = QStringLiteral("Operator %1").arg(i);
        for (int p = 0; p < kParameters; ++p)
            r.parameters.append(SParameter());
        stack.append(r);
    }
    return stack;
}

// One slider edit of a stack that an undo point shares: the write detaches the vector.
template <int Inline> void BM_RecordEditOfSharedStack(benchmark::State& state)
{
    QVector<SRecord<Inline>> stack = MakeStack<Inline>();
    float value = 0.0f;
    for (auto _ : state)
    {
        const QVector<SRecord<Inline>> undoPoint = stack; // shares
        stack[7].parameters[1].pfValues[0] = (value += 0.001f);
        benchmark::DoNotOptimize(stack.constData());
    }
    state.counters["bytes_allocated_per_edit"] = double(kStack * sizeof(SRecord<Inline>));
    state.counters["parameter_bytes_copied_per_edit"] = double(kStack * kParameters * sizeof(SParameter));
}
BENCHMARK_TEMPLATE(BM_RecordEditOfSharedStack, 256)->Name("RecordEditOfSharedStack/inline256");
BENCHMARK_TEMPLATE(BM_RecordEditOfSharedStack, 16)->Name("RecordEditOfSharedStack/inline16");

// One reorder: the vector is rebuilt from a shared copy, each record copied once.
template <int Inline> void BM_RecordReorder(benchmark::State& state)
{
    QVector<SRecord<Inline>> stack = MakeStack<Inline>();
    for (auto _ : state)
    {
        const QVector<SRecord<Inline>> before = stack;
        stack.clear();
        stack.append(before.last());
        for (int i = 0; i + 1 < before.size(); ++i)
            stack.append(before[i]);
        benchmark::DoNotOptimize(stack.constData());
    }
    state.counters["bytes_allocated_per_reorder"] = double(kStack * sizeof(SRecord<Inline>));
}
BENCHMARK_TEMPLATE(BM_RecordReorder, 256)->Name("RecordReorder/inline256");
BENCHMARK_TEMPLATE(BM_RecordReorder, 16)->Name("RecordReorder/inline16");

// ---- The real dock ----

QApplication& App()
{
    static int argc = 1;
    static char name[] = "nivorel_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct SDock
{
    SDock()
    {
        App();
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Post-Processing"));
        dock->setCurrentPostProcessing(&pp);
        // The curve operator with three sliders, 30 times.
        for (int c = 0; c < dock->catalogue().count() && operatorIndex < 0; ++c)
            if (dock->catalogue().entry(c).controls.size() == kParameters &&
                dock->widgetGroup(c).count(OperatorWidgetGroup::eSpline) == 1)
                operatorIndex = c;
        for (int i = 0; i < kStack; ++i)
            dock->addNewOperator(dock->catalogueItems()[operatorIndex]);
    }
    CPostProcessing pp;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    int operatorIndex = -1;
};

void BM_DockSelect(benchmark::State& state)
{
    SDock d;
    int row = 0;
    for (auto _ : state)
    {
        d.dock->chosenList()->setCurrentRow(row);
        row = (row + 7) % kStack;
    }
}
BENCHMARK(BM_DockSelect)->Unit(benchmark::kMicrosecond);

void BM_DockSliderEdit(benchmark::State& state)
{
    SDock d;
    d.dock->chosenList()->setCurrentRow(12);
    HDRSlider* slider = d.dock->widgetGroup(d.operatorIndex).at<HDRSlider>(OperatorWidgetGroup::eSlider, 0);
    int step = 0;
    for (auto _ : state)
    {
        const QVector<SOperator> undoPoint = d.pp.m_vecOperators; // shares, as an undo point does
        slider->innerSlider()->setValue(slider->minimum() +
                                        (++step % 2) * (slider->maximum() - slider->minimum()) / 2);
    }
    state.counters["bytes_allocated_per_edit"] = double(kStack * sizeof(SOperator));
}
BENCHMARK(BM_DockSliderEdit)->Unit(benchmark::kMicrosecond);

void BM_DockReorder(benchmark::State& state)
{
    SDock d;
    _QListWidget* list = d.dock->chosenList();
    for (auto _ : state)
    {
        list->setContextItem(list->item(kStack - 1));
        list->toTopAction()->trigger();
    }
    state.counters["bytes_allocated_per_reorder"] = double(kStack * sizeof(SOperator));
}
BENCHMARK(BM_DockReorder)->Unit(benchmark::kMicrosecond);

// A slider playback (1500 steps of 3.5 ms playback time) of a stack whose computation takes
// the given milliseconds: how many computations it asks for, and how long it plays.
void BM_DockSliderPlayback(benchmark::State& state)
{
    SDock d;
    d.dock->chosenList()->setCurrentRow(12);
    const auto cost = std::chrono::microseconds(state.range(0) * 1000);
    int computations = 0;
    QObject::connect(d.dock.get(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
                     [&]
                     {
                         ++computations;
                         const auto until = std::chrono::steady_clock::now() + cost;
                         while (std::chrono::steady_clock::now() < until)
                         {
                         }
                     });
    for (auto _ : state)
        d.dock->playSlider(0);
    const double playbackMs = CSliderPlaybackBudget::kSteps * CSliderPlaybackBudget::kStepMs;
    state.counters["computations"] = double(computations) / double(state.iterations());
    state.counters["computations_per_3_5ms_playback"] =
        double(computations) / double(state.iterations()) / (playbackMs / CSliderPlaybackBudget::kStepMs);
}
BENCHMARK(BM_DockSliderPlayback)
    ->ArgName("computation_ms")
    ->Arg(0)
    ->Arg(2)
    ->Arg(10)
    ->Arg(40)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
