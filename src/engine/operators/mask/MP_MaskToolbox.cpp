/*
 * Builds a grey detail mask from a luminance plane, reworks 16-bit masks and mixes RGB images by
 * them. The luminance pass fills the plane; the detail mask turns the 3x3 variance around each
 * pixel into an index into a power curve and can report the range of the values it stored, which
 * the normalising pass accepts in place of its own scan. Normalising, blurring, inverting,
 * intersecting and blending change the caller's buffer in place, mostly split into bands of rows.
 * The curve is the one thing kept between calls, one per calling thread, so a detail mask that
 * does not ask for a rebuild depends on an earlier call on the same thread that did.
 */
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_BandRunner.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

namespace
{
// The detail mask's power curve of the calling thread's run: a run builds it and its band
// tasks read it through the job, so a run on another thread never sees it change. A call
// that does not rebuild it takes the one its thread built last. The curve's exponent is
// kept with it: a call that asks for the curve the thread holds already (the same
// settings again, as a preview does on every change of another control) keeps it.
struct SDetailMaskTable
{
    // Zero-filled, so before the first build a lookup gives 0 and the detail mask holds only the
    // added luminance.
    std::vector<int> entries = std::vector<int>(MP_KERNEL_WEIGHT_TABLE_SIZE, 0);
    // The exponent counts as a match only while this is set; it is cleared during a fill, so a
    // fill that does not finish is not taken for a valid curve.
    bool built = false;
    float exponent = 0.0f;
};

// To be called on the thread that starts the run, never inside a band: a band on a worker thread
// would get that worker's own table. Bands therefore receive a plain pointer to the entries.
SDetailMaskTable& detailMaskTable()
{
    thread_local SDetailMaskTable table;
    return table;
}

// Band count of the passes over whole masks and images. The curve fill uses one band per thread
// instead, and the detail mask takes its caller's count.
inline int rowBands()
{
    return MP_thread_count * MP_jobs_per_thread;
}

// Power curve of the detail mask over entries [first, end) of the weight table.
void fillDetailTable(int* table, int first, int end, float exponent)
{
    // The base k / size stays below 1, so for a positive exponent the entries run from 0 at k = 0
    // up to at most 65535. A smaller exponent lifts the low entries most, which brightens weak
    // detail.
    for (int k = first; k < end; ++k)
        table[k] = static_cast<int>(
            std::pow(static_cast<float>(k) / static_cast<float>(MP_KERNEL_WEIGHT_TABLE_SIZE), exponent) *
            65535.0f);
}

// One run's settings, read by every band and changed by none. The variance comes from edgeVariance
// for the first and last column and from innerColumns for those between; store turns it into the
// mask value.
struct DetailMask
{
    int width, height;
    // Must not be the same buffer as the mask: rows already stored are still read as neighbours of
    // the row below.
    const uint16_t* lum;
    uint16_t* mask;
    const int* table;
    // Smallest normalised variance used for the lookup, so that flat areas do not fall on entry 0
    // of the curve.
    float floor;
    float luminanceAdd;
    bool invert;
    bool panorama;
    bool sixteen; // the inner columns sixteen at a time (the band in AVX-512 registers)

    // Weight of neighbour (dx, dy): 4 centre, 2 edge, 1 corner.
    static int weight(int dx, int dy) { return (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1); }

    // No bounds check: callers clamp, skip or wrap first. The index is widened before the
    // multiplication so that large images do not overflow int.
    uint16_t at(int x, int y) const { return lum[static_cast<std::ptrdiff_t>(y) * width + x]; }

    // Inner columns: rows outside the image repeat the nearest row, all nine present.
    float innerVariance(int x, int y) const
    {
        // Needs 1 <= x <= width - 2, since x is not clamped. The mean is unweighted and only the
        // squared distances carry weights. A white centre among black neighbours: mean 65535 / 9,
        // centre distance 8/9 and the others 1/9 of full scale, so (4 * 64 + 12 * 1) / 81 / 16,
        // about 0.207.
        int v[9];
        int n = 0;
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
        {
            int yy = y + dy;
            yy = yy < 0 ? 0 : (yy > height - 1 ? height - 1 : yy);
            for (int dx = -1; dx <= 1; ++dx)
            {
                v[n] = at(x + dx, yy);
                sum += v[n++];
            }
        }
        const float mean = static_cast<float>(sum) / 9.0f;
        float acc = 0.0f;
        n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                const float d = mean - static_cast<float>(v[n++]);
                acc += static_cast<float>(weight(dx, dy)) * d * d;
            }
        // 16 is the sum of the nine weights and 4294836225 is 65535 squared, which brings the
        // result into 0 to 1.
        return acc / (16.0f * 4294836225.0f);
    }

