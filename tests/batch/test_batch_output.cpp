// What the batch writes: every output format keeps the camera EXIF of its source file;
// with the next series' files decoded while the current one computes, every series still
// gets its own pictures, and failures, messages and outputs come as when each series runs
// alone.

#include "BatchTestSupport.h"
#include "ExifTesting.h"
#include "project/ProjectTestSupport.h"

#include "batch/BatchRun.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "postprocessing/PostProcessing.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

namespace
{
// What one run gave: its messages, failures and the bytes of every file it wrote (into
// target, emptied first: the messages name it).
struct SBatchOutcome
{
    QStringList messages;
    QStringList failures;
    QList<QByteArray> outputs;
};

SBatchOutcome RunJobs(const QVector<SBatchSeriesJob>& jobs, const QString& target)
{
    QDir(target).removeRecursively();
    QDir().mkpath(target);
    CSingleSettingPresets presets;
    const std::atomic<bool> cancel{false};
    SBatchRunSettings settings;
    settings.target = target;
    settings.extension = QStringLiteral(".png");
    settings.autoDenoise = false;
    SBatchOutcome outcome;
    SBatchRunResult result;
    {
        CProgressRecorder progress;
        CBatchCalculationScope scope(true);
        result = RunBatch(settings, jobs, presets, cancel, {});
        // Without the counts and estimates of time between the series.
        for (const SMessage& message : progress.messages())
            if (!message.text.contains(QStringLiteral(" abgeschlossen")))
                outcome.messages << QString::number(message.type) + QStringLiteral(" ") + message.text;
    }
    for (const SBatchFailure& failure : result.failures)
        outcome.failures << failure.title + QStringLiteral(": ") + failure.reason;
    for (const QString& path : result.writtenFiles)
    {
        QFile file(path);
        outcome.outputs << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
    }
    freePostProcessingImages();
    return outcome;
}
} // namespace

TEST(BatchOutput, EveryFormatKeepsTheCameraExifOfItsSource)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("camera.jpg");
    {
        FIBITMAP* photo = FreeImage_Allocate(64, 48, 24);
        for (int y = 0; y < 48; ++y)
        {
            BYTE* line = FreeImage_GetScanLine(photo, y);
            for (int x = 0; x < 64 * 3; ++x)
                line[x] = BYTE(40 + x / 2 + y);
        }
        ASSERT_TRUE(ExifTesting::SaveJpegWithCameraExif(photo, source));
        FreeImage_Unload(photo);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));

    // One preset, an empty setting: the batch writes the source's picture.
    CSingleSettingPresets presets;
    std::atomic<bool> cancel{false};
    for (const char* extension : {".tif", ".tiff", ".png", ".jpg"})
    {
        SCOPED_TRACE(extension);
        SBatchRunSettings settings;
        settings.target = dir.filePath("out");
        settings.extension = QString::fromLatin1(extension);
        settings.autoDenoise = false;
        const SBatchRunResult result = RunBatch(
            settings, {SBatchSeriesJob{QStringLiteral("camera"), {source}, true}}, presets, cancel, {});
        EXPECT_EQ(result.written, 1);
        const QString written = dir.filePath(QString("out/camera") + extension);
        ASSERT_TRUE(QFileInfo::exists(written));
        EXPECT_EQ(ExifTesting::CameraTagsOfFile(written), ExifTesting::CameraTags());
    }
}

TEST(BatchOutput, SeriesDecodedAheadGetTheirOwnPicturesAndMessagesInTurn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Pictures told apart by their content alone: one handed to the wrong series shows
    // in that series' output.
    const auto picture = [&](const QString& name, int seed)
    {
        FIBITMAP* bitmap = FreeImage_Allocate(72, 48, 24);
        for (int y = 0; y < 48; ++y)
        {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 72 * 3; ++x)
                line[x] = BYTE((x * (seed + 3) + y * (2 * seed + 1) + seed * 37) & 0xFF);
        }
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
        FreeImage_Unload(bitmap);
        return path;
    };
    const QString broken = dir.filePath("c_broken.png");
    {
        QFile whole(picture("whole.png", 9));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile cut(broken);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(whole.readAll().left(90)); // a header and a cut-off stream
    }
    // In the order of the run, which takes the list from its end.
    QVector<SBatchSeriesJob> jobs{
        {QStringLiteral("a"), {picture("a.png", 1)}, true},
        {QStringLiteral("b"), {picture("b.png", 2)}, true},
        {QStringLiteral("c_broken"), {broken}, true},
        {QStringLiteral("d_missing"), {dir.filePath("d_missing.png")}, true},
        {QStringLiteral("e_unchecked"), {picture("e.png", 5)}, false},
        {QStringLiteral("f_series"), {picture("f1.png", 6), picture("f2.png", 7)}, true},
        {QStringLiteral("g"), {picture("g.png", 8)}, true},
    };
    std::reverse(jobs.begin(), jobs.end());

    // Each series alone, in the run's order: nothing is decoded ahead of it.
    SBatchOutcome alone;
    for (qsizetype j = jobs.size() - 1; j >= 0; --j)
    {
        const SBatchOutcome one = RunJobs({jobs[j]}, dir.filePath("out"));
        alone.messages << one.messages;
        alone.failures << one.failures;
        alone.outputs << one.outputs;
    }
    ASSERT_EQ(alone.outputs.size(), 4);
    ASSERT_EQ(alone.failures.size(), 2);

    const SBatchOutcome together = RunJobs(jobs, dir.filePath("out"));
    const auto text = [](const QStringList& lines) { return lines.join(QLatin1Char('\n')).toStdString(); };
    EXPECT_EQ(text(together.failures), text(alone.failures));
    EXPECT_EQ(text(together.messages), text(alone.messages));
    ASSERT_EQ(together.outputs.size(), alone.outputs.size());
    for (qsizetype i = 0; i < alone.outputs.size(); ++i)
        EXPECT_TRUE(together.outputs[i] == alone.outputs[i]) << "output " << i << " differs";
}
