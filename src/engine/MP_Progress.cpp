/*
 * Keeps at most one active progress display in a mutex-guarded global record and routes reports
 * from any thread to that display's sink. A CProgressOperation claims the record in its
 * constructor when no display is active and calls progressBegin. Its destructor finishes the
 * display once and then clears the record. Reports made in between update per-stage progress under
 * the mutex, compute a weighted overall value and pass a sink call to deliver(). deliver() runs
 * the call on the GUI thread only if the same serial is still active, so queued calls for an ended
 * display are dropped. Thread-local depth counters let CEngineOperationGuard refuse engine
 * operations started from event processing inside an operation.
 */
#include "engine/MP_Progress.h"

#include "engine/MP_Settings.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace
{
// Progress of one registered stage; progressPostMessage only raises it and never lowers it.
struct SStage
{
    int id;
    float progress;
};

// The active display. Written under the mutex; reports may come from any thread.
struct SActiveDisplay
{
    quint64 serial = 0; // 0: none active
    IProgressSink* sink = nullptr;
    std::vector<SStage> stages;
    // Stage count given to the constructor; stages not registered yet count with weight 1 each in
    // overallProgress, so early stages cannot fill the bar alone.
    int expectedStages = 0;
    // Once non-zero, progressRegisterStage adds no more stages until the record is reset.
    int registrationLock = 0;
    // Highest message type seen so far; a value above 1 (an error) makes finishActive ask the sink
    // to wait for continue.
    int highestType = 0;
    // Set by finishActive, so that progressFinish reaches the sink at most once per display,
    // whether it comes from the destructor or from progressFinish().
    bool finished = false;
};

std::mutex g_mutex;
SActiveDisplay g_active;
// Raised for each new display, so a serial is not reused within a run and a stale queued call
// cannot match a later display.
quint64 g_lastSerial = 0;
IProgressSink* g_installedSink = nullptr;
std::atomic<MP_ProgressOptionHook> g_optionHook{nullptr};
std::atomic<MP_ProgressErrorLog> g_errorLog{nullptr};
// Last value the hook returned on the GUI thread, which other threads read instead of calling the
// hook; 3 is the caller's-delay choice.
std::atomic<int> g_lastOption{3};

// Also true when there is no application object, so then the hook is called on whatever thread
// asks.
bool onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

// Calls the sink of the display `serial` on the GUI thread, if that display is still
// the active one when the call runs there.
template <class Call> void deliver(quint64 serial, Call call)
{
    // The sink is looked up when run executes, not when deliver is called, and it is called
    // outside the lock because a sink that reports again would otherwise lock the non-recursive
    // mutex twice.
    auto run = [serial, call]
    {
        IProgressSink* sink = nullptr;
        {
            std::lock_guard lock(g_mutex);
            if (g_active.serial == serial) sink = g_active.sink;
        }
        if (sink != nullptr) call(sink);
    };
    // Off the GUI thread the lambda is queued to the application object's thread; it holds serial
    // and call by value, so it outlives the reporting call.
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() == app->thread())
        run();
    else
        QMetaObject::invokeMethod(app, run, Qt::QueuedConnection);
}

// Serial of the active display, 0 when there is none or the display is off.
quint64 activeSerial()
{
    if (progressDisplayOff()) return 0;
    std::lock_guard lock(g_mutex);
    return g_active.serial;
}

float overallProgress(const SActiveDisplay& display)
{
    float sum = 0.0f;
    float weights = 0.0f;
    for (const SStage& stage : display.stages)
    {
        const float weight = progressStageWeight(stage.id);
        sum += stage.progress * weight;
        weights += weight;
    }
    const int unregistered = display.expectedStages - static_cast<int>(display.stages.size());
    if (unregistered > 0) weights += static_cast<float>(unregistered);
    return std::clamp(sum / std::max(weights, 0.001f), 0.0f, 1.0f);
}

