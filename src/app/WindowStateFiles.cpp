/*
 * Checks the window geometry, the window layout and the window sizes and flags read from settings
 * files before the main window uses them. Each value or file that is ignored gets one line on
 * stdout. geometryProblem and stateProblem return an empty string when a value passes, and
 * otherwise a short reason. readLength and readFlag report a bad value and return false, leaving
 * the output argument untouched. readableSize turns away an oversized file before it is read. A
 * layout must match the SHA-256 checksum stored beside it, which stateChecksum computes as hex
 * text.
 */
#include "app/WindowStateFiles.h"

#include "app/OptionsIni.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QRect>

#include <cstdio>
#include <utility>

namespace WindowStateFiles
{
namespace
{
bool withinScreenRange(int v)
{
    // The range is one wider below zero than above: from -MAX_COORDINATE-1 up to MAX_COORDINATE.
    return v >= -MAX_COORDINATE - 1 && v <= MAX_COORDINATE;
}

// A rectangle's width or height from its edges as stored. QRect's own width() and height()
// overflow on the edges a damaged file can hold, so the sizes are reckoned in 64 bits.
qint64 storedExtent(int first, int last)
{
    // With left = -2147483648 and right = 2147483647, this gives 4294967296, where 32-bit
    // arithmetic would overflow.
    return qint64(last) - qint64(first) + 1;
}

// Edges are checked before size. For example, left 10 and right 9 pass the edge check, give width
// 0, and are reported as "has the size 0x…".
QString rectProblem(const QRect& r, const char* what)
{
    const qint64 width = storedExtent(r.left(), r.right()), height = storedExtent(r.top(), r.bottom());
    if (!withinScreenRange(r.left()) || !withinScreenRange(r.top()) || !withinScreenRange(r.right()) ||
        !withinScreenRange(r.bottom()))
        return QString("%1 %2,%3 %4x%5 lies outside any screen")
            .arg(what)
            .arg(r.left())
            .arg(r.top())
            .arg(width)
            .arg(height);
    if (width < 1 || height < 1 || width > MAX_COORDINATE || height > MAX_COORDINATE)
        return QString("%1 has the size %2x%3").arg(what).arg(width).arg(height);
    return QString();
}

// A stored value as the diagnostics quote it.
QString shown(const QVariant& value)
{
    // Lists and byte arrays are named by their type rather than quoted. Other values are quoted
    // and cut to 40 characters: a 45-character value shows its first 40 followed by ...".
    if (value.typeId() == QMetaType::QStringList) return QStringLiteral("a list");
    if (value.typeId() == QMetaType::QByteArray) return QStringLiteral("a byte array");
    const QString text = value.toString();
    return "\"" + text.left(40) + (text.size() > 40 ? "...\"" : "\"");
}

// The value of a byte-array key, or why it is not one.
QString byteArrayProblem(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray) return shown(value) + " is not a byte array";
    // An empty byte array counts as a problem too.
    if (value.toByteArray().isEmpty()) return QStringLiteral("empty");
    return QString();
}
} // namespace

// A valid geometry must pass every check in order: the header, a known version, the length,
// readable fields, the rectangles, the screen number, the state flags and the screen width. The
// first check that fails gives the reason.
QString geometryProblem(const QVariant& value)
{
    if (QString problem = byteArrayProblem(value); !problem.isEmpty()) return problem;
    const QByteArray bytes = value.toByteArray();
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0, minor = 0;
    stream >> magic >> major >> minor;
    if (stream.status() != QDataStream::Ok || magic != 0x1D9D0CB) return QStringLiteral("not a window geometry");
    if (major < 1 || major > 3) return QString("geometry version %1.%2 is not known").arg(major).arg(minor);
    // Version 1 holds the frame and normal rectangles, screen and window state; 2 adds the
    // screen width, 3 the inner rectangle.
    const int expected = 46 + (major >= 2 ? 4 : 0) + (major >= 3 ? 16 : 0);
    // Version 1 is 46 bytes: magic 4, two 2-byte version fields, two 16-byte rectangles, a 4-byte
    // screen and two 1-byte flags. Version 3 therefore needs 46 + 4 + 16 = 66 bytes.
    if (bytes.size() < expected)
        return QString("cut off after %1 of %2 bytes").arg(bytes.size()).arg(expected);
    QRect frame, normal, inner;
    qint32 screen = 0, screenWidth = 0;
    quint8 maximized = 0, fullScreen = 0;
    stream >> frame >> normal >> screen >> maximized >> fullScreen;
    if (major >= 2) stream >> screenWidth;
    if (major >= 3) stream >> inner;
    if (stream.status() != QDataStream::Ok) return QStringLiteral("unreadable");
    for (const auto& [rect, what] : {std::pair{frame, "frame"}, std::pair{normal, "normal geometry"}})
        if (QString problem = rectProblem(rect, what); !problem.isEmpty()) return problem;
    if (major >= 3)
        if (QString problem = rectProblem(inner, "geometry"); !problem.isEmpty()) return problem;
    // Screen numbers are accepted from 0 to 255.
    if (screen < 0 || screen > 255) return QString("screen number %1").arg(screen);
    // The toolkit writes each state as its bit of the window state (maximised 2, full screen
    // 4); 1 is taken as well.
    if ((maximized != 0 && maximized != 1 && maximized != quint8(Qt::WindowMaximized)) ||
        (fullScreen != 0 && fullScreen != 1 && fullScreen != quint8(Qt::WindowFullScreen)))
        return QStringLiteral("window state is not a flag");
    // A version-1 geometry never reads this field, so it stays 0 and passes.
    if (screenWidth < 0 || screenWidth > MAX_COORDINATE) return QString("screen width %1").arg(screenWidth);
    return QString();
}

