/*
 * Turns engine RGB48 pictures, caller-prepared float bitmaps and single exposures into image files
 * through the image library. The lower-case ending of a path picks a row of the format table. That
 * row fixes the bit depth, the library encoder, the progress text and, for two rows, the extension
 * actually written. Pixels are copied into a freshly allocated bitmap with the rows turned upside
 * down, master metadata is cloned, and saveAndReport passes the bitmap to the replaceable save
 * function and reports on stage 4. The host pointer and the save function are module-wide state;
 * the setters swap them, and null restores the defaults.
 */
#include "project/ImageWriter.h"
#include "gui/MainWindowText.h"

#include "project/ImageMetadata.h"

#include "model/ExposureSeries.h"
#include "model/FusionOperator.h"
#include "model/ImageFileAccess.h"
#include "model/ImageFileSaving.h"
#include "model/engine/MP_Fusion.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace
{
IImageWriterHost g_defaultHost;
// Never null, because SetImageWriterHost maps null back to g_defaultHost, so saveFlags and
// fillFloat call through it without a check.
IImageWriterHost* g_imageWriterHost = &g_defaultHost;
// The default save; SetImageSaveFunction falls back to it when given null.
SafeFile::SOutcome saveThroughMemory(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path,
                                     int flags)
{
    return FreeImageSaveFile(format, bitmap, path, flags);
}
// Every writer in this file saves through this pointer, series exports included, so a replaced
// function sees each file written here.
ImageSaveFn g_save = &saveThroughMemory;

// The progress stage of every message and value this file sends.
constexpr int kStage = 4;

// The groups are tested in this order; extensions exclude one another.
const SImageFileFormat kFormats[] = {
    {".tif", 8, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."), nullptr},
    {".pn8", 8, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."), ".png"},
    {".jpg", 8, FIF_JPEG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."), nullptr},
    {".tiff", 16, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."),
     nullptr},
    {".png", 16, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."), nullptr},
    {".jp2", 16, FIF_JP2, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."), nullptr},
    {".ppm", 16, FIF_PPMRAW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."),
     nullptr},
    {".hdr", 32, FIF_HDR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."), nullptr},
    {".exr", 32, FIF_EXR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."), nullptr},
    {".tif32", 32, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."),
     ".tif"},
    {".pfm", 32, FIF_PFM, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."), nullptr},
};

void reportNotCreated(const QString& path, const QString& reason)
{
    ReportFileNotCreated(kStage, path, reason);
}

void reportOutOfMemory()
{
    progressSendMessage(kStage, CMainWindowText::tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."),
                        2, 1.0f);
}

void reportUnsupported(const QString& path)
{
    progressMessage(kStage,
                    CMainWindowText::tr("Dateifehler:") + " " + path + " " +
                        CMainWindowText::tr("Dateiformat wird nicht unterstützt"),
                    2);
}

QString targetPath(const QString& path, const SImageFileFormat& format)
{
    if (format.writtenAs == nullptr) return path;
    // Cuts as many characters as the row's extension has and appends the replacement, e.g.
    // "Out.PN8" (4 characters) becomes "Out.png". This relies on the path having matched the row
    // with case ignored.
    return ReplaceTrailingExtension(path, int(qstrlen(format.extension)),
                                    QString::fromLatin1(format.writtenAs));
}

// The image library reads an IPTC block back from a TIFF file past its end, so a TIFF
// written with one would upset every later load of it (by this program as well).
void dropTiffIptc(const SImageFileFormat& format, FIBITMAP* bitmap)
{
    // A null key and tag remove the whole IPTC model. Other formats keep theirs.
    if (format.format == FIF_TIFF) FreeImage_SetMetadata(FIMD_IPTC, bitmap, nullptr, nullptr);
}

// Saves and reports the outcome; the texts name the path as the caller gave it.
bool saveAndReport(const SImageFileFormat& format, FIBITMAP* bitmap, const QString& path, int flags,
                   bool reportSuccess)
{
    // Repeated here because SaveHdrImageToFile and the series export reach this point without
    // SaveImageToFile's earlier call.
    dropTiffIptc(format, bitmap);
    // The row picks the encoder and targetPath picks the file name, while the texts below still
    // use the caller's path.
    const SafeFile::SOutcome outcome = g_save(format.format, bitmap, targetPath(path, format), flags);
    const bool saved = outcome.ok();
    // Series exports pass reportSuccess false, so they report only failures.
    if (!saved)
        reportNotCreated(path, outcome.reason);
    else if (reportSuccess)
        progressSendMessage(kStage, CMainWindowText::tr("Speichern erfolgreich"), 0, 1.0f);
    return saved;
}

int tiffFlags(int index)
{
    static const int flags[] = {TIFF_NONE, TIFF_PACKBITS, TIFF_DEFLATE, TIFF_LZW};
    // Option indexes 0..3 map to none, PackBits, Deflate and LZW. Any other index gives 0, the
    // library's default flags.
    return index >= 0 && index < int(std::size(flags)) ? flags[index] : 0;
}

int pngFlags(const SImageFileOptions& options)
{
    static const int flags[] = {PNG_Z_NO_COMPRESSION, PNG_Z_BEST_SPEED, PNG_Z_DEFAULT_COMPRESSION,
                                PNG_Z_BEST_COMPRESSION};
    const int index = options.iPngCompression;
    // Same bounds rule as tiffFlags. Interlacing is ORed on top, so index 3 with interlace gives
    // best compression | PNG_INTERLACED.
    int result = index >= 0 && index < int(std::size(flags)) ? flags[index] : 0;
    if (options.bPngInterlace) result |= PNG_INTERLACED;
    return result;
}

int jpegFlags(int jpegQuality, const SImageFileOptions& options)
{
    int quality = jpegQuality;
    // A caller quality of 1..99 is used as is. Otherwise the relative slider value maps linearly
    // from 0 → 10 to 1 → 100; the default 85/90 gives 85 + 10 = 95, which is truncated to an int
    // and clamped to 1..100.
    if (quality < 1 || quality > 99)
    {
        const float q = std::clamp(options.fJpgQualityRelative * 90.0f + 10.0f, 1.0f, 100.0f);
        quality = std::clamp(int(q), 1, 100);
    }
    // The quality sits in the low bits, and the optimize and progressive bits are ORed onto it.
    int flags = quality;
    if (options.bJpgOptimize) flags |= JPEG_OPTIMIZE;
    if (options.bJpgProgressive) flags |= JPEG_PROGRESSIVE;
    return flags;
}

int saveFlags(const SImageFileFormat& format, int jpegQuality)
{
    // Read from the host at every save, so option changes apply to the next file.
    const SImageFileOptions options = g_imageWriterHost->fileOptions();
    switch (format.format)
    {
    case FIF_TIFF:
        return tiffFlags(options.iTifCompression);
    case FIF_PNG:
        // An 8-bit PNG written while the preview creation mode is non-zero is stored uncompressed,
        // whatever the options say.
        if (format.bits == 8 && MP_UI_GetPreviewCreationMode() != 0) return PNG_Z_NO_COMPRESSION;
        return pngFlags(options);
    case FIF_JPEG:
        return jpegFlags(jpegQuality, options);
    case FIF_EXR:
        return EXR_NONE;
    default:
        return 0;
    }
}

void reportRowProgress(int s, int height)
{
    // Sends a value about every twentieth of the rows and fills only the first half of the stage's
    // range. For height 1000 that is every 51 rows, and row 510 sends 0.255.
    if (s % (height / 20 + 1) == 0) progressSendValue(kStage, float(s) / float(height) * 0.5f);
}

// Scan line s from engine row height - 1 - s.
void fill8(FIBITMAP* bitmap, const std::uint16_t* image, int width, int height)
{
    for (int s = 0; s < height; ++s)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, s);
        const std::uint16_t* row = image + size_t(height - 1 - s) * width * 3;
        for (int x = 0; x < width; ++x, line += 3, row += 3)
        {
            // The library's channel indexes place the engine's R, G and B within the 24-bit pixel,
            // and each sample is reduced with EightBitSample.
            line[FI_RGBA_BLUE] = EightBitSample(row[2]);
            line[FI_RGBA_GREEN] = EightBitSample(row[1]);
            line[FI_RGBA_RED] = EightBitSample(row[0]);
        }
        reportRowProgress(s, height);
    }
}

void fill16(FIBITMAP* bitmap, const std::uint16_t* image, int width, int height)
{
    for (int s = 0; s < height; ++s)
    {
        // FIT_RGB16 pixels hold red, green and blue in order, so the samples are copied unreduced.
        // The row mapping is the same as in fill8.
        FIRGB16* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, s));
        const std::uint16_t* row = image + size_t(height - 1 - s) * width * 3;
        for (int x = 0; x < width; ++x, row += 3)
            line[x] = FIRGB16{row[0], row[1], row[2]};
        reportRowProgress(s, height);
    }
}

void attachThumbnail(FIBITMAP* bitmap)
{
    // At most 100 pixels on the longer side. Any result that is not 24-bit is converted, and a
    // failure at either step leaves the bitmap without a thumbnail.
    FIBITMAP* thumbnail = FreeImage_MakeThumbnail(bitmap, 100, TRUE);
    if (thumbnail == nullptr) return;
    if (FreeImage_GetImageType(thumbnail) != FIT_BITMAP || FreeImage_GetBPP(thumbnail) != 24)
    {
        FIBITMAP* converted = FreeImage_ConvertTo24Bits(thumbnail);
        FreeImage_Unload(thumbnail);
        thumbnail = converted;
    }
    if (thumbnail == nullptr) return;
    FreeImage_SetThumbnail(bitmap, thumbnail);
    // Unloading right after attaching relies on SetThumbnail keeping its own copy.
    FreeImage_Unload(thumbnail);
}

bool fillFloat(FIBITMAP* bitmap, const std::uint16_t* image, bool cropped, bool seriesSource,
               const float* floatImage, int width, int height)
{
    // Sources in order: any crop, or a non-series source, converts the 16-bit picture. A series
    // source then uses the prepared float buffer, and otherwise the host's fusion. Only the fusion
    // can return false.
    if (cropped || !seriesSource)
    {
        if (cropped) std::printf("--> 32bit image from cropped 16bit image\n");
        MP_MT_ConvertRGB48ToRGBF(width, height, bitmap, image);
        return true;
    }
    if (floatImage != nullptr)
    {
        std::printf("--> 32bit image from prepared buffer \n");
        MP_MT_ConvertFloatRGBToRGBF(width, height, bitmap, floatImage);
        return true;
    }
    std::printf("--> 32bit image from HDR fusion \n");
    return g_imageWriterHost->fuseSeriesIntoBitmap(bitmap);
}

bool hasThumbnail(const SImageFileFormat& format)
{
    // Only 8- and 16-bit TIFF and JPEG files get one; ".tif32" is TIFF but 32-bit, so it gets
    // none.
    return format.bits != 32 && (format.format == FIF_TIFF || format.format == FIF_JPEG);
}
} // namespace

bool IImageWriterHost::fuseSeriesIntoBitmap(FIBITMAP* bitmap)
{
    // The fusion dock's compression as it stands now.
    return g_pExposureSeries != nullptr &&
           g_pExposureSeries->FuseIntoBitmap(bitmap, PublishedFusionCompression());
}

IImageWriterHost& ImageWriterHost()
{
    // Never null; see SetImageWriterHost.
    return *g_imageWriterHost;
}

void SetImageWriterHost(IImageWriterHost* host)
{
    g_imageWriterHost = host != nullptr ? host : &g_defaultHost;
}

void SetImageSaveFunction(ImageSaveFn save)
{
    g_save = save != nullptr ? save : &saveThroughMemory;
}

QString WrittenImagePath(const QString& path)
{
    const SImageFileFormat* format = ImageFileFormatOf(path);
    // An unknown extension leaves the path unchanged.
    return format != nullptr ? targetPath(path, *format) : path;
}

const SImageFileFormat* ImageFileFormatOf(const QString& path)
{
    // Lowering the path lets "A.JPG" match ".jpg". The first matching row in table order wins.
    const QString lower = path.toLower();
    for (const SImageFileFormat& format : kFormats)
        if (lower.endsWith(QLatin1String(format.extension))) return &format;
    return nullptr;
}

QString ReplaceTrailingExtension(const QString& path, int length, const QString& replacement)
{
    return path.left(path.size() - length) + replacement;
}

bool SaveImageToFile(const QString& path, const std::uint16_t* image, int jpegQuality, bool seriesSource,
                     const float* floatImage, int width, int height, const QString& masterPath,
                     const SCropStageData* cropData)
{
    MP_ClearBuffer();
    const SImageFileFormat* format = ImageFileFormatOf(path);
    // The format is checked before the pixels, so an unknown extension is reported as unsupported
    // even without an image.
    if (format == nullptr)
    {
        reportUnsupported(path);
        return false;
    }
    if (image == nullptr || width <= 0 || height <= 0)
    {
        reportOutOfMemory();
        return false;
    }

    // Starts as the uncropped input. RunCropStage replaces the pixels and the size, so w and h may
    // differ from width and height.
    SCropStageResult picture;
    picture.image = image;
    picture.width = width;
    picture.height = height;
    if (cropData == nullptr)
    {
        if (MP_UI_GetTimingOutput()) std::printf("CropData=NULL\n");
    }
    else
    {
        picture = RunCropStage(image, width, height, *cropData);
    }
    const int w = picture.width, h = picture.height;

    const QString lower = path.toLower();
    // For .ppm, .pfm, .exr and .hdr the master is built from an empty path, so no metadata is
    // copied.
    const bool withMaster = !(lower.endsWith(".ppm") || lower.endsWith(".pfm") || lower.endsWith(".exr") ||
                              lower.endsWith(".hdr"));
    SMasterMetadata master(withMaster ? masterPath : QString());

    FIBITMAP* bitmap = nullptr;
    // One allocation per group: 24-bit, RGB16 or RGBF, sized to the possibly cropped picture.
    if (format->bits == 8)
        bitmap = FreeImage_Allocate(w, h, 24);
    else if (format->bits == 16)
        bitmap = FreeImage_AllocateT(FIT_RGB16, w, h);
    else
        bitmap = FreeImage_AllocateT(FIT_RGBF, w, h);
    if (bitmap == nullptr)
    {
        reportOutOfMemory();
        return false;
    }

    bool filled = true;
    if (format->bits == 8)
        fill8(bitmap, picture.image, w, h);
    else if (format->bits == 16)
        fill16(bitmap, picture.image, w, h);
    else
        filled = fillFloat(bitmap, picture.image, cropData != nullptr, seriesSource, floatImage, w, h);

    // Sent at 0.5, where the fill's progress stops.
    progressSendMessage(kStage, path + " " + CMainWindowText::tr(format->message), 0, 0.5f);
    bool saved = false;
    if (!filled)
    {
        reportNotCreated(path, QString());
    }
    else
    {
        // Metadata is cloned first, so the IPTC removal and the thumbnail both see the master's
        // metadata.
        cloneMasterMetadata(master.bitmap, bitmap, master.uprightPixels);
        dropTiffIptc(*format, bitmap); // before the thumbnail takes a copy of the metadata
        if (hasThumbnail(*format)) attachThumbnail(bitmap);
        // Success is reported at this point.
        saved = saveAndReport(*format, bitmap, path, saveFlags(*format, jpegQuality), true);
    }
    // Reached on every path after a successful allocation, so the bitmap is freed whether the save
    // worked or not.
    FreeImage_Unload(bitmap);
    return saved;
}

bool SaveHdrImageToFile(const QString& path, int /*width*/, int /*height*/, FIBITMAP* bitmap)
{
    MP_ClearBuffer();
    const SImageFileFormat* format = ImageFileFormatOf(path);
    // Only the 32-bit rows are accepted: "x.tif" is refused as unsupported although it is TIFF.
    if (format == nullptr || format->bits != 32)
    {
        reportUnsupported(path);
        return false;
    }
    if (bitmap == nullptr)
    {
        reportOutOfMemory();
        return false;
    }
    std::printf("Saving %s\n", path.toLatin1().constData());
    progressSendMessage(kStage, path + " " + CMainWindowText::tr(format->message), 0, 0.5f);
    // The batch output's TIFF compression is fixed, whatever the options say.
    const int flags = format->format == FIF_TIFF ? TIFF_LZW : format->format == FIF_EXR ? EXR_NONE : 0;
    // The bitmap is not unloaded here.
    return saveAndReport(*format, bitmap, path, flags, true);
}

bool exportExposureSeriesFiles(const QString& path, const std::uint16_t* image,
                               const std::uint16_t* firstMask, const std::int16_t* secondMask, int width,
                               int height, bool alpha, const QString& masterPath)
{
    MP_ClearBuffer();
    const QString lower = path.toLower();
    // "a.tiff" does not end with ".tif", so at most one of the two holds.
    const bool eightBit = lower.endsWith(".tif"), sixteenBit = lower.endsWith(".tiff");
    if (!eightBit && !sixteenBit)
    {
        reportUnsupported(path);
        return false;
    }
    // Unlike SaveImageToFile, the master path is used whatever the extension.
    SMasterMetadata master(masterPath);
    FIBITMAP* bitmap =
        eightBit ? FreeImage_Allocate(width, height, 32) : FreeImage_AllocateT(FIT_RGBA16, width, height);
    // The image is checked only after allocating, so a bitmap that was allocated is freed before
    // returning.
    if (bitmap == nullptr || image == nullptr)
    {
        if (bitmap != nullptr) FreeImage_Unload(bitmap);
        progressMessage(kStage, CMainWindowText::tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."),
                        2);
        return false;
    }
    // The alpha is the exposure's share of the fusion, shaped as the fusion shapes it.
    const CFusionDynamics dynamics(PublishedFusionCompression());
    for (int s = 0; s < height; ++s)
    {
        // The pixel offset of the engine row, used directly for the mask planes and times 3 for
        // the RGB samples.
        const size_t row = size_t(height - 1 - s) * width;
        BYTE* line = FreeImage_GetScanLine(bitmap, s);
        for (int x = 0; x < width; ++x)
        {
            const std::uint16_t* p = image + (row + x) * 3;
            // Opaque when alpha is off or both masks are missing.
            int a = 65535;
            if (alpha)
            {
                const int first = firstMask != nullptr ? firstMask[row + x] : 0;
                const int second = secondMask != nullptr ? secondMask[row + x] : 0;
                // A missing plane counts 0, and the signed second plane can lower the sum. For
                // example, 40000 + (-50000) clamps to 0, and 40000 + 30000 clamps to 65535.
                a = std::clamp(first + second, 0, 65535);
                // The factor is applied after the clamp. Neutral dynamics skip the multiplication.
                if (!dynamics.neutral()) a = int(float(a) * dynamics.factor(p));
            }
            if (eightBit)
            {
                // The 32-bit allocation gives four bytes per pixel.
                BYTE* q = line + x * 4;
                q[FI_RGBA_BLUE] = EightBitSample(p[2]);
                q[FI_RGBA_GREEN] = EightBitSample(p[1]);
                q[FI_RGBA_RED] = EightBitSample(p[0]);
                q[FI_RGBA_ALPHA] = EightBitSample(std::uint16_t(a));
            }
            else
            {
                reinterpret_cast<FIRGBA16*>(line)[x] = FIRGBA16{p[0], p[1], p[2], std::uint16_t(a)};
            }
        }
    }
    cloneMasterMetadata(master.bitmap, bitmap, master.uprightPixels);
    // Without writtenAs, targetPath keeps ".tif" and ".tiff" paths as given. The bits field is not
    // read by saveAndReport, so the 16-bit bitmap is still encoded as TIFF.
    static const SImageFileFormat kSeriesTiff = {".tif", 8, FIF_TIFF, "", nullptr};
    // Uncompressed TIFF, with success left unreported.
    const bool saved = saveAndReport(kSeriesTiff, bitmap, path, TIFF_NONE, false);
    FreeImage_Unload(bitmap);
    return saved;
}

void ReportFileNotCreated(int stage, const QString& path, const QString& reason)
{
    const QString text = CMainWindowText::tr("Dateifehler:") + " " + path + " " +
                         CMainWindowText::tr("konnte nicht erstellt werden");
    // The reason is empty when SaveImageToFile's fill failed.
    progressMessage(stage, SafeFile::withReason(text, reason), 2);
}
