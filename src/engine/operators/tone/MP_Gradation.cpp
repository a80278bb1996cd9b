/*
 * Applies tone curves as gains: a curve is tabulated as curve(x) / x for each 16-bit value, a
 * pixel's luminance picks the entry, and its samples are multiplied by it. All five drivers go
 * through one routine, which prepares the knots, the tables, the optional guide image and the
 * geometry in that order before it touches a pixel. The pixels then take either an eight-at-a-time
 * path for the plain single curve or a general path that can blend with layer and geometry.
 */
#include "engine/operators/tone/MP_Gradation.h"

#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_Spline.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
using GradationRows = MP_Controls::GradationLagrange;
using ChannelRows = MP_Controls::ColorGradation;
using AdjustRows = MP_Controls::AdjustLuminance;
// The logarithmic kernels read the rows of the plain ones.
static_assert(MP_rowsOf(GradationRows::all) == MP_rowsOf(MP_Controls::LogGradationLagrange::all));
static_assert(MP_rowsOf(ChannelRows::all) == MP_rowsOf(MP_Controls::LogColorGradation::all));
// The channel curves, red first; the single curve of the luminance kernels.
constexpr const SKernelControl* kChannelCurves[3] = {&ChannelRows::red, &ChannelRows::green,
                                                     &ChannelRows::blue};
// AdjustLuminance's curve outputs at 1/9 … 8/9.
constexpr const SKernelControl* kAdjustPoints[8] = {&AdjustRows::deepShadows,   &AdjustRows::shadows,
                                                    &AdjustRows::lightShadows,  &AdjustRows::darkMidtones,
                                                    &AdjustRows::lightMidtones, &AdjustRows::darkLights,
                                                    &AdjustRows::lights,        &AdjustRows::brightLights};

// The kind decides how many tables are built (three for the channel kinds, otherwise one), whether
// the knots are squared first, and whether a guide image is used, needed or never asked for.
enum class EGradationKind
{
    Lagrange,
    LogLagrange,
    AdjustLuminance,
    Channels,
    LogChannels,
};

// Squares the twelve entries of a spline row in place.
void squareRow(MP_Params* params, int row)
{
    // Entries are x, y pairs, so both coordinates of a knot are squared: (0.5, 0.7) becomes (0.25,
    // 0.49). The block stays changed after the call, so the knots must be set anew before it is
    // used for another logarithmic run; 0.5 would otherwise go on to 0.0625.
    for (int k = 0; k < 12; ++k)
        params->p[row][k] *= params->p[row][k];
}

// Entries [first, end) of the gain table of spline row `row`: curve(x) / x, entry 0 = 0.
// The channel tables multiply by the reciprocal 65535 / i rounded to float.
void gainEntries(float* table, const float* row, int first, int end, bool reciprocal)
{
    MP_calcCubicSplineTable(first, end, table, row[0], row[2], row[4], row[6], row[8], row[10], row[1], row[3],
                            row[5], row[7], row[9], row[11]);
    // Turns curve heights into gains. A height of 0.6 at entry 32768 gives about 1.2. Entry 0 is
    // set by hand because it would divide by zero. The two forms round differently and may differ
    // in the last bit, so they are not interchangeable where results must match exactly.
    for (int i = first; i < end; ++i)
    {
        if (i == 0)
            table[0] = 0.0f;
        else if (reciprocal)
            table[i] *= static_cast<float>(65535.0 / i);
        else
            table[i] /= static_cast<float>(i * MP_SAMPLE_FAST_SCALE);
    }
}

// AdjustLuminance's curve: the natural spline through (0, 0), (k / 9, p[k-1][0]), (1, 1),
// turned into gains on the calling thread.
void adjustLuminanceTable(float* table, const MP_Params* params)
{
    float xs[10], ys[10];
    xs[0] = 0.0f, ys[0] = 0.0f;
    // With each control at its own position k / 9 the curve is the straight line and the gains are
    // 1. Raising the fourth one from 4/9 to 0.5 makes the gain there 0.5 x 9 / 4 = 1.125.
    for (int k = 1; k <= 8; ++k)
    {
        xs[k] = float(k) / 9.0f;
        ys[k] = MP_controlsOf(params)[*kAdjustPoints[k - 1]];
    }
    xs[9] = 1.0f, ys[9] = 1.0f;
    // One spline runs through all ten points and is tabulated in a single call, so this table is
    // not filled range by range like the others.
    MP_calcNaturalSpline(0.0f, 1.0f, MP_TONE_TABLE_SIZE - 1, table, 10, xs, ys);
    table[0] = 0.0f;
    for (int i = 1; i < MP_TONE_TABLE_SIZE; ++i)
        table[i] /= static_cast<float>(i * MP_SAMPLE_FAST_SCALE);
}

