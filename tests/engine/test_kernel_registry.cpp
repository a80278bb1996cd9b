/*
 * Looks kernels up by name and checks what the engine answers: whether they run on the device or
 * the CPU, their kind, whether their sliders leave them active, and their pack size, kernel size
 * and curve and geometry rows. Most tests walk a table of short words, turn each into a full
 * kernel name, fill a fresh parameter block where the query reads one, and compare the answer. The
 * routing answers also depend on the global force-CPU table and option flags, so the tests that
 * change those first create a guard that puts them back.
 */
#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"

#include "engine/kernel_property_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace
{
// Puts the common prefix before a short word, so "Sharpen" becomes "MP_calcPixelSharpen". The
// result is a temporary string: its c_str() may be passed straight into a call, but a pointer kept
// beyond that statement would dangle.
std::string kernel(const char* word)
{
    return std::string("MP_calcPixel") + word;
}

// A view of the dispatcher's own name list, not a copy, so a newly registered kernel enters the
// device test without a change here.
std::span<const char* const> allKernels()
{
    return MP_kernelDrivers().names();
}

// A zeroed parameter block on the heap (it is large).
std::unique_ptr<MP_Params> registryBlock()
{
    auto params = std::make_unique<MP_Params>();
    *params = MP_Params{};
    // Kernel sizes are scaled by this factor, so 1 gives the full size, such as the 500 expected
    // for unknown names; the size test sets its own factor per case.
    params->previewscalingfactor = 1.0f;
    return params;
}

// Restores the force-CPU table and the option flags after a test.
struct CRoutingState
{
    int saved[MP_FORCECPU_COUNT];
    // Read when the guard is constructed, like the table copy, so the guard has to stand before
    // the first change a test makes.
    int flags = MP_UI_GetOptionFlags();
    CRoutingState() { std::copy(std::begin(MP_forceCPU), std::end(MP_forceCPU), saved); }
    // Runs on every way out of the test scope, so a forced kernel or a set flag can't leak into
    // tests that run later in the same process.
    ~CRoutingState()
    {
        std::copy(std::begin(saved), std::end(saved), MP_forceCPU);
        MP_UI_SetOptionFlags(flags);
    }
};
} // namespace

TEST(KernelRegistry, TheKernelsOfThePartsDeviceListMayRunOnADevice)
{
    CRoutingState state;
    // With no entry forced and no flag set, the answers rest on the kernels themselves and not on
    // what an earlier test or a start value left behind.
    std::fill(std::begin(MP_forceCPU), std::end(MP_forceCPU), 0);
    MP_UI_SetOptionFlags(0);
    // The list is one text of words separated by white space. Reading it into a set makes order
    // and repeats irrelevant.
    std::istringstream list(KernelPropertyLists::kMayRunOnDevice);
    std::set<std::string> expected;
    for (std::string word; list >> word;)
        expected.insert(word);
    std::set<std::string> onDevice;
    // substr(12) cuts off "MP_calcPixel", which is 12 characters long, so the names compare with
    // the bare words of the list. If the prefix changes length, this number must change with it.
    for (const char* name : allKernels())
        if (MP_kernelRunsOnCPU(name) == 0) onDevice.insert(std::string(name).substr(12));
    // Comparing whole sets fails both for a listed kernel that stays on the CPU and for an
    // unlisted one that may leave it.
    EXPECT_EQ(onDevice, expected);
    // Spelt as the dispatcher spells it, the last tone mapping stays on the CPU.
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::TMlummeangrad), 1);
}

