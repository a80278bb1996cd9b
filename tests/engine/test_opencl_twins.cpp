// Device twins of the denoise kernels: run by name on the processor device (calc
// mode 2) and compared with their CPU drivers.

#include "test_opencl_support.h"

#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "operator_testing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using TwinImage = std::vector<uint16_t>;

// One width for every device run: the device compiles per launch width.
constexpr int kTwinWidth = 24;

// A colour gradient (or flat grey) with noise of the given amplitude (0..1).
TwinImage twinNoisyImage(int width, int height, float amplitude, unsigned seed, bool gradient = true)
{
    TwinImage image(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
            {
                seed = seed * 1103515245u + 12345u;
                const float noise = (static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f - 0.5f) * amplitude;
                const float base =
                    !gradient ? 0.5f
                              : 0.2f + 0.5f * static_cast<float>(x + c * 3) / static_cast<float>(width) +
                                    0.1f * static_cast<float>(y % 7) / 7.0f;
                const float v = std::clamp(base + noise, 0.0f, 1.0f);
                image[(static_cast<size_t>(y) * width + x) * 3 + c] = static_cast<uint16_t>(v * 65535.0f);
            }
    return image;
}

// Mean absolute difference between neighbouring pixels: how noisy an image is.
double twinRoughness(const TwinImage& image)
{
    double sum = 0.0;
    for (size_t i = 3; i < image.size(); ++i)
        sum += std::abs(static_cast<int>(image[i]) - static_cast<int>(image[i - 3]));
    return sum / static_cast<double>(image.size());
}

// A denoise kernel with its controls: the strength its first slider, the quality its
// second, then the "Maskierung" curve, the layer effect and the geometry rows from maskingRow on.
// Colour smooth (maskingRow -1) has the tone colour in row 2 in place of a curve.
struct STwin
{
    const char* name;
    int maskingRow;
    float quality;
};
constexpr int kToneRow = -1;

MP_Params twinBlock(const STwin& k, float strength, float curve = 1.0f)
{
    // As the pipeline fills a fresh block, then the kernel's controls.
    MP_Params P{};
    P.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&P.lumr, &P.lumg, &P.lumb);
    P.previewscalingfactor = 1.0f;
    P.kernel_exponent = MP_UI_GetKernelExponent();
    // Its first slider the strength (the radius of the edge-aware ones), its second the
    // quality (their strength).
    const float sliders[] = {strength, k.quality};
    for (int n = 0; n < 2; ++n)
    {
        const SKernelControl* slider = operator_testing::declaredSlider(k.name, n);
        EXPECT_NE(slider, nullptr) << k.name;
        if (slider != nullptr) MP_controlsOf(P)[*slider] = sliders[n];
    }
    int layerRow = 3;
    if (k.maskingRow == kToneRow)
    {
        const SKernelControl* tone = MP_findControl(k.name, "tone");
        EXPECT_NE(tone, nullptr) << k.name;
        if (tone != nullptr) // white: neutral tones
            for (int c = 0; c < 3; ++c)
                MP_controlsOf(P).at(*tone, c) = 1.0f;
    }
    else
    {
        for (int i = 0; i < 6; ++i)
        {
            P.p[k.maskingRow][2 * i] = 0.2f * static_cast<float>(i);
            P.p[k.maskingRow][2 * i + 1] = curve;
        }
        layerRow = k.maskingRow + 1;
    }
    P.p[layerRow][0] = 0.0f;
    P.p[layerRow][1] = 100.0f;
    return P;
}

class OpenCLTwinTest : public OpenCLDeviceTest
{
protected:
    void SetUp() override
    {
        OpenCLDeviceTest::SetUp();
        // The CPU drivers read the tables engine start-up fills (the exponential
        // behind every spatial weight): without them each weight is 0 and the
        // edge-aware kernels hand the source back.
        MP_InitLookupTables();
    }

