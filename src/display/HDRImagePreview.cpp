/*
 * Builds the image preview: tool buttons placed into a toolbar it is given, a drag-scrolled area
 * holding the picture label, and a status line with file, position and colour readouts. Zoom lives
 * in a percentage slider, and every zoom path ends in resizeLabel, which scales the label to image
 * size times zoom and puts the scroll bars back at the same relative place. Main-window work such
 * as mode switches, refresh, crop, geometry, the before/after swap and the radar goes through
 * ImagePreviewHost, so it does nothing when no host is installed. The preview and its label are
 * published through g_pImagePreview and g_pPreviewLabel.
 */
#include "display/HDRImagePreview.h"

#include "display/DisplayHelpers.h"
#include "display/DisplayHooks.h"
#include "display/PreviewLabel.h"
#include "engine/MP_State.h"
#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"
#include "gui/HDRSlider.h"
#include "model/ExposureSeries.h"
#include "model/ModelHost.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

// Points at the last constructed preview; the destructor clears it only while it still points at
// that instance.
HDRImagePreview* g_pImagePreview = nullptr;

namespace
{
// Builds a see-through spacer that stretches vertically; a width of zero or more also fixes its
// width, while -1 leaves it free.
QWidget* transparentFiller(QSizePolicy::Policy horizontal, int width = -1)
{
    auto* filler = new QWidget();
    filler->setSizePolicy(horizontal, QSizePolicy::Expanding);
    if (width >= 0) filler->setFixedWidth(width);
    filler->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return filler;
}

// A scroll bar's position as a fraction of its range; 0.5 without a range.
float relativeScroll(const QScrollBar* bar)
{
    // For example, value 100 of maximum 400 gives 0.25; the 0.5 default centres a view that had
    // nothing to scroll.
    return bar->maximum() > 0 ? float(bar->value()) / float(bar->maximum()) : 0.5f;
}
} // namespace

// ---- _QScrollArea -------------------------------------------------------------------

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Records where the press happened and where both bars stood, so each later move scrolls from that
// fixed start rather than adding up small steps.
void _QScrollArea::mousePressEvent(QMouseEvent* e)
{
    setCursor(g_cursorClosedHand);
    m_iPressX = qint32(e->position().x());
    m_iPressY = qint32(e->position().y());
    // The squared drag distance restarts at 0 for each press.
    m_iDragDistance2 = 0;
    m_bLeftPress = e->button() == Qt::LeftButton;
    m_uiScrollStartX = quint32(horizontalScrollBar()->value());
    m_uiScrollStartY = quint32(verticalScrollBar()->value());
    // The viewport repaints only on the change from released to pressed, and the release handler
    // mirrors this.
    if (!m_bPressed)
    {
        m_bPressed = true;
        viewport()->update();
    }
    // Holding the right button shows the unprocessed image; the release handler switches back to
    // the result.
    if (e->button() == Qt::RightButton) emit SigSwapImage(true);
    QScrollArea::mousePressEvent(e);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    // Dragging is skipped while the application has an override cursor set.
    if (QApplication::overrideCursor() == nullptr)
    {
        // Start minus current position: moving the pointer 40 pixels left gives dx 40, so the view
        // scrolls right and the picture follows the pointer.
        const qint32 dx = m_iPressX - qint32(e->position().x());
        const qint32 dy = m_iPressY - qint32(e->position().y());
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, m_uiScrollStartX, m_uiScrollStartY);
    }
    QScrollArea::mouseMoveEvent(e);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    setCursor(g_cursorOpenHand);
    if (m_bPressed)
    {
        m_bPressed = false;
        viewport()->update();
    }
    if (e->button() == Qt::RightButton) emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(e);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only left double clicks are reported.
    if (e->button() == Qt::LeftButton) emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(e);
}

void _QScrollArea::resizeEvent(QResizeEvent* e)
{
    // The preview uses this to refit a fitted view whenever the scroll area changes size.
    emit sizeUpdated();
    QScrollArea::resizeEvent(e);
}

// ---- HDRImagePreview ------------------------------------------------------------------

