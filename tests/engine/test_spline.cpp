/*
 * Checks the engine's six-knot cubic spline in its three forms: the value at a single x, the
 * 65536-entry table and the coefficient block. The point curve serves as the reference: the table
 * has to match it bit for bit, and the coefficients have to rebuild it when evaluated by hand. The
 * rest covers pixel fetches that clip or wrap positions, and a blend pass that lays a weighted
 * grey plane over an RGB image. Helpers pass the knots on as the twelve loose arguments the engine
 * takes, and a fixture sets up the blend job.
 */
#include "engine/MP_Blend.h"
#include "engine/MP_Spline.h"
#include "engine/MP_Tasks.h"

#include "engine/helpers_testing.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

using namespace helpers_testing;

namespace
{

struct Knots
{
    float x[6];
    float y[6];
};

float splineCurve(const Knots& k, float x, int clampResult)
{
    return MP_cubicSpline(x, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3],
                          k.y[4], k.y[5], clampResult);
}

// Fills entries first up to but not including last. The others keep -7, a value the clamped curve
// cannot produce, so a test can tell untouched entries from written ones.
std::vector<float> table(const Knots& k, int first = 0, int last = 65536)
{
    std::vector<float> t(65536, -7.0f);
    MP_calcCubicSplineTable(first, last, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0],
                            k.y[1], k.y[2], k.y[3], k.y[4], k.y[5]);
    return t;
}

const Knots kIdentity = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}};

} // namespace

TEST(Spline, IdentityPointsPassThroughMovedEndKnots)
{
    // The end knots sit at -0.01 and 1.01, so the curve misses (0, 0) and (1, 1) slightly.
    EXPECT_NEAR(splineCurve(kIdentity, 0.0f, 0), 0.0094f, 0.0002f);
    // The points are symmetric about the centre, so the shift of the two end knots cancels out
    // here and the tolerance can be tight.
    EXPECT_NEAR(splineCurve(kIdentity, 0.5f, 0), 0.5f, 1e-6f);
    EXPECT_NEAR(splineCurve(kIdentity, 1.0f, 0), 0.9906f, 0.0002f);
    EXPECT_FLOAT_EQ(splineCurve(kIdentity, 0.2f, 0), 0.2f);
}

TEST(Spline, EqualValuesAreReturnedUnclampedButTheTableClamps)
{
    // A flat curve above 1 is where the two forms differ: the point curve gives 1.2 even with the
    // clamp flag set, while the table stores 1.0. The bit-for-bit comparison further down
    // therefore has no flat case.
    const Knots flat = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f}};
    EXPECT_FLOAT_EQ(splineCurve(flat, 0.3f, 1), 1.2f);
    const auto t = table(flat);
    for (int i : {0, 1, 30000, 65535})
        EXPECT_FLOAT_EQ(t[i], 1.0f) << i;
}

TEST(Spline, ClampOnlyWhenAsked)
{
    const Knots steep = {{0.0f, 0.1f, 0.2f, 0.3f, 0.9f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}};
    // The start values lie inside 0..1, so the two checks after the loop pass only if real samples
    // went below 0 and above 1.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i <= 100; ++i)
    {
        const float v = splineCurve(steep, i / 100.0f, 0);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float c = splineCurve(steep, i / 100.0f, 1);
        EXPECT_GE(c, 0.0f);
        EXPECT_LE(c, 1.0f);
    }
    // The natural spline overshoots between alternating points.
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GT(highest, 1.0f);
}

TEST(Spline, TableFillsOnlyItsRangeWithTheClampedCurve)
{
    const Knots k = {{0.0f, 0.1f, 0.35f, 0.6f, 0.85f, 1.0f}, {0.1f, 0.3f, 0.2f, 0.8f, 0.7f, 0.95f}};
    const auto t = table(k, 1000, 50000);
    EXPECT_EQ(t[999], -7.0f);
    EXPECT_EQ(t[50000], -7.0f);
    // Entry i stands for x = i / 65535, so entry 12345 is compared with the curve at about 0.1884.
    for (int i : {1000, 12345, 32768, 49999})
        EXPECT_FLOAT_EQ(t[i], splineCurve(k, static_cast<float>(i) * 1.5259022e-05f, 1)) << i;
}

