/*
 * Builds the painter's effect parameter block. A reset puts it in the empty state. For each of the
 * three mask parts, a setter writes one entry and passes each relative value through
 * MP_SPMapRelative into its range from SSePa_Ranges. Each setter touches only the fields of its
 * own entry, so a block is made by one reset followed by setter calls in any order. The standard
 * mask key table and the test of which sub-types are offered are here as well.
 */
#include "engine/operators/painter/MP_PainterData.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Slot 1 runs the darkening exposure and slot 2 the brightening one.
const char* const SEPA_STANDARD_MASK_KEYS[SEPA_STANDARD_MASKS] = {
    "mask_standard_originalblend", "mask_standard_expose_neg",   "mask_standard_expose_pos",
    "mask_standard_colorize_pos",  "mask_standard_colorize_neg", "mask_standard_hueshift",
    "mask_standard_sharpen",       "mask_standard_blur",         "mask_standard_details_pos",
    "mask_standard_details_neg",   "mask_standard_contrast_pos", "mask_standard_contrast_neg",
    "mask_standard_redeyes",       "mask_standard_beauty",       "mask_standard_effectblend_nivorel",
};

// Of the standard sub-types, 0 and 5 to 7 (keys originalblend, hueshift, sharpen and blur) give
// false; a type other than standard or composite gives false for every sub-type.
bool MP_SPIsSubTypeEnabled(int type, int subType)
{
    switch (type)
    {
    case SEPA_TYPE_STANDARD:
        return (subType >= 1 && subType <= 4) || (subType >= 8 && subType <= 14);
    case SEPA_TYPE_COMPOSITE:
        return subType >= 100 && subType <= 103;
    default:
        return false;
    }
}

float MP_SPMapRelative(float rel, SSePa_Range range)
{
    const float lower = std::min(range.lo, range.hi);
    const float upper = std::max(range.lo, range.hi);
    // lower and upper let the clamp work when lo is above hi. Example with ComZoom 0.5..1.5: rel
    // 0.5 gives 1.0, and rel 1.2 gives 1.7, which is clamped to 1.5.
    const float v = range.lo + (range.hi - range.lo) * rel;
    if (!(v >= lower)) return lower; // also NaN
    return v > upper ? upper : v;
}

void MP_SPResetPaintData(SSePa_PaintData& block)
{
    // The block holds only numbers and pointers, so zeroing its bytes gives null pointers and 0
    // values; the position and the texture slots are then set to -1, meaning the whole image and
    // no texture.
    std::memset(&block, 0, sizeof(block));
    block.iPosX = -1;
    block.iPosY = -1;
    std::fill(std::begin(block.iTxtTextureIdx), std::end(block.iTxtTextureIdx), -1);
}

void MP_SPSetStandardEntry(SSePa_PaintData& block, int index, std::uint16_t* mask, bool active,
                           float intensityRel)
{
    // An index outside 0..14 leaves the block untouched and reports nothing; the composite and
    // texture setters do the same for their own counts.
    if (index < 0 || index >= SEPA_STANDARD_MASKS) return;
    // An inactive entry drops its mask pointer, but its intensity is still mapped and written.
    block.pStdMask[index] = active ? mask : nullptr;
    block.bStdActive[index] = active ? 1 : 0;
    block.fStdIntensity[index] = MP_SPMapRelative(intensityRel, SSePa_Ranges::Intensity);
}

