// The look kernels: the colour looks, the local threshold, the polygon picture, the kaleidoscope,
// the aging composite and the style recipes. Every kernel through the robustness check; the
// examples that pin each rule; the recipes' chains as a recording hook sees them.

#include "engine/MP_KernelFrame.h"
#include "engine/MP_Kernels.h"
#include "engine/operators/art/MP_Kaleidoskop.h"
#include "engine/operators/art/MP_Polygonize.h"
#include "engine/operators/color/MP_HSV.h"
#include "engine/operators/detail/MP_LocalContrast.h"
#include "engine/operators/effect/MP_Enhance.h"
#include "engine/operators/styles/MP_StyleRecipe.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "test_state_guard.h"

#include "SyntheticPhotograph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace operator_testing;

namespace
{
class LookKernels : public helpers_testing::EngineState
{
protected:
    void TearDown() override
    {
        MP_setStyleKernelCall(nullptr);
        MP_setLocalContrastQuickSums(true);
        MP_setEnhanceRootOnCounts(true);
        helpers_testing::EngineState::TearDown();
    }
};

int looksGeometryRow(const char* name)
{
    return MP_findKernel(name)->rows.geometry;
}

// A six-knot curve flat at `level` in row `row`.
void looksCurve(MP_Params& p, int row, float level)
{
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = level;
}

// The controls of each kernel at visible values (layer rows at 100 % by the harness).
const std::vector<SKernelCase>& lookCases()
{
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::Psycho, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Psycho::hue] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Psycho::saturation] = 0.6f;
             MP_controlsOf(p)[MP_Controls::Psycho::hueChange] = 0.3f;
         }},
        {MP_Kernel::ColorSolarize, nullptr,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::ColorSolarize::strength] = 0.5f; }},
        {MP_Kernel::BlackWhite, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::BlackWhite::radius] = 0.02f;
             MP_controlsOf(p)[MP_Controls::BlackWhite::threshold] = 0.5f,
             looksCurve(p, MP_Controls::BlackWhite::masking.row, 1.0f);
         }},
        {MP_Kernel::Polygonize, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.1f;
             MP_controlsOf(p)[MP_Controls::Polygonize::count] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Polygonize::wax] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Polygonize::quads] = 0.0f;
             MP_controlsOf(p)[MP_Controls::Polygonize::outline] = 0.5f;
             MP_controlsOf(p)[MP_Controls::Polygonize::details] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Polygonize::merge] = 0.2f;
             setColour(p, MP_Controls::Polygonize::outlineColour.row, 0.1f, 0.1f, 0.2f);
         }},
        {MP_Kernel::Polygonize, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.05f;
             MP_controlsOf(p)[MP_Controls::Polygonize::count] = 0.0f;
             MP_controlsOf(p)[MP_Controls::Polygonize::quads] = 1.0f;
         }},
        {MP_Kernel::Kaleidoskop, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Kaleidoskop::segments] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Kaleidoskop::twist] = 0.3f;
             MP_controlsOf(p)[MP_Controls::Kaleidoskop::zoom] = 0.4f;
             MP_controlsOf(p)[MP_Controls::Kaleidoskop::spread] = 0.2f;
             MP_controlsOf(p)[MP_Controls::Kaleidoskop::centre] = 0.4f;
             MP_controlsOf(p).at(MP_Controls::Kaleidoskop::centre, 1) = 0.6f;
         }},
        {MP_Kernel::Aging, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::Aging::age] = 0.7f;
             MP_controlsOf(p)[MP_Controls::Aging::grain] = 0.4f;
             setColour(p, MP_Controls::Aging::toning.row, 0.8f, 0.6f, 0.3f);
         }},
        {MP_Kernel::StyleButtercream, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleButtercream::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleButtercream::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleButtercream::grain] = 0.2f;
             setColour(p, MP_Controls::StyleButtercream::colour.row, 0.9f, 0.8f, 0.5f);
         }},
        {MP_Kernel::StyleHolga, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleHolga::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleHolga::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleHolga::grain] = 0.2f;
             MP_controlsOf(p)[MP_Controls::StyleHolga::centre] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::StyleHolga::centre, 1) = 0.5f;
         }},
        {MP_Kernel::StyleOrton, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleOrton::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleOrton::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleOrton::grain] = 0.2f;
         }},
        {MP_Kernel::StyleLomo, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleLomo::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleLomo::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleLomo::grain] = 0.2f;
             MP_controlsOf(p)[MP_Controls::StyleLomo::centre] = 0.4f;
             MP_controlsOf(p).at(MP_Controls::StyleLomo::centre, 1) = 0.6f;
         }},
        {MP_Kernel::StyleDurede, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleDurede::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleDurede::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleDurede::details] = 0.4f;
             MP_controlsOf(p)[MP_Controls::StyleDurede::colour] = 0.3f;
         }},
        {MP_Kernel::StyleLithPrint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleLithPrint::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleLithPrint::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleLithPrint::grain] = 0.2f;
             setColour(p, MP_Controls::StyleLithPrint::toning.row, 0.7f, 0.5f, 0.3f);
         }},
        {MP_Kernel::StyleInfrared, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleInfrared::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleInfrared::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleInfrared::grain] = 0.2f;
         }},
        {MP_Kernel::StyleHighKey, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleHighKey::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleHighKey::details] = 0.4f;
             MP_controlsOf(p)[MP_Controls::StyleHighKey::colour] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleHighKey::softness] = 0.3f;
             MP_controlsOf(p)[MP_Controls::StyleHighKey::tint] = 0.2f;
         }},
        {MP_Kernel::StyleLowKey, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleLowKey::strength] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleLowKey::details] = 0.4f;
             MP_controlsOf(p)[MP_Controls::StyleLowKey::colour] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleLowKey::softness] = 0.3f;
         }},
        {MP_Kernel::StyleCross, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleCross::red] = 0.8f;
             MP_controlsOf(p)[MP_Controls::StyleCross::green] = 0.4f;
             MP_controlsOf(p)[MP_Controls::StyleCross::blue] = 0.3f;
             MP_controlsOf(p)[MP_Controls::StyleCross::dynamics] = 0.5f;
             MP_controlsOf(p)[MP_Controls::StyleCross::grain] = 0.2f;
             MP_controlsOf(p)[MP_Controls::StyleCross::borderLight] = 0.5f;
         }},
        {MP_Kernel::StyleIndianSummer, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::StyleIndianSummer::strength] = 0.8f;
             MP_controlsOf(p)[MP_Controls::StyleIndianSummer::value] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleIndianSummer::saturation] = 0.6f;
             MP_controlsOf(p)[MP_Controls::StyleIndianSummer::grain] = 0.2f;
             MP_controlsOf(p)[MP_Controls::StyleIndianSummer::bloom] = 0.3f;
         }},
    };
    return cases;
}

Image looksFlat(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i] = r, img[i + 1] = g, img[i + 2] = b;
    return img;
}

SRun looksRun(const char* name, const Setup& setup, const Image& src, int w, int h, bool inPlace = false)
{
    const auto block = blockFor(name, setup);
    return run(name, nullptr, src, w, h, *block, 3, inPlace);
}
} // namespace

// In place equals separate buffers, one thread equals five, tiny images (1 x 1, 1 x N, N x 1),
// panorama on and off: every kernel plain, with a blend mode at 70 % and with a geometry set.
TEST_F(LookKernels, EveryKernelIsRobust)
{
    for (const SKernelCase& c : lookCases())
        expectRobustWithLayerAndGeometry(c, looksGeometryRow(c.name));
}

TEST_F(LookKernels, EveryKernelActsAndKeepsOutsideItsGeometry)
{
    for (const SKernelCase& c : lookCases())
        expectActsOnlyInsideGeometry(c, looksGeometryRow(c.name), 200);
}

// Without their work memory the kernels answer MP_OUTOFMEMORY and write nothing.
TEST_F(LookKernels, WithoutWorkMemoryNothingIsWritten)
{
    const int w = 24, h = 18;
    const Image src = picture(w, h);
    for (const SKernelCase& c : lookCases())
    {
        if (std::string(c.name) == MP_Kernel::ColorSolarize) continue; // needs no memory
        const auto block = blockFor(c.name, c.setup);
        expectNothingWrittenWithout(c.name, 0, *block, src, w, h);
    }
    // Polygonize's last block, the private block of its wax step.
    const auto block = blockFor(MP_Kernel::Polygonize, lookCases()[3].setup);
    expectNothingWrittenWithout(MP_Kernel::Polygonize, 12, *block, src, w, h);
}

// ---- Colour looks -----------------------------------------------------------------------------

