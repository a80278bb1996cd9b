/*
 * Shows the painter's working image in a zoomable, pannable widget and routes mouse input to the
 * painter's tools. RenderImage takes the painter's result, or the host's post-processing image
 * while m_bShowSource is set, and converts it from RGB48 into a 32-bit buffer that m_image wraps.
 * UpdateLayout turns m_fZoom and the relative centre into the image rectangle, the offset, the
 * scales and the visible zoom area. Mouse and wheel events either pan and zoom through SetZoom, or
 * open and close the painter's draw, pick, pick-mask and fill blocks according to Mode() and
 * Block(). Changes go out as SigUpdate flags, and Update consumes such flags to step the tool,
 * re-render, refresh the cursor and brush rectangles, and repaint.
 */
#include "tools/painter/SePaImage.h"

#include "engine/operators/display/MP_DisplayConvert.h"
#include "gui/CShortcutRegistry.h"
#include "gui/GUI_Helpers.h"
#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaPainterData.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{
// The zoom step: 1.1 in single precision, widened, and its single-precision inverse.
constexpr double kZoomStep = double(1.1f);
// Zoom in and zoom out multiply m_fZoom by one of these two steps, and SetZoom then clamps the
// product into [1, GetMaxZoom()].
constexpr double kZoomStepInverse = double(1.0f / 1.1f);
// The side of the brush stamp image in image pixels, which paintEvent scales by m_fScale.
constexpr int kStampSide = 1414;

// Adds or subtracts 0.5 before truncating toward zero, so 2.5 becomes 3 and -2.5 becomes -3.
int roundHalfAway(double v)
{
    return int(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// Points of the relative image space that name a place on the image.
bool isInsideUnit(QPointF p)
{
    // The interval is half-open, so 1.0 is excluded, and so is the (-1, -1) that MapToImageRel
    // returns when there is no layout.
    return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0;
}

// The centre range of one axis: the zoomed image always covers the drawing rectangle;
// one that fits is centred.
void centreRange(int free, int half, double& lo, double& hi)
{
    // A non-negative free size means the zoomed image fits on this axis, so the centre is pinned
    // to 0.5. When it overflows, take free = -100 and half = 200: then a = -300, lo = 200/500 =
    // 0.4 and hi = 300/500 = 0.6.
    if (free >= 0)
    {
        lo = hi = 0.5;
        return;
    }
    const double a = double(free) - half, b = half;
    lo = std::clamp((double(free) - a) / (b - a), 0.0, 1.0);
    hi = std::clamp((0.0 - a) / (b - a), 0.0, 1.0);
}
} // namespace

// Mouse tracking delivers moves without a pressed button, which the brush outline and the pick
// preview need.
CSePa_Image::CSePa_Image(CSePa_PainterData* data, QWidget* parent) : GUI::iCBaseLabel(parent), m_pData(data)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetMargin(0);
    Init();
}

CSePa_Image::~CSePa_Image() = default;

// m_image, m_bufDisplay and m_fMaskOpacity are left untouched here.
void CSePa_Image::Init()
{
    m_bPanning = m_bMoved = m_bShowSource = false;
    m_fZoom = m_fScale = m_fFitScale = 1.0f;
    m_pntCursor = QPoint(-1, -1);
    m_pntPress = QPoint(0, 0);
    m_fPntPressRel = QPointF(0, 0);
    m_fPntCenterRel = QPointF(0.5, 0.5);
    m_fDrawToFitX = m_fDrawToFitY = 1.0;
    m_pntMouse = QPoint(-1, -1);
    m_pntOffset = QPoint(0, 0);
    m_pntLastPress = QPoint(-1, -1);
    m_rectImage = QRect();
    m_rectZoomAeraRel = Helper::CRectF(0, 0, 0, 0);
    ResetBrushRects();
}

void CSePa_Image::ClearImage()
{
    // m_image wraps the memory of m_bufDisplay, so it is dropped before that buffer is destroyed.
    m_image = QImage();
    m_bufDisplay.Destroy();
}

