// The firework overlay: a turned firework texture scaled into the image through a field of
// repeatable random offsets (the sparkle) and laid over the photograph three times, sharp,
// slightly blurred and strongly blurred, screened with a power curve and no masking.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>
#include <cstring>

namespace
{
using FireworkControls = MP_Controls::StructureFirework;
constexpr int kFireworkLayerRow = FireworkControls::layer.row;
constexpr int kFireworkGeometryRow = FireworkControls::geometry.row;
// The middle of the code range: when decoded it yields an offset of about 0.00015 texels, in
// effect none.
constexpr std::uint16_t kNoOffset = 16384;

// Two offset codes per texel (horizontal, vertical; 16384 none), each amount n / 1000 of a
// 14-bit random number with a random sign: four numbers of the run's generator per texel.
void fillJitterStructureFirework(MP_RandomGenerator& random, std::uint16_t* field, std::int64_t texels, int n)
{
    for (std::int64_t i = 0; i < texels; ++i)
        for (int k = 0; k < 2; ++k)
        {
            // As n is at most 1000, m is at most 16383 and the code stays within 1..32767. With n
            // 500 a draw of 8000 gives m 4000, stored as 20384 or 12384.
            int m = (n * (random.next() & 0x3FFF)) / 1000;
            // The sign is drawn even when m is 0, so the number of draws does not depend on the
            // values.
            if (random.next() & 1) m = -m;
            // Texels are three samples wide, as the sampler expects; the third sample is not
            // written here.
            field[i * 3 + k] = static_cast<std::uint16_t>(kNoOffset + m);
        }
}

// The canvas scaled into the rectangle, each texel read at its jittered position.
void scaleWithJitter(const SStructureCanvas& canvas, const std::uint16_t* jitter, const SStructureRect& rect,
                     std::uint16_t* layer, int width, int height)
{
    // Black means no light in the overlay, so every texel the loops below skip must already be
    // zero. Six bytes are three 16-bit samples.
    std::memset(layer, 0, std::size_t(width) * height * 6);
    const int left = std::clamp(rect.left, 0, width), right = std::clamp(rect.right, 0, width);
    const int top = std::clamp(rect.top, 0, height), bottom = std::clamp(rect.bottom, 0, height);
    // Past this point the rectangle has a positive width and height, so the divisions below are
    // defined.
    if (right <= left || bottom <= top) return;
    const int cw = canvas.width, ch = canvas.height;
    // The scale uses the unclipped edges; a firework partly outside the image is therefore cut
    // off, not squeezed.
    const float sx = static_cast<float>(double(cw) / double(rect.right - rect.left));
    const float sy = static_cast<float>(double(ch) / double(rect.bottom - rect.top));
    const float lastX = float(cw - 1), lastY = float(ch - 1);
    MP_FrameRunPlanePassWith(bottom - top,
                             [&](int y0, int y1)
                             {
                                 for (int y = top + y0; y < top + y1; ++y)
                                 {
                                     const float ty = float(y - rect.top) * sy;
                                     // Keeps the sample strictly inside the canvas, where the
                                     // lower neighbour exists.
                                     if (!(ty > 0.0f && ty < lastY)) continue;
                                     std::uint16_t* row = layer + std::int64_t(y) * width * 3;
                                     for (int x = left; x < right; ++x)
                                     {
                                         const float tx = sx * float(x - rect.left);
                                         if (!(tx > 0.0f && tx < lastX)) continue;
                                         std::uint16_t jx, jy;
                                         MP_sampleRGB16BilinearPair(tx, ty, cw, ch, jitter, &jx, &jy);
                                         // Decodes the offset to at most about 5 canvas texels
                                         // either way; code 20384 gives 20384 / 32767 * 10 - 5,
                                         // about 1.22.
                                         const float u = tx + (float(jx) / 32767.0f * 10.0f - 5.0f);
                                         const float v = ty + (float(jy) / 32767.0f * 10.0f - 5.0f);
                                         // The offset can push a position that passed the earlier
                                         // tests over the border, so it is tested once more; such
                                         // pixels stay black.
                                         if (!(u > 0.0f && u < lastX && v > 0.0f && v < lastY)) continue;
                                         std::uint16_t* o = row + std::int64_t(x) * 3;
                                         MP_sampleRGB16BilinearShort(u, v, cw, ch, canvas.texels.get(), o,
                                                                     o + 1, o + 2);
                                     }
                                 }
                             });
}
} // namespace

