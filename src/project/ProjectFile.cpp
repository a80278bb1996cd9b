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
#include <QRandomGenerator>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace ProjectFile
{
namespace
{
// Texts of the project writer.
struct ProjectFileText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectFile)
};

// The key that names the data folder generation a project file was saved with.
const char* const kDataFolderKey = "DataFolder";

void reportNotCreated(const QString& path, const QString& reason)
{
    ReportFileNotCreated(kSaveStage, path, reason);
}

QByteArray encodedPath(const QString& path)
{
    return QFile::encodeName(path);
}

// The start of the names of a project's data folder generations: "<base>.nivoreldata.~".
QString generationPrefix(const SPaths& paths)
{
    return paths.baseName + kDataSuffix + ".~";
}

// A real folder (no link) at path.
bool isRealFolder(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(encodedPath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The generation the project file names, when the name is one of this project's.
QString namedGeneration(const QString& projectPath, const SPaths& paths)
{
    if (!QFileInfo(projectPath).isFile()) return QString();
    const QSettings settings(projectPath, QSettings::IniFormat);
    const QString name = settings.value(kDataFolderKey).toString();
    if (!name.startsWith(generationPrefix(paths)) || name.contains(QLatin1Char('/'))) return QString();
    return name;
}

// A new, empty folder in folder named prefix + "<pid>-XXXXXX"; empty with errno set when
// none could be made.
// The folder gets the usual mode of a new folder (the umask applies), as the data folder
// of earlier saves had.
QString makeUniqueFolder(const QString& folder, const QString& prefix)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))]);
        const QString path = folder + "/" + prefix + QString::number(::getpid()) + "-" + suffix;
        if (::mkdir(encodedPath(path).constData(), 0777) == 0) return path;
        if (errno != EEXIST) return QString();
    }
    errno = EEXIST;
    return QString();
}

// The pid a generation or retired folder's name carries after its kind ("new-"/"old-").
qint64 writerOf(const QString& name, const QString& prefix)
{
    const QString rest = name.mid(prefix.size());
    const int dash = rest.indexOf(QLatin1Char('-'));
    const int end = rest.indexOf(QLatin1Char('-'), dash + 1);
    if (dash < 0 || end < 0) return 0;
    bool ok = false;
    const qint64 pid = rest.mid(dash + 1, end - dash - 1).toLongLong(&ok);
    return ok ? pid : 0;
}

// Links (or, across file systems, copies) the tree source into the new folder destination;
// links in it are left out as copyDir leaves them. The errno-based reason of the first
// failure, empty when all is there.
QString linkTree(const QString& source, const QString& destination)
{
    if (!QDir().mkdir(destination))
        return destination + ": " + SafeFile::reasonText(errno != 0 ? errno : EIO);
    const QFileInfoList entries = QDir(source).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries)
    {
        const QString from = entry.absoluteFilePath();
        const QString to = destination + "/" + entry.fileName();
        if (entry.isSymLink()) continue;
        if (entry.isDir())
        {
            if (const QString failure = linkTree(from, to); !failure.isEmpty()) return failure;
        }
        else if (entry.isFile() && ::link(encodedPath(from).constData(), encodedPath(to).constData()) != 0)
        {
            const SafeFile::SOutcome copied = SafeFile::copy(from, to);
            if (!copied.ok()) return to + ": " + copied.reason;
        }
    }
    return QString();
}

// The old data folder's subfolders that the new generation does not have (and, while the
// undo points are copied, no undo copies: those are the user folder's now) go into it as
// they are; names starting with "." are the participants' scratch folders.
QString carryOverFolders(const QString& oldData, const QString& generation, bool undoCopied)
{
    if (!isRealFolder(oldData)) return QString();
    const QFileInfoList folders =
        QDir(oldData).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& folder : folders)
    {
        const QString name = folder.fileName();
        if (folder.isSymLink() || name.startsWith(QLatin1Char('.')) ||
            QFileInfo::exists(generation + "/" + name))
            continue;
        if (undoCopied && IsUndoFolderName(name)) continue;
        if (const QString failure = linkTree(folder.absoluteFilePath(), generation + "/" + name);
            !failure.isEmpty())
            return failure;
    }
    return QString();
}

