#pragma once
// The compare window's view: the processed image at one image pixel per screen pixel
// beside or split against the original, panned by dragging, with the radar (an overview
// of the processed image in a corner, the visible part marked) and a loupe that shows
// the area under the pointer three times enlarged. The engine renders every pixel from
// the dialog's record; the view fills its render fields before each call.
//
// Rectangles have inclusive corners; a null rectangle is QRect() = (0, 0, -1, -1).
// Coordinates: "widget" (the label), "content" (the image, twice as wide side by side),
// "viewport" (the part of the image area the content can fill, centred in it).

#include "model/HelperBuffers.h"

#include "gui/GUI_Widgets.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <array>

class CSRCompareWindow;

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSuRe_Image(CSRCompareWindow* dialog);

    void UpdateView(quint32 uiUpdateFlags);
    void Reset();
    // Frees the five images and their buffers.
    void ReleaseImages();
    bool IsRadarNeeded() const { return m_bRadarNeeded; }

    // State, for the dialog and its tests.
    QRect ImageArea() const { return m_rectImageArea; }
    QRect Content() const { return m_rectContent; }
    QRect Viewport() const { return m_rectViewport; }
    QRect Visible() const { return m_rectVisible; }
    QRect RadarFrame() const { return m_rectRadarFrame; }
    QRect RadarImage() const { return m_rectRadarImage; }
    QRect RadarMarker() const { return m_rectRadarMarker; }
    QRect LoupeFrame() const { return m_rectLoupeFrame; }
    QRect LoupeImage() const { return m_rectLoupeImage; }
    QPoint Offset() const { return m_Offset; }
    QPointF RelativeCentre() const { return QPointF(m_fCentreX, m_fCentreY); }
    QRectF RelativeVisible() const { return m_relVisible; }
    QRectF RelativeLoupe() const { return m_relLoupe; }
    int DragMode() const { return m_iDragMode; }
    bool IsLoupeShown() const { return m_bLoupeShown; }
    int LoupeDivider() const { return m_iLoupeDivider; }
    QPoint LoupeDirection() const { return QPoint(m_iLoupeDirX, m_iLoupeDirY); }
    // Top-left of the viewport in widget coordinates.
    QPoint ViewportOrigin() const;
    const QImage& ViewImage() const { return m_aImages[eVIEW]; }
    const QImage& RadarOverview() const { return m_aImages[eRADAR]; }
    const QImage& LoupeImagePixels() const { return m_aImages[eLOUPE]; }
    // Whether any of the five buffers holds memory.
    bool HoldsImageMemory() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    enum EImage
    {
        eBACKGROUND = 0,
        eVIEW,
        eRADAR,
        eLOUPE,
        eLOUPE_BACKGROUND,
        eIMAGE_COUNT
    };

    int ImageWidth() const;
    int ImageHeight() const;
    bool SideBySide() const;
    void Place(double rx, double ry);
    void SetCentre(double rx, double ry);
    QRect OffsetRange() const;
    QPoint Anchor() const;
    QRectF RelativeVisibleRect(const QRect& moved, bool reduce) const;
    bool RenderView();
    void UpdateRadarGeometry();
    bool BuildRadarOverview();
    bool PlaceLoupe();
    bool RenderLoupe();
    // Makes room for width x height pixels in a buffer; false for an empty size.
    bool Grow(EImage which, int width, int height);
    void BuildBackground(EImage which, QSize size, int shade);
    void SetCentreFromRadar(QPoint pos);
    bool OnShownRadar(QPoint pos, bool imageOnly) const;
    void HideLoupe();

    CSRCompareWindow* m_pDialog;
    QRect m_rectWidget;
    QRect m_rectImageArea;
    QRect m_rectContent;
    QRect m_rectMovedContent;
    QRect m_rectViewport;
    QRect m_rectVisible;
    QRect m_rectRadarFrame;
    QRect m_rectRadarImage;
    QRect m_rectRadarMarker;
    QRect m_rectLoupeFrame;
    QRect m_rectLoupeSize;
    QRect m_rectLoupeImage;
    QRectF m_relVisible;
    QRectF m_relLoupe;
    QPoint m_PanPoint;
    QPoint m_Offset;
    int m_iLoupeDirX = 1;
    int m_iLoupeDirY = 1;
    QPoint m_LastPointer{-1, -1};
    double m_fCentreX = 0.5;
    double m_fCentreY = 0.5;
    int m_iDragMode = 0;
    bool m_bRadarNeeded = false;
    bool m_bLoupeShown = false;
    int m_iLoupeDivider = 0;
    std::array<Helper::CARGB32Buffer, eIMAGE_COUNT> m_aBuffers;
    std::array<QImage, eIMAGE_COUNT> m_aImages;
};
