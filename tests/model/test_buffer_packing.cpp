#include "model/engine/MP_BufferPacking.h"

#include "ModelTestSupport.h"

#include "engine/MP_Engine.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
// The ramp rises by 150 a column, 90 a row and 3000 a channel, with ±1000 of noise. A fixed seed
// gives the same picture on each run, which the hash test needs.
std::vector<std::uint16_t> Noise(int width, int height, unsigned seed)
{
    std::vector<std::uint16_t> image(size_t(width) * height * 3);
    std::mt19937 random(seed);
    // A smooth picture with noise, as a photograph gives it.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * width + x) * 3 + c] =
                    std::uint16_t(std::clamp(20000.0 + 150.0 * x + 90.0 * y + 3000.0 * c +
                                                 double(random() % 2000) - 1000.0,
                                             0.0, 65535.0));
    return image;
}

int LargestDifference(const std::vector<std::uint16_t>& a, const std::vector<std::uint16_t>& b)
{
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

} // namespace

TEST(BufferPacking, ConstantPlaneStoresItsMeanAtTheDcPosition)
{
    for (const int v : {0, 4, 12345, 40004, 65535})
    {
        SCOPED_TRACE(v);
        std::vector<std::uint16_t> plane(16 * 8, std::uint16_t(v));
        // The coefficients start at 1, so a position the transform fails to write differs from
        // both 32767 and the DC value.
        std::vector<std::uint16_t> coefficients(plane.size(), 1);
        MP_ForwardDCT8x8(plane.data(), coefficients.data(), 16, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
            {
                const bool dc = y == 0 && x % 8 == 0;
                // For v = 12345, 12345 / 8 = 1543.125 rounds to 1543, so the DC is 34310; for
                // 65535 it rounds up to 8192, giving 40959. AC positions stay at 32767, which
                // means zero.
                EXPECT_EQ(coefficients[y * 16 + x], dc ? 32767 + int(std::lround(v / 8.0)) : 32767) << x << "," << y;
            }
        std::vector<std::uint16_t> back(plane.size());
        MP_InverseDCT8x8(coefficients.data(), back.data(), 16, 8);
        // The mean is kept only to an eighth, so the samples that come back may be off by up to 8.
        EXPECT_LE(LargestDifference(plane, back), 8);
    }
}

TEST(BufferPacking, EveryModeComesBack)
{
    struct SCase
    {
        int flags, width, height, tolerance;
    };
    // Byte planes are exact; the delta drops a bit; the DCT modes quantise.
    const SCase cases[] = {
        {1, 13, 7, 0},    {2, 13, 7, 1},    {3, 21, 9, 1}, {4, 24, 16, 128}, {8, 24, 16, 128},
        {4, 21, 19, 128}, {8, 21, 19, 128}, {8, 5, 3, 0}, // below one block: only reordered
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.width << "x" << c.height);
        // Seeding with the flags gives each mode a different noisy picture.
        const std::vector<std::uint16_t> original = Noise(c.width, c.height, unsigned(c.flags));
        std::vector<std::uint16_t> image = original;
        ASSERT_EQ(MP_PackRGB48Buffer(image.data(), c.width, c.height, c.flags), MP_SUCCESS);
        EXPECT_NE(image, original);
        ASSERT_EQ(MP_UnpackRGB48Buffer(image.data(), c.width, c.height, c.flags), MP_SUCCESS);
        EXPECT_LE(LargestDifference(image, original), c.tolerance);
        double sum = 0.0;
        for (size_t i = 0; i < image.size(); ++i)
            sum += std::abs(int(image[i]) - int(original[i]));
        if (c.tolerance > 1)
        {
            // For the DCT modes, the mean error must stay within an eighth of the tolerance, which
            // is 16 for 128.
            EXPECT_LE(sum / double(image.size()), c.tolerance / 8.0);
        }
    }
}

