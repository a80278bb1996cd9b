#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"

#include "engine/helpers_testing.h"

#include <cmath>
#include <vector>

using namespace helpers_testing;

// 6500 and 6501 sit either side of the point where green changes formula, so both branches are
// hit. Each gain must be within 0.0005, and the kelvin value goes into the failure message.
TEST(ColourTemperature, GainsAroundTheGreenSwitch)
{
    struct Case
    {
        float kelvin, red, green, blue;
    };
    const Case cases[] = {
        {6500.0f, 1.0f, 0.9977f, 1.0f}, // logarithmic green
        {6501.0f, 1.0f, 0.9700f, 1.0f}, // power-law green
        {2000.0f, 1.0f, 0.2878f, 0.0115f},
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        // Starting at -1 makes an output the function leaves unwritten fail the check, since every
        // expected gain is at least 0.
        float r = -1, g = -1, b = -1;
        GetRGBFromTemperatur(c.kelvin, &r, &g, &b);
        EXPECT_NEAR(r, c.red, 0.0005f) << c.kelvin;
        EXPECT_NEAR(g, c.green, 0.0005f) << c.kelvin;
        EXPECT_NEAR(b, c.blue, 0.0005f) << c.kelvin;
    }
    // Passing null for red and blue asks for green alone, which must still be written, so g may
    // not stay at -1.
    float g = -1.0f;
    GetRGBFromTemperatur(5000.0f, nullptr, &g, nullptr);
    EXPECT_GT(g, 0.0f);
}

// With a temperature of 5000 and no image, red and blue must equal the temperature gains bit for
// bit.
TEST(WhiteValue, TemperatureOrSampledMeanColour)
{
    float r, g, b, tr, tg, tb;
    MP_GetWhiteValue(5000.0f, 1.0f, 1.0f, nullptr, &r, &g, &b);
    GetRGBFromTemperatur(5000.0f, &tr, &tg, &tb);
    EXPECT_EQ(r, tr);
    EXPECT_EQ(b, tb);

    // Only pixels at multiples of 4 in both directions are read.
    const int w = 9, h = 6;
    // Every pixel starts at 65535 in all channels; only the six sampled pixels, at x 0, 4, 8 and y
    // 0, 4, get red 65535, green 32768 and blue 0.
    std::vector<uint16_t> image(w * h * 3, 65535);
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4)
        {
            uint16_t* p = &image[(y * w + x) * 3];
            p[0] = 65535;
            p[1] = 32768;
            p[2] = 0;
        }
    // A negative temperature selects the image path. Blue coming out exactly 0 proves that no
    // unsampled pixel, with its blue of 65535, entered the mean; a half-scale green is expected to
    // give 0.25.
    MP_GetWhiteValue(-1.0f, w, h, image.data(), &r, &g, &b);
    EXPECT_NEAR(r, 1.0f, 1e-6f);
    EXPECT_NEAR(g, 0.25f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
}

// MP_CalcSizeForMegapixelLimit stores its scale as the preview scaling factor, so tear-down puts
// that back to 1 before the next test reads it.
class MegapixelLimit : public EngineState
{
protected:
    void TearDown() override
    {
        MP_UI_SetPreviewScalingFactor(1.0f);
        EngineState::TearDown();
    }
};

TEST_F(MegapixelLimit, ShrinksInSmallStepsAndSetsThePreviewScale)
{
    float w, h, s;
    // 4000 x 3000 is 12 megapixels against a limit of 1, so the scale comes out near 1/sqrt(12) =
    // 0.2887, about 1155 x 866 whole pixels. The (w + 2)(h + 2) check shows the result is not far
    // under the limit, so the reduction steps are finer than two pixels.
    MP_CalcSizeForMegapixelLimit(4000.0f, 3000.0f, 1.0f, &w, &h, &s);
    EXPECT_LE(w * h, 1000000.0f);
    EXPECT_GT((w + 2) * (h + 2), 1000000.0f);
    EXPECT_EQ(w, std::trunc(w));
    EXPECT_NEAR(s, 0.2887f, 0.0002f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), s);

    // 800 x 600 is 0.48 megapixels, under the limit, so the size is kept and the preview factor is
    // 1; the scale pointer may be null.
    MP_CalcSizeForMegapixelLimit(800.0f, 600.0f, 1.0f, &w, &h, nullptr);
    EXPECT_EQ(w, 800.0f);
    EXPECT_EQ(h, 600.0f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);

    // A limit that cannot be reached stops at a scale of about 0.0002.
    MP_CalcSizeForMegapixelLimit(10000.0f, 10000.0f, 0.0f, &w, &h, &s);
    EXPECT_NEAR(s, 0.0002f, 0.00005f);
}

