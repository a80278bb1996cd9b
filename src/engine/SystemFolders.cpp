/*
 * Works out the folders the program reads from and writes to. The XDG homes come from environment
 * variables, with fixed fallbacks below the home folder, and the user, family and state folders
 * are built on top of them. Read-only data and helper programs are found relative to the
 * executable, and the installed layout is used when it exists on disk. Every function rebuilds its
 * answer on each call, so a changed environment takes effect at the next call. The only stored
 * state is the atomic flag that switches userFolder() to the old folder.
 */
#include "engine/SystemFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>

// The installed layout, relative to the folder of the executable (the build passes the
// paths of its install rules).
#ifndef NIVOREL_DATA_FROM_BIN
#define NIVOREL_DATA_FROM_BIN "../share/nivorel"
#endif
#ifndef NIVOREL_HELPERS_FROM_BIN
#define NIVOREL_HELPERS_FROM_BIN "../libexec/nivorel"
#endif

namespace SystemFolders
{
namespace
{
// Atomic because useLegacyUserFolder() may set it while userFolder() reads it on other threads;
// false by default, so the folder below the configuration home is used.
std::atomic<bool> s_legacyUserFolder{false};

QString xdgFolder(const char* variable, const char* fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // A relative value such as "cfg" is ignored and gives home + "/.config"; an absolute value
    // such as "/tmp//cfg/" is cleaned to "/tmp/cfg".
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return homeFolder() + "/" + fallback;
}
} // namespace

QString homeFolder()
{
    const QString testHome = qEnvironmentVariable("NIVOREL_TEST_HOME");
    // The test home wins over QDir::homePath() and is only cleaned, not checked for being
    // absolute.
    if (!testHome.isEmpty()) return QDir::cleanPath(testHome);
    return QDir::cleanPath(QDir::homePath());
}

QString configHome()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

QString dataHome()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

QString stateHome()
{
    return xdgFolder("XDG_STATE_HOME", ".local/state");
}

QString userFolder()
{
    // The flag is read on every call, so a switch takes effect at once for all later callers.
    if (s_legacyUserFolder) return legacyUserFolder();
    return configHome() + "/" + PRODUCT_FOLDER + "/";
}

QString legacyUserFolder()
{
    return homeFolder() + "/" + PRODUCT_FOLDER + "/";
}

void useLegacyUserFolder(bool legacy)
{
    s_legacyUserFolder = legacy;
}

QString familyFolder()
{
    return configHome() + "/" + FAMILY_FOLDER + "/";
}

QString stateFolder()
{
    return stateHome() + "/" + PRODUCT_FOLDER + "/";
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString dataFolder(const QString& programFolder)
{
    const QString installed = QDir::cleanPath(programFolder + "/" NIVOREL_DATA_FROM_BIN);
    // For an executable in /usr/bin the path /usr/bin/../share/nivorel is cleaned to
    // /usr/share/nivorel and used if it is a folder; otherwise the executable's own folder is the
    // data folder, as in a build tree.
    return QFileInfo(installed).isDir() ? installed : QDir::cleanPath(programFolder);
}

QString dataFolder()
{
    return dataFolder(programFolder());
}

QString helperProgram(const QString& programFolder, const QString& name)
{
    // The installed helper must be an existing file; the fallback beside the executable is
    // returned without any check.
    const QString installed = QDir::cleanPath(programFolder + "/" NIVOREL_HELPERS_FROM_BIN "/" + name);
    if (QFileInfo(installed).isFile()) return installed;
    return QDir::cleanPath(programFolder + "/" + name);
}

QString helperProgram(const QString& name)
{
    return helperProgram(programFolder(), name);
}
} // namespace SystemFolders
