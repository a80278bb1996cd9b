/*
 * Checks the state the engine keeps between calls: the per-thread scratch block and kept work
 * blocks, the mask buffers of the current selection, the texture slots with their counts, the
 * lookup tables, the random generator and seed, and the preview factor, along with the status
 * figures and timers. Much of it outlives a test, so fixtures clear it and single tests put back
 * what they changed. Allocation hooks make requests fail or count live blocks, which shows what
 * the engine holds after a failure or a replacement.
 */
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_TextureSlotCounts.h"

#include "test_state_guard.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// Allocation hook that fails every request; counts what it was asked for.
int g_failedRequests = 0;
// Leaves the size unused. Tests set the counter to 0 before they rely on it, because other tests
// use the same hook.
void* countingFailingAlloc(std::size_t)
{
    ++g_failedRequests;
    return nullptr;
}

// Allocation hook that lets the first g_allowed requests through, then fails.
int g_allowed = 0;
// The count drops on each call, also below zero, so after the allowed requests the hook goes on
// failing until a test sets g_allowed again.
void* limitedAlloc(std::size_t bytes)
{
    return g_allowed-- > 0 ? std::malloc(bytes) : nullptr;
}

// Installs allocation hooks for the duration of a test.
class AllocHookScope
{
public:
    explicit AllocHookScope(MP_AllocHook alloc, MP_FreeHook free = nullptr)
    {
        MP_SetAllocHook(alloc);
        MP_SetFreeHook(free);
    }
    // Clears the hooks rather than bringing back earlier ones, so scopes must not be nested:
    // closing the inner one would also end the outer one's hooks.
    ~AllocHookScope()
    {
        MP_SetAllocHook(nullptr);
        MP_SetFreeHook(nullptr);
    }
};

// The use under which these tests take work blocks; Plane serves as the other use where blocks
// must not mix.
constexpr MP_WorkBlockUse kStateTestUse = MP_WorkBlockUse::FilterStorage;

// Clears the scratch on both sides of a test, as the block and its size stay with the thread from
// one test to the next. The same call drops the kept work blocks, so tests can count on starting
// from zero kept bytes.
class ScratchBuffer : public ::testing::Test
{
protected:
    void SetUp() override { MP_ClearBuffer(); }
    void TearDown() override { MP_ClearBuffer(); }
};
} // namespace

TEST_F(ScratchBuffer, GrowsOnlyAndKeepsTheBlockForSmallerRequests)
{
    EXPECT_EQ(MP_GetBuffer(0), nullptr);
    EXPECT_EQ(MP_buffer_size, 0u);

    void* block = MP_GetBuffer(100);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(MP_buffer_size, 100u);
    // Smaller and equal requests get the same block, and the recorded size stays at the 100 bytes
    // really held.
    EXPECT_EQ(MP_GetBuffer(50), block);
    EXPECT_EQ(MP_GetBuffer(100), block);
    EXPECT_EQ(MP_buffer_size, 100u);

    // More than the block holds, so it is replaced, and pointers from before this call must not be
    // used any more.
    ASSERT_NE(MP_GetBuffer(4096), nullptr);
    EXPECT_EQ(MP_buffer_size, 4096u);
    static_cast<char*>(MP_GetBuffer(10))[4095] = 1; // the grown block is usable to its end

    MP_ClearBuffer();
    EXPECT_EQ(MP_buffer_size, 0u);
    // A request for 0 bytes hands out a block if there is one, so null here shows that none is
    // left.
    EXPECT_EQ(MP_GetBuffer(0), nullptr);
}

TEST_F(ScratchBuffer, FailedAllocationIsRetriedByTheNextRequest)
{
    // Gives the failing request an existing block to lose.
    ASSERT_NE(MP_GetBuffer(100), nullptr);
    {
        AllocHookScope failing(&countingFailingAlloc);
        g_failedRequests = 0;
        EXPECT_EQ(MP_GetBuffer(1000), nullptr);
        EXPECT_EQ(MP_buffer_size, 0u); // the old block is gone, nothing is recorded
        EXPECT_EQ(MP_GetBuffer(1000), nullptr);
        EXPECT_EQ(g_failedRequests, 2); // asked again, not answered from a stale size
    }
    // The hooks are off again, so the same request now succeeds without any repair in between.
    void* block = MP_GetBuffer(1000);
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(MP_buffer_size, 1000u);
    EXPECT_EQ(MP_GetBuffer(50), block);
}

