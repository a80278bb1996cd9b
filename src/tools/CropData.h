#pragma once
// The crop settings of the result: the rectangle relative to the image and the aspect
// ratio that binds it, the composition help lines, the caption printed into the image and
// the size it is saved in. The crop window keeps one record for its whole life and hands
// copies to its callers; the image writer and the image commands read them.

#include "gui/GUI_Clamped.h"

#include <QMetaType>
#include <QString>

// An aspect ratio: one of the aspect presets and its width and height numbers.
class CAspectRatio
{
public:
    // The aspect presets 0..71: 0 free, 1 the image's own aspect, 2 numbers typed by the
    // user; 3..71 fixed formats (tools/RatioPresets.h).
    enum ERatios : int
    {
        eFREE = 0,
        eIMAGE = 1,
        eFREE_AB = 2,
        eCOUNT = 72
    };

    static constexpr float MIN_VALUE = 1.0f;
    static constexpr float MAX_VALUE = 999.99f;

    // Both numbers clamped to MIN_VALUE .. MAX_VALUE.
    void Set(float a, float b, ERatios e);
    // The numbers of a preset; a value outside 0..71 leaves both numbers -1 and the
    // preset unchanged.
    void SetPreset(ERatios e);

    ERatios eRatio = eFREE;
    // The aspect of the image being cropped, the smaller number 1.
    float fImageA = 1.0f;
    float fImageB = 1.0f;
    float fA = 1.0f;
    float fB = 1.0f;
};
Q_DECLARE_METATYPE(CAspectRatio::ERatios)

struct SCropData
{
    SCropData();
    // Every setting back to its default; the image aspect stays.
    void reset();

    // The rectangle is in use (the user's frame differs from the whole image).
    bool bCrop = false;
    // Left and right as fractions of the image width, top and bottom of its height.
    CClampedRectF rectCrop;
    // Width : height the rectangle keeps; 0 or less is free.
    float fAspect = -1.0f;
    // Help lines: 0.381966 golden section (and spiral), 0.333333 thirds, -1 none.
    float fHelpLineRatio = -1.0f;
    bool bCenterMark = false;
    bool bCenterCrop = false;
    bool bFlipX = false;
    bool bFlipY = false;
    // 0 none, 1 two lines per axis at fHelpLineRatio, 2 golden spiral.
    int iHelpLines = 0;
    CAspectRatio aspectRatio;
    bool bSubTitleBottom = true;
    bool bSubTitleBackground = false;
    // Scaling when saved: in use, factor, preset row, cropped size, target size and the
    // size of the user's last own entry (-1 until the crop window measured a crop).
    bool bScale = false;
    float fScale = 1.0f;
    int iScalePreset = -1;
    int iSourceWidth = -1;
    int iSourceHeight = -1;
    int iScaleWidth = -1;
    int iScaleHeight = -1;
    int iUserWidth = -1;
    int iUserHeight = -1;
    // Caption size: 0 small, 1 medium, 2 large.
    int iSubTitleSize = 1;
    // The caption; empty: none. Always drawn as plain text.
    QString strText;
    QString strFont = QStringLiteral("Arial");
};

// What the crop window hands back: cancelled until accepted.
struct SCropResult
{
    bool bCancelled = true;
    SCropData data;
};
