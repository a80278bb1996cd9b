#pragma once
// Faults at every step of a project save. While a CSaveStepFaults lives, SafeFile's step hook
// counts every step the writers take (a file's content, a flush, a rename) and, at the
// chosen one, either makes it fail as the system would (ENOSPC when a file's content
// starts, EIO for a flush or a rename) or copies the project's folder as it is on the disk
// at that moment: what a process killed just there leaves behind. In that copy SafeFile's
// temporary files carry the id of no running process, as they would after the kill.

#include "engine/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <unistd.h>
#include <utility>
#include <vector>

enum class ESaveFault
{
    eCount, // only count the steps
    eFail,
    eKill,
};

class CSaveStepFaults
{
public:
    // Strikes at step (counted from 0) of whatever saves run while the object lives.
    CSaveStepFaults(int step, ESaveFault fault, const QString& projectFolder = QString(),
                    const QString& killedCopy = QString())
        : m_step(step), m_fault(fault), m_folder(projectFolder), m_copy(killedCopy)
    {
        active().store(this);
        SafeFile::setStepHook(&hook);
    }
    ~CSaveStepFaults()
    {
        SafeFile::setStepHook(nullptr);
        active().store(nullptr);
    }
    CSaveStepFaults(const CSaveStepFaults&) = delete;
    CSaveStepFaults& operator=(const CSaveStepFaults&) = delete;

    int steps() const { return m_steps; }
    // The kind and path of every step counted, in order.
    const std::vector<std::pair<SafeFile::EStep, QString>>& seen() const { return m_seen; }
    bool struck() const { return m_struck; }
    // "write", "file flush", "folder flush" or "rename" and the path of the step struck.
    QString strikeText() const { return m_strike; }

    // A process id that no process has: the kernel's ids stay below 2^22.
    static QString deadPid() { return QStringLiteral("999999999"); }

    // Copies the tree from into to (made) as it is, leaving links out.
    static void copyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        const QString own = QStringLiteral("-%1-").arg(::getpid());
        const QString dead = "-" + deadPid() + "-";
        const QFileInfoList entries = QDir(from).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries)
        {
            if (entry.isSymLink()) continue;
            QString name = entry.fileName();
            if (name.startsWith(SafeFile::temporaryPrefix())) name.replace(own, dead);
            if (entry.isDir())
                copyTree(entry.absoluteFilePath(), to + "/" + name);
            else
                QFile::copy(entry.absoluteFilePath(), to + "/" + name);
        }
    }

private:
    static std::atomic<CSaveStepFaults*>& active()
    {
        static std::atomic<CSaveStepFaults*> current{nullptr};
        return current;
    }
    static int hook(SafeFile::EStep step, const QString& path)
    {
        CSaveStepFaults* self = active().load();
        if (self == nullptr) return 0;
        const std::lock_guard lock(self->m_mutex);
        const int index = self->m_steps++;
        if (self->m_fault == ESaveFault::eCount) self->m_seen.emplace_back(step, path);
        if (self->m_fault == ESaveFault::eCount || index != self->m_step) return 0;
        self->m_struck = true;
        static const char* const kNames[] = {"write", "file flush", "folder flush", "rename"};
        self->m_strike = QString::fromLatin1(kNames[int(step)]) + " " + path;
        if (self->m_fault == ESaveFault::eKill)
        {
            copyTree(self->m_folder, self->m_copy);
            return 0;
        }
        return step == SafeFile::EStep::eWrite ? ENOSPC : EIO;
    }

    std::mutex m_mutex;
    int m_steps = 0;
    int m_step;
    ESaveFault m_fault;
    QString m_folder;
    QString m_copy;
    bool m_struck = false;
    QString m_strike;
    std::vector<std::pair<SafeFile::EStep, QString>> m_seen;
};

// A template for QTemporaryDir on a file system in memory where there is one: the step
// tables flush hundreds of files, which costs nothing there.
inline QString InMemoryScratch()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString name = QStringLiteral("/nivorel-save-faults-XXXXXX");
    return shm.isDir() && shm.isWritable() ? shm.filePath() + name : QDir::tempPath() + name;
}

// The entries of folder that a finished save or open leaves besides the names in keep: the
// leftovers of an interrupted save (generations, staged buffer files, temporary files).
inline QStringList SaveLeftovers(const QString& folder)
{
    QStringList found;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries)
    {
        const QString name = entry.fileName();
        if (name.contains(".~") || name.startsWith(SafeFile::temporaryPrefix()) || name.endsWith(".staged") ||
            name.contains(".nivorel-new") || name.contains(".nivorel-old") || name.contains(".new-"))
            found << entry.absoluteFilePath();
        if (entry.isDir() && !entry.isSymLink()) found << SaveLeftovers(entry.absoluteFilePath());
    }
    return found;
}
