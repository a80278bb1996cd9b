// The main window's construction, actions, menus, toolbars, title, calculation control,
// result accessors and window state.
#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "app/MainWindowSeams.h"
#include "app/ToolWindows.h"

#include "display/HDRHistogramDockWidget.h"
#include "display/HDRImagePreview.h"
#include "display/HDRInfoDockWidget.h"
#include "display/PreviewLabel.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/OpenCLManager.h"
#include "gui/GUI_Hooks.h"
#include "gui/GUI_Inputs.h"
#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/PostProcessingHost.h"
#include "tools/CropWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using MainWindowTest::cleanStart;
using MainWindowTest::userFile;

namespace
{

// The start-up profile lines ("<ms> ms - <step>") in the order printed.
QStringList timingSteps(const std::string& output)
{
    QStringList steps;
    for (const QString& line : QString::fromStdString(output).split('\n'))
    {
        const int at = line.indexOf(" ms - ");
        if (at > 0) steps << line.mid(at + 6);
    }
    return steps;
}

// What a toolbar or menu shows, separators as "|", widgets by object name or class.
QStringList entries(const QList<QAction*>& actions, const QWidget* owner)
{
    QStringList list;
    for (QAction* action : actions)
    {
        if (action->isSeparator())
            list << "|";
        else if (const QToolBar* bar = qobject_cast<const QToolBar*>(owner);
                 bar && bar->widgetForAction(action) && action->text().isEmpty())
            list << bar->widgetForAction(action)->metaObject()->className();
        else
            list << action->text();
    }
    return list;
}
} // namespace

TEST(MainWindowConstruction, OrderNamesStartStateAndHandOver)
{
    cleanStart();
    const int resets = HDRStatistic(AppPaths::userFolder()).value("m_iWindowsResetted");
    std::vector<std::pair<QString, bool>> handedOver;
    FileCommandHooks().interpretReceivedMessage = [&](const QString& text, bool startup)
    { handedOver.emplace_back(text, startup); };

    testing::internal::CaptureStdout();
    HDRMainWindow window(0, QString(), QString());
    const QStringList steps = timingSteps(testing::internal::GetCapturedStdout());
    // The window's own steps in order (the docks print the steps of their own construction
    // in between).
    const QStringList expected = {"Create m_pHDRStatistic", "setStyleSheetFromCSS",     "createToolBars",
                                  "createHistogramDock",    "createPostProcessingDock", "createPresetDock",
                                  "createStartScreen",      "createInfoDock",           "createInfoDockStart",
                                  "createImagePreview",     "createShortCuts",          "MainWindow Init"};
    QStringList own;
    for (const QString& step : steps)
        if (expected.contains(step)) own << step;
    EXPECT_EQ(own.join(", ").toStdString(), expected.join(", ").toStdString());

    // The table of docks and tool windows holds every place of the order once, built or not.
    int place = 0;
    for (const SToolWindowRow& row : ToolWindowRows())
        EXPECT_EQ(row.order, ++place) << row.id;
    EXPECT_EQ(place, 35);
    ASSERT_NE(ToolWindowRow("m_pCompareDock"), nullptr);
    EXPECT_STREQ(ToolWindowRow("m_pCompareDock")->objectName, "compare_window");
    EXPECT_NE(ToolWindowRow("m_pCompareDock")->create, nullptr);
    ASSERT_NE(window.m_pCompareDock, nullptr);
    EXPECT_EQ(window.m_pCompareDock->objectName(), "compare_window");
    EXPECT_TRUE(window.m_pCompareDock->isHidden());
    ASSERT_NE(window.m_pCropWindow, nullptr);
    EXPECT_EQ(window.m_pCropWindow->objectName(), "crop_window");
    EXPECT_EQ(ToolWindowRow("m_pSRCompareWindow")->timingName, nullptr);

    EXPECT_EQ(window.m_pHistogramDock->objectName(), "m_pHistogramDock");
    EXPECT_EQ(window.m_pPostProcessingDockWidget->objectName(), "m_pPostProcessingDockWidget");
    EXPECT_TRUE(window.m_pPostProcessingDockWidget->isHidden());
    EXPECT_NE(window.dock(), nullptr);
    EXPECT_EQ(window.m_pPresetsDockWidget->objectName(), "m_pPresetsDockWidget");
    EXPECT_EQ(window.m_pPresetsDockWidget, g_pPresetsDock);
    EXPECT_TRUE(window.m_pPresetsDockWidget->isHidden());
    EXPECT_EQ(window.m_pInfoDockWidget->objectName(), "m_pInfoDockWidget");
    EXPECT_EQ(window.m_pInfoDockWidgetStart->objectName(), "m_pInfoDockWidgetStart");
    EXPECT_EQ(window.toolBar->objectName(), "toolBar");
    EXPECT_EQ(window.toolBarImage->objectName(), "toolBarImage");
    EXPECT_EQ(window.centralWidget(), window.m_pImagePreview);
    EXPECT_EQ(window.m_pHistogramDock->parent(), &window);
    EXPECT_EQ(g_pInfoDock, window.m_pInfoDockWidget);

    // Start state: only the start page dock and the main toolbar.
    EXPECT_TRUE(window.isHidden());
    EXPECT_FALSE(window.m_pInfoDockWidgetStart->isHidden());
    EXPECT_NE(window.m_pInfoDockWidgetStart->titleBarWidget(), nullptr);
    for (QWidget* hidden : std::initializer_list<QWidget*>{window.m_pInfoDockWidget, window.m_pHistogramDock,
                                                           window.m_pImagePreview, window.toolBarImage})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(window.toolBar->isHidden());

    // The lower layers call back into the window.
    EXPECT_EQ(&ImagePreviewHost(), static_cast<IImagePreviewHost*>(&window));
    EXPECT_EQ(&ModelHost(), static_cast<IModelHost*>(&window));
    EXPECT_EQ(&PostProcessingHost(), static_cast<IPostProcessingHost*>(&window));
    EXPECT_EQ(GUI::InfoDockHooks(), static_cast<GUI::IInfoDockHooks*>(&window));
    // The model draws its pixmaps (the preview's photograph) with the display renderers.
    const std::vector<unsigned short> plane(8 * 6 * 3, 40000);
    EXPECT_FALSE(CreatePreviewPixmapFromRGB48(plane.data(), 8, 6, 8, 6).isNull());

    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_EQ(handedOver[0], std::make_pair(QString(), true));
    EXPECT_EQ(HDRStatistic(AppPaths::userFolder()).value("m_iWindowsResetted"), resets);

    const QStringList open = window.m_strOpenImageFilter.split(";;");
    EXPECT_EQ(open.size(), 30);
    EXPECT_EQ(open.first(), "Alle Dateien (*.*)");
    EXPECT_EQ(open.last(), "others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    EXPECT_EQ(window.m_strSaveImageFilter.split(";;").size(), 10);
    EXPECT_EQ(window.m_strSave32BitImageFilter.split(";;").size(), 4);
    EXPECT_EQ(window.m_strProjectFilter, "Nivorel Projektdatei(*.nivorelProject)");
    EXPECT_EQ(window.m_strOpenProjectFilter, window.m_strProjectFilter);
}

TEST(MainWindowConstruction, ShownDocksDoNotCallBackWhileTheWindowGoes)
{
    // Hiding a shown dock during destruction emits visibilityChanged; it must not reach the
    // window's slots once the window part is gone (the sanitizer build catches the cast).
    cleanStart();
    auto* window = new HDRMainWindow(0, QString(), QString());
    window->show();
    window->m_pPostProcessingDockWidget->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->m_pPostProcessingDockWidget->isVisible());
    delete window;
    EXPECT_EQ(g_pMainWindow, nullptr);
}

