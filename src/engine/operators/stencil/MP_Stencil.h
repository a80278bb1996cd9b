#pragma once
// Stencil tool, engine side: the matcher's quality settings and its colour-direction table.

#include <cstdint>

// Rings compared per direction, and the inner ring factor, outer ring factor and
// direction density of the matcher (start-up sets the "good" quality: 5; 0.75, 1.0, 0.25).
extern int g_iStencilCircleCount;
extern float g_fStencilMatchParams[3];

// Unit colour direction of each 5-bit colour, packed 0x00RRGGBB; a pixel's entry is
// [c0 >> 11][c1 >> 11][c2 >> 11]. Filled once at engine start.
constexpr int MP_STENCIL_DIRECTION_STEPS = 32;
extern std::int32_t g_iStencilColorDirection[MP_STENCIL_DIRECTION_STEPS * MP_STENCIL_DIRECTION_STEPS *
                                             MP_STENCIL_DIRECTION_STEPS];

void MP_InitStencilColorDirectionTable();
