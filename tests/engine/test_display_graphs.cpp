#include "display_testing.h"
#include "engine/MP_PositionPicker.h"
#include "engine/MP_Resample.h"
#include "engine/operators/display/MP_Graphs.h"
#include "helpers_testing.h"

#include <cmath>
#include <future>
#include <vector>

using namespace display_testing;

namespace
{

constexpr uint32_t kGraphsBackground = 0xFF202020u;
constexpr uint32_t kGrid = 0xFF606060u;
constexpr uint32_t kPreviewBackground = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class Graphs : public DisplayTest
{
};

struct Graph
{
    int w, n;
    DisplayPixels px;
    int result;
    uint32_t at(int x, int y) const { return px[y * w + x]; }
};

// Histogram of a flat image of grey v (one bin filled) with the given switches.
Graph histogram(int w, int n, uint16_t v, int lum, int rgb, int cumulative, int fullGrid = 1)
{
    const DisplayImage src = flatImage(40, 30, v, v, v);
    Graph g{w, n, DisplayPixels(w * n, 0), 0};
    g.result =
        MP_UI_DrawGraph(src.data(), g.px.data(), w, 40, 30, w, n, lum, rgb, rgb, rgb, cumulative, fullGrid);
    return g;
}

// The luminance bin of a grey with the default weights (integer path).
int luminanceBin(int grey, int w)
{
    const int weightSum = int(256 * 0.2125f) + int(256 * 0.7154f) + int(256 * 0.0721f);
    return (((grey * weightSum) >> 8) * w) >> 16;
}

} // namespace

TEST_F(Graphs, DrawLineSetsTruncatedLengthPoints)
{
    DisplayPixels out(8 * 4, 0);
    EXPECT_EQ(MP_UI_DrawLine(out.data(), 8, 8, 4, 0.0f, 1.0f, 3.0f, 1.0f, 1, 2, 3), 0);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(out[8 + x], x < 3 ? argb(1, 2, 3) : 0u) << x; // no point on the end point
    // At most `height` points: a 6-long line in a 4-row area gets 4.
    DisplayPixels capped(8 * 4, 0);
    MP_UI_DrawLine(capped.data(), 8, 8, 4, 0.0f, 0.0f, 6.0f, 0.0f, 9, 9, 9);
    EXPECT_EQ(capped[3], argb(9, 9, 9));
    EXPECT_EQ(capped[4], 0u);
    EXPECT_EQ(MP_UI_DrawLine(nullptr, 8, 8, 4, 0, 0, 1, 1, 0, 0, 0), -2);
}

TEST_F(Graphs, NullSourceDrawsTheEmptyGraph)
{
    const int w = 21, n = 11;
    DisplayPixels out(w * n, 0);
    EXPECT_EQ(MP_UI_DrawGraph(nullptr, out.data(), w, 0, 0, w, n, 1, 1, 1, 1, 0, 1), -2);
    // Grid rows 10, 8, 6, 4, 2, 0 (step 2) dotted on even columns; columns 0, 4, ..., 20 on even rows.
    auto at = [&](int x, int y) { return out[y * w + x]; };
    EXPECT_EQ(at(2, 10), kGrid);
    EXPECT_EQ(at(3, 10), kGraphsBackground);
    EXPECT_EQ(at(8, 0), kGrid);
    EXPECT_EQ(at(4, 4), kGrid);
    EXPECT_EQ(at(5, 5), kGraphsBackground);
    EXPECT_EQ(at(4, 5), kGraphsBackground); // vertical lines are dotted on even rows
    // Only the outer lines without the full grid: row 0 lies on the grid (2 divides 10).
    MP_UI_DrawGraph(nullptr, out.data(), w, 0, 0, w, n, 1, 1, 1, 1, 0, 0);
    EXPECT_EQ(at(2, 0), kGrid);
    EXPECT_EQ(at(2, 4), kGraphsBackground);
    EXPECT_EQ(at(20, 2), kGrid); // column 20 = w - 1 lies on the grid (4 divides 20)
    EXPECT_EQ(at(8, 2), kGraphsBackground);
}

