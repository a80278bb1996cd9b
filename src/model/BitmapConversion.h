#pragma once
// Conversion of image-file bitmaps into the engine's 16-bit RGB planes. Every converter
// maps plane row y to bitmap scan line (height - 1 - y), since the library stores the
// bottom row first.

#include <FreeImage.h>

#include <cstdint>

// Multithreaded converters; pitch is the bitmap's scan-line size in bytes.
// FIT_RGB16: exact copy.
void MP_MT_ConvertRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                               std::uint16_t* destination);
// 8-bit bitmaps of 24 or 32 bits per pixel: each sample becomes value x 256.
void MP_MT_ConvertRGB24ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch,
                               std::uint16_t* destination);
// FIT_RGBF: stretched from the picture's minimum to maximum (see FloatRange).
void MP_MT_ConvertRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination);

// Converts any supported bitmap into a 16-bit RGB plane of the bitmap's size. Threaded
// conversion uses the converters above for 8-bit, 16-bit RGB and float RGB bitmaps.
// Unsupported types convert nothing.
void ConvertBitmapToRGB48(FIBITMAP* bitmap, std::uint16_t* destination, bool threaded);
