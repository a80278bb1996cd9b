// The sharpeners run by name (GradientSharpen, KernelSharpen, KernelRGBSharpen,
// LocalKernelSharpen): every kernel through the robustness check, the kernel sharpen frame's
// pieces (detail curve, radius schedule, both gain-pass forms, shaping), and the behaviour a
// photographer relies on (strength 0 changes nothing, grey stays grey, black stays black,
// flat stays flat, a soft edge gets steeper), with out-of-range rows and missing memory.

#include "engine/MP_Kernels.h"
#include "engine/MP_Startup.h"
#include "engine/operators/sharpen/MP_KernelSharpenFrame.h"
#include "engine/operators/sharpen/MP_Sharpen.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include "SyntheticPhotograph.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using namespace operator_testing;

namespace
{
using Sharpeners = helpers_testing::EngineState;

int sharpenerGeometryRow(const char* name)
{
    const std::string n = name;
    if (n == MP_Kernel::GradientSharpen) return 7;
    if (n == MP_Kernel::LocalKernelSharpen) return 5;
    return 8;
}

// The controls of both kernel sharpeners (the RGB one declares the same as KernelSharpen).
void kernelSharpenRows(MP_Params& p, float radius, float strength)
{
    MP_controlsOf(p)[MP_Controls::KernelSharpen::radius] = radius;
    MP_controlsOf(p)[MP_Controls::KernelSharpen::shape] = 0.3f;
    MP_controlsOf(p)[MP_Controls::KernelSharpen::strength] = strength;
    MP_controlsOf(p)[MP_Controls::KernelSharpen::radiusFactor] = 0.7f;
    MP_controlsOf(p)[MP_Controls::KernelSharpen::share] = 0.5f;
    MP_controlsOf(p)[MP_Controls::KernelSharpen::protection] = 0.5f;
    MP_controlsOf(p)[MP_Controls::KernelSharpen::detailCurve] = 0.4f;
    MP_controlsOf(p).at(MP_Controls::KernelSharpen::layer, 1) = 100.0f;
}

// Every kernel at settings that visibly sharpen.
const std::vector<SKernelCase>& sharpenerVisibleCases()
{
    static const std::vector<SKernelCase> cases = {
        {MP_Kernel::GradientSharpen, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::GradientSharpen::reach] = 0.3f;
             MP_controlsOf(p)[MP_Controls::GradientSharpen::strength] = 0.8f;
             MP_controlsOf(p)[MP_Controls::GradientSharpen::blur] = 0.05f;
             MP_controlsOf(p)[MP_Controls::GradientSharpen::protection] = 0.3f;
             MP_controlsOf(p)[MP_Controls::GradientSharpen::detailDependence] = 0.2f;
             MP_controlsOf(p)[MP_Controls::GradientSharpen::hueKeeping] = 0.3f;
             MP_controlsOf(p).at(MP_Controls::GradientSharpen::layer, 1) = 100.0f;
         }},
        {MP_Kernel::KernelSharpen, nullptr, [](MP_Params& p) { kernelSharpenRows(p, 0.3f, 0.8f); }},
        {MP_Kernel::KernelRGBSharpen, nullptr, [](MP_Params& p) { kernelSharpenRows(p, 0.3f, 0.8f); }},
        {MP_Kernel::LocalKernelSharpen, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::radius] = 0.03f;
             MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::strength] = 1.0f;
             MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::protection] = 0.3f;
             MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::detailCurve] = 0.3f;
             MP_controlsOf(p).at(MP_Controls::LocalKernelSharpen::layer, 1) = 100.0f;
         }},
    };
    return cases;
}

// A random kernel of radius r whose weights sum to at most `cap` per entry.
SSharpenKernel randomKernel(int r, int maxWeight, std::mt19937& rng)
{
    SSharpenKernel k;
    k.radius = r;
    std::uniform_int_distribution<int> w(0, maxWeight);
    std::bernoulli_distribution keep(0.3);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            k.at(dy, dx) = keep(rng) ? w(rng) : 0;
    k.at(0, 0) = 255;
    k.finish();
    return k;
}
} // namespace

