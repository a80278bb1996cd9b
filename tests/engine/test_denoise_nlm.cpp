#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_NoiseEstimation.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blend.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "engine/test_denoise_nlm_support.h"
#include "engine/test_state_guard.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{

using NlmImage = std::vector<uint16_t>;

// Describes one kernel under test. chroma decides whether the patch distance is taken per colour
// channel or once on luminance. shift moves the layer row (3 + shift) and the geometry row (4 +
// shift) down for the iterated kernel.
struct SNlmKernel
{
    const char* name;
    // In referenceFilter, true compares each channel on its own, with h scaled by 0.27. False
    // compares the luminance plane, with h scaled by 0.09, and gives all three channels the same
    // weight.
    bool chroma;
    int shift;            // HD iter has its controls one row further down from row 2
    float defaultQuality; // the catalogue default of "Qualität"
};

const SNlmKernel kLumHD{MP_Kernel::DeNoiseLumHD, false, 0, 0.223f};
const SNlmKernel kLumUHD{MP_Kernel::DeNoiseLumUHD, false, 0, 0.5f};
const SNlmKernel kLumU2HD{MP_Kernel::DeNoiseLumU2HD, false, 0, 0.195f};
const SNlmKernel kLumIterHD{MP_Kernel::DeNoiseLumIterHD, false, 1, 0.223f};
const SNlmKernel kHD{MP_Kernel::DeNoiseHD, true, 0, 0.223f};
const SNlmKernel kUHD{MP_Kernel::DeNoiseUHD, true, 0, 0.5f};
const SNlmKernel kU2HD{MP_Kernel::DeNoiseU2HD, true, 0, 0.195f};
// Every property test loops over all seven entries, so a new kernel added here is covered by each
// of them.
const SNlmKernel kNlmKernels[] = {kLumHD, kLumUHD, kLumU2HD, kLumIterHD, kHD, kUHD, kU2HD};

// A block as the pipeline fills it: cleared, the quality and colour fields, the
// operator's controls (flat "Maskierung" curve at `curve`, normal layer at full opacity).
MP_Params nlmBlock(const SNlmKernel& k, float strength, float quality, float curve = 1.0f)
{
    // referenceFilter reads the strength back as P.p[0][0], the layer from row 3 + shift and the
    // curve level as its v argument. The rest of the block comes from the support header.
    return MP_TestNLMBlock(k.shift, strength, quality, curve);
}

float unit(double v)
{
    // Clamping before the scale by 65535 keeps the uint16_t cast in range for any input.
    return static_cast<float>(std::clamp(v, 0.0, 1.0));
}

// A smooth picture with flat patches and hard edges, and the same with Gaussian noise
// of standard deviation sigma (0..1 scale), independent per channel.
NlmImage cleanImage(int W, int H)
{
    // Three interleaved values per pixel. Red ramps with x from 0.25 towards 0.75 and green with y
    // from 0.3 towards 0.7. Blue alternates between 0.7 and 0.2 on 12x10 cells, giving hard edges:
    // pixel (11,0) is in cell sum 0 (0.7), while (12,0) is in sum 1 (0.2).
    NlmImage img(static_cast<std::size_t>(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const bool patch = ((x / 12) + (y / 10)) % 2 == 0;
            // std::max(W, 1) keeps the ramp defined for a zero width or height.
            const double r = 0.25 + 0.5 * x / std::max(W, 1);
            const double g = 0.3 + 0.4 * y / std::max(H, 1);
            const double b = patch ? 0.7 : 0.2;
            uint16_t* p = &img[(static_cast<std::size_t>(y) * W + x) * 3];
            p[0] = static_cast<uint16_t>(unit(r) * 65535.0f);
            p[1] = static_cast<uint16_t>(unit(g) * 65535.0f);
            p[2] = static_cast<uint16_t>(unit(b) * 65535.0f);
        }
    return img;
}

NlmImage addNoise(const NlmImage& clean, double sigma, unsigned seed)
{
    // A fixed seed gives the same noise on every run, so exact comparisons between runs are
    // stable.
    std::mt19937 rng(seed);
    // sigma is on the 0..1 scale; multiplying by 65535 gives 16-bit units, so 0.03 is about 1966
    // units.
    std::normal_distribution<double> noise(0.0, sigma * 65535.0);
    NlmImage img(clean.size());
    for (std::size_t i = 0; i < clean.size(); ++i)
        img[i] = static_cast<uint16_t>(std::clamp(clean[i] + noise(rng), 0.0, 65535.0));
    return img;
}

// Tests that pass no arguments all get the same picture: sigma 0.03, seed 7.
NlmImage nlmNoisyImage(int W, int H, double sigma = 0.03, unsigned seed = 7)
{
    return addNoise(cleanImage(W, H), sigma, seed);
}

// Puts the filter's own exponential back when a test ends, however it ends.
struct SOwnExponentialAfter
{
    ~SOwnExponentialAfter()
    {
        MP_setNLMLibraryExponential(false);
        MP_setNLMFifthDegreeExponential(false);
        MP_setNLMCubicExponential(false);
    }
};

// Mean squared error on the 0..1 scale, reported as 10·log10(1/MSE). If every sample is off by
// 655.35 units, d = 0.01, MSE = 1e-4 and the result is 40 dB. Identical images divide by zero and
// give +infinity. Both images must have the same size.
double psnr(const NlmImage& a, const NlmImage& b)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        const double d = (double(a[i]) - double(b[i])) / 65535.0;
        sum += d * d;
    }
    return 10.0 * std::log10(1.0 / (sum / double(a.size())));
}

