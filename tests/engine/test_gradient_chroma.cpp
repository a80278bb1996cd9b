// Gradient sharpening and softening, chroma balance, local contour and colour contrast:
// their neutral settings, the direction of their effect, the caller's block, and the
// failures that leave the destination as it was.

#include "engine/MP_Kernels.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <cstring>

using namespace operator_testing;

namespace
{
// Adds nothing to EngineState; it exists to give these tests their own suite name on top of that
// fixture's setup.
class GradientAndChroma : public helpers_testing::EngineState
{
};

// Serves both GradientHDSharpen and GradientSoften, which take their settings through the same
// control indices. Only the strength varies between tests; a layer has to be set by the caller
// afterwards.
void gradient(MP_Params& p, float strength)
{
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::radius] = 0.06f; // 3 px
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::contours] = 0.5f;
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::strength] = strength;
    MP_controlsOf(p)[MP_Controls::GradientHDSharpen::quality] = 0.223f;
}

// Shared by LocalContour and ColorContrast through LocalContour's indices. The strength is a
// slider position whose neutral point differs: 0.5 for LocalContour, 0.25 for ColorContrast.
void neighbourhood(MP_Params& p, float strength)
{
    MP_controlsOf(p)[MP_Controls::LocalContour::radius] = 0.008f; // 4 px
    MP_controlsOf(p)[MP_Controls::LocalContour::strength] = strength;
}

void balance(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::BalanceChroma::strength] = 0.8f;
    MP_controlsOf(p)[MP_Controls::BalanceChroma::iterations] = 0.49f;
}

// Dark grey left, light grey right, with a little noise.
Image chromaEdge(int width, int height)
{
    Image img(std::size_t(width) * height * 3);
    // A fixed seed makes the picture the same on every run, so the thresholds in the tests always
    // meet the same noise.
    std::uint32_t seed = 5;
    for (std::size_t i = 0; i < img.size(); ++i)
    {
        // The unsigned 32-bit arithmetic is meant to wrap; the noise is then taken from the top
        // eight bits.
        seed = seed * 1664525u + 1013904223u;
        const int x = int((i / 3) % width);
        // The noise adds 0 to 1020, so the left half stays within 18000 to 19020 and the right
        // within 40000 to 41020, both inside 16 bits. It changes per sample, so the greys are
        // slightly tinted.
        img[i] = static_cast<std::uint16_t>((x < width / 2 ? 18000 : 40000) + int(seed >> 24) * 4);
    }
    return img;
}

// Mean absolute difference between horizontally neighbouring samples.
double chromaRoughness(const Image& img)
{
    double sum = 0.0;
    // Stepping back three samples compares the same channel of the previous pixel. The pairs also
    // run across row ends and the divisor counts all samples, so the result serves to compare
    // images of equal size, not as an absolute measure.
    for (std::size_t i = 3; i < img.size(); ++i)
        sum += std::abs(int(img[i]) - int(img[i - 3]));
    return sum / double(img.size());
}

// Picks the middle channel unless told otherwise. Coordinates are not checked, so callers must
// stay inside the picture.
std::uint16_t sample(const Image& img, int width, int x, int y, int c = 1)
{
    return img[(std::size_t(y) * width + x) * 3 + c];
}
} // namespace

