/*
 * Holds the crop settings and their aspect ratio. CAspectRatio stores the two sides clamped into
 * MIN_VALUE to MAX_VALUE together with the preset they come from; a preset is looked up in
 * RatioPresets, except the image preset, which takes the image's own sides. SCropData::reset
 * returns every field to its starting value.
 */
#include "tools/CropData.h"

#include "tools/RatioPresets.h"

#include "gui/GUI_Helpers.h"

void CAspectRatio::Set(float a, float b, ERatios e)
{
    fA = GUI::Clamp(a, MIN_VALUE, MAX_VALUE);
    fB = GUI::Clamp(b, MIN_VALUE, MAX_VALUE);
    eRatio = e;
}

void CAspectRatio::SetPreset(ERatios e)
{
    // Setting both sides to -1 first means a preset that is not found leaves -1, not the previous
    // values.
    fA = -1.0f;
    fB = -1.0f;
    const RatioPresets::SAspectPreset* preset = RatioPresets::Preset(e);
    if (preset == nullptr) return;
    // The image preset takes the sides stored from the image, not those of the preset table.
    if (e == eIMAGE)
        Set(fImageA, fImageB, e);
    else
        Set(preset->a, preset->b, e);
}

SCropData::SCropData()
{
    rectCrop.SetHorizontalRange(0.0f, 1.0f);
    rectCrop.SetVerticalRange(0.0f, 1.0f);
    reset();
}

void SCropData::reset()
{
    bCrop = false;
    rectCrop.SetHorizontalRange(0.0f, 1.0f);
    rectCrop.SetVerticalRange(0.0f, 1.0f);
    rectCrop.SetCoords(0.0f, 0.0f, 1.0f, 1.0f);
    fAspect = -1.0f;
    fHelpLineRatio = -1.0f;
    bCenterMark = false;
    bCenterCrop = false;
    bFlipX = false;
    bFlipY = false;
    iHelpLines = 0;
    // Set clamps, so the sides end up at whatever the clamp makes of -1.
    aspectRatio.Set(-1.0f, -1.0f, CAspectRatio::eFREE);
    bSubTitleBottom = true;
    bSubTitleBackground = false;
    bScale = false;
    fScale = 1.0f;
    iScalePreset = -1;
    iSourceWidth = iSourceHeight = -1;
    iScaleWidth = iScaleHeight = -1;
    iUserWidth = iUserHeight = -1;
    iSubTitleSize = 1;
    strText.clear();
    strFont = QStringLiteral("Arial");
}
