/*
 * Wraps QApplication with single-instance hand-off, delayed delivery of handed-over arguments and
 * the blocking of input while the preview is busy. Arguments from CSingleInstance are queued and
 * emitted as messageAvailable only while a visible message window exists and nothing blocks
 * delivery. Nothing blocks it when no modal or popup widget, nested event loop, busy preview or
 * calculation is present. A 100 ms timer retries until the queue is empty. notify turns an
 * uncaught exception into a message box, after a recovery save, and then quits.
 */
#include "app/HDRApplication.h"

#include "app/CSingleInstance.h"
#include "app/HDRMainWindow.h"
#include "app/NivorelVersion.h"

#include "engine/MP_Settings.h"
#include "gui/GUI_Helpers.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <new>
#include <typeinfo>

HDRApplication::HDRApplication(int& argc, char** argv, const QString& key) : QApplication(argc, argv)
{
    // Filtering every event of the application lets eventFilter swallow input while the preview is
    // busy.
    installEventFilter(this);
    m_pSingleInstance = new CSingleInstance(key, this);
    connect(m_pSingleInstance, &CSingleInstance::messageAvailable, this, &HDRApplication::queueMessage);
    m_pRetryTimer = new QTimer(this);
    m_pRetryTimer->setInterval(100);
    connect(m_pRetryTimer, &QTimer::timeout, this, &HDRApplication::checkForMessage);
    m_strOperatingSystem = tr("Betriebssystem") + ": " + QSysInfo::prettyProductName();
}

HDRApplication::~HDRApplication()
{
    // The segment goes before the QApplication.
    delete m_pSingleInstance;
    m_pSingleInstance = nullptr;
}

bool HDRApplication::isRunning() const
{
    return m_pSingleInstance->isRunning();
}

bool HDRApplication::sendMessage(const QStringList& arguments)
{
    return m_pSingleInstance->sendMessage(arguments);
}

bool HDRApplication::becomeInstance()
{
    return m_pSingleInstance->becomeInstance();
}

void HDRApplication::setMessageWindow(QWidget* window)
{
    m_pMessageWindow = window;
    // Messages that arrived before any window was set can be delivered from here on.
    checkForMessage();
}

void HDRApplication::queueMessage(const QStringList& arguments)
{
    std::printf("Message queued: %s\n", arguments.join(QLatin1Char(' ')).toLocal8Bit().constData());
    std::fflush(stdout);
    m_WaitingMessages.append(arguments);
    checkForMessage();
}

bool HDRApplication::mayDeliverMessage() const
{
    // m_bDelivering keeps a slot that reaches checkForMessage again from emitting the next message
    // inside the first. A loop level above 1 means a nested loop, such as a dialog's exec, is
    // running.
    return !m_bDelivering && m_pMessageWindow != nullptr && m_pMessageWindow->isVisible() &&
           activeModalWidget() == nullptr && activePopupWidget() == nullptr &&
           QThread::currentThread()->loopLevel() <= 1 && !isPreviewBusy() &&
           MP_UI_GetCalculationActive() != 1;
}

void HDRApplication::checkForMessage()
{
    // Tested again before each message, since delivering one may open a dialog or start a
    // calculation.
    while (!m_WaitingMessages.isEmpty() && mayDeliverMessage())
    {
        const QStringList arguments = m_WaitingMessages.takeFirst();
        // Resets the flag on leaving each iteration, also when a slot throws.
        const QScopedValueRollback<bool> delivering(m_bDelivering, true);
        emit messageAvailable(arguments);
    }
    // Whatever holds the rest (a dialog, a calculation) is looked at again shortly.
    if (m_WaitingMessages.isEmpty())
        m_pRetryTimer->stop();
    else if (!m_pRetryTimer->isActive())
        m_pRetryTimer->start();
}

bool HDRApplication::isPreviewBusy()
{
    return MP_UI_GetBusyMode() != 0 || MP_UI_GetSliderPressed() == 1 || MP_UI_GetPreviewCreationMode() > 0;
}

bool HDRApplication::isUserInputEvent(QEvent::Type type)
{
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
        return true;
    default:
        return false;
    }
}

bool HDRApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (!isPreviewBusy()) return QApplication::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress)
    {
        // While busy, keys other than Escape pass unfiltered.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        // The loops that wait for Escape read and clear the flag themselves.
        MP_UI_SetEscapePressed(1);
        // Consumed so that no widget also reacts to this Escape.
        return true;
    }
    // Mouse, wheel, focus, drag, touch, tablet and gesture events are dropped. Other types, such
    // as paint events, go on.
    return isUserInputEvent(event->type());
}

QString HDRApplication::fatalErrorText(bool outOfMemory, bool projectSaved, const QString& detail) const
{
    const QString version = tr("Client Version") + ": " +
                            QStringLiteral("V%1.%2.%3")
                                .arg(Nivorel::VERSION_MAJOR)
                                .arg(Nivorel::VERSION_MINOR)
                                .arg(Nivorel::VERSION_BUILD, 5, 10, QLatin1Char('0')) +
                            QStringLiteral(" (%1-Bit)").arg(QSysInfo::WordSize);
    QString text = version + "\r\n" + m_strOperatingSystem + "\r\n\r\n" +
                   (outOfMemory ? tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                                : tr("Ein schwerwiegender Fehler ist aufgetreten")) +
                   "\r\n\r\n";
    if (projectSaved)
        text += tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären "
                   "Programmstart automatisch geladen.") +
                "\r\n\r\n";
    // Only memory errors carry the detail text.
    if (outOfMemory) text += detail;
    return text;
}

void HDRApplication::handleFatalError(bool outOfMemory, const QString& detail)
{
    QMessageBox box;
    box.setWindowTitle(GUI::ProgramName());
    bool saved = false;
    // A recovery project is written only while the main window exists; its return value decides
    // the extra paragraph.
    if (g_pMainWindow)
        saved = g_pMainWindow->saveRecoveryProject(g_pMainWindow->userFolder() + "Recover" +
                                                   Nivorel::PROJECT_EXTENSION);
    box.setText(fatalErrorText(outOfMemory, saved, detail));
    box.exec();
    QCoreApplication::exit(0);
}

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    try
    {
        return QApplication::notify(receiver, event);
    }
    catch (const std::bad_alloc& e)
    {
        // typeid on the dereferenced pointers names the dynamic types of the event and the
        // receiver.
        const QString detail =
            QString::asprintf("Error %s sending event %s to object %s (%s)", e.what(), typeid(*event).name(),
                              receiver->objectName().toLocal8Bit().constData(), typeid(*receiver).name());
        handleFatalError(true, detail);
    }
    catch (...)
    {
        // Any other exception, including one not derived from std::exception, gets the general
        // text without detail.
        handleFatalError(false, QString());
    }
    // Reached only after a caught exception: the event counts as not handled.
    return false;
}
