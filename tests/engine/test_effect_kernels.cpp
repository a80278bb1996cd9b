// The blur, enhancement, relief-light, lens and tilt kernels: every kernel through the
// robustness check, the settings that leave a picture unchanged, what each kernel does to a
// small picture made for it, and the guards (loop-step divisor, radius, shape slots, work
// memory).

#include "SyntheticPhotograph.h"
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Blend.h"

#include "engine/built_textures_testing.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace operator_testing;

namespace
{
// Slots of the bokeh shapes the tests fill with the program's own shapes.
void installShapes()
{
    // gtest's ASSERT macros return from the function they stand in, so this helper must be void. A
    // failure on the blur range skips the light range as well, but not the rest of the SetUp that
    // called it.
    ASSERT_GT(built_textures_testing::InstallBuiltTextures(MP_BOKEH_BLUR_FIRST_SLOT, MP_BOKEH_BLUR_LAST_SLOT), 0);
    ASSERT_GT(built_textures_testing::InstallBuiltTextures(MP_BOKEH_LIGHT_FIRST_SLOT, MP_BOKEH_LIGHT_LAST_SLOT), 0);
}

// Both ranges include their last slot, hence the <= in the loops. The function goes through every
// slot, not just the ones installShapes filled, so a texture that a test has put into a slot of
// its own choice is released too.
void freeShapes()
{
    for (int s = MP_BOKEH_BLUR_FIRST_SLOT; s <= MP_BOKEH_BLUR_LAST_SLOT; ++s)
        MP_UI_FreeTexture(s);
    for (int s = MP_BOKEH_LIGHT_FIRST_SLOT; s <= MP_BOKEH_LIGHT_LAST_SLOT; ++s)
        MP_UI_FreeTexture(s);
}

// Fixture for all tests that run a kernel. Each test body starts with the bokeh shapes in their
// slots, because BokehBlur and BokehLight return an error when the chosen slot holds no usable
// texture. The gain curve test further down does without it, as it fills a plain table and runs no
// kernel.
class EffectKernels : public helpers_testing::EngineState
{
protected:
    void SetUp() override
    {
        // The base class goes first, so the shapes are installed into an engine that is already
        // set up. TearDown keeps the reverse order.
        helpers_testing::EngineState::SetUp();
        installShapes();
    }
    void TearDown() override
    {
        // The slots are emptied while the base class's engine state still stands, mirroring the
        // order in SetUp.
        freeShapes();
        helpers_testing::EngineState::TearDown();
    }
};

// A reference bound to the shared helper: the name adds no wrapper, and a call through it has the
// same parameters and effect as setRow4. The next line does the same for setColour.
constexpr auto& effectLine = setRow4;
constexpr auto& colour = setColour;


// The controls of each kernel at typical values, with the layer row at 100 %.
const std::vector<SKernelCase>& effectTypicalCases()
{
    // Built on the first call and kept until the program ends, so references into the vector stay
    // valid; effectCaseOf relies on that. The values are the base of nearly every test here, and
    // the checksums further down were taken with them: changing one number changes the expected
    // pictures of that kernel. Every entry has a setup, which some tests call without checking.
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::DirBlur, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.4f;
             effectLine(p, MP_Controls::DirBlur::line.row, 0.2f, 0.3f, 0.7f, 0.6f);
             // Column 1 of the layer row is the layer's percentage. The blended cases further down
             // write 70 to the same place, and column 0 of that row takes the blend mode.
             MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
         }},
        {MP_Kernel::HorBlur, nullptr,
         [](MP_Params& p)
         {
             // HorBlur, VerBlur and DirSharpen have no control set of their own: they read the
             // rows of DirBlur. A change to the DirBlur rows therefore reaches all four kernels.
             MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.4f;
             effectLine(p, MP_Controls::DirBlur::line.row, 0.1f, 0.3f, 0.9f, 0.6f);
             MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
         }},
        {MP_Kernel::VerBlur, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.2f;
             // The line runs mostly downwards, from (0.1, 0.0) to (0.3, 1.0), to give the vertical
             // blur a long extent: the full height, against a fifth of the width.
             effectLine(p, MP_Controls::DirBlur::line.row, 0.1f, 0.0f, 0.3f, 1.0f);
             MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
         }},
        {MP_Kernel::DirSharpen, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.7f;
             effectLine(p, MP_Controls::DirBlur::line.row, 0.4f, 0.1f, 0.6f, 0.8f);
             MP_controlsOf(p).at(MP_Controls::DirBlur::layer, 1) = 100.0f;
         }},
        {MP_Kernel::RadialBlur, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::RadialBlur::length] = 0.3f;
             MP_controlsOf(p)[MP_Controls::RadialBlur::angle] =
                 0.02f; // nearly a half turn: the phase passes the end of the table
             MP_controlsOf(p).at(MP_Controls::RadialBlur::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Enhance, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Enhance::radius] = 0.02f;
             MP_controlsOf(p)[MP_Controls::Enhance::detail] = 0.8f;
             MP_controlsOf(p)[MP_Controls::Enhance::micro] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::Enhance::layer, 1) = 100.0f;
         }},
        {MP_Kernel::ColorEnhance, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::ColorEnhance::radius] = 0.02f;
             MP_controlsOf(p)[MP_Controls::ColorEnhance::power] = 0.5f;
             MP_controlsOf(p)[MP_Controls::ColorEnhance::micro] = 0.3f;
             colour(p, MP_Controls::ColorEnhance::target.row, 0.4f, 0.55f, 0.8f);
             MP_controlsOf(p).at(MP_Controls::ColorEnhance::layer, 1) = 100.0f;
         }},
        {MP_Kernel::ArtworkEnhance, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::ArtworkEnhance::radius] = 0.02f;
             MP_controlsOf(p)[MP_Controls::ArtworkEnhance::power] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::ArtworkEnhance::layer, 1) = 100.0f;
         }},
        {MP_Kernel::LightTuner, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LightTuner::radius] = 0.1f;
             MP_controlsOf(p)[MP_Controls::LightTuner::exponent] = 0.5f;
             MP_controlsOf(p)[MP_Controls::LightTuner::light] = 0.3f;
             // The light's position takes two columns of one row: the index form sets the
             // horizontal value and at(..., 1) the vertical one. The position is a fraction of the
             // picture, so (0.5, 0.5) is its middle.
             MP_controlsOf(p).at(MP_Controls::LightTuner::light, 1) = 0.7f;
             MP_controlsOf(p).at(MP_Controls::LightTuner::layer, 1) = 100.0f;
         }},
        {MP_Kernel::SoftRelief, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::SoftRelief::radius] = 0.1f;
             MP_controlsOf(p)[MP_Controls::SoftRelief::exponent] = 0.5f;
             MP_controlsOf(p)[MP_Controls::SoftRelief::blur] = 0.5f;
             MP_controlsOf(p)[MP_Controls::SoftRelief::tintAmount] = 0.4f;
             MP_controlsOf(p)[MP_Controls::SoftRelief::light] = 0.3f;
             MP_controlsOf(p).at(MP_Controls::SoftRelief::light, 1) = 0.2f;
             colour(p, MP_Controls::SoftRelief::tint.row, 0.9f, 0.7f, 0.4f);
             MP_controlsOf(p).at(MP_Controls::SoftRelief::layer, 1) = 100.0f;
         }},
        {MP_Kernel::AddReflector, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::AddReflector::light] = 0.2f;
             MP_controlsOf(p).at(MP_Controls::AddReflector::light, 1) = 0.3f;
             colour(p, MP_Controls::AddReflector::colour.row, 1.0f, 0.8f, 0.5f);
             MP_controlsOf(p).at(MP_Controls::AddReflector::layer, 1) = 100.0f;
         }},
        {MP_Kernel::Focus, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Focus::size] = 0.02f;
             MP_controlsOf(p)[MP_Controls::Focus::zone] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Focus::centre] = 0.4f;
             MP_controlsOf(p).at(MP_Controls::Focus::centre, 1) = 0.6f;
             MP_controlsOf(p).at(MP_Controls::Focus::layer, 1) = 100.0f;
         }},
        {MP_Kernel::BokehBlur, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::BokehBlur::shape] = 0.1f;
             MP_controlsOf(p)[MP_Controls::BokehBlur::size] = 0.3f;
             MP_controlsOf(p)[MP_Controls::BokehBlur::rotation] = 0.3f;
             MP_controlsOf(p)[MP_Controls::BokehBlur::strength] = 0.5f;
             MP_controlsOf(p)[MP_Controls::BokehBlur::saturation] = 0.3f;
             MP_controlsOf(p)[MP_Controls::BokehBlur::scale] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::BokehBlur::layer, 1) = 100.0f;
         }},
        {MP_Kernel::BokehLight, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::BokehLight::shape] = 0.2f;
             MP_controlsOf(p)[MP_Controls::BokehLight::size] = 0.3f;
             MP_controlsOf(p)[MP_Controls::BokehLight::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::BokehLight::saturation] = 0.5f;
             MP_controlsOf(p)[MP_Controls::BokehLight::scale] = 1.0f;
             MP_controlsOf(p).at(MP_Controls::BokehLight::layer, 1) = 100.0f;
         }},
        {MP_Kernel::TiltShift, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::TiltShift::size] = 0.01f;
             MP_controlsOf(p)[MP_Controls::TiltShift::sharpness] = 0.5f;
             MP_controlsOf(p)[MP_Controls::TiltShift::temperature] = 0.6f;
             effectLine(p, MP_Controls::TiltShift::line.row, 0.0f, 0.5f, 1.0f, 0.6f);
             MP_controlsOf(p).at(MP_Controls::TiltShift::layer, 1) = 100.0f;
         }},
        {MP_Kernel::TiltColor, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::TiltColor::strength] = 0.5f;
             MP_controlsOf(p)[MP_Controls::TiltColor::preservation] = 0.5f;
             effectLine(p, MP_Controls::TiltColor::line.row, 0.0f, 0.5f, 1.0f, 0.5f);
             colour(p, MP_Controls::TiltColor::tint.row, 1.0f, 0.6f, 0.3f);
             MP_controlsOf(p).at(MP_Controls::TiltColor::layer, 1) = 100.0f;
         }},
        {MP_Kernel::TiltGamma, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::TiltGamma::gamma] = 0.3f;
             MP_controlsOf(p)[MP_Controls::TiltGamma::falloff] = 0.5f;
             effectLine(p, MP_Controls::TiltGamma::line.row, 0.0f, 0.4f, 1.0f, 0.5f);
             MP_controlsOf(p).at(MP_Controls::TiltGamma::layer, 1) = 100.0f;
         }},
    };
    return cases;
}

