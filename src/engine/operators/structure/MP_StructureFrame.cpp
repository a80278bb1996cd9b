/*
 * Supplies the steps from which the overlay operators are built: colour shifting, the masking
 * index, loading and turning a texture, scaling it into a layer, and laying that layer over an
 * image. The glow pipeline joins them: it widens and turns a texture, scales it into a layer as
 * large as the image, lays it sharp over the photograph, blurs it and lays it over the result
 * again. Intermediate images live in planes of the run, and the destination is filled last. The
 * geometry row is saved before use and restored before each prepare, so repeated passes start from
 * equal values.
 */
#include "engine/operators/structure/MP_StructureFrame.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blend.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Converts to hue, saturation and value, adds the shifts and converts back. For (1, 0.5, 0) with
// 120 degrees: hue 30 becomes 150, sector 2 with f 0.5, and the result is (0, 1, 0.5).
MP_float3 MP_shiftHueSaturation(MP_float3 texel, float hueDegrees, float saturation)
{
    const float r = texel.r, g = texel.g, b = texel.b;
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    float d = mx - mn;
    if (d <= 0.0f) d = 0.001f;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    if (mx != 0.0f)
    {
        s = d / mx;
        if (mx == r)
            h = 60.0f * ((g - b) / d);
        else if (mx == g)
            h = 60.0f * ((b - r) / d + 2.0f);
        else
            h = 60.0f * ((r - g) / d + 4.0f);
        // Red as the maximum with blue above green gives a negative angle: (1, 0, 0.5) yields -30,
        // which becomes 330.
        if (h < 0.0f) h += 360.0f;
        v = std::clamp(mx, 0.0f, 1.0f);
    }
    float s2 = s + saturation;
    if (s2 > 1.0f)
        s2 = 1.0f;
    else if (!(s2 >= 0.001f))
        s2 = 0.001f;
    // One correction each way is enough for shifts of up to a full turn.
    float h2 = h + hueDegrees;
    if (h2 < 0.0f) h2 += 360.0f;
    if (h2 >= 360.0f) h2 -= 360.0f;
    const float sector = h2 * 0.016666666f;
    const float kf = std::floor(sector);
    const float f = sector - kf;
    const float p = v * (1.0f - s2), q = v * (1.0f - s2 * f), t = v * (1.0f - s2 * (1.0f - f));
    switch (static_cast<int>(kf))
    {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    case 5: return {v, p, q};
    default: return texel;
    }
}

// Wraps the plain shift for overlay texels, so that bright ones keep their colour when the
// saturation is raised.
MP_float3 MP_structureShiftTexel(MP_float3 o, float hueDegrees, float saturation)
{
    // The shift would return black for black as well; leaving early saves that work on the empty
    // part of a layer.
    if (!(o.r > 0.0f || o.g > 0.0f || o.b > 0.0f)) return o;
    const MP_float3 shifted = MP_shiftHueSaturation(o, hueDegrees, saturation);
    if (!(saturation > 0.0f)) return shifted;
    // The brighter the texel, the more of its own colour it keeps. Without this, raising the
    // saturation would tint white red, because grey texels have hue 0: a shift of 0.5 would turn
    // (1, 1, 1) into about (1, 0.5, 0.5).
    const float a = 0.33333f * (o.r + o.g + o.b);
    return {o.r * a + shifted.r * (1.0f - a), o.g * a + shifted.g * (1.0f - a),
            o.b * a + shifted.b * (1.0f - a)};
}

int MP_structureMaskIndex(MP_float3 s, const MP_Params* params)
{
    const float l = params->lumr * s.r + params->lumg * s.g + params->lumb * s.b;
    // Luminance 1 gives the last entry, 65535. The mask keeps the index inside a table of 65536
    // entries even when the weighted sum runs over.
    return static_cast<int>(65535.0f * l) & 0xFFFF;
}

void CStructurePassTarget::copyTo(std::uint16_t* destination) const
{
    // The destination must hold as many 16-bit samples as the pass target, and must not overlap
    // it.
    std::memcpy(destination, m_image.get(), std::size_t(m_samples) * 2);
}

