/*
 * Runs image work in bands over threads and computes weighted sums over the window round a pixel.
 * The runners of row and column passes cut the picture into bands, start tasks and wait for them
 * before they return, so a job can live on the caller's stack. For the sums, a job and its
 * parameters become the window of one row, run-time choices pick a template, and the walk adds
 * weights and weighted samples in eight or sixteen lanes or for one pixel. The quick forms share
 * one order of additions, so a change to one belongs in all of them.
 */
#include "engine/MP_KernelFrame.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

// Puts the picture, the optional planes and the layer into a known state. params is read only past
// the row check, so a layerRow of -1 gives type 0 and opacity 1 without it. Fields such as radial,
// range and rangeEpsilon are not reset here.
void MP_FrameBeginJobLayer(MP_MT_BandJob& job, int width, int height, const std::uint16_t* source,
                           std::uint16_t* destination, const MP_Params* params, int layerRow)
{
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.effect = nullptr;
    job.lumPlane = nullptr;
    job.lumUnits = nullptr;
    job.maskPlane = nullptr;
    job.guide = nullptr;
    job.layerType = 0;
    job.layerOpacity = 1.0f;
    if (layerRow < 0 || layerRow >= MP_MAX_PARAMETER) return;
    const float* row = params->p[layerRow];
    // Preset values arrive as they are: a type outside the blend modes is no blend mode.
    const float type = row[0];
    // The range test comes before the cast because converting a NaN or a huge float to int is
    // undefined. A NaN fails the comparison and gives 0; 3.7 gives 3 and 0.5 gives 0.
    job.layerType = type > 0.0f && type < 1000.0f ? static_cast<int>(type) : 0;
    // A percentage becomes a fraction, 75 giving 0.75; it is not clamped, so a preset value above
    // 100 gives more than 1.
    job.layerOpacity = row[1] * 0.01f;
}

bool MP_FrameBlendNeeded(const MP_MT_BandJob& job, const MP_Params* params)
{
    return job.layerType > 0 || job.layerOpacity < 1.0f || params->geometry_needed != 0;
}

int MP_FrameBandCount()
{
    // Each setting counts as at least 1, so the result is never 0 and can be divided by; 4 threads
    // with 3 jobs each give 12 bands.
    return std::max(MP_thread_count, 1) * std::max(MP_jobs_per_thread, 1);
}

void MP_FrameRunTablePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args)
{
    MP_MT_RunTablePass(fn, args);
}

void MP_FrameRunSinglePass(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int bands)
{
    // One copy is rewritten for each band, so this relies on MP_MT_StartTask having taken its
    // arguments before the next band overwrites them.
    MP_MT_BandArgs band = args;
    MP_MT_ForEachSingleBand(height, bands,
                            [&](int y0, int y1)
                            {
                                band.y0 = y0;
                                band.y1 = y1;
                                MP_MT_StartTask(fn, band);
                            });
    // Without this wait the function could return while tasks still read the job that args points
    // to, which may be a local of the caller, as in MP_FrameLumPlaneFloat.
    MP_MT_WaitTasks();
}

void MP_FrameRunRowPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height, int progressCadence)
{
    MP_MT_BandArgs band = args;
    MP_MT_ForEachBatchBand(
        height, MP_thread_count, MP_FrameBandCount(),
        [&](int y0, int y1)
        {
            band.y0 = y0;
            band.y1 = y1;
            MP_MT_StartTask(fn, band);
        },
        [&](int pass, int rowsDone)
        {
            // The first callback starts a band, this one closes a pass. Waiting before the report
            // means that rowsDone counts finished rows.
            MP_MT_WaitTasks();
            // A cadence of 0 or less turns reporting off and also keeps the modulus from dividing
            // by 0.
            if (progressCadence > 0 && pass % progressCadence == 0)
                MP_reportDriverProgress(
                    static_cast<float>(static_cast<double>(rowsDone) / static_cast<double>(height)));
        });
}

namespace
{
// The rows of one pass, claimed MP_FRAME_CLAIMED_ROWS at a time by its tasks.
struct SFrameClaimedRows
{
    MP_MT_BandFunc fn = nullptr;
    MP_MT_BandArgs args;
    // First row not yet claimed. It can pass end, since a task finds out that the rows are used up
    // only after adding its claim.
    std::atomic<int> next{0};
    int end = 0;
};

void frameClaimRows(const MP_MT_BandArgs& task)
{
    auto& rows = *static_cast<SFrameClaimedRows*>(task.job);
    // Each task has its own copy of the arguments, so that setting y0 and y1 does not disturb the
    // other tasks.
    MP_MT_BandArgs band = rows.args;
    for (;;)
    {
        // fetch_add hands each task a different start, which is all that is needed, so relaxed
        // order is enough. With claims of 16 rows and an end of 50, the starts 0, 16 and 32 give
        // full claims, 48 gives rows 48 and 49, and 64 ends the task.
        const int y0 = rows.next.fetch_add(MP_FRAME_CLAIMED_ROWS, std::memory_order_relaxed);
        // This loop looks at the abort flag between claims only: a claim under way runs to its
        // end, and rows not yet claimed are left as they are.
        if (y0 >= rows.end || MP_abort != 0) return;
        band.y0 = y0;
        band.y1 = std::min(y0 + MP_FRAME_CLAIMED_ROWS, rows.end);
        rows.fn(band);
    }
}
} // namespace

void MP_FrameRunClaimedRowPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int height,
                                 int progressCadence)
{
    // One task per thread is enough, since a task that finishes early claims more rows; this evens
    // out rows of unequal cost.
    const int tasks = std::max(MP_thread_count, 1);
    const int passes = MP_MT_BatchCount(height, tasks);
    // Lives on this stack frame and is shared by the tasks through task.job; the wait in each pass
    // ends their use of it.
    SFrameClaimedRows rows;
    rows.fn = fn;
    rows.args = args;
    MP_MT_BandArgs task;
    task.job = &rows;
    int y0 = 0;
    // Pass ends are computed from the height, not added up, so no rounding error builds: 100 rows
    // in 3 passes end at 33, 66 and 100.
    for (int pass = 0; pass < passes && y0 < height; ++pass)
    {
        // The pass's rows as MP_MT_ForEachBatchBand cuts them: exact ends, the last at the height.
        const int y1 =
            static_cast<int>(std::min<std::int64_t>(std::int64_t(pass + 1) * height / passes, height));
        // The previous pass has been waited for, so no task reads next or end while they are set
        // for the new rows.
        rows.next.store(y0, std::memory_order_relaxed);
        rows.end = y1;
        // No more tasks than claims: 33 rows at 16 a claim round up to 3 claims, so with 8 threads
        // only 3 tasks start.
        for (int t = 0; t < std::min(tasks, (y1 - y0 + MP_FRAME_CLAIMED_ROWS - 1) / MP_FRAME_CLAIMED_ROWS);
             ++t)
            MP_MT_StartTask(frameClaimRows, task);
        MP_MT_WaitTasks();
        y0 = y1;
        if (progressCadence > 0 && pass % progressCadence == 0)
            MP_reportDriverProgress(
                static_cast<float>(static_cast<double>(y0) / static_cast<double>(height)));
    }
}

void MP_FrameRunColumnPasses(MP_MT_BandFunc fn, const MP_MT_BandArgs& args, int width, int height,
                             int progressCadence)
{
    if (width <= 0 || height <= 0) return;
    MP_MT_BandArgs band = args;
    // Column bands carry their extent in x0 and x1. The rows are set to an empty range, so fn
    // can't take its rows from the band.
    band.y0 = 0;
    band.y1 = 0;
    const int count = MP_FrameBandCount();
    const int n = MP_MT_BatchCount(height, MP_thread_count);
    const std::int64_t bands = std::int64_t(count) * n;
    int x0 = 0;
    for (int i = 0; i < n; ++i)
    {
        for (int j = 1; j <= count; ++j)
        {
            // Computed in 64 bits, as the product of band number and width can exceed an int. With
            // 2 passes of 2 bands over 10 columns the ends are 2, 5, 7 and 10.
            const std::int64_t end = (std::int64_t(i) * count + j) * width / bands;
            const int x1 = static_cast<int>(std::min<std::int64_t>(end, width));
            // With more bands than columns some are empty: 4 bands over 3 columns end at 0, 1, 2
            // and 3, and the first is skipped.
            if (x1 <= x0) continue;
            band.x0 = x0;
            band.x1 = x1;
            MP_MT_StartTask(fn, band);
            x0 = x1;
        }
        MP_MT_WaitTasks();
        if (progressCadence > 0 && i % progressCadence == 0)
            MP_reportDriverProgress(static_cast<float>(static_cast<double>(x0) / static_cast<double>(width)));
    }
}

