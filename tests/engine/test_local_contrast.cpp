// Local contrast kernels: robustness, the neutral strength, the direction of the effect,
// the work-buffer form, the mask display and the failures that leave the image alone.

#include "engine/MP_Kernels.h"
#include "engine/operators/detail/MP_LocalContrast.h"
#include "helpers_testing.h"
#include "operator_testing.h"

using namespace operator_testing;

namespace
{
// These cases fill a parameter block through blockFor, run a contrast kernel by name on a small
// picture and judge the returned code and image, either against the source or against a second
// run. The helpers below set the controls for both kernels and reduce a pixel to one luminance
// value. The fixture adds nothing to EngineState, so whatever the cases share in set-up comes from
// there.
class LocalContrast : public helpers_testing::EngineState
{
};

// The radius and strength both kernels declare.
template <class C> void radius(MP_Params& p, float r, float strength)
{
    // C is the control set of one kernel, so the same two lines write to the positions that kernel
    // uses. Strength turns at 0.25: above it contrast rises, below it pixels move towards the
    // local mean.
    MP_controlsOf(p)[C::radius] = r;
    MP_controlsOf(p)[C::strength] = strength;
}

// The catalogue's rows of the mask variant at their defaults.
void maskDefaults(MP_Params& p)
{
    radius<MP_Controls::MaskLocalContrast>(p, 0.02f, 0.5f);
    MP_controlsOf(p)[MP_Controls::MaskLocalContrast::details] = 0.5f;
    MP_controlsOf(p)[MP_Controls::MaskLocalContrast::maskSmoothing] = 0.2f;
    MP_controlsOf(p)[MP_Controls::MaskLocalContrast::addLuminance] = 0.5f;
    MP_controlsOf(p)[MP_Controls::MaskLocalContrast::invertMask] = 0.0f;
    MP_controlsOf(p)[MP_Controls::MaskLocalContrast::showMask] = 0.0f;
}

// The weights add up to 16383 while the shift divides by 16384, so a grey pixel comes out slightly
// low: 40000 gives 39997 and 24000 gives 23998. Even three channels of 65535 sum to 1073659905,
// which fits an int.
int contrastLuminance(const Image& img, std::size_t pixel)
{
    return (3481 * img[pixel * 3] + 11721 * img[pixel * 3 + 1] + 1181 * img[pixel * 3 + 2]) >> 14;
}
} // namespace

