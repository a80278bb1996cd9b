// Black and white point kernels: the point table, the half form, the manual kernels'
// sliders and their report of the points used, and the failure without a table.

#include "engine/MP_Kernels.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "helpers_testing.h"
#include "operator_testing.h"

using namespace operator_testing;

namespace
{
// The table of the kernels for black b and white w, as its formula states it.
std::uint16_t expected(std::uint16_t v, float b, float w)
{
    // The result is compared bit for bit, so the order of the float steps matters: scale, subtract
    // black, multiply by the reciprocal, clamp, truncate. With black 0.1 and white 0.8, v = 32768
    // gives (0.500008 - 0.1) / 0.7 = 0.57144, which is stored as 37449.
    const float d = w - b;
    // Written as a negation, this also sends a NaN span down the unchanged path, besides equal and
    // reversed points.
    if (!(d > 0.0f)) return v;
    float t = (float(v) * (1.0f / 65535.0f) - b) * (1.0f / d);
    t = std::clamp(t, 0.0f, 1.0f);
    return static_cast<std::uint16_t>(t * 65535.0f);
}

void points(MP_Params& p, float b, float w)
{
    p.lummin = b;
    p.lummax = w;
}

class BwPoint : public helpers_testing::EngineState
{
};
} // namespace

TEST_F(BwPoint, EveryKernelIsRobust)
{
    // Four kernels are named by MP_Kernel with a null driver; the half form is given by a text
    // name and the address of its driver.
    const SKernelCase cases[] = {
        {MP_Kernel::bwpoint, nullptr, [](MP_Params& p) { points(p, 0.1f, 0.8f); }},
        {"MP_calcPixelHalfbwpoint", &MP_calcPixelHalfbwpoint, [](MP_Params& p) { points(p, 0.1f, 0.8f); }},
        {MP_Kernel::automaticbwpoint, nullptr,
         [](MP_Params& p)
         {
             points(p, 0.05f, 0.9f);
             MP_controlsOf(p)[MP_Controls::automaticbwpoint::layer] = 3.0f; // a blend mode
             MP_controlsOf(p).at(MP_Controls::automaticbwpoint::layer, 1) = 60.0f;
         }},
        {MP_Kernel::manualbwpoint, nullptr,
         [](MP_Params& p)
         {
             MP_controlsOf(p)[MP_Controls::manualbwpoint::black] = 0.3f;
             MP_controlsOf(p)[MP_Controls::manualbwpoint::white] = 0.6f;
         }},
        {MP_Kernel::ManualRGBpoint, nullptr,
         [](MP_Params& p)
         {
             for (int c = 0; c < 3; ++c)
             {
                 // The even rows get 0.1, 0.2, 0.3 and the odd rows 0.9, 0.7, 0.5, so in each pair
                 // the upper value stays above the lower and the channels differ from each other.
                 p.p[2 * c][0] = 0.1f * float(c + 1);
                 p.p[2 * c + 1][0] = 0.9f - 0.2f * float(c);
             }
             MP_controlsOf(p).at(MP_Controls::ManualRGBpoint::layer, 1) =
                 70.0f; // opacity below 100 %: the blending rows
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
}

TEST_F(BwPoint, TableStretchesBetweenThePoints)
{
    const Image src = picture(40, 30);
    struct SCase
    {
        float black, white;
    };
    // A normal stretch, the identity, equal points, reversed points, and points outside 0..1. The
    // last pair compresses: with a span of 1.7, sample 0 becomes about 7710 and 65535 about 46260.
    for (const SCase pt : {SCase{0.1f, 0.8f}, SCase{0.0f, 1.0f}, SCase{0.5f, 0.5f}, SCase{0.7f, 0.2f},
                           SCase{-0.2f, 1.5f}})
    {
        auto block = defaultBlock();
        points(*block, pt.black, pt.white);
        const SRun r = run(MP_Kernel::bwpoint, nullptr, src, 40, 30, *block, 3, false);
        ASSERT_EQ(r.result, MP_SUCCESS);
        for (std::size_t i = 0; i < src.size(); ++i)
        {
            ASSERT_EQ(r.image[i], expected(src[i], pt.black, pt.white)) << pt.black << " " << pt.white << " at " << i;
        }
        // This is the same condition under which expected() returns its input, here checked
        // against the source itself for 0.5/0.5 and 0.7/0.2.
        if (!(pt.white > pt.black))
        {
            EXPECT_EQ(r.image, src); // equal points leave the image unchanged
        }
    }
}

TEST_F(BwPoint, HalfFormIsTheMeanOfSampleAndCorrection)
{
    Image src = picture(20, 10);
    // The two extremes are planted because the full correction maps them to themselves, so their
    // mean must be exact too. For 65535 the sum is 131070, which a 16-bit sum would lose.
    src[0] = 0;
    src[1] = 65535;
    auto block = defaultBlock();
    points(*block, 0.2f, 0.9f);
    const SRun full = run(nullptr, &MP_calcPixelbwpoint, src, 20, 10, *block, 2, false);
    const SRun half = run(nullptr, &MP_calcPixelHalfbwpoint, src, 20, 10, *block, 2, false);
    ASSERT_EQ(half.result, MP_SUCCESS);
    EXPECT_EQ(half.image[0], 0);
    EXPECT_EQ(half.image[1], 65535);
    // The sum is formed in int and the shift drops the half: sample 32768 is corrected to 28087,
    // and (32768 + 28087) >> 1 is 30427.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(half.image[i], (src[i] + full.image[i]) >> 1);
}

TEST_F(BwPoint, ManualKernelsTakeTheirSlidersAndReportThePointsUsed)
{
    const Image src = picture(16, 12);
    // Catalogue defaults (black 0, white 1) change nothing beyond float rounding.
    auto block = defaultBlock();
    MP_controlsOf(*block)[MP_Controls::manualbwpoint::white] = 1.0f;
    MP_controlsOf(*block).at(MP_Controls::manualbwpoint::layer, 1) = 100.0f;
    SRun r = run(MP_Kernel::manualbwpoint, nullptr, src, 16, 12, *block, 4, false);
    ASSERT_EQ(r.result, MP_SUCCESS);
    // One step is allowed because the table truncates: a product that lands just under a whole
    // number is stored one lower.
    EXPECT_LE(maxDifference(r.image, src), 1);

    // The RGB kernel: one table per channel; the block keeps blue's points.
    block = defaultBlock();
    const float dark[3] = {0.1f, 0.2f, 0.3f}, light[3] = {0.9f, 0.5f, 0.7f};
    using RGB = MP_Controls::ManualRGBpoint;
    const SKernelControl darkOf[3] = {RGB::darkRed, RGB::darkGreen, RGB::darkBlue};
    const SKernelControl lightOf[3] = {RGB::lightRed, RGB::lightGreen, RGB::lightBlue};
    for (int c = 0; c < 3; ++c)
    {
        MP_controlsOf(*block)[darkOf[c]] = dark[c];
        MP_controlsOf(*block)[lightOf[c]] = light[c];
    }
    MP_controlsOf(*block).at(MP_Controls::ManualRGBpoint::layer, 1) = 100.0f;
    // The driver is called directly on a separate copy of the block, because lummin and lummax are
    // read back from that copy after the call.
    auto params = std::make_unique<MP_Params>(*block);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelManualRGBpoint(16, 12, src.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_FLOAT_EQ(params->lummin, 0.3f * 0.499f);
    EXPECT_FLOAT_EQ(params->lummax, 0.7f * 0.499f + 0.501f);
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        const int c = int(i % 3);
        // Sliders in 0..1 put black in 0..0.499 and white in 0.501..1, so black stays below white
        // whatever the user sets. Green's 0.2 and 0.5 become 0.0998 and 0.7505.
        ASSERT_EQ(out[i], expected(src[i], dark[c] * 0.499f, light[c] * 0.499f + 0.501f)) << i;
    }
}

TEST_F(BwPoint, WithoutTheTableNothingIsWritten)
{
    const Image src = picture(8, 6);
    MP_ClearBuffer();
    MP_SetAllocHook(helpers_testing::failingAlloc);
    for (Driver d : {&MP_calcPixelbwpoint, &MP_calcPixelHalfbwpoint, &MP_calcPixelautomaticbwpoint,
                     &MP_calcPixelmanualbwpoint, &MP_calcPixelManualRGBpoint})
    {
        auto block = defaultBlock();
        points(*block, 0.2f, 0.6f);
        const SRun r = run(nullptr, d, src, 8, 6, *block, 2, false);
        EXPECT_EQ(r.result, MP_OUTOFMEMORY);
        // Every sample must still hold the fill value 0xBEEF; a kernel that failed only after
        // writing some rows would show here.
        EXPECT_EQ(r.image, Image(src.size(), 0xBEEF));
    }
    // The checks in the loop are EXPECTs, which do not leave the test, so the hook is removed even
    // after one of them fails.
    MP_SetAllocHook(nullptr);
}
