#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseMasked.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_DeNoiseSharpen.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "engine/test_denoise_support.h"
#include "engine/test_state_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

struct SSharpenKernel
{
    const char* name;
    const char* filter;   // the kernel whose result this one builds on
    float extra;          // how much further than the difference the sharpen kernels push
    float defaultQuality; // catalogue default of "Qualität"
    bool masked = false;  // the mask-guided kernels: the filter's rows from 7 on
    float invert = 0.0f;  // their default "Maske invertieren"
    // Weights per channel, and progress below quality level 5 only after every fourth
    // pass, so that the last report can fall short of the end of the span.
    bool perChannel = false;
};

const SSharpenKernel kHDSharpen{MP_Kernel::HDSharpen, MP_Kernel::DeNoiseHD, 0.0f, 0.223f, false, 0.0f, true};
const SSharpenKernel kHDLum{MP_Kernel::HDLumSharpen, MP_Kernel::DeNoiseLumHD, 0.2f, 0.223f};
const SSharpenKernel kUHDLum{MP_Kernel::UHDLumSharpen, MP_Kernel::DeNoiseLumUHD, 0.2f, 0.5f};
const SSharpenKernel kU2HDLum{MP_Kernel::U2HDLumSharpen, MP_Kernel::DeNoiseLumU2HD, 0.2f, 0.195f};
const SSharpenKernel kMaskSharpen{
    MP_Kernel::MaskHDLumSharpen, MP_Kernel::HDLumSharpen, 0.0f, 0.223f, true, 0.0f};
const SSharpenKernel kMaskDeNoise{
    MP_Kernel::MaskDeNoiseLumHD, MP_Kernel::DeNoiseLumHD, 0.0f, 0.223f, true, 1.0f};
const SSharpenKernel kSharpenKernels[] = {kHDSharpen, kHDLum, kUHDLum, kU2HDLum};
const SSharpenKernel kDenoiseSharpenKernels[] = {kHDSharpen, kHDLum,       kUHDLum,
                                                 kU2HDLum,   kMaskSharpen, kMaskDeNoise};

// The plain kernels declare one layout, the mask-guided ones another with the mask's
// controls between quality and masking curve.
using PlainControls = MP_Controls::HDLumSharpen;
using MaskedControls = MP_Controls::MaskHDLumSharpen;
template <class C, class Like> constexpr bool sameControlRows()
{
    return C::strength.row == Like::strength.row && C::quality.row == Like::quality.row &&
           C::masking.row == Like::masking.row && C::layer.row == Like::layer.row &&
           C::geometry.row == Like::geometry.row;
}
static_assert(sameControlRows<MP_Controls::HDSharpen, PlainControls>() &&
              sameControlRows<MP_Controls::UHDLumSharpen, PlainControls>() &&
              sameControlRows<MP_Controls::U2HDLumSharpen, PlainControls>() &&
              sameControlRows<MP_Controls::DeNoiseLumHD, PlainControls>() &&
              sameControlRows<MP_Controls::DeNoiseHD, PlainControls>() &&
              sameControlRows<MP_Controls::DeNoiseLumUHD, PlainControls>() &&
              sameControlRows<MP_Controls::DeNoiseLumU2HD, PlainControls>() &&
              sameControlRows<MP_Controls::MaskDeNoiseLumHD, MaskedControls>() &&
              MaskedControls::strength.row == PlainControls::strength.row &&
              MaskedControls::quality.row == PlainControls::quality.row);

int curveRow(const SSharpenKernel& k)
{
    return k.masked ? MaskedControls::masking.row : PlainControls::masking.row;
}
int layerRow(const SSharpenKernel& k)
{
    return k.masked ? MaskedControls::layer.row : PlainControls::layer.row;
}
int geometryRow(const SSharpenKernel& k)
{
    return k.masked ? MaskedControls::geometry.row : PlainControls::geometry.row;
}
// How far a sample the kernel leaves alone may come back: the float round trip can
// lose one unit, which the mask gain of the mask-guided kernels (up to 1.75) makes two.
int unchangedTolerance(const SSharpenKernel& k)
{
    return k.masked ? 2 : 1;
}

