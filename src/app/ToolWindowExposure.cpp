// The exposure dock in the main window: its host, and the window's exposure commands that
// the dock's panels send (take an image into the fusion or out of it, delete, display and
// weight one image, re-expose it).
#include "app/AppPaths.h"
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "gui/HDRProgressThread.h"
#include "gui/HDRSlider.h"
#include "model/ExposureSeries.h"
#include "tools/CSequencePlayer.h"
#include "tools/HDRExifDockwidget.h"
#include "tools/HDRExposureDockWidget.h"
#include "tools/HDRPanoramaView.h"

#include <QFile>
#include <QSettings>
#include <QSignalBlocker>

namespace
{
// Each request is forwarded to the main window of the same name and is dropped when there is no
// main window. count adds one to the named statistic.
class CExposureDockHost : public IExposureDockHost
{
public:
    void clearExposureLabelMarks() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->clearExposureLabelMarks();
    }
    void recalcFusion(bool show) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->recalcFusion(show);
    }
    void removeUnusedExposures() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->removeUnusedExposures();
    }
    void calcExposureSeriesAnalysis() override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->calcExposureSeriesAnalysis();
    }
    void count(const char* counter) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->countStatistic(QString::fromLatin1(counter), 1);
    }
};

// Installed before the dock is built in createExposureDock, and released in releaseExposureDock.
CWindowHost<CExposureDockHost, IExposureDockHost, &ExposureDockHost, &SetExposureDockHost> s_exposureDockHost;
} // namespace

QObject* CToolWindows::createExposureDock(HDRMainWindow& window)
{
    s_exposureDockHost.install();
    // BuildHiddenDock is handed the window's m_pExposureSeriesDock slot along with the title, and
    // the dock it returns is wired below.
    auto* dock = BuildHiddenDock<HDRExposureDockWidget>(window, window.m_pExposureSeriesDock,
                                                        HDRMainWindow::tr("Belichtungsreihe"));
    using W = HDRMainWindow;
    using P = HDRExposureGroupBox;
    // Each of the dock's exposure panels gets its own connections, so every panel's signals reach
    // the same window slots.
    for (HDRExposureGroupBox* panel : dock->m_pExposureGroupBoxes)
    {
        // The window's handler runs first; the dock then clears the other highlights.
        QObject::connect(panel, &P::activateExposure, &window, &W::activateExposure);
        QObject::connect(panel, &P::syntheticExposure, &window, &W::syntheticExposure);
        QObject::connect(panel, &P::deleteExposure, &window, &W::deleteExposure);
        QObject::connect(panel, &P::displayExposureColour, &window, &W::displayExposureColour);
        QObject::connect(panel, &P::displayExposureWeightmap, &window, &W::displayExposureWeightmap);
        QObject::connect(panel, &P::globalWeightChanged, &window, &W::globalWeightChanged);
        QObject::connect(panel, &P::synExposureValueChanged, &window, &W::synExposureValueChanged);
        // After the new weight has been taken (the panel's own connection comes first).
        QObject::connect(panel->m_pWeightSlider, &HDRSlider::valueUpdated, &window, &W::weightSliderUpdated);
        // Qt calls slots in the order they were connected. Dropping any earlier connection to
        // resetLabelHighlights and making it again moves it behind the window's display handlers,
        // so there is one call and it comes last.
        for (auto signal : {&P::displayExposureColour, &P::displayExposureWeightmap})
        {
            QObject::disconnect(panel, signal, dock, &HDRExposureDockWidget::resetLabelHighlights);
            QObject::connect(panel, signal, dock, &HDRExposureDockWidget::resetLabelHighlights);
        }
    }
    // Shown or hidden changes of the dock reach dockVisibilityChanged.
    QObject::connect(dock, &QDockWidget::visibilityChanged, &window, &HDRMainWindow::dockVisibilityChanged);
    return dock;
}

void CToolWindows::releaseExposureDock(HDRMainWindow& /*window*/)
{
    s_exposureDockHost.release();
}

// ---- the window's side ------------------------------------------------------------------------

