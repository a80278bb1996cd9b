// Moon: a disc textured from texture slot 1 (8-bit), lit from the side by its phase, tinted from
// white to orange, with a glow around it, added onto the picture. The moon layer is built in two
// passes over the rows around the moon (the glow adds onto the finished disc), then added.

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
using MoonControls = MP_Controls::Moon;
constexpr SKernelRows kMoonRows = MP_rowsOf(MoonControls::all);
constexpr int kMoonSlot = 1;

struct SMoon
{
    int width = 0, height = 0, cx = 0, cy = 0;
    float R = 1, Rg = 1, phase = 0, k = 0;
    MP_float3 L{}, tint{};
    SFrameTexture texture;
    std::uint16_t* layer = nullptr;
    bool panorama = false;
};

MP_float3 tintOf(float t)
{
    if (t < 1.0f) return {1.0f, (255.0f * (1.0f - t) + 240.0f * t) / 255.0f, (255.0f * (1.0f - t) + 96.0f * t) / 255.0f};
    const float s = t - 1.0f;
    return {1.0f, (240.0f * (1.0f - s) + 96.0f * s) / 255.0f, (96.0f * (1.0f - s) + 32.0f * s) / 255.0f};
}

// The layer pixel at offset (x, y) from the centre, or null where its row or (outside panorama
// mode) its column lies outside the picture.
std::uint16_t* layerPixel(const SMoon& moon, int x, int y)
{
    const int row = moon.cy + y;
    if (row < 0 || row >= moon.height) return nullptr;
    int column = moon.cx + x;
    if (moon.panorama)
        column = MP_natureWrap(column, moon.width);
    else if (column < 0 || column >= moon.width)
        return nullptr;
    return moon.layer + (std::int64_t(row) * moon.width + column) * 3;
}

// The cosine of the light's angle to the surface normal n, where the light falls on it.
bool litCosine(const MP_float3& L, const MP_float3& n, float& cosTheta)
{
    const float dot = L.r * n.r + L.g * n.g + L.b * n.b;
    if (!(dot < 0.0f)) return false;
    cosTheta = dot / (std::sqrt(L.r * L.r + L.g * L.g + L.b * L.b) * std::sqrt(n.r * n.r + n.g * n.g + n.b * n.b));
    return true;
}

// Visits the lit points of a sphere of radius `radius` seen from the front, over row offsets
// y0..y1-1 and column offsets -K..K-1 from the centre: lit(pixel, x, y, d, z, cosTheta) with d
// the distance from the centre in radii and z = sqrt(1 - d).
template <class Lit> void visitLitSphere(const SMoon& moon, float radius, int K, int y0, int y1, Lit&& lit)
{
    for (int y = y0; y < y1; ++y)
        for (int x = -K; x < K; ++x)
        {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float d = std::sqrt(fx * fx + fy * fy) / radius;
            if (!(d < 1.0f)) continue;
            const float z = std::sqrt(1.0f - d);
            float cosTheta;
            if (!litCosine(moon.L, {fx / radius, fy / radius, z}, cosTheta)) continue;
            std::uint16_t* px = layerPixel(moon, x, y);
            if (px != nullptr) lit(px, fx, fy, d, z, cosTheta);
        }
}

void discRows(const SMoon& moon, int K, int y0, int y1)
{
    const float tw = static_cast<float>(moon.texture.width), th = static_cast<float>(moon.texture.height);
    const float k = static_cast<float>(K);
    visitLitSphere(moon, moon.R, K, y0, y1,
                   [&](std::uint16_t* px, float fx, float fy, float, float z, float cosTheta)
                   {
                       MP_float3 s;
                       MP_sampleRGB8BilinearVec3(s, (fx / k * 0.5f + 0.5f) * tw, (fy / k * 0.5f + 0.5f) * th,
                                                 moon.texture.width, moon.texture.height, moon.texture.bytes());
                       const float shade = -cosTheta * z * 0.99f + 0.01f;
                       const float v[3] = {s.r * moon.tint.r, s.g * moon.tint.g, s.b * moon.tint.b};
                       for (int c = 0; c < 3; ++c)
                           px[c] = static_cast<std::uint16_t>(std::clamp(v[c] * 65535.0f * shade, 0.0f, 65535.0f));
                   });
}

