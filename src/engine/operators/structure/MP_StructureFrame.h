#pragma once
// What the structure overlays share: the texture canvas (a slot's texels widened to 16 bits and
// turned about their centre), fitting a canvas into a rectangle of an image-sized layer, the
// hue and saturation shift of a texel, the masking and power-curve tables and the glow overlay
// pipeline that several overlays run with their own values.

#include "engine/MP_KernelFrame.h"
#include "engine/MP_Math.h"
#include "engine/MP_WorkBuffer.h"

#include <cstdint>

struct MP_Params;

// A texel (0..1 per channel) shifted in hue by `hueDegrees` and in saturation by `saturation`.
// A black texel stays black; a grey one keeps its brightness (its hue is 0, so a saturation
// gain tints it red).
MP_float3 MP_shiftHueSaturation(MP_float3 texel, float hueDegrees, float saturation);

// A 16-bit RGB copy of a texture, owned by one call.
struct SStructureCanvas
{
    MP_WorkBuffer<std::uint16_t> texels;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return static_cast<bool>(texels); }
};

// The canvas of an 8-bit RGB texture: each sample v becomes v x 256. False when it cannot be had.
bool MP_structureWidenTexture(const SFrameTexture& texture, SStructureCanvas& canvas);
// The canvas of a 16-bit RGB texture, copied as it is.
bool MP_structureCopyTexture(const SFrameTexture& texture, SStructureCanvas& canvas);

// Turns a 16-bit RGB image in place about its centre: `turn` 0.5 leaves it upright (apart from
// the radial factor 0.9995), 0.75 turns it a quarter; uncovered corners become black. When the
// turn cannot have its work copy the image stays as it was and MP_OUTOFMEMORY is answered.
int MP_structureTurn(std::uint16_t* texels, int width, int height, float turn);

// The rectangle a canvas is fitted into: its edges truncated toward zero from centre and half
// sizes (unclamped; the scaler clamps them to the image).
struct SStructureRect
{
    int left = 0, right = 0, top = 0, bottom = 0;
};
SStructureRect MP_structureRect(float cx, float cy, float halfWidth, float halfHeight);

// Clears the image-sized layer and scales the canvas into the rectangle with the 14-bit bilinear
// sampler. Rows whose texture row lies at or beyond the canvas's last row are left black, and so
// are columns at or before the first and at or beyond the last canvas column, unless
// `everyColumn` is set (the sampler then clamps at the canvas border).
void MP_MT_scaleTextureToRect(const SStructureCanvas& canvas, const SStructureRect& rect, std::uint16_t* layer,
                              int width, int height, bool everyColumn = false);

// The masking table of row `maskingRow` (g_afMaskingLUT) and, into `curve`, (i / 65535)^power.
void MP_calcSplineLUT(int maskingRow, float* curve, float power, MP_Params* params);

// A geometry row kept aside: MP_prepareGeometrySets rewrites the row in place, so a driver that
// prepares it more than once restores it first.
class CStructureGeometryRow
{
public:
    CStructureGeometryRow(MP_Params* params, int row);
    // Restores the row and prepares the geometry sets of the image.
    void prepare(int width, int height);

private:
    MP_Params* m_params;
    int m_row;
    float m_saved[MP_MAX_PARAMETERSETS];
};

// One glow overlay pass: each pixel of `input` gets the hue- and saturation-shifted texel of
// `layer` screened over it at `intensity`, plus the texel times the source raised to the curve
// power, weighted by the masking table; blended (layer type and opacity, geometry of
// `geometryRow`) when `blend` is set. Input and target may be the same image.
struct SGlowOverlayPass
{
    const std::uint16_t* input = nullptr;
    const std::uint16_t* layer = nullptr;
    std::uint16_t* target = nullptr;
    const float* curve = nullptr;
    float intensity = 0.0f;
    float hueTurns = 0.0f; // whole turns
    float saturation = 0.0f;
    float opacity = 1.0f;
    int layerType = 0;
    bool blend = false;
    int geometryRow = 0;
};
void MP_MT_glowOverlayPass(const SGlowOverlayPass& pass, int width, int height, MP_Params* params,
                           bool singlePass = false);

// The values a glow-type overlay hands to the pipeline.
struct SGlowOverlayMember
{
    int slotBase = 0;
    int slotLast = 0;
    float turn = 0.5f;
    float cx = 0.0f, cy = 0.0f;
    enum class Size : std::uint8_t
    {
        Aspect,  // the texture's width spans `span` pixels, its aspect kept
        Stretch, // the texture stretched to stretch x the image
    } size = Size::Aspect;
    float span = 1.0f;    // Aspect: the texture's width spans this many pixels
    float stretch = 1.0f; // Stretch: the texture covers stretch x the image
    bool everyColumn = false; // the light-leak scaler samples every column of the rectangle
    bool singlePass = false;  // one pass over all rows instead of row passes
    float sharpIntensity = 0.0f;
    int blurSize = 0;
    int blurPasses = 1;
    float blurredIntensity = 0.0f;
    float blurredOpacity = 1.0f;
    float hueTurns = 0.0f;
    float saturation = 0.0f;
    float curvePower = 1.0f;
};

// The glow overlay pipeline over an 8-bit texture slot, masking row 7, layer row 8 and geometry
// row 9: the texture widened, turned and fitted into the member's rectangle, laid over the
// image sharp, then blurred and laid over again. MP_OUTOFMEMORY with the destination untouched
// when the slot does not hold 8-bit texels or a work buffer cannot be had.
int MP_structureGlowPipeline(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             MP_Params* params, const SGlowOverlayMember& member);