QPushButton* HDRImagePreview::addToolButton(QToolBar* toolBar, GUI::IconName icon, const QString& tip,
                                            QAction** action)
{
    auto* button = new QPushButton();
    button->setFixedSize(40, 40);
    button->setIcon(GUI::ThemeIcon(icon));
    button->setToolTip(WrapToolTip(tip));
    // For a widget in a toolbar, the returned action controls its visibility, so callers that need
    // to hide the button keep it.
    QAction* added = toolBar->addWidget(button);
    if (action != nullptr) *action = added;
    return button;
}

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* toolBar) : QWidget(parent)
{
    g_pImagePreview = this;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // Toolbar content, left to right.
    toolBar->addWidget(transparentFiller(QSizePolicy::Expanding));
    m_pPreviewModeButton =
        addToolButton(toolBar, "PreviewMode", tr("Vorschaumodus an/aus"), &m_pPreviewModeAction);
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(ModelHost().previewMode());
    // Qt calls slots in connection order, so the host hears of a mode change before this preview
    // updates its own buttons and icons.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this,
            [](bool on) { ImagePreviewHost().previewModeToggled(on); });
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);

    m_pRealtimeModeButton = addToolButton(toolBar, "RealtimeMode", tr("Echtzeitberechnung an/aus"), nullptr);
    m_pRealtimeModeButton->setCheckable(true);
    m_pRealtimeModeButton->setChecked(ModelHost().realtimeMode());
    connect(m_pRealtimeModeButton, &QPushButton::toggled, this,
            [](bool on) { ImagePreviewHost().realTimeModeToggled(on); });
    connect(m_pRealtimeModeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);

    m_pRefreshButton = addToolButton(toolBar, "RealtimeModeRefresh", tr("neu berechnen"), nullptr);
    // Refresh is offered only while results are not recomputed on every change.
    m_pRefreshButton->setEnabled(!ModelHost().realtimeMode());
    connect(m_pRefreshButton, &QPushButton::clicked, this, [] { ImagePreviewHost().refreshClicked(); });
    toolBar->addSeparator();
    toolBar->addSeparator();

    m_pActualSizeButton = addToolButton(toolBar, "Zoom1to1", tr("Originalgröße"), nullptr);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);

    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"),
                                  5, 1000, 5, 1, true, QString(), false);
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->setDefaultValue(100);
    m_pZoomSlider->setSteppedValue(100);
    m_pZoomSlider->setResetOnDoubleClick(false);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    toolBar->addWidget(m_pZoomSlider);

    m_pFitButton = addToolButton(toolBar, "ZoomFit2Screen", tr("passende Größe"), nullptr);
    m_pFitButton->setCheckable(true);
    m_pFitButton->setChecked(false);
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    toolBar->addSeparator();

    m_pHeatmapButton = addToolButton(toolBar, "Heatmap", tr("Heatmap der Gewichtung ein/aus"), nullptr);
    m_pHeatmapButton->setCheckable(true);
    m_pHeatmapButton->setChecked(false);
    connect(m_pHeatmapButton, &QPushButton::clicked, this, &HDRImagePreview::showHeatmapClicked);

    m_pAdditionalButton =
        addToolButton(toolBar, "Geometrie", tr("Zusatzfunktionen ein-/ausblenden"), nullptr);
    m_pAdditionalButton->setCheckable(true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    // While the extra buttons are hidden, this 200-pixel spacer takes their place;
    // additionalButtonToggled shows it exactly when they are hidden.
    m_pAdditionalSpacer = transparentFiller(QSizePolicy::Fixed, 200);
    m_pAdditionalSpacerAction = toolBar->addWidget(m_pAdditionalSpacer);

    QAction* action = nullptr;
    m_pCropButton = addToolButton(toolBar, "ImageCrop", tr("Belichtungsreihe zuschneiden"), &action);
    connect(m_pCropButton, &QPushButton::clicked, this, [] { ImagePreviewHost().OnImageCrop(); });
    // The crop and four geometry actions are collected so one toggle of the extra-functions button
    // shows or hides them together.
    m_additionalActions << action;
    toolBar->addSeparator();
    m_pMirrorButton = addToolButton(toolBar, "Mirror", tr("horizontal spiegeln COLOR SILVER"), &action);
    m_additionalActions << action;
    m_pFlipButton = addToolButton(toolBar, "Flip", tr("vertikal spiegeln COLOR SILVER"), &action);
    m_additionalActions << action;
    m_pRotateLeftButton =
        addToolButton(toolBar, "RotateLeft", tr("90 Grad nach links drehen COLOR SILVER"), &action);
    m_additionalActions << action;
    m_pRotateRightButton =
        addToolButton(toolBar, "RotateRight", tr("90 Grad nach rechts drehen COLOR SILVER"), &action);
    m_additionalActions << action;
    // These go through member slots that forward to the host, while crop calls the host straight
    // from a lambda.
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    for (QAction* a : m_additionalActions)
        connect(m_pAdditionalButton, &QPushButton::toggled, a, &QAction::setVisible);
    toolBar->addWidget(transparentFiller(QSizePolicy::Expanding));

    // The button starts unchecked already, so setChecked(false) emits no toggled signal; the
    // actions and the spacer are therefore set by hand.
    m_pAdditionalButton->setChecked(false);
    for (QAction* a : m_additionalActions)
        a->setVisible(false);
    additionalButtonToggled(false);
    // Gives both mode buttons the on or off icon that matches the checked states set above.
    updateModeIcons();

    // The scroll area, scrolled by dragging only.
    auto* scrollRow = new QHBoxLayout();
    scrollRow->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(g_cursorOpenHand);
    // With both bars hidden, scrolling happens only through cursorDrag and resizeLabel, which
    // still use the bars' values and ranges.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollRow->addWidget(m_pScrollArea);
    layout->addLayout(scrollRow);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    // The label reports wheel turns, pointer moves and leaving, which drive zoom, the status line
    // and the radar.
    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    g_pPreviewLabel = m_pPreviewLabel;
    m_pScrollArea->setWidget(m_pPreviewLabel);
    // Scaled contents let resizeLabel zoom by resizing the label alone, without rescaling the
    // pixmap.
    m_pPreviewLabel->setScaledContents(true);
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);

    // Status line: file information on the left, position and colour on the right.
    auto* status = new QWidget(this);
    auto* statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout();
    left->setContentsMargins(0, 0, 0, 0);
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* right = new QHBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusRow->addLayout(left);
    statusRow->addLayout(right);
    auto* indent = new QLabel(status);
    indent->setFixedWidth(4);
    left->addWidget(indent);
    auto label = [status](int minimumWidth, Qt::Alignment alignment)
    {
        auto* l = new QLabel(status);
        l->setAlignment(alignment);
        if (minimumWidth > 0) l->setMinimumWidth(minimumWidth);
        return l;
    };
    m_pFileInfoLabel = label(20, Qt::AlignLeft | Qt::AlignVCenter);
    m_pCameraLabel = label(20, Qt::AlignLeft | Qt::AlignVCenter);
    left->addWidget(m_pFileInfoLabel);
    left->addWidget(m_pCameraLabel);
    m_pPositionCaptionLabel = label(20, Qt::AlignRight | Qt::AlignVCenter);
    m_pPositionLabel = label(70, Qt::AlignRight | Qt::AlignVCenter);
    m_pRedLabel = label(0, Qt::AlignRight | Qt::AlignVCenter);
    m_pGreenLabel = label(0, Qt::AlignRight | Qt::AlignVCenter);
    m_pBlueLabel = label(0, Qt::AlignRight | Qt::AlignVCenter);
    m_pColorSwatch = label(0, Qt::AlignRight | Qt::AlignVCenter);
    // The colour values are as wide as their widest value, so "255" is never cut and the
    // row does not move while the pointer crosses the picture.
    for (QLabel* l : {m_pRedLabel, m_pGreenLabel, m_pBlueLabel})
    {
        l->setFixedHeight(20);
        l->setMinimumWidth(std::max(20, l->fontMetrics().horizontalAdvance(QStringLiteral("255")) + 4));
    }
    m_pColorSwatch->setFixedSize(20, 20);
    for (QLabel* l : {m_pPositionCaptionLabel, m_pPositionLabel, m_pRedLabel, m_pGreenLabel, m_pBlueLabel,
                      m_pColorSwatch})
        right->addWidget(l);
    layout->addWidget(status);
}