TEST(MainWindowConstruction, RecoveryProject)
{
    static int questions = 0;
    struct SCase
    {
        bool answer;
        QString arguments;
    };
    for (const SCase& c : {SCase{false, QString()}, SCase{true, QString()}, SCase{true, QString("a.jpg")}})
    {
        cleanStart();
        ASSERT_TRUE(AppTest::WriteFile(userFile("Recover.nivorelProject"), "project"));
        QDir().mkpath(userFile("Recover.nivoreldata"));
        ASSERT_TRUE(AppTest::WriteFile(userFile("Recover.nivoreldata/undo0.data"), "data"));
        questions = 0;
        HDRMainWindow::setRecoveryQuestion(c.answer ? +[] { return ++questions > 0; }
                                                    : +[] { return ++questions < 0; });
        QString opened;
        FileCommandHooks().interpretReceivedMessage = [&](const QString& text, bool) { opened = text; };
        {
            HDRMainWindow window(0, c.arguments, QString());
            if (!c.arguments.isEmpty())
            {
                // A file on the command line wins: no question, the recovery project stays.
                EXPECT_EQ(questions, 0);
                EXPECT_EQ(opened, "a.jpg");
                EXPECT_TRUE(QFile::exists(userFile("Recover.nivorelProject")));
                continue;
            }
            EXPECT_EQ(questions, 1);
            if (c.answer)
            {
                EXPECT_EQ(opened, userFile("Recover.nivorelProject"));
                EXPECT_TRUE(window.projectPath().isEmpty());
                // The project is opened once the window shows: it is still there, with its data.
                EXPECT_TRUE(QFile::exists(userFile("Recover.nivorelProject")));
                EXPECT_TRUE(QFile::exists(userFile("Recover.nivoreldata/undo0.data")));
            }
            else
            {
                EXPECT_TRUE(opened.isEmpty());
                EXPECT_FALSE(QFile::exists(userFile("Recover.nivorelProject")));
                EXPECT_FALSE(QFile::exists(userFile("Recover.nivoreldata")));
            }
        }
        // Offered once: closing the window takes it away, whatever the answer.
        EXPECT_FALSE(QFile::exists(userFile("Recover.nivorelProject")));
        EXPECT_FALSE(QFile::exists(userFile("Recover.nivoreldata")));
    }
    cleanStart();
}

TEST(MainWindowActions, TextsIconsAndStartStates)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    struct SCase
    {
        QAction* action;
        const char* text;
        bool checkable, checked, enabled;
    };
    const SCase cases[] = {
        {window.newProjectAct, "Startseite", false, false, true},
        {window.openProjectAct, "Projekt öffnen...", false, false, true},
        {window.saveProjectAct, "Projekt speichern", false, false, false},
        {window.saveProjectAsAct, "Projekt speichern unter...", false, false, false},
        {window.loadImageAct, "nivorel Einzelbild laden...", false, false, true},
        {window.saveResultImageAct, "Ergebnisbild speichern...", false, false, false},
        {window.sendResultImageToAct, "Ergebnisbild extern öffnen", false, false, false},
        {window.setUndoAct, "Undopunkt setzen", false, false, false},
        {window.getUndoAct, "Undopunkt holen", false, false, false},
        {window.timelineWindowAct, "Timeline", true, false, false},
        {window.sequencePlayerAct, "Bildsequenz Player", false, false, false},
        {window.compareWindowAct, "Compare Window", true, false, true},
        {window.postProcessingAct, "Tonemapping/Post-Processing", true, false, false},
        {window.restoreDefaultWindowStateAct, "Fenster zurücksetzen", false, false, true},
        {window.showInfoAct, "Informationsfenster", true, false, false},
        {window.showExifAct, "Exif", true, false, false},
        {window.showHistogramAct, "Histogramm", true, false, false},
        {window.showFullscreenAct, "Interface ein/ausblenden", true, false, false},
        {window.showHistogramMenuAct, "Histogramm", true, false, false},
        {window.styleSheetActs[6], "StyleSheet 7", true, false, true},
        {window.styleSheetActs[2], "StyleSheet 3", true, true, true},
        {window.fontSizeActs[0], "Fontsize 1", true, false, true},
        {window.fontSizeActs[2], "Fontsize 3", true, true, true},
        // No window.ini: the default layout leaves the frame colour unchecked.
        {window.frameColorAct, "Rahmenfarbe: Graukarte", true, false, false},
        {window.importAddonAct, "Addon importieren", false, false, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.action->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(c.action->icon().isNull());
        EXPECT_EQ(c.action->isCheckable(), c.checkable);
        EXPECT_EQ(c.action->isChecked(), c.checked);
        EXPECT_EQ(c.action->isEnabled(), c.enabled);
        EXPECT_EQ(c.action->parent(), &window);
    }
    EXPECT_TRUE(window.sendResultImageToPellmoraAct->text().startsWith("<H4><p>"));
    EXPECT_EQ(window.sendResultImageToAct->menu(), window.sendResultImageToMenu);
    ASSERT_EQ(window.sendResultImageToMenu->actions().size(), 12);
    EXPECT_EQ(window.sendResultImageToMenu->actions()[0]->text(), "Bildbearbeiter");
    EXPECT_EQ(window.sendResultImageToMenu->actions()[11]->text(), "---");

    // Renamed editors show at once.
    HDRMainWindow::setExternalEditorNames(+[](int i) { return QString("Editor %1").arg(i + 1); });
    window.onOptionsRenamed();
    EXPECT_EQ(window.sendResultImageToMenu->actions()[4]->text(), "Editor 5");
    HDRMainWindow::setExternalEditorNames(nullptr);

    // The project commands are the window's own.
    for (QAction* action : {window.openProjectAct, window.exampleProject1Act, window.saveProjectAct,
                            window.saveProjectAsAct, window.setUndoAct, window.getUndoAct})
        EXPECT_FALSE(window.isComingLater(action)) << action->text().toStdString();
}

