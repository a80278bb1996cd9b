/*
 * Tests the kernel geometry and loop step helpers that work on an MP_Params block.
 * MP_calcKernelGeometry fills lx with one odd half width per row offset dy, stored around the
 * centre index MP_MAX_KERNEL_HEIGHT, and sets lx_max to the largest of them. MP_calcLoopstep
 * derives a loop step from a step, a kernel size and cpu_loopstep_mulitplier. MP_applyLoopstep
 * writes that step back and cuts the kernel size to fit it.
 */
#include "engine/MP_Params.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Every lx entry is preset to 77, so a row that MP_calcKernelGeometry leaves untouched shows up as
// non-zero where the tests expect 0.
MP_Params blockWithExponent(float exponent)
{
    MP_Params params{};
    params.kernel_exponent = exponent;
    std::fill(std::begin(params.lx), std::end(params.lx), std::int16_t(77)); // must be cleared
    return params;
}

// lx is centred: row dy 0 sits at index MP_MAX_KERNEL_HEIGHT, and negative dy read the entries
// below it.
int lxAt(const MP_Params& params, int dy)
{
    return params.lx[MP_MAX_KERNEL_HEIGHT + dy];
}
} // namespace

TEST(KernelGeometry, RadiusZeroAndBeyondTheTable)
{
    MP_Params params = blockWithExponent(4.0f);
    // Radius 0 yields a single row of half width 1, so every other entry of the table must be 0.
    MP_calcKernelGeometry(0, &params);
    EXPECT_EQ(lxAt(params, 0), 1);
    EXPECT_EQ(params.lx_max, 1);
    EXPECT_EQ(std::count(std::begin(params.lx), std::end(params.lx), 0), MP_KERNEL_TABLE_SIZE - 1);

    params = blockWithExponent(4.0f);
    // At radius 501 lx_max still reports the radius, but no row is filled, so all
    // MP_KERNEL_TABLE_SIZE entries are 0.
    MP_calcKernelGeometry(501, &params);
    EXPECT_EQ(params.lx_max, 501);
    EXPECT_EQ(std::count(std::begin(params.lx), std::end(params.lx), 0), MP_KERNEL_TABLE_SIZE);
}

TEST(KernelGeometry, KnownHalfWidths)
{
    // Worked cases: exponent 2, r 10, dy 3 gives 10 x 0.7 = 7, already odd; exponent 1, r 4, dy 2
    // gives 4 x sqrt(0.75) = 3.46, which becomes 3; dy 0 turns 10 into 11 and 4 into 5.
    const struct
    {
        float exponent;
        int radius;
        int dy;
        int halfWidth;
    } cases[] = {
        // exponent 2: half width r (1 - |dy| / r), made odd
        {2.0f, 10, 0, 11},
        {2.0f, 10, 3, 7},
        {2.0f, 10, -3, 7},
        {2.0f, 10, 10, 1},
        // exponent 1: r sqrt(1 - (dy / r)^2), made odd
        {1.0f, 4, 0, 5},
        {1.0f, 4, 2, 3},
        {1.0f, 4, -4, 1},
    };
    for (const auto& c : cases)
    {
        MP_Params params = blockWithExponent(c.exponent);
        MP_calcKernelGeometry(c.radius, &params);
        EXPECT_EQ(lxAt(params, c.dy), c.halfWidth) << c.exponent << " r" << c.radius << " dy" << c.dy;
    }
}

// For each exponent and radius, every row must be symmetric in dy and 0 beyond the radius; rows
// inside it must be odd and at most radius + 1, and lx_max must equal the largest row.
TEST(KernelGeometry, OddSymmetricAndBoundedByRadius)
{
    for (float exponent : {0.5f, 1.0f, 2.0f, 4.0f, 10.0f})
        for (int radius : {1, 2, 3, 7, 50, 333, 500})
        {
            MP_Params params = blockWithExponent(exponent);
            MP_calcKernelGeometry(radius, &params);
            int largest = 0;
            for (int dy = -MP_MAX_KERNEL_HEIGHT; dy <= MP_MAX_KERNEL_HEIGHT; ++dy)
            {
                const int h = lxAt(params, dy);
                ASSERT_EQ(h, lxAt(params, -dy));
                if (std::abs(dy) > radius)
                    ASSERT_EQ(h, 0) << radius << " " << dy;
                else
                    ASSERT_TRUE(h % 2 == 1 && h <= radius + 1) << exponent << " r" << radius << " dy" << dy;
                largest = std::max(largest, h);
            }
            EXPECT_EQ(params.lx_max, largest);
        }
}

// The expected values fit loopstep + kernelsize / d, where d is the multiplier truncated and
// raised to at least 1: 2 + 10 / 4 = 4, 1 + 35 / 11 = 4, 3 + 7 / 17 = 3, 1 + 10 / 1 = 11.
TEST(KernelLoopstep, DivisorTruncatedAndNeverBelowOne)
{
    const struct
    {
        int loopstep;
        int kernelsize;
        float multiplier;
        int expected;
    } cases[] = {
        {2, 10, 4.9f, 4},  {1, 35, 11.4f, 4},
        {3, 7, 17.5f, 3},  {1, 10, 0.0f, 11}, // a block the runner did not complete
        {1, 10, 0.5f, 11}, {1, 10, -3.0f, 11},
    };
    for (const auto& c : cases)
    {
        MP_Params params{};
        params.cpu_loopstep_mulitplier = c.multiplier;
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelsize, &params), c.expected) << c.multiplier;
    }
}

// The step becomes the MP_calcLoopstep result, and the size is cut down to a multiple of it: step
// 4 turns size 10 into 8. A size cut to 0 is raised to 1, and a step of 0 becomes 1.
TEST(KernelLoopstep, KernelSizeBecomesMultipleOfStep)
{
    const struct
    {
        int loopstep;
        int kernelsize;
        float multiplier;
        int step;
        int size;
    } cases[] = {
        {2, 10, 4.9f, 4, 8},
        {1, 9, 17.5f, 1, 9},
        {3, 2, 10.0f, 3, 1}, // cut to 0, raised to 1
        {0, 0, 0.0f, 1, 1},  // a cleared block: no division by zero
    };
    for (const auto& c : cases)
    {
        MP_Params params{};
        params.cpu_loopstep_mulitplier = c.multiplier;
        int step = c.loopstep;
        int size = c.kernelsize;
        MP_applyLoopstep(&step, &size, &params);
        EXPECT_EQ(step, c.step);
        EXPECT_EQ(size, c.size);
    }
}