// Fn matches all three resample entry points: destination width, height and row length, source
// width and height, the source rectangle x0, y0, x1, y1, then source and destination buffers,
// returning an MP status code.
class Resample : public EngineState
{
protected:
    using Fn = int (*)(float, float, float, float, float, float, float, float, float, const uint16_t*,
                       uint16_t*);

    // Resamples with the given entry point; rows of the destination are rowLength long.
    static std::vector<uint16_t> run(Fn fn, int channels, int dw, int dh, int rowLength, int sw, int sh,
                                     float x0, float y0, float x1, float y1, const std::vector<uint16_t>& src,
                                     int* result = nullptr)
    {
        // The buffer holds rowLength samples per row for dh rows; 4321 marks every sample the call
        // did not write, including the padding between dw and rowLength.
        std::vector<uint16_t> dst(static_cast<std::size_t>(rowLength) * dh * channels, 4321);
        const int r =
            fn(static_cast<float>(dw), static_cast<float>(dh), static_cast<float>(rowLength),
               static_cast<float>(sw), static_cast<float>(sh), x0, y0, x1, y1, src.data(), dst.data());
        // The status is optional, so tests that only look at pixels can leave it out.
        if (result) *result = r;
        return dst;
    }
};

TEST_F(Resample, SameSizeCopiesFromTheTruncatedCorner)
{
    const int sw = 20, sh = 10;
    const auto src = noise16(sw * sh * 3);
    for (Fn fn : {Fn(MP_ResampleRGB16Rect), Fn(MP_MT_ResampleRGB16Rect)})
    {
        // The rectangle 3.5..9.5 by 2.25..6.25 is exactly 6 x 4, the destination size, so each
        // output is a plain copy starting at the truncated corner (3, 2), hence the source index
        // (2 + j, 3 + i).
        const auto dst = run(fn, 3, 6, 4, 8, sw, sh, 3.5f, 2.25f, 9.5f, 6.25f, src);
        for (int j = 0; j < 4; ++j)
        {
            for (int i = 0; i < 6; ++i)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(dst[(j * 8 + i) * 3 + c], src[((2 + j) * sw + 3 + i) * 3 + c]);
            EXPECT_EQ(dst[(j * 8 + 6) * 3], 4321); // beyond the destination width
        }
    }
}

TEST_F(Resample, PathChoiceByReductionFactor)
{
    const int sw = 16, sh = 12;
    // Columns alternate between 0 and 60000: an area mean of two columns gives
    // 30000, a bilinear sample at an even position gives the sample itself.
    std::vector<uint16_t> src(sw * sh * 3);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            for (int c = 0; c < 3; ++c)
                src[(y * sw + x) * 3 + c] = x % 2 ? 60000 : 0;
    // Factor 2 both ways: area path, windows of 2 x 2 placed at the footprint start.
    auto dst = run(MP_ResampleRGB16Rect, 3, 8, 6, 8, sw, sh, 0, 0, 16, 12, src);
    EXPECT_EQ(dst[0], 0);     // window [-1, 1) clipped to column 0
    EXPECT_EQ(dst[3], 30000); // columns 1 and 2
    // Factor 2 horizontally but below 2 vertically: bilinear.
    dst = run(MP_ResampleRGB16Rect, 3, 8, 7, 8, sw, sh, 0, 0, 16, 12, src);
    // Vertically 12 / 7 is about 1.71, below 2, so the call samples bilinearly even though the
    // horizontal factor is 2; destination column 1 lands on source column 2, which is 0.
    EXPECT_EQ(dst[3], 0);
    // Enlarging repeats the last column and row.
    dst = run(MP_ResampleRGB16Rect, 3, 32, 24, 32, sw, sh, 0, 0, 16, 12, src);
    // Column 31 maps to 15.5 and row 23 to 11.5, past the last source column 15 and row 11, which
    // are repeated; column 15 is odd, hence 60000. Column 1 maps to 0.5, halfway between 0 and
    // 60000.
    EXPECT_EQ(dst[(23 * 32 + 31) * 3], 60000);
    EXPECT_EQ(dst[(0 * 32 + 1) * 3], 30000);
}

