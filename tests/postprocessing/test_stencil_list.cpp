/*
 * Tests CStencilList, which holds up to 200 stencils, each copying a source disc onto a
 * destination disc, with positions as fractions of width and height and radii as fractions of
 * height. Add places a stencil at a destination and, while bFindBestMatch is set, searches the
 * picture for a source clear of every destination. BuildSet flattens the list into the arrays that
 * MP_StencilCopyAll takes. The fixture fills the direction table before any search and runs with
 * two threads, restoring the global count afterwards. Selection, deletion, clamping to a frame
 * size and the sanitizing of values read from files are covered too.
 */
#include "engine/MP_State.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "postprocessing/Stencils.h"

#include <cstdint>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{

// A picture of random 3 x 3 blocks: every ring of pixels is unlike every other.
struct StencilListPicture
{
    // Three interleaved 16-bit channels per pixel, so pixel (x, y) starts at index (y * width + x)
    // * 3.
    int width = 240, height = 160;
    std::vector<std::uint16_t> pixels;
    StencilListPicture()
    {
        // The fixed seed draws the same blocks on every run, so the source searches land in the
        // same places each time.
        std::mt19937 random(17);
        std::uniform_int_distribution<int> level(0, 65535);
        pixels.resize(std::size_t(width) * height * 3);
        // One random RGB triple per 3 x 3 block; the +1 in each direction leaves room for a
        // partial block where a side does not divide by 3.
        std::vector<std::uint16_t> blocks(std::size_t(width / 3 + 1) * (height / 3 + 1) * 3);
        for (auto& b : blocks) b = std::uint16_t(level(random));
        // Each pixel takes the triple of block (x / 3, y / 3); for example, pixel (7, 4) takes
        // block (2, 1).
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    pixels[(std::size_t(y) * width + x) * 3 + c] =
                        blocks[(std::size_t(y / 3) * (width / 3 + 1) + x / 3) * 3 + c];
    }
    // Passes the vector's data pointer with the picture's size, so the view is usable only while
    // the picture lives and its vector is not resized.
    SStencilImage view() const { return {pixels.data(), width, height}; }
};

class StencilList : public testing::Test
{
protected:
    // MP_thread_count is global state, so its value is saved here and put back in TearDown so
    // other tests keep their own setting.
    void SetUp() override
    {
        MP_InitStencilColorDirectionTable();
        m_savedThreads = MP_thread_count;
        MP_thread_count = 2;
    }
    void TearDown() override { MP_thread_count = m_savedThreads; }
    // Only the radius is set; every other field keeps the SStencil default.
    SStencil stencilOfRadius(float radius)
    {
        SStencil s;
        s.fRadius = radius;
        return s;
    }
    int m_savedThreads = 1;
    StencilListPicture m_picture;
    CStencilList m_list;
};

// Add returns 0, 1, 2 in the order of the calls, yet getStencil lists the largest radius first,
// and each destination stays with its own stencil: 0.8 belongs to the 0.04 stencil.
TEST_F(StencilList, AddingOrdersBySizeAndSearchesClearOfEveryDestination)
{
    const double positions[][2] = {{0.2, 0.3}, {0.5, 0.5}, {0.8, 0.7}};
    const float radii[] = {0.02f, 0.03f, 0.04f};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_list.Add(stencilOfRadius(radii[i]), positions[i][0], positions[i][1], m_picture.view(), 1), i);
    ASSERT_EQ(m_list.getStencilCount(), 3u);
    EXPECT_EQ(m_list.getStencil(0).fRadius, 0.04f);
    EXPECT_EQ(m_list.getStencil(1).fRadius, 0.03f);
    EXPECT_EQ(m_list.getStencil(2).fRadius, 0.02f);
    EXPECT_DOUBLE_EQ(m_list.getStencil(0).dDstX, 0.8);

    const SStencilSet& set = m_list.BuildSet();
    ASSERT_EQ(set.iCount, 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(m_list.getStencil(i).bFindBestMatch) << i;
        for (int k = 0; k < 3; ++k)
        {
            // Distances are in pixels: x fractions scale by 240 and y fractions by 160, while
            // radii are fractions of the height and scale by 160, so 0.04 becomes 6.4 px.
            const double gap = std::hypot((set.fSrcX[i] - set.fDstX[k]) * 240.0, (set.fSrcY[i] - set.fDstY[k]) * 160.0);
            EXPECT_GE(gap, (set.fRadius[i] + set.fRadius[k]) * 160.0) << i << " against " << k;
        }
    }
    // Slots past iCount read as zero.
    EXPECT_EQ(set.fRadius[3], 0.0f);
    EXPECT_EQ(set.fDstX[3], 0.0f);
}

