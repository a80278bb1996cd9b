/*
 * Keeps the state that engine operations share and hands it out through small functions, with the
 * memory blocks passing through one replaceable pair of allocation functions. Scratch memory and
 * the bound selection belong to a thread, the kept work blocks are shared under a mutex, and the
 * seed is atomic. Texture slots, lookup tables, timers and the preview factor have no lock and
 * rely on being changed from one thread. The tables must be filled before a kernel reads them, and
 * the global timer must be started before its elapsed time means anything.
 */
#include "engine/MP_State.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_TextureSlotCounts.h"
#include "engine/MP_WeightTables.h"

#include <QByteArray>
#include <QStorageInfo>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <mutex>
#include <utility>

int MP_thread_count = 32;
int MP_jobs_per_thread = 1;

// ---- Engine allocator -----------------------------------------------------------

namespace
{
MP_AllocHook s_allocHook = nullptr;
MP_FreeHook s_freeHook = nullptr;

// Byte count of a w x h x bpp block in 64 bits; negative inputs give -1.
std::int64_t blockBytes(int width, int height, int bytesPerPixel)
{
    if (width < 0 || height < 0 || bytesPerPixel < 0) return -1;
    // The cast comes first so that the product is formed in 64 bits: 65536 x 65536 x 6 is
    // 25769803776, far beyond an int.
    return std::int64_t(width) * height * bytesPerPixel;
}

void* allocBlock(std::int64_t bytes)
{
    // The negative mark has to be caught before the cast, which would turn -1 into the largest
    // unsigned value.
    return bytes < 0 ? nullptr : MP_Alloc(static_cast<std::uint64_t>(bytes));
}
} // namespace

void* MP_Alloc(std::uint64_t bytes)
{
    // Where size_t has 32 bits, the cast below would cut a request of 2^32 + 16 bytes down to 16
    // and return a block far too small.
    if (bytes > std::numeric_limits<std::size_t>::max()) return nullptr;
    const auto size = static_cast<std::size_t>(bytes);
    return s_allocHook != nullptr ? s_allocHook(size) : MP_AllocLarge(size);
}

void MP_Free(void* block)
{
    // Null is passed on to the hook as well, for instance by MP_ClearBuffer on a thread without a
    // scratch block, so a replacement has to accept it.
    if (s_freeHook != nullptr)
        s_freeHook(block);
    else
        MP_FreeLarge(block);
}

// The two hooks are set separately, and a block is released by whichever free function is in place
// at that moment. Change them only as a matching pair and while no block from the former allocator
// is still held.
void MP_SetAllocHook(MP_AllocHook hook)
{
    s_allocHook = hook;
}

void MP_SetFreeHook(MP_FreeHook hook)
{
    s_freeHook = hook;
}

// ---- Scratch buffer ---------------------------------------------------------------

thread_local std::uint64_t MP_buffer_size = 0;

namespace
{
// The calling thread's scratch block: every thread that runs kernels has its own, so that
// runs on two threads never share one; it is kept from run to run and freed when its
// thread ends.
struct SThreadScratch
{
    void* block = nullptr;
    SThreadScratch() = default;
    // A copy would free the same block a second time when its thread ends.
    SThreadScratch(const SThreadScratch&) = delete;
    SThreadScratch& operator=(const SThreadScratch&) = delete;
    ~SThreadScratch() { MP_Free(block); }
};
thread_local SThreadScratch s_scratch;

// Kept work blocks, each with its size (null: an empty place); guarded by s_workMutex.
// A plain array, so that blocks still kept at exit stay reachable.
struct SKeptWorkBlock
{
    void* block = nullptr;
    std::uint64_t bytes = 0;
    MP_WorkBlockUse use = MP_WorkBlockUse::FilterStorage;
};
std::mutex s_workMutex;
SKeptWorkBlock s_workBlocks[MP_KEPT_WORK_BLOCKS];

void releaseWorkBlocks()
{
    SKeptWorkBlock blocks[MP_KEPT_WORK_BLOCKS];
    {
        const std::lock_guard<std::mutex> lock(s_workMutex);
        // The local array holds only empty places, so the swap empties the shared one in a single
        // step and the freeing happens after the lock is released.
        std::swap(blocks, s_workBlocks);
    }
    for (const SKeptWorkBlock& kept : blocks)
        MP_Free(kept.block);
}

// The kept place with the fewest bytes, an empty one first.
SKeptWorkBlock& smallestKeptPlace()
{
    // An empty place ranks as 0 and a kept block as its size plus 1, so even a kept block of size
    // 0 comes after an empty place. The caller must hold s_workMutex for as long as it uses the
    // returned reference.
    return *std::min_element(
        std::begin(s_workBlocks), std::end(s_workBlocks),
        [](const SKeptWorkBlock& a, const SKeptWorkBlock& b)
        { return (a.block != nullptr ? a.bytes + 1 : 0) < (b.block != nullptr ? b.bytes + 1 : 0); });
}
} // namespace

