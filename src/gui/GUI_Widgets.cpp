/*
 * Small helpers and Qt widget subclasses share the program's style colours and paint with
 * adjustable opacity. The label bases turn their contents rectangle into a drawing area inset by a
 * margin and map positions to fractions of that area. CPushButton hooks the generic event() to
 * swap its icons, reroute wheel input and gate tool tips. CButtonGroup keeps an id per button and
 * makes clicks exclusive; the id -1 stands for "none checked". The scroll area and the local
 * section frame set their border style sheets each time they are shown.
 */
#include "gui/GUI_Widgets.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolTip>
#include <QWheelEvent>

#include <climits>

namespace GUI
{

void ApplyStyleSheet(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style) widget->setStyleSheet(style);
}

QRectF GetContentsRectF(QWidget* widget)
{
    return QRectF(widget->contentsRect());
}

QRect GetContentsRect(QWidget* widget)
{
    return widget->contentsRect();
}

void SetChecked(QAbstractButton* button, bool checked, bool blockSignals)
{
    button->blockSignals(blockSignals);
    button->setChecked(checked);
    button->blockSignals(false);
}

// ensurePolished makes sizeHint reflect the final font and style. A fixed-width control (minimum
// equals maximum) stays fixed but at the larger width. Otherwise only the minimum is raised, so a
// maximum above it still allows growth.
void WidenToText(QWidget* widget)
{
    widget->ensurePolished();
    const int needed = widget->sizeHint().width();
    if (widget->minimumWidth() == widget->maximumWidth())
    {
        if (widget->maximumWidth() < needed) widget->setFixedWidth(needed);
    }
    else if (widget->minimumWidth() < needed)
        widget->setMinimumWidth(needed);
}

// Starts from black so the result stays black unless StyleColor writes a colour for the
// placeholder.
static QColor StyleColorOrBlack(const char* placeholder)
{
    QColor color = Qt::black;
    StyleColor(QLatin1String(placeholder), color);
    return color;
}

// ---- CBaseLabel ---------------------------------------------------------------------------

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent) {}

// Negative margins are stored as 0.
void CBaseLabel::SetMargin(float margin)
{
    m_fMargin = margin > 0.0f ? margin : 0.0f;
}

// The margin must fit twice into both the width and the height, or the drawing area is a zero
// rectangle. Example: contents 100x50 at (0,0) with margin 10 give (10,10) of size 80x30; margin
// 25 gives zero, since 50 is not below 50.
QRectF CBaseLabel::GetDrawingRect() const
{
    const QRectF c(contentsRect());
    const double m = m_fMargin;
    if (2.0 * m < c.width() && 2.0 * m < c.height()) return c.adjusted(m, m, -m, -m);
    return QRectF(0, 0, 0, 0);
}

QRectF CBaseLabel::GetPixmapRect() const
{
    const QPixmap pm = pixmap();
    return pm.isNull() ? QRectF(0, 0, 0, 0) : QRectF(pm.rect());
}

// pos is divided by the contents size as it stands, without subtracting the contents origin, then
// clamped to 0..1. Example: width 200, x = 50 gives 0.25, and x = -10 gives 0. An empty contents
// rectangle gives (0,0).
QPointF CBaseLabel::GetRelativePosition(QPointF pos) const
{
    const QRect c = contentsRect();
    if (!(c.width() > 0 && c.height() > 0)) return QPointF(0, 0);
    return QPointF(std::clamp(pos.x() / c.width(), 0.0, 1.0), std::clamp(pos.y() / c.height(), 0.0, 1.0));
}

QPointF CBaseLabel::GetRelativePosition(QPoint pos) const
{
    return GetRelativePosition(QPointF(pos));
}

// save and restore leave the caller's pen as it was. The four edges are drawn only for a non-empty
// rectangle and only when a border colour is found.
void CBaseLabel::DrawBorder(QPainter& painter) const
{
    painter.save();
    const QRect c = contentsRect();
    QColor color;
    if (c.right() >= c.left() && c.bottom() >= c.top() &&
        StyleColor(QStringLiteral("STYLE_BORDERCOLOR"), color))
    {
        painter.setPen(QPen(color, 1, Qt::SolidLine));
        painter.drawLine(c.bottomRight(), c.bottomLeft());
        painter.drawLine(c.bottomRight(), c.topRight());
        painter.drawLine(c.topLeft(), c.topRight());
        painter.drawLine(c.topLeft(), c.bottomLeft());
    }
    painter.restore();
}

