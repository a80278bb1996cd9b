// The kernels' suites take the program's textures from the files the build writes instead of
// drawing them again: the files must fill each slot exactly as the drawing does, in each of
// the stored forms (full size, halved, 8-bit), and only the slots of the range asked for.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_State.h"
#include "engine/built_textures_testing.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
struct SBuiltSlot
{
    int width = -1, height = -1, bytesPerPixel = 0;
    std::vector<std::uint8_t> bytes;
    bool operator==(const SBuiltSlot&) const = default;
};

SBuiltSlot builtSlotContent(int slot)
{
    SBuiltSlot s;
    s.width = MP_UI_GetTextureWidth(slot);
    s.height = MP_UI_GetTextureHeight(slot);
    s.bytesPerPixel = MP_UI_GetTextureBytesPerPixel(slot);
    const auto* data = reinterpret_cast<const std::uint8_t*>(MP_UI_GetTextureData(slot));
    if (data != nullptr && s.width > 0 && s.height > 0)
        s.bytes.assign(data, data + std::size_t(s.width) * std::size_t(s.height) * std::size_t(s.bytesPerPixel));
    return s;
}

// The first table entry of each stored form.
std::vector<int> builtTextureFormSamples()
{
    std::vector<int> formSlots;
    bool plain = false, halved = false, eightBit = false;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        bool& seen = t.eightBit ? eightBit : t.halved ? halved : plain;
        if (seen) continue;
        seen = true;
        formSlots.push_back(t.slot);
    }
    return formSlots;
}
} // namespace

TEST(BuiltTextures, FilesFillTheSlotsAsTheDrawingDoes)
{
    const std::vector<int> formSlots = builtTextureFormSamples();
    ASSERT_EQ(formSlots.size(), 3u) << "a full-size, a halved and an 8-bit texture";
    for (int slot : formSlots)
    {
        SCOPED_TRACE("slot " + std::to_string(slot));
        MP_UI_FreeAllTextures();
        // The neighbours stay empty: only the range asked for is filled.
        ASSERT_EQ(built_textures_testing::InstallBuiltTextures(slot, slot), 1);
        const SBuiltSlot fromFile = builtSlotContent(slot);
        for (int other : {slot - 1, slot + 1})
        {
            if (other >= 0 && other < MP_MAX_TEXTURES)
            {
                EXPECT_EQ(MP_UI_GetTextureData(other), nullptr) << other;
            }
        }
        MP_UI_FreeAllTextures();
        ASSERT_EQ(MP_installGeneratedTextures(slot, slot), 1);
        const SBuiltSlot drawn = builtSlotContent(slot);
        ASSERT_FALSE(drawn.bytes.empty());
        EXPECT_EQ(fromFile.width, drawn.width);
        EXPECT_EQ(fromFile.height, drawn.height);
        EXPECT_EQ(fromFile.bytesPerPixel, drawn.bytesPerPixel);
        EXPECT_TRUE(fromFile == drawn) << "the file's pixels differ from the drawing";
    }
    MP_UI_FreeAllTextures();
}

TEST(BuiltTextures, ARangeWithoutGeneratedTexturesFillsNothing)
{
    std::vector<bool> generated(MP_MAX_TEXTURES, false);
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
        generated[std::size_t(MP_generatedTexture(i).slot)] = true;
    int empty = 0;
    while (empty < MP_MAX_TEXTURES && generated[std::size_t(empty)]) ++empty;
    ASSERT_LT(empty, MP_MAX_TEXTURES);
    MP_UI_FreeAllTextures();
    EXPECT_EQ(built_textures_testing::InstallBuiltTextures(empty, empty), 0);
    EXPECT_EQ(MP_UI_GetTextureData(empty), nullptr);
    EXPECT_EQ(built_textures_testing::InstallBuiltTextures(900, 917), 18);
    MP_UI_FreeAllTextures();
}
