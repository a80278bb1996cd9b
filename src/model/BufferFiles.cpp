#include "model/BufferFiles.h"

#include "model/AlignmentThread.h"
#include "model/ModelHost.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <libdeflate.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

namespace
{
struct BufferFileText
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)
};

// The staged form of a target: a hidden file beside it that no reader looks for.
QString StagedName(const QString& target)
{
    const QFileInfo info(target);
    return info.path() + "/.~" + info.fileName() + ".staged";
}

// Part lengths of a buffer of size bytes: equal parts for the threads when written at
// once (the last shorter), else parts as large as a part may be.
QVector<std::uint64_t> PartLengths(std::uint64_t size, const SBufferFileOptions& options)
{
    std::uint64_t part = kBufferFileMaxPart;
    if (options.multithreaded)
    {
        const std::uint64_t threads = std::uint64_t(std::max(1, options.threads));
        part = std::clamp<std::uint64_t>((size + threads - 1) / threads, 1, kBufferFileMaxPart);
    }
    QVector<std::uint64_t> lengths;
    for (std::uint64_t offset = 0; offset < size; offset += part)
        lengths.append(std::min(part, size - offset));
    return lengths;
}

// A zlib stream of n bytes is never longer than this (zlib's bound plus room for the
// header and trailer of other writers).
std::uint64_t CompressedBound(std::uint64_t n)
{
    return n + n / 1000 + (n >> 12) + (n >> 14) + (n >> 25) + 64;
}

struct SFreeCompressor
{
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};
struct SFreeDecompressor
{
    void operator()(libdeflate_decompressor* decompressor) const
    {
        libdeflate_free_decompressor(decompressor);
    }
};

// qCompress's form of n bytes: their count in 4 bytes (big-endian), then a zlib stream of
// the level. The stream comes from libdeflate, which is several times faster than zlib at
// the same level; any zlib reader gives back the same bytes. A stream longer than readers
// accept (CompressedBound) is made by zlib instead. Empty when memory is short.
QByteArray CompressedPart(const char* bytes, std::uint64_t n, int level)
{
    const std::unique_ptr<libdeflate_compressor, SFreeCompressor> compressor(
        libdeflate_alloc_compressor(std::clamp(level, 0, 9)));
    if (compressor)
    {
        const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), std::size_t(n));
        QByteArray content;
        try
        {
            content.resize(qsizetype(4 + bound));
        }
        catch (const std::bad_alloc&)
        {
            return QByteArray();
        }
        auto* out = reinterpret_cast<unsigned char*>(content.data());
        const std::size_t streamBytes =
            libdeflate_zlib_compress(compressor.get(), bytes, std::size_t(n), out + 4, bound);
        if (streamBytes > 0 && streamBytes <= CompressedBound(n))
        {
            out[0] = static_cast<unsigned char>(n >> 24);
            out[1] = static_cast<unsigned char>(n >> 16);
            out[2] = static_cast<unsigned char>(n >> 8);
            out[3] = static_cast<unsigned char>(n);
            content.truncate(qsizetype(4 + streamBytes));
            return content;
        }
    }
    return qCompress(reinterpret_cast<const uchar*>(bytes), qsizetype(n), std::clamp(level, 0, 9));
}

// The length a compressed part announces in its first 4 bytes (big-endian), read from
// the start of the open file; 0 when the file is too short to hold a stream.
std::uint64_t CompressedPartLength(QFile& file)
{
    unsigned char header[4];
    if (file.size() < 5 || file.read(reinterpret_cast<char*>(header), 4) != 4) return 0;
    return (std::uint64_t(header[0]) << 24) | (std::uint64_t(header[1]) << 16) | (std::uint64_t(header[2]) << 8) |
           std::uint64_t(header[3]);
}

// The part files' sizes and their place in the buffer, read from their heads before any
// bytes are uncompressed, so that the parts can be uncompressed side by side.
struct SPartPlan
{
    QString path;
    std::uint64_t offset = 0;
    std::uint64_t length = 0; // bytes of the buffer the part holds
};

// Reads the head of the part file at path: its length in the buffer (the file's size, or
// the length a compressed part announces), checked against the remaining bytes of the
// buffer and against the size of its stream.
int PlanPart(const QString& path, std::uint64_t remaining, bool compressed, std::uint64_t* length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return eBufferFileMissingPart;
    const qint64 fileSize = file.size();
    if (fileSize <= 0) return eBufferFileDamagedPart;
    if (!compressed)
    {
        if (std::uint64_t(fileSize) > remaining) return eBufferFileTooLong;
        *length = std::uint64_t(fileSize);
        return eBufferFileOk;
    }
    const std::uint64_t n = CompressedPartLength(file);
    if (n == 0) return eBufferFileDamagedPart;
    if (n > remaining) return eBufferFileTooLong;
    if (std::uint64_t(fileSize) - 4 > CompressedBound(n)) return eBufferFileDamagedPart;
    *length = n;
    return eBufferFileOk;
}
} // namespace

