/*
 * Checks the conversion of 16-bit RGB images to 32-bit display pixels, the scaled preview, the
 * view modes that rewrite an image in place, and the magnifier grid. Small images have their
 * expected values worked out by hand, while larger noise images are compared with the same integer
 * steps repeated in the test. Work that is split into bands goes through expectThreadIndependent,
 * which takes a function that renders the result afresh.
 */
#include "display_testing.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <cmath>
#include <cstdint>
#include <vector>

using namespace display_testing;

namespace
{

DisplayPixels convert(int width, int height, const DisplayImage& src)
{
    // The fill value makes a pixel that the conversion leaves out stand out in a comparison.
    DisplayPixels dst(static_cast<std::size_t>(width) * height, 0xDEADBEEF);
    MP_MT_ConvertRGB48ToARGB32(width, height, src.data(), dst.data());
    return dst;
}

class DisplayConvert : public DisplayTest
{
};
} // namespace

TEST_F(DisplayConvert, KeepsOnlyTheHighByteOfEachSample)
{
    // The low byte is cut off, not rounded: 0x00FF becomes 0 although it is nearly a full step,
    // 0x1234 becomes 0x12, and 32768 becomes 128.
    const DisplayImage src = {0x00FF, 0xFF00, 0x1234, 65535, 32768, 0};
    const DisplayPixels out = convert(2, 1, src);
    EXPECT_EQ(out[0], argb(0, 255, 0x12));
    EXPECT_EQ(out[1], argb(255, 128, 0));
}

TEST_F(DisplayConvert, NullPointersAndEmptySizesWriteNothing)
{
    const DisplayImage src = flatImage(2, 2, 1, 2, 3);
    // Any write would disturb the 7s. The last call has no target to inspect, so for it the test
    // only shows that the call returns.
    DisplayPixels dst(4, 7u);
    MP_MT_ConvertRGB48ToARGB32(2, 2, nullptr, dst.data());
    MP_MT_ConvertRGB48ToARGB32(0, 2, src.data(), dst.data());
    MP_MT_ConvertRGB48ToARGB32(2, -1, src.data(), dst.data());
    MP_MT_ConvertRGB48ToARGB32(2, 2, src.data(), nullptr);
    EXPECT_EQ(dst, DisplayPixels(4, 7u));
}

TEST_F(DisplayConvert, ConversionIsTheSameWithAnyNumberOfBands)
{
    // 3 rows leave little to share out among bands; 37 is prime, so the rows cannot be split
    // evenly.
    for (int height : {3, 37})
    {
        const DisplayImage src = noiseImage(11, height);
        expectThreadIndependent<DisplayPixels>([&] { return convert(11, height, src); });
    }
}

TEST_F(DisplayConvert, PreviewOfTheWholeImageAtItsSizeCopiesEveryPixel)
{
    const int w = 37, h = 9;
    const DisplayImage src = noiseImage(w, h);
    DisplayPixels out(w * h, 0);
    // Window and output have the same size, so the step is exactly one source pixel and the plain
    // conversion serves as the reference.
    MP_UI_CalcPreviewARGB32(w, h, w, w, 0.0f, 0.0f, 0.0f, w, h, src.data(), out.data(), 0);
    EXPECT_EQ(out, convert(w, h, src));
}

TEST_F(DisplayConvert, PreviewResamplesTheWindowByNearestNeighbour)
{
    // A 8 x 4 source whose red sample carries the column and green the row.
    const int w = 8, h = 4;
    DisplayImage src(w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            src[(y * w + x) * 3] = static_cast<uint16_t>(x << 8);
            src[(y * w + x) * 3 + 1] = static_cast<uint16_t>(y << 8);
        }
    // The window (2, 1)-(8, 4) onto 3 x 2 pixels with a stride of 4: columns 2, 4, 6; rows 1, 2.
    DisplayPixels out(4 * 2, 0);
    MP_UI_CalcPreviewARGB32(3, 2, 4, w, 0.0f, 2, 1, 8, 4, src.data(), out.data(), 0);
    for (int i = 0; i < 2; ++i)
    {
        for (int j = 0; j < 3; ++j)
        {
            EXPECT_EQ(redOf(out[i * 4 + j]), 2 + 2 * j);
            // The row step is (4 - 1) / 2 = 1.5, so the second row samples at 2.5, cut down to 2.
            // The column step is (8 - 2) / 3 = 2.
            EXPECT_EQ(greenOf(out[i * 4 + j]), static_cast<int>(1 + 1.5f * i));
        }
        EXPECT_EQ(out[i * 4 + 3], 0u); // outside the output width
    }
    // Nothing without a positive size.
    DisplayPixels untouched(8, 5u);
    MP_UI_CalcPreviewARGB32(0.0f, 2, 4, w, 0.0f, 0, 0, 8, 4, src.data(), untouched.data(), 0);
    EXPECT_EQ(untouched, DisplayPixels(8, 5u));
}

