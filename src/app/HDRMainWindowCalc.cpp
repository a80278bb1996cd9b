// Calculation control and the result accessors: which image is current, when a change is
// computed, and how the result reaches the preview and the histogram dock.
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "tools/GeometryPainter.h"
#include "tools/HDRExposureDockWidget.h"
#include "app/MainWindowSeams.h"
#include "tools/HDROperatorDockWidget.h"

#include "display/HDRHistogramDockWidget.h"
#include "display/HDRImagePreview.h"
#include "display/HDRTimelineDockWidget.h"
#include "display/HDRInfoDockWidget.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "gui/HDRProgressThread.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QToolBar>

#include <cstdio>

namespace
{
// Nesting depth of the slots that may run the pipeline; the presets dock's tile timer
// stays stopped while it is above 0.
std::uint32_t g_iPostProcessingUpdateDepth = 0;

// The current plane of an image: preview size in preview mode, else full size.
std::uint16_t* currentPlane(const IExposure* image, int* w, int* h)
{
    // The mode is read on every call, so the plane follows previewModeToggled at once. Width,
    // height and buffer always come from the same mode.
    const bool preview = CRuntimeSettings::instance()->bPreviewMode;
    *w = preview ? image->m_iPreviewWidth : image->m_iWidth;
    *h = preview ? image->m_iPreviewHeight : image->m_iHeight;
    return preview ? image->m_pPreviewBuffer : image->m_pFullBuffer;
}

} // namespace

void HDRMainWindow::postProcessingTexts()
{
    // Sets the progress stage, message and window title for a post-processing run. Callers use it
    // inside an HDRProgressThread scope before processCurrentPlane.
    progressRegisterStage(5, 0);
    progressMessage(5, tr("Berechne Post Processing"), 0);
    progressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Entrauschen"));
}


unsigned HDRMainWindow::postProcessingUpdateDepth() const
{
    return g_iPostProcessingUpdateDepth;
}

// Only the step from depth 0 to 1 stops the tile timer, so nested brackets stop it once.
void HDRMainWindow::enterPostProcessingUpdate()
{
    if (g_iPostProcessingUpdateDepth == 0 && m_pPresetPreviewTimer != nullptr)
        m_pPresetPreviewTimer->stopPreviewTimer();
    ++g_iPostProcessingUpdateDepth;
}

void HDRMainWindow::releasePostProcessingUpdate()
{
    // The decrement stops at 0, so an unmatched release cannot wrap the unsigned counter. The
    // timer restarts with 20 whenever the depth ends at 0.
    if (g_iPostProcessingUpdateDepth > 0) --g_iPostProcessingUpdateDepth;
    if (g_iPostProcessingUpdateDepth == 0 && m_pPresetPreviewTimer != nullptr)
        m_pPresetPreviewTimer->startPreviewTimer(20);
}

// ---- accessors -------------------------------------------------------------------------

bool HDRMainWindow::isPostProcessingMode() const
{
    // Post-processing mode is derived from the exposure dock alone. Any state where that dock is
    // missing or hidden counts, including the state before a series is loaded.
    return m_pExposureSeriesDock == nullptr || !m_pExposureSeriesDock->isVisible();
}

std::uint16_t* HDRMainWindow::getSeriesImage(int* w, int* h)
{
    *w = *h = 0;
    // The sizes are zeroed first, so without a series the caller gets null and 0×0.
    return m_pExposureSeries ? currentPlane(m_pExposureSeries, w, h) : nullptr;
}

std::uint16_t* HDRMainWindow::getDisplayImage(int* w, int* h)
{
    std::uint16_t* plane = getSeriesImage(w, h);
    // Without a series, or outside post-processing mode, the display image is just the series
    // plane.
    if (m_pExposureSeries == nullptr || !isPostProcessingMode()) return plane;
    // The working image is the result only while it matches the current plane: after a
    // preview-mode change without a new run it still has the other plane's size.
    int pw = 0, ph = 0;
    postProcessingImageSize(pw, ph);
    std::uint16_t* working = ::postProcessingImage();
    // For example, with a preview plane of 800×600 and a working image still at a full size of
    // 4000×3000, the series plane is returned instead.
    if (working == nullptr || pw != *w || ph != *h) return plane;
    return working;
}

