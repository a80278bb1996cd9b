#pragma once
// The program's QApplication: single instance with the hand-over of a later start's
// arguments, the input filter while the preview is busy, and the recovery after an
// exception escaped event dispatch.
//
// The arguments of later starts wait in a queue, in the order they came, until the window
// that takes them is shown and nothing holds the program: no modal window or pop-up is open,
// no other message is being opened, no nested event loop runs, the preview is not busy and
// no calculation runs. They are then handed over one by one from the main event loop, never
// from inside a dialog's loop.

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class CSingleInstance;
class QTimer;

class HDRApplication : public QApplication
{
    Q_OBJECT

public:
    HDRApplication(int& argc, char** argv, const QString& key);
    ~HDRApplication() override;

    // True when another instance of this user already ran at construction.
    bool isRunning() const;
    // Second instance: hands the arguments to the running instance and waits for its
    // acknowledgement; false in the first, and when the running instance did not answer.
    bool sendMessage(const QStringList& arguments);
    // After a failed hand-over: this process opens its files itself (see CSingleInstance).
    bool becomeInstance();

    // The window whose shown state lets messages through (null: they wait).
    void setMessageWindow(QWidget* window);
    // Puts arguments at the end of the queue and hands over what may go now.
    void queueMessage(const QStringList& arguments);
    qsizetype waitingMessages() const { return m_WaitingMessages.size(); }
    // Whether a message may be opened now (see above).
    bool mayDeliverMessage() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool notify(QObject* receiver, QEvent* event) override;

    // The preview is busy while the engine says so, a slider is held or previews are built.
    static bool isPreviewBusy();
    // User input, which the busy preview must not see. Everything else (timers, deferred
    // deletes, queued calls, paint and window-system events) is still delivered.
    static bool isUserInputEvent(QEvent::Type type);
    // The fatal-error text of the message box (version line, operating system, sentence,
    // the saved notice, the detail line of a memory error).
    QString fatalErrorText(bool outOfMemory, bool projectSaved, const QString& detail) const;
    const QString& operatingSystemLine() const { return m_strOperatingSystem; }

public slots:
    // Hands over the waiting messages that may go now; retries while something holds them.
    void checkForMessage();

signals:
    // One start's arguments, when the program may open them.
    void messageAvailable(QStringList arguments);

private:
    void handleFatalError(bool outOfMemory, const QString& detail);

    CSingleInstance* m_pSingleInstance = nullptr;
    QList<QStringList> m_WaitingMessages;
    QPointer<QWidget> m_pMessageWindow;
    QTimer* m_pRetryTimer = nullptr;
    bool m_bDelivering = false;
    QString m_strOperatingSystem;
};
