/*
 * Checks the files that hold image buffers between steps, and the worker pool that runs alignment
 * jobs. The buffer tests write with WriteBufferFileMT, look at or spoil the files on disk, and
 * read them back with ReadBufferFile, so the layout, the error codes and the staging of new files
 * are all pinned. A buffer is split into one part per thread when multithreading is on and goes
 * into one file otherwise. The pool tests compare the waves of jobs, the thread count derived from
 * trial allocations, and a mask resampler with values worked out by hand. Engine settings changed
 * here are process-wide and are set back at the end of the test.
 */
#include "model/AlignmentThread.h"
#include "model/BufferFiles.h"

#include "ModelTestSupport.h"
#include "SafeFileTesting.h"

#include "engine/MP_Memory.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
// Uses level 1 throughout; the test that compares levels overwrites that field afterwards.
SBufferFileOptions Options(bool compress, bool multithreaded, int threads)
{
    SBufferFileOptions options;
    options.compress = compress;
    options.level = 1;
    options.multithreaded = multithreaded;
    options.threads = threads;
    return options;
}

// Since 37 is odd, 256 consecutive bytes are all different, so swapped or shifted parts show up.
// Another seed moves every value: seed 1 starts 11, 48, 85 and seed 2 starts 22, 59, 96.
QByteArray Bytes(int n, int seed = 1)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 37 + seed * 11) & 0xFF);
    return bytes;
}

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray Content(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A destination with guard bytes behind the buffer, to see that nothing is written past it.
struct SGuarded
{
    // In the initialiser, size means the parameter, so it does not matter that the member size is
    // set after bytes.
    explicit SGuarded(int size) : bytes(size + 64, char(0x5A)), size(size) {}
    char* data() { return bytes.data(); }
    // Looks at the 64 bytes behind the buffer; an overrun that happens to write 0x5A goes unseen.
    bool guardIntact() const
    {
        for (int i = size; i < bytes.size(); ++i)
            if (bytes[i] != char(0x5A)) return false;
        return true;
    }
    QByteArray bytes;
    int size;
};

// Hidden files are listed too, so a staged file with a dotted name would not escape the checks.
// Sorting by name lets the result be compared with a fixed list.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

TEST(BufferFiles, ThirteenBytesOnFourThreadsBecomeFourPartsAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x");
    const QByteArray bytes = Bytes(13);
    // The compressed pass writes over the files of the raw pass, so it also covers replacing
    // existing parts.
    for (const bool compress : {false, true})
    {
        SCOPED_TRACE(compress);
        const SBufferFileOptions options = Options(compress, true, 4);
        ASSERT_EQ(WriteBufferFileMT(bytes.constData(), 13, path, options), eBufferFileOk);
        EXPECT_EQ(Entries(dir.path()), (QStringList{"x", "x1", "x2", "x3"})); // nothing staged is left
        // The part length is 13 / 4 rounded up, which is 4, and the last part takes the remaining
        // byte.
        const int lengths[] = {4, 4, 4, 1};
        for (int i = 0; i < 4; ++i)
        {
            const QByteArray part = Content(BufferFilePartName(path, i));
            // Each compressed part is a complete qCompress stream of its own, so it can be
            // unpacked without its neighbours.
            EXPECT_EQ(compress ? qUncompress(part) : part, bytes.mid(i * 4, lengths[i])) << i;
        }
        // The destination is exactly as long as the data, so a reader that writes a part at a
        // wrong offset damages the guard or the content.
        SGuarded back(13);
        EXPECT_EQ(ReadBufferFile(back.data(), 13, path, options), eBufferFileOk);
        EXPECT_EQ(back.bytes.left(13), bytes);
        EXPECT_TRUE(back.guardIntact());
    }
}

// What this writer stores zlib's reader takes, and what zlib's writer stored (earlier
// versions) this reader takes, at every level the options offer, for bytes that compress
// and bytes that do not.
TEST(BufferFiles, PartsOfEitherWriterReadBackAtEveryLevel)
{
    QByteArray smooth(200000, '\0'), noise(200000, '\0');
    std::uint32_t seed = 7;
    for (int i = 0; i < smooth.size(); ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        // The value climbs by one every 300 bytes with a random lowest step on top, which
        // compresses well; noise takes the top byte of the same generator and hardly compresses.
        // The fixed seed makes both repeatable.
        smooth[i] = char((i / 300 + ((seed >> 28) & 1)) & 0xFF);
        noise[i] = char(seed >> 24);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("CMap0000.dat");
    // Level 0 stores without compressing, so the stream is longer than the data; a reader or
    // writer that sizes its buffer by the data alone would fail there.
    for (const int level : {0, 1, 3, 5})
        for (const QByteArray* bytes : {&smooth, &noise})
        {
            SCOPED_TRACE(testing::Message() << "level " << level << (bytes == &noise ? " noise" : " smooth"));
            // One part, so the single file holds the whole stream and can be handed to qUncompress
            // directly.
            SBufferFileOptions options = Options(true, false, 1);
            options.level = level;
            ASSERT_EQ(WriteBufferFileMT(bytes->constData(), std::uint64_t(bytes->size()), path, options),
                      eBufferFileOk);
            EXPECT_EQ(qUncompress(Content(path)), *bytes);

            // The opposite direction: Qt writes the file and the reader under test unpacks it.
            WriteBytes(path, qCompress(*bytes, level));
            QByteArray back(bytes->size(), '\0');
            EXPECT_EQ(ReadBufferFile(back.data(), std::uint64_t(back.size()), path, options), eBufferFileOk);
            EXPECT_EQ(back, *bytes);
        }
}

// Goes from three parts to one, the case where old files would be left behind. A leftover part 1
// or 2 would hold bytes of the first buffer.
TEST(BufferFiles, OnePartReadsBackThroughTheSameCallAndStalePartsGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CMap0000.dat");
    const QByteArray first = Bytes(1000, 1), second = Bytes(1000, 2);
    ASSERT_EQ(WriteBufferFileMT(first.constData(), 1000, path, Options(true, true, 3)), eBufferFileOk);
    EXPECT_EQ(Entries(dir.path()).size(), 3);
    // Written again in one part: the parts of the earlier write are gone.
    ASSERT_EQ(WriteBufferFileMT(second.constData(), 1000, path, Options(true, false, 3)), eBufferFileOk);
    EXPECT_EQ(Entries(dir.path()), QStringList{"CMap0000.dat"});
    QByteArray back(1000, '\0');
    // The read asks for 8 threads although the file is one part, so the reader must not take the
    // number of parts from its options.
    EXPECT_EQ(ReadBufferFile(back.data(), 1000, path, Options(true, true, 8)), eBufferFileOk);
    EXPECT_EQ(back, second);
}

TEST(BufferFiles, BrokenPartsAreRefusedWithoutWritingPastTheBuffer)
{
    // Each case starts from good files of 4 bytes per part (the bare name, then suffixes 1 and 2),
    // spoils one of them and names the code the read must return.
    struct SCase
    {
        const char* name;
        bool compress;
        // Changes the files of a good 12-byte buffer written in three parts.
        void (*spoil)(const QString& path);
        int expected;
    };
    // The too-long cases offer 4 + 4 + 40 = 48 bytes for a buffer of 12. The damaged stream states
    // the right length of 4 but has no valid data behind it, so the length check alone cannot
    // catch it.
    const SCase cases[] = {
        {"missing middle part", true, [](const QString& p) { QFile::remove(p + "1"); }, eBufferFileMissingPart},
        {"missing last part", false, [](const QString& p) { QFile::remove(p + "2"); }, eBufferFileMissingPart},
        {"damaged stream", true, [](const QString& p) { WriteBytes(p + "1", QByteArray("\0\0\0\4garbage", 11)); },
         eBufferFileDamagedPart},
        {"empty part", false, [](const QString& p) { WriteBytes(p + "1", QByteArray()); }, eBufferFileDamagedPart},
        {"raw part too long", false, [](const QString& p) { WriteBytes(p + "2", QByteArray(40, 'z')); },
         eBufferFileTooLong},
        {"compressed part too long", true,
         [](const QString& p) { WriteBytes(p + "2", qCompress(QByteArray(40, 'z'))); }, eBufferFileTooLong},
        // A length field that asks for 4 GB must not make the reader try to allocate it.
        {"huge length field", true, [](const QString& p) { WriteBytes(p + "1", QByteArray("\xFF\xFF\xFF\xF0xx", 6)); },
         eBufferFileTooLong},
        {"stream shorter than it says", true,
         [](const QString& p)
         {
             QByteArray part = qCompress(QByteArray(4, 'q'));
             // qCompress puts the length in the first four bytes, highest first, so index 3 is the
             // lowest: 0 0 0 4 becomes 0 0 0 8. After part 0 there are 8 bytes of room, so the
             // claim still fits, and the expected code is a damaged part and not one that is too
             // long.
             part[3] = 8; // claims 8 bytes, holds 4
             WriteBytes(p + "1", part);
         },
         eBufferFileDamagedPart},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps spoiled files out of the next one.
        QTemporaryDir dir;
        const QString path = dir.filePath("MWMap0001.dat");
        const SBufferFileOptions options = Options(c.compress, true, 3);
        const QByteArray bytes = Bytes(12);
        // Stops here if the good files could not be written, as the expected codes mean nothing
        // without them.
        ASSERT_EQ(WriteBufferFileMT(bytes.constData(), 12, path, options), eBufferFileOk);
        c.spoil(path);
        SGuarded back(12);
        EXPECT_EQ(ReadBufferFile(back.data(), 12, path, options), c.expected);
        // Checked for refused reads as well: an error code does not excuse bytes written behind
        // the buffer.
        EXPECT_TRUE(back.guardIntact());
    }
}

// Covers both layouts of the new write over an old one in three parts. In the one-part pass the
// old parts 1 and 2 must stay, although a successful write would have removed them.
TEST(BufferFiles, AFailedWriteLeavesTheOldFilesAndNoStagedOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CMap0002.dat");
    const QByteArray old = Bytes(300, 3), fresh = Bytes(300, 4);
    ASSERT_EQ(WriteBufferFileMT(old.constData(), 300, path, Options(false, true, 3)), eBufferFileOk);
    for (const bool multithreaded : {true, false})
    {
        SCOPED_TRACE(multithreaded);
        {
            // Room for 100 bytes only: whichever part fails, the write fails.
            CDiskFullAfter full(100);
            // The inner block ends the simulated full disk before the checks below. Which error
            // comes back may depend on the part that fails first, so any code other than success
            // will do.
            EXPECT_NE(WriteBufferFileMT(fresh.constData(), 300, path, Options(false, multithreaded, 3)),
                      eBufferFileOk);
        }
        EXPECT_EQ(Entries(dir.path()), (QStringList{"CMap0002.dat", "CMap0002.dat1", "CMap0002.dat2"}));
        QByteArray back(300, '\0');
        // Reads with the options of the old write in both passes, since the old three parts are
        // what must still be there.
        EXPECT_EQ(ReadBufferFile(back.data(), 300, path, Options(false, true, 3)), eBufferFileOk);
        EXPECT_EQ(back, old);
    }
}

// Starts with a.dat present and b.dat absent, so both replacing and creating a file are covered.
TEST(BufferFiles, ASetReplacesNothingUntilItIsCommitted)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.dat"), b = dir.filePath("b.dat");
    const SBufferFileOptions options = Options(true, false, 1);
    ASSERT_EQ(WriteBufferFileMT("old-a", 5, a, options), eBufferFileOk);
    {
        // This block drops a set without Commit. While it lives, a reader still gets the old
        // content and the new file does not exist.
        CBufferFileSet set;
        EXPECT_EQ(set.Write("new-a", 5, a, options), eBufferFileOk);
        EXPECT_EQ(set.Write("new-b", 5, b, options), eBufferFileOk);
        char back[5];
        ASSERT_EQ(ReadBufferFile(back, 5, a, options), eBufferFileOk);
        // The buffer holds five characters and no terminating zero, hence the explicit length.
        EXPECT_EQ(QByteArray(back, 5), "old-a");
        EXPECT_FALSE(QFile::exists(b));
        // Dropped without Commit: the staged files go with it.
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"a.dat"});
    // Staging the same two files again also shows that the dropped set left nothing that blocks a
    // later one.
    CBufferFileSet set;
    set.Write("new-a", 5, a, options);
    set.Write("new-b", 5, b, options);
    EXPECT_TRUE(set.Commit());
    char back[5];
    ASSERT_EQ(ReadBufferFile(back, 5, b, options), eBufferFileOk);
    EXPECT_EQ(QByteArray(back, 5), "new-b");
    EXPECT_EQ(Entries(dir.path()), (QStringList{"a.dat", "b.dat"}));
}