TEST(KernelRegistry, ForceCpuTableAndGuideImageRouting)
{
    CRoutingState state;
    std::fill(std::begin(MP_forceCPU), std::end(MP_forceCPU), 0);
    MP_UI_SetOptionFlags(0);
    const std::pair<int, const char*> entries[] = {{MP_FORCECPU_ReExposePicture, "ReExposePicture"},
                                                   {MP_FORCECPU_ColorSpaceConversion, "ColorSpaceConversion"},
                                                   {MP_FORCECPU_DeNoiseLumHD, "DeNoiseLumHD"},
                                                   {MP_FORCECPU_HDLumSharpen, "HDLumSharpen"},
                                                   {MP_FORCECPU_HDRsatlig, "HDRsatlig"}};
    for (auto [index, word] : entries)
        EXPECT_EQ(std::string(MP_forceCPUKernelName(index)), kernel(word));
    // The count is one past the last valid index, and the answer there is a null pointer, not an
    // empty name.
    EXPECT_EQ(MP_forceCPUKernelName(MP_FORCECPU_COUNT), nullptr);
    MP_UI_SetForceCPU(MP_FORCECPU_COUNT, 1); // ignored
    MP_UI_SetForceCPU(-1, 1);
    EXPECT_EQ(MP_UI_GetForceCPU(MP_FORCECPU_COUNT), 0);
    // Counting the zeros over the whole table shows that neither of the two out-of-range writes
    // landed in some other entry.
    EXPECT_EQ(std::count(std::begin(MP_forceCPU), std::end(MP_forceCPU), 0), MP_FORCECPU_COUNT);

    // Sharpen and ColorIntensity have entries but never leave the CPU.
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::Sharpen), 1);
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::ColorIntensity), 1);
    // Asked before any entry is set, so that the change to 1 further down can only come from the
    // DeNoiseLumHD entry.
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::DeNoiseLumIterHD), 0);
    MP_UI_SetForceCPU(MP_FORCECPU_DeNoiseLumHD, 1);
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::DeNoiseLumHD), 1);
    // One entry governs two kernels: forcing DeNoiseLumHD takes DeNoiseLumIterHD along, while
    // HDLumSharpen, which has an entry of its own, stays where it was.
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::DeNoiseLumIterHD), 1);
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::HDLumSharpen), 0);
    MP_UI_SetForceCPU(MP_FORCECPU_HDRsatlig, 1);
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::HDRsatlig), 1);

    // In two's complement -3 has every bit set except the one worth 2, so the pair shows that no
    // other bit moves TMintense to the CPU.
    for (int flags : {0, -3})
    {
        MP_UI_SetOptionFlags(flags);
        EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::TMintense), 0) << flags;
    }
    MP_UI_SetOptionFlags(2);
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::TMintense), 1);
    // The same flag leaves Warp alone, so it acts on particular kernels and isn't a general switch
    // to the CPU.
    EXPECT_EQ(MP_kernelRunsOnCPU(MP_Kernel::Warp), 0);
}

TEST(KernelRegistry, NamesThatAreNotExactlyAKernelGetTheDefaults)
{
    CRoutingState state;
    MP_UI_SetOptionFlags(1);
    // Every entry is forced, so the 0 expected below for running on the CPU shows that an unknown
    // name never reaches the table.
    std::fill(std::begin(MP_forceCPU), std::end(MP_forceCPU), 1);
    auto params = registryBlock();
    // The near misses rule out loose matching: the bare prefix, a real name with one letter too
    // many, and a real word without its prefix. The cast is needed because a plain nullptr has
    // another type than the strings, and the list's element type could not be deduced.
    for (const char* name : {"", "MP_calcPixel", "MP_calcPixelMask", "MP_calcPixelDeNoiseHDX", "DeNoiseHD",
                             "MP_calcPixelNoSuchKernel", static_cast<const char*>(nullptr)})
    {
        SCOPED_TRACE(name ? name : "(null)");
        // Unknown names count as active, so a misspelt name is not reported as a kernel whose
        // sliders are all neutral.
        EXPECT_EQ(MP_isKernelActive(name, params.get()), 1);
        EXPECT_EQ(MP_kernelNeedsWholeImage(name), 0);
        EXPECT_EQ(MP_kernelRunsOnCPU(name), 0);
        EXPECT_EQ(MP_isMaskKernel(name), 0);
        EXPECT_EQ(MP_isToneMappingKernel(name), 0);
        EXPECT_EQ(MP_kernelNeedsOriginal(name), 0);
        EXPECT_EQ(MP_getLoopstepFactor(name), 1.0f);
        EXPECT_EQ(MP_getKernelPackSize(name, params.get()), 0);
        EXPECT_EQ(MP_getKernelFilterClass(name), 3);
        EXPECT_EQ(MP_getKernelSize(name, params.get()), 500);
        EXPECT_EQ(MP_getSplineParameterIndex(name), -1);
        EXPECT_EQ(MP_getGeometryParameterIndex(name), -1);
    }
}

