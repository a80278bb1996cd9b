/*
 * Encodes a library bitmap into a memory stream, builds the EXIF tags into the bytes where the
 * format needs them and writes them with SafeFile, so every failure, from a null bitmap to a
 * refused write, comes back as one SafeFile outcome; FreeImageSaveU reduces that outcome to the
 * library's TRUE or FALSE.
 */
#include "model/ImageFileSaving.h"

#include "model/ExifEmbedding.h"
#include "model/ImageFileAccess.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>

namespace
{
SafeFile::SOutcome encodingFailed(const QString& reason)
{
    SafeFile::SOutcome outcome;
    outcome.result = SafeFile::EResult::eFailed;
    outcome.error = EIO;
    outcome.reason = reason;
    return outcome;
}
} // namespace

SafeFile::SOutcome FreeImageSaveFile(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags,
                                     int writeFlags)
{
    if (bitmap == nullptr) return encodingFailed(QCoreApplication::translate("SafeFile", "kein Bild"));
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsWriting(format))
        return encodingFailed(QCoreApplication::translate("SafeFile", "Dateiformat wird nicht unterstützt"));
    FIMEMORY* memory = FreeImage_OpenMemory(nullptr, 0);
    if (memory == nullptr) return encodingFailed(SafeFile::reasonText(ENOMEM));
    // Emptied here so that the list read below holds only what the library said during this
    // encoding.
    FreeImageResetMessages();
    bool encoded = FreeImage_SaveToMemory(format, bitmap, memory, flags) != FALSE;
    const QStringList messages = FreeImageLastLoadMessages();
    BYTE* data = nullptr;
    DWORD size = 0;
    if (encoded)
        encoded = FreeImage_AcquireMemory(memory, &data, &size) != FALSE && data != nullptr && size > 0;
    // With no message from the library, the reason falls back to the system text for EIO.
    SafeFile::SOutcome outcome;
    if (!encoded)
        outcome = encodingFailed(messages.isEmpty() ? SafeFile::reasonText(EIO) : messages.join("; "));
    else
    {
        // The library leaves the EXIF tags out of TIFF and PNG files; they are built in
        // here, before anything reaches the disk.
        QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
        ExifEmbedding::EmbedForFormat(format, bytes, bitmap);
        outcome = SafeFile::write(path, bytes, writeFlags);
    }
    // Closed only after the write, since bytes was built over the stream's buffer without copying
    // it.
    FreeImage_CloseMemory(memory);
    return outcome;
}

BOOL FreeImageSaveU(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path, int flags)
{
    return FreeImageSaveFile(format, bitmap, path, flags).ok() ? TRUE : FALSE;
}
