#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/painter/MP_PainterMaskTools.h"

#include "engine/helpers_testing.h"
#include "engine/noise_images.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace helpers_testing;

namespace
{
using MaskToolPlane = std::vector<uint16_t>;

// A mask drawn from text rows: '#' a barrier value, '.' 0, digits d x 1000.
MaskToolPlane maskFrom(const std::vector<std::string>& rows, uint16_t barrier = 60000)
{
    MaskToolPlane m;
    for (const std::string& r : rows)
        for (char c : r)
            m.push_back(c == '#' ? barrier : c == '.' ? 0 : uint16_t((c - '0') * 1000));
    return m;
}

} // namespace

class PainterMaskTools : public EngineState
{
protected:
    void TearDown() override
    {
        MP_UI_ReleaseCreateMaskBuffer(cache);
        EngineState::TearDown();
    }

    MP_MaskToolCache cache;
};

// The fill spreads through free cells only (4-connected), stops at barriers and at the
// border, and gives the seed its value even on a barrier. Thread counts agree.
TEST_F(PainterMaskTools, FloodFillStopsAtBarriers)
{
    const std::vector<std::string> rows = {
        "........", ".####...", ".#..#...", ".#..#.#.", ".####...", "......#.",
    };
    const int w = 8, h = 6;
    const int opacity = 5192; // fill value 5000, below the barrier value
    struct Case
    {
        int x, y;
        std::vector<std::string> expected; // 'f' filled, other characters as the input
    };
    const Case cases[] = {
        // inside the box: only its four cells
        {2, 2, {"........", ".####...", ".#ff#...", ".#ff#.#.", ".####...", "......#."}},
        // outside: everything free but the box's inside; the diagonal gap does not leak
        {0, 0, {"ffffffff", "f####fff", "f#..#fff", "f#..#f#f", "f####fff", "ffffff#f"}},
        // on a barrier: the seed takes the value and the fill spreads into free neighbours
        {1, 1, {"ffffffff", "ff###fff", "f#..#fff", "f#..#f#f", "f####fff", "ffffff#f"}},
    };
    for (const Case& c : cases)
        for (int threads : {1, 4})
        {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " threads " << threads);
            MP_thread_count = threads;
            MaskToolPlane m = maskFrom(rows);
            ASSERT_EQ(MP_UI_FillMaskAtPos(c.x, c.y, w, h, m.data(), opacity), MP_SUCCESS);
            MaskToolPlane expected = maskFrom(c.expected);
            for (std::size_t i = 0; i < expected.size(); ++i)
                if (c.expected[i / w][i % w] == 'f') expected[i] = 5000;
            EXPECT_EQ(m, expected);
        }
}

// An opacity of 192 or less fills with 0 and makes every pixel a barrier: only the seed
// changes. A seed outside the mask, a null mask or a bad size write nothing.
TEST_F(PainterMaskTools, FloodFillEdgeCasesAndRefusals)
{
    for (int opacity : {0, 150, 192, 65536 + 100})
    {
        SCOPED_TRACE(opacity);
        MaskToolPlane m(20, 0);
        m[7] = 3000;
        MaskToolPlane expected = m;
        expected[7] = 0;
        ASSERT_EQ(MP_UI_FillMaskAtPos(2, 1, 5, 4, m.data(), opacity), MP_SUCCESS);
        EXPECT_EQ(m, expected);
    }
    MaskToolPlane m(20, 100);
    const MaskToolPlane before = m;
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {100000, 100000}})
        EXPECT_EQ(MP_UI_FillMaskAtPos(x, y, 5, 4, m.data(), 30000), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_FillMaskAtPos(0, 0, 0, 4, m.data(), 30000), MP_NORESOLUTION);
    EXPECT_EQ(MP_UI_FillMaskAtPos(0, 0, 5, 4, nullptr, 30000), MP_ZEROPOINTER);
    MP_ClearBuffer();
    MP_SetAllocHook(&failingAlloc);
    EXPECT_EQ(MP_UI_FillMaskAtPos(0, 0, 5, 4, m.data(), 30000), MP_OUTOFMEMORY);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(m, before);
}

// A large free area fills completely: no frontier limit cuts a long winding region.
TEST_F(PainterMaskTools, FloodFillReachesEveryCellOfAWindingRegion)
{
    const int w = 101, h = 101;
    MaskToolPlane m(std::size_t(w) * h, 0);
    // Walls every other row with alternating gaps: one long serpentine corridor.
    for (int y = 1; y < h; y += 2)
        for (int x = 0; x < w; ++x)
            if (x != ((y / 2) % 2 == 0 ? w - 1 : 0)) m[std::size_t(y) * w + x] = 65535;
    ASSERT_EQ(MP_UI_FillMaskAtPos(0, 0, w, h, m.data(), 40192), MP_SUCCESS);
    for (std::size_t i = 0; i < m.size(); ++i)
        ASSERT_TRUE(m[i] == 65535 || m[i] == 40000) << i;
    EXPECT_EQ(m[std::size_t(h - 1) * w + w / 2], 40000);
}

