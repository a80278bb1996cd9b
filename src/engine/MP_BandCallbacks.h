#pragma once
// Band tasks shared by kernel drivers of several families: the shared curve and
// masking tables, luminance planes, a gradient-strength plane and the final
// blend over the source.
//
// Each callback reads the fields it needs from an MP_BandCallbackJob passed as
// the band's job record (args.job) and the parameter block (args.params), and
// covers rows (or table entries) args.y0 .. args.y1. Table callbacks run as a
// table pass (MP_MT_RunTablePass), row callbacks as row bands.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"

// Tables of 65,536 floats. A kernel's power, sine or weight curve belongs to its run:
// the driver takes it (MP_CurveTable) and hands it to its callbacks in their job
// record. So does its "Maskierung" table (MP_FrameMaskingTable with an MP_CurveTable).
constexpr int MP_CURVE_TABLE_SIZE = 65536;

// The curve table of one run, from the engine allocator (none when not wanted); false
// when there is none.
class MP_CurveTable
{
public:
    explicit MP_CurveTable(bool wanted = true) : m_table(wanted ? MP_CURVE_TABLE_SIZE : 0) {}
    explicit operator bool() const { return static_cast<bool>(m_table); }
    float* get() const { return m_table.get(); }

private:
    MP_WorkBuffer<float> m_table;
};

// Curves whose entries depend on their index and a few values alone (the six-knot splines,
// power curves) are kept whole by what shapes them: the last few asked for, under a mutex. A
// run still fills its own table, by copying the kept entries.
enum class MP_CurveKind : std::uint32_t
{
    Spline,        // the six knots' x, then their y
    Power,         // (i / 65535)^e with the reciprocal's product: e
    PowerGain,     // MP_calcPowGainLUT: e
    PowerQuotient, // (i / 65535)^e with the quotient: e
    PowerDouble,   // (i / 65535)^e in double precision: the two halves of e's bits
    EdgeProtect,   // 1 - k (i / 65535)^p: p, k
    Sine,          // MP_calcSinLUT
    ContrastPower, // the local contrast's curve over a luminance difference
};
struct MP_CurveKey
{
    MP_CurveKind kind = MP_CurveKind::Spline;
    std::array<std::uint32_t, 12> values{}; // the shaping floats by their bits, the rest 0
    bool operator==(const MP_CurveKey&) const = default;
};
MP_CurveKey MP_curveKey(MP_CurveKind kind, std::initializer_list<float> values);

namespace MP_KeptCurve_detail
{
using Fill = void (*)(void* context, int first, int last, float* table);
// The kept entries of `key` (MP_CURVE_TABLE_SIZE of them), or null. When none are kept and
// `build` is set, fill makes the whole table, which is kept for the next call.
std::shared_ptr<const float[]> kept(const MP_CurveKey& key, bool build, Fill fill, void* context);
void copy(float* to, const float* from, int count);
} // namespace MP_KeptCurve_detail

// Lets every kept curve go (a copy in progress keeps the one it reads).
void MP_releaseKeptCurves();

// Entries first .. last - 1 of the curve `key` names into table, as fill(first, last, table)
// gives them; fill's entries must depend on their index and the key alone. The band that
// starts the table (first 0) has fill make the whole table and keeps it; the others copy their
// entries when they are kept already and have fill make them otherwise.
template <class Fill>
void MP_keptCurveEntries(const MP_CurveKey& key, int first, int last, float* table, const Fill& fill)
{
    const int keptEnd = last < MP_CURVE_TABLE_SIZE ? last : MP_CURVE_TABLE_SIZE;
    if (first >= 0 && first < keptEnd)
    {
        const auto call = [](void* context, int a, int b, float* t)
        { (*static_cast<const Fill*>(context))(a, b, t); };
        const std::shared_ptr<const float[]> kept =
            MP_KeptCurve_detail::kept(key, first == 0, call, const_cast<Fill*>(&fill));
        if (kept)
        {
            MP_KeptCurve_detail::copy(table + first, kept.get() + first, keptEnd - first);
            first = keptEnd;
        }
    }
    if (first < last) fill(first, last, table);
}

// Offset weight tables of the gradient-strength plane, entry 500 + k for an
// offset k = -500..500, filled by the submitting driver for its run.
constexpr int MP_OFFSET_TABLE_CENTRE = 500;
constexpr int MP_OFFSET_TABLE_SIZE = 2 * MP_OFFSET_TABLE_CENTRE + 1;
struct MP_OffsetWeights
{
    float signedWeight[MP_OFFSET_TABLE_SIZE] = {}; // signed offset weights A[k]
    float absWeight[MP_OFFSET_TABLE_SIZE] = {};    // positive weights B[k]
};

