/*
 * Holds one colour layer's source sector (hue range, saturation range, value) and destination
 * colour, and turns the layer records into the per-slot record passed to MP_UI_CalcCMEffects.
 * SetSrcColor and SetSrcRange derive the hue start/end and saturation min/max around a colour,
 * then UpdateCenters recomputes the centre from those bounds. SData owns the result and mask
 * images: FitImages sizes them, PrepareBaseData fills m_BaseData for one of them, and CalcImage
 * runs the calculation only when that record differs from the last one computed for the same
 * usage. Invalidate makes the next CalcImage for either usage run again.
 */
#include "tools/colormodule/ColorModuleData.h"

#include "gui/GUI_Helpers.h"
#include "model/HelperExceptions.h"

#include <cstdio>

namespace ColorModule
{

namespace
{
float cmClamp01(float v)
{
    return GUI::Clamp(v, 0.0f, 1.0f);
}

// Into [0, 1) by whole turns, 1 itself becoming 0.
float cmWrap01(float v)
{
    return GUI::Wrap(v, 0.0f, 1.0f, true);
}
} // namespace

// ---- One layer --------------------------------------------------------------------------------

void SLayerData::Reset()
{
    bActive = false;
    bSrcResetPending = true;
    bDstResetPending = true;
    bShowModifiedMask = false;
    bShowSrcValues = false;
    fPntSrcPosRel = QPointF(-1.0, -1.0);
    fPntDstPosRel = QPointF(-1.0, -1.0);
    bInvert = false;
    fSrcHue = fSrcHueStart = fSrcHueEnd = fSrcHueReset = 0.0f;
    fSrcSat = fSrcSatMin = fSrcSatMax = fSrcSatReset = 0.0f;
    fSrcVal = fSrcValReset = 0.0f;
    fDstHue = fDstHueReset = fDstSat = fDstSatReset = fDstVal = fDstValReset = 0.0f;
    fSoftness = 0.5f;
    fDstSatContrast = 0.5f;
    fDstValContrast = 0.5f;

    // Red has hue 0, saturation 1 and value 1. SetSrcRange makes hue start 0.95 (−0.05 wrapped)
    // and end 0.05, and saturation min 0.8 and max 1.0 (1.2 clamped). UpdateCenters then sets the
    // hue centre to (0.05 + 1 + 0.95) / 2 = 1, which wraps to 0, and the saturation centre to 0.9.
    SetSrcColor(QColor(255, 0, 0, 255), QPointF(-1.0, -1.0));
    // The reset values and the destination copy the derived centre, so a fresh layer's destination
    // equals its source: hue 0, saturation 0.9, value 1 for red.
    fSrcHueReset = cmClamp01(fSrcHue);
    fSrcSatReset = cmClamp01(fSrcSat);
    fSrcValReset = cmClamp01(fSrcVal);
    fDstHue = cmClamp01(fSrcHue);
    fDstSat = cmClamp01(fSrcSat);
    fDstVal = cmClamp01(fSrcVal);
    fDstHueReset = cmClamp01(fDstHue);
    fDstSatReset = cmClamp01(fDstSat);
    fDstValReset = cmClamp01(fDstVal);
}

// Takes only the colour fields from a default-constructed record. The active flag, the pick
// positions, the mask flags and the pending-reset flags keep their values.
void SLayerData::ResetColorSettings()
{
    const SLayerData fresh;
    bInvert = fresh.bInvert;
    fSrcHue = fresh.fSrcHue;
    fSrcHueStart = fresh.fSrcHueStart;
    fSrcHueEnd = fresh.fSrcHueEnd;
    fSrcHueReset = fresh.fSrcHueReset;
    fSrcSat = fresh.fSrcSat;
    fSrcSatMin = fresh.fSrcSatMin;
    fSrcSatMax = fresh.fSrcSatMax;
    fSrcSatReset = fresh.fSrcSatReset;
    fSrcVal = fresh.fSrcVal;
    fSrcValReset = fresh.fSrcValReset;
    fSoftness = fresh.fSoftness;
    fDstHue = fresh.fDstHue;
    fDstHueReset = fresh.fDstHueReset;
    fDstSat = fresh.fDstSat;
    fDstSatReset = fresh.fDstSatReset;
    fDstVal = fresh.fDstVal;
    fDstValReset = fresh.fDstValReset;
    fDstSatContrast = fresh.fDstSatContrast;
    fDstValContrast = fresh.fDstValContrast;
}

void SLayerData::SetSrcColor(const QColor& color, const QPointF& position)
{
    // Qt reports hue −1 for achromatic colours, which the clamp turns into 0. The hue sector is
    // ±0.05 and the saturation band is ±0.2 around the picked colour.
    SetSrcRange(cmClamp01(color.hsvHueF()), color.hsvSaturationF(), color.valueF(), -0.05f, 0.05f, -0.2f,
                0.2f);
    fPntSrcPosRel = position;
}

void SLayerData::SetSrcRange(float hue, float saturation, float value, float hueBelow, float hueAbove,
                             float satBelow, float satAbove)
{
    fSrcHue = cmClamp01(hue);
    fSrcSat = cmClamp01(saturation);
    fSrcVal = cmClamp01(value);
    // Wrapping lets the sector cross 0. A hue of 0.02 gives start 0.97 and end 0.07, so start >
    // end marks a wrapping sector.
    fSrcHueStart = cmClamp01(cmWrap01(fSrcHue + hueBelow));
    fSrcHueEnd = cmClamp01(cmWrap01(fSrcHue + hueAbove));
    // The saturation bounds are kept in [0.1, 1], so the minimum is never below 0.1.
    fSrcSatMin = GUI::Clamp(fSrcSat + satBelow, 0.1f, 1.0f);
    fSrcSatMax = GUI::Clamp(fSrcSat + satAbove, 0.1f, 1.0f);
    // The stored centre is recomputed from the bounds and may differ from the given hue and
    // saturation, as in the red example.
    UpdateCenters();
}

void SLayerData::UpdateCenters()
{
    // In double, so that the middle of a sector symmetric around 0 lands on 1 and wraps to 0
    // instead of staying a rounding step below 1.
    const double start = fSrcHueStart, end = fSrcHueEnd;
    // For a wrapping sector, end is lifted by one turn before averaging. Start 0.8 and end 0.1
    // give (0.1 + 1 + 0.8) / 2 = 0.95.
    if (end >= start)
        fSrcHue = static_cast<float>((start + end) / 2.0);
    else
        fSrcHue = cmWrap01(static_cast<float>((end + 1.0 + start) / 2.0));
    fSrcSat = static_cast<float>((double(fSrcSatMin) + double(fSrcSatMax)) / 2.0);
}

void SLayerData::SetDstColor(const QColor& color, const QPointF& position)
{
    // Only hue and saturation are taken; the destination value is left unchanged. An achromatic
    // colour's hue −1 becomes 0.
    fDstHue = cmClamp01(color.hsvHueF());
    fDstSat = cmClamp01(color.hsvSaturationF());
    fPntDstPosRel = position;
}

bool SLayerData::HasSameSettings(const SLayerData& other) const
{
    // Compares only the colour settings, with exact float equality. Activity, positions and
    // display flags are ignored.
    return bInvert == other.bInvert && fSrcHue == other.fSrcHue && fSrcHueStart == other.fSrcHueStart &&
           fSrcHueEnd == other.fSrcHueEnd && fSrcHueReset == other.fSrcHueReset && fSrcSat == other.fSrcSat &&
           fSrcSatMin == other.fSrcSatMin && fSrcSatMax == other.fSrcSatMax &&
           fSrcSatReset == other.fSrcSatReset && fSrcVal == other.fSrcVal &&
           fSrcValReset == other.fSrcValReset && fSoftness == other.fSoftness && fDstHue == other.fDstHue &&
           fDstHueReset == other.fDstHueReset && fDstSat == other.fDstSat &&
           fDstSatReset == other.fDstSatReset && fDstVal == other.fDstVal &&
           fDstValReset == other.fDstValReset && fDstSatContrast == other.fDstSatContrast &&
           fDstValContrast == other.fDstValContrast;
}

float SLayerData::GetSrcHueAbove() const
{
    // Measures from the centre to the end across the wrap. Centre 0.95 and end 0.1 give 1.1 − 0.95
    // = 0.15.
    float e = fSrcHueEnd;
    if (e < fSrcHue) e += 1.0f;
    return cmWrap01(e - fSrcHue);
}

float SLayerData::GetSrcHueBelow() const
{
    // Centre 0.05 and start 0.9 give 1.05 − 0.9 = 0.15.
    float c = fSrcHue;
    if (c < fSrcHueStart) c += 1.0f;
    return cmWrap01(c - fSrcHueStart);
}

float SLayerData::GetSrcSatAbove() const
{
    // Clamped so that a centre above the maximum yields 0 rather than a negative width.
    return cmClamp01(fSrcSatMax - fSrcSat);
}

float SLayerData::GetSrcSatBelow() const
{
    return cmClamp01(fSrcSat - fSrcSatMin);
}

// ---- The data set -----------------------------------------------------------------------------

bool SData::FitImages(const QSize& size)
{
    // A zero or negative size leaves both images untouched.
    if (size.width() <= 0 || size.height() <= 0) return false;
    const bool resultMoved = m_ResultImage.Create(size, Helper::eCP_ON_CREATE);
    const bool maskBaseMoved = m_MaskBaseImage.Create(size, Helper::eCP_ON_CREATE);
    // A new allocation may land at the address of the old one: its remembered record would
    // then match although the image holds nothing yet.
    if (resultMoved) m_bLastResultValid = false;
    if (maskBaseMoved) m_bLastMaskValid = false;
    return true;
}

Helper::SImageView SData::ResultView()
{
    if (!m_ResultImage.IsValid()) return {};
    return Helper::SImageView(m_ResultImage.GetData(), m_ResultImage.GetSize());
}

Helper::SImageView SData::MaskBaseView()
{
    if (!m_MaskBaseImage.IsValid()) return {};
    return Helper::SImageView(m_MaskBaseImage.GetData(), m_MaskBaseImage.GetSize());
}

SBaseData& SData::PrepareBaseData(int count, bool mask, const QList<SLayerData>& layers,
                                  const SSourceImage& source)
{
    // The view is empty when the target image is invalid; then the pointers and the size below are
    // not set.
    const Helper::SImageView destination = mask ? MaskBaseView() : ResultView();
    m_BaseData.eUsage = mask ? eMASK : eRESULT;
    m_BaseData.Clear();

    std::printf("ColorModule::SData::PrepareBaseData() -> Data usage: %s\n", mask ? "eMASK" : "eRESULT");
    if (count < 0)
        std::printf("ColorModule::SData::PrepareBaseData() -> Using all layer.\n");
    else
        std::printf("ColorModule::SData::PrepareBaseData() -> Using first %d layer.\n", count);

    // Slot i always takes layer i, so an inactive layer or one at or beyond count leaves its slot
    // unfilled. For example, count 2 fills at most slots 0 and 1, and a negative count uses every
    // layer up to MP_CM_LAYER_SLOTS.
    for (int i = 0; i < layers.size() && i < MP_CM_LAYER_SLOTS; ++i)
    {
        const SLayerData& layer = layers[i];
        if ((count >= 0 && i >= count) || !layer.bActive) continue;
        m_BaseData.iActive[i] = 1;
        m_BaseData.fSrcHueStart[i] = layer.fSrcHueStart;
        m_BaseData.fSrcHueEnd[i] = layer.fSrcHueEnd;
        m_BaseData.fSrcSatMin[i] = layer.fSrcSatMin;
        m_BaseData.fSrcSatMax[i] = layer.fSrcSatMax;
        m_BaseData.fSrcVal[i] = layer.fSrcVal;
        m_BaseData.fSoftness[i] = layer.fSoftness;
        m_BaseData.iInvert[i] = layer.bInvert ? 1 : 0;
        m_BaseData.fDstHue[i] = layer.fDstHue;
        m_BaseData.fDstSat[i] = layer.fDstSat;
        m_BaseData.fDstVal[i] = layer.fDstVal;
        m_BaseData.fDstSatContrast[i] = layer.fDstSatContrast;
        m_BaseData.fDstValContrast[i] = layer.fDstValContrast;
    }

    if (source.view.IsValid() && destination.IsValid())
    {
        // Source and target must have the same size, or the preparation aborts with an exception.
        if (source.view.width != destination.width || source.view.height != destination.height)
            throw Helper::CExceptionInvalidImageMetric();
        m_BaseData.pSrc = source.view.data;
        m_BaseData.pDst = destination.data;
        m_BaseData.iWidth = source.view.width;
        m_BaseData.iHeight = source.view.height;
        m_BaseData.uiSrcRevision = source.uiRevision;
    }
    return m_BaseData;
}

bool SData::CalcImage(const SBaseData& record)
{
    SBaseData* remembered = nullptr;
    bool* valid = nullptr;
    // Each usage keeps its own last record, so a mask computation does not discard the remembered
    // result record.
    if (record.eUsage == eRESULT)
    {
        remembered = &m_LastResultData;
        valid = &m_bLastResultValid;
    }
    else if (record.eUsage == eMASK)
    {
        remembered = &m_LastMaskData;
        valid = &m_bLastMaskValid;
    }
    // A record whose usage is neither eRESULT nor eMASK is not computed and still reports success.
    // The comparison covers the whole record, including the pointers and the source revision.
    if (remembered == nullptr || (*valid && *remembered == record))
    {
        std::printf("CColorModule::CalcImage() -> Calculation skipped since data haven't changed.\n");
        return true;
    }
    // On failure the remembered record is not updated, so the next call with the same record tries
    // again.
    if (MP_UI_CalcCMEffects(&record) != 0) return false;
    *remembered = record;
    *valid = true;
    return true;
}

void SData::Invalidate()
{
    m_bLastResultValid = false;
    m_bLastMaskValid = false;
}

} // namespace ColorModule
