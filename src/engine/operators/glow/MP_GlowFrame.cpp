#include "engine/operators/glow/MP_GlowFrame.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/detail/MP_DetailKernels.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"
#include "engine/operators/glow/MP_Glow.h"

#include <cstdio>
#include <memory>
#include <vector>

SGlowSettings MP_glowSettings(const MP_Params* params)
{
    SGlowSettings s;
    s.scale = params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 0.0f;
    const float r = params->unit_kernel_multiplier * (s.scale * 25.0f);
    // The footprint and its offset tables reach R + 1, which stays inside the 500-offset tables.
    s.R = r >= 1.0f ? (r < 499.0f ? static_cast<int>(r) : 499) : 1;
    // Every glow kernel keeps its gradient smoothing in Kirlian's row.
    static_assert(MP_Controls::Fire::smoothing.row == MP_Controls::Kirlian::smoothing.row &&
                  MP_Controls::Smoke::smoothing.row == MP_Controls::Kirlian::smoothing.row &&
                  MP_Controls::SoftKirlian::smoothing.row == MP_Controls::Kirlian::smoothing.row);
    const float b = std::sqrt(s.scale) * MP_controlsOf(params)[MP_Controls::Kirlian::smoothing] * 25.0f;
    s.b = b >= 1.0f ? (b < 500.0f ? static_cast<int>(b) : 500) : 0;
    return s;
}

void MP_glowPackageDefaults(std::span<const SKernelControl> controls, MP_Params& params)
{
    for (const SKernelControl& c : controls)
        if (c.role == EControlRole::Slider)
            params.p[c.row][c.column] = c.initial;
        else if (c.role == EControlRole::Colour)
            params.p[c.row][2] = c.low, params.p[c.row][3] = c.high, params.p[c.row][4] = c.initial;
        else if (c.role == EControlRole::Layer)
            params.p[c.row][1] = 100.0f;
}

CGlowStageTimer::CGlowStageTimer() : m_start(MP_TimerStart()) {}

void CGlowStageTimer::end(const char* name)
{
    if (MP_UI_GetTimingOutput()) std::printf("%8.2f ms %s\n", MP_TimerElapsedMs(m_start), name);
    m_start = MP_TimerStart();
}

void CGlowStageTimer::endValue(const char* name, double value)
{
    if (MP_UI_GetTimingOutput())
    {
        std::printf("%8.2f ms ", MP_TimerElapsedMs(m_start));
        std::printf(name, value);
        std::printf("\n");
    }
    m_start = MP_TimerStart();
}

void MP_glowPrePass(MP_GlowPrePassDriver driver, int width, int height, const std::uint16_t* source,
                    std::uint16_t* work, int spare1, int spare2, const MP_Params* params, float radius,
                    float second, int lxRadius)
{
    // The pre-pass drivers (the edge-preserving smoothing and the local contrast) keep their
    // radius, second slider, curve, layer and geometry in the same rows.
    using Pre = MP_Controls::ImageSmooth;
    static_assert(Pre::radius.row == MP_Controls::LocalContrast::radius.row &&
                  Pre::sharpness.row == MP_Controls::LocalContrast::strength.row &&
                  Pre::masking.row == MP_Controls::LocalContrast::masking.row &&
                  Pre::layer.row == MP_Controls::LocalContrast::layer.row &&
                  Pre::geometry.row == MP_Controls::LocalContrast::geometry.row);
    auto block = std::make_unique<MP_Params>(*params);
    const auto pre = MP_controlsOf(*block);
    pre[Pre::radius] = radius;
    pre[Pre::sharpness] = second;
    for (int k = 0; k < 6; ++k)
        pre.at(Pre::masking, 2 * k) = 0.2f * float(k), pre.at(Pre::masking, 2 * k + 1) = 1.0f;
    pre[Pre::layer] = 0.0f, pre.at(Pre::layer, 1) = 100.0f;
    std::fill(pre.row(Pre::geometry), pre.row(Pre::geometry) + MP_MAX_PARAMETERSETS, 0.0f);
    if (lxRadius > 0) MP_calcKernelGeometry(std::min(lxRadius, MP_MAX_KERNEL_HEIGHT), block.get());
    const float span = MP_progress_span;
    MP_progress_span = span * 0.1f;
    if (driver(width, height, source, work, spare1, spare2, block.get()) != MP_SUCCESS)
        MP_MT_CopyRows(work, source, height, std::size_t(width) * 6);
    MP_progress_base += MP_progress_span;
    MP_progress_span = span * 0.9f;
}

