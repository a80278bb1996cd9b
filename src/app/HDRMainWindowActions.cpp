// The main window's actions, menus and toolbars, and the commands that hand over to the
// project and file code.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "app/SeriesTools.h"
#include "app/ToolWindows.h"

#include "gui/GUI_Inputs.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// Source of the editor names shown in the external-editor menu. While it is null,
// externalEditorName uses fixed names instead. setExternalEditorNames replaces it, and passing
// null brings the fixed names back.
HDRMainWindow::EditorNames s_editorNames = nullptr;

// The words that pick the offered interface fonts out of the installed families.
const char* const FONT_ACCEPT[] = {"arial",  "calibri",        "courier",    "lucida",      "verdana",
                                   "vrinda", "tahoma",         "times",      "bold",        "regular",
                                   "sans",   "century gothic", "myriad pro", "trebuchet ms"};
// A family is offered only if it contains an accept word and none of these. Matching is by
// case-insensitive substring, so "Arial Black" is dropped by "black", "DejaVu Sans Mono" by "Mono"
// and "Bookman" by "book".
const char* const FONT_REJECT[] = {"book",     "haettenschweiler",
                                   "marlett",  "mistral",
                                   "webdings", "wingdings",
                                   "Mono",     "ms outlook",
                                   "curlz",    "light",
                                   "black",    "semi",
                                   "italic",   "outline",
                                   "serif",    "hand",
                                   "script",   "brush",
                                   "ultra",    "extra",
                                   "symbol",   "calligraphy",
                                   "adobe",    "rosewood",
                                   "cond",     "narrow"};

// Returns true at the first of the count words found anywhere in text, ignoring case. With a count
// of zero it returns false.
bool containsAny(const QString& text, const char* const* words, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (text.contains(QLatin1String(words[i]), Qt::CaseInsensitive)) return true;
    return false;
}
} // namespace

// Both tests run on the whole family name. For example, "Times New Roman" matches "times" and no
// reject word, while "Arial Narrow" matches "arial" but is turned away by "narrow".
bool HDRMainWindow::isOfferedFontFamily(const QString& family)
{
    return containsAny(family, FONT_ACCEPT, std::size(FONT_ACCEPT)) &&
           !containsAny(family, FONT_REJECT, std::size(FONT_REJECT));
}

// Keeps the installed order. Each entry loses its foundry suffix, is filtered, and is dropped if
// it repeats an earlier family, up to 99 names.
QStringList HDRMainWindow::offeredFontFamilies(const QStringList& installed)
{
    // Font configurations list a family once per foundry that ships it, as
    // "Family [Foundry]"; the menu offers the family once, by its own name, which the
    // font database resolves to any of them.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QStringList offered;
    QSet<QString> seen;
    for (const QString& entry : installed)
    {
        // The foundry suffix is removed before the filter runs, so "Arial [Monotype]" becomes
        // "Arial" and is not rejected by the "Mono" in the foundry's name. simplified() folds runs
        // of white space, so spacing variants compare equal.
        const QString family = QString(entry).remove(foundry).simplified();
        // Once 99 families are collected, the loop keeps going but adds nothing more. Together
        // with the default entry at index 0, the font menu holds at most 100 commands.
        if (offered.size() >= 99 || family.isEmpty() || !isOfferedFontFamily(family)) continue;
        // Duplicates are found by case-folded name, and the first spelling seen is the one shown:
        // "Arial [A]" followed by "ARIAL [B]" gives one entry, "Arial".
        if (seen.contains(family.toCaseFolded())) continue;
        seen.insert(family.toCaseFolded());
        offered << family;
    }
    return offered;
}

void HDRMainWindow::setExternalEditorNames(EditorNames names)
{
    s_editorNames = names;
}

// Indices 0 to 3 have fixed names, and any other index reads "---" until a name source is set. The
// translation context is the options window's, so these names share its translations.
QString HDRMainWindow::externalEditorName(int index)
{
    if (s_editorNames != nullptr) return s_editorNames(index);
    // The options' own names until the options window provides the user's.
    switch (index)
    {
    case 0:
        return QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter");
    case 1:
        return QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter CS6");
    case 2:
        return QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter LR4");
    case 3:
        return QCoreApplication::translate("HDROptionsWindow", "Bildbearbeiter ELE11");
    default:
        return QStringLiteral("---");
    }
}

