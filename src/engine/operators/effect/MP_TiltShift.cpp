/*
 * Changes an image by each pixel's distance from a line set in the controls: a growing blur with a
 * colour curve, a growing tint, or a growing gamma correction. Each entry point checks its images,
 * turns controls into an STiltJob, fills the tables that job points to, and only then runs the
 * pixel rows, which read the job as constant. The blur goes through a work image that is copied to
 * the destination at the end. Tint and gamma write straight to the destination and choose between
 * an integer row pass and the blending row runner, depending on whether the layer needs blending.
 */
#include "engine/operators/effect/MP_TiltShift.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/effect/MP_EffectFrame.h"

#include <algorithm>
#include <cmath>

namespace
{
// Row dy of TiltShift's window, entry MP_MAX_KERNEL_HEIGHT + dy of the job's table: the half width
// L of the kernel shape, and from the first column x - L of a pixel whose row lies inside the
// picture the offset of its last column on the step grid and their count.
struct STiltWindowRow
{
    int half = 0;
    int span = 0;
    int count = 0;
};

// One job type serves the three effects, and each fills only its own members. The table pointers
// are borrowed from buffers held by the entry point, so they are valid only until it returns. A
// pointer an effect does not use may stay null.
struct STiltJob : MP_MT_BandJob
{
    MP_EffectLine line;
    int radius = 1;
    int step = 1;
    float* curve = nullptr;  // TiltShift: colour curve C; TiltGamma: float gamma curve
    float* blur = nullptr;   // TiltShift: blur weight B
    int* gammaInt = nullptr; // TiltGamma's plain table
    // TiltShift: each row's running sums along its step grid, three per pixel: entry x holds the
    // samples at x, x - step, x - 2 step ... of its row (see shiftRunningSums).
    const std::uint32_t* runningSums = nullptr;
    const STiltWindowRow* windowRows = nullptr; // TiltShift's window by row offset
    int reachX = 0;                             // and its widest half width
    float exponent = 1.0f;   // TiltShift: sharpness e; TiltGamma: gamma
    float temperature = 0.0f;
    float falloff = 1.0f;
    float strength = 0.0f;     // TiltColor: b
    float preservation = 0.0f; // TiltColor: q
    MP_float3 tint{0.0f, 0.0f, 0.0f};
};

// ---- TiltShift ------------------------------------------------------------------------------
using CShift = MP_Controls::TiltShift;

// The band runs over table entries here, not image rows. Dividing by log(2)^temperature brings the
// last curve entry to 1 whatever the temperature. With a positive exponent, blur entry 0 is 0, so
// pixels on the line stay sharp.
void shiftTables(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STiltJob*>(args.job);
    const float norm = std::pow(std::log(2.0f), job.temperature);
    for (int i = args.y0; i < args.y1; ++i)
    {
        const float x = float(i) / 65535.0f;
        job.curve[i] = std::pow(std::log(1.0f + x), job.temperature) / norm;
        job.blur[i] = std::pow(x, job.exponent);
    }
}

// The running sums of rows y0 .. y1 - 1: entry (x, c) = sample c at x plus entry (x - step, c).
// Entries may wrap around 2^32 on wide rows: a window row spans at most 1,001 columns, so the
// difference of two entries, taken modulo 2^32, is its sum exactly.
void shiftRunningSums(const STiltJob& job, std::uint32_t* sums, int y0, int y1)
{
    const std::int64_t rowSamples = std::int64_t(job.width) * 3;
    const std::int64_t lag = std::int64_t(job.step) * 3;
    // Every row starts its own chains, so bands can fill their rows independently. With step 2,
    // the entry of column 5 holds the samples of columns 5, 3 and 1.
    for (int y = y0; y < y1; ++y)
    {
        const std::uint16_t* s = job.source + y * rowSamples;
        std::uint32_t* out = sums + y * rowSamples;
        for (std::int64_t i = 0; i < rowSamples; ++i)
            out[i] = i >= lag ? out[i - lag] + s[i] : s[i];
    }
}

// The sums of the channels and the count of the neighbours MP_FrameVisitNeighbourhood gives
// (x, y), without panorama mode: in each row of the window the columns on its step grid from
// the first inside the picture to the last, as a difference of two running sums. Integer sums,
// so the same as adding the neighbours one by one.
int shiftWindowSums(const STiltJob& job, int x, int y, std::int64_t (&sum)[3])
{
    const int step = job.step;
    const std::int64_t rowSamples = std::int64_t(job.width) * 3;
    // Tested with the widest row of the window, so one test covers all its rows: if it holds, the
    // precomputed span and count apply without any cutting.
    const bool inside = x >= job.reachX && x + job.reachX < job.width;
    int count = 0;
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, step, false);
    for (int dy = dy0; dy <= dy1; dy += step)
    {
        const STiltWindowRow& window = job.windowRows[MP_MAX_KERNEL_HEIGHT + dy];
        int first = x - window.half;
        int last = first + window.span;
        int n = window.count;
        if (!inside)
        {
            // Moves to the first grid column inside the picture without leaving the grid. With x =
            // 2, half 7 and step 4, first is -5 and (3 + 5) / 4 * 4 = 8 moves it to 3, passing
            // over -5 and -1.
            if (first < 0) first += (step - 1 - first) / step * step;
            const int end = std::min(x + window.half, job.width - 1);
            // A coarse step or a narrow picture can leave a row without any grid column; it then
            // adds nothing to the sums or the count.
            if (end < first) continue;
            last = first + (end - first) / step * step;
            n = (last - first) / step + 1;
        }
        const std::uint32_t* row = job.runningSums + (y + dy) * rowSamples;
        const std::uint32_t* high = row + std::int64_t(last) * 3;
        // The entry one step before first holds all that precedes the window on this chain. When
        // first is less than step, the chain begins at first itself, so the high entry is already
        // the sum and there is nothing to subtract.
        if (first >= step)
        {
            const std::uint32_t* low = row + std::int64_t(first - step) * 3;
            // The difference is taken in 32 bits, where a wrapped chain cancels out, and only then
            // added to the 64-bit sum. Widening the operands first would break this.
            for (int c = 0; c < 3; ++c)
                sum[c] += std::uint32_t(high[c] - low[c]);
        }
        else
            for (int c = 0; c < 3; ++c)
                sum[c] += high[c];
        count += n;
    }
    return count;
}

