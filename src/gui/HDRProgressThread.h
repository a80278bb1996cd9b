#pragma once
// The progress display of one long operation: a watcher thread that shows the progress
// window once the display delay has passed, and the sink through which the engine's
// progress service reaches that window.
//
// Callers keep an HDRProgressThread(stageCount, delayMs) on the stack (or in their
// object) for the duration of an operation. It becomes the active display unless the
// options say never or another display is active; its destructor ends the operation,
// waiting for the user's continue button when errors were reported. A thread made with
// the default constructor begins nothing itself: installed with progressInstallSink it
// shows the operations the engine begins on its own.
//
// Everything but run() belongs to the GUI thread; the watcher only waits and emits.

#include "engine/MP_Progress.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class HDRProgressWindow;

class HDRProgressThread : public QThread, public IProgressSink
{
    Q_OBJECT

public:
    HDRProgressThread(int stageCount, int delayMs);
    HDRProgressThread();
    ~HDRProgressThread() override;

    // The window of the display this thread shows, null while it shows none.
    HDRProgressWindow* window() const { return m_pWindow; }
    // The delay the current display waits before it shows itself.
    int displayDelay() const { return m_iDelayMs; }
    // Ends the operation now (the destructor does it otherwise).
    void finish();

    void progressBegin(int delayMs) override;
    void progressMessage(const SMessage& message, float overall) override;
    void progressTitle(const QString& text) override;
    void progressFinish(bool waitForContinue) override;
    void progressEnd() override;

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    // Ends the watcher without waiting for anyone.
    void stopWatcher();

    std::unique_ptr<CProgressOperation> m_pOperation;
    HDRProgressWindow* m_pWindow = nullptr;
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_bFinished = false;
    bool m_bWaitingForContinue = false;
    int m_iDelayMs = 0;
};
