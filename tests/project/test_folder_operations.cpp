/*
 * Tests the folder helpers on real temporary trees. copyDir copies hidden entries and nested
 * folders, and reports a failing path through its reason argument. Without override it keeps
 * existing files but still adds new ones. removeDir and removeAllFilesInDir delete symbolic links
 * rather than what they name, refuse empty, relative and root paths, and fail at an entry that
 * cannot be deleted.
 */
#include "ProjectTestSupport.h"
#include "SafeFileTesting.h"
#include "project/FolderOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// source/a.txt, source/.hidden, source/sub/b.dat, source/.hsub/c.ini
QString makeSource(const QTemporaryDir& dir)
{
    // The tree mixes visible and hidden files and folders, so each test can see whether
    // dot-entries are copied or removed.
    const QString source = dir.filePath("source");
    writeText(source + "/a.txt", "a");
    writeText(source + "/.hidden", "h");
    writeText(source + "/sub/b.dat", "b");
    writeText(source + "/.hsub/c.ini", "c");
    return source;
}
} // namespace

TEST(FolderOperations, CopyCreatesTheDestinationAndCopiesHiddenEntries)
{
    QTemporaryDir dir;
    const QString source = makeSource(dir);
    // Two missing levels above the target check that the copy makes the whole chain of folders.
    const QString target = dir.filePath("new/deeper/target");
    ASSERT_TRUE(copyDir(source, target, false));
    for (const char* name : {"/a.txt", "/.hidden", "/sub/b.dat", "/.hsub/c.ini"})
        EXPECT_EQ(readText(target + name), readText(source + name)) << name;
    // A missing source fails without leaving a target folder behind.
    EXPECT_FALSE(copyDir(dir.filePath("missing"), dir.filePath("t2"), false));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("t2")));
}

