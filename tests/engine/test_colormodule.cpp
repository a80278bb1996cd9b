// The colour module's engine: the value and weight tables, the single-colour weight, the
// selection and pickability masks and the layer calculation over six slots.

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/colormodule/MP_ColorModule.h"
#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <latch>
#include <thread>
#include <vector>

namespace
{
using CMImage = std::vector<std::uint16_t>;

// The HSV table as engine start fills it, once for the whole run.
void cmEnsureHSVTable()
{
    // The comma expression runs the fill and then yields true. As the initialiser of a
    // function-local static it runs on the first call only, and the language makes other threads
    // wait for it.
    static const bool filled = (MP_CM_InitHSVTable(), true);
    (void)filled;
}

// A pixel of the colour with hue, saturation and value (each 0..1).
void cmPutHSV(CMImage& image, int index, float h, float s, float v)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_HSVtoRGB(h, s, v, &r, &g, &b);
    // The cast truncates, so a stored sample can lie up to one step below the exact colour: 0.5
    // becomes 32767, while 1.0 reaches 65535.
    image[std::size_t(index) * 3 + 0] = std::uint16_t(r * 65535.0f);
    image[std::size_t(index) * 3 + 1] = std::uint16_t(g * 65535.0f);
    image[std::size_t(index) * 3 + 2] = std::uint16_t(b * 65535.0f);
}

// Reverse of cmPutHSV, answering through the three references. Samples were truncated on the way
// in, so callers compare the result with a tolerance.
void cmHSVOf(const CMImage& image, int index, float& h, float& s, float& v)
{
    MP_RGBtoHSV(float(image[std::size_t(index) * 3]) / 65535.0f,
                float(image[std::size_t(index) * 3 + 1]) / 65535.0f,
                float(image[std::size_t(index) * 3 + 2]) / 65535.0f, &h, &s, &v);
}

// Noise over every colour: each sample from a linear-congruential stream.
CMImage cmNoiseImage(int width, int height, std::uint32_t seed)
{
    // Widening the width first makes the whole product a size_t, so it is not computed in int.
    CMImage image(std::size_t(width) * height * 3);
    for (auto& sample : image)
    {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so one seed gives the same picture
        // on every platform. Seed 41 becomes 1082149748, whose upper half is the first sample,
        // 16512.
        seed = seed * 1664525u + 1013904223u;
        // The upper half is taken because the low bits of a generator with a power-of-two modulus
        // repeat after short periods.
        sample = std::uint16_t(seed >> 16);
    }
    return image;
}

// One slot of a record: the selection and the destination.
struct SCMSlot
{
    // The tests fill this struct by position, so the order of the fields is part of every table
    // below. A hueStart greater than hueEnd means a sector that runs through hue 0.
    float hueStart, hueEnd, satMin, satMax, value, softness;
    int invert;
    float dstHue, dstSat, dstVal, satContrast, valContrast;
};

// Writes one slot completely and marks it active; the other slots keep what they had, so several
// calls build up a stack of layers. The index must be within the record's six slots, 0 to 5.
void cmSetSlot(ColorModule::SBaseData& data, int i, const SCMSlot& s)
{
    data.iActive[i] = 1;
    data.fSrcHueStart[i] = s.hueStart;
    data.fSrcHueEnd[i] = s.hueEnd;
    data.fSrcSatMin[i] = s.satMin;
    data.fSrcSatMax[i] = s.satMax;
    data.fSrcVal[i] = s.value;
    data.fSoftness[i] = s.softness;
    data.iInvert[i] = s.invert;
    data.fDstHue[i] = s.dstHue;
    data.fDstSat[i] = s.dstSat;
    data.fDstVal[i] = s.dstVal;
    data.fDstSatContrast[i] = s.satContrast;
    data.fDstValContrast[i] = s.valContrast;
}

