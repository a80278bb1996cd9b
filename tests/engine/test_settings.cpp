/*
 * Tests the global engine settings through their UI setters and getters. It covers clamping of
 * stored values, fallback of the calculation mode to one that has an allocation limit, luminance
 * weights and presets, view colours, zoom weight profiles, align quality steps, and the lines
 * printed while MP_timing_output is set. The settings are process-wide globals, so each test saves
 * what it changes and puts it back, through CalcModeTest, MP_TestRestore or explicit setter calls
 * at its end. Printed output is compared through printed, which captures standard output around a
 * callable.
 */
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// Runs f with standard output captured and returns what it printed.
template <class F> std::string printed(F&& f)
{
    // CaptureStdout redirects the process's standard output. The fflush pushes text still held in
    // the C stdio buffer into the capture before it is read back; without it, buffered printf
    // output could be missed.
    testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Keeps the allocation limits and the calculation mode of the process intact.
class CalcModeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // MP_max_mem_alloc_size is copied whole into m_saved, so it must hold no more than four
        // entries.
        std::copy(std::begin(MP_max_mem_alloc_size), std::end(MP_max_mem_alloc_size), m_saved);
    }
    void TearDown() override
    {
        std::copy(std::begin(m_saved), std::end(m_saved), MP_max_mem_alloc_size);
        // The mode is written directly rather than through MP_UI_SetCalcMode, which would apply
        // its fallback rules to the saved value.
        MP_calc_mode = m_savedMode;
    }

private:
    double m_saved[4] = {};
    // This is read when the fixture is constructed, before the test body changes the mode.
    int m_savedMode = MP_calc_mode;
};
} // namespace

TEST_F(CalcModeTest, ModeFallsBackToWhatHasAnAllocationLimit)
{
    // limit2 is the limit for MP_CALCMODE_OPENCL_CPU and limit3 the one for
    // MP_CALCMODE_OPENCL_GPU. A GPU request falls back to OpenCL on the CPU and then to the CPU.
    // An OpenCL CPU request falls straight to the CPU, even when only the GPU has a limit.
    const struct
    {
        double limit2, limit3;
        int request;
        int expected;
    } cases[] = {
        {0, 0, MP_CALCMODE_CPU, MP_CALCMODE_CPU},
        {0, 0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_CPU},
        {0, 0, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU},
        {1e9, 0, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU},
        {1e9, 0, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_OPENCL_CPU},
        {0, 1e9, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_GPU},
        {0, 1e9, MP_CALCMODE_OPENCL_CPU, MP_CALCMODE_CPU},
        {1e9, 1e9, MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_GPU},
    };
    for (const auto& c : cases)
    {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.limit2);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.limit3);
        // Each case starts from MP_CALCMODE_NONE, so its result cannot depend on the previous
        // case.
        MP_calc_mode = MP_CALCMODE_NONE;
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expected) << c.limit2 << " " << c.limit3 << " " << c.request;
    }
    // Both limits are still 1e9 from the last case, so the GPU request is accepted, and NONE, 7
    // and -1 must each leave it in place.
    for (int other : {int(MP_CALCMODE_NONE), 7, -1})
    {
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        MP_UI_SetCalcMode(other);
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_GPU) << other;
    }
}

TEST_F(CalcModeTest, AllocationLimitsAreCheckedByMode)
{
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 1073741824.0);
    // 2^30 / 12 / 10^6 is 89.478485, the expected picture size for a limit of 1073741824.
    EXPECT_NEAR(MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU), 89.478485, 1e-6);
    // For each of these modes the setter must change nothing and both getters must return 0; the
    // check after the loop shows the CPU entry was not overwritten.
    for (int mode : {-1, 4, 1000})
    {
        MP_UI_SetMaxMemAllocSize(mode, 5.0); // ignored: must not write beside the table
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(mode), 0.0);
        EXPECT_EQ(MP_UI_GetMaxPictureSize(mode), 0.0);
    }
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_CPU), 1073741824.0);
}

