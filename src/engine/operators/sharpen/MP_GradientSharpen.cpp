// GradientSharpen: pushes every pixel away from the mean of two short lines through it, one
// along the gradient of a blurred luminance plane and one across it, weighted by the local
// detail and held back where the luminance departs far from the source's; a last step can
// keep the source's hue. Runs on the geometry frame's work image and blend paths.

#include "engine/operators/geometry/MP_GeometryKernels.h"
#include "engine/operators/sharpen/MP_Sharpen.h"

#include "engine/MP_Blur.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

#include <algorithm>
#include <cmath>

namespace
{
// The geometry frame's per-pixel work: colour computes the sharpened colour of one source pixel,
// and plain stores it as three samples.
struct SGradientSharpen
{
    struct Job : MP_GeometryJob
    {
        // Set to 1..1001 by MP_calcPixelGradientSharpen; the gradient half-window is max(1, reach
        // / 2).
        int reach = 1;                 // K
        float amount = 0.0f;           // A
        float protection = 0.0f;       // M
        float detailDependence = 0.0f; // N
        float hueKeeping = 0.0f;       // O
        float lum[3] = {0.2125f, 0.7154f, 0.0721f};
        // Unblurred luminance of the source, read for local detail and for luminance protection.
        const std::uint16_t* plane = nullptr;  // P
        const std::uint32_t* prefix = nullptr; // row prefix sums of the blurred plane Q
    };
    static constexpr int geometryRow = MP_Controls::GradientSharpen::geometry.row;
    static constexpr bool polar = false;

    static float unit(int v) { return static_cast<float>(double(v) * MP_SAMPLE_FAST_SCALE); }

    static MP_float3 colour(const Job& job, int x, int y)
    {
        const int W = job.width, H = job.height;
        const std::int64_t at = std::int64_t(y) * W + x;
        const std::uint16_t* px = job.source + at * 3;
        const float R = unit(px[0]), G = unit(px[1]), B = unit(px[2]);

        // The gradient of the blurred plane over the window, from its row prefix sums.
        const int r = std::max(1, job.reach / 2);
        // The window is clipped at the image edges, so it can be uneven around the pixel.
        const int dxA = std::max(-r, -x), dxB = std::min(r, W - 1 - x);
        const int dyA = std::max(-r, -y), dyB = std::min(r, H - 1 - y);
        const std::uint32_t* centreRow = job.prefix + std::int64_t(y) * (W + 1);
        // c is the centre value: row[x + 1] - row[x] recovers one entry from prefix sums.
        const std::int64_t c = std::int64_t(centreRow[x + 1]) - centreRow[x];
        std::int64_t gx = 0, gy = 0;
        for (int dy = dyA; dy <= dyB; ++dy)
        {
            const std::uint32_t* row = job.prefix + std::int64_t(y + dy) * (W + 1);
            const std::int64_t left = std::int64_t(row[x]) - row[x + dxA];
            const std::int64_t right = std::int64_t(row[x + dxB + 1]) - row[x + 1];
            // Sums (c - v) on the left minus (c - v) on the right, which is right minus left with
            // the centre term balancing uneven counts at the edges; positive gx means brighter to
            // the right.
            gx += (-dxA * c - left) - (dxB * c - right);
            const std::int64_t whole =
                std::int64_t(dxB - dxA + 1) * c - (std::int64_t(row[x + dxB + 1]) - row[x + dxA]);
            // whole is the row's sum of (c - v); rows above add and rows below subtract, so
            // positive gy means brighter below, and the centre row adds nothing.
            if (dy < 0) gy += whole;
            if (dy > 0) gy -= whole;
        }
        const float area = float((dxB - dxA + 1) * (dyB - dyA + 1));
        const float f = 0.0030518044f * float(job.reach) * job.amount / area;
        const float fx = f * float(gx), fy = f * float(gy);

        // Two lines of n + 1 samples each, along and across the gradient.
        const float len = std::sqrt(std::sqrt((2.0f * fx) * (2.0f * fx) + (2.0f * fy) * (2.0f * fy)));
        // Clamped to 1..4096; a flat window gives fx = fy = 0 and n = 1.
        const int n = len >= 1.0f ? (len < 4096.0f ? static_cast<int>(len) : 4096) : 1;
        int sum[3] = {0, 0, 0};
        const float sx = 2.0f * fx / float(n), sy = 2.0f * fy / float(n);
        for (int k = 0; k <= n; ++k)
        {
            // Along the gradient, from (x - fx, y - fy) to (x + fx, y + fy).
            MP_accumulateRGB16Bilinear(float(x) - fx + sx * float(k), float(y) - fy + sy * float(k), W, H,
                                       job.source, &sum[0], &sum[1], &sum[2]);
            // Across it, from (x - fy, y + fx) to (x + fy, y - fx).
            MP_accumulateRGB16Bilinear(float(x) - fy + sy * float(k), float(y) + fx - sx * float(k), W, H,
                                       job.source, &sum[0], &sum[1], &sum[2]);
        }
        const float samples = float(2 * n + 2);
        const float aR = unit(sum[0]) / samples, aG = unit(sum[1]) / samples, aB = unit(sum[2]) / samples;
        const float A = job.amount;
        // Unsharp step away from the lines' mean; on a flat window both lines sit on the pixel, so
        // nothing changes.
        const float R1 = R + A * (R - aR), G1 = G + A * (G - aG), B1 = B + A * (B - aB);

        // Local detail: the mean absolute difference to the 5 x 5 neighbourhood.
        const int p = job.plane[at];
        std::int64_t diff = 0;
        int count = 0;
        for (int yy = std::max(0, y - 2); yy <= std::min(H - 1, y + 2); ++yy)
            for (int xx = std::max(0, x - 2); xx <= std::min(W - 1, x + 2); ++xx)
            {
                diff += std::abs(p - int(job.plane[std::int64_t(yy) * W + xx]));
                ++count;
            }
        const float d = static_cast<float>(double(diff) / double(count) * MP_SAMPLE_FAST_SCALE);
        // detailDependence 0 gives t = 1, full sharpening; 1 gives t = sqrt(d), so d = 0.04 keeps
        // only 0.2 of it.
        const float t = 1.0f + job.detailDependence * (std::sqrt(d) - 1.0f);
        const float R2 = R * (1.0f - t) + R1 * t, G2 = G * (1.0f - t) + G1 * t, B2 = B * (1.0f - t) + B1 * t;

        // Luminance protection.
        const float e = std::fabs(lum(job, R2, G2, B2) - unit(p));
        const float M = job.protection;
        // e = 0 gives u = 1; with M = 1, e = 0.5 gives u = 0.125.
        const float u = M * (1.0f - e) * (1.0f - e) * (1.0f - e) + (1.0f - M);
        const float R3 = R * (1.0f - u) + R2 * u, G3 = G * (1.0f - u) + G2 * u, B3 = B * (1.0f - u) + B2 * u;

        // Hue keeping: the new luminance in the source's colour direction.
        const float Y = lum(job, R3, G3, B3);
        const float norm = std::sqrt(R * R + G * G + B * B);
        // A black source has no direction; 0.57735 is 1/sqrt(3), a grey unit vector.
        float nR = 0.57735f, nG = 0.57735f, nB = 0.57735f;
        if (norm > 0.0f) nR = R / norm, nG = G / norm, nB = B / norm;
        float L0 = lum(job, nR, nG, nB);
        if (!(L0 > 0.0f)) L0 = 0.001f;
        // k x n has luminance O x Y and (1 - O) x R3 adds (1 - O) x Y, so the result keeps
        // luminance Y while O pulls it toward the source's colour direction.
        const float O = job.hueKeeping, k = O * (Y / L0);
        return {k * nR + (1.0f - O) * R3, k * nG + (1.0f - O) * G3, k * nB + (1.0f - O) * B3};
    }