// The layer and geometry rows of each kernel: (layer row = geometry row - 1).
int effectGeometryRow(const char* name)
{
    // The copy into a std::string makes the comparisons below go by content; comparing two char
    // pointers would only compare addresses.
    const std::string n = name;
    if (n == MP_Kernel::BokehBlur || n == MP_Kernel::BokehLight || n == MP_Kernel::SoftRelief) return 7;
    if (n == MP_Kernel::Enhance || n == MP_Kernel::ColorEnhance || n == MP_Kernel::TiltShift ||
        n == MP_Kernel::TiltColor)
        return 5;
    if (n == MP_Kernel::RadialBlur || n == MP_Kernel::ArtworkEnhance || n == MP_Kernel::AddReflector) return 3;
    // The fallback serves DirBlur, HorBlur, VerBlur, DirSharpen, LightTuner, Focus and TiltGamma.
    // A new kernel that is not named above silently gets row 4, so a kernel with another row has
    // to be added to one of the lists.
    return 4;
}

// Samples lie interleaved, three to a pixel and row after row. At width 40, x 18, y 20 the green
// sample is (20 x 40 + 18) x 3 + 1 = 2455. Without a channel the green one is read. The position
// is not checked, so the caller has to stay inside the picture.
std::uint16_t effectAt(const Image& img, int width, int x, int y, int c = 1)
{
    // y is widened to size_t before the multiplication, so the index is worked out in that type
    // and not in int.
    return img[(std::size_t(y) * width + x) * 3 + c];
}

// Runs one kernel on a copy of its typical settings. Neither the shared case nor the source is
// modified, so the same case can be run many times with different extras.
SRun effectRunCase(const SKernelCase& c, const Image& src, int w, int h, const Setup& extra = nullptr)
{
    auto block = blockFor(c.name,
                          [&](MP_Params& p)
                          {
                              // The order matters: extra runs second and so overwrites typical
                              // values. TiltGamma, for instance, gets gamma 0.3 here and then 0.5
                              // from the test that needs it; controls which extra does not mention
                              // keep their typical value.
                              if (c.setup) c.setup(p);
                              if (extra) extra(p);
                          });
    return run(c.name, nullptr, src, w, h, *block, 3, false);
}

// Looks a case up by the text of its name. The reference points into the static vector and
// outlives the call. An unknown name throws, which gtest reports as a failure of the running test,
// so a misspelt or unlisted kernel cannot go by unnoticed.
const SKernelCase& effectCaseOf(const char* name)
{
    for (const SKernelCase& c : effectTypicalCases())
        if (std::string(c.name) == name) return c;
    throw std::logic_error(name);
}
} // namespace

// In place equals separate buffers, one thread equals five, tiny images, panorama on and off:
// every kernel plain, with a blend mode at 70 % and with a geometry set.
TEST_F(EffectKernels, EveryKernelIsRobust)
{
    // The geometry row comes from the hand-written table above, not from the registry, so the two
    // are checked independently of each other.
    for (const SKernelCase& c : effectTypicalCases())
        expectRobustWithLayerAndGeometry(c, effectGeometryRow(c.name));
}

// Each kernel changes the landscape at its typical settings, and only inside a geometry set
// when it has one.
TEST_F(EffectKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    for (const SKernelCase& c : effectTypicalCases())
        expectActsOnlyInsideGeometry(c, effectGeometryRow(c.name), 200);
}

// The registry's geometry row of the bokeh kernels is the one their drivers honour (the row
// before it is their layer): a geometry set placed there keeps the picture outside it.
TEST_F(EffectKernels, TheRegistrysGeometryRowIsTheOneTheBokehKernelsHonour)
{
    // Here the row is asked of the registry instead of effectGeometryRow. If the registry named a
    // row that the driver does not use as geometry, the picture outside the shape would change and
    // the check would fail.
    for (const char* name : {MP_Kernel::BokehBlur, MP_Kernel::BokehLight})
        expectActsOnlyInsideGeometry(effectCaseOf(name), MP_getGeometryParameterIndex(name), 200);
}

