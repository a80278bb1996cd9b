#include "display_testing.h"
#include "engine/MP_LUT.h"
#include "engine/operators/display/MP_CompareViews.h"

#include <vector>

using namespace display_testing;

namespace
{

class CompareViews : public DisplayTest
{
};

// Compare view of two flat images (first dark red, second light green) on a 20 x 10 view.
DisplayPixels compareView(float x1, float y1, float x2, float y2, bool swap = false, int zoneMode = 0,
                          float b1 = 0.0f, float b2 = 0.0f, bool colour = true)
{
    static const DisplayImage first = flatImage(20, 10, 0x4000, 0, 0);
    static const DisplayImage second = flatImage(20, 10, 0, 0xC000, 0);
    DisplayPixels out(20 * 10, 0);
    MP_UI_CalcCompareView(20, 10, out.data(), 20, 10, first.data(), second.data(), false, false, x1, y1, x2,
                          y2, swap, b1, b2, zoneMode, colour);
    return out;
}

const uint32_t kFirst = argb(0x40, 0, 0);
const uint32_t kSecond = argb(0, 0xC0, 0);
} // namespace

TEST_F(CompareViews, HorizontalSplitShowsFirstAboveAndSecondBelow)
{
    const DisplayPixels out = compareView(0.0f, 0.5f, 1.0f, 0.5f); // line at row trunc(0.5 x 9) = 4
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 19; ++x) // the last column always shows the right image
            EXPECT_EQ(out[y * 20 + x], y < 4 ? kFirst : kSecond) << x << "," << y;
    EXPECT_EQ(out[19], kSecond);
    // With swap the sides trade places.
    const DisplayPixels swapped = compareView(0.0f, 0.5f, 1.0f, 0.5f, true);
    EXPECT_EQ(swapped[0], kSecond);
    EXPECT_EQ(swapped[9 * 20], kFirst);
}

TEST_F(CompareViews, SlantedAndVerticalSplits)
{
    const DisplayPixels vertical = compareView(0.5f, 0.2f, 0.5f, 0.8f); // split column trunc(0.5 x 19) = 9
    for (int y = 0; y < 10; ++y)
    {
        EXPECT_EQ(vertical[y * 20 + 8], kFirst);
        EXPECT_EQ(vertical[y * 20 + 9], kSecond);
    }
    // Points given bottom first are ordered; the line through them is extended.
    const DisplayPixels slanted = compareView(1.0f, 1.0f, 0.0f, 0.0f); // (0, 0) to (19, 9): n = 8
    for (int y = 0; y < 10; ++y)
    {
        const int split = static_cast<int>(y / 8.0f * 19.0f);
        const int u = std::min(split, 19);
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(slanted[y * 20 + x], x < u ? kFirst : kSecond) << x << "," << y;
    }
}

TEST_F(CompareViews, ZonesAreCrossHatchedAndGreyModeAverages)
{
    const DisplayPixels out = compareView(0.5f, 0.0f, 0.5f, 1.0f, false, 2, 0.0f, 1.0f);
    for (int y = 0; y < 10; ++y)
    {
        for (int x = 0; x < 9; ++x)
        {
            const bool hatch = x % 4 == y % 4 || (x + y) % 4 == 2;
            EXPECT_EQ(out[y * 20 + x], hatch ? argb(255 - 0x40, 255, 255) : kFirst) << x << "," << y;
        }
    }
    // Grey mode: the average of the (possibly inverted) channels.
    const DisplayPixels grey = compareView(0.5f, 0.0f, 0.5f, 1.0f, false, 0, 0.0f, 0.0f, false);
    EXPECT_EQ(grey[0], argb(0x40 / 3, 0x40 / 3, 0x40 / 3));
    EXPECT_EQ(grey[19], argb(0xC0 / 3, 0xC0 / 3, 0xC0 / 3));
}

TEST_F(CompareViews, CompareViewIsTheSameWithAnyNumberOfBands)
{
    const DisplayImage a = noiseImage(17, 9), b = noiseImage(17, 9, 3);
    for (int dh : {3, 30})
        expectThreadIndependent<DisplayPixels>(
            [&]
            {
                DisplayPixels out(23 * dh, 0);
                MP_UI_CalcCompareView(23, dh, out.data(), 17, 9, a.data(), b.data(), true, false, 0.1f, 0.2f,
                                      0.8f, 0.9f, false, 0.3f, 0.6f, 1, true);
                return out;
            });
}

