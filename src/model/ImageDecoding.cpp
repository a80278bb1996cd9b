#include "model/ImageDecoding.h"

#include "model/Exposure.h"
#include "model/ImageDecodeProtocol.h"
#include "model/ImageFileAccess.h"
#include "model/LoadFailure.h"

#include "engine/SafeFile.h"
#include "engine/SystemFolders.h"

#include "engine/MP_Memory.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QThread>

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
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

// Far beyond what a picture of the budget's size takes in any listed format.
constexpr int kDefaultTimeLimitMs = 8000;
std::atomic<int> g_timeLimitMs{kDefaultTimeLimitMs};
std::mutex g_helperMutex;
QString g_helperPath;
bool g_bSetHelperStartedAhead = false;

// True while the program's own helper is in use, or one set to be started ahead as it is.
bool UsesOwnHelper()
{
    const std::lock_guard<std::mutex> lock(g_helperMutex);
    return g_helperPath.isEmpty() || g_bSetHelperStartedAhead;
}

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

// A picture refused by its size: the bytes it needs and the budget, or the most pixels
// the program decodes when it has more.
SImageLoadResult TooLarge(int width, int height, int bitsPerPixel)
{
    const std::uint64_t w = std::uint64_t(std::max(width, 0)), h = std::uint64_t(std::max(height, 0));
    const QString reason =
        w * h > kMostPixels
            ? ImageTooManyPixelsReason(width, height, double(kMostPixels) / 1000000.0)
            : ImageTooLargeForMemoryReason(
                  width, height, BytesNeeded(w, h, unsigned(std::max(bitsPerPixel, 0))), MemoryBudget());
    return Failure(EImageLoadStatus::TooLarge, reason, width, height);
}

SImageLoadResult Damaged(const QString& libraryMessage)
{
    const QString reason = DecodingText::tr("Datei ist beschädigt oder unvollständig");
    return Failure(EImageLoadStatus::Damaged,
                   libraryMessage.trimmed().isEmpty() ? reason : reason + ": " + libraryMessage.trimmed());
}

SImageLoadResult OutOfMemory()
{
    return Failure(EImageLoadStatus::OutOfMemory, DecoderOutOfMemoryReason(MemoryBudget()));
}

bool FitsBudget(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel)
{
    return PictureFits(width, height, bitsPerPixel, MemoryBudget());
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
    std::uint64_t bytesTaken() const { return m_headerBytes + m_pixelBytes; }
    bool anything() const { return m_headerBytes > 0; }
    // True when the answer stopped at a sound header of a picture beyond the budget (which
    // may have shrunk since the helper was asked).
    bool overBudget() const { return m_bOverBudget; }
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
        {
            m_bOverBudget = true;
            return false;
        }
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
    bool m_bOverBudget = false;
};

// The result of an answer that was given up: a picture beyond the budget is too large,
// anything else breaks the protocol.
SImageLoadResult BrokenAnswer(const CHelperAnswer& answer, const QString& libraryMessage)
{
    if (answer.overBudget())
        return TooLarge(answer.header().width, answer.header().height, answer.header().bitsPerPixel);
    return Damaged(libraryMessage);
}

QString LastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    return lines.isEmpty() ? QString() : QString::fromLocal8Bit(lines.last().trimmed());
}

enum class EHelperTask
{
    Decode,      // the picture
    ReadMetadata // only the header and the metadata
};