// Test framework objects are made anew for each test, so the guards below apply per test and the
// value table of one test is not seen by another.
class ColorModuleEngine : public ::testing::Test
{
protected:
    void SetUp() override { cmEnsureHSVTable(); }

    // The tests run with three threads unless they set another count themselves, as the comparison
    // of thread counts does.
    MP_TestRestore<int> m_threads{MP_thread_count, 3};
    MP_TestRestore<int> m_quiet{MP_timing_output, 0};
};

TEST_F(ColorModuleEngine, ValueTableFadesColoursBelowTheThreshold)
{
    // -1 cannot be a fade factor, so an entry left unwritten would fail the checks below.
    std::vector<float> table(MP_CM_VALUE_ENTRIES, -1.0f);
    MP_CM_CreateValueTable(0.0f, table.data());
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_EQ(table[40000], 1.0f);

    // Threshold 1: 1 - (1 - v)^4.
    MP_CM_CreateValueTable(1.0f, table.data());
    EXPECT_NEAR(table[0], 0.0f, 1e-6f);
    // Here v is about 0.5, so the expected factor is 1 - 0.5^4 = 0.9375: the curve rises steeply
    // from black and flattens towards the threshold.
    EXPECT_NEAR(table[32768], 1.0f - std::pow(1.0f - 32768.0f / 65535.0f, 4.0f), 1e-5f);
    EXPECT_EQ(table[65535], 1.0f);

    // Threshold 0.5: everything at or above it keeps factor 1, black fades to 0.
    MP_CM_CreateValueTable(0.5f, table.data());
    EXPECT_EQ(table[40000], 1.0f);
    EXPECT_NEAR(table[0], 0.0f, 1e-6f);
    // The curve is scaled to the threshold: entry 16384 is value 0.25, half of 0.5, so the factor
    // is again 0.9375.
    EXPECT_NEAR(table[16384], 1.0f - std::pow(0.5f, 4.0f), 1e-3f);
}

// The weight table of a selection holds, for a grid colour, the mask value of a pixel of
// that colour: the table functions and the mask agree on every entry they are given.
TEST_F(ColorModuleEngine, WeightTableIsWhatTheMaskLooksUp)
{
    std::vector<float> values(MP_CM_VALUE_ENTRIES);
    // The two buffers start with different fills, 7 here and 0 in the mask, so an entry that
    // neither call wrote would not compare equal by chance.
    std::vector<std::uint16_t> weights(MP_CM_GRID_ENTRIES, 7);
    // The value table must exist first, since the weight table is built from it. Its threshold 0.3
    // has to be the one passed to both calls below, or the table and the mask would describe
    // different selections.
    MP_CM_CreateValueTable(0.3f, values.data());
    MP_CM_CreateRGBTable(0.9f, 0.2f, 0.2f, 0.8f, 0.3f, 0.6f, 0, values.data(), weights.data());
    const CMImage image = cmNoiseImage(53, 17, 41);
    std::vector<std::uint16_t> mask(std::size_t(53) * 17, 0);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.2f, 0.2f, 0.8f, 0.3f, 0.6f, 0, image.data(),
                                                mask.data(), 53, 17),
              MP_SUCCESS);
    int selected = 0;
    for (std::size_t i = 0; i < mask.size(); ++i)
    {
        // The mask is checked through the same index function that addresses the grid. Pixels
        // whose colours fall into one grid cell share one weight.
        ASSERT_EQ(mask[i], weights[std::size_t(MP_CM_PixelIndex(image.data() + i * 3))]) << "pixel " << i;
        selected += mask[i] > 0 ? 1 : 0;
    }
    // Some but not all pixels must be selected; an all-zero or constant table would otherwise pass
    // the comparison.
    EXPECT_GT(selected, 0);
    EXPECT_LT(selected, int(mask.size()));
}

