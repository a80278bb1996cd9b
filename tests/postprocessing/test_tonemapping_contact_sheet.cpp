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
// One tile of the sheet that is run by name: the kernel, its caption and the function that fills
// in its parameters. The caption is typed by hand, so its percentage has to follow the slider
// passed beside it: 0.65f goes with "65 %".
struct STonemappingByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Three sliders of a kernel (by its controls), its masking spline flat at 1 and its layer at
// 100 %.
template <class C>
operator_testing::Setup tonemappingRows(const SKernelControl& first, float a, const SKernelControl& second,
                                        float b, const SKernelControl& third, float c)
{
    // Captured by copy, the controls included: the table keeps this function long after the
    // arguments are gone, so capturing by reference would leave it dangling.
    return [=](MP_Params& p)
    {
        const auto controls = MP_controlsOf(p);
        controls[first] = a;
        controls[second] = b;
        controls[third] = c;
        for (int k = 0; k < 6; ++k)
        {
            // The spline is stored as x, y pairs: k = 3 writes x = 0.6 to entry 6 and y = 1 to
            // entry 7, and the six points span x from 0 to 1.
            controls.at(C::masking, 2 * k) = 0.2f * float(k);
            controls.at(C::masking, 2 * k + 1) = 1.0f;
        }
        // The layer is counted in percent, unlike the sliders above, which lie between 0 and 1.
        controls.at(C::layer, 1) = 100.0f;
    };
}
// The tone mapping kernels at a radius, an intensity and a light compression (the iterating
// ones have no light compression: their third row is unused), the Retinex kernels at their
// scales, strength and range.
template <class C> operator_testing::Setup sheetTmRows(float radius, float intensity, float light)
{
    return tonemappingRows<C>(C::radius, radius, C::intensity, intensity, C::lightCompression, light);
}
// Needed beside sheetTmRows because a control class without lightCompression would not compile
// there.
template <class C> operator_testing::Setup sheetTmIterRows(float radius, float intensity, float unused)
{
    return tonemappingRows<C>(C::radius, radius, C::intensity, intensity, C::unused2, unused);
}
template <class C> operator_testing::Setup sheetRetinexRows(float scales, float strength, float range)
{
    return tonemappingRows<C>(C::scales, scales, C::strength, strength, C::range, range);
}

// The kernel name and the MP_Controls class of a row must belong together. The compiler does not
// compare them, and a mixed-up pair would write its values into another kernel's rows.
const STonemappingByName kTonemappingByName[] = {
    {MP_Kernel::TMmeandiff, "TMmeandiff 50 %", sheetTmRows<MP_Controls::TMmeandiff>(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMmeanlog, "TMmeanlog 60 %", sheetTmRows<MP_Controls::TMmeanlog>(0.2f, 0.6f, 0.25f)},
    {MP_Kernel::TMmeanlin, "TMmeanlin 60 %", sheetTmRows<MP_Controls::TMmeanlin>(0.2f, 0.6f, 0.25f)},
    {MP_Kernel::TMmeanexp, "TMmeanexp 60 %", sheetTmRows<MP_Controls::TMmeanexp>(0.2f, 0.6f, 0.25f)},
    {MP_Kernel::TMintense, "TMintense 50 %", sheetTmRows<MP_Controls::TMintense>(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMgradlum, "TMgradlum 50 %", sheetTmRows<MP_Controls::TMgradlum>(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMconstgradlum, "TMconstgradlum 50 %",
     sheetTmRows<MP_Controls::TMconstgradlum>(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMsigmoid, "TMsigmoid 50 %", sheetTmRows<MP_Controls::TMsigmoid>(0.2f, 0.5f, 0.25f)},
    {MP_Kernel::TMlummeangrad, "TMlummeangrad 30 %",
     sheetTmRows<MP_Controls::TMlummeangrad>(0.2f, 0.3f, 0.25f)},
    {MP_Kernel::TMitercontrast, "TMitercontrast 65 %",
     sheetTmIterRows<MP_Controls::TMitercontrast>(0.2f, 0.65f, 0.25f)},
    {MP_Kernel::TMiterbrillance, "TMiterbrillance 65 %",
     sheetTmIterRows<MP_Controls::TMiterbrillance>(0.2f, 0.65f, 0.25f)},
    {MP_Kernel::Retinex, "Retinex 3 scales 70 %", sheetRetinexRows<MP_Controls::Retinex>(0.5f, 0.7f, 0.5f)},
    {MP_Kernel::LumRetinex, "LumRetinex 3 scales 70 %",
     sheetRetinexRows<MP_Controls::LumRetinex>(0.5f, 0.7f, 0.5f)},
    {MP_Kernel::ImageBloom, "ImageBloom 80 % 4500 K",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ImageBloom::radius] = 0.05f;
         MP_controlsOf(p)[MP_Controls::ImageBloom::strength] = 0.8f;
         // A slider position, not kelvin; the caption's 4500 K has to be changed along with it.
         MP_controlsOf(p)[MP_Controls::ImageBloom::temperature] = 0.226f;
         for (int k = 0; k < 6; ++k)
         {
             MP_controlsOf(p).at(MP_Controls::ImageBloom::masking, 2 * k) = 0.2f * float(k);
             MP_controlsOf(p).at(MP_Controls::ImageBloom::masking, 2 * k + 1) = 1.0f;
         }
         MP_controlsOf(p).at(MP_Controls::ImageBloom::layer, 1) = 100.0f;
     }},
    {MP_Kernel::NeonLight, "NeonLight orange",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::NeonLight::glow] = 0.6f;
         MP_controlsOf(p)[MP_Controls::NeonLight::reach] = 0.3f;
         MP_controlsOf(p)[MP_Controls::NeonLight::hardness] = 0.4f;
         // The colour takes a whole row, so the row number is passed instead of a single control.
         operator_testing::setColour(p, MP_Controls::NeonLight::colour.row, 1.0f, 0.85f, 0.4f);
         MP_controlsOf(p).at(MP_Controls::NeonLight::layer, 1) = 100.0f;
     }},
};
} // namespace

// Every kernel must succeed and change the picture. These checks come before the folder is looked
// at, so they count even when no sheet is written.
TEST(TonemappingContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    // Runs one kernel on the untouched photograph, not on the previous result. The expectations
    // are not fatal: a failing kernel still gets its tile and the ones after it still run.
    auto add = [&](const char* kernel, const QString& label, const operator_testing::Setup& setup)
    {
        SCOPED_TRACE(kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // Catches a kernel that reports success but hands the picture back unchanged.
        EXPECT_NE(r.image, photo);
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    const int index = catalogue.kernels().indexOf(QLatin1String(MP_Kernel::TMfattal));
    // indexOf gives -1 for a missing kernel, which must not reach entry().
    ASSERT_GE(index, 0);
    const SOperator op = catalogueDefaults(catalogue.entry(index));
    // The reference to op is good for the whole call, as op lives until the test ends.
    add(MP_Kernel::TMfattal, op.strName, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); });
    for (const STonemappingByName& k : kTonemappingByName)
        add(k.kernel, k.label, k.setup);

    // A skip does not hide failed expectations: the test still counts as failed if a kernel broke
    // one above.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("tonemapping.png", tiles).isEmpty());
}