// Knots at the same x made the tables undefined (division by a zero width).
TEST(Spline, CoincidingKnotsGiveFiniteCurves)
{
    // Two knots at one x with different values, four at one x, pairs at both ends, and finally six
    // equal knots with equal values.
    const Knots cases[] = {
        {{0.0f, 0.3f, 0.3f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.6f, 0.6f, 0.8f, 1.0f}},
        {{0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f}, {0.0f, 0.1f, 0.4f, 0.7f, 0.9f, 1.0f}},
        {{0.0f, 0.0f, 0.4f, 0.6f, 1.0f, 1.0f}, {0.3f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f}},
        {{0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}, {0.7f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f}},
    };
    for (const Knots& k : cases)
    {
        const auto t = table(k);
        for (int i = 0; i < 65536; i += 97)
        {
            ASSERT_TRUE(std::isfinite(t[i])) << i;
            ASSERT_GE(t[i], 0.0f);
            ASSERT_LE(t[i], 1.0f);
        }
        // Equal values stay a flat curve even over coinciding knots.
        if (k.y[0] == k.y[5])
        {
            // Only the last case gets here: its first and last values are both 0.7, while the
            // other three cases start and end on different values.
            EXPECT_NEAR(t[30000], k.y[0], 1e-4f);
        }
        // The coefficients are computed by a separate call, so finite table entries alone would
        // not vouch for them.
        auto params = newParams();
        MP_calcCubicSplineCoefficients(k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                                       k.y[3], k.y[4], k.y[5], params.get());
        for (int i = 0; i < 7; ++i)
        {
            EXPECT_TRUE(std::isfinite(params->a[i]) && std::isfinite(params->b[i]) &&
                        std::isfinite(params->c[i]) && std::isfinite(params->d[i]))
                << i;
        }
    }
}

// The table walks its entries segment by segment; the point curve looks the segment up for
// each x. Both must give the same bits at every entry where a segment may begin (around each
// knot) and along the whole range, for knots in order, out of order, coinciding, outside
// 0..1, on an entry's x exactly and not a number, in bands as the table passes fill it.
TEST(Spline, TableEqualsThePointCurveBitForBit)
{
    // 21845 is a third of 65535, so this knot has exactly the x of entry 21845, and its double
    // that of entry 43690. There the choice between "less than" and "less than or equal" decides
    // which segment the entry belongs to.
    const float onEntry = static_cast<float>(21845) * MP_INV_65535;
    const float nan = std::nanf("");
    const Knots cases[] = {
        {{0.0f, 0.1f, 0.35f, 0.6f, 0.85f, 1.0f}, {0.1f, 0.3f, 0.2f, 0.8f, 0.7f, 0.95f}},
        {{0.0f, 0.7f, 0.2f, 0.9f, 0.4f, 1.0f}, {0.0f, 0.9f, 0.1f, 0.6f, 0.3f, 1.0f}},
        {{0.0f, 0.3f, 0.3f, 0.6f, 0.6f, 1.0f}, {0.2f, 0.2f, 0.6f, 0.5f, 0.8f, 0.4f}},
        {{-0.3f, -0.2f, 0.5f, 1.2f, 1.4f, 1.5f}, {0.0f, 0.4f, 0.6f, 0.2f, 0.9f, 1.0f}},
        {{0.0f, onEntry, 2.0f * onEntry, 0.7f, 0.8f, 1.0f}, {0.9f, 0.1f, 0.8f, 0.3f, 0.6f, 0.5f}},
        {{0.0f, 0.2f, nan, 0.6f, 0.8f, 1.0f}, {0.0f, 0.3f, 0.5f, 0.4f, 0.7f, 1.0f}},
        {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}},
    };
    // Comparing bytes is stricter than ==, which would take 0 and -0 as equal, and it still lets
    // two identical not-a-number results match.
    const auto sameBits = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const Knots& k : cases)
    {
        std::vector<float> t(65536, -7.0f);
        // Three bands that meet without overlap, since the end is exclusive. A band starting at
        // 9000 or 32771 has to find its first segment without having walked the entries before it.
        for (const auto& [first, last] : {std::pair{0, 9000}, {9000, 32771}, {32771, 65536}})
            MP_calcCubicSplineTable(first, last, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5],
                                    k.y[0], k.y[1], k.y[2], k.y[3], k.y[4], k.y[5]);
        std::vector<int> entries;
        for (int i = 0; i < 65536; i += 61)
            entries.push_back(i);
        // Adds the seven entries around each knot and band edge: a knot at 0.35 gives
        // int(22937.25) = 22937, so 22934 to 22940. The finite test must come first because
        // converting a NaN to int is undefined. Knots outside 0..1 give indices that the range
        // test drops.
        for (const float knot : {-0.01f, k.x[1], k.x[2], k.x[3], k.x[4], 1.01f, 9000.0f / 65535, 32771.0f / 65535})
            if (std::isfinite(knot))
                for (int i = int(knot * 65535.0f) - 3; i <= int(knot * 65535.0f) + 3; ++i)
                    if (i >= 0 && i < 65536) entries.push_back(i);
        for (const int i : entries)
        {
            const float point = splineCurve(k, static_cast<float>(i) * MP_INV_65535, 1);
            ASSERT_TRUE(sameBits(t[i], point)) << "entry " << i << ": " << t[i] << " against " << point;
        }
    }
}