namespace
{
int s_glowLanes = 8;
}

void MP_setGlowTracerLanes(int lanes)
{
    s_glowLanes = std::clamp(lanes, 1, MP_GLOW_MAX_LANES);
}

int MP_glowTracerLanes()
{
    return s_glowLanes;
}

int MP_glowStepLimit(float weight, float decay, int limit, float end)
{
    int n = 0;
    for (float w = weight; w >= end && n < limit; w *= decay)
        ++n;
    return n;
}

std::int64_t MP_glowLargestSum(const std::int64_t* sums, int width, int height, int channels)
{
    std::atomic<std::int64_t> largest{0};
    const std::int64_t row = std::int64_t(width) * channels;
    MP_glowWideRows(height,
                    [&](int y0, int y1)
                    {
                        std::int64_t band = 0;
                        for (std::int64_t i = y0 * row; i < y1 * row; ++i)
                            band = std::max(band, sums[i]);
                        std::int64_t seen = largest.load(std::memory_order_relaxed);
                        while (band > seen &&
                               !largest.compare_exchange_weak(seen, band, std::memory_order_relaxed))
                        {
                        }
                    });
    return largest.load();
}

void MP_glowLuminance(const std::uint16_t* image, float* plane, int width, int height, MP_Params* params)
{
    MP_BandCallbackJob job;
    job.width = width;
    job.height = height;
    job.source = image;
    job.planeFloat = plane;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunSinglePass(MP_MT_lumPlaneFloat, args, height, MP_FrameBandCount());
}

int MP_glowSmoothGradient(std::uint16_t* gradient, int width, int height, int b)
{
    if (b <= 0) return MP_SUCCESS;
    return MP_MT_BlurRGB16GlowBufferKernelSize(5 * b, 5, width, height, gradient, gradient, 0, 6);
}

namespace
{
// The footprint of the gradient data: row k (-R..R) spans the columns -L(k)..L(k) of the
// kernel shape (at most R + 1); for each column distance a (0..R + 1) the rows whose span
// reaches it, as runs of consecutive rows.
struct SGlowFootprint
{
    int R = 1;
    std::vector<int> span;                 // L(k) at k + R
    std::vector<int> runsOf;               // runs of distance a: [runsOf[a], runsOf[a + 1])
    std::vector<int> runFirst, runLast;    // their rows k
    std::vector<double> weight, weightAbs; // W(j) and |W(j)| at j + R + 1, |j| <= R + 1

