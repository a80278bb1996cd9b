// The art looks side by side on the synthetic landscape at the visible settings of the table
// below (with NIVOREL_CONTACT_SHEET_DIR set the sheet is written as "art.png"), and their place
// in the catalogues: the built-in catalogue offers none of them (they come with add-on
// catalogues).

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
// One tile of the sheet: the kernel to run, the caption under which it appears, and the function
// that writes its controls straight into the parameters, without any catalogue in between.
struct SArtTile
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Both tests below walk this table: one runs each kernel with its setup, the other only looks the
// names up in the built-in catalogue. A setup writes just the controls it names and leaves the
// others as runContactTile hands them over. Captions that quote a setting, such as "Popart 2 x 2",
// are plain text and have to be changed by hand together with the values.
const SArtTile kArtTiles[] = {
    {MP_Kernel::UnderWater, "UnderWater depth 0.4",
     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::UnderWater::depth] = 0.4f; }},
    {MP_Kernel::C64, "C64 blocks 2",
     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::C64::blockSize] = 0.12f; }},
    {MP_Kernel::Pointilize, "Pointilize",
     [](MP_Params& p)
     {
         // The commas chain the assignments into one statement. The last one sets a field of the
         // parameters themselves and not a control.
         MP_controlsOf(p)[MP_Controls::Pointilize::size] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Pointilize::ownColour] = 0.2f, p.previewscalingfactor = 1.0f;
     }},
    {MP_Kernel::Cubify, "Cubify size 2",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Cubify::size] = 0.15f,
         MP_controlsOf(p)[MP_Controls::Cubify::ownColour] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Cubify::spacing] = 0.0f;
         // Writes six pairs into the masking control, the position at the even index and the
         // height at the odd one. For k = 3 index 6 gets 0.6 and index 7 gets 1.0. The positions
         // run from 0 to 1 and every height is 1, so the curve is flat at the top and masks no
         // part of the range differently from another.
         for (int k = 0; k < 6; ++k)
         {
             MP_controlsOf(p).at(MP_Controls::Cubify::masking, 2 * k) = 0.2f * float(k);
             MP_controlsOf(p).at(MP_Controls::Cubify::masking, 2 * k + 1) = 1.0f;
         }
     }},
    {MP_Kernel::Ornament, "Ornament in gold",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Ornament::length] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Ornament::strokeWidth] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Ornament::size] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Ornament::rings] = 0.15f,
         MP_controlsOf(p)[MP_Controls::Ornament::frequency] = 0.5f;
         MP_controlsOf(p)[MP_Controls::Ornament::taper] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Ornament::pattern] = 0.0042f;
         // setColour takes the number of the control's row, not the control itself, hence the
         // ".row".
         operator_testing::setColour(p, MP_Controls::Ornament::colour.row, 0.95f, 0.8f, 0.3f);
     }},
    {MP_Kernel::FotoMosaik, "FotoMosaik grid 4",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::FotoMosaik::size] = 0.3f,
         MP_controlsOf(p)[MP_Controls::FotoMosaik::variety] = 0.35f,
         MP_controlsOf(p)[MP_Controls::FotoMosaik::tint] = 0.6f;
     }},
    {MP_Kernel::ThemeMosaik, "ThemeMosaik patterns",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ThemeMosaik::theme] = 1.0f,
         MP_controlsOf(p)[MP_Controls::ThemeMosaik::size] = 0.4f,
         MP_controlsOf(p)[MP_Controls::ThemeMosaik::tint] = 0.7f;
     }},
    {MP_Kernel::Bubble, "Bubble lit upper left",
     [](MP_Params& p)
     {
         // The light control holds two values: the index operator reaches the first and at(..., 1)
         // the second. Both at 0.3 put the light at the upper left, as the caption says.
         MP_controlsOf(p)[MP_Controls::Bubble::size] = 0.15f,
         MP_controlsOf(p)[MP_Controls::Bubble::ownColour] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Bubble::light] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::Bubble::light, 1) = 0.3f;
     }},
    {MP_Kernel::AirBubbles, "AirBubbles rising",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AirBubbles::count] = 0.3f,
         MP_controlsOf(p)[MP_Controls::AirBubbles::size] = 1.0f,
         MP_controlsOf(p)[MP_Controls::AirBubbles::brightness] = 0.9f,
         MP_controlsOf(p)[MP_Controls::AirBubbles::spread] = 0.6f;
         // The origin is a pair as well: 0.5 across and 0.95 down, which is the middle of the
         // lower edge, so the bubbles have the picture above them to rise into.
         MP_controlsOf(p)[MP_Controls::AirBubbles::origin] = 0.5f,
         MP_controlsOf(p).at(MP_Controls::AirBubbles::origin, 1) = 0.95f;
     }},
    {MP_Kernel::SoapBubbles, "SoapBubbles",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::SoapBubbles::count] = 0.02f,
         MP_controlsOf(p)[MP_Controls::SoapBubbles::size] = 1.0f,
         MP_controlsOf(p)[MP_Controls::SoapBubbles::brightness] = 1.0f,
         MP_controlsOf(p)[MP_Controls::SoapBubbles::spread] = 0.9f;
         // Here the origin is the centre of the picture, (0.5, 0.5).
         MP_controlsOf(p)[MP_Controls::SoapBubbles::origin] = 0.5f,
         MP_controlsOf(p).at(MP_Controls::SoapBubbles::origin, 1) = 0.5f;
     }},
    {MP_Kernel::Posterize, "Posterize",
     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Posterize::levels] = 0.2f; }},
    {MP_Kernel::Popart, "Popart 2 x 2",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Popart::tiles] = 0.12f,
         MP_controlsOf(p)[MP_Controls::Popart::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Popart::saturation] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Popart::spread] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Popart::levels] = 0.6f;
     }},
    {MP_Kernel::Flags, "Flags banner 5",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Flags::motif] = 0.13f,
         MP_controlsOf(p)[MP_Controls::Flags::strength] = 0.5f;
     }},
    {MP_Kernel::Motiv, "Motiv star",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Motiv::motif] = 0.0f,
         MP_controlsOf(p)[MP_Controls::Motiv::strength] = 0.9f;
     }},
    {MP_Kernel::HWMotiv, "HWMotiv flower",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::HWMotiv::motif] = 0.06f,
         MP_controlsOf(p)[MP_Controls::HWMotiv::strength] = 0.9f;
     }},
    {MP_Kernel::Halftone, "Halftone",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Halftone::dotSize] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Halftone::strength] = 0.9f,
         MP_controlsOf(p)[MP_Controls::Halftone::hardness] = 0.1f;
     }},
    {MP_Kernel::Border, "Border cream",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Border::softness] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Border::width] = 0.15f;
         operator_testing::setColour(p, MP_Controls::Border::colour.row, 0.95f, 0.92f, 0.85f);
     }},
};

