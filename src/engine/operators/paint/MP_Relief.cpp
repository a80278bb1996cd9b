// Wax and plastics: a directional light on the slope of the luminance surface, measured over
// the block's kernel shape on a float luminance plane; wax scales the pixel by the light's
// gain, plastics raises each channel to at least the highlight.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_ReliefSlope.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <cmath>

namespace
{
constexpr int kReliefCentre = MP_MAX_KERNEL_HEIGHT;

struct SPaintReliefJob : MP_MT_BandJob
{
    SReliefPlane surface;
    const CFramePanoramaColumns* columns = nullptr;
    const float* gain = nullptr; // (1 + e / 2) x (i / 65535)^e
    float lightx = 0.0f, lighty = 0.0f, lightz = 0.1f, lightLength = 0.1f;
};

float planeAtRelief(const SPaintReliefJob& job, int x, int y)
{
    return job.surface.plane[std::int64_t(y) * job.width + x];
}

// The cosine between the surface normal (10 x slope, 1) at (x, y) and the light.
float angleAt(const SPaintReliefJob& job, const MP_Params* params, int x, int y, float l0)
{
    float X = 0.0f, Y = 0.0f;
    MP_reliefSlopeAt(job.surface, params, x, y, l0, X, Y, *job.columns);
    X *= 10.0f;
    Y *= 10.0f;
    return (X * job.lightx + Y * job.lighty + job.lightz) / (std::sqrt(X * X + Y * Y + 1.0f) * job.lightLength);
}

// The gain table at |angle|, truncated, inside the table.
float gainAt(const SPaintReliefJob& job, float angle)
{
    return job.gain[MP_lutIndex(std::fabs(angle))];
}

struct KWax
{
    using Job = SPaintReliefJob;
    using Controls = MP_Controls::WaxPaint;
    static constexpr SKernelControl exponent = Controls::hardness;
    static constexpr int geometryRow = Controls::geometry.row;
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* s = job.source + MP_artAt(job, x, y);
        const float g = gainAt(job, angleAt(job, params, x, y, planeAtRelief(job, x, y)));
        for (int k = 0; k < 3; ++k)
        {
            const float v = static_cast<float>(s[k]) * g;
            out[k] = v >= 65535.0f ? 65535 : static_cast<std::uint16_t>(v);
        }
    }
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        const float g = gainAt(job, angleAt(job, params, x, y, MP_artLum(params, c0)));
        return {c0.r * g, c0.g * g, c0.b * g};
    }
};

struct KPlastics
{
    using Job = SPaintReliefJob;
    using Controls = MP_Controls::Plastics;
    static constexpr SKernelControl exponent = Controls::gloss;
    static constexpr int geometryRow = Controls::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c0)
    {
        const float h = gainAt(job, angleAt(job, params, x, y, planeAtRelief(job, x, y)));
        return {MP_fmax(c0.r, h), MP_fmax(c0.g, h), MP_fmax(c0.b, h)};
    }
    static void plain(const Job& job, const MP_Params* params, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* s = job.source + MP_artAt(job, x, y);
        MP_FrameWritePixel(out, effect(job, params, x, y, {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])}));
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
    MP_artRunRows<K>(job, params);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelWaxPaint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    return runPaintRelief<KWax>(width, height, source, destination, params);
}

int MP_calcPixelPlastics(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    return runPaintRelief<KPlastics>(width, height, source, destination, params);
}
