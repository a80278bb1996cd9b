#pragma once
// 3 x 3 average denoise: DeNoiseAverage mixes each pixel with the mean of its
// neighbourhood, less where the neighbours' luminance differs from its own;
// SubDeNoiseAverage is a lighter mean for repeated use as a sub-step.

#include "engine/MP_Tasks.h"

#include <cstdint>

struct MP_Params;

// Drivers (see MP_KernelDriver). Source and destination may be the same image.
// MP_OUTOFMEMORY when the scratch buffer (or, in panorama mode, the column table)
// cannot be had; the destination is then untouched.
[[nodiscard]] int MP_calcPixelDeNoiseAverage(int width, int height, const std::uint16_t* source,
                                             std::uint16_t* destination, int srcBpp, int dstBpp,
                                             MP_Params* params);
[[nodiscard]] int MP_calcPixelSubDeNoiseAverage(int width, int height, const std::uint16_t* source,
                                                std::uint16_t* destination, int srcBpp, int dstBpp,
                                                MP_Params* params);

// Job record of the band callbacks below.
struct MP_DeNoiseAverageJob
{
    int width = 0;
    int height = 0;
    float mix = 0.0f;    // SubDeNoiseAverage: share s of the mean
    float amount = 0.0f; // SubDeNoiseAverage: amount a
    float opacity = 1.0f;
    int layerType = 0;
    const std::uint16_t* source = nullptr;
    std::uint16_t* result = nullptr;
    const int* wrapColumns = nullptr; // column table in panorama mode, else null
    const float* curve = nullptr;     // DeNoiseAverage: the run's power curve
    const float* masking = nullptr;   // DeNoiseAverage: the run's "Maskierung" table
};

// DeNoiseAverage over rows [y0, y1): with layer blend and geometry sets (row 3),
// and without. They read the job's curve and masking tables.
void MP_calcDeNoiseAverageRowsBlend(const MP_MT_BandArgs& args);
void MP_calcDeNoiseAverageRows(const MP_MT_BandArgs& args);
// SubDeNoiseAverage over rows [y0, y1): with the geometry sets of row 2, and without.
// They read the engine panorama flag.
void MP_calcSubDeNoiseAverageRowsGeometry(const MP_MT_BandArgs& args);
void MP_calcSubDeNoiseAverageRows(const MP_MT_BandArgs& args);