// The window owns every action. An action that is not available goes into the disabled group of
// later features instead of staying enabled.
QAction* HDRMainWindow::makeAction(GUI::IconName icon, const QString& text, bool available)
{
    auto* action = new QAction(GUI::ThemeIcon(icon), text, this);
    if (!available) markLater(action);
    return action;
}

// Slot may be a member function or a lambda. The window is the connection's context, so the
// connection ends when the window is destroyed.
template <class Slot>
QAction* HDRMainWindow::makeCommand(GUI::IconName icon, const QString& text, Slot slot, bool available)
{
    QAction* action = makeAction(icon, text, available);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

QString HDRMainWindow::laterToolTip()
{
    return tr("Diese Funktion folgt in einer späteren Version.");
}

void HDRMainWindow::markLater(QAction* action)
{
    action->setToolTip(laterToolTip());
    // The group is disabled for good, so no later setEnabled(true) can wake its actions.
    m_pLaterActions->addAction(action);
}

// Membership in the group of later features is the only mark such an action carries. A null action
// counts as not coming later.
bool HDRMainWindow::isComingLater(const QAction* action) const
{
    return action != nullptr && action->actionGroup() == m_pLaterActions;
}

void HDRMainWindow::createActions()
{
    // The group is created first because every makeAction with available false adds to it through
    // markLater.
    m_pLaterActions = new QActionGroup(this);
    // The default exclusive policy would let only one checkable member be checked at a time; None
    // keeps these unrelated actions independent.
    m_pLaterActions->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    m_pLaterActions->setEnabled(false);

    // Sets the start flags in the order checkable, checked, enabled.
    const auto flags = [](QAction* action, bool checkable, bool checked, bool enabled)
    {
        action->setCheckable(checkable);
        action->setChecked(checked);
        action->setEnabled(enabled);
    };
    // A command whose feature is not part of this build yet is made unavailable; when the
    // feature lands, its entry becomes a makeCommand with the command's slot. The commands
    // of the project and file code are available once that code installed them.
    const SFileCommandHooks& hooks = FileCommandHooks();

    // The button is parented to the window, not to a toolbar; fillImageToolBar hands it to the
    // toolbar and takes it back on each rebuild.
    logoButton = new QPushButton(GUI::ThemeIcon("Corvane"), QString(), this);
    logoButton->setFixedSize(68, 38);
    // The logo shows the news, or leads to the home page without news.
    connect(logoButton, &QPushButton::clicked, this, &HDRMainWindow::corvaneLogo);

    // A command of the project and file code is available only when its hook is installed at this
    // moment. An unavailable one joins the disabled group and stays off even if the hook appears
    // later.
    newProjectAct = makeCommand("newProject", tr("Startseite"), &HDRMainWindow::newProjectFromAction,
                                bool(hooks.newProject));
    openProjectAct =
        makeCommand("openProject", tr("Projekt öffnen..."), &HDRMainWindow::openProjectFromAction);
    // The three examples are told apart by their number, in the menu and as tool tips.
    exampleProject1Act =
        makeCommand("Example1", tr("Beispiel %1 laden").arg(1), &HDRMainWindow::exampleProject);
    exampleProject2Act =
        makeCommand("Example2", tr("Beispiel %1 laden").arg(2), &HDRMainWindow::exampleProject);
    exampleProject3Act =
        makeCommand("Example3", tr("Beispiel %1 laden").arg(3), &HDRMainWindow::exampleProject);
    saveProjectAct = makeCommand("saveProject", tr("Projekt speichern"), &HDRMainWindow::saveProject);
    // The project's save commands start disabled, and this file never enables them.
    saveProjectAct->setEnabled(false);
    saveProjectAsAct =
        makeCommand("saveProjectAs", tr("Projekt speichern unter..."), &HDRMainWindow::saveProjectAs);
    saveProjectAsAct->setEnabled(false);
    loadImageAct = makeCommand("loadImage", tr("nivorel Einzelbild laden..."),
                               &HDRMainWindow::loadImageFromAction, bool(hooks.loadImage));
    exposureSeriesBrowseAct =
        makeCommand("batchbrowser", tr("Bilddaten-Browser..."), &HDRMainWindow::exposureSeriesBrowse,
                    bool(hooks.exposureSeriesBrowse));
    batchProcessingHDR32Act = makeCommand("batchHDR32", tr("32-Bit Fusion Stapelverarbeitung..."),
                                          &HDRMainWindow::batchProcessingHDR32, true);

    saveResultImageAct = makeCommand("saveResultImage", tr("Ergebnisbild speichern..."),
                                     &HDRMainWindow::saveResultImage, bool(hooks.saveResultImage));
    printResultImageAct = makeCommand("ErgebnisbildDrucken", tr("Ergebnisbild drucken..."),
                                      &HDRMainWindow::printResultImage, bool(hooks.printResultImage));
    clipboardResultImageAct =
        makeCommand("Clipboard", tr("Ergebnisbild in die Zwischenablage..."),
                    &HDRMainWindow::clipboardResultImage, bool(hooks.clipboardResultImage));
    // The action is in no menu, only on the result toolbar. A QAction's tool tip defaults to its
    // text, so this rich text serves as the button's tool tip, unless markLater replaced it.
    sendResultImageToPellmoraAct = makeCommand(
        "sendResultImageToPellmora",
        "<H4><p>" +
            tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Pellmora'-Produktfamilie.") +
            "</p></H4><p></p>",
        &HDRMainWindow::sendResultImageToPellmora, bool(hooks.sendResultImageToPellmora));
    // The four result-image commands start disabled, and nothing in this file enables them.
    for (QAction* action :
         {saveResultImageAct, printResultImageAct, clipboardResultImageAct, sendResultImageToPellmoraAct})
        action->setEnabled(false);
    sendResultImageToPellmoraAct->setVisible(true);

    selectedPellmoraComboBox = new GUI::CComboBox(nullptr, false);
    // The toolbar that shows it becomes its parent; until then the window keeps it.
    selectedPellmoraComboBox->setParent(this);
    selectedPellmoraComboBox->hide();
    for (const QString& name : std::as_const(m_strPellmoraApplications))
        selectedPellmoraComboBox->addItem(name);
    selectedPellmoraComboBox->setToolTip(
        "<H4><p>" + tr("Wählen Sie eine Anwendung der 'Pellmora'-Produktfamilie für die Übertragung.") +
        "</p></H4><p></p>");
    selectedPellmoraComboBox->adjustSize();
    // The width is measured after the names are added and then fixed, so the box keeps its size in
    // the toolbar. fillImageToolBar measures it again each time it shows the box.
    selectedPellmoraComboBox->setFixedWidth(selectedPellmoraComboBox->width());
    selectedPellmoraComboBox->setMaxVisibleItems(30);
    // The stored choice is applied before the change signal is connected, so restoring it cannot
    // call SelectedPellmoraComboBoxChanged.
    loadSelectedExternalApplication();
    connect(selectedPellmoraComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedPellmoraComboBoxChanged);

    sendResultImageToAct =
        makeCommand("sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"),
                    &HDRMainWindow::sendResultImageToAction, bool(hooks.sendResultImageTo));
    sendResultImageToAct->setEnabled(false);
    sendResultImageToAct->setVisible(true);
    sendResultImageToMenu = new QMenu(this);
    // Twelve entries are always created, one per editor index, and updateEditorEntries later hides
    // those without a program. Each lambda holds its own copy of i, so entry 3 always asks for
    // editor 3.
    for (int i = 0; i < 12; ++i)
    {
        sendResultImageToNoActs[i] = makeCommand(
            "sendResultImageTo_menu", externalEditorName(i), [this, i] { sendResultImageToNoAction(i); },
            bool(hooks.sendResultImageToNo));
        sendResultImageToMenu->addAction(sendResultImageToNoActs[i]);
    }
    sendResultImageToAct->setMenu(sendResultImageToMenu);
    // Only the editors that are set up are offered; the options may change them at any time.
    sendResultImageToMenu->setToolTipsVisible(true);
    // The entries are refreshed now and again each time the menu opens, so names and paths changed
    // in the options show up without rebuilding the menu.
    connect(sendResultImageToMenu, &QMenu::aboutToShow, this, &HDRMainWindow::updateEditorEntries);
    updateEditorEntries();
    applyEditorMenuStyle();

    setUndoAct = makeCommand("UndoSpeichern", tr("Undopunkt setzen"), &HDRMainWindow::setUndo);
    setUndoAct->setEnabled(false);
    getUndoAct = makeCommand("UndoLaden", tr("Undopunkt holen"), &HDRMainWindow::getUndo);
    getUndoAct->setEnabled(false);
    redoUndoAct = makeCommand("UndoVorwaerts", tr("Undopunkt vorwärts"), &HDRMainWindow::redoUndo);
    redoUndoAct->setEnabled(false);
    // Quitting uses the window's own close(), the same path as closing the window frame.
    exitAct = makeCommand("ProgramQuit", tr("Beenden"), &QWidget::close);
    postProcessingAct =
        makeCommand("postProcessing", tr("Tonemapping/Post-Processing"), &HDRMainWindow::postProcessing);
    // Post-processing is a checkable command that starts unchecked and disabled.
    flags(postProcessingAct, true, false, false);
    restoreDefaultWindowStateAct =
        makeCommand("ResetWindowPositions", tr("Fenster zurücksetzen"), &HDRMainWindow::resetWindowState);
    propertiesAct = makeCommand("properties", tr("Einstellungen..."), &HDRMainWindow::properties);
    resetInterfaceSettingsAct =
        makeCommand("GlobalReset_Interface", tr("Interface"), &HDRMainWindow::resetInterfaceSettings);
    resetGfxCalcSettingsAct = makeCommand("GlobalReset_Calc", tr("Berechnungseinstellungen"),
                                          &HDRMainWindow::resetGfxCalcSettings);

    helpAct = makeCommand("Manual", tr("Handbuch..."), &HDRMainWindow::help);
    homepageAct = makeCommand("Web", tr("Nivorel Homepage"), &HDRMainWindow::homepage);
    updateCheckAct = makeCommand("UpdateCheck", tr("Updateprüfung"), &HDRMainWindow::updateCheckOnMenu);
    // The commands of the docks and tool windows; a window that is not part of this build
    // keeps its command disabled.
    for (const SToolWindowRow& row : ToolWindowRows())
    {
        const SToolWindowCommand& command = row.command;
        // Rows without an action member have no command; they are skipped here and in createMenus.
        if (command.action == nullptr) continue;
        // The text is translated in this window's context. Availability depends only on whether
        // the row can create its window, and an unavailable command joins the disabled group.
        QAction* action = makeAction(command.icon, QCoreApplication::translate("HDRMainWindow", command.text),
                                     row.create != nullptr);
        flags(action, command.checkable, false, command.enabled);
        if (command.slot != nullptr) connect(action, &QAction::triggered, this, command.slot);
        // Stores the action in the window member that the row names, where createMenus and the
        // toolbars read it. createActions must therefore run before both.
        this->*command.action = action;
    }
    // The toolbar's twin of the histogram dock's menu command.
    showHistogramAct = makeCommand("histogramm", tr("Histogramm"), &HDRMainWindow::showHistogramClicked);
    flags(showHistogramAct, true, false, false);
    showFullscreenAct =
        makeCommand("HideInterface", tr("Interface ein/ausblenden"), &HDRMainWindow::showFullscreenClicked);
    flags(showFullscreenAct, true, false, false);

    static constexpr GUI::IconName styleIcons[] = {"StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4",
                                                   "StyleSheet5", "StyleSheet6", "StyleSheet7"};
    // The seven styles, the free style and the five font sizes all share styleSheetActClicked.
    // They are checkable but in no exclusive group, so this file does not keep a single one
    // checked.
    for (int i = 0; i < 7; ++i)
    {
        styleSheetActs[i] =
            makeCommand(styleIcons[i], tr("StyleSheet %1").arg(i + 1), &HDRMainWindow::styleSheetActClicked);
        styleSheetActs[i]->setCheckable(true);
    }
    styleSheetFreeAct =
        makeCommand("StyleSheetFree", tr("StyleSheet free"), &HDRMainWindow::styleSheetActClicked);
    styleSheetFreeAct->setCheckable(true);
    static constexpr GUI::IconName fontIcons[] = {"FontSize1", "FontSize2", "FontSize3", "FontSize4",
                                                  "FontSize5"};
    for (int i = 0; i < 5; ++i)
    {
        fontSizeActs[i] =
            makeCommand(fontIcons[i], tr("Fontsize %1").arg(i + 1), &HDRMainWindow::styleSheetActClicked);
        fontSizeActs[i]->setCheckable(true);
    }
    // Created checked before its connection exists; its caption comes with each toggle.
    frameColorAct = makeAction("FrameColor", QString());
    flags(frameColorAct, true, true, false);
    // Connected to toggled, not triggered, so frameColorClicked also runs when code calls
    // setChecked, not only on a click.
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    importAddonAct = makeCommand("AddonImport", tr("Addon importieren"), &HDRMainWindow::importAddonClicked);
    removeAddonAct = makeCommand("AddonRemove", tr("Addon entfernen"), &HDRMainWindow::removeAddonClicked);
    infoAddonAct = makeCommand("AddonInfo", tr("Addon Informationen"), &HDRMainWindow::infoAddonClicked);
}

