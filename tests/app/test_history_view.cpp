// The history: the viewer's sizes, navigation, filters, strip, choosing and clearing on a
// store of the test's own, and the main window's entries after a load and their reopening
// through "History anzeigen...".
#include "../ModalWatchdog.h"
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "app/HDRHistoryView.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Inputs.h"
#include "model/ExposureSeries.h"
#include "project/HistoryStore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace MainWindowTest;

namespace
{
// A history of `count` image sets with thumbnails, in a folder of its own.
struct SHistoryViewFixture
{
    QTemporaryDir dir;
    CHistoryStore store{dir.path() + "/History/"};
    std::unique_ptr<HDRHistoryView> view;

    explicit SHistoryViewFixture(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const QString image = dir.filePath(QString("photo_%1.jpg").arg(i));
            QFile f(image);
            f.open(QIODevice::WriteOnly);
            f.write("x");
            f.close();
            CHistoryStore::SEntry e;
            e.hasSeries = e.hasMaster = true;
            e.imagePaths = {image};
            e.camera = i == 0 ? "Unknown" : "Test camera";
            e.width = 3000;
            e.height = 2000;
            const int n = store.writeEntry(e, QDateTime::currentDateTime());
            QImage thumb(258, 193, QImage::Format_RGB32);
            thumb.fill(QColor::fromHsv(i * 30 % 360, 160, 220));
            thumb.save(store.thumbnailPath(n));
        }
        view = std::make_unique<HDRHistoryView>(nullptr, &store);
    }
    // Shows the dialog without its event loop and stops its frame timer.
    void show()
    {
        view->show();
        QApplication::processEvents();
    }
};
} // namespace

// The lists are built with events running: a close that arrives then (a timer, a second
// start's message) ends the modal run instead of leaving it waiting on a hidden dialog.
TEST(HistoryView, ACloseWhileTheListsAreBuiltEndsTheModalRun)
{
    SHistoryViewFixture h(3);
    test_support::CModalWatchdog watchdog(60);
    bool closedWhilePreparing = false;
    test_support::WhenReady([&h] { return h.view->isVisible(); },
                            [&]
                            {
                                closedWhilePreparing = !h.view->isReady();
                                h.view->done(QDialog::Rejected);
                            });
    EXPECT_EQ(h.view->exec(), QDialog::Rejected);
    EXPECT_FALSE(h.view->isVisible());
    EXPECT_FALSE(watchdog.Fired());
    if (!closedWhilePreparing) std::printf("the close came after the preparation this time\n");
}

TEST(HistoryView, SizesAndFrameRates)
{
    EXPECT_EQ(HDRHistoryView::viewSizeFor(1920, 1080), QSize(1728, 864));
    EXPECT_EQ(HDRHistoryView::viewSizeFor(1280, 1024), QSize(1152, 576));
    // A wide, low screen: the factor drops in steps of 0.05 until the height fits.
    const QSize low = HDRHistoryView::viewSizeFor(3000, 1000);
    EXPECT_LT(low.height(), 1000);
    EXPECT_GT(low.height(), 900);
    EXPECT_EQ(low.height(), low.width() / 2);
    const std::pair<float, float> rates[] = {{5, 16.66f}, {20, 33.33f}, {40, 50}, {60, 66.66f}, {65, 100}};
    for (const auto& [measured, interval] : rates)
        EXPECT_FLOAT_EQ(HDRHistoryView::frameIntervalFor(measured), interval) << measured;
    EXPECT_EQ(HDRHistoryView::shortenedCaption("abcdefghij", 10), "abcdefghij");
    EXPECT_EQ(HDRHistoryView::shortenedCaption("abcdefghijklmnopqrstuvwxyz", 14), "abcde ... vwxyz");
}