    // First and last columns: neighbours outside the image are left out (x wraps in
    // panorama mode; rows never do).
    float edgeVariance(int x, int y) const
    {
        // Values and weights are gathered together because their number varies. At the top left
        // corner without panorama four pixels remain, with weights 4 + 2 + 2 + 1 = 9, so the
        // division below is by 9 and not by 16.
        int v[9], w[9];
        int n = 0;
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
        {
            const int yy = y + dy;
            if (yy < 0 || yy >= height) continue;
            for (int dx = -1; dx <= 1; ++dx)
            {
                int xx = x + dx;
                if (xx < 0 || xx >= width)
                {
                    if (!panorama) continue;
                    // One wrap is enough because dx is at most 1 either way; at width 1 both
                    // neighbours land on the pixel's own column.
                    xx = xx < 0 ? xx + width : xx - width;
                }
                v[n] = at(xx, yy);
                w[n] = weight(dx, dy);
                sum += v[n++];
            }
        }
        // n is at least 1, as the pixel itself is always inside the image.
        const float mean = static_cast<float>(sum) / static_cast<float>(n);
        float acc = 0.0f;
        int weights = 0;
        for (int i = 0; i < n; ++i)
        {
            const float d = mean - static_cast<float>(v[i]);
            acc += static_cast<float>(w[i]) * d * d;
            weights += w[i];
        }
        return acc / (static_cast<float>(weights) * 4294836225.0f);
    }

    // The mask value of (x, y) from its variance, stored and returned.
    [[gnu::always_inline]] int store(int x, int y, float var) const
    {
        // The floor is blended in rather than added, so a variance of 0 gives the floor and a
        // variance of 1 still gives 1. The AND keeps the index inside the table and works as a
        // plain wrap only for a power-of-two table size.
        const int k =
            static_cast<int>((floor + (1.0f - floor) * var) * 524288.0f) & (MP_KERNEL_WEIGHT_TABLE_SIZE - 1);
        // Curve and added luminance together can exceed 65535. The cap has to come before the
        // inversion, or 65535 - value would turn negative and wrap when narrowed to 16 bits.
        int value = table[k] + MP_maskLuminanceAdd(luminanceAdd, at(x, y));
        value = value > 65535 ? 65535 : value;
        const int stored = invert ? 65535 - value : value;
        mask[static_cast<std::ptrdiff_t>(y) * width + x] = static_cast<uint16_t>(stored);
        return stored;
    }

    // Inner columns [1, width - 1) of row y: the variances of innerVariance, kDetailLanes
    // columns at a time with the same operations in the same order, so every value is the same.
    // The range takes the values stored.
    void innerColumns(int y, MP_Grey16Range& range) const;

    // Rows [y0, y1), their values' range into `range`.
    void rows(int y0, int y1, MP_Grey16Range& range) const
    {
        const auto take = [&range](int v)
        {
            range.low = v < range.low ? v : range.low;
            range.high = v > range.high ? v : range.high;
        };
        for (int y = y0; y < y1; ++y)
        {
            take(store(0, y, edgeVariance(0, y)));
            // With one column, column 0 is also the last and is already done. With two,
            // innerColumns has an empty range and only the two edge calls store.
            if (width < 2) continue;
            innerColumns(y, range);
            take(store(width - 1, y, edgeVariance(width - 1, y)));
        }
    }
};

// Lanes of the variance: eight, or sixteen where a band runs in AVX-512 registers.
constexpr int kDetailLanes = 8;
// The band's chunk length must stay a multiple of this as well as of kDetailLanes.
constexpr int kDetailWideLanes = 16;
// Declared without a body, so any lane count other than the two specialised below fails to
// compile.
template <int L> struct SDetailVectors;
template <> struct SDetailVectors<kDetailLanes>
{
    using F32 = float __attribute__((vector_size(4 * kDetailLanes)));
    using I32 = std::int32_t __attribute__((vector_size(4 * kDetailLanes)));
    using U16 = std::uint16_t __attribute__((vector_size(2 * kDetailLanes)));
};
template <> struct SDetailVectors<kDetailWideLanes>
{
    using F32 = float __attribute__((vector_size(4 * kDetailWideLanes)));
    using I32 = std::int32_t __attribute__((vector_size(4 * kDetailWideLanes)));
    using U16 = std::uint16_t __attribute__((vector_size(2 * kDetailWideLanes)));
};
// Short names for the compiler's vector types. All three have L lanes, so the 16-bit type takes
// half the bytes of the others; the lane-by-lane conversions need equal lane counts.
template <int L> using VDetailF32 = typename SDetailVectors<L>::F32;
template <int L> using VDetailI32 = typename SDetailVectors<L>::I32;
template <int L> using VDetailU16 = typename SDetailVectors<L>::U16;

