#pragma once
// Where the program keeps its files: the application's view of SystemFolders (see there
// for the folders and the environment that decides them), plus the one-time move of the
// per-user folder of earlier starts into the configuration home.

#include <QString>
#include <QStringList>

namespace AppPaths
{
// The home folder, without a trailing slash (NIVOREL_TEST_HOME replaces it when set).
QString homeFolder();
// The per-user settings folder: $XDG_CONFIG_HOME + "/Nivorel 3/" (always ends with "/").
QString userFolder();
// The family folder: $XDG_CONFIG_HOME + "/Pellmora Series/".
QString familyFolder();
// The folder of "startup.log": $XDG_STATE_HOME + "/Nivorel 3/".
QString stateFolder();
// Creates the user folder with all its parents; false when that fails.
bool ensureUserFolder();
// The folder of the running executable.
QString programFolder();
// The folder of the program's read-only files ("settings", "images", "translations" …).
QString dataFolder();
// $XDG_DATA_HOME and $XDG_CONFIG_HOME when they are set to absolute paths, else their
// defaults below the home folder (".local/share", ".config").
QString dataHome();
QString configHome();

// Moves the per-user folder of earlier starts (home folder + "/Nivorel 3/") into the
// configuration home, once: every file is copied into a new folder beside the target,
// compared with its original, the new folder is renamed into place and only then are
// the copied originals removed. Symbolic links are copied as links, never followed.
// When the copy fails, the new folder is dropped and the old folder stays in use for
// this run. The family file of earlier starts (home folder + "/Pellmora Series/Nivorel
// 3.ini") is removed, and its folder when that leaves it empty. Returns the lines to
// write to the start-up log (empty when there was nothing to do).
QStringList migrateLegacyUserFolder();
// What start-up does before it reads any per-user file: creates the configuration, state
// and data homes that do not exist yet, private to the user (0700) as the XDG base
// directories should be, then migrateLegacyUserFolder(). Returns its log lines.
QStringList prepareUserFolders();
} // namespace AppPaths
