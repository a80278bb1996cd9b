/*
 * Shows a grid of texture-slot thumbnails, each with small buttons painted over it, plus database
 * and close controls, and turns clicks into calls on the host's texture-set interface.
 * CSePa_ThumbnailButton is not a widget: its owner forwards mouse and paint events to it, and it
 * keeps a state of 0 for normal, 1 for hovered and 2 for pressed, emitting SigPressed when a press
 * is released inside it. CSePa_TextureThumbnail owns five such buttons and routes its events to
 * them. CSePa_Selector builds 64 thumbnails, maps grid index k to slot kFirstSlot + k, and
 * refreshes every thumbnail through UpdateThumbnails after any change to the sets.
 */
#include "tools/painter/SePaSelector.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Dialogs.h"
#include "gui/GUI_Sliders.h"
#include "gui/ThemeIcons.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "tools/painter/SePaHost.h"

#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSpacerItem>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace
{
// Edge pixels count as outside, because QRect::right() and bottom() are the last pixels inside the
// rectangle. For a 20-pixel button at (0, 0), both x and y must lie in 1..18.
bool strictlyInside(const QRect& r, QPoint p)
{
    return p.x() > r.left() && p.x() < r.right() && p.y() > r.top() && p.y() < r.bottom();
}

// The engine's integer is reinterpreted as an unsigned QRgb; the QColor(QRgb) constructor ignores
// its alpha bits, so the colour is always opaque.
QColor engineColor(int rgb)
{
    return QColor(QRgb(unsigned(rgb)));
}
} // namespace

