/*
 * Exercises the stencil operator: quality presets, blending of source discs, disc masking, the
 * source search and the variation view. Most search tests plant a copy of the destination patch in
 * a random picture and expect its position back. A slow single-threaded search serves as
 * reference, and the engine's result must equal it in its bits for several lane and thread
 * settings. Both searches read the same global ring count and match parameters, so a test sets
 * those before it calls either. The fixture puts the globals back when a test ends.
 */
#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <latch>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{

// A picture of coarse random texture (4 x 4 blocks), so that every ring of pixels is
// unlike every other, with the square around `from` copied to `to`.
struct StencilPicture
{
    // Tests turn radii into pixels with the shorter side, 150, and positions with 200 and 150, so
    // changing these sizes also means changing the literal numbers further down.
    int width = 200, height = 150;
    std::vector<std::uint16_t> pixels;

    // The same seed gives the same picture. A block of 1 makes each pixel independent, for tests
    // that compare too few pixels to tell coarse blocks apart.
    explicit StencilPicture(unsigned seed, int block = 4)
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> level(0, 65535);
        pixels.resize(std::size_t(width) * height * 3);
        // The extra column and row cover a size that is no multiple of the block: 150 / 4 is 37,
        // yet row 149 falls in block row 37, so 38 rows are needed.
        const int across = width / block + 1;
        std::vector<std::uint16_t> blocks(std::size_t(across) * (height / block + 1) * 3);
        for (auto& b : blocks) b = static_cast<std::uint16_t>(level(random));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    at(x, y)[c] = blocks[(std::size_t(y / block) * across + x / block) * 3 + c];
    }
    // Points at the three interleaved channels of one pixel. There is no range check, so callers
    // keep x and y inside the picture.
    std::uint16_t* at(int x, int y) { return pixels.data() + (std::size_t(y) * width + x) * 3; }
    // The square has a side of 2 * half + 1 pixels, so half = 14 copies 29 x 29. Pixels are copied
    // one by one in place: both squares must lie inside the picture and must not overlap, or later
    // reads would see pixels already replaced.
    void copySquare(int fromX, int fromY, int toX, int toY, int half)
    {
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx)
                for (int c = 0; c < 3; ++c) at(toX + dx, toY + dy)[c] = at(fromX + dx, fromY + dy)[c];
    }
    // Gives the pixel's centre rather than its edge, so that scaling back and truncating returns
    // the same pixel despite rounding: relX(60) is 60.5 / 200 = 0.3025, and 0.3025 * 200 truncates
    // to 60.
    float relX(int x) const { return (float(x) + 0.5f) / float(width); }
    float relY(int y) const { return (float(y) + 0.5f) / float(height); }
};

// The source search written out plainly: every candidate in row order, each direction
// compared when both outer ring points lie inside the image and the destination's whole
// ring does, the candidate dropped once its sum reaches the best, the first of equal sums
// kept. The engine's search must give the same source and mean error bit for bit.
struct StencilReferenceResult
{
    // An error of -1 means no match. A real mean error is a sum of absolute differences and so
    // cannot be negative.
    int result = 0;
    float x = 0.0f, y = 0.0f, error = -1.0f;
};

// Distance of two pixels: the absolute channel differences plus 256 times the differences of three
// direction bytes. The largest value is 3 * 65535 + 3 * 256 * 255 = 392445, so the sum over a ring
// set of 11 pairs still fits an int and converts to float without rounding.
int stencilReferenceDifference(const std::uint16_t* p, const std::uint16_t* q)
{
    // The top five bits of each channel form the table index, 32 steps per channel, so the index
    // runs from 0 to 32767.
    const auto direction = [](const std::uint16_t* s)
    { return MP_StencilColorDirections()[(s[0] >> 11) * 1024 + (s[1] >> 11) * 32 + (s[2] >> 11)]; };
    const int dp = direction(p), dq = direction(q);
    int sum = 0;
    for (int c = 0; c < 3; ++c)
        sum += std::abs(int(p[c]) - int(q[c]));
    // A table entry packs three bytes into one int. They are compared separately, since
    // subtracting the packed values would let a borrow in one byte spill into the next.
    for (int shift : {16, 8, 0})
        sum += 256 * std::abs(((dp >> shift) & 255) - ((dq >> shift) & 255));
    return sum;
}

