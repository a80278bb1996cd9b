/*
 * Drives MT_SaveDataBuffer and MT_LoadDataBuffer through a replaceable runner. SetUp installs
 * testBudget and testRun, and TearDown restores the default workers. The globals below are shared
 * between the hooks and the tests and are reset in SetUp. The tests cover byte-exact round trips,
 * skipped null entries, zero counts, the error code a call returns, refusals above the megapixel
 * ceiling or the 32-bit file size, and the thread limit derived from the memory budget.
 */
#include "project/DataBufferFiles.h"

#include "model/BufferFiles.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Memory.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <thread>

namespace
{
// Lets a test prove that a refused call never reached the budget step.
int g_budgetCalls = 0;
// Overrides job results in job order after the real I/O, so a failure can be forced on a file that
// was written correctly.
std::vector<int> g_forcedResults;

// Its arguments are ignored; a fixed 2 is enough because testRun starts one thread per job anyway.
int testBudget(int, int, int)
{
    ++g_budgetCalls;
    return 2;
}

int g_threadLimit = 0;
// Stores the limit the default budget computed and marks every job successful without touching any
// file.
void recordLimit(int, int threadLimit, QVector<SDataBufferJob>& jobs)
{
    g_threadLimit = threadLimit;
    for (SDataBufferJob& job : jobs)
        job.result = 0;
}

// Plain files, one thread per job: enough to see that every buffer goes out and comes back.
void testRun(int kind, int, QVector<SDataBufferJob>& jobs)
{
    std::vector<std::thread> threads;
    for (SDataBufferJob& job : jobs)
        threads.emplace_back(
            [kind, &job]
            {
                // qint64 keeps width * height * bytes from overflowing int; the 7 x 5 mask at 2
                // bytes per pixel is 70 bytes.
                const qint64 bytes = qint64(job.width) * job.height * job.bytesPerPixel;
                QFile file(job.file);
                // In this runner, kind 32 selects writing and any other kind reads.
                if (kind == 32)
                    job.result = file.open(QIODevice::WriteOnly) &&
                                         file.write(reinterpret_cast<const char*>(job.buffer), bytes) == bytes
                                     ? 0
                                     : -8;
                else
                    job.result = file.open(QIODevice::ReadOnly) &&
                                         file.read(reinterpret_cast<char*>(job.buffer), bytes) == bytes
                                     ? 0
                                     : -8;
            });
    for (std::thread& t : threads)
        t.join();
    // Applied after the joins, so the forced codes replace whatever the threads reported; extra
    // entries beyond the job count are ignored.
    for (size_t i = 0; i < g_forcedResults.size() && i < size_t(jobs.size()); ++i)
        jobs[qsizetype(i)].result = g_forcedResults[i];
}

class DataBufferFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_budgetCalls = 0;
        g_forcedResults.clear();
        SetDataBufferRunner({&testBudget, &testRun});
    }
    void TearDown() override { SetDataBufferRunner({}); }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(DataBufferFiles, RoundTripIsByteIdenticalAndSkipsNullEntries)
{
    std::vector<unsigned short> mask(7 * 5), rgb(9 * 4 * 3);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<unsigned short>(i * 977);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<unsigned short>(65535 - i * 313);
    // The middle entry has a null buffer and a 100 x 100 size; it must be skipped, and no file is
    // created for it.
    const QString names[] = {m_dir.filePath("m.dat"), m_dir.filePath("skip.dat"), m_dir.filePath("c.dat")};
    unsigned short* buffers[] = {mask.data(), nullptr, rgb.data()};
    // 2 bytes per pixel is one 16-bit channel and 6 is three: 70 bytes for the mask and 9*4*6 =
    // 216 for the colour buffer.
    const int widths[] = {7, 100, 9}, heights[] = {5, 100, 4}, bpp[] = {2, 6, 6};
    ASSERT_EQ(MT_SaveDataBuffer(3, names, buffers, widths, heights, bpp), 0);
    EXPECT_FALSE(QFile::exists(names[1]));

    // Targets start at 1, so a skipped or short read would leave visible differences.
    std::vector<unsigned short> mask2(mask.size(), 1), rgb2(rgb.size(), 1);
    unsigned short* targets[] = {mask2.data(), nullptr, rgb2.data()};
    ASSERT_EQ(MT_LoadDataBuffer(3, names, targets, widths, heights, bpp), 0);
    EXPECT_EQ(mask2, mask);
    EXPECT_EQ(rgb2, rgb);
}

TEST_F(DataBufferFiles, CountZeroNullArraysAndErrorCodes)
{
    // With a zero count, null arrays are still rejected; the next call shows that zero entries
    // with real arrays return 0.
    EXPECT_EQ(MT_SaveDataBuffer(0, nullptr, nullptr, nullptr, nullptr, nullptr), MP_ZEROPOINTER);
    const QString names[] = {m_dir.filePath("a"), m_dir.filePath("b"), m_dir.filePath("c")};
    unsigned short data[6] = {};
    unsigned short* buffers[] = {data, data, data};
    const int one[] = {1, 1, 1}, six[] = {6, 6, 6};
    // No entries: the widths are never read (an empty array would do) and nothing runs.
    EXPECT_EQ(MT_SaveDataBuffer(0, names, buffers, one, one, six), 0);
    EXPECT_EQ(g_budgetCalls, 0);

    // The first failing job's code is the result, for saving and loading alike.
    g_forcedResults = {0, -5, -7};
    // The result is -5, from the first failing job, not -7 from the last.
    EXPECT_EQ(MT_SaveDataBuffer(3, names, buffers, one, one, six), -5);
    EXPECT_EQ(MT_LoadDataBuffer(3, names, buffers, one, one, six), -5);
    g_forcedResults.clear();
    const QString missing[] = {m_dir.filePath("none")};
    // The -8 comes from testRun's failed read, not from the library itself.
    EXPECT_EQ(MT_LoadDataBuffer(1, missing, buffers, one, one, six), -8);
}

