// The manual: the file of the program's language beside the program (or the nearest
// language that has one), handed to the desktop from F1 and the help menu.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"
#include "MessageBoxTesting.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"

#include "gui/DesktopServices.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;

namespace
{
// Records what the program hands to the desktop; answers as a desktop with or without a
// program for PDF files would.
struct SHelpDesktop
{
    QList<QUrl> opened;
    bool pdfViewer = true;
    SHelpDesktop()
    {
        GUI::SetDesktopOpener(
            [this](const QUrl& url)
            {
                opened << url;
                return pdfViewer || !url.toLocalFile().endsWith(".pdf");
            });
    }
    ~SHelpDesktop() { GUI::SetDesktopOpener({}); }
    SHelpDesktop(const SHelpDesktop&) = delete;
    SHelpDesktop& operator=(const SHelpDesktop&) = delete;
};

// Sets the program's locale for the scope of a case.
struct SHelpLocale
{
    QString previous = CRuntimeSettings::instance()->strLocale;
    explicit SHelpLocale(const QString& locale) { CRuntimeSettings::instance()->strLocale = locale; }
    ~SHelpLocale() { CRuntimeSettings::instance()->strLocale = previous; }
    SHelpLocale(const SHelpLocale&) = delete;
    SHelpLocale& operator=(const SHelpLocale&) = delete;
};

QString helpManual(const char* locale)
{
    return AppPaths::dataFolder() + "/help/nivorelhelp2_" + locale + ".pdf";
}
} // namespace

TEST(Help, ManualOfEveryLanguageOpensFromF1AndTheHelpMenu)
{
    EXPECT_EQ(HDRMainWindow::manualPath("en_GB"), helpManual("en_GB"));
    struct Case
    {
        const char* locale;
        const char* manual; // the file that opens
        const char* menu;   // the menu's title in that language
        const char* entry;  // the manual's command
    };
    const Case cases[] = {
        {"de_DE", "de_DE", "Hilfe", "Handbuch..."},
        {"en_GB", "en_GB", "Help", "Manual..."},
        // No American manual is shipped: the British one stands in.
        {"en_US", "en_GB", "Help", "Manual..."},
        {"fr_FR", "fr_FR", "Aide", "Manuel..."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale);
        const QFileInfo manual(helpManual(c.manual));
        ASSERT_TRUE(manual.isFile());
        EXPECT_GT(manual.size(), 1000);

        QTranslator translator;
        ASSERT_TRUE(translator.load(QCoreApplication::applicationDirPath() + "/translations/brimvale_" +
                                    c.locale + ".qm"));
        QCoreApplication::installTranslator(&translator);
        const SHelpLocale locale(c.locale);
        SHelpDesktop desktop;
        cleanStart();
        {
            HDRMainWindow window(0, QString(), QString());
            window.show();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

            QTest::keyClick(&window, Qt::Key_F1);
            ASSERT_EQ(desktop.opened.size(), 1);
            EXPECT_EQ(QFileInfo(desktop.opened[0].toLocalFile()).canonicalFilePath(),
                      manual.canonicalFilePath());

            // The last menu of the bar is the help menu: the manual, the shortcut overview
            // and the about window.
            const QList<QAction*> bar = window.menuBar()->actions();
            ASSERT_FALSE(bar.isEmpty());
            QMenu* menu = bar.last()->menu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(bar.last()->text(), c.menu);
            const QList<QAction*> entries = menu->actions();
            ASSERT_FALSE(entries.isEmpty());
            EXPECT_EQ(entries.first()->text(), c.entry);
            EXPECT_EQ(entries.first()->shortcut(), QKeySequence(Qt::Key_F1));
            EXPECT_FALSE(entries.first()->icon().isNull());
            EXPECT_TRUE(entries.contains(window.shortcutAct));
            EXPECT_TRUE(entries.contains(window.aboutAct));
            entries.first()->trigger();
            ASSERT_EQ(desktop.opened.size(), 2);
            EXPECT_EQ(desktop.opened[1], desktop.opened[0]);
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(Help, WithoutAPdfViewerTheBoxSaysSoAndOffersTheFolder)
{
    cleanStart();
    const SHelpLocale locale("en_GB");
    SHelpDesktop desktop;
    desktop.pdfViewer = false;
    HDRMainWindow window(0, QString(), QString());
    const QFileInfo manual(helpManual("en_GB"));

    // Declined: the path is shown, nothing more is opened.
    QString text;
    AnswerNextMessageBox(text, [](HDRMessageBox* box) { box->noButton()->click(); });
    window.helpAct->trigger();
    EXPECT_TRUE(text.startsWith("Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden."))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QDir::toNativeSeparators(manual.absoluteFilePath()))) << text.toStdString();
    ASSERT_EQ(desktop.opened.size(), 1);

    // Accepted: the manual's folder goes to the desktop's file manager.
    AnswerNextMessageBox(text,
                         [](HDRMessageBox* box)
                         {
                             ASSERT_NE(box->yesButton(), nullptr);
                             EXPECT_EQ(box->yesButton()->text(), "Ordner öffnen");
                             EXPECT_EQ(box->defaultButton(), box->yesButton());
                             box->yesButton()->click();
                         });
    window.helpAct->trigger();
    ASSERT_EQ(desktop.opened.size(), 3);
    EXPECT_EQ(QFileInfo(desktop.opened[2].toLocalFile()).canonicalFilePath(),
              QFileInfo(manual.canonicalFilePath()).absolutePath());
}

TEST(Help, ManualChoiceFallsBackToTheNearestLanguage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto install = [&folder](const QStringList& locales)
    {
        QDir dir(folder.path());
        for (const QString& name : dir.entryList(QDir::Files))
            dir.remove(name);
        for (const QString& locale : locales)
            ASSERT_TRUE(AppTest::WriteFile(dir.filePath("nivorelhelp2_" + locale + ".pdf"), "%PDF-1.4\n"));
    };
    struct Case
    {
        QStringList installed;
        const char* locale;
        const char* chosen; // empty: none
    };
    const Case cases[] = {
        {{"de_DE", "en_GB", "fr_FR"}, "fr_FR", "fr_FR"},
        {{"de_DE", "en_GB", "fr_FR"}, "en_US", "en_GB"},
        // The same language's other country comes before English.
        {{"de_DE", "en_GB", "fr_CA"}, "fr_FR", "fr_CA"},
        {{"de_AT", "de_CH", "en_GB"}, "de_DE", "de_AT"},
        // Another language: English, British first.
        {{"de_DE", "en_AU", "en_GB"}, "it_IT", "en_GB"},
        {{"de_DE", "en_US"}, "it_IT", "en_US"},
        {{"de_DE", "fr_FR"}, "en_GB", "de_DE"},
        {{"fr_FR"}, "en_GB", ""},
        {{}, "de_DE", ""},
    };
    for (const Case& c : cases)
    {
        install(c.installed);
        const QString chosen = HDRMainWindow::manualFile(c.locale, folder.path());
        const QString expected = *c.chosen == '\0'
                                     ? QString()
                                     : folder.path() + "/nivorelhelp2_" + QLatin1String(c.chosen) + ".pdf";
        EXPECT_EQ(chosen, expected) << c.locale << " with " << c.installed.join(",").toStdString();
    }
    // A folder named like a manual is no manual.
    install({});
    ASSERT_TRUE(QDir(folder.path()).mkdir("nivorelhelp2_en_GB.pdf"));
    EXPECT_EQ(HDRMainWindow::manualFile("en_GB", folder.path()), QString());
}
