#include "engine/MP_Dispatcher.h"

#include "engine/MP_Progress.h"
#include "engine/denoise/MP_DeNoiseClassic.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/denoise/MP_DeNoiseNLM.h"
#include "engine/denoise/MP_DeNoiseSharpen.h"
#include "engine/operators/art/MP_Art.h"

#include <mutex>

int MP_progress_stage = -1;
float MP_progress_base = 0.0f;
float MP_progress_span = 1.0f;

namespace
{
// Every kernel that can be run by name, grouped by the family that owns its driver.
// No name is a prefix of another; lookups compare whole names only.
constexpr const char* kKernelNames[] = {
    // effect and mask
    "MP_calcPixelCombinedPrePass",
    "MP_calcPixelRAWGeometry",
    "MP_calcPixelEnhance",
    "MP_calcPixelColorEnhance",
    "MP_calcPixelArtworkEnhance",
    // art and paint
    "MP_calcPixelOilpaint",
    // tone
    "MP_calcPixelTMmeandiff",
    "MP_calcPixelTMmeanlog",
    "MP_calcPixelTMmeanlin",
    "MP_calcPixelTMmeanexp",
    "MP_calcPixelTMfattal",
    "MP_calcPixelTMgradlum",
    "MP_calcPixelTMconstgradlum",
    "MP_calcPixelTMsigmoid",
    "MP_calcPixelTMlummeangrad",
    "MP_calcPixelTMintense",
    "MP_calcPixelTMitercontrast",
    "MP_calcPixelTMiterbrillance",
    // effect and mask
    "MP_calcPixelMaskRemove",
    "MP_calcPixelMaskDetail",
    "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskLuminance",
    "MP_calcPixelMaskSaturation",
    "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights",
    "MP_calcPixelMaskMidtones",
    "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR",
    "MP_calcPixelMaskChannelG",
    "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax",
    "MP_calcPixelMaskGradation",
    "MP_calcPixelMaskGradient",
    "MP_calcPixelMaskVignette",
    "MP_calcPixelMaskSkin",
    "MP_calcPixelMaskProtectSkin",
    "MP_calcPixelMaskSky",
    "MP_calcPixelMaskGrass",
    // denoise
    "MP_calcPixelDeNoiseAverage",
    "MP_calcPixelSubDeNoiseAverage",
    "MP_calcPixelDeNoiseMedian",
    "MP_calcPixelDeNoiseGapfill",
    "MP_calcPixelDeNoiseVariance",
    "MP_calcPixelDeNoiseMinMax",
    "MP_calcPixelDeNoiseIterative",
    "MP_calcPixelDeNoiseHD",
    "MP_calcPixelDeNoiseUHD",
    "MP_calcPixelDeNoiseU2HD",
    "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelMaskDeNoiseLumHD",
    "MP_calcPixelDeNoiseLumIterHD",
    "MP_calcPixelDeNoiseLumUHD",
    "MP_calcPixelDeNoiseLumU2HD",
    // detail and colour
    "MP_calcPixelOriginalBlend",
    "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelReExposePicture",
    "MP_calcPixelLocalWhitebalance",
    "MP_calcPixelColorIntensity",
    "MP_calcPixelColorVibrance",
    "MP_calcPixelColorMix",
    "MP_calcPixelColorTemperature",
    // structure and nature
    "MP_calcPixelDaytime",
    "MP_calcPixelYeartime",
    // tone
    "MP_calcPixelPolfilter",
    "MP_calcPixelPastell",
    "MP_calcPixelWeighedBW",
    "MP_calcPixelHalfWeighedBW",
    "MP_calcPixelWeighedRGB",
    "MP_calcPixelReduceFog",
    "MP_calcPixelFlattenLuminance",
    // detail and colour
    "MP_calcPixelColorTint",
    // tone
    "MP_calcPixelbwpoint",
    "MP_calcPixelmanualbwpoint",
    "MP_calcPixelautomaticbwpoint",
    "MP_calcPixelManualRGBpoint",
    "MP_calcPixelLightShadow",
    "MP_calcPixelColorLightShadow",
    "MP_calcPixelExposureValue",
    "MP_calcPixelBalanceShadowLight",
    "MP_calcPixelBalanceRGBShadowLight",
    "MP_calcPixelColorHarmonic",
    "MP_calcPixelChromaticAberration",
    // art and paint
    "MP_calcPixelLightPaint",
    "MP_calcPixelComicPaint",
    "MP_calcPixelPencilPaint",
    "MP_calcPixelColorPencilPaint",
    // detail and colour
    "MP_calcPixelChannelSmooth",
    "MP_calcPixelImageSmooth",
    "MP_calcPixelGaussSmooth",
    "MP_calcPixelGaussAura",
    "MP_calcPixelVeilingGlare",
    "MP_calcPixelLocalContrast",
    "MP_calcPixelMaskLocalContrast",
    "MP_calcPixelLocalContour",
    "MP_calcPixelColorContrast",
    // denoise
    "MP_calcPixelColorClouds",
    // detail and colour
    "MP_calcPixelBalanceChroma",
    // denoise
    "MP_calcPixelDeNoiseBanding",
    "MP_calcPixelDeNoiseColor",
    "MP_calcPixelDeNoiseFlatten",
    "MP_calcPixelDeNoiseRecover",
    "MP_calcPixelColorSmooth",
    "MP_calcPixelSkySmooth",
    // detail and colour
    "MP_calcPixelImageBloom",
    "MP_calcPixelNeonLight",
    "MP_calcPixelSharpen",
    // denoise
    "MP_calcPixelHDSharpen",
    "MP_calcPixelHDLumSharpen",
    "MP_calcPixelMaskHDLumSharpen",
    "MP_calcPixelUHDLumSharpen",
    "MP_calcPixelU2HDLumSharpen",
    // detail and colour
    "MP_calcPixelSubSharpen",
    // tone
    "MP_calcPixelBasicTools",
    "MP_calcPixelHighlightProtect",
    "MP_calcPixelHighlightRecover",
    // effect and mask
    "MP_calcPixelAddGrain",
    "MP_calcPixelFractalGrain",
    "MP_calcPixelAnalogGrain",
    // detail and colour
    "MP_calcPixelHSL",
    "MP_calcPixelAdjustHSL",
    "MP_calcPixelHueShift",
    "MP_calcPixelHueExpose",
    // effect and mask
    "MP_calcPixelVignette",
    "MP_calcPixelCenterLight",
    // geometry and special effects
    "MP_calcPixelLensCorrection",
    "MP_calcPixelChromaticMove",
    // effect and mask
    "MP_calcPixelFocus",
    "MP_calcPixelBokehBlur",
    "MP_calcPixelBokehLight",
    "MP_calcPixelTiltShift",
    // structure and nature
    "MP_calcPixelTiltFog",
    "MP_calcPixelFlash",
    // effect and mask
    "MP_calcPixelTiltColor",
    "MP_calcPixelTiltGamma",
    // tone
    "MP_calcPixelBWcorrection",
    "MP_calcPixelToneCalibrate",
    // detail and colour
    "MP_calcPixelRGBTransform",
    // tone
    "MP_calcPixelAutoRGBTransform",
    "MP_calcPixelRetinex",
    "MP_calcPixelLumRetinex",
    "MP_calcPixelHistogramEqualize",
    "MP_calcPixelWhitebalance",
    "MP_calcPixelGradationLagrange",
    "MP_calcPixelLogGradationLagrange",
    "MP_calcPixelAdjustLuminance",
    "MP_calcPixelColorGradation",
    "MP_calcPixelLogColorGradation",
    "MP_calcPixelDynamicLuminance",
    "MP_calcPixelDoubleDynamicLuminance",
    "MP_calcPixelBleachBypass",
    // art and paint
    "MP_calcPixelPosterize",
    // effect and mask
    "MP_calcPixelLightTuner",
    // art and paint
    "MP_calcPixelWaxPaint",
    // detail and colour
    "MP_calcPixelGradientHDSharpen",
    "MP_calcPixelGradientSoften",
    // geometry and special effects
    "MP_calcPixelKirlian",
    "MP_calcPixelFire",
    "MP_calcPixelSmoke",
    "MP_calcPixelSoftKirlian",
    "MP_calcPixelFluidKirlian",
    // effect and mask
    "MP_calcPixelSoftRelief",
    // art and paint
    "MP_calcPixelOelbild",
    "MP_calcPixelPaintbrush",
    "MP_calcPixelAquaPaintbrush",
    "MP_calcPixelChalkPaint",
    "MP_calcPixelPlastics",
    // effect and mask
    "MP_calcPixelAddReflector",
    // art and paint
    "MP_calcPixelUnderWater",
    "MP_calcPixelColorSolarize",
    // detail and colour
    "MP_calcPixelGreyscale",
    "MP_calcPixelColorFilter",
    "MP_calcPixelNegative",
    "MP_calcPixelGammaColor",
    "MP_calcPixelSigmoidColor",
    "MP_calcPixelSepia",
    "MP_calcPixelColorBalance",
    "MP_calcPixelColorExchange",
    "MP_calcPixelColorPalette",
    "MP_calcPixelColorSpectrum",
    // art and paint
    "MP_calcPixelMandelbrot",
    "MP_calcPixelC64",
    "MP_calcPixelHalftone",
    "MP_calcPixelPainting",
    "MP_calcPixelBubble",
    // geometry and special effects
    "MP_calcPixelAirbag",
    "MP_calcPixelRotate",
    // detail and colour
    "MP_calcPixelChromaticZoom",
    // art and paint
    "MP_calcPixelKaleidoskop",
    // geometry and special effects
    "MP_calcPixelAddFrame",
    "MP_calcPixelTrapez",
    "MP_calcPixelOffset",
    "MP_calcPixelPerspective",
    "MP_calcPixelScissor",
    "MP_calcPixelStretch",
    "MP_calcPixelHorizon",
    // art and paint
    "MP_calcPixelPointilize",
    // geometry and special effects
    "MP_calcPixelDissolve",
    "MP_calcPixelHorMirror",
    "MP_calcPixelVerMirror",
    "MP_calcPixelTwirl",
    "MP_calcPixelMagnet",
    // art and paint
    "MP_calcPixelWarp",
    // effect and mask
    "MP_calcPixelDirBlur",
    "MP_calcPixelHorBlur",
    "MP_calcPixelVerBlur",
    "MP_calcPixelDirSharpen",
    // geometry and special effects
    "MP_calcPixelGradientSharpen",
    "MP_calcPixelKernelSharpen",
    "MP_calcPixelKernelRGBSharpen",
    "MP_calcPixelLocalKernelSharpen",
    // effect and mask
    "MP_calcPixelRadialBlur",
    // geometry and special effects
    "MP_calcPixelWaveDistort",
    // art and paint
    "MP_calcPixelBorder",
    // detail and colour
    "MP_calcPixelColorSpaceConversion",
    // tone
    "MP_calcPixelSinCity",
    "MP_calcPixelInvSinCity",
    // structure and nature
    "MP_calcPixelStars",
    // art and paint
    "MP_calcPixelOrnament",
    // structure and nature
    "MP_calcPixelReflection",
    "MP_calcPixelMoon",
    // geometry and special effects
    "MP_calcPixelGlasStruct",
    // art and paint
    "MP_calcPixelCubify",
    // structure and nature
    "MP_calcPixelLightBorder",
    "MP_calcPixelLightWindow",
    "MP_calcPixelFaultExposure",
    "MP_calcPixelStructureTone",
    "MP_calcPixelStructureDust",
    "MP_calcPixelStructureLight",
    "MP_calcPixelStructureGlow",
    "MP_calcPixelStructureLaser",
    "MP_calcPixelStructureSpot",
    "MP_calcPixelStructureFirework",
    "MP_calcPixelStructureDouble",
    "MP_calcPixelStructureFilmframe",
    "MP_calcPixelStructureProjection",
    "MP_calcPixelStructureVignette",
    "MP_calcPixelStructureCloth",
    // art and paint
    "MP_calcPixelAging",
    // structure and nature
    "MP_calcPixelStructureCrack",
    "MP_calcPixelStructureStone",
    "MP_calcPixelStructurePaper",
    "MP_calcPixelStructureMetal",
    "MP_calcPixelStructureWave",
    "MP_calcPixelStructurePuzzle",
    "MP_calcPixelAddMicroStructure",
    // art and paint
    "MP_calcPixelFlags",
    "MP_calcPixelMotiv",
    "MP_calcPixelHWMotiv",
    "MP_calcPixelBlackWhite",
    // structure and nature
    "MP_calcPixelLensFlare",
    "MP_calcPixelLensGlow",
    "MP_calcPixelRain",
    // art and paint
    "MP_calcPixelHatching",
    // structure and nature
    "MP_calcPixelSnow",
    // art and paint
    "MP_calcPixelAirBubbles",
    "MP_calcPixelSoapBubbles",
    // structure and nature
    "MP_calcPixelRegenbogen",
    "MP_calcPixelPolarLight",
    // art and paint
    "MP_calcPixelPopart",
    "MP_calcPixelPsycho",
    // detail and colour
    "MP_calcPixelSoftContrast",
    "MP_calcPixelLuminanceContrast",
    "MP_calcPixelSoftDetail",
    "MP_calcPixelSoftContour",
    "MP_calcPixelSoftRGBContrast",
    "MP_calcPixelSoftBorderlight",
    // denoise
    "MP_calcPixelRemoveArtifacts",
    "MP_calcPixelDitherFS",
    // art and paint
    "MP_calcPixelPolygonize",
    // tone
    "MP_calcPixelpercentbwpoint",
    // denoise
    "MP_calcPixelErode",
    "MP_calcPixelDilate",
    "MP_calcPixelDoppler",
    // detail and colour
    "MP_calcPixelRedEyes",
    // art and paint
    "MP_calcPixelStyleIndianSummer",
    "MP_calcPixelStyleButtercream",
    "MP_calcPixelStyleHolga",
    "MP_calcPixelStyleOrton",
    "MP_calcPixelStyleLomo",
    "MP_calcPixelStyleDurede",
    "MP_calcPixelStyleLithPrint",
    "MP_calcPixelStyleInfrared",
    "MP_calcPixelStyleHighKey",
    "MP_calcPixelStyleLowKey",
    "MP_calcPixelFotoMosaik",
    "MP_calcPixelThemeMosaik",
    "MP_calcPixelStyleCross",
    // HDR fusion
    "MP_calcPixelHDRaverage",
    "MP_calcPixelFastHDRentropy",
    "MP_calcPixelFastHDRdistance",
    "MP_calcPixelFastHDRrgrbgb",
    "MP_calcPixelHDRlumentropy",
    "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",
    "MP_calcPixelHDRloglinear",
    "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig",
    "MP_calcPixelFastHDRabsdist",
    "MP_calcPixelHDRdetail",
    "MP_calcPixelHDRrgbdetail",
    "MP_calcPixelFastHDRrgbabsdist",
    "MP_calcPixelFastHDRmaxentropy",
    "MP_calcPixelHDRfocusstacklin",
    "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackvar",
    "MP_calcPixelHDRfocusstackmse",
    "MP_calcPixelHDRfocusstackmce",
    "MP_calcPixelHDRfocusstackpyramidmse",
    "MP_calcPixelHDRfocusstackpyramidmce",
    "MP_calcPixelHDRfocusstackpyramidrgb",
    "MP_calcPixelHDRfocusstackpyramidvar",
    "MP_calcPixelHDRlinBlurHorVer",
};
static_assert(std::size(kKernelNames) == MP_DISPATCH_KERNEL_COUNT);

// The Gauss aura driver takes a leading int before the common arguments.
constexpr std::string_view kGaussAura = "MP_calcPixelGaussAura";
} // namespace

