// Distortions: a radial bulge (Airbag), the picture seen through structured glass
// (GlasStruct, from the texture of slot 2), a swirl with zoom (Twirl) and animated water
// waves with bright caustic bands (WaveDistort).

#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_Spline.h"

#include <cmath>

namespace
{
// ---- Airbag -----------------------------------------------------------------------------------------
struct SAirbagJob : MP_GeometryJob
{
    // Filled by MP_calcPixelAirbag as (2i / 65535)^e / s. Entry i therefore approximates d^e / s
    // at d = i / 32767.
    const float* curve = nullptr; // entry i: the radius curve at radius i / 32767
    // These are fractions of width and height. map multiplies them by W and H.
    float cx = 0.5f, cy = 0.5f;   // centre, fractions
};

struct SAirbag : MP_GeometryMapped<SAirbag, EGeometrySampler::Short>
{
    using Job = SAirbagJob;
    static constexpr int geometryRow = MP_Controls::Airbag::geometry.row;
    static constexpr bool polar = false;

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        const float W = static_cast<float>(job.width), H = static_cast<float>(job.height);
        // u and v are measured in fractions of width and height separately, so the bulge follows
        // the image's shape.
        const float u = (static_cast<float>(x) - job.cx * W) / W;
        const float v = (static_cast<float>(y) - job.cy * H) / H;
        const float d = std::sqrt(u * u + v * v);
        // The curve gives the new radius, and dividing by d turns it into a scale factor; the
        // 0.0001 avoids dividing by zero at the centre. Example: e = 1.5, s = 1, d = 0.25 gives a
        // curve value of 0.125 and t = 0.5, so the pixel samples from half its distance and the
        // middle is magnified. With e = 1 and s = 1, t is about 1. The mask keeps the index inside
        // 0..65535.
        const float t = job.curve[MP_geometryTruncIndex(d * 32767.0f) & 0xFFFF] / (d + 0.0001f);
        xs = job.cx * W + u * t * W;
        ys = job.cy * H + v * t * H;
    }
};

// ---- GlasStruct --------------------------------------------------------------------------------------
struct SGlasJob : MP_GeometryJob
{
    float repeat = 0.1f;        // k: texture repeats across the image
    float strength = 0.0f;      // m
    float lx = 0.0f, ly = 0.0f; // light direction a, b
    float lightNorm = 1.0f;     // 1 + a² + b²
    // The texture's size in texels. The caller requires both to be at least 1.
    int tw = 0, th = 0;
    // 16-bit RGB, 6 bytes per pixel, as checked by the caller.
    const std::uint16_t* texture = nullptr;
};

struct SGlas
{
    using Job = SGlasJob;
    static constexpr int geometryRow = MP_Controls::GlasStruct::geometry.row;
    static constexpr bool polar = false;

    static MP_float3 colour(const Job& job, int x, int y)
    {
        const float W = static_cast<float>(job.width), H = static_cast<float>(job.height);
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        MP_float3 t;
        // The coordinates are centred on the image. Across the full width they span tw x repeat
        // texels, so repeat 0.1 shows a tenth of the texture. The seamless sampler wraps
        // coordinates that fall beyond the texture.
        MP_sampleRGB16BilinearSeamlessVec3(t, (fx - W / 2.0f) * static_cast<float>(job.tw) * job.repeat / W,
                                           (fy - H / 2.0f) * static_cast<float>(job.th) * job.repeat / H,
                                           job.tw, job.th, job.texture);
        // Red and blue act as slopes. A channel value of 0.5 gives slope 0.
        const float gx = 2.0f - 4.0f * t.r, gy = 2.0f - 4.0f * t.b;
        const float q = gx * job.lx + gy * job.ly + 1.0f;
        // This is the cosine between the surface normal (gx, gy, 1) and the light (lx, ly, 1),
        // with 0 when they face away. A flat spot under a centred light gives 1.
        const float shade = q > 0.0f ? q / std::sqrt((1.0f + gx * gx + gy * gy) * job.lightNorm) : 0.0f;
        MP_float3 c;
        // The source is displaced by the same channels. With strength 1, W = 1000 and t.r = 1, the
        // shift is 25 pixels.
        MP_sampleRGB16BilinearVec3(c, fx + (t.r - 0.5f) * 0.05f * job.strength * W,
                                   fy + (t.b - 0.5f) * 0.05f * job.strength * H, job.width, job.height,
                                   job.source);
        // Example: shade 1 and strength 1 give f = 1.5. Strength 0 gives f = 1 and no shift.
        const float f = 1.0f + (shade - 0.5f) * (job.strength * job.strength);
        return {c.r * f, c.g * f, c.b * f};
    }

    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        MP_FrameWritePixel(out, colour(job, x, y));
    }
};