// Every file of a copy is written as a save writes: a full drive fails the copy with its
// reason, and no file is left half written under its name.
TEST(FolderOperations, AFullDiskFailsTheCopyWithItsReason)
{
    QTemporaryDir dir;
    const QString source = makeSource(dir);
    // This file alone is twice the 100000 passed to CDiskFullAfter below, so the copy fails on it
    // and not on the four small files.
    writeText(source + "/sub/big.dat", QByteArray(200000, 'x'));
    const QString target = dir.filePath("target");
    QString reason;
    {
        const CDiskFullAfter full(100000);
        EXPECT_FALSE(copyDir(source, target, false, &reason));
    }
    // The reason is the target path of the failed file, a colon and the message.
    EXPECT_EQ(reason, target + "/sub/big.dat: Datenträger voll");
    EXPECT_FALSE(QFileInfo::exists(target + "/sub/big.dat"));
    // Which small files were copied before the failure is not fixed, so only those present are
    // compared.
    for (const char* name : {"/a.txt", "/.hidden", "/sub/b.dat", "/.hsub/c.ini"})
    {
        if (QFileInfo::exists(target + name))
        {
            EXPECT_EQ(readText(target + name), readText(source + name)) << name;
        }
    }
    // Nothing matching this pattern, hidden files included, is left in the folder where the write
    // failed.
    EXPECT_TRUE(QDir(target + "/sub").entryList({".nivorel-save-*"}, QDir::Files | QDir::Hidden).isEmpty());

    // A destination that cannot be made is named too.
    writeText(dir.filePath("plain"), "a file");
    reason.clear();
    // A plain file in the path makes the destination folders impossible to create.
    EXPECT_FALSE(copyDir(source, dir.filePath("plain/target"), false, &reason));
    EXPECT_TRUE(reason.startsWith(dir.filePath("plain/target"))) << reason.toStdString();

    // With room again, the copy is whole.
    reason.clear();
    // Override is needed here because the failed attempt already left some files in target.
    EXPECT_TRUE(copyDir(source, target, true, &reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_EQ(readText(target + "/sub/big.dat"), QByteArray(200000, 'x'));
}

TEST(FolderOperations, ExistingTargetsFailWithoutOverrideAndAreReplacedWithIt)
{
    QTemporaryDir dir;
    const QString source = makeSource(dir);
    const QString target = dir.filePath("target");
    ASSERT_TRUE(copyDir(source, target, false));
    writeText(target + "/a.txt", "old");
    writeText(source + "/new.txt", "n");

    // Without override each existing file counts as a failure, yet the walk goes on and copies the
    // rest.
    EXPECT_FALSE(copyDir(source, target, false)); // every existing file fails ...
    EXPECT_EQ(readText(target + "/a.txt"), "old");
    EXPECT_EQ(readText(target + "/new.txt"), "n"); // ... new files are still copied

    EXPECT_TRUE(copyDir(source, target, true));
    EXPECT_EQ(readText(target + "/a.txt"), "a");
}

TEST(FolderOperations, LinksAreNeverFollowed)
{
    QTemporaryDir dir;
    const QString source = makeSource(dir);
    const QString outside = dir.filePath("outside");
    writeText(outside + "/precious.jpg", "keep me");
    // Links are made with the POSIX call directly, so this test needs a system that has symlink.
    ASSERT_EQ(
        symlink(QFile::encodeName(outside).constData(), QFile::encodeName(source + "/linkdir").constData()),
        0);
    ASSERT_EQ(symlink(QFile::encodeName(outside + "/precious.jpg").constData(),
                      QFile::encodeName(source + "/linkfile.jpg").constData()),
              0);

    // Copying leaves the links out.
    const QString target = dir.filePath("target");
    EXPECT_TRUE(copyDir(source, target, false));
    EXPECT_TRUE(QFileInfo::exists(target + "/a.txt"));
    EXPECT_FALSE(QFileInfo::exists(target + "/linkdir"));
    EXPECT_FALSE(QFileInfo::exists(target + "/linkfile.jpg"));

    // Emptying and removing take the links away, never what they point to.
    EXPECT_TRUE(removeAllFilesInDir(source));
    EXPECT_FALSE(QFileInfo(source + "/linkfile.jpg").isSymLink());
    EXPECT_FALSE(QFileInfo(source + "/linkdir").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(source + "/sub/b.dat"));
    // A link below the top level checks that the recursive removal deletes links without entering
    // them.
    ASSERT_EQ(
        symlink(QFile::encodeName(outside).constData(), QFile::encodeName(source + "/sub/again").constData()),
        0);
    EXPECT_TRUE(removeDir(source));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(readText(outside + "/precious.jpg"), "keep me");

    // A link given as the folder itself: the link goes, the folder it names stays.
    const QString link = dir.filePath("link");
    ASSERT_EQ(symlink(QFile::encodeName(outside).constData(), QFile::encodeName(link).constData()), 0);
    // Emptying refuses a link passed as the folder, while removeDir deletes the link itself.
    EXPECT_FALSE(removeAllFilesInDir(link));
    EXPECT_TRUE(removeDir(link));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readText(outside + "/precious.jpg"), "keep me");
}

TEST(FolderOperations, RemovingAndEmptying)
{
    QTemporaryDir dir;
    // Missing folders count as already removed or emptied, so both calls succeed.
    EXPECT_TRUE(removeDir(dir.filePath("missing")));
    EXPECT_TRUE(removeAllFilesInDir(dir.filePath("missing")));

    const QString source = makeSource(dir);
    EXPECT_TRUE(removeAllFilesInDir(source));
    // QDir::Hidden is in the filter so the hidden file is counted too.
    EXPECT_EQ(QDir(source).entryList(QDir::Files | QDir::Hidden).size(), 0);
    EXPECT_EQ(readText(source + "/sub/b.dat"), "b"); // subfolders and their contents stay
    EXPECT_TRUE(removeAllFilesInDir(source));        // only subfolders left: true

    EXPECT_TRUE(removeDir(source));
    EXPECT_FALSE(QFileInfo::exists(source));

    // Only absolute paths below the root are touched.
    EXPECT_FALSE(removeDir(""));
    EXPECT_FALSE(removeDir("relative/folder"));
    EXPECT_FALSE(removeDir("/"));
    EXPECT_FALSE(removeAllFilesInDir("relative/folder"));
}

TEST(FolderOperations, RemovalStopsAtTheFirstEntryThatCannotGo)
{
    // The superuser is not held back by folder permissions, so the failure this test needs would
    // not happen.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for the superuser";
    QTemporaryDir dir;
    const QString source = makeSource(dir);
    // Without write permission on sub its entries cannot be deleted, so removal fails inside it
    // and source stays.
    QFile::setPermissions(source + "/sub", QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(removeDir(source));
    EXPECT_TRUE(QFileInfo::exists(source + "/sub/b.dat"));
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_FALSE(removeAllFilesInDir(source + "/sub"));
    // Write permission is given back so the temporary folder can delete the tree when it goes out
    // of scope.
    QFile::setPermissions(source + "/sub", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
