/*
 * Draws the preview pixmap stretched to the label's size, overlays a navigator thumbnail during
 * drags and the engine's progress texts, and turns pointer and wheel input into signals carrying
 * pixmap coordinates. paintEvent works in a fixed order: first the pixmap with Source composition,
 * then the navigator, then the messages, each later step painting over the earlier ones. The
 * pointer handlers share pixmapPosition to turn label positions into pixmap positions. The
 * separate loupe window is refilled on move, made visible on enter and hidden on leave or when
 * picking stops. The destructor clears the global label pointer when it refers to this label.
 */
#include "display/PreviewLabel.h"

#include "display/HDRImagePreview.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "model/Exposure.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <new>

// Read by the move and enter handlers: only the value 4, together with an active override cursor,
// brings up the loupe.
int g_iPreviewPickMode = -1;
// Cleared by the destructor only while it still points at the label being destroyed, so another
// label stored here is left in place.
_QPreviewLabel* g_pPreviewLabel = nullptr;

namespace
{
// The loupe window's side in pixels, which is 15 times the 7 sampled cells per side.
constexpr int kLoupeSize = 105;
constexpr int kLoupeCells = 7;

// "text" wrapped n times as prefix + text + suffix.
QString wrapped(QString text, int n, const QString& prefix, const QString& suffix)
{
    // Each pass adds one prefix and one suffix, so wrapped("x", 2, ".", ".") gives "..x..". An n
    // of 0 or less returns the text unchanged.
    for (int i = 0; i < n; ++i)
        text = prefix + text + suffix;
    return text;
}
} // namespace

