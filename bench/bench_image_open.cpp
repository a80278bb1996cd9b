// Opening a 12-megapixel JPEG through the loading road for user files: format check,
// header and metadata against the memory budget, decode. The decode itself runs on one
// thread whatever the band count, so one row serves.

#include "model/ImageDecoding.h"

#include "bench_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
using bench::kHeight;
using bench::kWidth;

void BM_OpenJpeg12MP(benchmark::State& state)
{
    // No application object here: the helper program is the one beside this benchmark.
    ImageDecoding::SetHelperProgramPath(
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath())
            .dir()
            .filePath(QStringLiteral("ImageDecodeHelper")));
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
} // namespace
