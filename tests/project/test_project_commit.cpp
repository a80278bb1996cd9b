// A project save changes the project in one step. Under a fault at any step of the writer
// (a full drive, a failing flush or rename) or a kill there, the project opens afterwards
// with exactly its old content or exactly its new one, and what the interrupted save left
// is gone after the next open. Projects of the earlier layout still open.

#include "../ProjectSaveFaults.h"
#include "ProjectTestSupport.h"
#include "model/DataSubfolder.h"
#include "model/ProjectParticipants.h"
#include "project/DataBufferFiles.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace
{
// One state of a project: a picture and a mask of its own size, a file in a subfolder of
// its own, and the undo point copied with it.
struct SCommitContent
{
    QString label;
    int width = 0;
    int height = 0;
    std::vector<unsigned short> picture;
    std::vector<unsigned short> mask;
};

SCommitContent commitContent(const QString& label, int width, int height, int seed)
{
    SCommitContent content{label, width, height, {}, {}};
    for (int i = 0; i < width * height * 3; ++i)
        content.picture.push_back(static_cast<unsigned short>(i * 257 + seed * 4099));
    for (int i = 0; i < width * height; ++i)
        content.mask.push_back(static_cast<unsigned short>(65535 - i * 31 - seed));
    return content;
}

// Writes its pixels through the data-buffer writer and a subfolder through the subfolder
// writer, as the painter and the RAW module do, and reads them back.
class CCommitParticipant : public IProject
{
public:
    const SCommitContent* saving = nullptr;
    QString label;
    std::vector<unsigned short> picture;
    std::vector<unsigned short> mask;
    QByteArray extra;
    bool loadFailed = false;

    void SaveProject(QSettings* settings, const QString& dataFolder) override
    {
        settings->setValue("Commit/Label", saving->label);
        settings->setValue("Commit/Width", saving->width);
        settings->setValue("Commit/Height", saving->height);
        const QString names[] = {dataFolder + "/Picture.dat", dataFolder + "/Mask.dat"};
        unsigned short* buffers[] = {const_cast<unsigned short*>(saving->picture.data()),
                                     const_cast<unsigned short*>(saving->mask.data())};
        const int widths[] = {saving->width, saving->width};
        const int heights[] = {saving->height, saving->height};
        const int bytes[] = {6, 2};
        if (MT_SaveDataBuffer(2, names, buffers, widths, heights, bytes) != 0) NoteFailure();
        QString error;
        const QByteArray text = saving->label.toUtf8();
        if (!WriteDataSubfolder(
                dataFolder, "Extra", {"extra.txt"},
                [&text](const QString& folder, QString& reason)
                {
                    const SafeFile::SOutcome outcome = SafeFile::write(folder + "/extra.txt", text);
                    reason = outcome.reason;
                    return outcome.ok();
                },
                error))
            NoteFailure();
    }
    void LoadProject(QSettings* settings, const QString& dataFolder) override
    {
        label = settings->value("Commit/Label").toString();
        const int width = settings->value("Commit/Width").toInt();
        const int height = settings->value("Commit/Height").toInt();
        picture.assign(size_t(width) * height * 3, 0);
        mask.assign(size_t(width) * height, 0);
        const QString names[] = {dataFolder + "/Picture.dat", dataFolder + "/Mask.dat"};
        unsigned short* buffers[] = {picture.data(), mask.data()};
        const int widths[] = {width, width};
        const int heights[] = {height, height};
        const int bytes[] = {6, 2};
        loadFailed = width <= 0 || MT_LoadDataBuffer(2, names, buffers, widths, heights, bytes) != 0;
        extra = readText(dataFolder + "/Extra/extra.txt");
    }
};

// The two kinds of save the writer makes: a project that carries its undo points, and an
// undo point itself (written into a folder of its own that was emptied before).
struct SCommitKind
{
    const char* name;
    bool undoPoint;
};

class ProjectCommit : public ::testing::TestWithParam<SCommitKind>
{
protected:
    void SetUp() override
    {
        m_strUser = m_dir.filePath("user") + "/";
        if (GetParam().undoPoint)
        {
            m_strFolder = m_strUser + "temp3";
            m_strPath = m_strFolder + "/undo.nivorelProject";
        }
        else
        {
            m_strFolder = m_dir.filePath("projects");
            m_strPath = m_strFolder + "/work.nivorelProject";
        }
    }

    ProjectFile::SSaveRequest Request() const
    {
        ProjectFile::SSaveRequest request;
        request.projectPath = m_strPath;
        request.saveMode = 8;
        request.undoPoint = GetParam().undoPoint;
        request.copyUndoPoints = !GetParam().undoPoint;
        request.undoLevel = 0;
        request.userFolder = m_strUser;
        return request;
    }

    // The state before the save under test: the old project saved (none for an undo point,
    // whose folder is emptied before it is written), the user's undo point already new.
    void PrepareOld()
    {
        QDir(m_strFolder).removeRecursively();
        QDir().mkpath(m_strFolder);
        if (!GetParam().undoPoint)
        {
            writeText(m_strUser + "temp0/undo.dat", m_old.label.toUtf8());
            m_participant.saving = &m_old;
            ASSERT_TRUE(ProjectFile::Save(Request()));
        }
        writeText(m_strUser + "temp0/undo.dat", m_new.label.toUtf8());
        m_participant.saving = &m_new;
    }

    // Opens the project at path as the program does: "old" or "new" when that content came
    // back whole, "none" when there is no project, else what is wrong.
    QString Opened(const QString& path)
    {
        ProjectFile::FinishInterruptedSave(path);
        if (!QFileInfo::exists(path)) return "none";
        ProjectFile::SHeader header;
        if (ProjectFile::ReadHeader(path, header) != ProjectFile::EHeader::eReadable) return "unreadable";
        const QString data = ProjectFile::DataFolderOf(path);
        QSettings settings(path, QSettings::IniFormat);
        m_participant.loadFailed = false;
        if (!IProject::LoadAll(&settings, data) || m_participant.loadFailed)
            return m_participant.label + " file, images do not load";
        for (const SCommitContent* content : {&m_old, &m_new})
        {
            if (m_participant.label != content->label) continue;
            if (m_participant.picture != content->picture || m_participant.mask != content->mask)
                return content->label + " file, other pixels";
            if (m_participant.extra != content->label.toUtf8())
                return content->label + " file, other subfolder";
            if (!GetParam().undoPoint && readText(data + "/temp0/undo.dat") != content->label.toUtf8())
                return content->label + " file, other undo copy";
            return content->label;
        }
        return "unknown file";
    }

    QString OldOutcome() const { return GetParam().undoPoint ? "none" : "old"; }

    // How many steps the save under test takes when nothing goes wrong.
    int StepsOfASave()
    {
        PrepareOld();
        const CSaveStepFaults counter(0, ESaveFault::eCount);
        EXPECT_TRUE(ProjectFile::Save(Request()));
        return counter.steps();
    }

    QTemporaryDir m_dir{InMemoryScratch()};
    QString m_strUser;
    QString m_strFolder;
    QString m_strPath;
    const SCommitContent m_old = commitContent("old", 24, 16, 1);
    const SCommitContent m_new = commitContent("new", 20, 12, 2);
    CCommitParticipant m_participant;
    CProgressRecorder m_progress;
};
} // namespace