void* MP_TakeWorkBlock(std::uint64_t bytes, MP_WorkBlockUse use)
{
    // A request for nothing returns before the lock, so it never pushes out a kept block.
    if (bytes == 0) return nullptr;
    void* dropped = nullptr;
    {
        const std::lock_guard<std::mutex> lock(s_workMutex);
        // The smallest kept block of the use that serves the request. When none does and
        // every place is taken, the smallest kept block goes, so that the blocks kept
        // follow the runs at hand.
        SKeptWorkBlock* best = nullptr;
        for (SKeptWorkBlock& kept : s_workBlocks)
            if (kept.block != nullptr && kept.use == use && MP_BlockServesRequest(kept.bytes, bytes) &&
                (best == nullptr || kept.bytes < best->bytes))
                best = &kept;
        // Taking the block also empties its place under the same lock, so no two threads can
        // receive the same block.
        if (best != nullptr) return std::exchange(*best, SKeptWorkBlock{}).block;
        SKeptWorkBlock& smallest = smallestKeptPlace();
        // A block found here means that all places are taken, since an empty one would have been
        // chosen first.
        if (smallest.block != nullptr) dropped = std::exchange(smallest, SKeptWorkBlock{}).block;
    }
    // Freeing and allocating happen outside the lock, so other threads need not wait for them. The
    // dropped block goes first, which lets its memory serve the new request.
    MP_Free(dropped);
    return MP_Alloc(bytes);
}

void MP_GiveBackWorkBlock(void* block, std::uint64_t bytes, MP_WorkBlockUse use)
{
    if (block == nullptr) return;
    // Starts as the returned block itself and becomes the evicted one, or null, if the block is
    // kept. With 10, 20, 30 and 40 MB kept, a returned 25 MB block replaces the 10 MB one, while a
    // returned 5 MB block is freed.
    void* dropped = block;
    {
        // Into an empty place, or in place of a smaller block: a larger one costs more to
        // fault in anew.
        const std::lock_guard<std::mutex> lock(s_workMutex);
        SKeptWorkBlock& smallest = smallestKeptPlace();
        if (smallest.block == nullptr || smallest.bytes < bytes)
            dropped = std::exchange(smallest, SKeptWorkBlock{block, bytes, use}).block;
    }
    MP_Free(dropped);
}

std::uint64_t MP_KeptWorkBlockBytes()
{
    const std::lock_guard<std::mutex> lock(s_workMutex);
    std::uint64_t bytes = 0;
    // Adds up the sizes stated when the blocks were given back; blocks currently in use by a run
    // are not in the array and do not count.
    for (const SKeptWorkBlock& kept : s_workBlocks)
        bytes += kept.block != nullptr ? kept.bytes : 0;
    return bytes;
}

void* MP_GetBuffer(std::uint64_t size)
{
    if (size <= MP_buffer_size) return s_scratch.block;
    // Growing does not carry the contents over, and it ends the life of pointers from earlier
    // calls. After a request for 1000 bytes, one for 500 returns the same block, but one for 2000
    // frees it and allocates anew.
    MP_Free(s_scratch.block);
    s_scratch.block = MP_Alloc(size);
    // Record the size only for a block that exists, so a failed request is retried.
    MP_buffer_size = s_scratch.block != nullptr ? size : 0;
    return s_scratch.block;
}