TEST_F(Graphs, TinyGraphsHaveNoInnerGridAndFinish)
{
    // Grid steps of 0 used to loop for ever: the call must return.
    for (auto [w, n] : {std::pair{4, 3}, {1, 1}, {60, 2}, {3, 60}})
    {
        auto done =
            std::async(std::launch::async, [w = w, n = n] { return histogram(w, n, 30000, 1, 1, 0); });
        ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready) << w << "x" << n;
        const Graph g = done.get();
        EXPECT_EQ(g.result, 0);
    }
    DisplayPixels out(4 * 3, 0);
    MP_UI_DrawGraph(nullptr, out.data(), 4, 0, 0, 4, 3, 1, 1, 1, 1, 0, 1);
    EXPECT_EQ(out[2 * 4 + 2], kGrid);       // the bottom line exists
    EXPECT_EQ(out[0 * 4 + 2], kGraphsBackground); // no inner or top line
    EXPECT_EQ(out[2 * 4 + 0], kGrid);       // column 0
    EXPECT_EQ(out[0 * 4 + 0], kGrid);
    EXPECT_EQ(MP_UI_DrawGraph(nullptr, out.data(), 4, 0, 0, 0, 3, 1, 1, 1, 1, 0, 1), -2);
}

TEST_F(Graphs, OneBinFillsItsColumnWithoutSmoothingBelowFiftyColumns)
{
    const Graph g = histogram(40, 20, 32768, 1, 0, 0);
    EXPECT_EQ(g.result, 0);
    const int b = luminanceBin(32768, 40); // 19
    const int k = static_cast<int>(static_cast<float>(b) / 40.0f * 255.0f);
    EXPECT_EQ(g.at(b, 0), argb(k, k, k));   // the full column is grey K above the curve
    EXPECT_EQ(g.at(b, 1), kWhite);          // the curve point of the fullest bin is row 1 ...
    EXPECT_EQ(g.at(b, 10), kWhite);         // ... falling to row n, outside, at the empty neighbour
    EXPECT_EQ(g.at(b + 1, 9), kGraphsBackground); // no smoothing: the neighbour stays empty
}

TEST_F(Graphs, SmoothingSpreadsOverTheRadius)
{
    // 150 columns: radius 1, three equal bins around the grey's bin.
    const Graph g = histogram(150, 20, 32768, 1, 0, 0);
    const int b = luminanceBin(32768, 150);
    for (int i : {b - 1, b})
    {
        const int k = static_cast<int>(static_cast<float>(i) / 150.0f * 255.0f);
        EXPECT_EQ(g.at(i, 10), argb(k, k, k)) << i;
    }
    const int k = static_cast<int>(static_cast<float>(b + 1) / 150.0f * 255.0f);
    EXPECT_EQ(g.at(b + 1, 0), argb(k, k, k));
    EXPECT_EQ(g.at(b + 2, 10), kGraphsBackground);
}

TEST_F(Graphs, CumulativeFillsEveryColumnFromTheBinOn)
{
    const Graph g = histogram(40, 20, 16384, 1, 0, 1);
    const int b = luminanceBin(16384, 40);
    for (int i : {b, 20, 39})
    {
        const int k = static_cast<int>(i / 40.0f * 255.0f);
        EXPECT_EQ(g.at(i, 0), argb(k, k, k)) << i;
    }
    EXPECT_EQ(g.at(b - 2, 5), kGraphsBackground); // column b - 1 holds the rising curve
}

TEST_F(Graphs, ColourChannelsTintAboveTheLuminanceFill)
{
    // Red only (bins 74..76 after smoothing): no luminance fill, red raised by K below its top.
    const DisplayImage src = flatImage(40, 30, 32768, 0, 0);
    DisplayPixels out(150 * 20, 0);
    EXPECT_EQ(MP_UI_DrawGraph(src.data(), out.data(), 150, 40, 30, 150, 20, 0, 1, 0, 0, 0, 1), 0);
    const int k = static_cast<int>(75.0f / 150.0f * 255.0f);
    EXPECT_EQ(out[9 * 150 + 75], argb(0x20 + k, 0x20, 0x20)); // tinted background
    EXPECT_EQ(out[1 * 150 + 75], argb(255, 0, 0));            // red curve on row 1
    EXPECT_EQ(out[9 * 150 + 78], kGraphsBackground);
}

