/*
 * Keeps the catalogue of mask sub-types and the type parameter record. Each of the six types has a
 * slot count and a list of sub-type identifiers. A shared enabled list decides which slots can be
 * used, and the lookups convert between slot index, list index and identifier. Display names are
 * translated in the mask controls' context. The record's relative values are described by key
 * tables that give each value's settings key, member, range and default, so defaults, saving and
 * loading all go through the same tables. Saving and loading handle data id 2 (composite) and 3
 * (texture). CompositeRel and TextureRel combine a record with the mask's intensity and layer
 * effect.
 */
#include "tools/painter/SePaMaskTypes.h"

#include "gui/GUI_Helpers.h"

#include <QCoreApplication>
#include <QSettings>

#include <array>
#include <vector>

namespace
{
// Indexed by type in the order sTypeWord names them: Standard, Composite, Texture, 3D,
// Colorfilter, Colorize. The 3D type has one slot, Colorfilter eight and Colorize five.
constexpr std::array<int, SEPA_TYPE_COUNT> kSlotCounts = {SEPA_STANDARD_MASKS, SEPA_COMPOSITE_MASKS,
                                                          SEPA_TEXTURE_MASKS,  1,
                                                          8,                   5};

// The identifier lists of types 1..5 and the enabled list, built once.
struct SSubTypeLists
{
    // Only the standard and composite lists are filled here, so the other types' lists are empty.
    std::array<std::vector<int>, SEPA_TYPE_COUNT> lists;
    // Takes, for each type, the first kSlotCounts[t] entries of its list. The standard list has 11
    // entries and the name table already needs at least 15 slots, so all 11 standard identifiers
    // are included.
    std::vector<int> enabled;

    SSubTypeLists()
    {
        // Identifiers 0, 5, 6 and 7 are missing from this list, so the standard slots with those
        // indices are not enabled.
        lists[SEPA_TYPE_STANDARD] = {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14};
        lists[SEPA_TYPE_COMPOSITE] = {100, 101, 102, 103};
        for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
            for (size_t i = 0; i < lists[size_t(t)].size() && int(i) < kSlotCounts[size_t(t)]; ++i)
                enabled.push_back(lists[size_t(t)][i]);
    }
};

// A function-local static, built on first use; C++ makes that initialisation happen once, even
// across threads.
const SSubTypeLists& subTypeLists()
{
    static const SSubTypeLists lists;
    return lists;
}

bool validType(int type)
{
    return type >= 0 && type < SEPA_TYPE_COUNT;
}

// Display-name keys, translated in the context of the mask controls. Slot 1 darkens and
// slot 2 brightens (the compositor's effects of those slots); the names follow the effects,
// so that masks saved in either slot keep the picture they gave.
const char* const kStandardNames[SEPA_STANDARD_MASKS] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_Nivorel"),
};
const char* const kColorfilterNames[8] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_red"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_orange"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_cyan"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_blue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_purple"),
};
const char* const kCompositeName = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_composite_%1");
const char* const kTextureName = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_texture_%1");
const char* const kDepthName = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_3d_depth_map");
const char* const kColorizeName = QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorize_%1");

// The keys are only marked with QT_TRANSLATE_NOOP, so the lookup must use the same context,
// "CSePa_MaskControls"; any other context would return the key unchanged.
QString maskText(const char* key)
{
    return QCoreApplication::translate("CSePa_MaskControls", key);
}
} // namespace

// ---- Descriptions ------------------------------------------------------------------------------

int CSePa_MaskDescription::sSubTypeCount(int type)
{
    // Unknown types have no slots.
    return validType(type) ? kSlotCounts[size_t(type)] : 0;
}

// Standard identifiers are their slot index. For example, standard index 3 gives id 3, while the
// other types look up their list: composite index 2 gives id 102. An index outside the list gives
// -1.
int CSePa_MaskDescription::sSubTypeId(int type, int index)
{
    if (type == SEPA_TYPE_STANDARD) return index >= 0 && index < SEPA_STANDARD_MASKS ? index : -1;
    if (!validType(type)) return -1;
    const std::vector<int>& list = subTypeLists().lists[size_t(type)];
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : -1;
}

