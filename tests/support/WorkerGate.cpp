#include "WorkerGate.h"

namespace test_support
{
void CWorkerGate::Set(bool open, int allowance)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_bOpen = open;
    m_iAllowance = allowance;
    if (!open) m_iReached = m_iReleased = 0;
    m_Changed.notify_all();
}

void CWorkerGate::Pass(const std::function<bool()>& release)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    ++m_iReached;
    m_Changed.notify_all();
    while (!m_bOpen && m_iAllowance == 0)
    {
        if (release && release())
        {
            ++m_iReleased;
            return;
        }
        m_Changed.wait_for(lock, std::chrono::milliseconds(5));
    }
    if (!m_bOpen) --m_iAllowance;
}

int CWorkerGate::Reached() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_iReached;
}

int CWorkerGate::Released() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_iReleased;
}

bool WaitUntil(const std::function<bool()>& condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition())
    {
        if (clock.elapsed() > 60000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
} // namespace test_support