// Two threads that run kernels at once each write their own scratch block: neither sees the
// other's, and a thread's block goes when the thread ends (the leak check sees none left).
TEST_F(ScratchBuffer, EachThreadHasItsOwnBlock)
{
    auto* mine = static_cast<unsigned char*>(MP_GetBuffer(4096));
    ASSERT_NE(mine, nullptr);
    std::fill(mine, mine + 4096, 0x11);
    void* theirs = nullptr;
    // Starts at 1 so that the 0 expected later can only come from the new thread.
    std::uint64_t theirSize = 1;
    bool theirsUntouched = false;
    // The thread only records what it sees. The checks run after join(), which also makes its
    // writes visible here without a lock.
    std::thread other(
        [&]
        {
            theirSize = MP_buffer_size; // nothing yet on a new thread
            auto* block = static_cast<unsigned char*>(MP_GetBuffer(2048));
            theirs = block;
            if (block == nullptr) return;
            std::fill(block, block + 2048, 0x22);
            theirsUntouched = std::all_of(block, block + 2048, [](unsigned char b) { return b == 0x22; });
        });
    other.join();
    EXPECT_EQ(theirSize, 0u);
    ASSERT_NE(theirs, nullptr);
    // This thread held its block the whole time, so the two addresses could not be the same. The
    // other block is gone by now: its address may be compared but not read.
    EXPECT_NE(theirs, static_cast<void*>(mine));
    EXPECT_TRUE(theirsUntouched);
    EXPECT_EQ(MP_buffer_size, 4096u);
    EXPECT_EQ(MP_GetBuffer(100), static_cast<void*>(mine));
    EXPECT_TRUE(std::all_of(mine, mine + 4096, [](unsigned char b) { return b == 0x11; }));
}

