#pragma once
// The pointer geometry of the compare dock, without widgets: the split line that divides
// the view into the picture before and after processing, and the two luminance markers
// of the threshold bar below it.

#include "gui/GUI_Clamped.h"

#include <QLine>
#include <QPoint>

// The split line. Orientation 0 none, 1 vertical, 2 horizontal, 3 first diagonal (top
// right to bottom left), 4 second diagonal (top left to bottom right); position 0..1
// across the image rectangle (label pixels, right and bottom inclusive).
struct SCompareSplitLine
{
    bool bHover = false;
    bool bDragging = false;
    int iOrientation = 0;
    int iDragX = 0, iDragY = 0;
    CClampedFloat position;
    CClampedRect rectImage;

    void Clear();
    // The image's pixel rectangle (right and bottom exclusive); below 10 x 10 pixels the
    // line has no rectangle.
    void SetImageRect(const CClampedRect& pixels);
    bool IsValid() const;
    // How far the line travels across the rectangle.
    float GetTravel() const;
    QLine GetSplitLine() const;
    QPoint GetLineCenter() const;
    // Signed distance of p from the line; the largest float for a line of length 0.
    float Distance(QPointF p) const;
    // The endpoints as fractions of the rectangle; both zero without a rectangle.
    void GetRelativeEndpoints(CClampedPointF& a, CClampedPointF& b) const;

    void TrackPointer(QPoint pos, Qt::MouseButtons buttons);
    void Press(QPoint pos, Qt::MouseButton button);
    void Release(QPoint pos, Qt::MouseButton button);
    void Leave();

private:
    void UpdateHover(QPoint pos);
    void MoveTowards(QPointF p);
};

// The two markers of the luminance bar: 0 the lower threshold, 1 the upper one, kept at
// least 0.05 apart; pixel conversions for a bar of the given width.
class CLuminanceMarkers
{
public:
    static constexpr float DEFAULT_LOWER = 1.0f / 22.0f;
    static constexpr float DEFAULT_UPPER = 21.0f / 22.0f;

    struct SMarker
    {
        CClampedFloat value;
        bool bHover = false;
        bool bDragging = false;
        int iDragOffset = 0;
    };

    CLuminanceMarkers();
    void Reset();
    CClampedFloat Threshold(int index) const;
    void SetThreshold(int index, float value);
    const SMarker& Marker(int index) const { return m_markers[index]; }

    static int ThresholdToX(float v, int width);
    static float XToThreshold(int x, int width);

    // Pointer handling in bar pixels; DoubleClick is true when it reset a marker.
    void Press(int x, Qt::MouseButton button, int width);
    void Move(int x, Qt::MouseButtons buttons, int width);
    void Release(int x, Qt::MouseButton button, int width);
    bool DoubleClick();
    void Leave();

private:
    bool Hit(int index, int x, int width) const;

    SMarker m_markers[2];
};
