#include "ModalWatchdog.h"

namespace test_support
{
CModalWatchdog::CModalWatchdog(int seconds) : m_iLimitMs(seconds * 1000)
{
    m_Clock.start();
    m_Timer.setInterval(50);
    QObject::connect(&m_Timer, &QTimer::timeout, [this] { Check(); });
    m_Timer.start();
}

void CModalWatchdog::Check()
{
    if (m_Clock.elapsed() < m_iLimitMs) return;
    if (!m_bFired) ADD_FAILURE() << "a modal window was still open after " << m_iLimitMs / 1000 << " s";
    m_bFired = true;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->done(QDialog::Rejected);
}

void WhenReady(const std::function<bool()>& ready, const std::function<void()>& act)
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
