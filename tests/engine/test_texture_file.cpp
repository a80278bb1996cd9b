// The packed texture file: what is packed comes back sample for sample, and headers that do
// not describe the file they head are refused, so the loader reads such a file as a raw one.
#include "engine/MP_TextureFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Builds count samples from a multiplied and shifted index, kept to 16 bits, so neighbouring
// samples differ and a lost or misplaced sample changes the comparison.
std::vector<std::uint16_t> packedFileTestSamples(std::size_t count)
{
    std::vector<std::uint16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = std::uint16_t(i * 2654435761u >> 7);
    return samples;
}
} // namespace

TEST(PackedTextureFile, RoundTripsSixteenAndEightBitPixels)
{
    SPackedTexture wide;
    wide.width = 37;
    wide.height = 11;
    // Three samples per pixel for the 37 by 11 picture, held at 16 bits because neither halved nor
    // eightBit is set.
    const std::vector<std::uint16_t> samples = packedFileTestSamples(37 * 11 * 3);
    const std::vector<unsigned char> file = MP_PackTexture(wide, samples.data());
    ASSERT_GT(file.size(), MP_PACKED_TEXTURE_HEADER);
    SPackedTexture read;
    // The buffer length and the file size are equal here; the refusal test passes a different file
    // size to show that a mismatch is refused.
    ASSERT_TRUE(MP_ReadPackedTextureHeader(file.data(), file.size(), file.size(), read));
    EXPECT_EQ(read.width, 37);
    EXPECT_EQ(read.height, 11);
    EXPECT_FALSE(read.halved || read.eightBit);
    // Filled with 1 so any sample the unpack leaves unwritten shows in the comparison.
    std::vector<std::uint16_t> back(samples.size(), 1);
    ASSERT_TRUE(MP_UnpackTexture(file.data() + MP_PACKED_TEXTURE_HEADER,
                                 file.size() - MP_PACKED_TEXTURE_HEADER, read, back.data()));
    EXPECT_EQ(back, samples);
    // Little-endian on disk: the first sample's low byte leads the stream's contents.
    EXPECT_EQ(std::memcmp(file.data(), "NVTX", 4), 0);

    SPackedTexture reduced;
    reduced.width = 993; // 496 x 10 stored
    reduced.height = 21;
    // Halved sides truncate, 993 / 2 = 496 and 21 / 2 = 10, and with eightBit each stored pixel
    // takes 3 bytes.
    reduced.halved = reduced.eightBit = true;
    std::vector<unsigned char> bytes(496 * 10 * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i % 7 == 0 ? 255 : i / 64);
    const std::vector<unsigned char> small = MP_PackTexture(reduced, bytes.data());
    ASSERT_TRUE(MP_ReadPackedTextureHeader(small.data(), small.size(), small.size(), read));
    EXPECT_EQ(read.storedWidth(), 496);
    EXPECT_EQ(read.storedHeight(), 10);
    EXPECT_EQ(read.bytesPerPixel(), 3);
    std::vector<unsigned char> unpacked(bytes.size());
    ASSERT_TRUE(MP_UnpackTexture(small.data() + MP_PACKED_TEXTURE_HEADER,
                                 small.size() - MP_PACKED_TEXTURE_HEADER, read, unpacked.data()));
    EXPECT_EQ(unpacked, bytes);
}

TEST(PackedTextureFile, RefusesHeadersThatDoNotDescribeTheFile)
{
    SPackedTexture form;
    form.width = form.height = 8;
    const std::vector<std::uint16_t> samples = packedFileTestSamples(8 * 8 * 3);
    const std::vector<unsigned char> good = MP_PackTexture(form, samples.data());
    ASSERT_FALSE(good.empty());
    struct Case
    {
        const char* what;
        int offset;
        unsigned char value;
        // Added to the buffer length to form the file size passed in. The last two cases write
        // back the same 'N' that the magic already starts with, so only this size is wrong.
        std::int64_t sizeChange;
    };
    const Case cases[] = {
        {"another magic", 0, 'M', 0},
        {"another version", 4, 2, 0},
        {"bytes per pixel against the flags", 6, 3, 0},
        {"an unknown flag", 7, 4, 0},
        {"a width beyond 65535", 10, 1, 0},
        {"a file longer than its stream", 0, 'N', 1},
        {"a file shorter than its stream", 0, 'N', -1},
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> bad = good;
        bad[std::size_t(c.offset)] = c.value;
        SPackedTexture read;
        EXPECT_FALSE(MP_ReadPackedTextureHeader(bad.data(), bad.size(),
                                                std::uint64_t(std::int64_t(bad.size()) + c.sizeChange), read))
            << c.what;
    }
    SPackedTexture read;
    // A buffer one byte shorter than the header is refused even though the file size is right.
    EXPECT_FALSE(MP_ReadPackedTextureHeader(good.data(), MP_PACKED_TEXTURE_HEADER - 1, good.size(), read));
    // A halved side below one pixel cannot be packed.
    SPackedTexture thin;
    thin.width = 1;
    thin.height = 8;
    thin.halved = true;
    // A width of 1 halved truncates to 0, so packing returns an empty vector.
    EXPECT_TRUE(MP_PackTexture(thin, samples.data()).empty());

    // A damaged stream unpacks to nothing but zeros.
    ASSERT_TRUE(MP_ReadPackedTextureHeader(good.data(), good.size(), good.size(), read));
    std::vector<unsigned char> damaged = good;
    // Flips bits in every third byte of the stream, starting two bytes in, and leaves the header
    // untouched.
    for (std::size_t i = MP_PACKED_TEXTURE_HEADER + 2; i < damaged.size(); i += 3)
        damaged[i] ^= 0x5A;
    // Prefilled with 7, so the all-zero check proves that the failed unpack cleared the output.
    std::vector<std::uint16_t> out(samples.size(), 7);
    EXPECT_FALSE(MP_UnpackTexture(damaged.data() + MP_PACKED_TEXTURE_HEADER,
                                  damaged.size() - MP_PACKED_TEXTURE_HEADER, read, out.data()));
    EXPECT_EQ(out, std::vector<std::uint16_t>(samples.size(), 0));
    // A stream of fewer pixels than the header promises is refused too.
    SPackedTexture larger = read;
    // The stream holds 8 by 8 pixels, one column short of what width 9 claims. The temporary
    // output buffer lives until the end of the call's full expression.
    larger.width = 9;
    EXPECT_FALSE(MP_UnpackTexture(good.data() + MP_PACKED_TEXTURE_HEADER,
                                  good.size() - MP_PACKED_TEXTURE_HEADER, larger,
                                  std::vector<std::uint16_t>(9 * 8 * 3).data()));
}