TEST(HistoryView, KeysMoveTheTargetAndStopAtBothEnds)
{
    SHistoryViewFixture h(10);
    h.show();
    ASSERT_EQ(h.view->imageEntries().size(), 10);
    EXPECT_EQ(h.view->imageButton()->text(), HDRHistoryView::tr("Bilder") + " (10)");
    EXPECT_FLOAT_EQ(h.view->target(), 9.0f) << "opens on the newest entry";
    struct SMove
    {
        float from;
        void (HDRHistoryView::*move)();
        float to;
    };
    const SMove moves[] = {
        {4.0f, &HDRHistoryView::toPrev, 3.0f},       {4.7f, &HDRHistoryView::toPrev, 4.0f},
        {4.0f, &HDRHistoryView::toNext, 5.0f},       {4.0f, &HDRHistoryView::previousPage, 1.0f},
        {4.0f, &HDRHistoryView::nextPage, 7.0f},     {0.0f, &HDRHistoryView::toPrev, 0.0f},
        {9.0f, &HDRHistoryView::nextPage, 9.0f},     {5.0f, &HDRHistoryView::toStart, 0.0f},
        {5.0f, &HDRHistoryView::toEnd, 9.0f},
    };
    for (const SMove& m : moves)
    {
        h.view->setTarget(m.from);
        (h.view.get()->*m.move)();
        EXPECT_FLOAT_EQ(h.view->target(), m.to) << m.from;
    }
    // Frames glide the position towards the target.
    h.view->setTarget(2.0f);
    const float before = h.view->position();
    h.view->calcView();
    EXPECT_LT(h.view->position(), before);
    EXPECT_GT(h.view->position(), 2.0f);
    // The wheel changes nothing.
    h.view->wheelZoom(120);
    EXPECT_FLOAT_EQ(h.view->target(), 2.0f);
    h.view->done(QDialog::Rejected);
}

TEST(HistoryView, SearchDaysAndKindsFilterTheLists)
{
    SHistoryViewFixture h(3);
    h.show();
    h.view->searchLineEdit()->setText("PHOTO_1");
    EXPECT_EQ(h.view->imageEntries().size(), 1) << "the search ignores case";
    h.view->searchLineEdit()->setText("nowhere");
    EXPECT_TRUE(h.view->imageEntries().isEmpty());
    EXPECT_TRUE(h.view->projectEntries().isEmpty());
    EXPECT_EQ(h.view->imageButton()->text(), HDRHistoryView::tr("Bilder") + " (0)");
    EXPECT_EQ(h.view->projectButton()->text(), HDRHistoryView::tr("Projekte") + " (0)");
    h.view->calcView(); // "keine Einträge gefunden" on an empty list
    EXPECT_TRUE(h.view->focusEntry().isEmpty());
    h.view->searchLineEdit()->clear();

    // An entry of last year leaves "heute" and "1 Monat", but stays under "alle".
    QSettings(h.store.entryPath(1), QSettings::IniFormat)
        .setValue("NumberOfDay", int(QDate::currentDate().toJulianDay() - 400));
    h.view->daysBackComboBox()->setCurrentIndex(0);
    EXPECT_EQ(h.view->imageEntries().size(), 2);
    h.view->daysBackComboBox()->setCurrentIndex(2);
    EXPECT_EQ(h.view->imageEntries().size(), 2);
    h.view->daysBackComboBox()->setCurrentIndex(5);
    EXPECT_EQ(h.view->imageEntries().size(), 3);

    QTest::mouseClick(h.view->projectButton(), Qt::LeftButton);
    EXPECT_TRUE(h.view->showsProjects());
    EXPECT_FALSE(h.view->imageButton()->isChecked());
    QTest::mouseClick(h.view->imageButton(), Qt::LeftButton);
    EXPECT_FALSE(h.view->showsProjects());
    h.view->done(QDialog::Rejected);
}

TEST(HistoryView, StripClicksHoverAndDoubleClickChooseAnEntry)
{
    SHistoryViewFixture h(11);
    h.show();
    h.view->calcView();
    const QSize size = h.view->viewLabel()->size();
    const int W = size.width(), H = size.height();
    // A click in the strip at the middle goes to the middle entry; above it nothing happens.
    h.view->mousePressed(W / 2, int(0.98 * H));
    EXPECT_FLOAT_EQ(h.view->target(), 5.0f);
    h.view->mousePressed(W / 2, H / 2);
    EXPECT_FLOAT_EQ(h.view->target(), 5.0f);

    // Glide onto entry 5, then point at the thumbnail in the middle.
    for (int i = 0; i < 400 && std::abs(h.view->position() - 5.0f) > 0.001f; ++i)
        h.view->calcView();
    h.view->scrollArea()->m_iPosX = W / 2;
    h.view->scrollArea()->m_iPosY = H / 2 + int(0.15 * H) - 20;
    h.view->calcView();
    EXPECT_EQ(h.view->focusEntry(), h.store.entryPath(6));

    // On the background a double click chooses nothing.
    h.view->scrollArea()->m_iPosY = 5;
    h.view->calcView();
    h.view->doubleClick();
    EXPECT_TRUE(h.view->isVisible());
    EXPECT_TRUE(h.view->selectedEntryPath().isEmpty());

    // With NIVOREL_SCREENSHOT_DIR set, the viewer as a person sees it (run under Xvfb).
    h.view->scrollArea()->m_iPosY = H / 2 + int(0.15 * H) - 20;
    for (int i = 0; i < 60; ++i)
        h.view->calcView();
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QDir().mkpath(folder);
        EXPECT_TRUE(h.view->grab().save(folder + "/history_viewer.png"));
    }

    QTest::mouseDClick(h.view->scrollArea()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(W / 2, H / 2 + int(0.15 * H) - 20));
    EXPECT_EQ(h.view->selectedEntryPath(), h.store.entryPath(6));
    EXPECT_FALSE(h.view->isVisible());
}

