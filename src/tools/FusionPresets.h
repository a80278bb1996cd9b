#pragma once
// The fusion presets: the operator row of the fusion catalogue each preset selects and the
// relative values of that operator's parameters 0 to 4. Entry 0 stands for no selection;
// preset index i of the dock's preset box is entry i + 1. The rows never decrease along the
// table, so the presets a catalogue offers (those whose row it has) are always a prefix.

struct SFusionPreset
{
    const char* text; // translation key, context "HDROperatorDockWidget"; null for entry 0
    int row;          // operator row, -1 for no selection
    float values[5];  // relative values of parameters 0..4
};

inline constexpr int kFusionPresetEntries = 79;
// Entry e of the table (0 .. kFusionPresetEntries - 1).
const SFusionPreset& FusionPresetEntry(int entry);
// How many presets a catalogue of that many operators offers.
int OfferedFusionPresetCount(int operatorCount);

// The preset the dock stands at when a project is reset ("HDR Preset Entropie weich").
inline constexpr int kResetFusionPreset = 3;