HDRExposureDockWidget* HDRMainWindow::exposureDock() const
{
    // Null when the dock was never built or the slot holds another widget type.
    return qobject_cast<HDRExposureDockWidget*>(m_pExposureSeriesDock);
}

int HDRMainWindow::exposureWeightingIndex() const
{
    const HDRExposureDockWidget* dock = exposureDock();
    // -1 when there is no exposure dock.
    return dock != nullptr ? dock->weightPreset() : -1;
}

void HDRMainWindow::refreshExposureDock(bool bRefreshOnly)
{
    HDRExposureDockWidget* dock = exposureDock();
    if (dock == nullptr) return;
    // The dock gets the series only when it has at least one exposure. An absent or empty series
    // hands the dock null instead.
    const bool withImages = m_pExposureSeries != nullptr && m_pExposureSeries->GetExposureCount() > 0;
    dock->setExposureSeries(withImages ? m_pExposureSeries : nullptr, bRefreshOnly);
    // The highlights are cleared whenever no images are shown or no single exposure is on display,
    // so no panel stays marked for a picture that is not up.
    if (!withImages || m_pDisplayedExposure == nullptr) dock->resetLabelHighlights();
}

void HDRMainWindow::clearExposureLabelMarks()
{
    // Does nothing without a dock or without an open series.
    if (HDRExposureDockWidget* dock = exposureDock(); dock != nullptr && m_pExposureSeries != nullptr)
        dock->resetDisplayStates(m_pExposureSeries);
}

void HDRMainWindow::resetExposureTools()
{
    // The display states are reset first, then the series is handed to the dock again and the
    // weighting preset returns to kStartPreset. The EXIF, panorama and sequence tools are reset
    // only when they exist.
    if (HDRExposureDockWidget* dock = exposureDock())
    {
        dock->resetDisplayStates(m_pExposureSeries);
        dock->setExposureSeries(m_pExposureSeries, false);
        dock->ResetPresetToIndex(HDRExposureDockWidget::kStartPreset);
    }
    if (auto* exif = qobject_cast<HDRExifDockwidget*>(m_pExifDock))
    {
        exif->clearExif();
        exif->ResetSections();
    }
    if (m_pPanoramaView != nullptr) m_pPanoramaView->resetClicked();
    if (m_pSequencePlayer != nullptr) m_pSequencePlayer->Reset();
}

// Fuses with CalculateHDR(true). The inner scope ends the progress display before the result is
// shown.
void HDRMainWindow::recalcFusion(bool bShow)
{
    if (m_pExposureSeries == nullptr) return;
    {
        HDRProgressThread progress(1, progressDelay());
        m_pExposureSeries->CalculateHDR(true);
    }
    if (bShow)
    {
        showSeriesImage(false, true, false);
        setDockMode(1);
    }
}