TEST_F(LookKernels, PsychoAtNeutralOnlyRoundsThroughHsv)
{
    const int w = 9, h = 4;
    Image grey(std::size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i)
        grey[i * 3] = grey[i * 3 + 1] = grey[i * 3 + 2] = std::uint16_t(2000 + 7000 * i % 63000);
    grey[0] = grey[1] = grey[2] = 0; // black stays black
    const auto setup = [](MP_Params& p)
    {
        MP_controlsOf(p)[MP_Controls::Psycho::hue] = 0.5f;
        MP_controlsOf(p)[MP_Controls::Psycho::saturation] = 0.5f;
        MP_controlsOf(p)[MP_Controls::Psycho::hueChange] = 0.0f;
    };
    const SRun r = looksRun(MP_Kernel::Psycho, setup, grey, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (int i = 0; i < w * h; ++i)
    {
        const float V = float(grey[i * 3]) / 65535.0f;
        const float S = V > 0.0f ? 0.001f / V : 0.0f;
        // (V, V - 0.001, V - 0.001) as the pair computes it: V (1 - S).
        EXPECT_EQ(r.image[i * 3], grey[i * 3]) << i;
        EXPECT_NEAR(r.image[i * 3 + 1], std::uint16_t(V * (1.0f - S) * 65535.0f), 1) << i;
        EXPECT_NEAR(r.image[i * 3 + 2], std::uint16_t(V * (1.0f - S) * 65535.0f), 1) << i;
        if (V > 0.0f)
        {
            EXPECT_NEAR(int(grey[i * 3]) - int(r.image[i * 3 + 1]), 66, 1) << i; // 0.001 x 65535
        }
    }
    EXPECT_EQ(r.image[1], 0);
}

TEST_F(LookKernels, PsychoTurnsHueByBrightnessAndKeepsWhereTheMaskIsZero)
{
    const int w = 16, h = 8;
    const Image photo = picture(w, h);
    // Masking curve at 0: the source comes back.
    const SRun masked = looksRun(
        MP_Kernel::Psycho,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Psycho::hue] = 0.8f;
            MP_controlsOf(p)[MP_Controls::Psycho::hueChange] = 0.4f,
            looksCurve(p, MP_Controls::Psycho::masking.row, 0.0f);
        },
        photo, w, h);
    EXPECT_EQ(masked.image, photo);
    // A quarter turn: a red pixel of full saturation becomes yellow-green (hue 90).
    const Image red = looksFlat(w, h, 60000, 0, 0);
    const SRun turned = looksRun(
        MP_Kernel::Psycho,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::Psycho::hue] = 0.75f;
            MP_controlsOf(p)[MP_Controls::Psycho::saturation] = 0.5f;
        },
        red, w, h);
    const SColourHSV x =
        MP_colourToHSV(turned.image[0] / 65535.0f, turned.image[1] / 65535.0f, turned.image[2] / 65535.0f);
    EXPECT_NEAR(x.h, 90.0f, 0.5f);
    EXPECT_NEAR(x.v, 60000.0f / 65535.0f, 1e-4f);
}

TEST_F(LookKernels, ColorSolarizeFoldsTheLuminance)
{
    const int w = 6, h = 5;
    // A full red channel weighed 2 / k: k x lum is exactly 2 for one of these strengths.
    float strength = -1.0f, weight = 0.0f;
    for (float p0 : {0.4f, 0.5f, 0.6f, 0.7f, 0.8f})
    {
        const float k = p0 * 5.0f + 0.999f;
        if ((2.0f / k) * 1.0f * k == 2.0f && strength < 0.0f) strength = p0, weight = 2.0f / k;
    }
    ASSERT_GE(strength, 0.0f);
    const auto redLum = [](MP_Params& p) { p.lumr = 1.0f, p.lumg = 0.0f, p.lumb = 0.0f; };
    const Image twice = looksFlat(w, h, 65535, 12000, 3000);
    const SRun r = looksRun(
        MP_Kernel::ColorSolarize,
        [&](MP_Params& p)
        {
            p.lumr = weight, p.lumg = 0.0f, p.lumb = 0.0f;
            MP_controlsOf(p)[MP_Controls::ColorSolarize::strength] = strength;
        },
        twice, w, h);
    EXPECT_EQ(r.image, twice) << "k x lum = 2 folds to 0 and leaves the pixel";
    // Black stays black; at k x lum = 1 the brightest channel goes to full scale.
    const Image black = looksFlat(w, h, 0, 0, 0);
    EXPECT_EQ(looksRun(
                  MP_Kernel::ColorSolarize,
                  [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::ColorSolarize::strength] = 0.9f; }, black,
                  w, h)
                  .image,
              black);
    const Image half = looksFlat(w, h, 32768, 16384, 8192);
    const SRun top = looksRun(
        MP_Kernel::ColorSolarize,
        [&](MP_Params& p)
        {
            redLum(p);
            MP_controlsOf(p)[MP_Controls::ColorSolarize::strength] = (65535.0f / 32768.0f - 0.999f) / 5.0f;
        },
        half, w, h);
    EXPECT_NEAR(top.image[0], 65535, 8);
    EXPECT_NEAR(top.image[1], 32768, 8);
    EXPECT_NEAR(top.image[2], 16384, 8);
}

// ---- Local threshold ------------------------------------------------------------------------

TEST_F(LookKernels, BlackWhiteUniformTurnsBlackAndZeroMaskKeepsTheSource)
{
    const int w = 20, h = 14;
    const Image uniform = looksFlat(w, h, 30000, 30000, 30000);
    const SRun black = looksRun(
        MP_Kernel::BlackWhite,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::BlackWhite::radius] = 0.01f;
            MP_controlsOf(p)[MP_Controls::BlackWhite::threshold] = 0.5f,
            looksCurve(p, MP_Controls::BlackWhite::masking.row, 1.0f);
        },
        uniform, w, h);
    EXPECT_EQ(black.image, Image(uniform.size(), 0));
    const Image photo = picture(w, h);
    const SRun kept = looksRun(
        MP_Kernel::BlackWhite,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::BlackWhite::radius] = 0.01f;
            MP_controlsOf(p)[MP_Controls::BlackWhite::threshold] = 0.5f,
            looksCurve(p, MP_Controls::BlackWhite::masking.row, 0.0f);
        },
        photo, w, h);
    EXPECT_EQ(kept.image, photo);
}

TEST_F(LookKernels, BlackWhiteSplitsAnEdgeAtTheLocalMedian)
{
    // Left half dark, right half bright, a low quantile: beside the edge the dark side turns black
    // and the bright side white (a tenth of its neighbourhood lies below it), every pixel pure.
    const int w = 24, h = 6;
    Image edge = looksFlat(w, h, 15000, 15000, 15000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                edge[(std::size_t(y) * w + x) * 3 + k] = 50000;
    const SRun r = looksRun(
        MP_Kernel::BlackWhite,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::BlackWhite::radius] = 0.008f;
            MP_controlsOf(p)[MP_Controls::BlackWhite::threshold] = 0.1f,
            looksCurve(p, MP_Controls::BlackWhite::masking.row, 1.0f);
        },
        edge, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (std::uint16_t v : r.image)
        EXPECT_TRUE(v == 0 || v == 65535);
    for (int y = 0; y < h; ++y)
    {
        EXPECT_EQ(r.image[(std::size_t(y) * w + w / 2 - 1) * 3], 0) << y;
        EXPECT_EQ(r.image[(std::size_t(y) * w + w / 2) * 3], 65535) << y;
    }
}

// The local threshold gives the pictures it has always given, wherever its window lies: small and
// wide windows (wider than the picture too), loop steps, a diamond and a square kernel shape, a
// panorama, the lowest and highest quantile, the preview's scale, and blended inside an ellipse.
TEST_F(LookKernels, BlackWhiteKeepsItsPictures)
{
    using C = MP_Controls::BlackWhite;
    struct SThresholdCase
    {
        SWindowCase window;
        float radius, threshold;
        bool risingCurve; // the masking curve rising from 0.4 to 1
    };
    const SThresholdCase cases[] = {
        {{"small window", 160, 72, false, 1, 2.0f, 1.0f, false, 0x7f8060ad2d6e792dull, 0xb7dc859265e1ab5bull},
         0.01f,
         0.5f,
         false},
        {{"wide window, rising curve", 160, 72, false, 1, 2.0f, 1.0f, false, 0x1e713385daf8cb11ull,
          0x6efd46a1d2366c53ull},
         0.06f,
         0.3f,
         true},
        {{"window wider than the picture", 13, 40, false, 1, 2.0f, 1.0f, false, 0x94d040aa8204e767ull,
          0x27500e6e4cac5ec7ull},
         0.1f,
         0.6f,
         false},
        {{"loop step 3", 120, 64, false, 3, 2.0f, 1.0f, false, 0x0db30da94e64877dull, 0x50cd42179b502175ull},
         0.03f,
         0.8f,
         false},
        {{"diamond shape", 96, 64, false, 1, 1.0f, 1.0f, false, 0x95ecc4a053152bfbull, 0x3e6ac36a4ed935e9ull},
         0.04f,
         0.45f,
         false},
        {{"square shape", 96, 64, false, 1, 12.0f, 1.0f, false, 0xadcab4f49d7bc751ull, 0x757f8f19b746f343ull},
         0.04f,
         0.55f,
         false},
        {{"panorama", 100, 48, true, 1, 2.0f, 1.0f, false, 0x68bdb3e225a71e3dull, 0x47e20070418369a3ull},
         0.05f,
         0.5f,
         false},
        {{"panorama, window wider than the picture", 17, 30, true, 2, 2.0f, 1.0f, false,
          0x8f678169e9589973ull, 0xcb555d362539148bull},
         0.06f,
         0.4f,
         false},
        {{"lowest quantile", 80, 40, false, 1, 2.0f, 1.0f, false, 0x72a723406f7339d7ull,
          0x82f588b9e6aa59b3ull},
         0.02f,
         0.0f,
         false},
        {{"highest quantile", 80, 40, false, 1, 2.0f, 1.0f, false, 0x044bbed217e07f25ull,
          0x044bbed217e07f25ull},
         0.02f,
         1.0f,
         false},
        {{"preview scale", 120, 80, false, 1, 2.0f, 0.25f, false, 0xda76c6e7fe8d87a9ull,
          0xab22a9357b39681full},
         0.2f,
         0.5f,
         false},
        {{"blended in an ellipse", 120, 64, false, 1, 2.0f, 1.0f, true, 0x1e342c4be875d54full,
          0x1a3dc1adffdb2adbull},
         0.03f,
         0.5f,
         false},
    };
    for (const SThresholdCase& c : cases)
        expectWindowCaseChecksums(MP_Kernel::BlackWhite, c.window,
                                  [&](MP_Params& p)
                                  {
                                      MP_controlsOf(p)[C::radius] = c.radius;
                                      MP_controlsOf(p)[C::threshold] = c.threshold;
                                      if (c.risingCurve)
                                          for (int k = 0; k < 6; ++k)
                                          {
                                              p.p[C::masking.row][2 * k] = 0.2f * float(k);
                                              p.p[C::masking.row][2 * k + 1] = 0.4f + 0.12f * float(k);
                                          }
                                  });
}

