// The series in a project: block DCT packing of a 12-megapixel image, and saving and
// loading a series of three 12-megapixel images at compression level 1, with the parts
// of each buffer compressed on all band threads or one after another, on 1 band thread
// and on all of them. The save also reports its peak memory per running job.
//
// The whole project as the program saves it (the atomic save: a new data folder
// generation, flushed to the disk once, committed by the project file's rename) and
// loads it, against `dd` writing and reading as many bytes in the same folder. The rows
// report the bytes on disk per second ("written_MB/s") and the image bytes per second
// ("image_MB/s"); one undo point of one 12-megapixel image is saved the same way.
// NIVOREL_BENCH_DIR names the folder (default: the system's temporary
// folder), so that another disk can be measured.

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "model/ProjectParticipants.h"
#include "model/engine/MP_BufferPacking.h"
#include "project/ProjectFile.h"

#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using bench::kHeight;
using bench::kWidth;

// A photograph-like image: smooth gradients with sensor noise, which compresses as a
// real one does (pure noise would not compress at all).
std::vector<std::uint16_t> Photo(std::uint32_t seed)
{
    std::vector<std::uint16_t> image(std::size_t(kWidth) * kHeight * 3);
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0.0f, 600.0f);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                image[(std::size_t(y) * kWidth + x) * 3 + c] = std::uint16_t(std::clamp(
                    8000.0f + 9.0f * float(x) + 6.0f * float(y) + 2500.0f * float(c) + noise(random), 0.0f, 65535.0f));
    return image;
}

