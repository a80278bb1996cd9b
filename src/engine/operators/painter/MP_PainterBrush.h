#pragma once
// The painter's edge-aware brush: a stamp of 1414 x 1414 values centred on (707, 707),
// computed from the image under the cursor, five ways of painting it into a grey16 mask,
// and the renderer that turns a mask (or the stamp) into a tinted ARGB32 overlay.
// The stamp and its work planes are module buffers kept between calls: GUI thread only,
// never beside the compositor or the mask tools.

#include <cstdint>

constexpr int MP_BRUSH_STAMP_SIZE = 1414;
constexpr int MP_BRUSH_STAMP_CENTRE = 707;

// The stamp: 0 no paint .. 65535.
std::uint16_t* MP_UI_GetBrushStamp();

// Builds the stamp at image position (x, y): mode 1 casts rays from the centre that lose
// energy on every step and faster across edges, mode 2 grows a region from the centre
// that stops at edges (a paraboloid falling to 0 at the brush radius); any other mode
// keeps the stamp. Brush size, opacity, sensitivity and softness are 0..1 (size and
// opacity are clamped to that range, so the brush always fits the stamp).
// Results: 0; MP_ZEROPOINTER for a null image; MP_NORESOLUTION for a size below 1.
int MP_UI_CalcBrushStamp(int mode, int x, int y, int width, int height, const std::uint16_t* image,
                         float brushSize, float opacity, float sensitivity, float softness);

// value x min(1, sqrt(width x height / 24,000,000)).
float MP_UI_ScaleBrushSizeToImage(float value, int width, int height);

// Paints the stamp centred on mask pixel (x, y) towards target: raising (direction +1)
// only values below it, lowering (-1) only values above it, each covered value moving by
// (stamp >> 3) / 16384 of the way, twice. A null mask does nothing.
void MP_UI_PaintStampTowards(int x, int y, int width, int height, std::uint16_t* mask, int target,
                             int direction);
void MP_UI_PaintMaskAdd(int x, int y, int width, int height, std::uint16_t* mask);
void MP_UI_PaintMaskAddTo(int x, int y, int width, int height, std::uint16_t* mask, int value);
void MP_UI_PaintMaskErase(int x, int y, int width, int height, std::uint16_t* mask);
void MP_UI_PaintMaskEraseTo(int x, int y, int width, int height, std::uint16_t* mask, int value);
// Blends the mask under the stamp toward its local mean (window 9, 11 or 13 pixels by
// image size). Nothing happens for a null mask or without the engine scratch.
void MP_UI_PaintMaskSmooth(int x, int y, int width, int height, std::uint16_t* mask);

// Renders the mask rectangle [x0, x1) x [y0, y1) into the top-left corner of the ARGB32
// output (row stride outputWidth, rows beyond outputHeight or columns beyond outputWidth
// skipped): entry mask >> 8 of 256 tinted grey levels (i / 255)^gamma, alpha equal to the
// level with alphaFlag set, else 255. Nothing for a null mask or output or a size below 1.
void MP_UI_CalcMaskOverlayARGB32(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1,
                                 int outputWidth, int outputHeight, const std::uint16_t* mask,
                                 std::uint32_t* output, int alphaFlag, float gamma, int red, int green,
                                 int blue);
