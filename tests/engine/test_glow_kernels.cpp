// The glow kernels run by name (Kirlian, SoftKirlian, FluidKirlian): every kernel through
// the robustness check, the gradient data of a flat picture, the source left as it was, the
// streaks that stay on their pixel, paths of one step, the timing lines and missing memory.

#include "engine/MP_Blur.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Settings.h"
#include "engine/operators/glow/MP_Glow.h"
#include "engine/operators/glow/MP_GlowFrame.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include "SyntheticPhotograph.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>

using namespace operator_testing;

namespace
{
using GlowKernels = helpers_testing::EngineState;

int glowGeometryRow(const char* name)
{
    const std::string n = name;
    return n == MP_Kernel::SoftKirlian || n == MP_Kernel::FluidKirlian ? 4 : 9;
}

void kirlianRows(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::Kirlian::smoothing] = 0.2f;
    MP_controlsOf(p)[MP_Controls::Kirlian::persistence] = 0.5f;
    MP_controlsOf(p)[MP_Controls::Kirlian::intensity] = 0.6f;
    MP_controlsOf(p)[MP_Controls::Kirlian::base] = 0.8f;
    MP_controlsOf(p)[MP_Controls::Kirlian::direction] = 0.2f;
    MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.7f;
    MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.3f;
    MP_controlsOf(p)[MP_Controls::Kirlian::target] = 1.0f;
    MP_controlsOf(p).at(MP_Controls::Kirlian::target, 1) = 0.6f;
    MP_controlsOf(p).at(MP_Controls::Kirlian::target, 2) = 0.2f;
    MP_controlsOf(p).at(MP_Controls::Kirlian::layer, 1) = 100.0f;
}

void fireRows(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::Fire::smoothing] = 0.2f;
    MP_controlsOf(p)[MP_Controls::Fire::persistence] = 0.6f;
    MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.7f;
    MP_controlsOf(p)[MP_Controls::Fire::glow] = 0.5f;
    MP_controlsOf(p)[MP_Controls::Fire::drift] = 0.6f, MP_controlsOf(p)[MP_Controls::Fire::bending] = 0.4f;
    MP_controlsOf(p)[MP_Controls::Fire::flame] = 1.0f;
    MP_controlsOf(p).at(MP_Controls::Fire::flame, 1) = 0.45f;
    MP_controlsOf(p).at(MP_Controls::Fire::flame, 2) = 0.05f;
    MP_controlsOf(p).at(MP_Controls::Fire::layer, 1) = 100.0f;
}

void smokeRows(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::Smoke::smoothing] = 0.1f;
    MP_controlsOf(p)[MP_Controls::Smoke::density] = 0.9f;
    MP_controlsOf(p)[MP_Controls::Smoke::drift] = 0.55f;
    MP_controlsOf(p)[MP_Controls::Smoke::gradient] = 0.4f;
    MP_controlsOf(p)[MP_Controls::Smoke::turbulence] = 0.6f,
    MP_controlsOf(p)[MP_Controls::Smoke::variation] = 0.3f;
    MP_controlsOf(p)[MP_Controls::Smoke::colour] = 0.85f;
    MP_controlsOf(p).at(MP_Controls::Smoke::colour, 1) = 0.85f;
    MP_controlsOf(p).at(MP_Controls::Smoke::colour, 2) = 0.9f;
    MP_controlsOf(p).at(MP_Controls::Smoke::layer, 1) = 100.0f;
}

// The two particle kernels declare the same controls.
template <class C> void particleRows(MP_Params& p)
{
    MP_controlsOf(p)[C::smoothing] = 0.2f;
    MP_controlsOf(p)[C::pathLength] = 0.3f;
    MP_controlsOf(p)[C::flow] = 1.0f;
    MP_controlsOf(p).at(C::layer, 1) = 100.0f;
}

const std::vector<SKernelCase>& glowVisibleCases()
{
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::Kirlian, nullptr, kirlianRows},
        {MP_Kernel::SoftKirlian, nullptr, particleRows<MP_Controls::SoftKirlian>},
        {MP_Kernel::FluidKirlian, nullptr, particleRows<MP_Controls::FluidKirlian>},
        {MP_Kernel::Fire, nullptr, fireRows},
        {MP_Kernel::Smoke, nullptr, smokeRows},
    };
    return cases;
}

// A meadow: green brightening to the right, a grass texture of about 9 x 7 pixels and a little
// noise.
Image meadow(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    std::uint32_t seed = 31;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            seed = seed * 1664525u + 1013904223u;
            const float n = 0.03f * (float(seed >> 20) / 4096.0f - 0.5f);
            const float grass = 0.05f * std::sin(float(x) * 0.7f) * std::sin(float(y) * 0.9f);
            const float rgb[3] = {0.2f + 0.15f * float(x) / float(w) + grass, 0.35f + grass, 0.12f};
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + std::size_t(c)] =
                    std::uint16_t(std::clamp(rgb[c] + n, 0.0f, 1.0f) * 65535.0f);
        }
    return img;
}

Image glowFlat(int w, int h, std::uint16_t v)
{
    return Image(std::size_t(w) * h * 3, v);
}