std::uint16_t* HDRMainWindow::getOriginalImage(int* w, int* h)
{
    std::uint16_t* plane = getSeriesImage(w, h);
    // w and h report the series plane. The master's plane, taken in the same mode, is returned,
    // and its own size only goes into locals.
    if (plane == nullptr && m_pExposureSeries == nullptr) return nullptr;
    const CExposure* master = m_pExposureSeries->GetMaster();
    if (master == nullptr) return nullptr;
    int mw = 0, mh = 0;
    return currentPlane(master, &mw, &mh);
}

std::uint16_t* HDRMainWindow::getPostProcessingImage(int* w, int* h)
{
    *w = *h = 0;
    // All three conditions must hold. Otherwise the result is null with 0×0.
    if (m_pExposureSeries == nullptr || !isPostProcessingMode() || m_pPostProcessing == nullptr)
        return nullptr;
    std::uint16_t* working = ::postProcessingImage();
    // The size is read only when a working image exists, so a null result keeps 0×0.
    if (working != nullptr) postProcessingImageSize(*w, *h);
    return working;
}

int HDRMainWindow::progressDelay() const
{
    if (m_pExposureSeries == nullptr) return 0;
    int w = 0, h = 0;
    currentPlane(m_pExposureSeries, &w, &h);
    // For example, 6000×4000 gives 24 megapixels. The result is 500 when that is at most
    // MP_UI_GetMaxMegapixel(), and 0 for larger planes.
    const double megapixels = double(w) * double(h) / 1000000.0;
    return megapixels <= double(MP_UI_GetMaxMegapixel()) ? 500 : 0;
}

void HDRMainWindow::rgb48ToPixmap(QPixmap& out, const std::uint16_t* data, int w, int h)
{
    // Null data or an empty size leaves out untouched, so callers can test for a null pixmap. The
    // width is passed both as the row length and as the target size.
    if (data != nullptr && w > 0 && h > 0) out = CreatePreviewPixmapFromRGB48(data, w, h, w, h);
}

QPixmap HDRMainWindow::swapToOriginalImage()
{
    QPixmap pixmap;
    int w = 0, h = 0;
    const std::uint16_t* data = getOriginalImage(&w, &h);
    rgb48ToPixmap(pixmap, data, w, h);
    return pixmap;
}

QPixmap HDRMainWindow::swapToResultImage()
{
    QPixmap pixmap;
    int w = 0, h = 0;
    // The post-processing layout shows the pipeline's result once there is one; before the
    // first run, and in a layout without a displayed exposure, the series image.
    if ((postProcessingAct != nullptr && postProcessingAct->isChecked()) || isPostProcessingMode())
    {
        const std::uint16_t* data = getPostProcessingImage(&w, &h);
        rgb48ToPixmap(pixmap, data, w, h);
        if (!pixmap.isNull()) return pixmap;
    }
    if (m_pDisplayedExposure != nullptr)
    {
        // Only a CExposure supplies these pixmaps, and another IExposure leaves the result null.
        // The colour flag chooses between the preview and the map pixmap.
        const CExposure* exposure = dynamic_cast<const CExposure*>(m_pDisplayedExposure);
        if (exposure != nullptr)
            pixmap = m_bDisplayedExposureColour ? exposure->GetPreviewPixmap(-1, -1)
                                                : exposure->GetMapPixmap(-1, -1);
    }
    else if (m_pExposureSeries != nullptr)
    {
        const std::uint16_t* data = getSeriesImage(&w, &h);
        rgb48ToPixmap(pixmap, data, w, h);
    }
    return pixmap;
}

// ---- display refresh -------------------------------------------------------------------

QSize HDRMainWindow::histogramSize() const
{
    // An empty QSize is returned when there is no histogram dock.
    return m_pHistogramDock ? m_pHistogramDock->m_pHistogramLabel->size() : QSize();
}