// The texture is widened, turned and scaled into a layer, which is then laid over the photograph
// in three rounds with a blur between them. Each round reads what the last one left in target. The
// destination is written at the very end, so a failed allocation leaves it untouched.
int MP_calcPixelStructureFirework(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = FireworkControls;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(720, controls[C::texture], 17), 3);
    if (!texture) return MP_OUTOFMEMORY;
    const std::int64_t samples = std::int64_t(width) * height * 3;
    const std::int64_t texels = std::int64_t(texture.width) * texture.height;
    // The jitter field has the texture's dimensions, because it is sampled at the same canvas
    // coordinates as the texture.
    MP_WorkBuffer<std::uint16_t> target(samples), layer(samples), jitter(texels * 3);
    MP_CurveTable curve;
    SStructureCanvas canvas;
    if (!target || !layer || !jitter || !curve || !MP_structureWidenTexture(texture, canvas))
        return MP_OUTOFMEMORY;
    CStructureGeometryRow geometry(params, kFireworkGeometryRow);

    // Reaches 1.9 at full intensity and also steers the curve below, whose power then is 1 + 1.2 *
    // 1.9 = 3.28.
    const float a = 1.9f * controls[C::intensity];
    MP_structureTurn(canvas.texels.get(), canvas.width, canvas.height, 1.0f - controls[C::turn]);
    MP_calcSplineLUT(curve.get(), 1.0f + 1.2f * a);

    // Used twice: as the number of reseeds, which selects the pattern, and as the offset amount in
    // thousandths. Sparkle 0.25 gives 250 for both, and 0 gives no offsets at all.
    const int n = std::clamp(static_cast<int>(1000.0f * controls[C::sparkle]), 0, 1000);
    MP_RandomGenerator random(305419896);
    for (int i = 0; i < n; ++i)
    {
        const unsigned a1 = unsigned(random.next()), a2 = unsigned(random.next());
        // Computed unsigned, where a product too large wraps in a defined way; the same overflow
        // in int would be undefined.
        random.reseed(static_cast<int>(a1 * 32768u + a2));
    }
    fillJitterStructureFirework(random, jitter.get(), texels, n);

    const float size = 0.01f + 0.39f * controls[C::size];
    // Fits the texture's width to a share of the longer image side: with 4000 pixels and size 0.4
    // it becomes 1600 wide. The height takes the same scale, so the proportions hold.
    const float s = float(std::max(width, height)) * size / float(texture.width);
    const SStructureRect rect = MP_structureRect(
        float(width) * controls.at(C::position, 0), float(height) * controls.at(C::position, 1),
        float(texture.width) * 0.5f * s, float(texture.height) * 0.5f * s);
    scaleWithJitter(canvas, jitter.get(), rect, layer.get(), width, height);
    MP_reportDriverProgress(0.25f);

    SGlowOverlayPass pass;
    pass.input = source;
    pass.layer = layer.get();
    pass.target = target.get();
    pass.curve = curve.get();
    pass.intensity = a;
    pass.hueTurns = controls[C::hue] - 0.5f;
    pass.saturation = 2.0f * controls[C::saturation] - 1.0f;
    pass.opacity = controls.opacity(C::layer);
    pass.layerType = controls.layerType(C::layer);
    pass.geometryRow = kFireworkGeometryRow;

    // The rows the blurred light may reach: the rectangle's, widened before each blur.
    int stripTop = std::clamp(rect.top, 0, height), stripBottom = std::clamp(rect.bottom, 0, height);
    const int shorter = std::min(width, height);
    // Two and six percent of the shorter side, so 1000 pixels give kernels of 20 and 60. Below 50
    // pixels the first becomes 0 and that blur is skipped.
    const int kernels[2] = {static_cast<int>(float(shorter) * 0.02f),
                            static_cast<int>(float(shorter) * 0.06f)};
    const float progress[2] = {0.5f, 0.75f};
    for (int j = 0; j < 3; ++j)
    {
        // Puts the saved geometry row back and prepares it anew, so each round starts from the
        // same values.
        geometry.prepare(width, height);
        // Decided once, after the first prepare because it reads geometry_needed, and before
        // layerType is cleared for the later rounds.
        if (j == 0) pass.blend = pass.layerType > 0 || pass.opacity < 1.0f || params->geometry_needed != 0;
        MP_MT_glowOverlayPass(pass, width, height, params);
        // Later rounds read and write the same plane, which works because each pixel depends on
        // its own position alone.
        pass.input = target.get();
        pass.layerType = 0;
        // The last round needs no further blur, so there are only two kernels.
        if (j == 2) break;
        const int k = kernels[j];
        // The second blur can spread light the first one already spread, so the strip keeps
        // growing: a top of 300 becomes 280 with kernel 20, then 220 with kernel 60. Rows outside
        // it are black and need no blur.
        stripTop = std::max(0, stripTop - k);
        stripBottom = std::min(height, stripBottom + k);
        if (k > 0 && stripBottom > stripTop)
        {
            std::uint16_t* strip = layer.get() + std::int64_t(stripTop) * width * 3;
            if (MP_MT_BlurRGB16BufferKernelSize(k, 3, width, stripBottom - stripTop, strip, strip, 0, 6) ==
                MP_OUTOFMEMORY)
                return MP_OUTOFMEMORY;
        }
        MP_reportDriverProgress(progress[j]);
    }
    MP_reportDriverProgress(1.0f);
    std::memcpy(destination, target.get(), std::size_t(samples) * 2);
    return MP_SUCCESS;
}
