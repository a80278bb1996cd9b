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
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

namespace
{
// Runs each painting kernel of one table on the same synthetic landscape, requires success and a
// changed picture, and collects the results as labelled tiles behind the original. A table entry
// pairs a kernel with a function that writes its settings into the parameters. The texture slots
// are installed before the first run and freed before the sheet is written, since that last step
// may be skipped. The second test reuses the table to check that a catalogue loaded without
// add-ons lists none of these kernels.
struct STile
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Writes a flat curve of six points as x, y pairs into one parameter row: x runs 0, 0.2 and so on
// up to 1.0, and y is the level throughout. It fills entries 0 to 11 of the row and leaves later
// ones as they are.
void curve(MP_Params& p, int row, float level)
{
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// The brackets address a control's first value and at() a further one, such as the second
// coordinate of a light or the green and blue of a colour. Each entry also sets the second value
// of its layer row to 100; a new entry should do the same to stay comparable.
const STile kTiles[] = {
    {MP_Kernel::WaxPaint, "WaxPaint light upper left",
     [](MP_Params& p)
     {
         // The light takes two values, here 0.3 and 0.3, which is the upper left named in the
         // label.
         MP_controlsOf(p)[MP_Controls::WaxPaint::radius] = 0.3f,
         MP_controlsOf(p)[MP_Controls::WaxPaint::hardness] = 0.4f,
         MP_controlsOf(p)[MP_Controls::WaxPaint::light] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::WaxPaint::light, 1) = 0.3f,
         MP_controlsOf(p).at(MP_Controls::WaxPaint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Plastics, "Plastics glossy",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Plastics::radius] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Plastics::gloss] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Plastics::light] = 0.35f,
         MP_controlsOf(p).at(MP_Controls::Plastics::light, 1) = 0.3f,
         MP_controlsOf(p).at(MP_Controls::Plastics::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Warp, "Warp rays to the sun",
     [](MP_Params& p)
     {
         // The source lies at 0.7, 0.3, so the rays run towards a point right of the centre and
         // above it.
         MP_controlsOf(p)[MP_Controls::Warp::length] = 0.8f, MP_controlsOf(p)[MP_Controls::Warp::glow] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Warp::source] = 0.7f,
         MP_controlsOf(p).at(MP_Controls::Warp::source, 1) = 0.3f;
         // The helper writes to the raw parameter array, so it needs the control's row number and
         // not the control itself. The six points become (0, 0.9), (0.2, 0.9) up to (1.0, 0.9).
         curve(p, MP_Controls::Warp::masking.row, 0.9f);
         MP_controlsOf(p).at(MP_Controls::Warp::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Oilpaint, "Oilpaint radius 8",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Oilpaint::radius] = 0.07f,
         MP_controlsOf(p).at(MP_Controls::Oilpaint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ComicPaint, "ComicPaint dark lines",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ComicPaint::radius] = 0.3f,
         MP_controlsOf(p)[MP_Controls::ComicPaint::lines] = 0.0f,
         MP_controlsOf(p)[MP_Controls::ComicPaint::solarisation] = 0.2f,
         MP_controlsOf(p)[MP_Controls::ComicPaint::steps] = 0.8f;
         // Red and green at 0.05 with blue at 0.15 give a nearly black line with a blue tint.
         MP_controlsOf(p)[MP_Controls::ComicPaint::lineColour] = 0.05f,
         MP_controlsOf(p).at(MP_Controls::ComicPaint::lineColour, 1) = 0.05f,
         MP_controlsOf(p).at(MP_Controls::ComicPaint::lineColour, 2) = 0.15f;
         MP_controlsOf(p).at(MP_Controls::ComicPaint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::PencilPaint, "PencilPaint",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::PencilPaint::lines] = 0.7f,
         MP_controlsOf(p)[MP_Controls::PencilPaint::hardness] = 0.5f,
         curve(p, MP_Controls::PencilPaint::masking.row, 1.0f),
         MP_controlsOf(p).at(MP_Controls::PencilPaint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ColorPencilPaint, "ColorPencilPaint",
     [](MP_Params& p)
     {
         // The same lines, hardness and curve as for PencilPaint, so a difference between the two
         // tiles comes from the kernel and not from the settings.
         MP_controlsOf(p)[MP_Controls::ColorPencilPaint::lines] = 0.7f,
         MP_controlsOf(p)[MP_Controls::ColorPencilPaint::hardness] = 0.5f,
         curve(p, MP_Controls::ColorPencilPaint::masking.row, 1.0f),
         MP_controlsOf(p).at(MP_Controls::ColorPencilPaint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LightPaint, "LightPaint coloured light",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LightPaint::glow] = 0.6f,
         MP_controlsOf(p)[MP_Controls::LightPaint::threshold] = 0.1f,
         MP_controlsOf(p)[MP_Controls::LightPaint::colour] = 0.8f,
         MP_controlsOf(p)[MP_Controls::LightPaint::steps] = 0.5f,
         MP_controlsOf(p)[MP_Controls::LightPaint::image] = 0.4f;
         MP_controlsOf(p).at(MP_Controls::LightPaint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Painting, "Painting",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Painting::size] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Painting::tolerance] = 0.15f,
         MP_controlsOf(p).at(MP_Controls::Painting::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Oelbild, "Oelbild",
     [](MP_Params& p)
     {
         // Size and tolerance are both higher than in the Painting tile (0.6 against 0.5, 0.4
         // against 0.15), so these two tiles do not compare the kernels at equal settings.
         MP_controlsOf(p)[MP_Controls::Oelbild::radius] = 0.2f,
         MP_controlsOf(p)[MP_Controls::Oelbild::size] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Oelbild::tolerance] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Oelbild::light] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::Oelbild::light, 1) = 0.3f;
         MP_controlsOf(p).at(MP_Controls::Oelbild::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ChalkPaint, "ChalkPaint on cream paper",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ChalkPaint::paper] = 0.0f,
         MP_controlsOf(p)[MP_Controls::ChalkPaint::contrast] = 0.6f,
         MP_controlsOf(p)[MP_Controls::ChalkPaint::size] = 0.4f,
         MP_controlsOf(p)[MP_Controls::ChalkPaint::brightness] = 0.3f,
         MP_controlsOf(p)[MP_Controls::ChalkPaint::image] = 0.15f;
         // Red 0.93, green 0.88 and blue 0.78 fall off towards blue, which gives the cream tone of
         // the label.
         MP_controlsOf(p)[MP_Controls::ChalkPaint::paperColour] = 0.93f,
         MP_controlsOf(p).at(MP_Controls::ChalkPaint::paperColour, 1) = 0.88f,
         MP_controlsOf(p).at(MP_Controls::ChalkPaint::paperColour, 2) = 0.78f;
         MP_controlsOf(p).at(MP_Controls::ChalkPaint::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Hatching, "Hatching",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Hatching::density] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Hatching::length] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Hatching::slant] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Hatching::strength] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::Hatching::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Paintbrush, "Paintbrush with relief",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Paintbrush::brush] = 0.2f,
         MP_controlsOf(p)[MP_Controls::Paintbrush::passes] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Paintbrush::size] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Paintbrush::cover] = 0.85f,
         MP_controlsOf(p)[MP_Controls::Paintbrush::variation] = 0.0f;
         // The relief is set together with a light position, again 0.3, 0.3 as for WaxPaint and
         // Oelbild.
         MP_controlsOf(p)[MP_Controls::Paintbrush::relief] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Paintbrush::light] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::Paintbrush::light, 1) = 0.3f;
         MP_controlsOf(p).at(MP_Controls::Paintbrush::layer, 1) = 100.0f;
     }},
    {MP_Kernel::AquaPaintbrush, "AquaPaintbrush",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::brush] = 0.3f,
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::passes] = 0.4f,
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::cover] = 0.7f,
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::detail] = 0.6f,
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::fallOff] = 0.5f;
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::overlap] = 0.3f,
         MP_controlsOf(p)[MP_Controls::AquaPaintbrush::variation] = 0.0f;
         MP_controlsOf(p).at(MP_Controls::AquaPaintbrush::layer, 1) = 100.0f;
     }},
};

