#pragma once
// What the fusion drivers share: the weight encoding, the settings derived from the
// parameter rows, the luminance index in 14-bit fixed point, the three band cuts and the
// tables of a run. A run's tables are built once for the values that shape them and only
// read afterwards: the run holds them for as long as its passes read them, and a run on
// another thread with other controls builds its own.

#include "engine/MP_BandRunner.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Math.h"
#include "engine/MP_Params.h"
#include "engine/MP_State.h"
#include "engine/MP_TableCache.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

inline constexpr float MP_HDR_MUL = 65534.0f;
inline constexpr float MP_HDR_ADD = 1.0f;
inline constexpr int MP_MAX_HDR_KERNELSIZE = 50;

// The value of entry i of a 65536-entry table over 0..1.
inline float MP_fusionEntryValue(int i)
{
    return static_cast<float>(i * (1.0 / 65535.0));
}
inline constexpr float MP_HDR_WEIGHT_POWER = 3.0f;
inline constexpr float MP_HDR_EPSILON = 0.001f;
inline constexpr float MP_INV65535 = 1.0f / 65535.0f;

// trunc(v x 65534 + 1) of v limited to 0..1; NaN counts as 0.
inline std::uint16_t MP_fusionEncode(float v)
{
    if (!(v > 0.0f)) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    return static_cast<std::uint16_t>(v * MP_HDR_MUL + MP_HDR_ADD);
}

// The values a driver derives from its controls (the family's shared row layout,
// MP_Controls::FusionWeightControls).
struct SFusionSettings
{
    int kernelsize = 0;         // trunc(radius x 50 x preview scale x kernel multiplier)
    int step = 1;               // loop step of that size
    int radius = 1;             // kernelsize rounded down to the step, 1 to 500
    float bilateralpower = 0.f; // (1 - halo) x factor + 0.001
    float weight = 0.f;         // (2 x weight)^3
    float daynight = 0.f;       // dayNight
    float globalev = 0.f;       // exponent
};
SFusionSettings MP_fusionSettings(const MP_Params* params, float bilateralFactor = 1.99f);

// Integer luminance weights trunc(lum x scale) (scale 16383 or 16384).
struct SFusionLum
{
    int r, g, b;
};
SFusionLum MP_fusionLumWeights(const MP_Params* params, float scale);

// (R wR + G wG + B wB) >> 14, kept inside 0..65535 (weights summing above 1 would leave it).
inline int MP_fusionLumIndex(const std::uint16_t* p, SFusionLum w)
{
    const std::int64_t v =
        (std::int64_t(p[0]) * w.r + std::int64_t(p[1]) * w.g + std::int64_t(p[2]) * w.b) >> 14;
    return v < 0 ? 0 : (v > 65535 ? 65535 : static_cast<int>(v));
}

// The engine scratch as `count` elements of T; null when it cannot be had.
template <class T> T* MP_fusionScratch(std::int64_t count)
{
    return static_cast<T*>(MP_GetBuffer(static_cast<std::uint64_t>(count) * sizeof(T)));
}

// ---- Band cuts -----------------------------------------------------------------------
// Output pass: waves of about 64 rows a band, a wait after each wave.
template <class F> void MP_fusionOutputPass(int height, F&& fn)
{
    MP_FrameRunRowPassesWith(height, 0, fn);
}
// Preparatory pass over rows: one wave of MP_thread_count x MP_jobs_per_thread bands.
template <class F> void MP_fusionRowPass(int height, F&& fn)
{
    MP_runBands(height, MP_FrameBandCount(), fn);
}
// Table pass over the 65,536 entries, one range per thread.
template <class F> void MP_fusionTablePass(F&& fn)
{
    MP_runTableBands(MP_thread_count > 1 ? MP_thread_count : 1, fn);
}

