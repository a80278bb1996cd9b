// SoftKirlian and FluidKirlian: every pixel sends one particle that starts at rest in its
// centre, is pushed by the scaled gradient data and averages the source colours it passes;
// that average is the pixel's effect colour. FluidKirlian doubles the sideways push and adds
// an upward drift. Neither changes the caller's source: the particles trace in the image's
// own layout.

#include "engine/operators/geometry/MP_GeometryKernels.h"
#include "engine/operators/glow/MP_Glow.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/glow/MP_GlowFrame.h"

namespace
{
// The soft and the fluid corona share their controls.
using CSoftKirlianControls = MP_Controls::SoftKirlian;
// The parameter rows of the layer blend and of the geometry opacity; the geometry row feeds both
// the per-pixel opacity and the fluid blend.
constexpr int kSoftKirlianLayerRow = CSoftKirlianControls::layer.row;
constexpr int kSoftKirlianGeometryRow = CSoftKirlianControls::geometry.row;
// Upper bound on the steps of one particle, applied to the scaled path length in runParticles.
constexpr int kMaxPathSteps = 100000;

// Run-wide settings filled once by runParticles and then only read by the particles; path traces
// one pixel's particle, and scale prepares the gradient for the fixed-point tracers.
struct SParticles
{
    bool fluid = false;
    int width = 0, height = 0;
    int steps = 1;         // u
    // In -1..1, set from the flow control; its sign flips the direction of the push.
    float strength = 0.0f; // G
    bool fixed = true;
    const std::uint16_t* source = nullptr;
    const std::uint16_t* gradient = nullptr; // scaled in place when fixed
    float* glow = nullptr;
    const MP_Params* params = nullptr;

    // The scaled gradient values of the fixed-point tracers, around 32767.
    static std::uint16_t clampSample(std::int64_t v)
    {
        // Saturates at the 16-bit limits so a large push or drift cannot wrap around.
        return static_cast<std::uint16_t>(std::clamp<std::int64_t>(v, 0, 65535));
    }

    // Rewrites channels 0 and 2 of one gradient sample as the push of the fixed-point tracers: the
    // offset from MP_GLOW_ZERO times strength / 65535, in units of 32767, rebased at 32769;
    // channel 1 is left as it is. For example k1 = 1000 and G = 1 give 1000 * 32767 / 65535 ≈
    // 499.99, truncated to 499, so g[0] = 33268. The fluid branch doubles the sideways term and
    // takes 0.15 from the vertical one before the 32767 factor.
    void scale(std::uint16_t* g) const
    {
        const float G = strength;
        const int k1 = int(g[0]) - MP_GLOW_ZERO, k3 = int(g[2]) - MP_GLOW_ZERO;
        if (fluid)
        {
            g[0] = clampSample(32769 + static_cast<std::int64_t>(float(k1) * G / 65535.0f * 2.0f * 32767.0f));
            g[2] =
                clampSample(32769 + static_cast<std::int64_t>((float(k3) * G / 65535.0f - 0.15f) * 32767.0f));
            return;
        }
        const float Gs = G / 65535.0f;
        g[0] = clampSample(32769 + static_cast<std::int64_t>(float(k1) * Gs * 32767.0f));
        g[2] = clampSample(32769 + static_cast<std::int64_t>(float(k3) * Gs * 32767.0f));
    }