namespace
{
// One fixed entry of a menu: an action, a sub-menu or (neither) a separator.
struct SMenuEntry
{
    // The top-level menu that receives the entry.
    EMainMenu menu;
    // Position within that menu; the entries are sorted by it before they are placed.
    int rank;
    // Window member holding the action to add, or null.
    QAction* HDRMainWindow::*action;
    // Window member holding the sub-menu to add, used only when action is null; with both null the
    // entry is a separator.
    QMenu* HDRMainWindow::*submenu;
};

// The menus' own entries, ranked in steps of ten; the windows' commands go between them
// by the ranks of their rows (ToolWindows.cpp).
const SMenuEntry kMenuEntries[] = {
    {EMainMenu::File, 10, &HDRMainWindow::newProjectAct, nullptr},
    {EMainMenu::File, 20, nullptr, nullptr},
    {EMainMenu::File, 30, &HDRMainWindow::loadImageAct, nullptr},
    {EMainMenu::File, 40, &HDRMainWindow::exposureSeriesBrowseAct, nullptr},
    {EMainMenu::File, 44, &HDRMainWindow::batchProcessingHDR32Act, nullptr},
    {EMainMenu::File, 55, nullptr, &HDRMainWindow::exampleMenu},
    {EMainMenu::File, 60, nullptr, nullptr},
    {EMainMenu::File, 70, &HDRMainWindow::saveResultImageAct, nullptr},
    {EMainMenu::File, 80, &HDRMainWindow::sendResultImageToAct, nullptr},
    {EMainMenu::File, 90, nullptr, nullptr},
    {EMainMenu::File, 100, &HDRMainWindow::printResultImageAct, nullptr},
    {EMainMenu::File, 110, nullptr, nullptr},
    {EMainMenu::File, 120, &HDRMainWindow::clipboardResultImageAct, nullptr},
    {EMainMenu::File, 130, nullptr, nullptr},
    {EMainMenu::File, 140, nullptr, &HDRMainWindow::projectMenu},
    {EMainMenu::File, 150, nullptr, nullptr},
    {EMainMenu::File, 160, &HDRMainWindow::exitAct, nullptr},
    {EMainMenu::Edit, 10, &HDRMainWindow::postProcessingAct, nullptr},
    {EMainMenu::View, 30, &HDRMainWindow::showFullscreenAct, nullptr},
    {EMainMenu::View, 40, nullptr, nullptr},
    {EMainMenu::View, 50, nullptr, &HDRMainWindow::styleMenu},
    {EMainMenu::View, 60, nullptr, &HDRMainWindow::fontFamilyMenu},
    {EMainMenu::View, 70, nullptr, &HDRMainWindow::fontSizeMenu},
    {EMainMenu::View, 80, nullptr, nullptr},
    {EMainMenu::View, 90, &HDRMainWindow::frameColorAct, nullptr},
    {EMainMenu::View, 100, nullptr, nullptr},
    {EMainMenu::View, 110, &HDRMainWindow::restoreDefaultWindowStateAct, nullptr},
    {EMainMenu::Extras, 20, nullptr, nullptr},
    {EMainMenu::Extras, 40, nullptr, nullptr},
    {EMainMenu::Extras, 50, &HDRMainWindow::propertiesAct, nullptr},
    {EMainMenu::Extras, 60, nullptr, &HDRMainWindow::resetMenu},
    {EMainMenu::Extras, 70, nullptr, nullptr},
    {EMainMenu::Extras, 80, &HDRMainWindow::setUndoAct, nullptr},
    {EMainMenu::Extras, 82, &HDRMainWindow::getUndoAct, nullptr},
    {EMainMenu::Extras, 84, &HDRMainWindow::redoUndoAct, nullptr},
    {EMainMenu::Reset, 10, &HDRMainWindow::resetInterfaceSettingsAct, nullptr},
    {EMainMenu::Reset, 15, &HDRMainWindow::resetGfxCalcSettingsAct, nullptr},
    {EMainMenu::Information, 5, &HDRMainWindow::helpAct, nullptr},
    {EMainMenu::Information, 7, nullptr, nullptr},
    {EMainMenu::Information, 10, &HDRMainWindow::homepageAct, nullptr},
    {EMainMenu::Information, 40, nullptr, nullptr},
    {EMainMenu::Information, 50, &HDRMainWindow::updateCheckAct, nullptr},
    {EMainMenu::Addons, 10, &HDRMainWindow::importAddonAct, nullptr},
    {EMainMenu::Addons, 20, &HDRMainWindow::removeAddonAct, nullptr},
    {EMainMenu::Addons, 30, &HDRMainWindow::infoAddonAct, nullptr},
};
} // namespace

