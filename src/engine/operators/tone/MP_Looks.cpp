/*
 * Turns slider rows into lookup tables once per call, then recolours each pixel from them, so the
 * pixel loop evaluates no splines. A driver checks its images, allocates its tables, prepares the
 * geometry sets and fills the tables in bands; only then does it begin the pass and run the
 * pixels, whose lambdas read those tables. The two key-colour looks share one body and differ only
 * in how colour distance becomes a weight. Each look gives the pass two forms of one effect,
 * samples to samples and colour to colour.
 */
#include "engine/operators/tone/MP_Looks.h"

#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Math.h"
#include "engine/MP_Spline.h"
#include "engine/operators/tone/MP_BasicTools.h"
#include "engine/operators/tone/MP_ToneFrame.h"
#include "engine/operators/tone/MP_ToneKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
void splineEntries(float* table, int first, int end, const float* x, const float* y)
{
    MP_calcCubicSplineTable(first, end, table, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4],
                            y[5]);
}

void rowEntries(float* table, int first, int end, const float* row)
{
    // A control row stores its six spline points as x, y pairs, so even entries are positions and
    // odd entries are values.
    const float x[6] = {row[0], row[2], row[4], row[6], row[8], row[10]};
    const float y[6] = {row[1], row[3], row[5], row[7], row[9], row[11]};
    splineEntries(table, first, end, x, y);
}

enum class EKey
{
    Keep,   // SinCity: the key colour keeps its colour
    Remove, // InvSinCity: the key colour turns grey
};

