#pragma once
// The position picker's pictures: the colour wheel in both directions, the view
// renderer for the picker's modes (position, line, three points, curve, colour) and its
// drawing helpers on 16-bit RGB buffers. Single-threaded; the view renderer uses the
// engine's scratch buffer and must not overlap another engine call.

#include <cstdint>

// Colour of the wheel position (x, y), both 0..1 with the centre at (0.5, 0.5) and the
// rim at distance 0.5: the angle gives the hue (red at the top, growing clockwise on
// screen), the distance d from the centre (rim = 1) the saturation and 1 - d the value.
// White at the centre, black on and outside the rim. Writes red, green and blue 0..1.
void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b);

// The wheel position (steps of 1/256) whose colour is nearest to (r, g, b), components
// 0..1: a 64 x 64 coarse grid, then the 9 x 9 positions around the best; the first of
// equal candidates in row order wins. Null outputs are skipped.
void MP_UI_ColorWheelRGBToPos(float r, float g, float b, float* x, float* y);

// Renders the picker's picture for its mode flags from its 256 values into pOut
// (width x height ARGB32): background or the stretched source image, then the grid and
// point markers of a position (marker type 0 cross, 1 sun, 2 fractal, 3 horizon), the
// line through two points, the triangle of three points, the curve over a tone-mapped
// copy with a colour ramp (curve colour code 0..7), or the colour wheel with the chosen
// colour. 0; -2 when pOut is null or the work buffer cannot be obtained.
int MP_UI_CalcPositionPickerView(int srcWidth, int srcHeight, const uint16_t* pSrc, int width, int height,
                                 uint32_t* pOut, const float* pfValues, int bgR, int bgG, int bgB, int bFill,
                                 int bDrawImage, int bPosition, int bLine, int bThreePoints, int bSpline,
                                 int bColour, int iPositionType, int iCurveColour, int bGradation);

// Drawing helpers on a 16-bit RGB buffer of width x height pixels (rows of stride
// pixels where a stride is given, else of width). Everything is clipped to the picture.

// A (2 radius + 1)-pixel square marker with cut corners, border 0x3FFF and inside
// 0xFFFF; the centre is kept at least one pixel inside the picture.
void MP_DrawPickerHandle(int cx, int cy, int width, int height, int stride, int radius, uint16_t* buffer);
// The same blended over the picture by the opacity (in 1/256 steps).
void MP_DrawPickerHandleBlend(int cx, int cy, int width, int height, int stride, int radius, uint16_t* buffer,
                              float opacity);
// n + 1 dotted horizontal and vertical lines: 0xBFFF on the picture's border, halfway
// toward 0xBFFF inside.
void MP_DrawPickerGrid(uint16_t* buffer, int width, int height, int stride, int n);
// A grid of 5 divisions, the six-knot curve of values (sampled three times per column,
// coloured by range and tinted by the colour code) and its six knots. 0; -2 for a null
// buffer.
int MP_DrawPickerSpline(uint16_t* buffer, int width, int height, int stride, const float* values,
                        int colourCode);
// A line of trunc(length) pixels at the centres of its unit steps. 0; -2 for a null buffer.
int MP_DrawLineRGB16(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1, int r,
                     int g, int b);
// The same pixels mixed with the colour by the opacity, rounded to the nearest value.
int MP_DrawLineRGB16Blend(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int r, int g, int b, float opacity);
// The same points, each as a 3 x 3 block.
int MP_DrawThickLineRGB16(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int r, int g, int b);