int MP_reportDriverProgress(float fraction)
{
    return progressSetValue(MP_progress_stage, fraction * MP_progress_span + MP_progress_base);
}

void MP_reportBatchProgress(void*, float fraction)
{
    MP_reportDriverProgress(fraction);
}

CKernelDriverTable::CKernelDriverTable()
{
    m_entries.reserve(std::size(kKernelNames));
    for (const char* name : kKernelNames)
        m_entries.emplace(name, SEntry{name == kGaussAura, nullptr, nullptr});
}

namespace
{
// Exact-name lookup; a null name is no kernel.
template <class Map> auto findEntry(Map& entries, const char* name) -> decltype(&entries.begin()->second)
{
    if (name == nullptr) return nullptr;
    const auto it = entries.find(std::string_view(name));
    return it == entries.end() ? nullptr : &it->second;
}
} // namespace

const CKernelDriverTable::SEntry* CKernelDriverTable::find(const char* name) const
{
    return findEntry(m_entries, name);
}

CKernelDriverTable::SEntry* CKernelDriverTable::find(const char* name)
{
    return findEntry(m_entries, name);
}

int CKernelDriverTable::add(const char* name, MP_KernelDriver fn)
{
    SEntry* entry = find(name);
    if (entry == nullptr || entry->takesVariant) return MP_UNKNOWNKERNEL;
    entry->driver = fn;
    return MP_SUCCESS;
}

