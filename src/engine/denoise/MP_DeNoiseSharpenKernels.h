#pragma once
// The HD sharpen and mask-guided kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/denoise/MP_DeNoiseMasked.h"
#include "engine/denoise/MP_DeNoiseSharpen.h"
#include "engine/denoise/MP_NLMQuality.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char HDSharpen[] = "MP_calcPixelHDSharpen";
inline constexpr char HDLumSharpen[] = "MP_calcPixelHDLumSharpen";
inline constexpr char UHDLumSharpen[] = "MP_calcPixelUHDLumSharpen";
inline constexpr char U2HDLumSharpen[] = "MP_calcPixelU2HDLumSharpen";
inline constexpr char MaskHDLumSharpen[] = "MP_calcPixelMaskHDLumSharpen";
inline constexpr char MaskDeNoiseLumHD[] = "MP_calcPixelMaskDeNoiseLumHD";
} // namespace MP_Kernel

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseSharpenKernels[] = {
    {
        .name = MP_Kernel::HDSharpen,
        .driver = &MP_calcPixelHDSharpen,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::HDLumSharpen,
        .driver = &MP_calcPixelHDLumSharpen,
        .device = MP_deviceTwin(MP_FORCECPU_HDLumSharpen),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::UHDLumSharpen,
        .driver = &MP_calcPixelUHDLumSharpen,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::UHD>,
        .reach = &MP_nlmReach<MP_NLMQuality::UHD>,
    },
    {
        .name = MP_Kernel::U2HDLumSharpen,
        .driver = &MP_calcPixelU2HDLumSharpen,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(100.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::U2HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::U2HD>,
    },
    {
        .name = MP_Kernel::MaskHDLumSharpen,
        .driver = &MP_calcPixelMaskHDLumSharpen,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeFixed(80.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskDeNoiseLumHD,
        .driver = &MP_calcPixelMaskDeNoiseLumHD,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeFixed(80.0f),
        .filterClass = 1,
    },
};
