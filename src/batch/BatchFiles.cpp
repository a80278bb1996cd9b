#include "batch/BatchFiles.h"

#include "engine/SafeFile.h"
#include "engine/SystemFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iterator>

namespace
{
struct SExtensionClass
{
    int bit;
    const char* extensions[24];
};

// The order of the accepted list follows this table, not the bit values.
const SExtensionClass kExtensionClasses[] = {
    {eBatchJpeg, {".jpg", ".jpeg", ".jif", ".jxr", ".hdp", ".wdp"}},
    {eBatchTif, {".tif", ".tiff", ".tif32"}},
    {eBatchPng, {".png"}},
    {eBatchOther,
     {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm", ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic",
      ".sgi"}},
    {eBatchHdr, {".exr", ".hdr", ".pfm"}},
    {eBatchRaw,
     {".dng", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc", ".dcr", ".mrw", ".nef", ".nrw",
      ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw"}},
};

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

const char* formatKey(bool fusion)
{
    return fusion ? "saveformat_fusion" : "saveformat_pp";
}
} // namespace

QStringList BatchExtensions(int typeBits)
{
    QStringList list;
    for (const SExtensionClass& c : kExtensionClasses)
        if ((typeBits & c.bit) != 0)
            for (const char* extension : c.extensions)
                if (extension != nullptr) list.append(QLatin1String(extension));
    return list;
}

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
        const bool known = std::any_of(extensions.begin(), extensions.end(),
                                       [&](const QString& extension)
                                       { return path.endsWith(extension, Qt::CaseInsensitive); });
        if (!known) continue;
        if (!textFilter.isEmpty() &&
            !path.mid(path.lastIndexOf(QLatin1Char('/'))).contains(textFilter, Qt::CaseInsensitive))
            continue;
        accepted.append(path);
    }
    return accepted;
}

QString BatchSeriesTitle(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return fileName + QLatin1Char('_') + fileName;
    return fileName.left(dot) + QLatin1Char('_') + fileName.mid(dot + 1);
}

int BatchFormatCount(bool fusion)
{
    return fusion ? int(std::size(kFusionFormats)) : int(std::size(kDenoiseFormats));
}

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

bool StoreBatchFormatIndex(bool fusion, int index)
{
    if (index < 0) return false;
    QDir().mkpath(SystemFolders::userFolder());
    return SafeFile::updateIni(formatFile(), [&](QSettings& settings)
                               { settings.setValue(QLatin1String(formatKey(fusion)), index); })
        .ok();
}

QString BatchOutputPath(const QString& target, const QString& title, const QString& extension, bool fusion)
{
    const QString folder = target + QLatin1Char('/');
    QString path = folder + title + extension;
    if (fusion) return path;
    for (int i = 0; QFileInfo::exists(path); ++i)
        path = folder + QStringLiteral("%1_%2%3").arg(title).arg(i).arg(extension);
    return path;
}