namespace
{
// A setter, its getter, a value written and the value the getter must give back.
template <class T> struct StoreCase
{
    // Function pointers let one array hold cases for different settings of the same value type.
    void (*set)(T);
    T (*get)();
    T value;
    T stored;
};

// N is deduced from the array, so cases can be added without keeping a count.
template <class T, std::size_t N> void expectStored(const StoreCase<T> (&cases)[N])
{
    for (const auto& c : cases)
    {
        c.set(c.value);
        EXPECT_EQ(c.get(), c.stored) << c.value;
    }
}
} // namespace

TEST(Settings, SettersClampTheirValues)
{
    // These values are saved before the cases and restored through the setters at the end, so each
    // saved value must itself lie inside its clamp range.
    const float gamma = MP_UI_GetGamma();
    const int level = MP_UI_GetCompressionLevel();
    const float fusion = MP_UI_GetFusionParameter();
    const float scaling = MP_UI_GetPreviewScalingFactor();
    const int tm3d = MP_UI_GetTM3dMode();

    // Gamma is clamped to 0.01 to 9.99, the fusion parameter to 0 to 31 and the preview scaling
    // factor to 0 to 1.
    const StoreCase<float> floats[] = {
        {MP_UI_SetGamma, MP_UI_GetGamma, 20.0f, 9.99f},
        {MP_UI_SetGamma, MP_UI_GetGamma, 0.0f, 0.01f},
        {MP_UI_SetGamma, MP_UI_GetGamma, 1.8f, 1.8f},
        {MP_UI_SetFusionParameter, MP_UI_GetFusionParameter, 40.0f, 31.0f},
        {MP_UI_SetFusionParameter, MP_UI_GetFusionParameter, -1.0f, 0.0f},
        {MP_UI_SetFusionParameter, MP_UI_GetFusionParameter, 7.5f, 7.5f},
        {MP_UI_SetPreviewScalingFactor, MP_UI_GetPreviewScalingFactor, 1.5f, 1.0f},
        {MP_UI_SetPreviewScalingFactor, MP_UI_GetPreviewScalingFactor, -0.5f, 0.0f},
        {MP_UI_SetPreviewScalingFactor, MP_UI_GetPreviewScalingFactor, 0.25f, 0.25f},
    };
    expectStored(floats);

    // The compression level is held to 0 to 5 and TM3d mode to 0 or above. The MTB size keeps 2
    // and 6 but turns 0 and 5 into 4.
    const StoreCase<int> ints[] = {
        {MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, -3, 0},
        {MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, 9, 5},
        {MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, 3, 3},
        {MP_UI_SetTM3dMode, MP_UI_GetTM3dMode, -2, 0},
        {MP_UI_SetTM3dMode, MP_UI_GetTM3dMode, 3, 3},
        {MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 2, 2},
        {MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 6, 6},
        {MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 0, 4},
        {MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 5, 4},
    };
    {
        // With timing output at 0 the MTB setter prints nothing. The block scope puts
        // MP_timing_output and MP_align_mtb_size back before the restores that follow.
        MP_TestRestore<int> timing(MP_timing_output, 0);
        MP_TestRestore<int> mtb(MP_align_mtb_size);
        expectStored(ints);
    }

    MP_UI_SetGamma(gamma);
    MP_UI_SetCompressionLevel(level);
    MP_UI_SetFusionParameter(fusion);
    MP_UI_SetPreviewScalingFactor(scaling);
    MP_UI_SetTM3dMode(tm3d);
}