// The gradient data summed pixel by pixel over the whole footprint in float, the plain form
// the kernels' fast sums must reproduce.
Image glowGradientByFootprint(const std::vector<float>& luminance, int width, int height, int R,
                              const MP_Params& params)
{
    Image gradient(std::size_t(width) * height * 3);
    auto weight = [&](int j) { return MP_sign(float(j)) * float(R) / float(std::abs(j) + 1); };
    auto store = [](float v)
    { return static_cast<std::uint16_t>(std::clamp(v + 0.5f, 0.0f, 1.0f) * 65535.0f); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const float v = luminance[std::size_t(y) * width + x];
            float Sx = 0.0f, Ax = 0.0f, Sy = 0.0f, Ay = 0.0f, T = 0.0f;
            int N = 0;
            for (int k = std::max(-R, -y); k <= std::min(R, height - 1 - y); ++k)
            {
                const int L = std::clamp(int(params.lx[MP_MAX_KERNEL_HEIGHT + k]), 0, R + 1);
                float Dk = 0.0f;
                int nk = 0;
                for (int l = std::max(-L, -x); l <= std::min(L, width - 1 - x); ++l)
                {
                    const float d = v - luminance[std::size_t(y + k) * width + std::size_t(x + l)];
                    Sx += weight(l) * d;
                    Ax += std::fabs(weight(l));
                    Dk += d;
                    ++nk;
                }
                Sy += Dk * weight(k);
                Ay += float(nk) * std::fabs(weight(k));
                T += Dk;
                N += nk;
            }
            std::uint16_t* out = gradient.data() + (std::size_t(y) * width + x) * 3;
            out[0] = store(Ax > 0.0f ? Sx * 10.0f / Ax : Sx);
            out[1] = store(N > 0 ? T / (v + 0.001f) * (1.0f / float(N)) * 0.5f : 0.0f);
            out[2] = store(Ay > 0.0f ? Sy * 10.0f / Ay : Sy);
        }
    return gradient;
}
} // namespace

// In place equals separate buffers, one thread equals five (the streaks of concurrent tasks
// add into shared pixels), tiny images; plain, with a blend mode and with a geometry set.
TEST_F(GlowKernels, EveryKernelIsRobust)
{
    for (const SKernelCase& c : glowVisibleCases())
        expectRobustWithLayerAndGeometry(c, glowGeometryRow(c.name));
    // The merges of Kirlian and FluidKirlian keep the source outside the geometry.
    for (int i : {0, 2})
        expectActsOnlyInsideGeometry(glowVisibleCases()[std::size_t(i)], 9 - 5 * (i / 2), 1000);
}

// With a separate destination the caller's source is byte for byte what it was.
TEST_F(GlowKernels, TheSourceStaysUntouched)
{
    const int w = 50, h = 40;
    for (const SKernelCase& c : glowVisibleCases())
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
    const Image grey = glowFlat(w, h, 24000);
    const auto block = blockFor(MP_Kernel::Kirlian, kirlianRows);
    std::vector<float> lum(std::size_t(w) * h);
    Image gradient(grey.size(), 0);
    MP_glowLuminance(grey.data(), lum.data(), w, h, block.get());
    MP_glowGradientData(lum.data(), gradient.data(), w, h, 25, block.get());
    EXPECT_EQ(gradient, glowFlat(w, h, 32767));
    for (const SKernelCase& c : glowVisibleCases())
    {
        const SRun r = runNamed(c.name, grey, w, h,
                                [&](MP_Params& p)
                                {
                                    c.setup(p);
                                    if (std::string(c.name) == MP_Kernel::Kirlian)
                                        MP_controlsOf(p)[MP_Controls::Kirlian::base] = 1.0f; // base
                                });
        ASSERT_EQ(r.result, MP_SUCCESS);
        EXPECT_LE(maxDifference(r.image, grey), 1) << c.name;
    }
}

