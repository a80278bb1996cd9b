#include "engine/operators/display/MP_DisplayConvert.h"

#include <algorithm>
#include <cmath>

#include "engine/MP_BandRunner.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/display/MP_DisplayFrame.h"

namespace
{

// Runs fn over the rows of an image in blocks of rows that all threads take one after
// another (rows are independent: the same pixels however they are shared out).
void runRowBands(MP_MT_BandFunc fn, void* job, int height)
{
    MP_runClaimedBands(fn, job, height, MP_thread_count, 1);
}

// A non-null buffer with both sides at least 1; the callers return without touching anything when
// this fails.
bool validImage(const void* p, int width, int height)
{
    return p != nullptr && width > 0 && height > 0;
}

void runViewMode(MP_MT_BandFunc fn, uint16_t* rgb, int width, int height)
{
    if (!validImage(rgb, width, height)) return;
    MP_ViewModeJob job;
    job.rgb = rgb;
    job.width = width;
    job.height = height;
    runRowBands(fn, &job, height);
}

// The samples of rows [y0, y1) of the job's image.
template <typename F> void forEachPixel(const MP_MT_BandArgs& args, F&& f)
{
    const auto* job = static_cast<const MP_ViewModeJob*>(args.job);
    if (job == nullptr || job->rgb == nullptr) return;
    // Pixel indices are formed in ptrdiff_t so that y * width cannot overflow int. i counts pixels
    // and i * 3 is its first sample: width 4 and rows [2, 3) give pixels 8 to 11 at samples 24 to
    // 35.
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(args.y0) * job->width;
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(args.y1) * job->width;
    for (std::ptrdiff_t i = first; i < end; ++i)
        f(job->rgb + i * 3, i);
}

template <int Channel> void copyChannelBand(const MP_MT_BandArgs& args)
{
    forEachPixel(args,
                 [](uint16_t* p, std::ptrdiff_t)
                 {
                     const uint16_t v = p[Channel];
                     p[0] = p[1] = p[2] = v;
                 });
}

} // namespace

void MP_convertRowsRGB48ToARGB32(const uint16_t* src, uint32_t* dst, int width, int y0, int y1)
{
    // The loop bounds and the source pointer are pixel indices, the source scaled by three
    // samples, so a band writes only its own span of dst; y1 <= y0 writes nothing.
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(y0) * width;
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(y1) * width;
    const uint16_t* s = src + first * 3;
    for (std::ptrdiff_t i = first; i < end; ++i, s += 3)
        dst[i] = MP_packARGBFromRGB48(s[0], s[1], s[2]);
}

void MP_MT_ConvertRGB48ToARGB32Band(const MP_MT_BandArgs& args)
{
    const auto* job = static_cast<const MP_ConvertARGB32Job*>(args.job);
    if (job == nullptr || job->src == nullptr || job->dst == nullptr || job->width <= 0 || job->height <= 0)
        return;
    if (args.y1 <= args.y0) return;
    MP_convertRowsRGB48ToARGB32(job->src, job->dst, job->width, args.y0, args.y1);
}

void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst)
{
    if (!validImage(src, width, height) || dst == nullptr) return;
    MP_ConvertARGB32Job job;
    job.width = width;
    job.height = height;
    job.src = src;
    job.dst = dst;
    runRowBands(&MP_MT_ConvertRGB48ToARGB32Band, &job, height);
}

void MP_UI_CalcPreviewARGB32(float dstWidth, float dstHeight, float dstStride, float srcStride, float,
                             float x0, float y0, float x1, float y1, const uint16_t* src, uint32_t* dst,
                             int useGamma)
{
    if (src == nullptr || dst == nullptr || !(dstWidth > 0.0f) || !(dstHeight > 0.0f)) return;
    if (useGamma != 0)
    {
        // The gamma curve of this call.
        const MP_WorkBuffer<int> table(MP_LUT_SIZE);
        if (!table) return;
        MP_fillPowerTable(table.get(), 0, MP_LUT_SIZE, MP_UI_GetGamma());
        const int* lut = table.get();
        MP_drawNearestWindow(dstWidth, dstHeight, dstStride, srcStride, x0, y0, x1, y1, dst,
                             [src, lut](std::ptrdiff_t i)
                             {
                                 const uint16_t* p = src + i * 3;
                                 return MP_packARGBFromRGB48(lut[p[0]], lut[p[1]], lut[p[2]]);
                             });
        return;
    }
    MP_drawNearestWindow(dstWidth, dstHeight, dstStride, srcStride, x0, y0, x1, y1, dst,
                         [src](std::ptrdiff_t i)
                         {
                             const uint16_t* p = src + i * 3;
                             return MP_packARGBFromRGB48(p[0], p[1], p[2]);
                         });
}

