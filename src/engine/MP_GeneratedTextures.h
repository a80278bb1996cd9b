#pragma once
// The program's own textures, drawn by code so that every build writes the same bytes:
// the film-grain stamps of slots 900..917, the lens-aperture shapes of slots 68..99
// and 660..677 and the glass relief of slot 2, and the families added since. The build tool
// `nivorel_make_textures` writes them into the program's "textures" folder under their raw
// texture file names (".dat"), in the packed form of engine/MP_TextureFile.h: already halved
// and 8-bit where their slots keep them so, deflated; the texture loader reads both forms.
// Tests put them straight into the engine's slots.
//
// Grain stamps: grains of growing size in the green channel (red and blue equal it),
// cycling hard, medium and soft edges. Aperture shapes: a white shape on black, centred
// and nearly filling the square (discs, polygons, rings, hard and soft); the kernels read
// the green channel's high byte. Glass relief ("2d_structure.dat", 993 x 993, halved in
// its slot): seamless rounded glass blocks, the surface's slope across in red and down in
// blue (0.5 flat), its height in green. Chalk papers ("2d_chalk01..04.dat", 512 x 512, halved
// and 8-bit in slots 510..513): seamless paper grains in grey, from coarse to fine, one laid with
// faint lines. Brush stamps ("2d_pbrush01..32.dat", 64 x 64, slots 440..471) and watercolour
// blots ("2d_Aquarell01..16.dat", 128 x 128, slots 770..785), 16-bit: the paint one touch of a
// brush leaves, as coverage in grey (the brush kernels read the green sample's high byte);
// empty at the border of the square. Colour moods ("2d_harmonic01..30.dat", 50 x 50 in slots
// 950..979), the reference pictures of the colour harmonic: warm, cool, pastel, muted and
// high-contrast gradients and blends (six each), the last a wheel of every hue. Nature: the
// moon ("nat_moon.dat", 1000 x 1000, halved and 8-bit in slot 1), a grey surface with seas and
// craters filling the square; the snow-flake atlas ("nat_snow.dat", 576 x 640, 16-bit in slot
// 32): 64 x 64 tiles, flakes by size class in rows 0..9 and columns 0..7, each within the middle
// its class shows, and ten light structure tiles in column 8; eight fogs ("nat_fog01..08.dat",
// 512 x 512, halved and 8-bit in slots 520..527), seamless soft noise.
// The structure overlays' families (engine/textures/MP_StructureTextures.cpp) fill the slots their
// kernels read at the loader table's sizes: light shapes, borders, leaks and spots, tones, dust
// sheets, coloured lights, fireworks, fabrics, cracks, papers (slope maps), metals, puzzles and
// waves (slope maps: red and blue the slopes around mid-grey), stones, vignettes, film frames,
// double-exposure pictures, projection surfaces (green the depth, red the surface's brightness),
// windows, lasers and the micro structures of slots 1000..1026 (256 x 256, 8-bit, mid-grey
// patterns that tile).
// The drawing code lives in engine/textures/ and depends on nothing but the standard library, so
// the build tool compiles it alone; MP_TextureDrawing.h there says how a family is added.

#include <cstddef>
#include <cstdint>
#include <vector>

struct SGeneratedTexture
{
    const char* fileName; // raw texture file name, e.g. "gr_grain01.dat"
    int slot;             // engine texture slot the application loads it into
    int width;  // of the file
    int height;
    bool halved; // its slot holds it at half the size (integer halves)
    bool eightBit = false; // its slot holds 8-bit texels (the high bytes)
};

// Every generated texture, family after family, in slot order within each family: first 18 grain
// stamps, 32 aperture shapes of the "an" group, 18 of the "li" group, the glass relief, the four
// chalk papers, the 32 brush stamps, the 16 watercolour blots and the thirty colour moods, then
// the families added later.
int MP_generatedTextureCount();
const SGeneratedTexture& MP_generatedTexture(int index);

// Draws texture index (0 .. count - 1) into rgb: width x height pixels of three 16-bit
// samples. Nothing is written for an index outside the table.
void MP_drawGeneratedTexture(int index, std::uint16_t* rgb);

// The packed texture file of texture index (engine/MP_TextureFile.h): its pixels exactly as
// MP_installGeneratedTextures puts them into the slot. Empty outside the table or when a
// block could not be allocated.
std::vector<unsigned char> MP_generatedTextureFileBytes(int index);

// Fills every engine slot from firstSlot to lastSlot that a generated texture belongs
// to, with a block of its own (6 bytes per pixel, or 3 for the 8-bit families; halved as the
// texture loader halves it) through MP_UI_SetTexture. Returns the
// number of slots filled, or -1 when a block could not be allocated (the slots filled
// before keep their textures).
int MP_installGeneratedTextures(int firstSlot, int lastSlot);
