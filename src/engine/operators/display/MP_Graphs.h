#pragma once
// Small graphs and option previews drawn by the engine into caller-owned ARGB32
// buffers (rows of stride pixels, every written pixel opaque): the histogram graph,
// the options window's quality, optimisation and luminance previews, the white-balance
// bar and the style hue field with its reverse search. Single-threaded, fixed colours.

#include <cstdint>

// A line of trunc(length) points (at most height) in the colour, clipped. 0; -2
// without destination.
int MP_UI_DrawLine(uint32_t* dst, int stride, int width, int height, float x1, float y1, float x2, float y2,
                   int red, int green, int blue);

// Histogram of a 16-bit RGB source as a graphWidth x graphHeight picture: background,
// dotted grid, the shown channels as tinted fill and curves. The channel flags and
// cumulative are non-zero to switch on; fullGrid 1 draws every grid line, otherwise
// only the outer ones. A graph narrower or lower than 5 pixels has no inner grid
// lines. 0; -2 when source or destination is missing (a null source still draws the
// empty graph) or the graph has no pixels; -1 when a counter array cannot be allocated.
int MP_UI_DrawGraph(const uint16_t* src, uint32_t* dst, int stride, int srcWidth, int srcHeight,
                    int graphWidth, int graphHeight, int luminance, int red, int green, int blue,
                    int cumulative, int fullGrid);

// Superellipse with exponent 2 / x on white axes. 0; -2 without destination.
int MP_UI_CalcQualityPreview(uint32_t* dst, int width, int height, int stride, float x);
// Grey ramp under the curve 1 - t^p. 0; -2 without destination.
int MP_UI_CalcOptimizePreview(uint32_t* dst, int width, int height, int stride, float p);
// The colour wheel. 0; -2 without destination.
int MP_UI_CalcLuminanceWheelPreview(uint32_t* dst, int width, int height, int stride);
// The colour wheel as grey under the weights (raw slider values); greys above 255 show
// as white. 0; -2 without destination.
int MP_UI_CalcLuminanceBarPreview(uint32_t* dst, int width, int height, int stride, float a, float b,
                                  float c);
// Colour temperatures from start to end Kelvin with a marker; returns the temperature
// at the marker, -2.0 without destination.
float MP_UI_CalcWhiteBalancePreview(uint32_t* dst, int width, int height, int stride, float start, float end,
                                    float position);
// Hue field fading to grey downwards with a marker; returns the field colour under the
// marker as 0xRRGGBB, 0x5F5F5F without destination or with the marker outside.
int MP_UI_CalcStyleColorField(uint32_t* dst, int width, int height, int stride, float markerX, float markerY,
                              int bright);
// The position of a columns x rows grid whose field colour is nearest to the colour
// (0xRRGGBB); (0.5, 0.5) for an empty grid. Nothing without both outputs.
void MP_UI_FindStyleColorPosition(int columns, int rows, int color, int bright, float* x, float* y);