// A large preview is drawn in bands of rows on all threads: the same pixels as one thread
// draws, each the nearest source pixel of its window position; while the engine is told
// to stop (no band task starts) the calling thread draws it all.
TEST_F(DisplayConvert, LargePreviewIsTheSameOnAnyNumberOfThreadsAndWhileStopping)
{
    const int w = 1301, h = 611;
    const DisplayImage src = noiseImage(w, h, 7);
    // The window (3.5, 2)-(1297, 607) onto 911 x 403 pixels, stride 915.
    const int ow = 911, oh = 403, stride = 915;
    // Filled anew on each call, so pixels between the output width and the stride keep the marker
    // unless the preview writes there.
    auto render = [&]
    {
        DisplayPixels out(std::size_t(stride) * oh, 0xDEADBEEFu);
        MP_UI_CalcPreviewARGB32(ow, oh, stride, w, 0.0f, 3.5f, 2.0f, 1297.0f, 607.0f, src.data(), out.data(),
                                0);
        return out;
    };
    expectThreadIndependent<DisplayPixels>(render);
    MP_thread_count = 8;
    const DisplayPixels out = render();
    const float s = (1297.0f - 3.5f) / float(ow), t = (607.0f - 2.0f) / float(oh);
    for (int i = 0; i < oh; i += 37)
        for (int j = 0; j < ow; j += 29)
        {
            const int row = int(2.0f + t * float(i));
            // Columns are stepped in fixed point with 14 fraction bits, and the test has to do the
            // same to hit the same pixel. For j = 29 the start is 3.5 x 16384 = 57344 and the step
            // 23263, together 731971, which shifted right by 14 gives column 44.
            const int column =
                int((std::int64_t(3.5f * 16384.0f) + std::int64_t(j) * std::int64_t(s * 16384.0f)) >> 14);
            const uint16_t* p = &src[(std::size_t(row) * w + column) * 3];
            ASSERT_EQ(out[std::size_t(i) * stride + j], argb(p[0] >> 8, p[1] >> 8, p[2] >> 8))
                << i << ", " << j;
        }
    EXPECT_EQ(out[stride - 1], 0xDEADBEEFu); // outside the output width

    // The flag is global, so it is set for this one render only and cleared before the result is
    // compared.
    MP_abort = 1;
    const DisplayPixels stopping = render();
    MP_abort = 0;
    EXPECT_EQ(stopping, out);
}

// One source column per preview pixel, from a start column between pixels and from one
// left of the picture: each row is the run of source pixels from trunc(x0 x 16384) >> 14
// on (rounded down), on any number of threads.
TEST_F(DisplayConvert, OneToOnePreviewIsTheRunOfSourcePixelsFromItsStartColumn)
{
    const int w = 1031, h = 530;
    const DisplayImage src = noiseImage(w, h, 11);
    // The furthest window ends at column 29.75 + 1001 = 1030.75 and row 7 + 517 = 524, inside the
    // 1031 x 530 source.
    const int ow = 1001, oh = 517, stride = 1003;
    for (const float x0 : {0.0f, 2.5f, 29.75f})
    {
        SCOPED_TRACE(testing::Message() << "x0 " << x0);
        auto render = [&]
        {
            DisplayPixels out(std::size_t(stride) * oh, 0xDEADBEEFu);
            MP_UI_CalcPreviewARGB32(ow, oh, stride, w, 0.0f, x0, 7.0f, x0 + float(ow), 7.0f + float(oh),
                                    src.data(), out.data(), 0);
            return out;
        };
        expectThreadIndependent<DisplayPixels>(render, {3, 8});
        MP_thread_count = 8;
        const DisplayPixels out = render();
        // 2.5 gives 40960 >> 14 = 2 and 29.75 gives 487424 >> 14 = 29; the fraction never moves a
        // pixel, as the step is exactly one column.
        const int first = int(std::int64_t(x0 * 16384.0f) >> 14);
        for (int i = 0; i < oh; i += 23)
            for (int j = 0; j < ow; j += 17)
            {
                const uint16_t* p = &src[(std::size_t(7 + i) * w + first + j) * 3];
                ASSERT_EQ(out[std::size_t(i) * stride + j], argb(p[0] >> 8, p[1] >> 8, p[2] >> 8))
                    << i << ", " << j;
            }
        EXPECT_EQ(out[stride - 1], 0xDEADBEEFu);
    }
}