// Four of the block's luminances as MP_toneLuminance sums them: in double, rounded to float.
__attribute__((target("avx2"))) inline __m128 gradationLuminance4(__m128 r, __m128 g, __m128 b, const MP_Params* params)
{
    // Green and red are added first and blue last. Floating-point sums depend on that order, and
    // another one could move a luminance to the neighbouring table entry and make these pixels
    // differ from those done singly.
    const __m256d sum = _mm256_add_pd(
        _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(double(params->lumg)), _mm256_cvtps_pd(g)),
                      _mm256_mul_pd(_mm256_set1_pd(double(params->lumr)), _mm256_cvtps_pd(r))),
        _mm256_mul_pd(_mm256_set1_pd(double(params->lumb)), _mm256_cvtps_pd(b)));
    return _mm256_cvtpd_ps(sum);
}

// Four doubles fill a 256-bit register, so the eight pixels are summed as two halves and joined
// again with the upper half on top.
__attribute__((target("avx2"))) inline __m256 gradationLuminance8(const MP_Rgb8& c, const MP_Params* params)
{
    const __m128 low = gradationLuminance4(_mm256_castps256_ps128(c.r), _mm256_castps256_ps128(c.g),
                                           _mm256_castps256_ps128(c.b), params);
    const __m128 high = gradationLuminance4(_mm256_extractf128_ps(c.r, 1), _mm256_extractf128_ps(c.g, 1),
                                            _mm256_extractf128_ps(c.b, 1), params);
    return _mm256_set_m128(high, low);
}

// The plain single-curve gradation of pixels [begin, end): eight at a time in AVX2 registers with
// the operations of the pixel form lane by lane, the rest one by one.
template <class Pixel>
__attribute__((target("avx2"))) void gradationPixels8(const std::uint16_t* source, std::uint16_t* destination,
                                                      std::int64_t begin, std::int64_t end, const float* gain,
                                                      const MP_Params* params, Pixel&& pixel)
{
    std::int64_t i = begin;
    // `begin` and `end` count pixels, each with three samples. For 1003 pixels the loop runs 125
    // times, and the last 3 go through `pixel`. Eight pixels are loaded before they are stored, so
    // source and destination may be the same buffer.
    for (; i + 8 <= end; i += 8)
    {
        const MP_Rgb8 c = MP_splitRgb8(source + i * 3);
        const __m256 k = MP_lookup8(gain, MP_truncSamples8(gradationLuminance8(c, params)));
        const __m256i samples[3] = {MP_truncSamples8(_mm256_mul_ps(c.r, k)), MP_truncSamples8(_mm256_mul_ps(c.g, k)),
                                    MP_truncSamples8(_mm256_mul_ps(c.b, k))};
        MP_storeRgb8(destination + i * 3, samples);
    }
    for (; i < end; ++i)
        pixel(source + i * 3, destination + i * 3, i);
}

