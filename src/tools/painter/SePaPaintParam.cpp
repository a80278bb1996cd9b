/*
 * Keeps brush records: a preset of relative values for each mask slot, the range those values map
 * into, and the conversion to the engine's brush parameters. The table owns one record per slot of
 * every type, laid out type by type, plus one fallback record for an invalid description.
 * InitRanges must run with the image size before brush diameters mean anything, since Reset leaves
 * the range invalid. tSave and tLoad store only enabled slots, in settings groups opened by each
 * record.
 */
#include "tools/painter/SePaPaintParam.h"

#include "engine/operators/painter/MP_PainterBrush.h"
#include "gui/GUI_Helpers.h"

#include <QSettings>

#include <cmath>

void SSePa_PaintArea::Reset()
{
    iDiameter = 0;
    fSize = 0.0f;
    viewPos = QPoint(-1, -1);
    imagePos = QPoint(-1, -1);
    stamp = QImage();
    bValid = false;
}

// Resets first, so no stale field survives. IsValid still checks every field, not just bValid.
void SSePa_PaintArea::Set(const QPoint& view, const QPoint& image, int diameter, float size,
                          const QImage& stampImage)
{
    Reset();
    viewPos = view;
    imagePos = image;
    iDiameter = diameter;
    fSize = size;
    stamp = stampImage;
    bValid = true;
}

bool SSePa_PaintArea::IsValid() const
{
    // A Set with diameter 0, a negative position or a null stamp still reads as invalid.
    return bValid && iDiameter > 0 && fSize > 0.0f && viewPos.x() >= 0 && viewPos.y() >= 0 &&
           imagePos.x() >= 0 && imagePos.y() >= 0 && !stamp.isNull();
}

// Clamps every value to 0..1; the Composite preset's size of 1.000101 becomes 1.0 here.
SSePa_BrushValues SSePa_BrushValues::Make(float size, float opacity, float edge, float softness,
                                          float tolerance)
{
    SSePa_BrushValues v;
    v.m_fBrushSizeRel = GUI::Clamp(size, 0.0f, 1.0f);
    v.m_fOpacityRel = GUI::Clamp(opacity, 0.0f, 1.0f);
    v.m_fEdgeDetectRel = GUI::Clamp(edge, 0.0f, 1.0f);
    v.m_fSoftnessRel = GUI::Clamp(softness, 0.0f, 1.0f);
    v.m_fToleranceRel = GUI::Clamp(tolerance, 0.0f, 1.0f);
    return v;
}

SSePa_BrushValues SSePa_BrushValues::Standard()
{
    return Make(0.49505052f, 0.5f, 0.5f, 0.5f, 0.5f);
}

SSePa_BrushValues SSePa_BrushValues::RedEyes()
{
    return Make(0.14151515f, 0.75f, 0.0f, 0.5f, 0.505f);
}

SSePa_BrushValues SSePa_BrushValues::Beauty()
{
    return Make(0.74757576f, 0.5f, 0.65f, 1.0f, 0.5f);
}

SSePa_BrushValues SSePa_BrushValues::Composite()
{
    return Make(1.000101f, 1.0f, 0.5f, 0.75f, 0.5f);
}

CSePa_PaintParam::CSePa_PaintParam(int dataId, int index, const SSePa_BrushValues& defaults)
{
    iDataId = dataId;
    iIndex = index;
    bOwnParam = true;
    m_defaults = defaults;
    m_values = defaults;
}

// Leaves the range invalid and clears the project flag, so tSave skips this record until
// InitRanges or tLoad marks it again.
void CSePa_PaintParam::Reset()
{
    m_range = SSePa_BrushRange();
    m_values = m_defaults;
    m_bFromProject = false;
}

// Clamps to 0..1, so slider or shortcut values outside the range cannot reach the record.
void CSePa_PaintParam::SetBrushSizeRel(float value)
{
    std::printf("CSePa_PaintParam::SetBrushSizeRel() -> %g\n", double(value));
    m_values.m_fBrushSizeRel = GUI::Clamp(value, 0.0f, 1.0f);
}