TEST(MainWindowMenus, EditorMenuOffersTheEditorsSetUp)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    HDROptionsWindow* options = g_pOptionsWindow;
    ASSERT_NE(options, nullptr);
    const auto setProgram = [options](int i, const QString& path)
    {
        const bool blocked = options->m_pExternalEditorLineEdit[i]->blockSignals(true);
        options->m_pExternalEditorLineEdit[i]->setText(path);
        options->m_pExternalEditorLineEdit[i]->blockSignals(blocked);
    };
    const auto shown = [&window]
    {
        // What the menu offers when it opens.
        emit window.sendResultImageToMenu->aboutToShow();
        QStringList texts;
        for (QAction* entry : window.sendResultImageToMenu->actions())
            if (entry->isVisible()) texts << entry->text();
        return texts;
    };
    for (int i = 0; i < HDROptionsWindow::EDITOR_COUNT; ++i)
        setProgram(i, QString());

    // Nothing set up: the first editor only, which asks for its program; no placeholder.
    EXPECT_EQ(shown(), QStringList({"Bildbearbeiter"}));
    EXPECT_FALSE(window.sendResultImageToMenu->actions()[0]->toolTip().isEmpty());
    EXPECT_TRUE(window.sendResultImageToMenu->toolTipsVisible());

    // A program set up for editor 6 brings its entry, with the program as its tool tip; a
    // path that names no program does not.
    QTemporaryDir dir;
    const QString program = dir.filePath("develop-photo");
    ASSERT_TRUE(AppTest::WriteFile(program, "#!/bin/sh\n"));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    setProgram(5, program);
    setProgram(7, dir.filePath("missing"));
    EXPECT_EQ(shown(), QStringList({"Bildbearbeiter", "---"}));
    EXPECT_EQ(window.sendResultImageToMenu->actions()[5]->toolTip(), program);
    EXPECT_FALSE(window.sendResultImageToMenu->actions()[7]->isVisible());
    // A hidden entry does nothing even when triggered directly.
    window.sendResultImageToMenu->actions()[7]->trigger();

    // Renamed, it shows its name; removed, it goes.
    HDRMainWindow::setExternalEditorNames(+[](int i) { return QString("Editor %1").arg(i + 1); });
    window.onOptionsRenamed();
    EXPECT_EQ(shown(), QStringList({"Editor 1", "Editor 6"}));
    HDRMainWindow::setExternalEditorNames(nullptr);
    setProgram(5, QString());
    EXPECT_EQ(shown(), QStringList({"Bildbearbeiter"}));
}

TEST(MainWindowMenus, MenuBarAndToolbarModes)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
    EXPECT_EQ(entries(window.fileMenu->actions(), window.fileMenu),
              QStringList({"Startseite", "|", "nivorel Einzelbild laden...", "Bilddaten-Browser...",
                           "Stapelverarbeitung...", "32-Bit Fusion Stapelverarbeitung...",
                           "History anzeigen...", "Beispielprojekte", "|", "Ergebnisbild speichern...",
                           "Ergebnisbild extern öffnen", "|", "Ergebnisbild drucken...", "|",
                           "Ergebnisbild in die Zwischenablage...", "|", "Projekte...", "|", "Beenden"}));
    EXPECT_EQ(entries(window.viewMenu->actions(), window.viewMenu),
              QStringList({"Exif", "Histogramm", "Interface ein/ausblenden", "Panorama Viewer",
                           "Bildsequenz Player", "|", "Styles... (StyleSheet 3)", "Font...", "Fontsize...",
                           "|", "Rahmenfarbe: Graukarte", "|", "Fenster zurücksetzen"}));
    EXPECT_EQ(entries(window.extrasMenu->actions(), window.extrasMenu),
              QStringList({"RAW-Entwicklung nivorel...", "RAW-Anpassung...", "|", "Benchmark", "|",
                           "Bildsequenz stapeln...", "Belichtungsreihe erzeugen...",
                           "Belichtungsreihe exportieren...", "|", "Einstellungen...", "Zurücksetzen", "|",
                           "Undopunkt setzen", "Undopunkt holen", "Undopunkt vorwärts", "Timeline"}));
    EXPECT_EQ(entries(window.resetMenu->actions(), window.resetMenu),
              QStringList({"Interface", "Berechnungseinstellungen", "Natürliches Korn"}));
    EXPECT_EQ(entries(window.exampleMenu->actions(), window.exampleMenu),
              QStringList({"Beispiel 1 laden", "Beispiel 2 laden", "Beispiel 3 laden"}));
    EXPECT_EQ(window.styleMenu->actions().size(), 8);
    EXPECT_EQ(window.fontFamilyMenu->actions().value(0)->text(), "Defaultfont");

    const QStringList start = {"QPushButton",
                               "|",
                               "Bilddaten-Browser...",
                               "|",
                               "History anzeigen...",
                               "|",
                               "nivorel Einzelbild laden...",
                               "Projekt öffnen...",
                               "|",
                               "Beispiel 1 laden",
                               "Beispiel 2 laden"};
    const QStringList result = {"Startseite",
                                "|",
                                "History anzeigen...",
                                "|",
                                "Projekt speichern",
                                "|",
                                "Tonemapping/Post-Processing",
                                "|",
                                "Ergebnisbild speichern...",
                                "Ergebnisbild drucken...",
                                "|",
                                "Ergebnisbild extern öffnen",
                                "|",
                                "Undopunkt setzen",
                                "Timeline",
                                "|",
                                "Histogramm"};
    EXPECT_EQ(entries(window.toolBar->actions(), window.toolBar), start);
    for (bool mode : {true, true, false, false, true})
        window.fillImageToolBar(mode);
    EXPECT_EQ(entries(window.toolBar->actions(), window.toolBar), result);
    window.fillImageToolBar(false);
    EXPECT_EQ(entries(window.toolBar->actions(), window.toolBar), start);
    EXPECT_EQ(window.logoButton->parent(), window.toolBar);
}

TEST(MainWindowMenus, FontFamilyFilter)
{
    for (const char* offered : {"Arial", "Courier New", "Times New Roman", "Tahoma", "Trebuchet MS",
                                "Century Gothic", "LIBERATION SANS"})
        EXPECT_TRUE(HDRMainWindow::isOfferedFontFamily(offered)) << offered;
    for (const char* rejected : {"Arial Black", "Arial Narrow", "Calibri Light", "Microsoft Sans Serif",
                                 "Bookman Old Style", "Segoe UI", "DejaVu Sans Mono"})
        EXPECT_FALSE(HDRMainWindow::isOfferedFontFamily(rejected)) << rejected;

    // A family the font configuration lists once per foundry is offered once, by its name;
    // the foundry's name does not decide whether it is offered.
    EXPECT_EQ(HDRMainWindow::offeredFontFamilies({"Nimbus Sans [UKWN]", "Arial", "Nimbus Sans [urw]",
                                                  "NIMBUS SANS", "Nimbus Sans  [x]", "Courier [Adobe]",
                                                  "Arial Black [Monotype]", "Tahoma [ ]", "[urw]"}),
              QStringList({"Nimbus Sans", "Arial", "Courier", "Tahoma"}));
    // At most 99, the first ones in the order installed.
    QStringList many;
    for (int i = 0; i < 150; ++i)
        many << QString("Sans %1 [a]").arg(i) << QString("Sans %1 [b]").arg(i);
    const QStringList offered = HDRMainWindow::offeredFontFamilies(many);
    ASSERT_EQ(offered.size(), 99);
    EXPECT_EQ(offered.first(), "Sans 0");
    EXPECT_EQ(offered.last(), "Sans 98");

    // The window's menu names no family twice.
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    QStringList names;
    for (QAction* action : window.fontFamilyMenu->actions())
        if (!action->isSeparator()) names << action->text().toCaseFolded();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size())
        << names.join(", ").toStdString();
}

