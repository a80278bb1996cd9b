#include "app/AppPaths.h"

#include "app/SeriesIni.h"

#include "engine/SystemFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace AppPaths
{
QString homeFolder()
{
    return SystemFolders::homeFolder();
}

QString userFolder()
{
    return SystemFolders::userFolder();
}

QString familyFolder()
{
    return SystemFolders::familyFolder();
}

QString stateFolder()
{
    return SystemFolders::stateFolder();
}

bool ensureUserFolder()
{
    return QDir().mkpath(userFolder());
}

QString programFolder()
{
    return SystemFolders::programFolder();
}

QString dataFolder()
{
    return SystemFolders::dataFolder();
}

QString dataHome()
{
    return SystemFolders::dataHome();
}

QString configHome()
{
    return SystemFolders::configHome();
}

namespace
{
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return QByteArray();
    return hash.result();
}

// Makes `target` a symbolic link with the same (possibly relative) text as `source`.
bool copyLink(const QString& source, const QString& target)
{
    char text[4096];
    const ssize_t length = ::readlink(QFile::encodeName(source).constData(), text, sizeof(text) - 1);
    if (length <= 0) return false;
    text[length] = '\0';
    return ::symlink(text, QFile::encodeName(target).constData()) == 0;
}

// One entry of the old folder, relative to it.
struct SEntry
{
    QString relative;
    enum Kind { Folder, File, Link } kind;
};

// Copies the tree below `from` into `to` (which exists); the entries copied, in an order
// where a folder comes before its contents. False with the reason on the first failure.
bool copyTree(const QString& from, const QString& to, QList<SEntry>& entries, QString& failure)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(from);
    while (it.hasNext())
    {
        const QString source = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(source);
        const QString target = to + "/" + relative;
        if (info.isSymLink())
        {
            // The link itself, never what it points at.
            if (!copyLink(source, target))
            {
                failure = "cannot copy the link " + source;
                return false;
            }
            entries.append({relative, SEntry::Link});
        }
        else if (info.isDir())
        {
            if (!QDir().mkpath(target))
            {
                failure = "cannot create " + target;
                return false;
            }
            entries.append({relative, SEntry::Folder});
        }
        else if (info.isFile())
        {
            const QByteArray original = fileHash(source);
            if (!QFile::copy(source, target) || original.isEmpty() || fileHash(target) != original ||
                QFileInfo(target).size() != info.size())
            {
                failure = "cannot copy " + source;
                return false;
            }
            QFile copy(target);
            if (copy.open(QIODevice::ReadWrite))
                copy.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
            entries.append({relative, SEntry::File});
        }
        else
        {
            failure = "cannot copy the special file " + source;
            return false;
        }
    }
    return true;
}
} // namespace

namespace
{
// The family file earlier starts wrote directly into the home folder announces this
// program at a place no longer read: it goes, and its folder when nothing else is left.
void removeLegacyFamilyFile(QStringList& log)
{
    const QString oldFamily = SystemFolders::homeFolder() + "/" + SystemFolders::FAMILY_FOLDER;
    if (QDir::cleanPath(oldFamily) == QDir::cleanPath(SystemFolders::familyFolder())) return;
    const QString file = seriesIniPath(oldFamily);
    const QFileInfo info(file);
    if (!info.isFile() || info.isSymLink()) return;
    if (!QFile::remove(file))
    {
        log << "Family folder: could not remove " + file;
        return;
    }
    log << "Family folder: removed " + file;
    QDir().rmdir(oldFamily);
}
} // namespace

QStringList prepareUserFolders()
{
    for (const QString& base : {configHome(), SystemFolders::stateHome(), dataHome()})
    {
        if (QFileInfo::exists(base)) continue;
        // The parents as the user's umask makes them, the base folder itself private.
        QDir().mkpath(QFileInfo(base).absolutePath());
        QDir().mkdir(base, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return migrateLegacyUserFolder();
}

QStringList migrateLegacyUserFolder()
{
    SystemFolders::useLegacyUserFolder(false);
    QStringList log;
    removeLegacyFamilyFile(log);
    const QString oldFolder = QDir::cleanPath(SystemFolders::legacyUserFolder());
    const QString newFolder = QDir::cleanPath(SystemFolders::userFolder());
    const QFileInfo oldInfo(oldFolder);
    if (!oldInfo.exists() || oldFolder == newFolder) return log;

    auto keepOld = [&](const QString& reason)
    {
        SystemFolders::useLegacyUserFolder(true);
        log << "User folder: " + reason + "; " + oldFolder + " stays in use";
        return log;
    };
    if (oldInfo.isSymLink() || !oldInfo.isDir()) return keepOld(oldFolder + " is not a plain folder");
    if (newFolder.startsWith(oldFolder + "/")) return keepOld(newFolder + " lies inside it");
    if (QFileInfo::exists(newFolder))
    {
        // Moved over before; whatever is left of the old folder is not read any more.
        log << "User folder: " + newFolder + " in use, " + oldFolder + " left as it is";
        return log;
    }

    const QString parent = QFileInfo(newFolder).absolutePath();
    if (!QDir().mkpath(parent)) return keepOld("cannot create " + parent);
    QTemporaryDir staging(parent + "/.nivorel-move-XXXXXX");
    if (!staging.isValid()) return keepOld("cannot create a folder in " + parent);
    QList<SEntry> entries;
    QString failure;
    if (!copyTree(oldFolder, staging.path(), entries, failure)) return keepOld(failure);
    if (!QFile::setPermissions(staging.path(), oldInfo.permissions()) ||
        !QDir().rename(staging.path(), newFolder))
        return keepOld("cannot rename " + staging.path() + " to " + newFolder);
    staging.setAutoRemove(false);
    log << "User folder: moved " + oldFolder + " to " + newFolder;

    // Only what was copied goes; anything that appeared meanwhile stays in the old folder.
    QStringList left;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
    {
        const QString path = oldFolder + "/" + it->relative;
        const bool removed = it->kind == SEntry::Folder ? QDir().rmdir(path) : QFile::remove(path);
        if (!removed) left << path;
    }
    if (!QDir().rmdir(oldFolder)) left << oldFolder;
    if (!left.isEmpty()) log << "User folder: could not remove " + left.join(", ");
    return log;
}
} // namespace AppPaths
