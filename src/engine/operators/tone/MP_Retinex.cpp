/*
 * Compares each sample's logarithm with the mean logarithm of its surroundings, blurred at up to
 * five widths, and mixes the outcome back into the source. The entry points lead to one run
 * function, which builds the masking table, lets the RGB or the luminance core fill a result
 * image, and then blends that image into the destination. The cores share a set of work planes and
 * a recursive Gaussian whose cost does not grow with the blur width. Every parallel step waits for
 * its tasks, so a step may rely on the whole output of the one before. Progress is reported within
 * the base and span found at the start.
 */
#include "engine/operators/tone/MP_Retinex.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <immintrin.h>
#include <cmath>
#include <vector>

namespace
{
// Both Retinex kernels have the same controls.
using CRetinexControls = MP_Controls::RetinexControls;
constexpr int kRetinexGeometryRow = CRetinexControls::geometry.row;
// Bounds both the band array in retinexTasks and the line buffers in SRetinexCore, which are
// indexed by task number.
constexpr int kRetinexMaxTasks = 32;

// The tasks of a core pass: T = MP_thread_count (1..32), task i over [N i / T, N (i + 1) / T),
// fn(task, first, end); then wait.
template <class F> void retinexTasks(std::int64_t count, F&& fn)
{
    struct SBand
    {
        F* fn;
        std::int64_t first;
        std::int64_t end;
        int task;
    };
    const int tasks = std::clamp(MP_thread_count, 1, kRetinexMaxTasks);
    // The tasks hold pointers to these records and to fn, both of which live in the caller's
    // frames, so the wait at the end must come before the return.
    SBand bands[kRetinexMaxTasks];
    for (int i = 0; i < tasks; ++i)
    {
        // Neighbouring bands share their boundary, so nothing is skipped or done twice: 10 items
        // over 4 tasks give 0..2, 2..5, 5..7 and 7..10.
        const std::int64_t first = count * i / tasks;
        const std::int64_t end = std::min(count * (i + 1) / tasks, count);
        bands[i] = {&fn, first, end, i};
        // With fewer items than tasks some bands are empty and start no task.
        if (end <= first) continue;
        MP_MT_BandArgs args;
        args.job = &bands[i];
        MP_MT_StartTask(
            [](const MP_MT_BandArgs& a)
            {
                const auto& b = *static_cast<const SBand*>(a.job);
                (*b.fn)(b.task, b.first, b.end);
            },
            args);
    }
    MP_MT_WaitTasks();
}

void retinexProgress(float base, float fraction, float span)
{
    progressSetValue(MP_progress_stage, base + fraction * span);
}

// Work memory and steps of one core run. plane1 holds the plane being blurred and is overwritten
// by each blur, plane2 holds the half-done blur, and acc gathers the logarithms, three floats per
// pixel. allocate must succeed before any other method is called.
struct SRetinexCore
{
    int width = 0;
    int height = 0;
    float* acc = nullptr;
    MP_WorkBuffer<float> plane1, plane2, lines;
    int lineLength = 0;
    bool lanes = false; // eight lines at a time (MP_calcRecursiveGaussLines8)

    bool allocate(int w, int h)
    {
        width = w;
        height = h;
        const std::int64_t pixels = std::int64_t(w) * h;
        // Long enough for a row or a column, plus the three padding samples the recursion needs at
        // one end.
        lineLength = std::max(w, h) + 3;
        lanes = MP_FrameHasAvx2();
        acc = static_cast<float*>(MP_GetBuffer(std::uint64_t(pixels) * 3 * sizeof(float)));
        // Each task's two line buffers, or the sixteen of its eight lanes.
        return acc != nullptr && plane1.allocate(pixels) && plane2.allocate(pixels) &&
               lines.allocate(std::int64_t(kRetinexMaxTasks) * (lanes ? 16 : 2) * lineLength);
    }
    float* line(int task, int which) const
    {
        return lines.get() + (std::int64_t(task) * (lanes ? 16 : 2) + which) * lineLength;
    }

