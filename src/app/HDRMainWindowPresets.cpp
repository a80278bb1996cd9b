// The presets dock inside the main window: its construction, the services it reaches in
// the shell, the tile-preview timer that the calculation control stops and restarts, and
// the two slots through which a chosen preset becomes the current one and is computed.
#include "app/CRuntimeSettings.h"
#include "app/HDRMainWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/MainWindowSeams.h"
#include "app/ToolWindows.h"
#include "app/WindowHost.h"

#include "display/HDRImagePreview.h"
#include "engine/MP_Settings.h"
#include "gui/HDRProgressThread.h"
#include "model/ExposureSeries.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/HDRPresetsDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PresetFiles.h"
#include "project/FileDialogMemory.h"

#include <QPointer>
#include <QPushButton>

namespace
{
// The tile-preview timer as the calculation control sees it.
class CPresetPreviewTimer : public IPresetPreviewTimer
{
public:
    void stopPreviewTimer() override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->stopPreviewTimer();
    }
    // The dock's timer always runs with its own interval of 20 ms.
    void startPreviewTimer(int /*milliseconds*/) override
    {
        if (g_pPresetsDock != nullptr) g_pPresetsDock->startPreviewTimer();
    }
};

// The shell services the presets reach: the window's user folder and usage counters.
class CPresetsHost : public IPresetsHost
{
public:
    QString userFolder() const override
    {
        return g_pMainWindow != nullptr ? g_pMainWindow->userFolder() : IPresetsHost::userFolder();
    }
    void countUsage(const char* counter) override
    {
        if (g_pMainWindow != nullptr) g_pMainWindow->countStatistic(QString::fromLatin1(counter), 1);
    }
    const CAddonTable* addonTable() const override
    {
        return g_pMainWindow != nullptr ? &g_pMainWindow->addonTable() : nullptr;
    }
    // The options' presets folder when one is set, else the folder last chosen in a file
    // dialog, else the user folder.
    QString dialogStartFolder() const override
    {
        const QString presets = g_pOptionsWindow != nullptr ? g_pOptionsWindow->presetsPath() : QString();
        if (!presets.isEmpty()) return presets;
        const QString remembered = lastDialogPath(QStringLiteral("lastDialogPath"));
        return remembered.isEmpty() ? userFolder() : remembered;
    }
};

CPresetPreviewTimer s_presetPreviewTimer;
CWindowHost<CPresetsHost, IPresetsHost, &PresetsHost, &SetPresetsHost> s_presetsHost;
} // namespace

QObject* CToolWindows::createPresetsDock(HDRMainWindow& window)
{
    s_presetsHost.install();
    // The dock connects its two computation signals and its combine button to this
    // window's slots of the same signatures while it is built.
    auto* presets = BuildHiddenDock<HDRPresetsDockWidget>(window, window.m_pPresetsDockWidget,
                                                          HDRMainWindow::tr("Voreinstellungen"));
    QObject::connect(presets, &QDockWidget::visibilityChanged, &window,
                     &HDRMainWindow::dockVisibilityChanged);
    window.setPresetPreviewTimer(&s_presetPreviewTimer);
    // The shop leads to the homepage, which comes with the online texts.
    if (auto* shop = presets->findChild<QPushButton*>(QStringLiteral("shopButton")))
    {
        shop->setEnabled(false);
        shop->setToolTip(HDRMainWindow::laterToolTip());
    }
    // The post-processing dock's recomputation is connected once the presets dock exists.
    if (window.m_pPostProcessingDockWidget != nullptr)
    {
        auto* dock = static_cast<HDRPostProcessingDockWidget*>(window.m_pPostProcessingDockWidget);
        QObject::connect(dock, &QDockWidget::visibilityChanged, &window,
                         &HDRMainWindow::dockVisibilityChanged);
        QObject::connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, &window,
                         &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
    }
    return presets;
}