// Blurs first, then applies the colour curve to the blurred value. The curve changes the ratios
// between channels, and the scaling afterwards restores their sum.
MP_float3 shiftPixel(const STiltJob& job, int x, int y, MP_float3 c)
{
    const float d = std::min(2.0f * job.line.distance(x, y, job.width, job.height), 1.0f);
    const float w = job.blur[MP_lutIndex(d)];
    // Weights up to 0.025 skip the window sums altogether, so a band around the line keeps its
    // colour unblurred and costs no window walk.
    if (w > 0.025f)
    {
        std::int64_t sum[3] = {0, 0, 0};
        const int count = shiftWindowSums(job, x, y, sum);
        if (count > 0)
        {
            // Sums are of 16-bit samples while c is on a 0..1 scale, so this divisor both averages
            // and rescales.
            const float n = 65535.0f * float(count);
            const float a[3] = {float(sum[0]) / n, float(sum[1]) / n, float(sum[2]) / n};
            float v[3] = {c.r, c.g, c.b};
            // The mean is mixed in three times, leaving (1 - w)^3 of the pixel: at w = 0.5 the
            // result is one eighth pixel and seven eighths mean, so the blur rises faster than w
            // itself.
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k)
                    v[i] = (1.0f - w) * v[i] + w * a[i];
            c = {v[0], v[1], v[2]};
        }
    }
    const float l1 = c.r + c.g + c.b;
    // The mask keeps the index within 0..65535, but it wraps instead of clamping: an index of
    // 65536 would read entry 0.
    const float t[3] = {job.curve[static_cast<int>(c.r * 65535.0f) & 0xFFFF],
                        job.curve[static_cast<int>(c.g * 65535.0f) & 0xFFFF],
                        job.curve[static_cast<int>(c.b * 65535.0f) & 0xFFFF]};
    const float l2 = t[0] + t[1] + t[2];
    // Example at temperature 1: (0.2, 0.4, 0.6) reads about (0.263, 0.485, 0.678), which sums to
    // 1.427. The factor 1.2 / 1.427 = 0.841 gives (0.221, 0.408, 0.570), again summing to 1.2. A
    // zero sum takes factor 1 to avoid the division, and a channel capped at 1 below loses part of
    // the sum.
    const float s = l2 > 0.0f ? l1 / l2 : 1.0f;
    return {std::min(s * t[0], 1.0f), std::min(s * t[1], 1.0f), std::min(s * t[2], 1.0f)};
}

