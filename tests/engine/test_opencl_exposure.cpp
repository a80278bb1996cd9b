// Device twins of the exposure and chromatic aberration kernels: run by name on the
// processor device (calc mode 2) and compared with their CPU drivers where the twins'
// differences vanish, and where they show.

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
#include <string>
#include <vector>

namespace
{
using ExposureClImage = std::vector<std::uint16_t>;

// One width for every device run: the device compiles per launch width.
constexpr int kExposureClWidth = 32;

struct SControls
{
    const char* name;
    float p0, p1;
};

// As the pipeline fills a fresh block, then the kernel's first two sliders (p1 0 for a
// kernel with one); the chromatic aberration's layer at 100 %.
MP_Params exposureClBlock(const SControls& k)
{
    MP_Params P{};
    P.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&P.lumr, &P.lumg, &P.lumb);
    P.previewscalingfactor = 1.0f;
    P.kernel_exponent = MP_UI_GetKernelExponent();
    const float sliders[] = {k.p0, k.p1};
    for (int n = 0; n < 2; ++n)
    {
        const SKernelControl* slider = operator_testing::declaredSlider(k.name, n);
        if (slider != nullptr)
            MP_controlsOf(P)[*slider] = sliders[n];
        else
            EXPECT_EQ(sliders[n], 0.0f) << k.name << " has no slider " << n;
    }
    if (const SKernelControl* layer = MP_findControl(k.name, "layer")) MP_controlsOf(P).at(*layer, 1) = 100.0f;
    return P;
}

// f(x, y, channel) in 0..1 for every sample.
template <class F> ExposureClImage image(int height, F&& f)
{
    ExposureClImage img(std::size_t(kExposureClWidth) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kExposureClWidth; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kExposureClWidth + x) * 3 + c] =
                    std::uint16_t(std::clamp(f(x, y, c), 0.0f, 1.0f) * 65535.0f);
    return img;
}

// Mean of a - b over the samples.
double meanExcess(const ExposureClImage& a, const ExposureClImage& b)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += double(a[i]) - double(b[i]);
    return sum / double(a.size());
}

// Channel spread max - min of pixel (x, y).
int spread(const ExposureClImage& img, int x, int y)
{
    const std::uint16_t* p = img.data() + (std::size_t(y) * kExposureClWidth + x) * 3;
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
}

class OpenCLExposureTwins : public OpenCLDeviceTest
{
protected:
    void SetUp() override
    {
        OpenCLDeviceTest::SetUp();
        MP_InitLookupTables();
        // Radii as the sliders say.
        MP_UI_SetUnitKernelMultiplier(1.0f);
    }

    // Runs the kernel in place on the device, or on the CPU when cpu is set.
    ExposureClImage run(const SControls& k, const ExposureClImage& source, int height, bool cpu = false)
    {
        return run(k.name, exposureClBlock(k), source, height, cpu);
    }
    ExposureClImage run(const char* name, MP_Params P, const ExposureClImage& source, int height,
                        bool cpu = false)
    {
        const SControls k{name, 0.0f, 0.0f};
        ExposureClImage out = source;
        MP_UI_SetCalcForceMode(cpu ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
        int result = -1;
        lastOutput = capturedOutput(
            [&]
            {
                result = manager->executeKernel(k.name, kExposureClWidth, height, out.data(), out.data(), 6,
                                                6, &P, -1, 0.0f, 1.0f, true, true);
            });
        EXPECT_EQ(result, 0) << k.name << lastOutput;
        EXPECT_EQ(lastOutput.find("ERROR"), std::string::npos) << k.name << lastOutput;
        if (!cpu)
        {
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU) << k.name;
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }

    std::string lastOutput;
};

const SControls kTwins[] = {
    {MP_Kernel::SyntheticExposePicture, 0.5f, 0.0f},  {MP_Kernel::SyntheticExposePicture, 0.15f, 0.0f},
    {MP_Kernel::SyntheticExposePicture, 0.85f, 0.0f}, {MP_Kernel::ReExposePicture, 0.5f, 0.5f},
    {MP_Kernel::ReExposePicture, 0.5f, 0.8f},         {MP_Kernel::ReExposePicture, 0.7f, 0.2f},
    {MP_Kernel::ChromaticAberration, 0.4f, 0.25f},    {MP_Kernel::ChromaticAberration, 0.2f, 1.0f},
};
} // namespace