// The job record the shared callbacks read; a driver fills the fields its
// callbacks use.
struct MP_BandCallbackJob
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr; // engine image (RGB16)
    const uint16_t* guide = nullptr;  // tone-mapping guide image, or null
    const uint16_t* result = nullptr; // the kernel's result (final blend)
    uint16_t* destination = nullptr;  // engine image written by the final blend
    uint16_t* plane16 = nullptr;      // 16-bit grey plane (written)
    float* planeFloat = nullptr;      // float plane (written by the float luminance, read by the sums)
    float* curve = nullptr;           // the run's curve table (MP_CURVE_TABLE_SIZE entries)
    float exponent = 1.0f;            // power curve exponent
    int radius = 0;                   // footprint radius of the gradient sums, at most 500
    const MP_OffsetWeights* offsetWeights = nullptr; // the gradient sums' offset weights
    int maskingRow = 2;                              // parameter row of the masking spline
    float* masking = nullptr; // the run's "Maskierung" table (MP_CURVE_TABLE_SIZE entries)
    int blendMode = 0;        // layer blend type of the final blend
    float opacity = 1.0f;     // layer opacity 0..1 of the final blend
    // Masked grey display (MP_blendRGB16WithMaskedGrey): destination is changed in place.
    const uint16_t* valuePlane = nullptr; // the grey values V (a mask)
    const uint16_t* indexPlane = nullptr; // the masking-curve indices L (a luminance plane)
    int strength = 0;                     // 0..16384
    int geometryRow = 0;                  // parameter row of the geometry sets
};

// curve[i] = (i / 65535)^exponent.
void MP_calcPowLUT(const MP_MT_BandArgs& args);
// table[i] = (i / 65535)^exponent for first <= i < last, kept as the curves above are: with
// i times the float reciprocal (MP_calcPowLUT's), with the quotient rounded to float, and in
// double precision rounded to float at the end.
void MP_powEntries(float* table, int first, int last, float exponent);
void MP_powQuotientEntries(float* table, int first, int last, float exponent);
void MP_powDoubleEntries(float* table, int first, int last, double exponent);
// curve[i] = (1 + exponent / 2) x (i / 65535)^exponent, the power rounded to float before
// the product: the gain curve of the relief lights and of the art kernels.
void MP_calcPowGainLUT(const MP_MT_BandArgs& args);
// curve[i] = sin(2 pi i / 65535): one period over the table.
void MP_calcSinLUT(const MP_MT_BandArgs& args);
// masking[i] = the six-knot spline of parameter row maskingRow at i / 65535, clamped to 0..1.
void MP_buildMaskingLUT(const MP_MT_BandArgs& args);

// 16-bit luminance of the source into plane16. With a guide image and engine
// option bits above 0 the guide pixel's three weights are used,
// (R gR + G gG + B gB) >> 15; otherwise the block's luminance weights in 14-bit
// fixed point. Values above 65535 (weights summing to more than 1) saturate.
void MP_MT_lumPlane16(const MP_MT_BandArgs& args);
// The same as a float plane 0..1, always with the block's luminance weights.
void MP_MT_lumPlaneFloat(const MP_MT_BandArgs& args);
// Gradient strength of the source over the footprint of the block's kernel shape
// (lx) of the job's radius, through the job's curve table, into plane16. Reads the float
// luminance plane and the job's offset weights.
void MP_MT_kernelDifferenceSums(const MP_MT_BandArgs& args);
// The same, strongest in flat areas: the curve taken at 1 - v.
void MP_MT_gradientMaskInverse(const MP_MT_BandArgs& args);
// The final blend pass: the kernel's result over the source, layer blend with the job's
// mode and opacity (applied whether or not the kernel needed a blend), faded by the geometry
// sets of the job's geometryRow (rows 2..9 of the drivers; the colour kernels use row 7),
// into destination. Pixels the geometry leaves out keep the source.
void MP_MT_finalBlendPass(const MP_MT_BandArgs& args);

// Rows y0..y1 of the luminance plane: the routine behind MP_MT_lumPlane16, for
// callers that cut their own bands.
void MP_lumPlane16Rows(const uint16_t* source, const uint16_t* guide, uint16_t* plane, int width, int y0,
                       int y1, const MP_Params* params);

// A float-derived table index trunc(65535 x v), kept inside the table.
inline int MP_lutIndex(float v)
{
    const float scaled = v * 65535.0f;
    if (!(scaled > 0.0f)) return 0;
    return scaled >= 65535.0f ? 65535 : static_cast<int>(scaled);
}
