/*
 * Holds the arithmetic behind the scale dialog: a table of presets, each with a translation key
 * and a value whose range decides its kind (width, height, area or pixel count), and the functions
 * that turn a preset, percentage or typed side into the target size in SCropData. BuildRows
 * decides which presets suit the current source and where separators go; the Apply functions then
 * set fScale, the target width and height and bScale together. The scale never falls below the
 * ratio that keeps each side at 32 pixels or 1 % of the source. Typed values and percentages are
 * also kept as the user size, which the user preset restores later.
 */
#include "tools/ScalePresets.h"

#include "gui/GUI_Helpers.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ScalePresets
{
namespace
{
// clang-format off
const SScalePreset kPresets[PRESET_COUNT] = {
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetNone"), 0},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetUser"), 1},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_2"), 37},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_4"), 38},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_9"), 39},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_16"), 40},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_25"), 41},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area_100"), 42},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Facebook_1200"), 2},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Facebook_820"), 3},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_2048"), 4},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Flicker_1600"), 5},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Instagram_1080"), 6},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Instagram_600"), 7},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn1_1536"), 8},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_974"), 9},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_LinkedIn_646"), 10},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_LinkedIn_550"), 11},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_1000"), 12},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Pinterest_600"), 13},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_600"), 14},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Twitter_1024"), 15},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Twitter_400"), 16},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_1280"), 17},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Xing_984"), 18},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Youtube_2560"), 19},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Youtube_800"), 20},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_3840"), 21},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_2560"), 22},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_1920"), 23},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1600"), 24},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1280"), 25},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_1024"), 26},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetWidth_Monitor_800"), 27},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresteWidth_Monitor_640"), 28},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_2160"), 29},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1440"), 30},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1200"), 31},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1080"), 32},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_1024"), 33},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_768"), 34},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_600"), 35},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePresetHeight_Monitor_480"), 36},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_50"), 43},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_20"), 44},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_10"), 45},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_5"), 46},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_2"), 47},
    {QT_TRANSLATE_NOOP("CScaleAndSaveWindow", "ScalePreset_Area2_1"), 48},
};

// Widths of the values 2..28, heights of 29..36, area divisors of 37..42 and pixel
// counts of 43..48.
const int kWidths[] = {1200, 820, 2048, 1600, 1080, 600, 1536, 974, 646, 550, 1000, 600, 1500, 1024,
                       400, 1280, 984, 2560, 800, 3840, 2560, 1920, 1600, 1280, 1024, 800, 640};
// Indexed by value - 29, so value 29 gives 2160 and 36 gives 480.
const int kHeights[] = {2160, 1440, 1200, 1080, 1024, 768, 600, 480};
// Parameter turns these into a side factor of 1/sqrt(divisor): 4 gives 0.5, so a quarter of the
// area.
const int kAreaDivisors[] = {2, 4, 9, 16, 25, 100};
// Target pixel counts for the values 43..48; PixelCountFactor turns each into a side factor for
// the current source.
const double kPixelCounts[] = {50000000.0, 20000000.0, 10000000.0, 5000000.0, 2000000.0, 1000000.0};
// The first value of each service, of the monitor widths and heights, the area and the
// pixel-count presets: a separator goes before the first row offered of each group.
const int kGroupStarts[] = {2, 4, 6, 8, 12, 14, 17, 19, 21, 29, 37, 43};
// clang-format on

constexpr int kFirstWidth = 2, kFirstHeight = 29, kFirstArea = 37, kFirstPixels = 43;

// Linear search of the twelve group starts.
bool IsGroupStart(int value)
{
    return std::find(std::begin(kGroupStarts), std::end(kGroupStarts), value) != std::end(kGroupStarts);
}

// bScale is true only while the target differs from the source in some dimension.
void UpdateScaleFlag(SCropData& d)
{
    d.bScale = d.iScaleWidth != d.iSourceWidth || d.iScaleHeight != d.iSourceHeight;
}

// Every change of the target size goes through here, so bScale always matches the size just set.
void SetTarget(SCropData& d, int w, int h)
{
    d.iScaleWidth = w;
    d.iScaleHeight = h;
    UpdateScaleFlag(d);
}

// The scale is clamped as well, so it can exceed 1 for a source narrower than its 32-pixel
// minimum.
void TargetIsSource(SCropData& d)
{
    d.fScale = ClampScale(d, 1.0f);
    SetTarget(d, d.iSourceWidth, d.iSourceHeight);
}

// Kept for the user preset, which restores this size through ApplyPreset.
void RememberUserSize(SCropData& d)
{
    d.iUserWidth = d.iScaleWidth;
    d.iUserHeight = d.iScaleHeight;
}

