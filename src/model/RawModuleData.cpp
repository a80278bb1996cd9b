/*
 * Maps each numbered value and flag of the adjustment block onto its storage slot, compares
 * blocks, and moves them to and from QSettings under "Param/<name>" keys, with the profile header
 * in a "Header/" group. Every single-value access goes through ValueAddress or FlagAddress, so a
 * number outside the enumerations reads as 0 or false and writes nothing. Saving and loading
 * consult the active float and bool lists: inactive entries are skipped on Store and take the
 * defaults' value on Load. Load resets the block before reading the header and then every value
 * and flag. The eight global availability lists, their unique append and their size report are
 * defined here too.
 */
#include "model/RawModuleData.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Indexed by EValueFloat, so ValueName and every settings key depend on this table keeping the
// enumeration's order and its 101 entries.
const char* const kValueNames[SRawModuleValues::kValueCount] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN", "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR", "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING",
    "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL", "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR", "eCOLORBALANCE_MG", "eCOLORBALANCE_YB", "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG", "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG", "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_EV", "eEXPOSE_EV_FINE", "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA", "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST", "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_SOFTCONTRAST", "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY", "eDETAIL_CLARITY_SHADOWS", "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL", "eDETAIL_MICRODETAIL_SHADOWS", "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS", "eDETAIL_SOFTDETAIL",
    "eCOLOR_CA_GREEN", "eCOLOR_CA_BLUE", "eCOLOR_CA_RED", "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY", "eCOLOR_SHADOWS", "eCOLOR_LIGHTS", "eCOLOR_PASTELL", "eCOLOR_BLEACHBYPASS",
    "eCOLOR_GAMMA_RED", "eCOLOR_GAMMA_GREEN", "eCOLOR_GAMMA_BLUE", "eCOLOR_HUE",
    "ePALETTE_RED", "ePALETTE_ORANGE", "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN", "ePALETTE_BLUE",
    "ePALETTE_PURPLE", "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE", "eDISTORTION_LENS", "eDISTORTION_ROTATE", "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL", "eDISTORTION_ZOOM", "eDISTORTION_TRAPEZH", "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV", "eDISTORTION_STRETCHH", "eDISTORTION_ASPECT", "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG", "eFX_HIGHLIGHTS", "eFX_VEILINGGLARE", "eFX_POLFILTER", "eFX_GAUSS_BLUR", "eFX_AURA", "eFX_SEPIA",
    "eFX_GRAIN", "eFX_FRACTALGRAIN", "eFX_ND_TOP", "eFX_ND_BOTTOM", "eFX_ND_LEFT", "eFX_ND_RIGHT",
    "eCOLORFILTER_RED", "eCOLORFILTER_ORANGE", "eCOLORFILTER_YELLOW", "eCOLORFILTER_YELLOGREEN",
    "eCOLORFILTER_GREEN", "eCOLORFILTER_CYAN", "eCOLORFILTER_BLUE", "eCOLORFILTER_PURPLE"};
// Indexed by EValueBool, in the same way as the value names.
const char* const kFlagNames[SRawModuleValues::kFlagCount] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

// Place of each effect value in the block's effect row, which keeps its own order.
constexpr int kFxSlot[13] = {0, 1, 2, 3, 7, 8, 4, 5, 6, 9, 10, 11, 12};

float clampedValue(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

// Linear search. With an empty active list nothing is written, and every read takes its default.
bool used(const QVector<int>& active, int number)
{
    return active.contains(number);
}

// For example "Param/eFX_FOG".
QString paramKey(const QString& name)
{
    return QStringLiteral("Param/") + name;
}
} // namespace

