#include "app/CSingleInstance.h"

#include "app/AppPaths.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <unistd.h>

namespace
{
// A live owner may not have created its segment yet: how long a second start looks for it.
constexpr int ATTACH_TRIES = 20;
constexpr int ATTACH_WAIT_MS = 50;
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

CSingleInstance::CSingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    const QString perUser = userKey(key);
    m_SharedMemory.setKey(perUser);
    m_pLockFile = std::make_unique<QLockFile>(lockFilePath(perUser));
    // The owner holds the lock for its whole run: only a dead owner makes it stale.
    m_pLockFile->setStaleLockTime(0);

    if (m_pLockFile->tryLock(0))
    {
        if (createSegment()) return;
        qDebug("Unable to create single instance.");
        return;
    }
    if (m_pLockFile->error() == QLockFile::LockFailedError)
    {
        // A live process holds the lock: it is the first instance.
        m_bIsRunning = attachToOwner();
        return;
    }
    // No lock file possible here: the segment alone decides, as without the lock.
    if (m_SharedMemory.attach())
    {
        m_bIsRunning = true;
        return;
    }
    if (!createSegment()) qDebug("Unable to create single instance.");
}

CSingleInstance::~CSingleInstance()
{
    // Detach before the lock goes, so that a start in between finds no half-released owner.
    if (m_SharedMemory.isAttached()) m_SharedMemory.detach();
    m_pLockFile.reset();
}

bool CSingleInstance::createSegment()
{
    if (!m_SharedMemory.create(SEGMENT_SIZE))
    {
        // A segment whose owner died: take it over.
        if (m_SharedMemory.error() != QSharedMemory::AlreadyExists || !m_SharedMemory.attach()) return false;
    }
    writeBytes(QByteArray("0", 2));
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CSingleInstance::checkForMessage);
    m_pTimer->start(POLL_INTERVAL_MS);
    return true;
}

bool CSingleInstance::attachToOwner()
{
    for (int i = 0; i < ATTACH_TRIES; ++i)
    {
        if (m_SharedMemory.attach()) return true;
        QThread::msleep(ATTACH_WAIT_MS);
    }
    return false;
}

void CSingleInstance::writeBytes(const QByteArray& bytes)
{
    if (!m_SharedMemory.isAttached() || !m_SharedMemory.lock()) return;
    const qsizetype n = qMin(bytes.size(), m_SharedMemory.size());
    std::memcpy(m_SharedMemory.data(), bytes.constData(), size_t(n));
    m_SharedMemory.unlock();
}

bool CSingleInstance::sendMessage(const QString& message)
{
    if (!m_bIsRunning) return false;
    QByteArray bytes("1");
    bytes += message.toUtf8();
    bytes += '\0';
    writeBytes(bytes);
    return true;
}

char CSingleInstance::stateByte()
{
    if (!m_SharedMemory.isAttached() || m_SharedMemory.size() < 1 || !m_SharedMemory.lock()) return '\0';
    const char state = *static_cast<const char*>(m_SharedMemory.constData());
    m_SharedMemory.unlock();
    return state;
}

void CSingleInstance::checkForMessage()
{
    if (!m_SharedMemory.isAttached() || m_SharedMemory.size() < 1 || !m_SharedMemory.lock()) return;
    const char* data = static_cast<const char*>(m_SharedMemory.constData());
    if (data[0] == '0')
    {
        m_SharedMemory.unlock();
        return;
    }
    // The text ends at its zero byte, or at the end of the segment when it was cut.
    const qsizetype room = m_SharedMemory.size() - 1;
    const void* end = std::memchr(data + 1, 0, size_t(room));
    const qsizetype length = end ? static_cast<const char*>(end) - (data + 1) : room;
    const QByteArray text(data + 1, length);
    m_SharedMemory.unlock();

    emit messageAvailable(QString::fromUtf8(text));
    writeBytes(QByteArray(1, '0'));
}
