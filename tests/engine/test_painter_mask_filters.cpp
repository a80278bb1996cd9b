/*
 * Checks the multithreaded 16-bit mask filters: median, erosion, dilation, boolean paste and blur.
 * The three 3 x 3 filters are compared with plain reference versions over several sizes, iteration
 * counts and thread counts. Paste is compared with hand-worked arrays for each mode. The blur is
 * judged by what it does to a flat mask and to a step. The refusal tests show that a zero size, a
 * null pointer or a failing allocation returns an error code and leaves the mask as it was.
 */
#include "engine/MP_Engine.h"
#include "engine/operators/painter/MP_PainterMaskFilters.h"

#include "engine/helpers_testing.h"

#include <algorithm>
#include <vector>

using namespace helpers_testing;

namespace
{
using Mask = std::vector<uint16_t>;

// The reference filters, written plainly: clamped 3 x 3 neighbourhoods.
template <class F> Mask reference(const Mask& in, int w, int h, int iterations, F f)
{
    // Working on a copy keeps the input intact, and zero iterations return it unchanged.
    Mask a = in;
    for (int it = 0; it < iterations; ++it)
    {
        // A fresh output for each pass means every pixel reads only the previous pass's values,
        // never those written in the same pass.
        Mask b(a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // Neighbours are stored row by row, so v[4] is the centre pixel.
                int v[9], k = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        v[k++] = a[std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)];
                b[y * w + x] = uint16_t(f(v));
            }
        a = b;
    }
    return a;
}

int medianRef(int (&v)[9])
{
    // nth_element puts the fifth smallest of the nine at index 4, which is the median. Reordering
    // v is harmless because it is a per-pixel copy.
    std::nth_element(v, v + 4, v + 9);
    return v[4];
}

template <bool Darker> int morphRef(int (&v)[9])
{
    // Edge neighbours weigh 16 and corners 8. For a lone 60000 pixel surrounded by zeros, erosion
    // gives 60000 / (1 + 4 x 16 + 4 x 8) = 60000 / 97.
    const int weight[9] = {8, 16, 8, 16, 0, 16, 8, 16, 8};
    // The centre always counts with weight 1, so count is never zero.
    int sum = v[4], count = 1;
    for (int k = 0; k < 9; ++k)
        if (Darker ? v[k] < v[4] : v[k] > v[4])
        {
            sum += weight[k] * v[k];
            count += weight[k];
        }
    return sum / count;
}

struct Size
{
    int w, h;
};
// The 1 x 1, single-row, single-column and 2 x 2 sizes consist only of border pixels, which
// stresses the clamping.
const Size kSizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {17, 13}};
} // namespace

class PainterMaskFilters : public EngineState
{
};

// Median, erosion and dilation match the plain filters for every size, iteration count
// (odd counts end with the copy back) and thread count.
TEST_F(PainterMaskFilters, MedianErosionAndDilationFollowTheirNeighbourhoods)
{
    // Zero iterations must leave every mask untouched.
    for (const Size s : kSizes)
        for (int iterations : {0, 1, 2, 3})
            for (int threads : {1, 5})
            {
                SCOPED_TRACE(testing::Message()
                             << s.w << "x" << s.h << " it " << iterations << " threads " << threads);
                // The thread count is a global setting, and each filter must match the
                // single-threaded reference under it.
                MP_thread_count = threads;
                const Mask in = noise16(std::size_t(s.w) * s.h, 77 + s.w);
                Mask median = in, eroded = in, dilated = in;
                EXPECT_EQ(MP_MT_CalcSPGrey16Median(iterations, s.w, s.h, median.data()), MP_SUCCESS);
                EXPECT_EQ(MP_MT_CalcSPGrey16Erode(iterations, s.w, s.h, eroded.data()), MP_SUCCESS);
                EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(iterations, s.w, s.h, dilated.data()), MP_SUCCESS);
                EXPECT_EQ(median, reference(in, s.w, s.h, iterations, medianRef));
                EXPECT_EQ(eroded, reference(in, s.w, s.h, iterations, morphRef<true>));
                EXPECT_EQ(dilated, reference(in, s.w, s.h, iterations, morphRef<false>));
                for (std::size_t i = 0; i < in.size(); ++i)
                {
                    // Erosion averages the centre only with darker values, so it cannot rise;
                    // dilation averages only brighter values, so it cannot fall.
                    ASSERT_LE(eroded[i], in[i]); // erosion never raises a value
                    ASSERT_GE(dilated[i], in[i]);
                }
            }
    // A lone bright pixel disappears in the median and shrinks in the erosion.
    Mask dot(25, 0);
    // Index 12 is the centre of the 5 x 5 mask.
    dot[12] = 60000;
    Mask med = dot, ero = dot;
    EXPECT_EQ(MP_MT_CalcSPGrey16Median(1, 5, 5, med.data()), MP_SUCCESS);
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, 5, 5, ero.data()), MP_SUCCESS);
    // Eight of the nine values are 0, so the median is 0.
    EXPECT_EQ(med[12], 0);
    EXPECT_EQ(ero[12], 60000 / 97);
    // Dilation spreads it: an edge neighbour becomes (0 + 16 x 60000) / 17, a corner
    // (8 x 60000) / 9; a second iteration reaches two pixels out.
    Mask dil = dot;
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 5, 5, dil.data()), MP_SUCCESS);
    EXPECT_EQ(dil[11], 16 * 60000 / 17);
    EXPECT_EQ(dil[6], 8 * 60000 / 9);
    // The corner is two pixels from the dot, so the first pass does not reach it. The second pass
    // runs in place on dil and spreads outward from the neighbours raised by the first.
    EXPECT_EQ(dil[0], 0);
    EXPECT_EQ(MP_MT_CalcSPGrey16Dilate(1, 5, 5, dil.data()), MP_SUCCESS);
    EXPECT_GT(dil[0], 0);
}

