#pragma once
// The two steps almost every kernel ends a pixel with:
// - the layer blend: the kernel's result E combined with the pixel it started from
//   (the base B) in one of 66 blend modes, then mixed with B by an opacity;
// - the geometry sets: up to 32 soft-edged superellipses per parameter row, each
//   adding or removing the effect, give every pixel an opacity 0..1. A driver
//   prepares them once per run into the tables of the band-task group it holds (one set
//   of tables per group, so runs on two threads each read their own); the per-pixel
//   opacity then only adds table entries.
// These are the host twins of the device functions of the same names.

#include "engine/MP_Math.h"

struct MP_Params;

constexpr float MP_EPSILON = 0.001f;
constexpr float MP_GEOMETRY_LOW_CLIPPING = 0.0025f;
constexpr float MP_GEOMETRY_SHARPNESS_EXP = 0.08f;

// Geometry set directions (float 0 of a set).
constexpr float MP_GEOMETRY_OFF = 0.0f;
constexpr float MP_GEOMETRY_ADDITIVE = 1.0f;
constexpr float MP_GEOMETRY_SUBTRACTIVE = 2.0f;
// Floats per geometry set in a parameter row.
constexpr int MP_GEOMETRY_SET_FLOATS = 8;
// Entries of a set's falloff table.
constexpr int MP_GEOMETRY_FALLOFF_SIZE = 16384;

// Number of layer blend types and the translation key of each, indexed by type;
// null for the unused types (48, 49, 59).
constexpr int MP_LAYER_BLENDMODE_COUNT = 69;
extern const char* const MP_LayerBlendModeKeys[MP_LAYER_BLENDMODE_COUNT];

// The colour of blend type `type` of effect E over base B, not clamped. Type 0 and
// every unknown type give E.
MP_float3 MP_calcLayerBlendMode(MP_float3 base, MP_float3 effect, int type);

// E x opacity + B x (1 - opacity), not clamped.
inline MP_float3 MP_calcGeometryMethodBlend(MP_float3 base, MP_float3 effect, float opacity)
{
    const float rest = 1.0f - opacity;
    return {effect.r * opacity + base.r * rest, effect.g * opacity + base.g * rest,
            effect.b * opacity + base.b * rest};
}

// E blended with B by the type (when above 0), then mixed with B by the opacity
// (when below 1), then clamped to 0..1 per channel. Inline: it runs once per pixel.
inline MP_float3 MP_calcLayerMethodOpacity(MP_float3 base, MP_float3 effect, int type, float opacity)
{
    if (type > 0)
    {
        effect = MP_calcLayerBlendMode(base, effect, type);
    }
    if (opacity < 1.0f)
    {
        effect = MP_calcGeometryMethodBlend(base, effect, opacity);
    }
    return {MP_clampf(effect.r, 0.0f, 1.0f), MP_clampf(effect.g, 0.0f, 1.0f),
            MP_clampf(effect.b, 0.0f, 1.0f)};
}

// Turns the geometry sets of parameter row `row` into the geometry tables of the calling
// thread's band-task group for an image of width x height, rewrites the active sets in
// place and fills the block's geometry fields (geometry_needed = number of active sets).
// Runs band tasks; call it from the driver's thread before the kernel's bands start.
void MP_prepareGeometrySets(int width, int height, int row, MP_Params* params);

// Whether parameter row `row` holds an active geometry set (false for a row below 0).
// A kernel whose pixels read the geometry tables only while geometry_needed is above 0
// prepares its sets only then, and otherwise clears the block's geometry fields
// (MP_clearGeometryCounts): its group's tables stay as they are.
bool MP_geometrySetsActive(int row, const MP_Params* params);
void MP_clearGeometryCounts(MP_Params* params);

// Opacity 0..1 of pixel (x, y) from the sets prepared last in the run's group (the group
// of the band task that asks, or of the calling thread); width, height and row are not
// read (the tables describe the last preparation). Values below
// MP_GEOMETRY_LOW_CLIPPING give 0. While the tables could not be allocated for the
// last preparation, every pixel gets 0, so kernels leave the image unchanged.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int row, const MP_Params* params);

// Grows the per-set term tables and the row lists of the calling thread's group for an
// image of width x height. Returns false (and keeps the previous tables) when an
// allocation fails.
bool MP_allocGeometryTables(int width, int height);
// Frees the term tables and the row lists of every group; called at engine start and
// exit, while no run prepares or reads them. The falloff tables and their keys survive it.
void MP_freeGeometryTables();
