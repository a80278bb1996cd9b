#pragma once
// Engine state: band thread count, the scratch buffer of each thread, the selection of a
// run, texture slots, lookup tables built at start-up, timers, the engine seed and a
// few status figures. Everything here runs on the GUI thread, one engine operation at a
// time, except the engine seed, the work blocks, the selection of a run and the table
// reads of band callbacks.

#include "engine/MP_Engine.h"

#include <cstddef>
#include <cstdint>

// ---- Band threads -------------------------------------------------------------
// Number of band threads; start-up sets it from its thread-count argument (at least 1).
extern int MP_thread_count;
// Multiplier of the band count.
extern int MP_jobs_per_thread;

// ---- Engine allocator -----------------------------------------------------------
// Every block the engine owns comes from MP_Alloc and goes back through MP_Free;
// blocks handed to MP_UI_SetTexture must come from MP_Alloc too. A request that does
// not fit the platform's size type yields null.
void* MP_Alloc(std::uint64_t bytes);
void MP_Free(void* block);
// MP_AllocLarge and MP_FreeLarge (image-sized blocks, kept for reuse) are behind
// MP_Alloc and MP_Free.
#include "engine/MP_LargeBlocks.h"
// Replace the functions behind MP_Alloc and MP_Free (null restores malloc and free),
// so tests can fail allocations and count blocks. A replacement allocator must
// return memory its matching free function releases, or null.
using MP_AllocHook = void* (*)(std::size_t bytes);
using MP_FreeHook = void (*)(void* block);
void MP_SetAllocHook(MP_AllocHook hook);
void MP_SetFreeHook(MP_FreeHook hook);

// ---- Thread budget of the series workers ------------------------------------------
// MP_CalcMaxThreadsForMemory (engine/MP_Memory.h) measures it against the memory budget.
#include "engine/MP_Memory.h"

// ---- Scratch buffer ---------------------------------------------------------------
// The scratch buffer is the calling thread's own: a kernel run on one thread never sees
// the block of a run on another, and band tasks reach it only through their job.
// Recorded size of the calling thread's scratch buffer, in bytes.
extern thread_local std::uint64_t MP_buffer_size;
// The calling thread's scratch buffer holding at least size bytes. Grow-only: a request
// not larger than the recorded size returns the current block. Null for size 0 and when
// the allocation fails; a failure records size 0 so that the next request retries. The
// block is freed when its thread ends.
void* MP_GetBuffer(std::uint64_t size);
// Frees the calling thread's scratch buffer and the kept work blocks; its recorded size
// becomes 0.
void MP_ClearBuffer();

// Work blocks of a kernel run (tables, the tasks' own storage, a plane of an in-place
// run): a run takes one of at least `bytes` bytes for a use and gives it back when it
// ends, and the block is kept for the next run, already faulted in, until MP_ClearBuffer.
// A block still fresh from the system costs a page fault per page on its first writes: a
// few milliseconds for a few MB, as much as a small run's filtering. A kept block serves
// a request of its own use that it holds with at most a quarter to spare
// (MP_BlockServesRequest): blocks of other uses, even of about the size, stay for theirs.
// At most MP_KEPT_WORK_BLOCKS are kept, so that the kinds of run of one preset, or runs
// on two threads, each find theirs. Taken through MP_Alloc (null when that fails). Any
// thread.
enum class MP_WorkBlockUse
{
    FilterStorage, // tables and task storage of a patch-similarity filter run
    ColourTiles,   // the colour denoise's tiles
    Plane,         // the luminance plane of an in-place edge-aware run
    Masking,       // the "Maskierung" table of an edge-aware run
    ColourSelection, // the colour module's value and weight tables of a call
};
constexpr int MP_KEPT_WORK_BLOCKS = 4;
void* MP_TakeWorkBlock(std::uint64_t bytes, MP_WorkBlockUse use);
// Gives back a block of MP_TakeWorkBlock with the size and use it was taken with. Null is
// ignored.
void MP_GiveBackWorkBlock(void* block, std::uint64_t bytes, MP_WorkBlockUse use);
// Bytes held in kept work blocks.
std::uint64_t MP_KeptWorkBlockBytes();

// ---- Selection state --------------------------------------------------------------
// The selection of one pipeline run: the image before the current operator, the selection
// mask and the current mask operator's own mask, all of one size, taken through MP_Alloc
// when the first mask operator needs them and freed with the state. Its owner (the run)
// makes it the calling thread's selection while a MP_SelectionScope lives; the mask
// operators and the functions below reach only the selection of the calling thread's run,
// so two runs, on one thread one inside the other or on two threads, never meet.
struct MP_SelectionState
{
    std::uint16_t* sourceImage = nullptr; // 16-bit RGB copy of the image before the operator
    std::uint16_t* mask = nullptr;        // one sample per pixel, 0xFFFF fully selected
    std::uint16_t* maskTemp = nullptr;    // work mask of the current mask operator
    int width = 0;
    int height = 0;

    MP_SelectionState() = default;
    ~MP_SelectionState();
    MP_SelectionState(const MP_SelectionState&) = delete;
    MP_SelectionState& operator=(const MP_SelectionState&) = delete;
};

