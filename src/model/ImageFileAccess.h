#pragma once
// The program's contact with the image-file library: path wrappers that take Qt paths,
// the general loader and the EXIF orientation step.

#include <FreeImage.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Each passes the path in the file system's encoding to the library function of the
// same name and returns its result.
FIBITMAP* FreeImageLoadU(FREE_IMAGE_FORMAT format, const QString& path, int flags = 0);
// What the library reported during this thread's last FreeImageLoadU.
QStringList FreeImageLastLoadMessages();
// While set, the lines the library reports on this thread are appended to held instead
// of being printed (a decode ahead of its turn prints them when its picture is used);
// null prints them again.
void FreeImageHoldLines(QList<QByteArray>* held);
// Empties that list (FreeImageLoadU does so itself), so that it collects what the library
// says during the next call of another kind, such as an encoding.
void FreeImageResetMessages();
// Encodes in memory and writes through SafeFile (ImageFileSaving.h), so a failed save
// leaves an existing file intact; FreeImageSaveFile tells why a save failed.
BOOL FreeImageSaveU(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags = 0);
FREE_IMAGE_FORMAT FreeImageGetFileTypeU(const QString& path);
FREE_IMAGE_FORMAT FreeImageGetFIFFromFilenameU(const QString& path);

// Format of a file from its content, else from its extension; FIF_UNKNOWN when neither
// tells or the library cannot read that format.
FREE_IMAGE_FORMAT ReadableImageFormat(const QString& path);

// Loads an image file of a format decoded in this process (JPEG, PNG, TIFF, camera RAW;
// any other gives null: ImageDecoding::Load is the road for untrusted files) with the
// flags its format needs (JPEG upright by its EXIF
// orientation, which is then marked upright; a JPEG cut short counts as unreadable). For
// camera RAW files with "Kameradislay Anpassung" the embedded
// preview's mean luminance is measured. previewLuminance may be null; otherwise it always receives a value,
// -1 when nothing was measured.
FIBITMAP* LoadImageToFiBitmap(const QString& path, float* previewLuminance);

// Mean luminance 0..1 of a camera RAW file's embedded preview; -1 when the preview
// cannot be read.
float MeasureRawPreviewLuminance(const QString& path);

// Turns a bitmap upright by its EXIF orientation when "automatische Drehung" is on.
// Returns the bitmap to use from now on; when that is a rotated copy, the argument has
// been released.
FIBITMAP* rotateByExifOrientation(FIBITMAP* bitmap);