CFramePanoramaColumns::CFramePanoramaColumns(bool panorama, int width, int reach)
    : m_panorama(panorama && width > 0), m_reach(std::clamp(reach, 0, MP_MAX_KERNEL_HEIGHT))
{
    if (!m_panorama) return;
    // Room for the row and reach columns on both sides: width 100 and reach 3 take 106 entries,
    // from column -3 at entry 0 to column 102 at entry 105.
    const int count = width + 2 * m_reach;
    if (!m_table.allocate(count)) return;
    for (int k = 0; k < count; ++k)
        m_table.get()[k] = MP_FrameWrapColumn(k - m_reach, width);
}

int MP_FrameTextureSlot(int base, float choice, int last)
{
    // The added 0.05 lifts products that fall just short of a whole number: with last 3, a choice
    // of 0.333 gives 1.049 and so entry 1.
    const float f = choice * static_cast<float>(last) + 0.05f;
    // A NaN or clearly negative choice fails the first test and gives 0. The upper bound is
    // applied before the cast, so for a last of 0 or more the slot stays within base to base +
    // last.
    const int k = f > 0.0f ? (f >= static_cast<float>(last) ? last : static_cast<int>(f)) : 0;
    return base + k;
}

SFrameTexture MP_FrameTexture(int slot, int bytesPerPixel, int width, int height)
{
    SFrameTexture t;
    const int w = MP_UI_GetTextureWidth(slot);
    const int h = MP_UI_GetTextureHeight(slot);
    if (w <= 0 || h <= 0 || MP_UI_GetTextureBytesPerPixel(slot) != bytesPerPixel) return t;
    // A width or height of 0 asks for no particular size; otherwise the texture must match
    // exactly, as nothing here scales it.
    if ((width > 0 && w != width) || (height > 0 && h != height)) return t;
    t.data = MP_UI_GetTextureData(slot);
    if (t.data == nullptr) return t;
    t.width = w;
    t.height = h;
    return t;
}

void MP_FrameLumPlaneFloat(const std::uint16_t* source, float* plane, int width, int height, MP_Params* params)
{
    MP_BandCallbackJob lum;
    lum.width = width;
    lum.height = height;
    lum.source = source;
    lum.planeFloat = plane;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &lum;
    MP_FrameRunSinglePass(MP_MT_lumPlaneFloat, args, height, MP_FrameBandCount());
}

namespace
{
// The samples of an interleaved RGB16 source as three planes of values of type T, in a plane pass.
template <class T> void frameChannelPlanesOf(const std::uint16_t* source, T* channels, int width, int height)
{
    // In 64 bits, since three planes of a big picture can pass the range of int. In a 4 by 2
    // picture pixels is 8, so the green sample of pixel 3 goes from source[10] to channels[11].
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width;
                                      ++i)
                                     for (int c = 0; c < 3; ++c)
                                         channels[c * pixels + i] = T(source[i * 3 + c]);
                             });
}

// A 16-bit plane's samples as values of type T, in a plane pass.
template <class T> void frameWidenedPlane(const std::uint16_t* plane, T* wide, int width, int height)
{
    // std::copy converts each 16-bit sample to T as it assigns it; values up to 65535 are exact in
    // both a 32-bit integer and a float.
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 std::copy(plane + std::int64_t(y0) * width, plane + std::int64_t(y1) * width,
                                           wide + std::int64_t(y0) * width);
                             });
}
} // namespace

void MP_FrameChannelPlanes(const std::uint16_t* source, std::uint16_t* channels, int width, int height)
{
    frameChannelPlanesOf(source, channels, width, height);
}

void MP_FrameFloatChannelPlanes(const std::uint16_t* source, float* channels, int width, int height)
{
    frameChannelPlanesOf(source, channels, width, height);
}

void MP_FrameWideLuminance(const std::uint16_t* luminance, std::int32_t* wide, int width, int height)
{
    frameWidenedPlane(luminance, wide, width, height);
}

void MP_FrameFloatPlane(const std::uint16_t* plane, float* floats, int width, int height)
{
    frameWidenedPlane(plane, floats, width, height);
}

bool MP_FrameWidePlanesPay(int radius, int step, int reach)
{
    // 160 kB of window: beside it the core's second-level cache (512 kB where measured) holds the
    // range weights' power table (256 kB) and what else the run reads.
    constexpr std::int64_t kWideWindowBytes = 160 * 1024;
    const std::int64_t rows = 2 * std::int64_t(std::max(radius, 0)) / std::max(step, 1) + 1;
    // A run of lanes reads the reach on both sides plus its own width, whatever the step: reach 40
    // with 8 lanes is 88 columns. Radius 40 at step 2 visits 41 rows, the centre's included.
    const std::int64_t columns = 2 * std::int64_t(std::max(reach, 0)) + MP_FRAME_LANES;
    // The 16 bytes are one 32-bit luminance and three float channels a pixel. The example above
    // takes 41 * 88 * 16 = 57728 bytes and pays; radius and reach 100 at step 1 take 668928, more
    // than 163840, and do not.
    return rows * columns * 16 <= kWideWindowBytes;
}

void MP_FrameUnitPlane(const std::uint16_t* plane, float* units, int width, int height)
{
    // Each band in the widest registers the processor has.
    const bool sixteen = MP_cpuHasAvx512(), eight = MP_cpuHasAvx2();
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1)
                             {
                                 MP_wideCall(
                                     sixteen, eight,
                                     [&](int first, int end)
                                     {
                                         // Multiplying by a power of two only changes the float's
                                         // exponent, so a unit is the sample exactly, scaled:
                                         // 32768 gives 0.5 and 65535 a little under 1. The sums
                                         // over units depend on this exactness.
                                         for (std::int64_t i = std::int64_t(first) * width;
                                              i < std::int64_t(end) * width; ++i)
                                             units[i] = float(plane[i]) * (1.0f / 65536.0f);
                                     },
                                     y0, y1);
                             });
}

void MP_FramePowGainTable(float* curve, float exponent)
{
    MP_BandCallbackJob table;
    table.curve = curve;
    table.exponent = exponent;
    MP_MT_BandArgs args;
    args.job = &table;
    MP_FrameRunTablePass(MP_calcPowGainLUT, args);
}

const float* MP_FrameMaskingTable(int row, MP_Params* params, const MP_CurveTable& table)
{
    // Gives null for a table without storage; otherwise the returned pointer belongs to table,
    // which must outlive its use.
    if (!table) return nullptr;
    MP_BandCallbackJob job;
    job.maskingRow = std::clamp(row, 0, MP_MAX_PARAMETER - 1);
    job.masking = table.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunTablePass(MP_buildMaskingLUT, args);
    return table.get();
}

int MP_FrameSliderRadius(float value, const MP_Params* params)
{
    const float r = value * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Written as a negated test so that a NaN gives 0 as well as a negative value does. The cap
    // comes before the cast. For example 0.25 * 500 at a preview scale of 0.5 and a multiplier of
    // 1 is 62.5, cut to 62 if that is under the cap.
    if (!(r > 0.0f)) return 0;
    return r >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : static_cast<int>(r);
}

std::shared_ptr<const MP_RadialWeights> MP_FrameRadialWeights(int radius, float scale,
                                                              const MP_Params* params)
{
    // The reach covers the larger of radius and lx_max, so that offsets up to either find a
    // weight.
    const int reach = std::clamp(std::max<int>(radius, params->lx_max), 0, MP_MAX_KERNEL_HEIGHT);
    return MP_radialWeights(reach, reach, scale);
}

bool MP_FrameHasAvx2()
{
    return MP_cpuHasAvx2();
}

namespace
{
// table[d lane] in each lane, the indices taken two at a time from 64-bit halves of d in
// general registers (no store and reload of the whole vector).
__attribute__((target("avx2"))) inline __m256 frameLaneTable8(const float* table, __m256i d)
{
    // The differences may be negative, so table has to point at the entry for 0, with entries on
    // both sides of it.
    const __m128i lo = _mm256_castsi256_si128(d);
    const __m128i hi = _mm256_extracti128_si256(d, 1);
    const std::int64_t q[4] = {_mm_cvtsi128_si64(lo), _mm_extract_epi64(lo, 1), _mm_cvtsi128_si64(hi),
                               _mm_extract_epi64(hi, 1)};
    // Lanes 0 and 1 share q[0], lanes 2 and 3 share q[1], and so on: the cast keeps the low half
    // with its sign, the shift brings down the high half. Lane 3 is thus the upper half of q[1].
    auto at = [&](int i)
    { return table[i % 2 == 0 ? std::int32_t(q[i / 2]) : std::int32_t(q[i / 2] >> 32)]; };
    return _mm256_setr_ps(at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7));
}

// Where Shifted, lane i of v moved to index[i] (the low three bits); otherwise v as it is.
template <bool Shifted> __attribute__((target("avx2"))) inline __m256 frameLaneMoved(__m256 v, __m256i index)
{
    if constexpr (Shifted)
        return _mm256_permutevar8x32_ps(v, index);
    else
        return v;
}

