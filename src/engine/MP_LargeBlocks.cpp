#include "engine/MP_LargeBlocks.h"

#include "engine/MP_Memory.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizedBuild = true;
#else
constexpr bool kSanitizedBuild = false;
#endif
#else
constexpr bool kSanitizedBuild = false;
#endif

// Blocks being made ready: their 2 MB stretches are claimed in turn by the preparation's
// threads and by any request that finds its block not ready yet, so a request never
// waits for threads that run behind everything else.
struct SPreparation
{
    std::vector<std::pair<char*, std::size_t>> blocks;
    std::vector<std::size_t> firstStretch; // of each block, in the running count
    std::size_t stretches = 0;
    std::atomic<std::size_t> next{0};
    std::unique_ptr<std::atomic<std::size_t>[]> left; // stretches of each block still to do
};

struct SKeptBlock
{
    void* block;
    std::size_t capacity;
    double since; // seconds on the steady clock: given back, or made ready
    bool ready;   // false while it is still being faulted in
    std::shared_ptr<SPreparation> preparation; // null for a block given back
};

double keptClockSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct SLargeBlockReserve
{
    std::mutex mutex;
    std::condition_variable madeReady;
    std::vector<SKeptBlock> blocks;
    std::size_t bytes = 0;
    MP_LargeBlockCounts counts;
    std::atomic<bool> keepGivenBack{!kSanitizedBuild};
    // Sizes made ready ahead since the last full release: the sizes of the work at hand.
    std::vector<std::size_t> workingSizes;

    std::mutex preparerMutex; // one preparation at a time
    std::vector<std::thread> preparers;

    void joinPreparers()
    {
        for (std::thread& thread : preparers)
            thread.join();
        preparers.clear();
    }

    ~SLargeBlockReserve()
    {
        joinPreparers();
        for (const SKeptBlock& kept : blocks)
            std::free(kept.block);
    }
};

SLargeBlockReserve& largeBlockReserve()
{
    static SLargeBlockReserve reserve;
    return reserve;
}

std::size_t usableBytes(void* block)
{
#if defined(__linux__)
    return malloc_usable_size(block);
#else
    (void)block;
    return 0;
#endif
}

// A huge page: the stretch the system faults in at once, and the share of a block that a
// preparation's thread claims at a time.
constexpr std::size_t kHugePageBytes = std::size_t(2) << 20;

std::size_t hugePagesOf(std::size_t bytes)
{
    return (bytes + kHugePageBytes - 1) / kHugePageBytes;
}

void* freshLargeBlock(std::size_t bytes)
{
    void* block = std::malloc(bytes);
#if defined(MADV_HUGEPAGE)
    // Only whole 2 MB stretches inside the block can become huge pages; the advice is a
    // wish the system may ignore, so its result does not matter.
    if (block != nullptr && bytes >= MP_LARGE_BLOCK_BYTES)
    {
        constexpr std::uintptr_t huge = kHugePageBytes;
        const auto begin = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t first = (begin + huge - 1) & ~(huge - 1);
        const std::uintptr_t last = (begin + bytes) & ~(huge - 1);
        if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
#endif
    return block;
}

// Moves the ready blocks that waited long enough out of the reserve (the caller frees
// them outside the lock): `seconds` for given-back ones, as long as MP_ReleaseKeptBlocks
// says for those made ready ahead. Caller holds the lock.
void takeExpired(SLargeBlockReserve& reserve, double seconds, std::vector<void*>& out)
{
    const double now = keptClockSeconds();
    const double aheadSeconds = seconds <= 0.0 ? 0.0 : std::max(seconds, MP_READY_BLOCK_SECONDS);
    auto expired = [&](const SKeptBlock& kept)
    { return kept.ready && now - kept.since >= (kept.preparation ? aheadSeconds : seconds); };
    for (const SKeptBlock& kept : reserve.blocks)
        if (expired(kept))
        {
            out.push_back(kept.block);
            reserve.bytes -= kept.capacity;
        }
    std::erase_if(reserve.blocks, expired);
}

void freeAll(const std::vector<void*>& blocks)
{
    for (void* block : blocks)
        std::free(block);
}

// Index of the block that serves a request of `bytes`: the smallest of those at most a
// quarter larger, ready ones first; -1 for none. Caller holds the lock.
int fittingBlock(const SLargeBlockReserve& reserve, std::size_t bytes, bool ready)
{
    int best = -1;
    for (int i = 0; i < int(reserve.blocks.size()); ++i)
    {
        const SKeptBlock& kept = reserve.blocks[std::size_t(i)];
        if (kept.ready != ready || !MP_BlockServesRequest(kept.capacity, bytes)) continue;
        if (best < 0 || kept.capacity < reserve.blocks[std::size_t(best)].capacity) best = i;
    }
    return best;
}

// Writes one byte of every page of the stretches it claims: the page faults (and the
// clearing of each page) happen here and not in the first step that writes the block. A
// block whose last stretch is done is ready.
void faultIn(SLargeBlockReserve& reserve, SPreparation& preparation)
{
    constexpr std::size_t stretch = kHugePageBytes;
    constexpr std::size_t page = 4096;
    for (std::size_t s = preparation.next++; s < preparation.stretches; s = preparation.next++)
    {
        const auto& first = preparation.firstStretch;
        const std::size_t b = std::size_t(std::upper_bound(first.begin(), first.end(), s) - first.begin()) - 1;
        const std::size_t begin = (s - first[b]) * stretch;
        const std::size_t end = std::min(begin + stretch, preparation.blocks[b].second);
        volatile char* bytes = preparation.blocks[b].first;
        // The block need not start on a page: its stretch's last byte may lie on a page
        // of its own.
        for (std::size_t at = begin; at < end; at += page)
            bytes[at] = 0;
        bytes[end - 1] = 0;
        if (--preparation.left[b] != 0) continue;
        {
            std::lock_guard lock(reserve.mutex);
            for (SKeptBlock& kept : reserve.blocks)
                if (kept.block == preparation.blocks[b].first)
                {
                    kept.ready = true;
                    kept.since = keptClockSeconds();
                }
        }
        reserve.madeReady.notify_all();
    }
}

// Threads that make blocks ready only use what the others leave idle.
void lowerThreadPriority()
{
#if defined(__linux__)
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
#endif
}
} // namespace

