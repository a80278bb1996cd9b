// Kernels that move pixels along rays through a centre: the magnet that swells or pinches
// a disc, the lens correction's barrel and pincushion, and the chromatic shift that scales
// the three channels by slightly different amounts. The last two share a depth model: a
// pixel's distance from the lens centre, in units of the shorter side, combined with a
// depth L gives the factor by which its position is scaled about the image centre.

#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"

#include <cmath>

namespace
{
// ---- Magnet ---------------------------------------------------------------------------------------
struct SMagnetJob : MP_GeometryJob
{
    float s = 0.0f;    // strength -0.05..0.05
    float R = 0.0f;    // disc radius in pixels
    float zoom = 1.0f; // z
    float cx = 0.0f, cy = 0.0f;
};

struct SMagnet : MP_GeometryMapped<SMagnet, EGeometrySampler::Short>
{
    using Job = SMagnetJob;
    static constexpr int geometryRow = MP_Controls::Magnet::geometry.row;
    static constexpr bool polar = false;

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        float dx = job.cx - fx, dy = job.cy - fy;
        float px = fx, py = fy;
        const float d2 = dx * dx + dy * dy;
        // A disc of radius 0 moves nothing (the pixel at its centre included).
        if (job.R > 0.0f && d2 <= job.R * job.R)
        {
            const float d = std::sqrt(d2);
            if (d > 0.0f) dx /= d, dy /= d;
            const float t = std::fabs(2.0f * (d * (1.0f / job.R) - 0.5f));
            const float t2 = t * t, t4 = t2 * t2;
            const float w = (1.0f - t4 * t4) * job.R * job.s;
            px = fx + w * dx;
            py = fy + w * dy;
        }
        xs = job.cx + (px - job.cx) * (1.0f / job.zoom);
        ys = job.cy + (py - job.cy) * (1.0f / job.zoom);
    }
};

// ---- The depth model --------------------------------------------------------------------------------
// The offset of pixel (x, y) from the lens centre (fractions cxr, cyr) in units of the shorter side.
struct SLensOffset
{
    float W, H, E, cxr, cyr;
    float dx(int x) const { return (static_cast<float>(x) / W - cxr) * (W / E); }
    float dy(int y) const { return (static_cast<float>(y) / H - cyr) * (H / E); }
};

SLensOffset lensOffset(int width, int height, const float* centreRow)
{
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    return {W, H, MP_fmin(W, H), centreRow[0], centreRow[1]};
}

// ---- LensCorrection -----------------------------------------------------------------------------------
struct SLensJob : MP_GeometryJob
{
    SLensOffset lens{};
    float L = 10.0f; // depth
    float g = 0.0f;  // sign of the strength about 0.5
    float t = 1.0f;  // scale at the lens centre
};

struct SRadialLens
{
    using Job = SLensJob;
    static constexpr int geometryRow = MP_Controls::LensCorrection::geometry.row;
    static constexpr bool polar = false;

    // The mapped position; false outside 0 <= xs < W - 1, 0 <= ys < H - 1.
    static bool map(const Job& job, int x, int y, float& xs, float& ys)
    {
        const float ox = job.lens.dx(x), oy = job.lens.dy(y);
        const float X = std::sqrt(ox * ox + oy * oy + job.L * job.L);
        const float Y = job.g == 0.0f ? 1.0f : (job.g > 0.0f ? job.L / X : X / job.L);
        const float Z = Y * job.t;
        const float hw = job.lens.W / 2.0f, hh = job.lens.H / 2.0f;
        xs = hw + (static_cast<float>(x) - hw) * Z;
        ys = hh + (static_cast<float>(y) - hh) * Z;
        return xs >= 0.0f && xs < job.lens.W - 1.0f && ys >= 0.0f && ys < job.lens.H - 1.0f;
    }

    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        float xs, ys;
        int r = 0, g = 0, b = 0;
        if (map(job, x, y, xs, ys))
            MP_sampleRGB16Bilinear(xs, ys, job.width, job.height, job.source, &r, &g, &b);
        out[0] = static_cast<std::uint16_t>(r), out[1] = static_cast<std::uint16_t>(g);
        out[2] = static_cast<std::uint16_t>(b);
    }

    static MP_float3 colour(const Job& job, int x, int y)
    {
        std::uint16_t v[3];
        plain(job, x, y, v);
        return MP_FrameReadPixel(v);
    }
};