TEST_P(ProjectCommit, AFaultAtAnyStepLeavesTheWholeOldOrTheWholeNewProject)
{
    const int steps = StepsOfASave();
    ASSERT_EQ(Opened(m_strPath), "new");
    // Every file, flush and rename of the save, the project file's own among them.
    ASSERT_GT(steps, 10);

    int failedSaves = 0;
    for (int step = 0; step < steps; ++step)
    {
        PrepareOld();
        bool saved = false;
        QString strike;
        {
            const CSaveStepFaults fault(step, ESaveFault::eFail);
            saved = ProjectFile::Save(Request());
            ASSERT_TRUE(fault.struck()) << step;
            strike = fault.strikeText();
        }
        SCOPED_TRACE(strike.toStdString());
        failedSaves += saved ? 0 : 1;
        // A save that says it failed has cost nothing; one that says it saved has saved.
        EXPECT_EQ(Opened(m_strPath), saved ? "new" : OldOutcome()) << step;
        EXPECT_EQ(SaveLeftovers(m_strFolder).join(" ").toStdString(), "") << step;
    }
    // Before the project file's rename every fault fails the save.
    EXPECT_GT(failedSaves, steps / 2);
}

TEST_P(ProjectCommit, AKillAtAnyStepLeavesTheWholeOldOrTheWholeNewProject)
{
    const int steps = StepsOfASave();
    const QString killed = m_dir.filePath("killed");
    const QString killedPath = killed + "/" + QFileInfo(m_strPath).fileName();
    int oldSeen = 0;
    int newSeen = 0;
    for (int step = 0; step < steps; ++step)
    {
        PrepareOld();
        QDir(killed).removeRecursively();
        QString strike;
        {
            const CSaveStepFaults fault(step, ESaveFault::eKill, m_strFolder, killed);
            ASSERT_TRUE(ProjectFile::Save(Request()));
            ASSERT_TRUE(fault.struck()) << step;
            strike = fault.strikeText();
        }
        SCOPED_TRACE(strike.toStdString());
        const QString outcome = Opened(killedPath);
        EXPECT_TRUE(outcome == OldOutcome() || outcome == "new") << step << ": " << outcome.toStdString();
        oldSeen += outcome == OldOutcome() ? 1 : 0;
        newSeen += outcome == "new" ? 1 : 0;
        // Opening removed what the killed save left; the next save there works.
        EXPECT_EQ(SaveLeftovers(killed).join(" ").toStdString(), "") << step;
        EXPECT_EQ(Opened(m_strPath), "new") << step;
    }
    // The kills fell on both sides of the one moment the project changes.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProjectCommit,
                         ::testing::Values(SCommitKind{"ProjectWithUndoCopies", false},
                                           SCommitKind{"UndoPoint", true}),
                         [](const ::testing::TestParamInfo<SCommitKind>& info) { return info.param.name; });