// The single-colour weight and the weight table agree on which colours a selection takes.
struct SCMWeightCase
{
    const char* what;
    float h, s, v;                                    // the colour
    float hueStart, hueEnd, satMin, satMax, softness; // the selection (value threshold 0)
    int invert;
    // Equal bounds demand that exact weight; differing bounds only ask for a partly selected
    // colour.
    float low, high; // expected weight range
};

// Most rows use the red sector 0.95..0.05 that wraps through hue 0. The pale reds differ in
// softness and saturation: 0.3 lies below the band's lower edge 0.5 and gets 0 without softness,
// while 0.45 with softness 0.4 gets a partial weight. The inverted rows reach exactly 1 and 0
// although softness is on.
const SCMWeightCase kCMWeightCases[] = {
    {"red just above 0 in a wrapped sector", 0.03f, 1.0f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0, 1.0f,
     1.0f},
    {"red just below 1 in a wrapped sector", 0.97f, 1.0f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0, 1.0f,
     1.0f},
    {"green outside a wrapped sector", 0.33f, 1.0f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0, 0.0f, 0.0f},
    {"orange outside a wrapped sector", 0.1f, 1.0f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0, 0.0f, 0.0f},
    {"pale red below the band without softness", 0.0f, 0.3f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0, 0.0f,
     0.0f},
    {"pale red below the band with softness", 0.0f, 0.45f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.4f, 0, 0.1f,
     0.9f},
    {"colour beside the sector with softness", 0.35f, 0.9f, 1.0f, 0.4f, 0.6f, 0.5f, 1.0f, 1.0f, 0, 0.05f,
     0.95f},
    {"inverted: green outside gets 1", 0.33f, 1.0f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.3f, 1, 1.0f, 1.0f},
    {"inverted: red inside gets 0", 0.02f, 1.0f, 1.0f, 0.95f, 0.05f, 0.5f, 1.0f, 0.3f, 1, 0.0f, 0.0f},
    {"blue in a plain sector", 0.66f, 0.8f, 0.8f, 0.6f, 0.7f, 0.5f, 1.0f, 0.0f, 0, 1.0f, 1.0f},
};

TEST_F(ColorModuleEngine, SelectionWeightOfSingleColoursAndOfTheTable)
{
    for (const SCMWeightCase& c : kCMWeightCases)
    {
        SCOPED_TRACE(c.what);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_HSVtoRGB(c.h, c.s, c.v, &r, &g, &b);
        // The value threshold is 0, so no colour is faded for being dark and the weight depends on
        // hue, saturation, softness and inversion alone.
        const float scalar = MP_CM_CalcSelectionWeight(r, g, b, c.hueStart, c.hueEnd, c.satMin, c.satMax,
                                                       0.0f, c.softness, c.invert, 0);
        EXPECT_GE(scalar, c.low);
        EXPECT_LE(scalar, c.high);

        // The mask looks the pixel up in the 7-bit grid: the same verdict, up to quantisation.
        CMImage pixel(3);
        cmPutHSV(pixel, 0, c.h, c.s, c.v);
        // The start value is neither 0 nor 65535, so a mask that is not written fails the rows
        // with exact bounds.
        std::uint16_t mask = 12345;
        ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(c.hueStart, c.hueEnd, c.satMin, c.satMax, 0.0f,
                                                    c.softness, c.invert, pixel.data(), &mask, 1, 1),
                  MP_SUCCESS);
        const float tableWeight = float(mask) / 65535.0f;
        // Well inside or outside the selection, the grid cannot change the verdict, so one 16-bit
        // step is enough. On a soft edge the rounded colour may get another weight than the exact
        // one, so there the test only asks for a value strictly between 0 and 1.
        if (c.low == c.high)
            EXPECT_NEAR(tableWeight, c.low, 1.0f / 65535.0f);
        else
        {
            EXPECT_GT(tableWeight, 0.0f);
            EXPECT_LT(tableWeight, 1.0f);
        }
    }
}

