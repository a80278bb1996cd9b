#pragma once
// Colour module, engine side: the tables its layers select colours with.

#include <cstdint>

// Grid of the colour tables: 128 steps per channel, entry (r, g, b) at
// ((r x 128) + g) x 128 + b for the colour (r / 127, g / 127, b / 127).
constexpr int MP_CM_GRID = 128;
constexpr int MP_CM_GRID_ENTRIES = MP_CM_GRID * MP_CM_GRID * MP_CM_GRID;

// Hue, saturation and value (each trunc(x 65535)) of every grid colour; filled once at
// engine start, read-only afterwards.
extern std::uint16_t g_ausCMHSVTable[MP_CM_GRID_ENTRIES * 3];

inline int MP_CM_GridIndex(int r, int g, int b)
{
    return (r * MP_CM_GRID + g) * MP_CM_GRID + b;
}

// Fills the HSV table. Returns MP_SUCCESS.
int MP_CM_InitHSVTable();
