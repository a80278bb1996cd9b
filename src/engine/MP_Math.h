#pragma once
// Small single-precision helpers the CPU kernels call per pixel: maths wrappers,
// minimum/maximum/clamp, a sort for 16-bit samples, RGB <-> HSV/HSL conversions
// (the host twins of the OpenCL functions of the same names) and the skin, sky
// and grass colour weights of the selection-mask kernels.

#include <cstdint>

// Three floats: a colour (r, g, b, nominally 0..1) or a 3-vector.
struct MP_float3
{
    float r;
    float g;
    float b;
};

// Pi and two pi rounded to single precision, and the factor from a 16-bit sample to 0..1.
inline constexpr float MP_PI_F = 3.14159265358979f;
inline constexpr float MP_TWO_PI_F = 6.28318530717959f;
inline constexpr float MP_INV_65535_F = 1.0f / 65535.0f;

// --- Maths wrappers: float in, float out, each result rounded to single precision.
float MP_fabs(float x);
float MP_log(float x);
float MP_log10(float x);
float MP_exp(float x);
float MP_sqrt(float x);
float MP_pow(float x, float y);
// ln x / ln 2 with both logarithms rounded to float first.
float MP_log2(float x);
// ln a / ln b with both logarithms rounded to float first.
float MP_logBase(float a, float b);

// Smaller / larger of two floats; on a tie the first argument.
inline float MP_fmin(float a, float b)
{
    return b < a ? b : a;
}
inline float MP_fmax(float a, float b)
{
    return b > a ? b : a;
}
inline int MP_imin(int a, int b)
{
    return b < a ? b : a;
}
inline int MP_imax(int a, int b)
{
    return b > a ? b : a;
}
// -1, 0 or 1.
inline float MP_sign(float x)
{
    return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
}
// lo when x < lo (tested first), else hi when x > hi, else x; so with lo > hi
// every x >= lo gives hi.
inline float MP_clampf(float x, float lo, float hi)
{
    return x < lo ? lo : (x > hi ? hi : x);
}
inline int MP_clampi(int x, int lo, int hi)
{
    return x < lo ? lo : (x > hi ? hi : x);
}

// (x, y, z) scaled to unit length by the float reciprocal of its length; a vector
// whose length is not above 0 gives (0.57735, 0.57735, 0.57735).
MP_float3 MP_normalize(float x, float y, float z);

// --- Sorting of 16-bit samples (medians).
// Sorts values[first..last] (last included) ascending in place: quicksort with the
// middle element as pivot, ranges of 16 elements or fewer finished by insertion.
void MP_sortUShort(uint16_t* values, int first, int last);
// Insertion sort of values[first..end - 1] (end excluded).
void MP_sortUShortInsertion(uint16_t* values, int first, int end);

// --- Colour conversions; hue is a fraction of the full circle (0..1).
void MP_RGBtoSV(float r, float g, float b, float* s, float* v);
void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
float MP_hue2rgb(float p, float q, float t);
void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);

// --- Colour likelihood weights 0..1 of an HSV colour; tol is the mask kernel's
// tolerance control 0..1 (wider hue window, flatter curve).
float MP_calcSkinWeight(float h, float s, float v, float tol);
float MP_calcSkyWeight(float h, float s, float v, float tol);
float MP_calcGrassWeight(float h, float s, float v, float tol);
