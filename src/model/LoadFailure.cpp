/*
 * Keeps the reasons noted by the reading code in a mutex-guarded table keyed by absolute path.
 * When no reason was noted, it works one out by checking the file in a fixed order. The remaining
 * functions only format translated texts, with byte counts in the locale's units.
 */
#include "model/LoadFailure.h"

#include "model/ImageFileAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace
{
QMutex g_mutex;
QHash<QString, QString> g_noted;

// Texts of the LoadFailure translation context.
struct LoadFailureText
{
    Q_DECLARE_TR_FUNCTIONS(LoadFailure)
};

QString key(const QString& path)
{
    // Using absolute paths as keys lets a relative name and an absolute name of the same file
    // meet.
    return QFileInfo(path).absoluteFilePath();
}

// errno of opening the file for reading, 0 when it opens.
int openError(const QString& path)
{
    // A real open finds what QFileInfo does not tell, such as a denied read permission.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}
} // namespace

void NoteLoadFailure(const QString& path, const QString& reason)
{
    QMutexLocker lock(&g_mutex);
    g_noted.insert(key(path), reason);
}

QString LoadFailureReason(const QString& path)
{
    {
        QMutexLocker lock(&g_mutex);
        // take removes the entry, so a second call for the same path works the reason out from the
        // file.
        const QString noted = g_noted.take(key(path));
        if (!noted.isEmpty()) return noted;
    }
    const QString content = ContentFailureReason(path);
    if (!content.isEmpty()) return content;
    // A file of unknown content has already returned above, so here the library knows the format
    // and is only asked whether it can read it.
    if (!FreeImage_FIFSupportsReading(FreeImageGetFileTypeU(path))) return UnsupportedFormatReason();
    return LoadFailureText::tr("Bilddaten nicht lesbar");
}

QString ContentFailureReason(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return qt_error_string(ENOENT);
    if (info.isDir()) return qt_error_string(EISDIR);
    if (const int error = openError(path); error != 0) return qt_error_string(error);
    // The order matters: a missing file, a folder or an unreadable file is reported before the
    // size, and an empty file before its unknown type.
    if (info.size() == 0) return LoadFailureText::tr("leere Datei");
    if (FreeImageGetFileTypeU(path) == FIF_UNKNOWN) return LoadFailureText::tr("keine Bilddatei");
    return QString();
}

QString UnsupportedFormatReason()
{
    return LoadFailureText::tr("Dateiformat wird nicht unterstützt");
}

QString RefusalReason(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir()) return LoadFailureText::tr("ein Ordner, keine Bilddatei");
    // A symbolic link whose target is missing fails exists() but passes isSymLink(), so it gets
    // the unsupported-format text rather than ENOENT.
    if (!info.exists() && !info.isSymLink()) return qt_error_string(ENOENT);
    return UnsupportedFormatReason();
}

QString ImageTooLargeReason(long long width, long long height)
{
    return LoadFailureText::tr("Bild zu groß: %1×%2").arg(width).arg(height);
}

QString ImageTooLargeForMemoryReason(long long width, long long height, std::uint64_t neededBytes,
                                     std::uint64_t availableBytes)
{
    const QLocale locale;
    // Byte counts are capped at INT64_MAX before the cast to the qint64 that formattedDataSize
    // takes.
    return LoadFailureText::tr("Bild zu groß für den verfügbaren Arbeitsspeicher: %1×%2 Pixel brauchen %3, "
                               "verfügbar sind %4")
        .arg(width)
        .arg(height)
        .arg(locale.formattedDataSize(qint64(std::min<std::uint64_t>(neededBytes, INT64_MAX))))
        .arg(locale.formattedDataSize(qint64(std::min<std::uint64_t>(availableBytes, INT64_MAX))));
}

QString ImageTooManyPixelsReason(long long width, long long height, double mostMegapixels)
{
    // Megapixels are shown without decimals, so 250.4 becomes 250.
    return LoadFailureText::tr("Bild zu groß: %1×%2 Pixel, höchstens %3 Megapixel")
        .arg(width)
        .arg(height)
        .arg(QLocale().toString(mostMegapixels, 'f', 0));
}

QString DecoderOutOfMemoryReason(std::uint64_t availableBytes)
{
    return LoadFailureText::tr(
               "Zu groß für den verfügbaren Arbeitsspeicher: das Dekodieren brauchte mehr als %1")
        .arg(QLocale().formattedDataSize(qint64(std::min<std::uint64_t>(availableBytes, INT64_MAX))));
}
