// The main window's actions, menus and toolbars, and the commands that hand over to the
// project and file code.
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"

#include "gui/GUI_Inputs.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include <cstdio>

namespace
{
HDRMainWindow::EditorNames s_editorNames = nullptr;

// The words that pick the offered interface fonts out of the installed families.
const char* const FONT_ACCEPT[] = {"arial",  "calibri",        "courier",    "lucida",      "verdana",
                                   "vrinda", "tahoma",         "times",      "bold",        "regular",
                                   "sans",   "century gothic", "myriad pro", "trebuchet ms"};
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

bool containsAny(const QString& text, const char* const* words, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (text.contains(QLatin1String(words[i]), Qt::CaseInsensitive)) return true;
    return false;
}
} // namespace

bool HDRMainWindow::isOfferedFontFamily(const QString& family)
{
    return containsAny(family, FONT_ACCEPT, std::size(FONT_ACCEPT)) &&
           !containsAny(family, FONT_REJECT, std::size(FONT_REJECT));
}

void HDRMainWindow::setExternalEditorNames(EditorNames names)
{
    s_editorNames = names;
}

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

QAction* HDRMainWindow::makeAction(GUI::IconName icon, const QString& text)
{
    return new QAction(GUI::ThemeIcon(icon), text, this);
}

void HDRMainWindow::createActions()
{
    // Sets the start flags in the order checkable, checked, enabled.
    const auto flags = [](QAction* action, bool checkable, bool checked, bool enabled)
    {
        action->setCheckable(checkable);
        action->setChecked(checked);
        action->setEnabled(enabled);
    };
    const auto make = [this](GUI::IconName icon, const QString& text, auto slot)
    {
        QAction* action = makeAction(icon, text);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto unavailable = [this](GUI::IconName icon, const QString& text)
    {
        QAction* action = makeAction(icon, text);
        connect(action, &QAction::triggered, this, &HDRMainWindow::notAvailable);
        return action;
    };

    logoButton = new QPushButton(GUI::ThemeIcon("Corvane"), QString(), this);
    logoButton->setFixedSize(68, 38);
    connect(logoButton, &QPushButton::clicked, this, &HDRMainWindow::notAvailable);

    newProjectAct = make("newProject", tr("Startseite"), &HDRMainWindow::newProjectFromAction);
    openProjectAct = make("openProject", tr("Projekt öffnen..."), &HDRMainWindow::openProjectFromAction);
    exampleProject1Act = make("Example1", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    exampleProject2Act = make("Example2", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    exampleProject3Act = make("Example3", tr("Beispiel laden"), &HDRMainWindow::exampleProject);
    saveProjectAct = make("saveProject", tr("Projekt speichern"), &HDRMainWindow::saveProject);
    saveProjectAct->setEnabled(false);
    saveProjectAsAct = make("saveProjectAs", tr("Projekt speichern unter..."), &HDRMainWindow::saveProjectAs);
    saveProjectAsAct->setEnabled(false);
    loadImageAct = make("loadImage", tr("nivorel Einzelbild laden..."), &HDRMainWindow::loadImageFromAction);
    exposureSeriesBrowseAct =
        make("batchbrowser", tr("Bilddaten-Browser..."), &HDRMainWindow::exposureSeriesBrowse);
    historyShowAct = unavailable("History", tr("History anzeigen..."));

    saveResultImageAct =
        make("saveResultImage", tr("Ergebnisbild speichern..."), &HDRMainWindow::saveResultImage);
    printResultImageAct =
        make("ErgebnisbildDrucken", tr("Ergebnisbild drucken..."), &HDRMainWindow::printResultImage);
    clipboardResultImageAct =
        make("Clipboard", tr("Ergebnisbild in die Zwischenablage..."), &HDRMainWindow::clipboardResultImage);
    sendResultImageToPellmoraAct = make(
        "sendResultImageToPellmora",
        "<H4><p>" +
            tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Pellmora'-Produktfamilie.") +
            "</p></H4><p></p>",
        &HDRMainWindow::sendResultImageToPellmora);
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
    selectedPellmoraComboBox->setFixedWidth(selectedPellmoraComboBox->width());
    selectedPellmoraComboBox->setMaxVisibleItems(30);

    sendResultImageToAct = make("sendResultImageTo_menu", tr("Ergebnisbild extern öffnen"),
                                &HDRMainWindow::sendResultImageToAction);
    sendResultImageToAct->setEnabled(false);
    sendResultImageToAct->setVisible(true);
    sendResultImageToMenu = new QMenu(this);
    for (int i = 0; i < 12; ++i)
    {
        sendResultImageToNoActs[i] = makeAction("sendResultImageTo_menu", externalEditorName(i));
        sendResultImageToMenu->addAction(sendResultImageToNoActs[i]);
        connect(sendResultImageToNoActs[i], &QAction::triggered, this,
                [this, i] { sendResultImageToNoAction(i); });
    }
    sendResultImageToAct->setMenu(sendResultImageToMenu);

    setUndoAct = make("UndoSpeichern", tr("Undopunkt setzen"), &HDRMainWindow::setUndo);
    setUndoAct->setEnabled(false);
    getUndoAct = make("UndoLaden", tr("Undopunkt holen"), &HDRMainWindow::getUndo);
    getUndoAct->setEnabled(false);
    timelineWindowAct = make("Timeline", tr("Timeline"), &HDRMainWindow::OnTimelineWindowAct);
    flags(timelineWindowAct, true, false, false);
    sequencePlayerAct = unavailable("SequencePlayer", tr("Bildsequenz Player"));
    sequencePlayerAct->setEnabled(false);
    panoramaViewAct = unavailable("panorama", tr("Panorama Viewer"));
    compareWindowAct = make("CompareWindow", tr("Compare Window"), &HDRMainWindow::OnCompareWindowAct);
    flags(compareWindowAct, true, false, true);
    exitAct = make("ProgramQuit", tr("Beenden"), &QWidget::close);
    postProcessingAct =
        make("postProcessing", tr("Tonemapping/Post-Processing"), &HDRMainWindow::postProcessing);
    flags(postProcessingAct, true, false, false);
    rawDevelopmentAct = unavailable("rawdevelopment", tr("RAW-Entwicklung nivorel..."));
    restoreDefaultWindowStateAct =
        make("ResetWindowPositions", tr("Fenster zurücksetzen"), &HDRMainWindow::resetWindowState);
    propertiesAct = make("properties", tr("Einstellungen..."), &HDRMainWindow::properties);
    resetInterfaceSettingsAct =
        make("GlobalReset_Interface", tr("Interface"), &HDRMainWindow::resetInterfaceSettings);
    resetGfxCalcSettingsAct = unavailable("GlobalReset_Calc", tr("Berechnungseinstellungen"));
    resetGrainEngineModeSettingsAct = unavailable("GlobalReset_GrainEngine", tr("Natürliches Korn"));

    homepageAct = unavailable("Web", tr("Nivorel Homepage"));
    statisticAct = unavailable("Statistic", tr("Statistik"));
    benchmarkAct = unavailable("Benchmark", tr("Benchmark"));
    updateCheckAct = unavailable("UpdateCheck", tr("Updateprüfung"));
    aboutAct = unavailable("About", tr("Über Nivorel..."));
    shortcutAct = unavailable("ShortCutWindow", tr("Shortcut Window..."));
    rawformatAct = unavailable("RawFormatWindow", tr("Rawformat Window..."));
    showInfoAct = make("help", tr("Informationsfenster"), &HDRMainWindow::showInfoClicked);
    showExifAct = make("showExifInfo", tr("Exif"), &HDRMainWindow::showExifClicked);
    showHistogramAct = make("histogramm", tr("Histogramm"), &HDRMainWindow::showHistogramClicked);
    showFullscreenAct =
        make("HideInterface", tr("Interface ein/ausblenden"), &HDRMainWindow::showFullscreenClicked);
    showHistogramMenuAct = make("histogramm", tr("Histogramm"), &HDRMainWindow::showHistogramClicked);
    for (QAction* action :
         {showInfoAct, showExifAct, showHistogramAct, showFullscreenAct, showHistogramMenuAct})
        flags(action, true, false, false);

    static constexpr GUI::IconName styleIcons[] = {"StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4",
                                                   "StyleSheet5", "StyleSheet6", "StyleSheet7"};
    for (int i = 0; i < 7; ++i)
    {
        styleSheetActs[i] = unavailable(styleIcons[i], tr("StyleSheet %1").arg(i + 1));
        styleSheetActs[i]->setCheckable(true);
    }
    styleSheetFreeAct = unavailable("StyleSheetFree", tr("StyleSheet free"));
    styleSheetFreeAct->setCheckable(true);
    static constexpr GUI::IconName fontIcons[] = {"FontSize1", "FontSize2", "FontSize3", "FontSize4",
                                                  "FontSize5"};
    for (int i = 0; i < 5; ++i)
    {
        fontSizeActs[i] = unavailable(fontIcons[i], tr("Fontsize %1").arg(i + 1));
        fontSizeActs[i]->setCheckable(true);
    }
    // Created checked before its connection exists; its caption comes with each toggle.
    frameColorAct = makeAction("FrameColor", QString());
    flags(frameColorAct, true, true, false);
    connect(frameColorAct, &QAction::toggled, this, &HDRMainWindow::frameColorClicked);
    importAddonAct = unavailable("AddonImport", tr("Addon importieren"));
    removeAddonAct = unavailable("AddonRemove", tr("Addon entfernen"));
    infoAddonAct = unavailable("AddonInfo", tr("Addon Informationen"));
}

void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(historyShowAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    projectMenu = fileMenu->addMenu(GUI::ThemeIcon("menuProject"), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(GUI::ThemeIcon("StyleMenu"), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* action : styleSheetActs)
        styleMenu->addAction(action);

    fontFamilyMenu = viewMenu->addMenu(GUI::ThemeIcon("FontFamilyMenu"), tr("Font..."));
    fontFamilyActs[0] = makeAction("FontFamilyMenu_Reset", tr("Defaultfont"));
    connect(fontFamilyActs[0], &QAction::triggered, this, &HDRMainWindow::notAvailable);
    fontFamilyNames[0].clear();
    fontFamilyMenu->addAction(fontFamilyActs[0]);
    fontFamilyMenu->addSeparator();
    int k = 1;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Any))
    {
        if (k >= 100 || !isOfferedFontFamily(family)) continue;
        fontFamilyActs[k] = makeAction("FontFamilyMenu_Entry", family);
        connect(fontFamilyActs[k], &QAction::triggered, this, &HDRMainWindow::notAvailable);
        fontFamilyNames[k] = family;
        fontFamilyMenu->addAction(fontFamilyActs[k]);
        ++k;
    }

    fontSizeMenu = viewMenu->addMenu(GUI::ThemeIcon("FontMenu"), tr("Fontsize..."));
    for (QAction* action : fontSizeActs)
        fontSizeMenu->addAction(action);
    viewMenu->addSeparator();
    viewMenu->addAction(frameColorAct);
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = extrasMenu->addMenu(GUI::ThemeIcon("GlobalReset"), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    resetMenu->addAction(resetGrainEngineModeSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    informationMenu = new QMenu(tr("Information"), this);
    informationMenu->addAction(homepageAct);
    informationMenu->addAction(shortcutAct);
    informationMenu->addAction(rawformatAct);
    informationMenu->addSeparator();
    informationMenu->addAction(updateCheckAct);
    informationMenu->addAction(aboutAct);

    addonsMenu = new QMenu(tr("Addons"), this);
    addonsMenu->addAction(importAddonAct);
    addonsMenu->addAction(removeAddonAct);
    addonsMenu->addAction(infoAddonAct);

    for (QMenu* menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonsMenu, informationMenu})
        menuBar()->addMenu(menu);
}

void HDRMainWindow::createToolBars()
{
    const auto make = [this](const char* name, const QString& title)
    {
        QToolBar* bar = new QToolBar(this);
        bar->setObjectName(QLatin1String(name));
        bar->setWindowTitle(title);
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        bar->toggleViewAction()->setEnabled(false);
        return bar;
    };
    toolBar = make("toolBar", tr("Werkzeugleiste"));
    toolBarImage = make("toolBarImage", tr("Bildfunktionen"));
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
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::onOptionsRenamed()
{
    for (int i = 0; i < 12; ++i)
        sendResultImageToNoActs[i]->setText(externalEditorName(i));
}

// ---- commands of the project and file code --------------------------------------------

void HDRMainWindow::properties()
{
    countStatistic("m_iOptionsOpened", 1);
    if (m_pOptionsWindow == nullptr) return;
    m_pOptionsWindow->m_bApplied = false;
    m_pOptionsWindow->exec();
    if (m_pExposureSeries == nullptr || !m_pOptionsWindow->m_bApplied) return;
    if (m_pPostProcessing != nullptr) updateCurrentPostProcessing();
}

void HDRMainWindow::notAvailable()
{
    const QAction* action = qobject_cast<const QAction*>(sender());
    const QString name = action ? action->text() : QStringLiteral("command");
    std::printf("%s: not available\n", name.toLocal8Bit().constData());
    std::fflush(stdout);
}

void HDRMainWindow::runFileCommand(const std::function<void()>& command, const char* name)
{
    if (command)
        command();
    else
    {
        std::printf("%s: not available\n", name);
        std::fflush(stdout);
    }
}

void HDRMainWindow::newProjectFromAction()
{
    runFileCommand(FileCommandHooks().newProject, "newProject");
}

void HDRMainWindow::openProjectFromAction()
{
    runFileCommand(FileCommandHooks().openProject, "openProject");
}

void HDRMainWindow::exampleProject()
{
    const QObject* from = sender();
    const int example = from == exampleProject3Act ? 3 : from == exampleProject2Act ? 2 : 1;
    const auto& hook = FileCommandHooks().exampleProject;
    runFileCommand(hook ? std::function<void()>([&] { hook(example); }) : std::function<void()>(),
                   "exampleProject");
}

void HDRMainWindow::saveProject()
{
    runFileCommand(FileCommandHooks().saveProject, "saveProject");
}

void HDRMainWindow::saveProjectAs()
{
    runFileCommand(FileCommandHooks().saveProjectAs, "saveProjectAs");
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
    runFileCommand(FileCommandHooks().sendResultImageToPellmora, "sendResultImageToPellmora");
}

void HDRMainWindow::sendResultImageToAction()
{
    runFileCommand(FileCommandHooks().sendResultImageTo, "sendResultImageTo");
}

void HDRMainWindow::sendResultImageToNoAction(int index)
{
    const auto& hook = FileCommandHooks().sendResultImageToNo;
    runFileCommand(hook ? std::function<void()>([&] { hook(index); }) : std::function<void()>(),
                   "sendResultImageToNo");
}

void HDRMainWindow::setUndo()
{
    runFileCommand(FileCommandHooks().setUndo, "setUndo");
}

void HDRMainWindow::getUndo()
{
    runFileCommand(FileCommandHooks().getUndo, "getUndo");
}