TEST_F(GradientAndChroma, EveryKernelIsRobust)
{
    // The order matters: the second loop below picks cases by index, so a case inserted in the
    // middle shifts that selection.
    const SKernelCase cases[] = {
        {MP_Kernel::GradientHDSharpen, nullptr, [](MP_Params& p) { gradient(p, 0.75f); }},
        {MP_Kernel::GradientSoften, nullptr,
         [](MP_Params& p)
         {
             gradient(p, 0.9f);
             MP_controlsOf(p).at(MP_Controls::GradientHDSharpen::layer, 1) = 60.0f; // the blending pass
         }},
        {MP_Kernel::BalanceChroma, nullptr, balance},
        {MP_Kernel::BalanceChroma, nullptr,
         [](MP_Params& p)
         {
             balance(p);
             MP_controlsOf(p)[MP_Controls::BalanceChroma::layer] = 3.0f; // a blend mode
         }},
        {MP_Kernel::LocalContour, nullptr, [](MP_Params& p) { neighbourhood(p, 0.9f); }},
        {MP_Kernel::LocalContour, nullptr,
         [](MP_Params& p)
         {
             neighbourhood(p, 0.1f);
             MP_controlsOf(p).at(MP_Controls::LocalContour::layer, 1) = 70.0f;
         }},
        {MP_Kernel::ColorContrast, nullptr, [](MP_Params& p) { neighbourhood(p, 0.6f); }},
        {MP_Kernel::ColorContrast, nullptr,
         [](MP_Params& p)
         {
             neighbourhood(p, 0.6f);
             MP_controlsOf(p)[MP_Controls::LocalContour::layer] = 2.0f;
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
    // Takes the first case of each kernel except BalanceChroma: 0 sharpens, 1 softens with its
    // layer set, 4 is LocalContour and 6 is ColorContrast.
    for (const SKernelCase& c : {cases[0], cases[1], cases[4], cases[6]})
        expectIndependentOfEarlierRuns(c, 36, 28);
}

TEST_F(GradientAndChroma, NeutralSettingsKeepTheSource)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    // The gradient composites at "Stärke" 0: exactly the source.
    for (const char* name : {MP_Kernel::GradientHDSharpen, MP_Kernel::GradientSoften})
    {
        // The block from blockFor is a temporary that lasts until the end of this full expression,
        // which covers the whole run.
        const SRun r = run(name, nullptr, src, w, h, *blockFor(name, [](MP_Params& p) { gradient(p, 0.0f); }), 3, true);
        ASSERT_EQ(r.result, MP_SUCCESS) << name;
        EXPECT_EQ(r.image, src) << name;
    }
    // LocalContour at 50 %: the source through the sample conversion.
    const SRun contour = run(MP_Kernel::LocalContour, nullptr, src, w, h,
                             *blockFor(MP_Kernel::LocalContour, [](MP_Params& p) { neighbourhood(p, 0.5f); }), 3, false);
    ASSERT_EQ(contour.result, MP_SUCCESS);
    // Allows the same value or exactly one less, never one more: a source of 30000 passes with
    // 30000 or 29999. The addition happens in int, so 65535 does not wrap.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(contour.image[i] == src[i] || contour.image[i] + 1 == src[i]) << i;
    // ColorContrast at 25 %: s yc / (yc + 0.001), a slight darkening that only dark pixels show.
    Image ramp(std::size_t(w) * h * 3);
    // All three channels of a pixel share i / 3, so the ramp is grey and a sample's own value can
    // stand for its luminance below. The last of the 660 pixels reaches 100 + 659 * 60 = 39640.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::uint16_t>(100 + (i / 3) * 60);
    const SRun contrast = run(MP_Kernel::ColorContrast, nullptr, ramp, w, h,
                              *blockFor(MP_Kernel::ColorContrast, [](MP_Params& p) { neighbourhood(p, 0.25f); }), 3,
                              false);
    ASSERT_EQ(contrast.result, MP_SUCCESS);
    for (std::size_t i = 0; i < ramp.size(); ++i)
    {
        const double y = ramp[i] / 65535.0;
        // At the bright end, 39640 has y of about 0.605 and should come out near 39575, a loss of
        // some 65 steps that is tiny beside the value. The tolerance of 2 still detects it
        // missing.
        ASSERT_NEAR(contrast.image[i], ramp[i] * y / (y + 0.001), 2.0) << i;
    }
    EXPECT_LT(contrast.image[0], 70); // 100 at luminance 0.0015 keeps 60 %
}

TEST_F(GradientAndChroma, BalanceChromaKeepsGreyGreyAndTamesDominantChannels)
{
    const int w = 64, h = 4;
    Image grey(std::size_t(w) * h * 3);
    // Column 0 is black and column 63 reaches 63 * 1040 = 65520, just inside 16 bits. A wider
    // picture would need a smaller step.
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<std::uint16_t>((i / 3) % w * 1040);
    for (float iterations : {0.0f, 0.49f, 1.0f})
    {
        const auto block = blockFor(MP_Kernel::BalanceChroma,
                                    [=](MP_Params& p)
                                    {
                                        MP_controlsOf(p)[MP_Controls::BalanceChroma::strength] = 1.0f;
                                        MP_controlsOf(p)[MP_Controls::BalanceChroma::iterations] = iterations;
                                    });
        const SRun r = run(MP_Kernel::BalanceChroma, nullptr, grey, w, h, *block, 2, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        for (std::size_t i = 0; i < grey.size(); i += 3)
        {
            // The channels must match exactly, because any difference is a colour cast, while the
            // grey level itself may move by 2.
            ASSERT_EQ(r.image[i], r.image[i + 1]) << i;
            ASSERT_EQ(r.image[i], r.image[i + 2]) << i;
            ASSERT_NEAR(r.image[i], grey[i], 2) << i;
        }
    }
    // A red pixel: the red channel comes down relative to the others.
    const Image red = {52000, 20000, 18000};
    const SRun r = run(MP_Kernel::BalanceChroma, nullptr, red, 1, 1,
                       *blockFor(MP_Kernel::BalanceChroma,
                                 [](MP_Params& p)
                                 {
                                     MP_controlsOf(p)[MP_Controls::BalanceChroma::strength] = 1.0f;
                                     MP_controlsOf(p)[MP_Controls::BalanceChroma::iterations] = 0.49f;
                                 }),
                       1, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // Checks the ratio rather than the red value, so merely darkening the whole pixel would not
    // pass. The source ratio is 2.6 and the result must fall below 2.34.
    EXPECT_LT(double(r.image[0]) / r.image[1], 52000.0 / 20000.0 * 0.9);
    // "Iterationen" beyond the slider's end counts as 20, NaN as 1.
    auto at = [&](float v)
    {
        return run(MP_Kernel::BalanceChroma, nullptr, picture(9, 7), 9, 7,
                   *blockFor(MP_Kernel::BalanceChroma,
                             [v](MP_Params& p)
                             {
                                 MP_controlsOf(p)[MP_Controls::BalanceChroma::strength] = 1.0f;
                                 MP_controlsOf(p)[MP_Controls::BalanceChroma::iterations] = v;
                             }),
                   1, false)
            .image;
    };
    EXPECT_EQ(at(1.0e9f), at(1.0f));
    EXPECT_EQ(at(std::nanf("")), at(0.0f));
    // Gives the two equalities their meaning: if the slider had no effect, or each run left the
    // same fill behind, they would hold trivially.
    EXPECT_NE(at(1.0f), at(0.0f));
}

TEST_F(GradientAndChroma, EffectsPointTheirWay)
{
    const int w = 24, h = 10;
    const Image src = chromaEdge(w, h);
    // The sharpener raises the contrast across the edge, the softener removes noise.
    const SRun sharp = run(MP_Kernel::GradientHDSharpen, nullptr, src, w, h,
                           *blockFor(MP_Kernel::GradientHDSharpen, [](MP_Params& p) { gradient(p, 1.0f); }), 2, false);
    ASSERT_EQ(sharp.result, MP_SUCCESS);
    // With w = 24 the edge lies between column 11, the last dark one, and column 12, the first
    // light one. The step between them must grow compared with the source in the same row.
    EXPECT_GT(int(sample(sharp.image, w, w / 2, 5)) - int(sample(sharp.image, w, w / 2 - 1, 5)),
              int(sample(src, w, w / 2, 5)) - int(sample(src, w, w / 2 - 1, 5)));
    const Image noisy = picture(w, h);
    const SRun soft = run(MP_Kernel::GradientSoften, nullptr, noisy, w, h,
                          *blockFor(MP_Kernel::GradientSoften, [](MP_Params& p) { gradient(p, 1.0f); }), 2, false);
    ASSERT_EQ(soft.result, MP_SUCCESS);
    EXPECT_LT(chromaRoughness(soft.image), chromaRoughness(noisy));

    // LocalContour brightens the pixels beside the edge with a positive strength and darkens
    // them with a negative one; pixels far from the edge barely change.
    for (float strength : {1.0f, 0.0f})
    {
        // Both slider ends are used: since 0.5 is neutral, position 0.0 acts as the negative
        // strength.
        const SRun r = run(MP_Kernel::LocalContour, nullptr, src, w, h,
                           *blockFor(MP_Kernel::LocalContour, [=](MP_Params& p) { neighbourhood(p, strength); }), 2,
                           false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        // Column 12 is light with dark neighbours inside the radius, so it lies above its
        // surroundings and shows the direction of the effect most clearly. The margin of 200 keeps
        // rounding from deciding the result.
        const int change = int(sample(r.image, w, w / 2, 5)) - int(sample(src, w, w / 2, 5));
        EXPECT_TRUE(strength > 0.5f ? change > 200 : change < -200) << strength << " " << change;
    }
    // ColorContrast pushes each channel away from the local mean colour: a reddish speck in
    // grey gets redder.
    Image speck(std::size_t(w) * h * 3, 30000);
    // Only channel 0 of pixel (12, 5) is raised, which gives it a lead of 6000 over the other two.
    // The result must show a larger lead; brightening all channels equally would not do.
    speck[(std::size_t(5) * w + 12) * 3] = 36000;
    const SRun r = run(MP_Kernel::ColorContrast, nullptr, speck, w, h,
                       *blockFor(MP_Kernel::ColorContrast, [](MP_Params& p) { neighbourhood(p, 0.75f); }), 2, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_GT(int(sample(r.image, w, 12, 5, 0)) - int(sample(r.image, w, 12, 5, 1)), 6000);
}

TEST_F(GradientAndChroma, GradientCompositesHandTheBlockBack)
{
    const int w = 20, h = 16;
    const Image src = picture(w, h);
    for (const char* name : {MP_Kernel::GradientHDSharpen, MP_Kernel::GradientSoften})
    {
        const auto block = blockFor(name, [](MP_Params& p) { gradient(p, 0.7f); });
        // One copy stays untouched as the reference while the other is handed to the kernel as its
        // writable block.
        MP_Params before = *block;
        MP_Params after = *block;
        // Progress starts from zero here, so the check at the end of the loop can only pass if
        // this call moved the base itself.
        MP_progress_base = 0.0f;
        MP_progress_span = 1.0f;
        ASSERT_EQ(MP_calcPixelByName(name, w, h, src.data(), Image(src.size()).data(), 6, 6, &after, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        for (int row = 0; row < 6; ++row)
            EXPECT_EQ(std::memcmp(before.p[row], after.p[row], sizeof(before.p[row])), 0) << name << " " << row;
        EXPECT_EQ(std::memcmp(before.lx, after.lx, sizeof(before.lx)), 0) << name;
        EXPECT_EQ(before.lx_max, after.lx_max) << name;
        // The mask reported into the first half, the local contrast into the second.
        EXPECT_GE(MP_progress_base, 0.5f) << name;
    }
}

TEST_F(GradientAndChroma, FailuresLeaveTheDestinationAlone)
{
    const Image src = picture(10, 8);
    struct SCase
    {
        const char* name;
        // Moves the failure point: 0 refuses the first request, 2 the third and 4 the fifth, so a
        // kernel is stopped at different stages of its work.
        int allowed; // allocations that succeed
    };
    const SCase cases[] = {
        {MP_Kernel::GradientHDSharpen, 0},
        {MP_Kernel::GradientSoften, 2},
        // The composite's own planes are there, the local contrast gets nothing: no mix of
        // an unwritten image.
        {MP_Kernel::GradientHDSharpen, 4},
        {MP_Kernel::BalanceChroma, 0},
        {MP_Kernel::LocalContour, 0},
        {MP_Kernel::ColorContrast, 0},
        {MP_Kernel::ColorContrast, 1},
    };
    for (const SCase& c : cases)
    {
        // Each case gets the gradient settings, even kernels with control indices of their own,
        // because only the result code and the untouched destination are checked.
        const auto block = blockFor(c.name, [](MP_Params& p) { gradient(p, 0.8f); });
        // Clearing comes before the budget is set and the hook installed, so nothing done here is
        // charged to the run.
        MP_ClearBuffer();
        SAllocBudget::left = c.allowed;
        MP_SetAllocHook(&SAllocBudget::alloc);
        const SRun r = run(c.name, nullptr, src, 10, 8, *block, 2, false);
        // The hook goes before the checks, so neither they nor the next case's preparation work
        // under the exhausted budget.
        MP_SetAllocHook(nullptr);
        EXPECT_EQ(r.result, MP_OUTOFMEMORY) << c.name << " " << c.allowed;
        // Comparing the whole picture with the fill value also catches a kernel that wrote a few
        // rows before it failed.
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << c.name << " " << c.allowed;
    }
}