TEST_F(ScratchBuffer, WorkBlocksAreKeptForTheNextRunsUntilTheScratchIsCleared)
{
    EXPECT_EQ(MP_TakeWorkBlock(0, kStateTestUse), nullptr);

    // A block given back serves the next request of its use that it holds with at most a
    // quarter to spare; a much smaller request, or one of another use, gets a block of its
    // own.
    void* first = MP_TakeWorkBlock(1000, kStateTestUse);
    ASSERT_NE(first, nullptr);
    static_cast<char*>(first)[999] = 1;
    // The caller passes the size along, and the kept byte count below shows the same 1000.
    MP_GiveBackWorkBlock(first, 1000, kStateTestUse);
    EXPECT_EQ(MP_KeptWorkBlockBytes(), 1000u);
    void* otherUse = MP_TakeWorkBlock(1000, MP_WorkBlockUse::Plane); // not one of another use
    ASSERT_NE(otherUse, nullptr);
    EXPECT_NE(otherUse, first);
    MP_GiveBackWorkBlock(otherUse, 1000, MP_WorkBlockUse::Plane);
    EXPECT_EQ(MP_TakeWorkBlock(1000, MP_WorkBlockUse::Plane), otherUse);
    // Taken out of the kept blocks and freed for good, so that the byte counts below concern the
    // test's own use alone.
    MP_Free(otherUse);
    // 850 bytes fit the 1000-byte block with 150 to spare, which is within the quarter.
    void* again = MP_TakeWorkBlock(850, kStateTestUse);
    EXPECT_EQ(again, first);
    EXPECT_EQ(MP_KeptWorkBlockBytes(), 0u);
    // Given back as 1000 bytes, the size it was first taken with, not the 850 last asked for.
    MP_GiveBackWorkBlock(again, 1000, kStateTestUse);
    // Would leave 400 of the 1000 bytes idle, more than a quarter, so the kept block is passed
    // over.
    void* small = MP_TakeWorkBlock(600, kStateTestUse);
    ASSERT_NE(small, nullptr);
    EXPECT_NE(small, first);
    void* larger = MP_TakeWorkBlock(2000, kStateTestUse);
    ASSERT_NE(larger, nullptr);
    EXPECT_NE(larger, first);
    static_cast<char*>(larger)[1999] = 1;
    EXPECT_EQ(MP_KeptWorkBlockBytes(), 1000u);

    // Runs at once each hold a block of their own; of one more given back than are kept,
    // the largest stay.
    static_assert(MP_KEPT_WORK_BLOCKS >= 2);
    void* second = MP_TakeWorkBlock(1000, kStateTestUse);
    EXPECT_EQ(second, first);
    // Pairs each block with its own size, which giving it back needs. The three add up to the 3600
    // the count starts from.
    std::vector<std::pair<void*, std::uint64_t>> held = {{second, 1000}, {larger, 2000}, {small, 600}};
    std::uint64_t keptBytes = 3600;
    // Adds two fewer blocks than the limit to the three already held, which makes one more than
    // can be kept. Nothing is kept at this point, so these are new blocks.
    for (int i = 0; i + 2 < MP_KEPT_WORK_BLOCKS; ++i)
    {
        const std::uint64_t bytes = 100 + 10 * i; // smaller than those above, 100 the smallest
        void* block = MP_TakeWorkBlock(bytes, kStateTestUse);
        ASSERT_NE(block, nullptr);
        for (const auto& other : held)
            EXPECT_NE(block, other.first);
        held.push_back({block, bytes});
        keptBytes += bytes;
    }
    // What is dropped goes by size and not by order of return: the 100-byte block is given back
    // ahead of the other small ones, yet it is the one to go.
    keptBytes -= 100; // the smallest does not stay
    for (const auto& block : held)
        MP_GiveBackWorkBlock(block.first, block.second, kStateTestUse);
    EXPECT_EQ(MP_KeptWorkBlockBytes(), keptBytes);
    // Both large blocks survived: 1900 fits into 2000 and 900 into 1000, each with 100 bytes to
    // spare.
    EXPECT_EQ(MP_TakeWorkBlock(1900, kStateTestUse), larger);
    EXPECT_EQ(MP_TakeWorkBlock(900, kStateTestUse), second);
    MP_GiveBackWorkBlock(larger, 2000, kStateTestUse);
    MP_GiveBackWorkBlock(second, 1000, kStateTestUse);

    // Clearing the scratch gives them back to the system: a request then asks for a new
    // block, and fails when none can be had.
    MP_ClearBuffer();
    EXPECT_EQ(MP_KeptWorkBlockBytes(), 0u);
    {
        AllocHookScope failing(&countingFailingAlloc);
        g_failedRequests = 0;
        // A block still kept could have served this without the hook. Null and one counted request
        // show that the system was asked.
        EXPECT_EQ(MP_TakeWorkBlock(100, kStateTestUse), nullptr);
        EXPECT_EQ(g_failedRequests, 1);
    }
}

