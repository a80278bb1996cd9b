// Polar light: an aurora curtain of vertical light rays along a line from a start to an end
// point, each ray brightest just above its lower edge, the curtain waving sideways and up and
// down with random frequencies and fading at both ends, added as coloured light. The curtain's
// extent is found on the driver's thread; row bands over it paint the curtain into the
// destination, which first receives the picture.

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using PolarLightControls = MP_Controls::PolarLight;
constexpr SKernelRows kPolarLightRows = MP_rowsOf(PolarLightControls::all);
// A ray's brightness from its top to its lower edge.
constexpr int kRayProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};
// The bases of the nine wave frequencies fa..fi.
constexpr float kFrequencyBase[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
// These names index both SCurtain::f and kFrequencyBase, so their order must match the bases: fa
// and fb sway the column, fc and fd vary the ray length, fe to fg the brightness, fh and fi the
// height.
enum
{
    fa, fb, fc, fd, fe, ff, fg, fh, fi
};

// Filled once by MP_calcPixelPolarLight before the bands start and only read after that, so the
// bands can share it. Positions and distances are in pixels; V is the number of steps along the
// line, kept as a float.
struct SCurtain
{
    int width = 0, height = 0;
    float sx = 0, sy = 0, dx = 0, dy = 0, V = 1, m = 0, rayHeight = 0, Wl = 0;
    float f[9] = {};
    MP_float3 colour{};
};

// Step n of the curtain: its column, its ray's first row and length, and the wave angle.
struct SStep
{
    float x, phi;
    int first, S;
};

// The result depends on nothing but c and n, so the extent scan and the painting bands get the
// same ray for the same step.
SStep stepOf(const SCurtain& c, int n)
{
    const float t = static_cast<float>(n) / c.V;
    const float phi = t * MP_PI_F * c.m;
    const float H = static_cast<float>(c.height);
    SStep s;
    s.phi = phi;
    s.x = c.sx + c.dx * t + c.dx * (0.05f * std::sin(c.f[fa] * phi) + 0.03f * std::sin(c.f[fb] * phi));
    const int y0 = static_cast<int>(c.sy + c.dy * t);
    // Rays get shorter as the line runs lower in the picture: with height 1000, rayHeight 0.5, y0
    // 500 and the sines at 0, S is 0.7 * 1000 * 0.5 * 0.6 = 210.
    const float S = (0.7f + 0.1f * std::sin(c.f[fc] * phi) + 0.05f * std::sin(c.f[fd] * phi)) * H * c.rayHeight *
                    (1.0f - static_cast<float>(y0) / H * 0.8f);
    // At least one row, because the painter divides by S.
    s.S = std::max(1, static_cast<int>(S));
    const int yc = y0 + static_cast<int>(c.m * ((0.05f * c.dy * std::sin(c.f[fh] * phi) +
                                                 0.03f * c.dy * std::sin(c.f[fi] * phi)) * 0.5f));
    s.first = yc - (s.S >> 1);
    return s;
}

// V can exceed the range of int, where the conversion would be undefined, so the count stops at
// 2000000000.
int stepCount(const SCurtain& c)
{
    const float v = std::ceil(c.V);
    return v > 2.0e9f ? 2000000000 : static_cast<int>(v);
}

// v and gain each carry a factor of 256, which the shift by 16 removes: v 28288 and gain 2560 add
// 1105. The sum is held at 65535 so that a bright pixel saturates and does not wrap.
void addLightPolarLight(std::uint16_t* px, int v, const int (&gain)[3])
{
    for (int ch = 0; ch < 3; ++ch)
        px[ch] = static_cast<std::uint16_t>(std::min<std::int64_t>(65535, px[ch] + ((std::int64_t(v) * gain[ch]) >> 16)));
}

// Paints the rays of rows first..end-1 into the image.
void paintRowsPolarLight(const SCurtain& c, std::uint16_t* image, int first, int end)
{
    float last = c.dx > 0.0f ? -1.0e9f : 1.0e9f;
    const int steps = stepCount(c);
    for (int n = 0; n < steps; ++n)
    {
        const SStep s = stepOf(c, n);
        const float x = s.x;
        // Where the sideways wave turns back, steps are skipped until x passes last again, so a
        // fold does not light its columns twice. With dx 0 neither test applies and the rays add
        // up at sx.
        if ((c.dx > 0.0f && !(x > last)) || (c.dx < 0.0f && !(x < last))) continue;
        // Light goes to columns K and K + 1, so both must lie inside the row.
        if (!(x >= 1.0f && x < static_cast<float>(c.width - 1))) continue;
        const int K = static_cast<int>(x);
        if (K < 1 || K >= c.width - 1) continue;
        // Set before the tests on rows and brightness, so that bands choose the same rays whatever
        // rows they cover and no seam shows between them.
        last = x;
        if (s.first >= end || s.first + s.S <= first) continue;
        // e is 1 at the start of the line and 0 in its middle: V 1000 and n 250 give e 0.5 and a
        // fade factor of 0.75.
        const float e = std::fabs(c.V / 2.0f - static_cast<float>(n)) / (c.V / 2.0f);
        const float P = (0.1f * std::sin(c.f[ff] * s.phi) + 0.15f * std::sin(c.f[fe] * s.phi) +
                         0.05f * std::sin(c.f[fg] * s.phi) + 0.4f) * (1.0f - e * e);
        if (!(P * c.Wl > 0.05f)) continue;
        // The fraction shares the ray between two columns, which lets it move smoothly: x 10.25
        // gives three quarters to column 10 and one quarter to column 11.
        const float fr = x - static_cast<float>(K);
        const float rgb[3] = {c.colour.r, c.colour.g, c.colour.b};
        int left[3], right[3];
        for (int ch = 0; ch < 3; ++ch)
        {
            const float G = P * c.Wl * rgb[ch] * 256.0f;
            left[ch] = static_cast<int>(G * (1.0f - fr));
            right[ch] = static_cast<int>(G * fr);
        }
        const float scale = 12.0f / static_cast<float>(s.S);
        // Clips the ray to this band's rows; s.first may be negative for a ray that begins above
        // the picture.
        const int j0 = std::max(0, first - s.first), j1 = std::min(s.S, end - s.first);
        for (int j = j0; j < j1; ++j)
        {
            const float sj = static_cast<float>(j) * scale;
            const int k = std::min(static_cast<int>(sj), 11);
            const int f8 = static_cast<int>(256.0f * (sj - static_cast<float>(k)));
            // Interpolates the profile in 8-bit fixed point: S 24 and j 13 give sj 6.5, k 6 and f8
            // 128, so v = 128 * 119 + 102 * 128 = 28288.
            const int v = f8 * kRayProfile[k + 1] - kRayProfile[k] * (f8 - 256);
            std::uint16_t* px = image + (std::int64_t(s.first + j) * c.width + K) * 3;
            addLightPolarLight(px, v, left);
            addLightPolarLight(px + 3, v, right);
        }
    }
}
} // namespace

