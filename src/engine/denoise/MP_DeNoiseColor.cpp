#include "engine/denoise/MP_DeNoiseColor.h"

#include "engine/denoise/MP_DeNoiseEdgeKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Simd8.h"
#include "engine/denoise/MP_DeNoiseColorTiles.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr float kBlurKernelSize = 500.0f; // largest radius of the clouds, banding and smooth sliders
constexpr float kColorKernelSize = static_cast<float>(MP_MAX_DN_KERNELSIZE) / 3.0f; // colour denoise
constexpr float kFlattenKernelSize = static_cast<float>(MP_MAX_DN_KERNELSIZE);      // flatten, recover
constexpr int kFixedStep = 4; // step of the colour denoise and recover windows
// The range epsilon of clouds and banding, 0.001 x 10 as a float product (not 0.01f).
constexpr float kCloudsRangeEpsilon = 0.001f * 10.0f;
constexpr float kColourSmoothRangeEpsilon = 0.05f; // colour and sky smooth
constexpr float kColourDenoiseRangeEpsilon = 0.001f;

// Maps table index i to 0..1 in double precision with a single rounding to float, so index 0 gives
// exactly 0 and index 65535 gives exactly 1.
inline float unitOf(int i)
{
    return static_cast<float>(static_cast<double>(i) * (1.0 / 65535.0));
}

// ---- Eight neighbours at a time -------------------------------------------------------------------
// Pixels whose windows stay inside the image, kLanes neighbours of a row in one walk of
// the window: each pixel in its own lane, its neighbours visited and added in the order
// of MP_visitWindow with the same single-precision operations, so every lane's sums are
// those of the pixel-by-pixel walk bit for bit.

constexpr int kLanes = 8;
// The lane mode, 0..4. Mode 0 turns off lane runs in insideRun. Odd modes force the scalar lanes,
// while even modes use AVX2 when the CPU has it. Modes 3 and 4 also enable the tiled plain pass,
// and mode 4 passes true to it.
int g_colourLanes = 4; // MP_setDeNoiseColorLanes

// What a neighbour of luminance difference d = Ln - Lc adds besides its weighted samples:
// nothing (range[d]), the power curve (range[d], extra w x power[d]) or the absolute
// difference (range[|d|], extra w x |d|).
enum class ELaneExtra
{
    None,
    Power,
    Distance
};

// The window sums of one pixel as the kernels' pixel-by-pixel code forms them.
template <ELaneExtra E, bool Inside> MP_WindowSums pixelSums(const MP_EdgeAwareJob& job, int x, int y, int lc)
{
    if constexpr (E == ELaneExtra::Distance)
    {
        const float* range = job.range;
        return MP_windowSums<Inside>(
            job, x, y, [range, lc](int ln) { return range[std::abs(lc - ln)]; },
            [lc](int ln) { return static_cast<float>(std::abs(lc - ln)); });
    }
    else
    {
        return MP_symmetricSums<Inside, E == ELaneExtra::Power>(job, x, y, lc);
    }
}

template <ELaneExtra E> void sumsOfLanesPlain(const MP_EdgeAwareJob& job, int x, int y, MP_WindowSums* sums)
{
    const int s = job.step;
    int y1 = 0, y2 = 0;
    MP_windowRows(job, y, &y1, &y2);
    const std::ptrdiff_t centre = MP_pixelIndex(job, x, y);
    int lc[kLanes];
    float weight[kLanes] = {}, r[kLanes] = {}, g[kLanes] = {}, b[kLanes] = {}, extra[kLanes] = {};
    for (int i = 0; i < kLanes; ++i)
        lc[i] = job.plane[centre + i];
    for (int ky = y1; ky <= y2; ky += s)
    {
        const int h = job.halfWidth[MP_MAX_KERNEL_HEIGHT + ky];
        const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(y + ky) * job.width + x;
        for (int kx = -h; kx <= h; kx += s)
        {
            const float radial = job.radial->at(kx, ky);
            const std::uint16_t* lum = job.plane + row + kx;
            const std::uint16_t* px = job.source + 3 * (row + kx);
            for (int i = 0; i < kLanes; ++i)
            {
                const int d = lum[i] - lc[i];
                const int index = E == ELaneExtra::Distance ? std::abs(d) : d;
                const float w = radial * job.range[index];
                weight[i] += w;
                r[i] += w * static_cast<float>(px[3 * i]);
                g[i] += w * static_cast<float>(px[3 * i + 1]);
                b[i] += w * static_cast<float>(px[3 * i + 2]);
                if constexpr (E == ELaneExtra::Power) extra[i] += w * job.rangePower[d];
                if constexpr (E == ELaneExtra::Distance) extra[i] += w * static_cast<float>(index);
            }
        }
    }
    for (int i = 0; i < kLanes; ++i)
        sums[i] = MP_WindowSums{weight[i], r[i], g[i], b[i], extra[i]};
}

// What the lanes read beside the job: the epsilon job.range was built with, so that they compute
// its weights in place of reading them, and where given the wide planes of the window lanes (the
// luminance plane as 32-bit integers, the source as three float planes), which they read in place
// of the 16-bit plane and the interleaved samples.
struct SLaneInputs
{
    float rangeEpsilon = 0.0f;
    const std::int32_t* wideLuminance = nullptr;
    const float* wideChannels = nullptr;
    const std::uint16_t* channels = nullptr; // or the source as three 16-bit planes
    // The quick sums (MP_quickSmoothSums) with this power curve: the lanes read the units in place
    // of the wide luminance; a pixel's own walk reads the planes where given.
    const SFrameQuickPower* quickPower = nullptr;
    const float* units = nullptr;
};

// The job of the kernels whose drivers give the lanes planes: the wide ones where they pay
// (MP_FrameWidePlanesPay; the channels made from the source before the run, the luminance from
// job.plane by the plain pass, planarRowsPass), else the source's 16-bit channel planes.
struct SPlanarEdgeJob : MP_EdgeAwareJob
{
    std::int32_t* wideLuminance = nullptr;
    const float* wideChannels = nullptr;
    const std::uint16_t* channels = nullptr;
    // The smoothing kernels' quick sums: the power curve of their exponent and the luminance as
    // units (made from job.plane by the plain pass, in place of the wide luminance).
    bool quick = false;
    SFrameQuickPower quickPower;
    float* units = nullptr;
};

// The lanes' inputs of a kernel; Planar: its job is an SPlanarEdgeJob (the pass its driver runs).
template <bool Planar> SLaneInputs laneInputs(const MP_EdgeAwareJob& job, float rangeEpsilon)
{
    if constexpr (Planar)
    {
        const auto& planar = static_cast<const SPlanarEdgeJob&>(job);
        return {rangeEpsilon,
                planar.wideLuminance,
                planar.wideChannels,
                planar.channels,
                planar.quick ? &planar.quickPower : nullptr,
                planar.units};
    }
    else
        return {rangeEpsilon, nullptr, nullptr, nullptr};
}

