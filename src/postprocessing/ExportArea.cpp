// The post-processing dock's export area (the host application's buttons in the title
// bar) and copying the result to the source.

#include "postprocessing/ExportArea.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingDockHost.h"
#include "postprocessing/Stencils.h"

#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "gui/ThemeIcons.h"
#include "model/ExposureSeries.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <cstring>

// Returns 0 without touching the series when there is no image or a dimension is below 1.
// Otherwise, even when no exposure matches, the synthetic exposures are rebuilt and then
// deactivated. An exposure whose preview resample fails has already had its full buffer
// overwritten, but it is not counted.
int CopyResultToSeries(CExposureSeries& series, const std::uint16_t* image, int width, int height)
{
    if (image == nullptr || width < 1 || height < 1) return 0;
    int copied = 0;
    for (int i = 0; i < series.GetExposureCount(); ++i)
    {
        CExposure* exposure = series.GetExposure(i);
        if (exposure == nullptr || exposure->m_pFullBuffer == nullptr || exposure->m_bSynthetic ||
            exposure->m_bDark || exposure->m_bFlat)
            continue;
        // A buffer of another size cannot take the picture.
        if (exposure->m_iWidth != width || exposure->m_iHeight != height) continue;
        // Six bytes per pixel, three 16-bit channels: a 4000 x 3000 picture copies 72,000,000
        // bytes. The size check above guarantees the buffer holds that much.
        std::memcpy(exposure->m_pFullBuffer, image, std::size_t(width) * std::size_t(height) * 6u);
        if (exposure->m_pPreviewBuffer != nullptr && series.m_iPreviewWidth > 0 &&
            series.m_iPreviewHeight > 0)
        {
            const float pw = float(series.m_iPreviewWidth), ph = float(series.m_iPreviewHeight);
            // An exposure whose preview cannot follow is not counted as copied.
            if (MP_MT_ResampleRGB16Rect(pw, ph, pw, float(width), float(height), 0.0f, 0.0f, float(width),
                                        float(height), exposure->m_pFullBuffer,
                                        exposure->m_pPreviewBuffer) != MP_SUCCESS)
                continue;
        }
        ++copied;
    }
    // Runs only after every full buffer has been written, so the rebuilt synthetic exposures
    // derive from the copied picture.
    series.UpdateSyntheticExposures();
    for (int i = 0; i < series.GetExposureCount(); ++i)
    {
        CExposure* exposure = series.GetExposure(i);
        if (exposure != nullptr && exposure->m_bSynthetic && exposure->m_pFullBuffer != nullptr)
            exposure->m_bActive = false;
    }
    return copied;
}

