// The kernel descriptors against the design: every per-property kernel list of the
// design (kept as test data in kernel_property_lists.h) is rebuilt from the
// descriptors and compared, so a property forgotten in a descriptor fails here,
// naming the kernel, instead of falling back to a default.
#include "engine/MP_Kernels.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/MP_Params.h"
#include "engine/denoise/MP_DeNoiseClassicKernels.h"
#include "engine/denoise/MP_DeNoiseNLMKernels.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/kernel_property_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Descriptors = std::vector<SKernelDescriptor>;
using Names = std::set<std::string>;

// Splits the text at whitespace into a set, so repeated words collapse and the position in the
// list is lost. Use orderedWords where the position carries meaning.
Names words(const char* list)
{
    std::istringstream in(list);
    Names names;
    for (std::string w; in >> w;)
        names.insert(w);
    return names;
}

// Splits like words but keeps the order and the duplicates, because the switch lines and the
// force-CPU entries are checked by their position in the list.
std::vector<std::string> orderedWords(const char* list)
{
    std::istringstream in(list);
    std::vector<std::string> names;
    for (std::string w; in >> w;)
        names.push_back(w);
    return names;
}

// Cuts the prefix off by its length alone, without comparing it. The name has to be at least as
// long as the prefix, since substr throws std::out_of_range when the start lies past the end.
std::string wordOf(const SKernelDescriptor& d)
{
    return std::string(std::string_view(d.name).substr(MP_KERNEL_PREFIX.size()));
}