TEST(BufferPacking, DeltaKeepsTheLowBitOfTheRowStart)
{
    std::vector<std::uint16_t> image = {1001, 2, 3, 500, 7, 8, 60000, 11, 13}; // 3 x 1
    MP_PackRGB48Buffer(image.data(), 3, 1, 2);
    MP_UnpackRGB48Buffer(image.data(), 3, 1, 2);
    // Each later sample takes the low bit of its channel's first sample. Red starts odd, so 500
    // becomes 501 and 60000 becomes 60001; green starts even, so 7 becomes 6 and 11 becomes 10;
    // blue is already odd throughout.
    EXPECT_EQ(image, (std::vector<std::uint16_t>{1001, 2, 3, 501, 6, 9, 60001, 10, 13}));
}

TEST(BufferPacking, ZigzagGroupsTheDcValuesFirst)
{
    // Two blocks side by side, each constant: the first two values of a plane are their
    // DC coefficients, then come the AC coefficients of 32767.
    const int width = 16, height = 8;
    std::vector<std::uint16_t> image(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * width + x) * 3 + c] = std::uint16_t(x < 8 ? 800 * (c + 1) : 1600 * (c + 1));
    MP_PackRGB48Buffer(image.data(), width, height, 8);
    for (int c = 0; c < 3; ++c)
    {
        // After packing, channel c is a plane starting at c × width × height.
        const std::uint16_t* plane = image.data() + size_t(c) * width * height;
        // The left block's mean is 800 × (c + 1), stored as an eighth: 100 × (c + 1).
        EXPECT_EQ(plane[0], 32767 + 100 * (c + 1));
        EXPECT_EQ(plane[1], 32767 + 200 * (c + 1));
        EXPECT_EQ(plane[2], 32767);
    }
}

TEST(BufferPacking, WithoutScratchTheImageStaysAsItWas)
{
    std::vector<std::uint16_t> image = Noise(32, 32, 5);
    const std::vector<std::uint16_t> original = image;
    // Scratch for a 32×32 image needs 32 × 32 × 3 × 2 = 6144 bytes, above the limit of 1000, so
    // each mode must fail before touching the image.
    CFailLargeAllocations noMemory(1000);
    for (const int flags : {1, 2, 3, 8})
    {
        EXPECT_EQ(MP_PackRGB48Buffer(image.data(), 32, 32, flags), MP_OUTOFMEMORY);
        EXPECT_EQ(MP_UnpackRGB48Buffer(image.data(), 32, 32, flags), MP_OUTOFMEMORY);
    }
    EXPECT_EQ(image, original);
}

// The packing in row bands of a task group gives the bytes of the packing on the calling
// thread, and both give the bytes earlier versions stored (projects stay readable both
// ways): an image with samples right of and below the full blocks.
TEST(BufferPacking, BandsGiveTheBytesOfOneThreadAndOfEarlierVersions)
{
    struct SCase
    {
        int flags;
        std::uint64_t packed, unpacked; // FNV-1a of the bytes, low byte first
    };
    const SCase cases[] = {
        {1, 0x223e050c77b54c07ull, 0x598513ebf8513c09ull}, {2, 0x246a43416834bfc1ull, 0xfdf0e2711a386941ull},
        {3, 0x05eaf7b4cf10e63full, 0xfdf0e2711a386941ull}, {4, 0x5f78d928efabd7a4ull, 0x8e3d2688336365eaull},
        {8, 0x5788f59d334ba0c0ull, 0x8e3d2688336365eaull}, {11, 0xa64026845d1f7f15ull, 0xdc82df8f6324866bull},
    };
    const int width = 37, height = 29;
    const int threads = MP_thread_count;
    MP_thread_count = 5;
    for (const SCase& c : cases)
        for (const int group : {-1, 3})
        {
            SCOPED_TRACE(testing::Message() << c.flags << " group " << group);
            std::vector<std::uint16_t> image = Noise(width, height, 7);
            std::vector<std::uint16_t> scratch(image.size());
            MP_PackRGB48BufferWith(image.data(), width, height, c.flags, scratch.data(), group);
            EXPECT_EQ(SamplesHash(image), c.packed);
            MP_UnpackRGB48BufferWith(image.data(), width, height, c.flags, scratch.data(), group);
            EXPECT_EQ(SamplesHash(image), c.unpacked);
        }
    MP_thread_count = threads;
}

