// The colour-space conversion on the processor device against the processor path, with the
// import's matrices: the device computes in floats, the processor with 10-bit coefficients,
// so the two differ by what the truncated coefficients explain.

#include "engine/operator_testing.h"
#include "engine/test_opencl_support.h"

#include "engine/MP_Kernels.h"
#include "model/ColorSpaceMatrices.h"

#include <algorithm>
#include <cmath>

namespace
{
using operator_testing::Image;
constexpr int kWidth = 24, kHeight = 18;

// Colours over the whole cube, saturated corners included.
Image cube()
{
    Image image(std::size_t(kWidth) * kHeight * 3);
    for (int i = 0; i < kWidth * kHeight; ++i)
        for (int c = 0; c < 3; ++c)
            image[std::size_t(i) * 3 + c] = static_cast<std::uint16_t>(((i * (7 + 5 * c) + 3 * c) % 17) * 65535 / 16);
    return image;
}

// The largest difference the truncated coefficients explain for output channel i, in samples:
// the first product off by its coefficients' remainders (inputs at most 1) and the two-bit
// truncation, carried through the second matrix, plus the second matrix's own remainders,
// the final truncation and one step of float rounding on the device.
double bound(const float* A, const float* B, int i)
{
    auto rest = [](float m) { return std::fabs(double(m) - std::trunc(double(m) * 1024.0) / 1024.0); };
    double out = 0.0;
    for (int j = 0; j < 3; ++j)
    {
        double restA = 0.0, sizeA = 0.0;
        for (int k = 0; k < 3; ++k)
            restA += rest(A[3 * j + k]), sizeA += std::fabs(A[3 * j + k]);
        out += std::fabs(B[3 * i + j]) * (restA + 1.0 / 262140.0) + rest(B[3 * i + j]) * sizeA;
    }
    return out * 65535.0 + 3.0;
}

class ColourSpaceTwin : public OpenCLDeviceTest
{
protected:
    // The engine back at its start values for the model's later tests (processor mode).
    void TearDown() override
    {
        OpenCLDeviceTest::TearDown();
        const int threads = MP_thread_count;
        MP_SetStartValues();
        MP_thread_count = threads;
    }

    Image run(const Image& source, const float* A, const float* B, bool cpu)
    {
        MP_Params P = *operator_testing::defaultBlock();
        using C = MP_Controls::ColorSpaceConversion;
        std::copy(A, A + 9, MP_controlsOf(P).row(C::matrixA));
        std::copy(B, B + 9, MP_controlsOf(P).row(C::matrixB));
        Image image = source;
        MP_UI_SetCalcForceMode(cpu ? MP_CALCMODE_CPU : MP_CALCMODE_NONE);
        int result = -1;
        const std::string out = capturedOutput(
            [&]
            {
                result = manager->executeKernel(MP_Kernel::ColorSpaceConversion, kWidth, kHeight, image.data(),
                                                image.data(), 6, 6, &P, -1, 0.0f, 1.0f, true, true);
            });
        EXPECT_EQ(result, MP_SUCCESS) << out;
        if (!cpu)
        {
            EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return image;
    }
};
} // namespace

TEST_F(ColourSpaceTwin, DeviceFollowsTheProcessorWithinTheCoefficientsRest)
{
    const Image source = cube();
    const float* B = ColorSpaceMatrix(kXyzToSrgbRow);
    int largest = 0;
    for (int space = 0; space < kColorSpaceCount; ++space)
    {
        SCOPED_TRACE(space);
        const float* A = ColorSpaceMatrix(space);
        const Image device = run(source, A, B, false);
        const Image cpu = run(source, A, B, true);
        for (std::size_t p = 0; p < source.size(); p += 3)
            for (int i = 0; i < 3; ++i)
                ASSERT_LE(std::abs(int(device[p + i]) - int(cpu[p + i])), bound(A, B, i)) << p;
        largest = std::max(largest, operator_testing::maxDifference(device, source));
    }
    EXPECT_GT(largest, 1000); // the wide spaces change colours
    // Identity matrices: the processor keeps every sample, the device loses at most one step.
    const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_EQ(run(source, I, I, true), source);
    EXPECT_LE(operator_testing::maxDifference(run(source, I, I, false), source), 1);
}
