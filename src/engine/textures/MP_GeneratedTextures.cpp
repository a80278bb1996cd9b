/*
 * Flattens every generated texture family into one indexed list, built once on first use. Entries
 * follow the order of kFamilyLists, and within each family its members in turn. Count, lookup and
 * drawing all read this one table; drawing passes the member number to the family's draw callback.
 */
#include "engine/MP_GeneratedTextures.h"

#include "engine/textures/MP_TextureDrawing.h"

#include <cstdio>
#include <string>

namespace
{
// Every family, in the order of the texture indices. New families go at the end.
using TFamilyList = std::span<const SGeneratedTextureFamily> (*)();
constexpr TFamilyList kFamilyLists[] = {
    MP_baseTextureFamilies,
    MP_natureTextureFamilies,
    MP_structureTextureFamilies,
    MP_artTextureFamilies,
};

// Built in place once: the records point at the names, so nothing here is ever moved.
struct STable
{
    std::vector<std::string> names;
    std::vector<SGeneratedTexture> textures;
    std::vector<const SGeneratedTextureFamily*> families;
    std::vector<int> members;

    STable()
    {
        for (TFamilyList list : kFamilyLists)
            for (const SGeneratedTextureFamily& family : list())
                for (int k = 0; k < family.count; ++k)
                {
                    char name[64];
                    // Names count members from one but slots from zero: member 0 of
                    // "nat_fog%02d.dat" becomes "nat_fog01.dat" in slot 520.
                    std::snprintf(name, sizeof name, family.pattern, k + 1);
                    names.emplace_back(name);
                    families.push_back(&family);
                    members.push_back(k);
                }
        // A separate pass, because c_str pointers taken while names was still growing could dangle
        // after it reallocated.
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            const SGeneratedTextureFamily& f = *families[i];
            textures.push_back({names[i].c_str(), f.firstSlot + members[i], f.width, f.height, f.halved, f.eightBit});
        }
    }
};

const STable& table()
{
    static const STable t;
    return t;
}
} // namespace

int MP_generatedTextureCount()
{
    return static_cast<int>(table().textures.size());
}

const SGeneratedTexture& MP_generatedTexture(int index)
{
    // Out-of-range indices are clamped to the nearest valid entry.
    return table().textures[std::clamp(index, 0, MP_generatedTextureCount() - 1)];
}

void MP_drawGeneratedTexture(int index, std::uint16_t* rgb)
{
    // Invalid input draws nothing and leaves rgb untouched.
    if (index < 0 || index >= MP_generatedTextureCount() || rgb == nullptr) return;
    table().families[index]->draw(table().members[index], rgb);
}