// Works on a picture reduced by scale, masks the places taken by destinations, builds the ring
// offsets once and then tries the candidates one after another. The order of the float operations
// matters as much as the formulas: regrouping a product can change the last bit and break the
// comparison with the engine.
StencilReferenceResult stencilReferenceSearch(float scale, int count, int index, const float* dstX,
                                              const float* dstY, const float* radius, int width, int height,
                                              const std::uint16_t* image)
{
    // NaN fails both comparisons and so counts as outside.
    const auto unit = [](float v) { return v >= 0.0f && v <= 1.0f; };
    if (!unit(dstX[index]) || !unit(dstY[index])) return {MP_STENCIL_NOPOSITION, -1.0f, -1.0f, -1.0f};
    float ww = float(width), wh = float(height);
    if (scale < 1.0f)
    {
        const float area = (0.75f * scale + 0.25f) * float(width) * float(height);
        // Both sides shrink by 1 % a step until the area fits. For scale 0.5 the target is 0.625
        // of the picture, which takes 24 steps from 200 x 150 to about 157.1 x 117.9. The
        // fractions are kept in ww and wh for the resampling and for the values returned on
        // failure, while the pixel grid uses the truncated 157 x 117.
        while (ww * wh > area)
        {
            ww *= 0.99f;
            wh *= 0.99f;
        }
    }
    const int w = int(ww), h = int(wh);
    std::vector<std::uint16_t> work(std::size_t(w) * h * 3);
    // EXPECT_EQ is used because the ASSERT forms return without a value and do not compile in a
    // function that returns a result.
    if (scale < 1.0f)
        EXPECT_EQ(MP_MT_ResampleRGB16Rect(ww, wh, ww, float(width), float(height), 0.0f, 0.0f, float(width),
                                          float(height), image, work.data()),
                  MP_SUCCESS);
    else
        work.assign(image, image + work.size());
    std::vector<unsigned char> mask(std::size_t(w) * h, 0);
    // The loop includes the stencil being searched for, so its own destination is masked with
    // twice its radius. A marked disc covers the sum of both radii plus one pixel of the full
    // picture, which keeps a source disc centred outside the mask clear of the destination discs.
    for (int i = 0; i < count; ++i)
        MP_StencilMarkDisc(dstX[i], dstY[i],
                           radius[i] + radius[index] + 1.0f / float(std::min(width, height)), w, h,
                           mask.data());

    const int C = g_iStencilCircleCount;
    const float side = float(std::min(w, h)), r = radius[index] * side;
    // The number of directions is the density times the circumference in pixels. With quality 1
    // and a radius of 7.5 px this is 2 * 0.25 * pi * 7.5 = 11.78, so 11 directions are compared.
    // Af stays fractional because the angles and the starting bound use it; the lower limit of 1
    // ensures at least one direction.
    float Af = 2.0f * g_fStencilMatchParams[2] * 3.14159265f * radius[index] * side;
    if (Af <= 1.0f) Af = 1.0f;
    const int A = int(Af), ri = int(r);
    const float outer = g_fStencilMatchParams[1] * r, inner = g_fStencilMatchParams[0] * r;
    std::vector<int> dx(std::size_t(A) * C), dy(std::size_t(A) * C);
    for (int a = 0; a < A; ++a)
    {
        // Dividing by Af instead of A leaves the last gap narrower than the others: at 11.78 the
        // step is about 30.6 degrees.
        const float theta = float(a) / Af * 2.0f * 3.14159265f;
        for (int k = 0; k < C; ++k)
        {
            // k = 0 is the outer ring and k = C - 1 the inner one, so C must be at least 2. With C
            // = 3, r = 10 and factors 1.0 and 0.75 the rings lie at 10, 8.75 and 7.5.
            const float g = (float(C - 1 - k) * outer + float(k) * inner) / float(C - 1);
            // Sine goes to x and cosine to y, so direction 0 points straight down the picture. The
            // conversion truncates towards zero: 8.75 becomes 8 and -8.75 becomes -8.
            dx[std::size_t(a) * C + k] = int(g * std::sin(theta));
            dy[std::size_t(a) * C + k] = int(g * std::cos(theta));
        }
    }
    // A destination of exactly 1.0 is accepted and gives X = w, one column past the picture, so
    // the ring points need their own bounds test.
    const int X = int(float(w) * dstX[index]), Y = int(float(h) * dstY[index]);
    const auto inside = [w, h](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    const auto pixel = [&work, w](int x, int y) { return work.data() + (std::size_t(y) * w + x) * 3; };

    // A candidate must stay strictly below this bound, so one whose average pair distance reaches
    // 3 * 65535 is not accepted even when nothing better exists.
    float best = float(C) * Af * 3.0f * 65535.0f;
    int bestX = -1, bestY = -1, bestPairs = 0;
    // Going row by row and replacing the best on a strictly smaller sum makes the topmost, then
    // leftmost, of equal candidates win.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // The margin is the truncated radius ri, not the outer ring, which can reach further
            // when the outer factor exceeds 1. Ring points of an accepted candidate may therefore
            // still fall outside.
            if (x - ri < 0 || x + ri >= w || y - ri < 0 || y + ri >= h || mask[std::size_t(y) * w + x])
                continue;
            float sum = 0.0f;
            int pairs = 0;
            bool rejected = false;
            for (int a = 0; a < A && !rejected; ++a)
            {
                const std::size_t o = std::size_t(a) * C;
                // Testing the candidate's outer point is enough for its whole ring: its centre is
                // inside and the inner offsets are no longer than the outer one.
                if (!inside(X + dx[o], Y + dy[o]) || !inside(x + dx[o], y + dy[o])) continue;
                // The destination needs the full test because its centre may lie outside. With X =
                // w, an outer offset of -1 is inside while an inner offset truncated to 0 is not.
                bool ringInside = true;
                for (int k = 0; k < C; ++k)
                    ringInside = ringInside && inside(X + dx[o + k], Y + dy[o + k]);
                if (!ringInside) continue;
                int total = 0;
                for (int k = 0; k < C; ++k)
                    total += stencilReferenceDifference(pixel(X + dx[o + k], Y + dy[o + k]),
                                                        pixel(x + dx[o + k], y + dy[o + k]));
                sum += float(total);
                // Candidates near an edge compare fewer directions, so the pairs are counted to
                // turn the winning sum into a mean. The ranking itself uses the plain sum.
                pairs += C;
                // Distances are not negative, so a sum that has reached the best cannot come back
                // below it.
                rejected = sum >= best;
            }
            // Without the test on pairs, a candidate that compared nothing would win with its sum
            // of 0.
            if (!rejected && pairs > 0 && sum < best)
            {
                best = sum;
                bestX = x;
                bestY = y;
                bestPairs = pairs;
            }
        }
    // Here the failure position is -1 over the unrounded size, for example -1 / 200 = -0.005,
    // whereas a destination outside the picture gives exactly -1.
    if (bestPairs == 0) return {MP_STENCIL_NOPOSITION, -1.0f / ww, -1.0f / wh, -1.0f};
    // The position is the pixel's edge, not its centre: column 150 of 200 gives 0.75. The error is
    // a mean per pair and channel, with 1.0 for a full channel difference before the direction
    // part is added.
    return {MP_SUCCESS, float(bestX) / float(w), float(bestY) / float(h),
            best / 65535.0f / 3.0f / float(bestPairs)};
}