TEST(Spline, CoefficientsInTheBlockDescribeTheSameCurve)
{
    const Knots k = {{0.0f, 0.15f, 0.4f, 0.55f, 0.8f, 1.0f}, {0.05f, 0.2f, 0.5f, 0.45f, 0.9f, 0.8f}};
    auto params = newParams();
    MP_calcCubicSplineCoefficients(k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                                   k.y[3], k.y[4], k.y[5], params.get());
    // Segment 0 is a flat zero piece ahead of the moved first knot, so the six knots take indices
    // 1 to 6.
    EXPECT_EQ(params->xp[0], -0.02f);
    EXPECT_EQ(params->a[0], 0.0f);
    EXPECT_EQ(params->d[0], 0.0f);
    EXPECT_EQ(params->xp[1], -0.01f);
    EXPECT_EQ(params->xp[6], 1.01f);
    // From the last knot on, the curve stays at the last y, 0.8, as the other three coefficients
    // are zero.
    EXPECT_EQ(params->a[6], 0.8f);
    EXPECT_EQ(params->b[6], 0.0f);
    EXPECT_EQ(params->c[6], 0.0f);
    EXPECT_EQ(params->d[6], 0.0f);
    for (float x : {0.0f, 0.1f, 0.3f, 0.5f, 0.7f, 0.95f, 1.0f})
    {
        // Picks the last segment that starts at or before x. Starting from 1 is enough because
        // xp[1] is -0.01, below the samples used. For x = 0.5 the starts 0.15 and 0.4 are passed
        // but 0.55 is not, so idx ends as 3.
        int idx = 1;
        for (int i = 2; i <= 6; ++i)
            if (x >= params->xp[i]) idx = i;
        // The polynomial runs on the distance from the segment's start, not on x itself.
        const float t = x - params->xp[idx];
        const float v = params->a[idx] + t * (params->b[idx] + t * (params->c[idx] + t * params->d[idx]));
        EXPECT_FLOAT_EQ(v, splineCurve(k, x, 0)) << x;
    }
}

TEST(PixelFetch, ClippedAndSeamlessPositions)
{
    const int w = 100, h = 10;
    std::vector<uint16_t> image(w * h * 3);
    // A sample's value tells its place: the row in thousands, below that column times 3 plus
    // channel, at most 299. The largest, 9299, fits 16 bits.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(y * w + x) * 3 + c] = static_cast<uint16_t>(y * 1000 + x * 3 + c);
    struct Case
    {
        float x, y;
        int col, row;
    };
    // Fractions are cut off, so 99.9 reads column 99, and positions beyond an edge read the edge
    // pixel: 250 gives column 99 and -0.5 gives row 0.
    for (const Case& c : {Case{-3.7f, 5.2f, 0, 5}, Case{99.9f, 9.99f, 99, 9}, Case{250.0f, 40.0f, 99, 9},
                          Case{12.5f, -0.5f, 12, 0}})
    {
        int r, g, b;
        MP_getPixelRGB16Clip(c.x, c.y, w, h, image.data(), &r, &g, &b);
        EXPECT_EQ(r, c.row * 1000 + c.col * 3) << c.x << "," << c.y;
        EXPECT_EQ(b, c.row * 1000 + c.col * 3 + 2);
    }
    // The seamless fetch wraps instead of clipping and returns floats in 0..1: column -1 becomes
    // 99.
    const MP_float3 s = MP_getPixelRGB16Seamless(-1.0f, 0.0f, w, h, image.data());
    EXPECT_FLOAT_EQ(s.r, (99 * 3) * 1.5259022e-05f);
    // Column 205 wraps to 5 and row -12 to 8, so green is 8016 / 65535.
    const MP_float3 t = MP_getPixelRGB16Seamless(205.0f, -12.0f, w, h, image.data());
    EXPECT_FLOAT_EQ(t.g, (8 * 1000 + 5 * 3 + 1) * 1.5259022e-05f);

    const uint8_t rgb8[2 * 3] = {1, 2, 255, 10, 20, 30};
    int r, g, b;
    MP_getPixelRGB8Clip(7.0f, 0.0f, 2, 1, rgb8, &r, &g, &b);
    EXPECT_EQ(r, 10 << 8);
    EXPECT_EQ(b, 30 << 8);
    MP_getPixelRGB8Clip(0.0f, 0.0f, 2, 1, rgb8, &r, &g, &b);
    // Eight-bit samples are only shifted up, so 255 becomes 65280 and not 65535.
    EXPECT_EQ(b, 65280);
}