TEST(HistoryView, ClearingAsksAndEmptiesTheFolder)
{
    SHistoryViewFixture h(2);
    h.show();
    bool answer = false;
    h.view->setClearQuestion([&answer] { return answer; });
    QTest::mouseClick(h.view->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(h.view->isVisible()) << "\"Nein\" keeps everything";
    EXPECT_TRUE(QFile::exists(h.store.entryPath(1)));
    answer = true;
    QTest::mouseClick(h.view->clearButton(), Qt::LeftButton);
    EXPECT_FALSE(h.view->isVisible());
    EXPECT_TRUE(QDir(h.store.folder()).entryList(QDir::Files).isEmpty());
    h.show();
    EXPECT_TRUE(h.view->imageEntries().isEmpty());
    h.view->done(QDialog::Rejected);
}

// The loads answer no question of their own: the information boxes are off and the save
// question is answered "no"; the watchdog covers every modal window from the first load on.
TEST(HistoryView, MainWindowRecordsLoadsAndReopensTheChosenEntry)
{
    CPrivateHome home;
    cleanStart();
    // Only a guard against a hang: the loads of a busy test machine take their time.
    test_support::CModalWatchdog watchdog(300);
    HDRMainWindow::setSaveQuestion([](bool) { return 0; });
    QTemporaryDir dir;
    const QString first = dir.filePath("first.tif"), second = dir.filePath("second.tif");
    PictureTest::WriteNoisyPicture(first, 300, 200);
    PictureTest::WriteNoisyPicture(second, 300, 200);
    HDRMainWindow window(0, QString(), QStringLiteral("system text"));
    ASSERT_NE(window.historyView(), nullptr);
    ASSERT_TRUE(window.historyShowAct->isEnabled());
    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    const CHistoryStore* store = window.historyStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->folder(), AppPaths::userFolder() + "History/");

    window.receiveMessage(first);
    window.receiveMessage(second);
    QStringList projects, images;
    window.CreateHistoryLists(&projects, &images, true, true, false);
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(CHistoryStore::historyEntryImagePaths(images[0]), QStringList{first});
    EXPECT_TRUE(QFile::exists(CHistoryStore::thumbnailPathOf(images[1])));
    EXPECT_EQ(CHistoryStore::historyEntryWidth(images[0]), window.exposureSeries()->GetMaster()->m_iWidth);

    // Reopening the first entry through the viewer loads its image and writes no entry.
    bool chose = false;
    test_support::WhenReady([&] { return window.historyView()->isReady(); },
                            [&]
                            {
                                HDRHistoryView& view = *window.historyView();
                                view.toStart();
                                for (int i = 0; i < 400 && view.position() > 0.001f; ++i)
                                    view.calcView();
                                const QSize size = view.viewLabel()->size();
                                view.scrollArea()->m_iPosX = size.width() / 2;
                                view.scrollArea()->m_iPosY = size.height() / 2 + int(0.15 * size.height()) - 20;
                                view.calcView();
                                chose = !view.focusEntry().isEmpty();
                                view.doubleClick();
                                if (view.isVisible()) view.done(QDialog::Rejected);
                            });
    window.historyShowAct->trigger();
    ASSERT_FALSE(watchdog.Fired());
    ASSERT_TRUE(chose);
    ASSERT_NE(window.exposureSeries(), nullptr);
    EXPECT_EQ(window.exposureSeries()->GetExposure(0)->GetFilePath(), first);
    EXPECT_EQ(MP_UI_GetHistoryReady(), 1);
    // The reopened set was not written again: still two entries, the first one still first.
    projects.clear();
    images.clear();
    window.CreateHistoryLists(&projects, &images, true, true, false);
    EXPECT_EQ(images.size(), 2);
    EXPECT_FALSE(watchdog.Fired());
    HDRMainWindow::setSaveQuestion(nullptr);
    MP_UI_SetProjectChanged(0);
}