// Ends the operation of the active display (of `serial` only, unless 0) once.
void finishActive(quint64 serial)
{
    IProgressSink* sink = nullptr;
    bool errors = false;
    {
        std::lock_guard lock(g_mutex);
        // Returns without a sink call when no display is active, when a given serial belongs to
        // another display, or when the display has already finished.
        if (g_active.serial == 0 || (serial != 0 && g_active.serial != serial) || g_active.finished) return;
        g_active.finished = true;
        sink = g_active.sink;
        errors = g_active.highestType > 1;
    }
    // Called outside the lock, since the sink may wait here and let events run that report again.
    sink->progressFinish(errors);
}

// Guards acquired on this thread and not yet released.
thread_local int t_operationDepth = 0;
// Operation depth at the start of each event processing still running on this thread.
thread_local std::vector<int> t_depthAtEvents;
} // namespace

void progressRegisterMetaTypes()
{
    static std::once_flag once;
    // call_once registers the types once, even when the first calls come from several threads.
    std::call_once(once,
                   []
                   {
                       qRegisterMetaType<SMessage>("SMessage");
                       qRegisterMetaType<f32>("f32");
                   });
}

float progressStageWeight(int stageId)
{
    switch (stageId)
    {
    case 3:
    case 12:
    case 32:
        return 0.5f;
    case 33:
        return 1.5f;
    case 34:
        return 4.0f;
    case 35:
    case 36:
        return 0.25f;
    default:
        // Ids not listed, and stages that are not registered yet (in overallProgress), weigh 1.
        return 1.0f;
    }
}

void progressSetErrorLog(MP_ProgressErrorLog log)
{
    g_errorLog = log;
}

void progressSetOptionHook(MP_ProgressOptionHook hook)
{
    g_optionHook = hook;
    // Drops the value read through a previous hook.
    g_lastOption = 3;
}

int progressDisplayOption()
{
    const MP_ProgressOptionHook hook = g_optionHook;
    if (hook == nullptr) return 3;
    // Only the GUI thread calls the hook; other threads return the cached value.
    if (onGuiThread()) g_lastOption = hook();
    return g_lastOption;
}

bool progressDisplayOff()
{
    return progressDisplayOption() == 0;
}

int progressDisplayDelay(int callerDelayMs)
{
    switch (progressDisplayOption())
    {
    case 1:
        return 500;
    case 2:
        return 1000;
    default:
        return callerDelayMs;
    }
}

void progressInstallSink(IProgressSink* sink)
{
    std::lock_guard lock(g_mutex);
    g_installedSink = sink;
}

IProgressSink* progressInstalledSink()
{
    std::lock_guard lock(g_mutex);
    return g_installedSink;
}

CProgressOperation::CProgressOperation(int stageCount, int delayMs, IProgressSink* sink)
{
    // The object stays inert (m_serial remains 0) without a sink, with the display off, or while
    // another display is active; its destructor then does nothing.
    if (sink == nullptr || progressDisplayOff()) return;
    {
        std::lock_guard lock(g_mutex);
        if (g_active.serial != 0) return;
        // Resets the stages, lock, highest type and finished flag left by any earlier display.
        g_active = SActiveDisplay{};
        g_active.serial = m_serial = ++g_lastSerial;
        g_active.sink = sink;
        g_active.expectedStages = stageCount;
    }
    progressRegisterMetaTypes();
    const int delay = progressDisplayDelay(delayMs);
    sink->progressBegin(delay);
    // With no delay, events run once right away, so the display can show before the first report.
    if (delay == 0) progressProcessEvents();
}

CProgressOperation::~CProgressOperation()
{
    if (m_serial == 0) return;
    // The display ends even if the options were switched to never meanwhile;
    // otherwise it would stay active and block every later display.
    finishActive(m_serial);
    IProgressSink* sink = nullptr;
    {
        std::lock_guard lock(g_mutex);
        // Clears the record only if it still belongs to this object; progressEnd runs after the
        // lock is released.
        if (g_active.serial == m_serial)
        {
            sink = g_active.sink;
            g_active = SActiveDisplay{};
        }
    }
    if (sink != nullptr) sink->progressEnd();
}

