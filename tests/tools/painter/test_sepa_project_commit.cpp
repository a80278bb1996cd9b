// The painter's data in a project save: a fault or a kill at any step of the save leaves
// the painter's old masks or its new ones, never a mix, and the painter's own folder swap
// outside a project never loses its earlier data.

#include "SePaTesting.h"

#include "ProjectSaveFaults.h"

#include "model/ProjectParticipants.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// The painter as the main window enters it into projects.
class CSePaCommitParticipant : public IProject
{
public:
    explicit CSePaCommitParticipant(CSePa_PainterData& data) : m_data(data) {}
    void SaveProject(QSettings* settings, const QString& dataFolder) override
    {
        settings->setValue("SePaCommit/Label", label);
        try
        {
            m_data.SaveProject(dataFolder);
        }
        catch (const std::exception&)
        {
            NoteFailure();
        }
    }
    void LoadProject(QSettings* settings, const QString& dataFolder) override
    {
        label = settings->value("SePaCommit/Label").toString();
        try
        {
            m_data.LoadProject(dataFolder);
        }
        catch (const std::exception&)
        {
            NoteFailure();
        }
    }
    QString label;

private:
    CSePa_PainterData& m_data;
};

const CSePa_MaskDescription kFirstMask(0, 1);
const CSePa_MaskDescription kSecondMask(0, 14);

// The samples of the two masks that the saves change.
std::vector<std::uint16_t> sepaCommitSamples(CSePa_PainterData& data)
{
    if (!data.Masks().IsCreated()) return {};
    std::vector<std::uint16_t> samples = sepaSamples(data.Masks().GetMask(kFirstMask));
    const std::vector<std::uint16_t> second = sepaSamples(data.Masks().GetMask(kSecondMask));
    samples.insert(samples.end(), second.begin(), second.end());
    return samples;
}

// A painter over 40 x 30 whose two masks are painted with patterns of the given factors.
void sepaPaintCommit(CSePa_PainterData& data, unsigned first, unsigned second)
{
    sepaFillPattern(data.Masks().GetMask(kFirstMask), first);
    sepaFillPattern(data.Masks().GetMask(kSecondMask), second);
}

struct SSePaCommitFixture
{
    SSePaTestHost host{40, 30};
    CSePa_PainterData data;
    CSePaCommitParticipant participant{data};
    QTemporaryDir dir{InMemoryScratch()};
    QString folder;
    QString path;
    std::vector<std::uint16_t> oldSamples;
    std::vector<std::uint16_t> newSamples;

    SSePaCommitFixture()
    {
        sepaInstallCheckerboard();
        sepaOpenPainter(data, host, kFirstMask);
        folder = dir.filePath("projects");
        path = folder + "/painted.nivorelProject";
    }
    ProjectFile::SSaveRequest Request() const
    {
        ProjectFile::SSaveRequest request;
        request.projectPath = path;
        return request;
    }
    // The old project saved; the painter holds the new masks.
    void PrepareOld()
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        participant.label = "old";
        sepaPaintCommit(data, 7, 13);
        oldSamples = sepaCommitSamples(data);
        ASSERT_TRUE(ProjectFile::Save(Request()));
        participant.label = "new";
        sepaPaintCommit(data, 3, 11);
        newSamples = sepaCommitSamples(data);
        ASSERT_NE(oldSamples, newSamples);
    }
    // "old" or "new" when the project at projectPath gives that painter data back whole.
    QString Opened(const QString& projectPath)
    {
        ProjectFile::FinishInterruptedSave(projectPath);
        ProjectFile::SHeader header;
        if (ProjectFile::ReadHeader(projectPath, header) != ProjectFile::EHeader::eReadable)
            return "unreadable";
        CSePa_PainterData loaded;
        QSettings settings(projectPath, QSettings::IniFormat);
        const QString label = settings.value("SePaCommit/Label").toString();
        loaded.LoadProject(ProjectFile::DataFolderOf(projectPath));
        const std::vector<std::uint16_t> samples = sepaCommitSamples(loaded);
        if (label == "old" && samples == oldSamples) return "old";
        if (label == "new" && samples == newSamples) return "new";
        return label + " file, other masks";
    }
};
} // namespace

// The steps of a save that a painter table strikes: a painter save writes some hundred
// files the same way, so of its file writes, renames and flushes every 48th is taken;
// every other rename (folders, the project file) and every folder flush is.
std::vector<int> sepaChosenSteps(const CSaveStepFaults& counter)
{
    std::vector<int> chosen;
    const auto& seen = counter.seen();
    for (int i = 0; i < int(seen.size()); ++i)
    {
        const bool ofAFile = seen[size_t(i)].second.contains(".nivorel-new/");
        const bool rename = seen[size_t(i)].first == SafeFile::EStep::eRename;
        const bool folderFlush = seen[size_t(i)].first == SafeFile::EStep::eFolderSync;
        if (folderFlush || (rename && !ofAFile) || i % 48 == 0 || i + 1 == int(seen.size()))
            chosen.push_back(i);
    }
    return chosen;
}