// Settings that leave the picture as it is.
TEST_F(EffectKernels, NeutralSettingsReturnTheSource)
{
    const int w = 40, h = 32;
    Image src = picture(w, h);
    // The kernels below must also return a sample of 0 as 0. A kernel that lifts black by one
    // step, as TiltGamma does, would fail on this pixel.
    src[0] = src[1] = src[2] = 0; // a black pixel
    struct SNeutral
    {
        // The source doubles as the expected result, which is why each case carries its own copy:
        // some hold for any picture, others just for a uniform one.
        const char* name;
        operator_testing::Setup setup;
        Image source;
    };
    const Image flat = flatImage(w, h, 21000, 30000, 12000);
    // The setups are laid over the typical values, so each one names just the controls that make
    // its kernel neutral. RadialBlur, for example, keeps its length of 0.3 and its layer at 100 %;
    // 0.5 is the middle of the angle control, where the turn is zero.
    const SNeutral cases[] = {
        // RadialBlur at angle 0.5 averages copies of the pixel itself.
        {MP_Kernel::RadialBlur, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::RadialBlur::angle] = 0.5f; },
         src},
        // A zero-length line with no glow takes the pixel itself.
        {MP_Kernel::DirBlur,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.0f;
             effectLine(p, MP_Controls::DirBlur::line.row, 0.5f, 0.5f, 0.5f, 0.5f);
         },
         src},
        {MP_Kernel::HorBlur,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.0f;
             // Start and end share x = 0.5 but lie 0.8 apart in y. The source must still come
             // back, so the case also shows that HorBlur takes just the horizontal extent of the
             // line.
             effectLine(p, MP_Controls::DirBlur::line.row, 0.5f, 0.1f, 0.5f, 0.9f);
         },
         src},
        {MP_Kernel::DirSharpen, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.0f; },
         src},
        // A uniform picture has no luminance differences.
        {MP_Kernel::Enhance, nullptr, flat},
        {MP_Kernel::ColorEnhance,
         [](MP_Params& p) { colour(p, MP_Controls::ColorEnhance::target.row, 0.7f, 1.0f, 0.4f); }, flat},
        // Nothing is reflected in black.
        {MP_Kernel::AddReflector,
         [](MP_Params& p) { colour(p, MP_Controls::AddReflector::colour.row, 0.0f, 0.0f, 0.0f); }, src},
        {MP_Kernel::Enhance, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Enhance::detail] = 0.0f; },
         src},
    };
    for (const SNeutral& n : cases)
    {
        SCOPED_TRACE(n.name);
        const SRun r = effectRunCase(effectCaseOf(n.name), n.source, w, h, n.setup);
        // Being an ASSERT, it ends the whole test at the first kernel that reports an error; the
        // image comparison below would say nothing useful about a run that failed.
        ASSERT_EQ(r.result, MP_SUCCESS);
        // The comparison is exact, sample by sample: a rounding difference of one step already
        // fails.
        EXPECT_EQ(r.image, n.source);
    }
}

// TiltGamma at gamma 0.5 at full effect: every sample stays, only 0 becomes 1.
TEST_F(EffectKernels, TiltGammaAtOneHalfOnlyLiftsZero)
{
    const int w = 30, h = 20;
    Image src = picture(w, h);
    // The twelve zeros sit at samples 0, 7, 14 and so on up to 77. As 7 is not a multiple of 3
    // they fall on red, green and blue in turn, so the lift of zero is checked in each channel.
    // All of them lie in the first row, which has 90 samples.
    for (int i = 0; i < 12; ++i)
        src[std::size_t(i) * 7] = 0;
    // Both points far outside: every pixel is more than 1 away, so the effect is whole.
    const SRun r =
        effectRunCase(effectCaseOf(MP_Kernel::TiltGamma), src, w, h,
                      [](MP_Params& p)
                      {
                          MP_controlsOf(p)[MP_Controls::TiltGamma::gamma] = 0.5f;
                          MP_controlsOf(p)[MP_Controls::TiltGamma::falloff] = 0.0f;
                          // Both ends share one point, so the line has no length. Even the nearest
                          // pixel, at (0, 0), is 2 picture sizes away from it along each axis.
                          effectLine(p, MP_Controls::TiltGamma::line.row, -2.0f, -2.0f, -2.0f, -2.0f);
                      });
    ASSERT_EQ(r.result, MP_SUCCESS);
    // The index goes into the message: i / 3 is the pixel and i % 3 the channel of the first
    // sample that differs.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(r.image[i], src[i] == 0 ? 1 : src[i]) << i;
}