int MP_calcPixelPolarLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Taken before the first write, since destination may be the source and the finishing call
    // still needs the untouched picture.
    const std::uint16_t* copy = MP_natureCopyOfSource(source, width, height);
    if (copy == nullptr) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kPolarLightRows.geometry, params);
    if (destination != source) std::memcpy(destination, source, MP_artImageBytes(width, height));

    const auto controls = MP_controlsOf(params);
    using C = PolarLightControls;
    SCurtain c;
    c.width = width;
    c.height = height;
    c.Wl = controls[C::intensity] * 25.0f;
    c.rayHeight = controls[C::height];
    c.m = 0.7f * controls[C::waves];
    c.sx = controls.at(C::line, 0) * static_cast<float>(width);
    c.sy = controls.at(C::line, 1) * static_cast<float>(height);
    c.dx = controls.at(C::line, 2) * static_cast<float>(width) - c.sx;
    c.dy = controls.at(C::line, 3) * static_cast<float>(height) - c.sy;
    // Ten steps per pixel of the line's length; the minimum of 1 keeps the divisions by V defined
    // when start and end coincide.
    c.V = std::max(1.0f, 10.0f * std::sqrt(c.dx * c.dx + c.dy * c.dy));
    c.colour = MP_natureColour(params, C::colour.row);

    MP_RandomGenerator random(305419896);
    // Each turn reseeds from two draws, so a variation of 0.25 gives 25 reseeds and 0 keeps the
    // fixed seed's own sequence. The same settings repeat the same curtain.
    for (int i = 0; static_cast<float>(i) < controls[C::variation] * 100.0f; ++i)
    {
        const int r1 = random.next();
        const int r2 = random.next();
        random.reseed((r1 << 15) + r2);
    }
    for (int k = 0; k < 9; ++k)
        c.f[k] = (static_cast<float>(random.next() & 32767) / 26384.0f + 1.0f) * kFrequencyBase[k];

    // The rows the rays of the steps inside the picture cover.
    int top = height, bottom = 0;
    const int steps = stepCount(c);
    for (int n = 0; n < steps; ++n)
    {
        const SStep s = stepOf(c, n);
        // Wider than the painter's own column test, so the extent can only be too large, never too
        // small.
        if (!(s.x > -1.0f && s.x < static_cast<float>(width))) continue;
        top = std::min(top, s.first);
        bottom = std::max(bottom, s.first + s.S);
    }
    top = std::clamp(top, 0, height);
    bottom = std::clamp(bottom, 0, height);
    // If no step fell inside the picture, top is still height and bottom 0, and nothing is
    // painted.
    if (bottom > top)
        MP_runBands(bottom - top, MP_FrameBandCount(),
                    [&](int from, int to) { paintRowsPolarLight(c, destination, top + from, top + to); });

    MP_artFinishPrepared(copy, destination, destination, width, height, params, kPolarLightRows, 0);
    return MP_SUCCESS;
}
