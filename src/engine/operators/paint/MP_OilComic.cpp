// Oil painting (patches of mean colour that keep their contours) and comic painting (contour
// lines, log-lifted flat colours, solarised and posterized brightness). Both build their result
// in the engine scratch image and copy it to the destination at the end.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <cmath>

#include <immintrin.h>

namespace
{
// ---- Oil ----------------------------------------------------------------------------------------
struct SOilJob : MP_MT_BandJob
{
    // Vertical reach of the window in rows; the half width of each row comes from MP_artHalfWidth.
    int kernelsize = 1;
    // Distance between visited rows and columns; it must be at least 1, or the window loops would
    // not advance.
    int loopstep = 1;
    // Borrowed from the caller's stack and read without a null check, so it has to be set before
    // the rows run.
    const CFramePanoramaColumns* columns = nullptr;
};

// What both window walks deliver and both output paths read. mean is true only when n is above 0,
// which is what guards the divisions by n.
struct SOilSums
{
    int n = 0;
    // 64 bits wide because the plain walk has no limit on the number of neighbours; the eight-lane
    // walk checks its count instead.
    std::int64_t sum[3] = {0, 0, 0};
    bool mean = false; // the neighbourhood lies mostly on one side of the pixel's brightness
};

// Walks the window row by row, adding up the channels and counting the neighbours darker than the
// pixel. It is the reference for oilRunAvx2: a change to the window, the comparison or the mean
// test belongs in both, or the picture would depend on the processor.
SOilSums oilSums(const SOilJob& job, const MP_Params* params, int x, int y)
{
    const std::uint16_t* c = job.source + MP_artAt(job, x, y);
    const int s0 = c[0] + c[1] + c[2];
    const int k = job.kernelsize, step = job.loopstep;
    const bool panorama = job.columns->panorama();
    // Stops the window at the last row: with height 100, y = 95 and k = 10 the offsets end at 4.
    const int y2 = y + k >= job.height - 1 ? job.height - 1 - y : k;
    SOilSums out;
    int darker = 0;
    for (int dy = MP_artFirstOffset(y, k, step, !panorama); dy <= y2; dy += step)
    {
        const std::uint16_t* row = job.source + std::int64_t(y + dy) * job.width * 3;
        MP_artVisitColumns(x, job.width, MP_artHalfWidth(params, dy), step, true, *job.columns,
                           [&](int column)
                           {
                               const std::uint16_t* p = row + std::int64_t(column) * 3;
                               ++out.n;
                               out.sum[0] += p[0];
                               out.sum[1] += p[1];
                               out.sum[2] += p[2];
                               if (p[0] + p[1] + p[2] < s0) ++darker;
                           });
    }
    // Averages if at least about three quarters, or at most a quarter, of the neighbours are
    // darker. For n = 9 the limits are 6 and 2, so 3 to 5 darker neighbours, a pixel on a contour,
    // leave it unchanged. Equal brightness counts as not darker, so a flat area is averaged.
    out.mean = out.n > 0 && (darker >= (3 * out.n) >> 2 || (out.n >> 2) >= darker);
    return out;
}

// The sums of eight pixels x0 .. x0 + 7 of row y side by side in the lanes of AVX2 registers, from
// the source's three channel planes (job.channels): each pixel's count, channel sums and count of
// darker neighbours are those of oilSums, integers in any order. Only where every window lies
// inside the columns (there the plain and the panorama walk visit the same columns) and the sums
// stay within 32 bits; false, with no sums, elsewhere.
__attribute__((target("avx2"))) bool oilRunAvx2(const SOilJob& job, const MP_Params* params, int x0, int y,
                                                SOilSums (&out)[MP_FRAME_LANES])
{
    const int k = job.kernelsize, step = job.loopstep, width = job.width;
    const int first = MP_artFirstOffset(y, k, step, !job.columns->panorama());
    const int last = y + k >= job.height - 1 ? job.height - 1 - y : k;
    // A first walk over the row widths alone finds the widest reach and the count, so that the run
    // can be refused before any sample is loaded.
    int widest = 0, n = 0;
    for (int dy = first; dy <= last; dy += step)
    {
        const int L = MP_artHalfWidth(params, dy);
        widest = std::max(widest, L);
        // The number of turns of the dx loop below: L = 5 with step 2 gives 6, the offsets -5, -3,
        // -1, 1, 3 and 5.
        n += 2 * L / step + 1;
    }
    // Both the first pixel's left reach and the last pixel's right reach must stay in the row, as
    // the loads have no column check. The count limit keeps a signed lane from overflowing: 32767
    // * 65535 = 2147385345, just below 2^31.
    if (x0 - widest < 0 || x0 + MP_FRAME_LANES - 1 + widest > width - 1 || n > 32767) return false;
    const std::int64_t pixels = std::int64_t(width) * job.height;
    const std::uint16_t* red = job.channels;
    const std::uint16_t* green = red + pixels;
    const std::uint16_t* blue = green + pixels;
    const std::int64_t at = std::int64_t(y) * width + x0;
    const __m256i s0 = _mm256_add_epi32(
        _mm256_add_epi32(MP_widenInt8(MP_load8(red + at)), MP_widenInt8(MP_load8(green + at))),
        MP_widenInt8(MP_load8(blue + at)));
    __m256i sum[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    __m256i darker = _mm256_setzero_si256();
    for (int dy = first; dy <= last; dy += step)
    {
        const int L = MP_artHalfWidth(params, dy);
        const std::int64_t row = at + std::int64_t(dy) * width;
        // One load brings the neighbours at the same offset for all eight pixels: lane i holds
        // column x0 + i + dx.
        for (int dx = -L; dx <= L; dx += step)
        {
            const __m256i r = MP_widenInt8(MP_load8(red + row + dx));
            const __m256i g = MP_widenInt8(MP_load8(green + row + dx));
            const __m256i b = MP_widenInt8(MP_load8(blue + row + dx));
            sum[0] = _mm256_add_epi32(sum[0], r);
            sum[1] = _mm256_add_epi32(sum[1], g);
            sum[2] = _mm256_add_epi32(sum[2], b);
            // All ones (-1) in the lanes whose neighbour is darker than the pixel.
            darker =
                _mm256_sub_epi32(darker, _mm256_cmpgt_epi32(s0, _mm256_add_epi32(_mm256_add_epi32(r, g), b)));
        }
    }
    // The aligned stores below need 32-byte aligned targets.
    alignas(32) std::int32_t sums[3][MP_FRAME_LANES], below[MP_FRAME_LANES];
    for (int c = 0; c < 3; ++c)
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums[c]), sum[c]);
    _mm256_store_si256(reinterpret_cast<__m256i*>(below), darker);
    for (int i = 0; i < MP_FRAME_LANES; ++i)
    {
        out[i].n = n;
        for (int c = 0; c < 3; ++c)
            out[i].sum[c] = sums[c][i];
        out[i].mean = n > 0 && (below[i] >= (3 * n) >> 2 || (n >> 2) >= below[i]);
    }
    return true;
}

