#pragma once
// Weight tables of the neighbourhood kernels (edge-aware denoise, bilateral smoothing, local
// contrast, focus, tone mapping …): the spatial weight of an offset and the weight of a
// luminance difference. A run takes the table its parameters shape from a cache
// (MP_radialWeights, MP_lumDiffWeights) and hands it to its band callbacks in its job record;
// tables are never written after they are built, so runs on other threads share them.

#include "engine/MP_Params.h"

#include <cstdint>
#include <memory>

// ---- Spatial weights --------------------------------------------------------------------------

// The largest offset a table holds: dx and dy -500..500.
constexpr int MP_RADIAL_REACH = MP_MAX_KERNEL_HEIGHT;

// Spatial weight of offset (dx, dy) for |dy| <= rows() and |dx| <= columns():
// the exponential table at min(trunc(factor (dx² + dy²)), 65535).
class MP_RadialWeights
{
public:
    // Rows -rows..rows and columns -columns..columns, both cut to 0..500; null when the
    // memory could not be had.
    static std::shared_ptr<const MP_RadialWeights> build(int rows, int columns, float factor);

    float at(int dx, int dy) const { return m_centre[dy * m_stride + dx]; }
    // Row dy, indexed by dx: row(dy)[dx] is at(dx, dy).
    const float* row(int dy) const { return m_centre + dy * m_stride; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    float factor() const { return m_factor; }

private:
    MP_RadialWeights() = default;
    std::unique_ptr<float[]> m_storage;
    const float* m_centre = nullptr;
    int m_stride = 1;
    int m_rows = 0;
    int m_columns = 0;
    float m_factor = 0.0f;
};

// f = 65535 / (2k²): with it the table holds exp(-(dx² + dy²) / (2k²)), never below exp(-1).
float MP_radialWeightFactor(int k);

// The table for these rows, columns (cut to 0..500) and factor: the one kept from an earlier run
// with the same ones, or a new one. Null when the memory could not be had.
std::shared_ptr<const MP_RadialWeights> MP_radialWeights(int rows, int columns, float factor);

// ---- Luminance-difference weights ---------------------------------------------------------------

constexpr int MP_LUMDIFF_SIZE = 65536;

// weight[d] = 1 / (|d| / 65535 + epsilon) for a signed 16-bit difference d = -65535..65535
// (|d| / 65535 rounded from the double quotient), and with a power curve
// power[d] = (|d| / 65535)^exponent (null without one).
struct MP_LumDiffWeights
{
    const float* weight = nullptr;
    const float* power = nullptr;
    std::unique_ptr<float[]> storage;
};

// The table for epsilon and, when withPower, the exponent: kept from an earlier run with the same
// ones, or a new one. Null when the memory could not be had.
std::shared_ptr<const MP_LumDiffWeights> MP_lumDiffWeights(float epsilon, bool withPower, float exponent);

// ---- Lifetime ------------------------------------------------------------------------------------

// Lets every kept table go: the next run builds its own. The spatial tables are read from the
// exp lookup table, so a rebuild of the lookup tables must not leave tables made from the old
// ones (the lookup tables call this); engine shutdown calls it too. Runs that hold a table keep
// theirs. The kept curves (MP_keptCurveEntries) go with them.
void MP_releaseWeightTables();
