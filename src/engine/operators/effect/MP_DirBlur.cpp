/*
 * Blurs or sharpens 16-bit RGB images with small kernel structs whose static effect function turns
 * the original colour c0 of a pixel into its new one. The run functions check the images, prepare
 * the geometry sets, take buffers and tables, fill a job and hand it to MP_effectRunRows with the
 * kernel as template argument. Line and radial kernels read the source away from their own pixel,
 * so they write to a scratch image that is copied to the destination last. The box variants finish
 * their blur in a separate buffer first and then write to the destination directly.
 */
#include "engine/operators/effect/MP_DirBlur.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/operators/effect/MP_EffectFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
using CLine = MP_Controls::DirBlur;
using CRadial = MP_Controls::RadialBlur;
constexpr int kLineGeometryRow = CLine::geometry.row;
constexpr int kRadialGeometryRow = CRadial::geometry.row;
constexpr int kMaxWarpKernel = 500; // longest motion path at preview scale 1
constexpr int kMaxRadialKernel = 200; // most radial samples at preview scale 1

// ---- Tables ------------------------------------------------------------------------------
struct STableJob
{
    float* curve = nullptr; // luminance curve of the curve row
    float* power = nullptr; // (i / 65535)^0.65, DirSharpen only
    const float* row = nullptr;
};

// The band limits count table entries here, not image rows. The curve row holds six points as
// interleaved pairs, which the spline call takes as six first values followed by six second
// values.
void fillTablesDirBlur(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const STableJob*>(args.job);
    const float* r = job.row;
    MP_calcCubicSplineTable(args.y0, args.y1, job.curve, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                            r[9], r[11]);
    if (job.power != nullptr) MP_powQuotientEntries(job.power, args.y0, args.y1, 0.65f);
}

// The curve weight of a colour: the table at trunc(L x 65535), taken modulo 65536.
float curveWeight(const float* curve, const MP_Params* p, MP_float3 c)
{
    // The colour is expected on the 0..1 scale: luminance 0.5 reads entry 32767. The mask keeps
    // the index within 65,536 entries for any other value.
    const float l = p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
    return curve[static_cast<int>(l * 65535.0f) & 0xFFFF];
}

// ---- The line path of DirBlur and DirSharpen ----------------------------------------------
struct SLineJob : MP_MT_BandJob
{
    const float* curve = nullptr;
    const float* power = nullptr;
    // One set of offsets serves all pixels; the arrays belong to vectors in runLine, which must
    // live until the rows are done.
    const float* offsetX = nullptr; // sample offsets along the path
    const float* offsetY = nullptr;
    int samples = 1;
    float amount = 0.0f; // glow (DirBlur) or strength (DirSharpen)
    int panorama = 0;
};

// The samples of the path around (x, y): -d/8 .. +d/8 in steps of (d/4) x step / len,
// while k x step < len, at most 500 x preview scale of them. Their average is the sum over
// the number of samples taken.
void linePath(int width, int height, const MP_Params* p, std::vector<float>& ox, std::vector<float>& oy)
{
    const float* row = MP_controlsOf(p).row(CLine::line);
    // The row holds start x, start y, end x and end y as fractions of the image. The path covers a
    // quarter of that line, centred on the pixel, hence the division by 4 below.
    const float dx = row[2] * float(width) - row[0] * float(width);
    const float dy = row[3] * float(height) - row[1] * float(height);
    const float length = std::sqrt(dx * dx + dy * dy) / 4.0f;
    // The limit comes before the cast because converting a float beyond the int range is
    // undefined; a NaN length also ends up at the limit.
    int len = length < 1.0e9f ? static_cast<int>(length) : 1000000000;
    // Stays 1 up to a length of about 1,256, where the eighth root of 256 reaches 2. It uses the
    // length before the cap, so such a path at preview scale 1 has len 500 and step 2, which makes
    // 250 samples.
    const int step = std::max(1, static_cast<int>(std::pow(float(std::max(len - 1000, 0)), 0.125f)));
    const float cap = float(kMaxWarpKernel) * p->previewscalingfactor;
    len = std::min(len, cap > 0.0f ? static_cast<int>(cap) : 0);
    // At least one sample must remain, since lineAverage divides by their number; a preview scale
    // of 0 would otherwise leave none.
    len = std::max(len, 1);
    // The share of the path between two samples. A horizontal line of 800 pixels gives len 200 and
    // add 0.005, so the offsets run from -100 to +99 in steps of one pixel; the far end itself is
    // not sampled.
    const float add = float(step) / float(len);
    ox.clear();
    oy.clear();
    for (int k = 0; std::int64_t(k) * step < len; ++k)
    {
        ox.push_back(-dx / 8.0f + float(k) * (dx / 4.0f) * add);
        oy.push_back(-dy / 8.0f + float(k) * (dy / 4.0f) * add);
    }
}