// The sums of (x, y) from the band's run of eight pixels, made when the run's first pixel asks; a
// run that reaches past the columns, or a processor without AVX2, or a run without channel planes
// takes oilSums pixel by pixel.
struct SOilRun
{
    // No run starts at column -1, so the first request of a band always computes.
    int x0 = -1;
    int y = -1;
    bool inside = false;
    SOilSums sums[MP_FRAME_LANES];
};

// Keeps the last run and answers from it while x stays in the same group of eight; x = 13 belongs
// to the run from 8 and takes lane 5. A refused run is remembered too, so its other pixels go
// straight to oilSums.
SOilSums oilRunSums(const SOilJob& job, const MP_Params* params, int x, int y, SOilRun& run)
{
    const int first = x - x % MP_FRAME_LANES;
    if (first != run.x0 || y != run.y)
    {
        run.x0 = first;
        run.y = y;
        // The order matters: the processor is asked before the AVX2 function is called, and a
        // group cut off by the right edge never gets that far.
        run.inside = job.channels != nullptr && first + MP_FRAME_LANES <= job.width && MP_FrameHasAvx2() &&
                     oilRunAvx2(job, params, first, y, run.sums);
    }
    return run.inside ? run.sums[x - first] : oilSums(job, params, x, y);
}

// The path without blending, which stays in integers from the sums to the output sample.
void oilPlain(const SOilJob& job, const SOilSums& s, int x, int y, std::uint16_t* out)
{
    const std::uint16_t* c = job.source + MP_artAt(job, x, y);
    if (!s.mean)
    {
        out[0] = c[0], out[1] = c[1], out[2] = c[2];
        return;
    }
    // The integer part of the mean, exactly: a uniform neighbourhood gives its own value.
    for (int k = 0; k < 3; ++k)
        out[k] = static_cast<std::uint16_t>(s.sum[k] / s.n);
}

// The same choice as oilPlain, but in 0..1 floats for the blend; a contour pixel hands back c0.
MP_float3 oilEffect(const SOilSums& s, MP_float3 c0)
{
    if (!s.mean) return c0;
    const float m = (1.0f / 65535.0f) / static_cast<float>(s.n);
    return {static_cast<float>(s.sum[0]) * m, static_cast<float>(s.sum[1]) * m,
            static_cast<float>(s.sum[2]) * m};
}

constexpr int kOilGeometryRow = MP_Controls::Oilpaint::geometry.row;