// Pixels on the tilt line: TiltColor and TiltGamma leave them, TiltShift only applies its
// colour curve (the blur size makes no difference there), and pixels away from it change.
TEST_F(EffectKernels, PixelsOnTheTiltLineKeepTheirValue)
{
    const int w = 40, h = 31;
    const Image src = picture(w, h);
    // The width has to stay even. With 41 columns, column 20 would lie at 20 / 41 = 0.488, beside
    // the line, and the exact comparisons below would no longer hold.
    const int lineX = w / 2; // x / width = 0.5 exactly
    // Makes a setup that puts an upright line through the middle into the given row. The row is a
    // parameter because the kernels keep their line in different places: row 2 for TiltColor and
    // TiltGamma, row 3 for TiltShift. The inner lambda copies the row, so it stays usable after
    // the outer call has returned.
    auto vertical = [](int row)
    { return [row](MP_Params& p) { effectLine(p, row, 0.5f, 0.0f, 0.5f, 1.0f); }; };
    for (const char* name : {MP_Kernel::TiltColor, MP_Kernel::TiltGamma})
    {
        SCOPED_TRACE(name);
        const SRun r = effectRunCase(effectCaseOf(name), src, w, h,
                                     [&](MP_Params& p)
                                     {
                                         vertical(2)(p);
                                         // TiltColor must have its luminance preservation off for
                                         // an exact match on the line. With it on, the values come
                                         // back only approximately, which the last part of this
                                         // test allows for.
                                         if (name == std::string(MP_Kernel::TiltColor))
                                             MP_controlsOf(p)[MP_Controls::TiltColor::preservation] = 0.0f;
                                     });
        ASSERT_EQ(r.result, MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(effectAt(r.image, w, lineX, y, k), effectAt(src, w, lineX, y, k));
        // Without this check a kernel that did nothing at all would pass the comparison on the
        // line.
        EXPECT_GT(maxDifference(r.image, src), 500);
    }
    // The two runs differ in the blur size alone, 0.01 from the typical case against 0.02.
    // Whatever the colour curve does to a pixel on the line, it does the same in both, so equal
    // values there show that no blur took part.
    const SRun small = effectRunCase(effectCaseOf(MP_Kernel::TiltShift), src, w, h, vertical(3));
    const SRun large = effectRunCase(effectCaseOf(MP_Kernel::TiltShift), src, w, h,
                                     [&](MP_Params& p)
                                     {
                                         vertical(3)(p);
                                         MP_controlsOf(p)[MP_Controls::TiltShift::size] = 0.02f;
                                     });
    // Counts samples, not pixels. Off the line there are 39 x 31 x 3 = 3627 of them; asking for
    // more than 100 proves that the size has an effect without requiring it in flat parts, where a
    // wider blur may give the same value.
    int differentOff = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
            {
                if (x == lineX)
                    EXPECT_EQ(effectAt(small.image, w, x, y, k), effectAt(large.image, w, x, y, k));
                else
                    differentOff += effectAt(small.image, w, x, y, k) != effectAt(large.image, w, x, y, k);
            }
    EXPECT_GT(differentOff, 100);
    // TiltColor with luminance preservation keeps the line to a thousandth.
    const SRun kept = effectRunCase(effectCaseOf(MP_Kernel::TiltColor), src, w, h,
                                    [&](MP_Params& p)
                                    {
                                        vertical(2)(p);
                                        MP_controlsOf(p)[MP_Controls::TiltColor::preservation] = 1.0f;
                                    });
    // Just the green channel is compared, with room for 150 steps of 65535, because keeping the
    // luminance takes a calculation that need not land on the exact source value.
    for (int y = 0; y < h; ++y)
        EXPECT_NEAR(effectAt(kept.image, w, lineX, y), effectAt(src, w, lineX, y), 150);
}

// BokehLight at strength 0 returns the source up to the truncation of one step.
TEST_F(EffectKernels, BokehLightAtStrengthZeroKeepsThePicture)
{
    const int w = 50, h = 40;
    const Image src = picture(w, h);
    // The second round takes the layer from 100 to 99 %, so that the result is mixed with the
    // source as well. That is one more rounding, and the allowed difference grows from 1 to 2.
    for (const bool blend : {false, true})
    {
        const SRun r = effectRunCase(effectCaseOf(MP_Kernel::BokehLight), src, w, h,
                                     [&](MP_Params& p)
                                     {
                                         MP_controlsOf(p)[MP_Controls::BokehLight::strength] = 0.0f;
                                         if (blend)
                                             MP_controlsOf(p).at(MP_Controls::BokehLight::layer, 1) = 99.0f;
                                     });
        ASSERT_EQ(r.result, MP_SUCCESS);
        EXPECT_LE(maxDifference(r.image, src), blend ? 2 : 1);
    }
}

// The gain curve of the relief lights: (1 + e/2) (n / 65535)^e.
TEST(EffectGainCurve, PowGainTableEnds)
{
    // The table starts at -1, a value the curve cannot take. Filled with 0 it would hide an entry
    // that was not written, since 0 is the correct gain at n = 0.
    std::vector<float> curve(MP_CURVE_TABLE_SIZE, -1.0f);
    MP_BandCallbackJob job;
    // The job borrows the vector's memory and args borrows the job. All three have to live, and
    // the vector must not be resized, until the table pass has returned.
    job.curve = curve.data();
    job.exponent = 2.001f;
    MP_MT_BandArgs args;
    args.job = &job;
    MP_MT_RunTablePass(MP_calcPowGainLUT, args);
    // At n = 65535 the power is 1 whatever the exponent, which leaves 1 + 2.001 / 2 = 2.0005. The
    // comparison is exact because this entry scales the brightest samples and no rounding of the
    // power may show in it.
    EXPECT_EQ(curve[65535], 1.0f + 2.001f / 2.0f);
    EXPECT_FLOAT_EQ(curve[65535], 2.0005f);
    EXPECT_EQ(curve[0], 0.0f);
    // Halfway up the table the base is 32768 / 65535, a little over one half; raised to 2.001 it
    // gives about 0.2498, and times 2.0005 the gain is about 0.4998. The power function's last
    // digits may differ, hence the tolerance.
    EXPECT_NEAR(curve[32768], 2.0005f * std::pow(32768.0f / 65535.0f, 2.001f), 1e-6f);
}

// The light kernels on a flat picture: the slope is 0 everywhere, so with the light straight
// above LightTuner multiplies by 1 + e/2 and SoftRelief without tint likewise.
TEST_F(EffectKernels, FlatPictureUnderAnOverheadLight)
{
    const int w = 24, h = 18;
    const Image flat = flatImage(w, h, 20000, 24000, 16000);
    // With e = 0.501 the gain is 1 + 0.2505 = 1.2505, so green goes from 24000 to 30012. That is
    // well below 65535, so no clamping can disguise a wrong gain.
    const SRun tuner = effectRunCase(effectCaseOf(MP_Kernel::LightTuner), flat, w, h,
                                     [](MP_Params& p)
                                     {
                                         MP_controlsOf(p)[MP_Controls::LightTuner::exponent] =
                                             0.25f; // e = 0.501
                                         MP_controlsOf(p)[MP_Controls::LightTuner::light] =
                                             MP_controlsOf(p).at(MP_Controls::LightTuner::light, 1) = 0.5f;
                                     });
    // The same control value of 0.25 gives another exponent here than in LightTuner: e = 0.376, a
    // gain of 1.188 and a green value of 28512. The tint has to be 0, since the typical 0.4 would
    // shift the channels apart.
    const SRun relief = effectRunCase(effectCaseOf(MP_Kernel::SoftRelief), flat, w, h,
                                      [](MP_Params& p)
                                      {
                                          MP_controlsOf(p)[MP_Controls::SoftRelief::exponent] =
                                              0.25f; // e = 0.376
                                          MP_controlsOf(p)[MP_Controls::SoftRelief::tintAmount] = 0.0f;
                                          MP_controlsOf(p)[MP_Controls::SoftRelief::light] =
                                              MP_controlsOf(p).at(MP_Controls::SoftRelief::light, 1) = 0.5f;
                                      });
    // The step of 3 walks from pixel to pixel, and i + 1 picks green. Every pixel is checked,
    // borders included, because a slope taken wrongly at the picture's edge would show up there
    // first.
    for (int i = 0; i < w * h * 3; i += 3)
    {
        EXPECT_NEAR(tuner.image[i + 1], 24000 * 1.2505, 1.5);
        EXPECT_NEAR(relief.image[i + 1], 24000 * 1.188, 1.5);
    }
}

// What the kernels do to pictures made for them.
TEST_F(EffectKernels, BlursFollowTheirDirection)
{
    const int w = 40, h = 40;
    // A vertical edge: a horizontal blur softens it, a vertical one leaves it.
    Image edge(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                edge[(std::size_t(y) * w + x) * 3 + k] = x < w / 2 ? 8000 : 50000;
    // Runs a kernel on the edge picture along the given line, with the amount at 0 so that no glow
    // is added to the blur.
    auto across = [&](const char* name, float x1, float y1, float x2, float y2)
    {
        const SRun r = effectRunCase(effectCaseOf(name), edge, w, h,
                                     [&](MP_Params& p)
                                     {
                                         MP_controlsOf(p)[MP_Controls::DirBlur::amount] = 0.0f;
                                         effectLine(p, MP_Controls::DirBlur::line.row, x1, y1, x2, y2);
                                     });
        // An EXPECT is needed here: ASSERT contains a plain return, which does not compile in a
        // lambda that returns an image.
        EXPECT_EQ(r.result, MP_SUCCESS);
        return r.image;
    };
    for (const char* name : {MP_Kernel::DirBlur, MP_Kernel::HorBlur})
    {
        SCOPED_TRACE(name);
        const Image softened = across(name, 0.0f, 0.5f, 1.0f, 0.5f);
        // Column 18 lies on the dark side and has to rise from 8000 to above 12000; column 21 on
        // the bright side has to fall from 50000 to below 46000. Checking both sides tells a blur
        // from a mere change of brightness.
        EXPECT_GT(effectAt(softened, w, w / 2 - 2, 20), 12000);
        EXPECT_LT(effectAt(softened, w, w / 2 + 1, 20), 46000);
        EXPECT_NEAR(effectAt(softened, w, 0, 20), 8000, 40); // the box blur's 16-bit mean
    }
    // DirBlur has to return the edge picture exactly, while VerBlur is allowed the same 40 steps
    // that the horizontal case gets at column 0.
    EXPECT_EQ(across(MP_Kernel::DirBlur, 0.5f, 0.0f, 0.5f, 1.0f), edge);
    EXPECT_LE(maxDifference(across(MP_Kernel::VerBlur, 0.5f, 0.0f, 0.5f, 1.0f), edge), 40);

    // DirSharpen steepens a soft edge across its line: its foot darker, its shoulder brighter.
    Image ramp(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                ramp[(std::size_t(y) * w + x) * 3 + k] = std::uint16_t(std::clamp(20000 + (x - 20) * 6000, 8000, 50000));
    const SRun sharp = effectRunCase(
        effectCaseOf(MP_Kernel::DirSharpen), ramp, w, h,
        [](MP_Params& p) { effectLine(p, MP_Controls::DirBlur::line.row, 0.0f, 0.5f, 1.0f, 0.5f); });
    // Column 18 is the last one at 8000, where a sharpened edge undershoots. The dark level is
    // kept well above 0 so that there is room to go darker, and the bright one below 65535 for the
    // same reason.
    EXPECT_LT(effectAt(sharp.image, w, 18, 10), effectAt(ramp, w, 18, 10));
    EXPECT_GT(effectAt(sharp.image, w, 22, 10), effectAt(ramp, w, 22, 10));
}

// RadialBlur smears a pattern around the centre, not along the radius: a picture that only
// changes with the distance from the centre stays nearly as it is, one that changes with the
// angle is smoothed.
TEST_F(EffectKernels, RadialBlurTurnsAroundTheCentre)
{
    const int w = 64, h = 64;
    Image rings(std::size_t(w) * h * 3), spokes(rings.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float dx = float(x) - 32.0f, dy = float(y) - 32.0f;
            // The value grows by 1000 for each pixel of distance. The farthest corner, (0, 0), is
            // about 45.25 pixels away and gives roughly 45250, so the cast to 16 bits does not
            // wrap.
            const std::uint16_t r = std::uint16_t(std::sqrt(dx * dx + dy * dy) * 1000.0f);
            // Each sector is an eighth of a radian wide, about 7 degrees, and odd sectors are
            // bright. The cast to int rounds towards zero, so the two sectors next to angle 0
            // merge into one dark sector of double width.
            const std::uint16_t s = (int(std::atan2(dy, dx) * 8.0f) & 1) ? 50000 : 10000;
            for (int k = 0; k < 3; ++k)
            {
                rings[(std::size_t(y) * w + x) * 3 + k] = r;
                spokes[(std::size_t(y) * w + x) * 3 + k] = s;
            }
        }
    // Returns just the picture; the result code is not looked at, but a run that failed would not
    // pass the two comparisons below. The length goes to its full value, and the angle is moved
    // clearly away from the neutral 0.5.
    auto spin = [&](const Image& img)
    {
        return effectRunCase(effectCaseOf(MP_Kernel::RadialBlur), img, w, h,
                             [](MP_Params& p)
                             {
                                 MP_controlsOf(p)[MP_Controls::RadialBlur::length] = 1.0f;
                                 MP_controlsOf(p)[MP_Controls::RadialBlur::angle] = 0.3f;
                             })
            .image;
    };
    const Image a = spin(rings), b = spin(spokes);
    // As one pixel of radius is worth 1000 steps, a smear along the radius over several pixels
    // would break this limit at once, while sampling at rounded positions stays within it.
    EXPECT_LE(maxDifference(a, rings), 1500); // a pixel of radius at most
    // The source holds just the values 10000 and 50000, so anything strictly between 15000 and
    // 45000 must be a mixture of both. More than half of the 12288 samples have to be such
    // mixtures.
    int mixed = 0;
    for (std::size_t i = 0; i < b.size(); ++i)
        mixed += b[i] > 15000 && b[i] < 45000;
    EXPECT_GT(mixed, int(b.size()) / 2);
}

// Enhance deepens an edge (det 1), Focus keeps the sharp centre and blurs the corners,
// AddReflector lights bright pixels and leaves black ones.
TEST_F(EffectKernels, DetailFocusAndReflection)
{
    const int w = 40, h = 40;
    Image edge(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                edge[(std::size_t(y) * w + x) * 3 + k] = x < w / 2 ? 15000 : 40000;
    const SRun enhanced = effectRunCase(effectCaseOf(MP_Kernel::Enhance), edge, w, h,
                                        [](MP_Params& p)
                                        {
                                            // Detail is at full and micro is off, so what happens
                                            // at the edge comes from the detail control alone. The
                                            // radius keeps its typical 0.02.
                                            MP_controlsOf(p)[MP_Controls::Enhance::detail] = 1.0f;
                                            MP_controlsOf(p)[MP_Controls::Enhance::micro] = 0.0f;
                                        });
    // Column 19, the last dark one, has to end up darker than its source and column 20, the first
    // bright one, brighter. A simple gain or offset would move both the same way and fail one of
    // the two checks.
    EXPECT_LT(effectAt(enhanced.image, w, w / 2 - 1, 20), 15000);
    EXPECT_GT(effectAt(enhanced.image, w, w / 2, 20), 40000);
    EXPECT_EQ(effectAt(enhanced.image, w, 0, 20), 15000); // too far from the edge

    const Image src = picture(w, h);
    const SRun focus = effectRunCase(effectCaseOf(MP_Kernel::Focus), src, w, h,
                                     [](MP_Params& p)
                                     {
                                         MP_controlsOf(p)[MP_Controls::Focus::size] = 0.01f;
                                         MP_controlsOf(p)[MP_Controls::Focus::zone] = 0.0f;
                                         // The centre is at 0.5 in both directions, which on a 40
                                         // x 40 picture is pixel (20, 20). Zone 0 replaces the
                                         // typical 0.3, so just this one pixel is required to stay
                                         // exactly as it was.
                                         MP_controlsOf(p)[MP_Controls::Focus::centre] =
                                             MP_controlsOf(p).at(MP_Controls::Focus::centre, 1) = 0.5f;
                                     });
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(effectAt(focus.image, w, w / 2, h / 2, k), effectAt(src, w, w / 2, h / 2, k));
    // Counts how many of the 25 pixels in the top left corner changed in green. More than 15 are
    // required, not all, since a mean can happen to equal the pixel it replaces.
    int blurred = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            blurred += effectAt(focus.image, w, x, y) != effectAt(src, w, x, y);
    EXPECT_GT(blurred, 15);

    Image half = src;
    // Half of the 4800 samples are the upper 20 rows exactly, so the border between black and
    // picture falls between two rows and no pixel is cut in the middle.
    for (std::size_t i = 0; i < half.size() / 2; ++i)
        half[i] = 0;
    const SRun reflected = effectRunCase(effectCaseOf(MP_Kernel::AddReflector), half, w, h);
    for (std::size_t i = 0; i < half.size() / 2; ++i)
        ASSERT_EQ(reflected.image[i], 0) << i;
    // The counterpart of the loop above: a kernel that left the whole picture alone would keep
    // black black too.
    EXPECT_GT(maxDifference(reflected.image, half), 500);
}

// A single bright point spreads into the aperture shape around it; the darker background
// elsewhere stays.
TEST_F(EffectKernels, BokehSpreadsAPointIntoItsShape)
{
    const int w = 100, h = 100;
    Image dark = flatImage(w, h, 3000, 3000, 3000);
    // Two by two pixels around the middle, columns and rows 49 and 50, so that the light is not
    // lost when the picture is reduced to the working scale.
    for (int y = 49; y <= 50; ++y)
        for (int x = 49; x <= 50; ++x)
            for (int k = 0; k < 3; ++k)
                dark[(std::size_t(y) * w + x) * 3 + k] = 65535;
    const SRun r = effectRunCase(effectCaseOf(MP_Kernel::BokehBlur), dark, w, h,
                                 [](MP_Params& p)
                                 {
                                     MP_controlsOf(p)[MP_Controls::BokehBlur::shape] =
                                         0.0f; // the first shape: a hard disc
                                     MP_controlsOf(p)[MP_Controls::BokehBlur::size] = 0.25f;
                                     MP_controlsOf(p)[MP_Controls::BokehBlur::strength] = 1.0f;
                                     MP_controlsOf(p)[MP_Controls::BokehBlur::saturation] = 0.5f;
                                     MP_controlsOf(p)[MP_Controls::BokehBlur::scale] =
                                         1.0f; // working scale 0.5
                                 });
    ASSERT_EQ(r.result, MP_SUCCESS);
    // Diameter 0.25 x 5 x 0.5 x 64 = 40 reduced pixels, 80 full ones: the light reaches
    // 20 pixels from the point in every direction, and not 60.
    for (const auto& [dx, dy] : {std::pair{20, 0}, {-20, 0}, {0, 20}, {0, -20}})
        EXPECT_GT(effectAt(r.image, w, 50 + dx, 50 + dy), 3300) << dx << "," << dy;
    // The pixel (2, 2) is 48 columns and 48 rows from the point, about 68 pixels in all and
    // outside the disc's radius of 40. One step above the background of 3000 is left for rounding.
    EXPECT_LE(effectAt(r.image, w, 2, 2), 3001);
    // The point itself has to lose brightness, from 65535 to below 60000. Light that was added
    // around it without being taken from the middle would fail here.
    EXPECT_LT(effectAt(r.image, w, 50, 50), 60000);
}

// Shape slots: only a filled 16-bit RGB texture of at most 256 x 256 is read; anything else
// returns -1 with the destination untouched. A picture too small for the working scale comes
// back unchanged.
TEST_F(EffectKernels, BokehShapeSlotsAndTinyPictures)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    // Makes a uniform texture of side x height texels with three 16-bit channels, which is 6 bytes
    // per texel. The caller hands the block to a slot and does not free it itself.
    auto shapeOf = [](int side, int height, std::uint16_t value)
    {
        auto* block = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(side) * height * 6));
        std::fill(block, block + std::size_t(side) * height * 3, value);
        return block;
    };
    struct SSlot
    {
        const char* what;
        std::function<void()> install;
        int expected;
    };
    // The textures go into the first blur slot because the runs below set the shape control to 0,
    // which picks that slot.
    const int slot = MP_BOKEH_BLUR_FIRST_SLOT;
    // Each entry changes just one thing about a usable texture. The 8-bit one asks for 64 x 32
    // texels of 6 bytes, 12288 bytes, which is also the size of 64 x 64 texels of 3 bytes, so the
    // block fits its description and the format is the sole reason to refuse it. The pair of 257
    // and 256 wide pins the limit from both sides.
    const SSlot textureSlots[] = {
        {"empty", [&] { MP_UI_FreeTexture(slot); }, MP_OUTOFMEMORY},
        {"8-bit", [&] { MP_UI_SetTexture(slot, 64, 64, shapeOf(64, 32, 0xFFFF), 3); }, MP_OUTOFMEMORY},
        {"too wide", [&] { MP_UI_SetTexture(slot, 257, 8, shapeOf(257, 8, 0xFFFF), 6); }, MP_OUTOFMEMORY},
        {"256 wide", [&] { MP_UI_SetTexture(slot, 256, 256, shapeOf(256, 256, 0xFFFF), 6); }, MP_SUCCESS},
        {"one texel", [&] { MP_UI_SetTexture(slot, 1, 1, shapeOf(1, 1, 0xFFFF), 6); }, MP_SUCCESS},
    };
    for (const SSlot& s : textureSlots)
    {
        SCOPED_TRACE(s.what);
        // The entries work on the same slot one after another, each replacing what the one before
        // has left there. The first entry takes out the shape that SetUp installed.
        s.install();
        const SRun r =
            effectRunCase(effectCaseOf(MP_Kernel::BokehBlur), src, w, h,
                          [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::BokehBlur::shape] = 0.0f; });
        EXPECT_EQ(r.result, s.expected);
        if (s.expected != MP_SUCCESS)
        {
            // 0xBEEF is the pattern the destination holds before the kernel runs. Finding it in
            // every sample shows that the kernel refused the shape before it wrote anything.
            EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
        }
    }
    // A value outside the control's range names no shape slot.
    installShapes();
    // The light shapes are installed at this point, so the error has to come from the shape value
    // of 2.0 and not from an empty slot.
    const SRun outside =
        effectRunCase(effectCaseOf(MP_Kernel::BokehLight), src, w, h,
                      [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::BokehLight::shape] = 2.0f; });
    EXPECT_EQ(outside.result, MP_OUTOFMEMORY);

    // 2 x 2 at working scale 0.3 reduces to nothing.
    const Image tiny = picture(2, 2);
    // The scale is set by its name, as the two kernels have separate control sets and one lambda
    // has to serve both. At 0.3 a side of 2 pixels becomes 0.6, which leaves no whole pixel to
    // work on, and the kernel has to report success with the source as its result.
    for (const char* name : {MP_Kernel::BokehBlur, MP_Kernel::BokehLight})
    {
        const SRun r = effectRunCase(effectCaseOf(name), tiny, 2, 2,
                                     [name](MP_Params& p) { setControlByName(p, name, "scale", 0.0f); });
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_EQ(r.image, tiny) << name;
    }
}