// Gathers the families into one vector of copies. A test may change a descriptor in its own vector
// without touching the families' tables or the next call's result.
Descriptors declared()
{
    Descriptors all;
    for (std::span<const SKernelDescriptor> family : MP_kernelFamilies())
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

// Runs the predicate over the descriptors and collects the words of those that pass. The result is
// a set, so a kernel declared twice shows up once here; the duplicate check in
// differencesFromTheLists has to catch that separately.
Names where(const Descriptors& all, const std::function<bool(const SKernelDescriptor&)>& property)
{
    Names names;
    for (const SKernelDescriptor& d : all)
        if (property(d)) names.insert(wordOf(d));
    return names;
}

// The messages of one list: the kernels the design lists that the descriptors leave
// out, and those the descriptors add.
void compareLists(std::vector<std::string>& out, const std::string& list, const Names& rebuilt,
                  const Names& listed)
{
    // The two loops give the set difference in both directions, and equal sets add nothing. The
    // messages start with the kernel's word and a colon, which
    // ALostPropertyFailsWithTheKernelsName relies on.
    for (const std::string& w : listed)
        if (!rebuilt.contains(w)) out.push_back(w + ": missing from " + list);
    for (const std::string& w : rebuilt)
        if (!listed.contains(w)) out.push_back(w + ": not on the design's list " + list);
}

// The design's wording of each size group, as a size rule.
const std::map<std::string, SKernelSize> kSizeRules = {
    {"0", MP_sizeFixed(0.0f)},
    {"1", MP_sizeFixed(1.0f)},
    {"2", MP_sizeFixed(2.0f)},
    {"10", MP_sizeFixed(10.0f)},
    {"25", MP_sizeFixed(25.0f)},
    {"80", MP_sizeFixed(80.0f)},
    {"100", MP_sizeFixed(100.0f)},
    {"256", MP_sizeFixed(256.0f)},
    {"(int)(s x 5)", MP_sizePreview(5.0f)},
    {"(int)(s x 25)", MP_sizePreview(25.0f)},
    {"(int)(s x 50)", MP_sizePreview(50.0f)},
    {"(int)(s x 80)", MP_sizePreview(80.0f)},
    {"(int)(s x 100)", MP_sizePreview(100.0f)},
    {"(int)(s x 500)", MP_sizePreview(500.0f)},
    {"(int)(p[0] x 30 x s)", MP_sizeSlider(30.0f)},
    {"(int)(p[0] x 50 / 3 x s)", MP_sizeSlider(50.0f, 3.0f)},
    {"(int)(p[0] x 50 x s)", MP_sizeSlider(50.0f)},
    {"(int)(p[0] x 200 x s)", MP_sizeSlider(200.0f)},
    {"(int)(p[0] x 500 x s)", MP_sizeSlider(500.0f)},
    {"(int)p[0] (the slider value itself, not scaled)", MP_sizeRawSlider()},
};

// Compares the stored fields exactly, not the sizes they lead to. Two rules that reach the same
// size through different factors and divisors count as different.
bool sameSize(const SKernelSize& a, const SKernelSize& b)
{
    return a.kind == b.kind && a.factor == b.factor && a.divisor == b.divisor;
}

// The activity rules in the order of the design's table.
const MP_KernelNeutralTest kActivityRules[] = {
    &MP_neutralP0P2,
    &MP_neutralP0P3,
    &MP_neutralLightShadow,
    &MP_neutralManualBwPoint,
    &MP_neutralP0P1,
    &MP_neutralP1P2,
    &MP_neutralColorBalance,
    &MP_neutralColorMix,
    &MP_neutralPalette,
    &MP_neutralHueSatLum,
    &MP_neutralHueShift,
    &MP_neutralColorLightShadow,
    &MP_neutralWhitebalance,
    &MP_neutralP1P4,
    &MP_neutralRadialBlur,
    &MP_neutralColorTemperature,
    &MP_neutralP1P3,
    &MP_neutralGradation,
    &MP_neutralBWcorrection,
    &MP_neutralSoftContrast,
    &MP_neutralSoftRGBContrast,
    &MP_neutralLocalContrast,
};

// The pack sizes of the design's three groups at quality slider q.
int listedPack(int group, float q)
{
    if (group == 0)
    {
        // Quality runs in ninths, and the added 0.1 makes each step come slightly early. q = 0.21
        // gives 1.99, so a = 1 and the pack is 64; q = 0.22 gives 2.08, so a = 2 and the pack is
        // 32; q = 0.5 gives 4.6, so a = 4 and the pack is 16.
        const int a = static_cast<int>(q * 9.0f + 0.1f);
        return a <= 1 ? 64 : a <= 3 ? 32 : a <= 5 ? 16 : a <= 7 ? 8 : 4;
    }
    if (group == 1) return 4;
    // The pack halves between two neighbouring hundredths: q = 0.28 gives 14.721, truncated to 14,
    // so 16; q = 0.29 gives 15.211, truncated to 15, so 8.
    return static_cast<int>(q * 49.0f + 1.001f) < 15 ? 16 : 8;
}

// The design group whose pack sizes a rule gives at every slider position, -1 for none.
int packGroupOf(MP_KernelPackRule rule)
{
    // One parameter block serves all the calls; between them only the quality slider changes.
    auto params = std::make_unique<MP_Params>();
    // The first group that matches at every tested position wins. The numbers 0 to 2 are those
    // listedPack understands, and also the indexes into the design's kPackSizes.
    for (int group = 0; group < 3; ++group)
    {
        bool all = true;
        // Tests the 101 positions 0.00, 0.01 up to 1.00 and stops at the first disagreement,
        // because all is part of the loop condition.
        for (int i = 0; i <= 100 && all; ++i)
        {
            // Every pack rule reads the quality slider of the non-local-means family.
            float& quality = MP_controlsOf(*params)[MP_Controls::DeNoiseHD::quality];
            // The write goes through the reference into the block before the rule reads it, and
            // listedPack gets the same float, so both sides work from an identical value.
            quality = static_cast<float>(i) / 100.0f;
            all = rule(*params) == listedPack(group, quality);
        }
        if (all) return group;
    }
    return -1;
}

// Every difference between the descriptors and the design's lists, one message each,
// beginning with the kernel's word.
std::vector<std::string> differencesFromTheLists(const Descriptors& all)
{
    namespace S = KernelPropertyLists;
    // Findings are collected and not asserted one by one, so a single run shows every deviation
    // and the tests can inspect the messages as data.
    std::vector<std::string> out;

    // This has to look at the descriptors one by one: the name sets built by where would merge two
    // declarations of the same kernel without a trace.
    Names seen;
    for (const SKernelDescriptor& d : all)
    {
        if (!std::string_view(d.name).starts_with(MP_KERNEL_PREFIX))
            out.push_back(std::string(d.name) + ": no prefix");
        if (!seen.insert(wordOf(d)).second) out.push_back(wordOf(d) + ": declared twice");
    }

    compareLists(out, "1.105 dispatch table", where(all, [](auto& d) { return d.runByName; }),
                 words(S::kDispatchTable));
    compareLists(out, "whole image", where(all, [](auto& d) { return d.wholeImage; }), words(S::kWholeImage));

    // Device eligibility: every kernel states one of the three.
    compareLists(out, "switched off on the device",
                 where(all, [](auto& d) { return d.device.kind == EKernelDevice::SwitchedOff; }),
                 words(S::kSwitchedOffOnDevice));
    // The design keeps two groups here, but a descriptor has the single kind CPUOnly for both, so
    // the groups are merged before the comparison.
    Names cpuOnly = words(S::kFusionWithoutDevice);
    cpuOnly.merge(words(S::kOtherCPUOnly));
    compareLists(out, "always-CPU groups (b) and (c)",
                 where(all, [](auto& d) { return d.device.kind == EKernelDevice::CPUOnly; }), cpuOnly);
    // Of the kernels run by name (the 3-D tools' names are on no list either).
    compareLists(out, "may run on a device",
                 where(all, [](auto& d) { return d.runByName && d.device.kind == EKernelDevice::Twin; }),
                 words(S::kMayRunOnDevice));
    // The set comparison above says nothing about order, so the positions are checked here against
    // the list as written.
    const std::vector<std::string> switchOrder = orderedWords(S::kSwitchedOffOnDevice);
    for (const SKernelDescriptor& d : all)
    {
        if (d.device.kind != EKernelDevice::SwitchedOff) continue;
        const auto at = std::find(switchOrder.begin(), switchOrder.end(), wordOf(d));
        // Switch numbers count from 1: the first word of the list must have switchOrder 1, the
        // second 2. A kernel that is not on the list is skipped, as the comparison of the
        // switched-off kernels has already reported it.
        if (at != switchOrder.end() && d.device.switchOrder != int(at - switchOrder.begin()) + 1)
            out.push_back(wordOf(d) + ": switch line out of the order");
    }
    compareLists(out, "CPU while the guide image is on",
                 where(all, [](auto& d) { return d.device.cpuWithGuideImage; }), {"TMintense"});
    const std::vector<std::string> force = orderedWords(S::kForceCPUTable);
    for (const SKernelDescriptor& d : all)
    {
        // forceCPU is an index into the force-CPU list, and a negative value means the kernel has
        // no entry. The entry must hold the kernel's own word, except that DeNoiseLumIterHD uses
        // the entry of DeNoiseLumHD. The bound is tested before force[i] is read.
        const int i = d.device.forceCPU;
        if (i < 0) continue;
        const bool own = i < int(force.size()) && force[i] == wordOf(d);
        const bool shared = wordOf(d) == "DeNoiseLumIterHD" && i == MP_FORCECPU_DeNoiseLumHD;
        if (!own && !shared)
            out.push_back(wordOf(d) + ": force-CPU entry " + std::to_string(i) + " is not its own");
    }
    // The loop above checks the entries that are set; this comparison finds listed kernels whose
    // entry is missing. DeNoiseLumIterHD is added to the expected names by hand because it borrows
    // another kernel's entry.
    Names forced = where(all, [](auto& d) { return d.device.forceCPU >= 0; });
    Names forceNames(force.begin(), force.end());
    forceNames.insert("DeNoiseLumIterHD");
    compareLists(out, "force-CPU table", forced, forceNames);

    compareLists(out, "selection masks", where(all, [](auto& d) { return d.mask; }), words(S::kMaskKernels));
    compareLists(out, "tone mapping", where(all, [](auto& d) { return d.toneMapping; }),
                 words(S::kToneMappingKernels));
    compareLists(out, "unprocessed image", where(all, [](auto& d) { return d.needsOriginal; }),
                 words(S::kNeedOriginal));
    compareLists(out, "loop-step factor 0.9", where(all, [](auto& d) { return d.loopstepFactor == 0.9f; }),
                 words(S::kCoarseLoopstep));
    // The comparison above asks only for 0.9, so an unlisted kernel with a factor such as 0.8
    // would pass it. This loop admits 0.9 and 1.0 alone.
    for (const SKernelDescriptor& d : all)
        if (d.loopstepFactor != 0.9f && d.loopstepFactor != 1.0f)
            out.push_back(wordOf(d) + ": loop-step factor");
    compareLists(out, "filter class 1", where(all, [](auto& d) { return d.filterClass == 1; }),
                 words(S::kFilterClass1));
    compareLists(out, "filter class 2", where(all, [](auto& d) { return d.filterClass == 2; }),
                 words(S::kFilterClass2));
    // Class 3 has no list of its own; it is what remains beside classes 1 and 2. Values outside 1
    // to 3 would go unnoticed for an unlisted kernel without this range check.
    for (const SKernelDescriptor& d : all)
        if (d.filterClass < 1 || d.filterClass > 3) out.push_back(wordOf(d) + ": filter class");

    // Activity rules, by the rule function of each row of the design's table.
    for (std::size_t i = 0; i < std::size(S::kActivity); ++i)
    {
        // The rule and the design's row are paired by position alone. kActivityRules must keep the
        // order of S::kActivity and have at least as many entries, or kernels are compared with
        // the wrong list or the index runs past the array.
        const MP_KernelNeutralTest rule = kActivityRules[i];
        compareLists(out, std::string("activity \"") + S::kActivity[i].rule + "\"",
                     where(all, [rule](auto& d) { return d.neutral == rule; }), words(S::kActivity[i].names));
    }
    // A null neutral means the kernel has no activity rule and is passed over. Any other pointer
    // must be one of the table's functions.
    for (const SKernelDescriptor& d : all)
        if (d.neutral && std::find(std::begin(kActivityRules), std::end(kActivityRules), d.neutral) ==
                             std::end(kActivityRules))
            out.push_back(wordOf(d) + ": an activity rule the design does not have");

    // Pack sizes, by what each rule answers over the quality slider.
    for (int group = 0; group < int(std::size(S::kPackSizes)); ++group)
        compareLists(out, std::string("pack size \"") + S::kPackSizes[group].rule + "\"",
                     where(all, [group](auto& d) { return d.pack && packGroupOf(d.pack) == group; }),
                     words(S::kPackSizes[group].names));
    // The null test comes first because packGroupOf calls the rule it is given. A result of -1
    // means that none of the three groups matched, so no list comparison above has seen this rule.
    for (const SKernelDescriptor& d : all)
        if (d.pack && packGroupOf(d.pack) < 0)
            out.push_back(wordOf(d) + ": a pack rule the design does not have");

    // Sizes: every group of the design, and the default 500 for the names on none.
    Names sized;
    for (const S::SGroup& g : S::kKernelSizes)
    {
        // The design's wording is the key. A wording without an entry in kSizeRules makes at()
        // throw std::out_of_range, so a new size group needs an entry there too.
        const SKernelSize rule = kSizeRules.at(g.rule);
        const Names rebuilt = where(all, [&rule](auto& d) { return sameSize(d.size, rule); });
        compareLists(out, std::string("size ") + g.rule, rebuilt, words(g.names));
        // Collects the kernels whose own rule matched a group, not the names the design lists.
        // What is left over must carry the default size.
        sized.insert(rebuilt.begin(), rebuilt.end());
    }
    for (const SKernelDescriptor& d : all)
        if (!sized.contains(wordOf(d)) && !sameSize(d.size, SKernelSize{}))
            out.push_back(wordOf(d) + ": a size rule the design does not have");

    // Spline and geometry rows: those of the declared controls; a kernel not declared yet
    // has none.
    for (const SKernelDescriptor& d : all)
        if (!(d.rows == MP_rowsOf(d.controls)))
            out.push_back(wordOf(d) + (MP_controlsDeclared(d)
                                           ? ": rows other than those of its declared controls"
                                           : ": rows without declared controls"));
    return out;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}
} // namespace