// Blend is fixed at compile time, so the choice costs nothing per pixel. args.job must point to an
// SOilJob, as the cast is unchecked.
template <bool Blend> void oilRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SOilJob*>(args.job);
    // Local to the call, so bands on different threads never share a run; going left to right
    // computes each group once.
    SOilRun run;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            if constexpr (Blend)
                MP_FrameBlendPixel(job, args.params, kOilGeometryRow, x, y,
                                   [&](MP_float3 c0)
                                   { return oilEffect(oilRunSums(job, args.params, x, y, run), c0); });
            else
                oilPlain(job, oilRunSums(job, args.params, x, y, run), x, y,
                         job.destination + MP_artAt(job, x, y));
}

// ---- Comic --------------------------------------------------------------------------------------
struct SComicJob : MP_MT_BandJob
{
    int kernelsize = 1;
    MP_float3 line{0.0f, 0.0f, 0.0f};
    // One 16-bit brightness per pixel, indexed row * width + column without the factor 3.
    const std::uint16_t* plane = nullptr;
    const float* diff = nullptr;   // (|d| / 65535)^(power + 0.001), at d + 65535
    const float* lift = nullptr;   // log2(1 + i / 65535)
    const float* solar = nullptr;  // the folded brightness
    const float* poster = nullptr; // the posterization ratio
    const CFramePanoramaColumns* columns = nullptr;
};

// The per-pixel part of comic painting, called through MP_artRunRows. The plane, the tables and
// columns must be filled in before that, since effect reads them unchecked.
struct KComic
{
    using Job = SComicJob;
    static constexpr int geometryRow = MP_Controls::ComicPaint::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        const float l = MP_artLum(params, c0);
        const int l0 = MP_lutIndex(l);
        const int k = job.kernelsize;
        const int y2 = y + k >= job.height - 1 ? job.height - 1 - y : k;
        int n = 0;
        float E = 0.0f;
        std::int64_t sum[3] = {0, 0, 0};
        for (int dy = MP_artFirstOffset(y, k, 2, false); dy <= y2; dy += 2)
        {
            const std::int64_t row = std::int64_t(y + dy) * job.width;
            MP_artVisitColumns(x, job.width, MP_artHalfWidth(params, dy), 2, false, *job.columns,
                               [&](int column)
                               {
                                   const std::uint16_t* p = job.source + (row + column) * 3;
                                   ++n;
                                   // The difference of two 16-bit values runs from -65535 to
                                   // 65535; the centre offset turns it into a valid table index.
                                   E += job.diff[MP_ART_DIFF_CENTRE + job.plane[row + column] - l0];
                                   sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
                               });
        }
        const float fn = static_cast<float>(n);
        const float lumsum = E / fn;
        MP_float3 a = {static_cast<float>(sum[0]) / fn / 65535.0f, static_cast<float>(sum[1]) / fn / 65535.0f,
                       static_cast<float>(sum[2]) / fn / 65535.0f};
        const float s = job.solar[l0];
        // Gives the mean colour the solarised brightness: its largest channel becomes s and the
        // others keep their ratio, so (0.4, 0.2, 0.1) with s = 0.8 turns into (0.8, 0.4, 0.2).
        // Where s or the brightness is 0 the mean stays as it is, which avoids normalizing black.
        if (s > 0.0f && l > 0.0f)
        {
            a = MP_normalize(a.r, a.g, a.b);
            const float m = MP_fmax(a.r, MP_fmax(a.g, a.b));
            if (m > 0.0f) a = {a.r / m * s, a.g / m * s, a.b / m * s};
        }
        // Lines appear only where the mean difference exceeds 0.5, and then rise steeply: 0.53125
        // gives e = 0.0625, Y = 0.5 and Z = 0.25, already three quarters line colour.
        const float e = (lumsum - 0.5f) * 2.0f;
        const float Y = e < 0.0f ? 0.0f : std::sqrt(std::sqrt(e));
        const float Z = (1.0f - Y) * (1.0f - Y);
        // The posterization ratio scales the line colour as well as the flat colour.
        const float q = job.poster[l0];
        return {q * (Z * job.lift[MP_lutIndex(a.r)] + (1.0f - Z) * job.line.r),
                q * (Z * job.lift[MP_lutIndex(a.g)] + (1.0f - Z) * job.line.g),
                q * (Z * job.lift[MP_lutIndex(a.b)] + (1.0f - Z) * job.line.b)};
    }
    // Without blending the source pixel goes through the same effect, so both paths agree.
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* c = job.source + MP_artAt(job, x, y);
        MP_FrameWritePixel(out, effect(job, params, x, y, {MP_artSample(c[0]), MP_artSample(c[1]), MP_artSample(c[2])}));
    }
};

} // namespace