int CSePa_Image::Mode() const
{
    // Returns 0 without painter data. Modes 1 to 5 are brushes, 6 is pick, 7 is pick-mask and 8 is
    // fill; any other value makes a left press pan.
    return m_pData != nullptr ? m_pData->Painter().GetMode() : 0;
}

int CSePa_Image::Block() const
{
    // The open painter block, which the release handler pairs with the mode: 1 is draw, 2 pick, 3
    // pick-mask and 4 fill.
    return m_pData != nullptr ? m_pData->Painter().GetBlock() : 0;
}

// ---- Zoom ----------------------------------------------------------------------------------------

float CSePa_Image::ScaleOf(QSize size, QSize image)
{
    // Averages the vertical and horizontal ratios, so a 500x250 rectangle over a 1000x500 image
    // gives 0.5. Any empty input gives 1.
    if (size.width() <= 0 || size.height() <= 0 || image.isEmpty()) return 1.0f;
    return float((double(size.height()) / image.height() + double(size.width()) / image.width()) * 0.5);
}

float CSePa_Image::MaxZoomFor(QSize image, QSize drawing)
{
    // This is ZoomForScale with a scale of 10: an image of 4000x3000 in a drawing of 800x600 gives
    // max(50, 50) = 50. It returns 0 when either size is empty.
    if (image.isEmpty() || drawing.isEmpty()) return 0.0f;
    const float zoom = std::max(10.0f * image.width() / drawing.width(), 10.0f * image.height() / drawing.height());
    return std::max(zoom, 1.0f);
}

float CSePa_Image::ZoomForScale(float scale, QSize image, QSize drawing)
{
    // Takes the larger axis ratio and never goes below 1: scale 1 with a 4000x3000 image in an
    // 800x500 drawing gives max(5, 6) = 6.
    if (image.isEmpty() || drawing.isEmpty()) return 1.0f;
    const float zoom =
        std::max(scale * image.width() / drawing.width(), scale * image.height() / drawing.height());
    return std::max(zoom, 1.0f);
}

float CSePa_Image::GetMaxZoom() const
{
    return MaxZoomFor(m_image.size(), GetDrawingRect().size());
}

float CSePa_Image::GetZoomForScale(float scale) const
{
    return ZoomForScale(scale, m_image.size(), GetDrawingRect().size());
}

void CSePa_Image::SetZoom(QPointF centre, float zoom)
{
    // The centre is stored first and the zoom clamped before UpdateLayout, which may clamp the
    // centre further. The radar then gets the new zoom area, and the tool is re-evaluated because
    // the cursor now lies over a different image pixel.
    m_fPntCenterRel = centre;
    m_fZoom = GUI::Clamp(zoom, 1.0f, GetMaxZoom());
    UpdateLayout();
    emit SigSetZoomAera(m_rectZoomAeraRel);
    EmitToolUpdate();
}

void CSePa_Image::EmitToolUpdate()
{
    // Brush modes redo a stroke step and pick mode redoes its preview at the cursor; every other
    // mode asks only for a plain repaint with flags 0.
    const int mode = Mode();
    if (mode >= 1 && mode <= 5)
        emit SigUpdate(eToolMoved);
    else if (mode == 6)
        emit SigUpdate(ePickPreview);
    else
        emit SigUpdate(0);
}

void CSePa_Image::SetZoomRelative(float position)
{
    // Maps a slider position in [0, 1] logarithmically: steps = log(max) / log(1.1). With a
    // maximum of 50, steps is about 41.0, so position 0.5 gives 1.1^20.5, about 7.07, the square
    // root of 50.
    const float maximum = GetMaxZoom();
    const double steps = maximum < 1.0f ? 0.0 : std::log(double(maximum)) / std::log(kZoomStep);
    const double e = std::clamp(steps * position, 0.0, steps);
    SetZoom(m_fPntCenterRel, float(std::pow(kZoomStep, e)));
}

