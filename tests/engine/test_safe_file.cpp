/*
 * Runs SafeFile's writes, copies, ini saves and tree flushes in a temporary folder, comparing
 * content, modes and leftover temporary files with what must hold after success and after failure.
 * The helpers prepare and read files with plain Qt and POSIX calls, so the expected state does not
 * depend on the code being tested. Failures come from a limited amount of room, a replaced write
 * function in a forked child, a step hook that returns an error, and a small mounted file system.
 * The tree test shares a recorded step list with its hook, so it installs the hook just around
 * each flush and clears the list between runs.
 */
#include "SafeFileTesting.h"

#include "engine/SafeFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>
#include <mutex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as a marker text, so it is told apart from an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // chmod ignores the umask, unlike the mode given at creation: 0664 stays 0664 under a umask of
    // 022, where a created file would end up as 0644.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

mode_t modeOf(const QString& path)
{
    struct stat st{};
    // stat follows links, so a link gives its target's mode. The mask drops the file type: a
    // regular file's 0100640 becomes 0640. A failed stat gives 0.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

QStringList temporaries(const QString& folder)
{
    // Hidden entries are asked for because entryList otherwise leaves out names that start with a
    // dot. Subfolders are not searched, so each folder has to be asked for separately.
    return QDir(folder).entryList({SafeFile::temporaryPrefix() + "*"}, QDir::Files | QDir::Hidden);
}

// The alphabet over and over: byte 25 is 'z', byte 26 is 'a' again. A shorter pattern is the
// beginning of a longer one, so two of them differ in length alone.
QByteArray pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

class SafeFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an invalid
    // folder.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString file(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};
} // namespace

TEST_F(SafeFileTest, WritesNewAndReplacesOldFiles)
{
    const QString path = file("new.bin");
    ASSERT_TRUE(SafeFile::write(path, "first").ok());
    EXPECT_EQ(readAll(path), "first");
    // The umask can only be read by setting it, so it is set to 022 and put back at once. With a
    // mask of 022 the expected mode is 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(modeOf(path), 0666 & ~mask); // a new file gets the usual mode, not 0600

    ASSERT_TRUE(SafeFile::write(path, "second, longer").ok());
    EXPECT_EQ(readAll(path), "second, longer");
    ASSERT_TRUE(SafeFile::write(path, QByteArray()).ok());
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_TRUE(temporaries(m_dir.path()).isEmpty());
}

// However early or late the drive fills up, the old file stays byte for byte and the
// reason is a full disk.
TEST_F(SafeFileTest, AFullDiskKeepsTheOldFile)
{
    const QString path = file("photo.tif");
    const QByteArray old = pattern(3000);
    put(path, old, 0640);
    // From no room at all to one byte short of the 100000 that are written.
    for (long long room : {0LL, 1LL, 4095LL, 99999LL})
    {
        SCOPED_TRACE(room);
        const CDiskFullAfter full(room);
        const SafeFile::SOutcome outcome = SafeFile::write(path, pattern(100000));
        EXPECT_EQ(outcome.result, SafeFile::EResult::eFailed);
        EXPECT_EQ(outcome.error, ENOSPC);
        EXPECT_EQ(outcome.reason, "Datenträger voll");
        EXPECT_EQ(readAll(path), old);
        EXPECT_EQ(modeOf(path), mode_t(0640));
        EXPECT_TRUE(temporaries(m_dir.path()).isEmpty());
    }
    // Room for all of it: written.
    const CDiskFullAfter full(100000);
    EXPECT_TRUE(SafeFile::write(path, pattern(100000)).ok());
    EXPECT_EQ(readAll(path), pattern(100000));
}

