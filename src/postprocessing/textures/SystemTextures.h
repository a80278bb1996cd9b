#pragma once
// The application side of the engine's texture slots: which slot holds which system
// texture, where texture files are found, how one slot is filled from a raw texture file
// or an image, loading every texture of the active add-on groups with the grain textures,
// freeing them all, and bringing an image into a 16-bit RGB block or a grey mask.
//
// Slots hold 6 bytes a pixel (16-bit R, G, B) or, when reduced, 3 (8-bit R, G, B);
// readers ask MP_UI_GetTextureBytesPerPixel and cope with empty slots.

#include <QString>

#include <cstdint>
#include <span>

class CAddonTable;

// The texture groups an add-on can switch on.
enum class ETextureGroup
{
    Structure2d, // "2d"
    Cd0,
    Cd2,
    Analog, // "an"
    Nature, // "nat"
    Light,  // "li"
    Grain,  // always loaded
};

// One row of the system texture table: the files prefix + number (first .. last, with
// `digits` digits; no number when digits is 0) + ".dat" go to the slots from `slot` on.
struct SSystemTextureRow
{
    ETextureGroup group;
    const char* prefix;
    int first;
    int last;
    int digits;
    int slot;
    int width;
    int height;
    int kind;
    bool halved;
    bool eightBit;
    // Sizes per file where they differ (width, height pairs); null: width x height.
    const int (*sizes)[2] = nullptr;
};

// The 42 rows in loading order (the micro structures last, loaded with the 2d group).
std::span<const SSystemTextureRow> systemTextureTable();
// The raw file name of file `index` (0-based) of the row, e.g. "2d_puzzle3.dat".
QString systemTextureName(const SSystemTextureRow& row, int index);
// Size of file `index` of the row.
int systemTextureWidth(const SSystemTextureRow& row, int index);
int systemTextureHeight(const SSystemTextureRow& row, int index);

// The three folders a texture is looked for in, each ending in "/", in precedence order:
// the add-on textures ("Addons/textures/" in the user folder), the user's "textures/",
// and the program's own "textures/".
struct STextureFolders
{
    QString addon;
    QString user;
    QString program;
};
STextureFolders textureFolders(const QString& userFolder, const QString& programDataFolder);

// The file a texture is read from: the first folder holding any of the base name + ".tif",
// base name + ".jpg" or the full name, and within it the first of these that exists.
// Empty when there is none. The base name is the name with every ".dat" removed.
QString findTextureFile(const STextureFolders& folders, const QString& name);

// Fills one slot when its request tag is set: allocates width x height x bytesPerPixel,
// reads the file (an image is stretched to the size; a raw file gives its first bytes),
// then halves the block and reduces it to 8 bits when asked. A ".dat" file in the packed
// form (engine/MP_TextureFile.h, the program's own textures) gives its pixels in the form
// they were stored, and only what is left of halving and reduction is done; one packed for
// another size or reduced further than asked leaves the slot black and is reported. Pixels no file provides
// (no file, an unreadable image, a short raw file) are black; a short raw file is
// reported on standard output. Advances progress stage 1 by the share of wanted slots
// that hold a block.
void loadTextureFile(const STextureFolders& folders, const QString& name, int slot, int width, int height,
                     int bytesPerPixel, int kind, bool halved, bool eightBit);

// The groups that active add-ons switch on (their 3d flag counts for nothing).
struct STextureGroups
{
    bool structure2d = false;
    bool cd0 = false;
    bool cd2 = false;
    bool analog = false;
    bool nature = false;
    bool light = false;
};
STextureGroups textureGroupsOf(const CAddonTable& addons);

// Loads the switched-on groups in table order and then, always, the grain textures
// (slots 900..917), setting the request tags the groups bring (2d: 2, 3, 40..45;
// nature: 32, 1; grain: 900..917). Progress: stage 1 of the caller's display.
void loadSystemTextures(const STextureFolders& folders, const STextureGroups& groups);

// The whole operation with its progress display ("Systemtexturen werden geladen...") and,
// with timing output on, its time and the texture memory.
void LoadAllTextures(const STextureFolders& folders, const STextureGroups& groups, int progressDelayMs);
// Frees every slot (request tags stay) and prints the texture memory left.
void FreeAllTextures();

// Reads an image into a width x height 16-bit RGB block, stretched to that size.
// 0 loaded; -1 unreadable; -2 no destination; -7 width or height below 1; -8 empty path.
// The image's own size goes to the out pointers that are given.
int loadImageIntoTexture(const QString& path, int width, int height, std::uint16_t* destination,
                         int* imageWidth = nullptr, int* imageHeight = nullptr, bool showProgress = false);
// The same into a width x height grey mask: (R + G + B) / 3 of the stretched image.
int loadImageIntoMask(const QString& path, int width, int height, std::uint16_t* mask);
