#pragma once
// The pixel rectangle of crop settings on an image of a given size.

#include "tools/CropData.h"

namespace CropRect
{
// The smallest side a crop may leave, in pixels, on both axes.
constexpr int MIN_SIDE = 500;
// Result codes: the rectangle was enlarged to the minimum, or there is nothing to crop.
constexpr int ENLARGED = -9;
constexpr int NO_IMAGE = -2;

struct SRect
{
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
};

// The rectangle on a width x height image: the relative bounds to the nearest pixel and
// clamped into the image, then, when an aspect ratio is set, the largest rectangle of the
// ratio within it (the cut side rounded to the nearest pixel), centred.
SRect ToImage(const SCropData& data, int width, int height);

// The same, grown around its centre to at least MIN_SIDE on each axis, at most to the
// whole side; ENLARGED when a side was below MIN_SIDE, else 0.
int WithMinimum(const SCropData& data, int width, int height, SRect& rect);
} // namespace CropRect