    // Traces the particle of pixel (x, y) and writes its average colour. The fixed-point branch
    // reads the gradient already rewritten by scale, while the float branch applies strength, the
    // fluid doubling and the drift itself on each visit.
    void path(int x, int y) const
    {
        float g = 1.0f;
        if (params->geometry_needed != 0)
            g = MP_calcGeometryMethodOpacity(x, y, width, height, kSoftKirlianGeometryRow, params);
        // The geometry opacity shortens the path: steps = 50 with opacity 0.3 gives 15 steps, and
        // anything below one step still takes one.
        const float ku = float(steps) * g;
        const int k = ku >= 1.0f ? static_cast<int>(ku) : 1;
        std::int64_t sum[3] = {0, 0, 0};
        int count = 0;
        auto take = [&](std::int64_t pixel)
        {
            for (int c = 0; c < 3; ++c)
                sum[c] += source[pixel * 3 + c];
            ++count;
        };
        // Both branches start at the pixel centre, (2x + 1) / 2 in fixed units or x + 0.5 in
        // floats, with zero velocity; the callback adds the visited pixel's colour, then adds its
        // push to the velocity.
        if (fixed)
            MP_glowTrace(k, (2 * std::int64_t(x) + 1) * (MP_GLOW_FIXED_ONE / 2),
                         (2 * std::int64_t(y) + 1) * (MP_GLOW_FIXED_ONE / 2), std::int64_t(0),
                         std::int64_t(0), width, height,
                         [&](std::int64_t pixel, std::int64_t& vx, std::int64_t& vy)
                         {
                             take(pixel);
                             vx += int(gradient[pixel * 3]) - MP_GLOW_ZERO;
                             vy += int(gradient[pixel * 3 + 2]) - MP_GLOW_ZERO;
                         });
        else
            MP_glowTrace(k, float(x) + 0.5f, float(y) + 0.5f, 0.0f, 0.0f, width, height,
                         [&](std::int64_t pixel, float& vx, float& vy)
                         {
                             take(pixel);
                             const float k1 = float(int(gradient[pixel * 3]) - MP_GLOW_ZERO);
                             const float k3 = float(int(gradient[pixel * 3 + 2]) - MP_GLOW_ZERO);
                             if (fluid)
                                 vx += 2.0f * strength * k1 / 65535.0f,
                                     vy += strength * k3 / 65535.0f - 0.15f;
                             else
                                 vx += k1 * strength / 65535.0f, vy += k3 * strength / 65535.0f;
                         });
        // Each channel is the mean of 16-bit samples, so it stays within 0..65535 in the float
        // glow buffer.
        float* out = glow + (std::int64_t(y) * width + x) * 3;
        for (int c = 0; c < 3; ++c)
            out[c] = float(sum[c]) * (1.0f / float(count));
    }
};

// The fixed-point particles, several at a time; each writes its own pixel's average at its
// end.
struct SParticleTracer
{
    // One particle in flight: fixed-point position and velocity, colour sums, visits, steps left,
    // and the offset of its pixel in the glow buffer.
    struct State
    {
        std::int64_t px, py, vx, vy;
        std::int64_t sum[3];
        int count, k;
        std::int64_t out;
    };
    const SParticles& p;