// A width (or, mirrored, a height) typed by the user: side is the entered side,
// sourceSide and otherSide the source's sides.
void ApplySide(SCropData& d, int v, bool width)
{
    // v is the entered side, clamped to the minimum for that side and to the source side.
    const int source = width ? d.iSourceWidth : d.iSourceHeight;
    const int minimum = width ? MinWidth(d) : MinHeight(d);
    v = GUI::ClampInt(v, minimum, source);
    // Stops when the source size is not yet known, for example the -1 left by Reset.
    if (v < 1 || source < 1) return;
    // Row 1 holds the user preset, since BuildRows always puts "none" and "user" first.
    d.iScalePreset = 1;
    if (v < source)
    {
        // Example: a 6000 x 4000 source with width 3000 gives r = 0.5, scale 0.5 and a target of
        // 3000 x 2000.
        const float r = float(v) / float(source);
        d.fScale = ClampScale(d, r);
        // If clamping raised the scale, the entered side is recomputed from it, so both sides
        // follow the same factor.
        if (d.fScale != r) v = GUI::Round(float(source) * d.fScale);
        const int other = GUI::Round(float(width ? d.iSourceHeight : d.iSourceWidth) * d.fScale);
        if (width)
            SetTarget(d, v, other);
        else
            SetTarget(d, other, v);
    }
    else
        TargetIsSource(d);
    RememberUserSize(d);
}
} // namespace

// Out-of-range positions return the first or last preset instead of reading past the table.
const SScalePreset& PresetAt(int position)
{
    return kPresets[GUI::ClampInt(position, 0, PRESET_COUNT - 1)];
}

// Value ranges: 0 none, 1 user, 2..28 width, 29..36 height, 37..42 area, 43 up to PRESET_COUNT-1
// pixel count; any other value counts as none.
EKind Kind(int value)
{
    if (value == 0) return eNONE;
    if (value == 1) return eUSER;
    if (value >= kFirstWidth && value < kFirstHeight) return eWIDTH;
    if (value >= kFirstHeight && value < kFirstArea) return eHEIGHT;
    if (value >= kFirstArea && value < kFirstPixels) return eAREA;
    if (value >= kFirstPixels && value < PRESET_COUNT) return ePIXELS;
    return eNONE;
}

// The width or height in pixels, the side factor for area presets, or the pixel count; 0 for none,
// user and unknown values.
double Parameter(int value)
{
    switch (Kind(value))
    {
    case eWIDTH:
        return kWidths[value - kFirstWidth];
    case eHEIGHT:
        return kHeights[value - kFirstHeight];
    case eAREA:
        // Computed in float and then widened, so the factor for 9 is about 0.3333.
        return 1.0f / std::sqrt(float(kAreaDivisors[value - kFirstArea]));
    case ePIXELS:
        return kPixelCounts[value - kFirstPixels];
    default:
        return 0.0;
    }
}

// 32 pixels or 1 % of the source, whichever is larger: 6000 gives 60 and 2000 gives 32.
int MinWidth(const SCropData& d)
{
    return std::max(32, GUI::Round(float(d.iSourceWidth) * 0.01f));
}

int MinHeight(const SCropData& d)
{
    return std::max(32, GUI::Round(float(d.iSourceHeight) * 0.01f));
}

// Raises s to the smallest factor that keeps both sides at their minimum. For 6000 x 4000 the
// minima are 60/6000 and 40/4000, both 0.01. Without a source size, 1.0 is the floor.
float ClampScale(const SCropData& d, float s)
{
    float minW = 1.0f, minH = 1.0f;
    if (d.iSourceWidth >= 1 && d.iSourceHeight >= 1)
    {
        minW = float(MinWidth(d)) / float(d.iSourceWidth);
        minH = float(MinHeight(d)) / float(d.iSourceHeight);
    }
    return std::max({s, minW, minH});
}

// Side factor whose result has about that pixel count: 2,000,000 on a 6000 x 4000 source gives
// sqrt(2e6 / 24e6) = 0.2887, or 1732 x 1155. Returns 0 without a source size.
float PixelCountFactor(const SCropData& d, double pixels)
{
    const double area = double(d.iSourceWidth) * double(d.iSourceHeight);
    return area > 0.0 ? float(std::sqrt(pixels / area)) : 0.0f;
}

// Accepts only a real reduction: from the minimum up to one pixel below the source.
bool IsWidthAcceptable(const SCropData& d, int w)
{
    return w >= MinWidth(d) && w < d.iSourceWidth;
}

bool IsHeightAcceptable(const SCropData& d, int h)
{
    return h >= MinHeight(d) && h < d.iSourceHeight;
}

// A factor is offered only when it shrinks the image and both rounded sides stay within their
// accepted ranges.
bool IsFactorAcceptable(const SCropData& d, float f)
{
    if (f < 0.01f || f >= 1.0f) return false;
    return IsWidthAcceptable(d, GUI::Round(float(d.iSourceWidth) * f)) &&
           IsHeightAcceptable(d, GUI::Round(float(d.iSourceHeight) * f));
}