template <bool Shifted> __attribute__((target("avx2"))) inline __m256i frameLaneMoved(__m256i v, __m256i index)
{
    if constexpr (Shifted)
        return _mm256_permutevar8x32_epi32(v, index);
    else
        return v;
}

// table[|d| lane] in each lane for |d| <= 65535, in one gather: on the processors the lanes are
// measured on it takes half the time of eight loads inserted lane by lane.
__attribute__((target("avx2"))) inline __m256 frameLaneTableOfMagnitudes8(const float* table, __m256i magnitudes)
{
    // The 4 is the byte size of an entry. Nothing checks the indices, so they must be magnitudes,
    // not signed differences.
    return _mm256_i32gather_ps(table, magnitudes, 4);
}

// Where the walk reads its samples: the interleaved pixels (window.rgb, window.plane), the
// planes (window.channels or, for the luminance sums, window.units; with window.plane) or the
// wide planes (window.wideLuminance, window.wideChannels).
enum class EFrameLaneSamples : std::uint8_t
{
    Interleaved,
    Planes,
    WidePlanes,
};

// The luminance of eight neighbours from n on, one a lane, from the wide plane or the 16-bit one.
template <bool Wide>
__attribute__((target("avx2"))) inline __m256i frameLuminance8(const SFrameWindowLanes& window, std::int64_t n)
{
    // The wide plane holds 32-bit values that load as they are; the 16-bit plane costs a widening
    // step for each load.
    if constexpr (Wide)
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(window.wideLuminance + n));
    else
        return MP_widenInt8(MP_load8(window.plane + n));
}

// Computed: the range weight from window.rangeEpsilon in place of the table; P: where the samples
// come from. Units: the luminance sums read from window.units, of l 2^-16 w, scaled back at the
// end; each term and partial sum is the plain one times 2^-16 exactly (the weights and samples
// keep the sums far from the smallest floats), so the sums are the plain ones bit for bit.
template <EFrameLaneSums S, bool Computed, EFrameLaneSamples P>
constexpr bool frameLaneUnits = S == EFrameLaneSums::Luminance && Computed && P == EFrameLaneSamples::Planes;

// The weight of one column of the walk in the eight lanes and its terms, from the eight samples
// at plane index n on (l0, u0 the centres' samples and units). Shifted: a column at a side, read
// from the eight columns at the picture's edge; lane i takes that read's lane index[i] and weighs
// exactly 0 (with terms that add exactly 0) where `valid` is clear, as if its walk skipped the
// column.
template <EFrameLaneSums S, bool Computed, EFrameLaneSamples P, bool Shifted>
__attribute__((target("avx2"))) inline __m256 frameLaneColumn(const SFrameWindowLanes& window, std::int64_t n,
                                                               __m256i l0, __m256 u0, __m256 radial,
                                                               __m256 epsilon, __m256i index, __m256 valid,
                                                               __m256 (&term)[4])
{
    constexpr bool wide = P == EFrameLaneSamples::WidePlanes;
    __m256 w;
    if constexpr (frameLaneUnits<S, Computed, P>)
    {
        const __m256 u = frameLaneMoved<Shifted>(_mm256_loadu_ps(window.units + n), index);
        const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
        const __m256 du = _mm256_and_ps(_mm256_sub_ps(u, u0), magnitude);
        w = _mm256_mul_ps(radial, MP_rangeWeightsOfUnits8(du, epsilon));
        term[0] = u;
    }
    else
    {
        const __m256i l = frameLaneMoved<Shifted>(frameLuminance8<wide>(window, n), index);
        __m256i d = _mm256_sub_epi32(l, l0);
        // The distance kind makes d absolute before it indexes the range table and reuses it as
        // the fourth term. The other kinds keep the sign and look the table up on both sides of 0.
        if constexpr (S == EFrameLaneSums::ColourDistance) d = _mm256_abs_epi32(d);
        if constexpr (Computed)
            w = _mm256_mul_ps(radial, MP_rangeWeights8(d, epsilon));
        else
            w = _mm256_mul_ps(radial, frameLaneTable8(window.range, d));
        if constexpr (S != EFrameLaneSums::Luminance)
        {
            if constexpr (wide)
                for (int c = 0; c < 3; ++c)
                    term[c] = frameLaneMoved<Shifted>(_mm256_loadu_ps(window.wideChannels[c] + n), index);
            else if constexpr (P == EFrameLaneSamples::Planes)
                for (int c = 0; c < 3; ++c)
                    term[c] = frameLaneMoved<Shifted>(MP_widen8(MP_load8(window.channels[c] + n)), index);
            else
            {
                const MP_Rgb8 c = MP_splitRgb8(window.rgb + n * 3);
                term[0] = frameLaneMoved<Shifted>(c.r, index);
                term[1] = frameLaneMoved<Shifted>(c.g, index);
                term[2] = frameLaneMoved<Shifted>(c.b, index);
            }
        }
        else
            term[0] = _mm256_cvtepi32_ps(l);
        if constexpr (S == EFrameLaneSums::ColourPower)
            term[3] = frameLaneTableOfMagnitudes8(window.power, _mm256_abs_epi32(d));
        if constexpr (S == EFrameLaneSums::ColourDistance) term[3] = _mm256_cvtepi32_ps(d);
    }
    // The samples and terms are finite and at least 0, so a weight of +0 adds +0 everywhere.
    if constexpr (Shifted) w = _mm256_and_ps(w, valid);
    return w;
}

// Computed: how the range weights come; P: where the samples come from. Both settled before the
// walk, so its loop carries no test of them.
// A column at the side of a row whose run lies in it (so the picture has eight columns): lane i
// reads column first + i from the eight at the edge, which starts at the column returned; index
// holds each lane's place among those eight, inside all bits where that column lies in the row.
__attribute__((target("avx2"))) inline int frameSideColumn(int first, int width, __m256i& index, __m256i& inside)
{
    constexpr int lanes = MP_FRAME_LANES;
    // Keeps the eight columns read inside the row. With a width of 100, first 96 reads from 92 and
    // index is 4 to 11, so lanes 0 to 3 are inside; first -3 reads from 0 with index -3 to 4, so
    // lanes 3 to 7 are.
    const int edge = std::clamp(first, 0, width - lanes);
    // The permutes use only the low three bits of index, so an outside lane gets the value of some
    // other column; that is why its weight must be cleared through inside.
    index = _mm256_add_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(first - edge));
    inside = _mm256_andnot_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), index),
                                 _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes), index));
    return edge;
}

