// Project files: a project file and its data folder, read as opening a project reads
// them: the header, every participant's keys and buffer files (the series' images and
// ghost maps, unpacked and made into previews), the series' first calculation, and the
// timeline with the undo folders it names copied to the user's folder.
//
// Input: the first byte's lowest bit says whether buffer files are packed; then the
// project file; then the data folder's files, each after a line "@@file <name>@@"
// (FuzzSupport::SplitFiles; an undo folder's files as "temp0/<name>").

#include "FuzzSupport.h"

#include "model/Exposure.h"
#include "model/ExposureSeries.h"
#include "model/ProjectParticipants.h"
#include "project/ProjectFile.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QSettings>

#include <algorithm>

namespace
{
void Prepare()
{
    FuzzSupport::PrepareEngine();
    MP_thread_count = 2;
}

QString ProjectPath()
{
    return FuzzSupport::Folder() + "project/p.nivorelProject";
}

QString DataFolder()
{
    return ProjectFile::PathsOf(ProjectPath()).dataFolder;
}

QString UserFolder()
{
    return FuzzSupport::Folder() + "user/";
}

// Images from a million pixels up to the largest the program holds load correctly but
// slowly; the fuzzer learns nothing from their size that smaller ones do not show, so
// they are skipped. Sizes the loader refuses go through.
bool SlowButValid(const QString& projectPath)
{
    const QSettings settings(projectPath, QSettings::IniFormat);
    bool ok = false;
    const double width = double(settings.value("ExposureSeries/Width").toLongLong(&ok));
    if (!ok) return false;
    const double height = double(settings.value("ExposureSeries/Height").toLongLong(&ok));
    if (!ok) return false;
    const double pixels = width * height;
    return width > 0 && height > 0 && pixels > 1e6 && pixels <= MaxImageMegapixels() * 1e6;
}

// A small series saved through the program's own writer.
QByteArray SavedProject(bool packing, int saveMode, bool withUndoPoint)
{
    Prepare();
    MP_UI_SetUndoPacking(packing ? 1 : 0);
    const QString folder = FuzzSupport::Folder() + "seed";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + "/user/temp0");
    FuzzSupport::WriteFolder(folder + "/user/temp0", {{"undo.txt", "an undo point\n"}});
    {
        CExposureSeries series;
        for (int i = 0; i < 2; ++i)
        {
            auto* exposure = new CExposure;
            exposure->m_iWidth = exposure->m_iPreviewWidth = 40;
            exposure->m_iHeight = exposure->m_iPreviewHeight = 30;
            if (!exposure->AllocateBuffers())
            {
                delete exposure;
                return QByteArray();
            }
            for (int p = 0; p < 40 * 30 * 3; ++p)
                exposure->m_pFullBuffer[p] = std::uint16_t((p * 97 + i * 20000) & 0xffff);
            for (int p = 0; p < 40 * 30; ++p)
                exposure->m_pFullGhostMap[p] = std::uint16_t(p * 31);
            exposure->m_fExposureValue = 0.3f + 0.4f * float(i);
            exposure->m_strFileName = QStringLiteral("IMG_%1.jpg").arg(i);
            exposure->m_strFilePath = "/photos/" + exposure->m_strFileName;
            series.AppendExposure(exposure);
        }
        series.UpdateMaster();
        series.AddSyntheticExposure(nullptr, 0.7f, true, false);
        ProjectFile::SSaveRequest request;
        request.projectPath = folder + "/p.nivorelProject";
        request.saveMode = saveMode;
        request.copyUndoPoints = withUndoPoint;
        request.undoLevel = withUndoPoint ? 0 : -1;
        request.userFolder = folder + "/user/";
        if (!ProjectFile::Save(request)) return QByteArray();
    }
    std::vector<FuzzSupport::SFile> files;
    QFile project(folder + "/p.nivorelProject");
    if (!project.open(QIODevice::ReadOnly)) return QByteArray();
    files.push_back({QString(), QByteArray(1, packing ? '\x01' : '\x00') + project.readAll()});
    for (const FuzzSupport::SFile& file : FuzzSupport::ReadFolder(folder + "/p.nivoreldata"))
        files.push_back(file);
    return FuzzSupport::JoinFiles(files);
}
} // namespace

std::vector<QByteArray> FuzzGeneratedInputs()
{
    std::vector<QByteArray> inputs;
    for (const bool packing : {true, false})
        for (const int mode : {8, 3})
            inputs.push_back(SavedProject(packing, mode, packing && mode == 8));
    return inputs;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    if (size < 1) return 0;
    std::vector<FuzzSupport::SFile> files = FuzzSupport::SplitFiles(FuzzSupport::Bytes(data + 1, size - 1));
    const QString projectPath = ProjectPath();
    FuzzSupport::WriteInput(QStringLiteral("project/p.nivorelProject"), files.front().bytes);
    FuzzSupport::WriteFolder(DataFolder(), files);
    if (SlowButValid(projectPath)) return 0;
    MP_UI_SetUndoPacking(data[0] & 1);

    ProjectFile::SHeader header;
    if (ProjectFile::ReadHeader(projectPath, header) != ProjectFile::EHeader::eReadable) return 0;
    for (const int stage : {ProjectFile::kLoadStage, 16})
        progressRegisterStage(stage, 0);
    {
        CExposureSeries series;
        QSettings settings(projectPath, QSettings::IniFormat);
        IProject::LoadAll(&settings, DataFolder());
        if (series.GetExposureCount() > 0)
        {
            series.CalcStateChanged(true);
            series.CalculateHDR(false);
        }
    }
    int level = -1;
    if (ProjectFile::ReadTimeline(DataFolder(), level))
    {
        QDir(UserFolder()).removeRecursively();
        QDir().mkpath(UserFolder());
        ProjectFile::CopyUndoLevels(DataFolder() + "/", UserFolder(), level, 16, 0.0f, 0.8f);
    }
    return 0;
}
