// Bloom and neon glow: robustness by name, the settings that leave a picture alone, the neon
// mask and the bloom of bright areas.

#include "engine/MP_KernelFrame.h"
#include "engine/MP_Kernels.h"
#include "engine/operators/detail/MP_Bloom.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "tone_testing.h"

using namespace operator_testing;

namespace
{
// Adds nothing to EngineState; it only gives these tests a suite name of their own.
class BloomAndNeon : public helpers_testing::EngineState
{
};

// The masking spline is held at 1 in all six values and the layer row is fixed, so runs differ
// only in the three arguments.
void bloomRows(MP_Params& p, float radius, float strength, float temperature)
{
    tone_testing::setControls(p, {{MP_Controls::ImageBloom::radius, radius},
                                  {MP_Controls::ImageBloom::strength, strength},
                                  {MP_Controls::ImageBloom::temperature, temperature}});
    tone_testing::spline(p, MP_Controls::ImageBloom::masking.row, {1, 1, 1, 1, 1, 1});
    tone_testing::layer(p, MP_Controls::ImageBloom::layer.row, 0, 100);
}

// The arguments width and darkening go to the controls called reach and hardness. The glow colour
// is fixed at 1 : 0.5 : 0.2, the proportions the mask test below uses for its orange pixel.
void neonRows(MP_Params& p, float strength, float width, float darkening)
{
    tone_testing::setControls(p, {{MP_Controls::NeonLight::glow, strength},
                                  {MP_Controls::NeonLight::reach, width},
                                  {MP_Controls::NeonLight::hardness, darkening}});
    setColour(p, MP_Controls::NeonLight::colour.row, 1.0f, 0.5f, 0.2f);
    tone_testing::layer(p, MP_Controls::NeonLight::layer.row, 0, 100);
}
} // namespace

TEST_F(BloomAndNeon, EveryKernelIsRobust)
{
    // Strength is above zero here and for neon, since at zero the picture comes back unchanged and
    // the effect would go unexercised.
    expectRobustWithLayerAndGeometry(
        {MP_Kernel::ImageBloom, nullptr, [](MP_Params& p) { bloomRows(p, 0.012f, 0.7f, 0.3f); }}, 5);
    expectRobustWithLayerAndGeometry(
        {MP_Kernel::NeonLight, nullptr, [](MP_Params& p) { neonRows(p, 0.5f, 0.3f, 0.4f); }}, 5);
}

TEST_F(BloomAndNeon, StrengthZeroReturnsTheSource)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    const SRun bloom = tone_testing::runWith(MP_Kernel::ImageBloom, src, w, h,
                                             [](MP_Params& p) { bloomRows(p, 0.02f, 0.0f, 0.3f); });
    ASSERT_EQ(bloom.result, MP_SUCCESS);
    // One step of difference per sample is tolerated, so the result need not be bit-exact.
    EXPECT_LE(maxDifference(bloom.image, src), 1);
    // Darkening is zero along with strength, so neither control is left to change the picture.
    const SRun neon = tone_testing::runWith(MP_Kernel::NeonLight, src, w, h,
                                            [](MP_Params& p) { neonRows(p, 0.0f, 0.3f, 0.0f); });
    ASSERT_EQ(neon.result, MP_SUCCESS);
    EXPECT_LE(maxDifference(neon.image, src), 1);
    // A bloom at strength raises the bright disc's surround; black stays black.
    const SRun strong = tone_testing::runWith(MP_Kernel::ImageBloom, src, w, h,
                                              [](MP_Params& p) { bloomRows(p, 0.02f, 1.0f, 0.3f); });
    EXPECT_GT(maxDifference(strong.image, src), 1000);
    const Image black(src.size(), 0);
    // Compared exactly, without the tolerance used above: even at full strength with a temperature
    // set, no sample may rise above 0.
    EXPECT_EQ(tone_testing::runWith(MP_Kernel::ImageBloom, black, w, h,
                                    [](MP_Params& p) { bloomRows(p, 0.02f, 1.0f, 0.3f); })
                  .image,
              black);
}

TEST_F(BloomAndNeon, NeonMaskFollowsTheChromaticity)
{
    // A pixel whose colour is the glow colour itself: full mask.
    auto unit = [](std::uint16_t v) { return MP_FrameSampleToFloat<EFrameSamples::Fast>(v); };
    const std::uint16_t pixels[2][3] = {{30000, 30000, 30000}, {60000, 30000, 12000}};
    for (const auto& px : pixels)
        EXPECT_EQ(MP_neonLightMaskSample(px, {unit(px[0]), unit(px[1]), unit(px[2])}), 32767);
    // Red and blue share no channel, so the mask is exactly 0.
    const std::uint16_t red[3] = {60000, 0, 0};
    EXPECT_EQ(MP_neonLightMaskSample(red, {0.0f, 0.0f, 1.0f}), 0);
    const std::uint16_t orange[3] = {60000, 30000, 12000};
    // 60000 : 30000 : 12000 equals 1 : 0.5 : 0.2, so matching proportions suffice although the
    // pixel is below full scale. Swapping the glow's red and blue must drop the mask under 1000 of
    // 32767, about 3 percent.
    EXPECT_GT(MP_neonLightMaskSample(orange, {1.0f, 0.5f, 0.2f}), 32000);
    EXPECT_LT(MP_neonLightMaskSample(orange, {0.2f, 0.5f, 1.0f}), 1000);
}
