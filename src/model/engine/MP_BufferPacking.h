#pragma once
// Rearranging a 16-bit RGB image (width x height pixels of R, G, B samples, rows back to
// back) before it is compressed into a buffer file, and undoing it afterwards. The
// flags select the steps, applied in the order 2, 1, 4, 8 and undone in the order 8, 4,
// 1, 2:
//   2  horizontal delta of each channel (drops the lowest bit of every later sample)
//   1  six byte planes: low bytes of R, G, B, then high bytes of R, G, B
//   4  three channel planes, each transformed by an 8x8 block DCT (quantised)
//   8  as 4, with each plane's coefficients regrouped in zig-zag order (with 8, bit 4
//      adds nothing)
// Only full 8x8 blocks are transformed; samples right of and below them stay raw. A DCT
// coefficient F is stored as trunc(32767.5 + clamp(F, -32767, 32767)).

#include <cstdint>

// Pack or unpack in place; unpacking needs the flags of the packing. Both take their
// one scratch copy (width x height x 6 bytes) before touching the image:
// MP_OUTOFMEMORY when it cannot be had (the image is unchanged), MP_ZEROPOINTER for a
// null image, else MP_SUCCESS. With a task group of 0 ... 31 the steps run in row bands
// of that group (MP_RunRowBands), else on the calling thread; the bytes are the same.
int MP_PackRGB48Buffer(std::uint16_t* image, int width, int height, int flags, int group = -1);
int MP_UnpackRGB48Buffer(std::uint16_t* image, int width, int height, int flags, int group = -1);
// The same with a scratch of at least width x height x 3 samples that the caller holds.
void MP_PackRGB48BufferWith(std::uint16_t* image, int width, int height, int flags, std::uint16_t* scratch,
                            int group = -1);
void MP_UnpackRGB48BufferWith(std::uint16_t* image, int width, int height, int flags, std::uint16_t* scratch,
                              int group = -1);

// Packing and unpacking in one pass over the blocks, for flags that hold 4 or 8 but not 1
// or 2 (MP_PackingInOnePass; else false, and nothing is touched). Into: packed (width x height x 3 samples)
// receives the bytes MP_PackRGB48BufferWith leaves in the image, and the image what
// unpacking them gives back (the transform is not lossless). From: the image receives
// what MP_UnpackRGB48BufferWith makes of packed; packed is not changed. Row bands of the
// task group as above; the bytes are the same either way.
bool MP_PackingInOnePass(int flags);
bool MP_PackRGB48BufferInto(std::uint16_t* image, int width, int height, int flags, std::uint16_t* packed,
                            int group = -1);
bool MP_UnpackRGB48BufferFrom(const std::uint16_t* packed, std::uint16_t* image, int width, int height,
                              int flags, int group = -1);

// Every full 8x8 block of a 16-bit plane into stored coefficients at the same positions
// of dst, and back; other positions of dst are not written. src may be dst.
void MP_ForwardDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height);
void MP_InverseDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height);