// The loop-step divisor of an incomplete block (0) counts as 1, and radii beyond the
// tables are held at 500.
TEST_F(EffectKernels, LoopStepDivisorAndRadiusAreGuarded)
{
    const int w = 30, h = 24;
    const Image src = picture(w, h);
    // Pairs each kernel with the control that sets its window, since that control is called radius
    // in some sets and size in others.
    struct SRadius
    {
        const char* name;
        SKernelControl radius;
    };
    const SRadius kernels[] = {
        {MP_Kernel::Enhance, MP_Controls::Enhance::radius},
        {MP_Kernel::ColorEnhance, MP_Controls::ColorEnhance::radius},
        {MP_Kernel::ArtworkEnhance, MP_Controls::ArtworkEnhance::radius},
        {MP_Kernel::Focus, MP_Controls::Focus::size},
        {MP_Kernel::TiltShift, MP_Controls::TiltShift::size},
    };
    for (const SRadius& k : kernels)
    {
        const char* name = k.name;
        SCOPED_TRACE(name);
        // Builds a block with the typical settings, the given window size and the given divisor.
        // The divisor is a field of the block and not a control, so it is written after blockFor
        // has returned and replaces whatever was there.
        auto blockWith = [&](float multiplier, float radius)
        {
            auto b = blockFor(name,
                              [&](MP_Params& p)
                              {
                                  effectCaseOf(name).setup(p);
                                  MP_controlsOf(p)[k.radius] = radius;
                              });
            b->cpu_loopstep_mulitplier = multiplier;
            return b;
        };
        // Just the divisor differs between these two runs, so equal pictures mean that 0 is
        // treated exactly like 1 instead of being divided by.
        const SRun zero = run(name, nullptr, src, w, h, *blockWith(0.0f, 0.05f), 2, false);
        const SRun one = run(name, nullptr, src, w, h, *blockWith(1.0f, 0.05f), 2, false);
        EXPECT_EQ(zero.result, MP_SUCCESS);
        EXPECT_EQ(zero.image, one.image);
        // The divisor is the same in both runs and both sizes exceed what the kernel accepts. When
        // the hold works, 40.0 and 1.0 end at the same radius and the pictures match; without it
        // the first would read beyond the tables.
        const SRun huge = run(name, nullptr, src, w, h, *blockWith(17.5f, 40.0f), 2, false);
        const SRun most = run(name, nullptr, src, w, h, *blockWith(17.5f, 1.0f), 2, false);
        EXPECT_EQ(huge.result, MP_SUCCESS);
        EXPECT_EQ(huge.image, most.image);
    }
}

