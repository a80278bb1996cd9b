#pragma once
// Values that never leave their range: numbers, points and rectangles in float and int.
// Every write clamps; a range may be given with its bounds in either order.

#include <QPoint>
#include <QRect>

#include <utility>

class CClampedFloat
{
public:
    CClampedFloat() = default;
    explicit CClampedFloat(float v);
    float SetValue(float v);
    // A new range; the value is clamped into it again.
    void SetRange(float a, float b);
    float Value() const { return m_fValue; }

    float m_fValue = 0.0f;
    float m_fMin = 0.0f;
    float m_fMax = 1.0f;
};

class CClampedInt
{
public:
    CClampedInt() = default;
    int SetValue(int v);
    void SetRange(int a, int b);
    int Value() const { return m_iValue; }

    int m_iValue = 0;
    int m_iMin = 0;
    int m_iMax = 0;
};

class CClampedPointF
{
public:
    CClampedPointF() = default;
    CClampedPointF(float x, float y);
    void Reset();
    void SetValue(float x, float y);
    void ResetValues();
    void Clear();

    CClampedFloat m_x;
    CClampedFloat m_y;
};

class CClampedRectF
{
public:
    CClampedRectF() = default;
    void Reset();
    void Clear();
    void SetHorizontalRange(float a, float b);
    void SetVerticalRange(float a, float b);
    void SetCoords(float left, float top, float right, float bottom);
    float Left() const { return m_topLeft.m_x.m_fValue; }
    float Top() const { return m_topLeft.m_y.m_fValue; }
    float Right() const { return m_bottomRight.m_x.m_fValue; }
    float Bottom() const { return m_bottomRight.m_y.m_fValue; }

    CClampedPointF m_topLeft;
    CClampedPointF m_bottomRight;
};

class CClampedPoint
{
public:
    void Reset();
    void SetValue(int x, int y);
    QPoint toPoint() const { return QPoint(m_x.m_iValue, m_y.m_iValue); }

    CClampedInt m_x;
    CClampedInt m_y;
};

class CClampedRect
{
public:
    using Range = std::pair<int, int>;

    void Reset();
    void SetLeft(int v) { m_topLeft.m_x.SetValue(v); }
    void SetTop(int v) { m_topLeft.m_y.SetValue(v); }
    void SetRight(int v) { m_bottomRight.m_x.SetValue(v); }
    void SetBottom(int v) { m_bottomRight.m_y.SetValue(v); }
    void SetCoords(int left, int top, int right, int bottom);
    void SetHorizontalRange(int a, int b);
    void SetVerticalRange(int a, int b);
    void SetRanges(Range horizontal, Range vertical);
    // From now on the rectangle can only shrink.
    void SetRangesToValues();
    void SetToFullRange();
    void Assign(const CClampedRect& other) { *this = other; }
    QRect toQRect() const;
    // Maps a rectangle of fractions (0 to 1) onto the pixel rectangle source.
    void SetFromRelative(const CClampedRect& source, const CClampedRectF& relative);

    int Left() const { return m_topLeft.m_x.m_iValue; }
    int Top() const { return m_topLeft.m_y.m_iValue; }
    int Right() const { return m_bottomRight.m_x.m_iValue; }
    int Bottom() const { return m_bottomRight.m_y.m_iValue; }

    CClampedPoint m_topLeft;
    CClampedPoint m_bottomRight;
};
