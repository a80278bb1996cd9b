/*
 * Checks the painter data helpers: the mapping from relative to absolute values, the reset of a
 * paint-data block with its standard, composite and texture entry setters, and the constant
 * tables. Each test builds its inputs locally and compares them with values worked out by hand.
 */
#include "engine/operators/painter/MP_PainterData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <set>

// The mapping rule: lo + (hi - lo) x rel, clamped to the range whichever end is lower.
TEST(PainterData, MappingRuleClampsToTheRange)
{
    // One mapping input paired with the result it must give.
    struct Case
    {
        // Values outside 0..1, and NaN, exercise the clamp rather than the interpolation.
        float rel;
        SSePa_Range range;
        float expected;
    };
    // TxtSpecularity at 0.25 expects 1 + 255 x 0.25 = 64.75, so that range runs from 1 to 256. The
    // NaN case must land on 0.1 instead of propagating NaN.
    const Case cases[] = {
        {0.0f, SSePa_Ranges::ComZoom, 0.5f},
        {1.0f, SSePa_Ranges::ComZoom, 1.5f},
        {-0.5f, SSePa_Ranges::ComZoom, 0.5f},
        {1.5f, SSePa_Ranges::ComZoom, 1.5f},
        {0.5f, SSePa_Ranges::ComScroll, 0.0f},
        {0.25f, SSePa_Ranges::TxtSpecularity, 1.0f + 255.0f * 0.25f},
        {0.5f, SSePa_Ranges::TxtScale, 10.5f},
        {2.0f, {1.0f, -1.0f}, -1.0f}, // a falling range clamps the same way
        {-1.0f, {1.0f, -1.0f}, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), SSePa_Ranges::ComAspect, 0.1f},
    };
    // Streaming c.rel names the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MP_SPMapRelative(c.rel, c.range), c.expected) << c.rel;
}

// Reset gives the empty block; entries write flag, pointer (active only) and mapped values.
TEST(PainterData, EntriesAndReset)
{
    SSePa_PaintData block;
    // Filling every byte with 0x5a leaves no zeros behind, so a field that the reset skips cannot
    // pass by accident.
    std::memset(&block, 0x5a, sizeof(block));
    MP_SPResetPaintData(block);
    EXPECT_EQ(block.iPosX, -1);
    EXPECT_EQ(block.iPosY, -1);
    EXPECT_EQ(block.fBrushSize, 0.0f);
    EXPECT_EQ(block.pOutput, nullptr);
    for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
        EXPECT_EQ(block.iTxtTextureIdx[i], -1);
    EXPECT_EQ(block.pStdMask[14], nullptr);

    std::uint16_t mask[4] = {}, image[12] = {};
    // An inactive entry stores no pointer, and its intensity is expected to become 1.0 rather than
    // the 1.7 that was passed in.
    MP_SPSetStandardEntry(block, 3, mask, false, 1.7f); // occupied but not active
    EXPECT_EQ(block.pStdMask[3], nullptr);
    EXPECT_EQ(block.bStdActive[3], 0);
    EXPECT_EQ(block.fStdIntensity[3], 1.0f);
    MP_SPSetStandardEntry(block, 3, mask, true, 0.25f);
    EXPECT_EQ(block.pStdMask[3], mask);
    EXPECT_EQ(block.bStdActive[3], 1);
    EXPECT_EQ(block.fStdIntensity[3], 0.25f);
    // Slot 14 is the last standard slot, so the call is expected to write nothing.
    MP_SPSetStandardEntry(block, 15, mask, true, 0.25f); // outside: ignored

    SSePa_CompositeRel com;
    com.fCOM_ZoomRel = -0.5f;
    com.fCOM_LuminanceRel = 0.5f;
    com.bCOM_Tiling = true;
    com.iCOM_OriginalWidth = 640;
    com.iLayerFX = 7;
    // ZoomRel -0.5 clamps to ComZoom's lower end of 0.5. LuminanceRel 0.5 maps to 1.0. Width and
    // layer FX are copied unchanged.
    MP_SPSetCompositeEntry(block, 2, mask, image, true, com);
    EXPECT_EQ(block.pComImage[2], image);
    EXPECT_EQ(block.fComZoom[2], 0.5f);
    EXPECT_FLOAT_EQ(block.fComLuminance[2], 1.0f);
    EXPECT_EQ(block.bComTiling[2], 1);
    EXPECT_EQ(block.iComOriginalWidth[2], 640);
    EXPECT_EQ(block.iComLayerFX[2], 7);
    // Deactivating clears both image pointers but keeps the layer FX value.
    MP_SPSetCompositeEntry(block, 2, mask, image, false, com);
    EXPECT_EQ(block.pComMask[2], nullptr);
    EXPECT_EQ(block.pComImage[2], nullptr);
    EXPECT_EQ(block.iComLayerFX[2], 7);

    SSePa_TextureRel txt;
    txt.iTXT_TextureIdx = 1000;
    txt.iTXT_TextureQuality = 2;
    txt.fTXT_SpecularityRel = 1.0f;
    txt.fTXT_ContrastRel = 0.75f;
    // Slot 15 is valid for textures. SpecularityRel 1.0 reaches the top of the 1..256 range.
    MP_SPSetTextureEntry(block, 15, mask, true, txt);
    EXPECT_EQ(block.pTxtMask[15], mask);
    EXPECT_EQ(block.iTxtTextureIdx[15], 1000);
    EXPECT_EQ(block.iTxtTextureQuality[15], 2);
    EXPECT_EQ(block.fTxtSpecularity[15], 256.0f);
    EXPECT_FLOAT_EQ(block.fTxtContrast[15], 0.5f);
    // The scale was not set on txt, so this 1.0 comes from the default of SSePa_TextureRel.
    EXPECT_EQ(block.fTxtScale[15], 1.0f);
}

// The tables: every standard sub-type once in the effect order, distinct type bits that
// make 63, the offered sub-types.
TEST(PainterData, Tables)
{
    // The set drops duplicates, so a size of SEPA_STANDARD_MASKS with minimum 0 and maximum 14
    // means every value from 0 to 14 is present.
    const std::set<int> order(std::begin(SEPA_STANDARD_EFFECT_ORDER), std::end(SEPA_STANDARD_EFFECT_ORDER));
    EXPECT_EQ(order.size(), std::size_t(SEPA_STANDARD_MASKS));
    EXPECT_EQ(*order.begin(), 0);
    EXPECT_EQ(*order.rbegin(), 14);
    int bits = 0;
    for (int b : SEPA_TYPE_BITS)
    {
        // A bit that overlaps one seen earlier fails here.
        EXPECT_EQ(bits & b, 0);
        bits |= b;
    }
    EXPECT_EQ(bits, SEPA_ALL_TYPES);
    EXPECT_STREQ(SEPA_STANDARD_MASK_KEYS[14], "mask_standard_effectblend_nivorel");
    int offered = 0;
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        offered += MP_SPIsSubTypeEnabled(SEPA_TYPE_STANDARD, i);
    EXPECT_EQ(offered, 11);
    EXPECT_FALSE(MP_SPIsSubTypeEnabled(SEPA_TYPE_STANDARD, 0));
    EXPECT_TRUE(MP_SPIsSubTypeEnabled(SEPA_TYPE_COMPOSITE, 103));
    EXPECT_FALSE(MP_SPIsSubTypeEnabled(SEPA_TYPE_TEXTURE, 200));
}
