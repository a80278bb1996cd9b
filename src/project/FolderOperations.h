#pragma once
// Copying, removing and emptying the program's own folders (project data folders, undo
// points). Paths are absolute; names are joined with "/". Nothing is printed or shown:
// the callers decide what a false result means.
//
// Symbolic links are never followed: copying leaves them out, removing takes away the
// link itself and never what it points to. Removing refuses paths that are not
// absolute and the file-system root.

#include <QString>

// Copies the folder tree source into destination (created with its parents), subfolders
// before the files of a folder. With overrideExisting an existing target file is replaced,
// otherwise it counts as a failure. Every file is copied as SafeFile writes (flushed to
// the disk and checked before its name appears) and every new folder's entry is flushed,
// so a copy reported whole survives a power cut. A failed entry does not stop the copy.
// True when everything was copied; false when source does not exist. reason, when given
// and still empty, receives the first failure ("<path>: <reason>").
bool copyDir(const QString& source, const QString& destination, bool overrideExisting,
             QString* reason = nullptr);

// Removes the folder with everything in it. True when it is gone or never existed; at the
// first entry that cannot be removed it stops, leaving the rest in place, and is false.
bool removeDir(const QString& dirName);

// Deletes the files (and links) directly in the folder; subfolders stay. True when all are
// gone or the folder does not exist; false at the first one that cannot be deleted.
bool removeAllFilesInDir(const QString& dirName);
