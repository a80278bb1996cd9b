#pragma once
// The hue, saturation and value pair of the colour kernels (hue in degrees 0..360): a grey
// keeps a tiny spread of 0.001, so it leaves with saturation 0.001 / value at hue 0 (red);
// black gives 0, 0, 0.

#include "engine/MP_Math.h"

#include <cmath>

struct SColourHSV
{
    float h = 0.0f; // degrees
    float s = 0.0f;
    float v = 0.0f;
};

inline SColourHSV MP_colourToHSV(float r, float g, float b)
{
    const float mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    float delta = mx - mn;
    if (!(delta > 0.0f)) delta = 0.001f;
    SColourHSV out;
    if (mx == 0.0f) return out;
    out.s = delta / mx;
    out.v = mx;
    float h;
    if (mx == r)
        h = (g - b) / delta;
    else if (mx == g)
        h = (b - r) / delta + 2.0f;
    else
        h = (r - g) / delta + 4.0f;
    h *= 60.0f;
    out.h = h < 0.0f ? h + 360.0f : h;
    return out;
}

// Back to red, green and blue from the hue in sextants (hue / 60); a hue outside 0..6
// (no sextant) gives `own`.
inline MP_float3 MP_colourFromSextant(float hh, float s, float v, MP_float3 own)
{
    const float fi = std::floor(hh);
    const float f = hh - fi;
    const float p = v * (1.0f - s), q = v * (1.0f - f * s), t = v * (1.0f - (1.0f - f) * s);
    switch (static_cast<int>(fi))
    {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    case 5:
        return {v, p, q};
    default:
        return own;
    }
}

// The same from the hue in degrees, taken in sextants as h x 0.016666666.
inline MP_float3 MP_colourFromHSV(float h, float s, float v, MP_float3 own)
{
    if (s == 0.0f) return {v, v, v};
    return MP_colourFromSextant(h * 0.016666666f, s, v, own);
}

// A hue turned by `turn` degrees, wrapped once into 0..360.
inline float MP_colourWrapHue(float h)
{
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h -= 360.0f;
    return h;
}
