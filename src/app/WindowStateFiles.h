#pragma once
// The checks that the values of "window.ini" and "collapsibles.ini" pass before the window
// uses them. These files lie in the user's folder and outlive crashes, full disks and
// hand editing; the toolkit's own layout reader trusts its input, so a damaged layout must
// never reach it. Each check answers why a value cannot be used, or an empty text.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace WindowStateFiles
{
// Widths, heights and positions beyond this are not a window on any screen.
inline constexpr int MAX_COORDINATE = 32767;
// A dock and toolbar layout is a few hundred bytes; far more is not one.
inline constexpr int MAX_STATE_BYTES = 1 << 20;

// Neither file comes anywhere near this; a larger one is not read at all.
inline constexpr qint64 MAX_FILE_BYTES = 4 << 20;

// The key beside "window/state" that holds the layout's checksum.
inline constexpr const char* STATE_CHECKSUM_KEY = "window/statechecksum";

// A window geometry as QWidget::saveGeometry writes it.
QString geometryProblem(const QVariant& value);
// A dock and toolbar layout as QMainWindow::saveState(version) writes it, with the checksum
// stored beside it: a layout is used only as it was written.
QString stateProblem(const QVariant& value, const QVariant& checksum, int version);
// The checksum stored beside a layout.
QString stateChecksum(const QByteArray& state);
// Read a width or height (a whole number from 0 to MAX_COORDINATE) or a flag (true or
// false in any letter case, or a whole number). False when the key is missing or its value
// has another form; such a value is reported as ignored.
bool readLength(const QSettings& settings, const QString& key, int& value);
bool readFlag(const QSettings& settings, const QString& key, bool& value);

// False (and reported) when the file at path is too large to be one of these files; a
// missing file is fine.
bool readableSize(const QString& path);

// One line on standard output: the file, the key and why its value is not used.
void reportIgnored(const QString& file, const QString& key, const QString& why);
} // namespace WindowStateFiles
