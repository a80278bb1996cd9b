// The history: one frame of the history viewer on a 1920 x 1080 screen (its 1728 x 864 view)
// with 11 thumbnails in sight, and building the viewer's lists from 1,000 entries (every
// entry file read, its images checked), on 1 band thread and all of them.

#include "app/HDRHistoryView.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "project/HistoryStore.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// An offscreen application whose one screen is 1920 x 1080.
QApplication& historyBenchApplication()
{
    static QTemporaryDir configDir;
    static int argc = 1;
    static char name[] = "nivorel_bench_history";
    static char* argv[] = {name, nullptr};
    static QApplication* app = []
    {
        const QString config = configDir.filePath("screens.json");
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,"dpi":96,"dpr":1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", QFile::encodeName("offscreen:configfile=" + config));
        auto* application = new QApplication(argc, argv);
        MP_SetStartValues();
        MP_UI_SetTimingOutput(0);
        return application;
    }();
    return *app;
}

int historyBenchThreads(long long threads)
{
    const int n = threads > 0 ? static_cast<int>(threads) : QThread::idealThreadCount();
    MP_thread_count = n;
    QThreadPool::globalInstance()->setMaxThreadCount(n);
    return n;
}

// A history of `count` image sets, each with an existing image file and a thumbnail.
struct SHistoryBenchStore
{
    QTemporaryDir dir;
    CHistoryStore store{dir.path() + "/History/"};

    explicit SHistoryBenchStore(int count)
    {
        const QString image = dir.filePath("photo.jpg");
        QFile f(image);
        if (f.open(QIODevice::WriteOnly)) f.write("x");
        f.close();
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < count; ++i)
        {
            CHistoryStore::SEntry e;
            e.hasSeries = e.hasMaster = true;
            e.imagePaths = {image};
            e.camera = "Bench camera";
            e.width = 6000;
            e.height = 4000;
            const int n = store.writeEntry(e, now);
            QImage thumb(258, 193, QImage::Format_RGB32);
            thumb.fill(QColor::fromHsv(i * 30 % 360, 160, 220));
            thumb.save(store.thumbnailPath(n));
        }
    }
};

// Arguments: band threads (0 = all).
void BM_HistoryViewFrame(benchmark::State& state)
{
    historyBenchApplication();
    const int threads = historyBenchThreads(state.range(0));
    static SHistoryBenchStore history(11);
    HDRHistoryView view(nullptr, &history.store);
    view.show();
    QApplication::processEvents();
    view.automaticButton()->setChecked(true); // the sweep keeps every frame moving
    for (auto _ : state)
    {
        view.calcView();
        benchmark::DoNotOptimize(view.focusEntry());
    }
    state.counters["threads"] = threads;
    state.counters["view_w"] = view.viewLabel()->width();
    state.counters["view_h"] = view.viewLabel()->height();
    state.counters["entries"] = double(view.imageEntries().size());
    state.counters["frame_interval_ms"] = view.frameIntervalMs();
    view.done(0);
}

// Arguments: band threads (0 = all).
void BM_HistoryLists(benchmark::State& state)
{
    historyBenchApplication();
    const int threads = historyBenchThreads(state.range(0));
    static SHistoryBenchStore history(1000);
    qsizetype found = 0;
    for (auto _ : state)
    {
        QStringList projects, images;
        history.store.CreateHistoryLists(&projects, &images, true, true, false);
        found = images.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["threads"] = threads;
    state.counters["entries"] = double(found);
}
} // namespace

BENCHMARK(BM_HistoryViewFrame)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryLists)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