int ReadBufferFilePart(char* dest, std::uint64_t length, const QString& path, bool compressed)
{
    if (dest == nullptr || length == 0) return eBufferFileBadSize;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return eBufferFileMissingPart;
    const qint64 fileSize = file.size();
    if (!compressed)
    {
        // The file may have changed since its head was read: it must still hold exactly
        // the part's bytes.
        if (fileSize <= 0 || std::uint64_t(fileSize) != length) return eBufferFileDamagedPart;
        return file.read(dest, fileSize) == fileSize ? eBufferFileOk : eBufferFileDamagedPart;
    }
    const std::uint64_t n = CompressedPartLength(file);
    if (n == 0 || n != length) return eBufferFileDamagedPart;
    const std::uint64_t streamBytes = std::uint64_t(fileSize) - 4;
    if (streamBytes > CompressedBound(n)) return eBufferFileDamagedPart;
    const QByteArray stream = file.read(qint64(streamBytes));
    if (std::uint64_t(stream.size()) != streamBytes) return eBufferFileDamagedPart;
    // Straight into the buffer: the stream must fill exactly the n bytes it announces.
    // Bytes after the stream's end are left alone, as zlib's reader leaves them.
    const std::unique_ptr<libdeflate_decompressor, SFreeDecompressor> decompressor(
        libdeflate_alloc_decompressor());
    if (!decompressor) return eBufferFileDamagedPart;
    std::size_t consumed = 0, written = 0;
    if (libdeflate_zlib_decompress_ex(decompressor.get(), stream.constData(), std::size_t(streamBytes), dest,
                                      std::size_t(n), &consumed, &written) != LIBDEFLATE_SUCCESS ||
        written != n)
        return eBufferFileDamagedPart;
    return eBufferFileOk;
}

SBufferFileOptions SBufferFileOptions::Current()
{
    SBufferFileOptions options;
    options.compress = MP_UI_GetUndoPacking() != 0;
    options.level = MP_UI_GetCompressionLevel();
    options.multithreaded = ModelHost().multithreadCompression();
    options.threads = std::max(1, MP_thread_count);
    return options;
}

QString BufferFileResultText(int result)
{
    switch (result)
    {
    case eBufferFileOk:
        return QString();
    case eBufferFileWriteFailed:
        return BufferFileText::tr("Eine Datei konnte nicht geschrieben werden");
    case eBufferFileMissingPart:
        return BufferFileText::tr("Datei fehlt");
    case eBufferFileTooLong:
        return BufferFileText::tr("Datei zu lang");
    case eBufferFileBadSize:
        return BufferFileText::tr("Bildgröße ungültig");
    default:
        return BufferFileText::tr("Datei beschädigt");
    }
}

QString BufferFilePartName(const QString& path, int index)
{
    return index > 0 ? path + QString::number(index) : path;
}

CBufferFileSet::~CBufferFileSet()
{
    Discard();
}

void CBufferFileSet::Staged(const QString& target, const QString& staged)
{
    QMutexLocker lock(&m_Mutex);
    m_Targets.append(target);
    m_Staged.append(staged);
}

void CBufferFileSet::Failed(const QString& reason)
{
    QMutexLocker lock(&m_Mutex);
    if (m_strFailure.isEmpty()) m_strFailure = reason.isEmpty() ? QStringLiteral("?") : reason;
}

QString CBufferFileSet::FirstFailure() const
{
    QMutexLocker lock(&m_Mutex);
    return m_strFailure;
}

int CBufferFileSet::Write(const char* data, std::uint64_t size, const QString& path,
                          const SBufferFileOptions& options)
{
    if (data == nullptr || size == 0 || path.isEmpty())
    {
        Failed(BufferFileResultText(eBufferFileBadSize));
        return eBufferFileWriteFailed;
    }
    const QVector<std::uint64_t> lengths = PartLengths(size, options);
    {
        QMutexLocker lock(&m_Mutex);
        m_Buffers.append({path, int(lengths.size())});
    }
    int result = eBufferFileOk;
    if (options.multithreaded && lengths.size() > 1)
    {
        CAlignmentThreadPool pool(int(lengths.size()));
        std::uint64_t offset = 0;
        for (qsizetype i = 0; i < lengths.size(); ++i)
        {
            CAlignmentThread* job = pool.AddJob(eAJ_WRITE_PART);
            job->m_pData = const_cast<char*>(data);
            job->m_iPartOffset = offset;
            job->m_iPartLength = lengths[i];
            job->m_strPath = BufferFilePartName(path, int(i));
            job->m_Files = options;
            job->m_pFileSet = this;
            offset += lengths[i];
        }
        pool.Run();
        for (const CAlignmentThread* job : pool.m_vJobs)
            result |= job->m_iResult;
    }
    else
    {
        // Every part counts, not only the last.
        std::uint64_t offset = 0;
        for (qsizetype i = 0; i < lengths.size(); ++i)
        {
            result |= WriteBufferFile(data, offset, lengths[i], BufferFilePartName(path, int(i)), options, this);
            offset += lengths[i];
        }
    }
    return result;
}

