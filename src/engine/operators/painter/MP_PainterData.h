#pragma once
// The selective painter's effect parameter block: everything the compositor
// MP_UI_CalcSPEffects reads, as plain values and buffer addresses. The painter keeps
// one and refills it from its containers; the pipeline and the RAW development copy
// it by value and complete the copy for their own image. It is never written to a
// file: the layout only has to agree within one process.
//
// Also here: the tables that tie the block to the mask types (type bits, the standard
// mask keys and the order in which the compositor visits the standard effects) and
// the mapping of the containers' relative values 0..1 to the compositor's ranges.

#include <cstdint>

constexpr int SEPA_STANDARD_MASKS = 15;
constexpr int SEPA_COMPOSITE_MASKS = 4;
constexpr int SEPA_TEXTURE_MASKS = 16;

struct SSePa_PaintData
{
    // Header.
    std::int32_t iPosX; // brush centre in mask pixels; negative: the whole image
    std::int32_t iPosY;
    float fBrushSize;    // relative; half-extent trunc(fBrushSize x 707) mask pixels
    std::int32_t iWidth; // size of the three images
    std::int32_t iHeight;
    std::uint16_t* pOriginal; // series image before post-processing (RGB16)
    std::uint16_t* pInput;    // the image the effects start from (RGB16)
    std::uint16_t* pOutput;   // the result (RGB16); may equal pInput
    std::int32_t iMaskWidth;  // size of every mask and composite image
    std::int32_t iMaskHeight;

    // Standard masks, indexed by the standard sub-type 0..14.
    std::uint16_t* pStdMask[SEPA_STANDARD_MASKS];
    std::int32_t bStdActive[SEPA_STANDARD_MASKS];
    float fStdIntensity[SEPA_STANDARD_MASKS];

    // Composite masks (sub-types 100..103).
    std::uint16_t* pComMask[SEPA_COMPOSITE_MASKS];
    std::uint16_t* pComImage[SEPA_COMPOSITE_MASKS]; // RGB16 at mask size
    std::int32_t bComActive[SEPA_COMPOSITE_MASKS];
    float fComIntensity[SEPA_COMPOSITE_MASKS];
    float fComZoom[SEPA_COMPOSITE_MASKS];
    float fComScrollH[SEPA_COMPOSITE_MASKS];
    float fComScrollV[SEPA_COMPOSITE_MASKS];
    std::int32_t bComTiling[SEPA_COMPOSITE_MASKS];
    float fComLuminance[SEPA_COMPOSITE_MASKS];
    float fComContrast[SEPA_COMPOSITE_MASKS];
    float fComSaturation[SEPA_COMPOSITE_MASKS];
    std::int32_t bComAutoAspect[SEPA_COMPOSITE_MASKS];
    float fComAspect[SEPA_COMPOSITE_MASKS];
    std::int32_t iComOriginalWidth[SEPA_COMPOSITE_MASKS];
    std::int32_t iComOriginalHeight[SEPA_COMPOSITE_MASKS];
    std::int32_t iComLayerFX[SEPA_COMPOSITE_MASKS]; // 0 or less: no blend mode

    // Texture masks.
    std::uint16_t* pTxtMask[SEPA_TEXTURE_MASKS];
    std::int32_t bTxtActive[SEPA_TEXTURE_MASKS];
    float fTxtIntensity[SEPA_TEXTURE_MASKS];
    std::int32_t iTxtTextureIdx[SEPA_TEXTURE_MASKS]; // texture slot; -1 none
    std::int32_t iTxtTextureQuality[SEPA_TEXTURE_MASKS];
    float fTxtScale[SEPA_TEXTURE_MASKS];
    float fTxtScaleH[SEPA_TEXTURE_MASKS];
    float fTxtScaleV[SEPA_TEXTURE_MASKS];
    float fTxtPerspectiveH[SEPA_TEXTURE_MASKS];
    float fTxtPerspectiveV[SEPA_TEXTURE_MASKS];
    float fTxtOffsetH[SEPA_TEXTURE_MASKS];
    float fTxtOffsetV[SEPA_TEXTURE_MASKS];
    float fTxtLuminance[SEPA_TEXTURE_MASKS];
    float fTxtContrast[SEPA_TEXTURE_MASKS];
    float fTxtGammaR[SEPA_TEXTURE_MASKS];
    float fTxtGammaG[SEPA_TEXTURE_MASKS];
    float fTxtGammaB[SEPA_TEXTURE_MASKS];
    float fTxtColorSource[SEPA_TEXTURE_MASKS];
    float fTxtSpecularity[SEPA_TEXTURE_MASKS];
    float fTxtImageStructure[SEPA_TEXTURE_MASKS];
    float fTxtDistortH[SEPA_TEXTURE_MASKS];
    float fTxtDistortV[SEPA_TEXTURE_MASKS];
    std::int32_t iTxtLayerFX[SEPA_TEXTURE_MASKS];
};