// ---- Twirl ---------------------------------------------------------------------------------------------
struct STwirlJob : MP_GeometryJob
{
    // Radians added per pixel of distance, weighted by the falloff in map.
    float twist = 0.0f;
    float R = 0.0f;    // twirl radius in pixels
    float f = 0.9995f; // 0.9995 / zoom
    float cx = 0.0f, cy = 0.0f;
};

struct STwirl : MP_GeometryMapped<STwirl, EGeometrySampler::Short>
{
    using Job = STwirlJob;
    static constexpr int geometryRow = MP_Controls::Twirl::geometry.row;
    static constexpr bool polar = true;

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        const float dx = static_cast<float>(x) - job.cx, dy = static_cast<float>(y) - job.cy;
        const float d = std::sqrt(dx * dx + dy * dy);
        float a = std::atan2(dy, dx) - MP_GEOMETRY_PI / 2.0f;
        if (d < job.R)
        {
            // The added angle is twist x d x (1 - d/R)², which is zero at the centre and at radius
            // R. At d = R/2 it is twist x R/8. Outside R only the zoom acts.
            const float k = 1.0f - d / job.R;
            a = a + job.twist * d * (k * k);
        }
        // The source radius is f x d, so zoom 1 gives f of about 0.5 and a twofold magnification.
        MP_geometryPolarSource(job.sine, job.cx, job.cy, job.f * d, a, xs, ys);
    }
};

// ---- WaveDistort -----------------------------------------------------------------------------------------
constexpr float kWaveIndexScale = 65535.0f / MP_GEOMETRY_TWO_PI;

struct SWaveJob : MP_GeometryJob
{
    const float* curve = nullptr;    // brightening curve over the luminance
    const float* sinTable = nullptr; // sin and cos of 2 pi i / 65535
    const float* cosTable = nullptr;
    float A = 0.0f, B = 0.0f;   // frequencies
    float ax = 0.0f, ay = 0.0f; // amplitudes in pixels
    // Zoom 1 gives Z = 0.5.
    float Z = 1.0f;             // 1 / (1 + zoom)
    float n = 0.0f;             // animation phase
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

struct SWave
{
    using Job = SWaveJob;
    static constexpr int geometryRow = MP_Controls::WaveDistort::geometry.row;
    static constexpr bool polar = false;

    static float sinT(const Job& job, float phi, float F)
    {
        // phi x F is a phase in radians. kWaveIndexScale maps 2π to entry 65535, and the mask
        // wraps larger phases back into the table.
        return job.sinTable[MP_geometryTruncIndex(phi * F * kWaveIndexScale) & 0xFFFF];
    }
    static float cosT(const Job& job, float phi, float F)
    {
        return job.cosTable[MP_geometryTruncIndex(phi * F * kWaveIndexScale) & 0xFFFF];
    }

