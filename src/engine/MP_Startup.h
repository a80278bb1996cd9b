#pragma once
// Engine start-up and shutdown: once per program run, on the GUI thread.

#include <cstdint>

// Kernel sharpeners: largest kernel radius (their tables are sized by it) and the divisor
// of the shorter image side that spaces their similarity samples. Set by start-up.
extern int MP_sharpen_radius_max;
extern int MP_sharpen_sample_divisor;

// Gives every engine setting its start value, fills the lookup tables and the position
// picker's background images, and builds the tables of the colour module and the
// stencil matcher. Call it before any other engine function. texturesPath is copied
// (nothing reads it back); a thread count below 1 counts as 1. Returns the result of
// rendering the fractal background (MP_SUCCESS).
int MP_UI_InitEngine(const char* texturesPath, int threadCount);

// Releases the scratch buffer, the textures, the geometry tables, the preview overlay,
// the painter's create-mask buffer and the selection-mask buffers. A second call finds
// nothing left to free.
void MP_UI_ExitEngine();
