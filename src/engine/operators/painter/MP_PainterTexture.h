#pragma once
// The painter's two richer mask kinds. Composite masks place an RGB16 picture (mask size)
// over the image with zoom, scroll, aspect and tiling, adjusted in luminance, contrast and
// saturation, and mix it in where the mask is painted. Texture masks project an 8-bit RGB
// texture of the engine's texture slots over the image, distorted by the image's own
// brightness, lit from a slope map of the texture (the UV map) and the image's gradient,
// coloured per channel and mixed in where the mask is painted. The tables a slot is drawn
// with belong to the caller, which fills them for the slot before its kernel.

#include <cstdint>

struct SSePa_PaintData;

// Sampling patterns of the texture kernel by quality 0..4: rows -e..e, widths n(j) of
// the rows, the step between samples.
struct SSePa_SamplingPattern
{
    int rows;      // e
    int widths[5]; // n(j) for j = -e..e
    int samples;
    float step; // d
};
extern const SSePa_SamplingPattern SEPA_SAMPLING_PATTERNS[5];

// Composite luminance table of a slot: T[v] = trunc(65535 x (v / 65535)^p), p from the
// slot's luminance (b = 2 - luminance; b^2 above 1, else (b - 1) x 0.75 + 1).
struct MP_SPCompositeTable
{
    int values[65536];
};
int MP_CalcSPCompositeTable(const SSePa_PaintData* data, int slot, MP_SPCompositeTable* table);

// Contrast and saturation of one colour, integers (1024 = unchanged contrast, 0 = unchanged
// saturation).
void MP_CompositeAdjustColor(int r, int g, int b, int contrast, int saturation, int* outR, int* outG,
                             int* outB);

// The composite kernel over the rectangle (image pixels, x1 and y1 exclusive), with the
// slot's table from MP_CalcSPCompositeTable.
int MP_CalcSPCompositeMask(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1,
                           const int* columnMap, const int* rowMap, const MP_SPCompositeTable* table);

// Gamma tables of the three channels and the specular table of a texture slot.
struct MP_SPPhongTable
{
    float gammaR[65536];
    float gammaG[65536];
    float gammaB[65536];
    float specular[65536];
};
int MP_CalcSPPhongTable(const SSePa_PaintData* data, int slot, MP_SPPhongTable* table);

// The slot's texture as 8-bit RGB, or null: empty slot, index outside 0..1279, or a slot
// that holds another pixel format (the bokeh and grain slots hold 16-bit RGB).
const std::uint8_t* MP_GetSPTexture(int index, int* width, int* height);

// UV map of the slot's texture (channel 0 horizontal slope, 1 grey, 2 vertical slope,
// slopes + 128) in a buffer of the texture step's own, kept until MP_ReleaseSPUVMap, so
// that no other engine operation shares it; null without a usable texture or memory.
std::uint8_t* MP_CalcSPUVMap(const SSePa_PaintData* data, int slot);
void MP_ReleaseSPUVMap();

// The texture kernel over the rectangle, with the slot's tables from MP_CalcSPPhongTable;
// the scratch holds the blurred luminance plane followed by the gradient plane. Writes
// nothing without a usable texture, UV map or tables. The quality is clamped to 0..4. The
// perspective values take no part.
void MP_CalcSPTextureMask(const SSePa_PaintData* data, int slot, int x0, int y0, int x1, int y1, int width,
                          int height, const int* columnMap, const int* rowMap, const std::uint16_t* scratch,
                          const std::uint8_t* uvMap, const MP_SPPhongTable* tables);
