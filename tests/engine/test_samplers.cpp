/*
 * Tests the RGB16 and RGB8 texture samplers of MP_Samplers against values worked out by hand from
 * a ramp image. Each sample of the 8 × 5 ramp encodes its own row, column and channel, so an
 * expected result is built from samplerAt and the 14-bit mix, where 16384 stands for full weight.
 * The clamped readers pin positions outside the image to the border and the seamless readers wrap
 * them round. The zoom readers take their weight from g_aiZoomWeightLUT, which the fixture fills
 * with the linear profile before every test.
 */
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

// The largest ramp sample, 1000 × 4 + 100 × 7 + 2 = 4702, fits in uint16_t; other sizes must keep
// 1000 y + 100 x + 2 below 65536.
constexpr int kSamplerW = 8, kSamplerH = 5;

// Sample c of pixel (x, y) is 1000 y + 100 x + c, so every position is recognisable.
std::vector<uint16_t> ramp16()
{
    std::vector<uint16_t> v(kSamplerW * kSamplerH * 3);
    for (int y = 0; y < kSamplerH; ++y)
        for (int x = 0; x < kSamplerW; ++x)
            for (int c = 0; c < 3; ++c)
                v[(y * kSamplerW + x) * 3 + c] = static_cast<uint16_t>(1000 * y + 100 * x + c);
    return v;
}

// Uses the same formula as ramp16, so an expectation names a pixel instead of a number:
// samplerAt(3, 2) is 2300.
int samplerAt(int x, int y, int c = 0)
{
    return 1000 * y + 100 * x + c;
}

// 14-bit mix of two values with the weight of the second.
int mix(int a, int b, int w)
{
    // Weights run from 0 (all a) to 16384 (all b), and the shift truncates: mix(300, 400, 8192)
    // gives 350.
    return ((16384 - w) * a + w * b) >> 14;
}

class Samplers : public testing::Test
{
protected:
    // Profile 1 fills g_aiZoomWeightLUT linearly, and the zoom tests below depend on reading entry
    // 127 of that table.
    void SetUp() override { MP_UI_CalcZoomTable(1); }
    const std::vector<uint16_t> image = ramp16();
};

} // namespace

TEST_F(Samplers, ClampedBilinearPositions)
{
    struct Case
    {
        float x, y;
        int expected; // sample 0
    };
    // At (3.25, 1.75) the row weight is 0.75 × 16384 = 12288 and the column weight is 4096. Column
    // 3 mixes 1300 and 2300 into 2050, column 4 mixes 1400 and 2400 into 2150, and 2050 mixed with
    // 2150 gives 2075.
    const Case cases[] = {
        {3.0f, 2.0f, samplerAt(3, 2)},                             // exactly on a pixel
        {3.5f, 2.0f, mix(samplerAt(3, 2), samplerAt(4, 2), 8192)}, // halfway between columns
        {3.25f, 1.75f,
         mix(mix(samplerAt(3, 1), samplerAt(3, 2), 12288), mix(samplerAt(4, 1), samplerAt(4, 2), 12288),
             4096)},
        {kSamplerW - 0.5f, 0.0f, samplerAt(kSamplerW - 1, 0)},   // last column mixes with itself
        {40.0f, 17.0f, samplerAt(kSamplerW - 1, kSamplerH - 1)}, // beyond the image
        {-2.0f, -1.0f, samplerAt(0, 0)},                         // below 0: the first pixel
    };
    for (const Case& c : cases)
    {
        int r, g, b;
        MP_sampleRGB16Bilinear(c.x, c.y, kSamplerW, kSamplerH, image.data(), &r, &g, &b);
        EXPECT_EQ(r, c.expected) << c.x << "," << c.y;
        // Channel c of every pixel is channel 0 plus c, and adding c × 16384 before the shift adds
        // exactly c after it. So blue is red plus 2 with no rounding drift, and green is red plus
        // 1.
        EXPECT_EQ(b, c.expected + 2);
        MP_float3 v;
        MP_sampleRGB16BilinearVec3(v, c.x, c.y, kSamplerW, kSamplerH, image.data());
        // The float readers give the 16-bit result times MP_INV_65535, so they must truncate the
        // same way as the integer readers.
        EXPECT_FLOAT_EQ(v.r, c.expected * MP_INV_65535);
        EXPECT_FLOAT_EQ(MP_sampleChannel16BilinearG(c.x, c.y, kSamplerW, kSamplerH, image.data()),
                        (c.expected + 1) * MP_INV_65535);
        EXPECT_EQ(MP_sampleRGB16GreenBilinear(c.x, c.y, kSamplerW, kSamplerH, image.data()), c.expected + 1);
        uint16_t s0, s1;
        // Only the second sample of the pair is checked, and it must be the green channel.
        MP_sampleRGB16BilinearPair(c.x, c.y, kSamplerW, kSamplerH, image.data(), &s0, &s1);
        EXPECT_EQ(s1, c.expected + 1);
    }
    int n0, n1, n2;
    // Nearest sampling truncates rather than rounds, so (3.9, 1.9) reads pixel (3, 1), which is
    // 1300.
    MP_sampleRGB16Nearest(3.9f, 1.9f, kSamplerW, kSamplerH, image.data(), &n0, &n1, &n2);
    EXPECT_EQ(n0, samplerAt(3, 1));
    int sums[3] = {10, 20, 30};
    // The accumulator adds to what the sums already hold, so blue becomes 30 + 1202 = 1232.
    MP_accumulateRGB16Bilinear(2.0f, 1.0f, kSamplerW, kSamplerH, image.data(), &sums[0], &sums[1], &sums[2]);
    EXPECT_EQ(sums[2], 30 + samplerAt(2, 1, 2));
}

