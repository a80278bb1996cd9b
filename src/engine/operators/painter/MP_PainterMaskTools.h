#pragma once
// Selective painter, engine side: the whole-area mask tools. Flood fill at a click, and
// masks from the colour or brightness similarity to a clicked spot, which read a
// prepared copy of the image (the create-mask buffer) kept between clicks.
//
// Masks are grey16 (65535 fully selected), images RGB16. GUI thread only; each function
// runs its rows as band tasks and waits for them.

#include <cstdint>

// The prepared image (width x height, 16-bit RGB, from MP_Alloc) and what it was
// prepared for. Released: null, width 0, height -1.
extern std::uint16_t* g_pCreateMaskBuffer;
extern int g_iCreateMaskBufferWidth;
extern int g_iCreateMaskBufferHeight;
extern int g_iCreateMaskBufferMode;

// Frees the create-mask buffer (if any) and forgets its size, so that the next
// similarity mask prepares its image again. Prints a line while timing output is 1.
void MP_UI_ReleaseCreateMaskBuffer();

// The generation of the image the painter works on. Whoever changes that image's pixels
// without changing its address or size raises it, so that a buffer prepared from the
// old pixels is not reused. The buffer's key is size, mode, image address and generation.
void MP_UI_SetCreateMaskImageGeneration(std::uint64_t generation);
std::uint64_t MP_UI_GetCreateMaskImageGeneration();

// The image prepared for the similarity masks: mode 0 a copy, mode 1 the colour
// direction of each pixel (squared channels scaled to unit length); then a box blur
// (kernel 2 below 3 megapixels, 4 below 18, else 6; 2 passes). Reused unchanged while
// the key matches; null (record cleared) when the image is null, a size is below 1 or
// the allocation fails.
std::uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const std::uint16_t* image, int mode);

// Similarity masks around (x, y): reference = mean of the prepared image over the 7 x 7
// pixels around it; a pixel at distance d below h = max(1, trunc(tolerance^2 x 16383))
// gets 65535 x (h - d) / h. Replace mode (combine not 1) writes 0 elsewhere; add mode
// (combine 1) only raises. Results: 0; MP_ZEROPOINTER for a null mask or image;
// MP_NORESOLUTION for a size below 1; MP_OUTOFMEMORY when the engine scratch cannot hold
// width x height x 6 bytes or the prepared image cannot be made.
int MP_UI_CreateMaskAtPosFromColor(int combine, int x, int y, int width, int height, std::uint16_t* mask,
                                   const std::uint16_t* image, float tolerance);
int MP_UI_CreateMaskAtPosFromLuminance(int combine, int x, int y, int width, int height, std::uint16_t* mask,
                                       const std::uint16_t* image, float tolerance);
// kind 0 luminance, 1 colour; -99 for another kind.
int MP_UI_CreateMaskAtPos(int kind, int combine, int x, int y, int width, int height, std::uint16_t* mask,
                          const std::uint16_t* image, float tolerance);

// Flood fill: f = (opacity & 65535) - 192 (0 when not positive). Pixels with a mask value
// of at least f are barriers; the seed gets f whatever its value, and every free pixel
// 4-connected to it through free pixels gets f. Results: 0; MP_ZEROPOINTER for a null
// mask; MP_NORESOLUTION for a size below 1 or a seed outside the mask (nothing written);
// MP_OUTOFMEMORY when the engine scratch cannot hold the cell map (nothing written).
int MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, std::uint16_t* mask, int opacity);
