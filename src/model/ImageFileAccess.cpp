#include "model/ImageFileAccess.h"

#include "model/BitmapConversion.h"
#include "model/BitmapOrientation.h"
#include "model/ImageDecoding.h"
#include "model/ModelHost.h"

#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{
// The library reports problems through one process-wide callback; each loading thread
// keeps what it was told about its own last load, and prints each line unless the
// thread holds its lines for later.
thread_local QStringList t_libraryMessages;
thread_local QList<QByteArray>* t_pHeldLibraryLines = nullptr;

void CollectLibraryMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    const char* name = FreeImage_GetFormatFromFIF(format);
    const QByteArray line = QByteArray("FreeImage -> ") + (name != nullptr ? name : "?") + ": " +
                            (message != nullptr ? message : "") + "\n";
    if (t_pHeldLibraryLines != nullptr)
        t_pHeldLibraryLines->append(line);
    else
        std::fputs(line.constData(), stdout);
    t_libraryMessages.append(QString::fromLocal8Bit(message));
}

void InstallMessageCollector()
{
    static std::once_flag once;
    std::call_once(once, [] { FreeImage_SetOutputMessage(CollectLibraryMessage); });
}
} // namespace

void FreeImageResetMessages()
{
    InstallMessageCollector();
    t_libraryMessages.clear();
}

FIBITMAP* FreeImageLoadU(FREE_IMAGE_FORMAT format, const QString& path, int flags)
{
    FreeImageResetMessages();
    return FreeImage_Load(format, QFile::encodeName(path).constData(), flags);
}

QStringList FreeImageLastLoadMessages()
{
    return t_libraryMessages;
}

void FreeImageHoldLines(QList<QByteArray>* held)
{
    t_pHeldLibraryLines = held;
}

FREE_IMAGE_FORMAT FreeImageGetFileTypeU(const QString& path)
{
    return FreeImage_GetFileType(QFile::encodeName(path).constData(), 0);
}

FREE_IMAGE_FORMAT FreeImageGetFIFFromFilenameU(const QString& path)
{
    return FreeImage_GetFIFFromFilename(QFile::encodeName(path).constData());
}

FREE_IMAGE_FORMAT ReadableImageFormat(const QString& path)
{
    FREE_IMAGE_FORMAT format = FreeImageGetFileTypeU(path);
    if (format == FIF_UNKNOWN) format = FreeImageGetFIFFromFilenameU(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return FIF_UNKNOWN;
    return format;
}

FIBITMAP* rotateByExifOrientation(FIBITMAP* bitmap)
{
    if (bitmap == nullptr || !ModelHost().rawImportSettings().bAutoRotate) return bitmap;
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || tag == nullptr) return bitmap;
    const QString text = QString::fromLatin1(FreeImage_TagToString(FIMD_EXIF_MAIN, tag));
    // Only turns: the EXIF names say where row 0 and column 0 lie, so "right side, top"
    // needs a clockwise turn.
    EExifOrientation orientation = EExifOrientation::TopLeft;
    if (text.contains("right side, top")) orientation = EExifOrientation::RightTop;
    if (text.contains("left side, bottom")) orientation = EExifOrientation::LeftBottom;
    if (text.contains("bottom, right side")) orientation = EExifOrientation::BottomRight;
    if (orientation == EExifOrientation::TopLeft) return bitmap;
    FIBITMAP* rotated = UprightCopy(bitmap, orientation);
    // The library turns counter-clockwise for positive angles.
    if (rotated == nullptr)
        rotated = FreeImage_Rotate(bitmap,
                                   orientation == EExifOrientation::RightTop     ? -90.0
                                   : orientation == EExifOrientation::LeftBottom ? 90.0
                                                                                 : 180.0,
                                   nullptr);
    if (rotated == nullptr) return bitmap;
    FreeImage_Unload(bitmap);
    return rotated;
}

namespace
{
// The library turns a JPEG upright itself but keeps the Orientation tag; marking the
// picture upright keeps later steps (rotateByExifOrientation, writers copying the
// metadata) from turning it a second time.
void MarkUpright(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (bitmap == nullptr || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) ||
        tag == nullptr)
        return;
    if (FreeImage_GetTagType(tag) == FIDT_SHORT && FreeImage_GetTagCount(tag) == 1)
    {
        const WORD upright = 1;
        FreeImage_SetTagValue(tag, &upright);
    }
}
} // namespace

