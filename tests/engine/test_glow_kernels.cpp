// The glow kernels run by name (Kirlian, SoftKirlian, FluidKirlian): every kernel through
// the robustness check, the gradient data of a flat picture, the source left as it was, the
// streaks that stay on their pixel, paths of one step, the timing lines and missing memory.

#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/operators/glow/MP_Glow.h"
#include "engine/operators/glow/MP_GlowFrame.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <string>

using namespace operator_testing;

namespace
{
using GlowKernels = helpers_testing::EngineState;

int geometryRowOf(const char* name)
{
    const std::string n = name;
    return n == MP_Kernel::SoftKirlian || n == MP_Kernel::FluidKirlian ? 4 : 9;
}

void kirlianRows(MP_Params& p)
{
    p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.6f, p.p[3][0] = 0.8f, p.p[4][0] = 0.2f;
    p.p[5][0] = 0.7f, p.p[6][0] = 0.3f;
    p.p[7][2] = 1.0f, p.p[7][3] = 0.6f, p.p[7][4] = 0.2f;
    p.p[8][1] = 100.0f;
}

void fireRows(MP_Params& p)
{
    p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][0] = 0.7f, p.p[3][0] = 0.5f, p.p[4][0] = 0.6f,
    p.p[5][0] = 0.4f;
    p.p[7][2] = 1.0f, p.p[7][3] = 0.45f, p.p[7][4] = 0.05f;
    p.p[8][1] = 100.0f;
}

void smokeRows(MP_Params& p)
{
    p.p[0][0] = 0.1f, p.p[2][0] = 0.9f, p.p[3][0] = 0.55f, p.p[4][0] = 0.4f, p.p[5][0] = 0.6f,
    p.p[6][0] = 0.3f;
    p.p[7][2] = 0.85f, p.p[7][3] = 0.85f, p.p[7][4] = 0.9f;
    p.p[8][1] = 100.0f;
}

void particleRows(MP_Params& p)
{
    p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 1.0f, p.p[3][1] = 100.0f;
}

const std::vector<SKernelCase>& visibleCases()
{
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::Kirlian, nullptr, kirlianRows},       {MP_Kernel::SoftKirlian, nullptr, particleRows},
        {MP_Kernel::FluidKirlian, nullptr, particleRows}, {MP_Kernel::Fire, nullptr, fireRows},
        {MP_Kernel::Smoke, nullptr, smokeRows},
    };
    return cases;
}

SRun runKernel(const char* name, const Image& src, int w, int h, const Setup& setup, int threads = 3)
{
    const auto block = blockFor(name, setup);
    return run(name, nullptr, src, w, h, *block, threads, false);
}

Image flat(int w, int h, std::uint16_t v)
{
    return Image(std::size_t(w) * h * 3, v);
}
} // namespace

// In place equals separate buffers, one thread equals five (the streaks of concurrent tasks
// add into shared pixels), tiny images; plain, with a blend mode and with a geometry set.
TEST_F(GlowKernels, EveryKernelIsRobust)
{
    for (const SKernelCase& c : visibleCases())
        expectRobustWithLayerAndGeometry(c, geometryRowOf(c.name));
    // The merges of Kirlian and FluidKirlian keep the source outside the geometry.
    for (int i : {0, 2})
        expectActsOnlyInsideGeometry(visibleCases()[std::size_t(i)], 9 - 5 * (i / 2), 1000);
}

// With a separate destination the caller's source is byte for byte what it was.
TEST_F(GlowKernels, TheSourceStaysUntouched)
{
    const int w = 50, h = 40;
    for (const SKernelCase& c : visibleCases())
    {
        const auto block = blockFor(c.name, c.setup);
        const Image src = picture(w, h);
        Image source = src, destination(src.size(), 0);
        auto params = std::make_unique<MP_Params>(*block);
        ASSERT_EQ(MP_calcPixelByName(c.name, w, h, source.data(), destination.data(), 6, 6, params.get(), -1,
                                     0.0f, 0.0f),
                  MP_SUCCESS);
        EXPECT_EQ(source, src) << c.name;
        EXPECT_NE(destination, src) << c.name;
    }
}

