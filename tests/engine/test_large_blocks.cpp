#include "engine/MP_LargeBlocks.h"
#include "engine/MP_Memory.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
constexpr std::size_t kBlocksMiB = std::size_t(1) << 20;

class LargeBlocks : public testing::Test
{
protected:
    void SetUp() override
    {
        m_keeping = MP_LargeBlockKeeping();
        MP_SetLargeBlockKeeping(true);
        MP_ReleaseKeptBlocks(0.0);
        MP_SetMemoryBudget(1024 * kBlocksMiB);
    }
    void TearDown() override
    {
        MP_ReleaseKeptBlocks(0.0);
        MP_SetLargeBlockKeeping(m_keeping);
        MP_SetMemoryBudget(0);
    }

private:
    bool m_keeping = true;
};

// Share of the block's pages the system holds in memory.
double residentShare(const void* block, std::size_t bytes)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(block) & ~(page - 1);
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(block) + bytes;
    std::vector<unsigned char> pages((end - begin + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, pages.data()) != 0) return -1.0;
    std::size_t resident = 0;
    for (const unsigned char p : pages)
        resident += p & 1u;
    return double(resident) / double(pages.size());
}
} // namespace

TEST_F(LargeBlocks, AGivenBackBlockServesTheNextRequestOfAboutItsSize)
{
    struct Case
    {
        std::size_t request;
        bool reused;
    };
    // A given-back 8 MiB block serves requests it holds with at most a quarter to spare.
    const Case cases[] = {
        {8 * kBlocksMiB, true},
        {7 * kBlocksMiB, true},
        {6 * kBlocksMiB + kBlocksMiB / 2, true},
        {6 * kBlocksMiB, false},
        {9 * kBlocksMiB, false},
        {2 * kBlocksMiB, false}, // below the large blocks: plain malloc
    };
    for (const Case& c : cases)
    {
        MP_PrepareLargeBlocks({8 * kBlocksMiB}); // the size of the work at hand
        void* given = MP_AllocLarge(8 * kBlocksMiB);
        ASSERT_NE(given, nullptr);
        MP_FreeLarge(given);
        EXPECT_GE(MP_KeptBlockBytes(), 8 * kBlocksMiB);
        const MP_LargeBlockCounts before = MP_GetLargeBlockCounts();
        void* taken = MP_AllocLarge(c.request);
        ASSERT_NE(taken, nullptr);
        EXPECT_EQ(taken == given, c.reused) << c.request;
        std::memset(taken, 0x5a, c.request); // the whole request is usable
        const MP_LargeBlockCounts after = MP_GetLargeBlockCounts();
        if (c.request >= MP_LARGE_BLOCK_BYTES)
        {
            EXPECT_EQ(after.givenBack - before.givenBack, c.reused ? 1u : 0u) << c.request;
        }
        MP_FreeLarge(taken);
        MP_ReleaseKeptBlocks(0.0);
        EXPECT_EQ(MP_KeptBlockBytes(), 0u);
    }
}

TEST_F(LargeBlocks, OnlyBlocksOfTheWorkAtHandAreKeptWithinAQuarterOfTheBudgetUntilOld)
{
    MP_SetMemoryBudget(40 * kBlocksMiB); // at most 10 MiB kept
    MP_PrepareLargeBlocks({8 * kBlocksMiB});
    void* first = MP_AllocLarge(8 * kBlocksMiB); // the one made ready
    void* second = MP_AllocLarge(8 * kBlocksMiB);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    MP_FreeLarge(first);
    MP_FreeLarge(second); // the longer-kept first block makes room
    EXPECT_GE(MP_KeptBlockBytes(), 8 * kBlocksMiB);
    EXPECT_LE(MP_KeptBlockBytes(), 10 * kBlocksMiB);
    void* again = MP_AllocLarge(8 * kBlocksMiB);
    EXPECT_EQ(again, second);
    EXPECT_EQ(MP_KeptBlockBytes(), 0u);

    MP_FreeLarge(again);
    EXPECT_EQ(MP_ReleaseKeptBlocks(1000.0), 0u); // not old enough
    EXPECT_GE(MP_ReleaseKeptBlocks(0.0), 8 * kBlocksMiB);
    EXPECT_EQ(MP_KeptBlockBytes(), 0u);
    // After a full release no size belongs to the work at hand any more.
    MP_FreeLarge(MP_AllocLarge(8 * kBlocksMiB));
    EXPECT_EQ(MP_KeptBlockBytes(), 0u);

    // A size that no step of the work at hand asks for goes back at once: blocks of a
    // picture given up are not held beside those of the next.
    MP_SetMemoryBudget(1024 * kBlocksMiB);
    MP_PrepareLargeBlocks({8 * kBlocksMiB});
    MP_FreeLarge(MP_AllocLarge(8 * kBlocksMiB));
    const std::size_t kept = MP_KeptBlockBytes();
    EXPECT_GE(kept, 8 * kBlocksMiB);
    MP_FreeLarge(MP_AllocLarge(16 * kBlocksMiB));
    MP_FreeLarge(MP_AllocLarge(5 * kBlocksMiB));
    EXPECT_EQ(MP_KeptBlockBytes(), kept);
}

