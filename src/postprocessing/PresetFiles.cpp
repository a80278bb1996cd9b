/*
 * Finds the preset folders through a replaceable host, lists and names preset files, checks a file
 * before import, spots damaged files and keeps the favourites list. PresetsHost returns the
 * installed host, or a built-in default when none is installed or null was set. nextUserPresetPath
 * relies on listPresetFiles sorting by name, so the last file normally carries the highest number.
 * readFavourites rewrites the file when it drops lines. setFavouritePath reads, changes and
 * rewrites the whole list. Both write through writeFileAtomically.
 */
#include "postprocessing/PresetFiles.h"

#include "postprocessing/AddonPackages.h"

#include "gui/GUI_Hooks.h"

#include "engine/SystemFolders.h"
#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>

#include <algorithm>
#include <cstdio>

namespace
{
// A static default, so the reference PresetsHost returns stays valid for the whole program.
IPresetsHost g_defaultPresetsHost;
IPresetsHost* g_pPresetsHost = nullptr;
} // namespace

QString IPresetsHost::userFolder() const
{
    return SystemFolders::userFolder();
}

QString IPresetsHost::systemSettingsFolder() const
{
    return SystemFolders::dataFolder() + QStringLiteral("/settings/");
}

bool IPresetsHost::safetyQuestions() const
{
    // Without option hooks, safety questions are asked.
    return GUI::OptionsHooks() == nullptr || GUI::OptionsHooks()->IsSafetyQueryEnabled();
}

IPresetsHost& PresetsHost()
{
    return g_pPresetsHost != nullptr ? *g_pPresetsHost : g_defaultPresetsHost;
}

void SetPresetsHost(IPresetsHost* host)
{
    g_pPresetsHost = host;
}

QString systemPresetFilter()
{
    return QStringLiteral("nivorelpp_v%1_*.ini").arg(PRESET_SYSTEM_VERSION);
}