TEST_F(Graphs, FailedCounterAllocationKeepsTheEmptyGraph)
{
    const DisplayImage src = flatImage(10, 10, 1, 2, 3);
    DisplayPixels out(30 * 10, 0);
    MP_SetAllocHook(helpers_testing::failingAlloc);
    EXPECT_EQ(MP_UI_DrawGraph(src.data(), out.data(), 30, 10, 10, 30, 10, 1, 1, 1, 1, 0, 1), -1);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(out[5 * 30 + 5], kGraphsBackground);
    EXPECT_EQ(out[9 * 30 + 0], kGrid);
}

TEST_F(Graphs, QualityPreviewShapes)
{
    const int w = 40, h = 20;
    DisplayPixels out(w * h, 0);
    auto whiteSpan = [&](int row)
    {
        int n = 0;
        for (int x = 0; x < w; ++x)
            n += out[row * w + x] == kWhite && x != w / 2;
        return n;
    };
    // x = 2: a diamond, c = trunc((1 - u) x 20).
    EXPECT_EQ(MP_UI_CalcQualityPreview(out.data(), w, h, w, 2.0f), 0);
    EXPECT_EQ(whiteSpan(0), 0);
    EXPECT_EQ(whiteSpan(5), 2 * static_cast<int>((1.0f - 0.5f) * 20.0f) - 1);
    EXPECT_EQ(whiteSpan(10), w - 1);
    EXPECT_EQ(out[0 * w + w / 2], kWhite);
    EXPECT_EQ(out[0 * w + 0], kPreviewBackground);
    // x = 1: an ellipse.
    MP_UI_CalcQualityPreview(out.data(), w, h, w, 1.0f);
    const int c5 = static_cast<int>(std::sqrt(1.0f - 0.25f) * 20.0f);
    EXPECT_EQ(whiteSpan(5), 2 * c5 - 1);
    // x = 0 fills the whole rectangle.
    MP_UI_CalcQualityPreview(out.data(), w, h, w, 0.0f);
    EXPECT_EQ(whiteSpan(0), w - 1);
    EXPECT_EQ(MP_UI_CalcQualityPreview(nullptr, w, h, w, 1.0f), -2);
    EXPECT_EQ(MP_UI_CalcQualityPreview(out.data(), w, 0, w, 1.0f), 0);
}

TEST_F(Graphs, OptimizePreviewFillsUnderTheCurve)
{
    const int w = 20, h = 10;
    DisplayPixels out(w * h, 0);
    EXPECT_EQ(MP_UI_CalcOptimizePreview(out.data(), w, h, w, 1.0f), 0);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(out[y * w], kPreviewBackground);
    const int a = static_cast<int>(10.0f * (1.0f - 0.5f)), grey = static_cast<int>(255.0f * 0.5f);
    EXPECT_EQ(out[(a - 1) * w + 10], kPreviewBackground);
    EXPECT_EQ(out[a * w + 10], argb(grey, grey, grey));
}

