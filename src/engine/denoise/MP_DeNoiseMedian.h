#pragma once
// Impulse-noise filters on the exact per-channel median of the 3 x 3 window:
// DeNoiseMedian mixes every pixel with its median; DeNoiseGapfill replaces, over
// a few iterations with falling thresholds, only the pixels that stand out from
// their neighbourhood by a moderate luminance step.

#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_DeNoiseClassic.h"

#include <cstdint>

struct MP_Params;

// Drivers (see MP_KernelDriver). Source and destination may be the same image.
// MP_OUTOFMEMORY when a work buffer (or, in panorama mode, the column table) cannot
// be had; the destination is then untouched.
[[nodiscard]] int MP_calcPixelDeNoiseMedian(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int srcBpp, int dstBpp,
                                            MP_Params* params);
[[nodiscard]] int MP_calcPixelDeNoiseGapfill(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);

// Job record of the band callbacks below.
struct MP_DeNoiseMedianJob
{
    int width = 0;
    int height = 0;
    float strength = 0.0f;  // median: share e of the median
    float threshold = 0.0f; // gap fill: the iteration's threshold T
    float smoothing = 0.0f; // gap fill: the iteration's share S of the mean
    float opacity = 1.0f;
    int layerType = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* result = nullptr;
    const int* wrapColumns = nullptr; // column table (MP_buildWrapColumns) for the Wrap members
    const float* masking = nullptr;   // the run's "Maskierung" table
};

// Median over rows [y0, y1): blend variants (layer blend, geometry sets of row 3)
// and plain ones; the Wrap members wrap the columns around the image.
void MP_calcDeNoiseMedianRowsBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseMedianRowsBlendWrap(const MP_MT_BandArgs& args);
void MP_calcDeNoiseMedianRows(const MP_MT_BandArgs& args);
void MP_calcDeNoiseMedianRowsWrap(const MP_MT_BandArgs& args);

// One gap-fill iteration over rows [y0, y1): with the geometry gate of row 5
// (pixels outside every set keep their value) and without.
void MP_calcDeNoiseGapfillRowsGeometry(const MP_MT_BandArgs& args);
void MP_calcDeNoiseGapfillRowsGeometryWrap(const MP_MT_BandArgs& args);
void MP_calcDeNoiseGapfillRows(const MP_MT_BandArgs& args);
void MP_calcDeNoiseGapfillRowsWrap(const MP_MT_BandArgs& args);

// Gap fill's final layer and geometry blend (job MP_ResultBlendJob).
inline constexpr MP_MT_BandFunc MP_blendGapfillResultRows = MP_blendResultRows;