TEST(MainWindowTitle, Formats)
{
    // The title names the word size of this build.
    const QString bits = sizeof(void*) == 8 ? "64-Bit" : "32-Bit";
    const QString head = "VERSION_NAME NIVOREL NIVOREL VERSION_NORMAL (" + bits + ") - V3.32.03498";
    EXPECT_EQ(HDRMainWindow::composeWindowTitle("", "/b/Reise.nivorelProject", true, nullptr, ""),
              head + " - */b/Reise.nivorelProject");
    EXPECT_EQ(HDRMainWindow::composeWindowTitle("", "/b/R.nivorelProject", false, nullptr, " - Cap"),
              head + " - Cap - /b/R.nivorelProject");
    EXPECT_EQ(HDRMainWindow::composeWindowTitle("FILTER", "/b/R.nivorelProject", true, nullptr, ""), head);
    EXPECT_EQ(HDRMainWindow::composeWindowTitle("", "", false, nullptr, ""), head);
    {
        CExposureSeries series;
        for (int i = 0; i < 2; ++i)
            series.m_vecExposures.append(new CExposure);
        EXPECT_EQ(HDRMainWindow::composeWindowTitle("", "", false, &series, ""), head + " - (+1)");
        series.m_pMaster = series.m_vecExposures[0];
        series.m_pMaster->SetPath("/b/a.jpg");
        EXPECT_EQ(HDRMainWindow::composeWindowTitle("", "", false, &series, ""), head + " - /b/a.jpg (+1)");
        EXPECT_EQ(HDRMainWindow::composeWindowTitle("", "/p.nivorelProject", false, &series, ""),
                  head + " - /p.nivorelProject");
    }

    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(window.windowTitle(), head);
    window.setProjectPath("/x.nivorelProject");
    MP_UI_SetBatchMode(1);
    window.updateWindowTitle();
    EXPECT_EQ(window.windowTitle(), head);
    MP_UI_SetBatchMode(0);
    window.updateWindowTitle();
    EXPECT_EQ(window.windowTitle(), head + " - /x.nivorelProject");
}

namespace
{
// Counts the presets dock's timer calls.
struct STimer : IPresetPreviewTimer
{
    int stops = 0;
    std::vector<int> starts;
    void stopPreviewTimer() override { ++stops; }
    void startPreviewTimer(int ms) override { starts.push_back(ms); }
};

using MainWindowTest::noKernel;

// Whether the work ran the pipeline: the main working image is marked first, and a run
// refills it from the series plane.
bool computes(const std::function<void()>& work)
{
    if (postProcessingImage() != nullptr) postProcessingImage()[0] = 12345;
    work();
    return postProcessingImage() != nullptr && postProcessingImage()[0] != 12345;
}

// A series of one image: 8 x 6 preview plane, 16 x 12 full plane.
struct SSeries
{
    CExposureSeries series;
    SSeries()
    {
        MainWindowTest::addTestImage(series, 16, 12);
        std::fill_n(series.m_pPreviewBuffer, 8 * 6 * 3, std::uint16_t(20000));
        std::fill_n(series.m_pFullBuffer, 16 * 12 * 3, std::uint16_t(30000));
    }
};
} // namespace

TEST(MainWindowCalculation, RealTimeNonRealTimeAndAccessors)
{
    cleanStart();
    SetPPKernelExecutor(noKernel);
    HDRMainWindow window(0, QString(), QString());
    int w = -1, h = -1;
    EXPECT_EQ(window.getDisplayImage(&w, &h), nullptr);
    EXPECT_EQ(w + h, 0);
    EXPECT_EQ(window.getOriginalImage(&w, &h), nullptr);
    EXPECT_EQ(window.progressDelay(), 0);
    QPixmap untouched;
    HDRMainWindow::rgb48ToPixmap(untouched, nullptr, 0, 4);
    EXPECT_TRUE(untouched.isNull());

    SSeries s;
    CPostProcessing setting;
    window.setExposureSeries(&s.series);
    window.setCurrentPostProcessing(&setting);
    EXPECT_EQ(window.getSeriesImage(&w, &h), s.series.m_pPreviewBuffer);
    EXPECT_EQ(QSize(w, h), QSize(8, 6));
    EXPECT_EQ(window.getOriginalImage(&w, &h), s.series.GetMaster()->m_pPreviewBuffer);
    EXPECT_EQ(window.progressDelay(), 500);

    // Real time: each change computes once.
    setting.m_bChanged = true;
    EXPECT_TRUE(computes([&] { window.updateCurrentPostProcessing(); }));
    EXPECT_FALSE(setting.m_bChanged);
    EXPECT_TRUE(window.saveProjectAct->isEnabled());
    EXPECT_EQ(window.getDisplayImage(&w, &h), postProcessingImage());
    EXPECT_EQ(window.getPostProcessingImage(&w, &h), postProcessingImage());
    EXPECT_EQ(QSize(w, h), QSize(8, 6));
    EXPECT_FALSE(computes([&] { window.updateCurrentPostProcessing(); })); // nothing changed

    // Not real time: a change only marks the preview stale; the refresh computes once.
    window.realTimeModeToggled(false);
    setting.m_bChanged = true;
    EXPECT_FALSE(computes(
        [&]
        {
            window.updateCurrentPostProcessing();
            window.updateCurrentPostProcessing();
        }));
    EXPECT_TRUE(setting.m_bChanged);
    EXPECT_TRUE(window.m_pImagePreview->isRefreshEnabled());
    EXPECT_TRUE(computes([&] { window.refreshClicked(); }));
    EXPECT_FALSE(setting.m_bChanged);
    EXPECT_FALSE(setting.m_bForceUpdate);
    EXPECT_FALSE(CRuntimeSettings::instance()->bRealtimeMode);
    EXPECT_FALSE(window.m_pImagePreview->isRefreshEnabled());
    // Switching real time on again refreshes at once.
    EXPECT_TRUE(computes([&] { window.realTimeModeToggled(true); }));

    // A preview-mode change without a run: the working image still has the preview size,
    // so the display image is the full plane.
    CRuntimeSettings::instance()->bPreviewMode = false;
    EXPECT_EQ(window.getDisplayImage(&w, &h), s.series.m_pFullBuffer);
    EXPECT_EQ(QSize(w, h), QSize(16, 12));
    // Toggling recomputes on the new plane.
    EXPECT_TRUE(computes([&] { window.previewModeToggled(false); }));
    EXPECT_EQ(window.getDisplayImage(&w, &h), postProcessingImage());
    EXPECT_EQ(QSize(w, h), QSize(16, 12));
    EXPECT_EQ(window.postProcessingUpdateDepth(), 0u);

    window.setCurrentPostProcessing(nullptr);
    window.setExposureSeries(nullptr);
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
    CRuntimeSettings::instance()->bPreviewMode = true;
}

