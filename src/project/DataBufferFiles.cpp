#include "project/DataBufferFiles.h"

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
    const double bytes = double(width) * double(height) * double(bytesPerPixel);
    return MP_ImageExceedsLimit(width, height) || bytes > 4294967295.0;
}

bool anyBeyondLimit(int count, unsigned short* const* buffers, const int* widths, const int* heights,
                    const int* bytesPerPixel)
{
    for (int i = 0; i < count; ++i)
        if (buffers[i] != nullptr && beyondLimit(widths[i], heights[i], bytesPerPixel[i])) return true;
    return false;
}

void notAvailable(int, int, QVector<SDataBufferJob>& jobs)
{
    for (SDataBufferJob& job : jobs)
        job.result = MP_NOTAVAILABLE;
}

SDataBufferRunner g_runner{&MP_CalcMaxThreadsForMemory, &notAvailable};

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
        result = MP_ZEROPOINTER;
    }
    else if (anyBeyondLimit(count, buffers, widths, heights, bytesPerPixel))
    {
        result = MP_OUTOFMEMORY;
    }
    else if (count > 0)
    {
        const int threads = g_runner.threadBudget(widths[0], heights[0], 6);
        std::printf(" - 32Bit Threads:%d\n", threads);
        QVector<SDataBufferJob> jobs;
        for (int i = 0; i < count; ++i)
        {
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
    g_runner.threadBudget = runner.threadBudget != nullptr ? runner.threadBudget : &MP_CalcMaxThreadsForMemory;
    g_runner.run = runner.run != nullptr ? runner.run : &notAvailable;
}

int MT_SaveDataBuffer(int count, const QString* names, unsigned short* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    return runDataBufferJobs("MT_SaveDataBuffer", 32, count, names, buffers, widths, heights, bytesPerPixel);
}

int MT_LoadDataBuffer(int count, const QString* names, unsigned short* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel)
{
    return runDataBufferJobs("MT_LoadDataBuffer", 33, count, names, buffers, widths, heights, bytesPerPixel);
}