TEST_F(OpenCLExposureTwins, AgreeWithTheCpuOnUniformAndSmoothImages)
{
    const int height = 20;
    const ExposureClImage images[] = {
        ExposureClImage(std::size_t(kExposureClWidth) * height * 3, 23456),
        image(height, [](int, int, int c) { return 0.2f + 0.25f * float(c); }),
        // Gentle enough that no neighbourhood of the chromatic aberration counts as a fringe.
        image(height,
              [](int x, int y, int c) {
                  return 0.3f + 0.1f * float(c) + 0.06f * float(x) / kExposureClWidth +
                         0.03f * float(y) / height;
              }),
    };
    for (const SControls& k : kTwins)
        for (const ExposureClImage& source : images)
        {
            const ExposureClImage device = run(k, source, height);
            const ExposureClImage cpu = run(k, source, height, true);
            EXPECT_LE(operator_testing::maxDifference(device, cpu), 2)
                << k.name << " " << k.p0 << " " << k.p1;
        }
    // The neutral settings keep the image on the device too.
    const ExposureClImage ramp =
        image(height, [](int x, int y, int c)
              { return float(x + kExposureClWidth * y) / (kExposureClWidth * height) + 0.0f * c; });
    for (const SControls& k : {kTwins[0], kTwins[3]})
        EXPECT_LE(operator_testing::maxDifference(run(k, ramp, height), ramp), 1) << k.name;
}

// The host reads the exposure curve at the luminance truncated to 16 bits, the device
// at the luminance itself: where the curve rises with the luminance (darkening) the host
// comes out darker, where it falls (brightening) brighter, most in the deep shadows.
TEST_F(OpenCLExposureTwins, SyntheticExposureTwinReadsTheCurveAtTheExactLuminance)
{
    const int height = 64;
    const ExposureClImage ramp =
        image(height, [](int x, int y, int)
              { return float(x + kExposureClWidth * y) / (kExposureClWidth * height); });
    const SControls darken{MP_Kernel::SyntheticExposePicture, 0.0f, 0.0f};
    const SControls brighten{MP_Kernel::SyntheticExposePicture, 1.0f, 0.0f};
    const ExposureClImage darkDevice = run(darken, ramp, height), darkCpu = run(darken, ramp, height, true);
    const ExposureClImage brightDevice = run(brighten, ramp, height),
                          brightCpu = run(brighten, ramp, height, true);
    for (std::size_t i = 0; i < ramp.size(); ++i)
    {
        ASSERT_GE(darkDevice[i] + 1, darkCpu[i]) << i;
        ASSERT_GE(brightCpu[i] + 1, brightDevice[i]) << i;
    }
    EXPECT_GT(meanExcess(darkDevice, darkCpu), 0.2);
    EXPECT_GT(meanExcess(brightCpu, brightDevice), 0.2);
    EXPECT_LE(operator_testing::maxDifference(darkDevice, darkCpu), 2);
}

// The host's 16-bit table holds the truncated power of each sample; the device raises
// the sample itself: the same values but for the last unit, black and white kept.
TEST_F(OpenCLExposureTwins, ReExposureTwinRaisesEverySampleDirectly)
{
    const int height = 64;
    ExposureClImage ramp =
        image(height, [](int x, int y, int c)
              { return float(3 * (x + kExposureClWidth * y) + c) / (3 * kExposureClWidth * height); });
    ramp.front() = 0;
    ramp.back() = 65535;
    for (const SControls& k : {kTwins[4], kTwins[5]})
    {
        const ExposureClImage device = run(k, ramp, height);
        const ExposureClImage cpu = run(k, ramp, height, true);
        EXPECT_LE(operator_testing::maxDifference(device, cpu), 1) << k.p0 << " " << k.p1;
        EXPECT_EQ(device.front(), 0);
        EXPECT_EQ(device.back(), 65535);
    }
}