TEST_F(CompareViews, ZoneBarTicksAndHatching)
{
    DisplayPixels out(110 * 6, 0);
    EXPECT_EQ(MP_UI_CalcLuminanceZoneView(110, 6, out.data(), 0.0f, 0.0f, 2, 2), 1);
    for (int i = 1; i < 109; ++i)
    {
        const int t = i * 255 / 110;
        const bool tick = i % 10 == 0;
        const int grey = tick ? (303 - t) >> 1 : t;
        EXPECT_EQ(out[5 * 110 + i], argb(grey, grey, grey)) << i; // nothing is marked
    }
    // Mode 2 between 0.5 and 1: levels 128..255 marked, hatched where the phase matches.
    MP_UI_CalcLuminanceZoneView(110, 6, out.data(), 0.5f, 1.0f, 2, 2);
    const int i = 85, t = 85 * 255 / 110, y = 1, p = (2 + y) % 6;
    const bool hatch = i % 6 == p || 5 - ((i + 1) % 6) == p;
    const int marked = (t * 176 + (255 - t) * 80) >> 8;
    EXPECT_EQ(out[y * 110 + i], hatch ? argb(marked, marked, marked) : argb(t, t, t));
    int hatched = 0;
    for (int yy = 0; yy < 6; ++yy)
        hatched += out[yy * 110 + i] == argb(marked, marked, marked);
    EXPECT_EQ(hatched, 2);
    // Mode 0 dims the whole bar.
    MP_UI_CalcLuminanceZoneView(110, 1, out.data(), 0.0f, 0.0f, 0, 0);
    EXPECT_EQ(out[3],
              argb(((3 * 255 / 110) >> 2) + 63, ((3 * 255 / 110) >> 2) + 63, ((3 * 255 / 110) >> 2) + 63));
    EXPECT_EQ(MP_UI_CalcLuminanceZoneView(0, 6, out.data(), 0.0f, 1.0f, 2, 0), 0);
}

TEST_F(CompareViews, CompareWindowModes)
{
    // Red carries the column so that the side-by-side modes show where each half starts.
    DisplayImage first(20 * 4 * 3, 0), second(20 * 4 * 3, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 20; ++x)
        {
            first[(y * 20 + x) * 3] = static_cast<uint16_t>(x << 8);
            second[(y * 20 + x) * 3] = static_cast<uint16_t>(x << 8);
            second[(y * 20 + x) * 3 + 2] = 0xFF00;
        }
    MP_CompareWindowRequest q;
    q.first = first.data();
    q.firstWidth = 20;
    q.firstHeight = 4;
    q.second = second.data();
    q.secondWidth = 20;
    q.secondHeight = 4;
    DisplayPixels out(20 * 4, 0);
    q.dst = out.data();
    q.dstWidth = 20;
    q.dstHeight = 4;
    q.split = 10;
    for (int mode = 0; mode < 4; ++mode)
    {
        q.mode = mode;
        ASSERT_EQ(MP_UI_CalcCompareWindowView(q), 0);
        const bool secondLeft = mode == 0 || mode == 2;
        for (int j : {3, 12})
        {
            const bool right = j >= 10;
            const int column = right && mode >= 2 ? j - 10 : j;
            EXPECT_EQ(redOf(out[20 + j]), column) << mode;
            EXPECT_EQ(blueOf(out[20 + j]), (right != secondLeft) ? 0xFF : 0) << mode;
        }
    }
    q.filter = 1;
    q.mode = 1;
    MP_UI_CalcCompareWindowView(q);
    EXPECT_EQ(redOf(out[20 + 3]), 2); // bilinear at 2.5, half a pixel to the left: between 2 and 3
    q.second = nullptr;
    EXPECT_EQ(MP_UI_CalcCompareWindowView(q), -2);
    q.second = second.data();
    expectThreadIndependent<DisplayPixels>(
        [&]
        {
            MP_UI_CalcCompareWindowView(q);
            return out;
        });
}

TEST_F(CompareViews, RadarOutsideTheImageIsTranslucentBlack)
{
    const DisplayImage first = flatImage(4, 4, 0x8000, 0x8000, 0x8000);
    const DisplayImage second = flatImage(4, 4, 0x2000, 0x2000, 0x2000);
    DisplayPixels out(12 * 8, 0);
    EXPECT_EQ(
        MP_UI_CalcRadarView(out.data(), 12, 8, 12, 0.5f, 0.5f, 4, 4, first.data(), second.data(), 0, false),
        0);
    // x0 = (4 - 12) / 2 = -4, y0 = -2: the image covers columns 4..7 and rows 2..5.
    EXPECT_EQ(out[3 * 12 + 4], argb(0x80, 0x80, 0x80));
    EXPECT_EQ(out[3 * 12 + 7], argb(0x20, 0x20, 0x20));
    EXPECT_EQ(out[1 * 12 + 2], 0x3F000000u);
    EXPECT_EQ(out[0 * 12 + 2], 0x3F000000u); // halved frame keeps the alpha of black
    const int mixed = (0x20 >> 1) + (std::min(0x8F * 150 / 100, 255) >> 1);
    EXPECT_EQ(out[3 * 12 + 6], argb(mixed, mixed, mixed)); // centre line over the second image
    EXPECT_EQ(
        MP_UI_CalcRadarView(nullptr, 12, 8, 12, 0.5f, 0.5f, 4, 4, first.data(), second.data(), 0, false), -2);

    // Highlight: dashed frame in the curve colour x 3.
    MP_UI_CalcRadarView(out.data(), 12, 8, 12, 0.5f, 0.5f, 4, 4, first.data(), second.data(), 0, true);
    EXPECT_EQ(out[0], argb(255, 255, 255));
    EXPECT_EQ(out[4], 0x3F000000u); // (4 + 0) mod 8 >= 4
}