// Returns false for an empty texture or a failed allocation, and sets the canvas size only after
// both tests have passed, so size and texels agree.
bool MP_structureWidenTexture(const SFrameTexture& texture, SStructureCanvas& canvas)
{
    const std::int64_t samples = std::int64_t(texture.width) * texture.height * 3;
    if (!texture || !canvas.texels.allocate(samples)) return false;
    canvas.width = texture.width;
    canvas.height = texture.height;
    const std::uint8_t* in = texture.bytes();
    std::uint16_t* out = canvas.texels.get();
    // The byte moves to the high half, so 255 becomes 65280, a little below full white.
    for (std::int64_t i = 0; i < samples; ++i)
        out[i] = static_cast<std::uint16_t>(in[i] << 8);
    return true;
}

// The counterpart for textures whose samples already have 16 bits, with the same results on
// failure; here the samples are copied unchanged.
bool MP_structureCopyTexture(const SFrameTexture& texture, SStructureCanvas& canvas)
{
    const std::int64_t samples = std::int64_t(texture.width) * texture.height * 3;
    if (!texture || !canvas.texels.allocate(samples)) return false;
    canvas.width = texture.width;
    canvas.height = texture.height;
    std::memcpy(canvas.texels.get(), texture.samples(), std::size_t(samples) * 2);
    return true;
}

int MP_structureTurn(std::uint16_t* texels, int width, int height, float turn)
{
    // The same plane serves as input and output, so the unturned texels are gone afterwards.
    return MP_MT_PolarWarpRGB16(width, height, texels, texels, turn, 0.5f, 0.0f, 0.5f, 0.5f, 0);
}

SStructureRect MP_structureRect(float cx, float cy, float halfWidth, float halfHeight)
{
    // The limits keep the conversion to int in range, and also the difference of two edges, which
    // is at most 2,000,000,000 and still fits an int. Fractions are cut toward zero, so 10.7
    // becomes 10 and -0.5 becomes 0.
    const auto edge = [](float v) { return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f)); };
    return {edge(cx - halfWidth), edge(cx + halfWidth), edge(cy - halfHeight), edge(cy + halfHeight)};
}

// Fills the layer from the canvas inside the rectangle and leaves it black elsewhere. With
// everyColumn set, the columns at the canvas's left and right borders are sampled too; otherwise
// they stay black.
void MP_MT_scaleTextureToRect(const SStructureCanvas& canvas, const SStructureRect& rect, std::uint16_t* layer,
                              int width, int height, bool everyColumn)
{
    std::memset(layer, 0, std::size_t(width) * height * 6);
    // Only the loop bounds are clipped. Scale and offset use the full rectangle, so a part outside
    // the image is cut off without distorting the rest.
    const int left = std::clamp(rect.left, 0, width), right = std::clamp(rect.right, 0, width);
    const int top = std::clamp(rect.top, 0, height), bottom = std::clamp(rect.bottom, 0, height);
    if (right <= left || bottom <= top) return;
    const float sx = static_cast<float>(double(canvas.width) / double(rect.right - rect.left));
    const double rowScale = double(canvas.height) / double(rect.bottom - rect.top);
    const std::uint16_t* texels = canvas.texels.get();
    MP_FrameRunPlanePassWith(bottom - top,
                             [&](int y0, int y1)
                             {
                                 for (int y = top + y0; y < top + y1; ++y)
                                 {
                                     const float ty = static_cast<float>(double(y - rect.top) * rowScale);
                                     // The last canvas row is excluded, because a bilinear sample
                                     // there would need the row below it.
                                     if (!(ty >= 0.0f && ty < float(canvas.height - 1))) continue;
                                     std::uint16_t* row = layer + std::int64_t(y) * width * 3;
                                     for (int x = left; x < right; ++x)
                                     {
                                         const float tx = float(x - rect.left) * sx;
                                         if (!everyColumn && !(tx > 0.0f && tx < float(canvas.width - 1))) continue;
                                         std::uint16_t* o = row + std::int64_t(x) * 3;
                                         MP_sampleRGB16BilinearShort(tx, ty, canvas.width, canvas.height, texels, o,
                                                                     o + 1, o + 2);
                                     }
                                 }
                             });
}

