#include "engine/MP_BandRunner.h"
#include "engine/MP_Blend.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "helpers_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace
{

// One geometry set as the application stores it (relative values).
struct GeometrySet
{
    int index;
    float direction, halfWidth, halfHeight, hardness, shape, strength, centreX, centreY;
};

// The opacity straight from the set formulas in double precision, with the falloff
// radius quantised as the tables do: to 16,384 steps of the 28-bit term sum.
double referenceOpacity(const std::vector<GeometrySet>& sets, int x, int y, int width, int height,
                        bool panorama)
{
    double additive = -1.0, subtractive = -1.0;
    bool anyAdditive = false;
    for (const GeometrySet& s : sets)
    {
        anyAdditive = anyAdditive || s.direction == 1.0f;
        const double rx = (0.001 + 0.999 * s.halfWidth) * width;
        const double ry = (0.001 + 0.999 * s.halfHeight) * height;
        const double h = 0.001 + (1.0 - s.hardness) * 1.999;
        const double l = 0.001 + 0.999 * s.shape;
        const double e = l < 0.5 ? 2 * l + 1 : std::pow((l - 0.5) * 8, 2) + 2;
        const double cx = s.centreX * width, cy = s.centreY * height;
        double dx = std::fabs(x - cx);
        if (panorama)
        {
            dx = std::min({dx, std::fabs(x - width - cx), std::fabs(x + width - cx)});
        }
        const double tx = dx / rx, ty = std::fabs(y - cy) / ry;
        if (tx > 1 || ty > 1)
        {
            continue;
        }
        const double scale = 268435456.0; // 2^28
        const double terms = std::trunc(std::pow(tx, e) * scale) + std::trunc(std::pow(ty, e) * scale);
        if (terms >= scale)
        {
            continue;
        }
        const double radius = std::floor(terms / 16384) * 16385 / scale;
        const double value = std::pow(1 - std::pow(radius, 1 / (0.08 * e + 0.92)), h) * s.strength;
        if (s.direction == 1.0f)
        {
            additive = std::max(additive, value);
        }
        else if (s.direction == 2.0f)
        {
            subtractive = std::max(subtractive, value);
        }
    }
    if (additive < 0)
    {
        additive = anyAdditive ? 0.0 : 1.0;
    }
    const double o = subtractive >= 0 ? additive - subtractive : additive;
    return o < 0.0025 ? 0.0 : std::min(o, 1.0);
}

class GeometrySets : public testing::Test
{
protected:
    static constexpr int kRow = 3;

    void SetUp() override
    {
        m_savedThreads = MP_thread_count;
        MP_thread_count = 4;
    }

    void TearDown() override
    {
        MP_thread_count = m_savedThreads;
        MP_UI_SetPanoramaMode(0);
        MP_SetAllocHook(nullptr);
        MP_freeGeometryTables();
    }

    // A fresh block with the sets in row kRow, prepared for width x height.
    std::unique_ptr<MP_Params> prepare(const std::vector<GeometrySet>& sets, int width, int height,
                                       bool panorama = false)
    {
        auto params = std::make_unique<MP_Params>();
        params->panoramamode = panorama ? 1 : 0;
        for (const GeometrySet& s : sets)
        {
            float* f = params->p[kRow] + s.index * MP_GEOMETRY_SET_FLOATS;
            const float values[] = {s.direction, s.halfWidth, s.halfHeight, s.hardness,
                                    s.shape,     s.strength,  s.centreX,    s.centreY};
            std::copy(std::begin(values), std::end(values), f);
        }
        MP_prepareGeometrySets(width, height, kRow, params.get());
        return params;
    }

    float opacity(const MP_Params& params, int x, int y)
    {
        return MP_calcGeometryMethodOpacity(x, y, params.width, params.height, kRow, &params);
    }

    // Every pixel against the formulas.
    void expectMatchesReference(const std::vector<GeometrySet>& sets, int width, int height, bool panorama)
    {
        const auto params = prepare(sets, width, height, panorama);
        int mismatches = 0;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                const double expected = referenceOpacity(sets, x, y, width, height, panorama);
                const float actual = opacity(*params, x, y);
                if (std::fabs(actual - expected) > 3e-3 && ++mismatches <= 5)
                {
                    ADD_FAILURE() << width << "x" << height << " pixel " << x << "," << y << ": " << actual
                                  << " expected " << expected;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
    }

    int m_savedThreads = 0;
};

TEST_F(GeometrySets, PreparationFillsListsAndRewritesSets)
{
    const auto params = prepare({{3, 1, 0.25f, 0.5f, 0.5f, 0.25f, 0.7f, 0.5f, 0.25f},
                                 {7, 2, 0.1f, 0.1f, 0.0f, 1.0f, 1.0f, 0.1f, 0.9f},
                                 {9, 5, 0.1f, 0.1f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f}},
                                64, 48);
    EXPECT_EQ(params->geometry_needed, 3); // a direction of 5 is active but joins no list
    ASSERT_EQ(params->geometry_addam, 1);
    EXPECT_EQ(params->geometry_addidx[0], 3);
    ASSERT_EQ(params->geometry_subam, 1);
    EXPECT_EQ(params->geometry_subidx[0], 7);

    const float* set3 = params->p[kRow] + 3 * MP_GEOMETRY_SET_FLOATS;
    EXPECT_FLOAT_EQ(set3[1], 1.0f / (0.25075f * 64)); // reciprocal half width in pixels
    EXPECT_FLOAT_EQ(set3[2], 1.0f / (0.5005f * 48));  // reciprocal half height in pixels
    EXPECT_FLOAT_EQ(set3[3], 1.0005f);                // falloff exponent 0.001 + 0.5 x 1.999
    EXPECT_FLOAT_EQ(set3[4], 2.0f * 0.25075f + 1.0f); // shape exponent below the ellipse
    EXPECT_FLOAT_EQ(set3[5], 0.7f);                   // strength untouched
    EXPECT_FLOAT_EQ(set3[6], 32.0f);
    EXPECT_FLOAT_EQ(set3[7], 12.0f);
    const float* set7 = params->p[kRow] + 7 * MP_GEOMETRY_SET_FLOATS;
    EXPECT_FLOAT_EQ(set7[3], 2.0f);  // hardness 0: the softest edge
    EXPECT_FLOAT_EQ(set7[4], 18.0f); // shape 1: almost a rectangle

    // No set in use.
    const auto none = prepare({}, 64, 48);
    EXPECT_EQ(none->geometry_needed, 0);
    EXPECT_EQ(none->geometry_addam, 0);
    EXPECT_EQ(none->geometry_subam, 0);
}

TEST_F(GeometrySets, AdditiveOnly)
{
    const std::vector<GeometrySet> sets = {
        {0, 1, 0.3f, 0.4f, 0.0f, 0.5f, 0.8f, 0.3f, 0.5f},  // soft ellipse
        {4, 1, 0.2f, 0.2f, 0.5f, 0.0f, 1.0f, 0.75f, 0.5f}, // diamond
        {5, 1, 0.1f, 0.3f, 0.5f, 1.0f, 0.6f, 0.6f, 0.6f},  // near-rectangle overlapping the diamond
    };
    expectMatchesReference(sets, 64, 48, false);

    const auto params = prepare(sets, 64, 48);
    // Outside every additive set the kernel leaves the pixel alone.
    EXPECT_EQ(opacity(*params, 0, 0), 0.0f);
    EXPECT_EQ(opacity(*params, 63, 47), 0.0f);
    // At a centre the falloff is the strength.
    EXPECT_EQ(opacity(*params, 48, 24), 1.0f);
}

TEST_F(GeometrySets, TheDefaultShapeOfThePainterAndAShapeOfStrengthZero)
{
    // A new positive shape: half the image wide and high, centred, medium edge, full strength.
    const GeometrySet fresh{0, 1, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    expectMatchesReference({fresh}, 64, 48, false);
    const auto params = prepare({fresh}, 64, 48);
    EXPECT_EQ(opacity(*params, 2, 2), 0.0f);
    EXPECT_EQ(opacity(*params, 32, 24), 1.0f);

    // Strength 0 as the only positive shape: the operator acts nowhere.
    GeometrySet none = fresh;
    none.strength = 0.0f;
    const auto nowhere = prepare({none}, 64, 48);
    for (int y = 0; y < 48; y += 3)
        for (int x = 0; x < 64; x += 3) ASSERT_EQ(opacity(*nowhere, x, y), 0.0f) << x << "," << y;
}

TEST_F(GeometrySets, SubtractiveOnly)
{
    const std::vector<GeometrySet> sets = {
        {1, 2, 0.25f, 0.25f, 0.0f, 0.5f, 0.6f, 0.5f, 0.5f},
        {2, 2, 0.1f, 0.5f, 0.5f, 0.8f, 1.0f, 0.1f, 0.5f},
    };
    expectMatchesReference(sets, 64, 48, false);

    const auto params = prepare(sets, 64, 48);
    // Outside them the full effect, inside 1 minus the falloff.
    EXPECT_EQ(opacity(*params, 63, 0), 1.0f);
    EXPECT_NEAR(opacity(*params, 32, 24), 0.4f, 1e-3f);
}

TEST_F(GeometrySets, PanoramaWrapsColumnsOnly)
{
    // Centred at x = 10 with a half width of about 16 pixels.
    const std::vector<GeometrySet> sets = {{0, 1, 0.25f, 0.3f, 0.0f, 0.5f, 1.0f, 10.0f / 64, 0.1f},
                                           {1, 2, 0.1f, 0.2f, 0.5f, 0.5f, 0.5f, 0.95f, 0.5f}};
    expectMatchesReference(sets, 64, 48, true);
    expectMatchesReference(sets, 64, 48, false);

    const auto wrapped = prepare(sets, 64, 48, true);
    EXPECT_GT(opacity(*wrapped, 62, 5), 0.1f);
    // Rows never wrap: the set's centre row is 4.8, so the last rows stay outside.
    EXPECT_EQ(opacity(*wrapped, 10, 47), 0.0f);
    const auto plain = prepare(sets, 64, 48);
    EXPECT_EQ(opacity(*plain, 62, 5), 0.0f);
}

TEST_F(GeometrySets, CancellingAndLowClipping)
{
    const GeometrySet add = {0, 1, 0.3f, 0.3f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    GeometrySet sub = add;
    sub.index = 1;
    sub.direction = 2;
    const auto cancelled = prepare({add, sub}, 40, 30);
    for (int y = 0; y < 30; ++y)
    {
        for (int x = 0; x < 40; ++x)
        {
            ASSERT_EQ(opacity(*cancelled, x, y), 0.0f) << x << "," << y;
        }
    }

    GeometrySet weak = add;
    weak.strength = 0.002f;
    EXPECT_EQ(opacity(*prepare({weak}, 40, 30), 20, 15), 0.0f);
    weak.strength = 0.003f;
    EXPECT_NEAR(opacity(*prepare({weak}, 40, 30), 20, 15), 0.003f, 1e-5f);
    GeometrySet strong = add;
    strong.strength = 3.0f;
    EXPECT_EQ(opacity(*prepare({strong}, 40, 30), 20, 15), 1.0f);
}

TEST_F(GeometrySets, ChangedSetsAndSizesRebuildTables)
{
    GeometrySet set = {2, 1, 0.3f, 0.3f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_NEAR(opacity(*prepare({set}, 40, 30), 20, 15), 0.5f, 1e-4f);
    set.strength = 0.8f;
    EXPECT_NEAR(opacity(*prepare({set}, 40, 30), 20, 15), 0.8f, 1e-4f);
    set.hardness = 0.5f;
    set.shape = 0.9f;
    // Wider and taller images than before grow the tables; a smaller one reuses them.
    for (const auto& [w, h] : {std::pair{200, 12}, std::pair{9, 150}, std::pair{31, 17}})
    {
        expectMatchesReference({set}, w, h, false);
    }
}

// Two runs on two threads at once, each holding its band group, prepare their own sets
// for their own picture sizes again and again: every opacity their band tasks read is
// the one of the sets they prepared.
TEST_F(GeometrySets, RunsOnTwoThreadsReadTheSetsTheyPrepared)
{
    struct SSide
    {
        std::vector<GeometrySet> sets;
        int width, height;
    };
    const SSide sides[2] = {
        {{{0, 1, 0.3f, 0.4f, 0.2f, 0.5f, 1.0f, 0.3f, 0.4f}}, 40, 30},
        {{{1, 1, 0.5f, 0.3f, 0.6f, 0.9f, 0.7f, 0.6f, 0.6f}, {4, 2, 0.2f, 0.2f, 0.0f, 0.3f, 0.5f, 0.6f, 0.5f}},
         57,
         23},
    };
    const auto opacities = [&](const SSide& side)
    {
        const auto params = prepare(side.sets, side.width, side.height);
        std::vector<float> map(std::size_t(side.width) * side.height);
        MP_runBands(side.height, 4,
                    [&](int y0, int y1)
                    {
                        for (int y = y0; y < y1; ++y)
                            for (int x = 0; x < side.width; ++x)
                                map[std::size_t(y) * side.width + x] = opacity(*params, x, y);
                    });
        return map;
    };
    const std::vector<float> alone[2] = {opacities(sides[0]), opacities(sides[1])};
    ASSERT_NE(alone[0], std::vector<float>(alone[0].size(), 1.0f));
    std::atomic<int> differing[2] = {0, 0};
    std::latch start(2);
    const auto side = [&](int k)
    {
        CBandTaskGroup group;
        start.arrive_and_wait();
        for (int round = 0; round < 20; ++round)
            if (opacities(sides[k]) != alone[k]) ++differing[k];
    };
    std::thread first(side, 0), second(side, 1);
    first.join();
    second.join();
    EXPECT_EQ(differing[0].load(), 0);
    EXPECT_EQ(differing[1].load(), 0);
}

TEST_F(GeometrySets, AllocationFailureLeavesImageUnchanged)
{
    const GeometrySet set = {0, 1, 0.4f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    MP_freeGeometryTables();
    MP_SetAllocHook(helpers_testing::failingAlloc);
    testing::internal::CaptureStdout();
    const auto failed = prepare({set}, 40, 30);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "MP_prepareGeometrySets: out of memory for the geometry tables of 40 x 30 pixels\n");
    // Kernels still ask for the opacity, and every pixel keeps its source value.
    EXPECT_EQ(failed->geometry_needed, 1);
    for (int y = 0; y < 30; ++y)
    {
        for (int x = 0; x < 40; ++x)
        {
            ASSERT_EQ(opacity(*failed, x, y), 0.0f) << x << "," << y;
        }
    }

    // Once memory is back the next preparation works again.
    MP_SetAllocHook(nullptr);
    EXPECT_NEAR(opacity(*prepare({set}, 40, 30), 20, 15), 1.0f, 1e-4f);

    // Failing to grow keeps the smaller tables, and the opacity stays 0.
    MP_SetAllocHook(helpers_testing::failingAlloc);
    testing::internal::CaptureStdout();
    const auto larger = prepare({set}, 400, 300);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(opacity(*larger, 200, 150), 0.0f);
    EXPECT_EQ(opacity(*larger, 20, 15), 0.0f);
}

} // namespace
