// The structure overlays side by side on the synthetic landscape over the program's own
// textures, at the settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet is
// written as "structure.png".

#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

namespace
{
// One tile of the sheet. A kernel may appear twice with different settings, so the label, not the
// kernel, tells the tiles apart.
struct SStructureTile
{
    // Handed to the runner by name, without any catalogue entry.
    const char* kernel;
    // Caption on the sheet, and the trace text when a check of this tile fails.
    const char* label;
    // Writes the tile's settings into the parameters. Rows it leaves out are not set by this
    // table, such as size and turn in the LightBorder tiles.
    operator_testing::Setup setup;
};

// A reference to the helper that writes four values into one row. The row is given as a bare
// number and has to be the kernel's position row, which follows its sliders: 6 for StructureGlow,
// 3 for StructureWave.
constexpr auto& structureRow4 = operator_testing::setRow4;

// A texture is chosen by its place in the kernel's set: k / (n - 1) for texture k of n, counted
// from 0. Any texture picked here must lie within the slot ranges listed after this table, since
// no other slots are installed.
const SStructureTile kStructureTiles[] = {
    {MP_Kernel::StructureGlow, "StructureGlow bokeh, gold",
     [](MP_Params& p)
     {
         // 6/23 of the way through the 24 slots 600 to 623 is slot 606. The commas chain the
         // assignments into one statement, carried out from left to right.
         MP_controlsOf(p)[MP_Controls::StructureGlow::texture] = 6.0f / 23.0f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::size] = 0.35f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::turn] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::intensity] = 0.8f;
         // Hue and saturation keep the middle, so the second StructureGlow tile has something to
         // be compared with.
         MP_controlsOf(p)[MP_Controls::StructureGlow::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::saturation] = 0.5f;
         // Places the glow at 0.35 across and 0.4 down, left of and above the centre.
         structureRow4(p, 6, 0.35f, 0.4f, 0, 0);
     }},
    {MP_Kernel::StructureGlow, "StructureGlow star, hue turned",
     [](MP_Params& p)
     {
         // 1/23 is slot 601.
         MP_controlsOf(p)[MP_Controls::StructureGlow::texture] = 1.0f / 23.0f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::size] = 0.3f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::turn] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::intensity] = 1.0f;
         // Both leave the middle value of 0.5 that the tile before keeps.
         MP_controlsOf(p)[MP_Controls::StructureGlow::hue] = 0.8f,
         MP_controlsOf(p)[MP_Controls::StructureGlow::saturation] = 0.8f;
         // On the other side of the picture from the first tile's glow.
         structureRow4(p, 6, 0.7f, 0.3f, 0, 0);
     }},
    {MP_Kernel::LightBorder, "LightBorder even glow",
     [](MP_Params& p)
     {
         // Texture 0 is the start of the set, slot 630.
         MP_controlsOf(p)[MP_Controls::LightBorder::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::LightBorder::intensity] = 0.8f,
         MP_controlsOf(p)[MP_Controls::LightBorder::glow] = 0.3f,
         MP_controlsOf(p)[MP_Controls::LightBorder::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::LightBorder::saturation] = 0.5f;
     }},
    {MP_Kernel::LightBorder, "LightBorder string of lights",
     [](MP_Params& p)
     {
         // 5/23 is slot 635. Hue and saturation stay as in the tile before, so the texture, the
         // intensity and the glow make the difference.
         MP_controlsOf(p)[MP_Controls::LightBorder::texture] = 5.0f / 23.0f,
         MP_controlsOf(p)[MP_Controls::LightBorder::intensity] = 1.0f,
         MP_controlsOf(p)[MP_Controls::LightBorder::glow] = 0.2f,
         MP_controlsOf(p)[MP_Controls::LightBorder::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::LightBorder::saturation] = 0.5f;
     }},
    {MP_Kernel::FaultExposure, "FaultExposure from the left",
     [](MP_Params& p)
     {
         // Slot 680, the start of a set of ten.
         MP_controlsOf(p)[MP_Controls::FaultExposure::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::intensity] = 0.9f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::glow] = 0.3f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::saturation] = 0.5f;
     }},
    {MP_Kernel::FaultExposure, "FaultExposure corner",
     [](MP_Params& p)
     {
         // Ten textures make nine steps, so 4/9 is slot 684. The other values repeat the tile
         // before, which leaves the texture as the sole difference between the two.
         MP_controlsOf(p)[MP_Controls::FaultExposure::texture] = 4.0f / 9.0f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::intensity] = 0.9f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::glow] = 0.3f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::FaultExposure::saturation] = 0.5f;
     }},
    {MP_Kernel::StructureSpot, "StructureSpot warm star",
     [](MP_Params& p)
     {
         // 2/23 is slot 742.
         MP_controlsOf(p)[MP_Controls::StructureSpot::texture] = 2.0f / 23.0f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::size] = 0.25f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::turn] = 0.625f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::intensity] = 0.9f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::curve] = 0.2f;
         // Row 5, because StructureSpot has five sliders before its position.
         structureRow4(p, 5, 0.7f, 0.3f, 0, 0);
         // A colour takes three values, so it is written through its row number and not by a
         // single assignment.
         operator_testing::setColour(p, MP_Controls::StructureSpot::colour.row, 1.0f, 0.8f, 0.5f);
     }},
    {MP_Kernel::StructureSpot, "StructureSpot blue ring",
     [](MP_Params& p)
     {
         // 7/23 is slot 747.
         MP_controlsOf(p)[MP_Controls::StructureSpot::texture] = 7.0f / 23.0f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::size] = 0.3f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::turn] = 0.625f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::intensity] = 0.8f,
         MP_controlsOf(p)[MP_Controls::StructureSpot::curve] = 0.0f;
         structureRow4(p, 5, 0.4f, 0.5f, 0, 0);
         // Blue is the strongest channel here, where the tile before has red.
         operator_testing::setColour(p, MP_Controls::StructureSpot::colour.row, 0.5f, 0.7f, 1.0f);
     }},
    {MP_Kernel::StructureTone, "StructureTone 70 %",
     [](MP_Params& p)
     {
         // The set runs from 140 to 171, which is 31 steps: 0.1 * 31 = 3.1, close to slot 143.
         MP_controlsOf(p)[MP_Controls::StructureTone::texture] = 0.1f,
         MP_controlsOf(p)[MP_Controls::StructureTone::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StructureTone::turn] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureTone::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureTone::saturation] = 0.5f;
         MP_controlsOf(p)[MP_Controls::StructureTone::shadows] = 0.1f,
         MP_controlsOf(p)[MP_Controls::StructureTone::highlights] = 0.1f;
     }},
    {MP_Kernel::StructureTone, "StructureTone turned, saturated",
     [](MP_Params& p)
     {
         // 0.6 * 31 = 18.6 falls between slots 158 and 159; both are installed, whichever way the
         // value is rounded.
         MP_controlsOf(p)[MP_Controls::StructureTone::texture] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureTone::strength] = 1.0f,
         MP_controlsOf(p)[MP_Controls::StructureTone::turn] = 0.4f,
         MP_controlsOf(p)[MP_Controls::StructureTone::hue] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureTone::saturation] = 0.7f;
         // Three times the first tile's 0.1 at both ends of the tonal range.
         MP_controlsOf(p)[MP_Controls::StructureTone::shadows] = 0.3f,
         MP_controlsOf(p)[MP_Controls::StructureTone::highlights] = 0.3f;
     }},
    {MP_Kernel::StructureDust, "StructureDust dark",
     [](MP_Params& p)
     {
         // The two dust tiles put strength at opposite ends of its slider, 1 here and 0 in the
         // next one.
         MP_controlsOf(p)[MP_Controls::StructureDust::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureDust::count] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureDust::size] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureDust::strength] = 1.0f;
     }},
    {MP_Kernel::StructureDust, "StructureDust bright",
     [](MP_Params& p)
     {
         // Halfway through the seven slots 61 to 67 is slot 64.
         MP_controlsOf(p)[MP_Controls::StructureDust::texture] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureDust::count] = 0.8f,
         MP_controlsOf(p)[MP_Controls::StructureDust::size] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureDust::strength] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureDust::variation] = 0.2f;
     }},
    {MP_Kernel::StructureLight, "StructureLight 60 %",
     [](MP_Params& p)
     {
         // Slot 110 is the one texture installed for this kernel, so the slider has to stay at 0.
         MP_controlsOf(p)[MP_Controls::StructureLight::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureLight::strength] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureLight::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureLight::saturation] = 0.5f;
         // Row 4 follows four sliders; the position is the centre.
         structureRow4(p, 4, 0.5f, 0.5f, 0, 0);
     }},
    {MP_Kernel::StructureFirework, "StructureFirework burst",
     [](MP_Params& p)
     {
         // Slot 720, the first of the three installed for the fireworks.
         MP_controlsOf(p)[MP_Controls::StructureFirework::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::size] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::turn] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::intensity] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::hue] = 0.5f;
         MP_controlsOf(p)[MP_Controls::StructureFirework::saturation] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::sparkle] = 0.3f;
         // Row 7, as seven sliders come first; the burst sits in the upper half.
         structureRow4(p, 7, 0.5f, 0.35f, 0, 0);
     }},
    {MP_Kernel::StructureFirework, "StructureFirework three, sparkling",
     [](MP_Params& p)
     {
         // 2/17 is slot 722, the last one installed for this kernel. A higher texture would need a
         // wider slot range.
         MP_controlsOf(p)[MP_Controls::StructureFirework::texture] = 2.0f / 17.0f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::size] = 1.0f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::turn] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::intensity] = 0.8f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::hue] = 0.7f;
         // Sparkle is at its full value, against 0.3 in the single burst.
         MP_controlsOf(p)[MP_Controls::StructureFirework::saturation] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureFirework::sparkle] = 1.0f;
         structureRow4(p, 7, 0.5f, 0.4f, 0, 0);
     }},
    {MP_Kernel::StructureCloth, "StructureCloth canvas",
     [](MP_Params& p)
     {
         // Slot 4 alone is installed for the cloth, so the texture stays at 0.
         MP_controlsOf(p)[MP_Controls::StructureCloth::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureCloth::tiling] = 0.2f,
         MP_controlsOf(p)[MP_Controls::StructureCloth::shading] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureCloth::depth] = 0.5f;
     }},
    {MP_Kernel::StructureCrack, "StructureCrack",
     [](MP_Params& p)
     {
         // The same four controls as the cloth, with slightly more shading and depth.
         MP_controlsOf(p)[MP_Controls::StructureCrack::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureCrack::tiling] = 0.2f,
         MP_controlsOf(p)[MP_Controls::StructureCrack::shading] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureCrack::depth] = 0.6f;
     }},
    {MP_Kernel::StructureStone, "StructureStone pebbles, turned",
     [](MP_Params& p)
     {
         // The relief controls again, with a turn as the fifth slider.
         MP_controlsOf(p)[MP_Controls::StructureStone::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureStone::tiling] = 0.3f,
         MP_controlsOf(p)[MP_Controls::StructureStone::shading] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureStone::depth] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureStone::turn] = 0.25f;
         // That fifth slider moves the position to row 5.
         structureRow4(p, 5, 0.5f, 0.5f, 0, 0);
     }},
    {MP_Kernel::StructurePaper, "StructurePaper warm",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StructurePaper::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructurePaper::tiling] = 0.2f,
         MP_controlsOf(p)[MP_Controls::StructurePaper::strength] = 0.6f;
         // Blue is lowered most, which gives the paper its warm tint.
         operator_testing::setColour(p, MP_Controls::StructurePaper::tint.row, 1.0f, 0.9f, 0.7f);
     }},
    {MP_Kernel::StructureMetal, "StructureMetal diamond plate",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StructureMetal::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureMetal::tiling] = 0.2f,
         MP_controlsOf(p)[MP_Controls::StructureMetal::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StructureMetal::depth] = 0.5f;
         // Off the centre, up and to the left.
         structureRow4(p, 4, 0.3f, 0.3f, 0, 0);
     }},
    {MP_Kernel::StructureWave, "StructureWave rings",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StructureWave::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureWave::strength] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureWave::depth] = 0.15f;
         // The three sliders of the wave put the position in row 3.
         structureRow4(p, 3, 0.3f, 0.3f, 0, 0);
     }},
    {MP_Kernel::StructurePuzzle, "StructurePuzzle",
     [](MP_Params& p)
     {
         // Tiling at the very start of its slider, unlike the 0.2 or 0.3 of the other tiled
         // structures.
         MP_controlsOf(p)[MP_Controls::StructurePuzzle::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructurePuzzle::tiling] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructurePuzzle::shading] = 0.5f;
         // Nearer to the corner than the metal and wave positions.
         structureRow4(p, 3, 0.2f, 0.2f, 0, 0);
     }},
    {MP_Kernel::StructureFilmframe, "StructureFilmframe 35 mm",
     [](MP_Params& p)
     {
         // Texture and strength are all the sliders this kernel has before its layer row.
         MP_controlsOf(p)[MP_Controls::StructureFilmframe::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureFilmframe::strength] = 1.0f;
     }},
    {MP_Kernel::StructureVignette, "StructureVignette darkening",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StructureVignette::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureVignette::strength] = 0.8f,
         MP_controlsOf(p)[MP_Controls::StructureVignette::warp] = 0.3f;
         // Keeps the vignette centred.
         structureRow4(p, 3, 0.5f, 0.5f, 0, 0);
     }},
    {MP_Kernel::StructureDouble, "StructureDouble forest",
     [](MP_Params& p)
     {
         // 1/11 is one step into a set of twelve, slot 281.
         MP_controlsOf(p)[MP_Controls::StructureDouble::picture] = 1.0f / 11.0f,
         MP_controlsOf(p)[MP_Controls::StructureDouble::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StructureDouble::contrast] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureDouble::saturation] = 0.5f;
         structureRow4(p, 4, 0.5f, 0.5f, 0, 0);
     }},
    {MP_Kernel::StructureDouble, "StructureDouble itself",
     [](MP_Params& p)
     {
         // Picture 0 is slot 280, which is why the range for this kernel holds two slots.
         MP_controlsOf(p)[MP_Controls::StructureDouble::picture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureDouble::strength] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureDouble::contrast] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StructureDouble::saturation] = 0.5f;
         // Moved to the lower left, whereas the forest tile stays centred.
         structureRow4(p, 4, 0.2f, 0.7f, 0, 0);
     }},
    {MP_Kernel::StructureProjection, "StructureProjection curtain",
     [](MP_Params& p)
     {
         // The fourth slider of the catalogue row, the reversal, is not written here.
         MP_controlsOf(p)[MP_Controls::StructureProjection::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureProjection::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StructureProjection::distance] = 0.5f;
     }},
    {MP_Kernel::StructureLaser, "StructureLaser fan",
     [](MP_Params& p)
     {
         // Size and turn are written as 0 explicitly, the start of both sliders.
         MP_controlsOf(p)[MP_Controls::StructureLaser::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureLaser::size] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureLaser::turn] = 0.0f,
         MP_controlsOf(p)[MP_Controls::StructureLaser::intensity] = 0.9f,
         MP_controlsOf(p)[MP_Controls::StructureLaser::glow] = 0.3f;
         MP_controlsOf(p)[MP_Controls::StructureLaser::hue] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StructureLaser::saturation] = 0.5f;
     }},
    {MP_Kernel::LightWindow, "LightWindow panes",
     [](MP_Params& p)
     {
         // Slot 790; the glow is a little above the 0.4 that the catalogue test uses as its
         // default.
         MP_controlsOf(p)[MP_Controls::LightWindow::texture] = 0.0f,
         MP_controlsOf(p)[MP_Controls::LightWindow::size] = 0.1f,
         MP_controlsOf(p)[MP_Controls::LightWindow::turn] = 0.0f,
         MP_controlsOf(p)[MP_Controls::LightWindow::intensity] = 0.6f,
         MP_controlsOf(p)[MP_Controls::LightWindow::glow] = 0.5f;
     }},
    {MP_Kernel::AddMicroStructure, "AddMicroStructure",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AddMicroStructure::texture] = 0.0f;
         // The strengths occupy the consecutive rows 1 to 7, so they are written by row number,
         // each into the first value of its row. All seven get 0.7, so each slot from 1000 to 1006
         // takes part equally.
         for (int row = 1; row <= 7; ++row)
             p.p[row][0] = 0.7f;
     }},
};

