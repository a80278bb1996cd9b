// The project file and its data folder: names, the header, what a save keeps and removes,
// the undo copies, and saves that fail without costing the old project.

#include "../SafeFileTesting.h"
#include "ProjectTestSupport.h"
#include "model/ProjectParticipants.h"
#include "project/ProjectFile.h"
#include "project/UndoPoint.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace
{
// A participant that keeps one key and the files it is told to write.
class CFileParticipant : public IProject
{
public:
    QStringList files;
    // Written both as the value "Test/Key" and as the contents of every file, so a read-back shows
    // which save produced what.
    QByteArray content = "data";
    QString loadedKey;
    // Each failed file write calls NoteFailure, which fails the whole broadcast while the loop
    // still tries the remaining files; this is how a full drive inside the data folder makes Save
    // return false.
    void SaveProject(QSettings* settings, const QString& dataFolder) override
    {
        settings->setValue("Test/Key", QString::fromLatin1(content));
        for (const QString& name : files)
            if (!SafeFile::write(dataFolder + "/" + name, content).ok()) NoteFailure();
    }
    void LoadProject(QSettings* settings, const QString&) override
    {
        loadedKey = settings->value("Test/Key").toString();
    }
};

// Every save here asks for post-processing on and save mode 8, which the header checks then expect
// to read back unchanged.
ProjectFile::SSaveRequest request(const QString& path)
{
    ProjectFile::SSaveRequest r;
    r.projectPath = path;
    r.postProcessing = true;
    r.saveMode = 8;
    return r;
}
} // namespace

TEST(ProjectFile, NamesDerivedFromThePath)
{
    struct SCase
    {
        const char* path;
        const char* baseName;
        const char* dataFolder;
    };
    // Only a final ".nivorelProject" is dropped from the base name: "a.b" keeps its inner dot,
    // "noext" stays whole, and the data folder is the base name plus ".nivoreldata" beside the
    // file.
    for (const SCase& c : {SCase{"/p/My Work.nivorelProject", "My Work", "/p/My Work.nivoreldata"},
                           SCase{"/p/noext", "noext", "/p/noext.nivoreldata"},
                           SCase{"/p/a.b.nivorelProject", "a.b", "/p/a.b.nivoreldata"}})
    {
        const ProjectFile::SPaths paths = ProjectFile::PathsOf(c.path);
        EXPECT_EQ(paths.baseName, c.baseName);
        EXPECT_EQ(paths.dataFolder, c.dataFolder);
        EXPECT_EQ(paths.folder, "/p");
    }
    // The extension is appended unless the path already ends in it with exactly this letter case.
    EXPECT_EQ(ProjectFile::WithExtension("/p/a"), "/p/a.nivorelProject");
    EXPECT_EQ(ProjectFile::WithExtension("/p/a.nivorelProject"), "/p/a.nivorelProject");
    // Another letter case is not the extension.
    EXPECT_EQ(ProjectFile::WithExtension("/p/a.NIVORELPROJECT"), "/p/a.NIVORELPROJECT.nivorelProject");

    // An undo folder name is "temp" followed by digits only; the rejected names lack the number,
    // add or swap in letters, have a prefix or a capital T.
    for (const char* name : {"temp0", "temp12"})
        EXPECT_TRUE(ProjectFile::IsUndoFolderName(name)) << name;
    for (const char* name : {"temp", "tempX", "mytemp1", "temp1a", "Temp1", "template"})
        EXPECT_FALSE(ProjectFile::IsUndoFolderName(name)) << name;
}

