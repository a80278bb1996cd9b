#pragma once
// The sharpeners reached by kernel name: GradientSharpen along the local gradient, and the
// kernel sharpeners (KernelSharpen, KernelRGBSharpen, LocalKernelSharpen) of
// MP_KernelSharpenFrame.h. Each takes width, height, the source, the destination (may be
// the source), two unread words and the parameter block, and returns MP_SUCCESS,
// MP_OUTOFMEMORY when a work buffer cannot be had (the destination untouched) or
// MP_ZEROPOINTER for null images or block. The block comes back with its geometry row
// prepared.

#include "engine/MP_KernelControls.h"

#include <cstdint>

struct MP_Params;
struct SSharpenKernel;

namespace MP_Controls
{
// Offered by no built-in catalogue: the radius as the driver maps the slider, 1..50 pixels,
// the defaults those of the add-on catalogues that offer it.
struct LocalKernelSharpen
{
    static constexpr SKernelControl radius = MP_slider("radius", 0, "Radius", 0, 100, 0.04f);
    static constexpr SKernelControl strength = MP_slider("strength", 1, "Stärke", 0, 100, 1.0f);
    static constexpr SKernelControl protection = MP_slider("protection", 2, "Schutz", 0, 100, 0.3f);
    // The mix of the detail curve between straight and square root.
    static constexpr SKernelControl detailCurve = MP_slider("detailCurve", 3, "Detailkurve", 0, 100, 0.3f);
    static constexpr SKernelControl layer = MP_layer(4);
    static constexpr SKernelControl geometry = MP_geometry(5);
    static constexpr SKernelControl all[] = {radius, strength, protection, detailCurve, layer, geometry};
};
} // namespace MP_Controls

// p[0] reach, p[1] amount, p[2] blur size, p[3] luminance protection, p[4] detail
// dependence, p[5] hue keeping; layer row 6, geometry row 7.
[[nodiscard]] int MP_calcPixelGradientSharpen(int width, int height, const std::uint16_t* source,
                                              std::uint16_t* destination, int, int, MP_Params* params);
// p[0] starting radius, p[1] weight shape and similarity mix, p[2] strength, p[3] radius
// factor, p[4] keep fraction, p[5] protection, p[6] detail-curve mix; layer row 7,
// geometry row 8.
[[nodiscard]] int MP_calcPixelKernelSharpen(int width, int height, const std::uint16_t* source,
                                            std::uint16_t* destination, int, int, MP_Params* params);
// The same rows, each channel sharpened on its own.
[[nodiscard]] int MP_calcPixelKernelRGBSharpen(int width, int height, const std::uint16_t* source,
                                               std::uint16_t* destination, int, int, MP_Params* params);
// Controls: MP_Controls::LocalKernelSharpen.
[[nodiscard]] int MP_calcPixelLocalKernelSharpen(int width, int height, const std::uint16_t* source,
                                                 std::uint16_t* destination, int, int, MP_Params* params);
// Whether LocalKernelSharpen may use the processor's vector instructions where it has them
// (on by default); off, every column takes the plain path. Both give the same picture.
void MP_setLocalKernelSharpenVectors(bool on);
// Whether LocalKernelSharpen weighs the offsets of a large radius in blocks (on by default);
// off, every offset takes its own weight at any radius, as below the block radius.
void MP_setLocalKernelSharpenOffsetBlocks(bool on);

// The self-similarity of a plane (and its detail mask, by mix) under every offset of radius
// r, measured on the sparse grid, into table ((2R + 1)^2 floats, centre 1).
void MP_kernelSharpenSimilarity(float* table, int r, float mix, int width, int height,
                                const std::uint16_t* plane, const std::uint16_t* detail);
// Stretches, bends, windows and thresholds the table and fills the integer kernel; returns
// the number of kept weights.
int MP_kernelSharpenShape(float* table, int r, float exponent, float keep, SSharpenKernel& kernel);
