// Radial light kernels: Vignette and CenterLight by name under the robustness check, their
// neutral settings, the elliptical or circular falloff, and the vignette's finite gain.

#include "engine/MP_Kernels.h"
#include "helpers_testing.h"
#include "operator_testing.h"

using namespace operator_testing;

namespace
{
class RadialLight : public helpers_testing::EngineState
{
};

void vignette(MP_Params& p, float intensity)
{
    MP_controlsOf(p)[MP_Controls::Vignette::intensity] = intensity;
    MP_controlsOf(p)[MP_Controls::Vignette::sharpness] = 0.1f;
    MP_controlsOf(p)[MP_Controls::Vignette::aspect] = 1.0f;
    MP_controlsOf(p)[MP_Controls::Vignette::centre] = MP_controlsOf(p).at(MP_Controls::Vignette::centre, 1) =
        0.5f;
    MP_controlsOf(p)[MP_Controls::Vignette::tint] = MP_controlsOf(p).at(MP_Controls::Vignette::tint, 1) =
        MP_controlsOf(p).at(MP_Controls::Vignette::tint, 2) = 1.0f;
}

void centerLight(MP_Params& p, float centre, float surround)
{
    MP_controlsOf(p)[MP_Controls::CenterLight::centreLight] = centre;
    MP_controlsOf(p)[MP_Controls::CenterLight::surround] = surround;
    MP_controlsOf(p)[MP_Controls::CenterLight::aspect] = 0.5f;
    MP_controlsOf(p)[MP_Controls::CenterLight::centre] = 0.4f;
    MP_controlsOf(p).at(MP_Controls::CenterLight::centre, 1) = 0.55f;
    MP_controlsOf(p).at(MP_Controls::CenterLight::layer, 1) = 100.0f;
}

const std::uint16_t* radialAt(const Image& img, int w, int x, int y)
{
    return img.data() + (std::size_t(y) * w + x) * 3;
}
} // namespace

