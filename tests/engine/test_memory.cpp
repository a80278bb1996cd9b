#include "engine/MP_Memory.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr std::uint64_t kMB = 1000000;

class MemoryBudget : public testing::Test
{
protected:
    void TearDown() override
    {
        MP_SetMemoryBudget(0);
        MP_SetAvailableMemory(0);
        MP_SetImageMegapixelCeiling(0.0);
        MP_ClearBuffer();
        MP_SetAllocHook(nullptr);
        MP_SetMemoryFiguresReader(nullptr);
    }
};

constexpr std::uint64_t kLimitGiB = 1ull << 30;
constexpr std::uint64_t kLimitMiB = 1ull << 20;

// What a process under `ulimit -v 4000000` (KiB) that already maps 1.5 GiB is told.
SMemoryFigures AddressSpaceLimitedFigures()
{
    SMemoryFigures figures;
    figures.memAvailable = 16 * kLimitGiB;
    figures.addressSpaceLimit = 4000000ull * 1024;
    figures.addressSpaceUsed = 1536 * kLimitMiB;
    return figures;
}

std::size_t g_refuseFrom = 0;
void* refuseLargeBlocks(std::size_t bytes)
{
    return bytes >= g_refuseFrom ? nullptr : std::malloc(bytes);
}
} // namespace

TEST_F(MemoryBudget, BudgetIsHalfTheAvailableMemoryWithinItsBounds)
{
    // The figure is the system's, not the stand-in for an unreadable /proc/meminfo.
    QFile meminfo("/proc/meminfo");
    ASSERT_TRUE(meminfo.open(QIODevice::ReadOnly));
    const QByteArray text = meminfo.readAll();
    const qsizetype at = text.indexOf("MemAvailable:");
    ASSERT_GE(at, 0);
    const double kib = text.mid(at + 13, text.indexOf('\n', at) - at - 13).trimmed().split(' ').value(0).toDouble();
    EXPECT_NEAR(double(MP_AvailableMemory()) / 1024.0, kib, std::max(kib * 0.5, 65536.0));
    const std::uint64_t measured = MP_MemoryBudget();
    EXPECT_GE(measured, 256ull << 20);
    EXPECT_LE(measured, 16384ull << 20);
    const std::uint64_t MiB = 1ull << 20;
    const std::uint64_t cases[][2] = {{8192 * MiB, 4096 * MiB}, {100 * MiB, 256 * MiB}, {64000 * MiB, 16384 * MiB}};
    for (const auto& c : cases)
    {
        MP_SetAvailableMemory(c[0]);
        EXPECT_EQ(MP_MemoryBudget(), c[1]) << c[0];
    }
    MP_SetMemoryBudget(12345);
    EXPECT_EQ(MP_MemoryBudget(), 12345u);
}

TEST_F(MemoryBudget, ScratchIsKeptUntilMemoryIsShort)
{
    void* scratch = MP_GetBuffer(4 * kMB);
    ASSERT_NE(scratch, nullptr);
    MP_SetAvailableMemory(8 * kMB); // twice the scratch: no shortage
    EXPECT_FALSE(MP_ReleaseBufferUnderPressure());
    EXPECT_EQ(MP_GetBuffer(4 * kMB), scratch);
    MP_SetAvailableMemory(8 * kMB - 1);
    EXPECT_TRUE(MP_ReleaseBufferUnderPressure());
    EXPECT_EQ(MP_buffer_size, 0u);
    EXPECT_FALSE(MP_ReleaseBufferUnderPressure()); // nothing left to give back
}

TEST_F(MemoryBudget, PictureLimitFollowsBudgetCeilingAndWordSize)
{
    struct Case
    {
        std::uint64_t budget;
        double ceiling;
        double megapixels;
    };
    const double perPixel = MP_PHOTO_BYTES_PER_PIXEL;
    const Case cases[] = {
        {std::uint64_t(100 * perPixel) * kMB, 0.0, 100.0}, // the budget alone
        {std::uint64_t(100 * perPixel) * kMB, 45.0, 45.0}, // a lower ceiling wins
        {std::uint64_t(100 * perPixel) * kMB, 400.0, 100.0}, // a higher one does not raise it
        {std::uint64_t(100 * perPixel) * kMB, 5.0, 12.0},  // never below the 32-bit size
        {64 * kMB, 0.0, 12.0},                              // nor on a small machine
        {std::uint64_t(1000 * perPixel) * kMB, 0.0, MP_MEGAPIXELS_MAX}, // nor above the largest
    };
    for (const Case& c : cases)
    {
        MP_SetMemoryBudget(c.budget);
        MP_SetImageMegapixelCeiling(c.ceiling);
        const double expected = MP_IS_32BIT_BUILD ? MP_MEGAPIXELS_32BIT : c.megapixels;
        EXPECT_NEAR(MP_GetMaxImageMegapixels(), expected, 1e-6) << c.budget << " " << c.ceiling;
    }
    // A picture exactly at the limit is accepted, one pixel row more is not.
    MP_SetImageMegapixelCeiling(24.0);
    MP_SetMemoryBudget(std::uint64_t(1000 * perPixel) * kMB);
    const double limit = MP_IS_32BIT_BUILD ? 12.0 : 24.0;
    EXPECT_FALSE(MP_ImageExceedsLimit(4000.0, limit * 250.0));
    EXPECT_TRUE(MP_ImageExceedsLimit(4000.0, limit * 250.0 + 1.0));
    MP_SetImageMegapixelCeiling(-3.0);
    EXPECT_EQ(MP_GetImageMegapixelCeiling(), 0.0);
}