QString stateChecksum(const QByteArray& state)
{
    return QString::fromLatin1(QCryptographicHash::hash(state, QCryptographicHash::Sha256).toHex());
}

// The checks run in order: byte array, size cap, marker, version, presence of a checksum, then a
// match of the hex SHA-256 over the whole blob. The first failure is the reason given.
QString stateProblem(const QVariant& value, const QVariant& checksum, int version)
{
    if (QString problem = byteArrayProblem(value); !problem.isEmpty()) return problem;
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() > MAX_STATE_BYTES) return QString("%1 bytes is not a window layout").arg(bytes.size());
    QDataStream stream(bytes);
    qint32 marker = 0, stored = 0;
    stream >> marker >> stored;
    // The main window's layouts start with the marker 0xff and the layout version.
    if (stream.status() != QDataStream::Ok || marker != 0xff) return QStringLiteral("not a window layout");
    if (stored != version) return QString("layout version %1, expected %2").arg(stored).arg(version);
    if (!checksum.isValid()) return QStringLiteral("no checksum stored beside it");
    // A layout cut short still has a valid marker and version, so only the checksum reveals it.
    if (checksum.toString() != stateChecksum(bytes))
        return QStringLiteral("its checksum does not match: damaged or cut off");
    return QString();
}

// A missing key returns false without a report. A present key must read as an integer from 0 to
// MAX_COORDINATE; on failure the value is left unchanged and the key is reported.
bool readLength(const QSettings& settings, const QString& key, int& value)
{
    if (!settings.contains(key)) return false;
    int n = 0;
    if (OptionsIni::readInt(settings, key, n) && n >= 0 && n <= MAX_COORDINATE)
    {
        value = n;
        return true;
    }
    reportIgnored(QFileInfo(settings.fileName()).fileName(), key,
                  shown(settings.value(key)) + " is not a window size");
    return false;
}

// Like readLength: a missing key is silent, a key that does not read as a bool is reported, and
// the value is untouched on failure.
bool readFlag(const QSettings& settings, const QString& key, bool& value)
{
    if (!settings.contains(key)) return false;
    if (OptionsIni::readBool(settings, key, value)) return true;
    reportIgnored(QFileInfo(settings.fileName()).fileName(), key, shown(settings.value(key)) + " is not a flag");
    return false;
}

bool readableSize(const QString& path)
{
    const QFileInfo info(path);
    // A missing file counts as readable, leaving that case to the reader. A file of exactly
    // MAX_FILE_BYTES still passes.
    if (!info.exists() || info.size() <= MAX_FILE_BYTES) return true;
    std::printf("%s: the whole file ignored: %lld bytes is far too large\n", info.fileName().toLocal8Bit().constData(),
                static_cast<long long>(info.size()));
    std::fflush(stdout);
    return false;
}

void reportIgnored(const QString& file, const QString& key, const QString& why)
{
    std::printf("%s: \"%s\" ignored: %s\n", file.toLocal8Bit().constData(), key.toLocal8Bit().constData(),
                why.toLocal8Bit().constData());
    // Flushing keeps these lines in order with the program's other output on stdout.
    std::fflush(stdout);
}
} // namespace WindowStateFiles
