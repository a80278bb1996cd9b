#include "project/ProjectFile.h"

#include "project/FolderOperations.h"
#include "project/ImageWriter.h"
#include "project/ProjectParticipants.h"

#include "engine/MP_Progress.h"
#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <cstdio>
#include <sys/stat.h>

namespace ProjectFile
{
namespace
{
void reportNotCreated(const QString& path, const QString& reason)
{
    ReportFileNotCreated(kSaveStage, path, reason);
}

// A plain file as it was before the save: a file the save writes again (through a
// temporary file and a rename, or in place) differs in inode or modification time.
struct SFileStamp
{
    quint64 inode = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    bool operator==(const SFileStamp&) const = default;
};

bool stampOf(const QString& path, SFileStamp& stamp)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return false;
    stamp = {quint64(info.st_ino), qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec)};
    return true;
}

QHash<QString, SFileStamp> plainFiles(const QString& folder)
{
    QHash<QString, SFileStamp> files;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
    {
        SFileStamp stamp;
        if (stampOf(entry.absoluteFilePath(), stamp)) files.insert(entry.fileName(), stamp);
    }
    return files;
}

// Removes the data folder's undo copies above level, as far as they go on without a gap.
void removeUndoCopiesAbove(const QString& dataFolder, int level)
{
    for (int j = level + 1; j < 50000; ++j)
    {
        const QString folder = dataFolder + "/" + UndoFolderName(j);
        const QFileInfo info(folder);
        if (!info.isDir() || info.isSymLink()) break;
        std::printf("removeDir: %s\n", folder.toLocal8Bit().constData());
        removeDir(folder);
    }
}
} // namespace

SPaths PathsOf(const QString& projectPath)
{
    SPaths paths;
    const int slash = projectPath.lastIndexOf(QLatin1Char('/'));
    paths.fileName = projectPath.mid(slash + 1);
    paths.folder = slash >= 0 ? projectPath.left(slash) : QString();
    const int dot = paths.fileName.lastIndexOf(QLatin1Char('.'));
    paths.baseName = dot >= 0 ? paths.fileName.left(dot) : paths.fileName;
    paths.dataFolder = paths.folder + "/" + paths.baseName + kDataSuffix;
    return paths;
}

QString WithExtension(const QString& path)
{
    return path.endsWith(QLatin1String(kExtension), Qt::CaseSensitive) ? path : path + kExtension;
}

bool Save(const SSaveRequest& request)
{
    const SPaths paths = PathsOf(request.projectPath);
    progressSetValue(kSaveStage, 0.001f);

    // The project file must be replaceable and the data folder there before anything is
    // written, so a refused save changes nothing.
    const QFileInfo folderInfo(paths.folder);
    if (request.projectPath.isEmpty() || !folderInfo.isDir() || !folderInfo.isWritable())
    {
        reportNotCreated(request.projectPath, SafeFile::reasonText(EACCES));
        return false;
    }
    if (SafeFile::isWriteProtected(request.projectPath))
    {
        reportNotCreated(request.projectPath, SafeFile::reasonText(EACCES));
        return false;
    }
    const QFileInfo dataInfo(paths.dataFolder);
    if (dataInfo.isSymLink() || (dataInfo.exists() && !dataInfo.isDir()) ||
        (!dataInfo.exists() && !QDir(paths.folder).mkdir(paths.baseName + kDataSuffix)))
    {
        reportNotCreated(paths.folder, QString());
        return false;
    }
    if (!QFileInfo(paths.dataFolder).isWritable())
    {
        reportNotCreated(paths.dataFolder, SafeFile::reasonText(EACCES));
        return false;
    }

    const QHash<QString, SFileStamp> before = plainFiles(paths.dataFolder);
    const unsigned failuresBefore = SafeFile::failedWriteCount();
    bool undoCopied = true;
    QString failure;
    const SafeFile::SOutcome outcome = SafeFile::writeIniIf(
        request.projectPath,
        [&](QSettings& settings)
        {
            settings.setValue("Version", kVersion);
            settings.setValue("PostProcessing", request.postProcessing);
            settings.setValue("SaveMode", request.saveMode);
            settings.setValue("IsActualProjectUndo", request.undoPoint);
            const bool participantsSaved = IProject::SaveAll(&settings, paths.dataFolder);
            if (SafeFile::failedWriteCount() != failuresBefore) failure = SafeFile::lastOutcome().reason;
            if (request.copyUndoPoints)
            {
                undoCopied = CopyUndoLevels(request.userFolder, paths.dataFolder + "/", request.undoLevel,
                                            kSaveStage, 0.75f, 1.0f);
                removeUndoCopiesAbove(paths.dataFolder, request.undoLevel);
                const int level = request.undoLevel;
                if (!SafeFile::writeIni(paths.dataFolder + "/timeline.ini", [level](QSettings& timeline)
                                        { timeline.setValue("undolevel", level); })
                         .ok())
                    undoCopied = false;
            }
            // A participant's file that could not be written fails the whole save: the
            // old project file keeps pointing at the old data.
            return participantsSaved && SafeFile::failedWriteCount() == failuresBefore && undoCopied;
        });
    std::fflush(stdout);
    if (!outcome.ok())
    {
        reportNotCreated(request.projectPath, outcome.error == ECANCELED ? failure : outcome.reason);
        return false;
    }

    // The old files this save did not write again belong to the earlier save.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
    {
        SFileStamp now;
        if (stampOf(paths.dataFolder + "/" + it.key(), now) && now == it.value())
            QFile::remove(paths.dataFolder + "/" + it.key());
    }
    progressSetValue(kSaveStage, 1.0f);
    return true;
}

