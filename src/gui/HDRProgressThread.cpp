#include "gui/HDRProgressThread.h"

#include "engine/MP_Settings.h"
#include "gui/HDRProgressWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QPushButton>

#include <cstdio>

HDRProgressThread::HDRProgressThread(int stageCount, int delayMs)
{
    m_pOperation = std::make_unique<CProgressOperation>(stageCount, delayMs, this);
}

HDRProgressThread::HDRProgressThread() = default;

HDRProgressThread::~HDRProgressThread()
{
    m_pOperation.reset();
    // Only reached with a display still open when this thread was installed as a sink.
    if (m_pWindow != nullptr) progressEnd();
}

void HDRProgressThread::finish()
{
    // Through the service, so that it knows the operation has ended.
    if (m_pOperation != nullptr && m_pOperation->isActive()) ::progressFinish();
}

void HDRProgressThread::progressBegin(int delayMs)
{
    progressRegisterMetaTypes();
    {
        QMutexLocker lock(&m_mutex);
        m_bFinished = false;
        m_bWaitingForContinue = false;
        m_iDelayMs = delayMs;
    }
    m_pWindow = new HDRProgressWindow(tr("Fortschritt"));
    connect(this, &HDRProgressThread::showWindow, m_pWindow, &HDRProgressWindow::showPlaced,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update),
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pWindow->continueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);
    // Without a delay the window comes at once (the caller lets the events run).
    if (delayMs == 0)
    {
        emit showWindow();
        emit repaintWindow();
    }
    start(QThread::InheritPriority);
}

void HDRProgressThread::progressMessage(const SMessage& message, float overall)
{
    emit sendMessage(message, overall);
    emit repaintWindow();
}

void HDRProgressThread::progressTitle(const QString& text)
{
    emit updateWindowTitle(text);
    emit repaintWindow();
}

void HDRProgressThread::progressFinish(bool waitForContinue)
{
    if (m_pWindow == nullptr) return;
    // Messages still queued for the window belong to the log the user may read now.
    QCoreApplication::sendPostedEvents(m_pWindow, QEvent::MetaCall);
    bool waiting = false;
    {
        QMutexLocker lock(&m_mutex);
        m_bFinished = true;
        if (waitForContinue || m_pWindow->highestMessageType() > 1)
        {
            m_pWindow->showError();
            m_bWaitingForContinue = true;
        }
        waiting = m_bWaitingForContinue;
        m_condition.wakeAll();
    }
    // The watcher shows the window and ends once the user pressed continue; meanwhile
    // every event runs, so the user can read the log and press the button.
    while (waiting && isRunning())
    {
        {
            QMutexLocker lock(&m_mutex);
            m_condition.wait(&m_mutex, 50);
        }
        progressProcessEvents(QEventLoop::AllEvents);
    }
    wait();
}

void HDRProgressThread::progressEnd()
{
    QElapsedTimer timer;
    timer.start();
    stopWatcher();
    delete m_pWindow;
    m_pWindow = nullptr;
    if (MP_timing_output != 0)
        std::printf("ProgressBar->hide(): %g ms\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_mutex);
    m_bWaitingForContinue = false;
    m_condition.wakeAll();
}

void HDRProgressThread::stopWatcher()
{
    {
        QMutexLocker lock(&m_mutex);
        m_bFinished = true;
        m_bWaitingForContinue = false;
        m_condition.wakeAll();
    }
    wait();
}

void HDRProgressThread::run()
{
    QMutexLocker lock(&m_mutex);
    if (m_bFinished && !m_bWaitingForContinue) return;
    // Wait out the delay; the end of the operation wakes us early.
    const QDeadlineTimer delay(m_iDelayMs);
    while (!m_bFinished && !delay.hasExpired())
        m_condition.wait(&m_mutex, delay);
    // An operation that ended within the delay without errors never shows the window.
    if (m_bFinished && !m_bWaitingForContinue) return;
    if (m_iDelayMs > 0) emit showWindow();
    while (!m_bFinished)
        m_condition.wait(&m_mutex, 250);
    while (m_bWaitingForContinue)
        m_condition.wait(&m_mutex, 250);
}
