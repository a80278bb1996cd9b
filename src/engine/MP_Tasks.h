#pragma once
// Band tasks: every CPU kernel driver cuts its rows (or a lookup table) into
// bands and runs one callback per band on the global thread pool, then waits.
//
// A driver fills its job record and an MP_MT_BandArgs, sets y0/y1 per band and
// submits; each submission copies the record, so it may change at once. Drivers
// are not reentrant: group 0 serves the GUI thread, groups 1..31 let the
// alignment workers start band tasks at the same time, one worker per group.

#include <algorithm>
#include <cstdint>

struct MP_Params;

// The words a band callback receives. y0..y1 is the half-open range of rows (or
// table entries) of the band; the others are whatever the driver puts there.
struct MP_MT_BandArgs
{
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    int i0 = 0; // spare; some drivers pass the band index here
    int i1 = 0; // spare
    float* f0 = nullptr;
    float* f1 = nullptr;
    MP_Params* params = nullptr;
    void* job = nullptr; // the driver's job record
};

// A band callback. It must not throw; its work cannot fail.
using MP_MT_BandFunc = void (*)(const MP_MT_BandArgs& args);

constexpr int MP_MT_GROUP_COUNT = 32;

// The calling thread's own group while it holds one: its tasks and waits go there.
class CBandTaskGroup
{
public:
    // Takes a free group of 1..31, waiting for one while all are held.
    CBandTaskGroup();
    // Gives the group back; the thread returns to the group it used before.
    ~CBandTaskGroup();
    CBandTaskGroup(const CBandTaskGroup&) = delete;
    CBandTaskGroup& operator=(const CBandTaskGroup&) = delete;

    int group() const { return m_group; }

private:
    int m_group;
    int m_previous;
    int m_previousRun;
};

// The group of the calling thread: 0, or the one its innermost CBandTaskGroup holds.
int MP_MT_CurrentGroup();
// The group whose run the calling thread works for: inside a band task the group it was
// started in, elsewhere MP_MT_CurrentGroup() (in both, a CBandTaskGroup the thread holds
// stands for its own run). What a driver prepares for its bands on its own thread and
// keeps per group (the geometry tables) its band tasks find by it. Inline: a pixel asks.
// The engine is linked into its programs, never loaded at run time, so the word takes the
// programs' own thread-local form: a load, where position-independent code would otherwise
// call the runtime to find it at every pixel.
namespace MP_MT_detail
{
extern constinit thread_local int t_runGroup [[gnu::tls_model("initial-exec")]];
}
inline int MP_MT_RunGroup()
{
    return MP_MT_detail::t_runGroup;
}

// Starts fn on a copy of args in the calling thread's group, unless the engine abort
// flag is set.
void MP_MT_StartTask(MP_MT_BandFunc fn, const MP_MT_BandArgs& args);
// Waits for every task started in the calling thread's group and empties it. The
// result is always 0.
int MP_MT_WaitTasks();
// The same for group 0..31; other group numbers start nothing and wait for nothing.
void MP_MT_StartTaskInGroup(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int group);
int MP_MT_WaitTasksInGroup(int group);

// Progress report of the batch form: fraction done 0..1. The driver turns it into
// its stage's value (base + fraction x span).
using MP_MT_ProgressFunc = void (*)(void* context, float fraction);

// ---- How drivers cut work into bands ----------------------------------------
// The cutting rules as pure iterations (band(y0, y1) per non-empty band), so that
// drivers with special needs and the tests use the same arithmetic as the runners.

constexpr int MP_MT_TABLE_SIZE = 65536;
constexpr int MP_MT_BATCH_ROWS = 64; // rows a band of the batch form holds, about

// Table pass: threads ranges covering [0, 65536).
template <class Band> void MP_MT_ForEachTableBand(int threads, Band&& band)
{
    threads = std::max(threads, 1);
    int y0 = 0;
    for (int i = 1; i <= threads; ++i)
    {
        const int y1 = static_cast<int>(
            std::min<std::int64_t>(std::int64_t(i) * MP_MT_TABLE_SIZE / threads, MP_MT_TABLE_SIZE));
        band(y0, y1);
        y0 = y1;
    }
}

// Single pass: count bands over [0, height); bands that would be empty are skipped.
template <class Band> void MP_MT_ForEachSingleBand(int height, int count, Band&& band)
{
    count = std::max(count, 1);
    int y0 = 0;
    for (int j = 1; j <= count; ++j)
    {
        const int y1 = static_cast<int>(std::min<std::int64_t>(std::int64_t(j) * height / count, height));
        if (y1 > y0)
        {
            band(y0, y1);
            y0 = y1;
        }
    }
}

// Number of batches of the batch form: about MP_MT_BATCH_ROWS rows per band.
inline int MP_MT_BatchCount(int height, int threads)
{
    return std::max(height / (std::max(threads, 1) * MP_MT_BATCH_ROWS), 1);
}

// Batches: MP_MT_BatchCount batches of count bands each; batchDone(i, y1) after
// batch i with the end row reached so far. Band ends are computed exactly, so the
// last band always ends at height.
template <class Band, class BatchDone>
void MP_MT_ForEachBatchBand(int height, int threads, int count, Band&& band, BatchDone&& batchDone)
{
    count = std::max(count, 1);
    const int n = MP_MT_BatchCount(height, threads);
    const std::int64_t bands = std::int64_t(count) * n;
    int y0 = 0;
    for (int i = 0; i < n; ++i)
    {
        for (int j = 1; j <= count; ++j)
        {
            // j * height / (count * n) + i * height / n, without rounding between the terms
            const std::int64_t end = (std::int64_t(i) * count + j) * height / bands;
            const int y1 = static_cast<int>(std::min<std::int64_t>(end, height));
            if (y1 > y0)
            {
                band(y0, y1);
                y0 = y1;
            }
        }
        batchDone(i, y0);
    }
}

// ---- Runners: cut, start and wait, with MP_thread_count and MP_jobs_per_thread ----
// args is copied per band with y0/y1 set; the other words pass through as given.
// Without a group the bands go to the calling thread's group.
constexpr int MP_MT_THREAD_GROUP = -2;

// One task per table range of [0, 65536), then wait.
void MP_MT_RunTablePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int group = MP_MT_THREAD_GROUP);
// One task per band of the single-pass form, then wait.
void MP_MT_RunSinglePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height,
                         int group = MP_MT_THREAD_GROUP);
// Copies rows x rowBytes bytes from src to dst (not overlapping) in blocks of rows that
// every band thread takes, so that a large fresh destination is faulted in by all of
// them at once. Complete also when the engine abort flag keeps band tasks from starting.
void MP_MT_CopyRows(void* dst, const void* src, int rows, std::size_t rowBytes);
// The batch form: wait after every batch and report y1 / height after batches
// 0, 4, 8, ... through progress (when given).
void MP_MT_RunBatches(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height,
                      MP_MT_ProgressFunc progress = nullptr, void* progressContext = nullptr,
                      int group = MP_MT_THREAD_GROUP);
