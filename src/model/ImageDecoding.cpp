#include "model/ImageDecoding.h"

#include "model/Exposure.h"
#include "model/ImageDecodeProtocol.h"
#include "model/ImageFileAccess.h"
#include "model/LoadFailure.h"

#include "engine/SafeFile.h"
#include "engine/SystemFolders.h"

#include "engine/MP_Memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <mutex>

void SImageLoadResult::release()
{
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    bitmap = nullptr;
}

namespace ImageDecoding
{
namespace
{
using namespace ImageDecodeProtocol;

constexpr std::uint64_t kMiB = 1024ull * 1024ull;
// Room for the helper's code, libraries and the decoder's own tables beside the picture.
constexpr std::uint64_t kHelperOverhead = 512 * kMiB;

// Far beyond what a picture of the budget's size takes in any listed format.
constexpr int kDefaultTimeLimitMs = 8000;
std::atomic<int> g_timeLimitMs{kDefaultTimeLimitMs};
std::mutex g_helperMutex;
QString g_helperPath;

// Texts of the ImageDecoding translation context.
struct DecodingText
{
    Q_DECLARE_TR_FUNCTIONS(ImageDecoding)
};

SImageLoadResult Failure(EImageLoadStatus status, const QString& reason, int width = 0, int height = 0)
{
    SImageLoadResult result;
    result.status = status;
    result.reason = reason;
    result.width = width;
    result.height = height;
    return result;
}

SImageLoadResult TooLarge(int width, int height)
{
    return Failure(EImageLoadStatus::TooLarge, ImageTooLargeReason(width, height), width, height);
}

SImageLoadResult Damaged(const QString& libraryMessage)
{
    const QString reason = DecodingText::tr("Datei ist beschädigt oder unvollständig");
    return Failure(EImageLoadStatus::Damaged,
                   libraryMessage.trimmed().isEmpty() ? reason : reason + ": " + libraryMessage.trimmed());
}

SImageLoadResult OutOfMemory()
{
    return Failure(EImageLoadStatus::OutOfMemory,
                   DecodingText::tr("Speicherlimit beim Dekodieren überschritten"));
}

bool FitsBudget(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel)
{
    return BytesNeeded(width, height, bitsPerPixel) <= MemoryBudget();
}

// JPEG, PNG, TIFF and camera RAW: the header tells the size before any pixel is made.
SImageLoadResult LoadInProcess(const QString& path, FREE_IMAGE_FORMAT format, bool measurePreviewLuminance)
{
    FIBITMAP* header = FreeImageLoadU(format, path, FIF_LOAD_NOPIXELS);
    if (header == nullptr) return Damaged(FreeImageLastLoadMessages().value(0));
    const unsigned width = FreeImage_GetWidth(header), height = FreeImage_GetHeight(header);
    const unsigned bpp = FreeImage_GetBPP(header);
    FreeImage_Unload(header);
    if (width == 0 || height == 0) return Damaged(QString());
    if (!FitsBudget(width, height, bpp)) return TooLarge(int(width), int(height));

    SImageLoadResult result;
    result.bitmap = LoadImageToFiBitmap(path, measurePreviewLuminance ? &result.previewLuminance : nullptr);
    if (result.bitmap == nullptr) return Damaged(FreeImageLastLoadMessages().value(0));
    result.status = EImageLoadStatus::Loaded;
    return result;
}

bool AcceptedPixelLayout(const SHeader& header)
{
    switch (FREE_IMAGE_TYPE(header.imageType))
    {
    case FIT_BITMAP:
        return header.bitsPerPixel == 24;
    case FIT_UINT16:
        return header.bitsPerPixel == 16;
    case FIT_FLOAT:
        return header.bitsPerPixel == 32;
    case FIT_RGB16:
        return header.bitsPerPixel == 48;
    case FIT_RGBA16:
        return header.bitsPerPixel == 64;
    case FIT_RGBF:
        return header.bitsPerPixel == 96;
    case FIT_RGBAF:
        return header.bitsPerPixel == 128;
    default:
        return false;
    }
}

// Receives the helper's answer piece by piece: the header, then the scan lines straight
// into the bitmap it describes. Nothing the helper says is trusted.
class CHelperAnswer
{
public:
    ~CHelperAnswer()
    {
        if (m_bitmap != nullptr) FreeImage_Unload(m_bitmap);
    }

    // False when the answer breaks the protocol.
    bool take(const QByteArray& data)
    {
        qsizetype offset = 0;
        if (m_headerBytes < sizeof m_header)
        {
            const qsizetype part =
                std::min<qsizetype>(data.size(), qsizetype(sizeof m_header - m_headerBytes));
            std::memcpy(reinterpret_cast<char*>(&m_header) + m_headerBytes, data.constData(),
                        std::size_t(part));
            m_headerBytes += std::size_t(part);
            offset = part;
            if (m_headerBytes == sizeof m_header && !headerComplete()) return false;
        }
        if (offset == data.size()) return true;
        if (m_bitmap == nullptr || m_pixelBytes + std::uint64_t(data.size() - offset) > expectedPixelBytes())
            return false;
        while (offset < data.size())
        {
            const std::uint64_t line = m_pixelBytes / m_header.lineBytes;
            const std::uint64_t inLine = m_pixelBytes % m_header.lineBytes;
            const qsizetype part =
                std::min<qsizetype>(data.size() - offset, qsizetype(m_header.lineBytes - inLine));
            std::memcpy(FreeImage_GetScanLine(m_bitmap, int(line)) + inLine, data.constData() + offset,
                        std::size_t(part));
            offset += part;
            m_pixelBytes += std::uint64_t(part);
        }
        return true;
    }