// Fuses at once in real-time mode (true when it fused), else marks the preview stale.
bool HDRMainWindow::fuseOrMarkStale()
{
    // Outside real-time mode nothing is fused; the preview is only marked as modified. Callers
    // check for an open series first, since real-time mode uses it directly.
    if (!CRuntimeSettings::instance()->bRealtimeMode)
    {
        m_pImagePreview->setModified(true);
        return false;
    }
    HDRProgressThread progress(1, progressDelay());
    return m_pExposureSeries->CalculateHDR(false);
}

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bActive)
{
    if (pExposure != nullptr && m_pExposureSeries != nullptr)
    {
        // Keeps the fusion's state from before the change.
        m_pExposureSeries->StoreCalcState();
        pExposure->m_bActive = bActive;
        // The image is shown again only when a fusion ran and reported true. Otherwise the preview
        // is left marked modified.
        if (fuseOrMarkStale()) showSeriesImage(false, true, false);
    }
    setDockMode(1);
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    if (pExposure == nullptr || m_pExposureSeries == nullptr)
    {
        setDockMode(1);
        return;
    }
    // The exposure count before the add shows whether AddSyntheticExposure added one. With 3
    // before and 4 after, unchanged is false, so the series image is shown anew and, outside
    // real-time mode, the preview is marked modified.
    const int count = m_pExposureSeries->GetExposureCount();
    // A synthetic exposure that already has a file name is prepared and fused at once. That takes
    // two progress steps with no delay, against one delayed step otherwise.
    const bool prepare = pExposure->m_bSynthetic && !pExposure->GetFileName().isEmpty();
    {
        HDRProgressThread progress(prepare ? 2 : 1, prepare ? 0 : progressDelay());
        m_pExposureSeries->AddSyntheticExposure(pExposure, -1.0f, true, true);
        if (prepare)
        {
            m_pExposureSeries->AutoPrepare(pExposure);
            m_pExposureSeries->CalculateHDR(false);
        }
    }
    const bool unchanged = count == m_pExposureSeries->GetExposureCount();
    showSeriesImage(unchanged, true, false);
    if (!CRuntimeSettings::instance()->bRealtimeMode && !unchanged) m_pImagePreview->setModified(true);
    setDockMode(1);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (pExposure != nullptr && m_pExposureSeries != nullptr)
    {
        // The displayed pointer is cleared before the exposure is removed, so it never refers to a
        // removed image.
        if (m_pDisplayedExposure == pExposure) m_pDisplayedExposure = nullptr;
        {
            HDRProgressThread progress(1, progressDelay());
            m_pExposureSeries->RemoveExposure(pExposure, true, false);
        }
        showSeriesImage(false, true, false);
        // The preview is marked up to date after the deletion.
        m_pImagePreview->setModified(false);
    }
    setDockMode(1);
}

void HDRMainWindow::displayExposure(CExposure* pExposure, bool bColour)
{
    if (pExposure != nullptr)
    {
        // Asking again for the exposure already shown, in the same mode, goes back to the result.
        // For example, colour for X twice shows the result, while weight map after colour for X
        // shows X's map.
        if (m_pDisplayedExposure == pExposure && m_bDisplayedExposureColour == bColour)
            showResultImage();
        else
        {
            // The heat map is switched off so the single exposure's picture is not covered by it.
            m_pImagePreview->setHeatmapShown(false);
            m_pImagePreview->setPixmap(bColour ? pExposure->GetPreviewPixmap(-1, -1)
                                               : pExposure->GetMapPixmap(-1, -1));
            const QSize histogram = histogramSize();
            updateHistogramPixmaps(pExposure, false, histogram.width(), histogram.height(), true);
            // Remembers which exposure is shown and in which mode for the next click's comparison.
            m_pDisplayedExposure = pExposure;
            m_bDisplayedExposureColour = bColour;
            showExposureExifOf(pExposure);
        }
    }
    setDockMode(1);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    displayExposure(pExposure, true);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    displayExposure(pExposure, false);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fGlobalWeight)
{
    if (pExposure != nullptr && m_pExposureSeries != nullptr)
    {
        HDRExposureDockWidget* dock = exposureDock();
        // The dock's preset goes back to index 0 unless the exposure's old weight was -1.0. The
        // check reads the weight before the new one is stored.
        if (dock != nullptr && pExposure->m_fGlobalWeight != -1.0f) dock->ResetPresetToIndex(0);
        m_pExposureSeries->StoreCalcState();
        pExposure->m_fGlobalWeight = fGlobalWeight;
        // Fuses only when the calc state differs from the one stored just before the weight
        // changed, and only in real-time mode. Outside it the preview is marked modified instead.
        if (m_pExposureSeries->CalcStateChanged(false) && fuseOrMarkStale()) showSeriesImage(true, true, true);
    }
    setDockMode(1);
}

void HDRMainWindow::showHeatmapClicked()
{
    if (m_pExposureSeries == nullptr) return;
    // The heat map belongs to the fusion: a single image shown from the dock gives way.
    if (m_pImagePreview->heatmapShown() && m_pDisplayedExposure != nullptr)
    {
        m_pDisplayedExposure = nullptr;
        if (HDRExposureDockWidget* dock = exposureDock()) dock->resetLabelHighlights();
    }
    {
        // Uses half the usual progress delay.
        HDRProgressThread progress(1, progressDelay() / 2);
        m_pExposureSeries->CalcStateChanged(true);
        m_pExposureSeries->CalculateHDR(false);
    }
    const bool exposureLayout = m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisible();
    // The second argument is true when the exposure dock is visible or full-screen mode is
    // checked.
    showSeriesImage(true, exposureLayout || showFullscreenAct->isChecked(), true);
}