// Walks the window for the eight centre pixels x0 to x0 + 7 at once. One radial weight serves all
// lanes at an offset (dx, dy), as each lane looks at its own neighbour at that same offset. Row 0
// of sums is the weight sum, the next rows are the weighted terms, and rows a kind does not use
// are 0.
template <EFrameLaneSums S, EFrameLaneColumns C, bool Computed, EFrameLaneSamples P>
__attribute__((target("avx2"))) void frameWindowLanes(const SFrameWindowLanes& window, int x0, int y,
                                                      float (&sums)[5][MP_FRAME_LANES])
{
    constexpr int lanes = MP_FRAME_LANES;
    constexpr bool colour = S != EFrameLaneSums::Luminance;
    constexpr bool extra = S == EFrameLaneSums::ColourPower || S == EFrameLaneSums::ColourDistance;
    constexpr bool units = frameLaneUnits<S, Computed, P>;
    constexpr bool wide = P == EFrameLaneSamples::WidePlanes;
    const int width = window.width;
    const std::int64_t centre = std::int64_t(y) * width + x0;
    // Lane by lane (the seam's columns).
    const auto luminanceAt = [&](std::int64_t n)
    {
        if constexpr (wide)
            return int(window.wideLuminance[n]);
        else
            return int(window.plane[n]);
    };
    const auto sampleAt = [&](std::int64_t n, int c)
    {
        if constexpr (wide)
            return window.wideChannels[c][n];
        else
            return float(window.rgb[n * 3 + c]);
    };
    // The eight centres are loaded as one block, so the run itself must lie in the row even where
    // its neighbours do not.
    const __m256i l0 = frameLuminance8<wide>(window, centre);
    __m256 u0 = _mm256_setzero_ps();
    if constexpr (units) u0 = _mm256_loadu_ps(window.units + centre);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256 acc[5] = {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(),
                     _mm256_setzero_ps()};
    const __m256 epsilon = _mm256_set1_ps(window.rangeEpsilon);
    for (int dy = window.firstRow; dy <= window.lastRow; dy += window.step)
    {
        // halfWidths is indexed from the middle of the array, so that dy -3 reads three entries
        // before MP_MAX_KERNEL_HEIGHT. The clamp bounds dx whatever the entry holds.
        const int L = std::clamp<int>(window.halfWidths[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const std::int64_t rowStart = std::int64_t(y + dy) * width;
        const float* radialRow = window.radial->row(dy);
        // Starts at -L, not at the centre: L 5 with step 2 visits -5, -3, -1, 1, 3 and 5 and never
        // 0. The quick forms start at the same offset and so visit the same columns.
        for (int dx = -L; dx <= L; dx += window.step)
        {
            const int first = x0 + dx;
            // The column is skipped only when all eight lanes miss the row: on the left when the
            // last lane is below 0, on the right when the first is past width - 1.
            if (C == EFrameLaneColumns::Cut && (first + lanes - 1 < 0 || first > width - 1)) continue;
            const __m256 radial = _mm256_set1_ps(radialRow[dx]);
            __m256 w, term[4];
            // All eight neighbours lie in the row, so one plain load serves them. lane and epsilon
            // are passed as index and valid only to fill the places, since the unshifted form
            // reads neither.
            if (C == EFrameLaneColumns::Inside || (first >= 0 && first + lanes - 1 <= width - 1))
                w = frameLaneColumn<S, Computed, P, false>(window, rowStart + first, l0, u0, radial, epsilon, lane,
                                                           epsilon, term);
            else if constexpr (C == EFrameLaneColumns::Cut)
            {
                __m256i index, inside;
                const int edge = frameSideColumn(first, width, index, inside);
                w = frameLaneColumn<S, Computed, P, true>(window, rowStart + edge, l0, u0, radial, epsilon, index,
                                                          _mm256_castsi256_ps(inside), term);
            }
            else
            {
                // A column across a panorama's seam: lane by lane, each at its column wrapped.
                alignas(32) float range[lanes] = {}, terms[4][lanes] = {};
                for (int i = 0; i < lanes; ++i)
                {
                    const std::int64_t n = rowStart + MP_FrameWrapColumn(first + i, width);
                    int d = luminanceAt(n) - luminanceAt(centre + i);
                    if constexpr (S == EFrameLaneSums::ColourDistance) d = d < 0 ? -d : d;
                    // The range weight comes from the table here even where the other columns
                    // compute theirs, so window.range has to be set for wrapped runs in both
                    // cases.
                    range[i] = window.range[d];
                    if constexpr (colour)
                        for (int c = 0; c < 3; ++c)
                            terms[c][i] = sampleAt(n, c);
                    else
                        terms[0][i] = units ? window.units[n] : float(luminanceAt(n));
                    if constexpr (S == EFrameLaneSums::ColourPower) terms[3][i] = window.power[d];
                    if constexpr (S == EFrameLaneSums::ColourDistance) terms[3][i] = float(d);
                }
                w = _mm256_mul_ps(radial, _mm256_load_ps(range));
                for (int k = 0; k < 4; ++k)
                    term[k] = _mm256_load_ps(terms[k]);
            }
            acc[0] = _mm256_add_ps(acc[0], w);
            acc[1] = _mm256_add_ps(acc[1], _mm256_mul_ps(w, term[0]));
            if constexpr (colour)
            {
                acc[2] = _mm256_add_ps(acc[2], _mm256_mul_ps(w, term[1]));
                acc[3] = _mm256_add_ps(acc[3], _mm256_mul_ps(w, term[2]));
            }
            if constexpr (extra) acc[4] = _mm256_add_ps(acc[4], _mm256_mul_ps(w, term[3]));
        }
    }
    if constexpr (units) acc[1] = _mm256_mul_ps(acc[1], _mm256_set1_ps(65536.0f));
    for (int k = 0; k < 5; ++k)
        _mm256_storeu_ps(sums[k], acc[k]);
}

// The quick power curve of eight differences of units x (MP_FrameQuickPowerAt, lane by lane): the
// table's scale at the exponent's low four bits (two permutes and a blend), times the cubic in
// fused multiply-adds.
__attribute__((target("avx2,fma"))) inline __m256 frameQuickPower8(const SFrameQuickPower& power, __m256 x)
{
    const __m256i bits = _mm256_castps_si256(x);
    const __m256i exponent = _mm256_srli_epi32(bits, 23);
    // This permute takes the low three bits of the exponent, so both halves of scale are looked up
    // and bit 3 picks one. For x 0.5 the biased exponent is 126, whose low four bits are 14: place
    // 6 of the high half, which is scale[14].
    const __m256 low = _mm256_permutevar8x32_ps(_mm256_loadu_ps(power.scale), exponent);
    const __m256 high = _mm256_permutevar8x32_ps(_mm256_loadu_ps(power.scale + 8), exponent);
    // Bit 3 of the exponent (bit 26 of x) to the sign bit, which picks the high half.
    const __m256 scale = _mm256_blendv_ps(low, high, _mm256_castsi256_ps(_mm256_slli_epi32(bits, 5)));
    // Putting the exponent of 1 over the mantissa bits gives m from 1 to below 2; 0.75 is 1.5
    // times 1/2, so its t is 0.5.
    const __m256 t = _mm256_sub_ps(
        _mm256_castsi256_ps(_mm256_or_si256(_mm256_and_si256(bits, _mm256_set1_epi32(0x007fffff)),
                                            _mm256_set1_epi32(0x3f800000))),
        _mm256_set1_ps(1.0f));
    // Horner's order, from the highest power down: ((c3 t + c2) t + c1) t + c0.
    __m256 c = _mm256_fmadd_ps(_mm256_set1_ps(power.cubic[3]), t, _mm256_set1_ps(power.cubic[2]));
    c = _mm256_fmadd_ps(c, t, _mm256_set1_ps(power.cubic[1]));
    c = _mm256_fmadd_ps(c, t, _mm256_set1_ps(power.cubic[0]));
    // The exponent bits of x 0 would pick an unrelated scale, so the mask forces the result to 0;
    // a NaN fails the ordered compare and gives 0 too.
    return _mm256_and_ps(_mm256_mul_ps(scale, c), _mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_GT_OQ));
}

// The terms of the quick sums a kind adds besides the weight (MP_FrameQuickWindowSums): the unit
// (luminance), the three channels, and the power (ColourPower).
template <EFrameLaneSums S>
constexpr int frameQuickTerms = S == EFrameLaneSums::Luminance     ? 1
                                : S == EFrameLaneSums::ColourPower ? 4
                                                                   : 3;

// A column of the quick lanes across a panorama's seam, lane by lane at its column wrapped: the
// units in wrapped[0] and, for the colour sums, the channels in wrapped[1..3].
template <bool Colour, int Lanes>
inline void frameWrappedColumn(const SFrameWindowLanes& window, std::int64_t rowStart, int first,
                               float (&wrapped)[4][Lanes])
{
    for (int i = 0; i < Lanes; ++i)
    {
        const std::int64_t n = rowStart + MP_FrameWrapColumn(first + i, window.width);
        wrapped[0][i] = window.units[n];
        if constexpr (Colour)
            for (int c = 0; c < 3; ++c)
                wrapped[c + 1][i] = window.wideChannels[c][n];
    }
}

// One column of the quick lanes: its weights (0 in the lanes it lies outside for) and its terms;
// false where it lies outside for every lane.
template <EFrameLaneSums S, EFrameLaneColumns C>
__attribute__((target("avx2,fma"))) inline bool frameQuickColumn(const SFrameWindowLanes& window, int x0,
                                                             std::int64_t rowStart, int dx, int dy, __m256 u0,
                                                             __m256 offset, __m256& w, __m256 (&term)[4])
{
    constexpr int lanes = MP_FRAME_LANES;
    constexpr bool colour = S != EFrameLaneSums::Luminance;
    const int width = window.width;
    const __m256 magnitude = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    const int first = x0 + dx;
    __m256 valid = magnitude;
    bool partial = false;
    __m256 u;
    if (C == EFrameLaneColumns::Inside || (first >= 0 && first + lanes - 1 <= width - 1))
    {
        const std::int64_t n = rowStart + first;
        u = _mm256_loadu_ps(window.units + n);
        if constexpr (colour)
            for (int c = 0; c < 3; ++c)
                term[c] = _mm256_loadu_ps(window.wideChannels[c] + n);
    }
    else if constexpr (C == EFrameLaneColumns::Cut)
    {
        // Returning false lets the caller leave out the column's additions altogether. Only cut
        // rows need this, as a wrapped column has a neighbour for each lane.
        if (first + lanes - 1 < 0 || first > width - 1) return false;
        __m256i index, inside;
        const std::int64_t n = rowStart + frameSideColumn(first, width, index, inside);
        valid = _mm256_castsi256_ps(inside);
        u = _mm256_permutevar8x32_ps(_mm256_loadu_ps(window.units + n), index);
        if constexpr (colour)
            for (int c = 0; c < 3; ++c)
                term[c] = _mm256_permutevar8x32_ps(_mm256_loadu_ps(window.wideChannels[c] + n), index);
        partial = true;
    }
    else
    {
        alignas(32) float wrapped[4][lanes];
        frameWrappedColumn<colour>(window, rowStart, first, wrapped);
        u = _mm256_load_ps(wrapped[0]);
        if constexpr (colour)
            for (int c = 0; c < 3; ++c)
                term[c] = _mm256_load_ps(wrapped[c + 1]);
    }
    const __m256 du = _mm256_and_ps(_mm256_sub_ps(u, u0), magnitude);
    // du is at least 0 and offset is above 0 on the quick paths of the lanes, so the division does
    // not meet 0. At a given offset a neighbour equal to the centre weighs most, radial / offset.
    w = _mm256_div_ps(_mm256_set1_ps(window.radial->at(dx, dy)), _mm256_add_ps(du, offset));
    if (partial) w = _mm256_and_ps(w, valid);
    if constexpr (!colour) term[0] = u;
    if constexpr (S == EFrameLaneSums::ColourPower) term[3] = frameQuickPower8(*window.quickPower, du);
    return true;
}

// A column's weight and terms added to partial sums; the colour sums' terms (more than one) in
// fused multiply-adds.
template <int Terms>
__attribute__((target("avx2,fma"))) inline void frameQuickAdd(__m256 (&acc)[Terms + 1], __m256 w,
                                                              const __m256 (&term)[4])
{
    acc[0] = _mm256_add_ps(acc[0], w);
    for (int k = 0; k < Terms; ++k)
        acc[k + 1] = Terms > 1 ? _mm256_fmadd_ps(w, term[k], acc[k + 1])
                               : _mm256_add_ps(acc[k + 1], _mm256_mul_ps(w, term[k]));
}

// The quick sums of eight pixels (MP_FrameQuickWindowSums): the columns of a row alternate between
// the partial sums a and b, counted from the row's first offset -L.
template <EFrameLaneSums S, EFrameLaneColumns C>
__attribute__((target("avx2,fma"))) void frameQuickLanes(const SFrameWindowLanes& window, int x0, int y,
                                                     float (&sums)[5][MP_FRAME_LANES])
{
    constexpr int terms = frameQuickTerms<S>;
    const int width = window.width;
    const std::int64_t centre = std::int64_t(y) * width + x0;
    const __m256 u0 = _mm256_loadu_ps(window.units + centre);
    // Units are sample / 65536, so with this factor du + offset equals 65535/65536 times (d /
    // 65535 + rangeEpsilon) for a sample difference d. That common factor is the same for all
    // columns and cancels when a weighted sum is divided by the weight sum.
    const __m256 offset = _mm256_set1_ps(window.rangeEpsilon * (65535.0f / 65536.0f));
    // Two partial sums, because additions to a single one would each have to wait for the one
    // before. The rounding depends on the split, so the one-pixel form keeps two as well.
    __m256 a[terms + 1], b[terms + 1];
    for (int k = 0; k <= terms; ++k)
        a[k] = b[k] = _mm256_setzero_ps();
    for (int dy = window.firstRow; dy <= window.lastRow; dy += window.step)
    {
        const int L = std::clamp<int>(window.halfWidths[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const std::int64_t rowStart = std::int64_t(y + dy) * width;
        const int step = window.step;
        // Two columns a turn, the first to a and the second to b. L 4 with step 2 puts -4, 0 and 4
        // in a and -2 and 2 in b, offset 4 being the odd one taken after the loop. A skipped
        // column still uses its turn, so the split depends on the offset only.
        int dx = -L;
        __m256 w, term[4];
        for (; dx + step <= L; dx += 2 * step)
        {
            if (frameQuickColumn<S, C>(window, x0, rowStart, dx, dy, u0, offset, w, term))
                frameQuickAdd<terms>(a, w, term);
            if (frameQuickColumn<S, C>(window, x0, rowStart, dx + step, dy, u0, offset, w, term))
                frameQuickAdd<terms>(b, w, term);
        }
        if (dx <= L && frameQuickColumn<S, C>(window, x0, rowStart, dx, dy, u0, offset, w, term))
            frameQuickAdd<terms>(a, w, term);
    }
    // sums has five rows for all kinds, so the ones past this kind's terms are set to 0 here.
    for (int k = 0; k < 5; ++k)
        _mm256_storeu_ps(sums[k], _mm256_setzero_ps());
    for (int k = 0; k <= terms; ++k)
        _mm256_storeu_ps(sums[k], _mm256_add_ps(a[k], b[k]));
    if constexpr (S == EFrameLaneSums::Luminance)
        _mm256_storeu_ps(sums[1], _mm256_mul_ps(_mm256_loadu_ps(sums[1]), _mm256_set1_ps(65536.0f)));
}

// ---- Sixteen lanes (AVX-512) ----------------------------------------------------------------
// The quick sums of sixteen pixels with the operations of frameQuickLanes lane by lane, in the
// 32 registers AVX-512 has: the partial sums and the curve's constants stay in registers.
#define MP_FRAME_WIDE_TARGET __attribute__((target("avx512f,avx512dq,avx512bw,avx512vl,avx2")))
// The compiler's AVX-512 intrinsics start from undefined registers it then warns of.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
constexpr int frameWideLanes = MP_FRAME_WIDE_LANES;

// The power curve's constants in registers: the sixteen scales fill one register, so one permute
// by the exponent's low four bits picks every lane's.
struct SFrameQuickPower16
{
    __m512 scale, c0, c1, c2, c3;
};

// frameQuickPower8 in sixteen lanes: the same scale, the same t = m - 1 (the mantissa with the
// exponent of 1, exactly the bits frameQuickPower8 builds), the same cubic and product; 0 at x = 0.
MP_FRAME_WIDE_TARGET inline __m512 frameQuickPower16(const SFrameQuickPower16& power, __m512 x)
{
    // A sixteen-lane permute reads the low four bits of an index, so the shifted bits need no
    // mask: exponent 126 picks place 14.
    const __m512 scale = _mm512_permutexvar_ps(_mm512_srli_epi32(_mm512_castps_si512(x), 23), power.scale);
    const __m512 t =
        _mm512_sub_ps(_mm512_getmant_ps(x, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_zero), _mm512_set1_ps(1.0f));
    __m512 c = _mm512_fmadd_ps(power.c3, t, power.c2);
    c = _mm512_fmadd_ps(c, t, power.c1);
    c = _mm512_fmadd_ps(c, t, power.c0);
    // Lanes where x is not above 0 are zeroed by the mask, whatever scale and mantissa they got.
    return _mm512_maskz_mul_ps(_mm512_cmp_ps_mask(x, _mm512_setzero_ps(), _CMP_GT_OQ), scale, c);
}

// One column of the sixteen lanes (frameQuickColumn's cases): false where it lies outside for
// every lane; at a side, read from the sixteen columns at the picture's edge (which the run's
// row has) and weighing +0 in the lanes it lies outside for.
template <EFrameLaneSums S, EFrameLaneColumns C>
MP_FRAME_WIDE_TARGET inline bool frameQuickColumn16(const SFrameWindowLanes& window, int x0, std::int64_t rowStart,
                                                    int dx, int dy, __m512 u0, __m512 offset,
                                                    const SFrameQuickPower16& power, __m512& w,
                                                    __m512 (&term)[4])
{
    constexpr int lanes = frameWideLanes;
    constexpr bool colour = S != EFrameLaneSums::Luminance;
    const int width = window.width;
    const int first = x0 + dx;
    __mmask16 valid = 0xffff;
    __m512 u;
    if (C == EFrameLaneColumns::Inside || (first >= 0 && first + lanes - 1 <= width - 1))
    {
        const std::int64_t n = rowStart + first;
        u = _mm512_loadu_ps(window.units + n);
        if constexpr (colour)
            for (int c = 0; c < 3; ++c)
                term[c] = _mm512_loadu_ps(window.wideChannels[c] + n);
    }
    else if constexpr (C == EFrameLaneColumns::Cut)
    {
        if (first + lanes - 1 < 0 || first > width - 1) return false;
        // Needs a width of at least 16, or the bounds of the clamp would cross; this holds when
        // the run's sixteen centres lie in the row.
        const int edge = std::clamp(first, 0, width - lanes);
        const __m512i index = _mm512_add_epi32(
            _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15), _mm512_set1_epi32(first - edge));
        // The unsigned compare drops both sides in one step: an index of -2 reads as 4294967294,
        // which is not below 16, and an index of 16 or more fails in the same way.
        valid = _mm512_cmp_epu32_mask(index, _mm512_set1_epi32(lanes), _MM_CMPINT_LT);
        const std::int64_t n = rowStart + edge;
        u = _mm512_permutexvar_ps(index, _mm512_loadu_ps(window.units + n));
        if constexpr (colour)
            for (int c = 0; c < 3; ++c)
                term[c] = _mm512_permutexvar_ps(index, _mm512_loadu_ps(window.wideChannels[c] + n));
    }
    else
    {
        alignas(64) float wrapped[4][lanes];
        frameWrappedColumn<colour>(window, rowStart, first, wrapped);
        u = _mm512_load_ps(wrapped[0]);
        if constexpr (colour)
            for (int c = 0; c < 3; ++c)
                term[c] = _mm512_load_ps(wrapped[c + 1]);
    }
    const __m512 du = _mm512_abs_ps(_mm512_sub_ps(u, u0));
    // The masked division gives +0 in the lanes left out, so the additions that follow leave their
    // sums as they are.
    w = _mm512_maskz_div_ps(valid, _mm512_set1_ps(window.radial->at(dx, dy)), _mm512_add_ps(du, offset));
    if constexpr (!colour) term[0] = u;
    if constexpr (S == EFrameLaneSums::ColourPower) term[3] = frameQuickPower16(power, du);
    return true;
}

template <int Terms>
MP_FRAME_WIDE_TARGET inline void frameQuickAdd16(__m512 (&acc)[Terms + 1], __m512 w, const __m512 (&term)[4])
{
    acc[0] = _mm512_add_ps(acc[0], w);
    for (int k = 0; k < Terms; ++k)
        acc[k + 1] = Terms > 1 ? _mm512_fmadd_ps(w, term[k], acc[k + 1])
                               : _mm512_add_ps(acc[k + 1], _mm512_mul_ps(w, term[k]));
}

template <EFrameLaneSums S, EFrameLaneColumns C>
MP_FRAME_WIDE_TARGET void frameQuickLanes16(const SFrameWindowLanes& window, int x0, int y,
                                            float (&sums)[5][MP_FRAME_WIDE_LANES])
{
    constexpr int terms = frameQuickTerms<S>;
    const std::int64_t centre = std::int64_t(y) * window.width + x0;
    const __m512 u0 = _mm512_loadu_ps(window.units + centre);
    const __m512 offset = _mm512_set1_ps(window.rangeEpsilon * (65535.0f / 65536.0f));
    // Stays zero for the kinds without a power curve, which lets quickPower be null for them.
    // ColourPower reads the pointer unchecked, so the test in MP_FrameQuickLanes16 has to come
    // first.
    SFrameQuickPower16 power{};
    if constexpr (S == EFrameLaneSums::ColourPower)
    {
        const SFrameQuickPower& p = *window.quickPower;
        power = {_mm512_loadu_ps(p.scale), _mm512_set1_ps(p.cubic[0]), _mm512_set1_ps(p.cubic[1]),
                 _mm512_set1_ps(p.cubic[2]), _mm512_set1_ps(p.cubic[3])};
    }
    __m512 a[terms + 1], b[terms + 1];
    for (int k = 0; k <= terms; ++k)
        a[k] = b[k] = _mm512_setzero_ps();
    for (int dy = window.firstRow; dy <= window.lastRow; dy += window.step)
    {
        const int L = std::clamp<int>(window.halfWidths[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const std::int64_t rowStart = std::int64_t(y + dy) * window.width;
        const int step = window.step;
        // The pairing of offsets with a and b has to stay that of frameQuickLanes, since it fixes
        // the order of rounding. With L 5 and step 2, a gets -5, -1 and 3 and b gets -3, 1 and 5.
        int dx = -L;
        __m512 w, term[4];
        for (; dx + step <= L; dx += 2 * step)
        {
            if (frameQuickColumn16<S, C>(window, x0, rowStart, dx, dy, u0, offset, power, w, term))
                frameQuickAdd16<terms>(a, w, term);
            if (frameQuickColumn16<S, C>(window, x0, rowStart, dx + step, dy, u0, offset, power, w, term))
                frameQuickAdd16<terms>(b, w, term);
        }
        if (dx <= L && frameQuickColumn16<S, C>(window, x0, rowStart, dx, dy, u0, offset, power, w, term))
            frameQuickAdd16<terms>(a, w, term);
    }
    for (int k = 0; k < 5; ++k)
        _mm512_storeu_ps(sums[k], k <= terms ? _mm512_add_ps(a[k], b[k]) : _mm512_setzero_ps());
    if constexpr (S == EFrameLaneSums::Luminance)
        _mm512_storeu_ps(sums[1], _mm512_mul_ps(_mm512_loadu_ps(sums[1]), _mm512_set1_ps(65536.0f)));
}

template <EFrameLaneSums S>
void frameQuickLanes16Of(EFrameLaneColumns columns, const SFrameWindowLanes& window, int x0, int y,
                         float (&sums)[5][MP_FRAME_WIDE_LANES])
{
    // Turns the run-time value into a template argument, so that the tests on C drop out of the
    // loops.
    switch (columns)
    {
    case EFrameLaneColumns::Inside:
        return frameQuickLanes16<S, EFrameLaneColumns::Inside>(window, x0, y, sums);
    case EFrameLaneColumns::Cut:
        return frameQuickLanes16<S, EFrameLaneColumns::Cut>(window, x0, y, sums);
    case EFrameLaneColumns::Wrapped:
        return frameQuickLanes16<S, EFrameLaneColumns::Wrapped>(window, x0, y, sums);
    }
}

#pragma GCC diagnostic pop


template <EFrameLaneSums S, EFrameLaneColumns C>
void frameWindowLanesIn(const SFrameWindowLanes& window, int x0, int y, float (&sums)[5][MP_FRAME_LANES])
{
    using enum EFrameLaneSamples;
    // A positive rangeEpsilon means that weights are computed; otherwise the range table is read
    // and must be set.
    const bool computed = window.rangeEpsilon > 0.0f;
    if constexpr (S != EFrameLaneSums::ColourDistance)
        if (computed && window.quickRange && window.units != nullptr &&
            (S == EFrameLaneSums::Luminance || window.wideChannels[0] != nullptr) &&
            (S != EFrameLaneSums::ColourPower || window.quickPower != nullptr))
        {
            if (S == EFrameLaneSums::Luminance || MP_cpuHasFma()) return frameQuickLanes<S, C>(window, x0, y, sums);
            // The colour sums' fused multiply-adds without the instruction: pixel by pixel.
            for (int k = 0; k < 5; ++k)
                std::fill(std::begin(sums[k]), std::end(sums[k]), 0.0f);
            for (int i = 0; i < MP_FRAME_LANES; ++i)
            {
                float one[5];
                MP_FrameQuickWindowSums(S, window, C == EFrameLaneColumns::Wrapped, x0 + i, y, one);
                for (int k = 0; k < 5; ++k)
                    sums[k][i] = one[k];
            }
            return;
        }
    // Units serve only computed weights: without a rangeEpsilon the table is indexed by sample
    // differences, which needs the integer plane.
    if constexpr (S == EFrameLaneSums::Luminance)
        return !computed                 ? frameWindowLanes<S, C, false, Interleaved>(window, x0, y, sums)
               : window.units != nullptr ? frameWindowLanes<S, C, true, Planes>(window, x0, y, sums)
                                         : frameWindowLanes<S, C, true, Interleaved>(window, x0, y, sums);
    else if (window.wideLuminance != nullptr && computed)
        return frameWindowLanes<S, C, true, WidePlanes>(window, x0, y, sums);
    else if (window.channels[0] != nullptr)
        return computed ? frameWindowLanes<S, C, true, Planes>(window, x0, y, sums)
                        : frameWindowLanes<S, C, false, Planes>(window, x0, y, sums);
    else
        return computed ? frameWindowLanes<S, C, true, Interleaved>(window, x0, y, sums)
                        : frameWindowLanes<S, C, false, Interleaved>(window, x0, y, sums);
}

template <EFrameLaneSums S>
void frameWindowLanesOf(EFrameLaneColumns columns, const SFrameWindowLanes& window, int x0, int y,
                        float (&sums)[5][MP_FRAME_LANES])
{
    switch (columns)
    {
    case EFrameLaneColumns::Inside:
        return frameWindowLanesIn<S, EFrameLaneColumns::Inside>(window, x0, y, sums);
    case EFrameLaneColumns::Cut:
        return frameWindowLanesIn<S, EFrameLaneColumns::Cut>(window, x0, y, sums);
    case EFrameLaneColumns::Wrapped:
        return frameWindowLanesIn<S, EFrameLaneColumns::Wrapped>(window, x0, y, sums);
    }
}

// The window of row y of a job's run.
SFrameWindowLanes frameRunWindow(const MP_MT_BandJob& job, const MP_Params* params, int y, int radius,
                                 int step, bool panorama)
{
    // The walks do not test rows, so dy0 and dy1 must already keep y + dy inside the picture.
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, radius, step, panorama);
    SFrameWindowLanes window;
    window.width = job.width;
    window.firstRow = dy0;
    window.lastRow = dy1;
    window.step = step;
    // The window holds pointers, not copies: params and the job's planes must outlive it, and a
    // change to lx shows through.
    window.halfWidths = params->lx;
    window.plane = job.lumPlane;
    window.rgb = job.source;
    window.radial = job.radial;
    window.range = job.range;
    window.rangeEpsilon = job.rangeEpsilon;
    window.units = job.lumUnits;
    window.quickRange = job.quickRange;
    window.setChannelPlanes(job.channels, std::int64_t(job.width) * job.height);
    window.setWidePlanes(nullptr, job.wideChannels, std::int64_t(job.width) * job.height);
    return window;
}

// The lanes of a run of MP_FrameLuminanceSums or MP_FrameColourSums: inside the columns only, or
// (sides) wherever the run lies in the row.
bool frameRunAvx2(EFrameLaneSums kind, const MP_MT_BandJob& job, const MP_Params* params, int x0, int y,
                  int radius, int step, bool panorama, bool sides, float (&sums)[5][MP_FRAME_LANES])
{
    // Builds the row's window for this one run. A caller with many runs in a row can build one
    // CFrameRowLanes and call lanes for each of them.
    return CFrameRowLanes(job, params, y, radius, step, panorama).lanes(kind, x0, sides, sums);
}

template <int N>
bool frameRunSums(EFrameLaneSums kind, const MP_MT_BandJob& job, const MP_Params* params, int x0, int y,
                  int radius, int step, bool panorama, bool sides, float (&sums)[N][MP_FRAME_LANES])
{
    // The lanes write five rows of sums, and the caller has room for the first N, so one copy of N
    // * MP_FRAME_LANES floats moves them. On false, sums is left unwritten.
    float all[5][MP_FRAME_LANES];
    if (!frameRunAvx2(kind, job, params, x0, y, radius, step, panorama, sides, all)) return false;
    std::copy(&all[0][0], &all[0][0] + N * MP_FRAME_LANES, &sums[0][0]);
    return true;
}
} // namespace

void MP_FrameWindowLanesAvx2(EFrameLaneSums kind, EFrameLaneColumns columns, const SFrameWindowLanes& window,
                             int x0, int y, float (&sums)[5][MP_FRAME_LANES])
{
    switch (kind)
    {
    case EFrameLaneSums::Luminance:
        return frameWindowLanesOf<EFrameLaneSums::Luminance>(columns, window, x0, y, sums);
    case EFrameLaneSums::Colour:
        return frameWindowLanesOf<EFrameLaneSums::Colour>(columns, window, x0, y, sums);
    case EFrameLaneSums::ColourPower:
        return frameWindowLanesOf<EFrameLaneSums::ColourPower>(columns, window, x0, y, sums);
    case EFrameLaneSums::ColourDistance:
        return frameWindowLanesOf<EFrameLaneSums::ColourDistance>(columns, window, x0, y, sums);
    }
}

bool MP_FrameLuminanceRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                              int step, bool panorama, float (&sums)[2][MP_FRAME_LANES])
{
    // Sides are off: a run whose window reaches past the row's ends gives false, and the caller
    // has to sum it another way.
    return frameRunSums(EFrameLaneSums::Luminance, job, params, x0, y, radius, step, panorama, false, sums);
}

bool MP_FrameColourRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                           int step, bool panorama, float (&sums)[4][MP_FRAME_LANES])
{
    return frameRunSums(EFrameLaneSums::Colour, job, params, x0, y, radius, step, panorama, false, sums);
}