// The result of a complete answer of a helper that ended normally.
SImageLoadResult Interpret(CHelperAnswer& answer, const QString& libraryMessage, EHelperTask task)
{
    if (answer.anything() && !answer.hasHeader()) return Damaged(libraryMessage);
    if (!answer.hasHeader())
        return Failure(EImageLoadStatus::DecoderCrashed, DecodingText::tr("Der Decoder ist abgestürzt"));
    const SHeader& header = answer.header();
    switch (header.status)
    {
    case kDecoded:
        if (task != EHelperTask::Decode) return Damaged(libraryMessage);
        break;
    case kMetadataRead:
    {
        if (task != EHelperTask::ReadMetadata || header.width <= 0 || header.height <= 0)
            return Damaged(libraryMessage);
        if (!FitsBudget(std::uint64_t(header.width), std::uint64_t(header.height),
                        unsigned(std::max(header.bitsPerPixel, 0))))
            return TooLarge(header.width, header.height, header.bitsPerPixel);
        SImageLoadResult checked;
        checked.status = EImageLoadStatus::Checked;
        checked.width = header.width;
        checked.height = header.height;
        return checked;
    }
    case kTooLarge:
        return TooLarge(header.width, header.height, header.bitsPerPixel);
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

// What one helper process is started with. A process started ahead gets the largest
// budget and lowers its limits to its file's budget once asked; it serves a file only
// while program and time limit are still the same and the budget is within its own.
struct SHelperSettings
{
    QString program;
    std::uint64_t budget = 0;
    int timeLimitMs = 0;

    static SHelperSettings current() { return {HelperProgramPath(), MemoryBudget(), TimeLimitMs()}; }
    SHelperSettings ahead() const { return {program, std::max(budget, kLargestBudget), timeLimitMs}; }
    // True when a process started with these settings may serve a file of the other's.
    bool serves(const SHelperSettings& file) const
    {
        return program == file.program && timeLimitMs == file.timeLimitMs && file.budget <= budget;
    }
};

// The helper's arguments after the program name for one file.
QStringList HelperArguments(const QString& path, FREE_IMAGE_FORMAT format, EHelperTask task,
                            std::uint64_t budget)
{
    QStringList arguments{path, QString::number(int(format)), QString::number(budget)};
    if (task == EHelperTask::ReadMetadata) arguments.append(QString::fromLatin1(kMetadataOnly));
    return arguments;
}

// Program, arguments and limits of a helper process: address space and processor time
// from the budget and the time limit, no core file; each within the hard limit the
// program itself has, which the helper cannot exceed either.
void ConfigureHelper(QProcess& process, const SHelperSettings& settings, const QStringList& arguments)
{
    const std::uint64_t addressSpace = settings.budget + kHelperOverheadBytes;
    const std::uint64_t seconds = std::uint64_t(settings.timeLimitMs / 1000 + 1);
    process.setProgram(settings.program);
    process.setArguments(arguments);
    process.setChildProcessModifier(
        [addressSpace, seconds]
        {
            LimitResource(RLIMIT_AS, addressSpace);
            LimitResource(RLIMIT_CPU, seconds);
            LimitResource(RLIMIT_CORE, 0);
        });
}

const char* TaskName(EHelperTask task)
{
    return task == EHelperTask::Decode ? "decode" : "header and metadata";
}

// Reads the answer of a started helper until it ends, is cancelled or runs out of time.
SImageLoadResult AwaitHelper(QProcess& process, EHelperTask task, int timeLimitMs,
                             const std::atomic<bool>* cancel)
{
    const bool timing = MP_UI_GetTimingOutput() != 0;
    const double answering = MP_TimerStart();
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
    if (timing)
        std::printf("%11.4f ms Decoding helper answered (%s, %llu bytes)\n", MP_TimerElapsedMs(answering),
                    TaskName(task), static_cast<unsigned long long>(answer.bytesTaken()));

    switch (stopped)
    {
    case EImageLoadStatus::Cancelled:
        return Failure(EImageLoadStatus::Cancelled, DecodingText::tr("Abgebrochen"));
    case EImageLoadStatus::TimedOut:
        return Failure(EImageLoadStatus::TimedOut,
                       DecodingText::tr("Zeitlimit beim Dekodieren überschritten"));
    case EImageLoadStatus::Damaged:
        return BrokenAnswer(answer, libraryMessage);
    default:
        break;
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return Failure(EImageLoadStatus::DecoderCrashed, DecodingText::tr("Der Decoder ist abgestürzt"));
    return Interpret(answer, libraryMessage, task);
}

// Why the helper program cannot be started, judged before any start: it is missing (a
// broken installation) or no program. Empty when it looks startable. A load then fails at
// once with this reason instead of trying.
QString HelperUnusableReason(const QString& program)
{
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.exists() || info.isDir())
        return DecodingText::tr("Dekodierprogramm nicht gefunden") + ": " + QDir::toNativeSeparators(program);
    if (!info.isFile() || !info.isExecutable())
        return DecodingText::tr("Dekodierprogramm lässt sich nicht starten") + ": " +
               QDir::toNativeSeparators(program);
    return QString();
}

// Why a helper that looked startable did not start.
QString HelperNotStartedReason(const QProcess& process)
{
    return DecodingText::tr("Dekodierprogramm lässt sich nicht starten") + ": " +
           QDir::toNativeSeparators(process.program()) + " (" + process.errorString() + ")";
}

// The helper program started ahead of the next file, so that a file does not wait for a
// process to start and load its libraries. Each process still decodes one file only: it
// waits for its one request on standard input, answers it and ends, and the next one is
// started at once. The processes are started, asked and read in this thread alone; a
// load runs on it while it is free, with the settings it was started with, and starts
// its own helper otherwise.
class CSpareHelperThread final : public QThread
{
public:
    // Runs the file on the process started ahead; false when none is ready for the
    // current settings or another file is on it (the caller then starts one itself).
    bool serve(const QString& path, FREE_IMAGE_FORMAT format, EHelperTask task,
               const std::atomic<bool>* cancel, SImageLoadResult& result)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const SHelperSettings settings = SHelperSettings::current();
        if (m_bReady && !m_ready.serves(settings))
        {
            // Started with other settings: replaced for the next file.
            m_bRenew = true;
            m_condition.notify_all();
        }
        if (!m_bReady || m_bRenew || m_pJob != nullptr || m_bStopping) return false;
        SJob job{path, format, task, cancel, settings.budget, false, false, {}};
        m_pJob = &job;
        m_condition.notify_all();
        m_condition.wait(lock, [&job] { return job.done; });
        result = job.result;
        return job.served;
    }
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_bStopping = true;
        }
        m_condition.notify_all();
        wait();
    }