TEST(MainWindowCalculation, DepthBracketAndFailedWorkingImage)
{
    cleanStart();
    SetPPKernelExecutor(noKernel);
    freePostProcessingImages();
    HDRMainWindow window(0, QString(), QString());
    STimer timer;
    window.setPresetPreviewTimer(&timer);

    // Without a setting the slot leaves at once and restarts the timer.
    window.updateCurrentPostProcessing();
    EXPECT_EQ(timer.stops, 1);
    EXPECT_EQ(timer.starts, std::vector<int>({20}));

    SSeries s;
    CPostProcessing setting;
    window.setExposureSeries(&s.series);
    window.setCurrentPostProcessing(&setting);
    setting.m_bChanged = true;
    timer = STimer();

    // No memory for the working image: the message is shown, the run skipped and the
    // program goes on. The message box reacts with a nested update (as a dock control
    // would), which must not restart the tile timer before the outer call ends.
    static HDRMainWindow* s_window = nullptr;
    static STimer* s_timer = nullptr;
    static int s_messages = 0;
    static std::vector<size_t> s_startsSeen;
    s_window = &window;
    s_timer = &timer;
    s_messages = 0;
    s_startsSeen.clear();
    HDRMainWindow::setCriticalMessage(+[](const QString&, const QString&)
                                      {
                                          if (++s_messages == 1) s_window->updateCurrentPostProcessing();
                                          s_startsSeen.push_back(s_timer->starts.size());
                                      });
    SetPPWorkingImageAllocator(+[](std::size_t) -> void* { return nullptr; });
    window.updateCurrentPostProcessing();
    SetPPWorkingImageAllocator(nullptr);
    HDRMainWindow::setCriticalMessage(nullptr);

    EXPECT_EQ(s_messages, 2);
    EXPECT_EQ(s_startsSeen, std::vector<size_t>({0, 0}));
    EXPECT_EQ(timer.stops, 1);
    EXPECT_EQ(timer.starts, std::vector<int>({20}));
    EXPECT_EQ(postProcessingImage(), nullptr);
    EXPECT_TRUE(setting.m_bChanged);
    EXPECT_EQ(window.postProcessingUpdateDepth(), 0u);

    // Memory again: the next change computes.
    EXPECT_TRUE(computes([&] { window.updateCurrentPostProcessing(); }));

    window.setPresetPreviewTimer(nullptr);
    window.setCurrentPostProcessing(nullptr);
    window.setExposureSeries(nullptr);
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
}

TEST(MainWindowCalculation, ChosenPresetBecomesCurrentAndIsComputed)
{
    cleanStart();
    SetPPKernelExecutor(noKernel);
    freePostProcessingImages();
    HDRMainWindow window(0, QString(), QString());
    ASSERT_NE(g_pPresetsDock, nullptr);
    ASSERT_GE(g_pPresetsDock->presetCount(), 2);
    HDRPresetGroupBox* first = g_pPresetsDock->presetBox(0);
    HDRPresetGroupBox* second = g_pPresetsDock->presetBox(1);
    SSeries s;
    window.setExposureSeries(&s.series);
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    settings->bRealtimeMode = true;

    // A chosen tile becomes current and is computed before the slot returns.
    EXPECT_TRUE(computes([&] { window.updatePostProcessing(first->postProcessing(), first); }));
    EXPECT_EQ(window.currentPostProcessing(), first->postProcessing());
    EXPECT_TRUE(first->m_bApplied);
    // The same tile again: nothing new to compute in real-time mode ...
    EXPECT_FALSE(computes([&] { window.updatePostProcessing(first->postProcessing(), first); }));
    // ... but outside it the choice forces the run, once.
    settings->bRealtimeMode = false;
    EXPECT_TRUE(computes([&] { window.updatePostProcessing(first->postProcessing(), first); }));
    EXPECT_FALSE(first->postProcessing()->m_bForceUpdate);
    settings->bRealtimeMode = true;

    // A tile preview leaves the current preset and the main result alone.
    EXPECT_FALSE(computes([&] { window.updatePostProcessing(second->postProcessing(), second, true); }));
    EXPECT_EQ(window.currentPostProcessing(), first->postProcessing());

    // The post-processing dock selects tiles by title through the window.
    IPostProcessingDockHost& host = PostProcessingDockHost();
    const int index = host.findPresetByTitle(second->title());
    ASSERT_EQ(index, 1);
    EXPECT_EQ(host.presetName(2), g_pPresetsDock->categoryTitle(2));
    EXPECT_TRUE(computes([&] { host.selectPreset(index); }));
    EXPECT_EQ(window.currentPostProcessing(), second->postProcessing());
    EXPECT_TRUE(host.isPresetHighlighted(index));
    EXPECT_FALSE(host.isPresetHighlighted(0));
    EXPECT_TRUE(second->m_bApplied);
    EXPECT_FALSE(first->m_bApplied);
    EXPECT_EQ(host.findPresetByTitle(QStringLiteral("no such preset")), -1);
    host.selectPreset(-1); // nothing to select: nothing happens
    host.selectPreset(g_pPresetsDock->presetCount());
    EXPECT_EQ(window.currentPostProcessing(), second->postProcessing());
    EXPECT_EQ(window.postProcessingUpdateDepth(), 0u);

    window.setCurrentPostProcessing(nullptr);
    window.setExposureSeries(nullptr);
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
}

namespace
{
// The kernels the pipeline ran, in order, through the program's own kernel runner.
std::vector<std::string> g_ranKernels;
// Kernels that answer as a kernel missing from the build does.
std::vector<std::string> g_missingKernels;
int runAndRecord(const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params, int stage, float start, float span, bool upload, bool readBack,
                 const SKernelRunOptions& run)
{
    g_ranKernels.emplace_back(name);
    if (std::find(g_missingKernels.begin(), g_missingKernels.end(), name) != g_missingKernels.end())
        return MP_NOTAVAILABLE;
    return OpenCLManager::getInstance()->executeKernel(name, width, height, source, destination, 6, 6, params,
                                                       stage, start, span, upload, readBack, run);
}

// An operator with the given rows (kind, then values) and a geometry row.
SOperator presetOperator(const char* kernel, std::initializer_list<std::pair<int, std::vector<float>>> rows)
{
    SOperator op;
    op.setKernel(kernel);
    for (const auto& [kind, values] : rows)
    {
        SParameter row;
        row.eType = kind;
        std::copy(values.begin(), values.end(), row.pfValues);
        op.parameters.append(row);
    }
    SParameter geometry;
    geometry.eType = eGEO;
    op.parameters.append(geometry);
    return op;
}
} // namespace

