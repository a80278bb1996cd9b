#pragma once
// The two image labels of the stencil painter: the stencil view, which shows the picture
// with the stencils, zooms and pans it and turns the mouse into placing, selecting and
// dragging stencils, and the overview, which shows the whole picture with a frame around
// the part the view shows and moves the view when clicked or dragged. The view holds the
// painter's stencil list.

#include "postprocessing/Stencils.h"
#include "tools/StencilViewGeometry.h"

#include "gui/GUI_Widgets.h"

#include <QPointF>

class CStencilPainter;
class QEnterEvent;

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CStencilLabel(CStencilPainter* painter);

    CStencilList& List() { return m_List; }
    const CStencilList& List() const { return m_List; }
    CStencilViewGeometry& View() { return m_View; }
    const CStencilViewGeometry& View() const { return m_View; }

    // Zoom 1, centre in the middle, no panning, mouse outside; the stencils stay.
    void ResetDisplay();
    // Recomputes the displayed rectangle for the painter's picture.
    void UpdateGeometry();
    // Editing needs a zoom that shows the stencils and no search of all running.
    bool CanEdit() const;
    bool IsMouseInside() const { return m_bMouseInside; }
    // The mouse position relative to the picture (outside 0..1 over the background).
    QPointF MouseImagePosition() const { return m_MouseImage; }

signals:
    void SigUpdate();
    void SigSetNewStencil(bool bState);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF rfPosRel);
    void OnWheel(int iDelta, QPoint rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void StorePositions(QPointF widgetPos);
    void HoverAndDrag(bool drag);
    // Tests the two handles of a used slot; true when one of them is hovered.
    bool TestHandles(int slot, bool drag);
    void PressSlot(int slot, bool left);
    static bool InsideImage(QPointF q) { return q.x() >= 0.0 && q.x() < 1.0 && q.y() >= 0.0 && q.y() < 1.0; }
    QPointF HandlePosition(int slot, CStencilList::EHandle which) const;
    void DrawStencil(QPainter& p, int slot, bool editable) const;

    CStencilPainter* m_pPainter;
    CStencilList m_List;
    CStencilViewGeometry m_View;
    bool m_bPanning = false;
    // The left button is down since a press in the view.
    bool m_bPressing = false;
    bool m_bMouseInside = false;
    QPointF m_Mouse;         // relative to the contents
    QPointF m_MousePrevious; // while panning
    QPointF m_MouseImage{-1.0, -1.0};
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CStencilPainterRadarLabel(CStencilPainter* painter);
    void UpdateGeometry();
    QRectF TargetRect() const { return m_Target; }
    // The frame of the part of the picture the view shows, in overview pixels.
    QRectF VisibleFrame() const;

signals:
    void SigUpdate();
    void SigSetZoomCenter(QPointF);
    void SigWheel(int, QPoint);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointF RelativePoint(QPointF pos) const;

    CStencilPainter* m_pPainter;
    bool m_bPressed = false;
    QRectF m_Contents;
    QRectF m_Target;
};
