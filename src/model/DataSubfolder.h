#pragma once
// A participant's own folder inside a project's data folder, written as a whole: the
// files go into a temporary sibling folder first and replace the old ones only when all
// of them were written. The old folder's files that the participant writes (and only
// those) are replaced or removed; anything else in it stays. Symbolic links are never
// followed and nothing is deleted recursively.

#include <QString>
#include <QStringList>

#include <functional>

// Writes the files of `subfolder` (a single folder name) below `dataFolder`. `write` gets
// the temporary folder and writes the files there, returning false (with a reason) when
// it could not. `ownNames` lists every file name the participant may write; those names
// alone are removed from the old folder when the new save does not have them. Returns
// false with the reason in `error` when the folder could not be written; the old files
// are untouched then.
bool WriteDataSubfolder(const QString& dataFolder, const QString& subfolder, const QStringList& ownNames,
                        const std::function<bool(const QString& folder, QString& error)>& write, QString& error);