    // Runs the kernel in place on the device, or on the CPU when cpu is set.
    TwinImage run(const STwin& k, const TwinImage& source, int height, MP_Params P, bool cpu = false)
    {
        TwinImage image = source;
        MP_UI_SetCalcForceMode(cpu ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
        int result = -1;
        lastOutput = capturedOutput(
            [&]
            {
                result = manager->executeKernel(k.name, kTwinWidth, height, image.data(), image.data(), 6, 6,
                                                &P, -1, 0.0f, 1.0f, true, true);
            });
        EXPECT_EQ(result, 0) << k.name << lastOutput;
        EXPECT_EQ(lastOutput.find("ERROR"), std::string::npos) << k.name << lastOutput;
        if (!cpu)
        {
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU) << k.name;
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return image;
    }

    std::string lastOutput;
};

const STwin kNLMTwins[] = {
    {MP_Kernel::DeNoiseLumHD, 2, 0.223f},   {MP_Kernel::DeNoiseLumHD, 2, 0.0f},
    {MP_Kernel::DeNoiseLumUHD, 2, 0.0f},    {MP_Kernel::DeNoiseLumU2HD, 2, 0.1f},
    {MP_Kernel::DeNoiseLumIterHD, 3, 0.5f}, {MP_Kernel::DeNoiseHD, 2, 0.223f},
    {MP_Kernel::DeNoiseHD, 2, 0.0f},        {MP_Kernel::DeNoiseUHD, 2, 0.0f},
    {MP_Kernel::DeNoiseU2HD, 2, 0.1f},
};
} // namespace

TEST_F(OpenCLTwinTest, NonLocalMeansTwinsMatchTheirCpuDrivers)
{
    const int height = 20;
    const TwinImage source = twinNoisyImage(kTwinWidth, height, 0.15f, 3);
    for (const STwin& k : kNLMTwins)
    {
        const MP_Params P = twinBlock(k, 0.8f);
        const TwinImage device = run(k, source, height, P);
        const TwinImage cpu = run(k, source, height, P, true);
        EXPECT_LE(operator_testing::maxDifference(device, cpu), 2) << k.name << " " << k.quality;
        EXPECT_LT(twinRoughness(device), 0.8 * twinRoughness(source)) << k.name;

        // A flat "Maskierung" curve at 0 keeps the source on the device too.
        EXPECT_LE(operator_testing::maxDifference(run(k, source, height, twinBlock(k, 0.8f, 0.0f)), source),
                  1)
            << k.name;
    }
}

const STwin kSharpenTwins[] = {
    {MP_Kernel::HDSharpen, 2, 0.223f},
    {MP_Kernel::HDLumSharpen, 2, 0.223f},
    {MP_Kernel::UHDLumSharpen, 2, 0.0f},
    {MP_Kernel::U2HDLumSharpen, 2, 0.1f},
};

// Mean distance of the channels from their own mean: the colour noise of a grey image.
double colourfulness(const TwinImage& image)
{
    double sum = 0.0;
    for (size_t i = 0; i < image.size(); i += 3)
    {
        const double m = (image[i] + image[i + 1] + image[i + 2]) / 3.0;
        sum += std::abs(image[i] - m) + std::abs(image[i + 1] - m) + std::abs(image[i + 2] - m);
    }
    return sum / static_cast<double>(image.size());
}

// Radius in row 0, strength in row 1 (given as "quality" here).
const STwin kEdgeAwareTwins[] = {
    {MP_Kernel::DeNoiseColor, 2, 1.0f},       {MP_Kernel::DeNoiseFlatten, 2, 0.5f},
    {MP_Kernel::ColorClouds, 2, 0.5f},        {MP_Kernel::DeNoiseBanding, 2, 0.5f},
    {MP_Kernel::ColorSmooth, kToneRow, 1.0f},
};

