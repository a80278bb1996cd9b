/*
 * Produces each generated texture in the form its engine slot keeps, then either installs it into
 * a slot or packs it as a texture file. slotBlock draws the texture. When the slot keeps it
 * halved, slotBlock draws it into a full-size work buffer and resamples it into the block. For
 * 8-bit slots it reduces the samples to their high bytes. packedFormOf copies the sizes and flags
 * from which the stored size and bytes per pixel are derived. Both public functions go through
 * slotBlock, so a slot and a packed file hold the same pixels.
 */
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/MP_TextureFile.h"
#include "engine/MP_WorkBuffer.h"

namespace
{
// Texture index drawn in the form its slot keeps it: halved with the engine's resampler and
// reduced to the high bytes, as the texture loader reduces a raw file. A block from MP_Alloc,
// or null when one could not be allocated.
void* slotBlock(int index, const SGeneratedTexture& t)
{
    // Halving uses integer division: the 993 x 993 glass relief becomes 496 x 496, so the block
    // holds 496 x 496 x 6 bytes.
    const int width = t.halved ? t.width / 2 : t.width, height = t.halved ? t.height / 2 : t.height;
    void* block = MP_Alloc(static_cast<std::uint64_t>(width) * height * 6);
    if (block == nullptr) return nullptr;
    if (t.halved)
    {
        MP_WorkBuffer<std::uint16_t> full(std::int64_t(t.width) * t.height * 3);
        if (!full)
        {
            MP_Free(block);
            return nullptr;
        }
        MP_drawGeneratedTexture(index, full.get());
        if (MP_MT_ResampleRGB16Rect(float(width), float(height), float(width), float(t.width),
                                    float(t.height), 0.0f, 0.0f, float(t.width), float(t.height), full.get(),
                                    static_cast<std::uint16_t*>(block)) != MP_SUCCESS)
        {
            MP_Free(block);
            return nullptr;
        }
    }
    else
        MP_drawGeneratedTexture(index, static_cast<std::uint16_t*>(block));
    if (!t.eightBit) return block;
    // If this allocation fails, bytes stays null, the 16-bit block is still freed below, and the
    // caller gets null as for any other failure.
    auto* bytes = static_cast<std::uint8_t*>(MP_Alloc(static_cast<std::uint64_t>(width) * height * 3));
    if (bytes != nullptr)
    {
        const auto* samples = static_cast<const std::uint16_t*>(block);
        // Each sample keeps only its high byte: 51400 >> 8 gives 200.
        for (std::int64_t i = 0; i < std::int64_t(width) * height * 3; ++i)
            bytes[i] = static_cast<std::uint8_t>(samples[i] >> 8);
    }
    MP_Free(block);
    return bytes;
}

SPackedTexture packedFormOf(const SGeneratedTexture& t)
{
    SPackedTexture form;
    form.width = t.width;
    form.height = t.height;
    form.halved = t.halved;
    form.eightBit = t.eightBit;
    return form;
}
} // namespace

int MP_installGeneratedTextures(int firstSlot, int lastSlot)
{
    int filled = 0;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        if (t.slot < firstSlot || t.slot > lastSlot) continue;
        void* block = slotBlock(i, t);
        // Stops at the first block that cannot be made; slots filled before keep their textures,
        // and the count reached so far is not returned.
        if (block == nullptr) return -1;
        const SPackedTexture form = packedFormOf(t);
        // The block is handed to the slot and is not freed here.
        MP_UI_SetTexture(t.slot, form.storedWidth(), form.storedHeight(), block, form.bytesPerPixel());
        ++filled;
    }
    return filled;
}

std::vector<unsigned char> MP_generatedTextureFileBytes(int index)
{
    if (index < 0 || index >= MP_generatedTextureCount()) return {};
    const SGeneratedTexture& t = MP_generatedTexture(index);
    void* block = slotBlock(index, t);
    if (block == nullptr) return {};
    std::vector<unsigned char> file = MP_PackTexture(packedFormOf(t), block);
    MP_Free(block);
    return file;
}