TEST_F(DisplayConvert, GammaPreviewGoesThroughThePowerTable)
{
    MP_UI_SetGamma(2.2f);
    const DisplayImage src = {0, 10000, 65535, 30000, 40000, 50000};
    DisplayPixels out(2, 0);
    // The final 1 turns the gamma curve on; the other previews here pass 0 and show the samples as
    // they are.
    MP_UI_CalcPreviewARGB32(2, 1, 2, 2, 0.0f, 0, 0, 2, 1, src.data(), out.data(), 1);
    auto curve = [](int v) { return static_cast<int>(double(std::pow(v / 65535.0f, 2.2f)) * 65535.0) >> 8; };
    EXPECT_EQ(out[0], argb(0, curve(10000), 255));
    EXPECT_EQ(out[1], argb(curve(30000), curve(40000), curve(50000)));
    // Each call takes the gamma it is given: nothing of the curve before stays.
    MP_UI_SetGamma(0.5f);
    MP_UI_CalcPreviewARGB32(2, 1, 2, 2, 0.0f, 0, 0, 2, 1, src.data(), out.data(), 1);
    // Scaled back to 16 bits and cut before the high byte is taken: 10000 gives 25599.8, so 25599,
    // and 25599 >> 8 = 99, where rounding would have given 100.
    auto root = [](int v) { return static_cast<int>(double(std::pow(v / 65535.0f, 0.5f)) * 65535.0) >> 8; };
    EXPECT_EQ(out[0], argb(0, root(10000), 255));
    EXPECT_EQ(out[1], argb(root(30000), root(40000), root(50000)));
}

TEST_F(DisplayConvert, ChannelViewModes)
{
    const DisplayImage src = {1000, 2000, 3000, 65535, 0, 40000};
    struct Case
    {
        void (*fn)(uint16_t*, int, int);
        DisplayImage expected;
    };
    const Case cases[] = {
        {MP_UI_CalcViewChannelR, {1000, 1000, 1000, 65535, 65535, 65535}},
        {MP_UI_CalcViewChannelG, {2000, 2000, 2000, 0, 0, 0}},
        {MP_UI_CalcViewChannelB, {3000, 3000, 3000, 40000, 40000, 40000}},
    };
    for (const Case& c : cases)
    {
        // The view functions overwrite their input, so each case needs a fresh copy.
        DisplayImage img = src;
        c.fn(img.data(), 2, 1);
        EXPECT_EQ(img, c.expected);
    }
}

TEST_F(DisplayConvert, GreyViewUsesTheLuminanceWeights)
{
    DisplayImage img = {1000, 2000, 3000, 65535, 65535, 65535};
    MP_UI_CalcViewGrey(img.data(), 2, 1);
    float wr, wg, wb;
    // Asked for rather than written out, so the expectation follows the weights in force.
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const auto y = static_cast<uint16_t>(wr * 1000 + wg * 2000 + wb * 3000);
    EXPECT_EQ(img[0], y);
    EXPECT_EQ(img[1], y);
    EXPECT_EQ(img[2], y);
    // The float weights may add up to slightly less than 1, and cutting the fraction then turns
    // white into 65534.
    EXPECT_GE(img[3], 65534);
    EXPECT_EQ(img[3], img[5]);
}

TEST_F(DisplayConvert, NormalizedViewScalesToUnitLength)
{
    DisplayImage img = {65535, 0, 0, 1000, 1000, 1000, 0, 0, 0, 3000, 4000, 0};
    MP_UI_CalcViewNormalizedRGB(img.data(), 4, 1);
    // Each sample is divided by the length of its pixel and scaled to 65535. 3000, 4000, 0 has
    // length 5000 and gives 0.6 and 0.8 of full scale; equal samples give 65535 / sqrt(3) = 37836.
    // Black has no length to divide by and comes out like a grey pixel.
    const DisplayImage expected = {65535, 0, 0, 37836, 37836, 37836, 37836, 37836, 37836, 39321, 52428, 0};
    EXPECT_EQ(img, expected);
}

