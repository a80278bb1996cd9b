/*
 * Names every structure and nature kernel once as a string constant, and lists one
 * SKernelDescriptor per kernel in MP_structureKernels. Each record pairs a name with its driver, a
 * CPU-only device, the parameter rows used for curve, layer and geometry, and a fixed size of 0.
 * TiltFog and Flash also set wholeImage; the StructureLinen record has no driver.
 */
#pragma once
// Structure and nature kernels: their names and descriptors.

#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/nature/MP_Nature.h"
#include "engine/operators/structure/MP_Structure.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string spells the driver function its record points to, e.g. "MP_calcPixelDaytime" for
// &MP_calcPixelDaytime. As inline constexpr arrays, each has one definition across every
// translation unit that includes this header. Daytime's record uses rows 1, 2 and 3 for curve,
// layer and geometry.
inline constexpr char Daytime[] = "MP_calcPixelDaytime";
// Yeartime's record has no curve row, only layer 1 and geometry 2.
inline constexpr char Yeartime[] = "MP_calcPixelYeartime";
// TiltFog's record is one of the two with wholeImage set; its rows are layer 6 and geometry 7.
inline constexpr char TiltFog[] = "MP_calcPixelTiltFog";
// Flash's record also sets wholeImage, with layer 8 and geometry 9.
inline constexpr char Flash[] = "MP_calcPixelFlash";
inline constexpr char Stars[] = "MP_calcPixelStars";
inline constexpr char Reflection[] = "MP_calcPixelReflection";
inline constexpr char Moon[] = "MP_calcPixelMoon";
// Curve 7, layer 8 and geometry 9 equal the SGlowOverlayMember defaults that stretchedMember
// keeps. So the descriptor's curve row is the row MP_structureGlowPipeline builds its masking
// table from.
inline constexpr char LightBorder[] = "MP_calcPixelLightBorder";
// Rows 5, 6 and 7 match the maskingRow, layerRow and geometryRow that MP_calcPixelLightWindow
// sets. Changing one side alone makes the pipeline read a different row from the one this record
// names.
inline constexpr char LightWindow[] = "MP_calcPixelLightWindow";
// Shares rows 7, 8 and 9 with LightBorder through stretchedMember's defaults; its driver also
// clamps the stretch and samples every column.
inline constexpr char FaultExposure[] = "MP_calcPixelFaultExposure";
inline constexpr char StructureTone[] = "MP_calcPixelStructureTone";
inline constexpr char StructureDust[] = "MP_calcPixelStructureDust";
inline constexpr char StructureLight[] = "MP_calcPixelStructureLight";
// Uses the default rows 7, 8 and 9. Its driver also reads the second-pass opacity from the layer
// row's second value, p[8][1].
inline constexpr char StructureGlow[] = "MP_calcPixelStructureGlow";
// Built on stretchedMember like LightBorder, so it uses the same default rows 7, 8 and 9.
inline constexpr char StructureLaser[] = "MP_calcPixelStructureLaser";
inline constexpr char StructureSpot[] = "MP_calcPixelStructureSpot";
inline constexpr char StructureFirework[] = "MP_calcPixelStructureFirework";
inline constexpr char StructureDouble[] = "MP_calcPixelStructureDouble";
inline constexpr char StructureFilmframe[] = "MP_calcPixelStructureFilmframe";
inline constexpr char StructureProjection[] = "MP_calcPixelStructureProjection";
inline constexpr char StructureVignette[] = "MP_calcPixelStructureVignette";
inline constexpr char StructureCloth[] = "MP_calcPixelStructureCloth";
inline constexpr char StructureCrack[] = "MP_calcPixelStructureCrack";
inline constexpr char StructureStone[] = "MP_calcPixelStructureStone";
inline constexpr char StructurePaper[] = "MP_calcPixelStructurePaper";
inline constexpr char StructureMetal[] = "MP_calcPixelStructureMetal";
inline constexpr char StructureWave[] = "MP_calcPixelStructureWave";
inline constexpr char StructurePuzzle[] = "MP_calcPixelStructurePuzzle";
inline constexpr char AddMicroStructure[] = "MP_calcPixelAddMicroStructure";
inline constexpr char LensFlare[] = "MP_calcPixelLensFlare";
inline constexpr char LensGlow[] = "MP_calcPixelLensGlow";
inline constexpr char Rain[] = "MP_calcPixelRain";
inline constexpr char Snow[] = "MP_calcPixelSnow";
inline constexpr char Regenbogen[] = "MP_calcPixelRegenbogen";
inline constexpr char PolarLight[] = "MP_calcPixelPolarLight";
// Its record sets no driver and names only geometry row 5.
inline constexpr char StructureLinen[] = "MP_calcPixelStructureLinen";
} // namespace MP_Kernel

