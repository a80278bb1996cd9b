#include "engine/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/MP_Blend.h"
#include "engine/MP_NaturalSpline.h"
#include "engine/MP_Params.h"

using MP_Spline_detail::Coefficients;

namespace
{

// Builds the six-knot curve: the first and last x are replaced by -0.01 and 1.01.
void buildCurveSpline(const float x[6], const float y[6], Coefficients& s)
{
    // Index 0 is a placeholder, and the curve is read at entries 1 to 6. x[0] and x[5] are
    // dropped, but all six y values are kept.
    const float knots[7] = {0.0f, -0.01f, x[1], x[2], x[3], x[4], 1.01f};
    const float values[7] = {0.0f, y[0], y[1], y[2], y[3], y[4], y[5]};
    MP_Spline_detail::solveNaturalSpline<MP_Spline_detail::PlainDivision>(6, knots, values, s);
}

// The segment is the last knot (2..6) at or left of x, else the first; a value
// that is not a number falls into the first segment.
int splineSegmentAt(const Coefficients& s, float x)
{
    int idx = 1;
    for (int i = 2; i <= 6; ++i)
        if (x >= s.x[i]) idx = i;
    return idx;
}

float evaluateCurve(const Coefficients& s, float x)
{
    const int idx = splineSegmentAt(s, x);
    const float t = x - s.x[idx];
    return s.a[idx] + t * (s.b[idx] + t * (s.c[idx] + t * s.d[idx]));
}

inline float clampUnitSpline(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// table[i] = the curve at i / 65535, clamped to 0..1, for first <= i < last. The entries' x only
// grow, so their segment (the last knot at or left of x) only moves right: it is looked up again
// only where x reaches the next later knot. A knot that is not a number is never reached, as in
// the lookup.
void fillCurveRange(const Coefficients& s, int first, int last, float* table)
{
    int i = first;
    while (i < last)
    {
        const int idx = splineSegmentAt(s, static_cast<float>(i) * MP_INV_65535);
        float next = HUGE_VALF;
        for (int k = idx + 1; k <= 6; ++k)
            next = std::min(next, s.x[k]);
        const float x0 = s.x[idx], a = s.a[idx], b = s.b[idx], c = s.c[idx], d = s.d[idx];
        for (; i < last; ++i)
        {
            const float x = static_cast<float>(i) * MP_INV_65535;
            if (x >= next) break;
            const float t = x - x0;
            table[i] = clampUnitSpline(a + t * (b + t * (c + t * d)));
        }
    }
}

// The pixel at the truncated position clamped into the image, each sample
// shifted left by Shift bits.
template <int Shift, typename Sample>
void fetchClipped(float x, float y, int width, int height, const Sample* image, int* r, int* g, int* b)
{
    // Casts truncate toward zero, so -0.7 becomes 0 before the clamp. Shift 8 puts an 8-bit 255 at
    // 65280.
    int xi = static_cast<int>(x);
    int yi = static_cast<int>(y);
    xi = xi < 0 ? 0 : (xi > width - 1 ? width - 1 : xi);
    yi = yi < 0 ? 0 : (yi > height - 1 ? height - 1 : yi);
    const Sample* p = image + (static_cast<std::ptrdiff_t>(yi) * width + xi) * 3;
    *r = p[0] << Shift;
    *g = p[1] << Shift;
    *b = p[2] << Shift;
}

} // namespace

float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6, int clampResult)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    Coefficients s;
    buildCurveSpline(xs, ys, s);
    const float v = evaluateCurve(s, x);
    return clampResult != 0 ? clampUnitSpline(v) : v;
}

void MP_calcCubicSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                                    float y2, float y3, float y4, float y5, float y6, MP_Params* params)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    Coefficients s;
    buildCurveSpline(xs, ys, s);
    // Entry 0 is a zero segment at -0.02, below the first knot at -0.01 that the curve uses.
    params->a[0] = params->b[0] = params->c[0] = params->d[0] = 0.0f;
    params->xp[0] = -0.02f;
    for (int i = 1; i <= 6; ++i)
    {
        params->a[i] = s.a[i];
        params->b[i] = s.b[i];
        params->c[i] = s.c[i];
        params->d[i] = s.d[i];
        params->xp[i] = s.x[i];
    }
}

