#pragma once
// CPU kernel dispatcher: runs a kernel's CPU driver by the kernel's name.
//
// The table knows every kernel that can be run by name: the declared kernels of the
// family list (MP_KernelDescriptor.h). MP_registerKernelFamilies() hands it every
// declared driver. A name whose driver has not been built or registered is reported
// as MP_NOTAVAILABLE and never as success.

#include "engine/MP_Engine.h"
#include "engine/MP_KernelDescriptor.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>

struct MP_Params;

// Number of kernels that can be run by name.
inline constexpr int MP_DISPATCH_KERNEL_COUNT = 313;

// What the dispatcher passes as the leading int of the Gauss aura's driver.
inline constexpr int MP_GAUSSAURA_DISPATCH_VARIANT = 4;

// Where the running driver's progress goes: the driver reports
// progressSetValue(MP_progress_stage, fraction x MP_progress_span + MP_progress_base).
// The target belongs to the run on the calling thread: MP_calcPixelByName sets it for its
// run, and the band tasks a thread starts report to the target it had when it started
// them, so two runs on two threads each report to their own.
extern thread_local int MP_progress_stage;
extern thread_local float MP_progress_base;
extern thread_local float MP_progress_span;

// The calling thread's progress target as one value, and a scope that makes another one
// the calling thread's until it ends (band tasks run in the target of their starter).
struct MP_ProgressTarget
{
    int stage = -1;
    float base = 0.0f;
    float span = 1.0f;
};
MP_ProgressTarget MP_currentProgressTarget();
class CProgressTargetScope
{
public:
    explicit CProgressTargetScope(const MP_ProgressTarget& target);
    ~CProgressTargetScope();
    CProgressTargetScope(const CProgressTargetScope&) = delete;
    CProgressTargetScope& operator=(const CProgressTargetScope&) = delete;

private:
    MP_ProgressTarget m_previous;
};

// A driver's progress report for the stored target: fraction done (0..1) of its work.
// Returns what progressSetValue returns.
int MP_reportDriverProgress(float fraction);
// The same as a band runner's progress callback (MP_MT_ProgressFunc); the context is unused.
void MP_reportBatchProgress(void* context, float fraction);

// The driver table. Families register into the table they are handed; tests and
// start-up reach it through MP_kernelDrivers().
class CKernelDriverTable
{
public:
    // Sets (or, with nullptr, removes) the driver of a kernel. Returns MP_SUCCESS, or
    // MP_UNKNOWNKERNEL when no kernel of that exact name takes a driver of this form;
    // the result must be looked at.
    [[nodiscard]] int add(const char* name, MP_KernelDriver driver);
    [[nodiscard]] int add(const char* name, MP_KernelDriverWithVariant driver);

    bool isKnown(const char* name) const;
    bool isRegistered(const char* name) const;
    // The registered driver of the name (of the matching form), null when none.
    MP_KernelDriver driver(const char* name) const;
    MP_KernelDriverWithVariant variantDriver(const char* name) const;
    // The names of all kernels of the table, in the order of the family list.
    std::span<const char* const> names() const;

    // Runs the driver of exactly this name: MP_UNKNOWNKERNEL for a name that is not in
    // the table, MP_NOTAVAILABLE when its driver is not registered, else the driver's
    // result unchanged.
    [[nodiscard]] int run(const char* name, int width, int height, const uint16_t* source,
                          uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params) const;

    CKernelDriverTable();
    CKernelDriverTable(const CKernelDriverTable&) = delete;
    CKernelDriverTable& operator=(const CKernelDriverTable&) = delete;

private:
    struct SEntry
    {
        bool takesVariant = false;
        MP_KernelDriver driver = nullptr;
        MP_KernelDriverWithVariant variantDriver = nullptr;
    };
    const SEntry* find(const char* name) const;
    SEntry* find(const char* name);

    std::unordered_map<std::string_view, SEntry> m_entries;
};

// The program's driver table, with every family's drivers registered on first use.
CKernelDriverTable& MP_kernelDrivers();

// Adds every declared driver of every family to the table (MP_kernelDrivers() does
// it once; tests call it again to put back the drivers they replaced). Each refused
// registration is printed; returns how many were refused (0 when all succeed).
[[nodiscard]] int MP_registerKernelFamilies(CKernelDriverTable& table);

// Runs a kernel on the CPU by its exact name. The progress target is stored first as the
// calling thread's, even when the call then fails. Returns MP_ZEROPOINTER for a null source or
// destination (no driver runs), MP_UNKNOWNKERNEL for a name that is not exactly a
// kernel of the table, MP_NOTAVAILABLE when that kernel's driver is not in this build,
// otherwise the driver's result.
[[nodiscard]] int MP_calcPixelByName(const char* name, int width, int height, const uint16_t* source,
                                     uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params,
                                     int progressStage, float progressBase, float progressSpan);