// The slots of the structure textures.
constexpr std::pair<int, int> kStructureSheetSlots[] = {
    {600, 623}, {630, 653}, {680, 689}, {740, 763}, {140, 171}, {61, 67},    {110, 110}, {720, 722},
    {4, 4},     {11, 11},   {200, 200}, {18, 18},   {25, 25},   {400, 400},  {33, 33},   {300, 300},
    {240, 240}, {280, 281}, {340, 340}, {930, 930}, {790, 790}, {1000, 1006}};
} // namespace

// Installs the textures, runs every tile and frees the slots again before deciding whether a sheet
// is written. The checks therefore run with or without an output folder.
TEST(StructureContactSheet, EveryOverlayRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // Both ends of a range count: 600 to 623 must install 24 textures and 110 to 110 one.
    for (const auto& [first, last] : kStructureSheetSlots)
        ASSERT_EQ(built_textures_testing::InstallBuiltTextures(first, last), last - first + 1);
    // The untouched photograph comes first, as the reference for the other tiles.
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const SStructureTile& t : kStructureTiles)
    {
        SCOPED_TRACE(t.label);
        // Every run starts from the photograph and not from the previous result, so the order of
        // the tiles has no influence on them.
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        // These checks do not end the loop, so the sheet still gets the remaining tiles after one
        // has failed.
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    // Must come before the skip below, which returns from the test at once and would leave the
    // textures installed.
    for (const auto& [first, last] : kStructureSheetSlots)
        for (int slot = first; slot <= last; ++slot)
            MP_UI_FreeTexture(slot);

    // Without a folder the test is reported as skipped, unless a check above has already failed.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    // An empty return value counts as a sheet that was not written.
    EXPECT_FALSE(test_support::writeContactSheet("structure.png", tiles, 4).isEmpty());
}