TEST_F(ColorModuleEngine, WrappedRedSectorMasksRedsOnBothSidesOfHueZero)
{
    // Hues around the circle in one row: only those within 0.95..0.05 are selected.
    const float hues[] = {0.90f, 0.955f, 0.97f, 0.99f, 0.0f, 0.01f, 0.03f, 0.045f, 0.1f, 0.33f, 0.5f, 0.66f};
    // The hues 0.955 and 0.045 lie 0.005 inside the edges. For full colours that is 0.03 of a
    // channel's range, nearly four steps of a 7-bit grid, so rounding to the grid does not carry
    // them across.
    const int n = int(std::size(hues));
    CMImage row(std::size_t(n) * 3);
    for (int i = 0; i < n; ++i)
        cmPutHSV(row, i, hues[i], 1.0f, 1.0f);
    std::vector<std::uint16_t> mask(n, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0.0f, 0, row.data(),
                                                mask.data(), n, 1),
              MP_SUCCESS);
    for (int i = 0; i < n; ++i)
    {
        // The two conditions are joined with "or" because the start is greater than the end: 0.97
        // passes the first, 0.03 the second, 0.5 neither. With "and" no hue would be inside.
        const bool inside = hues[i] >= 0.95f || hues[i] <= 0.05f;
        EXPECT_EQ(mask[i], inside ? 65535 : 0) << "hue " << hues[i];
    }
}

TEST_F(ColorModuleEngine, PickabilityMarksGreyBlackAndWhite)
{
    struct SCMPick
    {
        std::uint16_t r, g, b;
        std::uint16_t expected;
    };
    // A pixel is marked 65535 when its saturation or its value is below 0.1. The almost grey one
    // has (40000 - 38000) / 40000 = 0.05. The last red is the smallest sample that still counts as
    // 0.1, since 6554 / 65535 = 0.100008 while 6553 would fall just below.
    const SCMPick pixels[] = {
        {0, 0, 0, 65535},             // black
        {65535, 65535, 65535, 65535}, // white
        {30000, 30000, 30000, 65535}, // grey
        {40000, 38000, 39000, 65535}, // almost grey: saturation 0.05
        {3000, 0, 0, 65535},          // dark red: value 0.05
        {65535, 0, 0, 0},             // red
        {20000, 40000, 10000, 0},     // green
        {6554, 0, 0, 0},              // red at value 0.1: inclusive
    };
    const int n = int(std::size(pixels));
    CMImage image;
    for (const SCMPick& p : pixels)
        image.insert(image.end(), {p.r, p.g, p.b});
    // 4711 is neither of the two mask values, so a skipped pixel cannot pass as marked or
    // unmarked.
    std::vector<std::uint16_t> mask(n, 4711);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, image.data(), mask.data(), n, 1),
              MP_SUCCESS);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(mask[i], pixels[i].expected) << "pixel " << i;
}

TEST_F(ColorModuleEngine, MasksRefuseMissingImagesAndSidesBeyondSixteenBits)
{
    // The buffers really hold 65536 pixels, so the refusal below is due to the side length alone
    // and not to memory that is too short.
    CMImage wide(std::size_t(65536) * 3, 30000);
    std::vector<std::uint16_t> mask(65536, 99);
    struct SCMSize
    {
        int width, height;
    };
    for (const SCMSize size : {SCMSize{65536, 1}, SCMSize{1, 65536}})
    {
        // A side that is too long is reported with the same code as a null pointer, so a caller
        // cannot tell the two apart by the result.
        EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 1, wide.data(),
                                                    mask.data(), size.width, size.height),
                  MP_ZEROPOINTER);
        EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, wide.data(), mask.data(),
                                                      size.width, size.height),
                  MP_ZEROPOINTER);
    }
    EXPECT_EQ(std::count(mask.begin(), mask.end(), 99), 65536) << "a refused mask is not written";

    // The largest side accepted: 65535 pixels in a row, every one processed.
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, wide.data(), mask.data(), 65535, 1),
              MP_SUCCESS);
    // The grey pixels have saturation 0 and are all marked. The last entry is left out of the
    // count and must still be 99, which shows that exactly 65535 pixels were written.
    EXPECT_EQ(std::count(mask.begin(), mask.end() - 1, 65535), 65535);
    EXPECT_EQ(mask.back(), 99);

    EXPECT_EQ(
        MP_CM_CreateGrey16MaskBySelection(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0, nullptr, mask.data(), 1, 1),
        MP_ZEROPOINTER);
    EXPECT_EQ(
        MP_CM_CreateGrey16MaskBySelection(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0, wide.data(), nullptr, 1, 1),
        MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, nullptr, mask.data(), 1, 1),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, wide.data(), nullptr, 1, 1),
              MP_ZEROPOINTER);
}