// The gradient data's running sums against the footprint summed pixel by pixel: the fast
// form adds exact fixed-point sums where the plain one rounds every float addition, so a
// value may differ by the last step of its 16-bit store, never by more; over round and odd
// kernel shapes, even and odd radii, radii beyond the picture and thin pictures.
TEST_F(GlowKernels, GradientDataMatchesTheFootprintSums)
{
    struct SCase
    {
        int w, h, R;
        int shape; // 0: the round shape of radius R, 1: every row as wide as R + 1, 2: ragged
    };
    const SCase cases[] = {{61, 47, 1, 0}, {61, 47, 2, 0}, {61, 47, 6, 0}, {61, 47, 25, 0}, {90, 40, 9, 1},
                           {45, 50, 7, 2}, {1, 30, 4, 0},  {30, 1, 5, 0},  {13, 9, 25, 0},  {1, 1, 3, 0}};
    int differing = 0, values = 0;
    for (const SCase& c : cases)
    {
        auto block = blockFor(MP_Kernel::Kirlian, kirlianRows);
        MP_calcKernelGeometry(c.R, block.get());
        for (int k = -c.R; k <= c.R; ++k)
        {
            std::int16_t& L = block->lx[MP_MAX_KERNEL_HEIGHT + k];
            if (c.shape == 1) L = std::int16_t(c.R + 1);
            if (c.shape == 2) L = std::int16_t((k * 7 + 3 * c.R) % (c.R + 3));
        }
        const Image src = picture(c.w, c.h, 11);
        std::vector<float> lum(std::size_t(c.w) * c.h);
        MP_glowLuminance(src.data(), lum.data(), c.w, c.h, block.get());
        const Image plain = glowGradientByFootprint(lum, c.w, c.h, c.R, *block);
        for (int threads : {1, 4})
        {
            MP_thread_count = threads;
            Image fast(src.size(), 0);
            MP_glowGradientData(lum.data(), fast.data(), c.w, c.h, c.R, block.get());
            EXPECT_LE(maxDifference(fast, plain), 1) << c.w << "x" << c.h << " R " << c.R;
            for (std::size_t i = 0; i < fast.size(); ++i)
                differing += fast[i] != plain[i] ? 1 : 0;
            values += int(fast.size());
        }
    }
    EXPECT_LT(differing, values / 100);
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
        const SRun r = runNamed(MP_Kernel::Kirlian, edge, w, h,
                                [&](MP_Params& p)
                                {
                                    kirlianRows(p);
                                    MP_controlsOf(p)[MP_Controls::Kirlian::smoothing] = 0.0f;
                                    MP_controlsOf(p)[MP_Controls::Kirlian::base] = 0.0f;
                                    MP_controlsOf(p)[MP_Controls::Kirlian::direction] = direction,
                                    MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.0f;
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
    const SRun r = runNamed(MP_Kernel::SoftKirlian, src, w, h,
                            [](MP_Params& p)
                            {
                                particleRows<MP_Controls::SoftKirlian>(p);
                                MP_controlsOf(p)[MP_Controls::SoftKirlian::pathLength] = 0.0f;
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
        return runNamed(
                   MP_Kernel::Smoke, src, w, h,
                   [&](MP_Params& p)
                   {
                       smokeRows(p);
                       MP_controlsOf(p)[MP_Controls::Smoke::variation] = variation;
                   },
                   threads)
            .image;
    };
    const Image a = smoke(0.3f, 2);
    EXPECT_GT(maxDifference(a, src), 1000);
    EXPECT_EQ(smoke(0.3f, 7), a);
    EXPECT_NE(smoke(0.7f, 2), a);
}

template <class Controls> void packageRows(MP_Params& p)
{
    MP_glowPackageDefaults(Controls::all, p);
}

// Tracers advanced side by side (level by level in the cascades of Smoke and Fire, in the lanes
// of vector registers where the processor has them: three lanes asked for take Fire's eight
// AVX2 lanes, sixteen its sixteen AVX-512 lanes; either takes Kirlian's eight AVX-512 lanes,
// whose rounds of up to sixteen steps split a long stay on a pixel, or its four AVX2 lanes
// where the sixteen-lane forms are off, as on processors without AVX-512) give every kernel the
// picture of tracers run one after the other, byte for byte: on every kernel, with Kirlian's
// straight, bent, noisy and out-of-table streaks (the last run one after the other whatever the
// lanes, so the setting must not change them), with the centre ellipse fading Fire's streaks
// and SoftKirlian's paths, Fire's and Smoke's at the package's settings on a picture large
// enough that merged streaks run through every level (Fire's also bright and lasting), on a
// picture of a few start pixels per band (lanes left empty) and on one thread and four.
TEST_F(GlowKernels, TracersSideBySideGiveTheOneByOneResult)
{
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
        int w, h;
    };
    const auto with = [](operator_testing::Setup base, operator_testing::Setup change)
    {
        return operator_testing::Setup(
            [base, change](MP_Params& p)
            {
                base(p);
                change(p);
            });
    };
    std::vector<SCase> cases;
    for (const SKernelCase& c : glowVisibleCases())
        cases.push_back({c.name, c.setup, 64, 48});
    // Straight streaks, bent without noise, noise without bending.
    cases.push_back({MP_Kernel::Kirlian,
                     with(kirlianRows,
                          [](MP_Params& p)
                          {
                              MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.5f;
                              MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.0f;
                          }),
                     64, 48});
    cases.push_back(
        {MP_Kernel::Kirlian,
         with(kirlianRows, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.0f; }), 64,
         48});
    cases.push_back(
        {MP_Kernel::Kirlian,
         with(kirlianRows, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.5f; }), 64,
         48});
    // Increments too large for 16 bits.
    cases.push_back(
        {MP_Kernel::Kirlian,
         with(kirlianRows, [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 400.0f; }),
         64, 48});
    cases.push_back(
        {MP_Kernel::Fire,
         with(fireRows, [](MP_Params& p) { setCentreEllipse(p, MP_Controls::Fire::geometry.row); }), 64, 48});
    cases.push_back({MP_Kernel::SoftKirlian,
                     with(particleRows<MP_Controls::SoftKirlian>,
                          [](MP_Params& p) { setCentreEllipse(p, MP_Controls::SoftKirlian::geometry.row); }),
                     64, 48});
    cases.push_back({MP_Kernel::Fire, packageRows<MP_Controls::Fire>, 240, 160});
    cases.push_back({MP_Kernel::Fire,
                     with(packageRows<MP_Controls::Fire>,
                          [](MP_Params& p)
                          {
                              MP_controlsOf(p)[MP_Controls::Fire::persistence] = 1.0f;
                              MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.6f;
                              MP_controlsOf(p)[MP_Controls::Fire::bending] = 0.9f;
                          }),
                     240, 160});
    cases.push_back({MP_Kernel::Smoke, packageRows<MP_Controls::Smoke>, 240, 160});
    cases.push_back({MP_Kernel::Kirlian, kirlianRows, 5, 7});
    cases.push_back({MP_Kernel::Smoke, smokeRows, 9, 6});
    const int saved = MP_glowTracerLanes();
    for (const SCase& c : cases)
    {
        const Image src = picture(c.w, c.h, 13);
        for (int threads : {1, 4})
        {
            MP_setGlowTracerLanes(1);
            const SRun plain = runNamed(c.name, src, c.w, c.h, c.setup, threads);
            ASSERT_EQ(plain.result, MP_SUCCESS);
            EXPECT_GT(maxDifference(plain.image, src), 0) << c.name;
            for (const bool sixteen : MP_TestLaneWidths())
            {
                const MP_TestLaneWidth width(sixteen);
                for (int lanes : {3, MP_GLOW_MAX_LANES})
                {
                    MP_setGlowTracerLanes(lanes);
                    const SRun side = runNamed(c.name, src, c.w, c.h, c.setup, threads);
                    EXPECT_EQ(side.image, plain.image)
                        << c.name << " " << c.w << "x" << c.h << " lanes " << lanes << " threads " << threads
                        << (sixteen ? "" : " eight-lane registers");
                }
            }
        }
    }
    MP_setGlowTracerLanes(saved);
}