void MP_SPSetCompositeEntry(SSePa_PaintData& block, int i, std::uint16_t* mask, std::uint16_t* image,
                            bool active, const SSePa_CompositeRel& rel)
{
    using namespace SSePa_Ranges;
    if (i < 0 || i >= SEPA_COMPOSITE_MASKS) return;
    block.pComMask[i] = active ? mask : nullptr;
    block.pComImage[i] = active ? image : nullptr;
    block.bComActive[i] = active ? 1 : 0;
    block.fComIntensity[i] = MP_SPMapRelative(rel.fIntensityRel, Intensity);
    // A relative 0.5 lands mid-range: zoom 1.0, scroll 0.0, luminance and aspect 1.0, contrast and
    // saturation 0.5.
    block.fComZoom[i] = MP_SPMapRelative(rel.fCOM_ZoomRel, ComZoom);
    block.fComScrollH[i] = MP_SPMapRelative(rel.fCOM_ScrollHRel, ComScroll);
    block.fComScrollV[i] = MP_SPMapRelative(rel.fCOM_ScrollVRel, ComScroll);
    block.bComTiling[i] = rel.bCOM_Tiling ? 1 : 0;
    block.fComLuminance[i] = MP_SPMapRelative(rel.fCOM_LuminanceRel, ComLuminance);
    block.fComContrast[i] = MP_SPMapRelative(rel.fCOM_ContrastRel, ComContrast);
    block.fComSaturation[i] = MP_SPMapRelative(rel.fCOM_SaturationRel, ComSaturation);
    block.bComAutoAspect[i] = rel.bCOM_AutoAspect ? 1 : 0;
    block.fComAspect[i] = MP_SPMapRelative(rel.fCOM_AspectRel, ComAspect);
    // The original size and the blend mode are copied unmapped.
    block.iComOriginalWidth[i] = rel.iCOM_OriginalWidth;
    block.iComOriginalHeight[i] = rel.iCOM_OriginalHeight;
    block.iComLayerFX[i] = rel.iLayerFX;
}

void MP_SPSetTextureEntry(SSePa_PaintData& block, int i, std::uint16_t* mask, bool active,
                          const SSePa_TextureRel& rel)
{
    using namespace SSePa_Ranges;
    if (i < 0 || i >= SEPA_TEXTURE_MASKS) return;
    block.pTxtMask[i] = active ? mask : nullptr;
    block.bTxtActive[i] = active ? 1 : 0;
    block.fTxtIntensity[i] = MP_SPMapRelative(rel.fIntensityRel, Intensity);
    // The texture index and quality are copied as they are, so -1 stays -1.
    block.iTxtTextureIdx[i] = rel.iTXT_TextureIdx;
    block.iTxtTextureQuality[i] = rel.iTXT_TextureQuality;
    // With the reset values, scale 0 gives 1, specularity 0 gives 1, image structure 0.2 gives 0.4
    // and each signed value at 0.5 gives 0.
    block.fTxtScale[i] = MP_SPMapRelative(rel.fTXT_ScaleRel, TxtScale);
    block.fTxtScaleH[i] = MP_SPMapRelative(rel.fTXT_ScaleHRel, TxtSigned);
    block.fTxtScaleV[i] = MP_SPMapRelative(rel.fTXT_ScaleVRel, TxtSigned);
    block.fTxtPerspectiveH[i] = MP_SPMapRelative(rel.fTXT_PerspectiveHRel, TxtSigned);
    block.fTxtPerspectiveV[i] = MP_SPMapRelative(rel.fTXT_PerspectiveVRel, TxtSigned);
    block.fTxtOffsetH[i] = MP_SPMapRelative(rel.fTXT_OffsetHRel, TxtSigned);
    block.fTxtOffsetV[i] = MP_SPMapRelative(rel.fTXT_OffsetVRel, TxtSigned);
    block.fTxtLuminance[i] = MP_SPMapRelative(rel.fTXT_LuminanceRel, TxtLuminance);
    block.fTxtContrast[i] = MP_SPMapRelative(rel.fTXT_ContrastRel, TxtSigned);
    block.fTxtGammaR[i] = MP_SPMapRelative(rel.fTXT_GammaRRel, TxtUnit);
    block.fTxtGammaG[i] = MP_SPMapRelative(rel.fTXT_GammaGRel, TxtUnit);
    block.fTxtGammaB[i] = MP_SPMapRelative(rel.fTXT_GammaBRel, TxtUnit);
    block.fTxtColorSource[i] = MP_SPMapRelative(rel.fTXT_ColorSourceRel, TxtUnit);
    block.fTxtSpecularity[i] = MP_SPMapRelative(rel.fTXT_SpecularityRel, TxtSpecularity);
    block.fTxtImageStructure[i] = MP_SPMapRelative(rel.fTXT_ImageStructureRel, TxtImageStructure);
    block.fTxtDistortH[i] = MP_SPMapRelative(rel.fTXT_DistortHRel, TxtSigned);
    block.fTxtDistortV[i] = MP_SPMapRelative(rel.fTXT_DistortVRel, TxtSigned);
    block.iTxtLayerFX[i] = rel.iLayerFX;
}
