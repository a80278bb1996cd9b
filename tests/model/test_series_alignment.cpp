/*
 * Checks the threshold planes, the shift, rotation, zoom and mesh searches, exposure matching and
 * the power curve against pictures rendered in memory. A search test renders the texture with a
 * known coordinate distortion, lets the search rewrite that picture in place, and measures what is
 * left against the undistorted render. The searches read a blurred level plane of the reference,
 * which the test builds beforehand. Level count, quality and thread count are process-wide
 * settings, so the fixture sets or saves them around a test, and a changed level count has to be
 * in place before a plane is built.
 */
#include "model/engine/MP_Align.h"
#include "model/engine/MP_MTB.h"

#include "SeriesTextures.h"

#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace
{
// The mesh and thread tests write the centre of this size as the literals 300 and 250, so a new
// size has to be carried over to them.
constexpr int W = 600, H = 500;
using Image = std::vector<std::uint16_t>;
using Plane = std::vector<std::uint8_t>;

// The blurred level plane of an image, as the searches take their reference.
Plane ReferencePlane(const Image& image, int width = W, int height = H)
{
    // The plane holds one byte per pixel, and the blur needs a second buffer of the same size. The
    // levels written follow the level count set at the time of the call.
    Plane plane(std::size_t(width) * height), scratch(plane.size());
    MP_CalcMTB(-1, image.data(), plane.data(), width, height);
    MP_BlurMTB(-1, 2, width, height, plane.data(), scratch.data());
    return plane;
}

// Mean absolute green difference inside a margin, 0..1.
double Difference(const Image& a, const Image& b, int margin, int width = W, int height = H)
{
    // The margin must stay below half of both sides, otherwise no sample is counted and the result
    // is 0 / 0. At 600 x 500 a margin of 10 leaves 580 x 480 = 278400 samples.
    double sum = 0.0;
    long n = 0;
    for (int y = margin; y < height - margin; ++y)
        for (int x = margin; x < width - margin; ++x)
        {
            // Three interleaved samples make a pixel, and the + 1 picks the middle one, green.
            const std::size_t k = (std::size_t(y) * width + x) * 3 + 1;
            sum += std::abs(int(a[k]) - int(b[k])) / 65535.0;
            ++n;
        }
    return sum / double(n);
}

// Thread count and timing output are saved and put back, because the thread test changes the
// former. Quality, zoom table and level count are set afresh before each test, so a test may
// change them without undoing it.
class SeriesAlignment : public testing::Test
{
protected:
    void SetUp() override
    {
        m_threads = MP_thread_count;
        m_timing = MP_timing_output;
        MP_timing_output = 0;
        MP_UI_SetAlignQuality(1);
        MP_UI_CalcZoomTable(1);
        MP_UI_SetAlignMTBSize(2);
    }
    void TearDown() override
    {
        MP_thread_count = m_threads;
        MP_timing_output = m_timing;
    }

    CSeriesTexture texture;
    // Initialised from the texture, so it has to stay declared after it: members are built in
    // order of declaration.
    Image reference = RenderTexture(texture, W, H);
    int m_threads = 1, m_timing = 0;
};

TEST_F(SeriesAlignment, ThresholdPlanesOfBlackImageAndEqualities)
{
    const Image black(std::size_t(W) * H * 3, 0);
    Plane plane(std::size_t(W) * H);
    // Pairs of level count and expected top level. The counts 0 and 5 are expected to give the
    // same top level, 3, as a count of 4. The global is written directly here, not through its
    // setter.
    for (const auto& [size, top] : std::vector<std::pair<int, int>>{{2, 1}, {4, 3}, {6, 5}, {0, 3}, {5, 3}})
    {
        MP_align_mtb_size = size;
        // Starting at -1 makes the later comparison with 0 prove that the thresholds were really
        // written.
        float low = -1, middle = -1, high = -1;
        MP_CalcMTB(1, black.data(), plane.data(), W, H, &low, &middle, &high);
        EXPECT_EQ(low, 0.0f);
        EXPECT_EQ(middle, 0.0f);
        EXPECT_EQ(high, 0.0f);
        // A black sample equals the thresholds, which are all 0, and is expected in the top level,
        // not the lowest one: with six levels the whole plane reads 5.
        for (std::uint8_t v : plane)
            ASSERT_EQ(v, top) << "levels " << size;
    }
    // The loop left the count at 5, so it is set again before the plane is built.
    MP_UI_SetAlignMTBSize(4);
    const Plane a = ReferencePlane(reference);
    EXPECT_FLOAT_EQ(MP_CalcMTBEquality(a.data(), a.data(), W, H), 1.0f);
    EXPECT_FLOAT_EQ(MP_CalcMTBEqualitySparse(a.data(), a.data(), W, H), 1.0f);
    float same = 0, turned = 0;
    MP_MT_CalcFlipCongruence(a.data(), a.data(), W, H, &same, &turned);
    EXPECT_FLOAT_EQ(same, 1.0f);
    // Comparing a plane with itself must give 1 in the first result and clearly less in the
    // second, so swapped outputs would be noticed.
    EXPECT_LT(turned, 0.6f);
    EXPECT_EQ(MP_CalcMTBEquality(nullptr, a.data(), W, H), 0.0f);
}

TEST_F(SeriesAlignment, FourLevelsCutTheHistogramIntoQuarters)
{
    MP_UI_SetAlignMTBSize(4);
    Plane plane(std::size_t(W) * H);
    MP_CalcMTB(-1, reference.data(), plane.data(), W, H);
    // The levels index this array directly, which relies on a four-level plane holding nothing
    // above 3.
    int counts[4] = {};
    for (std::uint8_t v : plane)
        ++counts[v];
    // The lowest and the highest level should each take 15 to 19 % of the pixels, which leaves 62
    // to 70 % for the two middle ones together.
    EXPECT_NEAR(counts[0] / double(plane.size()), 0.17, 0.02);
    EXPECT_NEAR(counts[3] / double(plane.size()), 0.17, 0.02);
}

TEST_F(SeriesAlignment, BlurRadiusTwoKeepsOnlyFullWindowsAndMatchesThePlainPath)
{
    // A 2-level plane: a 1 survives only where the whole 4 x 4 window is 1.
    const int w = 40, h = 30;
    Plane plane(std::size_t(w) * h, 0), scratch(plane.size());
    for (int y = 5; y < 15; ++y)
        for (int x = 10; x < 20; ++x)
            plane[std::size_t(y) * w + x] = 1;
    // Both blurs work in place, so each gets its own copy of the same start plane.
    Plane banded = plane, single = plane;
    MP_BlurMTB(1, 2, w, h, banded.data(), scratch.data());
    MP_BlurMTBBox(2, w, h, single.data(), scratch.data());
    EXPECT_EQ(banded, single);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The even window reaches one pixel back and two forward. The square covers x 10 to 19
            // and y 5 to 14, so ones survive at x 11 to 17 and y 6 to 12, 49 of the 100.
            const bool full = x - 1 >= 10 && x + 2 < 20 && y - 1 >= 5 && y + 2 < 15;
            EXPECT_EQ(banded[std::size_t(y) * w + x], full ? 1 : 0) << x << "," << y;
        }
}