// The cascades of Smoke and Fire, which let neighbouring streaks that run alike go on as one,
// and Kirlian's streaks, which deposit the steps they take on one pixel at once and end before
// their faintest steps, change the picture only within what the eye cannot see: at least 45 dB
// against every streak traced to its end step by step, on the landscape and on the synthetic
// photograph, at the test's and the package's settings, denser, bent or drifting, straight,
// more turbulent and at the preview scale, for Smoke, Fire and Kirlian on a larger photograph
// whose streaks run their whole length, Fire's also bright, and for thick Smoke over a finely
// textured meadow, whose neighbouring streaks run alike long enough to show where merges come
// too early; they do change it (so the comparison is not of one form with itself), and they
// give the same on one thread and four.
TEST_F(GlowKernels, TheCascadeKeepsThePictureOfEveryStreakTraced)
{
    const auto with = [](operator_testing::Setup base, operator_testing::Setup change)
    {
        return operator_testing::Setup(
            [base, change](MP_Params& p)
            {
                base(p);
                change(p);
            });
    };
    const auto preview = [](MP_Params& p) { p.previewscalingfactor = 0.25f; };
    struct SCase
    {
        const char* name;
        const char* label;
        operator_testing::Setup setup;
    };
    const SCase cases[] = {
        {MP_Kernel::Smoke, "test rows", smokeRows},
        {MP_Kernel::Smoke, "denser, drifting",
         with(smokeRows,
              [](MP_Params& p)
              {
                  MP_controlsOf(p)[MP_Controls::Smoke::density] = 1.0f;
                  MP_controlsOf(p)[MP_Controls::Smoke::drift] = 0.3f;
              })},
        {MP_Kernel::Smoke, "turbulent",
         with(smokeRows,
              [](MP_Params& p)
              {
                  MP_controlsOf(p)[MP_Controls::Smoke::turbulence] = 1.0f;
                  MP_controlsOf(p)[MP_Controls::Smoke::variation] = 0.8f;
              })},
        {MP_Kernel::Smoke, "preview", with(smokeRows, preview)},
        {MP_Kernel::Fire, "test rows", fireRows},
        {MP_Kernel::Fire, "package", packageRows<MP_Controls::Fire>},
        {MP_Kernel::Fire, "package preview", with(packageRows<MP_Controls::Fire>, preview)},
        {MP_Kernel::Fire, "bent, drifting, lasting",
         with(fireRows,
              [](MP_Params& p)
              {
                  MP_controlsOf(p)[MP_Controls::Fire::bending] = 0.9f;
                  MP_controlsOf(p)[MP_Controls::Fire::drift] = 0.3f;
                  MP_controlsOf(p)[MP_Controls::Fire::persistence] = 1.0f;
              })},
        {MP_Kernel::Kirlian, "test rows", kirlianRows},
        {MP_Kernel::Kirlian, "package", packageRows<MP_Controls::Kirlian>},
        {MP_Kernel::Kirlian, "package preview", with(packageRows<MP_Controls::Kirlian>, preview)},
        {MP_Kernel::Kirlian, "straight, fast",
         with(kirlianRows,
              [](MP_Params& p)
              {
                  MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.5f;
                  MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.0f;
                  MP_controlsOf(p)[MP_Controls::Kirlian::direction] = 0.0f;
              })},
        {MP_Kernel::Kirlian, "bent, noisy, lasting",
         with(kirlianRows,
              [](MP_Params& p)
              {
                  MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 1.0f;
                  MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 1.0f;
                  MP_controlsOf(p)[MP_Controls::Kirlian::persistence] = 1.0f;
              })},
    };
    // The cascade against every streak traced to its end on one picture, and the cascade on
    // one thread against four where `threads` says so. The streaks traced to their end give one
    // picture on any number of threads (their sums are exact integers); on one thread they keep
    // no spill lists, which saves about an eighth of their time under the sanitizers.
    const auto compare =
        [](const SCase& c, const Image& src, int w, int h, const std::string& what, bool threads)
    {
        MP_setGlowStreakCascade(false);
        const SRun exact = runNamed(c.name, src, w, h, c.setup, 1);
        MP_setGlowStreakCascade(true);
        const SRun cascade = runNamed(c.name, src, w, h, c.setup, 4);
        ASSERT_EQ(exact.result, MP_SUCCESS) << what;
        ASSERT_EQ(cascade.result, MP_SUCCESS) << what;
        EXPECT_GE(psnr16(cascade.image, exact.image), 45.0) << what;
        EXPECT_NE(cascade.image, exact.image) << what;
        if (threads)
        {
            EXPECT_EQ(runNamed(c.name, src, w, h, c.setup, 1).image, cascade.image) << what;
        }
    };
    const int w = 240, h = 160;
    const Image photo = test_support::SyntheticPhotograph(w, h);
    const Image landscape = picture(w, h, 13);
    for (const SCase& c : cases)
        for (const Image* src : {&landscape, &photo})
            compare(c, *src, w, h,
                    std::string(c.name) + ", " + c.label + ", " +
                        (src == &photo ? "photograph" : "landscape"),
                    true);

    // On a picture wide and tall enough that the streaks at the package's settings run their
    // whole length (their steps are at most the picture's width), so the faint tail goes
    // through every stage of the cascade as well.
    const int tallW = 680, tallH = 560;
    const Image tall = test_support::SyntheticPhotograph(tallW, tallH);
    const SCase tallCases[] = {
        {MP_Kernel::Smoke, "package", packageRows<MP_Controls::Smoke>},
        {MP_Kernel::Fire, "package", packageRows<MP_Controls::Fire>},
        {MP_Kernel::Fire, "package preview", with(packageRows<MP_Controls::Fire>, preview)},
        // Kirlian's faint tails, which its fast form ends early, fall on many pixels here.
        {MP_Kernel::Kirlian, "package", packageRows<MP_Controls::Kirlian>},
        {MP_Kernel::Fire, "fading fast",
         with(packageRows<MP_Controls::Fire>,
              [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Fire::persistence] = 0.0f; })},
        // Bright flames, whose merges would show while they are still strong: short-lived at
        // the preview scale and lasting at full size.
        {MP_Kernel::Fire, "bright, fading fast, preview",
         with(packageRows<MP_Controls::Fire>,
              [](MP_Params& p)
              {
                  MP_controlsOf(p)[MP_Controls::Fire::persistence] = 0.1f;
                  MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.6f;
                  p.previewscalingfactor = 0.25f;
              })},
        {MP_Kernel::Fire, "bright, lasting",
         with(packageRows<MP_Controls::Fire>,
              [](MP_Params& p)
              {
                  MP_controlsOf(p)[MP_Controls::Fire::persistence] = 1.0f;
                  MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.6f;
              })},
    };
    for (const SCase& c : tallCases)
        compare(c, tall, tallW, tallH, std::string(c.name) + ", " + c.label + ", large photograph", false);

    // Thick smoke over a meadow whose grass repeats every few pixels (the benchmarks' 12-megapixel
    // photograph at its own pixel scale), stirred by the turbulence alone: the streaks of
    // neighbouring blocks run alike for hundreds of steps, and those that go on as one while
    // still a block apart shift most of the density by more than its softening hides.
    const int meadowW = 600, meadowH = 400;
    const SCase meadowCase = {MP_Kernel::Smoke, "thick, unpulled",
                              with(packageRows<MP_Controls::Smoke>,
                                   [](MP_Params& p)
                                   {
                                       MP_controlsOf(p)[MP_Controls::Smoke::density] = 0.8f;
                                       MP_controlsOf(p)[MP_Controls::Smoke::gradient] = 0.0f;
                                   })};
    compare(meadowCase, meadow(meadowW, meadowH), meadowW, meadowH, "Smoke, thick, unpulled, meadow", false);
}