// The filter written straight from its definition, every pixel with its clipped
// patch and window and the clipped patch's own weight sum; flat "Maskierung" curve v,
// the layer of the kernel's layer row, no geometry.
NlmImage referenceFilter(const NlmImage& src, int W, int H, const SNlmKernel& k, int K, int L, float v,
                         const MP_Params& P)
{
    const float inv = 1.5259022e-05f;
    std::vector<float> f(src.size()), lum(static_cast<std::size_t>(W) * H);
    for (std::size_t i = 0; i < lum.size(); ++i)
    {
        for (int c = 0; c < 3; ++c)
            f[i * 3 + c] = static_cast<float>(src[i * 3 + c]) * inv;
        lum[i] = P.lumr * f[i * 3] + P.lumg * f[i * 3 + 1] + P.lumb * f[i * 3 + 2];
    }
    const bool chroma = k.chroma;
    const float s = P.previewscalingfactor;
    const auto controls = MP_controlsOf(&P);
    const float n = controls[NlmControls::strength] * controls[NlmControls::strength] * s;
    const float h = 0.000001f + (chroma ? 0.27f : 0.09f) * n * (1.0f - std::sqrt(1.0f - s));
    const SKernelControl& layer = k.shift == 1 ? NlmIterControls::layer : NlmControls::layer;
    const int layerType = controls.layerType(layer);
    const float opacity = controls.opacity(layer);
    std::vector<float> curve(65536);
    for (int i = 0; i < 65536; ++i)
    {
        const float x = static_cast<float>(i) * inv;
        curve[i] = std::exp(-(x * x) / (h * h));
    }
    auto weightOf = [&](float D) { return curve[std::clamp(static_cast<int>(65535.0f * D), 0, 65535)]; };
    auto sample = [&](int x, int y, int c)
    {
        const std::size_t i = static_cast<std::size_t>(y) * W + x;
        return c == 3 ? lum[i] : f[i * 3 + c];
    };

    NlmImage out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const int kx0 = std::max(-K, -x), kx1 = std::min(K, W - 1 - x);
            const int ky0 = std::max(-K, -y), ky1 = std::min(K, H - 1 - y);
            auto distance = [&](int cx, int cy, int c)
            {
                float sw = 0.0f, sd = 0.0f;
                for (int dy = ky0; dy <= ky1; ++dy)
                    for (int dx = std::max(kx0, -(K - std::abs(dy))); dx <= std::min(kx1, K - std::abs(dy));
                         ++dx)
                    {
                        const float w = std::exp(-static_cast<float>(dx * dx + dy * dy));
                        const float t = sample(cx + dx, cy + dy, c) - sample(x + dx, y + dy, c);
                        sw += w;
                        sd += w * t * t;
                    }
                return sd / sw;
            };
            float sumW[3] = {}, sumC[3] = {};
            for (int cy = std::max(-ky0, y - L); cy <= std::min(H - 1 - ky1, y + L); ++cy)
            {
                const int line = L - std::abs(cy - y);
                for (int cx = std::max(-kx0, x - line); cx <= std::min(W - 1 - kx1, x + line); ++cx)
                    for (int c = 0; c < 3; ++c)
                    {
                        const float w =
                            chroma ? weightOf(distance(cx, cy, c)) : weightOf(distance(cx, cy, 3));
                        sumW[c] += w;
                        sumC[c] += w * sample(cx, cy, c);
                    }
            }
            const MP_float3 c0{sample(x, y, 0), sample(x, y, 1), sample(x, y, 2)};
            MP_float3 res{v * (sumC[0] / sumW[0]) + (1.0f - v) * c0.r,
                          v * (sumC[1] / sumW[1]) + (1.0f - v) * c0.g,
                          v * (sumC[2] / sumW[2]) + (1.0f - v) * c0.b};
            if (layerType > 0 || opacity < 1.0f) res = MP_calcLayerMethodOpacity(c0, res, layerType, opacity);
            uint16_t* o = &out[(static_cast<std::size_t>(y) * W + x) * 3];
            o[0] = static_cast<uint16_t>(static_cast<int>(res.r * 65535.0f));
            o[1] = static_cast<uint16_t>(static_cast<int>(res.g * 65535.0f));
            o[2] = static_cast<uint16_t>(static_cast<int>(res.b * 65535.0f));
        }
    return out;
}

class DeNoiseNLMTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Kernel lookup by name in MP_TestRunKernel depends on this registration. Near-equal
        // luminance weights are used for every test of this fixture.
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    // Removes any allocation hook, so that a test that fails while failingAlloc is installed does
    // not starve the next test.
    void TearDown() override { MP_SetAllocHook(nullptr); }

    // dst starts at zero and is returned whatever the status. P is taken by value, so each run
    // gets its own copy of the caller's block.
    NlmImage run(const SNlmKernel& k, int W, int H, const NlmImage& src, MP_Params P,
                 int expected = MP_SUCCESS)
    {
        NlmImage dst(src.size(), 0);
        EXPECT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), dst.data(), &P), expected) << k.name;
        return dst;
    }

    MP_TestRestore<float> m_lumR{MP_luminance_weights[0]};
    MP_TestRestore<float> m_lumG{MP_luminance_weights[1]};
    MP_TestRestore<float> m_lumB{MP_luminance_weights[2]};
    // Each test starts on four threads; the restore members also cover the luminance weights and
    // thread count that tests change.
    MP_TestRestore<int> m_threads{MP_thread_count, 4};
};

// ---- The filter against its definition ---------------------------------------------------

struct SReferenceCase
{
    SNlmKernel kernel;
    float quality;
    // K is the patch radius and L the window radius that referenceFilter is given.
    int K, L; // what the quality level selects
    int W, H;
    float scaling = 1.0f; // previewscalingfactor
};

class DeNoiseNLMReferenceTest : public DeNoiseNLMTest, public ::testing::WithParamInterface<SReferenceCase>
{
};

TEST_P(DeNoiseNLMReferenceTest, FollowsTheDefinition)
{
    const SReferenceCase& c = GetParam();
    const SOwnExponentialAfter restore;
    const NlmImage src = nlmNoisyImage(c.W, c.H);
    MP_Params P = nlmBlock(c.kernel, c.scaling < 1.0f ? 0.6f : 0.3f, c.quality);
    P.previewscalingfactor = c.scaling;
    const NlmImage ref = referenceFilter(src, c.W, c.H, c.kernel, c.K, c.L, 1.0f, P);
    // With the exponential's polynomial of degree 3 (within 1.02e-4 of it) the float summation
    // order differs from the definition's: one unit at most.
    MP_setNLMCubicExponential(true);
    const NlmImage out = run(c.kernel, c.W, c.H, src, P);
    MP_setNLMCubicExponential(false);
    EXPECT_LE(operator_testing::maxDifference(out, ref), 1) << c.kernel.name << " q=" << c.quality;
    EXPECT_GT(operator_testing::maxDifference(out, src), 1000) << "the filter must change a noisy image";
    // The filter's own weights, interpolated in their float bits (within 3.03e-2), stay within
    // what the eye cannot see of the definition.
    EXPECT_GE(psnr(run(c.kernel, c.W, c.H, src, P), ref), 45.0) << c.kernel.name << " q=" << c.quality;
}

// Covers the bottom, default and top quality of the kernels, with the K and L each level selects.
// Also covers one-column, one-row and two-row images where few or no pixels have a whole patch,
// odd sizes, and wide images. Two cases run at half preview scale.
INSTANTIATE_TEST_SUITE_P(
    Kernels, DeNoiseNLMReferenceTest,
    ::testing::Values(
        SReferenceCase{kLumHD, 0.0f, 1, 1, 40, 30}, SReferenceCase{kLumHD, 0.223f, 2, 3, 40, 30},
        SReferenceCase{kLumHD, 1.0f, 2, 10, 37, 29}, SReferenceCase{kLumIterHD, 0.5f, 1, 5, 40, 30},
        SReferenceCase{kLumUHD, 0.0f, 2, 11, 30, 26}, SReferenceCase{kLumU2HD, 0.195f, 2, 10, 90, 21},
        SReferenceCase{kLumU2HD, 1.0f, 2, 50, 24, 21}, SReferenceCase{kLumHD, 0.223f, 2, 3, 1, 25},
        SReferenceCase{kLumHD, 0.223f, 2, 3, 25, 1}, SReferenceCase{kHD, 0.0f, 1, 1, 40, 30},
        SReferenceCase{kHD, 0.223f, 2, 3, 70, 30}, SReferenceCase{kUHD, 0.0f, 2, 11, 30, 26},
        SReferenceCase{kU2HD, 1.0f, 2, 20, 32, 29}, SReferenceCase{kHD, 0.223f, 2, 3, 1, 25},
        SReferenceCase{kHD, 0.223f, 2, 3, 25, 2}, SReferenceCase{kLumHD, 0.223f, 2, 3, 40, 30, 0.5f},
        SReferenceCase{kHD, 0.223f, 2, 3, 40, 30, 0.5f}, SReferenceCase{kLumHD, 0.334f, 2, 4, 280, 40},
        SReferenceCase{kHD, 0.334f, 2, 4, 270, 36}));

// ---- Properties every kernel keeps ----------------------------------------------------------

TEST_F(DeNoiseNLMTest, UniformImageStaysUniform)
{
    // Every patch distance is zero, so every candidate weighs 1 and the mean equals the value.
    // Blue at 65535 checks that the top of the range comes back without overflow.
    const int W = 21, H = 17;
    NlmImage src(static_cast<std::size_t>(W) * H * 3);
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        src[i] = 30000;
        src[i + 1] = 20001;
        src[i + 2] = 65535;
    }
    for (const SNlmKernel& k : kNlmKernels)
        for (float quality : {0.0f, k.defaultQuality, 1.0f})
            EXPECT_LE(operator_testing::maxDifference(run(k, W, H, src, nlmBlock(k, 0.3f, quality)), src), 1)
                << k.name << " q=" << quality;
}

