/*
 * Saves a participant's files into a subfolder of the data folder. The caller's callback writes
 * them into a hidden temporary sibling folder, and each finished file is then renamed over its
 * counterpart. First the name is checked, the target must be absent or a real folder, and the data
 * folder is created when needed. Only names listed in ownNames are moved, removed as stale or
 * cleaned out of the temporary folder, so other files in either folder survive. Each failure path
 * removes the temporary folder's own files and returns false with a reason.
 */
#include "model/DataSubfolder.h"

#include "engine/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Removes the temporary folder's own files and then the folder itself (never recursive).
void removeScratch(const QString& folder, const QStringList& names)
{
    // Only the listed names are removed; if anything else is in the folder, rmdir fails and the
    // folder stays.
    for (const QString& name : names)
        QFile::remove(folder + "/" + name);
    QDir().rmdir(folder);
}
} // namespace

bool WriteDataSubfolder(const QString& dataFolder, const QString& subfolder, const QStringList& ownNames,
                        const std::function<bool(const QString& folder, QString& error)>& write, QString& error)
{
    error.clear();
    // A slash, "." or ".." would put the target somewhere other than a child of dataFolder; for
    // example "../x" is rejected here.
    if (subfolder.isEmpty() || subfolder.contains('/') || subfolder == "." || subfolder == "..")
    {
        error = QStringLiteral("invalid folder name");
        return false;
    }
    const QString target = dataFolder + "/" + subfolder;
    const QFileInfo targetInfo(target);
    if (targetInfo.isSymLink() || (targetInfo.exists() && !targetInfo.isDir()))
    {
        error = QStringLiteral("%1 is not a plain folder").arg(target);
        return false;
    }
    if (!QFileInfo(dataFolder).isDir() && !QDir().mkpath(dataFolder))
    {
        error = QStringLiteral("cannot create %1").arg(dataFolder);
        return false;
    }

    QTemporaryDir scratch(dataFolder + "/." + subfolder + ".new-XXXXXX");
    if (!scratch.isValid())
    {
        error = QStringLiteral("cannot create a folder in %1").arg(dataFolder);
        return false;
    }
    // Auto-removal is off because QTemporaryDir would delete recursively; removeScratch deletes
    // only the listed names instead.
    scratch.setAutoRemove(false);
    const QString temp = scratch.path();
    if (!write(temp, error))
    {
        if (error.isEmpty()) error = QStringLiteral("writing %1 failed").arg(subfolder);
        removeScratch(temp, ownNames);
        return false;
    }
    QStringList written;
    // Only regular files the callback actually created are swapped in; a listed name that is
    // missing or a symlink counts as not written and is removed from the target below.
    for (const QString& name : ownNames)
    {
        const QFileInfo info(temp + "/" + name);
        if (info.isFile() && !info.isSymLink()) written << name;
    }
    if (!targetInfo.exists() && !QDir().mkdir(target))
    {
        error = QStringLiteral("cannot create %1").arg(target);
        removeScratch(temp, ownNames);
        return false;
    }
    // Every new file is complete: swap them in one by one (a rename replaces atomically).
    for (const QString& name : written)
    {
        const QString from = temp + "/" + name;
        const QString to = target + "/" + name;
        if (SafeFile::renameEntry(from, to) != 0)
        {
            error = QStringLiteral("cannot replace %1").arg(to);
            removeScratch(temp, ownNames);
            return false;
        }
    }
    // Own files of an earlier save that this save did not write.
    for (const QString& name : ownNames)
    {
        if (written.contains(name)) continue;
        const QFileInfo stale(target + "/" + name);
        // QFile::remove on a symlink deletes the link itself, not what it points to.
        if (stale.isFile() || stale.isSymLink()) QFile::remove(stale.filePath());
    }
    removeScratch(temp, ownNames);
    return true;
}
