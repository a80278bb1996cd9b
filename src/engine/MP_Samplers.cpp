/*
 * Turns a fractional position into two columns, two rows and two 14-bit weights (Taps). It then
 * mixes the four neighbours of one interleaved RGB sample, first down each column and then across.
 * Clamped taps hold the position inside the image and repeat the last column or row. Wrapped taps
 * fold the position back by whole periods, so the column after the last is column 0. Weights come
 * either from the linear fraction or from the shared zoom weight table that MP_UI_CalcZoomTable
 * fills, so that table must be built before any zoom member runs.
 */
#include "engine/MP_Samplers.h"

#include <cmath>
#include <cstddef>

#include "engine/MP_Settings.h"

namespace
{

// Neighbours and 14-bit weights of one sample position.
struct Taps
{
    int a, b;   // first and second column
    int c, d;   // first and second row
    // Linear weights lie in 0..16383 and zoom weights in 0..16384; a weight of 0 reads only the
    // first column or row.
    int fx, fy; // weights of the second column and row
};

// Position clamped into the image. Callers keep coordinates at 0 and above; a
// negative (or undefined) coordinate is read as 0. Positions beyond the last
// column read it with itself, so limiting them to the size changes nothing and
// keeps the truncation defined.
inline float clampCoordinate(float v, int size)
{
    // The negated test also sends NaN to 0, because every comparison with NaN is false.
    if (!(v >= 0.0f)) return 0.0f;
    const float limit = static_cast<float>(size);
    return v > limit ? limit : v;
}

inline int linearWeight(float v, int i)
{
    // The fraction is scaled by 16384 and truncated: x = 2.75 with i = 2 gives 12288, so three
    // quarters of the weight goes to the second column.
    return static_cast<int>((v - static_cast<float>(i)) * 16384.0f);
}

inline int zoomWeight(float v, int i)
{
    // For positions at or above i the fraction becomes an index in 0..254 (x = 2.5 with i = 2
    // reads entry 127); the & 255 keeps any index within the first 256 entries.
    return g_aiZoomWeightLUT[static_cast<int>((v - static_cast<float>(i)) * 255.0f) & 255];
}

template <bool Zoom> inline Taps clampedTaps(float x, float y, int width, int height)
{
    x = clampCoordinate(x, width);
    y = clampCoordinate(y, height);
    const int xi = static_cast<int>(x);
    const int yi = static_cast<int>(y);
    Taps t;
    // The columns are limited to the last one, but the weight is taken from the clamped x and its
    // own truncation. So width 4 and x = 5.3 give a = b = 3 and fx = 0, and x = 3.6 reads column 3
    // twice, where the weight no longer matters.
    t.a = xi < width - 1 ? xi : width - 1;
    t.b = t.a + 1 < width - 1 ? t.a + 1 : width - 1;
    t.c = yi < height - 1 ? yi : height - 1;
    t.d = t.c + 1 < height - 1 ? t.c + 1 : height - 1;
    if constexpr (Zoom)
    {
        t.fx = zoomWeight(x, xi);
        t.fy = zoomWeight(y, yi);
    }
    else
    {
        t.fx = linearWeight(x, xi);
        t.fy = linearWeight(y, yi);
    }
    return t;
}

// Wraps one coordinate: first into 0.. by whole periods (float), then the
// truncated index below the size; the second neighbour wraps to 0.
inline void wrapAxis(float v, int size, int& first, int& second, int& weight)
{
    const float period = static_cast<float>(size);
    // Positions many periods away (and NaN) first come back by fmod, so the loops below
    // stay short and the truncation defined.
    if (!(std::fabs(v) < 64.0f * period)) v = std::isfinite(v) ? std::fmod(v, period) : 0.0f;
    // After the reduction above, v is at least -64 periods, so this loop adds the period at most
    // 64 times.
    while (v < 0.0f)
        v += period;
    const int truncated = static_cast<int>(v);
    weight = linearWeight(v, truncated);
    int i = truncated;
    // A non-negative v can still lie a period or more high, so the index drops by whole sizes.
    // With size 4, v = 3.5 gives first 3 and second 0, and v = -1.25 becomes 2.75, giving 2, 3 and
    // weight 12288.
    while (i >= size)
        i -= size;
    first = i;
    // The neighbour of the last index wraps to 0, which joins the right edge to the left one.
    second = i + 1 < size ? i + 1 : i - size + 1;
}

inline Taps wrappedTaps(float x, float y, int width, int height)
{
    Taps t;
    wrapAxis(x, width, t.a, t.b, t.fx);
    wrapAxis(y, height, t.c, t.d, t.fy);
    return t;
}

// Bilinear mix of sample ch of an interleaved RGB image. RowShift is 14 for
// 16-bit data and 6 for 8-bit data, which puts 8-bit samples on the 16-bit scale.
template <int RowShift, typename Sample>
inline int mixSamplers(const Sample* image, int width, const Taps& t, int ch)
{
    // A sample sits at (row x width + column) x 3 + channel; the ptrdiff_t stride keeps the row
    // offset out of int arithmetic.
    const std::ptrdiff_t stride = static_cast<std::ptrdiff_t>(width) * 3;
    const Sample* rowC = image + t.c * stride;
    const Sample* rowD = image + t.d * stride;
    // Each product is at most 16384 x 65535, about 1.07e9, so the sums fit in int, and the shift
    // brings va back to the sample scale. For 8-bit data the shift of 6 leaves 255 at full weight
    // as 65280.
    const int va = ((16384 - t.fy) * rowC[t.a * 3 + ch] + t.fy * rowD[t.a * 3 + ch]) >> RowShift;
    const int vb = ((16384 - t.fy) * rowC[t.b * 3 + ch] + t.fy * rowD[t.b * 3 + ch]) >> RowShift;
    // The two weights of each stage sum to 16384, so four equal neighbours come back exactly, and
    // the result never exceeds the largest neighbour.
    return ((16384 - t.fx) * va + t.fx * vb) >> 14;
}

inline int mix16(const uint16_t* image, int width, const Taps& t, int ch)
{
    return mixSamplers<14>(image, width, t, ch);
}
inline int mix8(const uint8_t* image, int width, const Taps& t, int ch)
{
    return mixSamplers<6>(image, width, t, ch);
}

inline float toUnit(int v)
{
    // Maps the 16-bit scale to 0..1: 0 gives 0 and 65535 gives about 1.
    return static_cast<float>(v) * MP_INV_65535;
}

template <typename Sample, int RowShift>
inline MP_float3& vec3(MP_float3& out, const Sample* image, int width, const Taps& t)
{
    out.r = toUnit(mixSamplers<RowShift>(image, width, t, 0));
    out.g = toUnit(mixSamplers<RowShift>(image, width, t, 1));
    out.b = toUnit(mixSamplers<RowShift>(image, width, t, 2));
    return out;
}

// The row part of the alignment zoom: rows and weight from y.
inline void zoomRows(float y, int height, Taps& t)
{
    const int yi = static_cast<int>(y);
    // Zoom positions are not clamped beforehand, so the rows are clamped here. With height 8 and y
    // = 10.5, both rows are 7 and the weight taken from the unclamped truncation has no effect.
    t.c = yi < 0 ? 0 : (yi > height - 1 ? height - 1 : yi);
    t.d = t.c + 1 < height - 1 ? t.c + 1 : height - 1;
    t.fy = zoomWeight(y, yi);
}

inline void zoomColumns(float x, int width, Taps& t)
{
    const int xi = static_cast<int>(x);
    // Works like zoomRows, for the columns of one destination pixel.
    t.a = xi < 0 ? 0 : (xi > width - 1 ? width - 1 : xi);
    t.b = t.a + 1 < width - 1 ? t.a + 1 : width - 1;
    t.fx = zoomWeight(x, xi);
}

inline void storePixelSamplers(const uint16_t* image, int width, const Taps& t, uint16_t* out)
{
    // With both weights in 0..16384 the mix stays within 0..65535, so the casts keep the value.
    out[0] = static_cast<uint16_t>(mix16(image, width, t, 0));
    out[1] = static_cast<uint16_t>(mix16(image, width, t, 1));
    out[2] = static_cast<uint16_t>(mix16(image, width, t, 2));
}

template <bool Masked>
void resampleRowFromTable(float y, int width, int height, const uint16_t* image, uint16_t* row,
                          const MP_ZoomColumn* table)
{
    // Zero-initialised; the rows are filled once per row, and only the column fields change for
    // each pixel.
    Taps t{};
    zoomRows(y, height, t);
    for (int i = 0; i < width; ++i)
    {
        const MP_ZoomColumn& col = table[i];
        // The masked form skips invalid records and leaves those destination pixels as they were.
        // The unmasked form uses every record, including the stale fields of invalid ones.
        if (Masked && col.valid == 0) continue;
        // The table holds sample indices (column x 3).
        t.a = col.first / 3;
        t.b = col.second / 3;
        t.fx = col.weight;
        // The same width serves as the source width and as the number of destination pixels in the
        // row.
        storePixelSamplers(image, width, t, row + static_cast<std::ptrdiff_t>(i) * 3);
    }
}

template <bool OnlyInside>
void resampleRowStepping(float xStart, float xStep, float y, int width, int height, const uint16_t* image,
                         uint16_t* row)
{
    Taps t{};
    zoomRows(y, height, t);
    float x = xStart;
    for (int i = 0; i < width; ++i, x += xStep)
    {
        // With OnlyInside, positions that truncate outside 0..width-1 are skipped and their
        // destination pixels keep their old values. Without it, zoomColumns clamps such positions
        // to the border column.
        if (OnlyInside)
        {
            const int xi = static_cast<int>(x);
            if (xi < 0 || xi >= width) continue;
        }
        zoomColumns(x, width, t);
        storePixelSamplers(image, width, t, row + static_cast<std::ptrdiff_t>(i) * 3);
    }
}

} // namespace

