#pragma once
// Views of tool windows drawn by the engine into caller-owned ARGB32 buffers: the
// benchmark, exposure-map, crop, geometry and texture views, the fitted rectangle of
// the compare and geometry views, the radar's empty state, the sequence player's film
// strip, the caption shadow of the image writer and an 8-bit RGB conversion.
//
// Sources are engine images (16-bit RGB, rows back to back; strides in pixels). A view
// that fits its source shows it whole at its aspect ratio, centred, with the margins in
// the view background colour. Multithreaded members cut their rows into bands on the
// engine's thread pool and return when all are done. The renderers are not reentrant.

#include <cstdint>

// Nearest-neighbour view of the source window (x0, y0)-(x1, y1); single-threaded. The
// fifth float is not read.
void MP_UI_CalcBenchmarkView(float dstWidth, float dstHeight, float dstStride, float srcStride, float unused,
                             float x0, float y0, float x1, float y1, const uint16_t* src, uint32_t* dst);

// The same frame over the weight plane (unsigned) and ghost plane (signed) of one
// image: grey (weight + 2 x signed-curve(ghost)) >> 8, limited to 0..255. The fifth
// float is the source height and is not read.
void MP_UI_CalcExposureMapView(float dstWidth, float dstHeight, float dstStride, float srcStride,
                               float srcHeight, float x0, float y0, float x1, float y1,
                               const uint16_t* weight, const int16_t* ghost, uint32_t* dst);

// The fitted source with everything outside the crop (left, top, right, bottom as
// fractions 0..1) greyed and darkened. With all of the first three results given it
// only computes the fitted rectangle (fractions of the destination). 1 when drawn or
// computed; 0 and every given result -1 without destination or source.
int MP_UI_CalcCropView(int dstWidth, int dstHeight, uint32_t* dst, int srcWidth, int srcHeight,
                       const uint16_t* src, float cropLeft, float cropTop, float cropRight, float cropBottom,
                       float* fitX0, float* fitY0, float* fitX1, float* fitY1);

// Darkens a 16-bit RGB target around the text of a caption: each non-text pixel within
// 5 pixels of the text rectangle by the share of non-text pixels in its 11 x 11 window
// of the mask. A mask pixel (16-bit RGB) is text where its red sample is not 0; the
// mask covers target columns maskLeft..maskRight and rows maskTop..maskBottom (upper
// bounds exclusive).
void MP_UI_PaintTextShadow(uint16_t* target, const uint16_t* mask, int targetWidth, int maskWidth,
                           int maskHeight, int textLeft, int textRight, int textTop, int textBottom,
                           int maskLeft, int maskRight, int maskTop, int maskBottom);

// The fitted rectangle as fractions of the destination (integer and float fit). 1.
int MP_UI_CalcCompareFitRect(int dstWidth, int dstHeight, int srcWidth, int srcHeight, float* fitX0,
                             float* fitY0, float* fitX1, float* fitY1);
int MP_UI_CalcGeometryFitRect(int dstWidth, int dstHeight, int srcWidth, int srcHeight, float* fitX0,
                              float* fitY0, float* fitX1, float* fitY1);

// The fitted source with the selection of the geometry sets given as geometryCount
// 32-bit words (row 0 of a parameter block) laid over it by the overlay opacity. 1 when
// drawn; 0 without buffers or while an engine calculation runs.
int MP_UI_CalcGeometryView(int dstWidth, int dstHeight, uint32_t* dst, int srcWidth, int srcHeight,
                           const uint16_t* src, const int* geometryData, int geometryCount, float opacity);

// The texture of an engine texture slot, fitted. 1 when drawn; 0 for a slot above
// 1279, a null destination or a slot without pixels.
int MP_UI_CalcTextureSlotThumbnail(int dstWidth, int dstHeight, uint32_t* dst, int slot);

// Background with a centre line (the radar's empty state). 0; -2 without destination.
int MP_UI_FillARGB32(uint32_t* dst, int width, int height, int stride);

// Three bytes per pixel: the high bytes of red, green and blue. Nothing happens for a
// null pointer or a size <= 0.
void MP_MT_ConvertRGB48ToRGB24(int width, int height, const uint16_t* src, uint8_t* dst);

// A film strip of thumbnails of the frames (each frameWidth x frameHeight 16-bit RGB)
// spread from the left edge to the right edge, with perforation; with blend the
// thumbnails mix the two frames around their position. 0; -1 when a work buffer cannot
// be allocated (destination untouched); -2 without destination or frames.
int MP_UI_CalcThumbnailStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                             const uint16_t* const* frames, uint32_t* dst, bool blend);