// A block as the pipeline fills it, with the catalogue defaults of the mask controls
// (the denoise variant inverts its mask by default), a flat "Maskierung" curve and a
// normal layer at full opacity.
MP_Params denoiseSharpenBlock(const SSharpenKernel& k, float strength, float quality, float curve = 1.0f)
{
    MP_Params P = *newKernelParams();
    P.previewscalingfactor = 1.0f;
    MP_controlsOf(P)[PlainControls::strength] = strength;
    MP_controlsOf(P)[PlainControls::quality] = quality;
    if (k.masked)
    {
        const auto controls = MP_controlsOf(P);
        controls[MaskedControls::details] = 0.5f;
        controls[MaskedControls::maskSmoothing] = 0.1f;
        controls[MaskedControls::luminance] = 0.5f;
        controls[MaskedControls::invert] = k.invert;
        controls[MaskedControls::showMask] = 0.0f;
    }
    setFlatSpline(P, curveRow(k), curve);
    setLayer(P, layerRow(k), 0, 100.0f);
    return P;
}

// The kernel whose result a kernel builds on, and for a mask-guided kernel the block
// of that plain kernel: the curve and layer rows moved up to 2 and 3.
SSharpenKernel filterOf(const SSharpenKernel& k)
{
    return {k.filter, nullptr, 0.0f, k.defaultQuality};
}

MP_Params filterBlock(const SSharpenKernel& masked, const MP_Params& P)
{
    const auto from = MP_controlsOf(&P);
    MP_Params Q =
        denoiseSharpenBlock(filterOf(masked), from[MaskedControls::strength], from[MaskedControls::quality]);
    std::copy_n(from.row(MaskedControls::masking), 12, MP_controlsOf(Q).row(PlainControls::masking));
    std::copy_n(from.row(MaskedControls::layer), 2, MP_controlsOf(Q).row(PlainControls::layer));
    return Q;
}

// Left half a smooth ramp with light noise, right half a fine checkerboard: flat and
// detailed areas for the detail mask.
TestImage flatAndDetail(int W, int H)
{
    TestImage img = noisyImage(W, H, 300);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
        {
            const bool on = ((x / 2) + (y / 2)) % 2 == 0;
            uint16_t* p = pixelAt(img, W, x, y);
            p[0] = on ? 52000 : 14000;
            p[1] = on ? 50000 : 16000;
            p[2] = on ? 47000 : 12000;
        }
    return img;
}

// A vertical step from dark to bright at column W / 2.
TestImage stepImage(int W, int H, uint16_t dark, uint16_t bright)
{
    TestImage img = flatImage(W, H, dark, dark, dark);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            std::fill_n(pixelAt(img, W, x, y), 3, bright);
    return img;
}

int s_allocations = 0;
int s_failAt = 0;

// Fails the s_failAt-th allocation (counting from 1), passes the others to malloc.
void* failNth(std::size_t bytes)
{
    return ++s_allocations == s_failAt ? nullptr : std::malloc(bytes);
}

class DeNoiseSharpenTest : public DeNoiseKernelTest
{
protected:
    void SetUp() override
    {
        DeNoiseKernelTest::SetUp();
        // The filters the expectations are computed with.
        ASSERT_EQ(MP_registerKernelFamilies(MP_kernelDrivers()), 0);
    }
    void TearDown() override
    {
        MP_UI_SetOptionFlags(m_flags);
        DeNoiseKernelTest::TearDown();
    }

    // Runs the kernel by name into a new image, as a stage with the progress span
    // 0.25..0.75, which a finished run reaches.
    TestImage run(const SSharpenKernel& k, const TestImage& src, int W, int H, MP_Params P)
    {
        TestImage out(src.size());
        MP_UI_ResetGlobalCalculationProgress();
        EXPECT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), out.data(), &P, -1, 0.25f, 0.5f), MP_SUCCESS)
            << k.name;
        const float progress = MP_UI_GetGlobalCalculationProgress();
        if (k.perChannel)
        {
            EXPECT_GT(progress, 0.25f) << k.name;
            EXPECT_LE(progress, 0.75f) << k.name;
        }
        else
        {
            EXPECT_FLOAT_EQ(progress, 0.75f) << k.name;
        }
        MP_UI_ResetGlobalCalculationProgress();
        return out;
    }

    int m_flags = MP_UI_GetOptionFlags();
};