// Similarity with tolerance 0 selects exactly the pixels whose prepared value equals the
// 7 x 7 reference; a larger tolerance falls off with the distance; add mode never lowers.
TEST_F(PainterMaskTools, SimilarityMasksSelectByDistance)
{
    const int w = 24, h = 16;
    MaskToolPlane img = noise_images::flat(w, h, 20000, 30000, 40000);
    for (int y = 0; y < h; ++y)
        for (int x = 16; x < w; ++x)
        {
            uint16_t* p = &img[(std::size_t(y) * w + x) * 3];
            p[0] = 50000;
            p[1] = 10000;
            p[2] = 5000;
        }
    for (int kind : {0, 1})
    {
        SCOPED_TRACE(kind);
        MaskToolPlane m(std::size_t(w) * h, 1234);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(cache, kind, 0, 3, 8, w, h, m.data(), img.data(), 0.0f), MP_SUCCESS);
        const uint16_t* prepared = cache.prepared();
        ASSERT_NE(prepared, nullptr);
        EXPECT_EQ(cache.mode(), kind);
        const uint16_t* ref = prepared + (8 * w + 3) * 3; // flat area: the mean is the pixel
        int selected = 0;
        for (std::size_t i = 0; i < m.size(); ++i)
        {
            const uint16_t* p = prepared + i * 3;
            const bool same = p[0] == ref[0] && p[1] == ref[1] && p[2] == ref[2];
            if (same) ++selected;
            ASSERT_EQ(m[i], same ? 65535 : 0) << i;
        }
        EXPECT_GT(selected, 10 * h);
        EXPECT_EQ(m[8 * w + 20], 0);

        // A wider tolerance: the clicked area stays full and values fall off toward the
        // other block.
        MaskToolPlane soft(std::size_t(w) * h, 0);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(cache, kind, 0, 3, 8, w, h, soft.data(), img.data(), 0.5f),
                  MP_SUCCESS);
        EXPECT_EQ(soft[8 * w + 3], 65535);
        for (int x = 4; x < w; ++x)
            EXPECT_LE(soft[8 * w + x], soft[8 * w + x - 1]) << x;

        // Add mode keeps higher values.
        MaskToolPlane added(std::size_t(w) * h, 50000);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(cache, kind, 1, 3, 8, w, h, added.data(), img.data(), 0.5f),
                  MP_SUCCESS);
        for (std::size_t i = 0; i < added.size(); ++i)
            ASSERT_EQ(added[i], std::max<uint16_t>(50000, soft[i]));
    }
    MaskToolPlane m(std::size_t(w) * h, 7);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(cache, 2, 0, 3, 8, w, h, m.data(), img.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromColor(cache, 0, 3, 8, w, h, nullptr, img.data(), 0.5f),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromLuminance(cache, 0, 3, 8, w, h, m.data(), nullptr, 0.5f),
              MP_ZEROPOINTER);
    MP_UI_ReleaseCreateMaskBuffer(cache);
    MP_ClearBuffer();
    MP_SetAllocHook(&failingAlloc);
    EXPECT_EQ(MP_UI_CreateMaskAtPosFromColor(cache, 0, 3, 8, w, h, m.data(), img.data(), 0.5f),
              MP_OUTOFMEMORY);
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(m, MaskToolPlane(std::size_t(w) * h, 7));
}