HDRImagePreview::~HDRImagePreview()
{
    // Another preview constructed later may have taken the global, so only this instance's own
    // entry is cleared.
    if (g_pImagePreview == this) g_pImagePreview = nullptr;
}

int HDRImagePreview::zoom() const
{
    return m_pZoomSlider->value();
}

void HDRImagePreview::setZoom(int percent)
{
    // Clamped to the slider's own range, so zoom steps computed past either end stop there.
    m_pZoomSlider->setSteppedValue(std::clamp(percent, m_pZoomSlider->minimum(), m_pZoomSlider->maximum()));
}

void HDRImagePreview::setPixmap(const QPixmap& pixmap)
{
    // Size and scroll positions are read before the new pixmap changes anything.
    const QSize oldSize = m_pPreviewLabel->size();
    const int oldX = m_pScrollArea->horizontalScrollBar()->value();
    const int oldY = m_pScrollArea->verticalScrollBar()->value();
    const bool newSize = pixmap.width() != m_iImageWidth || pixmap.height() != m_iImageHeight;
    m_iImageWidth = pixmap.width();
    m_iImageHeight = pixmap.height();
    m_pPreviewLabel->setPixmap(pixmap);
    // The border colour is read anew for every picture, so an ambient frame follows the current
    // IExposure::s_BorderColor.
    m_FrameColorRGB[0] = IExposure::s_BorderColor.r;
    m_FrameColorRGB[1] = IExposure::s_BorderColor.g;
    m_FrameColorRGB[2] = IExposure::s_BorderColor.b;
    updateFrameColor(m_bAmbientFrame);
    // A picture of another size in a fitted view is fitted in turn.
    if (newSize && m_pFitButton->isChecked()) fitToScreenClicked();
    // Resizing without keeping the relative position centres a new picture; the check below
    // restores the old view when the size did not change.
    resizeLabel(false);
    // A recomputed result of the same size keeps the view.
    if (m_pPreviewLabel->size() == oldSize)
    {
        m_pScrollArea->horizontalScrollBar()->setValue(oldX);
        m_pScrollArea->verticalScrollBar()->setValue(oldY);
    }
    // The fit state tracked by setFitToScreen is dropped, so its next call with true fits again.
    m_bFitted = false;
}

