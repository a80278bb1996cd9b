// The nature kernels side by side on the synthetic landscape at the visible settings of the
// table below (with NIVOREL_CONTACT_SHEET_DIR set the sheet is written as "nature.png"), and
// their place in the catalogues: the built-in catalogue offers none of them (they come with
// add-on catalogues).

#include "CatalogueTestSupport.h"
#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessingRun.h"

#include <gtest/gtest.h>

namespace
{
struct SNatureTile
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Rows follow the add-on catalogue's control order, and every tile writes 100 into slot 1 of the
// kernel's layer row. For Flash that is row 8: six sliders on rows 0 to 5, the line on 6, the
// colour on 7 and the combo on 8.
const SNatureTile kNatureTiles[] = {
    {MP_Kernel::Daytime, "Daytime evening",
     [](MP_Params& p)
     {
         // The same flat curve as in the look sheet, placed on row 1 where Daytime's curve control
         // sits, at level 1.0.
         p.p[0][0] = 0.8f;
         for (int k = 0; k < 6; ++k)
             p.p[1][2 * k] = 0.2f * float(k), p.p[1][2 * k + 1] = 1.0f;
         // Daytime has one slider and one curve, so its layer row is row 2.
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::Daytime, "Daytime night", [](MP_Params& p) { p.p[0][0] = 0.05f, p.p[2][1] = 100.0f; }},
    {MP_Kernel::Yeartime, "Yeartime winter", [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][1] = 100.0f; }},
    {MP_Kernel::Yeartime, "Yeartime autumn", [](MP_Params& p) { p.p[0][0] = 0.75f, p.p[1][1] = 100.0f; }},
    {MP_Kernel::Flash, "Flash",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f, p.p[1][0] = 1.0f, p.p[2][0] = 0.9f, p.p[3][0] = 0.2f, p.p[4][0] = 0.5f;
         // Row 6 is Flash's line control, so four values are written to it instead of one.
         operator_testing::setRow4(p, 6, 0.35f, 0.0f, 0.55f, 0.75f);
         operator_testing::setColour(p, 7, 0.8f, 0.85f, 1.0f);
         p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::Stars, "Stars over the sky",
     [](MP_Params& p)
     {
         // Only slot 1 of the position row is set; slot 0 stays 0.
         p.p[0][0] = 0.6f, p.p[1][0] = 0.25f, p.p[2][0] = 0.05f, p.p[3][1] = 0.65f;
         operator_testing::setColour(p, 4, 0.4f, 0.55f, 0.8f);
         p.p[5][1] = 100.0f;
     }},
    {MP_Kernel::Moon, "Moon half with glow",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.35f, p.p[1][0] = 0.35f, p.p[2][0] = 1.0f, p.p[3][0] = 0.2f, p.p[4][0] = 0.3f;
         // The moon's position control is row 5, after five sliders.
         p.p[5][0] = 0.3f, p.p[5][1] = 0.3f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::LensFlare, "LensFlare",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f, p.p[3][0] = 0.2f, p.p[4][0] = 0.5f;
         // The light position sits on row 5, the colour on row 6 and the layer on row 7.
         p.p[5][0] = 0.7f, p.p[5][1] = 0.3f;
         operator_testing::setColour(p, 6, 1.0f, 0.9f, 0.7f);
         p.p[7][1] = 100.0f;
     }},
    {MP_Kernel::LensGlow, "LensGlow",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.15f, p.p[2][0] = 0.6f, p.p[3][0] = 0.3f, p.p[4][0] = 0.6f;
         p.p[5][0] = 0.7f, p.p[5][1] = 0.3f;
         operator_testing::setColour(p, 6, 1.0f, 0.9f, 0.7f);
         p.p[7][1] = 100.0f;
     }},
    {MP_Kernel::Rain, "Rain",
     [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.4f, p.p[2][0] = 0.6f, p.p[3][0] = 0.0f, p.p[4][1] = 100.0f; }},
    {MP_Kernel::Snow, "Snow",
     [](MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.8f, p.p[2][0] = 0.6f, p.p[3][1] = 100.0f; }},
    {MP_Kernel::Regenbogen, "Regenbogen",
     [](MP_Params& p)
     {
         p.p[0][0] = 1.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.1f, p.p[4][0] = 0.1f;
         p.p[5][0] = 0.5f, p.p[5][1] = 0.6f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::PolarLight, "PolarLight",
     [](MP_Params& p)
     {
         p.p[0][0] = 1.0f, p.p[1][0] = 0.8f, p.p[2][0] = 0.6f;
         // PolarLight's line is row 4, after three sliders whose row 3 stays at its default.
         operator_testing::setRow4(p, 4, 0.05f, 0.55f, 0.95f, 0.45f);
         operator_testing::setColour(p, 5, 0.2f, 1.0f, 0.5f);
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::Reflection, "Reflection with waves",
     [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.25f, p.p[2][0] = 0.4f, p.p[3][1] = 0.6f, p.p[4][1] = 100.0f; }},
    {MP_Kernel::TiltFog, "TiltFog across",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.4f, p.p[1][0] = 0.5f, p.p[2][0] = 0.9f, p.p[3][0] = 0.3f;
         // TiltFog's line spans the whole width, from x 0 to 1.
         operator_testing::setRow4(p, 4, 0.0f, 0.6f, 1.0f, 0.7f);
         operator_testing::setColour(p, 5, 0.92f, 0.92f, 0.95f);
         p.p[6][1] = 100.0f;
     }},
};

// The moon, the snow-flake atlas and the fog textures.
constexpr std::pair<int, int> kNatureTextureSlots[] = {{1, 1}, {32, 32}, {520, 527}};
} // namespace

TEST(NatureContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    // Textures are installed before any kernel runs, and an ASSERT stops the test if a range is
    // incomplete.
    for (const auto& [first, last] : kNatureTextureSlots)
        ASSERT_EQ(MP_installGeneratedTextures(first, last), last - first + 1);
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    testing::internal::CaptureStdout(); // the flash's timing lines
    for (const SNatureTile& t : kNatureTiles)
    {
        SCOPED_TRACE(t.label);
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    testing::internal::GetCapturedStdout();
    // Slots are freed before the possible skip, so a skipped test still releases all ten.
    for (const auto& [first, last] : kNatureTextureSlots)
        for (int slot = first; slot <= last; ++slot)
            MP_UI_FreeTexture(slot);
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    // Any non-empty return counts as the sheet having been written.
    EXPECT_FALSE(test_support::writeContactSheet("nature.png", tiles, 4).isEmpty());
}

// The nature kernels belong to add-on catalogues: the built-in one names none of them.
TEST(NatureCatalogue, BuiltInCatalogueOffersNone)
{
    COperatorCatalogue catalogue;
    // Uses an empty add-on table and no folder, leaving only the built-in catalogue.
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // Without this guard, an empty catalogue would pass every check below.
    ASSERT_FALSE(catalogue.kernels().isEmpty());
    for (const SNatureTile& t : kNatureTiles)
        EXPECT_EQ(catalogue.kernels().indexOf(QLatin1String(t.kernel)), -1) << t.kernel;
}
