// The fusion kernels whose weight depends on the pixel alone: the constant weight, the
// entropy of the catalogue, the five point kernels reached by name, and the drawing of the
// fusion weight curve.

#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/fusion/MP_Fusion.h"
#include "engine/operators/fusion/MP_FusionFrame.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// x = float(i x (1/65535)) of a table entry.

// The common form of the kernels with a weight table: table[i] = encode(formula(i)) in a
// table pass over scratch, then destination = table[measure(pixel)] in the output pass.
template <class Formula, class Measure>
int runWeightTable(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                   Formula&& formula, Measure&& measure)
{
    // One 16-bit weight for each possible 16-bit measure. The null test comes before any output,
    // so a failed allocation leaves destination untouched.
    auto* table = static_cast<std::uint16_t*>(MP_GetBuffer(65536 * sizeof(std::uint16_t)));
    if (table == nullptr) return MP_OUTOFMEMORY;
    // The table has to be complete before the pixel pass reads it. The formula must depend on i
    // alone, because each call fills just the entries first..end - 1 it is given.
    MP_fusionTablePass(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
                table[i] = MP_fusionEncode(formula(i));
        });
    // source has three samples per pixel and destination one, hence i * 3. The measure indexes the
    // table without a check here, so it has to stay within 0..65535.
    MP_fusionEachPixelOut(width, height,
                          [&](std::int64_t i) { destination[i] = table[measure(source + i * 3)]; });
    return MP_SUCCESS;
}

inline int brightest(const std::uint16_t* p)
{
    // The largest of three 16-bit samples is itself 16-bit, so it can index the table directly:
    // (1000, 40000, 20000) reads entry 40000.
    return std::max({p[0], p[1], p[2]});
}

// weight x (1 - |daynight - x|) x (globalev x |k - x| / k), k = 1 + daynight / 2.
inline float absDistance(const SFusionSettings& s, int i)
{
    const float x = MP_fusionEntryValue(i);
    // With daynight 0.5, k is 1.25. If weight and globalev are 1, x = 0.5 gives 1 x 0.75 / 1.25 =
    // 0.6, and x = 1 gives 0.5 x 0.25 / 1.25 = 0.1.
    const float k = 1.0f + 0.5f * s.daynight;
    return s.weight * (1.0f - std::fabs(s.daynight - x)) * (s.globalev * std::fabs(k - x) / k);
}

// The colour difference and day-night tables of the colour-difference kernel, the last ones kept.
struct SColourDifferenceTables
{
    SFusionTable<float> colour;
    SFusionTable<float> dayNight;
};
// The entries are computed from the settings that form the key and from nothing else. Anything new
// that the fill step reads must also go into the key, or stale tables would be used.
MP_FusionTableCache<SColourDifferenceTables> g_fusionColourDifferenceTables;
} // namespace

int MP_calcPixelHDRaverage(int width, int height, const std::uint16_t*, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    // The weight is the same for the whole image, so it is limited and encoded once and the source
    // is not read.
    const std::uint16_t value =
        MP_fusionEncode(MP_clampf(MP_controlsOf(params)[MP_Controls::HDRaverage::weight], 0.0f, 1.0f));
    MP_fusionOutputPass(height,
                        [&](int y0, int y1) {
                            // A band covers rows y0 to y1 - 1 of a one-sample plane. The row is
                            // widened to 64 bits before the multiplication so that large images do
                            // not overflow int.
                            std::fill(destination + std::int64_t(y0) * width,
                                      destination + std::int64_t(y1) * width, value);
                        });
    return MP_SUCCESS;
}

