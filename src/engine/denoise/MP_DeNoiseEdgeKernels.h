#pragma once
// The edge-aware colour kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/denoise/MP_DeNoiseColor.h"
#include "engine/denoise/MP_DeNoiseVariance.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char ColorClouds[] = "MP_calcPixelColorClouds";
inline constexpr char DeNoiseBanding[] = "MP_calcPixelDeNoiseBanding";
inline constexpr char DeNoiseColor[] = "MP_calcPixelDeNoiseColor";
inline constexpr char DeNoiseFlatten[] = "MP_calcPixelDeNoiseFlatten";
inline constexpr char DeNoiseRecover[] = "MP_calcPixelDeNoiseRecover";
inline constexpr char ColorSmooth[] = "MP_calcPixelColorSmooth";
inline constexpr char SkySmooth[] = "MP_calcPixelSkySmooth";
inline constexpr char DeNoiseVariance[] = "MP_calcPixelDeNoiseVariance";
inline constexpr char DeNoiseMinMax[] = "MP_calcPixelDeNoiseMinMax";
inline constexpr char DeNoiseIterative[] = "MP_calcPixelDeNoiseIterative";
} // namespace MP_Kernel

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseEdgeKernels[] = {
    {
        .name = MP_Kernel::ColorClouds,
        .driver = &MP_calcPixelColorClouds,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseBanding,
        .driver = &MP_calcPixelDeNoiseBanding,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseColor,
        .driver = &MP_calcPixelDeNoiseColor,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(50.0f, 3.0f),
        .reach = &MP_edgeAwareReachColor,
        .local = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DeNoiseFlatten,
        .driver = &MP_calcPixelDeNoiseFlatten,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(50.0f),
        .reach = &MP_edgeAwareReachFlatten,
    },
    {
        .name = MP_Kernel::DeNoiseRecover,
        .driver = &MP_calcPixelDeNoiseRecover,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(50.0f),
        .reach = &MP_edgeAwareReachFlatten,
        .needsOriginal = true,
    },
    {
        .name = MP_Kernel::ColorSmooth,
        .driver = &MP_calcPixelColorSmooth,
        .device = MP_deviceTwin(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
    },
    {
        .name = MP_Kernel::SkySmooth,
        .driver = &MP_calcPixelSkySmooth,
        .device = MP_switchedOffTwin(22),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .reach = &MP_edgeAwareReachBlur,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseVariance,
        .driver = &MP_calcPixelDeNoiseVariance,
        .device = MP_switchedOffTwin(32),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::DeNoiseMinMax,
        .driver = &MP_calcPixelDeNoiseMinMax,
        .device = MP_cpuOnly(),
        .rows = {.curve = 1, .layer = 2, .geometry = 3},
        .size = MP_sizeFixed(1.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseIterative,
        .driver = &MP_calcPixelDeNoiseIterative,
        .device = MP_cpuOnly(),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeSlider(50.0f),
        .filterClass = 2,
    },
};