bool MP_FrameLuminanceRowRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                                 int step, bool panorama, float (&sums)[2][MP_FRAME_LANES])
{
    // With sides on, only a run that itself leaves the row is refused; window columns beyond the
    // ends are cut or wrapped.
    return frameRunSums(EFrameLaneSums::Luminance, job, params, x0, y, radius, step, panorama, true, sums);
}

bool MP_FrameColourRowRunAvx2(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                              int step, bool panorama, float (&sums)[4][MP_FRAME_LANES])
{
    return frameRunSums(EFrameLaneSums::Colour, job, params, x0, y, radius, step, panorama, true, sums);
}

bool MP_FrameLuminanceRowRunAvx512(const MP_MT_BandJob& job, const MP_Params* params, int x0, int y, int radius,
                                   int step, bool panorama, float (&sums)[2][MP_FRAME_WIDE_LANES])
{
    if (x0 < 0 || x0 + MP_FRAME_WIDE_LANES > job.width) return false;
    return CFrameRowLanes(job, params, y, radius, step, panorama).luminance16(x0, sums);
}

// Works out once what is the same for a whole row: the window and the widest half width. It keeps
// pointers into job and params, so it must not outlive them.
CFrameRowLanes::CFrameRowLanes(const MP_MT_BandJob& job, const MP_Params* params, int y, int radius, int step,
                               bool panorama)
    : m_window(frameRunWindow(job, params, y, radius, step, panorama)), m_y(y),
      m_widest(MP_FrameWidestColumns(y, job.height, radius, step, panorama, params)), m_panorama(panorama)
{
}

