#pragma once
// Progress service, engine side.
//
// Long operations report their progress through the free functions below. What is
// shown is up to a sink that the application installs at start-up (the progress
// window and its watcher thread); tests install their own. While no sink is
// installed, or the options say never to show progress, the functions only keep
// the global calculation progress.
//
// Threads: the report functions may be called from any thread. Messages and titles
// reach the sink on the GUI thread (the thread of the application object): reports
// from other threads are queued to it, and dropped if the display has ended by then.
// Without an application object there is no event loop, and the sink is called on
// the reporting thread. Begin, finish and end are called on the thread that runs
// the operation (the GUI thread in the program).

#include <QEventLoop>
#include <QMetaType>
#include <QString>

typedef float f32;

// One progress message.
struct SMessage
{
    int stageId = 0;
    // Plain text, never markup: a sink shows it as plain text.
    QString text;
    // 0 plain, 1 warning, 2 error.
    int type = 0;
    // Progress of the stage 0..1, or -1 for no change.
    float progress = -1.0f;
};
Q_DECLARE_METATYPE(SMessage)

// Registers "SMessage" and "f32" (an alias of float) with the meta-type system, so
// that the pair can travel through queued signals. Later calls do nothing.
void progressRegisterMetaTypes();

// Weight of a stage in the overall progress.
float progressStageWeight(int stageId);

// Every error message also goes, as the line "Error: <text>", to the diagnostics and to
// this log when one is set (the application's log file); it may be called from any
// thread. Null: the diagnostics alone.
using MP_ProgressErrorLog = void (*)(const QString& line);
void progressSetErrorLog(MP_ProgressErrorLog log);

// The options' progress display choice: 0 never, 1 after 500 ms, 2 after 1000 ms,
// 3 after the caller's delay. The hook is called on the GUI thread only (other
// threads see the last value read there); without a hook the choice is 3.
using MP_ProgressOptionHook = int (*)();
void progressSetOptionHook(MP_ProgressOptionHook hook);
int progressDisplayOption();
bool progressDisplayOff();
// The delay a display waits before it shows itself, given the caller's delay.
int progressDisplayDelay(int callerDelayMs);

// What shows the progress of one operation at a time.
class IProgressSink
{
public:
    virtual ~IProgressSink() = default;
    // An operation starts: show the display after delayMs (at once for 0).
    virtual void progressBegin(int delayMs) = 0;
    // A message for a registered stage with the overall progress 0..1 of the
    // operation. message.text is plain text and must be shown as such (never
    // interpreted as rich text); it is empty for a bare progress value.
    virtual void progressMessage(const SMessage& message, float overall) = 0;
    // The operation's title text (shown after the display's own title).
    virtual void progressTitle(const QString& text) = 0;
    // The operation has ended (called once per operation). With waitForContinue
    // (errors were reported) the sink shows the error state and returns once the user
    // chose to continue; while it waits it lets events run through
    // progressProcessEvents(QEventLoop::AllEvents), so that the guard below holds.
    virtual void progressFinish(bool waitForContinue) = 0;
    // The display goes away.
    virtual void progressEnd() = 0;
};

// The sink used by operations that do not bring their own (start-up; tests).
void progressInstallSink(IProgressSink* sink);
IProgressSink* progressInstalledSink();

// One progress display for the lifetime of the object. It becomes the active display
// unless the options say never or another display is active; then it stays inert
// and the reports go to the active one (if any).
class CProgressOperation
{
public:
    CProgressOperation(int stageCount, int delayMs, IProgressSink* sink = progressInstalledSink());
    ~CProgressOperation();
    CProgressOperation(const CProgressOperation&) = delete;
    CProgressOperation& operator=(const CProgressOperation&) = delete;

    bool isActive() const { return m_serial != 0; }

private:
    quint64 m_serial = 0;
};

// Adds the stage to the active display while its registration lock is 0 and stores
// lock as the new registration lock (a non-zero lock ends registration).
void progressRegisterStage(int stageId, int lock);
// Raises the global calculation progress to value (even when the display is off),
// then reports value for a stage >= 0. Returns 0, or the stage id when it is negative.
int progressSetValue(int stageId, float value);
void progressSendValue(int stageId, float value);
void progressMessage(int stageId, const QString& text, int type);
void progressSendMessage(int stageId, const QString& text, int type, float value);
// Delivers a message of a registered stage with the new overall progress.
void progressPostMessage(const SMessage& message);
void progressSetTitle(const QString& text);
// Ends the active display's operation (the main window calls it when it closes).
void progressFinish();

// Lets the event loop run from inside an operation (GUI thread only; elsewhere it
// does nothing). Slots that run meanwhile cannot start a second engine operation:
// see CEngineOperationGuard.
void progressProcessEvents(QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeUserInputEvents);

// The engine runs one operation at a time and is not reentrant. The progress service
// runs the event loop in the middle of operations; a slot run there must not start
// another. Take a guard at the start of an operation and go no further when it is
// not acquired. Nested calls on the same call path (an operation that runs other
// kernels) acquire it; only entries from event processing inside an operation do not.
class CEngineOperationGuard
{
public:
    CEngineOperationGuard();
    ~CEngineOperationGuard();
    CEngineOperationGuard(const CEngineOperationGuard&) = delete;
    CEngineOperationGuard& operator=(const CEngineOperationGuard&) = delete;

    bool acquired() const { return m_acquired; }

private:
    bool m_acquired;
};