int runKeyColour(EKey kind, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using K = MP_Controls::SinCity;
    // Both kinds read their controls through K, which holds only while the two looks have the same
    // number of rows and the same key row.
    static_assert(MP_rowsOf(K::all) == MP_rowsOf(MP_Controls::InvSinCity::all) &&
                  K::key.row == MP_Controls::InvSinCity::key.row);
    const auto controls = MP_controlsOf(params);
    MP_WorkBuffer<float> tables(2 * MP_TONE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, K::geometry.row, params);
    float* const G = tables.get();
    float* const C = tables.get() + MP_TONE_TABLE_SIZE;
    const float scale = MP_logPowScale(3.0f);
    MP_toneTablePass(
        [&](int first, int end)
        {
            rowEntries(G, first, end, controls.row(K::tone));
            MP_calcLogPowLUT(C, first, end, 3.0f, scale);
        });
    // The 0.001 gives a black key a length to normalise: (0, 0, 0) becomes the grey direction,
    // about 0.577 in each channel. The effect adds the same offset to the pixel, so the two
    // directions stay comparable.
    const MP_float3 key = MP_normalize(controls[K::key] + 0.001f, controls.at(K::key, 1) + 0.001f,
                                       controls.at(K::key, 2) + 0.001f);
    auto effect = [&](MP_float3 c) -> MP_float3
    {
        const float n = 1.0f / std::sqrt((c.r + 0.001f) * (c.r + 0.001f) + (c.g + 0.001f) * (c.g + 0.001f) +
                                         (c.b + 0.001f) * (c.b + 0.001f));
        const MP_float3 dir = {(c.r + 0.001f) * n, (c.g + 0.001f) * n, (c.b + 0.001f) * n};
        const float U = G[MP_toneUnitIndex(params->lumg * c.g + params->lumr * c.r + params->lumb * c.b)];
        const float t[3] = {C[MP_toneUnitIndex(c.r)], C[MP_toneUnitIndex(c.g)], C[MP_toneUnitIndex(c.b)]};
        const float T = t[0] + t[1] + t[2];
        // Scales the curved channels back to the pixel's own channel sum, so the curve changes
        // their ratios but not the total. A sum of zero takes factor 1 instead of dividing by
        // zero.
        const float f = T > 0.0f ? (c.r + c.g + c.b) / T : 1.0f;
        // The mean absolute difference of the two directions: 0 for the key's own hue whatever its
        // brightness, and at most about 0.8 for colours without negative channels.
        const float d = 0.333333f * (std::fabs(key.g - dir.g) + std::fabs(key.r - dir.r) + std::fabs(key.b - dir.b));
        float colour, grey;
        if (kind == EKey::Keep)
        {
            // Three squarings give (1 - d)^8, a steep fall around the key: d = 0.1 keeps 0.43 of
            // the colour, d = 0.3 only 0.06.
            float q = (1.0f - d) * (1.0f - d);
            q *= q;
            q *= q;
            colour = q, grey = 1.0f - q;
        }
        else
        {
            // Up to d = 1/6 m is 0 and the pixel turns fully grey. Beyond that the colour returns:
            // d = 0.5 gives m = 0.4, q = 0.6^4 = 0.13 and a colour share of 0.87.
            const float m = std::max(0.0f, 1.2f * d - 0.2f);
            float q = (1.0f - m) * (1.0f - m);
            q *= q;
            colour = 1.0f - q, grey = q;
        }
        auto channel = [&](float tc) { return grey * U + colour * std::min(1.0f, tc * f); };
        return {channel(t[0]), channel(t[1]), channel(t[2])};
    };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, K::layer.row, K::geometry.row);
    MP_toneRunPixels(
        pass, params, 8,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t) { MP_FrameWritePixel(d, effect(MP_toneUnitPixel(px))); },
        [&](MP_float3 c0, std::int64_t) { return effect(c0); });
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelBleachBypass(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                             int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::BleachBypass;
    const auto controls = MP_controlsOf(params);
    // Contrast 0 gives e = 1 and points on the diagonal, a straight curve. Contrast 1 gives e = 2,
    // k1 = 0.04 and k2 = 0.16, so the points become 0.04, 0.16, 0.84 and 0.96, symmetric about the
    // middle.
    const float e = controls[C::contrast] + 1.0f;
    const float k1 = std::pow(0.2f, e), k2 = std::pow(0.4f, e);
    const float v = 1.0f - controls[C::bleach];
    MP_WorkBuffer<float> tables(2 * MP_TONE_TABLE_SIZE);
    if (!tables) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    float* const T1 = tables.get();
    float* const T2 = tables.get() + MP_TONE_TABLE_SIZE;
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float y[6] = {0.0f, k1, k2, 1.0f - k2, 1.0f - k1, 1.0f};
    MP_toneTablePass(
        [&](int first, int end)
        {
            splineEntries(T1, first, end, x, y);
            // Turns the curve value into a gain by dividing by the luminance it stands at. It runs
            // in the same band, after the spline has filled it; entry 0 divides as if it were
            // entry 1.
            for (int i = first; i < end; ++i)
                T1[i] /= static_cast<float>(std::max(i, 1) * MP_SAMPLE_FAST_SCALE);
            rowEntries(T2, first, end, controls.row(C::masking));
        });
    // The look of colour c (in sample units, or in 0..1 with full = 1) at the luminance index.
    auto look = [&](const float (&c)[3], int index, float full, float (&out)[3])
    {
        const float k = T1[index];
        // The cap comes before the grey is taken, so the grey is the luminance of the clipped
        // colour. With bleach 0, v is 1 and the grey term vanishes.
        const float cc[3] = {std::min(c[0] * k, full), std::min(c[1] * k, full), std::min(c[2] * k, full)};
        const float grey = (params->lumg * cc[1] + params->lumr * cc[0] + params->lumb * cc[2]) * (1.0f - v);
        const float u = T2[index];
        for (int j = 0; j < 3; ++j)
            out[j] = c[j] * (1.0f - u) + u * (v * cc[j] + grey);
    };
    auto luminance = [&](const std::uint16_t* px)
    { return params->lumb * float(px[2]) + (params->lumg * float(px[1]) + params->lumr * float(px[0])); };
    const STonePass pass =
        MP_toneBeginPass(width, height, source, destination, params, C::layer.row, C::geometry.row);
    MP_toneRunPixels(
        pass, params, 4,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t)
        {
            const float c[3] = {float(px[0]), float(px[1]), float(px[2])};
            float out[3];
            look(c, MP_toneIndex(luminance(px)), 65535.0f, out);
            for (int j = 0; j < 3; ++j)
                d[j] = MP_toneStore(out[j]);
        },
        [&](MP_float3 c0, std::int64_t i)
        {
            const float c[3] = {c0.r, c0.g, c0.b};
            float out[3];
            // The index comes from the source pixel and not from c0, so both forms look up the
            // same table entries; only full changes with the units of c.
            look(c, MP_toneIndex(luminance(source + i * 3)), 1.0f, out);
            return MP_float3{out[0], out[1], out[2]};
        });
    return MP_SUCCESS;
}

int MP_calcPixelSinCity(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    return runKeyColour(EKey::Keep, width, height, source, destination, params);
}

int MP_calcPixelInvSinCity(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                           int, MP_Params* params)
{
    return runKeyColour(EKey::Remove, width, height, source, destination, params);
}