float CSePa_Image::GetZoomRelative() const
{
    // Inverts SetZoomRelative, so a zoom of 7.07 under a maximum of 50 reads back as 0.5. It gives
    // 0 when the maximum allows no steps.
    const float maximum = GetMaxZoom();
    const double steps = maximum < 1.0f ? 0.0 : std::log(double(maximum)) / std::log(kZoomStep);
    if (steps <= 0.0 || m_fZoom <= 0.0f) return 0.0f;
    return float(std::clamp(std::log(double(m_fZoom)) / std::log(kZoomStep) / steps, 0.0, 1.0));
}

void CSePa_Image::OnZoomIn()
{
    // Does nothing while hidden, like the other shortcut and wheel slots; OnZoomMin is the one
    // that resets even when hidden.
    if (isVisible()) SetZoom(m_fPntCenterRel, float(m_fZoom * kZoomStep));
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible()) SetZoom(m_fPntCenterRel, float(m_fZoom * kZoomStepInverse));
}

void CSePa_Image::OnWheel(int delta)
{
    if (!isVisible()) return;
    SetZoom(m_fPntCenterRel, float(m_fZoom * (delta < 0 ? kZoomStepInverse : kZoomStep)));
}

void CSePa_Image::OnZoomMin()
{
    SetZoom(m_fPntCenterRel, 1.0f);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible()) return;
    // Keeps the current centre when it names a point on the image and falls back to the middle
    // otherwise.
    const QPointF centre = isInsideUnit(m_fPntCenterRel) ? m_fPntCenterRel : QPointF(0.5, 0.5);
    SetZoom(centre, GetZoomForScale(1.0f));
}

void CSePa_Image::OnSetZoomCenter(const QPointF& centre)
{
    if (isVisible()) SetZoom(centre, m_fZoom);
}

void CSePa_Image::OnDoubleClick(QPointF imageRel)
{
    if (!isVisible()) return;
    // Toggles between the two zooms: any zoom that is not 1, within a tolerance of about 1.2e-6,
    // drops back to 1. At zoom 1, a double-click on the image goes to 1:1 centred on that point,
    // and a double-click off the image does nothing.
    if (std::fabs(m_fZoom - 1.0f) >= 1.1920929e-6f)
        SetZoom(m_fPntCenterRel, 1.0f);
    else if (isInsideUnit(imageRel))
        SetZoom(imageRel, GetZoomForScale(1.0f));
}