// ---- Thumbnail button --------------------------------------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(QWidget* owner, bool delayed)
    : QObject(owner), m_pOwner(owner), m_bDelayed(delayed)
{
    // A rectangle from (0, 0) to (-1, -1) is invalid, so Paint draws nothing until SetSize gives
    // the button a size.
    m_rectButton = QRect(QPoint(0, 0), QPoint(-1, -1));
    // The timer only matters for delayed buttons: Show starts it, and OnShowTimer makes the button
    // visible 500 ms later.
    m_timerShow.setSingleShot(true);
    m_timerShow.setInterval(500);
    connect(&m_timerShow, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

CSePa_ThumbnailButton::~CSePa_ThumbnailButton() = default;

void CSePa_ThumbnailButton::SetSize(int n)
{
    // Example: n = 24 gives a button covering 0..23 and an inset of (24 - 20) / 2 = 2, so the icon
    // covers 2..21, which is 20 pixels. For any n of 21 or less the inset is 0 and the icon fills
    // the button.
    m_rectButton = QRect(QPoint(0, 0), QPoint(n - 1, n - 1));
    m_iInset = std::max(0, (n - 20) / 2);
    m_rectIcon = m_rectButton.adjusted(m_iInset, m_iInset, -m_iInset, -m_iInset);
}

void CSePa_ThumbnailButton::MoveTo(QPoint topLeft)
{
    // Both rectangles move by the same shift, so the icon keeps its inset. The shift is measured
    // from the current position, so MoveTo can be called again after a resize.
    const QPoint shift = topLeft - m_rectButton.topLeft();
    m_rectButton.translate(shift);
    m_rectIcon.translate(shift);
}

void CSePa_ThumbnailButton::Repaint()
{
    // Only the button's own area is invalidated; the actual drawing happens later, when the
    // owner's paintEvent calls Paint.
    if (m_pOwner != nullptr) m_pOwner->update(m_rectButton);
}

void CSePa_ThumbnailButton::HideToolTip()
{
    // The flag ensures this button only hides a tool tip that it showed itself.
    if (!m_bToolTipShown) return;
    QToolTip::hideText();
    m_bToolTipShown = false;
}

void CSePa_ThumbnailButton::Show()
{
    if (m_bVisible) return;
    // A delayed button does not become visible yet. The timer is started only if it is idle, so
    // the repeated Show calls made on every mouse move do not keep pushing back the 500 ms delay.
    if (m_bDelayed)
    {
        if (!m_timerShow.isActive()) m_timerShow.start();
        return;
    }
    m_bVisible = true;
    Repaint();
}

void CSePa_ThumbnailButton::Hide()
{
    // The timer is stopped before the visibility check, so Hide also cancels a delayed show that
    // is still pending on a button not yet visible.
    m_timerShow.stop();
    if (!m_bVisible) return;
    m_bVisible = false;
    Repaint();
}

void CSePa_ThumbnailButton::Leave()
{
    Hide();
    HideToolTip();
    // The state goes back to normal even if the button was pressed, so a press that leaves the
    // owner can never emit SigPressed.
    if (m_iState != 0)
    {
        m_iState = 0;
        Repaint();
    }
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    // A disabled button stays hidden when its delay runs out, and the timer is not restarted, so a
    // fresh Show is needed later.
    if (!m_bEnabled) return;
    m_bVisible = true;
    // Hover is checked again at the current cursor position, so a button that appears under a
    // resting mouse becomes hovered and shows its tool tip without waiting for a move.
    if (m_pOwner != nullptr) UpdateHover(m_pOwner->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::UpdateHover(QPoint pos)
{
    const bool inside = strictlyInside(m_rectButton, pos);
    // Only the changes 0→1 and 1→0 are handled. In the pressed state 2 nothing changes here, so
    // dragging out of a pressed button keeps it pressed until the mouse is released.
    if (m_iState == 0 && inside)
    {
        m_iState = 1;
        // The tool tip appears at most once per hover and only when it has text; HideToolTip
        // clears the flag when the cursor leaves.
        if (!m_bToolTipShown && !m_strToolTip.isEmpty())
        {
            QToolTip::showText(QCursor::pos(), m_strToolTip, m_pOwner);
            m_bToolTipShown = true;
        }
    }
    else if (m_iState == 1 && !inside)
    {
        m_iState = 0;
        HideToolTip();
    }
}

void CSePa_ThumbnailButton::MouseMove(QMouseEvent* event)
{
    if (!m_bEnabled || !m_bVisible) return;
    const int before = m_iState;
    UpdateHover(event->position().toPoint());
    // A repaint is asked for only when the move changed the state, not on every mouse move.
    if (m_iState != before) Repaint();
}

bool CSePa_ThumbnailButton::MousePress(QMouseEvent* event)
{
    // A press needs the hover state 1 set by an earlier move. Returning false lets the owner offer
    // the press to the next button or to its own base class.
    if (!m_bEnabled || !m_bVisible || m_iState != 1) return false;
    if (!strictlyInside(m_rectButton, event->position().toPoint())) return false;
    m_iState = 2;
    // Accepting the event tells the owner's mousePressEvent that the press has been taken.
    event->accept();
    Repaint();
    return true;
}

void CSePa_ThumbnailButton::MouseRelease(QMouseEvent* event)
{
    if (!m_bEnabled || !m_bVisible) return;
    const int before = m_iState;
    if (m_iState == 2)
    {
        // The state is reset before UpdateHover so that UpdateHover can set it back to 1 when the
        // cursor is still inside. A click therefore ends in the hovered state, and SigPressed
        // fires only for a release inside the button.
        m_iState = 0;
        const QPoint pos = event->position().toPoint();
        UpdateHover(pos);
        if (strictlyInside(m_rectButton, pos)) emit SigPressed();
    }
    // A release on a button that was not pressed leaves its state unchanged and causes no repaint.
    if (m_iState != before) Repaint();
}

void CSePa_ThumbnailButton::Paint(QPainter& painter)
{
    // isValid skips buttons that never got a size from SetSize.
    if (!m_bEnabled || !m_bVisible || !m_rectButton.isValid()) return;
    painter.save();
    // Hovered and pressed buttons share the highlight colour; a press is shown only by the
    // reversed bevel below.
    painter.fillRect(m_rectButton, engineColor(m_iState == 0 ? MP_UI_GetViewFrameColor()
                                                             : MP_UI_GetViewFrameHighlightColor()));
    const QColor light(Qt::darkGray);
    // darker(200) halves the brightness, giving the shadow edge.
    const QColor dark = light.darker(200);
    const bool sunken = m_iState == 2;
    const QRect& r = m_rectButton;
    // A raised button gets light top and left edges with dark bottom and right edges; the sunken
    // state swaps the two pens.
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    if (!m_icon.isNull() && m_rectIcon.isValid())
    {
        // The icon follows the button state: Normal for 0, Active for 1, Selected for 2.
        const QIcon::Mode mode = m_iState == 0   ? QIcon::Normal
                                 : m_iState == 1 ? QIcon::Active
                                                 : QIcon::Selected;
        painter.drawPixmap(m_rectIcon, m_icon.pixmap(m_rectIcon.size(), mode));
    }
    painter.restore();
}

// ---- Texture thumbnail -------------------------------------------------------------------------------

CSePa_TextureThumbnail::CSePa_TextureThumbnail(QWidget* parent) : CSePa_Thumbnail(false, parent)
{
    struct SButton
    {
        GUI::IconName icon;
        const char* toolTip;
        bool delayed;
        void (CSePa_TextureThumbnail::*slot)();
    };
    // The rows must follow the EButton order, because row i becomes m_buttons[i]. Only the open
    // and close buttons are delayed.
    static const SButton kButtons[eButtons] = {
        {"SP_texture_additional",
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail",
                           "tooltip Selective Painter Window Texture Open Additional"),
         true, &CSePa_TextureThumbnail::OnOpenPresssed},
        {"SP_texture_hide",
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail",
                           "tooltip Selective Painter Window Texture Close Additional"),
         true, &CSePa_TextureThumbnail::OnClosePresssed},
        {"SP_texture_Load",
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load"), false,
         &CSePa_TextureThumbnail::OnLoadPresssed},
        {"SP_texture_Save",
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save"), false,
         &CSePa_TextureThumbnail::OnSavePressed},
        {"SP_texture_Delete",
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete"),
         false, &CSePa_TextureThumbnail::OnDeletePresssed},
    };
    // Mouse tracking makes mouseMoveEvent arrive without a pressed mouse button; hover and the
    // delayed open button depend on those moves.
    setMouseTracking(true);
    for (int i = 0; i < eButtons; ++i)
    {
        auto* button = new CSePa_ThumbnailButton(this, kButtons[i].delayed);
        button->SetIcon(GUI::ThemeIcon(kButtons[i].icon));
        // tr translates the source text that QT_TRANSLATE_NOOP marked in the table above.
        button->SetToolTip(DockToolTip(tr(kButtons[i].toolTip)));
        connect(button, &CSePa_ThumbnailButton::SigPressed, this, kButtons[i].slot);
        m_buttons[size_t(i)] = button;
    }
    // The buttons are placed at once; resizeEvent and showEvent place them again whenever the icon
    // size may have changed.
    LayoutButtons();
}

CSePa_TextureThumbnail::~CSePa_TextureThumbnail() = default;

bool CSePa_TextureThumbnail::IsClosed() const
{
    // The extra buttons count as closed when the close button is neither visible nor waiting on
    // its show timer.
    return !m_buttons[eClose]->IsVisible() && !m_buttons[eClose]->IsTimerRunning();
}

void CSePa_TextureThumbnail::UpdateButtonStates()
{
    // The loop relies on the enum order: the indexes below eDelete are open, close, load and save.
    for (int i = 0; i < eDelete; ++i)
        m_buttons[size_t(i)]->SetEnabled(true);
    // bDeletable is set by the selector according to whether the slot has a set file.
    m_buttons[eDelete]->SetEnabled(Content().bDeletable);
}

void CSePa_TextureThumbnail::LayoutButtons()
{
    const QSize icon = iconSize();
    const int w = icon.width(), h = icon.height();
    // The button side is a third of the smaller icon side, held to 10..24; c & ~1 then clears the
    // low bit so the side is even. A 100 x 80 icon gives 26, clamped to 24, so d = 24; a 40 x 40
    // icon gives 13, so d = 12.
    const int c = std::clamp(std::min(w, h) / 3, 10, 24);
    const int d = c & ~1;
    for (CSePa_ThumbnailButton* b : m_buttons)
        b->SetSize(d);
    m_buttons[eLoad]->MoveTo(QPoint(10, 10));
    // Open and close share the top-right corner. OnOpenPresssed, OnClosePresssed and
    // mouseMoveEvent always hide one of the two when they show the other.
    m_buttons[eOpen]->MoveTo(QPoint(w - d, 10));
    m_buttons[eClose]->MoveTo(QPoint(w - d, 10));
    m_buttons[eSave]->MoveTo(QPoint(10, h - d));
    m_buttons[eDelete]->MoveTo(QPoint(w - d, h - d));
}

void CSePa_TextureThumbnail::SetButtonsShown(bool show)
{
    // Show is called only on hidden buttons. Hide also stops any delayed show that is still
    // pending.
    for (CSePa_ThumbnailButton* b : m_buttons)
        if (show)
        {
            if (!b->IsVisible()) b->Show();
        }
        else
            b->Hide();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    std::printf("CSePa_TextureThumbnail::OnOpenPresssed()\n");
    // Opening swaps the open button for close and reveals load, save and delete at once; close
    // itself is delayed, so it appears 500 ms later.
    m_buttons[eOpen]->Hide();
    for (int i : {int(eClose), int(eLoad), int(eSave), int(eDelete)})
        if (!m_buttons[size_t(i)]->IsVisible()) m_buttons[size_t(i)]->Show();
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    std::printf("CSePa_TextureThumbnail::OnClosePresssed()\n");
    // Closing reverses this. Open is requested again, after its delay, and the others are hidden
    // at once, which also cancels their pending timers.
    m_buttons[eOpen]->Show();
    for (int i : {int(eClose), int(eLoad), int(eSave), int(eDelete)})
        m_buttons[size_t(i)]->Hide();
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    std::printf("CSePa_TextureThumbnail::OnLoadPresssed()\n");
    // The thumbnail does not know its slot. The selector connects these signals to lambdas that
    // carry the grid index.
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    std::printf("CSePa_TextureThumbnail::OnSavePressed()\n");
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    std::printf("CSePa_TextureThumbnail::OnDeletePresssed()\n");
    emit SigDelete();
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* event)
{
    // The base thumbnail is drawn first so that the buttons are painted over it.
    CSePa_Thumbnail::paintEvent(event);
    // Enabled states are refreshed on every paint, because ShowTextureSlot may have changed
    // Content() since the last one.
    UpdateButtonStates();
    QPainter painter(this);
    for (CSePa_ThumbnailButton* b : m_buttons)
        b->Paint(painter);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    // While the extras are closed, any move over the thumbnail requests the open button, which
    // appears after its delay.
    if (IsClosed())
    {
        m_buttons[eOpen]->Show();
        m_buttons[eClose]->Hide();
    }
    for (CSePa_ThumbnailButton* b : m_buttons)
        if (b->IsEnabled() && b->IsVisible()) b->MouseMove(event);
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* event)
{
    // The buttons are reset only when the extras are closed. Once opened, they stay up after the
    // mouse leaves, until close is pressed.
    if (IsClosed())
        for (CSePa_ThumbnailButton* b : m_buttons)
            b->Leave();
    CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* event)
{
    // The event starts out ignored. A button that takes the press accepts it and returns true, and
    // then the base class never sees the press.
    event->ignore();
    for (CSePa_ThumbnailButton* b : m_buttons)
        if (b->MousePress(event)) return;
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    // Every button sees the release, but only a button in state 2 acts on it; the base class
    // receives the release as well.
    for (CSePa_ThumbnailButton* b : m_buttons)
        b->MouseRelease(event);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* event)
{
    // The buttons are placed before the base class handles the resize.
    LayoutButtons();
    CSePa_Thumbnail::resizeEvent(event);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent* event)
{
    // The thumbnail size may have been set while the widget was hidden, so the buttons are placed
    // again on show.
    LayoutButtons();
    CSePa_Thumbnail::showEvent(event);
}

// ---- Database controls --------------------------------------------------------------------------------

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(CSePa_Selector* selector)
    : QWidget(selector), m_pSelector(selector)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The database button's capsule always has index 0 selected; the button itself is disabled
    // while the set controls are expanded.
    m_pDatabaseCapsule = new GUI::CPushButtonHideCapsule(this);
    m_pDatabase = new QPushButton(tr("Texturdatenbank"), m_pDatabaseCapsule);
    m_pDatabase->setFixedSize(152, 34);
    m_pDatabase->setIcon(GUI::ThemeIcon("SP_tdb"));
    m_pDatabase->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Texture Database Controls")));
    m_pDatabaseCapsule->AddWidget(m_pDatabase);
    m_pDatabaseCapsule->selectIndex(0);
    row->addWidget(m_pDatabaseCapsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addSpacing(17);
    // Clicking the database button expands the load, save and reset buttons.
    connect(m_pDatabase, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);

    struct SButton
    {
        GUI::IconName icon;
        GUI::IconName disabled;
        const char* toolTip;
        void (CSePa_Selector::*slot)();
    };
    // The row order decides which button becomes m_pLoad, m_pSave and m_pReset below.
    static const SButton kButtons[3] = {
        {"SP_tdb_load", "SP_tdb_load_disabled",
         QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls",
                           "tooltip Selective Painter Window Texture Load Database"),
         &CSePa_Selector::OnLoadSet},
        {"SP_tdb_save", "SP_tdb_save_disabled",
         QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls",
                           "tooltip Selective Painter Window Texture Save Database"),
         &CSePa_Selector::OnSaveSet},
        {"SP_tdb_default", "SP_tdb_default_disabled",
         QT_TRANSLATE_NOOP("CSePa_TextureDatabaseControls",
                           "tooltip Selective Painter Window Texture Reset Database"),
         &CSePa_Selector::OnResetSet},
    };
    std::array<GUI::CPushButton*, 3> buttons{};
    for (int i = 0; i < 3; ++i)
    {
        auto* capsule = new GUI::CPushButtonHideCapsule(this);
        auto* button = new GUI::CPushButton(capsule);
        button->setFixedSize(68, 34);
        button->SetIcons(GUI::ThemeIcon(kButtons[i].icon), GUI::ThemeIcon(kButtons[i].disabled));
        button->setToolTip(DockToolTip(tr(kButtons[i].toolTip)));
        capsule->AddWidget(button);
        row->addWidget(capsule, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // These buttons call the selector's slots directly, not slots of this widget.
        connect(button, &QPushButton::clicked, selector, kButtons[i].slot);
        m_capsules[size_t(i)] = capsule;
        buttons[size_t(i)] = button;
    }
    m_pLoad = buttons[0];
    m_pSave = buttons[1];
    m_pReset = buttons[2];
    m_timerCollapse.setSingleShot(true);
    // Once the mouse has left, the controls collapse after 500 ms unless enterEvent stops the
    // timer first.
    m_timerCollapse.setInterval(500);
    connect(&m_timerCollapse, &QTimer::timeout, this, &CSePa_TextureDatabaseControls::OnHideSetControls);
    // The controls start collapsed, since m_bExpanded is false at this point.
    UpdateControls();
}

CSePa_TextureDatabaseControls::~CSePa_TextureDatabaseControls() = default;

void CSePa_TextureDatabaseControls::UpdateControls()
{
    m_pDatabase->setEnabled(!m_bExpanded);
    for (GUI::CPushButtonHideCapsule* capsule : m_capsules)
        capsule->selectIndex(m_bExpanded ? 0 : -1);
    m_pLoad->setEnabled(true);
    // Save and reset need at least one existing set, as counted by the selector's last
    // UpdateThumbnails; load is always enabled.
    const bool sets = m_pSelector != nullptr && m_pSelector->SetsExist();
    m_pSave->setEnabled(sets);
    m_pReset->setEnabled(sets);
}

void CSePa_TextureDatabaseControls::OnShowSetControls()
{
    m_bExpanded = true;
    UpdateControls();
}

void CSePa_TextureDatabaseControls::OnHideSetControls()
{
    m_bExpanded = false;
    UpdateControls();
}

void CSePa_TextureDatabaseControls::showEvent(QShowEvent* event)
{
    // Every show starts collapsed and cancels any collapse still pending.
    m_timerCollapse.stop();
    m_bExpanded = false;
    UpdateControls();
    QWidget::showEvent(event);
}

void CSePa_TextureDatabaseControls::enterEvent(QEnterEvent* event)
{
    // Re-entering within 500 ms of leaving cancels the collapse.
    m_timerCollapse.stop();
    QWidget::enterEvent(event);
}

void CSePa_TextureDatabaseControls::leaveEvent(QEvent* event)
{
    // The timer is started only if it is idle, so repeated leave events do not push the collapse
    // back.
    if (!m_timerCollapse.isActive()) m_timerCollapse.start();
    QWidget::leaveEvent(event);
}

// ---- General controls ---------------------------------------------------------------------------------

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(CSePa_Selector* selector) : QWidget(selector)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* capsule = new GUI::CPushButtonHideCapsule(this);
    m_pClose = new QPushButton(tr("Schließen"), capsule);
    m_pClose->setFixedSize(152, 34);
    m_pClose->setToolTip(DockToolTip(tr("tooltip Selective Painter Window Texture Close Selector")));
    capsule->AddWidget(m_pClose);
    capsule->selectIndex(0);
    layout->addWidget(capsule);
    // The close button calls the selector's OnClose directly.
    connect(m_pClose, &QPushButton::clicked, selector, &CSePa_Selector::OnClose);
}