// Sums the nearest source samples as integers and scales to 0..1 with a single division. Samples
// beyond the border repeat the border pixel, except that columns wrap in panorama mode; rows are
// clamped in both modes. Every sample therefore counts, and the divisor is the same for all
// pixels.
MP_float3 lineAverage(const SLineJob& job, int x, int y)
{
    std::int64_t sum[3] = {0, 0, 0};
    for (int k = 0; k < job.samples; ++k)
    {
        int sx = static_cast<int>(float(x) + job.offsetX[k]);
        if (job.panorama != 0)
            sx = MP_FrameWrapColumn(sx, job.width);
        else
            sx = std::clamp(sx, 0, job.width - 1);
        const int sy = std::clamp(static_cast<int>(float(y) + job.offsetY[k]), 0, job.height - 1);
        const std::uint16_t* s = job.source + MP_effectAt(job, sx, sy);
        sum[0] += s[0];
        sum[1] += s[1];
        sum[2] += s[2];
    }
    const float n = 65535.0f * float(job.samples);
    return {float(sum[0]) / n, float(sum[1]) / n, float(sum[2]) / n};
}

// Mixes the blurred value ca with a glow made from the squares of both values. Where both are
// equal, the glow brightens above about 0.707 and darkens below: 0.8 becomes 0.905, 0.5 becomes
// 0.354. Two full channels would give 1.414, hence the limit of 1.
float glowChannel(float c0, float ca, float g)
{
    const float glow = std::min(1.0f, c0 * c0 * 0.707f + ca * ca * 0.707f);
    return ca + g * (glow - ca);
}

struct KDirBlur
{
    using Job = SLineJob;
    static constexpr int geometryRow = kLineGeometryRow;
    static MP_float3 effect(const Job& job, const MP_Params* p, int x, int y, MP_float3 c0)
    {
        MP_float3 ca = lineAverage(job, x, y);
        ca = {glowChannel(c0.r, ca.r, job.amount), glowChannel(c0.g, ca.g, job.amount),
              glowChannel(c0.b, ca.b, job.amount)};
        // The weight comes from the original colour, not the blurred one, so the curve selects by
        // the pixel's own luminance; weight 0 returns c0 unchanged.
        const float v = curveWeight(job.curve, p, c0);
        return {c0.r + v * (ca.r - c0.r), c0.g + v * (ca.g - c0.g), c0.b + v * (ca.b - c0.b)};
    }
};

float sharpenChannel(const SLineJob& job, float c0, float ca)
{
    const float diff = ca - c0;
    // The exponent 0.65 lifts small differences most: a pixel at 0.50 with a line average of 0.49
    // differs by 0.01, is pushed by about 0.05 and reaches 0.55 at amount 1.
    const float push = job.power[MP_lutIndex(std::fabs(diff))];
    const float sharpened = c0 - MP_sign(diff) * push;
    return c0 + job.amount * (sharpened - c0);
}

