// The correction (stencil painter) and local-adjustments (selective painter) sections of
// the post-processing dock: each opens its retouching window and switches its effect on
// and off.

#include "postprocessing/DockWidgets.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "postprocessing/PostProcessingDockHost.h"

#include "gui/GUI_Widgets.h"

#include "engine/MP_Settings.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Option keys handed to openRetouchWindow as its undo option: when the host reports the option as
// checked, an undo point is saved before the window opens.
const char* const kUndoBeforeStencil = "automatics/m_pAutoUndoStencilCheckBox";
const char* const kUndoBeforeSelective = "automatics/m_pAutoUndoSelectivePaintCheckBox";
// Every mask type of the selective painter.
constexpr unsigned kAllMaskTypes = 0x3F;

// Places the open button and the on/off button side by side in a new row at the end of the group's
// layout, which is expected to be a QVBoxLayout.
void addButtonRow(QGroupBox* group, QPushButton* open, QPushButton* onOff)
{
    auto* row = new QHBoxLayout();
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
    row->addWidget(open);
    row->addWidget(onOff);
}

} // namespace

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilOpenButton =
        MakeDockButton(content(), GUI::IconName(), tr("tooltip Korrekturfenster Öffnen"), false, false, 0, 32);
    m_pStencilOpenButton->setText(tr("Korrekturfenster Öffnen"));
    connect(m_pStencilOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    m_pStencilActiveButton =
        MakeDockButton(content(), "StencilView", tr("tooltip Stencil an/aus"), false, true, 22, 22);
    // Starts checked, so the section first shows the stencil as switched on.
    m_pStencilActiveButton->setChecked(true);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    m_pStencilGroupBox = addSectionGroup(tr("Kratzer/Sensorverunreinigungen"), tr("tooltip Kratzer & Sensorfehler"));
    addButtonRow(m_pStencilGroupBox, m_pStencilOpenButton, m_pStencilActiveButton);
    // Called after the open button exists, so its enabled state and tool tip follow whether the
    // host has a stencil painter.
    updatePainterOpenButtons();
}

void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    m_pSelectivePainterOpenButton = MakeDockButton(content(), "SP_open", tr("tooltip SelectivePainter Öffnen NIVOREL"),
                                                   false, false, 0, 32);
    m_pSelectivePainterOpenButton->setText(tr("Lokale Anpassungen öffnen NIVOREL"));
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    m_pSelectivePainterActiveButton =
        MakeDockButton(content(), "StencilView", tr("tooltip SelectivePainter an/aus"), false, true, 22, 22);
    m_pSelectivePainterActiveButton->setChecked(true);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    m_pSelectivePainterGroupBox = addSectionGroup(tr("lokale Anpassungen"), tr("tooltip SelectivePainter"));
    addButtonRow(m_pSelectivePainterGroupBox, m_pSelectivePainterOpenButton, m_pSelectivePainterActiveButton);
    // Writes the button's initial state (checked, so 1) to the engine, keeping engine and button
    // in step from the start.
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    updatePainterOpenButtons();
}

// Each open button is enabled only when the host offers its painter; otherwise it is disabled and
// its tool tip says the function comes later. The null checks let each Initialize call this after
// creating just its own button, while the other section's button may not exist yet.
void HDRPostProcessingDockWidget::updatePainterOpenButtons()
{
    const IPostProcessingDockHost& host = PostProcessingDockHost();
    const QString later = DockToolTip(tr("Diese Funktion folgt in einer späteren Version."));
    if (m_pStencilOpenButton != nullptr)
    {
        const bool on = host.hasStencilPainter();
        m_pStencilOpenButton->setEnabled(on);
        m_pStencilOpenButton->setToolTip(on ? DockToolTip(tr("tooltip Korrekturfenster Öffnen")) : later);
    }
    if (m_pSelectivePainterOpenButton != nullptr)
    {
        const bool on = host.hasSelectivePainter();
        m_pSelectivePainterOpenButton->setEnabled(on);
        m_pSelectivePainterOpenButton->setToolTip(on ? DockToolTip(tr("tooltip SelectivePainter Öffnen NIVOREL"))
                                                     : later);
    }
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    // The checked state becomes 1 or 0 for the engine, and the recalculation shows the picture
    // with or without the stencil corrections.
    MP_UI_SetStencilPainterActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    requestRecalculation();
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    requestRecalculation();
}