// The textures the tiles read: cube sprites, bubbles, banners, motifs and theme sheets.
constexpr std::pair<int, int> kArtSheetTextureSlots[] = {{3, 3}, {40, 45}, {360, 391}, {420, 429}, {480, 497}, {540, 543}};
} // namespace

// Runs every tile's kernel on the same photograph, checks success and a visible change, and
// collects the results for the sheet. The checks do not depend on the sheet being written.
TEST(ArtContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    // Installs the textures before any kernel runs, and insists on the full number of each range:
    // {360, 391} has to give 32.
    for (const auto& [first, last] : kArtSheetTextureSlots)
        ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // The untouched photograph is the first tile, as the reference for all the others.
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const SArtTile& t : kArtTiles)
    {
        SCOPED_TRACE(t.kernel);
        // Each kernel gets the original photograph and never the result of the tile before, so the
        // order of the table has no influence on the pictures.
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        // These are EXPECT checks, so a kernel that fails still adds its tile and the remaining
        // kernels still run.
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    // Has to come before the skip below, because GTEST_SKIP returns from the test and the slots
    // would stay filled.
    for (const auto& [first, last] : kArtSheetTextureSlots)
        for (int slot = first; slot <= last; ++slot)
            MP_UI_FreeTexture(slot);
    // Stands after all kernel checks, so a run without the folder still tests every kernel.
    // Failures recorded up to here still count, since googletest reports a test that both failed
    // and skipped as failed.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("art.png", tiles, 6).isEmpty());
}

// The art looks belong to add-on catalogues: the built-in one names none of them.
TEST(ArtCatalogue, BuiltInCatalogueOffersNone)
{
    // The add-on table passed in is a fresh, empty one, so only built-in operators can appear. The
    // check for a non-empty list matters because a catalogue that did not load would name none of
    // the art looks either, and the loop would pass without proving anything.
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    ASSERT_FALSE(catalogue.kernels().isEmpty());
    for (const SArtTile& t : kArtTiles)
        EXPECT_EQ(catalogue.kernels().indexOf(QLatin1String(t.kernel)), -1) << t.kernel;
}
