#include "model/ImageFileAccess.h"

#include "model/ModelHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

FIBITMAP* FreeImageLoadU(FREE_IMAGE_FORMAT format, const QString& path, int flags)
{
    return FreeImage_Load(format, QFile::encodeName(path).constData(), flags);
}

BOOL FreeImageSaveU(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags)
{
    if (bitmap == nullptr || path.isEmpty()) return FALSE;
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absoluteDir().filePath(".nivorel-save-XXXXXX"));
    if (!temporary.open()) return FALSE;
    temporary.close(); // the library opens the file by name itself
    const QString temporaryPath = temporary.fileName();
    if (!FreeImage_Save(format, bitmap, QFile::encodeName(temporaryPath).constData(), flags))
        return FALSE; // QTemporaryFile removes the partial file
    // rename() replaces the target atomically on the same file system.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(path).constData()) != 0)
        return FALSE;
    temporary.setAutoRemove(false);
    // A fresh file gets the usual permissions rather than the temporary file's 0600.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    return TRUE;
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
    double angle = 0.0;
    if (text.contains("top, left side")) angle = 0.0;
    if (text.contains("right side, top")) angle = 90.0;
    if (text.contains("left side, bottom")) angle = -90.0;
    if (text.contains("bottom, right side")) angle = 180.0;
    if (std::fabs(angle) <= 0.01) return bitmap;
    // The library turns counter-clockwise for positive angles; the EXIF names say
    // where row 0 and column 0 lie, so "right side, top" needs a clockwise turn.
    FIBITMAP* rotated = FreeImage_Rotate(bitmap, -angle, nullptr);
    if (rotated == nullptr) return bitmap;
    FreeImage_Unload(bitmap);
    return rotated;
}

namespace
{
// Mean luminance 0..1 of a camera RAW file's embedded preview, -1 when none was measured.
float MeasureRawPreviewLuminance(const QString& /*path*/)
{
    return -1.0f; // measured once the engine's luminance measure is in
}
} // namespace

FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance)
{
    float luminance = -1.0f;
    FIBITMAP* bitmap = nullptr;
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(path);
    if (format == FIF_JPEG)
        bitmap = FreeImageLoadU(format, path, JPEG_ACCURATE | JPEG_EXIFROTATE);
    else if (format == FIF_RAW)
    {
        if (previewLuminance != nullptr && ModelHost().rawImportSettings().bCameraDisplayAdjust)
            luminance = MeasureRawPreviewLuminance(path);
        bitmap = FreeImageLoadU(format, path, 0);
    }
    else if (format != FIF_UNKNOWN)
        bitmap = FreeImageLoadU(format, path, 0);
    if (previewLuminance != nullptr) *previewLuminance = luminance;
    return bitmap;
}
