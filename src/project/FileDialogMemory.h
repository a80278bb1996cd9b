#pragma once
// The file dialogs' memory: the folder the user last chose and the name filter last
// selected in an image-open dialog, kept in "lastsaveformat.ini" and
// "lastfilefilter.ini" of the user folder (the installed IOpenSaveHost's). Without a
// user folder nothing is stored and every reader answers an empty string.

#include <QString>

// The file that also keeps the result dialog's "lastSavedFormat"; empty without a user folder.
QString LastSaveFormatFile();

// Stores path under key (callers use "lastDialogPath"), backslashes turned into
// slashes; with stripFileName the text from the last slash on is dropped, leaving the
// folder of a chosen file (a path without any slash becomes empty).
void saveLastDialogPath(const QString& path, const QString& key, bool stripFileName);
// The stored folder, whether it still exists or not; empty when the file or key is missing.
QString lastDialogPath(const QString& key);

void saveLastFileFilter(const QString& filter);
QString lastFileFilter();
