/*
 * Turns the batch window's type bits into accepted file endings, scans a source folder for files
 * with those endings, and lists what a scan passes over. Output titles come from each series'
 * first file, with BatchSeriesTitle used where base names clash or are empty, and BatchOutputPath
 * turns a title into a free or replaced file name. The two mode tables give the output formats by
 * index. That index is what LoadBatchFormatIndex and StoreBatchFormatIndex keep in the user
 * folder's ini file, and an index read back always lands in the table or on the mode's default.
 */
#include "batch/BatchFiles.h"

#include "engine/SafeFile.h"
#include "engine/SystemFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

#include <algorithm>
#include <iterator>

namespace
{
// One row of the type filter: a bit of EBatchFileType and its endings. Slots after the last listed
// ending are null after aggregate initialisation, and BatchExtensions skips null slots; the RAW
// row fills 44 of the 48.
struct SExtensionClass
{
    int bit;
    const char* extensions[48];
};

// The order of the accepted list follows this table, not the bit values. Every ending of a
// format the image loader opens is in one class.
const SExtensionClass kExtensionClasses[] = {
    {eBatchJpeg, {".jpg", ".jpeg", ".jpe", ".jif", ".jxr", ".hdp", ".wdp"}},
    {eBatchTif, {".tif", ".tiff", ".tif32"}},
    {eBatchPng, {".png"}},
    {eBatchOther,
     {".jp2", ".j2k", ".j2c", ".bmp", ".psd",  ".psb", ".pcx", ".tga", ".targa", ".pcd",  ".ppm", ".pbm",
      ".pgm", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi", ".rgb",   ".rgba", ".bw"}},
    {eBatchHdr, {".exr", ".hdr", ".pfm"}},
    {eBatchRaw, {".dng", ".cr2", ".crw", ".raf", ".fff",  ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef",
                 ".nrw", ".nrf", ".orf", ".rw2", ".raw",  ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf",
                 ".arw", ".bay", ".bmq", ".cap", ".cine", ".cs1", ".dc2", ".drf", ".dsc", ".erf", ".ia",
                 ".k25", ".kc2", ".mdc", ".mef", ".mos",  ".ptx", ".pxn", ".qtk", ".rdc", ".rwz", ".sti"}},
};

// Positions in these tables are what the ini file stores, so inserting or reordering a row changes
// which format a stored index selects.
const SBatchFormat kDenoiseFormats[] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
};
const SBatchFormat kFusionFormats[] = {
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
};
constexpr int kDenoiseDefault = 1; // ".jpg"
constexpr int kFusionDefault = 0;  // ".hdr"

QString formatFile()
{
    return SystemFolders::userFolder() + QStringLiteral("/batchsaveformat.ini");
}

// A case-insensitive suffix test with the dot included: "A.TIFF" matches ".tiff" but not ".tif".
// An empty list accepts nothing.
bool endsWithOneOf(const QString& path, const QStringList& extensions)
{
    return std::any_of(extensions.begin(), extensions.end(),
                       [&path](const QString& extension)
                       { return path.endsWith(extension, Qt::CaseInsensitive); });
}

const char* formatKey(bool fusion)
{
    return fusion ? "saveformat_fusion" : "saveformat_pp";
}
} // namespace

// Collects the endings row by row in table order. eBatchJpeg | eBatchPng (17) gives the seven Jpeg
// endings and then ".png". Bits that belong to no row are ignored, and 0 gives an empty list.
QStringList BatchExtensions(int typeBits)
{
    QStringList list;
    for (const SExtensionClass& c : kExtensionClasses)
        if ((typeBits & c.bit) != 0)
            for (const char* extension : c.extensions)
                if (extension != nullptr) list.append(QLatin1String(extension));
    return list;
}

// Lists first and filters after, so the sort decides the order of the result. A recursive scan
// yields absolute paths and includes hidden and system files. A flat scan keeps the folder text as
// given and lists only names matching "*.*". An empty folder text gives an empty list rather than
// a scan of the current directory.
QStringList BatchScanFolder(const QString& folder, bool recursive, int typeBits, const QString& textFilter)
{
    QStringList paths;
    if (folder.isEmpty()) return paths;
    if (recursive)
    {
        // Without FollowSymlinks the iterator never descends through a link to a folder.
        QDirIterator it(QDir(folder).absolutePath(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            paths.append(it.next());
    }
    else
    {
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name);
        for (const QString& name : names)
            paths.append(folder + QLatin1Char('/') + name);
    }
    std::sort(paths.begin(), paths.end(),
              [](const QString& a, const QString& b) { return a.toLower() > b.toLower(); });

    const QStringList extensions = BatchExtensions(typeBits);
    QStringList accepted;
    for (const QString& path : std::as_const(paths))
    {
        if (!endsWithOneOf(path, extensions)) continue;
        // The filter is matched against the part from the last "/" on, so a folder name never lets
        // a file pass.
        if (!textFilter.isEmpty() &&
            !path.mid(path.lastIndexOf(QLatin1Char('/'))).contains(textFilter, Qt::CaseInsensitive))
            continue;
        accepted.append(path);
    }
    return accepted;
}

// Uses the same ending test as a scan with all six bits, so a file listed here is one no type
// setting can accept. The recursive walk lists files only, and no hidden ones since QDir::Hidden
// is not set. The flat listing also names every subfolder and every name without a dot, which the
// flat scan's "*.*" filter drops.
QStringList BatchUnreadEntries(const QString& folder, bool recursive)
{
    QStringList unread;
    if (folder.isEmpty()) return unread;
    const QStringList extensions = BatchExtensions(eBatchAllImages);
    const auto readable = [&extensions](const QString& path) { return endsWithOneOf(path, extensions); };
    if (recursive)
    {
        QDirIterator it(QDir(folder).absolutePath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            if (const QString path = it.next(); !readable(path)) unread.append(path);
    }
    else
    {
        const QDir dir(folder);
        for (const QFileInfo& entry :
             dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            if (entry.isDir() || !entry.fileName().contains(QLatin1Char('.')) || !readable(entry.fileName()))
                unread.append(folder + QLatin1Char('/') + entry.fileName());
    }
    std::sort(unread.begin(), unread.end());
    return unread;
}

// Splits at the last dot: "a.b.tif" gives "a.b_tif", ".tif" gives "_tif" and "name." gives
// "name_".
QString BatchSeriesTitle(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return fileName + QLatin1Char('_') + fileName;
    return fileName.left(dot) + QLatin1Char('_') + fileName.mid(dot + 1);
}

// First counts the case-folded complete base names (everything before the last dot), then names
// each file. "A.jpg" and "a.tif" share "a", so they become "A_jpg" and "a_tif", while a lone
// "B.png" stays "B". The result has one entry per input, in input order.
QStringList BatchOutputTitles(const QStringList& firstFiles)
{
    QHash<QString, int> uses;
    for (const QString& file : firstFiles)
        ++uses[QFileInfo(file).completeBaseName().toCaseFolded()];
    QStringList titles;
    for (const QString& file : firstFiles)
    {
        const QFileInfo info(file);
        titles << (uses.value(info.completeBaseName().toCaseFolded()) > 1 || info.completeBaseName().isEmpty()
                       ? BatchSeriesTitle(info.fileName())
                       : info.completeBaseName());
    }
    return titles;
}

int BatchFormatCount(bool fusion)
{
    return fusion ? int(std::size(kFusionFormats)) : int(std::size(kDenoiseFormats));
}

// Any index outside the mode's table falls back to its default, so BatchFormat(true, 7) returns
// the ".hdr" row.
SBatchFormat BatchFormat(bool fusion, int index)
{
    const int count = BatchFormatCount(fusion);
    if (index < 0 || index >= count) index = fusion ? kFusionDefault : kDenoiseDefault;
    return fusion ? kFusionFormats[index] : kDenoiseFormats[index];
}

int BatchFormatIndexOf(bool fusion, const QString& extension)
{
    for (int i = 0; i < BatchFormatCount(fusion); ++i)
        if (extension.compare(QLatin1String(BatchFormat(fusion, i).extension), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int LoadBatchFormatIndex(bool fusion)
{
    const int fallback = fusion ? kFusionDefault : kDenoiseDefault;
    QSettings settings(formatFile(), QSettings::IniFormat);
    bool ok = false;
    const int index = settings.value(QLatin1String(formatKey(fusion))).toInt(&ok);
    // An index the list does not hold would select nothing: the mode's default instead.
    if (!ok || index < 0 || index >= BatchFormatCount(fusion)) return fallback;
    return index;
}

// Negative indexes are refused without touching the file. Larger ones are stored and become the
// default when read back. mkpath lets the ini be created in a fresh user folder.
bool StoreBatchFormatIndex(bool fusion, int index)
{
    if (index < 0) return false;
    QDir().mkpath(SystemFolders::userFolder());
    return SafeFile::updateIni(formatFile(), [&](QSettings& settings)
                               { settings.setValue(QLatin1String(formatKey(fusion)), index); })
        .ok();
}

// In denoise mode the counter restarts at 0 on each call, and each candidate is checked on disk.
// With "t.jpg" and "t_0.jpg" present, the result is "t_1.jpg".
QString BatchOutputPath(const QString& target, const QString& title, const QString& extension, bool fusion)
{
    const QString folder = target + QLatin1Char('/');
    QString path = folder + title + extension;
    if (fusion) return path;
    for (int i = 0; QFileInfo::exists(path); ++i)
        path = folder + QStringLiteral("%1_%2%3").arg(title).arg(i).arg(extension);
    return path;
}