void HDRMainWindow::createMenus()
{
    // Every menu shows tool tips. An icon is set only when one is named, so the top-level menus
    // have none.
    const auto menu = [this](const QString& title, GUI::IconName icon = {})
    {
        auto* created = new QMenu(title, this);
        if (!icon.isNull()) created->setIcon(GUI::ThemeIcon(icon));
        // Shows the tool tips of commands that come in a later version.
        created->setToolTipsVisible(true);
        return created;
    };
    fileMenu = menu(tr("Datei"));
    editMenu = menu(tr("Bearbeiten"));
    viewMenu = menu(tr("Ansicht"));
    extrasMenu = menu(tr("Extras"));
    informationMenu = menu(tr("Information"));
    addonsMenu = menu(tr("Addons"));

    // The sub-menus must exist before the entries are placed, because the table refers to them by
    // member pointer and addMenu dereferences them.
    exampleMenu = menu(tr("Beispielprojekte"), "Example1");
    for (QAction* example : {exampleProject1Act, exampleProject2Act, exampleProject3Act})
        exampleMenu->addAction(example);

    projectMenu = menu(tr("Projekte..."), "menuProject");
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);

    styleMenu = menu(tr("Styles..."), "StyleMenu");
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* action : styleSheetActs)
        styleMenu->addAction(action);
    updateStyleSheetMenu();

    fontFamilyMenu = menu(tr("Font..."), "FontFamilyMenu");
    // Index 0 is the reset entry, with an empty stored name. From index 1, each command is paired
    // with the family kept at the same index of fontFamilyNames.
    fontFamilyActs[0] =
        makeCommand("FontFamilyMenu_Reset", tr("Defaultfont"), &HDRMainWindow::styleSheetActClicked);
    fontFamilyNames[0].clear();
    fontFamilyMenu->addAction(fontFamilyActs[0]);
    fontFamilyMenu->addSeparator();
    // k starts at 1, so the installed families follow the reset entry and its separator.
    int k = 1;
    for (const QString& family : offeredFontFamilies(QFontDatabase::families(QFontDatabase::Any)))
    {
        fontFamilyActs[k] = makeCommand("FontFamilyMenu_Entry", family, &HDRMainWindow::styleSheetActClicked);
        fontFamilyNames[k] = family;
        fontFamilyMenu->addAction(fontFamilyActs[k]);
        ++k;
    }
    updateFontMenuTitle();

    fontSizeMenu = menu(tr("Fontsize..."), "FontMenu");
    for (QAction* action : fontSizeActs)
        fontSizeMenu->addAction(action);
    updateFontSizeMenu();
    resetMenu = menu(tr("Zurücksetzen"), "GlobalReset");

    // The fixed entries and the windows' commands, each menu in the order of the ranks.
    std::vector<SMenuEntry> entries(std::begin(kMenuEntries), std::end(kMenuEntries));
    // A window command joins only when it has an action and names a menu other than None.
    for (const SToolWindowRow& row : ToolWindowRows())
        if (row.command.action != nullptr && row.command.menu.menu != EMainMenu::None)
            entries.push_back({row.command.menu.menu, row.command.menu.rank, row.command.action, nullptr});
    // Sorting by rank alone mixes all menus, which does no harm because each menu picks out its
    // own entries below. The sort is stable and the fixed entries come first, so on a tie a window
    // command follows the fixed entry: a File row ranked 20 lands right after the separator at 20.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SMenuEntry& a, const SMenuEntry& b) { return a.rank < b.rank; });
    const std::pair<EMainMenu, QMenu*> targets[] = {{EMainMenu::File, fileMenu},
                                                    {EMainMenu::Edit, editMenu},
                                                    {EMainMenu::View, viewMenu},
                                                    {EMainMenu::Extras, extrasMenu},
                                                    {EMainMenu::Reset, resetMenu},
                                                    {EMainMenu::Addons, addonsMenu},
                                                    {EMainMenu::Information, informationMenu}};
    // Fills one menu at a time; this order sets only the filling order, not the order on the menu
    // bar.
    for (const auto& [place, target] : targets)
        for (const SMenuEntry& entry : entries)
        {
            if (entry.menu != place) continue;
            // An entry with neither an action nor a sub-menu becomes a separator.
            if (entry.action != nullptr)
                target->addAction(this->*entry.action);
            else if (entry.submenu != nullptr)
                target->addMenu(this->*entry.submenu);
            else
                target->addSeparator();
        }

    // The series tools, in front of the options: stacking, a series made from the result,
    // the series written as files.
    QAction* stack =
        makeCommand("SequencePlayer", tr("Bildsequenz stapeln..."), &HDRMainWindow::loadAndStackImages);
    // These three actions are kept in no member; their object names are what identifies them.
    stack->setObjectName(QStringLiteral("stackImagesAct"));
    QAction* create = makeCommand("BatchSeriesLoad", tr("Belichtungsreihe erzeugen..."),
                                  [this] { SeriesTools::createExposureSeries(*this, QString()); });
    create->setObjectName(QStringLiteral("createExposureSeriesAct"));
    QAction* exportSeries = makeCommand("sendResultImageTo_menu", tr("Belichtungsreihe exportieren..."),
                                        [this] { SeriesTools::exportExposureSeries(*this, QString()); });
    exportSeries->setObjectName(QStringLiteral("exportExposureSeriesAct"));
    // insertActions places the three before propertiesAct, and the separator inserted next also
    // goes before it. Extras then reads: stack, create, export, separator, properties.
    extrasMenu->insertActions(propertiesAct, {stack, create, exportSeries});
    extrasMenu->insertSeparator(propertiesAct);

    // The reset menu is left off the bar; it appears only as the sub-menu inside Extras.
    for (QMenu* bar : {fileMenu, editMenu, viewMenu, extrasMenu, addonsMenu, informationMenu})
        menuBar()->addMenu(bar);
}