// ---- Polygonize -----------------------------------------------------------------------------

TEST_F(LookKernels, PolygonMeshOfASquareImage)
{
    const int w = 60, h = 60;
    const Image photo = picture(w, h);
    auto block = blockFor(MP_Kernel::Polygonize,
                          [](MP_Params& p)
                          {
                              MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.1f;
                              MP_controlsOf(p)[MP_Controls::Polygonize::count] = 0.0f;
                          });
    SPolygonizeMesh mesh, again;
    ASSERT_TRUE(MP_polygonizeMesh(w, h, photo.data(), block.get(), mesh));
    EXPECT_EQ(mesh.settings.columns, 5);
    EXPECT_EQ(mesh.settings.rows, 5);
    EXPECT_EQ(mesh.vx.size(), 36u);
    EXPECT_EQ(mesh.triangles.size(), 50u * 3);
    EXPECT_EQ(mesh.largest, 49);
    // The corners of the picture stay where they are; border nodes slide along their border.
    EXPECT_EQ(mesh.vx[0], 0.0f);
    EXPECT_EQ(mesh.vy[0], 0.0f);
    EXPECT_EQ(mesh.vx[35], 1.0f);
    EXPECT_EQ(mesh.vy[35], 1.0f);
    for (int g = 0; g <= 5; ++g)
    {
        EXPECT_EQ(mesh.vy[g], 0.0f);
        EXPECT_EQ(mesh.vx[g * 6], 0.0f);
    }
    // The fixed seed: a second run gives the same mesh.
    ASSERT_TRUE(MP_polygonizeMesh(w, h, photo.data(), block.get(), again));
    EXPECT_EQ(mesh.vx, again.vx);
    EXPECT_EQ(mesh.vy, again.vy);
    EXPECT_EQ(mesh.index, again.index);
    // Landscape: five cells across the longer side.
    const Image wide = picture(90, 40);
    ASSERT_TRUE(MP_polygonizeMesh(90, 40, wide.data(), block.get(), mesh));
    EXPECT_EQ(mesh.settings.columns, 5);
    EXPECT_EQ(mesh.settings.rows, 2);
    // Quadrilaterals: two triangles a polygon.
    MP_controlsOf(*block)[MP_Controls::Polygonize::quads] = 1.0f;
    ASSERT_TRUE(MP_polygonizeMesh(w, h, photo.data(), block.get(), mesh));
    EXPECT_EQ(mesh.largest, 24);
}

TEST_F(LookKernels, PolygonizeColoursEachPolygonWithItsMean)
{
    const int w = 50, h = 40;
    const Image photo = picture(w, h);
    const auto setup = [](MP_Params& p)
    {
        MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.1f;
        MP_controlsOf(p)[MP_Controls::Polygonize::count] = 0.1f;
        MP_controlsOf(p)[MP_Controls::Polygonize::quads] = 1.0f;
    };
    auto block = blockFor(MP_Kernel::Polygonize, setup);
    SPolygonizeMesh mesh;
    ASSERT_TRUE(MP_polygonizeMesh(w, h, photo.data(), block.get(), mesh));
    const SRun r = looksRun(MP_Kernel::Polygonize, setup, photo, w, h);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // Shape 4: one colour per cell, the truncated mean of the cell's pixels.
    std::vector<std::uint64_t> sums(std::size_t(mesh.largest + 1) * 4, 0);
    for (int i = 0; i < w * h; ++i)
    {
        std::uint64_t* s = sums.data() + std::size_t(mesh.index[i]) * 4;
        s[0] += photo[i * 3], s[1] += photo[i * 3 + 1], s[2] += photo[i * 3 + 2], s[3] += 1;
    }
    for (int i = 0; i < w * h; ++i)
    {
        const std::uint64_t* s = sums.data() + std::size_t(mesh.index[i]) * 4;
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(r.image[i * 3 + k], s[k] / s[3]) << i;
    }
    // The colour merge against its definition: in index order every polygon not yet claimed claims
    // each later unclaimed one within the threshold in all three channels (as representatives'
    // colours, wherever they lie); each group then takes its mean.
    for (const float merge : {0.05f, 0.3f, 1.0f})
    {
        SCOPED_TRACE(merge);
        const int threshold = int(merge * 4096.0f);
        const int n = mesh.largest + 1;
        std::vector<int> rep(n);
        for (int i = 0; i < n; ++i)
            rep[i] = i;
        const auto colour = [&](int t, int k) { return sums[std::size_t(t) * 4 + 3] ? sums[std::size_t(t) * 4 + k] / sums[std::size_t(t) * 4 + 3] : 0; };
        for (int a = 0; a < n; ++a)
            if (rep[a] == a)
                for (int b = a + 1; b < n; ++b)
                    if (rep[b] == b && std::abs(int(colour(a, 0)) - int(colour(b, 0))) < threshold &&
                        std::abs(int(colour(a, 1)) - int(colour(b, 1))) < threshold &&
                        std::abs(int(colour(a, 2)) - int(colour(b, 2))) < threshold)
                        rep[b] = a;
        std::vector<std::uint64_t> group(std::size_t(n) * 4, 0);
        for (int t = 0; t < n; ++t)
            for (int k = 0; k < 4; ++k)
                group[std::size_t(rep[t]) * 4 + k] += sums[std::size_t(t) * 4 + k];
        const SRun merged = looksRun(
            MP_Kernel::Polygonize,
            [&](MP_Params& p)
            {
                setup(p);
                MP_controlsOf(p)[MP_Controls::Polygonize::merge] = merge;
            },
            photo, w, h);
        int groups = 0;
        for (int t = 0; t < n; ++t)
            groups += rep[t] == t ? 1 : 0;
        EXPECT_LT(groups, n);
        for (int i = 0; i < w * h; ++i)
        {
            const std::uint64_t* g = group.data() + std::size_t(rep[mesh.index[i]]) * 4;
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(merged.image[i * 3 + k], g[k] / g[3]) << i;
        }
    }
}

TEST_F(LookKernels, PolygonizeOutlinesInTheOutlineColour)
{
    const int w = 40, h = 30;
    const Image photo = picture(w, h);
    const auto setup = [](MP_Params& p)
    {
        MP_controlsOf(p)[MP_Controls::Polygonize::radius] = 0.1f;
        MP_controlsOf(p)[MP_Controls::Polygonize::count] = 0.1f;
        MP_controlsOf(p)[MP_Controls::Polygonize::quads] = 1.0f;
        MP_controlsOf(p)[MP_Controls::Polygonize::outline] = 1.0f;
        setColour(p, MP_Controls::Polygonize::outlineColour.row, 1.0f, 0.0f, 0.5f);
    };
    auto block = blockFor(MP_Kernel::Polygonize, setup);
    SPolygonizeMesh mesh;
    ASSERT_TRUE(MP_polygonizeMesh(w, h, photo.data(), block.get(), mesh));
    const SRun r = looksRun(MP_Kernel::Polygonize, setup, photo, w, h);
    const SRun plain = looksRun(
        MP_Kernel::Polygonize,
        [&](MP_Params& p)
        {
            setup(p);
            MP_controlsOf(p)[MP_Controls::Polygonize::outline] = 0.0f;
        },
        photo, w, h);
    int outlined = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const auto at = [&](int xx, int yy) { return mesh.index[std::size_t(std::clamp(yy, 0, h - 1)) * w + std::clamp(xx, 0, w - 1)]; };
            const int i = at(x, y);
            const bool outline = i != at(x, y - 1) || i != at(x, y + 1) || i != at(x - 1, y) || i != at(x + 1, y);
            const std::size_t p = (std::size_t(y) * w + x) * 3;
            if (outline)
            {
                ++outlined;
                EXPECT_EQ(r.image[p], 65535);
                EXPECT_EQ(r.image[p + 1], 0);
                EXPECT_EQ(r.image[p + 2], 32767);
            }
            else
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(r.image[p + k], plain.image[p + k]);
        }
    EXPECT_GT(outlined, w);
}