// Builds the four title-bar buttons from a table: each one is hidden until setImportApplication
// and stored through a pointer to its member. Without m_pTitleButtonRow the buttons are still
// created and connected, but they are in no layout.
void HDRPostProcessingDockWidget::InitializeExportArea()
{
    QHBoxLayout* row = m_pTitleButtonRow;
    // One button a line: a host's button and "Abbrechen" side by side are wider than the
    // dock in some languages; each line is as wide as the title bar, and each button as
    // wide as its text in the dock's font needs.
    if (row != nullptr) row->setDirection(QBoxLayout::TopToBottom);
    struct SButton
    {
        // Pointer to the member field that receives the new button.
        QPushButton* HDRPostProcessingDockWidget::*member;
        QString text;
        GUI::IconName icon;
        QString toolTip;
        int height;
        void (HDRPostProcessingDockWidget::*slot)();
    };
    const SButton buttons[] = {
        {&HDRPostProcessingDockWidget::m_pExportLRButton, tr("Export -> Lightroom"), "PluginSendTo",
         tr("tooltip Abschließen and Export to LR"), 46, &HDRPostProcessingDockWidget::exportLRButtonClicked},
        {&HDRPostProcessingDockWidget::m_pExportPSButton, tr("Export -> Photoshop"), "PluginSendTo",
         tr("tooltip Abschließen and Export to Photoshop"), 46,
         &HDRPostProcessingDockWidget::exportPSButtonClicked},
        {&HDRPostProcessingDockWidget::m_pExportPSEButton, tr("Export -> Photoshop Elements"), "PluginSendTo",
         tr("tooltip Abschließen and Export to Photoshop Elements"), 46,
         &HDRPostProcessingDockWidget::exportPSEButtonClicked},
        {&HDRPostProcessingDockWidget::m_pExportCancelButton, tr("Abbrechen"), "PluginCancel",
         tr("tooltip Export Abbrechen"), 36, &HDRPostProcessingDockWidget::exportCancelButtonClicked},
    };
    for (const SButton& b : buttons)
    {
        // The two leading spaces set the text off from the icon.
        auto* button = new QPushButton(GUI::ThemeIcon(b.icon), QStringLiteral("  ") + b.text, this);
        button->setFlat(true);
        button->setFixedHeight(b.height);
        button->setToolTip(DockToolTip(b.toolTip));
        connect(button, &QPushButton::clicked, this, b.slot);
        if (row != nullptr) row->addWidget(button);
        button->hide();
        this->*b.member = button;
    }
    // The host styles the three export buttons green and the cancel button red.
    IPostProcessingDockHost& host = PostProcessingDockHost();
    for (QPushButton* button : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        host.setGreenButtonStyleSheet(button);
    host.setRedButtonStyleSheet(m_pExportCancelButton);
}

// Exact string comparisons: at most one export button is shown, because the three names differ,
// and the cancel button is shown only in mode "FILTER". It needs InitializeExportArea to have run,
// since it dereferences all four buttons.
void HDRPostProcessingDockWidget::setImportApplication(const QString& application, const QString& mode)
{
    m_pExportLRButton->setVisible(application == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(application == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(application == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(mode == QLatin1String("FILTER"));
}

// Which host is served follows from the hand-off, not from the button.
void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    PostProcessingDockHost().returnToHostApplication();
}

void HDRPostProcessingDockWidget::exportPSButtonClicked()
{
    PostProcessingDockHost().returnToHostApplication();
}

void HDRPostProcessingDockWidget::exportPSEButtonClicked()
{
    PostProcessingDockHost().returnToHostApplication();
}

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // Closing asks nothing and sends nothing to the host.
    MP_UI_SetProjectChanged(0);
    PostProcessingDockHost().closeProgram();
}

// Saves an undo point and remembers preview and realtime modes, then turns both off so
// displayImage returns the full-size result. Next it copies the result, switches off the stack,
// painter, stencils and grain, and recalculates. Finally it puts both modes back and restores the
// view.
void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    host.saveUndoPoint();
    const bool previewMode = host.isPreviewMode();
    host.saveViewState();
    host.stopPresetPreviews();
    // The source takes the full-size result.
    if (previewMode) host.togglePreviewMode();
    const bool realtime = host.isRealtimeMode();
    if (realtime) host.toggleRealtimeMode();

    int w = 0, h = 0;
    const std::uint16_t* image = host.displayImage(w, h);
    if (image != nullptr && g_pExposureSeries != nullptr) CopyResultToSeries(*g_pExposureSeries, image, w, h);

    // What made the result is not applied a second time.
    m_apStackButtons[3]->click();
    if (m_pSelectivePainterActiveButton->isChecked()) host.clearSelectivePainter();
    if (m_pStencilActiveButton->isChecked())
        if (CStencilList* stencils = host.stencils()) stencils->Reset();
    if (m_pGrainAnalogButton->isChecked()) m_pGrainAnalogButton->click();
    if (m_pGrainFraktalButton->isChecked()) m_pGrainFraktalButton->click();

    RecalcExpertInfoArea();
    host.recalcFusion(false);
    // Toggles only when the current mode differs from the remembered one, so each mode ends as it
    // was before the copy.
    if (host.isRealtimeMode() != realtime) host.toggleRealtimeMode();
    // When preview mode is not toggled back, the current post-processing is marked changed and the
    // update signal is emitted instead.
    if (host.isPreviewMode() != previewMode)
        host.togglePreviewMode();
    else if (m_pCurrentPostProcessing != nullptr)
    {
        m_pCurrentPostProcessing->m_bChanged = true;
        emit updateCurrentPostProcessing();
    }
    host.restoreViewState();
    host.updateCurrentPresetPreview();
}