void HDRMainWindow::createToolBars()
{
    // Each bar is fixed horizontal, shows icons only at 38 pixels, and docks only at the top or
    // bottom.
    const auto make = [this](const char* name, const QString& title)
    {
        QToolBar* bar = new QToolBar(this);
        // QMainWindow saves and restores toolbar state by object name, so each bar carries its
        // own.
        bar->setObjectName(QLatin1String(name));
        bar->setWindowTitle(title);
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        // With its view action disabled, a bar cannot be switched off through the window's toolbar
        // menu.
        bar->toggleViewAction()->setEnabled(false);
        return bar;
    };
    toolBar = make("toolBar", tr("Werkzeugleiste"));
    toolBarImage = make("toolBarImage", tr("Bildfunktionen"));
    // The window starts in the layout without a result.
    fillImageToolBar(false);
}

void HDRMainWindow::fillImageToolBar(bool resultMode)
{
    // clear() drops the widget actions too, so the logo button and the combo box are
    // taken back first: they live as long as the window.
    logoButton->setParent(this);
    logoButton->hide();
    selectedPellmoraComboBox->setParent(this);
    selectedPellmoraComboBox->hide();
    toolBar->clear();
    // Start layout: logo, data browser, history, load image and open project, then the first two
    // examples only.
    if (!resultMode)
    {
        logoButton->setVisible(true);
        toolBar->addWidget(logoButton);
        toolBar->addSeparator();
        toolBar->addAction(exposureSeriesBrowseAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(loadImageAct);
        toolBar->addAction(openProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(exampleProject1Act);
        toolBar->addAction(exampleProject2Act);
    }
    else
    {
        // Result layout: home page, history, save project, post-processing, save and print result,
        // the optional transfer, external editor, undo point, timeline and histogram.
        toolBar->addAction(newProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(historyShowAct);
        toolBar->addSeparator();
        toolBar->addAction(saveProjectAct);
        toolBar->addSeparator();
        toolBar->addAction(postProcessingAct);
        toolBar->addSeparator();
        toolBar->addAction(saveResultImageAct);
        toolBar->addAction(printResultImageAct);
        // The transfer button and its combo box appear only when at least one application is
        // listed. The box is resized to its current items before it is added.
        if (!m_strPellmoraApplications.isEmpty())
        {
            toolBar->addAction(sendResultImageToPellmoraAct);
            selectedPellmoraComboBox->setVisible(true);
            selectedPellmoraComboBox->adjustSize();
            selectedPellmoraComboBox->setFixedWidth(selectedPellmoraComboBox->width());
            toolBar->addWidget(selectedPellmoraComboBox);
        }
        toolBar->addSeparator();
        toolBar->addAction(sendResultImageToAct);
        toolBar->addSeparator();
        toolBar->addAction(setUndoAct);
        toolBar->addAction(timelineWindowAct);
        toolBar->addSeparator();
        toolBar->addAction(showHistogramAct);
    }
    // After the rebuild, keyboard focus goes to the window itself.
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::onOptionsRenamed()
{
    updateEditorEntries();
}

// Runs at creation, on each opening of the menu and after the options are renamed.
void HDRMainWindow::updateEditorEntries()
{
    for (int i = 0; i < 12; ++i)
    {
        QAction* entry = sendResultImageToNoActs[i];
        if (entry == nullptr) continue;
        entry->setText(externalEditorName(i));
        // Without an options window no program is known, so only entry 0 stays offered.
        const QString program = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getEditorPath(i) : QString();
        // A hidden entry is also switched off, so that nothing can still trigger it.
        const bool offered = i == 0 || !program.isEmpty();
        entry->setEnabled(offered);
        entry->setVisible(offered);
        // The tool tip shows the program path with native separators. Entry 0 without a program
        // gets a hint instead, and the others get no tip.
        entry->setToolTip(!program.isEmpty() ? QDir::toNativeSeparators(program)
                          : i == 0
                              ? tr("Noch kein Programm eingerichtet: beim ersten Aufruf wählen Sie es aus.")
                              : QString());
    }
}

// ---- commands of the project and file code --------------------------------------------

void HDRMainWindow::properties()
{
    // The opening is counted even when there is no options window to show.
    countStatistic("m_iOptionsOpened", 1);
    if (m_pOptionsWindow == nullptr) return;
    // The flag is cleared before exec, so only an apply made in this session counts.
    m_pOptionsWindow->m_bApplied = false;
    m_pOptionsWindow->exec();
    // The post-processing is refreshed only when a series is loaded, the options were applied and
    // a post-processing exists.
    if (m_pExposureSeries == nullptr || !m_pOptionsWindow->m_bApplied) return;
    if (m_pPostProcessing != nullptr) updateCurrentPostProcessing();
}

namespace
{
// An installed command of the project and file code with its argument bound; none while
// the hook is not installed.
template <class Hook, class Argument> std::function<void()> boundCommand(const Hook& hook, Argument argument)
{
    // An empty result makes runFileCommand report the command as not available.
    if (!hook) return {};
    // The argument is copied into the function. The hook runs when the function is called, not
    // when it is made.
    return [&hook, argument] { hook(argument); };
}
} // namespace

// Every file command passes through here. When the hook is missing, the command prints its name to
// standard output instead of doing anything, e.g. "loadImage: not available".
void HDRMainWindow::runFileCommand(const std::function<void()>& command, const char* name)
{
    if (command)
        command();
    else
    {
        std::printf("%s: not available\n", name);
        // The flush makes the line appear at once even when standard output is buffered.
        std::fflush(stdout);
    }
}

void HDRMainWindow::newProjectFromAction()
{
    // The hook is looked up at the moment of the call, not taken from what createActions saw.
    runFileCommand(FileCommandHooks().newProject, "newProject");
}

void HDRMainWindow::loadImageFromAction()
{
    runFileCommand(FileCommandHooks().loadImage, "loadImage");
}

void HDRMainWindow::exposureSeriesBrowse()
{
    runFileCommand(FileCommandHooks().exposureSeriesBrowse, "exposureSeriesBrowse");
}

void HDRMainWindow::saveResultImage()
{
    runFileCommand(FileCommandHooks().saveResultImage, "saveResultImage");
}

void HDRMainWindow::printResultImage()
{
    runFileCommand(FileCommandHooks().printResultImage, "printResultImage");
}

void HDRMainWindow::clipboardResultImage()
{
    runFileCommand(FileCommandHooks().clipboardResultImage, "clipboardResultImage");
}

void HDRMainWindow::sendResultImageToPellmora()
{
    // In filter mode the three transfer commands show message 5 and never reach their hook.
    if (isFilterMode())
    {
        showFilterPluginModeMessage(5);
        return;
    }
    runFileCommand(FileCommandHooks().sendResultImageToPellmora, "sendResultImageToPellmora");
}

void HDRMainWindow::sendResultImageToAction()
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(5);
        return;
    }
    runFileCommand(FileCommandHooks().sendResultImageTo, "sendResultImageTo");
}

void HDRMainWindow::sendResultImageToNoAction(int index)
{
    if (isFilterMode())
    {
        showFilterPluginModeMessage(5);
        return;
    }
    // The editor index of the chosen menu entry is bound to the hook, or the result is empty when
    // the hook is missing.
    runFileCommand(boundCommand(FileCommandHooks().sendResultImageToNo, index), "sendResultImageToNo");
}
