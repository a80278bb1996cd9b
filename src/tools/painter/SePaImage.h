#pragma once
// The painter's large image view: the working image fitted into the widget, zoom and
// pan, widget positions mapped to image pixels for the paint, pick and fill tools, the
// mask overlay and the pick preview drawn over the image, the brush cursor with the
// region a move repaints, the tool cursors, and the visible part of the image for the
// radar. While the right button is held it shows the unpainted post-processing image.

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"
#include "model/HelperRect.h"

#include <QImage>
#include <QPointF>
#include <QRect>

class CSePa_PainterData;
class CShortcutRegistry;

class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    // The update flags every part of the painter sends to the window's refresh.
    enum EUpdate : quint32
    {
        eRender = 1,       // re-render the display image
        eRadar = 2,        // re-render the radar's overview
        eToolMoved = 4,    // a stroke step (brush modes) at the tool position
        ePickPreview = 8,  // the pick preview at the tool position
        eTypeParams = 16,  // re-read the selected mask's composite and texture values
        eBrushRegion = 32, // only the brush region changed
    };

    CSePa_Image(CSePa_PainterData* data, QWidget* parent = nullptr);
    ~CSePa_Image() override;

    // Every field back to its start value (on every opening of the window).
    void Init();
    void ClearImage();
    // Rebuilds the display image from the working image (or the unpainted image while
    // the right button is held), then the layout.
    void RenderImage();
    // The refresh of the painter window: stroke step, pick preview, re-render, cursor,
    // brush region and repaint, as the flags ask.
    void Update(quint32 flags);

    void SetZoom(QPointF centre, float zoom);
    void SetZoomRelative(float position);
    float GetZoomRelative() const;
    float GetMaxZoom() const;
    float GetZoomForScale(float scale) const;
    float GetZoom() const { return m_fZoom; }
    float GetScale() const { return m_fScale; }
    float GetFitScale() const { return m_fFitScale; }
    QPointF GetCenter() const { return m_fPntCenterRel; }
    QPoint GetOffset() const { return m_pntOffset; }
    QRect GetImageRect() const { return m_rectImage; }
    Helper::CRectF GetZoomAera() const { return m_rectZoomAeraRel; }
    QRect GetVisibleImageRect() const;
    QPointF MapToImageRel(QPoint point) const;
    QPoint MapToImagePixel(QPoint point) const;
    void UpdateCursorPosition(QPoint point);
    QPoint GetCursorPosition() const { return m_pntCursor; }
    void UpdateCursor();
    void UpdateBrushRects();
    void ResetBrushRects();
    QRect GetBrushRegionBounds() const;
    QRegion GetBrushRegion() const;
    const QImage& GetImage() const { return m_image; }
    bool IsShowingSource() const { return m_bShowSource; }
    bool IsPanning() const { return m_bPanning; }

    // The opacity the mask overlay is drawn with (the mask display's slider).
    void SetMaskOpacity(float opacity) { m_fMaskOpacity = opacity; }
    float GetMaskOpacity() const { return m_fMaskOpacity; }
    void PaintImage(QPainter& painter);
    void SetupShortcuts(CShortcutRegistry* registry);

    // The image size the view lays out (the display image's).
    QSize ImageSize() const { return m_image.size(); }
    // The laid-out sizes as pure functions of the image and drawing sizes.
    static float MaxZoomFor(QSize image, QSize drawing);
    static float ZoomForScale(float scale, QSize image, QSize drawing);

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(const Helper::CRectF& rect);

public slots:
    void OnSetZoomCenter(const QPointF& centre);
    void OnDoubleClick(QPointF imageRel);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnShowOnMaskControls() {}
    void OnHideOnMaskControls() {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateLayout();
    void EmitToolUpdate();
    int Mode() const;
    int Block() const;
    static float ScaleOf(QSize size, QSize image);

    CSePa_PainterData* m_pData;
    bool m_bPanning = false;
    bool m_bMoved = false;
    bool m_bShowSource = false;
    float m_fZoom = 1.0f;
    float m_fScale = 1.0f;
    float m_fFitScale = 1.0f;
    QPoint m_pntCursor{-1, -1};
    QPoint m_pntPress{0, 0};
    QPointF m_fPntPressRel{0, 0};
    QPointF m_fPntCenterRel{0.5, 0.5};
    double m_fDrawToFitX = 1.0;
    double m_fDrawToFitY = 1.0;
    QPoint m_pntMouse{-1, -1};
    QPoint m_pntOffset{0, 0};
    QPoint m_pntLastPress{-1, -1};
    QRect m_rectImage;
    Helper::CRectF m_rectZoomAeraRel;
    QRect m_rectBrushOld, m_rectBrushNew;
    QImage m_image;
    Helper::CARGB32Buffer m_bufDisplay;
    float m_fMaskOpacity = 0.5f;
};
