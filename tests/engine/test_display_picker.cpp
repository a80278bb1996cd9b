/*
 * Tests the position-picker drawing code: converting colour-wheel positions to RGB and back,
 * drawing 16-bit plain, blended and thick lines, picker handles and the grid, and the full picker
 * view in its position, line, curve and colour modes with the sun and horizon marker types. The
 * suite starts the engine once so the wheel and fractal backdrops exist, and each test then sets
 * screen size class 4. The draw helper turns one mode number into exactly one of five flags and
 * checks that the view returns 0. Buffer16 holds interleaved three-channel 16-bit pixels for the
 * low-level drawers.
 */
#include "display_testing.h"
#include "engine/MP_PositionPicker.h"
#include "engine/MP_Startup.h"
#include "engine/MP_State.h"
#include "test_state_guard.h"

#include <cmath>
#include <vector>

using namespace display_testing;

namespace
{

class PositionPickerView : public DisplayTest
{
protected:
    static void SetUpTestSuite()
    {
        // The wheel and fractal backdrops are made by engine start-up.
        MP_TestRestore<int> threads(MP_thread_count);
        // Start-up prints to stdout; the output is captured and dropped so it stays out of the
        // test log.
        testing::internal::CaptureStdout();
        MP_UI_InitEngine("", 2);
        testing::internal::GetCapturedStdout();
    }
    void SetUp() override
    {
        DisplayTest::SetUp();
        MP_UI_SetScreenSizeClass(4);
    }

    // Draws one mode over the background 0x2E00 and returns the picture.
    DisplayPixels draw(int w, int h, const float* values, int mode, int type = 0, int code = 0,
                       int gradation = 0)
    {
        DisplayPixels out(static_cast<std::size_t>(w) * h, 0);
        // The three 0x2E00 channels give the backdrop byte 0x2E00 >> 8 = 0x2E that the tests
        // expect. Mode 3, for example, sets only the fourth flag.
        const int r = MP_UI_CalcPositionPickerView(0, 0, nullptr, w, h, out.data(), values, 0x2E00, 0x2E00,
                                                   0x2E00, 1, 0, mode == 0, mode == 1, mode == 2, mode == 3,
                                                   mode == 4, type, code, gradation);
        EXPECT_EQ(r, 0);
        return out;
    }
};

struct Buffer16
{
    int w, h;
    DisplayImage px;
    // Each of the w x h pixels holds three channels, and every channel starts at v.
    Buffer16(int width, int height, uint16_t v = 0) : w(width), h(height), px(width * height * 3, v) {}
    // Returns a pointer to the first channel of pixel (x, y): in a 10-wide buffer, (3, 2) starts
    // at element (2 x 10 + 3) x 3 = 69.
    const uint16_t* at(int x, int y) const { return px.data() + (y * w + x) * 3; }
};

// The 12 values of a six-knot curve.
std::vector<float> pickerCurve(std::initializer_list<float> ys)
{
    // Knot k is stored as the pair (k / 5, y), so six knots span x = 0, 0.2, ..., 1; every entry
    // after the twelfth stays 0.
    std::vector<float> v(256, 0.0f);
    int k = 0;
    for (float y : ys)
    {
        v[2 * k] = k / 5.0f;
        v[2 * k + 1] = y;
        ++k;
    }
    return v;
}
} // namespace

TEST_F(PositionPickerView, WheelSearchFindsTheCentreForWhiteAndRoundTrips)
{
    float x = -1, y = -1;
    MP_UI_ColorWheelRGBToPos(1.0f, 1.0f, 1.0f, &x, &y);
    // White has no saturation, so the search lands exactly on the wheel centre.
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);

    float r, g, b;
    MP_UI_ColorWheelPosToRGB(0.5f, 0.25f, &r, &g, &b); // half-saturated, half-bright red
    EXPECT_NEAR(r, 0.5f, 1e-3f);
    EXPECT_NEAR(g, 0.25f, 1e-3f);
    EXPECT_NEAR(b, 0.25f, 1e-3f);
    MP_UI_ColorWheelRGBToPos(r, g, b, &x, &y);
    // A position on the coarse search grid comes back exactly.
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.25f);
    // Found by the fine search: a position off the coarse grid.
    MP_UI_ColorWheelPosToRGB(0.7f, 0.6f, &r, &g, &b);
    MP_UI_ColorWheelRGBToPos(r, g, b, &x, &y);
    EXPECT_NEAR(x, 0.7f, 1.0f / 256);
    EXPECT_NEAR(y, 0.6f, 1.0f / 256);
    // Only checks that the call returns without writing through the null pointers.
    MP_UI_ColorWheelRGBToPos(0.1f, 0.2f, 0.3f, nullptr, nullptr); // null outputs are skipped
}

