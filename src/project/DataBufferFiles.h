#pragma once
// Writes and reads a set of raw pixel buffers (masks, composite images) in parallel, one
// worker job per buffer. The file format of each buffer is the series' buffer-file
// writer's; these functions only fan the buffers out to the jobs.

#include <QString>
#include <QVector>

// One buffer-file job: kind 32 writes the buffer, 33 reads it.
struct SDataBufferJob
{
    QString file;
    unsigned short* buffer = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    int result = 0; // 0 on success
};

// Who runs the jobs: by default the series' worker pool with its buffer-file writer and
// reader (model/BufferFiles.h) and MP_CalcMaxThreadsForMemory as the thread budget; tests
// may install their own. The writer puts each file on the disk with SafeFile::write
// (engine/SafeFile.h), like every other user file, and replaces the old files only when
// every buffer of the call is written. Buffers larger than an image the program holds,
// or with no size, are refused (eBufferFileBadSize).
struct SDataBufferRunner
{
    // Full-size RGB blocks (width x height x channels bytes) that can still be allocated, 1..32.
    int (*threadBudget)(int width, int height, int channels) = nullptr;
    // Runs every job, at most threadLimit at once, and returns when all have finished.
    void (*run)(int kind, int threadLimit, QVector<SDataBufferJob>& jobs) = nullptr;
};
void SetDataBufferRunner(const SDataBufferRunner& runner);

// Parallel arrays of count entries; a null buffer entry is skipped. Result: 0, -2
// (MP_ZEROPOINTER) when an array is null, MP_OUTOFMEMORY without any job when a buffer
// has more pixels than a picture may have (MP_ImageExceedsLimit) or more than 2^32 - 1
// bytes, otherwise the first job's non-zero code.
int MT_SaveDataBuffer(int count, const QString* names, unsigned short* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel);
int MT_LoadDataBuffer(int count, const QString* names, unsigned short* const* buffers, const int* widths,
                      const int* heights, const int* bytesPerPixel);
