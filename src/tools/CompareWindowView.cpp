/*
 * Renders the compare view inside the dialog. It lays out the processed image's size as content
 * behind a viewport, keeps a pixel offset inside a fixed range, and has the engine draw the
 * visible part, the loupe and a radar overview into owned ARGB32 buffers that QImages wrap without
 * copying. UpdateView is the single entry point: its flags pick steps that always run in the same
 * order (geometry, backgrounds, placement, loupe reset, radar, view, loupe). Pointer events switch
 * between no drag (0), panning (1) and radar dragging (2) and then call UpdateView. The view and
 * the loupe both rewrite the dialog's shared render request before each engine call.
 */
#include "tools/CompareWindowView.h"

#include "tools/CompareWindow.h"

#include "gui/GUI_Helpers.h"
#include "gui/GUI_Hooks.h"

#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/operators/display/MP_CompareViews.h"
#include "engine/operators/display/MP_DisplayConvert.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
constexpr int kBorder = 6;     // frame around the image area, the radar and the loupe
constexpr int kLoupeGap = 20;  // pointer to loupe frame in placement mode 1
constexpr int kLoupeRoom = 50; // extra room before the loupe turns to the other side

// Unpacks a 0xRRGGBB integer and ignores the top byte; for example 0x336699 gives red 0x33, green
// 0x66, blue 0x99.
QColor Rgb(int rgb)
{
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// A darker factor of 300 divides the view background's brightness by three; used for the space
// around the image, the radar and the loupe.
QColor DarkColour()
{
    return Rgb(MP_UI_GetViewBackgroundColor()).darker(300);
}

// Wraps the first width x height pixels of a buffer (rows back to back) as an image that
// paints into the buffer itself.
QImage Wrap(Helper::CARGB32Buffer& buffer, int width, int height)
{
    // The stride is 4 * width, so the buffer's rows must be packed at exactly this width. The
    // image does not own the memory, so it must be dropped before its buffer is recreated or
    // destroyed, as Grow and ReleaseImages do.
    return QImage(reinterpret_cast<uchar*>(buffer.GetData()), width, height, 4 * width, QImage::Format_ARGB32);
}

// Draws a 3-pixel line in one curve colour with a 1-pixel line in another on top. The end at
// bottom + 1 makes the flat-capped line cover the bottom row too. save/restore keeps the caller's
// pen.
void DrawDivider(QPainter& painter, int x, int top, int bottom)
{
    painter.save();
    painter.setPen(QPen(Rgb(MP_UI_GetViewCurveColorVariant(1)), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, top, x, bottom + 1);
    painter.setPen(QPen(Rgb(MP_UI_GetViewCurveColorVariant(2)), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(x, top, x, bottom + 1);
    painter.restore();
}
} // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow* dialog) : GUI::CBaseLabel(dialog), m_pDialog(dialog)
{
    // Tracking delivers moves without a pressed button, which the loupe needs to follow the
    // pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

void CSuRe_Image::Reset()
{
    // Clears only geometry and interaction state; the pixel memory is left to ReleaseImages.
    for (QRect* r : {&m_rectWidget, &m_rectImageArea, &m_rectContent, &m_rectMovedContent, &m_rectViewport,
                     &m_rectVisible, &m_rectRadarFrame, &m_rectRadarImage, &m_rectRadarMarker, &m_rectLoupeFrame,
                     &m_rectLoupeSize, &m_rectLoupeImage})
        *r = QRect();
    m_relVisible = m_relLoupe = QRectF();
    // A pointer outside every rectangle, so PlaceLoupe refuses until a real pointer event arrives.
    m_LastPointer = QPoint(-1, -1);
    m_fCentreX = m_fCentreY = 0.5;
    m_PanPoint = m_Offset = QPoint(0, 0);
    m_iDragMode = 0;
    m_bRadarNeeded = m_bLoupeShown = false;
    m_iLoupeDirX = m_iLoupeDirY = 1;
    m_iLoupeDivider = 0;
}

// Images go first because each one wraps its buffer's memory.
void CSuRe_Image::ReleaseImages()
{
    for (QImage& image : m_aImages)
        image = QImage();
    for (Helper::CARGB32Buffer& buffer : m_aBuffers)
        buffer.Destroy();
}

bool CSuRe_Image::Grow(EImage which, int width, int height)
{
    // A non-positive size never allocates, so callers can pass empty rectangles and get false.
    if (width <= 0 || height <= 0) return false;
    // A new allocation frees the old one: the image wrapping it goes first.
    if (m_aBuffers[which].Create(QSize(width, height), Helper::eCP_NO_CLEAR)) m_aImages[which] = QImage();
    // The result depends only on whether the buffer holds memory afterwards.
    return m_aBuffers[which].GetData() != nullptr;
}

bool CSuRe_Image::HoldsImageMemory() const
{
    // True while any buffer still has capacity or any image is not null.
    for (const Helper::CARGB32Buffer& buffer : m_aBuffers)
        if (buffer.GetCapacity() != 0) return true;
    for (const QImage& image : m_aImages)
        if (!image.isNull()) return true;
    return false;
}

int CSuRe_Image::ImageWidth() const
{
    // All layout uses the processed image's size; the original's size is not consulted here.
    return m_pDialog->Data().render.secondWidth;
}

int CSuRe_Image::ImageHeight() const
{
    return m_pDialog->Data().render.secondHeight;
}

bool CSuRe_Image::SideBySide() const
{
    return m_pDialog->TopControls()->IsSideBySide();
}

// Centres the viewport inside the image area and adds the area's own inset. Example: area 1000
// wide, viewport 800 → (1000 - 800) / 2 + 6 = 106.
QPoint CSuRe_Image::ViewportOrigin() const
{
    if (!m_rectImageArea.isValid() || !m_rectViewport.isValid()) return QPoint(0, 0);
    return QPoint(std::max((m_rectImageArea.width() - m_rectViewport.width()) / 2 + kBorder, 0),
                  std::max((m_rectImageArea.height() - m_rectViewport.height()) / 2 + kBorder, 0));
}

// ---- update ---------------------------------------------------------------------------------

void CSuRe_Image::UpdateView(quint32 flags)
{
    m_rectWidget = QRect(0, 0, width(), height());
    // Example: a 1012 x 712 widget gives a 1000 x 700 image area and a 200 x 140 loupe.
    m_rectImageArea = m_rectWidget.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const int lw = GUI::Round(0.2f * float(m_rectImageArea.width()));
    const int lh = GUI::Round(0.2f * float(m_rectImageArea.height()));
    m_rectLoupeSize = QRect(0, 0, lw, lh);

    bool repaint = (flags & eUF_REPAINT) != 0;
    if (flags & eUF_BACKGROUND)
    {
        // Shade 60 for the view's checkerboard, 45 for the loupe's, so the two differ.
        BuildBackground(eBACKGROUND, m_rectImageArea.size(), 60);
        BuildBackground(eLOUPE_BACKGROUND, m_rectLoupeSize.size(), 45);
    }
    if (flags & eUF_PLACE)
    {
        const SCompareWindowData& data = m_pDialog->Data();
        if (flags & eUF_INITIAL_CENTRE)
            Place(data.initialCentreX, data.initialCentreY);
        else
            Place(m_fCentreX, m_fCentreY);
    }
    if (flags & eUF_LOUPE_RESET)
    {
        m_bLoupeShown = false;
        m_rectLoupeFrame = QRect();
        m_iLoupeDirX = m_iLoupeDirY = 1;
        m_iLoupeDivider = 0;
    }
    // The radar geometry is recomputed on every call because it depends on the area size and on
    // the display mode.
    if (m_rectImageArea.isValid())
    {
        UpdateRadarGeometry();
        if ((flags & eUF_RADAR) && BuildRadarOverview()) repaint = true;
    }
    if (m_rectContent.isValid() && m_rectViewport.isValid())
    {
        m_rectMovedContent = m_rectContent.translated(m_Offset);
        m_rectVisible = m_rectMovedContent & m_rectViewport;
        if ((flags & eUF_VIEW) && RenderView()) repaint = true;
        // Radar needed: at either end of the offset range part of the content stays hidden.
        const QRect range = OffsetRange();
        double least = 1.0;
        for (const QPoint end : {range.topLeft(), range.bottomRight()})
        {
            const QRectF rel = RelativeVisibleRect(m_rectContent.translated(end), true);
            least = std::min({least, rel.width(), rel.height()});
        }
        m_bRadarNeeded = least < 0.95;
    }
    if (flags & eUF_LOUPE)
    {
        // Hiding first means a failed placement leaves the loupe hidden. A loupe that was shown
        // forces a repaint so that its old spot is erased.
        const bool wasShown = m_bLoupeShown;
        if (wasShown) HideLoupe();
        if (PlaceLoupe() && RenderLoupe()) repaint = true;
        if (wasShown) repaint = true;
    }
    if (repaint) update();
}

// Builds a checkerboard of 10-pixel squares: the base is shade - 10 and lighter squares sit at
// shade. Squares start at x = 10 on even rows and at x = 0 on odd rows, stepping by 20, so the
// rows alternate.
void CSuRe_Image::BuildBackground(EImage which, QSize size, int shade)
{
    if (size.width() <= 0 || size.height() <= 0 || !Grow(which, size.width(), size.height())) return;
    QImage image = Wrap(m_aBuffers[which], size.width(), size.height());
    image.fill(Rgb(MP_UI_GetViewBackgroundColorScaled(shade - 10)));
    QPainter painter(&image);
    const QColor light = Rgb(MP_UI_GetViewBackgroundColorScaled(shade));
    for (int row = 0, y = 0; y < size.height(); ++row, y += 10)
        for (int x = (row % 2 == 0) ? 10 : 0; x < size.width(); x += 20)
            painter.fillRect(x, y, 10, 10, light);
    painter.end();
    m_aImages[which] = image;
}

// ---- layout ---------------------------------------------------------------------------------

void CSuRe_Image::Place(double rx, double ry)
{
    // Every layout, offset and drag value is reset before the new layout, so a press that began
    // before a resize is not continued.
    m_rectContent = m_rectMovedContent = m_rectViewport = m_rectVisible = m_rectRadarMarker = QRect();
    m_relVisible = QRectF();
    m_PanPoint = m_Offset = QPoint(0, 0);
    m_iDragMode = 0;
    m_bRadarNeeded = false;
    const int w = ImageWidth(), h = ImageHeight();
    if (!m_rectImageArea.isValid() || w < 0 || h < 0) return;
    // Side by side the content is twice the image's width; the viewport is capped at 2 * w in both
    // modes and at the area's size.
    m_rectContent = QRect(0, 0, SideBySide() ? 2 * w : w, h);
    const int vw = std::min(2 * w, m_rectImageArea.width());
    const int vh = std::min(h, m_rectImageArea.height());
    m_rectViewport = QRect(0, 0, vw, vh);
    SetCentre(rx, ry);
}

// The allowed offsets. Vertically the image may move from its bottom at the viewport's bottom to
// its top at the viewport's top. In overlay mode the image's left edge may reach the viewport's
// middle, so any column can be brought under the divider. Example: w = 3000, vw = 1200 → x runs
// from -2400 to 600.
QRect CSuRe_Image::OffsetRange() const
{
    const int w = ImageWidth(), h = ImageHeight();
    const int vw = m_rectViewport.width(), vh = m_rectViewport.height();
    const int right = SideBySide() ? 0 : vw / 2;
    return QRect(QPoint(vw / 2 - w, vh - h), QPoint(right, 0));
}

// The viewport point the chosen centre lands on: the middle in overlay mode, the middle of the
// left half side by side.
QPoint CSuRe_Image::Anchor() const
{
    const int vw = m_rectViewport.width(), vh = m_rectViewport.height();
    return QPoint(SideBySide() ? vw / 4 : vw / 2, vh / 2);
}

// Turns the relative centre into a pixel, clamps the offset into OffsetRange, then derives the
// relative centre back from that offset. The stored centre is therefore where the view actually
// landed. Example: iw = 3000, anchor x 600, rx = 0.5 → pixel 1500, offset -900, centre 0.5.
void CSuRe_Image::SetCentre(double rx, double ry)
{
    const int iw = ImageWidth(), ih = ImageHeight();
    const QPoint anchor = Anchor();
    // A zero anchor means a viewport under 2 x 2 pixels; nothing is placed.
    if (!m_rectContent.isValid() || !m_rectViewport.isValid() || iw <= 0 || ih <= 0 || anchor == QPoint(0, 0))
        return;
    const QPoint p(GUI::ClampInt(GUI::Round(float(rx * iw)), 0, iw - 1),
                   GUI::ClampInt(GUI::Round(float(ry * ih)), 0, ih - 1));
    const QRect range = OffsetRange();
    m_Offset = GUI::ClampPoint(anchor - p, range.topLeft(), range.bottomRight());
    const QPoint centre = anchor - m_Offset;
    m_fCentreX = double(GUI::ClampInt(centre.x(), 0, iw - 1)) / iw;
    m_fCentreY = double(GUI::ClampInt(centre.y(), 0, ih - 1)) / ih;
}

// Gives the part of the content that lies inside the viewport, as fractions of the content. With
// reduce, one is taken from both the content size and the visible size, so the ends map to the
// first and last pixel indices. Example: content 2000, left -500, 1000 visible → x = 500 / 1999 ≈
// 0.250, right = 1499 / 1999 ≈ 0.750.
QRectF CSuRe_Image::RelativeVisibleRect(const QRect& moved, bool reduce) const
{
    const int less = reduce ? 1 : 0;
    const QRect visible = moved & m_rectViewport;
    const int cw = m_rectContent.width() - less, ch = m_rectContent.height() - less;
    if (cw <= 0 || ch <= 0) return QRectF();
    const int vw = std::max(visible.width() - less, 0), vh = std::max(visible.height() - less, 0);
    const int m = std::clamp(-moved.left(), 0, cw);
    const int g = std::clamp(-moved.top(), 0, ch);
    const int right = std::clamp(vw + m, 0, cw);
    const int bottom = std::clamp(vh + g, 0, ch);
    const double x = std::clamp(double(m) / cw, 0.0, 1.0);
    const double y = std::clamp(double(g) / ch, 0.0, 1.0);
    const double r = std::clamp(double(right) / cw, 0.0, 1.0);
    const double b = std::clamp(double(bottom) / ch, 0.0, 1.0);
    return QRectF(x, y, r - x, b - y);
}

// ---- rendering ------------------------------------------------------------------------------

bool CSuRe_Image::RenderView()
{
    if (!m_rectVisible.isValid() || !m_rectContent.isValid() || !m_rectViewport.isValid()) return false;
    // A progress report may process events in the middle of a calculation: keep the view.
    if (MP_UI_GetCalculationActive() != 0) return false;
    // The viewport's middle column expressed in visible-rect coordinates, clamped into the
    // content. Example: viewport 0..1199, visible left 0 → split 599.
    const int divider = std::clamp((m_rectViewport.left() + m_rectViewport.right()) / 2 - m_rectVisible.left(), 0,
                                   m_rectContent.width() - 1);
    m_relVisible = RelativeVisibleRect(m_rectMovedContent, true);
    const int vw = m_rectVisible.width(), vh = m_rectVisible.height();
    if (!Grow(eVIEW, vw, vh)) return false;
    // Side by side the fractions are of the doubled content; multiplying the horizontal values by
    // 2 makes them span 0..2.
    const double k = SideBySide() ? 2.0 : 1.0;
    // The same record RenderLoupe fills. Every render field is rewritten here, so nothing carries
    // over from a loupe render.
    MP_CompareWindowRequest& q = m_pDialog->Data().render;
    q.dst = m_aBuffers[eVIEW].GetData();
    q.dstWidth = vw;
    q.dstHeight = vh;
    q.split = divider;
    q.viewTop = float(m_relVisible.y());
    q.viewLeft = float(k * m_relVisible.x());
    q.viewBottom = float(m_relVisible.y() + m_relVisible.height());
    q.viewRight = float(k * (m_relVisible.x() + m_relVisible.width()));
    q.mode = m_pDialog->TopControls()->DisplayMode();
    // Sampling 1 asks for bilinear filtering; any other value asks for nearest.
    q.filter = m_pDialog->TopControls()->Sampling() == 1 ? 1 : 0;
    bool rendered = false;
    // On a nonzero result the buffer is not wrapped again and false is returned, yet the radar
    // marker below is still updated.
    if (MP_UI_CalcCompareWindowView(q) == 0)
    {
        m_aImages[eVIEW] = Wrap(m_aBuffers[eVIEW], vw, vh);
        rendered = true;
    }
    // The radar marks the visible part of the processed image.
    const QRectF rel = RelativeVisibleRect(m_rectMovedContent, false);
    // The marker uses the unreduced fractions scaled to the radar and is clamped so that it stays
    // inside the radar image. Example: radar 250 wide with 0.4 visible → a 100-pixel marker.
    if (m_rectRadarImage.isValid())
    {
        const int rw = m_rectRadarImage.width(), rh = m_rectRadarImage.height();
        const int mw = GUI::Round(float(rw * rel.width())), mh = GUI::Round(float(rh * rel.height()));
        const int dx = GUI::ClampInt(GUI::Round(float(rw * rel.x() * k)), 0, std::max(rw - mw, 0));
        const int dy = GUI::ClampInt(GUI::Round(float(rh * rel.y())), 0, std::max(rh - mh, 0));
        m_rectRadarMarker = QRect(m_rectRadarImage.left() + dx, m_rectRadarImage.top() + dy, mw, mh);
    }
    return rendered;
}

void CSuRe_Image::UpdateRadarGeometry()
{
    const int w = ImageWidth(), h = ImageHeight();
    const QSize quarter(GUI::Round(float(m_rectImageArea.width()) / 4.0f),
                        GUI::Round(float(m_rectImageArea.height()) / 4.0f));
    // Starts from a quarter of the image area and matches it to the processed image's aspect.
    const QSize size = GUI::MatchAspect(quarter, QSize(w, h));
    if (size.width() <= 0 || size.height() <= 0 || w <= 0 || h <= 0)
    {
        m_rectRadarImage = m_rectRadarFrame = QRect();
        return;
    }
    const int mode = m_pDialog->TopControls()->DisplayMode();
    // Modes 0 and 2 put the radar at the right, 29 pixels in from the edge; the other modes put it
    // at x = 42. It always sits 29 pixels above the bottom.
    const int x = (mode == 0 || mode == 2) ? m_rectImageArea.width() - 1 - size.width() - 29 : 42;
    const int y = m_rectImageArea.height() - 1 - size.height() - 29;
    m_rectRadarImage = QRect(QPoint(x, y), size);
    m_rectRadarFrame = m_rectRadarImage.adjusted(-kBorder, -kBorder, kBorder, kBorder);
}

bool CSuRe_Image::BuildRadarOverview()
{
    const MP_CompareWindowRequest& q = m_pDialog->Data().render;
    if (!m_rectRadarImage.isValid() || q.second == nullptr || q.secondWidth <= 0 || q.secondHeight <= 0)
        return false;
    // The whole processed image is resampled to the radar's size as 16-bit RGB in a temporary
    // vector. Only after success is it converted into the radar buffer, so a failed resample
    // leaves the previous overview in place.
    const int ow = m_rectRadarImage.width(), oh = m_rectRadarImage.height();
    std::vector<std::uint16_t> scaled(size_t(ow) * size_t(oh) * 3);
    if (MP_MT_ResampleRGB16Rect(float(ow), float(oh), float(ow), float(q.secondWidth), float(q.secondHeight),
                                0.0f, 0.0f, float(q.secondWidth), float(q.secondHeight), q.second,
                                scaled.data()) != MP_SUCCESS)
        return false;
    if (!Grow(eRADAR, ow, oh)) return false;
    MP_MT_ConvertRGB48ToARGB32(ow, oh, scaled.data(), m_aBuffers[eRADAR].GetData());
    m_aImages[eRADAR] = Wrap(m_aBuffers[eRADAR], ow, oh);
    return true;
}

// ---- loupe ----------------------------------------------------------------------------------

void CSuRe_Image::HideLoupe()
{
    // Only the flag changes; the loupe's images and rectangles stay, and paintEvent leaves the
    // loupe out.
    m_bLoupeShown = false;
}

bool CSuRe_Image::OnShownRadar(QPoint pos, bool imageOnly) const
{
    // The radar counts only while it is both needed and enabled. imageOnly checks the overview
    // itself, otherwise its frame with the border.
    if (!m_bRadarNeeded || !m_pDialog->TopControls()->IsRadarEnabled()) return false;
    return (imageOnly ? m_rectRadarImage : m_rectRadarFrame).contains(pos);
}

bool CSuRe_Image::PlaceLoupe()
{
    const int lw = m_rectLoupeSize.width(), lh = m_rectLoupeSize.height();
    const int w = ImageWidth(), h = ImageHeight();
    const QPoint origin = ViewportOrigin();
    const QPoint pointer = m_LastPointer;
    if (!m_rectWidget.isValid() || !m_rectLoupeSize.isValid() || w <= 0 || h <= 0) return false;
    // No loupe when the pointer is off the visible image or over the radar image; the radar's
    // border still allows one.
    if (!m_rectVisible.translated(origin).contains(pointer) || OnShownRadar(pointer, true)) return false;

    // The image position under the pointer.
    const QPoint inViewport = pointer - origin;
    int px = inViewport.x() - m_Offset.x();
    const int py = std::clamp(inViewport.y() - m_Offset.y(), 0, h - 1);
    QRect source;
    int shiftX = 0, shiftY = 0;
    if (!SideBySide())
    {
        px = std::clamp(px, 0, w - 1);
        // Overlay shows a third of the loupe size in image pixels, a threefold magnification.
        // Example: a 200 x 140 loupe takes 67 x 47 source pixels.
        const int sw = std::max(GUI::Round(float(lw) / 3.0f), 1);
        const int sh = std::max(GUI::Round(float(lh) / 3.0f), 1);
        const QRect wanted(px - sw / 2, py - sh / 2, sw, sh);
        source = wanted & QRect(0, 0, w, h);
        // A cut at the left or top edge shifts the rendered part so that the pointed
        // position stays in the loupe's middle.
        shiftX = 3 * (source.left() - wanted.left());
        // Example: px = 10, sw = 67 → the wanted rectangle starts at -23, the source at 0, so
        // shiftX = 69. A cut at the right or bottom edge only narrows the source and needs no
        // shift.
        shiftY = 3 * (source.top() - wanted.top());
        // Expressed in loupe-image coordinates so that, after the shift, the split lines up with
        // the frame's middle line drawn in paintEvent.
        m_iLoupeDivider = lw / 2 - shiftX;
    }
    else
    {
        // The half of the view the pointer is in decides which image position it points at.
        const int divider = (m_rectViewport.left() + m_rectViewport.right()) / 2;
        // Moves a pointer in the right half back by the half's start, so both halves give the same
        // image column.
        if (inViewport.x() >= divider) px -= divider - m_rectVisible.left();
        px = std::clamp(px, 0, w - 1);
        const int sw = std::min(std::max(GUI::Round(float(lw) / 6.0f), 1), w);
        const int sh = std::min(std::max(GUI::Round(float(lh) / 3.0f), 1), h);
        // The source is kept fully inside the image. The two 3x panes, 6 * sw wide, are centred in
        // the loupe and split between them. Example: lw = 200 → sw = 33, 198 wide, shiftX = 1,
        // split 99.
        source = QRect(std::clamp(px - sw / 2, 0, w - sw), std::clamp(py - sh / 2, 0, h - sh), sw, sh);
        shiftX = std::max((lw - 6 * sw) / 2, 0);
        shiftY = std::max((lh - 3 * sh) / 2, 0);
        m_iLoupeDivider = 3 * sw;
    }
    if (!source.isValid()) return false;
    // Whole source pixels: each covers exactly 3 x 3 loupe pixels.
    m_relLoupe = QRectF(double(source.left()) / w, double(source.top()) / h, double(source.width()) / w,
                        double(source.height()) / h);

    const int fw = lw + 2 * kBorder, fh = lh + 2 * kBorder;
    QPoint topLeft;
    // Mode 0 centres the loupe on the pointer. Mode 1 sets it off by kLoupeGap, towards the right
    // and below by default.
    if (m_pDialog->TopControls()->ZoomMode() == 0)
        topLeft = pointer - QPoint(fw / 2, fh / 2);
    else
    {
        // Hysteresis: it turns left when the room to the right drops under the frame width + 50,
        // and turns back only when the room to the left drops under the same. Example: fw = 212 →
        // it turns within 262 pixels of the right edge.
        if (m_iLoupeDirX > 0 && m_rectWidget.right() - pointer.x() < fw + kLoupeRoom) m_iLoupeDirX = -1;
        else if (m_iLoupeDirX < 0 && pointer.x() - m_rectWidget.left() < fw + kLoupeRoom) m_iLoupeDirX = 1;
        if (m_iLoupeDirY > 0 && m_rectWidget.bottom() - pointer.y() < fh + kLoupeRoom) m_iLoupeDirY = -1;
        else if (m_iLoupeDirY < 0 && pointer.y() - m_rectWidget.top() < fh + kLoupeRoom) m_iLoupeDirY = 1;
        topLeft.setX(m_iLoupeDirX > 0 ? pointer.x() + kLoupeGap : pointer.x() - kLoupeGap - fw);
        topLeft.setY(m_iLoupeDirY > 0 ? pointer.y() + kLoupeGap : pointer.y() - kLoupeGap - fh);
    }
    m_rectLoupeFrame = QRect(topLeft, QSize(fw, fh));
    const int renderedWidth = SideBySide() ? 6 * source.width() : 3 * source.width();
    m_rectLoupeImage = QRect(topLeft + QPoint(shiftX, shiftY), QSize(renderedWidth, 3 * source.height()));
    m_bLoupeShown = true;
    return true;
}

bool CSuRe_Image::RenderLoupe()
{
    // Sized by PlaceLoupe, so it must run after a successful PlaceLoupe.
    const int w = m_rectLoupeImage.width(), h = m_rectLoupeImage.height();
    if (!Grow(eLOUPE, w, h)) return false;
    const double k = SideBySide() ? 2.0 : 1.0;
    MP_CompareWindowRequest& q = m_pDialog->Data().render;
    q.dst = m_aBuffers[eLOUPE].GetData();
    q.dstWidth = w;
    q.dstHeight = h;
    q.split = m_iLoupeDivider;
    q.viewTop = float(m_relLoupe.y());
    q.viewLeft = float(k * m_relLoupe.x());
    q.viewBottom = float(m_relLoupe.y() + m_relLoupe.height());
    q.viewRight = float(k * (m_relLoupe.x() + m_relLoupe.width()));
    q.mode = m_pDialog->TopControls()->DisplayMode();
    q.filter = m_pDialog->TopControls()->Sampling() == 1 ? 1 : 0;
    // Unlike RenderView, this does not check for an active calculation.
    if (MP_UI_CalcCompareWindowView(q) != 0) return false;
    m_aImages[eLOUPE] = Wrap(m_aBuffers[eLOUPE], w, h);
    return true;
}

// ---- painting -------------------------------------------------------------------------------

void CSuRe_Image::paintEvent(QPaintEvent* /*e*/)
{
    QPainter painter(this);
    // Source mode replaces the pixels below, alpha included, rather than blending. Layers are
    // drawn in order so that the loupe ends up on top.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor dark = DarkColour();
    const QRect widget = rect();
    painter.fillRect(widget, dark);
    if (!m_aImages[eBACKGROUND].isNull() && m_rectImageArea.isValid())
        painter.drawImage(m_rectImageArea.topLeft(), m_aImages[eBACKGROUND]);

    const QPoint origin = ViewportOrigin();
    if (m_rectVisible.isValid() && m_rectWidget.isValid() && !m_aImages[eVIEW].isNull())
    {
        const QRect shown = m_rectVisible.translated(origin);
        painter.drawImage(shown.topLeft(), m_aImages[eVIEW]);
        // The viewport's middle in widget coordinates; the same column the engine received as
        // split.
        const int divider = std::clamp((m_rectViewport.left() + m_rectViewport.right()) / 2, 0,
                                       m_rectViewport.right()) + origin.x();
        DrawDivider(painter, divider, shown.top(), shown.bottom());
        GUI::DrawTwoColorRect(&painter, m_rectWidget, Qt::gray, Qt::darkGray);
    }

    const auto* controls = m_pDialog->TopControls();
    if (m_rectRadarImage.isValid() && m_rectRadarMarker.isValid() && !m_aImages[eRADAR].isNull() &&
        m_bRadarNeeded && controls->IsRadarEnabled())
    {
        painter.fillRect(m_rectRadarFrame, dark);
        painter.drawImage(m_rectRadarImage.topLeft(), m_aImages[eRADAR]);
        painter.save();
        // Multiplying by mid grey roughly halves the brightness of the radar outside the marker,
        // and the clip keeps the marked part at full brightness.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setClipRegion(QRegion(m_rectRadarFrame).subtracted(QRegion(m_rectRadarMarker)));
        painter.fillRect(m_rectRadarFrame, QColor(128, 128, 128));
        painter.restore();
        // The marker is widened by one pixel to the right and bottom before its outline is drawn.
        GUI::DrawRects(&painter, m_rectRadarMarker.adjusted(0, 0, 1, 1), Qt::white);
        GUI::DrawTwoColorRect(&painter, m_rectRadarFrame, Qt::gray, Qt::darkGray);
    }

    // The loupe is left out during any drag; mouseReleaseEvent places it again.
    if (m_rectLoupeFrame.isValid() && m_rectLoupeImage.isValid() && !m_aImages[eLOUPE].isNull() &&
        controls->IsZoomEnabled() && m_bLoupeShown && m_iDragMode == 0)
    {
        painter.save();
        // The clip keeps a loupe near the edge from drawing over the widget's border.
        painter.setClipRect(m_rectImageArea);
        painter.fillRect(m_rectLoupeFrame, dark);
        if (!m_aImages[eLOUPE_BACKGROUND].isNull())
            painter.drawImage(m_rectLoupeFrame.topLeft() + QPoint(kBorder, kBorder), m_aImages[eLOUPE_BACKGROUND]);
        painter.drawImage(m_rectLoupeImage.topLeft() + QPoint(kBorder, kBorder), m_aImages[eLOUPE]);
        const int middle = m_rectLoupeFrame.left() + m_rectLoupeFrame.width() / 2;
        DrawDivider(painter, middle, m_rectLoupeFrame.top() + kBorder, m_rectLoupeFrame.bottom() - kBorder);
        GUI::DrawTwoColorRect(&painter, m_rectLoupeFrame, Qt::gray, Qt::darkGray);
        painter.restore();
    }
}

// ---- pointer --------------------------------------------------------------------------------

void CSuRe_Image::SetCentreFromRadar(QPoint pos)
{
    // The pointer's place in the radar image becomes the relative centre, clamped to 0..1, so
    // dragging outside the radar pins the view to the matching edge.
    const QRect r = m_rectRadarImage;
    if (!r.isValid()) return;
    const double rx = std::clamp(double(pos.x() - r.left()) / r.width(), 0.0, 1.0);
    const double ry = std::clamp(double(pos.y() - r.top()) / r.height(), 0.0, 1.0);
    SetCentre(rx, ry);
}

void CSuRe_Image::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    m_LastPointer = pos;
    // Only a left press inside the image area starts a drag. A press on the radar's border but off
    // its image does nothing.
    if (e->button() == Qt::LeftButton && m_rectImageArea.contains(pos))
    {
        if (OnShownRadar(pos, false))
        {
            if (m_rectRadarImage.contains(pos))
            {
                SetCentreFromRadar(pos);
                UpdateView(eUF_VIEW);
                m_iDragMode = 2;
            }
        }
        else if (m_rectVisible.translated(ViewportOrigin()).contains(pos))
        {
            m_PanPoint = pos;
            m_iDragMode = 1;
            update(); // the loupe is not drawn while panning
        }
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    m_LastPointer = pos;
    quint32 flags = 0;
    if (m_iDragMode == 1)
    {
        const int w = ImageWidth(), h = ImageHeight();
        if (pos != m_PanPoint && w > 0 && h > 0)
        {
            // The delta is previous minus current, so the image follows the pointer. One screen
            // pixel is one image pixel: dragging 30 pixels right in a 3000-wide image lowers the
            // centre by 0.01. SetCentre clamps, so the centre cannot drift past an edge.
            const QPoint d = m_PanPoint - pos;
            m_PanPoint = pos;
            SetCentre(m_fCentreX + double(d.x()) / w, m_fCentreY + double(d.y()) / h);
            flags |= eUF_VIEW;
        }
    }
    else if (m_iDragMode == 2)
    {
        SetCentreFromRadar(pos);
        flags |= eUF_VIEW;
    }
    else if (m_pDialog->TopControls()->IsZoomEnabled())
        flags |= eUF_LOUPE;
    if (flags != 0) UpdateView(flags);
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* e)
{
    m_LastPointer = e->position().toPoint();
    quint32 flags = 0;
    // Ending a drag renders the view once more and brings the loupe back if it is enabled. With no
    // flags UpdateView still refreshes the geometry but does not repaint.
    if (m_iDragMode != 0)
    {
        m_iDragMode = 0;
        flags |= eUF_VIEW;
    }
    if (m_pDialog->TopControls()->IsZoomEnabled()) flags |= eUF_LOUPE;
    UpdateView(flags);
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    m_LastPointer = pos;
    // A double-click away from the radar recentres on the image's middle. Its press has already
    // reached mousePressEvent before this.
    if (m_rectImageArea.contains(pos) && !OnShownRadar(pos, false))
    {
        SetCentre(0.5, 0.5);
        UpdateView(eUF_VIEW);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(e);
}

void CSuRe_Image::leaveEvent(QEvent* e)
{
    // Writes the event's name through GUI::WriteLine on every leave.
    GUI::WriteLine(QStringLiteral("CSuRe_Image::leaveEvent()"));
    // The loupe is hidden only when it is enabled and shown, so other leaves cause no repaint.
    if (m_pDialog->TopControls()->IsZoomEnabled() && m_bLoupeShown)
    {
        HideLoupe();
        UpdateView(eUF_REPAINT);
    }
    GUI::CBaseLabel::leaveEvent(e);
}

void CSuRe_Image::resizeEvent(QResizeEvent* e)
{
    GUI::CBaseLabel::resizeEvent(e);
    // A new size while shown lays the image out again around the same relative centre.
    if (isVisible()) UpdateView(eUF_PLACE | eUF_BACKGROUND | eUF_VIEW | eUF_RADAR | eUF_LOUPE_RESET);
}