_QPreviewLabel::_QPreviewLabel(_QScrollArea* scrollArea) : QLabel(scrollArea), m_pScrollArea(scrollArea)
{
    // The loupe has no Qt parent, so this label owns it and the destructor deletes it. The flags
    // make it a separate top-level window that stays above other windows and can follow the global
    // pointer position.
    m_pLoupe = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pLoupe->setFixedSize(kLoupeSize, kLoupeSize);
    m_pLoupe->hide();
    // Without tracking, mouseMoveEvent would arrive only while a button is held, so position,
    // colour and loupe would not update on hover.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel()
{
    delete m_pLoupe;
    if (g_pPreviewLabel == this) g_pPreviewLabel = nullptr;
}

QString _QPreviewLabel::denoiseSearchText(int iteration)
{
    // For iteration 3 the text gets three dots on each side.
    return wrapped(tr("Optimale Entrauschung wird ermittelt"), iteration, QStringLiteral("."),
                   QStringLiteral("."));
}

QString _QPreviewLabel::previewCreationTitle(int mode, float progress)
{
    QString text;
    if (mode == 1)
        text = tr("Vorschaubilder werden erzeugt");
    else if (mode == 2)
        text = tr("Galerie wird erstellt");
    else
        return QString();
    // A progress of 0.5 appends " ... 50%" to the title. Modes other than 1 and 2 return an empty
    // string with no percentage.
    return text + QString::asprintf(" ... %3.0f%%", double(progress * 100.0f));
}

QString _QPreviewLabel::previewCreationHint(int mode, float progress)
{
    QString text;
    if (mode == 1)
        text = tr("Bitte einen Moment Geduld");
    else if (mode == 2)
        text = tr("ESC zum abbrechen");
    // One ". " and " ." pair is added per whole tenth of progress, truncated: at 0.37 the hint is
    // wrapped three times.
    return wrapped(text, int(progress * 10.0f), QStringLiteral(". "), QStringLiteral(" ."));
}

QString _QPreviewLabel::remainingTimeText(float elapsedMs, float progress)
{
    // The negated comparisons also reject NaN.
    if (!(progress > 0.0f) || !(elapsedMs > 0.0f)) return QString();
    // One second more than 1.1 times the linear extrapolation of the elapsed time.
    const float extrapolated = (elapsedMs * -1.1f / 1000.0f) * (1.0f - progress) / progress;
    // extrapolated holds negative seconds, and the clamp keeps the int conversion in range when
    // progress is tiny. For example, 20000 ms at progress 0.5 gives -22, so s = 23. 60000 ms at
    // 0.25 gives -198, so s = 199, shown as 3 minutes and 19 seconds.
    const int s = 1 - static_cast<int>(std::max(extrapolated, -2.0e9f));
    const int minutes = s / 60;
    const int seconds = s - 60 * minutes;
    QString text = tr("verbleibende Berechnungszeit") + QStringLiteral(": ");
    // Exactly one minute uses the singular word; under a minute only seconds are shown.
    if (minutes > 1)
        text += QString::asprintf("%d", minutes) + " " + tr("Minuten") + " " +
                QString::asprintf("%d", seconds) + " " + tr("Sekunden");
    else if (minutes == 1)
        text += "1 " + tr("Minute") + " " + QString::number(seconds) + " " + tr("Sekunden");
    else
        text += QString::number(seconds) + " " + tr("Sekunden");
    return text;
}

QPoint _QPreviewLabel::pixmapPosition(QPointF labelPos) const
{
    // For example, a 2000-pixel-wide pixmap in a 500-pixel-wide label gives s = 4, so label point
    // (10, 20) maps to pixmap (40, 80). Both callers return before this when the width is 0.
    const float s = float(pixmap().width()) / float(width());
    return QPoint(int(float(labelPos.x()) * s), int(float(labelPos.y()) * s));
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap shown = pixmap();
    if (shown.isNull()) return;
    QPainter painter(this);
    // Source composition replaces the label's pixels outright and smoothing is off, so zoomed-in
    // pixmap pixels stay as hard-edged blocks.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(0, 0, width(), height()), shown);
    // The navigator is drawn after the image so it covers it, and before the messages so the text
    // stays on top.
    paintNavigator(painter, shown);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintMessages(painter);
}

void _QPreviewLabel::paintNavigator(QPainter& painter, const QPixmap& shown)
{
    const int SW = m_pScrollArea->width();
    const int SH = m_pScrollArea->height();
    const int LW = width();
    const int LH = height();
    const bool fits = LW <= SW && LH <= SH;
    // Once shown, the navigator stays up for the rest of the press through m_bNavigatorShown, even
    // if the left press and drag conditions lapse.
    const bool wanted =
        m_bNavigatorShown || m_pScrollArea->m_bLeftPress || m_pScrollArea->m_iDragDistance2 >= 25;
    // A release, or a label that fits inside the scroll area, resets the flag, so the next press
    // starts again from the left-press and drag conditions.
    if (!m_pScrollArea->m_bPressed || fits || !wanted)
    {
        m_bNavigatorShown = false;
        return;
    }
    m_bNavigatorShown = true;
    const int PW = shown.width();
    const int PH = shown.height();
    // The thumbnail box starts at 30% of the scroll area on each axis, never larger than the
    // pixmap. FitSizeIntoBounds then adjusts w and h against the pixmap size.
    int w = std::clamp(int(float(SW) * 0.3f), 0, PW);
    int h = std::clamp(int(0.3f * float(SH)), 0, PH);
    FitSizeIntoBounds(&w, &h, PW, PH);
    // This is the point 25 pixels in from the scroll area's left and bottom edges, mapped into
    // label coordinates, so the navigator keeps a fixed spot in the view however far the label is
    // scrolled.
    QPoint n = mapFromParent(QPoint(25, SH - h - 25));
    if (n.x() < 0) n.setX(25);
    if (n.y() > LH - h - 22) n.setY(LH - h - 25);

    QPen pen(QColor(Qt::gray), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawRect(n.x() - 6, n.y() - 6, w + 11, h + 11);
    pen.setColor(QColor(Qt::darkGray));
    painter.setPen(pen);
    painter.drawRect(n.x() - 5, n.y() - 5, w + 10, h + 10);
    painter.fillRect(n.x() - 5, n.y() - 5, w + 10, h + 10,
                     QColor(QRgb(MP_UI_GetViewBackgroundColor())).darker(300));

    // A fast scale to twice the box size followed by a smooth halving keeps the smoothing pass on
    // a small image.
    const QPixmap thumbnail = shown.scaled(2 * w, 2 * h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                  .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(n, thumbnail);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Half-transparent black darkens the whole thumbnail; the visible part is redrawn undarkened
    // over it below.
    painter.fillRect(n.x(), n.y(), w, h, QColor(0, 0, 0, 128));

    // The visible part of the image, undarkened and framed.
    QPoint tl = mapFromParent(QPoint(0, 0));
    tl = QPoint(std::max(tl.x(), 0), std::max(tl.y(), 0));
    QPoint br = mapFromParent(QPoint(SW, SH));
    br = QPoint(std::min(br.x(), LW), std::min(br.y(), LH));
    // For example, a label 2000 wide with a thumbnail 300 wide and a view covering label x
    // 500..1500 gives x0 = 75 and x1 = 225.
    const int x0 = int(float(tl.x()) / float(LW) * float(w));
    const int y0 = int(float(tl.y()) / float(LH) * float(h));
    const int x1 = int(float(w) * (float(br.x()) / float(LW)));
    const int y1 = int(float(h) * (float(br.y()) / float(LH)));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QPoint(n.x() + x0, n.y() + y0), thumbnail, QRect(x0, y0, x1 - x0, y1 - y0));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(224, 224, 255, 255), 2));
    painter.drawRect(QRect(QPoint(n.x() + x0, n.y() + y0), QPoint(n.x() + x1 - 1, n.y() + y1 - 1)));
}

