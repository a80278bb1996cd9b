// The fusion dock in the main window: its host, and the window's answers to the dock's
// requests (fuse again, recompute or clear the ghost maps).
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDRStatistic.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "display/HDRImagePreview.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "gui/HDRProgressThread.h"
#include "gui/HDRSlider.h"
#include "model/ExposureSeries.h"
#include "project/PlaneExport.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "tools/HDROperatorDockWidget.h"

#include <QPushButton>

namespace
{
// The fusion dock reaches the program through this class. It looks the main window, the RAW
// development window and the series up at call time, so it holds no pointer that could go stale.
// When one of them is missing, a command does nothing and a query answers false or an empty value.
class COperatorDockHost : public IOperatorDockHost
{
public:
    void deGhostUpdated(bool force) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->deGhostUpdated(force);
    }
    void deGhostReset(bool force) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->deGhostReset(force);
    }
    void forceOperatorUpdate() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->forceOperatorUpdate();
    }
    // On false the caller's settings are left untouched, so their earlier content stays in force.
    bool rawDevelopmentDeGhost(SDeGhostSettings& settings) override
    {
        if (g_pRawDevelopmentWindow == nullptr) return false;
        settings = g_pRawDevelopmentWindow->deGhostControls().read();
        return true;
    }
    void syncRawDevelopmentDeGhost(const SDeGhostSettings& settings) override
    {
        if (g_pRawDevelopmentWindow != nullptr) g_pRawDevelopmentWindow->syncFromOperatorDock(settings);
    }
    // Measures the image the window currently shows for the series, not the single exposures. The
    // mean is written only together with true; a missing image or an empty size leaves it as it
    // was.
    bool seriesMeanLuminance(float& mean) override
    {
        if (g_pMainWindow == nullptr || g_pExposureSeries == nullptr) return false;
        int w = 0, h = 0;
        const std::uint16_t* image = g_pMainWindow->getSeriesImage(&w, &h);
        if (image == nullptr || w <= 0 || h <= 0) return false;
        mean = MP_GetMeanLuminance(float(w), float(h), image);
        return true;
    }
    // Reads the value stored in the series and calculates nothing, so unlike the mean it needs
    // neither the main window nor an image.
    bool seriesDynamicRange(float& range) override
    {
        if (g_pExposureSeries == nullptr) return false;
        range = g_pExposureSeries->m_fDynamicRange;
        return true;
    }
    bool previewMode() override { return CRuntimeSettings::instance()->bPreviewMode; }
    bool previewModeButtonVisible() override
    {
        HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->m_pImagePreview : nullptr;
        // Qt reports a widget as visible only while its parents are shown too, so a hidden preview
        // also gives false here.
        return preview != nullptr && preview->m_pPreviewModeButton != nullptr &&
               preview->m_pPreviewModeButton->isVisible();
    }
    void togglePreviewModeButton() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->togglePreviewModeButton();
    }
    void saveViewState() override
    {
        if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr)
            g_pMainWindow->m_pImagePreview->saveViewState();
    }
    void restoreViewState() override
    {
        if (g_pMainWindow != nullptr && g_pMainWindow->m_pImagePreview != nullptr)
            g_pMainWindow->m_pImagePreview->restoreViewState();
    }
    bool safetyQuestions() override { return g_pMainWindow != nullptr && g_pMainWindow->safetyQuestions(); }
    void count(const char* counter) override
    {
        if (g_pMainWindow != nullptr && g_pMainWindow->m_pHDRStatistic != nullptr)
            g_pMainWindow->m_pHDRStatistic->count(QString::fromLatin1(counter), 1);
    }
    void returnToHostApplication() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->returnToHostApplication();
    }
    void closeProgram() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->exit();
    }
    void saveDepthMap() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->saveDepthMap();
    }
    const CAddonTable* addonTable() const override
    {
        return g_pMainWindow != nullptr ? &g_pMainWindow->addonTable() : nullptr;
    }
    QString addonFolder() const override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->userFolder() : QString();
    }
    // The parameter is a reference to an array of three, so passing an array of another size does
    // not compile.
    void styleExportButtons(QPushButton* const (&green)[3], QPushButton* red) override
    {
        if (g_pMainWindow == nullptr) return;
        for (QPushButton* b : green)
            g_pMainWindow->SetGreenButtonStyleSheet(b);
        g_pMainWindow->SetRedButtonStyleSheet(red);
    }
};

CWindowHost<COperatorDockHost, IOperatorDockHost, &OperatorDockHost, &SetOperatorDockHost> s_operatorDockHost;
} // namespace

