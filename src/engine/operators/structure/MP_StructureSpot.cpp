// The light spot: a texture brightened or darkened by a power curve, centred on a square canvas,
// turned, scaled into a square around a chosen point and added to the image in the spot's colour.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
constexpr int kCanvas = 1174;      // side of the spot canvas
// A texture of 1099 texels leaves 37 empty ones at its left and top and 38 at its right and
// bottom.
constexpr int kLargestTexture = 1099; // texels a side that fit the canvas with a margin
using SpotControls = MP_Controls::StructureSpot;
constexpr int kStructureSpotLayerRow = SpotControls::layer.row;
constexpr int kStructureSpotGeometryRow = SpotControls::geometry.row;
} // namespace

int MP_calcPixelStructureSpot(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = SpotControls;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(740, controls[C::texture], 23), 3);
    // Turning larger textures away keeps ox and oy from going negative, so the row copy below
    // stays inside the canvas.
    if (!texture || texture.width > kLargestTexture || texture.height > kLargestTexture)
        return MP_OUTOFMEMORY;
    const std::int64_t samples = std::int64_t(width) * height * 3;
    // The picture is built in target and destination is written only by the closing copy, so the
    // early returns leave it untouched.
    MP_WorkBuffer<std::uint16_t> target(samples), layer(samples);
    MP_WorkBuffer<int> texelCurve(65536);
    SStructureCanvas canvas;
    if (!target || !layer || !texelCurve || !canvas.texels.allocate(std::int64_t(kCanvas) * kCanvas * 3))
        return MP_OUTOFMEMORY;
    canvas.width = canvas.height = kCanvas;

    // The side of the spot as a multiple of the longer image side, from 0.01 to 3. For 4000 by
    // 3000 pixels and a size of 0.5, t is 1.505 and half comes out as 3010 pixels.
    const float t = 0.01f + 2.99f * controls[C::size];
    // This comes down to the control less 0.125, so a control of 0.125 gives no turn.
    const float turn = 1.0f - ((1.0f - controls[C::turn]) + 0.125f);
    // Negative controls are raised to 0, because a fractional power of a negative number is not a
    // number.
    const float a = std::pow(std::max(controls[C::intensity], 0.0f), 0.8f);
    // e runs from 1 to 4 for a control from 0 to 1, so the curve does not brighten a texel: with e
    // = 2 a half-bright sample falls to a quarter.
    const float e = 1.0f + 3.0f * std::pow(std::max(controls[C::curve], 0.0f), 0.75f);
    const float colour[3] = {controls.at(C::colour, 0), controls.at(C::colour, 1), controls.at(C::colour, 2)};

    int* curve = texelCurve.get();
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
                curve[i] = static_cast<int>(65535.0f * static_cast<float>(std::pow(double(i) / 65535.0, double(e))));
        });

    // The texture centred on the canvas, each sample through the texel curve.
    std::uint16_t* c = canvas.texels.get();
    // The six bytes are three 16-bit channels. Texels around the texture must be black, since the
    // layer is added to the picture and black adds nothing.
    std::memset(c, 0, std::size_t(kCanvas) * kCanvas * 6);
    const int ox = (kCanvas - texture.width) / 2, oy = (kCanvas - texture.height) / 2;
    const std::uint8_t* in = texture.bytes();
    for (int y = 0; y < texture.height; ++y)
    {
        const std::uint8_t* row = in + std::int64_t(y) * texture.width * 3;
        std::uint16_t* out = c + (std::int64_t(oy + y) * kCanvas + ox) * 3;
        // The shift makes an 8-bit sample an index into the 16-bit curve: 255 becomes 65280, so
        // the highest entries are not reached.
        for (int i = 0; i < texture.width * 3; ++i)
            out[i] = static_cast<std::uint16_t>(curve[row[i] << 8] & 0xFFFF);
    }
    MP_structureTurn(c, kCanvas, kCanvas, turn);

    const float s = float(std::max(width, height)) * t / float(kCanvas);
    // 587 is half of kCanvas, so the two must change together.
    const float half = 587.0f * s;
    MP_MT_scaleTextureToRect(canvas,
                             MP_structureRect(float(width) * controls.at(C::position, 0),
                                              float(height) * controls.at(C::position, 1), half, half),
                             layer.get(), width, height);
    MP_reportDriverProgress(0.4f);

    MP_prepareGeometrySets(width, height, kStructureSpotGeometryRow, params);
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, target.get(), params, kStructureSpotLayerRow);
    const bool blend = MP_FrameBlendNeeded(job, params);
    // The weights are fixed point, with 32767 for one and a shift by 15 after each product. The
    // largest product, 65535 * 32767, still fits a signed 32-bit int.
    const int ca = static_cast<int>(32767.0f * a);
    int cc[3];
    for (int k = 0; k < 3; ++k)
        cc[k] = static_cast<int>(32767.0f * std::clamp(colour[k], 0.0f, 1.0f));
    const std::uint16_t* o = layer.get();
    std::uint16_t* out = target.get();
    MP_FrameRunRowPassesWith(
        height, 0,
        [&](int y0, int y1)
        {
            for (std::int64_t i = std::int64_t(y0) * width * 3; i < std::int64_t(y1) * width * 3; i += 3)
            {
                if (!blend)
                {
                    // A full layer sample at full colour and intensity adds 65531, because both
                    // shifts round down. The sum is capped, as wrapping would turn bright pixels
                    // dark.
                    for (int k = 0; k < 3; ++k)
                        out[i + k] = static_cast<std::uint16_t>(
                            std::min(int(source[i + k]) + ((ca * ((int(o[i + k]) * cc[k]) >> 15)) >> 15), 65535));
                    continue;
                }
                // i counts samples, not pixels: with a width of 4, sample 27 lies in row 2, column
                // 1.
                const int y = int(i / (std::int64_t(width) * 3)), x = int(i / 3 % width);
                MP_FrameBlendPixel(job, params, kStructureSpotGeometryRow, x, y,
                                   [&](MP_float3 px)
                                   {
                                       const auto ch = [&](int k, float v)
                                       { return std::min(a * (o[i + k] / 65535.0f) * colour[k] + v, 1.0f); };
                                       return MP_float3{ch(0, px.r), ch(1, px.g), ch(2, px.b)};
                                   });
            }
        });
    MP_reportDriverProgress(0.9f);
    std::memcpy(destination, out, std::size_t(samples) * 2);
    MP_reportDriverProgress(1.0f);
    return MP_SUCCESS;
}
