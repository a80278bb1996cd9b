#pragma once
// Mirroring and flipping a 16-bit RGB image in place with band tasks (group 0, so only
// from the GUI thread): mirror swaps pixel x with width - 1 - x in every row, flip swaps
// row y with height - 1 - y. Bands do nothing while the engine's abort flag is set.
// Both return the result of MP_MT_WaitTasks; MP_ZEROPOINTER for a null image.

#include <cstdint>

int MP_MT_MirrorRGB48(std::uint16_t* image, int width, int height);
int MP_MT_FlipRGB48(std::uint16_t* image, int width, int height);