// Sum of the absolute changes the kernel made.
double change(const TwinImage& result, const TwinImage& source)
{
    double sum = 0.0;
    for (size_t i = 0; i < source.size(); ++i)
        sum += std::abs(static_cast<int>(result[i]) - static_cast<int>(source[i]));
    return sum;
}

TEST_F(OpenCLTwinTest, UniformImagesStayUniform)
{
    const int height = 12;
    const TwinImage source(static_cast<size_t>(kTwinWidth) * height * 3, 23456);
    std::vector<STwin> twins(std::begin(kNLMTwins), std::end(kNLMTwins));
    twins.insert(twins.end(), std::begin(kSharpenTwins), std::end(kSharpenTwins));
    twins.insert(twins.end(), std::begin(kEdgeAwareTwins), std::end(kEdgeAwareTwins));
    for (const STwin& k : twins)
    {
        const MP_Params P = twinBlock(k, 1.0f);
        EXPECT_LE(operator_testing::maxDifference(run(k, source, height, P), source), 1) << k.name;
        // The CPU flatten divides by the luminance plus 0.001: uniform, a little darker.
        const TwinImage cpu = run(k, source, height, P, true);
        const auto [lo, hi] = std::minmax_element(cpu.begin(), cpu.end());
        EXPECT_LE(*hi - *lo, 1) << k.name;
        EXPECT_NEAR(*lo, 23456, 70) << k.name;
    }
}

// At a unit multiplier of 0.5 the U2HD influence radius (100) gives 50 rows of
// stripe margin, less than its reach K + L = 52 at the top quality level.
TEST_F(OpenCLTwinTest, StripedLuminanceRunsShowNoSeams)
{
    MP_UI_SetUnitKernelMultiplier(0.5f);
    const int height = 1040;
    const TwinImage source = twinNoisyImage(kTwinWidth, height, 0.3f, 11);
    const STwin k{MP_Kernel::DeNoiseLumU2HD, 2, 1.0f};
    MP_UI_SetTimingOutput(1);
    const TwinImage whole = run(k, source, height, twinBlock(k, 1.0f));
    EXPECT_NE(lastOutput.find("/OCL_CPU/komplett"), std::string::npos) << lastOutput;

    // Below the whole image (12 bytes a pixel), above one stripe with its margins.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.8 * 12.0 * kTwinWidth * height);
    const TwinImage striped = run(k, source, height, twinBlock(k, 1.0f));
    EXPECT_NE(lastOutput.find("/OCL_CPU/zerlegt"), std::string::npos) << lastOutput;
    EXPECT_EQ(operator_testing::maxDifference(striped, whole), 0);
}

// The chroma U2HD twin searches as far as its level says; the CPU stops at 20.
TEST_F(OpenCLTwinTest, ChromaU2HDTwinSearchesBeyondTheCpuLimit)
{
    const int height = 48;
    const TwinImage source = twinNoisyImage(kTwinWidth, height, 0.15f, 7);
    const STwin at20{MP_Kernel::DeNoiseU2HD, 2, 19.0f / 49.0f};
    const STwin at35{MP_Kernel::DeNoiseU2HD, 2, 34.0f / 49.0f};
    const TwinImage cpu20 = run(at20, source, height, twinBlock(at20, 0.8f), true);
    EXPECT_EQ(run(at35, source, height, twinBlock(at35, 0.8f), true), cpu20);
    const TwinImage device20 = run(at20, source, height, twinBlock(at20, 0.8f));
    EXPECT_LE(operator_testing::maxDifference(device20, cpu20), 2);
    EXPECT_GT(operator_testing::maxDifference(run(at35, source, height, twinBlock(at35, 0.8f)), device20),
              100);
}

