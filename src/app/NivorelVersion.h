#pragma once
// The program's identity: version numbers, product names and the single-instance key.

#include "engine/SystemFolders.h"

#include <QString>

namespace Nivorel
{
constexpr int VERSION_MAJOR = 3;
constexpr int VERSION_MINOR = 32;
constexpr int VERSION_BUILD = 3498;
// The family the sibling applications share, and this product's generation in it.
constexpr int VERSION_FAMILY = 5;
constexpr int VERSION_GENERATION = 2;
// The statistics file's "VERSION" key.
constexpr int VERSION_STATISTIC = 200;

inline const char* const PRODUCT_NAME = "Nivorel";
// The per-user folder below the configuration home.
inline const char* const PRODUCT_FOLDER = SystemFolders::PRODUCT_FOLDER;
// The shared folder below the configuration home where the family's programs announce themselves.
inline const char* const FAMILY_FOLDER = SystemFolders::FAMILY_FOLDER;
inline const char* const PROJECT_EXTENSION = ".nivorelProject";

// "3.32.3498"
QString versionText();
// "NIVOREL_3_2_FBC348A0": the base of the single-instance key.
QString singleInstanceKey();
} // namespace Nivorel
