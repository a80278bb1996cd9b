#include "engine/operators/effect/MP_LightTuner.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_ReliefSlope.h"
#include "engine/MP_Settings.h"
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
void slopeAt(const SLightTunerReliefJob& job, const MP_Params* params, int x, int y, float l0, float& X,
             float& Y)
{
    SReliefPlane s;
    s.plane = job.plane;
    s.width = job.width;
    s.height = job.height;
    s.radius = job.radius;
    s.panorama = job.panorama != 0;
    s.slope = job.slope + kLightTunerCentre;
    s.weight = job.weight + kLightTunerCentre;
    MP_reliefSlopeAt(s, params, x, y, l0, X, Y, [&](int c) { return MP_FrameWrapColumn(c, job.width); });
}

float planeAtLightTuner(const SLightTunerReliefJob& job, int x, int y)
{
    return job.plane[std::int64_t(y) * job.width + x];
}

struct KLightTuner
{
    using Job = SLightTunerReliefJob;
    using Controls = MP_Controls::LightTuner;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        float X, Y;
        slopeAt(job, params, x, y, planeAtLightTuner(job, x, y), X, Y);
        const float a =
            std::fabs((job.lz + job.ly * Y + job.lx * X) / (job.length * std::sqrt(X * X + Y * Y + 1.0f)));
        const float g = job.gain[MP_lutIndex(a)];
        return {c0.r * g, c0.g * g, c0.b * g};
    }
};

float lum(const MP_Params* p, MP_float3 c)
{
    return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b;
}

// t + c scaled to unit length.
MP_float3 towards(MP_float3 t, MP_float3 c)
{
    return MP_normalize(t.r + c.r, t.g + c.g, t.b + c.b);
}

struct KSoftRelief
{
    using Job = SLightTunerReliefJob;
    using Controls = MP_Controls::SoftRelief;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        float X = 0.0f, Y = 0.0f;
        slopeAt(job, params, x, y, lum(params, c0), X, Y);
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
    using Controls = MP_Controls::AddReflector;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        const float l0 = planeAtLightTuner(job, x, y);
        float X, Y;
        slopeAt(job, params, x, y, l0, X, Y);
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