// The same in the lanes of AVX2 registers (MP_FrameWindowLanesAvx2). Clipped: the pixels'
// windows may leave the image at the left or right; a column outside the image for some of
// them adds exactly 0 to their lanes, as if the column was skipped, or in panorama mode reads
// the wrapped column.
// The window of row y as the lanes and the quick sums read it.
SFrameWindowLanes laneWindow(const MP_EdgeAwareJob& job, const SLaneInputs& in, int y)
{
    SFrameWindowLanes window;
    window.width = job.width;
    MP_windowRows(job, y, &window.firstRow, &window.lastRow);
    window.step = job.step;
    window.halfWidths = job.halfWidth;
    window.plane = job.plane;
    window.rgb = job.source;
    window.radial = job.radial;
    window.range = job.range;
    window.power = job.rangePower;
    window.rangeEpsilon = in.rangeEpsilon;
    window.setWidePlanes(in.wideLuminance, in.wideChannels, std::int64_t(job.width) * job.height);
    window.setChannelPlanes(in.channels, std::int64_t(job.width) * job.height);
    window.units = in.units;
    window.quickRange = in.quickPower != nullptr;
    window.quickPower = in.quickPower;
    return window;
}

// The quick sums of pixel (x, y) (MP_FrameQuickWindowSums), on the luminance plane itself: the
// blending pass runs before the plain pass would make the units.
MP_WindowSums quickSums(const MP_EdgeAwareJob& job, const SLaneInputs& in, int x, int y)
{
    SLaneInputs plane = in;
    plane.units = nullptr;
    float s[5];
    MP_FrameQuickWindowSums(EFrameLaneSums::ColourPower, laneWindow(job, plane, y), job.panorama != 0, x, y,
                            s);
    return MP_WindowSums{s[0], s[1], s[2], s[3], s[4]};
}

// The window sums of one pixel: the quick ones where the inputs ask for them.
template <ELaneExtra E, bool Inside>
MP_WindowSums pixelSumsIn(const MP_EdgeAwareJob& job, const SLaneInputs& in, int x, int y, int lc)
{
    if (E == ELaneExtra::Power && in.quickPower != nullptr) return quickSums(job, in, x, y);
    return pixelSums<E, Inside>(job, x, y, lc);
}

template <ELaneExtra E, bool Clipped>
void sumsOfLanesAvx2(const MP_EdgeAwareJob& job, const SLaneInputs& in, int x, int y, MP_WindowSums* sums)
{
    const SFrameWindowLanes window = laneWindow(job, in, y);
    constexpr EFrameLaneSums kind = E == ELaneExtra::None    ? EFrameLaneSums::Colour
                                    : E == ELaneExtra::Power ? EFrameLaneSums::ColourPower
                                                             : EFrameLaneSums::ColourDistance;
    float lanes[5][kLanes];
    const EFrameLaneColumns columns = !Clipped            ? EFrameLaneColumns::Inside
                                      : job.panorama != 0 ? EFrameLaneColumns::Wrapped
                                                          : EFrameLaneColumns::Cut;
    MP_FrameWindowLanesAvx2(kind, columns, window, x, y, lanes);
    for (int i = 0; i < kLanes; ++i)
        sums[i] = MP_WindowSums{lanes[0][i], lanes[1][i], lanes[2][i], lanes[3][i], lanes[4][i]};
}

template <ELaneExtra E>
void sumsOfLanes(const MP_EdgeAwareJob& job, const SLaneInputs& in, int x, int y, MP_WindowSums* sums)
{
    const bool avx2 = MP_FrameHasAvx2();
    if (avx2 && g_colourLanes % 2 == 0)
        sumsOfLanesAvx2<E, false>(job, in, x, y, sums);
    else if (E == ELaneExtra::Power && in.quickPower != nullptr)
        for (int i = 0; i < kLanes; ++i)
            sums[i] = quickSums(job, in, x + i, y);
    else
        sumsOfLanesPlain<E>(job, x, y, sums);
}

// The plain pixels x0 .. x1 - 1 of row y, kLanes at a time unless the lanes are off, the
// rest one by one; finish(i, lc, sums) writes pixel i. Inside: their windows stay inside the
// image; otherwise they may leave it at the sides (or wrap around it in panorama mode), and
// only AVX2 takes them in lanes, with the inputs `in`.
template <ELaneExtra E, bool Inside, class Finish>
void runOfLanes(const MP_EdgeAwareJob& job, const SLaneInputs& in, int x0, int x1, int y, Finish&& finish)
{
    const bool lanes =
        Inside ? g_colourLanes > 0 : g_colourLanes > 0 && g_colourLanes % 2 == 0 && MP_FrameHasAvx2();
    int x = x0;
    // The quick power sums sixteen at a time where they may take AVX-512, in the lane modes that
    // take AVX2.
    if constexpr (E == ELaneExtra::Power)
        if (lanes && g_colourLanes % 2 == 0 && x + MP_FRAME_WIDE_LANES <= x1 && MP_FrameHasAvx2())
        {
            const SFrameWindowLanes window = laneWindow(job, in, y);
            if (MP_FrameQuickLanes16(EFrameLaneSums::ColourPower, window))
                for (; x + MP_FRAME_WIDE_LANES <= x1; x += MP_FRAME_WIDE_LANES)
                {
                    float sums[5][MP_FRAME_WIDE_LANES];
                    const EFrameLaneColumns columns = Inside              ? EFrameLaneColumns::Inside
                                                      : job.panorama != 0 ? EFrameLaneColumns::Wrapped
                                                                          : EFrameLaneColumns::Cut;
                    MP_FrameQuickLanesAvx512(EFrameLaneSums::ColourPower, columns, window, x, y, sums);
                    for (int i = 0; i < MP_FRAME_WIDE_LANES; ++i)
                    {
                        const std::ptrdiff_t n = MP_pixelIndex(job, x + i, y);
                        finish(n, static_cast<int>(job.plane[n]),
                               MP_WindowSums{sums[0][i], sums[1][i], sums[2][i], sums[3][i], sums[4][i]});
                    }
                }
        }
    for (; lanes && x + kLanes <= x1; x += kLanes)
    {
        MP_WindowSums sums[kLanes];
        if constexpr (Inside)
            sumsOfLanes<E>(job, in, x, y, sums);
        else
            sumsOfLanesAvx2<E, true>(job, in, x, y, sums);
        for (int i = 0; i < kLanes; ++i)
        {
            const std::ptrdiff_t n = MP_pixelIndex(job, x + i, y);
            finish(n, static_cast<int>(job.plane[n]), sums[i]);
        }
    }
    for (; x < x1; ++x)
    {
        const std::ptrdiff_t n = MP_pixelIndex(job, x, y);
        const int lc = job.plane[n];
        finish(n, lc, pixelSumsIn<E, Inside>(job, in, x, y, lc));
    }
}