// ---- Selector ----------------------------------------------------------------------------------------

CSePa_Selector::CSePa_Selector(ISePa_PainterHost* host, QWidget* parent) : QWidget(parent), m_pHost(host)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pGrid = new QWidget(this);
    m_pGrid->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(m_pGrid);
    grid->setSpacing(5);
    grid->setContentsMargins(0, 0, 0, 0);
    // Thumbnail k sits at row k / m_iColumns and column k % m_iColumns; with 8 columns, k = 19
    // lands at row 2, column 3. Each lambda captures k, so the signals carry the grid index rather
    // than the slot.
    for (int k = 0; k < kSlots; ++k)
    {
        auto* thumbnail = new CSePa_TextureThumbnail(m_pGrid);
        grid->addWidget(thumbnail, k / m_iColumns, k % m_iColumns);
        m_thumbnails[size_t(k)] = thumbnail;
        // A slot is picked on the thumbnail's released signal. A press that a painted button
        // accepted never reaches the base class.
        connect(thumbnail, &QPushButton::released, this, [this, k] { OnTextureSelect(k); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigLoad, this, [this, k] { OnTextureLoad(k); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigSave, this, [this, k] { OnTextureSave(k); });
        connect(thumbnail, &CSePa_TextureThumbnail::SigDelete, this, [this, k] { OnTextureDelete(k); });
    }
    layout->addWidget(m_pGrid, 0, Qt::AlignCenter);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    // The two outer and two inner expanding spacers share the spare width, keeping the two control
    // groups apart and off the edges.
    const auto spacer = [] { return new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum); };
    m_pDatabaseControls = new CSePa_TextureDatabaseControls(this);
    m_pGeneralControls = new CSePa_TextureGeneralControls(this);
    row->addSpacerItem(spacer());
    row->addWidget(m_pDatabaseControls, 0, Qt::AlignBottom);
    row->addSpacerItem(spacer());
    row->addSpacerItem(spacer());
    row->addWidget(m_pGeneralControls, 0, Qt::AlignBottom);
    row->addSpacerItem(spacer());

    m_timerDim.setSingleShot(true);
    // The timer is single-shot; OnDimTimeot starts it again each 25 ms until the current dim value
    // reaches its target.
    m_timerDim.setInterval(25);
    connect(&m_timerDim, &QTimer::timeout, this, &CSePa_Selector::OnDimTimeot);
}

