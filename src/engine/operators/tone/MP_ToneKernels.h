/*
 * Gives each kernel of the tone family one spelling of its name, the control layout of the kernels
 * that carry one, and the record the engine looks a kernel up by. A record's name points at its
 * MP_Kernel string and its driver at a function from the included operator headers. Kernels with a
 * control list take their rows from it through MP_rowsOf; the rest name their curve, layer and
 * geometry rows directly. Control rows must match what the drivers read: the iterative tone
 * mapping reads its masking spline from row 5 and lays its result by rows 6 and 7.
 */
#pragma once
// Tone and tone-mapping kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/color/MP_ColorHarmonic.h"
#include "engine/operators/tone/MP_AutoCorrection.h"
#include "engine/operators/tone/MP_Balance.h"
#include "engine/operators/tone/MP_BasicTools.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_ChromaticAberration.h"
#include "engine/operators/tone/MP_CurveCorrection.h"
#include "engine/operators/tone/MP_Gradation.h"
#include "engine/operators/tone/MP_LightShadow.h"
#include "engine/operators/tone/MP_LookComposites.h"
#include "engine/operators/tone/MP_Looks.h"
#include "engine/operators/tone/MP_Percentile.h"
#include "engine/operators/tone/MP_Retinex.h"
#include "engine/operators/tone/MP_TMIterative.h"
#include "engine/operators/tone/MP_ToneMapping.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
// Each string is "MP_calcPixel" followed by the constant's own identifier; the table below holds
// one record per name, in the order the names are declared, 51 in all.
inline constexpr char TMmeandiff[] = "MP_calcPixelTMmeandiff";
inline constexpr char TMmeanlog[] = "MP_calcPixelTMmeanlog";
inline constexpr char TMmeanlin[] = "MP_calcPixelTMmeanlin";
inline constexpr char TMmeanexp[] = "MP_calcPixelTMmeanexp";
// This record and those of TMmeandiff through TMlummeangrad share one shape: an MP_switchedOffTwin
// device, whose argument differs for each of the nine and runs from 1 to 9, a size slider up to
// 500, toneMapping set and filter class 2.
inline constexpr char TMfattal[] = "MP_calcPixelTMfattal";
inline constexpr char TMgradlum[] = "MP_calcPixelTMgradlum";
inline constexpr char TMconstgradlum[] = "MP_calcPixelTMconstgradlum";
// Unlike the other switched-off twins, TMsigmoid's record leaves loopstepFactor unset.
inline constexpr char TMsigmoid[] = "MP_calcPixelTMsigmoid";
inline constexpr char TMlummeangrad[] = "MP_calcPixelTMlummeangrad";
// Its device is MP_deviceTwinWithoutGuideImage rather than a switched-off twin, and like TMsigmoid
// it leaves loopstepFactor unset.
inline constexpr char TMintense[] = "MP_calcPixelTMintense";
// The two iterative kernels run on the CPU only and are filter class 1, where the other tone
// mappings are class 2. Their drivers come from MP_TMIterative.h: TMitercontrast ends each
// iteration with soft detail, TMiterbrillance with soft contrast. Apart from name, driver and
// controls, their two records are identical.
inline constexpr char TMitercontrast[] = "MP_calcPixelTMitercontrast";
inline constexpr char TMiterbrillance[] = "MP_calcPixelTMiterbrillance";
// Polfilter and Pastell name only a geometry row (4) and no layer row. Polfilter, ReduceFog and
// ChromaticAberration are the only records without a control list whose size is a slider.
inline constexpr char Polfilter[] = "MP_calcPixelPolfilter";
inline constexpr char Pastell[] = "MP_calcPixelPastell";
// Records without a control list give their rows as literals. In each one that names both rows,
// geometry is the row after layer; WeighedBW, for example, uses layer 1 and geometry 2.
inline constexpr char WeighedBW[] = "MP_calcPixelWeighedBW";
inline constexpr char HalfWeighedBW[] = "MP_calcPixelHalfWeighedBW";
inline constexpr char WeighedRGB[] = "MP_calcPixelWeighedRGB";
inline constexpr char ReduceFog[] = "MP_calcPixelReduceFog";
inline constexpr char FlattenLuminance[] = "MP_calcPixelFlattenLuminance";
// Its record names no rows at all, while automaticbwpoint's names only geometry row 1.
inline constexpr char bwpoint[] = "MP_calcPixelbwpoint";
// First of the eight records with a neutral function; LightShadow, ColorLightShadow, BasicTools,
// BWcorrection, Whitebalance and both Lagrange gradations also carry one.
inline constexpr char manualbwpoint[] = "MP_calcPixelmanualbwpoint";
inline constexpr char automaticbwpoint[] = "MP_calcPixelautomaticbwpoint";
inline constexpr char ManualRGBpoint[] = "MP_calcPixelManualRGBpoint";
// Layer 4 and geometry 5 here, against layer 2 and geometry 3 for ColorLightShadow, so the two
// kernels' parameter rows are not interchangeable.
inline constexpr char LightShadow[] = "MP_calcPixelLightShadow";
inline constexpr char ColorLightShadow[] = "MP_calcPixelColorLightShadow";
inline constexpr char ExposureValue[] = "MP_calcPixelExposureValue";
inline constexpr char BalanceShadowLight[] = "MP_calcPixelBalanceShadowLight";
inline constexpr char BalanceRGBShadowLight[] = "MP_calcPixelBalanceRGBShadowLight";
// Its driver comes from the colour operators' header, yet it is listed here. Its record has a
// control list like the tone mappings but does not set toneMapping.
inline constexpr char ColorHarmonic[] = "MP_calcPixelColorHarmonic";
// This is the only record with MP_deviceTwin and the only one with a reach function
// (MP_chromaticAberrationRadius); its size slider tops out at 30 instead of 500.
inline constexpr char ChromaticAberration[] = "MP_calcPixelChromaticAberration";
// Names a curve row (3) below its layer and geometry rows 4 and 5; the gradations (curve 0) and
// BleachBypass (curve 2) do the same, with the curve row always lowest.
inline constexpr char BasicTools[] = "MP_calcPixelBasicTools";
inline constexpr char HighlightProtect[] = "MP_calcPixelHighlightProtect";
inline constexpr char HighlightRecover[] = "MP_calcPixelHighlightRecover";
// BWcorrection and AdjustLuminance use the highest layer and geometry rows of the table, 8 and 9.
inline constexpr char BWcorrection[] = "MP_calcPixelBWcorrection";
inline constexpr char ToneCalibrate[] = "MP_calcPixelToneCalibrate";
inline constexpr char AutoRGBTransform[] = "MP_calcPixelAutoRGBTransform";
// Retinex and LumRetinex set toneMapping and have a control list, but their size is fixed rather
// than a slider.
inline constexpr char Retinex[] = "MP_calcPixelRetinex";
inline constexpr char LumRetinex[] = "MP_calcPixelLumRetinex";
inline constexpr char HistogramEqualize[] = "MP_calcPixelHistogramEqualize";
inline constexpr char Whitebalance[] = "MP_calcPixelWhitebalance";
// The only record in the table that leaves size unset; LogGradationLagrange sets a fixed size.
inline constexpr char GradationLagrange[] = "MP_calcPixelGradationLagrange";
inline constexpr char LogGradationLagrange[] = "MP_calcPixelLogGradationLagrange";
inline constexpr char AdjustLuminance[] = "MP_calcPixelAdjustLuminance";
inline constexpr char ColorGradation[] = "MP_calcPixelColorGradation";
inline constexpr char LogColorGradation[] = "MP_calcPixelLogColorGradation";
inline constexpr char DynamicLuminance[] = "MP_calcPixelDynamicLuminance";
inline constexpr char DoubleDynamicLuminance[] = "MP_calcPixelDoubleDynamicLuminance";
// BleachBypass, SinCity, InvSinCity and percentbwpoint leave filterClass unset, as do
// HalfWeighedBW, HighlightProtect, HistogramEqualize, AdjustLuminance and DoubleDynamicLuminance.
inline constexpr char BleachBypass[] = "MP_calcPixelBleachBypass";
inline constexpr char SinCity[] = "MP_calcPixelSinCity";
inline constexpr char InvSinCity[] = "MP_calcPixelInvSinCity";
inline constexpr char percentbwpoint[] = "MP_calcPixelpercentbwpoint";
} // namespace MP_Kernel