void CSePa_Image::UpdateLayout()
{
    // The derived values are reset first, so every early return leaves the no-layout state of an
    // empty image rectangle, an empty zoom area and scales of 1.
    m_fDrawToFitX = m_fDrawToFitY = 1.0;
    m_fScale = m_fFitScale = 1.0f;
    m_rectImage = QRect();
    m_rectZoomAeraRel = Helper::CRectF(0, 0, 0, 0);
    const QRect d = GetDrawingRect();
    const QSize image = m_image.size();
    if (!d.isValid() || !(m_fZoom > 0.0f) || image.isEmpty()) return;
    // fit is the size GUI::MatchAspect derives from the drawing and image sizes. The
    // drawing-to-fit ratios are kept because mouseMoveEvent scales pan offsets by them.
    const QSize fit = GUI::MatchAspect(d.size(), image);
    if (!QRect(d.topLeft(), fit).isValid()) return;
    m_fDrawToFitX = double(d.width()) / fit.width();
    m_fDrawToFitY = double(d.height()) / fit.height();
    // For example, a fit of 800x600 at zoom 1.5 gives 1200x900.
    const QSize zoomed(roundHalfAway(double(fit.width()) * m_fZoom), roundHalfAway(double(fit.height()) * m_fZoom));
    // A negative free size means the zoomed image overflows the drawing on that axis. With an
    // 800-wide drawing and a 1200-wide zoomed image, freeX = -400 and hx = 400, so the x centre is
    // limited to [1/3, 2/3].
    const int freeX = d.width() - zoomed.width(), freeY = d.height() - zoomed.height();
    const int hx = roundHalfAway(d.width() * 0.5), hy = roundHalfAway(d.height() * 0.5);
    double loX = 0.5, hiX = 0.5, loY = 0.5, hiY = 0.5;
    centreRange(freeX, hx, loX, hiX);
    centreRange(freeY, hy, loY, hiY);
    m_fPntCenterRel = GUI::ClampPointF(m_fPntCenterRel, QPointF(loX, loY), QPointF(hiX, hiY));
    // The offset on each axis is interpolated from free - half to half by one minus the clamped
    // centre.
    m_pntOffset = QPoint(GUI::Interpolate(freeX - hx, hx, float(1.0 - m_fPntCenterRel.x())),
                         GUI::Interpolate(freeY - hy, hy, float(1.0 - m_fPntCenterRel.y())));
    m_rectImage = QRect(d.topLeft(), zoomed).translated(m_pntOffset);
    if (!m_rectImage.isValid()) return;
    const int dx = m_rectImage.left() - d.left(), dy = m_rectImage.top() - d.top();
    // A negative dx means the image starts left of the drawing area, and x is the fraction of the
    // zoomed width hidden on that side.
    const double x = dx < 0 ? double(-dx) / zoomed.width() : 0.0;
    const double y = dy < 0 ? double(-dy) / zoomed.height() : 0.0;
    // When the image fits, its margin is taken as equal on both sides. When it overflows, the
    // visible part is the full drawing, so 800 / 1200 gives a width of 0.667 in the zoom area.
    const int visibleW = dx < 0 ? d.width() : d.width() - 2 * dx;
    const int visibleH = dy < 0 ? d.height() : d.height() - 2 * dy;
    // m_fScale is in screen pixels per image pixel at the current zoom; m_fFitScale is the same
    // measure at zoom 1.
    m_fScale = ScaleOf(m_rectImage.size(), image);
    m_fFitScale = ScaleOf(fit, image);
    m_rectZoomAeraRel =
        Helper::CRectF(x, y, double(visibleW) / zoomed.width(), double(visibleH) / zoomed.height());
}

// ---- Mapping -------------------------------------------------------------------------------------

QRect CSePa_Image::GetVisibleImageRect() const
{
    const QRect d = GetDrawingRect();
    // Returns an empty rectangle before any layout exists, which makes every containment test
    // against it fail.
    if (!d.isValid() || !m_rectImage.isValid()) return QRect();
    return d.intersected(m_rectImage);
}

QPointF CSePa_Image::MapToImageRel(QPoint point) const
{
    const QRect c = contentsRect();
    // Returns (-1, -1) when there is no layout. The point is clamped into the contents, and the
    // result is a fraction of the image rectangle that lies outside [0, 1) for points beside the
    // image.
    if (m_rectImage.isEmpty() || c.isEmpty()) return QPointF(-1, -1);
    const float tx = GUI::Clamp(float(point.x()) / c.width(), 0.0f, 1.0f);
    const float ty = GUI::Clamp(float(point.y()) / c.height(), 0.0f, 1.0f);
    const int xi = GUI::Interpolate(-m_rectImage.left(), (c.width() - 1) - m_rectImage.left(), tx);
    const int yi = GUI::Interpolate(-m_rectImage.top(), (c.height() - 1) - m_rectImage.top(), ty);
    return QPointF(double(xi) / m_rectImage.width(), double(yi) / m_rectImage.height());
}

QPoint CSePa_Image::MapToImagePixel(QPoint point) const
{
    const QSize image = m_image.size();
    // Negative points, including the (-1, -1) stored for "no cursor", map to (-1, -1). Otherwise
    // the fraction is scaled, rounded and clamped into the image, so 0.5 on a 4000-wide image
    // gives pixel 2000.
    if (point.x() < 0 || point.y() < 0 || image.isEmpty()) return QPoint(-1, -1);
    const QPointF rel = MapToImageRel(point);
    return QPoint(std::clamp(roundHalfAway(image.width() * rel.x()), 0, image.width() - 1),
                  std::clamp(roundHalfAway(image.height() * rel.y()), 0, image.height() - 1));
}

