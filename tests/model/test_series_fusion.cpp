/*
 * Checks ghost detection, the stamp brush, exposure fusion and merge, and frame stacking on small
 * synthetic pictures whose results can mostly be worked out by hand. The helper structs own the
 * pixel, weight and ghost buffers and pass raw pointers to the routines, so they have to outlive
 * the call. Fusion results are read back from a bitmap that is replaced whenever a new job is
 * made. Thread count, gamma, fusion parameter and de-ghosting method are process-wide, so tests
 * save, restore or reset them, and results made with different thread counts must match exactly.
 */
#include "model/engine/MP_DeGhost.h"
#include "model/engine/MP_Fusion.h"
#include "model/engine/MP_Stacking.h"

#include "SeriesTextures.h"

#include "engine/MP_LUT.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using Image = std::vector<std::uint16_t>;
using Map = std::vector<std::int16_t>;

// Sets the global thread count for one scope. The destructor puts the old value back even when a
// failed ASSERT leaves the test early.
struct CThreads
{
    explicit CThreads(int n) : saved(MP_thread_count) { MP_thread_count = n; }
    ~CThreads() { MP_thread_count = saved; }
    int saved;
};

// A textured preview with a bright square at (sx, sy).
Image SceneWithSquare(int w, int h, int sx, int sy, int size = 24)
{
    CSeriesTexture texture;
    Image image = RenderTexture(texture, w, h, {}, 0.8f);
    // Nothing is clipped here, so the square has to fit: at (130, 90) with size 24 it ends at
    // (153, 113), inside 200 x 150.
    for (int y = sy; y < sy + size; ++y)
        for (int x = sx; x < sx + size; ++x)
            for (int c = 0; c < 3; ++c)
                image[(std::size_t(y) * w + x) * 3 + c] = 65000;
    return image;
}

// ---- De-ghosting ----

class DeGhosting : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        m_local = MP_UI_GetDeGhostLocalMTB();
        // The test parameter sets the switch that Detect reads, so the same test bodies run once
        // with the global and once with the local bitmap.
        MP_UI_SetDeGhostLocalMTB(GetParam());
        DeGhostLocalMethod(0);
        MP_UI_SetSeriesPanorama(0);
    }
    void TearDown() override { MP_UI_SetDeGhostLocalMTB(m_local); }
    int m_local = 0;
};

int Detect(const Image& reference, const Image& image, int pw, int ph, int fw, int fh, Map& preview,
           Map& full)
{
    // Only the reference is turned into a bitmap here; the other exposure is handed over as
    // pixels. The tests expect 1 when ghosts were marked and 0 when none were.
    std::vector<std::uint8_t> mtb(std::size_t(pw) * ph);
    if (MP_UI_GetDeGhostLocalMTB() != 0)
        MP_CalcDeGhostLocalMTB(reference.data(), mtb.data(), pw, ph, nullptr, nullptr);
    else
        MP_CalcDeGhostMTB(reference.data(), mtb.data(), pw, ph, nullptr, nullptr);
    return CalcDeGhostWeights(pw, ph, fw, fh, image.data(), mtb.data(), preview.data(), full.data(), 0.5f);
}

