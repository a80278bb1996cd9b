/*
 * Names each kernel of the effect, enhancement and mask family in MP_Kernel and gives one
 * SKernelDescriptor per kernel in MP_effectKernels, in the same order as the names. Each string is
 * the identifier of the driver that its record points to. A record sets where the kernel may run
 * (MP_cpuOnly, or MP_switchedOffTwin with a number), which parameter rows hold the curve, layer
 * and geometry, a size rule (fixed, slider or preview with a figure), and optionally wholeImage,
 * mask, a neutral check and a filter class. Fields a record leaves out keep the defaults of
 * SKernelDescriptor.
 */
#pragma once
// Effect, enhancement and mask kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/effect/MP_CombinedPrePass.h"
#include "engine/operators/effect/MP_DirBlur.h"
#include "engine/operators/effect/MP_Enhance.h"
#include "engine/operators/effect/MP_Focus.h"
#include "engine/operators/effect/MP_Grain.h"
#include "engine/operators/effect/MP_LightTuner.h"
#include "engine/operators/effect/MP_TiltShift.h"
#include "engine/operators/effect/MP_Vignette.h"
#include "engine/operators/mask/MP_MaskOperators.h"
#include "engine/operators/geometry/MP_Geometry.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// The CombinedPrePass record runs on the CPU only, has fixed size 2 and names no parameter rows.
inline constexpr char CombinedPrePass[] = "MP_calcPixelCombinedPrePass";
// The RAWGeometry record is marked wholeImage, has fixed size 0 and names no rows.
inline constexpr char RAWGeometry[] = "MP_calcPixelRAWGeometry";
// Enhance is the only one of the three enhancement records with a curve row (row 3). It and
// ColorEnhance read geometry from row 5 and have filter class 2. All three use a slider size of
// 500 and MP_switchedOffTwin, with 36, 35 and 34.
inline constexpr char Enhance[] = "MP_calcPixelEnhance";
inline constexpr char ColorEnhance[] = "MP_calcPixelColorEnhance";
// The ArtworkEnhance record reads geometry from row 3 and sets no filter class.
inline constexpr char ArtworkEnhance[] = "MP_calcPixelArtworkEnhance";
// Every mask record, from this one to MaskGrass, sets mask, runs on the CPU only and has fixed
// size 1. Each puts its geometry row directly after its layer row, as MP_effectRowsBlend expects.
// MaskRemove is the only one that starts at layer row 0 and geometry row 1.
inline constexpr char MaskRemove[] = "MP_calcPixelMaskRemove";
// MaskDetail and MaskNonDetail share layer row 5, geometry row 6 and filter class 1.
inline constexpr char MaskDetail[] = "MP_calcPixelMaskDetail";
inline constexpr char MaskNonDetail[] = "MP_calcPixelMaskNonDetail";
// MaskLuminance, MaskSaturation and the three channel masks are the only mask records with filter
// class 2. Every other mask record has class 1.
inline constexpr char MaskLuminance[] = "MP_calcPixelMaskLuminance";
inline constexpr char MaskSaturation[] = "MP_calcPixelMaskSaturation";
// MaskColor and MaskMinMax are the mask records that put their layer on row 6 and geometry on row
// 7.
inline constexpr char MaskColor[] = "MP_calcPixelMaskColor";
// Highlights, midtones and shadows use the same rows (layer 5, geometry 6) and filter class 1.
inline constexpr char MaskHighlights[] = "MP_calcPixelMaskHighlights";
inline constexpr char MaskMidtones[] = "MP_calcPixelMaskMidtones";
inline constexpr char MaskShadows[] = "MP_calcPixelMaskShadows";
// The three channel masks share one set of settings and differ only in name and driver.
inline constexpr char MaskChannelR[] = "MP_calcPixelMaskChannelR";
inline constexpr char MaskChannelG[] = "MP_calcPixelMaskChannelG";
inline constexpr char MaskChannelB[] = "MP_calcPixelMaskChannelB";
inline constexpr char MaskMinMax[] = "MP_calcPixelMaskMinMax";
// MaskGradation keeps layer row 5 and geometry row 6. MaskGradient, MaskVignette, MaskSkin,
// MaskProtectSkin and MaskGrass drop to layer row 4 and geometry row 5.
inline constexpr char MaskGradation[] = "MP_calcPixelMaskGradation";
inline constexpr char MaskGradient[] = "MP_calcPixelMaskGradient";
inline constexpr char MaskVignette[] = "MP_calcPixelMaskVignette";
inline constexpr char MaskSkin[] = "MP_calcPixelMaskSkin";
inline constexpr char MaskProtectSkin[] = "MP_calcPixelMaskProtectSkin";
// MaskSky uses layer row 5 and geometry row 6, unlike MaskGrass next to it, which uses rows 4 and
// 5.
inline constexpr char MaskSky[] = "MP_calcPixelMaskSky";
inline constexpr char MaskGrass[] = "MP_calcPixelMaskGrass";
// The three grain records run on the CPU only with fixed size 0. AddGrain is the only one with a
// neutral check, MP_neutralP0P3, and uses layer row 3 and geometry row 4. FractalGrain uses rows 4
// and 5 with no filter class, and AnalogGrain uses rows 6 and 7 with class 2.
inline constexpr char AddGrain[] = "MP_calcPixelAddGrain";
inline constexpr char FractalGrain[] = "MP_calcPixelFractalGrain";
inline constexpr char AnalogGrain[] = "MP_calcPixelAnalogGrain";
// Vignette and CenterLight are both wholeImage with fixed size 0. Only Vignette names a layer row
// (5) and a filter class. CenterLight names just geometry row 5.
inline constexpr char Vignette[] = "MP_calcPixelVignette";
inline constexpr char CenterLight[] = "MP_calcPixelCenterLight";
// The Focus record is wholeImage with MP_switchedOffTwin(19), geometry row 4, a slider size of 500
// and filter class 2.
inline constexpr char Focus[] = "MP_calcPixelFocus";
// BokehBlur and BokehLight have identical records: CPU only, geometry row 6, fixed size 256.
// Neither is wholeImage.
inline constexpr char BokehBlur[] = "MP_calcPixelBokehBlur";
inline constexpr char BokehLight[] = "MP_calcPixelBokehLight";
// TiltShift, TiltColor and TiltGamma are all wholeImage. Only TiltShift uses a slider size (500)
// and MP_switchedOffTwin(18). The other two are CPU only with fixed size 0 and filter class 2.
// TiltGamma reads geometry from row 4 instead of row 5.
inline constexpr char TiltShift[] = "MP_calcPixelTiltShift";
inline constexpr char TiltColor[] = "MP_calcPixelTiltColor";
inline constexpr char TiltGamma[] = "MP_calcPixelTiltGamma";
// LightTuner and SoftRelief both use a slider size of 50, with geometry rows 4 and 7. Only
// LightTuner has MP_switchedOffTwin(17) and filter class 2.
inline constexpr char LightTuner[] = "MP_calcPixelLightTuner";
inline constexpr char SoftRelief[] = "MP_calcPixelSoftRelief";
// AddReflector is the only record outside the directional blurs that uses a preview size, with the
// figure 25. It reads geometry from row 3 and uses MP_switchedOffTwin(14).
inline constexpr char AddReflector[] = "MP_calcPixelAddReflector";
// DirBlur's record gives curve row 2 and geometry row 4, the rows described in MP_DirBlur.h. Its
// layer row 3 follows as the row before geometry. It is wholeImage with a preview size of 500 and
// MP_switchedOffTwin(12).
inline constexpr char DirBlur[] = "MP_calcPixelDirBlur";
// HorBlur and VerBlur repeat DirBlur's rows, wholeImage flag and preview size of 500, but run on
// the CPU only.
inline constexpr char HorBlur[] = "MP_calcPixelHorBlur";
inline constexpr char VerBlur[] = "MP_calcPixelVerBlur";
// DirSharpen keeps DirBlur's rows, wholeImage flag and preview size of 500, with
// MP_switchedOffTwin(11).
inline constexpr char DirSharpen[] = "MP_calcPixelDirSharpen";
// RadialBlur names no curve row and reads geometry from row 3, leaving row 2 for its layer, as in
// MP_DirBlur.h. It is the only record with a slider size of 200, uses MP_switchedOffTwin(10), and
// has the neutral check MP_neutralRadialBlur.
inline constexpr char RadialBlur[] = "MP_calcPixelRadialBlur";
} // namespace MP_Kernel