// Fire's cascade ends its streaks before their faintest steps: the picture lies at least 45 dB
// from the one whose streaks run on to the weight at which every streak traced step by step
// ends, at the test's and the package's settings, at the preview scale, bright and lasting and
// fading fast, on the landscape, the synthetic photograph and a photograph large enough that
// the streaks run their whole length (the faint tails fall on many pixels there); it does
// change the picture, and gives one picture on one thread and four.
TEST_F(GlowKernels, FireEndsItsFaintestStepsInvisibly)
{
    const auto with = [](operator_testing::Setup change)
    {
        return operator_testing::Setup(
            [change](MP_Params& p)
            {
                packageRows<MP_Controls::Fire>(p);
                change(p);
            });
    };
    // `ends`: the streaks at these settings reach the faint end on the large photograph (the
    // bright ones run on, and on the smaller frames the streaks' lengths end them first).
    struct SCase
    {
        const char* label;
        operator_testing::Setup setup;
        bool ends;
    };
    const SCase cases[] = {
        {"test rows", fireRows, false},
        {"package", packageRows<MP_Controls::Fire>, true},
        {"package preview", with([](MP_Params& p) { p.previewscalingfactor = 0.25f; }), true},
        {"bright, lasting",
         with(
             [](MP_Params& p)
             {
                 MP_controlsOf(p)[MP_Controls::Fire::persistence] = 1.0f;
                 MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.6f;
             }),
         false},
        {"fading fast", with([](MP_Params& p) { MP_controlsOf(p)[MP_Controls::Fire::persistence] = 0.0f; }),
         true},
    };
    struct SFrame
    {
        const char* label;
        Image image;
        int w, h;
    };
    const SFrame frames[] = {
        {"landscape", picture(240, 160, 13), 240, 160},
        {"photograph", test_support::SyntheticPhotograph(240, 160), 240, 160},
        {"large photograph", test_support::SyntheticPhotograph(680, 560), 680, 560},
    };
    for (const SFrame& f : frames)
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.label) + ", " + f.label);
            const SRun ended = runNamed(MP_Kernel::Fire, f.image, f.w, f.h, c.setup, 4);
            MP_setFireFaintEnd(false);
            const SRun whole = runNamed(MP_Kernel::Fire, f.image, f.w, f.h, c.setup, 4);
            MP_setFireFaintEnd(true);
            ASSERT_EQ(ended.result, MP_SUCCESS);
            ASSERT_EQ(whole.result, MP_SUCCESS);
            EXPECT_EQ(ended.image != whole.image, c.ends && f.w == 680);
            EXPECT_GE(psnr16(ended.image, whole.image), 45.0);
        }
    EXPECT_EQ(runNamed(MP_Kernel::Fire, frames[2].image, 680, 560, packageRows<MP_Controls::Fire>, 1).image,
              runNamed(MP_Kernel::Fire, frames[2].image, 680, 560, packageRows<MP_Controls::Fire>, 4).image);
}

// A glow kernel's pictures at each case's settings, pinned by the checksums of the landscape and
// the synthetic photograph of width x height, with each lane width the processor can take.
struct SGlowChecksumCase
{
    const char* label;
    operator_testing::Setup setup;
    std::uint64_t landscape, photograph;
};
template <std::size_t N>
void expectGlowChecksums(const char* kernel, const SGlowChecksumCase (&cases)[N], int width, int height)
{
    for (const bool sixteen : MP_TestLaneWidths())
    {
        const MP_TestLaneWidth lanes(sixteen);
        SCOPED_TRACE(sixteen ? "sixteen lanes allowed" : "eight lanes");
        for (const SGlowChecksumCase& c : cases)
        {
            SCOPED_TRACE(c.label);
            const auto block = blockFor(kernel, c.setup);
            expectPictureChecksums(kernel, c.label, *block, width, height, c.landscape, c.photograph);
        }
    }
}

// Fire's pictures stay as they were, byte for byte, however its streaks are traced (the sums are
// exact integers) and found alike in the cascade (in blocks of many streaks, among those sorted
// by key): at the package settings and bright and lasting, on pictures tall enough that merged
// streaks reach the levels whose blocks are searched by key (checksums of the landscape and the
// synthetic photograph).
TEST_F(GlowKernels, FirePicturesStayAsTheyWere)
{
    const SGlowChecksumCase cases[] = {
        {"package", packageRows<MP_Controls::Fire>, 0x867a7e4eac89148full, 0xe7db7be7678404daull},
        {"bright, lasting",
         [](MP_Params& p)
         {
             packageRows<MP_Controls::Fire>(p);
             MP_controlsOf(p)[MP_Controls::Fire::persistence] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.6f;
         },
         0x38c01b9be6371b94ull, 0xe39f5fc1a84163c0ull},
    };
    expectGlowChecksums(MP_Kernel::Fire, cases, 320, 300);
}

