/*
 * Supplies expected values as plain text: each list is a string built from adjacent literals that
 * the compiler joins into one, so the blank ending each literal keeps the last name of one line
 * apart from the first name of the next. Drop it and two kernels fuse into one unknown word. The
 * lists overlap, because each covers a different property. Sharpen, for example, stands in the
 * dispatch table, the switched-off list, the force-CPU table, filter class 2, the first activity
 * group and kernel size 1, so renaming a kernel means searching every list. Flat lists carry names
 * alone, while grouped ones are arrays of SGroup.
 */
#pragma once
// Test data: the kernel lists of the design, as it writes them: the dispatch table,
// every per-property list of the property registry, and the kernel sizes and
// parameter rows. Each list is one string of kernel words (names without
// "MP_calcPixel") separated by blanks, in the design's order; grouped lists pair the
// design's wording of the group with its names. The descriptor test rebuilds every
// list from the kernel descriptors and compares.

namespace KernelPropertyLists
{
// One row of the activity, pack size and kernel size tables, for instance "2" with
// "CombinedPrePass DeNoiseAverage SubDeNoiseAverage ". The rows are filled by position and both
// members have the same type, so swapping the members, or the two strings in a row, still compiles
// and silently turns the rule into kernel names. Both pointers refer to string literals, which
// live for the whole program, so a row owns nothing and can be copied freely. The names follow the
// same blank-separated form as the flat lists, including the blank at the end.
struct SGroup
{
    // Prose or a formula as text, which nothing in this header evaluates; the numbers have to be
    // worked out by hand. A cast in a rule cuts off the fraction: "(int)(p[0] x 50 / 3 x s)" with
    // p[0] = 0.5 and s = 1 gives 8.33, hence size 8. The pack size rule with q x 49 + 1.001 works
    // likewise: q = 0.28 gives 14.721, integer part 14, which is below 15 and means 16, while q =
    // 0.29 gives 15.211, integer part 15, and means 8.
    const char* rule; // the design's words for the group
    const char* names;
};

// the dispatch table, in table order.
inline const char* const kDispatchTable =
    "CombinedPrePass RAWGeometry Enhance ColorEnhance ArtworkEnhance Oilpaint TMmeandiff "
    "TMmeanlog TMmeanlin TMmeanexp TMfattal TMgradlum TMconstgradlum TMsigmoid TMlummeangrad "
    "TMintense TMitercontrast TMiterbrillance MaskRemove MaskDetail MaskNonDetail MaskLuminance "
    "MaskSaturation MaskColor MaskHighlights MaskMidtones MaskShadows MaskChannelR MaskChannelG "
    "MaskChannelB MaskMinMax MaskGradation MaskGradient MaskVignette MaskSkin MaskProtectSkin "
    "MaskSky MaskGrass DeNoiseAverage SubDeNoiseAverage DeNoiseMedian DeNoiseGapfill "
    "DeNoiseVariance DeNoiseMinMax DeNoiseIterative DeNoiseHD DeNoiseUHD DeNoiseU2HD DeNoiseLumHD "
    "MaskDeNoiseLumHD DeNoiseLumIterHD DeNoiseLumUHD DeNoiseLumU2HD OriginalBlend "
    "SyntheticExposePicture ReExposePicture LocalWhitebalance ColorIntensity ColorVibrance "
    "ColorMix ColorTemperature Daytime Yeartime Polfilter Pastell WeighedBW HalfWeighedBW "
    "WeighedRGB ReduceFog FlattenLuminance ColorTint bwpoint manualbwpoint automaticbwpoint "
    "ManualRGBpoint LightShadow ColorLightShadow ExposureValue BalanceShadowLight "
    "BalanceRGBShadowLight ColorHarmonic ChromaticAberration LightPaint ComicPaint PencilPaint "
    "ColorPencilPaint ChannelSmooth ImageSmooth GaussSmooth GaussAura VeilingGlare LocalContrast "
    "MaskLocalContrast LocalContour ColorContrast ColorClouds BalanceChroma DeNoiseBanding "
    "DeNoiseColor DeNoiseFlatten DeNoiseRecover ColorSmooth SkySmooth ImageBloom NeonLight "
    "Sharpen HDSharpen HDLumSharpen MaskHDLumSharpen UHDLumSharpen U2HDLumSharpen SubSharpen "
    "BasicTools HighlightProtect HighlightRecover AddGrain FractalGrain AnalogGrain HSL AdjustHSL "
    "HueShift HueExpose Vignette CenterLight LensCorrection ChromaticMove Focus BokehBlur "
    "BokehLight TiltShift TiltFog Flash TiltColor TiltGamma BWcorrection ToneCalibrate "
    "RGBTransform AutoRGBTransform Retinex LumRetinex HistogramEqualize Whitebalance "
    "GradationLagrange LogGradationLagrange AdjustLuminance ColorGradation LogColorGradation "
    "DynamicLuminance DoubleDynamicLuminance BleachBypass Posterize LightTuner WaxPaint "
    "GradientHDSharpen GradientSoften Kirlian Fire Smoke SoftKirlian FluidKirlian SoftRelief "
    "Oelbild Paintbrush AquaPaintbrush ChalkPaint Plastics AddReflector UnderWater ColorSolarize "
    "Greyscale ColorFilter Negative GammaColor SigmoidColor Sepia ColorBalance ColorExchange "
    "ColorPalette ColorSpectrum Mandelbrot C64 Halftone Painting Bubble Airbag Rotate "
    "ChromaticZoom Kaleidoskop AddFrame Trapez Offset Perspective Scissor Stretch Horizon "
    "Pointilize Dissolve HorMirror VerMirror Twirl Magnet Warp DirBlur HorBlur VerBlur DirSharpen "
    "GradientSharpen KernelSharpen KernelRGBSharpen LocalKernelSharpen RadialBlur WaveDistort "
    "Border ColorSpaceConversion SinCity InvSinCity Stars Ornament Reflection Moon GlasStruct "
    "Cubify LightBorder LightWindow FaultExposure StructureTone StructureDust StructureLight "
    "StructureGlow StructureLaser StructureSpot StructureFirework StructureDouble "
    "StructureFilmframe StructureProjection StructureVignette StructureCloth Aging StructureCrack "
    "StructureStone StructurePaper StructureMetal StructureWave StructurePuzzle AddMicroStructure "
    "Flags Motiv HWMotiv BlackWhite LensFlare LensGlow Rain Hatching Snow AirBubbles SoapBubbles "
    "Regenbogen PolarLight Popart Psycho SoftContrast LuminanceContrast SoftDetail SoftContour "
    "SoftRGBContrast SoftBorderlight RemoveArtifacts DitherFS Polygonize percentbwpoint Erode "
    "Dilate Doppler RedEyes StyleIndianSummer StyleButtercream StyleHolga StyleOrton StyleLomo "
    "StyleDurede StyleLithPrint StyleInfrared StyleHighKey StyleLowKey FotoMosaik ThemeMosaik "
    "StyleCross HDRaverage FastHDRentropy FastHDRdistance FastHDRrgrbgb HDRlumentropy HDRlumrgb "
    "HDRlinear HDRloglinear HDRquadriclinear HDRsatlig FastHDRabsdist HDRdetail HDRrgbdetail "
    "FastHDRrgbabsdist FastHDRmaxentropy HDRfocusstacklin HDRfocusstacklum HDRfocusstackrgb "
    "HDRfocusstackvar HDRfocusstackmse HDRfocusstackmce HDRfocusstackpyramidmse "
    "HDRfocusstackpyramidmce HDRfocusstackpyramidrgb HDRfocusstackpyramidvar HDRlinBlurHorVer ";

// MP_kernelNeedsWholeImage.
inline const char* const kWholeImage =
    "RAWGeometry Rotate ChromaticZoom Kaleidoskop AddFrame Trapez Offset Perspective Scissor "
    "Stretch Horizon Pointilize Dissolve HorMirror VerMirror Twirl Vignette Magnet Warp DirBlur "
    "HorBlur VerBlur DirSharpen GradientSharpen KernelSharpen KernelRGBSharpen LocalKernelSharpen "
    "Airbag Focus Border RadialBlur LensCorrection ChromaticMove UnderWater WaveDistort "
    "CenterLight TiltFog Flash TiltColor TiltGamma TiltShift Mandelbrot Popart Oelbild Paintbrush "
    "AquaPaintbrush ChalkPaint Kirlian Fire Smoke SoftKirlian FluidKirlian GaussSmooth GaussAura "
    "FotoMosaik ThemeMosaik LightPaint ";

// (a), in the order of the switch lines.
inline const char* const kSwitchedOffOnDevice =
    "TMfattal TMmeanlog TMmeanexp TMsigmoid TMmeandiff TMmeanlin TMgradlum TMconstgradlum "
    "TMlummeangrad RadialBlur DirSharpen DirBlur Rotate AddReflector Plastics WaxPaint LightTuner "
    "TiltShift Focus Sharpen ImageBloom SkySmooth ColorContrast LocalContour LocalContrast "
    "VeilingGlare ChannelSmooth ColorPencilPaint ComicPaint ColorIntensity LocalWhitebalance "
    "DeNoiseVariance Oilpaint ArtworkEnhance ColorEnhance Enhance ";

// (b).
inline const char* const kFusionWithoutDevice =
    "HDRaverage FastHDRentropy FastHDRrgrbgb FastHDRdistance FastHDRabsdist FastHDRrgbabsdist "
    "FastHDRmaxentropy HDRdetail HDRrgbdetail HDRfocusstackpyramidmse HDRfocusstackpyramidmce "
    "HDRfocusstackpyramidrgb HDRfocusstackpyramidvar ";

// (c).
inline const char* const kOtherCPUOnly =
    "TMitercontrast TMiterbrillance MaskRemove MaskDetail MaskNonDetail MaskLuminance "
    "MaskSaturation MaskColor MaskHighlights MaskMidtones MaskShadows MaskChannelR MaskChannelG "
    "MaskChannelB MaskMinMax MaskGradation MaskGradient MaskVignette MaskSkin MaskProtectSkin "
    "MaskSky MaskGrass RAWGeometry CombinedPrePass HDRlinBlurHorVer HistogramEqualize AddGrain "
    "FractalGrain AnalogGrain bwpoint automaticbwpoint Stars Ornament Reflection Moon GlasStruct "
    "C64 Halftone Painting Oelbild Paintbrush AquaPaintbrush ChalkPaint Bubble Cubify LightBorder "
    "LightWindow FaultExposure StructureTone StructureDust StructureLight StructureGlow "
    "StructureLaser StructureSpot StructureFirework StructureDouble StructureFilmframe "
    "StructureProjection StructureVignette StructureCloth StructureLinen StructureCrack "
    "StructureStone StructurePaper StructureMetal StructureWave StructurePuzzle AddMicroStructure "
    "Aging Flags Motiv HWMotiv BlackWhite LensFlare LensGlow Rain Hatching Snow AirBubbles "
    "SoapBubbles Regenbogen PolarLight Yeartime Polfilter Pastell WeighedBW HalfWeighedBW "
    "WeighedRGB ReduceFog FlattenLuminance SoftContrast LuminanceContrast SoftDetail SoftContour "
    "SoftRGBContrast SoftBorderlight RemoveArtifacts DitherFS Polygonize percentbwpoint "
    "DeNoiseIterative Erode Dilate Doppler SoftRelief BokehBlur BokehLight ManualRGBpoint "
    "NeonLight OriginalBlend Kirlian Fire Smoke DynamicLuminance DoubleDynamicLuminance "
    "SoftKirlian FluidKirlian StyleIndianSummer StyleButtercream StyleHolga StyleOrton StyleLomo "
    "StyleDurede StyleLithPrint StyleInfrared StyleHighKey StyleLowKey StyleCross ColorFilter "
    "ColorExchange TiltGamma TiltFog BWcorrection ToneCalibrate RGBTransform AutoRGBTransform "
    "Retinex LumRetinex Flash GaussSmooth GaussAura FotoMosaik ThemeMosaik ColorGradation "
    "LogColorGradation LightPaint Daytime DeNoiseRecover DeNoiseGapfill GradientHDSharpen "
    "GradientSoften AdjustLuminance GradientSharpen KernelSharpen KernelRGBSharpen "
    "LocalKernelSharpen HighlightProtect HighlightRecover Pointilize Dissolve HorMirror VerMirror "
    "ColorTemperature Kaleidoskop ChromaticZoom MaskLocalContrast ColorVibrance MaskHDLumSharpen "
    "MaskDeNoiseLumHD ExposureValue BalanceShadowLight BalanceRGBShadowLight ColorHarmonic "
    "DeNoiseMinMax CenterLight LensCorrection ChromaticMove SigmoidColor ColorPalette "
    "ColorSpectrum SubSharpen SubDeNoiseAverage DeNoiseAverage Greyscale UnderWater ColorSolarize "
    "ColorMix ColorTint RedEyes manualbwpoint LightShadow ColorLightShadow BasicTools HSL "
    "AdjustHSL Popart Psycho HueShift HueExpose Border Vignette TiltColor Whitebalance "
    "BleachBypass GradationLagrange LogGradationLagrange Posterize Negative Sepia GammaColor "
    "Mandelbrot ColorBalance WaveDistort Airbag Horizon AddFrame Trapez Offset Perspective "
    "Scissor Stretch Twirl Magnet SinCity InvSinCity HorBlur VerBlur ";

// the kernels that may be sent to an OpenCL device.
inline const char* const kMayRunOnDevice =
    "BalanceChroma ChromaticAberration ColorClouds ColorSmooth ColorSpaceConversion "
    "DeNoiseBanding DeNoiseColor DeNoiseFlatten DeNoiseHD DeNoiseUHD DeNoiseU2HD DeNoiseLumHD "
    "DeNoiseLumIterHD DeNoiseLumUHD DeNoiseLumU2HD DeNoiseMedian HDSharpen HDLumSharpen "
    "UHDLumSharpen U2HDLumSharpen ImageSmooth PencilPaint ReExposePicture SyntheticExposePicture "
    "Warp TMintense HDRlinear HDRloglinear HDRlumentropy HDRlumrgb HDRquadriclinear HDRsatlig "
    "HDRfocusstacklin HDRfocusstacklum HDRfocusstackrgb HDRfocusstackvar HDRfocusstackmse "
    "HDRfocusstackmce ";

// the force-CPU table in the order of the kernel settings file.
inline const char* const kForceCPUTable =
    "ReExposePicture SyntheticExposePicture ColorIntensity DeNoiseMedian Sharpen "
    "ColorSpaceConversion DeNoiseLumHD HDLumSharpen HDRlumentropy HDRlumrgb HDRlinear "
    "HDRloglinear HDRquadriclinear HDRsatlig ";

// MP_isMaskKernel.
inline const char* const kMaskKernels =
    "MaskRemove MaskDetail MaskNonDetail MaskLuminance MaskSaturation MaskColor MaskHighlights "
    "MaskMidtones MaskShadows MaskChannelR MaskChannelG MaskChannelB MaskMinMax MaskGradation "
    "MaskGradient MaskVignette MaskSkin MaskProtectSkin MaskSky MaskGrass ";

// MP_isToneMappingKernel.
inline const char* const kToneMappingKernels =
    "TMmeandiff TMmeanlog TMmeanlin TMmeanexp TMfattal TMgradlum TMconstgradlum TMsigmoid "
    "TMlummeangrad TMintense TMitercontrast TMiterbrillance Retinex LumRetinex ";

// MP_kernelNeedsOriginal.
inline const char* const kNeedOriginal = "OriginalBlend DeNoiseRecover ";

// loop-step factor 0.9.
inline const char* const kCoarseLoopstep =
    "TMfattal TMgradlum TMconstgradlum TMmeanlog TMmeanexp TMlummeangrad TMmeanlin TMmeandiff "
    "TMitercontrast TMiterbrillance ";

// filter class 1.
inline const char* const kFilterClass1 =
    "TMitercontrast TMiterbrillance Retinex LumRetinex MaskRemove MaskDetail MaskNonDetail "
    "MaskColor MaskHighlights MaskMidtones MaskShadows MaskMinMax MaskGradation MaskGradient "
    "MaskVignette MaskSkin MaskProtectSkin MaskSky MaskGrass DeNoiseMedian DeNoiseMinMax "
    "DeNoiseHD DeNoiseUHD DeNoiseU2HD DeNoiseLumHD MaskDeNoiseLumHD ColorClouds DeNoiseBanding "
    "ColorIntensity ColorVibrance ColorTemperature WeighedBW ReduceFog manualbwpoint LightShadow "
    "ColorLightShadow ColorHarmonic ChromaticAberration GaussAura LocalContrast MaskLocalContrast "
    "SkySmooth ImageBloom HDLumSharpen MaskHDLumSharpen BasicTools HighlightRecover AddGrain HSL "
    "Vignette BWcorrection ToneCalibrate RGBTransform AutoRGBTransform GradationLagrange "
    "ColorGradation DynamicLuminance Sepia ColorBalance Border SoftContrast SoftDetail ";

// filter class 2.
inline const char* const kFilterClass2 =
    "TMfattal TMgradlum TMconstgradlum TMmeanlog TMmeanexp TMlummeangrad TMmeanlin TMsigmoid "
    "TMmeandiff TMintense Enhance ColorEnhance MaskLuminance MaskSaturation MaskChannelR "
    "MaskChannelG MaskChannelB DeNoiseAverage DeNoiseGapfill DeNoiseIterative DeNoiseLumIterHD "
    "DeNoiseColor OriginalBlend LocalWhitebalance Polfilter Pastell WeighedRGB FlattenLuminance "
    "bwpoint automaticbwpoint ManualRGBpoint ExposureValue BalanceShadowLight "
    "BalanceRGBShadowLight ComicPaint PencilPaint ColorPencilPaint GaussSmooth VeilingGlare "
    "ColorContrast Sharpen HDSharpen AnalogGrain AdjustHSL HueShift HueExpose LensCorrection "
    "Focus TiltColor TiltGamma Whitebalance LogGradationLagrange LogColorGradation LightTuner "
    "AddReflector Greyscale ColorFilter Negative ColorExchange ColorPalette Rotate ChromaticZoom "
    "Trapez Offset Perspective Scissor Stretch Horizon HorMirror VerMirror GradientSharpen "
    "KernelSharpen KernelRGBSharpen LocalKernelSharpen Aging LuminanceContrast SoftBorderlight "
    "RedEyes ";

// the activity test, "inactive when all of these hold".
inline const SGroup kActivity[] = {
    {"p[0] <= ε, p[2] <= ε", "Sharpen DeNoiseAverage DeNoiseMedian DeNoiseMinMax ColorTint "},
    {"p[0] <= ε, p[3] <= ε", "AddGrain "},
    {"p[0] >= 0.999, p[1] <= ε, p[2] and p[3] about one half, p[4] <= ε", "LightShadow "},
    {"p[0] <= ε, p[1] >= 0.999, p[2] <= ε", "manualbwpoint "},
    {"p[0] <= ε, p[1] <= ε", "RedEyes "},
    {"p[1] <= ε, p[2] <= ε", "LocalWhitebalance "},
    {"p[0], p[1], p[2] about one half, p[3] <= ε", "ColorBalance "},
    {"p[0] <= 0 (not ε), p[2] <= ε", "ColorMix "},
    {"p[0] to p[7] about one half, p[8] <= ε", "ColorPalette ColorSpectrum "},
    {"p[0], p[1], p[2] about one half, p[4] <= ε (p[3] is not looked at)", "HSL BasicTools "},
    {"p[0] to p[5] about one half, p[6] <= ε", "HueShift HueExpose "},
    {"p[0], p[1] about one half, p[2] <= ε", "ColorLightShadow "},
    {"row 0, columns 2 to 4 differ pairwise by at most ε, p[1] <= ε", "Whitebalance "},
    {"p[1] <= ε, p[4] <= ε", "ImageBloom "},
    {"p[0] <= ε, p[1] about one half, p[2] <= ε", "RadialBlur "},
    {"|p[0] - 0.35385185| <= ε (the neutral temperature position; the constant is single precision), p[2] <= "
     "ε",
     "ColorTemperature "},
    {"p[1] <= ε, p[3] <= ε", "ImageSmooth "},
    {"the six curve points of row 0 lie on the diagonal: its columns 2i and 2i+1 differ by at most ε for "
     "i = 0..5; and p[1] <= ε",
     "GradationLagrange LogGradationLagrange "},
    {"p[0] to p[7] each within 0.4999..0.5001, p[8] <= ε", "BWcorrection "},
    {"|p[1] - 0.5| <= ε, p[3] <= ε", "SoftContrast SoftDetail LocalContour "},
    {"|p[1]| <= ε, p[3] <= ε", "SoftRGBContrast "},
    {"|p[1] - 0.25| <= ε, p[3] <= ε", "LocalContrast ColorContrast "},
};

// the OpenCL pack size by the quality slider.
inline const SGroup kPackSizes[] = {
    {"64 for a <= 1; 32 for a = 2 or 3; 16 for a = 4 or 5; 8 for a = 6 or 7; 4 for a >= 8",
     "DeNoiseHD DeNoiseLumHD DeNoiseLumIterHD HDSharpen HDLumSharpen "},
    {"4 for every slider position 0..1", "DeNoiseUHD DeNoiseLumUHD UHDLumSharpen "},
    {"16 when the integer part of q x 49 + 1.001 is below 15 (q below about 0.2857), else 8",
     "DeNoiseU2HD DeNoiseLumU2HD U2HDLumSharpen "},
};

// the kernel size (every other name 500).
inline const SGroup kKernelSizes[] = {
    {"0", "RAWGeometry OriginalBlend SyntheticExposePicture ReExposePicture ColorIntensity "
          "ColorVibrance ColorMix ColorTemperature Daytime Yeartime Pastell WeighedBW HalfWeighedBW "
          "WeighedRGB FlattenLuminance ColorTint bwpoint manualbwpoint automaticbwpoint ManualRGBpoint "
          "LightShadow ColorLightShadow ExposureValue BalanceShadowLight BalanceRGBShadowLight "
          "ColorHarmonic LightPaint GaussSmooth GaussAura BalanceChroma NeonLight BasicTools "
          "HighlightProtect HighlightRecover AddGrain FractalGrain AnalogGrain HSL AdjustHSL HueShift "
          "HueExpose Vignette CenterLight LensCorrection ChromaticMove TiltFog Flash TiltColor "
          "TiltGamma BWcorrection ToneCalibrate RGBTransform AutoRGBTransform Retinex LumRetinex "
          "HistogramEqualize Whitebalance LogGradationLagrange AdjustLuminance ColorGradation "
          "LogColorGradation DynamicLuminance DoubleDynamicLuminance BleachBypass Posterize ChalkPaint "
          "UnderWater ColorSolarize Greyscale ColorFilter Negative GammaColor SigmoidColor Sepia "
          "ColorBalance ColorExchange ColorPalette ColorSpectrum Mandelbrot C64 Halftone Painting "
          "Bubble Airbag Rotate ChromaticZoom Kaleidoskop AddFrame Trapez Offset Perspective Scissor "
          "Stretch Horizon Pointilize Dissolve HorMirror VerMirror Twirl Magnet WaveDistort Border "
          "ColorSpaceConversion SinCity InvSinCity Stars Ornament Reflection Moon GlasStruct Cubify "
          "LightBorder LightWindow FaultExposure StructureTone StructureDust StructureLight "
          "StructureGlow StructureLaser StructureSpot StructureFirework StructureDouble "
          "StructureFilmframe StructureProjection StructureVignette StructureCloth StructureLinen "
          "StructureCrack StructureStone StructurePaper StructureMetal StructureWave StructurePuzzle "
          "AddMicroStructure Aging Flags Motiv HWMotiv LensFlare LensGlow Rain Hatching Snow AirBubbles "
          "SoapBubbles Regenbogen PolarLight Popart Psycho SoftContrast LuminanceContrast SoftDetail "
          "SoftContour SoftRGBContrast SoftBorderlight RemoveArtifacts DitherFS percentbwpoint RedEyes "
          "FotoMosaik ThemeMosaik HDRaverage FastHDRentropy FastHDRmaxentropy FastHDRrgrbgb "
          "FastHDRdistance FastHDRabsdist FastHDRrgbabsdist "},
    {"1", "MaskRemove MaskDetail MaskNonDetail MaskLuminance MaskSaturation MaskColor MaskHighlights "
          "MaskMidtones MaskShadows MaskChannelR MaskChannelG MaskChannelB MaskMinMax MaskGradation "
          "MaskGradient MaskVignette MaskSkin MaskProtectSkin MaskSky MaskGrass DeNoiseMedian "
          "DeNoiseGapfill DeNoiseMinMax Sharpen SubSharpen "},
    {"2", "CombinedPrePass DeNoiseAverage SubDeNoiseAverage "},
    {"10", "Erode Dilate Doppler "},
    {"25", "GradientSharpen KernelSharpen KernelRGBSharpen LocalKernelSharpen "},
    {"80", "DeNoiseHD DeNoiseUHD DeNoiseLumHD MaskDeNoiseLumHD DeNoiseLumIterHD DeNoiseLumUHD HDSharpen "
           "HDLumSharpen MaskHDLumSharpen UHDLumSharpen "},
    {"100", "DeNoiseU2HD DeNoiseLumU2HD U2HDLumSharpen "},
    {"256", "BokehBlur BokehLight "},
    {"(int)(s x 5)", "Paintbrush AquaPaintbrush "},
    {"(int)(s x 25)",
     "PencilPaint ColorPencilPaint Kirlian Fire Smoke SoftKirlian FluidKirlian AddReflector "},
    {"(int)(s x 50)", "StyleButtercream "},
    {"(int)(s x 80)", "StyleHolga "},
    {"(int)(s x 100)", "StyleOrton StyleLomo "},
    {"(int)(s x 500)", "DirBlur HorBlur VerBlur DirSharpen StyleIndianSummer StyleDurede StyleLithPrint "
                       "StyleInfrared StyleHighKey StyleLowKey StyleCross "},
    {"(int)(p[0] x 30 x s)", "ChromaticAberration "},
    {"(int)(p[0] x 50 / 3 x s)", "DeNoiseColor "},
    {"(int)(p[0] x 50 x s)",
     "DeNoiseVariance DeNoiseIterative ComicPaint DeNoiseFlatten DeNoiseRecover LightTuner "
     "WaxPaint GradientHDSharpen GradientSoften SoftRelief Oelbild Plastics Polygonize HDRlinear "
     "HDRlumrgb HDRloglinear HDRquadriclinear HDRsatlig HDRlumentropy HDRdetail HDRrgbdetail "
     "HDRfocusstacklin HDRfocusstacklum HDRfocusstackrgb HDRfocusstackvar HDRfocusstackmse "
     "HDRfocusstackmce HDRfocusstackpyramidmse HDRfocusstackpyramidmce HDRfocusstackpyramidrgb "
     "HDRfocusstackpyramidvar "},
    {"(int)(p[0] x 200 x s)", "RadialBlur "},
    {"(int)(p[0] x 500 x s)",
     "Enhance ColorEnhance ArtworkEnhance Oilpaint TMmeandiff TMmeanlog TMmeanlin TMmeanexp "
     "TMfattal TMgradlum TMconstgradlum TMsigmoid TMlummeangrad TMintense TMitercontrast "
     "TMiterbrillance LocalWhitebalance Polfilter ReduceFog ChannelSmooth ImageSmooth VeilingGlare "
     "LocalContrast MaskLocalContrast LocalContour ColorContrast ColorClouds DeNoiseBanding "
     "ColorSmooth SkySmooth ImageBloom Focus TiltShift Warp BlackWhite "},
    {"(int)p[0] (the slider value itself, not scaled)", "HDRlinBlurHorVer "},
};

// The spline and geometry rows are no list here: every kernel's are those of its
// declared controls.

} // namespace KernelPropertyLists
