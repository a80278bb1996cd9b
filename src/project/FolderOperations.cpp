#include "project/FolderOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

bool copyDir(const QString& source, const QString& destination, bool overrideExisting)
{
    const QFileInfo sourceInfo(source);
    if (!isRealDir(sourceInfo)) return false;
    QDir sourceDir(source);
    if (!QDir().mkpath(destination)) return false;

    bool ok = true;
    const QFileInfoList folders = sourceDir.entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& folder : folders)
    {
        if (folder.isSymLink()) continue;
        const QString target = destination + "/" + folder.fileName();
        if (!QDir().mkpath(target) || !copyDir(source + "/" + folder.fileName(), target, overrideExisting))
            ok = false;
    }
    const QFileInfoList files =
        sourceDir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& file : files)
    {
        if (file.isSymLink()) continue;
        const QString target = destination + "/" + sourceDir.relativeFilePath(file.absoluteFilePath());
        const QFileInfo targetInfo(target);
        if ((targetInfo.exists() || targetInfo.isSymLink()) && overrideExisting) removeName(targetInfo);
        if (!QFile::copy(file.absoluteFilePath(), target)) ok = false;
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