// Makes a selection the calling thread's until the scope ends; the one before comes back then.
class MP_SelectionScope
{
public:
    explicit MP_SelectionScope(MP_SelectionState& selection);
    ~MP_SelectionScope();
    MP_SelectionScope(const MP_SelectionScope&) = delete;
    MP_SelectionScope& operator=(const MP_SelectionScope&) = delete;

private:
    MP_SelectionState* m_previous;
};

// The calling thread's selection; null outside every MP_SelectionScope.
MP_SelectionState* MP_CurrentSelection();

// On the calling thread's selection; without one they do nothing and give null or 0.
// Allocates the three buffers unless all of them exist already (whatever their size).
// After a failed allocation all three are null. The selection mask starts at 0xFFFF.
void MP_UI_AllocMaskBuffers(int width, int height);
void MP_UI_FreeMaskBuffers();
std::uint16_t* MP_UI_GetMaskSourceImage();
std::uint16_t* MP_UI_GetSelectionMask();
std::uint16_t* MP_UI_GetSelectionMaskTemp();
int MP_UI_GetMaskBufferWidth();
int MP_UI_GetMaskBufferHeight();

// ---- Texture slots ------------------------------------------------------------------
constexpr int MP_MAX_TEXTURES = 1280;

// Indices outside 0..MP_MAX_TEXTURES-1 are ignored by every setter.
void MP_UI_AllocTexture(int index, int width, int height, int bytesPerPixel, int attribute);
// Registers a filled block from MP_Alloc; the engine owns it from now on and frees
// the block the slot held before.
void MP_UI_SetTexture(int index, int width, int height, void* data, int bytesPerPixel);
void MP_UI_FreeTexture(int index);
void MP_UI_FreeAllTextures();
std::uint16_t* MP_UI_GetTextureData(int index); // null outside the table
int MP_UI_GetTextureWidth(int index);           // -1 outside the table or for an empty slot
int MP_UI_GetTextureHeight(int index);          // -1 outside the table or for an empty slot
int MP_UI_GetTextureBytesPerPixel(int index);   // 0 outside the table
int MP_UI_GetTextureAttribute(int index);       // -1 outside the table
void MP_UI_SetTextureTag(int index, int tag);
int MP_UI_GetTextureTag(int index); // 0 outside the table
// Sum of width x height x bytes per pixel over the slots holding a block.
double MP_UI_GetTextureMemory();
// Start-up state of the slots: every block freed, width and height -1, tag 0
// (bytes per pixel and attribute keep their values).
void MP_ResetTextureSlots();

// Copy of the textures folder given to engine start-up (nothing reads it back).
void MP_SetTexturesPath(const char* path);
const char* MP_GetTexturesPath();

// ---- Lookup tables (filled once at start-up, read-only afterwards) ---------------------
constexpr int MP_LUT_SIZE = 65536;
extern float g_afExpLUT[MP_LUT_SIZE];         // exp(-i / 65535)
extern float g_afSqrtLUT[MP_LUT_SIZE];        // sqrt(i / 65535)
extern float g_afQuarterRootLUT[MP_LUT_SIZE]; // sqrt(sqrt(i / 65535))
extern float g_afLog2LUT[MP_LUT_SIZE];        // log2(1 + i / 65535); entry 0 holds 0.001

// Clamp table addressed by an index -65536..65535: the index clamped to -32767..32767.
extern std::int16_t g_asClampLUTStorage[2 * MP_LUT_SIZE];
inline constexpr std::int16_t* g_asClampLUT = g_asClampLUTStorage + MP_LUT_SIZE;
inline constexpr std::int16_t* MP_clamp16_table = g_asClampLUT;

constexpr int MP_COLORWHEEL_SIZE = 80;
constexpr int MP_MANDELBROT_SIZE = 250;
// 16-bit RGB images of the position picker's backgrounds (filled by start-up).
extern std::uint16_t g_ausColorWheelImage[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
extern std::uint16_t g_ausMandelbrotImage[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

// Fills the exp, sqrt, quarter-root, log2 and clamp tables.
void MP_InitLookupTables();

// ---- Timers --------------------------------------------------------------------------
void MP_TimerStartGlobal();
double MP_TimerElapsedGlobalMs();
double MP_TimerStart(); // the current counter value
double MP_TimerElapsedMs(double start);

// ---- Engine seed -------------------------------------------------------------------------
// The program's seed of the position-hashed grain (AddGrain reads it, no kernel writes
// it); start value 0x7F3DCB49. Kernels that scatter elements draw from a generator of
// their run (engine/MP_RandomGenerator.h), never from this seed. Any thread.
void MP_SetRandomSeed(int seed);
int MP_GetRandomSeed();
// Replaces the seed by the 15-bit result of one generator step from it.
void MP_AdvanceRandomSeed();

// ---- Status figures --------------------------------------------------------------------
// Fixed planning figures 2048 MB total and 1400 MB usable; null pointers are skipped.
void MP_UI_GetMemoryStatus(float* totalMB, float* usableMB);
// Size and free space of the volume holding path, in units of 2^30 bytes; both -1
// when the query fails.
void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB);
// Halves w and h until both are at most 32767 and w x h at most 536870911; when w or
// h is at least 500 the preview reduce factor restarts at 1 and doubles per halving.
void MP_UI_CalcPreviewSize(int width, int height, int* outWidth, int* outHeight);
int MP_UI_GetPreviewReduceFactor();
void MP_ResetPreviewReduceFactor();