void HDRImagePreview::clearImage()
{
    m_pPreviewLabel->clear();
    // Without a pixmap the label shrinks to its size hint instead of keeping the last picture's
    // zoomed size.
    m_pPreviewLabel->resize(m_pPreviewLabel->sizeHint());
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
    setHeatmapShown(false); // the next picture starts as itself
    clearStatusBar();
}

void HDRImagePreview::setModified(bool bModified)
{
    if (bModified)
    {
        IImagePreviewHost& host = ImagePreviewHost();
        // resultChanged returns the new change count; from the third change on each call also
        // clears the timeline highlights, so counts 1 and 2 leave them and 3 clears them.
        if (host.resultChanged() > 2) host.resetTimelineHighlights();
        host.updateWindowTitle();
    }
    // When m_bKeepRefreshButton is set, this one call leaves the refresh button alone; the flag is
    // reset at once so the next call acts normally.
    if (!m_bKeepRefreshButton) m_pRefreshButton->setEnabled(bModified);
    m_bKeepRefreshButton = false;
}

bool HDRImagePreview::isRefreshEnabled() const
{
    return m_pRefreshButton->isEnabled();
}

void HDRImagePreview::hidePreviewModeButton(bool bReduced)
{
    // The preview-mode switch only matters while the preview is computed on a reduced
    // image; otherwise it goes.
    const bool hide = !bReduced;
    m_pPreviewModeButton->setVisible(!hide);
    if (m_pPreviewModeAction != nullptr) m_pPreviewModeAction->setVisible(!hide);
}

