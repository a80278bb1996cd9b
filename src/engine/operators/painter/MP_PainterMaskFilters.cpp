/*
 * Filters grey16 masks in place. The iterated filters share one driver, iterate. It gathers each
 * pixel's clamped 3 x 3 neighbourhood, passes it to the median network or the soft erosion or
 * dilation, writes the result into a second plane and swaps the two planes after each pass. The
 * blur hands the mask to the engine's box blur with a kernel chosen from the image size. The paste
 * combines source and destination sample by sample. Rows are split into bands through MP_runBands.
 */
#include "engine/operators/painter/MP_PainterMaskFilters.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <cstddef>
#include <cstring>
#include <utility>

namespace
{
// The 3 x 3 neighbourhood of (x, y), coordinates clamped: v[0..8] row by row.
inline void neighbourhoodPainterMaskFilters(const std::uint16_t* in, int width, int height, int x, int y,
                                            int (&v)[9])
{
    // Clamping repeats the edge pixel: at x = 0 the left and centre columns are both 0, and a mask
    // one pixel wide reads its one column three times.
    const int xs[3] = {x > 0 ? x - 1 : 0, x, x < width - 1 ? x + 1 : width - 1};
    const int ys[3] = {y > 0 ? y - 1 : 0, y, y < height - 1 ? y + 1 : height - 1};
    for (int r = 0; r < 3; ++r)
    {
        // The row offset is widened before the multiply so that large masks do not overflow int.
        const std::uint16_t* row = in + std::ptrdiff_t(ys[r]) * width;
        for (int c = 0; c < 3; ++c)
            v[3 * r + c] = row[xs[c]];
    }
}

inline void order(int& a, int& b)
{
    if (a > b) std::swap(a, b);
}

// Median of nine by the classic 19 compare-exchange network.
inline int medianOfNine(int (&p)[9])
{
    order(p[1], p[2]);
    order(p[4], p[5]);
    order(p[7], p[8]);
    order(p[0], p[1]);
    order(p[3], p[4]);
    order(p[6], p[7]);
    order(p[1], p[2]);
    order(p[4], p[5]);
    order(p[7], p[8]);
    order(p[0], p[3]);
    order(p[5], p[8]);
    order(p[4], p[7]);
    order(p[3], p[6]);
    order(p[1], p[4]);
    order(p[2], p[5]);
    order(p[4], p[7]);
    order(p[4], p[2]);
    order(p[6], p[4]);
    order(p[4], p[2]);
    return p[4];
}

// Soft erosion (Darker) or dilation: c and the neighbours on the chosen side of c, edge
// neighbours weighing 16 and corners 8, averaged.
template <bool Darker> inline int softMorphAt(int (&v)[9])
{
    // The centre weighs 0 here because it enters the sum once, with weight 1. Example: c = 1000
    // with one darker edge neighbour of 600 gives (1000 + 16 x 600) / 17 = 623.
    static constexpr int kWeight[9] = {8, 16, 8, 16, 0, 16, 8, 16, 8};
    const int c = v[4];
    int sum = c, count = 1;
    for (int k = 0; k < 9; ++k)
        if (k != 4 && (Darker ? v[k] < c : v[k] > c))
        {
            sum += kWeight[k] * v[k];
            count += kWeight[k];
        }
    // count is at least 1, and the truncated mean lies between c and the chosen neighbours, so the
    // result fits 16 bits.
    return sum / count;
}

template <class Filter> int iterate(int iterations, int width, int height, std::uint16_t* mask, Filter filter)
{
    // Size is checked before the pointer, so a null mask of size 0 gives MP_NORESOLUTION.
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (mask == nullptr) return MP_ZEROPOINTER;
    const std::size_t samples = std::size_t(width) * std::size_t(height);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(samples * 2));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    std::uint16_t* in = mask;
    std::uint16_t* out = scratch;
    // With zero or negative iterations no pass runs, in stays the mask and the mask is left
    // unchanged, though the scratch buffer is still requested.
    for (int i = 0; i < iterations; ++i)
    {
        // Each pass reads only in and writes only out, so bands never see each other's results;
        // the swap below relies on MP_runBands returning after every band of the pass has
        // finished.
        MP_runBands(height, MP_thread_count,
                    [=](int y0, int y1)
                    {
                        int v[9];
                        for (int y = y0; y < y1; ++y)
                            for (int x = 0; x < width; ++x)
                            {
                                neighbourhoodPainterMaskFilters(in, width, height, x, y, v);
                                out[std::ptrdiff_t(y) * width + x] = static_cast<std::uint16_t>(filter(v));
                            }
                    });
        std::swap(in, out);
    }
    // After an odd count the last pass wrote the scratch plane: one iteration leaves in pointing
    // at scratch, so its samples are copied back.
    if (in != mask) std::memcpy(mask, in, samples * 2);
    return MP_SUCCESS;
}
} // namespace