TEST(Settings, LuminanceWeightsAreNormalised)
{
    MP_TestRestore<float> r(MP_luminance_weights[0]), g(MP_luminance_weights[1]), b(MP_luminance_weights[2]);
    float wr = -1, wg = -1, wb = -1;
    // The weights are normalised by their sum: 2, 2 and 4 add to 8, giving 0.25, 0.25 and 0.5.
    MP_UI_SetLuminanceWeights(2, 2, 4);
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    EXPECT_EQ(wr, 0.25f);
    EXPECT_EQ(wg, 0.25f);
    EXPECT_EQ(wb, 0.5f);
    // A zero sum is stored as zeros rather than divided, and the null green pointer in the next
    // call is skipped.
    MP_UI_SetLuminanceWeights(0, 0, 0);
    MP_UI_GetLuminanceWeights(&wr, nullptr, &wb);
    EXPECT_EQ(wr, 0.0f);
    EXPECT_EQ(wb, 0.0f);
    MP_UI_SetLuminanceWeights(-1, 0.5f, 0.25f); // sum not positive: stored as given
    EXPECT_EQ(MP_luminance_weights[0], -1.0f);
    EXPECT_EQ(MP_luminance_weights[1], 0.5f);
}

TEST(Settings, LuminancePresets)
{
    // Kinds 1 to 3 fill the outputs, while kinds 0 and 4 leave them untouched at -1.
    const struct
    {
        int kind;
        float r, g, b;
    } cases[] = {{1, 0.3333f, 0.3333f, 0.3333f},
                 {2, 0.2125f, 0.7154f, 0.0721f},
                 {3, 0.299f, 0.587f, 0.114f},
                 {0, -1, -1, -1},
                 {4, -1, -1, -1}};
    for (const auto& c : cases)
    {
        float r = -1, g = -1, b = -1;
        MP_UI_GetLuminancePreset(c.kind, &r, &g, &b);
        EXPECT_EQ(r, c.r) << c.kind;
        EXPECT_EQ(g, c.g) << c.kind;
        EXPECT_EQ(b, c.b) << c.kind;
    }
    // Null output pointers must be accepted without any write.
    MP_UI_GetLuminancePreset(2, nullptr, nullptr, nullptr);
}

TEST(Settings, EdgeProtectionExponent)
{
    const float exponent = MP_UI_GetTMEdgeProtectExp();
    const float multiplier = MP_UI_GetTMEdgeProtectMul();
    // Both checked points fit exponent = 1 - 0.7 × multiplier.
    MP_UI_SetTMEdgeProtect(0.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.0f);
    MP_UI_SetTMEdgeProtect(1.0f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f - 0.7f);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    // Setting the saved multiplier back must restore the saved exponent, which holds only if the
    // exponent follows from the multiplier alone.
    MP_UI_SetTMEdgeProtect(multiplier);
    EXPECT_EQ(MP_UI_GetTMEdgeProtectExp(), exponent);
}

TEST(Settings, GlobalProgressOnlyRisesUntilReset)
{
    MP_TestRestore<float> progress(MP_global_calculation_progress);
    // Without a reset, a lower value is ignored, so 0.4 leaves 0.7 in place; the reset lets the
    // value fall again.
    MP_UI_ResetGlobalCalculationProgress();
    MP_UI_SetGlobalCalculationProgress(0.7f);
    MP_UI_SetGlobalCalculationProgress(0.4f);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.7f);
    // Values above 1 read back as 1.
    MP_UI_SetGlobalCalculationProgress(1.5f);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
    MP_UI_ResetGlobalCalculationProgress();
    // After the reset, -0.5 reads back as 0.
    MP_UI_SetGlobalCalculationProgress(-0.5f);
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.0f);
    MP_global_calculation_progress = 3.0f; // written directly: the getter still clamps
    EXPECT_EQ(MP_UI_GetGlobalCalculationProgress(), 1.0f);
}

