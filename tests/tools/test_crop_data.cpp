// The crop record, its aspect presets and the scale arithmetic of the save window.
#include "tools/RatioPresets.h"
#include "tools/CropData.h"
#include "tools/ScalePresets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Checks every field of a freshly built record. The test reuses it for a new record, for the data
// inside a new result, and after reset(). That makes it the single list of what reset() must
// restore.
void ExpectDefaults(const SCropData& d)
{
    EXPECT_FALSE(d.bCrop);
    EXPECT_EQ(d.rectCrop.Left(), 0.0f);
    EXPECT_EQ(d.rectCrop.Top(), 0.0f);
    EXPECT_EQ(d.rectCrop.Right(), 1.0f);
    EXPECT_EQ(d.rectCrop.Bottom(), 1.0f);
    EXPECT_EQ(d.fAspect, -1.0f);
    EXPECT_EQ(d.fHelpLineRatio, -1.0f);
    EXPECT_FALSE(d.bCenterMark || d.bCenterCrop || d.bFlipX || d.bFlipY);
    EXPECT_EQ(d.iHelpLines, 0);
    EXPECT_EQ(d.aspectRatio.eRatio, CAspectRatio::eFREE);
    EXPECT_EQ(d.aspectRatio.fA, 1.0f);
    EXPECT_EQ(d.aspectRatio.fB, 1.0f);
    EXPECT_TRUE(d.bSubTitleBottom);
    EXPECT_FALSE(d.bSubTitleBackground);
    EXPECT_FALSE(d.bScale);
    EXPECT_EQ(d.fScale, 1.0f);
    EXPECT_EQ(d.iScalePreset, -1);
    // All six sizes start at -1. SetSourceSize and the Apply functions fill them later.
    for (int v :
         {d.iSourceWidth, d.iSourceHeight, d.iScaleWidth, d.iScaleHeight, d.iUserWidth, d.iUserHeight})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(d.iSubTitleSize, 1);
    EXPECT_TRUE(d.strText.isEmpty());
    EXPECT_EQ(d.strFont, QStringLiteral("Arial"));
}
} // namespace

// Changes every field, copies the record, then resets the original. The copy must keep all the
// changed values.
TEST(CropData, DefaultsResetAndCopy)
{
    SCropData d;
    ExpectDefaults(d);
    SCropResult result;
    EXPECT_TRUE(result.bCancelled);
    ExpectDefaults(result.data);

    // Everything changed; reset brings it all back except the image's aspect.
    d.bCrop = true;
    d.rectCrop.SetCoords(0.1f, 0.2f, 0.7f, 0.9f);
    d.fAspect = 1.5f;
    d.fHelpLineRatio = 0.333333f;
    d.bCenterMark = d.bCenterCrop = d.bFlipX = d.bFlipY = true;
    d.iHelpLines = 2;
    d.aspectRatio.fImageA = 1.5f;
    // Preset 9 is table row 9 - 3 = 6, which is 15:10. That is why the copy reports fA as 15.
    d.aspectRatio.SetPreset(CAspectRatio::ERatios(9));
    d.bSubTitleBottom = false;
    d.bSubTitleBackground = true;
    d.bScale = true;
    d.fScale = 0.5f;
    d.iScalePreset = 3;
    d.iSourceWidth = d.iSourceHeight = d.iScaleWidth = d.iScaleHeight = d.iUserWidth = d.iUserHeight = 7;
    d.iSubTitleSize = 2;
    d.strText = QStringLiteral("Abend am See");

    SCropData copy = d;
    EXPECT_EQ(copy.rectCrop.Left(), 0.1f);
    // The copy also carries the rectangle's clamping limits, not just its coordinates.
    EXPECT_EQ(copy.rectCrop.m_topLeft.m_x.m_fMax, 1.0f);
    EXPECT_EQ(copy.strText, d.strText);
    EXPECT_EQ(copy.aspectRatio.fA, 15.0f);

    d.reset();
    ExpectDefaults(d);
    EXPECT_EQ(d.aspectRatio.fImageA, 1.5f);
    EXPECT_EQ(copy.strText, QStringLiteral("Abend am See")) << "a copy is independent of its source";
}

TEST(CropData, AspectNumbersAreClamped)
{
    CAspectRatio r;
    // Numbers outside the allowed range are pulled back in. 0.2 becomes 1 and 5000 becomes 999.99.
    // The preset index is stored as given.
    r.Set(0.2f, 5000.0f, CAspectRatio::ERatios(7));
    EXPECT_EQ(r.fA, 1.0f);
    EXPECT_EQ(r.fB, 999.99f);
    EXPECT_EQ(r.eRatio, 7);
    r.Set(-1.0f, -1.0f, CAspectRatio::eFREE);
    EXPECT_EQ(r.fA, 1.0f);
    EXPECT_EQ(r.fB, 1.0f);
}

