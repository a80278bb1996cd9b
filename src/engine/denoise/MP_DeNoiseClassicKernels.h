#pragma once
// The classic denoise kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/denoise/MP_DeNoiseAverage.h"
#include "engine/denoise/MP_DeNoiseDither.h"
#include "engine/denoise/MP_DeNoiseMedian.h"
#include "engine/denoise/MP_DeNoiseMorphology.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char DeNoiseAverage[] = "MP_calcPixelDeNoiseAverage";
inline constexpr char SubDeNoiseAverage[] = "MP_calcPixelSubDeNoiseAverage";
inline constexpr char DeNoiseMedian[] = "MP_calcPixelDeNoiseMedian";
inline constexpr char DeNoiseGapfill[] = "MP_calcPixelDeNoiseGapfill";
inline constexpr char Erode[] = "MP_calcPixelErode";
inline constexpr char Dilate[] = "MP_calcPixelDilate";
inline constexpr char Doppler[] = "MP_calcPixelDoppler";
inline constexpr char RemoveArtifacts[] = "MP_calcPixelRemoveArtifacts";
inline constexpr char DitherFS[] = "MP_calcPixelDitherFS";
} // namespace MP_Kernel

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_deNoiseClassicKernels[] = {
    {
        .name = MP_Kernel::DeNoiseAverage,
        .driver = &MP_calcPixelDeNoiseAverage,
        .device = MP_cpuOnly(),
        .rows = {.curve = 1, .layer = 2, .geometry = 3},
        .size = MP_sizeFixed(2.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SubDeNoiseAverage,
        .driver = &MP_calcPixelSubDeNoiseAverage,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(2.0f),
    },
    {
        .name = MP_Kernel::DeNoiseMedian,
        .driver = &MP_calcPixelDeNoiseMedian,
        .device = MP_deviceTwin(MP_FORCECPU_DeNoiseMedian),
        .rows = {.curve = 1, .layer = 2, .geometry = 3},
        .size = MP_sizeFixed(1.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DeNoiseGapfill,
        .driver = &MP_calcPixelDeNoiseGapfill,
        .device = MP_cpuOnly(),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeFixed(1.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Erode,
        .driver = &MP_calcPixelErode,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(10.0f),
    },
    {
        .name = MP_Kernel::Dilate,
        .driver = &MP_calcPixelDilate,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(10.0f),
    },
    {
        .name = MP_Kernel::Doppler,
        .driver = &MP_calcPixelDoppler,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(10.0f),
    },
    {
        .name = MP_Kernel::RemoveArtifacts,
        .driver = &MP_calcPixelRemoveArtifacts,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::DitherFS,
        .driver = &MP_calcPixelDitherFS,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
};
