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
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

namespace
{
// Each row pairs a kernel name and a tile label with the callable that writes its parameters. The
// test passes these rows and the catalogue's own operators through one helper, which runs the
// kernel on the same photo, checks the result and appends a tile. A row therefore needs settings
// that really change the picture, because an output equal to the input fails the check.
struct SEffectsByName
{
    const char* kernel;
    const char* label;
    operator_testing::Setup setup;
};

// Short names bound by reference to the two helper functions, so the rows below stay on one line.
// Both take a raw row number, which has to agree with the row layout of the kernel being set up;
// no named control checks it.
constexpr auto& row4 = operator_testing::setRow4;
constexpr auto& rgb = operator_testing::setColour;

// Kernels the catalogue does not offer (or offers only in a later version).
const SEffectsByName kEffectsByName[] = {
    {MP_Kernel::MaskChannelR, "MaskChannelR",
     [](MP_Params& p)
     {
         // The commas chain the assignments into one statement, carried out from left to right.
         // The display value matters to the test as well as to the eye, since the tile has to
         // differ from the photo.
         MP_controlsOf(p)[MP_Controls::MaskChannel::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::MaskChannel::add] = 0.5f,
         MP_controlsOf(p)[MP_Controls::MaskChannel::display] = 1.0f;
     }},
    {MP_Kernel::MaskChannelG, "MaskChannelG",
     [](MP_Params& p)
     {
         // Same values as for MaskChannelR, as also for MaskChannelB, so the three tiles differ
         // only through the kernel that runs.
         MP_controlsOf(p)[MP_Controls::MaskChannel::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::MaskChannel::add] = 0.5f,
         MP_controlsOf(p)[MP_Controls::MaskChannel::display] = 1.0f;
     }},
    {MP_Kernel::MaskChannelB, "MaskChannelB",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskChannel::strength] = 0.7f,
         MP_controlsOf(p)[MP_Controls::MaskChannel::add] = 0.5f,
         MP_controlsOf(p)[MP_Controls::MaskChannel::display] = 1.0f;
     }},
    {MP_Kernel::MaskSkin, "MaskSkin",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskSkin::tolerance] = 0.8f,
         MP_controlsOf(p)[MP_Controls::MaskSkin::display] = 1.0f;
     }},
    {MP_Kernel::MaskProtectSkin, "MaskProtectSkin",
     [](MP_Params& p)
     {
         // This kernel is set through the MaskSkin controls, with the same values as the row
         // above, so the two tiles can be compared directly.
         MP_controlsOf(p)[MP_Controls::MaskSkin::tolerance] = 0.8f,
         MP_controlsOf(p)[MP_Controls::MaskSkin::display] = 1.0f;
     }},
    {MP_Kernel::MaskSky, "MaskSky horizon 60 %",
     [](MP_Params& p)
     {
         // The horizon is written to the second component of its row, hence at() with index 1; 0.6
         // is the 60 % of the label.
         MP_controlsOf(p)[MP_Controls::MaskSky::tolerance] = 0.9f,
         MP_controlsOf(p)[MP_Controls::MaskSky::display] = 1.0f,
         MP_controlsOf(p).at(MP_Controls::MaskSky::horizon, 1) = 0.6f;
     }},
    {MP_Kernel::MaskGrass, "MaskGrass",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::MaskGrass::tolerance] = 0.9f,
         MP_controlsOf(p)[MP_Controls::MaskGrass::display] = 1.0f;
     }},
    {MP_Kernel::CenterLight, "CenterLight 80 % / 80 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::CenterLight::centreLight] = 0.8f,
         MP_controlsOf(p)[MP_Controls::CenterLight::surround] = 0.2f,
         MP_controlsOf(p)[MP_Controls::CenterLight::aspect] = 0.5f;
         // The chained assignment gives both components of the centre the same 0.5.
         MP_controlsOf(p)[MP_Controls::CenterLight::centre] =
             MP_controlsOf(p).at(MP_Controls::CenterLight::centre, 1) = 0.5f;
         MP_controlsOf(p).at(MP_Controls::CenterLight::layer, 1) = 100.0f;
     }},
    {MP_Kernel::CombinedPrePass, "CombinedPrePass shadows, warm",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::CombinedPrePass::smoothing] = 0.7f,
         MP_controlsOf(p)[MP_Controls::CombinedPrePass::shadows] = 1.0f;
         // The three components are set one by one because they differ: 0.9, 1.0 and 1.1 give the
         // colour shift named in the label.
         MP_controlsOf(p)[MP_Controls::CombinedPrePass::white] = 0.9f,
         MP_controlsOf(p).at(MP_Controls::CombinedPrePass::white, 1) = 1.0f,
         MP_controlsOf(p).at(MP_Controls::CombinedPrePass::white, 2) = 1.1f;
         // Fills both 3x3 matrices with the identity: k % 4 is 0 for k = 0, 4 and 8, the diagonal,
         // and the other six elements become 0. The two conversions thus leave colours as they
         // are, and the tile shows only the smoothing, shadow and white settings.
         for (int k = 0; k < 9; ++k)
             MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toXyz, k) =
                 MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toRgb, k) = (k % 4 == 0) ? 1.0f : 0.0f;
     }},
    // Blurs, enhancers, relief lights, lens and tilt effects.
    {MP_Kernel::DirBlur, "DirBlur, glow 30 %",
     [](MP_Params& p)
     {
         // 0.3 is the 30 % glow of the label.
         MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.3f;
         row4(p, 1, 0.3f, 0.3f, 0.7f, 0.5f);
         MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::HorBlur, "HorBlur",
     [](MP_Params& p)
     {
         // No amount is set here, unlike in the rows around it, so that control keeps the value
         // the run starts with. HorBlur, VerBlur and DirSharpen are all addressed through the
         // DirBlur controls, so a change to that layout touches four rows of this table.
         row4(p, 1, 0.2f, 0.5f, 0.6f, 0.5f);
         MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::VerBlur, "VerBlur, glow 50 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.5f;
         row4(p, 1, 0.5f, 0.2f, 0.5f, 0.7f);
         MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::DirSharpen, "DirSharpen 100 %",
     [](MP_Params& p)
     {
         // The control that sets the glow for DirBlur and VerBlur carries the sharpening strength
         // here: 1.0 is the label's 100 %.
         MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 1.0f;
         row4(p, 1, 0.5f, 0.5f, 0.55f, 0.5f);
         MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::RadialBlur, "RadialBlur",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::RadialBlur::length] = 0.5f;
         MP_controlsOf(p)[MP_Controls::RadialBlur::angle] = 0.3f;
         MP_controlsOf(p).at(MP_Controls::RadialBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Enhance, "Enhance",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Enhance::radius] = 0.2f;
         MP_controlsOf(p)[MP_Controls::Enhance::detail] = 1.0f;
         MP_controlsOf(p)[MP_Controls::Enhance::micro] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::Enhance::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ColorEnhance, "ColorEnhance, sky",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ColorEnhance::radius] = 0.2f;
         MP_controlsOf(p)[MP_Controls::ColorEnhance::power] = 0.5f;
         MP_controlsOf(p)[MP_Controls::ColorEnhance::micro] = 0.5f;
         // The colour goes to row 3 by number, a light blue to match the sky of the label.
         rgb(p, 3, 0.45f, 0.6f, 0.8f);
         MP_controlsOf(p).at(MP_Controls::ColorEnhance::layer, 1) = 100.0f;
     }},
    {MP_Kernel::ArtworkEnhance, "ArtworkEnhance",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::ArtworkEnhance::radius] = 0.1f;
         MP_controlsOf(p)[MP_Controls::ArtworkEnhance::power] = 0.5f;
         MP_controlsOf(p).at(MP_Controls::ArtworkEnhance::layer, 1) = 100.0f;
     }},
    {MP_Kernel::LightTuner, "LightTuner",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::LightTuner::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::LightTuner::exponent] = 0.5f;
         MP_controlsOf(p)[MP_Controls::LightTuner::light] =
             MP_controlsOf(p).at(MP_Controls::LightTuner::light, 1) = 0.3f;
         MP_controlsOf(p).at(MP_Controls::LightTuner::layer, 1) = 100.0f;
     }},
    {MP_Kernel::SoftRelief, "SoftRelief, warm tint",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::SoftRelief::radius] = 0.5f;
         MP_controlsOf(p)[MP_Controls::SoftRelief::exponent] = 0.5f;
         MP_controlsOf(p)[MP_Controls::SoftRelief::blur] = 0.5f;
         MP_controlsOf(p)[MP_Controls::SoftRelief::tintAmount] = 0.3f;
         MP_controlsOf(p)[MP_Controls::SoftRelief::light] =
             MP_controlsOf(p).at(MP_Controls::SoftRelief::light, 1) = 0.3f;
         // The tint colour sits in row 5 and works together with the tint amount of 0.3 set above.
         rgb(p, 5, 1.0f, 0.75f, 0.45f);
         MP_controlsOf(p).at(MP_Controls::SoftRelief::layer, 1) = 100.0f;
     }},
    {MP_Kernel::AddReflector, "AddReflector, orange",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::AddReflector::light] =
             MP_controlsOf(p).at(MP_Controls::AddReflector::light, 1) = 0.2f;
         rgb(p, 1, 1.0f, 0.6f, 0.2f);
         MP_controlsOf(p).at(MP_Controls::AddReflector::layer, 1) = 100.0f;
     }},
    {MP_Kernel::Focus, "Focus on the sun",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::Focus::size] = 0.1f;
         MP_controlsOf(p)[MP_Controls::Focus::zone] = 0.3f;
         // The pair 0.7 and 0.3 is tied to where the synthetic landscape has its sun; if the
         // picture changes, these two values have to follow.
         MP_controlsOf(p)[MP_Controls::Focus::centre] = 0.7f;
         MP_controlsOf(p).at(MP_Controls::Focus::centre, 1) = 0.3f;
         MP_controlsOf(p).at(MP_Controls::Focus::layer, 1) = 100.0f;
     }},
    {MP_Kernel::BokehBlur, "BokehBlur, disc",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::BokehBlur::size] = 0.4f;
         MP_controlsOf(p)[MP_Controls::BokehBlur::strength] = 1.0f;
         MP_controlsOf(p)[MP_Controls::BokehBlur::saturation] = 0.5f;
         MP_controlsOf(p)[MP_Controls::BokehBlur::scale] = 1.0f;
         MP_controlsOf(p).at(MP_Controls::BokehBlur::layer, 1) = 100.0f;
     }},
    {MP_Kernel::BokehLight, "BokehLight 70 %",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::BokehLight::shape] = 0.3f;
         MP_controlsOf(p)[MP_Controls::BokehLight::size] = 0.4f;
         // 0.7 is the 70 % of the label; size, saturation and scale equal those of the BokehBlur
         // row.
         MP_controlsOf(p)[MP_Controls::BokehLight::strength] = 0.7f;
         MP_controlsOf(p)[MP_Controls::BokehLight::saturation] = 0.5f;
         MP_controlsOf(p)[MP_Controls::BokehLight::scale] = 1.0f;
         MP_controlsOf(p).at(MP_Controls::BokehLight::layer, 1) = 100.0f;
     }},
    {MP_Kernel::TiltShift, "TiltShift",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::TiltShift::size] = 0.05f;
         MP_controlsOf(p)[MP_Controls::TiltShift::sharpness] = 0.5f;
         MP_controlsOf(p)[MP_Controls::TiltShift::temperature] = 0.55f;
         // The three tilt kernels get the same four numbers, so their tiles can be compared. The
         // row number differs, though: 3 here, 2 for TiltColor and TiltGamma.
         row4(p, 3, 0.0f, 0.6f, 1.0f, 0.6f);
         MP_controlsOf(p).at(MP_Controls::TiltShift::layer, 1) = 100.0f;
     }},
    {MP_Kernel::TiltColor, "TiltColor, orange",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::TiltColor::strength] = 0.5f;
         MP_controlsOf(p)[MP_Controls::TiltColor::preservation] = 0.5f;
         row4(p, 2, 0.0f, 0.6f, 1.0f, 0.6f);
         rgb(p, 3, 1.0f, 0.6f, 0.3f);
         MP_controlsOf(p).at(MP_Controls::TiltColor::layer, 1) = 100.0f;
     }},
    {MP_Kernel::TiltGamma, "TiltGamma",
     [](MP_Params& p)
     {
         MP_controlsOf(p)[MP_Controls::TiltGamma::gamma] = 0.2f;
         MP_controlsOf(p)[MP_Controls::TiltGamma::falloff] = 0.3f;
         row4(p, 2, 0.0f, 0.6f, 1.0f, 0.6f);
         MP_controlsOf(p).at(MP_Controls::TiltGamma::layer, 1) = 100.0f;
     }},
};

