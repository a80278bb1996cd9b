// One undo point of a 12-megapixel result: the project written into the point's folder
// (here one participant that keeps the 12-megapixel result plane, as the series keeps its
// image) and the thumbnails scaled from the result; on 1 band thread and on all of them.

#include "model/ProjectParticipants.h"
#include "project/ProjectFile.h"
#include "project/UndoPoint.h"

#include "engine/SafeFile.h"

#include "bench_support.h"

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
using bench::kHeight;
using bench::kWidth;

class CPlaneParticipant : public IProject
{
public:
    explicit CPlaneParticipant(const std::vector<std::uint16_t>& plane)
        : m_bytes(reinterpret_cast<const char*>(plane.data()), qsizetype(plane.size() * 2))
    {
    }
    void SaveProject(QSettings* settings, const QString& dataFolder) override
    {
        settings->setValue("Bench/Width", kWidth);
        if (!SafeFile::write(dataFolder + "/plane.dat", m_bytes).ok()) NoteFailure();
    }
    void LoadProject(QSettings*, const QString&) override {}

private:
    QByteArray m_bytes;
};

// Argument: band threads (0 = all).
void BM_UndoPoint12MP(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> result = bench::RandomRGB48();
    QTemporaryDir dir;
    const QString folder = dir.filePath("temp0");
    QDir().mkpath(folder);
    CPlaneParticipant participant(result);
    ProjectFile::SSaveRequest request;
    request.projectPath = folder + "/undo.nivorelProject";
    request.undoPoint = true;
    std::vector<std::uint16_t> thumbnail;
    for (auto _ : state)
    {
        const bool saved = ProjectFile::Save(request);
        const bool drawn = UndoPoint::WriteThumbnails(folder, result.data(), kWidth, kHeight, 384, 288, 0x404040,
                                                      thumbnail);
        if (!saved || !drawn) state.SkipWithError("the undo point could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kWidth) * kHeight * 6);
    state.counters["threads"] = threads;
}

BENCHMARK(BM_UndoPoint12MP)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The thumbnails alone: the result scaled into the canvas, then to 160 x 120.
void BM_UndoThumbnails12MP(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const std::vector<std::uint16_t> result = bench::RandomRGB48();
    QTemporaryDir dir;
    std::vector<std::uint16_t> thumbnail;
    for (auto _ : state)
        if (!UndoPoint::WriteThumbnails(dir.path(), result.data(), kWidth, kHeight, 384, 288, 0x404040, thumbnail))
            state.SkipWithError("the thumbnails could not be written");
    state.counters["threads"] = threads;
}

BENCHMARK(BM_UndoThumbnails12MP)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
