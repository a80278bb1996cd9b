#pragma once
// Where the program keeps its files. Every per-user path is derived from the home
// folder, which the environment variable NIVOREL_TEST_HOME replaces when it is set
// (tests run against a scratch folder and never touch the real home).

#include <QString>

namespace AppPaths
{
// The home folder, without a trailing slash.
QString homeFolder();
// The per-user settings folder: home folder + "/Nivorel 3/" (always ends with "/").
QString userFolder();
// The family folder: home folder + "/Pellmora Series/".
QString familyFolder();
// Creates the user folder with all its parents; false when that fails.
bool ensureUserFolder();
// The folder of the running executable.
QString programFolder();
// $XDG_DATA_HOME and $XDG_CONFIG_HOME when they are set to absolute paths, else their
// defaults below the home folder above (".local/share", ".config").
QString dataHome();
QString configHome();
} // namespace AppPaths
