#pragma once
// Tone and tone-mapping kernels: their names and descriptors.

#include "engine/MP_KernelActivity.h"
#include "engine/MP_KernelDescriptor.h"
#include "engine/operators/color/MP_ColorHarmonic.h"
#include "engine/operators/tone/MP_AutoCorrection.h"
#include "engine/operators/tone/MP_Balance.h"
#include "engine/operators/tone/MP_BasicTools.h"
#include "engine/operators/tone/MP_BwPoint.h"
#include "engine/operators/tone/MP_Gradation.h"
#include "engine/operators/tone/MP_LightShadow.h"
#include "engine/operators/tone/MP_LookComposites.h"
#include "engine/operators/tone/MP_Looks.h"
#include "engine/operators/tone/MP_Percentile.h"
#include "engine/operators/tone/MP_ChromaticAberration.h"
#include "engine/operators/tone/MP_CurveCorrection.h"
#include "engine/operators/tone/MP_ToneMapping.h"
#include "engine/operators/tone/MP_Retinex.h"
#include "engine/operators/tone/MP_TMIterative.h"

// The kernels' names, the only place they are spelt.
namespace MP_Kernel
{
inline constexpr char TMmeandiff[] = "MP_calcPixelTMmeandiff";
inline constexpr char TMmeanlog[] = "MP_calcPixelTMmeanlog";
inline constexpr char TMmeanlin[] = "MP_calcPixelTMmeanlin";
inline constexpr char TMmeanexp[] = "MP_calcPixelTMmeanexp";
inline constexpr char TMfattal[] = "MP_calcPixelTMfattal";
inline constexpr char TMgradlum[] = "MP_calcPixelTMgradlum";
inline constexpr char TMconstgradlum[] = "MP_calcPixelTMconstgradlum";
inline constexpr char TMsigmoid[] = "MP_calcPixelTMsigmoid";
inline constexpr char TMlummeangrad[] = "MP_calcPixelTMlummeangrad";
inline constexpr char TMintense[] = "MP_calcPixelTMintense";
inline constexpr char TMitercontrast[] = "MP_calcPixelTMitercontrast";
inline constexpr char TMiterbrillance[] = "MP_calcPixelTMiterbrillance";
inline constexpr char Polfilter[] = "MP_calcPixelPolfilter";
inline constexpr char Pastell[] = "MP_calcPixelPastell";
inline constexpr char WeighedBW[] = "MP_calcPixelWeighedBW";
inline constexpr char HalfWeighedBW[] = "MP_calcPixelHalfWeighedBW";
inline constexpr char WeighedRGB[] = "MP_calcPixelWeighedRGB";
inline constexpr char ReduceFog[] = "MP_calcPixelReduceFog";
inline constexpr char FlattenLuminance[] = "MP_calcPixelFlattenLuminance";
inline constexpr char bwpoint[] = "MP_calcPixelbwpoint";
inline constexpr char manualbwpoint[] = "MP_calcPixelmanualbwpoint";
inline constexpr char automaticbwpoint[] = "MP_calcPixelautomaticbwpoint";
inline constexpr char ManualRGBpoint[] = "MP_calcPixelManualRGBpoint";
inline constexpr char LightShadow[] = "MP_calcPixelLightShadow";
inline constexpr char ColorLightShadow[] = "MP_calcPixelColorLightShadow";
inline constexpr char ExposureValue[] = "MP_calcPixelExposureValue";
inline constexpr char BalanceShadowLight[] = "MP_calcPixelBalanceShadowLight";
inline constexpr char BalanceRGBShadowLight[] = "MP_calcPixelBalanceRGBShadowLight";
inline constexpr char ColorHarmonic[] = "MP_calcPixelColorHarmonic";
inline constexpr char ChromaticAberration[] = "MP_calcPixelChromaticAberration";
inline constexpr char BasicTools[] = "MP_calcPixelBasicTools";
inline constexpr char HighlightProtect[] = "MP_calcPixelHighlightProtect";
inline constexpr char HighlightRecover[] = "MP_calcPixelHighlightRecover";
inline constexpr char BWcorrection[] = "MP_calcPixelBWcorrection";
inline constexpr char ToneCalibrate[] = "MP_calcPixelToneCalibrate";
inline constexpr char AutoRGBTransform[] = "MP_calcPixelAutoRGBTransform";
inline constexpr char Retinex[] = "MP_calcPixelRetinex";
inline constexpr char LumRetinex[] = "MP_calcPixelLumRetinex";
inline constexpr char HistogramEqualize[] = "MP_calcPixelHistogramEqualize";
inline constexpr char Whitebalance[] = "MP_calcPixelWhitebalance";
inline constexpr char GradationLagrange[] = "MP_calcPixelGradationLagrange";
inline constexpr char LogGradationLagrange[] = "MP_calcPixelLogGradationLagrange";
inline constexpr char AdjustLuminance[] = "MP_calcPixelAdjustLuminance";
inline constexpr char ColorGradation[] = "MP_calcPixelColorGradation";
inline constexpr char LogColorGradation[] = "MP_calcPixelLogColorGradation";
inline constexpr char DynamicLuminance[] = "MP_calcPixelDynamicLuminance";
inline constexpr char DoubleDynamicLuminance[] = "MP_calcPixelDoubleDynamicLuminance";
inline constexpr char BleachBypass[] = "MP_calcPixelBleachBypass";
inline constexpr char SinCity[] = "MP_calcPixelSinCity";
inline constexpr char InvSinCity[] = "MP_calcPixelInvSinCity";
inline constexpr char percentbwpoint[] = "MP_calcPixelpercentbwpoint";
} // namespace MP_Kernel

