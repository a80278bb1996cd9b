/*
 * Two sharpeners that stretch a pixel's luminance against the smallest and largest luminance of
 * its 3 x 3 block and scale all three channels by the resulting factor. Each entry function fills
 * a luminance plane for the whole image, puts it with the controls into a job, and then runs a row
 * callback over bands of rows. The callbacks only read the job, and they take neighbours from the
 * plane, not from the images, so bands do not depend on each other's output. Sharpen adds a
 * masking table and an eight-pixel AVX2 path; SubSharpen has an adjustable pull towards the
 * block's range.
 */
#include "engine/operators/detail/MP_Sharpen.h"
#include "engine/operators/detail/MP_DetailKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <algorithm>

namespace
{
constexpr EFrameSamples kSharpenSamples = EFrameSamples::Fast;
using CSharpen = MP_Controls::Sharpen;
using CSubSharpen = MP_Controls::SubSharpen;
constexpr int kSharpenGeometryRow = CSharpen::geometry.row;
constexpr int kSubSharpenGeometryRow = CSubSharpen::geometry.row;

struct SSharpenJob : MP_MT_BandJob
{
    float strength = 0.0f;
    // Fixed point with 14 fraction bits: 16384 stands for a full pull, 8192 for half.
    int pull14 = 0; // SubSharpen's range pull, 0..16384
    int panorama = 0;
};

// Smallest and largest plane luminance of the 3 x 3 block around (x, y).
struct SRange
{
    // The limits start inverted so that the first add sets both. Both range functions always add
    // the centre pixel, so they return lo <= hi.
    int lo = 65535;
    int hi = 0;
    void add(int v)
    {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Sharpen's block: rows and columns clamped to the image; in panorama mode the columns
// wrap instead.
SRange sharpenRange(const SSharpenJob& job, int x, int y)
{
    SRange r;
    // Inside the picture's border no row is clamped and no column clamped or wrapped.
    if (x >= 1 && x < job.width - 1 && y >= 1 && y < job.height - 1)
    {
        const std::uint16_t* centre = job.lumPlane + std::int64_t(y) * job.width + x;
        for (const std::uint16_t* row : {centre - job.width, centre, centre + job.width})
        {
            r.add(row[-1]);
            r.add(row[0]);
            r.add(row[1]);
        }
        return r;
    }
    // A clamped coordinate repeats a sample that is already in the block, which leaves the minimum
    // and maximum as they were.
    for (int dy = -1; dy <= 1; ++dy)
    {
        const std::uint16_t* row = job.lumPlane + std::int64_t(std::clamp(y + dy, 0, job.height - 1)) * job.width;
        for (int dx = -1; dx <= 1; ++dx)
        {
            const int c = job.panorama ? MP_FrameWrapColumn(x + dx, job.width) : std::clamp(x + dx, 0, job.width - 1);
            r.add(row[c]);
        }
    }
    return r;
}

// Sharpen's pixel as 0..1 floats; false where the luminance is 0 inside a range (black).
bool sharpenPixel(const SSharpenJob& job, int x, int y, MP_float3& out)
{
    const std::int64_t at = std::int64_t(y) * job.width + x;
    const std::uint16_t* s = job.source + at * 3;
    const float c[3] = {s[0] * (1.0f / 65535.0f), s[1] * (1.0f / 65535.0f), s[2] * (1.0f / 65535.0f)};
    const int v = job.lumPlane[at];
    const SRange range = sharpenRange(job, x, y);
    float gain = 1.0f;
    // In a flat block the gain stays 1 and the division below is skipped, which also covers a
    // block that is black throughout.
    if (range.lo < range.hi)
    {
        // A black pixel between brighter neighbours stays black (its ratio has no value).
        if (v == 0) return false;
        // Fades the effect in with the block's contrast, so nearly flat areas change little: a
        // range of 328 gives k of about 0.1, and from 3277 upwards k is 1.
        const float k = std::min(float(range.hi - range.lo) * 0.0003051804378628731f, 1.0f);
        // The new luminance is v's position between lo / 2 and hi / 2 + 32768; dividing it by the
        // old luminance turns it into a gain. With lo 20000 and hi 40000, a pixel at 40000 gets
        // 30000 / (42768 x 0.6104), about 1.15, and one at 20000 gets about 0.77, so the two move
        // apart. The bracketed span is at least 32768, so only v = 0 could make the divisor zero.
        const float ratio = float(v - (range.lo >> 1)) /
                            (float((range.hi >> 1) - (range.lo >> 1) + 32768) * (float(v) * (1.0f / 65535.0f)));
        gain = 1.0f - job.strength + job.strength * (1.0f - k + k * ratio);
    }
    // The masking weight is looked up by the pixel's own luminance: 0 keeps the source colour, 1
    // applies the full gain.
    const float m = job.masking[v];
    float r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = std::clamp(c[i] * (1.0f - m) + c[i] * gain * m, 0.0f, 1.0f);
    out = {r[0], r[1], r[2]};
    return true;
}

// sharpenPixel and its writing for the eight pixels x0..x0 + 7 of row y, all inside the picture's
// border, lane by lane the same operations (the masking table read one entry a lane).
__attribute__((target("avx2"))) void sharpenRun8(const SSharpenJob& job, int x0, int y)
{
    const std::int64_t at = std::int64_t(y) * job.width + x0;
    const std::uint16_t* centre = job.lumPlane + at;
    // All bits set is 65535 as an unsigned sample. The minimum and maximum must be the unsigned
    // forms, since luminances above 32767 would count as negative in signed ones.
    __m128i lo = _mm_set1_epi16(-1), hi = _mm_setzero_si128();
    for (const std::uint16_t* row : {centre - job.width, centre, centre + job.width})
        for (int dx = -1; dx <= 1; ++dx)
        {
            const __m128i v = MP_load8(row + dx);
            lo = _mm_min_epu16(lo, v);
            hi = _mm_max_epu16(hi, v);
        }
    const __m256i loI = MP_widenInt8(lo), hiI = MP_widenInt8(hi), vI = MP_widenInt8(MP_load8(centre));
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 strength = _mm256_set1_ps(job.strength);
    const __m256 v = _mm256_cvtepi32_ps(vI);
    const __m256 k = _mm256_min_ps(
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(hiI, loI)), _mm256_set1_ps(0.0003051804378628731f)), one);
    const __m256i loHalf = _mm256_srli_epi32(loI, 1);
    // Lanes with v = 0 divide by zero here. Their result is never used: flat lanes take a gain of
    // 1 and the others are cleared through the black mask.
    const __m256 ratio = _mm256_div_ps(
        _mm256_cvtepi32_ps(_mm256_sub_epi32(vI, loHalf)),
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_sub_epi32(_mm256_srli_epi32(hiI, 1), loHalf),
                                                          _mm256_set1_epi32(32768))),
                      _mm256_mul_ps(v, _mm256_set1_ps(1.0f / 65535.0f))));
    const __m256 ranged = _mm256_add_ps(
        _mm256_sub_ps(one, strength),
        _mm256_mul_ps(strength, _mm256_add_ps(_mm256_sub_ps(one, k), _mm256_mul_ps(k, ratio))));
    const __m256i flat = _mm256_cmpeq_epi32(loI, hiI);
    const __m256 gain = _mm256_blendv_ps(ranged, one, _mm256_castsi256_ps(flat));
    // A black pixel inside a range is written black.
    const __m256 black = _mm256_castsi256_ps(
        _mm256_andnot_si256(flat, _mm256_cmpeq_epi32(vI, _mm256_setzero_si256())));
    const __m256 m = MP_lookup8(job.masking, vI);
    const __m256 keep = _mm256_sub_ps(one, m);
    const std::uint16_t* s = job.source + at * 3;
    std::uint16_t* d = job.destination + at * 3;
    const MP_Rgb8 rgb = MP_splitRgb8(s);
    const __m256 channel[3] = {rgb.r, rgb.g, rgb.b};
    __m256i out[3];
    for (int c = 0; c < 3; ++c)
    {
        const __m256 u = _mm256_mul_ps(channel[c], _mm256_set1_ps(1.0f / 65535.0f));
        const __m256 r = _mm256_add_ps(_mm256_mul_ps(u, keep), _mm256_mul_ps(_mm256_mul_ps(u, gain), m));
        const __m256 clamped = _mm256_andnot_ps(black, _mm256_min_ps(_mm256_max_ps(r, zero), one));
        // Inside 0..1 the sample is trunc(r x 65535), 65535 at 1 included.
        out[c] = _mm256_cvttps_epi32(_mm256_mul_ps(clamped, _mm256_set1_ps(65535.0f)));
    }
    MP_storeRgb8(d, out);
}

void sharpenRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSharpenJob*>(args.job);
    // sharpenRun8 is compiled for AVX2 and must not be reached on a processor without it.
    const bool avx2 = MP_cpuHasAvx2();
    for (int y = args.y0; y < args.y1; ++y)
    {
        int x = 0;
        auto scalarTo = [&](int end)
        {
            for (; x < end; ++x)
            {
                // sharpenPixel leaves r untouched when it returns false, so this zero start is
                // what writes the black pixel.
                MP_float3 r{0.0f, 0.0f, 0.0f};
                sharpenPixel(job, x, y, r);
                MP_FrameWritePixel(job.destination + (std::int64_t(y) * job.width + x) * 3, r);
            }
        };
        if (avx2 && y >= 1 && y < job.height - 1)
        {
            // Runs of eight between the first and the last column.
            scalarTo(std::min(1, job.width));
            // A run reads one column past its last pixel, so x + 8 must still be a valid column.
            // With a width of 20 the runs start at 1 and 9, and the scalar loop finishes columns
            // 17 to 19.
            for (; x + 8 <= job.width - 1; x += 8)
                sharpenRun8(job, x, y);
        }
        scalarTo(job.width);
    }
}

void sharpenRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSharpenJob*>(args.job);
    // The callback does not use the colour it is given, because sharpenPixel reads the source
    // pixel at (x, y) itself.
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel<kSharpenSamples>(job, args.params, kSharpenGeometryRow, x, y,
                                                [&](MP_float3)
                                                {
                                                    MP_float3 r{0.0f, 0.0f, 0.0f};
                                                    sharpenPixel(job, x, y, r);
                                                    return r;
                                                });
}

