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

// Mode 3: the stencils of stencilCopyList(t) patch the seams of the half-period-shifted copy
// with matching patches found elsewhere in it (all sources found before any is copied), then
// one stencil each patches the corner crossing in the row- and the column-shifted copy.
void blendTileStencilCopy(std::uint16_t* a, std::uint16_t* b, float t);
// Evens out the tile's brightness: five soft-contrast passes of falling smoothing, wrapping
// around the tile's borders (the engine's panorama mode, restored afterwards). The kernel's
// result: MP_NOTAVAILABLE when this build has no "MP_calcPixelSoftContrast".
int evenTileBrightness(std::uint16_t* a);

// Runs the mode on tile A with the work tile B; 0.
int makeTileSeamless(std::uint16_t* a, std::uint16_t* b, int mode, float t);

// The whole operation for set slot 800..863: reads the picture, scales it to the tile,
// evens its brightness when asked, runs the mode, writes the set file (through a
// temporary file) and reloads the sets. 0; -10 bad slot; -8 no path; -1 unreadable
// picture; -2 no work tiles; the brightness kernel's error (the set file untouched);
// TEXTURE_WRITEFAILED when the set file stays as it was.
int createSeamlessTextureSet(const QString& userFolder, const STextureFolders& folders, const QString& path,
                             int slot, int mode, float t, bool evenBrightness);
