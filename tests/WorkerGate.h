#pragma once
// Holds a calculation that a window runs on a worker thread for as long as a test needs, so
// that the test can act on the window while the calculation is certainly still running,
// without timing anything: the worker calls Pass() at a step of its calculation and waits
// there while the gate is closed. A closed gate can let a number of steps through
// (`allowance`), and a step whose own release condition holds (its worker was cancelled)
// goes on as well. WaitUntil processes events until a condition holds, with a generous bound.
// The functions are compiled once, in tests/support/WorkerGate.cpp (a test-support library).

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace test_support
{
class CWorkerGate
{
public:
    // Closes (counting steps anew) or opens the gate; a closed gate lets `allowance` steps by.
    void Set(bool open, int allowance = 0);
    // A step of the worker: waits while the gate is closed, has no allowance left and
    // `release` (polled) does not hold. Any thread.
    void Pass(const std::function<bool()>& release = {});
    // Steps that reached the gate since it was last closed.
    int Reached() const;
    // Steps let through by their release condition since the gate was last closed.
    int Released() const;

private:
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_bOpen = true;
    int m_iAllowance = 0;
    int m_iReached = 0;
    int m_iReleased = 0;
};

// Processes events until the condition holds; false when it does not within a minute.
bool WaitUntil(const std::function<bool()>& condition);
} // namespace test_support
