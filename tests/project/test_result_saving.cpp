#include "ExifTesting.h"
#include "OpenSaveTestSupport.h"
#include "ProjectTestSupport.h"
#include "SafeFileTesting.h"

#include "project/FileDialogMemory.h"
#include "project/ImageOpening.h"
#include "project/ImageWriter.h"
#include "project/ResultSaving.h"

#include "engine/MP_Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace ResultSaving;

namespace
{
class ResultSavingTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    // host is built from dir's path, so dir must stay declared before it: members are constructed
    // in declaration order.
    CMainWindowStandIn host{dir.filePath("user")};
    CProgressRecorder progress;

    void open(const QString& path) { ASSERT_TRUE(ImageOpening::OpenImageFiles({path})); }
    QString openedPhoto()
    {
        const QString path = WriteSyntheticPhoto(dir.filePath("photo.png"), 640, 520, 10);
        open(path);
        return path;
    }
    QString storedFormat()
    {
        QSettings file(dir.filePath("user/lastsaveformat.ini"), QSettings::IniFormat);
        return file.value("lastSavedFormat", "<none>").toString();
    }
};

// The two marker blocks of the synthetic photograph at the same places.
void expectSameMarkers(FIBITMAP* expected, FIBITMAP* actual, int tolerance, const std::string& what)
{
    ASSERT_NE(actual, nullptr) << what;
    const int w = int(FreeImage_GetWidth(expected)), h = int(FreeImage_GetHeight(expected));
    ASSERT_EQ(int(FreeImage_GetWidth(actual)), w) << what;
    ASSERT_EQ(int(FreeImage_GetHeight(actual)), h) << what;
    // Points 10 pixels in from each corner, for 640 x 520 (10,10), (630,10), (10,510) and
    // (630,510), must match per channel within the tolerance.
    for (auto [x, y] :
         {std::pair{10, 10}, std::pair{w - 10, 10}, std::pair{10, h - 10}, std::pair{w - 10, h - 10}})
    {
        int a[3], b[3];
        PixelAt(expected, x, y, a);
        PixelAt(actual, x, y, b);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(a[c], b[c], tolerance) << what << " at " << x << "," << y << " channel " << c;
    }
}
} // namespace

TEST_F(ResultSavingTest, SixteenBitTiffAndJpegKeepTheInputsSizeAndOrientation)
{
    const QString inputs[] = {WriteSyntheticPhoto(dir.filePath("plain.png"), 640, 520, 10),
                              WriteJpegWithOrientation(dir.filePath("turned.jpg"), 640, 520, 6)};
    for (const QString& input : inputs)
    {
        open(input);
        // The reference is the input read back upright; turned.jpg comes back 520 wide, so its
        // saved results must be turned the same way.
        const Bitmap upright(ReadBackUpright(input));
        ASSERT_NE(upright, nullptr);
        const unsigned uprightWidth = input.endsWith("turned.jpg") ? 520u : 640u; // turned by its EXIF
        ASSERT_EQ(FreeImage_GetWidth(upright.get()), uprightWidth);
        const QString tiff = dir.filePath("result.tiff"), jpeg = dir.filePath("result.jpg");
        EXPECT_EQ(SaveResult(tiff), ESaveOutcome::eSaved);
        EXPECT_EQ(SaveResult(jpeg), ESaveOutcome::eSaved);
        const Bitmap tiffBack(ReadBackUpright(tiff)), jpegBack(ReadBackUpright(jpeg));
        ASSERT_NE(tiffBack, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(tiffBack.get()), FIT_RGB16);
        // The 16-bit TIFF must stay within 12, while the lossy JPEG is allowed 40.
        expectSameMarkers(upright.get(), tiffBack.get(), 12, (input + " as tiff").toStdString());
        expectSameMarkers(upright.get(), jpegBack.get(), 40, (input + " as jpg").toStdString());
        EXPECT_TRUE(progress.has("Speichern wird vorbereitet.", 0));
        EXPECT_TRUE(progress.has("Speichern erfolgreich", 0));
    }
    EXPECT_TRUE(host.counts.contains("m_iImagesSaved=1"));
}

