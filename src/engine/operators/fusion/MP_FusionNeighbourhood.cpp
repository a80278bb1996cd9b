// The fusion kernels that rate a pixel by the local contrast around it: a per-pixel plane,
// tables over the 16-bit range, spatial weights, and a weighted mean over the kernel window
// (the four direct neighbours when the radius is 1).

#include "engine/MP_Engine.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/fusion/MP_Fusion.h"
#include "engine/operators/fusion/MP_FusionFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>

namespace
{
// Computes one 16-bit output value per pixel by comparing the pixel with its surroundings, in six
// variants built on one skeleton. A variant reduces the colour source to a scratch plane of
// luminance or of value pairs, gets lookup tables for the current settings from its own cache, and
// then hands two lambdas to runWindowPass, one for a general window and one for radius 1. Plane
// and tables must be complete before that pass starts, because it reads neighbours on both sides
// of the current pixel. Variants whose plane holds table results must also fill the tables before
// the plane. Failed allocations return MP_OUTOFMEMORY before anything is written to destination.
constexpr float kLn2Inverse = static_cast<float>(1.0 / 0.69314718055994530942);

// The output pass: window(x, y) or, at radius 1, four(x, y, neighbours) gives the stored value.
template <class Window, class Four>
void runWindowPass(int width, int height, int radius, std::uint16_t* destination, Window&& window,
                   Four&& four)
{
    // The lambda gets a half-open row range and writes just those rows, while planes and tables
    // are only read, so ranges do not depend on one another or on their order. The 64-bit index
    // keeps y * width from overflowing int on large images.
    MP_fusionOutputPass(height,
                        [&](int y0, int y1)
                        {
                            for (int y = y0; y < y1; ++y)
                                for (int x = 0; x < width; ++x)
                                    destination[std::int64_t(y) * width + x] =
                                        radius == 1 ? four(x, y, MP_fusionNeighbours(x, y, width, height))
                                                    : window(x, y);
                        });
}

// A weighted mean: sum / tot, or nothing (0) where every weight vanished.
inline float weightedMean(float sum, float tot)
{
    // The test avoids 0 / 0, whose NaN would otherwise travel on into the encoded pixel.
    return tot != 0.0f ? sum / tot : 0.0f;
}

// Inverse distance (signed) Pinv[i] = 1 / (i / 65535 + 0.001) and the day-night table
// D[i] = w x (1 - |dn - i / 65535|) x factor, entry i.
inline void inverseAndDayNight(float* pinv, float* dayNight, const SFusionSettings& s, float factor, int i)
{
    // The epsilon bounds the inverse at entry 0 to 1 / 0.001 = 1000, while entry 65535 gives about
    // 0.999. Neighbours equal to the centre therefore weigh about a thousand times more than those
    // at the far end of the range.
    const float x = MP_fusionEntryValue(i);
    MP_fusionSetSigned(pinv, i, 1.0f / (x + MP_HDR_EPSILON));
    // The settings' weight and the caller's gain are folded in here, so a kernel that reads this
    // table must not multiply by s.weight again.
    dayNight[i] = s.weight * (1.0f - std::fabs(s.daynight - x)) * factor;
}

// trunc(float(x^g) x 65535) of entry i.
inline std::int32_t poweredEntry(int i, float g)
{
    // For a positive exponent the result stays within 0 to 65535, so it can itself serve as an
    // index into a 16-bit table or be subtracted from another such entry.
    return static_cast<std::int32_t>(MP_pow(MP_fusionEntryValue(i), g) * 65535.0f);
}

// The plane of powered luminance G[luminance index (weights x 16384)], low 16 bits.
void poweredLuminancePlane(int width, int height, const std::uint16_t* source, std::uint16_t* plane,
                           const std::int32_t* powered, SFusionLum w)
{
    // The powered table must be filled before this call; the plane stores its results, not raw
    // luminance. The uint16_t cast keeps differences between two plane entries within -65535 to
    // 65535, the span the signed tables are indexed with.
    MP_fusionEachPixel(width, height,
                       [&](std::int64_t i) {
                           plane[i] =
                               static_cast<std::uint16_t>(powered[MP_fusionLumIndex(source + i * 3, w)]);
                       });
}

// Integer part of a difference of logarithms scaled to the power table, reduced modulo its
// size; a difference that is not finite (a black pixel's logarithm) takes entry 0.
inline int powerIndex(float difference)
{
    // The sign is dropped and whole turns of the table are discarded. A difference of -1 scales to
    // -524287 and reads entry 524287, the last one; 1.5 scales to 786430.5, truncates to 786430
    // and wraps to entry 262142, about the middle.
    const float scaled = difference * 524287.0f;
    // 2147483520 is the largest float below 2^31, so larger magnitudes, which the cast to int
    // could not represent, are turned away here along with infinities and NaN.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483520.0f) return 0;
    return std::abs(static_cast<int>(scaled)) % 524288;
}

inline float clampUnitFusionNeighbourhood(float v)
{
    // A NaN fails both comparisons and comes out as 0, so the square roots applied to the result
    // never see a NaN or a negative number.
    return v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f);
}

