// The table of the main window's docks and tool windows, and the factories of the
// shell's own docks (information docks, start screen, image preview).
#include "app/ToolWindows.h"

#include "app/HDRMainWindow.h"

#include "display/HDRImagePreview.h"
#include "display/HDRInfoDockWidget.h"
#include "gui/GUI_Hooks.h"
#include "gui/HDRWelcomeWindow.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

#include <cstring>

namespace
{
using W = HDRMainWindow;
using C = CToolWindows;
// Command texts are translated in context HDRMainWindow when the commands are made.

// clang-format off
const SToolWindowRow kRows[] = {
    {1, "m_pExposureSeriesDock", "m_pExposureSeriesDock", "createExposureDock", &C::createExposureDock,
     &C::releaseExposureDock, {}},
    {2, "m_pHDROperatorDock", "m_pHDROperatorDock", "createHDROperatorDock", &C::createHDROperatorDock,
     &C::releaseHDROperatorDock, {}},
    {3, "m_pExifDock", "m_pExifDock", "createExifDock", &C::createExifDock, nullptr,
     {&W::showExifAct, "showExifInfo",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Exif"),
      &W::showExifClicked, true, false, {EMainMenu::View, 10}}},
    {4, "m_pHistogramDock", "m_pHistogramDock", "createHistogramDock", &C::createHistogramDock, nullptr,
     {&W::showHistogramMenuAct, "histogramm",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Histogramm"),
      &W::showHistogramClicked, true, false,
      {EMainMenu::View, 20}}},
    {5, "m_pPostProcessingDockWidget", "m_pPostProcessingDockWidget", "createPostProcessingDock",
     &C::createPostProcessingDock, &C::releasePostProcessingDock, {}},
    {6, "m_pPresetsDockWidget", "m_pPresetsDockWidget", "createPresetDock", &C::createPresetsDock,
     &C::releasePresetsDock, {}},
    {7, "m_pWelcomeWindow", "m_pWelcomeWindow", "createStartScreen", &C::createStartScreen, nullptr, {}},
    {8, "m_pInfoDockWidget", "m_pInfoDockWidget", "createInfoDock", &C::createInfoDock, &C::releaseInfoDock,
     {&W::showInfoAct, "help",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Informationsfenster"),
      &W::showInfoClicked, true, false, {}}},
    {9, "m_pInfoDockWidgetStart", "m_pInfoDockWidgetStart", "createInfoDockStart", &C::createInfoDockStart,
     nullptr, {}},
    {10, "m_pRawDevelopmentWindow", nullptr, "createRAWDevelopmentWindow", &C::createRAWDevelopmentWindow, nullptr,
     {&W::rawDevelopmentAct, "rawdevelopment",
      QT_TRANSLATE_NOOP("HDRMainWindow", "RAW-Entwicklung nivorel..."),
      &W::rawDevelopmentActionClicked, false, true,
      {EMainMenu::Extras, 10}}},
    {11, "m_pAboutWindow", "about_window", "createAboutWindow", &C::createAboutWindow, nullptr,
     {&W::aboutAct, "About",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Über Nivorel..."),
      &W::about, false, true, {EMainMenu::Information, 60}}},
    {12, "m_pShortcutWindow", "shortcut_window", "createShortcutWindow", &C::createShortcutWindow, nullptr,
     {&W::shortcutAct, "ShortCutWindow",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Shortcut Window..."),
      &W::shortcut, false, true,
      {EMainMenu::Information, 20}}},
    {13, "m_pRawformatWindow", "Rawformat window", "createRawformatWindow", &C::createRawformatWindow, nullptr,
     {&W::rawformatAct, "RawFormatWindow",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Rawformat Window..."),
      &W::rawformat, false, true,
      {EMainMenu::Information, 30}}},
    {14, "m_pTMStyleWindow", "tmstyle_window", "createTMStyleWindow", &C::createTMStyleWindow, nullptr, {}},
    {15, "m_pGrainDefaultWindow", "graindefault_window", "createGrainDefaulWindow",
     &C::createGrainDefaultWindow, nullptr,
     {&W::resetGrainEngineModeSettingsAct, "GlobalReset_GrainEngine",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Natürliches Korn"),
      &W::resetGrainEngineModeSettings, false,
      true, {EMainMenu::Reset, 20}}},
    {16, "m_pGradientWindow", "gradient_window", "createGradientWindow", nullptr, nullptr, {}},
    {17, "m_pStyleSelectWindow", "styleseelect_window", "createStyleSelectWindow",
     &C::createStyleSelectWindow, nullptr, {}},
    {18, "m_pPanoramaView", "panorama_window", "createPanoramaWindow", &C::createPanoramaWindow, nullptr,
     {&W::panoramaViewAct, "panorama",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Panorama Viewer"),
      &W::panoramaView, false, true, {EMainMenu::View, 32}}},
    {19, "m_pHistoryView", "history_window", "createHistoryWindow", &C::createHistoryWindow, nullptr,
     {&W::historyShowAct, "History",
      QT_TRANSLATE_NOOP("HDRMainWindow", "History anzeigen..."),
      &W::historyShow, false, true, {EMainMenu::File, 50}}},
    {20, "m_pAlgorithmBrowser", "HDRalgorithmbrowser", "createAlgorithmBrowserWindow",
     &C::createAlgorithmBrowserWindow, &C::releaseAlgorithmBrowserWindow, {}},
    {21, "m_pGeometryPainter", "geometry_painter_window", "createGeometyPainterWindow", &C::createGeometryPainterWindow,
     nullptr, {}},
    {22, "m_pStencilPainter", "stencil_painter_window", "createStencilPainterWindow", &C::createStencilPainterWindow,
     nullptr, {}},
    {23, "m_pSequencePlayer", "sequence_player_window", "createSequencePlayerWindow",
     &C::createSequencePlayerWindow, nullptr,
     {&W::sequencePlayerAct, "SequencePlayer",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Bildsequenz Player"),
      &W::sequencePlayer, false, false, {EMainMenu::View, 34}}},
    {24, "m_pCompareDock", "compare_window", "createCompareDock", &C::createCompareDock, &C::releaseCompareDock,
     {&W::compareWindowAct, "CompareWindow",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Compare Window"),
      &W::OnCompareWindowAct, true, true, {}}},
    {25, "m_pTimelineDock", "timeline_window", "createTimelineDock", &C::createTimelineDock,
     &C::releaseTimelineDock,
     {&W::timelineWindowAct, "Timeline",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline"),
      &W::OnTimelineWindowAct, true, false,
      {EMainMenu::Extras, 90}}},
    {26, "m_pRawModule", "raw_adjust_window", "createRAWModule", &C::createRAWModule, &C::releaseRAWModule,
     {&W::rawModuleAct, "RawModule",
      QT_TRANSLATE_NOOP("HDRMainWindow", "RAW-Anpassung..."),
      &W::rawModule, false, false,
      {EMainMenu::Extras, 15}}},
    {27, "m_pSelectivePainter", "selective_painter_window", "createSelectivePainter", &C::createSelectivePainter, nullptr,
     {}},
    {28, "m_pSRCompareWindow", "super_resolution_compare_window", nullptr, &C::createSRCompareWindow, nullptr, {}},
    {29, "m_pTextureSelector", "texture_selector_window", "createTextureSelector", nullptr, nullptr, {}},
    {30, "m_pStatisticWindow", "statistic_window", "createStatisticWindow", &C::createStatisticWindow, nullptr,
     {&W::statisticAct, "Statistic",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Statistik"),
      &W::statistic, false, true, {EMainMenu::Information, 45}}},
    {31, "m_pBenchmarkWindow", "benchmark_window", "createBenchmarkWindow", &C::createBenchmarkWindow, nullptr,
     {&W::benchmarkAct, "Benchmark",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Benchmark"),
      &W::benchmark, false, true, {EMainMenu::Extras, 30}}},
    {32, "m_pCropWindow", "crop_window", "createCropWindow", &C::createCropWindow, &C::releaseCropWindow, {}},
    {33, "m_pBatchWindow", "batch_window", "createBatchWindow", &C::createBatchWindow, &C::releaseBatchWindow,
     {&W::batchProcessingAct, "batch",
      QT_TRANSLATE_NOOP("HDRMainWindow", "Stapelverarbeitung..."),
      &W::batchProcessing, false, true, {EMainMenu::File, 42}}},
    {34, "m_pPresetCombineWindow", "preset_combine_window", "createPresetCombineWindow",
     &C::createPresetCombineWindow, nullptr, {}},
    {35, "m_pImagePreview", nullptr, "createImagePreview", &C::createImagePreview, nullptr, {}},
};
// clang-format on
} // namespace