// The textures the tiles read: chalk papers, brush stamps and watercolour blots.
constexpr std::pair<int, int> kPaintTextureSlots[] = {{510, 513}, {440, 471}, {770, 785}};
} // namespace

TEST(PaintingContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    // Installed before the first run because some tiles read these textures. A short count stops
    // the test here, so missing textures do not show up later as odd pictures.
    for (const auto& [first, last] : kPaintTextureSlots)
        ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // The untouched photograph is the first tile, which leaves a reference next to the painted
    // ones.
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const STile& t : kTiles)
    {
        SCOPED_TRACE(t.kernel);
        // Each kernel gets the original photograph and not the previous tile's result, so the
        // order of the table has no influence on the pictures.
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        // These checks do not end the loop: after a failing kernel the remaining ones still run
        // and get their tiles.
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    // Has to come before the skip below, which returns from the test and would leave the slots
    // filled for later tests.
    for (const auto& [first, last] : kPaintTextureSlots)
        for (int slot = first; slot <= last; ++slot)
            MP_UI_FreeTexture(slot);
    // Only the writing depends on the folder. Without it the kernels have already run and been
    // checked, and a failed check above still counts although the test ends in a skip.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("painting.png", tiles, 4).isEmpty());
}

// The painting kernels belong to add-on catalogues: the built-in one names none of them.
TEST(PaintingCatalogue, BuiltInCatalogueOffersNone)
{
    COperatorCatalogue catalogue;
    // An empty add-on table and an empty folder string leave the built-in catalogue as the only
    // source.
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // Without this check an empty catalogue would pass the loop below, since nothing can be found
    // in it.
    ASSERT_FALSE(catalogue.kernels().isEmpty());
    // The kernels come from the tile table, so a kernel added there is covered here too. indexOf
    // gives -1 for a name that is not in the list.
    for (const STile& t : kTiles)
        EXPECT_EQ(catalogue.kernels().indexOf(QLatin1String(t.kernel)), -1) << t.kernel;
}
