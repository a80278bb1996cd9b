// Flash: a lightning streak that wanders with random zigzags from a start to an end point and
// spawns thinner, fainter branches, gathered as coloured light in a float buffer, then added to
// the picture twice: sharp, and blurred as an aura. The streaks are drawn on the driver's thread
// (the random draws keep their order); the additions and the layer pass run in row bands. The
// time of each step goes to standard output.

#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
using FlashControls = MP_Controls::Flash;
constexpr SKernelRows kFlashRows = MP_rowsOf(FlashControls::all);
constexpr int kMaxDepth = 300;        // no branch starts while this many streaks are nested
constexpr float kFaintest = 0.001f;   // a streak ends below this intensity
constexpr float kBranchLoss = 0.001f; // intensity a branch loses per step

// What every streak of one flash shares.
struct SFlash
{
    float* light = nullptr; // three floats a pixel
    int width = 0, height = 0;
    // q is the square root of the preview scale. Streak positions and steps are kept in pixels x
    // q, and pixelOf divides it out again. P0 is the branch chance a streak starts with and stays
    // 0.
    float zigzag = 0, q = 1, branchGain = 0, P0 = 0;
    MP_float3 colour{};
    const MP_Params* params = nullptr;
    MP_RandomGenerator* random = nullptr; // the run's, drawn in streak order
    // Number of streaks now nested; streak raises it on entry and lowers it on both ways out.
    int depth = 0;
};

// Passed by value, so a streak uses up its own copy and a branch cannot disturb its parent.
struct SStreak
{
    bool main;
    float radius, intensity, decrement;
    float x, y, dx, dy;
};

// Uses the low 15 bits: 0 gives -1, 16384 gives 0 and 32767 gives just under 1.
float signedDraw(MP_RandomGenerator& random)
{
    return static_cast<float>((random.next() & 32767) - 16384) / 16384.0f;
}

// Adds a soft disc of light around a pixel, falling off as (1 - distance² / rw²)^4. Discs overlap
// and accumulate without a limit here; addLightFlash caps the sum. With rw = 2 the centre gets X,
// a direct neighbour about 0.32 X and a diagonal one 0.0625 X.
void drawDisc(SFlash& f, int col, int row, float c, float rw, float X)
{
    const int Y = static_cast<int>(rw);
    // c is the streak's own radius, rw the one after geometry. A streak of radius 1 or more that
    // geometry shrinks below 1 draws nothing, while a streak thinner than 1 still lights its
    // centre pixel. Requiring rw above 0 also protects the division below.
    if (!(Y >= 1 || c < 1.0f) || !(rw > 0.0f)) return;
    const float inv = 1.0f / (rw * rw);
    // The centre may lie outside the picture; the loop bounds cut the disc to the part inside.
    for (int r = std::max(row - Y, 0); r <= std::min(row + Y, f.height - 1); ++r)
        for (int k = std::max(col - Y, 0); k <= std::min(col + Y, f.width - 1); ++k)
        {
            const float t = static_cast<float>((r - row) * (r - row) + (k - col) * (k - col)) * inv;
            if (!(t < 1.0f)) continue;
            const float s = 1.0f - t;
            const float w = X * s * s * s * s;
            float* px = f.light + (std::int64_t(r) * f.width + k) * 3;
            px[0] += w * f.colour.r;
            px[1] += w * f.colour.g;
            px[2] += w * f.colour.b;
        }
}

// A pixel coordinate of a position in units of 1/q pixel, kept within int range.
int pixelOf(float v, float q)
{
    // The limit of 1.0e9 also leaves room for drawDisc to add the disc radius without overflowing
    // an int.
    return static_cast<int>(std::clamp(v / q, -1.0e9f, 1.0e9f));
}

