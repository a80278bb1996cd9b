// The geometry and distortion kernels side by side on the synthetic landscape: the
// catalogue's corrections at their defaults, the kernels run by name (and the RAW geometry)
// at the visible settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet
// is written as "geometry.png".

#include "CatalogueTestSupport.h"
#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "postprocessing/AddonPackages.h"
#include "postprocessing/PostProcessingRun.h"
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

namespace
{
// One entry of the run-by-name table: a kernel name, the caption of its tile and a function that
// fills the kernel's parameter rows before the run.
struct SGeometryByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Stores a point as columns 0 and 1 of one parameter row.
void at(MP_Params& p, int row, float x, float y)
{
    p.p[row][0] = x;
    p.p[row][1] = y;
}

const SGeometryByName kGeometryByName[] = {
    {MP_Kernel::Offset, "Offset 30 % / 20 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Offset::horizontal] = 0.8f,
         MP_controlsOf(p)[MP_Controls::Offset::vertical] = 0.7f,
         MP_controlsOf(p).at(MP_Controls::Offset::layer, 1) = 100.0f;
     }},
    {MP_Kernel::HorMirror, "HorMirror right onto left",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::HorMirror::cover] = 0.0f,
         at(p, MP_Controls::HorMirror::axis.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::HorMirror::layer, 1) = 100.0f;
     }},
    {MP_Kernel::VerMirror, "VerMirror top onto bottom, 70 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::VerMirror::cover] = 0.85f,
         at(p, MP_Controls::VerMirror::axis.row, 0.5f, 0.55f),
         MP_controlsOf(p).at(MP_Controls::VerMirror::layer, 1) = 100.0f;
     }},
    {MP_Kernel::AddFrame, "AddFrame 75 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AddFrame::size] = 0.5f,
         at(p, MP_Controls::AddFrame::centre.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::AddFrame::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Scissor, "Scissor",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Scissor::horizontal] = 0.75f,
         MP_controlsOf(p)[MP_Controls::Scissor::vertical] = 0.4f,
         MP_controlsOf(p)[MP_Controls::Scissor::zoom] = 0.1f,
         at(p, MP_Controls::Scissor::centre.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::Scissor::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Stretch, "Stretch wide, low",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Stretch::horizontal] = 0.8f,
         MP_controlsOf(p)[MP_Controls::Stretch::vertical] = 0.3f,
         MP_controlsOf(p)[MP_Controls::Stretch::zoom] = 0.0f,
         at(p, MP_Controls::Stretch::centre.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::Stretch::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Magnet, "Magnet swell",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Magnet::strength] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Magnet::radius] = 0.45f,
         MP_controlsOf(p)[MP_Controls::Magnet::zoom] = 0.0f,
         at(p, MP_Controls::Magnet::centre.row, 0.6f, 0.45f),
         MP_controlsOf(p).at(MP_Controls::Magnet::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LensCorrection, "LensCorrection 0.9",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LensCorrection::distortion] = 0.9f,
         at(p, MP_Controls::LensCorrection::centre.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::LensCorrection::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LensCorrection, "LensCorrection 0.1",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LensCorrection::distortion] = 0.1f,
         at(p, MP_Controls::LensCorrection::centre.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::LensCorrection::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ChromaticMove, "ChromaticMove red out",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ChromaticMove::strength] = 1.0f,
         MP_controlsOf(p)[MP_Controls::ChromaticMove::red] = 1.0f,
         MP_controlsOf(p)[MP_Controls::ChromaticMove::green] = 0.5f,
         MP_controlsOf(p)[MP_Controls::ChromaticMove::blue] = 0.0f;
         at(p, MP_Controls::ChromaticMove::centre.row, 0.5f, 0.5f),
             MP_controlsOf(p).at(MP_Controls::ChromaticMove::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Dissolve, "Dissolve 50 passes",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Dissolve::passes] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Dissolve::mixing] = 0.2f,
         MP_controlsOf(p)[MP_Controls::Dissolve::share] = 0.3f,
         MP_controlsOf(p).at(MP_Controls::Dissolve::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Airbag, "Airbag",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Airbag::bulge] = 1.0f,
         MP_controlsOf(p)[MP_Controls::Airbag::size] = 0.2f,
         at(p, MP_Controls::Airbag::centre.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::Airbag::layer, 1) = 100.0f;
     }},
    {MP_Kernel::GlasStruct, "GlasStruct",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::GlasStruct::repeat] = 0.4f,
         MP_controlsOf(p)[MP_Controls::GlasStruct::strength] = 0.7f,
         at(p, MP_Controls::GlasStruct::light.row, 0.3f, 0.2f),
         MP_controlsOf(p).at(MP_Controls::GlasStruct::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Twirl, "Twirl strong",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Twirl::radius] = 0.9f,
         MP_controlsOf(p)[MP_Controls::Twirl::twist] = 0.0f,
         MP_controlsOf(p)[MP_Controls::Twirl::zoom] = 0.0f, at(p, MP_Controls::Twirl::centre.row, 0.5f, 0.5f),
         MP_controlsOf(p).at(MP_Controls::Twirl::layer, 1) = 100.0f;
     }},
    {MP_Kernel::WaveDistort, "WaveDistort",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::WaveDistort::frequencyX] = 0.4f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::frequencyY] = 0.3f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeX] = 0.15f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::amplitudeY] = 0.1f,
         MP_controlsOf(p)[MP_Controls::WaveDistort::zoom] = 0.1f;
         for (int k = 0; k < 6; ++k)
         {
             MP_controlsOf(p).at(MP_Controls::WaveDistort::caustics, 2 * k) = 0.2f * float(k);
             MP_controlsOf(p).at(MP_Controls::WaveDistort::caustics, 2 * k + 1) = 0.2f * float(k);
         }
         p.anim_count = 3.0f;
         MP_controlsOf(p).at(MP_Controls::WaveDistort::layer, 1) = 100.0f;
     }},
    {MP_Kernel::RAWGeometry, "RAWGeometry turned, auto fit",
     [](MP_Params& p)
     {
         for (int r : {0, 1, 2, 5})
             p.p[r][0] = 0.5f;
         MP_controlsOf(p)[MP_Controls::RAWGeometry::rotation] = 0.75f,
         MP_controlsOf(p)[MP_Controls::RAWGeometry::zoom] = 0.0f;
         at(p, MP_Controls::RAWGeometry::scroll.row, 0.5f, 0.5f),
             at(p, MP_Controls::RAWGeometry::centre.row, 0.5f, 0.5f);
         MP_controlsOf(p)[MP_Controls::RAWGeometry::autofit] = 1.0f;
         for (int k = 0; k < 4; ++k)
             MP_controlsOf(p).at(MP_Controls::RAWGeometry::keystone, k) = 0.5f;
     }},
};
} // namespace

