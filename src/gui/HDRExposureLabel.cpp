/*
 * Makes a fixed 104x60 boxed label whose plain or highlighted look is set through style sheets. A
 * press emits clicked and then toggles the highlight, unless presses are ignored or highlighting
 * is disabled; m_bKeepHighlight makes the toggle one way. _HDRExposureLabel paints only its
 * pixmap, scaled with its aspect ratio kept and centred.
 */
#include "gui/HDRExposureLabel.h"

#include "gui/GUI_Hooks.h"

#include <QMouseEvent>
#include <QPainter>

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::setHighlighted(bool highlighted)
{
    // Disabled highlighting changes neither the look nor the flag.
    if (!m_bHighlightEnabled) return;
    updateStyle(highlighted);
    m_bHighlighted = highlighted;
}

void HDRExposureLabel::updateStyle(bool highlighted)
{
    if (highlighted)
        setStyleSheet(GUI::ApplyStyleCodes(
            QStringLiteral(
                "QLabel { border-radius: STYLE_BORDERRADIUS; border-style: outset; border-width: %1px; "
                "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                .arg(m_iBorderWidth + 2),
            0));
    else
        setStyleSheet(GUI::ApplyStyleCodes(
            QStringLiteral(
                "QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                .arg(1),
            0));
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    // Ignored presses still get the base handling but emit nothing and toggle nothing.
    if (m_bIgnorePress) return;
    event->accept();
    // The new state follows the one before clicked(), whatever its receivers did.
    const bool old = m_bHighlighted;
    emit clicked();
    if (!m_bHighlightEnabled) return;
    // Example: old true with keep gives true; old true without keep gives false; old false gives
    // true.
    const bool highlighted = (old && m_bKeepHighlight) ? true : !old;
    updateStyle(highlighted);
    m_bHighlighted = highlighted;
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The widget's own handling passes a double click on as a further press.
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QLabel::leaveEvent(event);
}

_HDRExposureLabel::_HDRExposureLabel(QWidget* parent) : HDRExposureLabel(parent)
{
    setScaledContents(true);
}

void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    // The label's own painting is never called, so an empty pixmap leaves the widget unpainted
    // here.
    if (picture.isNull()) return;
    const QPixmap scaled =
        picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}
