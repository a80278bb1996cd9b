// Device twins of the edge-preserving smoothing and the chroma balance: run by name on the
// processor device and compared with their CPU drivers.

#include "operator_testing.h"
#include "test_opencl_support.h"

#include "engine/MP_Kernels.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using operator_testing::Image;
using operator_testing::maxDifference;

// One width for every device run: the device compiles per launch width.
constexpr int kDetailTwinWidth = 20;

// The block the pipeline hands over: start values, the kernel's flat "Maskierung" curve
// and full opacity, then its controls.
MP_Params detailBlock(const char* name, const operator_testing::Setup& setup)
{
    MP_Params P = *operator_testing::defaultBlock();
    P.loopstep = MP_UI_GetLoopstep();
    operator_testing::declaredRowDefaults(name, P);
    setup(P);
    return P;
}

void detailTwinSmooth(MP_Params& p, float radius)
{
    MP_controlsOf(p)[MP_Controls::ImageSmooth::radius] = radius;
    MP_controlsOf(p)[MP_Controls::ImageSmooth::sharpness] = 0.25f;
}

void balanceChroma(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::BalanceChroma::strength] = 1.0f;
    MP_controlsOf(p)[MP_Controls::BalanceChroma::iterations] = 0.49f;
}

// Colours in a smooth sweep, saturated ones included (no noise).
Image detailTwinSweep(int height)
{
    Image image(std::size_t(kDetailTwinWidth) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kDetailTwinWidth; ++x)
        {
            const float fx = float(x) / float(kDetailTwinWidth - 1), fy = float(y) / float(height - 1);
            const float c[3] = {0.1f + 0.9f * fx, 0.05f + 0.9f * fy * fy, 0.9f - 0.8f * fx * fy};
            for (int k = 0; k < 3; ++k)
                image[(std::size_t(y) * kDetailTwinWidth + x) * 3 + k] =
                    static_cast<std::uint16_t>(c[k] * 65535.0f);
        }
    return image;
}

class OpenCLDetailTwinTest : public OpenCLDeviceTest
{
protected:
    void SetUp() override
    {
        OpenCLDeviceTest::SetUp();
        MP_InitLookupTables();
    }

    // The kernel by name, in place, on the device or (cpu) on the processor path.
    Image run(const char* name, const Image& source, int height, MP_Params P, bool cpu = false)
    {
        Image image = source;
        MP_UI_SetCalcForceMode(cpu ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
        int result = -1;
        lastOutput = capturedOutput(
            [&]
            {
                result = manager->executeKernel(name, kDetailTwinWidth, height, image.data(), image.data(), 6,
                                                6, &P, -1, 0.0f, 1.0f, true, true);
            });
        EXPECT_EQ(result, 0) << name << lastOutput;
        EXPECT_EQ(lastOutput.find("ERROR"), std::string::npos) << name << lastOutput;
        if (!cpu)
        {
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU) << name;
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return image;
    }

    std::string lastOutput;
};
} // namespace

// Where the listed differences vanish (uniform areas for the smoothing, every colour for
// the chroma balance, whose clamps never take hold on samples within 0..65535), the two
// paths agree within two units.
TEST_F(OpenCLDetailTwinTest, TwinsFollowTheirCpuDrivers)
{
    const int height = 16;
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
        Image source;
    };
    const SCase cases[] = {
        {MP_Kernel::ImageSmooth, [](MP_Params& p) { detailTwinSmooth(p, 0.01f); },
         Image(std::size_t(kDetailTwinWidth) * height * 3, 23456)},
        {MP_Kernel::BalanceChroma, balanceChroma, Image(std::size_t(kDetailTwinWidth) * height * 3, 23456)},
        {MP_Kernel::BalanceChroma, balanceChroma, detailTwinSweep(height)},
        {MP_Kernel::BalanceChroma,
         [](MP_Params& p)
         {
             balanceChroma(p);
             MP_controlsOf(p)[MP_Controls::BalanceChroma::iterations] = 0.0f; // one iteration
             MP_controlsOf(p)[MP_Controls::BalanceChroma::layer] = 2.0f;      // and a blend mode
         },
         detailTwinSweep(height)},
    };
    for (const SCase& c : cases)
    {
        const MP_Params P = detailBlock(c.name, c.setup);
        const Image device = run(c.name, c.source, height, P);
        const Image cpu = run(c.name, c.source, height, P, true);
        EXPECT_LE(maxDifference(device, cpu), 2) << c.name;
        // Grey and uniform areas stay as they are; the chroma balance changes colours.
        const bool uniform = std::equal(c.source.begin() + 1, c.source.end(), c.source.begin());
        if (!uniform)
        {
            EXPECT_GT(maxDifference(device, c.source), 1000) << c.name;
        }
    }
    // On a smooth ramp the window mean is the pixel itself whatever the weights, away from
    // the left and right borders (radius 5).
    Image ramp(std::size_t(kDetailTwinWidth) * height * 3);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] =
            static_cast<std::uint16_t>(15000 + 1500 * int((i / 3) % kDetailTwinWidth) + 3000 * int(i % 3));
    const MP_Params P = detailBlock(MP_Kernel::ImageSmooth, [](MP_Params& p) { detailTwinSmooth(p, 0.01f); });
    const Image device = run(MP_Kernel::ImageSmooth, ramp, height, P);
    const Image cpu = run(MP_Kernel::ImageSmooth, ramp, height, P, true);
    for (std::size_t i = 0; i < ramp.size(); ++i)
    {
        const int x = int((i / 3) % kDetailTwinWidth);
        if (x > 5 && x < kDetailTwinWidth - 6)
        {
            ASSERT_NEAR(device[i], cpu[i], 2) << i;
        }
    }
}