EFrameLaneColumns CFrameRowLanes::columns(int x0, int lanes) const
{
    // Tests the run's outer lanes against the window's widest row. With width 100, widest 10 and
    // eight lanes, starts 10 to 82 are Inside, since 82 + 7 + 10 is 99; start 83 is Wrapped in a
    // panorama and Cut otherwise.
    return x0 - m_widest >= 0 && x0 + lanes - 1 + m_widest <= m_window.width - 1 ? EFrameLaneColumns::Inside
           : m_panorama                                                          ? EFrameLaneColumns::Wrapped
                                                                                 : EFrameLaneColumns::Cut;
}

bool CFrameRowLanes::lanes(EFrameLaneSums kind, int x0, bool sides, float (&sums)[5][MP_FRAME_LANES]) const
{
    const EFrameLaneColumns c = columns(x0, MP_FRAME_LANES);
    // The centres are loaded from x0 on without any shift, so a run partly outside the row is
    // refused even with sides on.
    if (c != EFrameLaneColumns::Inside && (!sides || x0 < 0 || x0 + MP_FRAME_LANES > m_window.width)) return false;
    MP_FrameWindowLanesAvx2(kind, c, m_window, x0, m_y, sums);
    return true;
}

bool CFrameRowLanes::luminance(int x0, float (&sums)[2][MP_FRAME_LANES]) const
{
    float all[5][MP_FRAME_LANES];
    if (!lanes(EFrameLaneSums::Luminance, x0, true, all)) return false;
    std::copy(&all[0][0], &all[0][0] + 2 * MP_FRAME_LANES, &sums[0][0]);
    return true;
}