TEST(ProjectCommitLayout, ProjectsOfTheEarlierLayoutOpenAndLeftoversGo)
{
    QTemporaryDir dir;
    CProgressRecorder progress;
    const QString path = dir.filePath("p.nivorelProject");
    const QString data = dir.filePath("p.nivoreldata");
    // The earlier layout: the header and the data folder beside the file, nothing naming it.
    writeText(path, "[General]\nVersion=200\nSaveMode=8\nPostProcessing=false\n");
    writeText(data + "/keep.dat", "kept");
    EXPECT_EQ(ProjectFile::DataFolderOf(path), data);
    // A killed save of that version left a staged buffer file; one of this version a
    // generation and a temporary file, with the id of a process that is gone.
    writeText(data + "/.~CMap0000.dat.staged", QByteArray(1000, 's'));
    writeText(dir.filePath("p.nivoreldata.~new-" + CSaveStepFaults::deadPid() + "-aBc123/CMap0000.dat"), "n");
    writeText(dir.filePath("p.nivoreldata.~old-" + CSaveStepFaults::deadPid() + "-xYz789/CMap0000.dat"), "o");
    writeText(dir.filePath(SafeFile::temporaryPrefix() + CSaveStepFaults::deadPid() + "-Qw12Er"), "t");
    // A name the file does not own, and a link with a generation's name, stay.
    writeText(dir.filePath("other.nivoreldata.~new-" + CSaveStepFaults::deadPid() + "-aaaaaa/x"), "x");
    QTemporaryDir elsewhere;
    writeText(elsewhere.filePath("mine.txt"), "mine");
    const QString link = "p.nivoreldata.~new-" + CSaveStepFaults::deadPid() + "-linked";
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath(link)));
    ProjectFile::FinishInterruptedSave(path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"other.nivoreldata.~new-" + CSaveStepFaults::deadPid() + "-aaaaaa",
                           "p.nivorelProject", "p.nivoreldata", link}));
    EXPECT_EQ(readText(elsewhere.filePath("mine.txt")), "mine");
    // A base name with a pattern's characters reaches no other project's folders.
    ProjectFile::FinishInterruptedSave(dir.filePath("o*.nivorelProject"));
    EXPECT_TRUE(
        QFileInfo::exists(dir.filePath("other.nivoreldata.~new-" + CSaveStepFaults::deadPid() + "-aaaaaa")));
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.dat"});
    ProjectFile::SHeader header;
    EXPECT_EQ(ProjectFile::ReadHeader(path, header), ProjectFile::EHeader::eReadable);

    // The next save keeps the old folder's subfolders, not its plain files (they belonged
    // to the earlier save), and its data folder has the mode a new folder gets.
    writeText(data + "/sub/inner.txt", "inner");
    ProjectFile::SSaveRequest request;
    request.projectPath = path;
    ASSERT_TRUE(ProjectFile::Save(request));
    EXPECT_EQ(readText(data + "/sub/inner.txt"), "inner");
    EXPECT_FALSE(QFileInfo::exists(data + "/keep.dat"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("reference"));
    EXPECT_EQ(QFileInfo(data).permissions(), QFileInfo(dir.filePath("reference")).permissions());

    // A file naming a folder outside its own generations is read from the usual place.
    for (const char* named : {"../elsewhere", "q.nivoreldata.~new-1-abcdef", "p.nivoreldata.~new-1-gone"})
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("DataFolder", named);
        settings.sync();
        EXPECT_EQ(ProjectFile::DataFolderOf(path), data) << named;
    }
}