    SGlowFootprint(int radius, const MP_Params* params) : R(radius)
    {
        span.resize(std::size_t(2 * R + 1));
        for (int k = -R; k <= R; ++k)
            span[std::size_t(k + R)] = std::clamp(int(params->lx[MP_MAX_KERNEL_HEIGHT + k]), 0, R + 1);
        runsOf.push_back(0);
        for (int a = 0; a <= R + 1; ++a)
        {
            for (int k = -R; k <= R; ++k)
            {
                if (span[std::size_t(k + R)] < a) continue;
                if (int(runFirst.size()) > runsOf.back() && runLast.back() == k - 1)
                    runLast.back() = k;
                else
                    runFirst.push_back(k), runLast.push_back(k);
            }
            runsOf.push_back(int(runFirst.size()));
        }
        // Offset weights W(j) = sign(j) R / (|j| + 1), up to R + 1: the kernel shape's odd half
        // widths reach one column beyond an even radius.
        for (int j = -(R + 1); j <= R + 1; ++j)
        {
            const float v = MP_sign(float(j)) * float(R) / float(std::abs(j) + 1);
            weight.push_back(double(v));
            weightAbs.push_back(double(std::fabs(v)));
        }
    }
    int runs() const { return int(runFirst.size()); }
    int L(int k) const { return span[std::size_t(k + R)]; }
    double W(int j) const { return weight[std::size_t(j + R + 1)]; }
    double absW(int j) const { return weightAbs[std::size_t(j + R + 1)]; }
};

// The luminance in fixed point, held in doubles: whole numbers of units, so every window sum
// below 2^53 is exact and a pixel's sums depend neither on the order they are gathered in nor
// on where its band begins. 2^32 units per 1.0, fewer for pictures so wide that a row's sum
// could pass 2^52; the luminance is kept to -4..4.
double glowLumUnit(int width)
{
    double unit = 4294967296.0;
    while (unit > 1.0 && (double(width) + 1.0) * 4.0 * unit >= 4503599627370496.0)
        unit *= 0.5;
    return unit;
}

// SGlowGradientRow::store for the columns [x0, x0 + 8) of an interior row in AVX2 registers, lane
// by lane the same operations: the sums of T from the row's prefix sums (centre) and the window
// sums, the divisions by the unit as multiplications by its reciprocal (the unit is a power of two,
// so the quotient and the product are the same double), the row's Ax, Ay and N for every column.
__attribute__((target("avx2"))) void glowInteriorStores8(const double* centre, const double* sx, const double* sy,
                                                         const double* sum, const float* lum, std::uint16_t* out,
                                                         int x0, double perUnit, double Ax, double Ay, double N)
{
    const __m256d inverse = _mm256_set1_pd(perUnit), n = _mm256_set1_pd(N), ten = _mm256_set1_pd(10.0);
    __m128 halves[3][2];
    for (int h = 0; h < 2; ++h)
    {
        const int x = x0 + 4 * h;
        const __m256d sample = _mm256_sub_pd(_mm256_loadu_pd(centre + x + 1), _mm256_loadu_pd(centre + x));
        const __m256d T =
            _mm256_mul_pd(_mm256_sub_pd(_mm256_mul_pd(n, sample), _mm256_loadu_pd(sum + x)), inverse);
        const __m256d Sx = _mm256_mul_pd(_mm256_loadu_pd(sx + x), inverse);
        const __m256d Sy = _mm256_mul_pd(_mm256_loadu_pd(sy + x), inverse);
        const __m256d l = _mm256_cvtps_pd(_mm_add_ps(_mm_loadu_ps(lum + x), _mm_set1_ps(0.001f)));
        const __m256d v0 = Ax > 0.0 ? _mm256_div_pd(_mm256_mul_pd(Sx, ten), _mm256_set1_pd(Ax)) : Sx;
        const __m256d v1 = N > 0.0 ? _mm256_mul_pd(_mm256_div_pd(_mm256_div_pd(T, l), n), _mm256_set1_pd(0.5))
                                   : _mm256_setzero_pd();
        const __m256d v2 = Ay > 0.0 ? _mm256_div_pd(_mm256_mul_pd(Sy, ten), _mm256_set1_pd(Ay)) : Sy;
        halves[0][h] = _mm256_cvtpd_ps(v0);
        halves[1][h] = _mm256_cvtpd_ps(v1);
        halves[2][h] = _mm256_cvtpd_ps(v2);
    }
    __m256i samples[3];
    for (int c = 0; c < 3; ++c)
    {
        // std::clamp(v + 0.5f, 0, 1): v < 0 gives 0, 1 < v gives 1, anything else (a NaN too) v.
        __m256 v = _mm256_add_ps(_mm256_set_m128(halves[c][1], halves[c][0]), _mm256_set1_ps(0.5f));
        v = _mm256_blendv_ps(v, _mm256_setzero_ps(), _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_LT_OQ));
        v = _mm256_blendv_ps(v, _mm256_set1_ps(1.0f), _mm256_cmp_ps(_mm256_set1_ps(1.0f), v, _CMP_LT_OQ));
        samples[c] = _mm256_cvttps_epi32(_mm256_mul_ps(v, _mm256_set1_ps(65535.0f)));
    }
    MP_storeRgb8(out + std::ptrdiff_t(x0) * 3, samples);
}

// The sums of one row of the gradient data and their stores.
struct SGlowGradientRow
{
    const SGlowFootprint* f = nullptr;
    int width = 0, height = 0;
    double unit = 1.0;
    const float* luminance = nullptr;
    std::uint16_t* gradient = nullptr;
    // Row prefix sums of the rows y - R - 1 .. y + R (slot j mod 2R + 2), every run's column sums
    // at row y, and the runs' row counts there.
    std::vector<double> ring, columns;
    std::vector<int> count;
    std::vector<double> sx, sy, sum; // per column of the interior

    double* prefix(int j) { return ring.data() + std::size_t(j % (2 * f->R + 2)) * (std::size_t(width) + 1); }
    double sample(int j, int x)
    {
        const double* P = prefix(j);
        return P[x + 1] - P[x];
    }
    double* column(int i) { return columns.data() + std::size_t(i) * width; }