void MP_UI_CalcViewGreyBand(const MP_MT_BandArgs& args)
{
    // The weights are fetched once per band. The sum is truncated and clamped, so weights adding
    // up to more than 1 saturate at 65535.
    float w[3];
    MP_UI_GetLuminanceWeights(&w[0], &w[1], &w[2]);
    forEachPixel(args,
                 [&w](uint16_t* p, std::ptrdiff_t)
                 {
                     const float y = w[0] * p[0] + w[1] * p[1] + w[2] * p[2];
                     const auto v = static_cast<uint16_t>(MP_truncClamped(y, 0, 65535));
                     p[0] = p[1] = p[2] = v;
                 });
}

void MP_UI_CalcViewNormalizedRGBBand(const MP_MT_BandArgs& args)
{
    forEachPixel(args,
                 [](uint16_t* p, std::ptrdiff_t)
                 {
                     const float r = p[0];
                     const float g = p[1];
                     const float b = p[2];
                     // q is the squared length, and each channel is scaled by 65535 over the
                     // length, which keeps the channel ratios: (30000, 40000, 0) has length 50000
                     // and becomes (39321, 52428, 0). No channel exceeds the length, so the clamp
                     // only catches float rounding.
                     const float q = r * r + g * g + b * b;
                     if (q > 0.0f)
                     {
                         const float k = 65535.0f / std::sqrt(q);
                         p[0] = static_cast<uint16_t>(MP_truncClamped(r * k, 0, 65535));
                         p[1] = static_cast<uint16_t>(MP_truncClamped(g * k, 0, 65535));
                         p[2] = static_cast<uint16_t>(MP_truncClamped(b * k, 0, 65535));
                     }
                     else
                     {
                         // Black has no direction: the grey of unit length, 65535 / sqrt(3).
                         p[0] = p[1] = p[2] = 37836;
                     }
                 });
}

void MP_UI_CalcViewChannelRBand(const MP_MT_BandArgs& args)
{
    copyChannelBand<0>(args);
}

void MP_UI_CalcViewChannelGBand(const MP_MT_BandArgs& args)
{
    copyChannelBand<1>(args);
}

void MP_UI_CalcViewChannelBBand(const MP_MT_BandArgs& args)
{
    copyChannelBand<2>(args);
}

void MP_UI_CalcViewDifferenceLUTBand(const MP_MT_BandArgs& args)
{
    const auto* job = static_cast<const MP_ViewModeJob*>(args.job);
    if (args.f0 == nullptr || job == nullptr || job->table == nullptr) return;
    MP_fillPowerTable(job->table, args.y0, args.y1, *args.f0);
}

void MP_UI_CalcViewDifferenceBand(const MP_MT_BandArgs& args)
{
    const auto* job = static_cast<const MP_ViewModeJob*>(args.job);
    if (job == nullptr || job->reference == nullptr || job->table == nullptr) return;
    const int* lut = job->table;
    forEachPixel(args,
                 [job, lut](uint16_t* p, std::ptrdiff_t i)
                 {
                     const uint16_t* ref = job->reference + i * 3;
                     for (int c = 0; c < 3; ++c)
                     {
                         const int d = static_cast<int>(ref[c]) - static_cast<int>(p[c]);
                         const int v = d >= 0 ? lut[d] : -lut[-d];
                         p[c] = static_cast<uint16_t>(std::clamp(32767 + (v >> 1), 0, 65535));
                     }
                 });
}

void MP_UI_CalcViewGrey(uint16_t* rgb, int width, int height)
{
    runViewMode(&MP_UI_CalcViewGreyBand, rgb, width, height);
}