TEST_F(DeNoiseNLMTest, StrengthZeroOrZeroCurveGivesTheInput)
{
    // Strength 0 keeps only candidates closer than 1/65535, which real noise never is:
    // grey values at least 1000 apart make every such candidate's centre the pixel's own value.
    const int W = 33, H = 19;
    // Grey levels run from 3000 to 62000 in steps of 1000, so the gap between any two different
    // pixels is far above 1/65535.
    std::mt19937 rng(3);
    NlmImage src(static_cast<std::size_t>(W) * H * 3);
    for (std::size_t i = 0; i < src.size(); i += 3)
        src[i] = src[i + 1] = src[i + 2] = static_cast<uint16_t>(3000 + 1000 * (rng() % 60));
    for (const SNlmKernel& k : kNlmKernels)
    {
        EXPECT_LE(
            operator_testing::maxDifference(run(k, W, H, src, nlmBlock(k, 0.0f, k.defaultQuality)), src), 1)
            << k.name;
        // A curve level of 0 makes v zero, which returns the original whatever the weights are.
        EXPECT_LE(operator_testing::maxDifference(
                      run(k, W, H, src, nlmBlock(k, 0.6f, k.defaultQuality, 0.0f)), src),
                  1)
            << k.name;
        MP_Params preview = nlmBlock(k, 0.6f, k.defaultQuality);
        // Scaling 0 makes n zero, so h drops to its 1e-6 floor and only identical patches keep any
        // weight.
        preview.previewscalingfactor = 0.0f;
        EXPECT_LE(operator_testing::maxDifference(run(k, W, H, src, preview), src), 1) << k.name;
    }
}

TEST_F(DeNoiseNLMTest, InPlaceRunEqualsSeparateBuffers)
{
    const int W = 70, H = 23;
    const NlmImage src = nlmNoisyImage(W, H);
    for (const SNlmKernel& k : kNlmKernels)
    {
        const MP_Params P = nlmBlock(k, 0.4f, k.defaultQuality);
        const NlmImage separate = run(k, W, H, src, P);
        NlmImage inPlace = src;
        MP_Params Q = P;
        // Source and destination are the same buffer; the result must equal a run with separate
        // buffers bit for bit.
        ASSERT_EQ(MP_TestRunKernel(k.name, W, H, inPlace.data(), inPlace.data(), &Q), MP_SUCCESS);
        EXPECT_EQ(inPlace, separate) << k.name;
    }
}

// An in-place run copies its source slice by slice, ahead of the slices that read it.
// Slices thinner than the reach of a pixel (K + L), on one thread or several, still
// give the result of separate buffers; so does a destination that overlaps the
// source further down.
TEST_F(DeNoiseNLMTest, InPlaceRunWithSlicesThinnerThanTheReach)
{
    // 130 rows give several slices per run, so a slice reads rows that another slice writes.
    const int H = 130;
    // On one thread: luminance U2HD at level 50 cuts 6 slices of about 22 rows (reach
    // 52), chroma UHD at level 9 cuts 8 slices of about 16 rows (reach 22).
    const struct
    {
        SNlmKernel kernel;
        float quality;
        int W;
    } cases[] = {{kLumU2HD, 1.0f, 6}, {kUHD, 1.0f, 24}};
    for (const auto& c : cases)
        for (int threads : {1, 3})
        {
            const int W = c.W;
            const NlmImage src = nlmNoisyImage(W, H);
            // Setting the global directly is undone by the fixture's restore member.
            MP_thread_count = threads;
            const MP_Params P = nlmBlock(c.kernel, 0.4f, c.quality);
            const NlmImage separate = run(c.kernel, W, H, src, P);
            NlmImage inPlace = src;
            MP_Params Q = P;
            ASSERT_EQ(MP_TestRunKernel(c.kernel.name, W, H, inPlace.data(), inPlace.data(), &Q), MP_SUCCESS);
            EXPECT_EQ(inPlace, separate) << c.kernel.name << " threads=" << threads;

            // Source in rows 0..H-1 of the buffer, destination from row 60 on: writing
            // the first rows overwrites source rows that no slice has read yet.
            const std::size_t shift = static_cast<std::size_t>(W) * 3 * 60;
            NlmImage shifted = src;
            // The buffer grows by 60 zero rows, so the H destination rows fit after the offset.
            shifted.resize(src.size() + shift, 0);
            Q = P;
            ASSERT_EQ(MP_TestRunKernel(c.kernel.name, W, H, shifted.data(), shifted.data() + shift, &Q),
                      MP_SUCCESS);
            EXPECT_EQ(NlmImage(shifted.begin() + static_cast<std::ptrdiff_t>(shift), shifted.end()), separate)
                << c.kernel.name << " threads=" << threads << " overlapping";
        }
}

TEST_F(DeNoiseNLMTest, ThreadCountDoesNotChangeTheResult)
{
    // 150 columns give each of up to eight threads its own rows; the results must match exactly,
    // not just within a unit.
    const int W = 150, H = 41;
    const NlmImage src = nlmNoisyImage(W, H);
    for (const SNlmKernel& k : kNlmKernels)
    {
        const MP_Params P = nlmBlock(k, 0.4f, k.defaultQuality);
        MP_thread_count = 1;
        const NlmImage one = run(k, W, H, src, P);
        for (int threads : {3, 8})
        {
            MP_thread_count = threads;
            EXPECT_EQ(run(k, W, H, src, P), one) << k.name << " threads=" << threads;
        }
    }
}