    bool hasHeader() const { return m_headerBytes == sizeof m_header; }
    bool anything() const { return m_headerBytes > 0; }
    const SHeader& header() const { return m_header; }
    bool complete() const { return m_bitmap != nullptr && m_pixelBytes == expectedPixelBytes(); }
    FIBITMAP* takeBitmap()
    {
        FIBITMAP* bitmap = m_bitmap;
        m_bitmap = nullptr;
        return bitmap;
    }

private:
    bool headerComplete()
    {
        if (std::memcmp(m_header.magic, kMagic, sizeof kMagic) != 0) return false;
        if (m_header.status != kDecoded) return true;
        if (m_header.width <= 0 || m_header.height <= 0 || !AcceptedPixelLayout(m_header)) return false;
        if (!FitsBudget(std::uint64_t(m_header.width), std::uint64_t(m_header.height),
                        unsigned(m_header.bitsPerPixel)))
            return false;
        m_bitmap = FreeImage_AllocateT(FREE_IMAGE_TYPE(m_header.imageType), m_header.width, m_header.height,
                                       m_header.bitsPerPixel);
        if (m_bitmap == nullptr || FreeImage_GetLine(m_bitmap) != m_header.lineBytes) return false;
        FreeImage_SetDotsPerMeterX(m_bitmap, m_header.dotsPerMeterX);
        FreeImage_SetDotsPerMeterY(m_bitmap, m_header.dotsPerMeterY);
        return true;
    }
    std::uint64_t expectedPixelBytes() const
    {
        return std::uint64_t(m_header.lineBytes) * std::uint64_t(m_header.height);
    }

    SHeader m_header{};
    std::size_t m_headerBytes = 0;
    FIBITMAP* m_bitmap = nullptr;
    std::uint64_t m_pixelBytes = 0;
};

QString LastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    return lines.isEmpty() ? QString() : QString::fromLocal8Bit(lines.last().trimmed());
}

// The result of a complete answer of a helper that ended normally.
SImageLoadResult Interpret(CHelperAnswer& answer, const QString& libraryMessage)
{
    if (answer.anything() && !answer.hasHeader()) return Damaged(libraryMessage);
    if (!answer.hasHeader())
        return Failure(EImageLoadStatus::DecoderCrashed, DecodingText::tr("Der Decoder ist abgestürzt"));
    const SHeader& header = answer.header();
    switch (header.status)
    {
    case kDecoded:
        break;
    case kTooLarge:
        return TooLarge(header.width, header.height);
    case kOutOfMemory:
        return OutOfMemory();
    case kUnsupported:
        return Failure(EImageLoadStatus::Unsupported, UnsupportedFormatReason());
    default:
        return Damaged(libraryMessage);
    }
    if (!answer.complete()) return Damaged(libraryMessage);
    SImageLoadResult result;
    result.status = EImageLoadStatus::Loaded;
    result.bitmap = answer.takeBitmap();
    return result;
}

SImageLoadResult LoadInHelper(const QString& path, FREE_IMAGE_FORMAT format, const std::atomic<bool>* cancel)
{
    const std::uint64_t budget = MemoryBudget();
    const int timeLimitMs = TimeLimitMs();
    const rlim_t addressSpace = rlim_t(budget + kHelperOverhead);
    const rlim_t seconds = rlim_t(timeLimitMs / 1000 + 1);

    QProcess process;
    process.setProgram(HelperProgramPath());
    process.setArguments({path, QString::number(int(format)), QString::number(budget)});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setChildProcessModifier(
        [addressSpace, seconds]
        {
            rlimit limit{addressSpace, addressSpace};
            setrlimit(RLIMIT_AS, &limit);
            limit = {seconds, seconds};
            setrlimit(RLIMIT_CPU, &limit);
            limit = {0, 0};
            setrlimit(RLIMIT_CORE, &limit);
        });
    if (!QFileInfo(process.program()).isAbsolute())
        return Failure(EImageLoadStatus::DecoderMissing, DecodingText::tr("Dekodierprogramm nicht gefunden"));
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(5000))
        return Failure(EImageLoadStatus::DecoderMissing, DecodingText::tr("Dekodierprogramm nicht gefunden"));

