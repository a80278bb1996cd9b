#include "engine/SafeFile.h"

#include "engine/MP_RunTasks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace SafeFile
{
namespace
{
std::atomic<WriteFn> g_write{nullptr};
std::atomic<StepHook> g_stepHook{nullptr};
std::atomic<unsigned> g_failedWrites{0};
thread_local bool t_allowWriteProtected = false;

// Temporary files of the earlier form without a process id are only removed when they
// have not been touched for this long (their writer cannot be asked).
constexpr qint64 kLegacyAgeSeconds = 3600;
constexpr int kMaxLinkHops = 40;

// Texts of the SafeFile translation context.
struct SafeFileText
{
    Q_DECLARE_TR_FUNCTIONS(SafeFile)
};

// 0 when the step may go on, else the errno a test's hook makes it fail with.
int stepError(EStep step, const QString& path)
{
    const StepHook hook = g_stepHook.load();
    return hook != nullptr ? hook(step, path) : 0;
}

// The folders whose files are flushed by their owner (CDeferredSync), each with a
// trailing "/".
QMutex g_deferredMutex;
QStringList& deferredFolders()
{
    static QStringList folders;
    return folders;
}

bool syncDeferred(const QString& target)
{
    const QMutexLocker lock(&g_deferredMutex);
    for (const QString& folder : deferredFolders())
        if (target.startsWith(folder)) return true;
    return false;
}

ssize_t writeSome(int fd, const void* data, size_t size)
{
    const WriteFn hook = g_write.load();
    return hook != nullptr ? hook(fd, data, size) : ::write(fd, data, size);
}

SOutcome failed(int error, const QString& reason = QString())
{
    SOutcome outcome;
    outcome.result = EResult::eFailed;
    outcome.error = error;
    outcome.reason = reason.isEmpty() ? reasonText(error) : reason;
    return outcome;
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Writes every byte, going on after partial writes; errno of the failure, 0 on success.
int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0)
    {
        const ssize_t n = writeSome(fd, data, size_t(left));
        if (n < 0)
        {
            if (errno == EINTR) continue;
            return errno != 0 ? errno : EIO;
        }
        if (n == 0) return ENOSPC; // the device takes no more
        data += n;
        left -= n;
    }
    return 0;
}

// Creates a new temporary file of ours in folder; -1 with errno set when that fails.
int createTemporary(const QString& folder, mode_t mode, QString& path)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
        path = folder + '/' + temporaryPrefix() + QString::number(::getpid()) + '-' + suffix;
        const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}
} // namespace

bool processGone(qint64 pid)
{
    if (pid <= 0 || pid == qint64(::getpid())) return false;
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

int syncFolder(const QString& folder)
{
    if (const int error = stepError(EStep::eFolderSync, folder); error != 0) return error;
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    return error;
}

QString reasonText(int error)
{
    if (error == ENOSPC || error == EDQUOT) return SafeFileText::tr("Datenträger voll");
    if (error == ENOMEM) return SafeFileText::tr("Nicht genug Arbeitsspeicher");
    if (error == 0) return QString();
    return qt_error_string(error);
}

QString withReason(const QString& message, const QString& reason)
{
    return reason.isEmpty() ? message : message + " (" + reason + ")";
}

QString temporaryPrefix()
{
    return QStringLiteral(".nivorel-save-");
}

QString resolvedTarget(const QString& path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMaxLinkHops; ++hop)
    {
        const QFileInfo info(current);
        if (!info.isSymLink()) return current;
        current = info.symLinkTarget();
    }
    return QString(); // a loop of links
}