TEST(SePaProjectCommit, AFaultOrAKillAtTheStepsOfASaveLeavesTheOldOrTheNewMasks)
{
    SSePaCommitFixture f;
    std::vector<int> chosen;
    {
        f.PrepareOld();
        const CSaveStepFaults counter(0, ESaveFault::eCount);
        ASSERT_TRUE(ProjectFile::Save(f.Request()));
        chosen = sepaChosenSteps(counter);
    }
    ASSERT_EQ(f.Opened(f.path), "new");
    ASSERT_GT(chosen.size(), 5u);

    // The old project, saved once and put back before every save under test.
    const QString pristine = f.dir.filePath("pristine");
    f.PrepareOld();
    CSaveStepFaults::copyTree(f.folder, pristine);
    const QString killed = f.dir.filePath("killed");
    const QString killedPath = killed + "/painted.nivorelProject";
    for (const ESaveFault fault : {ESaveFault::eFail, ESaveFault::eKill})
    {
        int oldSeen = 0;
        int newSeen = 0;
        for (const int step : chosen)
        {
            QDir(f.folder).removeRecursively();
            CSaveStepFaults::copyTree(pristine, f.folder);
            QDir(killed).removeRecursively();
            bool saved = false;
            QString strike;
            {
                const CSaveStepFaults faults(step, fault, f.folder, killed);
                saved = ProjectFile::Save(f.Request());
                ASSERT_TRUE(faults.struck()) << step;
                strike = faults.strikeText();
            }
            SCOPED_TRACE(strike.toStdString());
            const QString outcome = f.Opened(fault == ESaveFault::eKill ? killedPath : f.path);
            if (fault == ESaveFault::eFail)
                EXPECT_EQ(outcome, saved ? "new" : "old") << step;
            else
                EXPECT_TRUE(outcome == "old" || outcome == "new") << step << ": " << outcome.toStdString();
            oldSeen += outcome == "old" ? 1 : 0;
            newSeen += outcome == "new" ? 1 : 0;
            EXPECT_EQ(SaveLeftovers(fault == ESaveFault::eKill ? killed : f.folder).join(" ").toStdString(),
                      "")
                << step;
        }
        EXPECT_GT(oldSeen, 0);
        EXPECT_GT(newSeen, 0);
    }
}

// Saved on its own (not through a project), the painter swaps its folder with two renames:
// a kill before, between or after them leaves the earlier data or the new, and loading
// takes a retired folder back.
TEST(SePaProjectCommit, AKillAroundThePaintersOwnRenamesKeepsItsData)
{
    SSePaCommitFixture f;
    const QString data = f.dir.filePath("data");
    QDir().mkpath(data);
    sepaPaintCommit(f.data, 7, 13);
    const std::vector<std::uint16_t> before = sepaCommitSamples(f.data);
    ASSERT_NO_THROW(f.data.SaveProject(data));
    const QString pristine = f.dir.filePath("pristine");
    CSaveStepFaults::copyTree(data, pristine);
    sepaPaintCommit(f.data, 3, 11);
    const std::vector<std::uint16_t> after = sepaCommitSamples(f.data);

    std::vector<int> chosen;
    {
        const CSaveStepFaults counter(0, ESaveFault::eCount);
        ASSERT_NO_THROW(f.data.SaveProject(data));
        const auto& seen = counter.seen();
        for (int i = 0; i < int(seen.size()); ++i)
            if (!seen[size_t(i)].second.contains(".nivorel-new")) chosen.push_back(i);
    }
    ASSERT_GE(chosen.size(), 2u);
    const QString killed = f.dir.filePath("killed");
    bool retiredSeen = false;
    for (const int step : chosen)
    {
        QDir(data).removeRecursively();
        CSaveStepFaults::copyTree(pristine, data);
        QDir(killed).removeRecursively();
        {
            const CSaveStepFaults fault(step, ESaveFault::eKill, data, killed);
            ASSERT_NO_THROW(f.data.SaveProject(data));
        }
        retiredSeen = retiredSeen || !QFileInfo::exists(killed + "/SelectivePainter");
        CSePa_PainterData loaded;
        loaded.LoadProject(killed);
        const std::vector<std::uint16_t> samples = sepaCommitSamples(loaded);
        EXPECT_TRUE(samples == before || samples == after) << step;
        EXPECT_EQ(SaveLeftovers(killed).join(" ").toStdString(), "") << step;
    }
    // One kill fell between the two renames.
    EXPECT_TRUE(retiredSeen);
}