// Fills one or two power tables in the same pass; a null curve2 means the second one is not
// wanted. Every entry depends on its index and the power alone, so the ranges can be filled in any
// order.
void MP_calcSplineLUT(float* curve, float power, float* curve2, float power2)
{
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            MP_powDoubleEntries(curve, first, end, double(power));
            if (curve2 != nullptr) MP_powDoubleEntries(curve2, first, end, double(power2));
        });
}

CStructureGeometryRow::CStructureGeometryRow(MP_Params* params, int row) : m_params(params), m_row(row)
{
    // The copy must be taken before the first prepare, since it is the state to which each later
    // prepare returns.
    std::memcpy(m_saved, params->p[row], sizeof m_saved);
}

void CStructureGeometryRow::prepare(int width, int height)
{
    // Restoring comes first, so the geometry is computed from the original row and not from what
    // an earlier prepare or pass left there.
    std::memcpy(m_params->p[m_row], m_saved, sizeof m_saved);
    MP_prepareGeometrySets(width, height, m_row, m_params);
}

namespace
{
// The overlay's result over one source pixel.
struct SGlowPixel
{
    const SGlowOverlayPass& pass;
    const MP_Params* params;
    MP_float3 operator()(MP_float3 s, const std::uint16_t* texel) const
    {
        // Brings the layer's texel to 0..1 and the hue from turns to degrees, so 0.25 turns become
        // 90.
        const MP_float3 o =
            MP_structureShiftTexel({texel[0] / 65535.0f, texel[1] / 65535.0f, texel[2] / 65535.0f},
                                   360.0f * pass.hueTurns, pass.saturation);
        // Without a masking table the overlay counts in full at every pixel.
        const float M = pass.masking != nullptr ? pass.masking[MP_structureMaskIndex(s, params)] : 1.0f;
        const auto channel = [&](float x, float oc)
        {
            // Screens the light over the pixel and adds a share of the curve value. With M 1, no
            // second curve, x 0.5, t 0.4 and c 0.25 the sum is 0.4 + 0.3 + 0.1 = 0.8. Where the
            // layer is black, t is 0 and x remains, or its curve2 value if there is one.
            const float t = pass.intensity * oc;
            // The index is clamped because x may leave 0..1, while the table has entries for that
            // range alone.
            const int i = static_cast<int>(65535.0f * std::clamp(x, 0.0f, 1.0f));
            const float c = pass.curve[i];
            const float rest = pass.curve2 != nullptr ? pass.curve2[i] : x;
            return std::min(M * (t + rest * (1.0f - t) + t * c) + x * (1.0f - M), 1.0f);
        };
        return {channel(s.r, o.r), channel(s.g, o.g), channel(s.b, o.b)};
    }
};
} // namespace

// Input and layer are read at the position being written, so input and target may be the same
// plane, as they are in every pass after the first.
void MP_MT_glowOverlayPass(const SGlowOverlayPass& pass, int width, int height, MP_Params* params, bool singlePass)
{
    MP_MT_BandJob job;
    job.width = width;
    job.height = height;
    job.source = pass.input;
    job.destination = pass.target;
    job.layerType = pass.layerType;
    job.layerOpacity = pass.opacity;
    const SGlowPixel pixel{pass, params};
    const auto rows = [&](int y0, int y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < width; ++x)
            {
                const std::int64_t at = (std::int64_t(y) * width + x) * 3;
                if (pass.blend)
                    MP_FrameBlendPixel(job, params, pass.geometryRow, x, y,
                                       [&](MP_float3 s) { return pixel(s, pass.layer + at); });
                else
                    MP_FrameWritePixel(pass.target + at, pixel(MP_FrameReadPixel(pass.input + at), pass.layer + at));
            }
    };
    if (singlePass)
        MP_FrameRunPlanePassWith(height, rows);
    else
        MP_FrameRunRowPassesWith(height, 0, rows);
}