// ---- Tables ----------------------------------------------------------------------------
// Tables over the 16-bit range. An unsigned table holds entries 0..65535; a signed one
// -65536..65535, entry 0 at element MP_FUSION_SIGNED_ZERO.
inline constexpr int MP_FUSION_ENTRIES = 65536;
inline constexpr int MP_FUSION_SIGNED_ZERO = 65536;
template <class T> using SFusionTable = std::array<T, MP_FUSION_ENTRIES>;
template <class T> struct SFusionSignedTable
{
    std::array<T, 2 * MP_FUSION_ENTRIES> entries;
    T* zero() { return entries.data() + MP_FUSION_SIGNED_ZERO; }
    const T* zero() const { return entries.data() + MP_FUSION_SIGNED_ZERO; }
};

// A signed table: entry i is also stored at -1 - i, so entry -k holds entry k - 1.
template <class T> inline void MP_fusionSetSigned(T* zero, int i, T v)
{
    zero[i] = v;
    zero[-1 - i] = v;
}

// What shapes a kernel's tables: the derived settings and one value of the kernel's own,
// by their bits.
struct SFusionTableKey
{
    std::uint32_t bilateralpower = 0, weight = 0, daynight = 0, globalev = 0, extra = 0;
    bool operator==(const SFusionTableKey&) const = default;
};
inline SFusionTableKey MP_fusionTableKey(const SFusionSettings& s, float extra = 0.0f)
{
    return {MP_tableKeyBits(s.bilateralpower), MP_tableKeyBits(s.weight), MP_tableKeyBits(s.daynight),
            MP_tableKeyBits(s.globalev), MP_tableKeyBits(extra)};
}

// The last two table sets of one kernel: a series runs its kernel once per picture with
// the same controls, and a preview and the whole picture share them.
template <class Tables> using MP_FusionTableCache = MP_TableCache<SFusionTableKey, Tables, 2>;

// fn(i) for every entry i of a table, in the table pass.
template <class F> void MP_fusionEachEntry(F&& fn)
{
    MP_fusionTablePass(
        [&](int first, int end)
        {
            for (int i = first; i < end; ++i)
                fn(i);
        });
}

// The tables kept for `key`, or the ones build(tables) fills (kept for the next run); null
// when there is no memory for them.
template <class Tables, class Build>
std::shared_ptr<const Tables> MP_fusionTables(MP_FusionTableCache<Tables>& cache, const SFusionTableKey& key,
                                              Build&& build)
{
    return cache.get(key,
                     [&]() -> std::shared_ptr<const Tables>
                     {
                         std::shared_ptr<Tables> tables(new (std::nothrow) Tables);
                         if (!tables) return nullptr;
                         build(*tables);
                         return tables;
                     });
}

// The spatial weights S[ky][kx] of a window of the given radius, in whole rows of the
// offsets -500..500: for |ky|, |kx| <= radius the exponential table at
// min(trunc(float(1 / r²) x (ky² + kx²)), 65535), 0 in the columns beyond the radius that
// the shape table still reaches (its half widths are odd and the radius is cut down to the
// loop step, so a window may reach past the radius).
inline constexpr int MP_FUSION_SPATIAL_STRIDE = 2 * MP_MAX_KERNEL_HEIGHT + 1;
struct SFusionSpatialTable
{
    std::unique_ptr<float[]> storage;
    const float* centre = nullptr; // S[0][0]
};
// The table of `radius`, kept for the next run with the same radius; null when there is
// no memory for it.
std::shared_ptr<const SFusionSpatialTable> MP_fusionSpatialTable(int radius);

// A run's view of its spatial table.
struct SFusionSpatial
{
    const float* centre;
};
inline SFusionSpatial MP_fusionSpatialView(const SFusionSpatialTable& t)
{
    return {t.centre};
}
inline float MP_fusionSpatial(SFusionSpatial s, int ky, int kx)
{
    return s.centre[ky * MP_FUSION_SPATIAL_STRIDE + kx];
}