// Each kernel's tables (their entries as the drivers below fill them) and the last ones kept.
struct SLinearTables
{
    // Held as integers scaled by 65535, so the kernel can sum contrasts exactly and convert to
    // float once at the end.
    SFusionSignedTable<std::int32_t> contrast; // T: powered distance
    SFusionTable<std::int32_t> powered;        // P
    // Indexed by raw luminance, although the value is computed from the powered luminance of the
    // same entry.
    SFusionTable<float> dayNight;              // W
};
struct SLumRgbTables
{
    // Indexed by a colour deviation relative to luminance, not by a luminance.
    SFusionTable<float> deviation; // Q
    SFusionSignedTable<float> inverse;
    SFusionTable<float> dayNight;
};
// The power table is finer than the 16-bit ones because it is indexed by a scaled logarithm
// difference. powerIndex reduces modulo this same number, so the two must change together.
constexpr int kLogPowerEntries = 524288;
struct SLogLinearTables
{
    SFusionTable<float> powered;               // Lp
    SFusionTable<float> logarithm;             // Ll
    std::array<float, kLogPowerEntries> power; // R
};
struct SQuadricTables
{
    SFusionSignedTable<float> inverse;
    // Each entry already contains the inverse distance of the same index as a factor.
    SFusionSignedTable<float> quartic; // Q4
    SFusionTable<float> dayNight;
    SFusionTable<std::int32_t> powered; // G
};
struct SSatLigTables
{
    SFusionSignedTable<float> contrast; // Ts
    SFusionSignedTable<float> inverse;
    SFusionTable<float> dayNight;
};
struct SLumEntropyTables
{
    SFusionSignedTable<float> rooted; // Pw
    SFusionTable<float> entropy;      // H
    // Covers arguments from 0 to 2 instead of 0 to 1, since entropy plus rooted distance can
    // exceed 1.
    SFusionTable<float> powered;      // Pb
    SFusionSignedTable<float> inverse;
    SFusionTable<float> dayNight;
    SFusionTable<std::int32_t> luminance; // G
};
// Tables are looked up by a key made from the settings. A fill lambda may therefore depend only on
// values the key covers; anything else could leave a kept table out of date without a rebuild.
MP_FusionTableCache<SLinearTables> g_fusionLinearTables;
MP_FusionTableCache<SLumRgbTables> g_fusionLumRgbTables;
MP_FusionTableCache<SLogLinearTables> g_fusionLogLinearTables;
MP_FusionTableCache<SQuadricTables> g_fusionQuadricTables;
MP_FusionTableCache<SSatLigTables> g_fusionSatLigTables;
MP_FusionTableCache<SLumEntropyTables> g_fusionLumEntropyTables;
} // namespace