// ---- Colour clouds and banding --------------------------------------------------------------------
// One edge-aware average: weights fall with distance and with the absolute
// luminance difference d; the weighted mean of d (times 32) picks the activity q
// that keeps the pixel where the window is textured.

// Planar: the lanes read the wide planes of an SPlanarEdgeJob.
template <bool Banding, bool Planar = false> struct Clouds
{
    template <bool Inside> static void plainPixel(const MP_EdgeAwareJob& job, int x, int y)
    {
        const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
        const int lc = job.plane[i];
        finishPlain(job, i, lc, pixelSums<ELaneExtra::Distance, Inside>(job, x, y, lc));
    }

    template <bool Inside> static void runOf(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        runOfLanes<ELaneExtra::Distance, Inside>(job, laneInputs<Planar>(job, kCloudsRangeEpsilon), x0, x1, y,
                                                 [&job](std::ptrdiff_t i, int lc, const MP_WindowSums& a)
                                                 { finishPlain(job, i, lc, a); });
    }
    static void insideRun(const MP_EdgeAwareJob& job, int x0, int x1, int y) { runOf<true>(job, x0, x1, y); }
    static void clippedRun(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        runOf<false>(job, x0, x1, y);
    }

    // The result of pixel i from its window sums.
    static void finishPlain(const MP_EdgeAwareJob& job, std::ptrdiff_t i, int lc, const MP_WindowSums& a)
    {
        const MP_Params* p = job.params;
        if (!(a.weight > 0.0f))
        {
            MP_copyPixel(job.result + 3 * i, job.source + 3 * i);
            return;
        }
        const float y1 = 1.0f / a.weight;
        const float q = job.curve[MP_tableIndex(a.extra * y1 * 32.0f)];
        const float v = job.masking[lc];
        const std::uint16_t* src = job.source + 3 * i;
        const float c0[3] = {static_cast<float>(src[0]), static_cast<float>(src[1]),
                             static_cast<float>(src[2])};
        const float sum[3] = {a.r, a.g, a.b};
        std::uint16_t* out = job.result + 3 * i;
        if (Banding)
        {
            for (int c = 0; c < 3; ++c)
                out[c] = MP_sample16(sum[c] * y1 * (1.0f - q) * v + c0[c] * (q * v + 1.0f - v));
            return;
        }
        float m[3];
        for (int c = 0; c < 3; ++c)
            m[c] = c0[c] * q + sum[c] * y1 * (1.0f - q);
        // Back to the pixel's own luminance; 0.001 in sample units here.
        const float j =
            static_cast<float>(lc) / (p->lumr * m[0] + p->lumg * m[1] + p->lumb * m[2] + 0.001f) * v;
        for (int c = 0; c < 3; ++c)
            out[c] = MP_sample16(m[c] * j + c0[c] * (1.0f - v));
    }

    static MP_float3 blendPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 c0)
    {
        const MP_Params* p = job.params;
        const float lum0 = MP_luminanceOf(p, c0);
        const int lc = MP_tableIndex(65535.0f * lum0);
        const MP_WindowSums a = pixelSums<ELaneExtra::Distance, false>(job, x, y, lc);
        if (!(a.weight > 0.0f)) return c0;
        const float z = (1.0f / a.weight) * MP_INV_65535;
        const MP_float3 mean = {a.r * z, a.g * z, a.b * z};
        const float q = job.curve[MP_tableIndex(z * a.extra * 32.0f * 65535.0f)];
        MP_float3 c = MP_mixed(c0, q, mean, 1.0f - q);
        if (!Banding)
        {
            // Back to the pixel's own luminance; 0.001 in 0..1 units darkens dark pixels.
            const float h = lum0 / (MP_luminanceOf(p, c) + 0.001f);
            c = {MP_fmin(c.r * h, 1.0f), MP_fmin(c.g * h, 1.0f), MP_fmin(c.b * h, 1.0f)};
        }
        const float v = job.masking[lc];
        return MP_mixed(c, v, c0, 1.0f - v);
    }
};

// Clouds square the activity curve, banding keeps it gentler.
void buildCloudsTables(const MP_MT_BandArgs& args, float slope, bool squared)
{
    // The band's rows are table entries: rows y0..y1 fill masking and curve entries y0..y1 of the
    // 65,536.
    MP_fillMaskingRows(args, MP_edgeAwareJobOf(args).maskingRow);
    const float s = MP_edgeAwareJobOf(args).strength;
    // exponent = 0.05 + slope x strength, computed in double. Clouds at strength 0.5 get 0.05 +
    // 1.95 x 0.5 = 1.025, and squaring turns that into an effective x^2.05. Banding at 0.5 gets
    // 0.775.
    const double exponent = static_cast<double>(0.05f) + static_cast<double>(slope) * static_cast<double>(s);
    float* curve = MP_edgeAwareJobOf(args).curve;
    for (int i = args.y0; i < args.y1; ++i)
    {
        const float x = unitOf(i);
        float q = static_cast<float>(std::pow(static_cast<double>(x), exponent));
        if (squared) q = q * q;
        curve[i] = q;
    }
}

// ---- Colour denoise -------------------------------------------------------------------------------
// The edge-aware mean colour at the pixel's own luminance, mixed in by the strength.

struct DeNoiseColor
{
    template <bool Inside> static void plainPixel(const MP_EdgeAwareJob& job, int x, int y)
    {
        const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
        const int lc = job.plane[i];
        finishPlain(job, i, lc, MP_symmetricSums<Inside, false>(job, x, y, lc));
    }