// Two hundred setStencil calls fill the list, so Add returns 200 and adds nothing, and
// setStencil(200) is ignored. Out-of-range reads, whether index 200 or -1, give a default stencil
// of radius 0.025, which is also what slot 0 holds after Reset.
TEST_F(StencilList, FullListAndOutOfRangeSlots)
{
    for (unsigned i = 0; i < 200; ++i) m_list.setStencil(i, SStencil());
    EXPECT_EQ(m_list.Add(SStencil(), 0.5, 0.5, m_picture.view(), 1), 200);
    EXPECT_EQ(m_list.getStencilCount(), 200u);
    m_list.setStencil(200, stencilOfRadius(0.04f));
    EXPECT_EQ(m_list.getStencil(200).fRadius, 0.025f);
    EXPECT_EQ(m_list.getStencil(-1).fRadius, 0.025f);
    m_list.Reset();
    EXPECT_EQ(m_list.getStencilCount(), 0u);
    EXPECT_EQ(m_list.getStencil(0).dDstX, 0.5);
}

// The four destinations are 0.1 to 0.4; after deleting slot 0 the rest move down one place, so
// slot 0 holds 0.2.
TEST_F(StencilList, DeletingAndSelectingOthers)
{
    for (unsigned i = 0; i < 4; ++i)
    {
        SStencil s;
        s.dDstX = 0.1 * (i + 1);
        m_list.setStencil(i, s);
    }
    // Deleting stencil 0 of several selects the last used one.
    m_list.Select(0);
    m_list.DeleteSelected();
    ASSERT_EQ(m_list.getStencilCount(), 3u);
    EXPECT_DOUBLE_EQ(m_list.getStencil(0).dDstX, 0.2);
    EXPECT_EQ(m_list.SelectedIndex(), 2);

    // With no selection, SelectOther picks the first stencil going forward and the last going
    // backward; going forward from the last stencil, index 2, wraps to 0.
    m_list.ClearSelection();
    m_list.SelectOther(CStencilList::NONE, true);
    EXPECT_EQ(m_list.SelectedIndex(), 0);
    m_list.ClearSelection();
    m_list.SelectOther(CStencilList::NONE, false);
    EXPECT_EQ(m_list.SelectedIndex(), 2);
    m_list.SelectOther(2, true); // wraps
    EXPECT_EQ(m_list.SelectedIndex(), 0);

    // Deleting the only stencil leaves no selection.
    m_list.Reset();
    m_list.setStencil(0, SStencil());
    m_list.Select(0);
    m_list.DeleteSelected();
    EXPECT_EQ(m_list.getStencilCount(), 0u);
    EXPECT_EQ(m_list.SelectedIndex(), CStencilList::NONE);
}

// At 4000 x 3000: x = 1.0 becomes 1 - 1/4000 = 0.99975, the last column; y = -0.2 becomes 0;
// radius 0.2 is capped at 0.05. The source stays one radius from the edges: 0.05 * 3000 = 150 px,
// so x = 150 / 4000 = 0.0375 and y = 1 - 0.05 = 0.95.
TEST_F(StencilList, ClampingAtRefresh)
{
    SStencil s;
    s.dDstX = 1.0;
    s.dDstY = -0.2;
    s.fRadius = 0.2f;
    s.dSrcX = 0.0;
    s.dSrcY = 1.0;
    m_list.setStencil(0, s);
    m_list.ClampAll(4000, 3000);
    const SStencil c = m_list.getStencil(0);
    EXPECT_FLOAT_EQ(float(c.dDstX), 0.99975f);
    EXPECT_EQ(c.dDstY, 0.0);
    EXPECT_EQ(c.fRadius, 0.05f);
    EXPECT_FLOAT_EQ(float(c.dSrcX), 0.05f * 3000 / 4000); // the source circle inside the image
    EXPECT_FLOAT_EQ(float(c.dSrcY), 0.95f);
}

// With bFindBestMatch cleared, the source (0.7, 0.5) is taken as set, and a later Add does not
// search it again.
TEST_F(StencilList, HandEditedSourcesAndMovingOntoAnotherSource)
{
    m_list.Add(stencilOfRadius(0.03f), 0.25, 0.5, m_picture.view(), 1);
    SStencil hand = m_list.getStencil(0);
    hand.bFindBestMatch = false;
    hand.dSrcX = 0.7;
    hand.dSrcY = 0.5;
    m_list.setStencil(0, hand);
    // A second stencil placed on the first one's hand-set source leaves it alone ...
    m_list.Add(stencilOfRadius(0.02f), 0.7, 0.52, m_picture.view(), 1);
    EXPECT_EQ(m_list.getStencil(0).dSrcX, 0.7);
    // ... resizing brings its search back, and the source moves off the other destination.
    m_list.Select(0);
    m_list.ResizeSelected(0.03f, true, m_picture.view(), 1);
    const SStencil first = m_list.getStencil(0);
    EXPECT_TRUE(first.bFindBestMatch);
    // The radii 0.03 and 0.02 add up to 0.05, which is 8 px at a height of 160.
    EXPECT_GE(std::hypot((first.dSrcX - 0.7) * 240, (first.dSrcY - 0.52) * 160), 0.05 * 160);

    // Moving stencil 1's destination onto stencil 0's source searches stencil 0 again.
    const SStencil before = m_list.getStencil(0);
    const SStencil mover = m_list.getStencil(1);
    m_list.Select(1);
    // MoveSelected takes a pixel offset, so the gap in fractions is scaled by 240 and 160 and
    // rounded.
    m_list.MoveSelected(int(std::lround((before.dSrcX - mover.dDstX) * 240)),
                        int(std::lround((before.dSrcY - mover.dDstY) * 160)), m_picture.view(), 1);
    const SStencil after = m_list.getStencil(0);
    EXPECT_TRUE(after.dSrcX != before.dSrcX || after.dSrcY != before.dSrcY);
}

