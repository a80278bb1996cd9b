#pragma once
// The slope of a luminance surface as the relief lights measure it (the effect family's light
// tuners, the painting family's wax and plastics): the luminance differences to the pixel over
// the block's kernel shape, weighted by signed offset weights per column and per row, each sum
// divided by the sum of the absolute weights of the part of the footprint inside the image.
// Rows are cut at the image; columns are cut, or in panorama mode read through `column`
// (a wrap of any column to the image).

#include "engine/MP_Params.h"

#include <algorithm>
#include <cstdint>

struct SReliefPlane
{
    const float* plane = nullptr; // width x height luminance samples
    int width = 0;
    int height = 0;
    int radius = 1;                // row reach, at most MP_MAX_KERNEL_HEIGHT
    bool panorama = false;
    const float* slope = nullptr;  // signed weight of offset k at slope[k], k = -radius..radius
    const float* weight = nullptr; // its absolute value at weight[k]
};

// (X, Y) at (x, y) from the centre luminance l0; 0 where a direction has no weight.
template <class Column>
inline void MP_reliefSlopeAt(const SReliefPlane& s, const MP_Params* params, int x, int y, float l0, float& X,
                             float& Y, Column&& column)
{
    float xNum = 0.0f, xDen = 0.0f, yNum = 0.0f, yDen = 0.0f;
    const int r = s.radius;
    const int dy0 = std::max(-r, -y), dy1 = std::min(r, s.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const int L = std::clamp<int>(params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const float* row = s.plane + std::int64_t(y + dy) * s.width;
        const int dx0 = s.panorama ? -L : std::max(-L, -x);
        const int dx1 = s.panorama ? L : std::min(L, s.width - 1 - x);
        float rowSum = 0.0f;
        int count = 0;
        for (int dx = dx0; dx <= dx1; ++dx)
        {
            const float delta = l0 - row[s.panorama ? column(x + dx) : x + dx];
            rowSum += delta;
            xNum += delta * s.slope[dx];
            xDen += s.weight[dx];
            ++count;
        }
        yNum += s.slope[dy] * rowSum;
        yDen += float(count) * s.weight[dy];
    }
    X = xDen > 0.0f ? xNum / xDen : 0.0f;
    Y = yDen > 0.0f ? yNum / yDen : 0.0f;
}