TEST_F(Samplers, WrapAroundPositions)
{
    struct Case
    {
        float x, y;
        int expected;
    };
    // The -0.25 case gives (4096 × 700) >> 14 = 175. At 7.5 the last column (700) mixes with
    // column 0 (0) into 350. (10, 6) wraps to (2, 1), which is 1200, and (-23, -1) wraps to column
    // 1 and row 4, which is 4100.
    const Case cases[] = {
        // x = -0.25: the last column weighs 4096, the first 12288.
        {-0.25f, 0.0f, ((4096 * samplerAt(kSamplerW - 1, 0)) + 12288 * samplerAt(0, 0)) >> 14},
        {kSamplerW - 0.5f, 0.0f, mix(samplerAt(kSamplerW - 1, 0), samplerAt(0, 0), 8192)},
        {kSamplerW + 2.0f, kSamplerH + 1.0f, samplerAt(2, 1)},
        {-3.0f * kSamplerW + 1.0f, -1.0f, samplerAt(1, kSamplerH - 1)},
    };
    for (const Case& c : cases)
    {
        int r, g, b;
        MP_sampleRGB16BilinearSeamless(c.x, c.y, kSamplerW, kSamplerH, image.data(), &r, &g, &b);
        EXPECT_EQ(r, c.expected) << c.x << "," << c.y;
        MP_float3 v;
        MP_sampleRGB16BilinearSeamlessVec3(v, c.x, c.y, kSamplerW, kSamplerH, image.data());
        EXPECT_FLOAT_EQ(v.b, (c.expected + 2) * MP_INV_65535);
        EXPECT_FLOAT_EQ(
            MP_sampleRGB16GreenBilinearSeamlessFloat(c.x, c.y, kSamplerW, kSamplerH, image.data()),
            (c.expected + 1) * MP_INV_65535);
    }
}

TEST_F(Samplers, EightBitTexturesReadOnTheSixteenBitScale)
{
    // A white 8-bit texture reads as 255 × 256 = 65280, not 65535, so the float result is 65280 ×
    // MP_INV_65535, about 0.9961.
    std::vector<uint8_t> white(kSamplerW * kSamplerH * 3, 255);
    MP_float3 v;
    MP_sampleRGB8BilinearVec3(v, 2.3f, 1.6f, kSamplerW, kSamplerH, white.data());
    EXPECT_NEAR(v.r, 0.9961f, 0.0001f);
    EXPECT_EQ(MP_sampleRGB8GreenBilinear(2.3f, 1.6f, kSamplerW, kSamplerH, white.data()), 65280);
    EXPECT_EQ(MP_sampleRGB8GreenBilinearSeamless(-4.3f, 9.6f, kSamplerW, kSamplerH, white.data()), 65280);
    MP_sampleRGB8BilinearSeamlessVec3(v, -4.3f, 9.6f, kSamplerW, kSamplerH, white.data());
    EXPECT_FLOAT_EQ(v.g, 65280 * MP_INV_65535);

    // Taking i × 7 truncated to uint8 makes neighbouring samples differ: row 0 holds 21, 28, 35 at
    // column 1 and 42, 49, 56 at column 2.
    std::vector<uint8_t> tex(kSamplerW * kSamplerH * 3);
    for (std::size_t i = 0; i < tex.size(); ++i)
        tex[i] = static_cast<uint8_t>(i * 7);
    // Between columns 1 and 2 of row 0: the row mix puts samples on the 16-bit scale.
    float s0, s1;
    MP_sampleRGB8BilinearFloat2(1.5f, 0.0f, kSamplerW, kSamplerH, tex.data(), &s0, &s1);
    // For channel 0, 21 × 256 and 42 × 256 mix into 8064; for green, 28 and 49 give 9856.
    EXPECT_FLOAT_EQ(s0, mix(tex[3] * 256, tex[6] * 256, 8192) * MP_INV_65535);
    EXPECT_FLOAT_EQ(MP_sampleRGB8GreenBilinearSeamlessFloat(1.5f, 0.0f, kSamplerW, kSamplerH, tex.data()),
                    mix(tex[4] * 256, tex[7] * 256, 8192) * MP_INV_65535);

    // Far-away coordinates are reduced by whole periods first.
    int a[5] = {0, 0, 0, 0, 0}, b[5] = {0, 0, 0, 0, 0};
    // 25.5 × 8 = 204 lies exactly 25 periods away from 0.5 × 8 = 4, so all five outputs of the two
    // calls must match.
    MP_sampleRGB8BilinearSeamlessFmod(25.5f * kSamplerW, 2.0f, kSamplerW, kSamplerH, tex.data(), white.data(),
                                      &a[0], &a[1], &a[2], &a[3], &a[4]);
    MP_sampleRGB8BilinearSeamlessFmod(0.5f * kSamplerW, 2.0f, kSamplerW, kSamplerH, tex.data(), white.data(),
                                      &b[0], &b[1], &b[2], &b[3], &b[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], b[i]) << i;
    // The fourth output must read 65280, the value the white texture gives everywhere.
    EXPECT_EQ(a[3], 65280);
}