TEST_F(ColorModuleEngine, NoActiveLayerCopiesTheSourceAndMissingImagesAreRefused)
{
    const int w = 7, h = 5;
    const CMImage source = cmNoiseImage(w, h, 3);
    // Filled with ones so that a call that returns success without copying is noticed.
    CMImage destination(source.size(), 1);
    ColorModule::SBaseData data;
    data.iWidth = w;
    data.iHeight = h;
    data.pSrc = source.data();
    data.pDst = destination.data();
    // A fresh record has no active slot, so the result must be an exact copy and not merely a
    // close one.
    ASSERT_EQ(MP_UI_CalcCMEffects(&data), MP_SUCCESS);
    EXPECT_EQ(destination, source);

    // One image as source and destination: nothing changes.
    CMImage shared = source;
    data.pSrc = shared.data();
    data.pDst = shared.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&data), MP_SUCCESS);
    EXPECT_EQ(shared, source);

    // Serves as the destination of the call without a source; it is compared at the end to show
    // that the refused call wrote nothing into it.
    CMImage untouched(source.size(), 1);
    data.pSrc = nullptr;
    data.pDst = untouched.data();
    EXPECT_EQ(MP_UI_CalcCMEffects(&data), MP_ZEROPOINTER);
    data.pSrc = source.data();
    data.pDst = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(&data), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(untouched, CMImage(source.size(), 1));
}

TEST_F(ColorModuleEngine, NeutralLayerKeepsEveryColour)
{
    const int w = 64, h = 48;
    const CMImage source = cmNoiseImage(w, h, 11);
    CMImage destination(source.size(), 0);
    ColorModule::SBaseData data;
    data.iWidth = w;
    data.iHeight = h;
    data.pSrc = source.data();
    data.pDst = destination.data();
    // Destination = the sector's centre, the band's middle and the threshold, contrasts 0.5:
    // every shift 0, both contrast factors 1.
    const float start = 0.1f, end = 0.6f, satMin = 0.2f, satMax = 0.9f;
    // In numbers the destination is hue 0.35, saturation 0.55 and value 0.3. Softness 0.8 gives
    // many pixels partial weights, and a partial share of a zero shift must also be zero.
    cmSetSlot(data, 2,
              {start, end, satMin, satMax, 0.3f, 0.8f, 0, (start + end) / 2.0f, (satMin + satMax) / 2.0f,
               0.3f, 0.5f, 0.5f});
    ASSERT_EQ(MP_UI_CalcCMEffects(&data), MP_SUCCESS);
    int largest = 0;
    for (std::size_t i = 0; i < source.size(); ++i)
        largest = std::max(largest, std::abs(int(destination[i]) - int(source[i])));
    // The limit is on the largest difference over all samples, with one step left for rounding in
    // the float calculation.
    EXPECT_LE(largest, 1);
}

