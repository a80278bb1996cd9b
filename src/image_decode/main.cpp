// ImageDecodeHelper: decodes one image file in a process of its own, so that a decoder
// that crashes, loops or asks for absurd amounts of memory cannot take the program down.
// The program starts it by absolute path with the limits already set (address space,
// processor time) and reads the result from standard output.
//
//   ImageDecodeHelper <path> <library format number> <memory budget in bytes> [--metadata]
//   ImageDecodeHelper --request-on-input
//
// Started ahead of its file with --request-on-input, it reads the arguments of the first
// form from standard input (each ended by a zero byte), lowers its limits to that budget
// and goes on as if started with them.
//
// With --metadata only the header and the metadata are read, as the library reads them
// before it decodes the pixels (for camera RAW files also the embedded preview, whose
// metadata the program reads). The program does that first for the formats it decodes
// itself: the library's metadata readers are its own code, and a file that crashes them
// here never reaches them in the program.
//
// The library's own messages go to standard error, one a line. Exit code 0 whenever a
// header was written, whatever its status.

#include "model/ImageDecodeProtocol.h"

#include <FreeImage.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace
{
using namespace ImageDecodeProtocol;

std::string g_lastMessage;
// Reads the decoder asked for with no byte left. A sound file gives at most a probe or
// two (a trailing separator); a file that ends before the picture its header promises
// gives one a row or a block, which some decoders fill silently.
int g_readsPastEnd = 0;
constexpr int kTruncatedReads = 8;

struct SFile
{
    std::FILE* file = nullptr;
    long size = 0;
};

unsigned DLL_CALLCONV ReadProc(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    SFile* f = static_cast<SFile*>(handle);
    if (size > 0 && count > 0 && std::ftell(f->file) >= f->size) ++g_readsPastEnd;
    return unsigned(std::fread(buffer, size, count, f->file));
}
unsigned DLL_CALLCONV WriteProc(void*, unsigned, unsigned, fi_handle)
{
    return 0;
}
int DLL_CALLCONV SeekProc(fi_handle handle, long offset, int origin)
{
    return std::fseek(static_cast<SFile*>(handle)->file, offset, origin);
}
long DLL_CALLCONV TellProc(fi_handle handle)
{
    return std::ftell(static_cast<SFile*>(handle)->file);
}

// A TGA file shorter than the least its header's picture can take (raw, or run-length
// coded at best 128 pixels a packet). Its decoder would fill the rest without a word.
bool TargaTooShort(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return true;
    unsigned char h[18];
    const bool complete = std::fread(h, 1, sizeof h, file) == sizeof h;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    if (!complete) return true;
    const std::uint64_t width = h[12] | (h[13] << 8), height = h[14] | (h[15] << 8);
    const std::uint64_t pixelBytes = (h[16] + 7u) / 8u;
    const std::uint64_t colourMap = h[1] != 0 ? std::uint64_t(h[5] | (h[6] << 8)) * ((h[7] + 7u) / 8u) : 0;
    const std::uint64_t dataStart = 18 + h[0] + colourMap;
    const std::uint64_t pixels = width * height;
    std::uint64_t least = 0;
    if (h[2] >= 1 && h[2] <= 3)
        least = pixels * pixelBytes;
    else if (h[2] >= 9 && h[2] <= 11)
        least = (pixels + 127) / 128 * (1 + pixelBytes);
    return std::uint64_t(size) < dataStart + least;
}

// Decoders of the library's own code that fill a picture cut short without a word. The
// codec libraries (JPEG 2000, JPEG-XR, OpenEXR) and the SGI reader read ahead past the
// end of sound files and report damage themselves.
bool FillsSilently(FREE_IMAGE_FORMAT format)
{
    switch (format)
    {
    case FIF_BMP:
    case FIF_PCX:
    case FIF_PSD:
    case FIF_TARGA:
    case FIF_PPM:
    case FIF_PPMRAW:
    case FIF_PFM:
    case FIF_HDR:
    case FIF_KOALA:
    case FIF_LBM:
    case FIF_PICT:
    case FIF_PCD:
        return true;
    default:
        return false;
    }
}

FIBITMAP* LoadFile(FREE_IMAGE_FORMAT format, const char* path, int flags)
{
    g_readsPastEnd = 0;
    if (!FillsSilently(format)) return FreeImage_Load(format, path, flags);
    SFile f;
    f.file = std::fopen(path, "rb");
    if (f.file == nullptr) return nullptr;
    std::fseek(f.file, 0, SEEK_END);
    f.size = std::ftell(f.file);
    std::fseek(f.file, 0, SEEK_SET);
    FreeImageIO io{ReadProc, WriteProc, SeekProc, TellProc};
    FIBITMAP* bitmap = FreeImage_LoadFromHandle(format, &io, &f, flags);
    std::fclose(f.file);
    return bitmap;
}

void LibraryMessage(FREE_IMAGE_FORMAT, const char* message)
{
    g_lastMessage = message != nullptr ? message : "";
    std::fprintf(stderr, "%s\n", g_lastMessage.c_str());
}

bool WriteAll(const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t written = ::write(STDOUT_FILENO, p, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        p += written;
        size -= std::size_t(written);
    }
    return true;
}

SHeader MakeHeader(EStatus status, FIBITMAP* bitmap = nullptr)
{
    SHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.status = status;
    if (bitmap != nullptr)
    {
        header.imageType = FreeImage_GetImageType(bitmap);
        header.width = std::int32_t(FreeImage_GetWidth(bitmap));
        header.height = std::int32_t(FreeImage_GetHeight(bitmap));
        header.bitsPerPixel = std::int32_t(FreeImage_GetBPP(bitmap));
        header.lineBytes = FreeImage_GetLine(bitmap);
        header.dotsPerMeterX = FreeImage_GetDotsPerMeterX(bitmap);
        header.dotsPerMeterY = FreeImage_GetDotsPerMeterY(bitmap);
    }
    return header;
}

int Report(EStatus status, FIBITMAP* bitmap = nullptr)
{
    const SHeader header = MakeHeader(status, bitmap);
    return WriteAll(&header, sizeof header) ? 0 : 1;
}

bool OverBudget(FIBITMAP* bitmap, std::uint64_t budget)
{
    return !PictureFits(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap), FreeImage_GetBPP(bitmap),
                        budget);
}

