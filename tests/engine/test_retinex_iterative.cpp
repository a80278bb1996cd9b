// The Retinex kernels and the iterative tone mapping: robustness by name and on the caller's
// buffers, the scales and the output window, the settings that leave a picture alone, the
// order of the iterator's steps and its failures.

#include "engine/MP_KernelFrame.h"
#include "engine/MP_Kernels.h"
#include "engine/operators/tone/MP_Retinex.h"
#include "engine/operators/tone/MP_TMIterative.h"
#include "helpers_testing.h"
#include "operator_testing.h"
#include "tone_testing.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

using namespace operator_testing;

namespace
{
// Holds the clean-up for hooks that outlive a single test: the iterator's settings override and
// its step observer are set through free functions, not through the fixture. A test that installs
// either one relies on this class to withdraw it, so new tests of the iterator belong on this
// fixture.
class RetinexAndIterative : public helpers_testing::EngineState
{
protected:
    // Runs even when an ASSERT has left the test body early, which a reset at the end of the body
    // would not. The base class comes last, after the iterator's own hooks are cleared.
    void TearDown() override
    {
        MP_TMiterativeTestSettings(nullptr);
        MP_TMiterativeTestObserver(nullptr);
        helpers_testing::EngineState::TearDown();
    }
};

// Gives a starting block with the mask fully open and the layer row at 0 to 100. The iterative
// tests write their parameters through these Retinex rows too. A test that wants another mask must
// set it after this call, because the call writes the mask itself.
void retinexRows(MP_Params& p, float scales, float strength, float dynamic)
{
    tone_testing::setControls(p, {{MP_Controls::Retinex::scales, scales},
                                  {MP_Controls::Retinex::strength, strength},
                                  {MP_Controls::Retinex::range, dynamic}});
    tone_testing::spline(p, MP_Controls::Retinex::masking.row, {1, 1, 1, 1, 1, 1});
    tone_testing::layer(p, MP_Controls::Retinex::layer.row, 0, 100);
}

// Adapts the core function to the signature the robustness check can call, by supplying the two
// work buffers of w * h * 3 samples. They are new and zeroed on each call, so no result can depend
// on what an earlier call left in them.
int retinexIterWithBuffers(int w, int h, const std::uint16_t* s, std::uint16_t* d, int sb, int db,
                           MP_Params* p)
{
    std::vector<std::uint16_t> a(std::size_t(w) * h * 3), b(std::size_t(w) * h * 3);
    return MP_calcPixelRetinexIter(w, h, s, d, sb, db, p, a.data(), b.data());
}

int lumRetinexIterWithBuffers(int w, int h, const std::uint16_t* s, std::uint16_t* d, int sb, int db,
                              MP_Params* p)
{
    std::vector<std::uint16_t> a(std::size_t(w) * h * 3), b(std::size_t(w) * h * 3);
    return MP_calcPixelLumRetinexIter(w, h, s, d, sb, db, p, a.data(), b.data());
}

// The observer is a plain function pointer with no context argument, so the steps have to be
// collected in a global. Nothing empties it between tests; each test clears it just before the run
// it wants to record.
std::vector<std::string> g_iterSteps;
void iterObserve(const char* step)
{
    g_iterSteps.emplace_back(step);
}
} // namespace

TEST_F(RetinexAndIterative, EveryKernelIsRobust)
{
    const operator_testing::Setup rows = [](MP_Params& p) { retinexRows(p, 0.5f, 0.8f, 0.4f); };
    expectRobustWithLayerAndGeometry({MP_Kernel::Retinex, nullptr, rows}, 7);
    expectRobustWithLayerAndGeometry({MP_Kernel::LumRetinex, nullptr, rows}, 7);
    // These two entries pass a function instead of nullptr, since the iterator forms need the
    // buffers that the wrappers add.
    expectRobust({"RetinexIter", &retinexIterWithBuffers, rows});
    expectRobust({"LumRetinexIter", &lumRetinexIterWithBuffers, rows});
    const operator_testing::Setup iter = [](MP_Params& p) { retinexRows(p, 0.01f, 0.6f, 0.3f); };
    expectRobustWithLayerAndGeometry({MP_Kernel::TMitercontrast, nullptr, iter}, 7);
    expectRobust({MP_Kernel::TMiterbrillance, nullptr, iter});
}