TEST_F(ColorModuleEngine, LayerMovesSelectedColoursAndLaterLayersWorkOnTheResult)
{
    // red, green, grey, blue
    CMImage source(4 * 3);
    cmPutHSV(source, 0, 0.0f, 1.0f, 1.0f);
    cmPutHSV(source, 1, 1.0f / 3.0f, 1.0f, 0.8f);
    cmPutHSV(source, 2, 0.0f, 0.0f, 0.5f);
    cmPutHSV(source, 3, 2.0f / 3.0f, 1.0f, 1.0f);
    CMImage destination(source.size(), 0);
    ColorModule::SBaseData data;
    data.iWidth = 4;
    data.iHeight = 1;
    data.pSrc = source.data();
    data.pDst = destination.data();
    // Slot 1: reds to yellow (hue 1/6).
    cmSetSlot(data, 1, {0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, 1.0f / 6.0f, 0.9f, 0.0f, 0.5f, 0.5f});
    ASSERT_EQ(MP_UI_CalcCMEffects(&data), MP_SUCCESS);
    float hh = 0.0f, ss = 0.0f, vv = 0.0f;
    cmHSVOf(destination, 0, hh, ss, vv);
    // The layer turns hues by the distance from the sector's centre to the destination: the centre
    // of 0.95..0.05 is 0, so red moves by 1/6. The target saturation 0.9 is the middle of
    // 0.8..1.0, so saturation stays as it was.
    EXPECT_NEAR(hh, 1.0f / 6.0f, 0.01f);
    EXPECT_NEAR(ss, 1.0f, 0.01f);
    for (int i = 3; i < 12; ++i)
        EXPECT_EQ(destination[i], source[i]) << "sample " << i;

    // Slot 4 takes what slot 1 made: yellow to blue; the source's red is no longer seen.
    cmSetSlot(data, 4, {0.12f, 0.22f, 0.5f, 1.0f, 0.0f, 0.0f, 0, 2.0f / 3.0f, 0.75f, 0.0f, 0.5f, 0.5f});
    // The source still holds the original red, so this call runs both layers again from the start
    // and does not continue from the earlier result.
    std::fill(destination.begin(), destination.end(), 0);
    ASSERT_EQ(MP_UI_CalcCMEffects(&data), MP_SUCCESS);
    cmHSVOf(destination, 0, hh, ss, vv);
    // Slot 4's centre is 0.17, so its shift is about 0.497 and takes 1/6 to about 0.663, within
    // the tolerance of 2/3. The original red at hue 0 lies outside 0.12..0.22, so blue can only
    // appear if slot 4 reads slot 1's output.
    EXPECT_NEAR(hh, 2.0f / 3.0f, 0.01f);

    // An inverted selection of reds moves everything else: green turns by the shift, red stays.
    ColorModule::SBaseData inverted;
    inverted.iWidth = 4;
    inverted.iHeight = 1;
    inverted.pSrc = source.data();
    inverted.pDst = destination.data();
    // Inversion changes who is selected, not the shift: it is still measured from the centre of
    // the reds, 0, to 0.5.
    cmSetSlot(inverted, 0, {0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 1, 0.5f, 0.9f, 0.0f, 0.5f, 0.5f});
    ASSERT_EQ(MP_UI_CalcCMEffects(&inverted), MP_SUCCESS);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(destination[i], source[i]);
    cmHSVOf(destination, 1, hh, ss, vv);
    EXPECT_NEAR(hh, 1.0f / 3.0f + 0.5f, 0.01f);
}

