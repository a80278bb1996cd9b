#include "engine/MP_Engine.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/painter/MP_PainterBrush.h"

#include "engine/helpers_testing.h"
#include "engine/noise_images.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

using namespace helpers_testing;

namespace
{
using BrushPlane = std::vector<std::uint16_t>;
constexpr int S = MP_BRUSH_STAMP_SIZE;
constexpr int C = MP_BRUSH_STAMP_CENTRE;

BrushPlane stampCopy(MP_BrushState& brush)
{
    const std::uint16_t* s = MP_UI_GetBrushStamp(brush);
    return BrushPlane(s, s + std::size_t(S) * S);
}

void fillStamp(MP_BrushState& brush, std::uint16_t v)
{
    std::fill(MP_UI_GetBrushStamp(brush), MP_UI_GetBrushStamp(brush) + std::size_t(S) * S, v);
}

// A 64 x 64 image, dark left of column 40 and bright from it on.
BrushPlane edgeImage()
{
    BrushPlane img = noise_images::flat(64, 64, 10000);
    for (int y = 0; y < 64; ++y)
        for (int x = 40; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * 64 + x) * 3 + c] = 60000;
    return img;
}
} // namespace

class PainterBrush : public EngineState
{
protected:
    std::uint16_t stampAt(int dx, int dy)
    {
        return MP_UI_GetBrushStamp(brush)[std::size_t(C + dy) * S + (C + dx)];
    }

    MP_BrushState brush;
};

// Region mode on a flat image: a paraboloid disc, opacity x 65535 at the centre, falling
// toward 0 at the radius, inside the edge map's circle (columns -w .. w - 1 of each row,
// w = trunc(sqrt(R^2 - dy^2))) and 0 outside it.
TEST_F(PainterBrush, RegionStampOnAFlatPatchIsADisc)
{
    const BrushPlane img = noise_images::flat(64, 64, 30000);
    const float size = 0.02f; // radius trunc(14.1) = 14, edge circle trunc(14.08) = 14
    ASSERT_EQ(MP_UI_CalcBrushStamp(brush, 2, 32, 32, 64, 64, img.data(), size, 0.8f, 0.5f, 0.0f), MP_SUCCESS);
    const int r = 14, s2 = r * r;
    const float G = 0.8f * 65535.0f / float(s2);
    EXPECT_EQ(stampAt(0, 0), std::uint16_t(0.8f * 65535.0f));
    int painted = 0;
    for (int dy = -r - 2; dy <= r + 2; ++dy)
        for (int dx = -r - 2; dx <= r + 2; ++dx)
        {
            if (dx == 0 && dy == 0) continue;
            const int d2 = dx * dx + dy * dy;
            const int w = std::abs(dy) <= r ? int(std::sqrt(float(r * r - dy * dy))) : -1;
            const bool inside = d2 <= s2 && dx >= -w && dx <= w - 1;
            const int expected = inside ? int(G * float(s2 - d2)) : 0;
            if (expected > 0) ++painted;
            ASSERT_EQ(stampAt(dx, dy), expected) << dx << "," << dy;
        }
    EXPECT_GT(painted, 500);
    EXPECT_GT(stampAt(0, 0), stampAt(5, 0));
    EXPECT_GT(stampAt(5, 0), stampAt(10, 0));
}

// Region mode stops at a strong edge; without sensitivity it does not.
TEST_F(PainterBrush, RegionStampStopsAtEdges)
{
    const BrushPlane img = edgeImage();
    ASSERT_EQ(MP_UI_CalcBrushStamp(brush, 2, 20, 32, 64, 64, img.data(), 0.04f, 1.0f, 0.8f, 0.0f),
              MP_SUCCESS);
    EXPECT_GT(stampAt(10, 0), 0);
    EXPECT_EQ(stampAt(25, 0), 0); // beyond the edge at column 40
    ASSERT_EQ(MP_UI_CalcBrushStamp(brush, 2, 20, 32, 64, 64, img.data(), 0.04f, 1.0f, 0.0f, 0.0f),
              MP_SUCCESS);
    EXPECT_GT(stampAt(25, 0), 0);
}

