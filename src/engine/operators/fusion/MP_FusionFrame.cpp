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
    // A radius control of 0.5 with both factors at 1 gives 25. Negative products become 0.
    s.kernelsize =
        std::max(0, static_cast<int>(controls[C::radius] * float(MP_MAX_HDR_KERNELSIZE) *
                                     params->previewscalingfactor * params->unit_kernel_multiplier));
    // The step must be at least 1, as the next line divides by it.
    s.step = std::max(MP_calcLoopstep(params->loopstep, s.kernelsize, params), 1);
    // Size 25 with step 4 gives radius 24; size 3 with step 4 gives 0, which is raised to 1. The
    // upper limit keeps row offsets within the shape table and the spatial table.
    s.radius = std::clamp(s.kernelsize - s.kernelsize % s.step, 1, MP_MAX_KERNEL_HEIGHT);
    // The small addend keeps the power above 0 when halo is 1.
    s.bilateralpower = (1.0f - controls[C::halo]) * bilateralFactor + MP_HDR_EPSILON;
    // A control of 0.5 is neutral (1); 0.25 gives 0.125 and 1 gives 8.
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
// A table reaches 4 MB at radius 500; the radii of a preview and of the whole picture
// find theirs kept.
MP_TableCache<int, SFusionSpatialTable, 4> g_fusionSpatialTables;

std::shared_ptr<const SFusionSpatialTable> buildFusionSpatial(int radius)
{
    const std::size_t rows = std::size_t(2 * radius + 1);
    std::shared_ptr<SFusionSpatialTable> table(new (std::nothrow) SFusionSpatialTable);
    if (!table) return nullptr;
    // Whole rows of offsets -500..500, 0 outside the radius.
    table->storage.reset(new (std::nothrow) float[rows * MP_FUSION_SPATIAL_STRIDE]());
    if (!table->storage) return nullptr;
    // The centre lies in the middle row and column, so offsets of either sign can be added to it
    // directly. It points into storage and lives only as long as the table.
    float* centre =
        table->storage.get() + std::ptrdiff_t(radius) * MP_FUSION_SPATIAL_STRIDE + MP_MAX_KERNEL_HEIGHT;
    table->centre = centre;
    // Needs a radius of at least 1, which the caller's clamp ensures.
    const float t = static_cast<float>(1.0 / (double(radius) * radius));
    for (int ky = -radius; ky <= radius; ++ky)
        for (int kx = -radius; kx <= radius; ++kx)
        {
            const int i = std::min(static_cast<int>(t * float(ky * ky + kx * kx)), MP_LUT_SIZE - 1);
            centre[std::ptrdiff_t(ky) * MP_FUSION_SPATIAL_STRIDE + kx] = g_afExpLUT[i];
        }
    return table;
}
} // namespace

std::shared_ptr<const SFusionSpatialTable> MP_fusionSpatialTable(int radius)
{
    // Limited before the lookup, so all radii beyond a limit share one key and one table.
    radius = std::clamp(radius, 1, MP_MAX_KERNEL_HEIGHT);
    return g_fusionSpatialTables.get(radius, [&] { return buildFusionSpatial(radius); });
}