TEST_F(RetinexAndIterative, RetinexScalesAndWindow)
{
    float table[5] = {};
    MP_calcRetinexScales(table, 1, 20.0f); // p[0] = 0: one scale of width 2
    EXPECT_FLOAT_EQ(table[0], 2.0f);
    MP_calcRetinexScales(table, 5, 250.0f);
    // The three checked entries fit a quadratic spacing from 2 up to 2 + 250 / 2: the middle one
    // of five lies halfway, and 0.5 squared gives 2 + 125 * 0.25 = 33.25.
    EXPECT_FLOAT_EQ(table[0], 2.0f);
    EXPECT_FLOAT_EQ(table[2], 2.0f + 125.0f * 0.25f);
    EXPECT_FLOAT_EQ(table[4], 127.0f);
    // The window is centred on 20 and reaches three d to each side. With d = 2.5 it spans 12.5 to
    // 27.5, so the samples 11.5 and 28.5 lie one unit outside and must clamp to 0 and 65535, while
    // the centre gives the middle value 32767.
    for (float d : {1.0f, 2.5f, 3.5f})
    {
        EXPECT_EQ(MP_retinexWindowSample(20.0f, d), 32767) << d;
        EXPECT_EQ(MP_retinexWindowSample(20.0f - 3.0f * d - 1.0f, d), 0) << d;
        EXPECT_EQ(MP_retinexWindowSample(20.0f + 3.0f * d + 1.0f, d), 65535) << d;
    }
    MP_RecursiveGaussCoeffs c;
    MP_calcRecursiveGaussCoefficients(&c, 2.0f);
    // A flat line stays flat: the filter's gain is 1.
    std::vector<float> in(40, 5.0f), out(40), l1(43), l2(43);
    MP_calcRecursiveGaussLine(in.data(), out.data(), l1.data(), l2.data(), 40, c);
    for (float v : out)
        EXPECT_NEAR(v, 5.0f, 1e-3f);
}

// Eight lines at once in the lanes give each line bit for bit as the line alone: rows (lines side by
// side in memory one row apart) and columns (lines next to each other), at a narrow, a middle and a
// wide Gaussian, on a plane with steps and noise.
TEST_F(RetinexAndIterative, RecursiveGaussLanesGiveEachLineAsAlone)
{
    if (!MP_FrameHasAvx2()) GTEST_SKIP() << "no AVX2";
    const int w = 37, h = 29;
    std::vector<float> plane(std::size_t(w) * h);
    // A fixed start value makes the noise the same on every run, so a failing sample can be
    // reproduced.
    std::uint32_t state = 4711u;
    for (std::size_t i = 0; i < plane.size(); ++i)
    {
        state = state * 1664525u + 1013904223u;
        // The top byte adds 0 to 94.35, so columns 0 to 14 hold 21 to 115.35 and the others 201 to
        // 295.35. The edge at column 15 therefore stays visible through the noise.
        plane[i] = float((i % std::size_t(w)) < 15 ? 20 : 200) + float(state >> 24) * 0.37f + 1.0f;
    }
    for (const float sigma : {0.3f, 2.0f, 40.0f})
    {
        MP_RecursiveGaussCoeffs c;
        MP_calcRecursiveGaussCoefficients(&c, sigma);
        // Rows 5..12 (samples 1 apart, lines w apart) and columns 20..27 (samples w apart, lines 1 apart).
        for (const bool rows : {true, false})
        {
            const int count = rows ? w : h;
            const std::int64_t stride = rows ? 1 : w, lineStride = rows ? w : 1;
            // For rows the first line starts at 5 * 37 = 185 and the eighth at 185 + 7 * 37 = 444,
            // the start of row 12. For columns the lines start at 20 to 27 and step 37 samples at
            // a time.
            const std::int64_t first = rows ? 5 * std::int64_t(w) : 20;
            // Both planes start at -1 and are later compared in full, so a lane that writes
            // outside its eight lines shows up as a difference too.
            std::vector<float> lanes(plane.size(), -1.0f), alone(plane.size(), -1.0f);
            // The single line needs two line buffers of count + 3 entries; the eight lanes get the
            // same for each line, 8 * 2 = 16 times that length.
            std::vector<float> buffer(16 * std::size_t(count + 3)), l1(count + 3), l2(count + 3);
            MP_calcRecursiveGaussLines8(plane.data() + first, lanes.data() + first, buffer.data(), count, stride,
                                        lineStride, c);
            for (int i = 0; i < 8; ++i)
                MP_calcRecursiveGaussLineStrided(plane.data() + first + i * lineStride,
                                                 alone.data() + first + i * lineStride, l1.data(), l2.data(), count,
                                                 stride, c);
            // Comparing the bits is stricter than comparing floats: 0 and -0 would count as equal,
            // and two identical NaNs as different.
            for (std::size_t n = 0; n < plane.size(); ++n)
                ASSERT_EQ(std::bit_cast<std::uint32_t>(lanes[n]), std::bit_cast<std::uint32_t>(alone[n]))
                    << "sigma " << sigma << (rows ? " rows" : " columns") << " sample " << n;
            // Without this check the comparison would also pass if neither function wrote
            // anything.
            EXPECT_NE(lanes, std::vector<float>(plane.size(), -1.0f));
        }
    }
}