TEST_F(Graphs, LuminancePreviewsShowTheWheel)
{
    DisplayPixels wheel(16 * 16, 0), bar(16 * 16, 0);
    EXPECT_EQ(MP_UI_CalcLuminanceWheelPreview(wheel.data(), 16, 16, 16), 0);
    EXPECT_EQ(wheel[8 * 16 + 8], kWhite); // the centre
    float r, g, b;
    MP_UI_ColorWheelPosToRGB(4 / 16.0f, 6 / 16.0f, &r, &g, &b);
    EXPECT_EQ(wheel[6 * 16 + 4], argb(int(255 * r), int(255 * g), int(255 * b)));
    EXPECT_EQ(MP_UI_CalcLuminanceBarPreview(bar.data(), 16, 16, 16, 0.5f, 0.25f, 0.25f), 0);
    const int y = static_cast<int>(255.0f * (r * 0.5f + g * 0.25f + b * 0.25f));
    EXPECT_EQ(bar[6 * 16 + 4], argb(y, y, y));
    // Weights summing above 1 used to carry into the neighbouring bytes; they show white.
    MP_UI_CalcLuminanceBarPreview(bar.data(), 16, 16, 16, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(bar[8 * 16 + 8], kWhite);
    EXPECT_EQ(MP_UI_CalcLuminanceWheelPreview(nullptr, 16, 16, 16), -2);
}

TEST_F(Graphs, WhiteBalanceBarMarker)
{
    const int w = 100;
    DisplayPixels out(w * 2, 0);
    auto column = [&](float start, float end, int j, float (*f)(float))
    {
        float v[3];
        GetRGBFromTemperatur(start + j / float(w) * (end - start), &v[0], &v[1], &v[2]);
        return argb(int(255 * f(v[0])), int(255 * f(v[1])), int(255 * f(v[2])));
    };
    EXPECT_EQ(MP_UI_CalcWhiteBalancePreview(out.data(), w, 2, w, 1000.0f, 16500.0f, 0.0f), 1000.0f);
    EXPECT_EQ(out[0], column(1000, 16500, 0, [](float v) { return 1.0f - v; }));
    EXPECT_EQ(out[w + 2], column(1000, 16500, 2, [](float v) { return (v + 0.3f) / 2.0f; }));
    EXPECT_EQ(out[50], column(1000, 16500, 50, [](float v) { return v; }));
    EXPECT_EQ(MP_UI_CalcWhiteBalancePreview(out.data(), w, 2, w, 1000.0f, 16500.0f, 1.0f), 16500.0f);
    EXPECT_EQ(out[w - 1], column(1000, 16500, w - 1, [](float v) { return 1.0f - v; }));
    EXPECT_EQ(out[w - 3], column(1000, 16500, w - 3, [](float v) { return (v + 0.7f) / 2.0f; }));
    EXPECT_EQ(MP_UI_CalcWhiteBalancePreview(nullptr, w, 2, w, 1000.0f, 16500.0f, 1.0f), -2.0f);
}

TEST_F(Graphs, StyleFieldAndItsInverse)
{
    const int w = 350, h = 150;
    DisplayPixels out(w * h, 0);
    const int colour = MP_UI_CalcStyleColorField(out.data(), w, h, w, 0.25f, 0.5f, 0);
    // Field at column 87 (f = 1.4914), row 75 (g = 0.5): between hue positions 1 and 2.
    const float f = 87.0f / w * 6.0f, fr = f - 1.0f;
    auto value = [&](int a, int b) { return ((a * (1.0f - fr) + b * fr) / 256.0f) * 0.5f + 0.4f * 0.5f; };
    EXPECT_EQ(colour, (int(255 * value(100, 54)) << 16) | (int(255 * value(100, 100)) << 8) |
                          int(255 * value(54, 54)));
    EXPECT_EQ(out[75 * w + 87], argb(229, 229, 229)); // marker inside
    EXPECT_EQ(out[75 * w + 90], argb(25, 25, 25));    // marker ring
    EXPECT_EQ(MP_UI_CalcStyleColorField(out.data(), w, h, w, 1.2f, 0.5f, 1), 0x5F5F5F);
    EXPECT_EQ(MP_UI_CalcStyleColorField(nullptr, w, h, w, 0.5f, 0.5f, 1), 0x5F5F5F);

    float x = -1, y = -1;
    MP_UI_FindStyleColorPosition(400, 100, colour, 0, &x, &y);
    EXPECT_NEAR(x, 0.25f, 0.01f);
    EXPECT_NEAR(y, 0.5f, 0.05f);
    MP_UI_FindStyleColorPosition(0, 100, colour, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
}