TEST(MainWindowCalculation, FailingOperatorOfAPresetIsReportedOnceAndTheOthersRun)
{
    cleanStart();
    freePostProcessingImages();
    SetPPKernelExecutor(runAndRecord);
    HDRMainWindow window(0, QString(), QString());
    auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
    ASSERT_NE(dock, nullptr);
    // The grain engine starts switched on; its kernel and the vignette's answer as kernels
    // missing from the build.
    g_missingKernels = {MP_Kernel::Vignette, MP_Kernel::AnalogGrain};
    MP_UI_SetGrainEngineActiveMode(1);
    dock->resetGrainEngine();
    ASSERT_TRUE(dock->grainAnalogButton()->isChecked());

    // A preset whose first operator has no kernel in the build, followed by a median
    // filter that has one.
    QTemporaryDir folder;
    const QString presetPath = folder.filePath("Vignette und Median.ini");
    {
        CPostProcessing written;
        written.m_strDisplayName = "Vignette und Median";
        // Median: strength, flat curve, normal layer at 100 %.
        written.m_vecOperators = {presetOperator(MP_Kernel::Vignette, {{eSLIDER, {0.8f}}}),
                                  presetOperator(MP_Kernel::DeNoiseMedian,
                                                 {{eSLIDER, {1.0f}},
                                                  {eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
                                                  {eCOMBO, {0, 100}}})};
        ASSERT_TRUE(written.savePresetTo(presetPath, true));
    }
    CPostProcessing preset;
    preset.loadPresetFrom(presetPath);
    ASSERT_EQ(preset.m_vecOperators.size(), 2);
    ASSERT_EQ(preset.m_vecOperators[1].parameters.size(), 4);
    const QString title = dock->kernelTitle(MP_Kernel::Vignette);
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(CPostProcessing::operatorTitle(preset.m_vecOperators[0]), title);

    // A noisy photograph, so that the median leaves a mark.
    SSeries s;
    for (int i = 0; i < 8 * 6 * 3; ++i)
        s.series.m_pPreviewBuffer[i] = std::uint16_t((i / 3) % 5 == 0 ? 60000 : 20000);
    window.setExposureSeries(&s.series);
    window.setCurrentPostProcessing(&preset);

    const auto run = [&]
    {
        g_ranKernels.clear();
        preset.m_bChanged = true;
        testing::internal::CaptureStdout();
        window.updateCurrentPostProcessing();
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    };
    QString output = run();
    const QString expected = title + ": nicht verfügbar";
    EXPECT_EQ(window.runFailureText(), expected);
    ASSERT_NE(window.runFailureLabel(), nullptr);
    EXPECT_EQ(window.runFailureLabel()->text(), expected);
    EXPECT_EQ(output.count(expected), 1) << output.toStdString();
    // The automatic denoise's closing message says it too.
    EXPECT_TRUE(dock->autoDenoiseMessageText().contains("Nicht angewendet: " + expected.toHtmlEscaped()));
    // The run went on: the median ran and changed the picture, and so did the grain step.
    EXPECT_EQ(g_ranKernels, std::vector<std::string>(
                                {MP_Kernel::Vignette, MP_Kernel::DeNoiseMedian, MP_Kernel::AnalogGrain}));
    EXPECT_FALSE(
        std::equal(postProcessingImage(), postProcessingImage() + 8 * 6 * 3, s.series.m_pPreviewBuffer));

    // The same failure again: still shown, not written again.
    output = run();
    EXPECT_EQ(window.runFailureLabel()->text(), expected);
    EXPECT_FALSE(output.contains(expected)) << output.toStdString();

    // Without that operator the grain is the first step that fails, named by its switch.
    preset.m_vecOperators[0].bActive = false;
    output = run();
    EXPECT_EQ(window.runFailureText(), "Natürliches Filmkorn: nicht verfügbar");
    EXPECT_EQ(output.count("Natürliches Filmkorn: nicht verfügbar"), 1);

    // Grain switched off in its section: everything runs, the status line is clear.
    dock->grainAnalogButton()->click();
    ASSERT_FALSE(dock->grainAnalogButton()->isChecked());
    run();
    EXPECT_TRUE(window.runFailureText().isEmpty());
    EXPECT_TRUE(window.runFailureLabel()->text().isEmpty());
    EXPECT_FALSE(dock->autoDenoiseMessageText().contains("Nicht angewendet"));
    EXPECT_EQ(g_ranKernels, std::vector<std::string>({MP_Kernel::DeNoiseMedian}));

    window.setCurrentPostProcessing(nullptr);
    window.setExposureSeries(nullptr);
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
    g_missingKernels.clear();
}

TEST(MainWindowState, WindowIniRoundTrip)
{
    cleanStart();
    {
        HDRMainWindow window(0, QString(), QString());
        window.showExifAct->setChecked(true);
        window.showHistogramAct->setChecked(true);
        window.compareWindowAct->setChecked(true);
        window.frameColorAct->toggle();
        window.m_pImagePreview->m_pAdditionalButton->setChecked(true);
        window.resize(640, 480);
        window.readWriteWindowSettings(true);
    }
    QSettings ini(userFile("window.ini"), QSettings::IniFormat);
    for (const char* key :
         {"window/geometry", "window/state", "infoact/checked", "infodock/width", "infodock/height",
          "exifact/checked", "histogramact/checked", "framecoloract/checked",
          "imagepreview/additional/checked", "comparewindowact/checked", "timelinewindowact/checked"})
        EXPECT_TRUE(ini.contains(key)) << key;

    HDRMainWindow window(0, QString(), QString());
    EXPECT_TRUE(window.showExifAct->isChecked());
    EXPECT_TRUE(window.showHistogramAct->isChecked());
    EXPECT_TRUE(window.showHistogramMenuAct->isChecked());
    EXPECT_TRUE(window.compareWindowAct->isChecked());
    EXPECT_FALSE(window.timelineWindowAct->isChecked());
    EXPECT_TRUE(window.frameColorAct->isChecked());
    EXPECT_EQ(window.frameColorAct->text(), "Rahmenfarbe: Ambient");
    EXPECT_TRUE(window.m_pImagePreview->m_pAdditionalButton->isChecked());
    EXPECT_EQ(window.size(), QSize(640, 480));
    // The info action is disabled without an image: the start page shows.
    EXPECT_FALSE(window.m_pInfoDockWidgetStart->isHidden());

    // Both histogram actions agree whichever fired.
    window.showHistogramMenuAct->setEnabled(true);
    window.showHistogramMenuAct->trigger();
    EXPECT_FALSE(window.showHistogramAct->isChecked());
    EXPECT_TRUE(window.m_pHistogramDock->isHidden());

    // Collapsible states: missing keys read as expanded.
    EXPECT_TRUE(window.loadCollapsibleState("PostProcessingDock/Radar"));
    window.saveCollapsibleState("PostProcessingDock/Radar", false);
    EXPECT_TRUE(window.hasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(window.loadCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(window.hasCollapsibleState(""));
    cleanStart();
}

TEST(MainWindowState, EscapeLeavesFullScreen)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    window.show();
    window.setGeometry(60, 70, 500, 400);
    window.showHistogramAct->setEnabled(true);
    window.showHistogramAct->trigger();
    ASSERT_TRUE(window.m_pHistogramDock->isVisible());
    const QRect before = window.geometry();

    window.showFullscreenAct->setEnabled(true);
    window.showFullscreenAct->trigger();
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_FALSE(window.m_pHistogramDock->isVisible());
    EXPECT_FALSE(window.toolBar->isVisible());
    EXPECT_FALSE(window.showHistogramAct->isEnabled());

    // Escape outside full screen is not taken; inside it leaves full screen.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.m_pImagePreview, &escape);
    EXPECT_FALSE(window.showFullscreenAct->isChecked());
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(AppTest::WaitFor([&] { return window.geometry() == before; }, 2000));
    EXPECT_TRUE(window.m_pHistogramDock->isVisible());
    EXPECT_TRUE(window.toolBar->isVisible());
    EXPECT_TRUE(window.showHistogramAct->isEnabled());
    EXPECT_TRUE(window.restoreDefaultWindowStateAct->isEnabled());
}

namespace
{
// Counts the wheel events that reach the object it watches.
struct SWheelCounter : QObject
{
    int wheels = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) ++wheels;
        return false;
    }
};
} // namespace