// Makes the generation the project file now names the data folder: the old one is
// renamed aside and removed. False when a rename failed (the file's key still finds
// the generation then).
bool switchToGeneration(const SPaths& paths, const QString& generation)
{
    QString retired;
    if (QFileInfo(paths.dataFolder).exists() || QFileInfo(paths.dataFolder).isSymLink())
    {
        retired = makeUniqueFolder(paths.folder, generationPrefix(paths) + "old-");
        if (retired.isEmpty() || SafeFile::renameEntry(paths.dataFolder, retired) != 0)
        {
            if (!retired.isEmpty()) QDir().rmdir(retired);
            return false;
        }
    }
    const bool switched = SafeFile::renameEntry(generation, paths.dataFolder) == 0;
    (void)SafeFile::syncFolder(paths.folder);
    if (!retired.isEmpty())
    {
        std::printf("removeDir: %s\n", retired.toLocal8Bit().constData());
        SafeFile::removeTreeFiles(retired);
        removeDir(retired);
    }
    return switched;
}

// Removes the generations and retired folders of the project that the file does not name
// (keep), whose writer is this process or no longer runs.
void removeStaleGenerations(const SPaths& paths, const QString& keep)
{
    const QString prefix = generationPrefix(paths);
    // Compared by name, not by a pattern: a base name may hold the pattern's own characters.
    const QFileInfoList entries = QDir(paths.folder).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
    {
        if (!entry.fileName().startsWith(prefix) || entry.fileName() == keep || entry.isSymLink()) continue;
        const qint64 writer = writerOf(entry.fileName(), prefix);
        if (writer != qint64(::getpid()) && !SafeFile::processGone(writer)) continue;
        std::printf("removeDir: %s\n", entry.absoluteFilePath().toLocal8Bit().constData());
        SafeFile::removeTreeFiles(entry.absoluteFilePath());
        removeDir(entry.absoluteFilePath());
    }
}

// Staged buffer files (".~<name>.staged") that a killed writer left in the data folder.
void removeStagedFiles(const QString& dataFolder)
{
    if (!isRealFolder(dataFolder)) return;
    const QFileInfoList staged =
        QDir(dataFolder)
            .entryInfoList({".~*.staged"}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& file : staged)
        QFile::remove(file.absoluteFilePath());
    SafeFile::removeStaleTemporaries(dataFolder);
}

