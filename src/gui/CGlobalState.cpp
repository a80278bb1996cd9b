/*
 * Keeps at most one capture object per process in a file-level pointer: start deletes any earlier
 * one, makes a new one, tells the receiver, and installs it as an application-wide event filter.
 * eventFilter hands each press, release, double click, key or drop to the receiver and swallows it
 * until the receiver accepts one; then it ends the capture and uninstalls itself. The object
 * itself lives on until the next start or stop deletes it.
 */
#include "gui/CGlobalState.h"

#include <QCoreApplication>
#include <QEvent>

namespace
{
CGlobalState* s_pGlobalState = nullptr;

bool isCaptured(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
} // namespace

CGlobalState::CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}

CGlobalState::~CGlobalState()
{
    if (m_bInstalled && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void CGlobalState::start(IGlobalStateReceiver* receiver)
{
    stop();
    s_pGlobalState = new CGlobalState(receiver);
    receiver->startGlobalState();
    QCoreApplication::instance()->installEventFilter(s_pGlobalState);
    s_pGlobalState->m_bInstalled = true;
}

void CGlobalState::stop()
{
    delete s_pGlobalState;
    s_pGlobalState = nullptr;
}

CGlobalState* CGlobalState::instance()
{
    return s_pGlobalState;
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bInstalled || !isCaptured(event->type())) return QObject::eventFilter(watched, event);
    // Returning true stops Qt from delivering the refused event anywhere else.
    if (!m_pReceiver->filterGlobalEvent(watched, event)) return true;
    m_pReceiver->endGlobalState();
    QCoreApplication::instance()->removeEventFilter(this);
    m_bInstalled = false;
    return QObject::eventFilter(watched, event);
}
