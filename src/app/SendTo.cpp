/*
 * Prepares and carries out the hand-over of a result image to another program. The export folder
 * is derived per user, then created or checked and made private, then cleared of old image files.
 * Target names are built from the name, prefix, suffix and format index, and get a time stamp when
 * the file already exists. The family folder's INI files are read and ordered into a list of
 * sibling programs, and the one chosen last is kept in an INI file in the user folder. Progress is
 * printed to standard output.
 */
#include "app/SendTo.h"

#include "engine/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace SendTo
{
namespace
{
// This program's own entry in the family folder.
constexpr int kOwnFamily = 5;
// This pair is skipped in ScanFamilyFolder so that the program never offers to send to itself.
constexpr int kOwnVersion = 2;

void printPath(const char* label, const QString& path)
{
    std::printf("%s%s\n", label, path.toLocal8Bit().constData());
    // Flushed at once so that each line reaches a redirected standard output, such as a log file,
    // in order with other output.
    std::fflush(stdout);
}

QString selectionFile(const QString& userFolder)
{
    // No separator is inserted, so userFolder must already end in "/": "/home/u/app/" gives
    // "/home/u/app/selectedexternal.ini".
    return userFolder + "selectedexternal.ini";
}
} // namespace

QString ExportFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime folder is used only when it names an existing folder; an unset or stale value
    // falls back to the temporary folder.
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime + "/NivorelExport/";
    // The user id keeps users apart in the shared temporary folder: uid 1000 gives a folder name
    // ending in "-1000/".
    return QDir::tempPath() + "/NivorelExport-" + QString::number(uint(::getuid())) + "/";
}