bool isWriteProtected(const QString& path)
{
    const QString target = resolvedTarget(path);
    struct stat st
    {
    };
    if (target.isEmpty() || ::stat(encoded(target).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // The owner's write bit is the file's own protection; it counts for root as well. A
    // file system mounted read-only protects nothing of the file's own: the write says so.
    if ((st.st_mode & S_IWUSR) == 0) return true;
    return ::access(encoded(target).constData(), W_OK) != 0 && errno != EROFS;
}

int removeStaleTemporaries(const QString& folder)
{
    const QString prefix = temporaryPrefix();
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList({prefix + '*'}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo& entry : entries)
    {
        const QString rest = entry.fileName().mid(prefix.size());
        const int dash = rest.indexOf('-');
        bool stale = false;
        if (dash > 0)
        {
            bool ok = false;
            const qint64 pid = rest.left(dash).toLongLong(&ok);
            stale = ok && processGone(pid);
        }
        else if (rest.size() == 6)
        {
            stale = entry.lastModified().toUTC().secsTo(now) > kLegacyAgeSeconds;
        }
        // Only plain files (or links) of our own name are touched; remove() never follows a link.
        if (stale && !entry.isDir() && QFile::remove(entry.absoluteFilePath()))
        {
            std::printf("SafeFile: removed stale temporary file %s\n",
                        entry.absoluteFilePath().toLocal8Bit().constData());
            ++removed;
        }
    }
    return removed;
}

namespace
{
thread_local SOutcome t_last;
// Puts the whole content into fd: 0 and the number of bytes written, or the errno of
// the failure.
using FillFn = std::function<int(int fd, qint64& size)>;
// newMode: the mode of a file that does not exist yet (the umask applies).
SOutcome writeOnce(const QString& path, const FillFn& fill, mode_t newMode, int flags);
QMutex g_lastFailureMutex;
SOutcome g_lastFailure;
SOutcome counted(const SOutcome& outcome)
{
    t_last = outcome;
    if (!outcome.ok())
    {
        const QMutexLocker lock(&g_lastFailureMutex);
        g_lastFailure = outcome;
        g_failedWrites.fetch_add(1);
    }
    return outcome;
}
} // namespace

SOutcome lastOutcome()
{
    return t_last;
}

SOutcome write(const QString& path, const QByteArray& bytes, int flags)
{
    return counted(writeOnce(
        path,
        [&bytes](int fd, qint64& size)
        {
            size = bytes.size();
            return writeAll(fd, bytes);
        },
        0666, flags));
}

SOutcome copy(const QString& source, const QString& target, int flags)
{
    const int in = ::open(encoded(source).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) return counted(failed(errno));
    struct stat info = {};
    if (::fstat(in, &info) != 0)
    {
        const int error = errno;
        ::close(in);
        return counted(failed(error));
    }
    if (!S_ISREG(info.st_mode))
    {
        ::close(in);
        return counted(S_ISDIR(info.st_mode) ? failed(EISDIR)
                                             : failed(EINVAL, SafeFileText::tr("keine gewöhnliche Datei")));
    }
    const SOutcome outcome = writeOnce(
        target,
        [in, &info](int fd, qint64& size)
        {
            QByteArray chunk(1 << 20, Qt::Uninitialized);
            size = 0;
            while (true)
            {
                const ssize_t n = ::read(in, chunk.data(), size_t(chunk.size()));
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return errno != 0 ? errno : EIO;
                if (n == 0) break;
                if (const int error = writeAll(fd, QByteArray::fromRawData(chunk.constData(), n)); error != 0)
                    return error;
                size += n;
            }
            // A source that changed size meanwhile is no copy of one state of it.
            return size == qint64(info.st_size) ? 0 : EIO;
        },
        info.st_mode & 0777, flags);
    ::close(in);
    return counted(outcome);
}

unsigned failedWriteCount()
{
    return g_failedWrites.load();
}

SOutcome lastFailure()
{
    const QMutexLocker lock(&g_lastFailureMutex);
    return g_lastFailure;
}

namespace
{
SOutcome writeOnce(const QString& path, const FillFn& fill, mode_t newMode, int flags)
{
    if (path.isEmpty()) return failed(ENOENT);
    const QString target = resolvedTarget(path);
    if (target.isEmpty()) return failed(ELOOP);
    const QString folder = QFileInfo(target).absolutePath();

    struct stat old
    {
    };
    const bool exists = ::stat(encoded(target).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return failed(EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return failed(EINVAL, SafeFileText::tr("keine gewöhnliche Datei"));
    if (exists && isWriteProtected(target) && (flags & eReplaceWriteProtected) == 0 && !t_allowWriteProtected)
    {
        SOutcome outcome;
        outcome.result = EResult::eWriteProtected;
        outcome.error = EACCES;
        outcome.reason = SafeFileText::tr("Datei ist schreibgeschützt");
        return outcome;
    }

    removeStaleTemporaries(folder);

    // A new file gets the usual mode (the process umask applies); a replaced one its old mode.
    QString temporary;
    const int fd = createTemporary(folder, exists ? 0600 : newMode, temporary);
    if (fd < 0) return failed(errno);
    const auto discard = [&](int error)
    {
        ::close(fd);
        ::unlink(encoded(temporary).constData());
        return failed(error);
    };
    if (exists)
    {
        // Ownership first (only root may give a file away; otherwise the group may still
        // follow), then the mode, which a change of owner would have cut down.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, uid_t(-1), old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0) return discard(errno);
    }
    // Files of a set whose owner flushes it as a whole are not flushed one by one.
    const bool sync = (flags & eNoDiskSync) == 0 && !syncDeferred(target);
    qint64 size = 0;
    if (const int error = stepError(EStep::eWrite, target); error != 0) return discard(error);
    if (const int error = fill(fd, size); error != 0) return discard(error);
    // A file of such a set starts on its way to the disk at once, so that the owner's one
    // flush of the set finds most of it there (a hint: its failure changes nothing).
    if (!sync && (flags & eNoDiskSync) == 0) (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (sync)
    {
        if (const int error = stepError(EStep::eFileSync, target); error != 0) return discard(error);
        if (::fsync(fd) != 0) return discard(errno);
    }
    struct stat written
    {
    };
    if (::fstat(fd, &written) != 0) return discard(errno);
    if (written.st_size != size)
    {
        ::close(fd);
        ::unlink(encoded(temporary).constData());
        return failed(EIO, SafeFileText::tr("Datei unvollständig geschrieben"));
    }
    if (::close(fd) != 0)
    {
        const int error = errno;
        ::unlink(encoded(temporary).constData());
        return failed(error);
    }
    if (const int error = renameEntry(temporary, target); error != 0)
    {
        ::unlink(encoded(temporary).constData());
        return failed(error);
    }
    // The new name is in place; a folder that cannot be flushed changes nothing about that.
    if (sync) (void)syncFolder(folder);
    SOutcome outcome;
    outcome.result = EResult::eWritten;
    return outcome;
}
} // namespace

namespace
{
SOutcome renderIni(const QString& path, const std::function<bool(QSettings&)>& fill, int flags, bool keep)
{
    // The settings object renders the text into a private file; its bytes then go the
    // one safe way to the target.
    QTemporaryFile scratch(QDir::tempPath() + "/nivorel-ini-XXXXXX");
    if (!scratch.open()) return failed(errno != 0 ? errno : EIO);
    scratch.close();
    QSettings::Status status = QSettings::AccessError;
    {
        QSettings settings(scratch.fileName(), QSettings::IniFormat);
        settings.clear();
        if (keep && QFileInfo::exists(path))
        {
            const QSettings old(path, QSettings::IniFormat);
            for (const QString& key : old.allKeys())
                settings.setValue(key, old.value(key));
        }
        if (!fill(settings)) return failed(ECANCELED, QString());
        settings.sync();
        status = settings.status();
    }
    QFile rendered(scratch.fileName());
    if (status != QSettings::NoError || !rendered.open(QIODevice::ReadOnly)) return failed(EIO);
    return write(path, rendered.readAll(), flags);
}
} // namespace

SOutcome writeIni(const QString& path, const std::function<void(QSettings&)>& fill, int flags)
{
    t_last = renderIni(
        path,
        [&fill](QSettings& settings)
        {
            fill(settings);
            return true;
        },
        flags, false);
    return t_last;
}

SOutcome writeIniIf(const QString& path, const std::function<bool(QSettings&)>& fill, int flags)
{
    t_last = renderIni(path, fill, flags, false);
    return t_last;
}

SOutcome updateIni(const QString& path, const std::function<void(QSettings&)>& change, int flags)
{
    t_last = renderIni(
        path,
        [&change](QSettings& settings)
        {
            change(settings);
            return true;
        },
        flags, true);
    return t_last;
}

CAllowReplaceWriteProtected::CAllowReplaceWriteProtected() : m_bPrevious(t_allowWriteProtected)
{
    t_allowWriteProtected = true;
}

CAllowReplaceWriteProtected::~CAllowReplaceWriteProtected()
{
    t_allowWriteProtected = m_bPrevious;
}

void setWriteFunction(WriteFn write)
{
    g_write.store(write);
}

void setStepHook(StepHook hook)
{
    g_stepHook.store(hook);
}

int renameEntry(const QString& from, const QString& to)
{
    if (const int error = stepError(EStep::eRename, to); error != 0) return error;
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0 ? 0 : (errno != 0 ? errno : EIO);
}

namespace
{
// The plain files below folder (never through a link) and its folders, each folder after
// the folders below it.
void collectTree(const QString& folder, QStringList& files, QStringList& folders)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
    {
        if (entry.isSymLink()) continue; // the link's own name is flushed with its folder
        if (entry.isDir())
            collectTree(entry.absoluteFilePath(), files, folders);
        else if (entry.isFile())
            files.append(entry.absoluteFilePath());
    }
    folders.append(folder);
}

int syncFile(const QString& path)
{
    if (const int error = stepError(EStep::eFileSync, path); error != 0) return error;
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    return error;
}

// Runs work(i) for every i in [0, count), on up to 16 threads at once (the calling one
// among them). For calls that wait on the file system: it commits what waits at the same
// time together, where calls one after another each wait for a commit of their own.
void sideBySide(qsizetype count, const std::function<void(std::int64_t)>& work)
{
    MP_MT_RunSideBySide(count, 16, work, false);
}
} // namespace

int syncTree(const QString& folder)
{
    struct stat info
    {
    };
    if (::lstat(encoded(folder).constData(), &info) != 0) return errno;
    if (!S_ISDIR(info.st_mode)) return ENOTDIR;
    QStringList files, folders;
    collectTree(folder, files, folders);
    std::vector<int> errors(size_t(files.size()), 0);
    sideBySide(files.size(), [&](std::int64_t i) { errors[size_t(i)] = syncFile(files.at(i)); });
    for (const int error : errors)
        if (error != 0) return error;
    // Then the folders, each after the folders below it: every name in them is durable.
    for (const QString& path : std::as_const(folders))
        if (const int error = syncFolder(path); error != 0) return error;
    return 0;
}

void removeTreeFiles(const QString& folder)
{
    struct stat info
    {
    };
    if (::lstat(encoded(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    QStringList files, folders;
    collectTree(folder, files, folders);
    sideBySide(files.size(), [&](std::int64_t i) { (void)::unlink(encoded(files.at(i)).constData()); });
}

CDeferredSync::CDeferredSync(const QString& folder) : m_folder(QFileInfo(folder).absoluteFilePath() + '/')
{
    const QMutexLocker lock(&g_deferredMutex);
    deferredFolders().append(m_folder);
}

CDeferredSync::~CDeferredSync()
{
    const QMutexLocker lock(&g_deferredMutex);
    deferredFolders().removeOne(m_folder);
}
} // namespace SafeFile
