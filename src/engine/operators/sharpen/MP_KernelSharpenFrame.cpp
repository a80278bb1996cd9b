#include "engine/operators/sharpen/MP_KernelSharpenFrame.h"

#include "engine/MP_Blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int MP_kernelSharpenBandCount()
{
    // At least one band, even when the thread count or jobs per thread is zero; 8 threads with 4
    // jobs each give 32 bands.
    return std::max(1, MP_thread_count * MP_jobs_per_thread);
}

void MP_fillSqrtMixCurve(float* curve, float k)
{
    MP_runTableBands(std::max(1, MP_thread_count),
                     [&](int first, int end)
                     {
                         for (int i = first; i < end; ++i)
                             curve[i] = (1.0f - k) + k * std::sqrt(static_cast<float>(i) / 65535.0f);
                     });
}

void SSharpenKernel::finish()
{
    const int r = radius;
    // j0 and j1 start crossed, so the first row that has weights sets both through the min and max
    // below.
    j0 = r + 1;
    j1 = -r - 1;
    total = 0;
    tapDx.clear();
    tapW.clear();
    for (int dy = -r; dy <= r; ++dy)
    {
        const int row = dy + MP_SHARPEN_R;
        // first > last marks a row with no positive weight; such a row adds nothing to j0, j1 or
        // total.
        first[row] = r;
        last[row] = -r;
        rowSum[row] = 0;
        // A row's taps are the range [tapBegin[row], tapBegin[row + 1]), so the next row's start
        // closes this one.
        tapBegin[row] = static_cast<int>(tapDx.size());
        for (int dx = -r; dx <= r; ++dx)
        {
            const int w = at(dy, dx);
            // Zero and negative weights are dropped, so they never reach the taps, rowSum or
            // total.
            if (w <= 0) continue;
            first[row] = std::min(first[row], dx);
            last[row] = std::max(last[row], dx);
            rowSum[row] += w;
            tapDx.push_back(dx);
            tapW.push_back(w);
        }
        if (first[row] <= last[row])
        {
            j0 = std::min(j0, dy);
            j1 = std::max(j1, dy);
            total += rowSum[row];
        }
    }
    // End marker for row r, which keeps tapBegin[row + 1] valid for the last row.
    tapBegin[r + 1 + MP_SHARPEN_R] = static_cast<int>(tapDx.size());
    // With no weight anywhere, j0 > j1 stays true, so every loop over dy in j0..j1 runs zero
    // times.
    if (j0 > j1) j0 = r, j1 = -r;
}

