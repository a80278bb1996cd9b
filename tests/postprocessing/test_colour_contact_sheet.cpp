// The colour operators side by side on the synthetic landscape: the catalogue's operators at
// their defaults (a few moved off neutral so the sheet shows them), the kernels run by name
// only at the settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet is
// written as "colour.png". And the colour harmonic's reference pictures as the program ships
// them, loaded into their slots by the texture loader.

#include "CatalogueTestSupport.h"
#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"
#include "engine/tone_testing.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_State.h"
#include "model/ColorSpaceMatrices.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessingRun.h"
#include "postprocessing/textures/SystemTextures.h"
#include "engine/built_textures_testing.h"

#include <cstring>

#include <gtest/gtest.h>

namespace
{
using tone_testing::layer;
using tone_testing::setControls;
using tone_testing::sliders;
using tone_testing::spline;

// A tile for a kernel that is run by its name alone: the setup writes the parameter rows directly,
// and no catalogue entry is looked up.
struct SColourByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Every setup except that of ColorSpaceConversion also fills the kernel's layer row, always with
// the same two arguments, 0 and 100. A kernel may appear more than once with different settings,
// as ColorHarmonic does.
const SColourByName kColourByName[] = {
    {MP_Kernel::ColorMix, "ColorMix 50 % amber",
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::ColorMix::amount, 0.5f}});
         operator_testing::setColour(p, MP_Controls::ColorMix::colour.row, 1.0f, 0.7f, 0.3f);
         layer(p, MP_Controls::ColorMix::layer.row, 0, 100);
     }},
    {MP_Kernel::ColorTint, "ColorTint 40 %",
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::ColorTint::amount, 0.4f}});
         // The six curve values fall evenly from 1 to 0, so the tint is strongest at one end of
         // the curve's range and gone at the other.
         spline(p, MP_Controls::ColorTint::curve.row, {1, 0.8f, 0.6f, 0.4f, 0.2f, 0});
         layer(p, MP_Controls::ColorTint::layer.row, 0, 100);
     }},
    {MP_Kernel::RedEyes, "RedEyes",
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::RedEyes::strength, 0.9f}});
         layer(p, MP_Controls::RedEyes::layer.row, 0, 100);
     }},
    {MP_Kernel::SoftContour, "SoftContour",
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::SoftContour::size, 0.5f}, {MP_Controls::SoftContour::strength, 0.8f}});
         layer(p, MP_Controls::SoftContour::layer.row, 0, 100);
     }},
    {MP_Kernel::SoftRGBContrast, "SoftRGBContrast",
     [](MP_Params& p)
     {
         setControls(
             p, {{MP_Controls::SoftRGBContrast::size, 0.5f}, {MP_Controls::SoftRGBContrast::strength, 0.6f}});
         layer(p, MP_Controls::SoftRGBContrast::layer.row, 0, 100);
     }},
    {MP_Kernel::SoftBorderlight, "SoftBorderlight",
     [](MP_Params& p)
     {
         // The four sides have their own strengths. With 0.6 at the bottom, 0.2 left and right and
         // 0 at the top, the tile shows that they act separately.
         setControls(p, {{MP_Controls::SoftBorderlight::size, 0.3f},
                         {MP_Controls::SoftBorderlight::strength, 0.7f},
                         {MP_Controls::SoftBorderlight::left, 0.2f},
                         {MP_Controls::SoftBorderlight::right, 0.2f},
                         {MP_Controls::SoftBorderlight::top, 0.0f},
                         {MP_Controls::SoftBorderlight::bottom, 0.6f}});
         // A curve of 1 at all six points, so the masking treats the whole range alike and the
         // side settings alone shape the tile.
         spline(p, MP_Controls::SoftBorderlight::masking.row, {1, 1, 1, 1, 1, 1});
         layer(p, MP_Controls::SoftBorderlight::layer.row, 0, 100);
     }},
    {MP_Kernel::Negative, "Negative",
     [](MP_Params& p) { layer(p, MP_Controls::Negative::layer.row, 0, 100); }},
    {MP_Kernel::Sepia, "Sepia",
     [](MP_Params& p)
     {
         // Flat at 0.8, so the curve gives the same value over its whole range and the tone colour
         // alone sets the look.
         spline(p, MP_Controls::Sepia::curve.row, {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
         operator_testing::setColour(p, MP_Controls::Sepia::tone.row, 0.9f, 0.7f, 0.45f);
         layer(p, MP_Controls::Sepia::layer.row, 0, 100);
     }},
    {MP_Kernel::ColorSpectrum, "ColorSpectrum blues",
     [](MP_Params& p)
     {
         // Six of the eight colours share 0.5; only the two blues are raised to 0.9, which is what
         // the tile is meant to show.
         setControls(p, {{MP_Controls::ColorSpectrum::red, 0.5f},
                         {MP_Controls::ColorSpectrum::orange, 0.5f},
                         {MP_Controls::ColorSpectrum::yellow, 0.5f},
                         {MP_Controls::ColorSpectrum::green, 0.5f},
                         {MP_Controls::ColorSpectrum::skyBlue, 0.9f},
                         {MP_Controls::ColorSpectrum::royalBlue, 0.9f},
                         {MP_Controls::ColorSpectrum::purple, 0.5f},
                         {MP_Controls::ColorSpectrum::magenta, 0.5f}});
         layer(p, MP_Controls::ColorSpectrum::layer.row, 0, 100);
     }},
    {MP_Kernel::ColorSpaceConversion, "ColorSpaceConversion space 2",
     [](MP_Params& p)
     {
         // This kernel reads matrices and not sliders, so the setup writes whole parameter rows:
         // the nine values of the 3 x 3 matrix of space 2 go to row 3, those of the XYZ to sRGB
         // matrix to row 4. Both come from the same table, and swapping the rows would exchange
         // the two steps of the conversion.
         std::copy(ColorSpaceMatrix(2), ColorSpaceMatrix(2) + 9, p.p[3]);
         std::copy(ColorSpaceMatrix(kXyzToSrgbRow), ColorSpaceMatrix(kXyzToSrgbRow) + 9, p.p[4]);
     }},
    {MP_Kernel::Polfilter, "Polfilter",
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::Polfilter::strength, 0.7f},
                         {MP_Controls::Polfilter::highlightLevel, 0.5f},
                         {MP_Controls::Polfilter::highlightColour, 0.6f}});
         layer(p, MP_Controls::Polfilter::layer.row, 0, 100);
     }},
    {MP_Kernel::Pastell, "Pastell",
     [](MP_Params& p)
     {
         setControls(p, {{MP_Controls::Pastell::strength, 0.7f},
                         {MP_Controls::Pastell::contrast, 0.5f},
                         {MP_Controls::Pastell::smoothing, 0.5f}});
         layer(p, MP_Controls::Pastell::layer.row, 0, 100);
     }},
    {MP_Kernel::ColorHarmonic, "ColorHarmonic sunset",
     [](MP_Params& p)
     {
         // The reference slider selects one of the thirty pictures by a fraction from 0 to 1, so 0
         // is the first.
         setControls(p, {{MP_Controls::ColorHarmonic::reference, 0.0f},
                         {MP_Controls::ColorHarmonic::strength, 0.8f},
                         {MP_Controls::ColorHarmonic::brightness, 0.5f},
                         {MP_Controls::ColorHarmonic::contrast, 0.5f},
                         {MP_Controls::ColorHarmonic::saturation, 0.5f},
                         {MP_Controls::ColorHarmonic::sky, 1.0f},
                         {MP_Controls::ColorHarmonic::skin, 1.0f}});
         layer(p, MP_Controls::ColorHarmonic::layer.row, 0, 100);
     }},
    {MP_Kernel::ColorHarmonic, "ColorHarmonic teal/orange",
     [](MP_Params& p)
     {
         // With thirty pictures the indices run from 0 to 29, so index i is written as i / 29.
         // Here 25 / 29 means index 25, the twenty-sixth picture.
         setControls(p, {{MP_Controls::ColorHarmonic::reference, 25.0f / 29.0f},
                         {MP_Controls::ColorHarmonic::strength, 1.0f},
                         {MP_Controls::ColorHarmonic::brightness, 0.5f},
                         {MP_Controls::ColorHarmonic::contrast, 0.55f},
                         {MP_Controls::ColorHarmonic::saturation, 0.55f},
                         {MP_Controls::ColorHarmonic::sky, 1.0f},
                         {MP_Controls::ColorHarmonic::skin, 0.5f}});
         layer(p, MP_Controls::ColorHarmonic::layer.row, 0, 100);
     }},
};