int runGradation(EGradationKind kind, int width, int height, const std::uint16_t* source,
                 std::uint16_t* destination, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // Comes before the size test, so the caller's knots are squared even for an empty image.
    if (kind == EGradationKind::LogLagrange) squareRow(params, GradationRows::curve.row);
    if (kind == EGradationKind::LogChannels)
        for (int r = 0; r < 3; ++r)
            squareRow(params, kChannelCurves[r]->row);
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    const bool channels = kind == EGradationKind::Channels || kind == EGradationKind::LogChannels;
    const bool adjust = kind == EGradationKind::AdjustLuminance;
    MP_WorkBuffer<float> tables(std::int64_t(channels ? 3 : 1) * MP_TONE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    // The plain curve goes on without a guide it cannot have; the others need theirs.
    const bool flags = MP_UI_GetOptionFlags() > 0;
    // These two kinds cannot run without their guide and give up when it is not available. The
    // plain curve wants one only when option flags are set, and the channel kinds do not ask for
    // one.
    const bool alwaysGuide = kind == EGradationKind::LogLagrange || adjust;
    const CToneGuide guide(width, height, source, !channels && (alwaysGuide || flags), !channels && flags,
                           params->panoramamode != 0);
    if (alwaysGuide && !guide.ok()) return MP_OUTOFMEMORY;
    const std::uint16_t* g = guide.get();

    const SKernelRows rows = adjust     ? MP_rowsOf(AdjustRows::all)
                             : channels ? MP_rowsOf(ChannelRows::all)
                                        : MP_rowsOf(GradationRows::all);
    MP_prepareGeometrySets(width, height, rows.geometry, params);
    float* const gain = tables.get();
    if (adjust)
        adjustLuminanceTable(gain, params);
    else
        MP_toneTablePass(
            [&](int first, int end)
            {
                for (int c = 0; c < (channels ? 3 : 1); ++c)
                    gainEntries(
                        gain + c * MP_TONE_TABLE_SIZE,
                        MP_controlsOf(params).row(channels ? *kChannelCurves[c] : GradationRows::curve),
                        first, end, channels);
            });

    // The single-curve kinds point all three channels at one table, so the pixel code below needs
    // no case for them. An equal gain on red, green and blue keeps their ratio until a sample
    // reaches full scale.
    const float* const gr = gain;
    const float* const gg = channels ? gain + MP_TONE_TABLE_SIZE : gain;
    const float* const gb = channels ? gain + 2 * MP_TONE_TABLE_SIZE : gain;
    // One index serves all three channels, so the channel curves too are read at the pixel's
    // luminance and not at each channel's own value. If the red curve has the gain 1.2 at that
    // luminance, a red sample of 10000 becomes 12000, whatever its own place on the curve.
    auto index = [&](const std::uint16_t* s, std::int64_t i)
    {
        return MP_toneIndex(g != nullptr ? MP_toneGuideLuminance(s, g + i * 3) : MP_toneLuminance(s, params));
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, rows.layer, rows.geometry);
    const auto plain = [&](const std::uint16_t* s, std::uint16_t* d, std::int64_t i)
    {
        const int at = index(s, i);
        const float k[3] = {gr[at], gg[at], gb[at]};
        // AdjustLuminance multiplies on the 0..1 scale and caps at 1 before converting back; the
        // other kinds multiply the raw sample value.
        for (int c = 0; c < 3; ++c)
            d[c] = adjust ? MP_FrameFloatToSample(std::min(MP_toneUnit(s[c]) * k[c], 1.0f))
                          : MP_toneStore(float(s[c]) * k[c]);
    };
    // One curve on the block's luminance, written plainly: eight pixels at a time.
    if (!channels && !adjust && g == nullptr && MP_FrameHasAvx2() && !MP_FrameBlendNeeded(pass.job, params))
    {
        // Rows follow each other without padding, so rows y0 to y1 are a single run of pixels from
        // y0 x width to y1 x width.
        MP_FrameRunRowPassesWith(height, 8,
                                 [&](int y0, int y1)
                                 {
                                     gradationPixels8(source, destination, std::int64_t(y0) * width,
                                                      std::int64_t(y1) * width, gain, params, plain);
                                 });
        return MP_SUCCESS;
    }
    // Gets the pixel in two forms: `plain` stores finished samples, the second returns capped 0..1
    // values for blending. Both take the gain at the same index, so a layer changes only the
    // mixing and not the curve.
    MP_toneRunPixels(
        pass, params, 8, plain,
        [&](MP_float3 c0, std::int64_t i)
        {
            const int at = index(source + i * 3, i);
            return MP_float3{std::min(c0.r * gr[at], 1.0f), std::min(c0.g * gg[at], 1.0f),
                             std::min(c0.b * gb[at], 1.0f)};
        });
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelGradationLagrange(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int, int, MP_Params* params)
{
    return runGradation(EGradationKind::Lagrange, width, height, source, destination, params);
}

// Squares the curve row in the caller's block; pass a copy if the knots are needed afterwards.
int MP_calcPixelLogGradationLagrange(int width, int height, const std::uint16_t* source,
                                     std::uint16_t* destination, int, int, MP_Params* params)
{
    return runGradation(EGradationKind::LogLagrange, width, height, source, destination, params);
}

int MP_calcPixelAdjustLuminance(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                int, int, MP_Params* params)
{
    return runGradation(EGradationKind::AdjustLuminance, width, height, source, destination, params);
}

int MP_calcPixelColorGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    return runGradation(EGradationKind::Channels, width, height, source, destination, params);
}

// Squares all three channel rows in the caller's block, but otherwise takes the same path as the
// plain channel curves, without a guide.
int MP_calcPixelLogColorGradation(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int, int, MP_Params* params)
{
    return runGradation(EGradationKind::LogChannels, width, height, source, destination, params);
}
