/*
 * Fills in what a written image carries besides its pixels, and turns engine buffers into float
 * bitmaps. SMasterMetadata loads the master file (for RAW only its embedded preview) and records
 * whether the loaders turned its pixels upright. cloneMasterMetadata then copies that metadata and
 * ICC profile onto the output bitmap and sets resolution and program tags. With upright pixels it
 * resets Orientation both as a tag and inside the raw EXIF block, and it builds a raw block when
 * none was copied. The two converters fill a job record and run a band function over every row in
 * one pass, flipping rows into the bitmap's bottom-up order.
 */
#include "project/ImageMetadata.h"

#include "model/ExifEmbedding.h"
#include "model/ExposureSeries.h"
#include "model/ImageDecoding.h"
#include "model/ImageFileAccess.h"
#include "model/ModelHost.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <QCoreApplication>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

void setBitmapDpi(FIBITMAP* bitmap, int dpi)
{
    if (bitmap == nullptr) return;
    // Worked example: 300 dpi / 0.0254 = 11811.02, truncated to 11811 dots per metre on both axes.
    const unsigned dotsPerMetre = unsigned(float(dpi) / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, dotsPerMetre);
    FreeImage_SetDotsPerMeterY(bitmap, dotsPerMetre);
}

void setTextMetadataTag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const QString& text)
{
    if (bitmap == nullptr) return;
    FITAG* tag = FreeImage_CreateTag();
    if (tag == nullptr) return;
    const QByteArray bytes = text.toLocal8Bit();
    // Length and count include the terminating zero ("abc" gives 4), and the value is copied from
    // the array's zero-terminated data.
    const DWORD length = DWORD(bytes.size() + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagValue(tag, bytes.constData());
    // The bitmap keeps its own copy of the tag, so the local one is deleted right after.
    FreeImage_SetMetadata(model, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

void writeProgramTags(FIBITMAP* bitmap)
{
    if (bitmap == nullptr) return;
    const QString name = QString("%1").arg(QCoreApplication::translate("Program", "VERSION_NAME NIVOREL"));
    const QString version =
        QString("%1 %2").arg(QCoreApplication::translate("Program", "NIVOREL VERSION_NORMAL"),
                             QCoreApplication::translate("Program", "V3.32.03498"));
    setTextMetadataTag(FIMD_IPTC, bitmap, "OriginatingProgram", name);
    setTextMetadataTag(FIMD_IPTC, bitmap, "ProgramVersion", version);
}

void cloneIccProfile(FIBITMAP* source, FIBITMAP* destination)
{
    if (source == nullptr || destination == nullptr) return;
    FIICCPROFILE* from = FreeImage_GetICCProfile(source);
    FIICCPROFILE* to = FreeImage_GetICCProfile(destination);
    // Nothing happens when either bitmap has no profile record; a source profile without data
    // still passes on its flags below.
    if (from == nullptr || to == nullptr) return;
    if (from->data != nullptr && from->size > 0)
    {
        // Creating a profile replaces the destination's, so the pointer is taken from the new one
        // before the flags are set.
        to = FreeImage_CreateICCProfile(destination, from->data, long(from->size));
        if (to == nullptr) return;
        if (MP_UI_GetTimingOutput()) std::printf("ICC Profile cloned of size: %u\n", unsigned(from->size));
    }
    to->flags = from->flags;
}

SMasterMetadata::SMasterMetadata(const QString& masterPath)
{
    if (masterPath.isEmpty()) return;
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(masterPath);
    // Formats decoded by the helper program carry no metadata worth the risk of decoding
    // them in this process; the others only once the helper has read their metadata.
    if (format == FIF_UNKNOWN || !ImageDecoding::MetadataReadable(masterPath)) return;
    // RAW files are opened as their embedded preview only, enough to get at their metadata.
    bitmap = FreeImageLoadU(format, masterPath, format == FIF_RAW ? RAW_PREVIEW : 0);
    // The library reads the rational tags of a TIFF inexactly and a PNG's eXIf not at all.
    if (bitmap != nullptr) ExifEmbedding::ReadFromFile(bitmap, masterPath, format);
    // JPEG pixels always come out upright; other formats only when the RAW import rotates
    // automatically.
    uprightPixels = format == FIF_JPEG || ModelHost().rawImportSettings().bAutoRotate;
    if (bitmap != nullptr && MP_UI_GetTimingOutput())
        std::printf("Load Master to CloneMetaData: %s\n", masterPath.toLocal8Bit().constData());
}

SMasterMetadata::~SMasterMetadata()
{
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
}

namespace
{
// The loaders turn pictures upright by their EXIF orientation; a copied tag that still
// names a turn would make viewers turn the written picture a second time.
void markOrientationUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || tag == nullptr) return;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) != 1) return;
    FITAG* upright = FreeImage_CloneTag(tag);
    if (upright == nullptr) return;
    const WORD topLeft = 1;
    FreeImage_SetTagValue(upright, &topLeft);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", upright);
    FreeImage_DeleteTag(upright);
}

