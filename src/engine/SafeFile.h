#pragma once
// The one way user files (images, presets, projects, INI files, data buffers) reach the
// disk. The new content goes into a temporary file of our own beside the target, is
// flushed to the disk and checked for its full size, and only then renamed over the old
// file in one step: a full disk, a failing drive or a killed process leaves the old file
// as it was. The replaced file keeps its mode, a symbolic link keeps pointing at the file
// it names (that file is replaced), and a write-protected file is only replaced when the
// caller says so. Temporary files that a killed writer left in a folder are removed at
// the next save there.

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

class QSettings;

namespace SafeFile
{
enum class EResult
{
    eWritten,
    eWriteProtected, // the target exists and is write-protected; nothing was written
    eFailed          // nothing was replaced; the reason says why
};

enum EFlag
{
    eReplaceWriteProtected = 0x1, // the user agreed to replace a write-protected file
    eNoDiskSync = 0x2,            // frequent, unimportant files: no wait for the drive (a power
                                  // cut may lose the new content; a crash never half-writes it)
};

struct SOutcome
{
    EResult result = EResult::eFailed;
    int error = 0;  // errno of the failing step (ENOSPC for a full disk), 0 when none
    QString reason; // for the user: "Datenträger voll" or the system's text
    bool ok() const { return result == EResult::eWritten; }
};

// Writes bytes to path as described above.
SOutcome write(const QString& path, const QByteArray& bytes, int flags = 0);

// Copies the file source to target as write() writes bytes: streamed into a temporary
// file beside the target, flushed and checked against the source's size, then renamed. A
// new target gets the source's permission bits (under the umask). A source that is no
// plain file, or a link, is refused.
SOutcome copy(const QString& source, const QString& target, int flags = 0);

// Flushes a folder's entries (names made, renamed or removed in it) to the disk; the
// errno of the failure, 0 when done.
int syncFolder(const QString& folder);

// The outcome of this thread's last write() or copy(), for callers whose own interface
// only says whether it worked.
SOutcome lastOutcome();

// Writes an INI file with exactly the keys fill sets, through write().
SOutcome writeIni(const QString& path, const std::function<void(QSettings&)>& fill, int flags = 0);
// The same, but fill may refuse: when it returns false nothing is written and the outcome
// is eFailed with the error ECANCELED.
SOutcome writeIniIf(const QString& path, const std::function<bool(QSettings&)>& fill, int flags = 0);
// Writes the INI file with the keys it holds now, as change leaves them.
SOutcome updateIni(const QString& path, const std::function<void(QSettings&)>& change, int flags = 0);

// How many write() and copy() calls of any thread have failed since the program started; a caller
// that lets others write (project participants) compares it before and after.
unsigned failedWriteCount();
// The outcome of the latest write() or copy() of any thread that failed (workers write
// for the caller that asks).
SOutcome lastFailure();

// The file a write to path replaces: path itself, or the file a symbolic link at path
// (and any link it names) finally points at.
QString resolvedTarget(const QString& path);
// True when path (after following links) exists and the program may not write it.
bool isWriteProtected(const QString& path);

// Temporary files of this program start with this prefix, followed by the writer's
// process id: ".nivorel-save-<pid>-XXXXXX".
QString temporaryPrefix();
// True when pid is no running process and not this one: what such a writer left is stale.
bool processGone(qint64 pid);
// Removes the temporary files in folder that writers no longer running left behind;
// returns how many were removed. write() calls it for the target's folder.
int removeStaleTemporaries(const QString& folder);

// The user-facing text for an errno value ("Datenträger voll" for ENOSPC/EDQUOT, "Nicht
// genug Arbeitsspeicher" for ENOMEM, else the system's message).
QString reasonText(int error);

// A message followed by its reason in brackets; the message alone when there is none.
QString withReason(const QString& message, const QString& reason);

// While one exists on a thread, write() on that thread may replace write-protected files
// (the caller has asked the user). For writers whose interface carries no flags.
class CAllowReplaceWriteProtected
{
public:
    CAllowReplaceWriteProtected();
    ~CAllowReplaceWriteProtected();
    CAllowReplaceWriteProtected(const CAllowReplaceWriteProtected&) = delete;
    CAllowReplaceWriteProtected& operator=(const CAllowReplaceWriteProtected&) = delete;

private:
    bool m_bPrevious;
};

// The system call that puts bytes into the temporary file; tests install one that stops
// early with an error to see the failure paths. Null restores ::write.
using WriteFn = ssize_t (*)(int fd, const void* data, size_t size);
void setWriteFunction(WriteFn write);

// Renames from to to (the rename system call: atomic, replaces a file or an empty
// folder); the errno of the failure, 0 when done.
int renameEntry(const QString& from, const QString& to);

// Flushes every plain file and folder of the tree below folder (and folder itself) to the
// disk, never following a link; the errno of the first failure, 0 when all are durable.
// The files are flushed side by side on helper threads (the step hook runs on them), the
// folders after all files.
int syncTree(const QString& folder);

// Deletes the plain files of the tree below folder (never through a link) side by side on
// helper threads, which a journalling file system does in a fraction of the time of one
// deletion after another. Folders, links and files that could not be deleted stay.
void removeTreeFiles(const QString& folder);

// While one exists (on any thread), write() and copy() into files below folder leave out
// their own flush to the disk: the owner flushes the finished set once with syncTree()
// before it depends on it. Writes elsewhere are not affected.
class CDeferredSync
{
public:
    explicit CDeferredSync(const QString& folder);
    ~CDeferredSync();
    CDeferredSync(const CDeferredSync&) = delete;
    CDeferredSync& operator=(const CDeferredSync&) = delete;

private:
    QString m_folder;
};

// The steps of a write that a test may fail or watch: the start of a file's content (path
// is the target), a file's flush (the target, or the file syncTree flushes), a folder's
// flush, and a rename (path is the new name; renameEntry goes through it as well).
enum class EStep
{
    eWrite,
    eFileSync,
    eFolderSync,
    eRename,
};
// Called before each step on the thread that takes it: 0 lets the step go on, an errno
// makes it fail as the system would with that error. Null removes the hook.
using StepHook = int (*)(EStep step, const QString& path);
void setStepHook(StepHook hook);
} // namespace SafeFile