    static MP_float3 colour(const Job& job, int x, int y)
    {
        const float W = static_cast<float>(job.width), H = static_cast<float>(job.height);
        const float fx = static_cast<float>(x), fy = static_cast<float>(y), n = job.n;
        // x moves with a phase along x + y and y with a phase along y - x. n shifts both phases
        // for animation. F = A / W puts A radians across the width.
        const float x1 = fx + job.ax * sinT(job, fx + fy + 5.0f * n, job.A / W);
        const float y1 = fy + job.ay * cosT(job, fy - fx - 6.7f * n, job.B / H);
        // This zooms about the image centre. Z = 0.5 shows the middle half.
        const float xs = ((x1 / W - 0.5f) * job.Z + 0.5f) * W;
        const float ys = ((y1 / H - 0.5f) * job.Z + 0.5f) * H;
        // Samples that land outside the image give black.
        if (!MP_geometryInside(xs, ys, job.width, job.height)) return {0.0f, 0.0f, 0.0f};
        MP_float3 v;
        MP_sampleRGB16BilinearVec3(v, xs, ys, job.width, job.height, job.source);
        // Luminance is weighted by the block's lumr, lumg and lumb.
        const float lum = job.lumr * v.r + job.lumg * v.g + job.lumb * v.b;
        // The caustic bands: a second, faster wave from the pixel shifted by its luminance.
        const float x2 = fx + 0.1f * lum * W, y2 = fy - 0.1f * lum * H;
        // The second wave has three times the frequency and 1.5 times the amplitude of the first.
        const float x3 = x2 + 1.5f * job.ax * sinT(job, x2 + y2 + 2.1f * n, 3.0f * job.A / W);
        const float y3 = y2 + 1.5f * job.ay * cosT(job, y2 - x2 - 2.5f * n, 3.0f * job.B / H);
        const float xs2 = ((x3 / W - 0.5f) * job.Z + 0.5f) * W;
        const float ys2 = ((y3 / H - 0.5f) * job.Z + 0.5f) * H;
        // The sum of the two terms lies in -2..2, so w lies in 0..2.
        const float w = std::fabs(sinT(job, xs2 + ys2 - 1.3f * n, 1.7f * job.A / W) +
                                  cosT(job, ys2 - xs2 + 1.9f * n, 2.1f * job.B / H));
        const float vv = 1.0f - 0.5f * w;
        // vv lies in 0..1, so h lies in 0.001..0.501. h is largest where the two waves cancel (w =
        // 0), and those places form the bright bands.
        const float h = 0.5f * (vv * vv) * (vv * vv) + 0.001f;
        // Weights summing above 1 can lift the luminance past the table's end.
        const float c = job.curve[MP_lutIndex(lum)];
        // This equals V x (1 + h x c). With h = 0.5 and c = 1 a channel rises by half, and with c
        // = 0 it is unchanged.
        auto lift = [&](float V) { return V * (1.0f - c) + V * (1.0f + h) * c; };
        return {lift(v.r), lift(v.g), lift(v.b)};
    }

    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        MP_FrameWritePixel(out, colour(job, x, y));
    }
};
} // namespace

int MP_calcPixelAirbag(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, MP_Params* params)
{
    using C = MP_Controls::Airbag;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    // With bulge 0 and size 0, e = 1 and s = 1, and the mapping is about the identity.
    const float e = 1.0f + 0.5f * v[C::bulge];
    const float s = 1.0f + v[C::size];
    MP_CurveTable curve;
    if (!curve) return MP_OUTOFMEMORY;
    float* table = curve.get();
    // Each thread fills its own range of the table before the mapping runs.
    MP_runTableBands(MP_thread_count,
                     [&](int first, int end)
                     {
                         for (int i = first; i < end; ++i)
                             table[i] = std::pow(2.0f * static_cast<float>(i) * MP_INV_65535, e) / s;
                     });
    SAirbagJob job;
    job.curve = table;
    job.cx = v[C::centre];
    job.cy = v.at(C::centre, 1);
    return MP_geometryRun<SAirbag>(job, width, height, source, destination, params);
}

