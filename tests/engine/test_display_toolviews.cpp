#include "display_testing.h"
#include "engine/MP_LUT.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/display/MP_ToolViews.h"
#include "helpers_testing.h"

#include <cstring>
#include <vector>

using namespace display_testing;

namespace
{

constexpr uint32_t kToolviewBackground = 0xFF2E2E2Eu;

class ToolViews : public DisplayTest
{
};

struct Fit
{
    float x0, y0, x1, y1;
};

Fit compareFit(int dw, int dh, int sw, int sh)
{
    Fit f{};
    EXPECT_EQ(MP_UI_CalcCompareFitRect(dw, dh, sw, sh, &f.x0, &f.y0, &f.x1, &f.y1), 1);
    return f;
}

} // namespace

TEST_F(ToolViews, FitRectanglesCentreTheSource)
{
    // Wider than the view: fitted to the width, centred vertically (rows 25..75 of 100).
    const Fit wide = compareFit(200, 100, 400, 100);
    EXPECT_FLOAT_EQ(wide.x0, 0.0f);
    EXPECT_FLOAT_EQ(wide.x1, 1.0f);
    EXPECT_FLOAT_EQ(wide.y0, 0.25f);
    EXPECT_FLOAT_EQ(wide.y1, 0.75f);
    // Exactly the view's aspect fills it; a taller source is centred horizontally.
    const Fit same = compareFit(200, 100, 20, 10);
    EXPECT_FLOAT_EQ(same.x0, 0.0f);
    EXPECT_FLOAT_EQ(same.y1, 1.0f);
    const Fit tall = compareFit(200, 100, 10, 10);
    EXPECT_FLOAT_EQ(tall.x0, 0.25f);
    EXPECT_FLOAT_EQ(tall.x1, 0.75f);

    float x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    EXPECT_EQ(MP_UI_CalcGeometryFitRect(200, 100, 400, 100, &x0, &y0, &x1, &y1), 1);
    EXPECT_FLOAT_EQ(y0, 0.25f);
    EXPECT_FLOAT_EQ(y1, 0.75f);
    EXPECT_EQ(MP_UI_CalcGeometryFitRect(200, 100, 3, 2, &x0, nullptr, &x1, nullptr), 1);
    EXPECT_FLOAT_EQ(x0, 0.125f);
    EXPECT_FLOAT_EQ(x1, 0.875f);
}

TEST_F(ToolViews, CropViewGreysTheOuterRingForTheFullCrop)
{
    const int w = 12, h = 8;
    const DisplayImage src = flatImage(w, h, 0x8000, 0x4000, 0x2000);
    DisplayPixels out(24 * 8, 0);
    float x0, y0, x1;
    EXPECT_EQ(MP_UI_CalcCropView(24, 8, out.data(), w, h, src.data(), 0, 0, 1, 1, &x0, &y0, nullptr, &x1), 1);
    // Fitted to columns 6..18; the crop edges lie on the rectangle's outermost rows and columns.
    EXPECT_FLOAT_EQ(x0, 0.25f);
    EXPECT_FLOAT_EQ(x1, 1.0f); // the bottom edge
    const int shade = ((((0x80 + 2 * 0x40 + 0x20) >> 2) + 32) >> 1);
    for (int y = 0; y < 8; ++y)
    {
        for (int x = 0; x < 24; ++x)
        {
            uint32_t expected = kToolviewBackground;
            if (x >= 6 && x < 18)
            {
                const bool inside = x > 6 && x < 17 && y > 0 && y < 7;
                expected = inside ? argb(0x80, 0x40, 0x20) : argb(shade, shade, shade);
            }
            EXPECT_EQ(out[y * 24 + x], expected) << x << "," << y;
        }
    }
}

TEST_F(ToolViews, CropViewWithAllResultsOnlyComputes)
{
    const DisplayImage src = flatImage(4, 4, 1, 2, 3);
    DisplayPixels out(8 * 4, 7u);
    float r[4];
    EXPECT_EQ(MP_UI_CalcCropView(8, 4, out.data(), 4, 4, src.data(), 0.1f, 0.1f, 0.9f, 0.9f, &r[0], &r[1],
                                 &r[2], &r[3]),
              1);
    EXPECT_EQ(out, DisplayPixels(32, 7u));
    EXPECT_FLOAT_EQ(r[0], 0.25f);
    EXPECT_FLOAT_EQ(r[3], 1.0f);
    EXPECT_EQ(MP_UI_CalcCropView(8, 4, nullptr, 4, 4, src.data(), 0, 0, 1, 1, &r[0], &r[1], nullptr, &r[3]),
              0);
    EXPECT_EQ(r[0], -1.0f);
    EXPECT_EQ(r[3], -1.0f);
}