// ---- The sharpen kernels against the filter they build on --------------------------------

struct SMeanCase
{
    SSharpenKernel kernel;
    float quality;
    int W, H;
};

class DeNoiseSharpenMeanTest : public DeNoiseSharpenTest, public testing::WithParamInterface<SMeanCase>
{
};

// Each sharpen kernel pushes the pixel away from the mean that its filter (same
// tables, same weights) moves it to: S = 2 c0 - E, then S + extra (S - c0), clamped.
TEST_P(DeNoiseSharpenMeanTest, PushesAwayFromTheFilterMean)
{
    const SMeanCase& c = GetParam();
    const TestImage src = noisyImage(c.W, c.H, 2500);
    MP_Params P = denoiseSharpenBlock(c.kernel, 0.4f, c.quality);
    const TestImage out = run(c.kernel, src, c.W, c.H, P);
    const SSharpenKernel filter = filterOf(c.kernel);
    const TestImage mean = run(filter, src, c.W, c.H, denoiseSharpenBlock(filter, 0.4f, c.quality));

    int worst = 0;
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        // The stored mean lost up to one unit, which the push multiplies.
        const double c0 = src[i] / 65535.0;
        const double S = 2.0 * c0 - mean[i] / 65535.0;
        const double expected = std::clamp(S + c.kernel.extra * (S - c0), 0.0, 1.0) * 65535.0;
        worst = std::max(worst, static_cast<int>(std::abs(out[i] - expected)));
    }
    EXPECT_LE(worst, 3) << c.kernel.name;
    EXPECT_GT(maxDifference(out, src), 2000) << "sharpening must change a noisy image";
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, DeNoiseSharpenMeanTest,
    testing::Values(SMeanCase{kHDSharpen, 0.0f, 30, 20}, SMeanCase{kHDSharpen, 0.223f, 41, 27},
                    SMeanCase{kHDLum, 0.0f, 30, 20}, SMeanCase{kHDLum, 1.0f, 41, 27},
                    SMeanCase{kUHDLum, 0.5f, 40, 36}, SMeanCase{kU2HDLum, 0.195f, 50, 30},
                    SMeanCase{kHDLum, 0.223f, 1, 25}, SMeanCase{kHDSharpen, 0.223f, 25, 1}));

// A low step (the sharpen weights count candidates whose patches differ by little) near
// black and one near white: the two sides of the edge move apart, and what would leave
// the sample range stops at 0 or 65535, never wrapping to the other side.
TEST_F(DeNoiseSharpenTest, EdgeContrastRisesAndClampsToTheSampleRange)
{
    const int W = 40, H = 24;
    const uint16_t steps[][2] = {{600, 4600}, {60935, 64935}};
    for (const SSharpenKernel& k : {kHDSharpen, kHDLum, kUHDLum, kU2HDLum, kMaskSharpen})
        for (const auto& step : steps)
        {
            const int dark = step[0], bright = step[1];
            const TestImage out = run(k, stepImage(W, H, step[0], step[1]), W, H,
                                      denoiseSharpenBlock(k, 1.0f, k.defaultQuality));
            int lowest = 65535, highest = 0;
            for (int y = 0; y < H; ++y)
            {
                const uint16_t* row = out.data() + static_cast<std::size_t>(y) * W * 3;
                for (int x = 0; x < W; ++x)
                {
                    const int v = row[x * 3];
                    if (x < W / 2)
                        EXPECT_LE(v, dark) << k.name << " " << x << "," << y;
                    else
                        EXPECT_GE(v, bright - unchangedTolerance(k)) << k.name << " " << x << "," << y;
                    lowest = std::min(lowest, v);
                    highest = std::max(highest, v);
                }
                EXPECT_LT(row[(W / 2 - 1) * 3], dark - 300) << k.name << " dark side, row " << y;
                EXPECT_GT(row[(W / 2) * 3], bright + 300) << k.name << " bright side, row " << y;
            }
            if (dark < 32768)
                EXPECT_EQ(lowest, 0) << k.name;
            else
                EXPECT_EQ(highest, 65535) << k.name;
        }
}