namespace
{
// The gain rule applied to pixel (x, y) from its footprint sums.
inline void applyGain(const SSharpenGainPass& pass, int x, int y, float S, float W)
{
    // 64-bit index, so y x width cannot overflow on large frames; image holds three interleaved
    // samples per pixel.
    const std::int64_t at = std::int64_t(y) * pass.width + x;
    const float m = pass.curve[pass.detail[at]];
    const float G = MP_kernelSharpenGain(S, W, pass.plane[at], m, pass.strength, pass.protection);
    std::uint16_t* px = pass.image + at * 3;
    if (pass.channel < 0)
        for (int c = 0; c < 3; ++c)
            px[c] = MP_kernelSharpenScale(px[c], G);
    else
        px[pass.channel] = MP_kernelSharpenScale(px[pass.channel], G);
}

inline bool interiorRow(int y, int height)
{
    // Uses the table radius R and not the kernel's radius, so it errs towards the cut path.
    return y > MP_SHARPEN_R && y < height - MP_SHARPEN_R;
}

// One pixel with its footprint cut at the image's borders (whole rows and spans inside it).
void gainPixel(const SSharpenGainPass& pass, int x, int y, bool intSum)
{
    const SSharpenKernel& k = *pass.kernel;
    const int W = pass.width, H = pass.height;
    // In channel mode a zero sample would scale to zero anyway, so the pixel is skipped.
    if (pass.channel >= 0 && pass.image[(std::int64_t(y) * W + x) * 3 + pass.channel] == 0) return;
    const bool interior = interiorRow(y, H) && x > MP_SHARPEN_R && x < W - MP_SHARPEN_R;
    std::uint32_t isum = 0;
    float fsum = 0.0f;
    std::int64_t wsum = 0;
    // Kernel rows are clipped to the picture: with y = 2 and j0 = -5, dyA = -2, so row 0 is the
    // first row read.
    const int dyA = std::max(k.j0, -y), dyB = std::min(k.j1, H - 1 - y);
    for (int dy = dyA; dy <= dyB; ++dy)
    {
        const int row = dy + MP_SHARPEN_R;
        if (k.first[row] > k.last[row]) continue;
        const std::uint16_t* p = pass.plane + std::int64_t(y + dy) * W + x;
        std::uint32_t acc = 0;
        const int t0 = k.tapBegin[row], t1 = k.tapBegin[row + 1];
        if (interior)
        {
            for (int t = t0; t < t1; ++t)
                acc += std::uint32_t(k.tapW[t]) * p[k.tapDx[t]];
            // No tap is cut here, so the row's whole weight sum is added in one step.
            wsum += k.rowSum[row];
        }
        else
        {
            // Taps falling left of column 0 or right of W - 1 are skipped, and so are their
            // weights. W then holds only the weights actually used.
            const int dxA = -x, dxB = W - 1 - x;
            for (int t = t0; t < t1; ++t)
            {
                const int dx = k.tapDx[t];
                if (dx < dxA || dx > dxB) continue;
                acc += std::uint32_t(k.tapW[t]) * p[dx];
                wsum += k.tapW[t];
            }
        }
        // intSum holds only when total <= 65535, so isum stays below 65535 x 65535 < 2^32;
        // otherwise rows are added as floats.
        if (intSum)
            isum += acc;
        else
            fsum += static_cast<float>(acc);
    }
    applyGain(pass, x, y, intSum ? static_cast<float>(isum) : fsum, static_cast<float>(wsum));
}

// The columns whose footprint stays inside the image, kGainChunk of them at a time: for each kernel row
// every tap's weight times the chunk's run of that plane row, added into sums held in
// registers, so each row's sum is an exact integer (it stays below 2^31: at most 2R + 1
// weights of 255 times 65535) and the rows are added, as integers or, for totals above
// 65535, as floats, in the same order as for a single pixel. Compiled once for the baseline
// and once for AVX2, chosen by the processor; the operations per column are the same.
#define SHARPEN_INLINE [[gnu::always_inline]] inline
#define SHARPEN_CLONES __attribute__((target_clones("avx2", "default")))

constexpr int kGainChunk = 32;
using VGainU32 = std::uint32_t __attribute__((vector_size(32)));
using VGainI32 = std::int32_t __attribute__((vector_size(32)));
using VGainU16 = std::uint16_t __attribute__((vector_size(16)));
using VGainF32 = float __attribute__((vector_size(32)));

// The footprint sums of the chunk starting at `base` (the plane at the chunk's first pixel)
// over the kernel rows dyA..dyB.
template <bool IntSum>
SHARPEN_INLINE void gainChunkSums(const SSharpenKernel& k, const std::uint16_t* base, std::int64_t W, int dyA,
                                  int dyB, float* sums)
{
    // Four vectors of eight 32-bit lanes cover the 32 columns of a chunk.
    constexpr int V = kGainChunk / 8;
    VGainU32 itot[V] = {};
    VGainF32 ftot[V] = {};
    for (int dy = dyA; dy <= dyB; ++dy)
    {
        const int r = dy + MP_SHARPEN_R;
        const int t0 = k.tapBegin[r], t1 = k.tapBegin[r + 1];
        if (t0 == t1) continue;
        const std::uint16_t* p = base + std::int64_t(dy) * W;
        VGainU32 acc[V] = {};
        for (int t = t0; t < t1; ++t)
        {
            const std::uint32_t w = static_cast<std::uint32_t>(k.tapW[std::size_t(t)]);
            const std::uint16_t* q = p + k.tapDx[std::size_t(t)];
            for (int v = 0; v < V; ++v)
            {
                VGainU16 samples;
                // memcpy gives an unaligned load; q moves by tap offsets, so it has no alignment.
                std::memcpy(&samples, q + 8 * v, sizeof samples);
                acc[v] += w * __builtin_convertvector(samples, VGainU32);
            }
        }
        for (int v = 0; v < V; ++v)
        {
            if constexpr (IntSum)
                itot[v] += acc[v];
            else
                ftot[v] += __builtin_convertvector((VGainI32)acc[v], VGainF32);
        }
    }
    for (int v = 0; v < V; ++v)
        for (int i = 0; i < 8; ++i)
            sums[8 * v + i] = IntSum ? static_cast<float>(itot[v][i]) : ftot[v][i];
}

using VGainF64 = double __attribute__((vector_size(64)));
using VGainU64 = std::uint64_t __attribute__((vector_size(64)));

// MP_kernelSharpenGain lane by lane for the 8 pixels from `at` with footprint sums S and
// weight sum W: the same operations in the same order, so every gain is the same.
SHARPEN_INLINE void gainLanes(const SSharpenGainPass& pass, std::int64_t at, const float* S, float W,
                              float* out)
{
    VGainI32 v;
    VGainF32 m, sums;
    for (int i = 0; i < 8; ++i)
    {
        v[i] = pass.plane[at + i];
        m[i] = pass.curve[pass.detail[at + i]];
    }
    std::memcpy(&sums, S, sizeof sums);
    const float M = pass.strength, c = pass.protection;
    const VGainF32 ratio = sums / (W * __builtin_convertvector(v + 1, VGainF32));
    const VGainF32 g = (1.0f - m) + m * (1.0f - (ratio - 1.0f) * M);
    const VGainF64 d = __builtin_convertvector(v, VGainF64) * MP_SAMPLE_FAST_SCALE *
                       __builtin_convertvector(g - 1.0f, VGainF64);
    // fabs: the sign bit cleared.
    VGainU64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    bits &= 0x7FFFFFFFFFFFFFFFull;
    VGainF64 magnitude;
    std::memcpy(&magnitude, &bits, sizeof bits);
    VGainF32 q = __builtin_convertvector(1.0 - magnitude, VGainF32);
    for (int k = 0; k < 4; ++k)
        q = q * q;
    q = (1.0f - c) + c * q;
    const VGainF32 G = q * g + (1.0f - q);
    const VGainF32 zero = {};
    const VGainF32 kept = G > 0.0f ? G : zero;
    std::memcpy(out, &kept, sizeof kept);
}

// MP_kernelSharpenScale on 8 samples with their gains.
SHARPEN_INLINE void scaleLanes(float* samples, const float* gains)
{
    VGainF32 s, G;
    std::memcpy(&s, samples, sizeof s);
    std::memcpy(&G, gains, sizeof G);
    const VGainF32 t = G * s;
    const VGainF32 zero = {}, top = zero + 65535.0f;
    const VGainF32 clipped = t >= 65535.0f ? top : t;
    const VGainF32 kept = t > 0.0f ? clipped : zero;
    const VGainF32 whole = __builtin_convertvector(__builtin_convertvector(kept, VGainI32), VGainF32);
    std::memcpy(samples, &whole, sizeof whole);
}

// The gains of a chunk's pixels applied to its samples (all three for the luminance, one
// channel's otherwise).
SHARPEN_INLINE void applyChunkGains(const SSharpenGainPass& pass, std::int64_t at, const float* gains)
{
    std::uint16_t* px = pass.image + at * 3;
    if (pass.channel < 0)
    {
        float samples[3 * kGainChunk], spread[3 * kGainChunk];
        for (int i = 0; i < 3 * kGainChunk; ++i)
        {
            samples[i] = static_cast<float>(px[i]);
            spread[i] = gains[i / 3];
        }
        for (int i = 0; i < 3 * kGainChunk; i += 8)
            scaleLanes(samples + i, spread + i);
        for (int i = 0; i < 3 * kGainChunk; ++i)
            px[i] = static_cast<std::uint16_t>(samples[i]);
        return;
    }
    float samples[kGainChunk];
    for (int i = 0; i < kGainChunk; ++i)
        samples[i] = static_cast<float>(px[3 * i + pass.channel]);
    for (int i = 0; i < kGainChunk; i += 8)
        scaleLanes(samples + i, gains + i);
    for (int i = 0; i < kGainChunk; ++i)
        px[3 * i + pass.channel] = static_cast<std::uint16_t>(samples[i]);
}

SHARPEN_CLONES void gainChunks(const SSharpenGainPass& pass, int y, int x0, int chunks, int dyA, int dyB,
                               bool intSum, float weights)
{
    const SSharpenKernel& k = *pass.kernel;
    const std::int64_t W = pass.width;
    for (int c = 0; c < chunks; ++c)
    {
        const int x = x0 + c * kGainChunk;
        const std::uint16_t* base = pass.plane + std::int64_t(y) * W + x;
        float sums[kGainChunk];
        if (intSum)
            gainChunkSums<true>(k, base, W, dyA, dyB, sums);
        else
            gainChunkSums<false>(k, base, W, dyA, dyB, sums);
        // A zero sample stays zero whatever its gain, so every sample takes the gain rule.
        const std::int64_t at = std::int64_t(y) * W + x;
        float gains[kGainChunk];
        for (int i = 0; i < kGainChunk; i += 8)
            gainLanes(pass, at + i, sums + i, weights, gains + i);
        applyChunkGains(pass, at, gains);
    }
}
} // namespace