// Averages the powered distance between the centre and its window, without spatial or
// inverse-distance weights. The plane keeps raw luminance, and the power curve P is applied at
// each read.
int MP_calcPixelHDRlinear(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    std::uint16_t* lum = MP_fusionScratch<std::uint16_t>(std::int64_t(width) * height);
    if (lum == nullptr) return MP_OUTOFMEMORY;
    MP_fusionLuminancePlane(width, height, source, lum, MP_fusionLumWeights(params, 16383.0f));

    const auto tables = MP_fusionTables(
        g_fusionLinearTables, MP_fusionTableKey(s),
        [&](SLinearTables& t)
        {
            MP_fusionEachEntry(
                [&](int i)
                {
                    MP_fusionSetSigned(t.contrast.zero(), i,
                                       static_cast<std::int32_t>(
                                           MP_pow(MP_fusionEntryValue(i), s.bilateralpower) * 65535.0f));
                    // Must come before the day-night entry, which reads it back.
                    t.powered[i] = poweredEntry(i, s.globalev);
                    t.dayNight[i] =
                        s.weight * (1.0f - std::fabs(s.daynight - float(t.powered[i]) / 65535.0f));
                });
        });
    if (!tables) return MP_OUTOFMEMORY;
    // T points at the entry for difference zero, so it takes negative indexes too. All three
    // pointers refer into tables, which has to stay in scope until the output pass has finished.
    const std::int32_t* T = tables->contrast.zero();
    const std::int32_t* P = tables->powered.data();
    const float* W = tables->dayNight.data();

    runWindowPass(
        width, height, s.radius, destination,
        [&](int x, int y)
        {
            const std::int32_t p0 = P[lum[std::int64_t(y) * width + x]];
            // The sum is 64-bit because a contrast can reach 65535, and a 32-bit total would
            // overflow after 32768 such samples.
            std::int64_t m = 0;
            int n = 0;
            MP_fusionVisitWindow(x, y, width, height, s.radius, s.step, params,
                                 [&](int, int, int cx, int cy)
                                 {
                                     m += T[P[lum[std::int64_t(cy) * width + cx]] - p0];
                                     ++n;
                                 });
            // Rebuilds the day-night weight from the centre's powered luminance p0 and brings the
            // integer sum back to a mean in units of 1.
            const float v =
                s.weight *
                (((1.0f - std::fabs(s.daynight - float(p0) / 65535.0f)) * (float(m) / 65535.0f)) / float(n));
            return MP_fusionEncode(v);
        },
        [&](int x, int y, const SFusionNeighbours& nb)
        {
            const std::int64_t c = std::int64_t(y) * width + x;
            const std::int32_t p0 = P[lum[c]];
            std::int64_t m = 0;
            for (std::int64_t n : nb.n)
                m += T[P[lum[n]] - p0];
            // The sum of the four contrasts is scaled by 1 / 16383 and not divided by a count:
            // four contrasts of 1000 give 4000 / 16383, about 0.244. W already carries s.weight
            // and is indexed by the raw luminance, not by p0.
            return MP_fusionEncode(float(m) * static_cast<float>(1.0 / 16383.0) * W[lum[c]]);
        });
    return MP_SUCCESS;
}

