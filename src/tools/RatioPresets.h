#pragma once
// The aspect presets of the crop window. Each label is one or more translation keys
// (context CCropTopControls) joined by LABEL_SEPARATOR: the family, then the size or ratio,
// then "(hoch)" for an upright variant.

#include "tools/CropData.h"

namespace RatioPresets
{
inline constexpr const char* LABEL_SEPARATOR = "___SPACE___";

struct SAspectPreset
{
    const char* label;
    // Width and height numbers; preset 0 passes -1 : -1 (stored 1 : 1), preset 1 takes
    // the image's own aspect instead of these.
    float a;
    float b;
    // The combo box shows a separator row before this preset.
    bool separatorBefore;
};

// The preset of that value; null outside 0..71.
const SAspectPreset* Preset(int e);
} // namespace RatioPresets
