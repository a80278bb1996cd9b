// The about window (untranslated keys and version, opened from its command and left with OK)
// and the welcome window (its page and the show-always choice in "welcome.ini").
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"

#include "gui/HDRAboutWindow.h"
#include "gui/HDRWelcomeWindow.h"

#include <QCheckBox>
#include <QSettings>
#include <QTemporaryDir>

#include <QAction>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;
using MainWindowTest::CPrivateHome;
using MainWindowTest::userFile;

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

TEST(WelcomeWindow, ShowAlwaysIsKeptInTheUserFolder)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + "/";
    const QString ini = dir + "welcome.ini";
    auto stored = [&ini]() { return QSettings(ini, QSettings::IniFormat).value("ShowAlways"); };
    {
        // No file: the window comes at every start, and nothing is written until a click.
        HDRWelcomeWindow window(nullptr, "<p>Hallo <a href=\"https://example.org\">Seite</a></p>", dir);
        EXPECT_EQ(window.windowTitle(), "Willkommen");
        EXPECT_TRUE(window.browser()->toPlainText().startsWith("Hallo"));
        EXPECT_TRUE(window.showsAlways());
        EXPECT_FALSE(QFile::exists(ini));
        window.showAlwaysBox()->click();
        EXPECT_EQ(stored(), QVariant(false));
        window.show();
        window.closeButton()->click();
        EXPECT_FALSE(window.isVisible());
    }
    {
        HDRWelcomeWindow window(nullptr, QString(), dir);
        EXPECT_FALSE(window.showsAlways());
        // Resetting the window states turns it on again, and it is stored at once.
        window.enableShowAlways();
        EXPECT_TRUE(window.showsAlways());
        EXPECT_EQ(stored().toBool(), true);
        QFile::remove(ini);
        window.enableShowAlways(); // already checked: written all the same
        EXPECT_EQ(stored().toBool(), true);
    }
}

TEST(WelcomeWindow, MainWindowShowsItOnceAndResetTurnsShowAlwaysOn)
{
    CPrivateHome home;
    cleanStart();
    {
        QSettings settings(userFile("welcome.ini"), QSettings::IniFormat);
        settings.setValue("ShowAlways", false);
    }
    HDRMainWindow window(0, QString(), QString());
    HDRWelcomeWindow* welcome = window.m_pWelcomeWindow;
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->objectName(), "m_pWelcomeWindow");
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_FALSE(welcome->showsAlways());

    // A new text is taken once; the same text again is not, unless the window always comes.
    EXPECT_TRUE(window.welcomeTextArrived("Willkommen", false));
    EXPECT_FALSE(window.welcomeTextArrived("Willkommen", false));
    EXPECT_TRUE(window.welcomeTextArrived("Willkommen!", false));

    window.showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(welcome->isModal());
    welcome->closeButton()->click();
    window.showWelcomeWindow(); // once per run
    EXPECT_FALSE(welcome->isVisible());

    window.resetWindowState();
    EXPECT_TRUE(welcome->showsAlways());
    EXPECT_TRUE(QSettings(userFile("welcome.ini"), QSettings::IniFormat).value("ShowAlways").toBool());
    EXPECT_TRUE(window.welcomeTextArrived("Willkommen!", false));
}
