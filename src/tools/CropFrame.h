#pragma once
// The crop frame of the crop window's view: where the image lies in view pixels, the
// frame the user draws over it with nine grab handles, and the composition help lines
// painted over it. A plain object: the view hands it mouse positions and keys, the crop
// window reads the frame back as a rectangle relative to the image.
//
// Sizes scale with the grip size k (3 on small screens); a crop is at least 12 k + 4
// view pixels in each direction.

#include "tools/CropData.h"

#include <QPoint>

#include <array>
#include <vector>

class QPainter;

struct CCropHandle
{
    enum ESides
    {
        eLEFT = 1,
        eTOP = 2,
        eRIGHT = 4,
        eBOTTOM = 8,
        eMOVE = 16
    };

    bool bEnabled = false;
    bool bHover = false;
    bool bDragging = false;
    int iSides = 0;
    int iX = 0, iY = 0;         // the handle point
    int iGrabX = 0, iGrabY = 0; // mouse offset from the point while dragging

    void Clear();
};

class CCropFrame
{
public:
    // Handles in this order: the four corners (left+top, top+right, right+bottom,
    // bottom+left), the edges top, bottom, left, right, and the move handle.
    enum
    {
        HANDLE_COUNT = 9,
        MOVE_HANDLE = 8
    };

    // data: the crop window's settings (aspect, centre crop, help lines), read live.
    CCropFrame(const SCropData* data, int gripSize);

    int GripSize() const { return m_iGripSize; }
    // The smallest crop side in view pixels.
    int MinSize() const { return 12 * m_iGripSize + 4; }

    // Back to "no image area": everything cleared, handles disabled.
    void Reset();
    // The first placement after a reset: the image area (right and bottom exclusive) and
    // the frame at the largest rectangle of the aspect. Later placements change nothing.
    void SetImageRect(const CClampedRect& area);
    // The largest rectangle of the current aspect centred in the given one.
    CClampedRect FitAspect(const CClampedRect& in) const;

    bool IsCropUsed() const;
    bool IsCropDefault() const;
    CClampedRectF GetRelativeRect() const;
    void LoadRelativeRect(const CClampedRectF& rel);
    bool IsInsideCrop(QPoint p) const;

    void UpdateHandles();
    void MoveBy(int dx, int dy);
    void MousePress(QPoint pos, Qt::MouseButton button);
    void MouseMove(QPoint pos, Qt::MouseButtons buttons);
    void MouseRelease(QPoint pos, Qt::MouseButton button);
    void Leave();
    // Frame, help lines and (while no handle is dragged) the handles.
    void Paint(QPainter& painter);

    // The golden spiral's start for a frame of ratio width / height, with hysteresis:
    // 0 landscape, 1 portrait. Stores and returns it.
    int UpdateSpiralOrientation(float ratio);

    bool m_bCropPossible = false;
    CClampedRect m_rectImage;
    CClampedRect m_rectDefault;
    CClampedRect m_rectFrame;
    std::array<CCropHandle, HANDLE_COUNT> m_aHandles;
    float m_fMinAspect = 1.0f;
    float m_fMaxAspect = 1.0f;
    int m_iSpiralOrientation = -1;
    std::vector<int> m_vecLinesX;
    std::vector<int> m_vecLinesY;

private:
    struct SRange
    {
        int lo = 0, hi = 0;
    };
    struct SLimits
    {
        SRange left, top, right, bottom;
    };
    struct SBox
    {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    SLimits SideLimits() const;
    void MoveSide(int side, QPoint target, const SLimits& limits, int cx, int cy, SBox& box) const;
    void AspectAdjust(int side, int cx, int cy, SBox& box) const;
    void UpdateHover(CCropHandle& handle, QPoint pos, Qt::MouseButtons buttons) const;
    void DrawHandle(QPainter& painter, const CCropHandle& handle, int index) const;
    void DrawHelpLines(QPainter& painter);
    void DrawCenterMark(QPainter& painter) const;
    void DrawRatioLines(QPainter& painter) const;
    void DrawSpiralStep(QPainter& painter, int kind, SBox rect, int depth);
    void DrawSpiralRect(QPainter& painter, const SBox& rect);

    const SCropData* m_pData;
    int m_iGripSize;
};

// Whether a rectangle has a positive width and height.
bool IsValidRect(const CClampedRect& r);