int MP_calcPixelOilpaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    SOilJob job;
    job.kernelsize = MP_artRadius(MP_controlsOf(params)[MP_Controls::Oilpaint::radius], 500.0f, params, 0);
    job.loopstep = params->loopstep;
    // Takes both values by address and may change them, so the lower limit on the step comes after
    // it.
    MP_applyLoopstep(&job.loopstep, &job.kernelsize, params);
    job.loopstep = job.loopstep < 1 ? 1 : job.loopstep;

    // Every window reads source pixels around its own, so the result is built apart; writing
    // directly would feed finished pixels into later windows if destination and source were one
    // image.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    const CFramePanoramaColumns columns(params->panoramamode != 0, width, MP_MAX_KERNEL_HEIGHT);
    if (scratch == nullptr || !columns.ok()) return MP_OUTOFMEMORY;
    MP_FrameBeginJobLayer(job, width, height, source, scratch, params, MP_Controls::Oilpaint::layer.row);
    MP_prepareGeometrySets(width, height, kOilGeometryRow, params);
    job.columns = &columns;
    // The source as three channel planes for the runs of eight pixels; without them every pixel
    // walks its own window (the same sums).
    MP_WorkBuffer<std::uint16_t> channels(MP_FrameHasAvx2() ? std::int64_t(width) * height * 3 : 0);
    if (channels)
    {
        MP_FrameChannelPlanes(source, channels.get(), width, height);
        job.channels = channels.get();
    }
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    // The blending choice is made once for the whole image.
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? &oilRows<true> : &oilRows<false>, args, height,
                         1);
    MP_artCopyResult(destination, scratch, width, height);
    return MP_SUCCESS;
}

int MP_calcPixelComicPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                           int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::ComicPaint;
    const auto controls = MP_controlsOf(params);
    // The exponent of the difference table, from 0.18 down to 0.10 as the control goes from 0 to
    // 1. A smaller exponent lifts small differences: one of 0.01 counts about 0.43 at the first
    // and 0.63 at the second, so more lines pass the 0.5 limit.
    const float power = 1.0f - (controls[Controls::lines] * 0.08f + 0.82f);
    const float strength = controls[Controls::solarisation] * 2.0f + 1.0f;
    // The width of a brightness level, from 0.302 at control 0 to 0.005 at control 1; the added
    // 0.005 keeps the fmod divisor above zero.
    const float steps = (0.30f - controls[Controls::steps] * 0.30f) * 0.99f + 0.005f;

    MP_WorkBuffer<std::uint16_t> plane(std::int64_t(width) * height);
    // One block holds four tables end to end: the difference table, then lift, solar and poster of
    // equal size.
    MP_WorkBuffer<float> tables(MP_ART_DIFF_SIZE + 3 * MP_CURVE_TABLE_SIZE);
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    const CFramePanoramaColumns columns(params->panoramamode != 0, width, MP_MAX_KERNEL_HEIGHT);
    if (!plane || !tables || scratch == nullptr || !columns.ok()) return MP_OUTOFMEMORY;

    SComicJob job;
    MP_FrameBeginJobLayer(job, width, height, source, scratch, params, Controls::layer.row);
    MP_prepareGeometrySets(width, height, KComic::geometryRow, params);
    job.kernelsize = MP_artRadius(controls[Controls::radius], 50.0f, params);
    job.line = {controls[Controls::lineColour], controls.at(Controls::lineColour, 1),
                controls.at(Controls::lineColour, 2)};

    MP_artLumPlane16(source, plane.get(), width, height, params);
    float* diff = tables.get();
    float* lift = diff + MP_ART_DIFF_SIZE;
    float* solar = lift + MP_CURVE_TABLE_SIZE;
    float* poster = solar + MP_CURVE_TABLE_SIZE;
    MP_artFillDifferenceTable(diff, power + 0.001f);
    MP_FrameRunTablePassWith(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
            {
                const float x = static_cast<float>(i) / 65535.0f;
                lift[i] = std::log(1.0f + x) / std::log(2.0f);
                // Folds brightness back at 1: with strength 3 an x of 0.5 gives 1.5 and becomes
                // 0.5, while strength 1 leaves every x unchanged.
                float f = std::fmod(strength * x, 2.0f);
                solar[i] = f > 1.0f ? 2.0f - f : f;
                // Brightness rounded down to its level, divided by itself: x = 0.5 with steps of
                // 0.2 gives 0.4 / 0.5 = 0.8. The floor of 0.001 avoids a division by zero and
                // makes the ratio 1 for black.
                poster[i] = MP_fmax(0.001f, x - std::fmod(x, steps)) / MP_fmax(0.001f, x);
            }
        });
    // The job only borrows these pointers; the buffers are locals that live until after the rows
    // have run.
    job.plane = plane.get();
    job.diff = diff;
    job.lift = lift;
    job.solar = solar;
    job.poster = poster;
    job.columns = &columns;
    MP_artRunRows<KComic>(job, params);
    MP_artCopyResult(destination, scratch, width, height);
    return MP_SUCCESS;
}
