#pragma once
// The pieces of an undo point that do not need the main window: the level limit of the
// options, the icon of the "Undopunkt holen" command, the thumbnail files and the time
// stamp written beside the point's project, and the removal of every undo folder.

#include "gui/ThemeIcons.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace UndoPoint
{
// The timeline thumbnail "undo.dat": 160 x 120 RGB48 pixels, rows top down, 115200 bytes.
inline constexpr int kThumbnailWidth = 160;
inline constexpr int kThumbnailHeight = 120;
inline constexpr int kThumbnailBytes = kThumbnailWidth * kThumbnailHeight * 6;

// The level limit of the options' undo amount index 0..5 (5, and anything outside,
// stands for no limit: 2^27 - 1).
int LevelLimit(int amountIndex);
// The theme icon of the command that takes the newest point back, for the undo level.
GUI::IconName IconName(int level);

// Scales image (width x height RGB48) into the canvas of "undo.pn8" (a fifth of the screen
// wide, three quarters of that high; centred on the background colour
// 0xRRGGBB, as large as fits), writes it as "undo.pn8" into folder, and the canvas
// reduced to 160 x 120 as "undo.dat" and into thumbnail. False when the buffers cannot be
// had (nothing is written then) or the image is missing.
bool WriteThumbnails(const QString& folder, const std::uint16_t* image, int width, int height, int canvasWidth,
                     int canvasHeight, int background, std::vector<std::uint16_t>& thumbnail);

// "date - time" of now in the short local form.
QString DateTimeText();
// Writes "datetime" into the folder's "datetime.ini".
bool WriteDateTime(const QString& folder, const QString& text);

// Removes every undo folder ("temp" followed by digits only) directly in userFolder,
// reporting progress on the stage; other folders are left alone. The number removed.
int RemoveAllUndoFolders(const QString& userFolder, int stage);
} // namespace UndoPoint