TEST_F(ResultSavingTest, EveryFormatKeepsTheCameraExifOfTheOpenedPhoto)
{
    const QString photo = dir.filePath("camera.jpg");
    {
        const Bitmap picture(ReadBackUpright(WriteSyntheticPhoto(dir.filePath("camera.png"), 320, 240, 10)));
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(ExifTesting::SaveJpegWithCameraExif(picture.get(), photo));
    }
    open(photo);
    for (const char* name : {"result.tif", "result.tiff", "result.png", "result.jpg"})
    {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        ASSERT_EQ(SaveResult(path), ESaveOutcome::eSaved);
        EXPECT_EQ(ExifTesting::CameraTagsOfFile(path), ExifTesting::CameraTags());
    }
}

TEST_F(ResultSavingTest, ThePostProcessingResultIsWrittenWhileTheExposureDockIsHidden)
{
    openedPhoto();
    // Once the host holds a result image of the photo's size, that result is what gets saved:
    // pixel (100, 100) reads back green 40000 with red 0.
    host.resultWidth = 640;
    host.resultHeight = 520;
    host.resultImage.assign(size_t(640) * 520 * 3, 0);
    for (size_t i = 0; i < host.resultImage.size(); i += 3)
        host.resultImage[i + 1] = 40000; // a green result
    const QString path = dir.filePath("green.tiff");
    EXPECT_EQ(SaveResult(path), ESaveOutcome::eSaved);
    const Bitmap back(ReadBackUpright(path));
    ASSERT_NE(back, nullptr);
    const FIRGB16 p = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(back.get(), 100))[100];
    EXPECT_EQ(p.red, 0);
    EXPECT_EQ(p.green, 40000);
}

