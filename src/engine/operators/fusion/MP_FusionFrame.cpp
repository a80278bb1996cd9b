// The fusion family's shared settings, luminance weights and spatial weight tables.

#include "engine/operators/fusion/MP_FusionFrame.h"

#include "engine/MP_State.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

SFusionSettings MP_fusionSettings(const MP_Params* params, float bilateralFactor)
{
    using C = MP_Controls::FusionWeightControls;
    const auto controls = MP_controlsOf(params);
    SFusionSettings s;
    s.kernelsize =
        std::max(0, static_cast<int>(controls[C::radius] * float(MP_MAX_HDR_KERNELSIZE) *
                                     params->previewscalingfactor * params->unit_kernel_multiplier));
    s.step = std::max(MP_calcLoopstep(params->loopstep, s.kernelsize, params), 1);
    s.radius = std::clamp(s.kernelsize - s.kernelsize % s.step, 1, MP_MAX_KERNEL_HEIGHT);
    s.bilateralpower = (1.0f - controls[C::halo]) * bilateralFactor + MP_HDR_EPSILON;
    s.weight = MP_pow(2.0f * controls[C::weight], MP_HDR_WEIGHT_POWER);
    s.daynight = controls[C::dayNight];
    s.globalev = controls[C::exponent];
    return s;
}

SFusionLum MP_fusionLumWeights(const MP_Params* params, float scale)
{
    return {static_cast<int>(params->lumr * scale), static_cast<int>(params->lumg * scale),
            static_cast<int>(params->lumb * scale)};
}

namespace
{
struct SFusionSpatialKey
{
    int radius = 0;
    int reach = 0;
    bool operator==(const SFusionSpatialKey&) const = default;
};

// A table reaches 4 MB at radius 500; the radii of a preview and of the whole picture
// find theirs kept.
MP_TableCache<SFusionSpatialKey, SFusionSpatialTable, 4> g_fusionSpatialTables;

std::shared_ptr<const SFusionSpatialTable> buildFusionSpatial(const SFusionSpatialKey& key)
{
    const int rows = 2 * key.radius + 1;
    const int stride = 2 * key.reach + 1;
    std::shared_ptr<SFusionSpatialTable> table(new (std::nothrow) SFusionSpatialTable);
    if (!table) return nullptr;
    table->storage.reset(new (std::nothrow) float[std::size_t(rows) * std::size_t(stride)]());
    if (!table->storage) return nullptr;
    table->stride = stride;
    float* centre = table->storage.get() + std::ptrdiff_t(key.radius) * stride + key.reach;
    table->centre = centre;
    const float t = static_cast<float>(1.0 / (double(key.radius) * key.radius));
    for (int ky = -key.radius; ky <= key.radius; ++ky)
        for (int kx = -key.radius; kx <= key.radius; ++kx)
        {
            const int i = std::min(static_cast<int>(t * float(ky * ky + kx * kx)), MP_LUT_SIZE - 1);
            centre[std::ptrdiff_t(ky) * stride + kx] = g_afExpLUT[i];
        }
    return table;
}
} // namespace

std::shared_ptr<const SFusionSpatialTable> MP_fusionSpatialTable(int radius, const MP_Params* params)
{
    SFusionSpatialKey key;
    key.radius = std::clamp(radius, 1, MP_MAX_KERNEL_HEIGHT);
    key.reach = key.radius;
    for (int ky = -key.radius; ky <= key.radius; ++ky)
        key.reach = std::max(key.reach,
                             std::clamp<int>(params->lx[MP_MAX_KERNEL_HEIGHT + ky], 0, MP_MAX_KERNEL_HEIGHT));
    return g_fusionSpatialTables.get(key, [&] { return buildFusionSpatial(key); });
}