// Empty when the project's folder takes a new project file and data folder, else what
// stands in the way, for the user.
QString folderProblem(const QString& projectPath, const SPaths& paths)
{
    if (projectPath.isEmpty()) return SafeFile::reasonText(ENOENT);
    struct stat info
    {
    };
    if (::stat(encodedPath(paths.folder).constData(), &info) != 0) return SafeFile::reasonText(errno);
    if (!S_ISDIR(info.st_mode)) return SafeFile::reasonText(ENOTDIR);
    if (::access(encodedPath(paths.folder).constData(), W_OK | X_OK) != 0) return SafeFile::reasonText(errno);
    if (SafeFile::isWriteProtected(projectPath)) return SafeFile::reasonText(EACCES);
    const QFileInfo data(paths.dataFolder);
    if (data.isSymLink())
        return ProjectFileText::tr("Der Datenordner ist ein symbolischer Link; Projekte werden nur in einen "
                                   "echten Ordner gespeichert");
    if (data.exists() && !data.isDir()) return ProjectFileText::tr("Der Datenordner ist kein Ordner");
    return QString();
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

QString DataFolderOf(const QString& projectPath)
{
    const SPaths paths = PathsOf(projectPath);
    const QString named = namedGeneration(projectPath, paths);
    if (!named.isEmpty() && isRealFolder(paths.folder + "/" + named)) return paths.folder + "/" + named;
    return paths.dataFolder;
}

void FinishInterruptedSave(const QString& projectPath)
{
    const SPaths paths = PathsOf(projectPath);
    if (projectPath.isEmpty() || !isRealFolder(paths.folder)) return;
    QString named = namedGeneration(projectPath, paths);
    if (!named.isEmpty() && isRealFolder(paths.folder + "/" + named) &&
        switchToGeneration(paths, paths.folder + "/" + named))
        named.clear();
    removeStaleGenerations(paths, named);
    removeStagedFiles(paths.dataFolder);
    SafeFile::removeStaleTemporaries(paths.folder);
    std::fflush(stdout);
}

bool Save(const SSaveRequest& request)
{
    const SPaths paths = PathsOf(request.projectPath);
    progressSetValue(kSaveStage, 0.001f);

    // The folder must take the new project file and data before anything is written, so
    // a refused save changes nothing.
    if (const QString problem = folderProblem(request.projectPath, paths); !problem.isEmpty())
    {
        reportNotCreated(request.projectPath, problem);
        return false;
    }
    FinishInterruptedSave(request.projectPath);
    const QString oldData = DataFolderOf(request.projectPath);

    const QString generation = makeUniqueFolder(paths.folder, generationPrefix(paths) + "new-");
    if (generation.isEmpty())
    {
        reportNotCreated(request.projectPath, SafeFile::reasonText(errno != 0 ? errno : EIO));
        return false;
    }
    const unsigned failuresBefore = SafeFile::failedWriteCount();
    QString failure;
    SafeFile::SOutcome outcome;
    {
        // The files of the generation are flushed once, as a set, before the commit.
        const SafeFile::CDeferredSync deferred(generation);
        outcome = SafeFile::writeIniIf(
            request.projectPath,
            [&](QSettings& settings)
            {
                settings.setValue("Version", kVersion);
                settings.setValue("PostProcessing", request.postProcessing);
                settings.setValue("SaveMode", request.saveMode);
                settings.setValue("IsActualProjectUndo", request.undoPoint);
                settings.setValue(kDataFolderKey, QFileInfo(generation).fileName());
                const bool participantsSaved = IProject::SaveAll(&settings, generation);
                if (SafeFile::failedWriteCount() != failuresBefore) failure = SafeFile::lastFailure().reason;
                bool undoCopied = true;
                if (request.copyUndoPoints)
                {
                    QString copyFailure;
                    undoCopied = CopyUndoLevels(request.userFolder, generation + "/", request.undoLevel,
                                                kSaveStage, 0.75f, 1.0f, &copyFailure);
                    const int level = request.undoLevel;
                    const SafeFile::SOutcome timeline =
                        SafeFile::writeIni(generation + "/timeline.ini", [level](QSettings& timeline)
                                           { timeline.setValue("undolevel", level); });
                    if (!timeline.ok())
                    {
                        undoCopied = false;
                        if (copyFailure.isEmpty()) copyFailure = timeline.reason;
                    }
                    if (!undoCopied && failure.isEmpty()) failure = copyFailure;
                }
                // A participant's file that could not be written fails the whole save: the
                // old project file keeps pointing at the old data.
                if (!participantsSaved || SafeFile::failedWriteCount() != failuresBefore || !undoCopied)
                    return false;
                if (const QString carried = carryOverFolders(oldData, generation, request.copyUndoPoints);
                    !carried.isEmpty())
                {
                    failure = carried;
                    return false;
                }
                if (const int error = SafeFile::syncTree(generation); error != 0)
                {
                    failure = SafeFile::reasonText(error);
                    return false;
                }
                return true;
            });
    }
    std::fflush(stdout);
    if (!outcome.ok())
    {
        removeDir(generation);
        // A path in the reason is named as the user knows it: inside the data folder.
        failure.replace(generation, paths.dataFolder);
        reportNotCreated(request.projectPath, outcome.error == ECANCELED ? failure : outcome.reason);
        return false;
    }
    // The project is saved. Switching the folders only tidies up: until it is done the
    // project file's key finds the new generation.
    switchToGeneration(paths, generation);
    std::fflush(stdout);
    progressSetValue(kSaveStage, 1.0f);
    return true;
}

EHeader ReadHeader(const QString& projectPath, SHeader& header)
{
    const QFileInfo file(projectPath);
    const QFileInfo data(DataFolderOf(projectPath));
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
                    float from, float to, QString* reason)
{
    bool ok = true;
    for (int i = 0; i <= level; ++i)
    {
        const QString source = sourceRoot + UndoFolderName(i);
        const QString destination = destinationRoot + UndoFolderName(i);
        std::printf("copyDir: %s -> %s\n", source.toLocal8Bit().constData(),
                    destination.toLocal8Bit().constData());
        if (!removeDir(destination))
        {
            if (reason != nullptr && reason->isEmpty()) *reason = destination;
            ok = false;
        }
        else if (!copyDir(source, destination, true, reason))
            ok = false;
        progressSetValue(stage, from + (to - from) * float(i + 1) / float(level + 1));
    }
    std::fflush(stdout);
    return ok;
}
} // namespace ProjectFile