    // The result of pixel i from its window sums.
    static void finishPlain(const MP_EdgeAwareJob& job, std::ptrdiff_t i, int lc, const MP_WindowSums& a)
    {
        const MP_Params* p = job.params;
        // A zero or NaN weight copies the source pixel.
        if (!(a.weight > 0.0f))
        {
            MP_copyPixel(job.result + 3 * i, job.source + 3 * i);
            return;
        }
        const float y1 = 1.0f / a.weight;
        const float mean[3] = {a.r * y1, a.g * y1, a.b * y1};
        const float s = job.strength;
        const float v = job.masking[lc];
        // keep = 1 - v x s. With lc = 30000, a mean luminance of 20000, s = 0.5 and v = 1: keep is
        // 0.5 and h is about 0.75, so the result is half the pixel plus 0.75 x the mean.
        const float keep = v * (1.0f - s) + (1.0f - v);
        // The mean is scaled toward the pixel's own luminance lc by the strength; the 0.001 keeps
        // a black mean from dividing by zero.
        const float h = v * s * static_cast<float>(lc) /
                        (p->lumr * mean[0] + p->lumg * mean[1] + p->lumb * mean[2] + 0.001f);
        const std::uint16_t* src = job.source + 3 * i;
        std::uint16_t* out = job.result + 3 * i;
        for (int c = 0; c < 3; ++c)
            out[c] = MP_sample16(static_cast<float>(src[c]) * keep + mean[c] * h);
    }

    // Pixels whose windows stay inside the image, kLanes neighbours at a time.
    static void insideRun(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        runOfLanes<ELaneExtra::None, true>(job, SLaneInputs{kColourDenoiseRangeEpsilon}, x0, x1, y,
                                           [&job](std::ptrdiff_t i, int lc, const MP_WindowSums& a)
                                           { finishPlain(job, i, lc, a); });
    }

    static MP_float3 blendPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 c0)
    {
        const MP_Params* p = job.params;
        // Unlike clouds, lc comes from the plane at the pixel, not from c0.
        const int lc = job.plane[MP_pixelIndex(job, x, y)];
        const MP_WindowSums a = MP_symmetricSums<false, false>(job, x, y, lc);
        if (!(a.weight > 0.0f)) return c0;
        const float z = MP_INV_65535 / a.weight;
        const MP_float3 mean = {a.r * z, a.g * z, a.b * z};
        const float s = job.strength;
        // g is the ratio of the pixel's luminance to the mean's luminance, times s; the result is
        // mean x g + c0 x (1 - s), capped at 1.
        const float g = static_cast<float>(lc) / 65535.0f / (MP_luminanceOf(p, mean) + 0.001f) * s;
        MP_float3 c = MP_mixed(mean, g, c0, 1.0f - s);
        c = {MP_fmin(c.r, 1.0f), MP_fmin(c.g, 1.0f), MP_fmin(c.b, 1.0f)};
        const float v = job.masking[lc];
        // Masking at 1 or above skips the final mix.
        if (v < 1.0f) c = MP_mixed(c, v, c0, 1.0f - v);
        return c;
    }
};

// The plain pixels in tiles of planes (modes 3 and 4).
bool deNoiseColorTiles(const MP_EdgeAwareJob& job)
{
    // Modes 0 to 2 return false without running any tile.
    if (g_colourLanes < 3) return false;
    MP_DeNoiseColorPixels pixels;
    pixels.clipped = DeNoiseColor::plainPixel<false>;
    pixels.inside = DeNoiseColor::plainPixel<true>;
    pixels.finish = DeNoiseColor::finishPlain;
    // Mode 4 passes true and mode 3 passes false.
    return MP_runDeNoiseColorTiles(job, pixels, g_colourLanes == 4);
}

// ---- Flatten --------------------------------------------------------------------------------------
// One factor for all three channels moves the pixel's luminance toward the plain
// mean of its window, less where the mean absolute difference (times 16) is large.

// The window's integer sums: the neighbours, their luminances and their absolute differences
// to the centre's luminance.
struct SFlattenSums
{
    std::int64_t count = 0;
    std::int64_t sum = 0;
    std::int64_t differences = 0;
};

template <bool Inside> SFlattenSums flattenSums(const MP_EdgeAwareJob& job, int x, int y, int lc)
{
    SFlattenSums out;
    MP_visitWindow<Inside>(job, x, y,
                           [&](std::ptrdiff_t n, int, int)
                           {
                               const int ln = job.plane[n];
                               ++out.count;
                               out.sum += ln;
                               out.differences += std::abs(lc - ln);
                           });
    return out;
}

// The factor from the sums: the pixel's luminance lum0 (0..1) and table index lc.
float flattenFromSums(const MP_EdgeAwareJob& job, const SFlattenSums& a, int lc, float lum0)
{
    if (a.count == 0) return 1.0f;
    const float e = MP_INV_65535 / static_cast<float>(a.count);
    const float q = job.curve[MP_tableIndex(static_cast<float>(a.differences) * e * 1048560.0f)];
    const float u = q + static_cast<float>(a.sum) * e / (lum0 + 0.001f) * (1.0f - q);
    const float v = job.masking[lc];
    return v * u + (1.0f - v);
}

// A row's eight 32-bit sums added to the window's in 64-bit lanes (lanes 0-3 and 4-7).
__attribute__((target("avx2"))) inline void flattenWidenInto(__m256i (&total)[2], __m256i row)
{
    total[0] = _mm256_add_epi64(total[0], _mm256_cvtepi32_epi64(_mm256_castsi256_si128(row)));
    total[1] = _mm256_add_epi64(total[1], _mm256_cvtepi32_epi64(_mm256_extracti128_si256(row, 1)));
}

// The sums of pixels x .. x + kLanes - 1 of row y, whose windows stay inside the image, one
// pixel a lane of AVX2 registers. Integer sums are exact in any order, so they are those of
// flattenSums; a row's sums stay below 2^31 (at most 1001 columns of 65535) and are widened
// to 64 bits for the window.
__attribute__((target("avx2"))) void flattenSumsAvx2(const MP_EdgeAwareJob& job, int x, int y,
                                                     SFlattenSums (&out)[kLanes])
{
    const int s = job.step;
    int y1 = 0, y2 = 0;
    MP_windowRows(job, y, &y1, &y2);
    const __m256i lc = MP_widenInt8(MP_load8(job.plane + MP_pixelIndex(job, x, y)));
    __m256i sum[2] = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    __m256i differences[2] = {_mm256_setzero_si256(), _mm256_setzero_si256()};
    std::int64_t count = 0;
    for (int ky = y1; ky <= y2; ky += s)
    {
        const int h = job.halfWidth[MP_MAX_KERNEL_HEIGHT + ky];
        const std::uint16_t* row = job.plane + static_cast<std::ptrdiff_t>(y + ky) * job.width + x;
        __m256i rowSum = _mm256_setzero_si256(), rowDifferences = _mm256_setzero_si256();
        for (int kx = -h; kx <= h; kx += s)
        {
            const __m256i l = MP_widenInt8(MP_load8(row + kx));
            rowSum = _mm256_add_epi32(rowSum, l);
            rowDifferences = _mm256_add_epi32(rowDifferences, _mm256_abs_epi32(_mm256_sub_epi32(lc, l)));
            ++count;
        }
        flattenWidenInto(sum, rowSum);
        flattenWidenInto(differences, rowDifferences);
    }
    alignas(32) std::int64_t sums[kLanes], diffs[kLanes];
    for (int half = 0; half < 2; ++half)
    {
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums + 4 * half), sum[half]);
        _mm256_store_si256(reinterpret_cast<__m256i*>(diffs + 4 * half), differences[half]);
    }
    for (int i = 0; i < kLanes; ++i)
        out[i] = SFlattenSums{count, sums[i], diffs[i]};
}