CSePa_Selector::~CSePa_Selector() = default;

ISePa_TextureSets* CSePa_Selector::Sets() const
{
    // Without a host there are no sets, and every caller treats a null result as "nothing to do".
    return m_pHost != nullptr ? m_pHost->textureSets() : nullptr;
}

bool CSePa_Selector::SlotHasSet(int slot) const
{
    const ISePa_TextureSets* sets = Sets();
    return sets != nullptr && sets->textureSetFileExists(slot);
}

void CSePa_Selector::UpdateThumbnails()
{
    // Slots that hold a set are outlined in the engine's curve colour variant 1.
    const QColor curve(QRgb(unsigned(MP_UI_GetViewCurveColorVariant(1))));
    const QString border = QStringLiteral("QWidget { border-color: rgb( %1, %2, %3 ); }")
                               .arg(curve.red())
                               .arg(curve.green())
                               .arg(curve.blue());
    // The flag is rebuilt from scratch each time and ends true when any of the 64 slots has a set
    // file.
    m_bSetsExist = false;
    for (int k = 0; k < kSlots; ++k)
    {
        CSePa_TextureThumbnail* thumbnail = m_thumbnails[size_t(k)];
        // Full opacity is restored here; the thumbnail is repainted only when SetOpacityValue
        // returns true.
        if (thumbnail->SetOpacityValue(1.0f)) thumbnail->update();
        const int slot = kFirstSlot + k;
        const bool exists = SlotHasSet(slot);
        m_bSetsExist |= exists;
        const QString style = exists ? border : QString();
        // The style sheet is replaced only when it differs, since every setStyleSheet call makes
        // Qt restyle the widget.
        if (thumbnail->styleSheet() != style) thumbnail->setStyleSheet(style);
        SSePa_ThumbnailContent content;
        // m_iSelectedSlot holds a slot number (800 and up), so it is compared with the slot, not
        // with the grid index k.
        content.bSelected = slot == m_iSelectedSlot;
        content.bDeletable = exists;
        content.iTextureSlot = slot;
        thumbnail->ShowTextureSlot(content);
        // UpdateButtonStates runs right after ShowTextureSlot, so the delete button follows the
        // new bDeletable.
        thumbnail->UpdateButtonStates();
        thumbnail->setEnabled(true);
    }
    // The database controls are refreshed last, so save and reset follow the freshly counted
    // m_bSetsExist.
    m_pDatabaseControls->UpdateControls();
}

