// Aura and veiling glare: robustness, the neutral settings, the aura's closing black and
// white point and what it leaves in the block, the work-buffer form and failures.

#include "engine/MP_Kernels.h"
#include "engine/operators/detail/MP_Aura.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "helpers_testing.h"
#include "operator_testing.h"

#include <cstring>

using namespace operator_testing;

namespace
{
class AuraAndGlare : public helpers_testing::EngineState
{
};

// Writes straight into the block it is given, so it serves both as a lambda body and on a copy.
// The second value of layer is set to 100 so that a later check can tell whether a run cleared it.
void aura(MP_Params& p, float radius, float intensity, float darken)
{
    MP_controlsOf(p)[MP_Controls::GaussAura::radius] = radius;
    MP_controlsOf(p)[MP_Controls::GaussAura::intensity] = intensity;
    MP_controlsOf(p)[MP_Controls::GaussAura::darken] = darken;
    MP_controlsOf(p).at(MP_Controls::GaussAura::layer, 1) = 100.0f;
}

void glare(MP_Params& p, float strength)
{
    MP_controlsOf(p)[MP_Controls::VeilingGlare::radius] = 0.01f;
    MP_controlsOf(p)[MP_Controls::VeilingGlare::strength] = strength;
    MP_controlsOf(p).at(MP_Controls::VeilingGlare::layer, 1) = 100.0f;
}

} // namespace

TEST_F(AuraAndGlare, EveryKernelIsRobust)
{
    const SKernelCase cases[] = {
        {MP_Kernel::GaussAura, nullptr, [](MP_Params& p) { aura(p, 0.3f, 0.5f, 0.3f); }},
        {MP_Kernel::GaussAura, nullptr,
         [](MP_Params& p)
         {
             aura(p, 0.5f, 1.5f, 0.0f);
             // Both layer writes must follow aura(), which puts 100 in the second value and would
             // undo the 70.
             MP_controlsOf(p)[MP_Controls::GaussAura::layer] = 4.0f;
             MP_controlsOf(p).at(MP_Controls::GaussAura::layer, 1) = 70.0f;
         }},
        {MP_Kernel::VeilingGlare, nullptr, [](MP_Params& p) { glare(p, 0.6f); }},
        {MP_Kernel::VeilingGlare, nullptr,
         [](MP_Params& p)
         {
             glare(p, 0.9f);
             // Overrides the 100 that glare() has just written, so the order matters here too.
             MP_controlsOf(p).at(MP_Controls::VeilingGlare::layer, 1) = 50.0f;
         }},
    };
    for (const SKernelCase& c : cases)
        expectRobust(c);
    expectIndependentOfEarlierRuns({MP_Kernel::VeilingGlare, nullptr, [](MP_Params& p) { glare(p, 0.7f); }}, 36, 28);
}

TEST_F(AuraAndGlare, VeilingGlareNeutralSettingsReturnTheSource)
{
    const int w = 30, h = 22;
    const Image src = picture(w, h);
    SRun r = run(MP_Kernel::VeilingGlare, nullptr, src, w, h,
                 *blockFor(MP_Kernel::VeilingGlare, [](MP_Params& p) { glare(p, 0.0f); }), 3, true);
    ASSERT_EQ(r.result, MP_SUCCESS);
    EXPECT_TRUE(withinOneBelow(r.image, src));
    const auto zeroCurve = blockFor(MP_Kernel::VeilingGlare,
                                    [](MP_Params& p)
                                    {
                                        glare(p, 0.8f);
                                        // Touches the odd offsets only: k = 0 gives 1 and k = 5
                                        // gives 11, so the even entries of the six pairs keep
                                        // their values.
                                        for (int k = 0; k < 6; ++k)
                                            MP_controlsOf(p).at(MP_Controls::VeilingGlare::masking,
                                                                2 * k + 1) = 0.0f;
                                    });
    r = run(MP_Kernel::VeilingGlare, nullptr, src, w, h, *zeroCurve, 3, false);
    // Strength is 0.8 here, yet the zeroed curve has to give back the source exactly, while
    // strength 0 above is checked through withinOneBelow.
    EXPECT_EQ(r.image, src);
    // At full strength the image changes.
    r = run(MP_Kernel::VeilingGlare, nullptr, src, w, h,
            *blockFor(MP_Kernel::VeilingGlare, [](MP_Params& p) { glare(p, 1.0f); }), 3, false);
    // Guards the two neutral checks: a kernel that merely copied its input would pass them but
    // fail here.
    EXPECT_GT(maxDifference(r.image, src), 1000);
}

