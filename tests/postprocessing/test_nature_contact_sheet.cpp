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
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

namespace
{
// One tile of the sheet. A kernel may appear more than once with other settings, as Daytime and
// Yeartime do, so the label and not the kernel tells the tiles apart, both on the sheet and in
// failure messages.
struct SNatureTile
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Each setup writes its values into the parameters that runContactTile() hands it. Square brackets
// reach the first value of a control's row, at(row, n) the value with index n. A control that a
// setup does not mention keeps the value it came with.
const SNatureTile kNatureTiles[] = {
    {MP_Kernel::Daytime, "Daytime evening",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Daytime::hour] = 0.8f;
         // Lays six curve points as x, y pairs along the top: k = 3 writes 0.6 to value 6 and 1.0
         // to value 7. The curve is thus 1 from x = 0 to x = 1.
         for (int k = 0; k < 6; ++k)
         {
             MP_controlsOf(p).at(MP_Controls::Daytime::masking, 2 * k) = 0.2f * float(k);
             MP_controlsOf(p).at(MP_Controls::Daytime::masking, 2 * k + 1) = 1.0f;
         }
         // Value 1 of the layer row is the opacity in percent. All setups set it to 100 so that
         // the tile shows the effect at full strength; value 0, the blend mode, is left alone.
         MP_controlsOf(p).at(MP_Controls::Daytime::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Daytime, "Daytime night",
     [](MP_Params& p)
     {
         // The comma joins both assignments into one statement; they run from left to right, just
         // as with a semicolon. The other setups use the same form. The mask curve is not set
         // here, unlike in the evening tile.
         MP_controlsOf(p)[MP_Controls::Daytime::hour] = 0.05f,
         MP_controlsOf(p).at(MP_Controls::Daytime::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Yeartime, "Yeartime winter",
     [](MP_Params& p)
     {
         // Zero is a real setting of the season, not "off": the picture still has to differ from
         // the photograph.
         MP_controlsOf(p)[MP_Controls::Yeartime::season] = 0.0f,
         MP_controlsOf(p).at(MP_Controls::Yeartime::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Yeartime, "Yeartime autumn",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Yeartime::season] = 0.75f,
         MP_controlsOf(p).at(MP_Controls::Yeartime::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Flash, "Flash",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Flash::thickness] = 0.2f,
         MP_controlsOf(p)[MP_Controls::Flash::brightness] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Flash::branching] = 0.9f,
         MP_controlsOf(p)[MP_Controls::Flash::aura] = 0.2f,
         MP_controlsOf(p)[MP_Controls::Flash::zigzag] = 0.5f;
         // Fills the four values of the line's row in one call, in the order x1, y1, x2, y2. The
         // helper takes the plain row number, hence the .row.
         operator_testing::setRow4(p, MP_Controls::Flash::line.row, 0.35f, 0.0f, 0.55f, 0.75f);
         operator_testing::setColour(p, MP_Controls::Flash::colour.row, 0.8f, 0.85f, 1.0f);
         MP_controlsOf(p).at(MP_Controls::Flash::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Stars, "Stars over the sky",
     [](MP_Params& p)
     {
         // Of the horizon only value 1, its y, is set; x keeps the value it came with.
         MP_controlsOf(p)[MP_Controls::Stars::density] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Stars::size] = 0.25f,
         MP_controlsOf(p)[MP_Controls::Stars::selectivity] = 0.05f,
         MP_controlsOf(p).at(MP_Controls::Stars::horizon, 1) = 0.65f;
         operator_testing::setColour(p, MP_Controls::Stars::sky.row, 0.4f, 0.55f, 0.8f);
         MP_controlsOf(p).at(MP_Controls::Stars::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Moon, "Moon half with glow",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Moon::size] = 0.35f,
         MP_controlsOf(p)[MP_Controls::Moon::phase] = 0.35f,
         MP_controlsOf(p)[MP_Controls::Moon::brightness] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Moon::tint] = 0.2f, MP_controlsOf(p)[MP_Controls::Moon::glow] = 0.3f;
         // A position takes two writes, x through the brackets and y through at() with index 1.
         MP_controlsOf(p)[MP_Controls::Moon::centre] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::Moon::centre, 1) = 0.3f;
         MP_controlsOf(p).at(MP_Controls::Moon::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LensFlare, "LensFlare",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LensFlare::brightness] = 0.5f,
         MP_controlsOf(p)[MP_Controls::LensFlare::size] = 0.3f,
         MP_controlsOf(p)[MP_Controls::LensFlare::shape] = 0.5f,
         MP_controlsOf(p)[MP_Controls::LensFlare::rays] = 0.2f,
         MP_controlsOf(p)[MP_Controls::LensFlare::depth] = 0.5f;
         // Same light position and colour as in the LensGlow tile, so the two differ only by
         // kernel and slider values and can be compared side by side.
         MP_controlsOf(p)[MP_Controls::LensFlare::light] = 0.7f,
         MP_controlsOf(p).at(MP_Controls::LensFlare::light, 1) = 0.3f;
         operator_testing::setColour(p, MP_Controls::LensFlare::colour.row, 1.0f, 0.9f, 0.7f);
         MP_controlsOf(p).at(MP_Controls::LensFlare::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LensGlow, "LensGlow",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LensGlow::brightness] = 0.5f,
         MP_controlsOf(p)[MP_Controls::LensGlow::size] = 0.15f,
         MP_controlsOf(p)[MP_Controls::LensGlow::shape] = 0.6f,
         MP_controlsOf(p)[MP_Controls::LensGlow::rays] = 0.3f,
         MP_controlsOf(p)[MP_Controls::LensGlow::depth] = 0.6f;
         MP_controlsOf(p)[MP_Controls::LensGlow::light] = 0.7f,
         MP_controlsOf(p).at(MP_Controls::LensGlow::light, 1) = 0.3f;
         operator_testing::setColour(p, MP_Controls::LensGlow::colour.row, 1.0f, 0.9f, 0.7f);
         MP_controlsOf(p).at(MP_Controls::LensGlow::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Rain, "Rain",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Rain::density] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Rain::length] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Rain::slant] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Rain::transparency] = 0.0f,
         MP_controlsOf(p).at(MP_Controls::Rain::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Snow, "Snow",
     [](MP_Params& p)
     {
         // Density 0 must still produce visible snow, since the test demands a changed picture
         // from every tile.
         MP_controlsOf(p)[MP_Controls::Snow::density] = 0.0f,
         MP_controlsOf(p)[MP_Controls::Snow::size] = 0.8f,
         MP_controlsOf(p)[MP_Controls::Snow::brightness] = 0.6f,
         MP_controlsOf(p).at(MP_Controls::Snow::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Regenbogen, "Regenbogen",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Regenbogen::strength] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Regenbogen::size] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Regenbogen::width] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Regenbogen::start] = 0.1f,
         MP_controlsOf(p)[MP_Controls::Regenbogen::end] = 0.1f;
         MP_controlsOf(p)[MP_Controls::Regenbogen::centre] = 0.5f,
         MP_controlsOf(p).at(MP_Controls::Regenbogen::centre, 1) = 0.6f;
         MP_controlsOf(p).at(MP_Controls::Regenbogen::layer, 1) = 100.0f;
     }},
    {MP_Kernel::PolarLight, "PolarLight",
     [](MP_Params& p)
     {
         // The catalogue's fourth slider of this kernel, "Variation", is not set here and keeps
         // the value it came with.
         MP_controlsOf(p)[MP_Controls::PolarLight::intensity] = 1.0f,
         MP_controlsOf(p)[MP_Controls::PolarLight::height] = 0.8f,
         MP_controlsOf(p)[MP_Controls::PolarLight::waves] = 0.6f;
         operator_testing::setRow4(p, MP_Controls::PolarLight::line.row, 0.05f, 0.55f, 0.95f, 0.45f);
         operator_testing::setColour(p, MP_Controls::PolarLight::colour.row, 0.2f, 1.0f, 0.5f);
         MP_controlsOf(p).at(MP_Controls::PolarLight::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Reflection, "Reflection with waves",
     [](MP_Params& p)
     {
         // As with the horizon of the stars, only the y of the waterline is set.
         MP_controlsOf(p)[MP_Controls::Reflection::strength] = 0.8f,
         MP_controlsOf(p)[MP_Controls::Reflection::stretch] = 0.25f,
         MP_controlsOf(p)[MP_Controls::Reflection::waves] = 0.4f,
         MP_controlsOf(p).at(MP_Controls::Reflection::waterline, 1) = 0.6f,
         MP_controlsOf(p).at(MP_Controls::Reflection::layer, 1) = 100.0f;
     }},
    {MP_Kernel::TiltFog, "TiltFog across",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::TiltFog::texture] = 0.4f,
         MP_controlsOf(p)[MP_Controls::TiltFog::width] = 0.5f,
         MP_controlsOf(p)[MP_Controls::TiltFog::density] = 0.9f,
         MP_controlsOf(p)[MP_Controls::TiltFog::protection] = 0.3f;
         // The line runs from x = 0 to x = 1 while y goes from 0.6 to 0.7, which gives a band with
         // a slight slope.
         operator_testing::setRow4(p, MP_Controls::TiltFog::line.row, 0.0f, 0.6f, 1.0f, 0.7f);
         operator_testing::setColour(p, MP_Controls::TiltFog::colour.row, 0.92f, 0.92f, 0.95f);
         MP_controlsOf(p).at(MP_Controls::TiltFog::layer, 1) = 100.0f;
     }},
};

