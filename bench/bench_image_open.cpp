// Opening pictures through the loading road for user files: format check, header and
// metadata against the memory budget, decode, and for PNG files the import into a
// series of its own (conversion to 16-bit planes, preview plane, average luminance, the
// series image), as the main window and the batch open them. Rows:
// - OpenJpeg12MP: one 12-megapixel JPEG, the decode alone;
// - OpenPng/<megapixels>/<threads>: one noisy PNG of 12 or 48 megapixels into a series;
// - OpenTurnedJpeg24MP/<threads>: a 24-megapixel JPEG stored turned, decoded and turned
//   upright by its EXIF orientation;
// - OpenSeries3Png/<threads>: three 12-megapixel PNGs of a series at once.
// The library decodes one file on one thread; what follows, and the files of a series,
// spread over the threads.

#include "model/ExposureSeries.h"
#include "model/ImageDecoding.h"

#include "bench_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace
{
using bench::kHeight;
using bench::kWidth;

void UseHelperBesideBenchmark()
{
    // The helper program is the one beside this benchmark.
    ImageDecoding::SetHelperProgramPath(
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
            .dir()
            .filePath(QStringLiteral("ImageDecodeHelper")));
}

void BM_OpenJpeg12MP(benchmark::State& state)
{
    UseHelperBesideBenchmark();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    if (!bench::WriteNoisyJpeg(path))
    {
        state.SkipWithError("cannot write the photo");
        return;
    }
    for (auto _ : state)
    {
        SImageLoadResult result = ImageDecoding::Load(path, true);
        if (result.status != EImageLoadStatus::Loaded)
        {
            state.SkipWithError(result.reason.toUtf8().constData());
            break;
        }
        result.release();
    }
    state.counters["megapixels"] = double(kWidth) * kHeight / 1e6;
}
BENCHMARK(BM_OpenJpeg12MP)->Unit(benchmark::kMillisecond)->Iterations(9)->UseRealTime();

// A noisy 3:2 picture of about that many megapixels as an 8-bit PNG, written once per
// size and seed for the whole benchmark run.
QString NoisyPng(int megapixels, unsigned seed)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, unsigned>, QString> written;
    const auto key = std::make_pair(megapixels, seed);
    if (auto known = written.find(key); known != written.end()) return known->second;
    const int width = int(std::sqrt(megapixels * 1.0e6 * 1.5));
    const int height = int(megapixels * 1.0e6 / width);
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (bitmap == nullptr) return QString();
    std::uint32_t noise = seed * 2654435761u + 1u;
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x)
        {
            const int base = 50 + 130 * x / width + 40 * y / height + int(seed) * 7;
            for (int c = 0; c < 3; ++c)
            {
                noise = noise * 1664525u + 1013904223u;
                line[x * 3 + c] = BYTE(std::clamp(base + int(noise >> 27) - 16, 0, 255));
            }
        }
    }
    const QString path = dir.filePath(QString::asprintf("noisy_%dmp_%u.png", megapixels, seed));
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData(), PNG_Z_BEST_SPEED);
    FreeImage_Unload(bitmap);
    if (!saved) return QString();
    written[key] = path;
    return path;
}

void StartOpenBenchmarks()
{
    static int argc = 1;
    static char name[] = "nivorel_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    bench::StartEngineOnce();
    UseHelperBesideBenchmark();
}

// Loads the files into a series of their own per iteration, as the batch does.
void OpenIntoSeries(benchmark::State& state, const QStringList& files)
{
    for (const QString& file : files)
        if (file.isEmpty())
        {
            state.SkipWithError("cannot write the pictures");
            return;
        }
    double cpuSeconds = 0.0;
    int width = 0, height = 0;
    for (auto _ : state)
    {
        const double cpuStart = bench::ProcessCpuSeconds();
        CExposureSeries series{CExposureSeries::SDetached{}};
        VecSExp list;
        for (const QString& file : files)
            list.append(SExp{file});
        series.LoadImages(list);
        if (series.GetExposureCount() != int(files.size()))
        {
            state.SkipWithError("not every picture was loaded");
            break;
        }
        width = series.m_iWidth;
        height = series.m_iHeight;
        cpuSeconds += bench::ProcessCpuSeconds() - cpuStart;
    }
    state.counters["megapixels"] = double(width) * height / 1e6;
    state.counters["files"] = double(files.size());
    state.counters["process_cpu_s"] = benchmark::Counter(cpuSeconds, benchmark::Counter::kAvgIterations);
}

// Rows of one band thread and of all, five opens each.
void OneAndAllThreads(benchmark::internal::Benchmark* b)
{
    b->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
}

void BM_OpenPng(benchmark::State& state)
{
    StartOpenBenchmarks();
    state.counters["threads"] = bench::UseThreads(state.range(1));
    OpenIntoSeries(state, {NoisyPng(int(state.range(0)), 1)});
}
BENCHMARK(BM_OpenPng)
    ->ArgNames({"megapixels", "threads"})
    ->Args({12, 1})
    ->Args({12, 0})
    ->Args({48, 1})
    ->Args({48, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// A noisy 24-megapixel JPEG stored turned, with the EXIF orientation "right side, top"
// (a camera held upright): the load turns it clockwise.
QString TurnedJpeg()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty()) return path;
    const int width = 6000, height = 4000;
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (bitmap == nullptr) return QString();
    std::uint32_t noise = 7;
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width * 3; ++x)
        {
            noise = noise * 1664525u + 1013904223u;
            line[x] = BYTE(40 + (x / 3 + y) / 60 + int(noise >> 28));
        }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    const bool encoded = FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    QByteArray jpeg(reinterpret_cast<const char*>(data), qsizetype(size));
    FreeImage_CloseMemory(memory);
    if (!encoded) return QString();
    // APP1 "Exif": a little-endian TIFF header and one entry, Orientation = 6.
    const char exif[] = {'\xFF', '\xE1', 0,    34,   'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0,
                         1,      0,      0x12, 0x01, 3,   0,   1,   0,   0, 0, 6,   0,   0,  0, 0, 0, 0, 0};
    jpeg.insert(2, QByteArray(exif, sizeof exif));
    QFile file(dir.filePath(QStringLiteral("turned.jpg")));
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) return QString();
    path = file.fileName();
    return path;
}

void BM_OpenTurnedJpeg24MP(benchmark::State& state)
{
    StartOpenBenchmarks();
    state.counters["threads"] = bench::UseThreads(state.range(0));
    const QString path = TurnedJpeg();
    if (path.isEmpty())
    {
        state.SkipWithError("cannot write the photo");
        return;
    }
    unsigned width = 0;
    for (auto _ : state)
    {
        SImageLoadResult result = ImageDecoding::Load(path, true);
        if (result.status != EImageLoadStatus::Loaded)
        {
            state.SkipWithError(result.reason.toUtf8().constData());
            break;
        }
        width = FreeImage_GetWidth(result.bitmap);
        result.release();
    }
    // 4000 once turned upright.
    state.counters["width"] = double(width);
}
BENCHMARK(BM_OpenTurnedJpeg24MP)->Apply(OneAndAllThreads);

void BM_OpenSeries3Png(benchmark::State& state)
{
    StartOpenBenchmarks();
    state.counters["threads"] = bench::UseThreads(state.range(0));
    OpenIntoSeries(state, {NoisyPng(12, 1), NoisyPng(12, 2), NoisyPng(12, 3)});
}
BENCHMARK(BM_OpenSeries3Png)->Apply(OneAndAllThreads);
} // namespace