void HDRImagePreview::resetModeButtons()
{
    m_pPreviewModeButton->setVisible(true);
    if (m_pPreviewModeAction != nullptr) m_pPreviewModeAction->setVisible(true);
    // The mode buttons re-read the model's modes; setChecked emits toggled only where the state
    // changes, and that also reaches the host.
    m_pPreviewModeButton->setChecked(ModelHost().previewMode());
    m_pRealtimeModeButton->setChecked(ModelHost().realtimeMode());
    m_pRefreshButton->setEnabled(!ModelHost().realtimeMode());
    m_pFitButton->setChecked(false);
}

void HDRImagePreview::saveViewState()
{
    // Zoom is kept relative to the slider's range, scrolling as absolute bar values.
    m_fSavedZoom = m_pZoomSlider->relativeValue();
    m_fSavedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fSavedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

void HDRImagePreview::restoreViewState()
{
    m_pZoomSlider->setRelativeValue(m_fSavedZoom);
    m_pFitButton->setChecked(false);
    // Resized first so the bars have their new ranges before the saved absolute values go in;
    // values outside a range are clamped by the bar.
    resizeLabel(true);
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fSavedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fSavedScrollY));
}

void HDRImagePreview::setFitToScreen(bool bFitted)
{
    // Acts only on a change from the tracked state, which setPixmap resets to false.
    if (bFitted != m_bFitted) fitToScreenClicked();
    m_bFitted = bFitted;
}

void HDRImagePreview::fitToScreen()
{
    fitToScreenClicked();
    // Checked after fitting, so later resizes of the scroll area refit through fitToScreenResize.
    m_pFitButton->setChecked(true);
}

bool HDRImagePreview::heatmapShown() const
{
    return m_pHeatmapButton->isChecked();
}

void HDRImagePreview::setHeatmapShown(bool bShown)
{
    // Blocked so the toggled signal does not report a change the user did not make.
    const QSignalBlocker blocker(m_pHeatmapButton);
    m_pHeatmapButton->setChecked(bShown);
}

void HDRImagePreview::zoomInClicked()
{
    // Rounds down to a multiple of 25 and adds 25: 110 gives 125, and 100 gives 125 too. Every
    // manual zoom unchecks fit so resizes stop overriding it.
    setZoom(zoom() / 25 * 25 + 25);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int v = zoom();
    // Goes to the multiple of 25 below: 110 gives 100 and 100 gives 75; setZoom clamps the result
    // to the slider's range.
    setZoom(v / 25 * 25 - (v % 25 == 0 ? 25 : 0));
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->resetToDefault();
    m_pFitButton->setChecked(false);
    // The slider's default value is 100, so this shows the picture at one screen pixel per image
    // pixel.
    resizeLabel(true);
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    const float W = float(m_pScrollArea->width());
    const float H = float(m_pScrollArea->height());
    const float w = float(unsigned(m_iImageWidth));
    const float h = float(unsigned(m_iImageHeight));
    // Without a picture, or before the view has its place in the window, there is nothing to
    // fit to: the zoom stays, and a checked fit button fits once both are there.
    if (m_iImageWidth <= 0 || m_iImageHeight <= 0 || !m_pScrollArea->isVisible() || W <= 0.0f || H <= 0.0f)
        return;
    // Scales by the tighter side: for a view of 800x600 and an image of 4000x2000 the aspect 2
    // exceeds 1.33, so ratio is 800/4000 = 0.2, and 0.2*99 gives 19 percent, a 760x380 label with
    // a little room left in the view.
    const float ratio = w / h > W / H ? W / w : H / h;
    setZoom(int(ratio * 99.0f));
    // false centres the fitted picture.
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitButton->isChecked()) fitToScreenClicked();
}