// The "none" row is always first and "user" second. A group start arms a separator even when that
// preset is not offered; the separator is then emitted before the next offered row, in this or a
// later group, and cleared.
std::vector<int> BuildRows(SCropData& d)
{
    std::vector<int> rows;
    bool separator = false;
    for (const SScalePreset& preset : kPresets)
    {
        separator = separator || IsGroupStart(preset.value);
        bool offered = false;
        switch (Kind(preset.value))
        {
        case eNONE:
            // Records the row of "none" as the current preset, which is row 0.
            d.iScalePreset = int(rows.size());
            rows.push_back(preset.value);
            continue;
        case eUSER:
            rows.push_back(preset.value);
            continue;
        case eAREA:
            offered = IsFactorAcceptable(d, float(Parameter(preset.value)));
            break;
        case eWIDTH:
            offered = IsWidthAcceptable(d, int(Parameter(preset.value)));
            break;
        case eHEIGHT:
            offered = IsHeightAcceptable(d, int(Parameter(preset.value)));
            break;
        case ePIXELS:
            offered = IsFactorAcceptable(d, PixelCountFactor(d, Parameter(preset.value)));
            break;
        }
        if (!offered) continue;
        if (separator) rows.push_back(SEPARATOR);
        separator = false;
        rows.push_back(preset.value);
    }
    return rows;
}

// -1 marks every size as unknown and the preset as unset; SetSourceSize relies on this to see any
// real size as a change.
void Reset(SCropData& d)
{
    d.fScale = 1.0f;
    d.bScale = false;
    d.iScalePreset = -1;
    d.iSourceWidth = d.iSourceHeight = -1;
    d.iScaleWidth = d.iScaleHeight = -1;
    d.iUserWidth = d.iUserHeight = -1;
}

bool SetSourceSize(SCropData& d, int width, int height)
{
    // Returns whether the size changed, so the caller knows whether the list must be rebuilt.
    if (width == d.iSourceWidth && height == d.iSourceHeight) return false;
    Reset(d);
    d.iSourceWidth = d.iScaleWidth = width;
    d.iSourceHeight = d.iScaleHeight = height;
    return true;
}

// fScale keeps the clamped ratio, while the height is rounded from the unclamped r: 1200 on a 6000
// x 4000 source gives r = 0.2 and 1200 x 800.
void SetTargetWidth(SCropData& d, int w)
{
    const float r = float(w) / float(d.iSourceWidth);
    d.fScale = ClampScale(d, r);
    SetTarget(d, w, GUI::Round(float(d.iSourceHeight) * r));
}

void SetTargetHeight(SCropData& d, int h)
{
    const float r = float(h) / float(d.iSourceHeight);
    d.fScale = ClampScale(d, r);
    SetTarget(d, GUI::Round(float(d.iSourceWidth) * r), h);
}

// Both sides are rounded from the clamped scale: 0.5 on 6000 x 4000 gives 3000 x 2000.
void ApplyScale(SCropData& d, float f)
{
    d.fScale = ClampScale(d, f);
    SetTarget(d, GUI::Round(float(d.iSourceWidth) * d.fScale), GUI::Round(float(d.iSourceHeight) * d.fScale));
}

void ApplyPreset(SCropData& d, int row, int value)
{
    // Stores the combo row, not the value; "none" replaces it with -1 below.
    d.iScalePreset = row;
    switch (Kind(value))
    {
    case eNONE:
        d.fScale = 1.0f;
        d.iScalePreset = -1;
        SetTarget(d, d.iSourceWidth, d.iSourceHeight);
        d.bScale = false;
        break;
    case eUSER:
        // Without a remembered user size, only the current row changes and the target stays as it
        // was.
        if (d.iUserWidth > 0 && d.iUserHeight > 0)
        {
            // Applies the longer remembered side and recomputes the other from the source aspect.
            if (d.iUserWidth < d.iUserHeight)
                SetTargetHeight(d, d.iUserHeight);
            else
                SetTargetWidth(d, d.iUserWidth);
        }
        break;
    case eWIDTH:
        SetTargetWidth(d, int(Parameter(value)));
        break;
    case eHEIGHT:
        SetTargetHeight(d, int(Parameter(value)));
        break;
    case eAREA:
        ApplyScale(d, float(Parameter(value)));
        break;
    case ePIXELS:
        ApplyScale(d, PixelCountFactor(d, Parameter(value)));
        break;
    }
}

void ApplyPercentage(SCropData& d, int percent)
{
    percent = std::max(percent, 1);
    d.iScalePreset = 1;
    // 100 % and above mean the source size; for example, 50 % of 6000 x 4000 gives 3000 x 2000.
    if (percent >= 100)
        TargetIsSource(d);
    else
        ApplyScale(d, float(percent / 100.0));
    RememberUserSize(d);
}

void ApplyWidth(SCropData& d, int w)
{
    ApplySide(d, w, true);
}

void ApplyHeight(SCropData& d, int h)
{
    ApplySide(d, h, false);
}
} // namespace ScalePresets