TEST_P(DeGhosting, IdenticalExposuresLeaveTheMapsEmpty)
{
    const int w = 200, h = 150;
    const Image a = SceneWithSquare(w, h, 50, 50);
    // The full map is twice as wide and twice as high as the preview, hence four times the
    // samples. Both start at 0, so any mark shows.
    Map preview(std::size_t(w) * h, 0), full(std::size_t(w) * h * 4, 0);
    EXPECT_EQ(Detect(a, a, w, h, w * 2, h * 2, preview, full), 0);
    EXPECT_TRUE(std::all_of(preview.begin(), preview.end(), [](std::int16_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(full.begin(), full.end(), [](std::int16_t v) { return v == 0; }));
}

TEST_P(DeGhosting, AMovedSquareIsMarkedAroundItInBothMaps)
{
    const int w = 200, h = 150;
    const Image a = SceneWithSquare(w, h, 40, 40), b = SceneWithSquare(w, h, 130, 90);
    Map preview(std::size_t(w) * h, 0), full(std::size_t(w) * h * 4, 0);
    // The full map follows the series' own sizes, whatever the global preview factor says.
    MP_UI_SetPreviewScalingFactor(0.1f);
    EXPECT_EQ(Detect(a, b, w, h, w * 2, h * 2, preview, full), 1);
    auto at = [&](const Map& m, int width, int x, int y) { return m[std::size_t(y) * width + x]; };
    // Marks are negative. (142, 102) and (52, 52) are the centres of the new and the old square,
    // each corner plus 12, because the pictures differ at both places. The full map is read at the
    // doubled coordinates.
    EXPECT_LT(at(preview, w, 142, 102), -1000);
    EXPECT_LT(at(preview, w, 52, 52), -1000);
    EXPECT_LT(at(full, w * 2, 284, 204), -1000);
    EXPECT_LT(at(full, w * 2, 104, 104), -1000);
    EXPECT_TRUE(std::all_of(preview.begin(), preview.end(), [](std::int16_t v) { return v <= 0; }));
    // Far from both squares nothing is marked.
    EXPECT_EQ(at(preview, w, 5, 145), 0);
    // The factor is global, so it is set to 1 for the tests that follow. The checks above are
    // EXPECTs, which do not leave the function, so this line is reached after a failure too.
    MP_UI_SetPreviewScalingFactor(1.0f);
}

INSTANTIATE_TEST_SUITE_P(GlobalAndLocal, DeGhosting, testing::Values(0, 1));

TEST(DeGhostingMTB, AlmostBlackExposuresAreLeftAlone)
{
    // This suite has no fixture to set the switch, and Detect chooses its bitmap by it.
    MP_UI_SetDeGhostLocalMTB(0);
    const int w = 64, h = 48;
    const Image dark(std::size_t(w) * h * 3, 200), reference = SceneWithSquare(w, h, 10, 10, 10);
    // Preview and full picture have the same size here, so one map can be copied for the other.
    Map preview(std::size_t(w) * h, 0), full = preview;
    // The start values are the wrong way round on purpose: a lower bound still at 1 would fail the
    // check below.
    float lower = 1, upper = 0;
    std::vector<std::uint8_t> mtb(std::size_t(w) * h);
    MP_CalcDeGhostMTB(dark.data(), mtb.data(), w, h, &lower, &upper);
    EXPECT_LE(lower, 0.02f);
    // The two pictures plainly differ, yet nothing is marked: the dark one is 200 / 65535, about
    // 0.003, throughout.
    EXPECT_EQ(Detect(reference, dark, w, h, w, h, preview, full), 0);
    EXPECT_TRUE(std::all_of(preview.begin(), preview.end(), [](std::int16_t v) { return v == 0; }));
}

TEST(DeGhostingMTB, AnUnknownLocalMethodCountsAsTheFirst)
{
    const int w = 60, h = 40;
    const Image image = SceneWithSquare(w, h, 10, 10, 12);
    std::vector<std::uint8_t> first(std::size_t(w) * h), unknown(first.size());
    DeGhostLocalMethod(0);
    MP_CalcDeGhostLocalMTB(image.data(), first.data(), w, h, nullptr, nullptr);
    DeGhostLocalMethod(9);
    MP_CalcDeGhostLocalMTB(image.data(), unknown.data(), w, h, nullptr, nullptr);
    // The method is global, so the first one is selected again before other tests run.
    DeGhostLocalMethod(0);
    EXPECT_EQ(first, unknown);
}

TEST(DeGhostingMTB, LocalBitmapMatchesTheNeighbourhoodRanksInEveryBand)
{
    const int w = 53, h = 37, radius = 6; // method 1: (R + 2G + B) >> 10, radius 6
    Image image(std::size_t(w) * h * 3);
    std::uint32_t s = 11;
    for (auto& v : image)
        v = std::uint16_t((s = s * 1664525u + 1013904223u) >> 16);
    std::vector<std::uint8_t> expected(std::size_t(w) * h);
    auto value = [&](int x, int y)
    {
        const std::uint16_t* p = &image[(std::size_t(y) * w + x) * 3];
        // The weights add up to 4, so the largest sum is 4 * 65535 = 262140, and shifting by 10
        // brings it to 255, one byte.
        return int((std::uint32_t(p[0]) + 2u * p[1] + p[2]) >> 10);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::vector<int> around;
            // Collects a diamond, not a square: at most 6 steps across and down together. That is
            // 85 pixels inside the picture and 28 in a corner, where the missing ones are left out
            // and not replicated.
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= radius && x + dx >= 0 && x + dx < w && y + dy >= 0 &&
                        y + dy < h)
                        around.push_back(value(x + dx, y + dy));
            std::sort(around.begin(), around.end());
            const int n = int(around.size());
            // The ranks follow the number of pixels really found. With 85 they are 38 and 46, in a
            // corner with 28 they are 12 and 15.
            const int low = around[std::size_t(n * 45 / 100)], high = around[std::size_t(n * 55 / 100)];
            const int own = value(x, y);
            // 0 is below the band, 1 above it and 2 inside. Values equal to either limit count as
            // inside.
            expected[std::size_t(y) * w + x] = own < low ? 0 : (own > high ? 1 : 2);
        }
    DeGhostLocalMethod(1);
    // The second run uses 5 threads for 37 rows, which do not divide evenly. Pixels at the seams
    // between bands need neighbours from the next band, so a band that looked only at its own rows
    // would show here.
    for (const auto& [group, threads] : std::vector<std::pair<int, int>>{{-1, 1}, {1, 5}})
    {
        CThreads t(threads);
        std::vector<std::uint8_t> mtb(expected.size());
        MP_CalcDeGhostLocalMTB(image.data(), mtb.data(), w, h, nullptr, nullptr, group);
        EXPECT_EQ(mtb, expected) << group;
    }
    DeGhostLocalMethod(0);
}

TEST(DeGhostingStamp, StampsFallOffSaturateAndClip)
{
    const int w = 50, h = 40;
    Map plane(std::size_t(w) * h, 0);
    MP_StampBrush16(w, h, 25.0f, 20.0f, plane.data(), 10.0f, -0.5f);
    // Half of 32767 is 16383.5, and the fraction is cut off towards zero.
    EXPECT_EQ(plane[20 * w + 25], -16383);
    // Ten pixels from the centre is exactly the radius, where the stamp has faded to nothing.
    EXPECT_EQ(plane[20 * w + 35], 0);
    // Greater means weaker here, since the marks are negative: five pixels out, the stamp has
    // already lost strength.
    EXPECT_GT(plane[20 * w + 30], plane[20 * w + 25]);
    // Four more full stamps would add up to -16383 - 4 * 32767 = -147451, far outside 16 bits. The
    // value has to stop at -32767 and must not wrap around to a positive one.
    for (int i = 0; i < 4; ++i)
        MP_StampBrush16(w, h, 25.0f, 20.0f, plane.data(), 10.0f, -1.0f);
    EXPECT_EQ(plane[20 * w + 25], -32767);
    // Half outside: clipped, nothing written out of the plane.
    MP_StampBrush16(w, h, 0.0f, 0.0f, plane.data(), 8.0f, -1.0f);
    EXPECT_EQ(plane[0], -32767);
    // A null plane has to be accepted quietly; the check is simply that the call returns.
    MP_StampBrush16(w, h, 0.0f, 0.0f, nullptr, 8.0f, -1.0f);
}

// ---- Fusion ----

struct SFusionFixture
{
    int w = 40, h = 30;
    // These three lists run in parallel, one entry per slot, and Add extends them together.
    std::vector<Image> images;
    std::vector<std::vector<std::uint16_t>> weights;
    std::vector<Map> ghosts;
    // The deleter frees the bitmap with FreeImage. Being a unique_ptr, it also makes the fixture
    // movable but not copyable.
    std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> bitmap{nullptr, &FreeImage_Unload};

    // Allocates a new bitmap and frees the one before, so results have to be read before the next
    // call, and an older job must not be run again. The job only borrows the buffers. The slot
    // count may not exceed the number of Add calls, as the lists are indexed unchecked.
    SFusionJob Job(int slotCount)
    {
        bitmap.reset(FreeImage_AllocateT(FIT_RGBF, w, h));
        SFusionJob job;
        job.width = w;
        job.height = h;
        for (int j = 0; j < slotCount; ++j)
        {
            job.images[j] = images[std::size_t(j)].data();
            job.weightMaps[j] = weights[std::size_t(j)].data();
            job.ghostMaps[j] = ghosts[std::size_t(j)].data();
        }
        job.bitmap = bitmap.get();
        return job;
    }
    // Gives the slot one weight for all its pixels and an empty ghost map. A test that wants
    // ghosts writes into the map afterwards, before it runs the job.
    void Add(const std::function<std::uint16_t(int x, int y, int c)>& value, std::uint16_t weight = 0)
    {
        Image image(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    image[(std::size_t(y) * w + x) * 3 + c] = value(x, y, c);
        images.push_back(image);
        weights.emplace_back(std::size_t(w) * h, weight);
        ghosts.emplace_back(std::size_t(w) * h, 0);
    }
    // Pixel (x, y) of the top-down picture.
    FIRGBF At(int x, int y) const
    {
        // FreeImage keeps the bottom row first, so the top row y = 0 is scan line h - 1, here 29.
        return reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap.get(), h - 1 - y))[x];
    }
};