void CToolWindows::releasePresetsDock(HDRMainWindow& window)
{
    if (window.m_pPresetPreviewTimer == &s_presetPreviewTimer) window.m_pPresetPreviewTimer = nullptr;
    s_presetsHost.release();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox)
{
    // A tile preview further down this call stack let the click through: run when it returns.
    if (g_pPresetsDock != nullptr && g_pPresetsDock->previewsRunning() > 0)
    {
        QPointer<HDRPresetGroupBox> tile(pPresetGroupBox);
        g_pPresetsDock->deferUntilPreviewReturns(
            [this, pPostProcessing, tile]
            {
                if (tile != nullptr) updatePostProcessing(pPostProcessing, tile.data());
            });
        return;
    }
    UpdateBracket bracket(this);
    setDockMode(3);
    if (m_pImagePreview != nullptr) m_pImagePreview->setModified(false);
    if (pPostProcessing == nullptr) return;
    HDRProgressThread progress(1, progressDelay());
    postProcessingTexts();
    if (!CRuntimeSettings::instance()->bRealtimeMode) pPostProcessing->m_bForceUpdate = true;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview)
{
    UpdateBracket bracket(this);
    if (pPostProcessing == nullptr || m_pExposureSeries == nullptr) return;
    const bool forced = pPostProcessing->m_bForceUpdate;

    if ((bPreview || forced) && pPresetGroupBox != nullptr) pPresetGroupBox->calculatePreview();
    if (!bPreview || forced)
    {
        if (auto* dock = qobject_cast<HDRPostProcessingDockWidget*>(m_pPostProcessingDockWidget))
            dock->setCurrentPostProcessing(pPostProcessing);
        // The automatic denoise of a newly opened photograph computes its first result; the
        // setting stays unapplied, so that choosing it computes.
        if (!bPreview && m_bAutoDenoiseFollows)
        {
            pPostProcessing->m_bForceUpdate = false;
            return;
        }
        if (pPostProcessing != m_pPostProcessing || forced)
        {
            if (!bPreview)
            {
                // A step of the automatic denoise's search is measured, not shown: the
                // search shows the result it ends with.
                if (processCurrentPlane(pPostProcessing))
                {
                    if (MP_UI_GetDeNoiseAutoMode() > 0)
                        m_bResultShowPending = true;
                    else
                        showPostProcessingResult();
                }
            }
            else if (m_pExposureSeries->m_pPreviewBuffer != nullptr)
            {
                const int w = m_pExposureSeries->m_iPreviewWidth;
                const int h = m_pExposureSeries->m_iPreviewHeight;
                pPostProcessing->setExposureSeries(m_pExposureSeries);
                setPostProcessingImage(m_pExposureSeries->m_pPreviewBuffer, w, h, w, h, true);
                pPostProcessing->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, true);
                const QPixmap pixmap = postProcessingImageToPixmap(true, true);
                if (!pixmap.isNull() && m_pImagePreview != nullptr) m_pImagePreview->setPixmap(pixmap);
            }
        }
        if (g_pPresetsDock != nullptr) g_pPresetsDock->resetCalculatedStates();
        if (pPresetGroupBox != nullptr) pPresetGroupBox->m_bApplied = true;
        m_pPostProcessing = pPostProcessing;
    }
    compareDockRefresh();
    pPostProcessing->m_bForceUpdate = false;
}

void HDRMainWindow::refreshActivePresetTile(CPostProcessing* setting)
{
    // While a slider is held only the main image follows; the tile catches up on release.
    if (MP_UI_GetSliderPressed() != 0 || g_pPresetsDock == nullptr) return;
    HDRPresetGroupBox* tile = g_pPresetsDock->activePresetBox();
    if (tile == nullptr || tile->postProcessing() != setting) return;
    if (setting->m_bChanged || setting->m_bForceUpdate) tile->calculatePreview();
    if (setting->m_bChanged) tile->setResetEnabled(true);
}
