#pragma once
// Seamless texture sets: a picture scaled to a 1024 x 1024 tile whose borders are made to
// meet when the tile repeats, by mirroring (1), a radial blend towards a half-period-
// shifted copy (2) or copied stencils along the seams (3), then written as a texture set.
// Tiles are 16-bit RGB, rows top first.

#include "postprocessing/textures/TextureSets.h"

#include <QString>

#include <cstdint>
#include <vector>

enum ESeamlessMode
{
    eSEAMLESS_NONE = 0,
    eSEAMLESS_SYMMETRY = 1,
    eSEAMLESS_RADIAL = 2,
    eSEAMLESS_STENCILCOPY = 3,
};

enum class ETileShift
{
    eBoth,    // (x + 512, y + 512)
    eRows,    // y + 512 only
    eColumns, // x + 512 only
};

// dst = src shifted by half the tile (modulo the tile); each shift is its own inverse.
void shiftTile(const std::uint16_t* src, std::uint16_t* dst, ETileShift shift);
// Mode 1: every pixel mixed with its mirror image, first along the rows (A into B), then
// along the columns (B into A).
void blendTileSymmetric(std::uint16_t* a, std::uint16_t* b);
// Mode 2: the centre kept, fading towards the half-period-shifted copy near the borders.
void blendTileRadial(std::uint16_t* a, std::uint16_t* b);

// The stencils of mode 3 for structure size t: destination centres (fractions of the tile)
// along both centre lines, zig-zagging across them, each with radius t.
struct SSeamlessStencil
{
    float x;
    float y;
    float radius;
};
std::vector<SSeamlessStencil> stencilCopyList(float t);

// Runs the mode on tile A with the work tile B. MP_NOTAVAILABLE for mode 3, whose stencil
// copying is not part of this build; 0 otherwise.
int makeTileSeamless(std::uint16_t* a, std::uint16_t* b, int mode, float t);

// The whole operation for set slot 800..863: reads the picture, scales it to the tile,
// evens its brightness when asked, runs the mode, writes the set file (through a
// temporary file) and reloads the sets. 0; -10 bad slot; -8 no path; -1 unreadable
// picture; -2 no work tiles; MP_NOTAVAILABLE for what this build lacks (brightness
// evening, stencil copying); TEXTURE_WRITEFAILED when the set file stays as it was.
int createSeamlessTextureSet(const QString& userFolder, const STextureFolders& folders, const QString& path,
                             int slot, int mode, float t, bool evenBrightness);