QObject* CToolWindows::createHDROperatorDock(HDRMainWindow& window)
{
    // The host goes in before the dock is built, so that it is already in place for anything the
    // dock asks during its construction.
    s_operatorDockHost.install();
    auto* dock = BuildHiddenDock<HDROperatorDockWidget>(window, window.m_pHDROperatorDock,
                                                        HDRMainWindow::tr("HDR Algorithmen"));
    // A direct connection runs the slot inside the emit and in the emitting thread. In realtime
    // mode the series is therefore fused and displayed by the time the dock's code continues.
    QObject::connect(dock, &HDROperatorDockWidget::operatorUpdated, &window, &HDRMainWindow::operatorUpdated,
                     Qt::DirectConnection);
    QObject::connect(dock, &HDROperatorDockWidget::operatorUpdatedForced, &window,
                     &HDRMainWindow::operatorUpdatedForced, Qt::DirectConnection);
    QObject::connect(dock, &QDockWidget::visibilityChanged, &window, &HDRMainWindow::dockVisibilityChanged);
    return dock;
}

void CToolWindows::releaseHDROperatorDock(HDRMainWindow& /*window*/)
{
    s_operatorDockHost.release();
}

// ---- the window's answers ------------------------------------------------------------------

// A changed operator fuses the series only while the series is being worked on, that is
// while the exposure dock is up (the dock modes show it together with the fusion dock).
bool HDRMainWindow::fusionDockActive() const
{
    if (m_pExposureSeries == nullptr || m_pExposureSeries->GetExposureCount() == 0) return false;
    // isHidden() looks at the dock's own state, not at its parents, so a dock that is merely off
    // screen with its main window still counts as up.
    return m_pExposureSeriesDock != nullptr && !m_pExposureSeriesDock->isHidden();
}

void HDRMainWindow::saveDepthMap()
{
    // A series without a depth map hands over one black pixel, as the pipeline reads it.
    static const std::uint16_t noDepthMap[3] = {0, 0, 0};
    const CExposureSeries* series = m_pExposureSeries;
    if (series != nullptr && series->m_pDepthMap != nullptr && series->m_iDepthMapWidth > 0 &&
        series->m_iDepthMapHeight > 0)
        PlaneExport::saveDepthMap(series->m_pDepthMap, series->m_iDepthMapWidth, series->m_iDepthMapHeight);
    else
        PlaneExport::saveDepthMap(noDepthMap, 1, 1);
}

// The unforced path. Outside realtime mode it only marks the preview as modified, and the old
// picture stays on display.
void HDRMainWindow::operatorUpdated()
{
    if (!fusionDockActive()) return;
    if (!CRuntimeSettings::instance()->bRealtimeMode)
    {
        // The refresh button fuses when the user asks.
        if (m_pImagePreview != nullptr) m_pImagePreview->setModified(true);
        return;
    }
    {
        // The block ends the progress object before the display is refreshed.
        HDRProgressThread progress(1, progressDelay());
        m_pExposureSeries->CalculateHDR(false);
    }
    showSeriesImage(true, true, true);
}

// Fuses even when realtime mode is off and passes true to CalculateHDR. The dock check still
// applies, and it also guarantees that the series pointer is valid below.
void HDRMainWindow::operatorUpdatedForced()
{
    if (!fusionDockActive()) return;
    {
        HDRProgressThread progress(1, progressDelay());
        m_pExposureSeries->CalculateHDR(true);
    }
    showSeriesImage(true, true, true);
}

void HDRMainWindow::forceOperatorUpdate()
{
    operatorUpdatedForced();
}

// Rebuilds the ghost maps whether or not the exposure dock is up. The fusion that may follow goes
// through fusionDockActive, so with that dock hidden the maps change but the picture does not.
void HDRMainWindow::deGhostUpdated(bool bForceOperatorUpdate)
{
    if (m_pExposureSeries == nullptr || m_pExposureSeries->GetExposureCount() == 0) return;
    {
        HDRProgressThread progress(1, progressDelay());
        // Clearing comes first and is unconditional: with de-ghosting switched off, or without a
        // RAW development window, the series ends up without ghost maps. Switch and strength are
        // read from that window, so a value changed in the fusion dock counts only once it has
        // arrived there.
        m_pExposureSeries->ClearGhostMaps();
        if (m_pRawDevelopmentWindow != nullptr && m_pRawDevelopmentWindow->importSettings().bDeGhost)
            m_pExposureSeries->DeGhost(m_pRawDevelopmentWindow->m_pDeGhostSlider->relativeValue());
    }
    // Called after the block, because the forced update opens a progress object of its own.
    if (bForceOperatorUpdate) forceOperatorUpdate();
}

// Drops the maps without computing new ones, whatever the de-ghost switch says. A series with no
// exposures passes this check, but a forced update then stops at fusionDockActive.
void HDRMainWindow::deGhostReset(bool bForceOperatorUpdate)
{
    if (m_pExposureSeries == nullptr) return;
    m_pExposureSeries->ClearGhostMaps();
    if (bForceOperatorUpdate) forceOperatorUpdate();
}
