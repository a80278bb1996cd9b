/*
 * Checks the engine's noise measures, its rectangle grid and related estimates against values
 * worked out independently in the test code. The images are synthetic, so an expected level
 * follows from a known sigma or from masks written out here. The usual path is an image, then
 * NoiseGridkspread for a rectangle table, then MP_EstimateDeNoiseAll, which writes a noise level
 * into the rectangles and returns the proposed strength. The thread count and the allocation hook
 * are global engine settings, so a change made by a test also governs the later calls in that
 * test. Some intermediate values are read from the printed text, because the calls do not return
 * them.
 */
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_NoiseEstimation.h"
#include "noise_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace noise_images;

namespace
{

// GoogleTest builds a new fixture object for each test, so SetUp gives every test the same
// starting settings whatever ran before it.
class NoiseEstimation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Four threads are the default here; tests that compare exact float sums or band splits
        // set their own count first.
        MP_thread_count = 4;
        MP_timing_output = 1;
        MP_UI_SetSliderPressed(0);
    }

private:
    // As a member it is constructed before SetUp changes the settings and destroyed after the test
    // body has ended, so its lifetime encloses every change a test makes.
    SavedEngineState m_saved;
};

// The level the measure should report for independent Gaussian noise of sigma in
// every channel: the channel sum has sigma sqrt(3), a third of it is sigma / sqrt(3),
// and the level is 10 x that on the 0..1 scale.
double expectedLevel(double sigma)
{
    // For sigma 500 this is 10 x 500 / 1.732 / 65535, about 0.044.
    return 10.0 * sigma / std::sqrt(3.0) / 65535.0;
}

// Adds the three interleaved channels of one pixel. The index is widened to size_t before the
// multiplication, and the sum is at most 3 x 65535 = 196605, so it fits an int.
int channelSum(const Image& image, int w, int x, int y)
{
    const std::uint16_t* p = &image[(std::size_t(y) * w + x) * 3];
    return p[0] + p[1] + p[2];
}

// Straightforward response sum with the masks written out in full, in scan order.
float referenceSum(const Image& image, int w, int size, int x0, int x1, int y0, int y1, int step)
{
    // The weights of each mask add up to zero, so a flat area gives a response of exactly 0. That
    // is why the tests on flat images can compare with 0.0f without a tolerance.
    static const int mask3[3][3] = {{1, -2, 1}, {-2, 4, -2}, {1, -2, 1}};
    static const int mask5[5][5] = {
        {0, -1, 2, -1, 0}, {-1, 2, -4, 2, -1}, {2, -4, 8, -4, 2}, {-1, 2, -4, 2, -1}, {0, -1, 2, -1, 0}};
    static const int mask7[7][7] = {{0, 0, 1, -2, 1, 0, 0},   {0, 1, -2, 4, -2, 1, 0},
                                    {1, -2, 4, -8, 4, -2, 1}, {-2, 4, -8, 12, -8, 4, -2},
                                    {1, -2, 4, -8, 4, -2, 1}, {0, 1, -2, 4, -2, 1, 0},
                                    {0, 0, 1, -2, 1, 0, 0}};
    // The masks reach r pixels to each side and nothing is clamped here: callers must keep x0 and
    // y0 at r or more, and x1 and y1 at most r short of the image edge.
    const int r = size / 2;
    // A float accumulator is deliberate for the exact comparisons: above 2^24 float additions
    // round, so the result depends on the type and on the order of the additions.
    float sum = 0.0f;
    for (int y = y0; y < y1; y += step)
        for (int x = x0; x < x1; x += step)
        {
            int response = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                {
                    // Any size other than 3 or 5 selects the 7 x 7 table, so only 3, 5 and 7 are
                    // valid arguments.
                    const int c = size == 3   ? mask3[dy + r][dx + r]
                                  : size == 5 ? mask5[dy + r][dx + r]
                                              : mask7[dy + r][dx + r];
                    response += c * channelSum(image, w, x + dx, y + dy);
                }
            // The absolute value is taken per position; summed with their signs, the responses to
            // noise would largely cancel out.
            sum += static_cast<float>(std::abs(response));
        }
    return sum;
}

// Turns a sum of absolute responses into a level. For Gaussian noise the mean absolute value times
// sqrt(pi / 2) is the sigma, and the 3 x 3 mask multiplies sigma by 6, the root of its squared
// weights (36). The count must not be 0, as it is a divisor.
float referenceLevel(float sum, long long count)
{
    // Constants and order of operations matter because results are compared with EXPECT_EQ:
    // replacing 0.33333f by an exact third, or computing in double, would change the last bits.
    const float sqrtHalfPi = std::sqrt(1.57079637f);
    return 10.0f * (sqrtHalfPi * sum * 0.33333f * (1.0f / 65535.0f) / static_cast<float>(6 * count));
}

// Proposed strength recomputed from the rectangles as the rule states it (no third-size pass).
float strengthFromTable(const MP_NoiseRects& rects, int w, int h)
{
    float weighted = 0.0f;
    float weights = 0.0f;
    for (const MP_NoiseRect& r : rects.entries)
    {
        // Low categories dominate: category 1 weighs e^6, about 403, and category 7 weighs 1. A
        // table with both is therefore ruled almost entirely by its smoothest cells.
        const float weight = std::exp(static_cast<float>(7 - r.category));
        weighted += weight * r.noise;
        weights += weight;
    }
    // An empty table has a weight sum of 0 and gives 0 here instead of a division by zero.
    const float t = weights > 0.0f ? weighted / weights : 0.0f;
    // The area ratio is capped at 1, so the strength stops growing with image size at 1050 x 1050
    // pixels. Its square root makes the scale follow the side length: 525 x 525 gives 0.25, then
    // 0.5.
    const float area = std::min(static_cast<float>(w) * static_cast<float>(h) / (1050.0f * 1050.0f), 1.0f);
    return std::clamp(std::sqrt(area) * t * 0.5f, 0.0f, 1.999f);
}

