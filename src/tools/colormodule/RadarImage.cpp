/*
 * Shows a thumbnail of the host's post-processing image inside the widget, darkens everything
 * outside the area the large view shows and frames that area. UpdateThumbnail resamples the image
 * to a size derived from the contents rect, converts it to ARGB32 and then calls
 * UpdateThumbnailRect. That method centres the thumbnail in the drawing rect. The same rect is
 * used by paintEvent to draw and by MapToThumbnail to turn mouse positions into relative positions
 * for SigSetZoomCenter. The visible area arrives in relative 0..1 coordinates through
 * OnSetZoomArea.
 */
#include "tools/colormodule/RadarImage.h"

#include "engine/MP_Resample.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "gui/GUI_Helpers.h"
#include "tools/colormodule/ColorModuleHost.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>

namespace ColorModule
{

CRadarImage::CRadarImage(IModuleHost* pHost, QWidget* parent) : GUI::CBaseLabel(parent), m_pHost(pHost)
{
    SetMargin(2.0f);
    // Move events then arrive only while a button is held, which is the drag that mouseMoveEvent
    // handles.
    setMouseTracking(false);
}

void CRadarImage::OnSetZoomArea(QRectF fRectZoomAreaRel)
{
    m_fRectZoomAreaRel = fRectZoomAreaRel;
    update();
}

void CRadarImage::UpdateThumbnail()
{
    if (m_pHost == nullptr) return;
    const Helper::SImageView image = m_pHost->GetPostProcessingImage();
    const QRect contents = contentsRect();
    // With no valid image or an empty contents rect the previous thumbnail and its rect stay.
    if (!image.IsValid() || contents.isEmpty()) return;
    const QSize target = GUI::MatchAspect(contents.size(), QSize(image.width, image.height));
    if (target.isEmpty()) return;
    Helper::CRGB48Buffer resampled;
    resampled.Create(target, Helper::eCP_NO_CLEAR);
    // A nonzero return is failure; the old thumbnail is kept.
    if (MP_MT_ResampleRGB16Rect(float(target.width()), float(target.height()), float(target.width()),
                                float(image.width), float(image.height), 0.0f, 0.0f, float(image.width),
                                float(image.height), image.data, resampled.GetData()) != 0)
        return;
    m_bufThumbnail.Create(target, Helper::eCP_ON_FIRST_USE);
    MP_MT_ConvertRGB48ToARGB32(target.width(), target.height(), resampled.GetData(),
                               m_bufThumbnail.GetData());
    // The QImage wraps m_bufThumbnail's memory without copying it, so the buffer must stay alive
    // and unchanged while this image is shown.
    m_imgThumbnail = QImage(reinterpret_cast<uchar*>(m_bufThumbnail.GetData()), target.width(),
                            target.height(), target.width() * 4, QImage::Format_RGB32);
    UpdateThumbnailRect();
}

void CRadarImage::UpdateThumbnailRect()
{
    // Zeroed first, so a missing thumbnail or an empty drawing rect leaves an empty rect;
    // paintEvent then draws only the background and MapToThumbnail returns the centre.
    m_dThumbX = m_dThumbY = m_dThumbWidth = m_dThumbHeight = 0.0;
    const QRectF d = GetDrawingRect();
    if (!(d.width() > 0.0 && d.height() > 0.0) || m_imgThumbnail.isNull()) return;
    const QSizeF size = GUI::MatchAspectF(d.size(), QSizeF(m_imgThumbnail.size()));
    m_dThumbWidth = size.width();
    m_dThumbHeight = size.height();
    // Centred in the leftover room: a drawing rect at x 2 that is 284 wide, with a thumbnail 250
    // wide, gives x = 2 + 34 / 2 = 19.
    m_dThumbX = d.x() + std::max(d.width() - size.width(), 0.0) / 2.0;
    m_dThumbY = d.y() + std::max(d.height() - size.height(), 0.0) / 2.0;
}

QPointF CRadarImage::MapToThumbnail(QPointF fPntPos) const
{
    if (!(m_dThumbWidth > 0.0 && m_dThumbHeight > 0.0)) return QPointF(0.5, 0.5);
    // With the thumbnail at x 19 and 250 wide, a click at x 144 gives (144 − 19) / 250 = 0.5;
    // clicks beside the thumbnail clamp to 0 or 1.
    return QPointF(std::clamp((fPntPos.x() - m_dThumbX) / m_dThumbWidth, 0.0, 1.0),
                   std::clamp((fPntPos.y() - m_dThumbY) / m_dThumbHeight, 0.0, 1.0));
}

void CRadarImage::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), GetBackgroundColor());
    const QRectF thumb = ThumbnailRect();
    if (m_imgThumbnail.isNull() || thumb.isEmpty()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(thumb, m_imgThumbnail);
    // The relative area is scaled onto the thumbnail: x 0.25 and width 0.5 on a 250-wide thumbnail
    // at x 19 give x 81.5 and width 125.
    const QRectF area(thumb.x() + m_fRectZoomAreaRel.x() * thumb.width(),
                      thumb.y() + m_fRectZoomAreaRel.y() * thumb.height(),
                      m_fRectZoomAreaRel.width() * thumb.width(),
                      m_fRectZoomAreaRel.height() * thumb.height());
    // Everything outside the visible part is darkened; the part itself is framed.
    QPainterPath outside;
    outside.addRect(thumb);
    QPainterPath inside;
    inside.addRect(area);
    // Alpha 96 of 255 dims the outside while keeping it visible.
    painter.fillPath(outside.subtracted(inside), QColor(0, 0, 0, 96));
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the 1-pixel pen falls on pixel centres inside the area instead of
    // blurring across its edge.
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void CRadarImage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit SigSetZoomCenter(MapToThumbnail(e->position()));
}

void CRadarImage::mouseMoveEvent(QMouseEvent* e)
{
    if ((e->buttons() & Qt::LeftButton) != 0) emit SigSetZoomCenter(MapToThumbnail(e->position()));
}

void CRadarImage::wheelEvent(QWheelEvent* e)
{
    emit SigWheel(e->angleDelta().y());
    // Accepted so the wheel turn is not passed on to the parent widgets as well.
    e->accept();
}

void CRadarImage::resizeEvent(QResizeEvent* e)
{
    GUI::CBaseLabel::resizeEvent(e);
    // The drawing rect follows the widget size, so only the thumbnail's position and scale are
    // recomputed; the thumbnail is not resampled.
    UpdateThumbnailRect();
}

} // namespace ColorModule