int CKernelDriverTable::add(const char* name, MP_KernelDriverWithVariant fn)
{
    SEntry* entry = find(name);
    if (entry == nullptr || !entry->takesVariant) return MP_UNKNOWNKERNEL;
    entry->variantDriver = fn;
    return MP_SUCCESS;
}

bool CKernelDriverTable::isKnown(const char* name) const
{
    return find(name) != nullptr;
}

bool CKernelDriverTable::isRegistered(const char* name) const
{
    return driver(name) != nullptr || variantDriver(name) != nullptr;
}

MP_KernelDriver CKernelDriverTable::driver(const char* name) const
{
    const SEntry* entry = find(name);
    return entry == nullptr ? nullptr : entry->driver;
}

MP_KernelDriverWithVariant CKernelDriverTable::variantDriver(const char* name) const
{
    const SEntry* entry = find(name);
    return entry == nullptr ? nullptr : entry->variantDriver;
}

std::span<const char* const> CKernelDriverTable::names() const
{
    return kKernelNames;
}

int CKernelDriverTable::run(const char* name, int width, int height, const uint16_t* source,
                            uint16_t* destination, int srcBpp, int dstBpp, MP_Params* params) const
{
    const SEntry* entry = find(name);
    if (entry == nullptr) return MP_UNKNOWNKERNEL;
    if (entry->variantDriver != nullptr)
        return entry->variantDriver(MP_GAUSSAURA_DISPATCH_VARIANT, width, height, source, destination, srcBpp,
                                    dstBpp, params);
    if (entry->driver != nullptr)
        return entry->driver(width, height, source, destination, srcBpp, dstBpp, params);
    return MP_NOTAVAILABLE;
}

void MP_registerKernelFamilies(CKernelDriverTable& table)
{
    // Each kernel family adds one line here: MP_register<Family>Drivers(table);
    MP_registerArtDrivers(table);
    MP_registerClassicDeNoiseDrivers(table);
    MP_registerDeNoiseEdgeDrivers(table);
    MP_registerDeNoiseNLMDrivers(table);
    MP_registerDeNoiseSharpenDrivers(table);
}

CKernelDriverTable& MP_kernelDrivers()
{
    static CKernelDriverTable table;
    static std::once_flag registered;
    std::call_once(registered, [] { MP_registerKernelFamilies(table); });
    return table;
}

int MP_calcPixelByName(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                       int srcBpp, int dstBpp, MP_Params* params, int progressStage, float progressBase,
                       float progressSpan)
{
    MP_progress_stage = progressStage;
    MP_progress_base = progressBase;
    MP_progress_span = progressSpan;
    if (source == nullptr || destination == nullptr) return MP_ZEROPOINTER;
    return MP_kernelDrivers().run(name, width, height, source, destination, srcBpp, dstBpp, params);
}