TEST_F(LookKernels, PolygonizeOnPicturesWithoutAGridAndOnSeparateBuffers)
{
    // A single row or column, and 200 x 3 at five cells (no cell down): the picture comes back.
    for (const auto& [w, h] : {std::pair{1, 9}, {9, 1}, {200, 3}, {1, 1}})
    {
        const Image photo = picture(w, h);
        const SRun r = looksRun(MP_Kernel::Polygonize, lookCases()[3].setup, photo, w, h);
        EXPECT_EQ(r.result, MP_SUCCESS);
        EXPECT_EQ(r.image, photo) << w << "x" << h;
    }
    // 200 x 3 at 200 cells has a grid and a result of its own.
    const Image strip = picture(200, 3);
    const SRun fine = looksRun(
        MP_Kernel::Polygonize, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Polygonize::count] = 1.0f; },
        strip, 200, 3);
    EXPECT_NE(fine.image, strip);
    // A separate destination holding something else: the result is that of the source.
    const int w = 30, h = 20;
    const Image photo = picture(w, h);
    const SRun inPlace = looksRun(MP_Kernel::Polygonize, lookCases()[3].setup, photo, w, h, true);
    const SRun apart = looksRun(MP_Kernel::Polygonize, lookCases()[3].setup, photo, w, h, false);
    EXPECT_EQ(inPlace.image, apart.image);
}

// ---- Kaleidoskop ------------------------------------------------------------------------------

TEST_F(LookKernels, KaleidoskopPassesNeverDarkenAndMakeTheResult)
{
    const int w = 36, h = 28;
    const Image photo = picture(w, h);
    auto block = blockFor(MP_Kernel::Kaleidoskop, lookCases()[5].setup);
    EXPECT_EQ(MP_kaleidoskopSettings(w, h, block.get()).segments, 5);
    MP_controlsOf(*block)[MP_Controls::Kaleidoskop::segments] = 0.0f;
    EXPECT_EQ(MP_kaleidoskopSettings(w, h, block.get()).segments, 3);
    MP_controlsOf(*block)[MP_Controls::Kaleidoskop::segments] = 1.0f;
    EXPECT_EQ(MP_kaleidoskopSettings(w, h, block.get()).segments, 16);
    MP_controlsOf(*block)[MP_Controls::Kaleidoskop::twist] = 0.5f;
    EXPECT_EQ(MP_kaleidoskopSettings(w, h, block.get()).twist, 0.0f);
    MP_controlsOf(*block)[MP_Controls::Kaleidoskop::segments] = 0.0f;
    MP_controlsOf(*block)[MP_Controls::Kaleidoskop::twist] = 0.3f;

    // The chain by hand: three rotation passes, each no darker than its input and the same from the
    // positions found once, then the weighed black and white point at the spread.
    const SKaleidoskopSettings s = MP_kaleidoskopSettings(w, h, block.get());
    std::vector<float> sine(65536);
    for (int i = 0; i < 65536; ++i)
        sine[i] = std::sin(2.0f * 3.14159265f * float(i) / 65535.0f);
    std::vector<float> positions(std::size_t(w) * h * 2);
    MP_kaleidoskopPositions(w, h, s, sine.data(), positions.data());
    Image current = photo, next(photo.size()), fromPositions(photo.size());
    for (int pass = 0; pass < s.segments; ++pass)
    {
        MP_kaleidoskopRotate(current.data(), next.data(), w, h, s, sine.data());
        MP_kaleidoskopRotate(current.data(), fromPositions.data(), w, h, s, sine.data(), positions.data());
        ASSERT_EQ(fromPositions, next) << pass;
        for (std::size_t i = 0; i < next.size(); ++i)
            ASSERT_GE(next[i], current[i]) << pass << " " << i;
        EXPECT_NE(next, current);
        std::swap(current, next);
    }
    auto tone = std::make_unique<MP_Params>(*block);
    MP_controlsOf(*tone)[MP_Controls::WeighedBW::spread] = s.spread;
    MP_controlsOf(*tone)[MP_Controls::WeighedBW::layer] = 0.0f;
    MP_controlsOf(*tone).at(MP_Controls::WeighedBW::layer, 1) = 100.0f;
    std::fill(std::begin(tone->p[2]), std::end(tone->p[2]), 0.0f);
    Image toned(photo.size());
    ASSERT_EQ(MP_calcPixelWeighedBW(w, h, current.data(), toned.data(), 6, 6, tone.get()), MP_SUCCESS);
    const SRun r = run(MP_Kernel::Kaleidoskop, nullptr, photo, w, h, *block, 3, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_LE(maxDifference(r.image, toned), 1);
}

// ---- The recipes ----------------------------------------------------------------------------
namespace
{
struct SRecordedCall
{
    std::string kernel;
    std::unique_ptr<MP_Params> block;
    float base = 0.0f, span = 0.0f;
    const std::uint16_t* source = nullptr;
    std::uint16_t* destination = nullptr;
    Image after; // the work image after the call (when the real kernel ran)
    int width = 0, height = 0;
};
std::vector<SRecordedCall> g_recipeCalls;
bool g_recipeCallsRun = false;

int recordRecipeCall(const char* kernel, int width, int height, const std::uint16_t* source,
                     std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params)
{
    SRecordedCall c;
    c.kernel = kernel;
    c.block = std::make_unique<MP_Params>(*params);
    c.base = MP_progress_base, c.span = MP_progress_span;
    c.source = source, c.destination = destination;
    c.width = width, c.height = height;
    if (g_recipeCallsRun)
    {
        MP_findKernel(kernel)->driver(width, height, source, destination, srcBpp, dstBpp, params);
        c.after.assign(destination, destination + std::size_t(width) * height * 3);
    }
    g_recipeCalls.push_back(std::move(c));
    return MP_SUCCESS;
}

struct SRecipeCase
{
    const char* kernel;
    std::span<const SStyleStep> steps;
    int layerRow;
    int geometryRow;
};

std::vector<SRecipeCase> recipeCases()
{
    std::vector<SRecipeCase> out;
    for (const SStyleRecipe& r : MP_styleRecipes())
        out.push_back({r.name, r.steps, r.layerRow, r.geometryRow});
    out.push_back({MP_Kernel::StyleIndianSummer, MP_indianSummerSteps(), 5, 6});
    return out;
}

// The cells a step writes, as (row, column).
std::set<std::pair<int, int>> recipeWritten(const SStyleStep& step)
{
    std::set<std::pair<int, int>> cells;
    for (const SStyleCell& c : step.cells)
        cells.insert({c.row, c.column});
    for (const SStyleCurve& c : step.curves)
        for (int k = 0; k < 12; ++k)
            cells.insert({c.row, k});
    if (step.radius >= 0.0f) cells.insert({0, 0});
    for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
        cells.insert({step.layerRow + 1, k});
    cells.insert({step.layerRow, 0});
    cells.insert({step.layerRow, 1});
    return cells;
}
} // namespace

// Each recipe's table: the kernels it chains exist, are built and take their layer row just before
// their geometry row, which the step clears.
TEST_F(LookKernels, RecipeTablesNameBuiltKernelsOnTheirRows)
{
    const std::vector<SRecipeCase> cases = recipeCases();
    EXPECT_EQ(cases.size(), 12u);
    for (const SRecipeCase& c : cases)
        for (const SStyleStep& step : c.steps)
        {
            SCOPED_TRACE(std::string(c.kernel) + " " + step.kernel);
            const SKernelDescriptor* d = MP_findKernel(step.kernel);
            ASSERT_NE(d, nullptr);
            EXPECT_NE(d->driver, nullptr);
            EXPECT_EQ(d->rows.geometry, step.layerRow + 1);
            if (d->rows.layer >= 0)
            {
                EXPECT_EQ(d->rows.layer, step.layerRow);
            }
            const SKernelDescriptor* own = MP_findKernel(c.kernel);
            EXPECT_EQ(own->rows.layer, c.layerRow);
            EXPECT_EQ(own->rows.geometry, c.geometryRow);
        }
}

// A style's recipe inputs are its declared controls, each in the slot of its row: a slider's value,
// a position's x and y, a colour's three values; a row the style does not declare so (its layer
// row, a colour's row for a slider slot) gives nothing.
TEST_F(LookKernels, StyleInputsAreTheDeclaredControls)
{
    const auto block = std::make_unique<MP_Params>();
    MP_Params& caller = *block;
    const auto cell = [](int r, int c) { return 0.01f * float(r + 1) + 0.001f * float(c + 1); };
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c)
            caller.p[r][c] = cell(r, c);
    const struct
    {
        const char* kernel;
        EStyleInput slot;
        float expected;
    } cases[] = {
        {MP_Kernel::StyleHolga, kStyleS, cell(0, 0)},
        {MP_Kernel::StyleHolga, kStyleP3, cell(3, 0)},  // the centre's x
        {MP_Kernel::StyleHolga, kStyleP3Y, cell(3, 1)}, // and its y
        {MP_Kernel::StyleHolga, kStyleP4, 0.0f},        // the layer row
        {MP_Kernel::StyleHolga, kStyleColour3R, 0.0f},  // no colour
        {MP_Kernel::StyleButtercream, kStyleColour3R, cell(3, 2)},
        {MP_Kernel::StyleButtercream, kStyleColour3B, cell(3, 4)},
        {MP_Kernel::StyleButtercream, kStyleP3, 0.0f}, // a colour, not a slider
        {MP_Kernel::StyleButtercream, kStyleP3Y, 0.0f},
        {MP_Kernel::Aging, kStyleColour2G, cell(2, 3)},
        {MP_Kernel::Aging, kStyleP2, 0.0f},
        {MP_Kernel::StyleCross, kStyleP5, cell(5, 0)},        // the border light
        {MP_Kernel::StyleIndianSummer, kStyleP4, cell(4, 0)}, // the bloom
        {MP_Kernel::StyleIndianSummer, kStyleP5, 0.0f},
        {MP_Kernel::StyleOrton, kStyleP3, 0.0f},
    };
    for (const auto& c : cases)
    {
        float in[kStyleInputCount];
        MP_styleInputs(c.kernel, caller, in);
        EXPECT_EQ(in[c.slot], c.expected) << c.kernel << " slot " << int(c.slot);
    }
    // The cross process derives each channel's deviation from its three sliders.
    float in[kStyleInputCount];
    MP_styleInputs(MP_Kernel::StyleCross, caller, in);
    const float r = cell(0, 0) - 0.5f, g = cell(1, 0) - 0.5f, b = cell(2, 0) - 0.5f;
    EXPECT_FLOAT_EQ(in[kStyleDerived1], g - 0.25f * (r + b));
}