void HDRMainWindow::setDockMode(int mode)
{
    // The modes switch as soon as the fusion dock and the two post-processing docks exist;
    // the exposure dock joins when it is part of the build.
    if (m_pHDROperatorDock == nullptr || m_pPresetsDockWidget == nullptr ||
        m_pPostProcessingDockWidget == nullptr)
        return;
    // The order matches visible[] below. The exposure dock may be null, and every loop skips it.
    QDockWidget* docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                            m_pPostProcessingDockWidget};
    // Modes 1 and 2 show the exposure and operator docks. Modes 3 and 4 show the presets and
    // post-processing docks. Any other value hides all four and unchecks the action. For example,
    // mode 4 shows the post-processing pair and raises the post-processing dock.
    const bool visible[] = {mode == 1 || mode == 2, mode == 1 || mode == 2, mode == 3 || mode == 4,
                            mode == 3 || mode == 4};
    // The docks' signals stay blocked until the raise and the action's check state are done, so
    // their handlers do not react to the intermediate visibility.
    for (QDockWidget* dock : docks)
        if (dock != nullptr) dock->blockSignals(true);
    for (int i = 0; i < 4; ++i)
        if (docks[i] != nullptr) docks[i]->setVisible(visible[i]);
    if (mode == 2) m_pHDROperatorDock->raise();
    if (mode == 3) m_pPresetsDockWidget->raise();
    if (mode == 4) m_pPostProcessingDockWidget->raise();
    // The action is dereferenced without a check, so it must exist once the three docks do.
    postProcessingAct->setChecked(mode == 3 || mode == 4);
    for (QDockWidget* dock : docks)
        if (dock != nullptr) dock->blockSignals(false);
    // The operator dock's label is refreshed only after signals are unblocked, and only in the
    // fusion modes.
    if (mode == 1 || mode == 2)
        if (auto* fusion = qobject_cast<HDROperatorDockWidget*>(m_pHDROperatorDock))
            fusion->updateDynamicRangeLabel();
}

void HDRMainWindow::setImageActionsEnabled(bool enabled)
{
    // All ten actions are dereferenced, so each must exist before this is called.
    for (QAction* action : {saveResultImageAct, printResultImageAct, clipboardResultImageAct,
                            sendResultImageToPellmoraAct, sendResultImageToAct, postProcessingAct,
                            showExifAct, showHistogramAct, showHistogramMenuAct, showFullscreenAct})
        action->setEnabled(enabled);
}

void HDRMainWindow::showSeriesImage(bool bSelected, bool bShow, bool bRefreshOnly)
{
    const double start = MP_TimerStart();
    // Read once, so both histogram updates in this call use the same label size.
    const QSize histogram = histogramSize();
    if (m_pExposureSeries != nullptr && m_pExposureSeries->GetExposureCount() > 0)
    {
        const CExposure* displayed = dynamic_cast<const CExposure*>(m_pDisplayedExposure);
        if (bSelected && displayed != nullptr)
        {
            // A selected exposure in colour shows only its preview pixmap. The map view also
            // redraws the histogram for that exposure.
            if (bShow && m_bDisplayedExposureColour)
                m_pImagePreview->setPixmap(displayed->GetPreviewPixmap(-1, -1));
            else if (bShow)
            {
                m_pImagePreview->setPixmap(displayed->GetMapPixmap(-1, -1));
                updateHistogramPixmaps(m_pDisplayedExposure, false, histogram.width(), histogram.height(),
                                       true);
            }
        }
        else
        {
            // The series path shows the heatmap when the preview has it switched on and the series
            // provides one. Otherwise it shows the current plane.
            if (bShow)
            {
                QPixmap pixmap;
                int w = 0, h = 0;
                const std::uint16_t* data = getSeriesImage(&w, &h);
                const QImage heatmap =
                    m_pImagePreview->heatmapShown() ? m_pExposureSeries->GetHeatmapImage() : QImage();
                if (!heatmap.isNull())
                    pixmap = QPixmap::fromImage(heatmap);
                else
                    rgb48ToPixmap(pixmap, data, w, h);
                m_pImagePreview->setPixmap(pixmap);
                updateHistogramPixmaps(m_pExposureSeries, false, histogram.width(), histogram.height(), true);
            }
            // Cleared even when bShow is false, so later histogram and result updates fall back to
            // the series.
            m_pDisplayedExposure = nullptr;
        }
        refreshExposureDock(bRefreshOnly);
        setImageActionsEnabled(true);
    }
    else
    {
        refreshExposureDock(bRefreshOnly);
        m_pImagePreview->clearImage();
        setImageActionsEnabled(false);
        // Without exposures the histogram icon is reset to the theme icon.
        showHistogramAct->setIcon(GUI::ThemeIcon("histogramm"));
    }
    if (MP_UI_GetTimingOutput()) std::printf("%11.4f ms show image and histogram\n", MP_TimerElapsedMs(start));
}