struct Flatten
{
    // Writes pixel i scaled by h; reads before the write: the destination may be the source.
    static void write(const MP_EdgeAwareJob& job, std::ptrdiff_t i, float h)
    {
        const std::uint16_t* src = job.source + 3 * i;
        const float c0[3] = {static_cast<float>(src[0]), static_cast<float>(src[1]),
                             static_cast<float>(src[2])};
        std::uint16_t* out = job.result + 3 * i;
        for (int c = 0; c < 3; ++c)
            out[c] = MP_sample16(c0[c] * h);
    }

    template <bool Inside> static void plainPixel(const MP_EdgeAwareJob& job, int x, int y)
    {
        const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
        const int lc = job.plane[i];
        write(job, i,
              flattenFromSums(job, flattenSums<Inside>(job, x, y, lc), lc,
                              static_cast<float>(lc) * MP_INV_65535));
    }

    // Pixels whose windows stay inside the image, kLanes at a time with AVX2 (the lane modes
    // that take AVX2), the rest one by one.
    static void insideRun(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        int x = x0;
        if (MP_FrameHasAvx2() && g_colourLanes % 2 == 0 && g_colourLanes > 0)
            for (; x + kLanes <= x1; x += kLanes)
            {
                SFlattenSums sums[kLanes];
                flattenSumsAvx2(job, x, y, sums);
                for (int k = 0; k < kLanes; ++k)
                {
                    const std::ptrdiff_t i = MP_pixelIndex(job, x + k, y);
                    const int lc = job.plane[i];
                    write(job, i, flattenFromSums(job, sums[k], lc, static_cast<float>(lc) * MP_INV_65535));
                }
            }
        for (; x < x1; ++x)
            plainPixel<true>(job, x, y);
    }

    static MP_float3 blendPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 c0)
    {
        const float lum0 = MP_luminanceOf(job.params, c0);
        const int lc = MP_tableIndex(65535.0f * lum0);
        const float h = flattenFromSums(job, flattenSums<false>(job, x, y, lc), lc, lum0);
        return {MP_fmin(c0.r * h, 1.0f), MP_fmin(c0.g * h, 1.0f), MP_fmin(c0.b * h, 1.0f)};
    }
};

// ---- Recover --------------------------------------------------------------------------------------
// Where the image to correct (the window image) shows luminance activity, each
// channel moves toward the value that carries the reference's luminance.

// Eight pixels of a row a lane each, N groups of them side by side (their sums grow
// independently): the activity sums of Recover's window walk for the pixels from x on,
// whose windows stay inside the image, with luminance indices lc, into activity; and the
// weight sum, the same for all of them. MP_visitWindow's order and single-precision
// operations, so every lane's sums are those of the pixel-by-pixel walk bit for bit.
template <int N>
__attribute__((target("avx2"))) float recoverActivityLanes(const MP_EdgeAwareJob& job, int x, int y,
                                                           const int* lc, float* activity)
{
    __m256i c[N];
    __m256 a[N];
    for (int n = 0; n < N; ++n)
    {
        c[n] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lc + 8 * n));
        a[n] = _mm256_setzero_ps();
    }
    float weights = 0.0f;
    const int s = job.step;
    int y1 = 0, y2 = 0;
    MP_windowRows(job, y, &y1, &y2);
    for (int ky = y1; ky <= y2; ky += s)
    {
        const int h = job.halfWidth[MP_MAX_KERNEL_HEIGHT + ky];
        const std::uint16_t* row = job.plane + static_cast<std::ptrdiff_t>(y + ky) * job.width + x;
        for (int kx = -h; kx <= h; kx += s)
        {
            const float w = job.radial->at(kx, ky);
            weights += w;
            const __m256 wv = _mm256_set1_ps(w);
            for (int n = 0; n < N; ++n)
            {
                const __m256i ln = MP_widenInt8(MP_load8(row + kx + 8 * n));
                const __m256 d = _mm256_cvtepi32_ps(_mm256_abs_epi32(_mm256_sub_epi32(c[n], ln)));
                a[n] = _mm256_add_ps(a[n], _mm256_mul_ps(wv, d));
            }
        }
    }
    for (int n = 0; n < N; ++n)
        _mm256_storeu_ps(activity + 8 * n, a[n]);
    return weights;
}

struct Recover
{
    // The result of pixel i of colour d, luminance ld and luminance index lc, from its
    // window's weight and activity sums.
    static MP_float3 fromSums(const MP_EdgeAwareJob& job, std::ptrdiff_t i, MP_float3 d, float ld, int lc,
                              float weights, float activity)
    {
        const MP_Params* p = job.params;
        const float a =
            weights > 0.0f ? MP_clampf((1.0f / weights) * MP_INV_65535 * activity * 4.0f, 0.0f, 1.0f) : 0.0f;
        const float lr = MP_luminanceOf(p, MP_pixelToUnit(job.reference + 3 * i));
        const float ratio = ld > 0.0f ? lr / ld : lr;
        const float m = a * job.strength;
        auto recover = [&](float c)
        {
            // The weight grows with the channel value: dark channels change least.
            const float w = c * m;
            return MP_fmin((1.0f - w) * c + w * (c * ratio), 1.0f);
        };
        const float v = job.masking[lc];
        return MP_mixed({recover(d.r), recover(d.g), recover(d.b)}, v, d, 1.0f - v);
    }