TEST_F(ColorModuleEngine, OneAndManyThreadsGiveTheSameBytes)
{
    // Both sides are prime, so none of the thread counts below divides the rows or the columns
    // evenly.
    const int w = 97, h = 61;
    const CMImage source = cmNoiseImage(w, h, 29);
    ColorModule::SBaseData data;
    data.iWidth = w;
    data.iHeight = h;
    data.pSrc = source.data();
    // Three overlapping layers, the middle one inverted, with shifts and contrasts away from
    // neutral, so a pixel treated twice or left out by a wrong split would show.
    cmSetSlot(data, 0, {0.9f, 0.15f, 0.3f, 0.9f, 0.4f, 0.7f, 0, 0.5f, 0.6f, 0.7f, 0.8f, 0.3f});
    cmSetSlot(data, 3, {0.3f, 0.6f, 0.1f, 1.0f, 0.1f, 1.0f, 1, 0.1f, 0.2f, 0.5f, 0.2f, 0.9f});
    cmSetSlot(data, 5, {0.0f, 1.0f, 0.1f, 0.5f, 0.0f, 0.2f, 0, 0.8f, 0.9f, 0.9f, 0.5f, 0.5f});

    struct SCMRun
    {
        CMImage layers, inPlace;
        std::vector<std::uint16_t> selection, pickability;
    };
    const auto runWith = [&](int threads)
    {
        MP_TestRestore<int> count(MP_thread_count, threads);
        SCMRun run;
        run.layers.assign(source.size(), 0);
        // The record is shared by all runs and keeps pointing into the result of the latest one,
        // so the destination must be set anew before each call.
        data.pDst = run.layers.data();
        EXPECT_EQ(MP_UI_CalcCMEffects(&data), MP_SUCCESS);
        run.inPlace = source;
        // A copy takes over the slots and the size, while its own pointers make one image both
        // source and destination. This leaves the outer record's source untouched.
        ColorModule::SBaseData shared = data;
        shared.pSrc = run.inPlace.data();
        shared.pDst = run.inPlace.data();
        EXPECT_EQ(MP_UI_CalcCMEffects(&shared), MP_SUCCESS);
        run.selection.assign(std::size_t(w) * h, 0);
        run.pickability.assign(std::size_t(w) * h, 0);
        EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.15f, 0.3f, 0.9f, 0.4f, 0.7f, 0, source.data(),
                                                    run.selection.data(), w, h),
                  MP_SUCCESS);
        EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, source.data(),
                                                      run.pickability.data(), w, h),
                  MP_SUCCESS);
        return run;
    };
    const SCMRun one = runWith(1);
    // Without this check a calculation that only copies would pass all comparisons that follow.
    EXPECT_NE(one.layers, source) << "the layers change something";
    EXPECT_EQ(one.inPlace, one.layers) << "in place equals separate buffers";
    for (int threads : {2, 5, 8})
    {
        const SCMRun many = runWith(threads);
        EXPECT_EQ(many.layers, one.layers) << threads << " threads";
        EXPECT_EQ(many.inPlace, one.inPlace) << threads << " threads";
        EXPECT_EQ(many.selection, one.selection) << threads << " threads";
        EXPECT_EQ(many.pickability, one.pickability) << threads << " threads";
    }
}

