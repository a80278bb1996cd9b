/*
 * Spells every detail and colour kernel's name once, declares the control sets of the kernels that
 * list their controls, and gathers one SKernelDescriptor per kernel into MP_detailKernels. Each
 * record ties a name to its driver, a device rule, its parameter rows for curve, layer and
 * geometry, a size rule and, for some, a neutral test and filter class. Records with a control set
 * take their rows through MP_rowsOf from those controls. The other records spell their rows by
 * hand, and these must match the rows their drivers read. MP_Kernel and the table list the same
 * kernels in the same order, one record per name.
 */
#pragma once
// Detail and colour kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/MP_KernelRegistry.h"
#include "engine/operators/color/MP_ColorMix.h"
#include "engine/operators/color/MP_ColorSpace.h"
#include "engine/operators/color/MP_ColorStyles.h"
#include "engine/operators/color/MP_Hue.h"
#include "engine/operators/color/MP_SoftContrast.h"
#include "engine/operators/detail/MP_Aura.h"
#include "engine/operators/detail/MP_Bloom.h"
#include "engine/operators/detail/MP_ChromaContour.h"
#include "engine/operators/detail/MP_ColorIntensity.h"
#include "engine/operators/detail/MP_Exposure.h"
#include "engine/operators/detail/MP_GradientSharpen.h"
#include "engine/operators/detail/MP_LocalContrast.h"
#include "engine/operators/detail/MP_RGBTransform.h"
#include "engine/operators/detail/MP_Sharpen.h"
#include "engine/operators/detail/MP_Smooth.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is the driver's own function name. OriginalBlend's record is the only one with
// needsOriginal set. It has a curve row 1 and a geometry row 3 but no layer row.
inline constexpr char OriginalBlend[] = "MP_calcPixelOriginalBlend";
// Its record takes its rows from its single control, the exposure slider on row 0.
inline constexpr char SyntheticExposePicture[] = "MP_calcPixelSyntheticExposePicture";
// Its rows come from two sliders, from on row 0 and to on row 1.
inline constexpr char ReExposePicture[] = "MP_calcPixelReExposePicture";
// Its record sizes by a slider up to 500, tests neutrality with MP_neutralP1P2, and takes rows 0
// to 3 from its four controls.
inline constexpr char LocalWhitebalance[] = "MP_calcPixelLocalWhitebalance";
// The driver reads its masking curve from row 1 and opens its pass with layer row 2 and geometry
// row 3. The record's rows repeat these numbers, so a change to either needs the same change in
// the other.
inline constexpr char ColorIntensity[] = "MP_calcPixelColorIntensity";
// Same driver path and rows as ColorIntensity. Its record is CPU only, while ColorIntensity's
// device rule is MP_switchedOffTwin with a force-CPU flag.
inline constexpr char ColorVibrance[] = "MP_calcPixelColorVibrance";
// Its record has only a geometry row, 3, and its own neutral test.
inline constexpr char ColorMix[] = "MP_calcPixelColorMix";
// It has a curve, a layer and a geometry row and its own neutral test, unlike ColorTint, which has
// no layer row and uses MP_neutralP0P2.
inline constexpr char ColorTemperature[] = "MP_calcPixelColorTemperature";
inline constexpr char ColorTint[] = "MP_calcPixelColorTint";
// Its record has only geometry row 5 and a slider size up to 500.
inline constexpr char ChannelSmooth[] = "MP_calcPixelChannelSmooth";
inline constexpr char ImageSmooth[] = "MP_calcPixelImageSmooth";
// One of three records marked wholeImage, with ChromaticZoom and GaussAura.
inline constexpr char GaussSmooth[] = "MP_calcPixelGaussSmooth";
// Its record sets no driver. The function is given as variantDriver with takesVariant set.
inline constexpr char GaussAura[] = "MP_calcPixelGaussAura";
// Slider-sized with curve row 2 and geometry row 4 but no layer row.
inline constexpr char VeilingGlare[] = "MP_calcPixelVeilingGlare";
inline constexpr char LocalContrast[] = "MP_calcPixelLocalContrast";
// Its rows 7, 8 and 9 are the highest curve, layer and geometry rows among the records that have a
// curve row.
inline constexpr char MaskLocalContrast[] = "MP_calcPixelMaskLocalContrast";
// The three kernels of MP_ChromaContour share curve row 2, layer row 3 and geometry row 4.
// LocalContour and ColorContrast are slider-sized up to 500, since they work on a radius.
// BalanceChroma has a fixed size of 0.
inline constexpr char LocalContour[] = "MP_calcPixelLocalContour";
// Its neutral test is MP_neutralLocalContrast, shared with LocalContrast, while LocalContour uses
// MP_neutralSoftContrast.
inline constexpr char ColorContrast[] = "MP_calcPixelColorContrast";
// Its record has no neutral test and uses MP_deviceTwin without a force-CPU flag.
inline constexpr char BalanceChroma[] = "MP_calcPixelBalanceChroma";
// Its rows come from the six ImageBloom controls, and its neutral test is MP_neutralP1P4.
inline constexpr char ImageBloom[] = "MP_calcPixelImageBloom";
// Its rows come from the NeonLight controls. The record has a fixed size and no neutral test.
inline constexpr char NeonLight[] = "MP_calcPixelNeonLight";
// Sharpen and SubSharpen are the only records with a fixed size other than 0, namely 1.
inline constexpr char Sharpen[] = "MP_calcPixelSharpen";
inline constexpr char SubSharpen[] = "MP_calcPixelSubSharpen";
// HSL has curve row 3, while AdjustHSL has only layer 5 and geometry 6.
inline constexpr char HSL[] = "MP_calcPixelHSL";
inline constexpr char AdjustHSL[] = "MP_calcPixelAdjustHSL";
// HueShift and HueExpose share rows 6 and 7 and the neutral test MP_neutralHueShift.
inline constexpr char HueShift[] = "MP_calcPixelHueShift";
inline constexpr char HueExpose[] = "MP_calcPixelHueExpose";
// Layer row 9 and geometry row 10 are the highest rows in the table.
inline constexpr char RGBTransform[] = "MP_calcPixelRGBTransform";
// The two gradient kernels are the only ones sized by a slider up to 50 instead of 500.
inline constexpr char GradientHDSharpen[] = "MP_calcPixelGradientHDSharpen";
inline constexpr char GradientSoften[] = "MP_calcPixelGradientSoften";
// The driver reads its six hue weights from rows 0 to 5 and opens its pass with layer 6 and
// geometry 7, which its record repeats.
inline constexpr char Greyscale[] = "MP_calcPixelGreyscale";
// The driver reads hue, amount and loss from rows 0 to 2 and opens its pass with layer 3 and
// geometry 4, as its record states.
inline constexpr char ColorFilter[] = "MP_calcPixelColorFilter";
// Only a geometry row, 1.
inline constexpr char Negative[] = "MP_calcPixelNegative";
inline constexpr char GammaColor[] = "MP_calcPixelGammaColor";
inline constexpr char SigmoidColor[] = "MP_calcPixelSigmoidColor";
// Its record spells its curve row as 0.
inline constexpr char Sepia[] = "MP_calcPixelSepia";
inline constexpr char ColorBalance[] = "MP_calcPixelColorBalance";
inline constexpr char ColorExchange[] = "MP_calcPixelColorExchange";
// ColorPalette and ColorSpectrum share MP_neutralPalette. ColorSpectrum has geometry row 9 and no
// layer row.
inline constexpr char ColorPalette[] = "MP_calcPixelColorPalette";
inline constexpr char ColorSpectrum[] = "MP_calcPixelColorSpectrum";
// Marked wholeImage.
inline constexpr char ChromaticZoom[] = "MP_calcPixelChromaticZoom";
// Its record names no rows, no neutral test and no filter class.
inline constexpr char ColorSpaceConversion[] = "MP_calcPixelColorSpaceConversion";
// SoftContrast and SoftDetail share rows 2 to 4 and MP_neutralSoftContrast.
inline constexpr char SoftContrast[] = "MP_calcPixelSoftContrast";
inline constexpr char LuminanceContrast[] = "MP_calcPixelLuminanceContrast";
inline constexpr char SoftDetail[] = "MP_calcPixelSoftDetail";
inline constexpr char SoftContour[] = "MP_calcPixelSoftContour";
inline constexpr char SoftRGBContrast[] = "MP_calcPixelSoftRGBContrast";
// Its geometry row is 8, after curve row 2, with no layer row.
inline constexpr char SoftBorderlight[] = "MP_calcPixelSoftBorderlight";
// Its neutral test is MP_neutralP0P1.
inline constexpr char RedEyes[] = "MP_calcPixelRedEyes";
} // namespace MP_Kernel

