// Device twins of the light rays and the pencil drawing: run by name on the processor device
// and compared with their CPU drivers.

#include "operator_testing.h"
#include "test_opencl_support.h"

#include "engine/MP_Kernels.h"

#include <algorithm>
#include <cmath>

namespace
{
using operator_testing::Image;
using operator_testing::maxDifference;

constexpr int kPaintTwinWidth = 20;
constexpr int kHeight = 16;

MP_Params paintBlock(const char* name, const operator_testing::Setup& setup)
{
    MP_Params P = *operator_testing::defaultBlock();
    P.loopstep = MP_UI_GetLoopstep();
    operator_testing::declaredRowDefaults(name, P);
    setup(P);
    return P;
}

void warp(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::Warp::length] = 0.4f;
    MP_controlsOf(p)[MP_Controls::Warp::glow] = 0.9f;
    MP_controlsOf(p)[MP_Controls::Warp::source] = 0.3f;
    MP_controlsOf(p).at(MP_Controls::Warp::source, 1) = 0.7f;
}

void pencil(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::PencilPaint::lines] = 0.5f;
    MP_controlsOf(p)[MP_Controls::PencilPaint::hardness] = 0.5f;
    for (int k = 0; k < 6; ++k)
    {
        MP_controlsOf(p).at(MP_Controls::PencilPaint::masking, 2 * k) = 0.2f * float(k);
        MP_controlsOf(p).at(MP_Controls::PencilPaint::masking, 2 * k + 1) = 0.8f;
    }
}

Image paintTwinUniform()
{
    return Image(std::size_t(kPaintTwinWidth) * kHeight * 3, 23456);
}

// Colours in a smooth sweep.
Image paintTwinSweep()
{
    Image image(std::size_t(kPaintTwinWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kPaintTwinWidth; ++x)
        {
            const float fx = float(x) / float(kPaintTwinWidth - 1), fy = float(y) / float(kHeight - 1);
            const float c[3] = {0.2f + 0.6f * fx, 0.3f + 0.4f * fy, 0.7f - 0.3f * fx * fy};
            for (int k = 0; k < 3; ++k)
                image[(std::size_t(y) * kPaintTwinWidth + x) * 3 + k] =
                    static_cast<std::uint16_t>(c[k] * 65535.0f);
        }
    return image;
}

// Dark on the left, bright on the right.
Image paintTwinEdge()
{
    Image image(std::size_t(kPaintTwinWidth) * kHeight * 3, 12000);
    for (int y = 0; y < kHeight; ++y)
        for (int x = kPaintTwinWidth / 2; x < kPaintTwinWidth; ++x)
            for (int k = 0; k < 3; ++k)
                image[(std::size_t(y) * kPaintTwinWidth + x) * 3 + k] = 52000;
    return image;
}

class OpenCLPaintTwinTest : public OpenCLDeviceTest
{
protected:
    void SetUp() override
    {
        OpenCLDeviceTest::SetUp();
        MP_InitLookupTables();
    }

    // The kernel by name into a separate image, on the device or (cpu) on the processor path.
    Image run(const char* name, const Image& source, MP_Params P, bool cpu = false)
    {
        Image input = source;
        Image image(source.size(), 0);
        MP_UI_SetCalcForceMode(cpu ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
        int result = -1;
        const std::string output = capturedOutput(
            [&]
            {
                result = manager->executeKernel(name, kPaintTwinWidth, kHeight, input.data(), image.data(), 6,
                                                6, &P, -1, 0.0f, 1.0f, true, true);
            });
        EXPECT_EQ(result, 0) << name << output;
        EXPECT_EQ(output.find("ERROR"), std::string::npos) << name << output;
        if (!cpu)
        {
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU) << name;
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return image;
    }
};
} // namespace

// Where the listed differences vanish (flat and smooth pictures: the curve from coefficients or
// a table, the fast square root, the luminance of unit colours or of a 14-bit plane), device
// and CPU agree within two units, also with a blend mode and a geometry set.
TEST_F(OpenCLPaintTwinTest, TwinsFollowTheirCpuDrivers)
{
    struct SCase
    {
        const char* name;
        operator_testing::Setup setup;
        Image source;
    };
    const SCase cases[] = {
        {MP_Kernel::Warp, warp, paintTwinUniform()},
        {MP_Kernel::Warp, warp, paintTwinSweep()},
        {MP_Kernel::Warp,
         [](MP_Params& p) { warp(p), operator_testing::setBlendLayer(p, MP_Controls::Warp::layer.row); },
         paintTwinSweep()},
        {MP_Kernel::Warp,
         [](MP_Params& p)
         { warp(p), operator_testing::setCentreEllipse(p, MP_Controls::Warp::geometry.row); },
         paintTwinSweep()},
        {MP_Kernel::PencilPaint, pencil, paintTwinUniform()},
        {MP_Kernel::PencilPaint,
         [](MP_Params& p)
         { pencil(p), operator_testing::setBlendLayer(p, MP_Controls::PencilPaint::layer.row); },
         paintTwinUniform()},
    };
    for (const SCase& c : cases)
    {
        const MP_Params P = paintBlock(c.name, c.setup);
        const Image device = run(c.name, c.source, P);
        const Image cpu = run(c.name, c.source, P, true);
        EXPECT_LE(maxDifference(device, cpu), 2) << c.name;
        EXPECT_GT(maxDifference(cpu, c.source), 100) << c.name;
    }
}

// On an edge both forms of each kernel act the same way: the rays carry the bright side into
// the dark one, and the pencil draws its dark stroke along the edge on both paths.
TEST_F(OpenCLPaintTwinTest, TwinsActAlikeOnAnEdge)
{
    const Image src = paintTwinEdge();
    const std::size_t darkSide = (std::size_t(kHeight / 2) * kPaintTwinWidth + kPaintTwinWidth / 2 - 1) * 3;
    {
        const MP_Params P = paintBlock(MP_Kernel::Warp, [](MP_Params& p)
                                       { warp(p), MP_controlsOf(p)[MP_Controls::Warp::source] = 0.9f; });
        const Image device = run(MP_Kernel::Warp, src, P), cpu = run(MP_Kernel::Warp, src, P, true);
        EXPECT_GT(device[darkSide], src[darkSide]);
        EXPECT_GT(cpu[darkSide], src[darkSide]);
        EXPECT_LE(maxDifference(device, cpu), 2);
    }
    {
        const MP_Params P = paintBlock(MP_Kernel::PencilPaint, pencil);
        const Image device = run(MP_Kernel::PencilPaint, src, P), cpu = run(MP_Kernel::PencilPaint, src, P, true);
        const Image paper = run(MP_Kernel::PencilPaint, paintTwinUniform(), P, true);
        // Darker than the paper tone of a flat picture on both paths.
        EXPECT_LT(device[darkSide], paper[0]);
        EXPECT_LT(cpu[darkSide], paper[0]);
    }
}