float MeasureRawPreviewLuminance(const QString& path)
{
    FIBITMAP* preview = FreeImageLoadU(FIF_RAW, path, RAW_PREVIEW);
    if (preview == nullptr || !FreeImage_HasPixels(preview))
    {
        if (preview != nullptr) FreeImage_Unload(preview);
        return -1.0f;
    }
    const int width = int(FreeImage_GetWidth(preview));
    const int height = int(FreeImage_GetHeight(preview));
    float luminance = -1.0f;
    auto* buffer = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(width) * std::uint64_t(height) * 6));
    if (buffer != nullptr)
    {
        ConvertBitmapToRGB48(preview, buffer, false);
        luminance = MP_UI_GetAverageLuminance(float(width), float(height), buffer);
        MP_Free(buffer);
    }
    FreeImage_Unload(preview);
    return luminance;
}

namespace
{
// A camera RAW file decoded on the calling thread while its embedded preview is read and
// measured on a thread of its own: the library gives each load its own decoder, and a file
// without a preview of its own develops a second time for it, so side by side the open
// waits for the longer of the two instead of both. The library's lines come out as they
// did one after the other (the preview's first), held or printed as the caller asked; the
// calling thread's last-load messages are the decode's.
FIBITMAP* LoadRawBesideItsPreview(const QString& path, float& luminance)
{
    QList<QByteArray>* const callersLines = t_pHeldLibraryLines;
    QList<QByteArray> previewLines, decodeLines;
    std::thread preview;
    try
    {
        InstallMessageCollector();
        preview = std::thread(
            [&]
            {
                const CBandTaskGroup group;
                FreeImageHoldLines(&previewLines);
                luminance = MeasureRawPreviewLuminance(path);
                FreeImageHoldLines(nullptr);
            });
    }
    catch (const std::system_error&)
    {
        luminance = MeasureRawPreviewLuminance(path);
        return FreeImageLoadU(FIF_RAW, path, 0);
    }
    FreeImageHoldLines(&decodeLines);
    FIBITMAP* bitmap = FreeImageLoadU(FIF_RAW, path, 0);
    FreeImageHoldLines(callersLines);
    preview.join();
    for (const QList<QByteArray>* lines : {&previewLines, &decodeLines})
        for (const QByteArray& line : *lines)
            if (callersLines != nullptr)
                callersLines->append(line);
            else
                std::fputs(line.constData(), stdout);
    return bitmap;
}
} // namespace

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance)
{
    float luminance = -1.0f;
    FIBITMAP* bitmap = nullptr;
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(path);
    if (format == FIF_JPEG)
    {
        bitmap = FreeImageLoadU(format, path, JPEG_ACCURATE);
        // A JPEG cut short still decodes, with the missing part grey: that is no picture
        // of the file, so it counts as unreadable.
        if (bitmap != nullptr &&
            FreeImageLastLoadMessages().join('\n').contains("Premature end of JPEG file"))
        {
            FreeImage_Unload(bitmap);
            bitmap = nullptr;
        }
        // Upright by its EXIF orientation on all band threads; a layout the turn does not
        // take, or a tag of another form, is decoded again and turned by the library.
        if (const std::optional<EExifOrientation> orientation = ExifOrientationOf(bitmap);
            orientation != EExifOrientation::TopLeft)
        {
            FIBITMAP* upright = orientation ? UprightCopy(bitmap, *orientation) : nullptr;
            FreeImage_Unload(bitmap);
            bitmap =
                upright != nullptr ? upright : FreeImageLoadU(format, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
        }
        MarkUpright(bitmap);
    }
    else if (format == FIF_RAW)
    {
        if (previewLuminance != nullptr && ModelHost().rawImportSettings().bCameraDisplayAdjust)
            bitmap = LoadRawBesideItsPreview(path, luminance);
        else
            bitmap = FreeImageLoadU(format, path, 0);
    }
    else if (ImageDecoding::DecodedInProcess(format))
        bitmap = FreeImageLoadU(format, path, 0);
    if (previewLuminance != nullptr) *previewLuminance = luminance;
    return bitmap;
}