TEST_F(ToolViews, CropViewMovesEdgesHalfwayPastTheMiddle)
{
    // Crop 0.5 .. 0.5 on a 10-pixel wide fitted rectangle: left = 5 - 1 (>= 0.5),
    // right = 5 + 1 (<= 0.5), so only column 5 lies strictly inside.
    const DisplayImage src = flatImage(10, 10, 0xFF00, 0xFF00, 0xFF00);
    DisplayPixels out(10 * 10, 0);
    MP_UI_CalcCropView(10, 10, out.data(), 10, 10, src.data(), 0.5f, 0.0f, 0.5f, 1.0f, nullptr, nullptr,
                       nullptr, nullptr);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(out[5 * 10 + x] == 0xFFFFFFFFu, x == 5) << x;
}

TEST_F(ToolViews, BandedViewsAreTheSameWithAnyNumberOfBands)
{
    const DisplayImage src = noiseImage(23, 17);
    for (int dh : {3, 40})
    {
        expectThreadIndependent<DisplayPixels>(
            [&]
            {
                DisplayPixels out(31 * dh, 0);
                MP_UI_CalcCropView(31, dh, out.data(), 23, 17, src.data(), 0.2f, 0.3f, 0.7f, 0.6f, nullptr,
                                   nullptr, nullptr, nullptr);
                return out;
            });
        expectThreadIndependent<DisplayPixels>(
            [&]
            {
                DisplayPixels out(31 * dh, 0);
                MP_UI_CalcGeometryView(31, dh, out.data(), 23, 17, src.data(), nullptr, 0, 0.5f);
                return out;
            });
    }
    expectThreadIndependent<std::vector<uint8_t>>(
        [&]
        {
            std::vector<uint8_t> out(23 * 17 * 3, 0);
            MP_MT_ConvertRGB48ToRGB24(23, 17, src.data(), out.data());
            return out;
        });
}

TEST_F(ToolViews, CaptionShadowDarkensAroundTheText)
{
    // A 30 x 20 target; the mask covers all of it with text in columns 10..19, rows 8..11.
    const int w = 30, h = 20;
    DisplayImage mask(w * h * 3, 0);
    for (int y = 8; y < 12; ++y)
        for (int x = 10; x < 20; ++x)
            mask[(y * w + x) * 3] = 1;
    auto render = [&]
    {
        DisplayImage target = flatImage(w, h, 40000, 40000, 40000);
        MP_UI_PaintTextShadow(target.data(), mask.data(), w, w, h, 10, 20, 8, 12, 0, w, 0, h);
        return target;
    };
    const DisplayImage out = render();
    auto at = [&](int x, int y) { return out[(y * w + x) * 3]; };
    EXPECT_EQ(at(12, 9), 40000); // text stays
    EXPECT_EQ(at(2, 2), 40000);  // outside the region
    EXPECT_EQ(at(4, 9), 40000);  // in the region, no text within 5 pixels
    // Pixel (9, 9): its window (4..14, 4..14) holds 5 x 4 text pixels of 121.
    const int f = static_cast<int>((121.0f - 20.0f) / 121.0f * 256.0f);
    EXPECT_EQ(at(9, 9), (40000 * f) >> 8);
    // A window clipped by the mask: (24, 16) sees columns 19..29, rows 11..19, one text pixel.
    const int fc = static_cast<int>((99.0f - 1.0f) / 99.0f * 256.0f);
    EXPECT_EQ(at(24, 16), (40000 * fc) >> 8);
    expectThreadIndependent<DisplayImage>(render);
}