// The span views the static table, so it stays valid for the whole run. Its order is the
// construction order. For example, the operator dock (2) and the post-processing dock (5) are
// built before the RAW dialog (10) and the stencil painter (22), whose factories use them.
std::span<const SToolWindowRow> ToolWindowRows()
{
    return kRows;
}

// A linear search over the 35 rows, comparing with strcmp, so id must be a valid string. The first
// match wins: with duplicate ids, a later row would never be found.
const SToolWindowRow* ToolWindowRow(const char* id)
{
    for (const SToolWindowRow& row : kRows)
        if (std::strcmp(row.id, id) == 0) return &row;
    // No row keeps a window in a member of that name.
    return nullptr;
}

// ---- the shell's own docks ---------------------------------------------------------------

QObject* CToolWindows::createInfoDock(HDRMainWindow& window)
{
    // The information dock starts hidden. Its close button is reported to the window, which hides
    // it through infoDockClosed.
    auto* dock = BuildHiddenDock<HDRInfoDockWidget>(window, window.m_pInfoDockWidget,
                                                    HDRMainWindow::tr("Informationen"));
    QObject::connect(dock, &HDRInfoDockWidget::closeClicked, &window, &HDRMainWindow::infoDockClosed);
    // The dock is published in g_pInfoDock, and the window is installed as the GUI layer's
    // info-dock hooks. releaseInfoDock takes both back.
    g_pInfoDock = dock;
    GUI::SetInfoDockHooks(&window);
    return dock;
}

