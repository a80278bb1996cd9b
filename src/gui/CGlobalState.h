#pragma once
// One widget at a time may take over the program's clicks, keys and drops: a picker
// that waits for the user to click anywhere. The capture ends when the receiver accepts
// an event.

#include <QObject>

class QEvent;

class IGlobalStateReceiver
{
public:
    virtual ~IGlobalStateReceiver() = default;
    // Once, when the capture for this receiver begins.
    virtual void startGlobalState() = 0;
    // Once, when the receiver has accepted an event and the capture ends.
    virtual void endGlobalState() = 0;
    // Every captured event; true ends the capture (and lets the event pass), false keeps
    // capturing (and swallows the event).
    virtual bool filterGlobalEvent(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject
{
    Q_OBJECT

public:
    // Ends a running capture (its receiver gets no endGlobalState) and starts one for the receiver.
    static void start(IGlobalStateReceiver* receiver);
    // Deletes the capture, if any.
    static void stop();
    // The process's capture; null when none was started since the last stop.
    static CGlobalState* instance();
    // True while the capture is installed on the application.
    bool isCapturing() const { return m_bInstalled; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver* receiver);
    ~CGlobalState() override;

    IGlobalStateReceiver* m_pReceiver = nullptr;
    bool m_bInstalled = false;
};