TEST_F(SeriesAlignment, ShiftReplicatesEdges)
{
    const int w = 5, h = 3;
    Image source(std::size_t(w) * h * 3);
    // Each sample holds its own index, so a wrong value tells which source sample was taken: pixel
    // (2, 1) starts with (1 * 5 + 2) * 3 = 21.
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = std::uint16_t(i);
    Image shifted(source.size());
    // The target (x, y) reads the source at (x - 2, y + 1), held inside the picture. Pixel (4, 0)
    // takes (2, 1), the first three columns all take column 0, and (3, 2) stays on the last row.
    MP_ShiftRGB48Rows(-2, 1, w, h, 0, h, shifted.data(), source.data());
    auto at = [&](const Image& im, int x, int y) { return im[(std::size_t(y) * w + x) * 3]; };
    EXPECT_EQ(at(shifted, 0, 0), at(source, 0, 1));
    EXPECT_EQ(at(shifted, 1, 0), at(source, 0, 1));
    EXPECT_EQ(at(shifted, 2, 0), at(source, 0, 1));
    EXPECT_EQ(at(shifted, 4, 0), at(source, 2, 1));
    EXPECT_EQ(at(shifted, 3, 2), at(source, 1, 2));
}

TEST_F(SeriesAlignment, ScrollFindsTheShiftAndReportsTheRectangle)
{
    const Plane plane = ReferencePlane(reference);
    Image image = RenderTexture(texture, W, H, [](float& x, float& y) { x -= 3.0f, y += 2.0f; });
    const Image original = image;
    float before = 0, after = 0;
    MP_AlignRect rect;
    EXPECT_EQ(MP_AlignScroll(1, nullptr, reference.data(), image.data(), W, H, 1.0f, &before, &after, &rect,
                             plane.data()),
              MP_ALIGN_OK);
    // The picture was rendered from x - 3 and y + 2, so its content sits 3 to the right and 2 up.
    // Undoing that moves its rectangle to x -3 to 597 and y 2 to 502, which reaches past the
    // frame.
    EXPECT_EQ(rect.x0, -3);
    EXPECT_EQ(rect.y0, 2);
    EXPECT_EQ(rect.x1, W - 3);
    EXPECT_EQ(rect.y1, H + 2);
    EXPECT_GT(after, before);
    // The margin of 10 leaves out the border strips for which the shifted picture has no content
    // of its own.
    EXPECT_LT(Difference(image, reference, 10), 0.002);
    // Shows that the two pictures differed clearly at first, so the small difference above comes
    // from the search.
    EXPECT_GT(Difference(original, reference, 10), 0.01);
}