TEST(CropData, EveryAspectPreset)
{
    struct SRow
    {
        float a, b;
    };
    // Width : height of presets 3..71.
    const SRow rows[] = {
        {10, 7},        {7, 10},          {13, 9},          {9, 13},         {13, 10},        {10, 13},
        {15, 10},       {10, 15},         {18, 13},         {13, 18},        {19, 13},        {13, 19},
        {24, 18},       {18, 24},         {30, 20},         {20, 30},        {4, 3},          {3, 4},
        {6, 6},         {7, 6},           {6, 7},           {9, 6},          {6, 9},          {17, 13},
        {13, 17},       {28, 28},         {24, 24},         {11, 8},         {8, 11},         {2, 1},
        {1, 2},         {3, 2},           {2, 3},           {4, 3},          {3, 4},          {29.7f, 21},
        {21, 29.7f},    {35.3f, 25},      {25, 35.3f},      {32.4f, 22.9f},  {22.9f, 32.4f},  {27.2f, 19.2f},
        {19.2f, 27.2f}, {16.18f, 10},     {10, 16.18f},     {14.8f, 10},     {10, 14.8f},     {23.5f, 12.5f},
        {12.5f, 23.5f}, {15.24f, 10.16f}, {10.16f, 15.24f}, {17.78f, 12.7f}, {12.7f, 17.78f}, {3, 2},
        {2, 3},         {4, 3},           {3, 4},           {5, 3},          {3, 5},          {5, 4},
        {4, 5},         {16, 9},          {9, 16},          {16, 10},        {10, 16},        {17, 10},
        {10, 17},       {25, 16},         {16, 25},
    };
    // The 69 rows plus presets 0 to 2 cover all 72 presets. That keeps rows[e - 3] within the
    // table for every e up to eCOUNT - 1.
    ASSERT_EQ(std::size(rows), 69u);
    CAspectRatio r;
    // Preset 1 copies fImageA:fImageB, so a 1.5 : 1 image gives 1.5 : 1.
    r.fImageA = 1.5f;
    r.fImageB = 1.0f;
    for (int e = 0; e < CAspectRatio::eCOUNT; ++e)
    {
        SCOPED_TRACE(e);
        r.SetPreset(CAspectRatio::ERatios(e));
        EXPECT_EQ(r.eRatio, e);
        // Presets 0 and 2 both give 1:1 and preset 1 gives the image's ratio. Every later preset e
        // comes from rows[e - 3].
        const SRow want = e == 0 ? SRow{1, 1} : e == 1 ? SRow{1.5f, 1} : e == 2 ? SRow{1, 1} : rows[e - 3];
        EXPECT_EQ(r.fA, want.a);
        EXPECT_EQ(r.fB, want.b);
        ASSERT_NE(RatioPresets::Preset(e), nullptr);
    }
    // Separators before the families.
    std::vector<int> separators;
    for (int e = 0; e < CAspectRatio::eCOUNT; ++e)
        if (RatioPresets::Preset(e)->separatorBefore) separators.push_back(e);
    // Each listed index starts a new family in the menu. Index 3 is the first table row.
    EXPECT_EQ(separators, (std::vector<int>{3, 19, 26, 32, 38, 46, 48, 56}));
    EXPECT_STREQ(RatioPresets::Preset(57)->label, "ItemDesc_Aspect_Monitor___SPACE___2:3___SPACE___(hoch)");

    // Outside the table: numbers -1, preset kept.
    r.SetPreset(CAspectRatio::ERatios(72));
    EXPECT_EQ(r.fA, -1.0f);
    EXPECT_EQ(r.fB, -1.0f);
    EXPECT_EQ(r.eRatio, 71);
    EXPECT_EQ(RatioPresets::Preset(72), nullptr);
    EXPECT_EQ(RatioPresets::Preset(-1), nullptr);
}

// ---- scale presets -----------------------------------------------------------------------

namespace
{
// Builds a default record with only the source size set, through the same call the save window
// uses.
SCropData Source(int w, int h)
{
    SCropData d;
    ScalePresets::SetSourceSize(d, w, h);
    return d;
}

// Returns the row list for a source size. It also expects iScalePreset to end at 0, the none row.
std::vector<int> Rows(int w, int h)
{
    SCropData d = Source(w, h);
    std::vector<int> rows = ScalePresets::BuildRows(d);
    EXPECT_EQ(d.iScalePreset, 0);
    return rows;
}
} // namespace