// Picks one of the four arrays by comparing against the last enumerator of each group, which
// relies on the groups being contiguous and in enum order. eDISTORTION_ZOOM (72) lands in
// m_afDistortion[5]. eFX_GAUSS_BLUR (84) has offset 4 from eFX_FOG, and kFxSlot[4] is 7, so it
// lands in m_afFx[7].
float* SRawModuleValues::ValueAddress(int value)
{
    if (value < 0 || value >= kValueCount) return nullptr;
    if (value <= ePALETTE_MAGENTA) return &m_afBase[value];
    if (value <= eDISTORTION_SCROLLV) return &m_afDistortion[value - eDISTORTION_VIGNETTE];
    if (value <= eFX_ND_RIGHT) return &m_afFx[kFxSlot[value - eFX_FOG]];
    return &m_afColorFilter[value - eCOLORFILTER_RED];
}

// Reuses the non-const mapping; the caller receives a const pointer.
const float* SRawModuleValues::ValueAddress(int value) const
{
    return const_cast<SRawModuleValues*>(this)->ValueAddress(value);
}

// Only the two enumerators have storage; any other number gives null.
std::int32_t* SRawModuleValues::FlagAddress(int flag)
{
    if (flag == eDISTORTION_AUTOFIT) return &m_iAutofit;
    if (flag == ePANORAMA_MODE) return &m_iPanorama;
    return nullptr;
}

const std::int32_t* SRawModuleValues::FlagAddress(int flag) const
{
    return const_cast<SRawModuleValues*>(this)->FlagAddress(flag);
}

// An index outside the enumeration returns 0, the same as a stored 0.
float SRawModuleValues::Value(int value) const
{
    const float* address = ValueAddress(value);
    return address != nullptr ? *address : 0.0f;
}

// Any nonzero stored integer counts as on.
bool SRawModuleValues::Flag(int flag) const
{
    const std::int32_t* address = FlagAddress(flag);
    return address != nullptr && *address != 0;
}

// No clamping here, so values outside 0..1 stay as given until they are compared or stored. An
// unknown index is ignored.
void SRawModuleValues::SetValue(int value, float v)
{
    if (float* address = ValueAddress(value)) *address = v;
}

// Stores exactly 1 or 0.
void SRawModuleValues::SetFlag(int flag, bool on)
{
    if (std::int32_t* address = FlagAddress(flag)) *address = on ? 1 : 0;
}

// Assigning a default-constructed base zeroes every array and both flags through their member
// initializers and leaves the header alone, so the header is cleared separately.
void SRawModuleData::Reset()
{
    static_cast<SRawModuleValues&>(*this) = SRawModuleValues();
    strName.clear();
    strHash.clear();
    iType = 0;
    iVersionMajor = 1;
    iVersionMinor = 0;
}

// An out-of-range index yields the placeholder name rather than reading past the table.
QString SRawModuleData::ValueName(EValueFloat value)
{
    const int index = int(value);
    if (index < 0 || index >= kValueCount) return QStringLiteral("___UNKNOWN___");
    return QString::fromLatin1(kValueNames[index]);
}

QString SRawModuleData::ValueName(EValueBool flag)
{
    const int index = int(flag);
    if (index < 0 || index >= kFlagCount) return QStringLiteral("___UNKNOWN___");
    return QString::fromLatin1(kFlagNames[index]);
}

// Because both sides are clamped first, 1.2 and 1.0 compare equal. 0.5 and 0.5000005 differ by
// 5e-7, which is below the limit, so they are also equal. Flags stored as 2 and 1 agree because
// both are on.
bool SRawModuleData::IsEqual(const SRawModuleData& other) const
{
    for (int v = 0; v < kValueCount; ++v)
        if (std::fabs(clampedValue(Value(v)) - clampedValue(other.Value(v))) >= 1.1920929e-6f) return false;
    for (int f = 0; f < kFlagCount; ++f)
        if (Flag(f) != other.Flag(f)) return false;
    return true;
}

// A null slot or null settings returns silently. An inactive value is only reported, so any key
// already in the file keeps its old content.
void SRawModuleData::WriteToSettings(EValueFloat value, QSettings* settings) const
{
    const float* address = ValueAddress(value);
    if (address == nullptr || settings == nullptr) return;
    const QString name = ValueName(value);
    if (!used(g_vecActiveFloatValues, value))
    {
        std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", qPrintable(name));
        return;
    }
    settings->setValue(paramKey(name), QVariant::fromValue(clampedValue(*address)));
}