// In place equals separate buffers, one thread equals five, tiny images; plain, with a blend
// mode and with a geometry set; and with the geometry set only the inside changes.
TEST_F(Sharpeners, EveryKernelIsRobustAndKeepsOutsideItsGeometry)
{
    for (const SKernelCase& c : sharpenerVisibleCases())
    {
        expectRobustWithLayerAndGeometry(c, sharpenerGeometryRow(c.name));
        expectActsOnlyInsideGeometry(c, sharpenerGeometryRow(c.name), 300);
    }
}

TEST(KernelSharpenFrame, DetailCurveRunsFromItsMixToOne)
{
    std::vector<float> curve(65536, -1.0f);
    MP_fillSqrtMixCurve(curve.data(), 1.0f);
    EXPECT_EQ(curve[0], 0.0f);
    EXPECT_EQ(curve[65535], 1.0f);
    EXPECT_NEAR(curve[16384], 0.5f, 1e-4f);
    MP_fillSqrtMixCurve(curve.data(), 0.0f);
    EXPECT_TRUE(std::all_of(curve.begin(), curve.end(), [](float v) { return v == 1.0f; }));
}

// r0 and the factor d of the rows; steps whose truncated radius repeats run no pass, radii
// are kept to a quarter of the image, and rows out of range neither overflow nor loop.
TEST(KernelSharpenFrame, RadiusSchedule)
{
    struct SCase
    {
        float r0, d;
        int w, h;
        std::vector<int> radii;
    };
    const SCase cases[] = {
        {50.0f, 0.8f, 1000, 1000, {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}},
        {50.0f, 0.2f, 1000, 1000, {50, 10, 2}},
        {1.0f, 0.8f, 1000, 1000, {1}},
        {50.0f, 0.8f, 100, 60, {15, 15, 15, 15, 15, 15, 13, 10, 8, 6, 5, 4, 3, 2, 1}},
        {50.0f, 0.8f, 3, 3, std::vector<int>(15, 0)},
        {491.0f,
         0.8f,
         1000,
         1000,
         {50, 40, 32, 25, 20, 16, 13, 10, 8, 6, 5, 4, 3, 2, 1}}, // slider x scale 10
        {50.0f, 1.0f, 1000, 1000, {50}},                         // d = 1 never falls
        {50.0f, 1.4f, 1000, 1000, {50}},
        {std::nanf(""), 0.8f, 1000, 1000, {}},
        {-3.0f, 0.8f, 1000, 1000, {}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(MP_kernelSharpenRadii(c.r0, c.d, c.w, c.h), c.radii) << c.r0 << " " << c.d << " " << c.w;
}

// Both forms of the gain pass (groups of columns, single columns) give the same image, in
// integer and in float accumulation, on a picture too narrow for a group and on one with
// groups and a remainder, at radius 50 too, and match the footprint sum taken directly at an
// interior pixel, an edge pixel and a corner.
TEST(KernelSharpenFrame, GroupedAndSingleColumnGainPassesAgree)
{
    for (const int w : {131, 250})
    {
        SCOPED_TRACE(w);
        std::mt19937 rng(5);
        const int h = 117;
        const Image plane = helpers_testing::noise16(std::size_t(w) * h, 3);
        const Image detail = helpers_testing::noise16(std::size_t(w) * h, 4);
        const Image image = helpers_testing::noise16(std::size_t(w) * h * 3, 5);
        std::vector<float> curve(65536);
        MP_fillSqrtMixCurve(curve.data(), 0.6f);
        for (int maxWeight : {2, 255, 254})
        {
            const SSharpenKernel k =
                randomKernel(maxWeight == 2 ? 9 : (maxWeight == 255 ? 30 : 50), maxWeight, rng);
            SCOPED_TRACE(k.total);
            EXPECT_EQ(k.total <= 65535, maxWeight == 2);
            for (int channel : {-1, 1})
            {
                SSharpenGainPass pass;
                pass.width = w, pass.height = h, pass.channel = channel;
                pass.strength = 0.9f, pass.protection = 0.4f;
                pass.curve = curve.data(), pass.plane = plane.data(), pass.detail = detail.data();
                pass.kernel = &k;
                Image grouped = image, single = image;
                pass.image = grouped.data();
                for (int b = 0; b < 3; ++b)
                    MP_kernelSharpenGainRows(pass, 0, h, b, 3, true);
                pass.image = single.data();
                MP_kernelSharpenGainRows(pass, 0, h / 2, 0, 1, false);
                MP_kernelSharpenGainRows(pass, h / 2, h, 0, 1, false);
                EXPECT_EQ(grouped, single);
                EXPECT_GT(maxDifference(grouped, image), 100);
                if (maxWeight != 2) continue;
                for (const auto& [x, y] : {std::pair{65, 58}, {0, 60}, {w - 1, h - 1}})
                {
                    std::int64_t S = 0, W = 0;
                    for (int dy = -k.radius; dy <= k.radius; ++dy)
                        for (int dx = -k.radius; dx <= k.radius; ++dx)
                            if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                            {
                                S += std::int64_t(k.at(dy, dx)) * plane[std::size_t((y + dy) * w + x + dx)];
                                W += k.at(dy, dx);
                            }
                    const std::size_t at = std::size_t(y * w + x);
                    const float G =
                        MP_kernelSharpenGain(float(S), float(W), plane[at], curve[detail[at]], 0.9f, 0.4f);
                    const int c = channel < 0 ? 0 : channel;
                    EXPECT_EQ(grouped[at * 3 + c], MP_kernelSharpenScale(image[at * 3 + c], G))
                        << x << "," << y;
                }
            }
        }
    }
}

// The gain rule: a pixel brighter than its neighbourhood gains, protection 1 holds back a
// change near full scale, zero stays zero, and a gain past full scale clips.
TEST(KernelSharpenFrame, GainRule)
{
    EXPECT_GT(MP_kernelSharpenGain(1000.0f * 10.0f, 10.0f, 2000, 1.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_LT(MP_kernelSharpenGain(3000.0f * 10.0f, 10.0f, 2000, 1.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_NEAR(MP_kernelSharpenGain(100.0f, 10.0f, 60000, 1.0f, 1.0f, 1.0f), 1.0f, 1e-3f);
    EXPECT_EQ(MP_kernelSharpenGain(1e9f, 1.0f, 10, 1.0f, 5.0f, 0.0f), 0.0f);
    EXPECT_EQ(MP_kernelSharpenScale(0, 3.0f), 0);
    EXPECT_EQ(MP_kernelSharpenScale(40000, 2.0f), 65535);
    EXPECT_EQ(MP_kernelSharpenScale(40000, 1.0f), 40000);
}

// A similarity of exactly 0 (every sampled pair differs by the full range) weighs 0 and
// leaves the other weights well formed; a uniform plane keeps no weight at all.
TEST(KernelSharpenFrame, ShapingKeepsTheTableWellFormed)
{
    const int w = 200, h = 200;
    Image stripes(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            stripes[std::size_t(y * w + x)] = (x % 2) != 0 ? 65535 : 0;
    std::vector<float> table(MP_SHARPEN_TABLE);
    auto entry = [&](int dy, int dx) -> float&
    { return table[std::size_t((dy + MP_SHARPEN_R) * MP_SHARPEN_SIDE + dx + MP_SHARPEN_R)]; };
    MP_kernelSharpenSimilarity(table.data(), 4, 0.0f, w, h, stripes.data(), stripes.data());
    EXPECT_EQ(entry(0, 1), 0.0f);
    EXPECT_EQ(entry(3, 2), 1.0f);

    // A table with entries of exactly 0 beside graded ones.
    const int r = 4;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            entry(dy, dx) = (dx + dy) % 3 == 0 ? 0.0f : 0.5f + 0.05f * float(std::abs(dx) + std::abs(dy));
    entry(0, 0) = 1.0f;
    entry(1, 0) = 0.0f;
    entry(0, 1) = 0.9f;
    SSharpenKernel k;
    const int kept = MP_kernelSharpenShape(table.data(), r, 2.5f, 0.1f, k);
    EXPECT_GT(kept, 1);
    EXPECT_EQ(k.at(0, 0), 255);
    EXPECT_EQ(k.at(1, 0), 0);
    EXPECT_GT(k.at(0, 1), 0);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
        {
            EXPECT_TRUE(std::isfinite(entry(dy, dx)));
            EXPECT_TRUE(k.at(dy, dx) >= 0 && k.at(dy, dx) <= 255);
        }

    const Image uniform(std::size_t(w) * h, 30000);
    MP_kernelSharpenSimilarity(table.data(), 4, 0.5f, w, h, uniform.data(), uniform.data());
    EXPECT_EQ(MP_kernelSharpenShape(table.data(), 4, 2.5f, 0.25f, k), 0);
}

// Strength 0 leaves every sharpener's image as it was, to the float conversion's one step.
TEST_F(Sharpeners, StrengthZeroChangesNothing)
{
    const int w = 60, h = 50;
    const Image src = picture(w, h);
    const std::pair<const char*, operator_testing::Setup> cases[] = {
        {MP_Kernel::KernelSharpen, [](MP_Params& p) { kernelSharpenRows(p, 0.4f, 0.0f); }},
        {MP_Kernel::KernelRGBSharpen, [](MP_Params& p) { kernelSharpenRows(p, 0.4f, 0.0f); }},
        {MP_Kernel::LocalKernelSharpen,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::radius] = 0.05f;
             MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::strength] = 0.0f;
             MP_controlsOf(p).at(MP_Controls::LocalKernelSharpen::layer, 1) = 100.0f;
         }},
        {MP_Kernel::GradientSharpen,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::GradientSharpen::reach] = 0.5f;
             MP_controlsOf(p)[MP_Controls::GradientSharpen::strength] = 0.0f;
             MP_controlsOf(p).at(MP_Controls::GradientSharpen::layer, 1) = 100.0f;
         }},
    };
    for (const auto& [name, setup] : cases)
    {
        const SRun r = runNamed(name, src, w, h, setup);
        ASSERT_EQ(r.result, MP_SUCCESS) << name;
        EXPECT_LE(maxDifference(r.image, src), 1) << name;
    }
}

// KernelRGBSharpen keeps a grey picture grey and a pure red one's green and blue at 0; every
// kernel keeps a zero sample at zero.
TEST_F(Sharpeners, ColourAndZeroSamples)
{
    const int w = 64, h = 48;
    Image grey = picture(w, h);
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    const operator_testing::Setup rows = [](MP_Params& p) { kernelSharpenRows(p, 0.3f, 1.0f); };
    const SRun g = runNamed(MP_Kernel::KernelRGBSharpen, grey, w, h, rows);
    ASSERT_EQ(g.result, MP_SUCCESS);
    EXPECT_GT(maxDifference(g.image, grey), 300);
    for (std::size_t i = 0; i < grey.size(); i += 3)
        ASSERT_TRUE(g.image[i] == g.image[i + 1] && g.image[i] == g.image[i + 2])
            << i / 3 << ": " << g.image[i] << " " << g.image[i + 1] << " " << g.image[i + 2] << " from "
            << grey[i];

    Image red = picture(w, h);
    for (std::size_t i = 0; i < red.size(); i += 3)
        red[i + 1] = red[i + 2] = 0;
    const SRun r = runNamed(MP_Kernel::KernelRGBSharpen, red, w, h, rows);
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_GT(maxDifference(r.image, red), 300);
    for (std::size_t i = 0; i < red.size(); i += 3)
        ASSERT_TRUE(r.image[i + 1] == 0 && r.image[i + 2] == 0) << i / 3;

    Image holes = picture(w, h);
    for (std::size_t i = 0; i < holes.size(); i += 7)
        holes[i] = 0;
    for (const SKernelCase& c : sharpenerVisibleCases())
    {
        if (std::string(c.name) == MP_Kernel::GradientSharpen) continue; // mixes the channels
        const SRun s = runNamed(c.name, holes, w, h, c.setup);
        ASSERT_EQ(s.result, MP_SUCCESS);
        for (std::size_t i = 0; i < holes.size(); i += 7)
            ASSERT_EQ(s.image[i], 0) << c.name << " " << i;
    }
}

// GradientSharpen leaves a flat picture flat and makes a soft edge steeper.
TEST_F(Sharpeners, GradientSharpenSteepensASoftEdge)
{
    const int w = 80, h = 40;
    const operator_testing::Setup setup = sharpenerVisibleCases()[0].setup;
    const Image grey = flatImage(w, h, 30000, 30000, 30000);
    const SRun f = runNamed(MP_Kernel::GradientSharpen, grey, w, h, setup);
    ASSERT_EQ(f.result, MP_SUCCESS);
    EXPECT_LE(maxDifference(f.image, grey), 1);

    Image edge(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const float t = std::clamp((float(x) - 30.0f) / 20.0f, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                edge[std::size_t(y * w + x) * 3 + c] = std::uint16_t(15000.0f + 30000.0f * t);
        }
    const SRun e = runNamed(MP_Kernel::GradientSharpen, edge, w, h, setup);
    ASSERT_EQ(e.result, MP_SUCCESS);
    auto value = [&](const Image& img, int x) { return int(img[std::size_t(20 * w + x) * 3 + 1]); };
    // Below the middle of the ramp darker, above it brighter: a steeper edge.
    EXPECT_LT(value(e.image, 34), value(edge, 34) - 100);
    EXPECT_GT(value(e.image, 46), value(edge, 46) + 100);
    EXPECT_GT(value(e.image, 41) - value(e.image, 39), value(edge, 41) - value(edge, 39));
}

// LocalKernelSharpen against its definition summed pixel by pixel: for every offset the
// squared differences of the two patches over the pairs inside the picture, the weight 1 -
// sqrt(Q / 65535^2 / N), the weighted sum and the weights of the offsets inside; with the
// detail curve flat at 1 the gain follows from these alone. The running sums and their
// vector form give the same bytes, on one thread and four, at two radii.
TEST_F(Sharpeners, LocalKernelSharpenMatchesItsPatchSums)
{
    const int w = 45, h = 33;
    const Image src = picture(w, h, 23);
    for (const int r : {1, 3})
    {
        const float M = 1.0f, c = 0.3f;
        Image expected = src;
        auto I = [&](int x, int y, int k) { return int(src[(std::size_t(y) * w + x) * 3 + k]); };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k)
                {
                    float S = 0.0f, W = 0.0f;
                    for (int dy = -r; dy <= r; ++dy)
                        for (int dx = -r; dx <= r; ++dx)
                        {
                            if (x + dx < 0 || x + dx >= w || y + dy < 0 || y + dy >= h) continue;
                            float weight = 1.0f;
                            if (dx != 0 || dy != 0)
                            {
                                std::int64_t Q = 0, N = 0;
                                for (int a = -r; a <= r; ++a)
                                    for (int e = -r; e <= r; ++e)
                                    {
                                        const int ya = y + a, xa = x + e;
                                        if (ya < 0 || ya >= h || ya + dy < 0 || ya + dy >= h) continue;
                                        if (xa < 0 || xa >= w || xa + dx < 0 || xa + dx >= w) continue;
                                        const std::int64_t d = I(xa + dx, ya + dy, k) - I(xa, ya, k);
                                        Q += d * d;
                                        ++N;
                                    }
                                weight = 1.0f -
                                         std::sqrt(static_cast<float>(double(Q) / 4294836225.0 /
                                                                      double(std::max<std::int64_t>(1, N))));
                            }
                            S += weight * float(I(x + dx, y + dy, k));
                            W += weight;
                        }
                    const int v = I(x, y, k);
                    expected[(std::size_t(y) * w + x) * 3 + k] =
                        MP_kernelSharpenScale(std::uint16_t(v), MP_kernelSharpenGain(S, W, v, 1.0f, M, c));
                }
        EXPECT_GT(maxDifference(expected, src), 300);
        for (const bool vectors : {true, false})
            for (const int threads : {1, 4})
            {
                MP_setLocalKernelSharpenVectors(vectors);
                const SRun run = runNamed(
                    MP_Kernel::LocalKernelSharpen, src, w, h,
                    [&](MP_Params& p)
                    {
                        MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::radius] = float(r - 1) / 49.0f;
                        MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::strength] = M;
                        MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::protection] = c;
                        MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::detailCurve] = 0.0f;
                        MP_controlsOf(p).at(MP_Controls::LocalKernelSharpen::layer, 1) = 100.0f;
                    },
                    threads);
                ASSERT_EQ(run.result, MP_SUCCESS);
                EXPECT_EQ(run.image, expected)
                    << "r " << r << " vectors " << vectors << " threads " << threads;
            }
        MP_setLocalKernelSharpenVectors(true);
    }
}

