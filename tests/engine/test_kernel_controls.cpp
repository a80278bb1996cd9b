// The kernels' declared controls: the typed view reads and writes exactly the declared
// cell of the parameter block, callers set controls by name, the device program gets one
// row constant per control, and the kernels still without a declaration are named.
#include "engine/MP_KernelControls.h"
#include "engine/MP_Kernels.h"
#include "engine/MP_Params.h"

#include "engine/kernel_controls_backlog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Pointers to the families' own descriptors, in family order, of just those kernels whose controls
// list is not empty; the tests below walk these and leave the backlog kernels to the last test.
std::vector<const SKernelDescriptor*> declaredControlKernels()
{
    std::vector<const SKernelDescriptor*> kernels;
    for (std::span<const SKernelDescriptor> family : MP_kernelFamilies())
        for (const SKernelDescriptor& d : family)
            if (!d.controls.empty()) kernels.push_back(&d);
    return kernels;
}

// The kernel's name with MP_KERNEL_PREFIX cut off, the word that the row constants and the backlog
// list use; substr throws std::out_of_range if a name is shorter than the prefix.
std::string controlsWordOf(const SKernelDescriptor& d)
{
    return std::string(std::string_view(d.name).substr(MP_KERNEL_PREFIX.size()));
}
} // namespace

TEST(KernelControls, TheViewIsTheDeclaredCellOfTheBlock)
{
    auto block = std::make_unique<MP_Params>();
    const auto view = MP_controlsOf(*block);
    // A second view through a const pointer, so both overloads are shown to reach the same cells.
    const auto constView = MP_controlsOf(static_cast<const MP_Params*>(block.get()));
    for (const SKernelDescriptor* d : declaredControlKernels())
        for (const SKernelControl& c : d->controls)
        {
            SCOPED_TRACE(std::string(d->name) + " " + c.name);
            // Addresses, not values, are compared: the view must hand out references into this
            // block, not copies.
            EXPECT_EQ(&view[c], &block->p[c.row][c.column]);
            EXPECT_EQ(&constView[c], &block->p[c.row][c.column]);
            // at(c, 1) is the cell one column to the right in the same row.
            EXPECT_EQ(&view.at(c, 1), &block->p[c.row][c.column + 1]);
            EXPECT_EQ(view.row(c), block->p[c.row]);
        }
    // The layer row: type in column 0, opacity in percent in column 1.
    using C = MP_Controls::DeNoiseMedian;
    // 39.7 must truncate to layer type 39, and an opacity of 40 percent must read back as the
    // fraction 0.4.
    block->p[C::layer.row][0] = 39.7f;
    block->p[C::layer.row][1] = 40.0f;
    EXPECT_EQ(view.layerType(C::layer), 39);
    EXPECT_FLOAT_EQ(view.opacity(C::layer), 0.4f);
    // Names are found at compile time.
    static_assert(&MP_controlIn(C::all, "strength") == &C::all[0]);
    static_assert(MP_controlIn(C::all, "geometry").row == C::geometry.row);
}

TEST(KernelControls, CallersSetControlsByName)
{
    auto block = std::make_unique<MP_Params>();
    // The block is zeroed so that the byte-for-byte comparison below is against known contents.
    std::memset(block->p, 0, sizeof(block->p));
    EXPECT_TRUE(MP_setControl(*block, MP_Kernel::DeNoiseGapfill, "smoothing", 0.25f));
    EXPECT_EQ(block->p[MP_Controls::DeNoiseGapfill::smoothing.row][0], 0.25f);
    // Offset 1 writes the column after the control's own, here the layer row's opacity.
    EXPECT_TRUE(MP_setControl(*block, MP_Kernel::DeNoiseGapfill, "layer", 100.0f, 1));
    EXPECT_EQ(block->p[MP_Controls::DeNoiseGapfill::layer.row][1], 100.0f);
    ASSERT_NE(MP_findControl(MP_Kernel::Erode, "sharpness"), nullptr);
    // The lookup returns a pointer into the declared array itself, the second entry for this
    // control.
    EXPECT_EQ(MP_findControl(MP_Kernel::Erode, "sharpness"), &MP_Controls::Erode::all[1]);

    // Unknown kernels, unknown controls and columns beyond the row change nothing.
    const auto before = std::make_unique<MP_Params>(*block);
    // Each case must be refused: an unknown control, a case-different spelling, a negative offset,
    // an offset of MP_MAX_PARAMETERSETS, a kernel name one letter short, and a null kernel.
    const struct
    {
        const char* kernel;
        const char* control;
        int offset;
    } refused[] = {
        {MP_Kernel::DeNoiseGapfill, "strength", 0},
        {MP_Kernel::DeNoiseGapfill, "Smoothing", 0},
        {MP_Kernel::DeNoiseGapfill, "smoothing", -1},
        {MP_Kernel::DeNoiseGapfill, "smoothing", MP_MAX_PARAMETERSETS},
        {"MP_calcPixelDeNoiseGapfil", "smoothing", 0},
        {nullptr, "smoothing", 0},
    };
    for (const auto& r : refused)
    {
        EXPECT_FALSE(MP_setControl(*block, r.kernel, r.control, 7.0f, r.offset))
            << r.control << " " << r.offset;
    }
    // memcmp over the whole block proves that the value 7 landed nowhere.
    EXPECT_EQ(std::memcmp(block.get(), before.get(), sizeof(MP_Params)), 0);
    EXPECT_TRUE(MP_kernelControls("MP_calcPixelNoSuchKernel").empty());
}

