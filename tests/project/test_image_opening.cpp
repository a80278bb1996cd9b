#include "OpenSaveTestSupport.h"
#include "ProjectTestSupport.h"

#include "project/FileDialogMemory.h"
#include "project/ImageOpening.h"

#include "model/ImageDecoding.h"

#include "fuzz/HostileImages.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

using namespace ImageOpening;

namespace
{
class ImageOpeningTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    CMainWindowStandIn host{dir.filePath("user")};
    CProgressRecorder progress;

    QString photo(const char* name, int noise = 12, int width = 640, int height = 520)
    {
        return WriteSyntheticPhoto(dir.filePath(name), width, height, noise);
    }
    // The broken files of a bad day: a JPEG cut short, an empty one and text under an image name.
    QStringList brokenFiles()
    {
        QFile good(photo("whole.jpg"));
        EXPECT_TRUE(good.open(QIODevice::ReadOnly));
        WriteFileBytes(dir.filePath("cut.jpg"), good.readAll().left(4000));
        WriteFileBytes(dir.filePath("empty.jpg"), QByteArray());
        WriteFileBytes(dir.filePath("text.jpg"), "This is no picture at all.\n");
        return {dir.filePath("cut.jpg"), dir.filePath("empty.jpg"), dir.filePath("text.jpg")};
    }
};
} // namespace

TEST_F(ImageOpeningTest, EachFormatLoadsWithItsNoiseMeasured)
{
    float cleanNoise = -1.0f;
    for (const char* name : {"clean.png", "noisy.png", "noisy.tiff", "noisy.jpg"})
    {
        const bool clean = QString(name).startsWith("clean");
        const QString path = photo(name, clean ? 0 : 12);
        host.calls.clear();
        host.sourceNoise = -1.0f;
        ASSERT_TRUE(OpenImageFiles({path})) << name;
        ASSERT_NE(g_pExposureSeries, nullptr);
        ASSERT_EQ(g_pExposureSeries->GetExposureCount(), 1) << name;
        const CExposure* image = g_pExposureSeries->GetExposure(0);
        EXPECT_EQ(image->GetFilePath(), path);
        EXPECT_EQ(image->m_iWidth, 640) << name;
        EXPECT_EQ(image->m_iHeight, 520) << name;
        // The top-left block is red: the picture is upright.
        const unsigned short* p = image->m_pFullBuffer + (size_t(10) * 640 + 10) * 3;
        EXPECT_GT(p[0], 50000) << name;
        EXPECT_LT(p[2], 15000) << name;
        if (clean)
            cleanNoise = host.sourceNoise;
        else
            EXPECT_GT(host.sourceNoise, cleanNoise) << name; // measured, and more than in the clean photo
        EXPECT_FALSE(host.sourceText.isEmpty());
        // A second open replaces the first series (after the reset), then activates the new one.
        EXPECT_EQ(host.calls.filter("activate(new)").size(), 1) << name;
        EXPECT_EQ(host.calls.last(), "history");
    }
    EXPECT_GE(cleanNoise, 0.0f);
}