TEST_F(ScratchBuffer, WorkBlocksTakenOnManyThreadsAreEachTheirOwn)
{
    constexpr int kThreads = 6;
    std::vector<std::thread> threads;
    // One counter per thread, written by that thread alone, so no lock is needed.
    std::vector<int> faults(kThreads, 0);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t, &faults]
            {
                for (int round = 0; round < 200; ++round)
                {
                    // Sizes run through 256, 320, 384, 448 and 512 bytes, shifted by thread, so
                    // that blocks of differing sizes pass between the threads.
                    const std::uint64_t bytes = 256 + 64 * ((t + round) % 5);
                    auto* block = static_cast<unsigned char*>(MP_TakeWorkBlock(bytes, kStateTestUse));
                    if (block == nullptr)
                    {
                        ++faults[t];
                        continue;
                    }
                    // Marks the block with the thread's own number, from 1 to 6. If two threads
                    // were given the same block, one would find the other's number in it.
                    std::fill(block, block + bytes, static_cast<unsigned char>(t + 1));
                    // Gives other threads a chance to run between the writing and the check.
                    std::this_thread::yield();
                    if (std::any_of(block, block + bytes, [t](unsigned char v) { return v != t + 1; }))
                        ++faults[t];
                    MP_GiveBackWorkBlock(block, bytes, kStateTestUse);
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(std::count(faults.begin(), faults.end(), 0), kThreads);
    // At most the allowed number of blocks stays, and none is larger than 512 bytes.
    EXPECT_LE(MP_KeptWorkBlockBytes(), std::uint64_t(MP_KEPT_WORK_BLOCKS) * (256 + 64 * 4));
}

TEST(MaskBuffers, AllocateOnceFillMaskAndFree)
{
    // Outside every selection scope there is no selection to allocate.
    MP_UI_AllocMaskBuffers(4, 3);
    EXPECT_EQ(MP_CurrentSelection(), nullptr);
    EXPECT_EQ(MP_UI_GetSelectionMask(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);

    MP_SelectionState selection;
    // Declared after the selection, so the scope ends first and the current selection never points
    // to a destroyed object.
    const MP_SelectionScope scope(selection);
    MP_UI_AllocMaskBuffers(4, 3);
    EXPECT_EQ(MP_UI_GetSelectionMask(), selection.mask);
    ASSERT_NE(MP_UI_GetMaskSourceImage(), nullptr);
    ASSERT_NE(MP_UI_GetSelectionMaskTemp(), nullptr);
    const std::uint16_t* mask = MP_UI_GetSelectionMask();
    ASSERT_NE(mask, nullptr);
    // One sample per pixel, 4 x 3 = 12, and a new mask starts at full value everywhere.
    EXPECT_TRUE(std::all_of(mask, mask + 12, [](std::uint16_t v) { return v == 0xFFFF; }));
    MP_UI_GetMaskSourceImage()[4 * 3 * 3 - 1] = 7; // room for three samples per pixel
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 4);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 3);

    // Existing buffers are kept whatever size is asked for; the caller compares sizes.
    const std::uint16_t* source = MP_UI_GetMaskSourceImage();
    // With buffers in place the call changes nothing, so a caller that wants another size has to
    // free them first.
    MP_UI_AllocMaskBuffers(8, 8);
    EXPECT_EQ(MP_UI_GetMaskSourceImage(), source);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 4);

    MP_UI_FreeMaskBuffers();
    EXPECT_EQ(MP_UI_GetMaskSourceImage(), nullptr);
    EXPECT_EQ(MP_UI_GetSelectionMask(), nullptr);
    EXPECT_EQ(MP_UI_GetSelectionMaskTemp(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_UI_GetMaskBufferHeight(), 0);
}

TEST(MaskBuffers, AnyFailedAllocationLeavesAllThreeNull)
{
    MP_SelectionState selection;
    const MP_SelectionScope scope(selection);
    // Three buffers are requested, so allowing 0, 1 or 2 makes the first, second or third fail.
    // Buffers obtained before the failure must not remain.
    for (int allowed : {0, 1, 2})
    {
        {
            AllocHookScope limited(&limitedAlloc);
            g_allowed = allowed;
            MP_UI_AllocMaskBuffers(4, 3);
        }
        EXPECT_EQ(MP_UI_GetMaskSourceImage(), nullptr) << allowed;
        EXPECT_EQ(MP_UI_GetSelectionMask(), nullptr) << allowed;
        EXPECT_EQ(MP_UI_GetSelectionMaskTemp(), nullptr) << allowed;
    }
    MP_UI_FreeMaskBuffers();
}

namespace
{
// The slots are shared by the whole program, so they are emptied after a test. The reset leaves
// bytes per pixel and attribute as they were, so a test reading those has to fill the slot itself.
class TextureSlots : public ::testing::Test
{
protected:
    void TearDown() override { MP_ResetTextureSlots(); }
};
} // namespace

TEST_F(TextureSlots, AllocateReadAndFree)
{
    MP_UI_AllocTexture(5, 2, 3, 6, 9);
    ASSERT_NE(MP_UI_GetTextureData(5), nullptr);
    // The last of 2 x 3 x 3 = 18 samples: 6 bytes per pixel are three 16-bit channels.
    MP_UI_GetTextureData(5)[2 * 3 * 3 - 1] = 1;
    EXPECT_EQ(MP_UI_GetTextureWidth(5), 2);
    EXPECT_EQ(MP_UI_GetTextureHeight(5), 3);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(5), 6);
    EXPECT_EQ(MP_UI_GetTextureAttribute(5), 9);
    MP_UI_AllocTexture(1279, 1, 1, 6, 0);
    // The sum over the filled slots in bytes: 2 x 3 x 6 = 36 and 1 x 1 x 6 = 6.
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 36.0 + 6.0);

    MP_UI_FreeTexture(5);
    EXPECT_EQ(MP_UI_GetTextureData(5), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(5), -1);
    EXPECT_EQ(MP_UI_GetTextureHeight(5), -1);
    // Freeing a single slot also resets these two, unlike freeing all textures at once.
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(5), 0);
    EXPECT_EQ(MP_UI_GetTextureAttribute(5), -1);
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 6.0);
}