MP_float3& MP_sampleRGB16BilinearVec3(MP_float3& out, float x, float y, int width, int height,
                                      const uint16_t* image)
{
    return vec3<uint16_t, 14>(out, image, width, clampedTaps<false>(x, y, width, height));
}

void MP_sampleRGB16Nearest(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                           int* b)
{
    const Taps t = clampedTaps<false>(x, y, width, height);
    // Nearest here means the truncated position, not the rounded one: x = 2.9 reads column 2.
    const uint16_t* p = image + (static_cast<std::ptrdiff_t>(t.c) * width + t.a) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

void MP_sampleRGB16Bilinear(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                            int* b)
{
    const Taps t = clampedTaps<false>(x, y, width, height);
    *r = mix16(image, width, t, 0);
    *g = mix16(image, width, t, 1);
    *b = mix16(image, width, t, 2);
}

void MP_sampleRGB16BilinearClamp(float x, float y, int width, int height, const uint16_t* image, int* r,
                                 int* g, int* b)
{
    // Returns the same result as MP_sampleRGB16Bilinear, since clampedTaps already clamps.
    MP_sampleRGB16Bilinear(x, y, width, height, image, r, g, b);
}

void MP_sampleRGB16BilinearShort(float x, float y, int width, int height, const uint16_t* image, uint16_t* r,
                                 uint16_t* g, uint16_t* b)
{
    const Taps t = clampedTaps<false>(x, y, width, height);
    *r = static_cast<uint16_t>(mix16(image, width, t, 0));
    *g = static_cast<uint16_t>(mix16(image, width, t, 1));
    *b = static_cast<uint16_t>(mix16(image, width, t, 2));
}

void MP_sampleRGB16BilinearPair(float x, float y, int width, int height, const uint16_t* image, uint16_t* s0,
                                uint16_t* s1)
{
    const Taps t = clampedTaps<false>(x, y, width, height);
    *s0 = static_cast<uint16_t>(mix16(image, width, t, 0));
    *s1 = static_cast<uint16_t>(mix16(image, width, t, 1));
}

void MP_accumulateRGB16Bilinear(float x, float y, int width, int height, const uint16_t* image, int* sumR,
                                int* sumG, int* sumB)
{
    // The caller initialises the sums; each call adds up to 65535 per channel.
    const Taps t = clampedTaps<false>(x, y, width, height);
    *sumR += mix16(image, width, t, 0);
    *sumG += mix16(image, width, t, 1);
    *sumB += mix16(image, width, t, 2);
}

float MP_sampleChannel16BilinearR(float x, float y, int width, int height, const uint16_t* image)
{
    return toUnit(mix16(image, width, clampedTaps<false>(x, y, width, height), 0));
}

float MP_sampleChannel16BilinearG(float x, float y, int width, int height, const uint16_t* image)
{
    return toUnit(mix16(image, width, clampedTaps<false>(x, y, width, height), 1));
}

float MP_sampleChannel16BilinearB(float x, float y, int width, int height, const uint16_t* image)
{
    return toUnit(mix16(image, width, clampedTaps<false>(x, y, width, height), 2));
}

int MP_sampleChannel16Bilinear(float x, float y, int width, int height, const uint16_t* image, int channel)
{
    // The channel is an offset within the pixel and is not checked, so only 0, 1 and 2 stay inside
    // the pixel.
    return mix16(image, width, clampedTaps<false>(x, y, width, height), channel);
}

int MP_sampleRGB16GreenBilinear(float x, float y, int width, int height, const uint16_t* image)
{
    return mix16(image, width, clampedTaps<false>(x, y, width, height), 1);
}

void MP_sampleRGB16BilinearZoom(float x, float y, int width, int height, const uint16_t* image, uint16_t* r,
                                uint16_t* g, uint16_t* b)
{
    // The position is clamped as in the linear samplers, but both weights come from the zoom
    // table.
    const Taps t = clampedTaps<true>(x, y, width, height);
    *r = static_cast<uint16_t>(mix16(image, width, t, 0));
    *g = static_cast<uint16_t>(mix16(image, width, t, 1));
    *b = static_cast<uint16_t>(mix16(image, width, t, 2));
}

MP_float3& MP_sampleRGB16BilinearSeamlessVec3(MP_float3& out, float x, float y, int width, int height,
                                              const uint16_t* image)
{
    return vec3<uint16_t, 14>(out, image, width, wrappedTaps(x, y, width, height));
}

void MP_sampleRGB16BilinearSeamless(float x, float y, int width, int height, const uint16_t* image, int* r,
                                    int* g, int* b)
{
    const Taps t = wrappedTaps(x, y, width, height);
    *r = mix16(image, width, t, 0);
    *g = mix16(image, width, t, 1);
    *b = mix16(image, width, t, 2);
}

float MP_sampleRGB16GreenBilinearSeamlessFloat(float x, float y, int width, int height, const uint16_t* image)
{
    return toUnit(mix16(image, width, wrappedTaps(x, y, width, height), 1));
}

MP_float3& MP_sampleRGB8BilinearVec3(MP_float3& out, float x, float y, int width, int height,
                                     const uint8_t* image)
{
    // 8-bit samples are read on the 16-bit scale, so full white gives 65280 and toUnit returns
    // about 0.996, not 1.
    return vec3<uint8_t, 6>(out, image, width, clampedTaps<false>(x, y, width, height));
}

void MP_sampleRGB8BilinearFloat2(float x, float y, int width, int height, const uint8_t* image, float* s0,
                                 float* s1)
{
    const Taps t = clampedTaps<false>(x, y, width, height);
    *s0 = toUnit(mix8(image, width, t, 0));
    *s1 = toUnit(mix8(image, width, t, 1));
}

int MP_sampleRGB8GreenBilinear(float x, float y, int width, int height, const uint8_t* image)
{
    return mix8(image, width, clampedTaps<false>(x, y, width, height), 1);
}

MP_float3& MP_sampleRGB8BilinearSeamlessVec3(MP_float3& out, float x, float y, int width, int height,
                                             const uint8_t* image)
{
    return vec3<uint8_t, 6>(out, image, width, wrappedTaps(x, y, width, height));
}

float MP_sampleRGB8GreenBilinearSeamlessFloat(float x, float y, int width, int height, const uint8_t* image)
{
    return toUnit(mix8(image, width, wrappedTaps(x, y, width, height), 1));
}

int MP_sampleRGB8GreenBilinearSeamless(float x, float y, int width, int height, const uint8_t* image)
{
    return mix8(image, width, wrappedTaps(x, y, width, height), 1);
}

void MP_sampleRGB8BilinearSeamlessFmod(float x, float y, int width, int height, const uint8_t* first,
                                       const uint8_t* second, int* sum0, int* sum1, int* sum2,
                                       int* sumSecond0, int* sumSecond2)
{
    // Far-away coordinates are brought near first, so the wrap loops stay short.
    if (std::fabs(x) > 10.0f * static_cast<float>(width)) x = std::fmod(x, static_cast<float>(width));
    if (std::fabs(y) > 10.0f * static_cast<float>(height)) y = std::fmod(y, static_cast<float>(height));
    // wrapAxis applies its own 64-period reduction after this one, so both limits apply.
    const Taps t = wrappedTaps(x, y, width, height);
    *sum0 += mix8(first, width, t, 0);
    *sum1 += mix8(first, width, t, 1);
    *sum2 += mix8(first, width, t, 2);
    *sumSecond0 += mix8(second, width, t, 0);
    *sumSecond2 += mix8(second, width, t, 2);
}

void MP_resampleRowRGB16Zoom(float xStart, float xStep, float y, int width, int height, const uint16_t* image,
                             uint16_t* destinationRow)
{
    // Writes every destination column; positions past either edge read the border column.
    resampleRowStepping<false>(xStart, xStep, y, width, height, image, destinationRow);
}

void MP_resampleRowRGB16ZoomStep(float xStart, float xStep, float y, int width, int height,
                                 const uint16_t* image, uint16_t* destinationRow)
{
    resampleRowStepping<true>(xStart, xStep, y, width, height, image, destinationRow);
}

void MP_resampleRowRGB16ZoomTable(float, float, float y, int width, int height, const uint16_t* image,
                                  uint16_t* destinationRow, const MP_ZoomColumn* table)
{
    // xStart and xStep are ignored because the column positions are already in the table.
    resampleRowFromTable<false>(y, width, height, image, destinationRow, table);
}

void MP_resampleRowRGB16ZoomTableMasked(float, float, float y, int width, int height, const uint16_t* image,
                                        uint16_t* destinationRow, const MP_ZoomColumn* table)
{
    resampleRowFromTable<true>(y, width, height, image, destinationRow, table);
}

void MP_calcZoomColumnTable(float xStart, float xStep, int count, MP_ZoomColumn* table)
{
    float x = xStart;
    for (int i = 0; i < count; ++i, x += xStep)
    {
        // count is both the number of records and the source width, so each position is checked
        // against 0..count-1.
        const int t = static_cast<int>(x);
        MP_ZoomColumn& col = table[i];
        if (t < 0 || t >= count)
        {
            // Only valid is written for outside positions, and the other fields keep whatever the
            // table held before.
            col.valid = 0;
            continue;
        }
        col.first = 3 * t;
        // The second column is limited to the last one. With count 4, xStart 0.5 and xStep 1, the
        // last record gets first 9, second 9 and the weight of LUT entry 127.
        col.second = 3 * (t + 1 < count - 1 ? t + 1 : count - 1);
        col.weight = zoomWeight(x, t);
        col.valid = 1;
    }
}