// Beside an edge between two colours of one luminance the host weighs its neighbourhood
// almost evenly, the device by a Gaussian: the far side of the edge counts less on the
// device, which desaturates the pixels near the edge less.
TEST_F(OpenCLExposureTwins, ChromaticAberrationTwinWeighsNeighboursByAGaussian)
{
    const int height = 24, edge = kExposureClWidth / 2;
    const ExposureClImage source = image(height,
                                         [](int x, int, int c)
                                         {
                                             const float a[3] = {0.6f, 0.3f, 0.6f}, b[3] = {0.4f, 0.7f, 0.4f};
                                             return x < edge ? a[c] : b[c];
                                         });
    MP_Params P = exposureClBlock({MP_Kernel::ChromaticAberration, 0.3f, 1.0f}); // r = 9
    P.lumr = P.lumg = P.lumb = 1.0f / 3.0f;
    P.kernel_exponent = 1.0f; // a round neighbourhood
    const ExposureClImage device = run(MP_Kernel::ChromaticAberration, P, source, height);
    const ExposureClImage cpu = run(MP_Kernel::ChromaticAberration, P, source, height, true);
    long kept[2] = {0, 0};
    for (int x = edge - 7; x < edge + 7; ++x)
    {
        kept[0] += spread(device, x, height / 2);
        kept[1] += spread(cpu, x, height / 2);
        EXPECT_LT(spread(cpu, x, height / 2), spread(source, x, height / 2)) << x;
    }
    EXPECT_GT(kept[0], kept[1] + 14 * 1000) << kept[0] << " " << kept[1];
    // Six columns from the edge the far side still counts on the host, hardly on the device.
    for (int x : {edge - 7, edge + 6})
    {
        EXPECT_GT(spread(device, x, height / 2), 0.95 * spread(source, x, height / 2)) << x;
        EXPECT_LT(spread(cpu, x, height / 2), 0.9 * spread(source, x, height / 2)) << x;
    }
    // Far from the edge nothing changes on either path.
    EXPECT_EQ(spread(device, 0, height / 2), spread(source, 0, height / 2));
    EXPECT_EQ(spread(cpu, 0, height / 2), spread(source, 0, height / 2));
}

// Columns of two colours of the same luminance, alternating: every pixel is taken fully
// to its luminance. The host's is the 14-bit plane, whose weights (1/3 each here) sum to
// a little less than 1; the device's the float luminance: a grey two units brighter.
TEST_F(OpenCLExposureTwins, ChromaticAberrationTwinTakesTheFloatLuminance)
{
    const int height = 12;
    const ExposureClImage source = image(height,
                                         [](int x, int, int c)
                                         {
                                             const float a[3] = {0.7f, 0.4f, 0.7f}, b[3] = {0.5f, 0.8f, 0.5f};
                                             return x % 2 ? a[c] : b[c];
                                         });
    MP_Params P = exposureClBlock({MP_Kernel::ChromaticAberration, 0.1f, 1.0f});
    P.lumr = P.lumg = P.lumb = 1.0f / 3.0f;
    const ExposureClImage device = run(MP_Kernel::ChromaticAberration, P, source, height);
    const ExposureClImage cpu = run(MP_Kernel::ChromaticAberration, P, source, height, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kExposureClWidth; ++x)
        {
            ASSERT_LE(spread(device, x, y), 1) << x << " " << y;
            ASSERT_EQ(spread(cpu, x, y), 0) << x << " " << y;
        }
    for (std::size_t i = 0; i < source.size(); ++i)
        ASSERT_GE(device[i], cpu[i]) << i;
    EXPECT_GT(meanExcess(device, cpu), 1.0);
}

// A striped device run equals the whole-image run. The chromatic aberration's radius
// takes the kernel multiplier before truncating: at 0.963 x 30 = 28.9 and a multiplier
// of 0.7 it reaches 20 rows, one more than the registered size gives (trunc(28) x 0.7).
TEST_F(OpenCLExposureTwins, StripedRunsEqualWholeRuns)
{
    const int height = 620;
    std::uint32_t seed = 41;
    const ExposureClImage source =
        image(height,
              [&](int x, int y, int c)
              {
                  seed = seed * 1664525u + 1013904223u;
                  const float noise = float(seed >> 20) / 4096.0f - 0.5f;
                  return 0.3f + 0.2f * float((x / 5 + y / 7 + c) % 3) + 0.1f * noise;
              });
    MP_UI_SetTimingOutput(1);
    MP_UI_SetUnitKernelMultiplier(0.7f);
    for (const SControls& k :
         {SControls{MP_Kernel::ChromaticAberration, 28.9f / 30.0f, 0.5f}, kTwins[1], kTwins[5]})
    {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1073741824.0);
        const ExposureClImage whole = run(k, source, height);
        EXPECT_NE(lastOutput.find("/OCL_CPU/komplett"), std::string::npos) << lastOutput;
        // The whole image (12 bytes a pixel) no longer fits, one stripe with its margins does.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * kExposureClWidth * height);
        const ExposureClImage striped = run(k, source, height);
        EXPECT_NE(lastOutput.find("/OCL_CPU/zerlegt"), std::string::npos) << lastOutput;
        EXPECT_GT(operator_testing::maxDifference(whole, source), 100) << k.name;
        EXPECT_EQ(operator_testing::maxDifference(striped, whole), 0) << k.name;
    }
}
