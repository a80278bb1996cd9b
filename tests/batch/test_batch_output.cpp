// What the batch writes: every output format keeps the camera EXIF of its source file.

#include "BatchTestSupport.h"
#include "ExifTesting.h"

#include "batch/BatchRun.h"

#include "model/ExposureSeries.h"
#include "model/ModelHost.h"
#include "postprocessing/PostProcessing.h"

#include <FreeImage.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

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
