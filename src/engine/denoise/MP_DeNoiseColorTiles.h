#pragma once
// The plain pixel pass of the colour denoise in tiles.
//
// The tasks of the pass claim tiles of the image one by one. A task converts the
// samples that the windows of its tile reach once into planes of its own work
// storage (red, green and blue as floats, the luminance as ints) and sums the
// windows of eight neighbouring pixels at a time from them, each pixel in its own
// lane, the neighbours visited and added in the window's order with the same
// single-precision operations as one pixel at a time: the result does not depend on
// the tiles, the thread count or the instruction set. The inner loops exist for
// AVX2 and in portable code.

#include <cstddef>
#include <cstdint>

struct MP_EdgeAwareJob;
struct MP_Params;
struct MP_WindowSums;

// What the kernel does one pixel at a time: a pixel whose window may leave the image,
// one whose window stays inside, and the end of an inside pixel (index i, centre
// luminance lc) from its window sums.
struct MP_DeNoiseColorPixels
{
    void (*clipped)(const MP_EdgeAwareJob& job, int x, int y) = nullptr;
    void (*inside)(const MP_EdgeAwareJob& job, int x, int y) = nullptr;
    void (*finish)(const MP_EdgeAwareJob& job, std::ptrdiff_t i, int lc, const MP_WindowSums& sums) = nullptr;
};

// Tiles reach at most this many rows and columns beyond their pixels.
constexpr int MP_DENOISE_COLOR_TILE_REACH = 64;

// Computes every pixel of job.result with MP_thread_count tasks (the calling thread
// is one of them and reports the progress). With avx2 the vector unit sums the
// windows where the processor has it. False, with nothing written, when the window
// reaches farther than the tiles or the work storage cannot be had: the caller then
// runs its ordinary pass.
bool MP_runDeNoiseColorTiles(const MP_EdgeAwareJob& job, const MP_DeNoiseColorPixels& pixels, bool avx2);