// ---- Properties every kernel keeps ---------------------------------------------------------

TEST_F(DeNoiseSharpenTest, UniformImageStaysUniform)
{
    const int W = 23, H = 17;
    const TestImage src = flatImage(W, H, 30000, 20001, 65535);
    for (const SSharpenKernel& k : kDenoiseSharpenKernels)
        for (float quality : {0.0f, k.defaultQuality, 1.0f})
        {
            const TestImage out = run(k, src, W, H, denoiseSharpenBlock(k, 0.8f, quality));
            EXPECT_LE(maxDifference(out, src), unchangedTolerance(k)) << k.name << " q=" << quality;
        }
}

TEST_F(DeNoiseSharpenTest, StrengthZeroOrZeroCurveGivesTheInput)
{
    // Strength 0 keeps only candidates whose patch matches to 1/65535: grey values at
    // least 1000 apart leave each pixel with candidates of its own value.
    const int W = 31, H = 19;
    TestImage src(static_cast<std::size_t>(W) * H * 3);
    unsigned seed = 5;
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        seed = seed * 1103515245u + 12345u;
        src[i] = src[i + 1] = src[i + 2] = static_cast<uint16_t>(3000 + 1000 * ((seed >> 16) % 60));
    }
    for (const SSharpenKernel& k : kDenoiseSharpenKernels)
    {
        EXPECT_LE(maxDifference(run(k, src, W, H, denoiseSharpenBlock(k, 0.0f, k.defaultQuality)), src), 1)
            << k.name;
        EXPECT_LE(maxDifference(run(k, src, W, H, denoiseSharpenBlock(k, 0.7f, k.defaultQuality, 0.0f)), src),
                  1)
            << k.name;
    }
}

TEST_F(DeNoiseSharpenTest, InPlaceAndThreadCountsGiveTheSameBytes)
{
    const int W = 150, H = 37;
    const TestImage src = flatAndDetail(W, H);
    for (const SSharpenKernel& k : kDenoiseSharpenKernels)
        for (int flags : {0, 0x100})
        {
            if (flags != 0 && !k.masked) continue;
            MP_UI_SetOptionFlags(flags);
            const MP_Params P = denoiseSharpenBlock(k, 0.5f, k.defaultQuality);
            MP_thread_count = 1;
            const TestImage one = run(k, src, W, H, P);
            for (int threads : {3, 8})
            {
                MP_thread_count = threads;
                EXPECT_EQ(run(k, src, W, H, P), one) << k.name << " threads=" << threads;
            }
            TestImage inPlace = src;
            MP_Params Q = P;
            ASSERT_EQ(MP_TestRunKernel(k.name, W, H, inPlace.data(), inPlace.data(), &Q), MP_SUCCESS);
            EXPECT_EQ(inPlace, one) << k.name << " in place, flags " << flags;
        }
}

TEST_F(DeNoiseSharpenTest, QualityOutsideTheControlRangeUsesTheNearestLevel)
{
    const int W = 30, H = 20;
    const TestImage src = noisyImage(W, H, 2000);
    for (const SSharpenKernel& k : kDenoiseSharpenKernels)
    {
        const TestImage top = run(k, src, W, H, denoiseSharpenBlock(k, 0.5f, 1.0f));
        const TestImage bottom = run(k, src, W, H, denoiseSharpenBlock(k, 0.5f, 0.0f));
        EXPECT_EQ(run(k, src, W, H, denoiseSharpenBlock(k, 0.5f, 7.5f)), top) << k.name;
        EXPECT_EQ(run(k, src, W, H, denoiseSharpenBlock(k, 0.5f, 1e9f)), top) << k.name;
        EXPECT_EQ(run(k, src, W, H, denoiseSharpenBlock(k, 0.5f, -2.0f)), bottom) << k.name;
        EXPECT_EQ(run(k, src, W, H, denoiseSharpenBlock(k, 0.5f, std::nanf(""))), bottom) << k.name;
    }
}

