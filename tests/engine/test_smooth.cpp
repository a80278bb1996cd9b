// Smoothing kernels: the bilateral mean of ImageSmooth and ChannelSmooth, GaussSmooth's
// box passes, their neutral settings, edge preservation and failures.

#include "engine/MP_KernelFrame.h"
#include "engine/MP_Kernels.h"
#include "engine/operators/detail/MP_Smooth.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <string>

using namespace operator_testing;

namespace
{
// Tests the ImageSmooth, ChannelSmooth and GaussSmooth kernels, and VeilingGlare in the lane
// comparison, through the shared operator_testing helpers. Each test turns a setup lambda into a
// parameter block with blockFor and runs it with run on a chosen thread count, then compares the
// result with the source, a flat expectation or a second run. The allocation hook and the image
// smoothing vector switch are global, so each test sets them just before the run they govern. The
// allocation test removes the hook again before it asserts.
class Smoothing : public helpers_testing::EngineState
{
};

void smoothRows(MP_Params& p)
{
    MP_controlsOf(p)[MP_Controls::ImageSmooth::radius] = 0.01f; // 5 px
    MP_controlsOf(p)[MP_Controls::ImageSmooth::sharpness] = 0.25f;
}

void channelSmooth(MP_Params& p, float r, float g, float b)
{
    MP_controlsOf(p)[MP_Controls::ChannelSmooth::radius] = 0.008f;
    MP_controlsOf(p)[MP_Controls::ChannelSmooth::red] = r;
    MP_controlsOf(p)[MP_Controls::ChannelSmooth::green] = g;
    MP_controlsOf(p)[MP_Controls::ChannelSmooth::blue] = b;
    MP_controlsOf(p).at(MP_Controls::ChannelSmooth::layer, 1) = 100.0f;
}

} // namespace

TEST_F(Smoothing, EveryKernelIsRobust)
{
    const SKernelCase cases[] = {
        {MP_Kernel::ImageSmooth, nullptr, smoothRows},
        {MP_Kernel::ImageSmooth, nullptr,
         [](MP_Params& p)
         {
             smoothRows(p);
             MP_controlsOf(p)[MP_Controls::ImageSmooth::sharpness] = 0.9f;
             MP_controlsOf(p)[MP_Controls::ImageSmooth::layer] = 2.0f; // a blend mode
         }},
        {MP_Kernel::ChannelSmooth, nullptr, [](MP_Params& p) { channelSmooth(p, 1.0f, 0.5f, 0.0f); }},
        {MP_Kernel::GaussSmooth, nullptr,
         [](MP_Params& p) { MP_controlsOf(p)[MP_Controls::GaussSmooth::radius] = 0.1f; }},
        {MP_Kernel::GaussSmooth, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::GaussSmooth::radius] = 0.3f;
             MP_controlsOf(p).at(MP_Controls::GaussSmooth::layer, 1) = 60.0f;
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
    expectIndependentOfEarlierRuns({MP_Kernel::ImageSmooth, nullptr, smoothRows}, 36, 28);
    expectIndependentOfEarlierRuns(
        {MP_Kernel::ChannelSmooth, nullptr, [](MP_Params& p) { channelSmooth(p, 1.0f, 1.0f, 1.0f); }}, 36, 28);
}

TEST_F(Smoothing, NeutralSettingsReturnTheSource)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    // ImageSmooth with a zero curve: exactly the source.
    const auto zero = blockFor(MP_Kernel::ImageSmooth,
                               [](MP_Params& p)
                               {
                                   smoothRows(p);
                                   for (int k = 0; k < 6; ++k)
                                       MP_controlsOf(p).at(MP_Controls::ImageSmooth::masking, 2 * k + 1) =
                                           0.0f;
                               });
    SRun r = run(MP_Kernel::ImageSmooth, nullptr, src, w, h, *zero, 3, true);
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_EQ(r.image, src);
    // ChannelSmooth with all amounts 0: the source.
    const auto none = blockFor(MP_Kernel::ChannelSmooth, [](MP_Params& p) { channelSmooth(p, 0, 0, 0); });
    r = run(MP_Kernel::ChannelSmooth, nullptr, src, w, h, *none, 3, false);
    EXPECT_EQ(r.image, src);
    // A flat image stays flat; GaussSmooth at radius 0 returns the source.
    const Image flat(std::size_t(w) * h * 3, 30000);
    r = run(MP_Kernel::ImageSmooth, nullptr, flat, w, h, *blockFor(MP_Kernel::ImageSmooth, smoothRows), 3,
            false);
    EXPECT_TRUE(withinOneBelow(r.image, flat));
    r = run(MP_Kernel::GaussSmooth, nullptr, src, w, h, *blockFor(MP_Kernel::GaussSmooth, nullptr), 3, false);
    EXPECT_TRUE(withinOneBelow(r.image, src));
}