TEST_F(TextureSlots, EmptySlotKeepsBytesPerPixelAndAttribute)
{
    MP_UI_AllocTexture(7, 2, 2, 6, 3);
    MP_UI_FreeAllTextures();
    EXPECT_EQ(MP_UI_GetTextureData(7), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(7), -1);
    // Were an empty slot treated like a filled one, the next two lines would read 0 and -1.
    MP_UI_FreeTexture(7); // empty: not changed
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(7), 6);
    EXPECT_EQ(MP_UI_GetTextureAttribute(7), 3);
}

TEST_F(TextureSlots, IndicesOutsideTheTableAreIgnored)
{
    // Both sides of the table, its first index past the end, and the int limits, where careless
    // index arithmetic would overflow.
    for (int index : {-1, -1280, INT_MIN, MP_MAX_TEXTURES, INT_MAX})
    {
        MP_UI_AllocTexture(index, 2, 2, 6, 1);
        void* block = MP_Alloc(24);
        MP_UI_SetTexture(index, 2, 2, block, 6);
        // With a refused index the block still belongs to the caller, who has to free it. Had the
        // slot kept it, this would free it twice.
        MP_Free(block); // not taken over
        MP_UI_SetTextureTag(index, 1);
        MP_UI_FreeTexture(index);
        EXPECT_EQ(MP_UI_GetTextureData(index), nullptr) << index;
        EXPECT_EQ(MP_UI_GetTextureWidth(index), -1) << index;
        EXPECT_EQ(MP_UI_GetTextureHeight(index), -1) << index;
        EXPECT_EQ(MP_UI_GetTextureTag(index), 0) << index;
    }
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 0.0);
}

namespace
{
// Counts the engine's live blocks.
int g_liveBlocks = 0;
void* countedAlloc(std::size_t bytes)
{
    void* block = std::malloc(bytes);
    // Adds 1 only for a real block; a failed request or a null passed to the free hook leaves the
    // count alone.
    g_liveBlocks += block != nullptr;
    return block;
}
void countedFree(void* block)
{
    g_liveBlocks -= block != nullptr;
    std::free(block);
}
} // namespace

TEST_F(TextureSlots, SetTextureTakesOverTheBlockAndFreesTheOneItReplaces)
{
    // Both hooks are needed for the count to balance. Slot 3 is empty here, so no block from
    // before the scope is freed inside it.
    AllocHookScope counting(&countedAlloc, &countedFree);
    g_liveBlocks = 0;
    MP_UI_AllocTexture(3, 4, 4, 6, 2);
    void* block = MP_Alloc(2 * 2 * 6);
    // Two blocks are alive before this call, the slot's 4 x 4 one and the new one. The slot then
    // owns the new one, and the caller must not free it.
    MP_UI_SetTexture(3, 2, 2, block, 6);
    EXPECT_EQ(g_liveBlocks, 1); // the replaced block is gone
    EXPECT_EQ(MP_UI_GetTextureData(3), block);
    EXPECT_EQ(MP_UI_GetTextureWidth(3), 2);
    // Still the value from the allocation, as setting a texture passes no attribute.
    EXPECT_EQ(MP_UI_GetTextureAttribute(3), 2);
    // Handing in the block the slot already holds keeps it alive.
    MP_UI_SetTexture(3, 2, 2, block, 6);
    EXPECT_EQ(g_liveBlocks, 1);
    // Writes the last of the 2 x 2 x 6 = 24 bytes, which only a block that is still alive allows.
    static_cast<char*>(block)[23] = 1;
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 24.0);
    MP_UI_FreeTexture(3);
    EXPECT_EQ(g_liveBlocks, 0);
}

TEST_F(TextureSlots, FailedAllocationLeavesTheSlotEmpty)
{
    MP_UI_AllocTexture(9, 2, 2, 6, 4);
    {
        AllocHookScope failing(&countingFailingAlloc);
        // The old 2 x 2 texture is lost as well: a failed request empties the slot instead of
        // keeping what was there.
        MP_UI_AllocTexture(9, 8, 8, 6, 5);
    }
    EXPECT_EQ(MP_UI_GetTextureData(9), nullptr);
    EXPECT_EQ(MP_UI_GetTextureWidth(9), -1);
    EXPECT_EQ(MP_UI_GetTextureHeight(9), -1);
}