void _QPreviewLabel::paintMessages(QPainter& painter)
{
    const int SW = m_pScrollArea->width();
    // This is how much taller the scroll area is than the label, or 0 when the label fills it. It
    // extends every text rectangle.
    const int F = std::max(0, m_pScrollArea->height() - height());
    auto line = [&](const QString& text, int pointSize, int band, const QColor& colour)
    {
        const QPoint topLeft = mapFromParent(QPoint(0, 30));
        // Each rectangle starts at scroll-area y 30 and its height grows with band, so the lines
        // with bands 30, 72 and 114 land at different heights in the view.
        const QRect rect(topLeft, topLeft + QPoint(SW, F + band));
        painter.setFont(QFont(QStringLiteral("Arial"), pointSize));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(QColor(0, 0, 0, 255));
        // A black copy offset by 2 pixels is drawn first and the coloured text over it, with the
        // same alignment flags, which gives a drop shadow.
        painter.drawText(rect.translated(2, 2), 0x84, text);
        painter.setPen(colour);
        painter.drawText(rect, 0x84, text);
    };
    const QColor white(255, 255, 255, 255);
    const int k = MP_UI_GetDeNoiseAutoMode();
    if (k > 0) line(denoiseSearchText(k), 18, 72, white);
    const int busy = MP_UI_GetBusyMode();
    if (busy > 0)
        line(busy == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString(), 18, 30, white);
    const int mode = MP_UI_GetPreviewCreationMode();
    if (mode > 0)
    {
        const float p = MP_UI_GetPreviewCreationProgress();
        line(previewCreationTitle(mode, p), 18, 30, white);
        line(previewCreationHint(mode, p), 12, 72, QColor(255, 255, 192, 255));
        // This is empty when progress or the value passed is not above 0, and then no third line
        // is drawn.
        const QString remaining = remainingTimeText(MP_UI_GetPreviewCreationTotal(), p);
        if (!remaining.isEmpty()) line(remaining, 11, 114, white);
    }
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* e)
{
    const QPixmap shown = pixmap();
    if (!shown.isNull() && width() > 0)
    {
        const QPoint p = pixmapPosition(e->position());
        // Copying a 1x1 region means only that one pixel is converted to an image.
        const QRgb rgb = shown.copy(p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(p, rgb);
        // The loupe is refreshed only while an override cursor is active and the pick mode is 4;
        // otherwise it is hidden.
        if (QApplication::overrideCursor() != nullptr && g_iPreviewPickMode == 4)
            updateLoupe(p, e->globalPosition().toPoint());
        else
            m_pLoupe->hide();
    }
    QLabel::mouseMoveEvent(e);
}

void _QPreviewLabel::updateLoupe(QPoint p, QPoint globalPos)
{
    const QPixmap shown = pixmap();
    // Clamping the centre to 3 .. size - 4 keeps the 7x7 block around it inside the pixmap, so
    // near an edge the block stops following the pointer.
    const int cx = MP_clampi(p.x(), 3, shown.width() - 4);
    const int cy = MP_clampi(p.y(), 3, shown.height() - 4);
    const QImage block = shown.copy(cx - 3, cy - 3, kLoupeCells, kLoupeCells).toImage();
    // This is a nothrow allocation: if it fails, grid is null, the loupe keeps its previous
    // picture and is only moved.
    std::unique_ptr<uint32_t[]> grid(new (std::nothrow) uint32_t[kLoupeCells * kLoupeCells]);
    QImage magnified(kLoupeSize, kLoupeSize, QImage::Format_ARGB32);
    if (grid != nullptr && !magnified.isNull())
    {
        for (int y = 0; y < kLoupeCells; ++y)
            for (int x = 0; x < kLoupeCells; ++x)
                grid[y * kLoupeCells + x] = block.pixel(x, y);
        MP_UI_CalcMagnifierGrid(kLoupeSize, kLoupeSize, kLoupeCells, kLoupeCells, grid.get(),
                                reinterpret_cast<uint32_t*>(magnified.bits()));
        m_pLoupe->setPixmap(QPixmap::fromImage(magnified));
    }
    m_pLoupe->move(globalPos + QPoint(10, 10));
}

void _QPreviewLabel::wheelEvent(QWheelEvent* e)
{
    // The event is accepted before the checks so the wheel never reaches the scroll area, even
    // when there is no pixmap.
    e->accept();
    if (pixmap().isNull() || width() <= 0) return;
    // Only the vertical delta and the pixmap point under the pointer are sent; the zoom itself is
    // left to the receiver.
    emit wheelZoom(e->angleDelta().y(), pixmapPosition(e->position()));
}

void _QPreviewLabel::enterEvent(QEnterEvent* e)
{
    m_bMouseInside = true;
    // Loupe visibility is set here and cleared in mouseMoveEvent and leaveEvent; updateLoupe only
    // repaints and moves the window.
    m_pLoupe->setVisible(QApplication::overrideCursor() != nullptr && g_iPreviewPickMode == 4);
    QLabel::enterEvent(e);
}

void _QPreviewLabel::leaveEvent(QEvent* e)
{
    m_bMouseInside = false;
    emit leaveSignal();
    m_pLoupe->hide();
    QLabel::leaveEvent(e);
}