// Luminance weights that sum to nearly 2 put the luminance, and so the "Maskierung"
// and weight indices, far above the tables: they stay at the tables' last entries.
TEST_F(DeNoiseSharpenTest, TableIndicesStayInsideTheTables)
{
    const int W = 30, H = 20;
    const TestImage src = noisyImage(W, H, 3000);
    for (const SSharpenKernel& k : kDenoiseSharpenKernels)
    {
        MP_Params P = denoiseSharpenBlock(k, 0.9f, 1.0f, 0.0f);
        P.lumr = P.lumg = P.lumb = 0.65f;
        EXPECT_LE(maxDifference(run(k, src, W, H, P), src), unchangedTolerance(k)) << k.name;
        P = denoiseSharpenBlock(k, 0.9f, 1.0f);
        P.lumr = P.lumg = P.lumb = 0.65f;
        EXPECT_GT(maxDifference(run(k, src, W, H, P), src), 100) << k.name;
    }
}

// ---- Runs that cannot work --------------------------------------------------------------------

// Whichever of the kernel's own blocks is missing (the float copy, the filter tasks'
// storage, and for the mask-guided kernels the filter result and the two planes), the
// run reports it before writing anything and leaves nothing allocated.
TEST_F(DeNoiseSharpenTest, ShortOfMemoryLeavesTheDestinationUntouched)
{
    const int W = 30, H = 20;
    const TestImage src = noisyImage(W, H, 2000);
    const TestImage untouched(src.size(), 1234);
    for (const SSharpenKernel& k : kDenoiseSharpenKernels)
    {
        // Allocations of a run from an empty scratch buffer: the first ones are the kernel's own.
        MP_ClearBuffer();
        s_allocations = 0;
        s_failAt = 0;
        MP_SetAllocHook(&failNth);
        MP_Params P = denoiseSharpenBlock(k, 0.3f, k.defaultQuality);
        TestImage dst = untouched;
        ASSERT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), dst.data(), &P), MP_SUCCESS);
        const int own = k.masked ? 5 : 2;
        ASSERT_GE(s_allocations, own) << k.name;
        for (s_failAt = 1; s_failAt <= own; ++s_failAt)
        {
            MP_ClearBuffer();
            s_allocations = 0;
            dst = untouched;
            P = denoiseSharpenBlock(k, 0.3f, k.defaultQuality);
            EXPECT_EQ(MP_TestRunKernel(k.name, W, H, src.data(), dst.data(), &P), MP_OUTOFMEMORY)
                << k.name << " allocation " << s_failAt;
            EXPECT_EQ(dst, untouched) << k.name << " allocation " << s_failAt;
        }
        MP_SetAllocHook(nullptr);
    }
}

TEST_F(DeNoiseSharpenTest, MissingBuffersAndEmptySizesAreRefused)
{
    TestImage img(30, 5);
    MP_Params P = denoiseSharpenBlock(kHDLum, 0.3f, 0.2f);
    for (const SSharpenKernel& k : kDenoiseSharpenKernels)
    {
        const MP_KernelDriver driver = MP_kernelDrivers().driver(k.name);
        ASSERT_NE(driver, nullptr) << k.name;
        EXPECT_EQ(driver(5, 2, img.data(), img.data(), 6, 6, nullptr), MP_ZEROPOINTER) << k.name;
        EXPECT_EQ(driver(5, 2, nullptr, img.data(), 6, 6, &P), MP_ZEROPOINTER) << k.name;
        EXPECT_EQ(driver(0, 2, img.data(), img.data(), 6, 6, &P), MP_NORESOLUTION) << k.name;
        EXPECT_EQ(driver(5, -1, img.data(), img.data(), 6, 6, &P), MP_NORESOLUTION) << k.name;
    }
    EXPECT_EQ(img, TestImage(30, 5));
}

