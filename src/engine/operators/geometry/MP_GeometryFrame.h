#pragma once
// What the geometry, distortion and sharpening kernels share on top of the kernel frame:
// backward mapping into a work image. For every target pixel a kernel gives a colour,
// as a rule the source read at a mapped position (black outside the image); the work
// image is the engine's scratch block, written band by band and copied into the
// destination at the end, so source and destination may be one buffer.
//
// A kernel K of this frame:
//   K::Job               derives from MP_MT_BandJob (its derived settings);
//   K::geometryRow       its geometry row (the layer row is the one before it);
//   K::polar             true when it reads the sine table (job.sine);
//   K::colour(job, x, y) the kernel colour 0..1 (not clamped) of the blending callback;
//   K::plain(job, x, y, out) the three 16-bit samples of the plain callback.
// Mapping kernels derive from MP_GeometryMapped<K, sampler>, which gives both from
// K::map(job, x, y, xs, ys).

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"

#include <cmath>
#include <cstdint>

// pi and 2 pi in single precision, and 65536 / (2 pi): the polar lookup's index scale.
inline constexpr float MP_GEOMETRY_PI = 3.1415927f;
inline constexpr float MP_GEOMETRY_TWO_PI = 2.0f * MP_GEOMETRY_PI;
inline constexpr float MP_GEOMETRY_INDEX_PER_RADIAN = 10430.378f;

// trunc(v) for a table index whose low bits are used; 0 for a value no int holds (NaN,
// infinities, absurd control values).
inline int MP_geometryTruncIndex(float v)
{
    return v > -2147483520.0f && v < 2147483520.0f ? static_cast<int>(v) : 0;
}

// Sine and cosine of an angle from the sine table (one period over 65,536 entries): the
// index trunc(a x 65536 / 2 pi) taken modulo 65536, the cosine a quarter period on.
inline void MP_geometrySinCos(const float* sine, float a, float& s, float& c)
{
    const int k = MP_geometryTruncIndex(a * MP_GEOMETRY_INDEX_PER_RADIAN);
    s = sine[k & 0xFFFF];
    c = sine[(k + 16384) & 0xFFFF];
}

// The source position at distance r from the centre (cx, cy) in the direction of angle a of
// the polar kernels: (cx - r sin a, cy + r cos a), sine and cosine from the table.
inline void MP_geometryPolarSource(const float* sine, float cx, float cy, float r, float a, float& xs,
                                   float& ys)
{
    float s, c;
    MP_geometrySinCos(sine, a, s, c);
    xs = cx - r * s;
    ys = cy + r * c;
}

// The stretch of one axis (position v on an axis of the given size): a negative s keeps the
// far end in place and moves the near one in by up to half the size, a positive s the reverse.
inline float MP_geometryStretch(float v, float s, float size)
{
    if (s < 0.0f) return size - (1.0f + 0.5f * s) * (size - v);
    if (s > 0.0f) return (1.0f - s * 0.5f) * v;
    return v;
}

// The frame's inside test: 0 <= xs < width and 0 <= ys < height (NaN is outside).
inline bool MP_geometryInside(float xs, float ys, int width, int height)
{
    return xs >= 0.0f && xs < static_cast<float>(width) && ys >= 0.0f && ys < static_cast<float>(height);
}

// The frame's job fields: the sine table of the polar kernels.
struct MP_GeometryJob : MP_MT_BandJob
{
    const float* sine = nullptr;
};

inline std::int64_t MP_geometryAt(int width, int x, int y)
{
    return (std::int64_t(y) * width + x) * 3;
}

// ---- Callbacks ------------------------------------------------------------------------------
template <class K> void MP_geometryRowsPlain(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const typename K::Job*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            K::plain(job, x, y, job.destination + MP_geometryAt(job.width, x, y));
}

// Steps B1 to B6: the geometry opacity first (pixels it leaves out keep the source and
// their mapping is not computed), the layer method, the geometry mix, then stored.
template <class K> void MP_geometryRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const typename K::Job*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel(job, args.params, K::geometryRow, x, y,
                               [&](MP_float3) { return K::colour(job, x, y); });
}

