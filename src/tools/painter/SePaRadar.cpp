/*
 * Draws the painter window's radar and its thumbnail buttons. The radar resamples the host's
 * post-processing image to fit its contents rect, centres it (UpdateLayout, m_rectPixmap), and
 * maps between widget pixels and relative image coordinates. Those mappings draw the visible-area
 * frame and turn presses and drags into SigSetZoomCenter. A thumbnail holds a wanted kind
 * (m_iKind) and the kind last rendered (m_iDrawnKind), and RefreshContent renders only when they
 * differ. The Show methods and SetThumbnailSize reset the drawn kind to force a new icon.
 */
#include "tools/painter/SePaRadar.h"

#include "engine/MP_Resample.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/display/MP_ToolViews.h"
#include "gui/GUI_Helpers.h"
#include "tools/painter/SePaHost.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>

namespace
{
int roundHalfAway(double v)
{
    // Truncation toward zero after adding or subtracting 0.5 rounds halves away from zero: 1.5
    // gives 2, -1.5 gives -2.
    return int(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// The picture of an RGB48 view resampled to a size, as ARGB32; null when it failed.
QImage resampledPicture(const Helper::SImageView& view, QSize size)
{
    if (!view.IsValid() || size.isEmpty()) return {};
    Helper::CRGB48Buffer rgb;
    Helper::CARGB32Buffer argb;
    rgb.Create(size, Helper::eCP_ON_CREATE);
    argb.Create(size, Helper::eCP_ON_CREATE);
    // A nonzero result from the resampler is treated as failure and yields a null image.
    if (MP_MT_ResampleRGB16Rect(float(size.width()), float(size.height()), float(size.width()), float(view.width),
                                float(view.height), 0.0f, 0.0f, float(view.width), float(view.height), view.data,
                                rgb.GetData()) != 0)
        return {};
    MP_MT_ConvertRGB48ToARGB32(size.width(), size.height(), rgb.GetData(), argb.GetData());
    // The QImage only wraps the buffer's memory, which is freed when argb goes out of scope, so
    // copy() is needed to keep the pixels.
    return QImage(reinterpret_cast<const uchar*>(argb.GetData()), size.width(), size.height(), size.width() * 4,
                  QImage::Format_ARGB32)
        .copy();
}
} // namespace

// ---- Radar ---------------------------------------------------------------------------------------

CSePa_Radar::CSePa_Radar(ISePa_PainterHost* host, QWidget* parent) : GUI::iCBaseLabel(parent), m_pHost(host)
{
    SetMargin(3);
    setMouseTracking(true);
}

CSePa_Radar::~CSePa_Radar() = default;

void CSePa_Radar::UpdateImage()
{
    const Helper::SImageView source = m_pHost != nullptr ? m_pHost->postProcessingImage() : Helper::SImageView();
    const QRect contents = contentsRect();
    // Without a host image or room the current pixmap is left as it is.
    if (!source.IsValid() || !contents.isValid()) return;
    const QSize size = GUI::MatchAspect(contents.size(), QSize(source.width, source.height));
    const QImage picture = resampledPicture(source, size);
    if (!picture.isNull()) setPixmap(QPixmap::fromImage(picture));
}

void CSePa_Radar::ClearImage()
{
    setPixmap(QPixmap());
}

QRect CSePa_Radar::UpdateLayout()
{
    // Adjusting an empty rect by -1 gives width and height -1, so m_rectPixmap is invalid until a
    // picture is laid out.
    m_rectPixmap = QRect(0, 0, 0, 0).adjusted(0, 0, -1, -1);
    const QRect d = GetDrawingRect();
    const QPixmap map = pixmap();
    if (!d.isValid() || map.isNull()) return m_rectPixmap;
    const QSize fit = GUI::MatchAspect(d.size(), map.size());
    const QRect r(d.topLeft(), fit);
    if (!r.isValid()) return m_rectPixmap;
    // The spare room is split evenly to centre the picture: 10 free pixels shift it by 5, and 3
    // free pixels shift it by 2 because 1.5 rounds up.
    const int freeX = std::max(0, d.width() - fit.width()), freeY = std::max(0, d.height() - fit.height());
    m_rectPixmap = r.translated(roundHalfAway(freeX * 0.5), roundHalfAway(freeY * 0.5));
    return m_rectPixmap;
}

QPoint CSePa_Radar::MapFromRel(QPointF rel) const
{
    if (!m_rectPixmap.isValid()) return QPoint(0, 0);
    // Scaling by width-1 makes relative 1.0 land on the last pixel column: with width 261, rel 1.0
    // gives left+260, which is right().
    const int w = m_rectPixmap.width() - 1, h = m_rectPixmap.height() - 1;
    return QPoint(roundHalfAway(rel.x() * w) + m_rectPixmap.left(), roundHalfAway(rel.y() * h) + m_rectPixmap.top());
}

QPointF CSePa_Radar::MapToRel(QPoint point) const
{
    const QRect c = contentsRect();
    if (m_rectPixmap.isEmpty() || c.isEmpty()) return QPointF(-1, -1);
    // The point is clamped to the contents rect, not to the picture, so presses in the margin give
    // values slightly below 0 or above 1.
    const int x = std::clamp(point.x(), c.left(), c.right()), y = std::clamp(point.y(), c.top(), c.bottom());
    // Dividing by the full width means a pixmap at left 10 and width 200 maps x 110 to 0.5.
    return QPointF(double(x - m_rectPixmap.left()) / m_rectPixmap.width(),
                   double(y - m_rectPixmap.top()) / m_rectPixmap.height());
}

QRect CSePa_Radar::GetZoomFrame() const
{
    const Helper::CRectF& a = m_rectZoomAeraRel;
    // Both corners go through MapFromRel and QRect takes them as inclusive, so the default area
    // 0,0,1,1 yields exactly m_rectPixmap.
    return QRect(MapFromRel(a.topLeft()), MapFromRel(QPointF(a.x() + a.width(), a.y() + a.height())));
}

void CSePa_Radar::OnSetZoomAera(const Helper::CRectF& rect)
{
    m_rectZoomAeraRel = rect;
}

void CSePa_Radar::paintEvent(QPaintEvent* /*event*/)
{
    // The layout is recomputed on every paint, so a resize or a new pixmap is picked up without a
    // separate call.
    UpdateLayout();
    const QRect contents = contentsRect();
    if (!m_rectPixmap.isValid() || !contents.isValid()) return;
    QPainter painter(this);
    // Source composition makes the background fill and the pixmap replace whatever was there
    // instead of blending with it.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(contents, GetBackgroundColor());
    const QPixmap map = pixmap();
    if (!map.isNull()) painter.drawPixmap(m_rectPixmap, map);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    const QRect frame = GetZoomFrame();
    // A frame narrower or shorter than 5 pixels is too small to read, so a cross marks its integer
    // centre instead.
    if (frame.width() >= 5 && frame.height() >= 5)
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    else
        GUI::DrawCross(&painter, QPointF((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2),
                       6.0f);
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    // With no laid-out picture MapToRel gives (-1,-1), and that value is still emitted.
    emit SigSetZoomCenter(MapToRel(event->position().toPoint()));
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) emit SigSetZoomCenter(MapToRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Radar::wheelEvent(QWheelEvent* event)
{
    emit SigWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

// ---- Thumbnail -----------------------------------------------------------------------------------

CSePa_Thumbnail::CSePa_Thumbnail(bool checkerWhenEmpty, QWidget* parent)
    : GUI::COpacityPushButton(parent), m_bCheckerWhenEmpty(checkerWhenEmpty)
{
    // At construction both kinds are 0, so the RefreshContent reached from here renders nothing.
    SetThumbnailSize(QSize(20, 20));
}

CSePa_Thumbnail::~CSePa_Thumbnail() = default;

void CSePa_Thumbnail::SetThumbnailSize(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0) return;
    // Sizes below 20x20 are raised to it, which keeps the icon at least 10x10 and so passes the
    // Render methods' size checks.
    size = size.expandedTo(QSize(20, 20));
    if (size == this->size() && minimumSize() == size && maximumSize() == size) return;
    setFixedSize(size);
    setIconSize(size - QSize(10, 10));
    // Resetting the drawn kind forces the current kind to be rendered again at the new icon size.
    m_iDrawnKind = 0;
    RefreshContent();
}

void CSePa_Thumbnail::ShowEmpty()
{
    m_content.Reset();
    // The drawn kind is not reset here, so a thumbnail already showing its empty face is not
    // rendered again.
    m_iKind = m_bCheckerWhenEmpty ? eTHUMB_CHECKER : eTHUMB_EMPTY;
}

void CSePa_Thumbnail::ShowImageView(const SSePa_ThumbnailContent& content)
{
    if (content.view.IsValid())
    {
        m_content = content;
        m_iKind = eTHUMB_IMAGE;
        // Resetting the drawn kind re-renders even when the kind stays eTHUMB_IMAGE, because the
        // view itself may have changed.
        m_iDrawnKind = 0;
    }
    else
        ShowEmpty();
    RefreshContent();
}

void CSePa_Thumbnail::ShowTextureSlot(const SSePa_ThumbnailContent& content)
{
    if (content.iTextureSlot < 0)
        ShowEmpty();
    else
    {
        m_content = content;
        m_iKind = eTHUMB_TEXTURE;
        m_iDrawnKind = 0;
    }
    RefreshContent();
}

void CSePa_Thumbnail::RefreshContent()
{
    if (m_iKind == m_iDrawnKind) return;
    switch (m_iKind)
    {
    case eTHUMB_EMPTY:
        if (!icon().isNull()) setIcon(QIcon());
        break;
    case eTHUMB_CHECKER:
        RenderChecker();
        break;
    case eTHUMB_IMAGE:
        RenderImage();
        break;
    case eTHUMB_TEXTURE:
        RenderTexture();
        break;
    default:
        break;
    }
    // The count also rises for the empty face and for a Render call that returned early.
    ++m_iRenders;
    m_iDrawnKind = m_iKind;
}

void CSePa_Thumbnail::RenderChecker()
{
    const QSize size = iconSize();
    if (size.width() < 10 || size.height() < 10) return;
    QImage image(size, QImage::Format_ARGB32);
    if (GUI::DrawCheckerboard(image, 8, QColor(0x58, 0x58, 0x58), QColor(0xa8, 0xa8, 0xa8)))
        setIcon(QIcon(QPixmap::fromImage(image)));
}

void CSePa_Thumbnail::RenderImage()
{
    const QSize icon = iconSize();
    if (icon.width() < 10 || icon.height() < 10 || !m_content.view.IsValid()) return;
    const QSize size = GUI::MatchAspect(icon, QSize(m_content.view.width, m_content.view.height));
    const QImage picture = resampledPicture(m_content.view, size);
    if (!picture.isNull()) setIcon(QIcon(QPixmap::fromImage(picture)));
}

void CSePa_Thumbnail::RenderTexture()
{
    const QSize size = iconSize();
    if (size.width() < 10 || size.height() < 10 || m_content.iTextureSlot < 0) return;
    Helper::CARGB32Buffer argb;
    argb.Create(size, Helper::eCP_ON_CREATE);
    // Only a return value of 1 is taken as success; anything else keeps the previous icon.
    if (MP_UI_CalcTextureSlotThumbnail(size.width(), size.height(), argb.GetData(), m_content.iTextureSlot) != 1)
        return;
    QImage image = QImage(reinterpret_cast<const uchar*>(argb.GetData()), size.width(), size.height(),
                          size.width() * 4, QImage::Format_ARGB32)
                       .copy();
    QColor select;
    if (m_content.bSelected && GUI::StyleColor(QStringLiteral("STYLE_SELECTCOLOR"), select))
    {
        QPainter painter(&image);
        const int w = size.width(), h = size.height();
        painter.setPen(select);
        // The outer two rings are drawn in the selection colour and a dark ring just inside them,
        // all kept within the image by the -1 adjustment.
        painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, h - 1)).adjusted(0, 0, -1, -1));
        painter.drawRect(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)).adjusted(0, 0, -1, -1));
        painter.setPen(QColor(0x2e, 0x2e, 0x2e));
        painter.drawRect(QRect(QPoint(2, 2), QPoint(w - 3, h - 3)).adjusted(0, 0, -1, -1));
    }
    setIcon(QIcon(QPixmap::fromImage(image)));
}