// A wave is a group of jobs started together; 7 jobs with a limit of 3 run as 3, 3 and 1. The pool
// records the size of each wave, which is what the table lists.
TEST(WorkerPool, JobsRunInWavesOfTheLimit)
{
    struct SCase
    {
        int limit, jobs, multithreading;
        QVector<int> waves;
    };
    // The setting belongs to the process, so it is remembered and put back at the end. The checks
    // in the loop are all EXPECT, so a failure does not skip that step.
    const int before = MP_UI_GetWorkerMultithreading();
    const SCase cases[] = {
        {3, 7, 1, {3, 3, 1}},
        {16, 4, 0, {1, 1, 1, 1}}, // worker multithreading off: one at a time
        {0, 5, 1, {5}},           // no limit: all at once
        {40, 0, 1, {}},           // nothing to do
    };
    for (const SCase& c : cases)
    {
        MP_UI_SetWorkerMultithreading(c.multithreading);
        CAlignmentThreadPool pool(c.limit);
        // Holds for each limit in the table, including 40, which lies above the cap, and 0, which
        // stands for no limit.
        EXPECT_LE(pool.m_iMaxThreads, 32);
        // Jobs of a kind no routine has (6 is unassigned) end at once with their code.
        for (int i = 0; i < c.jobs; ++i)
            pool.AddJob(6);
        pool.Run();
        EXPECT_EQ(pool.m_vWaves, c.waves) << c.limit << " " << c.jobs;
        for (const CAlignmentThread* job : pool.m_vJobs)
        {
            EXPECT_TRUE(job->isFinished());
            EXPECT_EQ(job->m_iResult, MP_NOTAVAILABLE);
        }
        // A second run starts nothing again.
        pool.Run();
        // The waves describe the latest run alone, so they are empty once every job has finished.
        EXPECT_TRUE(pool.m_vWaves.isEmpty());
    }
    MP_UI_SetWorkerMultithreading(before);
}

