/*
 * Builds 3×3 matrices, in row-major order, from color space primaries and white points for the
 * import's list of color spaces. Each space's RGB-to-XYZ matrix comes from its chromaticities
 * scaled to its reference white, then goes through a Bradford adaptation to D50 when the entry
 * asks for it. One extra row holds the inverse of D50-adapted sRGB, which takes XYZ back to sRGB.
 * The table is a function-local static, built on the first ColorSpaceMatrix call and then returned
 * by row as floats.
 */
#include "model/ColorSpaceMatrices.h"

#include <array>

namespace
{
using Mat3 = std::array<double, 9>;
using Vec3 = std::array<double, 3>;

// Row-major product: r[i][j] is the sum over k of a[i][k] * b[k][j].
Mat3 Multiply(const Mat3& a, const Mat3& b)
{
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[3 * i + j] += a[3 * i + k] * b[3 * k + j];
    return r;
}

Vec3 Apply(const Mat3& m, const Vec3& v)
{
    return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
            m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
}

// Adjugate divided by the determinant; a singular matrix yields infinite or NaN entries, as
// nothing checks det.
Mat3 Inverse(const Mat3& m)
{
    const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return {(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
            (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
            (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det};
}

// Reference whites (XYZ with Y = 1).
const Vec3 kD50{0.96422, 1.0, 0.82521};
const Vec3 kD65{0.95047, 1.0, 1.08883};
const Vec3 kC{0.98074, 1.0, 1.18232};
const Vec3 kE{1.0, 1.0, 1.0};

struct SSpace
{
    double xr, yr, xg, yg, xb, yb;
    const Vec3* white;
    bool adaptToD50;
};

// In the order of the import's list.
const SSpace kSpaces[kColorSpaceCount] = {
    {0.6400, 0.3300, 0.3000, 0.6000, 0.1500, 0.0600, &kD65, true},  // sRGB
    {0.6400, 0.3300, 0.2100, 0.7100, 0.1500, 0.0600, &kD65, true},  // Adobe RGB
    {0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001, &kD50, true},  // ProPhoto RGB
    {0.6250, 0.3400, 0.2800, 0.5950, 0.1550, 0.0700, &kD65, true},  // Apple RGB
    {0.7347, 0.2653, 0.2150, 0.7750, 0.1300, 0.0350, &kD50, true},  // Best RGB
    {0.7350, 0.2650, 0.1150, 0.8260, 0.1570, 0.0180, &kD50, true},  // Wide Gamut RGB
    {0.6300, 0.3400, 0.2950, 0.6050, 0.1500, 0.0750, &kD50, true},  // Colormatch RGB
    {0.6700, 0.3300, 0.2100, 0.7100, 0.1400, 0.0800, &kC, true},    // NTSC RGB
    {0.6400, 0.3300, 0.2900, 0.6000, 0.1500, 0.0600, &kD65, true},  // PAL/SECAM RGB
    {0.6888, 0.3112, 0.1986, 0.7551, 0.1265, 0.0352, &kD50, true},  // Beta RGB
    {0.6400, 0.3300, 0.2800, 0.6500, 0.1500, 0.0600, &kD65, true},  // Bruce RGB
    {0.7350, 0.2650, 0.2740, 0.7170, 0.1670, 0.0090, &kE, true},    // CIE RGB
    {0.6960, 0.3000, 0.2150, 0.7650, 0.1300, 0.0350, &kD50, true},  // Don RGB 4
    {0.6700, 0.3300, 0.2100, 0.7100, 0.1400, 0.0800, &kD50, true},  // ECI RGB
    {0.6950, 0.3050, 0.2600, 0.7000, 0.1100, 0.0050, &kD50, true},  // Ekta Space PS5
    {0.6300, 0.3400, 0.3100, 0.5950, 0.1550, 0.0700, &kD65, true},  // SMPTE-C RGB
    {0.6400, 0.3300, 0.3000, 0.6000, 0.1500, 0.0600, &kD65, false}, // sRGB-D65
    {0.6400, 0.3300, 0.2100, 0.7100, 0.1500, 0.0600, &kD65, false}, // Adobe RGB-D65
    {0.6250, 0.3400, 0.2800, 0.5950, 0.1550, 0.0700, &kD65, false}, // Apple RGB-D65
    {0.6400, 0.3300, 0.2800, 0.6500, 0.1500, 0.0600, &kD65, false}, // Bruce RGB-D65
    {0.6400, 0.3300, 0.2900, 0.6000, 0.1500, 0.0600, &kD65, false}, // PAL/SECAM RGB-D65
    {0.6300, 0.3400, 0.3100, 0.5950, 0.1550, 0.0700, &kD65, false}, // SMPTE-C RGB-D65
    {0.6700, 0.3300, 0.2100, 0.7100, 0.1400, 0.0800, &kC, false},   // NTSC RGB-C
    {0.7350, 0.2650, 0.2740, 0.7170, 0.1670, 0.0090, &kE, false},   // CIE RGB-E
};

// Primaries and white point to RGB-to-XYZ.
Mat3 RgbToXyz(const SSpace& s)
{
    // Each column is one primary's XYZ at Y = 1: X = x / y and Z = (1 - x - y) / y.
    const Mat3 primaries{s.xr / s.yr,
                         s.xg / s.yg,
                         s.xb / s.yb,
                         1.0,
                         1.0,
                         1.0,
                         (1 - s.xr - s.yr) / s.yr,
                         (1 - s.xg - s.yg) / s.yg,
                         (1 - s.xb - s.yb) / s.yb};
    // Solves primaries * scale = white, so that RGB (1, 1, 1) lands exactly on the reference
    // white.
    const Vec3 scale = Apply(Inverse(primaries), *s.white);
    Mat3 m = primaries;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            m[3 * row + col] *= scale[col];
    return m;
}

// Bradford chromatic adaptation from one white to another.
Mat3 Bradford(const Vec3& from, const Vec3& to)
{
    const Mat3 ma{0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296};
    const Vec3 s = Apply(ma, from), d = Apply(ma, to);
    // Diagonal ratios of destination to source cone responses; when both whites are equal, every
    // ratio is 1 and the adaptation is the identity.
    const Mat3 cone{d[0] / s[0], 0, 0, 0, d[1] / s[1], 0, 0, 0, d[2] / s[2]};
    // Into cone space, scale there, and back: Ma⁻¹ · D · Ma.
    return Multiply(Inverse(ma), Multiply(cone, ma));
}

struct STable
{
    // kColorSpaceCount spaces plus the one extra XYZ-to-sRGB row.
    float rows[kColorSpaceCount + 1][9];

    STable()
    {
        for (int i = 0; i < kColorSpaceCount; ++i)
        {
            Mat3 m = RgbToXyz(kSpaces[i]);
            // Spaces flagged false keep their own white, so sRGB-D65 stays relative to D65; spaces
            // already at D50 pass through an identity adaptation.
            if (kSpaces[i].adaptToD50) m = Multiply(Bradford(*kSpaces[i].white, kD50), m);
            Store(i, m);
        }
        Mat3 srgbD50 = Multiply(Bradford(kD65, kD50), RgbToXyz(kSpaces[0]));
        Store(kXyzToSrgbRow, Inverse(srgbD50));
    }

    void Store(int row, const Mat3& m)
    {
        for (int k = 0; k < 9; ++k)
            rows[row][k] = float(m[k]);
    }
};
} // namespace

const float* ColorSpaceMatrix(int row)
{
    static const STable table;
    // Any row outside the table falls back to row 0, the sRGB matrix.
    if (row < 0 || row > kXyzToSrgbRow) row = 0;
    return table.rows[row];
}
