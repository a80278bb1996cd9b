// The small windows of the shell as a person sees them. With NIVOREL_SCREENSHOT_DIR set to
// a folder, each is saved there as a PNG ("shortcuts.png", "statistic.png", "about.png").
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/HDRMainWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatistic.h"
#include "app/HDRStatisticWindow.h"

#include "gui/HDRAboutWindow.h"
#include "gui/ThemeIcons.h"

#include <QApplication>
#include <QDir>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;

namespace
{
void settle()
{
    for (int i = 0; i < 10; ++i)
    {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// Shows the dialog modally, lets it paint, checks it and saves it under the name.
void showAndShoot(QDialog* dialog, const char* name, const std::function<void()>& check = {})
{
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
    // The pictures show the windows in a language (NIVOREL_SCREENSHOT_LANG, en_GB when unset).
    QTranslator translator;
    if (qEnvironmentVariableIsSet("NIVOREL_SCREENSHOT_DIR"))
    {
        const QString language = qEnvironmentVariable("NIVOREL_SCREENSHOT_LANG", "en_GB");
        ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() + "/translations/brimvale_" + language +
                                    ".qm"));
        QCoreApplication::installTranslator(&translator);
    }
    HDRMainWindow window(0, QString(), QString());
    window.m_pHDRStatistic->count("m_iLargestImageLoaded", 24000000);
    window.m_pHDRStatistic->count("m_iHighestPPCalcTime", 1500);

    HDRShortcutWindow* shortcuts = window.m_pShortcutWindow;
    showAndShoot(shortcuts, "shortcuts",
                 [shortcuts]
                 {
                     EXPECT_GT(shortcuts->browser()->width(), 400);
                     EXPECT_TRUE(shortcuts->browser()->toPlainText().contains("V3.32.03498"));
                 });
    HDRStatisticWindow* statistic = window.m_pStatisticWindow;
    showAndShoot(statistic, "statistic",
                 [statistic]
                 { EXPECT_TRUE(statistic->textBrowser()->toPlainText().contains(": 24.00")); });
    HDRAboutWindow* about = window.m_pAboutWindow;
    showAndShoot(about, "about",
                 [about] { EXPECT_TRUE(about->versionBrowser()->toPlainText().contains("V3.32.03498")); });
    QCoreApplication::removeTranslator(&translator);
}
