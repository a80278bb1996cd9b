/*
 * Keeps numbers, and the points and rectangles built from them, inside their ranges. Each setter
 * clamps through GUI::Clamp or GUI::ClampInt, and each range change clamps the current value
 * again. A rectangle's range setters give both corner points the same horizontal and vertical
 * ranges, so either corner can move anywhere within them.
 */
#include "gui/GUI_Clamped.h"

#include "gui/GUI_Helpers.h"

#include <algorithm>

CClampedFloat::CClampedFloat(float v)
{
    SetValue(v);
}

float CClampedFloat::SetValue(float v)
{
    m_fValue = GUI::Clamp(v, m_fMin, m_fMax);
    return m_fValue;
}

void CClampedFloat::SetRange(float a, float b)
{
    m_fMin = a;
    m_fMax = b;
    // Writing the current value again pulls it into the new range, so a range change can move the
    // value.
    SetValue(m_fValue);
}

int CClampedInt::SetValue(int v)
{
    m_iValue = GUI::ClampInt(v, m_iMin, m_iMax);
    return m_iValue;
}

void CClampedInt::SetRange(int a, int b)
{
    m_iMin = a;
    m_iMax = b;
    // CClampedInt starts with the range 0 to 0, so a value written before any SetRange is clamped
    // against that range.
    SetValue(m_iValue);
}

CClampedPointF::CClampedPointF(float x, float y)
{
    SetValue(x, y);
}

void CClampedPointF::Reset()
{
    // Assigning fresh members restores the defaults: value 0 and range 0 to 1.
    m_x = CClampedFloat();
    m_y = CClampedFloat();
}

void CClampedPointF::SetValue(float x, float y)
{
    m_x.SetValue(x);
    m_y.SetValue(y);
}

void CClampedPointF::ResetValues()
{
    SetValue(0.0f, 0.0f);
}

void CClampedPointF::Clear()
{
    // Unlike Reset, this leaves both coordinates with the range 0 to 0.
    m_x.SetRange(0.0f, 0.0f);
    m_y.SetRange(0.0f, 0.0f);
    SetValue(0.0f, 0.0f);
}

void CClampedRectF::Reset()
{
    m_topLeft.Reset();
    m_bottomRight.Reset();
}

void CClampedRectF::Clear()
{
    m_topLeft.Clear();
    m_bottomRight.Clear();
}

void CClampedRectF::SetHorizontalRange(float a, float b)
{
    m_topLeft.m_x.SetRange(a, b);
    m_bottomRight.m_x.SetRange(a, b);
}

void CClampedRectF::SetVerticalRange(float a, float b)
{
    m_topLeft.m_y.SetRange(a, b);
    m_bottomRight.m_y.SetRange(a, b);
}

void CClampedRectF::SetCoords(float left, float top, float right, float bottom)
{
    m_topLeft.SetValue(left, top);
    m_bottomRight.SetValue(right, bottom);
}

void CClampedPoint::Reset()
{
    m_x = CClampedInt();
    m_y = CClampedInt();
}

void CClampedPoint::SetValue(int x, int y)
{
    m_x.SetValue(x);
    m_y.SetValue(y);
}

void CClampedRect::Reset()
{
    m_topLeft.Reset();
    m_bottomRight.Reset();
}

void CClampedRect::SetCoords(int left, int top, int right, int bottom)
{
    m_topLeft.SetValue(left, top);
    m_bottomRight.SetValue(right, bottom);
}

void CClampedRect::SetHorizontalRange(int a, int b)
{
    m_topLeft.m_x.SetRange(a, b);
    m_bottomRight.m_x.SetRange(a, b);
}

void CClampedRect::SetVerticalRange(int a, int b)
{
    m_topLeft.m_y.SetRange(a, b);
    m_bottomRight.m_y.SetRange(a, b);
}

void CClampedRect::SetRanges(Range horizontal, Range vertical)
{
    SetHorizontalRange(horizontal.first, horizontal.second);
    SetVerticalRange(vertical.first, vertical.second);
}

void CClampedRect::SetRangesToValues()
{
    // Each range becomes the current span, so later writes can only keep the rectangle or shrink
    // it.
    SetRanges({Left(), Right()}, {Top(), Bottom()});
}

void CClampedRect::SetToFullRange()
{
    // The minima come from the top-left corner and the maxima from the bottom-right corner.
    SetCoords(m_topLeft.m_x.m_iMin, m_topLeft.m_y.m_iMin, m_bottomRight.m_x.m_iMax, m_bottomRight.m_y.m_iMax);
}

QRect CClampedRect::toQRect() const
{
    // QRect counts the bottom-right point as inside the rectangle, so its width is Right() -
    // Left() + 1.
    return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
}

void CClampedRect::SetFromRelative(const CClampedRect& source, const CClampedRectF& relative)
{
    Reset();
    // The ranges are copied from the source's top-left corner. These match the bottom-right
    // corner's ranges when both were set through SetHorizontalRange and SetVerticalRange.
    SetHorizontalRange(source.m_topLeft.m_x.m_iMin, source.m_topLeft.m_x.m_iMax);
    SetVerticalRange(source.m_topLeft.m_y.m_iMin, source.m_topLeft.m_y.m_iMax);
    // A source whose right edge lies before its left counts as zero wide. For a source from 100 to
    // 300, a relative left of 0.25 gives 100 + round(200 x 0.25) = 150; the results are then
    // clamped into the copied ranges.
    const int w = std::max(source.Right() - source.Left(), 0);
    const int h = std::max(source.Bottom() - source.Top(), 0);
    SetCoords(source.Left() + GUI::Round(float(w) * relative.Left()),
              source.Top() + GUI::Round(float(h) * relative.Top()),
              source.Left() + GUI::Round(float(w) * relative.Right()),
              source.Top() + GUI::Round(float(h) * relative.Bottom()));
}