int MP_calcPixelGlasStruct(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                           int, int, MP_Params* params)
{
    using C = MP_Controls::GlasStruct;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const int slot = MP_GLASSTRUCT_TEXTURE_SLOT;
    SGlasJob job;
    job.texture = MP_UI_GetTextureData(slot);
    job.tw = MP_UI_GetTextureWidth(slot);
    job.th = MP_UI_GetTextureHeight(slot);
    // A missing or empty texture, or one that is not 6 bytes per pixel, returns MP_OUTOFMEMORY
    // before any work.
    if (job.texture == nullptr || job.tw < 1 || job.th < 1 || MP_UI_GetTextureBytesPerPixel(slot) != 6)
        return MP_OUTOFMEMORY;
    job.repeat = 2.5f * v[C::repeat] + 0.1f;
    job.strength = v[C::strength];
    // A light slider at 0.5 gives no tilt, and lightNorm is then 1.
    job.lx = v[C::light] - 0.5f;
    job.ly = v.at(C::light, 1) - 0.5f;
    job.lightNorm = 1.0f + job.lx * job.lx + job.ly * job.ly;
    return MP_geometryRun<SGlas>(job, width, height, source, destination, params, 4);
}

int MP_calcPixelTwirl(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                      int, MP_Params* params)
{
    using C = MP_Controls::Twirl;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    STwirlJob job;
    // The 0.001 keeps R above zero when the radius is 0, so d / job.R never divides by zero.
    const float r0 = v[C::radius] + 0.001f;
    // A slider of 0.5 gives no twist. Dividing by the preview factor keeps the swirl matched to
    // the full-size result; at factor 0.5 the twist per pixel doubles.
    job.twist = (0.5f - v[C::twist]) * 0.01f / params->previewscalingfactor;
    job.f = 0.9995f / (1.0f + v[C::zoom]);
    job.cx = v[C::centre] * W;
    job.cy = v.at(C::centre, 1) * H;
    // Radius 1 gives R of about half the shorter side.
    job.R = 0.5f * r0 * MP_fmin(W, H);
    return MP_geometryRun<STwirl>(job, width, height, source, destination, params);
}

int MP_calcPixelWaveDistort(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    using C = MP_Controls::WaveDistort;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    MP_CurveTable curve, sine, cosine;
    if (!curve || !sine || !cosine) return MP_OUTOFMEMORY;
    // The caustics row holds six interleaved pairs. Its even entries go to the spline as the first
    // group and its odd entries as the second.
    const float* k = v.row(C::caustics);
    float* c = curve.get();
    float* s = sine.get();
    float* co = cosine.get();
    MP_runTableBands(MP_thread_count,
                     [&](int first, int end)
                     {
                         MP_calcCubicSplineTable(first, end, c, k[0], k[2], k[4], k[6], k[8], k[10], k[1],
                                                 k[3], k[5], k[7], k[9], k[11]);
                         for (int i = first; i < end; ++i)
                         {
                             // The same 2π-to-65535 scale as kWaveIndexScale, so sinT and cosT
                             // look up matching entries.
                             const float angle = MP_GEOMETRY_TWO_PI * static_cast<float>(i) * MP_INV_65535;
                             s[i] = std::sin(angle);
                             co[i] = std::cos(angle);
                         }
                     });
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    SWaveJob job;
    job.curve = c;
    job.sinTable = s;
    job.cosTable = co;
    // Frequency 1 gives 6π, three periods across the image.
    job.A = 6.0f * MP_GEOMETRY_PI * v[C::frequencyX];
    job.B = 6.0f * MP_GEOMETRY_PI * v[C::frequencyY];
    // Amplitude 1 on a 1000-pixel width shifts by up to 100 pixels.
    job.ax = 0.1f * v[C::amplitudeX] * W;
    job.ay = 0.1f * v[C::amplitudeY] * H;
    job.Z = 1.0f / (1.0f + v[C::zoom]);
    job.n = params->anim_count;
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    return MP_geometryRun<SWave>(job, width, height, source, destination, params, 4);
}
