// Double exposure and projection. The double exposure lays a second picture with its own
// contrast and saturation over the photograph through the masking curve; its first choice is the
// photograph itself, at that picture's size in a plane of the run (the slot keeps its picture).
// The projection throws the photograph onto a surface whose depth enlarges and dims it and whose
// own brightness shows through.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>
#include <cmath>

// Each output pixel mixes its own source pixel with one sample of the second picture, so the
// result goes straight into the destination without a plane in between. When the photograph is its
// own second picture, it is resampled into a separate buffer before the pass writes anything, so
// the samples come from the untouched source even if both pointers name one plane.
int MP_calcPixelStructureDouble(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::StructureDouble;
    const auto controls = MP_controlsOf(params);
    constexpr int kPictureSlot = 280;
    const int slot = MP_FrameTextureSlot(kPictureSlot, controls[C::picture], 11);
    SFrameTexture picture = MP_FrameTexture(slot, 3);
    MP_CurveTable maskingTable;
    if (!picture || !maskingTable) return MP_OUTOFMEMORY;
    const bool photograph = slot == kPictureSlot;
    // Multiplied in 64 bits, because width times height times three can pass the int range for a
    // large picture.
    const std::int64_t pictureSamples = std::int64_t(picture.width) * picture.height * 3;
    // Both buffers ask for zero samples when a stored picture is used, so their allocation is
    // tested only in the photograph case.
    MP_WorkBuffer<std::uint16_t> work(photograph ? pictureSamples : 0);
    MP_WorkBuffer<std::uint8_t> photographBytes(photograph ? pictureSamples : 0);
    if (photograph && (!work || !photographBytes)) return MP_OUTOFMEMORY;
    if (photograph)
    {
        // The photograph at the slot's size, 8 bits (the high bytes), in place of the slot's picture.
        if (const int status = MP_MT_ResampleRGB16Rect(
                float(picture.width), float(picture.height), float(picture.width), float(width),
                float(height), 0.0f, 0.0f, float(width), float(height), source, work.get());
            status != MP_SUCCESS)
            return status;
        std::uint8_t* bytes = photographBytes.get();
        const std::uint16_t* in = work.get();
        // Keeps the high byte of each sample, for example 0xABCD becomes 0xAB, because the pixel
        // pass reads the picture through an 8-bit sampler.
        for (std::int64_t i = 0; i < pictureSamples; ++i)
            bytes[i] = static_cast<std::uint8_t>(in[i] >> 8);
        // From here the picture points into photographBytes, which must therefore live until the
        // pass has ended. Its width and height stay those of the slot, the size the photograph was
        // resampled to.
        picture.data = bytes;
    }
    constexpr int kDoubleMaskingRow = C::masking.row, kDoubleLayerRow = C::layer.row,
                  kDoubleGeometryRow = C::geometry.row;
    MP_prepareGeometrySets(width, height, kDoubleGeometryRow, params);
    const float* masking = MP_FrameMaskingTable(kDoubleMaskingRow, params, maskingTable);
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kDoubleLayerRow);
    // At strength 1 this is 0.75, so a quarter of the photograph remains even where the masking
    // value is 1.
    const float s = 0.75f * controls[C::strength];
    // Contrast 0.5 gives 1 and leaves the picture as it is; 0 flattens it to middle grey and 1
    // doubles each distance from 0.5.
    const float c = 2.0f * controls[C::contrast];
    // Maps 0..1 to a shift of -1..1, with 0.5 as the neutral setting.
    const float saturation = 2.0f * controls[C::saturation] - 1.0f;
    const float px = controls.at(C::position, 0), py = controls.at(C::position, 1);
    const float tw = float(picture.width), th = float(picture.height);
    MP_structurePixelPass(
        job, params, kDoubleGeometryRow, MP_FrameBlendNeeded(job, params),
        [&](int x, int y, MP_float3 S)
        {
            const float M = masking[MP_structureMaskIndex(S, params)];
            // Half the picture each way: p = 1 its left (top) half, 0 its right.
            const float tx = (float(x) * 0.5f / float(width) + (1.0f - px) * 0.5f) * tw;
            // With height 100, th 400 and py 0.5, row 0 reads at 0.25 * 400 = 100 and row 99 at
            // 0.745 * 400 = 298. For a position within 0..1 the fraction stays below 1, so the
            // window does not leave the picture.
            const float ty = (0.5f * float(y) / float(height) + (1.0f - py) * 0.5f) * th;
            MP_float3 T;
            MP_sampleRGB8BilinearVec3(T, tx, ty, picture.width, picture.height, picture.bytes());
            T = MP_shiftHueSaturation(T, 0.0f, saturation);
            // A masking value of 0 returns the photograph's channel unchanged. With M 1, s 0.75, c
            // 1, sc 0.4 and tc 0.8 the result is 0.75 * 0.8 + 0.25 * 0.4 = 0.7.
            const auto mix = [&](float sc, float tc) {
                return std::min(M * (s * ((tc - 0.5f) * c + 0.5f) + sc * (1.0f - s)) + sc * (1.0f - M), 1.0f);
            };
            return MP_float3{mix(S.r, T.r), mix(S.g, T.g), mix(S.b, T.b)};
        });
    return MP_SUCCESS;
}