namespace
{
// The final Clamp keeps the result inside the range even for a relative value outside 0..1.
float mapToRange(float rel, const SSePa_FloatRange& r)
{
    return GUI::Clamp(r.min + (r.max - r.min) * rel, r.min, r.max);
}
} // namespace

SSePa_BrushParam CSePa_PaintParam::GetBrush() const
{
    SSePa_BrushParam b;
    // Pick method 2 means luminance and 1 colour. Brush method 1 means ray cast and 2 fill.
    b.iPickMethod = m_values.m_bPickLuminanceEnabled ? 2 : 1;
    b.iBrushMethod = m_values.m_bRayCastEnabled ? 1 : 2;
    b.iDiameter = GUI::Interpolate(m_range.iMinDiameter, m_range.iMaxDiameter, m_values.m_fBrushSizeRel);
    // Size is the diameter as a share of the stamp size, limited to 0..1.
    b.fSize = GUI::Clamp(float(b.iDiameter) / float(MP_BRUSH_STAMP_SIZE), 0.0f, 1.0f);
    b.fOpacity = mapToRange(m_values.m_fOpacityRel, m_range.opacity);
    b.fEdgeDetect = mapToRange(m_values.m_fEdgeDetectRel, m_range.edgeDetect);
    b.fSoftness = mapToRange(m_values.m_fSoftnessRel, m_range.softness);
    b.fTolerance = mapToRange(m_values.m_fToleranceRel, m_range.tolerance);
    return b;
}

// ---- The table of records --------------------------------------------------------------------

int CSePa_PaintParamTable::FirstIndex(int type)
{
    // Start of a type's records: the sum of the slot counts of the types before it. With counts 15
    // and 4, type 2 starts at 19. Types past SEPA_TYPE_COUNT add nothing more.
    int index = 0;
    for (int t = 0; t < type && t < SEPA_TYPE_COUNT; ++t)
        index += CSePa_MaskDescription::sSubTypeCount(t);
    return index;
}

CSePa_PaintParamTable::CSePa_PaintParamTable()
{
    for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sSubTypeCount(t); ++i)
        {
            SSePa_BrushValues values = SSePa_BrushValues::Standard();
            // Standard slots 12 and 13 get the RedEyes and Beauty presets; every composite slot
            // gets Composite.
            if (t == SEPA_TYPE_STANDARD && i == 12) values = SSePa_BrushValues::RedEyes();
            if (t == SEPA_TYPE_STANDARD && i == 13) values = SSePa_BrushValues::Beauty();
            if (t == SEPA_TYPE_COMPOSITE) values = SSePa_BrushValues::Composite();
            m_records[size_t(FirstIndex(t) + i)] = std::make_unique<CSePa_PaintParam>(7 + t, i, values);
        }
    // The fallback record sits after all type records and has no type slot (data id 0, index -1).
    m_records[kFallback] = std::make_unique<CSePa_PaintParam>(0, -1, SSePa_BrushValues::Standard());
    ResetPaintParams();
}

void CSePa_PaintParamTable::ResetPaintParams()
{
    for (int i = 0; i < kFallback; ++i)
        m_records[size_t(i)]->Reset();
}

// A description with -1 in either field, or a sub-type without a slot in its type, gets the
// fallback. The fallback is reset on each such call.
CSePa_PaintParam& CSePa_PaintParamTable::GetPaintParam(const CSePa_MaskDescription& d)
{
    if (d.iType != -1 && d.iSubType != -1)
    {
        const int index = CSePa_MaskDescription::sSubTypeIndex(d.iType, d.iSubType);
        if (index >= 0 && index < CSePa_MaskDescription::sSubTypeCount(d.iType))
            return *m_records[size_t(FirstIndex(d.iType) + index)];
    }
    m_records[kFallback]->Reset();
    return *m_records[kFallback];
}

