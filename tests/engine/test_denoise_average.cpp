#include "test_denoise_support.h"
#include "engine/MP_Kernels.h"

#include <algorithm>
#include <cstdlib>

namespace
{

class AverageKernel : public DeNoiseKernelTest
{
protected:
    TestImage average(const TestImage& image, int width, int height, float exponent, float masking = 1.0f)
    {
        auto p = newKernelParams();
        MP_controlsOf(*p)[MP_Controls::DeNoiseAverage::strength] = exponent;
        setFlatSpline(*p, MP_Controls::DeNoiseAverage::masking.row, masking);
        setLayer(*p, MP_Controls::DeNoiseAverage::layer.row, 0, 100.0f);
        return run(MP_Kernel::DeNoiseAverage, image, width, height, *p);
    }

    TestImage subAverage(const TestImage& image, int width, int height, float amount, float mix)
    {
        auto p = newKernelParams();
        MP_controlsOf(*p)[MP_Controls::SubDeNoiseAverage::amount] = amount;
        MP_controlsOf(*p)[MP_Controls::SubDeNoiseAverage::mix] = mix;
        return run(MP_Kernel::SubDeNoiseAverage, image, width, height, *p);
    }
};

long long totalChange(const TestImage& a, const TestImage& b)
{
    long long sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum;
}

// Pixels (a, G, S - a) all have the same luminance, so every difference is 0 and
// the result is the plain 3 x 3 mean (edge rows and columns repeated).
TEST_F(AverageKernel, EqualLuminanceGivesTheWindowMean)
{
    const int w = 11, h = 7;
    TestImage image(static_cast<std::size_t>(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
    {
        const int a = 5000 + (i * 7919) % 30000;
        image[i * 3] = static_cast<std::uint16_t>(a);
        image[i * 3 + 1] = 30000;
        image[i * 3 + 2] = static_cast<std::uint16_t>(40000 - a);
    }
    TestImage out = average(image, w, h, 1.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
            {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum +=
                            pixelAt(image, w, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1))[ch];
                ASSERT_NEAR(pixelAt(out, w, x, y)[ch], sum / 9.0, 1.5) << x << "," << y << " channel " << ch;
            }
}

TEST_F(AverageKernel, SinglePixelAndZeroMaskingCurveKeepTheImage)
{
    const TestImage single = flatImage(1, 1, 100, 30000, 65535);
    EXPECT_LE(maxDifference(average(single, 1, 1, 0.5f), single), 1);
    const TestImage noisy = noisyImage(19, 13, 6000);
    EXPECT_LE(maxDifference(average(noisy, 19, 13, 0.5f, 0.0f), noisy), 1);
}

// A larger exponent lowers the curve for small differences: more of the mean.
TEST_F(AverageKernel, LargerExponentSmoothsMore)
{
    const TestImage noisy = noisyImage(19, 13, 2000);
    const long long keep = totalChange(average(noisy, 19, 13, 0.0f), noisy);
    const long long smooth = totalChange(average(noisy, 19, 13, 1.0f), noisy);
    EXPECT_GT(keep, 0);
    EXPECT_GT(smooth, 2 * keep);
}

TEST_F(AverageKernel, SubAverageWithoutAmountOrMixKeepsTheImageExactly)
{
    const TestImage noisy = noisyImage(19, 13, 6000);
    EXPECT_EQ(subAverage(noisy, 19, 13, 0.0f, 0.7f), noisy);
    EXPECT_EQ(subAverage(noisy, 19, 13, 0.7f, 0.0f), noisy);
    EXPECT_NE(subAverage(noisy, 19, 13, 0.7f, 0.7f), noisy);
}

// Outside panorama mode an edge row counts twice and columns beyond the image are
// left out; in panorama mode the columns wrap and rows beyond the image are left out.
TEST_F(AverageKernel, SubAverageWindowAtTheEdges)
{
    const int w = 6, h = 4;
    constexpr int kA = 10000, kB = 50000;
    // Row 0 is A, the rest B.
    TestImage rows = flatImage(w, h, kB, kB, kB);
    std::fill_n(rows.begin(), w * 3, std::uint16_t{kA});
    // Column 0 is A, the rest B.
    TestImage columns = flatImage(w, h, kB, kB, kB);
    for (int y = 0; y < h; ++y)
        std::fill_n(pixelAt(columns, w, 0, y), 3, std::uint16_t{kA});

    // out = c0 + (1 - N) x (mean - c0), with N below 1 / count.
    auto expectPulledTowards = [](int value, double mean, double count, const char* what)
    {
        const double reach = mean - kA;
        EXPECT_GE(value, kA + (1.0 - 1.0 / count) * reach - 1) << what;
        EXPECT_LE(value, kA + reach + 1) << what;
    };
    TestImage clampedRows = subAverage(rows, w, h, 1.0f, 1.0f);
    TestImage clampedColumns = subAverage(columns, w, h, 1.0f, 1.0f);
    expectPulledTowards(pixelAt(clampedRows, w, 2, 0)[0], (2.0 * kA + kB) / 3, 9, "top row, edge row twice");
    expectPulledTowards(pixelAt(clampedColumns, w, 0, 1)[0], (kA + kB) / 2.0, 6, "left column, two columns");

    MP_UI_SetPanoramaMode(1);
    TestImage wrappedRows = subAverage(rows, w, h, 1.0f, 1.0f);
    TestImage wrappedColumns = subAverage(columns, w, h, 1.0f, 1.0f);
    expectPulledTowards(pixelAt(wrappedRows, w, 2, 0)[0], (kA + kB) / 2.0, 6, "top row, two rows");
    expectPulledTowards(pixelAt(wrappedColumns, w, 0, 1)[0], (kA + 2.0 * kB) / 3, 9, "left column, wrapped");
    // Inside the image both modes take the same window.
    EXPECT_EQ(pixelAt(wrappedRows, w, 2, 1)[0], pixelAt(clampedRows, w, 2, 1)[0]);
}

} // namespace
