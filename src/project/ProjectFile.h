#pragma once
// The project file (an INI file ending in ".nivorelProject") and its data folder beside it
// (the file's base name + ".nivoreldata"), and the numbered undo-point folders "temp%d"
// that a data folder may carry copies of.
//
// A save writes a new generation of the data folder beside the old one (a folder named
// base name + ".nivoreldata.~new-<pid>-XXXXXX" that nothing reads yet): every project
// participant writes its files there, the undo points are copied into it and the old data
// folder's subfolders that nobody wrote again are linked over. The finished set is flushed
// to the disk, and then the project file is replaced in one rename; its key "DataFolder"
// names the new generation. That rename is the one moment the project changes: before it
// the old project file and the old data folder are untouched, after it the new file names
// complete new data. Only then is the old data folder renamed aside, the new generation
// renamed to the usual name and the old one removed. A reader uses the folder "DataFolder"
// names while it exists (a save stopped between the rename of the file and the switch of
// the folders), else the usual data folder, so files of earlier versions load unchanged.
// What an interrupted save left is finished or removed the next time the project is
// opened or saved.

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

// The data folder the project file at projectPath uses: the generation its "DataFolder"
// key names when that is a real folder of this project beside it, else PathsOf's.
QString DataFolderOf(const QString& projectPath);

// Finishes what an interrupted save of the project left: a new generation that the
// project file already names becomes the data folder, and generations nothing names,
// staged buffer files and temporary files of writers no longer running are removed.
// Nothing is changed when there is nothing to do; failures leave the project loadable.
void FinishInterruptedSave(const QString& projectPath);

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
    eIncomplete,   // the project file or its data folder (DataFolderOf) is missing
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