TEST_F(ImageOpeningTest, BrokenFilesAreReportedAndTheCurrentImageStays)
{
    const QString good = photo("good.png");
    ASSERT_TRUE(OpenImageFiles({good}));
    CExposureSeries* series = g_pExposureSeries;
    const CExposure* image = series->GetExposure(0);
    host.calls.clear();
    const QStringList broken = brokenFiles();
    const QStringList reasons = {"Datei ist beschädigt oder unvollständig", "leere Datei", "keine Bilddatei"};
    for (int i = 0; i < broken.size(); ++i)
    {
        EXPECT_FALSE(OpenImageFiles({broken[i]}));
        EXPECT_EQ(g_pExposureSeries, series);
        ASSERT_EQ(series->GetExposureCount(), 1);
        EXPECT_EQ(series->GetExposure(0), image);
        const QString name = QFileInfo(broken[i]).fileName();
        // A file that is no picture is named by the loader; a damaged one with its reason.
        bool reported = i > 0 && progress.has(name + ": Datei ist kein Bild", 2);
        for (const SMessage& m : progress.messages())
            reported = reported ||
                       (m.type == 2 &&
                        m.text.startsWith(name + ": Datei konnte nicht geladen werden. (" + reasons[i]) &&
                        m.text.endsWith(")"));
        EXPECT_TRUE(reported) << name.toStdString();
    }
    loadImage(dir.filePath("cut.jpg")); // the single-image slot with a path examines it first as well
    EXPECT_EQ(g_pExposureSeries, series);
    EXPECT_EQ(series->GetExposure(0), image);
    EXPECT_TRUE(host.calls.isEmpty()) << host.calls.join(",").toStdString(); // no reset, nothing activated

    // A list with one good file among broken ones replaces the image with the good one.
    const QString other = photo("other.png", 20);
    EXPECT_TRUE(OpenImageFiles({dir.filePath("text.jpg"), other}));
    ASSERT_NE(g_pExposureSeries, nullptr);
    EXPECT_EQ(g_pExposureSeries->GetExposureCount(), 1);
    EXPECT_EQ(g_pExposureSeries->GetExposure(0)->GetFilePath(), other);
}

// Files made to crash, freeze or exhaust a decoder, some under a borrowed name: each
// ends in an error naming the file and the reason, quickly, and the open image stays.
TEST_F(ImageOpeningTest, HostileFilesAreRefusedWithAReason)
{
    ImageDecoding::SetMemoryBudget(256ull * 1024 * 1024);
    const QString good = photo("good.png");
    ASSERT_TRUE(OpenImageFiles({good}));
    CExposureSeries* series = g_pExposureSeries;
    const CExposure* image = series->GetExposure(0);
    for (const HostileImages::SCase& hostile : HostileImages::Cases())
    {
        const std::string name = hostile.fileName.toStdString();
        const QString path = dir.filePath(hostile.fileName);
        WriteFileBytes(path, hostile.bytes);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(OpenImageFiles({path})) << name;
        EXPECT_LT(clock.elapsed(), 10000) << name;
        EXPECT_EQ(g_pExposureSeries, series) << name;
        ASSERT_EQ(series->GetExposureCount(), 1) << name;
        EXPECT_EQ(series->GetExposure(0), image) << name;
        // "name: message (reason)", or the loader's own line for what is no image at all.
        bool explained = false;
        for (const SMessage& m : progress.messages())
            explained = explained || (m.type == 2 && m.text.startsWith(hostile.fileName + ": ") &&
                                      (m.text.endsWith(")") || m.text.endsWith("Datei ist kein Bild") ||
                                       m.text.endsWith("Dateiformat wird nicht unterstützt")));
        EXPECT_TRUE(explained) << name;
    }
    // With no image open, the load itself reports the reason.
    delete g_pExposureSeries;
    EXPECT_FALSE(OpenImageFiles({dir.filePath("huge.png")}));
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_TRUE(progress.has(
        QString::fromUtf8("huge.png: Datei konnte nicht geladen werden. (Bild zu groß: 100000×100000 Pixel, "
                          "höchstens 250 Megapixel)"),
        2));
    ImageDecoding::SetMemoryBudget(0);
}

TEST_F(ImageOpeningTest, BrokenFilesWithoutASeriesLoadNothing)
{
    for (const QString& broken : brokenFiles())
    {
        EXPECT_FALSE(OpenImageFiles({broken}));
        EXPECT_EQ(g_pExposureSeries, nullptr) << broken.toStdString();
    }
    EXPECT_TRUE(host.calls.filter("activate").isEmpty());
    EXPECT_TRUE(host.calls.filter("history").isEmpty());
}