// Runs the callback with stdout redirected and returns what it printed. GoogleTest allows one
// stdout capture at a time, so calls must not be nested.
std::string captured(const std::function<void()>& run)
{
    ::testing::internal::CaptureStdout();
    // The flush after the callback happens while stdout is still redirected, so buffered text ends
    // up in the returned string.
    run();
    std::fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

// The value printed after `label` (scanf form, for example "( 33%%) - %f").
double printedValue(const std::string& out, const char* label, const char* format)
{
    // Parsing starts at the label, so the format has to begin with the label's own text, with each
    // percent sign doubled. It must read with %lf, since the target is a double.
    const auto at = out.find(label);
    if (at == std::string::npos) return std::nan("");
    // Stays NaN when the number does not match the format. NaN fails every EXPECT_GT and
    // EXPECT_NEAR, so missing output shows up as a failed test rather than as a plausible 0.
    double v = std::nan("");
    std::sscanf(out.c_str() + at, format, &v);
    return v;
}

} // namespace

TEST_F(NoiseEstimation, FlatImageHasOneCentreRectangleAndNoNoise)
{
    const int w = 200;
    const int h = 150;
    // A cell without any brightness range gets no category, so the grid finds nothing and falls
    // back to one 40 x 40 rectangle in the middle: x from 100 - 20 to 100 + 20, y from 75 - 20 to
    // 75 + 20.
    const Image image = flat(w, h, 20000);
    MP_NoiseRects rects;
    const std::string out = captured([&] { rects = NoiseGridkspread(w, h, image.data()); });

    ASSERT_EQ(rects.count(), 1);
    const MP_NoiseRect& r = rects.entries[0];
    EXPECT_EQ(r.category, 1);
    EXPECT_FLOAT_EQ(r.x0, 80.0f / 200.0f);
    EXPECT_FLOAT_EQ(r.x1, 120.0f / 200.0f);
    EXPECT_FLOAT_EQ(r.y0, 55.0f / 150.0f);
    EXPECT_FLOAT_EQ(r.y1, 95.0f / 150.0f);
    EXPECT_EQ(rects.minCategory, 1);
    EXPECT_EQ(rects.categorySpread, 1);
    EXPECT_NE(out.find("NoiseGridkspread: 0 - Count: 1\n"), std::string::npos);
    EXPECT_NE(out.find("ms Best Rectangles of 20x20 - Found: 1 - Min.Category: 1\n"), std::string::npos);

    EXPECT_EQ(MP_EstimateDeNoiseAll(w, h, image.data(), 1, rects), 0.0f);
    EXPECT_EQ(rects.entries[0].noise, 0.0f);
    EXPECT_EQ(MP_EstimateDeNoise(w, h, image.data(), 2), 0.0f);
    for (int size : {3, 5, 7})
        EXPECT_EQ(MP_EstimateDeNoiseKernelSize(w, h, image.data(), 1, size), 0.0f) << size;
    EXPECT_EQ(MP_EstimateContrast(w, h, image.data(), 0.01f), 0.0f);
}

TEST_F(NoiseEstimation, LevelsRiseWithSigmaAndMatchTheNoise)
{
    const int w = 240;
    const int h = 200;
    const double sigmas[] = {30.0, 120.0, 500.0, 2000.0, 6000.0};
    // Starting from 0 also requires each measure to be positive at the smallest sigma.
    float last[7] = {};
    for (double sigma : sigmas)
    {
        const Image image = gaussian(w, h, sigma);
        const float whole1 = MP_EstimateDeNoise(w, h, image.data(), 1);
        const float whole2 = MP_EstimateDeNoise(w, h, image.data(), 2);
        // The tolerance has to cover more than sampling noise: the divisor counts fewer positions
        // than are summed. At step 1 that is 236 x 196 against 238 x 198, which lifts the level by
        // about 2 percent.
        EXPECT_NEAR(whole1, expectedLevel(sigma), 0.1 * expectedLevel(sigma)) << sigma;
        EXPECT_NEAR(whole2, expectedLevel(sigma), 0.1 * expectedLevel(sigma)) << sigma;
        MP_NoiseRects rects = NoiseGridkspread(w, h, image.data());
        // The seven measures use different masks and areas, so they are not compared with each
        // other; each one only has to grow from one sigma to the next.
        const float levels[7] = {whole1,
                                 whole2,
                                 MP_EstimateDeNoiseAll(w, h, image.data(), 1, rects),
                                 MP_EstimateDeNoiseKernelSize(w, h, image.data(), 1, 3),
                                 MP_EstimateDeNoiseKernelSize(w, h, image.data(), 1, 5),
                                 MP_EstimateDeNoiseKernelSize(w, h, image.data(), 1, 7),
                                 MP_EstimateContrast(w, h, image.data(), 0.02f)};
        for (int i = 0; i < 7; ++i)
        {
            EXPECT_GT(levels[i], last[i]) << "measure " << i << " at sigma " << sigma;
            last[i] = levels[i];
        }
    }
}