// A tile for an operator that the built-in catalogue offers. It starts from the catalogue's
// defaults and moves at most one slider.
struct SCatalogued
{
    const char* kernel;
    int row; // a slider moved, -1 for none
    float value;
};

// Rows with -1 run at their defaults, and their value is not read. Every result has to differ from
// the photograph, so an operator whose defaults are neutral needs a slider moved here.
const SCatalogued kCatalogued[] = {
    {MP_Kernel::HSL, 0, 0.6f},           {MP_Kernel::AdjustHSL, 0, 0.7f},          {MP_Kernel::HueShift, 4, 0.7f},
    {MP_Kernel::HueExpose, 4, 0.2f},     {MP_Kernel::SoftContrast, -1, 0},         {MP_Kernel::LuminanceContrast, -1, 0},
    {MP_Kernel::SoftDetail, -1, 0},      {MP_Kernel::GammaColor, 2, 0.7f},         {MP_Kernel::SigmoidColor, 1, 0.8f},
    {MP_Kernel::ColorPalette, 4, 0.9f},  {MP_Kernel::ColorBalance, 0, 0.35f},      {MP_Kernel::ColorExchange, 0, 0.5f},
    {MP_Kernel::ChromaticZoom, 2, 1.0f}, {MP_Kernel::ColorTemperature, 0, 0.6f},   {MP_Kernel::ReduceFog, 0, 0.6f},
    {MP_Kernel::FlattenLuminance, -1, 0},
};
} // namespace