// Pixels here read the photograph at scaled positions, not at their own, so the result is gathered
// in a plane of its own and copied at the end. Written directly, with source and destination the
// same plane, later pixels would read values already changed.
int MP_calcPixelStructureProjection(int width, int height, const std::uint16_t* source,
                                    std::uint16_t* destination, int, int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::StructureProjection;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture surface = MP_FrameTexture(MP_FrameTextureSlot(340, controls[C::texture], 5), 3);
    if (!surface) return MP_OUTOFMEMORY;
    CStructurePassTarget target(width, height);
    if (!target) return MP_OUTOFMEMORY;
    constexpr int kProjectionLayerRow = C::layer.row, kProjectionGeometryRow = C::geometry.row;
    MP_prepareGeometrySets(width, height, kProjectionGeometryRow, params);
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, target.get(), params, kProjectionLayerRow);
    // Strength 0..1 becomes 0.1..0.9, so both the photograph and the surface keep at least a tenth
    // of the mix.
    const float s = 0.8f * controls[C::strength] + 0.1f;
    // Distance 0 gives about 0.68 and distance 1 gives 0. The lower limit of 0 keeps the square
    // root defined for a negative control.
    const float a = 1.0f - std::sqrt(std::max(0.9f * controls[C::distance] + 0.1f, 0.0f));
    const bool upsideDown = controls[C::upsideDown] > 0.5f;
    const float tw = float(surface.width), th = float(surface.height);
    MP_structurePixelPass(
        job, params, kProjectionGeometryRow, MP_FrameBlendNeeded(job, params),
        [&](int x, int y, MP_float3)
        {
            const float nx = float(x) * (1.0f / float(width)), ny = float(y) / float(height);
            float E, D; // the surface's own brightness and its depth
            MP_sampleRGB8BilinearFloat2(nx * tw, ny * th, surface.width, surface.height, surface.bytes(), &E,
                                        &D);
            // The smaller z is, the larger the photograph appears: with a 0, depth 0 gives z 1 and
            // the whole photograph, while depth 1 gives z 0.5 and its middle half spread over the
            // full image.
            const float z = 1.0f / (D + 1.0f + a);
            // Scales about the centre, so 0.5 stays fixed; nx 0.9 with z 0.5 reads at 0.7.
            float u = (nx - 0.5f) * z + 0.5f, v = (ny - 0.5f) * z + 0.5f;
            // Mirrors both axes, which together make a half turn.
            if (upsideDown) u = 1.0f - u, v = 1.0f - v;
            // Stays black where u or v falls outside the photograph, so that there the sum holds
            // the surface's own light alone.
            MP_float3 I{0.0f, 0.0f, 0.0f};
            if (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)
                MP_sampleRGB16BilinearVec3(I, u * float(width), v * float(height), width, height, source);
            // Ranges from 1 at depth 0 down to 0.5 at depth 1, and dims the finished mix, surface
            // light included.
            const float dim = 0.5f + 0.5f * (1.0f - D);
            return MP_float3{(s * I.r + (1.0f - s) * E) * dim, (s * I.g + (1.0f - s) * E) * dim,
                             (s * I.b + (1.0f - s) * E) * dim};
        });
    target.copyTo(destination);
    return MP_SUCCESS;
}