// Rates how far the neighbours' channels stray from their own luminance, relative to the centre's
// luminance. Neighbours close to the centre in luminance count most, through the inverse-distance
// table.
int MP_calcPixelHDRlumrgb(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, MP_Params* params)
{
    struct SPair
    {
        std::int32_t lum;
        float dev;
    };
    const SFusionSettings s = MP_fusionSettings(params);
    SPair* plane = MP_fusionScratch<SPair>(std::int64_t(width) * height);
    if (plane == nullptr) return MP_OUTOFMEMORY;
    const SFusionLum w = MP_fusionLumWeights(params, 16384.0f);
    MP_fusionEachPixel(
        width, height,
        [&](std::int64_t i)
        {
            const std::uint16_t* p = source + i * 3;
            const int l = MP_fusionLumIndex(p, w);
            // Stores a quarter of the summed channel deviations, at most 49151, so it stays within
            // 16 bits. Samples 40000, 20000 and 10000 with luminance 20000 give (20000 + 0 +
            // 10000) >> 2 = 7500.
            plane[i] = {l, float((std::abs(p[2] - l) + std::abs(p[1] - l) + std::abs(p[0] - l)) >> 2)};
        });
    const auto spatial = MP_fusionSpatialTable(s.radius);
    const auto tables =
        MP_fusionTables(g_fusionLumRgbTables, MP_fusionTableKey(s),
                        [&](SLumRgbTables& t)
                        {
                            MP_fusionEachEntry(
                                [&](int i)
                                {
                                    // The factor 4 undoes the division by 4 in the plane. A
                                    // deviation of 7500 around a centre of luminance 20000 is
                                    // multiplied by about 3.266, giving index 24495; four times
                                    // 24495 / 65535 is about 1.495, close to the true ratio 30000
                                    // / 20000.
                                    t.deviation[i] = MP_pow(4.0f * MP_fusionEntryValue(i), s.bilateralpower);
                                    inverseAndDayNight(t.inverse.zero(), t.dayNight.data(), s, 1.0f, i);
                                });
                        });
    if (!spatial || !tables) return MP_OUTOFMEMORY;
    const SFusionSpatial S = MP_fusionSpatialView(*spatial);
    const float* Q = tables->deviation.data();
    const float* Pinv = tables->inverse.zero();
    const float* D = tables->dayNight.data();

    runWindowPass(
        width, height, s.radius, destination,
        [&](int x, int y)
        {
            const std::uint16_t* p = source + (std::int64_t(y) * width + x) * 3;
            // The window path takes the centre's luminance in floating point straight from the
            // source, while the neighbours' luminance comes from the plane as integers.
            const float lum = params->lumr * (float(p[0]) / 65535.0f) +
                              params->lumg * (float(p[1]) / 65535.0f) +
                              params->lumb * (float(p[2]) / 65535.0f);
            const float winv = 1.0f / (lum + MP_HDR_EPSILON);
            // The channel weights come from params and may sum to more than 1 or be negative, so
            // the index is clamped before it is used in a table difference.
            const int off = std::clamp(static_cast<int>(lum * 65535.0f), 0, 65535);
            float sum = 0.0f, tot = 0.0f;
            MP_fusionVisitWindow(x, y, width, height, s.radius, s.step, params,
                                 [&](int kx, int ky, int cx, int cy)
                                 {
                                     const SPair& n = plane[std::int64_t(cy) * width + cx];
                                     const float d = Pinv[off - n.lum] * MP_fusionSpatial(S, ky, kx);
                                     // For a black centre winv is about 1000, so the product can
                                     // far exceed the table; the cap sends such neighbours to the
                                     // last entry.
                                     const int k = std::min(static_cast<int>(winv * n.dev), 65535);
                                     sum += Q[k] * d;
                                     tot += d;
                                 });
            // The day-night factor is applied to the numerator alone, so it scales the mean and
            // does not cancel out against tot.
            return MP_fusionEncode(s.weight *
                                   (weightedMean(sum * (1.0f - std::fabs(s.daynight - lum)), tot)));
        },
        [&](int x, int y, const SFusionNeighbours& nb)
        {
            const SPair& c = plane[std::int64_t(y) * width + x];
            float sum = 0.0f, tot = 0.0f;
            for (std::int64_t i : nb.n)
            {
                const float d = Pinv[c.lum - plane[i].lum];
                // Pinv at the centre's own luminance index stands in for winv of the window path:
                // the same 1 / (luminance + epsilon), read from the table.
                const int k = std::min(static_cast<int>(plane[i].dev * Pinv[c.lum]), 65535);
                sum += Q[k] * d;
                tot += d;
            }
            return MP_fusionEncode(D[c.lum] * weightedMean(sum, tot));
        });
    return MP_SUCCESS;
}

