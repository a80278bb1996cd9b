#pragma once
// The packed form of a raw texture file, in which the program ships its own textures. A raw
// texture file holds width x height pixels of three unsigned 16-bit little-endian samples
// and nothing else; the packed file holds the same texture already in the form its slot
// keeps it (halved, 8-bit, when the loader would reduce it so anyway), deflated:
//
//   offset  size  content
//    0      4     "NVTX"
//    4      2     form version, 1
//    6      1     bytes per stored pixel: 6 (16-bit R, G, B) or 3 (8-bit R, G, B)
//    7      1     flags: 1 the pixels are halved (width / 2 x height / 2), 2 they are 8-bit
//    8      4     width of the raw texture the file stands for
//   12      4     its height
//   16      4     length of the zlib stream that follows and ends the file
//   20      ...   the stored pixels, rows top first, 16-bit samples little-endian
//
// All numbers little-endian. A file is packed when it starts with such a header and is
// exactly as long as the header and its stream; any other file is a raw one. (A tiny texture
// that deflates badly may be longer packed than raw; the loader goes by the header.)

#include <cstddef>
#include <cstdint>
#include <vector>

struct SPackedTexture
{
    int width = 0; // of the raw texture the file stands for
    int height = 0;
    bool halved = false;   // the stored pixels are width / 2 x height / 2
    bool eightBit = false; // the stored pixels have 3 bytes (the high bytes of the samples)

    int storedWidth() const { return halved ? width / 2 : width; }
    int storedHeight() const { return halved ? height / 2 : height; }
    int bytesPerPixel() const { return eightBit ? 3 : 6; }
    std::size_t storedBytes() const;
};

constexpr std::size_t MP_PACKED_TEXTURE_HEADER = 20;

// The packed file of the stored pixels (storedWidth x storedHeight x bytesPerPixel bytes,
// 16-bit samples in the machine's order). Empty when the form is impossible (a halved side
// below 1, sides above 65535) or deflating fails.
std::vector<unsigned char> MP_PackTexture(const SPackedTexture& form, const void* pixels);

// Reads the header of a file of fileSize bytes. False when the bytes are no packed texture
// header or the file's length disagrees with it.
bool MP_ReadPackedTextureHeader(const unsigned char* header, std::size_t available, std::uint64_t fileSize,
                                SPackedTexture& form);

// Inflates the zlib stream (the bytes after the header) into destination, storedBytes()
// long, with 16-bit samples in the machine's order. False when the stream is damaged or holds
// another number of bytes; destination is then all zero.
bool MP_UnpackTexture(const unsigned char* stream, std::size_t streamBytes, const SPackedTexture& form,
                      void* destination);