// Draws one disc per step, then moves, fades and perhaps branches. A branch runs to its end before
// its parent takes the next step, and all streaks share one generator, so adding, removing or
// reordering a draw changes the rest of the flash.
void streak(SFlash& f, SStreak s)
{
    ++f.depth;
    // Checked before the loop because the loop body draws a disc before it tests the intensity.
    if (s.intensity < kFaintest)
    {
        --f.depth;
        return;
    }
    const float d0 = s.intensity, dx0 = s.dx, dy0 = s.dy;
    // Grows with each step and is not reset after a branch, so branches become more likely along a
    // streak; each branch starts again from P0.
    float P = f.P0;
    const float q = f.q;
    do
    {
        if (!(s.radius > 0.0f)) break;
        const int col = pixelOf(s.x, q), row = pixelOf(s.y, q);
        float rw = s.radius;
        // Geometry narrows the streak instead of dimming it. Centres outside the picture have no
        // geometry value and keep the full radius.
        if (f.params->geometry_needed != 0 && col >= 0 && col < f.width && row >= 0 && row < f.height)
            rw = s.radius *
                 MP_calcGeometryMethodOpacity(col, row, f.width, f.height, kFlashRows.geometry, f.params);
        float X = s.intensity;
        // The main streak fades in while it loses its first 5 percent: X is 0 at d0, about 0.49 d0
        // at 0.975 d0 and 0.95 d0 at 0.95 d0, where it meets the plain intensity without a jump.
        if (s.main && s.intensity > 0.95f * d0) X = s.intensity * (d0 - s.intensity) / (0.05f * d0);
        drawDisc(f, col, row, s.radius, rw, X);
        s.x += s.dx;
        s.y += s.dy;
        const float a = 0.5f * s.intensity + 0.5f;
        // An eighth of the original direction is mixed back in at each step, so the path wanders
        // but keeps heading its way. The random push weakens with the intensity, a falling from 1
        // at full intensity towards 0.5.
        s.dx = (s.dx + signedDraw(*f.random) * 0.5f * a * f.zigzag * q) * 0.875f + dx0 * 0.125f;
        s.dy = (s.dy + signedDraw(*f.random) * 0.5f * a * f.zigzag * q) * 0.875f + dy0 * 0.125f;
        s.intensity -= s.decrement;
        P += f.branchGain;
        // With P = 0.007 the 15-bit draw must be below 229, a chance of about 0.7 percent. At the
        // depth limit the test stops early and no number is drawn.
        if (f.depth < kMaxDepth && (f.random->next() & 32767) < static_cast<int>(P * 32767.0f))
        {
            // Between 0.5 and 0.75; the same share scales the branch's radius and its intensity.
            const float share = static_cast<float>(f.random->next() & 32767) / 32767.0f * 0.25f + 0.5f;
            // The branch heads midway between the current and the original direction. A parent at
            // 0.8 with a share of 0.6 starts it at 0.48, enough for about 480 steps at
            // kBranchLoss.
            streak(f, {false, s.radius * share, s.intensity * share, kBranchLoss, s.x, s.y, (s.dx + dx0) / 2.0f,
                       (s.dy + dy0) / 2.0f});
        }
    } while (s.intensity >= kFaintest);
    --f.depth;
}

void printStep(double started, const char* step)
{
    std::printf("%8.2f ms %s\n", MP_TimerElapsedMs(started), step);
}

// out = min(1, base + gain x light) per channel, rounded to the nearest sample.
void addLightFlash(const std::uint16_t* base, const float* light, float gain, std::uint16_t* out, int width,
                   int height)
{
    // i counts samples, three per pixel. Each output depends on the same sample of base alone, so
    // base and out may be one buffer, as in the aura step with a layer.
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width * 3; i < std::int64_t(y1) * width * 3; ++i)
                                 {
                                     const float v = std::min(1.0f, MP_artSample(base[i]) + gain * light[i]);
                                     out[i] = static_cast<std::uint16_t>(std::max(0.0f, v) * 65535.0f + 0.5f);
                                 }
                             });
}
} // namespace