TEST(Settings, ViewColours)
{
    const int curve = MP_UI_GetViewCurveColorVariant(1);
    MP_UI_SetViewCurveColor(0x50A020); // red 80, green 160, blue 32
    // Variant 0 halves each channel (40, 80, 16) and variant 2 multiplies by 1.5 (120, 240, 48).
    // Variant 3 multiplies by 3 with green cut to 255 (240, 255, 96). Variant 1, and an unknown
    // kind such as -4, give the colour unchanged.
    const struct
    {
        int kind;
        int color;
    } variants[] = {{0, 0x285010}, {1, 0x50A020}, {2, 0x78F030}, {3, 0xF0FF60}, {-4, 0x50A020}};
    for (const auto& v : variants)
        EXPECT_EQ(MP_UI_GetViewCurveColorVariant(v.kind), v.color) << v.kind;
    MP_UI_SetViewCurveColor(0xB0AB80); // 176, 171, 128: above the doubling limits
    // 176 × 1.5 and 171 × 1.5 exceed 255 and are cut, and 128 × 1.5 = 192 is 0xC0.
    EXPECT_EQ(MP_UI_GetViewCurveColorVariant(2), 0xFFFFC0);
    // Restoring from variant 1 works because that variant returns the stored colour unchanged.
    MP_UI_SetViewCurveColor(curve);

    const int background = MP_UI_GetViewBackgroundColor();
    MP_UI_SetViewBackgroundColor(0x2E2E2E);
    // 0x2E is 46 and reads back as 0x35 = 53 at a scale of 100. Large scales saturate at white and
    // negative ones give black.
    EXPECT_EQ(MP_UI_GetViewBackgroundColorScaled(100), 0x353535);
    EXPECT_EQ(MP_UI_GetViewBackgroundColorScaled(1000), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetViewBackgroundColorScaled(5000), 0xFFFFFF);
    EXPECT_EQ(MP_UI_GetViewBackgroundColorScaled(-5), 0x000000);
    EXPECT_EQ(MP_UI_GetViewTintColor(), 0xC06A29);
    MP_UI_SetViewBackgroundColor(background);
}

TEST(Settings, StartValuesReplaceTheInitialOnes)
{
    // The start values set the MTB size twice, 4 then 2. Both sets print, and afterwards the
    // timing output reads 1.
    const std::string out = printed([] { MP_SetStartValues(); });
    EXPECT_EQ(out, "MP_UI_SetAlignMTBSize: 4\nMP_UI_SetAlignMTBSize: 2\n");
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
    EXPECT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.5f);
    EXPECT_EQ(MP_UI_GetGamma(), 2.2f);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // The start weights add to exactly 1.0, with green taking the spare 0.0001.
    EXPECT_EQ(r, 0.3333f);
    EXPECT_EQ(g, 0.3334f);
    EXPECT_EQ(b, 0.3333f);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
    EXPECT_EQ(MP_UI_GetTimingOutput(), 1);
    EXPECT_EQ(MP_UI_GetCalcAbort(), 0);
    EXPECT_EQ(MP_UI_GetDeGhostReferenceIndex(), 1);
    EXPECT_EQ(MP_UI_GetFusionVariant(), 1);
    EXPECT_EQ(MP_UI_GetFusionParameter(), 1.0f);
    EXPECT_EQ(MP_UI_GetScreenSizeClass(), 4);
    EXPECT_EQ(MP_UI_GetProjectChanged(), 1);
    EXPECT_EQ(MP_UI_GetViewFrameHighlightColor(), 0x5E5E5E);
    EXPECT_EQ(MP_UI_GetPreviewReduceFactor(), 1);
    EXPECT_EQ(MP_UI_GetLoopstep(), 1);
    EXPECT_EQ(MP_UI_GetMaxMegapixel(), 1.0f);
    EXPECT_EQ(MP_UI_GetOptimizeLatitudeExponent(), 1.7f);

    int count = 0;
    float values[12];
    std::fill(std::begin(values), std::end(values), -1.0f);
    // Count 4 and the first two values, 3 and 1, are the start settings. The ten slots from
    // values[2] hold nine zeros plus the -1 left in the null slot.
    MP_UI_GetIterativeTMSettings(&count, &values[0], &values[1], &values[2], &values[3], &values[4],
                                 &values[5], &values[6], &values[7], &values[8], &values[9], nullptr,
                                 &values[11]);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(values[0], 3.0f);
    EXPECT_EQ(values[1], 1.0f);
    EXPECT_EQ(std::count(values + 2, values + 12, 0.0f), 9);
    EXPECT_EQ(values[10], -1.0f); // null pointers are skipped
}

