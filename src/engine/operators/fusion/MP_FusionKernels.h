/*
 * Names each kernel of the HDR fusion and focus-stacking family once and lists one descriptor per
 * kernel in MP_fusionKernels. Each descriptor joins that name to the driver declared in
 * MP_Fusion.h, a device choice and a size rule. The per-pixel kernels carry MP_sizeFixed(0.0f),
 * the window and focus kernels MP_sizeSlider(50.0f), and the box blur MP_sizeRawSlider(). The
 * descriptors take their names from these constants rather than from literals and appear in the
 * same order as the names, so a driver and its registered name stay paired.
 */
#pragma once
// HDR fusion and focus-stacking kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/operators/fusion/MP_Fusion.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is the constant's name behind the MP_calcPixel prefix, the same spelling as the
// driver it pairs with in the table.
inline constexpr char HDRaverage[] = "MP_calcPixelHDRaverage";
// inline constexpr gives each array a single definition across all translation units that include
// this header.
inline constexpr char FastHDRentropy[] = "MP_calcPixelFastHDRentropy";
// HDRaverage and the FastHDR kernels work pixel by pixel, so their descriptors fix the size at 0
// and use MP_cpuOnly().
inline constexpr char FastHDRdistance[] = "MP_calcPixelFastHDRdistance";
inline constexpr char FastHDRrgrbgb[] = "MP_calcPixelFastHDRrgrbgb";
// The six window-contrast kernels from HDRlumentropy to HDRsatlig each use MP_deviceTwin with
// their own MP_FORCECPU_ flag and a size slider of 50, the same 50 as MP_MAX_HDR_KERNELSIZE.
inline constexpr char HDRlumentropy[] = "MP_calcPixelHDRlumentropy";
inline constexpr char HDRlumrgb[] = "MP_calcPixelHDRlumrgb";
inline constexpr char HDRlinear[] = "MP_calcPixelHDRlinear";
inline constexpr char HDRloglinear[] = "MP_calcPixelHDRloglinear";
inline constexpr char HDRquadriclinear[] = "MP_calcPixelHDRquadriclinear";
inline constexpr char HDRsatlig[] = "MP_calcPixelHDRsatlig";
// FastHDRabsdist sits among the window kernels in this list but, like the other FastHDR kernels,
// carries a fixed size of 0.
inline constexpr char FastHDRabsdist[] = "MP_calcPixelFastHDRabsdist";
// The two detail kernels have a size slider like the window kernels but are CPU only.
inline constexpr char HDRdetail[] = "MP_calcPixelHDRdetail";
inline constexpr char HDRrgbdetail[] = "MP_calcPixelHDRrgbdetail";
inline constexpr char FastHDRrgbabsdist[] = "MP_calcPixelFastHDRrgbabsdist";
inline constexpr char FastHDRmaxentropy[] = "MP_calcPixelFastHDRmaxentropy";
// The six single-level focus-stacking kernels use MP_deviceTwin() with no force-CPU flag and a
// size slider of 50.
inline constexpr char HDRfocusstacklin[] = "MP_calcPixelHDRfocusstacklin";
inline constexpr char HDRfocusstacklum[] = "MP_calcPixelHDRfocusstacklum";
inline constexpr char HDRfocusstackrgb[] = "MP_calcPixelHDRfocusstackrgb";
inline constexpr char HDRfocusstackvar[] = "MP_calcPixelHDRfocusstackvar";
inline constexpr char HDRfocusstackmse[] = "MP_calcPixelHDRfocusstackmse";
inline constexpr char HDRfocusstackmce[] = "MP_calcPixelHDRfocusstackmce";
// The four pyramid focus-stacking kernels are CPU only with a size slider of 50.
inline constexpr char HDRfocusstackpyramidmse[] = "MP_calcPixelHDRfocusstackpyramidmse";
inline constexpr char HDRfocusstackpyramidmce[] = "MP_calcPixelHDRfocusstackpyramidmce";
inline constexpr char HDRfocusstackpyramidrgb[] = "MP_calcPixelHDRfocusstackpyramidrgb";
inline constexpr char HDRfocusstackpyramidvar[] = "MP_calcPixelHDRfocusstackpyramidvar";
// The blur is the only kernel with MP_sizeRawSlider(): its p[0][0] is the total box extent in
// pixels, not the value that MP_fusionSettings scales by 50.
inline constexpr char HDRlinBlurHorVer[] = "MP_calcPixelHDRlinBlurHorVer";
} // namespace MP_Kernel

// Every kernel writes a one-channel weight map (MP_Fusion.h).

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_fusionKernels[] = {
    {
        .name = MP_Kernel::HDRaverage,
        .driver = &MP_calcPixelHDRaverage,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRentropy,
        .driver = &MP_calcPixelFastHDRentropy,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRdistance,
        .driver = &MP_calcPixelFastHDRdistance,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRrgrbgb,
        .driver = &MP_calcPixelFastHDRrgrbgb,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRlumentropy,
        .driver = &MP_calcPixelHDRlumentropy,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlumentropy),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlumrgb,
        .driver = &MP_calcPixelHDRlumrgb,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlumrgb),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlinear,
        .driver = &MP_calcPixelHDRlinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRlinear),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRloglinear,
        .driver = &MP_calcPixelHDRloglinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRloglinear),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRquadriclinear,
        .driver = &MP_calcPixelHDRquadriclinear,
        .device = MP_deviceTwin(MP_FORCECPU_HDRquadriclinear),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRsatlig,
        .driver = &MP_calcPixelHDRsatlig,
        .device = MP_deviceTwin(MP_FORCECPU_HDRsatlig),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FastHDRabsdist,
        .driver = &MP_calcPixelFastHDRabsdist,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRdetail,
        .driver = &MP_calcPixelHDRdetail,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRrgbdetail,
        .driver = &MP_calcPixelHDRrgbdetail,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FastHDRrgbabsdist,
        .driver = &MP_calcPixelFastHDRrgbabsdist,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FastHDRmaxentropy,
        .driver = &MP_calcPixelFastHDRmaxentropy,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstacklin,
        .driver = &MP_calcPixelHDRfocusstacklin,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstacklum,
        .driver = &MP_calcPixelHDRfocusstacklum,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackrgb,
        .driver = &MP_calcPixelHDRfocusstackrgb,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackvar,
        .driver = &MP_calcPixelHDRfocusstackvar,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackmse,
        .driver = &MP_calcPixelHDRfocusstackmse,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackmce,
        .driver = &MP_calcPixelHDRfocusstackmce,
        .device = MP_deviceTwin(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidmse,
        .driver = &MP_calcPixelHDRfocusstackpyramidmse,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidmce,
        .driver = &MP_calcPixelHDRfocusstackpyramidmce,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidrgb,
        .driver = &MP_calcPixelHDRfocusstackpyramidrgb,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRfocusstackpyramidvar,
        .driver = &MP_calcPixelHDRfocusstackpyramidvar,
        .device = MP_cpuOnly(),
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::HDRlinBlurHorVer,
        .driver = &MP_calcPixelHDRlinBlurHorVer,
        .device = MP_cpuOnly(),
        .size = MP_sizeRawSlider(),
    },
};