TEST_F(NoiseEstimation, MeasuresEqualTheWrittenOutMasks)
{
    const int w = 61;
    const int h = 47;
    const Image image = gaussian(w, h, 900.0, 7);
    MP_thread_count = 1; // one band: one accumulator in scan order
    for (int step : {1, 2, 3})
    {
        // The sum runs over the image without its 1-pixel border, while the count takes off two
        // more per axis after dividing by the step. For width 61 and step 2, x takes 30 values but
        // the count uses 59 / 2 - 2 = 27.
        const float sum = referenceSum(image, w, 3, 1, w - 1, 1, h - 1, step);
        EXPECT_EQ(MP_EstimateDeNoise(w, h, image.data(), step),
                  referenceLevel(sum, (long long)((w - 2) / step - 2) * ((h - 2) / step - 2)))
            << step;
    }
    // Scale of the sum per mask size, indexed by radius - 1: size 3 takes 1.0, size 5 takes 0.6
    // and size 7 takes 0.32. The divisor 6 in referenceLevel stays the same for the three sizes.
    const float factors[] = {1.0f, 0.6f, 0.32f};
    for (int size : {3, 5, 7})
    {
        const int r = size / 2;
        // The sized measure leaves out r columns at each side but 3 rows at top and bottom
        // whatever the size. Its count assumes a 6-pixel loss on both axes: (55 / 2 - 2) x (41 / 2
        // - 2) = 25 x 18 here.
        const float sum = referenceSum(image, w, size, r, w - r, 3, h - 3, 2) * factors[r - 1];
        EXPECT_EQ(MP_EstimateDeNoiseKernelSize(w, h, image.data(), 2, size),
                  referenceLevel(sum, (long long)((w - 6) / 2 - 2) * ((h - 6) / 2 - 2)))
            << size;
    }
    // Without work memory the measure goes pixel by pixel, to the same sums.
    const float level = MP_EstimateDeNoise(w, h, image.data(), 1);
    // The hook makes the engine's requests for memory fail. The return type is spelled out because
    // a bare nullptr would give the lambda the type nullptr_t, which does not convert to a
    // function returning void*.
    MP_SetAllocHook([](std::size_t) -> void* { return nullptr; });
    EXPECT_EQ(MP_EstimateDeNoise(w, h, image.data(), 1), level);
    // Removing the hook here lets the remaining checks of this test run with memory again.
    MP_SetAllocHook(nullptr);

    // Any other size means 3.
    EXPECT_EQ(MP_EstimateDeNoiseKernelSize(w, h, image.data(), 2, 4),
              MP_EstimateDeNoiseKernelSize(w, h, image.data(), 2, 3));

    // Each rectangle is measured from its clamped pixel bounds.
    MP_NoiseRects rects;
    // The first rectangle lies inside the image, the second reaches beyond it on three sides. The
    // preset noise of 0 is overwritten by the measurement.
    rects.entries = {MP_NoiseRect{1, 0.1f, 0.6f, 0.2f, 0.9f, 0.0f},
                     MP_NoiseRect{3, -0.5f, 2.0f, -1.0f, 0.5f, 0.0f}};
    MP_EstimateDeNoiseAll(w, h, image.data(), 1, rects);
    // Fractions are truncated to pixels: on 61 x 47 the bounds become x 6 to 36 and y 9 to 42, so
    // the count is (30 - 4) x (33 - 4) = 754.
    const int x0 = int(0.1f * w), x1 = int(0.6f * w), y0 = int(0.2f * h), y1 = int(0.9f * h);
    EXPECT_EQ(rects.entries[0].noise, referenceLevel(referenceSum(image, w, 3, x0, x1, y0, y1, 1),
                                                     (long long)(x1 - x0 - 4) * (y1 - y0 - 4)));
    // The second rectangle is cut to the 1-pixel border, x 1 to 60 and y from 1, while its lower
    // end stays at int(23.5) = 23.
    const int cy1 = int(0.5f * h);
    EXPECT_EQ(rects.entries[1].noise, referenceLevel(referenceSum(image, w, 3, 1, w - 1, 1, cy1, 1),
                                                     (long long)(w - 2 - 4) * (cy1 - 1 - 4)));
}

TEST_F(NoiseEstimation, BandsAndThreadCountsAgree)
{
    const int w = 200;
    const int h = 173;
    const Image image = gaussian(w, h, 1500.0, 3);
    MP_thread_count = 1;
    const float one = MP_EstimateDeNoise(w, h, image.data(), 1);
    const float oneKernel = MP_EstimateDeNoiseKernelSize(w, h, image.data(), 1, 3);
    // More bands than 32: every band keeps its own slot.
    for (int threads : {3, 8, 40})
    {
        MP_thread_count = threads;
        // Agreement is relative and not exact, because each band adds up its own part and the
        // float rounding changes with the split.
        EXPECT_NEAR(MP_EstimateDeNoise(w, h, image.data(), 1), one, 1e-5 * one) << threads;
        EXPECT_NEAR(MP_EstimateDeNoiseKernelSize(w, h, image.data(), 1, 3), oneKernel, 1e-5 * oneKernel)
            << threads;
    }
}

TEST_F(NoiseEstimation, ProposedStrengthFollowsTheRectangles)
{
    // A quarter of 1050 x 1050: half of what the unscaled rule gives.
    const int w = 525;
    const int h = 525;
    const Image image = gaussian(w, h, 1200.0, 5);
    MP_NoiseRects rects = NoiseGridkspread(w, h, image.data());
    // Sixteen rectangles are enough for the grid's spread search, so this table is well filled and
    // not the single fallback rectangle.
    ASSERT_GT(rects.count(), 15);
    const float v = MP_EstimateDeNoiseAll(w, h, image.data(), 1, rects);
    EXPECT_GT(v, 0.0f);
    EXPECT_FLOAT_EQ(v, strengthFromTable(rects, w, h));

    // A checkerboard measures far above the ceiling: clamped to 1.999.
    const int c = 300;
    // White falls where x + y is even, so the mask responds with 8 x 196605 at every position.
    // That is a level of about 16.7, and 16.7 x 300 / 1050 x 0.5 is about 2.4, above the ceiling.
    Image board = flat(c, c, 0);
    for (int y = 0; y < c; ++y)
        for (int x = (y & 1); x < c; x += 2)
            std::fill_n(pixel(board, c, x, y), 3, std::uint16_t(65535));
    MP_NoiseRects boardRects = NoiseGridkspread(c, c, board.data());
    EXPECT_EQ(MP_EstimateDeNoiseAll(c, c, board.data(), 1, boardRects), 1.999f);
}

TEST_F(NoiseEstimation, ThirdSizeMeasurementFromTheSizeLimitOn)
{
    // The limit differs between the axes: a width of 1050 is enough, but a height of 1050 is not
    // and 1051 is. This is why tests that need the third-size pass use 1050 x 1051.
    const struct
    {
        int w, h;
        bool third;
    } cases[] = {{1049, 2000, false}, {2000, 1050, false}, {1050, 1051, true}};
    for (const auto& c : cases)
    {
        const Image image = flat(c.w, c.h, 30000);
        MP_NoiseRects rects = NoiseGridkspread(c.w, c.h, image.data());
        // Starts at a value the estimate cannot return, so the check for 0 proves that the
        // callback ran and assigned it.
        float v = -1.0f;
        const std::string out =
            captured([&] { v = MP_EstimateDeNoiseAll(c.w, c.h, image.data(), 1, rects); });
        EXPECT_EQ(v, 0.0f);
        EXPECT_NE(out.find("Estimate DeNoise (100%) - 0.000000\n"), std::string::npos);
        EXPECT_EQ(out.find("Estimate DeNoise ( 33%)") != std::string::npos, c.third) << c.w << "x" << c.h;
        EXPECT_NE(out.find("ms Estimate DeNoise (All) - 0.000000\n"), std::string::npos);
    }
}