struct KTiltShift
{
    using Job = STiltJob;
    static constexpr int geometryRow = CShift::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3 c)
    {
        return shiftPixel(job, x, y, c);
    }
};

// ---- TiltColor ---------------------------------------------------------------------------------
using CTint = MP_Controls::TiltColor;

// The tint of the pixel c (any scale; unit the scale of 1): the tint colour times the
// luminance replaces the pixel with the distance, the luminance kept by preservation.
MP_float3 tintPixel(const STiltJob& job, const MP_Params* p, int x, int y, MP_float3 c, float unit)
{
    // The share of tint grows linearly with the distance and stays at 1 once 2 x strength x
    // distance reaches it.
    const float a = std::min(2.0f * job.strength * job.line.distance(x, y, job.width, job.height), 1.0f);
    const float lum = (p->lumr * c.r + p->lumg * c.g + p->lumb * c.b) / unit;
    const MP_float3 t = job.tint;
    const MP_float3 c1 = {c.r * (1.0f - a) + lum * a * t.r * unit, c.g * (1.0f - a) + lum * a * t.g * unit,
                          c.b * (1.0f - a) + lum * a * t.b * unit};
    const float lum1 = (p->lumr * c1.r + p->lumg * c1.g + p->lumb * c1.b) / unit;
    const float q = job.preservation;
    // With q = 0 the factor is 1; with q = 1 it brings the luminance back to nearly its old value.
    // For lum 0.5, lum1 0.25 and q = 0.5 it is 0.5 x 0.5 / 0.251 + 0.5 = 1.496. The 0.001 keeps a
    // black result from dividing by zero.
    const float s = q * lum / (lum1 + 0.001f) + (1.0f - q);
    return {std::min(s * c1.r, unit), std::min(s * c1.g, unit), std::min(s * c1.b, unit)};
}

// The pass without blending: it works on the 0..65535 scale of the samples and truncates on
// writing. tintPixel caps only the top, so the lower bound is applied here before the cast.
void tintRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STiltJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = MP_effectAt(job, x, y);
            const std::uint16_t* s = job.source + at;
            const MP_float3 v = tintPixel(job, args.params, x, y, {float(s[0]), float(s[1]), float(s[2])}, 65535.0f);
            std::uint16_t* d = job.destination + at;
            d[0] = static_cast<std::uint16_t>(std::max(v.r, 0.0f));
            d[1] = static_cast<std::uint16_t>(std::max(v.g, 0.0f));
            d[2] = static_cast<std::uint16_t>(std::max(v.b, 0.0f));
        }
}

// The same tint on the 0..1 scale, used when the result still has to be blended.
struct KTiltColor
{
    using Job = STiltJob;
    static constexpr int geometryRow = CTint::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c)
    {
        return tintPixel(job, params, x, y, c, 1.0f);
    }
};

