#pragma once
// The family file: this program announces itself to its sibling applications with an INI
// file in the shared family folder, "Nivorel 3.ini".

#include <QString>

// Writes the file for the running program; nothing is reported.
void writeSeriesIni();
// The same for an explicit program file (absolute path) and family folder (without
// trailing "/"): "Path" is the program's folder, "Application" the program itself and
// "Display_Name" its file name without ".exe".
void writeSeriesIni(const QString& programFile, const QString& familyFolder);
// The family file's path inside a family folder.
QString seriesIniPath(const QString& familyFolder);