// Kirlian's pictures stay as they were, byte for byte, however its streaks are ordered over
// the bands and their tables: at the test's and the package's settings, straight and fast,
// bent, noisy and lasting, and at the preview scale, on pictures tall enough for several
// passes of streaks (checksums of the landscape and the synthetic photograph).
TEST_F(GlowKernels, KirlianPicturesStayAsTheyWere)
{
    const auto with = [](operator_testing::Setup change)
    {
        return operator_testing::Setup(
            [change](MP_Params& p)
            {
                kirlianRows(p);
                change(p);
            });
    };
    const SGlowChecksumCase cases[] = {
        {"test rows", kirlianRows, 0x9bbf1011d2d0e002ull, 0xebeb1462778215cfull},
        {"package", packageRows<MP_Controls::Kirlian>, 0xb5625b3ef374a2ccull, 0x5a5d8f7689ebe4a2ull},
        {"package preview",
         [](MP_Params& p)
         {
             packageRows<MP_Controls::Kirlian>(p);
             p.previewscalingfactor = 0.25f;
         },
         0xa483ae6aea89d768ull, 0x82bfe237bc0d249bull},
        {"straight, fast",
         with(
             [](MP_Params& p)
             {
                 MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.5f;
                 MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.0f;
                 MP_controlsOf(p)[MP_Controls::Kirlian::direction] = 0.0f;
             }),
         0x9867ff538bf59a01ull, 0xd9f80ce97d048841ull},
        {"bent, noisy, lasting",
         with(
             [](MP_Params& p)
             {
                 MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 1.0f;
                 MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 1.0f;
                 MP_controlsOf(p)[MP_Controls::Kirlian::persistence] = 1.0f;
             }),
         0x5bf1960c3710688aull, 0x40b9d04fda96f02eull},
    };
    expectGlowChecksums(MP_Kernel::Kirlian, cases, 150, 110);
}

// Smoke's pictures stay as they were, byte for byte, wherever its planes live (the density and
// its softening reuse the turbulence field's memory once the streaks are done): at the package
// settings, at the test's settings turbulent and at the preview scale, on pictures tall enough
// for several passes of streaks (checksums of the landscape and the synthetic photograph).
TEST_F(GlowKernels, SmokePicturesStayAsTheyWere)
{
    const SGlowChecksumCase cases[] = {
        {"package", packageRows<MP_Controls::Smoke>, 0x6673b62a838ff8a3ull, 0x588471ed8657acc1ull},
        {"turbulent",
         [](MP_Params& p)
         {
             smokeRows(p);
             MP_controlsOf(p)[MP_Controls::Smoke::turbulence] = 1.0f;
             MP_controlsOf(p)[MP_Controls::Smoke::variation] = 0.8f;
         },
         0x7c8aaca35c9c470eull, 0x9f9b9922bef316aeull},
        {"test rows preview",
         [](MP_Params& p)
         {
             smokeRows(p);
             p.previewscalingfactor = 0.25f;
         },
         0x3c3de8ad40dcfe4full, 0xfafbb4dc188a0167ull},
    };
    expectGlowChecksums(MP_Kernel::Smoke, cases, 320, 300);
}

// Kirlian's streak blocks are four rows of tiles tall: on a picture tall enough for several of
// them above each other on every thread count (claimed by the bands as they come free, the sums
// they give up and the tables' last sums added at the end of the run), one thread, three and
// eight give one picture, with bent and with straight streaks.
TEST_F(GlowKernels, KirlianPicturesDoNotDependOnThePasses)
{
    const int w = 48, h = 420;
    const Image src = picture(w, h, 5);
    const auto straight = [](MP_Params& p)
    {
        kirlianRows(p);
        MP_controlsOf(p)[MP_Controls::Kirlian::bending] = 0.5f;
        MP_controlsOf(p)[MP_Controls::Kirlian::noise] = 0.0f;
    };
    for (const operator_testing::Setup& setup :
         {operator_testing::Setup(kirlianRows), operator_testing::Setup(straight)})
    {
        const SRun one = runNamed(MP_Kernel::Kirlian, src, w, h, setup, 1);
        ASSERT_EQ(one.result, MP_SUCCESS);
        EXPECT_GT(maxDifference(one.image, src), 1000);
        for (int threads : {3, 8})
        {
            EXPECT_EQ(runNamed(MP_Kernel::Kirlian, src, w, h, setup, threads).image, one.image)
                << threads << " threads";
        }
    }
}