// The kernel window of (x, y): rows within radius, in each row the columns within the
// shape table's half width lx; with `step` the ranges start at their lower bound and
// advance by the step. visit(kx, ky, column, row).
template <class Visit>
inline void MP_fusionVisitWindow(int x, int y, int width, int height, int radius, int step,
                                 const MP_Params* params, Visit&& visit)
{
    const int ky0 = -radius > -y ? -radius : -y;
    const int ky1 = radius < height - 1 - y ? radius : height - 1 - y;
    for (int ky = ky0; ky <= ky1; ky += step)
    {
        int l = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        l = l < 0 ? 0 : (l > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : l);
        const int kx0 = -l > -x ? -l : -x;
        const int kx1 = l < width - 1 - x ? l : width - 1 - x;
        for (int kx = kx0; kx <= kx1; kx += step)
            visit(kx, ky, x + kx, y + ky);
    }
}

// Index of the four direct neighbours (above, below, left, right) moved back into the image.
struct SFusionNeighbours
{
    std::int64_t n[4];
};
inline SFusionNeighbours MP_fusionNeighbours(int x, int y, int width, int height)
{
    const int up = y > 0 ? y - 1 : 0, down = y < height - 1 ? y + 1 : height - 1;
    const int left = x > 0 ? x - 1 : 0, right = x < width - 1 ? x + 1 : width - 1;
    return {{std::int64_t(up) * width + x, std::int64_t(down) * width + x, std::int64_t(y) * width + left,
             std::int64_t(y) * width + right}};
}

// Sums over the kernel window, every row and column: for each pixel x of row y, sum[x]
// receives the sum of plane values and count[x] the number of pixels of its window. Each
// window row is a running sum along the row (add the entering, subtract the leaving value).
template <class Acc, class T>
void MP_fusionWindowRowSums(const T* plane, int width, int height, int y, int radius, const MP_Params* params,
                            Acc* sum, int* count)
{
    for (int x = 0; x < width; ++x)
    {
        sum[x] = Acc(0);
        count[x] = 0;
    }
    const int ky0 = -radius > -y ? -radius : -y;
    const int ky1 = radius < height - 1 - y ? radius : height - 1 - y;
    for (int ky = ky0; ky <= ky1; ++ky)
    {
        int l = params->lx[MP_MAX_KERNEL_HEIGHT + ky];
        l = l < 0 ? 0 : (l > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : l);
        const T* row = plane + std::int64_t(y + ky) * width;
        Acc s = Acc(0);
        for (int i = 0; i <= l && i < width; ++i)
            s += Acc(row[i]);
        for (int x = 0; x < width; ++x)
        {
            sum[x] += s;
            const int lo = x - l > 0 ? x - l : 0;
            const int hi = x + l < width - 1 ? x + l : width - 1;
            count[x] += hi - lo + 1;
            if (x + 1 + l < width) s += Acc(row[x + 1 + l]);
            if (x - l >= 0) s -= Acc(row[x - l]);
        }
    }
}

// fn(i) for every pixel index i: in the bands of the preparatory pass, or in the waves of
// the output pass.
template <class F> void MP_fusionEachPixel(int width, int height, F&& fn)
{
    MP_fusionRowPass(height,
                     [&](int y0, int y1)
                     {
                         const std::int64_t end = std::int64_t(y1) * width;
                         for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                             fn(i);
                     });
}
template <class F> void MP_fusionEachPixelOut(int width, int height, F&& fn)
{
    MP_fusionOutputPass(height,
                        [&](int y0, int y1)
                        {
                            const std::int64_t end = std::int64_t(y1) * width;
                            for (std::int64_t i = std::int64_t(y0) * width; i < end; ++i)
                                fn(i);
                        });
}

// The plane of luminance indices (weights w) of every pixel, in the preparatory pass.
inline void MP_fusionLuminancePlane(int width, int height, const std::uint16_t* source, std::uint16_t* plane,
                                    SFusionLum w)
{
    MP_fusionEachPixel(width, height,
                       [&](std::int64_t i)
                       { plane[i] = static_cast<std::uint16_t>(MP_fusionLumIndex(source + i * 3, w)); });
}
