// The style, font and font-size menus: what each pick stores and when the look is re-applied.
#include "MainWindowTestSupport.h"

#include "app/HDROptionsWindow.h"
#include "engine/MP_Settings.h"
#include "gui/GUI_Hooks.h"
#include "gui/HDRStyleSelectWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/HDROperatorDockWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>

#include <sys/stat.h>

#include <climits>
#include <vector>

using namespace MainWindowTest;

namespace
{
struct SStored
{
    int code;
    int color;
    bool border;
    int fontSize;
    QString family;
};

SStored stored()
{
    const QSettings ini(userFile("stylecode.ini"), QSettings::IniFormat);
    return {ini.value("stylecode", -1).toInt(), ini.value("stylecolor", -1).toInt(),
            ini.value("styleborder").toBool(), ini.value("stylefontsize", -1).toInt(),
            ini.value("stylefontfamily").toString()};
}

void writeStyle(int code, int color, bool border, int fontSize = 2)
{
    QSettings ini(userFile("stylecode.ini"), QSettings::IniFormat);
    ini.setValue("stylecode", code);
    ini.setValue("stylecolor", color);
    ini.setValue("styleborder", border);
    ini.setValue("stylefontsize", fontSize);
    ini.setValue("stylefontfamily", QString());
}

ino_t inode(const QString& path)
{
    struct stat info = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_ino;
}

int checkedStyle(const HDRMainWindow& window)
{
    int found = -1;
    for (int i = 0; i < 7; ++i)
        if (window.styleSheetActs[i]->isChecked()) found = (found == -1) ? i : -2;
    if (window.styleSheetFreeAct->isChecked()) found = (found == -1) ? 99 : -2;
    return found;
}
} // namespace

TEST(StyleMenus, PresetPickStoresTheTableAndReappliesOnlyOnChange)
{
    CPrivateHome home;
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    EXPECT_FALSE(window.isComingLater(window.styleSheetActs[3]));

    window.styleSheetActs[3]->trigger();
    QCoreApplication::processEvents();
    SStored s = stored();
    EXPECT_EQ(s.code, 3);
    EXPECT_EQ(s.color, 0xBFBFBF);
    EXPECT_FALSE(s.border);
    EXPECT_TRUE(window.styleMenu->title().endsWith("(StyleSheet 4)")) << window.styleMenu->title().toStdString();
    EXPECT_EQ(checkedStyle(window), 3);
    EXPECT_EQ(window.styleSettings().iCode, 3);
    EXPECT_FALSE(window.styleSheet().contains("STYLE_"));
    EXPECT_FALSE(window.sendResultImageToMenu->styleSheet().contains("STYLE_"));
    EXPECT_TRUE(window.sendResultImageToMenu->styleSheet().startsWith("QMenu { background-color"));

    // The same pick again: the file is written anew (a new file replaces it), the sheets
    // are left alone and the check mark stays.
    const ino_t before = inode(userFile("stylecode.ini"));
    window.setStyleSheet("QWidget { color: red; }");
    window.styleSheetActs[3]->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(inode(userFile("stylecode.ini")), before);
    EXPECT_EQ(stored().code, 3);
    EXPECT_EQ(window.styleSheet(), "QWidget { color: red; }");
    EXPECT_EQ(checkedStyle(window), 3);

    // Another preset changes the look again.
    window.styleSheetActs[0]->trigger();
    QCoreApplication::processEvents();
    s = stored();
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.color, 0x635F67);
    EXPECT_TRUE(s.border);
    EXPECT_NE(window.styleSheet(), "QWidget { color: red; }");
    EXPECT_EQ(checkedStyle(window), 0);
    // The start page shows the product's picture on the new view colour.
    const QString picture = AppPaths::dataFolder() + "/images/nivorelback.png";
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_TRUE(window.m_strStartPageHtml.contains(QUrl::fromLocalFile(picture).toString()));
    EXPECT_TRUE(window.m_strStartPageHtml.startsWith(
        "<html><body bgcolor=\"#" + QString::number(MP_UI_GetViewBackgroundColor() & 0xFFFFFF, 16) + "\">"));
}

