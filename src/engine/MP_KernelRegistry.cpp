#include "engine/MP_KernelRegistry.h"

#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

int MP_forceCPU[MP_FORCECPU_COUNT] = {};
static int g_kernelStartCounter = 0;

namespace
{
// The lists below name kernels without the common prefix. A list is one string of
// names separated by blanks.
constexpr std::string_view kPrefix = "MP_calcPixel";

// Controls at their neutral positions leave the image unchanged.
enum class EActivity
{
    Always,
    NeutralP0P2,
    NeutralP0P3,
    LightShadow,
    ManualBwPoint,
    RedEyes,
    LocalWhitebalance,
    ColorBalance,
    ColorMix,
    Palette,
    HueSatLum,
    HueShift,
    ColorLightShadow,
    Whitebalance,
    ImageBloom,
    RadialBlur,
    ColorTemperature,
    ImageSmooth,
    Gradation,
    BWcorrection,
    SoftContrast,
    SoftRGBContrast,
    LocalContrast,
};

// Radius: a fixed value, a value scaled by the preview scaling factor, or the first
// slider times factor / divisor, scaled or not.
enum class ESize
{
    Fixed,
    Preview,
    Slider,
    RawSlider,
};
struct SSizeRule
{
    ESize kind;
    float factor;
    float divisor = 1.0f;
};

// OpenCL pack size from the quality slider of the high-definition denoise and sharpen kernels.
enum class EPack
{
    None,
    HD,
    UHD,
    U2HD,
};

struct SActivityGroup
{
    EActivity rule;
    const char* names;
};
struct SSizeGroup
{
    SSizeRule rule;
    const char* names;
};
struct SRowGroup
{
    int row;
    const char* names;
};
struct SPackGroup
{
    EPack rule;
    const char* names;
};

// Kernels with neutral control positions, by rule.
const SActivityGroup kActivity[] = {
    {EActivity::NeutralP0P2, "Sharpen DeNoiseAverage DeNoiseMedian DeNoiseMinMax ColorTint "},
    {EActivity::NeutralP0P3, "AddGrain "},
    {EActivity::LightShadow, "LightShadow "},
    {EActivity::ManualBwPoint, "manualbwpoint "},
    {EActivity::RedEyes, "RedEyes "},
    {EActivity::LocalWhitebalance, "LocalWhitebalance "},
    {EActivity::ColorBalance, "ColorBalance "},
    {EActivity::ColorMix, "ColorMix "},
    {EActivity::Palette, "ColorPalette ColorSpectrum "},
    {EActivity::HueSatLum, "HSL BasicTools "},
    {EActivity::HueShift, "HueShift HueExpose "},
    {EActivity::ColorLightShadow, "ColorLightShadow "},
    {EActivity::Whitebalance, "Whitebalance "},
    {EActivity::ImageBloom, "ImageBloom "},
    {EActivity::RadialBlur, "RadialBlur "},
    {EActivity::ColorTemperature, "ColorTemperature "},
    {EActivity::ImageSmooth, "ImageSmooth "},
    {EActivity::Gradation, "GradationLagrange LogGradationLagrange "},
    {EActivity::BWcorrection, "BWcorrection "},
    {EActivity::SoftContrast, "SoftContrast SoftDetail LocalContour "},
    {EActivity::SoftRGBContrast, "SoftRGBContrast "},
    {EActivity::LocalContrast, "LocalContrast ColorContrast "},
};

// Radius of influence; every other kernel reaches 500 pixels.
const SSizeGroup kKernelSizes[] = {
    {{ESize::Fixed, 0.0f},
     "RAWGeometry OriginalBlend SyntheticExposePicture ReExposePicture ColorIntensity ColorVibrance "
     "ColorMix ColorTemperature Daytime Yeartime Pastell WeighedBW HalfWeighedBW WeighedRGB "
     "FlattenLuminance ColorTint bwpoint manualbwpoint automaticbwpoint ManualRGBpoint LightShadow "
     "ColorLightShadow ExposureValue BalanceShadowLight BalanceRGBShadowLight ColorHarmonic LightPaint "
     "GaussSmooth GaussAura BalanceChroma NeonLight BasicTools HighlightProtect HighlightRecover "
     "AddGrain FractalGrain AnalogGrain HSL AdjustHSL HueShift HueExpose Vignette CenterLight "
     "LensCorrection ChromaticMove TiltFog Flash TiltColor TiltGamma BWcorrection ToneCalibrate "
     "RGBTransform AutoRGBTransform Retinex LumRetinex HistogramEqualize Whitebalance "
     "LogGradationLagrange AdjustLuminance ColorGradation LogColorGradation DynamicLuminance "
     "DoubleDynamicLuminance BleachBypass Posterize ChalkPaint UnderWater ColorSolarize Greyscale "
     "ColorFilter Negative GammaColor SigmoidColor Sepia ColorBalance ColorExchange ColorPalette "
     "ColorSpectrum Mandelbrot C64 Halftone Painting Bubble Airbag Rotate ChromaticZoom Kaleidoskop "
     "AddFrame Trapez Offset Perspective Scissor Stretch Horizon Pointilize Dissolve HorMirror VerMirror "
     "Twirl Magnet WaveDistort Border ColorSpaceConversion SinCity InvSinCity Stars Ornament Reflection "
     "Moon GlasStruct Cubify LightBorder LightWindow FaultExposure StructureTone StructureDust "
     "StructureLight StructureGlow StructureLaser StructureSpot StructureFirework StructureDouble "
     "StructureFilmframe StructureProjection StructureVignette StructureCloth StructureLinen "
     "StructureCrack StructureStone StructurePaper StructureMetal StructureWave StructurePuzzle "
     "AddMicroStructure Aging Flags Motiv HWMotiv LensFlare LensGlow Rain Hatching Snow AirBubbles "
     "SoapBubbles Regenbogen PolarLight Popart Psycho SoftContrast LuminanceContrast SoftDetail "
     "SoftContour SoftRGBContrast SoftBorderlight RemoveArtifacts DitherFS percentbwpoint RedEyes "
     "FotoMosaik ThemeMosaik HDRaverage FastHDRentropy FastHDRmaxentropy FastHDRrgrbgb FastHDRdistance "
     "FastHDRabsdist FastHDRrgbabsdist "},
    {{ESize::Fixed, 1.0f},
     "MaskRemove MaskDetail MaskNonDetail MaskLuminance MaskSaturation MaskColor MaskHighlights "
     "MaskMidtones MaskShadows MaskChannelR MaskChannelG MaskChannelB MaskMinMax MaskGradation "
     "MaskGradient MaskVignette MaskSkin MaskProtectSkin MaskSky MaskGrass DeNoiseMedian DeNoiseGapfill "
     "DeNoiseMinMax Sharpen SubSharpen "},
    {{ESize::Fixed, 2.0f}, "CombinedPrePass DeNoiseAverage SubDeNoiseAverage "},
    {{ESize::Fixed, 10.0f}, "Erode Dilate Doppler "},
    {{ESize::Fixed, 25.0f}, "GradientSharpen KernelSharpen KernelRGBSharpen LocalKernelSharpen "},
    {{ESize::Fixed, 80.0f},
     "DeNoiseHD DeNoiseUHD DeNoiseLumHD MaskDeNoiseLumHD DeNoiseLumIterHD DeNoiseLumUHD HDSharpen "
     "HDLumSharpen MaskHDLumSharpen UHDLumSharpen "},
    {{ESize::Fixed, 100.0f}, "DeNoiseU2HD DeNoiseLumU2HD U2HDLumSharpen "},
    {{ESize::Fixed, 256.0f}, "BokehBlur BokehLight "},
    {{ESize::Preview, 5.0f}, "Paintbrush AquaPaintbrush "},
    {{ESize::Preview, 25.0f},
     "PencilPaint ColorPencilPaint Kirlian Fire Smoke SoftKirlian FluidKirlian AddReflector "},
    {{ESize::Preview, 50.0f}, "StyleButtercream "},
    {{ESize::Preview, 80.0f}, "StyleHolga "},
    {{ESize::Preview, 100.0f}, "StyleOrton StyleLomo "},
    {{ESize::Preview, 500.0f},
     "DirBlur HorBlur VerBlur DirSharpen StyleIndianSummer StyleDurede StyleLithPrint StyleInfrared "
     "StyleHighKey StyleLowKey StyleCross "},
    {{ESize::Slider, 30.0f}, "ChromaticAberration "},
    {{ESize::Slider, 50.0f, 3.0f}, "DeNoiseColor "},
    {{ESize::Slider, 50.0f},
     "DeNoiseVariance DeNoiseIterative ComicPaint DeNoiseFlatten DeNoiseRecover LightTuner WaxPaint "
     "GradientHDSharpen GradientSoften SoftRelief Oelbild Plastics Polygonize HDRlinear HDRlumrgb "
     "HDRloglinear HDRquadriclinear HDRsatlig HDRlumentropy HDRdetail HDRrgbdetail HDRfocusstacklin "
     "HDRfocusstacklum HDRfocusstackrgb HDRfocusstackvar HDRfocusstackmse HDRfocusstackmce "
     "HDRfocusstackpyramidmse HDRfocusstackpyramidmce HDRfocusstackpyramidrgb HDRfocusstackpyramidvar "},
    {{ESize::Slider, 200.0f}, "RadialBlur "},
    {{ESize::Slider, 500.0f},
     "Enhance ColorEnhance ArtworkEnhance Oilpaint TMmeandiff TMmeanlog TMmeanlin TMmeanexp TMfattal "
     "TMgradlum TMconstgradlum TMsigmoid TMlummeangrad TMintense TMitercontrast TMiterbrillance "
     "LocalWhitebalance Polfilter ReduceFog ChannelSmooth ImageSmooth VeilingGlare LocalContrast "
     "MaskLocalContrast LocalContour ColorContrast ColorClouds DeNoiseBanding ColorSmooth SkySmooth "
     "ImageBloom Focus TiltShift Warp BlackWhite "},
    {{ESize::RawSlider, 1.0f}, "HDRlinBlurHorVer "},
};

// Parameter row of the gradation spline.
const SRowGroup kSplineRows[] = {
    {0, "GradationLagrange LogGradationLagrange ColorGradation LogColorGradation Sepia "},
    {1, "DeNoiseAverage DeNoiseMedian DeNoiseMinMax Sharpen OriginalBlend ColorTint ColorIntensity "
        "ColorVibrance ColorTemperature Daytime "},
    {2, "DeNoiseVariance DeNoiseHD DeNoiseUHD DeNoiseU2HD DeNoiseLumHD DeNoiseLumUHD DeNoiseLumU2HD "
        "DirSharpen HDSharpen HDLumSharpen UHDLumSharpen U2HDLumSharpen BleachBypass LocalContrast "
        "MaskLocalContrast LocalContour ColorContrast ColorClouds BalanceChroma DeNoiseBanding DeNoiseColor "
        "DeNoiseFlatten DeNoiseRecover VeilingGlare SoftContrast SoftDetail SoftContour SoftRGBContrast "
        "SoftBorderlight Erode Dilate Doppler ImageSmooth DirBlur HorBlur VerBlur PencilPaint "
        "ColorPencilPaint "},
    {3, "Enhance DeNoiseGapfill DeNoiseIterative DeNoiseLumIterHD BasicTools LuminanceContrast HSL "
        "ImageBloom Warp Psycho "},
    {4, "GradientHDSharpen GradientSoften "},
    {5, "TMfattal TMgradlum TMconstgradlum TMmeanlog TMmeanexp TMlummeangrad TMmeanlin TMsigmoid TMmeandiff "
        "TMintense TMitercontrast TMiterbrillance Retinex LumRetinex LightWindow StructureLight "
        "StructureDouble WaveDistort "},
    {7, "MaskDeNoiseLumHD MaskHDLumSharpen LightBorder FaultExposure StructureGlow StructureLaser "
        "StructureTone "},
};

// Parameter row of the geometry sets. The 3d names are kernels of the 3-D tools that
// are not run by name here.
const SRowGroup kGeometryRows[] = {
    {1, "MaskRemove automaticbwpoint Negative "},
    {2, "DitherFS HistogramEqualize GradationLagrange LogGradationLagrange WeighedBW HalfWeighedBW "
        "ReduceFog Whitebalance C64 Yeartime RedEyes GaussSmooth Oilpaint ColorSolarize Posterize "
        "UnderWater 3dshowz "},
    {3, "Sharpen DeNoiseAverage DeNoiseMedian DeNoiseMinMax AddFrame Offset Pointilize HorMirror VerMirror "
        "LensCorrection ExposureValue BalanceShadowLight manualbwpoint DynamicLuminance "
        "DoubleDynamicLuminance StructureFilmframe Aging Flags Motiv HWMotiv OriginalBlend "
        "LocalWhitebalance ChromaticAberration ColorIntensity ColorVibrance ColorMix ColorTemperature "
        "ColorTint ColorLightShadow AddReflector Sepia AutoRGBTransform Daytime RadialBlur ArtworkEnhance "
        "SinCity InvSinCity Painting 3dsmooth 3dstereo "},
    {4, "DeNoiseVariance SkySmooth DeNoiseHD DeNoiseUHD DeNoiseU2HD DeNoiseLumHD DeNoiseLumUHD "
        "DeNoiseLumU2HD RemoveArtifacts DirSharpen HDSharpen HDLumSharpen UHDLumSharpen U2HDLumSharpen "
        "Horizon Dissolve Airbag GlasStruct HighlightProtect HighlightRecover LightTuner ColorGradation "
        "LogColorGradation ColorFilter AddGrain BleachBypass VeilingGlare LocalContrast LocalContour "
        "BlackWhite SoftContrast SoftDetail SoftContour SoftRGBContrast percentbwpoint Erode Dilate Doppler "
        "WeighedRGB GammaColor ColorBalance ColorExchange Halftone TiltGamma Polfilter Pastell "
        "ColorContrast ColorClouds BalanceChroma DeNoiseBanding DeNoiseColor DeNoiseFlatten DeNoiseRecover "
        "StyleOrton StyleInfrared ImageSmooth GaussAura ColorSmooth Focus DirBlur HorBlur VerBlur WaxPaint "
        "SoftKirlian FluidKirlian Plastics PencilPaint ColorPencilPaint Border Bubble Snow FotoMosaik "
        "ThemeMosaik 3dfocallength 3ddepthfog "},
    {5, "MaskGradient MaskVignette MaskSkin MaskProtectSkin MaskGrass Enhance ColorEnhance DeNoiseGapfill "
        "DeNoiseIterative DeNoiseLumIterHD LocalKernelSharpen Rotate Trapez Perspective Scissor Stretch "
        "Magnet Twirl BasicTools LightShadow FractalGrain StructureProjection StructureVignette "
        "StructureCloth StructureLinen StructureCrack StructurePaper StructureWave StructurePuzzle "
        "CenterLight LuminanceContrast FlattenLuminance HSL TiltColor StyleButtercream StyleHolga StyleLomo "
        "StyleDurede StyleLithPrint StyleLowKey ImageBloom NeonLight ChannelSmooth Warp Oelbild TiltShift "
        "Reflection Cubify Rain Hatching Psycho "},
    {6, "MaskDetail MaskNonDetail MaskLuminance MaskSaturation MaskHighlights MaskMidtones MaskShadows "
        "MaskChannelR MaskChannelG MaskChannelB MaskGradation MaskSky GradientHDSharpen GradientSoften "
        "ChromaticZoom Kaleidoskop ChromaticMove Vignette StructureStone StructureMetal AdjustHSL "
        "StyleIndianSummer StyleHighKey BokehBlur BokehLight LightPaint ComicPaint Stars Mandelbrot "
        "AirBubbles SoapBubbles Popart 3dlight 3dsnowcover "},
    {7, "TMfattal TMgradlum TMconstgradlum TMmeanlog TMmeanexp TMlummeangrad TMmeanlin TMsigmoid TMmeandiff "
        "TMintense TMitercontrast TMiterbrillance Retinex LumRetinex MaskColor MaskMinMax GradientSharpen "
        "BalanceRGBShadowLight Greyscale AnalogGrain LightWindow StructureDust StructureLight "
        "StructureDouble SigmoidColor HueShift HueExpose ManualRGBpoint StyleCross SoftRelief ChalkPaint "
        "WaveDistort TiltFog Moon Regenbogen PolarLight 3dstructure "},
    {8, "KernelSharpen KernelRGBSharpen ColorHarmonic StructureSpot SoftBorderlight ToneCalibrate "
        "Paintbrush AquaPaintbrush LensFlare LensGlow "},
    {9, "MaskDeNoiseLumHD Polygonize MaskHDLumSharpen AdjustLuminance MaskLocalContrast LightBorder "
        "FaultExposure StructureTone StructureGlow StructureLaser StructureFirework AddMicroStructure "
        "ColorPalette ColorSpectrum BWcorrection Kirlian Fire Smoke Flash Ornament 3draytrace 3ddof "
        "3drotation "},
    {10, "RGBTransform "},
};

// Pack-size rule of the high-definition denoise and sharpen kernels.
const SPackGroup kPackSizes[] = {
    {EPack::HD, "DeNoiseHD DeNoiseLumHD DeNoiseLumIterHD HDSharpen HDLumSharpen "},
    {EPack::UHD, "DeNoiseUHD DeNoiseLumUHD UHDLumSharpen "},
    {EPack::U2HD, "DeNoiseU2HD DeNoiseLumU2HD U2HDLumSharpen "},
};

// Kernels that must see the whole image at once (never cut into stripes).
const char* const kWholeImage =
    "RAWGeometry Rotate ChromaticZoom Kaleidoskop AddFrame Trapez Offset Perspective Scissor Stretch "
    "Horizon Pointilize Dissolve HorMirror VerMirror Twirl Vignette Magnet Warp DirBlur HorBlur VerBlur "
    "DirSharpen GradientSharpen KernelSharpen KernelRGBSharpen LocalKernelSharpen Airbag Focus Border "
    "RadialBlur LensCorrection ChromaticMove UnderWater WaveDistort CenterLight TiltFog Flash TiltColor "
    "TiltGamma TiltShift Mandelbrot Popart Oelbild Paintbrush AquaPaintbrush ChalkPaint Kirlian Fire Smoke "
    "SoftKirlian FluidKirlian GaussSmooth GaussAura FotoMosaik ThemeMosaik LightPaint ";

// Always on the CPU: kernels switched off in the OpenCL program,
const char* const kCPUDisabledOnDevice =
    "TMfattal TMmeanlog TMmeanexp TMsigmoid TMmeandiff TMmeanlin TMgradlum TMconstgradlum TMlummeangrad "
    "RadialBlur DirSharpen DirBlur Rotate AddReflector Plastics WaxPaint LightTuner TiltShift Focus Sharpen "
    "ImageBloom SkySmooth ColorContrast LocalContour LocalContrast VeilingGlare ChannelSmooth "
    "ColorPencilPaint ComicPaint ColorIntensity LocalWhitebalance DeNoiseVariance Oilpaint ArtworkEnhance "
    "ColorEnhance Enhance ";

// fusion kernels without a device form,
const char* const kCPUFusion =
    "HDRaverage FastHDRentropy FastHDRrgrbgb FastHDRdistance FastHDRabsdist FastHDRrgbabsdist "
    "FastHDRmaxentropy HDRdetail HDRrgbdetail HDRfocusstackpyramidmse HDRfocusstackpyramidmce "
    "HDRfocusstackpyramidrgb HDRfocusstackpyramidvar ";

// and every other kernel without one. Only the remaining kernels may go to a device.
const char* const kCPUOnly =
    "TMitercontrast TMiterbrillance MaskRemove MaskDetail MaskNonDetail MaskLuminance MaskSaturation "
    "MaskColor MaskHighlights MaskMidtones MaskShadows MaskChannelR MaskChannelG MaskChannelB MaskMinMax "
    "MaskGradation MaskGradient MaskVignette MaskSkin MaskProtectSkin MaskSky MaskGrass RAWGeometry "
    "CombinedPrePass HDRlinBlurHorVer HistogramEqualize AddGrain FractalGrain AnalogGrain bwpoint "
    "automaticbwpoint Stars Ornament Reflection Moon GlasStruct C64 Halftone Painting Oelbild Paintbrush "
    "AquaPaintbrush ChalkPaint Bubble Cubify LightBorder LightWindow FaultExposure StructureTone "
    "StructureDust StructureLight StructureGlow StructureLaser StructureSpot StructureFirework "
    "StructureDouble StructureFilmframe StructureProjection StructureVignette StructureCloth StructureLinen "
    "StructureCrack StructureStone StructurePaper StructureMetal StructureWave StructurePuzzle "
    "AddMicroStructure Aging Flags Motiv HWMotiv BlackWhite LensFlare LensGlow Rain Hatching Snow "
    "AirBubbles SoapBubbles Regenbogen PolarLight Yeartime Polfilter Pastell WeighedBW HalfWeighedBW "
    "WeighedRGB ReduceFog FlattenLuminance SoftContrast LuminanceContrast SoftDetail SoftContour "
    "SoftRGBContrast SoftBorderlight RemoveArtifacts DitherFS Polygonize percentbwpoint DeNoiseIterative "
    "Erode Dilate Doppler SoftRelief BokehBlur BokehLight ManualRGBpoint NeonLight OriginalBlend Kirlian "
    "Fire Smoke DynamicLuminance DoubleDynamicLuminance SoftKirlian FluidKirlian StyleIndianSummer "
    "StyleButtercream StyleHolga StyleOrton StyleLomo StyleDurede StyleLithPrint StyleInfrared StyleHighKey "
    "StyleLowKey StyleCross ColorFilter ColorExchange TiltGamma TiltFog BWcorrection ToneCalibrate "
    "RGBTransform AutoRGBTransform Retinex LumRetinex Flash GaussSmooth GaussAura FotoMosaik ThemeMosaik "
    "ColorGradation LogColorGradation LightPaint Daytime DeNoiseRecover DeNoiseGapfill GradientHDSharpen "
    "GradientSoften AdjustLuminance GradientSharpen KernelSharpen KernelRGBSharpen LocalKernelSharpen "
    "HighlightProtect HighlightRecover Pointilize Dissolve HorMirror VerMirror ColorTemperature Kaleidoskop "
    "ChromaticZoom MaskLocalContrast ColorVibrance MaskHDLumSharpen MaskDeNoiseLumHD ExposureValue "
    "BalanceShadowLight BalanceRGBShadowLight ColorHarmonic DeNoiseMinMax CenterLight LensCorrection "
    "ChromaticMove SigmoidColor ColorPalette ColorSpectrum SubSharpen SubDeNoiseAverage DeNoiseAverage "
    "Greyscale UnderWater ColorSolarize ColorMix ColorTint RedEyes manualbwpoint LightShadow "
    "ColorLightShadow BasicTools HSL AdjustHSL Popart Psycho HueShift HueExpose Border Vignette TiltColor "
    "Whitebalance BleachBypass GradationLagrange LogGradationLagrange Posterize Negative Sepia GammaColor "
    "Mandelbrot ColorBalance WaveDistort Airbag Horizon AddFrame Trapez Offset Perspective Scissor Stretch "
    "Twirl Magnet SinCity InvSinCity HorBlur VerBlur ";

// Selection-mask kernels.
const char* const kMaskKernels =
    "MaskRemove MaskDetail MaskNonDetail MaskLuminance MaskSaturation MaskColor MaskHighlights MaskMidtones "
    "MaskShadows MaskChannelR MaskChannelG MaskChannelB MaskMinMax MaskGradation MaskGradient MaskVignette "
    "MaskSkin MaskProtectSkin MaskSky MaskGrass ";

// Tone-mapping kernels.
const char* const kToneMappingKernels =
    "TMmeandiff TMmeanlog TMmeanlin TMmeanexp TMfattal TMgradlum TMconstgradlum TMsigmoid TMlummeangrad "
    "TMintense TMitercontrast TMiterbrillance Retinex LumRetinex ";

// Kernels that read the unprocessed image.
const char* const kNeedOriginal = "OriginalBlend DeNoiseRecover ";

// Kernels whose loop-step multipliers are scaled by 0.9.
const char* const kCoarseLoopstep =
    "TMfattal TMgradlum TMconstgradlum TMmeanlog TMmeanexp TMlummeangrad TMmeanlin TMmeandiff "
    "TMitercontrast TMiterbrillance ";

// Classes of the operator list's filter buttons (every other kernel is class 3).
const char* const kFilterClass1 =
    "TMitercontrast TMiterbrillance Retinex LumRetinex MaskRemove MaskDetail MaskNonDetail MaskColor "
    "MaskHighlights MaskMidtones MaskShadows MaskMinMax MaskGradation MaskGradient MaskVignette MaskSkin "
    "MaskProtectSkin MaskSky MaskGrass DeNoiseMedian DeNoiseMinMax DeNoiseHD DeNoiseUHD DeNoiseU2HD "
    "DeNoiseLumHD MaskDeNoiseLumHD ColorClouds DeNoiseBanding ColorIntensity ColorVibrance ColorTemperature "
    "WeighedBW ReduceFog manualbwpoint LightShadow ColorLightShadow ColorHarmonic ChromaticAberration "
    "GaussAura LocalContrast MaskLocalContrast SkySmooth ImageBloom HDLumSharpen MaskHDLumSharpen "
    "BasicTools HighlightRecover AddGrain HSL Vignette BWcorrection ToneCalibrate RGBTransform "
    "AutoRGBTransform GradationLagrange ColorGradation DynamicLuminance Sepia ColorBalance Border "
    "SoftContrast SoftDetail ";

const char* const kFilterClass2 =
    "TMfattal TMgradlum TMconstgradlum TMmeanlog TMmeanexp TMlummeangrad TMmeanlin TMsigmoid TMmeandiff "
    "TMintense Enhance ColorEnhance MaskLuminance MaskSaturation MaskChannelR MaskChannelG MaskChannelB "
    "DeNoiseAverage DeNoiseGapfill DeNoiseIterative DeNoiseLumIterHD DeNoiseColor OriginalBlend "
    "LocalWhitebalance Polfilter Pastell WeighedRGB FlattenLuminance bwpoint automaticbwpoint "
    "ManualRGBpoint ExposureValue BalanceShadowLight BalanceRGBShadowLight ComicPaint PencilPaint "
    "ColorPencilPaint GaussSmooth VeilingGlare ColorContrast Sharpen HDSharpen AnalogGrain AdjustHSL "
    "HueShift HueExpose LensCorrection Focus TiltColor TiltGamma Whitebalance LogGradationLagrange "
    "LogColorGradation LightTuner AddReflector Greyscale ColorFilter Negative ColorExchange ColorPalette "
    "Rotate ChromaticZoom Trapez Offset Perspective Scissor Stretch Horizon HorMirror VerMirror "
    "GradientSharpen KernelSharpen KernelRGBSharpen LocalKernelSharpen Aging LuminanceContrast "
    "SoftBorderlight RedEyes ";
// Measured kernels in the order of the kernel settings file.
constexpr const char* kForceCPUNames[MP_FORCECPU_COUNT] = {
    "MP_calcPixelReExposePicture",  "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelColorIntensity",   "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelSharpen",          "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelDeNoiseLumHD",     "MP_calcPixelHDLumSharpen",
    "MP_calcPixelHDRlumentropy",    "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",        "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
};

struct SKernelProps
{
    bool wholeImage = false;
    bool alwaysCPU = false;
    bool mask = false;
    bool toneMapping = false;
    bool needsOriginal = false;
    // CPU only while the tone-mapping guide image is on.
    bool cpuWithGuideImage = false;
    int forceCPU = -1;
    int filterClass = 3;
    float loopstepFactor = 1.0f;
    EActivity activity = EActivity::Always;
    EPack pack = EPack::None;
    SSizeRule size{ESize::Fixed, 500.0f};
    int splineRow = -1;
    int geometryRow = -1;
};

using CKernelTable = std::unordered_map<std::string_view, SKernelProps>;

// Calls set(record) for every name of a blank-separated list.
template <class Set> void forNames(CKernelTable& table, std::string_view names, Set set)
{
    while (!names.empty())
    {
        const size_t end = std::min(names.find(' '), names.size());
        if (end > 0) set(table[names.substr(0, end)]);
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

CKernelTable buildTable()
{
    CKernelTable table;
    forNames(table, kWholeImage, [](SKernelProps& k) { k.wholeImage = true; });
    for (const char* names : {kCPUDisabledOnDevice, kCPUFusion, kCPUOnly})
        forNames(table, names, [](SKernelProps& k) { k.alwaysCPU = true; });
    forNames(table, kMaskKernels, [](SKernelProps& k) { k.mask = true; });
    forNames(table, kToneMappingKernels, [](SKernelProps& k) { k.toneMapping = true; });
    forNames(table, kNeedOriginal, [](SKernelProps& k) { k.needsOriginal = true; });
    forNames(table, kCoarseLoopstep, [](SKernelProps& k) { k.loopstepFactor = 0.9f; });
    forNames(table, kFilterClass1, [](SKernelProps& k) { k.filterClass = 1; });
    forNames(table, kFilterClass2, [](SKernelProps& k) { k.filterClass = 2; });
    for (int i = 0; i < MP_FORCECPU_COUNT; ++i)
        forNames(table, std::string_view(kForceCPUNames[i]).substr(kPrefix.size()),
                 [i](SKernelProps& k) { k.forceCPU = i; });
    // The iterative luminance denoise follows the plain one's measurement.
    forNames(table, "DeNoiseLumIterHD", [](SKernelProps& k) { k.forceCPU = MP_FORCECPU_DeNoiseLumHD; });
    forNames(table, "TMintense", [](SKernelProps& k) { k.cpuWithGuideImage = true; });
    for (const auto& g : kActivity)
        forNames(table, g.names, [&g](SKernelProps& k) { k.activity = g.rule; });
    for (const auto& g : kPackSizes)
        forNames(table, g.names, [&g](SKernelProps& k) { k.pack = g.rule; });
    for (const auto& g : kKernelSizes)
        forNames(table, g.names, [&g](SKernelProps& k) { k.size = g.rule; });
    for (const auto& g : kSplineRows)
        forNames(table, g.names, [&g](SKernelProps& k) { k.splineRow = g.row; });
    for (const auto& g : kGeometryRows)
        forNames(table, g.names, [&g](SKernelProps& k) { k.geometryRow = g.row; });
    return table;
}

// The record of exactly this kernel name; the defaults for any other name.
const SKernelProps& props(const char* name)
{
    static const CKernelTable table = buildTable();
    static const SKernelProps defaults;
    if (name == nullptr) return defaults;
    const std::string_view full(name);
    if (!full.starts_with(kPrefix)) return defaults;
    const auto it = table.find(full.substr(kPrefix.size()));
    return it == table.end() ? defaults : it->second;
}

constexpr float kEps = 0.001f;

float slider(const MP_Params& params, int row)
{
    return params.p[row][0];
}
bool low(const MP_Params& params, int row)
{
    return slider(params, row) <= kEps;
}
bool near(float value, float target)
{
    return std::fabs(value - target) <= kEps;
}
// Sliders first..last all about one half.
bool halves(const MP_Params& params, int first, int last)
{
    for (int row = first; row <= last; ++row)
    {
        const float v = slider(params, row);
        if (!(v >= 0.499f && v <= 0.501f)) return false;
    }
    return true;
}

bool isNeutral(EActivity rule, const MP_Params& b)
{
    switch (rule)
    {
    case EActivity::Always:
        return false;
    case EActivity::NeutralP0P2:
        return low(b, 0) && low(b, 2);
    case EActivity::NeutralP0P3:
        return low(b, 0) && low(b, 3);
    case EActivity::LightShadow:
        return slider(b, 0) >= 0.999f && low(b, 1) && halves(b, 2, 3) && low(b, 4);
    case EActivity::ManualBwPoint:
        return low(b, 0) && slider(b, 1) >= 0.999f && low(b, 2);
    case EActivity::RedEyes:
        return low(b, 0) && low(b, 1);
    case EActivity::LocalWhitebalance:
        return low(b, 1) && low(b, 2);
    case EActivity::ColorBalance:
        return halves(b, 0, 2) && low(b, 3);
    case EActivity::ColorMix:
        return slider(b, 0) <= 0.0f && low(b, 2);
    case EActivity::Palette:
        return halves(b, 0, 7) && low(b, 8);
    case EActivity::HueSatLum:
        return halves(b, 0, 2) && low(b, 4);
    case EActivity::HueShift:
        return halves(b, 0, 5) && low(b, 6);
    case EActivity::ColorLightShadow:
        return halves(b, 0, 1) && low(b, 2);
    case EActivity::Whitebalance:
    {
        const float* row = b.p[0];
        return near(row[2], row[3]) && near(row[2], row[4]) && near(row[3], row[4]) && low(b, 1);
    }
    case EActivity::ImageBloom:
        return low(b, 1) && low(b, 4);
    case EActivity::RadialBlur:
        return low(b, 0) && halves(b, 1, 1) && low(b, 2);
    case EActivity::ColorTemperature:
        return near(slider(b, 0), 0.35385185f) && low(b, 2);
    case EActivity::ImageSmooth:
        return low(b, 1) && low(b, 3);
    case EActivity::Gradation:
        for (int i = 0; i < 6; ++i)
            if (!near(b.p[0][2 * i], b.p[0][2 * i + 1])) return false;
        return low(b, 1);
    case EActivity::BWcorrection:
        for (int row = 0; row < 8; ++row)
            if (!(slider(b, row) >= 0.4999f && slider(b, row) <= 0.5001f)) return false;
        return low(b, 8);
    case EActivity::SoftContrast:
        return near(slider(b, 1), 0.5f) && low(b, 3);
    case EActivity::SoftRGBContrast:
        return near(slider(b, 1), 0.0f) && low(b, 3);
    case EActivity::LocalContrast:
        return near(slider(b, 1), 0.25f) && low(b, 3);
    }
    return false;
}
} // namespace

const char* MP_forceCPUKernelName(int index)
{
    return index >= 0 && index < MP_FORCECPU_COUNT ? kForceCPUNames[index] : nullptr;
}

void MP_UI_SetForceCPU(int index, int value)
{
    if (index >= 0 && index < MP_FORCECPU_COUNT) MP_forceCPU[index] = value;
}

int MP_UI_GetForceCPU(int index)
{
    return index >= 0 && index < MP_FORCECPU_COUNT ? MP_forceCPU[index] : 0;
}

void MP_UI_SetKernelStartCounter(int count)
{
    g_kernelStartCounter = count;
}

int MP_UI_GetKernelStartCounter()
{
    return g_kernelStartCounter;
}

int MP_isKernelActive(const char* name, const MP_Params* params)
{
    const EActivity rule = props(name).activity;
    if (rule == EActivity::Always || params == nullptr) return 1;
    return isNeutral(rule, *params) ? 0 : 1;
}

int MP_kernelNeedsWholeImage(const char* name)
{
    return props(name).wholeImage ? 1 : 0;
}

int MP_kernelRunsOnCPU(const char* name)
{
    const SKernelProps& k = props(name);
    if (k.alwaysCPU) return 1;
    if (k.cpuWithGuideImage && MP_UI_GetOptionFlags() > 0) return 1;
    return k.forceCPU >= 0 ? MP_forceCPU[k.forceCPU] : 0;
}

int MP_isMaskKernel(const char* name)
{
    return props(name).mask ? 1 : 0;
}

int MP_isToneMappingKernel(const char* name)
{
    return props(name).toneMapping ? 1 : 0;
}

int MP_kernelNeedsOriginal(const char* name)
{
    return props(name).needsOriginal ? 1 : 0;
}

float MP_getLoopstepFactor(const char* name)
{
    return props(name).loopstepFactor;
}

int MP_getKernelPackSize(const char* name, const MP_Params* params)
{
    const EPack rule = props(name).pack;
    if (rule == EPack::None || params == nullptr) return 0;
    const float q = slider(*params, 1);
    switch (rule)
    {
    case EPack::HD:
    {
        const int a = static_cast<int>(q * 9.0f + 0.1f);
        if (a <= 1) return 64;
        if (a <= 3) return 32;
        if (a <= 5) return 16;
        if (a <= 7) return 8;
        return 4;
    }
    case EPack::UHD:
        return 4;
    case EPack::U2HD:
        return static_cast<int>(q * 49.0f + 1.001f) < 15 ? 16 : 8;
    case EPack::None:
        break;
    }
    return 0;
}

int MP_getKernelFilterClass(const char* name)
{
    return props(name).filterClass;
}

int MP_getKernelSize(const char* name, const MP_Params* params)
{
    const SSizeRule& rule = props(name).size;
    if (rule.kind == ESize::Fixed) return static_cast<int>(rule.factor);
    if (params == nullptr) return 500;
    const float s = params->previewscalingfactor;
    switch (rule.kind)
    {
    case ESize::Preview:
        return static_cast<int>(s * rule.factor);
    case ESize::Slider:
        return static_cast<int>(slider(*params, 0) * rule.factor / rule.divisor * s);
    case ESize::RawSlider:
        return static_cast<int>(slider(*params, 0));
    case ESize::Fixed:
        break;
    }
    return 500;
}

int MP_getSplineParameterIndex(const char* name)
{
    return props(name).splineRow;
}

int MP_getGeometryParameterIndex(const char* name)
{
    return props(name).geometryRow;
}