bool CFrameRowLanes::luminance16(int x0, float (&sums)[2][MP_FRAME_WIDE_LANES]) const
{
    if (x0 < 0 || x0 + MP_FRAME_WIDE_LANES > m_window.width ||
        !MP_FrameQuickLanes16(EFrameLaneSums::Luminance, m_window))
        return false;
    float all[5][MP_FRAME_WIDE_LANES];
    MP_FrameQuickLanesAvx512(EFrameLaneSums::Luminance, columns(x0, MP_FRAME_WIDE_LANES), m_window, x0, m_y, all);
    std::copy(&all[0][0], &all[0][0] + 2 * MP_FRAME_WIDE_LANES, &sums[0][0]);
    return true;
}

bool MP_FrameQuickLanes16(EFrameLaneSums kind, const SFrameWindowLanes& window)
{
    // The same conditions as the quick branch of frameWindowLanesIn, with AVX-512 in place of the
    // test for fused multiply-adds. Keep the two in step, or eight-lane and sixteen-lane runs of
    // one row would follow different formulas.
    return MP_cpuHasAvx512() && kind != EFrameLaneSums::ColourDistance &&
           window.rangeEpsilon > 0.0f && window.quickRange && window.units != nullptr &&
           (kind == EFrameLaneSums::Luminance || window.wideChannels[0] != nullptr) &&
           (kind != EFrameLaneSums::ColourPower || window.quickPower != nullptr);
}

void MP_FrameQuickLanesAvx512(EFrameLaneSums kind, EFrameLaneColumns columns, const SFrameWindowLanes& window,
                              int x0, int y, float (&sums)[5][MP_FRAME_WIDE_LANES])
{
    switch (kind)
    {
    case EFrameLaneSums::Luminance:
        return frameQuickLanes16Of<EFrameLaneSums::Luminance>(columns, window, x0, y, sums);
    case EFrameLaneSums::Colour:
        return frameQuickLanes16Of<EFrameLaneSums::Colour>(columns, window, x0, y, sums);
    case EFrameLaneSums::ColourPower:
        return frameQuickLanes16Of<EFrameLaneSums::ColourPower>(columns, window, x0, y, sums);
    case EFrameLaneSums::ColourDistance:
        // There is no quick form of this kind: sums stays unwritten, so callers must ask
        // MP_FrameQuickLanes16 first, which answers false for it.
        return;
    }
}

SFrameLuminanceSums MP_FrameQuickLuminanceSums(const MP_MT_BandJob& job, const MP_Params* params, int x, int y,
                                               int radius, int step, bool panorama, MP_FrameLaneRun<2>& run)
{
    // The sums of a whole run are kept in run, so the other pixels it holds only read their lane.
    // A failed attempt is kept too, as run.inside false, and those pixels take the one-pixel path
    // below.
    if (!run.holds(x, y))
        run.inside = MP_FrameHasAvx2() && MP_FrameLuminanceRowRunAvx2(job, params, run.x0, y, radius, step,
                                                                      panorama, run.sums);
    if (run.inside) return {run.at(0, x), run.at(1, x)};
    // This path is quick whatever job.quickRange says, so it follows the same formula as the lanes
    // only for a job with quickRange set, unit planes and a positive rangeEpsilon.
    float sums[5];
    MP_FrameQuickWindowSums(EFrameLaneSums::Luminance, frameRunWindow(job, params, y, radius, step, panorama),
                            panorama, x, y, sums);
    return {sums[0], sums[1]};
}

