#pragma once
// The project file (an INI file ending in ".nivorelProject") and its data folder beside it
// (the file's base name + ".nivoreldata"), and the numbered undo-point folders "temp%d"
// that a data folder may carry copies of.
//
// Saving prepares the data folder first, lets every project participant write its keys
// and files, copies the undo points, and only then replaces the project file in one
// rename; plain files of an earlier save that this save did not write again are deleted
// last. A save that fails anywhere leaves the old project file, so the old project
// still loads.

#include <QString>

namespace ProjectFile
{
inline constexpr const char* kExtension = ".nivorelProject";
inline constexpr const char* kDataSuffix = ".nivoreldata";
// The newest file version this program writes and reads.
inline constexpr int kVersion = 200;
// The progress stages of saving and loading.
inline constexpr int kSaveStage = 9;
inline constexpr int kLoadStage = 10;

// The names derived from a project path ("/" as separator).
struct SPaths
{
    QString fileName;   // after the last "/"
    QString baseName;   // the file name up to its last "." (all of it without one)
    QString folder;     // up to, not including, the last "/"
    QString dataFolder; // folder + "/" + baseName + ".nivoreldata", no trailing "/"
};
SPaths PathsOf(const QString& projectPath);

// The path with ".nivorelProject" appended unless it already ends with it (case matters).
QString WithExtension(const QString& path);

struct SSaveRequest
{
    QString projectPath;
    bool postProcessing = false; // "PostProcessing": the exposure dock is not shown
    int saveMode = 8;
    bool undoPoint = false; // "IsActualProjectUndo"
    // Copies levels 0..undoLevel of the undo folders in userFolder into the data folder
    // and writes "timeline.ini".
    bool copyUndoPoints = false;
    int undoLevel = -1;
    QString userFolder; // ends with "/"
};

// Writes the project. Failures are reported as error messages of progress stage 9 and
// give false; the old project file then stays as it was.
bool Save(const SSaveRequest& request);

enum class EHeader
{
    eReadable,
    eIncomplete,   // the project file or its data folder is missing
    eIncompatible, // "Version" above 200
};
struct SHeader
{
    int version = 0;
    bool postProcessing = false;
    int saveMode = 3; // 3 when the file has no "SaveMode"
};
EHeader ReadHeader(const QString& projectPath, SHeader& header);

// ---- undo-point folders -----------------------------------------------------------------
// "temp%d" with the level.
QString UndoFolderName(int level);
// True for "temp" followed by decimal digits only: the names undo points are stored under.
bool IsUndoFolderName(const QString& name);
// The highest level n for which root holds temp0 .. temp<n> as real folders; -1 for none.
int ConsecutiveUndoLevels(const QString& root);
// A data folder's "timeline.ini": true when it is there, with its "undolevel" (0 when
// absent) limited to the undo folders the data folder really holds (-1 when negative or
// none).
bool ReadTimeline(const QString& dataFolder, int& level);
// Copies levels 0..level from one folder to the other, each replacing the destination's
// folder of that level; reports progress of the stage from `from` to `to`. False when a
// copy failed (the others are still made); reason, when given, then receives the first
// failure ("<path>: <reason>").
bool CopyUndoLevels(const QString& sourceRoot, const QString& destinationRoot, int level, int stage,
                    float from, float to, QString* reason = nullptr);
} // namespace ProjectFile
