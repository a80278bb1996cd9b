#pragma once
// Untrusted image files reach a decoder only through here: the format must be one the
// open dialog lists, the header must promise a picture the memory budget can hold, and
// formats whose decoders are the image library's own code are decoded by the helper
// program ImageDecodeHelper under address-space and time limits. For the formats decoded
// in this process the helper reads the header and metadata first, since the library's
// metadata readers are its own code too. A decoder that crashes, loops or runs out of
// memory there becomes a load result with a reason.

#include <FreeImage.h>

#include <QString>

#include <sys/types.h>

#include <ctime>

#include <atomic>
#include <cstdint>
#include <functional>

enum class EImageLoadStatus
{
    Loaded,         // bitmap holds the picture
    Checked,        // check only: the file is an image of an accepted format
    NotAnImage,     // no image format known by content or name
    Unsupported,    // an image format the program does not open
    TooLarge,       // width and height known, more than the memory budget holds
    Damaged,        // the decoder could not read the picture
    OutOfMemory,    // the decoder ran out of memory
    DecoderCrashed, // the helper program ended abnormally
    TimedOut,       // decoding took longer than the time limit
    Cancelled,      // the load was cancelled
    DecoderMissing  // the helper program could not be started
};

// The outcome of loading or checking one file. The receiver owns bitmap.
struct SImageLoadResult
{
    EImageLoadStatus status = EImageLoadStatus::NotAnImage;
    FIBITMAP* bitmap = nullptr;
    float previewLuminance = -1.0f;
    int width = 0; // known size of a picture that was too large or whose header was read
    int height = 0;
    QString reason; // translated; empty for a loaded or checked file

    bool readable() const
    {
        return status == EImageLoadStatus::Loaded || status == EImageLoadStatus::Checked;
    }
    // Releases the bitmap when there is one.
    void release();
};

namespace ImageDecoding
{
// The formats of the open dialog's filter list.
bool FormatAccepted(FREE_IMAGE_FORMAT format);
// Formats decoded in this process (the library hands them to hardened codec libraries)
// once the helper has read their header and metadata; every other accepted format goes
// to the helper program.
bool DecodedInProcess(FREE_IMAGE_FORMAT format);
// True when the library may read the file's metadata in this process: a format decoded
// here whose header and metadata the helper read without harm, now or earlier in this
// session while the file was as it is now. Readers of metadata ask this first.
bool MetadataReadable(const QString& path);

// Bytes one decoded picture may take: the engine's memory budget (MP_MemoryBudget, half
// of the memory available to this process within 256 MiB and 16 GiB), at most what the
// hard address-space limit leaves the helper beside its own code. A value set here
// replaces the engine's budget (0 returns to the measured one).
std::uint64_t MemoryBudget();
void SetMemoryBudget(std::uint64_t bytes);
// Wall-clock limit of one decode in the helper, in milliseconds (default 8 s).
int TimeLimitMs();
void SetTimeLimitMs(int milliseconds);
// The helper program beside this program; another program may be set (empty: back to
// the default). One set is started for each file, unless startedAhead asks for it to be
// started ahead of its file as the program's own. A helper that is missing or cannot be
// started fails each load at once with a reason that names it (DecoderMissing).
QString HelperProgramPath();
void SetHelperProgramPath(const QString& path, bool startedAhead = false);

// Starts the helper program ahead of the first file to decode: each helper process
// serves one file, and the next one is started as soon as it has been asked. Runs only
// while the application object lives and the program's own helper is in use.
void StartHelperAhead();

// The accepted image format of a file by content, else by name; the result is Checked,
// NotAnImage or Unsupported.
SImageLoadResult Check(const QString& path);
// Told the size of a picture once its header is read, while its pixels still decode.
using SizeKnown = std::function<void(int width, int height)>;
// Checks and decodes a file. With measurePreviewLuminance the luminance of a camera RAW
// file's embedded preview is measured when the RAW options ask for it. cancel, when
// set, stops a decode in the helper. sizeKnown, when set, is called from the decoding
// thread for a JPEG, PNG or TIFF file decoded in this process, before its pixels are.
SImageLoadResult Load(const QString& path, bool measurePreviewLuminance,
                      const std::atomic<bool>* cancel = nullptr, const SizeKnown& sizeKnown = {});

// A picture decoded to examine a file before the current image is given up, kept for
// the load of the same file that follows so that it is not decoded twice. Taken only
// while the file is as it was when kept (else the result says NotAnImage with no
// bitmap, and the load decodes it again). Keeping a picture for a path releases one
// kept for it before; DropKept releases all.
void Keep(const QString& path, SImageLoadResult result);
SImageLoadResult TakeKept(const QString& path);
void DropKept();

// What the helper program wrote, read as from a helper that ended normally, handed over
// in pieces of pieceBytes as a pipe might.
SImageLoadResult ReadHelperAnswer(const QByteArray& answer, qsizetype pieceBytes);

// What identifies one state of a file's content well enough to read it twice; a file
// that cannot be read gives a stamp of size -1.
struct SFileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    bool operator==(const SFileStamp& other) const;
};
SFileStamp Stamp(const QString& path);

// "<file name>: Datei konnte nicht geladen werden. (reason)", translated: the line that
// reports a file the loader could not read.
QString NotLoadedMessage(const QString& path, const QString& reason);
} // namespace ImageDecoding