TEST(KernelDescriptors, EveryKernelListIsRebuiltFromTheDescriptors)
{
    // One call covers all the lists, and the joined text prints every difference in a single
    // failure.
    const std::vector<std::string> differences = differencesFromTheLists(declared());
    EXPECT_TRUE(differences.empty()) << joined(differences);
}

// Proves that the comparison can fail. Each case must name a kernel that really has the property
// it drops; otherwise the change has no effect and the list of differences stays empty.
TEST(KernelDescriptors, ALostPropertyFailsWithTheKernelsName)
{
    // One property deleted from one descriptor at a time, for every kind of property.
    const struct
    {
        const char* word;
        std::function<void(SKernelDescriptor&)> drop;
    } cases[] = {
        {"DeNoiseMedian", [](SKernelDescriptor& d) { d.rows.geometry = -1; }},
        {"DeNoiseMedian", [](SKernelDescriptor& d) { d.rows.curve = -1; }},
        {"DeNoiseMedian", [](SKernelDescriptor& d) { d.controls = MP_Controls::DeNoiseGapfill::all; }},
        {"DeNoiseMedian", [](SKernelDescriptor& d) { d.size = {}; }},
        {"DeNoiseMedian", [](SKernelDescriptor& d) { d.neutral = nullptr; }},
        {"DeNoiseMedian", [](SKernelDescriptor& d) { d.filterClass = 3; }},
        {"DeNoiseMedian", [](SKernelDescriptor& d) { d.device.forceCPU = -1; }},
        {"DeNoiseLumHD", [](SKernelDescriptor& d) { d.pack = nullptr; }},
        {"Rotate", [](SKernelDescriptor& d) { d.wholeImage = false; }},
        {"Rotate", [](SKernelDescriptor& d) { d.device = MP_cpuOnly(); }},
        {"MaskSky", [](SKernelDescriptor& d) { d.mask = false; }},
        {"TMfattal", [](SKernelDescriptor& d) { d.toneMapping = false; }},
        {"TMfattal", [](SKernelDescriptor& d) { d.loopstepFactor = 1.0f; }},
        {"TMintense", [](SKernelDescriptor& d) { d.device = MP_deviceTwin(); }},
        {"DeNoiseRecover", [](SKernelDescriptor& d) { d.needsOriginal = false; }},
        {"StructureLinen", [](SKernelDescriptor& d) { d.rows.geometry = -1; }},
        {"Mandelbrot", [](SKernelDescriptor& d) { d.runByName = false; }},
        {"bwpoint", [](SKernelDescriptor& d) { d.rows.curve = 2; }},
    };
    for (const auto& c : cases)
    {
        // A fresh copy for each case keeps one change from leaking into the next.
        Descriptors all = declared();
        auto it = std::find_if(all.begin(), all.end(),
                               [&](const SKernelDescriptor& d) { return wordOf(d) == c.word; });
        ASSERT_NE(it, all.end()) << c.word;
        // For example, setting TMfattal's loop-step factor to 1.0 takes it out of the rebuilt 0.9
        // set, which yields a "missing from" line. Setting bwpoint's curve row to 2 contradicts
        // the rows derived from its empty controls.
        c.drop(*it);
        const std::vector<std::string> differences = differencesFromTheLists(all);
        ASSERT_FALSE(differences.empty()) << c.word;
        // Every message has to belong to the changed kernel. The colon is part of the test, so a
        // longer word that merely begins with the same letters does not pass.
        for (const std::string& line : differences)
            EXPECT_TRUE(line.starts_with(std::string(c.word) + ":")) << line;
    }
}