// The JPEG writer stores the copied raw EXIF block, not the tags above: its first
// directory's Orientation entry is set to top-left as well. Every offset is checked
// against the block's size.
void markRawOrientationUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", &tag) || tag == nullptr) return;
    const auto* data = static_cast<const BYTE*>(FreeImage_GetTagValue(tag));
    const size_t size = FreeImage_GetTagLength(tag);
    const size_t tiff = 6; // after "Exif\0\0"
    if (data == nullptr || size < tiff + 8 || std::memcmp(data, "Exif\0\0", 6) != 0) return;
    QByteArray block(reinterpret_cast<const char*>(data), qsizetype(size));
    // The TIFF header starts "II" for little-endian and "MM" for big-endian; anything but 'I'
    // counts as big-endian.
    const bool little = block[tiff] == 'I';
    auto read = [&](size_t at, int bytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
        {
            // Assembles the value byte by byte in the block's order; in big-endian the bytes 01 12
            // read as 0x0112.
            const std::uint32_t b = BYTE(block[qsizetype(at + (little ? i : bytes - 1 - i))]);
            value |= b << (8 * i);
        }
        return value;
    };
    // The first directory's offset stands 4 bytes into the TIFF header and counts from the
    // header's start.
    const size_t directory = tiff + read(tiff + 4, 4);
    if (directory + 2 > size) return;
    const std::uint32_t entries = read(directory, 2);
    for (std::uint32_t e = 0; e < entries; ++e)
    {
        // Each directory entry is 12 bytes and follows the directory's 2-byte entry count.
        const size_t entry = directory + 2 + size_t(e) * 12;
        if (entry + 12 > size) return;
        // Only an Orientation entry (tag 0x0112) of type SHORT (3) with count 1 is changed,
        // because such a value sits inline at entry + 8.
        if (read(entry, 2) != 0x0112 || read(entry + 2, 2) != 3 || read(entry + 4, 4) != 1) continue;
        // Writes the value 1 in the block's byte order: 01 00 in little-endian, 00 01 in
        // big-endian.
        block[qsizetype(entry + 8)] = char(little ? 1 : 0);
        block[qsizetype(entry + 9)] = char(little ? 0 : 1);
        FITAG* upright = FreeImage_CloneTag(tag);
        if (upright == nullptr) return;
        FreeImage_SetTagValue(upright, block.constData());
        FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", upright);
        FreeImage_DeleteTag(upright);
        return;
    }
}

// The JPEG writer stores only a raw EXIF block, which only a JPEG master brings along;
// for the tags of any other master one is built (it must fit one JPEG segment).
void addRawExifBlock(FIBITMAP* bitmap)
{
    if (FreeImage_GetMetadataCount(FIMD_EXIF_RAW, bitmap) != 0) return;
    const QByteArray block = QByteArray("Exif\0\0", 6) + ExifEmbedding::TiffBlock(bitmap);
    // An empty TIFF block leaves just the 6-byte header; 65533 is the 65535-byte segment limit
    // minus its own 2-byte length field.
    if (block.size() <= 6 || block.size() > 65533) return;
    FITAG* tag = FreeImage_CreateTag();
    if (tag == nullptr) return;
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagCount(tag, DWORD(block.size()));
    FreeImage_SetTagLength(tag, DWORD(block.size()));
    FreeImage_SetTagValue(tag, block.constData());
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
}
} // namespace