void HDRMainWindow::updateHistogramPixmaps(IExposure* pImage, bool bPostProcessing, int w, int h,
                                           bool bToDock)
{
    // A missing checkbox counts as unchecked.
    const auto state = [this](const QCheckBox* box) { return box && box->isChecked() ? 1 : 0; };
    // The histogram dock is dereferenced without a check, so it must exist.
    const HDRHistogramDockWidget* dock = m_pHistogramDock;
    const int s1 = state(dock->m_pLuminanceBox), s2 = state(dock->m_pRedBox), s3 = state(dock->m_pGreenBox),
              s4 = state(dock->m_pBlueBox), s5 = state(dock->m_pCumulativeBox);
    QPixmap pixmap, icon;
    // An image takes precedence over bPostProcessing. With neither, both pixmaps stay null, and
    // the preview, dock and icon keep what they showed.
    if (pImage != nullptr)
    {
        pixmap = pImage->GetHistogramPixmap(w, h, s1, s2, s3, s4, s5);
        // A second, 32×28 rendering with the same channel flags becomes the action's icon.
        icon = pImage->GetHistogramPixmap(32, 28, s1, s2, s3, s4, s5);
    }
    else if (bPostProcessing)
    {
        pixmap = postProcessingImageHistogramPixmap(w, h, s1, s2, s3, s4, s5);
        icon = postProcessingImageHistogramPixmap(32, 28, s1, s2, s3, s4, s5);
    }
    if (!pixmap.isNull())
    {
        if (bToDock)
            m_pHistogramDock->setPixmap(pixmap);
        else
            m_pImagePreview->setPixmap(pixmap);
    }
    if (!icon.isNull()) showHistogramAct->setIcon(QIcon(icon));
}

void HDRMainWindow::updateHistogram()
{
    if (m_pExposureSeries == nullptr) return;
    const QSize size = histogramSize();
    // In the fusion layout the histogram shows the selected exposure, or else the series. In
    // post-processing mode it shows the working image, but only once a post-processing setting is
    // set.
    if (!isPostProcessingMode())
        updateHistogramPixmaps(m_pDisplayedExposure ? m_pDisplayedExposure : m_pExposureSeries, false,
                               size.width(), size.height(), true);
    else if (m_pPostProcessing != nullptr)
        updateHistogramPixmaps(nullptr, true, size.width(), size.height(), true);
}

void HDRMainWindow::showResultImage()
{
    // The heatmap is switched off first so that the preview shows the series plane.
    if (m_pImagePreview != nullptr) m_pImagePreview->setHeatmapShown(false);
    if (m_pExposureSeries != nullptr)
    {
        QPixmap pixmap;
        int w = 0, h = 0;
        const std::uint16_t* data = getSeriesImage(&w, &h);
        rgb48ToPixmap(pixmap, data, w, h);
        m_pImagePreview->setPixmap(pixmap);
        const QSize size = histogramSize();
        updateHistogramPixmaps(m_pExposureSeries, false, size.width(), size.height(), true);
        m_pDisplayedExposure = nullptr;
        showExposureExifOf(m_pExposureSeries->GetMaster());
    }
    if (HDRExposureDockWidget* dock = exposureDock()) dock->resetLabelHighlights();
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    // Acts only while the post-processing layout is active.
    if (postProcessingAct->isChecked()) setDockMode(3);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (m_pPostProcessingDockWidget != nullptr && m_pPostProcessingDockWidget->isVisible()) setDockMode(4);
}

void HDRMainWindow::syncInfoDialogAction(bool bChecked)
{
    // Signals are blocked so that setting the check state does not re-enter the slot connected to
    // the action. The dock is shown only if the action is both enabled and checked.
    showInfoAct->blockSignals(true);
    showInfoAct->setChecked(bChecked);
    showInfoAct->blockSignals(false);
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

// ---- calculation control -----------------------------------------------------------------

bool HDRMainWindow::processCurrentPlane(CPostProcessing* setting)
{
    int w = 0, h = 0;
    const std::uint16_t* plane = getSeriesImage(&w, &h);
    // The series is handed to the setting before the plane is copied into the working image.
    setting->setExposureSeries(m_pExposureSeries);
    const double start = MP_TimerStart();
    setPostProcessingImage(plane, w, h, w, h, false);
    if (MP_UI_GetTimingOutput()) std::printf("%11.4f ms copy image to Post-Processing\n", MP_TimerElapsedMs(start));
    int pw = 0, ph = 0;
    postProcessingImageSize(pw, ph);
    // Without memory for the working image the message has been shown: skip this run.
    if (::postProcessingImage() == nullptr || pw != w || ph != h) return false;
    setting->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, false);
    return true;
}