TEST(KernelDescriptors, TheDeviceProgramSwitchesFollowTheDescriptors)
{
    std::vector<std::string> expected;
    for (const std::string& w : orderedWords(KernelPropertyLists::kSwitchedOffOnDevice))
        expected.push_back("CL_DISABLE_Pixel" + w);
    // Copied into a vector so that EXPECT_EQ compares element by element. The order counts too:
    // the switches must come out in the sequence of the design's list.
    const auto switches = MP_kernelDisableSwitches();
    EXPECT_EQ(std::vector<std::string>(switches.begin(), switches.end()), expected);
}

TEST(KernelDescriptors, EveryDeclaredDriverIsRegistered)
{
    // Registers into a table of its own, so the first part of the test does not depend on the
    // state of the program's table.
    CKernelDriverTable table;
    EXPECT_EQ(MP_registerKernelFamilies(table), 0);
    int drivers = 0;
    for (const SKernelDescriptor& d : declared())
    {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(table.isKnown(d.name), d.runByName);
        // Kernels that are not run by name are unknown to the table, as the line above expects, so
        // there is no entry to compare.
        if (!d.runByName) continue;
        EXPECT_EQ(table.driver(d.name), d.driver);
        EXPECT_EQ(table.variantDriver(d.name), d.variantDriver);
        // Either driver is enough to count as registered; a kernel with neither is known by name
        // but not registered.
        EXPECT_EQ(table.isRegistered(d.name), d.driver != nullptr || d.variantDriver != nullptr);
        drivers += d.driver != nullptr;
    }
    // Without this the test would also pass if no descriptor had a driver, since null would then
    // be compared with null throughout.
    EXPECT_GT(drivers, 0);
    // The program's table holds the same drivers.
    for (const SKernelDescriptor& d : declared())
    {
        if (!d.runByName) continue;
        EXPECT_EQ(MP_kernelDrivers().driver(d.name), d.driver) << d.name;
    }
}

