#pragma once
// Saving a library bitmap: the image is encoded in memory and the bytes are written with
// SafeFile, so the library's word that it saved is never the only check.

#include "engine/SafeFile.h"

#include <FreeImage.h>

#include <QString>

// Encodes bitmap in format with flags and writes it to path (SafeFile flags in
// writeFlags). A failed encoding gives eFailed with the library's message as reason.
// The bitmap's EXIF tags are built into TIFF and PNG files, which the library writes
// without them (ExifEmbedding.h).
SafeFile::SOutcome FreeImageSaveFile(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path,
                                     int flags = 0, int writeFlags = 0);