void HDRMainWindow::showPostProcessingResult()
{
    // Cleared on every show, so a pending show is not repeated afterwards.
    m_bResultShowPending = false;
    const double start = MP_TimerStart();
    const QPixmap pixmap = postProcessingImageToPixmap(true, false);
    if (!pixmap.isNull() && m_pImagePreview != nullptr) m_pImagePreview->setPixmap(pixmap);
    const QSize size = histogramSize();
    updateHistogramPixmaps(nullptr, true, size.width(), size.height(), true);
    if (MP_UI_GetTimingOutput())
        std::printf("%11.4f ms show Post-Processing result and histogram\n", MP_TimerElapsedMs(start));
    // The geometry overlay is redrawn so that it matches the new result.
    if (m_pGeometryPainter != nullptr) m_pGeometryPainter->updateIfVisible();
}

void HDRMainWindow::showPendingPostProcessingResult()
{
    if (!m_bResultShowPending) return;
    // Cleared before the image checks, so a show that cannot happen now is dropped rather than
    // kept for later.
    m_bResultShowPending = false;
    int w = 0, h = 0;
    if (getSeriesImage(&w, &h) == nullptr || ::postProcessingImage() == nullptr) return;
    showPostProcessingResult();
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    UpdateBracket bracket(this);
    int w = 0, h = 0;
    if (m_pPostProcessing == nullptr || getSeriesImage(&w, &h) == nullptr) return;
    if (m_pImagePreview == nullptr) return;
    // The post-processing dock is brought forward even when realtime mode is off.
    setDockMode(4);
    CPostProcessing* setting = m_pPostProcessing;
    // Without realtime mode the change only marks the preview as modified. refreshClicked later
    // forces the run.
    if (!CRuntimeSettings::instance()->bRealtimeMode)
    {
        m_pImagePreview->setModified(true);
        return;
    }
    refreshActivePresetTile(setting);
    // Computed only on a change or a forced update. The compare dock, the radar label and the
    // m_bChangedSinceUpdate flag are refreshed either way.
    if (setting->m_bChanged || setting->m_bForceUpdate)
    {
        // The progress thread lives only for this block, and the result is shown only if
        // processCurrentPlane succeeded.
        HDRProgressThread progress(1, progressDelay());
        postProcessingTexts();
        if (processCurrentPlane(setting)) showPostProcessingResult();
    }
    compareDockRefresh();
    updateRadarLabel(-1.0f, -1.0f);
    setting->m_bChangedSinceUpdate = false;
}