// Rates differences between base-2 logarithms of powered luminance, so equal brightness ratios
// count alike in dark and bright areas, up to the wrap in powerIndex. The plane holds table
// results, so the tables are built first.
int MP_calcPixelHDRloglinear(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, MP_Params* params)
{
    struct SPair
    {
        float lp; // powered luminance
        float ll; // its base-2 logarithm
    };
    const SFusionSettings s = MP_fusionSettings(params, 1.999f);
    SPair* plane = MP_fusionScratch<SPair>(std::int64_t(width) * height);
    if (plane == nullptr) return MP_OUTOFMEMORY;
    const auto tables =
        MP_fusionTables(g_fusionLogLinearTables, MP_fusionTableKey(s),
                        [&](SLogLinearTables& t)
                        {
                            MP_fusionEachEntry(
                                [&](int i)
                                {
                                    t.powered[i] = MP_pow(MP_fusionEntryValue(i), s.globalev);
                                    // Reads the powered entry just written. Entry 0 becomes the
                                    // logarithm of zero, minus infinity, for a positive exponent;
                                    // the kernels rely on powerIndex or an isfinite test to cope
                                    // with it.
                                    t.logarithm[i] = kLn2Inverse * static_cast<float>(std::log(t.powered[i]));
                                });
                            const int threads = MP_thread_count > 1 ? MP_thread_count : 1;
                            // An exponent within 0.001 of 1 is treated as exactly 1, so the half
                            // million entries need a multiplication each and no power call.
                            const bool square = std::fabs(1.0f - s.bilateralpower) <= 0.001f;
                            MP_runBands(kLogPowerEntries, threads,
                                        [&](int first, int end)
                                        {
                                            const float k = 1.0f / 524287.0f;
                                            for (int a = first; a < end; ++a)
                                            {
                                                const float v = float(a) * k;
                                                // Entry a holds (v * v)^bilateralpower with v = a /
                                                // 524287. With an exponent of 1, entry 262142 gives
                                                // v of about 0.5 and a value of about 0.25. Each
                                                // entry depends on its own index alone, so the bands
                                                // can be filled in any order.
                                                t.power[std::size_t(a)] =
                                                    square ? v * v : MP_pow(v * v, s.bilateralpower);
                                            }
                                        });
                        });
    if (!tables) return MP_OUTOFMEMORY;
    const float* Lp = tables->powered.data();
    const float* Ll = tables->logarithm.data();
    const float* R = tables->power.data();
    const SFusionLum w = MP_fusionLumWeights(params, 16383.0f);
    MP_fusionEachPixel(width, height,
                       [&](std::int64_t i)
                       {
                           // The mask keeps the index inside the 16-bit tables.
                           const int l = MP_fusionLumIndex(source + i * 3, w) & 0xFFFF;
                           plane[i] = {Lp[l], Ll[l]};
                       });
    const auto spatial = MP_fusionSpatialTable(s.radius);
    if (!spatial) return MP_OUTOFMEMORY;
    const SFusionSpatial S = MP_fusionSpatialView(*spatial);

    auto finish = [&](float v)
    {
        // Takes the fourth root, which lifts small values: 0.0625 becomes 0.5. Clamping comes
        // first because a root needs a non-negative argument.
        const float root = std::sqrt(std::sqrt(clampUnitFusionNeighbourhood(v)));
        return MP_fusionEncode(root);
    };
    runWindowPass(
        width, height, s.radius, destination,
        [&](int x, int y)
        {
            const SPair& c = plane[std::int64_t(y) * width + x];
            float sum = 0.0f, tot = 0.0f;
            MP_fusionVisitWindow(x, y, width, height, s.radius, s.step, params,
                                 [&](int kx, int ky, int cx, int cy)
                                 {
                                     const SPair& n = plane[std::int64_t(cy) * width + cx];
                                     // The weight here uses the distance in powered luminance,
                                     // which is finite even for black pixels, whereas the compared
                                     // value uses the logarithms.
                                     const float dw =
                                         MP_fusionSpatial(S, ky, kx) / (std::fabs(c.lp - n.lp) + 0.001f);
                                     // A black pixel's difference reads entry 0, which is 0 for a
                                     // positive exponent. Its weight still enters tot, so in this
                                     // path black neighbours pull the mean down.
                                     sum += R[powerIndex(n.ll - c.ll)] * dw;
                                     tot += dw;
                                 });
            return finish(s.weight * weightedMean(sum * (1.0f - std::fabs(s.daynight - c.lp)), tot) * 150.0f);
        },
        [&](int x, int y, const SFusionNeighbours& nb)
        {
            const SPair& c = plane[std::int64_t(y) * width + x];
            float X = 0.0f, tot = 0.0f;
            for (std::int64_t i : nb.n)
            {
                // At radius 1 the logarithm difference serves both as the value looked up and as
                // the distance that weights it; no spatial weight is used.
                const float J = std::fabs(plane[i].ll - c.ll);
                // Two black pixels give infinity minus infinity, a NaN, and are skipped as well.
                // If all neighbours are skipped, tot stays 0 and weightedMean returns 0.
                if (!std::isfinite(J)) continue; // a black pixel beside a lit one carries no weight
                const float dw = 1.0f / (J + 0.001f);
                X += dw * R[powerIndex(J)];
                tot += dw;
            }
            return finish(weightedMean(X * ((1.0f - std::fabs(s.daynight - c.lp)) * s.weight * 150.0f), tot));
        });
    return MP_SUCCESS;
}