    static float lum(const Job& job, float r, float g, float b)
    {
        return job.lum[0] * r + job.lum[1] * g + job.lum[2] * b;
    }

    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        const MP_float3 c = colour(job, x, y);
        out[0] = MP_FrameFloatToSample(c.r);
        out[1] = MP_FrameFloatToSample(c.g);
        out[2] = MP_FrameFloatToSample(c.b);
    }
};

// A slider value for a formula that needs it inside 0..1.
inline float unitSlider(float v)
{
    // Anything up to 0, NaN included, gives 0.
    return v > 0.0f ? std::min(v, 1.0f) : 0.0f;
}
} // namespace

int MP_calcPixelGradientSharpen(int width, int height, const std::uint16_t* source,
                                std::uint16_t* destination, int, int, MP_Params* params)
{
    int result = MP_SUCCESS;
    // Returns early with the result the trivial check sets.
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::uint16_t> plane(pixels), blurred(pixels);
    MP_WorkBuffer<std::uint32_t> prefix(std::int64_t(width + 1) * height);
    if (!plane || !blurred || !prefix) return MP_OUTOFMEMORY;

    using C = MP_Controls::GradientSharpen;
    const auto v = MP_controlsOf(params);
    SGradientSharpen::Job job;
    const float reach = 24.0f * unitSlider(v[C::reach]) * params->previewscalingfactor;
    // Example: slider 0.5 at preview scale 1 gives 12, so reach 13; the cap keeps it at most 1001.
    job.reach = 1 + (reach > 0.0f ? static_cast<int>(std::min(reach, 1000.0f)) : 0);
    // Strength 0.25 gives amount 2.
    job.amount = 4.0f * std::sqrt(unitSlider(v[C::strength]));
    const int blurPercent = static_cast<int>(100.0f * unitSlider(v[C::blur]));
    // These three are taken as they stand, without unitSlider.
    job.protection = v[C::protection];
    job.detailDependence = v[C::detailDependence];
    job.hueKeeping = v[C::hueKeeping];
    job.lum[0] = params->lumr, job.lum[1] = params->lumg, job.lum[2] = params->lumb;

    MP_MT_CalcGrey16Luminance(source, nullptr, plane.get(), width, height, params);
    // The blur size is a share of the image width, at least 3: width 2000 at 10% gives 150.
    const int size = std::max(3, static_cast<int>(0.75f * float(width) * float(blurPercent) / 100.0f));
    // A failed blur is reported as out of memory.
    if (MP_MT_BlurUnsignedShortBufferKernelSize(size, 3, width, height, plane.get(), blurred.get(), 0, 2) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Rows are independent, so bands fill them in parallel; row[0] = 0 lets row[b + 1] - row[a]
    // sum entries a..b.
    MP_runBands(height, std::max(1, MP_thread_count),
                [&](int y0, int y1)
                {
                    for (int y = y0; y < y1; ++y)
                    {
                        std::uint32_t* row = prefix.get() + std::int64_t(y) * (width + 1);
                        const std::uint16_t* q = blurred.get() + std::int64_t(y) * width;
                        row[0] = 0;
                        for (int x = 0; x < width; ++x)
                            row[x + 1] = row[x] + q[x];
                    }
                });
    job.plane = plane.get();
    job.prefix = prefix.get();
    return MP_geometryRun<SGradientSharpen>(job, width, height, source, destination, params, 1);
}