    // Same start as the fixed-point branch of path: a geometry-scaled step count of at least one,
    // the pixel centre, and rest; every pixel is accepted.
    bool begin(int x, int y, State& s) const
    {
        float g = 1.0f;
        if (p.params->geometry_needed != 0)
            g = MP_calcGeometryMethodOpacity(x, y, p.width, p.height, kSoftKirlianGeometryRow, p.params);
        const float ku = float(p.steps) * g;
        s.k = ku >= 1.0f ? static_cast<int>(ku) : 1;
        s.px = (2 * std::int64_t(x) + 1) * (MP_GLOW_FIXED_ONE / 2);
        s.py = (2 * std::int64_t(y) + 1) * (MP_GLOW_FIXED_ONE / 2);
        s.vx = s.vy = 0;
        s.sum[0] = s.sum[1] = s.sum[2] = 0;
        s.count = 0;
        s.out = (std::int64_t(y) * p.width + x) * 3;
        return true;
    }
    // One visit: stops when MP_glowPixel finds no pixel for the position, else adds the colour,
    // adds the pre-scaled push to the velocity and moves by the new velocity, continuing while
    // steps remain. It has no fluid branch because scale already built that into the gradient.
    bool step(State& s) const
    {
        std::int64_t pixel = 0;
        if (!MP_glowPixel(s.px, s.py, p.width, p.height, pixel)) return false;
        const std::uint16_t* c = p.source + pixel * 3;
        s.sum[0] += c[0], s.sum[1] += c[1], s.sum[2] += c[2];
        ++s.count;
        const std::uint16_t* g = p.gradient + pixel * 3;
        s.vx += int(g[0]) - MP_GLOW_ZERO;
        s.vy += int(g[2]) - MP_GLOW_ZERO;
        s.px += s.vx, s.py += s.vy;
        return --s.k > 0;
    }
    void end(State& s) const
    {
        float* out = p.glow + s.out;
        for (int c = 0; c < 3; ++c)
            out[c] = float(s.sum[c]) * (1.0f / float(s.count));
    }
};

int runParticles(bool fluid, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                 MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // A zero-sized image succeeds without writing the destination.
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    // Three gradient samples and three glow floats per pixel, plus one float of luminance per
    // pixel in the engine scratch.
    MP_WorkBuffer<std::uint16_t> gradient(pixels * 3);
    MP_WorkBuffer<float> glow(pixels * 3);
    auto* luminance = static_cast<float*>(MP_GetBuffer(std::uint64_t(pixels) * 4));
    if (!gradient || !glow || luminance == nullptr) return MP_OUTOFMEMORY;
    const SGlowSettings settings = MP_glowSettings(params);

    CGlowStageTimer timer;
    // Order matters: geometry sets come before any opacity lookup, luminance before the gradient
    // data built from it, and the smoothing runs on that data; a smoothing failure is reported as
    // out of memory.
    MP_prepareGeometrySets(width, height, kSoftKirlianGeometryRow, params);
    MP_glowLuminance(source, luminance, width, height, params);
    timer.end("create tables");
    MP_glowGradientData(luminance, gradient.get(), width, height, settings.R, params);
    timer.end("create gradient data");
    if (MP_glowSmoothGradient(gradient.get(), width, height, settings.b) != MP_SUCCESS) return MP_OUTOFMEMORY;
    timer.end("smooth gradient data");

    SParticles p;
    p.fluid = fluid;
    p.width = width, p.height = height;
    // The path length grows with the square root of the scale: scale 4 and path length 0.25 give 2
    // * 0.25 * 100 = 50 steps. The result is capped at kMaxPathSteps and raised to at least 1.
    const float u =
        std::sqrt(settings.scale) * MP_controlsOf(params)[CSoftKirlianControls::pathLength] * 100.0f;
    p.steps = u >= 1.0f ? static_cast<int>(std::min(u, float(kMaxPathSteps))) : 1;
    // Flow 0.5 gives zero strength, 1 gives 1 and 0 gives -1.
    p.strength = std::clamp((MP_controlsOf(params)[CSoftKirlianControls::flow] - 0.5f) * 2.0f, -1.0f, 1.0f);
    p.fixed = MP_glowFixedPoint(width, height);
    p.source = source;
    p.gradient = gradient.get();
    p.glow = glow.get();
    p.params = params;
    // Only the fixed-point tracers read the rewritten gradient, so this pass must finish before
    // the particles run.
    if (p.fixed)
        MP_glowRows(height,
                    [&](int y0, int y1)
                    {
                        for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                            p.scale(gradient.get() + i * 3);
                    });
    timer.end("mul gradients");
    const int lanes = MP_glowTracerLanes();
    MP_glowStreakPasses(height, width, fluid ? 32 : 8,
                        [&](int y0, int y1, int x0, int x1, int)
                        {
                            // Interleaving covers fixed-point particles only; float particles, or
                            // a single lane, go pixel by pixel through path.
                            if (lanes > 1 && p.fixed)
                            {
                                MP_glowInterleave(SParticleTracer{p}, SGlowStarts(x0, x1, y0, y1, 1), lanes);
                                return;
                            }
                            for (int y = y0; y < y1; ++y)
                                for (int x = x0; x < x1; ++x)
                                    p.path(x, y);
                        });
    timer.end("calc streaks");

    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kSoftKirlianLayerRow);
    const float* colours = glow.get();
    MP_glowRows(
        height,
        [&](int y0, int y1)
        {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const std::int64_t at = (std::int64_t(y) * width + x) * 3;
                    // The glow averages are brought to 0..1 for blending.
                    const MP_float3 e{colours[at] / 65535.0f, colours[at + 1] / 65535.0f,
                                      colours[at + 2] / 65535.0f};
                    // Fluid goes through the frame blend with the geometry row, and its callback
                    // ignores the pixel it is given. Soft mixes source and effect by the job's
                    // layer type and opacity and writes the destination directly.
                    if (fluid)
                        MP_FrameBlendPixel(job, params, kSoftKirlianGeometryRow, x, y,
                                           [&](MP_float3) { return e; });
                    else
                        MP_FrameWritePixel(destination + at,
                                           MP_calcLayerMethodOpacity(MP_FrameReadPixel(source + at), e,
                                                                     job.layerType, job.layerOpacity));
                }
        });
    timer.end("merge");
    return MP_SUCCESS;
}
} // namespace

// Soft corona; the two unnamed int arguments are ignored here, as they are in the fluid driver.
int MP_calcPixelSoftKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    return runParticles(false, width, height, source, destination, params);
}

int MP_calcPixelFluidKirlian(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, MP_Params* params)
{
    return runParticles(true, width, height, source, destination, params);
}