// Above radius 5 LocalKernelSharpen weighs its offsets in blocks; against every offset
// weighed on its own (the definition above) the picture stays within what the eye cannot
// see, PSNR at least 45 dB, on a landscape and on a textured picture, at radii 8 and 25,
// while it still sharpens visibly. Up to radius 5 nothing changes.
TEST_F(Sharpeners, LocalKernelSharpenOffsetBlocksStayInvisible)
{
    const int w = 128, h = 96;
    const Image frames[] = {test_support::SyntheticPhotograph(w, h), picture(w, h, 41)};
    for (const float slider : {0.06f, 0.15f, 0.5f})
        for (std::size_t f = 0; f < std::size(frames); ++f)
        {
            const auto setup = [&](MP_Params& p)
            {
                const auto controls = MP_controlsOf(p);
                controls[MP_Controls::LocalKernelSharpen::radius] = slider;
                controls[MP_Controls::LocalKernelSharpen::strength] = 1.0f;
                controls[MP_Controls::LocalKernelSharpen::protection] = 0.3f;
                controls[MP_Controls::LocalKernelSharpen::detailCurve] = 0.3f;
                controls.at(MP_Controls::LocalKernelSharpen::layer, 1) = 100.0f;
            };
            // Every offset on its own gives one picture on any number of threads (its sums are
            // integers), and on one thread it takes about half the time it takes on three.
            MP_setLocalKernelSharpenOffsetBlocks(false);
            const SRun exact = runNamed(MP_Kernel::LocalKernelSharpen, frames[f], w, h, setup, 1);
            MP_setLocalKernelSharpenOffsetBlocks(true);
            const SRun blocks = runNamed(MP_Kernel::LocalKernelSharpen, frames[f], w, h, setup);
            ASSERT_EQ(exact.result, MP_SUCCESS);
            ASSERT_EQ(blocks.result, MP_SUCCESS);
            const double db = psnr16(blocks.image, exact.image);
            SCOPED_TRACE("slider " + std::to_string(slider) + " frame " + std::to_string(f) + " PSNR " +
                         std::to_string(db));
            EXPECT_GT(maxDifference(exact.image, frames[f]), 1000);
            if (slider < 0.1f)
                EXPECT_EQ(blocks.image, exact.image);
            else
                EXPECT_GE(db, 45.0);
        }
}