TEST_F(PositionPickerView, NullOutputReturnsMinusTwo)
{
    std::vector<float> values(256, 0.5f);
    EXPECT_EQ(MP_UI_CalcPositionPickerView(0, 0, nullptr, 10, 10, nullptr, values.data(), 0, 0, 0, 1, 0, 1, 0,
                                           0, 0, 0, 0, 0, 0),
              -2);
    EXPECT_EQ(MP_DrawLineRGB16(nullptr, 4, 4, 0, 0, 3, 3, 1, 1, 1), -2);
    EXPECT_EQ(MP_DrawPickerSpline(nullptr, 4, 4, 4, values.data(), 0), -2);
}

TEST_F(PositionPickerView, LinesHaveOnePixelPerWholeLengthUnit)
{
    Buffer16 buf(10, 5);
    // The line runs from x = 1 to x = 5, length 4, so pixels 1..4 are drawn in every channel.
    EXPECT_EQ(MP_DrawLineRGB16(buf.px.data(), 10, 5, 1.0f, 2.0f, 5.0f, 2.0f, 100, 200, 300), 0);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(buf.at(x, 2)[0], x >= 1 && x <= 4 ? 100 : 0) << x; // 4 pixels, end point not drawn
    EXPECT_EQ(buf.at(3, 2)[2], 300);

    Buffer16 blend(10, 5, 1000);
    MP_DrawLineRGB16Blend(blend.px.data(), 10, 5, 0.0f, 0.0f, 3.0f, 0.0f, 2001, 2001, 2001, 0.5f);
    EXPECT_EQ(blend.at(0, 0)[0], 1501); // 1000.5 + 500.5 rounded
    // Column 3 is the end point and keeps the starting 1000.
    EXPECT_EQ(blend.at(3, 0)[0], 1000);

    Buffer16 thick(10, 5);
    // Points at x = 0 and 1 each stamp a 3 x 3 block, which covers columns 0..2 and rows 0..1
    // after clipping.
    MP_DrawThickLineRGB16(thick.px.data(), 10, 5, 0.0f, 0.0f, 2.0f, 0.0f, 9, 9, 9);
    EXPECT_EQ(thick.at(0, 1)[0], 9); // 3 x 3 blocks, clipped at the top
    EXPECT_EQ(thick.at(2, 1)[0], 9);
    EXPECT_EQ(thick.at(3, 1)[0], 0);
    EXPECT_EQ(thick.at(1, 2)[0], 0);
}

TEST_F(PositionPickerView, HandlesHaveCutCornersAndStayInside)
{
    Buffer16 buf(20, 20);
    // The handle is centred at (10, 10) with size 4: the inside is 0xFFFF, the ring at distance 4
    // is 0x3FFF, and distance 5 is untouched.
    MP_DrawPickerHandle(10, 10, 20, 20, 20, 4, buf.px.data());
    EXPECT_EQ(buf.at(10, 10)[0], 0xFFFF);
    EXPECT_EQ(buf.at(14, 10)[0], 0x3FFF); // border
    EXPECT_EQ(buf.at(14, 14)[0], 0);      // cut corner
    EXPECT_EQ(buf.at(15, 10)[0], 0);

    Buffer16 edge(20, 20);
    // The centre lies outside the 20 x 20 buffer and is pulled in, so the whole handle is drawn
    // inside it.
    MP_DrawPickerHandle(-7, 30, 20, 20, 20, 4, edge.px.data()); // centre moved to (1, 18)
    EXPECT_EQ(edge.at(1, 18)[0], 0xFFFF);
    EXPECT_EQ(edge.at(5, 18)[0], 0x3FFF);
    EXPECT_EQ(edge.at(0, 15)[0], 0xFFFF);

    Buffer16 half(20, 20, 1000);
    MP_DrawPickerHandleBlend(10, 10, 20, 20, 20, 4, half.px.data(), 0.5f);
    // Opacity 0.5 becomes weight 128 of 256: (1000 x 128 + 65535 x 128) >> 8 = 33267.
    EXPECT_EQ(half.at(10, 10)[0], (1000 * 128 + 0xFFFF * 128) >> 8);
}

