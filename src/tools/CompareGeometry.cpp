/*
 * Implements the widget-free pointer geometry of the compare dock. SetImageRect stores the
 * picture's rectangle with inclusive right and bottom edges. GetTravel and GetSplitLine derive the
 * split line from the orientation and the 0..1 position: a line through the centre is shifted
 * along its normal and then clipped to the rectangle. The pointer calls (TrackPointer, Press,
 * Release, Leave) keep the hover and drag flags and move the position through MoveTowards.
 * CLuminanceMarkers holds two thresholds kept 0.05 apart, converts them to bar pixels with a
 * 4-pixel inset, and runs the same hover, drag and release cycle.
 */
#include "tools/CompareGeometry.h"

#include "gui/GUI_Helpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The unshifted line through the rectangle's centre, in double precision so the normal and shift
// are computed before rounding.
struct SLineF
{
    double x1, y1, x2, y2;
};
} // namespace

void SCompareSplitLine::Clear()
{
    bHover = bDragging = false;
    iOrientation = 0;
    iDragX = iDragY = 0;
    position = CClampedFloat();
    position.SetRange(0.0f, 1.0f);
    // Position 0 is not the edge: GetSplitLine clamps it to the orientation's margin.
    position.SetValue(0.0f);
    rectImage.Reset();
}

void SCompareSplitLine::SetImageRect(const CClampedRect& pixels)
{
    rectImage.Reset();
    // A picture narrower or lower than 10 pixels leaves the rectangle reset, so IsValid fails and
    // every pointer call returns early.
    if (pixels.Right() - pixels.Left() < 10 || pixels.Bottom() - pixels.Top() < 10) return;
    // Right and bottom become inclusive: pixels 0..100 give the range and coordinates 0..99.
    rectImage.SetRanges({pixels.Left(), pixels.Right() - 1}, {pixels.Top(), pixels.Bottom() - 1});
    rectImage.SetCoords(pixels.Left(), pixels.Top(), pixels.Right() - 1, pixels.Bottom() - 1);
}

bool SCompareSplitLine::IsValid() const
{
    return rectImage.Right() > rectImage.Left() && rectImage.Bottom() > rectImage.Top();
}

float SCompareSplitLine::GetTravel() const
{
    // Measured between inclusive edges, so a 100-pixel-wide picture gives w = 99.
    const float w = float(rectImage.Right() - rectImage.Left());
    const float h = float(rectImage.Bottom() - rectImage.Top());
    switch (iOrientation)
    {
    case 1:
        return w;
    case 2:
        return h;
    case 3:
    case 4:
    {
        // For a diagonal, the travel is the distance between the two parallel lines through the
        // other corners, twice the corner-to-diagonal distance a*b/d; for 300 x 400, d = 500 and
        // the travel is 480.
        const float a = std::min(w, h), b = std::max(w, h);
        const float d = std::sqrt(a * a + b * b);
        return d > 0.0f ? 2.0f * a * b / d : 0.0f;
    }
    default:
        return 0.0f;
    }
}

QLine SCompareSplitLine::GetSplitLine() const
{
    // Orientation 0 or an unusable rectangle yields an empty line, which Distance then treats as
    // length 0.
    if (!IsValid() || iOrientation < 1 || iOrientation > 4) return QLine();
    const float l = float(rectImage.Left()), t = float(rectImage.Top());
    const float r = float(rectImage.Right()), b = float(rectImage.Bottom());
    const float cx = l + 0.5f * (r - l), cy = t + 0.5f * (b - t);
    SLineF base{};
    switch (iOrientation)
    {
    case 1:
        base = {cx, t, cx, b};
        break;
    case 2:
        base = {l, cy, r, cy};
        break;
    case 3:
        base = {r, t, l, b};
        break;
    default:
        base = {l, t, r, b};
        break;
    }
    const float L = GetTravel();
    // The line keeps 10 pixels (20 on diagonals) off the ends of its travel; when the travel is
    // shorter than two margins it stays centred.
    const float m = iOrientation <= 2 ? 10.0f : 20.0f;
    const float d = 2.0f * m < L ? GUI::Clamp(L * position.Value(), m, L - m) : L / 2.0f;
    const double dx = base.x2 - base.x1, dy = base.y2 - base.y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    // Unit normal of the base line; for the vertical base it is (1, 0), so a positive shift moves
    // the line right.
    const double nx = dy / len, ny = -dx / len;
    // The base already sits at the middle of the travel, so the shift is measured from L/2: with L
    // = 99 and position 0, d clamps to 10 and the shift is -39.5.
    const double shift = double(d) - double(L) / 2.0;
    int x1 = GUI::Round(float(base.x1 + shift * nx)), y1 = GUI::Round(float(base.y1 + shift * ny));
    int x2 = GUI::Round(float(base.x2 + shift * nx)), y2 = GUI::Round(float(base.y2 + shift * ny));
    // Clip both ends to the rectangle along the line.
    const int L0 = rectImage.Left(), T0 = rectImage.Top(), R0 = rectImage.Right(), B0 = rectImage.Bottom();
    const auto clip = [&](int& x, int& y)
    {
        // Slopes come from the unclipped ends; a vertical or horizontal line gets slope 0, so
        // clipping only clamps the coordinate.
        const double sx = x2 != x1 ? double(y2 - y1) / double(x2 - x1) : 0.0; // dy/dx
        const double sy = y2 != y1 ? double(x2 - x1) / double(y2 - y1) : 0.0; // dx/dy
        if (x < L0) y += int(sx * (L0 - x)), x = L0;
        if (y < T0) x += int(sy * (T0 - y)), y = T0;
        if (x > R0) y += int(sx * (R0 - x)), x = R0;
        if (y > B0) x += int(sy * (B0 - y)), y = B0;
    };
    int ax = x1, ay = y1, bx = x2, by = y2;
    // Each end is clipped on its own, pulled back along the line onto the left, top, right and
    // bottom edges in that order.
    clip(ax, ay);
    clip(bx, by);
    return QLine(ax, ay, bx, by);
}

