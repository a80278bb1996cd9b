#pragma once
// The patch-similarity (non-local-means) denoise kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_NLMQuality.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char DeNoiseHD[] = "MP_calcPixelDeNoiseHD";
inline constexpr char DeNoiseUHD[] = "MP_calcPixelDeNoiseUHD";
inline constexpr char DeNoiseU2HD[] = "MP_calcPixelDeNoiseU2HD";
inline constexpr char DeNoiseLumHD[] = "MP_calcPixelDeNoiseLumHD";
inline constexpr char DeNoiseLumIterHD[] = "MP_calcPixelDeNoiseLumIterHD";
inline constexpr char DeNoiseLumUHD[] = "MP_calcPixelDeNoiseLumUHD";
inline constexpr char DeNoiseLumU2HD[] = "MP_calcPixelDeNoiseLumU2HD";
} // namespace MP_Kernel

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseNLMKernels[] = {
    {
        .name = MP_Kernel::DeNoiseHD,
        .driver = &MP_calcPixelDeNoiseHD,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseUHD,
        .driver = &MP_calcPixelDeNoiseUHD,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::UHD>,
        .reach = &MP_nlmReach<MP_NLMQuality::UHD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseU2HD,
        .driver = &MP_calcPixelDeNoiseU2HD,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(100.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::U2HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::U2HD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseLumHD,
        .driver = &MP_calcPixelDeNoiseLumHD,
        .device = MP_deviceTwin(MP_FORCECPU_DeNoiseLumHD),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::HD>,
        .local = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseLumIterHD,
        .driver = &MP_calcPixelDeNoiseLumIterHD,
        .device = MP_deviceTwin(MP_FORCECPU_DeNoiseLumHD),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::Iter>,
        .local = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DeNoiseLumUHD,
        .driver = &MP_calcPixelDeNoiseLumUHD,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(80.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::UHD>,
        .reach = &MP_nlmReach<MP_NLMQuality::UHD>,
        .local = true,
    },
    {
        .name = MP_Kernel::DeNoiseLumU2HD,
        .driver = &MP_calcPixelDeNoiseLumU2HD,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(100.0f),
        .pack = &MP_nlmPack<MP_NLMQuality::U2HD>,
        .reach = &MP_nlmReach<MP_NLMQuality::U2HD>,
        .local = true,
    },
};
