#pragma once
// HDR fusion and focus-stacking kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char HDRaverage[] = "MP_calcPixelHDRaverage";
inline constexpr char FastHDRentropy[] = "MP_calcPixelFastHDRentropy";
inline constexpr char FastHDRdistance[] = "MP_calcPixelFastHDRdistance";
inline constexpr char FastHDRrgrbgb[] = "MP_calcPixelFastHDRrgrbgb";
inline constexpr char HDRlumentropy[] = "MP_calcPixelHDRlumentropy";
inline constexpr char HDRlumrgb[] = "MP_calcPixelHDRlumrgb";
inline constexpr char HDRlinear[] = "MP_calcPixelHDRlinear";
inline constexpr char HDRloglinear[] = "MP_calcPixelHDRloglinear";
inline constexpr char HDRquadriclinear[] = "MP_calcPixelHDRquadriclinear";
inline constexpr char HDRsatlig[] = "MP_calcPixelHDRsatlig";
inline constexpr char FastHDRabsdist[] = "MP_calcPixelFastHDRabsdist";
inline constexpr char HDRdetail[] = "MP_calcPixelHDRdetail";
inline constexpr char HDRrgbdetail[] = "MP_calcPixelHDRrgbdetail";
inline constexpr char FastHDRrgbabsdist[] = "MP_calcPixelFastHDRrgbabsdist";
inline constexpr char FastHDRmaxentropy[] = "MP_calcPixelFastHDRmaxentropy";
inline constexpr char HDRfocusstacklin[] = "MP_calcPixelHDRfocusstacklin";
inline constexpr char HDRfocusstacklum[] = "MP_calcPixelHDRfocusstacklum";
inline constexpr char HDRfocusstackrgb[] = "MP_calcPixelHDRfocusstackrgb";
inline constexpr char HDRfocusstackvar[] = "MP_calcPixelHDRfocusstackvar";
inline constexpr char HDRfocusstackmse[] = "MP_calcPixelHDRfocusstackmse";
inline constexpr char HDRfocusstackmce[] = "MP_calcPixelHDRfocusstackmce";
inline constexpr char HDRfocusstackpyramidmse[] = "MP_calcPixelHDRfocusstackpyramidmse";
inline constexpr char HDRfocusstackpyramidmce[] = "MP_calcPixelHDRfocusstackpyramidmce";
inline constexpr char HDRfocusstackpyramidrgb[] = "MP_calcPixelHDRfocusstackpyramidrgb";
inline constexpr char HDRfocusstackpyramidvar[] = "MP_calcPixelHDRfocusstackpyramidvar";
inline constexpr char HDRlinBlurHorVer[] = "MP_calcPixelHDRlinBlurHorVer";
} // namespace MP_Kernel

// Drivers not built yet: every record has a null driver and answers MP_NOTAVAILABLE.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_fusionKernels[] = {
    {
        .name = MP_Kernel::HDRaverage,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRentropy,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRdistance,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRrgrbgb,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRlumentropy,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlumentropy),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlumrgb,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlumrgb),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlinear),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRloglinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRloglinear),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRquadriclinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRquadriclinear),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRsatlig,
        .device = MP_deviceTwin(MP_FORCECPU_HDRsatlig),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FastHDRabsdist,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRdetail,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRrgbdetail,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FastHDRrgbabsdist,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRmaxentropy,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstacklin,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstacklum,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackrgb,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackvar,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackmse,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackmce,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidmse,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidmce,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidrgb,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidvar,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlinBlurHorVer,
        .device = MP_cpuOnly(),
        .size = MP_sizeRawSlider(),
    },
};
