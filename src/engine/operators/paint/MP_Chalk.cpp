// Chalk drawing: the despeckled photograph's colours turned into bright chalk, its edges
// stamped as circular dabs whose size and strength follow the edge strength, the dabs grained
// by a paper texture (8-bit, slots 510..513, green read) and laid over tinted paper that may
// show a little of the photograph.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/denoise/MP_DeNoiseEdgeKernels.h"
#include "engine/denoise/MP_DeNoiseVariance.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{
using CChalkControls = MP_Controls::ChalkPaint;
constexpr SKernelRows kChalkRows = MP_rowsOf(CChalkControls::all);
constexpr int kPaperSlot = 510;

// D = max(D, v), whichever band gets there first.
void raiseToChalk(std::uint16_t& cell, std::uint16_t v)
{
    std::atomic_ref<std::uint16_t> d(cell);
    std::uint16_t old = d.load(std::memory_order_relaxed);
    while (old < v && !d.compare_exchange_weak(old, v, std::memory_order_relaxed))
    {
    }
}
} // namespace

// The work planes pass from step to step: A holds the despeckled photograph and later the result,
// B the chalk colours, C the edge strength, D the dabs. Each pass needs the finished output of the
// one before, so their order is fixed. The effect is built outside destination and handed over at
// the end.
int MP_calcPixelChalkPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                           int dstBpp, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const int q = static_cast<int>(controls[CChalkControls::paper] * 3.0f + 0.05f);
    // Contrast 0 gives an exponent of 0.9, contrast 1 gives 0.25, which lifts weak edges strongly.
    const float gamma = (1.0f - std::sqrt(controls[CChalkControls::contrast])) * 0.65f + 0.25f;
    const float longer = static_cast<float>(std::max(width, height));
    // The largest dab radius, for full edge strength. With a longer side of 4000 it is 80 pixels
    // at size 0 and 40 at size 1; below 350 pixels the floor of 7 takes over.
    const float dabScale =
        std::max(7.0f, 0.02f * longer) * ((1.0f - controls[CChalkControls::size]) * 0.5f + 0.5f);
    // Repeats of the paper across the longer side: 2 at size 0, 22 at size 1, so smaller dabs go
    // with finer grain.
    float grainScale = controls[CChalkControls::size] * 20.0f + 2.0f;
    if (q == 1 || q == 2) grainScale *= 0.4f;
    const int k = std::clamp(static_cast<int>(controls[CChalkControls::brightness] * 16384.0f), 0, 16384);
    const float a = controls[CChalkControls::image];
    const float paper[3] = {controls[CChalkControls::paperColour],
                            controls.at(CChalkControls::paperColour, 1),
                            controls.at(CChalkControls::paperColour, 2)};

    const SFrameTexture texture =
        MP_FrameTexture(MP_FrameTextureSlot(kPaperSlot, controls[CChalkControls::paper], 3), 3);
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> imageA(pixels * 3), imageB(pixels * 3), planeC(pixels), planeD(pixels);
    MP_CurveTable curve;
    // A private copy, so the settings written for the despeckling do not reach the caller's
    // params, which the final step still needs.
    auto despeckle = std::make_unique<MP_Params>(*params);
    if (!texture || !imageA || !imageB || !planeC || !planeD || !curve) return MP_OUTOFMEMORY;
    std::uint16_t* A = imageA.get();
    std::uint16_t* B = imageB.get();
    std::uint16_t* C = planeC.get();
    std::uint16_t* D = planeD.get();

    // Despeckle (its result is the photograph the chalk starts from, whatever it answers).
    using Despeckle = MP_Controls::DeNoiseMinMax;
    const auto minMax = MP_controlsOf(*despeckle);
    // Full strength, with six masking points at 0, 0.2 and so on up to 1, all of value 1.
    minMax[Despeckle::strength] = 1.0f;
    for (int i = 0; i < 6; ++i)
        minMax.at(Despeckle::masking, 2 * i) = 0.2f * static_cast<float>(i),
                                          minMax.at(Despeckle::masking, 2 * i + 1) = 1.0f;
    minMax.row(Despeckle::layer)[0] = 0.0f;
    minMax.row(Despeckle::layer)[1] = 100.0f;
    // The caller's geometry is kept out of this inner step; it goes in once, with params, at the
    // final step.
    std::fill(minMax.row(Despeckle::geometry), minMax.row(Despeckle::geometry) + MP_MAX_PARAMETERSETS, 0.0f);
    // A starts as the photograph, so whatever the despeckling leaves unwritten still holds picture
    // data.
    std::memcpy(A, source, MP_artImageBytes(width, height));
    if (const int status =
            MP_calcPixelDeNoiseMinMax(width, height, source, A, srcBpp, dstBpp, despeckle.get());
        status != MP_SUCCESS)
        return status;

    // Chalk colours: lifted towards white, largest channel at 65535.
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                 {
                                     float w[3];
                                     // The 1 added to each channel keeps black from giving a zero
                                     // length or a zero maximum, both divisors below. With k = 0,
                                     // (1000, 500, 0) becomes (1001, 501, 1) and ends near (65535,
                                     // 32800, 65). With k = 16384 all channels are equal and the
                                     // chalk is white.
                                     for (int c = 0; c < 3; ++c)
                                         w[c] = static_cast<float>(
                                                    ((std::int64_t(A[3 * i + c]) * (16384 - k) + std::int64_t(k) * 65535) >> 14) + 1) /
                                                65535.0f;
                                     const float n = 1.0f / std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
                                     for (float& v : w)
                                         v *= n;
                                     const float m = std::max({w[0], w[1], w[2]});
                                     for (int c = 0; c < 3; ++c)
                                         B[3 * i + c] = static_cast<std::uint16_t>(std::min(w[c] * (65535.0f / m), 65535.0f));
                                 }
                             });
    float* table = curve.get();
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            // Subtracting 0.2 drops weak edges altogether, and dividing by 0.8 brings the top back
            // to full range. With gamma 0.5, strengths up to 0.04 of the range give 0 and 0.25
            // gives 0.375. With gamma 0.9 the cut lies near 0.167, with 0.25 at 0.0016.
            for (int i = first; i < end; ++i)
                table[i] = std::max(0.0f, std::pow(static_cast<float>(i) / 65535.0f, gamma) - 0.2f) / 0.8f * 65535.0f;
        });
    // Edge strength: the mean difference of the channel sums to the eight neighbours.
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 // Reads A across band borders, which works because this pass
                                 // writes only C.
                                 auto sum = [&](int x, int y)
                                 {
                                     const std::uint16_t* p = A + (std::int64_t(y) * width + x) * 3;
                                     return int(p[0]) + int(p[1]) + int(p[2]);
                                 };
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         const int S = sum(x, y);
                                         int total = 0;
                                         // Neighbours beyond the border are clamped to the nearest
                                         // pixel, so the picture's edge itself does not count as
                                         // an edge.
                                         for (int j = -1; j <= 1; ++j)
                                             for (int i = -1; i <= 1; ++i)
                                                 if (i != 0 || j != 0)
                                                     total += std::abs(S - sum(std::clamp(x + i, 0, width - 1),
                                                                               std::clamp(y + j, 0, height - 1)));
                                         // Shift and division give the mean over eight neighbours
                                         // and three channels, a valid index into the table. A
                                         // black pixel beside a white column has three differing
                                         // neighbours: 589815 >> 3 is 73726, and a third of that
                                         // is 24575.
                                         const int e = std::min((total >> 3) / 3, 65535);
                                         C[std::int64_t(y) * width + x] = static_cast<std::uint16_t>(table[e]);
                                     }
                             });
    // Dabs: cones of height f and radius d f / 65535; overlapping dabs keep the highest value.
    std::fill(D, D + pixels, std::uint16_t(0));
    MP_FrameRunRowPassesWith(height, 1,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         const int f = C[std::int64_t(y) * width + x];
                                         // The radius follows the strength as well as the height
                                         // does: with dabScale 20, f = 32768 gives r = 10. Edges
                                         // too weak for a radius of one pixel leave no dab.
                                         const int r = static_cast<int>(dabScale * (static_cast<float>(f) * (1.0f / 65535.0f)));
                                         if (r < 1) continue;
                                         const float inv = 1.0f / static_cast<float>(r * r);
                                         // Dabs are cut off at the picture's border. Rows outside
                                         // y0..y1 are still painted, hence the atomic raise.
                                         for (int j = std::max(-r, -y); j <= std::min(r, height - 1 - y); ++j)
                                             for (int i = std::max(-r, -x); i <= std::min(r, width - 1 - x); ++i)
                                             {
                                                 const int d2 = i * i + j * j;
                                                 // Beyond the radius the falloff would turn negative,
                                                 // and the cast to 16 bits would make it a large
                                                 // value.
                                                 if (d2 >= r * r) continue;
                                                 // The falloff is quadratic: with f = 32768 and r =
                                                 // 10, a pixel 5 away gets 0.75 of f, 24576.
                                                 const int v = static_cast<int>(static_cast<float>(f) * (1.0f - static_cast<float>(d2) * inv));
                                                 raiseToChalk(D[std::int64_t(y + j) * width + x + i],
                                                              static_cast<std::uint16_t>(v));
                                             }
                                     }
                             });
    // Paper grain, repeated grainScale times across the longer side and centred.
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    // Both axes are scaled by the longer side, so the grain keeps its proportions in pictures that
    // are not square.
    const float step = grainScale * tw / longer;
    const float u0 = -0.5f * grainScale * tw;
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                 {
                                     const float v = grainScale * th * (static_cast<float>(y) / longer - 0.5f);
                                     // u restarts in every row, so what the additions accumulate
                                     // does not depend on the band split. It begins negative and
                                     // relies on the sampler's wrap-around.
                                     float u = u0;
                                     std::uint16_t* row = D + std::int64_t(y) * width;
                                     for (int x = 0; x < width; ++x, u += step)
                                     {
                                         const int g = MP_sampleRGB8GreenBilinearSeamless(u, v, texture.width, texture.height,
                                                                                         texture.bytes());
                                         // The grain can only darken a dab: g = 32768 halves it.
                                         row[x] = static_cast<std::uint16_t>((std::int64_t(row[x]) * (g >> 2)) >> 14);
                                     }
                                 }
                             });
    // Grain lowers the peaks, so the strongest dab is stretched back to full range. This needs the
    // maximum of the whole picture, hence the step between the band passes. With M = 40000, a
    // value of 20000 becomes 32767.
    const std::uint16_t M = pixels > 0 ? *std::max_element(D, D + pixels) : 0;
    // With no dabs at all the divisor is 0.001 instead of zero, and D stays zero: plain paper.
    const float s = 1.0f / (M > 0 ? static_cast<float>(M) / 65535.0f : 0.001f);
    for (std::int64_t i = 0; i < pixels; ++i)
        D[i] = static_cast<std::uint16_t>(std::min(s * static_cast<float>(D[i]), 65535.0f));
    // Chalk over the paper, which shows the photograph by a.
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 // The chalk and edge passes are done with A, so it can take the
                                 // result. The photograph showing through is the source, not the
                                 // despeckled picture. With u = 0.5, chalk 60000, paper 0.2 and a
                                 // = 0, the sample is 30000 + 6553.5, stored as 36553.
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                 {
                                     const float u = static_cast<float>(D[i]) / 65535.0f;
                                     for (int c = 0; c < 3; ++c)
                                     {
                                         const float v = u * static_cast<float>(B[3 * i + c]) +
                                                         (1.0f - u) * (paper[c] * 65535.0f * (1.0f - a) +
                                                                       a * static_cast<float>(source[3 * i + c]));
                                         A[3 * i + c] = static_cast<std::uint16_t>(std::clamp(v, 0.0f, 65535.0f));
                                     }
                                 }
                             });

    MP_artFinishEffect(source, A, destination, width, height, params, kChalkRows, 0);
    return MP_SUCCESS;
}
