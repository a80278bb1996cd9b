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
// One row of the table: a kernel and the control values to run it with. Both tests walk the same
// rows, so a new row is run on the landscape and also looked up in the built-in catalogue.
struct SLookTile
{
    // The name the kernel is run by and looked up by. It need not be unique: Polygonize has two
    // rows.
    const char* kernel;
    // Names the tile on the sheet and the row in failure traces, so rows that share a kernel need
    // different labels.
    const char* label;
    // Writes only the controls it names; the others stay as they were when the setup was called.
    operator_testing::Setup setup;
};

// Fills one parameter row with a flat curve: six points stored as x, y pairs, x in the even
// columns and y in the odd ones. The row must hold at least twelve values.
void lookTileCurve(MP_Params& p, int row, float level)
{
    // With level 1 the row becomes 0, 1, 0.2, 1, 0.4, 1 and so on up to x = 1.0 at k = 5, so the
    // points span 0 to 1 evenly.
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// Each setup must visibly change the landscape, because the test below fails a kernel that returns
// its input. The setups capture nothing and so carry no state from one row to the next.
const SLookTile kLookTiles[] = {
    {MP_Kernel::Psycho, "Psycho rainbow bands",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Psycho::hue] = 0.6f,
         MP_controlsOf(p)[MP_Controls::Psycho::saturation] = 0.7f,
         MP_controlsOf(p)[MP_Controls::Psycho::hueChange] = 0.3f;
     }},
    {MP_Kernel::ColorSolarize, "ColorSolarize",
     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::ColorSolarize::strength] = 0.4f; }},
    {MP_Kernel::BlackWhite, "BlackWhite radius 24",
     [](MP_Params& p)
     {
         // The two scalars go through the controls accessor, while the curve takes a whole row and
         // is written by row number.
         MP_controlsOf(p)[MP_Controls::BlackWhite::radius] = 0.2f,
         MP_controlsOf(p)[MP_Controls::BlackWhite::threshold] = 0.5f,
         lookTileCurve(p, MP_Controls::BlackWhite::masking.row, 1.0f);
     }},
    {MP_Kernel::Polygonize, "Polygonize triangles, outlines",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Polygonize::count] = 0.25f,
         MP_controlsOf(p)[MP_Controls::Polygonize::outline] = 1.0f;
         // A colour is three values in one row, so it is addressed by its row like the curve
         // above.
         operator_testing::setColour(p, MP_Controls::Polygonize::outlineColour.row, 0.15f, 0.15f, 0.2f);
     }},
    {MP_Kernel::Polygonize, "Polygonize cells, merged, wax",
     [](MP_Params& p)
     {
         // Second row for the same kernel, with quads, merge and wax set where the first sets the
         // outline.
         MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Polygonize::count] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Polygonize::wax] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Polygonize::quads] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Polygonize::merge] = 0.3f;
     }},
    {MP_Kernel::Kaleidoskop, "Kaleidoskop 6 segments",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Kaleidoskop::segments] = 0.25f,
         MP_controlsOf(p)[MP_Controls::Kaleidoskop::twist] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Kaleidoskop::zoom] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Kaleidoskop::spread] = 0.2f;
         // The centre has two components: the plain index sets the first and at(..., 1) the
         // second. Both lines are needed to put it at 0.5, 0.5.
         MP_controlsOf(p)[MP_Controls::Kaleidoskop::centre] = 0.5f,
         MP_controlsOf(p).at(MP_Controls::Kaleidoskop::centre, 1) = 0.5f;
     }},
    {MP_Kernel::Aging, "Aging",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Aging::age] = 0.8f, MP_controlsOf(p)[MP_Controls::Aging::grain] = 0.5f;
         operator_testing::setColour(p, MP_Controls::Aging::toning.row, 0.85f, 0.65f, 0.35f);
     }},
    {MP_Kernel::StyleButtercream, "StyleButtercream",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StyleButtercream::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleButtercream::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleButtercream::grain] = 0.1f;
         operator_testing::setColour(p, MP_Controls::StyleButtercream::colour.row, 0.95f, 0.85f, 0.6f);
     }},
    {MP_Kernel::StyleHolga, "StyleHolga",
     [](MP_Params& p)
     {
         // StyleHolga and StyleLomo get identical values, and StyleOrton the same ones without a
         // centre, so the differences between these tiles come from the kernels. Change them
         // together to keep that comparison.
         MP_controlsOf(p)[MP_Controls::StyleHolga::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleHolga::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleHolga::grain] = 0.1f,
         MP_controlsOf(p)[MP_Controls::StyleHolga::centre] = 0.5f,
         MP_controlsOf(p).at(MP_Controls::StyleHolga::centre, 1) = 0.5f;
     }},
    {MP_Kernel::StyleOrton, "StyleOrton",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StyleOrton::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleOrton::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleOrton::grain] = 0.1f;
     }},
    {MP_Kernel::StyleLomo, "StyleLomo",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StyleLomo::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleLomo::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleLomo::grain] = 0.1f,
         MP_controlsOf(p)[MP_Controls::StyleLomo::centre] = 0.5f,
         MP_controlsOf(p).at(MP_Controls::StyleLomo::centre, 1) = 0.5f;
     }},
    {MP_Kernel::StyleDurede, "StyleDurede",
     [](MP_Params& p)
     {
         // Here colour is a single value, unlike StyleButtercream::colour, which is a row of
         // three.
         MP_controlsOf(p)[MP_Controls::StyleDurede::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleDurede::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleDurede::details] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleDurede::colour] = 0.3f;
     }},
    {MP_Kernel::StyleLithPrint, "StyleLithPrint",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StyleLithPrint::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleLithPrint::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleLithPrint::grain] = 0.1f;
         operator_testing::setColour(p, MP_Controls::StyleLithPrint::toning.row, 0.8f, 0.6f, 0.4f);
     }},
    {MP_Kernel::StyleInfrared, "StyleInfrared",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StyleInfrared::strength] = 0.8f,
         MP_controlsOf(p)[MP_Controls::StyleInfrared::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleInfrared::grain] = 0.1f;
     }},
    {MP_Kernel::StyleHighKey, "StyleHighKey",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StyleHighKey::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleHighKey::details] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleHighKey::colour] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleHighKey::softness] = 0.3f,
         MP_controlsOf(p)[MP_Controls::StyleHighKey::tint] = 0.2f;
     }},
    {MP_Kernel::StyleLowKey, "StyleLowKey",
     [](MP_Params& p)
     {
         // The same four values as StyleHighKey, which sets a tint as well, so the two tiles
         // compare at equal settings.
         MP_controlsOf(p)[MP_Controls::StyleLowKey::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::StyleLowKey::details] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleLowKey::colour] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleLowKey::softness] = 0.3f;
     }},
    {MP_Kernel::StyleCross, "StyleCross",
     [](MP_Params& p)
     {
         // No strength is set for this one; red, green and blue get a value each, deliberately
         // unequal.
         MP_controlsOf(p)[MP_Controls::StyleCross::red] = 0.75f,
         MP_controlsOf(p)[MP_Controls::StyleCross::green] = 0.45f,
         MP_controlsOf(p)[MP_Controls::StyleCross::blue] = 0.3f,
         MP_controlsOf(p)[MP_Controls::StyleCross::dynamics] = 0.5f,
         MP_controlsOf(p)[MP_Controls::StyleCross::grain] = 0.1f;
         MP_controlsOf(p)[MP_Controls::StyleCross::borderLight] = 0.4f;
     }},
    {MP_Kernel::StyleIndianSummer, "StyleIndianSummer",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::StyleIndianSummer::strength] = 0.9f,
         MP_controlsOf(p)[MP_Controls::StyleIndianSummer::value] = 0.55f,
         MP_controlsOf(p)[MP_Controls::StyleIndianSummer::saturation] = 0.6f,
         MP_controlsOf(p)[MP_Controls::StyleIndianSummer::grain] = 0.1f,
         MP_controlsOf(p)[MP_Controls::StyleIndianSummer::bloom] = 0.3f;
     }},
};
} // namespace

