// Rainbow: a coloured ring band around a centre below the picture's middle, shown over a range
// of angles, violet inside and red outside, its edges slightly wavy, fading at both ends of
// the arc and lightly whitened.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>

namespace
{
using RainbowControls = MP_Controls::Regenbogen;
constexpr SKernelRows kRainbowRows = MP_rowsOf(RainbowControls::all);

// The spectrum across the band, inner edge first, on the scale of 256.
constexpr float kSpectrum[3][23] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0},
};

// The radii ri2 and ro2 are squared, in pixels. q0 and q1 are the parts of the half circle left
// out at the left and right ends. profile is borrowed from the caller's table, which must outlive
// the pixel run.
struct SBow
{
    float a, d, q0, q1, cx, cy, ri2, ro2, g;
    const float* profile;
};

// The light the bow adds at (x, y), or false where the bow does not show.
bool bowLight(const SBow& b, int x, int y, MP_float3& add)
{
    const float ex = b.cx - static_cast<float>(x), ey = b.cy - static_cast<float>(y);
    const float D2 = ex * ex + ey * ey;
    // Comparing squares spares a root for pixels off the ring. A size of 0 makes both radii 0, so
    // no pixel passes and the division by ro2 is not reached.
    if (!(D2 > b.ri2 && D2 < b.ro2)) return false;
    const float rho = std::sqrt(D2 / b.ro2);
    // Runs from 0 at the inner edge to 1 at the outer: with R 1000, d 0.87 and a distance of 1000,
    // t is (1 - 0.87) / 0.26 = 0.5.
    const float t = ((2.0f - b.d) * rho - b.d) * b.g;
    // Q is 0 level with the centre on the left, 0.5 straight above it and 1 on the right; below
    // the centre it is negative.
    const float Q = std::atan2(ey, ex) / MP_PI_F;
    if (Q < b.q0 || Q > 1.0f - b.q1) return false;
    const float w = (std::cos(5.39f * MP_PI_F * Q) + std::sin(6.35f * MP_PI_F * Q)) * 0.03f + 1.0f;
    // Choosing the half by t keeps the base of the power from going negative. t of 0, 0.5 and 1
    // stay in place while w shifts the colours between them.
    const float S = t > 0.5f ? 0.5f + 0.5f * std::pow(2.0f * (t - 0.5f), w) : 0.5f - 0.5f * std::pow(2.0f * (0.5f - t), w);
    const float V = 22.0f * S;
    // Peaks at 1 in the middle of the band and falls to 0 at its edges; V 16.5 gives about 0.5.
    const float tri = std::clamp(1.0f - std::fabs(V - 11.0f) * 0.0909091f, 0.0f, 1.0f);
    float B = b.profile[static_cast<int>(tri * 65535.0f)];
    // 23 spectrum entries make 22 intervals, so k stops at 21 and k + 1 stays inside the table.
    const int k = std::clamp(static_cast<int>(V), 0, 21);
    const float f = V - static_cast<float>(k);
    float c[3];
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = (f * kSpectrum[ch][k + 1] + (1.0f - f) * kSpectrum[ch][k]) / 256.0f;
    // Fades in over the first tenth of Q: halfway, at q0 + 0.05, B is scaled by 0.5 to the power
    // 0.75, about 0.59. The next line mirrors this at the right end.
    if (Q < b.q0 + 0.1f) B *= std::pow(std::max(0.0f, (Q - b.q0) * 10.0f), 0.75f);
    if (Q > 0.9f - b.q1) B *= std::pow(std::max(0.0f, 1.0f - (Q - (0.9f - b.q1)) * 10.0f), 0.75f);
    const float beta =
        B * ((std::cos(5.73f * MP_PI_F * Q) + std::sin(7.31f * MP_PI_F * Q)) * 0.5f * 0.29f + 0.3f);
    // Mixes the colour towards a half grey by beta: beta 0.3 and a channel of 0.9 give 0.15 + 0.63
    // = 0.78.
    add = {b.a * B * (beta / 2.0f + (1.0f - beta) * c[0]), b.a * B * (beta / 2.0f + (1.0f - beta) * c[1]),
           b.a * B * (beta / 2.0f + (1.0f - beta) * c[2])};
    return true;
}
} // namespace

int MP_calcPixelRegenbogen(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_CurveTable profile;
    if (!profile) return MP_OUTOFMEMORY;
    const auto controls = MP_controlsOf(params);
    using C = RainbowControls;
    SBow bow;
    bow.a = controls[C::strength];
    const float R = controls[C::size] * static_cast<float>(std::max(width, height));
    bow.d = 1.0f - (0.24f * controls[C::width] + 0.01f);
    bow.q0 = 0.4f * controls[C::start];
    // A start and end of 0.5 give q0 and q1 0.2, so the bow shows for Q from 0.2 to 0.8.
    bow.q1 = 0.5f - (0.4f * controls[C::end] + 0.1f);
    bow.cx = static_cast<float>(width) * controls.at(C::centre, 0);
    bow.cy = static_cast<float>(height) * (controls.at(C::centre, 1) + 0.3f);
    const float ro = R * (2.0f - bow.d), ri = R * bow.d;
    bow.ro2 = ro * ro;
    bow.ri2 = ri * ri;
    bow.g = 2.0f - 2.0f * bow.d > 0.0f ? 1.0f / (2.0f - 2.0f * bow.d) : 1.0f;
    MP_prepareGeometrySets(width, height, kRainbowRows.geometry, params);
    float* table = profile.get();
    // The table must be filled before the pixel run, because bowLight looks up its brightness
    // there.
    MP_FrameRunTablePassWith([&](int first, int end) { MP_powQuotientEntries(table, first, end, 0.85f); });
    bow.profile = table;

    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kRainbowRows);
    // Pixels the bow does not reach return their colour unchanged; elsewhere the sum is held at 1.
    MP_natureRunPixels(job, params, kRainbowRows.geometry, 8,
                       [&](int x, int y, MP_float3 c0)
                       {
                           MP_float3 add;
                           if (!bowLight(bow, x, y, add)) return c0;
                           return MP_float3{std::min(1.0f, c0.r + add.r), std::min(1.0f, c0.g + add.g),
                                            std::min(1.0f, c0.b + add.b)};
                       });
    return MP_SUCCESS;
}
