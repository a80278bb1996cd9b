/*
 * Checks the engine's image statistics: border-colour averaging on 8-bit BGRA display buffers,
 * several luminance measures over 16-bit RGB images, exposure quality, the fixed-point luminance
 * range and the upside-down copy of padded 48-bit bitmap rows. Each test builds small synthetic
 * images, calls the engine function and compares the result with values worked out from the pixel
 * data and the luminance weights. The images come from the display helper here, and from flat and
 * gaussian in noise_images. The fixture sets near-equal weights before every test. Some tests also
 * change other engine globals: the thread count, the weights and the allocation hook.
 */
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"
#include "noise_images.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace noise_images;

namespace
{

class ImageStatistics : public ::testing::Test
{
protected:
    // The three weights add up to 1, so a grey whose channels are all v has luminance v. The
    // expected values below are built on these exact numbers.
    void SetUp() override { setWeights(0.3333f, 0.3334f, 0.3333f); }
    // Writes straight into the engine's global weight array. A call in the middle of a test
    // changes the weights for every later call in that test.
    static void setWeights(float r, float g, float b)
    {
        MP_luminance_weights[0] = r;
        MP_luminance_weights[1] = g;
        MP_luminance_weights[2] = b;
    }

private:
    // The fixture is rebuilt for each test, so this member lives exactly as long as one test.
    SavedEngineState m_saved;
};

// A display image (bytes B, G, R, A) of one colour with a border band of another.
std::vector<std::uint8_t> display(int w, int h, int band, const std::uint8_t border[3],
                                  const std::uint8_t inner[3])
{
    // Four bytes per pixel. Widening to size_t before multiplying keeps large sizes such as 1000 x
    // 700 x 4 out of int arithmetic.
    std::vector<std::uint8_t> image(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // A pixel belongs to the border when it lies within band pixels of any side. A band of
            // 0 gives no border at all.
            const bool edge = x < band || y < band || x >= w - band || y >= h - band;
            const std::uint8_t* rgb = edge ? border : inner;
            std::uint8_t* p = &image[(std::size_t(y) * w + x) * 4];
            // Colours are given as R, G, B but stored reversed: byte 0 is blue and byte 2 is red.
            // Alpha is always opaque.
            p[0] = rgb[2];
            p[1] = rgb[1];
            p[2] = rgb[0];
            p[3] = 255;
        }
    return image;
}

} // namespace

TEST_F(ImageStatistics, BorderColourAveragesTheBorderBands)
{
    // Three different channel values, so that swapping the channel order would fail the checks.
    const std::uint8_t border[3] = {200, 100, 50};
    const std::uint8_t inner[3] = {0, 255, 255};
    const struct
    {
        int w, h, band;
    } cases[] = {
        {1000, 700, 10}, // bands of 10 rows and columns
        {30, 30, 1},     // bands one pixel wide
        {24, 60, 2},     // only the top and bottom bands (2 rows); no columns under 25 pixels
    };
    for (const auto& c : cases)
    {
        const auto image = display(c.w, c.h, c.band, border, inner);
        std::uint8_t r = 0, g = 0, b = 0;
        // The outputs start at 0, so an output the function never writes fails the check.
        MP_GetAverageBorderColor(c.w, c.h, image.data(), &r, &g, &b);
        EXPECT_EQ(r, 200) << c.w << "x" << c.h;
        EXPECT_EQ(g, 100) << c.w << "x" << c.h;
        EXPECT_EQ(b, 50) << c.w << "x" << c.h;
    }

    // Rows 0..9 of a 1000 x 700 image: a band one row wider would take in the inner colour.
    const auto wide = display(1000, 700, 11, inner, border);
    // Only green is asked for. Passing null for red and blue checks that the unrequested outputs
    // are skipped.
    std::uint8_t g = 0;
    MP_GetAverageBorderColor(1000, 700, wide.data(), nullptr, &g, nullptr);
    // In this image the colours are swapped, so the 11-pixel band has green 255. Every sampled
    // pixel lies inside that band.
    EXPECT_EQ(g, 255);
}

TEST_F(ImageStatistics, BorderColourWithoutSamplesWritesNothing)
{
    const std::uint8_t colour[3] = {10, 20, 30};
    const auto image = display(24, 24, 1, colour, colour);
    // The preset values must survive both calls: the 24 x 24 image yields no samples and the null
    // image yields nothing.
    std::uint8_t r = 7, g = 8, b = 9;
    MP_GetAverageBorderColor(24, 24, image.data(), &r, &g, &b);
    MP_GetAverageBorderColor(100, 100, nullptr, &r, &g, &b);
    EXPECT_EQ(r, 7);
    EXPECT_EQ(g, 8);
    EXPECT_EQ(b, 9);
}

