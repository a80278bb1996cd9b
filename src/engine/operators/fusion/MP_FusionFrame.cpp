// The fusion family's shared settings, luminance weights and table storage.

#include "engine/operators/fusion/MP_FusionFrame.h"

#include "engine/MP_State.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <algorithm>
#include <vector>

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
constexpr int kTableEntries = 131072;
constexpr int kSpatialSide = 2 * MP_MAX_KERNEL_HEIGHT + 1;

std::vector<float>& floatTable(int slot)
{
    static std::vector<float> tables[6];
    std::vector<float>& t = tables[std::clamp(slot, 0, 5)];
    if (t.empty()) t.assign(kTableEntries, 0.0f);
    return t;
}

std::vector<std::int32_t>& intTable(int slot)
{
    static std::vector<std::int32_t> tables[2];
    std::vector<std::int32_t>& t = tables[std::clamp(slot, 0, 1)];
    if (t.empty()) t.assign(kTableEntries, 0);
    return t;
}
} // namespace

float* MP_fusionFloatTable(int slot)
{
    return floatTable(slot).data();
}

std::int32_t* MP_fusionIntTable(int slot)
{
    return intTable(slot).data();
}

const float* MP_fusionSpatialTable(int radius)
{
    static std::vector<float> table(std::size_t(kSpatialSide) * kSpatialSide, 0.0f);
    radius = std::clamp(radius, 0, MP_MAX_KERNEL_HEIGHT);
    const float t = static_cast<float>(1.0 / (double(radius) * radius));
    for (int ky = -radius; ky <= radius; ++ky)
        for (int kx = -radius; kx <= radius; ++kx)
        {
            const int i = std::min(static_cast<int>(t * float(ky * ky + kx * kx)), MP_LUT_SIZE - 1);
            table[std::size_t(ky + MP_MAX_KERNEL_HEIGHT) * kSpatialSide + kx + MP_MAX_KERNEL_HEIGHT] =
                g_afExpLUT[i];
        }
    return table.data();
}
