// The compare tools in the main window: the dock beside the preview, locked while images
// load, and the compare window that the post-processing dock's loupe opens on the series
// image and the result. With NIVOREL_SCREENSHOT_DIR set, the main window with the compare
// dock is saved there as "compare_dock.png".
#include "MainWindowTestSupport.h"
#include "PictureTestSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/ToolWindows.h"

#include "display/HDRImagePreview.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"

#include "tools/CompareDock.h"
#include "tools/CompareWindow.h"
#include "tools/CompareWindowView.h"

#include "engine/MP_Settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

TEST(CompareTools, DockBesideThePreviewAndTheLoupesCompareWindow)
{
    MainWindowTest::cleanStart();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CRuntimeSettings::instance()->bPreviewMode = false;
    const QString input = dir.filePath("noisy.tif");
    PictureTest::WriteNoisyPicture(input, 900, 600);

    HDRMainWindow window(0, QString(), QString());
    window.resize(1500, 900);
    window.show();
    // The window's place in the construction order: built hidden, no timing line.
    ASSERT_NE(window.m_pSRCompareWindow, nullptr);
    EXPECT_EQ(window.m_pSRCompareWindow->objectName(), "super_resolution_compare_window");
    EXPECT_TRUE(window.m_pSRCompareWindow->isHidden());
    EXPECT_NE(ToolWindowRow("m_pSRCompareWindow")->create, nullptr);
    // Its section of the shipped "shortcuts.ini" switches the loupe.
    EXPECT_EQ(window.m_pSRCompareWindow->TopControls()->findChildren<QShortcut*>().size(), 1);
    auto* dock = qobject_cast<CCompareDockWidget*>(window.m_pCompareDock);
    ASSERT_NE(dock, nullptr);
    auto* ppDock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(ppDock, nullptr);
    EXPECT_TRUE(ppDock->radarWindowButton()->isEnabled());
    EXPECT_FALSE(ppDock->radarWindowButton()->toolTip().contains(HDRMainWindow::laterToolTip()));

    g_pOptionsWindow->optionCheckBox(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"))->setChecked(false);
    window.compareWindowAct->trigger();
    ASSERT_TRUE(dock->isVisible());
    window.receiveMessage(input);
    ASSERT_NE(g_pExposureSeries, nullptr);
    for (int i = 0; i < 20; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_TRUE(dock->CompareLabel()->HasViewPixmap());
    // The dock starts floating; docked on the left it stands beside the preview.
    dock->setFloating(false);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    for (int i = 0; i < 20; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    EXPECT_LE(dock->geometry().right(), window.m_pImagePreview->geometry().left());
    EXPECT_TRUE(dock->CompareLabel()->HasViewPixmap());
    const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        QDir().mkpath(folder);
        EXPECT_TRUE(window.grab().save(folder + "/compare_dock.png"));
    }

    // The loupe's button opens the compare window on the series image and the result.
    int seriesWidth = 0, seriesHeight = 0, resultWidth = 0, resultHeight = 0;
    ASSERT_NE(window.getSeriesImage(&seriesWidth, &seriesHeight), nullptr);
    ASSERT_NE(window.getPostProcessingImage(&resultWidth, &resultHeight), nullptr);
    CSRCompareWindow* compare = window.m_pSRCompareWindow;
    bool shown = false;
    QTimer::singleShot(0, compare,
                       [&]
                       {
                           QApplication::processEvents();
                           shown = compare->isVisible();
                           EXPECT_EQ(compare->windowTitle(), "Vergleichsansicht");
                           const MP_CompareWindowRequest& images = compare->Data().render;
                           EXPECT_EQ(QSize(images.firstWidth, images.firstHeight),
                                     QSize(seriesWidth, seriesHeight));
                           EXPECT_EQ(QSize(images.secondWidth, images.secondHeight),
                                     QSize(resultWidth, resultHeight));
                           EXPECT_FALSE(compare->View()->ViewImage().isNull());
                           compare->TopControls()->ZoomButton()->click();
                           EXPECT_TRUE(compare->TopControls()->IsZoomEnabled());
                           compare->PageControls()->AcceptButton()->click();
                       });
    ppDock->radarWindowButton()->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(compare->View()->HoldsImageMemory());

    // A new project locks the dock around the reset and leaves it unlocked.
    MP_UI_SetProjectChanged(0);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(window.newProject());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CCompareDockWidget::SetUpdateLocked(): 1"), std::string::npos);
    EXPECT_FALSE(dock->IsUpdateLocked());
}
