#pragma once
// What the batch works with on disk: the image files of a source folder, the title of a
// series, the output formats of the two batch modes with their remembered choice
// ("batchsaveformat.ini" in the user folder), and the name of a result file.

#include <QString>
#include <QStringList>

// File-type classes of the type filter; "alle Bilder" is all six bits.
enum EBatchFileType
{
    eBatchJpeg = 1,
    eBatchTif = 2,
    eBatchHdr = 4,
    eBatchRaw = 8,
    eBatchPng = 16,
    eBatchOther = 32,
    eBatchAllImages = 63,
};

// The extensions (lower case, with the dot) the bits accept, in the order of the bits'
// table: Jpeg, Tif, Png, the others, HDR formats, camera RAW.
QStringList BatchExtensions(int typeBits);

// The image files of a folder, sorted by their lower-case full path from Z to A (the
// series list shows them bottom to top, so the first name ends on top). Recursive: every
// file below the folder; symbolic links to folders are not followed, so a link loop ends
// nothing. Otherwise the folder's own files whose name holds a dot. A path is kept when
// it ends in an accepted extension (case ignored) and, with a text filter, its part after
// the last "/" contains the filter (case ignored).
QStringList BatchScanFolder(const QString& folder, bool recursive, int typeBits, const QString& textFilter);

// What a scan of the folder passes over whatever the type and the filter: files whose
// ending is of no image type, and (not recursive) the subfolders and the names without a
// dot. Hidden entries are not named. Sorted by path.
QStringList BatchUnreadEntries(const QString& folder, bool recursive);

// The title of a series: the first file's base name, "_" and its extension
// ("IMG_0001.JPG" gives "IMG_0001_JPG"; a name without a dot gives itself twice).
QString BatchSeriesTitle(const QString& fileName);

// One output format: the extension and the text of the format list.
struct SBatchFormat
{
    const char* extension;
    const char* text;
};
// The list of a mode: denoise (also the image-data browser) or 32-bit fusion.
int BatchFormatCount(bool fusion);
SBatchFormat BatchFormat(bool fusion, int index);
// The index of an extension in a mode's list; -1 when the list does not hold it.
int BatchFormatIndexOf(bool fusion, const QString& extension);

// The stored format index of a mode ("saveformat_pp", "saveformat_fusion"); the mode's
// default (".jpg", ".hdr") when the file, the key or a valid value is missing.
int LoadBatchFormatIndex(bool fusion);
// Stores the index under the mode's key; false when the file could not be written.
bool StoreBatchFormatIndex(bool fusion, int index);

// The output names of series, in their order, from each series' first file: the file's
// base name, or base name, "_" and its extension where two series' first files share a
// base name (ignoring case) or the base name is empty, so that no result overwrites
// another. The batch window and the command line name their results through it.
QStringList BatchOutputTitles(const QStringList& firstFiles);

// The file a result is written to: target + "/" + title + extension. In the denoise mode
// an existing file is kept: "title_0.ext", "title_1.ext", ... is the first free name; in
// the fusion mode an existing result is replaced.
QString BatchOutputPath(const QString& target, const QString& title, const QString& extension, bool fusion);