TEST_F(RetinexAndIterative, RetinexWithoutStrengthOrMaskReturnsTheSource)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    for (const char* name : {MP_Kernel::Retinex, MP_Kernel::LumRetinex})
    {
        const SRun none =
            tone_testing::runWith(name, src, w, h, [](MP_Params& p) { retinexRows(p, 0.5f, 0.0f, 0.4f); });
        ASSERT_EQ(none.result, MP_SUCCESS);
        EXPECT_EQ(none.image, src) << name;
        const SRun masked = tone_testing::runWith(name, src, w, h,
                                                  [](MP_Params& p)
                                                  {
                                                      // The order matters: retinexRows opens the mask, so
                                                      // the zero spline has to follow it.
                                                      retinexRows(p, 0.5f, 1.0f, 0.4f);
                                                      tone_testing::spline(p, 5, {0, 0, 0, 0, 0, 0});
                                                  });
        EXPECT_EQ(masked.image, src) << name;
        // The counterpart to the two equalities above: with strength and mask both at 1 the
        // picture must change clearly, so a kernel that merely copies its input cannot pass.
        const SRun full =
            tone_testing::runWith(name, src, w, h, [](MP_Params& p) { retinexRows(p, 0.5f, 1.0f, 0.4f); });
        EXPECT_GT(maxDifference(full.image, src), 1000) << name;
    }
}

TEST_F(RetinexAndIterative, RetinexStrengthAboveOneSaturatesInsteadOfWrapping)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    const SRun one = tone_testing::runWith(MP_Kernel::Retinex, src, w, h,
                                           [](MP_Params& p) { retinexRows(p, 0.5f, 1.0f, 0.0f); });
    const SRun three = tone_testing::runWith(MP_Kernel::Retinex, src, w, h,
                                             [](MP_Params& p) { retinexRows(p, 0.5f, 3.0f, 0.0f); });
    ASSERT_EQ(three.result, MP_SUCCESS);
    // Pushing further from the source never turns a sample round.
    for (std::size_t i = 0; i < src.size(); ++i)
    {
        // As an example, a source of 60000 that strength 1 raises to 64000 would reach 72000 at
        // three times the distance. Cut to 16 bits that is 6464, below the first result, whereas a
        // saturated 65535 passes.
        if (one.image[i] > src[i])
        {
            EXPECT_GE(three.image[i], one.image[i]) << i;
        }
        if (one.image[i] < src[i])
        {
            EXPECT_LE(three.image[i], one.image[i]) << i;
        }
    }
}