    CHelperAnswer answer;
    QByteArray messages;
    QElapsedTimer clock;
    clock.start();
    bool broken = false;
    EImageLoadStatus stopped = EImageLoadStatus::Loaded;
    while (true)
    {
        const QByteArray data = process.readAllStandardOutput();
        if (!data.isEmpty() && !answer.take(data)) broken = true;
        messages += process.readAllStandardError();
        if (messages.size() > 65536) messages = messages.right(4096);
        if (broken)
            stopped = EImageLoadStatus::Damaged;
        else if (cancel != nullptr && cancel->load())
            stopped = EImageLoadStatus::Cancelled;
        else if (clock.elapsed() > timeLimitMs)
            stopped = EImageLoadStatus::TimedOut;
        if (stopped != EImageLoadStatus::Loaded)
        {
            process.kill();
            process.waitForFinished(-1);
            break;
        }
        if (process.state() == QProcess::NotRunning && process.bytesAvailable() == 0) break;
        process.waitForReadyRead(50);
    }
    messages += process.readAllStandardError();
    const QString libraryMessage = LastLine(messages);

    switch (stopped)
    {
    case EImageLoadStatus::Cancelled:
        return Failure(EImageLoadStatus::Cancelled, DecodingText::tr("Abgebrochen"));
    case EImageLoadStatus::TimedOut:
        return Failure(EImageLoadStatus::TimedOut,
                       DecodingText::tr("Zeitlimit beim Dekodieren überschritten"));
    case EImageLoadStatus::Damaged:
        return Damaged(libraryMessage);
    default:
        break;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return Failure(EImageLoadStatus::DecoderCrashed, DecodingText::tr("Der Decoder ist abgestürzt"));
    return Interpret(answer, libraryMessage);
}
} // namespace

bool FormatAccepted(FREE_IMAGE_FORMAT format)
{
    switch (format)
    {
    case FIF_JPEG:
    case FIF_J2K:
    case FIF_JP2:
    case FIF_TIFF:
    case FIF_JXR:
    case FIF_BMP:
    case FIF_PNG:
    case FIF_PSD:
    case FIF_PCX:
    case FIF_TARGA:
    case FIF_EXR:
    case FIF_HDR:
    case FIF_PFM:
    case FIF_RAW:
    case FIF_PCD:
    // The portable-map formats share one decoder, and the library names any of them by
    // the first of their plug-ins: a pixmap file may come back as a bitmap or grey map.
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW:
    case FIF_KOALA:
    case FIF_LBM:
    case FIF_PICT:
    case FIF_SGI:
        return true;
    default:
        return false;
    }
}

bool DecodedInProcess(FREE_IMAGE_FORMAT format)
{
    return format == FIF_JPEG || format == FIF_PNG || format == FIF_TIFF || format == FIF_RAW;
}

std::uint64_t MemoryBudget()
{
    return MP_MemoryBudget();
}

void SetMemoryBudget(std::uint64_t bytes)
{
    MP_SetMemoryBudget(bytes);
}

int TimeLimitMs()
{
    return g_timeLimitMs.load();
}

void SetTimeLimitMs(int milliseconds)
{
    g_timeLimitMs = milliseconds > 0 ? milliseconds : kDefaultTimeLimitMs;
}

QString HelperProgramPath()
{
    const std::lock_guard<std::mutex> lock(g_helperMutex);
    if (!g_helperPath.isEmpty()) return g_helperPath;
    return SystemFolders::helperProgram(QStringLiteral("ImageDecodeHelper"));
}

void SetHelperProgramPath(const QString& path)
{
    const std::lock_guard<std::mutex> lock(g_helperMutex);
    g_helperPath = path;
}

SImageLoadResult Check(const QString& path)
{
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(path);
    if (format == FIF_UNKNOWN) return Failure(EImageLoadStatus::NotAnImage, LoadFailureReason(path));
    if (!FormatAccepted(format)) return Failure(EImageLoadStatus::Unsupported, UnsupportedFormatReason());
    SImageLoadResult result;
    result.status = EImageLoadStatus::Checked;
    return result;
}

SImageLoadResult Load(const QString& path, bool measurePreviewLuminance, const std::atomic<bool>* cancel)
{
    SImageLoadResult checked = Check(path);
    if (!checked.readable()) return checked;
    if (cancel != nullptr && cancel->load())
        return Failure(EImageLoadStatus::Cancelled, DecodingText::tr("Abgebrochen"));
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(path);
    SImageLoadResult result = DecodedInProcess(format) ? LoadInProcess(path, format, measurePreviewLuminance)
                                                       : LoadInHelper(path, format, cancel);
    // A file taken for an image by its name alone says better what it is than the decoder.
    if (result.status == EImageLoadStatus::Damaged)
        if (const QString content = ContentFailureReason(path); !content.isEmpty()) result.reason = content;
    return result;
}

SImageLoadResult ReadHelperAnswer(const QByteArray& answer, qsizetype pieceBytes)
{
    CHelperAnswer reader;
    const qsizetype piece = std::max<qsizetype>(1, pieceBytes);
    for (qsizetype offset = 0; offset < answer.size(); offset += piece)
        if (!reader.take(answer.mid(offset, piece))) return Damaged(QString());
    return Interpret(reader, QString());
}

QString NotLoadedMessage(const QString& path, const QString& reason)
{
    return ExtractFileName(path) + ": " +
           SafeFile::withReason(
               QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."), reason);
}
} // namespace ImageDecoding