// Weights high powers of the luminance distance by inverse distance, then flattens the result with
// an eighth root. The luminance plane already contains the globalev power curve.
int MP_calcPixelHDRquadriclinear(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    std::uint16_t* lum = MP_fusionScratch<std::uint16_t>(std::int64_t(width) * height);
    if (lum == nullptr) return MP_OUTOFMEMORY;
    const auto tables = MP_fusionTables(
        g_fusionQuadricTables, MP_fusionTableKey(s),
        [&](SQuadricTables& t)
        {
            MP_fusionEachEntry(
                [&](int i)
                {
                    float* inverse = t.inverse.zero();
                    inverseAndDayNight(inverse, t.dayNight.data(), s, 150.0f, i);
                    // Needs inverse[i] from the call above, so these two steps must keep their
                    // order.
                    MP_fusionSetSigned(t.quartic.zero(), i,
                                       MP_pow(MP_fusionEntryValue(i), 4.0f * s.bilateralpower) * inverse[i]);
                    t.powered[i] = poweredEntry(i, s.globalev);
                });
        });
    const auto spatial = MP_fusionSpatialTable(s.radius);
    if (!tables || !spatial) return MP_OUTOFMEMORY;
    const float* Pinv = tables->inverse.zero();
    const float* Q4 = tables->quartic.zero();
    const float* D = tables->dayNight.data();
    // Can run only now: it reads the powered table, which the check above has shown to exist.
    poweredLuminancePlane(width, height, source, lum, tables->powered.data(),
                          MP_fusionLumWeights(params, 16384.0f));
    const SFusionSpatial S = MP_fusionSpatialView(*spatial);

    auto finish = [](float v)
    {
        // Three square roots make an eighth root, so 0.00390625 comes out as 0.5.
        float r = clampUnitFusionNeighbourhood(v);
        for (int k = 0; k < 3; ++k)
            r = std::sqrt(r);
        return MP_fusionEncode(r);
    };
    runWindowPass(
        width, height, s.radius, destination,
        [&](int x, int y)
        {
            const int c = lum[std::int64_t(y) * width + x];
            float sum = 0.0f, tot = 0.0f;
            MP_fusionVisitWindow(x, y, width, height, s.radius, s.step, params,
                                 [&](int kx, int ky, int cx, int cy)
                                 {
                                     const int d = c - lum[std::int64_t(cy) * width + cx];
                                     // The inverse distance multiplies Q4, which already has it as
                                     // a factor, and it also forms the divisor tot.
                                     const float a = MP_fusionSpatial(S, ky, kx) * Pinv[d];
                                     sum += Q4[d] * a;
                                     tot += a;
                                 });
            return finish(tot != 0.0f ? sum * (D[c] / tot) : 0.0f);
        },
        [&](int x, int y, const SFusionNeighbours& nb)
        {
            const int c = lum[std::int64_t(y) * width + x];
            float inv = 0.0f, q = 0.0f;
            for (std::int64_t i : nb.n)
            {
                inv += Pinv[c - lum[i]];
                q += Q4[c - lum[i]];
            }
            // Q4 divided by the sum of Pinv is a mean of x^(4 x bilateralpower) weighted by
            // inverse distance, because the inverse is already inside Q4. The direct neighbours
            // need no spatial weight here.
            return finish(inv != 0.0f ? D[c] / inv * q : 0.0f);
        });
    return MP_SUCCESS;
}

