#include "engine/operators/effect/MP_LightTuner.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_ReliefSlope.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/effect/MP_EffectFrame.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

namespace
{
constexpr int kLightTunerCentre = MP_MAX_KERNEL_HEIGHT; // offset tables hold -500..500

enum class ELightTunerKind
{
    Tuner,
    Relief,
    Reflector,
};

// lx, ly, lz is the light direction and length is its norm, both set in runLightTuner. tint and
// colour are read only by SoftRelief and AddReflector.
struct SLightTunerReliefJob : MP_MT_BandJob
{
    ELightTunerKind kind = ELightTunerKind::Tuner;
    int radius = 1;
    int panorama = 0;
    const float* plane = nullptr;  // float luminance plane 0..1
    const float* gain = nullptr;   // gain curve (LightTuner, SoftRelief)
    const float* slope = nullptr;  // signed derivative weights, entry 500 + i
    const float* weight = nullptr; // their absolute values
    float lx = 0.0f, ly = 0.0f, lz = 0.1f, length = 1.0f;
    float tint = 0.0f;
    MP_float3 colour{0.0f, 0.0f, 0.0f};
};

// The slope (X, Y) of the luminance at (x, y) from the centre value l0: rows cut at the image,
// columns cut or, in panorama mode, wrapped.
// The job's luminance surface and slope weights as the relief lights measure them.
SReliefPlane reliefSurface(const SLightTunerReliefJob& job)
{
    SReliefPlane s;
    s.plane = job.plane;
    s.width = job.width;
    s.height = job.height;
    s.radius = job.radius;
    s.panorama = job.panorama != 0;
    s.slope = job.slope + kLightTunerCentre;
    s.weight = job.weight + kLightTunerCentre;
    return s;
}

void slopeAt(const SLightTunerReliefJob& job, const MP_Params* params, int x, int y, float l0, float& X,
             float& Y)
{
    MP_reliefSlopeAt(reliefSurface(job), params, x, y, l0, X, Y,
                     [&](int c) { return MP_FrameWrapColumn(c, job.width); });
}

float planeAtLightTuner(const SLightTunerReliefJob& job, int x, int y)
{
    return job.plane[std::int64_t(y) * job.width + x];
}

float lum(const MP_Params* p, MP_float3 c)
{
    return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
}

// The luminance a pixel's neighbours are compared with: its own on the plane, or for SoftRelief
// that of its colour (the plane there is blurred).
float reliefCentre(const SLightTunerReliefJob& job, const MP_Params* params, int x, int y)
{
    if (job.kind == ELightTunerKind::Relief)
        return lum(params, MP_effectReadPixel(job.source + MP_effectAt(job, x, y)));
    return planeAtLightTuner(job, x, y);
}

// ---- Runs of pixels -----------------------------------------------------------------------------
// The slopes of kReliefRun neighbouring pixels of a row at once, where all their windows lie
// inside the picture's columns (there the walk of slopeAt visits the columns -L..L of every row,
// wrapped or not). Each pixel keeps its own sums, added in the order of slopeAt, so its slope is
// the same bit for bit; the weight sums are the same for every such pixel of a row.
constexpr int kReliefRun = 2 * MP_FRAME_LANES;
// How the runs are taken (MP_setReliefLanes).
EReliefLanes s_reliefLanes = EReliefLanes::Vector;

// What a band keeps: the slopes of its current run and the weight sums of its current row.
struct SReliefRun
{
    int x0 = -1;
    int y = -1;
    bool inside = false;
    float X[kReliefRun] = {};
    float Y[kReliefRun] = {};
    int weightRow = -1;
    float xWeight = 0.0f;
    float yWeight = 0.0f;
};

// Whether the windows of pixels x0 .. x0 + kReliefRun - 1 of row y lie inside the columns.
bool reliefRunInside(const SLightTunerReliefJob& job, const MP_Params* params, int x0, int y)
{
    for (int first = x0; first < x0 + kReliefRun; first += MP_FRAME_LANES)
        if (!MP_FrameRunInside(first, y, job.width, job.height, job.radius, 1, false, params)) return false;
    return true;
}

// The sums of the absolute weights of a whole window of row y.
void reliefRowWeights(const SLightTunerReliefJob& job, const MP_Params* params, int y, SReliefRun& run)
{
    const float* weight = job.weight + kLightTunerCentre;
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, 1, false);
    float xWeight = 0.0f, yWeight = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const int L = MP_FrameNeighbourhoodColumns(params, dy);
        for (int dx = -L; dx <= L; ++dx)
            xWeight += weight[dx];
        yWeight += float(2 * L + 1) * weight[dy];
    }
    run.weightRow = y;
    run.xWeight = xWeight;
    run.yWeight = yWeight;
}

