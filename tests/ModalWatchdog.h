#pragma once
// Keeps a test that drives a modal window from hanging: once the deadline has passed it
// records a failure and closes whatever is still open (a pop-up menu first, then the
// innermost modal window), every 50 ms until nothing modal is left. It runs on a timer, so
// it also acts inside event loops that the code under test runs itself.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace test_support
{
class CModalWatchdog
{
public:
    explicit CModalWatchdog(int seconds) : m_iLimitMs(seconds * 1000)
    {
        m_Clock.start();
        m_Timer.setInterval(50);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Check(); });
        m_Timer.start();
    }
    CModalWatchdog(const CModalWatchdog&) = delete;
    CModalWatchdog& operator=(const CModalWatchdog&) = delete;

    bool Fired() const { return m_bFired; }

private:
    void Check()
    {
        if (m_Clock.elapsed() < m_iLimitMs) return;
        if (!m_bFired) ADD_FAILURE() << "a modal window was still open after " << m_iLimitMs / 1000 << " s";
        m_bFired = true;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
    }

    QTimer m_Timer;
    QElapsedTimer m_Clock;
    int m_iLimitMs;
    bool m_bFired = false;
};

// Runs `act` once `ready` holds, polled on a timer (which also runs inside the event loop of
// a menu or a question box the code under test opens); gives up with a failure after ten
// seconds.
inline void WhenReady(const std::function<bool()>& ready, const std::function<void()>& act)
{
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout,
                     [poll, clock, ready, act]
                     {
                         const bool now = ready();
                         if (!now && clock->elapsed() < 10000) return;
                         poll->stop();
                         poll->deleteLater();
                         if (now)
                             act();
                         else
                             ADD_FAILURE() << "the awaited window did not open";
                     });
    poll->start();
}
} // namespace test_support