TEST_F(PainterMaskFilters, RefusalsLeaveTheMaskUnchanged)
{
    Mask mask = noise16(12);
    const Mask before = mask;
    // All three filters share one signature, so the same refusals apply to each of them.
    for (auto filter : {&MP_MT_CalcSPGrey16Median, &MP_MT_CalcSPGrey16Erode, &MP_MT_CalcSPGrey16Dilate})
    {
        EXPECT_EQ(filter(1, 0, 3, mask.data()), MP_NORESOLUTION);
        EXPECT_EQ(filter(1, 4, 0, mask.data()), MP_NORESOLUTION);
        EXPECT_EQ(filter(1, 4, 3, nullptr), MP_ZEROPOINTER);
        // The buffer is cleared and a failing allocation hook installed, so the call must report
        // MP_OUTOFMEMORY. The hook is removed before the comparison.
        MP_ClearBuffer();
        MP_SetAllocHook(&failingAlloc);
        EXPECT_EQ(filter(1, 4, 3, mask.data()), MP_OUTOFMEMORY);
        MP_SetAllocHook(nullptr);
        EXPECT_EQ(mask, before);
    }
}

// Paste modes 0..3 combine two masks sample by sample; any other mode changes nothing.
TEST_F(PainterMaskFilters, PasteCombinesTwoMasks)
{
    const Mask source = {0, 100, 65535, 30000, 7, 40000};
    const Mask destination = {50, 50, 0, 65535, 7, 10000};
    struct Case
    {
        int mode;
        Mask expected;
    };
    // Mode 1 takes the maximum, mode 2 the minimum, and mode 3 the absolute difference, for
    // example |30000 - 65535| = 35535 and |7 - 7| = 0.
    const Case cases[] = {
        {0, source},
        {1, {50, 100, 65535, 65535, 7, 40000}},
        {2, {0, 50, 0, 30000, 7, 10000}},
        {3, {50, 50, 65535, 35535, 0, 30000}},
        {4, destination},
        {-1, destination},
    };
    for (const Case& c : cases)
        for (int threads : {1, 3})
        {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " threads " << threads);
            MP_thread_count = threads;
            Mask d = destination;
            // The six samples are treated as a 3 x 2 mask.
            EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.mode, 3, 2, source.data(), d.data()), MP_SUCCESS);
            EXPECT_EQ(d, c.expected);
        }
    Mask d = destination;
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(1, 0, 2, source.data(), d.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(1, 3, 2, nullptr, d.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(1, 3, 2, source.data(), nullptr), MP_ZEROPOINTER);
    // None of the three refused calls may write into d.
    EXPECT_EQ(d, destination);
}

// The blur keeps a flat mask, softens a step (more when strong) and refuses bad input.
TEST_F(PainterMaskFilters, BlurSoftensAStep)
{
    const int w = 64, h = 8;
    // The left half of each row is 0 and the right half is 65535.
    Mask step(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            step[y * w + x] = x < w / 2 ? 0 : 65535;
    Mask flat(w * h, 30000), light = step, strong = step;
    // The first argument selects the strength: 0 is used as the light blur and 1 as the strong
    // one.
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(0, w, h, flat.data()), MP_SUCCESS);
    // flat stays flat (the box blur's fixed-point mean loses a fraction of a percent)
    EXPECT_EQ(flat, Mask(w * h, flat[0]));
    EXPECT_NEAR(flat[0], 30000, 150);
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(0, w, h, light.data()), MP_SUCCESS);
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(1, w, h, strong.data()), MP_SUCCESS);
    // Row 4 lies away from the top and bottom borders.
    const int row = 4 * w;
    // The pixels on both sides of the step must be mixed.
    EXPECT_GT(light[row + w / 2 - 1], 0);
    EXPECT_LT(light[row + w / 2], 65535);
    EXPECT_EQ(light[row + 0], 0); // beyond the light kernel (6)
    // Ten columns left of the step, the strong blur must carry more of the bright side than the
    // light one.
    EXPECT_GT(strong[row + w / 2 - 10], light[row + w / 2 - 10]);
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(0, 0, h, light.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16Blur(0, w, h, nullptr), MP_ZEROPOINTER);
}
