#pragma once
// Saving the result: asks for the target (or takes the caller's), remembers the chosen
// format, makes sure the result is computed at full size when the user wants it, picks
// the picture to write and hands it to SaveImageToFile. Everything the main window owns
// is reached through IOpenSaveHost; the picture comes from g_pExposureSeries or, while
// the exposure dock is hidden, from the post-processing working image.

#include "project/CropStage.h"

#include <QString>

namespace ResultSaving
{
enum class ESaveOutcome
{
    eSaved,         // the file was written
    eCancelled,     // crop window or file dialog cancelled: nothing written, nothing remembered
    eNothingToSave, // no series or no picture
    eFailed         // the writer reported the failure (unsupported extension, file system)
};

// What the crop window hands over when it is shown before an interactive save.
struct SSaveCropChoice
{
    bool bCrop = false;  // a crop rectangle is set
    bool bScale = false; // a target size is set
    SCropStageData data;
};

// A format's filter label as the user sees it: the JPEG 2000 label reads in the user's
// language; the others are format names and stay as they are.
QString ShownFormatLabel(const char* label);
// The result dialog's filters, in dialog order, joined by ";;".
QString ResultFileFilter();
// The filter preselected for a stored format value; empty for an unknown value.
QString PreselectedResultFilter(int format);
// "lastSavedFormat" of "lastsaveformat.ini"; 1 when the file or key is missing.
int lastSavedFormat();
// The format value of a path's extension (the last row whose extension ends the lower-case
// path, so "x.tif32" is 5, not 0); -1 for another ending. Other tools store their chosen
// format with the same values.
int ResultFormatOfPath(const QString& path);
// Stores the format value of the path's extension; a path with another ending changes nothing.
void rememberSavedFormat(const QString& path);

// The main window's saveResultImage: with an empty path the user chooses the target in
// the result dialog (a name typed without suffix gets the chosen filter's suffix);
// sendTo saves for an editor and remembers neither format nor folder.
ESaveOutcome saveResultImage(const QString& filePath = QString(), bool sendTo = false);

// Saves the current result to path without any dialog (the format from its extension).
ESaveOutcome SaveResult(const QString& path);
} // namespace ResultSaving
