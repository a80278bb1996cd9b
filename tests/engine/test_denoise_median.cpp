/*
 * Checks the nine-input median function against sorting, and the median kernel against a
 * per-channel 3 × 3 reference, with edges repeated normally and columns wrapped in panorama mode.
 * Also checks the gap-fill kernel's falling thresholds, its smoothing, its clamping of the
 * iteration control and its reporting of a failed allocation. Each fixture helper takes a fresh
 * block from newKernelParams, writes its controls through the named MP_Controls entries, adds a
 * flat masking spline and a layer, and runs the kernel through run. Panorama mode and the
 * allocation hook are global switches, so each value set stays in force for the later runs.
 */
#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseMedian.h"
#include "test_denoise_support.h"

#include <algorithm>
#include <array>
#include <random>

namespace
{

TEST(MedianOfNine, AgreesWithSortingOnEveryZeroOneInputAndRandomValues)
{
    auto check = [](std::array<std::uint16_t, 9> v)
    {
        const std::uint16_t got = MP_median9(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
        std::sort(v.begin(), v.end());
        // The element at index 4 of the sorted nine is their median.
        return got == v[4];
    };
    // A comparator network that selects correctly on all 0/1 inputs does so on all inputs.
    for (int bits = 0; bits < 512; ++bits)
    {
        std::array<std::uint16_t, 9> v;
        for (int i = 0; i < 9; ++i)
            v[i] = static_cast<std::uint16_t>((bits >> i) & 1);
        ASSERT_TRUE(check(v)) << bits;
    }
    // A fixed seed keeps the random rounds reproducible.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round)
    {
        std::array<std::uint16_t, 9> v;
        const int range = round % 2 == 0 ? 4 : 65536; // many ties, then spread values
        for (std::uint16_t& s : v)
            s = static_cast<std::uint16_t>(random() % range);
        ASSERT_TRUE(check(v)) << round;
    }
}

// The per-channel median of the 3 x 3 window, edges repeated, columns wrapped in
// panorama mode.
TestImage medianReference(const TestImage& image, int width, int height, bool wrap)
{
    TestImage out(image.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch)
            {
                std::array<std::uint16_t, 9> v;
                int k = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                    {
                        // Rows are always clamped: at y = 0 the row above reads row 0 again.
                        const int yy = std::clamp(y + dy, 0, height - 1);
                        // Adding width before % keeps the left operand non-negative: at x = 0 and
                        // dx = −1, (−1 + width) % width gives width − 1.
                        const int xx = wrap ? (x + dx + width) % width : std::clamp(x + dx, 0, width - 1);
                        v[k++] = image[(static_cast<std::size_t>(yy) * width + xx) * 3 + ch];
                    }
                // nth_element puts the fifth smallest of the nine at index 4, the median, without
                // sorting them fully.
                std::nth_element(v.begin(), v.begin() + 4, v.end());
                out[(static_cast<std::size_t>(y) * width + x) * 3 + ch] = v[4];
            }
    return out;
}

class MedianKernel : public DeNoiseKernelTest
{
protected:
    TestImage median(const TestImage& image, int width, int height, float strength)
    {
        using C = MP_Controls::DeNoiseMedian;
        auto p = newKernelParams();
        MP_controlsOf(*p)[C::strength] = strength;
        setFlatSpline(*p, C::masking.row, 1.0f);
        setLayer(*p, C::layer.row, 0, 100.0f);
        return run(MP_Kernel::DeNoiseMedian, image, width, height, *p);
    }
};

TEST_F(MedianKernel, StrengthZeroKeepsTheImageAndOneGivesTheWindowMedian)
{
    const int w = 23, h = 17;
    const TestImage image = noisyImage(w, h, 9000);
    for (bool panorama : {false, true})
    {
        // The loop ends with panorama mode still on.
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        // Strength 0 must return the input exactly, in both modes.
        EXPECT_EQ(median(image, w, h, 0.0f), image);
        EXPECT_EQ(median(image, w, h, 1.0f), medianReference(image, w, h, panorama))
            << "panorama " << panorama;
    }
}

TEST_F(MedianKernel, RemovesIsolatedHotPixelsAlsoInTheCorners)
{
    const int w = 9, h = 9;
    const TestImage flat = flatImage(w, h, 20000, 30000, 25000);
    // At a corner, repeated edges put the hot pixel into the window four times (for (0, 0): dx, dy
    // ∈ {−1, 0}), which is still under five of nine, so the median is the background.
    for (auto [x, y] : {std::pair{4, 4}, std::pair{0, 0}, std::pair{8, 0}, std::pair{8, 8}})
    {
        TestImage hot = flat;
        std::fill_n(pixelAt(hot, w, x, y), 3, std::uint16_t{65535});
        EXPECT_EQ(median(hot, w, h, 1.0f), flat) << x << "," << y;
    }
}

TEST_F(MedianKernel, HalfStrengthMixesHalfWay)
{
    const int w = 9, h = 9;
    TestImage hot = flatImage(w, h, 20000, 20000, 20000);
    // The median here is 20000, so half strength gives (60000 + 20000) / 2 = 40000 at the centre.
    std::fill_n(pixelAt(hot, w, 4, 4), 3, std::uint16_t{60000});
    TestImage out = median(hot, w, h, 0.5f);
    EXPECT_NEAR(pixelAt(out, w, 4, 4)[0], 40000, 1);
}

class GapFillKernel : public DeNoiseKernelTest
{
protected:
    TestImage gapfill(const TestImage& image, int width, int height, float threshold, float iterations,
                      float smoothing)
    {
        using C = MP_Controls::DeNoiseGapfill;
        auto p = newKernelParams();
        const auto controls = MP_controlsOf(*p);
        controls[C::threshold] = threshold;
        controls[C::iterations] = iterations;
        controls[C::smoothing] = smoothing;
        setFlatSpline(*p, C::masking.row, 1.0f);
        setLayer(*p, C::layer.row, 0, 100.0f);
        return run(MP_Kernel::DeNoiseGapfill, image, width, height, *p);
    }

    static constexpr int kW = 9;
    static constexpr int kH = 9;
    static constexpr std::uint16_t kBackground = 30000;

    // A grey background with one pixel brighter by step (of the full scale).
    static TestImage hotPixel(float step)
    {
        TestImage image = flatImage(kW, kH, kBackground, kBackground, kBackground);
        // The step is truncated to whole units: for a step of 0.05, 0.05 × 65535 = 3276.75 → 3276,
        // giving 33276.
        const auto v = static_cast<std::uint16_t>(kBackground + static_cast<int>(step * 65535.0f));
        std::fill_n(pixelAt(image, kW, 4, 4), 3, v);
        return image;
    }
};

TEST_F(GapFillKernel, ThresholdZeroAndFlatImagesAreLeftAlone)
{
    const TestImage noisy = noisyImage(31, 19, 4000);
    // Threshold 0 fills nothing, whatever the noise. The 1 × 1 case below checks a window made
    // only of repeated edges.
    EXPECT_EQ(gapfill(noisy, 31, 19, 0.0f, 0.3f, 0.5f), noisy);
    const TestImage flat = flatImage(31, 19, 1000, 40000, 65535);
    EXPECT_EQ(gapfill(flat, 31, 19, 1.0f, 1.0f, 0.5f), flat);
    const TestImage single = flatImage(1, 1, 123, 45678, 9);
    EXPECT_EQ(gapfill(single, 1, 1, 1.0f, 0.3f, 0.5f), single);
}

// A pixel is filled while its step lies in [min(T / 4, 0.02), T); over n iterations
// T falls from T0 in steps of T0 / n, and the lower bound falls with it.
TEST_F(GapFillKernel, ThresholdsFallOverTheIterations)
{
    struct Case
    {
        float step;
        float iterationControl; // 0: one iteration, 2/9: three, 1: ten
        bool filled;
    };
    const Case cases[] = {
        {0.050f, 0.0f, true},         // inside [0.015, 0.06) at once
        {0.070f, 2.0f / 9.0f, false}, // above T0: never
        {0.012f, 0.0f, false},        // below 0.015 with one iteration
        {0.012f, 2.0f / 9.0f, true},  // inside [0.01, 0.04) in the second of three
        {0.007f, 2.0f / 9.0f, true},  // inside [0.005, 0.02) in the third
        {0.004f, 2.0f / 9.0f, false}, // below every lower bound of three
        {0.004f, 1.0f, true},         // ten iterations end at [0.0015, 0.006)
    };
    for (const Case& c : cases)
    {
        const TestImage image = hotPixel(c.step);
        // With smoothing 0, a filled pixel must land on the background value itself.
        TestImage out = gapfill(image, kW, kH, 0.06f, c.iterationControl, 0.0f);
        // Channel 0 stands for all three, since the hot pixel is grey.
        const std::uint16_t v = pixelAt(out, kW, 4, 4)[0];
        if (c.filled)
            EXPECT_NEAR(v, kBackground, 1) << c.step << " / " << c.iterationControl;
        else
            EXPECT_EQ(out, image) << c.step << " / " << c.iterationControl;
    }
}

TEST_F(GapFillKernel, FullSmoothingFillsWithTheWindowMean)
{
    const TestImage image = hotPixel(0.09f);
    TestImage out = gapfill(image, kW, kH, 0.5f, 0.0f, 1.0f);
    // For a step of 0.09 the step is 5898, and the mean of the nine window pixels is 30000 + 5898
    // / 9 ≈ 30655.
    const int step = static_cast<int>(0.09f * 65535.0f);
    EXPECT_NEAR(pixelAt(out, kW, 4, 4)[1], kBackground + step / 9, 1);
}

TEST_F(GapFillKernel, IterationControlBelowRangeRunsOnce)
{
    const TestImage image = noisyImage(21, 13, 3000);
    // −1 lies below the control's range and must behave exactly like 0, a single iteration.
    EXPECT_EQ(gapfill(image, 21, 13, 0.2f, -1.0f, 0.3f), gapfill(image, 21, 13, 0.2f, 0.0f, 0.3f));
}

// Global size read by the allocation hook. Only a request of exactly this many bytes fails.
std::size_t g_failingSize = 0;

// Every other size still goes to malloc, so only the column table is refused.
void* failOneSize(std::size_t bytes)
{
    return bytes == g_failingSize ? nullptr : std::malloc(bytes);
}

// The wrap-around column table is allocated once before the first band; when that
// fails the run reports it and writes nothing.
TEST_F(GapFillKernel, ColumnTableFailureInPanoramaModeIsReported)
{
    const int w = 29, h = 11;
    const TestImage image = noisyImage(w, h, 5000);
    // w + 2 = 31 ints: the column table holds one extra entry on each side of the row.
    g_failingSize = (w + 2) * sizeof(int);
    for (const char* name : {MP_Kernel::DeNoiseMedian, MP_Kernel::DeNoiseGapfill})
    {
        // One block for both: the median's strength, masking and layer, the gap fill's
        // threshold, iterations, masking and layer.
        using CM = MP_Controls::DeNoiseMedian;
        using CG = MP_Controls::DeNoiseGapfill;
        // Strength and threshold share a row, so the 0.5 written below is also the gap fill's
        // threshold, and one block serves both kernels.
        static_assert(CM::strength.row == CG::threshold.row);
        auto p = newKernelParams();
        MP_controlsOf(*p)[CM::strength] = 0.5f;
        MP_controlsOf(*p)[CG::iterations] = 0.3f;
        setFlatSpline(*p, CM::masking.row, 1.0f);
        setFlatSpline(*p, CG::masking.row, 1.0f);
        setLayer(*p, CM::layer.row, 0, 100.0f);
        setLayer(*p, CG::layer.row, 0, 100.0f);
        MP_SetAllocHook(failOneSize);
        MP_UI_SetPanoramaMode(1);
        int result = 0;
        // When the table allocation fails, the output must equal the input untouched and the
        // result must be MP_OUTOFMEMORY.
        EXPECT_EQ(run(name, image, w, h, *p, &result), image) << name;
        EXPECT_EQ(result, MP_OUTOFMEMORY) << name;
        MP_UI_SetPanoramaMode(0);
        // The hook is still installed here, so success shows that the table is only allocated in
        // panorama mode.
        run(name, image, w, h, *p, &result);
        EXPECT_EQ(result, MP_SUCCESS) << name << " needs no table outside panorama mode";
        // The hook is cleared inside the loop, so the next kernel installs it again before its
        // run.
        MP_SetAllocHook(nullptr);
    }
}

} // namespace
