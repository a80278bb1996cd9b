#pragma once
// The memory the program plans with: what the system still has available, the budget
// of one picture, the largest picture a series can hold and the thread budget of jobs
// that each need a few full-size blocks. Budgets are figures, not reservations: Linux
// hands out address space on request, so an allocation that succeeds proves nothing.

#include <cstdint>

// Bytes the system reports available ("MemAvailable" of /proc/meminfo) plus those of
// the blocks kept for reuse (MP_KeptBlockBytes); 2 GiB when that cannot be read. A value
// set here replaces the measurement (0 measures again).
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
// through MP_Alloc, else the budget is k - 1; size grows by unit per step. 1 to 32.
int MP_CalcMaxThreadsForMemory(int width, int height, int bytesPerPixel);

// The engine scratch (MP_GetBuffer) is kept from one run to the next; this frees it only
// when memory is short: when the system has less available than twice its size.
// Returns true when it was freed.
bool MP_ReleaseBufferUnderPressure();