// Saves the gamma and the fusion parameter and puts them back after each test. A gamma of 1 keeps
// the expected values plain fractions of 65535.
class Fusion : public testing::Test
{
protected:
    void SetUp() override
    {
        m_parameter = MP_UI_GetFusionParameter();
        m_gamma = MP_UI_GetGamma();
        MP_UI_SetGamma(1.0f);
        MP_calcLUTSignedCurve(0.5f);
    }
    void TearDown() override
    {
        MP_UI_SetFusionParameter(m_parameter);
        MP_UI_SetGamma(m_gamma);
    }
    float m_parameter = 0, m_gamma = 1;
};

TEST_F(Fusion, OneSlotReproducesItsColoursBeforeTheStretch)
{
    SFusionFixture f;
    // The largest sample is 1000 + 39 * 900 + 29 * 300 + 2 * 50 = 44900, so nothing wraps in 16
    // bits.
    f.Add([](int x, int y, int c) { return std::uint16_t(1000 + x * 900 + y * 300 + c * 50); });
    MP_UI_SetFusionParameter(1.0f); // one slot always takes the plain mean
    SFusionJob job = f.Job(1);
    ASSERT_TRUE(MP_CalcExposureFusion(&job, 0, f.h, 4));
    // The stretch maps the darkest pixel mean to 0 and the brightest to 1.
    auto mean = [](int x, int y) { return (3 * (1000 + x * 900 + y * 300) + 150) / 3.0 / 65535.0; };
    const double low = mean(0, 0), high = mean(f.w - 1, f.h - 1);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {7, 3}, {39, 29}, {20, 15}})
    {
        // Green equals the pixel mean, since the channels lie at 0, 50 and 100. For (7, 3) it is
        // 8250, and with the extremes 1050 and 44850 this gives 7200 / 43800, about 0.164.
        const double expected = (std::uint16_t(1000 + x * 900 + y * 300 + 50) / 65535.0 - low) / (high - low);
        EXPECT_NEAR(f.At(x, y).green, expected, 1e-4) << x << "," << y;
    }
    // Channels below the darkest mean are held at 0.
    EXPECT_EQ(f.At(0, 0).red, 0.0f);
}