TEST(ProjectFile, SaveWritesTheHeaderAndReplacesOnlyFilesOfTheEarlierSave)
{
    QTemporaryDir dir;
    CProgressRecorder progress;
    const QString path = dir.filePath("work.nivorelProject");
    const QString data = dir.filePath("work.nivoreldata");
    CFileParticipant participant;
    participant.files = {"a.dat", "b.dat"};
    ASSERT_TRUE(ProjectFile::Save(request(path)));
    EXPECT_EQ(readText(data + "/a.dat"), "data");
    {
        const QSettings settings(path, QSettings::IniFormat);
        EXPECT_EQ(settings.value("Version").toInt(), 200);
        EXPECT_TRUE(settings.value("PostProcessing").toBool());
        EXPECT_EQ(settings.value("SaveMode").toInt(), 8);
        EXPECT_FALSE(settings.value("IsActualProjectUndo").toBool());
        EXPECT_EQ(settings.value("Test/Key").toString(), "data");
    }
    // A subfolder and a file of this save stay, the file nobody writes any more goes.
    QDir(data).mkdir("sub");
    // The second save writes only a.dat, so b.dat, a file of the earlier save that nobody writes
    // now, must go; the hand-made folder "sub" was never such a file and stays.
    participant.files = {"a.dat"};
    participant.content = "new";
    ASSERT_TRUE(ProjectFile::Save(request(path)));
    EXPECT_EQ(readText(data + "/a.dat"), "new");
    EXPECT_FALSE(QFile::exists(data + "/b.dat"));
    EXPECT_TRUE(QFileInfo(data + "/sub").isDir());
    // Neither successful save records a progress message of type 2.
    EXPECT_EQ(progress.countOfType(2), 0);

    ProjectFile::SHeader header;
    ASSERT_EQ(ProjectFile::ReadHeader(path, header), ProjectFile::EHeader::eReadable);
    EXPECT_EQ(header.version, 200);
    EXPECT_TRUE(header.postProcessing);
    EXPECT_EQ(header.saveMode, 8);
}

TEST(ProjectFile, HeaderVersionsAndMissingParts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.nivorelProject");
    // ReadHeader also looks for the data folder, so it is made first and the three cases judge
    // only the header text.
    QDir().mkpath(dir.filePath("p.nivoreldata"));
    struct SCase
    {
        const char* text;
        ProjectFile::EHeader state;
        int saveMode;
    };
    // Version 200 is readable and 201 is too new; a missing SaveMode reads as 3, and a missing
    // Version still counts as readable.
    for (const SCase& c : {SCase{"[General]\nVersion=200\nSaveMode=8\n", ProjectFile::EHeader::eReadable, 8},
                           SCase{"[General]\nVersion=201\n", ProjectFile::EHeader::eIncompatible, 3},
                           SCase{"[General]\nPostProcessing=true\n", ProjectFile::EHeader::eReadable, 3}})
    {
        SCOPED_TRACE(c.text);
        writeText(path, c.text);
        ProjectFile::SHeader header;
        EXPECT_EQ(ProjectFile::ReadHeader(path, header), c.state);
        EXPECT_EQ(header.saveMode, c.saveMode);
    }
    // With the data folder gone the same valid header reads as incomplete, as does a project file
    // that does not exist.
    QDir(dir.filePath("p.nivoreldata")).removeRecursively();
    ProjectFile::SHeader header;
    EXPECT_EQ(ProjectFile::ReadHeader(path, header), ProjectFile::EHeader::eIncomplete);
    EXPECT_EQ(ProjectFile::ReadHeader(dir.filePath("none.nivorelProject"), header),
              ProjectFile::EHeader::eIncomplete);
}

TEST(ProjectFile, FailedSavesLeaveTheOldProject)
{
    QTemporaryDir dir;
    CProgressRecorder progress;
    const QString path = dir.filePath("old.nivorelProject");
    CFileParticipant participant;
    participant.files = {"a.dat"};
    participant.content = "first";
    // The bytes of this successful save are the baseline that both failed saves must leave
    // untouched.
    ASSERT_TRUE(ProjectFile::Save(request(path)));
    const QByteArray project = readText(path);

    // The drive fills up while the participant writes.
    participant.content = "second";
    {
        // The full drive is confined to this block, so only this save sees it and the reads below
        // work normally.
        const CDiskFullAfter full(2);
        EXPECT_FALSE(ProjectFile::Save(request(path)));
    }
    // One type 2 message is reported, and a.dat still holds "first", so the new content never
    // replaced the old.
    EXPECT_EQ(progress.countOfType(2), 1);
    EXPECT_EQ(readText(path), project);
    EXPECT_EQ(readText(dir.filePath("old.nivoreldata/a.dat")), "first");

    // No data folder can be made where a plain file has its name: reported, the file stays.
    writeText(dir.filePath("other.nivoreldata"), "x");
    // A plain file holds the data folder's name, so Save fails without creating the project file
    // and the type 2 count reaches 2.
    EXPECT_FALSE(ProjectFile::Save(request(dir.filePath("other.nivorelProject"))));
    EXPECT_FALSE(QFile::exists(dir.filePath("other.nivorelProject")));
    EXPECT_EQ(progress.countOfType(2), 2);

    ProjectFile::SHeader header;
    EXPECT_EQ(ProjectFile::ReadHeader(path, header), ProjectFile::EHeader::eReadable);
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_EQ(settings.value("Test/Key").toString(), "first");
}