// Rates the distance in brightest sample plus the distance in saturation, weighted by spatial
// position and by closeness in luminance. It needs two planes at once, the value pairs in scratch
// memory and the luminance in a work buffer of its own.
int MP_calcPixelHDRsatlig(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, MP_Params* params)
{
    struct SPair
    {
        std::int32_t value;      // brightest sample
        std::int32_t saturation; // darkest / brightest x 65535
    };
    const SFusionSettings s = MP_fusionSettings(params);
    SPair* plane = MP_fusionScratch<SPair>(std::int64_t(width) * height);
    MP_WorkBuffer<std::uint16_t> lumBlock(std::int64_t(width) * height);
    if (plane == nullptr || !lumBlock) return MP_OUTOFMEMORY;
    std::uint16_t* lum = lumBlock.get();
    const SFusionLum w = MP_fusionLumWeights(params, 16384.0f);
    MP_fusionEachPixel(
        width, height,
        [&](std::int64_t i)
        {
            const std::uint16_t* p = source + i * 3;
            const int v = std::max({p[0], p[1], p[2]});
            const int m = std::min({p[0], p[1], p[2]});
            // Grey gives 65535 and a pixel with one sample at zero gives 0. Samples 200, 100 and
            // 50 give 50 / 200 = 0.25, stored as 16383. The test for v == 0 avoids dividing by
            // zero on black pixels.
            plane[i] = {v, v == 0 ? 0 : static_cast<std::int32_t>(float(m) / float(v) * 65535.0f)};
            lum[i] = static_cast<std::uint16_t>(MP_fusionLumIndex(p, w));
        });
    const auto tables =
        MP_fusionTables(g_fusionSatLigTables, MP_fusionTableKey(s),
                        [&](SSatLigTables& t)
                        {
                            MP_fusionEachEntry(
                                [&](int i)
                                {
                                    MP_fusionSetSigned(t.contrast.zero(), i,
                                                       MP_pow(MP_fusionEntryValue(i), s.bilateralpower));
                                    inverseAndDayNight(t.inverse.zero(), t.dayNight.data(), s, 10.0f, i);
                                });
                        });
    const auto spatial = MP_fusionSpatialTable(s.radius);
    if (!tables || !spatial) return MP_OUTOFMEMORY;
    const float* Ts = tables->contrast.zero();
    const float* Pinv = tables->inverse.zero();
    const float* D = tables->dayNight.data();
    const SFusionSpatial S = MP_fusionSpatialView(*spatial);

    auto finish = [](float v) { return MP_fusionEncode(std::sqrt(clampUnitFusionNeighbourhood(v))); };
    // Both fields lie within 0 to 65535, so their differences stay inside the signed table.
    auto contrast = [&](const SPair& n, const SPair& c)
    { return Ts[n.value - c.value] + Ts[n.saturation - c.saturation]; };
    runWindowPass(
        width, height, s.radius, destination,
        [&](int x, int y)
        {
            const std::int64_t ci = std::int64_t(y) * width + x;
            float sum = 0.0f, tot = 0.0f;
            MP_fusionVisitWindow(x, y, width, height, s.radius, s.step, params,
                                 [&](int kx, int ky, int cx, int cy)
                                 {
                                     const std::int64_t ni = std::int64_t(cy) * width + cx;
                                     const float a = MP_fusionSpatial(S, ky, kx) * Pinv[lum[ci] - lum[ni]];
                                     sum += a * contrast(plane[ni], plane[ci]);
                                     tot += a;
                                 });
            return finish(tot != 0.0f ? sum * (D[lum[ci]] / tot) : 0.0f);
        },
        [&](int x, int y, const SFusionNeighbours& nb)
        {
            const std::int64_t ci = std::int64_t(y) * width + x;
            float inv = 0.0f, num = 0.0f;
            for (std::int64_t i : nb.n)
            {
                const float d = Pinv[lum[ci] - lum[i]];
                inv += d;
                num += d * contrast(plane[i], plane[ci]);
            }
            // The direct neighbours share one spatial weight, s01, so it is factored out of the
            // loop sums.
            const float s00 = MP_fusionSpatial(S, 0, 0), s01 = MP_fusionSpatial(S, 0, 1);
            // The centre enters the divisor with its own weight, as in a window that includes it.
            // It adds nothing to the numerator, since its contrast with itself reads Ts[0] twice,
            // which is 0 for a positive exponent.
            const float den = s00 * Pinv[0] + s01 * inv;
            return finish(D[lum[ci]] * weightedMean(s01 * num, den));
        });
    return MP_SUCCESS;
}