// The nature drivers are in engine/operators/nature/, the structure drivers in
// engine/operators/structure/.
// StructureLinen is named by the registry lists only; nothing runs it by name.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_structureKernels[] = {
    {
        .name = MP_Kernel::Daytime,
        .driver = &MP_calcPixelDaytime,
        .device = MP_cpuOnly(),
        .rows = {.curve = 1, .layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Yeartime,
        .driver = &MP_calcPixelYeartime,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::TiltFog,
        .driver = &MP_calcPixelTiltFog,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Flash,
        .driver = &MP_calcPixelFlash,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Stars,
        .driver = &MP_calcPixelStars,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Reflection,
        .driver = &MP_calcPixelReflection,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Moon,
        .driver = &MP_calcPixelMoon,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LightBorder,
        .driver = &MP_calcPixelLightBorder,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LightWindow,
        .driver = &MP_calcPixelLightWindow,
        .device = MP_cpuOnly(),
        .rows = {.curve = 5, .layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::FaultExposure,
        .driver = &MP_calcPixelFaultExposure,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureTone,
        .driver = &MP_calcPixelStructureTone,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureDust,
        .driver = &MP_calcPixelStructureDust,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureLight,
        .driver = &MP_calcPixelStructureLight,
        .device = MP_cpuOnly(),
        .rows = {.curve = 5, .layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureGlow,
        .driver = &MP_calcPixelStructureGlow,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureLaser,
        .driver = &MP_calcPixelStructureLaser,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureSpot,
        .driver = &MP_calcPixelStructureSpot,
        .device = MP_cpuOnly(),
        .rows = {.layer = 7, .geometry = 8},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureFirework,
        .driver = &MP_calcPixelStructureFirework,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureDouble,
        .driver = &MP_calcPixelStructureDouble,
        .device = MP_cpuOnly(),
        .rows = {.curve = 5, .layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureFilmframe,
        .driver = &MP_calcPixelStructureFilmframe,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureProjection,
        .driver = &MP_calcPixelStructureProjection,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureVignette,
        .driver = &MP_calcPixelStructureVignette,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureCloth,
        .driver = &MP_calcPixelStructureCloth,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureCrack,
        .driver = &MP_calcPixelStructureCrack,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureStone,
        .driver = &MP_calcPixelStructureStone,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructurePaper,
        .driver = &MP_calcPixelStructurePaper,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureMetal,
        .driver = &MP_calcPixelStructureMetal,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureWave,
        .driver = &MP_calcPixelStructureWave,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructurePuzzle,
        .driver = &MP_calcPixelStructurePuzzle,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::AddMicroStructure,
        .driver = &MP_calcPixelAddMicroStructure,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LensFlare,
        .driver = &MP_calcPixelLensFlare,
        .device = MP_cpuOnly(),
        .rows = {.layer = 7, .geometry = 8},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LensGlow,
        .driver = &MP_calcPixelLensGlow,
        .device = MP_cpuOnly(),
        .rows = {.layer = 7, .geometry = 8},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Rain,
        .driver = &MP_calcPixelRain,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Snow,
        .driver = &MP_calcPixelSnow,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Regenbogen,
        .driver = &MP_calcPixelRegenbogen,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::PolarLight,
        .driver = &MP_calcPixelPolarLight,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::StructureLinen,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .runByName = false,
    },
};