// ---- Mask types ----------------------------------------------------------------------
// Type ids and the bit of each in the compositor's type mask; the compositor applies
// the standard (1), composite (4) and texture (8) parts and ignores the others.
enum : int
{
    SEPA_TYPE_STANDARD = 0,
    SEPA_TYPE_COMPOSITE = 1,
    SEPA_TYPE_TEXTURE = 2,
    SEPA_TYPE_3D = 3,
    SEPA_TYPE_COLORFILTER = 4,
    SEPA_TYPE_COLORIZE = 5,
    SEPA_TYPE_COUNT = 6,
};
constexpr int SEPA_TYPE_BITS[SEPA_TYPE_COUNT] = {1, 4, 8, 32, 2, 16};
constexpr int SEPA_ALL_TYPES = 63;

// The translation key of each standard mask, indexed by its sub-type.
extern const char* const SEPA_STANDARD_MASK_KEYS[SEPA_STANDARD_MASKS];
// The standard sub-types in the order the compositor applies their effects.
constexpr int SEPA_STANDARD_EFFECT_ORDER[SEPA_STANDARD_MASKS] = {7, 14, 0, 12, 13, 1,  2, 8,
                                                                 9, 5,  3, 4,  10, 11, 6};
// The sub-types offered: standard 1..4 and 8..14, composite 100..103; none of the
// texture, 3D, colour-filter or colourise sub-types.
bool MP_SPIsSubTypeEnabled(int type, int subType);

// ---- Relative values -------------------------------------------------------------------
// A range of the mapping rule; lo may be above hi.
struct SSePa_Range
{
    float lo;
    float hi;
};

// lo + (hi - lo) x rel, clamped to the closed interval between lo and hi (a value
// outside 0..1 gives an end; NaN gives the lower end).
float MP_SPMapRelative(float rel, SSePa_Range range);

// The relative values of one composite mask, as its records store them; the defaults are
// the records' reset values (a mask's intensity 1, each value at its default's place in
// its range).
struct SSePa_CompositeRel
{
    float fIntensityRel = 1.0f;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    bool bCOM_Tiling = false;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_ContrastRel = 0.5f;
    float fCOM_SaturationRel = 0.5f;
    bool bCOM_AutoAspect = false;
    float fCOM_AspectRel = 0.5f;
    int iCOM_OriginalWidth = 0;
    int iCOM_OriginalHeight = 0;
    int iLayerFX = 0;
};

// The relative values of one texture mask.
struct SSePa_TextureRel
{
    float fIntensityRel = 1.0f;
    int iTXT_TextureIdx = -1;
    int iTXT_TextureQuality = 0;
    float fTXT_ScaleRel = 0.0f;
    float fTXT_ScaleHRel = 0.5f;
    float fTXT_ScaleVRel = 0.5f;
    float fTXT_PerspectiveHRel = 0.5f;
    float fTXT_PerspectiveVRel = 0.5f;
    float fTXT_OffsetHRel = 0.5f;
    float fTXT_OffsetVRel = 0.5f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ContrastRel = 0.5f;
    float fTXT_GammaRRel = 0.5f;
    float fTXT_GammaGRel = 0.5f;
    float fTXT_GammaBRel = 0.5f;
    float fTXT_ColorSourceRel = 0.5f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_ImageStructureRel = 0.2f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.5f;
    int iLayerFX = 0;
};

// The ranges of the relative values, in the order of the block's fields.
namespace SSePa_Ranges
{
constexpr SSePa_Range Intensity{0.0f, 1.0f};
constexpr SSePa_Range ComZoom{0.5f, 1.5f};
constexpr SSePa_Range ComScroll{-1.0f, 1.0f};
constexpr SSePa_Range ComLuminance{0.1f, 1.9f};
constexpr SSePa_Range ComContrast{0.0f, 1.0f};
constexpr SSePa_Range ComSaturation{0.0f, 1.0f};
constexpr SSePa_Range ComAspect{0.1f, 1.9f};
constexpr SSePa_Range TxtScale{1.0f, 20.0f};
constexpr SSePa_Range TxtSigned{-1.0f, 1.0f}; // scale H/V, perspective, offset, contrast, distortion
constexpr SSePa_Range TxtLuminance{0.0f, 2.0f};
constexpr SSePa_Range TxtUnit{0.0f, 1.0f}; // gamma R/G/B, colour source
constexpr SSePa_Range TxtSpecularity{1.0f, 256.0f};
constexpr SSePa_Range TxtImageStructure{0.0f, 2.0f};
} // namespace SSePa_Ranges

// Empty block: position -1, -1, brush size 0, sizes 0, every pointer null, every flag
// and value 0, every texture slot index -1.
void MP_SPResetPaintData(SSePa_PaintData& block);
// One entry of each part: flag 1 exactly when active; the mask (and composite image)
// pointer only when active; values mapped or copied. The other fields of the entry are
// written whether active or not.
void MP_SPSetStandardEntry(SSePa_PaintData& block, int index, std::uint16_t* mask, bool active,
                           float intensityRel);
void MP_SPSetCompositeEntry(SSePa_PaintData& block, int slot, std::uint16_t* mask, std::uint16_t* image,
                            bool active, const SSePa_CompositeRel& rel);
void MP_SPSetTextureEntry(SSePa_PaintData& block, int slot, std::uint16_t* mask, bool active,
                          const SSePa_TextureRel& rel);