TEST_F(Fusion, AUniformResultIsNotStretched)
{
    SFusionFixture f;
    // Every pixel has the same mean, 21000, so the darkest and the brightest coincide and a
    // stretch would divide by zero. The colours are expected as plain fractions, red at about
    // 0.305.
    f.Add([](int, int, int c) { return std::uint16_t(20000 + c * 1000); });
    SFusionJob job = f.Job(1);
    ASSERT_TRUE(MP_CalcExposureFusion(&job, 0, f.h, 4));
    EXPECT_FLOAT_EQ(f.At(3, 3).red, 20000.0f / 65535.0f);
    EXPECT_FLOAT_EQ(f.At(3, 3).blue, 22000.0f / 65535.0f);
}

TEST_F(Fusion, DirectBlendOfWhiteFallsBackToTheMeanAndGhostsLowerAWeight)
{
    SFusionFixture f;
    // Left half white in both, right half differs; slot 1 is a ghost on the right.
    f.Add([](int x, int, int) { return std::uint16_t(x < 20 ? 65535 : 10000 + x * 100); }, 30000);
    f.Add([](int x, int, int) { return std::uint16_t(x < 20 ? 65535 : 50000); }, 30000);
    // The strongest ghost mark, on the right half of slot 1 only; the left half stays at 0.
    for (int y = 0; y < f.h; ++y)
        for (int x = 20; x < f.w; ++x)
            f.ghosts[1][std::size_t(y) * f.w + x] = -32767;
    for (float parameter : {0.0f, 1.0f, 5.0f})
    {
        MP_UI_SetFusionParameter(parameter);
        SFusionJob job = f.Job(2);
        ASSERT_TRUE(MP_CalcExposureFusion(&job, 0, f.h, 4));
        // Weights that add up to zero would give 0 / 0, which isfinite catches. The columns 0, 3
        // and so on up to 39 cover both the white half and the ghost half.
        for (int y = 0; y < f.h; y += 7)
            for (int x = 0; x < f.w; x += 3)
                ASSERT_TRUE(std::isfinite(f.At(x, y).red)) << parameter;
        // The ghost removes slot 1 on the right: the result follows slot 0 there,
        // rising from left to right.
        EXPECT_LT(f.At(25, 5).green, f.At(35, 5).green) << parameter;
        // White in both slots has to come out as the top of the stretch, whichever parameter is
        // set.
        EXPECT_NEAR(f.At(0, 0).green, 1.0f, 1e-5f) << parameter;
    }
}