// The slope numerators of the run at x0 of row y from the centres l0, pixel by pixel in lanes.
void reliefRunSums(const SLightTunerReliefJob& job, const MP_Params* params, int x0, int y, const float* l0,
                   float* xSum, float* ySum)
{
    const float* slope = job.slope + kLightTunerCentre;
    const auto [dy0, dy1] = MP_FrameNeighbourhoodRows(y, job.height, job.radius, 1, false);
    float xs[kReliefRun] = {}, ys[kReliefRun] = {};
    for (int dy = dy0; dy <= dy1; ++dy)
    {
        const int L = MP_FrameNeighbourhoodColumns(params, dy);
        const float* row = job.plane + std::int64_t(y + dy) * job.width + x0;
        float rowSum[kReliefRun] = {};
        for (int dx = -L; dx <= L; ++dx)
        {
            const float s = slope[dx];
            for (int i = 0; i < kReliefRun; ++i)
            {
                const float delta = l0[i] - row[dx + i];
                rowSum[i] += delta;
                xs[i] += delta * s;
            }
        }
        for (int i = 0; i < kReliefRun; ++i)
            ys[i] += slope[dy] * rowSum[i];
    }
    std::copy(xs, xs + kReliefRun, xSum);
    std::copy(ys, ys + kReliefRun, ySum);
}

// The slope (X, Y) of pixel (x, y): from the band's run where the run's windows lie inside the
// columns, otherwise from the pixel's own walk.
void reliefSlope(const SLightTunerReliefJob& job, const MP_Params* params, int x, int y, SReliefRun& run,
                 float& X, float& Y)
{
    const int x0 = x - x % kReliefRun;
    if (x0 != run.x0 || y != run.y)
    {
        run.x0 = x0;
        run.y = y;
        run.inside = s_reliefLanes != EReliefLanes::Off && reliefRunInside(job, params, x0, y);
        if (run.inside)
        {
            if (run.weightRow != y) reliefRowWeights(job, params, y, run);
            float l0[kReliefRun], xSum[kReliefRun], ySum[kReliefRun];
            for (int i = 0; i < kReliefRun; ++i)
                l0[i] = reliefCentre(job, params, x0 + i, y);
            if (s_reliefLanes == EReliefLanes::Vector && MP_FrameHasAvx2())
                MP_reliefSlopeSumsAvx2<kReliefRun / 8>(reliefSurface(job), params, x0, y, l0, xSum, ySum);
            else
                reliefRunSums(job, params, x0, y, l0, xSum, ySum);
            for (int i = 0; i < kReliefRun; ++i)
            {
                run.X[i] = run.xWeight > 0.0f ? xSum[i] / run.xWeight : 0.0f;
                run.Y[i] = run.yWeight > 0.0f ? ySum[i] / run.yWeight : 0.0f;
            }
        }
    }
    if (run.inside)
    {
        X = run.X[x - x0];
        Y = run.Y[x - x0];
        return;
    }
    slopeAt(job, params, x, y, reliefCentre(job, params, x, y), X, Y);
}

struct KLightTuner
{
    using Job = SLightTunerReliefJob;
    using Band = SReliefRun;
    using Controls = MP_Controls::LightTuner;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0, Band& run)
    {
        float X, Y;
        reliefSlope(job, params, x, y, run, X, Y);
        const float a =
            std::fabs((job.lz + job.ly * Y + job.lx * X) / (job.length * std::sqrt(X * X + Y * Y + 1.0f)));
        const float g = job.gain[MP_lutIndex(a)];
        return {c0.r * g, c0.g * g, c0.b * g};
    }
};

// t + c scaled to unit length.
MP_float3 towards(MP_float3 t, MP_float3 c)
{
    return MP_normalize(t.r + c.r, t.g + c.g, t.b + c.b);
}