TEST_F(NoiseEstimation, CoarseNoiseRaisesTheEstimate)
{
    const int w = 1050;
    const int h = 1051;
    const Image image = blocky(w, h, 6, 800.0);
    MP_NoiseRects rects = NoiseGridkspread(w, h, image.data());
    float v = 0.0f;
    const std::string out = captured([&] { v = MP_EstimateDeNoiseAll(w, h, image.data(), 1, rects); });
    const double first = printedValue(out, "Estimate DeNoise (100%)", "Estimate DeNoise (100%%) - %lf");
    const double third = printedValue(out, "Estimate DeNoise ( 33%)", "Estimate DeNoise ( 33%%) - %lf");
    const double from = printedValue(out, "Adapting Noise value from", "Adapting Noise value from %lf");
    // If "Adapting" is missing, the inner find returns npos and the outer search from there finds
    // nothing either, so the assertion below stops the test before substr is used.
    const auto to = out.find(" to ", out.find("Adapting"));
    ASSERT_NE(to, std::string::npos) << out;
    const double adapted = std::stod(out.substr(to + 4));
    // The correction applies to the excess of the third-size value over twice the full-size value.
    // With 1 and 4 it gives 1 + (4 - 2) x 0.333 = 1.666.
    EXPECT_GT(third, 2.0 * first);
    EXPECT_NEAR(from, first, 1e-6);
    EXPECT_NEAR(adapted, first + (third - 2.0 * first) * 0.333, 1e-3);
    // The printed values are 50 times the internal t, hence the division: a printed 10 means t =
    // 0.2 and a strength of 0.1.
    EXPECT_NEAR(v, adapted / 50.0 * 0.5, 1e-5); // images of 1050 x 1050 and more return t / 2
}

TEST_F(NoiseEstimation, EmptyTableMeasuresTheWholeImage)
{
    const int w = 300;
    const int h = 240;
    // With no table the result is still scaled by area: 72000 / 1102500 has the root 0.256, and
    // half of that is about 0.128.
    const float scale = std::sqrt(300.0f * 240.0f / (1050.0f * 1050.0f)) * 0.5f;

    // Fine noise: the third-size copy measures less, the full-size value stands.
    const Image fine = gaussian(w, h, 1000.0, 11);
    const float t = MP_EstimateDeNoiseKernelSize(w, h, fine.data(), 1, 3);
    MP_NoiseRects none;
    EXPECT_FLOAT_EQ(MP_EstimateDeNoiseAll(w, h, fine.data(), 1, none), scale * t);
    // The whole-image fallback must not leave an entry in the caller's table, as the same object
    // is passed again below.
    EXPECT_TRUE(none.empty());

    // Coarse noise: the copy measures more and the two are averaged.
    const Image coarse = blocky(w, h, 6, 1000.0);
    const float full = MP_EstimateDeNoiseKernelSize(w, h, coarse.data(), 1, 3);
    const float v = MP_EstimateDeNoiseAll(w, h, coarse.data(), 1, none);
    // An average of the two values above 1.2 times the full one means that the copy measured more
    // than 1.4 times as much.
    EXPECT_GT(v, scale * full * 1.2f);

    // Without the copy's buffer the full-size value stays.
    MP_SetAllocHook([](std::size_t) -> void* { return nullptr; });
    EXPECT_FLOAT_EQ(MP_EstimateDeNoiseAll(w, h, coarse.data(), 1, none), scale * full);
}

TEST_F(NoiseEstimation, CellCategoriesFollowMeanAndRange)
{
    // One row of cells 20 pixels apart; each cell square is 19 x 19 around (20 i + 10, 10),
    // grey at `value` but for one pixel at `low` and one at `high`.
    const struct
    {
        // Pairs of entries sit on either side of a bound. A range of 6399 is category 1 and 6400
        // is 2; 13567 is 2 and 13568 is 3; 59391 is 7 and 59392 has none, written as 0. Brightness
        // counts too: with a range of 10, grey 1024 qualifies and 1023 does not, and with a range
        // of 6400, grey 2050 does and 2047 does not.
        int value, low, high, category;
    } cells[] = {
        {30000, 30000, 30001, 1}, {30000, 30000, 36399, 1}, {30000, 30000, 36400, 2},
        {30000, 30000, 43567, 2}, {30000, 30000, 43568, 3}, {30000, 3000, 62391, 7},
        {30000, 3000, 62392, 0},  {30000, 30000, 30000, 0}, {1024, 1024, 1034, 1},
        {1023, 1023, 1033, 0},    {2047, 2047, 2057, 1},    {2047, 2047, 8447, 0},
        {2050, 2050, 8450, 2},    {64511, 64511, 64521, 1}, {64600, 64600, 64610, 0},
        {7200, 7200, 57200, 7},   {6000, 6000, 56000, 0},
    };
    const int n = int(std::size(cells));
    // The grid leaves out the last 20 pixels on each axis, so n cells need room for n + 1, and a
    // height of 40 yields a single row.
    const int w = 20 * (n + 1);
    const int h = 40;
    Image image = flat(w, h, 0);
    for (int i = 0; i < n; ++i)
    {
        const int xc = 20 * i + 10;
        for (int y = 1; y <= 19; ++y)
            for (int x = xc - 9; x <= xc + 9; ++x)
                std::fill_n(pixel(image, w, x, y), 3, std::uint16_t(cells[i].value));
        // Single pixels set the range of the cell while hardly moving its mean: 50000 spread over
        // 361 pixels adds about 139.
        std::fill_n(pixel(image, w, xc, 10), 3, std::uint16_t(cells[i].high));
        std::fill_n(pixel(image, w, xc + 1, 10), 3, std::uint16_t(cells[i].low));
    }
    const MP_NoiseRects rects = NoiseGridkspread(w, h, image.data());
    int entry = 0;
    for (int i = 0; i < n; ++i)
    {
        // Cells without a category leave no entry, so the table index advances separately from the
        // cell index. This also checks that the table keeps scan order.
        if (cells[i].category == 0) continue;
        ASSERT_LT(entry, rects.count());
        const MP_NoiseRect& r = rects.entries[std::size_t(entry++)];
        EXPECT_EQ(r.category, cells[i].category) << "cell " << i;
        EXPECT_FLOAT_EQ(r.x0, float(20 * i) * (1.0f / float(w))) << "cell " << i;
        EXPECT_FLOAT_EQ(r.x1, float(20 * i + 20) * (1.0f / float(w))) << "cell " << i;
        EXPECT_FLOAT_EQ(r.y0, 0.0f);
        EXPECT_FLOAT_EQ(r.y1, 20.0f / 40.0f);
    }
    EXPECT_EQ(rects.count(), entry);
    EXPECT_EQ(rects.minCategory, 1);

    // Without memory for the cell table the cells are classified one by one, alike.
    MP_SetAllocHook([](std::size_t) -> void* { return nullptr; });
    const MP_NoiseRects oneByOne = NoiseGridkspread(w, h, image.data());
    ASSERT_EQ(oneByOne.count(), rects.count());
    for (std::size_t i = 0; i < rects.entries.size(); ++i)
        EXPECT_EQ(oneByOne.entries[i].category, rects.entries[i].category) << i;
}

