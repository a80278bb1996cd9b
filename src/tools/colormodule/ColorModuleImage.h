#pragma once
// The large image view of the colour-adjustment window. It shows the module's image (the
// post-processing image with the layers applied) or, while a layer picks its destination
// colour, a hue wheel; zooms and pans it; reports the visible part to the radar; helps the
// user pick a layer's colours (pipette cursor, a 7 x 7 magnifier, the colour under the
// mouse); lays the pickable-pixel or modified-pixel overlay over the picture; and saves
// the modified-pixel mask as an image file (the user picks the file in the image files'
// save dialog).
//
// The view reaches the window only through ColorModule::IModuleHost. The window calls
// Update with the module's update flags (0x01 recalculate, 0x02 refresh the picture,
// 0x04 repaint, 0x40 overlay, 0x80 recreate the wheel picture).

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace ColorModule
{

class IModuleHost;

// The magnifier: a small pop-up that shows 7 x 7 picture pixels enlarged.
class CMagnifier : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSize = 7;
    static constexpr int kCellSize = 12;

    explicit CMagnifier(QWidget* parent);
    QImage& Picture() { return m_imgPixels; }
    const QImage& Picture() const { return m_imgPixels; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_imgPixels;
};

class CImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CImage(IModuleHost* pHost, QWidget* parent);
    ~CImage() override;

    void Update(unsigned int uiUpdateFlags);
    // The layers the result image takes in the host's present state: up to the layer whose
    // source colour is being picked, else up to the open layer, else all (-1).
    int ResultLayerCount() const;
    bool CreateColorWheelImage();
    bool GeneratePickableMask();
    void SetZoom(QPointF fPntCenterRel, float fZoom);
    float GetMaxZoom() const;
    float GetPixelZoom(float fFactor) const;
    float GetZoomSliderPosition() const;
    void SetZoomSliderPosition(float fPosition);

    // Widget position to relative picture position; (-1, -1) without a picture.
    QPointF MapToImage(QPointF fPntPos) const;
    // The colour of the picture pixel at a relative position; false and black for an
    // empty picture.
    static bool PickColor(const QImage& image, QPointF fPntRel, bool bWithAlpha, QColor& color);
    bool IsPickable(QPointF fPntRel) const;
    bool SetDisplayedImage();
    bool UpdateMaskOverlay();
    bool CreateModifiedMask();

    // Wheel mode: the destination colour is picked from a hue wheel instead of the picture.
    void SetWheelMode(bool bOn) { m_bWheelMode = bOn; }
    bool IsWheelMode() const { return m_bWheelMode; }

    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return m_fPntZoomCenter; }
    float GetDisplayScale() const { return m_fDisplayScale; }
    float GetFitScale() const { return m_fFitScale; }
    QRectF GetPictureRect() const { return m_fRectPicture; }
    QRectF GetVisibleArea() const { return m_fRectVisibleArea; }
    const QImage& DisplayedImage() const { return m_imgDisplayed; }
    const QImage& OverlayImage() const { return m_imgOverlay; }
    const QImage& WheelImage() const { return m_imgWheel; }
    const Helper::CMono16Buffer& MaskBuffer() const { return m_bufMask; }
    CMagnifier* Magnifier() const { return m_pMagnifier; }
    bool IsMouseInside() const { return m_bMouseInside; }

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigSetZoomArea(QRectF fRectZoomAreaRel);
    void SigSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void SigSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnSetZoomCenter(QPointF fPntCenterRel);
    void OnDoubleClick(QPointF rfPntPos);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void UpdateGeometry();
    void UpdateCursor();
    void UpdateMagnifier();
    void ReleaseOverrideCursor();
    bool IsOverlayWanted() const;
    void StepZoom(float fZoom);

    IModuleHost* m_pHost;

    Helper::CARGB32Buffer m_bufDisplay;
    Helper::CARGB32Buffer m_bufWheel;
    Helper::CARGB32Buffer m_bufOverlay;
    Helper::CMono16Buffer m_bufMask;
    QImage m_imgDisplayed;
    QImage m_imgWheel;
    QImage m_imgOverlay;

    bool m_bMouseInside = false;
    bool m_bShowApplicationImage = false;
    bool m_bWheelMode = false;
    bool m_bOverrideCursorSet = false;

    float m_fZoom = 1.0f;
    float m_fSavedZoom = -1.0f;
    float m_fDisplayScale = 1.0f;
    float m_fFitScale = 1.0f;
    QPointF m_fPntCursor;
    QPointF m_fPntZoomCenter{0.5, 0.5};
    double m_dLetterboxX = 1.0;
    double m_dLetterboxY = 1.0;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    QRectF m_fRectPicture;
    QRectF m_fRectVisibleArea;

    CMagnifier* m_pMagnifier = nullptr;
};

} // namespace ColorModule
