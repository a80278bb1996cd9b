#pragma once
// Where preset files live, how new user presets are named, the check of a file before
// it is imported, the favourites list and the test that tells a damaged preset file from
// a readable one. The presets dock and its tiles build on these; nothing here needs a
// widget.

#include <QString>
#include <QStringList>

class CAddonTable;

// What the presets reach of the application shell. The application installs its own at
// start-up; without one the folders follow the program's rules and the shell's services
// (usage counters, home page) do nothing.
class IPresetsHost
{
public:
    virtual ~IPresetsHost() = default;
    // The per-user settings folder (SystemFolders::userFolder); ends in "/".
    virtual QString userFolder() const;
    // The installation's "settings" folder among the program's files; ends in "/".
    virtual QString systemSettingsFolder() const;
    virtual const CAddonTable* addonTable() const { return nullptr; }
    // Adds one to a usage counter of the statistics, when the shell keeps them.
    virtual void countUsage(const char* /*counter*/) {}
    // Start folder of the import and export dialogs.
    virtual QString dialogStartFolder() const { return userFolder(); }
    virtual void openHomepage() {}
    // The options' safety questions ("Sicherheitsabfragen immer anzeigen").
    virtual bool safetyQuestions() const;
};

IPresetsHost& PresetsHost();
void SetPresetsHost(IPresetsHost* host); // null restores the default

inline constexpr int PRESET_SYSTEM_VERSION = 2;
// "nivorelpp_v2_*.ini"
QString systemPresetFilter();
inline constexpr const char* USER_PRESET_FILTER = "nivorelpp_vu_*.ini";

// The files of a folder matching one name filter, files only, sorted by name; full paths.
QStringList listPresetFiles(const QString& folder, const QString& filter);

// The highest number of a user preset's name: six digits.
inline constexpr int kLastUserPresetNumber = 999999;
// The next free user preset file of the folder: the number after the one of the last name
// ("nivorelpp_vu_%06i.ini"), 0 for the first. Where that name exists already or would have
// more than six digits, the number after the highest six-digit one present, or the first
// free one; empty when all are taken.
QString nextUserPresetPath(const QString& userFolder);

// Import check of a preset file.
enum EPresetCheck
{
    ePRESET_OK = 0,
    ePRESET_NO_TIMESTAMP = 1,
    ePRESET_NO_DISPLAYNAME = 2,
    ePRESET_NO_CATEGORY = 3,
    ePRESET_INCOMPATIBLE = 4,
    ePRESET_EXISTS = 5,
    ePRESET_ADDON = 6
};
int checkPresetFile(const QString& path, const QString& systemFolder, const QString& userFolder);

// Why a preset file cannot be read as one (empty when it can): unreadable or malformed
// text, a missing header key, or an operator group without its kernel (a cut-off file).
QString presetFileDamage(const QString& path);

// The favourites file "favourites.ini" of the user folder: one preset path a line.
QStringList readFavourites(const QString& userFolder);
// Paths are compared exactly (file names on this system are case-sensitive), the same
// way in the test, when adding and when removing.
bool isFavouritePath(const QString& userFolder, const QString& path);
// Adds the path (unless a line equals it) or removes every line equal to it; false when the file could not be
// written (the old one then stays).
bool setFavouritePath(const QString& userFolder, const QString& path, bool add);

// Writes the bytes with SafeFile (the old file stays unless the new one is complete).
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// The part of a path after its last "/".
QString presetFileName(const QString& path);