// A record without a driver answers MP_NOTAVAILABLE.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_effectKernels[] = {
    {
        .name = MP_Kernel::CombinedPrePass,
        .driver = &MP_calcPixelCombinedPrePass,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(2.0f),
    },
    {
        .name = MP_Kernel::RAWGeometry,
        .driver = &MP_calcPixelRAWGeometry,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Enhance,
        .driver = &MP_calcPixelEnhance,
        .device = MP_switchedOffTwin(36),
        .rows = {.curve = 3, .geometry = 5},
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorEnhance,
        .driver = &MP_calcPixelColorEnhance,
        .device = MP_switchedOffTwin(35),
        .rows = {.geometry = 5},
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ArtworkEnhance,
        .driver = &MP_calcPixelArtworkEnhance,
        .device = MP_switchedOffTwin(34),
        .rows = {.geometry = 3},
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::MaskRemove,
        .driver = &MP_calcPixelMaskRemove,
        .device = MP_cpuOnly(),
        .rows = {.layer = 0, .geometry = 1},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskDetail,
        .driver = &MP_calcPixelMaskDetail,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskNonDetail,
        .driver = &MP_calcPixelMaskNonDetail,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskLuminance,
        .driver = &MP_calcPixelMaskLuminance,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskSaturation,
        .driver = &MP_calcPixelMaskSaturation,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskColor,
        .driver = &MP_calcPixelMaskColor,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskHighlights,
        .driver = &MP_calcPixelMaskHighlights,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskMidtones,
        .driver = &MP_calcPixelMaskMidtones,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskShadows,
        .driver = &MP_calcPixelMaskShadows,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskChannelR,
        .driver = &MP_calcPixelMaskChannelR,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskChannelG,
        .driver = &MP_calcPixelMaskChannelG,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskChannelB,
        .driver = &MP_calcPixelMaskChannelB,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::MaskMinMax,
        .driver = &MP_calcPixelMaskMinMax,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskGradation,
        .driver = &MP_calcPixelMaskGradation,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskGradient,
        .driver = &MP_calcPixelMaskGradient,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskVignette,
        .driver = &MP_calcPixelMaskVignette,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskSkin,
        .driver = &MP_calcPixelMaskSkin,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskProtectSkin,
        .driver = &MP_calcPixelMaskProtectSkin,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskSky,
        .driver = &MP_calcPixelMaskSky,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskGrass,
        .driver = &MP_calcPixelMaskGrass,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(1.0f),
        .mask = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::AddGrain,
        .driver = &MP_calcPixelAddGrain,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralP0P3,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::FractalGrain,
        .driver = &MP_calcPixelFractalGrain,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::AnalogGrain,
        .driver = &MP_calcPixelAnalogGrain,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Vignette,
        .driver = &MP_calcPixelVignette,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::CenterLight,
        .driver = &MP_calcPixelCenterLight,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 5},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Focus,
        .driver = &MP_calcPixelFocus,
        .wholeImage = true,
        .device = MP_switchedOffTwin(19),
        .rows = {.geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BokehBlur,
        .driver = &MP_calcPixelBokehBlur,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 6},
        .size = MP_sizeFixed(256.0f),
    },
    {
        .name = MP_Kernel::BokehLight,
        .driver = &MP_calcPixelBokehLight,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 6},
        .size = MP_sizeFixed(256.0f),
    },
    {
        .name = MP_Kernel::TiltShift,
        .driver = &MP_calcPixelTiltShift,
        .wholeImage = true,
        .device = MP_switchedOffTwin(18),
        .rows = {.geometry = 5},
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::TiltColor,
        .driver = &MP_calcPixelTiltColor,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TiltGamma,
        .driver = &MP_calcPixelTiltGamma,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LightTuner,
        .driver = &MP_calcPixelLightTuner,
        .device = MP_switchedOffTwin(17),
        .rows = {.geometry = 4},
        .size = MP_sizeSlider(50.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SoftRelief,
        .driver = &MP_calcPixelSoftRelief,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 7},
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::AddReflector,
        .driver = &MP_calcPixelAddReflector,
        .device = MP_switchedOffTwin(14),
        .rows = {.geometry = 3},
        .size = MP_sizePreview(25.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DirBlur,
        .driver = &MP_calcPixelDirBlur,
        .wholeImage = true,
        .device = MP_switchedOffTwin(12),
        .rows = {.curve = 2, .geometry = 4},
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::HorBlur,
        .driver = &MP_calcPixelHorBlur,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .geometry = 4},
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::VerBlur,
        .driver = &MP_calcPixelVerBlur,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .geometry = 4},
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::DirSharpen,
        .driver = &MP_calcPixelDirSharpen,
        .wholeImage = true,
        .device = MP_switchedOffTwin(11),
        .rows = {.curve = 2, .geometry = 4},
        .size = MP_sizePreview(500.0f),
    },
    {
        .name = MP_Kernel::RadialBlur,
        .driver = &MP_calcPixelRadialBlur,
        .wholeImage = true,
        .device = MP_switchedOffTwin(10),
        .rows = {.geometry = 3},
        .size = MP_sizeSlider(200.0f),
        .neutral = &MP_neutralRadialBlur,
    },
};