// SubSharpen's block: outside panorama mode rows are clamped and columns outside the image
// left out; in panorama mode rows outside are left out and columns wrap.
SRange subSharpenRange(const SSharpenJob& job, int x, int y)
{
    SRange r;
    for (int dy = -1; dy <= 1; ++dy)
    {
        int row = y + dy;
        if (job.panorama)
        {
            // Skipping a row gives the same range as clamping it would, and the centre row is
            // never skipped.
            if (row < 0 || row >= job.height) continue;
        }
        else
            row = std::clamp(row, 0, job.height - 1);
        const std::uint16_t* line = job.lumPlane + std::int64_t(row) * job.width;
        for (int dx = -1; dx <= 1; ++dx)
        {
            int c = x + dx;
            if (job.panorama)
                c = MP_FrameWrapColumn(c, job.width);
            else if (c < 0 || c >= job.width)
                continue;
            r.add(line[c]);
        }
    }
    return r;
}

// SubSharpen's value of channel i at (x, y), before truncation, kept in 0..65535.
void subSharpenPixel(const SSharpenJob& job, const MP_Params* params, int x, int y, float out[3])
{
    const std::uint16_t* s = job.source + (std::int64_t(y) * job.width + x) * 3;
    // The weights are cut to 14 bits, so their sum can fall just short of 16384: 0.3, 0.59 and
    // 0.11 become 4915, 9666 and 1802, and white comes out as 65531. The clamp catches weights
    // that add up to more than 1.
    const std::int64_t wr = static_cast<std::int64_t>(params->lumr * 16384.0f);
    const std::int64_t wg = static_cast<std::int64_t>(params->lumg * 16384.0f);
    const std::int64_t wb = static_cast<std::int64_t>(params->lumb * 16384.0f);
    const std::int64_t y14 = std::clamp<std::int64_t>((wr * s[0] + wg * s[1] + wb * s[2]) >> 14, 0, 65535);
    const SRange range = subSharpenRange(job, x, y);
    // Mixes the pixel's own luminance with the block's limits. Dividing by 32768 instead of 16384
    // also halves the mix, so low lies in 0..0.5 and high in 0.5..1. Without any pull both follow
    // the pixel itself and the factor stays close to 1; at full pull they are lo / 2 and hi / 2 +
    // 0.5, the same stretch as in sharpenPixel.
    const std::int64_t base = (16384 - job.pull14) * y14;
    const float low = float(base + std::int64_t(job.pull14) * range.lo) * (1.0f / 65535.0f) / 32768.0f;
    const float high = float(base + std::int64_t(job.pull14) * range.hi) * (1.0f / 65535.0f) / 32768.0f + 0.5f;
    const float yf = float(y14) * (1.0f / 65535.0f);
    // The 0.001 keeps the divisor above zero for a black pixel, and high - low is at least about
    // 0.5 because hi is not below lo. At full pull, with lo 20000, hi 40000 and a luminance of
    // 40000, the ratio is about 1.147.
    const float f = 1.0f - job.strength + job.strength * ((yf - low) / ((yf + 0.001f) * (high - low)));
    for (int i = 0; i < 3; ++i)
    {
        // A strength above 1 can turn the factor negative: the sample stops at 0.
        const float v = float(s[i]) * f;
        out[i] = v > 0.0f ? std::min(v, 65535.0f) : 0.0f;
    }
}

void subSharpenRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSharpenJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            float v[3];
            subSharpenPixel(job, args.params, x, y, v);
            std::uint16_t* d = job.destination + (std::int64_t(y) * job.width + x) * 3;
            for (int i = 0; i < 3; ++i)
                d[i] = static_cast<std::uint16_t>(v[i]);
        }
}

void subSharpenRowsGeometry(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SSharpenJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = (std::int64_t(y) * job.width + x) * 3;
            const float o =
                MP_calcGeometryMethodOpacity(x, y, job.width, job.height, kSubSharpenGeometryRow, args.params);
            // Outside the geometry the source is copied, since the destination may be a separate
            // image that still needs these samples; the block scan is saved as well.
            if (o <= 0.0f)
            {
                for (int i = 0; i < 3; ++i)
                    job.destination[at + i] = job.source[at + i];
                continue;
            }
            float v[3];
            subSharpenPixel(job, args.params, x, y, v);
            for (int i = 0; i < 3; ++i)
            {
                // Mixes by opacity on the sample scale: at 0.25 a result of 40000 over a source of
                // 20000 gives 25000. Full opacity takes the result unmixed.
                const float mixed = o < 1.0f ? o * v[i] + (1.0f - o) * float(job.source[at + i]) : v[i];
                job.destination[at + i] = static_cast<std::uint16_t>(std::clamp(mixed, 0.0f, 65535.0f));
            }
        }
}

bool imagesMissing(const std::uint16_t* source, const std::uint16_t* destination, const MP_Params* params)
{
    return source == nullptr || destination == nullptr || params == nullptr;
}
} // namespace

int MP_calcPixelSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    if (imagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    auto* plane = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 2));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kSharpenGeometryRow, params);
    const MP_CurveTable masking;
    if (!masking) return MP_OUTOFMEMORY;
    // The whole plane has to be filled before the row passes start, because a band also reads the
    // rows directly above and below its own.
    MP_MT_CalcGrey16Luminance(source, nullptr, plane, width, height, params);

    SSharpenJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, CSharpen::layer.row);
    job.masking = MP_FrameMaskingTable(CSharpen::masking.row, params, masking);
    job.lumPlane = plane;
    job.strength = MP_controlsOf(params)[CSharpen::strength];
    job.panorama = params->panoramamode;
    MP_MT_BandArgs args;
    args.params = params;
    // args refers to the job on this stack frame, so the passes have to be finished before the
    // function returns.
    args.job = &job;
    // The plain rows, with their AVX2 runs, serve the case without blending; otherwise each pixel
    // goes through MP_FrameBlendPixel.
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? sharpenRowsBlend : sharpenRows, args, height, 8);
    return MP_SUCCESS;
}

int MP_calcPixelSubSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                           int, MP_Params* params)
{
    if (imagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_prepareGeometrySets(width, height, kSubSharpenGeometryRow, params);
    auto* plane = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 2));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    MP_MT_CalcGrey16Luminance(source, nullptr, plane, width, height, params);

    SSharpenJob job;
    // SubSharpen hands over -1 where Sharpen gives its layer row, and it sets no masking table,
    // which subSharpenPixel never reads.
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, -1);
    job.lumPlane = plane;
    const auto controls = MP_controlsOf(params);
    job.strength = controls[CSubSharpen::strength];
    const float pull = controls[CSubSharpen::pull] * 16384.0f;
    // Limits the pull before the cast, so that 16384 - pull14 cannot go negative in the mix. A NaN
    // fails the first comparison and becomes 0.
    job.pull14 = pull > 0.0f ? (pull < 16384.0f ? static_cast<int>(pull) : 16384) : 0;
    job.panorama = params->panoramamode;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(params->geometry_needed != 0 ? subSharpenRowsGeometry : subSharpenRows, args, height, 8);
    return MP_SUCCESS;
}