bool PrepareExportFolder(const QString& folder, QString* error)
{
    // cleanPath drops the trailing "/", so lstat examines the folder entry itself rather than the
    // path through it.
    const QString path = QDir::cleanPath(folder);
    const QByteArray native = QFile::encodeName(path);
    struct stat info = {};
    // lstat does not follow a symbolic link, so a link placed at this path reports as a link and
    // fails the folder test below.
    if (::lstat(native.constData(), &info) != 0)
    {
        // Creation is tried only when nothing exists at the path; a failure, such as a missing
        // parent folder, is returned with the system's reason text.
        if (::mkdir(native.constData(), 0700) == 0) return true;
        if (error != nullptr) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(info.st_mode))
    {
        if (error != nullptr) *error = QStringLiteral("not a folder of its own");
        return false;
    }
    if (info.st_uid != ::getuid())
    {
        if (error != nullptr) *error = QStringLiteral("the folder belongs to another user");
        return false;
    }
    // The mask 077 holds the group and other permission bits: a folder with mode 0755 gives 055
    // and is reset to 0700; a folder already at 0700 is left untouched.
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
    {
        if (error != nullptr) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

void ClearExportFolder(const QString& folder)
{
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files)
    {
        if (file.isSymLink() || !file.isFile()) continue;
        printPath("Remove File: ", file.filePath());
        // The result of the removal is not checked, so a file that cannot be deleted stays without
        // any message.
        QFile::remove(file.filePath());
    }
}

QString FormatOfIndex(int index)
{
    // Any index that is not 0 or 1, negative values included, gives ".tiff".
    switch (index)
    {
    case 0:
        return QStringLiteral(".tif");
    case 1:
        return QStringLiteral(".jpg");
    default:
        return QStringLiteral(".tiff");
    }
}

QString DecoratedName(const QString& name, const QString& prefix, const QString& suffix)
{
    QString result = name;
    // Each underscore is added only with its part: name "img" with prefix "A" and an empty suffix
    // gives "A_img".
    if (!prefix.isEmpty()) result = prefix + "_" + result;
    if (!suffix.isEmpty()) result = result + "_" + suffix;
    return result;
}

QString TargetPath(const QString& folder, const QString& name, const QString& format, bool replace,
                   const QDateTime& now)
{
    // The existence check uses the ending the writer stores (".tif32" becomes ".tif"), while the
    // returned path keeps the original format so the writer still sees ".tif32".
    QString written = format;
    written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    // With replace set, the check is skipped and an existing file is simply overwritten.
    if (!replace && QFileInfo::exists(folder + name + written))
    {
        const QDate d = now.date();
        const QTime t = now.time();
        // Zero-padded fields give "_YYYYMMDD_hhmmss" placed before the format; the stamped name is
        // not checked again for existence.
        return folder + name +
               QString::asprintf("_%04d%02d%02d_%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                                 t.second()) +
               format;
    }
    return folder + name + format;
}

QString HandedOnFile(const QString& target)
{
    QString file = target;
    // Applies the same ".tif32" to ".tif" mapping as TargetPath, so the receiver is given the file
    // name the writer actually stored.
    file.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    return QDir::toNativeSeparators(file);
}

bool StartExternalProgram(const QString& program, const QStringList& arguments)
{
    // The detached process outlives this one, and the arguments go through unchanged as a list.
    return QProcess::startDetached(QDir::toNativeSeparators(program), arguments);
}

QList<SSibling> ScanFamilyFolder(const QString& folder)
{
    struct SFamilyFile
    {
        QString path, name;
        int family, version;
    };
    std::vector<SFamilyFile> files;
    // Only families from 0 up to the highest value read are visited by the loops below, so files
    // with a negative family are never listed.
    int highestFamily = 0;
    const QDir dir(folder);
    // Name order matters: within the same family and version, siblings appear in the order of
    // their INI file names.
    for (const QFileInfo& entry : dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
    {
        const QSettings ini(entry.filePath(), QSettings::IniFormat);
        SFamilyFile f{ini.value("Path").toString(), ini.value("Display_Name").toString(),
                      ini.value("Version_Family", 0).toInt(), ini.value("Version_Version", 0).toInt()};
        highestFamily = std::max(highestFamily, f.family);
        files.push_back(f);
    }
    QList<SSibling> siblings;
    // Each family and version pair scans every file, so the result is grouped by family ascending,
    // then version descending from 4; versions above 4 or below 0 never match.
    for (int family = 0; family <= highestFamily; ++family)
        for (int version = 4; version >= 0; --version)
            for (const SFamilyFile& f : files)
            {
                if (f.family != family || f.version != version) continue;
                if (f.family == kOwnFamily && f.version == kOwnVersion) continue;
                // A name containing "/" is rejected so that joining it to Path cannot reach
                // outside that folder.
                if (f.name.isEmpty() || f.name.contains(QLatin1Char('/'))) continue;
                const QString program = f.path + "/" + f.name;
                const QFileInfo info(program);
                // A relative Path is rejected, as is a program that is missing, not a regular
                // file, or not executable.
                if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) continue;
                // cleanPath collapses a doubled separator, for example when Path already ends in
                // "/".
                siblings.append({f.name, QDir::cleanPath(program)});
            }
    std::printf("--------------------------------------\n");
    std::printf("Looking for installed Pellmora products\n");
    for (const SSibling& s : siblings)
        std::printf("%s\n", s.name.toLocal8Bit().constData());
    std::printf("--------------------------------------\n");
    std::fflush(stdout);
    return siblings;
}

QString SelectedSibling(const QString& userFolder)
{
    const QString file = selectionFile(userFolder);
    // An empty user folder would turn the file name into a path relative to the current folder, so
    // it returns an empty name, as a missing file does.
    if (userFolder.isEmpty() || !QFile::exists(file)) return QString();
    return QSettings(file, QSettings::IniFormat).value("Selected").toString();
}

void StoreSelectedSibling(const QString& userFolder, const QString& name)
{
    if (userFolder.isEmpty()) return;
    // Only the "Selected" key is set by this update; with an empty user folder nothing is stored.
    SafeFile::updateIni(selectionFile(userFolder), [&name](QSettings& settings) { settings.setValue("Selected", name); });
}
} // namespace SendTo