TEST(ScalePresets, OfferedRowsFollowTheSource)
{
    // S marks a group boundary inside the row list.
    constexpr int S = ScalePresets::SEPARATOR;
    // none, user | area 2 4 9 16 25 | Facebook 820 | Instagram 600 | LinkedIn 974 646 550 |
    // Pinterest 600 | Twitter 400 | Xing 984 | YouTube 800 | monitor 800 640
    EXPECT_EQ(Rows(1000, 300), (std::vector<int>{0,  1,  S, 37, 38, 39, 40, 41, S, 3,  S, 7,  S, 9,
                                                 10, 11, S, 13, S,  16, S,  18, S, 20, S, 27, 28}));
    EXPECT_EQ(Rows(100, 100), (std::vector<int>{0, 1, S, 37, 38, 39}));
    // A 33 x 33 source is offered only the none and user rows.
    EXPECT_EQ(Rows(33, 33), (std::vector<int>{0, 1}));
    // A large source offers every group once, without doubled separators.
    const std::vector<int> big = Rows(6000, 4000);
    // Walks the list in pairs, so two separators in a row would fail. An empty group therefore
    // must not leave its separator behind.
    for (size_t i = 1; i < big.size(); ++i)
        EXPECT_FALSE(big[i] == S && big[i - 1] == S);
    // 6000 x 4000 is 24 MP. A 50 MP preset would enlarge it, so it is left out.
    EXPECT_EQ(std::find(big.begin(), big.end(), 43), big.end()) << "50 MP is no reduction of 24 MP";
    EXPECT_NE(std::find(big.begin(), big.end(), 44), big.end());
}

TEST(ScalePresets, UserEntriesAndPresets)
{
    SCropData d = Source(4000, 3000);
    // On a 4000 x 3000 source, 1 percent gives 43 x 32, which still rounds back to 1 percent. It
    // selects row 1 and stores 43 as the user's own width.
    ScalePresets::ApplyPercentage(d, 1);
    EXPECT_EQ(d.iScaleWidth, 43);
    EXPECT_EQ(d.iScaleHeight, 32);
    EXPECT_EQ(std::lround(d.fScale * 100.0f), 1);
    EXPECT_EQ(d.iScalePreset, 1);
    EXPECT_TRUE(d.bScale);
    EXPECT_EQ(d.iUserWidth, 43);

    // 150 percent would exceed the source. The target stays at 4000 and scaling switches off.
    ScalePresets::ApplyPercentage(d, 150);
    EXPECT_EQ(d.iScaleWidth, 4000);
    EXPECT_FALSE(d.bScale);

    // Twitter's "600" row sets 1500.
    ScalePresets::ApplyPreset(d, 5, 14);
    EXPECT_EQ(d.iScaleWidth, 1500);
    EXPECT_EQ(d.iScaleHeight, 1125);
    EXPECT_EQ(d.iScalePreset, 5);

    // A width beyond the source: no scaling, the user row selected.
    ScalePresets::ApplyWidth(d, 9000);
    EXPECT_EQ(d.iScaleWidth, 4000);
    EXPECT_EQ(d.iScaleHeight, 3000);
    EXPECT_EQ(d.fScale, 1.0f);
    EXPECT_FALSE(d.bScale);
    EXPECT_EQ(d.iScalePreset, 1);

    // The width is derived from the height: 1500 * 4000 / 3000 = 2000.
    ScalePresets::ApplyHeight(d, 1500);
    EXPECT_EQ(d.iScaleWidth, 2000);
    EXPECT_EQ(d.iScaleHeight, 1500);
    EXPECT_TRUE(d.bScale);

    // The user row brings back the last own entry after a preset.
    ScalePresets::ApplyPreset(d, 4, 38);
    EXPECT_EQ(d.iScaleWidth, 2000);
    ScalePresets::ApplyPreset(d, 4, 48);
    // Integer division by 100000 equals 10 only for products from 1,000,000 to 1,099,999.
    EXPECT_EQ(d.iScaleWidth * d.iScaleHeight / 100000, 10) << "about a million pixels";
    // Row 1 brings back 2000 x 1500, the last values entered by the user, after two presets.
    ScalePresets::ApplyPreset(d, 1, 1);
    EXPECT_EQ(d.iScaleWidth, 2000);
    EXPECT_EQ(d.iScaleHeight, 1500);

    // The none row: target is the source and no row stays selected.
    ScalePresets::ApplyPreset(d, 0, 0);
    EXPECT_EQ(d.iScaleWidth, 4000);
    EXPECT_FALSE(d.bScale);
    EXPECT_EQ(d.iScalePreset, -1);

    // An unchanged source keeps the choice, a new one resets it.
    ScalePresets::ApplyPreset(d, 3, 37);
    // The same size returns false and keeps the scaling choice. A new size returns true, clears
    // the user entries and resets the target to the new source.
    EXPECT_FALSE(ScalePresets::SetSourceSize(d, 4000, 3000));
    EXPECT_TRUE(d.bScale);
    EXPECT_TRUE(ScalePresets::SetSourceSize(d, 3000, 2000));
    EXPECT_FALSE(d.bScale);
    EXPECT_EQ(d.iUserWidth, -1);
    EXPECT_EQ(d.iScaleWidth, 3000);
}