// Runs the catalogued operators first and then the kernels by name, all through the same helper,
// and writes the sheet only if a folder is set.
TEST(ColourContactSheet, EveryOperatorRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // The two ColorHarmonic tiles read these pictures, so all thirty have to be in their slots
    // before the kernels run.
    ASSERT_EQ(built_textures_testing::InstallBuiltTextures(MP_COLOR_HARMONIC_FIRST_SLOT, MP_COLOR_HARMONIC_LAST_SLOT), 30);
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    // The one path for both tables: runs the kernel on the original photograph, checks it, and
    // appends the result to the tiles. The checks do not end the test, so a failing operator still
    // gets its tile and the others still follow. The trace adds the kernel's name to failure
    // messages and lasts for one call.
    auto add = [&](const char* kernel, const QString& label, const operator_testing::Setup& setup)
    {
        SCOPED_TRACE(kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_NE(r.image, photo);
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    for (const SCatalogued& k : kCatalogued)
    {
        const int index = catalogue.kernels().indexOf(QLatin1String(k.kernel));
        // indexOf gives -1 for a name the catalogue lacks, so this has to stop the test before the
        // index is used to fetch an entry.
        ASSERT_GE(index, 0) << k.kernel;
        // A local operator for this round of the loop, so moving its slider has no effect on the
        // next tile.
        SOperator op = catalogueDefaults(catalogue.entry(index));
        QString label = op.strName;
        if (k.row >= 0)
        {
            // Changes only the first value of the row. The caption then gets the number appended,
            // so the HSL tile reads as the operator's name followed by 0.6.
            op.parameters[k.row].pfValues[0] = k.value;
            label += QString(" %1").arg(double(k.value));
        }
        // The setup holds op by reference. That works because add runs the kernel before it
        // returns, while op still exists; storing the setup for later would leave it dangling.
        add(k.kernel, label, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); });
    }
    for (const SColourByName& k : kColourByName)
        add(k.kernel, k.label, k.setup);

    // The skip comes last, so all operators have been checked even when no sheet is wanted.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("colour.png", tiles, 6).isEmpty());
}