// The deposit tables and the bands' spill lists lose no deposit and count none twice: from
// every start pixel of a picture larger than a table (so slots change hands) deposits near it
// and anywhere, some large, some negative, some repeated on one pixel, so many that a band's
// spill lists fill up (and several bands add their full lists into the same pixels
// at once); on one thread (no lists), four and eight the sums equal those added up one by one.
TEST_F(GlowKernels, DepositTablesKeepEverySum)
{
    const int w = 400, h = 300; // four pixels to a slot of a 2^15-pixel table
    const auto depositsFrom = [&](int x, int y, auto&& add)
    {
        std::uint32_t seed = std::uint32_t(y * w + x) * 2654435761u + 1u;
        const auto next = [&]
        {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        for (int i = 0; i < 24; ++i)
        {
            const std::uint32_t r = next();
            int px = 0, py = 0;
            if (r % 4 != 0)
                px = int(next() % w), py = int(next() % h);
            else
                px = std::clamp(x + int(next() % 21) - 10, 0, w - 1),
                py = std::clamp(y + int(next() % 21) - 10, 0, h - 1);
            std::int64_t units[3];
            for (std::int64_t& u : units)
                u = r % 16 == 1 ? std::int64_t(next()) << 12 : std::int64_t(next() % 2000000) - 500000;
            add(px, py, units, 1 + int(next() % 3));
        }
    };
    std::vector<std::int64_t> expected(std::size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            depositsFrom(x, y,
                         [&](int px, int py, const std::int64_t(&units)[3], int repeat)
                         {
                             for (int c = 0; c < 3; ++c)
                                 expected[(std::size_t(py) * w + px) * 3 + c] += units[c] * repeat;
                         });
    for (int threads : {1, 4, 8})
    {
        MP_thread_count = threads;
        std::vector<std::int64_t> sums(expected.size(), 0);
        MP_glowDepositPasses<3>(h, w, 8, sums.data(),
                                [&](int y0, int y1, int x0, int x1, CGlowDeposits<3>& deposits)
                                {
                                    for (int y = y0; y < y1; ++y)
                                        for (int x = x0; x < x1; ++x)
                                        {
                                            depositsFrom(
                                                x, y,
                                                [&](int px, int py, const std::int64_t(&units)[3], int repeat)
                                                {
                                                    for (int k = 0; k < repeat; ++k)
                                                        deposits.add(std::int64_t(py) * w + px, units);
                                                });
                                        }
                                });
        EXPECT_EQ(sums, expected) << threads << " threads";
    }
}

// The claimed streak blocks cover every cell of the rows and columns once, whatever the pass
// count asked for (none: the thread count's rule; more than the rows: one row a pass), the
// blocks per band and the thread count, with the rows of every block within one pass.
TEST_F(GlowKernels, ClaimedStreakBlocksCoverEveryCellOnce)
{
    struct SCase
    {
        int rows, columns, share, passes, threads, expectedPasses;
    };
    const SCase cases[] = {
        {12, 63, 1, 6, 8, 6},   // Fire's preview cascade: eight blocks of eight columns a pass
        {47, 63, 1, 6, 8, 6},   // passes that do not divide the rows
        {47, 63, 8, 6, 1, 6},   // one thread, eight blocks a pass
        {5, 3, 4, 9, 4, 5},     // more passes than rows, more blocks than columns
        {300, 64, 4, 0, 4, 9},  // the rule: rows / (threads x factor 8)
        {1, 1, 16, 0, 8, 1},
    };
    const int savedThreads = MP_thread_count;
    for (const SCase& c : cases)
    {
        MP_thread_count = c.threads;
        std::vector<std::atomic<int>> visits(std::size_t(c.rows) * c.columns);
        std::mutex lock;
        std::set<std::pair<int, int>> rowRanges;
        MP_glowClaimedStreakBlocks(
            c.rows, c.columns, 8,
            [&](int y0, int y1, int x0, int x1, int band)
            {
                EXPECT_GE(band, 0);
                EXPECT_LT(band, c.threads * MP_jobs_per_thread);
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        ++visits[std::size_t(y) * c.columns + x];
                if (x1 > x0)
                {
                    const std::lock_guard<std::mutex> hold(lock);
                    rowRanges.insert({y0, y1});
                }
            },
            c.share, c.passes);
        const std::string where = std::to_string(c.rows) + " x " + std::to_string(c.columns) + ", " +
                                  std::to_string(c.passes) + " passes, " + std::to_string(c.threads) + " threads";
        int once = 0;
        for (const std::atomic<int>& v : visits)
            once += v.load() == 1 ? 1 : 0;
        EXPECT_EQ(once, c.rows * c.columns) << where;
        EXPECT_EQ(int(rowRanges.size()), c.expectedPasses) << where;
        int next = 0; // the passes' row ranges follow each other without a gap
        for (const auto& [y0, y1] : rowRanges)
        {
            EXPECT_EQ(y0, next) << where;
            next = y1;
        }
        EXPECT_EQ(next, c.rows) << where;
    }
    MP_thread_count = savedThreads;
}

// Once the engine is told to stop, the bands take no further streak block (the calling thread,
// which takes the blocks the band tasks that cannot start leave, included), on one thread and
// four.
TEST_F(GlowKernels, StreakBlocksStopWhenTheEngineIsToldTo)
{
    const int savedThreads = MP_thread_count;
    for (int threads : {1, 4})
    {
        MP_thread_count = threads;
        std::vector<std::int64_t> sums(std::size_t(64) * 300 * 3, 0);
        std::atomic<int> blocks{0};
        MP_abort = 1;
        MP_glowDepositPasses<3>(300, 64, 8, sums.data(),
                                [&](int, int, int, int, CGlowDeposits<3>&) { ++blocks; });
        MP_abort = 0;
        EXPECT_EQ(blocks.load(), 0) << threads << " threads";
        // And without the stop every block runs.
        MP_glowDepositPasses<3>(300, 64, 8, sums.data(),
                                [&](int, int, int, int, CGlowDeposits<3>&) { ++blocks; });
        EXPECT_GT(blocks.load(), 0) << threads << " threads";
    }
    MP_thread_count = savedThreads;
}

// A glow softened on a reduced copy keeps the full-size passes' result: on glows of flames and
// bright single pixels, on sizes no reduction divides, for each reduction and for pictures
// hardly wider than the window; below the least reduced radius, and with the reduction
// switched off, it gives the full-size passes' result itself.
TEST_F(GlowKernels, TheReducedSofteningSpreadsAsTheFullSizePasses)
{
    struct SCase
    {
        int width, height, radius, reduction;
    };
    const SCase cases[] = {
        {257, 203, 31, 1}, {257, 203, 32, 2}, {256, 192, 40, 2},   {517, 389, 64, 4},
        {512, 384, 100, 4}, {1031, 777, 128, 8}, {1024, 768, 200, 8}, {203, 131, 64, 4}, {61, 397, 70, 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", radius " << c.radius);
        const int size = 5 * c.radius;
        const std::size_t n = std::size_t(c.width) * c.height * 3;
        // Flames: columns of their own brightness rising from the lower edge and fading upward,
        // over a faint ground, with bright single pixels away from the edges (the full-size
        // passes repeat an edge pixel over the whole window beyond the picture, the reduced
        // copy takes it within its block's mean). And a smooth glow: a ramp and wide patches.
        std::vector<float> glow(n), smooth(n);
        std::uint32_t seed = 7;
        const auto next = [&seed]
        {
            seed = seed * 1664525u + 1013904223u;
            return float(seed >> 8) / 16777216.0f;
        };
        std::vector<float> flame(std::size_t(c.width) * 3);
        for (float& f : flame)
            f = next() < 0.3f ? 4.0f * next() : 0.0f;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int k = 0; k < 3; ++k)
                {
                    const float rise = float(y + 1) / float(c.height);
                    float v = 0.2f + 0.1f * float(k) + flame[std::size_t(x) * 3 + std::size_t(k)] * rise * rise;
                    const bool inside = x >= 2 && y >= 2 && x < c.width - 2 && y < c.height - 2;
                    if (inside && next() < 0.01f) v += 40.0f * next();
                    const std::size_t i = (std::size_t(y) * c.width + x) * 3 + std::size_t(k);
                    glow[i] = v;
                    const float u = float(x) / float(c.width), w = float(y) / float(c.height);
                    smooth[i] = 0.2f + 0.5f * u + float(k) * w +
                                2.0f * std::exp(-40.0f * ((u - 0.3f) * (u - 0.3f) + (w - 0.6f) * (w - 0.6f))) +
                                std::exp(-80.0f * ((u - 0.8f) * (u - 0.8f) + (w - 0.2f) * (w - 0.2f)));
                }
        EXPECT_EQ(CGlowSoftening(c.width, c.height, size, 5).reduction(), c.reduction);
        for (const bool flames : {true, false})
        {
            SCOPED_TRACE(flames ? "flames" : "smooth");
            std::vector<float> full = flames ? glow : smooth, reduced = full, switchedOff = full;
            ASSERT_EQ(MP_MT_BlurFloatBufferKernelSize(size, 5, c.width, c.height, full.data(), full.data(), 0, 12),
                      MP_SUCCESS);
            ASSERT_EQ(MP_glowSoften(reduced.data(), c.width, c.height, size, 5), MP_SUCCESS);
            MP_setGlowSoftenReduced(false);
            EXPECT_EQ(CGlowSoftening(c.width, c.height, size, 5).reduction(), 1);
            const int off = MP_glowSoften(switchedOff.data(), c.width, c.height, size, 5);
            MP_setGlowSoftenReduced(true);
            ASSERT_EQ(off, MP_SUCCESS);
            EXPECT_EQ(switchedOff, full);
            if (c.reduction == 1)
            {
                EXPECT_EQ(reduced, full);
                continue;
            }
            double brightest = 0.0, furthest = 0.0, squares = 0.0;
            for (std::size_t i = 0; i < n; ++i)
            {
                const double d = std::fabs(double(reduced[i]) - double(full[i]));
                brightest = std::max(brightest, double(full[i]));
                furthest = std::max(furthest, d);
                squares += d * d;
            }
            EXPECT_GT(furthest, 0.0);
            // The windows' ends take a block at a time, which the flames' columns show most (they
            // differ from their neighbours by up to their whole brightness): a few hundredths of
            // the brightest value at most, near the edges, and a few thousandths on the mean.
            EXPECT_LE(furthest, (flames ? 0.06 : 0.015) * brightest);
            EXPECT_LE(std::sqrt(squares / double(n)), (flames ? 0.01 : 0.005) * brightest);
            // Where the blocks divide the picture, they lie alike from both ends: the glow turned
            // upside down is softened upside down (to the rounding of sums taken the other way).
            if (c.width % c.reduction == 0 && c.height % c.reduction == 0)
            {
                std::vector<float> turned(n);
                for (std::size_t p = 0; p < n / 3; ++p)
                    std::copy_n((flames ? glow : smooth).begin() + std::ptrdiff_t(p * 3), 3,
                                turned.begin() + std::ptrdiff_t((n / 3 - 1 - p) * 3));
                ASSERT_EQ(MP_glowSoften(turned.data(), c.width, c.height, size, 5), MP_SUCCESS);
                double apart = 0.0;
                for (std::size_t p = 0; p < n / 3; ++p)
                    for (std::size_t k = 0; k < 3; ++k)
                        apart = std::max(apart, std::fabs(double(turned[(n / 3 - 1 - p) * 3 + k]) -
                                                          double(reduced[p * 3 + k])));
                EXPECT_LE(apart, 1e-5 * brightest);
            }
        }
    }
}

// Fire's glow softened on a reduced copy leaves its pictures as the full-size passes do to the
// eye (at least 45 dB), on a picture wide enough for the reduction, at the package settings and
// bright and lasting; the reduced form gives one picture on one thread and four.
TEST_F(GlowKernels, FireSoftensAReducedGlowInvisibly)
{
    const int w = 500, h = 320;
    ASSERT_GT(CGlowSoftening(w, h, int(float(w + h) * 0.2f), 5).reduction(), 1);
    const Image photo = test_support::SyntheticPhotograph(w, h);
    const Image landscape = picture(w, h, 13);
    struct SCase
    {
        const char* label;
        operator_testing::Setup setup;
        const Image* source;
    };
    const operator_testing::Setup bright = [](MP_Params& p)
    {
        packageRows<MP_Controls::Fire>(p);
        MP_controlsOf(p)[MP_Controls::Fire::persistence] = 1.0f;
        MP_controlsOf(p)[MP_Controls::Fire::intensity] = 0.6f;
    };
    const SCase cases[] = {
        {"package, photograph", packageRows<MP_Controls::Fire>, &photo},
        {"package, landscape", packageRows<MP_Controls::Fire>, &landscape},
        {"bright, lasting, photograph", bright, &photo},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        const SRun reduced = runNamed(MP_Kernel::Fire, *c.source, w, h, c.setup, 4);
        MP_setGlowSoftenReduced(false);
        const SRun full = runNamed(MP_Kernel::Fire, *c.source, w, h, c.setup, 4);
        MP_setGlowSoftenReduced(true);
        ASSERT_EQ(reduced.result, MP_SUCCESS);
        ASSERT_EQ(full.result, MP_SUCCESS);
        EXPECT_NE(reduced.image, full.image);
        EXPECT_GE(psnr16(reduced.image, full.image), 45.0);
    }
    EXPECT_EQ(runNamed(MP_Kernel::Fire, photo, w, h, packageRows<MP_Controls::Fire>, 1).image,
              runNamed(MP_Kernel::Fire, photo, w, h, packageRows<MP_Controls::Fire>, 4).image);
}

// The stage lines go to standard output with the engine's timing output on, each ending in a
// plain line feed.
TEST_F(GlowKernels, TimingLines)
{
    const int saved = MP_UI_GetTimingOutput();
    MP_UI_SetTimingOutput(1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(runNamed(MP_Kernel::Kirlian, picture(30, 20), 30, 20, kirlianRows).result, MP_SUCCESS);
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
    for (const SKernelCase& c : glowVisibleCases())
    {
        const auto block = blockFor(c.name, c.setup);
        for (int allowed = 0; allowed < 3; ++allowed)
            expectNothingWrittenWithout(c.name, allowed, *block, src, w, h);
    }
}