TEST_F(TextureSlots, TagsAndStartUpReset)
{
    MP_UI_SetTextureTag(11, 1);
    // The tag was set while the slot was empty, and allocating does not clear it.
    MP_UI_AllocTexture(11, 1, 1, 6, 8);
    EXPECT_EQ(MP_UI_GetTextureTag(11), 1);
    MP_ResetTextureSlots();
    EXPECT_EQ(MP_UI_GetTextureTag(11), 0);
    EXPECT_EQ(MP_UI_GetTextureData(11), nullptr);
    EXPECT_EQ(MP_UI_GetTextureBytesPerPixel(11), 6);
    EXPECT_EQ(MP_UI_GetTextureAttribute(11), 8);
}

TEST_F(TextureSlots, CountsOfTaggedAndFilledSlotsFollowEveryChange)
{
    // Counts the slots one by one and compares the result with the engine's running counts, which
    // have to follow each change without a scan.
    const auto expectCountsOfAScan = [](const char* step)
    {
        int tagged = 0, filled = 0;
        for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
        {
            tagged += MP_UI_GetTextureTag(slot) != 0;
            filled += MP_UI_GetTextureData(slot) != nullptr;
        }
        EXPECT_EQ(MP_UI_GetTaggedTextureCount(), tagged) << step;
        EXPECT_EQ(MP_UI_GetFilledTextureCount(), filled) << step;
    };
    expectCountsOfAScan("start");
    // The steps build on one another, so their order matters. Filled slots go 3 after the
    // allocations, 2 after the failed one, 3 with slot 6 set, 2 when it is emptied, 1 once slot 4
    // is freed, then 0.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"tags",
         []
         {
             for (int slot : {0, 4, 900, 1279})
                 MP_UI_SetTextureTag(slot, 1);
         }},
        {"tag again, other value", [] { MP_UI_SetTextureTag(4, 7); }},
        {"tag cleared", [] { MP_UI_SetTextureTag(900, 0); }},
        {"outside the table",
         []
         {
             // Counting before checking the index would raise the totals here, though no slot has
             // changed.
             MP_UI_SetTextureTag(MP_MAX_TEXTURES, 1);
             MP_UI_AllocTexture(-1, 1, 1, 6, 0);
         }},
        {"allocated",
         []
         {
             for (int slot : {4, 5, 1279})
                 MP_UI_AllocTexture(slot, 2, 2, 6, 0);
         }},
        {"allocated again", [] { MP_UI_AllocTexture(5, 3, 3, 6, 0); }},
        {"failed allocation",
         []
         {
             // The scope ends with this step, so the following steps can allocate again.
             AllocHookScope failing(&countingFailingAlloc);
             MP_UI_AllocTexture(5, 8, 8, 6, 0);
         }},
        {"set into an empty slot", [] { MP_UI_SetTexture(6, 1, 1, MP_Alloc(6), 6); }},
        {"set over a block", [] { MP_UI_SetTexture(4, 1, 1, MP_Alloc(6), 6); }},
        {"set empty", [] { MP_UI_SetTexture(6, 1, 1, nullptr, 6); }},
        {"freed",
         []
         {
             // The second call finds the slot empty and must not lower the count again.
             MP_UI_FreeTexture(4);
             MP_UI_FreeTexture(4);
         }},
        {"all freed",
         []
         {
             MP_UI_AllocTexture(8, 1, 1, 6, 0);
             MP_UI_FreeAllTextures();
         }},
        {"filled again", [] { MP_UI_AllocTexture(3, 1, 1, 6, 0); }},
        {"reset", [] { MP_ResetTextureSlots(); }},
    };
    for (const auto& [step, change] : steps)
    {
        change();
        expectCountsOfAScan(step);
    }
    EXPECT_EQ(MP_UI_GetTaggedTextureCount(), 0);
    EXPECT_EQ(MP_UI_GetFilledTextureCount(), 0);
}

