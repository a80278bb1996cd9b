// The tone-mapping, Retinex, iterative tone-mapping and glow kernels side by side on the
// synthetic landscape: "Tonemapping Fattal" at the catalogue's defaults, the kernels run by
// name only at the settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet
// is written as "tonemapping.png".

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
// One kernel run by name: the kernel, its tile label, and a setup that fills the parameter rows.
struct STonemappingByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Radius, intensity, light compression; the masking spline flat at 1 and the layer at 100 %.
operator_testing::Setup tonemappingRows(float radius, float intensity, float light)
{
    // Captures by value, since the returned setup is kept in the table long after this call
    // returns.
    return [=](MP_Params& p)
    {
        p.p[0][0] = radius;
        p.p[1][0] = intensity;
        p.p[2][0] = light;
        // Six spline points, x = 0..1 in steps of 0.2 and every y = 1, in columns 0..11 of row 5.
        for (int k = 0; k < 6; ++k)
        {
            p.p[5][2 * k] = 0.2f * float(k);
            p.p[5][2 * k + 1] = 1.0f;
        }
        p.p[6][1] = 100.0f;
    };
}

// Each label's percentage is the intensity argument: 0.5 gives "50 %". The Retinex kernels use
// radius 0.5 and light 0.5 instead of 0.2 and 0.25.
const STonemappingByName kTonemappingByName[] = {
    {MP_Kernel::TMmeandiff, "TMmeandiff 50 %", tonemappingRows(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMmeanlog, "TMmeanlog 60 %", tonemappingRows(0.2f, 0.6f, 0.25f)},
    {MP_Kernel::TMmeanlin, "TMmeanlin 60 %", tonemappingRows(0.2f, 0.6f, 0.25f)},
    {MP_Kernel::TMmeanexp, "TMmeanexp 60 %", tonemappingRows(0.2f, 0.6f, 0.25f)},
    {MP_Kernel::TMintense, "TMintense 50 %", tonemappingRows(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMgradlum, "TMgradlum 50 %", tonemappingRows(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMconstgradlum, "TMconstgradlum 50 %", tonemappingRows(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMsigmoid, "TMsigmoid 50 %", tonemappingRows(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMlummeangrad, "TMlummeangrad 30 %", tonemappingRows(0.2f, 0.3f, 0.25f)},
    {MP_Kernel::TMitercontrast, "TMitercontrast 65 %", tonemappingRows(0.2f, 0.65f, 0.25f)},
    {MP_Kernel::TMiterbrillance, "TMiterbrillance 65 %", tonemappingRows(0.2f, 0.65f, 0.25f)},
    {MP_Kernel::Retinex, "Retinex 3 scales 70 %", tonemappingRows(0.5f, 0.7f, 0.5f)},
    {MP_Kernel::LumRetinex, "LumRetinex 3 scales 70 %", tonemappingRows(0.5f, 0.7f, 0.5f)},
    {MP_Kernel::ImageBloom, "ImageBloom 80 % 4500 K",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.05f;
         p.p[1][0] = 0.8f;
         p.p[2][0] = 0.226f;
         // ImageBloom keeps its spline in row 3 and its layer value in row 4, two rows earlier
         // than tonemappingRows.
         for (int k = 0; k < 6; ++k)
         {
             p.p[3][2 * k] = 0.2f * float(k);
             p.p[3][2 * k + 1] = 1.0f;
         }
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::NeonLight, "NeonLight orange",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = 0.4f;
         // NeonLight takes its colour in row 3 and has no spline.
         operator_testing::setColour(p, 3, 1.0f, 0.85f, 0.4f);
         p.p[4][1] = 100.0f;
     }},
};
} // namespace

TEST(TonemappingContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    auto add = [&](const char* kernel, const QString& label, const operator_testing::Setup& setup)
    {
        SCOPED_TRACE(kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // Beyond returning MP_SUCCESS, every tile here must differ from the original.
        EXPECT_NE(r.image, photo);
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    // Fattal is the only kernel taken from the catalogue; all others are run by name.
    const int index = catalogue.kernels().indexOf(QLatin1String(MP_Kernel::TMfattal));
    ASSERT_GE(index, 0);
    const SOperator op = catalogueDefaults(catalogue.entry(index));
    // `op` outlives the call: add runs the setup before returning.
    add(MP_Kernel::TMfattal, op.strName, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); });
    for (const STonemappingByName& k : kTonemappingByName)
        add(k.kernel, k.label, k.setup);

    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    // No column count is passed here, unlike the tone sheet's 6.
    EXPECT_FALSE(test_support::writeContactSheet("tonemapping.png", tiles).isEmpty());
}