TEST_F(ToolViews, GeometryViewMixesTheOverlay)
{
    const DisplayImage src = flatImage(8, 8, 0x8000, 0x4000, 0xFF00);
    DisplayPixels out(8 * 8, 0);
    EXPECT_EQ(MP_UI_CalcGeometryView(8, 8, out.data(), 8, 8, src.data(), nullptr, 0, 0.5f), 1);
    EXPECT_EQ(out[3 * 8 + 3], argb(0x80, 0x40, 0xFF));

    // Geometry data without an active set: the picture at half brightness, dimmed by the opacity.
    std::vector<int> data(256, 0);
    MP_UI_CalcGeometryView(8, 8, out.data(), 8, 8, src.data(), data.data(), 256, 0.5f);
    EXPECT_EQ(out[3 * 8 + 3], argb((0x8000 * 128) >> 17, (0x4000 * 128) >> 17, (0xFF00 * 128) >> 17));

    // An active set that joins no list covers every pixel fully (opacity 1).
    const float direction = 5.0f;
    std::memcpy(&data[0], &direction, sizeof(float));
    MP_UI_CalcGeometryView(8, 8, out.data(), 8, 8, src.data(), data.data(), 8, 0.5f);
    const int level = 128 * 65535;
    EXPECT_EQ(out[3 * 8 + 3],
              argb((level + 128 * 0x8000) >> 17, (level + 128 * 0x4000) >> 17, (level + 128 * 0xFF00) >> 17));

    // Nothing while an engine calculation runs.
    MP_UI_SetCalculationActive(1);
    DisplayPixels untouched(64, 9u);
    EXPECT_EQ(MP_UI_CalcGeometryView(8, 8, untouched.data(), 8, 8, src.data(), nullptr, 0, 0.5f), 0);
    EXPECT_EQ(untouched, DisplayPixels(64, 9u));
}

TEST_F(ToolViews, TextureSlotThumbnailByKind)
{
    constexpr int kSlot = 1100;
    DisplayPixels out(8 * 4, 0);
    EXPECT_EQ(MP_UI_CalcTextureSlotThumbnail(8, 4, out.data(), 1280), 0);
    MP_UI_FreeTexture(kSlot);
    EXPECT_EQ(MP_UI_CalcTextureSlotThumbnail(8, 4, out.data(), kSlot), 0);

    // A 4 x 4 8-bit slot: magenta (the transparent key) and a colour.
    MP_UI_AllocTexture(kSlot, 4, 4, 3, 1);
    auto* px = reinterpret_cast<uint8_t*>(MP_UI_GetTextureData(kSlot));
    for (int i = 0; i < 16; ++i)
    {
        const bool key = i % 4 < 2;
        px[i * 3] = key ? 255 : 10;
        px[i * 3 + 1] = key ? 0 : 20;
        px[i * 3 + 2] = key ? 255 : 30;
    }
    EXPECT_EQ(MP_UI_CalcTextureSlotThumbnail(8, 4, out.data(), kSlot), 1);
    EXPECT_EQ(out[0], kToolviewBackground);    // margin: fitted to columns 2..6
    EXPECT_EQ(out[2], argb(0x2F, 0x2F, 0x2F)); // key colour, column 2 and row 0: dark tile
    EXPECT_EQ(out[2 * 8 + 5], argb(10, 20, 30));

    // Kind 2 lifts around mid-grey, kind 3 shows red plus green.
    for (int kind : {2, 3})
    {
        MP_UI_AllocTexture(kSlot, 2, 2, 6, kind);
        uint16_t* p16 = MP_UI_GetTextureData(kSlot);
        for (int i = 0; i < 4; ++i)
        {
            p16[i * 3] = 20000;
            p16[i * 3 + 1] = 30000;
            p16[i * 3 + 2] = 40000;
        }
        MP_UI_CalcTextureSlotThumbnail(4, 4, out.data(), kSlot);
        const uint32_t expected = kind == 2
                                      ? argb((20000 + 32767) >> 9, (30000 + 32767) >> 9, (40000 + 32767) >> 9)
                                      : argb(50000 >> 9, 50000 >> 9, 50000 >> 9);
        EXPECT_EQ(out[1 * 4 + 1], expected) << kind;
    }
    MP_UI_FreeTexture(kSlot);
}

TEST_F(ToolViews, FillDrawsBackgroundAndCentreLine)
{
    EXPECT_EQ(MP_UI_FillARGB32(nullptr, 4, 4, 4), -2);
    DisplayPixels out(6 * 2, 0);
    EXPECT_EQ(MP_UI_FillARGB32(out.data(), 5, 2, 6), 0);
    // Curve colour 0x8F brightened to 214, averaged with the background 0x2E.
    const int mixed = (0x2E >> 1) + (std::min(0x8F * 150 / 100, 255) >> 1);
    EXPECT_EQ(out[0], kToolviewBackground);
    EXPECT_EQ(out[2], argb(mixed, mixed, mixed));
    EXPECT_EQ(out[5], 0u); // beyond the width, inside the stride
    EXPECT_EQ(out[8], argb(mixed, mixed, mixed));
}

