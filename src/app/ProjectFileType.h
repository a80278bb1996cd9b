#pragma once
// Registration of the project file type for the current user, the freedesktop way: a MIME
// package with the project extension, a desktop entry that opens such files with this
// executable, and the user's default for the type unless another program already holds it.

#include <QString>
#include <QStringList>

struct SFileTypeRegistration
{
    QString mimeType;    // "application/x-nivorel-project"
    QString description; // the type's comment
    QString extension;   // ".nivorelProject"
    QString desktopId;   // "nivorel.desktop"
    QString name;        // the program's name in menus
    QString executable;  // absolute path of the program
};

class CDesktopFileTypeRegistrar
{
public:
    // The user's data and configuration folders, and the system's data and configuration
    // folders that may hold another default for the type.
    CDesktopFileTypeRegistrar(QString dataHome, QString configHome, QStringList systemDataDirs,
                              QStringList systemConfigDirs);

    // Writes the MIME package and the desktop entry (only when their text changed), then
    // makes the entry the default for the type unless another entry is the default.
    // False when a file could not be written; a default held by another program is no failure.
    bool registerType(const SFileTypeRegistration& registration);

    // The desktop id that is the default for the type in the configuration and data
    // folders, in the order of precedence; empty when there is none.
    QString currentDefault(const QString& mimeType) const;

    QString mimePackagePath(const SFileTypeRegistration& registration) const;
    QString desktopEntryPath(const SFileTypeRegistration& registration) const;
    QString userMimeAppsPath() const;

    static QString mimePackageText(const SFileTypeRegistration& registration);
    static QString desktopEntryText(const SFileTypeRegistration& registration);
    // The first desktop id listed for the type in the [Default Applications] group of a
    // mimeapps.list text; empty when the type is not there.
    static QString defaultIn(const QString& mimeAppsText, const QString& mimeType);
    // The text with the type's default set to the desktop id; other lines are kept.
    static QString withDefault(const QString& mimeAppsText, const QString& mimeType,
                               const QString& desktopId);

private:
    bool writeIfChanged(const QString& path, const QString& text, bool* changed);

    QString m_dataHome;
    QString m_configHome;
    QStringList m_systemDataDirs;
    QStringList m_systemConfigDirs;
};

// Registers the project file type of the running program for the current user.
void registerProjectFileType();
