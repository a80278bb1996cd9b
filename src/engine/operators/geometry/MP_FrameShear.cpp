// Kernels whose mapping is linear about a centre: a black frame around the shrunken
// picture, a shear and a separate stretch in x and y, the last two with a zoom.

#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"

#include <cstring>

namespace
{
enum class ELinear
{
    Frame,   // xs = cx + dx f, ys = cy + dy f
    Shear,   // xs = cx + (dx + hs (W / H) dy) k, ys = cy + (dy + vs (H / W) dx) k
    Stretch, // xs = cx + dx (1 + hs) k, ys = cy + dy (1 + vs) k
};

struct SLinearJob : MP_GeometryJob
{
    float cx = 0.0f, cy = 0.0f;
    float f = 1.0f;             // AddFrame's factor
    float hs = 0.0f, vs = 0.0f; // shear or stretch
    float k = 1.0f;             // 1 / zoom
};

template <ELinear L, int GeometryRow, EGeometrySampler S>
struct SLinear : MP_GeometryMapped<SLinear<L, GeometryRow, S>, S>
{
    using Job = SLinearJob;
    static constexpr int geometryRow = GeometryRow;
    static constexpr bool polar = false;

    static float row(const Job& job, int y) { return job.cy + (static_cast<float>(y) - job.cy) * job.f; }

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        const float dx = static_cast<float>(x) - job.cx, dy = static_cast<float>(y) - job.cy;
        if constexpr (L == ELinear::Frame)
        {
            xs = job.cx + dx * job.f;
            ys = row(job, y);
        }
        else if constexpr (L == ELinear::Shear)
        {
            const float W = static_cast<float>(job.width), H = static_cast<float>(job.height);
            xs = job.cx + (dx + job.hs * (W / H) * dy) * job.k;
            ys = job.cy + (dy + job.vs * (H / W) * dx) * job.k;
        }
        else
        {
            xs = job.cx + dx * (1.0f + job.hs) * job.k;
            ys = job.cy + dy * (1.0f + job.vs) * job.k;
        }
    }
};

using SFrameMapped = SLinear<ELinear::Frame, MP_Controls::AddFrame::geometry.row, EGeometrySampler::Clamp>;

// AddFrame: the plain callback clears a row that lies wholly outside at once.
struct SAddFrame : SFrameMapped
{
    static void plain(const Job& job, int x, int y, std::uint16_t* out)
    {
        const float ys = row(job, y);
        if (ys >= 0.0f && ys < static_cast<float>(job.height))
            SFrameMapped::plain(job, x, y, out);
        else if (x == 0)
            std::memset(out, 0, std::size_t(job.width) * 6);
    }
};
} // namespace

int MP_calcPixelAddFrame(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, MP_Params* params)
{
    using C = MP_Controls::AddFrame;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SLinearJob job;
    const float s = v[C::size] * 0.5f + 0.5f;
    job.f = (1.0f / s) * 0.9995f;
    job.cx = v[C::centre] * static_cast<float>(width);
    job.cy = v.at(C::centre, 1) * static_cast<float>(height);
    return MP_geometryRun<SAddFrame>(job, width, height, source, destination, params);
}

int MP_calcPixelScissor(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, MP_Params* params)
{
    using C = MP_Controls::Scissor;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SLinearJob job;
    job.hs = v[C::horizontal] - 0.5f;
    job.vs = 0.5f - v[C::vertical];
    job.k = 1.0f / (1.0f + v[C::zoom]);
    job.cx = v[C::centre] * static_cast<float>(width);
    job.cy = v.at(C::centre, 1) * static_cast<float>(height);
    return MP_geometryRun<SLinear<ELinear::Shear, C::geometry.row, EGeometrySampler::Short>>(
        job, width, height, source, destination, params);
}

int MP_calcPixelStretch(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, MP_Params* params)
{
    using C = MP_Controls::Stretch;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SLinearJob job;
    job.hs = 0.5f - v[C::horizontal];
    job.vs = 0.5f - v[C::vertical];
    job.k = 1.0f / (1.0f + v[C::zoom]);
    job.cx = v[C::centre] * static_cast<float>(width);
    job.cy = v.at(C::centre, 1) * static_cast<float>(height);
    return MP_geometryRun<SLinear<ELinear::Stretch, C::geometry.row, EGeometrySampler::Short>>(
        job, width, height, source, destination, params);
}
