#pragma once
// The painter's mask types and sub-types: which sub-type identifiers exist and are
// offered, a mask's description {type, sub-type} and the per-sub-type parameters of
// composite and texture masks.

#include "engine/operators/painter/MP_PainterData.h"
#include "tools/painter/SePaBuffers.h"

#include <QMetaType>
#include <QString>

class QSettings;

class CSePa_MaskDescription
{
public:
    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(int type, int subType) : iType(type), iSubType(subType) {}
    // {type, identifier of the slot} when that identifier is enabled, else {-1, -1}.
    static CSePa_MaskDescription FromIndex(int type, int index);

    bool operator==(const CSePa_MaskDescription& other) const = default;
    // A type 0..5 and a sub-type whose slot lies within the type.
    bool IsValid() const;
    // The slot of the sub-type within its type, -1 when it has none.
    int Index() const { return sSubTypeIndex(iType, iSubType); }
    // Length of the type's identifier list.
    int ListCount() const;

    // Slots of a type: 15, 4, 16, 1, 8, 5; 0 for another type.
    static int sSubTypeCount(int type);
    // Identifier of a slot (-1 when none) and its inverse.
    static int sSubTypeId(int type, int index);
    static int sSubTypeIndex(int type, int id);
    // The identifier is offered (of any type) and the type is 0..5; logs when not.
    static bool sIsEnabled(int type, int id);
    // How many slots of a type carry an enabled identifier: 11, 4, 0, 0, 0, 0.
    static int sEnabledSubTypeCount(int type);
    // The enabled sub-type of a slot (type and slot index both in range).
    static bool sIsSlotEnabled(int type, int index);
    // The type's word in group names and its buffer-file prefix.
    static QString sTypeWord(int type);
    static QString sFilePrefix(int type);

    int iType = -1;
    int iSubType = -1;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)

// The display name of a mask: its translated key ("mask_standard_expose_pos",
// "mask_composite_%1" ...), "___UNKNOWN___" for a position or slot without one.
QString SePa_GetMaskName(int typePosition, int index);

// The parameters of one sub-type; composite (data identifier 2) and texture (3) records
// keep keys, the others none. Relative values are 0..1.
struct SSePa_TypeParam : SSePa_ParamBase
{
    SSePa_TypeParam(int dataId = 0, int index = -1);

    // Every float to its default stored value and the texture quality to 0.
    void SetDefaults();
    // Path empty, flags false, sizes 0, no texture, then SetDefaults.
    void Clear();
    void Save(QSettings* settings) const;
    // Clears first, so a missing group or key keeps the defaults. Values read are checked:
    // relative values and the quality are limited to 0..1 and 0..2; a size outside
    // 0..65535 or a texture index outside -1..1279 keeps the cleared value.
    void Load(QSettings* settings);

    // The values the compositor block takes from this record and a mask record.
    SSePa_CompositeRel CompositeRel(const SSePa_MaskBufferParam& mask) const;
    SSePa_TextureRel TextureRel(const SSePa_MaskBufferParam& mask) const;

    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    int iCOM_OriginalWidth = 0;
    int iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.5f;
    float fCOM_ScrollHRel = 0.5f;
    float fCOM_ScrollVRel = 0.5f;
    float fCOM_LuminanceRel = 0.5f;
    float fCOM_ContrastRel = 0.5f;
    float fCOM_SaturationRel = 0.5f;
    float fCOM_AspectRel = 0.5f;
    int iTXT_TextureIdx = -1;
    int iTXT_TextureQuality = 0;
    float fTXT_ScaleRel = 0.0f;
    float fTXT_ScaleHRel = 0.5f;
    float fTXT_ScaleVRel = 0.5f;
    float fTXT_OffsetHRel = 0.5f;
    float fTXT_OffsetVRel = 0.5f;
    float fTXT_PerspectiveHRel = 0.5f;
    float fTXT_PerspectiveVRel = 0.5f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.5f;
    float fTXT_ContrastRel = 0.5f;
    float fTXT_GammaRRel = 0.5f;
    float fTXT_GammaGRel = 0.5f;
    float fTXT_GammaBRel = 0.5f;
    float fTXT_ImageStructureRel = 0.2f;
    float fTXT_DistortHRel = 0.5f;
    float fTXT_DistortVRel = 0.5f;
    float fTXT_ColorSourceRel = 0.5f;
};

// One float key of the type records: its key, working range and default working value.
struct SSePa_TypeKey
{
    const char* key;
    float SSePa_TypeParam::*field;
    float lo;
    float hi;
    float def;
    // The default stored value: the default's position in the range.
    float StoredDefault() const;
};
// The seven composite and the seventeen texture float keys, in file order.
extern const SSePa_TypeKey kSePa_CompositeKeys[7];
extern const SSePa_TypeKey kSePa_TextureKeys[17];