// A copy goes the same way as a write: whole and flushed, or not at all.
TEST_F(SafeFileTest, CopiesAreWholeOrNotThere)
{
    const QString source = file("undo.dat");
    put(source, pattern(3 << 20), 0640); // more than one chunk of the copy
    const QString target = file("copy.dat");
    ASSERT_TRUE(SafeFile::copy(source, target).ok());
    EXPECT_EQ(readAll(target), pattern(3 << 20));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // A new copy takes the source's mode less the umask: 0640 stays 0640 under 022 and becomes
    // 0600 under 077.
    EXPECT_EQ(modeOf(target), mode_t(0640 & ~mask));

    const QString old = file("old.dat");
    put(old, "the old copy", 0600);
    // The last value is 3145727, one byte less than the source holds, so the copy fails at its
    // very end.
    for (long long room : {0LL, 4096LL, (3LL << 20) - 1})
    {
        SCOPED_TRACE(room);
        const unsigned failuresBefore = SafeFile::failedWriteCount();
        const CDiskFullAfter full(room);
        const SafeFile::SOutcome outcome = SafeFile::copy(source, old);
        EXPECT_EQ(outcome.error, ENOSPC);
        EXPECT_EQ(outcome.reason, "Datenträger voll");
        EXPECT_EQ(readAll(old), "the old copy");
        // Compared before the next copy, which fails too and must not be part of this difference.
        EXPECT_EQ(SafeFile::failedWriteCount(), failuresBefore + 1);
        // Here there is no old target to keep, so a failure must leave no file at all, not even an
        // empty one.
        EXPECT_FALSE(SafeFile::copy(source, file("new.dat")).ok());
        EXPECT_FALSE(QFileInfo::exists(file("new.dat")));
        EXPECT_TRUE(temporaries(m_dir.path()).isEmpty());
    }

    // Only plain files are copied, and a link is not followed.
    EXPECT_EQ(SafeFile::copy(file("missing"), file("x")).error, ENOENT);
    EXPECT_EQ(SafeFile::copy(m_dir.path(), file("x")).error, EISDIR);
    ASSERT_EQ(::symlink(QFile::encodeName(source).constData(), QFile::encodeName(file("link")).constData()),
              0);
    // The link's target was copied without trouble above, so it is the link itself that is
    // refused.
    EXPECT_FALSE(SafeFile::copy(file("link"), file("x")).ok());
    EXPECT_FALSE(QFileInfo::exists(file("x")));
}

TEST_F(SafeFileTest, TheReplacedFileKeepsItsMode)
{
    // Under a umask of 022 a new file would get 0644, which is none of these, so a mode that was
    // not carried over shows up.
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755), mode_t(0664)})
    {
        SCOPED_TRACE(mode);
        // Base 8 gives names such as m600, one file for each mode.
        const QString path = file(QString("m%1").arg(mode, 0, 8));
        put(path, "old", mode);
        ASSERT_TRUE(SafeFile::write(path, "new").ok());
        EXPECT_EQ(readAll(path), "new");
        EXPECT_EQ(modeOf(path), mode);
    }
}

TEST_F(SafeFileTest, AWriteProtectedFileIsOnlyReplacedWhenAllowed)
{
    const QString path = file("protected.png");
    put(path, "keep me", 0444);
    ASSERT_TRUE(SafeFile::isWriteProtected(path));

    const SafeFile::SOutcome refused = SafeFile::write(path, "new");
    EXPECT_EQ(refused.result, SafeFile::EResult::eWriteProtected);
    EXPECT_EQ(refused.reason, "Datei ist schreibgeschützt");
    EXPECT_EQ(readAll(path), "keep me");

    EXPECT_TRUE(SafeFile::write(path, "by flag", SafeFile::eReplaceWriteProtected).ok());
    EXPECT_EQ(readAll(path), "by flag");
    // Still 0444 after the replacement, so the next write meets a protected file again.
    EXPECT_EQ(modeOf(path), mode_t(0444));
    {
        // The permission ends with this object: the same write without a flag is refused after the
        // block.
        const SafeFile::CAllowReplaceWriteProtected allowed;
        EXPECT_TRUE(SafeFile::write(path, "by scope").ok());
    }
    EXPECT_EQ(readAll(path), "by scope");
    EXPECT_EQ(SafeFile::write(path, "again").result, SafeFile::EResult::eWriteProtected);
}

TEST_F(SafeFileTest, WritesThroughSymbolicLinks)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("real"));
    const QString real = file("real/picture.jpg");
    put(real, "old", 0600);
    const QString link = file("link.jpg");
    const QString chain = file("chain.jpg");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(QFile::link(link, chain));

    // chain.jpg leads to link.jpg and that to real/picture.jpg. Renaming a new file onto chain.jpg
    // would replace the link and leave the picture old, so the links are checked as well as the
    // content.
    ASSERT_TRUE(SafeFile::write(chain, "through two links").ok());
    EXPECT_TRUE(QFileInfo(chain).isSymLink());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(real), "through two links");
    EXPECT_EQ(modeOf(real), mode_t(0600));
    EXPECT_TRUE(temporaries(m_dir.path()).isEmpty());
    // The temporary file could have been made beside the link or beside the real file, so both
    // folders are looked at.
    EXPECT_TRUE(temporaries(file("real")).isEmpty());

    // A link to a file not there yet creates that file.
    const QString dangling = file("dangling.jpg");
    ASSERT_TRUE(QFile::link(file("real/later.jpg"), dangling));
    ASSERT_TRUE(SafeFile::write(dangling, "later").ok());
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(readAll(file("real/later.jpg")), "later");

    // Links that point at each other are an error, not an endless walk.
    ASSERT_TRUE(QFile::link(file("loopB"), file("loopA")));
    ASSERT_TRUE(QFile::link(file("loopA"), file("loopB")));
    EXPECT_EQ(SafeFile::write(file("loopA"), "x").error, ELOOP);
}