void MP_kernelSharpenGainRows(const SSharpenGainPass& pass, int y0, int y1, int b, int n, bool grouped)
{
    const int W = pass.width;
    const bool intSum = pass.kernel->total <= 65535;
    if (!grouped)
    {
        const bool geometry = pass.params != nullptr && pass.params->geometry_needed != 0;
        for (int y = y0; y < y1; ++y)
            for (int x = b; x < W; x += n)
            {
                if (geometry && MP_calcGeometryMethodOpacity(x, y, W, pass.height, pass.geometryRow, pass.params) <
                                    0.001f)
                    continue;
                gainPixel(pass, x, y, intSum);
            }
        return;
    }
    // The task's share of the rows: the columns whose footprint (the kernel's radius) no side
    // cuts in chunks, the rest pixel by pixel.
    const int ya = y0 + static_cast<int>(std::int64_t(y1 - y0) * b / n);
    const int yb = y0 + static_cast<int>(std::int64_t(y1 - y0) * (b + 1) / n);
    const SSharpenKernel& k = *pass.kernel;
    const int x0 = std::clamp(k.radius, 0, MP_SHARPEN_R);
    const int chunks = std::max(0, W - 2 * x0) / kGainChunk;
    const int xe = x0 + chunks * kGainChunk;
    for (int y = ya; y < yb; ++y)
    {
        if (chunks == 0)
        {
            for (int x = 0; x < W; ++x)
                gainPixel(pass, x, y, intSum);
            continue;
        }
        const int dyA = std::max(k.j0, -y), dyB = std::min(k.j1, pass.height - 1 - y);
        std::int64_t weights = 0;
        for (int dy = dyA; dy <= dyB; ++dy)
            weights += k.rowSum[dy + MP_SHARPEN_R];
        for (int x = 0; x < x0; ++x)
            gainPixel(pass, x, y, intSum);
        gainChunks(pass, y, x0, chunks, dyA, dyB, intSum, static_cast<float>(weights));
        for (int x = xe; x < W; ++x)
            gainPixel(pass, x, y, intSum);
    }
}

