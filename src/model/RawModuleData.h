#pragma once
// One RAW adjustment: 101 values and two switches, each a fraction 0..1 (the switches 0
// or 1), and the small header that profile files carry. The value part is a plain block
// that the development chain takes by value; code reaches its members only through
// ValueAddress and FlagAddress.

#include <QString>
#include <QVector>

#include <cstdint>

class QSettings;

struct SRawModuleValues
{
    enum EValueFloat
    {
        eWHITEBALANCE_TEMPERATURE, eWHITEBALANCE_RED, eWHITEBALANCE_GREEN, eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY, eDENOISE_NOISE, eDENOISE_COLOR, eDENOISE_COLORCLOUDS, eDENOISE_BANDING, eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL, eDENOISE_SHARPEN,
        eCOLORBALANCE_CR, eCOLORBALANCE_MG, eCOLORBALANCE_YB, eCOLORBALANCE_WHITE, eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG, eCOLORBALANCE_WHITE_YB, eCOLORBALANCE_BLACK, eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG, eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV, eEXPOSE_EV_FINE, eEXPOSE_BRILLIANCE, eEXPOSE_GAMMA, eEXPOSE_DYN_BRIGHTNESS, eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS, eEXPOSE_LIGHTS, eEXPOSE_SOFTCONTRAST, eEXPOSE_BALANCE_SHADOWS, eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT, eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY, eDETAIL_CLARITY_SHADOWS, eDETAIL_CLARITY_MIDTONES, eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL, eDETAIL_MICRODETAIL_SHADOWS, eDETAIL_MICRODETAIL_MIDTONES, eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN, eCOLOR_CA_BLUE, eCOLOR_CA_RED, eCOLOR_ABERRATION, eCOLOR_DYNAMIC, eCOLOR_INTENSITY,
        eCOLOR_SHADOWS, eCOLOR_LIGHTS, eCOLOR_PASTELL, eCOLOR_BLEACHBYPASS, eCOLOR_GAMMA_RED, eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE, eCOLOR_HUE,
        ePALETTE_RED, ePALETTE_ORANGE, ePALETTE_YELLOW, ePALETTE_GREEN, ePALETTE_CYAN, ePALETTE_BLUE,
        ePALETTE_PURPLE, ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE, eDISTORTION_LENS, eDISTORTION_ROTATE, eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM, eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV, eDISTORTION_STRETCHV, eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT, eDISTORTION_SCROLLH, eDISTORTION_SCROLLV,
        eFX_FOG, eFX_HIGHLIGHTS, eFX_VEILINGGLARE, eFX_POLFILTER, eFX_GAUSS_BLUR, eFX_AURA, eFX_SEPIA, eFX_GRAIN,
        eFX_FRACTALGRAIN, eFX_ND_TOP, eFX_ND_BOTTOM, eFX_ND_LEFT, eFX_ND_RIGHT,
        eCOLORFILTER_RED, eCOLORFILTER_ORANGE, eCOLORFILTER_YELLOW, eCOLORFILTER_YELLOGREEN, eCOLORFILTER_GREEN,
        eCOLORFILTER_CYAN, eCOLORFILTER_BLUE, eCOLORFILTER_PURPLE
    };
    enum EValueBool
    {
        eDISTORTION_AUTOFIT,
        ePANORAMA_MODE
    };
    static constexpr int kValueCount = eCOLORFILTER_PURPLE + 1; // 101
    static constexpr int kFlagCount = ePANORAMA_MODE + 1;       // 2

    // Null outside the enumerations.
    float* ValueAddress(int value);
    const float* ValueAddress(int value) const;
    std::int32_t* FlagAddress(int flag);
    const std::int32_t* FlagAddress(int flag) const;
    // The value (0 for an index outside the enumeration) and the flag as a truth value.
    float Value(int value) const;
    bool Flag(int flag) const;
    void SetValue(int value, float v);
    void SetFlag(int flag, bool on);

private:
    // Memory order of the block: values 0..66, the colour filters, the geometry values,
    // the fit flag, the effects (in their own order), the panorama flag.
    float m_afBase[67] = {};
    float m_afColorFilter[8] = {};
    float m_afDistortion[13] = {};
    std::int32_t m_iAutofit = 0;
    float m_afFx[13] = {};
    std::int32_t m_iPanorama = 0;
};

struct SRawModuleData : SRawModuleValues
{
    SRawModuleData() { Reset(); }

    // Every value and flag 0, empty header, version 1.0.
    void Reset();

    static QString ValueName(EValueFloat value);
    static QString ValueName(EValueBool flag);

    // Values clamped to 0..1 differ by less than 1.1920929e-6 and flags agree as truth
    // values; the header is not compared.
    bool IsEqual(const SRawModuleData& other) const;

    // One key "Param/<name>"; only values the current image offers are written or read.
    void WriteToSettings(EValueFloat value, QSettings* settings) const;
    void WriteToSettings(EValueBool flag, QSettings* settings) const;
    void ReadFromSettings(EValueFloat value, QSettings* settings, const SRawModuleData& defaults);
    void ReadFromSettings(EValueBool flag, QSettings* settings, const SRawModuleData& defaults);

    void Store(QSettings* settings) const;
    void Load(QSettings* settings, const SRawModuleData& defaults);

    // Validation of a loaded profile; the first failing check prints its line.
    bool IsValid(const QString& expectedHash, int expectedType) const;

    SRawModuleValues& Values() { return *this; }
    const SRawModuleValues& Values() const { return *this; }

    QString strName;
    QString strHash;
    std::int32_t iType = 0;
    std::int32_t iVersionMajor = 1;
    std::int32_t iVersionMinor = 0;
};

// Geometry of a development: any of the geometric values away from 0.5 (lens and
// rotation by 0.0001, the others by 0.001; the vignette does not count).
bool IsRawAdjustActive(const SRawModuleValues& values);
inline bool IsRawGeometryActive(const SRawModuleValues& values)
{
    return IsRawAdjustActive(values);
}

// Which controls, values and groups of the RAW adjustment exist and which the current
// image offers. Appends never add a number twice.
extern QVector<int> g_vecAvailableItems;
extern QVector<int> g_vecActiveItems;
extern QVector<int> g_vecAvailableFloatValues;
extern QVector<int> g_vecActiveFloatValues;
extern QVector<int> g_vecAvailableBoolValues;
extern QVector<int> g_vecActiveBoolValues;
extern QVector<int> g_vecAvailableGroups;
extern QVector<int> g_vecActiveGroups;
void RawModuleAppendUnique(QVector<int>& list, int number);
// Prints the sizes of the eight lists.
void CRawModuleContentManagement();