QColor CBaseLabel::GetBackgroundColor() const
{
    return StyleColorOrBlack("STYLE_BACKGROUND");
}

QColor CBaseLabel::GetBackgroundColorLight() const
{
    return StyleColorOrBlack("STYLE_BACKGROUND+2");
}

// ---- iCBaseLabel --------------------------------------------------------------------------

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent) {}

void iCBaseLabel::SetMargin(int margin)
{
    m_iMargin = margin > 0 ? margin : 0;
}

// Same rule as the float version. Shrinking right and bottom by 2m and then shifting by m insets
// every edge by m.
QRect iCBaseLabel::GetDrawingRect() const
{
    QRect c = contentsRect();
    const int m = m_iMargin;
    if (!c.isValid() || !(2 * m < c.width() && 2 * m < c.height())) return QRect();
    c.setRight(c.right() - 2 * m);
    c.setBottom(c.bottom() - 2 * m);
    return c.translated(m, m);
}

QRect iCBaseLabel::GetPixmapRect() const
{
    const QPixmap pm = pixmap();
    return pm.isNull() ? QRect() : pm.rect();
}

QPointF iCBaseLabel::GetRelativePosition(QPoint pos) const
{
    const QRect c = contentsRect();
    // Integer coordinates are turned into floats before dividing, so the fraction is not truncated
    // to 0.
    if (!(c.isValid() && c.width() > 0 && c.height() > 0)) return QPointF(0, 0);
    return QPointF(Clamp(float(pos.x()) / float(c.width()), 0.0f, 1.0f),
                   Clamp(float(pos.y()) / float(c.height()), 0.0f, 1.0f));
}

QColor iCBaseLabel::GetBackgroundColor() const
{
    return StyleColorOrBlack("STYLE_BACKGROUND");
}

// ---- opacity widgets ----------------------------------------------------------------------

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent) : COpacityBase<QLabel>(parent)
{
    setText(text);
}

// Only the text is painted, through a painter with the stored opacity, so the label's frame,
// pixmap and alignment are not drawn.
void COpacityLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent* e)
{
    // A style set with SetStyle takes effect here, before the base show handling.
    if (!m_strStyle.isEmpty()) ApplyStyleSheet(this, m_strStyle);
    QLabel::showEvent(e);
}

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent) {}

// Unlike the label, the group box is drawn by the style with the stored opacity, so frame and
// title fade together.
void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.setOpacity(m_fOpacity);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.setOpacity(m_fOpacity);
    painter.drawControl(QStyle::CE_PushButton, option);
}

// ---- CPushButton --------------------------------------------------------------------------

CPushButton::CPushButton(QWidget* parent, bool wheelWhenDisabled)
    : CPushButton(QString(), parent, wheelWhenDisabled)
{
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool wheelWhenDisabled)
    : QPushButton(text, parent), m_bWheelWhenDisabled(wheelWhenDisabled)
{
    // Both calls keep the button from reacting to Enter in a dialog.
    setDefault(false);
    setAutoDefault(false);
}

void CPushButton::SetIcons(const QIcon& enabledIcon, const QIcon& disabledIcon)
{
    m_Icon = enabledIcon;
    m_IconDisabled = disabledIcon;
    // Giving new icons also sets the tag to INT_MIN.
    m_iTag = INT_MIN;
}

void CPushButton::ShowColorBorder(bool on)
{
    QString style;
    // Off leaves the sheet empty, which removes the border. The colour is inserted by name, e.g.
    // "#ff0000" for the default red.
    if (on)
        style = QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }")
                    .replace("COLOR_TAG", m_Color.name());
    ApplyStyleSheet(this, style);
}

void CPushButton::UpdateIcon()
{
    // Without an enabled icon the current icon is left untouched. Without a disabled icon the
    // enabled one is shown in both states.
    if (m_Icon.isNull()) return;
    setIcon(!isEnabled() && !m_IconDisabled.isNull() ? m_IconDisabled : m_Icon);
}

