#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"

int MP_installGeneratedTextures(int firstSlot, int lastSlot)
{
    int filled = 0;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        if (t.slot < firstSlot || t.slot > lastSlot) continue;
        const int width = t.halved ? t.width / 2 : t.width, height = t.halved ? t.height / 2 : t.height;
        void* block = MP_Alloc(static_cast<std::uint64_t>(width) * height * 6);
        if (block == nullptr) return -1;
        if (t.halved)
        {
            MP_WorkBuffer<std::uint16_t> full(std::int64_t(t.width) * t.height * 3);
            if (!full)
            {
                MP_Free(block);
                return -1;
            }
            MP_drawGeneratedTexture(i, full.get());
            MP_MT_ResampleRGB16Rect(float(width), float(height), float(width), float(t.width),
                                    float(t.height), 0.0f, 0.0f, float(t.width), float(t.height), full.get(),
                                    static_cast<std::uint16_t*>(block));
        }
        else
            MP_drawGeneratedTexture(i, static_cast<std::uint16_t*>(block));
        if (t.eightBit)
        {
            // The high bytes, as the texture loader reduces a slot to 8 bits.
            auto* bytes = static_cast<std::uint8_t*>(MP_Alloc(static_cast<std::uint64_t>(width) * height * 3));
            if (bytes == nullptr)
            {
                MP_Free(block);
                return -1;
            }
            const auto* samples = static_cast<const std::uint16_t*>(block);
            for (std::int64_t i = 0; i < std::int64_t(width) * height * 3; ++i)
                bytes[i] = static_cast<std::uint8_t>(samples[i] >> 8);
            MP_Free(block);
            MP_UI_SetTexture(t.slot, width, height, bytes, 3);
        }
        else
            MP_UI_SetTexture(t.slot, width, height, block, 6);
        ++filled;
    }
    return filled;
}