// The program's "textures" folder holds the thirty reference pictures; asked for, the texture
// loader puts them into slots 950..979 as drawn, and the colour harmonic grades with them.
TEST(ColourReferenceTextures, LoadFromTheProgramsTextureFolder)
{
    // The test above fills the colour harmonic's slots with built textures. Emptying them first
    // makes sure that what is found below was put there by the loader.
    MP_ResetTextureSlots();
    const STextureFolders folders{QString(), QString(), QString(NIVOREL_TEXTURES_DIR) + "/"};
    const SSystemTextureRow* harmonic = nullptr;
    for (const SSystemTextureRow& row : systemTextureTable())
        if (std::strcmp(row.prefix, "2d_harmonic") == 0) harmonic = &row;
    // The row is searched by its prefix, and the test stops here if the table has none, since
    // everything below reads from it.
    ASSERT_NE(harmonic, nullptr);
    ASSERT_EQ(harmonic->last - harmonic->first + 1, 30);
    // Finds where the first reference picture stands in the list of generated textures. The loop
    // below uses index + i, so it relies on the thirty pictures following one another there in the
    // same order as the files.
    int index = 0;
    while (index < MP_generatedTextureCount() &&
           std::strcmp(MP_generatedTexture(index).fileName, "2d_harmonic01.dat") != 0)
        ++index;
    for (int i = 0; i < 30; ++i)
    {
        const int slot = harmonic->slot + i;
        // The tag marks the slot as asked for and has to be set before the loader is called.
        MP_UI_SetTextureTag(slot, 1);
        // The 6 is the number of bytes per pixel, three channels of 16 bits, and is checked again
        // on the loaded slot below.
        loadTextureFile(folders, systemTextureName(*harmonic, i), slot, harmonic->width, harmonic->height, 6,
                        harmonic->kind, harmonic->halved, harmonic->eightBit);
        // Width and pixel size are checked with ASSERT before the comparison, which reads 50 * 50
        // * 3 = 7500 samples from the slot.
        ASSERT_EQ(MP_UI_GetTextureWidth(slot), 50) << slot;
        ASSERT_EQ(MP_UI_GetTextureBytesPerPixel(slot), 6) << slot;
        std::vector<std::uint16_t> drawn(50 * 50 * 3);
        // Draws the same picture afresh and compares it sample for sample with the file's content.
        // A change to the drawing therefore has to come with newly written files, or this fails.
        MP_drawGeneratedTexture(index + i, drawn.data());
        ASSERT_TRUE(std::equal(drawn.begin(), drawn.end(), MP_UI_GetTextureData(slot))) << slot;
    }
    const int w = 60, h = 40;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    const operator_testing::SRun r =
        operator_testing::runContactTile(MP_Kernel::ColorHarmonic, photo, w, h,
                                         [](MP_Params& p)
                                         {
                                             // Reference 1.0 takes the last of the thirty pictures
                                             // at full strength. The kernel now works with
                                             // pictures that came from files and not from the
                                             // built-in drawing.
                                             setControls(p, {{MP_Controls::ColorHarmonic::reference, 1.0f},
                                                             {MP_Controls::ColorHarmonic::strength, 1.0f}});
                                             layer(p, MP_Controls::ColorHarmonic::layer.row, 0, 100);
                                         });
    EXPECT_EQ(r.result, MP_SUCCESS);
    EXPECT_NE(r.image, photo);
    // Leaves the slots empty, so a later test cannot pass on pictures loaded here.
    MP_ResetTextureSlots();
}