// Comparing the bits tells 0.0 from -0.0, which a float comparison treats as equal.
std::uint32_t stencilBitsOf(float v)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The guard members save the globals when the fixture is built, before SetUp and the test body,
// and put them back after the destructor's body has run. A test may therefore change them freely,
// even if an ASSERT leaves it early.
class Stencil : public testing::Test
{
protected:
    void SetUp() override { MP_InitStencilColorDirectionTable(); }
    MP_TestRestore<int> m_circles{g_iStencilCircleCount};
    MP_TestRestore<float> m_inner{g_fStencilMatchParams[0]}, m_outer{g_fStencilMatchParams[1]},
        m_density{g_fStencilMatchParams[2]};
    MP_TestRestore<int> m_threads{MP_thread_count};
    // The lane setting has no guard object, so it is set to 2 here; the lane loop in the table
    // test changes it.
    ~Stencil() override { MP_setStencilMatchLanes(2); }
};

TEST_F(Stencil, QualityTableAndValuesThatChangeNothing)
{
    struct Row
    {
        int quality, circles;
        float inner, outer, density;
    };
    const Row rows[] = {{0, 3, 0.75f, 1.0f, 0.2f},   {-1, 3, 0.75f, 1.0f, 0.2f},  {100, 3, 0.75f, 1.0f, 0.2f},
                        {1, 5, 0.75f, 1.0f, 0.25f},  {2, 7, 0.75f, 1.0f, 0.3f},   {3, 9, 0.75f, 1.1f, 0.35f},
                        {4, 11, 0.75f, 1.2f, 0.4f}};
    for (const Row& row : rows)
    {
        MP_UI_SetStencilQuality(2); // something else first
        MP_UI_SetStencilQuality(row.quality);
        EXPECT_EQ(g_iStencilCircleCount, row.circles) << row.quality;
        EXPECT_EQ(g_fStencilMatchParams[0], row.inner) << row.quality;
        EXPECT_EQ(g_fStencilMatchParams[1], row.outer) << row.quality;
        EXPECT_EQ(g_fStencilMatchParams[2], row.density) << row.quality;
    }
    // Quality 3 is set first because its outer factor and density differ from those of the other
    // rows, so a fallback to another row would show. The inner factor is 0.75 in all rows and
    // would prove nothing.
    for (int unknown : {5, 99})
    {
        MP_UI_SetStencilQuality(3);
        MP_UI_SetStencilQuality(unknown);
        EXPECT_EQ(g_iStencilCircleCount, 9) << unknown;
        EXPECT_EQ(g_fStencilMatchParams[1], 1.1f) << unknown;
        EXPECT_EQ(g_fStencilMatchParams[2], 0.35f) << unknown;
    }
}