// A recording hook sees every step of every recipe in order: the tabled cells on a private copy
// of the caller's block, the layer row set and the geometry row cleared, the kernel shape rebuilt
// where the table says, every other cell as the steps before left it, and its progress share.
TEST_F(LookKernels, RecordingHookSeesEveryTabledStep)
{
    const int w = 16, h = 12;
    const Image photo = picture(w, h);
    MP_setStyleKernelCall(&recordRecipeCall);
    for (const SRecipeCase& c : recipeCases())
    {
        SCOPED_TRACE(c.kernel);
        const SKernelCase* setup = nullptr;
        for (const SKernelCase& k : lookCases())
            if (std::string(k.name) == c.kernel) setup = &k;
        ASSERT_NE(setup, nullptr);
        auto caller = blockFor(c.kernel,
                               [&](MP_Params& p)
                               {
                                   setup->setup(p);
                                   for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                                       for (int k = 0; k < 20; ++k)
                                           if (p.p[r][k] == 0.0f) p.p[r][k] = 0.01f * float(r + 1) + 0.001f * float(k);
                                   p.p[c.layerRow][0] = 0.0f, p.p[c.layerRow][1] = 100.0f;
                                   std::fill(std::begin(p.p[c.geometryRow]), std::end(p.p[c.geometryRow]), 0.0f);
                               });
        const auto before = std::make_unique<MP_Params>(*caller);
        g_recipeCalls.clear();
        Image out(photo.size());
        ASSERT_EQ(MP_calcPixelByName(c.kernel, w, h, photo.data(), out.data(), 6, 6, caller.get(), 0, 0.2f, 0.6f),
                  MP_SUCCESS);
        const bool indian = std::string(c.kernel) == MP_Kernel::StyleIndianSummer;
        const std::size_t shares = indian ? 3 : c.steps.size();
        ASSERT_EQ(g_recipeCalls.size(), c.steps.size());
        float in[kStyleInputCount];
        MP_styleInputs(c.kernel, *before, in);
        auto expected = std::make_unique<MP_Params>(*before);
        int advanced = indian ? 1 : 0;
        for (std::size_t i = 0; i < c.steps.size(); ++i)
        {
            const SStyleStep& step = c.steps[i];
            const SRecordedCall& call = g_recipeCalls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(call.kernel, step.kernel);
            const MP_Params& got = *call.block;
            for (const SStyleCell& cell : step.cells)
                EXPECT_FLOAT_EQ(got.p[cell.row][cell.column], MP_styleValue(cell.value, in));
            for (const SStyleCurve& curve : step.curves)
                for (int k = 0; k < 6; ++k)
                {
                    EXPECT_FLOAT_EQ(got.p[curve.row][2 * k], 0.2f * float(k));
                    EXPECT_FLOAT_EQ(got.p[curve.row][2 * k + 1], MP_styleValue(curve.y[k], in));
                }
            EXPECT_EQ(got.p[step.layerRow][0], step.layerType);
            EXPECT_FLOAT_EQ(got.p[step.layerRow][1], MP_styleValue(step.layerOpacity, in));
            for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
                ASSERT_EQ(got.p[step.layerRow + 1][k], 0.0f) << k;
            if (step.radius >= 0.0f)
            {
                EXPECT_EQ(got.p[MP_SIZE_SLIDER_ROW][MP_SIZE_SLIDER_COLUMN], step.radius);
                MP_calcKernelGeometry(int(got.previewscalingfactor * (step.radius * 500.0f) * got.unit_kernel_multiplier),
                                      expected.get());
            }
            EXPECT_EQ(std::memcmp(got.lx, expected->lx, sizeof(got.lx)), 0) << "kernel shape";
            // Every other cell as the earlier steps (or the caller) left it.
            const std::set<std::pair<int, int>> written = recipeWritten(step);
            for (int r = 0; r < MP_MAX_PARAMETER; ++r)
                for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k)
                    if (!written.contains({r, k}))
                    {
                        ASSERT_EQ(got.p[r][k], expected->p[r][k]) << r << "," << k;
                    }
            std::memcpy(expected->p, got.p, sizeof(got.p));
            // Progress: an N-th of the span, the base moved on after each advancing step.
            EXPECT_FLOAT_EQ(call.span, 0.6f / float(shares));
            EXPECT_NEAR(call.base, 0.2f + float(advanced) * 0.6f / float(shares), 1e-6f);
            advanced += step.advances || indian ? 1 : 0;
            EXPECT_EQ(call.source, i == 0 && !indian ? photo.data() : call.destination);
        }
        // The caller's block comes back as it was but for its geometry row.
        for (int r = 0; r < MP_MAX_PARAMETER; ++r)
            if (r != c.geometryRow)
            {
                EXPECT_EQ(std::memcmp(caller->p[r], before->p[r], sizeof(caller->p[r])), 0) << r;
            }
        EXPECT_EQ(std::memcmp(caller->lx, before->lx, sizeof(caller->lx)), 0);
        EXPECT_EQ(MP_progress_base, 0.2f);
        EXPECT_EQ(MP_progress_span, 0.6f);
    }
}