bool CPushButton::event(QEvent* e)
{
    switch (e->type())
    {
    // Showing and every enabled change pick the icon for the current state.
    case QEvent::Show:
    case QEvent::EnabledChange:
        UpdateIcon();
        break;
    case QEvent::Wheel:
        // A disabled widget drops wheel input; hand it to the handler, which leaves it
        // to the parent, so a scroll area under the button still scrolls.
        if (m_bWheelWhenDisabled && !isEnabled())
        {
            wheelEvent(static_cast<QWheelEvent*>(e));
            return true;
        }
        break;
    case QEvent::ToolTip:
        // When tool tips are off, any shown tip is hidden and the event is consumed, so the base
        // never opens one.
        if (!m_bToolTips)
        {
            QToolTip::hideText();
            e->accept();
            return true;
        }
        break;
    case QEvent::HoverEnter:
        // Hover signals are sent only while the button is enabled.
        if (isEnabled()) emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled()) emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

// ---- CContextMenuPushButton ---------------------------------------------------------------

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : QPushButton(parent) {}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* e)
{
    // A request is reported only for an enabled button with an id set; with SetOnlyWhenChecked on,
    // the button must also be checked.
    if (isEnabled() && m_iId != -1 && (!m_bOnlyWhenChecked || isChecked()))
        emit SigContextMenu(m_iId, e->globalPos());
    QWidget::contextMenuEvent(e);
}

// ---- CButtonGroup -------------------------------------------------------------------------

CButtonGroup::CButtonGroup(bool allowNone, QObject* parent) : QObject(parent), m_bAllowNone(allowNone) {}

void CButtonGroup::AddButton(QAbstractButton* button, int id)
{
    // Null buttons and negative ids are ignored, because -1 means "none checked". Repeated buttons
    // or ids are also ignored, so each id maps to a single button.
    if (!button || id < 0 || IndexOfButton(button) != -1 || IndexOfId(id) != -1) return;
    m_Entries.append({button, id});
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const SEntry& entry : m_Entries)
        entry.pButton->setEnabled(enabled);
}

// Signals are blocked while the states change, so no button reports the change. An id that no
// entry has, such as -1, unchecks all.
void CButtonGroup::CheckOnly(int id)
{
    for (const SEntry& entry : m_Entries)
        SetChecked(entry.pButton, entry.iId == id, true);
}

void CButtonGroup::SetCheckedButton(int id, bool quiet)
{
    CheckOnly(id);
    if (!quiet) emit SigButtonPressed(id);
}

int CButtonGroup::IndexOfButton(QObject* button) const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].pButton == button) return i;
    return -1;
}

int CButtonGroup::IndexOfId(int id) const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].iId == id) return i;
    return -1;
}

void CButtonGroup::OnButtonClicked()
{
    const int index = IndexOfButton(sender());
    if (index < 0) return;
    const SEntry entry = m_Entries[index];
    // The click has already toggled the button. A click that unchecked it gives -1.
    const int id = entry.pButton->isChecked() ? entry.iId : -1;
    WriteLine(QStringLiteral("CButtonGroup::OnButtonClicked(): %1").arg(id));
    // With "none" allowed, -1 unchecks the whole group and is reported. Otherwise the clicked
    // button is checked again silently and nothing is emitted.
    if (m_bAllowNone || id != -1)
    {
        CheckOnly(id);
        emit SigButtonPressed(id);
    }
    else
    {
        WriteLine(QStringLiteral("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
        SetChecked(entry.pButton, true, true);
    }
}

// ---- scroll area and frames ---------------------------------------------------------------

CScrollArea::CScrollArea(QWidget* parent, bool border) : QScrollArea(parent), m_bBorder(border) {}

void CScrollArea::showEvent(QShowEvent* e)
{
    // The sheet is set on every show without comparing it to the current one.
    if (m_bBorder)
        setStyleSheet(ApplyStyleCodes(
            QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"), INT_MAX));
    QScrollArea::showEvent(e);
}

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    QStyleOption option;
    option.initFrom(this);
    // Mirrors the frame rectangle for right-to-left layouts.
    setFrameRect(QStyle::visualRect(option.direction, option.rect, rect()));
    // The style sheet selects this frame by the object name "#LocalFrame".
    setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent* e)
{
    ApplyStyleSheet(this, ApplyStyleCodes(QStringLiteral("#LocalFrame { border: 1px solid; border-color: "
                                                         "#STYLE_BORDERCOLOR; }"),
                                          INT_MAX));
    QFrame::showEvent(e);
}

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GlobalFrame"));
}

} // namespace GUI