// ---- ChromaticMove ----------------------------------------------------------------------------------------
struct SRadialChromaticJob : MP_GeometryJob
{
    SLensOffset lens{};
    float L[3] = {10.0f, 10.0f, 10.0f}; // depth of each channel: 10 + k - S
};

struct SChromatic
{
    using Job = SRadialChromaticJob;
    static constexpr int geometryRow = MP_Controls::ChromaticMove::geometry.row;
    static constexpr bool polar = false;

    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        const float ox = job.lens.dx(x), oy = job.lens.dy(y);
        const float d2 = ox * ox + oy * oy;
        const float hw = job.lens.W / 2.0f, hh = job.lens.H / 2.0f;
        for (int c = 0; c < 3; ++c)
        {
            const float f = job.L[c] / std::sqrt(d2 + job.L[c] * job.L[c]);
            const float xs = hw + (static_cast<float>(x) - hw) * f;
            const float ys = hh + (static_cast<float>(y) - hh) * f;
            // trunc(xs) in 0..W-1 and trunc(ys) in 0..H-1; the read clamps a position just
            // below 0 to the first column or row.
            const bool inside = xs > -1.0f && xs < job.lens.W && ys > -1.0f && ys < job.lens.H;
            out[c] = inside ? static_cast<std::uint16_t>(
                                  MP_sampleChannel16Bilinear(xs, ys, job.width, job.height, job.source, c))
                            : 0;
        }
    }

    static MP_float3 colour(const Job& job, int x, int y)
    {
        std::uint16_t v[3];
        plain(job, x, y, v);
        return MP_FrameReadPixel(v);
    }
};
} // namespace

int MP_calcPixelMagnet(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, MP_Params* params)
{
    using C = MP_Controls::Magnet;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    SMagnetJob job;
    job.s = (2.0f * v[C::strength] - 1.0f) * 0.05f;
    job.R = v[C::radius] * MP_fmin(W, H);
    job.zoom = 1.0f + v[C::zoom];
    job.cx = v[C::centre] * W;
    job.cy = v.at(C::centre, 1) * H;
    return MP_geometryRun<SMagnet>(job, width, height, source, destination, params);
}

int MP_calcPixelLensCorrection(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    using C = MP_Controls::LensCorrection;
    const auto controls = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const float v = controls[C::distortion];
    const float e = v - 0.5f;
    const float u = 0.5f + 0.5f * MP_sign(e) * std::pow(2.0f * std::fabs(e), 0.5f);
    const float sigma = 9.5f * std::pow(2.0f * std::fabs(u - 0.5f), 0.25f);
    const float q = 2.0f * std::fabs(v - 0.5f);
    const float t0 = 1.0f / (q * q * q * q * 0.4f + 1.0f);
    SLensJob job;
    job.lens = lensOffset(width, height, controls.row(C::centre));
    job.L = 10.0f - sigma;
    job.g = MP_sign(e);
    job.t = v > 0.5f ? 1.0f / t0 : t0;
    return MP_geometryRun<SRadialLens>(job, width, height, source, destination, params);
}

int MP_calcPixelChromaticMove(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                              int, int, MP_Params* params)
{
    using C = MP_Controls::ChromaticMove;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const float S = 8.0f * std::pow(v[C::strength] + 0.001f, 0.125f);
    SRadialChromaticJob job;
    job.lens = lensOffset(width, height, v.row(C::centre));
    const float shift[3] = {v[C::red], v[C::green], v[C::blue]};
    for (int c = 0; c < 3; ++c)
        job.L[c] = 10.0f + shift[c] * 0.25f / (S * 0.125f) - S;
    return MP_geometryRun<SChromatic>(job, width, height, source, destination, params);
}