TEST_F(Stencil, CopyBlendsTheSourceDiscWithFullWeightAtTheCentre)
{
    StencilPicture picture(1);
    const std::vector<std::uint16_t> before = picture.pixels;
    std::vector<std::uint16_t> source(before.size(), 40000);
    // Radius 0: exactly the centre pixel, with weight 4096, so it becomes the source.
    ASSERT_EQ(MP_StencilCopy(picture.relX(50), picture.relY(60), 0.0f, picture.relX(120), picture.relY(30),
                             picture.width, picture.height, picture.pixels.data(), source.data()),
              MP_SUCCESS);
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += picture.pixels[i] != before[i];
    EXPECT_EQ(picture.at(50, 60)[0], 40000);
    EXPECT_EQ(picture.at(50, 60)[2], 40000);
    // One pixel has three samples; fewer than three count as changed if a random sample already
    // held 40000.
    EXPECT_LE(changed, 3);

    // Radius 10 px: centre fully the source, the weight (1 - rho^4) x 4096 between, the rim untouched.
    picture.pixels = before;
    const float radius = 10.0f / 150.0f;
    MP_StencilCopy(picture.relX(100), picture.relY(75), radius, picture.relX(30), picture.relY(30), picture.width,
                   picture.height, picture.pixels.data(), source.data());
    EXPECT_EQ(picture.at(100, 75)[1], 40000);
    // The probe lies 5 px from the centre of a 10 px disc: rho2 is about 25 / 100 = 0.25 and the
    // weight about 0.9375 * 4096 = 3840. An old value of 10000 would become (3840 * 40000 + 256 *
    // 10000) / 4096 = 38125.
    const float f = radius * 150.0f, rho2 = 25.0f / (f * f);
    const int weight = int((1.0f - rho2 * rho2) * 4096.0f);
    const std::uint16_t* old = before.data() + (std::size_t(75) * 200 + 105) * 3;
    EXPECT_EQ(picture.at(105, 75)[1], (weight * 40000 + (4096 - weight) * int(old[1])) >> 12);
    // At 10 px rho is 1 and the weight 0, so the old value must remain.
    EXPECT_EQ(picture.at(110, 75)[1], before[(std::size_t(75) * 200 + 110) * 3 + 1]);

    EXPECT_EQ(MP_StencilCopy(0.5f, 0.5f, 0.1f, 0.2f, 0.2f, 10, 10, nullptr, source.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_StencilCopy(0.5f, 0.5f, 0.1f, 0.2f, 0.2f, 10, 10, picture.pixels.data(), nullptr), MP_ZEROPOINTER);
}

TEST_F(Stencil, CopyAllSkipsStencilsOutsideTheImageAndReadsWhatEarlierOnesWrote)
{
    struct Case
    {
        float dstX, srcX;
        bool copied;
    };
    // Both ends of 0 to 1 are tested just beyond the limit, and a NaN source must be refused as
    // well.
    const Case cases[] = {{1.0f, 0.3f, true}, {1.0001f, 0.3f, false}, {-0.0001f, 0.3f, false},
                          {0.5f, 1.0001f, false}, {0.5f, NAN, false}};
    for (const Case& c : cases)
    {
        std::vector<std::uint16_t> image(std::size_t(40) * 20 * 3, 100);
        std::vector<std::uint16_t> source(image.size(), 9000);
        // The radius is 0.1 * 20 = 2 px, so for a destination at column 40 the last real column,
        // 39, still lies within the disc.
        const float dstY = 0.5f, srcY = 0.5f, radius = 0.1f;
        MP_StencilCopyAll(1, &c.dstX, &dstY, &radius, &c.srcX, &srcY, 40, 20, image.data(), source.data());
        // The centre column of x = 1.0 lies just outside; its left neighbour is blended.
        const int x = std::clamp(int(40 * c.dstX) - 1, 0, 39);
        EXPECT_EQ(image[(std::size_t(10) * 40 + x) * 3] != 100, c.copied) << c.dstX << " " << c.srcX;
    }

    // In place: the second stencil takes its source from the first one's destination.
    std::vector<std::uint16_t> image(std::size_t(40) * 20 * 3, 100);
    // The value travels from column 5 to 20 and from there to 36. If the second stencil read the
    // untouched picture, column 36 would stay 100.
    image[(std::size_t(10) * 40 + 5) * 3] = 7000;
    const float dx[] = {0.5f, 0.9f}, dy[] = {0.5f, 0.5f}, r[] = {0.0f, 0.0f};
    const float sx[] = {5.5f / 40, 0.5f}, sy[] = {0.5f, 0.5f};
    MP_StencilCopyAll(2, dx, dy, r, sx, sy, 40, 20, image.data(), image.data());
    EXPECT_EQ(image[(std::size_t(10) * 40 + 36) * 3], 7000);
    MP_StencilCopyAll(2, nullptr, dy, r, sx, sy, 40, 20, image.data(), image.data()); // nothing, no crash
}

TEST_F(Stencil, DiscMarking)
{
    std::vector<unsigned char> mask(100, 0);
    ASSERT_EQ(MP_StencilMarkDisc(0.55f, 0.55f, 0.0f, 10, 10, mask.data()), MP_SUCCESS);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 1);
    // 0.55 * 10 truncates to 5 on both axes, and row 5, column 5 is index 55. A radius of 0 still
    // marks the centre.
    EXPECT_EQ(mask[55], 1);
    std::fill(mask.begin(), mask.end(), 0);
    MP_StencilMarkDisc(0.0f, 0.0f, 0.2f, 10, 10, mask.data()); // a quarter of a radius-2 disc at the corner
    // The four are (0,0), (1,0), (0,1) and (1,1). Pixels at a distance of exactly 2, such as
    // (2,0), are not marked.
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 1), 4);
    EXPECT_EQ(MP_StencilMarkDisc(0.5f, 0.5f, 0.1f, 10, 10, nullptr), MP_ZEROPOINTER);
}

TEST_F(Stencil, SearchFindsTheDuplicatedPatchWithAnyThreadCount)
{
    StencilPicture picture(7);
    // The copied square reaches 14 px, more than the widest ring used here (1.2 * 10 = 12 px at
    // quality 4), so all ring points at the duplicate match exactly.
    picture.copySquare(60, 70, 150, 50, 14);
    const float dstX = picture.relX(60), dstY = picture.relY(70), radius = 10.0f / 150.0f;
    for (int quality : {0, 1, 4})
        for (int threads : {1, 3, 8})
        {
            MP_thread_count = threads;
            MP_UI_SetStencilQuality(quality);
            float sx = 0, sy = 0;
            ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &dstX, &dstY, &radius, picture.width, picture.height,
                                              picture.pixels.data(), &sx, &sy),
                      MP_SUCCESS);
            EXPECT_EQ(int(sx * picture.width), 150) << quality << " " << threads;
            EXPECT_EQ(int(sy * picture.height), 50) << quality << " " << threads;
        }
}