EHeader ReadHeader(const QString& projectPath, SHeader& header)
{
    const SPaths paths = PathsOf(projectPath);
    const QFileInfo file(projectPath);
    const QFileInfo data(paths.dataFolder);
    if (!file.isFile() || !data.isDir()) return EHeader::eIncomplete;
    const QSettings settings(projectPath, QSettings::IniFormat);
    header = SHeader();
    bool ok = false;
    const int mode = settings.value("SaveMode").toInt(&ok);
    if (settings.contains("SaveMode") && ok) header.saveMode = mode;
    const int version = settings.value("Version", 0).toInt(&ok);
    header.version = ok ? version : 0;
    header.postProcessing = settings.value("PostProcessing", false).toBool();
    if (settings.status() != QSettings::NoError) return EHeader::eIncomplete;
    return header.version > kVersion ? EHeader::eIncompatible : EHeader::eReadable;
}

QString UndoFolderName(int level)
{
    return QStringLiteral("temp%1").arg(level);
}

bool IsUndoFolderName(const QString& name)
{
    if (name.size() <= 4 || !name.startsWith(QLatin1String("temp"))) return false;
    for (int i = 4; i < name.size(); ++i)
        if (name[i] < QLatin1Char('0') || name[i] > QLatin1Char('9')) return false;
    return true;
}

int ConsecutiveUndoLevels(const QString& root)
{
    int level = -1;
    while (level < 49999)
    {
        const QFileInfo info(root + "/" + UndoFolderName(level + 1));
        if (!info.isDir() || info.isSymLink()) break;
        ++level;
    }
    return level;
}

bool ReadTimeline(const QString& dataFolder, int& level)
{
    const QString path = dataFolder + "/timeline.ini";
    if (!QFileInfo(path).isFile()) return false;
    const QSettings timeline(path, QSettings::IniFormat);
    bool ok = false;
    int stored = timeline.value("undolevel", 0).toInt(&ok);
    if (!ok) stored = 0;
    level = std::min(stored, ConsecutiveUndoLevels(dataFolder));
    if (level < 0) level = -1;
    return true;
}

bool CopyUndoLevels(const QString& sourceRoot, const QString& destinationRoot, int level, int stage,
                    float from, float to)
{
    bool ok = true;
    for (int i = 0; i <= level; ++i)
    {
        const QString source = sourceRoot + UndoFolderName(i);
        const QString destination = destinationRoot + UndoFolderName(i);
        std::printf("copyDir: %s -> %s\n", source.toLocal8Bit().constData(),
                    destination.toLocal8Bit().constData());
        if (!removeDir(destination) || !copyDir(source, destination, true)) ok = false;
        progressSetValue(stage, from + (to - from) * float(i + 1) / float(level + 1));
    }
    std::fflush(stdout);
    return ok;
}
} // namespace ProjectFile