TEST_F(Resample, ThreadedResultsMatchSingleThreadedOnes)
{
    const int sw = 37, sh = 29;
    const auto src = noise16(sw * sh * 3, 99);
    struct Case
    {
        int dw, dh;
        float x0, y0, x1, y1;
    };
    // Bilinear and area paths; destinations with fewer rows than bands.
    for (const Case& c :
         {Case{13, 11, 0.5f, 1.0f, 37.0f, 29.0f}, Case{9, 2, 0, 0, 37, 29}, Case{5, 3, 2, 2, 30, 25},
          Case{60, 50, 0, 0, 37, 29}, Case{7, 1, 3.3f, 4.1f, 33.0f, 7.0f}})
    {
        // The single-threaded result is the reference, and 1, 3 and 8 threads must reproduce it
        // sample for sample, so the band split may not change any value. The cases cover enlarging
        // (60 x 50), reductions from the whole source and from inner rectangles, and heights of 1
        // and 2, which give fewer rows than bands.
        MP_thread_count = 1;
        const auto single =
            run(MP_ResampleRGB16Rect, 3, c.dw, c.dh, c.dw, sw, sh, c.x0, c.y0, c.x1, c.y1, src);
        for (int threads : {1, 3, 8})
        {
            MP_thread_count = threads;
            EXPECT_EQ(run(MP_MT_ResampleRGB16Rect, 3, c.dw, c.dh, c.dw, sw, sh, c.x0, c.y0, c.x1, c.y1, src),
                      single)
                << c.dw << "x" << c.dh << " threads " << threads;
        }
    }
}

TEST_F(Resample, GreyPlaneMatchesTheRgbBilinearRule)
{
    const int sw = 23, sh = 17;
    const auto plane = noise16(sw * sh, 5);
    std::vector<uint16_t> rgb(sw * sh * 3);
    // Copying the plane into all three channels makes the colour result's red channel directly
    // comparable with the grey result.
    for (int i = 0; i < sw * sh; ++i)
        rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = plane[i];
    // Reductions below 2 are bilinear for both; the grey form never takes another path.
    const auto colour = run(MP_ResampleRGB16Rect, 3, 15, 12, 15, sw, sh, 1.5f, 0.5f, 22.0f, 17.0f, rgb);
    const auto grey = run(MP_MT_ResampleGrey16Rect, 1, 15, 12, 15, sw, sh, 1.5f, 0.5f, 22.0f, 17.0f, plane);
    for (int i = 0; i < 15 * 12; ++i)
        ASSERT_EQ(grey[i], colour[i * 3]) << i;
    // Exactly the source size is still interpolated (no copy path), here at integer steps.
    const auto same = run(MP_MT_ResampleGrey16Rect, 1, sw, sh, sw, sw, sh, 0, 0, sw, sh, plane);
    EXPECT_EQ(same, plane);
}