TEST_F(MemoryBudget, ThreadBudgetCountsBlocksThatFitTheBudget)
{
    struct Case
    {
        std::uint64_t budget;
        int width, height, bytesPerPixel;
        int threads;
    };
    // unit = 1 MB: probe k (2..32) needs k units + 64 KiB.
    const Case cases[] = {
        {100 * kMB, 1000, 1000, 1, 32}, // up to 32 units + 64 KiB fit
        {30 * kMB, 1000, 1000, 1, 29},  // 29 units + 64 KiB fit, 30 units + 64 KiB do not
        {2 * kMB, 1000, 1000, 1, 1},    // not even the first probe fits
        {1 * kMB, 1000, 1000, 0, 32},   // no bytes per pixel: every probe is 64 KiB
        {1 * kMB, -5, 1000, 6, 32},     // a negative side counts as empty
    };
    for (const Case& c : cases)
    {
        MP_SetMemoryBudget(c.budget);
        EXPECT_EQ(MP_CalcMaxThreadsForMemory(c.width, c.height, c.bytesPerPixel), c.threads)
            << c.budget << " " << c.bytesPerPixel;
    }
}

TEST_F(MemoryBudget, AFailedProbeAllocationEndsTheThreadBudget)
{
    MP_SetMemoryBudget(1000 * kMB);
    // Probe k holds k units + 64 KiB; the allocator refuses the one of 6 units.
    g_refuseFrom = 6 * kMB;
    MP_SetAllocHook(&refuseLargeBlocks);
    EXPECT_EQ(MP_CalcMaxThreadsForMemory(1000, 1000, 1), 5);
    g_refuseFrom = 0;
    EXPECT_EQ(MP_CalcMaxThreadsForMemory(1000, 1000, 1), 1);
}

// The figure the budget starts from is the smallest that any limit of the process
// leaves, not only what the machine has free.
TEST_F(MemoryBudget, ProcessLimitsBoundTheAvailableMemory)
{
    struct Case
    {
        const char* what;
        SMemoryFigures figures;
        std::uint64_t available;
    };
    const Case cases[] = {
        {"machine only", {8 * kLimitGiB, 0, 0, 0, 0, 0, 0}, 8 * kLimitGiB},
        {"nothing readable", {}, 2 * kLimitGiB},
        {"address space", {16 * kLimitGiB, 4 * kLimitGiB, 1 * kLimitGiB, 0, 0, 0, 0}, 3 * kLimitGiB},
        {"address space used up", {16 * kLimitGiB, 4 * kLimitGiB, 5 * kLimitGiB, 0, 0, 0, 0}, 0},
        {"data segment",
         {16 * kLimitGiB, 0, 0, 6 * kLimitGiB, 512 * kLimitMiB, 0, 0},
         6 * kLimitGiB - 512 * kLimitMiB},
        {"smaller of both limits",
         {16 * kLimitGiB, 8 * kLimitGiB, 3 * kLimitGiB, 6 * kLimitGiB, 2 * kLimitGiB, 0, 0},
         4 * kLimitGiB},
        {"machine below the limits",
         {1 * kLimitGiB, 8 * kLimitGiB, 1 * kLimitGiB, 0, 0, 0, 0},
         1 * kLimitGiB},
        {"cgroup", {16 * kLimitGiB, 0, 0, 0, 0, 3 * kLimitGiB, 1 * kLimitGiB}, 2 * kLimitGiB},
        {"cgroup full", {16 * kLimitGiB, 0, 0, 0, 0, 3 * kLimitGiB, 3 * kLimitGiB + 1}, 0},
        {"cgroup and address space",
         {16 * kLimitGiB, 4 * kLimitGiB, 3 * kLimitGiB, 0, 0, 3 * kLimitGiB, 1 * kLimitGiB},
         1 * kLimitGiB},
        {"unreadable machine, limited process",
         {0, 1 * kLimitGiB, 256 * kLimitMiB, 0, 0, 0, 0},
         768 * kLimitMiB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_AvailableMemoryOf(c.figures), c.available) << c.what;

    // The budget and the largest picture follow the figures the reader gives.
    MP_SetMemoryFiguresReader(&AddressSpaceLimitedFigures);
    const std::uint64_t left = 4000000ull * 1024 - 1536 * kLimitMiB;
    EXPECT_EQ(MP_AvailableMemory(), left + MP_KeptBlockBytes());
    EXPECT_EQ(MP_MemoryBudget(), (left + MP_KeptBlockBytes()) / 2);
    if constexpr (!MP_IS_32BIT_BUILD)
    {
        EXPECT_NEAR(MP_GetMaxImageMegapixels(), double(MP_MemoryBudget()) / MP_PHOTO_BYTES_PER_PIXEL / 1e6,
                    1e-6);
    }
    // A 12-megapixel photograph still fits such a process.
    EXPECT_FALSE(MP_ImageExceedsLimit(4000.0, 3000.0));
}

// The figures this process reads: its own limits as the system reports them, and a
// cgroup's use only beside a limit.
TEST_F(MemoryBudget, FiguresAreTheProcesssOwn)
{
    const SMemoryFigures figures = MP_ReadMemoryFigures();
    EXPECT_GT(figures.memAvailable, 0u);
    rlimit addressSpace{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &addressSpace), 0);
    if (addressSpace.rlim_cur == RLIM_INFINITY)
        EXPECT_EQ(figures.addressSpaceLimit, 0u);
    else
    {
        EXPECT_EQ(figures.addressSpaceLimit, std::uint64_t(addressSpace.rlim_cur));
        EXPECT_GT(figures.addressSpaceUsed, 0u);
    }
    if (figures.cgroupLimit == 0)
    {
        EXPECT_EQ(figures.cgroupUsed, 0u);
    }
}
