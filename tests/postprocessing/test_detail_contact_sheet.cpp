// The detail, sharpening, smoothing, glow and black and white point operators side by side on the
// synthetic landscape: the catalogue's operators at their defaults, the kernels run by
// name only at the settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the
// sheet is written as "detail.png".

#include "CatalogueTestSupport.h"
#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_Kernels.h"
#include "postprocessing/PostProcessingRun.h"
#include "postprocessing/AddonPackages.h"

#include <gtest/gtest.h>

namespace
{
// A kernel that is run by name, with the caption of its tile and the function that fills in its
// parameters.
struct SDetailByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Strengths are fractions here, 0.5 for the 50 percent of a caption, while the layer entries are
// written as 100. A caption is plain text, so it has to be changed together with the value it
// names.
const SDetailByName kDetailByName[] = {
    {MP_Kernel::bwpoint, "bwpoint 10 % .. 90 %",
     [](MP_Params& p)
     {
         p.lummin = 0.1f;
         p.lummax = 0.9f;
     }},
    {MP_Kernel::Sharpen, "Sharpen 100 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Sharpen::strength] = 1.0f;
         MP_controlsOf(p).at(MP_Controls::Sharpen::layer, 1) = 100.0f;
     }},
    {MP_Kernel::SubSharpen, "SubSharpen 100 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::SubSharpen::strength] = 1.0f;
         MP_controlsOf(p)[MP_Controls::SubSharpen::pull] = 0.5f;
     }},
    {MP_Kernel::VeilingGlare, "VeilingGlare 50 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::VeilingGlare::radius] = 0.05f;
         MP_controlsOf(p)[MP_Controls::VeilingGlare::strength] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::VeilingGlare::layer, 1) = 100.0f;
     }},
    {MP_Kernel::SyntheticExposePicture, "SyntheticExposePicture 0.7",
     [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::SyntheticExposePicture::exposure] = 0.7f; }},
    {MP_Kernel::ReExposePicture, "ReExposePicture 0.5 to 0.3",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ReExposePicture::from] = 0.5f;
         MP_controlsOf(p)[MP_Controls::ReExposePicture::to] = 0.3f;
     }},
    {MP_Kernel::LocalWhitebalance, "LocalWhitebalance 50 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LocalWhitebalance::radius] = 0.1f;
         MP_controlsOf(p)[MP_Controls::LocalWhitebalance::strength] = 0.5f;
     }},
    {MP_Kernel::ChannelSmooth, "ChannelSmooth red and blue",
     [](MP_Params& p)
     {
         // Only red and blue are switched on; nothing is written for green.
         MP_controlsOf(p)[MP_Controls::ChannelSmooth::radius] = 0.01f;
         MP_controlsOf(p)[MP_Controls::ChannelSmooth::red] = 1.0f;
         MP_controlsOf(p)[MP_Controls::ChannelSmooth::blue] = 1.0f;
         MP_controlsOf(p).at(MP_Controls::ChannelSmooth::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LocalContour, "LocalContour 100 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LocalContour::radius] = 0.05f;
         MP_controlsOf(p)[MP_Controls::LocalContour::strength] = 1.0f;
     }},
    {MP_Kernel::ColorContrast, "ColorContrast 75 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LocalContour::radius] = 0.05f;
         MP_controlsOf(p)[MP_Controls::LocalContour::strength] = 0.75f;
     }},
};
} // namespace

// Runs 11 catalogue operators and the 10 kernels of the table on the same picture. With the
// original in front, a full sheet has 22 tiles.
TEST(DetailContactSheet, EveryOperatorRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    // Runs one kernel on the untouched photograph, so tiles do not build on each other. A failing
    // kernel is reported but still gets its tile, and the loop goes on.
    auto add = [&](const char* kernel, const QString& label, const operator_testing::Setup& setup)
    {
        // Puts the kernel name into the failure message, as the check below is shared by all
        // tiles.
        SCOPED_TRACE(kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    for (const char* kernel : {MP_Kernel::LocalContrast, MP_Kernel::MaskLocalContrast, MP_Kernel::manualbwpoint,
                               MP_Kernel::ManualRGBpoint, MP_Kernel::ImageSmooth, MP_Kernel::GaussSmooth,
                               MP_Kernel::GaussAura, MP_Kernel::ChromaticAberration, MP_Kernel::GradientHDSharpen,
                               MP_Kernel::GradientSoften, MP_Kernel::BalanceChroma})
    {
        // The lookup yields -1 for a kernel the catalogue does not contain. The assertion then
        // ends the test before entry() is called with that index.
        const int index = catalogue.kernels().indexOf(QLatin1String(kernel));
        ASSERT_GE(index, 0) << kernel;
        const SOperator op = catalogueDefaults(catalogue.entry(index));
        // The lambda holds op by reference. That is valid because add() runs the kernel before it
        // returns, while op is still alive.
        add(kernel, op.strName, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); });
    }
    for (const SDetailByName& k : kDetailByName)
        add(k.kernel, k.label, k.setup);

    // Skipping comes only after all kernels have run, so their results are checked even when no
    // folder is set; just the writing of the picture is left out.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("detail.png", tiles).isEmpty());
}