void MP_calcCubicSplineTable(int first, int last, float* table, float x1, float x2, float x3, float x4,
                             float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    // Every entry is the curve at its own x, whatever range is asked for.
    MP_keptCurveEntries(MP_curveKey(MP_CurveKind::Spline, {x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6}),
                        first, last, table,
                        [&](int a, int b, float* t)
                        {
                            Coefficients s;
                            buildCurveSpline(xs, ys, s);
                            fillCurveRange(s, a, b, t);
                        });
}

void MP_getPixelRGB8Clip(float x, float y, int width, int height, const uint8_t* image, int* r, int* g,
                         int* b)
{
    fetchClipped<8>(x, y, width, height, image, r, g, b);
}

void MP_getPixelRGB16Clip(float x, float y, int width, int height, const uint16_t* image, int* r, int* g,
                          int* b)
{
    fetchClipped<0>(x, y, width, height, image, r, g, b);
}

MP_float3 MP_getPixelRGB16Seamless(float x, float y, int width, int height, const uint16_t* image)
{
    int xi = static_cast<int>(x);
    int yi = static_cast<int>(y);
    // Adding or subtracting one side length per step wraps any distance: xi = -3 on width 10
    // becomes 7. Truncation happens first, so -0.5 maps to 0, not to width-1.
    while (xi < 0)
        xi += width;
    while (xi >= width)
        xi -= width;
    while (yi < 0)
        yi += height;
    while (yi >= height)
        yi -= height;
    const uint16_t* p = image + (static_cast<std::ptrdiff_t>(yi) * width + xi) * 3;
    return MP_float3{p[0] * MP_INV_65535, p[1] * MP_INV_65535, p[2] * MP_INV_65535};
}

void MP_calcGuidedLuminancePlane(const MP_MT_BandArgs& args)
{
    MP_MT_lumPlane16(args);
}

void MP_blendRGB16WithMaskedGrey(const MP_MT_BandArgs& args)
{
    const MP_BandCallbackJob& job = *static_cast<const MP_BandCallbackJob*>(args.job);
    const MP_Params* p = args.params;
    const int s = job.strength;
    for (int y = args.y0; y < args.y1; ++y)
    {
        for (int x = 0; x < job.width; ++x)
        {
            const std::ptrdiff_t i = static_cast<std::ptrdiff_t>(y) * job.width + x;
            uint16_t* px = job.destination + i * 3;
            // v is the geometry opacity. When v is not above 0 (NaN included), the mix is skipped
            // and v = 1 writes the sample back.
            float v = 1.0f;
            bool blend = true;
            if (p->geometry_needed != 0)
            {
                v = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, job.geometryRow, p);
                if (!(v > 0.0f))
                {
                    blend = false;
                    v = 1.0f;
                }
            }
            // s is the strength and w the mask weight, both on a 14-bit scale. Example: s = 8192,
            // V = 65535, mask 1.0 gives w = 16383 and V*w>>14 = 65531, so f = 536829952; with C =
            // 0, mixed = f>>14 = 32765, half way to the grey.
            const int w = static_cast<int>(job.masking[job.indexPlane[i]] * 16383.0f);
            const int f = s * ((job.valuePlane[i] * w) >> 14);
            for (int c = 0; c < 3; ++c)
            {
                const int C = px[c];
                const int mixed = blend ? ((16384 - s) * C + f) >> 14 : C;
                const float orig = static_cast<float>(C) * MP_INV_65535;
                const float next = static_cast<float>(mixed) * MP_INV_65535;
                // The result interpolates between the original and the mixed sample by v on the
                // 0..1 scale, then truncates back to 16 bits.
                px[c] = static_cast<uint16_t>(static_cast<int>(65535.0f * (v * next + (1.0f - v) * orig)));
            }
        }
    }
}