TEST_F(ImageStatistics, AverageLuminanceSamplesEveryFourthPixel)
{
    const struct
    {
        int w, h;
        std::uint16_t v;
        float expected;
    } cases[] = {
        {4, 4, 65535, 65279.0f / 65536.0f}, // the x256 weights sum to 255
        {5, 5, 65535, 1.0f},                // four samples divided by 1, clamped
        {8, 8, 32768, 32640.0f / 65536.0f},
        {3, 40, 65535, 0.0f}, // under 4 pixels: nothing to divide by
        {40, 2, 65535, 0.0f},
    };
    // Worked example for 8 x 8 at 32768: 32768 x 255 / 256 = 32640, then divided by 65536. For 4 x
    // 4 at 65535 the product is truncated to 65279.
    for (const auto& c : cases)
    {
        const Image image = flat(c.w, c.h, c.v);
        EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(float(c.w), float(c.h), image.data()), c.expected)
            << c.w << "x" << c.h;
    }
    // A null image gives 0 rather than an error code.
    EXPECT_EQ(MP_UI_GetAverageLuminance(8.0f, 8.0f, nullptr), 0.0f);
}

TEST_F(ImageStatistics, MeanLuminanceOnBothSidesOfTheWideRowSplit)
{
    // From 30000 pixels on the sum runs per pixel in float; 60000 additions of about
    // 20000 lose about 1e-3 of the total to rounding.
    const float expected = (0.3333f * 10000 + 0.3334f * 20000 + 0.3333f * 30000) / 65535.0f;
    // The expected value is (3333 + 6668 + 9999) / 65535 = 20000 / 65535, about 0.305. Widths
    // 29999 and 30000 fall on either side of the split named above, and both get the same relative
    // tolerance.
    for (int w : {29999, 30000})
    {
        const Image image = flat(w, 2, 10000, 20000, 30000);
        EXPECT_NEAR(MP_GetMeanLuminance(float(w), 2.0f, image.data()), expected, 1e-3 * expected) << w;
        // The banded version must agree with the single mean within the same tolerance. Three
        // bands is more than the two rows.
        MP_thread_count = 3;
        EXPECT_NEAR(MP_MT_GetAverageLuminance(float(w), 2.0f, image.data()), expected, 1e-3 * expected) << w;
    }
    // A single row of 29999 pixels must match to an absolute 1e-6, which is much tighter than the
    // two-row cases.
    const Image narrow = flat(29999, 1, 10000, 20000, 30000);
    EXPECT_NEAR(MP_GetMeanLuminance(29999.0f, 1.0f, narrow.data()), expected, 1e-6);
    EXPECT_EQ(MP_GetMeanLuminance(10.0f, 10.0f, nullptr), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminance(10.0f, 10.0f, nullptr), 0.0f);
}

TEST_F(ImageStatistics, BandedMeanEqualsTheExactMean)
{
    const Image image = gaussian(97, 61, 9000.0, 3);
    const float exact = MP_GetMeanLuminance(97.0f, 61.0f, image.data());
    // The single-threaded mean is first checked against the image's intended level. It then serves
    // as the reference for every band count.
    EXPECT_NEAR(exact, 30000.0f / 65535.0f, 2e-3);
    // An odd size, 97 x 61, makes sure the rows never split evenly among the bands.
    for (int threads : {1, 4, 7, 64}) // 64 bands over 61 rows: empty bands are not started
    {
        MP_thread_count = threads;
        EXPECT_NEAR(MP_MT_GetAverageLuminance(97.0f, 61.0f, image.data()), exact, 1e-6) << threads;
    }
    // An allocation hook that always returns null makes every allocation fail. The banded version
    // must then report 0.
    MP_SetAllocHook([](std::size_t) -> void* { return nullptr; });
    EXPECT_EQ(MP_MT_GetAverageLuminance(97.0f, 61.0f, image.data()), 0.0f);
}