protected:
    void run() override
    {
        std::unique_ptr<QProcess> spare;
        SHelperSettings started;
        while (true)
        {
            const SHelperSettings settings = SHelperSettings::current().ahead();
            // A helper that cannot be started is not tried until the settings change or
            // after a while: each load then reports it at once.
            if (!HelperUnusableReason(settings.program).isEmpty())
                end(spare);
            else if (spare == nullptr || spare->state() != QProcess::Running || !started.serves(settings))
            {
                end(spare);
                spare = std::make_unique<QProcess>();
                ConfigureHelper(*spare, settings, {QString::fromLatin1(kRequestOnInput)});
                started = settings;
                spare->start(QIODevice::ReadWrite);
                if (!spare->waitForStarted(5000)) spare.reset();
            }
            std::unique_lock<std::mutex> lock(m_mutex);
            m_bReady = spare != nullptr;
            m_ready = started;
            // A process that could not start is tried again after a while, not at once.
            const auto asked = [this] { return m_bStopping || m_bRenew || m_pJob != nullptr; };
            if (m_bReady)
                m_condition.wait(lock, asked);
            else
                m_condition.wait_for(lock, std::chrono::seconds(5), asked);
            if (m_bStopping) break;
            if (m_bRenew)
            {
                m_bRenew = false;
                m_bReady = false;
                lock.unlock();
                end(spare);
                continue;
            }
            if (m_pJob == nullptr) continue;
            SJob* job = m_pJob;
            m_bReady = false;
            lock.unlock();
            job->served = runJob(*spare, *job, started);
            spare.reset();
            lock.lock();
            job->done = true;
            m_pJob = nullptr;
            m_condition.notify_all();
        }
        end(spare);
    }

private:
    // Without a request a process started ahead ends by itself once its input ends.
    static void end(std::unique_ptr<QProcess>& spare)
    {
        if (spare == nullptr) return;
        if (spare->state() != QProcess::NotRunning)
        {
            spare->closeWriteChannel();
            if (!spare->waitForFinished(2000)) spare->kill();
            spare->waitForFinished(2000);
        }
        spare.reset();
    }

    struct SJob
    {
        QString path;
        FREE_IMAGE_FORMAT format;
        EHelperTask task;
        const std::atomic<bool>* cancel;
        std::uint64_t budget;
        bool done;
        bool served; // false: the process had ended before it was asked
        SImageLoadResult result;
    };

    // False when the process started ahead has ended meanwhile.
    static bool runJob(QProcess& spare, SJob& job, const SHelperSettings& settings)
    {
        spare.waitForFinished(0);
        if (spare.state() != QProcess::Running) return false;
        // The arguments a helper started for the file would have, one after another.
        QByteArray request;
        for (const QString& argument : HelperArguments(job.path, job.format, job.task, job.budget))
            request += QFile::encodeName(argument) + '\0';
        if (spare.write(request) != request.size()) return false;
        spare.closeWriteChannel();
        job.result = AwaitHelper(spare, job.task, settings.timeLimitMs, job.cancel);
        return true;
    }

    std::mutex m_mutex;
    std::condition_variable m_condition;
    SJob* m_pJob = nullptr;
    bool m_bReady = false;
    bool m_bRenew = false;
    bool m_bStopping = false;
    SHelperSettings m_ready;
};

std::mutex g_spareMutex;
CSpareHelperThread* g_pSpareHelper = nullptr;
bool g_bSpareHelperEnded = false;