void HDRImagePreview::doubleClick()
{
    // Clicking the buttons runs their normal handlers and checked states, so a double click
    // toggles between fitted and 100 percent.
    if (m_pFitButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitButton->click();
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    // One wheel notch is 120 units; only the sign of d is used, so a multi-notch event still zooms
    // one step.
    const int d = iDelta / 120;
    const int v = zoom();
    int next = v;
    // Single-precision factors, the product taken in double: 110 steps back to 99.
    if (d < 0)
    {
        next = int(double(v) * double(0.9090909f));
        // Small zooms can truncate to the same value; the forced step keeps the wheel moving, so 9
        // times 1.101 gives 9.9, which truncates to 9 and becomes 10.
        if (next == v) next = v - 1;
    }
    else if (d > 0)
    {
        next = int(double(v) * double(1.101f));
        if (next == v) next = v + 1;
    }
    setZoom(next);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
    if (g_pExposureSeries != nullptr)
    {
        const bool preview = ModelHost().previewMode();
        const float wi = float(preview ? g_pExposureSeries->m_iPreviewWidth : g_pExposureSeries->m_iWidth);
        const float hi = float(preview ? g_pExposureSeries->m_iPreviewHeight : g_pExposureSeries->m_iHeight);
        // The radar follows the pointer's position relative to the image size in use, with pixel
        // centres at +0.5.
        ImagePreviewHost().updateRadarLabel((float(iPos.x()) + 0.5f) / wi, (float(iPos.y()) + 0.5f) / hi);
    }
}

void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* horizontal = m_pScrollArea->horizontalScrollBar();
    QScrollBar* vertical = m_pScrollArea->verticalScrollBar();
    const float rx = bKeepScrollBarPos ? relativeScroll(horizontal) : 0.5f;
    const float ry = bKeepScrollBarPos ? relativeScroll(vertical) : 0.5f;
    const float z = float(zoom()) / 100.0f;
    // A 4000-pixel-wide image at 19 percent gives a 760-pixel label; negative sizes are held at 0.
    m_pPreviewLabel->resize(std::max(int(float(m_iImageWidth) * z), 0),
                            std::max(int(z * float(m_iImageHeight)), 0));
    // Bars are placed after the resize, when their maximum reflects the new size: a fraction of
    // 0.25 on a new maximum of 1000 gives 250.
    horizontal->setValue(int(float(horizontal->maximum()) * rx));
    vertical->setValue(int(float(vertical->maximum()) * ry));
}

void HDRImagePreview::resizeLabel()
{
    resizeLabel(true);
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX,
                                 quint32 uiScrollStartY)
{
    auto scroll = [](QScrollBar* bar, qint32 delta, quint32 start)
    {
        const float maximum = float(bar->maximum());
        // maximum*(delta/maximum) yields delta, so the bar goes to its start value plus the drag
        // distance, e.g. 300 + 40 = 340, clamped by the bar; a bar with no range stays at 0.
        bar->setValue(bar->maximum() == 0 ? 0 : int(maximum * (float(delta) / maximum) + float(start)));
    };
    scroll(m_pScrollArea->horizontalScrollBar(), iDeltaX, uiScrollStartX);
    scroll(m_pScrollArea->verticalScrollBar(), iDeltaY, uiScrollStartY);
}

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    // Preview mode turns on realtime mode as well; if it was off, checking the button emits
    // toggled, which informs the host and disables refresh.
    if (bEnabled) m_pRealtimeModeButton->setChecked(true);
    updateModeIcons();
}

void HDRImagePreview::realTimeModeToggled(bool)
{
    // Disabled on any change of the realtime switch; setModified can enable it again.
    m_pRefreshButton->setEnabled(false);
    updateModeIcons();
}

void HDRImagePreview::realTimeModeClicked()
{
    // click() toggles the button and emits the same signals as a user click.
    m_pRealtimeModeButton->click();
}

void HDRImagePreview::updateModeIcons()
{
    using GUI::IconName;
    m_pPreviewModeButton->setIcon(GUI::ThemeIcon(
        m_pPreviewModeButton->isChecked() ? IconName("PreviewMode") : IconName("PreviewMode_off")));
    m_pRealtimeModeButton->setIcon(GUI::ThemeIcon(
        m_pRealtimeModeButton->isChecked() ? IconName("RealtimeMode") : IconName("RealtimeMode_off")));
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    const QString style =
        bAmbient
            ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, "
                             "%2, %3); }")
                  .arg(m_FrameColorRGB[0])
                  .arg(m_FrameColorRGB[1])
                  .arg(m_FrameColorRGB[2])
            : QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                             "#STYLE_BACKGROUND; }");
    // The #STYLE_ placeholders are replaced through GUI::ApplyStyleCodes before the sheet is set.
    m_pScrollArea->setStyleSheet(GUI::ApplyStyleCodes(style, 2147483647));
    // Remembered so setPixmap can reapply the frame with each new picture's border colour.
    m_bAmbientFrame = bAmbient;
}