TEST(StyleMenus, FontPicksForceTheBorderOn)
{
    CPrivateHome home;
    cleanStart();
    writeStyle(3, 0xBFBFBF, false);
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(checkedStyle(window), 3);
    EXPECT_TRUE(window.fontSizeActs[2]->isChecked());

    window.fontSizeActs[4]->trigger();
    SStored s = stored();
    EXPECT_EQ(s.fontSize, 4);
    EXPECT_TRUE(s.border);
    EXPECT_EQ(s.code, 3);
    EXPECT_TRUE(window.fontSizeActs[4]->isChecked());
    EXPECT_FALSE(window.fontSizeActs[2]->isChecked());

    writeStyle(3, 0xBFBFBF, false, 4);
    window.fontFamilyActs[0]->trigger();
    s = stored();
    EXPECT_TRUE(s.border);
    EXPECT_TRUE(s.family.isEmpty());
    EXPECT_EQ(window.fontFamilyMenu->title(), "Font...");

    // An installed family (when the machine offers one) names itself in the title.
    if (window.fontFamilyActs[1] != nullptr)
    {
        window.fontFamilyActs[1]->trigger();
        EXPECT_EQ(stored().family, window.fontFamilyNames[1]);
        EXPECT_EQ(window.fontFamilyMenu->title(), "Font... (" + window.fontFamilyNames[1] + ")");
    }
}

TEST(StyleMenus, CustomStyleTakesTheDialogsAnswer)
{
    CPrivateHome home;
    cleanStart();
    writeStyle(4, 0x5F5F67, true);
    HDRMainWindow window(0, QString(), QString());
    HDRStyleSelectWindow* dialog = window.findChild<HDRStyleSelectWindow*>("styleseelect_window");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog, window.m_pStyleSelectWindow);

    // Discarded: the stored code stays, also a preset's.
    QTimer::singleShot(0, [dialog] { dialog->discardButton()->click(); });
    window.styleSheetFreeAct->trigger();
    SStored s = stored();
    EXPECT_EQ(s.code, 4);
    EXPECT_EQ(s.color, 0x5F5F67);
    EXPECT_TRUE(s.border);
    EXPECT_EQ(checkedStyle(window), 4);

    // Only the round design switched off: a custom style.
    QTimer::singleShot(0,
                       [dialog]
                       {
                           dialog->roundCheckBox()->click();
                           dialog->applyButton()->click();
                       });
    window.styleSheetFreeAct->trigger();
    s = stored();
    EXPECT_EQ(s.code, 99);
    EXPECT_FALSE(s.border);
    EXPECT_EQ(s.color, dialog->color());
    EXPECT_TRUE(window.styleMenu->title().endsWith("(StyleSheet free)"));
    EXPECT_EQ(checkedStyle(window), 99);
}

TEST(StyleMenus, UnknownCodeLeavesTitleAndIconAndChecksNothing)
{
    CPrivateHome home;
    cleanStart();
    writeStyle(5, 0x6F5F5F, false);
    HDRMainWindow window(0, QString(), QString());
    const QString title = window.styleMenu->title();
    EXPECT_TRUE(title.endsWith("(StyleSheet 6)"));
    // The file reader admits only known codes; a code set otherwise changes no title.
    window.saveStyleSettings(42, 0x404040, false, 2, QString());
    window.updateStyleSheetMenu();
    EXPECT_EQ(window.styleMenu->title(), title);
    EXPECT_EQ(checkedStyle(window), -1);
}

// A new style reaches the docks that keep sheets of their own: the HDR operator dock's
// parameter pages and host buttons, the post-processing dock's host buttons and its
// coloured denoise buttons.
TEST(StyleMenus, StyleChangeReachesTheOperatorAndPostProcessingDocks)
{
    CPrivateHome home;
    cleanStart();
    writeStyle(0, 0x635F67, true);
    HDRMainWindow window(0, QString(), QString());
    auto* fusion = qobject_cast<HDROperatorDockWidget*>(window.m_pHDROperatorDock);
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(fusion, nullptr);
    ASSERT_NE(dock, nullptr);

    // What the main window gives a green and a red button in the current style.
    const auto greenAndRed = [&window]
    {
        QPushButton green, red;
        window.SetGreenButtonStyleSheet(&green);
        window.SetRedButtonStyleSheet(&red);
        return std::pair<QString, QString>(green.styleSheet(), red.styleSheet());
    };
    const auto [oldGreen, oldRed] = greenAndRed();
    struct SStyledButton
    {
        const char* name;
        QPushButton* button;
        bool green;
    };
    const SStyledButton hostButtons[] = {
        {"operator dock, Lightroom", fusion->m_pExportLRButton, true},
        {"operator dock, Photoshop Elements", fusion->m_pExportPSEButton, true},
        {"operator dock, cancel", fusion->m_pExportCancelButton, false},
        {"post-processing dock, Lightroom", dock->exportLRButton(), true},
        {"post-processing dock, Photoshop", dock->exportPSButton(), true},
        {"post-processing dock, cancel", dock->exportCancelButton(), false},
    };
    for (const SStyledButton& b : hostButtons)
        EXPECT_EQ(b.button->styleSheet(), b.green ? oldGreen : oldRed) << b.name;
    const QString oldPages = fusion->m_pParameterStack->styleSheet();
    const QString oldDenoise = dock->deNoiseAnalyticPlusButton()->styleSheet();

    window.styleSheetActs[3]->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(window.styleSettings().iCode, 3);
    const auto [newGreen, newRed] = greenAndRed();
    ASSERT_NE(newGreen, oldGreen);
    for (const SStyledButton& b : hostButtons)
        EXPECT_EQ(b.button->styleSheet(), b.green ? newGreen : newRed) << b.name;
    // The parameter pages' tool tips take the new main colour.
    const QString pages = fusion->m_pParameterStack->styleSheet();
    EXPECT_NE(pages, oldPages);
    EXPECT_FALSE(pages.contains("STYLE_"));
    EXPECT_TRUE(pages.contains(GUI::ApplyStyleCodes("border-color: #STYLE_MAINCOLOR+1;", INT_MAX)));
    // The denoise panel's buttons are coloured from the new view background.
    EXPECT_NE(dock->deNoiseAnalyticPlusButton()->styleSheet(), oldDenoise);
}

