// The painting kernels side by side on the synthetic landscape at the visible settings of the
// table below (with NIVOREL_CONTACT_SHEET_DIR set the sheet is written as "painting.png"), and
// their place in the catalogues: the built-in catalogue offers none of them (they come with
// add-on catalogues).

#include "CatalogueTestSupport.h"
#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_State.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessingRun.h"

#include <gtest/gtest.h>

namespace
{
// One sheet tile: the kernel name handed to runContactTile, the caption shown under the tile, and
// the callback that writes that kernel's parameter rows before it runs.
struct STile
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Fills row `row` with six (x, y) pairs, x at the even columns and y at the odd ones, giving a
// flat curve; curve(p, 3, 0.9f) writes p[3][0] = 0, p[3][1] = 0.9, p[3][2] = 0.2, and so on up to
// p[3][10] = 1.0, p[3][11] = 0.9.
void curve(MP_Params& p, int row, float level)
{
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// The tiles appear on the sheet in this order, after the original. Each setup ends by writing 100
// into column 1 of the highest row it touches, for example row 3 for WaxPaint and row 7 for
// Paintbrush.
const STile kTiles[] = {
    {MP_Kernel::WaxPaint, "WaxPaint light upper left",
     [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.4f, p.p[2][0] = 0.3f, p.p[2][1] = 0.3f, p.p[3][1] = 100.0f; }},
    {MP_Kernel::Plastics, "Plastics glossy",
     [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 1.0f, p.p[2][0] = 0.35f, p.p[2][1] = 0.3f, p.p[3][1] = 100.0f; }},
    {MP_Kernel::Warp, "Warp rays to the sun",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.8f, p.p[1][0] = 0.7f, p.p[2][0] = 0.7f, p.p[2][1] = 0.3f;
         // Row 3 becomes a flat curve at 0.9, and the closing value then moves down to row 4.
         curve(p, 3, 0.9f);
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::Oilpaint, "Oilpaint radius 8",
     [](MP_Params& p) { p.p[0][0] = 0.07f, p.p[1][1] = 100.0f; }},
    {MP_Kernel::ComicPaint, "ComicPaint dark lines",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.0f, p.p[2][0] = 0.2f, p.p[3][0] = 0.8f;
         p.p[4][2] = 0.05f, p.p[4][3] = 0.05f, p.p[4][4] = 0.15f;
         p.p[5][1] = 100.0f;
     }},
    {MP_Kernel::PencilPaint, "PencilPaint",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, curve(p, 2, 1.0f), p.p[3][1] = 100.0f; }},
    {MP_Kernel::ColorPencilPaint, "ColorPencilPaint",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, curve(p, 2, 1.0f), p.p[3][1] = 100.0f; }},
    {MP_Kernel::LightPaint, "LightPaint coloured light",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.1f, p.p[2][0] = 0.8f, p.p[3][0] = 0.5f, p.p[4][0] = 0.4f;
         p.p[5][1] = 100.0f;
     }},
    {MP_Kernel::Painting, "Painting",
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.15f, p.p[2][1] = 100.0f; }},
    {MP_Kernel::Oelbild, "Oelbild",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.4f, p.p[3][0] = 0.3f, p.p[3][1] = 0.3f;
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::ChalkPaint, "ChalkPaint on cream paper",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.0f, p.p[1][0] = 0.6f, p.p[2][0] = 0.4f, p.p[3][0] = 0.3f, p.p[4][0] = 0.15f;
         p.p[5][2] = 0.93f, p.p[5][3] = 0.88f, p.p[5][4] = 0.78f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::Hatching, "Hatching",
     [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f, p.p[3][0] = 1.0f, p.p[4][1] = 100.0f; }},
    {MP_Kernel::Paintbrush, "Paintbrush with relief",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 0.6f, p.p[3][0] = 0.85f, p.p[4][0] = 0.0f;
         p.p[5][0] = 0.6f, p.p[6][0] = 0.3f, p.p[6][1] = 0.3f;
         p.p[7][1] = 100.0f;
     }},
    {MP_Kernel::AquaPaintbrush, "AquaPaintbrush",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.4f, p.p[2][0] = 0.7f, p.p[3][0] = 0.6f, p.p[4][0] = 0.5f;
         p.p[5][0] = 0.3f, p.p[6][0] = 0.0f;
         p.p[7][1] = 100.0f;
     }},
};

// The textures the tiles read: chalk papers, brush stamps and watercolour blots.
constexpr std::pair<int, int> kPaintTextureSlots[] = {{510, 513}, {440, 471}, {770, 785}};
} // namespace

// The paint textures are installed first, every tile is run on the same synthetic photograph, and
// the textures are freed again. Only then does the test decide whether a sheet is written, so the
// kernel checks run even when no output folder is set.
TEST(PaintingContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    // Ranges are inclusive, so {510, 513} must report 4 installed textures, {440, 471} 32 and
    // {770, 785} 16. ASSERT stops the test before any kernel runs on a partial set.
    for (const auto& [first, last] : kPaintTextureSlots)
        ASSERT_EQ(MP_installGeneratedTextures(first, last), last - first + 1);
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // The first tile is the untouched photograph, so each painted tile can be compared with it on
    // the sheet.
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const STile& t : kTiles)
    {
        // Labels every failure inside the loop with the kernel's name.
        SCOPED_TRACE(t.kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // A kernel that reports success but leaves every pixel as it was still fails here.
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    // The textures are released before the skip below, because GTEST_SKIP returns from the test
    // and anything after it would not run.
    for (const auto& [first, last] : kPaintTextureSlots)
        for (int slot = first; slot <= last; ++slot)
            MP_UI_FreeTexture(slot);
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    // An empty return from writeContactSheet counts as a failed write.
    EXPECT_FALSE(test_support::writeContactSheet("painting.png", tiles, 4).isEmpty());
}

// The painting kernels belong to add-on catalogues: the built-in one names none of them.
TEST(PaintingCatalogue, BuiltInCatalogueOffersNone)
{
    COperatorCatalogue catalogue;
    // With an empty add-on table and an empty path, only the built-in catalogue is loaded.
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // Makes sure a catalogue was actually loaded, so the absence checks below cannot pass on an
    // empty list.
    ASSERT_FALSE(catalogue.kernels().isEmpty());
    for (const STile& t : kTiles)
        EXPECT_EQ(catalogue.kernels().indexOf(QLatin1String(t.kernel)), -1) << t.kernel;
}