    template <bool Inside> static MP_float3 unitPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 d)
    {
        const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
        const float ld = MP_luminanceOf(job.params, d);
        const int lc = MP_tableIndex(65535.0f * ld);
        float weights = 0.0f, activity = 0.0f;
        MP_visitWindow<Inside>(job, x, y,
                               [&](std::ptrdiff_t n, int kx, int ky)
                               {
                                   const float w = job.radial->at(kx, ky);
                                   weights += w;
                                   activity += w * static_cast<float>(std::abs(lc - job.plane[n]));
                               });
        return fromSums(job, i, d, ld, lc, weights, activity);
    }

    template <bool Inside> static void plainPixel(const MP_EdgeAwareJob& job, int x, int y)
    {
        const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
        MP_storeUnitPixel(job.result + 3 * i,
                          unitPixel<Inside>(job, x, y, MP_pixelToUnit(job.source + 3 * i)));
    }

    // 8 N pixels from x on, their windows in lanes.
    template <int N> static void lanes(const MP_EdgeAwareJob& job, int x, int y)
    {
        constexpr int count = 8 * N;
        MP_float3 d[count];
        float ld[count];
        alignas(32) int lc[count];
        alignas(32) float activity[count];
        const std::ptrdiff_t first = MP_pixelIndex(job, x, y);
        for (int j = 0; j < count; ++j)
        {
            d[j] = MP_pixelToUnit(job.source + 3 * (first + j));
            ld[j] = MP_luminanceOf(job.params, d[j]);
            lc[j] = MP_tableIndex(65535.0f * ld[j]);
        }
        const float weights = recoverActivityLanes<N>(job, x, y, lc, activity);
        for (int j = 0; j < count; ++j)
            MP_storeUnitPixel(job.result + 3 * (first + j),
                              fromSums(job, first + j, d[j], ld[j], lc[j], weights, activity[j]));
    }

    // The plain pixels x0 .. x1 - 1 of row y, whose windows stay inside the image: 32 and
    // then 8 at a time where the processor has AVX2 and the lanes are on, the rest one by one.
    static void insideRun(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        int x = x0;
        if (g_colourLanes > 0 && MP_FrameHasAvx2())
        {
            for (; x + 32 <= x1; x += 32)
                lanes<4>(job, x, y);
            for (; x + 8 <= x1; x += 8)
                lanes<1>(job, x, y);
        }
        for (; x < x1; ++x)
            plainPixel<true>(job, x, y);
    }

    static MP_float3 blendPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 d)
    {
        return unitPixel<false>(job, x, y, d);
    }
};

// ---- Colour smooth and sky smooth -----------------------------------------------------------------
// The edge-aware mean held back by the weighted mean difference power D, applied
// as far as the window's mean colour points in the direction of the tone colour.

// Planar as for Clouds.
template <bool SkyIndex, bool Planar = false> struct Smooth
{
    // The result from the window sums of a pixel of luminance index lc and colour c0.
    static MP_float3 fromSums(const MP_EdgeAwareJob& job, const MP_WindowSums& a, MP_float3 c0)
    {
        if (!(a.weight > 0.0f)) return c0;
        const float heldBack = a.extra / a.weight;
        const MP_float3 smooth = MP_meanHeldBack(a, c0, heldBack, MP_INV_65535);
        const float ar = a.r + 0.001f, ag = a.g + 0.001f, ab = a.b + 0.001f;
        const float length = std::sqrt(ar * ar + ag * ag + ab * ab);
        const MP_float3& u = job.tone;
        const float sigma =
            std::fabs(u.r - ar / length) + std::fabs(u.g - ag / length) + std::fabs(u.b - ab / length);
        const int index = SkyIndex ? MP_tableIndex((3.0f - sigma) * 21845.0f)
                                   : MP_tableIndex((1.0f - sigma * 0.33333f) * 65535.0f);
        const float v = job.masking[index];
        return MP_mixed(smooth, v, c0, 1.0f - v);
    }

    template <bool Inside> static MP_float3 unitPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 c0)
    {
        const int lc = job.plane[MP_pixelIndex(job, x, y)];
        return fromSums(job,
                        pixelSumsIn<ELaneExtra::Power, Inside>(
                            job, laneInputs<Planar>(job, kColourSmoothRangeEpsilon), x, y, lc),
                        c0);
    }

    template <bool Inside> static void plainPixel(const MP_EdgeAwareJob& job, int x, int y)
    {
        const std::ptrdiff_t i = MP_pixelIndex(job, x, y);
        MP_storeUnitPixel(job.result + 3 * i,
                          unitPixel<Inside>(job, x, y, MP_pixelToUnit(job.source + 3 * i)));
    }

    template <bool Inside> static void runOf(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        runOfLanes<ELaneExtra::Power, Inside>(
            job, laneInputs<Planar>(job, kColourSmoothRangeEpsilon), x0, x1, y,
            [&job](std::ptrdiff_t i, int, const MP_WindowSums& a)
            { MP_storeUnitPixel(job.result + 3 * i, fromSums(job, a, MP_pixelToUnit(job.source + 3 * i))); });
    }
    static void insideRun(const MP_EdgeAwareJob& job, int x0, int x1, int y) { runOf<true>(job, x0, x1, y); }
    static void clippedRun(const MP_EdgeAwareJob& job, int x0, int x1, int y)
    {
        runOf<false>(job, x0, x1, y);
    }

    static MP_float3 blendPixel(const MP_EdgeAwareJob& job, int x, int y, MP_float3 c0)
    {
        return Smooth<false, Planar>::template unitPixel<false>(job, x, y, c0);
    }
};

// ---- Drivers --------------------------------------------------------------------------------------

// The radius and strength sliders every kernel of this file reads (one pair of rows for
// all of them), and the tone of the smoothing kernels.
using CEdgeControls = MP_Controls::DeNoiseBanding;
// Every driver here reads its radius and strength through the banding control rows. This assert
// stops the build if the clouds or colour-smooth rows, or the two smoothing tone rows, stop
// matching them.
static_assert(MP_Controls::ColorClouds::radius.row == CEdgeControls::radius.row &&
              MP_Controls::ColorSmooth::radius.row == CEdgeControls::radius.row &&
              MP_Controls::ColorClouds::strength.row == CEdgeControls::strength.row &&
              MP_Controls::ColorSmooth::strength.row == CEdgeControls::strength.row &&
              MP_Controls::SkySmooth::tone.row == MP_Controls::ColorSmooth::tone.row);

// The radius of slider row 0 under the loop-step rule.
void takeLoopstepRadius(MP_EdgeAwareJob& job, float size, const MP_Params* params)
{
    int k = MP_edgeAwareRadius(MP_controlsOf(params)[CEdgeControls::radius], size, params);
    int s = params->loopstep;
    // MP_applyLoopstep receives both step and radius by pointer and may change either one.
    MP_applyLoopstep(&s, &k, params);
    job.radius = k;
    job.step = s;
}

// The radius of slider row 0 on the fixed step of 4.
void takeFixedStepRadius(MP_EdgeAwareJob& job, float size, const MP_Params* params,
                         bool smallRadiusStepsByOne)
{
    const int k = MP_edgeAwareRadius(MP_controlsOf(params)[CEdgeControls::radius], size, params);
    // Rounds the radius down to a multiple of 4. A result below 1 becomes 1, and its step is 1
    // only when smallRadiusStepsByOne is set.
    job.radius = k - k % kFixedStep;
    job.step = kFixedStep;
    if (job.radius < 1)
    {
        job.radius = 1;
        if (smallRadiusStepsByOne) job.step = 1;
    }
}

