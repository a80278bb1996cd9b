// The shipped shortcut file on the main window's commands, and the shortcut overview.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/AppPaths.h"
#include "app/HDRMainWindow.h"
#include "app/HDRShortcutWindow.h"

#include "gui/CShortcutRegistry.h"
#include "gui/DesktopServices.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using MainWindowTest::cleanStart;
using MainWindowTest::userFile;

TEST(Shortcuts, ShippedFileGivesTheCommandsTheirKeys)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    // These keys come from the shipped shortcut file, applied when the window is built.
    EXPECT_EQ(window.openProjectAct->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(window.saveProjectAct->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(window.exitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    EXPECT_EQ(window.loadImageAct->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_L));
    EXPECT_EQ(window.propertiesAct->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_Comma));
    EXPECT_EQ(window.showFullscreenAct->shortcut(), QKeySequence(Qt::Key_F11));
    // The window's own keys: zoom on the preview.
    ASSERT_NE(window.m_pZoomInShortcut, nullptr);
    // The zoom shortcut belongs to the window itself rather than to a menu action.
    EXPECT_EQ(window.m_pZoomInShortcut->key(), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(window.m_pZoomInShortcut->parent(), &window);
    // The manual's command carries the help key, so the menu shows it.
    EXPECT_EQ(window.helpAct->shortcut(), QKeySequence(QKeySequence::HelpContents));
    // The desktop's undo keys: back to the last undo point, and forward with either key.
    EXPECT_EQ(window.getUndoAct->shortcut(), QKeySequence(QKeySequence::Undo));
    // The order matters: Ctrl+Shift+Z is expected first and Ctrl+Y second.
    EXPECT_EQ(window.redoUndoAct->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z),
                                   QKeySequence(Qt::ControlModifier | Qt::Key_Y)}));
    // Every shortcut of the menus is distinct.
    QList<QKeySequence> seen;
    // Collects every key sequence of every action in the window. Any sequence seen twice fails
    // with its text.
    for (QAction* action : window.findChildren<QAction*>())
        for (const QKeySequence& keys : action->shortcuts())
        {
            EXPECT_FALSE(seen.contains(keys)) << keys.toString().toStdString();
            seen << keys;
        }
    EXPECT_GE(seen.size(), 20);

    // The overview lists what is in force.
    const QString page = window.m_pShortcutWindow->page();
    // Seven underlined category headings.
    EXPECT_EQ(page.count("<u>"), 7);
    // The page's key text is compared through keySequenceText, so the page and that function must
    // agree.
    EXPECT_TRUE(page.contains(HDRShortcutWindow::keySequenceText(QKeySequence(Qt::ControlModifier | Qt::Key_L))));
    EXPECT_TRUE(page.contains("[Other]zoomIn"));
    for (const char* entry :
         {"[Menu]getUndoAct</font><br><font size=4><b>KEY_Ctrl Z</b>",
          "[Menu]redoUndoAct</font><br><font size=4><b>KEY_Ctrl KEY_Shift Z, KEY_Ctrl Y</b>"})
        EXPECT_TRUE(page.contains(QLatin1String(entry))) << entry;
    EXPECT_EQ(window.m_pShortcutWindow->browser()->toPlainText().isEmpty(), false);
}

