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
// The shift of an overlay's texel: a black texel stays as it is; with a saturation gain the
// shifted texel is drawn back toward the texel by the texel's brightness, so bright light
// keeps its whiteness.
MP_float3 MP_structureShiftTexel(MP_float3 texel, float hueDegrees, float saturation);
// The masking table's index of a source pixel (0..1): its luminance on the 16-bit scale.
int MP_structureMaskIndex(MP_float3 s, const MP_Params* params);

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

// Into `curve` (i / 65535)^power; into `curve2` (when given) (i / 65535)^power2, in one
// table pass. (The kernels take their "Maskierung" tables with MP_FrameMaskingTable.)
void MP_calcSplineLUT(float* curve, float power, float* curve2 = nullptr, float power2 = 1.0f);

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
    // The light window's second curve: where there is no light the source goes through it,
    // y = M (t + (1 - t) C2(x) + t C(x)) + (1 - M) x.
    const float* curve2 = nullptr;
    const float* masking = nullptr; // the run's "Maskierung" table; without, the weight is 1 everywhere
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
    float texture = 0.0f; // the texture slider, 0..1 over the slots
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
    float curve2Power = 0.0f; // above 0: the light window's pass with its second curve
    int maskingRow = 7;
    int layerRow = 8;
    int geometryRow = 9;
};

// The glow overlay pipeline over an 8-bit texture slot with the member's masking, layer and
// geometry rows: the texture widened, turned and fitted into the member's rectangle, laid over the
// image sharp, then blurred and laid over again. MP_OUTOFMEMORY with the destination untouched
// when the slot does not hold 8-bit texels or a work buffer cannot be had.
int MP_structureGlowPipeline(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             MP_Params* params, const SGlowOverlayMember& member);

// A structure overlay's pixel pass over all rows (row passes, progress after every
// `progressCadence`-th): effect(x, y, s) gives the result over the source pixel s (0..1). Without
// `blend` it is written clamped to job.destination; with it, laid over the source with the job's
// layer type and opacity and the geometry sets of `geometryRow`.
template <class Effect>
void MP_structurePixelPass(const MP_MT_BandJob& job, const MP_Params* params, int geometryRow, bool blend,
                           Effect&& effect, int progressCadence = 4)
{
    MP_FrameRunRowPassesWith(job.height, progressCadence,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < job.width; ++x)
                                     {
                                         if (blend)
                                         {
                                             MP_FrameBlendPixel(job, params, geometryRow, x, y,
                                                                [&](MP_float3 s) { return effect(x, y, s); });
                                             continue;
                                         }
                                         const std::int64_t at = (std::int64_t(y) * job.width + x) * 3;
                                         MP_FrameWritePixel(job.destination + at,
                                                            effect(x, y, MP_FrameReadPixel(job.source + at)));
                                     }
                             });
}

// The image a pass writes while it reads other pixels of the source than its own: a work image
// of the image's size, copied to the destination once the pass is done.
class CStructurePassTarget
{
public:
    CStructurePassTarget(int width, int height)
        : m_samples(std::int64_t(width) * height * 3), m_image(m_samples)
    {
    }
    explicit operator bool() const { return static_cast<bool>(m_image); }
    std::uint16_t* get() const { return m_image.get(); }
    void copyTo(std::uint16_t* destination) const;

private:
    std::int64_t m_samples;
    MP_WorkBuffer<std::uint16_t> m_image;
};