TEST_F(Resample, ArgumentsAndFailures)
{
    const auto src = noise16(10 * 10 * 3);
    std::vector<uint16_t> dst(16 * 3, 4321);
    // A null source is rejected with MP_ZEROPOINTER and a zero destination width with
    // MP_NORESOLUTION, and dst keeps its fill.
    EXPECT_EQ(MP_ResampleRGB16Rect(4, 4, 4, 10, 10, 0, 0, 10, 10, nullptr, dst.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_ResampleRGB16Rect(0, 4, 4, 10, 10, 0, 0, 10, 10, src.data(), dst.data()),
              MP_NORESOLUTION);
    EXPECT_EQ(dst[0], 4321);

    // The column table cannot be allocated: nothing is written.
    MP_SetAllocHook(failingAlloc);
    int result = 0;
    for (Resample::Fn fn : {Fn(MP_ResampleRGB16Rect), Fn(MP_MT_ResampleRGB16Rect)})
    {
        const auto out = run(fn, 3, 4, 4, 4, 10, 10, 0, 0, 10, 10, src, &result);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, std::vector<uint16_t>(16 * 3, 4321));
    }
    // The grey form reads only the first 10 x 10 samples of the RGB noise as its plane and must
    // fail the same way, leaving all 16 samples at 4321.
    const auto grey = run(MP_MT_ResampleGrey16Rect, 1, 4, 4, 4, 10, 10, 0, 0, 10, 10, src, &result);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(grey, std::vector<uint16_t>(16, 4321));
}

// An area window beyond the source has nothing to average; it used to divide by zero.
TEST_F(Resample, AreaWindowOutsideTheSourceIsBlack)
{
    const auto src = uniform16(10 * 10 * 3, 5000);
    // 40 / 4 gives each destination pixel a 10 x 10 window. Pixel (0, 0) covers source 0..10
    // entirely, while pixels in column or row 3 start at 30, past the 10-pixel source.
    const auto dst = run(MP_MT_ResampleRGB16Rect, 3, 4, 4, 4, 10, 10, 0, 0, 40, 40, src);
    EXPECT_EQ(dst[0], 5000);            // window inside
    EXPECT_EQ(dst[(3 * 4 + 3) * 3], 0); // window starting at 30: empty
    // Pixel (3, 0) shows that an empty window in one direction is enough, and that the last
    // channel is zeroed too.
    EXPECT_EQ(dst[(0 * 4 + 3) * 3 + 2], 0);
}