namespace
{
// Counts the restylings of the window as a whole.
class CRestyleCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange) ++count;
        return QObject::eventFilter(watched, event);
    }
};

QString expectedWindowSheet(HDRMainWindow& window)
{
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    return window.ApplyStyleCodes(QString::fromUtf8(file.readAll()));
}
} // namespace

// Picks made in one go (the interface reset, commands triggered one after another) are each
// stored, and the window is restyled once, in the last one's look, when control returns to
// the event loop.
TEST(StyleMenus, PicksInOneGoLeaveTheWindowInTheLastOnesLook)
{
    CPrivateHome home;
    cleanStart();
    writeStyle(0, 0x635F67, true);
    HDRMainWindow window(0, QString(), QString());
    auto* fusion = qobject_cast<HDROperatorDockWidget*>(window.m_pHDROperatorDock);
    ASSERT_NE(fusion, nullptr);
    const QString startSheet = window.styleSheet();
    ASSERT_EQ(startSheet, expectedWindowSheet(window));
    CRestyleCounter restyles;
    window.installEventFilter(&restyles);

    struct SCase
    {
        const char* name;
        std::vector<QAction*> picks;
        int code, fontSize;
    };
    const SCase cases[] = {
        {"two presets", {window.styleSheetActs[3], window.styleSheetActs[5]}, 5, 2},
        {"another preset, a font size and back to the preset before",
         {window.styleSheetActs[3], window.fontSizeActs[4], window.styleSheetActs[5]},
         5,
         4},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const QString before = window.styleSheet();
        restyles.count = 0;
        for (QAction* pick : c.picks)
            pick->trigger();
        // Each pick is stored and marked at once.
        EXPECT_EQ(stored().code, c.code);
        EXPECT_EQ(stored().fontSize, c.fontSize);
        EXPECT_EQ(checkedStyle(window), c.code);
        EXPECT_TRUE(window.fontSizeActs[c.fontSize]->isChecked());
        EXPECT_EQ(window.styleSheet(), before);

        QCoreApplication::processEvents();
        EXPECT_EQ(window.styleSheet(), expectedWindowSheet(window));
        EXPECT_LE(restyles.count, 1);
        QPushButton green;
        window.SetGreenButtonStyleSheet(&green);
        EXPECT_EQ(fusion->m_pExportLRButton->styleSheet(), green.styleSheet());
        EXPECT_TRUE(window.m_strStartPageHtml.startsWith(
            "<html><body bgcolor=\"#" + QString::number(MP_UI_GetViewBackgroundColor() & 0xFFFFFF, 16) +
            "\">"));
    }
    EXPECT_NE(window.styleSheet(), startSheet);

    // The interface reset picks the default style and font size, and lays them on before
    // it restores the default layout: the window has its look when the command returns.
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    restyles.count = 0;
    window.resetInterfaceSettingsAct->trigger();
    EXPECT_EQ(stored().code, 2);
    EXPECT_EQ(stored().fontSize, 2);
    EXPECT_EQ(window.styleSheet(), expectedWindowSheet(window));
    EXPECT_EQ(restyles.count, 1);
    window.removeEventFilter(&restyles);
}