void CSePa_PaintParamTable::InitRanges(int imageWidth, int imageHeight)
{
    // Scale of the largest brush: 0.5 with no image, else the square root of the pixel count over
    // 24,000,000, capped at 1. For example, 6000 x 4000 gives 1, so the maximum is the stamp size,
    // and 3000 x 2000 gives 0.5. The pixel product is formed in double.
    float s = 0.5f;
    if (imageWidth > 0 && imageHeight > 0)
        s = std::min(1.0f, std::sqrt(float(double(imageWidth) * imageHeight / 24000000.0)));
    const float largest = s * float(MP_BRUSH_STAMP_SIZE);
    // The maximum diameter never drops below the fixed minimum of 2 or exceeds the stamp size.
    const int diameter = GUI::ClampInt(int(std::lround(largest)), 2, MP_BRUSH_STAMP_SIZE);
    // The fallback record gets no range here.
    for (int i = 0; i < kFallback; ++i)
    {
        SSePa_BrushRange& r = m_records[size_t(i)]->m_range;
        r = SSePa_BrushRange();
        r.iMinDiameter = 2;
        r.iMaxDiameter = diameter;
        r.bValid = true;
    }
}

namespace
{
// Key order must match the field order in brushFloat, since both are indexed by the same k.
const char* const kBrushFloatKeys[5] = {"m_fBrushSizeRel", "m_fOpacityRel", "m_fEdgeDetectRel",
                                        "m_fSoftnessRel", "m_fToleranceRel"};

float* brushFloat(SSePa_BrushValues& v, int k)
{
    float* fields[5] = {&v.m_fBrushSizeRel, &v.m_fOpacityRel, &v.m_fEdgeDetectRel, &v.m_fSoftnessRel,
                        &v.m_fToleranceRel};
    return fields[k];
}
} // namespace

void CSePa_PaintParamTable::tSave(QSettings* settings) const
{
    std::printf("CSePa_PaintControls::tSave()\n");
    for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sSubTypeCount(t); ++i)
        {
            if (!CSePa_MaskDescription::sIsSlotEnabled(t, i)) continue;
            const CSePa_PaintParam& p = *m_records[size_t(FirstIndex(t) + i)];
            // Writes only records that have a range or came from a project, and only when the
            // record's group opens.
            if (!(p.m_range.bValid || p.m_bFromProject) || !p.BeginGroup(settings)) continue;
            SSePa_BrushValues v = p.m_values;
            settings->setValue(QStringLiteral("m_bRayCastEnabled"), v.m_bRayCastEnabled);
            settings->setValue(QStringLiteral("m_bPickLuminanceEnabled"), v.m_bPickLuminanceEnabled);
            for (int k = 0; k < 5; ++k)
                settings->setValue(QLatin1String(kBrushFloatKeys[k]), *brushFloat(v, k));
            settings->endGroup();
        }
}

void CSePa_PaintParamTable::tLoad(QSettings* settings)
{
    std::printf("CSePa_PaintControls::tLoad()\n");
    for (int t = 0; t < SEPA_TYPE_COUNT; ++t)
        for (int i = 0; i < CSePa_MaskDescription::sSubTypeCount(t); ++i)
        {
            if (!CSePa_MaskDescription::sIsSlotEnabled(t, i)) continue;
            CSePa_PaintParam& p = *m_records[size_t(FirstIndex(t) + i)];
            if (!p.BeginGroup(settings, 0, true)) continue;
            // An empty group leaves the record as it was and does not mark it as from the project.
            if (settings->childKeys().isEmpty())
            {
                settings->endGroup();
                continue;
            }
            // Marks the record so tSave writes it back even when no range has been set.
            p.m_bFromProject = true;
            SSePa_BrushValues& v = p.m_values;
            v.m_bRayCastEnabled =
                settings->value(QStringLiteral("m_bRayCastEnabled"), v.m_bRayCastEnabled).toBool();
            v.m_bPickLuminanceEnabled =
                settings->value(QStringLiteral("m_bPickLuminanceEnabled"), v.m_bPickLuminanceEnabled)
                    .toBool();
            for (int k = 0; k < 5; ++k)
            {
                float* field = brushFloat(v, k);
                bool ok = false;
                const float value = settings->value(QLatin1String(kBrushFloatKeys[k]), *field).toFloat(&ok);
                // Keys that are missing or cannot be read as floats keep the current value; values
                // read are clamped to 0..1.
                if (ok) *field = GUI::Clamp(value, 0.0f, 1.0f);
            }
            settings->endGroup();
        }
}