// Works as the inverse of sSubTypeId. Composite id 101 gives 1, and an empty list, such as the
// texture list here, always gives -1.
int CSePa_MaskDescription::sSubTypeIndex(int type, int id)
{
    if (type == SEPA_TYPE_STANDARD) return id >= 0 && id < SEPA_STANDARD_MASKS ? id : -1;
    if (!validType(type)) return -1;
    const std::vector<int>& list = subTypeLists().lists[size_t(type)];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == id) return int(i);
    return -1;
}

// The identifier is searched in the enabled list of every type together; the type is only checked
// for range. A miss logs the pair to stdout.
bool CSePa_MaskDescription::sIsEnabled(int type, int id)
{
    if (validType(type))
        for (int e : subTypeLists().enabled)
            if (e == id) return true;
    std::printf("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %d / %d\n", type, id);
    return false;
}

// Accepts the slot only when its identifier is in the enabled list. For example, standard slot 4
// gives id 4, which is enabled, but slot 5 gives id 5, which is not.
bool CSePa_MaskDescription::sIsSlotEnabled(int type, int index)
{
    if (index < 0 || index >= sSubTypeCount(type)) return false;
    const int id = sSubTypeId(type, index);
    if (id < 0) return false;
    for (int e : subTypeLists().enabled)
        if (e == id) return true;
    return false;
}

int CSePa_MaskDescription::sEnabledSubTypeCount(int type)
{
    int n = 0;
    for (int i = 0; i < sSubTypeCount(type); ++i)
        if (sIsSlotEnabled(type, i)) ++n;
    return n;
}

// Returns a default-constructed description for a slot that is out of range or not enabled.
CSePa_MaskDescription CSePa_MaskDescription::FromIndex(int type, int index)
{
    if (!sIsSlotEnabled(type, index)) return {};
    return {type, sSubTypeId(type, index)};
}

bool CSePa_MaskDescription::IsValid() const
{
    // A sub-type of -1 marks "no mask".
    if (!validType(iType) || iSubType == -1) return false;
    const int index = sSubTypeIndex(iType, iSubType);
    // The list position must also lie within the type's slot count, so a listed identifier beyond
    // the slots is not valid.
    return index >= 0 && index < sSubTypeCount(iType);
}

int CSePa_MaskDescription::ListCount() const
{
    // Gives the list length, not the slot count: 11 for standard and 4 for composite.
    return validType(iType) ? int(subTypeLists().lists[size_t(iType)].size()) : 0;
}

QString CSePa_MaskDescription::sTypeWord(int type)
{
    static const char* const kWords[] = {"Standard", "Composite", "Texture", "3D", "Colorfilter", "Colorize"};
    // Type words and file prefixes are plain ASCII and are not translated, because sFilePrefix
    // builds names from them, such as "CompositeMask".
    return validType(type) ? QLatin1String(kWords[type]) : QString();
}

QString CSePa_MaskDescription::sFilePrefix(int type)
{
    return validType(type) ? sTypeWord(type) + QStringLiteral("Mask") : QString();
}

// Returns the marker string for an unknown type or an index that maps to no identifier, so callers
// always get text.
QString SePa_GetMaskName(int typePosition, int index)
{
    const QString unknown = QStringLiteral("___UNKNOWN___");
    if (!validType(typePosition)) return unknown;
    const int id = CSePa_MaskDescription::sSubTypeId(typePosition, index);
    const int listIndex = CSePa_MaskDescription::sSubTypeIndex(typePosition, id);
    switch (typePosition)
    {
    case SEPA_TYPE_STANDARD:
        return id >= 0 && id < SEPA_STANDARD_MASKS ? maskText(kStandardNames[id]) : unknown;
    case SEPA_TYPE_COMPOSITE:
        // The number shown is the list position plus one, so index 2 (id 102) becomes "…_3" after
        // translation.
        return id >= 0 ? maskText(kCompositeName).arg(listIndex + 1) : unknown;
    case SEPA_TYPE_TEXTURE:
        return id >= 0 ? maskText(kTextureName).arg(listIndex + 1) : unknown;
    case SEPA_TYPE_3D:
        return id == 300 ? maskText(kDepthName) : unknown;
    case SEPA_TYPE_COLORFILTER:
        // Colorfilter identifiers 400 to 407 index the eight names directly. For example, id 402
        // picks the third name.
        return id >= 400 && id <= 407 ? maskText(kColorfilterNames[id - 400]) : unknown;
    default:
        return id >= 0 ? maskText(kColorizeName).arg(listIndex + 1) : unknown;
    }
}