void MP_ClearBuffer()
{
    MP_Free(s_scratch.block);
    s_scratch.block = nullptr;
    // Has to be reset along with the pointer; otherwise the next MP_GetBuffer would take the old
    // size as sufficient and return null.
    MP_buffer_size = 0;
    releaseWorkBlocks();
}

// ---- Selection state ----------------------------------------------------------------

namespace
{
// The selection of the calling thread's run, bound by its owner's MP_SelectionScope.
thread_local MP_SelectionState* t_selection = nullptr;

// Takes the pointer by reference so that the owner's copy becomes null and a repeated call has
// nothing left to free.
void freeMaskBuffer(std::uint16_t*& buffer)
{
    MP_Free(buffer);
    buffer = nullptr;
}

void freeMaskBuffersOf(MP_SelectionState& s)
{
    freeMaskBuffer(s.sourceImage);
    freeMaskBuffer(s.mask);
    freeMaskBuffer(s.maskTemp);
}
} // namespace

MP_SelectionState::~MP_SelectionState()
{
    freeMaskBuffersOf(*this);
}

// Saves the binding before the body replaces it, so nested scopes unwind like a stack. Only the
// address is kept: the selection must outlive the scope, and the scope must end on the thread
// where it began.
MP_SelectionScope::MP_SelectionScope(MP_SelectionState& selection) : m_previous(t_selection)
{
    t_selection = &selection;
}

MP_SelectionScope::~MP_SelectionScope()
{
    t_selection = m_previous;
}

MP_SelectionState* MP_CurrentSelection()
{
    return t_selection;
}

void MP_UI_AllocMaskBuffers(int width, int height)
{
    MP_SelectionState* s = t_selection;
    if (s == nullptr) return;
    if (s->sourceImage != nullptr && s->mask != nullptr && s->maskTemp != nullptr) return;
    // Drops an incomplete set first, because the assignments below would overwrite its pointers.
    freeMaskBuffersOf(*s);
    // One byte per pixel makes this the pixel count. For 100 x 50 it is 5000, giving 30000 bytes
    // for the three-sample image and 10000 for each mask.
    const std::int64_t pixels = blockBytes(width, height, 1);
    s->sourceImage = static_cast<std::uint16_t*>(allocBlock(pixels < 0 ? -1 : pixels * 6));
    s->mask = static_cast<std::uint16_t*>(allocBlock(pixels < 0 ? -1 : pixels * 2));
    s->maskTemp = static_cast<std::uint16_t*>(allocBlock(pixels < 0 ? -1 : pixels * 2));
    // The size is recorded even when an allocation failed, so callers must recognise failure by
    // the null buffers and not by the width or height.
    s->width = width;
    s->height = height;
    if (s->sourceImage == nullptr || s->mask == nullptr || s->maskTemp == nullptr) freeMaskBuffersOf(*s);
    // The mask is null here after a failure, including a negative size, so the fill never sees a
    // negative count. The other two buffers are not filled and must be written before they are
    // read.
    if (s->mask != nullptr) std::fill_n(s->mask, pixels, std::uint16_t(0xFFFF));
}

void MP_UI_FreeMaskBuffers()
{
    MP_SelectionState* s = t_selection;
    if (s == nullptr) return;
    freeMaskBuffersOf(*s);
    s->width = 0;
    s->height = 0;
}

std::uint16_t* MP_UI_GetMaskSourceImage()
{
    return t_selection != nullptr ? t_selection->sourceImage : nullptr;
}

std::uint16_t* MP_UI_GetSelectionMask()
{
    return t_selection != nullptr ? t_selection->mask : nullptr;
}

std::uint16_t* MP_UI_GetSelectionMaskTemp()
{
    return t_selection != nullptr ? t_selection->maskTemp : nullptr;
}