// The column blocks of a pass cover the width once, none wider than a tile (the work
// storage holds no more), each starting on a strip of eight columns; thin images leave
// blocks empty.
TEST(NLMColumnBlocks, CoverTheWidthInWholeStripsNoneWiderThanATile)
{
    const int cases[][2] = {{1, 8},   {3, 1},    {20, 8},    {150, 3},   {255, 1},
                            {257, 1}, {4000, 8}, {4000, 15}, {4093, 15}, {6001, 32}};
    for (const auto& c : cases)
    {
        const int width = c[0];
        const int blocks = MP_nlmColumnBlockCount(width, c[1]);
        EXPECT_EQ(blocks % c[1], 0) << width;
        int covered = 0;
        for (int b = 0; b < blocks; ++b)
        {
            int first = -1, end = -1;
            MP_nlmColumnBlock(width, blocks, b, &first, &end);
            EXPECT_EQ(first, covered) << width << " block " << b;
            EXPECT_LE(first, end) << width << " block " << b;
            EXPECT_LE(end - first, MP_NLM_TILE_WIDTH) << width << " block " << b;
            EXPECT_EQ(first % 8, 0) << width << " block " << b;
            covered = end;
        }
        EXPECT_EQ(covered, width);
    }
}

TEST_F(DeNoiseNLMTest, QualityOutsideTheControlRangeUsesTheNearestLevel)
{
    const int W = 30, H = 20;
    const NlmImage src = nlmNoisyImage(W, H);
    for (const SNlmKernel& k : kNlmKernels)
    {
        const NlmImage top = run(k, W, H, src, nlmBlock(k, 0.4f, 1.0f));
        const NlmImage bottom = run(k, W, H, src, nlmBlock(k, 0.4f, 0.0f));
        // 7.5 must behave like quality 1, while -2 and NaN must behave like quality 0.
        EXPECT_EQ(run(k, W, H, src, nlmBlock(k, 0.4f, 7.5f)), top) << k.name;
        EXPECT_EQ(run(k, W, H, src, nlmBlock(k, 0.4f, -2.0f)), bottom) << k.name;
        EXPECT_EQ(run(k, W, H, src, nlmBlock(k, 0.4f, std::nanf(""))), bottom) << k.name;
    }
}

// ---- Layer effect and geometry sets -----------------------------------------------------------

TEST_F(DeNoiseNLMTest, LayerEffectBlendsWithTheSource)
{
    const int W = 40, H = 30;
    const NlmImage src = nlmNoisyImage(W, H);
    const float layers[][2] = {{0.0f, 40.0f}, {2.0f, 100.0f}, {9.0f, 70.0f}}; // type, opacity in percent
    // The exponential's polynomial of degree 3, which keeps the filter within a unit of the
    // definition (FollowsTheDefinition).
    const SOwnExponentialAfter restore;
    MP_setNLMCubicExponential(true);
    for (const SNlmKernel& k : {kLumHD, kHD})
        for (const auto& layer : layers)
        {
            MP_Params P = nlmBlock(k, 0.3f, k.defaultQuality);
            MP_controlsOf(P)[NlmControls::layer] = layer[0];
            MP_controlsOf(P).at(NlmControls::layer, 1) = layer[1];
            const NlmImage ref = referenceFilter(src, W, H, k, 2, 3, 1.0f, P);
            EXPECT_LE(operator_testing::maxDifference(run(k, W, H, src, P), ref), 1)
                << k.name << " type " << layer[0];
        }
}

// The band callbacks on their own, as other kernels of this machinery call them: a task
// given its band words (rows; for the luminance filter task x0 of i1) filters exactly
// that part, and the parts together give the driver's result.
TEST_F(DeNoiseNLMTest, BandCallbacksFilterTheirBandWords)
{
    const int W = 300, H = 37;
    const NlmImage src = nlmNoisyImage(W, H);
    for (const SNlmKernel& k : {kLumHD, kHD})
    {
        MP_Params P = nlmBlock(k, 0.3f, k.defaultQuality);
        const NlmImage expected = run(k, W, H, src, P);
        // The job record and tables as the driver makes them.
        MP_NLMJob job;
        MP_NLMTables tables;
        // Builds the job and tables from the block the way a kernel run would, without running the
        // filter.
        MP_TestNLMJob(k.name, k.chroma, MP_NLMQuality::HD, W, H, src.data(), &P, &job, &tables);
        const int tasks = 3;
        // One slice of task storage per task, three in all. The per-task size is also stored in
        // the job next to the pointer.
        std::vector<float> storage(tasks * MP_nlmTaskStorageFloats(k.chroma, job.K, job.L));
        job.taskStorage = storage.data();
        job.taskStorageFloats = MP_nlmTaskStorageFloats(k.chroma, job.K, job.L);
        NlmImage out(src.size(), 0);
        job.destination = out.data();
        MP_MT_BandArgs args;
        args.params = &P;
        args.job = &job;
        // Uneven bands, 5, 15 and 17 rows, that together cover every row exactly once.
        const int bands[][2] = {{0, 5}, {5, 20}, {20, H}};
        for (int b = 0; b < 3; ++b)
        {
            args.y0 = bands[b][0];
            args.y1 = bands[b][1];
            if (k.chroma)
            {
                args.x0 = b;
                MP_calcDeNoiseHDRows(args);
                continue;
            }
            // Each luminance band is run as three column tasks t of i1 = 3 over the full width;
            // only all three together cover the band.
            for (int t = 0; t < tasks; ++t)
            {
                args.x0 = t;
                args.x1 = W;
                args.i1 = tasks;
                MP_calcDeNoiseLumHDColumnsK2(args);
            }
        }
        // out started at zero, so any pixel that no band or task wrote would fail here.
        EXPECT_EQ(out, expected) << k.name;
    }
}

