/*
 * Holds a fixed table of 79 fusion presets, each naming an operator row and five relative
 * parameter values. FusionPresetEntry looks up entries by index, and OfferedFusionPresetCount
 * counts how many of them a catalogue can offer. Only entries 1 to 5 carry nonzero values and are
 * marked for translation. The later entries are value-initialised to zeros. Rows do not decrease
 * along the table (0, 1, 1, 1, 1, 2, 2, …, 24), so the count from OfferedFusionPresetCount is also
 * the length of the offered prefix, and preset index i below that count maps to entry i + 1. The
 * array is sized by kFusionPresetEntries: an extra initialiser fails to compile, and a missing one
 * would leave a trailing entry with null text and row 0, which would break that ordering.
 */
#include "tools/FusionPresets.h"

#include <QCoreApplication>

namespace
{
// clang-format off
const SFusionPreset kPresets[kFusionPresetEntries] = {
    {nullptr, -1, {0, 0, 0, 0, 0}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"), 0, {0.01f, 0.0f, 0.2f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"), 1, {0.01f, 0.5f, 0.0f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"), 1, {0.01f, 0.5f, 0.0f, 0.5f, 0.1f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"), 1, {0.01f, 0.5f, 0.0f, 0.5f, 0.2f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"), 1, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
    // Presets of operators the shipped catalogue does not have: kept, never offered.
    {"HDR Preset LumDist scharf", 2, {}}, {"HDR Preset LumDist normal", 2, {}},
    {"HDR Preset LumDist weich", 2, {}}, {"HDR Preset LumDist sehr weich", 2, {}},
    {"HDR Preset Farbmix scharf", 3, {}}, {"HDR Preset Farbmix weich", 3, {}},
    {"HDR Preset Farbmix sehr weich", 3, {}},
    {"HDR Preset LumEntr scharf", 4, {}}, {"HDR Preset LumEntr weich", 4, {}},
    {"HDR Preset LumEntr sehr weich", 4, {}},
    {"HDR Preset LumRGB scharf", 5, {}}, {"HDR Preset LumRGB weich", 5, {}},
    {"HDR Preset LumRGB sehr weich", 5, {}},
    {"HDR Preset linLum scharf", 6, {}}, {"HDR Preset linLum weich", 6, {}},
    {"HDR Preset linLum sehr weich", 6, {}},
    {"HDR Preset logLum scharf", 7, {}}, {"HDR Preset logLum weich", 7, {}},
    {"HDR Preset logLum sehr weich", 7, {}},
    {"HDR Preset quadLum scharf", 8, {}}, {"HDR Preset quadLum weich", 8, {}},
    {"HDR Preset quadLum sehr weich", 8, {}},
    {"HDR Preset Sat scharf", 9, {}}, {"HDR Preset Sat weich", 9, {}}, {"HDR Preset Sat sehr weich", 9, {}},
    {"HDR Preset absDist scharf", 10, {}}, {"HDR Preset absDist normal", 10, {}},
    {"HDR Preset absDist weich", 10, {}}, {"HDR Preset absDist sehr weich", 10, {}},
    {"HDR Preset Detail scharf", 11, {}}, {"HDR Preset Detail weich", 11, {}},
    {"HDR Preset Detail sehr weich", 11, {}},
    {"HDR Preset rgbDetail scharf", 12, {}}, {"HDR Preset rgbDetail weich", 12, {}},
    {"HDR Preset rgbDetail sehr weich", 12, {}},
    {"HDR Preset RGBabsDist scharf", 13, {}}, {"HDR Preset RGBabsDist normal", 13, {}},
    {"HDR Preset RGBabsDist weich", 13, {}}, {"HDR Preset RGBabsDist sehr weich", 13, {}},
    {"HDR Preset MaxEntropie scharf", 14, {}}, {"HDR Preset MaxEntropie normal", 14, {}},
    {"HDR Preset MaxEntropie weich", 14, {}}, {"HDR Preset MaxEntropie sehr weich", 14, {}},
    {"HDR Preset FocusStackMSE scharf", 15, {}}, {"HDR Preset FocusStackMSE weich", 15, {}},
    {"HDR Preset FocusStackMSE sehr weich", 15, {}},
    {"HDR Preset FocusStackMCE scharf", 16, {}}, {"HDR Preset FocusStackMCE weich", 16, {}},
    {"HDR Preset FocusStackMCE sehr weich", 16, {}},
    {"HDR Preset FocusStackPMSE scharf", 17, {}}, {"HDR Preset FocusStackPMSE weich", 17, {}},
    {"HDR Preset FocusStackPMSE sehr weich", 17, {}},
    {"HDR Preset FocusStackPMCE scharf", 18, {}}, {"HDR Preset FocusStackPMCE weich", 18, {}},
    {"HDR Preset FocusStackPMCE sehr weich", 18, {}},
    {"HDR Preset FocusStackRGB scharf", 19, {}}, {"HDR Preset FocusStackRGB weich", 19, {}},
    {"HDR Preset FocusStackRGB sehr weich", 19, {}},
    {"HDR Preset FocusStackVar scharf", 20, {}}, {"HDR Preset FocusStackVar weich", 20, {}},
    {"HDR Preset FocusStackVar sehr weich", 20, {}},
    {"HDR Preset FocusStackLin scharf", 21, {}}, {"HDR Preset FocusStackLin weich", 21, {}},
    {"HDR Preset FocusStackLin sehr weich", 21, {}},
    {"HDR Preset FocusStackLum scharf", 22, {}}, {"HDR Preset FocusStackLum weich", 22, {}},
    {"HDR Preset FocusStackLum sehr weich", 22, {}},
    {"HDR Preset DetailRemoveMedian scharf", 23, {}}, {"HDR Preset DetailRemoveMedian normal", 23, {}},
    {"HDR Preset DetailRemoveMedian weich", 23, {}},
    {"HDR Preset DetailRevealLUM scharf", 24, {}}, {"HDR Preset DetailRevealLUM normal", 24, {}},
    {"HDR Preset DetailRevealLUM weich", 24, {}},
};
// clang-format on
} // namespace

// Any index outside 0..78 falls back to entry 0, so a caller must be ready for its null text and
// row -1.
const SFusionPreset& FusionPresetEntry(int entry)
{
    // For example, entry -1 or entry 79 both return entry 0 rather than reading past the array.
    return kPresets[entry >= 0 && entry < kFusionPresetEntries ? entry : 0];
}

// Counts the entries whose row is below operatorCount. With operatorCount 2 that is entries 1 to
// 5, so 5; with 0 or a negative count it is 0.
int OfferedFusionPresetCount(int operatorCount)
{
    int count = 0;
    // The loop starts at 1 because entry 0 has row -1, which is below any non-negative
    // operatorCount and would otherwise be counted.
    for (int e = 1; e < kFusionPresetEntries; ++e)
        if (kPresets[e].row < operatorCount) ++count;
    return count;
}
