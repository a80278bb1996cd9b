#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_State.h"

int MP_installGeneratedTextures(int firstSlot, int lastSlot)
{
    int filled = 0;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        if (t.slot < firstSlot || t.slot > lastSlot) continue;
        void* block = MP_Alloc(static_cast<std::uint64_t>(t.width) * t.height * 6);
        if (block == nullptr) return -1;
        MP_drawGeneratedTexture(i, static_cast<std::uint16_t*>(block));
        MP_UI_SetTexture(t.slot, t.width, t.height, block, 6);
        ++filled;
    }
    return filled;
}