TEST_F(SeriesAlignment, SearchesRefuseUnusableAlignedAndMissingInput)
{
    const Plane plane = ReferencePlane(reference);
    Image black(reference.size(), 0), same = reference;
    std::vector<char> area(MP_AlignWorkAreaBytes(W, H));
    float before = 0, after = 0;
    MP_AlignRect rect;
    using Search = int (*)(Image&, const std::uint8_t*, void*, float*, float*, MP_AlignRect*);
    // The lambdas even out the differing parameter lists, such as the mesh search, which reports
    // no rectangle. They capture nothing, since otherwise they would not convert to the function
    // pointer. Each passes one buffer as both reference and image.
    const std::vector<std::pair<const char*, Search>> searches = {
        {"scroll", [](Image& im, const std::uint8_t* p, void* a, float* b, float* f, MP_AlignRect* r)
         { return MP_AlignScroll(1, a, im.data(), im.data(), W, H, 1.0f, b, f, r, p); }},
        {"rotate", [](Image& im, const std::uint8_t* p, void* a, float* b, float* f, MP_AlignRect* r)
         { return MP_AlignRotate(1, a, im.data(), im.data(), W, H, 1, b, f, r, p); }},
        {"zoom", [](Image& im, const std::uint8_t* p, void* a, float* b, float* f, MP_AlignRect* r)
         { return MP_AlignZoom(1, a, im.data(), im.data(), W, H, 1, b, f, r, p); }},
        {"mesh", [](Image& im, const std::uint8_t* p, void* a, float* b, float* f, MP_AlignRect*)
         { return MP_AlignMeshDefault(1, a, im.data(), im.data(), W, H, 1, b, f, p); }},
    };
    for (const auto& [name, search] : searches)
    {
        // The plane comes from the textured picture, so the refusal is due to the black pixels.
        EXPECT_EQ(search(black, plane.data(), area.data(), &before, &after, &rect), MP_ALIGN_UNUSABLE)
            << name;
        EXPECT_EQ(search(same, plane.data(), area.data(), &before, &after, &rect), MP_ALIGN_ALIGNED) << name;
        // An already aligned picture must keep its pixels, and the next search in the loop relies
        // on that as well.
        EXPECT_EQ(same, reference) << name;
        EXPECT_EQ(search(same, nullptr, area.data(), &before, &after, &rect), MP_ALIGN_NOBUFFER) << name;
    }
    EXPECT_EQ(
        MP_AlignScroll(1, nullptr, nullptr, same.data(), W, H, 1.0f, &before, &after, &rect, plane.data()),
        MP_ALIGN_NOIMAGE);
}

