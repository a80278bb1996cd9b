#pragma once
// The kernels of the 3-D tools: the registry knows their geometry rows, but nothing in
// this program runs them by name.

#include "engine/MP_KernelDescriptor.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char _3dshowz[] = "MP_calcPixel3dshowz";
inline constexpr char _3dsmooth[] = "MP_calcPixel3dsmooth";
inline constexpr char _3dstereo[] = "MP_calcPixel3dstereo";
inline constexpr char _3dfocallength[] = "MP_calcPixel3dfocallength";
inline constexpr char _3ddepthfog[] = "MP_calcPixel3ddepthfog";
inline constexpr char _3dlight[] = "MP_calcPixel3dlight";
inline constexpr char _3dsnowcover[] = "MP_calcPixel3dsnowcover";
inline constexpr char _3dstructure[] = "MP_calcPixel3dstructure";
inline constexpr char _3draytrace[] = "MP_calcPixel3draytrace";
inline constexpr char _3ddof[] = "MP_calcPixel3ddof";
inline constexpr char _3drotation[] = "MP_calcPixel3drotation";
} // namespace MP_Kernel

// Nothing runs them by name: they answer the registry's queries only.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_tools3dKernels[] = {
    {
        .name = MP_Kernel::_3dshowz,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 2},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dsmooth,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 3},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dstereo,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 3},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dfocallength,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 4},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3ddepthfog,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 4},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dlight,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 6},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dsnowcover,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 6},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3dstructure,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 7},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3draytrace,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 9},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3ddof,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 9},
        .runByName = false,
    },
    {
        .name = MP_Kernel::_3drotation,
        .device = MP_deviceTwin(),
        .rows = {.geometry = 9},
        .runByName = false,
    },
};