// The search counts the cells from the lowest category up to that category plus the spread, and
// widens the spread until it has 16. With 15 cells of category 1 and one of category 3 it stops at
// spread 2. If the table holds fewer than 16 cells, the stored spread ends one above the last
// printed one, as in the case that prints 2 and stores 3.
TEST_F(NoiseEstimation, SpreadSearchWidensUntilEnoughRectangles)
{
    // 20 (n + 1) x 40 pixels: one row of n cells, each flat with one brighter pixel.
    auto table = [](std::initializer_list<int> ranges)
    {
        const int n = int(ranges.size());
        const int w = 20 * (n + 1);
        Image image = flat(w, 40, 10000);
        int i = 0;
        // The base grey of 10000 leaves room for the largest range used here: 10000 + 50000 still
        // fits 16 bits.
        for (int range : ranges)
            std::fill_n(pixel(image, w, 20 * i++ + 10, 10), 3, std::uint16_t(10000 + range));
        MP_NoiseRects rects;
        const std::string out = captured([&] { rects = NoiseGridkspread(w, 40, image.data()); });
        return std::make_pair(rects, out);
    };
    const struct
    {
        std::initializer_list<int> ranges; // 100: category 1, 20000: category 3, 50000: category 7
        int count, minimum, spread;
        const char* lastLine;
    } cases[] = {
        {{100, 100, 100, 100, 100}, 5, 1, 1, "NoiseGridkspread: 0 - Count: 5\n"},
        {{100, 20000, 20000, 100, 20000}, 5, 1, 3, "NoiseGridkspread: 2 - Count: 5\n"},
        {{50000, 50000}, 2, 7, 1, "NoiseGridkspread: 0 - Count: 2\n"},
        {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 20000},
         17,
         1,
         0,
         "NoiseGridkspread: 0 - Count: 16\n"},
        {{100, 20000, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
         16,
         1,
         2,
         "NoiseGridkspread: 2 - Count: 16\n"},
    };
    for (const auto& c : cases)
    {
        const auto [rects, out] = table(c.ranges);
        // The table keeps every categorised cell, even beyond the chosen spread: in the fourth
        // case it has 17 entries although the printed count is 16.
        EXPECT_EQ(rects.count(), c.count);
        EXPECT_EQ(rects.minCategory, c.minimum);
        EXPECT_EQ(rects.categorySpread, c.spread);
        EXPECT_NE(out.find(c.lastLine), std::string::npos) << out;
    }
}

TEST_F(NoiseEstimation, GridOfA1000By700Image)
{
    const int w = 1000;
    const int h = 700;
    const Image image = gaussian(w, h, 300.0, 9);
    const MP_NoiseRects rects = NoiseGridkspread(w, h, image.data());
    // 1000 / 20 - 1 = 49 columns and 700 / 20 - 1 = 34 rows. The last cell starts at column 48 x
    // 20 = 960 and row 33 x 20 = 660, and ends 20 pixels before the edges.
    ASSERT_EQ(rects.count(), 49 * 34);
    EXPECT_FLOAT_EQ(rects.entries[0].x0, 0.0f);
    EXPECT_FLOAT_EQ(rects.entries[0].y1, 20.0f * (1.0f / 700.0f));
    const MP_NoiseRect& last = rects.entries[49 * 34 - 1];
    EXPECT_FLOAT_EQ(last.x0, 960.0f * (1.0f / 1000.0f));
    EXPECT_FLOAT_EQ(last.x1, 980.0f * (1.0f / 1000.0f));
    EXPECT_FLOAT_EQ(last.y0, 660.0f * (1.0f / 700.0f));
    EXPECT_FLOAT_EQ(last.y1, 680.0f * (1.0f / 700.0f));
    EXPECT_EQ(rects.categorySpread, 0);
}

// The cells are shared out one by one, not by grid rows: the table (which cells, in scan
// order, with their categories) is the same on 1, 3, 8 and more threads than cells, also on
// a grid whose cell count is not a multiple of the thread count.
TEST_F(NoiseEstimation, GridIsTheSameOnAnyNumberOfThreads)
{
    const int w = 517;
    const int h = 389;
    Image image = gaussian(w, h, 700.0, 21);
    // Brightness rising to the right and textured bands lower down: several categories and
    // cells that none takes.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* p = pixel(image, w, x, y);
            // The lift runs from -30000 at the left edge to +31920 at x = 516. In every third band
            // of 40 rows, alternate 3-pixel columns get another 9000, which raises the range
            // within the cells.
            const int lift = 120 * x - 30000 + ((y / 40) % 3 == 2 ? 9000 * ((x / 3) % 2) : 0);
            for (int c = 0; c < 3; ++c)
                p[c] = clamp16(double(p[c]) + lift);
        }
    auto table = [&](int threads)
    {
        MP_thread_count = threads;
        const MP_NoiseRects rects = NoiseGridkspread(w, h, image.data());
        std::vector<float> entries;
        for (const MP_NoiseRect& r : rects.entries)
            entries.insert(entries.end(), {float(r.category), r.x0, r.x1, r.y0, r.y1});
        // These two values are appended even for an empty table, so a size above 2 proves that
        // there is at least one rectangle.
        entries.push_back(float(rects.minCategory));
        entries.push_back(float(rects.categorySpread));
        return entries;
    };
    const std::vector<float> one = table(1);
    ASSERT_GT(one.size(), 2u);
    for (int threads : {3, 8, 1000})
        EXPECT_EQ(table(threads), one) << threads;
}