// Needs the power table in its job, so runLine must be called with sharpen set for this kernel;
// KDirBlur never reads that table.
struct KDirSharpen
{
    using Job = SLineJob;
    static constexpr int geometryRow = kLineGeometryRow;
    static MP_float3 effect(const Job& job, const MP_Params* p, int x, int y, MP_float3 c0)
    {
        const MP_float3 a = lineAverage(job, x, y);
        const MP_float3 ca = {sharpenChannel(job, c0.r, a.r), sharpenChannel(job, c0.g, a.g),
                              sharpenChannel(job, c0.b, a.b)};
        const float v = curveWeight(job.curve, p, c0);
        return {c0.r + v * (ca.r - c0.r), c0.g + v * (ca.g - c0.g), c0.b + v * (ca.b - c0.b)};
    }
};

// Tables of a run: the curve (and DirSharpen's power curve).
struct SRunTables
{
    MP_CurveTable curve;
    MP_CurveTable power;
    explicit SRunTables(bool withPower) : power(withPower) {}
    // Pass the same flag as to the constructor and call this before fill, which writes to the
    // tables without checking them.
    bool ok(bool withPower) const { return bool(curve) && (!withPower || bool(power)); }
    void fill(MP_Params* params)
    {
        // The job lives on this stack frame and is passed by address, so the table pass has to be
        // complete when the call returns.
        STableJob t;
        t.curve = curve.get();
        t.power = power.get();
        t.row = MP_controlsOf(params).row(CLine::masking);
        MP_MT_BandArgs args;
        args.params = params;
        args.job = &t;
        MP_FrameRunTablePass(fillTablesDirBlur, args);
    }
};

// K and sharpen belong together: the flag decides whether the power table exists. The scratch
// image and the tables are checked before the first write, so a failure there leaves the
// destination as it was.
template <class K>
int runLine(int width, int height, const std::uint16_t* source, std::uint16_t* destination, MP_Params* params,
            bool sharpen)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // This is the row K names as its geometryRow; the two must stay the same.
    MP_prepareGeometrySets(width, height, kLineGeometryRow, params);
    SRunTables tables(sharpen);
    auto* result = static_cast<std::uint16_t*>(MP_GetBuffer(MP_effectImageBytes(width, height)));
    if (result == nullptr || !tables.ok(sharpen)) return MP_OUTOFMEMORY;
    tables.fill(params);
    std::vector<float> ox, oy;
    linePath(width, height, params, ox, oy);

    SLineJob job;
    MP_FrameBeginJobLayer(job, width, height, source, result, params, CLine::layer.row);
    job.curve = tables.curve.get();
    job.power = tables.power.get();
    job.offsetX = ox.data();
    job.offsetY = oy.data();
    job.samples = static_cast<int>(ox.size());
    job.amount = MP_controlsOf(params)[CLine::amount];
    job.panorama = params->panoramamode;
    MP_effectRunRows<K>(job, params, 1, sharpen);
    // Copying only now lets source and destination be one buffer: lineAverage would otherwise read
    // pixels that are already blurred.
    MP_effectCopyImage(destination, result, width, height);
    return MP_SUCCESS;
}

// ---- HorBlur and VerBlur ----------------------------------------------------------------------
struct SBoxJob : MP_MT_BandJob
{
    const float* curve = nullptr;
    const std::uint16_t* blurred = nullptr;
    float glow = 0.0f;
};

// Looks up the finished box blur at its own position, so it needs no neighbours. The mix is the
// glow of glowChannel followed by the curve weight v of the original colour.
struct KBoxGlow
{
    using Job = SBoxJob;
    static constexpr int geometryRow = kLineGeometryRow;
    static MP_float3 effect(const Job& job, const MP_Params* p, int x, int y, MP_float3 c0)
    {
        const MP_float3 ca = MP_effectReadPixel(job.blurred + MP_effectAt(job, x, y));
        const float v = curveWeight(job.curve, p, c0);
        const float g = job.glow;
        auto mix = [&](float o, float a)
        {
            const float glow = std::min(1.0f, (a * a + o * o) * 0.707f);
            const float mixed = g * glow + (1.0f - g) * a;
            return v * mixed + (1.0f - v) * o;
        };
        return {mix(c0.r, ca.r), mix(c0.g, ca.g), mix(c0.b, ca.b)};
    }
};

