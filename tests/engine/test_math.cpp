/*
 * Checks the scalar helpers of the engine's math header: min, max, sign and clamp, thin wrappers
 * over the standard functions, vector normalising, two unsigned-short sorts, and the RGB to HSV
 * and HSL conversions with their inverses. Table-driven tests pair inputs with hand-derived
 * expectations. Outputs are prefilled with NaN, so any output a function leaves unwritten fails
 * its comparison. The skin, sky and grass weights share one signature, so a single table drives
 * all three.
 */
#include "engine/MP_Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace
{

// NaN compares unequal to everything, so an output that is never written cannot pass by accident.
const float kUnset = std::numeric_limits<float>::quiet_NaN();

TEST(MathHelpers, MinMaxSignClamp)
{
    // On a tie the first argument wins: visible with signed zeros.
    EXPECT_TRUE(std::signbit(MP_fmin(-0.0f, 0.0f)));
    // With the arguments swapped the first, +0, is returned, which shows the tie rule rather than
    // a sign rule.
    EXPECT_FALSE(std::signbit(MP_fmin(0.0f, -0.0f)));
    EXPECT_TRUE(std::signbit(MP_fmax(-0.0f, 0.0f)));
    EXPECT_EQ(MP_fmin(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(MP_fmax(2.0f, -1.0f), 2.0f);
    EXPECT_EQ(MP_imin(3, -4), -4);
    EXPECT_EQ(MP_imax(3, -4), 3);

    EXPECT_EQ(MP_sign(-0.2f), -1.0f);
    EXPECT_EQ(MP_sign(0.0f), 0.0f);
    EXPECT_EQ(MP_sign(7.0f), 1.0f);

    EXPECT_EQ(MP_clampf(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_clampf(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(MP_clampf(3.0f, 0.0f, 1.0f), 1.0f);
    // lo > hi: the lower bound is tested first, every other value gives hi.
    EXPECT_EQ(MP_clampf(0.5f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(MP_clampf(1.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(MP_clampf(2.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(MP_clampi(-5, 0, 10), 0);
    EXPECT_EQ(MP_clampi(15, 0, 10), 10);
    // The integer clamp follows the same rule when lo > hi: 5 < 10 gives lo, and 12 gives hi, 0.
    EXPECT_EQ(MP_clampi(5, 10, 0), 10);
    EXPECT_EQ(MP_clampi(12, 10, 0), 0);
}

TEST(MathHelpers, Wrappers)
{
    EXPECT_FLOAT_EQ(MP_fabs(-2.5f), 2.5f);
    EXPECT_FLOAT_EQ(MP_log(std::exp(1.0f)), 1.0f);
    EXPECT_FLOAT_EQ(MP_log10(1000.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_exp(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_sqrt(2.25f), 1.5f);
    EXPECT_FLOAT_EQ(MP_pow(2.0f, 10.0f), 1024.0f);
    EXPECT_FLOAT_EQ(MP_log2(8.0f), 3.0f);
    // 3^4 = 81, so the ratio of logarithms is 4.
    EXPECT_FLOAT_EQ(MP_logBase(81.0f, 3.0f), 4.0f);
    // Both logarithms are rounded to float before the division.
    EXPECT_EQ(MP_log2(10.0f), static_cast<float>(std::log(10.0)) / static_cast<float>(std::log(2.0)));
}

TEST(MathHelpers, Normalize)
{
    // A zero vector cannot be scaled to unit length, so a fixed diagonal of equal components,
    // 0.57735 each, comes back.
    const MP_float3 zero = MP_normalize(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(zero.r, 0.57735f);
    EXPECT_EQ(zero.g, 0.57735f);
    EXPECT_EQ(zero.b, 0.57735f);
    // The length is 5, so 3 and -4 become 0.6 and -0.8.
    const MP_float3 n = MP_normalize(3.0f, 0.0f, -4.0f);
    EXPECT_FLOAT_EQ(n.r, 0.6f);
    EXPECT_FLOAT_EQ(n.g, 0.0f);
    EXPECT_FLOAT_EQ(n.b, -0.8f);
}

TEST(MathHelpers, SortMatchesStdSortOnSubranges)
{
    std::mt19937 rng(12345);
    // 16 elements go straight to insertion, 17 partition first; few distinct values
    // exercise equal keys around the pivot.
    for (int count : {0, 1, 2, 15, 16, 17, 18, 33, 64, 301})
    {
        for (int distinct : {3, 65536})
        {
            std::uniform_int_distribution<int> value(0, distinct - 1);
            // Two guard elements sit on each side. Sorting indices 2..count+1 inclusive must leave
            // them untouched, and for count 0 the range is empty.
            std::vector<uint16_t> values(count + 4);
            for (auto& v : values)
            {
                v = static_cast<uint16_t>(value(rng));
            }
            std::vector<uint16_t> expected = values;
            std::sort(expected.begin() + 2, expected.end() - 2);
            // The upper bound here is the last index sorted, unlike the insertion sort below,
            // whose end is excluded.
            MP_sortUShort(values.data(), 2, count + 1);
            EXPECT_EQ(values, expected) << "count " << count << " distinct " << distinct;
        }
    }
}

TEST(MathHelpers, InsertionSortExcludesEnd)
{
    std::vector<uint16_t> values = {9, 5, 3, 8, 1, 0};
    // Sorts indices 1 to 4, 5 3 8 1 into 1 3 5 8, and leaves 9 and 0 in place.
    MP_sortUShortInsertion(values.data(), 1, 5);
    EXPECT_EQ(values, (std::vector<uint16_t>{9, 1, 3, 5, 8, 0}));
}

struct ColourCase
{
    float r, g, b;
    float h, s, v;   // HSV
    float hl, sl, l; // HSL
};

// Hand-derived from the hexcone formulas: hue fractions of the circle.
const ColourCase kColours[] = {
    {0.4f, 0.4f, 0.4f, 0.0f, 0.0f, 0.4f, 0.0f, 0.0f, 0.4f},                   // grey
    {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.5f},                   // red
    {0.0f, 1.0f, 0.0f, 1.0f / 3, 1.0f, 1.0f, 1.0f / 3, 1.0f, 0.5f},           // green
    {0.0f, 0.0f, 1.0f, 2.0f / 3, 1.0f, 1.0f, 2.0f / 3, 1.0f, 0.5f},           // blue
    {1.0f, 1.0f, 0.0f, 1.0f / 6, 1.0f, 1.0f, 1.0f / 6, 1.0f, 0.5f},           // yellow
    {1.0f, 0.0f, 1.0f, 5.0f / 6, 1.0f, 1.0f, 5.0f / 6, 1.0f, 0.5f},           // magenta
    {0.2f, 0.4f, 0.8f, 0.61111f, 0.75f, 0.8f, 0.61111f, 0.6f, 0.5f},          // blue sextant
    {0.9f, 0.6f, 0.3f, 1.0f / 12, 2.0f / 3, 0.9f, 1.0f / 12, 0.75f, 0.6f},    // l > 0.5
    {0.1f, 0.3f, 0.2f, 0.41667f, 2.0f / 3, 0.3f, 0.41667f, 0.5f, 0.2f},       // l < 0.5
    {0.7f, 0.2f, 0.45f, 0.91667f, 0.71429f, 0.7f, 0.91667f, 0.55556f, 0.45f}, // red max, blue above green
};

TEST(MathHelpers, ColourConversionsTable)
{
    for (const ColourCase& c : kColours)
    {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        float h = kUnset, s = kUnset, v = kUnset;
        // For 0.2, 0.4, 0.8: max 0.8, min 0.2, delta 0.6, hue (4 - 0.2 / 0.6) / 6 = 0.61111,
        // saturation 0.6 / 0.8 = 0.75.
        MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        float r = kUnset, g = kUnset, b = kUnset;
        // The round trip starts from the computed hue, so any error in the forward step shows up
        // here too.
        MP_HSVtoRGB(h, s, v, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5f);
        EXPECT_NEAR(g, c.g, 1e-5f);
        EXPECT_NEAR(b, c.b, 1e-5f);

        float hl = kUnset, sl = kUnset, l = kUnset;
        // HSL for the same colour: lightness (0.8 + 0.2) / 2 = 0.5, so the saturation is 0.6 / (1
        // - |2 * 0.5 - 1|) = 0.6.
        MP_RGBtoHSL(c.r, c.g, c.b, &hl, &sl, &l);
        EXPECT_NEAR(hl, c.hl, 1e-5f);
        EXPECT_NEAR(sl, c.sl, 1e-5f);
        EXPECT_NEAR(l, c.l, 1e-6f);
        r = g = b = kUnset;
        MP_HSLtoRGB(hl, sl, l, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5f);
        EXPECT_NEAR(g, c.g, 1e-5f);
        EXPECT_NEAR(b, c.b, 1e-5f);
    }
}

TEST(MathHelpers, SaturationValue)
{
    float s = kUnset, v = kUnset;
    // Black gives saturation 0, with nothing divided by its zero value.
    MP_RGBtoSV(0.0f, 0.0f, 0.0f, &s, &v);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
    // A grey gets the small saturation 0.001 / v rather than 0.
    MP_RGBtoSV(0.5f, 0.5f, 0.5f, &s, &v);
    EXPECT_FLOAT_EQ(s, 0.001f / 0.5f);
    EXPECT_EQ(v, 0.5f);
    // Max 0.8, min 0.2: saturation 0.6 / 0.8 = 0.75.
    MP_RGBtoSV(0.2f, 0.8f, 0.4f, &s, &v);
    EXPECT_FLOAT_EQ(s, 0.75f);
    EXPECT_EQ(v, 0.8f);
}

TEST(MathHelpers, HueToChannel)
{
    // t wraps once into 0..1, then the four ramps.
    EXPECT_NEAR(MP_hue2rgb(0.2f, 0.8f, -0.9f), 0.2f + 0.6f * 6.0f * 0.1f, 1e-6f);
    EXPECT_NEAR(MP_hue2rgb(0.2f, 0.8f, 0.3f), 0.8f, 1e-6f);
    EXPECT_NEAR(MP_hue2rgb(0.2f, 0.8f, 0.6f), 0.2f + 0.6f * (2.0f / 3.0f - 0.6f) * 6.0f, 1e-6f);
    // 1.5 wraps to 0.5 and gives q, 0.8.
    EXPECT_NEAR(MP_hue2rgb(0.2f, 0.8f, 1.5f), 0.8f, 1e-6f);
    EXPECT_NEAR(MP_hue2rgb(0.2f, 0.8f, 0.9f), 0.2f, 1e-6f);
}

TEST(MathHelpers, HsvToRgbWrapsTheSextant)
{
    // A red with a trace of blue has a hue that rounds to exactly 1.0 (sextant 6).
    float h = kUnset, s = kUnset, v = kUnset;
    // A blue of 1e-9 puts the hue just below 1, and in float it rounds to 1.0 itself.
    MP_RGBtoHSV(1.0f, 0.0f, 1e-9f, &h, &s, &v);
    ASSERT_EQ(h, 1.0f);
    struct Case
    {
        float h;
        float r, g, b;
    };
    // Hues at or past 1 and below 0 must wrap: 1 + 1/3 is green, -1/3 is blue.
    const Case cases[] = {
        {h, 1.0f, 0.0f, 0.0f},
        {std::nextafter(1.0f, 0.0f), 1.0f, 0.0f, 0.0f},
        {1.0f + 1.0f / 3.0f, 0.0f, 1.0f, 0.0f},
        {-1.0f / 3.0f, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        float r = kUnset, g = kUnset, b = kUnset;
        MP_HSVtoRGB(c.h, 1.0f, 1.0f, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-5f) << c.h;
        EXPECT_NEAR(g, c.g, 1e-5f) << c.h;
        EXPECT_NEAR(b, c.b, 1e-5f) << c.h;
    }
}

struct WeightCase
{
    // Skin, sky and grass weights share this signature, so one table covers all three.
    float (*weight)(float, float, float, float);
    float h, s, v, tol;
    float expected;
};

// Expected values worked out from the weight formulas in double precision.
const WeightCase kWeights[] = {
    {MP_calcSkinWeight, 0.1f, 0.2f, 0.3f, 0.5f, 0.502489f},
    {MP_calcSkinWeight, 0.083f, 0.35f, 0.8f, 0.0f, 1.0f},
    {MP_calcSkinWeight, 0.12f, 0.5f, 0.9f, 0.2f, 0.417834f},
    {MP_calcSkinWeight, 0.083f, 0.35f, 0.3f, 1.0f, 0.901250f}, // exponent 0.15 at tolerance 1
    {MP_calcSkinWeight, 0.19f, 0.35f, 0.8f, 1.0f, 0.643815f},  // window 0.113 +- 0.113
    {MP_calcSkinWeight, 0.19f, 0.35f, 0.8f, 0.0f, 0.0f},       // outside the narrow window
    {MP_calcSkinWeight, 0.98f, 0.35f, 0.8f, 1.0f, 0.695086f},  // shifted hue wraps past 1
    {MP_calcSkinWeight, 0.5f, 0.3f, 0.7f, 1.0f, 0.0f},
    {MP_calcSkyWeight, 0.62f, 0.8f, 0.3f, 0.0f, 0.0402879f},
    {MP_calcSkyWeight, 0.58f, 0.5f, 0.8f, 0.5f, 0.608571f},
    {MP_calcSkyWeight, 0.6f, 0.7f, 0.05f, 0.3f, 0.0f},
    {MP_calcSkyWeight, 0.7f, 0.7f, 0.7f, 0.0f, 0.0f},
    {MP_calcGrassWeight, 0.3f, 0.5f, 0.5f, 1.0f, 0.886877f},
    {MP_calcGrassWeight, 0.25f, 0.8f, 0.9f, 0.0f, 0.265806f},
    {MP_calcGrassWeight, 0.3f, 0.02f, 0.5f, 0.5f, 0.0f},
    {MP_calcGrassWeight, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f},
};

TEST(MathHelpers, ColourWeightsTable)
{
    for (const WeightCase& c : kWeights)
    {
        // The tolerance 2e-5 absorbs the gap between the float weights and the double-precision
        // expectations.
        EXPECT_NEAR(c.weight(c.h, c.s, c.v, c.tol), c.expected, 2e-5f)
            << "h " << c.h << " s " << c.s << " v " << c.v << " tol " << c.tol;
    }
}

} // namespace
