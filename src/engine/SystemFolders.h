#pragma once
// Where the program finds its own files and keeps the user's, the freedesktop way:
//   settings of the user   $XDG_CONFIG_HOME/Nivorel 3/        (default ~/.config/…)
//   family folder          $XDG_CONFIG_HOME/Pellmora Series/
//   start-up log           $XDG_STATE_HOME/Nivorel 3/         (default ~/.local/state/…)
//   desktop integration    $XDG_DATA_HOME                     (default ~/.local/share)
// An XDG variable that is empty or not an absolute path is ignored. The home folder is
// the environment variable NIVOREL_TEST_HOME when it is set (tests run in a scratch folder).
//
// The program's own read-only files (settings, images, translations, textures) lie
// beside the executable in the build tree and in an unpacked folder, and in
// <prefix>/share/nivorel when the program is installed to <prefix>/bin; helper programs
// lie beside the executable, or in <prefix>/libexec/nivorel.

#include <QString>

namespace SystemFolders
{
inline const char* const PRODUCT_FOLDER = "Nivorel 3";
inline const char* const FAMILY_FOLDER = "Pellmora Series";

// The home folder, without a trailing slash.
QString homeFolder();
// $XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_STATE_HOME, or their defaults below the home folder.
QString configHome();
QString dataHome();
QString stateHome();

// The per-user settings folder (ends with "/"). It is the folder below the configuration
// home, unless an old folder directly in the home folder could not be moved over: then
// that old folder stays in use for this run (see useLegacyUserFolder).
QString userFolder();
// The per-user folder of earlier starts: home folder + "/Nivorel 3/".
QString legacyUserFolder();
// Makes userFolder() answer the old folder (true) or the new one (false).
void useLegacyUserFolder(bool legacy);
// The family folder below the configuration home (ends with "/").
QString familyFolder();
// The folder of the start-up log (ends with "/").
QString stateFolder();

// The folder of the running executable.
QString programFolder();
// The folder that holds the program's read-only files (ends without "/").
QString dataFolder();
// The absolute path of a helper program of this package.
QString helperProgram(const QString& name);
// The same, for an explicit executable folder (tests).
QString dataFolder(const QString& programFolder);
QString helperProgram(const QString& programFolder, const QString& name);
} // namespace SystemFolders
