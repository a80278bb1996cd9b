#pragma once
// Art kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/art/MP_Art.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char Posterize[] = "MP_calcPixelPosterize";
inline constexpr char UnderWater[] = "MP_calcPixelUnderWater";
inline constexpr char ColorSolarize[] = "MP_calcPixelColorSolarize";
inline constexpr char Mandelbrot[] = "MP_calcPixelMandelbrot";
inline constexpr char C64[] = "MP_calcPixelC64";
inline constexpr char Halftone[] = "MP_calcPixelHalftone";
inline constexpr char Bubble[] = "MP_calcPixelBubble";
inline constexpr char Kaleidoskop[] = "MP_calcPixelKaleidoskop";
inline constexpr char Pointilize[] = "MP_calcPixelPointilize";
inline constexpr char Warp[] = "MP_calcPixelWarp";
inline constexpr char Border[] = "MP_calcPixelBorder";
inline constexpr char Ornament[] = "MP_calcPixelOrnament";
inline constexpr char Cubify[] = "MP_calcPixelCubify";
inline constexpr char Flags[] = "MP_calcPixelFlags";
inline constexpr char Motiv[] = "MP_calcPixelMotiv";
inline constexpr char HWMotiv[] = "MP_calcPixelHWMotiv";
inline constexpr char BlackWhite[] = "MP_calcPixelBlackWhite";
inline constexpr char AirBubbles[] = "MP_calcPixelAirBubbles";
inline constexpr char SoapBubbles[] = "MP_calcPixelSoapBubbles";
inline constexpr char Popart[] = "MP_calcPixelPopart";
inline constexpr char Psycho[] = "MP_calcPixelPsycho";
inline constexpr char Polygonize[] = "MP_calcPixelPolygonize";
inline constexpr char FotoMosaik[] = "MP_calcPixelFotoMosaik";
inline constexpr char ThemeMosaik[] = "MP_calcPixelThemeMosaik";
} // namespace MP_Kernel

// Records without a driver answer MP_NOTAVAILABLE until theirs is built. A built driver's
// record names its layer row, the row before its geometry row.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_artKernels[] = {
    {
        .name = MP_Kernel::Posterize,
        .driver = &MP_calcPixelPosterize,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::UnderWater,
        .driver = &MP_calcPixelUnderWater,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ColorSolarize,
        .driver = &MP_calcPixelColorSolarize,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Mandelbrot,
        .driver = &MP_calcPixelMandelbrot,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::C64,
        .driver = &MP_calcPixelC64,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Halftone,
        .driver = &MP_calcPixelHalftone,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Bubble,
        .driver = &MP_calcPixelBubble,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Kaleidoskop,
        .driver = &MP_calcPixelKaleidoskop,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Pointilize,
        .driver = &MP_calcPixelPointilize,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Warp,
        .driver = &MP_calcPixelWarp,
        .wholeImage = true,
        .device = MP_deviceTwin(),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::Border,
        .driver = &MP_calcPixelBorder,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::Ornament,
        .driver = &MP_calcPixelOrnament,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Cubify,
        .driver = &MP_calcPixelCubify,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Flags,
        .driver = &MP_calcPixelFlags,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Motiv,
        .driver = &MP_calcPixelMotiv,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HWMotiv,
        .driver = &MP_calcPixelHWMotiv,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::BlackWhite,
        .driver = &MP_calcPixelBlackWhite,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::AirBubbles,
        .driver = &MP_calcPixelAirBubbles,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SoapBubbles,
        .driver = &MP_calcPixelSoapBubbles,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Popart,
        .driver = &MP_calcPixelPopart,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Psycho,
        .driver = &MP_calcPixelPsycho,
        .device = MP_cpuOnly(),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Polygonize,
        .driver = &MP_calcPixelPolygonize,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::FotoMosaik,
        .driver = &MP_calcPixelFotoMosaik,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ThemeMosaik,
        .driver = &MP_calcPixelThemeMosaik,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
};
