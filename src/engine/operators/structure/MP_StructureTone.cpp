// Texture toning: the photograph takes the hues of a turned texture stretched over it at its own
// brightness, mixed in by a strength, drawn toward middle grey in shadows and highlights and
// weighted by the masking curve.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <cmath>

namespace
{
using ToneControls = MP_Controls::StructureTone;
constexpr int kStructureToneMaskingRow = ToneControls::masking.row;
constexpr int kStructureToneLayerRow = ToneControls::layer.row;
constexpr int kStructureToneGeometryRow = ToneControls::geometry.row;

// The middle share of the turned texture that is stretched over the image: 0.95 upright or at a
// whole quarter turn, less in between so the uncovered corners stay outside.
float toneZoom(float turn)
{
    // u is how far the turn lies from a whole quarter, repeating every 0.25. The bracket below
    // rises from 0 at u = 0 to 0.5 at u = 0.125, so an eighth of a turn gives 0.95 - 0.425 =
    // 0.525, while turns of 0.5 and 0.75 give 0.95.
    const float d = std::fabs(turn - 0.5f);
    const float u = std::fmod(d, 0.25f);
    return 0.95f - 0.85f * (0.5f - std::fabs(0.5f - 4.0f * u));
}
} // namespace

int MP_calcPixelStructureTone(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = ToneControls;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture texture = MP_FrameTexture(MP_FrameTextureSlot(140, controls[C::texture], 31), 6);
    SStructureCanvas turned;
    MP_CurveTable maskingTable;
    // The turn works in place, so it gets a private copy of the texture. The steps that can fail
    // come before the pixel pass, so an error leaves destination untouched.
    if (!maskingTable || !MP_structureCopyTexture(texture, turned)) return MP_OUTOFMEMORY;
    const float turn = 1.0f - controls[C::turn];
    // Without its work copy the turn would leave an unturned texture: the run fails instead.
    if (MP_structureTurn(turned.texels.get(), turned.width, turned.height, turn) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_prepareGeometrySets(width, height, kStructureToneGeometryRow, params);
    const float* masking = MP_FrameMaskingTable(kStructureToneMaskingRow, params, maskingTable);
    MP_MT_BandJob job;
    // A result depends on its own source pixel and the texture, not on neighbouring pixels, so the
    // job can write straight to destination.
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kStructureToneLayerRow);
    const bool blend = MP_FrameBlendNeeded(job, params);

    const float k = controls[C::strength];
    // Hue spans -180 to 180 degrees and saturation -1 to 1; both are 0 with their control at 0.5.
    const float hue = 360.0f * (controls[C::hue] - 0.5f), saturation = 2.0f * controls[C::saturation] - 1.0f;
    const float q0 = controls[C::shadows], q1 = controls[C::highlights];
    const float P = toneZoom(turn);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const auto tone = [&](int x, int y, MP_float3 s)
    {
        const float L = lr * s.r + lg * s.g + lb * s.b;
        // The mask follows the photograph's brightness, not the texture's. The & 0xFFFF keeps the
        // index between 0 and 65535.
        const float M = masking[static_cast<int>(65535.0f * L) & 0xFFFF];
        // The window is centred: P = 0.525 reads the texture from 0.2375 to 0.7625 of its width.
        const float tx = (float(x) / float(width) * P + 0.5f * (1.0f - P)) * float(turned.width);
        const float ty = (float(y) / float(height) * P + 0.5f * (1.0f - P)) * float(turned.height);
        MP_float3 t;
        MP_sampleRGB16BilinearVec3(t, tx, ty, turned.width, turned.height, turned.texels.get());
        t = MP_shiftHueSaturation(t, hue, saturation);
        const float Lc = L * (lr * t.r + lg * t.g + lb * t.b);
        // f * L is k times the photograph's brightness over the texture's, so the texel keeps its
        // hue and takes on brightness L: with L = 0.4 and a texel of 0.8 it is halved, then
        // weighted by k. A black pixel or texel makes Lc zero; the division is skipped, and the
        // product is 0 there whatever f is.
        const float f = Lc > 0.0f ? k * L / Lc : k;
        const MP_float3 u{f * L * t.r + (1.0f - k) * s.r, f * L * t.g + (1.0f - k) * s.g,
                          f * L * t.b + (1.0f - k) * s.b};
        // The 0.001 keeps a black pixel from dividing by zero two lines below.
        const float L2 = lr * u.r + lg * u.g + lb * u.b + 0.001f;
        const float q = L2 < 0.5f ? q0 : q1;
        // w moves the brightness toward 0.5: q = 0 all but keeps it, q = 1 takes it to about 0.5.
        // L2 = 0.25 with q = 0.5 gives w = 1.4985.
        const float w = ((q * 0.5f + (1.0f - q) * L2) * 0.999f) / L2;
        // M = 0 returns the photograph's sample, M = 1 the toned one.
        const auto mix = [&](float sc, float uc) { return std::min(sc * (1.0f - M) + w * (uc + 0.001f) * M, 1.0f); };
        return MP_float3{mix(s.r, u.r), mix(s.g, u.g), mix(s.b, u.b)};
    };
    MP_FrameRunRowPassesWith(height, 4,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         if (blend)
                                         {
                                             // Both branches go through tone, so the toning itself
                                             // does not differ; here the blend supplies the pixel
                                             // and takes the result.
                                             MP_FrameBlendPixel(job, params, kStructureToneGeometryRow, x, y,
                                                                [&](MP_float3 s) { return tone(x, y, s); });
                                             continue;
                                         }
                                         const std::int64_t at = (std::int64_t(y) * width + x) * 3;
                                         MP_FrameWritePixel(destination + at,
                                                            tone(x, y, MP_FrameReadPixel(source + at)));
                                     }
                             });
    return MP_SUCCESS;
}
