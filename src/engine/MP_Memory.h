#pragma once
// The memory the program plans with: what the system still has available, the budget
// of one picture, the largest picture a series can hold and the thread budget of jobs
// that each need a few full-size blocks. Budgets are figures, not reservations: Linux
// hands out address space on request, so an allocation that succeeds proves nothing.

#include <cstdint>

// The figures that bound the memory of this process, in bytes; 0 where a figure is
// unknown or there is no limit.
struct SMemoryFigures
{
    std::uint64_t memAvailable = 0;      // "MemAvailable" of /proc/meminfo
    std::uint64_t addressSpaceLimit = 0; // soft RLIMIT_AS
    std::uint64_t addressSpaceUsed = 0;  // "VmSize" of /proc/self/status
    std::uint64_t dataLimit = 0;         // soft RLIMIT_DATA
    std::uint64_t dataUsed = 0;          // "VmData" of /proc/self/status
    std::uint64_t cgroupLimit = 0;       // "memory.max" of the process's cgroup (v2) or of
                                         // one above it, the one with the least left
    std::uint64_t cgroupUsed = 0;        // "memory.current" of that cgroup
};
// The figures as the system reports them now.
SMemoryFigures MP_ReadMemoryFigures();
// Replaces the reader of the figures (null: the system's again).
void MP_SetMemoryFiguresReader(SMemoryFigures (*reader)());
// What the figures leave this process: the smallest of MemAvailable, each process limit
// minus what the process already uses (none left when it uses it all) and the cgroup's
// limit minus its use. 2 GiB stand in for MemAvailable when it cannot be read.
std::uint64_t MP_AvailableMemoryOf(const SMemoryFigures& figures);

// MP_AvailableMemoryOf the figures read now, plus the bytes of the blocks kept for reuse
// (MP_KeptBlockBytes). A value set here replaces the measurement (0 measures again).
std::uint64_t MP_AvailableMemory();
void MP_SetAvailableMemory(std::uint64_t bytes);
// Half of the available memory, within 256 MiB and 16 GiB. A value set here replaces
// it (0 returns to the measured one).
std::uint64_t MP_MemoryBudget();
void MP_SetMemoryBudget(std::uint64_t bytes);

// Bytes per pixel that one opened photograph needs at its peak, measured through the
// main road (open, automatic denoise, save as JPEG and 16-bit TIFF): the decoded file,
// full and preview planes with their maps, the series and post-processing images, the
// engine scratch, the denoise work planes and the writer's bitmap.
constexpr double MP_PHOTO_BYTES_PER_PIXEL = 48.0;
// The largest picture of a 32-bit build, in megapixels.
constexpr double MP_MEGAPIXELS_32BIT = 12.0;
// The largest picture of any build, in megapixels: a plane of 8 bytes per pixel stays
// below 2^31 bytes, so byte counts of a plane fit a signed 32-bit value everywhere.
constexpr double MP_MEGAPIXELS_MAX = 250.0;
// True on a build whose address space limits a picture to MP_MEGAPIXELS_32BIT.
constexpr bool MP_IS_32BIT_BUILD = sizeof(void*) < 8;

// The largest picture the program opens, in megapixels: MP_MEGAPIXELS_32BIT on a 32-bit
// build; on a 64-bit build the memory budget divided by MP_PHOTO_BYTES_PER_PIXEL, at
// most the ceiling and MP_MEGAPIXELS_MAX, never below MP_MEGAPIXELS_32BIT.
double MP_GetMaxImageMegapixels();
// A ceiling in megapixels that lowers the limit of a 64-bit build (not above 0: none).
void MP_SetImageMegapixelCeiling(double megapixels);
double MP_GetImageMegapixelCeiling();
// True when a picture of width x height pixels is larger than MP_GetMaxImageMegapixels
// (a picture exactly at the limit is accepted).
bool MP_ImageExceedsLimit(double width, double height);

// How many jobs that each hold one block of width x height x bytesPerPixel bytes may
// run at once: unit = width x height x bytesPerPixel, size = 2 x unit + 64 KiB; for k
// from 2 to 32 the block of size bytes must fit the memory budget and be allocatable
// through MP_Alloc, else the budget is k - 1; size grows by unit per step. 1 to 32. The
// probe of 32 is tried first: when it fits, the smaller ones are not made.
int MP_CalcMaxThreadsForMemory(int width, int height, int bytesPerPixel);

// The engine scratch (MP_GetBuffer) is kept from one run to the next; this frees it only
// when memory is short: when the system has less available than twice its size.
// Returns true when it was freed.
bool MP_ReleaseBufferUnderPressure();