    // Lines [first, end) of the plane, lines lineStride and samples stride apart: eight at a
    // time in the lanes, the rest one by one (the same values either way).
    void blurLines(int task, const float* in, float* out, std::int64_t first, std::int64_t end, int count,
                   std::int64_t stride, std::int64_t lineStride, const MP_RecursiveGaussCoeffs& c) const
    {
        std::int64_t n = first;
        if (lanes)
            for (; n + 8 <= end; n += 8)
                MP_calcRecursiveGaussLines8(in + n * lineStride, out + n * lineStride, line(task, 0), count, stride,
                                            lineStride, c);
        for (; n < end; ++n)
            MP_calcRecursiveGaussLineStrided(in + n * lineStride, out + n * lineStride, line(task, 0),
                                             line(task, 1), count, stride, c);
    }

    // plane1 blurred at one width: rows into plane2, columns back into plane1.
    void blur(float sigma)
    {
        MP_RecursiveGaussCoeffs c;
        MP_calcRecursiveGaussCoefficients(&c, sigma);
        float* p1 = plane1.get();
        float* p2 = plane2.get();
        const int w = width;
        const int h = height;
        // Samples of a row lie 1 apart and rows lie w apart. The column pass swaps the two strides
        // and reads plane2, so it can start only when all rows are done.
        retinexTasks(h, [&](int task, std::int64_t y0, std::int64_t y1)
                     { blurLines(task, p1, p2, y0, y1, w, 1, w, c); });
        retinexTasks(w, [&](int task, std::int64_t x0, std::int64_t x1)
                     { blurLines(task, p2, p1, x0, x1, h, w, 1, c); });
    }

    // acc[3i + channel] = ln(plane1) for the first scale, += for the others.
    void accumulate(int channel, bool first)
    {
        const float* p1 = plane1.get();
        // The first scale assigns instead of adding, so acc needs no clearing beforehand.
        retinexTasks(std::int64_t(width) * height,
                     [&](int, std::int64_t i0, std::int64_t i1)
                     {
                         for (std::int64_t i = i0; i < i1; ++i)
                         {
                             const float v = std::log(p1[i]);
                             acc[i * 3 + channel] = first ? v : acc[i * 3 + channel] + v;
                         }
                     });
    }