TEST_F(ToolViews, NearestWindowViews)
{
    const DisplayImage src = noiseImage(9, 5);
    DisplayPixels bench(9 * 5, 0), preview(9 * 5, 0);
    MP_UI_CalcBenchmarkView(9, 5, 9, 9, 0.0f, 0, 0, 9, 5, src.data(), bench.data());
    MP_MT_ConvertRGB48ToARGB32(9, 5, src.data(), preview.data());
    EXPECT_EQ(bench, preview);

    // Exposure map: weight + 2 x curve(ghost), high byte, limited to 0..255.
    MP_calcLUTSignedCurve(0.5f); // strength 1: the curve is the identity
    const std::vector<uint16_t> weight = {1000, 60000, 0};
    const std::vector<int16_t> ghost = {100, 30000, -20000};
    DisplayPixels map(3, 0);
    MP_UI_CalcExposureMapView(3, 1, 3, 3, 1.0f, 0, 0, 3, 1, weight.data(), ghost.data(), map.data());
    for (int i = 0; i < 3; ++i)
    {
        const int grey = std::clamp((weight[i] + 2 * g_asSignedCurveLUT[ghost[i] + 32768]) >> 8, 0, 255);
        EXPECT_EQ(map[i], argb(grey, grey, grey));
    }
    EXPECT_EQ(map[1], argb(255, 255, 255));
    EXPECT_EQ(map[2], argb(0, 0, 0));
}

TEST_F(ToolViews, ThumbnailStripSpreadsFramesWithPerforation)
{
    // Three 20 x 10 frames of distinct greys; thumbnails 40 x 20 in a strip of 140 x 20.
    std::vector<DisplayImage> frames = {flatImage(20, 10, 0x1000, 0x1000, 0x1000),
                                        flatImage(20, 10, 0x5000, 0x5000, 0x5000),
                                        flatImage(20, 10, 0x9000, 0x9000, 0x9000)};
    const uint16_t* list[3] = {frames[0].data(), frames[1].data(), frames[2].data()};
    auto render = [&](int stripWidth, bool blend)
    {
        DisplayPixels out(stripWidth * 20, 0);
        EXPECT_EQ(MP_UI_CalcThumbnailStrip(20, 10, stripWidth, 20, 3, list, out.data(), blend), 0);
        return out;
    };
    const DisplayPixels strip = render(140, false);
    // k = 3 thumbnails at columns 0, 50, 100 showing frames 0, 1 (3 x 50 / 140) and 2.
    auto grey = [](int v) { return argb(v, v, v); };
    auto at = [&](const DisplayPixels& p, int x, int y) { return p[y * (p.size() / 20) + x]; };
    EXPECT_EQ(at(strip, 0, 10), grey(0x10));
    EXPECT_EQ(at(strip, 60, 10), grey(0x50));
    EXPECT_EQ(at(strip, 110, 10), grey(0x90));
    EXPECT_EQ(at(strip, 45, 10), grey(0x2E)); // between thumbnails
    EXPECT_EQ(at(strip, 2, 3), grey(0x10));   // a hole of the perforation (column 2 mod 8)
    EXPECT_EQ(at(strip, 6, 3), grey(0x2E));
    EXPECT_EQ(at(strip, 3, 18), grey(0x2E)); // closed perforation row
    EXPECT_EQ(at(strip, 4, 15), grey(0x10)); // hole in the bottom edge (row 4 from it)

    // Narrower than two thumbnails: one at column 0.
    const DisplayPixels one = render(60, false);
    EXPECT_EQ(at(one, 10, 10), grey(0x10));
    EXPECT_EQ(at(one, 50, 10), grey(0x2E));

    // Blend: the thumbnail at column 50 sits at t = 2 x 50 / 140, between frames 0 and 1.
    const DisplayPixels blended = render(140, true);
    const int b = static_cast<int>((2.0f * 50.0f / 140.0f) * 256.0f);
    EXPECT_EQ(at(blended, 60, 10), grey(((b * 0x5000 + (256 - b) * 0x1000) >> 8) >> 8));
    expectThreadIndependent<DisplayPixels>([&] { return render(140, true); });

    // A failed allocation leaves the destination alone.
    MP_SetAllocHook(helpers_testing::failingAlloc);
    DisplayPixels untouched(140 * 20, 3u);
    EXPECT_EQ(MP_UI_CalcThumbnailStrip(20, 10, 140, 20, 3, list, untouched.data(), false), -1);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(untouched, DisplayPixels(140 * 20, 3u));
}
