#include "app/CropRect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    // The relative bounds to the nearest pixel: a bound that lies on the image's edge but for
    // the float's last bit stays on the edge.
    const CClampedRectF& r = data.rectCrop;
    const auto toPixel = [](int size, float rel) { return int(std::lround(double(size) * double(rel))); };
    SRect rect;
    rect.x1 = toPixel(width, r.Left());
    rect.x2 = toPixel(width, r.Right());
    rect.y1 = toPixel(height, r.Top());
    rect.y2 = toPixel(height, r.Bottom());
    clampPair(rect.x1, rect.x2, width);
    clampPair(rect.y1, rect.y2, height);

    const float aspect = data.fAspect;
    const int dx = rect.width(), dy = rect.height();
    if (aspect > 0.0f && dx > 0 && dy > 0)
    {
        // The largest rectangle of the ratio within the frame, the cut side rounded to the
        // nearest pixel. A frame drawn in a view is of the ratio only to a view pixel: one
        // of the ratio to 1.5 % that spans a whole side of the picture keeps that side when
        // the ratio's other side fits into the picture, so that the largest crop of a ratio
        // is not a pixel short.
        const double a = std::fabs(aspect - 1.0f) < 0.001f ? 1.0 : double(aspect); // near 1: square
        const int byHeight = int(std::lround(a * dy)); // the width when the height binds
        const int byWidth = int(std::lround(dx / a));  // the height when the width binds
        const auto ofTheRatio = [](int side, int ratioSide)
        { return std::abs(side - ratioSide) <= std::max(2, ratioSide * 3 / 200); };
        bool heightBinds = double(dx) > a * dy;
        if (heightBinds && rect.x1 == 0 && rect.x2 == width && byWidth <= height && ofTheRatio(dy, byWidth))
            heightBinds = false;
        else if (!heightBinds && rect.y1 == 0 && rect.y2 == height && byHeight <= width &&
                 ofTheRatio(dx, byHeight))
            heightBinds = true;
        const int w = std::max(heightBinds ? std::min(byHeight, width) : dx, 1);
        const int h = std::max(heightBinds ? dy : std::min(byWidth, height), 1);
        rect.x1 = std::clamp(rect.x1 + (dx - w) / 2, 0, width - w);
        rect.x2 = rect.x1 + w;
        rect.y1 = std::clamp(rect.y1 + (dy - h) / 2, 0, height - h);
        rect.y2 = rect.y1 + h;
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