TEST(NaturalSpline, PassesThroughItsPointsAndClampsBelowZero)
{
    const float xs[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    const float ys[5] = {0.0f, 0.6f, 0.1f, 0.0f, 1.0f};
    // 101 entries for 100 steps over [0, 1], so entry k holds x = k / 100, and entries 0, 25, 50
    // and 100 fall on knots.
    std::vector<float> table(101, -1.0f);
    MP_calcNaturalSpline(0.0f, 1.0f, 100, table.data(), 5, xs, ys);
    EXPECT_NEAR(table[0], 0.0f, 1e-6f);
    EXPECT_NEAR(table[25], 0.6f, 1e-4f);
    EXPECT_NEAR(table[50], 0.1f, 1e-4f);
    EXPECT_NEAR(table[100], 1.0f, 1e-4f);
    // Between 0.5 and 0.75 the curve dips below 0, which is cut off.
    bool clipped = false;
    // Entries 51..74 lie strictly between the knots 0.5 and 0.75; each must be at least 0, and at
    // least one must be exactly 0, showing the cut took place.
    for (int k = 51; k < 75; ++k)
    {
        EXPECT_GE(table[k], 0.0f);
        clipped = clipped || table[k] == 0.0f;
    }
    EXPECT_TRUE(clipped);
    // Coinciding points stay finite.
    const float same[4] = {0.0f, 0.5f, 0.5f, 1.0f};
    const float vals[4] = {0.0f, 0.3f, 0.7f, 1.0f};
    MP_calcNaturalSpline(0.0f, 1.0f, 100, table.data(), 4, same, vals);
    for (float v : table)
        ASSERT_TRUE(std::isfinite(v));
}

class PolarWarp : public EngineState
{
protected:
    // Image size shared by the warp tests; the centre pixel (20, 15) is checked below.
    static constexpr int kW = 40, kH = 30;
};

TEST_F(PolarWarp, IdentitySettingsKeepTheImageApartFromTheRadialFactor)
{
    std::vector<uint16_t> src(kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                src[(y * kW + x) * 3 + c] = static_cast<uint16_t>(1000 * x + 500 * y + c);
    std::vector<uint16_t> dst(src.size());
    // Centre 0.5, 0.5 with zoom 0; the final argument 0 leaves wrapping off, and the next test
    // turns it on with 1.
    ASSERT_EQ(MP_MT_PolarWarpRGB16(kW, kH, src.data(), dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0),
              MP_SUCCESS);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
        {
            // The source point lies within 0.02 pixels of the pixel: the ramp moves by at most 20.
            const int i = (y * kW + x) * 3;
            // The tolerance of 25 leaves 5 above the ramp's 20 for rounding.
            ASSERT_NEAR(dst[i], src[i], 25) << x << "," << y;
        }
    // In place gives the same.
    auto inPlace = src;
    // Passing one buffer as both source and destination must give exactly dst, so the warp cannot
    // read pixels it has already overwritten.
    EXPECT_EQ(MP_MT_PolarWarpRGB16(kW, kH, inPlace.data(), inPlace.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0),
              MP_SUCCESS);
    EXPECT_EQ(inPlace, dst);
}

TEST_F(PolarWarp, OutsidePointsAreBlackUnlessTheImageWraps)
{
    const auto src = uniform16(kW * kH * 3, 30000);
    std::vector<uint16_t> dst(src.size());
    // Zoom -0.5 doubles the radius: the corners map outside the image.
    EXPECT_EQ(MP_MT_PolarWarpRGB16(kW, kH, src.data(), dst.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0),
              MP_SUCCESS);
    // Pixel (0, 0) maps outside and becomes 0, while the centre pixel maps onto itself and keeps
    // 30000 within 1.
    EXPECT_EQ(dst[0], 0);
    EXPECT_GE(dst[(kH / 2 * kW + kW / 2) * 3], 29999);
    // With the final argument 1, outside points wrap back into the uniform image, so no sample may
    // turn black, even with the centre moved to (0.3, 0.2).
    EXPECT_EQ(MP_MT_PolarWarpRGB16(kW, kH, src.data(), dst.data(), 0.3f, 0.2f, -0.5f, 0.5f, 0.5f, 1),
              MP_SUCCESS);
    for (uint16_t v : dst)
        ASSERT_GE(v, 29999);
}

// A texture in the middle of a black canvas turns as it does on a canvas whose black is not
// all black: a sample in a corner that no setting brings into the picture (it lies farther
// from the centre than any pixel the result shows) makes the warp sample every pixel.
TEST_F(PolarWarp, ATextureOnBlackTurnsAsOnACanvasWithAStraySample)
{
    constexpr int w = 120, h = 90;
    struct SWarpCase
    {
        float rotation, twist, zoom;
    };
    const SWarpCase cases[] = {{0.3f, 0.5f, 0.0f}, {0.175f, 0.5f, 0.0f}, {0.62f, 0.8f, 0.1f}, {0.41f, 0.3f, 0.0f}};
    std::vector<uint16_t> texture(std::size_t(w) * h * 3, 0);
    const auto src = noise16(std::size_t(32) * 20 * 3, 11);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c)
                texture[((std::size_t(y) + 35) * w + x + 44) * 3 + c] = std::max<uint16_t>(src[(y * 32 + x) * 3 + c], 1);
    auto stray = texture;
    stray[1] = 1; // green of the top left pixel
    for (const SWarpCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rotation << " " << c.twist << " " << c.zoom);
        std::vector<uint16_t> black(texture.size()), grey(texture.size());
        ASSERT_EQ(MP_MT_PolarWarpRGB16(w, h, texture.data(), black.data(), c.rotation, c.twist, c.zoom, 0.5f, 0.5f, 0),
                  MP_SUCCESS);
        ASSERT_EQ(MP_MT_PolarWarpRGB16(w, h, stray.data(), grey.data(), c.rotation, c.twist, c.zoom, 0.5f, 0.5f, 0),
                  MP_SUCCESS);
        EXPECT_EQ(black, grey);
        EXPECT_GT(std::count_if(black.begin(), black.end(), [](uint16_t v) { return v > 0; }), 32 * 20 * 2);
    }
}