TEST_F(Stencil, SearchNeverPicksASourceOverlappingADestination)
{
    StencilPicture picture(11);
    picture.copySquare(60, 70, 150, 50, 14);
    // The second stencil sits on the duplicate: its place is taken.
    const float dx[] = {picture.relX(60), picture.relX(150), picture.relX(100)};
    const float dy[] = {picture.relY(70), picture.relY(50), picture.relY(120)};
    const float r[] = {10.0f / 150, 8.0f / 150, 12.0f / 150};
    MP_thread_count = 4;
    MP_UI_SetStencilQuality(1);
    // The first two stencils sit on each other's perfect match, so both have to settle for a worse
    // place.
    for (int index = 0; index < 3; ++index)
    {
        float sx = 0, sy = 0;
        ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 3, index, dx, dy, r, picture.width, picture.height,
                                          picture.pixels.data(), &sx, &sy),
                  MP_SUCCESS);
        const int x = int(sx * picture.width), y = int(sy * picture.height);
        for (int i = 0; i < 3; ++i)
        {
            const float gap = std::hypot(float(x - int(dx[i] * 200)), float(y - int(dy[i] * 150)));
            // The limit is in pixels: for stencils 0 and 1 it is 10 + 8 + 1 = 19. With i equal to
            // index it checks the distance to the stencil's own destination.
            EXPECT_GE(gap, (r[i] + r[index]) * 150 + 1) << index << " against " << i;
        }
    }
}

TEST_F(Stencil, SearchWithoutAUsablePosition)
{
    StencilPicture picture(3);
    MP_thread_count = 2;
    MP_UI_SetStencilQuality(1);
    float sx = 5, sy = 5;
    // Every candidate masked by the stencil's own destination disc.
    const float cx = 0.5f, cy = 0.5f, big = 0.25f;
    // The own disc has a radius of 2 * 37.5 + 1 = 76 px, while the farthest candidate allowed by
    // the margin of 37 px is about 74 px from the centre.
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &cx, &cy, &big, 200, 150, picture.pixels.data(), &sx, &sy),
              MP_STENCIL_NOPOSITION);
    EXPECT_LT(sx, 0.0f);
    EXPECT_LT(sy, 0.0f);

    // A destination outside the image.
    const float outside = 1.0001f, small = 0.05f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &outside, &cy, &small, 200, 150, picture.pixels.data(), &sx, &sy),
              MP_STENCIL_NOPOSITION);
    EXPECT_EQ(sx, -1.0f);

    // One direction only, and its ring point lies below the last row for every candidate:
    // no comparison at all is no match (the search once took the first candidate as perfect).
    MP_UI_SetStencilQuality(0);
    // At 1.2 px and quality 0 the direction count is 2 * 0.2 * pi * 1.2 = 1.5, truncated to 1.
    // That direction points down by one row, from row 149 to 150.
    const float bottom = picture.relY(149), tiny = 1.2f / 150;
    testing::internal::CaptureStdout();
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &cx, &bottom, &tiny, 200, 150, picture.pixels.data(), &sx, &sy),
              MP_STENCIL_NOPOSITION);
    const std::string line = testing::internal::GetCapturedStdout();
    EXPECT_NE(line.find("ME: -1.000000"), std::string::npos) << line;

    // Missing pointers: outputs untouched.
    sx = sy = 7;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &cx, &cy, nullptr, 200, 150, picture.pixels.data(), &sx, &sy),
              MP_ZEROPOINTER);
    EXPECT_EQ(sx, 7.0f);
}

TEST_F(Stencil, CandidatesWithoutAnyComparedDirectionDoNotHideARealMatch)
{
    // One direction straight down, its outer ring point 4 rows below the centre but the
    // margin only 3: candidates in the lowest row compare nothing. They must not win.
    StencilPicture picture(13, 1);
    // Three pixels of one column are compared here, which in 4 x 4 blocks would give many equal
    // candidates; block size 1 keeps the patch distinct.
    picture.copySquare(60, 70, 150, 40, 6);
    // The ring offsets truncate to 4, 3 and 2 rows, so row 43 holds the middle ring point of the
    // patch. Changing it makes the true match's sum non-zero, and an empty sum of 0 would beat it.
    picture.at(150, 43)[0] += 300; // a near match, not a perfect one
    g_iStencilCircleCount = 3;
    g_fStencilMatchParams[0] = 0.75f;
    g_fStencilMatchParams[1] = 1.5f;
    g_fStencilMatchParams[2] = 0.05f;
    const float dstX = picture.relX(60), dstY = picture.relY(70), radius = 3.0f / 150.0f;
    for (int threads : {1, 4})
    {
        MP_thread_count = threads;
        float sx = 0, sy = 0;
        ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &dstX, &dstY, &radius, picture.width, picture.height,
                                          picture.pixels.data(), &sx, &sy),
                  MP_SUCCESS)
            << threads;
        EXPECT_EQ(int(sx * picture.width), 150) << threads;
        EXPECT_EQ(int(sy * picture.height), 40) << threads;
    }
}

TEST_F(Stencil, SearchOnAReducedWorkingImageStaysNearThePatch)
{
    StencilPicture picture(5);
    picture.copySquare(60, 70, 150, 50, 16);
    const float dstX = picture.relX(60), dstY = picture.relY(70), radius = 12.0f / 150.0f;
    MP_thread_count = 2;
    MP_UI_SetStencilQuality(1);
    float sx = 0, sy = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(0.5f, 1, 0, &dstX, &dstY, &radius, picture.width, picture.height,
                                      picture.pixels.data(), &sx, &sy),
              MP_SUCCESS);
    // One pixel of the 157-wide working picture covers about 1.27 picture pixels, and resampling
    // blurs the copy, so the result may be off by a little over two working pixels.
    EXPECT_NEAR(sx * 200, 150, 3);
    EXPECT_NEAR(sy * 150, 50, 3);
}

