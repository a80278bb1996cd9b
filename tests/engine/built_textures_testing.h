#pragma once
// The textures the build wrote beside the program (NIVOREL_TEXTURES_DIR), put into their
// slots as MP_installGeneratedTextures puts the drawn ones. The files hold the drawn slot
// pixels losslessly (GeneratedTextures compares them with the drawing), so a suite that
// only needs the textures as input reads them instead of drawing every one of them again,
// which takes the longest part of such a suite under the sanitizers.

#include "engine/MP_GeneratedTextures.h"
#include "engine/MP_State.h"
#include "engine/MP_TextureFile.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace built_textures_testing
{
// Fills the slots firstSlot..lastSlot that generated textures go to; returns how many, or -1
// when a file is missing, damaged or of another size than its table entry (the slots filled
// before it keep their textures, as with MP_installGeneratedTextures).
inline int InstallBuiltTextures(int firstSlot, int lastSlot)
{
    int filled = 0;
    for (int i = 0; i < MP_generatedTextureCount(); ++i)
    {
        const SGeneratedTexture& t = MP_generatedTexture(i);
        if (t.slot < firstSlot || t.slot > lastSlot) continue;
        // The whole file in one read: byte by byte through stream iterators, the test
        // build's unoptimised code took most of a suite's time for the larger sets.
        std::ifstream in(std::string(NIVOREL_TEXTURES_DIR) + "/" + t.fileName,
                         std::ios::binary | std::ios::ate);
        if (!in) return -1;
        const std::streamoff size = in.tellg();
        if (size < 0) return -1;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return -1;
        SPackedTexture form;
        if (!MP_ReadPackedTextureHeader(bytes.data(), bytes.size(), std::uint64_t(bytes.size()), form) ||
            form.width != t.width || form.height != t.height || form.halved != t.halved ||
            form.eightBit != t.eightBit)
            return -1;
        void* block = MP_Alloc(std::uint64_t(form.storedBytes()));
        if (block == nullptr) return -1;
        if (!MP_UnpackTexture(bytes.data() + MP_PACKED_TEXTURE_HEADER, bytes.size() - MP_PACKED_TEXTURE_HEADER,
                              form, block))
        {
            MP_Free(block);
            return -1;
        }
        MP_UI_SetTexture(t.slot, form.storedWidth(), form.storedHeight(), block, form.bytesPerPixel());
        ++filled;
    }
    return filled;
}
} // namespace built_textures_testing