// Ray mode: the centre holds the opacity, values fall outward and stop near the radius;
// an edge takes energy from the rays crossing it. Every thread count gives the same stamp
// (concurrent maximum writes included), and a radius of 1, whose rays partly have no
// length, is computed without faults.
TEST_F(PainterBrush, RayStampFallsOffAndIsThreadIndependent)
{
    const BrushPlane flat = noise_images::flat(64, 64, 30000);
    ASSERT_EQ(MP_UI_CalcBrushStamp(brush, 1, 20, 32, 64, 64, flat.data(), 0.04f, 1.0f, 0.5f, 0.0f),
              MP_SUCCESS);
    EXPECT_EQ(stampAt(0, 0), 65535 * 16384 >> 14);
    EXPECT_GT(stampAt(5, 0), stampAt(15, 0));
    EXPECT_GT(stampAt(24, 0), 0);
    EXPECT_EQ(stampAt(40, 0), 0);
    const std::uint16_t flatAt6 = stampAt(6, 0);

    const BrushPlane img = edgeImage();
    ASSERT_EQ(MP_UI_CalcBrushStamp(brush, 1, 20, 32, 64, 64, img.data(), 0.04f, 1.0f, 0.9f, 0.0f),
              MP_SUCCESS);
    EXPECT_EQ(stampAt(6, 0), flatAt6); // before the edge
    EXPECT_EQ(stampAt(24, 0), 0);      // the edge ate the energy
    EXPECT_GT(stampAt(-24, 0), 0);     // the other side has no edge
    const BrushPlane noisy = noise16(std::size_t(200) * 150 * 3, 5);
    // Without edge stops a full-size ray outruns its radius (its energy step rounds down)
    // and ends at the stamp's border.
    ASSERT_EQ(MP_UI_CalcBrushStamp(brush, 1, 32, 32, 64, 64, flat.data(), 1.0f, 1.0f, 0.0f, 0.0f),
              MP_SUCCESS);
    EXPECT_GT(stampAt(0, -C + 1), 0); // the upward ray (length 705) reaches row 1
    for (float size : {0.0f, 0.001f, 0.002f, 0.05f, 1.0f})
    {
        SCOPED_TRACE(size);
        BrushPlane stamps[2];
        for (int t = 0; t < 2; ++t)
        {
            MP_thread_count = t == 0 ? 1 : 7;
            ASSERT_EQ(MP_UI_CalcBrushStamp(brush, 1, 100, 75, 200, 150, noisy.data(), size, 0.7f, 0.3f, 0.5f),
                      MP_SUCCESS);
            stamps[t] = stampCopy(brush);
        }
        EXPECT_EQ(stamps[0], stamps[1]);
        EXPECT_GT(stamps[0][std::size_t(C) * S + C], 0);
    }
}