void MP_UI_CalcViewNormalizedRGB(uint16_t* rgb, int width, int height)
{
    runViewMode(&MP_UI_CalcViewNormalizedRGBBand, rgb, width, height);
}

void MP_UI_CalcViewChannelR(uint16_t* rgb, int width, int height)
{
    runViewMode(&MP_UI_CalcViewChannelRBand, rgb, width, height);
}

void MP_UI_CalcViewChannelG(uint16_t* rgb, int width, int height)
{
    runViewMode(&MP_UI_CalcViewChannelGBand, rgb, width, height);
}

void MP_UI_CalcViewChannelB(uint16_t* rgb, int width, int height)
{
    runViewMode(&MP_UI_CalcViewChannelBBand, rgb, width, height);
}

void MP_UI_CalcViewDifference(uint16_t* result, const uint16_t* reference, int width, int height,
                              float amount)
{
    if (result == nullptr || reference == nullptr || width <= 0 || height <= 0) return;
    // The difference curve of this call, filled by its table bands, read by its row bands.
    const MP_WorkBuffer<int> table(MP_LUT_SIZE);
    if (!table) return;
    MP_ViewModeJob job;
    job.rgb = result;
    job.reference = reference;
    job.width = width;
    job.height = height;
    job.table = table.get();
    float exponent = 1.0f - amount * 0.75f;
    MP_MT_BandArgs tableArgs;
    tableArgs.job = &job;
    tableArgs.f0 = &exponent;
    MP_MT_ForEachTableBand(MP_thread_count,
                           [&](int first, int end)
                           {
                               tableArgs.y0 = first;
                               tableArgs.y1 = end;
                               MP_MT_StartTask(&MP_UI_CalcViewDifferenceLUTBand, tableArgs);
                           });
    MP_MT_WaitTasks();
    runRowBands(&MP_UI_CalcViewDifferenceBand, &job, height);
}

void MP_UI_CalcMagnifierGrid(int width, int height, int columns, int rows, const uint32_t* grid,
                             uint32_t* dst)
{
    if (grid == nullptr || dst == nullptr || columns < 1 || rows < 1 || width <= 0 || height <= 0) return;
    // Cell sizes are whole pixels: width 90 and 9 columns give 10-pixel cells. Each cell has its
    // own one-pixel border, so neighbouring cells meet in a two-pixel line.
    const int cellWidth = width / columns;
    const int cellHeight = height / rows;
    constexpr uint32_t kWhite = 0xFFFFFFFFu;
    const uint32_t grey = MP_packARGB(46, 46, 46);
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            // The centre cell is at rows / 2, columns / 2: (2, 2) in a 5 x 5 grid, and for an even
            // count the cell just past the middle, e.g. 2 of 4.
            const bool centre = row == rows / 2 && column == columns / 2;
            // The grid colour is ORed with the opaque alpha, so each cell is drawn opaque whatever
            // alpha the grid carries.
            const uint32_t inside = MP_ARGB_OPAQUE | grid[row * columns + column];
            for (int cy = 0; cy < cellHeight; ++cy)
            {
                uint32_t* out =
                    dst + static_cast<std::ptrdiff_t>(row * cellHeight + cy) * width + column * cellWidth;
                for (int cx = 0; cx < cellWidth; ++cx)
                {
                    const bool border = cx == 0 || cy == 0 || cx == cellWidth - 1 || cy == cellHeight - 1;
                    out[cx] = border ? (centre ? kWhite : grey) : inside;
                }
            }
        }
    }
    // The outer frame of the loupe.
    for (int x = 0; x < width; ++x)
    {
        // The frame is drawn after the cells, so the edge stays white over the grey borders of the
        // outer cells.
        dst[x] = kWhite;
        dst[static_cast<std::ptrdiff_t>(height - 1) * width + x] = kWhite;
    }
    for (int y = 0; y < height; ++y)
    {
        dst[static_cast<std::ptrdiff_t>(y) * width] = kWhite;
        dst[static_cast<std::ptrdiff_t>(y) * width + width - 1] = kWhite;
    }
}