TEST_F(Stencil, SearchEqualsThePlainSearchBitForBitOnATableOfCases)
{
    enum Kind
    {
        eBlocks,    // coarse random texture
        eFlat,      // one colour: every sum 0, every candidate ties
        eRows,      // each row one colour: ties along the rows
        eTwoLevels, // blocks of two colours: many exact ties
        eSoftNoise, // a gradient with fine noise, like sky
    };
    // Only the first count entries of x, y and r are used; the rest are filled with 0.
    struct Case
    {
        Kind kind;
        int quality;
        int count, index;
        float x[3], y[3], r[3];
        float scale;
    };
    const Case cases[] = {
        {eBlocks, 0, 1, 0, {0.3f, 0, 0}, {0.45f, 0, 0}, {0.009f, 0, 0}, 1.0f},
        {eBlocks, 1, 1, 0, {0.3f, 0, 0}, {0.45f, 0, 0}, {0.025f, 0, 0}, 1.0f},
        {eBlocks, 2, 1, 0, {0.62f, 0, 0}, {0.31f, 0, 0}, {0.05f, 0, 0}, 1.0f},
        {eBlocks, 3, 1, 0, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.1f, 0, 0}, 1.0f},
        {eBlocks, 4, 1, 0, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.05f, 0, 0}, 1.0f},
        {eBlocks, 4, 1, 0, {0.4f, 0, 0}, {0.6f, 0, 0}, {0.2f, 0, 0}, 1.0f}, // wide rings: candidates near the
                                                                            // edges compare fewer directions
        // Destinations on the edges and corners: directions leave the image.
        {eBlocks, 1, 1, 0, {0.0f, 0, 0}, {0.0f, 0, 0}, {0.05f, 0, 0}, 1.0f},
        {eBlocks, 4, 1, 0, {1.0f, 0, 0}, {1.0f, 0, 0}, {0.05f, 0, 0}, 1.0f},
        {eBlocks, 3, 1, 0, {1.0f, 0, 0}, {0.5f, 0, 0}, {0.08f, 0, 0}, 1.0f},
        {eBlocks, 0, 1, 0, {0.02f, 0, 0}, {0.97f, 0, 0}, {0.025f, 0, 0}, 1.0f},
        // Neighbouring stencils mask their discs.
        {eBlocks, 1, 3, 1, {0.3f, 0.5f, 0.7f}, {0.3f, 0.5f, 0.7f}, {0.05f, 0.08f, 0.04f}, 1.0f},
        {eBlocks, 4, 3, 2, {0.1f, 0.9f, 0.5f}, {0.5f, 0.5f, 0.2f}, {0.1f, 0.1f, 0.06f}, 1.0f},
        // Ties everywhere.
        {eFlat, 1, 1, 0, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.05f, 0, 0}, 1.0f},
        {eFlat, 4, 2, 0, {0.2f, 0.3f, 0}, {0.2f, 0.3f, 0}, {0.05f, 0.1f, 0}, 1.0f},
        {eRows, 1, 1, 0, {0.5f, 0, 0}, {0.4f, 0, 0}, {0.03f, 0, 0}, 1.0f},
        {eRows, 4, 2, 1, {0.5f, 0.1f, 0}, {0.4f, 0.5f, 0}, {0.03f, 0.08f, 0}, 1.0f},
        {eTwoLevels, 0, 1, 0, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.025f, 0, 0}, 1.0f},
        {eTwoLevels, 2, 1, 0, {0.25f, 0, 0}, {0.75f, 0, 0}, {0.04f, 0, 0}, 1.0f},
        {eSoftNoise, 1, 1, 0, {0.4f, 0, 0}, {0.4f, 0, 0}, {0.025f, 0, 0}, 1.0f},
        {eSoftNoise, 4, 2, 0, {0.4f, 0.8f, 0}, {0.4f, 0.6f, 0}, {0.05f, 0.05f, 0}, 1.0f},
        // A smaller working image.
        {eBlocks, 1, 1, 0, {0.3f, 0, 0}, {0.45f, 0, 0}, {0.06f, 0, 0}, 0.5f},
        // Nothing usable: every candidate masked, rings larger than the picture.
        {eBlocks, 1, 1, 0, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.25f, 0, 0}, 1.0f},
        {eBlocks, 0, 1, 0, {0.5f, 0, 0}, {0.5f, 0, 0}, {0.6f, 0, 0}, 1.0f},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n)
    {
        const Case& c = cases[n];
        StencilPicture picture(unsigned(17 + n));
        std::mt19937 noise{unsigned(n)};
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                for (int k = 0; k < 3; ++k)
                {
                    std::uint16_t& v = picture.at(x, y)[k];
                    if (c.kind == eFlat) v = std::uint16_t(21000 + 9000 * k);
                    // The factor 997 is odd, so the values stay different for all 150 rows even
                    // though they wrap at 65536.
                    if (c.kind == eRows) v = std::uint16_t((y * 997 + k * 5000) % 65536);
                    if (c.kind == eTwoLevels) v = v < 32768 ? 12000 : 50000;
                    if (c.kind == eSoftNoise)
                        v = std::uint16_t(20000 + 60 * y + 4000 * k + int(noise() % 1500));
                }
        MP_UI_SetStencilQuality(c.quality);
        // Computed after the quality is set, because the plain search reads the same globals. It
        // depends on neither lanes nor threads, so one result serves the nine runs below.
        const StencilReferenceResult expected = stencilReferenceSearch(
            c.scale, c.count, c.index, c.x, c.y, c.r, picture.width, picture.height, picture.pixels.data());
        for (int lanes : {0, 1, 2})
            for (int threads : {1, 3, 8})
            {
                MP_setStencilMatchLanes(lanes);
                MP_thread_count = threads;
                float sx = 0, sy = 0;
                SStencilSearchReport report;
                // The search prints a line, which is captured to keep the test output readable.
                testing::internal::CaptureStdout();
                const int result =
                    MP_StencilFindBestMatch(c.scale, c.count, c.index, c.x, c.y, c.r, picture.width,
                                            picture.height, picture.pixels.data(), &sx, &sy, &report);
                testing::internal::GetCapturedStdout();
                const std::string where = "case " + std::to_string(n) + ", lanes " + std::to_string(lanes) +
                                          ", threads " + std::to_string(threads);
                EXPECT_EQ(result, expected.result) << where;
                EXPECT_EQ(stencilBitsOf(sx), stencilBitsOf(expected.x))
                    << where << ": " << sx << " " << expected.x;
                EXPECT_EQ(stencilBitsOf(sy), stencilBitsOf(expected.y))
                    << where << ": " << sy << " " << expected.y;
                EXPECT_EQ(stencilBitsOf(report.error), stencilBitsOf(expected.error))
                    << where << ": " << report.error << " " << expected.error;
                // The source is the best of the tasks' slots: one slot holds it with its error.
                if (result == MP_SUCCESS)
                {
                    // Ties the report to the result: a winner merged with another task's error
                    // would pass the checks on position alone.
                    bool held = false;
                    for (int t = 0; t < report.tasks; ++t)
                        held = held || (report.taskX[t] == sx && report.taskY[t] == sy &&
                                        stencilBitsOf(report.taskError[t]) == stencilBitsOf(report.error));
                    EXPECT_TRUE(held) << where;
                }
            }
    }
}