TEST_F(PositionPickerView, GridBordersAreSolidAndInnerLinesBlend)
{
    Buffer16 buf(17, 17, 1000);
    MP_DrawPickerGrid(buf.px.data(), 17, 17, 17, 4); // rows 16, 12, 8, 4, 0 and the same columns
    // Inner lines move halfway towards about 0xBFFF: 0.5 x 1000 + 24575.625 gives 25075, while
    // border pixels are set to 0xBFFF itself.
    const int once = static_cast<int>(0.5f * 1000 + 24575.625f);
    EXPECT_EQ(buf.at(0, 16)[0], 0xBFFF);                                     // bottom border row, dotted
    EXPECT_EQ(buf.at(1, 16)[0], 1000);                                       // gap of the dotted line
    EXPECT_EQ(buf.at(2, 12)[0], once);                                       // inner row
    EXPECT_EQ(buf.at(4, 2)[1], once);                                        // inner column
    // A crossing is blended twice: 0.5 x 25075 + 24575.625 gives 37113.
    EXPECT_EQ(buf.at(4, 12)[2], static_cast<int>(0.5f * once + 24575.625f)); // crossing: blended twice
    EXPECT_EQ(buf.at(16, 3)[0], 1000);                                       // right border column, dotted
    EXPECT_EQ(buf.at(16, 4)[0], 0xBFFF);
}

TEST_F(PositionPickerView, PositionModeDrawsCrossAndHandle)
{
    std::vector<float> values(256, 0.0f);
    values[0] = 0.5f;
    values[1] = 0.25f;
    const DisplayPixels out = draw(40, 40, values.data(), 0);
    // Point (0.5, 0.25) on a 40 x 40 picture puts the marker at column 20, row 10.
    EXPECT_EQ(out[10 * 40 + 20], 0xFFFFFFFFu);            // marker centre (20, 10)
    EXPECT_EQ(out[2 * 40 + 20], 0xFFFFFFFFu);             // cross arm above the marker
    EXPECT_EQ(out[10 * 40 + 24], argb(0x3F, 0x3F, 0x3F)); // marker border
    EXPECT_EQ(out[30 * 40 + 30], argb(0x2E, 0x2E, 0x2E)); // background
}

TEST_F(PositionPickerView, LineModeWithOnePointDrawsOnlyTheHandles)
{
    std::vector<float> values(256, 0.0f);
    // Both points are the same, so no direction is defined and only the handles are drawn.
    values[0] = values[2] = 0.5f;
    values[1] = values[3] = 0.5f;
    const DisplayPixels one = draw(40, 40, values.data(), 1);
    EXPECT_EQ(redOf(one[20 * 40 + 20]), 0xFF);
    EXPECT_EQ(redOf(one[20 * 40 + 35]), 0x2E); // no line through the picture
    // Moving the second point to x = 0.75 gives a direction, and the line is drawn across the
    // whole picture at level 52000, red byte 203.
    values[2] = 0.75f;
    const DisplayPixels two = draw(40, 40, values.data(), 1);
    EXPECT_EQ(redOf(two[20 * 40 + 35]), 52000 >> 8); // the extended line
    EXPECT_EQ(redOf(two[21 * 40 + 1]), 52000 >> 8);
}