// ---- Driver ---------------------------------------------------------------------------------
// The frame's driver steps after the kernel's own settings are in job: the work image,
// the geometry sets, the sine table of a polar kernel, the blend decision, the row passes
// (progress after every progressCadence-th pass) and the final copy. MP_OUTOFMEMORY
// when the work image or the table cannot be had (the destination untouched).
template <class K>
[[nodiscard]] int MP_geometryRun(typename K::Job& job, int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, MP_Params* params, int progressCadence = 8)
{
    const std::uint64_t rowBytes = std::uint64_t(width) * 6;
    auto* work = static_cast<std::uint16_t*>(MP_GetBuffer(rowBytes * std::uint64_t(height)));
    if (work == nullptr) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, K::geometryRow, params);
    MP_CurveTable sine(K::polar);
    if constexpr (K::polar)
    {
        if (!sine) return MP_OUTOFMEMORY;
        MP_BandCallbackJob table;
        table.curve = sine.get();
        MP_MT_BandArgs tableArgs;
        tableArgs.job = &table;
        MP_FrameRunTablePass(MP_calcSinLUT, tableArgs);
    }
    MP_FrameBeginJobLayer(job, width, height, source, work, params, K::geometryRow - 1);
    job.sine = sine.get();
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunRowPasses(MP_FrameBlendNeeded(job, params) ? &MP_geometryRowsBlend<K>
                                                          : &MP_geometryRowsPlain<K>,
                         args, height, progressCadence);
    MP_MT_CopyRows(destination, work, height, static_cast<std::size_t>(rowBytes));
    return MP_SUCCESS;
}

// The checks every driver of the frame makes first: null images or block, an empty image.
// Returns true with *result set when the driver is done.
inline bool MP_geometryTrivial(int width, int height, const std::uint16_t* source,
                               const std::uint16_t* destination, const MP_Params* params, int* result)
{
    if (source == nullptr || destination == nullptr || params == nullptr)
    {
        *result = MP_ZEROPOINTER;
        return true;
    }
    if (width <= 0 || height <= 0)
    {
        *result = MP_SUCCESS;
        return true;
    }
    return false;
}

// ---- Mapping kernels --------------------------------------------------------------------------
// How the plain callback reads a mapped position (the blending one reads with the clamped or
// wrapping float sampler).
enum class EGeometrySampler : std::uint8_t
{
    Short,    // MP_sampleRGB16BilinearShort, black outside
    Clamp,    // MP_sampleRGB16BilinearClamp, black outside
    Seamless, // wrap-around, never outside
};

template <class K, EGeometrySampler S> struct MP_GeometryMapped
{
    template <class Job> static MP_float3 colour(const Job& job, int x, int y)
    {
        float xs = 0.0f, ys = 0.0f;
        K::map(job, x, y, xs, ys);
        MP_float3 c{0.0f, 0.0f, 0.0f};
        if constexpr (S == EGeometrySampler::Seamless)
            MP_sampleRGB16BilinearSeamlessVec3(c, xs, ys, job.width, job.height, job.source);
        else if (MP_geometryInside(xs, ys, job.width, job.height))
            MP_sampleRGB16BilinearVec3(c, xs, ys, job.width, job.height, job.source);
        return c;
    }

    template <class Job> static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        float xs = 0.0f, ys = 0.0f;
        K::map(job, x, y, xs, ys);
        if constexpr (S == EGeometrySampler::Seamless)
        {
            int r, g, b;
            MP_sampleRGB16BilinearSeamless(xs, ys, job.width, job.height, job.source, &r, &g, &b);
            out[0] = static_cast<std::uint16_t>(r), out[1] = static_cast<std::uint16_t>(g);
            out[2] = static_cast<std::uint16_t>(b);
        }
        else if (!MP_geometryInside(xs, ys, job.width, job.height))
            out[0] = out[1] = out[2] = 0;
        else if constexpr (S == EGeometrySampler::Clamp)
        {
            int r, g, b;
            MP_sampleRGB16BilinearClamp(xs, ys, job.width, job.height, job.source, &r, &g, &b);
            out[0] = static_cast<std::uint16_t>(r), out[1] = static_cast<std::uint16_t>(g);
            out[2] = static_cast<std::uint16_t>(b);
        }
        else
            MP_sampleRGB16BilinearShort(xs, ys, job.width, job.height, job.source, out, out + 1, out + 2);
    }
};