TEST_F(Fusion, RefusesAMismatchedBitmapAndAgreesAcrossThreads)
{
    SFusionFixture f;
    f.Add([](int x, int y, int c) { return std::uint16_t(x * 1500 + y * 700 + c); }, 9000);
    f.Add([](int x, int y, int) { return std::uint16_t(60000 - x * 800 - y * 100); }, 20000);
    SFusionJob job = f.Job(2);
    // The bitmap is 40 wide and the job now claims 41. Writing that many pixels per row would run
    // past the picture, so the call has to refuse.
    job.width = f.w + 1;
    EXPECT_FALSE(MP_CalcExposureFusion(&job, 0, f.h, 4));
    job.bitmap = nullptr;
    EXPECT_FALSE(MP_CalcExposureFusion(&job, 0, f.h, 4));

    MP_UI_SetFusionParameter(1.0f);
    std::vector<float> results[2];
    for (int run = 0; run < 2; ++run)
    {
        // Lives for one pass of the loop, so the thread count is back to its old value before the
        // next pass sets its own.
        CThreads threads(run == 0 ? 1 : 6);
        SFusionJob j = f.Job(2);
        ASSERT_TRUE(MP_CalcExposureFusion(&j, 0, f.h, 4));
        // The pixels are copied out here because the next pass makes a new job, which frees this
        // bitmap.
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x)
                results[run].push_back(f.At(x, y).red);
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST(FusionWeightCurve, EndsAndSteepness)
{
    float k, c, low, high;
    MP_CalcFusionWeightCurve(0.5f, &k, &c, &low, &high);
    EXPECT_FLOAT_EQ(k, 0.1f);
    EXPECT_NEAR(c, 1.732f - 0.861f, 1e-6);
    EXPECT_LT(low, high);
    // Three inputs at 1 give 0.00001, a tiny weight but not zero; three at 0 give the full weight
    // 1.
    EXPECT_FLOAT_EQ(MP_FusionWeight(0, 1.0f, 1.0f, 1.0f), 1.0f - 0.99999f);
    EXPECT_FLOAT_EQ(MP_FusionWeight(7, 0.0f, 0.0f, 0.0f), 1.0f);
}

// ---- Stacking ----

struct SStack
{
    int w = 7, h = 5, n;
    std::vector<Image> frames;
    std::vector<const std::uint16_t*> pointers;
    std::vector<std::int32_t> result;
    int rejected[3] = {0, 0, 0};

    SStack(int count, const std::function<std::uint16_t(int k, std::size_t i)>& value) : n(count)
    {
        for (int k = 0; k < n; ++k)
        {
            Image f(std::size_t(w) * h * 3);
            for (std::size_t i = 0; i < f.size(); ++i)
                f[i] = value(k, i);
            frames.push_back(f);
        }
        // The pointers refer to the frames of this very object. A copied SStack would still point
        // at the frames of its source.
        for (const Image& f : frames)
            pointers.push_back(f.data());
        // No sample is negative, so a -1 that remains after a run means the routine did not write
        // there.
        result.assign(std::size_t(w) * h * 3, -1);
    }
    void Run(int method)
    {
        const float f = MP_StackFactor(method, n);
        MP_MT_StackPixels(method, n, 0, h, w, pointers.data(), result.data(), &rejected[0], &rejected[1],
                          &rejected[2], f, f);
    }
};

TEST(Stacking, MedianTakesTheUpperMiddleAndRejectsTheRest)
{
    SStack two(2, [](int k, std::size_t i) { return std::uint16_t(k == 0 ? 1000 + i : 900 + i); });
    two.Run(MP_STACK_MEDIAN);
    // The samples at index 4 are 1004 and 904. With an even number of frames the upper of the two
    // middle values is taken, not their mean.
    EXPECT_EQ(two.result[4], 1004);
    const int values = two.w * two.h;
    // One of the two frames is dropped per pixel and channel, which makes 7 * 5 = 35 in red.
    EXPECT_EQ(two.rejected[0], values);
    SStack five(5, [](int k, std::size_t i) { return std::uint16_t(k * 100 + i); });
    five.Run(MP_STACK_MEDIAN);
    // The sorted samples are 3, 103, 203, 303 and 403, and the third is kept. The other four count
    // as rejected, 4 * 35 = 140 per channel.
    EXPECT_EQ(five.result[3], 203);
    EXPECT_EQ(five.rejected[1], 4 * values);
    SStack one(1, [](int, std::size_t i) { return std::uint16_t(i * 3); });
    one.Run(MP_STACK_MEDIAN);
    EXPECT_EQ(one.result[9], 27);
    EXPECT_EQ(one.rejected[2], 0);
}

TEST(Stacking, SigmaClippingRejectsAHotPixelOnce)
{
    // Eight frames with a little spread; a hot pixel in one frame, red channel only.
    SStack s(8, [](int k, std::size_t i)
             { return std::uint16_t(i == 3 * 12 && k == 5 ? 65000 : 20000 + (k % 2) * 2); });
    s.Run(MP_STACK_SIGMA);
    // Sample 36 is the red of pixel 12, so only the red counter may move. Frame 5 is an odd one,
    // which leaves four samples of 20000 and three of 20002; their mean 20000.86 is cut to 20000.
    EXPECT_EQ(s.rejected[0], 1);
    EXPECT_EQ(s.rejected[1], 0);
    EXPECT_EQ(s.rejected[2], 0);
    // The hot pixel's value is the mean of the other seven.
    EXPECT_EQ(s.result[3 * 12], (20000 * 4 + 20002 * 3) / 7);
    // The next pixel keeps all eight frames, four of each value, and their mean is exactly 20001.
    EXPECT_EQ(s.result[3 * 13], 20001);
    // Without any spread the median's own value is kept.
    SStack flat(4, [](int, std::size_t) { return std::uint16_t(12345); });
    flat.Run(MP_STACK_SIGMA);
    EXPECT_EQ(flat.result[7], 12345);
    EXPECT_EQ(flat.rejected[0], 0);
}

TEST(Stacking, NonLinearKeepsCloseValuesAndBandsAgree)
{
    auto value = [](int k, std::size_t i)
    { return std::uint16_t(i == 10 && k == 2 ? 60000 : 30000 + k * 20 + i); };
    SStack one(12, value), many(12, value);
    {
        CThreads t(1);
        one.Run(MP_STACK_NONLINEAR);
    }
    {
        // Eight threads for five rows: there are more threads than rows to hand out, and the
        // result still has to match the single-threaded run.
        CThreads t(8);
        many.Run(MP_STACK_NONLINEAR);
    }
    EXPECT_EQ(one.result, many.result);
    EXPECT_EQ(one.rejected[0] + one.rejected[1] + one.rejected[2],
              many.rejected[0] + many.rejected[1] + many.rejected[2]);
    // Without frame 2 the samples at index 10 run from 30010 to 30230. A plain mean over all
    // twelve, with the 60000 included, would be about 32616, so a result below 31000 shows that
    // the outlier lost its influence.
    EXPECT_LT(one.result[10], 31000);
    // A missing frame writes nothing.
    many.pointers[3] = nullptr;
    // The earlier run filled the result, so the marker is written again before the run with a
    // missing frame.
    many.result.assign(many.result.size(), -1);
    many.Run(MP_STACK_SIGMA);
    EXPECT_EQ(many.result[0], -1);

    // Starting at 5 tells adding from overwriting: sample 4 of frame 0 is 30004, and the sum has
    // to be 30009.
    std::vector<std::int32_t> sum(std::size_t(one.w) * one.h * 3, 5);
    MP_MT_AddToSumBuffer(one.w, one.h, sum.data(), one.frames[0].data());
    EXPECT_EQ(sum[4], 5 + 30000 + 4);
}
} // namespace