// ---- Type parameters ------------------------------------------------------------------------------

using namespace SSePa_Ranges;

// Each key holds its settings name, the member it fills, the range lo..hi in the slider's units
// and the default in those units. The records store positions within that range, and Load clamps
// them to 0..1.
const SSePa_TypeKey kSePa_CompositeKeys[7] = {
    {"fCOM_ZoomRel", &SSePa_TypeParam::fCOM_ZoomRel, ComZoom.lo, ComZoom.hi, 1.0f},
    {"fCOM_ScrollHRel", &SSePa_TypeParam::fCOM_ScrollHRel, ComScroll.lo, ComScroll.hi, 0.0f},
    {"fCOM_ScrollVRel", &SSePa_TypeParam::fCOM_ScrollVRel, ComScroll.lo, ComScroll.hi, 0.0f},
    {"fCOM_LuminanceRel", &SSePa_TypeParam::fCOM_LuminanceRel, ComLuminance.lo, ComLuminance.hi, 1.0f},
    {"fCOM_ContrastRel", &SSePa_TypeParam::fCOM_ContrastRel, ComContrast.lo, ComContrast.hi, 0.5f},
    {"fCOM_SaturationRel", &SSePa_TypeParam::fCOM_SaturationRel, ComSaturation.lo, ComSaturation.hi, 0.5f},
    {"fCOM_AspectRel", &SSePa_TypeParam::fCOM_AspectRel, ComAspect.lo, ComAspect.hi, 1.0f},
};

