// The sharpeners and glow kernels run by name side by side on the synthetic landscape, at the visible
// settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet is written as "sharpen-glow.png".

#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_Kernels.h"

#include <gtest/gtest.h>

namespace
{
// One tile of the sheet: the kernel run by name, the caption under its tile, and a setup that
// fills the parameter rows before the run.
struct SGlowByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// KernelSharpen and KernelRGBSharpen share these rows, so only the radius and strength differ
// between their tiles. Row 7, the row after the seven sliders, gets 100 in its second column. The
// catalogue test finds the combo in that same row.
void kernelRows(MP_Params& p, float radius, float strength)
{
    p.p[0][0] = radius, p.p[1][0] = 0.3f, p.p[2][0] = strength, p.p[3][0] = 1.0f;
    p.p[4][0] = 0.5f, p.p[5][0] = 0.5f, p.p[6][0] = 0.4f, p.p[7][1] = 100.0f;
}

const SGlowByName kGlowByName[] = {
    {MP_Kernel::GradientSharpen, "GradientSharpen",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.8f, p.p[2][0] = 0.05f, p.p[3][0] = 0.3f, p.p[4][0] = 0.2f;
         p.p[5][0] = 0.3f, p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::GradientSharpen, "GradientSharpen hue kept",
     [](MP_Params& p)
     {
         // Row 5 at 1.0 is the row the catalogue calls "Farbton halten". The protection rows 3 and
         // 4 are zeroed so that only strength and hue keeping act.
         p.p[0][0] = 0.5f, p.p[1][0] = 1.0f, p.p[2][0] = 0.05f, p.p[3][0] = 0.0f, p.p[4][0] = 0.0f;
         p.p[5][0] = 1.0f, p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::KernelSharpen, "KernelSharpen radius 0.3", [](MP_Params& p) { kernelRows(p, 0.3f, 0.8f); }},
    {MP_Kernel::KernelSharpen, "KernelSharpen full radius", [](MP_Params& p) { kernelRows(p, 1.0f, 1.0f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen radius 0.3",
     [](MP_Params& p) { kernelRows(p, 0.3f, 0.8f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen full radius",
     [](MP_Params& p) { kernelRows(p, 1.0f, 1.0f); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r 3",
     [](MP_Params& p)
     { p.p[0][0] = 0.17f, p.p[1][0] = 1.0f, p.p[2][0] = 0.3f, p.p[3][0] = 0.3f, p.p[4][1] = 100.0f; }},
    {MP_Kernel::Kirlian, "Kirlian orange corona",
     [](MP_Params& p)
     {
         // Columns 2 to 4 of row 7 hold the colour, here 1.0, 0.6, 0.2. The combo then moves down
         // to row 8, one past the colour row.
         p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.7f, p.p[3][0] = 0.7f, p.p[4][0] = 0.2f;
         p.p[5][0] = 0.7f, p.p[6][0] = 0.3f, p.p[7][2] = 1.0f, p.p[7][3] = 0.6f, p.p[7][4] = 0.2f;
         p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::Kirlian, "Kirlian blue, straight",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.4f, p.p[1][0] = 0.8f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.0f;
         p.p[5][0] = 0.5f, p.p[6][0] = 0.0f, p.p[7][2] = 0.2f, p.p[7][3] = 0.5f, p.p[7][4] = 1.0f;
         p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::SoftKirlian, "SoftKirlian",
     [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 1.0f, p.p[3][1] = 100.0f; }},
    {MP_Kernel::Fire, "Fire",
     [](MP_Params& p)
     {
         // Row 6, listed as "Frei" in the catalogue, stays unset here.
         p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.25f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f;
         p.p[5][0] = 0.4f, p.p[7][2] = 1.0f, p.p[7][3] = 0.45f, p.p[7][4] = 0.05f, p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::Smoke, "Smoke",
     [](MP_Params& p)
     {
         // Row 1, the catalogue's "Frei", stays unset. The colour 0.85, 0.85, 0.9 matches
         // kSmokeGrey.
         p.p[0][0] = 0.1f, p.p[2][0] = 0.9f, p.p[3][0] = 0.55f, p.p[4][0] = 0.4f, p.p[5][0] = 0.6f;
         p.p[6][0] = 0.3f, p.p[7][2] = 0.85f, p.p[7][3] = 0.85f, p.p[7][4] = 0.9f, p.p[8][1] = 100.0f;
     }},
    {MP_Kernel::FluidKirlian, "FluidKirlian",
     [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.9f, p.p[3][1] = 100.0f; }},
};
} // namespace

TEST(SharpenGlowContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const SGlowByName& k : kGlowByName)
    {
        SCOPED_TRACE(k.label);
        const operator_testing::SRun r = operator_testing::runContactTile(k.kernel, photo, w, h, k.setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // Each kernel must move at least one sample by more than 1000 out of 65535, so a run that
        // leaves the image almost unchanged fails.
        EXPECT_GT(operator_testing::maxDifference(r.image, photo), 1000);
        tiles.push_back({k.label, test_support::contactImage(r.image, w, h)});
    }
    // The kernels are run and checked before this skip, so without the folder only the writing of
    // the sheet is left out.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("sharpen-glow.png", tiles, 4).isEmpty());
}