void CSePa_Selector::LayoutThumbnails()
{
    const QRect contents = contentsRect();
    // 68 pixels of height are kept out of the grid. Example: a 400 x 500 contents rect gives h =
    // 432 and cell = min(432 / 8, 400 / 8) = 50, so each thumbnail is 45 x 45 and the other 5
    // pixels go to grid spacing.
    const int h = contents.height() - 68;
    if (contents.width() <= 0 || h <= 0) return;
    const int cell = std::min(h / m_iRows, contents.width() / m_iColumns);
    // A cell under 6 pixels would leave thumbnails under 1 pixel wide; such sizes are skipped and
    // the old sizes stay.
    if (cell < 6) return;
    for (CSePa_TextureThumbnail* thumbnail : m_thumbnails)
        thumbnail->SetThumbnailSize(QSize(cell - 5, cell - 5));
}

void CSePa_Selector::HideThumbnailButtons()
{
    for (CSePa_TextureThumbnail* thumbnail : m_thumbnails)
        thumbnail->SetButtonsShown(false);
}

void CSePa_Selector::ApplyDim()
{
    for (int k = 0; k < kSlots; ++k)
    {
        // The four corner cells, which are k = 0, 7, 56 and 63 in the 8 x 8 grid, and every slot
        // holding a set stay fully opaque. All other cells take m_fDimCurrent.
        const bool full = k == 0 || k == m_iColumns - 1 || k == kSlots - m_iColumns || k == kSlots - 1 ||
                          m_thumbnails[size_t(k)]->Content().bDeletable;
        if (m_thumbnails[size_t(k)]->SetOpacityValue(full ? 1.0f : m_fDimCurrent))
            m_thumbnails[size_t(k)]->update();
    }
}

