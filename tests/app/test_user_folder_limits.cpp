// Numbers of the user folder's INI files that no program run wrote: the history index and the
// counts, sizes, indexes and times of the other files, at the ends of their ranges and
// beyond. The program starts, opens an image and keeps to sane values and file names.
#include "../ModalWatchdog.h"
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/Startup.h"
#include "app/StyleCodes.h"
#include "engine/MP_Memory.h"
#include "engine/MP_Settings.h"
#include "model/ExposureSeries.h"
#include "project/HistoryStore.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
// One value written into a user-folder file before the start, and what must hold once an
// image is open.
struct SUserFolderRow
{
    const char* file; // below the user folder
    const char* key;
    QVariant value;
    std::function<void(HDRMainWindow&, const QString& log)> holds;
};

// A window geometry whose rectangles reach from the lowest to the highest whole number.
QByteArray limitsEdgeGeometry()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    const QRect all(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX));
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << all << all << qint32(0) << quint8(0) << quint8(0)
        << qint32(1600) << all;
    return bytes;
}

// The entry files of the history folder, each checked against the names the program writes.
QStringList limitsHistoryFiles()
{
    return QDir(MainWindowTest::userFile("History/"))
        .entryList({QStringLiteral("hist_*")}, QDir::Files, QDir::Name);
}
} // namespace