TEST_F(LocalContrast, EveryKernelIsRobust)
{
    const SKernelCase cases[] = {
        {MP_Kernel::LocalContrast, nullptr,
         [](MP_Params& p) { radius<MP_Controls::LocalContrast>(p, 0.02f, 0.8f); }},
        {MP_Kernel::LocalContrast, nullptr,
         [](MP_Params& p)
         {
             radius<MP_Controls::LocalContrast>(p, 0.01f,
                                                0.1f); // below 25 %: towards the mean, mask inverted
             // The layer control holds two values: the layer type here and, at index 1, its
             // opacity in percent.
             MP_controlsOf(p)[MP_Controls::LocalContrast::layer] = 12.0f;
             MP_controlsOf(p).at(MP_Controls::LocalContrast::layer, 1) = 80.0f;
         }},
        {MP_Kernel::MaskLocalContrast, nullptr,
         [](MP_Params& p)
         {
             // The defaults must come first, since they set both controls changed below back to 0.
             maskDefaults(p);
             MP_controlsOf(p)[MP_Controls::MaskLocalContrast::invertMask] = 1.0f;
             // A value between 0 and 1 covers the partly shown mask; the display test covers both
             // ends.
             MP_controlsOf(p)[MP_Controls::MaskLocalContrast::showMask] = 0.6f;
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
}

TEST_F(LocalContrast, ResultDoesNotDependOnEarlierKernels)
{
    expectIndependentOfEarlierRuns({MP_Kernel::LocalContrast, nullptr,
                                    [](MP_Params& p)
                                    { radius<MP_Controls::LocalContrast>(p, 0.015f, 0.9f); }},
                                   40, 30);
    expectIndependentOfEarlierRuns({MP_Kernel::MaskLocalContrast, nullptr, maskDefaults}, 40, 30);
}

TEST_F(LocalContrast, NeutralStrengthOnlyDarkensTheDarkest)
{
    // At 25 % the luminance is kept; the gain Yc / (Yc + 65.536) still darkens dark pixels.
    const int w = 48, h = 32;
    const Image src = picture(w, h);
    auto block = blockFor(MP_Kernel::LocalContrast,
                          [](MP_Params& p) { radius<MP_Controls::LocalContrast>(p, 0.02f, 0.25f); });
    const SRun r = run(MP_Kernel::LocalContrast, nullptr, src, w, h, *block, 4, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        // The gain stays below 1, so no channel may rise.
        ASSERT_LE(r.image[i], src[i]) << i;
        // The factor suits bright pixels only: luminance 20000 gives 20000 / 20065.536, about
        // 0.9967, but 1000 would give about 0.938 and fail. The extra 1 allows for rounding to
        // whole values.
        ASSERT_GE(float(r.image[i]), float(src[i]) * 0.996f - 1.0f) << i; // luminance above 16000 here
    }
}

TEST_F(LocalContrast, StrengthPushesAwayFromOrTowardsTheLocalMean)
{
    // A bright square on a mid-grey ground: raised contrast brightens the square's edge
    // and darkens the ground beside it; a strength below 25 % does the opposite.
    const int w = 40, h = 40;
    Image src(std::size_t(w) * h * 3, 24000);
    for (int y = 14; y < 26; ++y)
        for (int x = 14; x < 26; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = 40000;
    // Two vertical neighbours across the square's upper edge: row 14 is its first row, row 13 the
    // ground above. Column 20 lies well away from the corners.
    const std::size_t inside = 14 * w + 20, outside = 13 * w + 20;
    struct SCase
    {
        float strength;
        int sign;
    };
    // One strength on each side of the neutral 0.25.
    for (const SCase c : {SCase{1.0f, 1}, SCase{0.0f, -1}})
    {
        auto block = blockFor(MP_Kernel::LocalContrast, [&](MP_Params& p)
                              { radius<MP_Controls::LocalContrast>(p, 0.012f, c.strength); });
        const SRun r = run(MP_Kernel::LocalContrast, nullptr, src, w, h, *block, 2, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        const int edge = contrastLuminance(r.image, inside) - contrastLuminance(r.image, outside);
        // The step in the source is 39997 - 23998 = 15999; a raised contrast must widen it, a
        // lowered one must shrink it.
        const int before = contrastLuminance(src, inside) - contrastLuminance(src, outside);
        EXPECT_EQ(edge > before, c.sign > 0) << c.strength << ": " << edge << " vs " << before;
        // Without this, an unchanged step would pass the lowering case, because "not greater" is
        // all the line above asks there.
        EXPECT_NE(edge, before);
    }
}

TEST_F(LocalContrast, WorkBufferFormEqualsTheDriverAndWorksInPlace)
{
    const int w = 30, h = 20;
    const Image src = picture(w, h);
    auto block = blockFor(MP_Kernel::LocalContrast,
                          [](MP_Params& p) { radius<MP_Controls::LocalContrast>(p, 0.02f, 0.9f); });
    const SRun plain = run(MP_Kernel::LocalContrast, nullptr, src, w, h, *block, 3, false);
    // The mask plane has one value per pixel, the minMax plane three, as many as the image.
    Image image = src, mask(std::size_t(w) * h), minMax(src.size());
    auto params = std::make_unique<MP_Params>(*block);
    // Source and destination are the same buffer, so a pixel read after it was overwritten would
    // show up as a difference from the driver's separate-buffer run.
    ASSERT_EQ(MP_calcPixelLocalContrastIter(w, h, image.data(), image.data(), 6, 6, params.get(), mask.data(),
                                            nullptr, minMax.data()),
              MP_SUCCESS);
    EXPECT_EQ(image, plain.image);
    // Only the mask plane is missing compared with the call above, and that is reported as lack of
    // memory. This call comes after the image comparison because it is handed the same buffer.
    EXPECT_EQ(MP_calcPixelLocalContrastIter(w, h, image.data(), image.data(), 6, 6, params.get(), nullptr, nullptr,
                                            minMax.data()),
              MP_OUTOFMEMORY);
}

TEST_F(LocalContrast, MaskDisplayShowsTheGreyMask)
{
    const int w = 32, h = 24;
    const Image src = picture(w, h);
    auto block = blockFor(MP_Kernel::MaskLocalContrast, maskDefaults);
    const SRun hidden = run(MP_Kernel::MaskLocalContrast, nullptr, src, w, h, *block, 2, false);
    // The block is changed in place, so the two runs differ in this control alone.
    MP_controlsOf(*block)[MP_Controls::MaskLocalContrast::showMask] = 1.0f;
    const SRun shown = run(MP_Kernel::MaskLocalContrast, nullptr, src, w, h, *block, 2, false);
    ASSERT_EQ(hidden.result, MP_SUCCESS);
    ASSERT_EQ(shown.result, MP_SUCCESS);
    // At 100 % every pixel is the grey mask: its three channels are equal.
    for (std::size_t p = 0; p < std::size_t(w) * h; ++p)
    {
        ASSERT_EQ(shown.image[p * 3], shown.image[p * 3 + 1]) << p;
        ASSERT_EQ(shown.image[p * 3], shown.image[p * 3 + 2]) << p;
    }
    // Guards against a picture or mask for which the display would make no difference.
    EXPECT_NE(hidden.image, shown.image);
}

TEST_F(LocalContrast, FailuresLeaveTheImageAlone)
{
    const int w = 12, h = 10;
    const Image src = picture(w, h);
    for (const char* name : {MP_Kernel::LocalContrast, MP_Kernel::MaskLocalContrast})
        // 0: no planes; 2: the pre-filter's plane is refused; 3: the luminance plane.
        for (int allowed : {0, 1, 2, 3})
        {
            auto block = blockFor(name,
                                  [name](MP_Params& p)
                                  {
                                      // The kernel is known only by its name here, so the controls
                                      // are looked up by name instead of through the radius
                                      // template.
                                      setControlByName(p, name, "radius", 0.02f);
                                      setControlByName(p, name, "strength", 0.8f);
                                  });
            MP_ClearBuffer();
            // The budget is static and shared, so each case sets it again, and does so before the
            // hook goes in. The block is already built by then and uses up none of it.
            SAllocBudget::left = allowed;
            MP_SetAllocHook(&SAllocBudget::alloc);
            const SRun r = run(name, nullptr, src, w, h, *block, 2, false);
            // The hook comes out before the checks, so a failed expectation cannot leave it in
            // place for later runs.
            MP_SetAllocHook(nullptr);
            EXPECT_EQ(r.result, MP_OUTOFMEMORY) << name << " " << allowed;
            // An output still holding 0xBEEF throughout shows that the kernel gave up before
            // writing a pixel.
            EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << name << " " << allowed;
        }
}