TEST(KernelDescriptors, LookupIsByExactNameAndRowsAreReadAtCompileTime)
{
    // ASSERT and not EXPECT, because the next line dereferences the result.
    ASSERT_NE(MP_findKernel(MP_Kernel::DeNoiseMedian), nullptr);
    // Relies on the median being the third entry of its family; reordering
    // MP_deNoiseClassicKernels means changing this index.
    EXPECT_EQ(MP_findKernel(MP_Kernel::DeNoiseMedian)->driver, MP_deNoiseClassicKernels[2].driver);
    // Near misses that a prefix or partial match would accept: empty, the bare prefix, one letter
    // short and one letter too many, followed by null. The cast gives the list one element type,
    // and the message replaces null because a null char pointer must not be streamed.
    for (const char* name : {"", "MP_calcPixel", "MP_calcPixelDeNoiseMedia", "MP_calcPixelDeNoiseMedianX",
                             static_cast<const char*>(nullptr)})
        EXPECT_EQ(MP_findKernel(name), nullptr) << (name ? name : "(null)");

    // constexpr forces the lookup to happen while compiling, so rows that do not agree with the
    // declared controls stop the build instead of failing a test run.
    constexpr SKernelRows median = MP_kernelIn(MP_deNoiseClassicKernels, MP_Kernel::DeNoiseMedian).rows;
    static_assert(median.curve == MP_Controls::DeNoiseMedian::masking.row &&
                  median.layer == MP_Controls::DeNoiseMedian::layer.row &&
                  median.geometry == MP_Controls::DeNoiseMedian::geometry.row);
    constexpr SKernelRows iter = MP_kernelIn(MP_deNoiseNLMKernels, MP_Kernel::DeNoiseLumIterHD).rows;
    static_assert(iter.curve == 3 && iter.layer == 4 && iter.geometry == 5);
    EXPECT_STREQ(MP_kernelIn(MP_detailKernels, MP_Kernel::Sharpen).name, MP_Kernel::Sharpen);
}