// Runs the masked grey blend on a 24 x 16 image. A pixel's entry in the index plane selects its
// weight from the masking table.
class MaskedGrey : public EngineState
{
protected:
    static constexpr int kW = 24, kH = 16;

    // The run's masking table, all ones unless a test changes it.
    std::vector<float> masking = std::vector<float>(MP_CURVE_TABLE_SIZE, 1.0f);

    void run(MP_Params* params, int strength, std::vector<uint16_t>& image,
             const std::vector<uint16_t>& values, const std::vector<uint16_t>& indices)
    {
        // The job holds bare pointers into the caller's vectors and the fixture's table, so these
        // must stay alive and unresized until the pass has returned.
        MP_BandCallbackJob job;
        job.masking = masking.data();
        job.width = kW;
        job.height = kH;
        job.destination = image.data();
        job.valuePlane = values.data();
        job.indexPlane = indices.data();
        job.strength = strength;
        // Must be the row that the opacity test fills in params->p and hands to
        // MP_prepareGeometrySets.
        job.geometryRow = 7;
        MP_MT_BandArgs args;
        args.params = params;
        args.job = &job;
        MP_MT_RunSinglePass(MP_blendRGB16WithMaskedGrey, args, kH);
    }
};

TEST_F(MaskedGrey, FullStrengthShowsTheWeightedGrey)
{
    masking[100] = 0.5f;
    auto params = newParams();
    auto image = noise16(kW * kH * 3, 7);
    const auto values = noise16(kW * kH, 8);
    std::vector<uint16_t> indices(kW * kH, 5);
    indices[3] = 100;
    run(params.get(), 16384, image, values, indices);
    for (int i = 0; i < kW * kH; ++i)
    {
        // Weights are in 1/16384 steps with 16383 as the top. Pixel 3 gets int(8191.5) = 8191 and
        // the others 16383, so a grey of 40000 comes out as 39997.
        const int w = i == 3 ? static_cast<int>(0.5f * 16383) : 16383;
        const int grey = (values[i] * w) >> 14;
        for (int c = 0; c < 3; ++c)
        {
            // The float store may give one less.
            EXPECT_LE(image[i * 3 + c], grey);
            EXPECT_GE(image[i * 3 + c], grey - 1);
        }
    }
}

TEST_F(MaskedGrey, GeometryOpacityFadesTheChange)
{
    auto params = newParams();
    // One additive set around the centre, a third of the image wide and high.
    float* set = params->p[7];
    const float values8[8] = {1.0f, 0.15f, 0.15f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(values8, values8 + 8, set);
    // Has to follow the copy, since it prepares the tables from the values in the row.
    MP_prepareGeometrySets(kW, kH, 7, params.get());
    ASSERT_EQ(params->geometry_needed, 1);
    const auto source = uniform16(kW * kH * 3, 40000);
    auto image = source;
    // The grey plane is 0, so where the set is opaque 40000 drops to almost nothing, and where it
    // is not the pixel keeps its value.
    run(params.get(), 16384, image, uniform16(kW * kH, 0), uniform16(kW * kH, 0));
    // Corners lie outside the set: unchanged apart from the float store.
    EXPECT_GE(image[0], 39999);
    const int centre = (kH / 2 * kW + kW / 2) * 3;
    EXPECT_LT(image[centre], 1000);
    MP_freeGeometryTables();
}