// The kernel's rows from its descriptor.
constexpr SKernelRows rowsOfDeNoiseColor(std::string_view name)
{
    // The rows are looked up by name in the edge kernels' descriptor table at compile time.
    return MP_kernelIn(MP_deNoiseEdgeKernels, name).rows;
}

// The plain pass of kernel K in rows its tasks claim a few at a time (MP_FrameRunClaimedRowPasses):
// each pixel's result stands alone, so however the rows are cut it is the same.
template <class K> bool claimedRowsPass(const MP_EdgeAwareJob& job)
{
    MP_MT_BandArgs args;
    args.job = const_cast<MP_EdgeAwareJob*>(&job);
    args.x0 = 0;
    args.x1 = job.width;
    MP_FrameRunClaimedRowPasses(MP_edgeAwareRows<K>, args, job.height, 1);
    return true;
}

// The plain pass of a kernel K whose lanes read the planes of its SPlanarEdgeJob: with the wide
// planes, the luminance plane the run has just made, widened; then the claimed rows.
template <class K> bool planarRowsPass(const MP_EdgeAwareJob& job)
{
    const auto& planar = static_cast<const SPlanarEdgeJob&>(job);
    if (planar.wideLuminance != nullptr)
        MP_FrameWideLuminance(job.plane, planar.wideLuminance, job.width, job.height);
    if (planar.units != nullptr) MP_FrameUnitPlane(job.plane, planar.units, job.width, job.height);
    return claimedRowsPass<K>(job);
}

// Runs a kernel whose plain pass (planarRowsPass) reads the planes of its SPlanarEdgeJob: the
// planes are had before the kernel's buffers, so that without them nothing is written.
int runPlanarEdgeKernel(const MP_EdgeAwarePasses& passes, SPlanarEdgeJob& job, int width, int height,
                        const uint16_t* source, uint16_t* destination, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr || width <= 0 || height <= 0)
        return MP_runEdgeAwareKernel(passes, job, width, height, source, destination, params);
    const std::int64_t pixels = std::int64_t(width) * height;
    // The quick sums read the units and the float planes at any radius.
    const bool wide = job.quick || MP_FrameWidePlanesPay(job.radius, job.step, job.radius);
    MP_WorkBuffer<float> wideChannels(wide ? pixels * 3 : 0);
    MP_WorkBuffer<std::int32_t> wideLuminance(wide && !job.quick && wideChannels ? pixels : 0);
    MP_WorkBuffer<float> units(job.quick && wideChannels ? pixels : 0);
    MP_WorkBuffer<std::uint16_t> channels(wide ? 0 : pixels * 3);
    if (wide ? !wideChannels || !(job.quick ? bool(units) : bool(wideLuminance)) : !channels)
        return MP_OUTOFMEMORY;
    if (wide)
    {
        MP_FrameFloatChannelPlanes(source, wideChannels.get(), width, height);
        job.wideChannels = wideChannels.get();
        job.wideLuminance = wideLuminance.get();
        job.units = units.get();
    }
    else
    {
        MP_FrameChannelPlanes(source, channels.get(), width, height);
        job.channels = channels.get();
    }
    return MP_runEdgeAwareKernel(passes, job, width, height, source, destination, params);
}

int runClouds(SKernelRows rows, const MP_EdgeAwarePasses& passes, int width, int height,
              const uint16_t* source, uint16_t* destination, MP_Params* params)
{
    SPlanarEdgeJob job;
    takeLoopstepRadius(job, kBlurKernelSize, params);
    job.strength = MP_controlsOf(params)[CEdgeControls::strength];
    MP_takeRows(job, params, rows);
    return runPlanarEdgeKernel(passes, job, width, height, source, destination, params);
}

int runSmooth(SKernelRows rows, MP_MT_BandFunc plain, bool (*plainPass)(const MP_EdgeAwareJob&), int width,
              int height, const uint16_t* source, uint16_t* destination, MP_Params* params)
{
    SPlanarEdgeJob job;
    takeLoopstepRadius(job, kBlurKernelSize, params);
    const auto controls = MP_controlsOf(params);
    job.exponent = (controls[MP_Controls::ColorSmooth::strength] * 0.999f + 0.001f) * 2.0f;
    const SKernelControl& tone = MP_Controls::ColorSmooth::tone;
    job.tone = MP_normalize(controls.at(tone, 0) + 0.001f, controls.at(tone, 1) + 0.001f,
                            controls.at(tone, 2) + 0.001f);
    MP_takeRows(job, params, rows);
    job.quick = MP_quickSmoothSums();
    if (job.quick) MP_FrameQuickPowerOf(job.exponent, job.quickPower);
    return runPlanarEdgeKernel({.lut = MP_buildColorSmoothLUTs,
                                .plain = plain,
                                .blend = MP_edgeAwareRowsBlend<Smooth<false, true>>,
                                .plainPass = plainPass,
                                .rangeEpsilon = kColourSmoothRangeEpsilon,
                                .rangePower = true},
                               job, width, height, source, destination, params);
}

} // namespace

// ---- Table routines -------------------------------------------------------------------------------

void MP_buildColorCloudsLUTs(const MP_MT_BandArgs& args)
{
    // Clouds use the steeper slope, and their curve is squared.
    buildCloudsTables(args, 1.95f, true);
}

void MP_buildDeNoiseBandingLUTs(const MP_MT_BandArgs& args)
{
    buildCloudsTables(args, 1.45f, false);
}

void MP_buildDeNoiseColorLUTs(const MP_MT_BandArgs& args)
{
    // Colour denoise needs only the masking table.
    MP_fillMaskingRows(args, MP_edgeAwareJobOf(args).maskingRow);
}

void MP_buildDeNoiseFlattenLUTs(const MP_MT_BandArgs& args)
{
    MP_fillMaskingRows(args, MP_edgeAwareJobOf(args).maskingRow);
    // exponent = 0.01 + 1.49 x strength. At strength 0 the curve is near 1 everywhere except entry
    // 0, so q keeps the pixels; at strength 1 it is x^1.5.
    const float exponent = 0.01f + 1.49f * MP_edgeAwareJobOf(args).strength;
    float* curve = MP_edgeAwareJobOf(args).curve;
    for (int i = args.y0; i < args.y1; ++i)
        curve[i] = std::pow(unitOf(i), exponent);
}

void MP_buildColorSmoothLUTs(const MP_MT_BandArgs& args)
{
    // The tone-similarity curve in place of a masking curve.
    float* masking = MP_edgeAwareJobOf(args).masking;
    // x^24 gives weight only to entries near the top, that is, to window colours close to the tone
    // direction.
    for (int i = args.y0; i < args.y1; ++i)
        masking[i] = std::pow(unitOf(i), 24.0f);
}

