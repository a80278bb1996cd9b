// Kernels that move whole image content without scaling it: the offset with wrap-around
// and the mirrors about a vertical or a horizontal axis.

#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"

#include <cmath>
#include <cstring>

namespace
{
// ---- Offset -------------------------------------------------------------------------------------
struct SOffsetJob : MP_GeometryJob
{
    float dx = 0.0f, dy = 0.0f; // the shift in pixels (added to the target position)
};

struct SOffset : MP_GeometryMapped<SOffset, EGeometrySampler::Seamless>
{
    using Job = SOffsetJob;
    static constexpr int geometryRow = MP_Controls::Offset::geometry.row;
    static constexpr bool polar = false;

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        xs = static_cast<float>(x) + job.dx;
        ys = static_cast<float>(y) + job.dy;
    }
};

// A shift of whole image sizes changes nothing: a fraction beyond one turn (or not a
// number) is taken modulo 1, so the positions stay near the image.
float offsetFraction(float f)
{
    return std::isfinite(f) ? std::fmod(f, 1.0f) : 0.0f;
}

// ---- Mirrors ------------------------------------------------------------------------------------
struct SMirrorJob : MP_GeometryJob
{
    float a = 0.0f; // strength -1..1: negative covers the side before the axis
    int axis = 0;   // axis column (row), kept in -1..size (values beyond change nothing)
};

// Which pixel covers (x, y) and by how much: the mirror position m along the kernel's
// axis, the cover 0 (own colour) .. 1.
template <bool Horizontal> struct SMirror
{
    using Job = SMirrorJob;
    static constexpr int geometryRow = MP_Controls::HorMirror::geometry.row;
    static constexpr bool polar = false;

    // The cover of the pixel by its mirror image, and the mirror's sample index.
    static float cover(const Job& job, int x, int y, std::int64_t& mirrorAt)
    {
        const int along = Horizontal ? x : y;
        const int size = Horizontal ? job.width : job.height;
        const int m = 2 * job.axis - along;
        float c = 0.0f;
        if (job.a < 0.0f && along < job.axis && m < size)
            c = -job.a;
        else if (job.a > 0.0f && along > job.axis && m >= 0)
            c = job.a;
        if (c > 0.0f) mirrorAt = Horizontal ? MP_geometryAt(job.width, m, y) : MP_geometryAt(job.width, x, m);
        return c;
    }

    static MP_float3 colour(const Job& job, int x, int y)
    {
        const MP_float3 own = MP_FrameReadPixel(job.source + MP_geometryAt(job.width, x, y));
        std::int64_t at = 0;
        const float c = cover(job, x, y, at);
        if (c <= 0.0f) return own;
        const MP_float3 mirror = MP_FrameReadPixel(job.source + at);
        const float k = 1.0f - c;
        return {own.r * k + mirror.r * c, own.g * k + mirror.g * c, own.b * k + mirror.b * c};
    }

    // A pixel wholly its own or wholly its mirror is copied, so untouched pixels keep
    // their exact samples.
    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        const std::uint16_t* own = job.source + MP_geometryAt(job.width, x, y);
        std::int64_t at = 0;
        const float c = cover(job, x, y, at);
        if (c <= 0.0f)
            std::memcpy(out, own, 6);
        else if (c == 1.0f)
            std::memcpy(out, job.source + at, 6);
        else
            MP_FrameWritePixel(out, colour(job, x, y));
    }
};

int mirror(bool horizontal, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
           MP_Params* params)
{
    using C = MP_Controls::HorMirror;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SMirrorJob job;
    job.a = v[C::cover] * 2.0f - 1.0f;
    const float axis =
        horizontal ? v[C::axis] * static_cast<float>(width) : v.at(C::axis, 1) * static_cast<float>(height);
    const int size = horizontal ? width : height;
    job.axis = axis >= 0.0f ? (axis < static_cast<float>(size) ? static_cast<int>(axis) : size) : -1;
    return horizontal ? MP_geometryRun<SMirror<true>>(job, width, height, source, destination, params)
                      : MP_geometryRun<SMirror<false>>(job, width, height, source, destination, params);
}
} // namespace

int MP_calcPixelOffset(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, MP_Params* params)
{
    using C = MP_Controls::Offset;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SOffsetJob job;
    job.dx = static_cast<float>(width) * offsetFraction(0.5f - v[C::horizontal]);
    job.dy = static_cast<float>(height) * offsetFraction(0.5f - v[C::vertical]);
    return MP_geometryRun<SOffset>(job, width, height, source, destination, params);
}

int MP_calcPixelHorMirror(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, MP_Params* params)
{
    return mirror(true, width, height, source, destination, params);
}

int MP_calcPixelVerMirror(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                          int, MP_Params* params)
{
    return mirror(false, width, height, source, destination, params);
}
