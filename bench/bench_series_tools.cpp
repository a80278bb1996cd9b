// The before-and-after exports of a 12-megapixel result: the fourteen-frame QuickTime
// movie (compose, scale, JPEG, container) and the web animation's fourteen 1280 x 960
// frames with their page, on 1 band thread and on all of them.

#include "batch/SeriesExports.h"

#include "gui/DesktopServices.h"

#include "engine/MP_Settings.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <mutex>

namespace
{
void seriesToolsStart()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       if (QCoreApplication::instance() == nullptr)
                       {
                           qputenv("QT_QPA_PLATFORM", "offscreen");
                           static int argc = 1;
                           static char name[] = "nivorel_bench";
                           static char* argv[] = {name, nullptr};
                           new QApplication(argc, argv);
                       }
                       MP_SetStartValues();
                       MP_InitLookupTables();
                       MP_UI_SetTimingOutput(0);
                       GUI::SetDesktopOpener([](const QUrl&) { return true; });
                   });
}

class CBenchExportHost : public ISeriesExportHost
{
public:
    CBenchExportHost() : m_result(bench::Photograph()), m_original(bench::RandomRGB48()) {}
    const std::uint16_t* resultImage(int& width, int& height) override
    {
        width = bench::kWidth;
        height = bench::kHeight;
        return m_result.data();
    }
    const std::uint16_t* seriesImage(int& width, int& height) override
    {
        width = bench::kWidth;
        height = bench::kHeight;
        return m_original.data();
    }

private:
    std::vector<std::uint16_t> m_result, m_original;
};

// Arguments: band threads (0 = all); the second selects the export (0 movie, 1 web page).
void BM_SeriesToolsExport(benchmark::State& state)
{
    seriesToolsStart();
    const int threads = bench::UseThreads(state.range(0));
    const bool web = state.range(1) != 0;
    CBenchExportHost host;
    QTemporaryDir dir;
    SeriesToolDialogs().saveFileName = [&](const QString&, const QString&, const QString&, QString*)
    { return dir.filePath(QStringLiteral("movie")); };
    SeriesToolDialogs().folder = [&](const QString&, const QString&) { return dir.path(); };
    SeriesToolDialogs().crop = [](ResultSaving::SSaveCropChoice&) { return true; };
    for (auto _ : state)
    {
        if (web)
            saveWebAnimation(host, 90, QStringLiteral("Alps"), QStringLiteral("Kim"));
        else
            saveVideo(host, 90, QStringLiteral("Alps"), QStringLiteral("Kim"));
    }
    SeriesToolDialogs() = SSeriesToolDialogs();
    state.counters["threads"] = threads;
}

BENCHMARK(BM_SeriesToolsExport)
    ->ArgNames({"threads", "web"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

} // namespace