void CSePa_Selector::OnDimTimeot()
{
    // The value moves toward the target in steps of 0.2 and is clamped so it never overshoots.
    // Going from 1.0 to a target of 0.3 gives 0.8, 0.6, 0.4 and then exactly 0.3, after which this
    // check stops the ticking.
    if (m_fDimCurrent == m_fDimTarget) return;
    if (m_fDimCurrent < m_fDimTarget)
        m_fDimCurrent = std::min(m_fDimTarget, m_fDimCurrent + 0.2f);
    else
        m_fDimCurrent = std::max(m_fDimTarget, m_fDimCurrent - 0.2f);
    ApplyDim();
    update();
    // The timer is restarted only while the target has not yet been reached.
    m_timerDim.start();
}

void CSePa_Selector::OnTextureSelect(int iIdx)
{
    std::printf("CSePa_Selector::OnTextureSelect() -> %d\n", iIdx);
    // An index out of range still closes the selector, only without picking a slot.
    if (iIdx >= 0 && iIdx < kSlots) emit SigTextureSelect(kFirstSlot + iIdx);
    emit SigClose();
}

void CSePa_Selector::OnTextureLoad(int iIdx)
{
    std::printf("CSePa_Selector::OnTextureLoad() -> %d\n", iIdx);
    ISePa_TextureSets* sets = Sets();
    if (iIdx < 0 || iIdx >= kSlots || sets == nullptr) return;
    const QString path = sets->openImageFileName();
    // An empty file name from the sets interface ends the load with nothing changed.
    if (path.isEmpty()) return;
    const int slot = kFirstSlot + iIdx;
    std::printf("CSePa_Selector::OnTextureLoad() -> Index: %d / %s\n", slot, path.toUtf8().constData());
    // The thumbnails are refreshed only when the load returns 0.
    if (sets->loadTextureWithEdgeBlending(path, slot) == 0) UpdateThumbnails();
}