namespace
{
// Three exposures (x 0.5, 1, 2) of a scene whose radiance rises from 0 to 2.2 across the
// picture: black in all at the left, white in all at the right.
SFusionFixture BracketedRamp()
{
    SFusionFixture f;
    // At x = 4 the radiance is 2.2 * 4 / 39 = 0.226, giving 0.113, 0.226 and 0.451. At x = 24 it
    // is 1.354, giving 0.677 and twice 1. From x = 36 on all three are white.
    for (const double gain : {0.5, 1.0, 2.0})
        f.Add([&f, gain](int x, int, int)
              { return std::uint16_t(std::min(1.0, 2.2 * x / (f.w - 1) * gain) * 65535.0 + 0.5); },
              30000);
    return f;
}

// Standard deviation of the values across the picture.
double SpreadOfValues(const std::vector<double>& values)
{
    // Takes the mean of the squares minus the square of the mean; 0 and 1 give 0.5 - 0.25 = 0.25
    // and thus a deviation of 0.5. The list must not be empty, as its size is the divisor.
    double sum = 0.0, squares = 0.0;
    for (double v : values)
    {
        sum += v;
        squares += v * v;
    }
    const double mean = sum / double(values.size());
    // For nearly equal values rounding can push the difference slightly below zero, and the root
    // would then be NaN.
    return std::sqrt(std::max(0.0, squares / double(values.size()) - mean * mean));
}
} // namespace