    // Colour restoration with the source's samples (per channel, or one luminance term from
    // the third float), then the output window; progress at 0.7, 0.8 and 0.9 of the span.
    void finish(const std::uint16_t* source, std::uint16_t* result, float d, int n, bool luminance,
                float base, float span)
    {
        retinexProgress(base, 0.7f, span);
        retinexTasks(std::int64_t(width) * height,
                     [&](int, std::int64_t i0, std::int64_t i1)
                     {
                         for (std::int64_t i = i0; i < i1; ++i)
                         {
                             const std::uint16_t* s = source + i * 3;
                             float* a = acc + i * 3;
                             // The 3 matches the 1 added to each channel below, and keeps the
                             // logarithm finite for a black pixel.
                             const float sum = std::log(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
                             // Read before the channel loop, which overwrites a[2] with an output
                             // value. In luminance mode this float holds the only log sum.
                             const float l = a[2] / float(n);
                             for (int c = 0; c < 3; ++c)
                             {
                                 // Luminance mode treats samples below 7 as 7, which limits how
                                 // far dark noise can drive the logarithm.
                                 const float u =
                                     luminance ? std::max(float(s[c]) + 1.0f, 8.0f) : float(s[c]) + 1.0f;
                                 // The first factor is the sample against its surroundings, the
                                 // second its share of the pixel's sum. In a flat grey area of
                                 // 32767 they are about 5.54 (10.40 - 4.86) and ln(128 / 3) =
                                 // 3.75; the product, 20.8, lies close to the window's centre of
                                 // 20.
                                 a[c] = (std::log(u) - (luminance ? l : a[c] / float(n))) *
                                        (std::log(u * 128.0f) - sum);
                             }
                         }
                     });
        retinexProgress(base, 0.8f, span);
        retinexTasks(std::int64_t(width) * height * 3,
                     [&](int, std::int64_t i0, std::int64_t i1)
                     {
                         for (std::int64_t i = i0; i < i1; ++i)
                             result[i] = MP_retinexWindowSample(acc[i], d);
                     });
        retinexProgress(base, 0.9f, span);
    }
};

int retinexSigmaMax(int width, int height)
{
    // A twentieth of the longer side, within 20..250: 4000 pixels give 200, while 300 are raised
    // to 20 and 8000 cut to 250.
    return std::clamp(static_cast<int>(double(std::max(width, height)) / 20.0), 20, 250);
}

// The RGB core: false (result untouched) when its buffers cannot be had.
bool retinexRGB(const std::uint16_t* source, std::uint16_t* result, int width, int height, float d,
                int scales, float base, float span)
{
    // The upper limit is also the size of the sigma array.
    const int n = std::clamp(scales, 1, 5);
    SRetinexCore core;
    if (!core.allocate(width, height)) return false;
    float sigma[5];
    MP_calcRetinexScales(sigma, n, float(retinexSigmaMax(width, height)));
    const std::int64_t pixels = std::int64_t(width) * height;
    int done = 0;
    for (int c = 0; c < 3; ++c)
    {
        // The plane is loaded afresh for each channel, because the blurs of the previous channel
        // have replaced its contents.
        float* p1 = core.plane1.get();
        retinexTasks(pixels,
                     [&](int, std::int64_t i0, std::int64_t i1)
                     {
                         // The added 1 keeps a black plane at 1, whose logarithm is 0, instead of
                         // at 0.
                         for (std::int64_t i = i0; i < i1; ++i)
                             p1[i] = float(source[i * 3 + c]) * (1.0f / 256.0f) + 1.0f;
                     });
        for (int j = 0; j < n; ++j)
        {
            // Each blur starts from the previous scale's output, so the widths add up in squares:
            // 2, 27 and 102 act like 2, 27.1 and 105.5.
            core.blur(sigma[j]);
            core.accumulate(c, j == 0);
            // The 3n blurs share the first 0.7 of the span; finish reports the rest.
            retinexProgress(base, float(++done) * 0.7f / float(3 * n), span);
        }
    }
    core.finish(source, result, d, n, false, base, span);
    return true;
}

// The luminance core: one plane (guide-weighted when a guide is given), its log sum in the
// third float of each pixel, one luminance term for the three channels.
bool retinexLum(const std::uint16_t* source, std::uint16_t* result, int width, int height, float d,
                int scales, float base, float span, const MP_Params* params, const std::uint16_t* guide)
{
    const int n = std::clamp(scales, 1, 5);
    SRetinexCore core;
    if (!core.allocate(width, height)) return false;
    float sigma[5];
    MP_calcRetinexScales(sigma, n, float(retinexSigmaMax(width, height)));
    const std::int64_t pixels = std::int64_t(width) * height;
    float* p1 = core.plane1.get();
    retinexTasks(pixels,
                 [&](int, std::int64_t i0, std::int64_t i1)
                 {
                     for (std::int64_t i = i0; i < i1; ++i)
                     {
                         const std::uint16_t* s = source + i * 3;
                         float l;
                         // The guide's three samples serve as channel weights, with 32767 counting
                         // as 1; without a guide the luminance weights are used.
                         if (guide != nullptr)
                         {
                             const std::uint16_t* g = guide + i * 3;
                             l = (float(s[0]) * g[0] + float(s[1]) * g[1] + float(s[2]) * g[2]) *
                                 (1.0f / 32767.0f);
                         }
                         else
                             l = params->lumr * s[0] + params->lumg * s[1] + params->lumb * s[2];
                         p1[i] = l * (1.0f / 256.0f) + 1.0f;
                     }
                 });
    for (int j = 0; j < n; ++j)
    {
        // The plane is loaded once and blurred further at each scale. The sum goes to the third
        // float, where finish looks for it in luminance mode.
        core.blur(sigma[j]);
        core.accumulate(2, j == 0);
        retinexProgress(base, float(j + 1) * 0.7f / float(n), span);
    }
    core.finish(source, result, d, n, true, base, span);
    return true;
}

// The last pass: the Retinex image mixed with the source by the spline (times the strength)
// at the source's mean sample, then laid over the source by layer row 6 and geometry row 7.
void retinexMix(int width, int height, const std::uint16_t* source, const std::uint16_t* result,
                std::uint16_t* destination, MP_Params* params, const float* masking)
{
    MP_prepareGeometrySets(width, height, kRetinexGeometryRow, params);
    const STonePass pass = MP_toneBeginPass(width, height, source, destination, params,
                                            kRetinexGeometryRow - 1, kRetinexGeometryRow);
    // The table is indexed by the source's mean sample, in both callbacks, so the weight does not
    // depend on the colour passed in. The mask keeps the index within 0..65535.
    auto weight = [masking](const std::uint16_t* s)
    { return masking[static_cast<int>(float(int(s[0]) + s[1] + s[2]) * 0.33333f) & 65535]; };
    MP_toneRunPixels(
        pass, params, 0,
        [&](const std::uint16_t* s, std::uint16_t* d, std::int64_t i)
        {
            const float m = weight(s);
            const std::uint16_t* r = result + i * 3;
            // All three results are gathered before d is written, so no sample of s is read after
            // its pixel has been stored.
            std::uint16_t out[3];
            for (int c = 0; c < 3; ++c)
                out[c] = MP_toneStore(m * float(r[c]) + (1.0f - m) * float(s[c]));
            d[0] = out[0];
            d[1] = out[1];
            d[2] = out[2];
        },
        [&](MP_float3 c, std::int64_t i)
        {
            const float m = weight(source + i * 3);
            const MP_float3 r = MP_toneUnitPixel(result + i * 3);
            return MP_float3{m * r.r + (1.0f - m) * c.r, m * r.g + (1.0f - m) * c.g,
                             m * r.b + (1.0f - m) * c.b};
        });
}

// The run's masking table: the row-5 spline times the strength.
void retinexMaskingTable(MP_Params* params, float strength, float* masking)
{
    const float* row = MP_controlsOf(params).row(CRetinexControls::masking);
    MP_toneTablePass(
        [&](int first, int end)
        {
            MP_calcCubicSplineTable(first, end, masking, row[0], row[2], row[4], row[6], row[8], row[10],
                                    row[1], row[3], row[5], row[7], row[9], row[11]);
            // Scales only the band just filled, so no task touches another's entries.
            for (int i = first; i < end; ++i)
                masking[i] *= strength;
        });
}

// Runs the whole effect on buffers supplied by the caller: result must hold three samples per
// pixel, and so must guide when a guide is computed. finalReport decides whether progress is moved
// to the end of the span, on failure as well as on success. When a core cannot get its memory, the
// mix is skipped and the destination is not written.
int retinexRun(bool luminance, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
               MP_Params* params, std::uint16_t* result, std::uint16_t* guide, bool finalReport)
{
    const float base = MP_progress_base;
    const float span = MP_progress_span;
    MP_CurveTable masking;
    if (!masking)
    {
        if (finalReport) retinexProgress(base, 1.0f, span);
        return MP_OUTOFMEMORY;
    }
    const auto controls = MP_controlsOf(params);
    // The slider 0..1 becomes 1..5 scales by truncation, so 0.5 gives 3.
    const int scales = static_cast<int>(controls[CRetinexControls::scales] * 4.0f + 1.0f);
    const float s = controls[CRetinexControls::strength];
    // The max keeps pow away from a negative base, which would yield NaN. A strength of 0.5
    // becomes 0.57 in luminance mode.
    const float strength = luminance ? std::pow(std::max(s, 0.0f), 0.8f) : s;
    const float r = controls[CRetinexControls::range];
    // Half-width of the output window in units of 3. A larger value spreads the window and lowers
    // the contrast: 1..2.5 for RGB and 1.25..3.5 for luminance over a slider of 0..1.
    const float d = luminance ? r * 2.25f + 1.25f : r * 1.5f + 1.0f;
    const bool guided = luminance && MP_UI_GetOptionFlags() > 0;
    // Must come before the luminance core, which reads the guide while loading its plane.
    if (guided) MP_TMcalcGuide(0.25f, source, guide, width, height, params->panoramamode != 0);
    retinexMaskingTable(params, strength, masking.get());
    const bool ok = luminance ? retinexLum(source, result, width, height, d, scales, base, span, params,
                                           guided ? guide : nullptr)
                              : retinexRGB(source, result, width, height, d, scales, base, span);
    if (ok) retinexMix(width, height, source, result, destination, params, masking.get());
    if (finalReport) retinexProgress(base, 1.0f, span);
    return ok ? MP_SUCCESS : MP_OUTOFMEMORY;
}

// Supplies the buffers for a stand-alone call. The guide is allocated for luminance only; the RGB
// path passes its empty pointer on, and retinexRun never reads it there. Missing images are
// reported before the size is looked at, so a null image with zero width still returns
// MP_ZEROPOINTER.
int retinexDriver(bool luminance, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t samples = std::int64_t(MP_toneImageSamples(width, height));
    MP_WorkBuffer<std::uint16_t> result(samples), guide;
    if (!result || (luminance && !guide.allocate(samples)))
    {
        // Progress goes to the end even on failure, as it does when retinexRun itself fails.
        retinexProgress(MP_progress_base, 1.0f, MP_progress_span);
        return MP_OUTOFMEMORY;
    }
    return retinexRun(luminance, width, height, source, destination, params, result.get(), guide.get(), true);
}
} // namespace

// Maps sigma to the recursion's parameter q and fills the feedback weights from its powers. The
// square root is used only below 2.5, where its argument stays positive; the smallest Retinex
// scale, 2, takes that branch and gives q = 1.15.
void MP_calcRecursiveGaussCoefficients(MP_RecursiveGaussCoeffs* record, float sigma)
{
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.9633f;
    else if (sigma >= 0.5f)
        q = 3.97156f - 4.14554f * std::sqrt(1.0f - 0.26891f * sigma);
    else
        q = 0.1147705f;
    const float q2 = q * q, q3 = q2 * q;
    record->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    record->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    record->b2 = -(1.4281f * q2 + 1.26661f * q3);
    record->b3 = 0.422205f * q3;
    // Makes the input weight and the feedback weights sum to 1, so a constant line comes out
    // unchanged.
    record->B = 1.0f - (record->b1 + record->b2 + record->b3) / record->b0;
}

// Blurs one line by running a third-order recursion forwards and then backwards, which makes the
// response symmetric. Each buffer needs count + 3 floats, and the two must not overlap. The whole
// input is read before the first output is stored, so both may be the same line.
void MP_calcRecursiveGaussLineStrided(const float* input, float* output, float* lineBuffer1,
                                      float* lineBuffer2, int count, std::int64_t stride,
                                      const MP_RecursiveGaussCoeffs& c)
{
    if (count <= 0) return;
    // Forward into lineBuffer1[3 ..], three copies of the first sample before it.
    float* w = lineBuffer1 + 3;
    // Repeating the edge sample acts as if the line went on at that value, so the ends do not
    // darken. It also needs input[0], hence the return for an empty line.
    w[-1] = w[-2] = w[-3] = input[0];
    for (int k = 0; k < count; ++k)
        w[k] = c.B * input[std::int64_t(k) * stride] +
               (c.b1 * w[k - 1] + c.b2 * w[k - 2] + c.b3 * w[k - 3]) / c.b0;
    // Backward into lineBuffer2[0 .. count - 1], three copies of the last forward sample after it.
    float* o = lineBuffer2;
    o[count] = o[count + 1] = o[count + 2] = w[count - 1];
    for (int k = count - 1; k >= 0; --k)
    {
        o[k] = c.B * w[k] + (c.b1 * o[k + 1] + c.b2 * o[k + 2] + c.b3 * o[k + 3]) / c.b0;
        output[std::int64_t(k) * stride] = o[k];
    }
}

void MP_calcRecursiveGaussLine(const float* input, float* output, float* lineBuffer1, float* lineBuffer2,
                               int count, const MP_RecursiveGaussCoeffs& c)
{
    MP_calcRecursiveGaussLineStrided(input, output, lineBuffer1, lineBuffer2, count, 1, c);
}

namespace
{
// Sample k of the eight lines: one load where the lines lie side by side (lineStride 1), else
// eight.
__attribute__((target("avx2"))) inline __m256 gaussLanesLoad(const float* p, std::int64_t lineStride)
{
    // Lane i receives the sample of line i in both cases, so the caller need not know which load
    // was used.
    if (lineStride == 1) return _mm256_loadu_ps(p);
    return _mm256_setr_ps(p[0], p[lineStride], p[2 * lineStride], p[3 * lineStride], p[4 * lineStride],
                          p[5 * lineStride], p[6 * lineStride], p[7 * lineStride]);
}
} // namespace

// The same two passes as the single-line version, on eight lines at once with one line per lane.
// The buffer needs 16 * (count + 3) floats, and the processor must support AVX2; SRetinexCore
// checks that before choosing this path.
__attribute__((target("avx2"))) void MP_calcRecursiveGaussLines8(const float* input, float* output, float* buffer,
                                                                 int count, std::int64_t stride,
                                                                 std::int64_t lineStride,
                                                                 const MP_RecursiveGaussCoeffs& c)
{
    if (count <= 0) return;
    constexpr int lanes = 8;
    const __m256 B = _mm256_set1_ps(c.B), b0 = _mm256_set1_ps(c.b0), b1 = _mm256_set1_ps(c.b1),
                 b2 = _mm256_set1_ps(c.b2), b3 = _mm256_set1_ps(c.b3);
    // Forward into buffer[3 ..], three copies of the first samples before it.
    float* w = buffer + 3 * lanes;
    const __m256 first = gaussLanesLoad(input, lineStride);
    // The last three results stay in registers, so the padding is never written to the buffer.
    __m256 w1 = first, w2 = first, w3 = first;
    for (int k = 0; k < count; ++k)
    {
        const __m256 in = gaussLanesLoad(input + std::int64_t(k) * stride, lineStride);
        // Adds and divides in the same order as the single-line version. The leftover lines of a
        // band go through that one, and a different order could round them differently from their
        // neighbours.
        const __m256 r = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(b1, w1), _mm256_mul_ps(b2, w2)),
                                       _mm256_mul_ps(b3, w3));
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(B, in), _mm256_div_ps(r, b0));
        _mm256_storeu_ps(w + std::int64_t(k) * lanes, v);
        w3 = w2;
        w2 = w1;
        w1 = v;
    }
    // Backward, three copies of the last forward samples after the line.
    float* o = w + std::int64_t(count + 3) * lanes; // count lanes' results
    __m256 o1 = w1, o2 = w1, o3 = w1;
    for (int k = count - 1; k >= 0; --k)
    {
        const __m256 r = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(b1, o1), _mm256_mul_ps(b2, o2)),
                                       _mm256_mul_ps(b3, o3));
        const __m256 v =
            _mm256_add_ps(_mm256_mul_ps(B, _mm256_loadu_ps(w + std::int64_t(k) * lanes)), _mm256_div_ps(r, b0));
        o3 = o2;
        o2 = o1;
        o1 = v;
        // Side-by-side lines take all eight results in one store. Otherwise the results are parked
        // in o and copied out line by line below.
        if (lineStride == 1)
            _mm256_storeu_ps(output + std::int64_t(k) * stride, v);
        else
            _mm256_storeu_ps(o + std::int64_t(k) * lanes, v);
    }
    if (lineStride == 1) return;
    for (int i = 0; i < lanes; ++i)
    {
        float* line = output + std::int64_t(i) * lineStride;
        for (int k = 0; k < count; ++k)
            line[std::int64_t(k) * stride] = o[std::int64_t(k) * lanes + i];
    }
}

