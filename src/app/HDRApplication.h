#pragma once
// The program's QApplication: single instance with the hand-over of a second start's
// command line, the input filter while the preview is busy, and the recovery after an
// exception escaped event dispatch.

#include <QApplication>
#include <QEvent>
#include <QString>

class CSingleInstance;

class HDRApplication : public QApplication
{
    Q_OBJECT

public:
    HDRApplication(int& argc, char** argv, const QString& key);
    ~HDRApplication() override;

    // True when another instance of this user already ran at construction.
    bool isRunning() const;
    // Second instance: hands the message to the running instance; false in the first.
    bool sendMessage(const QString& message);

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
    void checkForMessage();

signals:
    void messageAvailable(QString message);

private:
    void handleFatalError(bool outOfMemory, const QString& detail);

    CSingleInstance* m_pSingleInstance = nullptr;
    QString m_strOperatingSystem;
};