TEST(LookupTables, FixedTablesAfterInit)
{
    MP_InitLookupTables();
    // Entry i holds log2(1 + i / 65535), which would be 0 here; the table has 0.001 in its place.
    EXPECT_FLOAT_EQ(g_afLog2LUT[0], 0.001f);
    EXPECT_FLOAT_EQ(g_afLog2LUT[65535], 1.0f);
    EXPECT_NEAR(g_afLog2LUT[32768], std::log2(1.0 + 32768.0 / 65535.0), 1e-6);
    EXPECT_FLOAT_EQ(g_afExpLUT[0], 1.0f);
    EXPECT_NEAR(g_afExpLUT[65535], std::exp(-1.0), 1e-6);
    EXPECT_FLOAT_EQ(g_afSqrtLUT[65535], 1.0f);
    EXPECT_NEAR(g_afSqrtLUT[16384], 0.5, 1e-5);
    // 4096 / 65535 is about 1/16, whose fourth root is 0.5.
    EXPECT_NEAR(g_afQuarterRootLUT[4096], 0.5, 1e-5);

    // The clamp table is indexed with negative numbers too, from -65536 to 65535. Its limits are
    // symmetric, so even -32768 becomes -32767.
    const struct
    {
        int index;
        int value;
    } clamps[] = {{-65536, -32767}, {-40000, -32767}, {-32768, -32767}, {-32767, -32767}, {-5, -5},
                  {0, 0},           {32767, 32767},   {40000, 32767},   {65535, 32767}};
    for (const auto& c : clamps)
        EXPECT_EQ(g_asClampLUT[c.index], c.value) << c.index;
    EXPECT_EQ(MP_clamp16_table, g_asClampLUT);
}

TEST(RandomGenerator, SequenceOfTheLinearCongruentialGenerator)
{
    MP_RandomGenerator zero(0);
    // The state becomes 0 x 214013 + 2531011, and the result is its upper half without the sign
    // bit: 2531011 / 65536 = 38.6, so 38.
    EXPECT_EQ(zero.next(), 38);
    EXPECT_EQ(zero.seed(), 2531011);

    MP_RandomGenerator one(1);
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724})
        EXPECT_EQ(one.next(), expected);

    MP_RandomGenerator negative(-123456789); // negative seeds still give 15-bit results
    for (int i = 0; i < 100; ++i)
    {
        const int r = negative.next();
        ASSERT_TRUE(r >= 0 && r <= 32767);
    }

    one.reseed(0);
    EXPECT_EQ(one.next(), 38);
}

// Skipping draws lands where as many calls of next() land, for short and long skips (every
// bit of the count used), from positive and negative seeds, and the draws go on alike.
TEST(RandomGenerator, SkippingMatchesDrawingOneByOne)
{
    // Seeds of both signs, since the state is a signed 32-bit value while the arithmetic has to
    // wrap as unsigned.
    const std::int32_t seeds[] = {0, 1, 0x12345678, -123456789};
    const std::uint64_t counts[] = {0, 1, 2, 3, 7, 8, 1000, 65537, 1u << 20, 3000001};
    for (std::int32_t seed : seeds)
        for (std::uint64_t count : counts)
        {
            MP_RandomGenerator drawn(seed), skipped(seed);
            for (std::uint64_t i = 0; i < count; ++i)
                drawn.next();
            skipped.skip(count);
            EXPECT_EQ(skipped.seed(), drawn.seed()) << seed << " " << count;
            // Equal seeds already imply equal draws; this also checks that a generator carries on
            // normally after a skip.
            EXPECT_EQ(skipped.next(), drawn.next()) << seed << " " << count;
        }
    // A whole period of 2^32 draws comes back to the seed.
    MP_RandomGenerator around(77);
    // The count needs more than 32 bits, so it must be passed as a 64-bit value.
    around.skip(std::uint64_t(1) << 32);
    EXPECT_EQ(around.seed(), 77);
}

// Each generator is a value of its own: a copy goes on from where the original stood, and
// drawing from one leaves every other one and the engine seed as they are.
TEST(RandomGenerator, GeneratorsHaveTheirOwnStreams)
{
    // The engine seed is shared, so it is put back at the end for the tests that follow.
    const int saved = MP_GetRandomSeed();
    MP_SetRandomSeed(5);
    MP_RandomGenerator a(1), b(0);
    EXPECT_EQ(a.next(), 41);
    // Taken after one draw, so its next value is the second of the sequence, 18467, even though
    // the original draws in between.
    MP_RandomGenerator copy = a;
    EXPECT_EQ(b.next(), 38);
    EXPECT_EQ(a.next(), 18467);
    EXPECT_EQ(copy.next(), 18467);
    EXPECT_EQ(MP_GetRandomSeed(), 5);
    MP_SetRandomSeed(saved);
}