// Two calls at once on two threads, each holding its band-task group, give what each gives
// alone: tables and job record are the call's, so neither sees the other's layers.
TEST_F(ColorModuleEngine, CallsOnTwoThreadsGiveWhatEachGivesAlone)
{
    const int w = 45, h = 33;
    struct SCMSide
    {
        CMImage source;
        ColorModule::SBaseData data;
        SCMSlot slot;
    };
    SCMSide sides[2] = {
        {cmNoiseImage(w, h, 5), {}, {0.9f, 0.15f, 0.3f, 0.9f, 0.4f, 0.7f, 0, 0.5f, 0.6f, 0.7f, 0.8f, 0.3f}},
        {cmNoiseImage(w, h, 6), {}, {0.3f, 0.6f, 0.1f, 1.0f, 0.1f, 1.0f, 1, 0.1f, 0.2f, 0.5f, 0.2f, 0.9f}},
    };
    struct SCMResult
    {
        // -1 stands for a call not made yet, so the ASSERTs on the results below cannot pass on a
        // default value.
        int layers = -1, mask = -1;
        CMImage image;
        std::vector<std::uint16_t> selection;
        bool operator==(const SCMResult&) const = default;
    };
    // Changes the destination pointer inside the side it is given, so two threads must not pass
    // the same side; below, each thread works on its own.
    const auto run = [&](SCMSide& side)
    {
        SCMResult result;
        result.image.assign(side.source.size(), 0);
        side.data.pDst = result.image.data();
        result.layers = MP_UI_CalcCMEffects(&side.data);
        result.selection.assign(std::size_t(w) * h, 0);
        const SCMSlot& s = side.slot;
        result.mask =
            MP_CM_CreateGrey16MaskBySelection(s.hueStart, s.hueEnd, s.satMin, s.satMax, s.value, s.softness,
                                              s.invert, side.source.data(), result.selection.data(), w, h);
        return result;
    };
    SCMResult alone[2];
    for (int i = 0; i < 2; ++i)
    {
        SCMSide& side = sides[i];
        side.data.iWidth = w;
        side.data.iHeight = h;
        side.data.pSrc = side.source.data();
        // Side 0 puts its own selection in slot 1 and the common one in slot 4; side 1 has them
        // the other way round (1 + 3 = 4 and 4 - 3 = 1). The layers thus run in opposite order,
        // and a mix-up between the calls changes the pixels.
        cmSetSlot(side.data, 1 + 3 * i, side.slot);
        cmSetSlot(side.data, 4 - 3 * i,
                  {0.0f, 1.0f, 0.1f, 0.5f, 0.0f, 0.2f, 0, 0.8f, 0.9f, 0.9f, 0.5f, 0.5f});
        alone[i] = run(side);
        ASSERT_EQ(alone[i].layers, MP_SUCCESS);
        ASSERT_EQ(alone[i].mask, MP_SUCCESS);
    }
    // If both sides gave the same mask, a call that used the other's tables would go unnoticed.
    ASSERT_NE(alone[0].selection, alone[1].selection) << "the two selections differ";

    std::vector<SCMResult> together[2];
    // Each thread waits here until the other has built its group too, so that the rounds start
    // together and overlap.
    std::latch start(2);
    const auto thread = [&](int i)
    {
        CBandTaskGroup group;
        start.arrive_and_wait();
        // Each thread appends only to its own vector, so no lock is needed; repeated rounds give
        // the calls more chances to overlap.
        for (int round = 0; round < 6; ++round)
            together[i].push_back(run(sides[i]));
    };
    std::thread first(thread, 0), second(thread, 1);
    // The lambda refers to locals of this test, so both threads must end before those go out of
    // scope. Joining also makes their results visible to the comparison below.
    first.join();
    second.join();
    for (int i = 0; i < 2; ++i)
        for (const SCMResult& result : together[i])
            EXPECT_TRUE(result == alone[i]) << "side " << i;
}

TEST_F(ColorModuleEngine, RecordsCompareSlotsImagesAndSourceRevisionButNotUsage)
{
    CMImage image(3, 0);
    ColorModule::SBaseData a;
    a.iWidth = 1;
    a.iHeight = 1;
    a.pSrc = image.data();
    a.pDst = image.data();
    cmSetSlot(a, 2, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0, 0.7f, 0.8f, 0.9f, 0.5f, 0.5f});
    ColorModule::SBaseData b = a;
    b.eUsage = ColorModule::eMASK;
    // The records differ in usage alone and still compare equal.
    EXPECT_TRUE(a == b);
    b.fDstValContrast[2] = 0.6f;
    EXPECT_FALSE(a == b);
    // Copying back before each change keeps the records different in exactly one field, so each
    // failed comparison points to that field.
    b = a;
    b.uiSrcRevision = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.pDst = nullptr;
    EXPECT_FALSE(a == b);

    b.eUsage = ColorModule::eMASK;
    b.Clear();
    EXPECT_EQ(b.eUsage, ColorModule::eMASK);
    EXPECT_EQ(b.pSrc, nullptr);
    EXPECT_EQ(b.iActive[2], 0);
    // The usage kept by Clear() does not disturb this comparison, because equality ignores it.
    EXPECT_TRUE(b == ColorModule::SBaseData());
}

} // namespace
