/*
 * Turns mouse input on the picture into placing, gripping, dragging and panning, and paints the
 * picture with its stencils; a second label paints the whole picture and sends out a new centre
 * for the view. Mouse handlers first store the position in widget and picture coordinates, then
 * change hover flags, selection or view geometry, and finally emit a signal instead of repainting
 * themselves. A press acts on the hover flags left by the last move, and a release starts the
 * source search for the gripped stencil. Painting reads the same geometry and flags, so the
 * geometry must be updated before positions are converted.
 */
#include "tools/StencilLabel.h"

#include "tools/StencilPainter.h"

#include "gui/GUI_Helpers.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

CStencilLabel::CStencilLabel(CStencilPainter* painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    SetMargin(3.0f);
    // Hovering and the marker of a new stencil follow the mouse without a button held, which needs
    // move events at all times.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CStencilLabel::ResetDisplay()
{
    m_View.Reset();
    m_bPanning = false;
    m_bMouseInside = false;
    m_Mouse = m_MousePrevious = QPointF();
    // This point fails InsideImage, so no marker is drawn and no press counts until a real mouse
    // position arrives.
    m_MouseImage = QPointF(-1.0, -1.0);
    m_List.BuildSet();
}

void CStencilLabel::UpdateGeometry()
{
    const SStencilImage image = m_pPainter->Image();
    if (!image.valid()) return;
    m_View.Update(GetDrawingRect(), image.iWidth, image.iHeight);
    // The same widget point lies over another picture point once the geometry has changed, so the
    // picture position is derived again.
    m_MouseImage = m_View.ToImage(m_Mouse);
}

void CStencilLabel::StorePositions(QPointF widgetPos)
{
    const QRectF c(contentsRect());
    // Qt keeps sending moves from outside the label while a button is held. Clamping holds them at
    // the edge: with contents from x 0 to 400, a drag to x 450 counts as 400.
    m_Mouse = QPointF(std::clamp(widgetPos.x(), c.left(), c.right()),
                      std::clamp(widgetPos.y(), c.top(), c.bottom()));
    m_MouseImage = m_View.ToImage(m_Mouse);
}

QPointF CStencilLabel::HandlePosition(int slot, CStencilList::EHandle which) const
{
    const SStencil s = m_List.getStencil(slot);
    return which == CStencilList::eDESTINATION ? QPointF(s.dDstX, s.dDstY) : QPointF(s.dSrcX, s.dSrcY);
}

// Uses the positions stored last to set the hover flags of both handles and, with drag, moves the
// selected handle. Hover is judged at the position before the move.
bool CStencilLabel::TestHandles(int slot, bool drag)
{
    const bool stencilSelected = m_List.handle(slot, CStencilList::eDESTINATION).bSelected ||
                                 m_List.handle(slot, CStencilList::eSOURCE).bSelected;
    const double radius = m_View.RadiusOnScreen(m_List.getStencil(slot).fRadius);
    bool hovered = false;
    for (const CStencilList::EHandle which : {CStencilList::eDESTINATION, CStencilList::eSOURCE})
    {
        CStencilList::SHandle& h = m_List.handle(slot, which);
        // The destination can be hit whenever the mouse is over the picture. The source takes part
        // only while sources are shown or this stencil is selected, so an invisible source is not
        // picked up by accident.
        const bool eligible = (InsideImage(m_MouseImage) && which == CStencilList::eDESTINATION) ||
                              m_pPainter->ShowSources() || stencilSelected;
        if (!eligible) continue;
        const QPointF pos = HandlePosition(slot, which);
        const QPointF screen = m_View.ToScreen(pos.x(), pos.y());
        if (std::hypot(screen.x() - m_Mouse.x(), screen.y() - m_Mouse.y()) <= radius)
        {
            h.bHovered = true;
            hovered = true;
        }
        // The position is computed from the mouse, not added up, so testing the slot twice in one
        // move does no harm. Gripped at 0.52 with its centre at 0.50, a handle has the offset
        // 0.02; the mouse at 0.60 puts the centre at 0.58.
        if (h.bSelected && drag)
        {
            SStencil s = m_List.getStencil(slot);
            const double x = m_MouseImage.x() - h.dOffsetX, y = m_MouseImage.y() - h.dOffsetY;
            if (which == CStencilList::eDESTINATION)
                s.dDstX = x, s.dDstY = y;
            else
            {
                s.dSrcX = x, s.dSrcY = y;
                // Moving the source by hand ends the automatic match for this stencil; moving the
                // destination leaves the flag alone.
                s.bFindBestMatch = false;
            }
            m_List.setStencil(unsigned(slot), s);
        }
    }
    return hovered;
}

// Rebuilds the hover state from nothing. The selected stencil is tested first so that it keeps
// priority over others it is dragged across; then the slots go from last to first, the reverse of
// the drawing order, and the first hit ends the search.
void CStencilLabel::HoverAndDrag(bool drag)
{
    m_List.ClearHover();
    const int selected = m_List.SelectedIndex();
    bool any = selected != CStencilList::NONE && TestHandles(selected, drag);
    for (int slot = int(m_List.getStencilCount()) - 1; slot >= 0 && !any; --slot)
        any = TestHandles(slot, drag);
}

// Grips a hovered handle with the left button and remembers where inside it the mouse was.
// Selection must have been cleared before, as an existing one ends the loop at once.
void CStencilLabel::PressSlot(int slot, bool left)
{
    if (slot < 0 || unsigned(slot) >= m_List.getStencilCount()) return;
    const SStencil s = m_List.getStencil(slot);
    for (const CStencilList::EHandle which : {CStencilList::eDESTINATION, CStencilList::eSOURCE})
    {
        // Where both circles overlap under the mouse, the destination is gripped and the source is
        // left out.
        if (m_List.SelectedIndex() != CStencilList::NONE) break;
        CStencilList::SHandle& h = m_List.handle(slot, which);
        if (h.bHovered && left)
        {
            const QPointF pos =
                which == CStencilList::eDESTINATION ? QPointF(s.dDstX, s.dDstY) : QPointF(s.dSrcX, s.dSrcY);
            h.bSelected = true;
            h.dOffsetX = m_MouseImage.x() - pos.x();
            h.dOffsetY = m_MouseImage.y() - pos.y();
        }
        else if (!h.bHovered)
        {
            h.bSelected = false;
            h.dOffsetX = h.dOffsetY = 0.0;
        }
    }
    emit SigUpdate();
}

void CStencilLabel::mousePressEvent(QMouseEvent* e)
{
    StorePositions(e->position());
    m_MousePrevious = m_Mouse;
    m_List.ClearSelection();
    const bool left = e->button() == Qt::LeftButton;
    if (InsideImage(m_MouseImage))
    {
        if (m_pPainter->IsNewStencilMode())
        {
            // Sent before the checks below, so a press with another button, or while editing is
            // not possible, asks to leave the mode without placing anything.
            emit SigSetNewStencil(false);
            if (CanEdit() && left)
            {
                // The new stencil's source is searched like any other, on a large picture
                // beside the window; it is taken in hand once it is placed, while the button
                // is still down.
                const SStencil templ = m_pPainter->Template();
                const double x = m_MouseImage.x(), y = m_MouseImage.y();
                const SStencilImage image = m_pPainter->Image();
                const int quality = m_pPainter->Quality();
                // Carries the slot from the search to the completion step. It starts at
                // MAX_STENCILS, which means that nothing was placed.
                auto placed = std::make_shared<int>(CStencilList::MAX_STENCILS);
                m_bPressing = true;
                m_pPainter->RunSearch([=](CStencilList& list)
                                      { *placed = list.Add(templ, x, y, image, quality); },
                                      [this, placed]
                                      {
                                          if (*placed >= CStencilList::MAX_STENCILS) return;
                                          emit SigCreatePixmap();
                                          // PressSlot grips only hovered handles, so hovering is
                                          // worked out anew for the place where the mouse is now,
                                          // which may differ from where the button went down.
                                          HoverAndDrag(false);
                                          if (m_bPressing) PressSlot(*placed, true);
                                      });
            }
        }
        else if (m_List.HoveredIndex() == CStencilList::NONE)
        {
            if (left) m_bPanning = true;
        }
        else if (CanEdit())
            PressSlot(m_List.HoveredIndex(), left);
    }
    emit SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* e)
{
    StorePositions(e->position());
    // A stencil stays selected after the release, so the button state decides whether it follows
    // the mouse. While panning, hover flags stay as they were.
    if (!m_bPanning && CanEdit()) HoverAndDrag((e->buttons() & Qt::LeftButton) != 0);
    if (m_bPanning)
    {
        // The centre moves against the mouse, so the picture follows it. With a width of 800,
        // scaleX 1 and zoom 2, moving 80 pixels right lowers centerX by 80 / 2 / 800 = 0.05. The
        // lower limit of 1 prevents a division by zero.
        m_View.centerX -= (m_Mouse.x() - m_MousePrevious.x()) * m_View.scaleX / m_View.zoom /
                          std::max(m_View.drawingRect.width(), 1.0);
        m_View.centerY -= (m_Mouse.y() - m_MousePrevious.y()) * m_View.scaleY / m_View.zoom /
                          std::max(m_View.drawingRect.height(), 1.0);
        // Without this step, each move would add the whole distance since the press again.
        m_MousePrevious = m_Mouse;
    }
    emit SigUpdate();
}

bool CStencilLabel::CanEdit() const
{
    return m_View.CanEdit() && (m_pPainter == nullptr || !m_pPainter->IsRecalculating());
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // Cleared first, so a new stencil whose search ends after the release is not gripped.
    m_bPressing = false;
    StorePositions(e->position());
    if (!m_bPanning)
    {
        const int selected = m_List.SelectedIndex();
        if (selected != CStencilList::NONE)
        {
            const SStencilImage image = m_pPainter->Image();
            const int quality = m_pPainter->Quality();
            // Slot, picture and quality are captured by value, since the next press clears the
            // selection. A click without any movement starts the search as well.
            m_pPainter->RunSearch(
                [selected, image, quality](CStencilList& list)
                {
                    list.SearchSource(selected, image, quality);
                    list.ResearchAround(selected, image, quality);
                });
        }
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_MousePrevious = QPointF();
    emit SigUpdate();
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    StorePositions(e->position());
    const int hovered = m_List.HoveredIndex();
    if (CanEdit() && hovered != CStencilList::NONE)
    {
        if (m_List.handle(hovered, CStencilList::eSOURCE).bHovered) emit SigToggleBestMatch();
        // A double click on a destination does nothing, but must not reach the zoom reset below.
        return;
    }
    m_View.zoom = 1.0;
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* e)
{
    OnWheel(e->angleDelta().y(), e->position().toPoint());
}

void CStencilLabel::OnWheel(int iDelta, QPoint rPos)
{
    m_View.Step(iDelta);
    // The geometry comes before the position, so the picture point under the mouse is computed
    // with the new zoom.
    UpdateGeometry();
    StorePositions(QPointF(rPos));
    // Zooming to a level where stencils cannot be edited also ends the placing of a new one.
    if (!CanEdit()) emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn()
{
    // The cursor may be over a button outside the view; StorePositions limits it to the contents.
    OnWheel(1, mapFromGlobal(QCursor::pos()));
}

void CStencilLabel::OnZoomOut()
{
    OnWheel(-1, mapFromGlobal(QCursor::pos()));
}

void CStencilLabel::OnSetZoomCenter(QPointF rfPosRel)
{
    m_View.centerX = rfPosRel.x();
    m_View.centerY = rfPosRel.y();
    emit SigUpdate();
}

void CStencilLabel::enterEvent(QEnterEvent* e)
{
    m_bMouseInside = true;
    GUI::CBaseLabel::enterEvent(e);
    emit SigUpdate();
}

void CStencilLabel::leaveEvent(QEvent* e)
{
    m_bMouseInside = false;
    GUI::CBaseLabel::leaveEvent(e);
    emit SigUpdate();
}

void CStencilLabel::DrawStencil(QPainter& p, int slot, bool editable) const
{
    const SStencil s = m_List.getStencil(slot);
    const CStencilList::SHandle& dst = m_List.handle(slot, CStencilList::eDESTINATION);
    const CStencilList::SHandle& src = m_List.handle(slot, CStencilList::eSOURCE);
    const bool selected = dst.bSelected || src.bSelected, hovered = dst.bHovered || src.bHovered;
    // Grey is the resting colour and the only one used when not editable; selected takes
    // precedence over hovered.
    QColor colour(160, 160, 160);
    if (editable && selected)
        colour = QColor(255, 255, 255);
    else if (editable && hovered)
        colour = QColor(224, 224, 100);
    p.setPen(QPen(colour, 1, Qt::SolidLine));
    p.setBrush(Qt::NoBrush);
    const QPointF d = m_View.ToScreen(s.dDstX, s.dDstY), q = m_View.ToScreen(s.dSrcX, s.dSrcY);
    const double r = m_View.RadiusOnScreen(s.fRadius);
    if (m_pPainter->ShowSources() || hovered || selected)
    {
        if (editable)
        {
            const double length = std::hypot(d.x() - q.x(), d.y() - q.y());
            // The line runs from rim to rim and is left out when the circles touch or overlap.
            // With r = 20 and centres 100 apart it is 60 long. The condition also keeps the
            // division below from a zero length.
            if (length > 2.0 * r)
            {
                const QPointF unit = (d - q) / length;
                GUI::DrawShadowedLine(&p, QLineF(q + unit * r, d - unit * r).toLine(), 2);
            }
            // Eight arcs of 22 degrees, 45 apart and centred on 0, 45, 90 and so on (-11 + 11 =
            // 0), make the source a dashed circle.
            for (const int start : {-11, 34, 79, 124, 169, 214, 259, 304})
                GUI::DrawShadowedArc(&p, q.toPoint(), int(r), start, 22, 2);
            // Four diagonal strokes across the circle mark a source without automatic matching.
            if (!s.bFindBestMatch)
                for (const QPointF corner : {QPointF(r, r), QPointF(-r, r), QPointF(r, -r), QPointF(-r, -r)})
                    GUI::DrawShadowedLine(&p, QLineF(q + corner, q + corner / 2.0).toLine(), 2);
        }
        else
        {
            GUI::DrawShadowedLine(&p, QLineF(q, d).toLine(), 2);
            GUI::DrawShadowedCross(&p, q, 6.0f, 2);
        }
    }
    if (editable)
        GUI::DrawPointMarker(&p, d.toPoint(), int(r), 2);
    else
        GUI::DrawShadowedCross(&p, d, 6.0f, 2);
}

void CStencilLabel::paintEvent(QPaintEvent* /*e*/)
{
    const QPixmap pixmap = m_pPainter->GetPixmap(0);
    const QRectF D = m_View.drawingRect, R = m_View.R;
    if (pixmap.isNull() || D.isEmpty() || R.isEmpty()) return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(contentsRect(), GetBackgroundColor());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawBorder(p);
    p.setClipRect(D);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(R, pixmap, QRectF(pixmap.rect()));
    if (!m_pPainter->IsMouseOver()) return;
    // Stencils are cut at the picture's edge as well, which matters when the picture does not fill
    // the drawing area.
    p.setClipRect(D.intersected(R));
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool editable = CanEdit();
    const int count = int(m_List.getStencilCount());
    const auto active = [this](int slot, bool selected)
    {
        const CStencilList::SHandle& a = m_List.handle(slot, CStencilList::eDESTINATION);
        const CStencilList::SHandle& b = m_List.handle(slot, CStencilList::eSOURCE);
        return selected ? a.bSelected || b.bSelected : a.bHovered || b.bHovered;
    };
    // Three passes put hovered stencils above idle ones and selected stencils on top.
    for (int slot = 0; slot < count; ++slot)
        if (!active(slot, false) && !active(slot, true)) DrawStencil(p, slot, editable);
    for (int slot = 0; slot < count; ++slot)
        if (active(slot, false) && !active(slot, true)) DrawStencil(p, slot, editable);
    for (int slot = 0; slot < count; ++slot)
        if (active(slot, true)) DrawStencil(p, slot, editable);
    if (m_pPainter->IsNewStencilMode() && m_bMouseInside && InsideImage(m_MouseImage))
    {
        p.setPen(QPen(Qt::white, 1, Qt::SolidLine));
        GUI::DrawPointMarker(&p, m_Mouse.toPoint(),
                             int(m_View.RadiusOnScreen(m_pPainter->Template().fRadius)), 2);
    }
}

// ---- Overview ------------------------------------------------------------------------------

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* painter)
    : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    setMouseTracking(true);
}

void CStencilPainterRadarLabel::UpdateGeometry()
{
    const SStencilImage image = m_pPainter->Image();
    m_Contents = QRectF(contentsRect());
    if (!image.valid() || m_Contents.isEmpty()) return;
    // Leaves 3 pixels free on each side: contents of 206 by 106 give the picture at most 200 by
    // 100.
    const QSizeF inner(std::max(0.0, m_Contents.width() - 6.0), std::max(0.0, m_Contents.height() - 6.0));
    const QSizeF size = GUI::MatchAspectF(inner, QSizeF(image.iWidth, image.iHeight));
    m_Target = QRectF(m_Contents.center().x() - size.width() / 2.0,
                      m_Contents.center().y() - size.height() / 2.0, size.width(), size.height());
}

QRectF CStencilPainterRadarLabel::VisibleFrame() const
{
    const CStencilViewGeometry& v =
        m_pPainter->View() != nullptr ? m_pPainter->View()->View() : CStencilViewGeometry();
    const QRectF D = v.drawingRect, R = v.R;
    if (R.isEmpty() || m_Target.isEmpty()) return QRectF();
    // Fractions of the picture. With D from 0 to 400 and R starting at -200 with width 800, x0 is
    // 0.25 and w is 0.5. If R starts at 50 with width 300, x0 is 0 and w is (400 - 100) / 300 = 1;
    // the doubled margin relies on a centred picture.
    const double x0 = std::max(0.0, (D.x() - R.x()) / R.width());
    const double y0 = std::max(0.0, (D.y() - R.y()) / R.height());
    const double w = (D.width() - 2.0 * std::max(0.0, R.x() - D.x())) / R.width();
    const double h = (D.height() - 2.0 * std::max(0.0, R.y() - D.y())) / R.height();
    return QRectF(m_Target.x() + x0 * m_Target.width(), m_Target.y() + y0 * m_Target.height(),
                  w * m_Target.width() - 1.0, h * m_Target.height() - 1.0);
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent* /*e*/)
{
    const QPixmap pixmap = m_pPainter->GetPixmap(1);
    if (pixmap.isNull() || m_Contents.isEmpty() || m_Target.isEmpty()) return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(m_Contents, GetBackgroundColor());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(m_Target, pixmap, QRectF(pixmap.rect()));
    p.setPen(QPen(Qt::white, 1));
    const QRectF frame = VisibleFrame();
    // A frame under 5 pixels in either direction would be hard to see, so a cross marks its
    // centre.
    if (frame.width() >= 5.0 && frame.height() >= 5.0)
        p.drawRect(frame);
    else if (!frame.isNull())
        GUI::DrawCross(&p, frame.center(), 6.0f);
}

QPointF CStencilPainterRadarLabel::RelativePoint(QPointF pos) const
{
    if (m_Target.isEmpty()) return QPointF(-1.0, -1.0);
    // Limited to the contents, not to the picture, so a point in the border gives values slightly
    // outside 0..1: with the picture from 3 to 203, x = 0 gives -0.015.
    const QPointF limited(std::clamp(pos.x(), m_Contents.left(), m_Contents.right()),
                          std::clamp(pos.y(), m_Contents.top(), m_Contents.bottom()));
    return QPointF((limited.x() - m_Target.x()) / m_Target.width(),
                   (limited.y() - m_Target.y()) / m_Target.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* e)
{
    m_bPressed = true;
    emit SigSetZoomCenter(RelativePoint(e->position()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* e)
{
    // Mouse tracking also delivers moves without a button, which must not shift the view.
    if (m_bPressed) emit SigSetZoomCenter(RelativePoint(e->position()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent* /*e*/)
{
    m_bPressed = false;
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* e)
{
    emit SigWheel(e->angleDelta().y(), e->position().toPoint());
}