int MP_UI_GetMaskBufferWidth()
{
    return t_selection != nullptr ? t_selection->width : 0;
}

int MP_UI_GetMaskBufferHeight()
{
    return t_selection != nullptr ? t_selection->height : 0;
}

// ---- Texture slots ------------------------------------------------------------------

namespace
{
// The slot owns its block. Changes to data and tag must go through setSlotData and setSlotTag, or
// the two running counts no longer match the table.
struct TextureSlot
{
    std::uint16_t* data = nullptr;
    int width = -1;
    int height = -1;
    int bytesPerPixel = 0;
    int attribute = -1;
    int tag = 0;
};

TextureSlot s_textures[MP_MAX_TEXTURES];
// How many slots carry a tag other than 0, and how many hold a block: kept with every change
// of a slot, so that progress over the slots costs nothing per slot.
int s_taggedTextures = 0;
int s_filledTextures = 0;

void setSlotData(TextureSlot& slot, void* data)
{
    // Compares the new state with the old, so it must run before the assignment. Filling an empty
    // slot adds 1, replacing a block adds 0 and emptying a slot subtracts 1.
    s_filledTextures += int(data != nullptr) - int(slot.data != nullptr);
    slot.data = static_cast<std::uint16_t*>(data);
}

void setSlotTag(TextureSlot& slot, int tag)
{
    // Only the change between zero and nonzero counts: going from 0 to 7 adds 1, from 7 to 3
    // nothing.
    s_taggedTextures += int(tag != 0) - int(slot.tag != 0);
    slot.tag = tag;
}

TextureSlot* slotAt(int index)
{
    return index >= 0 && index < MP_MAX_TEXTURES ? &s_textures[index] : nullptr;
}

// Frees the block of a slot and marks it empty (width and height -1).
void releaseBlock(TextureSlot& slot)
{
    MP_Free(slot.data);
    setSlotData(slot, nullptr);
    slot.width = -1;
    slot.height = -1;
}

QByteArray s_texturesPath;
} // namespace

void MP_UI_AllocTexture(int index, int width, int height, int bytesPerPixel, int attribute)
{
    TextureSlot* slot = slotAt(index);
    if (slot == nullptr) return;
    // The old texture goes before the new block is requested, so both are never held at once. If
    // the allocation then fails, the slot stays empty; its tag survives in either case.
    MP_UI_FreeTexture(index);
    void* block = allocBlock(blockBytes(width, height, bytesPerPixel));
    if (block == nullptr) return;
    setSlotData(*slot, block);
    slot->width = width;
    slot->height = height;
    slot->attribute = attribute;
    slot->bytesPerPixel = bytesPerPixel;
}

void MP_UI_SetTexture(int index, int width, int height, void* data, int bytesPerPixel)
{
    TextureSlot* slot = slotAt(index);
    if (slot == nullptr) return;
    // The slot owns its block: release the one being replaced, unless it is handed in again.
    if (slot->data != data) MP_Free(slot->data);
    // Null data is accepted and empties the slot. The attribute is not touched here, so the one
    // from an earlier MP_UI_AllocTexture stays.
    setSlotData(*slot, data);
    slot->width = width;
    slot->height = height;
    slot->bytesPerPixel = bytesPerPixel;
}

void MP_UI_FreeTexture(int index)
{
    TextureSlot* slot = slotAt(index);
    if (slot == nullptr || slot->data == nullptr) return;
    releaseBlock(*slot);
    slot->attribute = -1;
    slot->bytesPerPixel = 0;
}

// Attribute, bytes per pixel and tag survive this call, whereas MP_UI_FreeTexture resets the first
// two for a slot that held a block.
void MP_UI_FreeAllTextures()
{
    for (TextureSlot& slot : s_textures)
        releaseBlock(slot);
}

void MP_ResetTextureSlots()
{
    for (TextureSlot& slot : s_textures)
    {
        releaseBlock(slot);
        setSlotTag(slot, 0);
    }
}

