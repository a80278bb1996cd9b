// Wax and plastics: a directional light on the slope of the luminance surface, measured over
// the block's kernel shape on a float luminance plane; wax scales the pixel by the light's
// gain, plastics raises each channel to at least the highlight.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_ReliefSlope.h"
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
// Shades a relief for wax and plastics from one float luminance plane. runPaintRelief fills the
// plane, a pair of signed and absolute offset weight tables and a gain table, then sets a light
// direction from p[2] and runs the rows with KWax or KPlastics. For each pixel, MP_reliefSlopeAt
// measures the plane's slope over the kernel shape. angleAt turns that slope into the cosine
// between the steepened surface normal and the light, and gainAt reads the gain at its magnitude.
// Wax multiplies the pixel by the gain; plastics lifts each channel to at least it. kReliefCentre
// offsets the weight tables so that offsets -centre..centre index them.
constexpr int kReliefCentre = MP_MAX_KERNEL_HEIGHT;

struct SPaintReliefJob : MP_MT_BandJob
{
    SReliefPlane surface;
    const CFramePanoramaColumns* columns = nullptr;
    const float* gain = nullptr; // (1 + e / 2) x (i / 65535)^e
    float lightx = 0.0f, lighty = 0.0f, lightz = 0.1f, lightLength = 0.1f;
    // The widest column half width of the kernel shape, and whether runs of pixels whose
    // footprints lie inside the columns take their slopes in AVX2 lanes.
    int reach = 0;
    bool lanes = false;
};

// Value of the float plane at (x, y), used as the centre luminance for the slope on the plain
// paths and in plastics.
float planeAtRelief(const SPaintReliefJob& job, int x, int y)
{
    return job.surface.plane[std::int64_t(y) * job.width + x];
}

// The cosine between the surface normal (10 x slope, 1) and the light, of the slope (X, Y).
float angleOfSlope(const SPaintReliefJob& job, float X, float Y)
{
    X *= 10.0f;
    Y *= 10.0f;
    return (X * job.lightx + Y * job.lighty + job.lightz) / (std::sqrt(X * X + Y * Y + 1.0f) * job.lightLength);
}

float angleAt(const SPaintReliefJob& job, const MP_Params* params, int x, int y, float l0)
{
    float X = 0.0f, Y = 0.0f;
    MP_reliefSlopeAt(job.surface, params, x, y, l0, X, Y, *job.columns);
    return angleOfSlope(job, X, Y);
}

// The gain table at |angle|, truncated, inside the table.
float gainAt(const SPaintReliefJob& job, float angle)
{
    // Cosines of faces turned away from the light read the same gain as positive ones, because
    // only the magnitude indexes the table.
    return job.gain[MP_lutIndex(std::fabs(angle))];
}

// ---- Runs of pixels in lanes --------------------------------------------------------------------
// A run's pixels all see the whole footprint of each row: the weight sums of the slope's
// divisions are those of every such pixel of row y, added in the order each pixel adds them.
struct SReliefDenominators
{
    float x = 0.0f, y = 0.0f;
};

SReliefDenominators reliefDenominatorsOfRow(const SPaintReliefJob& job, const MP_Params* params, int y)
{
    const SReliefPlane& s = job.surface;
    SReliefDenominators d;
    const int r = s.radius;
    const int dy0 = std::max(-r, -y), dy1 = std::min(r, s.height - 1 - y);
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const int L = std::clamp<int>(params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
        int count = 0;
        for (int dx = -L; dx <= L; ++dx)
        {
            d.x += s.weight[dx];
            ++count;
        }
        d.y += float(count) * s.weight[dy];
    }
    return d;
}