TEST_F(DisplayConvert, DifferenceViewGoldenValues)
{
    struct Case
    {
        uint16_t result, reference, expected;
    };
    // The output is 32767 plus half the curved value of reference minus result. For 40000 against
    // 50000 that is 32767 + 4999 = 37766. The shift of a negative value rounds down, so -9999
    // becomes -5000 and gives 27767. The largest negative difference would end at -1 and is held
    // at 0.
    const Case cases[] = {
        {40000, 50000, 37766}, // table value 9999 for 10000, halved
        {40000, 30000, 27767}, // -9999 shifted arithmetically
        {65535, 0, 0},         {0, 65535, 65534}, {1234, 1234, 32767},
    };
    for (const Case& c : cases)
    {
        DisplayImage img = {c.result, c.result, c.result};
        const DisplayImage ref = {c.reference, c.reference, c.reference};
        MP_UI_CalcViewDifference(img.data(), ref.data(), 1, 1, 0.0f);
        EXPECT_EQ(img[0], c.expected) << c.result << " vs " << c.reference;
        EXPECT_EQ(img[2], c.expected);
    }
    // Amount 1 raises small differences: exponent 0.25.
    DisplayImage img = {40000, 40000, 40000};
    const DisplayImage ref = {40100, 40100, 40100};
    MP_UI_CalcViewDifference(img.data(), ref.data(), 1, 1, 1.0f);
    // The curve lifts the difference of 100 to 12952, half of which is 6476, so the result is
    // 39243; unraised it would lie only about 50 above the middle.
    EXPECT_EQ(img[0], 32767 + (static_cast<int>(double(std::pow(100 / 65535.0f, 0.25f)) * 65535.0) >> 1));
    // A null reference changes nothing.
    DisplayImage same = {5, 6, 7};
    MP_UI_CalcViewDifference(same.data(), nullptr, 1, 1, 0.5f);
    EXPECT_EQ(same, (DisplayImage{5, 6, 7}));
}

TEST_F(DisplayConvert, ViewModesAreTheSameWithAnyNumberOfBands)
{
    using ViewFn = void (*)(uint16_t*, int, int);
    for (ViewFn fn : {MP_UI_CalcViewGrey, MP_UI_CalcViewNormalizedRGB, MP_UI_CalcViewChannelR,
                      MP_UI_CalcViewChannelG, MP_UI_CalcViewChannelB})
    {
        for (int height : {2, 29})
        {
            expectThreadIndependent<DisplayImage>(
                [&]
                {
                    // Made inside the function because fn works in place: a second render on the
                    // same buffer would start from pixels already changed.
                    DisplayImage img = noiseImage(13, height);
                    fn(img.data(), 13, height);
                    return img;
                });
        }
    }
    for (int height : {2, 29})
    {
        // The reference is only read, so one copy serves all the renders.
        const DisplayImage ref = noiseImage(13, height, 5);
        expectThreadIndependent<DisplayImage>(
            [&]
            {
                DisplayImage img = noiseImage(13, height);
                MP_UI_CalcViewDifference(img.data(), ref.data(), 13, height, 0.6f);
                return img;
            });
    }
}

TEST_F(DisplayConvert, MagnifierGridDrawsCellsWithBordersAndAWhiteFrame)
{
    // Cells are numbered row by row, so cell (x, y) has the colour of i = 7 * y + x: cell (1, 1)
    // is 8 and the centre cell (3, 3) is 24.
    std::vector<uint32_t> grid(49);
    for (int i = 0; i < 49; ++i)
        grid[i] = argb(i, 2 * i, 3 * i, 0); // the grid's alpha is ignored
    DisplayPixels out(105 * 105, 0);
    // 105 / 7 = 15 pixels a cell, so cell 1 covers 15 to 29 and cell 3 covers 45 to 59, with the
    // border on the first and last pixel of that range.
    MP_UI_CalcMagnifierGrid(105, 105, 7, 7, grid.data(), out.data());
    auto at = [&](int x, int y) { return out[y * 105 + x]; };
    const uint32_t grey = argb(46, 46, 46), white = 0xFFFFFFFFu;
    EXPECT_EQ(at(0, 50), white);  // outer frame
    EXPECT_EQ(at(104, 3), white); // outer frame
    EXPECT_EQ(at(15, 20), grey);  // border of cell (1, 1)
    EXPECT_EQ(at(29, 20), grey);  // its right border
    EXPECT_EQ(at(20, 20), argb(8, 16, 24));
    EXPECT_EQ(at(45, 50), white); // border of the centre cell (3, 3)
    EXPECT_EQ(at(59, 50), white);
    EXPECT_EQ(at(52, 52), argb(24, 48, 72));
    // Directly beside the white border at 59: neighbouring cells each draw their own, so the
    // highlight does not spill over.
    EXPECT_EQ(at(60, 50), grey); // left border of cell (4, 3)
}