TEST(Settings, DiagnosticPrints)
{
    // MP_align_mtb_size changes twice below. The grain mode and DeGhostLocalMethod are set back by
    // hand at the end, with their prints swallowed.
    MP_TestRestore<int> mtb(MP_align_mtb_size);
    const int grain = MP_UI_GetGrainEngineActiveMode();
    {
        MP_TestRestore<int> timing(MP_timing_output, 0);
        EXPECT_EQ(printed([] { MP_UI_SetAlignMTBSize(6); }), "");
        // These two print whatever the timing switch says.
        EXPECT_EQ(printed([] { MP_UI_SetGrainEngineActiveMode(1); }), "MP_UI_SetGrainEngineActiveMode: 1 \n");
        EXPECT_EQ(printed([] { DeGhostLocalMethod(2); }), "DeGhostLocalMethod: 2\n");
    }
    EXPECT_EQ(MP_UI_GetDeGhostLocalMethod(), 2);
    {
        MP_TestRestore<int> timing(MP_timing_output, 1);
        // A request for 3 is stored and printed as 4.
        EXPECT_EQ(printed([] { MP_UI_SetAlignMTBSize(3); }), "MP_UI_SetAlignMTBSize: 4\n");
        EXPECT_EQ(printed([] { MP_UI_CalcZoomTable(1); }), "MP_UI_CalcZoomTable: 1\n");
    }
    static_cast<void>(printed([grain] { MP_UI_SetGrainEngineActiveMode(grain); }));
    static_cast<void>(printed([] { DeGhostLocalMethod(0); }));
}

TEST(AlignSettings, QualityStepsAndTheirPrint)
{
    MP_TestRestore<int> timing(MP_timing_output, 0);
    const struct
    {
        // Qualities 0 to 4 each pick a row of values, while -1 and 5 both fall back to the values
        // of quality 1.
        int quality;
        float radius;
        int samples;
        float maxAngle;
        int angleSteps, centerSteps, rotateSamples;
    } cases[] = {
        {0, 0.04f, 300, 2.5f, 50, 6, 100},   {1, 0.05f, 450, 3.0f, 60, 7, 120},
        {2, 0.06f, 600, 3.5f, 70, 8, 140},   {3, 0.07f, 750, 4.0f, 80, 9, 160},
        {4, 0.08f, 900, 5.0f, 100, 10, 180}, {-1, 0.05f, 450, 3.0f, 60, 7, 120},
        {5, 0.05f, 450, 3.0f, 60, 7, 120},
    };
    for (const auto& c : cases)
    {
        MP_UI_SetAlignQuality(c.quality);
        EXPECT_EQ(MP_align_scroll_radius, c.radius) << c.quality;
        EXPECT_EQ(MP_align_scroll_abtastrate, c.samples) << c.quality;
        EXPECT_EQ(MP_align_rotate_maxangle, c.maxAngle) << c.quality;
        EXPECT_EQ(MP_align_rotate_anglesteps, c.angleSteps) << c.quality;
        EXPECT_EQ(MP_align_rotate_centersteps, c.centerSteps) << c.quality;
        EXPECT_EQ(MP_align_rotate_abtastrate, c.rotateSamples) << c.quality;
        EXPECT_EQ(MP_align_rotate_abtastrate_centered, c.rotateSamples) << c.quality;
        // These values are the same for every quality.
        EXPECT_EQ(MP_align_scroll_xstall, 50);
        EXPECT_EQ(MP_align_feature_stall, 90);
        EXPECT_EQ(MP_align_max_passes, 6);
        EXPECT_EQ(MP_def_pic_percentil_for_equal, 0.9999f);
        EXPECT_EQ(MP_align_pass_min_gain, 0.0004f);
    }

    // This is set directly rather than through a guard; the guard made at the start of the test
    // still restores it afterwards.
    MP_timing_output = 1;
    const std::string out = printed([] { MP_UI_SetAlignQuality(9); });
    // rfind with position 0 only matches at the start, so this is a starts-with check; the
    // out-of-range quality 9 prints as 1.
    EXPECT_EQ(out.rfind("----------------------------------------- \nAlign Quality: 1\n", 0), 0u) << out;
    EXPECT_NE(out.find("\nMP_align_scroll_abtastrate     : 450\n"), std::string::npos);
    EXPECT_NE(out.find("\nMP_align_rotate_maxangle       : 3.000000\n"), std::string::npos);
    // The print must be exactly 30 lines, each ending in a bare newline.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 30);
    EXPECT_EQ(out.find('\r'), std::string::npos);
}