TEST(Shortcuts, OverviewPage)
{
    cleanStart();
    QTemporaryDir dir;
    const QString path = dir.filePath("shortcuts.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // helpAct is in the file but never looked up below. RawModule is a section the page has no
    // category for.
    file.write("[Menu]\nloadImageAct=Ctrl+PgUp\nhelpAct=F1\n"
               "[SelectivePainter]\ntoggleMaskOpacity=Qt::Key_Space\n"
               "[RawModule]\nzoomIn=Qt::Key_Plus\n");
    file.close();

    HDRMainWindow window(0, QString(), QString());
    HDRShortcutWindow overview(&window);
    // Without a registry nothing is built.
    overview.buildShortcutPage(nullptr);
    EXPECT_TRUE(overview.page().isEmpty());

    CShortcutRegistry registry(path);
    registry.setSection("Menu");
    // Only keys that are looked up appear on the page.
    registry.keySequence("loadImageAct", 0);
    registry.setSection("SelectivePainter");
    registry.keySequence("toggleMaskOpacity", 0);
    // Index 1 asks for a second key of the same entry. The page below shows it as "KEY_Shift
    // KEY_Space" after the first.
    registry.keySequence("toggleMaskOpacity", 1);
    registry.setSection("RawModule");
    registry.keySequence("zoomIn", 0);
    overview.buildShortcutPage(&registry);
    const QString page = overview.page();
    // Title, version, the seven headings (also the empty ones), one entry per found action.
    EXPECT_TRUE(page.startsWith("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"));
    EXPECT_TRUE(page.contains(
        "<center><p><font size=5>VERSION_NAME NIVOREL NIVOREL VERSION_NORMAL - V3.32.03498</font></p></center>"));
    EXPECT_EQ(page.count("<u>"), 7);
    EXPECT_TRUE(page.contains("<u>Category [CropWindow]</u>"));
    EXPECT_TRUE(page.contains("<font size=5>[Menu]loadImageAct</font><br><font size=4><b>KEY_Ctrl KEY_PgU</b>"));
    EXPECT_TRUE(page.contains("<b>KEY_Space, KEY_Shift KEY_Space</b>"));
    // Found but never looked up, or in a section the page has no category for.
    EXPECT_FALSE(page.contains("helpAct"));
    EXPECT_FALSE(page.contains("RawModule"));
    // Each entry ends the page with a line break.
    EXPECT_TRUE(page.endsWith("<br>"));
    EXPECT_EQ(overview.browser()->toHtml().isEmpty(), false);

}

TEST(Shortcuts, KeyTexts)
{
    struct SCase
    {
        QKeySequence keys;
        const char* text;
    };
    // Each case fixes the text produced for one key sequence. Words are replaced inside longer
    // names too, which is how Backspace ends up with "KEY_Space", and F5 has no replacement.
    const SCase cases[] = {
        {QKeySequence(Qt::ControlModifier | Qt::Key_PageUp), "KEY_Ctrl KEY_PgU"},
        {QKeySequence(Qt::ShiftModifier | Qt::Key_PageDown), "KEY_Shift KEY_PgD"},
        {QKeySequence(Qt::AltModifier | Qt::Key_Left), "KEY_Alt KEY_Left"},
        {QKeySequence(Qt::Key_Delete), "KEY_Del"},
        {QKeySequence(Qt::Key_Home), "KEY_Home"},
        {QKeySequence(Qt::Key_Enter), "KEY_Enter"},
        // The words are replaced wherever they stand.
        {QKeySequence(Qt::Key_Backspace), "BackKEY_Space"},
        {QKeySequence(Qt::Key_F5), "F5"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(HDRShortcutWindow::keySequenceText(c.keys).toStdString(), c.text);
}

// Each click writes the overview to shortcuts.html in the user folder and opens it through the
// desktop opener, which the test records.
TEST(Shortcuts, BrowserButtonWritesThePageAndHandsItToTheDesktop)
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
    // An older, longer file is replaced as a whole.
    QFile stale(userFile("shortcuts.html"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // A 200000-byte old file must be replaced completely; any leftover tail would break the exact
    // comparison below.
    stale.write(QByteArray(200000, 'x'));
    stale.close();
    // A second click must write the same content again and open the file a second time.
    window.m_pShortcutWindow->browserButton()->click();
    window.m_pShortcutWindow->browserButton()->click();
    GUI::SetDesktopOpener({});
    QFile page(userFile("shortcuts.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // The file holds exactly a font tag, the page and one newline.
    EXPECT_EQ(text, "<font face=Arial,Verdana>" + window.m_pShortcutWindow->page() + "\n");
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(userFile("shortcuts.html")));
}