TEST_F(LargeBlocks, BlocksMadeReadyAheadAreInMemoryWhenHandedOut)
{
    const MP_LargeBlockCounts before = MP_GetLargeBlockCounts();
    MP_PrepareLargeBlocks({24 * kBlocksMiB, 6 * kBlocksMiB, kBlocksMiB});
    // The small one is left to malloc; the others count at once, while being faulted in.
    EXPECT_GE(MP_KeptBlockBytes(), 30 * kBlocksMiB);
    EXPECT_LT(MP_KeptBlockBytes(), 31 * kBlocksMiB);
    void* large = MP_AllocLarge(24 * kBlocksMiB);
    void* small = MP_AllocLarge(6 * kBlocksMiB);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(residentShare(large, 24 * kBlocksMiB), 1.0);
    EXPECT_EQ(residentShare(small, 6 * kBlocksMiB), 1.0);
    const MP_LargeBlockCounts after = MP_GetLargeBlockCounts();
    EXPECT_EQ(after.madeReady - before.madeReady, 2u);
    EXPECT_EQ(after.fresh - before.fresh, 0u);
    EXPECT_EQ(MP_KeptBlockBytes(), 0u);

    // With nothing made ready a request gets a new block.
    void* fresh = MP_AllocLarge(24 * kBlocksMiB);
    EXPECT_EQ(MP_GetLargeBlockCounts().fresh - after.fresh, 1u);
    MP_FreeLarge(fresh);
    MP_FreeLarge(large);
    MP_FreeLarge(small);

    // Requests arriving while one slow thread still faults the blocks in lend it a hand
    // and get blocks wholly in memory.
    const MP_LargeBlockCounts beforeSlow = MP_GetLargeBlockCounts();
    MP_PrepareLargeBlocks({48 * kBlocksMiB, 48 * kBlocksMiB, 48 * kBlocksMiB}, 1);
    std::vector<void*> slow;
    for (int i = 0; i < 3; ++i)
    {
        slow.push_back(MP_AllocLarge(48 * kBlocksMiB));
        ASSERT_NE(slow.back(), nullptr);
        EXPECT_EQ(residentShare(slow.back(), 48 * kBlocksMiB), 1.0) << i;
    }
    EXPECT_EQ(MP_GetLargeBlockCounts().madeReady - beforeSlow.madeReady, 3u);
    for (void* block : slow)
        MP_FreeLarge(block);

    // Blocks made ready but never asked for go back with the others.
    MP_PrepareLargeBlocks({5 * kBlocksMiB});
    MP_FreeLarge(MP_AllocLarge(5 * kBlocksMiB)); // waits until it is ready
    EXPECT_GT(MP_ReleaseKeptBlocks(0.0), 0u);
    EXPECT_EQ(MP_KeptBlockBytes(), 0u);
}

TEST_F(LargeBlocks, ThreadsAskingAndGivingBackAtOnceEachGetABlockOfTheirOwn)
{
    MP_PrepareLargeBlocks({6 * kBlocksMiB, 6 * kBlocksMiB, 8 * kBlocksMiB});
    std::vector<std::thread> threads;
    std::vector<int> faults(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [t, &faults]
            {
                const std::size_t sizes[] = {5 * kBlocksMiB, 6 * kBlocksMiB, 8 * kBlocksMiB};
                for (int i = 0; i < 40; ++i)
                {
                    const std::size_t bytes = sizes[(t + i) % 3];
                    auto* block = static_cast<unsigned char*>(MP_AllocLarge(bytes));
                    if (block == nullptr)
                    {
                        ++faults[std::size_t(t)];
                        continue;
                    }
                    const auto mark = static_cast<unsigned char>(t + 1);
                    block[0] = mark;
                    block[bytes / 2] = mark;
                    block[bytes - 1] = mark;
                    std::this_thread::yield();
                    if (block[0] != mark || block[bytes / 2] != mark || block[bytes - 1] != mark)
                        ++faults[std::size_t(t)];
                    MP_FreeLarge(block);
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(faults[std::size_t(t)], 0) << "thread " << t;
    EXPECT_LE(MP_KeptBlockBytes(), 1024 * kBlocksMiB / 4);
}