TEST_F(NoiseEstimation, TinyImagesMeasureNothing)
{
    for (int n : {1, 6, 10, 49})
    {
        for (bool noisy : {false, true})
        {
            Image image = noisy ? gaussian(n, n, 2000.0, 13) : flat(n, n, 25000);
            // The order matters for the index list below: 0 and 1 are the whole image at steps 2
            // and 1, 2 and 3 the sized masks, 4 gamma and 5 contrast.
            const float values[] = {MP_EstimateDeNoise(n, n, image.data(), 2),
                                    MP_EstimateDeNoise(n, n, image.data(), 1),
                                    MP_EstimateDeNoiseKernelSize(n, n, image.data(), 1, 3),
                                    MP_EstimateDeNoiseKernelSize(n, n, image.data(), 1, 7),
                                    MP_EstimateGamma(n, n, image.data()),
                                    MP_EstimateContrast(n, n, image.data(), 0.4f)};
            for (float v : values)
            {
                EXPECT_TRUE(std::isfinite(v)) << n;
                EXPECT_GE(v, 0.0f) << n;
            }
            MP_NoiseRects rects;
            const float empty = MP_EstimateDeNoiseAll(n, n, image.data(), 1, rects);
            rects = NoiseGridkspread(n, n, image.data());
            const float table = MP_EstimateDeNoiseAll(n, n, image.data(), 1, rects);
            // The display draws into the image, so it comes after the measurements; the next round
            // builds a new image.
            MP_UI_ShowDeNoiseRectangles(n, n, image.data(), rects);
            for (float v : {empty, table})
            {
                EXPECT_TRUE(std::isfinite(v)) << n;
                EXPECT_GE(v, 0.0f) << n;
                if (!noisy || n < 10)
                {
                    EXPECT_EQ(v, 0.0f) << n << (noisy ? " noisy" : " flat");
                }
            }
            // Nothing measurable at 1 x 1; at 6 x 6 neither step 2 nor the 6-pixel border of the sized masks.
            const std::vector<int> zero = !noisy || n == 1 ? std::vector<int>{0, 1, 2, 3, 5}
                                          : n == 6         ? std::vector<int>{0, 2, 3}
                                                           : std::vector<int>{};
            for (int i : zero)
                EXPECT_EQ(values[i], 0.0f) << n << " measure " << i;
        }
    }
}

TEST_F(NoiseEstimation, NothingMeasurableGivesZero)
{
    // Counts with a factor of 0 or below: 6 pixels at step 2, 3 or 4 pixels at step 1
    // (a 3 x 3 image has a count of (-1) x (-1) = 1 and a single response).
    const Image wide = gaussian(6, 80, 3000.0, 17);
    EXPECT_EQ(MP_EstimateDeNoise(6, 80, wide.data(), 2), 0.0f);
    EXPECT_GT(MP_EstimateDeNoise(6, 80, wide.data(), 1), 0.0f);
    const Image narrow = gaussian(3, 80, 3000.0, 17);
    EXPECT_EQ(MP_EstimateDeNoise(3, 80, narrow.data(), 1), 0.0f);
    // Both factors are negative here, so testing the sign of the product alone would let this
    // image through; each factor has to be positive by itself.
    const Image square = gaussian(3, 3, 3000.0, 17);
    EXPECT_EQ(MP_EstimateDeNoise(3, 3, square.data(), 1), 0.0f);
    EXPECT_EQ(MP_EstimateDeNoise(3, 3, nullptr, 1), 0.0f);

    // Gamma needs two columns; contrast needs a copy of at least 5 x 5 pixels.
    const Image column = flat(1, 50, 40000);
    EXPECT_EQ(MP_EstimateGamma(1, 50, column.data()), 0.0f);
    const Image four = gaussian(4, 80, 3000.0, 17);
    EXPECT_EQ(MP_EstimateContrast(4, 80, four.data(), 1.0f), 0.0f);
    EXPECT_EQ(MP_EstimateContrast(6, 80, wide.data(), 0.0f), 0.0f);
    EXPECT_GT(MP_EstimateContrast(6, 80, wide.data(), 1.0f), 0.0f);

    // A rectangle too narrow to measure records 0, not a negative level.
    const Image image = gaussian(100, 100, 3000.0, 19);
    MP_NoiseRects rects;
    // The first rectangle is at most 3 pixels wide, so its count has a negative factor. The preset
    // -1 shows that the measurement really writes the 0.
    rects.entries = {MP_NoiseRect{1, 0.50f, 0.53f, 0.1f, 0.9f, -1.0f},
                     MP_NoiseRect{1, 0.20f, 0.80f, 0.2f, 0.8f, -1.0f}};
    MP_EstimateDeNoiseAll(100, 100, image.data(), 1, rects);
    EXPECT_EQ(rects.entries[0].noise, 0.0f);
    EXPECT_GT(rects.entries[1].noise, 0.0f);
}

TEST_F(NoiseEstimation, GammaIsTheMeanBrightness)
{
    // Bands of an even number of rows sample exactly the rows the divisor counts.
    for (int threads : {1, 4, 8})
    {
        // 48 rows split over 4 or 8 threads make bands of 12 or 6 rows, both even.
        MP_thread_count = threads;
        // The channels are 0.2, 0.4 and 0.6 of full scale, so the mean is 0.4 only if the three
        // count equally.
        const Image image = flat(64, 48, 13107, 26214, 39321); // mean 0.4
        EXPECT_NEAR(MP_EstimateGamma(64, 48, image.data()), 0.4f, 1e-4) << threads;
    }
    MP_thread_count = 1;
    const Image white = flat(10, 10, 65535);
    EXPECT_NEAR(MP_EstimateGamma(10, 10, white.data()), 1.0f, 1e-4); // 5 x 5 samples, divisor 5 x 10 / 2
}