// Loads L neighbouring values and widens them to 32 bits, since nine values of up to 65535 sum to
// as much as 589815. The copy through memcpy allows any address, which the shifts by one column
// require.
template <int L> [[gnu::always_inline]] inline void detailLoad(const uint16_t* p, VDetailI32<L>& out)
{
    VDetailU16<L> v;
    std::memcpy(&v, p, sizeof v);
    out = __builtin_convertvector(v, VDetailI32<L>);
}

// The variances of columns [x0, x0 + groups x L) of row y into var. A band runs in the widest
// registers the processor has (MP_wideCall), this inlined into it.
template <int L>
[[gnu::always_inline]] inline void detailVarianceLanes(const DetailMask& m, int y, int x0, int groups,
                                                       float* var)
{
    const std::ptrdiff_t w = m.width;
    // Rows are clamped once for the whole row, matching innerVariance: at y = 0 the upper row is
    // row 0 again, at the last row the lower one repeats.
    const int ya = y > 0 ? y - 1 : 0, yb = y < m.height - 1 ? y + 1 : m.height - 1;
    const uint16_t* rowOf[3] = {m.lum + ya * w, m.lum + static_cast<std::ptrdiff_t>(y) * w, m.lum + yb * w};
    const float scale = 16.0f * 4294836225.0f;
    for (int g = 0; g < groups; ++g)
    {
        // Each group reads columns x - 1 to x + L, so x0 + groups * L must not exceed width - 1.
        const int x = x0 + g * L;
        VDetailI32<L> v[9];
        VDetailI32<L> sum = {};
        for (int r = 0; r < 3; ++r)
            for (int dx = -1; dx <= 1; ++dx)
            {
                detailLoad<L>(rowOf[r] + x + dx, v[3 * r + dx + 1]);
                sum += v[3 * r + dx + 1];
            }
        // The sum stays far below 2^24 and so converts to float exactly, as in the scalar path.
        const VDetailF32<L> mean = __builtin_convertvector(sum, VDetailF32<L>) / 9.0f;
        VDetailF32<L> acc = {};
        for (int r = 0; r < 3; ++r)
            for (int dx = -1; dx <= 1; ++dx)
            {
                const VDetailF32<L> d = mean - __builtin_convertvector(v[3 * r + dx + 1], VDetailF32<L>);
                // r counts rows from 0 to 2 while weight expects dy from -1 to 1, hence r - 1.
                // Changing the order of the additions could change the rounding and make these
                // columns differ from the leftover ones done by innerVariance.
                acc += static_cast<float>(DetailMask::weight(dx, r - 1)) * d * d;
            }
        const VDetailF32<L> out = acc / scale;
        std::memcpy(var + g * L, &out, sizeof out);
    }
}

// Works in chunks of 256 columns so that the variances fit a small stack buffer. As 256 divides by
// both lane counts, only a row's last chunk leaves a remainder. Width 300: the second chunk starts
// at 257 with 42 columns, which is 5 groups of eight plus 2 single columns, or 2 groups of sixteen
// plus 10.
void DetailMask::innerColumns(int y, MP_Grey16Range& range) const
{
    constexpr int kChunk = 32 * kDetailLanes;
    float var[kChunk];
    const int end = width - 1;
    for (int x0 = 1; x0 < end; x0 += kChunk)
    {
        const int n = end - x0 < kChunk ? end - x0 : kChunk;
        const int lanes = sixteen ? kDetailWideLanes : kDetailLanes;
        const int groups = n / lanes;
        if (sixteen)
            detailVarianceLanes<kDetailWideLanes>(*this, y, x0, groups, var);
        else
            detailVarianceLanes<kDetailLanes>(*this, y, x0, groups, var);
        // The leftover columns go one by one; a further full group would read past the row's end.
        for (int i = groups * lanes; i < n; ++i)
            var[i] = innerVariance(x0 + i, y);
        int low = range.low, high = range.high;
        for (int i = 0; i < n; ++i)
        {
            const int v = store(x0 + i, y, var[i]);
            low = v < low ? v : low;
            high = v > high ? v : high;
        }
        range.low = low;
        range.high = high;
    }
}