TEST_F(PolarWarp, ResultsDoNotDependOnTheBands)
{
    const auto src = noise16(kW * kH * 3, 3);
    std::vector<uint16_t> one(src.size()), many(src.size());
    // The same settings with 1 and 8 threads must agree exactly.
    MP_thread_count = 1;
    EXPECT_EQ(MP_MT_PolarWarpRGB16(kW, kH, src.data(), one.data(), 0.2f, 0.7f, 0.3f, 0.4f, 0.6f, 1),
              MP_SUCCESS);
    MP_thread_count = 8;
    EXPECT_EQ(MP_MT_PolarWarpRGB16(kW, kH, src.data(), many.data(), 0.2f, 0.7f, 0.3f, 0.4f, 0.6f, 1),
              MP_SUCCESS);
    EXPECT_EQ(one, many);

    // With allocation failing, the warp returns MP_OUTOFMEMORY without writing, so every 7
    // survives.
    MP_SetAllocHook(failingAlloc);
    std::vector<uint16_t> untouched(src.size(), 7);
    EXPECT_EQ(MP_MT_PolarWarpRGB16(kW, kH, src.data(), untouched.data(), 0.2f, 0.7f, 0.3f, 0.4f, 0.6f, 1),
              MP_OUTOFMEMORY);
    EXPECT_EQ(untouched, std::vector<uint16_t>(src.size(), 7));
}

TEST_F(Resample, SourceBoxHoldsEveryPixelADestinationBoxReads)
{
    // Copy, bilinear (enlarged, and reduced below 2) and area paths; pixels outside the
    // source box may change without changing the destination box.
    const struct
    {
        int sw, sh, dw, dh;
    } cases[] = {{40, 30, 40, 30}, {20, 15, 47, 33}, {40, 30, 23, 17}, {120, 91, 39, 30}, {100, 100, 33, 33}};
    // 40x30 kept the same size copies; 20x15 to 47x33 enlarges; 40x30 to 23x17 reduces by about
    // 1.74 (bilinear); 120x91 to 39x30 and 100x100 to 33x33 reduce by about 3 (area).
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh);
        const auto src = noise16(c.sw * c.sh * 3);
        const auto whole = run(MP_MT_ResampleRGB16Rect, 3, c.dw, c.dh, c.dw, c.sw, c.sh, 0.0f, 0.0f,
                               float(c.sw), float(c.sh), src);
        // The whole destination, an inner block, the bottom-right 5 x 4 corner and the single
        // pixel (0, 5), each given as x0, y0, x1, y1 with exclusive ends.
        const int boxes[][4] = {
            {0, 0, c.dw, c.dh}, {3, 2, 9, 7}, {c.dw - 5, c.dh - 4, c.dw, c.dh}, {0, 5, 1, 6}};
        for (const auto& box : boxes)
        {
            int s[4];
            MP_ResampleRGB16SourceBox(float(c.dw), float(c.dh), float(c.sw), float(c.sh), box, s);
            // The reported source box must lie inside the source and hold at least one pixel.
            ASSERT_TRUE(s[0] >= 0 && s[1] >= 0 && s[2] <= c.sw && s[3] <= c.sh && s[0] < s[2] && s[1] < s[3]);
            // XOR with the non-zero 0x5A5A changes every sample outside the box, so a read outside
            // it would show in the destination box.
            auto changed = src;
            for (int y = 0; y < c.sh; ++y)
                for (int x = 0; x < c.sw; ++x)
                    if (x < s[0] || x >= s[2] || y < s[1] || y >= s[3])
                        for (int k = 0; k < 3; ++k)
                            changed[(size_t(y) * c.sw + x) * 3 + k] ^= 0x5A5A;
            const auto out = run(MP_MT_ResampleRGB16Rect, 3, c.dw, c.dh, c.dw, c.sw, c.sh, 0.0f, 0.0f,
                                 float(c.sw), float(c.sh), changed);
            for (int y = box[1]; y < box[3]; ++y)
                for (int x = box[0]; x < box[2]; ++x)
                    for (int k = 0; k < 3; ++k)
                        ASSERT_EQ(out[(size_t(y) * c.dw + x) * 3 + k], whole[(size_t(y) * c.dw + x) * 3 + k])
                            << x << "," << y;
        }
    }
}
