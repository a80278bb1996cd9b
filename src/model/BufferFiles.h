#pragma once
// Buffer files: a block of bytes (an image plane, a ghost map, a mask) stored as one or
// more numbered part files. Part 0 has the name given, part i >= 1 that name with the
// decimal i appended ("CMap0000.dat", "CMap0000.dat1", ...); the parts' contents in
// index order are the buffer. With compression on, each part holds qCompress's form of
// its bytes (a 4-byte big-endian length, then a zlib stream), else the raw bytes.
//
// Writing never replaces a file before every part of the set being written is complete:
// the parts go to staged files beside their targets (through SafeFile) and are renamed
// over the targets together. Reading stops at the first part that is missing, damaged
// or holds more than the rest of the buffer, and never writes past the buffer.

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <cstdint>

// A part holds at most this many bytes of the buffer.
constexpr std::uint64_t kBufferFileMaxPart = 0x6FFFFFFF;

// How buffers are written and read; taken on the GUI thread before work starts.
struct SBufferFileOptions
{
    bool compress = true;      // the engine's packing switch (MP_UI_GetUndoPacking)
    int level = 1;             // zlib level of the streams (MP_UI_GetCompressionLevel)
    bool multithreaded = true; // the options' "alle Prozessorkerne nutzen" of compression
    int threads = 1;           // parts written at once when multithreaded (MP_thread_count)

    // The engine's settings and the model host's compression option as they are now.
    static SBufferFileOptions Current();
};

// Results of the writers and the reader.
enum EBufferFileResult : int
{
    eBufferFileOk = 0,
    eBufferFileWriteFailed = 1, // a part could not be written, or the set not committed
    eBufferFileMissingPart = 2, // a part the buffer still needs does not exist or cannot be opened
    eBufferFileDamagedPart = 3, // a part that cannot be read or uncompressed
    eBufferFileTooLong = 4,     // a part holds more bytes than the rest of the buffer
    eBufferFileBadSize = 5,     // a buffer size of 0, or beyond what the program holds
};

// The reason of a result for the user ("" for eBufferFileOk).
QString BufferFileResultText(int result);

// Files written together: each Write stages its parts; Commit renames every staged file
// over its target and removes parts an earlier, longer set left beyond the new ones;
// Discard (and the destructor, unless committed) removes the staged files and leaves
// the targets as they were. Write may be called from several threads at once.
class CBufferFileSet
{
public:
    CBufferFileSet() = default;
    ~CBufferFileSet();
    CBufferFileSet(const CBufferFileSet&) = delete;
    CBufferFileSet& operator=(const CBufferFileSet&) = delete;

    // Stages the buffer of size bytes under path: eBufferFileOk or eBufferFileWriteFailed.
    int Write(const char* data, std::uint64_t size, const QString& path, const SBufferFileOptions& options);
    // False when a staged file could not be renamed (the rest are still renamed).
    bool Commit();
    void Discard();

    // The reason of the first failure, for the user; empty when none.
    QString FirstFailure() const;

private:
    friend int WriteBufferFile(const char*, std::uint64_t, std::uint64_t, const QString&,
                               const SBufferFileOptions&, CBufferFileSet*);
    void Staged(const QString& target, const QString& staged);
    void Failed(const QString& reason);

    struct SBuffer
    {
        QString path;
        int parts = 0;
    };
    mutable QMutex m_Mutex;
    QStringList m_Targets; // parallel to m_Staged
    QStringList m_Staged;
    QList<SBuffer> m_Buffers;
    QString m_strFailure;
};

// Writes bytes [offset, offset + length) of data as one part file at path, staged in set
// when one is given, else in place of the old file at once. eBufferFileOk or
// eBufferFileWriteFailed.
int WriteBufferFile(const char* data, std::uint64_t offset, std::uint64_t length, const QString& path,
                    const SBufferFileOptions& options, CBufferFileSet* set = nullptr);

// Writes a buffer as part files and replaces the old ones only when all are written:
// with options.multithreaded, options.threads parts of equal size (the last shorter),
// written at once by worker jobs; otherwise parts of at most kBufferFileMaxPart bytes one
// after another. The result is non-zero when any part failed.
int WriteBufferFileMT(const char* data, std::uint64_t size, const QString& path,
                      const SBufferFileOptions& options);

// Reads a buffer of size bytes back from its part files, however many parts it was
// written in: the parts' heads one after another, then their bytes, with
// options.multithreaded options.threads parts at once by worker jobs. eBufferFileOk, or
// the first problem found in part order; the bytes of the parts before it stay in dest,
// nothing is written past dest + size.
int ReadBufferFile(char* dest, std::uint64_t size, const QString& path, const SBufferFileOptions& options);

// Reads one part file that holds length bytes of a buffer into dest (uncompressing it
// with compressed): eBufferFileOk, eBufferFileMissingPart or eBufferFileDamagedPart (also
// when the part holds another length).
int ReadBufferFilePart(char* dest, std::uint64_t length, const QString& path, bool compressed);

// The name of part index of the buffer at path.
QString BufferFilePartName(const QString& path, int index);
