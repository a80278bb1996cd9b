#pragma once
// Handing the result to another program: the export folder the sent files go to, the
// names they get, the family's sibling applications, and the detached start of the
// receiving program (always with an argument list, never through a shell).

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace SendTo
{
// The folder of sent files: per user, only the user may enter it. Under $XDG_RUNTIME_DIR
// when that is set, else in the temporary folder with the user id in its name. Ends in "/".
QString ExportFolder();
// Creates the folder (mode 0700) or checks the existing one: a real folder (no symbolic
// link) of this user, made private again when it was not. False with the reason.
bool PrepareExportFolder(const QString& folder, QString* error);
// Deletes the sent files of earlier runs: regular files matching "*.ti*" or "*.jp*" (never a
// link or a folder), writing "Remove File: " and the path for each.
void ClearExportFolder(const QString& folder);

// The ending of the option "external/saveformat": 0 ".tif", 1 ".jpg", 2 and others ".tiff".
QString FormatOfIndex(int index);
// prefix + "_" + name + "_" + suffix, each part only when not empty.
QString DecoratedName(const QString& name, const QString& prefix, const QString& suffix);
// The file the result is written to: folder + name + format; when that file (".tif32" counted
// as ".tif") exists and may not be replaced, with the time stamp "_YYYYMMDD_hhmmss" before the
// format.
QString TargetPath(const QString& folder, const QString& name, const QString& format, bool replace,
                   const QDateTime& now);
// The file the receiving program gets: the writer stores ".tif32" as ".tif"; native separators.
QString HandedOnFile(const QString& target);

// Starts the program detached with the arguments; false when it could not be started.
bool StartExternalProgram(const QString& program, const QStringList& arguments);

// One installed application of the family, from its file in the family folder.
struct SSibling
{
    QString name;    // Display_Name
    QString program; // Path + "/" + Display_Name
};
// The siblings of the family folder in offering order: family 0 upwards, within a family
// version 4 down to 0, files in name order; this program's own pair (family 5, version 2)
// and versions outside 0..4 left out. Only a program that exists as an executable regular
// file with an absolute path is listed.
QList<SSibling> ScanFamilyFolder(const QString& folder);

// "selectedexternal.ini" in the user folder: the sibling chosen last.
QString SelectedSibling(const QString& userFolder);
void StoreSelectedSibling(const QString& userFolder, const QString& name);
} // namespace SendTo
