// The batch: ten noisy 12-megapixel JPEGs through the run routine with one fixed preset
// (time per image at one thread and all threads; one full-size series in memory at a
// time), and the batch window from typing a folder of 50 small images to its last preview.

#include "batch/BatchRun.h"
#include "batch/HDRBatchWindow.h"
#include "bench_support.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/GUI_Inputs.h"
#include "model/ImageDecoding.h"
#include "postprocessing/PostProcessing.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <mutex>

namespace
{
// call_once starts Qt and the engine once per process, whichever benchmark calls first. The
// QApplication is never deleted, so it stays alive for every later benchmark.
void startEngine()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       // This must be set before the QApplication is constructed, because the
                       // platform plugin is chosen at construction.
                       qputenv("QT_QPA_PLATFORM", "offscreen");
                       // argc and argv are static because QApplication requires them to stay valid
                       // for its whole lifetime.
                       static int argc = 1;
                       static char name[] = "nivorel_bench";
                       static char* argv[] = {name, nullptr};
                       new QApplication(argc, argv);
                       MP_SetStartValues();
                       MP_InitLookupTables();
                       (void)MP_kernelDrivers();
                       // Timing output is switched off so that the engine's timing lines stay out
                       // of the benchmark table.
                       MP_UI_SetTimingOutput(0);
                       // The decoding helper is the one beside this benchmark.
                       ImageDecoding::SetHelperProgramPath(
                           QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
                               .dir()
                               .filePath(QStringLiteral("ImageDecodeHelper")));
                   });
}

// The shipped "Prozentual ISO 400" preset for every series; the source noise stays the
// one the preset assumes.
class CFixedPreset : public IBatchPresets
{
public:
    // The preset is read from the settings folder beside the running executable, resolved through
    // /proc/self/exe. loaded is true only if the file loaded and held at least one operator.
    CFixedPreset()
    {
        const QString folder =
            QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
        setting.setFilePath(folder + QStringLiteral("/settings/nivorelpp_v2_percent_iso0000400.ini"));
        loaded = setting.loadPreset() && !setting.m_vecOperators.isEmpty();
    }
    // Every series gets the same preset whatever its index; lookup by title finds nothing.
    CPostProcessing* presetAt(int) override { return &setting; }
    CPostProcessing* presetByTitle(const QString&) override { return nullptr; }
    QString isoPresetTitle(int iso) override { return QString::number(iso); }
    // The source is always reported as ISO 400 without measuring it, so the preset's noise
    // assumption holds.
    float measureSource(CExposureSeries&) override { return 400.0f; }
    float resultNoise() override { return 0.0f; }
    void resetGrainDefaults() override {}

    CPostProcessing setting;
    bool loaded = false;
};

QString jpegFolder()
{
    // The directory and its ten JPEGs are created on the first call and then reused by every
    // repetition and thread count.
    static QTemporaryDir dir;
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       for (int i = 0; i < 10; ++i)
                           bench::WriteNoisyJpeg(dir.filePath(QString::asprintf("photo%02d.jpg", i)));
                   });
    return dir.path();
}

void BM_BatchRun(benchmark::State& state)
{
    startEngine();
    bench::UseThreads(state.range(0));
    CFixedPreset preset;
    if (!preset.loaded)
    {
        state.SkipWithError("shipped preset not found beside the benchmark program");
        return;
    }
    QVector<SBatchSeriesJob> jobs;
    // Names are sorted, and each job holds one file named by its base name; for example,
    // photo03.jpg becomes job "photo03".
    for (const QString& name : QDir(jpegFolder()).entryList({"*.jpg"}, QDir::Files, QDir::Name))
        jobs.append(SBatchSeriesJob{QFileInfo(name).completeBaseName(), {jpegFolder() + "/" + name}, true});
    SBatchRunSettings settings;
    settings.autoDenoise = false;
    settings.extension = QStringLiteral(".jpg");
    const std::atomic<bool> cancel{false};
    int written = 0;
    for (auto _ : state)
    {
        // Each iteration writes into a fresh target directory, which is created outside the timed
        // part.
        state.PauseTiming();
        QTemporaryDir target;
        settings.target = target.path();
        state.ResumeTiming();
        CBatchCalculationScope scope(true);
        written = RunBatch(settings, jobs, preset, cancel).written;
    }
    // Only the last iteration's count is checked, and all ten images must have been written.
    if (written != int(jobs.size())) state.SkipWithError("not every picture was written");
    state.counters["images"] = double(written);
    // With kIsIterationInvariantRate and kInvert, the counter is time divided by images: ten
    // images in 40 s read as 4 s per image.
    state.counters["s_per_image"] = benchmark::Counter(
        double(jobs.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    freePostProcessingImages();
}
// Each repetition runs one batch of ten, on 1 thread and on all threads. Real time is used because
// the work runs on other threads.
BENCHMARK(BM_BatchRun)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// Scan, load and preview 50 small pictures, as the window does after a folder is typed.
void BM_BatchScanToLastPreview(benchmark::State& state)
{
    startEngine();
    bench::UseThreads(0);
    QTemporaryDir source;
    for (int i = 0; i < 50; ++i)
    {
        FIBITMAP* bitmap = FreeImage_Allocate(640, 520, 24);
        for (unsigned y = 0; y < 520; ++y)
        {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (unsigned x = 0; x < 640 * 3; ++x)
                line[x] = BYTE((x * 7 + y * 3 + unsigned(i) * 11) & 0xFF);
        }
        FreeImage_Save(FIF_JPEG, bitmap,
                       QFile::encodeName(source.filePath(QString::asprintf("s%02d.jpg", i))).constData(),
                       JPEG_QUALITYGOOD);
        FreeImage_Unload(bitmap);
    }
    HDRBatchWindow window(nullptr, nullptr, nullptr);
    window.setBrowserMode(0);
    window.show();
    for (auto _ : state)
    {
        // Setting the folder text starts the scan, load and previews; the timed span ends when the
        // window reports idle.
        window.m_pSourceEdit->setText(source.path());
        window.waitUntilIdle(600000);
        state.PauseTiming();
        // The folder is cleared outside the timed part, so the next iteration scans from scratch.
        window.m_pSourceEdit->setText(QString());
        window.waitUntilIdle(10000);
        state.ResumeTiming();
    }
    window.reject();
}
BENCHMARK(BM_BatchScanToLastPreview)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
} // namespace
