// The small windows of the shell as a person sees them. With NIVOREL_SCREENSHOT_DIR set to
// a folder, each is saved there as a PNG ("shortcuts.png", "statistic.png", "about.png",
// "style_select.png", "tmstyle.png").
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "ModalWatchdog.h"

#include "app/HDRMainWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatistic.h"
#include "app/HDRStatisticWindow.h"

#include "gui/HDRAboutWindow.h"
#include "gui/HDRPresetChoosers.h"
#include "gui/HDRStyleSelectWindow.h"
#include "gui/ThemeIcons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;

namespace
{
// The language of the pictures (NIVOREL_SCREENSHOT_LANG, en_GB when unset), installed only
// when pictures are taken.
bool installScreenshotLanguage(QTranslator& translator)
{
    // Without a screenshot folder nothing is loaded and the call succeeds, so the checks run with
    // no translator installed. A missing translation file returns false.
    if (!qEnvironmentVariableIsSet("NIVOREL_SCREENSHOT_DIR")) return true;
    const QString language = qEnvironmentVariable("NIVOREL_SCREENSHOT_LANG", "en_GB");
    if (!translator.load(QCoreApplication::applicationDirPath() + "/translations/brimvale_" + language + ".qm"))
        return false;
    QCoreApplication::installTranslator(&translator);
    return true;
}

void settle()
{
    // Ten rounds of event processing with 10 ms sleeps, about 100 ms, let layout and painting
    // finish before checks or grabs.
    for (int i = 0; i < 10; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// Shows the dialog modally, lets it paint, checks it and saves it under the name.
void showAndShoot(QDialog* dialog, const char* name, const std::function<void()>& check = {})
{
    // The zero-delay timer is queued before exec blocks, so it runs inside the dialog's own event
    // loop. Closing the dialog ends exec and returns control to the test.
    QTimer::singleShot(0,
                       [dialog, name, check]
                       {
                           settle();
                           EXPECT_TRUE(dialog->isVisible()) << name;
                           if (check) check();
                           const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
                           if (!folder.isEmpty())
                           {
                               QDir().mkpath(folder);
                               EXPECT_TRUE(dialog->grab().save(folder + "/" + name + ".png"));
                           }
                           dialog->close();
                       });
    dialog->exec();
}
} // namespace

TEST(ShellScreenshots, SmallWindows)
{
    cleanStart();
    QTranslator translator;
    ASSERT_TRUE(installScreenshotLanguage(translator));
    HDRMainWindow window(0, QString(), QString());
    // These counter values are set so the statistic window has known numbers. The largest-image
    // count of 24000000 must appear as ": 24.00".
    window.m_pHDRStatistic->count("m_iLargestImageLoaded", 24000000);
    window.m_pHDRStatistic->count("m_iHighestPPCalcTime", 1500);

    HDRShortcutWindow* shortcuts = window.m_pShortcutWindow;
    showAndShoot(shortcuts, "shortcuts",
                 [shortcuts]
                 {
                     EXPECT_GT(shortcuts->browser()->width(), 400);
                     // The version text carries the same major, minor and build numbers (3, 32,
                     // 3498) that the series file records.
                     EXPECT_TRUE(shortcuts->browser()->toPlainText().contains("V3.32.03498"));
                 });
    HDRStatisticWindow* statistic = window.m_pStatisticWindow;
    showAndShoot(statistic, "statistic",
                 [statistic]
                 { EXPECT_TRUE(statistic->textBrowser()->toPlainText().contains(": 24.00")); });
    HDRAboutWindow* about = window.m_pAboutWindow;
    showAndShoot(about, "about",
                 [about] { EXPECT_TRUE(about->versionBrowser()->toPlainText().contains("V3.32.03498")); });
    HDRTMStyleWindow* styles = window.m_pTMStyleWindow;
    ASSERT_NE(styles, nullptr);
    showAndShoot(styles, "tmstyle",
                 [styles]
                 {
                     // Every choice button must be visible and carry an icon once the dialog has
                     // painted.
                     for (const QPushButton* button : styles->choiceButtons())
                         EXPECT_TRUE(button->isVisible() && !button->icon().isNull());
                 });
    // Removing the translator keeps later tests in the default language.
    QCoreApplication::removeTranslator(&translator);
}

// The interface style dialog as the "StyleSheet free" entry of the style menu opens it, with
// a colour picked in its field; discarded, so the stored style stays.
TEST(ShellScreenshots, InterfaceStyleDialogFromTheStyleMenu)
{
    MainWindowTest::CPrivateHome home;
    cleanStart();
    QTranslator translator;
    ASSERT_TRUE(installScreenshotLanguage(translator));
    HDRMainWindow window(0, QString(), QString());
    // The stored style code is remembered, so the test can check that discarding leaves it
    // unchanged.
    const int code = window.styleSettings().iCode;
    HDRStyleSelectWindow* dialog = window.m_pStyleSelectWindow;
    ASSERT_NE(dialog, nullptr);
    bool shown = false;
    {
        // The watchdog guards against the modal dialog never closing. Fired reports whether it had
        // to step in.
        test_support::CModalWatchdog watchdog(60);
        QTimer::singleShot(0,
                           [dialog, &shown]
                           {
                               settle();
                               shown = dialog->isVisible();
                               // Picking a colour changes only the colour being edited, so it
                               // differs from the dialog's colour until the choice is kept.
                               dialog->styleColorSelected(0.3f, 0.6f);
                               settle();
                               EXPECT_NE(dialog->editColor(), dialog->color());
                               const QString folder = qEnvironmentVariable("NIVOREL_SCREENSHOT_DIR");
                               if (!folder.isEmpty())
                               {
                                   QDir().mkpath(folder);
                                   EXPECT_TRUE(dialog->grab().save(folder + "/style_select.png"));
                               }
                               dialog->discardButton()->click();
                           });
        // Triggering the menu entry opens the dialog modally, and the timer queued above runs
        // inside it. The discard click returns control here.
        window.styleSheetFreeAct->trigger();
        EXPECT_FALSE(watchdog.Fired());
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(window.styleSettings().iCode, code);
    QCoreApplication::removeTranslator(&translator);
}