TEST_F(Smoothing, ChannelAmountsSmoothOnlyTheirChannel)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    const auto red = blockFor(MP_Kernel::ChannelSmooth, [](MP_Params& p) { channelSmooth(p, 1, 0, 0); });
    const SRun r = run(MP_Kernel::ChannelSmooth, nullptr, src, w, h, *red, 3, false);
    int changedRed = 0;
    // Samples are interleaved RGB, so index i is red and i + 1 and i + 2 are green and blue. Those
    // two may move by at most one step.
    for (std::size_t i = 0; i < src.size(); i += 3)
    {
        changedRed += r.image[i] != src[i];
        ASSERT_LE(std::abs(int(r.image[i + 1]) - int(src[i + 1])), 1);
        ASSERT_LE(std::abs(int(r.image[i + 2]) - int(src[i + 2])), 1);
    }
    // src.size() / 6 is half the pixel count, so more than half of the red samples must change.
    EXPECT_GT(changedRed, int(src.size() / 6));
}

TEST_F(Smoothing, NoiseGoesAndEdgesStay)
{
    // Two noisy flat halves of very different luminance.
    const int w = 40, h = 20;
    Image src(std::size_t(w) * h * 3);
    std::uint32_t seed = 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
            {
                seed = seed * 1664525u + 1013904223u;
                src[(std::size_t(y) * w + x) * 3 + c] = std::uint16_t((x < w / 2 ? 12000 : 50000) + int(seed >> 22) - 512);
            }
    const auto block = blockFor(MP_Kernel::ImageSmooth,
                                [](MP_Params& p)
                                {
                                    smoothRows(p);
                                    MP_controlsOf(p)[MP_Controls::ImageSmooth::sharpness] = 1.0f;
                                });
    const SRun r = run(MP_Kernel::ImageSmooth, nullptr, src, w, h, *block, 2, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    auto spread = [&](const Image& img, int x0, int x1)
    {
        int lo = 65535, hi = 0;
        for (int y = 5; y < 15; ++y)
            for (int x = x0; x < x1; ++x)
            {
                lo = std::min<int>(lo, img[(std::size_t(y) * w + x) * 3 + 1]);
                hi = std::max<int>(hi, img[(std::size_t(y) * w + x) * 3 + 1]);
            }
        return std::pair{lo, hi};
    };
    const auto [srcLo, srcHi] = spread(src, 5, 15);
    const auto [lo, hi] = spread(r.image, 5, 15);
    EXPECT_LT(hi - lo, (srcHi - srcLo) / 2); // the noise is smoothed
    // The columns beside the edge keep their side's level.
    EXPECT_LT(spread(r.image, w / 2 - 1, w / 2).second, 16000);
    EXPECT_GT(spread(r.image, w / 2, w / 2 + 1).first, 46000);
}

TEST_F(Smoothing, WithoutWorkBuffersNothingIsWritten)
{
    const Image src = picture(10, 8);
    // The bilateral kernels take a luminance plane (with the channel planes) and the scratch
    // buffer, GaussSmooth its blurred copy.
    struct SSmoothing
    {
        const char* name;
        SKernelControl radius, second; // GaussSmooth's second is its layer type (0.5: type 0)
    };
    const SSmoothing kernels[] = {
        {MP_Kernel::ImageSmooth, MP_Controls::ImageSmooth::radius, MP_Controls::ImageSmooth::sharpness},
        {MP_Kernel::ChannelSmooth, MP_Controls::ChannelSmooth::radius, MP_Controls::ChannelSmooth::red},
        {MP_Kernel::GaussSmooth, MP_Controls::GaussSmooth::radius, MP_Controls::GaussSmooth::layer},
    };
    for (const SSmoothing& k : kernels)
        for (int allowed = 0; allowed < (std::string(k.name) == MP_Kernel::GaussSmooth ? 1 : 2); ++allowed)
        {
            const char* name = k.name;
            const auto block = blockFor(name,
                                        [&](MP_Params& p)
                                        {
                                            MP_controlsOf(p)[k.radius] = 0.5f;
                                            MP_controlsOf(p)[k.second] = 0.5f;
                                        });
            MP_ClearBuffer();
            SAllocBudget::left = allowed;
            MP_SetAllocHook(&SAllocBudget::alloc);
            const SRun r = run(name, nullptr, src, 10, 8, *block, 2, false);
            MP_SetAllocHook(nullptr);
            EXPECT_EQ(r.result, MP_OUTOFMEMORY) << name << " " << allowed;
            EXPECT_EQ(r.image, Image(src.size(), 0xBEEF)) << name << " " << allowed;
        }
}

// The bilateral kernels' eight-pixel lanes give the pixel-by-pixel picture byte for byte:
// small and large radii (a stepped neighbourhood), all three bilateral kernels, in their
// plain and blended forms (a blend mode, a part opacity, the centre ellipse, whose border
// leaves some of eight lanes outside), windows cut at both sides of the picture or wider
// than it, panorama windows wrapped around it (also more than once), a width that is no
// multiple of eight and one narrower than eight lanes, one thread and three; ImageSmooth with its
// quick sums and with the range and power tables, the quick sums in sixteen lanes where the
// processor has AVX-512 and in eight.
TEST_F(Smoothing, EightPixelLanesGiveThePixelByPixelResult)
{
    const auto panorama = [](operator_testing::Setup base)
    {
        return operator_testing::Setup(
            [=](MP_Params& p)
            {
                base(p);
                p.panoramamode = 1;
            });
    };
    const auto wide = [](float radius)
    {
        return operator_testing::Setup(
            [=](MP_Params& p)
            {
                MP_controlsOf(p)[MP_Controls::ImageSmooth::radius] = radius;
                MP_controlsOf(p)[MP_Controls::ImageSmooth::sharpness] = 0.6f;
            });
    };
    const auto blended = [](operator_testing::Setup base, int layerRow, int mode, float opacity, bool ellipse)
    {
        return operator_testing::Setup(
            [=](MP_Params& p)
            {
                base(p);
                p.p[layerRow][0] = float(mode), p.p[layerRow][1] = opacity;
                if (ellipse) setCentreEllipse(p, layerRow + 1);
            });
    };
    const std::pair<const char*, operator_testing::Setup> cases[] = {
        {MP_Kernel::ImageSmooth, blended(smoothRows, 3, 5, 70.0f, false)},
        {MP_Kernel::ImageSmooth, blended(smoothRows, 3, 0, 100.0f, true)},
        {MP_Kernel::ImageSmooth, blended(smoothRows, 3, 2, 40.0f, true)},
        {MP_Kernel::ChannelSmooth,
         blended([](MP_Params& p) { channelSmooth(p, 1.0f, 0.5f, 0.2f); }, 4, 0, 60.0f, true)},
        {MP_Kernel::VeilingGlare, blended(
                                      [](MP_Params& p)
                                      {
                                          MP_controlsOf(p)[MP_Controls::VeilingGlare::radius] = 0.02f;
                                          MP_controlsOf(p)[MP_Controls::VeilingGlare::strength] = 0.5f;
                                          for (int k = 0; k < 6; ++k)
                                          {
                                              MP_controlsOf(p).at(MP_Controls::VeilingGlare::masking, 2 * k) =
                                                  0.2f * float(k);
                                              MP_controlsOf(p).at(MP_Controls::VeilingGlare::masking, 2 * k + 1) =
                                                  1.0f;
                                          }
                                      },
                                      3, 5, 80.0f, true)},
        {MP_Kernel::ImageSmooth, smoothRows},
        {MP_Kernel::ImageSmooth,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::ImageSmooth::radius] = 0.1f; // 50 px, as the glow pre-pass
             MP_controlsOf(p)[MP_Controls::ImageSmooth::sharpness] = 0.6f;
         }},
        {MP_Kernel::ImageSmooth, wide(0.2f)}, // 100 px: most windows cut on both sides
        {MP_Kernel::ImageSmooth, panorama(smoothRows)},
        {MP_Kernel::ImageSmooth, panorama(wide(0.1f))},
        {MP_Kernel::ImageSmooth, panorama(blended(smoothRows, 3, 2, 40.0f, true))},
        {MP_Kernel::ChannelSmooth, [](MP_Params& p) { channelSmooth(p, 1.0f, 0.5f, 0.2f); }},
        {MP_Kernel::VeilingGlare,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::VeilingGlare::radius] = 0.02f;
             MP_controlsOf(p)[MP_Controls::VeilingGlare::strength] = 0.5f;
             MP_controlsOf(p).at(MP_Controls::VeilingGlare::layer, 1) = 100.0f;
             for (int k = 0; k < 6; ++k) // intensity curve flat at 1
             {
                 MP_controlsOf(p).at(MP_Controls::VeilingGlare::masking, 2 * k) = 0.2f * float(k);
                 MP_controlsOf(p).at(MP_Controls::VeilingGlare::masking, 2 * k + 1) = 1.0f;
             }
         }},
        // Last: 500 px, a window so wide that the lanes read 16-bit planes; it steps 30 px, so on
        // the smallest picture it holds the centre alone (left out there).
        {MP_Kernel::ImageSmooth, wide(1.0f)},
    };
    const std::pair<int, int> sizes[] = {{150, 36}, {13, 9}, {6, 5}};
    for (const auto& [w, h] : sizes)
    {
        const Image src = picture(w, h, 19);
        for (std::size_t k = 0; k < std::size(cases); ++k)
        {
            if (k + 1 == std::size(cases) && w < 13) continue;
            const auto& [name, setup] = cases[k];
            const auto block = blockFor(name, setup);
            for (int threads : {1, 3})
                for (bool quick : {true, false})
                {
                    if (!quick && std::string(name) != MP_Kernel::ImageSmooth) continue;
                    MP_setQuickSmoothSums(quick);
                    MP_setImageSmoothVectors(false);
                    const SRun plain = run(name, nullptr, src, w, h, *block, threads, false);
                    MP_setImageSmoothVectors(true);
                    ASSERT_EQ(plain.result, MP_SUCCESS) << name;
                    EXPECT_GT(maxDifference(plain.image, src), 100)
                        << name << " case " << k << " width " << w;
                    for (bool sixteen : {true, false})
                    {
                        if (!sixteen && !quick) continue;
                        const SRun lanes = [&]
                        {
                            const MP_TestLaneWidth width(sixteen);
                            return run(name, nullptr, src, w, h, *block, threads, false);
                        }();
                        EXPECT_EQ(lanes.image, plain.image)
                            << name << " case " << k << " width " << w << " threads " << threads << " quick "
                            << quick << " sixteen lanes " << sixteen;
                    }
                    MP_setQuickSmoothSums(true);
                }
        }
    }
}
