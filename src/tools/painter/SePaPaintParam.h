#pragma once
// The brush side of the painter's state: the area a paint operation touched, the brush
// values of one mask with their value sets and ranges, the brush record the engine's
// brush receives, and the table of the 50 brush records with their project keys.

#include "tools/painter/SePaBuffers.h"
#include "tools/painter/SePaMaskTypes.h"

#include <QImage>
#include <QPoint>

#include <array>
#include <memory>

class QSettings;

// The image area a paint operation touched; an empty record means the whole image.
struct SSePa_PaintArea
{
    int iDiameter = 0;
    float fSize = 0.0f;
    QPoint viewPos{-1, -1};
    QPoint imagePos{-1, -1};
    QImage stamp;
    bool bValid = false;

    SSePa_PaintArea() { Reset(); }
    void Reset();
    void Set(const QPoint& view, const QPoint& image, int diameter, float size, const QImage& stampImage);
    // Set, a positive diameter and size, all coordinates 0 or more and a stamp.
    bool IsValid() const;
};

struct SSePa_BrushValues
{
    bool m_bRayCastEnabled = false;
    bool m_bPickLuminanceEnabled = false;
    float m_fBrushSizeRel = 0.0f;
    float m_fOpacityRel = 0.0f;
    float m_fEdgeDetectRel = 0.0f;
    float m_fSoftnessRel = 0.0f;
    float m_fToleranceRel = 0.0f;

    // A value set, each value clamped to 0..1.
    static SSePa_BrushValues Make(float size, float opacity, float edge, float softness, float tolerance);
    static SSePa_BrushValues Standard();
    static SSePa_BrushValues RedEyes();
    static SSePa_BrushValues Beauty();
    static SSePa_BrushValues Composite();
    bool operator==(const SSePa_BrushValues&) const = default;
};

struct SSePa_FloatRange
{
    float min = 0.0f;
    float max = 1.0f;
};

struct SSePa_BrushRange
{
    bool bValid = false;
    int iMinDiameter = 2;
    int iMaxDiameter = 2;
    SSePa_FloatRange opacity, edgeDetect, softness, tolerance;
};

// What the engine's brush receives.
struct SSePa_BrushParam
{
    int iPickMethod = 1;  // 1 colour, 2 luminance
    int iBrushMethod = 2; // 1 ray cast, 2 fill
    int iDiameter = 2;
    float fSize = 0.0f; // diameter / 1414, 0..1
    float fOpacity = 0.0f;
    float fEdgeDetect = 0.0f;
    float fSoftness = 0.0f;
    float fTolerance = 0.0f;
};

class CSePa_PaintParam : public SSePa_ParamBase
{
public:
    CSePa_PaintParam(int dataId, int index, const SSePa_BrushValues& defaults);

    // Range invalid with diameters 2 and 2 and value ranges 0..1; values = defaults; not
    // read from a project.
    void Reset();
    void SetBrushSizeRel(float value);
    SSePa_BrushParam GetBrush() const;

    SSePa_BrushRange m_range;
    SSePa_BrushValues m_values;
    SSePa_BrushValues m_defaults;
    // The values came from a project's file: they are written again with the project even
    // while the ranges are still unset (the window not opened since).
    bool m_bFromProject = false;
};

// The brush records of every mask slot (standard 0..14, composite 0..3, texture 0..15, 3D,
// colour filter 0..7, colourise 0..4) and the fallback, 50 in all.
class CSePa_PaintParamTable
{
public:
    static constexpr int kRecords = 50;
    static constexpr int kFallback = 49;

    CSePa_PaintParamTable();

    // Every mask record back to its defaults with an invalid range.
    void ResetPaintParams();
    // The record of a mask; the freshly reset fallback for a description naming no slot.
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& description);
    // The brush ranges from the image size: largest diameter 1414 x min(1, sqrt(w x h / 24e6))
    // (0.5 without an image), smallest 2; every range valid.
    void InitRanges(int imageWidth, int imageHeight);
    // The PaintParam groups of the enabled slots; saving skips records whose range was
    // never made valid unless they were read from a project. Values read are clamped to
    // 0..1; a record without a group in the file keeps its values.
    void tSave(QSettings* settings) const;
    void tLoad(QSettings* settings);

    CSePa_PaintParam& Record(int index) { return *m_records[size_t(index)]; }
    // The table index of a type's first slot.
    static int FirstIndex(int type);

private:
    std::array<std::unique_ptr<CSePa_PaintParam>, kRecords> m_records;
};