// Without work memory every allocating kernel returns -1 and leaves the destination.
TEST_F(EffectKernels, NoWorkMemoryLeavesTheDestination)
{
    const int w = 20, h = 16;
    const Image src = picture(w, h);
    for (const SKernelCase& c : effectTypicalCases())
    {
        if (std::string(c.name) == MP_Kernel::TiltColor) continue; // works in place, needs nothing
        SCOPED_TRACE(c.name);
        // The block is built before the hook goes in, so the refusal of memory hits the kernel and
        // not the preparation of the test.
        auto block = blockFor(c.name, c.setup);
        // Work memory kept from an earlier run has to go first. A kernel that found a buffer still
        // there would not need to ask for one, and the refusal would not be tested.
        MP_ClearBuffer();
        // A budget of 0 refuses the very first request. It is set again for each kernel, so no
        // kernel depends on what the one before has used up.
        SAllocBudget::left = 0;
        MP_SetAllocHook(SAllocBudget::alloc);
        const SRun r = run(c.name, nullptr, src, w, h, *block, 2, false);
        // The normal allocator is back before anything is checked, so neither the comparisons nor
        // the next kernel's block are built under the refusing hook.
        MP_SetAllocHook(nullptr);
        EXPECT_EQ(r.result, MP_OUTOFMEMORY);
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
    }
}