// Adds a neighbour's entropy term to the tenth root of its luminance distance from the centre,
// raises the sum to bilateralpower through a table, and averages with spatial and inverse-distance
// weights.
int MP_calcPixelHDRlumentropy(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    std::uint16_t* lum = MP_fusionScratch<std::uint16_t>(std::int64_t(width) * height);
    if (lum == nullptr) return MP_OUTOFMEMORY;
    const auto tables = MP_fusionTables(
        g_fusionLumEntropyTables, MP_fusionTableKey(s),
        [&](SLumEntropyTables& t)
        {
            MP_fusionEachEntry(
                [&](int i)
                {
                    const float x = MP_fusionEntryValue(i);
                    MP_fusionSetSigned(t.rooted.zero(), i, MP_pow(x, 0.1f));
                    // Computes -x * log2(x * 0.999 + 0.001). The offset keeps the logarithm finite
                    // at x = 0, where the entry is 0; the entry is also about 0 at x = 1, and
                    // about 0.499 at x = 0.5.
                    t.entropy[i] = -(kLn2Inverse * (static_cast<float>(std::log(x * 0.999f + 0.001f)) * x));
                    // Entry i stands for the argument 2x, matching the index scale in the pb
                    // lambda further down.
                    t.powered[i] = MP_pow(2.0f * x, s.bilateralpower);
                    inverseAndDayNight(t.inverse.zero(), t.dayNight.data(), s, 1.0f, i);
                    t.luminance[i] = poweredEntry(i, s.globalev);
                });
        });
    const auto spatial = MP_fusionSpatialTable(s.radius);
    if (!tables || !spatial) return MP_OUTOFMEMORY;
    const float* Pw = tables->rooted.zero();
    const float* H = tables->entropy.data();
    const float* Pb = tables->powered.data();
    const float* Pinv = tables->inverse.zero();
    const float* D = tables->dayNight.data();
    poweredLuminancePlane(width, height, source, lum, tables->luminance.data(),
                          MP_fusionLumWeights(params, 16384.0f));
    const SFusionSpatial S = MP_fusionSpatialView(*spatial);

    // Maps e from 0 to 2 onto 0 to 65535, so Pb returns e^bilateralpower: e = 1 reads entry 32767,
    // whose argument is 0.99998. Callers must cap e at 2 first, because the mask would wrap a
    // larger index round to the low entries.
    auto pb = [&](float e) { return Pb[static_cast<int>(e * 32767.5f) & 0xFFFF]; };
    runWindowPass(
        width, height, s.radius, destination,
        [&](int x, int y)
        {
            const int c = lum[std::int64_t(y) * width + x];
            float sum = 0.0f, tot = 0.0f;
            MP_fusionVisitWindow(x, y, width, height, s.radius, s.step, params,
                                 [&](int kx, int ky, int cx, int cy)
                                 {
                                     const int n = lum[std::int64_t(cy) * width + cx];
                                     const float a = MP_fusionSpatial(S, ky, kx) * Pinv[c - n];
                                     const float e = std::clamp(H[n] + Pw[c - n], 0.0f, 2.0f);
                                     sum += pb(e) * a;
                                     tot += a;
                                 });
            // The day-night distance is taken in 16-bit integer steps here, while the radius 1
            // path reads the same kind of factor, with s.weight included, from D.
            const int u = static_cast<int>(s.daynight * 65535.0f) - c;
            return MP_fusionEncode(s.weight *
                                   weightedMean(sum * (1.0f - float(std::abs(u)) / 65535.0f), tot));
        },
        [&](int x, int y, const SFusionNeighbours& nb)
        {
            const int c = lum[std::int64_t(y) * width + x];
            const float s00 = MP_fusionSpatial(S, 0, 0), s01 = MP_fusionSpatial(S, 0, 1);
            float inv = 0.0f, num = 0.0f;
            for (std::int64_t i : nb.n)
            {
                const int n = lum[i];
                inv += Pinv[c - n];
                num += Pinv[c - n] * pb(std::min(H[n] + Pw[c - n], 2.0f));
            }
            const float den = s00 * Pinv[0] + s01 * inv;
            // Unlike a pure contrast, the centre has a value of its own, its entropy H[c], so it
            // must be added to the numerator with the same weight s00 * Pinv[0] that it has in the
            // divisor.
            const float all = s00 * Pinv[0] * pb(std::min(H[c] + Pw[0], 2.0f)) + s01 * num;
            return MP_fusionEncode(D[c] * weightedMean(all, den));
        });
    return MP_SUCCESS;
}