void HDRImagePreview::updateMirror()
{
    ImagePreviewHost().Mirror();
}

void HDRImagePreview::updateFlip()
{
    ImagePreviewHost().Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    ImagePreviewHost().RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    ImagePreviewHost().RotateRight();
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    m_pAdditionalSpacerAction->setVisible(!bChecked);
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    // setPixmap keeps the scroll position when both images have the same size, so the comparison
    // shows the same spot.
    setPixmap(bSource ? ImagePreviewHost().swapToOriginalImage() : ImagePreviewHost().swapToResultImage());
}

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries* series = g_pExposureSeries;
    // Without a loaded series the status line keeps whatever it showed.
    if (series == nullptr) return;
    const int W = series->m_iWidth;
    const int H = series->m_iHeight;
    const bool preview = ModelHost().previewMode();
    // P and Q give the size of the picture under the pointer: the preview size in preview mode,
    // the full size otherwise.
    const int P = preview ? series->m_iPreviewWidth : W;
    const int Q = preview ? series->m_iPreviewHeight : H;
    const CExposure* first = series->GetExposure(0);
    const QString path = first != nullptr ? first->GetFilePath() : QString();
    const QString camera = first != nullptr ? first->GetCameraModel() : QString();
    // Shows the first exposure's path with the full size; 6000x4000 gives " (24.00 " before the
    // megapixel abbreviation.
    m_pFileInfoLabel->setText(path + QStringLiteral(" - %1x%2 ").arg(W).arg(H) + tr("Pixel") +
                              QString::asprintf(" (%.2f ", double(float(W) * float(H) / 1000000.0f)) +
                              tr("Abkürzung Megapixel") + QStringLiteral(")"));
    m_pCameraLabel->setText(camera.isEmpty() ? QString() : QStringLiteral(" - ") + camera);
    m_pPositionCaptionLabel->setText(tr("Position"));
    // Relative position at the pixel centre: x 499 of a 1000-wide picture gives 0.4995.
    const float rx = (float(pos.x()) + 0.5f) / float(P);
    const float ry = (float(pos.y()) + 0.5f) / float(Q);
    const float f = float(MP_UI_GetPreviewReduceFactor());
    // The shown coordinate is that fraction of the full width times the preview reduce factor, so
    // factor 1 and W 4000 turn 0.4995 into 1998.
    m_pPositionLabel->setText(
        QStringLiteral("(%1,%2)").arg(int(f * float(W) * rx)).arg(int(f * float(H) * ry)) +
        QStringLiteral(" -"));
    m_pRedLabel->setText(QStringLiteral("%1").arg(qRed(rgb)));
    m_pGreenLabel->setText(QStringLiteral("%1").arg(qGreen(rgb)));
    m_pBlueLabel->setText(QStringLiteral("%1").arg(qBlue(rgb)));
    m_pRedLabel->setStyleSheet(QStringLiteral("QLabel { color: #ff3f3f; }"));
    m_pGreenLabel->setStyleSheet(QStringLiteral("QLabel { color: #3fff3f; }"));
    m_pBlueLabel->setStyleSheet(QStringLiteral("QLabel { color: #4f4fff; }"));
    m_pColorSwatch->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    // The radar follows the pointer over the picture.
    ImagePreviewHost().updateRadarLabel(rx, ry);
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* l : {m_pFileInfoLabel, m_pCameraLabel, m_pPositionCaptionLabel, m_pPositionLabel,
                      m_pRedLabel, m_pGreenLabel, m_pBlueLabel})
        l->setText(QString());
    // The swatch has no text; clearing its style sheet removes the shown colour.
    m_pColorSwatch->setStyleSheet(QString());
}