// Runs two overlay passes, sharp then blurred, with the settings of member. Errors return before
// the final copy, so the destination keeps its content unless the whole run succeeds.
int MP_structureGlowPipeline(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             MP_Params* params, const SGlowOverlayMember& member)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int maskingRow = member.maskingRow, layerRow = member.layerRow, geometryRow = member.geometryRow;
    const SFrameTexture texture =
        MP_FrameTexture(MP_FrameTextureSlot(member.slotBase, member.texture, member.slotLast), 3);
    if (!texture) return MP_OUTOFMEMORY;
    const std::int64_t samples = std::int64_t(width) * height * 3;
    MP_WorkBuffer<std::uint16_t> target(samples), layer(samples);
    MP_CurveTable curve, curve2(member.curve2Power > 0.0f), masking;
    SStructureCanvas canvas;
    // The second curve is optional; a missing table counts as a failure only when its power asks
    // for one.
    if (!target || !layer || !curve || (member.curve2Power > 0.0f && !curve2) || !masking ||
        !MP_structureWidenTexture(texture, canvas))
        return MP_OUTOFMEMORY;
    CStructureGeometryRow geometry(params, geometryRow);

    MP_structureTurn(canvas.texels.get(), canvas.width, canvas.height, member.turn);
    const float* maskingTable = MP_FrameMaskingTable(maskingRow, params, masking);
    MP_calcSplineLUT(curve.get(), member.curvePower, curve2.get(), member.curve2Power);

    float halfWidth, halfHeight;
    const float tw = float(texture.width), th = float(texture.height);
    if (member.size == SGlowOverlayMember::Size::Aspect)
    {
        // One scale for both axes, so span is the final width: a texture of 800 by 400 with span
        // 1600 gets half sizes of 800 and 400.
        const float s = member.span / tw;
        halfWidth = tw * 0.5f * s;
        halfHeight = th * 0.5f * s;
    }
    else
    {
        // The texture's own size cancels out, so the rectangle follows the image: width 1000 with
        // stretch 1.2 gives a half width of 600.
        halfWidth = tw * 0.5f * (float(width) * member.stretch / tw);
        halfHeight = th * 0.5f * (member.stretch * float(height) / th);
    }
    MP_MT_scaleTextureToRect(canvas, MP_structureRect(member.cx, member.cy, halfWidth, halfHeight), layer.get(),
                             width, height, member.everyColumn);
    MP_reportDriverProgress(0.25f);

    SGlowOverlayPass pass;
    pass.input = source;
    pass.layer = layer.get();
    pass.target = target.get();
    pass.curve = curve.get();
    pass.curve2 = curve2.get();
    pass.masking = maskingTable;
    pass.intensity = member.sharpIntensity;
    pass.hueTurns = member.hueTurns;
    pass.saturation = member.saturation;
    pass.layerType = static_cast<int>(params->p[layerRow][0]);
    // The row stores opacity in percent, the pass expects 0..1.
    pass.opacity = params->p[layerRow][1] * 0.01f;
    pass.geometryRow = geometryRow;
    geometry.prepare(width, height);
    // Must follow prepare, as it reads geometry_needed. Any layer type above 0, reduced opacity or
    // geometry calls for the blending path.
    pass.blend = pass.layerType > 0 || pass.opacity < 1.0f || params->geometry_needed != 0;
    MP_MT_glowOverlayPass(pass, width, height, params, member.singlePass);
    MP_reportDriverProgress(0.5f);

    // With no blur size or no passes the layer stays sharp, and the second overlay uses it as it
    // is.
    if (member.blurSize > 0 && member.blurPasses > 0 &&
        MP_MT_BlurRGB16BufferKernelSize(member.blurSize, member.blurPasses, width, height, layer.get(), layer.get(),
                                        0, 6) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    MP_reportDriverProgress(0.75f);

    // The second pass works on the first one's result in place, as a plain layer of type 0 with
    // its own intensity and opacity.
    pass.input = target.get();
    pass.intensity = member.blurredIntensity;
    pass.opacity = member.blurredOpacity;
    pass.layerType = 0;
    geometry.prepare(width, height);
    MP_MT_glowOverlayPass(pass, width, height, params, member.singlePass);
    MP_reportDriverProgress(1.0f);
    std::memcpy(destination, target.get(), std::size_t(samples) * 2);
    return MP_SUCCESS;
}