// The thread count follows from trial allocations for a growing number of units, where one unit is
// width x height x bytes per pixel. It is capped at 32 and does not drop below 1.
TEST(WorkerPool, ThreadBudgetFollowsTheProbes)
{
    // With 0 bytes per pixel a unit needs no memory, so the cap of 32 decides.
    EXPECT_EQ(MP_CalcMaxThreadsForMemory(100, 100, 0), 32);
    {
        // Room for a probe of 2 units but not of 3.
        CFailLargeAllocations limit(2 * 1000 * 1000 * 6 + 65536);
        // One unit is 6,000,000 bytes and the limit is 12,065,536: two units (12,000,000) pass and
        // three (18,000,000) fail.
        EXPECT_EQ(MP_CalcMaxThreadsForMemory(1000, 1000, 6), 2);
    }
    {
        CFailLargeAllocations none(1000);
        // Not even one unit fits under 1000 bytes, yet one thread is still granted.
        EXPECT_EQ(MP_CalcMaxThreadsForMemory(1000, 1000, 6), 1);
    }
    // A probe beyond the memory budget counts as failed.
    MP_SetMemoryBudget(20000ull * 20000 * 6);
    // The budget equals one unit of 2,400,000,000 bytes, so a probe of two goes beyond it without
    // any allocation hook. The ull suffix keeps the product from overflowing an int.
    EXPECT_EQ(MP_CalcMaxThreadsForMemory(20000, 20000, 6), 1);
    // The budget would outlive this test, so it is set to 0 for those that follow.
    MP_SetMemoryBudget(0);
}