// Switches the selective painter on in both the button and the engine whatever its state was, then
// recalculates.
void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    m_pSelectivePainterActiveButton->setChecked(true);
    MP_UI_SetSelectivePainterActive(1);
    requestRecalculation();
}

// Runs one retouching window in a fixed sequence: optional undo point, usage count, the window's
// own state changes, a saved view state, a view mode that fits the window, the modal show, and
// afterwards the restored view state and preset preview. The callbacks all run inside this call,
// so locals the callers capture by reference stay valid for them.
void HDRPostProcessingDockWidget::openRetouchWindow(const SRetouchWindow& window)
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (host.isOptionChecked(QString::fromLatin1(window.undoOption))) host.saveUndoPoint();
    host.countUsage(QString::fromLatin1(window.counter));
    window.prepare();
    const bool previewMode = host.isPreviewMode();
    host.saveViewState();
    // Preview mode is toggled when it equals fullSize, so the window runs in preview mode exactly
    // when fullSize is false; for example a full-size window (true) opened in preview mode (true)
    // switches preview off. If no toggle is needed, a recalculation still applies the flags that
    // prepare changed.
    if (previewMode == window.fullSize)
        host.togglePreviewMode();
    else
        requestRecalculation();
    // Pending events are handled here, after the mode switch or recalculation request and before
    // the modal window opens.
    QApplication::processEvents();
    host.stopPresetPreviews();
    window.beforeShow();
    const bool accepted = window.show();
    // Runs whether the window was accepted or not.
    window.afterShow();
    if (accepted)
    {
        markCurrentChanged();
        // On accept, preview mode goes back to its state from before the window if it differs now;
        // otherwise a recalculation applies the changes.
        if (host.isPreviewMode() != previewMode)
            host.togglePreviewMode();
        else
            requestRecalculation();
    }
    host.restoreViewState();
    host.updateCurrentPresetPreview();
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    // Does nothing without a stencil painter, even when called other than through the enabled
    // button.
    if (!host.hasStencilPainter()) return;
    // Holds the engine's stencil flag between the first callback, which saves it, and the second,
    // which puts it back.
    int stencilOn = 0;
    // The window works at preview size on a picture without stencils.
    openRetouchWindow({kUndoBeforeStencil, "m_iStencilWindowOpened", false,
                       [&]
                       {
                           stencilOn = MP_UI_GetStencilPainterActive();
                           MP_UI_SetStencilPainterActive(0);
                       },
                       [&] { MP_UI_SetStencilPainterActive(stencilOn); },
                       [this]
                       {
                           // This callback turns the stencil on in button and engine together,
                           // whatever the saved flag held.
                           m_pStencilActiveButton->setChecked(true);
                           MP_UI_SetStencilPainterActive(1);
                       },
                       [&host] { return host.showStencilPainter(); }});
}

void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    IPostProcessingDockHost& host = PostProcessingDockHost();
    if (!host.hasSelectivePainter()) return;
    // Filled by the first callback and read by the later ones, all within openRetouchWindow.
    int selectiveOn = 0, stencilOn = 0, overlay = 0, editing = 0;
    // The painter works at full size, editing, without overlay, stencils and its own masks.
    openRetouchWindow({kUndoBeforeSelective, "m_iSelectivePaintWindowOpened", true,
                       [&]
                       {
                           selectiveOn = MP_UI_GetSelectivePainterActive();
                           stencilOn = MP_UI_GetStencilPainterActive();
                           overlay = MP_UI_GetSelectivePainterOverlay();
                           editing = MP_UI_GetSelectivePainterEditing();
                           MP_UI_SetSelectivePainterActive(0);
                           MP_UI_SetStencilPainterActive(0);
                           MP_UI_SetSelectivePainterOverlay(0);
                           MP_UI_SetSelectivePainterEditing(1);
                       },
                       [&] { MP_UI_SetSelectivePainterActive(selectiveOn); },
                       [&]
                       {
                           // Puts editing, overlay and stencil back as saved, but switches the
                           // selective painter on in button and engine instead of restoring its
                           // saved flag.
                           MP_UI_SetSelectivePainterEditing(editing);
                           MP_UI_SetSelectivePainterOverlay(overlay);
                           MP_UI_SetStencilPainterActive(stencilOn);
                           m_pSelectivePainterActiveButton->setChecked(true);
                           MP_UI_SetSelectivePainterActive(1);
                       },
                       [&host] { return host.showSelectivePainter(kAllMaskTypes); }});
}