QPoint SCompareSplitLine::GetLineCenter() const
{
    const QLine line = GetSplitLine();
    // The rounded midpoint of the clipped line, used as the anchor for the drag offset.
    return QPoint(GUI::Round(float(line.x1() + line.x2()) / 2.0f),
                  GUI::Round(float(line.y1() + line.y2()) / 2.0f));
}

float SCompareSplitLine::Distance(QPointF p) const
{
    const QLine l = GetSplitLine();
    const double dx = l.x1() - l.x2(), dy = l.y1() - l.y2();
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0.0) return FLT_MAX;
    // Cross-product distance; for a vertical line at x = 50 it equals 50 - p.x, positive to the
    // left of the line.
    return float(((l.y1() - p.y()) * dx - (l.x1() - p.x()) * dy) / len);
}

void SCompareSplitLine::GetRelativeEndpoints(CClampedPointF& a, CClampedPointF& b) const
{
    a = CClampedPointF();
    b = CClampedPointF();
    if (!IsValid()) return;
    const QLine l = GetSplitLine();
    const float w = float(rectImage.Right() - rectImage.Left()),
                h = float(rectImage.Bottom() - rectImage.Top());
    // Fractions use the inclusive width, so an end on the right edge gives 1.0.
    a.SetValue(float(l.x1() - rectImage.Left()) / w, float(l.y1() - rectImage.Top()) / h);
    b.SetValue(float(l.x2() - rectImage.Left()) / w, float(l.y2() - rectImage.Top()) / h);
}

void SCompareSplitLine::UpdateHover(QPoint pos)
{
    const bool inside = pos.x() >= rectImage.Left() && pos.x() <= rectImage.Right() &&
                        pos.y() >= rectImage.Top() && pos.y() <= rectImage.Bottom();
    const float distance = Distance(QPointF(pos));
    // Truncation lets distances just under 13 pixels count as hovering.
    bHover = inside && std::fabs(std::trunc(distance)) <= 12.0f;
}

void SCompareSplitLine::MoveTowards(QPointF p)
{
    const float L = GetTravel();
    if (L <= 0.0f) return;
    // Subtracting distance over travel moves the line onto p: line at x = 50, pointer at 70, L =
    // 99 gives distance -20 and a position raised by 20/99.
    position.SetValue(GUI::Clamp(position.Value() - Distance(p) / L, 0.0f, 1.0f));
}

void SCompareSplitLine::TrackPointer(QPoint pos, Qt::MouseButtons buttons)
{
    if (!IsValid()) return;
    // While dragging, the grab offset is removed from the pointer so the line keeps the gap it had
    // from the pointer; hover is only re-tested with no button held.
    if (bDragging)
        MoveTowards(QPointF(pos - QPoint(iDragX, iDragY)));
    else if (buttons == Qt::NoButton)
        UpdateHover(pos);
}

void SCompareSplitLine::Press(QPoint pos, Qt::MouseButton button)
{
    if (!IsValid() || button != Qt::LeftButton) return;
    if (pos.x() < rectImage.Left() || pos.x() > rectImage.Right() || pos.y() < rectImage.Top() ||
        pos.y() > rectImage.Bottom())
        return;
    // A press off the line first jumps the line to the pointer; if that brings it within hover
    // distance, the same press starts a drag.
    if (!bHover && GetTravel() > 0.0f)
    {
        MoveTowards(QPointF(pos));
        UpdateHover(pos);
    }
    if (bHover)
    {
        const QPoint centre = GetLineCenter();
        // Offset from the line centre, subtracted again in TrackPointer.
        iDragX = pos.x() - centre.x();
        iDragY = pos.y() - centre.y();
        bDragging = true;
    }
}