TEST(LooksContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    // Const, so every kernel starts from the same picture and not from the result of the one
    // before.
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const SLookTile& t : kLookTiles)
    {
        SCOPED_TRACE(t.label);
        const operator_testing::SRun r = operator_testing::runContactTile(t.kernel, photo, w, h, t.setup);
        // Non-fatal checks: a failing kernel is reported under its label, and the remaining rows
        // still run.
        EXPECT_EQ(r.result, MP_SUCCESS);
        // Compares all samples, so a single differing one is enough to pass. It catches a kernel
        // that succeeds without doing anything, not a wrong look.
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    // The skip returns from the test, so it has to stay after the loop: the kernels are checked
    // even when no sheet is wanted. A failure recorded above still counts as a failure, not as a
    // skip.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("looks.png", tiles, 5).isEmpty());
}

// The look kernels belong to add-on catalogues: the built-in one names none of them.
TEST(LooksCatalogue, BuiltInCatalogueOffersNone)
{
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // Fatal on purpose: in an empty catalogue every lookup below would give -1 and the test would
    // pass without proving anything.
    ASSERT_FALSE(catalogue.kernels().isEmpty());
    for (const SLookTile& t : kLookTiles)
        EXPECT_EQ(catalogue.kernels().indexOf(QLatin1String(t.kernel)), -1) << t.kernel;
}