void HDRMainWindow::postProcessing()
{
    // Unchecking the action by clicking it does not leave the layout. The action is checked again
    // and the presets dock is shown.
    if (sender() == postProcessingAct && !postProcessingAct->isChecked())
    {
        setDockMode(3);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetExposureEditMode(0);
    // Without realtime mode in the fusion layout, the fusion result is refreshed first so that
    // post-processing starts from current data.
    if (!CRuntimeSettings::instance()->bRealtimeMode && !isPostProcessingMode()) refreshClicked();
    HDRProgressThread progress(1, progressDelay());
    // The highlighted tile's preview and the main result with its preset.
    if (g_pPresetsDock != nullptr) g_pPresetsDock->updatePresetPreviews();
    if (m_pImagePreview != nullptr) m_pImagePreview->setModified(false);
    setDockMode(3);
    compareDockRefresh();
}

void HDRMainWindow::refreshClicked()
{
    CRuntimeSettings* settings = CRuntimeSettings::instance();
    if (!isPostProcessingMode())
    {
        if (m_pExposureSeries != nullptr && m_pExposureSeries->GetExposureCount() > 0 && m_pImagePreview &&
            m_pImagePreview->isRefreshEnabled())
        {
            {
                HDRProgressThread progress(1, progressDelay());
                // The inner scope ends the progress thread before showSeriesImage redraws.
                m_pExposureSeries->CalculateHDR(false);
            }
            showSeriesImage(true, true, true);
        }
    }
    else if (m_pPostProcessing != nullptr)
    {
        const bool realtime = settings->bRealtimeMode;
        // Realtime mode and the force flag are set temporarily so that updateCurrentPostProcessing
        // computes even without a change. Both are set back afterwards, where the force flag
        // becomes false and not its earlier value.
        settings->bRealtimeMode = true;
        m_pPostProcessing->m_bForceUpdate = true;
        updateCurrentPostProcessing();
        settings->bRealtimeMode = realtime;
        m_pPostProcessing->m_bForceUpdate = false;
    }
    if (m_pImagePreview != nullptr)
    {
        m_pImagePreview->setKeepRefreshButton(false);
        m_pImagePreview->setModified(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    CRuntimeSettings::instance()->bRealtimeMode = bEnabled;
    // Switching realtime on computes at once. Switching it off only clears the modified mark.
    if (bEnabled)
        refreshClicked();
    else if (m_pImagePreview != nullptr)
        m_pImagePreview->setModified(false);
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    UpdateBracket bracket(this);
    // The flag is stored before the early return, so a series loaded later already uses the new
    // mode.
    CRuntimeSettings::instance()->bPreviewMode = bEnabled;
    if (m_pExposureSeries == nullptr || m_pExposureSeries->GetExposureCount() == 0) return;
    const bool postProcessingRun = m_pPostProcessing != nullptr && isPostProcessingMode();
    bool processed = false;
    {
        // Two progress stages are used when post-processing runs after the fusion.
        HDRProgressThread progress(postProcessingRun ? 2 : 1, progressDelay());
        m_pExposureSeries->CalcStateChanged(true);
        // The fusion result is recomputed for the new plane before processCurrentPlane copies it.
        m_pExposureSeries->CalculateHDR(false);
        if (postProcessingRun)
        {
            postProcessingTexts();
            processed = processCurrentPlane(m_pPostProcessing);
            compareDockRefresh();
        }
    }
    if (postProcessingRun)
    {
        // The result is shown after the progress scope has closed, and only when the run took
        // place.
        if (processed) showPostProcessingResult();
    }
    else
        showSeriesImage(true, true, true);
    if (m_pImagePreview != nullptr)
    {
        m_pImagePreview->setModified(false);
        m_pImagePreview->actualSizeClicked();
    }
}

void HDRMainWindow::activateExposureSeries(bool bHDR, bool bPostProcessing, bool bAnalyse)
{
    // The textures are loaded on the first activation only.
    if (!m_bSystemTexturesLoaded) LoadAllTextures();
    MP_UI_SetExposureEditMode(0);
    showSeriesImage(false, true, false);
    if (m_pExposureSeries != nullptr) showExposureExifOf(m_pExposureSeries->GetMaster());
    // The fusion layout needs bHDR without bPostProcessing. Every other combination shows the
    // post-processing docks.
    const bool hdrLayout = bHDR && !bPostProcessing;
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->setVisible(hdrLayout);
    if (m_pHDROperatorDock) m_pHDROperatorDock->setVisible(hdrLayout);
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->setVisible(!hdrLayout);
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->setVisible(!hdrLayout);
    if (m_pExifDock) m_pExifDock->setVisible(showExifAct->isChecked());
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    // Cleared on each activation. Until it is set again, updateCurrentPostProcessing,
    // refreshClicked and the histogram skip post-processing.
    m_pPostProcessing = nullptr;
    m_pImagePreview->setVisible(true);
    toolBarImage->setVisible(true);
    // The argument is true when the series' preview plane is narrower than its full plane.
    m_pImagePreview->hidePreviewModeButton(m_pExposureSeries != nullptr &&
                                           m_pExposureSeries->m_iPreviewWidth < m_pExposureSeries->m_iWidth);
    if (m_pExposureSeries != nullptr && m_pExposureSeries->CalcStateChanged(true))
        m_pImagePreview->setModified(false);
    if (HDRExposureDockWidget* dock = exposureDock()) dock->scrollToTop();
    showInfoAct->setEnabled(true);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(false);
    for (QAction* action :
         {saveProjectAsAct, setUndoAct, timelineWindowAct, frameColorAct, rawModuleAct, sequencePlayerAct})
        action->setEnabled(true);
    fillImageToolBar(true);
    // The loader measures a newly opened picture itself; only a caller that asks for the
    // analysis has it measured here.
    if (bAnalyse && m_pExposureSeries != nullptr) m_pExposureSeries->SetDenoiseSourceValue();
    // postProcessing is called directly and not from the action, so it goes past the re-check
    // branch and ends in mode 3.
    if (hdrLayout)
        setDockMode(1);
    else
        postProcessing();
    if (m_pCompareDock) m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pTimelineDock) m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}