TEST_F(ImageStatistics, ExposureQualityWeighsTheMidTones)
{
    // 13107, 26214 and 39321 are 0.2, 0.4 and 0.6 of 65535. With these weights the luminance is
    // 0.0667 + 0.1334 + 0.2 = 0.4.
    const Image grey = flat(20, 10, 13107, 26214, 39321); // luminance 0.4
    EXPECT_NEAR(MP_CalcExposureQuality(20.0f, 10.0f, grey.data()), 0.4f, 1e-4);
    const Image black = flat(20, 10, 0);
    EXPECT_EQ(MP_CalcExposureQuality(20.0f, 10.0f, black.data()), 0.0f);
    EXPECT_EQ(MP_CalcExposureQuality(20.0f, 10.0f, nullptr), 0.0f);

    // Half mid-grey, half white: white pixels weigh nothing.
    Image half = flat(20, 10, 32768);
    // The first 300 of 600 values are the first 100 pixels, which is the top 5 rows. The result
    // still equals the mid-grey's luminance, so white contributes nothing.
    std::fill(half.begin(), half.begin() + half.size() / 2, std::uint16_t(65535));
    EXPECT_NEAR(MP_CalcExposureQuality(20.0f, 10.0f, half.data()), 32768.0f / 65535.0f, 1e-4);

    // Weights that do not sum to 1 take the luminance beyond 1: still a number in range.
    setWeights(1.0f, 1.0f, 1.0f);
    Image bright = flat(20, 10, 65535);
    // Only the first 10 pixels get 20000. The rest stay white, whose luminance is 3 under weights
    // of 1, 1, 1.
    std::fill(bright.begin(), bright.begin() + 30, std::uint16_t(20000));
    const float q = MP_CalcExposureQuality(20.0f, 10.0f, bright.data());
    EXPECT_TRUE(std::isfinite(q));
    EXPECT_GE(q, 0.0f);
    EXPECT_LE(q, 1.0f);
}

TEST_F(ImageStatistics, LuminanceRangeInFixedPoint)
{
    Image image = flat(16, 8, 65535);
    float lo = -1.0f, hi = -1.0f;
    // A uniform white image has equal minimum and maximum. The maximum is just under 1, never
    // above it.
    MP_GetLuminanceMinMax(16.0f, 8.0f, image.data(), &lo, &hi);
    EXPECT_NEAR(hi, 1.0f, 2e-4);
    EXPECT_LE(hi, 1.0f);
    EXPECT_FLOAT_EQ(lo, hi);

    // wr = 5460, wg = 5462, wb = 5460
    pixel(image, 16, 9, 2)[0] = 1000;
    pixel(image, 16, 9, 2)[1] = 2000;
    pixel(image, 16, 9, 2)[2] = 3000;
    MP_GetLuminanceMinMax(16.0f, 8.0f, image.data(), &lo, nullptr);
    EXPECT_FLOAT_EQ(lo, float(5460 * 1000 + 5462 * 2000 + 5460 * 3000) / 1073725440.0f);
    // Making the first pixel black takes the minimum to exactly 0, while the maximum stays near 1.
    std::fill_n(pixel(image, 16, 0, 0), 3, std::uint16_t(0));
    MP_GetLuminanceMinMax(16.0f, 8.0f, image.data(), &lo, &hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_NEAR(hi, 1.0f, 2e-4);

    // Even with a null image, both outputs are written.
    MP_GetLuminanceMinMax(16.0f, 8.0f, nullptr, &lo, &hi);
    EXPECT_FLOAT_EQ(lo, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(hi, 0.0f);
}

TEST_F(ImageStatistics, BitmapRowsAreCopiedUpsideDown)
{
    const int w = 3;
    const int h = 4;
    // Each row holds 18 bytes of data in a 20-byte pitch. The 2 padding bytes, filled with 0xEE,
    // must never reach the output.
    const int pitch = w * 6 + 2; // padded rows
    std::vector<std::uint8_t> bits(std::size_t(pitch) * h, 0xEE);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i)
        {
            // Each value encodes its row and sample: row 2, sample 5 holds 2005.
            const std::uint16_t v = std::uint16_t(1000 * y + i);
            std::memcpy(&bits[std::size_t(y) * pitch + i * 2], &v, 2);
        }
    std::vector<std::uint16_t> engine(std::size_t(w) * h * 3, 0);
    // The rows are copied in two ranges, 0 to 2 and 2 to 4, as separate band calls would copy
    // them. Together they must fill every row exactly once.
    MP_CopyRGB48BitmapRows(w, h, bits.data(), pitch, engine.data(), 0, 2);
    MP_CopyRGB48BitmapRows(w, h, bits.data(), pitch, engine.data(), 2, 4);
    // Bitmap row y lands in engine row h - 1 - y. For example, bitmap row 0 goes to engine row 3.
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i)
            EXPECT_EQ(engine[std::size_t(h - 1 - y) * w * 3 + i], 1000 * y + i) << y << "," << i;
}