// The pixel types the program converts; anything else becomes float RGB first.
FIBITMAP* Normalised(FIBITMAP* bitmap)
{
    switch (FreeImage_GetImageType(bitmap))
    {
    case FIT_BITMAP:
        return FreeImage_GetBPP(bitmap) == 24 ? bitmap : FreeImage_ConvertTo24Bits(bitmap);
    case FIT_UINT16:
    case FIT_FLOAT:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_RGBF:
    case FIT_RGBAF:
        return bitmap;
    default:
        return FreeImage_ConvertToRGBF(bitmap);
    }
}

// The header and metadata with the flags the program loads the file with. A picture the
// budget cannot hold is refused here, before the program decodes it.
int ReadMetadata(const char* path, FREE_IMAGE_FORMAT format, std::uint64_t budget)
{
    if (!FreeImage_FIFSupportsNoPixels(format)) return Report(kUnsupported);
    const int flags = format == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0;
    FIBITMAP* header = LoadFile(format, path, FIF_LOAD_NOPIXELS | flags);
    if (header == nullptr) return Report(MentionsMemory(g_lastMessage.c_str()) ? kOutOfMemory : kDamaged);
    const bool empty = FreeImage_GetWidth(header) == 0 || FreeImage_GetHeight(header) == 0;
    const EStatus status = empty ? kDamaged : OverBudget(header, budget) ? kTooLarge : kMetadataRead;
    if (status == kMetadataRead && format == FIF_RAW)
        // The preview is a JPEG with metadata of its own; a file without one gives none.
        if (FIBITMAP* preview = FreeImage_Load(format, path, RAW_PREVIEW)) FreeImage_Unload(preview);
    const int result = Report(status, status == kDamaged ? nullptr : header);
    FreeImage_Unload(header);
    return result;
}