// The tables against the design's own figures, cell by cell, for the steps that show each kind
// of cell: a product with a control, a power, a colour or position copy, a layer opacity by the
// strength, a curve, the cross curves and the steps that do not move the progress on.
TEST_F(LookKernels, RecipesCarryTheDesignedValues)
{
    const int w = 8, h = 6;
    const Image photo = picture(w, h);
    MP_setStyleKernelCall(&recordRecipeCall);
    const auto calls = [&](const char* kernel, const operator_testing::Setup& setup)
    {
        auto block = blockFor(kernel, setup);
        g_recipeCalls.clear();
        Image out(photo.size());
        EXPECT_EQ(MP_calcPixelByName(kernel, w, h, photo.data(), out.data(), 6, 6, block.get(), 0, 0.0f, 1.0f),
                  MP_SUCCESS);
        std::vector<std::string> names;
        for (const SRecordedCall& c : g_recipeCalls)
            names.push_back(c.kernel);
        return names;
    };
    // Aging at P = 0.4, V = 0.3 with a toning colour.
    EXPECT_EQ(calls(MP_Kernel::Aging,
                    [](MP_Params& p)
                    {
                        MP_controlsOf(p)[MP_Controls::Aging::age] = 0.4f;
                        MP_controlsOf(p)[MP_Controls::Aging::grain] = 0.3f;
                        setColour(p, MP_Controls::Aging::toning.row, 0.9f, 0.7f, 0.4f);
                    }),
              (std::vector<std::string>{MP_Kernel::FractalGrain, MP_Kernel::ColorIntensity, MP_Kernel::Sepia,
                                        MP_Kernel::BasicTools, MP_Kernel::FractalGrain}));
    {
        const MP_Params& g1 = *g_recipeCalls[0].block;
        EXPECT_FLOAT_EQ(MP_controlsOf(&g1)[MP_Controls::FractalGrain::iso], 0.13f * 0.4f);
        EXPECT_FLOAT_EQ(MP_controlsOf(&g1)[MP_Controls::FractalGrain::random],
                        float(std::pow(0.3, double(0.81f))));
        EXPECT_FLOAT_EQ(MP_controlsOf(&g1)[MP_Controls::FractalGrain::iterations], 0.7f);
        EXPECT_FLOAT_EQ(MP_controlsOf(&g1).at(MP_Controls::FractalGrain::masking, 3), 0.8f);
        EXPECT_EQ(MP_controlsOf(&g1).at(MP_Controls::FractalGrain::layer, 1), 100.0f);
        EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[1].block)[MP_Controls::ColorIntensity::strength], 0.4f);
        const MP_Params& sepia = *g_recipeCalls[2].block;
        EXPECT_FLOAT_EQ(MP_controlsOf(&sepia).at(MP_Controls::Sepia::curve, 1), 0.4f);
        EXPECT_FLOAT_EQ(MP_controlsOf(&sepia).at(MP_Controls::Sepia::curve, 3), 0.36f);
        EXPECT_FLOAT_EQ(MP_controlsOf(&sepia).at(MP_Controls::Sepia::curve, 11), 0.0f);
        EXPECT_FLOAT_EQ(MP_controlsOf(&sepia)[MP_Controls::Sepia::tone], 0.9f);
        EXPECT_FLOAT_EQ(MP_controlsOf(&sepia).at(MP_Controls::Sepia::tone, 2), 0.4f);
        EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[3].block)[MP_Controls::BasicTools::contrast], 0.42f);
        EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[4].block)[MP_Controls::FractalGrain::iso], 0.11f * 0.4f);
        EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[4].block)[MP_Controls::FractalGrain::random],
                        float(std::pow(0.7, double(0.75f))));
    }
    // Aging at P = 0, V = 0 and V = 1.
    calls(MP_Kernel::Aging,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::Aging::age] = 0.0f;
              MP_controlsOf(p)[MP_Controls::Aging::grain] = 0.0f;
          });
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[0].block)[MP_Controls::FractalGrain::iso], 0.0f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[0].block)[MP_Controls::FractalGrain::random], 0.0f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[4].block)[MP_Controls::FractalGrain::random], 1.0f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[1].block)[MP_Controls::ColorIntensity::strength], 0.5f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[3].block)[MP_Controls::BasicTools::contrast], 0.5f);
    calls(MP_Kernel::Aging, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Aging::grain] = 1.0f; });
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[0].block)[MP_Controls::FractalGrain::random], 1.0f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[4].block)[MP_Controls::FractalGrain::random], 0.0f);
    // Buttercream at s = 0: the sepia step at opacity 0; its local contrast keeps the caller's shape.
    calls(MP_Kernel::StyleButtercream,
          [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StyleButtercream::strength] = 0.0f; });
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[2].block).at(MP_Controls::Sepia::layer, 1), 0.0f);
    EXPECT_EQ(g_recipeCalls[3].kernel, MP_Kernel::LocalContrast);
    // Holga: the colour shift as layer type 1, the blur as type 6, both at 100 s %.
    calls(MP_Kernel::StyleHolga,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StyleHolga::strength] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StyleHolga::centre] = 0.3f;
              MP_controlsOf(p).at(MP_Controls::StyleHolga::centre, 1) = 0.7f;
          });
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[0].block)[MP_Controls::ChromaticMove::layer], 1.0f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[0].block).at(MP_Controls::ChromaticMove::layer, 1), 50.0f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[0].block).at(MP_Controls::ChromaticMove::centre, 1), 0.7f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[1].block)[MP_Controls::Focus::layer], 6.0f);
    EXPECT_EQ(g_recipeCalls[3].kernel, MP_Kernel::CenterLight);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[3].block)[MP_Controls::CenterLight::surround], 0.3f);
    // Durede: nine steps, eight advances (the denoise step shares the following sharpen's stretch).
    EXPECT_EQ(calls(MP_Kernel::StyleDurede,
                    [](MP_Params& p)
                    {
                        MP_controlsOf(p)[MP_Controls::StyleDurede::strength] = 0.5f;
                        MP_controlsOf(p)[MP_Controls::StyleDurede::details] = 0.4f;
                        MP_controlsOf(p)[MP_Controls::StyleDurede::colour] = 0.2f;
                    })
                  .size(),
              9u);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[2].block)[MP_Controls::Enhance::detail],
                    0.5f * 0.4f + 0.1f * 0.5f);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[0].block)[MP_Controls::BleachBypass::bleach], 0.8f);
    EXPECT_EQ(g_recipeCalls[6].kernel, MP_Kernel::DeNoiseAverage);
    EXPECT_EQ(g_recipeCalls[6].base, g_recipeCalls[7].base);
    EXPECT_NEAR(g_recipeCalls[8].base, 7.0f / 9.0f, 1e-6f);
    // HighKey eleven steps ending in the tint, LowKey ten; their tone curves.
    EXPECT_EQ(calls(MP_Kernel::StyleHighKey,
                    [](MP_Params& p)
                    {
                        MP_controlsOf(p)[MP_Controls::StyleHighKey::strength] = 0.5f;
                        MP_controlsOf(p)[MP_Controls::StyleHighKey::tint] = 0.6f;
                    })
                  .back(),
              MP_Kernel::ColorTint);
    EXPECT_EQ(g_recipeCalls.size(), 11u);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[3].block).at(MP_Controls::GradationLagrange::curve, 5),
                    0.4f + 0.24f * 0.5f);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[10].block)[MP_Controls::ColorTint::amount], 0.3f);
    EXPECT_EQ(calls(MP_Kernel::StyleLowKey,
                    [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StyleLowKey::strength] = 0.5f; })
                  .back(),
              MP_Kernel::WeighedBW);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[5].block).at(MP_Controls::GradationLagrange::curve, 7),
                    0.6f - 0.24f * 0.5f);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[2].block).at(MP_Controls::LocalContrast::masking, 3), 1.0f);
    // Cross: the red curve of red balance 0.9 with green and blue neutral.
    calls(MP_Kernel::StyleCross,
          [](MP_Params& p)
          {
              MP_controlsOf(p)[MP_Controls::StyleCross::red] = 0.9f;
              MP_controlsOf(p)[MP_Controls::StyleCross::green] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StyleCross::blue] = 0.5f;
              MP_controlsOf(p)[MP_Controls::StyleCross::borderLight] = 0.3f;
          });
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[0].block).at(MP_Controls::ColorGradation::red, 3),
                    0.2f + 0.195f * 0.4f);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[0].block).at(MP_Controls::ColorGradation::green, 3),
                    0.2f + 0.195f * -0.1f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[3].block)[MP_Controls::SoftBorderlight::bottom], 0.3f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[3].block).at(MP_Controls::SoftBorderlight::layer, 1), 100.0f);
    EXPECT_FLOAT_EQ(g_recipeCalls[3].span, 0.25f);
    // LithPrint and Infrared: the bloom shares the grain's stretch.
    calls(MP_Kernel::StyleInfrared,
          [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::StyleInfrared::strength] = 0.5f; });
    EXPECT_EQ(g_recipeCalls[4].kernel, MP_Kernel::ImageBloom);
    EXPECT_EQ(g_recipeCalls[4].base, g_recipeCalls[5].base);
    EXPECT_FLOAT_EQ(MP_controlsOf(*g_recipeCalls[3].block)[MP_Controls::ImageBloom::strength], 0.95f * 0.5f);
    // Indian summer: only the steps whose control passes 0.001.
    EXPECT_EQ(calls(MP_Kernel::StyleIndianSummer,
                    [](MP_Params& p)
                    {
                        MP_controlsOf(p)[MP_Controls::StyleIndianSummer::grain] = 0.0f;
                        MP_controlsOf(p)[MP_Controls::StyleIndianSummer::bloom] = 0.001f;
                    })
                  .size(),
              0u);
    EXPECT_EQ(calls(MP_Kernel::StyleIndianSummer,
                    [](MP_Params& p)
                    {
                        MP_controlsOf(p)[MP_Controls::StyleIndianSummer::grain] = 0.3f;
                        MP_controlsOf(p)[MP_Controls::StyleIndianSummer::bloom] = 0.0f;
                    }),
              std::vector<std::string>{MP_Kernel::AddGrain});
    EXPECT_NEAR(g_recipeCalls[0].base, 2.0f / 3.0f, 1e-6f);
    EXPECT_EQ(MP_controlsOf(*g_recipeCalls[0].block).at(MP_Controls::AddGrain::masking, 1), 0.3f);
}