TEST_F(RetinexAndIterative, RetinexWithoutItsBuffersWritesNothing)
{
    const int w = 16, h = 12;
    const Image src = picture(w, h);
    for (const char* name : {MP_Kernel::Retinex, MP_Kernel::LumRetinex})
    {
        auto block = blockFor(name, [](MP_Params& p) { retinexRows(p, 0.5f, 0.8f, 0.4f); });
        // The driver's buffers, then the core's accumulator, planes and line buffers.
        const int buffers = name == std::string(MP_Kernel::LumRetinex) ? 6 : 5;
        // Each pass lets one more allocation succeed before the failure, so every buffer in turn
        // is the missing one. The count has to follow the kernel: with a new allocation the last
        // failure would go untested, and with one fewer the last pass would find its output
        // written.
        for (int allowed = 0; allowed < buffers; ++allowed)
            expectNothingWrittenWithout(name, allowed, *block, src, w, h);
    }
    auto block = blockFor(MP_Kernel::Retinex, [](MP_Params& p) { retinexRows(p, 0.5f, 0.8f, 0.4f); });
    Image dst(src.size(), 0xBEEF);
    std::vector<std::uint16_t> a(src.size());
    // The first call lacks both work buffers and the second only the latter one, so a check of the
    // first pointer alone would not be enough.
    EXPECT_EQ(MP_calcPixelRetinexIter(w, h, src.data(), dst.data(), 6, 6, block.get(), nullptr, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_calcPixelLumRetinexIter(w, h, src.data(), dst.data(), 6, 6, block.get(), a.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(dst, Image(src.size(), 0xBEEF));
}

TEST_F(RetinexAndIterative, IterativeRunsEightStepsAndNeverWritesTheSource)
{
    const int w = 24, h = 18;
    const Image src = picture(w, h);
    MP_TMiterativeTestObserver(&iterObserve);
    for (const char* name : {MP_Kernel::TMitercontrast, MP_Kernel::TMiterbrillance})
    {
        // The list still holds the steps of the previous kernel in this loop.
        g_iterSteps.clear();
        auto block = blockFor(name, [](MP_Params& p) { retinexRows(p, 0.02f, 0.65f, 0.25f); });
        // The kernel gets a copy, so that the untouched src can show afterwards whether the input
        // was written.
        Image in = src;
        Image out(src.size(), 0);
        ASSERT_EQ(MP_calcPixelByName(name, w, h, in.data(), out.data(), 6, 6, block.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(in, src);
        EXPECT_GT(maxDifference(out, src), 500);
        const std::string last =
            name == std::string(MP_Kernel::TMitercontrast) ? "soft detail" : "soft contrast";
        std::vector<std::string> expected;
        // Four iterations of two steps each make the eight; the two kernels differ only in the
        // step that closes an iteration.
        for (int u = 0; u < 4; ++u)
            expected.insert(expected.end(), {"tone mapping", last});
        EXPECT_EQ(g_iterSteps, expected) << name;
    }
}

TEST_F(RetinexAndIterative, IterativeOptionalStepsRunInTheirOrder)
{
    // Every optional strength is above 0 so that no step is skipped, and two iterations show that
    // the whole sequence repeats.
    STMIterativeSettings all;
    all.iterations = 2;
    all.softDetail = 0.5f;
    all.localContrast = 0.5f;
    all.gradation = 0.4f;
    all.lightShadowContrast = 0.3f;
    all.balanceShadows = 0.3f;
    all.aura = 0.4f;
    all.vibrance = 0.3f;
    MP_TMiterativeTestSettings(&all);
    MP_TMiterativeTestObserver(&iterObserve);
    const int w = 20, h = 16;
    const Image src = picture(w, h);
    g_iterSteps.clear();
    const SRun r = tone_testing::runWith(MP_Kernel::TMitercontrast, src, w, h,
                                         [](MP_Params& p) { retinexRows(p, 0.02f, 0.65f, 0.25f); });
    ASSERT_EQ(r.result, MP_SUCCESS);
    // "soft detail" appears twice per iteration: once as the optional step switched on by
    // softDetail, and once as the closing step of TMitercontrast. Two iterations give 18 entries.
    const std::vector<std::string> one = {"tone mapping", "soft detail", "local contrast",
                                          "vibrance",     "gradation",   "light and shadow",
                                          "balance",      "aura",        "soft detail"};
    std::vector<std::string> expected = one;
    // The second round is copied from one, because a vector must not insert a range of its own
    // elements into itself.
    expected.insert(expected.end(), one.begin(), one.end());
    EXPECT_EQ(g_iterSteps, expected);
    // Still runs with all the optional steps on. It comes after the comparison because its runs
    // may add to the recorded steps, which are cleared again below.
    expectRobust(
        {MP_Kernel::TMiterbrillance, nullptr, [](MP_Params& p) { retinexRows(p, 0.02f, 0.65f, 0.25f); }});

    // A count below 1 runs one iteration rather than mixing an unset work image.
    STMIterativeSettings none;
    none.iterations = 0;
    MP_TMiterativeTestSettings(&none);
    g_iterSteps.clear();
    const SRun once = tone_testing::runWith(MP_Kernel::TMiterbrillance, src, w, h,
                                            [](MP_Params& p) { retinexRows(p, 0.02f, 0.65f, 0.25f); });
    EXPECT_EQ(once.result, MP_SUCCESS);
    // Only the two fixed steps appear, which also shows that a default STMIterativeSettings leaves
    // the optional steps off.
    EXPECT_EQ(g_iterSteps, (std::vector<std::string>{"tone mapping", "soft contrast"}));
}

TEST_F(RetinexAndIterative, IterativeMaskingAtZeroReturnsTheSource)
{
    const int w = 20, h = 16;
    const Image src = picture(w, h);
    const SRun r = tone_testing::runWith(MP_Kernel::TMitercontrast, src, w, h,
                                         [](MP_Params& p)
                                         {
                                             retinexRows(p, 0.02f, 0.65f, 0.25f);
                                             // Written after retinexRows, and to the kernel's own
                                             // masking row, so that the closed mask is the one in
                                             // force.
                                             tone_testing::spline(p, MP_Controls::TMitercontrast::masking.row,
                                                                  {0, 0, 0, 0, 0, 0});
                                         });
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_EQ(r.image, src);
}

TEST_F(RetinexAndIterative, IterativeWithoutItsBuffersWritesNothing)
{
    const int w = 16, h = 12;
    const Image src = picture(w, h);
    auto block = blockFor(MP_Kernel::TMitercontrast, [](MP_Params& p) { retinexRows(p, 0.02f, 0.6f, 0.2f); });
    // Four allocations are covered here, failing at the first, second, third and fourth in turn;
    // this bound must change along with the kernel's buffers.
    for (int allowed = 0; allowed < 4; ++allowed)
        expectNothingWrittenWithout(MP_Kernel::TMitercontrast, allowed, *block, src, w, h);
}