TEST_F(DataBufferFiles, TheSeriesWorkersRunTheJobsByDefault)
{
    // An empty runner restores the default workers for this test only; TearDown does the same
    // afterwards.
    SetDataBufferRunner({});
    std::vector<unsigned short> mask(64 * 48), rgb(64 * 48 * 3);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<unsigned short>(i * 31);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<unsigned short>(i * 7919);
    const QString names[] = {m_dir.filePath("SelectiveMask0.dat"), m_dir.filePath("Composite0.dat")};
    unsigned short* buffers[] = {mask.data(), rgb.data()};
    const int widths[] = {64, 64}, heights[] = {48, 48}, bpp[] = {2, 6};
    ASSERT_EQ(MT_SaveDataBuffer(2, names, buffers, widths, heights, bpp), 0);
    std::vector<unsigned short> mask2(mask.size()), rgb2(rgb.size());
    unsigned short* targets[] = {mask2.data(), rgb2.data()};
    ASSERT_EQ(MT_LoadDataBuffer(2, names, targets, widths, heights, bpp), 0);
    EXPECT_EQ(mask2, mask);
    EXPECT_EQ(rgb2, rgb);

    // A size beyond what the program holds is refused before anything is read or written;
    // one bad job keeps the good one's old file too.
    MP_SetImageMegapixelCeiling(12.0); // a 12-megapixel limit, whatever memory this machine has
    // The second job, 5000 x 3000 = 15 million pixels, breaks the ceiling, while the first job's
    // new contents (all 9s) must not reach its file.
    const int huge[] = {64, 5000}, tall[] = {48, 3000};
    std::vector<unsigned short> other(mask.size(), 9);
    unsigned short* changed[] = {other.data(), rgb.data()};
    EXPECT_NE(MT_SaveDataBuffer(2, names, changed, huge, tall, bpp), 0);
    EXPECT_NE(MT_LoadDataBuffer(2, names, targets, huge, tall, bpp), 0);
    MP_SetImageMegapixelCeiling(0.0);
    // Reloading only the first file at its real size still gives the original mask.
    ASSERT_EQ(MT_LoadDataBuffer(1, names, targets, widths, heights, bpp), 0);
    EXPECT_EQ(mask2, mask);

    // A missing file is an error, not a hang.
    const QString missing[] = {m_dir.filePath("none.dat")};
    // Under the default workers a missing file yields eBufferFileMissingPart instead of testRun's
    // -8.
    EXPECT_EQ(MT_LoadDataBuffer(1, missing, targets, widths, heights, bpp), eBufferFileMissingPart);
}

TEST_F(DataBufferFiles, BuffersBeyondThePictureLimitAreNeitherWrittenNorRead)
{
    MP_SetMemoryBudget(64ull << 30);
    MP_SetImageMegapixelCeiling(12.0); // 64-bit: the budget's limit lowered to 12 megapixels
    unsigned short data[6] = {};
    unsigned short* buffers[] = {data, data};
    const QString names[] = {m_dir.filePath("small"), m_dir.filePath("huge")};
    // 4000 x 3001 is one row more than 4000 x 3000.
    const int widths[] = {1, 4000}, heights[] = {1, 3001}, six[] = {6, 6};
    EXPECT_EQ(MT_SaveDataBuffer(2, names, buffers, widths, heights, six), MP_OUTOFMEMORY);
    EXPECT_EQ(MT_LoadDataBuffer(2, names, buffers, widths, heights, six), MP_OUTOFMEMORY);
    // No budget call and no small file means the whole call was refused before any job ran.
    EXPECT_EQ(g_budgetCalls, 0);
    EXPECT_FALSE(QFile::exists(names[0]));
    // Within the limit in pixels but beyond the 32-bit byte size of a buffer file.
    MP_SetImageMegapixelCeiling(0.0);
    // 15000 * 13000 = 195,000,000 pixels at 24 bytes each is 4,680,000,000 bytes, more than 2^32 -
    // 1.
    const int wide[] = {1, 15000}, tall[] = {1, 13000}, floats[] = {24, 24};
    // The pixel-limit check runs only on 64-bit builds; the save must fail on both.
    if (!MP_IS_32BIT_BUILD)
    {
        EXPECT_FALSE(MP_ImageExceedsLimit(15000, 13000));
    }
    EXPECT_EQ(MT_SaveDataBuffer(2, names, buffers, wide, tall, floats), MP_OUTOFMEMORY);
    MP_SetMemoryBudget(0);
}

TEST_F(DataBufferFiles, TheDefaultThreadBudgetComesFromTheMemoryBudget)
{
    // A null budget hook leaves the default budget in charge; recordLimit captures what it passes
    // on.
    SetDataBufferRunner({nullptr, &recordLimit});
    unsigned short data[6] = {};
    unsigned short* buffers[] = {data};
    const QString names[] = {m_dir.filePath("a")};
    const int side[] = {100}, six[] = {6};
    // Blocks of 60 kB: a budget of 1 MB holds 15 of them with the 64 KiB beside them.
    MP_SetMemoryBudget(1000000);
    EXPECT_EQ(MT_SaveDataBuffer(1, names, buffers, side, side, six), 0);
    // 100 * 100 * 6 = 60,000 bytes per block; 1,000,000 minus 65,536 leaves 934,464, which fits 15
    // blocks but not 16 (960,000).
    EXPECT_EQ(g_threadLimit, 15);
    MP_SetMemoryBudget(0);
}
