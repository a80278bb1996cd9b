/*
 * Draws the Mandelbrot set by counting, for each pixel, the steps of z = z * z + c until z leaves
 * the circle of radius 2. The entry point turns the controls into a job, from which each band of
 * rows derives the same view before colouring its pixels. A band either writes the colours
 * straight out or hands them to the blend with the source. A colour depends only on the job and
 * the pixel's place, so the bands need no order.
 */
#include "engine/MP_Engine.h"
#include "engine/operators/art/MP_Art.h"
#include "engine/MP_KernelFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <cmath>

namespace
{
// The rows of the kernel's descriptor.
constexpr SKernelRows kMandelbrotRows = MP_kernelIn(MP_artKernels, MP_Kernel::Mandelbrot).rows;

struct SMandelbrotJob : MP_MT_BandJob
{
    int maxiter = 16;
    float zoom = 1.0f;
    float phase = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
};

// The view of the job, the same for every band.
struct SView
{
    float xmin;
    float ymin;
    float dx;
    float dy;
    MP_float3 base; // largest channel 1
};

// The window is 3.3 / zoom wide and 2.6 / zoom high whatever the frame's proportions, so the
// picture stretches with the frame; dx and dy agree only at 33 : 26.
SView viewOf(const SMandelbrotJob& job)
{
    const float xmin = job.cx - 1.65f / job.zoom;
    const float xmax = job.cx + 1.65f / job.zoom;
    const float ymin = job.cy - 1.3f / job.zoom;
    const float ymax = job.cy + 1.3f / job.zoom;
    float m = std::fmax(job.red, std::fmax(job.green, job.blue));
    if (m <= 0.0f) m = 0.001f;
    return {xmin,
            ymin,
            (xmax - xmin) / static_cast<float>(job.width),
            (ymax - ymin) / static_cast<float>(job.height),
            {job.red / m, job.green / m, job.blue / m}};
}

float rowImaginary(const SView& view, int y)
{
    // Rounding can leave a tiny remainder where the sum would be 0. With an exact 0, zi stays 0
    // through the whole orbit, so points on the axis never drift off it.
    const float cim = view.ymin + static_cast<float>(y) * view.dy;
    // The row next to the real axis lies exactly on it.
    return std::fabs(cim) < view.dy / 2.0f ? 0.0f : cim;
}

// Escape-time colour of c = (cre, cim): black inside, else the base colour shaded by a
// triangle wave over 512 iterations.
MP_float3 pointColor(const SMandelbrotJob& job, const SView& view, float cre, float cim)
{
    float zr = 0.0f, zi = 0.0f, zr2 = 0.0f, zi2 = 0.0f;
    // Brent-style cycle check: a saved orbit point, refreshed after ever longer periods.
    float sr = 1.0f, si = 1.0f;
    int k = 0, period = 1;
    for (int j = 0; j < job.maxiter; ++j)
    {
        if (zr2 + zi2 >= 4.0f)
        {
            // Adds j / 256 to the phase and folds the result at 1. With phase 0, an escape at j =
            // 128 gives half brightness, at 256 black and at 384 half again.
            float t = std::fmod(job.phase + static_cast<float>(j) * 0.00390625f, 2.0f);
            if (t > 1.0f) t = 2.0f - t;
            const float f = 1.0f - t;
            return {f * view.base.r, f * view.base.g, f * view.base.b};
        }
        // zi comes first because it needs the old zr; zr then uses the squares of the old point,
        // still held from the escape test.
        zi = 2.0f * zr * zi + cim;
        zr = zr2 - zi2 + cre;
        zr2 = zr * zr;
        zi2 = zi * zi;
        // An orbit back at its saved point repeats and can't escape, so the point counts as inside
        // without running to maxiter. The point is saved after steps 1, 3, 6, 10 and so on, so the
        // gap grows until it can span a longer cycle.
        if (std::fabs(zr - sr) < 0.00000001f && std::fabs(zi - si) < 0.00000001f) break;
        if (++k == period)
        {
            k = 0;
            sr = zr;
            si = zi;
            ++period;
        }
    }
    return {0.0f, 0.0f, 0.0f};
}

void mandelbrotPlain(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SMandelbrotJob*>(args.job);
    const SView view = viewOf(job);
    for (int y = args.y0; y < args.y1; ++y)
    {
        const float cim = rowImaginary(view, y);
        std::uint16_t* out = job.destination + std::int64_t(y) * job.width * 3;
        for (int x = 0; x < job.width; ++x, out += 3)
            MP_FrameWritePixel(out, pointColor(job, view, view.xmin + static_cast<float>(x) * view.dx, cim));
    }
}

void mandelbrotBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SMandelbrotJob*>(args.job);
    const SView view = viewOf(job);
    for (int y = args.y0; y < args.y1; ++y)
    {
        const float cim = rowImaginary(view, y);
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel(
                job, args.params, kMandelbrotRows.geometry, x, y,
                [&](MP_float3)
                { return pointColor(job, view, view.xmin + static_cast<float>(x) * view.dx, cim); });
    }
}
} // namespace

int MP_calcPixelMandelbrot(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int /*srcBpp*/, int /*dstBpp*/, MP_Params* params)
{
    if (destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::Mandelbrot;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    SMandelbrotJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kMandelbrotRows);
    // Controls from 0 to 1 give 16 to 10000 iterations and a zoom of 1 to 100.
    job.maxiter = static_cast<int>(controls[Controls::iterations] * 9984.0f) + 16;
    job.zoom = (controls[Controls::zoom] * 9900.0f + 100.0f) / 100.0f;
    job.phase = controls[Controls::phase] * 2.0f;
    // With both centre controls at 0.5 and zoom 1, the window spans -2.3 to 1 across and -1.3 to
    // 1.3 down.
    job.cx = controls[Controls::centre] * 3.3f - 2.3f;
    job.cy = controls.at(Controls::centre, 1) * 2.6f - 1.3f;
    // The offset keeps black from being all zero: its three channels are then equal, and viewOf
    // scales them to white.
    job.red = controls[Controls::colour] + 0.001f;
    job.green = controls.at(Controls::colour, 1) + 0.001f;
    job.blue = controls.at(Controls::colour, 2) + 0.001f;

    MP_prepareGeometrySets(width, height, kMandelbrotRows.geometry, params);
    const bool blend = MP_FrameBlendNeeded(job, params);
    // Blending reads the source; without it the picture replaces the image.
    if (blend && source == nullptr) return MP_ZEROPOINTER;

    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(blend ? mandelbrotBlend : mandelbrotPlain, args, height, 1);
    return MP_SUCCESS;
}
