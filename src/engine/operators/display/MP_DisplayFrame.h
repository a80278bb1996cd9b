#pragma once
// What the engine's display renderers share: the ARGB32 pixel rule, the view colours,
// the fitted rectangle and the row bands. Internal to the renderers.
//
// Display pixels are 0xAARRGGBB; an 8-bit channel is the high byte of its 16-bit
// sample (no rounding) and the alpha is 255 unless a renderer says otherwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/MP_BandRunner.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

constexpr std::uint32_t MP_ARGB_OPAQUE = 0xFF000000u;

// Opaque pixel of three bytes.
inline std::uint32_t MP_packARGB(int r, int g, int b)
{
    return MP_ARGB_OPAQUE | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

// Opaque pixel of three channel values, each limited to 0..255 first so that an
// out-of-range value never spills into its neighbour's byte.
inline std::uint32_t MP_packARGBClamped(int r, int g, int b)
{
    auto c = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return MP_packARGB(c(r), c(g), c(b));
}

// Opaque pixel of three 16-bit samples: their high bytes.
inline std::uint32_t MP_packARGBFromRGB48(unsigned r, unsigned g, unsigned b)
{
    return MP_ARGB_OPAQUE | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

// Opaque pixel of a 0xRRGGBB colour.
inline std::uint32_t MP_opaqueColor(int rgb)
{
    return MP_ARGB_OPAQUE | (static_cast<std::uint32_t>(rgb) & 0x00FFFFFFu);
}

// The view background as an opaque pixel.
inline std::uint32_t MP_viewBackgroundPixel()
{
    return MP_opaqueColor(MP_UI_GetViewBackgroundColor());
}

// Truncates a float toward zero and limits it to lo..hi; NaN gives lo. Used where a
// degenerate input (an infinite power, a curve far outside 0..1) would otherwise be
// an undefined conversion.
inline int MP_truncClamped(float v, int lo, int hi)
{
    if (!(v >= static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    return static_cast<int>(v);
}

// The half mix of a pixel with the view curve colour brightened by half, as the
// renderers draw their centre lines; opaque.
std::uint32_t MP_mixWithBrightCurveColor(std::uint32_t pixel);

// The part of a destination that shows a whole source at its aspect ratio:
// columns x0 <= x < x1, rows y0 <= y < y1.
struct MP_FitRect
{
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Integer fit, centred; ties fit to the height. A source without pixels gives an
// empty rectangle.
MP_FitRect MP_calcFitRect(int dstWidth, int dstHeight, int srcWidth, int srcHeight);

// Writes x0 / dstWidth, y0 / dstHeight, x1 / dstWidth, y1 / dstHeight, each limited
// to the destination first; null pointers are skipped.
void MP_reportFitRect(float x0, float y0, float x1, float y1, int dstWidth, int dstHeight, float* rx0,
                      float* ry0, float* rx1, float* ry1);

// Paints every pixel of the destination outside the rectangle.
void MP_paintOutsideRect(std::uint32_t* dst, int width, int height, int stride, const MP_FitRect& r,
                         std::uint32_t pixel);

namespace MP_DisplayFrame_detail
{
template <typename F> void bandTrampoline(const MP_MT_BandArgs& args)
{
    (*static_cast<F*>(args.job))(args.y0, args.y1);
}
} // namespace MP_DisplayFrame_detail

// Cuts rows first <= y < last into MP_thread_count bands (band i ends at
// first + trunc(i x (last - first) / T), empty bands skipped), starts each as one band
// task with fn(bandFirst, bandEnd) and waits for all of them. With align > 1 every band
// but the last ends on a multiple of align rows from first. Rows are independent, so
// the picture does not depend on the number of bands.
template <typename F> void MP_runDisplayBands(int first, int last, F&& fn, int align = 1)
{
    if (last <= first) return;
    using Fn = std::remove_reference_t<F>;
    MP_MT_BandArgs args;
    args.job = const_cast<void*>(static_cast<const void*>(&fn));
    auto start = [&](int y0, int y1)
    {
        args.y0 = first + y0;
        args.y1 = first + y1;
        MP_MT_StartTask(&MP_DisplayFrame_detail::bandTrampoline<Fn>, args);
    };
    const int rows = last - first;
    if (align <= 1)
    {
        MP_MT_ForEachSingleBand(rows, MP_thread_count, start);
    }
    else
    {
        const int count = MP_thread_count > 1 ? MP_thread_count : 1;
        int y0 = 0;
        for (int i = 1; i <= count; ++i)
        {
            int y1 = static_cast<int>(std::min<std::int64_t>(std::int64_t(i) * rows / count, rows));
            if (i < count) y1 -= y1 % align;
            if (y1 > y0)
            {
                start(y0, y1);
                y0 = y1;
            }
        }
    }
    MP_MT_WaitTasks();
}

// Fills a 65,536-entry table with trunc(((i / 65535)^exponent) x 65535) for
// first <= i < last, the power rounded to single precision and scaled in double (gamma
// and difference curves).
void MP_fillPowerTable(int* table, int first, int last, float exponent);

// The nearest-neighbour window walk of the preview, benchmark and exposure-map views:
// trunc(dstW) x trunc(dstH) pixels from the source window (x0, y0)-(x1, y1). The source
// row of output row i is trunc(y0 + t x i) with t = (y1 - y0) / dstH; along a row the
// source column advances in 14-bit fixed point by trunc(((x1 - x0) / dstW) x 16384)
// from trunc(x0 x 16384). fetch(pixel index = row x trunc(srcStride) + column) gives
// the display pixel. Rows are independent: a large picture is drawn in blocks of rows that
// all threads, the calling one among them, take one after another (the same pixels); a
// small one by the calling thread alone, which also draws every block no band task took
// (while the engine is told to stop, none starts).
template <typename Fetch>
void MP_drawNearestWindow(float dstWidth, float dstHeight, float dstStride, float srcStride, float x0,
                          float y0, float x1, float y1, std::uint32_t* dst, Fetch&& fetch)
{
    const int columns = static_cast<int>(dstWidth);
    const int rows = static_cast<int>(dstHeight);
    const float s = (x1 - x0) / dstWidth;
    const float t = (y1 - y0) / dstHeight;
    const std::int64_t start = static_cast<std::int64_t>(x0 * 16384.0f);
    const std::int64_t step = static_cast<std::int64_t>(s * 16384.0f);
    const std::ptrdiff_t sourceStride = static_cast<std::ptrdiff_t>(srcStride);
    const std::ptrdiff_t destinationStride = static_cast<std::ptrdiff_t>(dstStride);
    constexpr std::int64_t kOneToOne = std::int64_t(1) << 14;
    auto draw = [&](int first, int end)
    {
        for (int i = first; i < end; ++i)
        {
            const float rowPosition = y0 + t * static_cast<float>(i);
            const std::ptrdiff_t rowStart = static_cast<std::ptrdiff_t>(rowPosition) * sourceStride;
            std::uint32_t* out = dst + i * destinationStride;
            if (step == kOneToOne)
            {
                // One source column per pixel: position >> 14 is (start >> 14) + j, a run
                // of neighbouring pixels that the compiler can convert several at a time.
                const std::ptrdiff_t first = rowStart + static_cast<std::ptrdiff_t>(start >> 14);
                for (int j = 0; j < columns; ++j)
                    out[j] = fetch(first + j);
                continue;
            }
            std::int64_t position = start;
            for (int j = 0; j < columns; ++j, position += step)
                out[j] = fetch(rowStart + static_cast<std::ptrdiff_t>(position >> 14));
        }
    };
    constexpr std::int64_t kBandedPixels = 1 << 18;
    if (MP_thread_count > 1 && std::int64_t(columns) * rows >= kBandedPixels)
    {
        // Blocks of at least 16K pixels: the hand-over costs nothing beside them.
        const int minRows =
            static_cast<int>(std::max<std::int64_t>(1, (std::int64_t(1) << 14) / std::max(columns, 1)));
        MP_runClaimedBlocks(rows, MP_thread_count, minRows, draw);
    }
    else
    {
        draw(0, rows);
    }
}
