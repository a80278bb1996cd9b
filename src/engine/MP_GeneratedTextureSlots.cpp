/*
 * Turns generated textures into the pixel blocks that engine slots hold, and from the same blocks
 * builds the packed texture files. Both public functions go through slotBlock for the pixels and
 * packedFormOf for the matching size and depth, so a file and a slot filled directly carry the
 * same pixels. Installing draws the blocks in parallel first, then hands them to the slots one
 * after another.
 */
#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Resample.h"
#include "engine/MP_RunTasks.h"
#include "engine/MP_State.h"
#include "engine/MP_TextureFile.h"
#include "engine/MP_WorkBuffer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
// Texture index drawn in the form its slot keeps it: halved with the engine's resampler and
// reduced to the high bytes, as the texture loader reduces a raw file. A block from MP_Alloc,
// or null when one could not be allocated.
void* slotBlock(int index, const SGeneratedTexture& t)
{
    // Integer division drops an odd last pixel: the 993 x 993 relief becomes 496 x 496, a block of
    // 496 * 496 * 6 = 1476096 bytes.
    const int width = t.halved ? t.width / 2 : t.width, height = t.halved ? t.height / 2 : t.height;
    void* block = MP_Alloc(static_cast<std::uint64_t>(width) * height * 6);
    if (block == nullptr) return nullptr;
    if (t.halved)
    {
        // The drawing code knows only the full size, so a halved texture needs this scratch image
        // beside its block.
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
    auto* bytes = static_cast<std::uint8_t*>(MP_Alloc(static_cast<std::uint64_t>(width) * height * 3));
    if (bytes != nullptr)
    {
        const auto* samples = static_cast<const std::uint16_t*>(block);
        // Keeps the high byte without rounding: 0x12FF becomes 0x12.
        for (std::int64_t i = 0; i < std::int64_t(width) * height * 3; ++i)
            bytes[i] = static_cast<std::uint8_t>(samples[i] >> 8);
    }
    // The 16-bit block goes whether or not the 8-bit one was obtained; in the latter case the
    // caller gets null.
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
    std::vector<int> chosen;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
        if (const int slot = MP_generatedTexture(i).slot; slot >= firstSlot && slot <= lastSlot)
            chosen.push_back(i);
    // Drawn side by side: each texture is a job of its own.
    std::vector<void*> blocks(chosen.size(), nullptr);
    // Each job writes only its own element of blocks, so no lock is needed.
    MP_MT_RunSideBySide(
        std::int64_t(chosen.size()), 0,
        [&](std::int64_t k) {
            blocks[std::size_t(k)] =
                slotBlock(chosen[std::size_t(k)], MP_generatedTexture(chosen[std::size_t(k)]));
        },
        true);
    int filled = 0;
    for (std::size_t k = 0; k < chosen.size(); ++k)
    {
        if (blocks[k] == nullptr)
        {
            // Blocks before k already belong to their slots and must not be freed here; only the
            // later ones are still owned by this function.
            for (std::size_t rest = k + 1; rest < chosen.size(); ++rest)
                MP_Free(blocks[rest]);
            return -1;
        }
        const SGeneratedTexture& t = MP_generatedTexture(chosen[k]);
        const SPackedTexture form = packedFormOf(t);
        MP_UI_SetTexture(t.slot, form.storedWidth(), form.storedHeight(), blocks[k], form.bytesPerPixel());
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
