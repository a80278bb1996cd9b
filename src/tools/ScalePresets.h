#pragma once
// The scale presets of the scale-and-save window and the arithmetic behind its controls.
// Every value lives in the scale fields of an SCropData; the window only shows them.
// Only reductions are offered: a target is never larger than the cropped source.

#include "tools/CropData.h"

#include <vector>

namespace ScalePresets
{
// What a preset value does.
enum EKind
{
    eNONE,   // no scaling
    eUSER,   // the size of the user's last own entry
    eWIDTH,  // a target width
    eHEIGHT, // a target height
    eAREA,   // the area reduced to 1/N
    ePIXELS, // a target pixel count
};

inline constexpr int PRESET_COUNT = 49;
// The combo box's row value of a separator.
inline constexpr int SEPARATOR = -1;

struct SScalePreset
{
    const char* key; // translation key, context CScaleAndSaveWindow
    int value;       // CScaleAndSaveWindow::EScalePreset
};

// The presets in the order they are offered.
const SScalePreset& PresetAt(int position);
EKind Kind(int value);
// The parameter of a width or height preset (pixels), an area preset (1/sqrt(N)) or a
// pixel-count preset (pixels); 0 for another kind.
double Parameter(int value);

// The smallest target side: 32 pixels or 1 % of the source side, whichever is larger.
int MinWidth(const SCropData& d);
int MinHeight(const SCropData& d);
// s raised to the smallest factor the minimum sides allow.
float ClampScale(const SCropData& d, float s);
// The factor of a pixel count on the source; 0 without a source.
float PixelCountFactor(const SCropData& d, double pixels);
bool IsWidthAcceptable(const SCropData& d, int w);
bool IsHeightAcceptable(const SCropData& d, int h);
bool IsFactorAcceptable(const SCropData& d, float f);

// The preset rows offered for the source size: preset values, SEPARATOR between the
// groups. Sets iScalePreset to the row of "no scaling".
std::vector<int> BuildRows(SCropData& d);

// Scale fields back to "no scaling, nothing measured".
void Reset(SCropData& d);
// A new source size resets everything and makes the target the source; false (nothing
// changed) when the size is the current one.
bool SetSourceSize(SCropData& d, int width, int height);

void SetTargetWidth(SCropData& d, int w);
void SetTargetHeight(SCropData& d, int h);
void ApplyScale(SCropData& d, float f);
// The choice of a preset row holding value.
void ApplyPreset(SCropData& d, int row, int value);
// The user's own entries: percentage, width, height (each selects the user row and is
// remembered as the user size).
void ApplyPercentage(SCropData& d, int percent);
void ApplyWidth(SCropData& d, int w);
void ApplyHeight(SCropData& d, int h);
} // namespace ScalePresets
