#pragma once
// What the painter's pixel kernels share: unit conversions, the mask weights and the
// loop over the masked pixels of a rectangle. Internal to the painter's engine files.

#include "engine/MP_BandRunner.h"
#include "engine/MP_State.h"
#include "engine/operators/painter/MP_PainterData.h"

#include <cstddef>
#include <cstdint>

namespace MP_SP
{
constexpr float kUnit = 1.0f / 65535.0f;

inline float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Unit value back to a sample: clamped, scaled, truncated.
inline std::uint16_t toSample(float v)
{
    return static_cast<std::uint16_t>(clamp01(v) * 65535.0f);
}

inline int clamp16(int v)
{
    return v < 0 ? 0 : (v > 65535 ? 65535 : v);
}

inline int q14(float intensity)
{
    return static_cast<int>(intensity * 16384.0f);
}

// The unit weight ((q x m) >> 14) / 65535.
inline float unitWeight(int q, int m)
{
    return static_cast<float>((q * m) >> 14) / 65535.0f;
}

// Runs f(x, y, m, pixel) over the rectangle's pixels with a mask value m (every pixel when
// AllPixels, else only where m > 0), rows in 3 x MP_thread_count bands.
template <bool AllPixels, class F>
void forEachPixel(const SSePa_PaintData* d, const std::uint16_t* mask, int x0, int y0, int x1, int y1,
                  const int* columnMap, const int* rowMap, F&& f)
{
    if (x1 <= x0 || y1 <= y0) return;
    const int width = d->iWidth, maskWidth = d->iMaskWidth;
    std::uint16_t* out = d->pOutput;
    MP_runBands(y1 - y0, 3 * MP_thread_count,
                [&](int from, int to)
                {
                    for (int y = y0 + from; y < y0 + to; ++y)
                    {
                        const std::uint16_t* maskRow = mask + std::size_t(rowMap[y]) * maskWidth;
                        std::uint16_t* px = out + (std::size_t(y) * width + x0) * 3;
                        for (int x = x0; x < x1; ++x, px += 3)
                        {
                            const int m = maskRow[columnMap[x]];
                            if (!AllPixels && m == 0) continue;
                            f(x, y, m, px);
                        }
                    }
                });
}

} // namespace MP_SP