// With the real kernels, a plain layer and no geometry, the destination is the work image after
// the last step, byte for byte; a layer at 50 % makes the final blend run.
TEST_F(LookKernels, RecipesEndInTheWorkImageOrBlendIt)
{
    const int w = 20, h = 14;
    const Image photo = picture(w, h);
    MP_setStyleKernelCall(&recordRecipeCall);
    g_recipeCallsRun = true;
    for (const SRecipeCase& c : recipeCases())
    {
        SCOPED_TRACE(c.kernel);
        const SKernelCase* setup = nullptr;
        for (const SKernelCase& k : lookCases())
            if (std::string(k.name) == c.kernel) setup = &k;
        g_recipeCalls.clear();
        const SRun plain = looksRun(c.kernel, setup->setup, photo, w, h, true);
        ASSERT_EQ(plain.result, MP_SUCCESS);
        ASSERT_FALSE(g_recipeCalls.empty());
        EXPECT_EQ(plain.image, g_recipeCalls.back().after);
        g_recipeCalls.clear();
        const SRun half = looksRun(
            c.kernel,
            [&](MP_Params& p)
            {
                setup->setup(p);
                p.p[c.layerRow][1] = 50.0f;
            },
            photo, w, h, false);
        ASSERT_EQ(half.result, MP_SUCCESS);
        const Image& work = g_recipeCalls.back().after;
        for (std::size_t i = 0; i < photo.size(); ++i)
            ASSERT_NEAR(half.image[i], (int(photo[i]) + int(work[i])) / 2, 2) << i;
    }
    g_recipeCallsRun = false;
}

namespace
{
// The caller's loop-step multiplier, which the dense reference gives every chained kernel.
float g_looksCallerMultiplier = 0.0f;

int looksDenseStep(const char* kernel, int width, int height, const std::uint16_t* source,
                   std::uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params)
{
    params->cpu_loopstep_mulitplier = g_looksCallerMultiplier;
    return MP_findKernel(kernel)->driver(width, height, source, destination, srcBpp, dstBpp, params);
}
} // namespace

namespace
{
// The block of a kernel with every slider at its catalogue default, and then the varied ones at
// `setting` where it is at least 0.
std::unique_ptr<MP_Params> looksSlidersBlock(const char* name, const std::vector<SKernelControl>& varied,
                                        float setting)
{
    return blockFor(name,
                    [&](MP_Params& p)
                    {
                        for (const SKernelControl& c : MP_kernelControls(name))
                            if (c.role == EControlRole::Slider) MP_controlsOf(p)[c] = c.initial;
                        if (setting >= 0.0f)
                            for (const SKernelControl& c : varied)
                                MP_controlsOf(p)[c] = setting;
                    });
}

// The two frames of the local contrast cases: the synthetic photograph and a landscape.
constexpr int kLooksFrameW = 320, kLooksFrameH = 240;
const Image& looksContrastFrame(std::size_t f)
{
    static const std::array<Image, 2> frames = {test_support::SyntheticPhotograph(kLooksFrameW, kLooksFrameH),
                                                picture(kLooksFrameW, kLooksFrameH, 23)};
    return frames.at(f);
}

// The picture kernel `name` gives on frame f with every quick and sparse form on (as shipped), its
// sliders as looksSlidersBlock sets them: made once and shared by the cases that compare it with a
// reference form, so that no case recomputes a picture another has made.
const SRun& looksShippedPicture(const char* name, const std::vector<SKernelControl>& varied, float setting,
                                std::size_t f)
{
    static std::map<std::string, SRun> made;
    std::string key = std::string(name) + " " + std::to_string(setting) + " " + std::to_string(f);
    for (const SKernelControl& c : varied)
        key += " " + std::to_string(c.row) + ":" + std::to_string(c.column);
    const auto found = made.find(key);
    if (found != made.end()) return found->second;
    const auto block = looksSlidersBlock(name, varied, setting);
    block->panoramamode = 0;
    return made.emplace(key, run(name, nullptr, looksContrastFrame(f), kLooksFrameW, kLooksFrameH, *block, 3, false))
        .first->second;
}

// A kernel made of local contrast steps (or Enhance), with the sliders a case sets, and the switch
// between the quick form of its window sums (on) and the one it had before (off).
struct SLooksContrastCase
{
    const char* name;
    std::vector<SKernelControl> varied; // set to each setting's value
    bool panorama = false;
    void (*quickSums)(bool) = &MP_setLocalContrastQuickSums; // the switch of the quick sums it takes
};

// The styles with local contrast steps, with their strength and detail sliders.
std::vector<SLooksContrastCase> looksContrastStyles()
{
    return {
        {MP_Kernel::StyleLowKey,
         {MP_Controls::StyleLowKey::strength, MP_Controls::StyleLowKey::details,
          MP_Controls::StyleLowKey::softness}},
        {MP_Kernel::StyleHighKey,
         {MP_Controls::StyleHighKey::strength, MP_Controls::StyleHighKey::details,
          MP_Controls::StyleHighKey::softness}},
        {MP_Kernel::StyleDurede, {MP_Controls::StyleDurede::strength, MP_Controls::StyleDurede::details}},
        {MP_Kernel::StyleLithPrint, {MP_Controls::StyleLithPrint::strength}},
    };
}
} // namespace

// The styles whose local contrast steps sample their windows more sparsely than their own loop
// step (the low-key style all five, the high-key style its two softening steps, the bleach and the
// lith print their first, softening step): against every step with the style's loop step (the
// pictures they gave before) they stay within what the eye cannot see, PSNR at least 45 dB, on a
// landscape and a photograph at the full-size radii, at the catalogue defaults and at strong and
// weak settings; the sparser windows do change the picture.
// Aging and the recipe styles at the settings of the robustness cases keep the pictures they have
// always given, on a landscape and a photograph wide enough for runs of sixteen pixels inside the
// columns and runs cut by the sides: their chained kernels' lane forms (the local contrast's sums
// and gains, the min/max pre-filter, the gradation's curve) pixel for pixel as the pixel walks, with
// the sixteen AVX-512 lanes and with the eight-lane forms.
TEST_F(LookKernels, RecipeStylesKeepTheirPictures)
{
    const std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> expected = {
        {MP_Kernel::Aging, {0x205acbd206c3b007ull, 0x0166b7f800476634ull}},
        {MP_Kernel::StyleButtercream, {0x15832645b64e912bull, 0x4b6ab29f7baa6b09ull}},
        {MP_Kernel::StyleCross, {0x33a7a987c2e50f5dull, 0xc1a0ad19f63aae68ull}},
        {MP_Kernel::StyleDurede, {0xd453e1157ce4374eull, 0x07fb5d784b184d0bull}},
        {MP_Kernel::StyleHighKey, {0xcc9cd22186c1d35bull, 0xbee283e88c3fc6dfull}},
        {MP_Kernel::StyleHolga, {0xc1208e2af7861956ull, 0x73a9824cecb83032ull}},
        {MP_Kernel::StyleInfrared, {0x7fc93872547c47dcull, 0x247f0a4a2b9cc969ull}},
        {MP_Kernel::StyleLithPrint, {0x56555865ac09eaffull, 0xc5d5313db6079913ull}},
        {MP_Kernel::StyleLomo, {0x044b9d41f674c7ffull, 0x4986f1770abe1836ull}},
        {MP_Kernel::StyleLowKey, {0x6125e1bed313885aull, 0x4d0f53f6031b4979ull}},
        {MP_Kernel::StyleOrton, {0x74cd8153ebf85113ull, 0x1e6380c5d8413cf0ull}},
    };
    for (const SKernelCase& c : lookCases())
    {
        if (MP_findStyleRecipe(c.name) == nullptr) continue;
        const auto it = expected.find(c.name);
        if (it == expected.end())
        {
            ADD_FAILURE() << c.name << " has no checksums";
            if (std::getenv("NIVOREL_PRINT_CHECKSUMS") == nullptr) continue;
        }
        const auto block = blockFor(c.name, c.setup);
        for (const bool sixteen : MP_TestLaneWidths())
        {
            const MP_TestLaneWidth lanes(sixteen);
            SCOPED_TRACE(sixteen ? "sixteen lanes" : "eight lanes");
            const auto sums = it == expected.end() ? std::pair<std::uint64_t, std::uint64_t>{} : it->second;
            expectPictureChecksums(c.name, "robustness settings", *block, 77, 40, sums.first, sums.second);
        }
    }
}

TEST_F(LookKernels, SparserContrastWindowsStayInvisible)
{
    const int w = kLooksFrameW, h = kLooksFrameH;
    // Negative: every slider at its catalogue default.
    for (const SLooksContrastCase& style : looksContrastStyles())
        for (const float setting : {-1.0f, 1.0f, 0.2f})
            for (std::size_t f = 0; f < 2; ++f)
            {
                const Image& frame = looksContrastFrame(f);
                const auto block = looksSlidersBlock(style.name, style.varied, setting);
                const SRun& sparse = looksShippedPicture(style.name, style.varied, setting, f);
                g_looksCallerMultiplier = block->cpu_loopstep_mulitplier;
                MP_setStyleKernelCall(&looksDenseStep);
                const SRun dense = run(style.name, nullptr, frame, w, h, *block, 3, false);
                MP_setStyleKernelCall(nullptr);
                ASSERT_EQ(sparse.result, MP_SUCCESS);
                ASSERT_EQ(dense.result, MP_SUCCESS);
                const double db = psnr16(sparse.image, dense.image);
                SCOPED_TRACE(std::string(style.name) + " setting " + std::to_string(setting) + " frame " +
                             std::to_string(f) + " PSNR " + std::to_string(db));
                EXPECT_GT(maxDifference(dense.image, frame), 2000);
                EXPECT_NE(sparse.image, dense.image);
                EXPECT_GE(db, 45.0);
            }
}