std::uint16_t* MP_UI_GetTextureData(int index)
{
    const TextureSlot* slot = slotAt(index);
    return slot != nullptr ? slot->data : nullptr;
}

int MP_UI_GetTextureWidth(int index)
{
    const TextureSlot* slot = slotAt(index);
    // The block is tested as well, because MP_UI_SetTexture can store a width together with null
    // data.
    return slot != nullptr && slot->data != nullptr ? slot->width : -1;
}

int MP_UI_GetTextureHeight(int index)
{
    const TextureSlot* slot = slotAt(index);
    return slot != nullptr && slot->data != nullptr ? slot->height : -1;
}

int MP_UI_GetTextureBytesPerPixel(int index)
{
    const TextureSlot* slot = slotAt(index);
    return slot != nullptr ? slot->bytesPerPixel : 0;
}

int MP_UI_GetTextureAttribute(int index)
{
    const TextureSlot* slot = slotAt(index);
    return slot != nullptr ? slot->attribute : -1;
}

void MP_UI_SetTextureTag(int index, int tag)
{
    if (TextureSlot* slot = slotAt(index)) setSlotTag(*slot, tag);
}

int MP_UI_GetTaggedTextureCount()
{
    return s_taggedTextures;
}

int MP_UI_GetFilledTextureCount()
{
    return s_filledTextures;
}

int MP_UI_GetTextureTag(int index)
{
    const TextureSlot* slot = slotAt(index);
    return slot != nullptr ? slot->tag : 0;
}

double MP_UI_GetTextureMemory()
{
    double total = 0.0;
    for (const TextureSlot& slot : s_textures)
        if (slot.data != nullptr)
            total += double(slot.width) * double(slot.height) * double(slot.bytesPerPixel);
    return total;
}

void MP_SetTexturesPath(const char* path)
{
    // QByteArray copies the characters, so the caller's string may go afterwards. Null is stored
    // as an empty path.
    s_texturesPath = QByteArray(path != nullptr ? path : "");
}

const char* MP_GetTexturesPath()
{
    // The pointer stays valid only until the next MP_SetTexturesPath.
    return s_texturesPath.constData();
}

// ---- Lookup tables --------------------------------------------------------------------

