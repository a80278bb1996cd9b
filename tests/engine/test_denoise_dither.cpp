/*
 * Runs the DitherFS and RemoveArtifacts kernels on small synthetic pictures and checks output
 * levels, closeness to the input, smoothing, the limit on scales and independence from the thread
 * count. The two fixture helpers each fill a fresh parameter block, with the layer at full
 * opacity, and pass it to the run method of the shared base fixture. The thread test fills its
 * blocks itself because it also varies the opacity.
 */
#include "engine/MP_Kernels.h"
#include "engine/denoise/MP_DeNoiseDither.h"
#include "test_denoise_support.h"

#include <cmath>
#include <set>

namespace
{

class DitherKernel : public DeNoiseKernelTest
{
protected:
    TestImage dither(const TestImage& image, int width, int height, float intensity)
    {
        auto p = newKernelParams();
        MP_controlsOf(*p)[MP_Controls::DitherFS::intensity] = intensity;
        setLayer(*p, MP_Controls::DitherFS::layer.row, 0, 100.0f);
        return run(MP_Kernel::DitherFS, image, width, height, *p);
    }

    TestImage removeArtifacts(const TestImage& image, int width, int height, float scales, float levels)
    {
        auto p = newKernelParams();
        MP_controlsOf(*p)[MP_Controls::RemoveArtifacts::sharpness] = 0.5f;
        MP_controlsOf(*p)[MP_Controls::RemoveArtifacts::scales] = scales;
        MP_controlsOf(*p)[MP_Controls::RemoveArtifacts::levels] = levels;
        setLayer(*p, MP_Controls::RemoveArtifacts::layer.row, 0, 100.0f);
        return run(MP_Kernel::RemoveArtifacts, image, width, height, *p);
    }
};

// Every channel on a ramp from black to white.
TestImage ditherRamp(int width, int height)
{
    TestImage image(static_cast<std::size_t>(width) * height * 3);
    // The width must be at least 2, since the ramp divides by width - 1. At width 256 the steps
    // are exact: 65535 * x / 255 = 257 * x.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::fill_n(pixelAt(image, width, x, y), 3, static_cast<std::uint16_t>(65535 * x / (width - 1)));
    return image;
}

TEST_F(DitherKernel, FullIntensityQuantisesToThirtyTwoLevels)
{
    const int w = 256, h = 8;
    const TestImage out = dither(ditherRamp(w, h), w, h, 1.0f);
    // Thirty-two steps have 33 end points, from 0 to 65535. Each is cut to an integer, not
    // rounded: k = 1 gives 2047.97 and so 2047. The kernel's output has to match these values
    // exactly.
    std::set<int> levels;
    for (int k = 0; k <= 32; ++k)
        levels.insert(static_cast<int>(static_cast<float>(k) / 32.0f * 65535.0f));
    std::set<int> seen(out.begin(), out.end());
    for (int v : seen)
        ASSERT_TRUE(levels.count(v)) << v;
    // One of the 33 levels may be missing from the output.
    EXPECT_GE(seen.size(), 32u);
}

TEST_F(DitherKernel, ZeroIntensityKeepsTheImageWithinRounding)
{
    const TestImage noisy = noisyImage(40, 30, 9000);
    EXPECT_LE(maxDifference(dither(noisy, 40, 30, 0.0f), noisy), 2);
}

// A flat grey between two levels (19.5 of 32) comes out as a mix of the levels
// around it.
TEST_F(DitherKernel, FlatAreasMixTheLevelsAroundThem)
{
    const TestImage flat = flatImage(32, 32, 40000, 40000, 40000);
    const TestImage out = dither(flat, 32, 32, 1.0f);
    const std::set<int> seen(out.begin(), out.end());
    EXPECT_GE(seen.size(), 2u);
    // The tolerance of 4096 admits levels 18 to 21 (36863, 38911, 40959 and 43007), so the
    // diffused error may push a pixel one level past the two neighbours of 40000.
    for (int v : seen)
        EXPECT_NEAR(v, 40000, 2 * 2048) << v;
}

TEST_F(DitherKernel, RemoveArtifactsSmoothsNoiseInFlatAreas)
{
    const int w = 40, h = 30;
    TestImage noisy = flatImage(w, h, 30000, 30000, 30000);
    unsigned seed = 99;
    for (std::uint16_t& v : noisy)
    {
        seed = seed * 1103515245u + 12345u;
        // The offset lies between -300 and 300, so samples stay within 29700 to 30300 and cannot
        // wrap.
        v = static_cast<std::uint16_t>(v + static_cast<int>((seed >> 16) % 601) - 300);
    }
    const TestImage out = removeArtifacts(noisy, w, h, 0.5f, 0.0f);
    auto roughness = [&](const TestImage& image)
    {
        long long sum = 0;
        // Stepping back three samples compares a channel with the same channel of the previous
        // pixel. At a row start that is the end of the row above, which is harmless as both
        // pictures are measured alike.
        for (std::size_t i = 3; i < image.size(); ++i)
            sum += std::abs(int(image[i]) - int(image[i - 3]));
        return sum;
    };
    EXPECT_LT(roughness(out), roughness(noisy) * 7 / 10);
}

// Ten scales (the largest of radius 511, sampled every 128 pixels) are the most;
// larger controls are held there.
TEST_F(DitherKernel, RemoveArtifactsScalesAreHeldAtTheLargest)
{
    const TestImage noisy = noisyImage(40, 30, 3000);
    EXPECT_EQ(removeArtifacts(noisy, 40, 30, 10.0f, 0.5f), removeArtifacts(noisy, 40, 30, 1.0f, 0.5f));
}

// The error diffusion's rows run on the band tasks as a wave: on 1, 3 and 8 threads both
// kernels give the same pictures, on sizes from one pixel and single columns to widths
// around the 64-pixel pieces of a row and images of more rows than threads, plain and
// blended at part opacity.
TEST_F(DitherKernel, DiffusionOnManyThreadsGivesTheSingleScan)
{
    struct SSize
    {
        int w, h;
    };
    for (const SSize size : {SSize{1, 1}, SSize{1, 17}, SSize{3, 40}, SSize{64, 9}, SSize{66, 12},
                             SSize{130, 33}, SSize{201, 45}})
        for (const float opacity : {100.0f, 60.0f})
        {
            SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " opacity " << opacity);
            const TestImage noisy = noisyImage(size.w, size.h, 7000);
            std::vector<TestImage> results;
            for (const int threads : {1, 3, 8})
            {
                MP_thread_count = threads;
                // The local name hides the fixture's helper, which would not do here because it
                // fixes the opacity at 100.
                auto dither = newKernelParams();
                MP_controlsOf(*dither)[MP_Controls::DitherFS::intensity] = 0.6f;
                setLayer(*dither, MP_Controls::DitherFS::layer.row, 0, opacity);
                results.push_back(run(MP_Kernel::DitherFS, noisy, size.w, size.h, *dither));
                auto artifacts = newKernelParams();
                MP_controlsOf(*artifacts)[MP_Controls::RemoveArtifacts::sharpness] = 0.5f;
                MP_controlsOf(*artifacts)[MP_Controls::RemoveArtifacts::scales] = 0.3f;
                MP_controlsOf(*artifacts)[MP_Controls::RemoveArtifacts::levels] = 0.5f;
                setLayer(*artifacts, MP_Controls::RemoveArtifacts::layer.row, 0, opacity);
                results.push_back(run(MP_Kernel::RemoveArtifacts, noisy, size.w, size.h, *artifacts));
            }
            // A single pixel may come out unchanged, so only larger pictures must differ from the
            // input.
            if (size.w * size.h > 1)
            {
                EXPECT_NE(results[0], noisy);
            }
            // Results alternate between DitherFS at even and RemoveArtifacts at odd indices, and
            // the first two come from one thread. So i % 2 finds the single-thread picture of the
            // same kernel: run 5, RemoveArtifacts on 8 threads, is compared with run 1.
            for (std::size_t i = 2; i < results.size(); ++i)
                EXPECT_EQ(results[i], results[i % 2]) << "run " << i;
        }
}

} // namespace