// The device weighs an offset d by e^(-d²/k²), the CPU by e^(-d²/2k²). A one-pixel line of
// colour A in colour B at the same luminance (no range weight, no power): with a 3 x 3
// window the line keeps the share (1 + 2a) / (1 + 4a + 4b) of its own colour, a and b the
// weights at distance 1 and sqrt(2): more on the device.
TEST_F(OpenCLDetailTwinTest, SmoothingTwinHasTheNarrowerGaussian)
{
    const int height = 8, line = kDetailTwinWidth / 2;
    const std::uint16_t A[3] = {31000, 30000, 29000};
    const std::uint16_t B[3] = {29000, 30000, 31000};
    Image source(std::size_t(kDetailTwinWidth) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kDetailTwinWidth; ++x)
            for (int c = 0; c < 3; ++c)
                source[(std::size_t(y) * kDetailTwinWidth + x) * 3 + c] = x == line ? A[c] : B[c];
    MP_Params P =
        detailBlock(MP_Kernel::ImageSmooth, [](MP_Params& p) { detailTwinSmooth(p, 0.003f); }); // k = 1
    P.lumr = 0.25f;
    P.lumg = 0.5f;
    P.lumb = 0.25f;
    auto share = [](double a, double b) { return (1.0 + 2.0 * a) / (1.0 + 4.0 * a + 4.0 * b); };
    double kept[2] = {};
    for (bool cpu : {false, true})
    {
        const Image out = run(MP_Kernel::ImageSmooth, source, height, P, cpu);
        const std::size_t i = (std::size_t(height / 2) * kDetailTwinWidth + line) * 3;
        kept[cpu] = (double(out[i]) - B[0]) / (A[0] - B[0]);
    }
    EXPECT_NEAR(kept[0], share(std::exp(-1.0), std::exp(-2.0)), 0.003);
    EXPECT_NEAR(kept[1], share(std::exp(-0.5), std::exp(-1.0)), 0.003);
}

// A striped device run equals the whole-image run.
TEST_F(OpenCLDetailTwinTest, StripedRunsEqualWholeRuns)
{
    const int height = 620;
    Image source(std::size_t(kDetailTwinWidth) * height * 3);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::uint16_t>(20000 + (i * 7919) % 9000 + (i / (3 * kDetailTwinWidth)) * 40);
    MP_UI_SetTimingOutput(1);
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
    };
    const SCase cases[] = {
        {MP_Kernel::ImageSmooth, [](MP_Params& p) { detailTwinSmooth(p, 0.0578f); }},
        {MP_Kernel::BalanceChroma, balanceChroma},
    };
    for (const SCase& c : cases)
    {
        const MP_Params P = detailBlock(c.name, c.setup);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1073741824.0);
        const Image whole = run(c.name, source, height, P);
        EXPECT_NE(lastOutput.find("/OCL_CPU/komplett"), std::string::npos) << lastOutput;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * kDetailTwinWidth * height);
        const Image striped = run(c.name, source, height, P);
        EXPECT_NE(lastOutput.find("/OCL_CPU/zerlegt"), std::string::npos) << lastOutput;
        EXPECT_GT(maxDifference(whole, source), 100) << c.name;
        EXPECT_EQ(maxDifference(striped, whole), 0) << c.name;
    }
}