TEST_F(ResultSavingTest, FormatMemory)
{
    openedPhoto();
    // The first save offers JPEG; a cancelled dialog remembers nothing.
    EXPECT_EQ(lastSavedFormat(), 1);
    EXPECT_EQ(saveResultImage(), ESaveOutcome::eCancelled);
    EXPECT_EQ(host.preselected, "Jpeg 8-Bit (*.jpg)");
    EXPECT_EQ(host.dialogCaption, "Ergebnisbild speichern");
    EXPECT_EQ(host.dialogFilter,
              "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;"
              "PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2);;Radiance RGBE (*.hdr);;Open EXR (*.exr);;"
              "TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
    EXPECT_EQ(storedFormat(), "<none>");

    struct Case
    {
        const char* name;
        const char* stored;
    };
    // The stored number is not the entry's position in the filter: a.TIFF matches
    // case-insensitively and stores 2, .tif stores 0, after .bmp it is still 0, .png stores 7 and
    // .tif32 5.
    const Case cases[] = {{"a.TIFF", "2"}, {"b.tif", "0"}, {"c.bmp", "0"}, {"d.png", "7"}, {"e.tif32", "5"}};
    for (const Case& c : cases)
    {
        SaveResult(dir.filePath(c.name));
        EXPECT_EQ(storedFormat(), c.stored) << c.name;
    }
    EXPECT_EQ(PreselectedResultFilter(lastSavedFormat()), "TIFF 32-Bit (*.tif32 *.tif)");
    // An unknown format number preselects no entry.
    EXPECT_EQ(PreselectedResultFilter(42), "");

    // Send-to remembers neither the format nor the folder.
    const QString folderBefore = lastDialogPath("lastDialogPath");
    // Sending saves straight to the given path and keeps the remembered format 5 and folder.
    EXPECT_EQ(saveResultImage(dir.filePath("sent.jpg"), true), ESaveOutcome::eSaved);
    EXPECT_EQ(storedFormat(), "5");
    EXPECT_EQ(lastDialogPath("lastDialogPath"), folderBefore);
}

TEST_F(ResultSavingTest, DialogNamesGetTheChosenFiltersSuffixAndUnsupportedOnesAreReported)
{
    openedPhoto();
    const QString out = dir.filePath("out");
    QDir().mkpath(out);

    // No suffix typed: the chosen filter's suffix is appended; the folder is remembered.
    host.chosenFiles = {out + "/result"};
    host.chosenFilter = "TIFF 16-Bit (*.tiff)";
    EXPECT_EQ(saveResultImage(), ESaveOutcome::eSaved);
    EXPECT_TRUE(QFileInfo::exists(out + "/result.tiff"));
    EXPECT_EQ(storedFormat(), "2");
    EXPECT_EQ(lastDialogPath("lastDialogPath"), out);
    EXPECT_EQ(host.dialogFolder, "MyImage"); // nothing remembered yet: the default folder

    // An extension the writer does not know is reported, and nothing is written.
    host.chosenFiles = {out + "/result.bmp"};
    EXPECT_EQ(saveResultImage(), ESaveOutcome::eFailed);
    EXPECT_FALSE(QFileInfo::exists(out + "/result.bmp"));
    EXPECT_TRUE(progress.has("Dateifehler: " + out + "/result.bmp Dateiformat wird nicht unterstützt", 2));
    EXPECT_EQ(host.dialogFolder, out + "/MyImage"); // the remembered folder starts the dialog

    // With a results folder in the options the dialog starts there and remembers nothing.
    host.resultsFolder = dir.filePath("results");
    host.chosenFiles = {dir.filePath("elsewhere.jpg")};
    EXPECT_EQ(saveResultImage(), ESaveOutcome::eSaved);
    EXPECT_EQ(host.dialogFolder, dir.filePath("results") + "/MyImage");
    EXPECT_EQ(lastDialogPath("lastDialogPath"), out);
}

TEST_F(ResultSavingTest, AFailedWriteReportsAndLosesNothing)
{
    openedPhoto();
    CExposureSeries* series = g_pExposureSeries;

    // A folder that cannot be written (it is a file).
    const QString blocker = dir.filePath("blocker");
    // blocker is a file, so nothing can be created below it; the message names ENOTDIR and blocker
    // keeps its bytes.
    WriteFileBytes(blocker, "mine");
    const QString target = blocker + "/result.tiff";
    EXPECT_EQ(SaveResult(target), ESaveOutcome::eFailed);
    EXPECT_TRUE(progress.has(
        "Dateifehler: " + target + " konnte nicht erstellt werden (" + qt_error_string(ENOTDIR) + ")", 2));
    QFile kept(blocker);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");

    // A write that fails over an existing result leaves the old file as it was.
    const QString existing = dir.filePath("existing.jpg");
    WriteFileBytes(existing, "old result");
    {
        // The full drive covers only this save; the existing file keeps "old result", and the
        // opened series stays the same object with one exposure.
        const CDiskFullAfter full(100);
        EXPECT_EQ(SaveResult(existing), ESaveOutcome::eFailed);
    }
    EXPECT_TRUE(progress.has("Dateifehler: " + existing + " konnte nicht erstellt werden (Datenträger voll)", 2));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old result");
    EXPECT_EQ(g_pExposureSeries, series);
    EXPECT_EQ(series->GetExposureCount(), 1);
}

TEST_F(ResultSavingTest, AWriteProtectedResultIsOnlyReplacedAfterTheUsersYes)
{
    openedPhoto();
    // ".pn8" is written as ".png": the question names the file that would be replaced.
    const QString written = dir.filePath("locked.png");
    WriteFileBytes(written, "protected");
    ASSERT_TRUE(QFile::setPermissions(written, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    // With No the save is cancelled and the protected file keeps its bytes; the question names
    // locked.png, the file actually written.
    host.answerYes = false;
    EXPECT_EQ(SaveResult(dir.filePath("locked.pn8")), ESaveOutcome::eCancelled);
    EXPECT_TRUE(host.calls.contains("askWriteProtected " + written));
    QFile kept(written);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "protected");
    kept.close();

    host.answerYes = true;
    EXPECT_EQ(SaveResult(dir.filePath("locked.pn8")), ESaveOutcome::eSaved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("\x89PNG"));
    // After Yes the file holds a PNG and gets back its earlier owner and group read permissions.
    EXPECT_EQ(QFile::permissions(written) & 0x7077, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // The permission ends with the save.
    EXPECT_FALSE(SafeFile::write(written, "x").ok());
}

TEST_F(ResultSavingTest, PreviewSizeQuestion)
{
    openedPhoto();
    // The global scaling factor is kept here and set back at the end, so later tests see it
    // unchanged.
    const float factor = MP_UI_GetPreviewScalingFactor();
    host.setPreviewMode(true);
    MP_UI_SetPreviewScalingFactor(1.0f);
    EXPECT_EQ(SaveResult(dir.filePath("a.jpg")), ESaveOutcome::eSaved);
    EXPECT_TRUE(host.calls.filter("ask").isEmpty()); // full scale: nothing to ask

    MP_UI_SetPreviewScalingFactor(0.5f);
    host.answerYes = false;
    // At half scale the question comes once; No saves the preview-size result and stays in preview
    // mode.
    EXPECT_EQ(SaveResult(dir.filePath("b.jpg")), ESaveOutcome::eSaved);
    EXPECT_EQ(host.calls.filter("ask").size(), 1);
    EXPECT_TRUE(host.calls.filter("togglePreview").isEmpty()); // No: the preview-size result is saved
    EXPECT_TRUE(host.previewMode());

    host.answerYes = true;
    host.calls.clear();
    // With Yes the sent save turns preview off for the write and on again afterwards, so preview
    // mode ends on.
    EXPECT_EQ(saveResultImage(dir.filePath("c.jpg"), true), ESaveOutcome::eSaved);
    EXPECT_EQ(host.calls.filter(QRegularExpression("ask|toggle")),
              (QStringList{"ask(sendTo)", "togglePreview", "togglePreview"})); // off for the save, on again
    EXPECT_TRUE(host.previewMode());
    MP_UI_SetPreviewScalingFactor(factor);
}

TEST(ResultDialogSuffix, OnlyANameWithoutSuffixGetsTheFiltersFirstOne)
{
    struct Case
    {
        const char* path;
        const char* filter;
        const char* result;
    };
    // Only a missing suffix gets the filter's first pattern; a trailing dot counts as missing, an
    // existing suffix such as .jpeg is kept, and an empty filter or path leaves the path as it is.
    const Case cases[] = {
        {"/a/result", "Jpeg 8-Bit (*.jpg)", "/a/result.jpg"},
        {"/a/result.", "PNG 16-Bit (*.png)", "/a/result.png"},
        {"/a.b/result", "TIFF 32-Bit (*.tif32 *.tif)", "/a.b/result.tif32"}, // a dot in a folder is no suffix
        {"/a/result.jpeg", "Jpeg 8-Bit (*.jpg)", "/a/result.jpeg"},          // the writer reports this one
        {"/a/result", "", "/a/result"},
        {"", "Jpeg 8-Bit (*.jpg)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultSuffix(c.path, c.filter), QString(c.result)) << c.path << " " << c.filter;
}

// The JPEG 2000 entry reads as that format's name in the user's language; the entry the
// dialog preselects is the one it shows, and a name typed without ending gets ".jp2".
TEST(ResultSavingFilters, Jpeg2000EntryNamesItsFormatInEveryLanguage)
{
    for (const char* language : {"de_DE", "en_GB", "en_US", "fr_FR"})
    {
        // Each language's .qm file is loaded from the translations folder beside the test binary.
        QTranslator translator;
        ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() + "/translations/brimvale_" +
                                    language + ".qm"));
        QCoreApplication::installTranslator(&translator);
        const QStringList filters = ResultFileFilter().split(";;");
        const QString jp2 = PreselectedResultFilter(8);
        EXPECT_TRUE(jp2.startsWith("JPEG 2000")) << language << ": " << jp2.toStdString();
        EXPECT_TRUE(jp2.endsWith("(*.jp2)")) << language;
        EXPECT_EQ(filters.size(), 10);
        EXPECT_EQ(filters.value(5), jp2) << language;
        // Untranslated the entry reads "Jpeg 16-Bit", as FormatMemory expects; each of these
        // translations names it JPEG 2000 instead.
        EXPECT_FALSE(ResultFileFilter().contains("Jpeg 16-Bit")) << language;
        EXPECT_EQ(WithDefaultSuffix("/photos/evening", jp2), "/photos/evening.jp2");
        // The translator is removed before it goes out of scope, so the application keeps no
        // pointer to a destroyed translator and languages do not stack.
        QCoreApplication::removeTranslator(&translator);
    }
}
