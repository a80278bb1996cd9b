// The sharpeners and glow kernels run by name side by side on the synthetic landscape, at the visible
// settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet is written as "sharpen-glow.png".

#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_Kernels.h"

#include <gtest/gtest.h>

namespace
{
// One tile of the sheet: the kernel to run, the caption under which it appears, and the function
// that fills its controls. The table below holds these rows, and the test at the end walks them in
// order, running each on the same photograph, checking the result and collecting it as a tile. A
// new sheet entry therefore needs only a new row.
struct SGlowByName
{
    const char* kernel;
    // Kernel names repeat in the table, so the label is what tells two settings of one kernel
    // apart, both on the sheet and in a failure message.
    const char* label;
    operator_testing::Setup setup;
};

// Fills the controls for a kernel whose set C declares all the names used here, which lets
// KernelSharpen and KernelRGBSharpen share one setup. Only radius and strength vary between the
// tiles; the other rows stay fixed so that the tiles remain comparable.
template <class C> void kernelRows(MP_Params& p, float radius, float strength)
{
    MP_controlsOf(p)[C::radius] = radius, MP_controlsOf(p)[C::shape] = 0.3f,
    MP_controlsOf(p)[C::strength] = strength, MP_controlsOf(p)[C::radiusFactor] = 1.0f;
    // The layer row is written at index 1, its second value, not through the plain subscript that
    // the other rows use.
    MP_controlsOf(p)[C::share] = 0.5f, MP_controlsOf(p)[C::protection] = 0.5f,
    MP_controlsOf(p)[C::detailCurve] = 0.4f, MP_controlsOf(p).at(C::layer, 1) = 100.0f;
}

// The order of the rows is the order of the tiles after the original. Variants of one kernel stand
// next to each other for comparison.
const SGlowByName kGlowByName[] = {
    {MP_Kernel::GradientSharpen, "GradientSharpen",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::GradientSharpen::reach] = 0.5f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::strength] = 0.8f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::blur] = 0.05f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::protection] = 0.3f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::detailDependence] = 0.2f;
         MP_controlsOf(p)[MP_Controls::GradientSharpen::hueKeeping] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::GradientSharpen::layer, 1) = 100.0f;
     }},
    {MP_Kernel::GradientSharpen, "GradientSharpen hue kept",
     [](MP_Params& p)
     {
         // Against the tile before, hueKeeping rises from 0.3 to 1 and strength from 0.8 to 1,
         // while protection and detailDependence drop to 0 so that neither is in play.
         MP_controlsOf(p)[MP_Controls::GradientSharpen::reach] = 0.5f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::strength] = 1.0f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::blur] = 0.05f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::protection] = 0.0f,
         MP_controlsOf(p)[MP_Controls::GradientSharpen::detailDependence] = 0.0f;
         MP_controlsOf(p)[MP_Controls::GradientSharpen::hueKeeping] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::GradientSharpen::layer, 1) = 100.0f;
     }},
    {MP_Kernel::KernelSharpen, "KernelSharpen radius 0.3",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelSharpen>(p, 0.3f, 0.8f); }},
    {MP_Kernel::KernelSharpen, "KernelSharpen full radius",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelSharpen>(p, 1.0f, 1.0f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen radius 0.3",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelRGBSharpen>(p, 0.3f, 0.8f); }},
    {MP_Kernel::KernelRGBSharpen, "KernelRGBSharpen full radius",
     [](MP_Params& p) { kernelRows<MP_Controls::KernelRGBSharpen>(p, 1.0f, 1.0f); }},
    {MP_Kernel::LocalKernelSharpen, "LocalKernelSharpen r 3",
     [](MP_Params& p)
     {
         // The caption's "r 3" goes with the control value 0.17, so a change to one needs the
         // other changed too.
         MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::radius] = 0.17f,
         MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::strength] = 1.0f,
         MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::protection] = 0.3f,
         MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::detailCurve] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::LocalKernelSharpen::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Kirlian, "Kirlian orange corona",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Kirlian::smoothing] = 0.2f,
         MP_controlsOf(p)[MP_Controls::Kirlian::persistence] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Kirlian::intensity] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Kirlian::base] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Kirlian::direction] = 0.2f;
         // The target row holds three values: the subscript writes the first and at() the second
         // and third. Here 1.0, 0.6, 0.2 gives the orange of the caption.
         MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Kirlian::target] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::Kirlian::target, 1) = 0.6f,
         MP_controlsOf(p).at(MP_Controls::Kirlian::target, 2) = 0.2f;
         MP_controlsOf(p).at(MP_Controls::Kirlian::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Kirlian, "Kirlian blue, straight",
     [](MP_Params& p)
     {
         // The second Kirlian tile contrasts with the first: direction and noise are 0, bending
         // falls from 0.7 to 0.5, and the target 0.2, 0.5, 1.0 is blue.
         MP_controlsOf(p)[MP_Controls::Kirlian::smoothing] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Kirlian::persistence] = 0.8f,
         MP_controlsOf(p)[MP_Controls::Kirlian::intensity] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Kirlian::base] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Kirlian::direction] = 0.0f;
         MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.5f,
         MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.0f,
         MP_controlsOf(p)[MP_Controls::Kirlian::target] = 0.2f,
         MP_controlsOf(p).at(MP_Controls::Kirlian::target, 1) = 0.5f,
         MP_controlsOf(p).at(MP_Controls::Kirlian::target, 2) = 1.0f;
         MP_controlsOf(p).at(MP_Controls::Kirlian::layer, 1) = 100.0f;
     }},
    {MP_Kernel::SoftKirlian, "SoftKirlian",
     [](MP_Params& p)
     {
         // Smoothing and pathLength match the FluidKirlian row, which differs only in a flow of
         // 0.9, so those two tiles can be compared directly.
         MP_controlsOf(p)[MP_Controls::SoftKirlian::smoothing] = 0.3f,
         MP_controlsOf(p)[MP_Controls::SoftKirlian::pathLength] = 0.6f,
         MP_controlsOf(p)[MP_Controls::SoftKirlian::flow] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::SoftKirlian::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Fire, "Fire",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Fire::smoothing] = 0.2f,
         MP_controlsOf(p)[MP_Controls::Fire::persistence] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.25f,
         MP_controlsOf(p)[MP_Controls::Fire::glow] = 0.5f, MP_controlsOf(p)[MP_Controls::Fire::drift] = 0.6f;
         MP_controlsOf(p)[MP_Controls::Fire::bending] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Fire::flame] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::Fire::flame, 1) = 0.45f,
         MP_controlsOf(p).at(MP_Controls::Fire::flame, 2) = 0.05f,
         MP_controlsOf(p).at(MP_Controls::Fire::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Smoke, "Smoke",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Smoke::smoothing] = 0.1f,
         MP_controlsOf(p)[MP_Controls::Smoke::density] = 0.9f,
         MP_controlsOf(p)[MP_Controls::Smoke::drift] = 0.55f,
         MP_controlsOf(p)[MP_Controls::Smoke::gradient] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Smoke::turbulence] = 0.6f;
         // Nearly equal values with a slightly higher third one, 0.85, 0.85, 0.9, make a light
         // grey with a touch of blue.
         MP_controlsOf(p)[MP_Controls::Smoke::variation] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Smoke::colour] = 0.85f,
         MP_controlsOf(p).at(MP_Controls::Smoke::colour, 1) = 0.85f,
         MP_controlsOf(p).at(MP_Controls::Smoke::colour, 2) = 0.9f,
         MP_controlsOf(p).at(MP_Controls::Smoke::layer, 1) = 100.0f;
     }},
    {MP_Kernel::FluidKirlian, "FluidKirlian",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::FluidKirlian::smoothing] = 0.3f,
         MP_controlsOf(p)[MP_Controls::FluidKirlian::pathLength] = 0.6f,
         MP_controlsOf(p)[MP_Controls::FluidKirlian::flow] = 0.9f,
         MP_controlsOf(p).at(MP_Controls::FluidKirlian::layer, 1) = 100.0f;
     }},
};
} // namespace

// The checks in the loop are EXPECT, not ASSERT, so one failing kernel does not keep the others
// from running.
TEST(SharpenGlowContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const SGlowByName& k : kGlowByName)
    {
        SCOPED_TRACE(k.label);
        // Each run starts from the untouched photograph, never from the previous kernel's result,
        // so the tiles do not depend on their order.
        const operator_testing::SRun r = operator_testing::runContactTile(k.kernel, photo, w, h, k.setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // Success alone would also pass a kernel that changes nothing. On the 16-bit scale 1000 is
        // about 1.5 percent of 65535, and a difference of exactly 1000 still fails.
        EXPECT_GT(operator_testing::maxDifference(r.image, photo), 1000);
        tiles.push_back({k.label, test_support::contactImage(r.image, w, h)});
    }
    // The skip leaves the test at once, so it has to stay behind the loop: without a folder the
    // kernels are still run and checked, and only the writing is left out.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("sharpen-glow.png", tiles, 4).isEmpty());
}
