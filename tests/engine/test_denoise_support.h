#pragma once
// Parameter rows, small RGB16 images and an engine fixture for the denoise kernel
// tests; runs by name complete the block as the kernel runner does
// (MP_TestRunKernel).

#include "engine/MP_Blend.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "operator_testing.h"
#include "test_denoise_nlm_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using TestImage = std::vector<std::uint16_t>;

// A zeroed block carrying the engine's loop step, luminance weights, kernel
// exponent and preview scaling factor, as the pipeline fills them.
inline std::unique_ptr<MP_Params> newKernelParams()
{
    auto params = std::make_unique<MP_Params>();
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->previewscalingfactor = MP_UI_GetPreviewScalingFactor();
    return params;
}

// A spline row whose six knots lie evenly on 0..1, all at height y.
inline void setFlatSpline(MP_Params& params, int row, float y)
{
    for (int k = 0; k < 6; ++k)
    {
        params.p[row][2 * k] = static_cast<float>(k) / 5.0f;
        params.p[row][2 * k + 1] = y;
    }
}

// A layer-effect row: blend type and opacity in percent.
inline void setLayer(MP_Params& params, int row, int type, float opacityPercent)
{
    params.p[row][0] = static_cast<float>(type);
    params.p[row][1] = opacityPercent;
}

// One geometry set of a row, in the order the application stores it.
struct TestGeometrySet
{
    int index;
    float direction, halfWidth, halfHeight, hardness, shape, strength, centreX, centreY;
};

inline void setGeometrySet(MP_Params& params, int row, const TestGeometrySet& s)
{
    float* f = params.p[row] + s.index * 8;
    const float values[8] = {s.direction, s.halfWidth, s.halfHeight, s.hardness,
                             s.shape,     s.strength,  s.centreX,    s.centreY};
    std::copy(std::begin(values), std::end(values), f);
}

using operator_testing::flatImage;

// A smooth colour ramp with repeatable noise of the given amplitude on every sample.
inline TestImage noisyImage(int width, int height, int amplitude, unsigned seed = 12345u)
{
    TestImage image(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            for (int ch = 0; ch < 3; ++ch)
            {
                seed = seed * 1103515245u + 12345u;
                const int noise = static_cast<int>((seed >> 16) % (2u * amplitude + 1u)) - amplitude;
                const int base = 8000 + 40000 * (x + ch * 7) / (width + 21) + 12000 * y / height;
                image[(static_cast<std::size_t>(y) * width + x) * 3 + ch] =
                    static_cast<std::uint16_t>(std::clamp(base + noise, 0, 65535));
            }
        }
    }
    return image;
}

inline std::uint16_t* pixelAt(TestImage& image, int width, int x, int y)
{
    return image.data() + (static_cast<std::size_t>(y) * width + x) * 3;
}

// The columns of image moved right by `shift`, wrapping around.
inline TestImage shiftColumns(const TestImage& image, int width, int height, int shift)
{
    TestImage out(image.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                out[(static_cast<std::size_t>(y) * width + (x + shift) % width) * 3 + ch] =
                    image[(static_cast<std::size_t>(y) * width + x) * 3 + ch];
    return out;
}

// Largest difference of two images of the same size.
using operator_testing::maxDifference;

// Engine start values, and the thread counts, panorama and abort flags and the
// allocation hook restored after each test.
class DeNoiseKernelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_threads = MP_thread_count;
        m_jobs = MP_jobs_per_thread;
        // Start values, without the lines they print.
        testing::internal::CaptureStdout();
        MP_SetStartValues();
        testing::internal::GetCapturedStdout();
        MP_thread_count = 4;
        MP_jobs_per_thread = 2;
    }

    void TearDown() override
    {
        MP_thread_count = m_threads;
        MP_jobs_per_thread = m_jobs;
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetCalcAbort(0);
        MP_SetAllocHook(nullptr);
    }

    // Runs the kernel by name on a copy of source into a new image.
    TestImage run(const char* name, const TestImage& source, int width, int height, MP_Params& params,
                  int* result = nullptr)
    {
        TestImage out = source;
        const int code = MP_TestRunKernel(name, width, height, source.data(), out.data(), &params);
        if (result != nullptr)
            *result = code;
        else
            EXPECT_EQ(code, MP_SUCCESS) << name;
        return out;
    }

private:
    int m_threads = 1;
    int m_jobs = 1;
};