// The device sharpens each channel with h scaled by 0.2 where the CPU takes 0.27:
// dissimilar candidates count less, the mean stays nearer the pixel, and the
// image changes less.
TEST_F(OpenCLTwinTest, HDSharpenTwinIsWeakerThanTheCpu)
{
    const int height = 16;
    const TwinImage source = twinNoisyImage(kTwinWidth, height, 0.6f, 5);
    const STwin k = kSharpenTwins[0];
    MP_Params P = twinBlock(k, 1.0f);
    P.previewscalingfactor = 0.75f;
    const double device = change(run(k, source, height, P), source);
    const double cpu = change(run(k, source, height, P, true), source);
    EXPECT_GT(device, 0.0);
    EXPECT_LT(device, 0.9 * cpu);
}

// With candidates that all weigh 1 on both paths (little noise, h far above the
// distances) only the gain differs: 1 on the device, 1.2 on the CPU.
TEST_F(OpenCLTwinTest, LuminanceSharpenTwinsHaveGainOne)
{
    const int height = 16;
    const TwinImage source = twinNoisyImage(kTwinWidth, height, 0.02f, 9, false);
    for (size_t i = 1; i < std::size(kSharpenTwins); ++i)
    {
        const STwin& k = kSharpenTwins[i];
        const double device = change(run(k, source, height, twinBlock(k, 1.0f)), source);
        const double cpu = change(run(k, source, height, twinBlock(k, 1.0f), true), source);
        EXPECT_GT(device, 0.0) << k.name;
        EXPECT_NEAR(device / cpu, 1.0 / 1.2, 0.03) << k.name;
    }
}

// A flat dark area: the CPU divides by the luminance plus 0.001 and darkens it by
// about 9 %; the device divides by the luminance itself and keeps it.
TEST_F(OpenCLTwinTest, FlattenTwinKeepsDarkAreas)
{
    const int height = 12;
    const TwinImage source(static_cast<size_t>(kTwinWidth) * height * 3, 655);
    const STwin k = kEdgeAwareTwins[1];
    const TwinImage device = run(k, source, height, twinBlock(k, 0.2f));
    const TwinImage cpu = run(k, source, height, twinBlock(k, 0.2f), true);
    EXPECT_LE(operator_testing::maxDifference(device, source), 1);
    for (uint16_t v : cpu)
        ASSERT_NEAR(v, 655 / 1.1, 2);
}

// Colour denoise changes the colour, not the luminance, on both paths; the device
// removes colour noise.
TEST_F(OpenCLTwinTest, ColourDenoiseTwinKeepsLuminanceAndSmoothsColour)
{
    const int height = 16;
    const STwin k = kEdgeAwareTwins[0];
    float lr = 0, lg = 0, lb = 0;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    // Colour noise at one luminance: red and blue vary, green makes up for them.
    TwinImage source = twinNoisyImage(kTwinWidth, height, 0.2f, 13, false);
    for (size_t i = 0; i < source.size(); i += 3)
        source[i + 1] = static_cast<uint16_t>((0.5f * 65535.0f - lr * source[i] - lb * source[i + 2]) / lg);
    auto lum = [&](const TwinImage& im, size_t i) { return lr * im[i] + lg * im[i + 1] + lb * im[i + 2]; };
    for (bool cpu : {false, true})
    {
        const TwinImage result = run(k, source, height, twinBlock(k, 0.5f), cpu);
        EXPECT_LT(colourfulness(result), 0.7 * colourfulness(source)) << cpu;
        // The CPU keeps the luminance plane's value, whose 14-bit weights lie a few
        // units below the float weights.
        for (size_t i = 0; i < source.size(); i += 3)
            ASSERT_NEAR(lum(result, i), lum(source, i), cpu ? 20.0 : 3.0) << i << " " << cpu;
    }
}