TEST(KernelRegistry, KindLists)
{
    // The whole lists are compared with the design's in test_kernel_descriptors.cpp;
    // here the queries answer for a few members.
    EXPECT_EQ(MP_kernelNeedsWholeImage(kernel("LightPaint").c_str()), 1);
    EXPECT_EQ(MP_kernelNeedsWholeImage(kernel("Sharpen").c_str()), 0);
    EXPECT_EQ(MP_isMaskKernel(kernel("MaskGrass").c_str()), 1);
    // The word Mask in a name doesn't decide this: MaskLocalContrast is not counted as a mask
    // kernel. In the same way LumRetinex below is a tone mapping without TM in its name.
    EXPECT_EQ(MP_isMaskKernel(kernel("MaskLocalContrast").c_str()), 0);
    EXPECT_EQ(MP_isToneMappingKernel(kernel("LumRetinex").c_str()), 1);
    EXPECT_EQ(MP_kernelNeedsOriginal(kernel("DeNoiseRecover").c_str()), 1);
    EXPECT_EQ(MP_getLoopstepFactor(kernel("TMlummeangrad").c_str()), 0.9f);
    EXPECT_EQ(MP_getLoopstepFactor(kernel("TMsigmoid").c_str()), 1.0f);
    EXPECT_EQ(MP_getKernelFilterClass(kernel("SoftDetail").c_str()), 1);
    EXPECT_EQ(MP_getKernelFilterClass(kernel("RedEyes").c_str()), 2);
    // 3 is also the answer for unknown names, so this value alone doesn't show that a name was
    // found.
    EXPECT_EQ(MP_getKernelFilterClass(kernel("Mandelbrot").c_str()), 3);
}

TEST(KernelRegistry, ActivityRules)
{
    using Setup = std::function<void(MP_Params&)>;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Makes a setup that puts the first value of rows first to last, both included, at 0.5, the
    // middle of a slider. The inner lambda copies the two bounds because it is called after this
    // one has returned.
    const auto halves = [](int first, int last)
    {
        return [=](MP_Params& b)
        {
            for (int k = first; k <= last; ++k)
                b.p[k][0] = 0.5f;
        };
    };
    // Each row gives a kernel, the change made to a zeroed block, and the expected answer. The
    // neutral position differs by kernel, being 0, 0.5, 1 or a curve, and so does the strictness:
    // ColorMix reacts to 0.0005, while LightShadow ignores the same distance from its middle.
    const struct
    {
        const char* word;
        Setup setup;
        int active;
    } cases[] = {
        {"Sharpen", [](MP_Params&) {}, 0},
        {"Sharpen", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::Sharpen::masking] = 0.7f; },
         0}, // the masking curve is not looked at
        {"Sharpen", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::Sharpen::layer] = 0.002f; }, 1},
        {"ColorTint", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::ColorTint::amount] = 0.001f; }, 0},
        {"AddGrain", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::AddGrain::layer] = 0.01f; }, 1},
        {"ColorMix", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::ColorMix::amount] = 0.0005f; },
         1}, // compared with 0, not the tolerance
        {"ColorMix", [](MP_Params&) {}, 0},
        {"LightShadow",
         [](MP_Params& b)
         {
             MP_controlsOf(b)[MP_Controls::LightShadow::whiteClip] = 1.0f;
             // Lights are 0.0005 and shadows 0.001 away from 0.5, which still counts as neutral.
             // In the next case shadows at 0.502 are 0.002 away, and that one slider makes the
             // kernel active.
             MP_controlsOf(b)[MP_Controls::LightShadow::lights] = 0.4995f;
             MP_controlsOf(b)[MP_Controls::LightShadow::shadows] = 0.501f;
         },
         0},
        {"LightShadow",
         [](MP_Params& b)
         {
             MP_controlsOf(b)[MP_Controls::LightShadow::whiteClip] = 1.0f;
             MP_controlsOf(b)[MP_Controls::LightShadow::lights] = 0.5f;
             MP_controlsOf(b)[MP_Controls::LightShadow::shadows] = 0.502f;
         },
         1},
        {"manualbwpoint", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::manualbwpoint::white] = 0.999f; },
         0},
        {"manualbwpoint", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::manualbwpoint::white] = 0.99f; },
         1},
        {"LocalWhitebalance",
         [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::LocalWhitebalance::radius] = 0.9f; }, 0},
        {"ColorBalance", halves(0, 2), 0},
        {"ColorPalette", halves(0, 7), 0},
        {"ColorSpectrum", halves(0, 6), 1},
        {"HSL", [&](MP_Params& b) { halves(0, 2)(b), MP_controlsOf(b)[MP_Controls::HSL::masking] = 0.9f; },
         0}, // the masking curve is not looked at
        {"BasicTools",
         [&](MP_Params& b) { halves(0, 2)(b), MP_controlsOf(b)[MP_Controls::BasicTools::layer] = 0.3f; }, 1},
        {"HueExpose", halves(0, 5), 0},
        {"ColorLightShadow", halves(0, 1), 0},
        {"Whitebalance",
         [](MP_Params& b)
         {
             MP_controlsOf(b).row(MP_Controls::Whitebalance::colour)[0] = 0.8f; // before the colour, not read
             // Three equal channels are neutral although none of them is 0 or 1, so the rule looks
             // at the differences between them.
             MP_controlsOf(b)[MP_Controls::Whitebalance::colour] =
                                   MP_controlsOf(b).at(MP_Controls::Whitebalance::colour, 1) =
                                       MP_controlsOf(b).at(MP_Controls::Whitebalance::colour, 2) = 0.3f;
         },
         0},
        {"Whitebalance",
         [](MP_Params& b)
         {
             MP_controlsOf(b)[MP_Controls::Whitebalance::colour] = 0.3f;
             // Neighbouring channels are only 0.0008 apart, but the first and third differ by
             // 0.0016. Comparing neighbours alone against a tolerance of about 0.001 would miss
             // this shift.
             MP_controlsOf(b).at(MP_Controls::Whitebalance::colour, 1) = 0.3008f;
             MP_controlsOf(b).at(MP_Controls::Whitebalance::colour, 2) = 0.3016f;
         },
         1},
        {"ImageBloom", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::ImageBloom::radius] = 0.5f; }, 0},
        {"RadialBlur", halves(1, 1), 0},
        {"RadialBlur", [](MP_Params&) {}, 1},
        {"ColorTemperature",
         [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::ColorTemperature::temperature] = 0.35385185f; }, 0},
        {"ColorTemperature",
         [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::ColorTemperature::temperature] = 0.356f; }, 1},
        {"ImageSmooth", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::ImageSmooth::layer] = 0.5f; }, 1},
        {"GradationLagrange",
         [](MP_Params& b)
         {
             // Puts the six knots at (0, 0), (0.2, 0.2) and so on to (1, 1). This diagonal maps
             // each value to itself, so the curve changes nothing.
             for (int i = 0; i < 6; ++i)
                 MP_controlsOf(b).at(MP_Controls::GradationLagrange::curve, 2 * i) =
                     MP_controlsOf(b).at(MP_Controls::GradationLagrange::curve, 2 * i + 1) =
                         0.2f * static_cast<float>(i);
         },
         0},
        {"LogGradationLagrange",
         [](MP_Params& b) { MP_controlsOf(b).at(MP_Controls::LogGradationLagrange::curve, 11) = 0.9f; }, 1},
        {"BWcorrection", halves(0, 7), 0},
        {"BWcorrection",
         [&](MP_Params& b)
         { halves(0, 7)(b), MP_controlsOf(b)[MP_Controls::BWcorrection::blackCyan] = 0.4995f; },
         1},
        {"SoftDetail", halves(1, 1), 0},
        {"SoftRGBContrast", [](MP_Params&) {}, 0},
        {"ColorContrast", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::LocalContour::strength] = 0.25f; },
         0},
        {"LocalContrast", [](MP_Params& b) { MP_controlsOf(b)[MP_Controls::LocalContrast::strength] = 0.5f; },
         1},
        {"DeNoiseMedian", [&](MP_Params& b) { MP_controlsOf(b)[MP_Controls::DeNoiseMedian::layer] = nan; },
         1},                                  // NaN keeps a kernel active
        {"Mandelbrot", [](MP_Params&) {}, 1}, // no neutral position
    };
    for (const auto& c : cases)
    {
        auto params = registryBlock();
        c.setup(*params);
        EXPECT_EQ(MP_isKernelActive(kernel(c.word).c_str(), params.get()), c.active) << c.word;
    }
}