TEST_F(CompareViews, SequenceBlendSnapsTheMixUnlessSmooth)
{
    const DisplayImage first = flatImage(4, 4, 0x4000, 0x4000, 0x4000);
    const DisplayImage second = flatImage(4, 4, 0xC000, 0xC000, 0xC000);
    const std::vector<uint16_t> weight(16, 0x8000);
    const std::vector<int16_t> ghost(16, 0);
    MP_calcLUTSignedCurve(0.5f);
    DisplayPixels out(4 * 4, 0);
    auto blend = [&](float mix, float strength, int mode, int smooth)
    {
        EXPECT_EQ(MP_UI_CalcSequenceBlendView(4, 4, first.data(), weight.data(), ghost.data(), second.data(),
                                              weight.data(), ghost.data(), 4, 4, out.data(), mix, strength,
                                              mode, smooth),
                  0);
    };
    blend(0.49f, 0.0f, 1, 0);
    EXPECT_EQ(out[5], argb(0x40, 0x40, 0x40)); // only the first exposure
    blend(0.49f, 0.0f, 1, 1);
    const int mixed = (0x4000 * (256 - 125) + 0xC000 * 125) >> 8;
    EXPECT_EQ(out[5], argb(mixed >> 8, mixed >> 8, mixed >> 8));
    // Brightness at full strength: w = 0x8000 >> 8 = 128, boosted to 192.
    blend(0.0f, 1.0f, 1, 0);
    const int bright = std::min(255, ((((0x4000 * 192) >> 8) * 255) + 1 * 0x4000) >> 16);
    EXPECT_EQ(out[5], argb(bright, bright, bright));
    // Checker at full strength: half background, half image on the light tile.
    blend(0.0f, 1.0f, 0, 0);
    const int bg = (0x2E & 0xFE) * 256;
    const int k = ((256 - 128) * bg + 128 * 0x4000) >> 8;
    const int checker = ((1 * 0x4000) + 255 * k) >> 16;
    EXPECT_EQ(out[0], argb(checker, checker, checker));
    EXPECT_EQ(MP_UI_CalcSequenceBlendView(4, 4, first.data(), nullptr, ghost.data(), second.data(),
                                          weight.data(), ghost.data(), 4, 4, out.data(), 0.5f, 0.5f, 0, 1),
              -2);
    expectThreadIndependent<DisplayPixels>(
        [&]
        {
            blend(0.3f, 0.7f, 2, 1);
            return out;
        });
}

TEST_F(CompareViews, PanoramaLooksAtTheHorizonAndIsBandIndependent)
{
    // Source rows carry their index in green, columns theirs in red.
    const int sw = 256, sh = 128;
    DisplayImage src(sw * sh * 3, 0);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
        {
            src[(y * sw + x) * 3] = static_cast<uint16_t>(x << 8);
            src[(y * sw + x) * 3 + 1] = static_cast<uint16_t>((y * 2) << 8);
        }
    const int dw = 64, dh = 64;
    DisplayPixels out(dw * dh, 0);
    MP_UI_CalcPanoramaView(0.0f, 0.0f, 1.0f, dw, dh, dw, sw, sh, src.data(), out.data());
    // The centre pixel looks along +z: sy = sh / 2 and sx = sw / 4.
    const uint32_t centre = out[32 * dw + 32];
    EXPECT_EQ(greenOf(centre), 2 * (sh / 2));
    EXPECT_EQ(redOf(centre), sw / 4);
    EXPECT_EQ(alphaOf(centre), 0); // drawn by the fast path: no alpha
    // Looking at a pole takes the per-pixel path with wrapped reads: opaque pixels.
    MP_UI_CalcPanoramaView(0.0f, 1.5f, 1.0f, dw, dh, dw, sw, sh, src.data(), out.data());
    EXPECT_EQ(alphaOf(out[32 * dw + 32]), 255);
    for (float pitch : {0.0f, 1.2f})
        expectThreadIndependent<DisplayPixels>(
            [&]
            {
                DisplayPixels p(dw * 96, 0);
                MP_UI_CalcPanoramaView(2.5f, pitch, 1.3f, dw, 96, dw, sw, sh, src.data(), p.data());
                return p;
            },
            {2, 3, 7});
}