SFrameColourSums MP_FrameQuickColourSums(const MP_MT_BandJob& job, const MP_Params* params, int x, int y,
                                         int radius, int step, bool panorama, MP_FrameLaneRun<4>& run)
{
    if (!run.holds(x, y))
        run.inside =
            MP_FrameHasAvx2() && MP_FrameColourRowRunAvx2(job, params, run.x0, y, radius, step, panorama, run.sums);
    if (run.inside) return {run.at(0, x), {run.at(1, x), run.at(2, x), run.at(3, x)}};
    float sums[5];
    MP_FrameQuickWindowSums(EFrameLaneSums::Colour, frameRunWindow(job, params, y, radius, step, panorama),
                            panorama, x, y, sums);
    return {sums[0], {sums[1], sums[2], sums[3]}};
}

namespace
{
// The curve at x: the scale times the cubic in fused multiply-adds (std::fma: the instruction where
// the caller is compiled for it, the library's exact one elsewhere).
[[gnu::always_inline]] inline float frameQuickPowerAt(const SFrameQuickPower& power, float x)
{
    // Written negated so that a NaN gives 0 too, as the ordered compares in the lane forms do.
    if (!(x > 0.0f)) return 0.0f;
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const std::uint32_t mantissa = (bits & 0x007fffffu) | 0x3f800000u;
    float m;
    std::memcpy(&m, &mantissa, sizeof m);
    const float t = m - 1.0f;
    const float* c = power.cubic;
    // The remainder by 16 takes the low four bits of the biased exponent: for 0.75 that is 126,
    // slot 14, with t 0.5. Slots are unique for exponents 111 to 126, and differences of units
    // stay among these, the smallest above 0 being 1/65536.
    return power.scale[(bits >> 23) % 16] * std::fma(std::fma(std::fma(c[3], t, c[2]), t, c[1]), t, c[0]);
}

// MP_FrameQuickWindowSums; inlined into a form compiled with fused multiply-adds and a plain one.
[[gnu::always_inline]] inline void frameQuickWindowSums(EFrameLaneSums kind, const SFrameWindowLanes& window,
                                                        bool panorama, int x, int y, float (&sums)[5])
{
    const int width = window.width;
    const int terms = kind == EFrameLaneSums::Luminance ? 1 : kind == EFrameLaneSums::ColourPower ? 4 : 3;
    const float offset = window.rangeEpsilon * (65535.0f / 65536.0f);
    // Without the planes, their values from the 16-bit plane and the interleaved samples.
    const auto unitAt = [&](std::int64_t n)
    { return window.units != nullptr ? window.units[n] : float(window.plane[n]) * (1.0f / 65536.0f); };
    const auto sampleAt = [&](std::int64_t n, int c)
    { return window.wideChannels[c] != nullptr ? window.wideChannels[c][n] : float(window.rgb[n * 3 + c]); };
    const float u0 = unitAt(std::int64_t(y) * width + x);
    float a[2][5] = {};
    for (int dy = window.firstRow; dy <= window.lastRow; dy += window.step)
    {
        const int L = std::clamp<int>(window.halfWidths[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        const std::int64_t rowStart = std::int64_t(y + dy) * width;
        // Starts at 0 in each row and flips in the loop's step, which a continue also runs. A
        // column outside the picture thus still uses its turn, as it does in the lane forms.
        int half = 0;
        for (int dx = -L; dx <= L; dx += window.step, half ^= 1)
        {
            int column = x + dx;
            if (panorama)
                column = MP_FrameWrapColumn(column, width);
            else if (column < 0 || column > width - 1)
                continue;
            const std::int64_t n = rowStart + column;
            const float u = unitAt(n);
            const float du = std::fabs(u - u0);
            const float w = window.radial->at(dx, dy) / (du + offset);
            float* acc = a[half];
            acc[0] += w;
            if (kind == EFrameLaneSums::Luminance)
                acc[1] += w * u;
            else
                for (int c = 0; c < 3; ++c)
                    acc[c + 1] = std::fma(w, sampleAt(n, c), acc[c + 1]);
            if (kind == EFrameLaneSums::ColourPower)
                acc[4] = std::fma(w, frameQuickPowerAt(*window.quickPower, du), acc[4]);
        }
    }
    for (int k = 0; k < 5; ++k)
        sums[k] = k <= terms ? a[0][k] + a[1][k] : 0.0f;
    if (kind == EFrameLaneSums::Luminance) sums[1] *= 65536.0f;
}


// Compiled for fused multiply-adds, so it may be called only where MP_cpuHasFma is true; elsewhere
// the instruction would be illegal.
__attribute__((target("fma"))) float frameQuickPowerAtFused(const SFrameQuickPower& power, float x)
{
    return frameQuickPowerAt(power, x);
}

// The inlined body is compiled for this target, which lets std::fma become one instruction. The
// plain twin falls back on the library's function, which also rounds once but is slower.
__attribute__((target("fma"))) void frameQuickWindowSumsFused(EFrameLaneSums kind, const SFrameWindowLanes& window,
                                                              bool panorama, int x, int y, float (&sums)[5])
{
    frameQuickWindowSums(kind, window, panorama, x, y, sums);
}

void frameQuickWindowSumsPlain(EFrameLaneSums kind, const SFrameWindowLanes& window, bool panorama, int x, int y,
                               float (&sums)[5])
{
    frameQuickWindowSums(kind, window, panorama, x, y, sums);
}
} // namespace

void MP_FrameQuickWindowSums(EFrameLaneSums kind, const SFrameWindowLanes& window, bool panorama, int x,
                             int y, float (&sums)[5])
{
    if (MP_cpuHasFma())
        frameQuickWindowSumsFused(kind, window, panorama, x, y, sums);
    else
        frameQuickWindowSumsPlain(kind, window, panorama, x, y, sums);
}

void MP_FrameQuickPowerOf(float exponent, SFrameQuickPower& power)
{
    // The scale has one entry for each of 16 consecutive exponents, stored at e % 16: 111 goes to
    // 15, 112 to 0 and 126 to 14. The factor 65536 / 65535 turns units, sample / 65536, into
    // fractions of 65535. With exponent 2, slot 14 is 0.25 times a little over 1.
    const double q = exponent;
    // x = 2^(E - 127) m with the biased exponent E of 111..126 (x from 2^-16 to below 1).
    for (int e = 111; e <= 126; ++e)
        power.scale[e % 16] = float(std::pow(2.0, q * double(e - 127)) * std::pow(65536.0 / 65535.0, q));
    // The cubic through m^q at the Chebyshev nodes of 1..2, in powers of t = m - 1.
    double a[4][5];
    // Four nodes for four unknown coefficients: row k holds t^0 to t^3 and, in column 4, the value
    // wanted there.
    for (int k = 0; k < 4; ++k)
    {
        // Maps the cosine's range of -1 to 1 onto 0 to 1: k 0 gives about 0.962 and k 3 about
        // 0.038. Nodes crowded toward the ends spread the error more evenly over the interval.
        const double t = 0.5 + 0.5 * std::cos(3.14159265358979323846 * (double(k) + 0.5) / 4.0);
        for (int j = 0; j < 4; ++j)
            a[k][j] = std::pow(t, double(j));
        a[k][4] = std::pow(1.0 + t, q);
    }
    // Gauss-Jordan elimination: column i is cleared in all rows but row i. No rows are swapped, as
    // the nodes differ and so the pivots are not 0.
    for (int i = 0; i < 4; ++i)
        for (int r = 0; r < 4; ++r)
        {
            if (r == i) continue;
            const double f = a[r][i] / a[i][i];
            for (int c = i; c < 5; ++c)
                a[r][c] -= f * a[i][c];
        }
    // Only the diagonal is left, so each unknown takes one division. The work stays in double up
    // to this cast, which leaves a single rounding to float.
    for (int j = 0; j < 4; ++j)
        power.cubic[j] = float(a[j][4] / a[j][j]);
}

float MP_FrameQuickPowerAt(const SFrameQuickPower& power, float x)
{
    return MP_cpuHasFma() ? frameQuickPowerAtFused(power, x) : frameQuickPowerAt(power, x);
}

namespace
{
// Atomic, so it can be set while other threads read it. The sums look at job.quickRange instead,
// so a change here does not reach a window already built.
std::atomic<bool> s_quickSmoothSums{true};
}

void MP_setQuickSmoothSums(bool on)
{
    s_quickSmoothSums = on;
}

bool MP_quickSmoothSums()
{
    return s_quickSmoothSums;
}
