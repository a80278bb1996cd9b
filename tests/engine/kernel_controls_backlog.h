#pragma once
// Test data: the kernels whose controls are not declared yet (their rows are still the
// descriptor's own and their drivers read the block by position). The list only shrinks:
// a kernel that gets its declaration leaves it, a new kernel never joins it.

namespace KernelControlsBacklog
{
inline const char* const kUndeclared =
    "Oilpaint LightPaint ComicPaint PencilPaint ColorPencilPaint Posterize WaxPaint Oelbild "
    "Paintbrush AquaPaintbrush ChalkPaint Plastics UnderWater ColorSolarize Mandelbrot C64 Halftone "
    "Painting Bubble Kaleidoskop Pointilize Warp Border Ornament Cubify Aging Flags Motiv HWMotiv "
    "BlackWhite Hatching AirBubbles SoapBubbles Popart Psycho Polygonize StyleIndianSummer "
    "StyleButtercream StyleHolga StyleOrton StyleLomo StyleDurede StyleLithPrint StyleInfrared "
    "StyleHighKey StyleLowKey FotoMosaik ThemeMosaik StyleCross OriginalBlend ColorIntensity "
    "ColorVibrance ColorMix ColorTemperature ColorTint ChannelSmooth ImageSmooth GaussSmooth "
    "GaussAura VeilingGlare LocalContrast MaskLocalContrast LocalContour ColorContrast BalanceChroma "
    "Sharpen SubSharpen HSL AdjustHSL HueShift HueExpose RGBTransform "
    "GradientHDSharpen GradientSoften Greyscale ColorFilter Negative GammaColor SigmoidColor Sepia "
    "ColorBalance ColorExchange ColorPalette ColorSpectrum ChromaticZoom ColorSpaceConversion "
    "SoftContrast LuminanceContrast SoftDetail SoftContour SoftRGBContrast SoftBorderlight RedEyes "
    "BokehBlur BokehLight HDRaverage FastHDRentropy "
    "FastHDRdistance FastHDRrgrbgb HDRlumentropy HDRlumrgb HDRlinear HDRloglinear HDRquadriclinear "
    "HDRsatlig FastHDRabsdist HDRdetail HDRrgbdetail FastHDRrgbabsdist FastHDRmaxentropy "
    "HDRfocusstacklin HDRfocusstacklum HDRfocusstackrgb HDRfocusstackvar HDRfocusstackmse "
    "HDRfocusstackmce HDRfocusstackpyramidmse HDRfocusstackpyramidmce HDRfocusstackpyramidrgb "
    "HDRfocusstackpyramidvar HDRlinBlurHorVer "
    "Daytime Yeartime TiltFog Flash Stars Reflection Moon "
    "LightBorder LightWindow FaultExposure StructureTone StructureDust StructureLight StructureGlow "
    "StructureLaser StructureSpot StructureFirework StructureDouble StructureFilmframe "
    "StructureProjection StructureVignette StructureCloth StructureCrack StructureStone "
    "StructurePaper StructureMetal StructureWave StructurePuzzle AddMicroStructure LensFlare LensGlow "
    "Rain Snow Regenbogen PolarLight StructureLinen "
    "Polfilter Pastell WeighedBW HalfWeighedBW WeighedRGB ReduceFog FlattenLuminance bwpoint "
    "manualbwpoint automaticbwpoint ManualRGBpoint LightShadow ColorLightShadow ExposureValue "
    "BalanceShadowLight BalanceRGBShadowLight ChromaticAberration BasicTools "
    "HighlightProtect HighlightRecover BWcorrection ToneCalibrate AutoRGBTransform "
    "HistogramEqualize Whitebalance GradationLagrange LogGradationLagrange AdjustLuminance "
    "ColorGradation LogColorGradation DynamicLuminance DoubleDynamicLuminance BleachBypass SinCity "
    "InvSinCity percentbwpoint 3dshowz 3dsmooth 3dstereo 3dfocallength 3ddepthfog 3dlight 3dsnowcover "
    "3dstructure 3draytrace 3ddof 3drotation ";
} // namespace KernelControlsBacklog
