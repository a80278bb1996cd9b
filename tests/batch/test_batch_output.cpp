// What the batch writes: every output format keeps the camera EXIF of its source file.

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

namespace
{
// One preset, an empty setting: the batch writes the source's picture.
class CExifBatchPresets : public IBatchPresets
{
public:
    // Both lookups hand back the same empty setting, so whatever the run picks, the written
    // picture is the source's.
    CPostProcessing* presetAt(int) override { return &setting; }
    CPostProcessing* presetByTitle(const QString&) override { return &setting; }
    QString isoPresetTitle(int iso) override { return QString("ISO %1").arg(iso); }
    float measureSource(CExposureSeries&) override { return 100.0f; }
    float resultNoise() override { return 0.0f; }
    void resetGrainDefaults() override {}

    CPostProcessing setting;
};
} // namespace

TEST(BatchOutput, EveryFormatKeepsTheCameraExifOfItsSource)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("camera.jpg");
    {
        // Each byte is 40 + x / 2 + y, at most 40 + 95 + 47 = 182, so the gradient fits in a BYTE
        // and the JPEG is not one flat colour.
        FIBITMAP* photo = FreeImage_Allocate(64, 48, 24);
        for (int y = 0; y < 48; ++y)
        {
            BYTE* line = FreeImage_GetScanLine(photo, y);
            for (int x = 0; x < 64 * 3; ++x)
                line[x] = BYTE(40 + x / 2 + y);
        }
        ASSERT_TRUE(ExifTesting::SaveJpegWithCameraExif(photo, source));
        // The bitmap is freed after saving; the run reads the source again from the file.
        FreeImage_Unload(photo);
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("out"));

    CExifBatchPresets presets;
    std::atomic<bool> cancel{false};
    // ".tif" and ".tiff" give different file names, so every pass writes a fresh out/camera file
    // without a numbered suffix.
    for (const char* extension : {".tif", ".tiff", ".png", ".jpg"})
    {
        SCOPED_TRACE(extension);
        SBatchRunSettings settings;
        settings.target = dir.filePath("out");
        settings.extension = QString::fromLatin1(extension);
        settings.autoDenoise = false;
        // One job titled "camera" with the single source; the output file name comes from this
        // title, as the expected path shows.
        const SBatchRunResult result = RunBatch(
            settings, {SBatchSeriesJob{QStringLiteral("camera"), {source}, true}}, presets, cancel, {});
        EXPECT_EQ(result.written, 1);
        const QString written = dir.filePath(QString("out/camera") + extension);
        ASSERT_TRUE(QFileInfo::exists(written));
        // The camera tags read back from each written file must equal those written into the
        // source.
        EXPECT_EQ(ExifTesting::CameraTagsOfFile(written), ExifTesting::CameraTags());
    }
}
