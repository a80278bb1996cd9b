/*
 * Keeps the crop frame in view pixels over the image area and turns mouse input into frame
 * changes, under settings it reads live from SCropData. SetImageRect places the image area and the
 * default frame once after each Reset. Until then almost every method does nothing or returns a
 * neutral result. A drag runs MousePress, which arms hovered handles, then MouseMove, which limits
 * the side or sides through SideLimits, MoveSide and AspectAdjust, then MouseRelease. Handle
 * points change only in UpdateHandles, so it must run after every frame change before the next
 * move or paint.
 */
#include "tools/CropFrame.h"

#include "gui/GUI_Helpers.h"

#include "engine/MP_Settings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace
{
// Side masks in CCropFrame's handle order: 3 is eLEFT|eTOP, 6 eTOP|eRIGHT, 12 eRIGHT|eBOTTOM, 9
// eLEFT|eBOTTOM, then the single edges top, bottom, left, right, and finally eMOVE.
constexpr int kSides[CCropFrame::HANDLE_COUNT] = {3, 6, 12, 9, 2, 8, 1, 4, 16};

// Compares only the four coordinates, not the clamp ranges, so a frame equals the default as soon
// as its corners match.
bool SameValues(const CClampedRect& a, const CClampedRect& b)
{
    return a.Left() == b.Left() && a.Top() == b.Top() && a.Right() == b.Right() && a.Bottom() == b.Bottom();
}

// Pulls both ends of a side's range into a..b without reordering them, so lo can end up above hi.
void ClampRange(int& lo, int& hi, int a, int b)
{
    lo = GUI::ClampInt(lo, a, b);
    hi = GUI::ClampInt(hi, a, b);
}

// Unpacks a 0xRRGGBB integer into an opaque colour; any bits above the red byte are dropped.
QColor FromRgb(int rgb)
{
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

bool IsCorner(int sides)
{
    return sides == 3 || sides == 6 || sides == 12 || sides == 9;
}
} // namespace

// A zero width or height counts as invalid, so the all-zero rectangle that Reset leaves means "no
// image area".
bool IsValidRect(const CClampedRect& r)
{
    return r.Right() - r.Left() > 0 && r.Bottom() - r.Top() > 0;
}

void CCropHandle::Clear()
{
    bEnabled = bHover = bDragging = false;
    iX = iY = iGrabX = iGrabY = 0;
}

// Side masks are fixed per slot here; Reset and Clear never touch iSides.
CCropFrame::CCropFrame(const SCropData* data, int gripSize) : m_pData(data), m_iGripSize(gripSize)
{
    for (int i = 0; i < HANDLE_COUNT; ++i)
        m_aHandles[i].iSides = kSides[i];
    Reset();
}

void CCropFrame::Reset()
{
    m_fMinAspect = m_fMaxAspect = 1.0f;
    // -1 means no orientation yet, so the next UpdateSpiralOrientation splits at exactly 1.0.
    m_iSpiralOrientation = -1;
    // Zeroing the image rectangle is what lets the next SetImageRect place a new area.
    for (CClampedRect* r : {&m_rectImage, &m_rectDefault, &m_rectFrame})
    {
        r->Reset();
        r->SetCoords(0, 0, 0, 0);
    }
    m_vecLinesX.clear();
    m_vecLinesY.clear();
    for (CCropHandle& h : m_aHandles)
        h.Clear();
}

void CCropFrame::SetImageRect(const CClampedRect& area)
{
    // Only the first call after a Reset counts; while an area is set, later calls keep the user's
    // frame.
    if (IsValidRect(m_rectImage)) return;
    m_rectImage = area;
    // The given right and bottom are exclusive; the stored rectangle is inclusive, so each is one
    // pixel less.
    m_rectImage.SetRight(area.Right() - 1);
    m_rectImage.SetBottom(area.Bottom() - 1);
    m_rectImage.SetRangesToValues();
    // The default frame is the largest rectangle of the current aspect inside the area, and the
    // frame starts there.
    m_rectDefault = FitAspect(m_rectImage);
    m_rectFrame = m_rectDefault;
    // These are the extreme width-to-height ratios a frame with both sides at least MinSize can
    // reach. For example, an 800 × 600 area with k 3 (MinSize 40) allows 40 / 600 ≈ 0.067 up to
    // 800 / 40 = 20.
    const int m = MinSize();
    const int h = std::max(area.Bottom() - area.Top(), 0);
    const int w = std::max(area.Right() - area.Left(), 0);
    // An empty area allows no ratio at all (the aspect numbers then stay as typed).
    m_fMinAspect = h > 0 ? float(m) / float(h) : 0.0f;
    m_fMaxAspect = w > 0 ? float(w) / float(m) : 0.0f;
}

CClampedRect CCropFrame::FitAspect(const CClampedRect& in) const
{
    const float aspect = m_pData->fAspect;
    const int w = in.Right() - in.Left();
    const int h = in.Bottom() - in.Top();
    // A free aspect or a rectangle with no height comes back unchanged.
    if (aspect <= 0.0f || h <= 0) return in;
    const float r = float(w) / float(h);
    float nw = float(w), nh = float(h);
    // If the input is wider than the aspect, the width shrinks to aspect × height; otherwise the
    // height shrinks to width / aspect. For example, 800 × 600 at aspect 1 gives r ≈ 1.33, a width
    // of 600 and dx 100, so the result spans Left + 100 .. Left + 700 at full height.
    if (aspect <= r)
        nw = aspect * float(h);
    else
        nh = float(w) / aspect;
    const float dx = std::max((float(w) - nw) / 2.0f, 0.0f);
    const float dy = std::max((float(h) - nh) / 2.0f, 0.0f);
    CClampedRect out = in;
    out.SetCoords(GUI::Round(float(in.Left()) + dx), GUI::Round(float(in.Top()) + dy),
                  GUI::Round(float(in.Left()) + dx + nw), GUI::Round(float(in.Top()) + dy + nh));
    return out;
}

bool CCropFrame::IsCropUsed() const
{
    if (!IsValidRect(m_rectImage)) return false;
    // With the image-aspect preset the untouched frame is the aspect-fitted default, so only a
    // change from it counts. Every other preset compares with the whole image, so a fixed-aspect
    // default narrower than the image already counts as a crop.
    if (m_pData->aspectRatio.eRatio == CAspectRatio::eIMAGE) return !SameValues(m_rectFrame, m_rectDefault);
    return !SameValues(m_rectFrame, m_rectImage);
}

bool CCropFrame::IsCropDefault() const
{
    // Before SetImageRect has placed an area, the frame is never the default.
    return IsValidRect(m_rectImage) && SameValues(m_rectFrame, m_rectDefault);
}

CClampedRectF CCropFrame::GetRelativeRect() const
{
    CClampedRectF rel;
    rel.SetHorizontalRange(0.0f, 1.0f);
    rel.SetVerticalRange(0.0f, 1.0f);
    rel.SetCoords(0.0f, 0.0f, 1.0f, 1.0f);
    const int w = m_rectImage.Right() - m_rectImage.Left();
    const int h = m_rectImage.Bottom() - m_rectImage.Top();
    // Without a crop, the whole image is reported: 0..1 in both directions.
    if (!IsCropUsed() || w <= 0 || h <= 0) return rel;
    // An offset before the image origin counts as 0. For example, image Left 10 and width 400 with
    // frame Left 110 give 0.25. The inclusive width is the divisor, so a frame on the image's
    // right edge gives exactly 1.
    const auto part = [](int v, int origin, int size)
    { return float(std::max(v - origin, 0)) / float(size); };
    rel.SetCoords(
        part(m_rectFrame.Left(), m_rectImage.Left(), w), part(m_rectFrame.Top(), m_rectImage.Top(), h),
        part(m_rectFrame.Right(), m_rectImage.Left(), w), part(m_rectFrame.Bottom(), m_rectImage.Top(), h));
    return rel;
}

void CCropFrame::LoadRelativeRect(const CClampedRectF& rel)
{
    // The inverse of GetRelativeRect, rounded to view pixels. It enforces no aspect and does not
    // refresh the handle points. It is ignored while no image area is placed.
    if (!IsValidRect(m_rectImage)) return;
    const int w = m_rectImage.Right() - m_rectImage.Left();
    const int h = m_rectImage.Bottom() - m_rectImage.Top();
    m_rectFrame.SetCoords(m_rectImage.Left() + GUI::Round(float(w) * rel.Left()),
                          m_rectImage.Top() + GUI::Round(float(h) * rel.Top()),
                          m_rectImage.Left() + GUI::Round(float(w) * rel.Right()),
                          m_rectImage.Top() + GUI::Round(float(h) * rel.Bottom()));
}

bool CCropFrame::IsInsideCrop(QPoint p) const
{
    // Returns false whenever no crop is used, so the move handle never hovers and a double click
    // never resets over an uncropped image.
    return IsCropUsed() && p.x() >= m_rectFrame.Left() && p.x() <= m_rectFrame.Right() &&
           p.y() >= m_rectFrame.Top() && p.y() <= m_rectFrame.Bottom();
}

void CCropFrame::UpdateHandles()
{
    // Places each handle at its corner, edge middle or the centre of the frame.
    if (!IsValidRect(m_rectImage)) return;
    const int L = m_rectFrame.Left(), T = m_rectFrame.Top(), R = m_rectFrame.Right(),
              B = m_rectFrame.Bottom();
    const int cx = (L + R) / 2, cy = (T + B) / 2;
    const QPoint points[HANDLE_COUNT] = {{L, T},  {R, T},  {R, B},  {L, B},  {cx, T},
                                         {cx, B}, {L, cy}, {R, cy}, {cx, cy}};
    const int m = MinSize();
    const bool wide = std::max(R - L, 0) >= m;
    const bool tall = std::max(B - T, 0) >= m;
    // Corners need a free aspect (MouseMove ignores them under a fixed one) and a frame at least
    // MinSize both ways. The top and bottom edge handles need the height to reach MinSize, the
    // left and right ones the width. The move handle is always on.
    const bool free = m_pData->fAspect <= 0.0f;
    for (int i = 0; i < HANDLE_COUNT; ++i)
    {
        CCropHandle& h = m_aHandles[i];
        h.iX = points[i].x();
        h.iY = points[i].y();
        if (i < 4)
            h.bEnabled = free && wide && tall;
        else if (i < 6)
            h.bEnabled = tall;
        else if (i < 8)
            h.bEnabled = wide;
        else
            h.bEnabled = true;
    }
}

void CCropFrame::UpdateHover(CCropHandle& handle, QPoint pos, Qt::MouseButtons buttons) const
{
    // Hover freezes while a handle is dragged or any button is held, so MousePress sees the hover
    // state from before the button went down.
    if (!handle.bEnabled || handle.bDragging || buttons != Qt::NoButton) return;
    if (handle.iSides == CCropHandle::eMOVE)
        handle.bHover = IsInsideCrop(pos);
    else
        handle.bHover = GUI::Distance(QPointF(pos), QPointF(handle.iX, handle.iY)) <= float(3 * m_iGripSize);
}

void CCropFrame::MousePress(QPoint pos, Qt::MouseButton button)
{
    if (!IsValidRect(m_rectImage) || button != Qt::LeftButton) return;
    // Every hovered handle starts dragging, so an edge handle and the move handle can both be
    // armed. MouseMove takes the first in array order, and the move handle is last.
    for (CCropHandle& h : m_aHandles)
        if (h.bEnabled && h.bHover)
        {
            h.bDragging = true;
            // The grab offset keeps the handle point from jumping to the cursor on the first move.
            h.iGrabX = pos.x() - h.iX;
            h.iGrabY = pos.y() - h.iY;
        }
}

void CCropFrame::MouseRelease(QPoint pos, Qt::MouseButton button)
{
    if (!IsValidRect(m_rectImage) || button != Qt::LeftButton) return;
    for (CCropHandle& h : m_aHandles)
        if (h.bEnabled)
        {
            // Hover is recomputed at the release position, so the handle under the cursor is
            // marked at once.
            h.iGrabX = h.iGrabY = 0;
            h.bHover = h.bDragging = false;
            UpdateHover(h, pos, Qt::NoButton);
        }
}

void CCropFrame::Leave()
{
    if (!IsValidRect(m_rectImage)) return;
    // Drops hover and drag without recomputing them, so leaving the view ends any drag.
    for (CCropHandle& h : m_aHandles)
        if (h.bEnabled)
        {
            h.bHover = h.bDragging = false;
            h.iGrabX = h.iGrabY = 0;
        }
}

// Gives the range each side's coordinate may take so that the frame stays inside the image and at
// least MinSize in each direction.
CCropFrame::SLimits CCropFrame::SideLimits() const
{
    const CClampedRect& img = m_rectImage;
    const int L = m_rectFrame.Left(), T = m_rectFrame.Top(), R = m_rectFrame.Right(),
              B = m_rectFrame.Bottom();
    const int cx = (L + R) / 2, cy = (T + B) / 2;
    const float m = float(MinSize());
    SLimits s;
    if (!m_pData->bCenterCrop)
    {
        // Each side may go out to the image edge, and in until it is MinSize from the opposite
        // side.
        s.left = {img.Left(), GUI::Round(float(R) - m)};
        s.right = {GUI::Round(float(L) + m), img.Right()};
        s.top = {img.Top(), GUI::Round(float(B) - m)};
        s.bottom = {GUI::Round(float(T) + m), img.Bottom()};
    }
    else
    {
        // In centre crop the opposite side mirrors around the centre, so a side may go out only as
        // far as keeps its mirror inside the image. For example, cx 200 and image Right 500 allow
        // left down to -100, which clampAll then raises to the image's left.
        s.left = {2 * cx - img.Right(), GUI::Round(float(cx) - m / 2.0f)};
        s.right = {GUI::Round(float(cx) + m / 2.0f), 2 * cx - img.Left()};
        s.top = {2 * cy - img.Bottom(), GUI::Round(float(cy) - m / 2.0f)};
        s.bottom = {GUI::Round(float(cy) + m / 2.0f), 2 * cy - img.Top()};
    }
    // Clamps each range into the image. It runs again after the aspect step, which can push ends
    // outside.
    const auto clampAll = [&]
    {
        ClampRange(s.left.lo, s.left.hi, img.Left(), img.Right());
        ClampRange(s.right.lo, s.right.hi, img.Left(), img.Right());
        ClampRange(s.top.lo, s.top.hi, img.Top(), img.Bottom());
        ClampRange(s.bottom.lo, s.bottom.hi, img.Top(), img.Bottom());
    };
    clampAll();
    const float a = m_pData->fAspect;
    if (m_pData->bCenterCrop && a > 0.0f)
    {
        // The smallest and largest width and height that the centred ranges allow.
        const float minW = float(s.right.lo - s.left.hi), maxW = float(s.right.hi - s.left.lo);
        const float minH = float(s.bottom.lo - s.top.hi), maxH = float(s.bottom.hi - s.top.lo);
        // If the smallest height needs more width than allowed, the minimum width is raised to a ×
        // minH around cx. For example, a 2, cx 200 and minW = minH = 40 give 40 > 20, so half is
        // 40 and the width ranges start at 160 and 240. The next three tests do the same for the
        // largest width and both height bounds, all using the sizes taken before any change.
        if (minH > minW / a)
        {
            const float half = a * minH / 2.0f;
            s.right.lo = GUI::Round(float(cx) + half);
            s.left.hi = GUI::Round(float(cx) - half);
        }
        if (maxH < maxW / a)
        {
            const float half = a * maxH / 2.0f;
            s.right.hi = GUI::Round(float(cx) + half);
            s.left.lo = GUI::Round(float(cx) - half);
        }
        if (minH < minW / a)
        {
            const float half = minW / a / 2.0f;
            s.bottom.lo = GUI::Round(float(cy) + half);
            s.top.hi = GUI::Round(float(cy) - half);
        }
        if (maxH > maxW / a)
        {
            const float half = maxW / a / 2.0f;
            s.bottom.hi = GUI::Round(float(cy) + half);
            s.top.lo = GUI::Round(float(cy) - half);
        }
        clampAll();
    }
    return s;
}

void CCropFrame::MoveSide(int side, QPoint target, const SLimits& s, int cx, int cy, SBox& box) const
{
    // Clamps the dragged side into its range. In centre crop the opposite side goes to the mirror,
    // clamped to its own range: cx 200 and left at 150 put right at 250.
    const bool centre = m_pData->bCenterCrop;
    switch (side)
    {
    case CCropHandle::eLEFT:
        box.x1 = GUI::ClampInt(target.x(), s.left.lo, s.left.hi);
        if (centre) box.x2 = GUI::ClampInt(2 * cx - box.x1, s.right.lo, s.right.hi);
        break;
    case CCropHandle::eRIGHT:
        box.x2 = GUI::ClampInt(target.x(), s.right.lo, s.right.hi);
        if (centre) box.x1 = GUI::ClampInt(2 * cx - box.x2, s.left.lo, s.left.hi);
        break;
    case CCropHandle::eTOP:
        box.y1 = GUI::ClampInt(target.y(), s.top.lo, s.top.hi);
        if (centre) box.y2 = GUI::ClampInt(2 * cy - box.y1, s.bottom.lo, s.bottom.hi);
        break;
    case CCropHandle::eBOTTOM:
        box.y2 = GUI::ClampInt(target.y(), s.bottom.lo, s.bottom.hi);
        if (centre) box.y1 = GUI::ClampInt(2 * cy - box.y2, s.top.lo, s.top.hi);
        break;
    default:
        break;
    }
}

// Restores the fixed aspect after an edge has moved. Sizes here are inclusive, hence the + 1.
void CCropFrame::AspectAdjust(int side, int cx, int cy, SBox& box) const
{
    const float a = m_pData->fAspect;
    const float m = float(MinSize());
    const CClampedRect& img = m_rectImage;
    if (side == CCropHandle::eLEFT || side == CCropHandle::eRIGHT)
    {
        // The height stays centred on cy, so half of it may reach only the nearer image edge.
        const float avail = float(std::min(img.Bottom() - cy, cy - img.Top()));
        // For example, a 1.5 and a new width of 300 give halfH 100, so with cy 250 the frame spans
        // 150 .. 350, unless MinSize / 2 or avail clamps it.
        const float halfH = GUI::Clamp(float(box.x2 - box.x1 + 1) / (2.0f * a), m / 2.0f, avail);
        // The width follows the height the frame had before this move.
        const float width = a * float(box.y2 - box.y1 + 1);
        box.y1 = GUI::Round(float(cy) - halfH);
        box.y2 = GUI::Round(float(cy) + halfH);
        // In centre crop MoveSide already mirrored the width. Otherwise the moved side is set from
        // the opposite one to a × the height from before this call, which the previous event
        // derived from its own width.
        if (m_pData->bCenterCrop) return;
        if (side == CCropHandle::eLEFT)
            box.x1 = GUI::Round(float(box.x2) - width);
        else
            box.x2 = GUI::Round(float(box.x1) + width);
    }
    else
    {
        // The same for the top and bottom edges: the width stays centred on cx, and the moved side
        // takes the old width divided by a.
        const float avail = float(std::min(img.Right() - cx, cx - img.Left()));
        const float halfW =
            GUI::Clamp(float(GUI::Round(a * float(box.y2 - box.y1 + 1) / 2.0f)), m / 2.0f, avail);
        const float height = float(box.x2 - box.x1 + 1) / a;
        box.x1 = GUI::Round(float(cx) - halfW);
        box.x2 = GUI::Round(float(cx) + halfW);
        if (m_pData->bCenterCrop) return;
        if (side == CCropHandle::eTOP)
            box.y1 = GUI::Round(float(box.y2) - height);
        else
            box.y2 = GUI::Round(float(box.y1) + height);
    }
}

void CCropFrame::MouseMove(QPoint pos, Qt::MouseButtons buttons)
{
    if (!IsValidRect(m_rectImage)) return;
    // The first dragging handle in array order is the active one.
    CCropHandle* active = nullptr;
    for (CCropHandle& h : m_aHandles)
        if (h.bEnabled && h.bDragging)
        {
            active = &h;
            break;
        }
    if (active == nullptr)
    {
        // With nothing dragged, a move only updates hover.
        for (CCropHandle& h : m_aHandles)
            UpdateHover(h, pos, buttons);
        return;
    }
    // The handle's new point is the cursor minus the grab offset, kept inside the image.
    const QPoint target = GUI::ClampPoint(pos - QPoint(active->iGrabX, active->iGrabY),
                                          QPoint(m_rectImage.Left(), m_rectImage.Top()),
                                          QPoint(m_rectImage.Right(), m_rectImage.Bottom()));
    if (active->iSides == CCropHandle::eMOVE)
    {
        // The shift is measured from the stored handle point, so UpdateHandles must refresh it
        // after each move; otherwise the same shift is applied again.
        MoveBy(target.x() - active->iX, target.y() - active->iY);
        return;
    }
    const SLimits s = SideLimits();
    const int cx = (m_rectFrame.Left() + m_rectFrame.Right()) / 2;
    const int cy = (m_rectFrame.Top() + m_rectFrame.Bottom()) / 2;
    SBox box{m_rectFrame.Left(), m_rectFrame.Top(), m_rectFrame.Right(), m_rectFrame.Bottom()};
    if (m_pData->fAspect > 0.0f)
    {
        // Under a fixed aspect, corner drags do nothing: an edge moves, then the other axis
        // follows the aspect.
        if (IsCorner(active->iSides)) return;
        MoveSide(active->iSides, target, s, cx, cy, box);
        AspectAdjust(active->iSides, cx, cy, box);
    }
    else
    {
        // With a free aspect, each side bit of the handle moves its side, so a corner moves two
        // sides.
        for (int side : {CCropHandle::eLEFT, CCropHandle::eTOP, CCropHandle::eRIGHT, CCropHandle::eBOTTOM})
            if (active->iSides & side) MoveSide(side, target, s, cx, cy, box);
    }
    // A final clamp into the side limits also covers what AspectAdjust produced.
    m_rectFrame.SetCoords(
        GUI::ClampInt(box.x1, s.left.lo, s.left.hi), GUI::ClampInt(box.y1, s.top.lo, s.top.hi),
        GUI::ClampInt(box.x2, s.right.lo, s.right.hi), GUI::ClampInt(box.y2, s.bottom.lo, s.bottom.hi));
}

void CCropFrame::MoveBy(int dx, int dy)
{
    // Shifts the frame while keeping its size. A zero shift, or no frame or image, does nothing.
    if ((dx == 0 && dy == 0) || !IsValidRect(m_rectFrame) || !IsValidRect(m_rectImage)) return;
    const CClampedRect& img = m_rectImage;
    int L = m_rectFrame.Left() + dx, R = m_rectFrame.Right() + dx;
    int T = m_rectFrame.Top() + dy, B = m_rectFrame.Bottom() + dy;
    const int w = std::max(m_rectFrame.Right() - m_rectFrame.Left(), 0);
    const int h = std::max(m_rectFrame.Bottom() - m_rectFrame.Top(), 0);
    // A side past the image edge is set onto it, and the opposite side follows at the old size.
    // For example, image right 799, frame 700..780 and dx 50 give 719..799.
    if (L < img.Left())
    {
        L = img.Left();
        R = L + w;
    }
    if (T < img.Top())
    {
        T = img.Top();
        B = T + h;
    }
    if (R > img.Right())
    {
        R = img.Right();
        L = R - w;
    }
    if (B > img.Bottom())
    {
        B = img.Bottom();
        T = B - h;
    }
    m_rectFrame.SetCoords(L, T, R, B);
}

int CCropFrame::UpdateSpiralOrientation(float ratio)
{
    // Hysteresis: landscape switches to portrait only below 0.95, and portrait switches back only
    // above 1.05, so a near-square frame keeps one start. For example, ratio 1.0 keeps whichever
    // orientation is set. With none set, the split is 1.0.
    if (m_iSpiralOrientation == 0)
        m_iSpiralOrientation = ratio < 0.95f ? 1 : 0;
    else if (m_iSpiralOrientation == 1)
        m_iSpiralOrientation = ratio <= 1.05f ? 1 : 0;
    else
        m_iSpiralOrientation = ratio < 1.0f ? 1 : 0;
    return m_iSpiralOrientation;
}

// ---- painting -----------------------------------------------------------------------------

void CCropFrame::Paint(QPainter& painter)
{
    if (!IsValidRect(m_rectImage)) return;
    // Saving and restoring the painter keeps the view's own painter settings intact after the
    // overlays.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    // The frame line uses a colour from the view settings, unpacked by FromRgb.
    painter.setPen(QPen(FromRgb(MP_UI_GetViewCurveColorVariant(1)), 1, Qt::DashDotLine));
    const int L = m_rectFrame.Left(), T = m_rectFrame.Top(), R = m_rectFrame.Right(),
              B = m_rectFrame.Bottom();
    painter.drawLine(L, T, R, T);
    painter.drawLine(R, T, R, B);
    painter.drawLine(R, B, L, B);
    painter.drawLine(L, B, L, T);
    DrawHelpLines(painter);
    // Handles are hidden while any handle is dragged. The loop stops before MOVE_HANDLE, so the
    // move handle is never drawn.
    const bool dragging =
        std::any_of(m_aHandles.begin(), m_aHandles.end(), [](const CCropHandle& h) { return h.bDragging; });
    if (!dragging)
        for (int i = 0; i < MOVE_HANDLE; ++i)
            if (m_aHandles[i].bEnabled) DrawHandle(painter, m_aHandles[i], i);
    painter.restore();
}

void CCropFrame::DrawHandle(QPainter& painter, const CCropHandle& handle, int index) const
{
    const int k = m_iGripSize;
    const int hx = handle.iX, hy = handle.iY;
    QPolygon polygon;
    // Corner handles are an L of two arms, 2 k thick and reaching 3 k from the corner, with
    // 2-pixel bevels. sx and sy mirror the shape so that both arms point into the frame at each
    // corner.
    if (index < 4)
    {
        static const int sx[4] = {1, -1, -1, 1};
        static const int sy[4] = {1, 1, -1, -1};
        const int pts[11][2] = {{2 - k, -k},    {3 * k - 2, -k}, {3 * k, 2 - k}, {3 * k, k - 2},
                                {3 * k - 2, k}, {k, k},          {k, 3 * k - 2}, {k - 2, 3 * k},
                                {2 - k, 3 * k}, {-k, 3 * k - 2}, {-k, 2 - k}};
        for (const auto& p : pts)
            polygon << QPoint(hx + sx[index] * p[0], hy + sy[index] * p[1]);
    }
    else
    {
        // Edge handles are a bar 6 k long and 2 k thick with bevelled ends. For the left and right
        // edges (index 6 and 7), x and y swap so the bar stands upright.
        const int bar[8][2] = {{-3 * k, 2 - k}, {2 - 3 * k, -k}, {3 * k - 2, -k}, {3 * k, 2 - k},
                               {3 * k, k - 2},  {3 * k - 2, k},  {2 - 3 * k, k},  {-3 * k, k - 2}};
        const bool upright = index >= 6;
        for (const auto& p : bar)
            polygon << (upright ? QPoint(hx + p[1], hy + p[0]) : QPoint(hx + p[0], hy + p[1]));
    }
    // A hovered handle is drawn lighter.
    painter.setPen(QPen(handle.bHover ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.setBrush(handle.bHover ? QColor(255, 255, 255) : QColor(160, 160, 160));
    painter.drawPolygon(polygon);
}

void CCropFrame::DrawHelpLines(QPainter& painter)
{
    // The three kinds of help lines are independent, so the centre mark can appear together with
    // ratio lines or the spiral.
    if (m_pData->bCenterMark) DrawCenterMark(painter);
    if (m_pData->iHelpLines == 1) DrawRatioLines(painter);
    if (m_pData->iHelpLines == 2 && IsValidRect(m_rectFrame))
    {
        const float ratio =
            float(m_rectFrame.Right() - m_rectFrame.Left()) / float(m_rectFrame.Bottom() - m_rectFrame.Top());
        const int kind = UpdateSpiralOrientation(ratio);
        // The coordinate lists are emptied on every paint, so each spiral line is drawn once per
        // paint.
        m_vecLinesX.clear();
        m_vecLinesY.clear();
        DrawSpiralStep(painter, kind,
                       SBox{m_rectFrame.Left(), m_rectFrame.Top(), m_rectFrame.Right(), m_rectFrame.Bottom()},
                       0);
    }
}

void CCropFrame::DrawCenterMark(QPainter& painter) const
{
    const float L = float(m_rectFrame.Left()), T = float(m_rectFrame.Top());
    const float R = float(m_rectFrame.Right()), B = float(m_rectFrame.Bottom());
    const QPoint centre(GUI::Round((L + R) / 2.0f), GUI::Round((T + B) / 2.0f));
    const float s = std::min(R - L, B - T);
    // A frame whose smaller side is 120 pixels or more gets diagonal lines. The ring shows when
    // there are no other help lines, or when the frame is large.
    const bool large = s >= 120.0f;
    const bool circle = m_pData->iHelpLines == 0 || large;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    if (large)
    {
        painter.setOpacity(0.5);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPointF corners[4] = {{L, T}, {R, T}, {R, B}, {L, B}};
        // Each diagonal is a dark 3-pixel line under a white 1-pixel one at half opacity. It stops
        // 18 pixels short of the centre and the corner, and a corner within 36 pixels of the
        // centre gets none.
        for (const auto& [colour, width] :
             {std::pair{QColor(46, 46, 46), 3}, std::pair{QColor(Qt::white), 1}})
        {
            painter.setPen(QPen(colour, width));
            for (const QPointF& c : corners)
            {
                const QPointF d = c - QPointF(centre);
                const float len = std::sqrt(float(d.x() * d.x() + d.y() * d.y()));
                if (len <= 36.0f) continue;
                const QPointF u = d / len;
                painter.drawLine(QPointF(centre) + u * 18.0, c - u * 18.0);
            }
        }
        painter.setOpacity(1.0);
    }
    // A ring of radius 6, drawn the same dark-under-white way.
    if (circle)
        for (const auto& [colour, width] :
             {std::pair{QColor(46, 46, 46), 5}, std::pair{QColor(Qt::white), 3}})
        {
            painter.setPen(QPen(colour, width));
            painter.drawEllipse(QPointF(centre), 6.0, 6.0);
        }
    painter.restore();
}

void CCropFrame::DrawRatioLines(QPainter& painter) const
{
    const float r = m_pData->fHelpLineRatio;
    if (r <= 0.0f) return;
    // Draws two vertical and two horizontal lines at r and 1 − r of the frame, each clamped to 0.1
    // .. 0.9. For example, r 0.333333 and width 300 put the vertical lines at L + 100 and L + 200.
    const float a = GUI::Clamp(r, 0.1f, 0.9f), b = GUI::Clamp(1.0f - r, 0.1f, 0.9f);
    const int L = m_rectFrame.Left(), T = m_rectFrame.Top(), R = m_rectFrame.Right(),
              B = m_rectFrame.Bottom();
    const float w = float(R - L), h = float(B - T);
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    for (float f : {a, b})
    {
        painter.drawLine(L + GUI::Round(w * f), T, L + GUI::Round(w * f), B);
        painter.drawLine(L, T + GUI::Round(h * f), R, T + GUI::Round(h * f));
    }
}

void CCropFrame::DrawSpiralRect(QPainter& painter, const SBox& r)
{
    painter.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    // Draws the box's edges but skips any x or y coordinate already drawn in this paint, so the
    // edges successive spiral boxes share are drawn once. The key is the coordinate alone,
    // whatever the span.
    const auto once = [](std::vector<int>& drawn, int v)
    {
        if (std::find(drawn.begin(), drawn.end(), v) != drawn.end()) return false;
        drawn.push_back(v);
        return true;
    };
    if (once(m_vecLinesY, r.y1)) painter.drawLine(r.x1, r.y1, r.x2, r.y1);
    if (once(m_vecLinesX, r.x2)) painter.drawLine(r.x2, r.y1, r.x2, r.y2);
    if (once(m_vecLinesY, r.y2)) painter.drawLine(r.x1, r.y2, r.x2, r.y2);
    if (once(m_vecLinesX, r.x1)) painter.drawLine(r.x1, r.y1, r.x1, r.y2);
}

void CCropFrame::DrawSpiralStep(QPainter& painter, int kind, SBox rect, int depth)
{
    const float r = m_pData->fHelpLineRatio;
    // The recursion ends on an empty box, no ratio, depth 32, or a box under 5 pixels on a side.
    if (rect.x2 - rect.x1 <= 0 || rect.y2 - rect.y1 <= 0 || r <= 0.0f || depth >= 32) return;
    if (std::min(rect.x2 - rect.x1 + 1, rect.y2 - rect.y1 + 1) < 5) return;
    const float a = GUI::Clamp(r, 0.1f, 0.9f), b = GUI::Clamp(1.0f - r, 0.1f, 0.9f);
    const bool fx = m_pData->bFlipX, fy = m_pData->bFlipY;
    // splitX and splitY cut the box at fraction f of its width or height and return the first or
    // second part.
    const auto splitX = [&rect](float f, bool first)
    {
        const int x =
            GUI::ClampInt(rect.x1 + GUI::Round(float(std::max(rect.x2 - rect.x1, 0)) * f), rect.x1, rect.x2);
        return first ? SBox{rect.x1, rect.y1, x, rect.y2} : SBox{x, rect.y1, rect.x2, rect.y2};
    };
    const auto splitY = [&rect](float f, bool first)
    {
        const int y =
            GUI::ClampInt(rect.y1 + GUI::Round(float(std::max(rect.y2 - rect.y1, 0)) * f), rect.y1, rect.y2);
        return first ? SBox{rect.x1, rect.y1, rect.x2, y} : SBox{rect.x1, y, rect.x2, rect.y2};
    };
    SBox square, rest;
    // Kinds 0 and 2 cut across the width, and kinds 1 and 3 across the height, taking the square
    // from opposite sides; the flips choose the fraction and the side. For example, ratio 0.381966
    // with kind 0 and no flips cuts at 0.618 of the width, so an 809 × 500 frame gets a left
    // square 500 wide.
    switch (kind)
    {
    case 0:
        square = splitX(fx ? a : b, !fx), rest = splitX(fx ? a : b, fx);
        break;
    case 1:
        square = splitY(fy ? a : b, !fy), rest = splitY(fy ? a : b, fy);
        break;
    case 2:
        square = splitX(fx ? b : a, fx), rest = splitX(fx ? b : a, !fx);
        break;
    default:
        square = splitY(fy ? b : a, fy), rest = splitY(fy ? b : a, !fy);
        break;
    }
    DrawSpiralRect(painter, rest);
    DrawSpiralRect(painter, square);
    // o turns the arc's quarter for the flips. q then picks the square's corner that is the arc
    // centre: 0 bottom right, 1 bottom left, 2 top left, 3 top right. The start angles keep each
    // 90° arc inside the square.
    int o = 0;
    const bool even = kind % 2 == 0;
    if (fx && fy)
        o = 2;
    else if (fx)
        o = even ? 1 : -1;
    else if (fy)
        o = even ? -1 : 1;
    const int q = ((kind + o) % 4 + 4) % 4;
    const int w = square.x2 - square.x1, h = square.y2 - square.y1;
    static const int dxs[4] = {0, -1, -1, 0}, dys[4] = {0, 0, -1, -1}, starts[4] = {90, 0, 270, 180};
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    // Qt takes arc angles in sixteenths of a degree. The 2 w × 2 h rectangle is shifted so that
    // its centre lies on the chosen corner.
    painter.drawArc(QRect(square.x1 + dxs[q] * w, square.y1 + dys[q] * h, 2 * w, 2 * h), starts[q] * 16,
                    90 * 16);
    // The rest is split next with the following kind, so the spiral turns a quarter at each step.
    DrawSpiralStep(painter, (kind + 1) % 4, rest, depth + 1);
}