TEST_F(Samplers, ZoomWeightsComeFromTheTable)
{
    // Linear profile: a fraction of 0.5 reads entry 127.
    const int w = g_aiZoomWeightLUT[127];
    // 127/255 × 16384 truncates to 8159, so at x 2.5 the red result is mix(1200, 1300, 8159) =
    // 1249.
    EXPECT_EQ(w, static_cast<int>(16384 * (127.0f / 255.0f)));
    uint16_t r, g, b;
    MP_sampleRGB16BilinearZoom(2.5f, 1.0f, kSamplerW, kSamplerH, image.data(), &r, &g, &b);
    EXPECT_EQ(r, mix(samplerAt(2, 1), samplerAt(3, 1), w));

    std::vector<uint16_t> row(kSamplerW * 3, 7);
    // The row starts at x 0.5 with step 1 on row 1.5, so every column mixes rows 1 and 2 with the
    // same weight. Column 7 lands on 7.5 and is pinned to the last column.
    MP_resampleRowRGB16Zoom(0.5f, 1.0f, 1.5f, kSamplerW, kSamplerH, image.data(), row.data());
    EXPECT_EQ(row[0],
              mix(mix(samplerAt(0, 1), samplerAt(0, 2), w), mix(samplerAt(1, 1), samplerAt(1, 2), w), w));
    EXPECT_EQ(row[(kSamplerW - 1) * 3],
              mix(samplerAt(kSamplerW - 1, 1), samplerAt(kSamplerW - 1, 2), w)); // last column clamped
}

TEST_F(Samplers, SteppingAndTableRowsWriteOnlyInsideColumns)
{
    // Positions -2.5, -1.5, ..., 4.5: the first three lie outside the source.
    std::vector<uint16_t> step(kSamplerW * 3, 7);
    MP_resampleRowRGB16ZoomStep(-2.5f, 1.0f, 2.0f, kSamplerW, kSamplerH, image.data(), step.data());

    // Every entry starts from sentinel values, so entries that the table builder skips stay
    // recognisable.
    std::vector<MP_ZoomColumn> table(kSamplerW, MP_ZoomColumn{-1, -1, -1, 9});
    MP_calcZoomColumnTable(-2.5f, 1.0f, kSamplerW, table.data());
    std::vector<uint16_t> masked(kSamplerW * 3, 7);
    // Row 2.0 matches the stepping call, so the two outputs can be compared column by column.
    MP_resampleRowRGB16ZoomTableMasked(0.0f, 0.0f, 2.0f, kSamplerW, kSamplerH, image.data(), masked.data(),
                                       table.data());

    // -2.5 and -1.5 truncate below 0; -0.5 truncates to 0 and is inside.
    for (int i : {0, 1})
    {
        EXPECT_EQ(table[i].valid, 0);
        EXPECT_EQ(table[i].first, -1); // untouched
        EXPECT_EQ(step[i * 3], 7);
        EXPECT_EQ(masked[i * 3], 7);
    }
    for (int i = 2; i < kSamplerW; ++i)
    {
        EXPECT_EQ(table[i].valid, 1) << i;
        EXPECT_EQ(masked[i * 3], step[i * 3]) << i;
        EXPECT_EQ(masked[i * 3 + 2], step[i * 3 + 2]) << i;
    }
    // Column 3 sits at -2.5 + 3 = 0.5, a fraction of 0.5, so its weight is entry 127, as in the
    // linear zoom test.
    EXPECT_EQ(table[3].first, 0);
    EXPECT_EQ(table[3].second, 3);
    EXPECT_EQ(table[3].weight, g_aiZoomWeightLUT[127]);

    // The unchecked table member writes every column, identical where both write.
    std::vector<uint16_t> all(kSamplerW * 3, 7);
    // Starting from 0.25 with step 0.75, the last column lies at 5.5, inside the source, so both
    // readers write all eight columns.
    MP_calcZoomColumnTable(0.25f, 0.75f, kSamplerW, table.data());
    MP_resampleRowRGB16ZoomTable(0.0f, 0.0f, 2.0f, kSamplerW, kSamplerH, image.data(), all.data(),
                                 table.data());
    std::vector<uint16_t> zoom(kSamplerW * 3, 7);
    MP_resampleRowRGB16Zoom(0.25f, 0.75f, 2.0f, kSamplerW, kSamplerH, image.data(), zoom.data());
    EXPECT_EQ(all, zoom);
}