// Arguments: unpack (1) or pack (0); threads (1: on the calling thread, 0: in row bands of
// a task group on all band threads).
void BM_PackDCT(benchmark::State& state)
{
    const bool unpack = state.range(0) != 0;
    const int threads = bench::UseThreads(state.range(1));
    const int group = state.range(1) == 1 ? -1 : 1;
    std::vector<std::uint16_t> image = Photo(1);
    std::vector<std::uint16_t> scratch(image.size());
    if (unpack) MP_PackRGB48BufferWith(image.data(), kWidth, kHeight, 8, scratch.data());
    const std::vector<std::uint16_t> start = image;
    for (auto _ : state)
    {
        state.PauseTiming();
        image = start;
        state.ResumeTiming();
        if (unpack)
            MP_UnpackRGB48BufferWith(image.data(), kWidth, kHeight, 8, scratch.data(), group);
        else
            MP_PackRGB48BufferWith(image.data(), kWidth, kHeight, 8, scratch.data(), group);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(image.size()) * 2);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_PackDCT)
    ->ArgNames({"unpack", "threads"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

struct SHost : IModelHost
{
    bool multithreadCompression() const override { return multithreaded; }
    bool multithreaded = true;
};

// Resident memory figures of this process, in bytes (0 where the system has none).
long long StatusBytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stoll(line.substr(std::strlen(key))) * 1024;
    return 0;
}

// Starts a new peak of the resident memory (Linux: "5" into clear_refs).
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::unique_ptr<CExposureSeries> SeriesOf(int count)
{
    auto series = std::make_unique<CExposureSeries>();
    float pw = 0, ph = 0;
    MP_CalcSizeForMegapixelLimit(float(kWidth), float(kHeight), MP_UI_GetMaxMegapixel(), &pw, &ph, nullptr);
    for (int i = 0; i < count; ++i)
    {
        auto* e = new CExposure;
        e->m_iWidth = kWidth;
        e->m_iHeight = kHeight;
        e->m_iPreviewWidth = int(pw);
        e->m_iPreviewHeight = int(ph);
        e->AllocateBuffers();
        const std::vector<std::uint16_t> photo = Photo(std::uint32_t(i + 10));
        std::memcpy(e->m_pFullBuffer, photo.data(), photo.size() * 2);
        e->m_fAverageLuminance = 0.2f + 0.2f * float(i);
        e->m_strFileName = QString("IMG_%1.png").arg(i);
        series->AppendExposure(e);
    }
    series->UpdateMaster();
    return series;
}

// The setting of one run, from its arguments: threads (0 = all; one thread also runs
// the worker jobs one at a time) and whether a buffer's parts are compressed at once.
struct SProjectRun
{
    explicit SProjectRun(const benchmark::State& state)
    {
        MP_UI_SetWorkerMultithreading(state.range(0) == 1 ? 0 : 1);
        threads = bench::UseThreads(state.range(0));
        host.multithreaded = state.range(1) != 0;
        SetModelHost(&host);
        MP_UI_SetCompressionLevel(1);
        MP_UI_SetUndoPacking(1);
        settings.setValue("SaveMode", 8);
    }
    ~SProjectRun() { SetModelHost(nullptr); }

    int threads = 1;
    SHost host;
    QTemporaryDir dir;
    QSettings settings{dir.filePath("p.nivorelProject"), QSettings::IniFormat};
};

// Arguments: threads (0 = all), parts compressed at once (1) or one after another (0).
void BM_SeriesProjectSave(benchmark::State& state)
{
    SProjectRun run(state);
    auto series = SeriesOf(3);
    const double pixels = double(kWidth) * kHeight;
    const int jobs = MP_UI_GetWorkerMultithreading() != 0 ? std::min(3, MP_CalcMaxThreadsForMemory(kWidth, kHeight, 14)) : 1;
    long long peak = 0;
    for (auto _ : state)
    {
        const long long before = StatusBytes("VmRSS:");
        ResetPeak();
        IProject::SaveAll(&run.settings, run.dir.path());
        peak = std::max(peak, StatusBytes("VmHWM:") - before);
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(3 * pixels * 8));
    state.counters["threads"] = run.threads;
    state.counters["bytes/pixel/job"] = double(peak) / pixels / jobs;
}

void BM_SeriesProjectLoad(benchmark::State& state)
{
    SProjectRun run(state);
    {
        auto series = SeriesOf(3);
        IProject::SaveAll(&run.settings, run.dir.path());
    }
    for (auto _ : state)
    {
        auto loaded = std::make_unique<CExposureSeries>();
        IProject::LoadAll(&run.settings, run.dir.path());
        if (loaded->GetExposureCount() != 3) state.SkipWithError("the project did not load");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(3.0 * kWidth * kHeight * 8));
    state.counters["threads"] = run.threads;
}

BENCHMARK(BM_SeriesProjectSave)
    ->ArgNames({"threads", "mtcompression"})
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_SeriesProjectLoad)
    ->ArgNames({"threads", "mtcompression"})
    ->ArgsProduct({{1, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The folder the disk rows measure in.
QString ProjectBenchFolder()
{
    const QByteArray folder = qgetenv("NIVOREL_BENCH_DIR");
    return folder.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(folder);
}

// The bytes of every plain file below folder.
std::int64_t ProjectBenchBytes(const QString& folder)
{
    std::int64_t bytes = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += files.nextFileInfo().size();
    return bytes;
}

void ProjectBenchRates(benchmark::State& state, std::int64_t diskBytes, double seconds, int threads,
                       int images)
{
    const double runs = double(state.iterations());
    state.counters["written_MB/s"] = double(diskBytes) * runs / seconds / 1e6;
    state.counters["image_MB/s"] = double(images) * double(kWidth) * kHeight * 8 * runs / seconds / 1e6;
    state.counters["disk_MB"] = double(diskBytes) / 1e6;
    state.counters["threads"] = threads;
}

// Saves the request's project on every run (as the program saves it) and reports the
// rates of the atomic save over the files below folder.
void MeasureAtomicSaves(benchmark::State& state, const ProjectFile::SSaveRequest& request,
                        const QString& folder, int threads, int images)
{
    std::int64_t diskBytes = 0;
    double seconds = 0.0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        if (!ProjectFile::Save(request)) state.SkipWithError("the project was not saved");
        seconds += double(timer.nsecsElapsed()) / 1e9;
        diskBytes = ProjectBenchBytes(folder);
    }
    ProjectBenchRates(state, diskBytes, seconds, threads, images);
}

// Arguments: threads (0 = all). The parts of each buffer are compressed at once, as the
// options' default has it.
void BM_ProjectSaveAtomic3x12MP(benchmark::State& state)
{
    SProjectRun run(state);
    auto series = SeriesOf(3);
    QTemporaryDir dir(ProjectBenchFolder() + "/nivorel-bench-XXXXXX");
    ProjectFile::SSaveRequest request;
    request.projectPath = dir.filePath("three.nivorelProject");
    MeasureAtomicSaves(state, request, dir.path(), run.threads, 3);
}

// One undo point of a 12-megapixel image: the project of a series of that one image
// written into the point's folder as the program writes it (the same writer, the atomic
// save). Arguments as above.
void BM_UndoPointSave1x12MP(benchmark::State& state)
{
    SProjectRun run(state);
    auto series = SeriesOf(1);
    QTemporaryDir dir(ProjectBenchFolder() + "/nivorel-bench-XXXXXX");
    QDir().mkpath(dir.filePath("temp0"));
    ProjectFile::SSaveRequest request;
    request.projectPath = dir.filePath("temp0/undo.nivorelProject");
    request.undoPoint = true;
    MeasureAtomicSaves(state, request, dir.path(), run.threads, 1);
}

void BM_ProjectLoad3x12MP(benchmark::State& state)
{
    SProjectRun run(state);
    QTemporaryDir dir(ProjectBenchFolder() + "/nivorel-bench-XXXXXX");
    ProjectFile::SSaveRequest request;
    request.projectPath = dir.filePath("three.nivorelProject");
    {
        auto series = SeriesOf(3);
        if (!ProjectFile::Save(request)) state.SkipWithError("the project was not saved");
    }
    const std::int64_t diskBytes = ProjectBenchBytes(dir.path());
    double seconds = 0.0;
    for (auto _ : state)
    {
        auto loaded = std::make_unique<CExposureSeries>();
        QElapsedTimer timer;
        timer.start();
        QSettings settings(request.projectPath, QSettings::IniFormat);
        IProject::LoadAll(&settings, ProjectFile::DataFolderOf(request.projectPath));
        seconds += double(timer.nsecsElapsed()) / 1e9;
        if (loaded->GetExposureCount() != 3) state.SkipWithError("the project did not load");
    }
    ProjectBenchRates(state, diskBytes, seconds, run.threads, 3);
}

// `dd` of as many bytes as the saved project holds into the same folder, flushed to the
// disk at its end (write), and back from the page cache, as the load reads a project
// just saved (read).
void BM_ProjectDiskDd(benchmark::State& state)
{
    const bool read = state.range(0) != 0;
    QTemporaryDir dir(ProjectBenchFolder() + "/nivorel-bench-XXXXXX");
    const int megabytes = 160; // about the project's size on disk
    const QString file = dir.filePath("dd.bin");
    const auto dd = [](const QStringList& arguments)
    {
        QProcess process;
        process.start("dd", arguments);
        return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    const QStringList writeArguments{"if=/dev/zero", "of=" + file, "bs=1M",
                                     QString("count=%1").arg(megabytes), "conv=fsync"};
    if (read && !dd(writeArguments)) state.SkipWithError("dd failed");
    double seconds = 0.0;
    for (auto _ : state)
    {
        QElapsedTimer timer;
        timer.start();
        const bool done = read ? dd({"if=" + file, "of=/dev/null", "bs=1M"}) : dd(writeArguments);
        seconds += double(timer.nsecsElapsed()) / 1e9;
        if (!done) state.SkipWithError("dd failed");
    }
    state.counters["dd_MB/s"] = double(megabytes) * 1048576.0 * double(state.iterations()) / seconds / 1e6;
}

BENCHMARK(BM_ProjectSaveAtomic3x12MP)
    ->ArgsProduct({{1, 0}, {1}})
    ->ArgNames({"threads", "mtcompression"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_UndoPointSave1x12MP)
    ->ArgsProduct({{1, 0}, {1}})
    ->ArgNames({"threads", "mtcompression"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ProjectLoad3x12MP)
    ->ArgsProduct({{1, 0}, {1}})
    ->ArgNames({"threads", "mtcompression"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_ProjectDiskDd)
    ->ArgName("read")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
} // namespace
