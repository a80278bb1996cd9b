/*
 * Per-pixel float helpers: maths wrappers that compute in double and round once to float, a
 * quicksort with an insertion-sort finish for 16-bit samples, RGB to and from HSV or HSL, and the
 * skin, sky and grass weights. The three weights share hueWindow, which gives a triangular hue
 * weight. Each weight multiplies that by saturation and value ramps, then raises the product to an
 * exponent that shrinks as tol grows.
 */
#include "engine/MP_Math.h"

#include <cmath>
#include <utility>

float MP_fabs(float x)
{
    return std::fabs(x);
}

float MP_log(float x)
{
    return static_cast<float>(std::log(static_cast<double>(x)));
}

float MP_log10(float x)
{
    return static_cast<float>(std::log10(static_cast<double>(x)));
}

float MP_exp(float x)
{
    return static_cast<float>(std::exp(static_cast<double>(x)));
}

float MP_sqrt(float x)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}

float MP_pow(float x, float y)
{
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

float MP_log2(float x)
{
    return MP_logBase(x, 2.0f);
}

float MP_logBase(float a, float b)
{
    return MP_log(a) / MP_log(b);
}

MP_float3 MP_normalize(float x, float y, float z)
{
    const float length = MP_sqrt(x * x + y * y + z * z);
    // Written as a negated comparison so that a NaN length also takes the fixed diagonal instead
    // of spreading NaN into all three components.
    if (!(length > 0.0f))
    {
        return {0.57735f, 0.57735f, 0.57735f};
    }
    const float inverse = 1.0f / length;
    return {x * inverse, y * inverse, z * inverse};
}

void MP_sortUShortInsertion(uint16_t* values, int first, int end)
{
    for (int k = first + 1; k < end; ++k)
    {
        const uint16_t value = values[k];
        int j = k;
        // j > first is tested before values[j - 1] is read, so the scan never reads below first;
        // equal values stop the shift, which keeps equal samples in their order.
        while (j > first && values[j - 1] > value)
        {
            values[j] = values[j - 1];
            --j;
        }
        values[j] = value;
    }
}

void MP_sortUShort(uint16_t* values, int first, int last)
{
    while (last - first >= 16)
    {
        // The pivot is copied by value, so swaps cannot move it; each scan stops at an element
        // equal to it, so i and j stay inside first..last.
        const uint16_t pivot = values[(first + last) / 2];
        int i = first;
        int j = last;
        do
        {
            while (values[i] < pivot)
            {
                ++i;
            }
            while (values[j] > pivot)
            {
                --j;
            }
            if (i <= j)
            {
                std::swap(values[i], values[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Only the left part recurses; the right part becomes the next round of the loop, which
        // keeps the recursion to one side.
        if (first < j)
        {
            MP_sortUShort(values, first, j);
        }
        if (i >= last)
        {
            return;
        }
        first = i;
    }
    // Ranges of 16 elements or fewer end here; end is last + 1 because the insertion sort excludes
    // it.
    MP_sortUShortInsertion(values, first, last + 1);
}

void MP_RGBtoSV(float r, float g, float b, float* s, float* v)
{
    const float mx = MP_fmax(r, MP_fmax(g, b));
    const float mn = MP_fmin(r, MP_fmin(g, b));
    if (mx == 0.0f)
    {
        *s = 0.0f;
        *v = 0.0f;
        return;
    }
    float d = mx - mn;
    // A grey pixel gets a small saturation rather than 0: r = g = b = 0.5 gives s = 0.001 / 0.5 =
    // 0.002.
    if (d <= 0.0f)
    {
        d = 0.001f;
    }
    *v = mx;
    *s = d / mx;
}

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    // Sorts the channels so that r holds the largest; K carries the sextant offset.
    float k = 0.0f;
    if (g < b)
    {
        std::swap(g, b);
        k = -1.0f;
    }
    if (r < g)
    {
        std::swap(r, g);
        k = -1.0f / 3.0f - k;
    }
    // Pure blue (0, 0, 1) swaps twice: k = -1, then -1/3 + 1 = 2/3; chroma is 1, so h = 2/3. The
    // 1e-20 terms make a grey pixel give h = |k| and s = 0 instead of dividing by zero.
    const float chroma = r - MP_fmin(g, b);
    *h = std::fabs(k + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b)
{
    if (s == 0.0f)
    {
        *r = *g = *b = v;
        return;
    }
    const float h6 = h * 6.0f;
    const float sextant = std::floor(h6);
    const float f = h6 - sextant;
    // A hue just below 1 can round to h6 = 6.0, and hues outside 0..1 give other
    // indices: the hue is periodic, so the sextant wraps around.
    int i = static_cast<int>(sextant) % 6;
    if (i < 0)
    {
        i += 6;
    }
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i)
    {
    case 0:
        *r = v, *g = t, *b = p;
        break;
    case 1:
        *r = q, *g = v, *b = p;
        break;
    case 2:
        *r = p, *g = v, *b = t;
        break;
    case 3:
        *r = p, *g = q, *b = v;
        break;
    case 4:
        *r = t, *g = p, *b = v;
        break;
    default:
        *r = v, *g = p, *b = q;
        break;
    }
}

void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l)
{
    const float mx = MP_fmax(r, MP_fmax(g, b));
    const float mn = MP_fmin(r, MP_fmin(g, b));
    *l = (mx + mn) * 0.5f;
    if (mx == mn)
    {
        *h = 0.0f;
        *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hue;
    if (mx == r)
    {
        // Adding 6 keeps the hue non-negative when red is largest and blue exceeds green: (1, 0,
        // 0.5) gives -0.5 + 6 = 5.5, so h = 0.9167.
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    }
    else if (mx == g)
    {
        hue = (b - r) / d + 2.0f;
    }
    else
    {
        hue = (r - g) / d + 4.0f;
    }
    *h = hue / 6.0f;
}

float MP_hue2rgb(float p, float q, float t)
{
    // t is wrapped by at most one turn, which covers the h ± 1/3 that MP_HSLtoRGB passes for h in
    // 0..1.
    if (t < 0.0f)
    {
        t += 1.0f;
    }
    if (t > 1.0f)
    {
        t -= 1.0f;
    }
    if (t < 1.0f / 6.0f)
    {
        return p + (q - p) * 6.0f * t;
    }
    if (t < 0.5f)
    {
        return q;
    }
    if (t < 2.0f / 3.0f)
    {
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    }
    return p;
}

void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b)
{
    if (s == 0.0f)
    {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

namespace
{

// The hue window of a colour weight: its half width grows with the tolerance from
// half the base width (tolerance 0) to the full base width (tolerance 1), and its
// bounds belong to it. Inside, *weight falls from 1 at the centre to 0 at the bounds.
bool hueWindow(float hue, float centre, float baseWidth, float tol, float* weight)
{
    // tol 0 with base width 0.113 gives f = 0.0565; tol 1 gives 0.113.
    const float f = (0.5f * tol + 0.5f) * baseWidth;
    if (hue < centre - f || hue > centre + f)
    {
        return false;
    }
    *weight = 1.0f - std::fabs(centre - hue) / f;
    return true;
}

} // namespace

float MP_calcSkinWeight(float h, float s, float v, float tol)
{
    // The window is centred on reddish-orange hues, shifted so that it does not wrap.
    float e = h + 0.03f;
    // Hue 0.98 becomes 0.01 and falls inside a window centred on 0.113.
    if (e >= 1.0f)
    {
        e -= 1.0f;
    }
    float wh;
    if (!hueWindow(e, 0.113f, 0.113f, tol, &wh))
    {
        return 0.0f;
    }
    const float d = std::fabs(0.35f - s);
    // Below 0.35 the saturation weight rises as a square root; above it, it falls linearly to 0 at
    // s = 1.
    float base = s < 0.35f ? wh * MP_sqrt(1.0f - d / 0.35f) : wh * (1.0f - d / 0.65f);
    if (v < 0.6f)
    {
        base = base * (1.0f - std::fabs(0.6f - v) / 0.6f);
    }
    // The exponent runs from 1 at tol 0 to 0.15 at tol 1; base is at most 1, so a larger tolerance
    // raises the weight.
    return MP_pow(base, (1.0f - tol) * 0.85f + 0.15f);
}

float MP_calcSkyWeight(float h, float s, float v, float tol)
{
    float wh;
    if (!hueWindow(h, 0.6f, 0.125f, tol, &wh))
    {
        return 0.0f;
    }
    const float d = std::fabs(0.7f - s);
    // The saturation weight peaks at 0.7 and reaches 0 at s = 0 and at s = 1.
    const float ws = s < 0.7f ? 1.0f - d / 0.7f : MP_sqrt(1.0f - d / 0.3f);
    float base = 0.0f;
    if (v >= 0.1f)
    {
        const float o = v - 0.1f;
        base = o * ws * wh / 0.9f;
        if (v < 0.45f)
        {
            // At v = 0.45 the ramp is 1, so the extra dimming joins the linear part without a
            // step.
            const float ramp = o / 0.35f;
            base = base * (ramp * ramp);
        }
    }
    return MP_pow(base, (1.0f - tol) * 0.8f + 0.2f);
}

float MP_calcGrassWeight(float h, float s, float v, float tol)
{
    float wh;
    if (!hueWindow(h, 0.31f, 0.173f, tol, &wh))
    {
        return 0.0f;
    }
    // Saturation above 0.025 and value above 0.03 are rescaled to 0..1; value enters through a
    // fourth root, so dark greens keep most of their weight.
    const float g = s <= 0.025f ? 0.0f : MP_sqrt((s - 0.025f) / 0.975f) * wh;
    const float base = v <= 0.03f ? 0.0f : g * MP_sqrt(MP_sqrt((v - 0.03f) / 0.97f));
    return MP_pow(base, (1.0f - tol) * 0.8f + 0.2f);
}