void SCompareSplitLine::Release(QPoint pos, Qt::MouseButton button)
{
    if (!IsValid() || button != Qt::LeftButton) return;
    iDragX = iDragY = 0;
    bHover = bDragging = false;
    // Hover is re-tested at the release point, so the line stays highlighted when the pointer
    // remains on it.
    UpdateHover(pos);
}

void SCompareSplitLine::Leave()
{
    bHover = bDragging = false;
    iDragX = iDragY = 0;
}

// ---- luminance markers ----------------------------------------------------------------------

CLuminanceMarkers::CLuminanceMarkers()
{
    Reset();
}

void CLuminanceMarkers::Reset()
{
    const float defaults[2] = {DEFAULT_LOWER, DEFAULT_UPPER};
    for (int i = 0; i < 2; ++i)
    {
        m_markers[i] = SMarker();
        m_markers[i].value.SetRange(0.0f, 1.0f);
        m_markers[i].value.SetValue(defaults[i]);
    }
}

CClampedFloat CLuminanceMarkers::Threshold(int index) const
{
    // Any index other than 0 or 1 reads as a zero threshold with range 0..1.
    if (index == 0 || index == 1) return m_markers[index].value;
    CClampedFloat zero;
    zero.SetRange(0.0f, 1.0f);
    return zero;
}

void CLuminanceMarkers::SetThreshold(int index, float value)
{
    if (index != 0 && index != 1) return;
    const float v = GUI::Clamp(value, 0.0f, 1.0f);
    m_markers[index].value.SetValue(v);
    // The other marker is pushed to keep the 0.05 gap: upper 0.5 and a new lower of 0.6 move the
    // upper to 0.65.
    CClampedFloat& other = m_markers[1 - index].value;
    if (index == 0)
        other.SetValue(GUI::Clamp(other.Value(), v + 0.05f, 1.0f));
    else
        other.SetValue(GUI::Clamp(other.Value(), 0.0f, v - 0.05f));
}

int CLuminanceMarkers::ThresholdToX(float v, int width)
{
    // The bar has a 4-pixel inset on each side: width 108 maps 0.5 to 4 + 50 = 54.
    return GUI::ClampInt(GUI::Round(4.0f + v * float(width - 8)), 4, width - 5);
}

float CLuminanceMarkers::XToThreshold(int x, int width)
{
    // Bars of 8 pixels or less have no usable span and read as 0; width 108, x = 54 gives 50/100 =
    // 0.5.
    if (width - 8 <= 0) return 0.0f;
    return float(GUI::ClampInt(x, 4, width - 5) - 4) / float(width - 8);
}

bool CLuminanceMarkers::Hit(int index, int x, int width) const
{
    return std::abs(x - ThresholdToX(m_markers[index].value.Value(), width)) <= 8;
}

void CLuminanceMarkers::Press(int x, Qt::MouseButton button, int width)
{
    for (SMarker& m : m_markers)
        if (m.bHover && button == Qt::LeftButton)
        {
            m.bDragging = true;
            // The grab offset keeps the marker from jumping to the pointer when the drag starts.
            m.iDragOffset = ThresholdToX(m.value.Value(), width) - x;
        }
}

void CLuminanceMarkers::Move(int x, Qt::MouseButtons buttons, int width)
{
    for (int i = 0; i < 2; ++i)
        if (m_markers[i].bDragging)
        {
            const float v = XToThreshold(m_markers[i].iDragOffset + x, width);
            // The lower marker stops at 0.95 and the upper at 0.05, so the other marker still has
            // room for the 0.05 gap inside 0..1.
            SetThreshold(i, i == 0 ? GUI::Clamp(v, 0.0f, 0.95f) : GUI::Clamp(v, 0.05f, 1.0f));
            // Returning here skips hover re-testing for the rest of the drag.
            return;
        }
    if (buttons != Qt::NoButton) return;
    for (int i = 0; i < 2; ++i)
        m_markers[i].bHover = Hit(i, x, width);
}

void CLuminanceMarkers::Release(int x, Qt::MouseButton button, int width)
{
    if (button != Qt::LeftButton) return;
    for (int i = 0; i < 2; ++i)
    {
        m_markers[i].bHover = m_markers[i].bDragging = false;
        m_markers[i].iDragOffset = 0;
        m_markers[i].bHover = Hit(i, x, width);
    }
}

bool CLuminanceMarkers::DoubleClick()
{
    // When both markers hover, the lower one is reset first, and SetThreshold may still push the
    // upper one.
    for (int i = 0; i < 2; ++i)
        if (m_markers[i].bHover)
        {
            SetThreshold(i, i == 0 ? DEFAULT_LOWER : DEFAULT_UPPER);
            return true;
        }
    return false;
}

void CLuminanceMarkers::Leave()
{
    for (SMarker& m : m_markers)
    {
        m.bHover = m.bDragging = false;
        m.iDragOffset = 0;
    }
}