// Noise with a sigma of 600 around 30000 carries a disc of value 4000 and radius 3. The stencil
// has radius 6.4 px, and its destination is the centre of pixel (120, 80).
TEST_F(StencilList, APlacedStencilHidesADarkSpotAndLeavesTheRestAlone)
{
    // Fine noise around mid-grey with a dark spot of radius 3 at (120, 80).
    std::mt19937 random(3);
    std::normal_distribution<float> noise(0.0f, 600.0f);
    for (auto& v : m_picture.pixels) v = std::uint16_t(std::clamp(30000.0f + noise(random), 0.0f, 65535.0f));
    // Returns a pointer to the RGB triple of pixel (x, y).
    const auto pixel = [this](int x, int y) { return m_picture.pixels.data() + (std::size_t(y) * 240 + x) * 3; };
    for (int y = 77; y <= 83; ++y)
        for (int x = 117; x <= 123; ++x)
            if ((x - 120) * (x - 120) + (y - 80) * (y - 80) <= 9)
                for (int c = 0; c < 3; ++c) pixel(x, y)[c] = 4000;
    const std::vector<std::uint16_t> before = m_picture.pixels;

    SStencil templ;
    templ.fRadius = 0.04f; // 6.4 pixels
    m_list.Add(templ, 120.5 / 240, 80.5 / 160, m_picture.view(), 1);
    ASSERT_TRUE(m_list.getStencil(0).bFindBestMatch);
    const SStencilSet& set = m_list.BuildSet();
    // The same buffer serves as both source and destination, so the copy works in place.
    MP_StencilCopyAll(set.iCount, set.fDstX, set.fDstY, set.fRadius, set.fSrcX, set.fSrcY, 240, 160,
                      m_picture.pixels.data(), m_picture.pixels.data());

    const auto discStats = [&](int cx, int cy, int r, double& mean, double& variance)
    {
        double sum = 0, sum2 = 0;
        int n = 0;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                {
                    // Only the green channel is measured.
                    const double v = pixel(x, y)[1];
                    sum += v, sum2 += v * v, ++n;
                }
        mean = sum / n;
        // Variance is taken as the mean of the squares minus the square of the mean.
        variance = sum2 / n - mean * mean;
    };
    double mean = 0, variance = 0, refMean = 0, refVariance = 0;
    discStats(120, 80, 4, mean, variance);
    discStats(60, 40, 4, refMean, refVariance);
    EXPECT_NEAR(mean, 30000, 800);
    // A variance within a factor of 3 of the untouched disc at (60, 40) shows the spot was filled
    // with noise like its surroundings, not with a flat value.
    EXPECT_LT(variance, 3 * refVariance);
    EXPECT_GT(variance, refVariance / 3);
    int changedOutside = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            if ((x - 120) * (x - 120) + (y - 80) * (y - 80) > 49)
                changedOutside += std::memcmp(pixel(x, y), before.data() + (std::size_t(y) * 240 + x) * 3, 6) != 0;
    EXPECT_EQ(changedOutside, 0);
}

// Non-finite values fall back to defaults: radius 0.025, source 0.5 and opacity 1. A huge radius
// is capped at 1.0. The slider values fit radius = 0.009 + 0.041 * slider, with -3 giving the
// value at slider 0.
TEST(StencilSanitizing, FileValuesAreMadeSafe)
{
    SStencil s;
    s.fRadius = NAN;
    s.dDstX = 3.0;
    s.dSrcY = -INFINITY;
    s.fOpacity = NAN;
    const SStencil c = SanitizedStencil(s);
    EXPECT_EQ(c.fRadius, 0.025f);
    EXPECT_EQ(c.dDstX, 3.0); // the copy skips it
    EXPECT_EQ(c.dSrcY, 0.5);
    EXPECT_EQ(c.fOpacity, 1.0f);
    s.fRadius = 1e30f;
    EXPECT_EQ(SanitizedStencil(s).fRadius, 1.0f);
    EXPECT_FLOAT_EQ(StencilRadiusOfSlider(1.0), 0.05f);
    EXPECT_FLOAT_EQ(StencilRadiusOfSlider(-3.0), 0.009f);
    EXPECT_NEAR(StencilSliderOfRadius(0.025f), 0.016 / 0.041, 1e-6);
}

} // namespace