// Widths grow with the square of the position, from 2 up to 2 + sigmaMax / 2: three scales and
// sigmaMax 200 give 2, 27 and 102. A single scale gives just 2, because the divisor is held at 1
// or more.
void MP_calcRetinexScales(float* table, int n, float sigmaMax)
{
    const float last = float(std::max(1, n - 1));
    for (int i = 0; i < n; ++i)
    {
        const float f = float(i) / last;
        table[i] = 2.0f + (sigmaMax * 0.5f) * (f * f);
    }
}

// Stretches the window 20 - 3d .. 20 + 3d over the sample range and clips what lies outside. With
// d = 1 the window is 17..23, and a value of 20 lands at half scale.
std::uint16_t MP_retinexWindowSample(float value, float d)
{
    const float lower = 20.0f - 3.0f * d;
    const float upper = 20.0f + 3.0f * d;
    float range = upper - lower;
    // The window is empty only when d is 0; the division then uses 1.
    if (range == 0.0f) range = 1.0f;
    return MP_toneStore(std::clamp((value - lower) * 65535.0f / range, 0.0f, 65535.0f));
}

int MP_calcPixelRetinex(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, MP_Params* params)
{
    return retinexDriver(false, width, height, source, destination, params);
}

int MP_calcPixelLumRetinex(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, MP_Params* params)
{
    return retinexDriver(true, width, height, source, destination, params);
}

// Variant for callers that bring their own buffer: bufferA receives the Retinex image, the last
// buffer is ignored, and a null bufferA is reported as MP_OUTOFMEMORY. Progress is not moved to
// the end, so the caller has to do that.
int MP_calcPixelRetinexIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params, std::uint16_t* bufferA, std::uint16_t*)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (bufferA == nullptr) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    return retinexRun(false, width, height, source, destination, params, bufferA, nullptr, false);
}

int MP_calcPixelLumRetinexIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params, std::uint16_t* bufferA, std::uint16_t* bufferB)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // bufferB holds the guide and is required even when the option flags leave the guide unused.
    if (bufferA == nullptr || bufferB == nullptr) return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    return retinexRun(true, width, height, source, destination, params, bufferA, bufferB, false);
}