void glowRows(const SMoon& moon, int K2, int y0, int y1)
{
    const float strength = 0.25f * moon.k;
    const float full = (1.0f - std::fabs(moon.phase - 0.5f) * 2.0f) * 1.5f;
    const float v[3] = {moon.tint.r, moon.tint.g, moon.tint.b};
    visitLitSphere(moon, moon.Rg, K2, y0, y1,
                   [&](std::uint16_t* px, float, float, float C, float z, float cosTheta)
                   {
                       const float f = full * (1.0f - C) * (-z * cosTheta * 0.99f + 0.01f);
                       for (int c = 0; c < 3; ++c)
                       {
                           const float add = std::clamp(strength * v[c] * 65535.0f * f, 0.0f, 65535.0f);
                           px[c] = static_cast<std::uint16_t>(std::min(65535, px[c] + static_cast<int>(add)));
                       }
                   });
}

int halfReach(float radius)
{
    return radius + 1.0f >= 1.0e8f ? 100000000 : static_cast<int>(radius + 1.0f);
}
} // namespace

int MP_calcPixelMoon(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    SMoon moon;
    moon.texture = MP_FrameTexture(kMoonSlot, 3);
    moon.layer = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    if (!moon.texture || moon.texture.width < 2 || moon.texture.height < 2 || moon.layer == nullptr)
        return MP_OUTOFMEMORY;
    const auto controls = MP_controlsOf(params);
    using C = MoonControls;
    moon.width = width;
    moon.height = height;
    moon.R = 0.5f * controls[C::size] * static_cast<float>(std::min(width, height)) + 1.0f;
    moon.phase = controls[C::phase];
    const float a = MP_TWO_PI_F * moon.phase;
    moon.L = {2.0f * std::sin(a), -0.4f * std::sin(a), 2.0f * std::cos(a)};
    moon.tint = tintOf(2.0f * controls[C::tint]);
    moon.k = 3.0f * controls[C::glow];
    moon.Rg = (2.0f * moon.k + 1.0f) * moon.R;
    moon.cx = static_cast<int>(controls.at(C::centre, 0) * static_cast<float>(width));
    moon.cy = static_cast<int>(controls.at(C::centre, 1) * static_cast<float>(height));
    moon.panorama = params->panoramamode != 0;
    MP_prepareGeometrySets(width, height, kMoonRows.geometry, params);
    std::memset(moon.layer, 0, MP_artImageBytes(width, height));

    // Only the rows of the picture are visited.
    const int K = halfReach(moon.R), K2 = halfReach(moon.Rg);
    auto clipped = [&](int reach, auto&& rows)
    {
        const int first = std::max(-reach, -moon.cy), end = std::min(reach, height - moon.cy);
        if (end > first) MP_FrameRunRowPassesWith(end - first, 0, [&](int y0, int y1) { rows(y0 + first, y1 + first); });
    };
    clipped(K, [&](int y0, int y1) { discRows(moon, K, y0, y1); });
    clipped(K2, [&](int y0, int y1) { glowRows(moon, K2, y0, y1); });

    const float gain = controls[C::brightness];
    const std::int64_t c = static_cast<std::int64_t>(gain * 16384.0f);
    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, destination, params, kMoonRows);
    MP_natureRunPixels(
        job, params, kMoonRows.geometry, 8,
        [&](int x, int y, const std::uint16_t* s, std::uint16_t* out)
        {
            const std::uint16_t* l = moon.layer + MP_artAt(job, x, y);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = static_cast<std::uint16_t>(std::min<std::int64_t>(65535, (16384 * std::int64_t(s[ch]) + c * l[ch]) >> 14));
        },
        [&](int x, int y, MP_float3 c0)
        {
            const std::uint16_t* l = moon.layer + MP_artAt(job, x, y);
            return MP_float3{std::min(1.0f, c0.r + gain * MP_artSample(l[0])), std::min(1.0f, c0.g + gain * MP_artSample(l[1])),
                             std::min(1.0f, c0.b + gain * MP_artSample(l[2]))};
        });
    return MP_SUCCESS;
}