// ---- Layer effect and geometry sets ---------------------------------------------------------------

TEST_F(DeNoiseSharpenTest, LayerOpacityMixesWithTheSource)
{
    const int W = 36, H = 24;
    const TestImage src = noisyImage(W, H, 2500);
    for (const SSharpenKernel& k : {kHDSharpen, kHDLum})
    {
        const TestImage full = run(k, src, W, H, denoiseSharpenBlock(k, 0.5f, k.defaultQuality));
        MP_Params P = denoiseSharpenBlock(k, 0.5f, k.defaultQuality);
        setLayer(P, layerRow(k), 0, 40.0f);
        const TestImage out = run(k, src, W, H, P);
        int worst = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            worst = std::max(worst, static_cast<int>(std::abs(out[i] - (0.4 * full[i] + 0.6 * src[i]))));
        EXPECT_LE(worst, 2) << k.name;
    }
}

TEST_F(DeNoiseSharpenTest, GeometrySetsLimitTheEffect)
{
    const int W = 60, H = 40;
    const TestImage src = flatAndDetail(W, H);
    for (const SSharpenKernel& k : {kHDSharpen, kHDLum, kMaskSharpen, kMaskDeNoise})
    {
        MP_Params P = denoiseSharpenBlock(k, 0.6f, k.defaultQuality);
        // One additive hard-edged box around the centre, a quarter of each side wide.
        setGeometrySet(P, geometryRow(k), {0, 1.0f, 0.25f, 0.25f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f});
        const TestImage out = run(k, src, W, H, P);
        int insideChange = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
            {
                const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 3;
                const bool inside = std::abs(x - W / 2) < W / 8 && std::abs(y - H / 2) < H / 8;
                const bool outside = std::abs(x - W / 2) > W / 4 + 1 || std::abs(y - H / 2) > H / 4 + 1;
                for (int c = 0; c < 3; ++c)
                {
                    const int d = std::abs(int(out[i + c]) - int(src[i + c]));
                    if (inside) insideChange = std::max(insideChange, d);
                    if (outside)
                    {
                        EXPECT_LE(d, unchangedTolerance(k)) << k.name << " " << x << "," << y;
                    }
                }
            }
        EXPECT_GT(insideChange, 100) << k.name;
    }
}

// ---- The mask-guided kernels --------------------------------------------------------------------

// The mask at full display: grey (mask x 16383) >> 14, less at most one unit.
std::vector<int> shownMask(const TestImage& shown)
{
    std::vector<int> mask(shown.size() / 3);
    for (std::size_t i = 0; i < mask.size(); ++i)
    {
        EXPECT_EQ(shown[i * 3], shown[i * 3 + 1]);
        EXPECT_EQ(shown[i * 3], shown[i * 3 + 2]);
        mask[i] = std::min(65535, (shown[i * 3] + 1) * 16384 / 16383);
    }
    return mask;
}