QStringList listPresetFiles(const QString& folder, const QString& filter)
{
    const QDir dir(folder);
    QStringList paths;
    // Only files are listed, sorted by name. A missing folder gives an empty list.
    for (const QString& name : dir.entryList({filter}, QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

QString presetFileName(const QString& path)
{
    // A path without "/" gives lastIndexOf -1, so the whole path is returned.
    return path.mid(path.lastIndexOf('/') + 1);
}

QString nextUserPresetPath(const QString& userFolder)
{
    const QStringList files = listPresetFiles(userFolder, QLatin1String(USER_PRESET_FILTER));
    // The folder is joined without a separator, so it must end in "/". The number 7 gives
    // "nivorelpp_vu_000007.ini".
    const auto pathOf = [&userFolder](qint64 number)
    { return userFolder + QString::asprintf("nivorelpp_vu_%06i.ini", int(number)); };
    qint64 next = 0;
    if (!files.isEmpty())
    {
        // The last sorted name holds the highest number when all names are six digits. For
        // example, "nivorelpp_vu_000041.ini" becomes "000041", so next is 42.
        QString middle = presetFileName(files.last());
        middle.remove(QStringLiteral("nivorelpp_vu_")).remove(QStringLiteral(".ini"));
        next = qint64(middle.toInt()) + 1; // not a number reads as 0
    }
    // A number past 999999 or a name that already exists falls through to the search below.
    if (next >= 0 && next <= kLastUserPresetNumber && !QFileInfo::exists(pathOf(next))) return pathOf(next);

    // The names in the folder were not all written here: the number read would overwrite a
    // preset, or has more than six digits, so that its name would sort before the others and
    // be chosen again next time. The number after the highest six-digit one is taken then, or
    // the first free one when that is the last.
    QList<int> taken;
    for (const QString& path : files)
    {
        QString middle = presetFileName(path);
        middle.remove(QStringLiteral("nivorelpp_vu_")).remove(QStringLiteral(".ini"));
        bool number = false;
        const int value = middle.toInt(&number);
        // Only exactly six-digit, non-negative numbers count. "1000000" sorts before "999999" by
        // name and is ignored here.
        if (number && middle.size() == 6 && value >= 0) taken.append(value);
    }
    std::sort(taken.begin(), taken.end());
    // The number after the highest six-digit one is tried first, and 0 when there is none.
    if (taken.isEmpty() || taken.last() < kLastUserPresetNumber)
    {
        const qint64 after = taken.isEmpty() ? 0 : taken.last() + 1;
        if (!QFileInfo::exists(pathOf(after))) return pathOf(after);
    }
    // Each number not taken is still checked on disk. binary_search needs the sort above. Empty
    // when all 1000000 names exist.
    for (int number = 0; number <= kLastUserPresetNumber; ++number)
        if (!std::binary_search(taken.cbegin(), taken.cend(), number) && !QFileInfo::exists(pathOf(number)))
            return pathOf(number);
    return QString();
}

int checkPresetFile(const QString& path, const QString& systemFolder, const QString& userFolder)
{
    const QSettings ini(path, QSettings::IniFormat);
    // The checks overwrite one another, so a file lacking all three header keys reports
    // ePRESET_NO_CATEGORY.
    int code = ePRESET_OK;
    if (!ini.contains("TimeStamp")) code = ePRESET_NO_TIMESTAMP;
    if (!ini.contains("DisplayName")) code = ePRESET_NO_DISPLAYNAME;
    if (!ini.contains("Category")) code = ePRESET_NO_CATEGORY;
    // The version test runs only when all four keys exist, so a file without version keys passes
    // it.
    if (ini.contains("VersionFamily") && ini.contains("VersionMajor") && ini.contains("VersionMinor") &&
        ini.contains("VersionBuild"))
    {
        const std::int64_t version =
            addonVersionNumber(ini.value("VersionMajor").toInt(), ini.value("VersionMinor").toInt(),
                               ini.value("VersionBuild").toInt());
        if (ini.value("VersionFamily").toInt() != ADDON_PRODUCT_FAMILY || version > PROGRAM_VERSION_NUMBER)
            code = ePRESET_INCOMPATIBLE;
    }
    // A path containing "pp_va_" reports ePRESET_ADDON only when no other check failed.
    if (code == ePRESET_OK && path.contains(QLatin1String("pp_va_"))) code = ePRESET_ADDON;
    if (code == ePRESET_OK)
    {
        const QString stamp = ini.value("TimeStamp").toString();
        const QString name = ini.value("DisplayName").toString();
        const QString category = ini.value("Category").toString();
        // Every system and user preset is compared on timestamp, name and category as strings. A
        // file that already lies in one of these folders matches itself and reports
        // ePRESET_EXISTS.
        const QStringList known = listPresetFiles(systemFolder, systemPresetFilter()) +
                                  listPresetFiles(userFolder, QLatin1String(USER_PRESET_FILTER));
        for (const QString& other : known)
        {
            const QSettings existing(other, QSettings::IniFormat);
            if (existing.value("TimeStamp").toString() == stamp &&
                existing.value("DisplayName").toString() == name &&
                existing.value("Category").toString() == category)
                code = ePRESET_EXISTS;
        }
    }
    return code;
}

QString presetFileDamage(const QString& path)
{
    QFile file(path);
    // The whole file is read into memory for the zero-byte test.
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("cannot be read");
    // Preset files are text; a zero byte means the file is something else or corrupt.
    if (file.readAll().contains('\0')) return QStringLiteral("not a text file");
    file.close();
    const QSettings ini(path, QSettings::IniFormat);
    // A status other than NoError means an access or format error while parsing.
    if (ini.status() != QSettings::NoError) return QStringLiteral("malformed");
    for (const char* key : {"TimeStamp", "DisplayName", "Category"})
        if (!ini.contains(key)) return QStringLiteral("no key ") + key;
    // Group names are compared without case, the way loadPreset treats them. A missing or empty
    // Kernel counts as damage.
    for (const QString& group : ini.childGroups())
        if (group.startsWith(QLatin1String("Operator_"), Qt::CaseInsensitive) &&
            ini.value(group + "/Kernel").toString().isEmpty())
            return group + QStringLiteral(" has no kernel");
    return QString();
}

namespace
{
bool writeFavourites(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return writeFileAtomically(path, bytes);
}
} // namespace

QStringList readFavourites(const QString& userFolder)
{
    const QString path = userFolder + QStringLiteral("favourites.ini");
    QFile file(path);
    QStringList lines;
    // A missing or unreadable file gives an empty list and writes nothing.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
    bool damaged = false;
    for (int number = 1; !file.atEnd(); ++number)
    {
        // readLine keeps the line end, and any leftover "\n" or "\r" is cut off here.
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // Each line names a preset file by its absolute path; anything else is damage.
        const bool sound = QDir::isAbsolutePath(line) &&
                           std::none_of(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; }) &&
                           !line.contains(QChar::ReplacementCharacter);
        // A blank line is not an absolute path, so it counts as damage too. Bytes that are not
        // valid UTF-8 turn into the replacement character and are also rejected.
        if (!sound)
        {
            std::printf("favourites.ini: ignored line %d\n", number);
            damaged = true;
            continue;
        }
        lines.append(line);
    }
    file.close();
    // The file is rewritten only when a line was dropped. A write failure is printed by
    // writeFileAtomically and otherwise ignored.
    if (damaged) writeFavourites(path, lines); // the file is left clean
    return lines;
}

bool isFavouritePath(const QString& userFolder, const QString& path)
{
    return readFavourites(userFolder).contains(path);
}

bool setFavouritePath(const QString& userFolder, const QString& path, bool add)
{
    QStringList lines = readFavourites(userFolder);
    // Adding a path that is already listed changes nothing, but the file is still rewritten.
    if (add && !lines.contains(path)) lines.append(path);
    // removeAll drops every duplicate line of the path.
    if (!add) lines.removeAll(path);
    return writeFavourites(userFolder + QStringLiteral("favourites.ini"), lines);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // On failure the reason is printed and false is returned.
    const SafeFile::SOutcome outcome = SafeFile::write(path, bytes);
    if (!outcome.ok())
        std::printf("Could not write %s: %s\n", path.toLocal8Bit().constData(),
                    outcome.reason.toLocal8Bit().constData());
    return outcome.ok();
}