// The mask blur behind both entry points; withBuffer selects the blur that takes
// the caller's work plane (which reports a null plane and does nothing). The blur's result.
int blurMask(uint16_t* mask, int width, int height, float radius, bool withBuffer, uint16_t* work,
             bool panorama)
{
    // Written as a negation so that a NaN radius also leaves the mask alone. This comes before any
    // use of the work plane, so a null plane does not matter for a radius below 1.
    if (!(radius >= 1.0f)) return MP_SUCCESS;
    // A radius of exactly 1 gets one pass, anything larger two. The plain blurs drop the fraction
    // of the radius: 2.7 becomes size 2 with two passes, while the panorama branch hands over 2.7
    // itself.
    const int passes = radius > 1.0f ? 2 : 1;
    if (panorama)
    {
        // A local block, so the caller's parameters stay unchanged. The panorama branch uses
        // neither withBuffer nor the work plane.
        MP_Params block{};
        MP_setBlurBlock(block, radius, static_cast<float>(passes));
        return MP_BlurUnsignedShortBuffer(width, height, mask, mask, 2, 2, &block);
    }
    const int size = static_cast<int>(radius);
    if (withBuffer)
        return MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(size, passes, width, height, mask, mask, 2,
                                                                 2, work);
    return MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, width, height, mask, mask, 2, 2);
}

} // namespace

int MP_MT_CalcGrey16Luminance(const uint16_t* source, const uint16_t* guide, uint16_t* luminance, int width,
                              int height, const MP_Params* params)
{
    MP_BandCallbackJob job;
    job.width = width;
    job.height = height;
    job.source = source;
    job.guide = guide;
    job.plane16 = luminance;
    MP_MT_BandArgs args;
    args.job = &job;
    // The band arguments hold a non-const pointer; the cast only fits that type, and the pass has
    // to treat the parameters as read-only.
    args.params = const_cast<MP_Params*>(params);
    MP_MT_RunSinglePass(MP_MT_lumPlane16, args, height);
    return 0;
}

void MP_MT_CalcGrey16DetailMask(float strength, float luminanceAdd, float invertSign, int rebuildTable,
                                int bandCount, int width, int height, const uint16_t* luminance,
                                uint16_t* mask, const MP_Params* params, MP_Grey16Range* range)
{
    // Returns without touching the mask, the kept curve or *range, so a caller who passes a range
    // must not rely on it after empty input.
    if (!luminance || !mask || width <= 0 || height <= 0) return;
    SDetailMaskTable& kept = detailMaskTable();
    int* const table = kept.entries.data();
    if (rebuildTable != 0)
    {
        strength *= 0.99f;
        // Expects a strength from 0 to 1. Strength 0 gives exponent 0.8; strength 1 is first
        // scaled to 0.99 and gives 0.8 - 0.799 * 0.995, about 0.005. The scaling keeps the
        // exponent clear of its lower end, where the curve would be almost flat white.
        const float exponent = 0.8f - 0.799f * std::sqrt(strength);
        // The negated comparison makes a NaN exponent count as different, so it is never mistaken
        // for the kept curve.
        if (!kept.built || !(exponent == kept.exponent))
        {
            kept.built = false;
            // The workers fill the calling thread's table through the captured pointer. The fill
            // must be complete before the mask bands start reading it.
            MP_runBands(MP_KERNEL_WEIGHT_TABLE_SIZE, MP_thread_count,
                        [table, exponent](int first, int end) { fillDetailTable(table, first, end, exponent); });
            kept.built = true;
            kept.exponent = exponent;
        }
    }
    DetailMask job;
    job.width = width;
    job.height = height;
    job.lum = luminance;
    job.mask = mask;
    job.table = table;
    // Falls with the strength: 0.0001 at 0, about 0.000002 at 0.99. Scaled by 524288 in store,
    // that puts a flat area at index 52 and at index 1.
    job.floor = ((1.0f - strength) * 0.99f + 0.01f) * 0.0001f;
    job.luminanceAdd = luminanceAdd;
    job.invert = invertSign < 0.0f;
    job.panorama = params != nullptr && params->panoramamode != 0;
    std::mutex taken;
    MP_Grey16Range all;
    const bool sixteen = MP_cpuHasAvx512(), eight = MP_cpuHasAvx2();
    job.sixteen = sixteen;
    MP_runBands(height, bandCount,
                [&](int y0, int y1)
                {
                    // Each band collects its range in a local and takes the lock once at its end,
                    // so the pixel loops run without locking.
                    MP_Grey16Range band;
                    MP_wideCall(
                        sixteen, eight, [&](int a, int b) { job.rows(a, b, band); }, y0, y1);
                    const std::lock_guard lock(taken);
                    all.low = band.low < all.low ? band.low : all.low;
                    all.high = band.high > all.high ? band.high : all.high;
                });
    if (range != nullptr) *range = all;
}

