#pragma once
// What the decoding helper program writes to its standard output: one header, then for
// a decoded picture its scan lines in the library's order (bottom row first), each
// lineBytes long without padding. Asked for the metadata only, it answers with the header
// alone. Plain C++ so that the helper needs nothing but the image library.

#include <sys/resource.h>

#include <cstdint>
#include <cstring>

namespace ImageDecodeProtocol
{
constexpr char kMagic[8] = {'N', 'V', 'D', 'E', 'C', '0', '0', '1'};

enum EStatus : std::int32_t
{
    kDecoded = 0,     // scan lines follow
    kDamaged = 1,     // the library could not read the picture
    kTooLarge = 2,    // width and height are set; the picture needs more than the budget allows
    kOutOfMemory = 3, // the decoder ran out of memory under the helper's limit
    kUnsupported = 4, // the library's result has a pixel type the program does not take
    kBadArguments = 5,
    kMetadataRead = 6 // header and metadata read without harm; type, size and depth set, no scan lines
};

// The helper's last argument when only the header and metadata are to be read.
constexpr char kMetadataOnly[] = "--metadata";
// The helper's only argument when it is started ahead of its file: it then reads the
// arguments above from standard input, each ended by a zero byte, until the input ends.
constexpr char kRequestOnInput[] = "--request-on-input";

// Address space the helper has beyond the budget: its code, libraries and the decoder's
// own tables beside the picture.
constexpr std::uint64_t kHelperOverheadBytes = 512ull * 1024 * 1024;
// The largest budget a helper started ahead of its file can take; it lowers its limits
// to the budget of its file once it has that.
constexpr std::uint64_t kLargestBudget = 16384ull * 1024 * 1024;

struct SHeader
{
    char magic[8];
    std::int32_t status;
    std::int32_t imageType; // FREE_IMAGE_TYPE of the picture that follows
    std::int32_t width;
    std::int32_t height;
    std::int32_t bitsPerPixel;
    std::uint32_t lineBytes;
    std::uint32_t dotsPerMeterX;
    std::uint32_t dotsPerMeterY;
};

// Bytes a decoded picture may take in memory: its own pixels plus the 16-bit RGB plane
// the program converts it to.
inline std::uint64_t BytesNeeded(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel)
{
    const std::uint64_t bytesPerPixel = (bitsPerPixel < 24 ? 24 : bitsPerPixel) / 8;
    return width * height * (bytesPerPixel + 6);
}

// The most pixels a picture may have to be decoded at all: the largest picture of any
// build. A larger one would only be decoded to be shrunk, at a cost far beyond what it
// becomes.
constexpr std::uint64_t kMostPixels = 250000000;

// True when a picture of this size is decoded: no more than kMostPixels and within budget.
inline bool PictureFits(std::uint64_t width, std::uint64_t height, unsigned bitsPerPixel,
                        std::uint64_t budget)
{
    return width * height <= kMostPixels && BytesNeeded(width, height, bitsPerPixel) <= budget;
}

// Sets the soft and hard limit of resource to value, or to the hard limit inherited when
// that is lower: a process may lower its limits, never raise the hard one. Safe between
// fork and exec. False when the system refuses.
inline bool LimitResource(int resource, std::uint64_t value)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0) return false;
    rlim_t wanted = rlim_t(value);
    if (limit.rlim_max != RLIM_INFINITY && wanted > limit.rlim_max) wanted = limit.rlim_max;
    limit.rlim_cur = limit.rlim_max = wanted;
    return ::setrlimit(resource, &limit) == 0;
}

// True when a decoder's message says it ran out of memory.
inline bool MentionsMemory(const char* message)
{
    return message != nullptr &&
           (std::strstr(message, "emory") != nullptr || std::strstr(message, "allocat") != nullptr);
}
} // namespace ImageDecodeProtocol