struct KSoftRelief
{
    using Job = SLightTunerReliefJob;
    using Band = SReliefRun;
    using Controls = MP_Controls::SoftRelief;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0, Band& run)
    {
        float X = 0.0f, Y = 0.0f;
        reliefSlope(job, params, x, y, run, X, Y);
        X *= 40.0f;
        Y *= 40.0f;
        const float cosine = (job.lz + job.ly * Y + job.lx * X) / (job.length * std::sqrt(X * X + Y * Y + 1.0f));
        const float scaledCosine = cosine * 65535.0f;
        const int n = std::fabs(scaledCosine) < 65535.0f ? std::abs(static_cast<int>(scaledCosine)) : 65535;
        const float g = job.gain[n];
        const MP_float3 c1 = {c0.r * g, c0.g * g, c0.b * g};
        const float tau = job.tint;
        const MP_float3 t = job.colour;
        const MP_float3 u1 = towards(t, c1);
        const float s1 = tau * lum(params, c1) / (lum(params, u1) + 0.001f);
        const MP_float3 c2 = {(1.0f - tau) * c1.r + s1 * u1.r, (1.0f - tau) * c1.g + s1 * u1.g,
                              (1.0f - tau) * c1.b + s1 * u1.b};
        const MP_float3 u2 = towards(t, c2);
        const float s2 = tau * lum(params, c2) / (lum(params, u2) + 0.001f);
        return {(1.0f - tau) * c1.r + s2 * u2.r, (1.0f - tau) * c1.g + s2 * u2.g, (1.0f - tau) * c1.b + s2 * u2.b};
    }
};

struct KAddReflector
{
    using Job = SLightTunerReliefJob;
    using Band = SReliefRun;
    using Controls = MP_Controls::AddReflector;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0, Band& run)
    {
        const float l0 = planeAtLightTuner(job, x, y);
        float X, Y;
        reliefSlope(job, params, x, y, run, X, Y);
        const float a = std::fabs((job.lx * X + job.ly * Y + 0.125f * job.lz) /
                                  (std::sqrt(X * X + Y * Y + 0.015625f) * job.length));
        const float e = job.length * std::pow(a, 4.001f) * (1.0f + 4.001f / 2.0f) * (0.95f * l0);
        const MP_float3 f = job.colour;
        const float k = e / (MP_fmax(f.r, MP_fmax(f.g, f.b)) + 0.001f);
        return {c0.r + k * f.r, c0.g + k * f.g, c0.b + k * f.b};
    }
};

// Derivative weights D[i] and |D[i]| for every offset of the table: the kernel shape's odd half
// widths reach one column past an even radius.
void fillSlopeWeights(ELightTunerKind kind, int radius, float* slope, float* weight)
{
    // Every offset is filled, whatever the radius. Relief uses radius / (|i| + 1), so radius 4
    // gives 2 at i = 1. The other kinds use a signed Gaussian of width radius.
    const float k = float(radius);
    for (int i = -kLightTunerCentre; i <= kLightTunerCentre; ++i)
    {
        const float fi = float(i);
        const float d = kind == ELightTunerKind::Relief
                            ? k * MP_sign(fi) / (std::fabs(fi) + 1.0f)
                            : MP_sign(fi) * std::exp(-(fi * fi) / (k * k)) / (MP_PI_F * k * k);
        slope[kLightTunerCentre + i] = d;
        weight[kLightTunerCentre + i] = std::fabs(d);
    }
}

int radiusOf(float value, const MP_Params* p)
{
    const float r = value * p->previewscalingfactor * p->unit_kernel_multiplier;
    // The negated test also sends NaN to radius 1. Larger values truncate and are capped, so 0.5 x
    // 50 at scale and multiplier 1 gives 25.
    if (!(r >= 1.0f)) return 1;
    return r >= float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : static_cast<int>(r);
}

// SoftRelief's plane: half-scale luminance (>> 15), blurred with wrapped rows, as h / 32768.
bool softPlane(int width, int height, const std::uint16_t* source, float* plane, float blurSize,
               MP_Params* params)
{
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::int16_t> half(pixels);
    auto block = std::make_unique<MP_Params>(*params);
    if (!half) return false;
    const std::int64_t wr = static_cast<std::int64_t>(params->lumr * 16384.0f);
    const std::int64_t wg = static_cast<std::int64_t>(params->lumg * 16384.0f);
    const std::int64_t wb = static_cast<std::int64_t>(params->lumb * 16384.0f);
    for (std::int64_t i = 0; i < pixels; ++i)
    {
        const std::uint16_t* s = source + i * 3;
        half.get()[i] = static_cast<std::int16_t>(std::clamp<std::int64_t>((wr * s[0] + wg * s[1] + wb * s[2]) >> 15, 0, 32767));
    }
    const float b = 0.05f * blurSize + 0.001f;
    MP_setBlurBlock(*block, float(static_cast<int>(MP_fmax(float(width), float(height)) * b * 0.5f) * 2),
                    2.0f);
    if (MP_BlurShortBufferSeamless(width, height, half.get(), half.get(), 2, 2, block.get()) != MP_SUCCESS)
        return false;
    for (std::int64_t i = 0; i < pixels; ++i)
        plane[i] = float(half.get()[i]) / 32768.0f;
    return true;
}