int MP_calcPixelFastHDRentropy(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    const SFusionLum w = MP_fusionLumWeights(params, 16383.0f);
    // The table is indexed by the pixel's luminance, and the mask keeps that index inside the
    // 65536 entries.
    return runWeightTable(
        width, height, source, destination,
        [&](int i)
        {
            const float d = MP_pow(MP_fusionEntryValue(i), s.globalev);
            const float a = 1.0f - std::fabs(s.daynight - d);
            // The factor falls to zero as d reaches 1, so full white gets no weight. With weight
            // and globalev 1 and daynight 0.5, d = 0.5 gives 1 x 0.5 = 0.5.
            const float b = std::fabs(1.0f - d) * (s.weight * s.globalev);
            return a * b;
        },
        [&](const std::uint16_t* p) { return MP_fusionLumIndex(p, w) & 0xFFFF; });
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    return runWeightTable(
        width, height, source, destination,
        [&](int i)
        {
            // The scale and shift keep x off both ends: entry 0 becomes about 1.5e-8 instead of 0,
            // where the logarithm has no finite value, and entry 65535 becomes about 0.999.
            const float x = static_cast<float>((i * 0.999 + 0.001) * (1.0 / 65535.0));
            const float d = MP_pow(x, s.globalev);
            // The entropy term is 0.5 for both d = 0.5 and d = 0.25 and sinks towards zero at
            // either end. The next line favours entropies near daynight, not brightnesses near it.
            const float h = -d * MP_log2(d);
            return s.weight * (h * (1.0f - std::fabs(s.daynight - h)));
        },
        brightest);
}

int MP_calcPixelFastHDRabsdist(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    const SFusionLum w = MP_fusionLumWeights(params, 16383.0f);
    // Same curve as the RGB variant below, but looked up by weighted luminance instead of the
    // brightest channel.
    return runWeightTable(
        width, height, source, destination, [&](int i) { return absDistance(s, i); },
        [&](const std::uint16_t* p) { return MP_fusionLumIndex(p, w); });
}

int MP_calcPixelFastHDRrgbabsdist(int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    return runWeightTable(
        width, height, source, destination, [&](int i) { return absDistance(s, i); }, brightest);
}

int MP_calcPixelFastHDRdistance(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    const SFusionLum w = MP_fusionLumWeights(params, 16383.0f);
    return runWeightTable(
        width, height, source, destination,
        [&](int i)
        {
            const float g = MP_pow(MP_fusionEntryValue(i), s.globalev);
            // l is the distance from mid-grey, so 1 - 2l is a triangle with its peak at g = 0.5.
            // The logarithm of that plus 1 maps 0..1 onto 0..1: g = 0.75 gives l = 0.25, then
            // log2(1.5), about 0.585.
            const float l = MP_fabs(0.5f - g);
            const float m = MP_pow(MP_log2((1.0f - 2.0f * l) + 1.0f), s.bilateralpower);
            return s.weight * (m * (1.0f - std::fabs(s.daynight - m)));
        },
        [&](const std::uint16_t* p) { return MP_fusionLumIndex(p, w); });
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    // The luminance weights are left out of the tables; they only decide which entries a pixel
    // reads.
    const auto tables =
        MP_fusionTables(g_fusionColourDifferenceTables, MP_fusionTableKey(s),
                        [&](SColourDifferenceTables& t)
                        {
                            MP_fusionEachEntry(
                                [&](int i)
                                {
                                    const float x = MP_fusionEntryValue(i);
                                    t.colour[i] = MP_pow(x, s.bilateralpower);
                                    t.dayNight[i] =
                                        s.weight * (1.0f - std::fabs(s.daynight - MP_pow(x, s.globalev)));
                                });
                        });
    if (!tables) return MP_OUTOFMEMORY;
    const float* colour = tables->colour.data();
    const float* dayNight = tables->dayNight.data();
    // The scale 16384 is 2 to the 14th and matches the shift by 14 below; the two must change
    // together.
    const SFusionLum w = MP_fusionLumWeights(params, 16384.0f);
    MP_fusionEachPixelOut(
        width, height,
        [&](std::int64_t i)
        {
            const std::uint16_t* p = source + i * 3;
            const int r = p[0], g = p[1], b = p[2];
            // The weight struct is borrowed here to hold the three channel differences. A grey
            // pixel has none, so it reads colour[0].
            const SFusionLum d = {std::abs(g - b), std::abs(r - b), std::abs(r - g)};
            // Three products of a 16-bit difference and a 14-bit weight can exceed 32 bits in sum,
            // hence the 64-bit arithmetic. A difference of 40000 with a weight of 8192 adds 20000
            // to c.
            const std::int64_t c =
                (std::int64_t(d.b) * w.b + std::int64_t(d.g) * w.g + std::int64_t(d.r) * w.r) >> 14;
            const int ci = c > 65535 ? 65535 : static_cast<int>(c);
            destination[i] = MP_fusionEncode(colour[ci] * dayNight[MP_fusionLumIndex(p, w)]);
        });
    return MP_SUCCESS;
}