    void loadRow(int j)
    {
        double* P = prefix(j);
        const float* row = luminance + std::int64_t(j) * width;
        P[0] = 0.0;
        for (int x = 0; x < width; ++x)
            P[x + 1] = P[x] + std::nearbyint(std::clamp(double(row[x]), -4.0, 4.0) * unit);
    }

    void store(int x, int y, double Sx, double Ax, double Sy, double Ay, double T, double N)
    {
        auto quantise = [](double v)
        {
            const float c = std::clamp(static_cast<float>(v) + 0.5f, 0.0f, 1.0f);
            return static_cast<std::uint16_t>(c * 65535.0f);
        };
        Sx /= unit, Sy /= unit, T /= unit;
        const float lum = luminance[std::int64_t(y) * width + x];
        std::uint16_t* out = gradient + (std::int64_t(y) * width + x) * 3;
        out[0] = quantise(Ax > 0.0 ? Sx * 10.0 / Ax : Sx);
        out[1] = quantise(N > 0.0 ? T / double(lum + 0.001f) / N * 0.5 : 0.0);
        out[2] = quantise(Ay > 0.0 ? Sy * 10.0 / Ay : Sy);
    }

    // Pixel (x, y) with its footprint cut at every border: D(l) = n v - (the sum of column l's
    // footprint rows), D(k) = n v - (the sum of row k's footprint columns).
    void pixel(int x, int y)
    {
        const int R = f->R;
        const double v = sample(y, x);
        double Sx = 0.0, Ax = 0.0, T = 0.0, N = 0.0;
        for (int l = std::max(-(R + 1), -x); l <= std::min(R + 1, width - 1 - x); ++l)
        {
            const int a = std::abs(l);
            for (int i = f->runsOf[std::size_t(a)]; i < f->runsOf[std::size_t(a) + 1]; ++i)
            {
                const double n = count[std::size_t(i)];
                const double D = n * v - column(i)[x + l];
                Sx += f->W(l) * D;
                Ax += f->absW(l) * n;
                T += D;
                N += n;
            }
        }
        double Sy = 0.0, Ay = 0.0;
        for (int k = std::max(-R, -y); k <= std::min(R, height - 1 - y); ++k)
        {
            const int l0 = std::max(-f->L(k), -x), l1 = std::min(f->L(k), width - 1 - x);
            const double* P = prefix(y + k);
            const double n = l1 - l0 + 1;
            Sy += f->W(k) * (n * v - (P[x + l1 + 1] - P[x + l0]));
            Ay += f->absW(k) * n;
        }
        store(x, y, Sx, Ax, Sy, Ay, T, N);
    }

    // The columns xa..xb - 1, whose footprints no side border cuts, together: the weights are
    // odd in the offset and both sides of an offset have the same rows, so the pixel's own
    // value drops out of the weighted sums, and N, Ax and Ay are the row's.
    void interior(int y, int xa, int xb)
    {
        const int R = f->R;
        const double* centre = prefix(y);
        std::fill(sx.begin() + xa, sx.begin() + xb, 0.0);
        std::fill(sy.begin() + xa, sy.begin() + xb, 0.0);
        std::fill(sum.begin() + xa, sum.begin() + xb, 0.0);
        double N = 0.0, Ax = 0.0;
        for (int a = 0; a <= R + 1; ++a)
            for (int i = f->runsOf[std::size_t(a)]; i < f->runsOf[std::size_t(a) + 1]; ++i)
            {
                const double n = count[std::size_t(i)];
                if (n == 0.0) continue;
                const double* C = column(i);
                if (a == 0)
                {
                    for (int x = xa; x < xb; ++x)
                        sum[std::size_t(x)] += C[x];
                    N += n;
                    continue;
                }
                const double w = f->W(a);
                for (int x = xa; x < xb; ++x)
                {
                    sx[std::size_t(x)] += w * (C[x - a] - C[x + a]);
                    sum[std::size_t(x)] += C[x - a] + C[x + a];
                }
                N += 2.0 * n;
                Ax += 2.0 * f->absW(a) * n;
            }
        const int k0 = std::max(-R, -y), k1 = std::min(R, height - 1 - y);
        double Ay = 0.0;
        for (int k = k0; k <= k1; ++k)
            Ay += f->absW(k) * double(2 * f->L(k) + 1);
        for (int k = 1; k <= std::max(-k0, k1); ++k)
        {
            // The rows k and -k together: W(-k) = -W(k).
            const double w = f->W(k);
            const bool below = k <= k1, above = -k >= k0;
            const int Lb = f->L(k), La = f->L(-k);
            const double* Pb = below ? prefix(y + k) : nullptr;
            const double* Pa = above ? prefix(y - k) : nullptr;
            const double n = (below ? double(2 * Lb + 1) : 0.0) - (above ? double(2 * La + 1) : 0.0);
            for (int x = xa; x < xb; ++x)
            {
                double D = n * (centre[x + 1] - centre[x]);
                if (below) D -= Pb[x + Lb + 1] - Pb[x - Lb];
                if (above) D += Pa[x + La + 1] - Pa[x - La];
                sy[std::size_t(x)] += w * D;
            }
        }
        int x = xa;
        if (MP_cpuHasAvx2())
        {
            const std::int64_t at = std::int64_t(y) * width;
            for (; x + 8 <= xb; x += 8)
                glowInteriorStores8(centre, sx.data(), sy.data(), sum.data(), luminance + at, gradient + at * 3, x,
                                    1.0 / unit, Ax, Ay, N);
        }
        for (; x < xb; ++x)
        {
            const double T = N * (centre[x + 1] - centre[x]) - sum[std::size_t(x)];
            store(x, y, sx[std::size_t(x)], Ax, sy[std::size_t(x)], Ay, T, N);
        }
    }