TEST_F(DeNoiseNLMTest, GeometrySetsLimitTheFilter)
{
    const int W = 60, H = 40;
    const NlmImage src = nlmNoisyImage(W, H);
    for (const SNlmKernel& k : {kLumHD, kLumIterHD, kHD})
    {
        const NlmImage plain = run(k, W, H, src, nlmBlock(k, 0.3f, k.defaultQuality));
        MP_Params P = nlmBlock(k, 0.3f, k.defaultQuality);
        float* set = MP_controlsOf(P).row(k.shift == 1 ? NlmIterControls::geometry : NlmControls::geometry);
        // One additive hard-edged box around the centre, a quarter of each side wide.
        const float values[8] = {1.0f, 0.25f, 0.25f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f};
        std::copy(values, values + 8, set);
        const NlmImage out = run(k, W, H, src, P);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 3;
                const bool inside = std::abs(x - W / 2) < W / 8 && std::abs(y - H / 2) < H / 8;
                const bool outside = std::abs(x - W / 2) > W / 4 + 1 || std::abs(y - H / 2) > H / 4 + 1;
                for (int c = 0; c < 3; ++c)
                {
                    if (inside)
                    {
                        EXPECT_LE(std::abs(int(out[i + c]) - int(plain[i + c])), 1)
                            << k.name << " " << x << "," << y;
                    }
                    if (outside)
                    {
                        EXPECT_LE(std::abs(int(out[i + c]) - int(src[i + c])), 1)
                            << k.name << " " << x << "," << y;
                    }
                }
            }
    }
}

// ---- Runs that cannot or need not work ------------------------------------------------------------

TEST_F(DeNoiseNLMTest, ShortOfMemoryLeavesTheDestinationUntouched)
{
    const int W = 30, H = 20;
    const NlmImage src = nlmNoisyImage(W, H);
    // Filling the destination with 1234 makes any partial write show up as a difference.
    const NlmImage untouched(src.size(), 1234);
    for (const SNlmKernel& k : kNlmKernels)
    {
        // No scratch buffer.
        MP_ClearBuffer();
        MP_SetAllocHook(&helpers_testing::failingAlloc);
        NlmImage dst = untouched;
        MP_Params P = nlmBlock(k, 0.3f, k.defaultQuality);
        EXPECT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), dst.data(), &P), MP_OUTOFMEMORY) << k.name;
        EXPECT_EQ(dst, untouched) << k.name;
        MP_SetAllocHook(nullptr);

        // The scratch buffer is there, the work storage of the tasks is not.
        ASSERT_NE(MP_GetBuffer(static_cast<std::uint64_t>(W) * H * 16), nullptr);
        MP_SetAllocHook(&helpers_testing::failingAlloc);
        P = nlmBlock(k, 0.3f, k.defaultQuality);
        EXPECT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), dst.data(), &P), MP_OUTOFMEMORY) << k.name;
        EXPECT_EQ(dst, untouched) << k.name;
        MP_SetAllocHook(nullptr);
    }
}

namespace
{
// Allocation hook that lets every request through and counts them.
int g_nlmAllocations = 0;
// Lets every request through to std::malloc and counts it; the test resets the counter before the
// runs it measures.
void* countingNlmAlloc(std::size_t bytes)
{
    ++g_nlmAllocations;
    return std::malloc(bytes);
}
} // namespace

TEST_F(DeNoiseNLMTest, RunsAfterTheFirstAskForNoNewMemory)
{
    // A filter run's tables and task storage stay for the next run of any of the
    // family's kernels, as the engine scratch does: a preset's tile preview runs its
    // luminance and chroma filters again and again.
    const int W = 30, H = 20;
    const NlmImage src = nlmNoisyImage(W, H);
    MP_ClearBuffer();
    for (const SNlmKernel& k : kNlmKernels)
        run(k, W, H, src, nlmBlock(k, 0.3f, k.defaultQuality));
    MP_SetAllocHook(&countingNlmAlloc);
    g_nlmAllocations = 0;
    for (const SNlmKernel& k : {kLumHD, kHD, kLumHD, kLumIterHD, kHD})
    {
        MP_Params P = nlmBlock(k, 0.3f, k.defaultQuality);
        NlmImage inPlace = src;
        EXPECT_EQ(MP_TestRunKernel(k.name, W, H, inPlace.data(), inPlace.data(), &P), MP_SUCCESS) << k.name;
        EXPECT_EQ(inPlace, run(k, W, H, src, nlmBlock(k, 0.3f, k.defaultQuality))) << k.name;
    }
    EXPECT_EQ(g_nlmAllocations, 0);
    MP_SetAllocHook(nullptr);
    MP_ClearBuffer();
}

