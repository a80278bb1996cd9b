// Lens flares: the reflections of a bright light in a camera lens, flare elements (glows, discs,
// halos and rings) strung along the line from the light through the picture's centre, each with
// rays; the lens glow keeps only the two large glows around the light. The light is added to
// the picture in row passes; a copy of the picture taken first is what the layer and geometry
// blend lays it over.

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_State.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <vector>

namespace
{
// LensFlare and LensGlow read the same rows in the same roles; the driver reads them by
// LensFlare's names.
using LensControls = MP_Controls::LensFlare;
constexpr bool lensControlsAgree()
{
    constexpr auto& flare = MP_Controls::LensFlare::all;
    constexpr auto& glow = MP_Controls::LensGlow::all;
    if (std::size(flare) != std::size(glow)) return false;
    for (std::size_t i = 0; i < std::size(flare); ++i)
        if (flare[i].row != glow[i].row || flare[i].column != glow[i].column || flare[i].role != glow[i].role)
            return false;
    return true;
}
static_assert(lensControlsAgree());
constexpr SKernelRows kFlareRows = MP_rowsOf(MP_Controls::LensFlare::all);
constexpr SKernelRows kGlowRows = MP_rowsOf(MP_Controls::LensGlow::all);

// Matches SElement::type; HotCore has no case of its own and takes the default fourth-power
// falloff.
enum EShape
{
    Halo = 1,
    SoftGlow = 2,
    RimDisc = 3,
    Ring = 4,
    HotCore = 5,
};

// An element: its shape, size (of the smaller picture side at full size setting), place on the
// axis (0 the light, 1 the centre, 2 the centre's mirror point), colour weights and ray weight.
struct SElement
{
    int type;
    float S, T, Wr, Wg, Wb, Wray;
};

// Twenty elements; a negative T lies beyond the light, away from the centre, and the two at T = 0
// with S = 2 are the glows around the light.
constexpr SElement kFlare[] = {
    {3, 0.11f, -0.72f, 0.12f, 0.12f, 0.26f, 0.5f}, {2, 0.04f, -0.55f, 0.12f, 0.28f, 0.16f, 0.2f},
    {1, 0.15f, -0.3f, 0.16f, 0.15f, 0.1f, 0.2f},   {2, 2.0f, 0.0f, 0.8f, 0.8f, 0.8f, 1.0f},
    {5, 2.0f, 0.0f, 0.8f, 0.8f, 0.8f, 0.0f},       {4, 0.43f, 0.0f, 0.08f, 0.04f, 0.04f, 0.3f},
    {3, 0.1f, 0.55f, 0.1f, 0.1f, 0.26f, 0.5f},     {3, 0.2f, 0.6f, 0.12f, 0.12f, 0.26f, 0.5f},
    {3, 0.13f, 0.65f, 0.15f, 0.2f, 0.25f, 0.5f},   {3, 0.11f, 0.9f, 0.18f, 0.17f, 0.12f, 0.5f},
    {2, 0.01f, 1.05f, 0.1f, 0.3f, 0.1f, 0.2f},     {2, 0.02f, 1.2f, 0.1f, 0.2f, 0.1f, 0.2f},
    {3, 0.12f, 1.38f, 0.18f, 0.17f, 0.12f, 0.5f},  {3, 0.17f, 1.53f, 0.18f, 0.17f, 0.12f, 0.5f},
    {3, 0.08f, 1.58f, 0.18f, 0.17f, 0.12f, 0.5f},  {3, 0.09f, 1.82f, 0.08f, 0.14f, 0.06f, 0.5f},
    {2, 0.04f, 1.85f, 0.06f, 0.08f, 0.16f, 0.2f},  {3, 0.28f, 2.3f, 0.19f, 0.17f, 0.04f, 0.5f},
    {4, 0.5f, 2.7f, 0.1f, 0.1f, 0.1f, 0.3f},       {4, 0.9f, 3.3f, 0.09f, 0.05f, 0.03f, 0.3f},
};
constexpr SElement kGlow[] = {
    {2, 2.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {5, 2.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
};

struct SFlareLens
{
    bool flare = true; // LensFlare, else LensGlow
    std::span<const SElement> elements;
    int width = 0, height = 0;
    // k is the colour gain, e the exponent of the distance measure (2 gives circles), N the ray
    // count, q the ray depth, and lx, ly the light in pixels.
    float k = 0, size = 0, e = 2, N = 3, q = 0, lx = 0, ly = 0;
    MP_float3 colour{};
};

// An element's values for a picture, computed by each band.
struct SPlaced
{
    const SElement* element;
    float px, py, r, outer, inner, inv;
    MP_float3 colour;
    int x0, x1; // columns it reaches (LensFlare)
};

SPlaced place(const SFlareLens& lens, const SElement& el)
{
    SPlaced s;
    s.element = &el;
    const float w = static_cast<float>(lens.width), h = static_cast<float>(lens.height);
    // Example: a light at (100, 50) on 800 × 600 with T = 2 gives (700, 550), the centre's mirror
    // point.
    s.px = lens.lx + (w / 2.0f - lens.lx) * el.T;
    s.py = lens.ly + (h / 2.0f - lens.ly) * el.T;
    s.colour = {el.Wr * lens.colour.r * lens.k, el.Wg * lens.colour.g * lens.k, el.Wb * lens.colour.b * lens.k};
    // Example: S = 0.11, size 1 and a smaller side of 600 give r = 66 pixels.
    s.r = el.S * lens.size * static_cast<float>(std::min(lens.width, lens.height));
    s.outer = std::pow(s.r, lens.e);
    // Rings of the flare are hollow inside 0.85·r; outer and inner are powers of e so they compare
    // directly with addElement's distance.
    s.inner = lens.flare && el.type == Ring ? std::pow(0.85f * s.r, lens.e) : 0.0f;
    // Guards against a zero radius.
    s.inv = s.outer > 0.0f ? 1.0f / s.outer : 1.0f;
    const float left = std::clamp(s.px - s.r, -1.0e9f, 1.0e9f), right = std::clamp(s.px + s.r, -1.0e9f, 1.0e9f);
    s.x0 = static_cast<int>(left);
    s.x1 = static_cast<int>(right);
    return s;
}

// An element's light at (x, y), added to acc.
void addElement(const SFlareLens& lens, const SPlaced& s, float x, float y, MP_float3& acc)
{
    const float dx = s.px - x, dy = s.py - y;
    // The e == 2 fast path is exact only because runLens snaps e to 2.
    const float d = lens.flare && lens.e == 2.0f ? dx * dx + std::pow(std::fabs(dy), lens.e)
                                                 : std::pow(std::fabs(dx), lens.e) + std::pow(std::fabs(dy), lens.e);
    if (!(d < s.outer)) return;
    if (lens.flare && !(d > s.inner)) return;
    const SElement& el = *s.element;
    // The ray factor m ranges over 0.5 ± 0.5·q, with N rays from sin(N·angle); a Wray of 0 leaves
    // mod at 1, so that element has no rays.
    const float m = std::sin(lens.N * std::atan2(dy, dx)) * lens.q * 0.5f + 0.5f;
    const float mod = el.Wray * m + (1.0f - el.Wray);
    // rho is 0 at the centre and 1 at the rim; for e = 2 it is the distance over r.
    const float rho = std::sqrt(d * s.inv);
    const float v = (1.0f - rho) * mod;
    float w = 0.0f;
    switch (el.type)
    {
    case Halo:
    {
        const float u = 1.0f - v;
        // Rises from 0 at v = 1 to 1 at u = 0.9, then drops to 0 at u = 1; for example u = 0.45
        // and u = 0.95 both give 0.5.
        w = u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
        break;
    }
    case SoftGlow:
        w = v * v;
        break;
    case RimDisc:
    {
        const float u = 1.0f - std::sqrt(std::sqrt(v * v * v));
        w = u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
        break;
    }
    case Ring:
    {
        const float u = 1.0f - v;
        if (u < 0.9f) return;
        // A thin band in u 0.9..1 peaking at 1 for u = 0.95.
        w = u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
        break;
    }
    default:
        w = v * v * v * v;
        break;
    }
    acc.r += s.colour.r * w;
    acc.g += s.colour.g * w;
    acc.b += s.colour.b * w;
}

void renderRows(const SFlareLens& lens, const std::uint16_t* source, std::uint16_t* destination, int y0,
                int y1)
{
    std::vector<SPlaced> placed;
    for (const SElement& el : lens.elements)
    {
        const SPlaced s = place(lens, el);
        // The glow keeps the elements that can reach the band.
        if (lens.flare || (static_cast<float>(y0) <= s.py + s.r && static_cast<float>(y1) > s.py - s.r)) placed.push_back(s);
    }
    std::vector<const SPlaced*> row;
    for (int y = y0; y < y1; ++y)
    {
        const float fy = static_cast<float>(y);
        row.clear();
        for (const SPlaced& s : placed)
            if (!lens.flare || (s.py - s.r <= fy && fy <= s.py + s.r)) row.push_back(&s);
        for (int x = 0; x < lens.width; ++x)
        {
            const std::int64_t at = (std::int64_t(y) * lens.width + x) * 3;
            // Starts from the copy's pixel, so the elements add light onto the picture.
            MP_float3 acc{MP_artSample(source[at]), MP_artSample(source[at + 1]), MP_artSample(source[at + 2])};
            for (const SPlaced* s : row)
                if (!lens.flare || (x >= s->x0 && x <= s->x1)) addElement(lens, *s, static_cast<float>(x), fy, acc);
            MP_FrameWritePixel(destination + at, acc);
        }
    }
}

int runLens(bool flare, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
            MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const SKernelRows rows = flare ? kFlareRows : kGlowRows;
    MP_prepareGeometrySets(width, height, rows.geometry, params);
    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, rows);
    const bool blend = MP_FrameBlendNeeded(layer, params);
    // The flare reads the picture itself unless a blend needs the copy; the glow always copies.
    auto* scratch = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    const std::uint16_t* copy = source;
    if (!flare || blend)
    {
        std::memcpy(scratch, source, MP_artImageBytes(width, height));
        copy = scratch;
    }

    const auto controls = MP_controlsOf(params);
    using C = LensControls;
    SFlareLens lens;
    lens.flare = flare;
    lens.elements = flare ? std::span<const SElement>(kFlare) : std::span<const SElement>(kGlow);
    lens.width = width;
    lens.height = height;
    lens.k = flare ? 2.0f * controls[C::brightness] : controls[C::brightness];
    lens.size = controls[C::size];
    lens.e = ((controls[C::shape] - 0.5f) * 0.8f + 0.5f) * 4.0f;
    if (flare && std::fabs(lens.e - 2.0f) < 0.001f) lens.e = 2.0f;
    lens.N = flare ? static_cast<float>(static_cast<int>((controls[C::rays] + 0.01f) * 47.0f) + 3)
                   : controls[C::rays] * 47.0f + 3.0f;
    lens.q = controls[C::depth];
    lens.lx = static_cast<float>(width) * controls.at(C::light, 0);
    lens.ly = static_cast<float>(height) * controls.at(C::light, 1);
    lens.colour = MP_normalize(controls.at(C::colour, 0) + 0.001f, controls.at(C::colour, 1) + 0.001f,
                               controls.at(C::colour, 2) + 0.001f);
    MP_FrameRunRowPassesWith(height, 1, [&](int y0, int y1) { renderRows(lens, copy, destination, y0, y1); });
    if (blend) MP_artFinishPrepared(copy, destination, destination, width, height, params, rows, 0);
    return MP_SUCCESS;
}
} // namespace

int MP_calcPixelLensFlare(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    return runLens(true, width, height, source, destination, params);
}

int MP_calcPixelLensGlow(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                         MP_Params* params)
{
    return runLens(false, width, height, source, destination, params);
}