// Other modes keep the stamp; a null image or bad size is refused.
TEST_F(PainterBrush, StampRefusalsAndOtherModes)
{
    const BrushPlane img = noise_images::flat(16, 16, 30000);
    fillStamp(brush, 1234);
    EXPECT_EQ(MP_UI_CalcBrushStamp(brush, 0, 8, 8, 16, 16, img.data(), 0.01f, 1.0f, 0.5f, 0.0f), MP_SUCCESS);
    EXPECT_EQ(stampAt(0, 0), 1234);
    EXPECT_EQ(MP_UI_CalcBrushStamp(brush, 1, 8, 8, 16, 16, nullptr, 0.01f, 1.0f, 0.5f, 0.0f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalcBrushStamp(brush, 1, 8, 8, 0, 16, img.data(), 0.01f, 1.0f, 0.5f, 0.0f),
              MP_NORESOLUTION);
    EXPECT_EQ(stampAt(0, 0), 1234);

    // A brush that has no planes paints nothing; one whose planes cannot be had refuses.
    MP_BrushState fresh;
    BrushPlane mask(100, 500);
    MP_UI_PaintMaskAdd(fresh, 5, 5, 10, 10, mask.data());
    MP_UI_PaintMaskSmooth(fresh, 5, 5, 10, 10, mask.data());
    EXPECT_EQ(mask, BrushPlane(100, 500));
    EXPECT_FALSE(fresh.holdsPlanes());
    MP_SetAllocHook(&failingAlloc);
    EXPECT_EQ(MP_UI_CalcBrushStamp(fresh, 1, 8, 8, 16, 16, img.data(), 0.01f, 1.0f, 0.5f, 0.0f),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_UI_GetBrushStamp(fresh), nullptr);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(MP_UI_CalcBrushStamp(fresh, 1, 8, 8, 16, 16, img.data(), 0.01f, 1.0f, 0.5f, 0.0f), MP_SUCCESS);
    EXPECT_GT(MP_UI_GetBrushStamp(fresh)[std::size_t(C) * S + C], 0);
}

// Two painters' brushes keep their own stamps, one after the other on one thread and side by
// side on two: every dab paints what its brush alone paints.
TEST_F(PainterBrush, TwoBrushesNeverMeet)
{
    const BrushPlane flat = noise_images::flat(64, 64, 30000);
    const BrushPlane edges = edgeImage();
    struct Stroke
    {
        int mode, x, y;
        const BrushPlane* image;
        float size, sensitivity, softness;
    };
    const Stroke strokes[2] = {{1, 20, 32, &edges, 0.04f, 0.9f, 0.0f}, {2, 40, 20, &flat, 0.03f, 0.5f, 0.4f}};
    const auto dab = [](MP_BrushState& b, const Stroke& s)
    {
        return MP_UI_CalcBrushStamp(b, s.mode, s.x, s.y, 64, 64, s.image->data(), s.size, 1.0f, s.sensitivity,
                                    s.softness);
    };
    const auto paint = [](const MP_BrushState& b)
    {
        BrushPlane m(64 * 64, 1000);
        MP_UI_PaintMaskAdd(b, 32, 32, 64, 64, m.data());
        MP_UI_PaintMaskSmooth(b, 30, 34, 64, 64, m.data());
        return m;
    };
    BrushPlane aloneStamp[2], aloneMask[2];
    for (int k = 0; k < 2; ++k)
    {
        MP_BrushState alone;
        ASSERT_EQ(dab(alone, strokes[k]), MP_SUCCESS);
        aloneStamp[k] = stampCopy(alone);
        aloneMask[k] = paint(alone);
    }
    ASSERT_NE(aloneStamp[0], aloneStamp[1]);
    ASSERT_NE(aloneMask[0], aloneMask[1]);

    MP_BrushState first, second;
    ASSERT_EQ(dab(first, strokes[0]), MP_SUCCESS);
    ASSERT_EQ(dab(second, strokes[1]), MP_SUCCESS);
    EXPECT_EQ(stampCopy(first), aloneStamp[0]);
    EXPECT_EQ(paint(first), aloneMask[0]);
    EXPECT_EQ(paint(second), aloneMask[1]);

    std::atomic<int> differing{0};
    const auto painter = [&](int k)
    {
        const CBandTaskGroup group; // the band tasks of this thread's painter
        MP_BrushState own;
        for (int i = 0; i < 8; ++i)
            if (dab(own, strokes[k]) != MP_SUCCESS || stampCopy(own) != aloneStamp[k] ||
                paint(own) != aloneMask[k])
                ++differing;
    };
    std::thread one(painter, 0), other(painter, 1);
    one.join();
    other.join();
    EXPECT_EQ(differing.load(), 0);
}

// The four paint modes with a full stamp: one call (two passes) moves a value three
// quarters of the way; values already at or beyond the target stay. Only the covered
// part of the mask changes.
TEST_F(PainterBrush, PaintModesMoveTowardTheirTarget)
{
    fillStamp(brush, 65535);
    const int once = (8193 * 0 + 65535 * 8191) >> 14;
    const int twice = (8193 * once + 65535 * 8191) >> 14;
    EXPECT_NEAR(twice, 49151, 8);
    struct Case
    {
        const char* name;
        int start, expected;
        void (*paint)(const MP_BrushState&, int, int, int, int, std::uint16_t*);
    };
    const auto addTo = [](const MP_BrushState& b, int x, int y, int w, int h, std::uint16_t* m)
    { MP_UI_PaintMaskAddTo(b, x, y, w, h, m, 40000); };
    const auto eraseTo = [](const MP_BrushState& b, int x, int y, int w, int h, std::uint16_t* m)
    { MP_UI_PaintMaskEraseTo(b, x, y, w, h, m, 20000); };
    const Case cases[] = {
        {"add from 0", 0, twice, &MP_UI_PaintMaskAdd},
        {"erase from full", 65535, 65535 - twice - 1, &MP_UI_PaintMaskErase},
        {"add to 40000 from above", 50000, 50000, addTo},
        {"erase to 20000 from below", 10000, 10000, eraseTo},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrushPlane m(100, std::uint16_t(c.start));
        c.paint(brush, 5, 5, 10, 10, m.data());
        EXPECT_NEAR(m[55], c.expected, 1);
        EXPECT_EQ(m[0], m[55]); // the stamp covers the whole small mask
    }
    BrushPlane m(100, 0);
    MP_UI_PaintMaskAddTo(brush, 5, 5, 10, 10, m.data(), 40000);
    EXPECT_EQ(m[0], (8193 * ((40000 * 8191) >> 14) + 40000 * 8191) >> 14);

    // A stamp painted at the far corner of a large mask covers only its part of it.
    BrushPlane big(std::size_t(2000) * 1000, 0);
    MP_UI_PaintMaskAdd(brush, 1999, 999, 2000, 1000, big.data());
    EXPECT_EQ(big[std::size_t(999) * 2000 + 1999], twice);
    EXPECT_EQ(big[std::size_t(999 - 707) * 2000 + 1999 - 707], twice);
    EXPECT_EQ(big[std::size_t(999 - 708) * 2000 + 1999], 0);
    EXPECT_EQ(big[std::size_t(999) * 2000 + 1999 - 708], 0);
    MP_UI_PaintMaskAdd(brush, 1, 1, 10, 10, nullptr); // nothing happens
}

// Smoothing pulls a lone peak toward its neighbourhood and keeps a flat mask.
TEST_F(PainterBrush, SmoothBrushAveragesUnderTheStamp)
{
    fillStamp(brush, 65535);
    BrushPlane flat(400, 30000);
    MP_UI_PaintMaskSmooth(brush, 10, 10, 20, 20, flat.data());
    EXPECT_EQ(flat, BrushPlane(400, 30000));
    BrushPlane dot(400, 0);
    dot[10 * 20 + 10] = 65535;
    MP_UI_PaintMaskSmooth(brush, 10, 10, 20, 20, dot.data());
    const int average = 65535 / 81; // 9 x 9 window around it
    EXPECT_EQ(dot[10 * 20 + 10], (average * 8191 + (16384 - 8191) * 65535) >> 14);
    EXPECT_EQ(dot[10 * 20 + 14], (average * 8191) >> 14);
    EXPECT_EQ(dot[10 * 20 + 15], 0);
    MP_ClearBuffer();
    MP_SetAllocHook(&failingAlloc);
    BrushPlane kept(400, 7);
    MP_UI_PaintMaskSmooth(brush, 10, 10, 20, 20, kept.data());
    EXPECT_EQ(kept, BrushPlane(400, 7));
}

// The overlay's entries: level v = trunc(255 (i / 255)^gamma) from the mask's high byte,
// tinted; alpha v with the flag, else 255. Gamma 0 counts as 0.001.
TEST_F(PainterBrush, OverlayEntries)
{
    const BrushPlane mask = {0, 255, 256, 0x8000, 0xffff, 0x4000};
    struct Case
    {
        int alpha;
        float gamma;
        std::uint32_t expected[6];
    };
    const auto argb = [](std::uint32_t a, std::uint32_t v, int r, int g, int b)
    { return (a << 24) | (((v * r) >> 8) << 16) | (((v * g) >> 8) << 8) | ((v * b) >> 8); };
    const int R = 255, G = 128, B = 0;
    const std::uint32_t v64 = std::uint32_t(255.0f * std::pow(64.0f / 255.0f, 0.5f));
    const std::uint32_t v128 = std::uint32_t(255.0f * std::pow(128.0f / 255.0f, 0.5f));
    const Case cases[] = {
        {1,
         1.0f,
         {argb(0, 0, R, G, B), argb(0, 0, R, G, B), argb(1, 1, R, G, B), argb(128, 128, R, G, B),
          argb(255, 255, R, G, B), argb(64, 64, R, G, B)}},
        {0,
         1.0f,
         {argb(255, 0, R, G, B), argb(255, 0, R, G, B), argb(255, 1, R, G, B), argb(255, 128, R, G, B),
          argb(255, 255, R, G, B), argb(255, 64, R, G, B)}},
        {1,
         0.5f,
         {argb(0, 0, R, G, B), argb(0, 0, R, G, B), argb(15, 15, R, G, B), argb(v128, v128, R, G, B),
          argb(255, 255, R, G, B), argb(v64, v64, R, G, B)}},
        {0,
         0.0f,
         {argb(255, 0, R, G, B), argb(255, 0, R, G, B), argb(255, 253, R, G, B), argb(255, 254, R, G, B),
          argb(255, 255, R, G, B), argb(255, 254, R, G, B)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.alpha << " " << c.gamma);
        std::vector<std::uint32_t> out(6, 0xdeadbeef);
        MP_UI_CalcMaskOverlayARGB32(3, 2, 0, 0, 3, 2, 3, 2, mask.data(), out.data(), c.alpha, c.gamma, R, G,
                                    B);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(out[i], c.expected[i]) << i;
    }
    // A rectangle goes to the output's corner; rows and columns beyond the output are skipped.
    std::vector<std::uint32_t> out(4, 7);
    MP_UI_CalcMaskOverlayARGB32(3, 2, 1, 0, 3, 2, 1, 2, mask.data(), out.data(), 1, 1.0f, 255, 255, 255);
    EXPECT_EQ(out[0], 0x00000000u);
    EXPECT_EQ(out[1], 0xfffefefeu); // mask pixel (1, 1)
    EXPECT_EQ(out[2], 7u);
    MP_UI_CalcMaskOverlayARGB32(3, 2, 0, 0, 3, 2, 3, 2, nullptr, out.data(), 1, 1.0f, 255, 255, 255);
    MP_UI_CalcMaskOverlayARGB32(3, 2, 0, 0, 3, 2, 0, 2, mask.data(), out.data(), 1, 1.0f, 255, 255, 255);
    EXPECT_EQ(out[2], 7u);
}

TEST_F(PainterBrush, BrushSizeScalesWithImageArea)
{
    EXPECT_FLOAT_EQ(MP_UI_ScaleBrushSizeToImage(0.5f, 6000, 4000), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_ScaleBrushSizeToImage(0.5f, 8000, 6000), 0.5f);
    EXPECT_NEAR(MP_UI_ScaleBrushSizeToImage(0.5f, 3000, 2000), 0.25f, 1e-6);
}