void progressRegisterStage(int stageId, int lock)
{
    if (progressDisplayOff()) return;
    std::lock_guard guard(g_mutex);
    if (g_active.serial == 0 || g_active.registrationLock != 0) return;
    const bool listed = std::any_of(g_active.stages.begin(), g_active.stages.end(),
                                    [stageId](const SStage& s) { return s.id == stageId; });
    // A stage already listed is not added twice, yet the lock is still stored, so registering a
    // listed stage with a non-zero lock also ends registration.
    if (!listed) g_active.stages.push_back({stageId, 0.0f});
    g_active.registrationLock = lock;
}

int progressSetValue(int stageId, float value)
{
    // The global value is set even when the display is off; a negative stage id is returned
    // unchanged and nothing is reported.
    MP_UI_SetGlobalCalculationProgress(value);
    if (progressDisplayOff()) return 0;
    if (stageId < 0) return stageId;
    progressSendValue(stageId, value);
    return 0;
}

void progressSendValue(int stageId, float value)
{
    progressSendMessage(stageId, QString(), 0, value);
}

void progressMessage(int stageId, const QString& text, int type)
{
    progressSendMessage(stageId, text, type, -1.0f);
}

void progressSendMessage(int stageId, const QString& text, int type, float value)
{
    progressPostMessage(SMessage{stageId, text, type, value});
}

void progressPostMessage(const SMessage& message)
{
    // Errors also go to the diagnostics, whether or not a display shows them.
    if (message.type >= 2 && !message.text.isEmpty())
    {
        std::printf("Error: %s\n", message.text.toLocal8Bit().constData());
        if (const MP_ProgressErrorLog log = g_errorLog.load()) log("Error: " + message.text);
    }
    if (progressDisplayOff()) return;
    quint64 serial = 0;
    float overall = 0.0f;
    {
        std::lock_guard lock(g_mutex);
        if (g_active.serial == 0) return;
        const auto stage = std::find_if(g_active.stages.begin(), g_active.stages.end(),
                                        [&message](const SStage& s) { return s.id == message.stageId; });
        // An error of a stage that is not registered (yet) is still shown; it moves no progress.
        const bool unlistedError = message.type >= 2 && !message.text.isEmpty();
        // Plain messages and values of stages that are not registered are dropped entirely.
        if (stage == g_active.stages.end() && !unlistedError) return;
        // A stage's progress never goes back.
        if (stage != g_active.stages.end() && message.progress >= 0.0f && message.progress >= stage->progress)
            stage->progress = message.progress;
        // This also counts errors of stages that are not registered, so such an error makes the
        // finish wait for continue.
        g_active.highestType = std::max(g_active.highestType, message.type);
        overall = overallProgress(g_active);
        serial = g_active.serial;
    }
    deliver(serial, [message, overall](IProgressSink* sink) { sink->progressMessage(message, overall); });
    // Off the GUI thread this does nothing; on it, events run after every report.
    progressProcessEvents();
}

void progressSetTitle(const QString& text)
{
    const quint64 serial = activeSerial();
    if (serial != 0) deliver(serial, [text](IProgressSink* sink) { sink->progressTitle(text); });
}

void progressFinish()
{
    // Passing 0 finishes whichever display is active.
    if (!progressDisplayOff()) finishActive(0);
}

void progressProcessEvents(QEventLoop::ProcessEventsFlags flags)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) return;
    // The depth is pushed before events run, so guards built by slots during processEvents see it;
    // nested calls each push their own entry.
    t_depthAtEvents.push_back(t_operationDepth);
    QCoreApplication::processEvents(flags);
    t_depthAtEvents.pop_back();
}

CEngineOperationGuard::CEngineOperationGuard()
    : m_acquired(t_depthAtEvents.empty() || t_depthAtEvents.back() == 0)
{
    if (m_acquired) ++t_operationDepth;
}

CEngineOperationGuard::~CEngineOperationGuard()
{
    if (m_acquired) --t_operationDepth;
}
