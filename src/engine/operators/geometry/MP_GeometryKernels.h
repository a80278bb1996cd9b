#pragma once
// Geometry, sharpening and special-effect kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/glow/MP_Glow.h"
#include "engine/operators/sharpen/MP_Sharpen.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char LensCorrection[] = "MP_calcPixelLensCorrection";
inline constexpr char ChromaticMove[] = "MP_calcPixelChromaticMove";
inline constexpr char Kirlian[] = "MP_calcPixelKirlian";
inline constexpr char Fire[] = "MP_calcPixelFire";
inline constexpr char Smoke[] = "MP_calcPixelSmoke";
inline constexpr char SoftKirlian[] = "MP_calcPixelSoftKirlian";
inline constexpr char FluidKirlian[] = "MP_calcPixelFluidKirlian";
inline constexpr char Airbag[] = "MP_calcPixelAirbag";
inline constexpr char Rotate[] = "MP_calcPixelRotate";
inline constexpr char AddFrame[] = "MP_calcPixelAddFrame";
inline constexpr char Trapez[] = "MP_calcPixelTrapez";
inline constexpr char Offset[] = "MP_calcPixelOffset";
inline constexpr char Perspective[] = "MP_calcPixelPerspective";
inline constexpr char Scissor[] = "MP_calcPixelScissor";
inline constexpr char Stretch[] = "MP_calcPixelStretch";
inline constexpr char Horizon[] = "MP_calcPixelHorizon";
inline constexpr char Dissolve[] = "MP_calcPixelDissolve";
inline constexpr char HorMirror[] = "MP_calcPixelHorMirror";
inline constexpr char VerMirror[] = "MP_calcPixelVerMirror";
inline constexpr char Twirl[] = "MP_calcPixelTwirl";
inline constexpr char Magnet[] = "MP_calcPixelMagnet";
inline constexpr char GradientSharpen[] = "MP_calcPixelGradientSharpen";
inline constexpr char KernelSharpen[] = "MP_calcPixelKernelSharpen";
inline constexpr char KernelRGBSharpen[] = "MP_calcPixelKernelRGBSharpen";
inline constexpr char LocalKernelSharpen[] = "MP_calcPixelLocalKernelSharpen";
inline constexpr char WaveDistort[] = "MP_calcPixelWaveDistort";
inline constexpr char GlasStruct[] = "MP_calcPixelGlasStruct";
} // namespace MP_Kernel

// A record without a driver answers MP_NOTAVAILABLE.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_geometryKernels[] = {
    {
        .name = MP_Kernel::LensCorrection,
        .driver = &MP_calcPixelLensCorrection,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ChromaticMove,
        .driver = &MP_calcPixelChromaticMove,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Kirlian,
        .driver = &MP_calcPixelKirlian,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Kirlian::all,
        .rows = MP_rowsOf(MP_Controls::Kirlian::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::Fire,
        .driver = &MP_calcPixelFire,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Fire::all,
        .rows = MP_rowsOf(MP_Controls::Fire::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::Smoke,
        .driver = &MP_calcPixelSmoke,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Smoke::all,
        .rows = MP_rowsOf(MP_Controls::Smoke::all),
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::SoftKirlian,
        .driver = &MP_calcPixelSoftKirlian,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::FluidKirlian,
        .driver = &MP_calcPixelFluidKirlian,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizePreview(25.0f),
    },
    {
        .name = MP_Kernel::Airbag,
        .driver = &MP_calcPixelAirbag,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Rotate,
        .driver = &MP_calcPixelRotate,
        .wholeImage = true,
        .device = MP_switchedOffTwin(13),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::AddFrame,
        .driver = &MP_calcPixelAddFrame,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Trapez,
        .driver = &MP_calcPixelTrapez,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Offset,
        .driver = &MP_calcPixelOffset,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Perspective,
        .driver = &MP_calcPixelPerspective,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Scissor,
        .driver = &MP_calcPixelScissor,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Stretch,
        .driver = &MP_calcPixelStretch,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Horizon,
        .driver = &MP_calcPixelHorizon,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Dissolve,
        .driver = &MP_calcPixelDissolve,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HorMirror,
        .driver = &MP_calcPixelHorMirror,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::VerMirror,
        .driver = &MP_calcPixelVerMirror,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Twirl,
        .driver = &MP_calcPixelTwirl,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Magnet,
        .driver = &MP_calcPixelMagnet,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::GradientSharpen,
        .driver = &MP_calcPixelGradientSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 7},
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::KernelSharpen,
        .driver = &MP_calcPixelKernelSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 8},
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::KernelRGBSharpen,
        .driver = &MP_calcPixelKernelRGBSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 8},
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LocalKernelSharpen,
        .driver = &MP_calcPixelLocalKernelSharpen,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LocalKernelSharpen::all,
        .rows = MP_rowsOf(MP_Controls::LocalKernelSharpen::all),
        .size = MP_sizeFixed(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::WaveDistort,
        .driver = &MP_calcPixelWaveDistort,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::GlasStruct,
        .driver = &MP_calcPixelGlasStruct,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
};