// Turns the engine's integer answer into a bool; the test uses it to decide whether a run needs
// mask buffers.
bool isMask(const char* kernel)
{
    return MP_isMaskKernel(kernel) != 0;
}
} // namespace

TEST(EffectsContactSheet, EveryOperatorRunsOnTheLandscape)
{
    const int w = 240, h = 160;
    const std::vector<std::uint16_t> photo = test_support::SyntheticPhotograph(w, h);
    // The installed count must match the number of generated textures. ASSERT ends the test here
    // otherwise, so no kernel runs with an incomplete set.
    ASSERT_EQ(built_textures_testing::InstallBuiltTextures(0, MP_MAX_TEXTURES - 1), MP_generatedTextureCount());
    COperatorCatalogue catalogue;
    loadOperatorCatalogues(catalogue, CAddonTable(), QString());
    // The untouched photo is the first tile, as the reference for those that follow.
    std::vector<test_support::SContactTile> tiles{{"Original", test_support::contactImage(photo, w, h)}};

    // Runs one kernel and appends its tile. The checks are EXPECTs, so a failing kernel does not
    // keep the later ones from running, and its tile is still added for inspection.
    auto add = [&](const char* kernel, const QString& label, const operator_testing::Setup& setup)
    {
        SCOPED_TRACE(kernel);
        MP_SelectionState selection;
        // Declared after the selection it refers to, so it is destroyed first and never outlives
        // it. Each call starts with a fresh selection state, and no mask carries over from the
        // previous tile.
        const MP_SelectionScope selectionScope(selection);
        // The buffers have to exist before the kernel runs and have the size of the picture. They
        // are released straight after the run, before the checks, which read only the image held
        // in r.
        if (isMask(kernel)) MP_UI_AllocMaskBuffers(w, h);
        const operator_testing::SRun r = operator_testing::runContactTile(kernel, photo, w, h, setup);
        MP_UI_FreeMaskBuffers();
        EXPECT_EQ(r.result, MP_SUCCESS);
        // QString makes this a comparison of text, not of pointers. The image check below is
        // exact: a single differing 16-bit sample is enough to pass.
        if (QString(kernel) != MP_Kernel::MaskRemove)
        {
            EXPECT_NE(r.image, photo);
        }
        tiles.push_back({label, test_support::contactImage(r.image, w, h)});
    };
    // Spans let two arrays of different length share one loop. Masks come before effects, which
    // also sets the order of the tiles.
    for (std::span<const SKernelDescriptor> family : {std::span<const SKernelDescriptor>(MP_maskKernels),
                                                      std::span<const SKernelDescriptor>(MP_effectKernels)})
        for (const SKernelDescriptor& d : family)
        {
            // A kernel without a catalogue entry gives a negative index and is skipped here; it
            // gets a tile only if the table above lists it.
            const int index = catalogue.kernels().indexOf(QLatin1String(d.name));
            if (index < 0 || QString(d.name) == MP_Kernel::MaskRemove) continue;
            const SCatalogueEntry& entry = catalogue.entry(index);
            SOperator op = catalogueDefaults(entry);
            // The control is found by its caption, and its position k is used for the parameters
            // too, so both lists must keep the same order. An operator without such a control
            // simply stays at its defaults.
            for (qsizetype k = 0; k < entry.controls.size(); ++k)
                if (entry.controls[k].strName == QLatin1String("Maske anzeigen"))
                    op.parameters[k].pfValues[0] = 1.0f;
            // Capturing op by reference is fine because it lives until the end of this iteration,
            // after add has returned.
            add(d.name, op.strName, [&op](MP_Params& p) { PPCopyOperatorRows(op, &p); });
        }
    // Nothing filters duplicates: a kernel that is both in the catalogue and in the table gets two
    // tiles.
    for (const SEffectsByName& k : kEffectsByName)
        add(k.kernel, k.label, k.setup);
    // Releases the whole slot range filled at the start. This has to come before the skip below,
    // which returns from the test body.
    for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
        MP_UI_FreeTexture(slot);

    // The skip stands last so that the kernels are run and checked even when no sheet is wanted;
    // only the writing depends on the folder.
    if (test_support::contactSheetFolder().isEmpty()) GTEST_SKIP() << "NIVOREL_CONTACT_SHEET_DIR not set";
    EXPECT_FALSE(test_support::writeContactSheet("effects.png", tiles, 6).isEmpty());
}
