// The about window: untranslated keys and version, opened from its command and left with OK.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"

#include "gui/HDRAboutWindow.h"

#include <QAction>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;

TEST(AboutWindow, VersionLineAndCommand)
{
    // Without translations the keys stand as they are.
    EXPECT_EQ(HDRAboutWindow::versionText("https://example.org"),
              "<H4>VERSION_NAME NIVOREL NIVOREL VERSION_NORMAL - V3.32.03498 - NIVOREL About copyright text & links");

    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    HDRAboutWindow* about = window.m_pAboutWindow;
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->objectName(), "about_window");
    EXPECT_EQ(about->findChildren<QTextBrowser*>().size(), 3);
    const int before = window.m_pHDRStatistic->value("m_iAboutOpened");
    bool shown = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           shown = about->isVisible();
                           about->okButton()->click();
                       });
    window.aboutAct->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(window.m_pHDRStatistic->value("m_iAboutOpened"), before + 1);
}