void EndSpareHelper()
{
    CSpareHelperThread* thread = nullptr;
    {
        const std::lock_guard<std::mutex> lock(g_spareMutex);
        thread = g_pSpareHelper;
        g_pSpareHelper = nullptr;
        g_bSpareHelperEnded = true;
    }
    if (thread == nullptr) return;
    thread->stop();
    delete thread;
}

// The thread that keeps a helper started ahead, begun on first use while the
// application object lives; null once the application ends.
CSpareHelperThread* SpareHelper()
{
    const std::lock_guard<std::mutex> lock(g_spareMutex);
    if (g_pSpareHelper == nullptr && !g_bSpareHelperEnded && QCoreApplication::instance() != nullptr)
    {
        g_pSpareHelper = new CSpareHelperThread;
        g_pSpareHelper->start();
        qAddPostRoutine(EndSpareHelper);
    }
    return g_pSpareHelper;
}

SImageLoadResult RunHelper(const QString& path, FREE_IMAGE_FORMAT format, EHelperTask task,
                           const std::atomic<bool>* cancel)
{
    const SHelperSettings settings = SHelperSettings::current();
    if (const QString unusable = HelperUnusableReason(settings.program); !unusable.isEmpty())
        return Failure(EImageLoadStatus::DecoderMissing, unusable);
    const bool timing = MP_UI_GetTimingOutput() != 0;
    const double started = MP_TimerStart();
    // The program's own helper is started ahead; one set in its place is started here.
    if (CSpareHelperThread* spare = UsesOwnHelper() ? SpareHelper() : nullptr)
    {
        SImageLoadResult result;
        if (spare->serve(path, format, task, cancel, result))
        {
            if (timing)
                std::printf("%11.4f ms Decoding helper started ahead served (%s)\n",
                            MP_TimerElapsedMs(started), TaskName(task));
            return result;
        }
    }

    QProcess process;
    ConfigureHelper(process, settings, HelperArguments(path, format, task, settings.budget));
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(5000))
        return Failure(EImageLoadStatus::DecoderMissing, HelperNotStartedReason(process));
    if (timing)
        std::printf("%11.4f ms Decoding helper started (%s)\n", MP_TimerElapsedMs(started), TaskName(task));
    return AwaitHelper(process, task, settings.timeLimitMs, cancel);
}

// Files whose metadata the helper read without harm, as they were then.
std::mutex g_readMutex;
QHash<QString, SFileStamp> g_readWithoutHarm;
constexpr qsizetype kRememberedFiles = 4096;

// Reads the header and metadata in the helper; a file it read without harm is remembered
// with the stamp it had before. stamp receives that stamp.
SImageLoadResult ReadMetadataInHelper(const QString& path, FREE_IMAGE_FORMAT format,
                                      const std::atomic<bool>* cancel, SFileStamp& stamp)
{
    stamp = Stamp(path);
    SImageLoadResult result = RunHelper(path, format, EHelperTask::ReadMetadata, cancel);
    if (result.status == EImageLoadStatus::Checked && stamp.size >= 0 && Stamp(path) == stamp)
    {
        const std::lock_guard<std::mutex> lock(g_readMutex);
        if (g_readWithoutHarm.size() >= kRememberedFiles) g_readWithoutHarm.clear();
        g_readWithoutHarm.insert(path, stamp);
    }
    return result;
}

// JPEG, PNG, TIFF and camera RAW: the codec libraries underneath decode the pixels here,
// but the library's own code reads the metadata (EXIF, maker notes, IPTC, XMP) with the
// header, so the helper reads header and metadata first. A file that changed meanwhile is
// not read here.
SImageLoadResult LoadInProcess(const QString& path, FREE_IMAGE_FORMAT format, bool measurePreviewLuminance,
                               const std::atomic<bool>* cancel, const SizeKnown& sizeKnown)
{
    SFileStamp stamp;
    SImageLoadResult checked = ReadMetadataInHelper(path, format, cancel, stamp);
    if (checked.status != EImageLoadStatus::Checked) return checked;
    if (!(Stamp(path) == stamp)) return Damaged(QString());

    // A camera RAW file's developed picture need not have the size its header gives.
    if (sizeKnown && format != FIF_RAW) sizeKnown(checked.width, checked.height);
    SImageLoadResult result;
    const double decoding = MP_TimerStart();
    result.bitmap = LoadImageToFiBitmap(path, measurePreviewLuminance ? &result.previewLuminance : nullptr);
    if (MP_UI_GetTimingOutput()) std::printf("%11.4f ms Decode in process\n", MP_TimerElapsedMs(decoding));
    if (result.bitmap == nullptr)
    {
        const QString message = FreeImageLastLoadMessages().value(0);
        if (MentionsMemory(message.toLocal8Bit().constData())) return OutOfMemory();
        return Damaged(message);
    }
    result.status = EImageLoadStatus::Loaded;
    return result;
}
} // namespace