TEST_F(PositionPickerView, CurveModeShowsRampAndOutOfRangeColours)
{
    // Overshoots above 1 in the middle, below 0 near the end.
    std::vector<float> values = pickerCurve({0.0f, 0.6f, 1.6f, 0.4f, -0.6f, 0.0f});
    const int w = 60, h = 40;
    const DisplayPixels out = draw(w, h, values.data(), 3, 0, 1);
    bool above = false, below = false;
    for (uint32_t p : out)
    {
        above = above || p == argb(52000 >> 8, (22000 >> 1) >> 8, (16000 >> 1) >> 8); // tinted: G, B halved
        below = below || p == argb(16000 >> 8, (16000 >> 1) >> 8, (52000 >> 1) >> 8);
    }
    EXPECT_TRUE(above);
    EXPECT_TRUE(below);
    // Ramp strip (code 1, linear with ticks): first strip row grey, then the colour ramp.
    const int c = 30, v = static_cast<int>(30.0f / w * 65535.0f);
    EXPECT_EQ(out[(h - 12) * w + c],
              argb(((0x12FFF - v) >> 1) >> 8, ((0x12FFF - v) >> 1) >> 8, ((0x12FFF - v) >> 1) >> 8));
    // The ramp row scales v by 255, 96 and 64 over 256; the red byte is ((32767 x 255) >> 8) >> 8
    // = 127.
    EXPECT_EQ(out[(h - 5) * w + c], argb(((v * 255) >> 8) >> 8, ((v * 96) >> 8) >> 8, ((v * 64) >> 8) >> 8));
    // Tick column trunc(60 / 11 x 3) = 16 is grey (red equals green), unlike the red-orange ramp
    // beside it.
    const int tick = static_cast<int>(60.0f / 11.0f * 3.0f);
    EXPECT_EQ(redOf(out[(h - 5) * w + tick]), greenOf(out[(h - 5) * w + tick]));

    // A picture lower than the strip gets none; the backdrop is the tone-mapped background.
    const DisplayPixels low = draw(30, 11, values.data(), 3, 0, 0);
    const std::vector<float> flat = pickerCurve({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    const DisplayPixels grey = draw(30, 11, flat.data(), 3, 0, 0);
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int weightSum = int(16384 * wr) + int(16384 * wg) + int(16384 * wb);
    // The background's luminance uses 14-bit weights, and the backdrop is 0.9 x 0.5 plus 0.1 of
    // that luminance, scaled to 32767.
    const int l = (0x2E00 * weightSum) >> 14;
    const int tone = static_cast<int>(32767.0f * (0.9f * 0.5f + 0.1f * l / 65535.0f));
    EXPECT_EQ(grey[1 * 30 + 7], argb(tone >> 8, tone >> 8, tone >> 8)); // clear of grid, curve and knots
    EXPECT_EQ(low.size(), 330u);
}

TEST_F(PositionPickerView, ColourModeFillsTheCornersWithTheColour)
{
    std::vector<float> values(256, 0.0f);
    values[0] = values[1] = 0.5f;
    values[2] = 1.0f;
    values[3] = 0.5f;
    values[4] = 0.0f;
    const DisplayPixels out = draw(100, 80, values.data(), 4);
    // Channels (1, 0.5, 0) become 255, trunc(127.5) = 127 and 0.
    const uint32_t colour = argb(255, 127, 0);
    for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 79}, {99, 79}, {20, 0}, {0, 30}, {99 - 14, 79 - 14}})
        EXPECT_EQ(out[y * 100 + x], colour) << x << "," << y;
    EXPECT_NE(out[16 * 100 + 16], colour);      // |i| + |j| > 30
    EXPECT_EQ(out[40 * 100 + 50], 0xFFFFFFFFu); // white centre handle
}

TEST_F(PositionPickerView, SunAndHorizonMarkers)
{
    std::vector<float> values(256, 0.0f);
    values[0] = 0.5f;
    values[1] = 0.5f;
    // Type 1 draws the sun instead of the handle; its yellow spoke reaches 8 pixels below the
    // centre (20, 20).
    const DisplayPixels sun = draw(40, 40, values.data(), 0, 1);
    EXPECT_EQ(sun[(20 + 8) * 40 + 20], argb(0xFF, 0xFF, 0)); // yellow spoke straight down
    EXPECT_NE(sun[20 * 40 + 20], 0xFFFFFFFFu);               // no handle
    // Type 3 draws the horizon line at level 52000, which reaches column 2 of row 21.
    const DisplayPixels horizon = draw(40, 40, values.data(), 0, 3);
    EXPECT_EQ(horizon[21 * 40 + 2], argb(52000 >> 8, 52000 >> 8, 52000 >> 8));
}