// Rows outside their ranges (radius slider x scale far above 1, a radius factor of 1 or more)
// finish, under the sanitizers, without writing outside the tables.
TEST_F(Sharpeners, OutOfRangeRowsNeitherOverflowNorLoop)
{
    const int w = 240, h = 200;
    const Image src = picture(w, h);
    const operator_testing::Setup cases[] = {
        [](MP_Params& p) { kernelSharpenRows(p, 1.0f, 0.5f), p.previewscalingfactor = 8.0f; },
        [](MP_Params& p) {
            kernelSharpenRows(p, 0.5f, 0.5f),
                MP_controlsOf(p)[MP_Controls::KernelSharpen::radiusFactor] = 2.0f;
        },
        [](MP_Params& p) {
            kernelSharpenRows(p, -1.0f, 0.5f),
                MP_controlsOf(p)[MP_Controls::KernelSharpen::radiusFactor] = -1.0f;
        },
    };
    for (const char* name : {MP_Kernel::KernelSharpen, MP_Kernel::KernelRGBSharpen})
        for (const operator_testing::Setup& s : cases)
            EXPECT_EQ(runNamed(name, src, w, h, s).result, MP_SUCCESS) << name;
    const Image small = picture(24, 20);
    EXPECT_EQ(runNamed(MP_Kernel::LocalKernelSharpen, small, 24, 20,
                       [](MP_Params& p)
                       {
                           MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::radius] = 0.2f,
                           p.previewscalingfactor = 30.0f;
                           MP_controlsOf(p)[MP_Controls::LocalKernelSharpen::strength] = 1.0f;
                       })
                  .result,
              MP_SUCCESS);
    EXPECT_EQ(runNamed(MP_Kernel::GradientSharpen, src, w, h,
                       [](MP_Params& p)
                       {
                           MP_controlsOf(p)[MP_Controls::GradientSharpen::reach] = 40.0f;
                           MP_controlsOf(p)[MP_Controls::GradientSharpen::strength] = 9.0f;
                           MP_controlsOf(p)[MP_Controls::GradientSharpen::blur] = 3.0f;
                       })
                  .result,
              MP_SUCCESS);
}