void CSePa_Image::UpdateCursorPosition(QPoint point)
{
    // Clearing m_pntLastPress here lets the next pick or fill press open a new block even at a
    // position that was pressed before.
    m_pntCursor = QPoint(-1, -1);
    m_pntLastPress = QPoint(-1, -1);
    const QRect visible = GetVisibleImageRect();
    if (!visible.isValid()) return;
    // While a draw block is open, a point outside the visible image is clamped to its edge instead
    // of being dropped, so the stroke keeps a position along the border.
    if (Block() != 1 && !visible.contains(point)) return;
    m_pntCursor = GUI::ClampPoint(point, visible.topLeft(), visible.bottomRight());
}

void CSePa_Image::UpdateCursor()
{
    const int mode = Mode();
    const QRect visible = GetVisibleImageRect();
    // Tests the global cursor position instead of a stored point, so this also works when it is
    // called from Update.
    const bool inside = visible.isValid() && visible.contains(mapFromGlobal(QCursor::pos()));
    if ((mode == 6 || mode == 7) && inside)
        GUI::SetOverrideCursor(g_cursorPipette);
    else if (mode == 8 && inside)
        GUI::SetOverrideCursor(g_cursorFill);
    else if (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

// ---- Brush region --------------------------------------------------------------------------------

void CSePa_Image::ResetBrushRects()
{
    m_rectBrushOld = QRect();
    m_rectBrushNew = QRect();
}

void CSePa_Image::UpdateBrushRects()
{
    const int mode = Mode();
    if (m_pData == nullptr || mode < 1 || mode > 5 || !m_pData->Painter().GetCurrentArea().IsValid())
    {
        ResetBrushRects();
        return;
    }
    const SSePa_PaintArea& area = m_pData->Painter().GetCurrentArea();
    // The previous rectangle is kept so that a region repaint covers both where the brush was and
    // where it is now.
    m_rectBrushOld = m_rectBrushNew;
    // The side length e and its half h come from the brush diameter plus 40, scaled to the screen:
    // diameter 60 at scale 0.5 gives e = 50 and h = 25, a 50-pixel square from x - 25 to x + 24.
    const int e = roundHalfAway(double(area.iDiameter + 40) * m_fScale);
    const int h = roundHalfAway(double(area.iDiameter + 40) * m_fScale * 0.5);
    const int x = area.viewPos.x(), y = area.viewPos.y();
    m_rectBrushNew = QRect(QPoint(x - h, y - h), QPoint(x + e - h - 1, y + e - h - 1));
}

QRect CSePa_Image::GetBrushRegionBounds() const
{
    return GetBrushRegion().boundingRect();
}

QRegion CSePa_Image::GetBrushRegion() const
{
    QRegion region;
    // Each valid rectangle grows by 2 pixels on every side. Invalid ones are skipped, so the
    // region is empty when no brush is shown.
    for (const QRect& r : {m_rectBrushOld, m_rectBrushNew})
        if (r.isValid()) region += r.adjusted(-2, -2, 2, 2);
    return region;
}

// ---- Rendering -----------------------------------------------------------------------------------

void CSePa_Image::RenderImage()
{
    Helper::SImageView source;
    if (m_pData != nullptr)
    {
        if (m_bShowSource)
        {
            if (m_pData->Host() != nullptr) source = m_pData->Host()->postProcessingImage();
        }
        else
        {
            Helper::CRGB48Buffer& result = m_pData->Painter().GetResult();
            // The result buffer is used only when it holds data. With no usable source the
            // function returns early and keeps the previous m_image.
            if (result.IsValid()) source.Set(result.GetData(), result.GetSize());
        }
    }
    if (!source.IsValid()) return;
    m_bufDisplay.Create(QSize(source.width, source.height), Helper::eCP_ON_CREATE);
    MP_MT_ConvertRGB48ToARGB32(source.width, source.height, source.data, m_bufDisplay.GetData());
    // This QImage constructor uses the buffer's memory without copying it, with 4 bytes per pixel,
    // so m_bufDisplay must outlive m_image and must not be recreated while it is drawn.
    m_image = QImage(reinterpret_cast<const uchar*>(m_bufDisplay.GetData()), source.width, source.height,
                     source.width * 4, QImage::Format_RGB32);
    // The source size may have changed, so the layout is rebuilt.
    UpdateLayout();
}

void CSePa_Image::Update(quint32 flags)
{
    const int mode = Mode();
    if (m_pData != nullptr)
    {
        CSePa_Painter& painter = m_pData->Painter();
        // The stroke step runs before any re-render, so a re-render asked for in the same flags
        // shows its result.
        if ((flags & eToolMoved) != 0 && mode >= 1 && mode <= 5)
        {
            painter.SetPaintPosition(m_pntCursor, MapToImagePixel(m_pntCursor));
            painter.Draw();
        }
        if ((flags & ePickPreview) != 0 && mode == 6) painter.Pick(MapToImagePixel(m_pntCursor), true);
    }
    if ((flags & eRender) != 0) RenderImage();
    UpdateCursor();
    UpdateBrushRects();
    const QRegion region = GetBrushRegion();
    // Only the brush region is repainted when it alone changed and nothing was re-rendered; in
    // every other case the whole widget repaints.
    if ((flags & eBrushRegion) != 0 && (flags & eRender) == 0 && !region.isEmpty())
        update(region);
    else
        update();
}

void CSePa_Image::PaintImage(QPainter& painter)
{
    painter.save();
    const QRect d = GetDrawingRect();
    if (m_rectImage.isValid() && d.isValid())
    {
        painter.setClipRect(d);
        if (!m_image.isNull())
        {
            // Source composition replaces the widget's pixels with the image. The mask and pick
            // overlay are blended over it only when they match the image's size, since they are
            // stretched into the same rectangle.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setOpacity(1.0);
            painter.drawImage(m_rectImage, m_image);
        }
        if (m_pData != nullptr)
        {
            const QImage& mask = m_pData->Masks().GetDisplayImage();
            if (!mask.isNull() && mask.size() == m_image.size())
            {
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                painter.setOpacity(m_fMaskOpacity);
                painter.drawImage(m_rectImage, mask);
            }
            if (Mode() == 6)
            {
                const QImage& overlay = m_pData->Masks().GetOverlayImage();
                if (!overlay.isNull() && overlay.size() == m_image.size())
                {
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    painter.setOpacity(1.0);
                    painter.drawImage(m_rectImage, overlay);
                }
            }
        }
    }
    painter.restore();
}

void CSePa_Image::paintEvent(QPaintEvent* /*event*/)
{
    if (contentsRect().isEmpty()) return;
    QPainter painter(this);
    PaintImage(painter);
    const int mode = Mode();
    // The brush outline is hidden outside brush modes and once a pan in a brush mode has moved
    // past its threshold.
    if (m_pData == nullptr || mode < 1 || mode > 5 || m_bMoved) return;
    const SSePa_PaintArea& area = m_pData->Painter().GetCurrentArea();
    const QRect visible = GetVisibleImageRect();
    if (!area.IsValid() || visible.isEmpty() || m_image.isNull()) return;
    const double s = m_fScale;
    // Scale 0.5 with diameter 60 gives a radius of 15, and the 1414 stamp is drawn 707 pixels
    // wide, centred on the brush's view position.
    const int side = roundHalfAway(kStampSide * s);
    const int half = roundHalfAway(kStampSide * s * 0.5);
    const int radius = roundHalfAway(area.iDiameter * 0.5 * s);
    const QPoint c = area.viewPos;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(visible);
    painter.setPen(QColor(210, 210, 210));
    painter.setBrush(QColor(0x2e, 0x2e, 0x2e));
    painter.setOpacity(0.25);
    painter.drawEllipse(c, radius, radius);
    painter.setOpacity(1.0);
    painter.drawImage(QRect(c.x() - half, c.y() - half, side, side), area.stamp);
    painter.setClipping(false);
    painter.restore();
}

// ---- Mouse ---------------------------------------------------------------------------------------

void CSePa_Image::mousePressEvent(QMouseEvent* event)
{
    if (m_bPanning)
    {
        // A press during a pan, such as a second button, goes straight to the base class without
        // starting anything.
        GUI::iCBaseLabel::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    quint32 update = 0;
    // Records the press point and its relative position; mouseMoveEvent measures each drag step
    // from these.
    auto startPan = [&] {
        m_pntPress = pos;
        m_fPntPressRel = GetRelativePosition(pos);
        m_bPanning = true;
    };
    if (GetVisibleImageRect().contains(pos) && m_pData != nullptr)
    {
        CSePa_Painter& painter = m_pData->Painter();
        const int mode = Mode();
        if (event->button() == Qt::LeftButton)
        {
            if (mode >= 1 && mode <= 5)
            {
                painter.BeginDrawBlock();
                painter.Draw();
            }
            else if (mode >= 6 && mode <= 8)
            {
                // A pick or fill block opens only when the press is not at the same position as
                // the last one; cursor updates clear that last position.
                if (pos != m_pntLastPress)
                {
                    if (mode == 6)
                        painter.BeginPickBlock();
                    else if (mode == 7)
                        painter.BeginPickMaskBlock();
                    else
                        painter.BeginFillBlock();
                }
            }
            else
                startPan();
        }
        else if (event->button() == Qt::RightButton)
        {
            // The right button shows the unpainted source while panning, and eRender rebuilds the
            // display image from it.
            m_bShowSource = true;
            startPan();
            update = eRender;
        }
    }
    // Even a press outside the image is recorded and still emits SigUpdate with flags 0.
    m_pntLastPress = pos;
    emit SigUpdate(update);
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* event)
{
    quint32 update = 0;
    const QPoint pos = event->position().toPoint();
    if (m_bPanning)
    {
        // Ending a pan clears m_bMoved so the brush outline returns, and eToolMoved refreshes the
        // tool at the cursor.
        m_bPanning = false;
        m_bMoved = false;
        update = eToolMoved;
    }
    else if (m_pData != nullptr)
    {
        CSePa_Painter& painter = m_pData->Painter();
        const int mode = Mode(), block = Block();
        const bool inside = GetVisibleImageRect().contains(pos);
        bool changed = false;
        // Each mode closes only its own block number, and the pick, mask or fill action runs only
        // when the release lands on the visible image; a re-render is asked for only if closing
        // the block reports a change.
        if (mode >= 1 && mode <= 5 && block == 1)
            changed = painter.EndDrawBlock();
        else if (mode == 6 && block == 2)
        {
            if (inside) painter.Pick(MapToImagePixel(pos), false);
            changed = painter.EndPickBlock();
        }
        else if (mode == 7 && block == 3)
        {
            if (inside) painter.PickMask(MapToImagePixel(pos));
            changed = painter.EndPickMaskBlock();
        }
        else if (mode == 8 && block == 4)
        {
            if (inside) painter.Fill(MapToImagePixel(pos));
            changed = painter.EndFillBlock();
        }
        update = changed ? quint32(eRender) : 0u;
    }
    if (m_bShowSource)
    {
        m_bShowSource = false;
        // m_bShowSource is set only together with a pan, so this follows the pan branch: 4 + 1 =
        // 5, which is eToolMoved | eRender.
        update += eRender;
    }
    emit SigUpdate(update);
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int mode = Mode();
    const Qt::MouseButton button = event->button();
    const bool right = button == Qt::RightButton, left = button == Qt::LeftButton;
    // Brush and pick modes react to right double-clicks only, since the left button belongs to the
    // tool; pan mode 0 and fill mode 8 react to either button.
    if (((mode >= 1 && mode <= 7) && right) || ((mode == 0 || mode == 8) && (left || right)))
        OnDoubleClick(MapToImageRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseDoubleClickEvent(event);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // m_pntMouse holds the pointer only while it is over the visible image, and (-1, -1)
    // otherwise.
    m_pntMouse = GetVisibleImageRect().contains(pos) ? pos : QPoint(-1, -1);
    UpdateCursorPosition(pos);
    const int mode = Mode();
    if (!m_bPanning)
    {
        // Brush modes send 36, which is eBrushRegion | eToolMoved, so the tool steps and only the
        // brush area repaints.
        if (mode >= 1 && mode <= 5)
            emit SigUpdate(eBrushRegion | eToolMoved);
        else if (mode == 6)
            emit SigUpdate(ePickPreview);
        else if (mode == 7 || mode == 8)
            emit SigUpdate(0);
    }
    else if (m_fZoom > 0.0f)
    {
        if (mode >= 1 && mode <= 5)
        {
            const QPoint d = pos - m_pntPress;
            // A drag counts as moved once its squared distance from the press exceeds 8, which is
            // about 2.8 pixels.
            if (d.x() * d.x() + d.y() * d.y() > 8) m_bMoved = true;
        }
        const QPointF r = GetRelativePosition(pos);
        // The relative drag is divided by the zoom and scaled by the drawing-to-fit ratio. At zoom
        // 2 with a ratio of 1, a drag of 0.1 shifts the centre 0.05 the opposite way.
        const QPointF centre(m_fPntCenterRel.x() - (r.x() - m_fPntPressRel.x()) * m_fDrawToFitX / m_fZoom,
                             m_fPntCenterRel.y() - (r.y() - m_fPntPressRel.y()) * m_fDrawToFitY / m_fZoom);
        // The press position is advanced so that each move applies only its own increment.
        m_fPntPressRel = r;
        SetZoom(centre, m_fZoom);
    }
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Image::wheelEvent(QWheelEvent* event)
{
    // The cursor is updated before zooming so the tool update that SetZoom emits uses the
    // pointer's current point.
    UpdateCursorPosition(event->position().toPoint());
    // A negative vertical delta zooms out; zero or positive zooms in.
    SetZoom(m_fPntCenterRel, float(m_fZoom * (event->angleDelta().y() < 0 ? kZoomStepInverse : kZoomStep)));
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Image::enterEvent(QEnterEvent* event)
{
    emit SigImageEntered();
    GUI::iCBaseLabel::enterEvent(event);
}

void CSePa_Image::leaveEvent(QEvent* event)
{
    m_pntMouse = QPoint(-1, -1);
    if (Mode() == 6 && m_pData != nullptr) m_pData->Masks().ClearOverlayMask();
    // An open draw block keeps its cursor so the stroke position survives leaving the widget;
    // otherwise the cursor is cleared and the tool refreshed without it.
    if (Block() != 1)
    {
        m_pntCursor = QPoint(-1, -1);
        emit SigUpdate(eToolMoved);
    }
    else
        emit SigUpdate(0);
    if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_Image::hideEvent(QHideEvent* event)
{
    // Restores one override level so a pipette or fill cursor does not remain once the view is
    // hidden.
    if (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::hideEvent(event);
}

void CSePa_Image::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first so the drawing rectangle the layout reads already
    // has the new size.
    GUI::iCBaseLabel::resizeEvent(event);
    UpdateLayout();
}

void CSePa_Image::SetupShortcuts(CShortcutRegistry* registry)
{
    if (registry == nullptr) return;
    registry->setSection(QStringLiteral("SelectivePainter"));
    const struct
    {
        const char* action;
        void (CSePa_Image::*slot)();
    } kShortcuts[] = {{"zoomIn", &CSePa_Image::OnZoomIn},
                      {"zoomOut", &CSePa_Image::OnZoomOut},
                      {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    for (const auto& s : kShortcuts)
        if (QShortcut* shortcut = registry->createShortcut(this, QLatin1String(s.action), CShortcutRegistry::eNONE))
            connect(shortcut, &QShortcut::activated, this, s.slot);
}