TEST_F(Fusion, MoreCompressionLowersTheContrastOfMergeAndFusion)
{
    SFusionFixture f = BracketedRamp();
    MP_UI_SetFusionParameter(0.0f);
    // The merge: the middle leaves every sample as the plain weighted mean gives it.
    std::vector<std::uint16_t> neutral(std::size_t(f.w) * f.h * 3), merged(neutral.size());
    // This job keeps the default curve value; the loop below expects it to match an explicit 0.5
    // exactly.
    SFusionJob plain = f.Job(3);
    ASSERT_TRUE(MP_CalcExposureMerge(&plain, neutral.data()));
    for (std::size_t i = 0; i < neutral.size(); i += 3)
    {
        // The weights are all equal, so the plain mean is expected. At x = 4 it is (7394 + 14787 +
        // 29575) / 3 = 17252. The tolerance of 0.51 allows for rounding to a whole number.
        const double mean = (double(f.images[0][i]) + f.images[1][i] + f.images[2][i]) / 3.0;
        ASSERT_NEAR(neutral[i], mean, 0.51) << i;
    }
    const int dark = 4, bright = 24; // all three exposures differ at both
    // Larger than any possible spread, so the first pass has nothing to beat.
    double previousSpread = 1e9;
    // The values have to rise, because each spread is compared with the one before. All five are
    // exact in binary, which makes the test for 0.5 below reliable.
    for (const float compression : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        SCOPED_TRACE(compression);
        SFusionJob job = f.Job(3);
        job.curveValue = compression;
        ASSERT_TRUE(MP_CalcExposureMerge(&job, merged.data()));
        if (compression == 0.5f)
        {
            EXPECT_EQ(merged, neutral);
        }
        std::vector<double> values;
        for (std::size_t i = 0; i < merged.size(); i += 3)
            values.push_back(merged[i] / 65535.0);
        const double spread = SpreadOfValues(values);
        EXPECT_LT(spread, previousSpread - 0.005);
        previousSpread = spread;
        // Shadows lifted and highlights lowered by compression, the reverse below the middle.
        const double shift = compression - 0.5;
        const double darkChange = merged[std::size_t(dark) * 3] - double(neutral[std::size_t(dark) * 3]);
        const double brightChange =
            merged[std::size_t(bright) * 3] - double(neutral[std::size_t(bright) * 3]);
        if (shift != 0.0)
        {
            // Multiplying by the shift checks both directions at once. At 0.75 the shift is 0.25
            // and the dark pixel has to rise; at 0.25 it is -0.25 and the pixel has to fall, so
            // the product is positive in both cases.
            EXPECT_GT(darkChange * shift, 0.0);
            EXPECT_LT(brightChange * shift, 0.0);
        }
    }

    // The fusion into float pixels, plain mean and direct blend: black and white stay
    // the ends of the stretch, the spread between them shrinks with compression.
    for (const float parameter : {0.0f, 1.0f})
    {
        MP_UI_SetFusionParameter(parameter);
        // Starts over for each parameter, as spreads are only comparable within one way of
        // blending.
        double previous = 1e9;
        for (const float compression : {0.0f, 0.5f, 1.0f})
        {
            SCOPED_TRACE(testing::Message() << parameter << " / " << compression);
            SFusionJob job = f.Job(3);
            job.curveValue = compression;
            ASSERT_TRUE(MP_CalcExposureFusion(&job, 0, f.h, 4));
            std::vector<double> values;
            // The ramp depends on x alone, so a single row stands for the whole picture.
            for (int x = 0; x < f.w; ++x)
                values.push_back(f.At(x, 3).green);
            // With both ends pinned to 0 and 1, a smaller spread can only come from the values in
            // between.
            EXPECT_NEAR(values.front(), 0.0, 1e-6);
            EXPECT_NEAR(values.back(), 1.0, 1e-6);
            const double spread = SpreadOfValues(values);
            EXPECT_LT(spread, previous - 0.005);
            previous = spread;
        }
    }
}
