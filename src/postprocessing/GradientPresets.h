#pragma once
// The 56 gradient presets of the geometry buttons: each fills geometry set 0 with
// direction, half width, half height, softness, shape, opacity, centre x and centre y.

constexpr int GRADIENT_PRESET_COUNT = 56;
extern const float g_afGradientPresets[GRADIENT_PRESET_COUNT][8];