TEST_F(Stencil, OfEqualMatchesTheFirstInRowOrderWinsWhateverTheThreadCount)
{
    // One colour everywhere: every candidate matches perfectly. The first candidate whose
    // rings fit is the corner one, (ri, ri) -- on any machine.
    StencilPicture picture(2);
    std::fill(picture.pixels.begin(), picture.pixels.end(), 30000);
    // The margin is 7 px and the own disc reaches 2 * 7.5 + 1 = 16 px around (100, 75), far from
    // the corner, so (7, 7) is a valid candidate.
    const float x = 0.5f, y = 0.5f, radius = 0.05f; // 7.5 px
    MP_UI_SetStencilQuality(1);
    // With more tasks the lower bands may finish first, so a rule that kept the first match found
    // in time would fail here.
    for (int threads : {1, 2, 5, 8, 32})
    {
        MP_thread_count = threads;
        float sx = 0, sy = 0;
        SStencilSearchReport report;
        ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &x, &y, &radius, picture.width, picture.height,
                                          picture.pixels.data(), &sx, &sy, &report),
                  MP_SUCCESS);
        EXPECT_EQ(sx, 7.0f / 200.0f) << threads;
        EXPECT_EQ(sy, 7.0f / 150.0f) << threads;
        EXPECT_EQ(report.error, 0.0f) << threads;
        EXPECT_EQ(report.tasks, threads);
    }
}

TEST_F(Stencil, VariationViewCurveAndWeight)
{
    EXPECT_FLOAT_EQ(MP_StencilVariationExponent(0.0f), 1.6f);
    EXPECT_EQ(MP_StencilVariationWeight(0.0f), 245);
    EXPECT_FLOAT_EQ(MP_StencilVariationExponent(1.0f), 0.6f);
    EXPECT_EQ(MP_StencilVariationWeight(1.0f), 256);

    StencilPicture picture(9);
    // A flat grey picture with one dark spot: the spot's ring is the brightest part of the map.
    std::fill(picture.pixels.begin(), picture.pixels.end(), 30000);
    for (int y = 70; y < 74; ++y)
        for (int x = 100; x < 104; ++x)
            for (int c = 0; c < 3; ++c) picture.at(x, y)[c] = 2000;
    MP_thread_count = 3;
    // Prefilled with -1, which the curve cannot produce, so an entry left unwritten shows.
    std::vector<float> curve(MP_STENCIL_CURVE_SIZE, -1.0f);
    MP_StencilVariationCurve(0.0f, curve.data());
    // The end points 0 and 65535 map to themselves. Exponent 1.6 darkens what lies between, taking
    // 1000 to about 81, and exponent 0.6 brightens it to about 5328.
    for (int i : {0, 1000, 32768, 65535})
        EXPECT_FLOAT_EQ(curve[std::size_t(i)], std::pow(float(i) / 65535.0f, 1.6f) * 65535.0f) << i;
    MP_StencilVariationCurve(1.0f, curve.data());
    EXPECT_FLOAT_EQ(curve[1000], std::pow(1000.0f / 65535.0f, 0.6f) * 65535.0f);
    MP_StencilShowVariation(0.0f, picture.width, picture.height, picture.pixels.data(),
                            picture.pixels.data());
    // At intensity 0 the picture dominates: the spot stays the darkest part.
    EXPECT_LT(picture.at(101, 71)[0], picture.at(20, 20)[0]);

    // At intensity 1 the picture is replaced by the map: flat areas black, the spot's edge bright.
    std::fill(picture.pixels.begin(), picture.pixels.end(), 30000);
    // The earlier call wrote its result over the picture, so the spot is drawn again.
    for (int y = 70; y < 74; ++y)
        for (int x = 100; x < 104; ++x)
            for (int c = 0; c < 3; ++c) picture.at(x, y)[c] = 2000;
    MP_StencilShowVariation(1.0f, picture.width, picture.height, picture.pixels.data(),
                            picture.pixels.data());
    EXPECT_EQ(picture.at(20, 20)[0], 0);
    // Column 98 lies two pixels left of the spot, so the map responds to an edge in the
    // neighbourhood, not just at the changed pixels.
    EXPECT_GT(picture.at(98, 71)[0], 30000);
    MP_StencilShowVariation(0.0f, 10, 10, nullptr, picture.pixels.data()); // nothing, no crash
}