float g_afExpLUT[MP_LUT_SIZE];
float g_afSqrtLUT[MP_LUT_SIZE];
float g_afQuarterRootLUT[MP_LUT_SIZE];
float g_afLog2LUT[MP_LUT_SIZE];
std::int16_t g_asClampLUTStorage[2 * MP_LUT_SIZE];
std::uint16_t g_ausColorWheelImage[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
std::uint16_t g_ausMandelbrotImage[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];

void MP_InitLookupTables()
{
    // Single precision throughout, as the kernels reading them compute.
    const float log2 = std::log(2.0f);
    for (int i = 0; i < MP_LUT_SIZE; ++i)
    {
        const float t = static_cast<float>(i) / 65535.0f;
        g_afExpLUT[i] = std::exp(-t);
        g_afSqrtLUT[i] = std::sqrt(t);
        // Reads the square root stored on the line before, so the order of these two matters.
        g_afQuarterRootLUT[i] = std::sqrt(g_afSqrtLUT[i]);
        const float l = std::log(t + 1.0f) / log2;
        // The logarithm is 0 for entry 0 alone, and the replacement keeps every entry of the table
        // above zero.
        g_afLog2LUT[i] = l > 0.0f ? l : 0.001f;
    }
    // g_asClampLUT points to the middle of its storage, which makes negative indices valid: -65536
    // is the first element. Index -40000 yields -32767, and -32768 never occurs as a value.
    for (int i = -MP_LUT_SIZE; i < MP_LUT_SIZE; ++i)
        g_asClampLUT[i] = static_cast<std::int16_t>(std::clamp(i, -32767, 32767));
    // Weight tables kept from runs before this one were read from the tables as they were.
    MP_releaseWeightTables();
}

// ---- Timers --------------------------------------------------------------------------

namespace
{
// The counter ticks in nanoseconds of the monotonic clock.
constexpr double kTicksPerSecond = 1e9;

// The clock's zero point is arbitrary, so only differences between readings mean anything. A
// double holds nanoseconds exactly up to 2^53, about 104 days; later readings are rounded to a few
// nanoseconds.
double counterNow()
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

double s_timerGlobalStart = 0.0;
double s_timerLastReading = 0.0;
std::int64_t s_timerLastFrequency = 0;
} // namespace

void MP_TimerStartGlobal()
{
    s_timerGlobalStart = counterNow();
}

double MP_TimerElapsedGlobalMs()
{
    s_timerLastReading = counterNow();
    s_timerLastFrequency = static_cast<std::int64_t>(kTicksPerSecond);
    // Ticks become seconds and then milliseconds: 2500000 ticks give 2.5.
    return (s_timerLastReading - s_timerGlobalStart) / static_cast<double>(s_timerLastFrequency) * 1000.0;
}

double MP_TimerStart()
{
    return counterNow();
}

double MP_TimerElapsedMs(double start)
{
    return (counterNow() - start) / kTicksPerSecond * 1000.0;
}

// ---- Engine seed -----------------------------------------------------------------------

namespace
{
std::atomic<std::int32_t> s_engineSeed{0x7F3DCB49};
} // namespace

void MP_SetRandomSeed(int seed)
{
    // Relaxed order is enough because the seed is a single value and no other data is published
    // through it.
    s_engineSeed.store(seed, std::memory_order_relaxed);
}

int MP_GetRandomSeed()
{
    return s_engineSeed.load(std::memory_order_relaxed);
}

void MP_AdvanceRandomSeed()
{
    // The generator lives for one draw, and its result, not its inner state, becomes the next
    // seed.
    MP_RandomGenerator step(MP_GetRandomSeed());
    MP_SetRandomSeed(step.next());
}

// ---- Status figures --------------------------------------------------------------------

void MP_UI_GetMemoryStatus(float* totalMB, float* usableMB)
{
    if (totalMB != nullptr) *totalMB = 2048.0f;
    if (usableMB != nullptr) *usableMB = 1400.0f;
}

void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB)
{
    // Both stay -1 for a null path and for a volume that is invalid or not ready.
    double total = -1.0;
    double free = -1.0;
    if (path != nullptr)
    {
        const QStorageInfo volume(QString::fromLocal8Bit(path));
        if (volume.isValid() && volume.isReady())
        {
            // Dividing by 2^30 turns 5368709120 bytes into 5.0.
            constexpr double kToGB = 1.0 / 1024.0 / (1024.0 * 1024.0);
            total = static_cast<double>(volume.bytesTotal()) * kToGB;
            free = static_cast<double>(volume.bytesFree()) * kToGB;
        }
    }
    if (totalGB != nullptr) *totalGB = total;
    if (freeGB != nullptr) *freeGB = free;
}

namespace
{
int s_previewReduceFactor = 1;
}

void MP_UI_CalcPreviewSize(int width, int height, int* outWidth, int* outHeight)
{
    // Decided once from the size passed in, so halving below 500 does not stop the factor from
    // doubling. An image under 500 in both directions needs no halving and leaves the factor of
    // the previous call in place.
    const bool doubling = width >= 500 || height >= 500;
    if (doubling) s_previewReduceFactor = 1;
    // The area is computed in double, as an int product could overflow. A 40000 x 20000 image
    // becomes 20000 x 10000 in one pass with factor 2; odd sizes round down.
    while (width > 32767 || height > 32767 || double(width) * double(height) > 536870911.0)
    {
        width /= 2;
        height /= 2;
        if (doubling) s_previewReduceFactor *= 2;
    }
    if (outWidth != nullptr) *outWidth = width;
    if (outHeight != nullptr) *outHeight = height;
}

int MP_UI_GetPreviewReduceFactor()
{
    return s_previewReduceFactor;
}

void MP_ResetPreviewReduceFactor()
{
    s_previewReduceFactor = 1;
}
