/*
 * Resamples the channels of an image at slightly different scales, or takes its pixels through two
 * colour matrices. The zoom reads neighbouring source pixels, so it builds its result in the
 * engine's scratch buffer and copies it over only after the whole pass. The matrix conversion
 * needs just the current pixel and writes straight to the destination, in integer arithmetic and
 * without layer or geometry blending.
 */
#include "engine/operators/color/MP_ColorSpace.h"
#include "engine/operators/color/MP_ColorKernels.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// A signed square keeps small slider moves fine: 0 gives -0.025, 0.5 gives 0 and 1 gives +0.025.
float zoomFactor(float v)
{
    const float d = v - 0.5f;
    return 0.1f * MP_sign(d) * d * d;
}
} // namespace

int MP_calcPixelChromaticZoom(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::ChromaticZoom;
    const auto controls = MP_controlsOf(params);
    const float k[3] = {zoomFactor(controls[C::red]), zoomFactor(controls[C::green]),
                        zoomFactor(controls[C::blue])};
    // Only channels set above 0.5 sample farther out than their own position, so only they call
    // for a compensating zoom; the strongest one decides it.
    float M = 0.0f;
    for (const SKernelControl& channel : C::channels)
        if (controls[channel] > 0.5f)
        {
            const float d = (controls[channel] - 0.5f) * 2.0f;
            M = std::max(M, d * d);
        }
    // Dividing the offsets by z pulls the samples inwards. With a channel at 1 and a central
    // centre, the corner has r = 0.5, so s = 1.0125 against z = 1.015 and the sample stays inside
    // the image.
    const float z = 1.0f + 0.015f * M;
    const float cx = controls[C::centre] * float(width), cy = controls.at(C::centre, 1) * float(height);
    // Two bytes for each 16-bit sample.
    const std::uint64_t bytes = MP_toneImageSamples(width, height) * 2;
    auto* work = static_cast<std::uint16_t*>(MP_GetBuffer(bytes));
    if (work == nullptr) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    const float D = std::sqrt(float(width) * float(width) + float(height) * float(height));
    using Sampler = float (*)(float, float, int, int, const std::uint16_t*);
    constexpr Sampler kSample[3] = {&MP_sampleChannel16BilinearR, &MP_sampleChannel16BilinearG,
                                    &MP_sampleChannel16BilinearB};
    // Turns the pixel index into a position, measures its distance from the centre as a share of
    // the image diagonal and samples each channel at its own scaled position.
    auto resampled = [&](std::int64_t i)
    {
        const int x = int(i % width), y = int(i / width);
        const float dx = float(x) - cx, dy = float(y) - cy;
        const float r = std::sqrt(dx * dx + dy * dy) / D;
        float out[3];
        for (int c = 0; c < 3; ++c)
        {
            const float s = k[c] * r + 1.0f;
            const float X = cx + dx * s / z, Y = cy + dy * s / z;
            // A position outside the image yields 0 for that channel alone; the others keep their
            // samples.
            out[c] = X >= 0.0f && X < float(width) && Y >= 0.0f && Y < float(height)
                         ? kSample[c](X, Y, width, height, source)
                         : 0.0f;
        }
        return MP_float3{out[0], out[1], out[2]};
    };
    // The pass writes to the scratch buffer, so the source stays intact while later pixels still
    // sample it.
    const STonePass pass =
        MP_toneBeginPass(width, height, source, work, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 8, [&](const std::uint16_t*, std::uint16_t* d, std::int64_t i)
        { MP_FrameWritePixel(d, resampled(i)); }, [&](MP_float3, std::int64_t i) { return resampled(i); });
    std::memcpy(destination, work, bytes);
    return MP_SUCCESS;
}

// The matrices are applied one after the other rather than multiplied together. An identity
// coefficient becomes 1024, so a sample of 1000 is 4000 after the first matrix and 1000 again
// after the second.
int MP_calcPixelColorSpaceConversion(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                     int, int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // 10-bit coefficients, truncated toward zero; the intermediate keeps two more bits.
    using C = MP_Controls::ColorSpaceConversion;
    const auto controls = MP_controlsOf(params);
    const float* matrixA = controls.row(C::matrixA);
    const float* matrixB = controls.row(C::matrixB);
    std::int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i)
    {
        a[i] = static_cast<std::int64_t>(matrixA[i] * 1024.0f);
        b[i] = static_cast<std::int64_t>(matrixB[i] * 1024.0f);
    }
    MP_toneSinglePass(height,
                      [&](int y0, int y1)
                      {
                          const std::int64_t end = std::int64_t(y1) * width * 3;
                          for (std::int64_t i = std::int64_t(y0) * width * 3; i < end; i += 3)
                          {
                              // The three samples are read before the first write, so a pixel can
                              // be converted in place. The intermediate is not clamped: the second
                              // matrix can still bring a value outside the range back into it.
                              const std::int64_t R = source[i], G = source[i + 1], B = source[i + 2];
                              std::int64_t t[3];
                              for (int r = 0; r < 3; ++r)
                                  t[r] = (a[3 * r] * R + a[3 * r + 1] * G + a[3 * r + 2] * B) >> 8;
                              for (int r = 0; r < 3; ++r)
                                  destination[i + r] = static_cast<std::uint16_t>(std::clamp<std::int64_t>(
                                      (b[3 * r] * t[0] + b[3 * r + 1] * t[1] + b[3 * r + 2] * t[2]) >> 12, 0, 65535));
                          }
                      });
    return MP_SUCCESS;
}
