// The before-and-after exports of a 12-megapixel result: the fourteen-frame QuickTime
// movie (compose, scale, JPEG, container) and the web animation's fourteen 1280 x 960
// frames with their page, on 1 band thread and on all of them. The stacking tool on
// fifteen 4-megapixel 16-bit TIFF frames: dark frames averaged and by median (band files
// included), light frames matched and aligned.

#include "batch/SeriesExports.h"
#include "batch/StackingRun.h"

#include "gui/DesktopServices.h"

#include "engine/MP_Settings.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <FreeImage.h>

#include <algorithm>
#include <random>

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


// Fifteen 4-megapixel 16-bit TIFF frames of one scene, each shifted by a few pixels and
// with its own noise, written once per process.
QStringList stackBenchFrames(const QString& folder)
{
    constexpr int kFrames = 15, kSide = 2000;
    QStringList paths;
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 800.0);
    for (int i = 0; i < kFrames; ++i)
    {
        const QString path = folder + QString::asprintf("/frame%02d.tif", i);
        paths.append(path);
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kSide, kSide);
        const int dx = i % 5 - 2, dy = i % 3 - 1;
        for (int y = 0; y < kSide; ++y)
        {
            auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
            for (int x = 0; x < kSide; ++x)
            {
                const int sx = x + dx, sy = y + dy;
                const double base = 9000.0 + 12000.0 * (((sx / 37) + (sy / 53)) % 3) + 4.0 * sx;
                const WORD v = WORD(std::clamp(base + noise(random), 0.0, 65535.0));
                line[x].red = line[x].green = line[x].blue = v;
            }
        }
        FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
        FreeImage_Unload(bitmap);
    }
    return paths;
}

// Arguments: band threads (0 = all); the frame kind answer (1 dark frames, 3 light frames
// with alignment); the outlier answer (0 plain mean, 1 median with band files).
void BM_StackImages(benchmark::State& state)
{
    seriesToolsStart();
    const int threads = bench::UseThreads(state.range(0));
    static QTemporaryDir frames;
    static const QStringList paths = stackBenchFrames(frames.path());
    QTemporaryDir out;
    const int kind = int(state.range(1)), method = int(state.range(2));
    SSeriesToolDialogs& d = SeriesToolDialogs();
    d.openFileNames = [](const QString&, const QString&, const QString&) { return paths; };
    d.saveFileName = [&](const QString&, const QString&, const QString&, QString*)
    { return out.filePath(QStringLiteral("stacked.tiff")); };
    d.message = [](const QString&, const QString&) {};
    ImageStacking::IStackingHost host;
    for (auto _ : state)
    {
        // Kind, (light: shift first, original size), method.
        QList<int> answers = kind == 3 ? QList<int>{3, 1, 0, method} : QList<int>{kind, method};
        d.question = [&answers](const QString&, const QString&, const QStringList&)
        { return answers.isEmpty() ? -1 : answers.takeFirst(); };
        ImageStacking::CStackingRun run(host);
        run.run();
        if (run.savedPath.isEmpty()) state.SkipWithError("nothing was stacked");
    }
    SeriesToolDialogs() = SSeriesToolDialogs();
    state.counters["threads"] = threads;
}

BENCHMARK(BM_StackImages)
    ->ArgNames({"threads", "kind", "method"})
    ->Args({1, 1, 0})
    ->Args({0, 1, 0})
    ->Args({1, 1, 1})
    ->Args({0, 1, 1})
    ->Args({1, 3, 0})
    ->Args({0, 3, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
