/*
 * Runs CPU kernel drivers looked up by exact name and scales their progress into a range chosen by
 * the caller. The set of names is fixed when a table is constructed from the kernel families;
 * registration afterwards only fills or clears driver pointers in existing entries.
 * MP_calcPixelByName stores the progress target in thread-local variables, then reaches the shared
 * table, whose first use registers the declared drivers. A running driver's reports read those
 * same variables, so a thread that does part of the work needs the target installed through
 * CProgressTargetScope.
 */
#include "engine/MP_Dispatcher.h"

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Simd8.h"

#include <cstdio>
#include <mutex>
#include <vector>

// With these defaults a fraction passes through unscaled, under stage -1, until a run or a scope
// sets a target.
thread_local int MP_progress_stage = -1;
thread_local float MP_progress_base = 0.0f;
thread_local float MP_progress_span = 1.0f;

MP_ProgressTarget MP_currentProgressTarget()
{
    return {MP_progress_stage, MP_progress_base, MP_progress_span};
}

// The old target is captured in the initializer list, before the body overwrites the variables it
// is read from.
CProgressTargetScope::CProgressTargetScope(const MP_ProgressTarget& target)
    : m_previous(MP_currentProgressTarget())
{
    MP_progress_stage = target.stage;
    MP_progress_base = target.base;
    MP_progress_span = target.span;
}

// Restores the variables of the thread it runs on, so a scope must end on the thread that created
// it, and nested scopes must end in reverse order.
CProgressTargetScope::~CProgressTargetScope()
{
    MP_progress_stage = m_previous.stage;
    MP_progress_base = m_previous.base;
    MP_progress_span = m_previous.span;
}

namespace
{
// The names of every kernel that can be run by name, in the order of the family list.
const std::vector<const char*>& kernelNames()
{
    // Built once, on first call. Only the pointers are copied, so the descriptors' name strings
    // must outlive every table.
    static const std::vector<const char*> names = []
    {
        std::vector<const char*> list;
        for (std::span<const SKernelDescriptor> family : MP_kernelFamilies())
            for (const SKernelDescriptor& d : family)
                if (d.runByName) list.push_back(d.name);
        return list;
    }();
    return names;
}
} // namespace

int MP_reportDriverProgress(float fraction)
{
    // With base 0.5 and span 0.25, a fraction of 0.5 is reported as 0.625.
    return progressSetValue(MP_progress_stage, fraction * MP_progress_span + MP_progress_base);
}

void MP_reportBatchProgress(void*, float fraction)
{
    MP_reportDriverProgress(fraction);
}

CKernelDriverTable::CKernelDriverTable()
{
    m_entries.reserve(kernelNames().size());
    // The map keys are views of the descriptor names, not copies. The driver form each entry
    // accepts is fixed here; both pointers start null.
    for (const char* name : kernelNames())
        m_entries.emplace(name, SEntry{MP_findKernel(name)->takesVariant, nullptr, nullptr});
}

namespace
{
// Exact-name lookup; a null name is no kernel.
template <class Map> auto findEntry(Map& entries, const char* name) -> decltype(&entries.begin()->second)
{
    // Constructing a string_view from a null pointer is undefined, so this test must come first.
    if (name == nullptr) return nullptr;
    const auto it = entries.find(std::string_view(name));
    return it == entries.end() ? nullptr : &it->second;
}
} // namespace

const CKernelDriverTable::SEntry* CKernelDriverTable::find(const char* name) const
{
    return findEntry(m_entries, name);
}

CKernelDriverTable::SEntry* CKernelDriverTable::find(const char* name)
{
    return findEntry(m_entries, name);
}

int CKernelDriverTable::add(const char* name, MP_KernelDriver fn)
{
    SEntry* entry = find(name);
    // Refusing the other form means an entry never holds both kinds of driver. Nothing here locks,
    // so add must not overlap with a run on the same table.
    if (entry == nullptr || entry->takesVariant) return MP_UNKNOWNKERNEL;
    entry->driver = fn;
    return MP_SUCCESS;
}

int CKernelDriverTable::add(const char* name, MP_KernelDriverWithVariant fn)
{
    SEntry* entry = find(name);
    if (entry == nullptr || !entry->takesVariant) return MP_UNKNOWNKERNEL;
    entry->variantDriver = fn;
    return MP_SUCCESS;
}

bool CKernelDriverTable::isKnown(const char* name) const
{
    return find(name) != nullptr;
}

bool CKernelDriverTable::isRegistered(const char* name) const
{
    return driver(name) != nullptr || variantDriver(name) != nullptr;
}

MP_KernelDriver CKernelDriverTable::driver(const char* name) const
{
    const SEntry* entry = find(name);
    return entry == nullptr ? nullptr : entry->driver;
}

MP_KernelDriverWithVariant CKernelDriverTable::variantDriver(const char* name) const
{
    const SEntry* entry = find(name);
    return entry == nullptr ? nullptr : entry->variantDriver;
}

std::span<const char* const> CKernelDriverTable::names() const
{
    return kernelNames();
}

int CKernelDriverTable::run(const char* name, int width, int height, const uint16_t* source,
                            uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params) const
{
    const SEntry* entry = find(name);
    if (entry == nullptr) return MP_UNKNOWNKERNEL;
    if (entry->variantDriver != nullptr)
        return entry->variantDriver(MP_GAUSSAURA_DISPATCH_VARIANT, width, height, source, destination, srcBpp,
                                    dstBpp, params);
    if (entry->driver != nullptr)
        return entry->driver(width, height, source, destination, srcBpp, dstBpp, params);
    return MP_NOTAVAILABLE;
}

int MP_registerKernelFamilies(CKernelDriverTable& table)
{
    // Every declared driver goes into the table; a registration that the table
    // refuses is reported and counted, never passed over.
    int failures = 0;
    for (std::span<const SKernelDescriptor> family : MP_kernelFamilies())
    {
        for (const SKernelDescriptor& d : family)
        {
            // Kernels declared without a driver are skipped rather than counted as failures; their
            // entries stay known and run reports MP_NOTAVAILABLE.
            if (!d.runByName || (d.driver == nullptr && d.variantDriver == nullptr)) continue;
            const int result =
                d.takesVariant ? table.add(d.name, d.variantDriver) : table.add(d.name, d.driver);
            if (result != MP_SUCCESS)
            {
                std::printf("MP_registerKernelFamilies: %s %s\n", d.name, MP_ErrorName(result));
                ++failures;
            }
        }
    }
    return failures;
}

CKernelDriverTable& MP_kernelDrivers()
{
    static CKernelDriverTable table;
    static std::once_flag registered;
    // Concurrent first callers wait here until registration is complete. The lambda uses the table
    // directly, because calling MP_kernelDrivers from inside it would re-enter the same once_flag.
    std::call_once(registered,
                   []
                   {
                       const int failures = MP_registerKernelFamilies(table);
                       if (failures != 0)
                           std::printf("MP_kernelDrivers: %d drivers not registered\n", failures);
                   });
    return table;
}

int MP_calcPixelByName(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                       int srcBpp, int dstBpp, MP_Params* params, int progressStage, float progressBase,
                       float progressSpan)
{
    // The previous target is not put back afterwards, so later reports on this thread keep using
    // these values until something replaces them.
    MP_progress_stage = progressStage;
    MP_progress_base = progressBase;
    MP_progress_span = progressSpan;
    if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
    MP_clearUpperVectorHalves();
    return MP_kernelDrivers().run(name, width, height, source, destination, srcBpp, dstBpp, params);
}