TEST(ProjectCommitLayout, SaveFailuresNameWhatFailed)
{
    QTemporaryDir dir;
    CProgressRecorder progress;
    const auto report = [](const QString& path, const QString& reason)
    { return "Dateifehler: " + path + " konnte nicht erstellt werden (" + reason + ")"; };
    const auto request = [](const QString& path)
    {
        ProjectFile::SSaveRequest r;
        r.projectPath = path;
        return r;
    };

    // A folder that is not there is named as missing, not as a permission.
    const QString missing = dir.filePath("gone/p.nivorelProject");
    EXPECT_FALSE(ProjectFile::Save(request(missing)));
    EXPECT_TRUE(progress.has(report(missing, qt_error_string(ENOENT)), 2));

    // A linked data folder is refused with its reason, and nothing is written through it.
    QTemporaryDir elsewhere;
    const QString linked = dir.filePath("l.nivorelProject");
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath("l.nivoreldata")));
    EXPECT_FALSE(ProjectFile::Save(request(linked)));
    EXPECT_TRUE(
        progress.has(report(linked, "Der Datenordner ist ein symbolischer Link; Projekte werden nur in "
                                    "einen echten Ordner gespeichert"),
                     2));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(linked));

    // A read-only file system is named as such, not as a write-protected file.
    if (::geteuid() != 0) GTEST_SKIP() << "only root mounts a file system";
    const QString folder = dir.filePath("ro");
    QDir().mkpath(folder);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no tmpfs";
    const QString path = folder + "/p.nivorelProject";
    const bool first = ProjectFile::Save(request(path));
    const bool remounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs",
                                   MS_REMOUNT | MS_RDONLY, "size=1m") == 0;
    const bool second = ProjectFile::Save(request(path));
    const bool protectedFile = SafeFile::isWriteProtected(path);
    ::umount(QFile::encodeName(folder).constData());
    ASSERT_TRUE(first);
    ASSERT_TRUE(remounted);
    EXPECT_FALSE(second);
    EXPECT_TRUE(progress.has(report(path, qt_error_string(EROFS)), 2));
    EXPECT_FALSE(protectedFile);
}
