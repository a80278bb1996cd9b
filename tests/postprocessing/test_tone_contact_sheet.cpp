// The tone, light, colour and automatic-correction operators side by side on the synthetic
// landscape: the catalogue's operators at their defaults, the kernels run by name only at
// the settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet is written
// as "tone.png".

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
// Runs tone and colour operators on one synthetic landscape, requires success from each and
// gathers the results as labelled tiles. Operators from the catalogue start from its defaults,
// with a few values moved, while those in the table by name get their parameters from a setup
// function. Both kinds go through the same helper in the test, which runs the kernel and appends a
// tile. The sheet is written last, and only when an output folder is set.
struct SToneByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Puts each value into column 0 of the next row, starting at row 0: {0.7, 0.6} sets p[0][0] and
// p[1][0]. Other columns and rows are left as they are.
void rows(MP_Params& p, std::initializer_list<float> values)
{
    int r = 0;
    for (float v : values)
        p.p[r++][0] = v;
}

// Stores a curve as x, y pairs in one row, with x in steps of 0.2, so six values span 0 to 1. For
// k = 2, x = 0.4 goes to column 4 and y to column 5.
void curve(MP_Params& p, int row, std::initializer_list<float> y)
{
    int k = 0;
    for (float v : y)
    {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = v;
        ++k;
    }
}

const SToneByName kToneByName[] = {
    {MP_Kernel::HighlightProtect, "HighlightProtect",
     [](MP_Params& p) {
         rows(p, {0.3f, 1.0f, 0.6f});
     }},
    {MP_Kernel::Greyscale, "Greyscale red filter",
     [](MP_Params& p) {
         rows(p, {0.9f, 0.7f, 0.5f, 0.3f, 0.2f, 0.5f});
     }},
    {MP_Kernel::HalfWeighedBW, "HalfWeighedBW 50 %", [](MP_Params& p) { rows(p, {0.5f}); }},
    {MP_Kernel::WeighedRGB, "WeighedRGB",
     [](MP_Params& p) {
         rows(p, {0.8f, 0.8f, 0.8f});
     }},
    {MP_Kernel::DynamicLuminance, "DynamicLuminance +60 %",
     [](MP_Params& p) {
         rows(p, {0.8f, 0.6f});
     }},
    {MP_Kernel::DoubleDynamicLuminance, "DoubleDynamicLuminance",
     [](MP_Params& p) {
         rows(p, {0.7f, 0.6f});
     }},
    {MP_Kernel::BleachBypass, "BleachBypass",
     [](MP_Params& p)
     {
         rows(p, {0.8f, 0.6f});
         // All six points lie at 1, which makes the masking curve flat. It is set after the
         // sliders because curve also writes column 0 of its row.
         curve(p, MP_Controls::BleachBypass::masking.row, {1, 1, 1, 1, 1, 1});
     }},
    {MP_Kernel::SinCity, "SinCity sky blue",
     [](MP_Params& p)
     {
         // A gentle S shape: below the diagonal at 0.2 and 0.4, above it at 0.6 and 0.8, with both
         // ends fixed.
         curve(p, MP_Controls::SinCity::tone.row, {0, 0.15f, 0.35f, 0.65f, 0.85f, 1});
         operator_testing::setColour(p, MP_Controls::SinCity::key.row, 0.4f, 0.6f, 1.0f);
     }},
    {MP_Kernel::InvSinCity, "InvSinCity sky blue",
     [](MP_Params& p)
     {
         // Same curve and key colour as for SinCity, so the two tiles can be compared directly.
         curve(p, MP_Controls::InvSinCity::tone.row, {0, 0.15f, 0.35f, 0.65f, 0.85f, 1});
         operator_testing::setColour(p, MP_Controls::InvSinCity::key.row, 0.4f, 0.6f, 1.0f);
     }},
};

// The catalogue's operators, a few moved off their neutral defaults so the sheet shows them.
struct SCatalogued
{
    const char* kernel;
    int row;      // a slider moved, -1 for none
    float value;
};

// Where the row is -1 the value is ignored and the operator runs at its catalogue defaults.
const SCatalogued kCatalogued[] = {
    {MP_Kernel::GradationLagrange, -1, 0},   {MP_Kernel::LogGradationLagrange, -1, 0},
    {MP_Kernel::AdjustLuminance, 2, 0.5f},   {MP_Kernel::ColorGradation, -1, 0},
    {MP_Kernel::LogColorGradation, -1, 0},   {MP_Kernel::BasicTools, 1, 0.7f},
    {MP_Kernel::HighlightRecover, -1, 0},    {MP_Kernel::ColorIntensity, -1, 0},
    {MP_Kernel::ColorVibrance, 0, 0.9f},     {MP_Kernel::ColorFilter, 2, 0.8f},
    {MP_Kernel::LightShadow, 3, 0.8f},       {MP_Kernel::ColorLightShadow, 0, 0.9f},
    {MP_Kernel::ExposureValue, 0, 0.55f},    {MP_Kernel::BalanceShadowLight, -1, 0},
    {MP_Kernel::BalanceRGBShadowLight, -1, 0}, {MP_Kernel::percentbwpoint, -1, 0},
    {MP_Kernel::Whitebalance, -1, 0},        {MP_Kernel::RGBTransform, 1, 0.3f},
    {MP_Kernel::WeighedBW, 0, 0.5f},         {MP_Kernel::AutoRGBTransform, -1, 0},
    {MP_Kernel::BWcorrection, 0, 0.8f},      {MP_Kernel::ToneCalibrate, 0, 0.8f},
    {MP_Kernel::HistogramEqualize, -1, 0},
};
} // namespace

TEST(ToneContactSheet, EveryOperatorRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    // The result is expected, not asserted, so one failing operator still adds its tile and the
    // others go on running. The trace names the kernel concerned.
    auto add = [&](const char* kernel, const QString& label, const operator_testing::Setup& setup)
    {
        SCOPED_TRACE(kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    for (const SCatalogued& k : kCatalogued)
    {
        const int index = catalogue.kernels().indexOf(QLatin1String(k.kernel));
        // The index is used at once to fetch the entry, so a name absent from the catalogue must
        // end the test.
        ASSERT_GE(index, 0) << k.kernel;
        SOperator op = catalogueDefaults(catalogue.entry(index));
        QString label = op.strName;
        if (k.row >= 0)
        {
            op.parameters[k.row].pfValues[0] = k.value;
            label += QString(" %1").arg(double(k.value));
        }
        // Comparing as QLatin1String compares the text, not the two pointers.
        if (QLatin1String(k.kernel) == QLatin1String(MP_Kernel::Whitebalance))
        {
            // Three further columns of row 0 are set by hand, and the label below has to be kept
            // in step with them.
            op.parameters[0].pfValues[2] = 0.9f, op.parameters[0].pfValues[3] = 0.8f, op.parameters[0].pfValues[4] = 0.6f;
            label += " (0.9, 0.8, 0.6)";
        }
        // The setup holds a reference to op, so it has to be used before this pass of the loop
        // ends, which is the case as add runs the kernel at once.
        add(k.kernel, label, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); });
    }
    for (const SToneByName& k : kToneByName)
        add(k.kernel, k.label, k.setup);

    // The skip comes after all runs, so the kernels are checked even without a folder. Only the
    // writing of the 33 tiles (1 + 23 + 9) is left out.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("tone.png", tiles, 6).isEmpty());
}