// Written as a boolean variant, not as the stored integer.
void SRawModuleData::WriteToSettings(EValueBool flag, QSettings* settings) const
{
    const std::int32_t* address = FlagAddress(flag);
    if (address == nullptr || settings == nullptr) return;
    const QString name = ValueName(flag);
    if (!used(g_vecActiveBoolValues, flag))
    {
        std::printf("  SRawModuleData::WriteToSettings() -> Skipping unused value '%s'.\n", qPrintable(name));
        return;
    }
    settings->setValue(paramKey(name), *address != 0);
}

// The fallback is the defaults' value, clamped. Without settings, or for an inactive value, the
// fallback is taken and nothing is read.
void SRawModuleData::ReadFromSettings(EValueFloat value, QSettings* settings, const SRawModuleData& defaults)
{
    float* address = ValueAddress(value);
    if (address == nullptr) return;
    const float fallback = clampedValue(defaults.Value(value));
    if (settings == nullptr || !used(g_vecActiveFloatValues, value))
    {
        *address = fallback;
        return;
    }
    // A number written as a plain decimal or in the settings' variant form both convert;
    // anything else reads as 0.
    bool ok = false;
    // A missing key returns the fallback, which converts. A key that converts to infinity or NaN
    // is stored as 0, not as the fallback.
    const float read = settings->value(paramKey(ValueName(value)), fallback).toFloat(&ok);
    *address = ok && std::isfinite(read) ? clampedValue(read) : 0.0f;
}

// A missing key, null settings or an inactive flag yields the defaults' flag. A present key goes
// through QVariant's boolean conversion.
void SRawModuleData::ReadFromSettings(EValueBool flag, QSettings* settings, const SRawModuleData& defaults)
{
    std::int32_t* address = FlagAddress(flag);
    if (address == nullptr) return;
    const bool fallback = defaults.Flag(flag);
    if (settings == nullptr || !used(g_vecActiveBoolValues, flag))
    {
        *address = fallback ? 1 : 0;
        return;
    }
    *address = settings->value(paramKey(ValueName(flag)), fallback).toBool() ? 1 : 0;
}

// Writes the header first, then all 101 values and both flags; each entry still passes the
// active-list check.
void SRawModuleData::Store(QSettings* settings) const
{
    if (settings == nullptr) return;
    settings->setValue(QStringLiteral("Header/iVersionMajor"), iVersionMajor);
    settings->setValue(QStringLiteral("Header/iVersionMinor"), iVersionMinor);
    settings->setValue(QStringLiteral("Header/strName"), strName);
    settings->setValue(QStringLiteral("Header/strHash"), strHash);
    settings->setValue(QStringLiteral("Header/iType"), iType);
    std::printf("SRawModuleData::Store() -> File: %s\n", qPrintable(settings->fileName()));
    for (int v = 0; v < kValueCount; ++v) WriteToSettings(EValueFloat(v), settings);
    for (int f = 0; f < kFlagCount; ++f) WriteToSettings(EValueBool(f), settings);
}

// Reset runs first so that nothing from the previous content survives. A file without header keys
// loads version 0.0, which IsValid rejects. With null settings the header stays at Reset's empty
// name and version 1.0, and every value comes from defaults.
void SRawModuleData::Load(QSettings* settings, const SRawModuleData& defaults)
{
    Reset();
    if (settings != nullptr)
    {
        iVersionMajor = settings->value(QStringLiteral("Header/iVersionMajor"), 0).toInt();
        iVersionMinor = settings->value(QStringLiteral("Header/iVersionMinor"), 0).toInt();
        strName = settings->value(QStringLiteral("Header/strName"), QString()).toString();
        strHash = settings->value(QStringLiteral("Header/strHash"), QString()).toString();
        iType = settings->value(QStringLiteral("Header/iType"), 0).toInt();
    }
    for (int v = 0; v < kValueCount; ++v) ReadFromSettings(EValueFloat(v), settings, defaults);
    for (int f = 0; f < kFlagCount; ++f) ReadFromSettings(EValueBool(f), settings, defaults);
}