// ---- TiltGamma -----------------------------------------------------------------------------------
using CGamma = MP_Controls::TiltGamma;

// Equals |d|^falloff, capped at 1; squaring first makes the sign of the distance irrelevant to
// pow. At d = 0.5 and falloff 2 the weight is 0.25. Unlike the other two effects, the distance is
// not doubled.
float gammaWeight(const STiltJob& job, int x, int y)
{
    const float d = job.line.distance(x, y, job.width, job.height);
    return std::min(std::pow(d * d, job.falloff * 0.5f), 1.0f);
}

void gammaTable(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STiltJob*>(args.job);
    // Entry 0 is computed as if it were entry 1, so both hold the same value.
    for (int i = args.y0; i < args.y1; ++i)
        job.gammaInt[i] =
            static_cast<int>(std::pow(double(std::max(1, i)) / 65535.0, double(job.exponent)) * 65535.0);
}

void gammaRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STiltJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            // The weight as a 14-bit fraction, 0..16384. The two shares add up to 16384, so the
            // sum below stays at or under 65535 x 16384, which fits a 32-bit int. With a14 = 4096,
            // a sample of 10000 and a table value of 20000 give 12500.
            const int a14 = static_cast<int>(gammaWeight(job, x, y) * 16384.0f);
            const std::int64_t at = MP_effectAt(job, x, y);
            for (int i = 0; i < 3; ++i)
            {
                const int c = job.source[at + i];
                const int v = (job.gammaInt[c] * a14 + (16384 - a14) * c) >> 14;
                job.destination[at + i] = static_cast<std::uint16_t>(std::clamp(v, 0, 65535));
            }
        }
}

// Reads the float curve, which exists only when blending is needed; the integer table is not
// allocated on that path.
struct KTiltGamma
{
    using Job = STiltJob;
    static constexpr int geometryRow = CGamma::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3 c)
    {
        const float a = gammaWeight(job, x, y);
        auto g = [&](float v) { return job.curve[MP_lutIndex(v)] * a + v * (1.0f - a); };
        return {g(c.r), g(c.g), g(c.b)};
    }
};

} // namespace

int MP_calcPixelTiltShift(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const MP_EffectWindow window = MP_effectSliderWindow(controls[CShift::size], params);
    MP_prepareGeometrySets(width, height, CShift::geometry.row, params);
    auto* result = static_cast<std::uint16_t*>(MP_GetBuffer(MP_effectImageBytes(width, height)));
    MP_CurveTable curve, blur;
    MP_WorkBuffer<std::uint32_t> runningSums(std::int64_t(width) * height * 3);
    MP_WorkBuffer<STiltWindowRow> windowRows(2 * MP_MAX_KERNEL_HEIGHT + 1);
    // Returning here leaves the destination untouched, since it is first written by the final
    // copy.
    if (result == nullptr || !curve || !blur || !runningSums || !windowRows) return MP_OUTOFMEMORY;

    STiltJob job;
    MP_FrameBeginJobLayer(job, width, height, source, result, params, CShift::layer.row);
    job.line = MP_EffectLine::fromRow(controls.row(CShift::line));
    job.radius = window.radius;
    job.step = window.step;
    job.curve = curve.get();
    job.blur = blur.get();
    job.exponent = 3.99f * controls[CShift::sharpness] + 0.001f;
    const float v = controls[CShift::temperature];
    // Two slopes that meet at v = 0.5, where both give 1.25. The lower half climbs gently,
    // reaching 1 at v = 0.4, and the upper half four times as steeply, up to 6.25 at v = 1.
    job.temperature = 10.0f * (v < 0.5f ? v / 4.0f : v - 0.375f);
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunTablePass(shiftTables, args);
    job.runningSums = runningSums.get();
    // Offsets beyond the radius are left unfilled, so shiftWindowSums must stay within
    // -radius..radius. The table has room for radii up to MP_MAX_KERNEL_HEIGHT.
    for (int dy = -job.radius; dy <= job.radius; ++dy)
    {
        STiltWindowRow& row = windowRows.get()[MP_MAX_KERNEL_HEIGHT + dy];
        row.half = MP_FrameNeighbourhoodColumns(params, dy);
        // Integer division rounds down to whole steps: half 7 and step 4 give span 12 and count 4,
        // the columns x - 7, x - 3, x + 1 and x + 5.
        row.span = 2 * row.half / job.step * job.step;
        row.count = 2 * row.half / job.step + 1;
        job.reachX = std::max(job.reachX, row.half);
    }
    job.windowRows = windowRows.get();
    // The sums of the whole image must be ready before the pixel pass, because a pixel's window
    // reaches into rows that other bands fill.
    MP_FrameRunPlanePassWith(height,
                             [&](int y0, int y1) { shiftRunningSums(job, runningSums.get(), y0, y1); });
    MP_effectRunRows<KTiltShift>(job, params, 1);
    MP_effectCopyImage(destination, result, width, height);
    return MP_SUCCESS;
}

