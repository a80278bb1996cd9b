#pragma once
// Natural cubic spline solver shared by the six-knot curve of the operators and
// the n-point tone spline. Internal to the engine's spline code.

#include <vector>

namespace MP_Spline_detail
{

// Coefficients of segment i (1-based, 1..n): a + t (b + t (c + t d)), t = x - x_i.
// Entry n holds a = y_n and b = c = d = 0; entry 0 is unused.
struct Coefficients
{
    std::vector<float> x, a, b, c, d;
};

// Plain single-precision division, as the six-knot curve computes.
struct PlainDivision
{
    static float div(float p, float q) { return p / q; }
    static float third(float p) { return p / 3.0f; }
};

// Division as multiplication by the reciprocal, with the third as 0.333333.
struct ReciprocalDivision
{
    static float div(float p, float q) { return p * (1.0f / q); }
    static float third(float p) { return p * 0.333333f; }
};

// Natural spline (second derivative 0 at both ends) through n points whose
// x values are given in knots[1..n] and y values in values[1..n].
// A zero segment width would divide by zero: it is replaced by 0.001 before
// any division uses it, so coinciding knots give finite coefficients.
template <typename Division>
void solveNaturalSpline(int n, const float* knots, const float* values, Coefficients& s)
{
    s.x.assign(n + 2, 0.0f);
    s.a.assign(n + 2, 0.0f);
    s.b.assign(n + 2, 0.0f);
    s.c.assign(n + 2, 0.0f);
    s.d.assign(n + 2, 0.0f);
    std::vector<float> T(n + 2, 0.0f), A(n + 2, 0.0f), l(n + 2, 0.0f), u(n + 2, 0.0f), z(n + 2, 0.0f);
    std::vector<char> replaced(n + 2, 0);
    for (int i = 1; i <= n; ++i)
    {
        s.x[i] = knots[i];
        s.a[i] = values[i];
    }
    for (int i = 1; i < n; ++i)
    {
        T[i] = s.x[i + 1] - s.x[i];
        if (T[i] == 0.0f)
        {
            T[i] = 0.001f;
            replaced[i] = 1;
        }
    }
    // Width of two neighbouring segments; where a width was replaced, the
    // replacement counts, so that equal values still give a flat curve.
    auto span = [&](int i)
    { return replaced[i] || replaced[i - 1] ? T[i] + T[i - 1] : s.x[i + 1] - s.x[i - 1]; };
    for (int i = 2; i < n; ++i)
        A[i] = Division::div(3.0f * (s.a[i + 1] * T[i - 1] - s.a[i] * span(i) + s.a[i - 1] * T[i]),
                             T[i] * T[i - 1]);
    l[1] = 1.0f;
    u[1] = 0.0f;
    z[1] = 0.0f;
    for (int i = 2; i < n; ++i)
    {
        l[i] = 2.0f * span(i) - T[i - 1] * u[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        u[i] = Division::div(T[i], l[i]);
        z[i] = Division::div(A[i] - T[i - 1] * z[i - 1], l[i]);
    }
    s.c[n] = 0.0f;
    for (int j = n - 1; j >= 1; --j)
    {
        s.c[j] = z[j] - u[j] * s.c[j + 1];
        s.b[j] =
            Division::div(s.a[j + 1] - s.a[j], T[j]) - Division::third(T[j] * (s.c[j + 1] + 2.0f * s.c[j]));
        s.d[j] = Division::div(s.c[j + 1] - s.c[j], 3.0f * T[j]);
    }
}

} // namespace MP_Spline_detail