void CToolWindows::releaseInfoDock(HDRMainWindow& window)
{
    // Each take-back compares first. A hook or global pointer that something else has set since is
    // left as it is.
    if (GUI::InfoDockHooks() == &window) GUI::SetInfoDockHooks(nullptr);
    if (g_pInfoDock == window.m_pInfoDockWidget) g_pInfoDock = nullptr;
}

// Unlike the other information dock, this start-page dock is visible from the start. It has no
// title and no close connection, and it is not published in g_pInfoDock.
QObject* CToolWindows::createInfoDockStart(HDRMainWindow& window)
{
    auto* dock = new HDRInfoDockWidget(QString(), &window);
    window.m_pInfoDockWidgetStart = dock;
    dock->setVisible(true);
    dock->setStartPageMode(true);
    // An empty title bar widget: the start page shows no title bar. The dock owns it.
    dock->setTitleBarWidget(new QWidget());
    dock->setAutoResize(false);
    return dock;
}

// The preview becomes the central widget and owns the image toolbar; both start hidden.
// Frame-colour toggles reach the preview, and its heatmap button is forwarded to the window. This
// is row 35, the last, so every other factory has already run. That is why m_pCropWindow is
// already set here when the crop window's factory exists.
QObject* CToolWindows::createImagePreview(HDRMainWindow& window)
{
    auto* preview = new HDRImagePreview(&window, window.toolBarImage);
    window.m_pImagePreview = preview;
    window.setCentralWidget(preview);
    preview->setVisible(false);
    window.toolBarImage->setVisible(false);
    QObject::connect(window.frameColorAct, &QAction::toggled, preview, &HDRImagePreview::updateFrameColor);
    QObject::connect(preview, &HDRImagePreview::showHeatmapClicked, &window,
                     &HDRMainWindow::showHeatmapClicked);
    // Cropping the images asks the crop window for the rectangle; a build without it keeps
    // the button disabled. The toolbar keeps its widgets' enabled state with their actions.
    if (window.m_pCropWindow == nullptr)
    {
        // The crop button sits in the toolbar through a widget action. Disabling only the button
        // would be undone when the toolbar syncs it with its action, so the action is disabled as
        // well.
        for (QAction* action : window.toolBarImage->actions())
            if (window.toolBarImage->widgetForAction(action) == preview->m_pCropButton) action->setEnabled(false);
        preview->m_pCropButton->setEnabled(false);
        // The tool tip marks the feature as coming later, instead of leaving a silent disabled
        // button.
        preview->m_pCropButton->setToolTip(HDRMainWindow::laterToolTip());
    }
    return preview;
}

// window.createStartScreen runs before the welcome window is constructed from m_strWelcomeText and
// m_strUserFolder. The welcome window starts hidden.
QObject* CToolWindows::createStartScreen(HDRMainWindow& window)
{
    window.createStartScreen();
    auto* welcome = new HDRWelcomeWindow(&window, window.m_strWelcomeText, window.m_strUserFolder);
    window.m_pWelcomeWindow = welcome;
    welcome->hide();
    return welcome;
}