void cloneMasterMetadata(FIBITMAP* master, FIBITMAP* bitmap, bool uprightPixels)
{
    if (master == nullptr || bitmap == nullptr) return;
    // The master's metadata replaces the bitmap's before anything is added, so the tags written
    // below are not overwritten by the master's.
    FreeImage_CloneMetadata(bitmap, master);
    cloneIccProfile(master, bitmap);
    // 300 dpi is the fallback; the series master's horizontal resolution overrides it when a
    // series with a master exists.
    setBitmapDpi(bitmap, 300);
    if (g_pExposureSeries != nullptr && g_pExposureSeries->GetMaster() != nullptr)
        setBitmapDpi(bitmap, g_pExposureSeries->GetMaster()->m_iResolutionX);
    writeProgramTags(bitmap);
    if (uprightPixels)
    {
        markOrientationUpright(bitmap);
        markRawOrientationUpright(bitmap);
    }
    // This runs last, so a block built from the tags already carries the upright Orientation.
    addRawExifBlock(bitmap);
}

namespace
{
struct SFloatExportJob
{
    int width = 0;
    int height = 0;
    FIBITMAP* bitmap = nullptr;
    const std::uint16_t* image = nullptr;
    const float* floats = nullptr;
    float gamma = 1.0f;
};

float* bitmapRowOfEngineRow(const SFloatExportJob& job, int y)
{
    // Engine rows run top-down and bitmap scanlines bottom-up, so engine row 0 lands on scanline
    // height - 1.
    return reinterpret_cast<float*>(FreeImage_GetScanLine(job.bitmap, job.height - 1 - y));
}

void bandRGB48ToRGBF(const MP_MT_BandArgs& args)
{
    const SFloatExportJob& job = *static_cast<const SFloatExportJob*>(args.job);
    // Example: 32768 * (1/65535) ≈ 0.5, and with gamma 2.2 this becomes about 0.218.
    const float scale = 1.0f / 65535.0f;
    for (int y = args.y0; y < args.y1; ++y)
    {
        float* out = bitmapRowOfEngineRow(job, y);
        const std::uint16_t* in = job.image + size_t(y) * size_t(job.width) * 3;
        for (int i = 0; i < job.width * 3; ++i)
            out[i] = std::pow(float(in[i]) * scale, job.gamma);
    }
}

float finiteSample(float v)
{
    if (std::isnan(v)) return 0.0f;
    // Negative infinity maps to 0, like NaN.
    if (std::isinf(v)) return v > 0.0f ? FLT_MAX : 0.0f;
    return v;
}

void bandFloatToRGBF(const MP_MT_BandArgs& args)
{
    const SFloatExportJob& job = *static_cast<const SFloatExportJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
    {
        float* out = bitmapRowOfEngineRow(job, y);
        const float* in = job.floats + size_t(y) * size_t(job.width) * 3;
        for (int i = 0; i < job.width * 3; ++i)
            out[i] = finiteSample(std::pow(finiteSample(in[i]), job.gamma));
    }
}

void runFloatExport(MP_MT_BandFunc band, SFloatExportJob& job)
{
    // Without a bitmap or with an empty size no row is touched, and the gamma is not read.
    if (job.bitmap == nullptr || job.width <= 0 || job.height <= 0) return;
    job.gamma = MP_UI_GetGamma();
    MP_MT_BandArgs args;
    args.job = &job;
    // args.job points at the caller's local job, so the pass must finish before the job goes out
    // of scope.
    MP_MT_RunSinglePass(band, args, job.height);
}
} // namespace

void MP_MT_ConvertRGB48ToRGBF(int width, int height, FIBITMAP* bitmap, const std::uint16_t* image)
{
    // A null buffer leaves the bitmap untouched.
    if (image == nullptr) return;
    SFloatExportJob job;
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.image = image;
    runFloatExport(bandRGB48ToRGBF, job);
}

void MP_MT_ConvertFloatRGBToRGBF(int width, int height, FIBITMAP* bitmap, const float* image)
{
    if (image == nullptr) return;
    SFloatExportJob job;
    job.width = width;
    job.height = height;
    job.bitmap = bitmap;
    job.floats = image;
    runFloatExport(bandFloatToRGBF, job);
}