void MP_kernelSharpenClosingBlend(int width, int height, const std::uint16_t* saved, std::uint16_t* image,
                                  const MP_Params* params, int geometryRow)
{
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, saved, image, params, geometryRow - 1);
    // Returns when nothing would change, leaving image as it is.
    if (!MP_FrameBlendNeeded(job, params)) return;
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                         MP_FrameBlendPixel<EFrameSamples::Fast>(
                                             job, params, geometryRow, x, y,
                                             [&](MP_float3) {
                                                 // The layer pixel is the sharpened value already in
                                                 // image; the lambda ignores its argument.
                                                 return MP_FrameReadPixel<EFrameSamples::Fast>(
                                                     image + (std::int64_t(y) * width + x) * 3);
                                             });
                             });
}

std::vector<int> MP_kernelSharpenRadii(float r0, float d, int width, int height)
{
    std::vector<int> radii;
    // NaN gives 0 and anything above R gives R; for example, r0 = 80 becomes 50.
    if (!(r0 <= static_cast<float>(MP_SHARPEN_R))) r0 = r0 > 0.0f ? static_cast<float>(MP_SHARPEN_R) : 0.0f;
    float r = r0;
    int previous = -1;
    for (;;)
    {
        const int i = static_cast<int>(r);
        // Each radius is capped at a quarter of the width and of the height.
        if (i > 0 && i != previous) radii.push_back(std::min({i, width / 4, height / 4}));
        const float next = r * d;
        // A factor of 1 or more would never let the radius fall below 1.4.
        if (!(next >= 1.4f) || !(next < r)) break;
        // Consecutive steps that truncate to the same radius, such as 2.9 and 2.1, add only one
        // pass.
        previous = i;
        r = next;
    }
    return radii;
}

#undef SHARPEN_INLINE
#undef SHARPEN_CLONES
