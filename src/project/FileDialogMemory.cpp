/*
 * Keeps the file dialogs' last folder and last name filter as keys of two INI files in the host's
 * user folder. Writers go through SafeFile::updateIni and readers open the file with QSettings
 * only when it exists. The user-folder lookup runs again on every call, so a changed user folder
 * takes effect at once.
 */
#include "project/FileDialogMemory.h"

#include "project/OpenSaveHost.h"

#include "engine/SafeFile.h"

#include <QFile>
#include <QSettings>

namespace
{
// The single key of "lastfilefilter.ini"; the folder keys of "lastsaveformat.ini" are chosen by
// the callers.
const char* const kFilterKey = "FileFilter";

QString userFile(const char* name)
{
    const QString folder = OpenSaveHost().userFolder();
    // An empty result is the signal store and read test for, so every later step is skipped.
    return folder.isEmpty() ? QString() : folder + QLatin1String(name);
}

void store(const QString& file, const QString& key, const QString& value)
{
    if (file.isEmpty()) return;
    SafeFile::updateIni(file, [&](QSettings& settings) { settings.setValue(key, value); });
}

QString read(const QString& file, const QString& key)
{
    // A missing file answers an empty string at once, the same as a missing key.
    if (file.isEmpty() || !QFile::exists(file)) return QString();
    QSettings settings(file, QSettings::IniFormat);
    return settings.value(key).toString();
}

QString lastFileFilterFile()
{
    return userFile("lastfilefilter.ini");
}
} // namespace

QString LastSaveFormatFile()
{
    return userFile("lastsaveformat.ini");
}

void saveLastDialogPath(const QString& path, const QString& key, bool stripFileName)
{
    QString folder = path;
    folder.replace('\\', '/');
    if (stripFileName)
    {
        const qsizetype slash = folder.lastIndexOf('/');
        // Example: "C:\img\a.tif" becomes "C:/img/a.tif", then "C:/img"; "/a.tif" has its slash at
        // index 0 and becomes empty.
        folder = slash < 0 ? QString() : folder.left(slash);
    }
    store(LastSaveFormatFile(), key, folder);
}

QString lastDialogPath(const QString& key)
{
    return read(LastSaveFormatFile(), key);
}

void saveLastFileFilter(const QString& filter)
{
    store(lastFileFilterFile(), kFilterKey, filter);
}

QString lastFileFilter()
{
    return read(lastFileFilterFile(), kFilterKey);
}