TEST(MainWindowState, WheelOverPlainComboBoxIsSwallowed)
{
    cleanStart();
    HDRMainWindow window(0, QString(), QString());
    QComboBox plain;
    GUI::CComboBox own(nullptr, false);
    SWheelCounter plainWheels, ownWheels;
    plain.installEventFilter(&plainWheels);
    own.installEventFilter(&ownWheels);
    for (QComboBox* box : {&plain, static_cast<QComboBox*>(&own)})
    {
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
    EXPECT_EQ(plainWheels.wheels, 0);
    EXPECT_EQ(ownWheels.wheels, 1);
}

TEST(MainWindowCalculation, ActivatingASeriesSwitchesToResultMode)
{
    cleanStart();
    SetPPKernelExecutor(noKernel);
    HDRMainWindow window(0, QString(), QString());
    SSeries s;
    window.setExposureSeries(&s.series);
    window.activateExposureSeries(false, true, false);
    EXPECT_FALSE(window.m_pImagePreview->isHidden());
    EXPECT_FALSE(window.toolBarImage->isHidden());
    EXPECT_TRUE(window.m_pInfoDockWidgetStart->isHidden());
    for (QAction* action : {window.showInfoAct, window.frameColorAct, window.saveResultImageAct,
                            window.postProcessingAct, window.showHistogramAct, window.showFullscreenAct})
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    // Switched on with the result.
    for (QAction* action : {window.saveProjectAsAct, window.setUndoAct, window.timelineWindowAct})
    {
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        EXPECT_FALSE(window.isComingLater(action));
    }
    EXPECT_EQ(window.toolBar->actions().value(0), window.newProjectAct);
    // The presets dock's highlighted tile became the current preset.
    ASSERT_NE(g_pPresetsDock, nullptr);
    ASSERT_NE(g_pPresetsDock->activePresetBox(), nullptr);
    EXPECT_EQ(window.currentPostProcessing(), g_pPresetsDock->activePresetBox()->postProcessing());
    EXPECT_TRUE(g_pPresetsDock->activePresetBox()->m_bApplied);

    // The series loses its images: the image actions go off again.
    window.setExposureSeries(nullptr);
    window.showSeriesImage(false, true, false);
    EXPECT_FALSE(window.saveResultImageAct->isEnabled());
    EXPECT_FALSE(window.showHistogramMenuAct->isEnabled());
    SetPPKernelExecutor(nullptr);
}

namespace
{
// A pipeline that brightens every sample, so that the result differs from the original.
int brightenKernel(const char*, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                   MP_Params*, int, float, float, bool, bool, const SKernelRunOptions&)
{
    if (source == nullptr || destination == nullptr) return 0;
    for (std::size_t i = 0; i < std::size_t(width) * std::size_t(height) * 3; ++i)
        destination[i] = std::uint16_t(std::min(65535, source[i] + 25000));
    return 0;
}

void rightButton(QWidget* view, QEvent::Type type)
{
    const QPointF at(4, 4);
    QMouseEvent event(type, at, view->mapToGlobal(at), Qt::RightButton,
                      type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}
} // namespace

TEST(MainWindowPreview, BeforeAfterReturnsToTheResult)
{
    cleanStart();
    SetPPKernelExecutor(brightenKernel);
    HDRMainWindow window(0, QString(), QString());
    window.show();
    SSeries s;
    window.setExposureSeries(&s.series);
    window.activateExposureSeries(false, true, false);
    HDRImagePreview* preview = window.m_pImagePreview;
    auto shown = [preview] { return preview->m_pPreviewLabel->pixmap().toImage(); };
    const QImage result = shown();
    ASSERT_FALSE(result.isNull());

    // Held: the original; released: the result again, as often as the user likes.
    QWidget* view = preview->m_pScrollArea->viewport();
    for (int round = 0; round < 2; ++round)
    {
        rightButton(view, QEvent::MouseButtonPress);
        const QImage original = shown();
        EXPECT_FALSE(original.isNull());
        EXPECT_NE(original, result);
        rightButton(view, QEvent::MouseButtonRelease);
        EXPECT_EQ(shown(), result);
    }

    // Before the first run of the pipeline the result is the series image.
    window.setCurrentPostProcessing(nullptr);
    freePostProcessingImages();
    EXPECT_FALSE(window.swapToResultImage().isNull());

    window.setExposureSeries(nullptr);
    SetPPKernelExecutor(nullptr);
}

namespace
{
// The window's commands: its actions, without menu titles, toolbar switches and separators.
QList<QAction*> commands(const HDRMainWindow& window)
{
    QList<QAction*> list;
    for (QAction* action : window.findChildren<QAction*>())
    {
        if (action->isSeparator() || (action->menu() != nullptr && action->text().isEmpty())) continue;
        // Context entries of the dock's lists act on list rows; they are no window commands.
        if (qobject_cast<const QListWidget*>(action->parent()) != nullptr) continue;
        bool menuTitle = false;
        for (const QMenu* menu : window.findChildren<QMenu*>())
            menuTitle = menuTitle || menu->menuAction() == action;
        for (const QToolBar* bar : window.findChildren<QToolBar*>())
            menuTitle = menuTitle || bar->toggleViewAction() == action;
        if (!menuTitle) list << action;
    }
    return list;
}
} // namespace

TEST(MainWindowActions, CommandsOfLaterVersionsAreDisabledWithTheirToolTip)
{
    // A start without the project code's commands: only what this build has is on offer.
    cleanStart();
    SetPPKernelExecutor(noKernel);
    HDRMainWindow window(0, QString(), QString());
    const QString tip = "Diese Funktion folgt in einer späteren Version.";
    EXPECT_EQ(HDRMainWindow::laterToolTip(), tip);

    // What the program has stays on offer.
    for (QAction* action : {window.newProjectAct, window.loadImageAct, window.saveResultImageAct,
                            window.printResultImageAct, window.clipboardResultImageAct, window.sendResultImageToAct,
                            window.sendResultImageToNoActs[3], window.sendResultImageToPellmoraAct,
                            window.historyShowAct, window.showHistogramMenuAct, window.showInfoAct, window.propertiesAct,
                            window.restoreDefaultWindowStateAct, window.resetInterfaceSettingsAct,
                            window.postProcessingAct, window.frameColorAct, window.exitAct, window.openProjectAct,
                            window.exampleProject1Act, window.saveProjectAct, window.setUndoAct, window.getUndoAct,
                            window.timelineWindowAct, window.importAddonAct, window.removeAddonAct,
                            window.infoAddonAct, window.shortcutAct, window.statisticAct, window.aboutAct,
                            window.benchmarkAct, window.rawDevelopmentAct, window.resetGfxCalcSettingsAct, window.rawformatAct,
                            window.rawModuleAct, window.styleSheetFreeAct, window.styleSheetActs[0], window.fontSizeActs[4],
                            window.fontFamilyActs[0], window.resetGrainEngineModeSettingsAct,
                            window.compareWindowAct, window.showExifAct, window.panoramaViewAct,
                            window.sequencePlayerAct})
        EXPECT_FALSE(window.isComingLater(action)) << action->text().toStdString();
    // The loupe's compare window is part of the program.
    const QPushButton* compareButton =
        static_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget)->radarWindowButton();
    EXPECT_TRUE(compareButton->isEnabled());
    EXPECT_FALSE(compareButton->toolTip().contains(tip));
    // So is the selective painter, opened from the dock's local-adjustments section.
    const QPushButton* painterButton =
        static_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget)->selectivePainterOpenButton();
    EXPECT_TRUE(painterButton->isEnabled());
    EXPECT_FALSE(painterButton->toolTip().contains(tip));
    // The logo shows the news or the home page.
    EXPECT_TRUE(window.logoButton->isEnabled());
    for (const QPushButton* button : {window.m_pPresetsDockWidget->findChild<QPushButton*>("shopButton")})
    {
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->toolTip(), tip);
    }
    EXPECT_TRUE(window.extrasMenu->toolTipsVisible());

    // Whatever switches commands on (a result, a change, full screen and back), a command
    // of a later version stays off and keeps its tool tip.
    SSeries s;
    window.setExposureSeries(&s.series);
    window.activateExposureSeries(false, true, false);
    window.resultChanged();
    window.showFullscreenAct->setChecked(true);
    window.showFullscreenClicked();
    window.showFullscreenAct->setChecked(false);
    window.showFullscreenClicked();
    // (Every menu command is built now; a command marked for later joins this check.)
    for (QAction* action : commands(window))
    {
        SCOPED_TRACE(action->text().toStdString());
        if (!window.isComingLater(action)) continue;
        EXPECT_FALSE(action->isEnabled());
        EXPECT_EQ(action->toolTip(), tip);
    }

    // No command on offer leads to a stub: triggering each one (twice, so switches return)
    // prints no "not available". Commands that open modal dialogs or end the program are
    // left out.
    QList<QAction*> modal = {window.propertiesAct,      window.exitAct,          window.resetInterfaceSettingsAct,
                                   window.loadImageAct,       window.saveResultImageAct, window.openProjectAct,
                                   window.saveProjectAct,     window.saveProjectAsAct,   window.exampleProject1Act,
                                   window.exampleProject2Act, window.exampleProject3Act, window.setUndoAct,
                                   window.getUndoAct,         window.shortcutAct,        window.statisticAct,    window.aboutAct,
                                   window.benchmarkAct,
                                   window.importAddonAct,     window.removeAddonAct,     window.infoAddonAct,
                                   window.rawDevelopmentAct,  window.resetGfxCalcSettingsAct, window.rawformatAct,
                                   window.rawModuleAct,
                                   window.styleSheetFreeAct,  window.homepageAct,        window.updateCheckAct,
                                   // Without a PDF viewer (as here) the manual's box asks what to do.
                                   window.helpAct,
                                   window.batchProcessingAct, window.batchProcessingHDR32Act,
                                   window.exposureSeriesBrowseAct, window.panoramaViewAct,
                                   window.sequencePlayerAct,              window.historyShowAct,
                                   window.printResultImageAct, window.sendResultImageToAct,
                                   window.sendResultImageToPellmoraAct,
                                   window.findChild<QAction*>(QStringLiteral("createExposureSeriesAct")),
                                   window.findChild<QAction*>(QStringLiteral("exportExposureSeriesAct")),
                                   window.findChild<QAction*>(QStringLiteral("stackImagesAct"))};
    // Each editor entry asks for its program first.
    for (QAction* editor : window.sendResultImageToNoActs)
        modal.append(editor);
    testing::internal::CaptureStdout();
    for (QAction* action : commands(window))
        if (action->isEnabled() && !modal.contains(action) && action != window.newProjectAct)
        {
            action->trigger();
            action->trigger();
        }
    for (QAction* action : commands(window))
        if (!action->isEnabled()) action->trigger();
    // The style picks among them take effect together, as when control returns to the loop.
    window.applyPendingStyle();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("not available"), std::string::npos) << output;

    window.setCurrentPostProcessing(nullptr);
    window.setExposureSeries(nullptr);
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
}

