#pragma once
// Display conversion of engine images (16-bit RGB, three samples per pixel, rows back
// to back) into 32-bit ARGB display buffers, and the channel view modes that rewrite
// a result image in place. Each function runs on the caller's thread and returns when
// all of its row bands have finished. The gamma preview and the difference view fill a
// curve table of their own call.

#include <cstdint>

#include "engine/MP_Tasks.h"

// dst (stride = width) = src with each channel the high byte of its sample, alpha 255.
// Nothing happens for a null pointer or a size <= 0.
void MP_MT_ConvertRGB48ToARGB32(int width, int height, const uint16_t* src, uint32_t* dst);

// The source window (x0, y0)-(x1, y1) resampled by nearest neighbour to
// trunc(dstW) x trunc(dstH) pixels (14-bit fixed point along a row), converted plainly
// or, with useGamma, through the engine's display gamma. Single-threaded. The fifth
// argument is not read.
void MP_UI_CalcPreviewARGB32(float dstWidth, float dstHeight, float dstStride, float srcStride, float unused,
                             float x0, float y0, float x1, float y1, const uint16_t* src, uint32_t* dst,
                             int useGamma);

// Channel view modes, in place.
void MP_UI_CalcViewGrey(uint16_t* rgb, int width, int height);          // grey of the luminance
void MP_UI_CalcViewNormalizedRGB(uint16_t* rgb, int width, int height); // unit colour-vector length
void MP_UI_CalcViewChannelR(uint16_t* rgb, int width, int height);      // G = B = R
void MP_UI_CalcViewChannelG(uint16_t* rgb, int width, int height);      // R = B = G
void MP_UI_CalcViewChannelB(uint16_t* rgb, int width, int height);      // R = G = B
// result := 32767 + (curve(reference - result) >> 1) per channel, the curve raising
// small differences by the exponent 1 - amount x 0.75.
void MP_UI_CalcViewDifference(uint16_t* result, const uint16_t* reference, int width, int height,
                              float amount);

// Job records of the band callbacks.
struct MP_ConvertARGB32Job
{
    int width = 0;
    int height = 0;
    const uint16_t* src = nullptr;
    uint32_t* dst = nullptr;
};

struct MP_ViewModeJob
{
    uint16_t* rgb = nullptr;
    const uint16_t* reference = nullptr; // difference view only
    int* table = nullptr;                // difference view only: its curve, MP_LUT_SIZE entries
    int width = 0;
    int height = 0;
};

// Band callbacks: rows [y0, y1) (table entries for the difference table) of the job
// record in args.job.
void MP_MT_ConvertRGB48ToARGB32Band(const MP_MT_BandArgs& args);
void MP_UI_CalcViewGreyBand(const MP_MT_BandArgs& args);
void MP_UI_CalcViewNormalizedRGBBand(const MP_MT_BandArgs& args);
void MP_UI_CalcViewChannelRBand(const MP_MT_BandArgs& args);
void MP_UI_CalcViewChannelGBand(const MP_MT_BandArgs& args);
void MP_UI_CalcViewChannelBBand(const MP_MT_BandArgs& args);
void MP_UI_CalcViewDifferenceBand(const MP_MT_BandArgs& args);
// args.f0 points at the curve's exponent; fills entries [y0, y1) of the job's table.
void MP_UI_CalcViewDifferenceLUTBand(const MP_MT_BandArgs& args);

// Rows [y0, y1) of a width-pixel image converted plainly; single-threaded.
void MP_convertRowsRGB48ToARGB32(const uint16_t* src, uint32_t* dst, int width, int y0, int y1);

// The magnifier: a grid of columns x rows ARGB pixels drawn as cells of
// (width / columns) x (height / rows) display pixels, cell borders grey 46 (the centre
// cell's white), the outer edge of the whole picture white, alpha 255. Nothing happens
// without a buffer or with columns or rows < 1.
void MP_UI_CalcMagnifierGrid(int width, int height, int columns, int rows, const uint32_t* grid,
                             uint32_t* dst);