TEST_F(SeriesAlignment, RotationFindsOneDegree)
{
    const Plane plane = ReferencePlane(reference);
    const float a = 1.0f * std::numbers::pi_v<float> / 180.0f;
    const float cx = W / 2.0f, cy = H / 2.0f;
    auto turn = [&](float angle)
    {
        return [=](float& x, float& y)
        {
            // Both offsets are taken before x is overwritten, because the new y needs the old x
            // too.
            const float dx = x - cx, dy = y - cy;
            x = cx + dx * std::cos(angle) - dy * std::sin(angle);
            y = cy + dx * std::sin(angle) + dy * std::cos(angle);
        };
    };
    Image image = RenderTexture(texture, W, H, turn(-a));
    // The measure peaks within one angle step of the true angle (steps of
    // 3 x ((k + 1)^2 - k^2) / 60^2 degrees, about 0.06 near one degree).
    MP_UI_SetAlignMTBSize(2);
    const Plane turned = ReferencePlane(image);
    float bestAngle = 0, best = 0;
    for (int k = 1; k <= 60; ++k)
        for (int s = -1; s <= 1; s += 2)
        {
            // The angle grows with the square of k, so the steps are finest near zero. Steps 34
            // and 35 give 0.963 and 1.021 degrees, both inside the tolerance of 0.07, while 33 and
            // 36 give 0.908 and 1.08 and fall outside.
            const float angle =
                float(s) * 3.0f * (k / 60.0f) * (k / 60.0f) * std::numbers::pi_v<float> / 180.0f;
            const float m = MP_CalcRotateCongruence(plane.data(), turned.data(), W, H, angle, cx, cy);
            if (m > best) best = m, bestAngle = angle;
        }
    // Only the size of the angle is compared, so this line says nothing about its sign.
    EXPECT_NEAR(std::fabs(bestAngle) * 180.0f / std::numbers::pi_v<float>, 1.0f, 0.07f);

    const Image original = image;
    float before = 0, after = 0;
    MP_AlignRect rect;
    EXPECT_EQ(MP_AlignRotate(1, nullptr, reference.data(), image.data(), W, H, 1, &before, &after, &rect,
                             plane.data()),
              MP_ALIGN_OK);
    EXPECT_GT(after, before);
    // One degree moves a corner, about 390 pixels from the centre, by nearly 7 pixels. The margin
    // of 40 keeps such border areas out of the measure.
    EXPECT_LT(Difference(image, reference, 40), Difference(original, reference, 40) / 3);
    EXPECT_GT(rect.x0, 0);
    EXPECT_LT(rect.x1, W);
}

TEST_F(SeriesAlignment, NoRotationGivesNoGain)
{
    // Noise alone: the best angle stays at zero.
    Image image = reference;
    std::uint32_t s = 5;
    for (auto& v : image)
    {
        s = s * 1664525u + 1013904223u;
        // The top four bits give 0 to 15, so the noise runs from -2250 to 2250 in steps of 300 and
        // averages zero. The fixed seed repeats it in every run, and the clamp keeps sums from
        // wrapping around.
        v = std::uint16_t(std::clamp(int(v) + int(s >> 28) * 300 - 2250, 0, 65535));
    }
    const Plane plane = ReferencePlane(reference);
    float before = 0, after = 0;
    MP_AlignRect rect;
    EXPECT_EQ(MP_AlignRotate(1, nullptr, reference.data(), image.data(), W, H, 1, &before, &after, &rect,
                             plane.data()),
              MP_ALIGN_NOGAIN);
}

