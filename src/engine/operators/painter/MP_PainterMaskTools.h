#pragma once
// Selective painter, engine side: the cached create-mask buffer of the similarity masks.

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