// ---- The weight curve ----------------------------------------------------------------------

void MP_CalcFusionWeightCurve(float x, float* k, float* c, float* low, float* high)
{
    // Steepness is 0.8 at x = 0 and x = 1 and lowest, 0.1, at x = 0.5. It never reaches zero,
    // which keeps low and high apart for the division in the drawing.
    const float steepness = 2.0f * std::fabs(x - 0.5f) * 0.7f + 0.1f;
    const float middle = 1.732f - 1.722f * x;
    if (k != nullptr) *k = steepness;
    if (c != nullptr) *c = middle;
    // These are the curve's values at the ends of its range, -5 and 5. For x = 0.5 they are about
    // 0.41 and 0.65. Each output pointer may be null.
    if (low != nullptr) *low = 1.0f / (std::exp(5.0f * steepness) * middle + 1.0f);
    if (high != nullptr) *high = 1.0f / (std::exp(-5.0f * steepness) * middle + 1.0f);
}

int MP_UI_DrawFusionWeightCurve(int* pixels, int width, int height, int stride, float x)
{
    // The curve divides by width - 1; a grid needs two rows.
    if (pixels == nullptr || width < 2 || height < 2 || stride < width) return MP_ZEROPOINTER;
    float k = 0.0f, a = 0.0f, lo = 0.0f, hi = 0.0f;
    MP_CalcFusionWeightCurve(x, &k, &a, &lo, &hi);
    // stride counts pixels, not bytes, and the fills below leave the pixels between width and
    // stride alone.
    auto at = [&](int row, int column) -> int& { return pixels[std::int64_t(row) * stride + column]; };

    const int background =
        static_cast<int>(0xFF000000u | (std::uint32_t(MP_UI_GetViewBackgroundColor()) & 0xFFFFFFu));
    for (int y = 0; y < height; ++y)
        std::fill(&at(y, 0), &at(y, 0) + width, background);

    const int grid = static_cast<int>(0xff808080u);
    const float f = float(height - 1), q = float(width - 1);
    for (int i = 0; i <= 4; ++i)
    {
        // Row 0 is the top, so i = 0 is the bottom line. A height of 101 gives rows 100, 75, 50,
        // 25 and 0.
        const int row = static_cast<int>(f - float(i) * f * 0.25f);
        if (row >= 0 && row < height)
            for (int c = 0; c < width; c += 2)
                at(row, c) = grid;
        const int column = static_cast<int>(float(i) * q * 0.25f);
        if (column >= 0 && column < width)
            for (int r = 0; r < height; r += 2)
                at(r, column) = grid;
    }

    for (int i = 0; i < width; ++i)
    {
        const float m = float(i) / q * 10.0f - 5.0f;
        float t = 1.0f / (std::exp(-k * m) * a + 1.0f);
        // Rescaling by the end values makes the curve run from 0 in the first column to 1 in the
        // last, however flat it is.
        t = (t - lo) / (hi - lo);
        const int u = static_cast<int>(std::clamp(float(height) * t, 0.0f, float(height)));
        const std::uint32_t g = static_cast<std::uint32_t>(float(i) / float(width) * 255.0f);
        const int grey = static_cast<int>(0xFF000000u + g * 0x010101u);
        // The column is filled from the bottom up after the grid is drawn, so the grid stays
        // visible only above the curve.
        for (int y = height - u; y < height; ++y)
            at(y, i) = grey;
    }
    return MP_SUCCESS;
}