TEST(GeometryContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    ASSERT_EQ(built_textures_testing::InstallBuiltTextures(2, 2), 1); // the glass relief
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    auto add =
        [&](const char* kernel, const QString& label, const operator_testing::Setup& setup, bool changes)
    {
        SCOPED_TRACE(kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        if (changes)
        {
            EXPECT_NE(r.image, photo);
        }
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    // The corrections at their defaults, and Rotate turned so that the sheet shows it work.
    for (const char* kernel :
         {MP_Kernel::Horizon, MP_Kernel::Rotate, MP_Kernel::Perspective, MP_Kernel::Trapez})
    {
        const int index = catalogue.kernels().indexOf(QLatin1String(kernel));
        ASSERT_GE(index, 0) << kernel;
        const SOperator op = catalogueDefaults(catalogue.entry(index));
        add(
            kernel, op.strName, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); }, false);
        SOperator turned = op;
        turned.parameters[0].pfValues[0] = 0.2f;
        if (QString(kernel) == MP_Kernel::Rotate) turned.parameters[1].pfValues[0] = 0.45f;
        add(
            kernel, op.strName + " 0.2", [&turned](MP_Params& p) { PPCopyOperatorRows(turned, &p); }, true);
    }
    for (const SGeometryByName& k : kGeometryByName)
        add(k.kernel, k.label, k.setup, true);
    MP_UI_FreeTexture(2);

    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("geometry.png", tiles, 6).isEmpty());
}