// Stretches the values so that the darkest becomes 0 and the brightest 65532. A known range must
// enclose every value in the mask, because the lookup at the end subtracts its low and indexes
// without a check.
void MP_MT_NormalizeGrey16Mask(uint16_t* mask, int width, int height, const MP_Params*,
                               const MP_Grey16Range* known)
{
    constexpr int kMaxBands = 32;
    int lows[kMaxBands];
    int highs[kMaxBands];
    for (int i = 0; i < kMaxBands; ++i)
    {
        // The neutral values for minimum and maximum, so slots that no band fills do not affect
        // the merge. With a known range only slot 0 is set.
        lows[i] = 65535;
        highs[i] = 0;
    }
    // The arrays have a fixed length, so the scan may not use more bands than they have slots.
    const int bands = rowBands() < kMaxBands ? rowBands() : kMaxBands;
    const std::ptrdiff_t w = width;
    const bool sixteen = MP_cpuHasAvx512(), eight = MP_cpuHasAvx2();
    // Each band writes the range of its rows at its own index.
    struct Range
    {
        uint16_t* mask;
        std::ptrdiff_t width;
        int* lows;
        int* highs;
        bool sixteen, eight;
    } range{mask, w, lows, highs, sixteen, eight};
    MP_MT_BandArgs args;
    args.job = &range;
    int index = 0;
    if (known != nullptr)
    {
        lows[0] = known->low;
        highs[0] = known->high;
    }
    else
    {
        MP_MT_ForEachSingleBand(height, bands,
                                [&](int y0, int y1)
                                {
                                    args.y0 = y0;
                                    args.y1 = y1;
                                    // Counted where the tasks are started, not inside them, so
                                    // each task owns one slot and can write it without a lock.
                                    args.i0 = index++;
                                    MP_MT_StartTask(
                                        [](const MP_MT_BandArgs& a)
                                        {
                                            const Range& r = *static_cast<const Range*>(a.job);
                                            MP_wideCall(
                                                r.sixteen, r.eight,
                                                [&r, i0 = a.i0](int y0, int y1)
                                                {
                                                    const uint16_t* const m = r.mask;
                                                    const std::ptrdiff_t end = y1 * r.width;
                                                    uint16_t lo = 65535, hi = 0;
                                                    for (std::ptrdiff_t i = y0 * r.width; i < end; ++i)
                                                    {
                                                        lo = m[i] < lo ? m[i] : lo;
                                                        hi = m[i] > hi ? m[i] : hi;
                                                    }
                                                    r.lows[i0] = lo;
                                                    r.highs[i0] = hi;
                                                },
                                                a.y0, a.y1);
                                        },
                                        args);
                                });
        // The slots may be read only once all scans have finished.
        MP_MT_WaitTasks();
    }
    int lo = 65535, hi = 0;
    for (int i = 0; i < kMaxBands; ++i)
    {
        lo = lows[i] < lo ? lows[i] : lo;
        hi = highs[i] > hi ? highs[i] : hi;
    }
    // A mask of one single value stays as it is, and the division by hi - lo below never meets 0.
    // An empty image ends here too, with lo still 65535 and hi 0.
    if (hi <= lo) return;
    // The stretch of this run, its own table: over lo .. hi only, the values the mask holds (a
    // small mask's range is narrow, and 65,536 divisions cost more than its pixels).
    std::vector<uint16_t> remap(static_cast<std::size_t>(hi - lo + 1));
    for (int v = lo; v <= hi; ++v)
    {
        // Scaled to 0 to 16383 and then multiplied by 4, so results are multiples of 4. With lo
        // 1000 and hi 3000, the value 2000 gives 1000 * 16383 / 2000 = 8191, then 32764. The
        // largest product, 65535 * 16383, still fits a 32-bit int.
        const int stretched = 4 * ((v - lo) * 16383 / (hi - lo));
        remap[std::size_t(v - lo)] = static_cast<uint16_t>(stretched > 65535 ? 65535 : stretched);
    }
    const uint16_t* const table = remap.data();
    MP_runBands(height, rowBands(),
                [mask, w, table, lo](int y0, int y1)
                {
                    for (std::ptrdiff_t i = y0 * w; i < y1 * w; ++i)
                        mask[i] = table[mask[i] - lo];
                });
}

