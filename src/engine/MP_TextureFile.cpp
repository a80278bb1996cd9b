/*
 * Converts a texture's stored pixels to and from the packed file. Packing copies the pixels, puts
 * the 16-bit samples into little-endian order, deflates them at the best level and writes the
 * 20-byte header in front. Header reading checks every field and the file's length. Unpacking
 * inflates the stream into the caller's block and swaps the samples back. The same possible()
 * check guards all three, so a form the packer refuses is never accepted from a header.
 */
#include "engine/MP_TextureFile.h"

#include <zlib.h>

#include <bit>
#include <cstring>

namespace
{
constexpr unsigned char kPackedMagic[4] = {'N', 'V', 'T', 'X'};
constexpr int kPackedVersion = 1;
constexpr int kLargestSide = 65535;

// Writes the low `bytes` bytes of value, least significant first; 0x0102 with 2 bytes gives 02 01.
void putLittle(unsigned char* at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t getLittle(const unsigned char* at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint32_t(at[i]) << (8 * i);
    return value;
}

// 16-bit samples between the machine's order and little-endian (the same swap both ways).
void swapSamplesOnBigEndian(unsigned char* bytes, std::size_t count, const SPackedTexture& form)
{
    // On a little-endian machine the samples are already in file order, so nothing is done; 8-bit
    // pixels have no byte order.
    if constexpr (std::endian::native == std::endian::big)
    {
        if (form.eightBit) return;
        for (std::size_t i = 0; i + 1 < count; i += 2)
            std::swap(bytes[i], bytes[i + 1]);
    }
    else
    {
        (void)bytes;
        (void)count;
        (void)form;
    }
}

// A halved side of 1 stores 1 / 2 = 0 pixels and is refused by the stored-size test.
bool possible(const SPackedTexture& form)
{
    return form.width >= 1 && form.height >= 1 && form.width <= kLargestSide && form.height <= kLargestSide &&
           form.storedWidth() >= 1 && form.storedHeight() >= 1;
}
} // namespace

// The size_t products keep 65535 x 65535 x 6 from overflowing int.
std::size_t SPackedTexture::storedBytes() const
{
    return std::size_t(storedWidth()) * std::size_t(storedHeight()) * std::size_t(bytesPerPixel());
}

std::vector<unsigned char> MP_PackTexture(const SPackedTexture& form, const void* pixels)
{
    if (!possible(form) || pixels == nullptr) return {};
    const std::size_t bytes = form.storedBytes();
    std::vector<unsigned char> little(static_cast<const unsigned char*>(pixels),
                                      static_cast<const unsigned char*>(pixels) + bytes);
    swapSamplesOnBigEndian(little.data(), little.size(), form);
    // compressBound is the worst-case stream length, so compress2 always has room; it then lowers
    // streamBytes to the real length.
    uLongf streamBytes = compressBound(uLong(bytes));
    std::vector<unsigned char> file(MP_PACKED_TEXTURE_HEADER + streamBytes);
    if (compress2(file.data() + MP_PACKED_TEXTURE_HEADER, &streamBytes, little.data(), uLong(bytes),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    file.resize(MP_PACKED_TEXTURE_HEADER + streamBytes);
    std::memcpy(file.data(), kPackedMagic, 4);
    putLittle(file.data() + 4, kPackedVersion, 2);
    file[6] = static_cast<unsigned char>(form.bytesPerPixel());
    // Bit 1 marks halved and bit 2 marks 8-bit, the only bits the reader accepts.
    file[7] = static_cast<unsigned char>((form.halved ? 1 : 0) | (form.eightBit ? 2 : 0));
    putLittle(file.data() + 8, std::uint32_t(form.width), 4);
    putLittle(file.data() + 12, std::uint32_t(form.height), 4);
    putLittle(file.data() + 16, std::uint32_t(streamBytes), 4);
    return file;
}

bool MP_ReadPackedTextureHeader(const unsigned char* header, std::size_t available, std::uint64_t fileSize,
                                SPackedTexture& form)
{
    if (header == nullptr || available < MP_PACKED_TEXTURE_HEADER) return false;
    if (std::memcmp(header, kPackedMagic, 4) != 0 || getLittle(header + 4, 2) != kPackedVersion) return false;
    const int flags = header[7];
    if ((flags & ~3) != 0) return false;
    SPackedTexture read;
    read.halved = (flags & 1) != 0;
    read.eightBit = (flags & 2) != 0;
    // The stored byte must agree with the 8-bit flag: 6 without it, 3 with it.
    if (header[6] != read.bytesPerPixel()) return false;
    const std::uint32_t width = getLittle(header + 8, 4), height = getLittle(header + 12, 4);
    // Checked before the int conversion, so a huge stored value cannot turn negative.
    if (width > std::uint32_t(kLargestSide) || height > std::uint32_t(kLargestSide)) return false;
    read.width = int(width);
    read.height = int(height);
    if (!possible(read)) return false;
    // A length other than header plus stream means the file is read as raw.
    if (fileSize != MP_PACKED_TEXTURE_HEADER + std::uint64_t(getLittle(header + 16, 4))) return false;
    form = read;
    return true;
}

bool MP_UnpackTexture(const unsigned char* stream, std::size_t streamBytes, const SPackedTexture& form,
                      void* destination)
{
    if (destination == nullptr || !possible(form)) return false;
    const std::size_t bytes = form.storedBytes();
    auto* out = static_cast<unsigned char*>(destination);
    // got gives uncompress its room, and the stream counts as whole only when it fills exactly
    // storedBytes.
    uLongf got = uLongf(bytes);
    const bool whole = stream != nullptr && uncompress(out, &got, stream, uLong(streamBytes)) == Z_OK &&
                       std::size_t(got) == bytes;
    if (!whole)
    {
        // On failure the block is left all zero rather than partly filled.
        std::memset(out, 0, bytes);
        return false;
    }
    swapSamplesOnBigEndian(out, bytes, form);
    return true;
}