int MP_calcPixelFlash(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const float preview = params->previewscalingfactor;
    const std::int64_t pixels = std::int64_t(width) * height;
    auto* light = static_cast<float*>(MP_GetBuffer(std::uint64_t(pixels) * 12));
    MP_WorkBuffer<std::uint16_t> working(pixels * 3);
    if (light == nullptr || !working)
    {
        MP_reportDriverProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_prepareGeometrySets(width, height, kFlashRows.geometry, params);

    double started = MP_TimerStart();
    // Discs are added onto what the buffer holds, so it has to start at zero.
    std::memset(light, 0, std::size_t(pixels) * 12);
    printStep(started, "Clear Buffer");

    started = MP_TimerStart();
    // The fixed seed makes the same settings give the same flash.
    MP_RandomGenerator random(305419896);
    // The variation picks a flash by how often the generator is reseeded from its own output: 0.25
    // means 250 times, 0 keeps the first seed.
    const int reseeds = static_cast<int>(controls[FlashControls::variation] * 1000.0f);
    for (int i = 0; i < reseeds; ++i)
    {
        const int r1 = random.next(), r2 = random.next();
        // Two 15-bit draws make the seed; the largest, 2147450879, still fits a signed int.
        random.reseed(((r1 & 32767) << 16) + (r2 & 32767));
    }
    SFlash f;
    f.random = &random;
    f.light = light;
    f.width = width;
    f.height = height;
    f.zigzag = 2.0f * controls[FlashControls::zigzag];
    f.q = std::sqrt(preview);
    f.branchGain = 0.00007f * std::pow(controls[FlashControls::branching], 1.5f);
    f.colour = MP_natureColour(params, FlashControls::colour.row);
    f.params = params;
    const float W = static_cast<float>(width), H = static_cast<float>(height), q = f.q;
    // Maps 0..1 to -0.02..1.02, so a streak can start or end slightly outside the picture.
    auto outside = [](float v) { return v * 1.04f - 0.02f; };
    using FC = FlashControls;
    const float x0 = outside(controls.at(FC::line, 0)), y0 = outside(controls.at(FC::line, 1)),
                x1 = outside(controls.at(FC::line, 2)), y1 = outside(controls.at(FC::line, 3));
    const float Dx = q * (x1 - x0) * W, Dy = q * (y1 - y0) * H;
    const float L = std::sqrt(Dx * Dx + Dy * Dy);
    // In pixels, not in units of 1/q, because drawDisc works on the pixel grid: 1 to 16 at full
    // scale for a thickness of 0 to 1.
    const float radius = preview * (controls[FC::thickness] * 15.0f + 1.0f);
    SStreak main{true, radius, controls[FC::brightness], 0.0f, q * x0 * W, q * y0 * H, 0.0f, 0.0f};
    if (L > 0.0f)
    {
        // The step has length q / sqrt(2) whatever the distance L. With the decrement below, the
        // intensity falls by about 0.71 over the length L.
        main.dx = Dx * q / (std::sqrt(2.0f) * L);
        main.dy = Dy * q / (std::sqrt(2.0f) * L);
        main.decrement = 0.5f * q / L;
    }
    else
        main.decrement = main.intensity; // start and end at one point: the first disc alone
    f.depth = 0;
    streak(f, main);
    printStep(started, "Calc Streaks");
    MP_reportDriverProgress(0.1f);

    started = MP_TimerStart();
    // Has to come before the blur, which overwrites the sharp streaks in light.
    addLightFlash(source, light, 1.0f, working.get(), width, height);
    printStep(started, "Add Streaks to Image");
    MP_reportDriverProgress(0.2f);

    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, kFlashRows);
    // Decides where the aura step writes: into the working image when a layer pass follows,
    // otherwise straight into the destination.
    const bool blend = MP_FrameBlendNeeded(layer, params);
    started = MP_TimerStart();
    // The blur size follows the shorter side: 1000 x 800 with an aura of 0.5 at full scale gives
    // 180.
    const int P =
        static_cast<int>(static_cast<float>(std::min(width, height)) * 0.45f * controls[FC::aura] * preview);
    if (MP_MT_BlurFloatBufferKernelSize(P, 5, width, height, light, light, 12, 12) != MP_SUCCESS)
    {
        MP_reportDriverProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    printStep(started, "gauss-soften Aura");

    started = MP_TimerStart();
    // The blur spreads the light thinly, and the gain grows with the aura control; at 0 the aura
    // adds nothing.
    addLightFlash(working.get(), light, 16.0f * controls[FC::aura], blend ? working.get() : destination,
                  width, height);
    printStep(started, "Add Aura to Image");
    MP_reportDriverProgress(0.9f);

    if (blend)
    {
        // The layer method alone: the geometry has acted on the streaks.
        const std::uint16_t* w = working.get();
        MP_FrameRunRowPassesWith(height, 0,
                                 [&](int r0, int r1)
                                 {
                                     for (std::int64_t i = std::int64_t(r0) * width; i < std::int64_t(r1) * width; ++i)
                                     {
                                         const std::uint16_t* s = source + 3 * i;
                                         const MP_float3 c = MP_calcLayerMethodOpacity(
                                             {MP_artSample(s[0]), MP_artSample(s[1]), MP_artSample(s[2])},
                                             {MP_artSample(w[3 * i]), MP_artSample(w[3 * i + 1]), MP_artSample(w[3 * i + 2])},
                                             layer.layerType, layer.layerOpacity);
                                         MP_FrameWritePixel(destination + 3 * i, c);
                                     }
                                 });
    }
    MP_reportDriverProgress(1.0f);
    return MP_SUCCESS;
}