// Kernels whose driver is not built yet have a null driver and answer MP_NOTAVAILABLE.

// The controls of the tone-mapping kernels and the colour harmonic: rows, roles, and range
// and default as the operator catalogue offers them. Every kernel of the local tone mapping
// takes the controls of TMfattal, which the built-in catalogue offers; the iterative tone
// mapping and Retinex keep rows they do not read as hidden sliders.
namespace MP_Controls
{
// This is the reference layout of the local tone mappings: sliders on rows 0 to 4, the masking
// curve on row 5, layer on row 6 and geometry on row 7. Each MP_slider gives id, row, label, the
// two bounds and then the default. The record of every kernel built on this struct reads its rows
// from all[] through MP_rowsOf.
struct TMfattal
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 1, "Intensität", 0, 100, 0.65f);
    static constexpr SKernelControl lightCompression =
        MP_slider("lightCompression", 2, "Lichtkompression", 0, 100, 0.25f);
    static constexpr SKernelControl macroDetail = MP_slider("macroDetail", 3, "Makrodetail", 0, 100, 0.5f);
    static constexpr SKernelControl microDetail = MP_slider("microDetail", 4, "Mikrodetail", 0, 100, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    // all[] is built from the members as this struct declares them, so a derived struct that
    // redeclares a member must also redeclare all[], as ToneMappingControls does.
    static constexpr SKernelControl all[] = {radius,  intensity, lightCompression, macroDetail, microDetail,
                                             masking, layer,     geometry};
};
// The package's local tone mappings: TMfattal's controls with a smaller radius.
struct ToneMappingControls : TMfattal
{
    // Hides TMfattal::radius with a default of 0.2 instead of 0.5; intensity and the other names
    // still refer to TMfattal's members.
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.2f);
    // Redeclared because TMfattal::all holds TMfattal's own radius; without it, every kernel
    // derived from here would report the 0.5 default.
    static constexpr SKernelControl all[] = {radius,  intensity, lightCompression, macroDetail, microDetail,
                                             masking, layer,     geometry};
};
// Not derived from TMfattal. Rows 2 to 4 are hidden sliders with default 0, which keeps masking,
// layer and geometry on the rows 5, 6 and 7 that MP_TMIterative.h reads. Because rows 0 to 4 reach
// the tone-mapping step unchanged, these hidden rows pass their stored value there.
struct IterativeToneMappingControls
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 1, 500, 0.5f);
    static constexpr SKernelControl intensity = MP_slider("intensity", 1, "Intensität", 0, 100, 0.65f);
    // MP_hiddenSlider keeps the row in the layout without offering it; each hidden row in this
    // file carries the label "Frei" and default 0.
    static constexpr SKernelControl unused2 = MP_hiddenSlider("unused2", 2, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl unused3 = MP_hiddenSlider("unused3", 3, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl unused4 = MP_hiddenSlider("unused4", 4, "Frei", 0, 100, 0.0f);
    // The iterative drivers read the spline of this row through MP_calcTMiterMasking, which mixes
    // the result with the source at the source luminance.
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {radius,  intensity, unused2, unused3,
                                             unused4, masking,   layer,   geometry};
};
// Three visible sliders, with scales bounded to 1..5, followed by two hidden rows, so that
// masking, layer and geometry keep rows 5 to 7 like the tone mappings.
struct RetinexControls
{
    static constexpr SKernelControl scales = MP_slider("scales", 0, "Stufen", 1, 5, 0.5f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.7f);
    static constexpr SKernelControl range = MP_slider("range", 2, "Reichweite", 0, 100, 0.5f);
    static constexpr SKernelControl unused3 = MP_hiddenSlider("unused3", 3, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl unused4 = MP_hiddenSlider("unused4", 4, "Frei", 0, 100, 0.0f);
    static constexpr SKernelControl masking = MP_curve("masking", 5, "Maskierung", 1, 1);
    static constexpr SKernelControl layer = MP_layer(6);
    static constexpr SKernelControl geometry = MP_geometry(7);
    static constexpr SKernelControl all[] = {scales,  strength, range, unused3,
                                             unused4, masking,  layer, geometry};
};
// Each empty struct gives one kernel its own name under MP_Controls for its record to point at.
// They add nothing, so TMmeandiff::all is ToneMappingControls::all with a radius default of 0.2;
// only TMfattal itself keeps 0.5.
struct TMmeandiff : ToneMappingControls
{
};
struct TMmeanlog : ToneMappingControls
{
};
struct TMmeanlin : ToneMappingControls
{
};
struct TMmeanexp : ToneMappingControls
{
};
struct TMgradlum : ToneMappingControls
{
};
struct TMconstgradlum : ToneMappingControls
{
};
struct TMsigmoid : ToneMappingControls
{
};
struct TMlummeangrad : ToneMappingControls
{
};
struct TMintense : ToneMappingControls
{
};
// Both iterative kernels take the same controls; only their drivers tell them apart.
struct TMitercontrast : IterativeToneMappingControls
{
};
struct TMiterbrillance : IterativeToneMappingControls
{
};
// Retinex and LumRetinex likewise share RetinexControls and its hidden rows 3 and 4.
struct Retinex : RetinexControls
{
};
struct LumRetinex : RetinexControls
{
};
// Nine controls and no masking curve: seven sliders on rows 0 to 6, the layer on row 7 and the
// geometry on row 8, one row later than in the tone mappings.
struct ColorHarmonic
{
    static constexpr SKernelControl reference = MP_slider("reference", 0, "Stimmung", 950, 979, 0.3f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 0.8f);
    static constexpr SKernelControl brightness = MP_slider("brightness", 2, "Helligkeit", 0, 100, 0.5f);
    static constexpr SKernelControl contrast = MP_slider("contrast", 3, "Kontrast", 0, 100, 0.5f);
    static constexpr SKernelControl saturation = MP_slider("saturation", 4, "Sättigung", 0, 100, 0.5f);
    static constexpr SKernelControl sky = MP_slider("sky", 5, "Himmel verändern", 0, 100, 1.0f);
    static constexpr SKernelControl skin = MP_slider("skin", 6, "Haut verändern", 0, 100, 0.5f);
    static constexpr SKernelControl layer = MP_layer(7);
    static constexpr SKernelControl geometry = MP_geometry(8);
    // This row order gives MP_rowsOf layer 7 and geometry 8 for the ColorHarmonic record.
    static constexpr SKernelControl all[] = {reference, strength, brightness, contrast, saturation,
                                             sky,       skin,     layer,      geometry};
};
} // namespace MP_Controls

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_toneKernels[] = {
    {
        .name = MP_Kernel::TMmeandiff,
        .driver = &MP_calcPixelTMmeandiff,
        .device = MP_switchedOffTwin(5),
        .controls = MP_Controls::TMmeandiff::all,
        .rows = MP_rowsOf(MP_Controls::TMmeandiff::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanlog,
        .driver = &MP_calcPixelTMmeanlog,
        .device = MP_switchedOffTwin(2),
        .controls = MP_Controls::TMmeanlog::all,
        .rows = MP_rowsOf(MP_Controls::TMmeanlog::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanlin,
        .driver = &MP_calcPixelTMmeanlin,
        .device = MP_switchedOffTwin(6),
        .controls = MP_Controls::TMmeanlin::all,
        .rows = MP_rowsOf(MP_Controls::TMmeanlin::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanexp,
        .driver = &MP_calcPixelTMmeanexp,
        .device = MP_switchedOffTwin(3),
        .controls = MP_Controls::TMmeanexp::all,
        .rows = MP_rowsOf(MP_Controls::TMmeanexp::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMfattal,
        .driver = &MP_calcPixelTMfattal,
        .device = MP_switchedOffTwin(1),
        .controls = MP_Controls::TMfattal::all,
        .rows = MP_rowsOf(MP_Controls::TMfattal::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMgradlum,
        .driver = &MP_calcPixelTMgradlum,
        .device = MP_switchedOffTwin(7),
        .controls = MP_Controls::TMgradlum::all,
        .rows = MP_rowsOf(MP_Controls::TMgradlum::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMconstgradlum,
        .driver = &MP_calcPixelTMconstgradlum,
        .device = MP_switchedOffTwin(8),
        .controls = MP_Controls::TMconstgradlum::all,
        .rows = MP_rowsOf(MP_Controls::TMconstgradlum::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMsigmoid,
        .driver = &MP_calcPixelTMsigmoid,
        .device = MP_switchedOffTwin(4),
        .controls = MP_Controls::TMsigmoid::all,
        .rows = MP_rowsOf(MP_Controls::TMsigmoid::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMlummeangrad,
        .driver = &MP_calcPixelTMlummeangrad,
        .device = MP_switchedOffTwin(9),
        .controls = MP_Controls::TMlummeangrad::all,
        .rows = MP_rowsOf(MP_Controls::TMlummeangrad::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMintense,
        .driver = &MP_calcPixelTMintense,
        .device = MP_deviceTwinWithoutGuideImage(),
        .controls = MP_Controls::TMintense::all,
        .rows = MP_rowsOf(MP_Controls::TMintense::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMitercontrast,
        .driver = &MP_calcPixelTMitercontrast,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::TMitercontrast::all,
        .rows = MP_rowsOf(MP_Controls::TMitercontrast::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::TMiterbrillance,
        .driver = &MP_calcPixelTMiterbrillance,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::TMiterbrillance::all,
        .rows = MP_rowsOf(MP_Controls::TMiterbrillance::all),
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::Polfilter,
        .driver = &MP_calcPixelPolfilter,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizeSlider(500.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::Pastell,
        .driver = &MP_calcPixelPastell,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::WeighedBW,
        .driver = &MP_calcPixelWeighedBW,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::HalfWeighedBW,
        .driver = &MP_calcPixelHalfWeighedBW,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::WeighedRGB,
        .driver = &MP_calcPixelWeighedRGB,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ReduceFog,
        .driver = &MP_calcPixelReduceFog,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeSlider(500.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::FlattenLuminance,
        .driver = &MP_calcPixelFlattenLuminance,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::bwpoint,
        .driver = &MP_calcPixelbwpoint,
        .device = MP_cpuOnly(),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::manualbwpoint,
        .driver = &MP_calcPixelmanualbwpoint,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralManualBwPoint,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::automaticbwpoint,
        .driver = &MP_calcPixelautomaticbwpoint,
        .device = MP_cpuOnly(),
        .rows = {.geometry = 1},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ManualRGBpoint,
        .driver = &MP_calcPixelManualRGBpoint,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::LightShadow,
        .driver = &MP_calcPixelLightShadow,
        .device = MP_cpuOnly(),
        .rows = {.layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralLightShadow,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ColorLightShadow,
        .driver = &MP_calcPixelColorLightShadow,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralColorLightShadow,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ExposureValue,
        .driver = &MP_calcPixelExposureValue,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BalanceShadowLight,
        .driver = &MP_calcPixelBalanceShadowLight,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::BalanceRGBShadowLight,
        .driver = &MP_calcPixelBalanceRGBShadowLight,
        .device = MP_cpuOnly(),
        .rows = {.layer = 6, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::ColorHarmonic,
        .driver = &MP_calcPixelColorHarmonic,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::ColorHarmonic::all,
        .rows = MP_rowsOf(MP_Controls::ColorHarmonic::all),
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ChromaticAberration,
        .driver = &MP_calcPixelChromaticAberration,
        .device = MP_deviceTwin(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeSlider(30.0f),
        .reach = &MP_chromaticAberrationRadius,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::BasicTools,
        .driver = &MP_calcPixelBasicTools,
        .device = MP_cpuOnly(),
        .rows = {.curve = 3, .layer = 4, .geometry = 5},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralHueSatLum,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::HighlightProtect,
        .driver = &MP_calcPixelHighlightProtect,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::HighlightRecover,
        .driver = &MP_calcPixelHighlightRecover,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::BWcorrection,
        .driver = &MP_calcPixelBWcorrection,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralBWcorrection,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::ToneCalibrate,
        .driver = &MP_calcPixelToneCalibrate,
        .device = MP_cpuOnly(),
        .rows = {.layer = 7, .geometry = 8},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::AutoRGBTransform,
        .driver = &MP_calcPixelAutoRGBTransform,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::Retinex,
        .driver = &MP_calcPixelRetinex,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::Retinex::all,
        .rows = MP_rowsOf(MP_Controls::Retinex::all),
        .size = MP_sizeFixed(0.0f),
        .toneMapping = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LumRetinex,
        .driver = &MP_calcPixelLumRetinex,
        .device = MP_cpuOnly(),
        .controls = MP_Controls::LumRetinex::all,
        .rows = MP_rowsOf(MP_Controls::LumRetinex::all),
        .size = MP_sizeFixed(0.0f),
        .toneMapping = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::HistogramEqualize,
        .driver = &MP_calcPixelHistogramEqualize,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::Whitebalance,
        .driver = &MP_calcPixelWhitebalance,
        .device = MP_cpuOnly(),
        .rows = {.layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralWhitebalance,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::GradationLagrange,
        .driver = &MP_calcPixelGradationLagrange,
        .device = MP_cpuOnly(),
        .rows = {.curve = 0, .layer = 1, .geometry = 2},
        .neutral = &MP_neutralGradation,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LogGradationLagrange,
        .driver = &MP_calcPixelLogGradationLagrange,
        .device = MP_cpuOnly(),
        .rows = {.curve = 0, .layer = 1, .geometry = 2},
        .size = MP_sizeFixed(0.0f),
        .neutral = &MP_neutralGradation,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::AdjustLuminance,
        .driver = &MP_calcPixelAdjustLuminance,
        .device = MP_cpuOnly(),
        .rows = {.layer = 8, .geometry = 9},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::ColorGradation,
        .driver = &MP_calcPixelColorGradation,
        .device = MP_cpuOnly(),
        .rows = {.curve = 0, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LogColorGradation,
        .driver = &MP_calcPixelLogColorGradation,
        .device = MP_cpuOnly(),
        .rows = {.curve = 0, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::DynamicLuminance,
        .driver = &MP_calcPixelDynamicLuminance,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::DoubleDynamicLuminance,
        .driver = &MP_calcPixelDoubleDynamicLuminance,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::BleachBypass,
        .driver = &MP_calcPixelBleachBypass,
        .device = MP_cpuOnly(),
        .rows = {.curve = 2, .layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::SinCity,
        .driver = &MP_calcPixelSinCity,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::InvSinCity,
        .driver = &MP_calcPixelInvSinCity,
        .device = MP_cpuOnly(),
        .rows = {.layer = 2, .geometry = 3},
        .size = MP_sizeFixed(0.0f),
    },
    {
        .name = MP_Kernel::percentbwpoint,
        .driver = &MP_calcPixelpercentbwpoint,
        .device = MP_cpuOnly(),
        .rows = {.layer = 3, .geometry = 4},
        .size = MP_sizeFixed(0.0f),
    },
};
