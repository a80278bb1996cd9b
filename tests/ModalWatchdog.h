#pragma once
// Keeps a test that drives a modal window from hanging: once the deadline has passed it
// records a failure and closes whatever is still open (a pop-up menu first, then the
// innermost modal window), every 50 ms until nothing modal is left. It runs on a timer, so
// it also acts inside event loops that the code under test runs itself.
// The functions are compiled once, in tests/support/ModalWatchdog.cpp (a test-support library).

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
    explicit CModalWatchdog(int seconds);
    CModalWatchdog(const CModalWatchdog&) = delete;
    CModalWatchdog& operator=(const CModalWatchdog&) = delete;

    bool Fired() const { return m_bFired; }

private:
    void Check();

    QTimer m_Timer;
    QElapsedTimer m_Clock;
    int m_iLimitMs;
    bool m_bFired = false;
};

// Runs `act` once `ready` holds, polled on a timer (which also runs inside the event loop of
// a menu or a question box the code under test opens); gives up with a failure after ten
// seconds.
void WhenReady(const std::function<bool()>& ready, const std::function<void()>& act);
} // namespace test_support
