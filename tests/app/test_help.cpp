// The manual: the file of the program's language beside the program, handed to the desktop.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "MessageBoxTesting.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"

#include "gui/DesktopServices.h"

#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;

TEST(Help, ManualOfTheLanguageOpensThroughTheDesktop)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    QList<QUrl> opened;
    GUI::SetDesktopOpener(
        [&opened](const QUrl& url)
        {
            opened << url;
            return true;
        });
    const QString previous = CRuntimeSettings::instance()->strLocale;
    EXPECT_EQ(HDRMainWindow::manualPath("en_GB"), AppPaths::dataFolder() + "/help/nivorelhelp2_en_GB.pdf");
    // Every language of the program has its manual beside it.
    for (const char* language : {"de_DE", "en_GB", "fr_FR"})
    {
        const QFileInfo manual(HDRMainWindow::manualPath(language));
        EXPECT_TRUE(manual.isFile()) << language;
        EXPECT_GT(manual.size(), 1000) << language;
    }
    CRuntimeSettings::instance()->strLocale = "en_GB";
    window.help();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(AppPaths::dataFolder() + "/help/nivorelhelp2_en_GB.pdf"));

    // A language without a manual is said so, and nothing is handed on.
    CRuntimeSettings::instance()->strLocale = "xx_XX";
    QString text;
    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->noButton()->click(); });
    window.help();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(text.startsWith("Das Handbuch konnte nicht geöffnet werden:"));
    EXPECT_TRUE(text.endsWith("nivorelhelp2_xx_XX.pdf"));
    CRuntimeSettings::instance()->strLocale = previous;
    GUI::SetDesktopOpener({});
}
