// The effect, mask, grain, blur, lens and tilt operators side by side on the synthetic landscape: the
// catalogue's operators at their defaults (mask operators with "Maske anzeigen" at 1, so
// the tile shows the selection), the kernels run by name at the settings of the table
// below. With NIVOREL_CONTACT_SHEET_DIR set the sheet is written as "effects.png".

#include "CatalogueTestSupport.h"
#include "ContactSheet.h"
#include "SyntheticPhotograph.h"
#include "engine/operator_testing.h"

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Kernels.h"
#include "postprocessing/PostProcessingRun.h"
#include "postprocessing/AddonPackages.h"

#include <gtest/gtest.h>

namespace
{
struct SEffectsByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

constexpr auto& row4 = operator_testing::setRow4;
constexpr auto& rgb = operator_testing::setColour;

// Kernels the catalogue does not offer (or offers only in a later version).
const SEffectsByName kEffectsByName[] = {
    {MP_Kernel::MaskChannelR, "MaskChannelR",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[2][0] = 0.5f, p.p[4][0] = 1.0f; }},
    {MP_Kernel::MaskChannelG, "MaskChannelG",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[2][0] = 0.5f, p.p[4][0] = 1.0f; }},
    {MP_Kernel::MaskChannelB, "MaskChannelB",
     [](MP_Params& p) { p.p[0][0] = 0.7f, p.p[2][0] = 0.5f, p.p[4][0] = 1.0f; }},
    {MP_Kernel::MaskSkin, "MaskSkin", [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[3][0] = 1.0f; }},
    {MP_Kernel::MaskProtectSkin, "MaskProtectSkin", [](MP_Params& p) { p.p[0][0] = 0.8f, p.p[3][0] = 1.0f; }},
    {MP_Kernel::MaskSky, "MaskSky horizon 60 %",
     [](MP_Params& p) { p.p[0][0] = 0.9f, p.p[3][0] = 1.0f, p.p[4][1] = 0.6f; }},
    {MP_Kernel::MaskGrass, "MaskGrass", [](MP_Params& p) { p.p[0][0] = 0.9f, p.p[3][0] = 1.0f; }},
    {MP_Kernel::CenterLight, "CenterLight 80 % / 80 %",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.8f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f;
         p.p[3][0] = p.p[3][1] = 0.5f;
         p.p[4][1] = 100.0f;
     }},
    {MP_Kernel::CombinedPrePass, "CombinedPrePass shadows, warm",
     [](MP_Params& p)
     {
         p.p[0][0] = 0.7f, p.p[1][0] = 1.0f;
         p.p[2][0] = 0.9f, p.p[2][1] = 1.0f, p.p[2][2] = 1.1f;
         for (int k = 0; k < 9; ++k)
             p.p[3][k] = p.p[4][k] = (k % 4 == 0) ? 1.0f : 0.0f;
     }},
    // Blurs, enhancers, relief lights, lens and tilt effects.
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

bool isMask(const char* kernel)
{
    return MP_isMaskKernel(kernel) != 0;
}
} // namespace

TEST(EffectsContactSheet, EveryOperatorRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    ASSERT_EQ(MP_installGeneratedTextures(0, MP_MAX_TEXTURES - 1), MP_generatedTextureCount());
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    auto add = [&](const char* kernel, const QString& label, const operator_testing::Setup& setup)
    {
        SCOPED_TRACE(kernel);
        if (isMask(kernel)) MP_UI_AllocMaskBuffers(w, h);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        MP_UI_FreeMaskBuffers();
        EXPECT_EQ(r.result, MP_SUCCESS);
        if (QString(kernel) != MP_Kernel::MaskRemove)
        {
            EXPECT_NE(r.image, photo);
        }
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    for (std::span<const SKernelDescriptor> family : {std::span<const SKernelDescriptor>(MP_maskKernels),
                                                      std::span<const SKernelDescriptor>(MP_effectKernels)})
        for (const SKernelDescriptor& d : family)
        {
            const int index = catalogue.kernels().indexOf(QLatin1String(d.name));
            if (index < 0 || QString(d.name) == MP_Kernel::MaskRemove) continue;
            const SCatalogueEntry& entry = catalogue.entry(index);
            SOperator op = catalogueDefaults(entry);
            for (qsizetype k = 0; k < entry.controls.size(); ++k)
                if (entry.controls[k].strName == QLatin1String("Maske anzeigen"))
                    op.parameters[k].pfValues[0] = 1.0f;
            add(d.name, op.strName, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); });
        }
    for (const SEffectsByName& k : kEffectsByName)
        add(k.kernel, k.label, k.setup);
    for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
        MP_UI_FreeTexture(slot);

    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("effects.png", tiles, 6).isEmpty());
}