// ---- Pixel routines -------------------------------------------------------------------------------

void MP_calcColorCloudsRows(const MP_MT_BandArgs& args)
{
    // The row and blend callbacks below only pick the kernel struct that the shared edge-aware
    // band loops apply.
    MP_edgeAwareRows<Clouds<false>>(args);
}
void MP_calcColorCloudsRowsBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<Clouds<false>>(args);
}
void MP_calcDeNoiseBandingRows(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<Clouds<true>>(args);
}
void MP_calcDeNoiseBandingRowsBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<Clouds<true>>(args);
}

void MP_setDeNoiseColorLanes(int mode)
{
    // Modes outside 0..4 are clamped to the nearest end.
    g_colourLanes = std::clamp(mode, 0, 4);
}

void MP_calcDeNoiseColorTile(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<DeNoiseColor>(args);
}
void MP_calcDeNoiseColorTileBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<DeNoiseColor>(args);
}
void MP_calcDeNoiseFlattenRows(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<Flatten>(args);
}
void MP_calcDeNoiseFlattenRowsBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<Flatten>(args);
}
void MP_calcDeNoiseRecoverRows(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<Recover>(args);
}
void MP_calcDeNoiseRecoverRowsBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<Recover>(args);
}
void MP_calcColorSmoothRows(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<Smooth<false>>(args);
}
void MP_calcSkySmoothRows(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRows<Smooth<true>>(args);
}
void MP_calcColorSmoothRowsBlend(const MP_MT_BandArgs& args)
{
    MP_edgeAwareRowsBlend<Smooth<false>>(args);
}

// ---- Drivers ---------------------------------------------------------------------------------------

int MP_calcPixelColorClouds(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            MP_Params* params)
{
    return runClouds(rowsOfDeNoiseColor(MP_Kernel::ColorClouds),
                     {.lut = MP_buildColorCloudsLUTs,
                      .plain = MP_calcColorCloudsRows,
                      .blend = MP_calcColorCloudsRowsBlend,
                      .plainPass = planarRowsPass<Clouds<false, true>>,
                      .curve = true,
                      .rangeEpsilon = kCloudsRangeEpsilon},
                     width, height, source, destination, params);
}

int MP_calcPixelDeNoiseBanding(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params)
{
    return runClouds(rowsOfDeNoiseColor(MP_Kernel::DeNoiseBanding),
                     {.lut = MP_buildDeNoiseBandingLUTs,
                      .plain = MP_calcDeNoiseBandingRows,
                      .blend = MP_calcDeNoiseBandingRowsBlend,
                      .plainPass = planarRowsPass<Clouds<true, true>>,
                      .curve = true,
                      .rangeEpsilon = kCloudsRangeEpsilon},
                     width, height, source, destination, params);
}

int MP_calcPixelDeNoiseColor(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                             MP_Params* params)
{
    MP_EdgeAwareJob job;
    takeFixedStepRadius(job, kColorKernelSize, params, true);
    job.strength = MP_controlsOf(params)[CEdgeControls::strength];
    MP_takeRows(job, params, rowsOfDeNoiseColor(MP_Kernel::DeNoiseColor));
    return MP_runEdgeAwareKernel({.lut = MP_buildDeNoiseColorLUTs,
                                  .plain = MP_calcDeNoiseColorTile,
                                  .blend = MP_calcDeNoiseColorTileBlend,
                                  .directWhenApart = true,
                                  .columnTiles = true,
                                  .plainPass = deNoiseColorTiles,
                                  .progressEvery = 4,
                                  .rangeEpsilon = kColourDenoiseRangeEpsilon},
                                 job, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseFlatten(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params)
{
    MP_EdgeAwareJob job;
    takeLoopstepRadius(job, kFlattenKernelSize, params);
    job.strength = MP_controlsOf(params)[CEdgeControls::strength];
    MP_takeRows(job, params, rowsOfDeNoiseColor(MP_Kernel::DeNoiseFlatten));
    return MP_runEdgeAwareKernel({.lut = MP_buildDeNoiseFlattenLUTs,
                                  .plain = MP_calcDeNoiseFlattenRows,
                                  .blend = MP_calcDeNoiseFlattenRowsBlend,
                                  .direct = true,
                                  .plainPass = claimedRowsPass<Flatten>,
                                  .curve = true},
                                 job, width, height, source, destination, params);
}

int MP_calcPixelDeNoiseRecover(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               MP_Params* params)
{
    MP_EdgeAwareJob job;
    // Recover keeps step 4 even when its radius is raised to 1.
    takeFixedStepRadius(job, kFlattenKernelSize, params, false);
    job.strength = MP_controlsOf(params)[CEdgeControls::strength];
    MP_takeRows(job, params, rowsOfDeNoiseColor(MP_Kernel::DeNoiseRecover));
    // Recover is the only driver here that sets windowOnDestination; its pixels also read
    // job.reference.
    return MP_runEdgeAwareKernel({.lut = MP_buildEdgeAwareMaskingLUT,
                                  .plain = MP_calcDeNoiseRecoverRows,
                                  .blend = MP_calcDeNoiseRecoverRowsBlend,
                                  .windowOnDestination = true},
                                 job, width, height, source, destination, params);
}

int MP_calcPixelColorSmooth(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            MP_Params* params)
{
    return runSmooth(rowsOfDeNoiseColor(MP_Kernel::ColorSmooth), MP_calcColorSmoothRows,
                     planarRowsPass<Smooth<false, true>>, width, height, source, destination, params);
}

int MP_calcPixelSkySmooth(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          MP_Params* params)
{
    return runSmooth(rowsOfDeNoiseColor(MP_Kernel::SkySmooth), MP_calcSkySmoothRows,
                     planarRowsPass<Smooth<true, true>>, width, height, source, destination, params);
}

int MP_edgeAwareReachBlur(const MP_Params& params)
{
    // The reach functions use the drivers' sizes but skip the loop-step and step-of-4 rounding
    // that the drivers apply to the radius.
    return MP_edgeAwareRadius(MP_controlsOf(&params)[CEdgeControls::radius], kBlurKernelSize, &params);
}

int MP_edgeAwareReachColor(const MP_Params& params)
{
    return MP_edgeAwareRadius(MP_controlsOf(&params)[CEdgeControls::radius], kColorKernelSize, &params);
}

int MP_edgeAwareReachFlatten(const MP_Params& params)
{
    return MP_edgeAwareRadius(MP_controlsOf(&params)[CEdgeControls::radius], kFlattenKernelSize, &params);
}