TEST_F(ImageOpeningTest, AtMostThreeFilesAndOnlyTheReadableOnes)
{
    // Five paths: the warning names 3, and only the first three are examined.
    WriteFileBytes(dir.filePath("notes.txt"), "no picture");
    const QStringList files = {photo("a.png", 5), dir.filePath("notes.txt"), photo("c.png", 30),
                               photo("d.png"), photo("e.png")};
    loadExposureLatitude(files);
    EXPECT_TRUE(host.calls.contains("warning 3"));
    ASSERT_NE(g_pExposureSeries, nullptr);
    ASSERT_EQ(g_pExposureSeries->GetExposureCount(), 2);
    QStringList loaded;
    for (int i = 0; i < 2; ++i)
        loaded.append(QFileInfo(g_pExposureSeries->GetExposure(i)->GetFilePath()).fileName());
    loaded.sort();
    EXPECT_EQ(loaded, (QStringList{"a.png", "c.png"}));
    EXPECT_TRUE(progress.has("notes.txt: Datei ist kein Bild", 2));
    // A list passed in counts none of the dialog's series counters.
    EXPECT_TRUE(host.counts.filter("m_iExposureSeries").isEmpty());
}

TEST_F(ImageOpeningTest, SingleImageDialogResetsFirstAndRemembersFolderAndFilter)
{
    ASSERT_TRUE(OpenImageFiles({photo("first.png")}));
    host.calls.clear();

    // Cancelled dialog: the reset came first, so the program is empty; the filter is kept.
    host.chosenFilter = "PNG (*.png)";
    loadImage();
    EXPECT_EQ(host.calls.value(0), "newProject");
    EXPECT_EQ(g_pExposureSeries, nullptr);
    EXPECT_EQ(lastFileFilter(), "PNG (*.png)");
    EXPECT_EQ(host.dialogCaption, "Nivorel Einzelbild laden");

    // A chosen file: loaded, its folder remembered, the filter preselected next time.
    const QString second = photo("second.png");
    host.chosenFiles = {second};
    host.chosenFilter = "TIFF (*.tif *.tiff *.tif32)";
    loadImage();
    EXPECT_EQ(host.preselected, "PNG (*.png)");
    ASSERT_NE(g_pExposureSeries, nullptr);
    EXPECT_EQ(g_pExposureSeries->GetExposure(0)->GetFilePath(), second);
    EXPECT_EQ(lastDialogPath("lastDialogPath"), dir.path());
    EXPECT_TRUE(host.counts.contains("m_iSingleImagesLoaded=1"));
    loadImage(); // the remembered folder starts the next dialog
    EXPECT_EQ(host.dialogFolder, dir.path());

    // With the options' single-image folder the remembered one is neither used nor updated.
    host.singleFolder = "/options/single";
    const QString elsewhere = dir.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    host.chosenFiles = {WriteSyntheticPhoto(elsewhere + "/third.png", 640, 520, 12)};
    loadImage();
    EXPECT_EQ(host.dialogFolder, "/options/single");
    EXPECT_EQ(lastDialogPath("lastDialogPath"), dir.path());

    // The user cancels the save question: nothing changes.
    CExposureSeries* series = g_pExposureSeries;
    host.cancelReset = true;
    loadImage(second);
    EXPECT_EQ(g_pExposureSeries, series);
}

TEST_F(ImageOpeningTest, SeriesDialogCountsWhatWasChosen)
{
    host.chosenFiles = {photo("a.png"), photo("b.png"), photo("c.png"), photo("d.png"), photo("e.png")};
    loadExposureLatitude();
    EXPECT_EQ(host.dialogCaption, "Bildsequenz laden");
    EXPECT_TRUE(host.counts.contains("m_iExposureSeriesLoaded=1"));
    EXPECT_TRUE(host.counts.contains("m_iExposureSeriesImagesLoaded=5"));
    EXPECT_TRUE(host.counts.contains("m_iSeriesHighestImageAmount=5"));
    ASSERT_NE(g_pExposureSeries, nullptr);
    EXPECT_EQ(g_pExposureSeries->GetExposureCount(), 3);
}

TEST_F(ImageOpeningTest, FilterPluginModeRefusesNewImageData)
{
    host.filterMode = true;
    const QString path = photo("a.png");
    loadImage(path);
    loadImageFromAction(path);
    loadExposureLatitudeFromAction({path});
    EXPECT_EQ(host.refusals, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(g_pExposureSeries, nullptr);
    loadExposureLatitude({path}); // called directly it does not test the mode
    EXPECT_NE(g_pExposureSeries, nullptr);
}