TEST(ProjectFile, SaveIntoAReadOnlyFolderIsReported)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("ro");
    QDir().mkpath(folder);
    // File permissions do not stop root, so for root the folder becomes a tmpfs mount that is
    // later remounted read-only; other users just lose the write bit.
    const bool root = ::geteuid() == 0;
    // Root writes anywhere: the folder is a read-only file system then.
    if (root && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no tmpfs";
    CProgressRecorder progress;
    const QString path = folder + "/p.nivorelProject";
    CFileParticipant participant;
    participant.files = {"a.dat"};
    ASSERT_TRUE(ProjectFile::Save(request(path)));
    const QByteArray project = readText(path);
    if (root)
        ASSERT_EQ(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                          "size=1m"),
                  0);
    else
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    participant.content = "changed";
    // The save into the read-only folder fails with one type 2 message, and the project file and
    // a.dat keep the first save's contents.
    EXPECT_FALSE(ProjectFile::Save(request(path)));
    EXPECT_EQ(progress.countOfType(2), 1);
    EXPECT_EQ(readText(path), project);
    EXPECT_EQ(readText(folder + "/p.nivoreldata/a.dat"), "data");
    // The mount is undone or the write bit given back so the temporary folder can be removed
    // recursively when dir is destroyed.
    if (root)
        ::umount(QFile::encodeName(folder).constData());
    else
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(ProjectFile, UndoCopiesAndTheStoredLevel)
{
    QTemporaryDir dir;
    const QString user = dir.filePath("user") + "/";
    // The user folder holds the current undo copies temp0 and temp1, each undo.dat holding its own
    // index.
    for (int i = 0; i < 2; ++i)
        writeText(user + ProjectFile::UndoFolderName(i) + "/undo.dat", QByteArray::number(i));
    const QString path = dir.filePath("p.nivorelProject");
    const QString data = dir.filePath("p.nivoreldata");
    // Copies of an earlier save beyond the new level go.
    for (int i = 0; i < 4; ++i)
        writeText(data + "/" + ProjectFile::UndoFolderName(i) + "/undo.dat", "old");
    // The data folder already holds temp0..temp3 marked "old"; copying with level 1 replaces temp0
    // and temp1 from the user folder, deletes temp2 and temp3 and stores level 1 in timeline.ini.
    ProjectFile::SSaveRequest r = request(path);
    r.copyUndoPoints = true;
    r.undoLevel = 1;
    r.userFolder = user;
    ASSERT_TRUE(ProjectFile::Save(r));
    EXPECT_EQ(readText(data + "/temp0/undo.dat"), "0");
    EXPECT_EQ(readText(data + "/temp1/undo.dat"), "1");
    EXPECT_FALSE(QFileInfo::exists(data + "/temp2"));
    EXPECT_FALSE(QFileInfo::exists(data + "/temp3"));
    int level = -5;
    ASSERT_TRUE(ProjectFile::ReadTimeline(data, level));
    EXPECT_EQ(level, 1);

    // The stored level never reaches past the folders that are really there.
    struct SCase
    {
        const char* stored;
        int level;
    };
    // With temp0 and temp1 present, a stored 5 is cut to 1, -7 is raised to -1, and a value that
    // is no number reads as 0.
    for (const SCase& c : {SCase{"5", 1}, SCase{"-7", -1}, SCase{"0", 0}, SCase{"x", 0}})
    {
        writeText(data + "/timeline.ini", QByteArray("[General]\nundolevel=") + c.stored + "\n");
        ASSERT_TRUE(ProjectFile::ReadTimeline(data, level));
        EXPECT_EQ(level, c.level) << c.stored;
    }
    // Without temp0 even a stored 1 reads as -1, so the level is bounded by the folders counted
    // from temp0 upward.
    QDir(data + "/temp0").removeRecursively();
    writeText(data + "/timeline.ini", "[General]\nundolevel=1\n");
    ASSERT_TRUE(ProjectFile::ReadTimeline(data, level));
    EXPECT_EQ(level, -1);

    // Without undo saving the timeline of the earlier save is gone.
    ASSERT_TRUE(ProjectFile::Save(request(path)));
    // A save without copyUndoPoints leaves no timeline behind, so ReadTimeline returns false.
    EXPECT_FALSE(ProjectFile::ReadTimeline(data, level));
}

