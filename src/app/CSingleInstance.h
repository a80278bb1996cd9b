#pragma once
// Single-instance control of the logged-in user. The first process holds a per-user lock
// file and listens on a local socket; a later start connects, hands over its arguments
// and waits for the first one to acknowledge them. Every start's message is answered on
// its own connection, so no message overwrites another.
//
// The socket lives in a folder only the user may enter (the session's runtime folder, else
// a 0700 folder of the user's own in the temporary folder) and is itself made for the user
// only; a connection from another user id is closed unread.
//
// A message on the socket: the four bytes "NVH1", the payload's length as four bytes (most
// significant first, at most MAX_MESSAGE_SIZE) and the payload, every argument in UTF-8
// followed by a zero byte. The receiver answers "NVOK" once the message is queued, or
// "NVNO" for a message it refuses (too long, not UTF-8, not made of whole arguments).
//
// The socket is served on a thread of its own: a start is answered even while the first
// instance is busy or shows a modal window; the message reaches the GUI thread as a queued
// signal, in the order of the answers.
//
// A lock file whose owner died is taken over. A start that finds a live owner but gets no
// answer within HANDOFF_TIMEOUT_MS opens its files itself (becomeInstance).

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>
#include <optional>

class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    // The longest payload taken (the arguments of one start).
    static constexpr qsizetype MAX_MESSAGE_SIZE = 256 * 1024;
    // How long a start waits for the running instance to take its message.
    static constexpr int HANDOFF_TIMEOUT_MS = 5000;
    // How long the receiver waits for the rest of a message it has begun to read.
    static constexpr int RECEIVE_TIMEOUT_MS = 10000;

    // Takes the lock and listens, or finds the live owner of the key.
    explicit CSingleInstance(const QString& key, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The key made per user: the base key, the user id and a short hash of the home folder.
    static QString userKey(const QString& baseKey);
    // The lock file of a per-user key.
    static QString lockFilePath(const QString& userKey);
    // The socket of a per-user key; empty when there is no folder private to the user.
    static QString socketPath(const QString& userKey);

    // The bytes of a message, and its payload read back (nullopt when it is refused).
    static QByteArray encodeMessage(const QStringList& arguments);
    static std::optional<QStringList> decodePayload(const QByteArray& payload);

    // True when another live process owned the key at construction (and no hand-off to
    // it has failed since).
    bool isRunning() const { return m_bIsRunning; }
    // True when this process serves the socket.
    bool isListening() const;
    // Second instance only: hands the arguments over and waits for the acknowledgement.
    // True once the running instance has taken them; false in the first instance, and
    // when no answer came within HANDOFF_TIMEOUT_MS.
    bool sendMessage(const QStringList& arguments);
    // After a failed hand-off: this process opens its files itself. When nobody listened
    // on the socket, the name left behind is removed and this process serves it; a
    // process that listens without answering keeps its name. True when listening.
    bool becomeInstance();

signals:
    // The arguments of a later start, in the GUI thread, in the order they were taken.
    void messageAvailable(QStringList arguments);

private:
    bool startServer();
    void stopServer();

    bool m_bIsRunning = false;
    bool m_bNobodyListened = false;
    QString m_strSocketPath;
    std::unique_ptr<QLockFile> m_pLockFile;
    QThread m_ServerThread;
    QObject* m_pServerContext = nullptr; // lives in m_ServerThread
    bool m_bListening = false;
};