bool CBufferFileSet::Commit()
{
    QMutexLocker lock(&m_Mutex);
    bool ok = m_strFailure.isEmpty();
    if (!ok)
    {
        lock.unlock();
        Discard();
        return false;
    }
    for (qsizetype i = 0; i < m_Staged.size(); ++i)
        if (const int error = SafeFile::renameEntry(m_Staged[i], m_Targets[i]); error != 0)
        {
            if (ok) m_strFailure = SafeFile::reasonText(error);
            ok = false;
            QFile::remove(m_Staged[i]);
        }
    // Parts an earlier, longer write of the same buffer left behind would be read as
    // stale data by nobody, but they take room: they go.
    for (const SBuffer& buffer : m_Buffers)
        for (int k = buffer.parts; k < 100000; ++k)
        {
            const QString stale = BufferFilePartName(buffer.path, k);
            if (!QFileInfo::exists(stale) || !QFile::remove(stale)) break;
        }
    m_Staged.clear();
    m_Targets.clear();
    m_Buffers.clear();
    return ok;
}

void CBufferFileSet::Discard()
{
    QMutexLocker lock(&m_Mutex);
    for (const QString& staged : m_Staged)
        QFile::remove(staged);
    m_Staged.clear();
    m_Targets.clear();
    m_Buffers.clear();
}

int WriteBufferFile(const char* data, std::uint64_t offset, std::uint64_t length, const QString& path,
                    const SBufferFileOptions& options, CBufferFileSet* set)
{
    if (data == nullptr || length == 0 || length > kBufferFileMaxPart)
    {
        if (set != nullptr) set->Failed(BufferFileResultText(eBufferFileBadSize));
        return eBufferFileWriteFailed;
    }
    const char* bytes = data + offset;
    const QByteArray content = options.compress ? CompressedPart(bytes, length, options.level)
                                                : QByteArray::fromRawData(bytes, qsizetype(length));
    if (content.isEmpty())
    {
        if (set != nullptr) set->Failed(SafeFile::reasonText(ENOMEM));
        return eBufferFileWriteFailed;
    }
    const QString target = set != nullptr ? StagedName(path) : path;
    const SafeFile::SOutcome outcome = SafeFile::write(target, content);
    if (!outcome.ok())
    {
        std::printf("WriteBufferFile: %s: %s\n", qPrintable(path), qPrintable(outcome.reason));
        if (set != nullptr) set->Failed(outcome.reason);
        return eBufferFileWriteFailed;
    }
    if (set != nullptr) set->Staged(path, target);
    return eBufferFileOk;
}

int WriteBufferFileMT(const char* data, std::uint64_t size, const QString& path, const SBufferFileOptions& options)
{
    CBufferFileSet set;
    int result = set.Write(data, size, path, options);
    if (result == eBufferFileOk && !set.Commit()) result = eBufferFileWriteFailed;
    return result;
}

int ReadBufferFile(char* dest, std::uint64_t size, const QString& path, const SBufferFileOptions& options)
{
    if (dest == nullptr || size == 0) return eBufferFileBadSize;
    // The heads first: where each part goes. Every part holds at least one byte, so the
    // loop ends after at most size parts; it stops at the first part that is missing,
    // damaged or too long.
    QVector<SPartPlan> parts;
    int planned = eBufferFileOk;
    for (std::uint64_t offset = 0; offset < size;)
    {
        SPartPlan part;
        part.path = BufferFilePartName(path, int(parts.size()));
        part.offset = offset;
        planned = PlanPart(part.path, size - offset, options.compress, &part.length);
        if (planned != eBufferFileOk) break;
        parts.append(part);
        offset += part.length;
    }
    // Then the parts' bytes, side by side when the parts were written so; the first
    // problem in part order is the result.
    QVector<int> results(parts.size(), eBufferFileOk);
    if (options.multithreaded && parts.size() > 1)
    {
        CAlignmentThreadPool pool(std::max(1, options.threads));
        for (const SPartPlan& part : std::as_const(parts))
        {
            CAlignmentThread* job = pool.AddJob(eAJ_READ_PART);
            job->m_pData = dest + part.offset;
            job->m_iPartLength = part.length;
            job->m_strPath = part.path;
            job->m_Files = options;
        }
        pool.Run();
        for (qsizetype i = 0; i < parts.size(); ++i)
            results[i] = pool.m_vJobs[i]->m_iResult;
    }
    else
        for (qsizetype i = 0; i < parts.size(); ++i)
        {
            results[i] =
                ReadBufferFilePart(dest + parts[i].offset, parts[i].length, parts[i].path, options.compress);
            if (results[i] != eBufferFileOk) break;
        }
    for (const int result : std::as_const(results))
        if (result != eBufferFileOk) return result;
    return planned;
}