TEST(UndoPoint, LimitsIconsAndOnlyUndoFoldersAreCleared)
{
    struct SLimit
    {
        int index, limit;
    };
    // Indexes 0 to 4 give growing limits; index 5 and the out-of-range -1 give the same largest
    // value.
    for (const SLimit& c : {SLimit{0, 1}, SLimit{1, 5}, SLimit{2, 10}, SLimit{3, 20}, SLimit{4, 50},
                            SLimit{5, 134217727}, SLimit{-1, 134217727}})
        EXPECT_EQ(UndoPoint::LevelLimit(c.index), c.limit) << c.index;
    struct SIcon
    {
        int level;
        const char* name;
    };
    // The icon number is the level plus one in two digits, so 8 shows 09 and 9 shows 10; -1 has no
    // number and every level from 10 up shares "10p".
    for (const SIcon& c :
         {SIcon{-1, "UndoLaden"}, SIcon{0, "UndoLaden01"}, SIcon{1, "UndoLaden02"}, SIcon{8, "UndoLaden09"},
          SIcon{9, "UndoLaden10"}, SIcon{10, "UndoLaden10p"}, SIcon{500, "UndoLaden10p"}})
        EXPECT_EQ(UndoPoint::IconName(c.level).name(), c.name) << c.level;

    QTemporaryDir dir;
    const QString user = dir.path() + "/";
    for (const char* name : {"temp0/a", "temp11/b", "template/c", "mytemp1/d", "temp1a/e", "History/f"})
        writeText(user + name, "x");
    // temp2 has an undo folder's name but is a plain file.
    writeText(user + "temp2", "a plain file");
    CProgressRecorder progress;
    // Only the two real undo folders are removed and counted; temp2 and all near-miss names stay.
    EXPECT_EQ(UndoPoint::RemoveAllUndoFolders(user, 17), 2);
    EXPECT_FALSE(QFileInfo::exists(user + "temp0"));
    EXPECT_FALSE(QFileInfo::exists(user + "temp11"));
    for (const char* name : {"template/c", "mytemp1/d", "temp1a/e", "History/f", "temp2"})
        EXPECT_TRUE(QFileInfo::exists(user + name)) << name;
}

TEST(UndoPoint, ThumbnailsCentreTheImageOnTheBackground)
{
    QTemporaryDir dir;
    // A wide 60 x 20 picture on a 160 x 120 canvas keeps its size and sits in the middle.
    const std::vector<std::uint16_t> picture(60 * 20 * 3, 0xFFFF);
    std::vector<std::uint16_t> thumbnail;
    // The all-white picture is centred: (160 - 60) / 2 = 50 gives columns 50..109 and (120 - 20) /
    // 2 = 50 gives rows 50..69; every other pixel is background.
    ASSERT_TRUE(
        UndoPoint::WriteThumbnails(dir.path(), picture.data(), 60, 20, 160, 120, 0x102030, thumbnail));
    ASSERT_EQ(thumbnail.size(), size_t(UndoPoint::kThumbnailBytes / 2));
    // undo.dat holds the raw thumbnail: 160 * 120 pixels * 3 channels * 2 bytes = 115200 bytes.
    EXPECT_EQ(QFileInfo(dir.filePath("undo.dat")).size(), 115200);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("undo.png")));
    const auto at = [&](int x, int y, int c) { return thumbnail[(size_t(y) * 160 + x) * 3 + c]; };
    // The background 0x102030 becomes 0x1000, 0x2000, 0x3000: each byte moves into the high byte
    // of its 16-bit channel.
    EXPECT_EQ(at(0, 0, 0), 0x1000);
    EXPECT_EQ(at(0, 0, 1), 0x2000);
    EXPECT_EQ(at(0, 0, 2), 0x3000);
    EXPECT_EQ(at(80, 60, 0), 0xFFFF);
    EXPECT_EQ(at(40, 60, 0), 0x1000); // left of the picture (columns 50..109)
    EXPECT_EQ(at(80, 40, 0), 0x1000); // above it (rows 50..69)
    EXPECT_EQ(readText(dir.filePath("undo.dat")),
              QByteArray(reinterpret_cast<const char*>(thumbnail.data()), UndoPoint::kThumbnailBytes));
    // A null picture is refused with false.
    EXPECT_FALSE(UndoPoint::WriteThumbnails(dir.path(), nullptr, 60, 20, 160, 120, 0, thumbnail));
}