// Kernels whose driver is not built yet have a null driver and answer MP_NOTAVAILABLE.

// The controls of the kernels declared so far: rows, roles, and range and default as the
// catalogue offers them (these three are reached by name only).
namespace MP_Controls
{
// The exposure value a picture is brightened or darkened by.
struct SyntheticExposePicture
{
    // Row 0, range 0 to 1 and default 0.5, with no label, unlike the labelled sliders of
    // ImageBloom and NeonLight.
    static constexpr SKernelControl exposure = MP_slider("exposure", 0, nullptr, 0, 1, 0.5f);
    // The record reads both its controls and, through MP_rowsOf, its rows from this array.
    static constexpr SKernelControl all[] = {exposure};
};
// From one exposure value to another.
struct ReExposePicture
{
    static constexpr SKernelControl from = MP_slider("from", 0, nullptr, 0, 1, 0.5f);
    // The second slider takes row 1 with the same range and default as from.
    static constexpr SKernelControl to = MP_slider("to", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl all[] = {from, to};
};
// Two sliders on rows 0 and 1, then the layer and geometry controls on rows 2 and 3.
struct LocalWhitebalance
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, nullptr, 0, 1, 0.5f);
    static constexpr SKernelControl layer = MP_layer(2);
    static constexpr SKernelControl geometry = MP_geometry(3);
    static constexpr SKernelControl all[] = {radius, strength, layer, geometry};
};
// The bloom and the neon light, reached by name.
struct ImageBloom
{
    // Row 0 with a range of 1 to 500. The upper end equals the 500 of the record's MP_sizeSlider.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.25f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.7f);
    // Row 2 with a range of 1000 to 16500.
    static constexpr SKernelControl temperature =
        MP_slider("temperature", 2, "Farbtemperatur", 1000, 16500, 0.3f);
    // The masking curve takes row 3, ahead of layer row 4 and geometry row 5.
    static constexpr SKernelControl masking = MP_curve("masking", 3, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    // The array lists the controls in row order 0 to 5.
    static constexpr SKernelControl all[] = {radius, strength, temperature, masking, layer, geometry};
};
// Three sliders on rows 0 to 2, a colour on row 3, then layer and geometry on rows 4 and 5.
struct NeonLight
{
    static constexpr SKernelControl glow = MP_slider("glow", 0, "Leuchtkraft", 0, 100, 0.6f);
    static constexpr SKernelControl reach = MP_slider("reach", 1, "Reichweite", 0, 100, 0.3f);
    static constexpr SKernelControl hardness = MP_slider("hardness", 2, "Härte", 0, 100, 0.2f);
    // A colour control on row 3 with the three components 1.0, 0.75 and 0.5.
    static constexpr SKernelControl colour = MP_colour("colour", 3, "Farbe", 1.0f, 0.75f, 0.5f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    // The array lists the controls in row order, and the record's rows follow from it.
    static constexpr SKernelControl all[] = {glow, reach, hardness, colour, layer, geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_detailKernels[] = {
    {
        .name = MP_Kernel::OriginalBlend,
        .driver = &MP_calcPixelOriginalBlend,
        .device = MP_cpuOnly(),
        .rows = {.curve = 1, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .needsOriginal = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SyntheticExposePicture,
        .driver = &MP_calcPixelSyntheticExposePicture,
        .device = MP_deviceTwin(MP_FORCECPU_SyntheticExposePicture),
        .controls = MP_Controls::SyntheticExposePicture::all,
        .rows = MP_rowsOf(MP_Controls::SyntheticExposePicture::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ReExposePicture,
        .driver = &MP_calcPixelReExposePicture,
        .device = MP_deviceTwin(MP_FORCECPU_ReExposePicture),
        .controls = MP_Controls::ReExposePicture::all,
        .rows = MP_rowsOf(MP_Controls::ReExposePicture::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::LocalWhitebalance,
        .driver = &MP_calcPixelLocalWhitebalance,
        .device = MP_switchedOffTwin(31),
        .controls = MP_Controls::LocalWhitebalance::all,
        .rows = MP_rowsOf(MP_Controls::LocalWhitebalance::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralP1P2,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorIntensity,
        .driver = &MP_calcPixelColorIntensity,
        .device = MP_switchedOffTwin(30, MP_FORCECPU_ColorIntensity),
        .rows = {.curve = 1, .layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorVibrance,
        .driver = &MP_calcPixelColorVibrance,
        .device = MP_cpuOnly(),
        .rows = {.curve = 1, .layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorMix,
        .driver = &MP_calcPixelColorMix,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorMix,
    },
    {
        .name = MP_Kernel::ColorTemperature,
        .driver = &MP_calcPixelColorTemperature,
        .device = MP_cpuOnly(),
        .rows = {.curve = 1, .layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorTemperature,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorTint,
        .driver = &MP_calcPixelColorTint,
        .device = MP_cpuOnly(),
        .rows = {.curve = 1, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralP0P2,
    },
    {
        .name = MP_Kernel::ChannelSmooth,
        .driver = &MP_calcPixelChannelSmooth,
        .device = MP_switchedOffTwin(27),
        .rows = {.geometry = 5},
        .size = MP_sizeSlider(500.0f),
    },
    {
        .name = MP_Kernel::ImageSmooth,
        .driver = &MP_calcPixelImageSmooth,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralP1P3,
    },
    {
        .name = MP_Kernel::GaussSmooth,
        .driver = &MP_calcPixelGaussSmooth,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::GaussAura,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
        .takesVariant = true,
        .variantDriver = &MP_calcPixelGaussAura,
    },
    {
        .name = MP_Kernel::VeilingGlare,
        .driver = &MP_calcPixelVeilingGlare,
        .device = MP_switchedOffTwin(26),
        .rows = {.curve = 2, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LocalContrast,
        .driver = &MP_calcPixelLocalContrast,
        .device = MP_switchedOffTwin(25),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralLocalContrast,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::MaskLocalContrast,
        .driver = &MP_calcPixelMaskLocalContrast,
        .device = MP_cpuOnly(),
        .rows = {.curve = 7, .layer = 8, .geometry = 9},
        .size = MP_sizeSlider(500.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LocalContour,
        .driver = &MP_calcPixelLocalContour,
        .device = MP_switchedOffTwin(24),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralSoftContrast,
    },
    {
        .name = MP_Kernel::ColorContrast,
        .driver = &MP_calcPixelColorContrast,
        .device = MP_switchedOffTwin(23),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralLocalContrast,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BalanceChroma,
        .driver = &MP_calcPixelBalanceChroma,
        .device = MP_deviceTwin(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ImageBloom,
        .driver = &MP_calcPixelImageBloom,
        .device = MP_switchedOffTwin(21),
        .controls = MP_Controls::ImageBloom::all,
        .rows = MP_rowsOf(MP_Controls::ImageBloom::all),
        .size = MP_sizeSlider(500.0f),
        .neutral = &MP_neutralP1P4,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::NeonLight,
        .driver = &MP_calcPixelNeonLight,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::NeonLight::all,
        .rows = MP_rowsOf(MP_Controls::NeonLight::all),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Sharpen,
        .driver = &MP_calcPixelSharpen,
        .device = MP_switchedOffTwin(20, MP_FORCECPU_Sharpen),
        .rows = {.curve = 1, .geometry = 3},
        .size = MP_sizeFixed(1.0f),
        .neutral = &MP_neutralP0P2,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SubSharpen,
        .driver = &MP_calcPixelSubSharpen,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 2},
        .size = MP_sizeFixed(1.0f),
    },
    {
        .name = MP_Kernel::HSL,
        .driver = &MP_calcPixelHSL,
        .device = MP_cpuOnly(),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueSatLum,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::AdjustHSL,
        .driver = &MP_calcPixelAdjustHSL,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::HueShift,
        .driver = &MP_calcPixelHueShift,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueShift,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::HueExpose,
        .driver = &MP_calcPixelHueExpose,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueShift,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::RGBTransform,
        .driver = &MP_calcPixelRGBTransform,
        .device = MP_cpuOnly(),
        .rows = {.layer = 9, .geometry = 10},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::GradientHDSharpen,
        .driver = &MP_calcPixelGradientHDSharpen,
        .device = MP_cpuOnly(),
        .rows = {.curve = 4, .layer = 5, .geometry = 6},
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::GradientSoften,
        .driver = &MP_calcPixelGradientSoften,
        .device = MP_cpuOnly(),
        .rows = {.curve = 4, .layer = 5, .geometry = 6},
        .size = MP_sizeSlider(50.0f),
    },
    {
        .name = MP_Kernel::Greyscale,
        .driver = &MP_calcPixelGreyscale,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorFilter,
        .driver = &MP_calcPixelColorFilter,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Negative,
        .driver = &MP_calcPixelNegative,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 1},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::GammaColor,
        .driver = &MP_calcPixelGammaColor,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SigmoidColor,
        .driver = &MP_calcPixelSigmoidColor,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Sepia,
        .driver = &MP_calcPixelSepia,
        .device = MP_cpuOnly(),
        .rows = {.curve = 0, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorBalance,
        .driver = &MP_calcPixelColorBalance,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorBalance,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorExchange,
        .driver = &MP_calcPixelColorExchange,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorPalette,
        .driver = &MP_calcPixelColorPalette,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralPalette,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorSpectrum,
        .driver = &MP_calcPixelColorSpectrum,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 9},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralPalette,
    },
    {
        .name = MP_Kernel::ChromaticZoom,
        .driver = &MP_calcPixelChromaticZoom,
        .wholeImage = true,
        .device = MP_cpuOnly(),
        .rows = {.layer = 5, .geometry = 6},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorSpaceConversion,
        .driver = &MP_calcPixelColorSpaceConversion,
        .device = MP_deviceTwin(MP_FORCECPU_ColorSpaceConversion),
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SoftContrast,
        .driver = &MP_calcPixelSoftContrast,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralSoftContrast,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LuminanceContrast,
        .driver = &MP_calcPixelLuminanceContrast,
        .device = MP_cpuOnly(),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::SoftDetail,
        .driver = &MP_calcPixelSoftDetail,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralSoftContrast,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::SoftContour,
        .driver = &MP_calcPixelSoftContour,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SoftRGBContrast,
        .driver = &MP_calcPixelSoftRGBContrast,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralSoftRGBContrast,
    },
    {
        .name = MP_Kernel::SoftBorderlight,
        .driver = &MP_calcPixelSoftBorderlight,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .geometry = 8},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::RedEyes,
        .driver = &MP_calcPixelRedEyes,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 2},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralP0P1,
        .filterClass = 2,
    },
};