TEST(ZoomTable, ProfilesRunFromZeroToFullWeight)
{
    MP_TestRestore<int> timing(MP_timing_output, 0);
    MP_UI_CalcZoomTable(1);
    // Profile 1 is linear: entry i is i / 255 × 16384 truncated, so entry 127 is 8159 and entry
    // 255 is exactly 16384.
    for (int i : {0, 1, 127, 128, 200, 255})
        EXPECT_EQ(g_aiZoomWeightLUT[i], static_cast<int>(static_cast<float>(i) / 255.0f * 16384.0f)) << i;
    EXPECT_EQ(g_aiZoomWeightLUT[255], 16384);
    // MP_zoom_table points at the same table, so readers through either name see each
    // recalculation.
    EXPECT_EQ(MP_zoom_table, g_aiZoomWeightLUT);

    // Profiles 1 to 6 must all start at 0, end at 16384 and never fall, so a mix weight stays in
    // range for any fraction.
    for (int profile = 1; profile <= 6; ++profile)
    {
        MP_UI_CalcZoomTable(profile);
        EXPECT_EQ(g_aiZoomWeightLUT[0], 0) << profile;
        EXPECT_EQ(g_aiZoomWeightLUT[255], 16384) << profile;
        for (int i = 1; i < 256; ++i)
            ASSERT_GE(g_aiZoomWeightLUT[i], g_aiZoomWeightLUT[i - 1]) << profile << " " << i;
        // Point symmetry about the middle, up to the truncation of each side.
        for (int i = 0; i < 128; ++i)
            ASSERT_NEAR(g_aiZoomWeightLUT[i] + g_aiZoomWeightLUT[255 - i], 16384, 1) << profile << " " << i;
    }
    // The reshaped profiles pull weights away from the middle faster than linear.
    MP_UI_CalcZoomTable(2);
    // Linear entry 140 is 8995, so profile 2 must be above 9995.
    EXPECT_GT(g_aiZoomWeightLUT[140], static_cast<int>(140.0f / 255.0f * 16384.0f) + 1000);

    for (int profile : {0, 7, -1})
    {
        MP_UI_CalcZoomTable(profile);
        // Profiles outside 1 to 6 leave all 256 entries at 0.
        EXPECT_EQ(std::count(g_aiZoomWeightLUT, g_aiZoomWeightLUT + 256, 0), 256) << profile;
    }
    // The test ends on the linear profile, the same one the sampler fixture sets.
    MP_UI_CalcZoomTable(1);
}

TEST(Settings, PreviewScalingFactorOfACalculation)
{
    // The factor is the target size over the source size: 1000 / 4000 = 0.25 and 600 / 3000 = 0.2,
    // and equal sizes give 1.
    EXPECT_EQ(MP_CalcPreviewScalingFactor(4000, 3000, 1000, 750), 0.25f);
    EXPECT_EQ(MP_CalcPreviewScalingFactor(3000, 4000, 600, 800), 0.2f);
    EXPECT_EQ(MP_CalcPreviewScalingFactor(100, 100, 100, 100), 1.0f);
}

TEST(Settings, AbortFlagAccessorsShareTheGlobal)
{
    MP_TestRestore<int> abortFlag(MP_abort);
    // The setter and the getter both go through MP_abort itself, so the getter sees a direct
    // write.
    MP_UI_SetCalcAbort(1);
    EXPECT_EQ(MP_abort, 1);
    MP_abort = 0;
    EXPECT_EQ(MP_UI_GetCalcAbort(), 0);
}