TEST_F(NoiseEstimation, ContrastWithoutScratchBufferIsTheFallback)
{
    const Image image = gaussian(80, 60, 2000.0, 23);
    // The buffer is cleared before the failing hook is set, so the estimate has to ask for memory
    // again and gets none. The fallback is a fixed 0.01, not the argument 0.001.
    MP_ClearBuffer();
    MP_SetAllocHook([](std::size_t) -> void* { return nullptr; });
    EXPECT_EQ(MP_EstimateContrast(80, 60, image.data(), 0.001f), 0.01f);
    MP_SetAllocHook(nullptr);
    const float sigma = MP_EstimateContrast(80, 60, image.data(), 0.001f);
    EXPECT_GT(sigma, 0.0f);
    EXPECT_LT(sigma, 0.05f);
}

TEST_F(NoiseEstimation, LuminanceWeightsFromColourBalance)
{
    const struct
    {
        const char* name;
        Image image;
        bool neutral;
    } cases[] = {
        {"grey", flat(40, 30, 30000), true},
        {"black", flat(40, 30, 0), true},
        {"white", flat(40, 30, 65535), true},
        {"warm", flat(40, 30, 40000, 22000, 18000), false},
    };
    for (const auto& c : cases)
    {
        for (int multithreaded : {0, 1})
        {
            // Negative presets make sure that the weights checked below were written by this call
            // and are not left over from the previous case.
            MP_luminance_weights[0] = MP_luminance_weights[1] = MP_luminance_weights[2] = -1.0f;
            MP_EstimateLuminanceWeights(c.image.data(), 40, 30, multithreaded);
            const float r = MP_luminance_weights[0];
            const float g = MP_luminance_weights[1];
            const float b = MP_luminance_weights[2];
            EXPECT_NEAR(r + g + b, 1.0f, 1e-5) << c.name;
            if (c.neutral)
            {
                EXPECT_NEAR(r, 1.0f / 3.0f, 1e-5) << c.name;
                EXPECT_NEAR(g, 1.0f / 3.0f, 1e-5) << c.name;
                EXPECT_NEAR(b, 1.0f / 3.0f, 1e-5) << c.name;
            }
            else
            {
                // The red cast is widened until blue drops to 0.2.
                EXPECT_GT(r, 0.45f) << c.name;
                EXPECT_GT(g, b) << c.name;
                EXPECT_LE(b, 0.2f) << c.name;
            }
        }
    }
    // A missing image resets the weights to equal thirds; the changed first weight makes that
    // reset visible.
    MP_luminance_weights[0] = 0.5f;
    MP_EstimateLuminanceWeights(nullptr, 40, 30, 1);
    EXPECT_NEAR(MP_luminance_weights[0], 1.0f / 3.0f, 1e-6);
}

TEST_F(NoiseEstimation, RectangleDisplayMarksTheMeasuredAreas)
{
    const int w = 200;
    const int h = 200;
    Image image = flat(w, h, 40000, 20000, 10000);
    MP_NoiseRects rects;
    rects.entries = {MP_NoiseRect{2, 0.25f, 0.75f, 0.25f, 0.75f, 0.0f},
                     MP_NoiseRect{4, 0.0f, 0.1f, 0.0f, 0.1f, 0.0f}}; // outside the shown categories
    // Shown are the categories from the minimum up to minimum plus spread, here 2 and 3, so the
    // category 4 rectangle must be treated as outside.
    rects.minCategory = 2;
    rects.categorySpread = 1;
    const std::string out = captured([&] { MP_UI_ShowDeNoiseRectangles(w, h, image.data(), rects); });
    EXPECT_NE(out.find(" ms MP_UI_ShowDeNoiseRectangles\n"), std::string::npos);

    // Inside keeps its colour; outside is grey: g = 22500, ((g - 0x7FFF) >> 2) + 0x7FFF.
    EXPECT_EQ(pixel(image, w, 100, 100)[0], 40000);
    EXPECT_EQ(pixel(image, w, 100, 100)[2], 10000);
    // Columns 2 and 10 on row 5 lie inside the hidden category 4 rectangle, column 190 lies in no
    // rectangle; the three must look the same.
    for (int x : {2, 10, 190})
    {
        const std::uint16_t* p = pixel(image, w, x, 5);
        // The grey is (40000 + 2 x 20000 + 10000) / 4 = 22500. The difference to 32767 is -10267,
        // and the right shift rounds down to -2567, which gives 30200; a division would truncate
        // to -2566 and be off by one.
        EXPECT_EQ(p[0], 30200);
        EXPECT_EQ(p[1], 30200);
        EXPECT_EQ(p[2], 30200);
    }
    // The outline runs near the rectangle's edge (x = 50 and 150) and nowhere else on this row.
    int outline = 0;
    for (int x = 0; x < w; ++x)
        if (pixel(image, w, x, 100)[0] == 0xD1EB)
        {
            ++outline;
            EXPECT_TRUE(std::abs(x - 50) <= 6 || std::abs(x - 150) <= 6) << x;
        }
    // Two edges cross this row, each at least 3 pixels wide.
    EXPECT_GE(outline, 2 * 3);

    // Below 50 pixels nothing is blurred: the outline sits on the rectangle's edge.
    const int n = 40;
    Image small = flat(n, n, 40000, 20000, 10000);
    // Leaves the category 2 rectangle, which covers columns 10 to 29 of the 40-pixel image.
    rects.entries.resize(1);
    MP_UI_ShowDeNoiseRectangles(n, n, small.data(), rects);
    EXPECT_EQ(pixel(small, n, 10, 20)[0], 0xD1EB); // the rectangle's first column, painted r = 1 wide
    EXPECT_EQ(pixel(small, n, 9, 20)[0], 0xD1EB);
    EXPECT_EQ(pixel(small, n, 7, 20)[0], 30200);
    EXPECT_EQ(pixel(small, n, 20, 20)[0], 40000);

    // Without the mask buffer the image stays as it is.
    Image untouched = flat(n, n, 40000, 20000, 10000);
    const Image before = untouched;
    MP_SetAllocHook([](std::size_t) -> void* { return nullptr; });
    MP_UI_ShowDeNoiseRectangles(n, n, untouched.data(), rects);
    EXPECT_EQ(untouched, before);
}