// Both directions share this frame and differ in the extent and the blur call. A line from 0.2 to
// 0.8 across 4,000 columns spans 2,400 pixels and gives radius 300, the same eighth to either side
// that the line path covers.
int runBox(bool horizontal, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
           int srcBpp, int dstBpp, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_prepareGeometrySets(width, height, kLineGeometryRow, params);
    SRunTables tables(false);
    auto* blurred = static_cast<std::uint16_t*>(MP_GetBuffer(MP_effectImageBytes(width, height)));
    if (blurred == nullptr || !tables.ok(false)) return MP_OUTOFMEMORY;
    tables.fill(params);
    const float* line = MP_controlsOf(params).row(CLine::line);
    const float extent = horizontal ? std::fabs(line[2] * float(width) - line[0] * float(width)) / 8.0f
                                    : std::fabs(line[3] * float(height) - line[1] * float(height)) / 8.0f;
    const int radius = extent < 1.0e9f ? static_cast<int>(extent) : 1000000000;
    // A line too short for a radius of 1 still goes through the kernel, with the source as its
    // blurred image, so the glow applies even without blur.
    if (radius < 1)
        std::memcpy(blurred, source, MP_effectImageBytes(width, height));
    else
    {
        const int r = horizontal
                          ? MP_MT_BlurRGB16BufferHorizontal(radius, width, height, source, blurred, srcBpp, dstBpp)
                          : MP_MT_BlurRGB16BufferVertical(radius, width, height, source, blurred, srcBpp, dstBpp);
        // Whatever the blur reports, the caller sees out of memory; the destination has not been
        // written yet.
        if (r != MP_SUCCESS) return MP_OUTOFMEMORY;
    }
    SBoxJob job;
    // The destination is the direct output here, which works in place because all neighbour reads
    // ended with the blur above.
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, CLine::layer.row);
    job.curve = tables.curve.get();
    job.blurred = blurred;
    job.glow = MP_controlsOf(params)[CLine::amount];
    MP_effectRunRows<KBoxGlow>(job, params, 1);
    return MP_SUCCESS;
}

// ---- RadialBlur ---------------------------------------------------------------------------------
struct SRadialJob : MP_MT_BandJob
{
    const float* cosines = nullptr; // of the sample angles i x step, i = 0..samples-1
    const float* sines = nullptr;
    int samples = 0;
};

// Averages the source along an arc through the pixel. The rotation works in pixel units, so the
// arc is a circle whatever the image proportions, and the angles come precomputed because they are
// the same for all pixels.
struct KRadialBlur
{
    using Job = SRadialJob;
    static constexpr int geometryRow = kRadialGeometryRow;
    static MP_float3 effect(const Job& job, const MP_Params*, int x, int y, MP_float3 c0)
    {
        const float cx = float(job.width) * 0.5f, cy = float(job.height) * 0.5f;
        const float ox = float(x) - cx, oy = float(y) - cy;
        std::int64_t sum[3] = {0, 0, 0};
        int taken = 0;
        // Sample i turns the pixel's offset from the centre by i x step; sample 0 is the pixel.
        for (int i = 0; i < job.samples; ++i)
        {
            const float c = job.cosines[i], s = job.sines[i];
            const float fx = cx + (ox * c - oy * s);
            const float fy = cy + (ox * s + oy * c);
            // Samples off the image are left out instead of clamped, so near the corners the mean
            // rests on fewer of them. The test precedes the casts to int, and its negated form
            // also rejects NaN.
            if (!(fx >= 0.0f && fy >= 0.0f && fx < float(job.width) && fy < float(job.height))) continue;
            const std::uint16_t* p = job.source + MP_effectAt(job, static_cast<int>(fx), static_cast<int>(fy));
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            ++taken;
        }
        // Happens when the job has no samples, as with length 0; the pixel then keeps its colour.
        if (taken == 0) return c0;
        const float n = 65535.0f * float(taken);
        return {float(sum[0]) / n, float(sum[1]) / n, float(sum[2]) / n};
    }
};
} // namespace

