#include "project/FolderOperations.h"

#include "engine/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace
{
const QDir::Filters kAllEntries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// A folder that is really there: no link to one, and not a plain file.
bool isRealDir(const QFileInfo& info)
{
    return info.isDir() && !info.isSymLink();
}

// Paths the removals may touch: absolute and not the root of the file system.
bool isRemovablePath(const QString& dirName)
{
    if (dirName.isEmpty() || !QDir::isAbsolutePath(dirName)) return false;
    return !QDir(dirName).isRoot() && QDir::cleanPath(dirName) != QDir::rootPath();
}

// Removes a link or file name, never what a link points to.
bool removeName(const QFileInfo& info)
{
    return QFile::remove(info.absoluteFilePath()) || (info.isSymLink() && QDir().remove(info.filePath()));
}
} // namespace

namespace
{
// Notes the first failure of a copy: the path and why.
void noteFailure(QString* reason, const QString& path, const QString& why)
{
    if (reason != nullptr && reason->isEmpty()) *reason = why.isEmpty() ? path : path + ": " + why;
}

// Makes the folder with its missing parents and flushes the entry of each new one.
bool makeFolder(const QString& folder, QString* reason)
{
    QStringList missing;
    for (QString f = QDir::cleanPath(folder); !QFileInfo::exists(f) && !QFileInfo(f).isSymLink();
         f = QFileInfo(f).path())
    {
        missing.prepend(f);
        if (QDir(f).isRoot()) break;
    }
    errno = 0;
    if (!QDir().mkpath(folder))
    {
        noteFailure(reason, folder, SafeFile::reasonText(errno != 0 ? errno : EACCES));
        return false;
    }
    for (const QString& made : missing)
        if (const int error = SafeFile::syncFolder(QFileInfo(made).path()); error != 0)
        {
            noteFailure(reason, made, SafeFile::reasonText(error));
            return false;
        }
    return true;
}
} // namespace

bool copyDir(const QString& source, const QString& destination, bool overrideExisting, QString* reason)
{
    const QFileInfo sourceInfo(source);
    if (!isRealDir(sourceInfo))
    {
        noteFailure(reason, source, SafeFile::reasonText(sourceInfo.exists() ? ENOTDIR : ENOENT));
        return false;
    }
    QDir sourceDir(source);
    if (!makeFolder(destination, reason)) return false;

    bool ok = true;
    const QFileInfoList folders = sourceDir.entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& folder : folders)
    {
        if (folder.isSymLink()) continue;
        const QString target = destination + "/" + folder.fileName();
        if (!copyDir(source + "/" + folder.fileName(), target, overrideExisting, reason)) ok = false;
    }
    const QFileInfoList files =
        sourceDir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& file : files)
    {
        if (file.isSymLink()) continue;
        const QString target = destination + "/" + file.fileName();
        const QFileInfo targetInfo(target);
        if (targetInfo.exists() || targetInfo.isSymLink())
        {
            // A link in the way goes itself; the copy never writes through it.
            if (!overrideExisting || !removeName(targetInfo))
            {
                noteFailure(reason, target, SafeFile::reasonText(EEXIST));
                ok = false;
                continue;
            }
        }
        // Each file reaches the disk whole before its name appears, as every save does.
        const SafeFile::SOutcome outcome = SafeFile::copy(file.absoluteFilePath(), target);
        if (!outcome.ok())
        {
            noteFailure(reason, target, outcome.reason);
            ok = false;
        }
    }
    return ok;
}

bool removeDir(const QString& dirName)
{
    if (!isRemovablePath(dirName)) return false;
    const QFileInfo info(dirName);
    if (info.isSymLink()) return removeName(info); // the link goes, its target stays
    if (!info.exists()) return true;
    if (!info.isDir()) return false;

    const QFileInfoList entries = QDir(dirName).entryInfoList(kAllEntries, QDir::DirsFirst);
    for (const QFileInfo& entry : entries)
    {
        const bool removed =
            isRealDir(entry) ? removeDir(dirName + "/" + entry.fileName()) : removeName(entry);
        if (!removed) return false;
    }
    return QDir().rmdir(dirName);
}

bool removeAllFilesInDir(const QString& dirName)
{
    if (!isRemovablePath(dirName)) return false;
    const QFileInfo info(dirName);
    if (!info.exists() || !isRealDir(info)) return !info.exists();
    const QFileInfoList entries = QDir(dirName).entryInfoList(kAllEntries, QDir::DirsFirst);
    for (const QFileInfo& entry : entries)
        if (!isRealDir(entry) && !removeName(entry)) return false;
    return true;
}