TEST_F(SafeFileTest, NoRegularFileNoFolderNoWrite)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("folder.tif"));
    EXPECT_EQ(SafeFile::write(file("folder.tif"), "x").error, EISDIR);
    EXPECT_EQ(SafeFile::write(file("missing/x.tif"), "x").error, ENOENT);
    EXPECT_EQ(SafeFile::write(QString(), "x").result, SafeFile::EResult::eFailed);
}

// A writer killed in the middle leaves the old file and its temporary file; the next
// save in that folder removes the temporary file.
TEST_F(SafeFileTest, AKilledWriterLeavesTheOldFileAndTheNextSaveCleansUp)
{
    const QString path = file("result.tiff");
    const QByteArray old = pattern(5000);
    put(path, old);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Writes part of the file, tells the parent and waits to be killed.
        static int s_ready = -1;
        // The lambda below captures nothing, so the pipe's descriptor reaches it through this
        // static.
        s_ready = ready[1];
        // Set after the fork, in the child's own copy of memory: the parent's later save keeps its
        // usual write function.
        SafeFile::setWriteFunction(
            [](int fd, const void* data, size_t size) -> ssize_t
            {
                // Half of what is offered goes to the file before the byte is sent, so the parent
                // finds a partly written temporary file.
                const ssize_t n = ::write(fd, data, size / 2);
                const char c = 'w';
                (void)::write(s_ready, &c, 1);
                // The child never gets out of this call. SIGKILL cannot be caught, so none of its
                // cleanup runs.
                for (;;)
                    ::pause();
                return n;
            });
        SafeFile::write(path, pattern(400000));
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    // Blocks until the child is in the middle of its write. The parent has closed its own writing
    // end, so a child that dies early ends the read with 0 instead of leaving it waiting forever.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(temporaries(m_dir.path()).size(), 1); // it is being written now
    ::kill(child, SIGKILL);
    int status = 0;
    // Waiting also removes the zombie, so the child's process id is no longer in use when the next
    // save runs.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(readAll(path), old);
    const QStringList left = temporaries(m_dir.path());
    ASSERT_EQ(left.size(), 1);
    EXPECT_GT(QFileInfo(file(left[0])).size(), 0);

    // Another file of this process being written at the same time stays.
    const QString ours = file(SafeFile::temporaryPrefix() + QString::number(::getpid()) + "-busy01");
    // The name carries this process's id, while the leftover file comes from the child: the save
    // has to tell the two apart.
    put(ours, "in progress");
    ASSERT_TRUE(SafeFile::write(file("other.png"), "next save").ok());
    EXPECT_EQ(temporaries(m_dir.path()), QStringList{QFileInfo(ours).fileName()});
    EXPECT_EQ(readAll(path), old);
}

TEST_F(SafeFileTest, IniFilesGoTheSameWay)
{
    const QString path = file("options.ini");
    put(path, "[old]\nkey=1\n", 0600);
    // The callback's settings make up the whole new file; nothing is merged in from the old one,
    // so old/key is gone afterwards.
    ASSERT_TRUE(SafeFile::writeIni(path, [](QSettings& s) { s.setValue("group/value", 42); }).ok());
    EXPECT_EQ(modeOf(path), mode_t(0600));
    const QSettings read(path, QSettings::IniFormat);
    EXPECT_EQ(read.value("group/value").toInt(), 42);
    EXPECT_FALSE(read.contains("old/key"));

    const QByteArray before = readAll(path);
    // Five bytes do not even hold the "[General]" heading that QSettings writes above a key
    // without a group.
    const CDiskFullAfter full(5);
    const SafeFile::SOutcome outcome = SafeFile::writeIni(path, [](QSettings& s) { s.setValue("a", "b"); });
    EXPECT_EQ(outcome.error, ENOSPC);
    EXPECT_EQ(readAll(path), before);
}