int MP_calcPixelDirBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    return runLine<KDirBlur>(width, height, source, destination, params, false);
}

int MP_calcPixelDirSharpen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    return runLine<KDirSharpen>(width, height, source, destination, params, true);
}

int MP_calcPixelHorBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                        int dstBpp, MP_Params* params)
{
    return runBox(true, width, height, source, destination, srcBpp, dstBpp, params);
}

int MP_calcPixelVerBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                        int dstBpp, MP_Params* params)
{
    return runBox(false, width, height, source, destination, srcBpp, dstBpp, params);
}

int MP_calcPixelRadialBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_prepareGeometrySets(width, height, kRadialGeometryRow, params);
    auto* result = static_cast<std::uint16_t*>(MP_GetBuffer(MP_effectImageBytes(width, height)));
    if (result == nullptr) return MP_OUTOFMEMORY;

    const float scale = params->previewscalingfactor;
    const auto controls = MP_controlsOf(params);
    // Length 0.5 at preview scale 1 gives 100 samples. The bound of 12,800 below limits the
    // tables, and a count that is zero, negative or NaN becomes 0 samples.
    const float count = controls[CRadial::length] * float(kMaxRadialKernel) * scale;
    const int samples = count > 0.0f ? static_cast<int>(std::min(count, float(kMaxRadialKernel) * 64.0f)) : 0;
    // Maps the control to half a turn either way: 0 gives +pi, 0.5 gives 0 and 1 gives -pi.
    const float angle = ((1.0f - controls[CRadial::angle]) - 0.5f) * 2.0f * 3.14159265358979f;
    std::vector<float> cosines(std::size_t(std::max(samples, 1))), sines(cosines.size());
    // The angle steps on a 2^24 phase; the sine and cosine of every step come from a table of
    // one turn in 65,536 entries, their indices taken modulo the table.
    if (samples > 0)
    {
        // A step is 0.002 x angle / scale radians, and the last factor, about 2^24 / (2 pi), turns
        // radians into phase units. As the sample count grows with the scale, the whole sweep
        // stays the same in a preview: length 1 at angle pi covers about 72 degrees. A positive
        // sample count rules out a scale of 0 here.
        const double increment = 0.002 * double(angle) / double(scale) * 2670176.7;
        // The signed conversion comes first because casting a negative double to unsigned is
        // undefined. The mask then turns a backward step into the matching forward one: -1 becomes
        // 0xFFFFFF.
        const std::uint32_t stepPhase =
            static_cast<std::uint32_t>(static_cast<std::int64_t>(increment) & 0xFFFFFF);
        std::uint32_t phase = 0;
        for (int i = 0; i < samples; ++i, phase = (phase + stepPhase) & 0xFFFFFF)
        {
            const int index = static_cast<int>(phase >> 8) & 0xFFFF;
            sines[i] = static_cast<float>(std::sin(double(index) * (2.0 * 3.14159265358979323846 / 65536.0)));
            // The cosine is the sine a quarter turn ahead, 16,384 of 65,536 entries.
            cosines[i] =
                static_cast<float>(std::sin(double((index + 16384) & 0xFFFF) * (2.0 * 3.14159265358979323846 / 65536.0)));
        }
    }
    SRadialJob job;
    MP_FrameBeginJobLayer(job, width, height, source, result, params, CRadial::layer.row);
    job.cosines = cosines.data();
    job.sines = sines.data();
    job.samples = samples;
    MP_effectRunRows<KRadialBlur>(job, params, 1, true);
    // The arcs read pixels all over the source, so the result may replace it only after the last
    // row.
    MP_effectCopyImage(destination, result, width, height);
    return MP_SUCCESS;
}