// A search and a variation view on each of two threads at once, each thread with its own
// band-task group: two pictures, two stencils, two intensities. Each gives, with its report,
// what it gives alone.
TEST_F(Stencil, SearchesAndVariationViewsOnTwoThreadsGiveWhatEachGivesAlone)
{
    struct SSide
    {
        StencilPicture picture;
        float x, y, radius, intensity;
        float sx = 0, sy = 0;
        int result = 0;
        SStencilSearchReport report = {};
        std::vector<std::uint16_t> view = {};
    };
    // The view goes to a separate buffer, so the side's picture stays as the search saw it.
    const auto run = [](SSide& side)
    {
        side.result = MP_StencilFindBestMatch(1.0f, 1, 0, &side.x, &side.y, &side.radius, side.picture.width,
                                              side.picture.height, side.picture.pixels.data(), &side.sx,
                                              &side.sy, &side.report);
        side.view = side.picture.pixels;
        MP_StencilShowVariation(side.intensity, side.picture.width, side.picture.height,
                                side.picture.pixels.data(), side.view.data());
    };
    SSide sides[2] = {{StencilPicture(31), 0.3f, 0.4f, 0.05f, 0.0f},
                      {StencilPicture(32, 8), 0.7f, 0.6f, 0.08f, 1.0f}};
    // The destinations are (60, 60) and (140, 90). Both copied squares are larger than the radii
    // of 7.5 and 12 px, so each side has an exact match to find.
    sides[0].picture.copySquare(60, 60, 150, 100, 12);
    sides[1].picture.copySquare(140, 90, 40, 40, 14);
    MP_thread_count = 4;
    MP_UI_SetStencilQuality(1);
    // Copies are run, so sides stays untouched as the input for all rounds.
    SSide alone[2] = {sides[0], sides[1]};
    testing::internal::CaptureStdout();
    for (SSide& side : alone)
        run(side);
    testing::internal::GetCapturedStdout();
    for (int round = 0; round < 4; ++round)
    {
        // Standard output belongs to the whole process, so one capture spans both threads: it
        // starts before they do and ends after the joins.
        testing::internal::CaptureStdout();
        SSide both[2] = {sides[0], sides[1]};
        // Releases both threads together once each has built its group; otherwise the first could
        // be done before the second begins, and nothing would overlap.
        std::latch start(2);
        const auto beside = [&](SSide& side)
        {
            CBandTaskGroup group;
            start.arrive_and_wait();
            run(side);
        };
        // std::ref passes the array element itself, so the results land in both, which is read
        // after the joins.
        std::thread first(beside, std::ref(both[0]));
        std::thread second(beside, std::ref(both[1]));
        first.join();
        second.join();
        testing::internal::GetCapturedStdout();
        for (int k = 0; k < 2; ++k)
        {
            const std::string where = "side " + std::to_string(k) + ", round " + std::to_string(round);
            EXPECT_EQ(both[k].result, alone[k].result) << where;
            EXPECT_EQ(stencilBitsOf(both[k].sx), stencilBitsOf(alone[k].sx)) << where;
            EXPECT_EQ(stencilBitsOf(both[k].sy), stencilBitsOf(alone[k].sy)) << where;
            EXPECT_EQ(stencilBitsOf(both[k].report.error), stencilBitsOf(alone[k].report.error)) << where;
            // Which task compared which candidate varies from run to run; the task that found
            // the source holds it in its slot.
            EXPECT_EQ(both[k].report.tasks, 4) << where;
            bool held = false;
            for (int t = 0; t < both[k].report.tasks; ++t)
                held = held ||
                       (both[k].report.taskX[t] == alone[k].sx && both[k].report.taskY[t] == alone[k].sy &&
                        stencilBitsOf(both[k].report.taskError[t]) == stencilBitsOf(alone[k].report.error));
            EXPECT_TRUE(held) << where;
            EXPECT_TRUE(both[k].view == alone[k].view) << where;
        }
    }
    // Confirms that the runs used for comparison found the planted patches, so the checks above
    // did not merely compare two failures.
    EXPECT_EQ(int(alone[0].sx * 200), 150);
    EXPECT_EQ(int(alone[0].sy * 150), 100);
    // The two views must differ, or a mix-up between the threads could go unseen.
    EXPECT_NE(alone[0].view, alone[1].view);
}

} // namespace
