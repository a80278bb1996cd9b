// Lookups over the family list (MP_Kernels.h): the descriptor of a name, and the
// device program's switches derived from the descriptors.

#include "engine/MP_Kernels.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{
// Every descriptor by its exact name. A name declared twice keeps its first record
// and is reported once on standard output (the descriptor test fails on it too).
const std::unordered_map<std::string_view, const SKernelDescriptor*>& kernelIndex()
{
    // Built on the first call and kept for the life of the program; C++ makes the initialisation
    // of a local static thread-safe. The keys view the descriptors' own name strings and the
    // values point at the descriptors, so both must stay where they are.
    static const auto table = []
    {
        std::unordered_map<std::string_view, const SKernelDescriptor*> map;
        // The walk follows the order of the family list, and emplace leaves an existing key alone,
        // which is why the first of two equal names wins.
        for (std::span<const SKernelDescriptor> family : MP_KERNEL_FAMILIES)
            for (const SKernelDescriptor& d : family)
                if (!map.emplace(d.name, &d).second)
                    std::printf("MP_findKernel: %s declared twice\n", d.name);
        return map;
    }();
    return table;
}
} // namespace

std::span<const std::span<const SKernelDescriptor>> MP_kernelFamilies()
{
    return MP_KERNEL_FAMILIES;
}

const SKernelDescriptor* MP_findKernel(const char* name)
{
    // A string_view can't be built from a null pointer, so null ends here as an unknown name.
    if (name == nullptr) return nullptr;
    const auto& map = kernelIndex();
    const auto it = map.find(std::string_view(name));
    return it == map.end() ? nullptr : it->second;
}

std::span<const char* const> MP_kernelDisableSwitches()
{
    // Two statics in a fixed order: the strings first, then pointers into them. The strings are
    // never altered after this, so the returned pointers stay valid.
    static const std::vector<std::string> switches = []
    {
        std::vector<const SKernelDescriptor*> off;
        for (std::span<const SKernelDescriptor> family : MP_KERNEL_FAMILIES)
            for (const SKernelDescriptor& d : family)
                if (d.device.kind == EKernelDevice::SwitchedOff) off.push_back(&d);
        // Stable, so that descriptors with the same switchOrder keep the order of the family list.
        std::stable_sort(off.begin(), off.end(),
                         [](const SKernelDescriptor* a, const SKernelDescriptor* b)
                         { return a->device.switchOrder < b->device.switchOrder; });
        std::vector<std::string> names;
        // The prefix is cut off by length alone: a name made of the prefix and "Blur" gives
        // CL_DISABLE_PixelBlur.
        for (const SKernelDescriptor* d : off)
            names.push_back("CL_DISABLE_Pixel" +
                            std::string(std::string_view(d->name).substr(MP_KERNEL_PREFIX.size())));
        return names;
    }();
    static const std::vector<const char*> pointers = []
    {
        std::vector<const char*> p;
        for (const std::string& s : switches)
            p.push_back(s.c_str());
        return p;
    }();
    return pointers;
}

// ---- Declared controls ----------------------------------------------------------------------

namespace
{
// Every declaration is sound: rows within the block, one control per row, names unique
// within the kernel, and the descriptor's rows those of its controls; a kernel declared
// without controls has neither a list nor rows.
constexpr bool controlDeclarationsAreSound()
{
    for (std::span<const SKernelDescriptor> family : MP_KERNEL_FAMILIES)
        for (const SKernelDescriptor& d : family)
        {
            if (d.noControls && (!d.controls.empty() || !(d.rows == SKernelRows{}))) return false;
            if (d.controls.empty()) continue;
            if (!(d.rows == MP_rowsOf(d.controls))) return false;
            for (std::size_t i = 0; i < d.controls.size(); ++i)
            {
                const SKernelControl& c = d.controls[i];
                if (c.row < 0 || c.row >= MP_MAX_PARAMETER || c.name == nullptr) return false;
                // Compares with the earlier controls only, which covers each pair once.
                for (std::size_t j = 0; j < i; ++j)
                    if (d.controls[j].row == c.row || std::string_view(d.controls[j].name) == c.name)
                        return false;
            }
        }
    return true;
}
static_assert(controlDeclarationsAreSound(), "a kernel's controls disagree with its rows or with each other");
} // namespace

std::span<const SKernelControl> MP_kernelControls(const char* kernel)
{
    const SKernelDescriptor* d = MP_findKernel(kernel);
    // An unknown or null kernel gives an empty span, so loops over the controls simply do not run.
    return d != nullptr ? d->controls : std::span<const SKernelControl>();
}

const SKernelControl* MP_findControl(const char* kernel, std::string_view control)
{
    for (const SKernelControl& c : MP_kernelControls(kernel))
        if (control == c.name) return &c;
    return nullptr;
}

bool MP_setControl(MP_Params& block, const char* kernel, std::string_view control, float value, int offset)
{
    const SKernelControl* c = MP_findControl(kernel, control);
    // Checked before the write, so a refused call leaves the block as it was. The offset counts
    // columns from the control's own: column 2 with offset 1 writes column 3 of its row.
    if (c == nullptr || offset < 0 || c->column + offset >= MP_MAX_PARAMETERSETS) return false;
    block.p[c->row][c->column + offset] = value;
    return true;
}

std::vector<std::string> MP_kernelControlDefines()
{
    std::vector<std::string> lines;
    // For a kernel named by the prefix and "Blur", a control "Radius" in row 12 gives "#define
    // MP_ROW_Blur_Radius 12".
    for (std::span<const SKernelDescriptor> family : MP_KERNEL_FAMILIES)
        for (const SKernelDescriptor& d : family)
            for (const SKernelControl& c : d.controls)
                lines.push_back("#define MP_ROW_" +
                                std::string(std::string_view(d.name).substr(MP_KERNEL_PREFIX.size())) + "_" +
                                c.name + " " + std::to_string(c.row));
    return lines;
}