void CSePa_Selector::OnTextureSave(int iIdx)
{
    std::printf("CSePa_Selector::OnTextureSave() -> %d\n", iIdx);
    ISePa_TextureSets* sets = Sets();
    if (iIdx < 0 || iIdx >= kSlots || sets == nullptr) return;
    std::printf("CSePa_Selector::OnTextureSave() -> Index: %d\n", kFirstSlot + iIdx);
    sets->saveTextureAsImage(kFirstSlot + iIdx);
}

void CSePa_Selector::OnTextureDelete(int iIdx)
{
    std::printf("CSePa_Selector::OnTextureDelete() -> %d\n", iIdx);
    ISePa_TextureSets* sets = Sets();
    if (iIdx < 0 || iIdx >= kSlots || sets == nullptr) return;
    std::printf("CSePa_Selector::OnTextureDelete() -> Index: %d\n", kFirstSlot + iIdx);
    // A non-zero result from the delete returns early. Otherwise the sets are reloaded before
    // UpdateThumbnails, so that SlotHasSet sees the removed file.
    if (sets->deleteTextureSet(kFirstSlot + iIdx) != 0) return;
    sets->reloadTextureSets();
    UpdateThumbnails();
}

void CSePa_Selector::OnLoadSet()
{
    std::printf("CSePa_Selector::OnLoadSet()\n");
    ISePa_TextureSets* sets = Sets();
    if (sets == nullptr) return;
    // When the confirmation query returns false, the database is left untouched and no file is
    // asked for.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank laden"),
                            tr("Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"), tr("Ja"),
                            tr("Nein"), m_bSetsExist, true))
        return;
    const QString path = sets->askTextureDatabaseLoadPath();
    if (path.isEmpty()) return;
    if (sets->loadTextureDatabase(path) != 0) return;
    UpdateThumbnails();
    // After a new database is loaded, every thumbnail's buttons are hidden, so none stays open
    // over a slot whose content has changed.
    HideThumbnailButtons();
}