// The local contrast steps' weighed means from the quick sums of the window walk: against the
// range table's sums (the pictures they gave before) the local contrast kernels and the styles made
// of them stay within what the eye cannot see, PSNR at least 45 dB, on a landscape and a photograph
// at the catalogue defaults and at strong and weak settings, in panorama mode too; and so do the
// kernels that take a local contrast step, and the bilateral smoothing kernels with their quick
// colour sums and power curve in place of the range and power tables (the Orton style by its
// smoothing step, Kirlian by its smoothing pre-pass), blended at part opacity too; so do VeilingGlare
// and Focus with the quick colour sums, and the Holga and Lomo styles by their Focus step.
// Likewise Enhance's window on the luminance differences against its window on their units, alone
// and as the bleach style's step.
TEST_F(LookKernels, QuickContrastSumsStayInvisible)
{
    const int w = kLooksFrameW, h = kLooksFrameH;
    std::vector<SLooksContrastCase> cases = {
        {MP_Kernel::LocalContrast, {MP_Controls::LocalContrast::radius, MP_Controls::LocalContrast::strength}},
        {MP_Kernel::LocalContrast, {MP_Controls::LocalContrast::radius}, true},
        {MP_Kernel::MaskLocalContrast, {MP_Controls::MaskLocalContrast::strength}},
    };
    const std::vector<SLooksContrastCase> styles = looksContrastStyles();
    for (const SLooksContrastCase& style : styles)
        cases.push_back(style);
    const auto smooth = &MP_setQuickSmoothSums;
    cases.push_back({MP_Kernel::ImageSmooth,
                     {MP_Controls::ImageSmooth::radius, MP_Controls::ImageSmooth::sharpness},
                     false,
                     smooth});
    cases.push_back({MP_Kernel::ImageSmooth, {MP_Controls::ImageSmooth::sharpness}, true, smooth});
    cases.push_back({MP_Kernel::ColorSmooth,
                     {MP_Controls::ColorSmooth::radius, MP_Controls::ColorSmooth::strength},
                     false,
                     smooth});
    cases.push_back({MP_Kernel::SkySmooth, {MP_Controls::SkySmooth::strength}, true, smooth});
    cases.push_back({MP_Kernel::StyleOrton, {MP_Controls::StyleOrton::strength}, false, smooth});
    cases.push_back({MP_Kernel::Kirlian, {}, false, smooth}); // its smoothing pre-pass
    cases.push_back({MP_Kernel::VeilingGlare,
                     {MP_Controls::VeilingGlare::radius, MP_Controls::VeilingGlare::strength},
                     false,
                     smooth});
    // Focus's edge-preserving blur, alone and as the Holga and Lomo styles' step.
    cases.push_back({MP_Kernel::Focus, {MP_Controls::Focus::size, MP_Controls::Focus::zone}, false, smooth});
    cases.push_back({MP_Kernel::StyleHolga, {MP_Controls::StyleHolga::strength}, false, smooth});
    cases.push_back({MP_Kernel::StyleLomo, {MP_Controls::StyleLomo::strength}, false, smooth});
    // The kernels that run local contrast as a step of their own, at their catalogue defaults.
    for (const char* name :
         {MP_Kernel::GradientHDSharpen, MP_Kernel::GradientSoften, MP_Kernel::Fire, MP_Kernel::Smoke, MP_Kernel::Polfilter})
        cases.push_back({name, {}});
    using CEnhance = MP_Controls::Enhance;
    for (const bool panorama : {false, true})
        cases.push_back({MP_Kernel::Enhance, {CEnhance::detail, CEnhance::micro}, panorama, &MP_setEnhanceRootOnCounts});
    cases.push_back({MP_Kernel::Enhance, {CEnhance::radius}, false, &MP_setEnhanceRootOnCounts});
    cases.push_back({MP_Kernel::StyleDurede,
                     {MP_Controls::StyleDurede::strength, MP_Controls::StyleDurede::details},
                     false,
                     &MP_setEnhanceRootOnCounts});
    // Negative: every slider at its catalogue default.
    for (const SLooksContrastCase& c : cases)
        for (const float setting : {-1.0f, 1.0f, 0.2f})
            for (std::size_t f = 0; f < 2; ++f)
            {
                if (c.varied.empty() && setting >= 0.0f) continue;
                const Image& frame = looksContrastFrame(f);
                const auto block = looksSlidersBlock(c.name, c.varied, setting);
                block->panoramamode = c.panorama ? 1 : 0;
                // The smoothing kernels' blending pass sums each pixel's window on its own.
                const bool blended = c.quickSums == &MP_setQuickSmoothSums && setting == 0.2f;
                if (blended)
                    for (const SKernelControl& layer : MP_kernelControls(c.name))
                        if (layer.role == EControlRole::Layer) MP_controlsOf(*block).at(layer, 1) = 60.0f;
                c.quickSums(true);
                // Every switch is on here: the styles' pictures are those the sparser windows'
                // case compares too (and the bleach style's is that of its own Enhance case).
                const bool style = std::any_of(styles.begin(), styles.end(), [&](const SLooksContrastCase& s)
                                               { return std::string(s.name) == c.name; });
                const SRun quick = style ? looksShippedPicture(c.name, c.varied, setting, f)
                                         : run(c.name, nullptr, frame, w, h, *block, 3, false);
                c.quickSums(false);
                const SRun table = run(c.name, nullptr, frame, w, h, *block, 3, false);
                c.quickSums(true);
                ASSERT_EQ(quick.result, MP_SUCCESS);
                ASSERT_EQ(table.result, MP_SUCCESS);
                const double db = psnr16(quick.image, table.image);
                SCOPED_TRACE(std::string(c.name) + " setting " + std::to_string(setting) + " frame " +
                             std::to_string(f) + " PSNR " + std::to_string(db));
                EXPECT_NE(table.image, frame);
                EXPECT_GE(db, 45.0);
            }
}

TEST_F(LookKernels, IndianSummerTurnsGreensTowardAutumn)
{
    const auto hsv = [](float h, float s, float v)
    {
        const MP_float3 c = MP_colourFromHSV(h, s, v, {0, 0, 0});
        return std::array<float, 3>{c.r, c.g, c.b};
    };
    const auto turn = [](float a, std::array<float, 3> c)
    {
        const float rgb[3] = {c[0], c[1], c[2]};
        float out[3];
        MP_indianSummerPixel(a, 0.0f, 0.0f, rgb, out);
        return MP_colourToHSV(out[0], out[1], out[2]);
    };
    EXPECT_NEAR(turn(0.5f, hsv(100.0f, 0.5f, 0.36f)).h, 60.0f, 0.05f);
    EXPECT_NEAR(turn(0.5f, hsv(100.0f, 0.5f, 0.36f)).s, 0.5f, 1e-5f);
    EXPECT_NEAR(turn(0.5f, hsv(100.0f, 0.5f, 1.0f)).h, 100.0f, 0.05f);
    EXPECT_NEAR(turn(0.5f, hsv(49.0f, 0.5f, 0.4f)).h, 49.0f, 0.05f);
    EXPECT_NEAR(turn(0.5f, hsv(62.5f, 0.5f, 0.36f)).h, 62.5f - 0.5f * 0.5f * 62.5f * 0.8f, 0.05f);
    // Blue-dominant, grey and black pixels pass unchanged, exactly.
    for (const std::array<float, 3> c : {std::array<float, 3>{0.2f, 0.5f, 0.6f}, {0.4f, 0.42f, 0.41f}, {0, 0, 0}})
    {
        const float rgb[3] = {c[0], c[1], c[2]};
        float out[3];
        MP_indianSummerPixel(1.0f, 0.2f, 0.2f, rgb, out);
        EXPECT_EQ(std::vector<float>(out, out + 3), std::vector<float>(rgb, rgb + 3));
    }
    // Through the driver: the controls at rest leave blue sky exactly and a green field about as it was.
    const int w = 12, h = 10;
    const Image photo = picture(w, h);
    const SRun rest = looksRun(
        MP_Kernel::StyleIndianSummer,
        [](MP_Params& p)
        {
            MP_controlsOf(p)[MP_Controls::StyleIndianSummer::value] = 0.5f;
            MP_controlsOf(p)[MP_Controls::StyleIndianSummer::saturation] = 0.5f;
        },
        photo, w, h);
    EXPECT_LE(maxDifference(rest.image, photo), 2);
    EXPECT_EQ(rest.image[0], photo[0]); // the sky at the top is blue
}
