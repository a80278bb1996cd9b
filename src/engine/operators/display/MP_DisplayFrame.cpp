/*
 * Geometry and colour helpers for the display views. They fit a source image into a view with
 * letterboxing, report that rectangle as fractions, paint the background around it, mix a pixel
 * with a brightened curve colour, and fill power-curve lookup tables over index ranges. The
 * rectangle from MP_calcFitRect is already clamped to the view, which MP_paintOutsideRect relies
 * on.
 */
#include "engine/operators/display/MP_DisplayFrame.h"

#include <algorithm>
#include <cmath>

std::uint32_t MP_mixWithBrightCurveColor(std::uint32_t pixel)
{
    const int curve = MP_UI_GetViewCurveColorVariant(1);
    auto mix = [&](int shift)
    {
        // Each curve channel is raised by half and capped at 255, then averaged with the pixel by
        // halving both: curve 200 becomes 255, and with a pixel of 100 it gives 50 + 127 = 177.
        const int bright = std::min(((curve >> shift) & 0xFF) * 150 / 100, 255);
        const int old = static_cast<int>((pixel >> shift) & 0xFF);
        return (old >> 1) + (bright >> 1);
    };
    return MP_packARGB(mix(16), mix(8), mix(0));
}

MP_FitRect MP_calcFitRect(int dstWidth, int dstHeight, int srcWidth, int srcHeight)
{
    MP_FitRect r;
    if (srcWidth <= 0 || srcHeight <= 0) return r;
    // c is the width the source takes at full view height, and d is its height at full width. A
    // 4000 x 2000 source in an 800 x 600 view gives c = 1200 > 800, so the width is filled and y
    // runs from 100 to 500.
    const int c = static_cast<int>(static_cast<float>(srcWidth) * static_cast<float>(dstHeight) /
                                   static_cast<float>(srcHeight));
    const int d = static_cast<int>(static_cast<float>(srcHeight) * static_cast<float>(dstWidth) /
                                   static_cast<float>(srcWidth));
    if (dstWidth < c)
    {
        r.x0 = 0;
        r.x1 = dstWidth;
        r.y0 = (dstHeight - d) / 2;
        r.y1 = r.y0 + d;
    }
    else
    {
        r.x0 = (dstWidth - c) / 2;
        r.x1 = r.x0 + c;
        r.y0 = 0;
        r.y1 = dstHeight;
        if (r.x0 < 0) r.x0 = 0;
    }
    const int w = std::max(dstWidth, 0);
    const int h = std::max(dstHeight, 0);
    r.x0 = std::clamp(r.x0, 0, w);
    r.x1 = std::clamp(r.x1, 0, w);
    r.y0 = std::clamp(r.y0, 0, h);
    r.y1 = std::clamp(r.y1, 0, h);
    return r;
}

void MP_reportFitRect(float x0, float y0, float x1, float y1, int dstWidth, int dstHeight, float* rx0,
                      float* ry0, float* rx1, float* ry1)
{
    const float w = static_cast<float>(dstWidth);
    const float h = static_cast<float>(dstHeight);
    if (rx0 != nullptr) *rx0 = std::min(x0, w) / w;
    if (ry0 != nullptr) *ry0 = std::min(y0, h) / h;
    if (rx1 != nullptr) *rx1 = std::min(x1, w) / w;
    if (ry1 != nullptr) *ry1 = std::min(y1, h) / h;
}

void MP_paintOutsideRect(std::uint32_t* dst, int width, int height, int stride, const MP_FitRect& r,
                         std::uint32_t pixel)
{
    for (int y = 0; y < height; ++y)
    {
        std::uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        // Rows outside the rectangle are filled across the width; rows inside are filled only left
        // of x0 and from x1 on, so x1 must not exceed the width.
        if (y < r.y0 || y >= r.y1)
        {
            std::fill(row, row + width, pixel);
            continue;
        }
        std::fill(row, row + r.x0, pixel);
        std::fill(row + r.x1, row + width, pixel);
    }
}

void MP_fillPowerTable(int* table, int first, int last, float exponent)
{
    for (int i = first; i < last; ++i)
    {
        // The power is rounded to single precision and scaled in double, so a value
        // whose float quotient lies below the exact one stays below (10000 gives 9999).
        const float f = std::pow(static_cast<float>(i) / 65535.0f, exponent);
        const double scaled = static_cast<double>(f) * 65535.0;
        table[i] = scaled >= 65535.0 ? 65535 : (scaled > 0.0 ? static_cast<int>(scaled) : 0);
    }
}