// The moon, the snow-flake atlas and the fog textures.
constexpr std::pair<int, int> kNatureTextureSlots[] = {{1, 1}, {32, 32}, {520, 527}};
} // namespace

// Runs every tile's kernel on the same unchanged photograph, so no effect builds on the one
// before. The checks run on every machine; only writing the sheet depends on the environment
// variable.
TEST(NatureContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    // The textures must be in their slots before the first kernel runs; a short count ends the
    // test at once.
    for (const auto& [first, last] : kNatureTextureSlots)
        ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // The untouched photograph is the first tile, as the reference for the fifteen that follow.
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    testing::internal::CaptureStdout(); // the flash's timing lines
    for (const SNatureTile& t : kNatureTiles)
    {
        SCOPED_TRACE(t.label);
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // Success alone is not enough: a kernel that returns MP_SUCCESS but leaves the picture as
        // it was fails here.
        EXPECT_NE(r.image, photo);
        // The checks above do not end the loop, so a tile that failed is still added and can be
        // looked at on the sheet.
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    // Ends the capture and drops the text, so later output is visible again.
    testing::internal::GetCapturedStdout();
    // This has to come before the skip below, which returns from the test and would leave the
    // slots filled for the tests that follow.
    for (const auto& [first, last] : kNatureTextureSlots)
        for (int slot = first; slot <= last; ++slot)
            MP_UI_FreeTexture(slot);
    // The kernels have already been checked at this point. A failure recorded above still counts
    // as a failure, even though the test skips here.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("nature.png", tiles, 4).isEmpty());
}

// The nature kernels belong to add-on catalogues: the built-in one names none of them.
TEST(NatureCatalogue, BuiltInCatalogueOffersNone)
{
    COperatorCatalogue catalogue;
    // The add-on table is empty, so whatever the catalogue holds afterwards is built in.
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // Without this check an empty catalogue would pass the loop below, because a search in it
    // gives -1 for any name.
    ASSERT_FALSE(catalogue.kernels().isEmpty());
    // Goes through the tiles rather than a separate kernel list, so a kernel added to the sheet is
    // covered here too. Daytime and Yeartime are simply looked up twice.
    for (const SNatureTile& t : kNatureTiles)
        EXPECT_EQ(catalogue.kernels().indexOf(QLatin1String(t.kernel)), -1) << t.kernel;
}