// Without their work memory the kernels answer MP_OUTOFMEMORY and write nothing.
TEST_F(Sharpeners, MissingMemoryLeavesTheDestination)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    for (const SKernelCase& c : sharpenerVisibleCases())
    {
        const auto block = blockFor(c.name, c.setup);
        for (int allowed = 0; allowed < 4; ++allowed)
            expectNothingWrittenWithout(c.name, allowed, *block, src, w, h);
    }
}

// KernelSharpen and KernelRGBSharpen give exactly the pictures they gave when their passes
// were computed one pixel and one offset at a time: 64-bit FNV-1a digests of the results on
// the landscape and a photograph-like frame, at the catalogue defaults and at the settings
// that take the other similarity sums (pure luminance, pure detail), the full radius, a
// small frame whose footprint always reaches a side, and the column-by-column geometry form.
TEST_F(Sharpeners, KernelSharpenResultsStayAsTheyWere)
{
    const auto digest = [](const Image& img)
    {
        std::uint64_t d = 1469598103934665603ull;
        for (const std::uint16_t s : img)
        {
            d = (d ^ (s & 0xFF)) * 1099511628211ull;
            d = (d ^ (s >> 8)) * 1099511628211ull;
        }
        return d;
    };
    struct SPinned
    {
        const char* setting;
        int frame; // 0 landscape, 1 photograph-like
        int w, h;
        operator_testing::Setup setup;
        std::uint64_t luminance, rgb;
    };
    const SPinned cases[] = {
        {"defaults", 0, 301, 233, [](MP_Params& p) { kernelSharpenRows(p, 0.3f, 0.8f); },
         912016763792691962ull, 16690046765634661491ull},
        {"defaults", 1, 301, 233, [](MP_Params& p) { kernelSharpenRows(p, 0.3f, 0.8f); },
         10640620497127861089ull, 5194296111591911371ull},
        {"luminance similarity", 1, 260, 200,
         [](MP_Params& p)
         { kernelSharpenRows(p, 0.4f, 1.0f), MP_controlsOf(p)[MP_Controls::KernelSharpen::shape] = 0.0f; },
         1876462162942049829ull, 10421232260021702165ull},
        {"detail similarity", 0, 260, 200,
         [](MP_Params& p)
         {
             kernelSharpenRows(p, 0.4f, 0.6f), MP_controlsOf(p)[MP_Controls::KernelSharpen::shape] = 1.0f,
                                               MP_controlsOf(p)[MP_Controls::KernelSharpen::share] = 1.0f;
         },
         8270278163016980534ull, 93711541791578654ull},
        {"full radius", 1, 420, 300, [](MP_Params& p) { kernelSharpenRows(p, 1.0f, 1.0f); },
         740209450166172511ull, 13110556078774983492ull},
        {"small frame", 0, 45, 37, [](MP_Params& p) { kernelSharpenRows(p, 0.3f, 0.8f); },
         11334186422908264764ull, 17337717315248112028ull},
        {"geometry", 1, 160, 120,
         [](MP_Params& p)
         { kernelSharpenRows(p, 0.3f, 0.8f), setCentreEllipse(p, MP_Controls::KernelSharpen::geometry.row); },
         16192858446354120309ull, 12940538149966887803ull},
    };
    for (const SPinned& c : cases)
    {
        const Image src = c.frame == 0 ? picture(c.w, c.h) : test_support::SyntheticPhotograph(c.w, c.h);
        const SRun l = runNamed(MP_Kernel::KernelSharpen, src, c.w, c.h, c.setup);
        const SRun rgb = runNamed(MP_Kernel::KernelRGBSharpen, src, c.w, c.h, c.setup);
        ASSERT_EQ(l.result, MP_SUCCESS) << c.setting;
        ASSERT_EQ(rgb.result, MP_SUCCESS) << c.setting;
        EXPECT_GT(maxDifference(l.image, src), 100) << c.setting;
        EXPECT_EQ(digest(l.image), c.luminance) << c.setting << " frame " << c.frame;
        EXPECT_EQ(digest(rgb.image), c.rgb) << c.setting << " frame " << c.frame;
    }
}