int MP_MT_BlurGrey16Mask(uint16_t* mask, int width, int height, float radius, bool panorama)
{
    return blurMask(mask, width, height, radius, false, nullptr, panorama);
}

int MP_MT_BlurGrey16MaskWithBuffer(uint16_t* mask, int width, int height, float radius, uint16_t* work,
                                   bool panorama)
{
    return blurMask(mask, width, height, radius, true, work, panorama);
}

void MP_MT_InvertGrey16Mask(uint16_t* mask, int width, int height, int invert, const MP_Params*)
{
    // Zero means no inversion; any other value, negative ones included, inverts.
    if (invert == 0) return;
    const std::ptrdiff_t w = width;
    MP_runBands(height, rowBands(),
                [mask, w](int y0, int y1)
                {
                    // Applying this twice restores the mask. After normalising, the range 0 to
                    // 65532 becomes 3 to 65535.
                    for (std::ptrdiff_t i = y0 * w; i < y1 * w; ++i)
                        mask[i] = static_cast<uint16_t>(65535 - mask[i]);
                });
}

void MP_MT_BlendRGB16ByGrey16Mask(int width, int height, const uint16_t* previous, uint16_t* current,
                                  const uint16_t* mask)
{
    if (previous == nullptr || current == nullptr || mask == nullptr || width <= 0) return;
    const std::ptrdiff_t w = width;
    MP_runBands(height, rowBands(),
                [=](int y0, int y1)
                {
                    for (std::ptrdiff_t i = y0 * w; i < y1 * w; ++i)
                    {
                        // The mask becomes a 14-bit weight so that value times weight fits 32
                        // bits. 0 keeps the previous pixel exactly; 32768 gives 8192, an even mix,
                        // so current 1000 over previous 3000 yields 2000; 65535 gives 16383, which
                        // leaves the previous pixel a share of 1/16384.
                        const std::uint32_t m = mask[i] >> 2;
                        for (std::ptrdiff_t k = 3 * i; k < 3 * i + 3; ++k)
                            current[k] =
                                static_cast<uint16_t>((current[k] * m + previous[k] * (16384u - m)) >> 14);
                    }
                });
}

// The result replaces the first mask and the second is only read. A pixel that is black in either
// mask stays black, and intersecting several masks gives the same result in any order.
void MP_MT_MinGrey16Masks(uint16_t* first, const uint16_t* second, int width, int height, const MP_Params*)
{
    if (first == nullptr || second == nullptr || width <= 0) return;
    const std::ptrdiff_t w = width;
    MP_runBands(height, rowBands(),
                [=](int y0, int y1)
                {
                    for (std::ptrdiff_t i = y0 * w; i < y1 * w; ++i)
                        first[i] = second[i] < first[i] ? second[i] : first[i];
                });
}

void MP_MT_BlendGrey16MaskIntoRGB16(uint16_t* image, const uint16_t* mask, int width, int height, int amount,
                                    const MP_Params*)
{
    // Amounts up to 2 leave the image untouched. Negative ones stop here as well, before the
    // conversion to unsigned would make them huge.
    if (amount <= 2 || image == nullptr || mask == nullptr || width <= 0) return;
    // The cap keeps 16384 - a from wrapping below zero. At 16384 the image is replaced by the
    // mask's grey.
    const std::uint32_t a = amount > 16384 ? 16384u : static_cast<std::uint32_t>(amount);
    const std::ptrdiff_t w = width;
    MP_runBands(height, rowBands(),
                [=](int y0, int y1)
                {
                    for (std::ptrdiff_t i = y0 * w; i < y1 * w; ++i)
                    {
                        const std::uint32_t m = mask[i];
                        // All three channels move towards the same grey value. With amount 8192, a
                        // mask value of 65535 and a channel of 10001 give 37768.
                        for (std::ptrdiff_t k = 3 * i; k < 3 * i + 3; ++k)
                            image[k] = static_cast<uint16_t>((m * a + image[k] * (16384u - a)) >> 14);
                    }
                });
}