// The angles of Groups x 8 pixels from x0 on row y (centre luminances l0), pixel i in lane
// i % 8 of group i / 8: each lane takes the slope's sums with the operations of
// MP_reliefSlopeAt in its order, so the angles equal the pixel-by-pixel ones bit for bit.
template <int Groups>
__attribute__((target("avx2"))) void reliefAnglesAvx2(const SPaintReliefJob& job, const MP_Params* params,
                                                      int x0, int y, SReliefDenominators den, const float* l0,
                                                      float* angle)
{
    float xSums[8 * Groups], ySums[8 * Groups];
    MP_reliefSlopeSumsAvx2<Groups>(job.surface, params, x0, y, l0, xSums, ySums);
    __m256 xNum[Groups], yNum[Groups];
    for (int g = 0; g < Groups; ++g)
    {
        xNum[g] = _mm256_loadu_ps(xSums + 8 * g);
        yNum[g] = _mm256_loadu_ps(ySums + 8 * g);
    }
    const __m256 ten = _mm256_set1_ps(10.0f), one = _mm256_set1_ps(1.0f);
    const __m256 lx = _mm256_set1_ps(job.lightx), ly = _mm256_set1_ps(job.lighty);
    const __m256 lz = _mm256_set1_ps(job.lightz), length = _mm256_set1_ps(job.lightLength);
    for (int g = 0; g < Groups; ++g)
    {
        __m256 X = den.x > 0.0f ? _mm256_div_ps(xNum[g], _mm256_set1_ps(den.x)) : _mm256_setzero_ps();
        __m256 Y = den.y > 0.0f ? _mm256_div_ps(yNum[g], _mm256_set1_ps(den.y)) : _mm256_setzero_ps();
        X = _mm256_mul_ps(X, ten);
        Y = _mm256_mul_ps(Y, ten);
        const __m256 light = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(X, lx), _mm256_mul_ps(Y, ly)), lz);
        const __m256 norm =
            _mm256_sqrt_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(X, X), _mm256_mul_ps(Y, Y)), one));
        _mm256_storeu_ps(angle + 8 * g, _mm256_div_ps(light, _mm256_mul_ps(norm, length)));
    }
}

constexpr int kReliefRun = 16;

// The angles of the n pixels from x0 on row y: in lanes where the footprints of eight or
// sixteen of them lie inside the columns, else pixel by pixel.
void reliefAnglesOfRun(const SPaintReliefJob& job, const MP_Params* params, int x0, int n, int y,
                       SReliefDenominators den, const float* l0, float* angle)
{
    const auto inside = [&](int first, int count)
    { return job.lanes && first >= job.reach && first + count - 1 + job.reach < job.width; };
    int i = 0;
    if (n == kReliefRun && inside(x0, kReliefRun))
    {
        reliefAnglesAvx2<2>(job, params, x0, y, den, l0, angle);
        return;
    }
    for (; i + 8 <= n && inside(x0 + i, 8); i += 8)
        reliefAnglesAvx2<1>(job, params, x0 + i, y, den, l0 + i, angle + i);
    for (; i < n; ++i)
        angle[i] = angleAt(job, params, x0 + i, y, l0[i]);
}

// K's rows run by run: the centre luminances of a run (K::centre), their angles, then each
// pixel written, plainly or laid over the source with the layer and geometry.
template <class K, bool Blend> void reliefRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SPaintReliefJob*>(args.job);
    const MP_Params* params = args.params;
    for (int y = args.y0; y < args.y1; ++y)
    {
        const SReliefDenominators den =
            job.lanes ? reliefDenominatorsOfRow(job, params, y) : SReliefDenominators{};
        for (int x0 = 0; x0 < job.width; x0 += kReliefRun)
        {
            const int n = std::min(kReliefRun, job.width - x0);
            float l0[kReliefRun], angle[kReliefRun];
            for (int i = 0; i < n; ++i)
                l0[i] = K::template centre<Blend>(job, params, x0 + i, y);
            reliefAnglesOfRun(job, params, x0, n, y, den, l0, angle);
            for (int i = 0; i < n; ++i)
            {
                const int x = x0 + i;
                if constexpr (Blend)
                    MP_FrameBlendPixel(job, params, K::geometryRow, x, y,
                                       [&](MP_float3 c0) { return K::effect(job, c0, angle[i]); });
                else
                    K::plain(job, x, y, angle[i], job.destination + MP_artAt(job, x, y));
            }
        }
    }
}