TEST(UserFolderLimits, AnImageOpensWithExtremeNumbersInEveryUserFile)
{
    const std::vector<SUserFolderRow> others = {
        // An entry of the history that claims two thousand million images.
        {"History/hist_000000003.ini", "Images", INT_MAX,
         [](HDRMainWindow&, const QString&)
         {
             const QString entry = MainWindowTest::userFile("History/hist_000000003.ini");
             EXPECT_LE(CHistoryStore::historyEntryImagePaths(entry).size(), 3);
             EXPECT_LE(CHistoryStore::historyEntryImageCount(entry), 3);
             EXPECT_FALSE(CHistoryStore::isHistoryFileValid(entry));
         }},
        {"window.ini", "presetsdock/width", "2147483648",
         [](HDRMainWindow&, const QString& log)
         { EXPECT_TRUE(log.contains("window.ini: \"presetsdock/width\" ignored")) << log.toStdString(); }},
        {"window.ini", "presetsdock/height", INT_MAX, [](HDRMainWindow&, const QString&) {}},
        {"window.ini", "infodock/width", INT_MIN,
         [](HDRMainWindow&, const QString& log)
         { EXPECT_TRUE(log.contains("window.ini: \"infodock/width\" ignored")) << log.toStdString(); }},
        {"window.ini", "infodock/height", 100, [](HDRMainWindow&, const QString&) {}},
        {"window.ini", "window/geometry", limitsEdgeGeometry(),
         [](HDRMainWindow& window, const QString& log)
         {
             EXPECT_TRUE(
                 log.contains("window.ini: \"window/geometry\" ignored: frame -2147483648,-2147483648 "
                              "4294967296x4294967296 lies outside any screen"))
                 << log.toStdString();
             EXPECT_LE(window.width(), 32767);
             EXPECT_LE(window.height(), 32767);
         }},
        {"statistic.ini", "m_iProgramStarted", INT_MAX,
         [](HDRMainWindow& window, const QString&)
         {
             ASSERT_NE(window.m_pHDRStatistic, nullptr);
             EXPECT_EQ(window.m_pHDRStatistic->value("m_iProgramStarted"), INT_MAX)
                 << "counts stop at the top";
         }},
        {"statistic.ini", "m_iSingleImagesLoaded", "99999999999",
         [](HDRMainWindow& window, const QString&)
         {
             const int loaded = window.m_pHDRStatistic->value("m_iSingleImagesLoaded");
             EXPECT_TRUE(loaded == 0 || loaded == 1) << "a damaged count starts again: " << loaded;
         }},
        {"starttime.ini", "StartTime", "99999999999",
         [](HDRMainWindow&, const QString&)
         {
             const QSettings stored(MainWindowTest::userFile("starttime.ini"), QSettings::IniFormat);
             EXPECT_LE(stored.value("StartTime").toLongLong(), QDateTime::currentSecsSinceEpoch());
         }},
        {"stylecode.ini", "stylecode", INT_MAX,
         [](HDRMainWindow&, const QString&)
         {
             const int code = StyleCodes::ReadStyleCode(AppPaths::userFolder());
             EXPECT_TRUE((code >= 0 && code <= 6) || code == 99) << code;
         }},
        {"stylecode.ini", "stylefontsize", INT_MIN,
         [](HDRMainWindow&, const QString&)
         {
             const int size = StyleCodes::ReadStyleFontSize(AppPaths::userFolder());
             EXPECT_TRUE(size >= 0 && size <= 4) << size;
         }},
        {"memory.ini", "maxMegapixel", "nan",
         [](HDRMainWindow&, const QString&)
         {
             const double before = MP_GetImageMegapixelCeiling();
             Startup::applyMemorySettings();
             const double most = MP_GetMaxImageMegapixels();
             EXPECT_TRUE(std::isfinite(most) && most > 0.0) << most;
             MP_SetImageMegapixelCeiling(before);
         }},
        {"options.ini", "external/index", INT_MAX,
         [](HDRMainWindow&, const QString&)
         {
             ASSERT_NE(g_pOptionsWindow, nullptr);
             EXPECT_GE(g_pOptionsWindow->externalEditorIndex(), 0);
             EXPECT_LT(g_pOptionsWindow->externalEditorIndex(), HDROptionsWindow::EDITOR_COUNT);
         }},
    };
    // The history index of each start, and the number of the entry the opened image gets:
    // one after both the index and the highest entry present (3), a damaged index counting
    // as none.
    struct SIndexRow
    {
        QVariant index;
        int entry;
    };
    const SIndexRow indexes[] = {
        {INT_MAX, 4}, {50000000, 50000001}, {-1, 4}, {"Zwei", 4}, {"99999999999", 4}, {2, 4},
    };

    QTemporaryDir pictures;
    const QString image = pictures.filePath("plain.tif");
    PictureTest::WriteNoisyPicture(image, 120, 80);
    HDRMainWindow::setSaveQuestion([](bool) { return 0; });
    for (const SIndexRow& start : indexes)
    {
        SCOPED_TRACE(start.index.toString().toStdString());
        const MainWindowTest::CPrivateHome home;
        MainWindowTest::cleanStart();
        QDir(MainWindowTest::userFile("History")).mkpath(".");
        QSettings(MainWindowTest::userFile("History/index.ini"), QSettings::IniFormat)
            .setValue("Index", start.index);
        {
            QSettings entry(MainWindowTest::userFile("History/hist_000000003.ini"), QSettings::IniFormat);
            entry.setValue("IsProject", false);
            entry.setValue("ProductFamily", CHistoryStore::kProductFamily);
        }
        for (const SUserFolderRow& row : others)
            QSettings(MainWindowTest::userFile(row.file), QSettings::IniFormat).setValue(row.key, row.value);

        testing::internal::CaptureStdout();
        QString log;
        {
            // Only a guard against a hang: the loads of a busy test machine take their time.
            test_support::CModalWatchdog watchdog(300);
            HDRMainWindow window(0, QString(), QStringLiteral("system text"));
            g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))
                ->setChecked(false);
            window.receiveMessage(image);
            log = QString::fromStdString(testing::internal::GetCapturedStdout());
            ASSERT_NE(window.exposureSeries(), nullptr) << log.toStdString();
            EXPECT_EQ(window.exposureSeries()->GetExposure(0)->GetFilePath(), image);

            // The image's entry has the number expected, and every entry file a name the
            // program writes.
            const CHistoryStore* store = window.historyStore();
            ASSERT_NE(store, nullptr);
            QStringList projects, images;
            window.CreateHistoryLists(&projects, &images, true, true, false);
            EXPECT_EQ(images, QStringList{store->entryPath(start.entry)});
            const QRegularExpression form(QStringLiteral("^hist_[0-9]{9}\\.ini$"));
            for (const QString& name : limitsHistoryFiles())
                EXPECT_TRUE(form.match(name).hasMatch()) << name.toStdString();
            EXPECT_EQ(store->readHistoryIndex(), start.entry);

            for (const SUserFolderRow& row : others)
            {
                SCOPED_TRACE(std::string(row.file) + " " + row.key);
                row.holds(window, log);
            }
            EXPECT_FALSE(watchdog.Fired());
        }
        MP_UI_SetProjectChanged(0);
    }
    HDRMainWindow::setSaveQuestion(nullptr);
}
