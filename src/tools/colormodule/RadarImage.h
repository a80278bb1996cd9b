#pragma once
// The radar of the colour-adjustment window: a thumbnail of the application's
// post-processing image with the part the large view shows framed on it. A click or drag
// moves the view's centre (SigSetZoomCenter, relative picture position), the wheel zooms
// (SigWheel).

#include "gui/GUI_Widgets.h"
#include "model/HelperBuffers.h"

#include <QImage>
#include <QPointF>
#include <QRectF>

namespace ColorModule
{

class IModuleHost;

class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CRadarImage(IModuleHost* pHost, QWidget* parent);

    void UpdateThumbnail();
    void UpdateThumbnailRect();

    const QImage& Thumbnail() const { return m_imgThumbnail; }
    QRectF ThumbnailRect() const { return QRectF(m_dThumbX, m_dThumbY, m_dThumbWidth, m_dThumbHeight); }
    QRectF ZoomArea() const { return m_fRectZoomAreaRel; }
    // A widget position as relative thumbnail position, clamped to 0..1.
    QPointF MapToThumbnail(QPointF fPntPos) const;

signals:
    void SigUpdate(unsigned int uiUpdateFlags);
    void SigWheel(int iDelta);
    void SigSetZoomCenter(QPointF fPntCenterRel);

public slots:
    void OnSetZoomArea(QRectF fRectZoomAreaRel);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    IModuleHost* m_pHost;
    Helper::CARGB32Buffer m_bufThumbnail;
    QImage m_imgThumbnail;
    double m_dThumbX = 0.0;
    double m_dThumbY = 0.0;
    double m_dThumbWidth = 0.0;
    double m_dThumbHeight = 0.0;
    QRectF m_fRectZoomAreaRel{0.0, 0.0, 1.0, 1.0};
};

} // namespace ColorModule