template <class K>
int runLightTuner(ELightTunerKind kind, int width, int height, const std::uint16_t* source,
                  std::uint16_t* destination, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = typename K::Controls;
    const auto controls = MP_controlsOf(params);
    SLightTunerReliefJob job;
    job.kind = kind;
    auto* plane = static_cast<float*>(MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 4));
    MP_CurveTable gain(kind != ELightTunerKind::Reflector);
    MP_WorkBuffer<float> weights(4 * (kLightTunerCentre + 1));
    if (plane == nullptr || !weights || (kind != ELightTunerKind::Reflector && !gain)) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float exponent = 1.0f;
    // The light's direction (x, y) and, where the kernel tints, the colour.
    const float lightX = controls[C::light], lightY = controls.at(C::light, 1);
    if constexpr (std::is_same_v<C, MP_Controls::LightTuner>)
    {
        job.radius = radiusOf(controls[C::radius] * 50.0f, params);
        exponent = 2.0f * controls[C::exponent] + 0.001f;
        job.lx = (lightX - 0.5f) * 0.5f, job.ly = (lightY - 0.5f) * 0.5f, job.lz = 0.1f;
    }
    else if constexpr (std::is_same_v<C, MP_Controls::SoftRelief>)
    {
        job.radius = radiusOf(controls[C::radius] * 50.0f, params);
        exponent = 1.5f * controls[C::exponent] + 0.001f;
        job.tint = controls[C::tintAmount];
        job.lx = (lightX - 0.5f) * 0.95f, job.ly = (lightY - 0.5f) * 0.95f, job.lz = 0.1f;
        job.colour = {controls[C::tint], controls.at(C::tint, 1), controls.at(C::tint, 2)};
    }
    else
    {
        job.radius = radiusOf(25.0f, params);
        job.lx = (lightX - 0.5f) * 0.5f, job.ly = (lightY - 0.5f) * 0.5f, job.lz = 0.15f;
        job.colour = {controls[C::colour], controls.at(C::colour, 1), controls.at(C::colour, 2)};
    }
    job.length = std::sqrt(job.lx * job.lx + job.ly * job.ly + job.lz * job.lz);

    if (kind == ELightTunerKind::Relief)
    {
        if constexpr (requires { C::blur; })
            if (!softPlane(width, height, source, plane, controls[C::blur], params)) return MP_OUTOFMEMORY;
    }
    else
    {
        MP_FrameLumPlaneFloat(source, plane, width, height, params);
    }
    float* slope = weights.get();
    float* absolute = weights.get() + 2 * (kLightTunerCentre + 1);
    fillSlopeWeights(kind, job.radius, slope, absolute);
    if (gain) MP_FramePowGainTable(gain.get(), exponent);

    MP_FrameBeginJobLayer(job, width, height, source, destination, params, C::layer.row);
    job.panorama = params->panoramamode;
    job.plane = plane;
    job.gain = gain.get();
    job.slope = slope;
    job.weight = absolute;
    MP_effectRunRows<K>(job, params, 1);
    return MP_SUCCESS;
}
} // namespace

void MP_setReliefLanes(EReliefLanes lanes)
{
    s_reliefLanes = lanes;
}

int MP_calcPixelLightTuner(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    return runLightTuner<KLightTuner>(ELightTunerKind::Tuner, width, height, source, destination, params);
}

int MP_calcPixelSoftRelief(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    return runLightTuner<KSoftRelief>(ELightTunerKind::Relief, width, height, source, destination, params);
}

int MP_calcPixelAddReflector(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, MP_Params* params)
{
    return runLightTuner<KAddReflector>(ELightTunerKind::Reflector, width, height, source, destination,
                                        params);
}
