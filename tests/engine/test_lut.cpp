/*
 * Checks the engine's lookup tables, 16-bit RGB box blur and chromaticity guide against values
 * worked out from their formulas. Output buffers are often prefilled with a marker value, so an
 * entry the engine leaves alone can be told from one it computes. The guide tests go through
 * guideFor(), which sets the global option flags and then calls MP_TMcalcColmap on a caller's
 * image, usually scene(). Thread count, allocation hook, option flags and panorama mode are global
 * state, so a value set for one check still holds for the next.
 */
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Samplers.h"

#include "engine/helpers_testing.h"

#include <cmath>
#include <vector>

using namespace helpers_testing;

class ToneTables : public EngineState
{
};

TEST_F(ToneTables, PowerTableFollowsTheLightCompression)
{
    // The power curve never yields a negative number, so -5 marks entries that were not filled.
    std::vector<float> table(MP_TONE_TABLE_SIZE, -5.0f);
    MP_fillToneCompressionLUT(table.data(), 0, MP_TONE_TABLE_SIZE, 0.0f);
    for (int i : {0, 1, 32768, 65535})
        EXPECT_FLOAT_EQ(table[i], std::pow(static_cast<float>(i) * MP_INV_65535, 1.001f)) << i;
    // A band writes only its own entries.
    MP_fillToneCompressionLUT(table.data(), 100, 101, 1.0f);
    // The band is half-open: 100 to 101 rewrites entry 100 with exponent 2, while entry 101 keeps
    // exponent 1.001 from the full fill.
    EXPECT_FLOAT_EQ(table[100], std::pow(100 * MP_INV_65535, 2.0f));
    EXPECT_FLOAT_EQ(table[101], std::pow(101 * MP_INV_65535, 1.001f));
}

