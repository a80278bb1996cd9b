// The combined import pre-pass: robustness, neutral settings, each of its four steps on
// small fixtures, the panorama window and the refusal without its staging buffer.

#include "engine/MP_Kernels.h"
#include "helpers_testing.h"
#include "operator_testing.h"

using namespace operator_testing;

namespace
{
class CombinedPrePass : public helpers_testing::EngineState
{
};

// sigma, delta, the white values, identity matrices.
Setup prePass(float sigma, float delta, float wr = 1.0f, float wg = 1.0f, float wb = 1.0f)
{
    return [=](MP_Params& p)
    {
        MP_controlsOf(p)[MP_Controls::CombinedPrePass::smoothing] = sigma;
        MP_controlsOf(p)[MP_Controls::CombinedPrePass::shadows] = delta;
        MP_controlsOf(p)[MP_Controls::CombinedPrePass::white] = wr;
        MP_controlsOf(p).at(MP_Controls::CombinedPrePass::white, 1) = wg;
        MP_controlsOf(p).at(MP_Controls::CombinedPrePass::white, 2) = wb;
        for (int k = 0; k < 9; ++k)
            MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toXyz, k) =
                MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toRgb, k) = (k % 4 == 0) ? 1.0f : 0.0f;
    };
}

SRun runPrePass(const Image& src, int w, int h, const Setup& setup, bool inPlace = false)
{
    auto block = blockFor(MP_Kernel::CombinedPrePass, setup);
    return run(MP_Kernel::CombinedPrePass, nullptr, src, w, h, *block, 3, inPlace);
}

Image pixels(std::initializer_list<std::uint16_t> samples)
{
    return Image(samples);
}
} // namespace

TEST_F(CombinedPrePass, IsRobust)
{
    expectRobust({MP_Kernel::CombinedPrePass, nullptr,
                  [](MP_Params& p)
                  {
                      prePass(0.6f, 0.5f, 1.1f, 1.0f, 0.9f)(p);
                      MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toXyz, 1) = 0.1f;
                      MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toRgb, 5) = -0.05f; // some crosstalk
                  }});
}

// Smoothing off, no shadow darkening, the neutral white and identity matrices: the source,
// exactly; sigma 0 smooths nothing either.
TEST_F(CombinedPrePass, NeutralSettingsReturnTheSource)
{
    const int w = 31, h = 17;
    const Image src = picture(w, h);
    for (float sigma : {-1.0f, 0.0f})
    {
        const SRun r = runPrePass(src, w, h, prePass(sigma, 0.0f), true);
        ASSERT_EQ(r.result, MP_SUCCESS);
        EXPECT_EQ(r.image, src) << sigma;
    }
}

// Step by step on small fixtures.
TEST_F(CombinedPrePass, EachStepOnItsOwn)
{
    // A uniform window is left as it is, whatever sigma; a step between two flat areas
    // moves the pixels next to it toward the window's mean luminance.
    const Image flat(5 * 4 * 3, 20000);
    EXPECT_EQ(runPrePass(flat, 5, 4, prePass(0.9f, 0.0f)).image, flat);
    Image step(6 * 3 * 3, 20000);
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x)
            for (int c = 0; c < 3; ++c)
                step[(y * 6 + x) * 3 + c] = 20400;
    const SRun smoothed = runPrePass(step, 6, 3, prePass(1.0f, 0.0f));
    EXPECT_GT(smoothed.image[(1 * 6 + 2) * 3 + 1], 20000);
    EXPECT_LT(smoothed.image[(1 * 6 + 3) * 3 + 1], 20400);
    EXPECT_EQ(smoothed.image[(1 * 6 + 0) * 3 + 1], 20000);

    // Shadows: black stays black, a dark pixel goes darker, one at half luminance stays.
    const Image dark = pixels({0, 0, 0, 8000, 8000, 8000, 40000, 40000, 40000});
    const SRun shadows = runPrePass(dark, 3, 1, prePass(-1.0f, 1.0f));
    EXPECT_EQ(shadows.image[0], 0);
    EXPECT_LT(shadows.image[4], 8000);
    EXPECT_EQ(shadows.image[7], 40000);

    // White balance: the channel above the mean of the white values is lowered.
    const Image grey = pixels({30000, 30000, 30000});
    const SRun balanced = runPrePass(grey, 1, 1, prePass(-1.0f, 0.0f, 1.2f, 1.0f, 0.8f));
    const float m = (1.2f + 1.0f + 0.8f) * 0.33333f + 1.0f;
    EXPECT_EQ(balanced.image[0], std::uint16_t(30000.0f * (m - 1.2f)));
    EXPECT_EQ(balanced.image[1], std::uint16_t(30000.0f * (m - 1.0f)));
    EXPECT_EQ(balanced.image[2], std::uint16_t(30000.0f * (m - 0.8f)));

    // Matrices: A then B; results outside 0..65535 are clamped, not wrapped.
    const SRun mixed = runPrePass(pixels({40000, 10000, 1000}), 1, 1,
                                  [](MP_Params& p)
                                  {
                                      prePass(-1.0f, 0.0f)(p);
                                      MP_controlsOf(p)[MP_Controls::CombinedPrePass::toXyz] =
                                          2.0f; // R' = 2 R
                                      MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toXyz, 5) =
                                          -20.0f; // G' = G - 20 B
                                      MP_controlsOf(p).at(MP_Controls::CombinedPrePass::toRgb, 6) =
                                          0.5f; // B'' = 0.5 R' + B'
                                  });
    EXPECT_EQ(mixed.image[0], 65535);
    EXPECT_EQ(mixed.image[1], 0);
    EXPECT_EQ(mixed.image[2], 41000);
}

// With the panorama flag the window of the first column reaches the last one.
TEST_F(CombinedPrePass, PanoramaWindowWrapsAroundTheBorders)
{
    const int w = 6, h = 3;
    Image img(std::size_t(w) * h * 3, 20000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            img[(std::size_t(y) * w + w - 1) * 3 + c] = 20400;
    const Image off = runPrePass(img, w, h, prePass(1.0f, 0.0f)).image;
    const Image on = runPrePass(img, w, h,
                                [](MP_Params& p)
                                {
                                    prePass(1.0f, 0.0f)(p);
                                    p.panoramamode = 1;
                                })
                         .image;
    EXPECT_EQ(off[3 * w + 1], 20000);
    EXPECT_GT(on[3 * w + 1], 20000);
}

TEST_F(CombinedPrePass, WithoutItsStagingBufferNothingIsWritten)
{
    const int w = 9, h = 7;
    const Image src = picture(w, h);
    MP_ClearBuffer();
    MP_SetAllocHook(&helpers_testing::failingAlloc);
    const SRun r = runPrePass(src, w, h, prePass(0.5f, 0.5f, 1.1f, 1.0f, 0.9f));
    MP_SetAllocHook(nullptr);
    EXPECT_EQ(r.result, MP_OUTOFMEMORY);
    EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
}