int Decode(const char* path, FREE_IMAGE_FORMAT format, std::uint64_t budget)
{
    if (FreeImage_FIFSupportsNoPixels(format))
    {
        FIBITMAP* header = LoadFile(format, path, FIF_LOAD_NOPIXELS);
        if (header == nullptr) return Report(MentionsMemory(g_lastMessage.c_str()) ? kOutOfMemory : kDamaged);
        const bool tooLarge = OverBudget(header, budget);
        const int status = tooLarge ? Report(kTooLarge, header) : 0;
        FreeImage_Unload(header);
        if (tooLarge) return status;
    }
    if (format == FIF_TARGA && TargaTooShort(path)) return Report(kDamaged);
    FIBITMAP* bitmap = LoadFile(format, path, 0);
    if (bitmap == nullptr) return Report(MentionsMemory(g_lastMessage.c_str()) ? kOutOfMemory : kDamaged);
    if (g_readsPastEnd >= kTruncatedReads || !FreeImage_HasPixels(bitmap) ||
        FreeImage_GetWidth(bitmap) == 0 || FreeImage_GetHeight(bitmap) == 0)
    {
        FreeImage_Unload(bitmap);
        return Report(kDamaged);
    }
    if (OverBudget(bitmap, budget))
    {
        const int status = Report(kTooLarge, bitmap);
        FreeImage_Unload(bitmap);
        return status;
    }
    FIBITMAP* picture = Normalised(bitmap);
    if (picture != bitmap) FreeImage_Unload(bitmap);
    if (picture == nullptr) return Report(kUnsupported);
    int result = Report(kDecoded, picture);
    const unsigned height = FreeImage_GetHeight(picture);
    const unsigned lineBytes = FreeImage_GetLine(picture);
    for (unsigned y = 0; y < height && result == 0; ++y)
        if (!WriteAll(FreeImage_GetScanLine(picture, int(y)), lineBytes)) result = 1;
    FreeImage_Unload(picture);
    return result;
}

// The arguments of a helper started ahead of its file, read from standard input: each
// ends with a zero byte, the input ends after the last. Empty when the input ends
// without any (the program ended before it had a file) or is far too long.
std::vector<std::string> RequestFromInput()
{
    std::string input;
    char buffer[4096];
    while (input.size() < 65536)
    {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        input.append(buffer, std::size_t(got));
    }
    std::vector<std::string> arguments;
    if (input.size() >= 65536) return arguments;
    std::size_t begin = 0;
    for (std::size_t end = input.find('\0'); end != std::string::npos; end = input.find('\0', begin))
    {
        arguments.push_back(input.substr(begin, end - begin));
        begin = end + 1;
    }
    return arguments;
}

int Run(int argc, char** argv);
// True when the arguments came on standard input.
bool requested = false;
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kRequestOnInput) == 0)
    {
        std::vector<std::string> request = RequestFromInput();
        if (request.empty()) return 0;
        requested = true;
        std::vector<char*> arguments{argv[0]};
        for (std::string& argument : request)
            arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        return Run(int(arguments.size() - 1), arguments.data());
    }
    return Run(argc, argv);
}

namespace
{
int Run(int argc, char** argv)
{
    const bool metadataOnly = argc == 5 && std::strcmp(argv[4], kMetadataOnly) == 0;
    if (argc != 4 && !metadataOnly) return Report(kBadArguments);
    char* end = nullptr;
    const long format = std::strtol(argv[2], &end, 10);
    if (*end != '\0' || format < 0 || format >= FreeImage_GetFIFCount()) return Report(kBadArguments);
    const unsigned long long budget = std::strtoull(argv[3], &end, 10);
    if (*end != '\0' || budget == 0) return Report(kBadArguments);
    // Started ahead with the largest budget: from here on the file's own limits hold,
    // within the hard limit this process inherited. Lowering a limit does not fail; if
    // it did, the inherited limit would still hold.
    if (requested) LimitResource(RLIMIT_AS, budget + kHelperOverheadBytes);
    FreeImage_SetOutputMessage(LibraryMessage);
    try
    {
        return metadataOnly ? ReadMetadata(argv[1], FREE_IMAGE_FORMAT(format), budget)
                            : Decode(argv[1], FREE_IMAGE_FORMAT(format), budget);
    }
    catch (const std::bad_alloc&)
    {
        return Report(kOutOfMemory);
    }
}
} // namespace
