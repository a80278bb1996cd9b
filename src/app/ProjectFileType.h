#pragma once
// The program on a freedesktop desktop. An installed program brings its desktop entry,
// icon, MIME package of the project file and AppStream file under <prefix>/share. A
// program that runs uninstalled (from its build or unpack folder) registers itself for
// the current user at every start: it writes the same desktop entry, pointing at this
// executable, and the project type's MIME package under $XDG_DATA_HOME, but only while
// no installed entry exists. The running program sets no default for any type; the
// registrar can still set or drop the defaults of the types it is given.

#include <QIcon>
#include <QString>
#include <QStringList>

// The program's desktop identity: the desktop file is DESKTOP_APP_ID + ".desktop".
inline const char* const DESKTOP_APP_ID = "org.pellmora.Nivorel3";
inline const char* const PROJECT_MIME_TYPE = "application/x-nivorel-project";

struct SDesktopRegistration
{
    QString desktopId;       // "org.pellmora.Nivorel3.desktop"
    QString entryTemplate;   // the installed desktop entry
    QString mimePackageName; // "org.pellmora.Nivorel3.xml"
    QString mimePackage;     // the installed MIME package
    QString executable;      // absolute path of the program
    QString icon;            // absolute path of the icon file; empty: the entry's icon name
    QStringList ownTypes;     // the types the package defines (the project type)
    QStringList defaultTypes; // of those, the ones the program opens today
    QStringList staleIds;     // desktop ids earlier versions wrote, removed when found
    QStringList stalePackages; // MIME package names earlier versions wrote
};

class CDesktopFileTypeRegistrar
{
public:
    // The user's data and configuration folders, and the system's data and configuration
    // folders that may hold an installed entry or another default for a type.
    CDesktopFileTypeRegistrar(QString dataHome, QString configHome, QStringList systemDataDirs,
                              QStringList systemConfigDirs);

    // Registers the uninstalled program for the user (files are written only when their
    // text changed), or, with an installed entry present, removes the user entry this
    // program wrote earlier. Sets or drops the program's defaults. False when a file
    // could not be written; a default held by another program is no failure.
    bool registerProgram(const SDesktopRegistration& registration);

    // The installed entry of that id in the system's data folders; empty when none.
    QString installedEntry(const QString& desktopId) const;
    // The desktop id that is the default for the type in the configuration and data
    // folders, in the order of precedence; empty when there is none.
    QString currentDefault(const QString& mimeType) const;

    QString userEntryPath(const SDesktopRegistration& registration) const;
    QString userMimePackagePath(const SDesktopRegistration& registration) const;
    QString userMimeAppsPath() const;

    // The entry template with Exec, TryExec and Icon pointing at this executable and icon,
    // marked as written by the program.
    static QString desktopEntryText(const QString& entryTemplate, const QString& executable, const QString& icon);
    // A program path as one quoted argument of an Exec value.
    static QString execArgument(const QString& path);
    // The first desktop id listed for the type in the [Default Applications] group of a
    // mimeapps.list text; empty when the type is not there.
    static QString defaultIn(const QString& mimeAppsText, const QString& mimeType);
    // The text with the type's default set to the desktop id; other lines are kept.
    static QString withDefault(const QString& mimeAppsText, const QString& mimeType, const QString& desktopId);
    // The text without the type's line in [Default Applications]; other lines are kept.
    static QString withoutDefault(const QString& mimeAppsText, const QString& mimeType);

private:
    bool writeIfChanged(const QString& path, const QString& text, bool* changed);
    bool removeIf(const QString& path, bool (*isOurs)(const QString& text, const SDesktopRegistration&),
                  const SDesktopRegistration& registration);
    bool updateDefaults(const SDesktopRegistration& registration);

    QString m_dataHome;
    QString m_configHome;
    QStringList m_systemDataDirs;
    QStringList m_systemConfigDirs;
};

// The application icon in its pixel sizes (the same pictures the installation puts into
// the hicolor theme).
QIcon applicationIcon();
// The running program's desktop identity for the window system (the desktop file name
// that Wayland compositors and task bars match), its version and its window icon.
void identifyApplication();
// Registers the running program for the current user as described above.
void registerProjectFileType();