void HDRMainWindow::weightSliderUpdated()
{
    // Connected after the panel's own handler, so the result shown carries the new weight.
    showResultImage();
}

void HDRMainWindow::editExposureLatitude()
{
    // The result is shown again in post-processing mode before m_pPostProcessing is cleared.
    MP_UI_SetExposureEditMode(1);
    showSeriesImage(false, true, false);
    if (isPostProcessingMode()) showResultImage();
    m_pPostProcessing = nullptr;
    setDockMode(1);
    compareDockRefresh();
}

void HDRMainWindow::editWeightMaps()
{
    editWeightMaps(false);
}

// The flag is ignored: sets edit mode 1, shows the series image and refreshes the compare dock.
void HDRMainWindow::editWeightMaps(bool /*bToolBarPaintVisible*/)
{
    MP_UI_SetExposureEditMode(1);
    showSeriesImage(false, true, false);
    compareDockRefresh();
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fExposureValue)
{
    // An unchanged value, or a missing exposure or series, changes nothing apart from the dock
    // mode.
    if (pExposure == nullptr || m_pExposureSeries == nullptr || fExposureValue == pExposure->m_fExposureValue)
    {
        setDockMode(1);
        return;
    }
    m_pExposureSeries->StoreCalcState();
    // Outside real-time mode the series image is shown without fusing and the preview is marked
    // modified. In real-time mode it is shown only when CalculateHDR returns true.
    bool show = !CRuntimeSettings::instance()->bRealtimeMode;
    {
        HDRProgressThread progress(1, progressDelay());
        if (pExposure->m_bSynthetic)
            pExposure->MakeSynthetic(m_pExposureSeries->GetMaster(), fExposureValue);
        else
        {
            pExposure->ReExpose(fExposureValue);
            // Synthetic exposures are built from the master (MakeSynthetic takes GetMaster()), so
            // re-exposing the master rebuilds them.
            if (pExposure->m_bMaster) m_pExposureSeries->UpdateSyntheticExposures();
        }
        if (!show) show = m_pExposureSeries->CalculateHDR(false);
    }
    if (show) showSeriesImage(true, true, true);
    // The histogram follows the change only while a single exposure is on display.
    if (m_pDisplayedExposure != nullptr) updateHistogram();
    if (!CRuntimeSettings::instance()->bRealtimeMode) m_pImagePreview->setModified(true);
    setDockMode(1);
}

// ---- the EXIF dock ---------------------------------------------------------------------------

QObject* CToolWindows::createExifDock(HDRMainWindow& window)
{
    // The EXIF dock is built hidden; its close button reaches exifDockClosed.
    auto* dock = BuildHiddenDock<HDRExifDockwidget>(window, window.m_pExifDock,
                                                    HDRMainWindow::tr("Exif-Informationen"));
    // The map page may be set in "link_nivorel.ini" beside the program ("mapbaseurl").
    const QString links = AppPaths::dataFolder() + QStringLiteral("/settings/link_nivorel.ini");
    // Without the file, the dock's map base address is left untouched.
    if (QFile::exists(links))
        dock->setMapBaseUrl(
            QSettings(links, QSettings::IniFormat).value(QStringLiteral("mapbaseurl")).toString());
    QObject::connect(dock, &HDRExifDockwidget::closeClicked, &window, &HDRMainWindow::exifDockClosed);
    return dock;
}

void HDRMainWindow::showExposureExifOf(CExposure* pExposure)
{
    // Does nothing when the EXIF dock was not built.
    if (auto* dock = qobject_cast<HDRExifDockwidget*>(m_pExifDock)) dock->showExposureExif(pExposure);
}