// A flat picture: gradient data 32767 in all three channels, no glow, and every kernel gives
// the picture back (Kirlian at base brightness 1).
TEST_F(GlowKernels, AFlatPictureHasNoGradientAndNoGlow)
{
    const int w = 30, h = 20;
    const Image grey = flat(w, h, 24000);
    const auto block = blockFor(MP_Kernel::Kirlian, kirlianRows);
    std::vector<float> lum(std::size_t(w) * h);
    Image gradient(grey.size(), 0);
    MP_glowLuminance(grey.data(), lum.data(), w, h, block.get());
    MP_glowGradientData(lum.data(), gradient.data(), w, h, 25, block.get());
    EXPECT_EQ(gradient, flat(w, h, 32767));
    for (const SKernelCase& c : visibleCases())
    {
        const SRun r = runKernel(c.name, grey, w, h,
                                 [&](MP_Params& p)
                                 {
                                     c.setup(p);
                                     if (std::string(c.name) == MP_Kernel::Kirlian) p.p[3][0] = 1.0f; // base
                                 });
        ASSERT_EQ(r.result, MP_SUCCESS);
        EXPECT_LE(maxDifference(r.image, grey), 1) << c.name;
    }
}

// Kirlian without speed and noise: every streak deposits its whole series on its start pixel,
// so with no base brightness only pixels near the edge, where streaks start, light up; with
// speed the streaks run far out.
TEST_F(GlowKernels, KirlianStreaksWithoutSpeedStayOnTheirPixel)
{
    const int w = 320, h = 24;
    Image edge(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                edge[std::size_t(y * w + x) * 3 + c] = x < w / 2 ? 6000 : 50000;
    auto litFarOut = [&](float direction)
    {
        const SRun r = runKernel(MP_Kernel::Kirlian, edge, w, h,
                                 [&](MP_Params& p)
                                 {
                                     kirlianRows(p);
                                     p.p[0][0] = 0.0f, p.p[3][0] = 0.0f, p.p[4][0] = direction,
                                     p.p[6][0] = 0.0f;
                                 });
        EXPECT_EQ(r.result, MP_SUCCESS);
        int lit = 0, far = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const bool on = r.image[std::size_t(y * w + x) * 3] > 0;
                lit += on ? 1 : 0;
                far += on && std::abs(x - w / 2) > 70 ? 1 : 0;
            }
        EXPECT_GT(lit, 0);
        return far;
    };
    EXPECT_EQ(litFarOut(0.5f), 0);
    EXPECT_GT(litFarOut(0.0f), 0);
}

// A path of one step averages only its own pixel: SoftKirlian with no path length gives the
// picture back (to the float conversion's step).
TEST_F(GlowKernels, SoftKirlianWithoutPathLengthReturnsTheSource)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    const SRun r = runKernel(MP_Kernel::SoftKirlian, src, w, h,
                             [](MP_Params& p)
                             {
                                 particleRows(p);
                                 p.p[1][0] = 0.0f;
                             });
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_LE(maxDifference(r.image, src), 1);
}

// Smoke's turbulence follows from its variation alone: the same value gives the same
// picture, another value another one.
TEST_F(GlowKernels, SmokeVariesOnlyWithItsVariation)
{
    const int w = 90, h = 70;
    const Image src = picture(w, h);
    auto smoke = [&](float variation, int threads)
    {
        return runKernel(
                   MP_Kernel::Smoke, src, w, h,
                   [&](MP_Params& p)
                   {
                       smokeRows(p);
                       p.p[6][0] = variation;
                   },
                   threads)
            .image;
    };
    const Image a = smoke(0.3f, 2);
    EXPECT_GT(maxDifference(a, src), 1000);
    EXPECT_EQ(smoke(0.3f, 7), a);
    EXPECT_NE(smoke(0.7f, 2), a);
}

// The stage lines go to standard output with the engine's timing output on, each ending in a
// plain line feed.
TEST_F(GlowKernels, TimingLines)
{
    const int saved = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(runKernel(MP_Kernel::Kirlian, picture(30, 20), 30, 20, kirlianRows).result, MP_SUCCESS);
    const std::string out = testing::internal::GetCapturedStdout();
    MP_UI_SetTimingOutput(saved);
    for (const char* stage : {" ms reduce LocalContrast\n", " ms create gradient data\n",
                              " ms calc streaks\n", " ms normalize glow - ", " ms merge\n"})
        EXPECT_NE(out.find(stage), std::string::npos) << stage;
    EXPECT_EQ(out.find('\r'), std::string::npos);
}

// Without their work images the kernels answer MP_OUTOFMEMORY and write nothing.
TEST_F(GlowKernels, MissingMemoryLeavesTheDestination)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    for (const SKernelCase& c : visibleCases())
    {
        const auto block = blockFor(c.name, c.setup);
        for (int allowed = 0; allowed < 3; ++allowed)
            expectNothingWrittenWithout(c.name, allowed, *block, src, w, h);
    }
}