TEST_F(NoiseEstimation, MeasureReadsOnlyItsBoxes)
{
    // Photographs whose rectangles leave much out (a black frame, a clipped sky) and one
    // where they cover nearly all, at sizes below and from the third-size copy on, and
    // with an empty table: whatever lies outside the boxes, the measure stays the same.
    struct SCase
    {
        const char* name;
        int w, h;
        bool table;
    };
    for (const SCase c : {SCase{"framed", 1100, 1060, true}, SCase{"framed small", 700, 500, true},
                          SCase{"plain", 1050, 1051, true}, SCase{"no table", 400, 300, false}})
    {
        SCOPED_TRACE(c.name);
        Image image = gaussian(c.w, c.h, 1500.0, 7);
        if (std::string(c.name) != "plain")
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                {
                    // Values of 0 to 6 in the frame and 65531 to 65535 in the sky are too dark and
                    // too bright for a category, so these cells yield no rectangles. Where both
                    // apply, the sky is written last and wins.
                    const bool frame = x < c.w / 3 || y < c.h / 4;
                    const bool sky = y > 3 * c.h / 4;
                    if (frame) std::fill_n(pixel(image, c.w, x, y), 3, std::uint16_t(x % 7));
                    if (sky) std::fill_n(pixel(image, c.w, x, y), 3, std::uint16_t(65535 - x % 5));
                }
        MP_NoiseRects rects;
        if (c.table) rects = NoiseGridkspread(c.w, c.h, image.data());
        const float expected = MP_EstimateDeNoiseAll(c.w, c.h, image.data(), 1, rects);

        const std::vector<MP_PixelBox> boxes = MP_NoiseMeasurementBoxes(c.w, c.h, rects);
        ASSERT_FALSE(boxes.empty());
        // One flag per pixel, since boxes may overlap; x1 and y1 are exclusive.
        std::vector<char> read(size_t(c.w) * c.h, 0);
        for (const MP_PixelBox& b : boxes)
        {
            ASSERT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= c.w && b.y1 <= c.h && b.x0 < b.x1 && b.y0 < b.y1);
            for (int y = b.y0; y < b.y1; ++y)
                std::fill(read.begin() + std::ptrdiff_t(y) * c.w + b.x0,
                          read.begin() + std::ptrdiff_t(y) * c.w + b.x1, char(1));
        }
        Image scrambled = image;
        std::int64_t outside = 0;
        for (size_t i = 0; i < read.size(); ++i)
            if (read[i] == 0)
            {
                ++outside;
                // The replacement depends on the position alone, so a failure repeats exactly, and
                // it varies from pixel to pixel, so a stray read would change the mask responses.
                for (int k = 0; k < 3; ++k)
                    scrambled[i * 3 + k] = std::uint16_t((i * 2654435761u + k * 40503u) >> 16);
            }
        if (!c.table)
        {
            EXPECT_EQ(outside, 0);
        }
        else if (std::string(c.name) != "plain")
        {
            // Makes sure that a good part of the image was really scrambled; otherwise the
            // comparison below would prove little.
            EXPECT_GT(outside, std::int64_t(c.w) * c.h / 3);
        }
        const float measured = MP_EstimateDeNoiseAll(c.w, c.h, scrambled.data(), 1, rects);
        // Exact equality holds because both runs use the same boxes and thread count, hence the
        // same order of additions. A positive level rules out that two zeros were compared.
        EXPECT_EQ(measured, expected);
        EXPECT_GT(expected, 0.0f);
    }
}

// Two measurements on two threads at once, each on a picture of its own, pick and measure
// exactly the rectangles each picks and measures alone: the rectangles are the result of
// their measurement, not a table the two share.
TEST_F(NoiseEstimation, TwoMeasurementsOnTwoThreadsKeepTheirOwnRectangles)
{
    struct SPicture
    {
        int w, h;
        Image image;
    };
    // From the third-size copy's limit on and below it, fine and coarse noise: other
    // rectangles, other categories, other levels.
    const SPicture pictures[2] = {{1100, 1060, gaussian(1100, 1060, 900.0, 31)},
                                  {640, 480, blocky(640, 480, 3, 2500.0, 32)}};
    // Holds one measurement with its own table, so the two threads share no result object.
    struct SOutcome
    {
        MP_NoiseRects rects;
        float strength = 0.0f;
    };
    auto measure = [](const SPicture& p)
    {
        SOutcome o;
        o.rects = NoiseGridkspread(p.w, p.h, p.image.data());
        o.strength = MP_EstimateDeNoiseAll(p.w, p.h, p.image.data(), 1, o.rects);
        return o;
    };
    auto expectSame = [](const SOutcome& got, const SOutcome& alone, const char* which)
    {
        EXPECT_EQ(got.strength, alone.strength) << which;
        EXPECT_EQ(got.rects.minCategory, alone.rects.minCategory) << which;
        EXPECT_EQ(got.rects.categorySpread, alone.rects.categorySpread) << which;
        // A fatal assertion, because the loop below indexes both tables by the same position. It
        // leaves just this lambda, not the test.
        ASSERT_EQ(got.rects.count(), alone.rects.count()) << which;
        for (std::size_t i = 0; i < alone.rects.entries.size(); ++i)
        {
            const MP_NoiseRect& a = got.rects.entries[i];
            const MP_NoiseRect& b = alone.rects.entries[i];
            EXPECT_TRUE(a.category == b.category && a.x0 == b.x0 && a.x1 == b.x1 && a.y0 == b.y0 &&
                        a.y1 == b.y1 && a.noise == b.noise)
                << which << " entry " << i;
        }
    };
    const SOutcome alone[2] = {measure(pictures[0]), measure(pictures[1])};
    // The two pictures must differ in count and strength when measured alone, or a mix-up between
    // the threads could go unnoticed.
    ASSERT_NE(alone[0].rects.count(), alone[1].rects.count());
    ASSERT_NE(alone[0].strength, alone[1].strength);
    ASSERT_GT(alone[0].strength, 0.0f);

    // Repeated because the interleaving of the threads differs from run to run.
    for (int round = 0; round < 6; ++round)
    {
        SCOPED_TRACE(round);
        SOutcome results[2];
        std::thread other(
            [&]
            {
                // Declared before the measurement so that it exists for the whole of it and is
                // destroyed when the thread's function returns.
                const CBandTaskGroup group; // the band tasks of this thread's measurement
                results[1] = measure(pictures[1]);
            });
        results[0] = measure(pictures[0]);
        // The join has to come before the comparisons, as the other thread writes results[1] until
        // then.
        other.join();
        expectSame(results[0], alone[0], "first");
        expectSame(results[1], alone[1], "second");
    }
}
