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
    Mask a = in;
    for (int it = 0; it < iterations; ++it)
    {
        Mask b(a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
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
    std::nth_element(v, v + 4, v + 9);
    return v[4];
}

int erodeRef(int (&v)[9])
{
    const int weight[9] = {8, 16, 8, 16, 0, 16, 8, 16, 8};
    int sum = v[4], count = 1;
    for (int k = 0; k < 9; ++k)
        if (v[k] < v[4])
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
const Size kSizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {17, 13}};
} // namespace

class PainterMaskFilters : public EngineState
{
};

// Median and erosion match the plain filters for every size, iteration count (odd counts
// end with the copy back) and thread count.
TEST_F(PainterMaskFilters, MedianAndErosionFollowTheirNeighbourhoods)
{
    for (const Size s : kSizes)
        for (int iterations : {0, 1, 2, 3})
            for (int threads : {1, 5})
            {
                SCOPED_TRACE(testing::Message()
                             << s.w << "x" << s.h << " it " << iterations << " threads " << threads);
                MP_thread_count = threads;
                const Mask in = noise16(std::size_t(s.w) * s.h, 77 + s.w);
                Mask median = in, eroded = in;
                EXPECT_EQ(MP_MT_CalcSPGrey16Median(iterations, s.w, s.h, median.data()), MP_SUCCESS);
                EXPECT_EQ(MP_MT_CalcSPGrey16Erode(iterations, s.w, s.h, eroded.data()), MP_SUCCESS);
                EXPECT_EQ(median, reference(in, s.w, s.h, iterations, medianRef));
                EXPECT_EQ(eroded, reference(in, s.w, s.h, iterations, erodeRef));
                for (std::size_t i = 0; i < in.size(); ++i)
                    ASSERT_LE(eroded[i], in[i]); // erosion never raises a value
            }
    // A lone bright pixel disappears in the median and shrinks in the erosion.
    Mask dot(25, 0);
    dot[12] = 60000;
    Mask med = dot, ero = dot;
    MP_MT_CalcSPGrey16Median(1, 5, 5, med.data());
    MP_MT_CalcSPGrey16Erode(1, 5, 5, ero.data());
    EXPECT_EQ(med[12], 0);
    EXPECT_EQ(ero[12], 60000 / 97);
}

TEST_F(PainterMaskFilters, RefusalsLeaveTheMaskUnchanged)
{
    Mask mask = noise16(12);
    const Mask before = mask;
    for (auto filter : {&MP_MT_CalcSPGrey16Median, &MP_MT_CalcSPGrey16Erode})
    {
        EXPECT_EQ(filter(1, 0, 3, mask.data()), MP_NORESOLUTION);
        EXPECT_EQ(filter(1, 4, 0, mask.data()), MP_NORESOLUTION);
        EXPECT_EQ(filter(1, 4, 3, nullptr), MP_ZEROPOINTER);
        MP_ClearBuffer();
        MP_SetAllocHook(&failingAlloc);
        EXPECT_EQ(filter(1, 4, 3, mask.data()), MP_OUTOFMEMORY);
        MP_SetAllocHook(nullptr);
        EXPECT_EQ(mask, before);
    }
}
