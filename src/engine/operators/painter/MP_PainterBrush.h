#pragma once
// The painter's edge-aware brush: a stamp of 1414 x 1414 values centred on (707, 707),
// computed from the image under the cursor, five ways of painting it into a grey16 mask,
// and the renderer that turns a mask (or the stamp) into a tinted ARGB32 overlay.
// The stamp and its work planes belong to a brush state its painter holds and passes to
// every call: two painters never meet, on one thread or two.

#include <cstdint>

constexpr int MP_BRUSH_STAMP_SIZE = 1414;
constexpr int MP_BRUSH_STAMP_CENTRE = 707;

// One painter's brush: the stamp and the planes it is built from (the image patch under
// the cursor, its edge map, the region marks and the edge cost curve), about 22 MB taken
// through MP_Alloc by the first call that needs them and kept, between dabs, until the
// state is released or destroyed. A fresh stamp is all 0. One call at a time uses a state;
// the band tasks of that call share it.
class MP_BrushState
{
public:
    MP_BrushState() = default;
    ~MP_BrushState();
    MP_BrushState(const MP_BrushState&) = delete;
    MP_BrushState& operator=(const MP_BrushState&) = delete;

    // Takes the planes unless they are held (the stamp all 0); false when the allocation fails.
    bool reserve();
    // Frees the planes; the next call that needs them takes them anew.
    void release();
    bool holdsPlanes() const { return m_block != nullptr; }

    std::uint16_t* stamp() const { return m_stamp; }       // 1414 x 1414, null without planes
    std::uint16_t* patch() const { return m_patch; }       // RGB48 of the stamp's size
    std::uint16_t* edge() const { return m_edge; }         // largest neighbour difference
    std::uint8_t* region() const { return m_region; }      // 0 open, 1 outside, 2 reached
    std::uint16_t* edgeCost() const { return m_edgeCost; } // 65536 entries
    // The sensitivity exponent the edge cost curve holds (-1 none yet).
    float& edgeCostFor() { return m_edgeCostFor; }

private:
    void* m_block = nullptr;
    std::uint16_t* m_stamp = nullptr;
    std::uint16_t* m_patch = nullptr;
    std::uint16_t* m_edge = nullptr;
    std::uint8_t* m_region = nullptr;
    std::uint16_t* m_edgeCost = nullptr;
    float m_edgeCostFor = -1.0f;
};

// The stamp of the brush, its planes taken if needed: 0 no paint .. 65535. Null when the
// planes cannot be had.
std::uint16_t* MP_UI_GetBrushStamp(MP_BrushState& brush);

// Builds the stamp at image position (x, y): mode 1 casts rays from the centre that lose
// energy on every step and faster across edges, mode 2 grows a region from the centre
// that stops at edges (a paraboloid falling to 0 at the brush radius); any other mode
// keeps the stamp. Brush size, opacity, sensitivity and softness are 0..1 (size and
// opacity are clamped to that range, so the brush always fits the stamp).
// Results: 0; MP_ZEROPOINTER for a null image; MP_NORESOLUTION for a size below 1;
// MP_OUTOFMEMORY when the brush's planes cannot be had.
int MP_UI_CalcBrushStamp(MP_BrushState& brush, int mode, int x, int y, int width, int height,
                         const std::uint16_t* image, float brushSize, float opacity, float sensitivity,
                         float softness);

// value x min(1, sqrt(width x height / 24,000,000)).
float MP_UI_ScaleBrushSizeToImage(float value, int width, int height);

// Paints the stamp centred on mask pixel (x, y) towards target: raising (direction +1)
// only values below it, lowering (-1) only values above it, each covered value moving by
// (stamp >> 3) / 16384 of the way, twice. A null mask, or a brush without planes, does
// nothing.
void MP_UI_PaintStampTowards(const MP_BrushState& brush, int x, int y, int width, int height,
                             std::uint16_t* mask, int target, int direction);
void MP_UI_PaintMaskAdd(const MP_BrushState& brush, int x, int y, int width, int height, std::uint16_t* mask);
void MP_UI_PaintMaskAddTo(const MP_BrushState& brush, int x, int y, int width, int height,
                          std::uint16_t* mask, int value);
void MP_UI_PaintMaskErase(const MP_BrushState& brush, int x, int y, int width, int height,
                          std::uint16_t* mask);
void MP_UI_PaintMaskEraseTo(const MP_BrushState& brush, int x, int y, int width, int height,
                            std::uint16_t* mask, int value);
// Blends the mask under the stamp toward its local mean (window 9, 11 or 13 pixels by
// image size). Nothing happens for a null mask, a brush without planes or without the
// engine scratch.
void MP_UI_PaintMaskSmooth(const MP_BrushState& brush, int x, int y, int width, int height,
                           std::uint16_t* mask);

// Renders the mask rectangle [x0, x1) x [y0, y1) into the top-left corner of the ARGB32
// output (row stride outputWidth, rows beyond outputHeight or columns beyond outputWidth
// skipped): entry mask >> 8 of 256 tinted grey levels (i / 255)^gamma, alpha equal to the
// level with alphaFlag set, else 255. Nothing for a null mask or output or a size below 1.
void MP_UI_CalcMaskOverlayARGB32(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1,
                                 int outputWidth, int outputHeight, const std::uint16_t* mask,
                                 std::uint32_t* output, int alphaFlag, float gamma, int red, int green,
                                 int blue);