TEST_F(ToneTables, FalloffTable)
{
    std::vector<float> table(MP_TONE_TABLE_SIZE, -1.0f);
    MP_fillEdgeProtectLUT(table.data(), 0, MP_TONE_TABLE_SIZE, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(table[0], 1.0f);
    EXPECT_FLOAT_EQ(table[65535], 0.5f);
    // The table holds 1 - amount x position^exponent, here with exponent 2 and amount 0.5, so it
    // falls from 1 at black to 0.5 at white.
    EXPECT_FLOAT_EQ(table[32768], 1.0f - 0.5f * std::pow(32768 * MP_INV_65535, 2.0f));
    EXPECT_FLOAT_EQ(table[7], 1.0f - 0.5f * std::pow(7 * MP_INV_65535, 2.0f));
    MP_fillEdgeProtectLUT(table.data(), 65535, 65536, 3.0f, 0.25f);
    // At position 1 the power is 1 whatever the exponent, which leaves 1 - 0.25.
    EXPECT_FLOAT_EQ(table[65535], 0.75f);
    EXPECT_FLOAT_EQ(table[65534], 1.0f - 0.5f * std::pow(65534 * MP_INV_65535, 2.0f));
}

TEST_F(ToneTables, SignedCurve)
{
    EXPECT_EQ(MP_calcLUTSignedCurve(0.0f), 0);
    for (int i : {0, 20000, 32768, 65535})
        EXPECT_EQ(g_asSignedCurveLUT[i], 0);
    MP_calcLUTSignedCurve(0.5f);
    // Index 32768 is the zero of the signed input. Strength 0.5 is the straight line: index 49152
    // is input 0.5 and gives trunc(32767 x 0.5) = 16383. The top index is 32767/32768, just short
    // of 1, hence 32766.
    EXPECT_EQ(g_asSignedCurveLUT[0], -32767);
    EXPECT_EQ(g_asSignedCurveLUT[32768], 0);
    EXPECT_EQ(g_asSignedCurveLUT[65535], 32766);
    EXPECT_EQ(g_asSignedCurveLUT[49152], 16383);
    MP_calcLUTSignedCurve(1.0f);
    // Strength 1 doubles the slope and clips at +-32767: input 0.5 just reaches the limit, 60000
    // lies beyond it, and 40960 (input 0.25) gives 16383.
    EXPECT_EQ(g_asSignedCurveLUT[49152], 32767);
    EXPECT_EQ(g_asSignedCurveLUT[60000], 32767);
    EXPECT_EQ(g_asSignedCurveLUT[16384], -32767);
    EXPECT_EQ(g_asSignedCurveLUT[100], -32767);
    EXPECT_EQ(g_asSignedCurveLUT[40960], 16383);
    // Below strength 1 a power curve: an odd function of the input.
    MP_calcLUTSignedCurve(0.25f);
    EXPECT_EQ(g_asSignedCurveLUT[32768 + 8192], -g_asSignedCurveLUT[32768 - 8192]);
    // Input 8192/32768 = 0.25 to the power 0.75 is about 0.3536; halved and scaled it truncates to
    // 5792.
    EXPECT_EQ(g_asSignedCurveLUT[32768 + 8192], static_cast<int>(32767.0f * 0.5f * std::pow(0.25f, 0.75f)));
}

class BoxBlur : public EngineState
{
};

TEST_F(BoxBlur, EvenWindowShiftedTowardHigherPositions)
{
    const int w = 11, h = 1;
    std::vector<uint16_t> src(w * 3, 0), dst(src.size()), work(src.size());
    // A single red spike at pixel 5 shows which outputs have that pixel in their window.
    src[5 * 3] = 65535;
    EXPECT_EQ(MP_calcBoxBlurRGB16(1, 1, w, h, src.data(), dst.data(), work.data()), MP_SUCCESS);
    // Output k covers positions k and k + 1.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(dst[x * 3], (x == 4 || x == 5) ? 32640 : 0) << x;

    const auto uniform = uniform16(7 * 5 * 3, 65535);
    std::vector<uint16_t> out(uniform.size()), scratch(uniform.size());
    EXPECT_EQ(MP_calcBoxBlurRGB16(1, 1, 7, 5, uniform.data(), out.data(), scratch.data()), MP_SUCCESS);
    // The work image ends up holding the horizontal result. The rounding loss from 65535 to 65408
    // happens there; the vertical step adds none.
    EXPECT_EQ(scratch, uniform16(uniform.size(), 65408)); // after the horizontal step
    EXPECT_EQ(out, uniform16(uniform.size(), 65408));
}

TEST_F(BoxBlur, NothingWithoutWorkImageOrRadiusAndFailsWithoutSums)
{
    const int w = 6, h = 4;
    const auto src = noise16(w * h * 3);
    std::vector<uint16_t> dst(src.size(), 7), work(src.size());
    EXPECT_EQ(MP_calcBoxBlurRGB16(4, 1, w, h, src.data(), dst.data(), nullptr), MP_SUCCESS);
    // Size 1 shared between 2 passes leaves no radius. The call succeeds without copying the
    // source, so callers must not expect dst to be filled.
    EXPECT_EQ(MP_calcBoxBlurRGB16(1, 2, w, h, src.data(), dst.data(), work.data()), MP_SUCCESS);
    EXPECT_EQ(dst, uniform16(src.size(), 7));
    MP_SetAllocHook(failingAlloc);
    EXPECT_EQ(MP_calcBoxBlurRGB16(4, 1, w, h, src.data(), dst.data(), work.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, uniform16(src.size(), 7));
    // The hook is global and has to be cleared before the next blur, which needs its sums again.
    MP_SetAllocHook(nullptr);
    // A one-pixel-wide image keeps a window of two (clamped) samples.
    std::vector<uint16_t> column(1 * 5 * 3, 20000), columnOut(column.size()), columnWork(column.size());
    EXPECT_EQ(MP_calcBoxBlurRGB16(3, 1, 1, 5, column.data(), columnOut.data(), columnWork.data()),
              MP_SUCCESS);
    EXPECT_NEAR(columnOut[0], 20000, 200);
}

TEST_F(BoxBlur, ThreadCountDoesNotChangeResults)
{
    // Neither 29 columns nor 3 rows divide evenly among 8 threads, so uneven bands are covered
    // too.
    const int w = 29, h = 3;
    const auto src = noise16(w * h * 3, 11);
    std::vector<uint16_t> one(src.size()), many(src.size()), work(src.size());
    MP_thread_count = 1;
    EXPECT_EQ(MP_calcBoxBlurRGB16(8, 2, w, h, src.data(), one.data(), work.data()), MP_SUCCESS);
    MP_thread_count = 8;
    EXPECT_EQ(MP_calcBoxBlurRGB16(8, 2, w, h, src.data(), many.data(), work.data()), MP_SUCCESS);
    EXPECT_EQ(one, many);
}

class GuideImage : public EngineState
{
protected:
    static constexpr int kW = 80, kH = 60;

    // Left half red, right half blue, a grey bar in the middle rows.
    static std::vector<uint16_t> scene()
    {
        std::vector<uint16_t> img(kW * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
            {
                uint16_t* p = &img[(y * kW + x) * 3];
                // Tested before the halves, so the bar runs across both colours in rows 28 to 31.
                if (y >= 28 && y < 32)
                    p[0] = p[1] = p[2] = 30000;
                else if (x < kW / 2)
                    p[0] = 60000, p[1] = 8000, p[2] = 4000;
                else
                    p[0] = 3000, p[1] = 9000, p[2] = 50000;
            }
        return img;
    }

    // Returns the guide for one set of flags. The flags stay set after the call, and 4444 remains
    // wherever the engine writes nothing.
    static std::vector<uint16_t> guideFor(int flags, const std::vector<uint16_t>& img, float scale = 1.0f,
                                          bool panorama = false)
    {
        MP_UI_SetOptionFlags(flags);
        std::vector<uint16_t> guide(img.size(), 4444);
        MP_TMcalcColmap(scale, img.data(), guide.data(), kW, kH, 0, 0, panorama);
        return guide;
    }
};

TEST_F(GuideImage, GreyPixelsWeighChannelsEqually)
{
    const auto grey = uniform16(kW * kH * 3, 23456);
    for (int bit : {0x100, 0x200, 0x400, 0x800})
    {
        const auto guide = guideFor(bit, grey);
        // Equal channels get 32767 / 3 = 10922.33 each whatever the exponent; the lower bound
        // allows for one step of float rounding.
        EXPECT_GE(guide[0], 10921) << bit;
        EXPECT_LE(guide[0], 10922) << bit;
        EXPECT_EQ(guide[0], guide[2]);
    }
}

TEST_F(GuideImage, ChromaticityBitsAloneGiveThePlainWeights)
{
    const auto img = scene();
    const auto guide = guideFor(0x100, img);
    // Red pixel, exponent 1: (r + 0.001) x 32767 / (sum of the three).
    const float r = 60000 / 65535.0f + 0.001f, g = 8000 / 65535.0f + 0.001f, b = 4000 / 65535.0f + 0.001f;
    // For this pixel the weights come to about 27261 for red and 1845 for blue.
    EXPECT_EQ(guide[0], static_cast<int>(r * (32767.0f / (r + g + b))));
    EXPECT_EQ(guide[2], static_cast<int>(b * (32767.0f / (r + g + b))));
    // The highest exponent bit decides.
    const auto squared = guideFor(0x200, img);
    EXPECT_EQ(guideFor(0x300, img), squared);
    // Squaring widens the ratio between channels, so the dominant red takes a larger share.
    EXPECT_GT(squared[0], guide[0]);
    // No chromaticity bit: the guide is not written.
    EXPECT_EQ(guideFor(0x20, img), uniform16(img.size(), 4444));
    // The kernels' guide starts from equal weights: what it held before never shows.
    for (int flags : {0x20, 0x100})
    {
        std::vector<uint16_t> kernels(img.size(), 4444);
        MP_UI_SetOptionFlags(flags);
        MP_TMcalcGuide(1.0f, img.data(), kernels.data(), kW, kH, false);
        EXPECT_EQ(kernels, flags == 0x20 ? uniform16(img.size(), 10922) : guide) << flags;
    }
}

TEST_F(GuideImage, BlurBitsBlurTheChromaticityGuide)
{
    const auto img = scene();
    // Starts from the sharp guide and blurs it in place, to be compared with the engine doing both
    // steps itself.
    auto expected = guideFor(0x100, img);
    std::vector<uint16_t> work(img.size());
    // Kernel size trunc(60 x 0.05 x 1.5) = 4 over 2 passes.
    EXPECT_EQ(MP_calcBoxBlurRGB16(4, 2, kW, kH, expected.data(), expected.data(), work.data()), MP_SUCCESS);
    EXPECT_EQ(guideFor(0x100 | 0x20 | 0x2000, img, 1.5f), expected);
}

TEST_F(GuideImage, DetailMaskKeepsEdgesSharp)
{
    const auto img = scene();
    const auto sharp = guideFor(0x100, img);
    const auto blurred = guideFor(0x100 | 0x4000, img);
    const auto masked = guideFor(0x100 | 0x4000 | 0x40000, img);
    int between = 0, differs = 0;
    for (std::size_t i = 0; i < img.size(); ++i)
    {
        // The masked guide mixes sharp and blurred, so it must lie between them, give or take 1
        // for rounding. The arithmetic is in int, so a lower bound of -1 does not wrap.
        const int lo = std::min(sharp[i], blurred[i]) - 1, hi = std::max(sharp[i], blurred[i]) + 1;
        ASSERT_GE(masked[i], lo) << i;
        ASSERT_LE(masked[i], hi) << i;
        // Both counts guard against an empty proof: the blur must change something, and the mask
        // must pull some of those values away from the blurred ones.
        between += sharp[i] != blurred[i];
        differs += masked[i] != blurred[i] && sharp[i] != blurred[i];
    }
    EXPECT_GT(between, 0);
    EXPECT_GT(differs, 0);
    // Without its work buffers the guide keeps the sharp chromaticity values.
    MP_SetAllocHook(failingAlloc);
    EXPECT_EQ(guideFor(0x100 | 0x4000 | 0x40000, img), sharp);
    MP_SetAllocHook(nullptr);
}

// The detail mask and its blur wrap the first and last columns with the caller's switch;
// the panorama setting is not read.
TEST_F(GuideImage, DetailMaskWrapsWithTheCallersSwitchOnly)
{
    const auto img = scene();
    const auto plain = guideFor(0x100 | 0x4000 | 0x40000, img);
    const auto wrapped = guideFor(0x100 | 0x4000 | 0x40000, img, 1.0f, true);
    // Column 0 is red and column 79 blue outside the grey bar, so joining them puts a strong edge
    // at the seam.
    EXPECT_NE(wrapped, plain);
    MP_UI_SetPanoramaMode(1);
    EXPECT_EQ(guideFor(0x100 | 0x4000 | 0x40000, img), plain);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(guideFor(0x100 | 0x4000 | 0x40000, img, 1.0f, true), wrapped);
}
