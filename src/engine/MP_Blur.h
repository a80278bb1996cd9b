#pragma once
// Repeated separable box blurs of RGB16 images, 16-bit planes and float buffers.
//
// Each pass is a horizontal box of 2r + 1 samples followed by a vertical one,
// computed with running sums, so the cost does not depend on the radius; two to
// five passes approximate a Gaussian. Integer members take the mean as
// (m x (S >> 8)) >> 8 with m = 65536 / (2r + 1). The radius is clamped to
// width - 1 before every pass (in both directions).
//
// Results: MP_SUCCESS; MP_OUTOFMEMORY when a work buffer cannot be had (nothing
// written); MP_BLUR_NORESOLUTION (-99) for a width or height not above 0 (RGB
// members). "MT" members run their bands on the task pool; the others run on the
// calling thread. The unnamed int words are not read.

#include <cstdint>

struct MP_Params;

inline constexpr int MP_BLUR_NORESOLUTION = -99;

// RGB16; radius size / passes every pass; later passes read the destination.
// A radius of 0 copies the source into a different destination.
[[nodiscard]] int MP_MT_BlurRGB16BufferKernelSize(int size, int passes, int width, int height,
                                                  const uint16_t* source, uint16_t* destination, int,
                                                  int bytesPerSample);
// The same with the caller's work image (width x height pixels); null gives MP_OUTOFMEMORY.
[[nodiscard]] int MP_MT_BlurRGB16BufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                                            const uint16_t* source, uint16_t* destination,
                                                            int, int, uint16_t* work);
// One horizontal or vertical box of the given radius, source into a different destination.
[[nodiscard]] int MP_MT_BlurRGB16BufferHorizontal(int radius, int width, int height, const uint16_t* source,
                                                  uint16_t* destination, int, int);
[[nodiscard]] int MP_MT_BlurRGB16BufferVertical(int radius, int width, int height, const uint16_t* source,
                                                uint16_t* destination, int, int);
// Samples 0 and 2 of each pixel only; sample 1 of the destination keeps its value.
// Every pass reads the source. In place (source == destination) every row is streamed through
// all the passes, band by band, with the same bytes as the passes one after the other, which
// MP_setBlurStreamedPasses(false) takes instead.
[[nodiscard]] int MP_MT_BlurRGB16GlowBufferKernelSize(int size, int passes, int width, int height,
                                                      const uint16_t* source, uint16_t* destination, int,
                                                      int bytesPerSample);
void MP_setBlurStreamedPasses(bool on);

// Signed 16-bit planes; every pass reads the source.
[[nodiscard]] int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height,
                                                  const int16_t* source, int16_t* destination, int,
                                                  int bytesPerSample);
[[nodiscard]] int MP_MT_BlurShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                                            const int16_t* source, int16_t* destination, int,
                                                            int, int16_t* work);

// Unsigned 16-bit planes; every pass reads the source. The plain member spreads the
// size over the passes: step = ceil(size / passes), each pass takes min(step, rest); in place,
// where no pass's radius is clamped to the width, it streams every row through all the passes
// as the glow blur does (MP_setBlurStreamedPasses).
[[nodiscard]] int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height,
                                                          const uint16_t* source, uint16_t* destination, int,
                                                          int bytesPerSample);
[[nodiscard]] int MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int size, int passes, int width,
                                                                    int height, const uint16_t* source,
                                                                    uint16_t* destination, int, int,
                                                                    uint16_t* work);

// Three floats per pixel; the vertical step divides by (2r + 1)^2, no clamp.
[[nodiscard]] int MP_MT_BlurFloatBufferKernelSize(int size, int passes, int width, int height,
                                                  const float* source, float* destination, int,
                                                  int bytesPerSample);

// MP_BlurFloatBuffer below on the band threads, with the same results. `work`, when given,
// is a plane of width x height floats for the passes' horizontal results (else the blur
// takes one of its own).
[[nodiscard]] int MP_MT_BlurFloatPlane(int size, int passes, int width, int height, const float* source,
                                       float* destination, float* work = nullptr);

// The block of the single-threaded members below: the kernel size in column 0 of row
// MP_BLUR_SIZE_ROW and the pass count in column 0 of row MP_BLUR_PASSES_ROW; they read
// nothing else of it. MP_setBlurBlock writes those two cells and leaves the rest.
inline constexpr int MP_BLUR_SIZE_ROW = 0;
inline constexpr int MP_BLUR_PASSES_ROW = 1;
void MP_setBlurBlock(MP_Params& block, float size, float passes);

// Single-threaded members.
// Signed plane, clamped borders: radius trunc(size / passes).
[[nodiscard]] int MP_BlurShortBuffer(int width, int height, const int16_t* source, int16_t* destination, int,
                                     int bytesPerSample, const MP_Params* params);
// Signed plane wrapping in both directions; radius or pass count below 1 does nothing.
[[nodiscard]] int MP_BlurShortBufferSeamless(int width, int height, const int16_t* source,
                                             int16_t* destination, int, int bytesPerSample,
                                             const MP_Params* params);
// Unsigned plane wrapping in both directions: step = (size + 1) / passes.
[[nodiscard]] int MP_BlurUnsignedShortBuffer(int width, int height, const uint16_t* source,
                                             uint16_t* destination, int, int bytesPerSample,
                                             const MP_Params* params);
// One float per pixel, clamped borders; vertical results below 0 become 0.
[[nodiscard]] int MP_BlurFloatBuffer(int size, int passes, int width, int height, const float* source,
                                     float* destination, int, int bytesPerSample);
