#include "app/CSingleInstance.h"

#include "app/AppPaths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
constexpr char kHandOffMagic[] = "NVH1";
constexpr char kHandOffTaken[] = "NVOK";
constexpr char kHandOffRefused[] = "NVNO";
constexpr qsizetype kHandOffHeader = 8;
// How much a connection reads at a time: a message never grows its buffer beyond the bound.
constexpr qint64 kHandOffReadChunk = 64 * 1024;
// A live owner may not be listening yet: how often a start tries to connect meanwhile.
constexpr int kHandOffRetryMs = 50;

// A folder that the user owns, that is a folder (not a link to one) and that nobody else may
// enter.
bool isPrivateFolder(const QByteArray& path)
{
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// Whether a process answers on the socket (a socket file that outlived its process does not).
bool someoneListensOn(const QString& path)
{
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool connected = probe.waitForConnected(1000);
    probe.abort();
    return connected;
}

// The user id of the process at the other end of a connected socket; -1 when unknown.
long long peerUserId(qintptr descriptor)
{
    struct ucred credentials = {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return -1;
    return credentials.uid;
}

quint32 payloadLength(const QByteArray& header)
{
    const auto* b = reinterpret_cast<const uchar*>(header.constData()) + 4;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// Reads one message on a connection of the server thread, answers it and hands it to the
// owner's thread.
void serveHandOffConnection(QLocalSocket* socket, CSingleInstance* owner)
{
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (peerUserId(socket->socketDescriptor()) != (long long)::getuid())
    {
        socket->abort();
        socket->deleteLater();
        return;
    }
    socket->setReadBufferSize(kHandOffReadChunk);
    // A client that stops half-way is dropped.
    QTimer::singleShot(CSingleInstance::RECEIVE_TIMEOUT_MS, socket, [socket] { socket->abort(); });
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    auto answer = [socket, answered](const char* word)
    {
        *answered = true;
        socket->write(word, 4);
        socket->flush();
        socket->disconnectFromServer();
    };
    auto read = [socket, owner, buffer, answered, answer]
    {
        if (*answered) return;
        buffer->append(socket->readAll());
        if (buffer->size() < kHandOffHeader) return;
        if (!buffer->startsWith(kHandOffMagic)) return answer(kHandOffRefused);
        const quint32 length = payloadLength(*buffer);
        if (length > quint32(CSingleInstance::MAX_MESSAGE_SIZE)) return answer(kHandOffRefused);
        if (buffer->size() < kHandOffHeader + qsizetype(length)) return;
        if (buffer->size() > kHandOffHeader + qsizetype(length)) return answer(kHandOffRefused);
        std::optional<QStringList> arguments = CSingleInstance::decodePayload(buffer->mid(kHandOffHeader));
        if (!arguments) return answer(kHandOffRefused);
        // Queued before the answer: the order of the answers is the order of delivery.
        QMetaObject::invokeMethod(
            owner, [owner, list = std::move(*arguments)] { emit owner->messageAvailable(list); },
            Qt::QueuedConnection);
        answer(kHandOffTaken);
    };
    QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
    if (socket->bytesAvailable() > 0) read();
}
} // namespace

QString CSingleInstance::userKey(const QString& baseKey)
{
    const QByteArray home = QFile::encodeName(AppPaths::homeFolder());
    const QByteArray hash = QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(8);
    return QStringLiteral("%1_%2_%3").arg(baseKey).arg(uint(::getuid())).arg(QString::fromLatin1(hash));
}

QString CSingleInstance::lockFilePath(const QString& userKey)
{
    // The session's runtime folder is private to the user and emptied at logout;
    // without one the lock lives in the user folder.
    QString folder;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
    {
        AppPaths::ensureUserFolder();
        folder = AppPaths::userFolder();
    }
    return QDir(folder).absoluteFilePath(userKey + ".lock");
}

QString CSingleInstance::socketPath(const QString& userKey)
{
    // The session's runtime folder when it is what it should be; else a folder of the
    // user's own in the temporary folder, made for the user only. A folder someone else
    // made or opened for others is not used.
    QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (!folder.startsWith('/') || !isPrivateFolder(folder))
    {
        folder = QFile::encodeName(QDir::tempPath()) + "/nivorel-" + QByteArray::number(uint(::getuid()));
        if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return QString();
        if (!isPrivateFolder(folder)) return QString();
    }
    const QByteArray path = folder + '/' + QFile::encodeName(userKey) + ".socket";
    if (path.size() >= qsizetype(sizeof(sockaddr_un::sun_path))) return QString();
    return QFile::decodeName(path);
}

QByteArray CSingleInstance::encodeMessage(const QStringList& arguments)
{
    QByteArray payload;
    for (const QString& argument : arguments)
    {
        payload += argument.toUtf8();
        payload += '\0';
    }
    if (payload.size() > MAX_MESSAGE_SIZE) return QByteArray();
    const quint32 n = quint32(payload.size());
    QByteArray message(kHandOffMagic, 4);
    for (const int shift : {24, 16, 8, 0})
        message += char((n >> shift) & 0xff);
    return message + payload;
}

std::optional<QStringList> CSingleInstance::decodePayload(const QByteArray& payload)
{
    if (payload.isEmpty()) return QStringList();
    if (payload.size() > MAX_MESSAGE_SIZE || !payload.endsWith('\0')) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QStringList arguments;
    for (const QByteArray& part : payload.chopped(1).split('\0'))
    {
        QString text = decoder.decode(part);
        if (decoder.hasError()) return std::nullopt;
        arguments << std::move(text);
    }
    return arguments;
}

CSingleInstance::CSingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    const QString perUser = userKey(key);
    m_strSocketPath = socketPath(perUser);
    m_pLockFile = std::make_unique<QLockFile>(lockFilePath(perUser));
    // The owner holds the lock for its whole run: only a dead owner makes it stale.
    m_pLockFile->setStaleLockTime(0);

    if (m_pLockFile->tryLock(0))
    {
        if (!startServer()) qDebug("Unable to create single instance.");
        return;
    }
    if (m_pLockFile->error() == QLockFile::LockFailedError)
    {
        // A live process holds the lock: it is the first instance.
        m_bIsRunning = true;
        return;
    }
    // No lock file possible here: the socket alone decides.
    if (!m_strSocketPath.isEmpty() && someoneListensOn(m_strSocketPath))
    {
        m_bIsRunning = true;
        return;
    }
    if (!startServer()) qDebug("Unable to create single instance.");
}

CSingleInstance::~CSingleInstance()
{
    // The socket goes before the lock, so that a start in between finds no half-released owner.
    stopServer();
    m_pLockFile.reset();
}

bool CSingleInstance::isListening() const
{
    return m_bListening;
}

bool CSingleInstance::startServer()
{
    if (m_strSocketPath.isEmpty() || m_pServerContext != nullptr) return false;
    if (QFileInfo(m_strSocketPath).exists() || QFileInfo(m_strSocketPath).isSymLink())
    {
        // A name whose process still answers stays; one that nobody serves is left over.
        if (someoneListensOn(m_strSocketPath)) return false;
        QLocalServer::removeServer(m_strSocketPath);
    }
    m_pServerContext = new QObject;
    m_pServerContext->moveToThread(&m_ServerThread);
    m_ServerThread.setObjectName(QStringLiteral("single instance"));
    m_ServerThread.start();
    const QString path = m_strSocketPath;
    QObject* context = m_pServerContext;
    bool listening = false;
    QMetaObject::invokeMethod(
        context,
        [this, context, path, &listening]
        {
            auto* server = new QLocalServer(context);
            server->setSocketOptions(QLocalServer::UserAccessOption);
            listening = server->listen(path);
            if (!listening) return;
            QObject::connect(server, &QLocalServer::newConnection, server,
                             [this, server]
                             {
                                 while (QLocalSocket* socket = server->nextPendingConnection())
                                     serveHandOffConnection(socket, this);
                             });
        },
        Qt::BlockingQueuedConnection);
    m_bListening = listening;
    if (!listening) stopServer();
    return listening;
}

void CSingleInstance::stopServer()
{
    if (m_pServerContext == nullptr) return;
    QObject* context = m_pServerContext;
    // The server and its connections end in their own thread; the server removes its name.
    QMetaObject::invokeMethod(
        context,
        [context]
        {
            for (QObject* child : context->children())
                delete child;
        },
        Qt::BlockingQueuedConnection);
    m_ServerThread.quit();
    m_ServerThread.wait();
    delete context;
    m_pServerContext = nullptr;
    m_bListening = false;
}

bool CSingleInstance::sendMessage(const QStringList& arguments)
{
    m_bNobodyListened = false;
    if (!m_bIsRunning || m_strSocketPath.isEmpty()) return false;
    const QByteArray message = encodeMessage(arguments);
    if (message.isEmpty()) return false;

    const QDeadlineTimer deadline(HANDOFF_TIMEOUT_MS);
    auto remaining = [&deadline] { return int(qMax<qint64>(0, deadline.remainingTime())); };
    QLocalSocket socket;
    for (;;)
    {
        socket.connectToServer(m_strSocketPath);
        if (socket.waitForConnected(remaining())) break;
        socket.abort();
        if (deadline.hasExpired())
        {
            m_bNobodyListened = true;
            return false;
        }
        // The owner may be starting: it takes its lock before it listens.
        QThread::msleep(kHandOffRetryMs);
    }
    socket.write(message);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(remaining())) return false;
    QByteArray answer;
    while (answer.size() < 4)
    {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remaining())) break;
        answer += socket.read(4 - answer.size());
    }
    socket.abort();
    return answer == kHandOffTaken;
}

bool CSingleInstance::becomeInstance()
{
    if (!m_bIsRunning) return isListening();
    m_bIsRunning = false;
    return m_bNobodyListened && startServer();
}