TEST_F(SeriesAlignment, ZoomFindsTwoPercent)
{
    const Plane plane = ReferencePlane(reference);
    const float cx = W / 2.0f, cy = H / 2.0f;
    // The image shows the scene 2 % larger: image(x) = scene(c + (x - c) / 1.02).
    Image image = RenderTexture(
        texture, W, H, [=](float& x, float& y) { x = cx + (x - cx) / 1.02f, y = cy + (y - cy) / 1.02f; });
    const Plane zoomed = ReferencePlane(image);
    float best = 0, bestScale = 1;
    for (int k = -100; k <= 100; ++k)
    {
        // Scans 0.9 to 1.1 in steps of 0.001. The true scale is k = 20, and the check below
        // accepts about three steps to either side.
        const float scale = 1.0f + k * 0.001f;
        const float m = MP_CalcZoomCongruence(plane.data(), zoomed.data(), W, H, scale, cx, cy, 0.0f);
        if (m > best) best = m, bestScale = scale;
    }
    EXPECT_NEAR(bestScale, 1.02f, 0.003f);

    const Image original = image;
    float before = 0, after = 0;
    MP_AlignRect rect{0, 0, W, H};
    EXPECT_EQ(MP_AlignZoom(1, nullptr, reference.data(), image.data(), W, H, 1, &before, &after, &rect,
                           plane.data()),
              MP_ALIGN_OK);
    EXPECT_GT(after, before);
    EXPECT_LT(Difference(image, reference, 40), Difference(original, reference, 40) / 3);
}

TEST_F(SeriesAlignment, MeshRaisesTheCongruenceOfALocalWarp)
{
    EXPECT_EQ(MP_AlignMeshNodes(1000, 1000, 10), 100);
    // The results are not a plain quotient: 1000 and 10 give 100, but 2000 and 10 give 101 instead
    // of 200, and 10 and 10 give 2 instead of 1.
    EXPECT_EQ(MP_AlignMeshNodes(2000, 2000, 10), 101);
    EXPECT_EQ(MP_AlignMeshNodes(10, 10, 10), 2);
    MP_UI_SetAlignMTBSize(4);
    const Plane plane = ReferencePlane(reference);
    // A smooth bump pushes the middle of the picture by up to 3 pixels.
    Image image = RenderTexture(texture, W, H,
                                [](float& x, float& y)
                                {
                                    // The bump is 1 at (300, 250), which shifts by 3 and -2
                                    // pixels. At x = 420 it has dropped to 0.37, about 1.1 pixels,
                                    // and near the border almost nothing moves, so one global
                                    // shift cannot undo it.
                                    const float dx = (x - 300.0f) / 120.0f, dy = (y - 250.0f) / 100.0f;
                                    const float bump = std::exp(-(dx * dx + dy * dy));
                                    x += 3.0f * bump;
                                    y -= 2.0f * bump;
                                });
    const Image original = image;
    float before = 0, after = 0;
    EXPECT_EQ(MP_AlignMeshDefault(1, nullptr, reference.data(), image.data(), W, H, 1, &before, &after,
                                  plane.data()),
              MP_ALIGN_OK);
    EXPECT_GT(after, before + 0.01f);
    // Asks only for an improvement, not for the third demanded of rotation and zoom.
    EXPECT_LT(Difference(image, reference, 20), Difference(original, reference, 20));
}