// The checks run in a fixed order: empty name or hash, then type, then hash, then major version at
// least 1. Only the first failure is printed.
bool SRawModuleData::IsValid(const QString& expectedHash, int expectedType) const
{
    if (strName.isEmpty() || strHash.isEmpty())
    {
        std::printf("strName isn't valid: %s\n", qPrintable(strName));
        return false;
    }
    if (iType != expectedType)
    {
        std::printf("iType isn't valid: %d - Expected: %d\n", iType, expectedType);
        return false;
    }
    if (strHash != expectedHash)
    {
        std::printf("strHash isn't valid: %s\n", qPrintable(strHash));
        return false;
    }
    if (iVersionMajor < 1)
    {
        std::printf("iVersionMajor isn't valid: %d\n", iVersionMajor);
        return false;
    }
    return true;
}

bool IsRawAdjustActive(const SRawModuleValues& values)
{
    using V = SRawModuleValues;
    // 0.5 is the neutral point of every geometric value. A zoom of 0.5008 (off by 0.0008) stays
    // inactive, while a lens value of 0.5008 is active.
    auto away = [&](int value, float threshold) { return std::fabs(values.Value(value) - 0.5f) >= threshold; };
    if (away(V::eDISTORTION_LENS, 0.0001f) || away(V::eDISTORTION_ROTATE, 0.0001f)) return true;
    for (int value : {V::eDISTORTION_VERTICAL, V::eDISTORTION_HORIZONTAL, V::eDISTORTION_ZOOM, V::eDISTORTION_ASPECT,
                      V::eDISTORTION_SCROLLH, V::eDISTORTION_SCROLLV, V::eDISTORTION_TRAPEZH, V::eDISTORTION_TRAPEZV,
                      V::eDISTORTION_STRETCHH, V::eDISTORTION_STRETCHV})
        if (away(value, 0.001f)) return true;
    return false;
}

QVector<int> g_vecAvailableItems;
QVector<int> g_vecActiveItems;
QVector<int> g_vecAvailableFloatValues;
// WriteToSettings and ReadFromSettings consult this list and g_vecActiveBoolValues.
QVector<int> g_vecActiveFloatValues;
QVector<int> g_vecAvailableBoolValues;
QVector<int> g_vecActiveBoolValues;
QVector<int> g_vecAvailableGroups;
QVector<int> g_vecActiveGroups;

// Scans from the end for an equal number. Insertion order is kept and duplicates are dropped
// silently.
void RawModuleAppendUnique(QVector<int>& list, int number)
{
    for (int i = int(list.size()) - 1; i >= 0; --i)
        if (list[i] == number) return;
    list.append(number);
}

// Reports only and changes nothing. Each available count is shown against a fixed total (101 and 2
// match kValueCount and kFlagCount), and each active count against its available count.
void CRawModuleContentManagement()
{
    auto line = [](const char* what, qsizetype n, qsizetype m)
    { std::printf("CRawModuleContentManagement() -> %s: %d/%d\n", what, int(n), int(m)); };
    line("Available items", g_vecAvailableItems.size(), 106);
    line("Active items", g_vecActiveItems.size(), g_vecAvailableItems.size());
    line("Available float-values", g_vecAvailableFloatValues.size(), 101);
    line("Active float-values", g_vecActiveFloatValues.size(), g_vecAvailableFloatValues.size());
    line("Available bool-values", g_vecAvailableBoolValues.size(), 2);
    line("Active bool-values", g_vecActiveBoolValues.size(), g_vecAvailableBoolValues.size());
    line("Available groups", g_vecAvailableGroups.size(), 11);
    line("Active groups", g_vecActiveGroups.size(), g_vecAvailableGroups.size());
}