// The result is the source moved toward the plain filter's result by the mask times
// the gain; "Maske invertieren" inverts the mask, "Maske anzeigen" lays it over as grey.
TEST_F(DeNoiseSharpenTest, MaskBlendsTheFilterResultWithItsGain)
{
    const int W = 48, H = 32;
    const TestImage src = flatAndDetail(W, H);
    for (const SSharpenKernel& k : {kMaskSharpen, kMaskDeNoise})
    {
        std::vector<int> masks[2];
        for (int invert = 0; invert < 2; ++invert)
        {
            MP_Params P = denoiseSharpenBlock(k, 0.5f, k.defaultQuality);
            MP_controlsOf(P)[MaskedControls::invert] = invert != 0 ? 0.6f : 0.59f;
            const TestImage out = run(k, src, W, H, P);
            const TestImage filtered = run(filterOf(k), src, W, H, filterBlock(k, P));
            MP_Params show = P;
            MP_controlsOf(show)[MaskedControls::showMask] = 1.0f;
            const TestImage full = run(k, src, W, H, show);
            masks[invert] = shownMask(full);
            const auto& mask = masks[invert];
            EXPECT_GT(*std::max_element(mask.begin(), mask.end()), 60000) << k.name;
            EXPECT_LT(*std::min_element(mask.begin(), mask.end()), 5000) << k.name;

            const int factor = static_cast<int>((0.75f * 0.5f + 1.0f) * 256.0f);
            int worst = 0;
            for (std::size_t i = 0; i < src.size(); ++i)
            {
                const int m = (mask[i / 3] * factor) >> 10;
                const int s = src[i];
                const int expected = std::clamp(s + (((filtered[i] - s) * m) >> 14), 0, 65535);
                worst = std::max(worst, std::abs(out[i] - expected));
            }
            EXPECT_LE(worst, 2) << k.name << " invert " << invert;

            // Half display: half way between the result and the grey mask; an amount of
            // 2 / 16384 or less shows nothing.
            MP_controlsOf(show)[MaskedControls::showMask] = 0.5f;
            const TestImage half = run(k, src, W, H, show);
            worst = 0;
            for (std::size_t i = 0; i < src.size(); ++i)
                worst = std::max(worst, std::abs(2 * half[i] - (out[i] + full[i])));
            EXPECT_LE(worst, 4) << k.name;
            MP_controlsOf(show)[MaskedControls::showMask] = 2.5f / 16384.0f;
            EXPECT_EQ(run(k, src, W, H, show), out) << k.name;
        }
        for (std::size_t i = 0; i < masks[0].size(); ++i)
            EXPECT_NEAR(masks[0][i] + masks[1][i], 65535, 8) << k.name << " " << i;
    }
}

// With the defaults the denoise variant inverts its mask: the flat half takes the
// filter result, the detailed half keeps the source.
TEST_F(DeNoiseSharpenTest, MaskedDeNoiseSmoothsFlatAreasAndKeepsDetail)
{
    const int W = 64, H = 40;
    const TestImage src = flatAndDetail(W, H);
    const TestImage out = run(kMaskDeNoise, src, W, H, denoiseSharpenBlock(kMaskDeNoise, 0.5f, 0.223f));
    const TestImage filtered =
        run(filterOf(kMaskDeNoise), src, W, H,
            filterBlock(kMaskDeNoise, denoiseSharpenBlock(kMaskDeNoise, 0.5f, 0.223f)));
    double flatChange = 0.0, detailChange = 0.0, flatFilter = 0.0;
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x)
            for (int c = 0; c < 3; ++c)
            {
                const std::size_t i = (static_cast<std::size_t>(y) * W + x) * 3 + c;
                if (x < W / 2 - 4)
                {
                    flatChange += std::abs(out[i] - src[i]);
                    flatFilter += std::abs(filtered[i] - src[i]);
                }
                if (x > W / 2 + 4) detailChange += std::abs(out[i] - src[i]);
            }
    EXPECT_GT(flatChange, 0.7 * flatFilter);
    EXPECT_LT(detailChange, 0.05 * flatChange);
}

// Option bits without the guide's channel weights build no guide: the luminance is
// the plain one, as without option bits.
TEST_F(DeNoiseSharpenTest, GuideImageOnlyWhenItsWeightsAreAskedFor)
{
    const int W = 48, H = 32;
    const TestImage src = flatAndDetail(W, H);
    MP_Params P = denoiseSharpenBlock(kMaskSharpen, 0.5f, 0.223f);
    MP_controlsOf(P)[MaskedControls::showMask] = 1.0f; // which the luminance shapes
    const TestImage plain = run(kMaskSharpen, src, W, H, P);
    MP_UI_SetOptionFlags(0x10);
    EXPECT_EQ(run(kMaskSharpen, src, W, H, P), plain);
    MP_UI_SetOptionFlags(0x300);
    EXPECT_NE(run(kMaskSharpen, src, W, H, P), plain);
}

} // namespace
