#pragma once
// Single-instance control of the logged-in user: the first process owns a shared-memory
// segment and polls it; a later start finds the segment and leaves its command line
// there for the first one.
//
// Segment layout: byte 0 is the state ('0' = nothing waiting, anything else = a message
// is waiting; a sender writes '1'), then the message in UTF-8 and a zero byte. A message
// longer than the segment is cut.
//
// A per-user lock file holding the owner's process id tells a live owner from a segment
// that a crashed owner left behind: such a segment is taken over by the next start.

#include <QLockFile>
#include <QObject>
#include <QSharedMemory>
#include <QString>

#include <memory>

class QTimer;

class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    // Room for the longest command line handed over, state byte and zero byte included.
    static constexpr qsizetype SEGMENT_SIZE = 256 * 1024;
    static constexpr int POLL_INTERVAL_MS = 100;

    // Attaches to the segment of the key, or creates it (with a poll timer) when no
    // live process owns it.
    explicit CSingleInstance(const QString& key, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The key made per user: the base key, the user id and a short hash of the home folder.
    static QString userKey(const QString& baseKey);
    // The lock file of a per-user key.
    static QString lockFilePath(const QString& userKey);

    // True when another live process owned the segment at construction.
    bool isRunning() const { return m_bIsRunning; }
    // True in the first instance when the segment exists and is polled.
    bool isPolling() const { return m_pTimer != nullptr; }
    // Second instance only: leaves the message in the segment; does not wait.
    bool sendMessage(const QString& message);
    // The segment's state byte; '\0' when there is no segment.
    char stateByte();

public slots:
    void checkForMessage();

signals:
    void messageAvailable(QString message);

private:
    bool createSegment();
    bool attachToOwner();
    void writeBytes(const QByteArray& bytes);

    bool m_bIsRunning = false;
    QSharedMemory m_SharedMemory;
    std::unique_ptr<QLockFile> m_pLockFile;
    QTimer* m_pTimer = nullptr;
};