TEST_F(SeriesAlignment, EveryRoutineGivesTheSameResultWithOneAndManyThreads)
{
    const Plane plane = ReferencePlane(reference);
    // Mixes a scale of 0.99, a shift and a slight shear, so the shift, rotation, zoom and mesh
    // searches all get a picture that differs from the reference.
    const Image moved = RenderTexture(texture, W, H,
                                      [](float& x, float& y)
                                      {
                                          x = 300.0f + (x - 300.0f) * 0.99f + 2.0f + 0.01f * (y - 250.0f);
                                          y = 250.0f + (y - 250.0f) * 0.99f - 1.0f;
                                      });
    auto runAll = [&](int threads)
    {
        MP_thread_count = threads;
        std::vector<Image> results;
        float before = 0, after = 0;
        MP_AlignRect rect;
        // Each routine starts from a fresh copy, so a difference in one cannot spread to the
        // results of the next.
        Image a = moved;
        MP_AlignScroll(2, nullptr, reference.data(), a.data(), W, H, 1.0f, &before, &after, &rect,
                       plane.data());
        results.push_back(a);
        a = moved;
        MP_AlignRotate(2, nullptr, reference.data(), a.data(), W, H, 1, &before, &after, &rect, plane.data());
        results.push_back(a);
        a = moved;
        MP_AlignZoom(2, nullptr, reference.data(), a.data(), W, H, 1, &before, &after, &rect, plane.data());
        results.push_back(a);
        a = moved;
        MP_AlignMeshDefault(2, nullptr, reference.data(), a.data(), W, H, 1, &before, &after, plane.data());
        results.push_back(a);
        return results;
    };
    // The comparison is exact, sample by sample: the way rows are split among threads may not
    // change even a rounding.
    const auto one = runAll(1), many = runAll(7);
    for (std::size_t i = 0; i < one.size(); ++i)
        EXPECT_EQ(one[i], many[i]) << "routine " << i;
}

TEST_F(SeriesAlignment, ExposureMatchingReachesItsTargetAndLeavesAMatchAlone)
{
    const int pw = 150, ph = 125;
    Image full = RenderTexture(texture, W, H, {}, 0.5f);
    // The preview is a quarter of the full size in each direction. Multiplying the coordinates by
    // 4 makes it show the same scene: preview pixel (149, 124) samples (596, 496).
    Image preview = RenderTexture(
        texture, pw, ph, [](float& x, float& y) { x *= 4.0f, y *= 4.0f; }, 0.5f);
    const float q = MP_CalcExposureQuality(float(pw), float(ph), preview.data());
    const Image fullBefore = full, previewBefore = preview;
    // A target only 0.0005 away counts as reached, and neither buffer may change.
    EXPECT_EQ(MP_MatchExposureQuality(W, H, pw, ph, q, q + 0.0005f, full.data(), preview.data()), 0);
    EXPECT_EQ(full, fullBefore);
    EXPECT_EQ(preview, previewBefore);

    // The return value is 0 here as well, so whether pixels were changed shows only in the
    // buffers.
    EXPECT_EQ(MP_MatchExposureQuality(W, H, pw, ph, q, q + 0.1f, full.data(), preview.data()), 0);
    EXPECT_NEAR(MP_CalcExposureQuality(float(pw), float(ph), preview.data()), q + 0.1f, 0.01f);
    // Sample 3001 is the green of pixel 1000, which lies at (400, 1) of the full picture. It shows
    // that the full image is brightened along with the preview.
    EXPECT_GT(full[3 * 1000 + 1], fullBefore[3 * 1000 + 1]);
}

TEST_F(SeriesAlignment, PowerCurveIsTheIdentityAtTheMiddle)
{
    Image image = reference, out(reference.size());
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    MP_setPowerCurve(params, 0.5f, 0.5f);
    ASSERT_EQ(MP_ApplyPowerCurveRGB48(W, H, image.data(), out.data(), &params), 0);
    // 997 leaves a remainder of 1 when divided by 3, so successive samples go through red, green
    // and blue in turn.
    for (std::size_t i = 0; i < out.size(); i += 997)
        EXPECT_NEAR(out[i], image[i], 1);
    MP_setPowerCurve(params, 0.5f, 0.8f);
    MP_ApplyPowerCurveRGB48(W, H, image.data(), out.data(), &params);
    EXPECT_GT(out[4000], image[4000]);
}
} // namespace