TEST(KernelRegistry, PackSizeFromQualitySlider)
{
    // Higher quality gives smaller packs: for DeNoiseHD 0 gives 64, 0.3 gives 32 and 0.5 gives 16.
    // DeNoiseUHD has 4 even at quality 0, and 0 stands for a kernel without packs.
    const struct
    {
        const char* word;
        float quality;
        int pack;
    } cases[] = {
        {"DeNoiseHD", 0.0f, 64},    {"DeNoiseHD", 0.3f, 32},       {"DeNoiseHD", 0.5f, 16},
        {"HDLumSharpen", 0.7f, 8},  {"DeNoiseLumIterHD", 1.0f, 4}, {"DeNoiseUHD", 0.0f, 4},
        {"UHDLumSharpen", 1.0f, 4}, {"DeNoiseU2HD", 0.28f, 16},    {"U2HDLumSharpen", 0.29f, 8},
        {"Sharpen", 0.0f, 0},       {"MaskDeNoiseLumHD", 0.0f, 0},
    };
    for (const auto& c : cases)
    {
        auto params = registryBlock();
        // Sharpen and MaskDeNoiseLumHD, without a quality slider, keep the empty block.
        const bool set = MP_setControl(*params, kernel(c.word).c_str(), "quality", c.quality);
        // A quality of 0 is what the zeroed block holds anyway, so a kernel without the slider may
        // refuse it. For any other value a refusal would leave the pack size tested at the wrong
        // quality.
        EXPECT_TRUE(set || c.quality == 0.0f) << c.word << " declares no quality";
        EXPECT_EQ(MP_getKernelPackSize(kernel(c.word).c_str(), params.get()), c.pack)
            << c.word << " " << c.quality;
    }
}