    // Rows [y0, y1): every run's column sums slide down a row at a time.
    void rows(int y0, int y1)
    {
        const int R = f->R, runs = f->runs();
        ring.assign(std::size_t(2 * R + 2) * (std::size_t(width) + 1), 0.0);
        columns.assign(std::size_t(runs) * width, 0.0);
        count.assign(std::size_t(runs), 0);
        sx.assign(std::size_t(width), 0.0), sy.assign(std::size_t(width), 0.0),
            sum.assign(std::size_t(width), 0.0);
        for (int j = std::max(0, y0 - R); j <= std::min(height - 1, y0 + R); ++j)
            loadRow(j);
        for (int i = 0; i < runs; ++i)
            for (int j = std::max(0, y0 + f->runFirst[std::size_t(i)]);
                 j <= std::min(height - 1, y0 + f->runLast[std::size_t(i)]); ++j)
                for (int x = 0; x < width; ++x)
                    column(i)[x] += sample(j, x);
        // Columns more than R + 1 from both sides.
        const int xa = std::min(width, R + 1), xb = std::max(xa, width - R - 1);
        for (int y = y0; y < y1; ++y)
        {
            if (y > y0)
            {
                if (y + R < height) loadRow(y + R);
                for (int i = 0; i < runs; ++i)
                {
                    double* C = column(i);
                    const int enter = y + f->runLast[std::size_t(i)];
                    const int leave = y - 1 + f->runFirst[std::size_t(i)];
                    if (enter >= 0 && enter < height)
                        for (int x = 0; x < width; ++x)
                            C[x] += sample(enter, x);
                    if (leave >= 0 && leave < height)
                        for (int x = 0; x < width; ++x)
                            C[x] -= sample(leave, x);
                }
            }
            for (int i = 0; i < runs; ++i)
            {
                const int lo = std::max(0, y + f->runFirst[std::size_t(i)]);
                const int hi = std::min(height - 1, y + f->runLast[std::size_t(i)]);
                count[std::size_t(i)] = hi >= lo ? hi - lo + 1 : 0;
            }
            for (int x = 0; x < xa; ++x)
                pixel(x, y);
            if (xb > xa) interior(y, xa, xb);
            for (int x = xb; x < width; ++x)
                pixel(x, y);
        }
    }
};

} // namespace

void MP_glowGradientData(const float* luminance, std::uint16_t* gradient, int width, int height, int R,
                         const MP_Params* params)
{
    const SGlowFootprint footprint(std::clamp(R, 1, MP_MAX_KERNEL_HEIGHT - 1), params);
    const double unit = glowLumUnit(width);
    // Wide registers: 12-megapixel census photograph, one core, 580-650 ms in the plain form,
    // 445-470 ms with sixteen lanes allowed.
    MP_glowWideRows(height,
                    [&](int y0, int y1)
                    {
                        SGlowGradientRow row;
                        row.f = &footprint;
                        row.width = width, row.height = height;
                        row.unit = unit;
                        row.luminance = luminance;
                        row.gradient = gradient;
                        row.rows(y0, y1);
                    });
}