TEST_F(DeNoiseNLMTest, MissingBuffersAndEmptySizesAreRefused)
{
    NlmImage img(30, 5);
    // img holds 30 values of 5, which is 5 × 2 pixels × 3 channels.
    MP_Params P = nlmBlock(kLumHD, 0.3f, 0.2f);
    // A null block or a null source gives MP_ZEROPOINTER; a zero width or a negative height gives
    // MP_NORESOLUTION. None of these calls may touch img.
    EXPECT_EQ(MP_calcPixelDeNoiseLumHD(5, 2, img.data(), img.data(), 6, 6, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelDeNoiseHD(5, 2, nullptr, img.data(), 6, 6, &P), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcPixelDeNoiseLumU2HD(0, 2, img.data(), img.data(), 6, 6, &P), MP_NORESOLUTION);
    EXPECT_EQ(MP_calcPixelDeNoiseUHD(5, -1, img.data(), img.data(), 6, 6, &P), MP_NORESOLUTION);
    EXPECT_EQ(img, NlmImage(30, 5));
}

TEST_F(DeNoiseNLMTest, AbortFlagRunsNothing)
{
    const int W = 20, H = 10;
    const NlmImage src = nlmNoisyImage(W, H);
    // With the abort flag raised, the run still reports MP_SUCCESS but must leave the destination
    // (filled with 77) as it was.
    MP_TestRestore<int> abort(MP_abort, 1);
    for (const SNlmKernel& k : {kLumHD, kHD})
    {
        NlmImage dst(src.size(), 77);
        MP_Params P = nlmBlock(k, 0.3f, k.defaultQuality);
        EXPECT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), dst.data(), &P), MP_SUCCESS);
        EXPECT_EQ(dst, NlmImage(src.size(), 77));
    }
}

TEST_F(DeNoiseNLMTest, ProgressReachesTheEndOfTheSpan)
{
    const int W = 40, H = 30;
    const NlmImage src = nlmNoisyImage(W, H);
    for (const SNlmKernel& k : kNlmKernels)
    {
        MP_UI_ResetGlobalCalculationProgress();
        NlmImage dst(src.size());
        MP_Params P = nlmBlock(k, 0.3f, k.defaultQuality);
        // The run's progress span starts at 0.25 and is 0.5 wide, so a complete run must leave the
        // global progress at 0.75.
        ASSERT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), dst.data(), &P, -1, 0.25f, 0.5f), MP_SUCCESS);
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.75f) << k.name;
    }
    MP_UI_ResetGlobalCalculationProgress();
}

// ---- What the filter is for ---------------------------------------------------------------------

TEST_F(DeNoiseNLMTest, NoiseGoesDownAndTheImageComesCloserToTheClean)
{
    const int W = 96, H = 80;
    const NlmImage clean = cleanImage(W, H);
    // Noise of sigma 0.04 with its own seed, stronger than the default 0.03.
    const NlmImage noisy = addNoise(clean, 0.04, 11);
    for (const SNlmKernel& k : {kLumHD, kHD})
    {
        const NlmImage out = run(k, W, H, noisy, nlmBlock(k, 0.3f, k.defaultQuality));
        // About +10 dB and a fifth of the measured noise at the time of writing.
        const double before = psnr(noisy, clean);
        const double after = psnr(out, clean);
        // A gain of more than 6 dB and a noise estimate below 40 % of the input's leave a margin
        // under the figures in the comment above.
        EXPECT_GT(after, before + 6.0) << k.name << " PSNR " << before << " -> " << after;
        const float noiseBefore = MP_EstimateDeNoise(W, H, noisy.data(), 1);
        const float noiseAfter = MP_EstimateDeNoise(W, H, out.data(), 1);
        EXPECT_LT(noiseAfter, 0.4f * noiseBefore)
            << k.name << " noise " << noiseBefore << " -> " << noiseAfter;
    }
}