bool MP_BlockServesRequest(std::size_t capacity, std::size_t bytes)
{
    return capacity >= bytes && capacity - bytes <= bytes / 4;
}

void* MP_AllocLarge(std::size_t bytes)
{
    if (bytes < MP_LARGE_BLOCK_BYTES) return std::malloc(bytes);
    SLargeBlockReserve& reserve = largeBlockReserve();
    std::vector<void*> expired;
    void* block = nullptr;
    {
        std::unique_lock lock(reserve.mutex);
        takeExpired(reserve, MP_KEPT_BLOCK_SECONDS, expired);
        for (;;)
        {
            if (const int at = fittingBlock(reserve, bytes, true); at >= 0)
            {
                const SKeptBlock& kept = reserve.blocks[std::size_t(at)];
                block = kept.block;
                ++(kept.preparation ? reserve.counts.madeReady : reserve.counts.givenBack);
                reserve.bytes -= kept.capacity;
                reserve.blocks.erase(reserve.blocks.begin() + at);
                break;
            }
            const int pending = fittingBlock(reserve, bytes, false);
            if (pending < 0)
            {
                ++reserve.counts.fresh;
                break;
            }
            // Being faulted in: this thread lends a hand, then waits for the stretches
            // that others are still on (or for another request to have taken the block).
            const std::shared_ptr<SPreparation> preparation = reserve.blocks[std::size_t(pending)].preparation;
            lock.unlock();
            faultIn(reserve, *preparation);
            lock.lock();
            reserve.madeReady.wait(lock, [&]
                                   { return fittingBlock(reserve, bytes, true) >= 0 || fittingBlock(reserve, bytes, false) < 0; });
        }
    }
    freeAll(expired);
    return block != nullptr ? block : freshLargeBlock(bytes);
}