// Calm areas take the window's mean: noise of small amplitude goes, on both paths.
TEST_F(OpenCLTwinTest, CloudsAndBandingSmoothCalmAreas)
{
    const int height = 16;
    const TwinImage source = twinNoisyImage(kTwinWidth, height, 0.01f, 17, false);
    for (const STwin& k : {kEdgeAwareTwins[2], kEdgeAwareTwins[3]})
    {
        for (bool cpu : {false, true})
        {
            EXPECT_LT(twinRoughness(run(k, source, height, twinBlock(k, 0.01f), cpu)),
                      0.7 * twinRoughness(source))
                << k.name << " " << cpu;
        }
    }
}

namespace
{
// Colour smooth ("Schärfe" at 1) aimed at the tone (r, g, b).
MP_Params smoothBlock(float radius, float r, float g, float b)
{
    MP_Params P = twinBlock(kEdgeAwareTwins[4], radius);
    MP_controlsOf(P)[MP_Controls::ColorSmooth::tone] = r;
    MP_controlsOf(P).at(MP_Controls::ColorSmooth::tone, 1) = g;
    MP_controlsOf(P).at(MP_Controls::ColorSmooth::tone, 2) = b;
    return P;
}

// Every channel base + noise, the base given per channel.
TwinImage tintedNoise(int height, const float (&base)[3], float amplitude, unsigned seed)
{
    TwinImage image = twinNoisyImage(kTwinWidth, height, amplitude, seed, false);
    for (size_t i = 0; i < image.size(); ++i)
    {
        const float v = static_cast<float>(image[i]) / 65535.0f - 0.5f + base[i % 3];
        image[i] = static_cast<uint16_t>(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
    }
    return image;
}

double meanDifference(const TwinImage& a, const TwinImage& b)
{
    return change(a, b) / static_cast<double>(a.size());
}
} // namespace

// Colour smooth acts where the window's colour has the tone's direction and keeps
// the rest, on both paths; where it acts the two paths stay close (they differ in
// the Gaussian's width and the similarity's rounding).
TEST_F(OpenCLTwinTest, ColourSmoothTwinSmoothsOnlyTheToneAndFollowsTheCpu)
{
    const int height = 16;
    const STwin& k = kEdgeAwareTwins[4];
    const MP_Params neutral = twinBlock(k, 0.02f);
    const TwinImage grey = tintedNoise(height, {0.5f, 0.5f, 0.5f}, 0.03f, 19);
    const TwinImage blue = tintedNoise(height, {0.1f, 0.15f, 0.8f}, 0.03f, 23);
    TwinImage byPath[2];
    for (bool cpu : {false, true})
    {
        byPath[cpu] = run(k, grey, height, neutral, cpu);
        EXPECT_LT(twinRoughness(byPath[cpu]), 0.6 * twinRoughness(grey)) << cpu;
        EXPECT_LE(operator_testing::maxDifference(run(k, blue, height, neutral, cpu), blue), 1) << cpu;
        // Aimed at the blue, the blue is smoothed and the grey kept.
        const MP_Params sky = smoothBlock(0.02f, 0.1f, 0.15f, 0.8f);
        EXPECT_LT(twinRoughness(run(k, blue, height, sky, cpu)), 0.6 * twinRoughness(blue)) << cpu;
        EXPECT_LE(operator_testing::maxDifference(run(k, grey, height, sky, cpu), grey), 1) << cpu;
    }
    EXPECT_LT(meanDifference(byPath[0], byPath[1]), 0.25 * meanDifference(byPath[1], grey));
}

// The device weighs an offset d by e^(-d²/k²), the CPU by e^(-d²/2k²) with a floor
// at e^-1. A one-pixel line of colour A in colour B at the same luminance, with
// 3 x 3 windows: the line keeps the share (1 + 2a) / (1 + 4a + 4b) of its own
// colour, a and b the weights at distance 1 and sqrt(2): more on the device.
TEST_F(OpenCLTwinTest, DeviceSpatialWeightIsTheNarrowerGaussian)
{
    const int height = 8;
    const int line = kTwinWidth / 2;
    const uint16_t A[3] = {31000, 30000, 29000};
    const uint16_t B[3] = {29000, 30000, 31000};
    TwinImage source(static_cast<size_t>(kTwinWidth) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kTwinWidth; ++x)
            for (int c = 0; c < 3; ++c)
                source[(static_cast<size_t>(y) * kTwinWidth + x) * 3 + c] = x == line ? A[c] : B[c];
    auto share = [](double a, double b) { return (1.0 + 2.0 * a) / (1.0 + 4.0 * a + 4.0 * b); };
    const double deviceShare = share(std::exp(-1.0), std::exp(-2.0));
    const double cpuShare = share(std::exp(-0.5), std::exp(-1.0));

    // Radii that give k = 1 and step 1 on both paths; full strength.
    struct SCase
    {
        STwin twin;
        float radius;
        bool exact; // the result is the window mean (colour smooth mixes in its tone similarity)
    };
    const SCase cases[] = {
        {kEdgeAwareTwins[0], 0.15f, true},
        {kEdgeAwareTwins[2], 0.005f, true},
        {kEdgeAwareTwins[3], 0.005f, true},
        {kEdgeAwareTwins[4], 0.005f, false},
    };
    for (const SCase& t : cases)
    {
        MP_Params P = twinBlock(t.twin, t.radius);
        P.lumr = 0.25f; // the same luminance for A and B, exactly
        P.lumg = 0.5f;
        P.lumb = 0.25f;
        double kept[2] = {};
        for (bool cpu : {false, true})
        {
            const TwinImage out = run(t.twin, source, height, P, cpu);
            // The line's red in the middle row: how much of A it kept.
            const size_t i = (static_cast<size_t>(height / 2) * kTwinWidth + line) * 3;
            kept[cpu] = (static_cast<double>(out[i]) - B[0]) / (A[0] - B[0]);
            if (t.exact)
            {
                EXPECT_NEAR(kept[cpu], cpu ? cpuShare : deviceShare, 0.002) << t.twin.name << " " << cpu;
            }
        }
        EXPECT_GT(kept[0], kept[1] + 0.05) << t.twin.name;
    }
}

// A striped device run equals the whole-image run: each stripe carries enough rows
// above and below for every window, also next to the stripe borders. The radii
// (raw a = 28.9 rows, 15.9 for colour denoise) make the window at a multiplier of
// 0.7 one row taller than the registered size gives: trunc(a x 0.7) against
// trunc(trunc(a) x 0.7).
TEST_F(OpenCLTwinTest, StripedEdgeAwareRunsShowNoSeams)
{
    const int height = 620;
    const TwinImage source = twinNoisyImage(kTwinWidth, height, 0.02f, 29, false);
    const float radius[] = {15.9f / (50.0f / 3.0f), 0.578f, 0.0578f, 0.0578f, 0.0578f};
    MP_UI_SetTimingOutput(1);
    for (float multiplier : {0.5f, 0.7f})
    {
        MP_UI_SetUnitKernelMultiplier(multiplier);
        for (size_t i = 0; i < std::size(kEdgeAwareTwins); ++i)
        {
            const STwin& k = kEdgeAwareTwins[i];
            const MP_Params P = twinBlock(k, radius[i]);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1073741824.0);
            const TwinImage whole = run(k, source, height, P);
            EXPECT_NE(lastOutput.find("/OCL_CPU/komplett"), std::string::npos) << lastOutput;
            // The whole image (12 bytes a pixel) no longer fits, one stripe with its margins does.
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * kTwinWidth * height);
            const TwinImage striped = run(k, source, height, P);
            EXPECT_NE(lastOutput.find("/OCL_CPU/zerlegt"), std::string::npos) << lastOutput;
            EXPECT_GT(operator_testing::maxDifference(whole, source), 100) << k.name;
            EXPECT_EQ(operator_testing::maxDifference(striped, whole), 0) << k.name << " " << multiplier;
        }
    }
}
