/*
 * MT_SaveDataBuffer and MT_LoadDataBuffer share runDataBufferJobs, which checks the arrays and
 * turns each non-null buffer into an SDataBufferJob. It asks g_runner for a thread count, runs the
 * jobs with kind 32 (write) or 33 (read) and returns the first nonzero job result. g_runner
 * defaults to MP_CalcMaxThreadsForMemory and runOnWorkerPool and can be swapped through
 * SetDataBufferRunner. In runOnWorkerPool, writes go through one CBufferFileSet that is committed
 * only when every job returned 0.
 */
#include "project/DataBufferFiles.h"

#include "model/AlignmentThread.h"
#include "model/BufferFiles.h"
#include "model/Exposure.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Memory.h"
#include "engine/MP_State.h"

#include <cstdio>

namespace
{
// A buffer of more pixels than a picture may have, or of more bytes than a buffer file
// records (32 bits), is none the program made: nothing is written or read.
bool beyondLimit(int width, int height, int bytesPerPixel)
{
    // Example: 40000 × 30000 at 6 bytes a pixel is 7.2e9 bytes, above 4294967295.
    const double bytes = double(width) * double(height) * double(bytesPerPixel);
    return MP_ImageExceedsLimit(width, height) || bytes > 4294967295.0;
}

bool anyBeyondLimit(int count, unsigned short* const* buffers, const int* widths, const int* heights,
                    const int* bytesPerPixel)
{
    // Null buffers are skipped, matching the entries runDataBufferJobs leaves out of its jobs.
    for (int i = 0; i < count; ++i)
        if (buffers[i] != nullptr && beyondLimit(widths[i], heights[i], bytesPerPixel[i])) return true;
    return false;
}

// Sizes a buffer may have: a plane of an image the program can hold.
bool ValidJob(const SDataBufferJob& job)
{
    // Also rejects more than 16 bytes a pixel and an empty path, which the earlier limit check
    // does not test.
    return job.buffer != nullptr && job.width > 0 && job.height > 0 && job.bytesPerPixel > 0 &&
           job.bytesPerPixel <= 16 && double(job.width) * double(job.height) <= MaxImageMegapixels() * 1e6 &&
           !job.file.isEmpty();
}

// The series' worker pool: kind 32 writes every buffer and replaces the old files only
// when all are complete, kind 33 reads them back.
void runOnWorkerPool(int kind, int threadLimit, QVector<SDataBufferJob>& jobs)
{
    const SBufferFileOptions options = SBufferFileOptions::Current();
    CBufferFileSet files;
    CAlignmentThreadPool pool(threadLimit);
    QVector<CAlignmentThread*> workers(jobs.size(), nullptr);
    for (qsizetype i = 0; i < jobs.size(); ++i)
    {
        SDataBufferJob& job = jobs[i];
        // An invalid job gets eBufferFileBadSize and no worker, so its entry in workers stays
        // null.
        if (!ValidJob(job))
        {
            job.result = eBufferFileBadSize;
            continue;
        }
        CAlignmentThread* worker = pool.AddJob(kind);
        worker->m_pData = reinterpret_cast<char*>(job.buffer);
        worker->m_iWidth = job.width;
        worker->m_iHeight = job.height;
        worker->m_iBytesPerPixel = job.bytesPerPixel;
        worker->m_strPath = job.file;
        worker->m_Files = options;
        // Only writes share the file set; reads get null.
        worker->m_pFileSet = kind == 32 ? &files : nullptr;
        workers[i] = worker;
    }
    pool.Run();
    bool allWritten = true;
    for (qsizetype i = 0; i < jobs.size(); ++i)
    {
        if (workers[i] != nullptr) jobs[i].result = workers[i]->m_iResult;
        // Invalid jobs count as failures here too, so one bad size discards every written file.
        allWritten = allWritten && jobs[i].result == 0;
    }
    if (kind != 32) return;
    if (!allWritten)
        files.Discard();
    else if (!files.Commit())
        for (SDataBufferJob& job : jobs)
            job.result = eBufferFileWriteFailed;
}

// The runner used by default and after SetDataBufferRunner resets it.
SDataBufferRunner g_runner{&MP_CalcMaxThreadsForMemory, &runOnWorkerPool};

int runDataBufferJobs(const char* name, int kind, int count, const QString* names,
                      unsigned short* const* buffers, const int* widths, const int* heights,
                      const int* bytesPerPixel)
{
    const double start = MP_TimerStart();
    std::printf("%s\n", name);
    int result = MP_SUCCESS;
    if (names == nullptr || buffers == nullptr || widths == nullptr || heights == nullptr ||
        bytesPerPixel == nullptr)
    {
        // Any null array fails the whole call before a job is built.
        result = MP_ZEROPOINTER;
    }
    else if (anyBeyondLimit(count, buffers, widths, heights, bytesPerPixel))
    {
        result = MP_OUTOFMEMORY;
    }
    else if (count > 0)
    {
        // The budget comes from the first entry's width and height at 6 bytes a pixel, whatever
        // bytesPerPixel holds; a count of zero or less skips this block and returns MP_SUCCESS.
        const int threads = g_runner.threadBudget(widths[0], heights[0], 6);
        std::printf(" - 32Bit Threads:%d\n", threads);
        QVector<SDataBufferJob> jobs;
        for (int i = 0; i < count; ++i)
        {
            // Null entries are left out, so indexes in jobs need not match those of the input
            // arrays.
            if (buffers[i] == nullptr) continue;
            SDataBufferJob job;
            job.file = names[i];
            job.buffer = buffers[i];
            job.width = widths[i];
            job.height = heights[i];
            job.bytesPerPixel = bytesPerPixel[i];
            jobs.append(job);
        }
        g_runner.run(kind, threads, jobs);
        // The first failure is the one to report: later ones often only follow from it.
        for (const SDataBufferJob& job : jobs)
            if (job.result != 0)
            {
                result = job.result;
                break;
            }
    }
    std::printf(" - Error:%d - Time: %.0f ms\n", result, MP_TimerElapsedMs(start));
    return result;
}
} // namespace

void SetDataBufferRunner(const SDataBufferRunner& runner)
{
    // A null member restores its default, so passing a runner with both members null resets both.
    g_runner.threadBudget =
        runner.threadBudget != nullptr ? runner.threadBudget : &MP_CalcMaxThreadsForMemory;
    g_runner.run = runner.run != nullptr ? runner.run : &runOnWorkerPool;
}

int MT_SaveDataBuffer(int count, const QString* names, unsigned short* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    // Kind 32 makes runOnWorkerPool write through the shared file set.
    return runDataBufferJobs("MT_SaveDataBuffer", 32, count, names, buffers, widths, heights, bytesPerPixel);
}

int MT_LoadDataBuffer(int count, const QString* names, unsigned short* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    // Kind 33 reads each file back into its buffer without a file set.
    return runDataBufferJobs("MT_LoadDataBuffer", 33, count, names, buffers, widths, heights, bytesPerPixel);
}