// Kernels whose driver is not built yet have a null driver and answer MP_NOTAVAILABLE.

// The family's table: one record per kernel.
inline constexpr SKernelDescriptor MP_toneKernels[] = {
    {
        .name = MP_Kernel::TMmeandiff,
        .driver = &MP_calcPixelTMmeandiff,
        .device = MP_switchedOffTwin(5),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanlog,
        .driver = &MP_calcPixelTMmeanlog,
        .device = MP_switchedOffTwin(2),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanlin,
        .driver = &MP_calcPixelTMmeanlin,
        .device = MP_switchedOffTwin(6),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMmeanexp,
        .driver = &MP_calcPixelTMmeanexp,
        .device = MP_switchedOffTwin(3),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMfattal,
        .driver = &MP_calcPixelTMfattal,
        .device = MP_switchedOffTwin(1),
        .rows = {.curve = 5, .layer = 6, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMgradlum,
        .driver = &MP_calcPixelTMgradlum,
        .device = MP_switchedOffTwin(7),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMconstgradlum,
        .driver = &MP_calcPixelTMconstgradlum,
        .device = MP_switchedOffTwin(8),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMsigmoid,
        .driver = &MP_calcPixelTMsigmoid,
        .device = MP_switchedOffTwin(4),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMlummeangrad,
        .driver = &MP_calcPixelTMlummeangrad,
        .device = MP_switchedOffTwin(9),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMintense,
        .driver = &MP_calcPixelTMintense,
        .device = MP_deviceTwinWithoutGuideImage(),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .filterClass = 2,
    },
    {
        .name = MP_Kernel::TMitercontrast,
        .driver = &MP_calcPixelTMitercontrast,
        .device = MP_cpuOnly(),
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeSlider(500.0f),
        .toneMapping = true,
        .loopstepFactor = 0.9f,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::TMiterbrillance,
        .driver = &MP_calcPixelTMiterbrillance,
        .device = MP_cpuOnly(),
        .rows = {.curve = 5, .geometry = 7},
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
        .rows = {.layer = 7, .geometry = 8},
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
        .rows = {.curve = 5, .geometry = 7},
        .size = MP_sizeFixed(0.0f),
        .toneMapping = true,
        .filterClass = 1,
    },
    {
        .name = MP_Kernel::LumRetinex,
        .driver = &MP_calcPixelLumRetinex,
        .device = MP_cpuOnly(),
        .rows = {.curve = 5, .geometry = 7},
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