// The prepared image is reused for the same size, mode, image and generation, and
// prepared again when any of them changes: new pixels at the same address and size
// are seen once the generation moves on.
TEST_F(PainterMaskTools, CreateMaskBufferFollowsItsImage)
{
    const int w = 12, h = 9;
    MaskToolPlane img = noise_images::flat(w, h, 40000, 40000, 40000);
    uint16_t* first = MP_UI_AllocCreateMaskBuffer(cache, w, h, img.data(), 0);
    ASSERT_NE(first, nullptr);
    const uint16_t old = first[0];
    EXPECT_NEAR(old, 40000, 400);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(cache, w, h, img.data(), 0), first);

    std::fill(img.begin(), img.end(), uint16_t(20000)); // new pixels, same address and size
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(cache, w, h, img.data(), 0)[0], old); // stale while unannounced
    MP_UI_SetCreateMaskImageGeneration(cache, MP_UI_GetCreateMaskImageGeneration(cache) + 1);
    EXPECT_NEAR(MP_UI_AllocCreateMaskBuffer(cache, w, h, img.data(), 0)[0], 20000, 400);
    // Another image of the same size is prepared too.
    const MaskToolPlane other = noise_images::flat(w, h, 60000, 60000, 60000);
    EXPECT_NEAR(MP_UI_AllocCreateMaskBuffer(cache, w, h, other.data(), 0)[0], 60000, 600);

    // Colour mode: unit direction of the squared channels; grey gives three equal values.
    const uint16_t* colour = MP_UI_AllocCreateMaskBuffer(cache, w, h, img.data(), 1);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(cache.mode(), 1);
    EXPECT_EQ(colour[0], colour[1]);
    EXPECT_EQ(colour[0], colour[2]);
    EXPECT_NEAR(colour[0], 65535 / std::sqrt(3.0), 400); // the blur's fixed-point mean loses a little

    MP_UI_ReleaseCreateMaskBuffer(cache);
    EXPECT_EQ(cache.prepared(), nullptr);
    EXPECT_EQ(cache.width(), 0);
    EXPECT_EQ(cache.height(), -1);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(cache, w, h, nullptr, 0), nullptr);
}

// Similarity masks come out the same for every thread count.
TEST_F(PainterMaskTools, SimilarityIsIndependentOfTheThreadCount)
{
    const int w = 37, h = 23;
    const MaskToolPlane img = noise16(std::size_t(w) * h * 3, 99);
    MaskToolPlane results[2];
    for (int t = 0; t < 2; ++t)
    {
        MP_thread_count = t == 0 ? 1 : 6;
        MP_UI_ReleaseCreateMaskBuffer(cache);
        results[t].assign(std::size_t(w) * h, 0);
        ASSERT_EQ(MP_UI_CreateMaskAtPosFromColor(cache, 0, 10, 10, w, h, results[t].data(), img.data(), 0.9f),
                  MP_SUCCESS);
    }
    EXPECT_EQ(results[0], results[1]);
}

// Two callers' caches never meet: each keeps the image it prepared from its own picture
// and mode, and its masks are those it gives alone, whichever cache was used in between,
// also when both pick on two threads at once. A generation announced to one cache leaves
// the other's prepared image in use.
TEST_F(PainterMaskTools, TwoCachesNeverMeet)
{
    const int w = 31, h = 19;
    struct Pick
    {
        int kind, x, y;
        MaskToolPlane image;
        float tolerance;
    };
    const Pick picks[2] = {{1, 5, 6, noise16(std::size_t(w) * h * 3, 7), 0.8f},
                           {0, 20, 12, noise16(std::size_t(w) * h * 3, 8), 0.6f}};
    const auto pick = [&](MP_MaskToolCache& c, const Pick& p)
    {
        MaskToolPlane m(std::size_t(w) * h, 0);
        EXPECT_EQ(MP_UI_CreateMaskAtPos(c, p.kind, 0, p.x, p.y, w, h, m.data(), p.image.data(), p.tolerance),
                  MP_SUCCESS);
        return m;
    };
    MaskToolPlane alone[2];
    for (int k = 0; k < 2; ++k)
    {
        MP_MaskToolCache own;
        alone[k] = pick(own, picks[k]);
    }
    ASSERT_NE(alone[0], alone[1]);

    MP_MaskToolCache first, second;
    EXPECT_EQ(pick(first, picks[0]), alone[0]);
    const std::uint16_t* preparedFirst = first.prepared();
    EXPECT_EQ(pick(second, picks[1]), alone[1]);
    EXPECT_NE(second.prepared(), preparedFirst);
    EXPECT_EQ(first.prepared(), preparedFirst); // kept, not prepared again
    EXPECT_EQ(first.mode(), 1);
    EXPECT_EQ(second.mode(), 0);
    EXPECT_EQ(pick(first, picks[0]), alone[0]);

    MP_UI_SetCreateMaskImageGeneration(second, MP_UI_GetCreateMaskImageGeneration(second) + 1);
    EXPECT_EQ(MP_UI_GetCreateMaskImageGeneration(first), 0u);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(first, w, h, picks[0].image.data(), 1), preparedFirst);

    for (int round = 0; round < 3; ++round)
    {
        MaskToolPlane results[2];
        std::thread other(
            [&]
            {
                const CBandTaskGroup group; // the band tasks of this thread's painter
                results[1] = pick(second, picks[1]);
            });
        results[0] = pick(first, picks[0]);
        other.join();
        EXPECT_EQ(results[0], alone[0]) << round;
        EXPECT_EQ(results[1], alone[1]) << round;
    }
}