TEST(KernelControls, TheDeviceProgramGetsOneRowConstantPerControl)
{
    std::set<std::string> lines;
    // insert fails on a repeated line, so each define must be unique.
    for (const std::string& line : MP_kernelControlDefines())
        EXPECT_TRUE(lines.insert(line).second) << line;
    std::size_t controls = 0;
    for (const SKernelDescriptor* d : declaredControlKernels())
        for (const SKernelControl& c : d->controls)
        {
            ++controls;
            // The expected line has the form "#define MP_ROW_" followed by the word, an
            // underscore, the control's name, a space and the row number.
            EXPECT_TRUE(lines.contains("#define MP_ROW_" + controlsWordOf(*d) + "_" + c.name + " " +
                                       std::to_string(c.row)))
                << d->name << " " << c.name;
        }
    // With no duplicates, equal counts mean that there is no define beyond one per declared
    // control.
    EXPECT_EQ(lines.size(), controls);
}

namespace
{
// What keeps the kernels without a declaration from being the listed ones, one line per kernel.
std::vector<std::string> backlogDifferences(const std::vector<SKernelDescriptor>& all)
{
    std::istringstream listed(KernelControlsBacklog::kUndeclared);
    const std::set<std::string> backlog{std::istream_iterator<std::string>(listed), {}};
    std::vector<std::string> out;
    std::set<std::string> known;
    for (const SKernelDescriptor& d : all)
    {
        const std::string word = controlsWordOf(d);
        known.insert(word);
        if (!MP_controlsDeclared(d) && !backlog.contains(word))
            out.push_back(word + ": a kernel without declared controls");
        if (MP_controlsDeclared(d) && backlog.contains(word))
            out.push_back(word + ": declared now, take it off the list");
    }
    for (const std::string& word : backlog)
        if (!known.contains(word)) out.push_back(word + ": no such kernel");
    return out;
}

std::vector<SKernelDescriptor> everyDescriptor()
{
    std::vector<SKernelDescriptor> all;
    for (std::span<const SKernelDescriptor> family : MP_kernelFamilies())
        all.insert(all.end(), family.begin(), family.end());
    return all;
}
} // namespace

TEST(KernelControls, TheKernelsWithoutADeclarationAreTheListedOnes)
{
    // The list only shrinks: a new kernel comes with its declaration, and a kernel that
    // gets one leaves the list.
    for (const std::string& line : backlogDifferences(everyDescriptor()))
        ADD_FAILURE() << line;
}

TEST(KernelControls, AKernelDeclaredWithoutControlsIsNotAMissingDeclaration)
{
    // bwpoint reads no row: declared so, it is off the list; with the declaration taken
    // away it is a kernel without one, named as such.
    std::vector<SKernelDescriptor> all = everyDescriptor();
    auto bw = std::find_if(all.begin(), all.end(),
                           [](const SKernelDescriptor& d)
                           { return std::string_view(d.name) == MP_Kernel::bwpoint; });
    ASSERT_NE(bw, all.end());
    EXPECT_TRUE(bw->noControls);
    EXPECT_TRUE(bw->controls.empty());
    EXPECT_TRUE(MP_kernelControls(MP_Kernel::bwpoint).empty());
    bw->noControls = false;
    EXPECT_EQ(backlogDifferences(all),
              std::vector<std::string>{"bwpoint: a kernel without declared controls"});
}
