#include "engine/MP_Tasks.h"
#include "engine/MP_RunTasks.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_Dispatcher.h"

#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace
{

struct TaskGroup;

// One task package: the callback, its copy of the band words and the progress target of
// the run that started it. Packages belong to their group and are reused after every
// wait, so a round allocates nothing once the group has seen that many tasks.
class BandTask final : public QRunnable
{
public:
    explicit BandTask(QSemaphore* finished) : m_finished(finished) { setAutoDelete(false); }

    void set(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int group)
    {
        m_fn = fn;
        m_args = args;
        m_progress = MP_currentProgressTarget();
        m_group = group;
    }

    void run() override
    {
        {
            const CProgressTargetScope progress(m_progress);
            const int outer = MP_MT_detail::t_runGroup;
            MP_MT_detail::t_runGroup = m_group;
            MP_clearUpperVectorHalves();
            m_fn(m_args);
            MP_MT_detail::t_runGroup = outer;
        }
        // Last touch of this object on the pool thread: the waiter may reuse it at once.
        m_finished->release();
    }

private:
    QSemaphore* m_finished;
    MP_MT_BandFunc m_fn = nullptr;
    MP_MT_BandArgs m_args;
    MP_ProgressTarget m_progress;
    int m_group = 0;
};

struct TaskGroup
{
    static constexpr std::size_t kInitialRoom = 256;

    TaskGroup() { tasks.reserve(kInitialRoom); }

    void start(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int group)
    {
        if (used == tasks.size()) tasks.push_back(std::make_unique<BandTask>(&finished));
        BandTask* task = tasks[used++].get();
        task->set(fn, args, group);
        QThreadPool::globalInstance()->start(task);
    }

    void wait()
    {
        // Run the tasks no pool thread has picked up yet here: this keeps a waiter
        // that is itself a pool thread from starving its own bands.
        QThreadPool* pool = QThreadPool::globalInstance();
        for (std::size_t i = 0; i < used; ++i)
            if (pool->tryTake(tasks[i].get())) tasks[i]->run();
        finished.acquire(static_cast<int>(used));
        used = 0;
    }

    QSemaphore finished;
    std::vector<std::unique_ptr<BandTask>> tasks;
    std::size_t used = 0;
};

TaskGroup MP_MT_task_groups[MP_MT_GROUP_COUNT];

bool validGroup(int group)
{
    return group >= 0 && group < MP_MT_GROUP_COUNT;
}

// Bit g: group g is held by a CBandTaskGroup (group 0 never is).
std::atomic<std::uint32_t> s_heldGroups{1u};
thread_local int t_group = 0;

int resolved(int group)
{
    return group == MP_MT_THREAD_GROUP ? t_group : group;
}

} // namespace

constinit thread_local int MP_MT_detail::t_runGroup = 0;

CBandTaskGroup::CBandTaskGroup() : m_group(0), m_previous(t_group), m_previousRun(MP_MT_detail::t_runGroup)
{
    for (;;)
    {
        std::uint32_t held = s_heldGroups.load();
        while (~held != 0)
        {
            const int free = __builtin_ctz(~held);
            if (s_heldGroups.compare_exchange_weak(held, held | (1u << free)))
            {
                m_group = free;
                t_group = free;
                MP_MT_detail::t_runGroup = free;
                return;
            }
        }
        std::this_thread::yield();
    }
}

CBandTaskGroup::~CBandTaskGroup()
{
    MP_MT_task_groups[m_group].wait();
    t_group = m_previous;
    MP_MT_detail::t_runGroup = m_previousRun;
    s_heldGroups.fetch_and(~(1u << m_group));
}

int MP_MT_CurrentGroup()
{
    return t_group;
}

void MP_MT_StartTaskInGroup(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int group)
{
    if (MP_abort != 0 || fn == nullptr || !validGroup(group)) return;
    MP_MT_task_groups[group].start(fn, args, group);
}

int MP_MT_WaitTasksInGroup(int group)
{
    if (validGroup(group)) MP_MT_task_groups[group].wait();
    return 0;
}

void MP_MT_StartTask(MP_MT_BandFunc fn, const MP_MT_BandArgs& args)
{
    MP_MT_StartTaskInGroup(fn, args, t_group);
}

int MP_MT_WaitTasks()
{
    return MP_MT_WaitTasksInGroup(t_group);
}

namespace
{

// Starts one band of a runner: the driver's words with the band's rows.
struct BandStarter
{
    MP_MT_BandFunc fn;
    MP_MT_BandArgs args;
    int group;

    void operator()(int y0, int y1)
    {
        args.y0 = y0;
        args.y1 = y1;
        MP_MT_StartTaskInGroup(fn, args, group);
    }
};

} // namespace

void MP_MT_RunTablePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int group)
{
    group = resolved(group);
    MP_MT_ForEachTableBand(MP_thread_count, BandStarter{fn, args, group});
    MP_MT_WaitTasksInGroup(group);
}

void MP_MT_RunSinglePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int group)
{
    group = resolved(group);
    MP_MT_ForEachSingleBand(height, MP_jobs_per_thread * MP_thread_count, BandStarter{fn, args, group});
    MP_MT_WaitTasksInGroup(group);
}

void MP_MT_CopyRows(void* dst, const void* src, int rows, std::size_t rowBytes)
{
    if (dst == nullptr || src == nullptr || rows <= 0 || rowBytes == 0) return;
    struct SCopy
    {
        unsigned char* dst;
        const unsigned char* src;
        std::size_t rowBytes;
    } copy{static_cast<unsigned char*>(dst), static_cast<const unsigned char*>(src), rowBytes};
    // Blocks of rows that every thread takes one after another, none below 256 KB; the
    // calling thread takes any that no band task took, so the copy is complete also
    // while an abort keeps band tasks from starting.
    constexpr std::size_t kMinBlockBytes = std::size_t(1) << 18;
    const int minRows = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(rows), std::max<std::size_t>(1, kMinBlockBytes / rowBytes)));
    MP_runClaimedBlocks(rows, MP_thread_count, minRows,
                        [&copy](int y0, int y1)
                        {
                            const std::size_t offset = std::size_t(y0) * copy.rowBytes;
                            std::memcpy(copy.dst + offset, copy.src + offset,
                                        std::size_t(y1 - y0) * copy.rowBytes);
                        });
}

void MP_MT_RunBatches(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, MP_MT_ProgressFunc progress,
                      void* progressContext, int group)
{
    group = resolved(group);
    MP_MT_ForEachBatchBand(
        height, MP_thread_count, MP_jobs_per_thread * MP_thread_count, BandStarter{fn, args, group},
        [&](int batch, int y1)
        {
            MP_MT_WaitTasksInGroup(group);
            if (progress != nullptr && batch % 4 == 0 && height > 0)
                progress(progressContext, static_cast<float>(y1) / static_cast<float>(height));
        });
}

void MP_MT_RunSideBySide(std::int64_t count, int threads, const std::function<void(std::int64_t)>& work,
                         bool engineWork)
{
    std::atomic<std::int64_t> next{0};
    const auto take = [&]
    {
        for (std::int64_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
    const std::int64_t wanted = std::min<std::int64_t>(count, std::max(threads, 1)) - 1;
    for (std::int64_t k = 0; k < wanted; ++k)
    {
        try
        {
            helpers.emplace_back(
                [&]
                {
                    if (!engineWork) return take();
                    const CBandTaskGroup group;
                    take();
                });
        }
        catch (const std::system_error&)
        {
            break; // the calling thread does what no helper takes
        }
    }
    take();
    for (std::thread& helper : helpers)
        helper.join();
}