struct KWax
{
    using Controls = MP_Controls::WaxPaint;
    static constexpr SKernelControl exponent = Controls::hardness;
    static constexpr int geometryRow = Controls::geometry.row;
    // The plain form measures from the plane, the blending form from the source colour's
    // luminance with the block's weights.
    template <bool Blend>
    static float centre(const SPaintReliefJob& job, const MP_Params* params, int x, int y)
    {
        if constexpr (Blend)
            return MP_artLum(params, MP_FrameReadPixel(job.source + MP_artAt(job, x, y)));
        else
            return planeAtRelief(job, x, y);
    }
    static void plain(const SPaintReliefJob& job, int x, int y, float angle, std::uint16_t* out)
    {
        const std::uint16_t* s = job.source + MP_artAt(job, x, y);
        const float g = gainAt(job, angle);
        for (int k = 0; k < 3; ++k)
        {
            const float v = static_cast<float>(s[k]) * g;
            out[k] = v >= 65535.0f ? 65535 : static_cast<std::uint16_t>(v);
        }
    }
    static MP_float3 effect(const SPaintReliefJob& job, MP_float3 c0, float angle)
    {
        const float g = gainAt(job, angle);
        return {c0.r * g, c0.g * g, c0.b * g};
    }
};

struct KPlastics
{
    using Controls = MP_Controls::Plastics;
    static constexpr SKernelControl exponent = Controls::gloss;
    static constexpr int geometryRow = Controls::geometry.row;
    template <bool> static float centre(const SPaintReliefJob& job, const MP_Params*, int x, int y)
    {
        return planeAtRelief(job, x, y);
    }
    static MP_float3 effect(const SPaintReliefJob& job, MP_float3 c0, float angle)
    {
        const float h = gainAt(job, angle);
        return {MP_fmax(c0.r, h), MP_fmax(c0.g, h), MP_fmax(c0.b, h)};
    }
    static void plain(const SPaintReliefJob& job, int x, int y, float angle, std::uint16_t* out)
    {
        const std::uint16_t* s = job.source + MP_artAt(job, x, y);
        MP_FrameWritePixel(out,
                           effect(job, {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])}, angle));
    }
};

template <class K>
int runPaintRelief(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                   MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const int kernelsize = MP_artRadius(controls[K::Controls::radius], 50.0f, params);
    const float exponent = controls[K::exponent] * 2.0f + 0.001f;

    // Every work block before anything is written.
    auto* plane = static_cast<float*>(MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 4));
    MP_CurveTable gain;
    MP_WorkBuffer<float> weights(2 * MP_OFFSET_TABLE_SIZE);
    const CFramePanoramaColumns columns(params->panoramamode != 0, width, MP_MAX_KERNEL_HEIGHT);
    if (plane == nullptr || !gain || !weights || !columns.ok()) return MP_OUTOFMEMORY;

    SPaintReliefJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, K::Controls::layer.row);
    MP_prepareGeometrySets(width, height, K::geometryRow, params);

    MP_FrameLumPlaneFloat(source, plane, width, height, params);

    float* slope = weights.get() + kReliefCentre;
    float* absolute = weights.get() + MP_OFFSET_TABLE_SIZE + kReliefCentre;
    // Every offset of the table: the kernel shape's odd half widths reach past an even radius.
    for (int k = -kReliefCentre; k <= kReliefCentre; ++k)
    {
        const float fk = static_cast<float>(k);
        slope[k] = static_cast<float>(kernelsize) * MP_sign(fk) / (std::fabs(fk) + 1.0f);
        absolute[k] = std::fabs(slope[k]);
    }
    MP_FramePowGainTable(gain.get(), exponent);

    job.surface = {plane, width, height, kernelsize, columns.panorama(), slope, absolute};
    job.columns = &columns;
    job.gain = gain.get();
    job.lightx = controls[K::Controls::light] - 0.5f;
    job.lighty = controls.at(K::Controls::light, 1) - 0.5f;
    job.lightz = 0.1f;
    job.lightLength = std::sqrt(job.lightx * job.lightx + job.lighty * job.lighty + job.lightz * job.lightz);
    for (int dy = -kernelsize; dy <= kernelsize; ++dy)
        job.reach = std::max(job.reach,
                             std::clamp<int>(params->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT));
    job.lanes = MP_cpuHasAvx2();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? &reliefRows<K, true> : &reliefRows<K, false>,
                         args, height, 1);
    return MP_SUCCESS;
}
} // namespace

// Wax entry, also called by the Oelbild painting on its own painting with adjusted parameters; the
// two unnamed ints are not read.
int MP_calcPixelWaxPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    return runPaintRelief<KWax>(width, height, source, destination, params);
}

// Plastics entry: the same relief and light as wax, used as a lower bound for each channel.
int MP_calcPixelPlastics(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    return runPaintRelief<KPlastics>(width, height, source, destination, params);
}
