// The look kernels side by side on the synthetic landscape at the visible settings of the table
// below (with NIVOREL_CONTACT_SHEET_DIR set the sheet is written as "looks.png"), and their place
// in the catalogues: the built-in catalogue offers none of them (they come with add-on catalogues).

#include "CatalogueTestSupport.h"
#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_Kernels.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessingRun.h"

#include <gtest/gtest.h>

namespace
{
// One tile of the sheet: the kernel to run, the caption shown under it, and a callback that writes
// the parameter rows before the run.
struct SLookTile
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Writes a flat curve as six x/y pairs on one row, with x at 0, 0.2, …, 1.0 and every y at level.
// With level 1.0 the row reads 0,1, 0.2,1, … 1,1 in slots 0 to 11.
void lookTileCurve(MP_Params& p, int row, float level)
{
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// The rows follow the control order of the add-on catalogue: each slider takes slot 0 of its row,
// and a position fills slots 0 and 1. For example, Kaleidoskop's four sliders take rows 0 to 3 and
// its position takes row 4.
const SLookTile kLookTiles[] = {
    {MP_Kernel::Psycho, "Psycho rainbow bands", [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.3f; }},
    {MP_Kernel::ColorSolarize, "ColorSolarize", [](MP_Params& p) { p.p[0][0] = 0.4f; }},
    {MP_Kernel::BlackWhite, "BlackWhite radius 24",
     [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, lookTileCurve(p, 2, 1.0f); }},
    {MP_Kernel::Polygonize, "Polygonize triangles, outlines",
     [](MP_Params& p)
     {
         // Polygonize's colour control sits on row 7, after its seven slider rows. Rows 2, 3, 5
         // and 6 keep their zero defaults in this tile.
         p.p[0][0] = 0.3f, p.p[1][0] = 0.25f, p.p[4][0] = 1.0f;
         operator_testing::setColour(p, 7, 0.15f, 0.15f, 0.2f);
     }},
    {MP_Kernel::Polygonize, "Polygonize cells, merged, wax",
     [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, p.p[3][0] = 1.0f, p.p[6][0] = 0.3f; }},
    {MP_Kernel::Kaleidoskop, "Kaleidoskop 6 segments",
     [](MP_Params& p)
     {
         // Only row 4 is a position here; the first four rows are sliders.
         p.p[0][0] = 0.25f, p.p[1][0] = 0.4f, p.p[2][0] = 0.3f, p.p[3][0] = 0.2f;
         p.p[4][0] = 0.5f, p.p[4][1] = 0.5f;
     }},
    {MP_Kernel::Aging, "Aging",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.8f, p.p[1][0] = 0.5f;
         operator_testing::setColour(p, 2, 0.85f, 0.65f, 0.35f);
     }},
    {MP_Kernel::StyleButtercream, "StyleButtercream",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f;
         operator_testing::setColour(p, 3, 0.95f, 0.85f, 0.6f);
     }},
    {MP_Kernel::StyleHolga, "StyleHolga",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f, p.p[3][0] = 0.5f, p.p[3][1] = 0.5f; }},
    {MP_Kernel::StyleOrton, "StyleOrton", [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f; }},
    {MP_Kernel::StyleLomo, "StyleLomo",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f, p.p[3][0] = 0.5f, p.p[3][1] = 0.5f; }},
    {MP_Kernel::StyleDurede, "StyleDurede",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.3f; }},
    {MP_Kernel::StyleLithPrint, "StyleLithPrint",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f;
         operator_testing::setColour(p, 3, 0.8f, 0.6f, 0.4f);
     }},
    {MP_Kernel::StyleInfrared, "StyleInfrared", [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.5f, p.p[2][0] = 0.1f; }},
    {MP_Kernel::StyleHighKey, "StyleHighKey",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.3f, p.p[4][0] = 0.2f; }},
    {MP_Kernel::StyleLowKey, "StyleLowKey",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.3f; }},
    {MP_Kernel::StyleCross, "StyleCross",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.75f, p.p[1][0] = 0.45f, p.p[2][0] = 0.3f, p.p[3][0] = 0.5f, p.p[4][0] = 0.1f;
         p.p[5][0] = 0.4f;
     }},
    {MP_Kernel::StyleIndianSummer, "StyleIndianSummer",
     [](MP_Params& p) { p.p[0][0] = 0.9f, p.p[1][0] = 0.55f, p.p[2][0] = 0.6f, p.p[3][0] = 0.1f, p.p[4][0] = 0.3f; }},
};
} // namespace

TEST(LooksContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // The untouched photograph is the first tile, so the sheet opens with the reference.
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const SLookTile& t : kLookTiles)
    {
        SCOPED_TRACE(t.label);
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // Each look must change the photograph, whether or not a sheet is written.
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    // The runs and checks above happen in every case; only writing the sheet is skipped when no
    // folder is configured.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    // A non-empty return is taken as the sheet having been written.
    EXPECT_FALSE(test_support::writeContactSheet("looks.png", tiles, 5).isEmpty());
}

// The look kernels belong to add-on catalogues: the built-in one names none of them.
TEST(LooksCatalogue, BuiltInCatalogueOffersNone)
{
    COperatorCatalogue catalogue;
    // Loads the catalogues with an empty add-on table and no add-on folder, so only the built-in
    // catalogue is present.
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // Guards against a vacuous pass: if loading yielded no kernels, every indexOf below would
    // return -1 as well.
    ASSERT_FALSE(catalogue.kernels().isEmpty());
    // Polygonize appears twice in the tiles, so it is simply checked twice.
    for (const SLookTile& t : kLookTiles)
        EXPECT_EQ(catalogue.kernels().indexOf(QLatin1String(t.kernel)), -1) << t.kernel;
}