// The window kernels give the pictures they have always given: the blur walk, the enhancers'
// window sums and the relief slopes, where runs of pixels see their whole window and at the
// picture's edges, on the
// landscape and on the photograph, plain, blended, with a longer step and in panorama mode, and
// the relief lights with their runs taken pixel by pixel, in portable lanes and in vector lanes.
TEST_F(EffectKernels, FocusAndReliefLightsKeepTheirPictures)
{
    const int w = 160, h = 72;
    const Image landscape = picture(w, h);
    const Image photograph = test_support::SyntheticPhotograph(w, h);
    // Makes a setup that switches a layer to a blend mode at 70 %. It runs after the typical
    // settings and so replaces their 100 %. The row is a parameter because the kernels keep their
    // layer in different rows.
    const auto blended = [](int layerRow)
    {
        return [layerRow](MP_Params& p)
        {
            p.p[layerRow][0] = 3.0f;
            p.p[layerRow][1] = 70.0f;
        };
    };
    // One case with the checksum it must give on each of the two pictures. The label is there to
    // tell apart the cases of one kernel in a failure message.
    struct SWindowCase
    {
        const char* name;
        const char* label;
        operator_testing::Setup setup;
        bool panorama;
        std::uint64_t landscape;
        std::uint64_t photograph;
    };
    // A case without a setup runs at the typical values. Focus has the same checksums for typical
    // and panorama, so that mode must make no difference to it, while the other kernels with a
    // panorama case have different ones. The wide windows of Focus, Enhance and ArtworkEnhance
    // triple the typical 0.02 to 0.06, which also makes the walk through the window take longer
    // steps.
    const SWindowCase cases[] = {
        {MP_Kernel::Focus, "typical", nullptr, false, 0xbea8fa9255e4aab2ull, 0xd3410b21acb9679eull},
        {MP_Kernel::Focus, "wide window, longer step",
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Focus::size] = 0.06f; }, false,
         0x03fd4188f9b436cfull, 0x5e2491c9b00fd861ull},
        {MP_Kernel::Focus, "blended", blended(MP_Controls::Focus::layer.row), false, 0xe9f7ef917418b55bull,
         0x8272009e95a56744ull},
        {MP_Kernel::Focus, "panorama", nullptr, true, 0xbea8fa9255e4aab2ull, 0xd3410b21acb9679eull},
        {MP_Kernel::Enhance, "typical", nullptr, false, 0x4106401a56977d52ull, 0x2cfdc4cd28934b4aull},
        {MP_Kernel::Enhance, "wide window, longer step",
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Enhance::radius] = 0.06f; }, false,
         0xc012412c5097a71cull, 0x0c15005f58952491ull},
        {MP_Kernel::Enhance, "blended", blended(MP_Controls::Enhance::layer.row), false,
         0x940676bc864639d8ull, 0x98d07711b6fe703dull},
        {MP_Kernel::Enhance, "panorama", nullptr, true, 0xfcaf2d2f049346e6ull, 0x4c9922ad2920a989ull},
        {MP_Kernel::ColorEnhance, "typical", nullptr, false, 0x116cd51fa7c9bb6aull, 0x024d43dde43cc2a3ull},
        {MP_Kernel::ColorEnhance, "panorama", nullptr, true, 0x9904af12dc1df35dull, 0x9b65ec4b4c8082b9ull},
        {MP_Kernel::ArtworkEnhance, "typical", nullptr, false, 0xc256a0552dd87ad9ull, 0xbe58bbca245e6cb0ull},
        {MP_Kernel::ArtworkEnhance, "wide window, longer step",
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::ArtworkEnhance::radius] = 0.06f; }, false,
         0x280dc662ecbecde7ull, 0x20d726f1719df899ull},
        {MP_Kernel::ArtworkEnhance, "panorama", nullptr, true, 0xd966d5cfb55ec12aull, 0x9dbd8bf28a51377dull},
        {MP_Kernel::AddReflector, "typical", nullptr, false, 0x9e8ebf120332aac9ull, 0xa2ac2e7c2a66f2c9ull},
        {MP_Kernel::AddReflector, "light from the top right",
         [](MP_Params& p)
         {
             // The typical light at (0.2, 0.3) comes from the upper left. At (0.9, 0.05) the
             // horizontal direction is reversed, so the slopes are followed the other way.
             MP_controlsOf(p)[MP_Controls::AddReflector::light] = 0.9f;
             MP_controlsOf(p).at(MP_Controls::AddReflector::light, 1) = 0.05f;
         },
         false, 0xd16e0df04e416d1aull, 0x851a23825b82eb61ull},
        {MP_Kernel::AddReflector, "half preview scale", [](MP_Params& p) { p.previewscalingfactor = 0.5f; },
         false, 0x88d3f4303039f8e0ull, 0x2d89c2a0fa8a2b99ull},
        {MP_Kernel::AddReflector, "blended", blended(MP_Controls::AddReflector::layer.row), false,
         0x7c76dc2a92fb83e0ull, 0x0db9dc35f97701d3ull},
        {MP_Kernel::AddReflector, "panorama", nullptr, true, 0x19d7592dee4704e1ull, 0x763c40e8d496d8b6ull},
        {MP_Kernel::LightTuner, "typical", nullptr, false, 0x81ad37da4414a472ull, 0x23e5e62e9b124733ull},
        {MP_Kernel::LightTuner, "wide window",
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::LightTuner::radius] = 0.5f; }, false,
         0x9e14b4066fac9179ull, 0xd9a30c63bd5302b0ull},
        {MP_Kernel::SoftRelief, "typical", nullptr, false, 0xbf140024acd7cc16ull, 0xb81eefc0368a979full},
        {MP_Kernel::SoftRelief, "panorama", nullptr, true, 0x729f5928edb57d2dull, 0x2998ccfbd1b112c1ull},
    };
    // With the variable set to any value, even an empty one, the checksums are printed in the form
    // the table uses. The printing comes before the comparison, so new values appear even when the
    // old ones no longer match.
    const bool print = std::getenv("NIVOREL_PRINT_CHECKSUMS") != nullptr;
    for (const SWindowCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.label);
        // Panorama mode is held in two places, the program-wide setting here and a field of the
        // block further down. Both are written for each case, so a plain case that follows a
        // panorama case does not inherit it.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto block = blockFor(c.name,
                              [&](MP_Params& p)
                              {
                                  // The typical setup comes first and the case's own second, as in
                                  // effectRunCase. This test does not use that function because it
                                  // has to change the block's panorama field before the run.
                                  if (const operator_testing::Setup& typical = effectCaseOf(c.name).setup)
                                      typical(p);
                                  if (c.setup) c.setup(p);
                              });
        block->panoramamode = c.panorama ? 1 : 0;
        // The relief lights in each form of their runs of pixels (Focus ignores the setting).
        for (const EReliefLanes lanes : {EReliefLanes::Off, EReliefLanes::Portable, EReliefLanes::Vector})
        {
            SCOPED_TRACE(int(lanes));
            MP_setReliefLanes(lanes);
            const SRun a = run(c.name, nullptr, landscape, w, h, *block, 3, false);
            const SRun b = run(c.name, nullptr, photograph, w, h, *block, 3, false);
            ASSERT_EQ(a.result, MP_SUCCESS);
            ASSERT_EQ(b.result, MP_SUCCESS);
            if (print)
                std::printf("%s, %s: 0x%016llxull, 0x%016llxull\n", c.name, c.label,
                            static_cast<unsigned long long>(pictureChecksum(a.image)),
                            static_cast<unsigned long long>(pictureChecksum(b.image)));
            EXPECT_EQ(pictureChecksum(a.image), c.landscape);
            EXPECT_EQ(pictureChecksum(b.image), c.photograph);
        }
    }
    // Lanes and panorama mode are not part of the block and would carry over to later tests, so
    // both are put back here.
    MP_setReliefLanes(EReliefLanes::Vector);
    MP_UI_SetPanoramaMode(0);
}

