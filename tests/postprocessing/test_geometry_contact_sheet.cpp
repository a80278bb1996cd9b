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

// Sixteen runs, LensCorrection twice. Every setup except the RAWGeometry one ends by writing 100
// into column 1 of the row after its last parameter row. Each lambda body is a single comma
// expression, so the void at() calls sit between the assignments.
const SGeometryByName kGeometryByName[] = {
    {MP_Kernel::Offset, "Offset 30 % / 20 %",
     [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.7f, p.p[2][1] = 100.0f; }},
    {MP_Kernel::HorMirror, "HorMirror right onto left",
     [](MP_Params& p) { p.p[0][0] = 0.0f, at(p, 1, 0.5f, 0.5f), p.p[2][1] = 100.0f; }},
    {MP_Kernel::VerMirror, "VerMirror top onto bottom, 70 %",
     [](MP_Params& p) { p.p[0][0] = 0.85f, at(p, 1, 0.5f, 0.55f), p.p[2][1] = 100.0f; }},
    {MP_Kernel::AddFrame, "AddFrame 75 %",
     [](MP_Params& p) { p.p[0][0] = 0.5f, at(p, 1, 0.5f, 0.5f), p.p[2][1] = 100.0f; }},
    {MP_Kernel::Scissor, "Scissor",
     [](MP_Params& p)
     { p.p[0][0] = 0.75f, p.p[1][0] = 0.4f, p.p[2][0] = 0.1f, at(p, 3, 0.5f, 0.5f), p.p[4][1] = 100.0f; }},
    {MP_Kernel::Stretch, "Stretch wide, low",
     [](MP_Params& p)
     { p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.0f, at(p, 3, 0.5f, 0.5f), p.p[4][1] = 100.0f; }},
    {MP_Kernel::Magnet, "Magnet swell",
     [](MP_Params& p)
     { p.p[0][0] = 1.0f, p.p[1][0] = 0.45f, p.p[2][0] = 0.0f, at(p, 3, 0.6f, 0.45f), p.p[4][1] = 100.0f; }},
    {MP_Kernel::LensCorrection, "LensCorrection 0.9",
     [](MP_Params& p) { p.p[0][0] = 0.9f, at(p, 1, 0.5f, 0.5f), p.p[2][1] = 100.0f; }},
    {MP_Kernel::LensCorrection, "LensCorrection 0.1",
     [](MP_Params& p) { p.p[0][0] = 0.1f, at(p, 1, 0.5f, 0.5f), p.p[2][1] = 100.0f; }},
    {MP_Kernel::ChromaticMove, "ChromaticMove red out",
     [](MP_Params& p)
     {
         // ChromaticMove takes four single values before its point row.
         p.p[0][0] = 1.0f, p.p[1][0] = 1.0f, p.p[2][0] = 0.5f, p.p[3][0] = 0.0f;
         at(p, 4, 0.5f, 0.5f), p.p[5][1] = 100.0f;
     }},
    {MP_Kernel::Dissolve, "Dissolve 50 passes",
     [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[3][1] = 100.0f; }},
    {MP_Kernel::Airbag, "Airbag",
     [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.2f, at(p, 2, 0.5f, 0.5f), p.p[3][1] = 100.0f; }},
    {MP_Kernel::GlasStruct, "GlasStruct",
     [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.7f, at(p, 2, 0.3f, 0.2f), p.p[3][1] = 100.0f; }},
    {MP_Kernel::Twirl, "Twirl strong",
     [](MP_Params& p)
     { p.p[0][0] = 0.9f, p.p[1][0] = 0.0f, p.p[2][0] = 0.0f, at(p, 3, 0.5f, 0.5f), p.p[4][1] = 100.0f; }},
    {MP_Kernel::WaveDistort, "WaveDistort",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.4f, p.p[1][0] = 0.3f, p.p[2][0] = 0.15f, p.p[3][0] = 0.1f, p.p[4][0] = 0.1f;
         // Row 5 holds six points as x, y pairs in columns 0 to 11, each on the diagonal at 0,
         // 0.2, … 1.0.
         for (int k = 0; k < 6; ++k)
             p.p[5][2 * k] = 0.2f * float(k), p.p[5][2 * k + 1] = 0.2f * float(k);
         p.anim_count = 3.0f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::RAWGeometry, "RAWGeometry turned, auto fit",
     [](MP_Params& p)
     {
         // RAWGeometry fills rows 0, 1, 2 and 5 with 0.5, and row 9 with 0.5 in its first four
         // columns.
         for (int r : {0, 1, 2, 5})
             p.p[r][0] = 0.5f;
         p.p[3][0] = 0.75f, p.p[4][0] = 0.0f;
         // Two points, both at the centre.
         at(p, 6, 0.5f, 0.5f), at(p, 7, 0.5f, 0.5f);
         p.p[8][0] = 1.0f;
         for (int k = 0; k < 4; ++k)
             p.p[9][k] = 0.5f;
     }},
};
} // namespace

// The sheet gets one original tile, two tiles for each of the four corrections and sixteen table
// tiles: 25 tiles in all.
TEST(GeometryContactSheet, EveryKernelRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // The texture made here is freed at the end with MP_UI_FreeTexture(2). If this assertion
    // fails, the test stops before any kernel runs.
    ASSERT_EQ(MP_installGeneratedTextures(2, 2), 1); // the glass relief
    COperatorCatalogue catalogue;
    // The real catalogue, with an empty add-on table and no extra folder.
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    auto add =
        [&](const char* kernel, const QString& label, const operator_testing::Setup& setup, bool changes)
    {
        // Tags every failure inside the run with the kernel's name.
        SCOPED_TRACE(kernel);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        EXPECT_EQ(r.result, MP_SUCCESS);
        // The run must succeed for every tile, but only tiles with changes set must differ from
        // the photograph.
        if (changes)
        {
            EXPECT_NE(r.image, photo);
        }
        // The tile is added whatever the checks found, so a failing kernel still shows on the
        // sheet.
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    // The corrections at their defaults, and Rotate turned so that the sheet shows it work.
    for (const char* kernel :
         {MP_Kernel::Horizon, MP_Kernel::Rotate, MP_Kernel::Perspective, MP_Kernel::Trapez})
    {
        // indexOf gives -1 for a name the catalogue lacks, and the assertion then ends the test.
        const int index = catalogue.kernels().indexOf(QLatin1String(kernel));
        ASSERT_GE(index, 0) << kernel;
        const SOperator op = catalogueDefaults(catalogue.entry(index));
        add(
            kernel, op.strName, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); }, false);
        // A copy of the defaults, so the default tile above keeps its own operator.
        SOperator turned = op;
        turned.parameters[0].pfValues[0] = 0.2f;
        // Rotate also has its second parameter moved, but its tile keeps the " 0.2" caption.
        if (QString(kernel) == MP_Kernel::Rotate) turned.parameters[1].pfValues[0] = 0.45f;
        add(
            kernel, op.strName + " 0.2", [&turned](MP_Params& p) { PPCopyOperatorRows(turned, &p); }, true);
    }
    for (const SGeometryByName& k : kGeometryByName)
        add(k.kernel, k.label, k.setup, true);
    MP_UI_FreeTexture(2);

    // The skip comes after every kernel has run, so their checks apply even when no sheet is
    // written.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    // A non-empty return from writeContactSheet is taken as the sheet having been written.
    EXPECT_FALSE(test_support::writeContactSheet("geometry.png", tiles, 6).isEmpty());
}