TEST(KernelRegistry, KernelSizes)
{
    // Scaled sizes are cut to whole numbers: DeNoiseColor has 5 at full scale and 2, not 2.5, at
    // half. HDRlinBlurHorVer takes its slider unscaled, so 3.0 stays 3 at half scale and 0.9
    // becomes 0. A size of 0 is a valid answer here; completeKernelParams raises it to 1 before it
    // works out a radius.
    const struct
    {
        const char* word;
        float slider;
        float scaling;
        int size;
    } cases[] = {
        {"DeNoiseColor", 0.3f, 1.0f, 5},
        {"DeNoiseColor", 0.3f, 0.5f, 2},
        {"HDRlinBlurHorVer", 0.9f, 1.0f, 0},
        {"HDRlinBlurHorVer", 3.0f, 0.5f, 3},
        {"GradationLagrange", 0.5f, 1.0f, 500},
        {"LogGradationLagrange", 0.5f, 1.0f, 0},
        {"CombinedPrePass", 0.5f, 0.5f, 2},
        {"RAWGeometry", 0.5f, 1.0f, 0},
        {"Sharpen", 0.5f, 0.1f, 1},
        {"Erode", 0.0f, 1.0f, 10},
        {"KernelRGBSharpen", 0.0f, 1.0f, 25},
        {"MaskHDLumSharpen", 0.0f, 0.2f, 80},
        {"DeNoiseLumU2HD", 0.0f, 1.0f, 100},
        {"BokehLight", 0.0f, 1.0f, 256},
        {"AquaPaintbrush", 0.0f, 0.5f, 2},
        {"AddReflector", 0.9f, 1.0f, 25},
        {"StyleButtercream", 0.0f, 0.5f, 25},
        {"StyleHolga", 0.0f, 0.5f, 40},
        {"StyleLomo", 0.0f, 0.25f, 25},
        {"StyleCross", 0.0f, 0.1f, 50},
        {"ChromaticAberration", 0.5f, 1.0f, 15},
        {"Polygonize", 0.5f, 0.5f, 12},
        {"RadialBlur", 0.25f, 1.0f, 50},
        {"TMlummeangrad", 0.1f, 1.0f, 50},
        {"BlackWhite", 1.0f, 0.5f, 250},
        {"NoSuchKernel", 1.0f, 1.0f, 500},
    };
    for (const auto& c : cases)
    {
        auto params = registryBlock();
        // The slider is written for every case, also where the size doesn't follow it, as with
        // Sharpen, which keeps 1 even at a scaling of 0.1.
        params->p[MP_SIZE_SLIDER_ROW][MP_SIZE_SLIDER_COLUMN] = c.slider;
        params->previewscalingfactor = c.scaling;
        EXPECT_EQ(MP_getKernelSize(kernel(c.word).c_str(), params.get()), c.size) << c.word;
    }
}

TEST(KernelRegistry, SplineAndGeometryRows)
{
    // -1 means the kernel has no such row, while 0 is a real row, as Sepia's curve shows, so
    // callers must test for negative values. The geometry row often lies two after the curve row,
    // but Sepia has 0 and 3, and RGBTransform has geometry without a curve, so neither can be
    // derived from the other.
    const struct
    {
        const char* word;
        int spline;
        int geometry;
    } cases[] = {
        {"Psycho", 3, 5},
        {"RGBTransform", -1, 10},
        {"TMlummeangrad", 5, 7},
        {"MaskDeNoiseLumHD", 7, 9},
        {"Sepia", 0, 3},
        {"GradientSoften", 4, 6},
        {"Daytime", 1, 3},
        {"DeNoiseLumU2HD", 2, 4},
        {"bwpoint", -1, -1},
        {"SubSharpen", -1, 2},
        {"MaskLocalContrast", 7, 9},
        {"HDRfocusstackmse", -1, -1},
        {"MaskRemove", -1, 1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(MP_getSplineParameterIndex(kernel(c.word).c_str()), c.spline) << c.word;
        EXPECT_EQ(MP_getGeometryParameterIndex(kernel(c.word).c_str()), c.geometry) << c.word;
    }
}