TEST_F(AuraAndGlare, AuraEndsWithItsOwnBlackAndWhitePoint)
{
    const int w = 40, h = 30;
    const Image src = picture(w, h);
    auto block = blockFor(MP_Kernel::GaussAura, [](MP_Params& p) { aura(p, 0.4f, 0.0f, 0.0f); });
    MP_controlsOf(*block)[MP_Controls::GaussAura::geometry] = 0.0f;
    // The run rewrites the controls in its block, so it gets a copy and block keeps the original
    // settings for the second run below.
    auto params = std::make_unique<MP_Params>(*block);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelGaussAura(4, w, h, src.data(), out.data(), 6, 6, params.get()), MP_SUCCESS);
    // Intensity and darkening 0: the source stretched between its luminance extremes.
    EXPECT_GT(params->lummax, params->lummin);
    // Copied after the aura run, so the black and white point starts from the lummin, lummax and
    // control rows that run left. A copy of block would hand it the aura's own controls instead.
    auto expected = std::make_unique<MP_Params>(*params);
    Image stretched(src.size());
    ASSERT_EQ(MP_calcPixelbwpoint(w, h, src.data(), stretched.data(), 6, 6, expected.get()), MP_SUCCESS);
    EXPECT_LE(maxDifference(out, stretched), 2);
    // The block holds the black and white point's rows: all cleared but row 0's opacity.
    EXPECT_EQ(MP_controlsOf(*params).at(MP_Controls::GaussAura::radius, 1), 100.0f);
    EXPECT_EQ(MP_controlsOf(*params)[MP_Controls::GaussAura::darken], 0.0f);
    // aura() stored 100 in this slot, so reading 0 proves that the run cleared it.
    EXPECT_EQ(MP_controlsOf(*params).at(MP_Controls::GaussAura::layer, 1), 0.0f);

    // The work-buffer form with four passes equals the dispatcher's run.
    Image blurred(src.size()), work(src.size()), iter(src.size());
    // Taken from block rather than params, whose aura settings are already overwritten.
    auto again = std::make_unique<MP_Params>(*block);
    ASSERT_EQ(MP_calcPixelGaussAuraIter(4, w, h, src.data(), iter.data(), 6, 6, again.get(), blurred.data(),
                                        work.data()),
              MP_SUCCESS);
    EXPECT_EQ(iter, out);
    // A null blurred buffer is reported as a failed allocation even though the work buffer is
    // supplied.
    EXPECT_EQ(MP_calcPixelGaussAuraIter(2, w, h, src.data(), iter.data(), 6, 6, again.get(), nullptr, work.data()),
              MP_OUTOFMEMORY);
}

TEST_F(AuraAndGlare, FailuresLeaveImageAndBlockAlone)
{
    const Image src = picture(10, 8);
    struct SCase
    {
        const char* name;
        // Number of allocations that succeed before one fails: 0 refuses the first request, 1
        // grants the first and refuses the second.
        int allowed;
    };
    // The aura's blurred copy, then the blur's work image; the glare's plane, then the scratch.
    for (const SCase c : {SCase{MP_Kernel::GaussAura, 0}, SCase{MP_Kernel::GaussAura, 1},
                          SCase{MP_Kernel::VeilingGlare, 0}, SCase{MP_Kernel::VeilingGlare, 1}})
    {
        const auto block = blockFor(c.name,
                                    [](MP_Params& p)
                                    {
                                        aura(p, 0.9f, 0.5f, 0.5f);
                                    });
        auto params = std::make_unique<MP_Params>(*block);
        // The fill pattern makes a write to the output visible, even if the run fails halfway.
        Image out(src.size(), 0xBEEF);
        // Has to come before the run: a buffer kept from an earlier one could spare the kernel an
        // allocation, and the budget would then not run out where the case expects.
        MP_ClearBuffer();
        SAllocBudget::left = c.allowed;
        MP_SetAllocHook(&SAllocBudget::alloc);
        const int result = MP_calcPixelByName(c.name, 10, 8, src.data(), out.data(), 6, 6, params.get(), -1, 0, 0);
        // The hook goes before the checks, so neither they nor later tests allocate against the
        // spent budget.
        MP_SetAllocHook(nullptr);
        EXPECT_EQ(result, MP_OUTOFMEMORY) << c.name << " " << c.allowed;
        EXPECT_EQ(out, Image(src.size(), 0xBEEF)) << c.name << " " << c.allowed;
        // Compares the control array p byte by byte; lummin and lummax are separate members and
        // are not covered.
        EXPECT_EQ(std::memcmp(params->p, block->p, sizeof(block->p)), 0) << c.name << " " << c.allowed;
    }
}