int MP_MT_CalcSPGrey16Erode(int iterations, int width, int height, std::uint16_t* mask)
{
    return iterate(iterations, width, height, mask, [](int(&v)[9]) { return softMorphAt<true>(v); });
}

int MP_MT_CalcSPGrey16Median(int iterations, int width, int height, std::uint16_t* mask)
{
    return iterate(iterations, width, height, mask, [](int(&v)[9]) { return medianOfNine(v); });
}

int MP_MT_CalcSPGrey16Dilate(int iterations, int width, int height, std::uint16_t* mask)
{
    const double start = MP_TimerStart();
    const int result =
        iterate(iterations, width, height, mask, [](int(&v)[9]) { return softMorphAt<false>(v); });
    if (MP_UI_GetTimingOutput() != 0)
        std::printf("MP_MT_CalcSPGrey16Dilate: %11.4f ms \n", MP_TimerElapsedMs(start));
    return result;
}

int MP_MT_CalcSPGrey16Blur(int strong, int width, int height, std::uint16_t* mask)
{
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (mask == nullptr) return MP_ZEROPOINTER;
    const int longer = std::max(width, height);
    // Example: a 4000 x 3000 mask has longer = 4000, giving a strong kernel of max(18, 57) = 57 in
    // 3 passes or a weak one of max(6, 19) = 19 in 2.
    const int size = strong != 0 ? std::max(18, longer / 70) : std::max(6, longer / 210);
    const int passes = strong != 0 ? 3 : 2;
    // Any non-zero result of the blur is reported as MP_OUTOFMEMORY.
    return MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask, mask, 0, 2) == 0
               ? MP_SUCCESS
               : MP_OUTOFMEMORY;
}

int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const std::uint16_t* source,
                                   std::uint16_t* destination)
{
    const double start = MP_TimerStart();
    int result = MP_SUCCESS;
    if (width < 1 || height < 1)
        result = MP_NORESOLUTION;
    else if (source == nullptr || destination == nullptr)
        result = MP_ZEROPOINTER;
    else if (mode >= 0 && mode <= 3)
        MP_runBands(height, MP_thread_count,
                    [=](int y0, int y1)
                    {
                        // Rows are contiguous, so a band is the flat index range from y0 x width
                        // up to y1 x width.
                        const std::ptrdiff_t end = std::ptrdiff_t(y1) * width;
                        for (std::ptrdiff_t i = std::ptrdiff_t(y0) * width; i < end; ++i)
                        {
                            const int s = source[i], d = destination[i];
                            int v = s;
                            if (mode == 1)
                                v = std::max(d, s);
                            else if (mode == 2)
                                v = std::min(d, s);
                            else if (mode == 3)
                                v = std::abs(d - s);
                            destination[i] = static_cast<std::uint16_t>(v);
                        }
                    });
    // The time is printed even when a check failed.
    if (MP_UI_GetTimingOutput() != 0)
        std::printf("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \n", MP_TimerElapsedMs(start));
    return result;
}