int MP_calcPixelTiltColor(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    MP_prepareGeometrySets(width, height, CTint::geometry.row, params);
    STiltJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, CTint::layer.row);
    job.line = MP_EffectLine::fromRow(controls.row(CTint::line));
    job.strength = 2.0f * controls[CTint::strength];
    job.preservation = controls[CTint::preservation];
    job.tint = {controls[CTint::tint], controls.at(CTint::tint, 1), controls.at(CTint::tint, 2)};
    if (MP_FrameBlendNeeded(job, params))
        MP_effectRunRows<KTiltColor>(job, params, 8, true);
    else
    {
        MP_MT_BandArgs args;
        args.params = params;
        args.job = &job;
        MP_FrameRunRowPasses(tintRows, args, height, 8);
    }
    return MP_SUCCESS;
}

int MP_calcPixelTiltGamma(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    MP_prepareGeometrySets(width, height, CGamma::geometry.row, params);
    STiltJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, CGamma::layer.row);
    const bool blend = MP_FrameBlendNeeded(job, params);
    MP_CurveTable curve(blend);
    MP_WorkBuffer<int> plain(blend ? 0 : MP_CURVE_TABLE_SIZE);
    // Just one of the two tables is requested, so only that one is tested; the other is empty by
    // design.
    if (blend ? !curve : !plain) return MP_OUTOFMEMORY;
    job.line = MP_EffectLine::fromRow(controls.row(CGamma::line));
    // A control of 0.5 gives exponent 1, which changes nothing. Higher settings go down to 0.1 and
    // brighten; lower ones go up to 1.9 and are cubed, to about 6.86, to darken more strongly.
    // Cubing leaves 1 as it is, so the two branches meet without a jump.
    const float d = 0.1f + 1.8f * (1.0f - controls[CGamma::gamma]);
    job.exponent = d <= 1.0f ? d : d * d * d;
    job.falloff = 1.0f + 2.0f * controls[CGamma::falloff];
    job.curve = curve.get();
    job.gammaInt = plain.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    if (blend)
    {
        // MP_calcPowLUT works from its own job type, so the table pass gets separate arguments and
        // the STiltJob is left to the row pass.
        MP_BandCallbackJob table;
        table.curve = curve.get();
        table.exponent = job.exponent;
        MP_MT_BandArgs tableArgs;
        tableArgs.params = params;
        tableArgs.job = &table;
        MP_FrameRunTablePass(MP_calcPowLUT, tableArgs);
        MP_effectRunRows<KTiltGamma>(job, params, 8, true);
    }
    else
    {
        // The table has to be complete before the rows start, as any sample value may index any
        // entry.
        MP_FrameRunTablePass(gammaTable, args);
        MP_FrameRunRowPasses(gammaRows, args, height, 8);
    }
    return MP_SUCCESS;
}
