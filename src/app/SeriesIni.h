#pragma once
// The family file: this program announces itself to its sibling applications with an INI
// file in the shared family folder, "Nivorel 3.ini".

#include <QString>

// Writes the file for the running program; nothing is reported.
void writeSeriesIni();
// The same for an explicit program folder and family folder (both without trailing "/").
void writeSeriesIni(const QString& programFolder, const QString& familyFolder);
// The family file's path inside a family folder.
QString seriesIniPath(const QString& familyFolder);