// The run's tables are built once for h and the "Maskierung" knots: the weight table holds
// exp(-(i/65535)^2 / h^2), the masking table the spline; the same parameters share one table,
// other ones get their own. The filter's own exponential is within its error of the library's
// (3.03e-2 relatively by the weights interpolated in their float bits; 1.02e-4 by the degree 3
// and a few float steps by the degree 5 it took before, tables of their own) and gives 0 below
// 2^-127 (2^-126 by the polynomials); the library's is kept bit for bit
// (also where the exponential is 0 in float, which the table takes without calling it).
TEST(NLMTables, AreTheExactCurvesKeptPerParameters)
{
    const SOwnExponentialAfter restore;
    MP_Params P{};
    for (int i = 0; i < 6; ++i)
    {
        MP_controlsOf(P).at(NlmControls::masking, 2 * i) = 0.2f * static_cast<float>(i);
        MP_controlsOf(P).at(NlmControls::masking, 2 * i + 1) = 0.1f + 0.15f * static_cast<float>(i);
    }
    std::vector<float> spline(MP_NLM_TABLE_SIZE);
    const float* k = MP_controlsOf(P).row(NlmControls::masking);
    MP_calcCubicSplineTable(0, MP_NLM_TABLE_SIZE, spline.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1],
                            k[3], k[5], k[7], k[9], k[11]);
    for (const bool library : {false, true})
        for (const float h : {0.0005f, 0.004f, 0.0217f, 0.1f, 0.75f, 3.0f})
        {
            MP_setNLMLibraryExponential(library);
            MP_NLMJob job;
            job.h = h;
            job.maskingRow = 2;
            const MP_NLMTables tables = MP_takeNLMTables(job, &P, false);
            MP_setNLMLibraryExponential(!library);
            MP_NLMJob otherJob = job;
            const MP_NLMTables other = MP_takeNLMTables(otherJob, &P, false);
            MP_setNLMLibraryExponential(false);
            MP_setNLMFifthDegreeExponential(true);
            MP_NLMJob fifth = job;
            const MP_NLMTables fifthTables = MP_takeNLMTables(fifth, &P, false);
            MP_setNLMFifthDegreeExponential(false);
            MP_setNLMCubicExponential(true);
            MP_NLMJob cubic = job;
            const MP_NLMTables cubicTables = MP_takeNLMTables(cubic, &P, false);
            MP_setNLMCubicExponential(false);
            ASSERT_TRUE(tables);
            ASSERT_TRUE(other);
            ASSERT_TRUE(fifthTables);
            ASSERT_TRUE(cubicTables);
            EXPECT_NE(tables.weight, other.weight) << "h " << h;
            EXPECT_NE(fifthTables.weight, library ? other.weight : tables.weight) << "h " << h;
            EXPECT_NE(cubicTables.weight, library ? other.weight : tables.weight) << "h " << h;
            EXPECT_NE(cubicTables.weight, fifthTables.weight) << "h " << h;
            const float hh = h * h;
            for (int i = 0; i < MP_NLM_TABLE_SIZE; ++i)
            {
                const float x = static_cast<float>(i) * MP_INV_65535;
                const float e = -(x * x) / hh;
                const float expected = std::exp(e);
                const float got = job.weightTable[i];
                if (library)
                {
                    ASSERT_EQ(std::memcmp(&got, &expected, sizeof expected), 0)
                        << "h " << h << " entry " << i << ": " << got << " against " << expected;
                }
                else
                {
                    // The exponent itself carries a few float steps of |e| (three roundings).
                    const double step = 4e-7 * (1.0 + std::abs(static_cast<double>(e)));
                    ASSERT_NEAR(got, expected, (3.04e-2 + step) * expected + 1.2e-38)
                        << "h " << h << " entry " << i;
                    ASSERT_NEAR(cubic.weightTable[i], expected, (1.02e-4 + step) * expected + 1.2e-38)
                        << "h " << h << " entry " << i << ", degree 3";
                    ASSERT_NEAR(fifth.weightTable[i], expected, step * expected + 1.2e-38)
                        << "h " << h << " entry " << i << ", degree 5";
                }
                ASSERT_EQ(job.maskingTable[i], spline[static_cast<std::size_t>(i)]) << i;
            }
            // Distances are kept below the first entry of the run of 0 weights that ends the
            // table (below its end where the last weight is not 0): every lookup from there
            // on reads that one entry, so the limit must not cut off a weight above 0.
            const int limit = static_cast<int>(job.weightLimit);
            ASSERT_EQ(static_cast<float>(limit), job.weightLimit) << "h " << h;
            ASSERT_GE(limit, 1) << "h " << h;
            ASSERT_LE(limit, MP_NLM_TABLE_SIZE - 1) << "h " << h;
            EXPECT_GT(job.weightTable[limit - 1], 0.0f) << "h " << h << " limit " << limit;
            if (limit < MP_NLM_TABLE_SIZE - 1)
            {
                for (int i = limit; i < MP_NLM_TABLE_SIZE; ++i)
                    ASSERT_EQ(job.weightTable[i], 0.0f) << "h " << h << " entry " << i << " from " << limit;
            }
            // The smallest filter parameters cut the table short, the largest keep all of it
            // (at h = 0.1 the last entries lie below 2^-126, under the library's float limit).
            if (h <= 0.0005f)
            {
                EXPECT_LT(limit, 512) << "h " << h;
            }
            if (h >= (library ? 0.1f : 0.75f))
            {
                EXPECT_EQ(limit, MP_NLM_TABLE_SIZE - 1) << "h " << h;
            }
            MP_setNLMLibraryExponential(library);
            MP_NLMJob again = job;
            const MP_NLMTables kept = MP_takeNLMTables(again, &P, true);
            EXPECT_EQ(kept.weight, tables.weight);
            EXPECT_EQ(kept.masking, tables.masking);
            MP_setNLMLibraryExponential(false);
        }
    MP_NLMJob job;
    job.h = 0.1f;
    job.maskingRow = 2;
    const MP_NLMTables first = MP_takeNLMTables(job, &P, false);
    MP_controlsOf(P).at(NlmControls::masking, 5) += 0.01f;
    const MP_NLMTables other = MP_takeNLMTables(job, &P, false);
    EXPECT_EQ(other.weight, first.weight);
    EXPECT_NE(other.masking, first.masking);
}

} // namespace