// The perspective values have keys and are saved and loaded, but the texture page has only fifteen
// sliders for these seventeen keys.
const SSePa_TypeKey kSePa_TextureKeys[17] = {
    {"fTXT_ScaleRel", &SSePa_TypeParam::fTXT_ScaleRel, TxtScale.lo, TxtScale.hi, 1.0f},
    {"fTXT_ScaleHRel", &SSePa_TypeParam::fTXT_ScaleHRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_ScaleVRel", &SSePa_TypeParam::fTXT_ScaleVRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_OffsetHRel", &SSePa_TypeParam::fTXT_OffsetHRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_OffsetVRel", &SSePa_TypeParam::fTXT_OffsetVRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_PerspectiveHRel", &SSePa_TypeParam::fTXT_PerspectiveHRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_PerspectiveVRel", &SSePa_TypeParam::fTXT_PerspectiveVRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_SpecularityRel", &SSePa_TypeParam::fTXT_SpecularityRel, TxtSpecularity.lo, TxtSpecularity.hi, 1.0f},
    {"fTXT_LuminanceRel", &SSePa_TypeParam::fTXT_LuminanceRel, TxtLuminance.lo, TxtLuminance.hi, 1.0f},
    {"fTXT_ContrastRel", &SSePa_TypeParam::fTXT_ContrastRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_GammaRRel", &SSePa_TypeParam::fTXT_GammaRRel, TxtUnit.lo, TxtUnit.hi, 0.5f},
    {"fTXT_GammaGRel", &SSePa_TypeParam::fTXT_GammaGRel, TxtUnit.lo, TxtUnit.hi, 0.5f},
    {"fTXT_GammaBRel", &SSePa_TypeParam::fTXT_GammaBRel, TxtUnit.lo, TxtUnit.hi, 0.5f},
    {"fTXT_ImageStructureRel", &SSePa_TypeParam::fTXT_ImageStructureRel, TxtImageStructure.lo,
     TxtImageStructure.hi, 0.4f},
    {"fTXT_DistortHRel", &SSePa_TypeParam::fTXT_DistortHRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_DistortVRel", &SSePa_TypeParam::fTXT_DistortVRel, TxtSigned.lo, TxtSigned.hi, 0.0f},
    {"fTXT_ColorSourceRel", &SSePa_TypeParam::fTXT_ColorSourceRel, TxtUnit.lo, TxtUnit.hi, 0.5f},
};

// Converts the default from range units into the stored position with GUI::NormalizedPosition over
// lo..hi.
float SSePa_TypeKey::StoredDefault() const
{
    return GUI::NormalizedPosition(lo, hi, def);
}

SSePa_TypeParam::SSePa_TypeParam(int dataId, int index)
{
    // The constructor sets the record's ids and calls SetDefaults. It does not call Clear, so the
    // path, the flags, the sizes and the texture slot keep their member initialisers.
    iDataId = dataId;
    iIndex = index;
    bOwnParam = true;
    SetDefaults();
}

// Resets exactly the values that operator!= compares: every key of both tables and the texture
// quality.
void SSePa_TypeParam::SetDefaults()
{
    for (const SSePa_TypeKey& k : kSePa_CompositeKeys)
        this->*k.field = k.StoredDefault();
    for (const SSePa_TypeKey& k : kSePa_TextureKeys)
        this->*k.field = k.StoredDefault();
    iTXT_TextureQuality = 0;
}

// Also empties what the defaults button keeps: the image path, the tiling and aspect flags, the
// original size and the texture slot (-1, none).
void SSePa_TypeParam::Clear()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetDefaults();
}

void SSePa_TypeParam::Save(QSettings* settings) const
{
    // When the group cannot be opened nothing is written, and endGroup is skipped so the open
    // groups stay balanced.
    if (!BeginGroup(settings)) return;
    // Composite records write the image values and the composite keys. Texture records (id 3)
    // write the texture values. Other ids leave an empty group.
    if (iDataId == 2)
    {
        settings->setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings->setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings->setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings->setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings->setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        for (const SSePa_TypeKey& k : kSePa_CompositeKeys)
            settings->setValue(QLatin1String(k.key), this->*k.field);
    }
    else if (iDataId == 3)
    {
        settings->setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        settings->setValue(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality);
        for (const SSePa_TypeKey& k : kSePa_TextureKeys)
            settings->setValue(QLatin1String(k.key), this->*k.field);
    }
    settings->endGroup();
}

namespace
{
float readRel(QSettings* settings, const char* key, float current)
{
    bool ok = false;
    const float v = settings->value(QLatin1String(key), current).toFloat(&ok);
    // A value that is not a number keeps the current value. A number is clamped, so 1.7 is stored
    // as 1.0 and -0.2 as 0.0.
    return ok ? GUI::Clamp(v, 0.0f, 1.0f) : current;
}

int readInt(QSettings* settings, const char* key, int current, int lo, int hi)
{
    bool ok = false;
    const int v = settings->value(QLatin1String(key), current).toInt(&ok);
    // Clamps into lo..hi, so a saved texture quality of 5 loads as 2.
    return ok ? GUI::ClampInt(v, lo, hi) : current;
}

// A value outside lo..hi names nothing: the current value stays.
int readInRange(QSettings* settings, const char* key, int current, int lo, int hi)
{
    bool ok = false;
    const int v = settings->value(QLatin1String(key), current).toInt(&ok);
    return ok && v >= lo && v <= hi ? v : current;
}
} // namespace

void SSePa_TypeParam::Load(QSettings* settings)
{
    // Clears first, so every key missing from the settings falls back to the cleared or default
    // value, and no value of the record's previous mask survives.
    Clear();
    // If the group cannot be opened, the record stays cleared.
    if (!BeginGroup(settings, 0, true)) return;
    if (iDataId == 2)
    {
        strCOM_ImagePath = settings->value(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath).toString();
        bCOM_Tiling = settings->value(QStringLiteral("bCOM_Tiling"), bCOM_Tiling).toBool();
        bCOM_AutoAspect = settings->value(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect).toBool();
        // A width above 65535, such as 70000, is ignored and keeps the cleared 0 rather than being
        // clamped.
        iCOM_OriginalWidth = readInRange(settings, "iCOM_OriginalWidth", iCOM_OriginalWidth, 0, 65535);
        iCOM_OriginalHeight = readInRange(settings, "iCOM_OriginalHeight", iCOM_OriginalHeight, 0, 65535);
        for (const SSePa_TypeKey& k : kSePa_CompositeKeys)
            this->*k.field = readRel(settings, k.key, this->*k.field);
    }
    else if (iDataId == 3)
    {
        // Texture slots from -1 (none) to 1279 are accepted. Anything else keeps -1, which Clear
        // set.
        iTXT_TextureIdx = readInRange(settings, "iTXT_TextureIdx", iTXT_TextureIdx, -1, 1279);
        iTXT_TextureQuality = readInt(settings, "iTXT_TextureQuality", iTXT_TextureQuality, 0, 2);
        for (const SSePa_TypeKey& k : kSePa_TextureKeys)
            this->*k.field = readRel(settings, k.key, this->*k.field);
    }
    settings->endGroup();
}

// The mask's intensity and layer effect come from the mask buffer, not from this record, so the
// pack follows the mask's current settings.
SSePa_CompositeRel SSePa_TypeParam::CompositeRel(const SSePa_MaskBufferParam& mask) const
{
    SSePa_CompositeRel r;
    r.fIntensityRel = mask.fIntensityRel;
    r.fCOM_ZoomRel = fCOM_ZoomRel;
    r.fCOM_ScrollHRel = fCOM_ScrollHRel;
    r.fCOM_ScrollVRel = fCOM_ScrollVRel;
    r.bCOM_Tiling = bCOM_Tiling;
    r.fCOM_LuminanceRel = fCOM_LuminanceRel;
    r.fCOM_ContrastRel = fCOM_ContrastRel;
    r.fCOM_SaturationRel = fCOM_SaturationRel;
    r.bCOM_AutoAspect = bCOM_AutoAspect;
    r.fCOM_AspectRel = fCOM_AspectRel;
    r.iCOM_OriginalWidth = iCOM_OriginalWidth;
    r.iCOM_OriginalHeight = iCOM_OriginalHeight;
    r.iLayerFX = mask.iLayerFX;
    return r;
}

// The pack carries the texture slot and quality with the relative values. The pack is built at
// each call, so later changes to the record do not reach an earlier pack.
SSePa_TextureRel SSePa_TypeParam::TextureRel(const SSePa_MaskBufferParam& mask) const
{
    SSePa_TextureRel r;
    r.fIntensityRel = mask.fIntensityRel;
    r.iTXT_TextureIdx = iTXT_TextureIdx;
    r.iTXT_TextureQuality = iTXT_TextureQuality;
    r.fTXT_ScaleRel = fTXT_ScaleRel;
    r.fTXT_ScaleHRel = fTXT_ScaleHRel;
    r.fTXT_ScaleVRel = fTXT_ScaleVRel;
    r.fTXT_PerspectiveHRel = fTXT_PerspectiveHRel;
    r.fTXT_PerspectiveVRel = fTXT_PerspectiveVRel;
    r.fTXT_OffsetHRel = fTXT_OffsetHRel;
    r.fTXT_OffsetVRel = fTXT_OffsetVRel;
    r.fTXT_LuminanceRel = fTXT_LuminanceRel;
    r.fTXT_ContrastRel = fTXT_ContrastRel;
    r.fTXT_GammaRRel = fTXT_GammaRRel;
    r.fTXT_GammaGRel = fTXT_GammaGRel;
    r.fTXT_GammaBRel = fTXT_GammaBRel;
    r.fTXT_ColorSourceRel = fTXT_ColorSourceRel;
    r.fTXT_SpecularityRel = fTXT_SpecularityRel;
    r.fTXT_ImageStructureRel = fTXT_ImageStructureRel;
    r.fTXT_DistortHRel = fTXT_DistortHRel;
    r.fTXT_DistortVRel = fTXT_DistortVRel;
    r.iLayerFX = mask.iLayerFX;
    return r;
}