TEST(MainWindowView, StatusLineShowsWhatTheResultLacks)
{
    // With NIVOREL_SCREENSHOT set to a file path ("x.png"), the window is saved beside it
    // ("x-window.png") and so is the Extras menu with its later-version commands
    // ("x-extras.png").
    cleanStart();
    SetPPKernelExecutor(runAndRecord);
    g_missingKernels = {MP_Kernel::AnalogGrain}; // the grain answers as a kernel missing from the build
    MP_UI_SetGrainEngineActiveMode(1);
    HDRMainWindow window(0, QString(), QString());
    window.resize(1280, 800);
    window.show();

    // A photograph of 400 x 300 with a soft gradient.
    CExposureSeries* series = new CExposureSeries;
    auto* exposure = new CExposure;
    exposure->m_iWidth = exposure->m_iPreviewWidth = 400;
    exposure->m_iHeight = exposure->m_iPreviewHeight = 300;
    ASSERT_TRUE(exposure->AllocateBuffers());
    series->AppendExposure(exposure);
    series->m_pMaster = exposure;
    ASSERT_TRUE(series->AllocateBuffers());
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            for (int c = 0; c < 3; ++c)
                series->m_pPreviewBuffer[(y * 400 + x) * 3 + c] =
                    series->m_pFullBuffer[(y * 400 + x) * 3 + c] = std::uint16_t(6000 + x * 80 + y * 40 * c);
    window.setExposureSeries(series);
    window.activateExposureSeries(false, true, false);
    AppTest::Pump(300);

    ASSERT_NE(window.runFailureLabel(), nullptr);
    EXPECT_TRUE(window.runFailureLabel()->isVisible());
    EXPECT_EQ(window.runFailureLabel()->text(), "Natürliches Filmkorn: nicht verfügbar");
    const QString base = qEnvironmentVariable("NIVOREL_SCREENSHOT");
    const QFileInfo info(base);
    const auto shot = [&](QWidget* widget, const char* part)
    {
        if (base.isEmpty()) return;
        EXPECT_TRUE(widget->grab().save(info.path() + "/" + info.completeBaseName() + "-" + part + ".png"));
    };
    shot(&window, "window");
    window.extrasMenu->popup(window.mapToGlobal(QPoint(120, 30)));
    AppTest::Pump(200);
    EXPECT_TRUE(window.extrasMenu->isVisible());
    shot(window.extrasMenu, "extras");
    window.extrasMenu->hide();

    window.setCurrentPostProcessing(nullptr);
    window.setExposureSeries(nullptr);
    delete series;
    freePostProcessingImages();
    SetPPKernelExecutor(nullptr);
    g_missingKernels.clear();
}
