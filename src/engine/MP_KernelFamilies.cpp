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
    static const auto table = []
    {
        std::unordered_map<std::string_view, const SKernelDescriptor*> map;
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
    if (name == nullptr) return nullptr;
    const auto& map = kernelIndex();
    const auto it = map.find(std::string_view(name));
    return it == map.end() ? nullptr : it->second;
}

std::span<const char* const> MP_kernelDisableSwitches()
{
    static const std::vector<std::string> switches = []
    {
        std::vector<const SKernelDescriptor*> off;
        for (std::span<const SKernelDescriptor> family : MP_KERNEL_FAMILIES)
            for (const SKernelDescriptor& d : family)
                if (d.device.kind == EKernelDevice::SwitchedOff) off.push_back(&d);
        std::stable_sort(off.begin(), off.end(),
                         [](const SKernelDescriptor* a, const SKernelDescriptor* b)
                         { return a->device.switchOrder < b->device.switchOrder; });
        std::vector<std::string> names;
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