TEST_F(RadialLight, BothKernelsAreRobust)
{
    const SKernelCase cases[] = {
        {MP_Kernel::Vignette, nullptr, [](MP_Params& p) { vignette(p, 0.2f); }},
        {MP_Kernel::Vignette, nullptr,
         [](MP_Params& p)
         {
             vignette(p, 0.9f);
             MP_controlsOf(p)[MP_Controls::Vignette::tint] = 0.9f;
             MP_controlsOf(p).at(MP_Controls::Vignette::tint, 1) = 0.4f;
             MP_controlsOf(p).at(MP_Controls::Vignette::tint, 2) = 0.1f; // a warm rim
             MP_controlsOf(p)[MP_Controls::Vignette::layer] = 2.0f;
             MP_controlsOf(p).at(MP_Controls::Vignette::layer, 1) = 60.0f;
         }},
        {MP_Kernel::CenterLight, nullptr, [](MP_Params& p) { centerLight(p, 0.8f, 0.2f); }},
        {MP_Kernel::CenterLight, nullptr,
         [](MP_Params& p)
         {
             centerLight(p, 0.3f, 0.9f);
             MP_controlsOf(p).at(MP_Controls::CenterLight::layer, 1) = 50.0f;
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
}

// Vignette at "Intensität" 0.5 returns the source (a sample of 0 becomes 1); CenterLight
// at 0.5 and 0.5 returns it up to one step of truncation; with full centre light the
// exact centre turns white.
TEST_F(RadialLight, NeutralSettingsReturnTheSource)
{
    const int w = 40, h = 30;
    Image src = picture(w, h);
    src[0] = src[4] = 0;
    auto neutral = blockFor(MP_Kernel::Vignette, [](MP_Params& p) { vignette(p, 0.5f); });
    const SRun v = run(MP_Kernel::Vignette, nullptr, src, w, h, *neutral, 3, false);
    ASSERT_EQ(v.result, MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(v.image[i], std::max<std::uint16_t>(src[i], 1)) << i;

    auto light = blockFor(MP_Kernel::CenterLight, [](MP_Params& p) { centerLight(p, 0.5f, 0.5f); });
    const SRun c = run(MP_Kernel::CenterLight, nullptr, src, w, h, *light, 3, false);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(c.image[i] == src[i] || c.image[i] + 1 == src[i]) << i;

    auto white = blockFor(MP_Kernel::CenterLight,
                          [](MP_Params& p)
                          {
                              centerLight(p, 1.0f, 0.5f);
                              MP_controlsOf(p)[MP_Controls::CenterLight::centre] =
                                  MP_controlsOf(p).at(MP_Controls::CenterLight::centre, 1) = 0.5f;
                          });
    const SRun centre = run(MP_Kernel::CenterLight, nullptr, src, w, h, *white, 3, false);
    EXPECT_EQ(radialAt(centre.image, w, 20, 15)[0], 65535);
    EXPECT_EQ(radialAt(centre.image, w, 20, 15)[1], 65535);
    EXPECT_LT(radialAt(centre.image, w, 0, 0)[1], 65535);
}

// "Seitenverhältnis" 1 follows the frame (the left edge and the top edge alike); at 0 the
// falloff is a circle in units of the shorter side. Negative strength darkens the rim,
// positive brightens it; the centre stays.
TEST_F(RadialLight, FalloffFollowsTheAspectAndTheStrength)
{
    const int w = 80, h = 40;
    const Image src(std::size_t(w) * h * 3, 30000);
    auto frame = blockFor(MP_Kernel::Vignette, [](MP_Params& p) { vignette(p, 0.4f); });
    const SRun f = run(MP_Kernel::Vignette, nullptr, src, w, h, *frame, 2, false);
    EXPECT_EQ(radialAt(f.image, w, 0, 20)[1], radialAt(f.image, w, 40, 0)[1]);
    EXPECT_LT(radialAt(f.image, w, 0, 0)[1], radialAt(f.image, w, 0, 20)[1]);
    EXPECT_NEAR(radialAt(f.image, w, 40, 20)[1], 30000, 1);

    auto circle = blockFor(MP_Kernel::Vignette,
                           [](MP_Params& p)
                           {
                               vignette(p, 0.4f);
                               MP_controlsOf(p)[MP_Controls::Vignette::aspect] = 0.0f;
                           });
    const SRun c = run(MP_Kernel::Vignette, nullptr, src, w, h, *circle, 2, false);
    EXPECT_EQ(radialAt(c.image, w, 20, 20)[1], radialAt(c.image, w, 40, 0)[1]);
    EXPECT_NE(radialAt(c.image, w, 0, 20)[1], radialAt(c.image, w, 40, 0)[1]);

    auto bright = blockFor(MP_Kernel::Vignette, [](MP_Params& p) { vignette(p, 0.9f); });
    const SRun b = run(MP_Kernel::Vignette, nullptr, src, w, h, *bright, 2, false);
    EXPECT_GT(radialAt(b.image, w, 0, 0)[1], 30000);
    EXPECT_NEAR(radialAt(b.image, w, 40, 20)[1], 30000, 1);
}

// Where the falloff table reaches 0 (a steep "Schärfe", a centre far outside the frame) a
// brightening vignette takes the largest finite gain: a red-tinted rim turns full red, and
// green and blue keep their share c x (1 - R) instead of an undefined value.
TEST_F(RadialLight, BrighteningRimStaysFiniteWhereTheFalloffEnds)
{
    const int w = 40, h = 40;
    const Image src(std::size_t(w) * h * 3, 20000);
    for (const float opacity : {100.0f, 99.0f}) // the plain and the blending path
    {
        auto block = blockFor(MP_Kernel::Vignette,
                              [opacity](MP_Params& p)
                              {
                                  vignette(p, 0.62f);
                                  MP_controlsOf(p)[MP_Controls::Vignette::sharpness] = 1.0f;
                                  MP_controlsOf(p)[MP_Controls::Vignette::centre] =
                                      MP_controlsOf(p).at(MP_Controls::Vignette::centre, 1) = -3.0f;
                                  MP_controlsOf(p)[MP_Controls::Vignette::tint] = 1.0f;
                                  MP_controlsOf(p).at(MP_Controls::Vignette::tint, 1) = 0.0f;
                                  MP_controlsOf(p).at(MP_Controls::Vignette::tint, 2) = 0.0f;
                                  MP_controlsOf(p).at(MP_Controls::Vignette::layer, 1) = opacity;
                              });
        const SRun r = run(MP_Kernel::Vignette, nullptr, src, w, h, *block, 2, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        const std::uint16_t* corner = radialAt(r.image, w, 0, 0);
        EXPECT_GT(corner[0], 65000) << opacity;
        for (int c : {1, 2})
        {
            EXPECT_GT(corner[c], 500) << opacity;
            EXPECT_LT(corner[c], 1000) << opacity;
        }
    }
}