bool SFileStamp::operator==(const SFileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

SFileStamp Stamp(const QString& path)
{
    SFileStamp stamp;
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return stamp;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    return stamp;
}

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
    // The helper cannot have more address space than the hard limit it inherits.
    const std::uint64_t budget = MP_MemoryBudget();
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_max == RLIM_INFINITY) return budget;
    const std::uint64_t hard = std::uint64_t(limit.rlim_max);
    return std::min(budget, hard > 2 * kHelperOverheadBytes ? hard - kHelperOverheadBytes : hard / 2);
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

void SetHelperProgramPath(const QString& path, bool startedAhead)
{
    const std::lock_guard<std::mutex> lock(g_helperMutex);
    g_helperPath = path;
    g_bSetHelperStartedAhead = startedAhead;
}

void StartHelperAhead()
{
    if (UsesOwnHelper()) SpareHelper();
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

SImageLoadResult Load(const QString& path, bool measurePreviewLuminance, const std::atomic<bool>* cancel,
                      const SizeKnown& sizeKnown)
{
    SImageLoadResult checked = Check(path);
    if (!checked.readable()) return checked;
    if (cancel != nullptr && cancel->load())
        return Failure(EImageLoadStatus::Cancelled, DecodingText::tr("Abgebrochen"));
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(path);
    SImageLoadResult result = DecodedInProcess(format)
                                  ? LoadInProcess(path, format, measurePreviewLuminance, cancel, sizeKnown)
                                  : RunHelper(path, format, EHelperTask::Decode, cancel);
    // A file taken for an image by its name alone says better what it is than the decoder.
    if (result.status == EImageLoadStatus::Damaged)
        if (const QString content = ContentFailureReason(path); !content.isEmpty()) result.reason = content;
    return result;
}

namespace
{
struct SKeptPicture
{
    SFileStamp stamp;
    SImageLoadResult result;
};
std::mutex g_keptMutex;
QHash<QString, SKeptPicture> g_kept;
} // namespace

void Keep(const QString& path, SImageLoadResult result)
{
    const SFileStamp stamp = Stamp(path);
    const std::lock_guard<std::mutex> lock(g_keptMutex);
    if (auto known = g_kept.find(path); known != g_kept.end())
    {
        known->result.release();
        g_kept.erase(known);
    }
    if (result.status != EImageLoadStatus::Loaded || result.bitmap == nullptr || stamp.size < 0)
    {
        result.release();
        return;
    }
    g_kept.insert(path, SKeptPicture{stamp, result});
}

SImageLoadResult TakeKept(const QString& path)
{
    SKeptPicture kept;
    {
        const std::lock_guard<std::mutex> lock(g_keptMutex);
        const auto known = g_kept.find(path);
        if (known == g_kept.end()) return SImageLoadResult();
        kept = known.value();
        g_kept.erase(known);
    }
    if (Stamp(path) == kept.stamp) return kept.result;
    kept.result.release();
    return SImageLoadResult();
}

void DropKept()
{
    const std::lock_guard<std::mutex> lock(g_keptMutex);
    for (SKeptPicture& kept : g_kept)
        kept.result.release();
    g_kept.clear();
}

SImageLoadResult ReadHelperAnswer(const QByteArray& answer, qsizetype pieceBytes)
{
    CHelperAnswer reader;
    const qsizetype piece = std::max<qsizetype>(1, pieceBytes);
    for (qsizetype offset = 0; offset < answer.size(); offset += piece)
        if (!reader.take(answer.mid(offset, piece))) return BrokenAnswer(reader, QString());
    return Interpret(reader, QString(), EHelperTask::Decode);
}

bool MetadataReadable(const QString& path)
{
    const FREE_IMAGE_FORMAT format = ReadableImageFormat(path);
    if (!DecodedInProcess(format)) return false;
    {
        const std::lock_guard<std::mutex> lock(g_readMutex);
        const auto known = g_readWithoutHarm.constFind(path);
        if (known != g_readWithoutHarm.constEnd() && *known == Stamp(path)) return true;
    }
    SFileStamp stamp;
    return ReadMetadataInHelper(path, format, nullptr, stamp).status == EImageLoadStatus::Checked &&
           Stamp(path) == stamp;
}

QString NotLoadedMessage(const QString& path, const QString& reason)
{
    return ExtractFileName(path) + ": " +
           SafeFile::withReason(
               QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."), reason);
}
} // namespace ImageDecoding