namespace
{
bool s_glowCascade = true;
}

void MP_setGlowStreakCascade(bool on)
{
    s_glowCascade = on;
}

bool MP_glowStreakCascade()
{
    return s_glowCascade;
}

namespace
{
bool s_fireFaintEnd = true;
}

void MP_setFireFaintEnd(bool on)
{
    s_fireFaintEnd = on;
}

bool MP_fireFaintEnd()
{
    return s_fireFaintEnd;
}

namespace
{
bool s_glowSoftenReduced = true;
// The reduced window's least radius: from 16 on, the reduction's traces (the block means, the
// interpolation and the window rounded to whole reduced pixels) stay far below a level of a
// 16-bit picture.
constexpr int kSoftenReducedRadius = 16;
} // namespace

void MP_setGlowSoftenReduced(bool on)
{
    s_glowSoftenReduced = on;
}

CGlowSoftening::CGlowSoftening(int width, int height, int size, int passes)
    : m_width(width), m_height(height), m_passes(passes)
{
    if (width <= 0 || height <= 0 || passes < 1 || size / passes < 1) return;
    const int r = std::min(size / passes, width - 1);
    m_radius = r;
    if (s_glowSoftenReduced)
        while (m_q < 8 && r / (2 * m_q) >= kSoftenReducedRadius && width / (2 * m_q) >= 2 &&
               height / (2 * m_q) >= 2)
            m_q *= 2;
    if (m_q == 1) return;
    const int q = m_q;
    m_w = (width + q - 1) / q + 2, m_h = (height + q - 1) / q + 2;
    // The reduced radius whose passes, with the block means and the interpolation, spread the
    // glow as far as the full-size passes (variances summed: a box of n samples adds
    // (n^2 - 1) / 12, the interpolation q^2 / 6, in full-size pixels).
    const double n = 2.0 * r + 1.0, qq = double(q) * q;
    const double m2 = 1.0 + (double(passes) * (n * n - 1.0) - (qq - 1.0) - 2.0 * qq) / (double(passes) * qq);
    m_radius = std::max(1, int(std::lround((std::sqrt(std::max(m2, 1.0)) - 1.0) * 0.5)));
    // Pixel i lies (i - (q - 1) / 2) / q reduced pixels right of the first block's centre,
    // which is the second reduced pixel (after the block of repeats).
    const auto between = [q](int count)
    {
        std::vector<SBetween> at(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
        {
            const float u = (float(i) + 0.5f) / float(q) + 0.5f;
            const int j = int(u);
            at[std::size_t(i)] = {j, u - float(j)};
        }
        return at;
    };
    m_columns = between(width), m_rows = between(height);
}

bool CGlowSoftening::allocate()
{
    return m_q == 1 || m_plane.allocate(reducedRowLength() * m_h);
}

int CGlowSoftening::soften()
{
    return MP_MT_BlurFloatBufferKernelSize(m_radius * m_passes, m_passes, m_w, m_h, m_plane.get(), m_plane.get(),
                                           0, 12);
}

int MP_glowSoften(float* glow, int width, int height, int size, int passes)
{
    CGlowSoftening softening(width, height, size, passes);
    if (softening.reduction() == 1)
        return MP_MT_BlurFloatBufferKernelSize(size, passes, width, height, glow, glow, 0, 12);
    if (!softening.allocate()) return MP_OUTOFMEMORY;
    const std::int64_t rowLength = std::int64_t(width) * 3;
    MP_glowWideRows(softening.reducedRows(),
                    [&](int j0, int j1)
                    {
                        std::vector<float> column(static_cast<std::size_t>(rowLength));
                        softening.reduce(j0, j1, column.data(),
                                         [&](int y, bool) { return glow + y * rowLength; });
                    });
    if (softening.soften() != MP_SUCCESS) return MP_OUTOFMEMORY;
    MP_glowWideRows(height,
                    [&](int y0, int y1)
                    {
                        std::vector<float> line(static_cast<std::size_t>(softening.reducedRowLength()));
                        for (int y = y0; y < y1; ++y)
                            softening.row(y, line.data(), glow + y * rowLength);
                    });
    return MP_SUCCESS;
}
