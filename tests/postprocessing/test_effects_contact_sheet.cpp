// The effect operators side by side on the synthetic landscape: blurs along a line and around
// the centre, the enhancers, the relief lights, focus and bokeh, and the tilt effects, each at
// the settings of the table below. With NIVOREL_CONTACT_SHEET_DIR set the sheet is written as
// "effects.png".

#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"

#include <gtest/gtest.h>

namespace
{
struct SEffectTile
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

constexpr auto& row4 = operator_testing::setRow4;
constexpr auto& rgb = operator_testing::setColour;

const SEffectTile kLensAndBlur[] = {
    {MP_Kernel::DirBlur, "DirBlur, glow 30 %",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.3f;
         row4(p, 1, 0.3f, 0.3f, 0.7f, 0.5f);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::HorBlur, "HorBlur",
     [](MP_Params& p)
     {
         row4(p, 1, 0.2f, 0.5f, 0.6f, 0.5f);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::VerBlur, "VerBlur, glow 50 %",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         row4(p, 1, 0.5f, 0.2f, 0.5f, 0.7f);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::DirSharpen, "DirSharpen 100 %",
     [](MP_Params& p)
     {
         p.p[0][0] = 1.0f;
         row4(p, 1, 0.5f, 0.5f, 0.55f, 0.5f);
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::RadialBlur, "RadialBlur",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.3f;
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::Enhance, "Enhance",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 1.0f;
         p.p[2][0] = 0.5f;
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::ColorEnhance, "ColorEnhance, sky",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         rgb(p, 3, 0.45f, 0.6f, 0.8f);
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::ArtworkEnhance, "ArtworkEnhance",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.1f;
         p.p[1][0] = 0.5f;
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::LightTuner, "LightTuner",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = p.p[2][1] = 0.3f;
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::SoftRelief, "SoftRelief, warm tint",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = 0.3f;
         p.p[4][0] = p.p[4][1] = 0.3f;
         rgb(p, 5, 1.0f, 0.75f, 0.45f);
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::AddReflector, "AddReflector, orange",
     [](MP_Params& p)
     {
         p.p[0][0] = p.p[0][1] = 0.2f;
         rgb(p, 1, 1.0f, 0.6f, 0.2f);
         p.p[2][1] = 100.0f;
     }},
    {MP_Kernel::Focus, "Focus on the sun",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.1f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = 0.7f;
         p.p[2][1] = 0.3f;
         p.p[3][1] = 100.0f;
     }},
    {MP_Kernel::BokehBlur, "BokehBlur, disc",
     [](MP_Params& p)
     {
         p.p[1][0] = 0.4f;
         p.p[3][0] = 1.0f;
         p.p[4][0] = 0.5f;
         p.p[5][0] = 1.0f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::BokehLight, "BokehLight 70 %",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.4f;
         p.p[3][0] = 0.7f;
         p.p[4][0] = 0.5f;
         p.p[5][0] = 1.0f;
         p.p[6][1] = 100.0f;
     }},
    {MP_Kernel::TiltShift, "TiltShift",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.05f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.55f;
         row4(p, 3, 0.0f, 0.6f, 1.0f, 0.6f);
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::TiltColor, "TiltColor, orange",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         row4(p, 2, 0.0f, 0.6f, 1.0f, 0.6f);
         rgb(p, 3, 1.0f, 0.6f, 0.3f);
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::TiltGamma, "TiltGamma",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.2f;
         p.p[1][0] = 0.3f;
         row4(p, 2, 0.0f, 0.6f, 1.0f, 0.6f);
         p.p[3][1] = 100.0f;
     }},
};
} // namespace

TEST(EffectsContactSheet, EveryOperatorRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    ASSERT_GT(MP_installGeneratedTextures(0, MP_MAX_TEXTURES - 1), 0);
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};
    for (const SEffectTile& t : kLensAndBlur)
    {
        SCOPED_TRACE(t.kernel);
        // The tiles stand for a photograph of 1000 pixels shown at 240: radii follow the
        // preview scale as in the pipeline's preview.
        const auto block = operator_testing::blockFor(t.kernel,
                                                      [&](MP_Params& p)
                                                      {
                                                          p.previewscalingfactor = 0.24f;
                                                          t.setup(p);
                                                      });
        const operator_testing::SRun r = operator_testing::run(t.kernel, nullptr, photo, w, h, *block, 4, false);
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_NE(r.image, photo);
        tiles.push_back({t.label, test_support::contactImage(r.image, w, h)});
    }
    MP_UI_FreeAllTextures();

    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("effects.png", tiles).isEmpty());
}