void MP_FreeLarge(void* block)
{
    if (block == nullptr) return;
    SLargeBlockReserve& reserve = largeBlockReserve();
    std::size_t capacity = usableBytes(block);
    if (capacity < MP_LARGE_BLOCK_BYTES || !reserve.keepGivenBack)
    {
        std::free(block);
        return;
    }
    // Only a block that a step of the work at hand may ask for again is kept: those of a
    // picture given up would only add to what the next one holds.
    {
        std::lock_guard lock(reserve.mutex);
        if (std::none_of(reserve.workingSizes.begin(), reserve.workingSizes.end(),
                         [&](std::size_t bytes) { return MP_BlockServesRequest(capacity, bytes); }))
            capacity = 0;
    }
    if (capacity == 0)
    {
        std::free(block);
        return;
    }
    // The limit comes from the available memory, which counts kept blocks as available.
    const std::size_t limit = std::size_t(MP_MemoryBudget() / 4);
    std::vector<void*> dropped;
    bool kept = false;
    {
        std::lock_guard lock(reserve.mutex);
        takeExpired(reserve, MP_KEPT_BLOCK_SECONDS, dropped);
        // The longest-kept given-back blocks make room for this one; those made ready
        // ahead stay for the steps they were made for.
        while (reserve.bytes + capacity > limit)
        {
            auto oldest = reserve.blocks.end();
            for (auto it = reserve.blocks.begin(); it != reserve.blocks.end(); ++it)
                if (it->ready && !it->preparation && (oldest == reserve.blocks.end() || it->since < oldest->since))
                    oldest = it;
            if (oldest == reserve.blocks.end()) break;
            dropped.push_back(oldest->block);
            reserve.bytes -= oldest->capacity;
            reserve.blocks.erase(oldest);
        }
        if (reserve.bytes + capacity <= limit)
        {
            reserve.blocks.push_back({block, capacity, keptClockSeconds(), true, nullptr});
            reserve.bytes += capacity;
            kept = true;
        }
    }
    if (!kept) dropped.push_back(block);
    freeAll(dropped);
}

void MP_PrepareLargeBlocks(const std::vector<std::size_t>& sizes, int threads)
{
    SLargeBlockReserve& reserve = largeBlockReserve();
    auto preparation = std::make_shared<SPreparation>();
    for (const std::size_t bytes : sizes)
        if (bytes >= MP_LARGE_BLOCK_BYTES)
            if (void* block = freshLargeBlock(bytes))
            {
                preparation->blocks.emplace_back(static_cast<char*>(block), bytes);
                preparation->firstStretch.push_back(preparation->stretches);
                preparation->stretches += hugePagesOf(bytes);
            }
    if (preparation->blocks.empty()) return;
    preparation->left = std::make_unique<std::atomic<std::size_t>[]>(preparation->blocks.size());
    for (std::size_t b = 0; b < preparation->blocks.size(); ++b)
        preparation->left[b] = hugePagesOf(preparation->blocks[b].second);

    std::lock_guard preparing(reserve.preparerMutex);
    reserve.joinPreparers();
    {
        std::lock_guard lock(reserve.mutex);
        for (const auto& [block, bytes] : preparation->blocks)
        {
            const std::size_t capacity = std::max(usableBytes(block), bytes);
            reserve.blocks.push_back({block, capacity, 0.0, false, preparation});
            reserve.bytes += capacity;
            reserve.workingSizes.push_back(bytes);
        }
        reserve.counts.prepared += preparation->blocks.size();
    }
    // A quarter of the cores: more threads faulting in at once slow the page faults of
    // the decoder beside them more than they gain.
    if (threads <= 0) threads = std::clamp(int(std::thread::hardware_concurrency()) / 4, 1, 4);
    for (int t = 0; t < threads; ++t)
        reserve.preparers.emplace_back(
            [&reserve, preparation]
            {
                lowerThreadPriority();
                faultIn(reserve, *preparation);
            });
}

std::size_t MP_ReleaseKeptBlocks(double seconds)
{
    SLargeBlockReserve& reserve = largeBlockReserve();
    if (seconds <= 0.0)
    {
        // Every block: those being made ready are waited for.
        std::lock_guard preparing(reserve.preparerMutex);
        reserve.joinPreparers();
    }
    std::vector<void*> expired;
    std::size_t before = 0;
    std::size_t after = 0;
    {
        std::lock_guard lock(reserve.mutex);
        before = reserve.bytes;
        takeExpired(reserve, seconds, expired);
        if (seconds <= 0.0) reserve.workingSizes.clear();
        after = reserve.bytes;
    }
    freeAll(expired);
    return before - after;
}

MP_LargeBlockCounts MP_GetLargeBlockCounts()
{
    SLargeBlockReserve& reserve = largeBlockReserve();
    std::lock_guard lock(reserve.mutex);
    return reserve.counts;
}

void MP_SetLargeBlockKeeping(bool keep)
{
    largeBlockReserve().keepGivenBack = keep;
    if (!keep) MP_ReleaseKeptBlocks(0.0);
}

bool MP_LargeBlockKeeping()
{
    return largeBlockReserve().keepGivenBack;
}

std::size_t MP_KeptBlockBytes()
{
    SLargeBlockReserve& reserve = largeBlockReserve();
    std::lock_guard lock(reserve.mutex);
    return reserve.bytes;
}