void CSePa_Selector::OnSaveSet()
{
    std::printf("CSePa_Selector::OnSaveSet()\n");
    ISePa_TextureSets* sets = Sets();
    if (sets == nullptr) return;
    const QString path = sets->askTextureDatabaseSavePath();
    if (!path.isEmpty()) sets->saveTextureDatabase(path);
}

void CSePa_Selector::OnResetSet()
{
    std::printf("CSePa_Selector::OnResetSet()\n");
    ISePa_TextureSets* sets = Sets();
    if (sets == nullptr) return;
    // Reset always asks for confirmation before removing all sets.
    if (!GUI::SecurityQuery(this, tr("Texturdatenbank zurücksetzen"),
                            tr("Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    sets->deleteAllTextureSets();
    sets->reloadTextureSets();
    UpdateThumbnails();
    HideThumbnailButtons();
}

void CSePa_Selector::OnClose()
{
    std::printf("CSePa_Selector::OnClose()\n");
    // Closing sends the current selection again, if there is one, before SigClose, so the receiver
    // keeps the slot it already had.
    if (m_iSelectedSlot >= 0) emit SigTextureSelect(m_iSelectedSlot);
    emit SigClose();
}

void CSePa_Selector::showEvent(QShowEvent* event)
{
    std::printf("CSePa_Selector::showEvent()\n");
    LayoutThumbnails();
    // Each show restores full opacity at once, without stepping through the dim timer.
    m_fDimCurrent = m_fDimTarget = 1.0f;
    ApplyDim();
    QWidget::showEvent(event);
}

void CSePa_Selector::resizeEvent(QResizeEvent* event)
{
    std::printf("CSePa_Selector::resizeEvent()\n");
    LayoutThumbnails();
    QWidget::resizeEvent(event);
}

void CSePa_Selector::hideEvent(QHideEvent* event)
{
    std::printf("CSePa_Selector::hideEvent()\n");
    // The dim timer is stopped so that it does not keep ticking while the selector is hidden.
    m_timerDim.stop();
    QWidget::hideEvent(event);
}