// The engine seed is a setting: it holds what was set, and advancing it takes one step.
TEST(RandomGenerator, EngineSeedHoldsAndAdvances)
{
    const int saved = MP_GetRandomSeed();
    MP_SetRandomSeed(0);
    EXPECT_EQ(MP_GetRandomSeed(), 0);
    MP_AdvanceRandomSeed();
    // The seed takes on the number drawn, 38, not the generator's inner state of 2531011.
    EXPECT_EQ(MP_GetRandomSeed(), 38);
    MP_SetRandomSeed(1);
    MP_AdvanceRandomSeed();
    EXPECT_EQ(MP_GetRandomSeed(), 41);
    MP_SetRandomSeed(saved);
}

TEST(PreviewSize, HalvesUntilTheLimitsHold)
{
    // The factor survives between calls, so the cases start from a known value, and their order
    // matters: 400 x 300 expects the 2 left by the case before it.
    MP_ResetPreviewReduceFactor();
    const struct
    {
        int width, height;
        int outWidth, outHeight;
        int factor;
    } cases[] = {
        {40000, 30000, 20000, 15000, 2}, {400, 300, 400, 300, 2}, // small: the factor stays as it was
        {30000, 30000, 15000, 15000, 2}, {100000, 100, 25000, 25, 4},
        {32767, 16385, 16383, 8192, 2}, // area above 536870911
        {32767, 16384, 32767, 16384, 1}, {600, 400, 600, 400, 1},
        {100, 70000, 25, 17500, 4},
    };
    for (const auto& c : cases)
    {
        int w = -1;
        int h = -1;
        // Both sides are halved together, dropping fractions, while a side or the area is too
        // large. 100 x 70000 passes 50 x 35000, still too long, and ends as 25 x 17500 with factor
        // 4. 32767 x 16384 is 536854528 pixels and stays whole, while one more row goes over the
        // limit and gives 16383 x 8192.
        MP_UI_CalcPreviewSize(c.width, c.height, &w, &h);
        EXPECT_EQ(w, c.outWidth) << c.width << "x" << c.height;
        EXPECT_EQ(h, c.outHeight) << c.width << "x" << c.height;
        EXPECT_EQ(MP_UI_GetPreviewReduceFactor(), c.factor) << c.width << "x" << c.height;
    }
    MP_ResetPreviewReduceFactor();
}

TEST(StatusFigures, MemoryFiguresAreFixed)
{
    float total = 0.0f;
    float usable = 0.0f;
    MP_UI_GetMemoryStatus(&total, &usable);
    EXPECT_EQ(total, 2048.0f);
    EXPECT_EQ(usable, 1400.0f);
    // Null pointers are accepted; the call only has to return.
    MP_UI_GetMemoryStatus(nullptr, nullptr);
}

TEST(StatusFigures, DiskSpaceOfAVolumeOrMinusOne)
{
    double total = 0.0;
    double free = 0.0;
    MP_UI_GetDiskSpace(QDir::tempPath().toLocal8Bit().constData(), &total, &free);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);

    // The cast gives both list entries the same type, without which the loop's list would not
    // compile.
    for (const char* path : {static_cast<const char*>(nullptr), "/no/such/folder/for/nivorel"})
    {
        // Cleared before each call, so that -1 can only come from the call itself.
        total = free = 0.0;
        MP_UI_GetDiskSpace(path, &total, &free);
        EXPECT_EQ(total, -1.0);
        EXPECT_EQ(free, -1.0);
    }
}

TEST(Timers, ElapsedTimeFollowsTheClock)
{
    // Started before the local timer and read after it, so the global time cannot be the shorter
    // one.
    MP_TimerStartGlobal();
    const double start = MP_TimerStart();
    // The sleep lasts at least the given time but may last longer, so only a lower bound is
    // checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const double elapsed = MP_TimerElapsedMs(start);
    EXPECT_GE(elapsed, 3.0);
    EXPECT_GE(MP_TimerElapsedGlobalMs(), elapsed);
}