// The enhancers' window sums hold for every luminance difference, the largest of either sign
// included: on noise over the whole 16-bit range each kernel gives the picture it has always
// given, in one window walked at every column and in a wider one with a longer step.
TEST_F(EffectKernels, EnhancersKeepTheirPicturesOverTheWholeRange)
{
    const int w = 96, h = 40;
    Image noise(std::size_t(w) * h * 3);
    std::uint32_t state = 12345u;
    for (std::uint16_t& sample : noise)
    {
        // A fixed generator in place of a random one, so the noise is identical in every run. The
        // 32-bit state wraps by design, and the upper 16 bits are taken because the lower bits of
        // such a generator repeat after short periods. The first step from 12345 gives the state
        // 87628868 and so the sample 1337.
        state = state * 1664525u + 1013904223u;
        sample = std::uint16_t(state >> 16);
    }
    struct SRangeCase
    {
        const char* name;
        const char* label;
        operator_testing::Setup setup;
        std::uint64_t checksum;
    };
    // The checksums belong to this exact noise. Another seed, another size or another order of
    // filling the samples would make all of them invalid.
    const SRangeCase cases[] = {
        {MP_Kernel::Enhance, "typical", nullptr, 0x86df6076e656c591ull},
        {MP_Kernel::Enhance, "wide window, longer step",
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Enhance::radius] = 0.06f; }, 0x1cf4099398ef24a7ull},
        {MP_Kernel::ColorEnhance, "typical", nullptr, 0x7eb3a48264162ac9ull},
        {MP_Kernel::ArtworkEnhance, "typical", nullptr, 0x06470355c25490a3ull},
        {MP_Kernel::ArtworkEnhance, "wide window, longer step",
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::ArtworkEnhance::radius] = 0.06f; }, 0x6b82b07e0e7ffa03ull},
    };
    const bool print = std::getenv("NIVOREL_PRINT_CHECKSUMS") != nullptr;
    for (const SRangeCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.label);
        auto block = blockFor(c.name,
                              [&](MP_Params& p)
                              {
                                  if (const operator_testing::Setup& typical = effectCaseOf(c.name).setup)
                                      typical(p);
                                  if (c.setup) c.setup(p);
                              });
        const SRun r = run(c.name, nullptr, noise, w, h, *block, 3, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        // A picture that came back unchanged stops the test before its checksum is printed, so the
        // checksum of a kernel that did nothing cannot be copied into the table.
        ASSERT_NE(r.image, noise);
        if (print)
            std::printf("%s, %s: 0x%016llxull\n", c.name, c.label,
                        static_cast<unsigned long long>(pictureChecksum(r.image)));
        EXPECT_EQ(pictureChecksum(r.image), c.checksum);
    }
}

// TiltShift's window means give the pictures they have always given: short and wide windows with
// their longer steps, windows wider than the picture, a steep line, blended and in panorama mode
// (its window never wraps), on the landscape and on the photograph.
TEST_F(EffectKernels, TiltShiftKeepsItsPictures)
{
    // The size is part of the case, unlike in the two tests above, because one case needs a
    // picture narrower than its window. The landscape and the photograph are therefore not made
    // here, but left to expectPictureChecksums.
    struct STiltCase
    {
        const char* label;
        int width, height;
        operator_testing::Setup setup;
        bool panorama;
        std::uint64_t landscape;
        std::uint64_t photograph;
    };
    using TS = MP_Controls::TiltShift;
    const STiltCase cases[] = {
        {"typical", 160, 72, nullptr, false, 0xfdad8f609f6fabb0ull, 0x4e04875ac585f0ceull},
        {"wide window, step 2", 160, 72, [](MP_Params& p) { MP_controlsOf(p)[TS::size] = 0.06f; }, false,
         0xb5bc4334fd9aa390ull, 0xb6ba8a09282c2374ull},
        {"wider window, step 3, steep line", 160, 72,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[TS::size] = 0.1f;
             MP_controlsOf(p)[TS::sharpness] = 0.1f;
             // From (0.3, 0.0) to (0.6, 1.0) on 160 x 72 pixels the line moves 48 columns over 72
             // rows, so the distance to it changes along rows and columns alike.
             effectLine(p, TS::line.row, 0.3f, 0.0f, 0.6f, 1.0f);
         },
         false, 0xa5476f11dfad423cull, 0xcce355748e2500b1ull},
        {"window wider than the picture", 9, 40, [](MP_Params& p) { MP_controlsOf(p)[TS::size] = 0.05f; },
         false, 0x61c6450de3e86fc7ull, 0x088df29a2e21260aull},
        {"blended", 160, 72,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[TS::size] = 0.04f;
             p.p[TS::layer.row][0] = 3.0f;
             p.p[TS::layer.row][1] = 70.0f;
         },
         false, 0x0632297ac83d6561ull, 0x003b2e27ac4fa424ull},
        {"panorama", 160, 72, [](MP_Params& p) { MP_controlsOf(p)[TS::size] = 0.04f; }, true,
         0x06999030192fe6bdull, 0x90898cea0445c240ull},
    };
    for (const STiltCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        auto block = blockFor(MP_Kernel::TiltShift,
                              [&](MP_Params& p)
                              {
                                  // The typical setup is called without a check because
                                  // TiltShift's entry has one. The case's own setup is tested
                                  // first, as the typical case brings none.
                                  effectCaseOf(MP_Kernel::TiltShift).setup(p);
                                  if (c.setup) c.setup(p);
                              });
        block->panoramamode = c.panorama ? 1 : 0;
        expectPictureChecksums(MP_Kernel::TiltShift, c.label, *block, c.width, c.height, c.landscape,
                               c.photograph);
    }
    // Put back for the tests that follow, since the last case in the table has switched panorama
    // mode on.
    MP_UI_SetPanoramaMode(0);
}
