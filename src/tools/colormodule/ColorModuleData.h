#pragma once
// Data of the colour-adjustment window: the record of one colour layer and the window's data
// set (its two working images, the calculation record it prepares from the layers and the
// calculation that skips a record already calculated).
//
// The data set knows no widgets and no main window: the caller hands it the layer records in
// list order and the application's post-processing image with that image's change count
// (postProcessingImageRevision() of the post-processing layer), and sizes the working images
// to the post-processing image (FitImages) before it calculates.
//
// Typical use by the window (PrepareBaseData / CalcImage of the window forward to these):
//
//     m_Data.SetApplicationImage({view of getPostProcessingImage(), postProcessingImageRevision()});
//     m_Data.FitImages(size of that image);                 // when the window opens
//     const ColorModule::SBaseData& record = m_Data.PrepareBaseData(count, false, layers);
//     if (!m_Data.CalcImage(record)) ...;   // m_Data.m_ResultImage now holds the result
//
// Hand the image over again (with the current revision) before each update pass, so that a
// post-processing run between two passes is noticed.

#include "engine/operators/colormodule/MP_ColorModule.h"
#include "model/HelperBuffers.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSize>

#include <cstdint>

namespace ColorModule
{

// One colour layer. All colour components are fractions 0..1. Copied by value.
struct SLayerData
{
    bool bActive = false;              // the layer takes part in the calculation
    bool bSrcResetPending = true;      // the source reset values have not been taken yet
    bool bDstResetPending = true;      // the destination reset values have not been taken yet
    bool bShowModifiedMask = false;    // the image view shows the pixels this layer changes
    bool bShowSrcValues = false;       // the panel shows the source sliders
    QPointF fPntSrcPosRel{-1.0, -1.0}; // relative image position of the source pick
    QPointF fPntDstPosRel{-1.0, -1.0}; // relative image position of the destination pick

    // The colour settings: everything from here on (ResetColorSettings replaces exactly these).
    bool bInvert = false;
    float fSrcHue = 0.0f;      // centre of the hue sector
    float fSrcHueStart = 0.0f; // hue sector upward from start to end,
    float fSrcHueEnd = 0.0f;   // through 1 to 0 when end < start
    float fSrcHueReset = 0.0f; // double-click default of the source hue slider
    float fSrcSat = 0.0f;      // centre of the saturation band
    float fSrcSatMin = 0.0f;   // saturation band, each bound in 0.1..1
    float fSrcSatMax = 0.0f;
    float fSrcSatReset = 0.0f;
    float fSrcVal = 0.0f; // value threshold (minimum brightness)
    float fSrcValReset = 0.0f;
    float fSoftness = 0.5f; // softness of the selection borders
    float fDstHue = 0.0f;
    float fDstHueReset = 0.0f;
    float fDstSat = 0.0f;
    float fDstSatReset = 0.0f;
    float fDstVal = 0.0f;
    float fDstValReset = 0.0f;
    float fDstSatContrast = 0.5f; // 0.5 neutral
    float fDstValContrast = 0.5f; // 0.5 neutral

    // A fresh record is Reset: source and destination pure red (sector 0.95..0.05, band
    // 0.8..1, value 1), softness 0.5, neutral contrasts, no pick positions, inactive.
    SLayerData() { Reset(); }

    void Reset();
    // Replaces the colour settings (bInvert to the end) with those of a fresh record; keeps
    // the flags and the pick positions.
    void ResetColorSettings();
    // The colour's range: hue -0.05..+0.05, saturation -0.2..+0.2 around its HSV values (an
    // achromatic colour counts as hue 0); position = where it was picked.
    void SetSrcColor(const QColor& color, const QPointF& position);
    // Centre hue, saturation and value clamped to 0..1; start and end = hue + the offsets
    // (below passed negative), wrapped into [0, 1); band = saturation + offsets clamped to
    // 0.1..1; then the centres follow the bounds.
    void SetSrcRange(float hue, float saturation, float value, float hueBelow, float hueAbove, float satBelow,
                     float satAbove);
    // fSrcHue = middle of the (possibly wrapped) sector, fSrcSat = middle of the band.
    void UpdateCenters();
    // Destination hue and saturation from the colour (its value is not taken).
    void SetDstColor(const QColor& color, const QPointF& position);
    // Equal bInvert and all nineteen floats from fSrcHue to fDstValContrast (reset values
    // included).
    bool HasSameSettings(const SLayerData& other) const;

    // Widths of the source range around its centres (0..1), with which a slider handler keeps
    // the range's shape when one component moves.
    float GetSrcHueAbove() const;
    float GetSrcHueBelow() const;
    float GetSrcSatAbove() const;
    float GetSrcSatBelow() const;
};

// The application's post-processing image as the data set reads it, with its change count:
// a caller that rewrites the pixels at the same address must pass a different revision.
struct SSourceImage
{
    Helper::SImageView view;
    std::uint64_t uiRevision = 0;
};

// The data set of one colour-adjustment window.
struct SData
{
    // The post-processing image with the layers applied ("the current image").
    Helper::CRGB48Buffer m_ResultImage;
    // The post-processing image with the layers before the open one applied: the base of the
    // open layer's selection mask.
    Helper::CRGB48Buffer m_MaskBaseImage;
    // Filled by PrepareBaseData.
    SBaseData m_BaseData;
    // The records last calculated with usage eRESULT and eMASK.
    SBaseData m_LastResultData;
    SBaseData m_LastMaskData;
    bool m_bLastResultValid = false;
    bool m_bLastMaskValid = false;

    // The application's post-processing image as the window last handed it over
    // (SetApplicationImage); the views read it through ApplicationImage().
    SSourceImage m_ApplicationImage;

    // Sizes both working images to the post-processing image's size (they keep their
    // allocation when it is large enough; a new allocation forgets the record remembered for
    // that image). False for an empty size (nothing changed then). Throws
    // Helper::CExceptionInvalidParameter for an image too large to be held.
    bool FitImages(const QSize& size);

    // Fills the calculation record from the first `count` layers (all for a negative count;
    // layer i = list position i = slot i, inactive layers keep their slot empty) with the
    // source as the image and the result image (mask false, usage eRESULT) or the mask-base
    // image (mask true, usage eMASK) as the destination. Without a valid source or destination
    // the record has no images (the engine then refuses it). Throws
    // Helper::CExceptionInvalidImageMetric when the sizes differ (the record keeps its slots).
    SBaseData& PrepareBaseData(int count, bool mask, const QList<SLayerData>& layers,
                               const SSourceImage& source);
    // The same with the application image handed over last.
    SBaseData& PrepareBaseData(int count, bool mask, const QList<SLayerData>& layers)
    {
        return PrepareBaseData(count, mask, layers, m_ApplicationImage);
    }

    // Takes the application's post-processing image (view and change count) for the next
    // preparations; an invalid view leaves the records without images.
    void SetApplicationImage(const SSourceImage& image) { m_ApplicationImage = image; }
    const SSourceImage& ApplicationImage() const { return m_ApplicationImage; }

    // Runs the engine for the record unless the record remembered for its usage equals it
    // (same slots, images, size and source revision); other usages are never calculated.
    // True when the image of the usage is current, false when the engine failed (nothing is
    // remembered then).
    bool CalcImage(const SBaseData& record);

    // Forgets both remembered records, so that the next calculation of each usage runs.
    void Invalidate();

    // Views of the working images (invalid while empty).
    Helper::SImageView ResultView();
    Helper::SImageView MaskBaseView();
};

} // namespace ColorModule