// The block transform of full-range samples, flat extremes and a checkerboard of 0 and
// 65535 (whose coefficients run past what a sample holds and are clamped) keeps the bytes
// earlier versions stored, both ways.
TEST(BufferPacking, BlockTransformKeepsItsBytesAtTheExtremes)
{
    const int width = 75, height = 43;
    std::vector<std::uint16_t> plane(size_t(width) * height);
    std::mt19937 random(99);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int block = (y / 8) * 10 + x / 8;
            std::uint16_t v = std::uint16_t(random() & 0xFFFF);
            if (block % 7 == 1) v = 0;
            if (block % 7 == 2) v = 65535;
            if (block % 7 == 3) v = (x + y) % 2 == 0 ? 0 : 65535;
            if (block % 7 == 4) v = x % 2 == 0 ? 65535 : 0;
            plane[size_t(y) * width + x] = v;
        }
    std::vector<std::uint16_t> coefficients(plane.size(), 7);
    MP_ForwardDCT8x8(plane.data(), coefficients.data(), width, height);
    EXPECT_EQ(SamplesHash(coefficients), 0x16fc43b00a28069cull);
    std::vector<std::uint16_t> back(plane.size(), 7);
    MP_InverseDCT8x8(coefficients.data(), back.data(), width, height);
    EXPECT_EQ(SamplesHash(back), 0xf30366260bfc15ebull);
}

// Packing and unpacking in one pass give the bytes of the steps one after another: the
// packed bytes, the image after packing as the unpacking of them leaves it, and the image
// unpacked from them; for sizes with and without samples outside the full blocks, on the
// calling thread and in bands. Flags with a delta or byte planes are left to the steps.
TEST(BufferPacking, OnePassGivesTheBytesOfTheSteps)
{
    struct SSize
    {
        int width, height;
    };
    const SSize sizes[] = {{37, 29}, {64, 16}, {8, 8}, {5, 3}, {83, 9}};
    const int threads = MP_thread_count;
    MP_thread_count = 4;
    for (const SSize size : sizes)
        for (const int flags : {4, 8, 12})
            for (const int group : {-1, 2})
            {
                SCOPED_TRACE(testing::Message()
                             << size.width << "x" << size.height << " flags " << flags << " group " << group);
                const std::vector<std::uint16_t> original = Noise(size.width, size.height, 11);
                std::vector<std::uint16_t> steps = original, scratch(original.size());
                MP_PackRGB48BufferWith(steps.data(), size.width, size.height, flags, scratch.data(), group);
                const std::vector<std::uint16_t> packedBySteps = steps;
                MP_UnpackRGB48BufferWith(steps.data(), size.width, size.height, flags, scratch.data(), group);

                std::vector<std::uint16_t> image = original, packed(original.size(), 1);
                ASSERT_TRUE(MP_PackRGB48BufferInto(image.data(), size.width, size.height, flags,
                                                   packed.data(), group));
                EXPECT_EQ(packed, packedBySteps);
                EXPECT_EQ(image, steps);

                std::vector<std::uint16_t> unpacked(original.size(), 1);
                ASSERT_TRUE(MP_UnpackRGB48BufferFrom(packed.data(), unpacked.data(), size.width, size.height,
                                                     flags, group));
                EXPECT_EQ(unpacked, steps);
                EXPECT_EQ(packed, packedBySteps);
            }
    MP_thread_count = threads;
    for (const int flags : {0, 1, 2, 3, 9, 11})
    {
        std::vector<std::uint16_t> image = Noise(16, 8, 2), packed(image.size(), 1);
        const std::vector<std::uint16_t> before = image;
        EXPECT_FALSE(MP_PackRGB48BufferInto(image.data(), 16, 8, flags, packed.data())) << flags;
        EXPECT_FALSE(MP_UnpackRGB48BufferFrom(packed.data(), image.data(), 16, 8, flags)) << flags;
        EXPECT_EQ(image, before);
        EXPECT_EQ(packed, std::vector<std::uint16_t>(image.size(), 1));
    }
}
