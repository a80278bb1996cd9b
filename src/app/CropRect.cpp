#include "app/CropRect.h"

#include <algorithm>
#include <cmath>

namespace CropRect
{
namespace
{
void clampPair(int& low, int& high, int size)
{
    low = std::clamp(low, 0, std::max(size - 1, 0));
    high = std::clamp(high, std::min(1, size), size);
}

// Grows [low, high) one pixel on each side a step until it spans `minimum` or the side.
void grow(int& low, int& high, int size, int minimum)
{
    while (high - low < minimum && (low > 0 || high < size))
    {
        low = std::max(low - 1, 0);
        high = std::min(high + 1, size);
    }
}
} // namespace

SRect ToImage(const SCropData& data, int width, int height)
{
    const CClampedRectF& r = data.rectCrop;
    SRect rect;
    rect.x1 = int(float(width) * r.Left());
    rect.x2 = int(float(width) * r.Right());
    rect.y1 = int(float(height) * r.Top());
    rect.y2 = int(float(height) * r.Bottom());
    clampPair(rect.x1, rect.x2, width);
    clampPair(rect.y1, rect.y2, height);

    const float aspect = data.fAspect;
    if (aspect > 0.0f)
    {
        const float dx = float(rect.width());
        const float dy = float(rect.height());
        const float cx = float(rect.x1 + rect.x2) / 2.0f;
        const float cy = float(rect.y1 + rect.y2) / 2.0f;
        const auto cutWidth = [&](float to)
        {
            rect.x1 = int(cx - to / 2.0f);
            rect.x2 = int(cx + to / 2.0f);
        };
        const auto cutHeight = [&](float to)
        {
            rect.y1 = int(cy - to / 2.0f);
            rect.y2 = int(cy + to / 2.0f);
        };
        if (std::fabs(aspect - 1.0f) < 0.001f)
        {
            if (dx > dy)
                cutWidth(dy);
            else if (dx < dy)
                cutHeight(dx);
        }
        else if (dy > 0.0f && aspect < dx / dy)
            cutWidth(aspect * dy);
        else if (dy > 0.0f && aspect > dx / dy)
            cutHeight(dx / aspect);
        clampPair(rect.x1, rect.x2, width);
        clampPair(rect.y1, rect.y2, height);
    }
    return rect;
}

int WithMinimum(const SCropData& data, int width, int height, SRect& rect)
{
    rect = ToImage(data, width, height);
    rect.x1 = std::max(rect.x1, 0);
    rect.y1 = std::max(rect.y1, 0);
    rect.x2 = std::min(rect.x2, width);
    rect.y2 = std::min(rect.y2, height);
    const int result = rect.width() < MIN_SIDE || rect.height() < MIN_SIDE ? ENLARGED : 0;
    // An image side below the minimum ends at the whole side.
    grow(rect.x1, rect.x2, width, MIN_SIDE);
    grow(rect.y1, rect.y2, height, MIN_SIDE);
    return result;
}
} // namespace CropRect