// Shrinks 8 x 8 to 2 x 2, so one destination step covers 4 source samples. The window is centred
// on the corner of the block: destination (1, 1) looks around (4, 4), not around the block's
// middle.
TEST(WorkerPool, MaskResamplerAveragesWindowsAtTheBlockCorner)
{
    std::int16_t source[64];
    // Runs from -3200 to 3100, so negative samples are averaged as well.
    for (int i = 0; i < 64; ++i)
        source[i] = std::int16_t(i * 100 - 3200);
    std::int16_t out[4] = {};
    MP_ResampleMono16Rect(2, 2, 2, 8, 8, 0, 0, 8, 8, source, out);
    // Destination (0, 0): rows and columns 0 to 2 (the window of +-2 clipped at 0).
    long sum = 0;
    for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x)
            sum += source[y * 8 + x];
    // Divides by the 9 samples really inside the clipped window, not by 25; their mean is about
    // -2300. The product is formed in float and then cut, as a different rounding could move the
    // result by one.
    EXPECT_EQ(out[0], std::int16_t(float(1.0 / 9.0) * float(sum)));
    // Destination (1, 1): centre (4, 4), rows and columns 2 to 6.
    sum = 0;
    for (int y = 2; y <= 6; ++y)
        for (int x = 2; x <= 6; ++x)
            sum += source[y * 8 + x];
    // Index 3 is row 1, column 1 of the 2-wide result. The whole window lies inside the source
    // here, and its 25 samples add up to 10000, a mean of about 400.
    EXPECT_EQ(out[3], std::int16_t(float(1.0 / 25.0) * float(sum)));
    // Nothing happens without a plane or a size.
    std::int16_t untouched[4] = {7, 7, 7, 7};
    // One call has a first argument of 0 and the next a null source; after both, the first output
    // sample must still hold its old value.
    MP_ResampleMono16Rect(0, 2, 2, 8, 8, 0, 0, 8, 8, source, untouched);
    MP_ResampleMono16Rect(2, 2, 2, 8, 8, 0, 0, 8, 8, nullptr, untouched);
    EXPECT_EQ(untouched[0], 7);
}