// The real thing where the test may mount a small file system (as root).
TEST_F(SafeFileTest, ARealFullFileSystemKeepsTheOldFile)
{
    const QString mountPoint = file("small");
    ASSERT_TRUE(QDir(m_dir.path()).mkpath("small"));
    // 64k is 65536 bytes: the old 20000 fit, 200000 never do, and 30000 fit even while the old
    // file is still there beside them.
    const CSmallFileSystem small(mountPoint, "64k");
    if (!small.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    const QString path = mountPoint + "/photo.png";
    const QByteArray old = pattern(20000);
    put(path, old);
    const SafeFile::SOutcome outcome = SafeFile::write(path, pattern(200000));
    EXPECT_EQ(outcome.error, ENOSPC);
    EXPECT_EQ(outcome.reason, "Datenträger voll");
    EXPECT_EQ(readAll(path), old);
    EXPECT_TRUE(temporaries(mountPoint).isEmpty());
    EXPECT_TRUE(SafeFile::write(path, pattern(30000)).ok()); // what fits is written
    EXPECT_EQ(readAll(path), pattern(30000));
}

namespace
{
// The steps syncTree takes, in the order they start; a flush of the file named "fail" fails.
std::mutex g_treeStepsMutex;
std::vector<std::pair<SafeFile::EStep, QString>> g_treeSteps;
int recordTreeStep(SafeFile::EStep step, const QString& path)
{
    // Files are flushed side by side, so the hook can be called from several threads at once.
    const std::lock_guard lock(g_treeStepsMutex);
    g_treeSteps.emplace_back(step, path);
    // A result other than 0 stands for a failed step. Only the file step is hit: flushing the
    // folder that holds "fail" still gives 0.
    return step == SafeFile::EStep::eFileSync && path.endsWith("/fail") ? EIO : 0;
}
} // namespace

// Every plain file of the tree is flushed once (side by side), never through a link, and
// only then the folders, each after the folders below it; a failed flush is the result.
// Deleting the tree's files side by side leaves folders, links and what links point at.
TEST_F(SafeFileTest, TreesAreFlushedFilesFirstAndTheirFilesDeletedSideBySide)
{
    const QString root = file("tree");
    ASSERT_TRUE(QDir().mkpath(root + "/a/b"));
    ASSERT_TRUE(QDir().mkpath(root + "/c"));
    QStringList files;
    for (int i = 0; i < 40; ++i)
    {
        // Spreads the files over three folders: 14 in the root, 13 in a/b and 13 in c. Folder a
        // holds no plain file, just b and the link.
        const QString folder = i % 3 == 0 ? root : i % 3 == 1 ? root + "/a/b" : root + "/c";
        files << folder + QString("/f%1").arg(i);
        put(files.back(), pattern(100 + i));
    }
    put(file("outside"), "kept");
    ASSERT_TRUE(QFile::link(file("outside"), root + "/a/link"));

    SafeFile::setStepHook(&recordTreeStep);
    EXPECT_EQ(SafeFile::syncTree(root), 0);
    SafeFile::setStepHook(nullptr);
    QStringList flushed, folders;
    for (const auto& [step, path] : g_treeSteps)
    {
        if (step == SafeFile::EStep::eFileSync)
        {
            EXPECT_TRUE(folders.isEmpty()) << "a file flushed after a folder: " << path.toStdString();
            flushed << path;
        }
        // cleanPath removes a trailing slash and the like, so the paths can be compared as text
        // below.
        if (step == SafeFile::EStep::eFolderSync) folders << QDir::cleanPath(path);
    }
    // The order among the files is not fixed, so both lists are sorted. Comparing whole lists also
    // finds a file flushed twice, or the link or its target among them.
    flushed.sort();
    files.sort();
    EXPECT_EQ(flushed, files);
    // The root, a, a/b and c.
    ASSERT_EQ(folders.size(), 4);
    EXPECT_LT(folders.indexOf(root + "/a/b"), folders.indexOf(root + "/a"));
    EXPECT_EQ(folders.back(), root);

    // The first run's folder steps would otherwise trip the check after the second run.
    g_treeSteps.clear();
    put(root + "/c/fail", "x");
    SafeFile::setStepHook(&recordTreeStep);
    EXPECT_EQ(SafeFile::syncTree(root), EIO);
    SafeFile::setStepHook(nullptr);
    for (const auto& [step, path] : g_treeSteps)
        EXPECT_NE(step, SafeFile::EStep::eFolderSync) << "a folder flushed after a failed file";
    g_treeSteps.clear();

    SafeFile::removeTreeFiles(root);
    for (const QString& path : std::as_const(files))
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // Neither the link nor the file it points at may go, since only the tree's own plain files are
    // deleted.
    EXPECT_TRUE(QFileInfo(root + "/a/link").isSymLink());
    EXPECT_TRUE(QFileInfo(root + "/a/b").isDir());
    EXPECT_EQ(readAll(file("outside")), "kept");
}
