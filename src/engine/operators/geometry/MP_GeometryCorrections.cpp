// The operator catalogue's geometry corrections: straighten the horizon, rotate with twist
// and zoom, correct perspective and keystone distortion.

#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"

#include <cmath>

namespace
{
// ---- Horizon and Rotate: polar mapping about a centre --------------------------------------
struct SPolarJob : MP_GeometryJob
{
    float angle = 0.0f;  // added to the angle of every pixel
    float twist = 0.0f;  // added angle per pixel of distance (Rotate)
    float radial = 1.0f; // 0.9995 / zoom
    float cx = 0.0f, cy = 0.0f;
};

// Horizon and Rotate share this mapping. The template argument only selects the geometry row.
template <int GeometryRow> struct SPolar : MP_GeometryMapped<SPolar<GeometryRow>, EGeometrySampler::Short>
{
    using Job = SPolarJob;
    static constexpr int geometryRow = GeometryRow;
    static constexpr bool polar = true;

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        const float dx = static_cast<float>(x) - job.cx;
        const float dy = static_cast<float>(y) - job.cy;
        // Zoom 1 gives radial of about 0.5, so each pixel samples from half its distance.
        const float r = std::sqrt(dx * dx + dy * dy) * job.radial;
        // The sampled angle is the pixel's own angle plus a fixed rotation and a twist that grows
        // with the scaled radius.
        MP_geometryPolarSource(job.sine, job.cx, job.cy, r, std::atan2(dy, dx) + job.angle + r * job.twist,
                               xs, ys);
    }
};

// ---- Perspective ----------------------------------------------------------------------------
struct SPerspectiveJob : MP_GeometryJob
{
    float av = 0.0f, ah = 0.0f; // vertical strength / H, horizontal strength / W
    float k = 1.0f;             // 1 / zoom
    float cx = 0.0f, cy = 0.0f;
};

struct SPerspective : MP_GeometryMapped<SPerspective, EGeometrySampler::Short>
{
    using Job = SPerspectiveJob;
    static constexpr int geometryRow = MP_Controls::Perspective::geometry.row;
    static constexpr bool polar = false;

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        // The zoom is applied about the centre before the perspective.
        float px = job.cx + (static_cast<float>(x) - job.cx) * job.k;
        float py = job.cy + (static_cast<float>(y) - job.cy) * job.k;
        // Rows on one side of the centre get l1 > 0 and are drawn toward it, and rows on the other
        // side get l1 < 0 and are pushed out. If av x (py - cy) = 0.5, then l1 is about 0.405, and
        // the point keeps 59.5% of its offset.
        const float l1 = std::log(1.0f + job.av * (py - job.cy));
        const float vx = px - l1 * (px - job.cx), vy = py - l1 * (py - job.cy);
        // The horizontal step reads the vertically corrected point, so swapping the two steps
        // changes the result.
        const float l2 = std::log(1.0f + job.ah * (vx - job.cx));
        xs = vx - l2 * (vx - job.cx);
        ys = vy - l2 * (vy - job.cy);
    }
};

// ---- Trapez -----------------------------------------------------------------------------------
struct STrapezJob : MP_GeometryJob
{
    // Row and column keystone strength and the two stretches, each in -1..1 for sliders in 0..1.
    float th = 0.0f, tv = 0.0f, sh = 0.0f, sv = 0.0f;
};

struct STrapez : MP_GeometryMapped<STrapez, EGeometrySampler::Short>
{
    using Job = STrapezJob;
    static constexpr int geometryRow = MP_Controls::Trapez::geometry.row;
    static constexpr bool polar = false;

    // One keystone step: the positions along the axis (of size sizeAlong) are redistributed
    // with a hyperbolic profile that keeps both ends, and the position across (size
    // sizeAcross) is narrowed by up to a quarter of the size on each side at the near end
    // (t < 0) or at the far end (t > 0).
    static void keystone(float t, float& along, float sizeAlong, float& across, float sizeAcross)
    {
        float m = 0.0f;
        if (t < 0.0f)
        {
            const float a = -t;
            // Both ends stay fixed. Position 0 maps to 0 and the full size maps to itself. With a
            // = 1 the middle maps to one third of the size.
            along = sizeAlong * a * (2.0f / (2.0f - along / sizeAlong) - 1.0f) + (1.0f - a) * along;
            m = sizeAcross * 0.25f * a * (1.0f - along / sizeAlong);
        }
        else if (t > 0.0f)
        {
            // The ends are kept here as well. With t = 1 the middle maps to two thirds of the
            // size.
            along = (1.0f - (2.0f / (along / sizeAlong + 1.0f) - 1.0f)) * t * sizeAlong + (1.0f - t) * along;
            // m uses the redistributed position, so the narrowing is greatest at the far end.
            m = (along / sizeAlong) * sizeAcross * 0.25f * t;
        }
        else
            return;
        // This maps 0..sizeAcross onto m..sizeAcross - m. With m at a quarter of the size, the row
        // samples only the middle half of the source.
        across = m + (across / sizeAcross) * ((sizeAcross - m) - m);
    }

    static void map(const Job& job, int x, int y, float& xs, float& ys)
    {
        const float W = static_cast<float>(job.width), H = static_cast<float>(job.height);
        float sx = static_cast<float>(x), sy = static_cast<float>(y);
        // The column step reads the already moved sx, so the two steps must run in this order.
        keystone(job.th, sy, H, sx, W); // rows, narrowed at the top or the bottom
        keystone(job.tv, sx, W, sy, H); // columns, narrowed at the left or the right
        ys = MP_geometryStretch(sy, job.sh, H);
        xs = MP_geometryStretch(sx, job.sv, W);
    }
};
} // namespace

int MP_calcPixelHorizon(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                        int, MP_Params* params)
{
    using C = MP_Controls::Horizon;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SPolarJob job;
    const float d = (v[C::angle] - 0.5f) / 18.0f;
    // This is (0.75 - d) turns. d spans ±1/36 turn, so the slider's full range covers ±10 degrees
    // around 0.5.
    job.angle = ((1.5f - d) - 0.75f) * MP_GEOMETRY_TWO_PI;
    job.radial = 0.9995f / (1.0f + v[C::zoom]);
    job.cx = v[C::centre] * static_cast<float>(width);
    job.cy = v.at(C::centre, 1) * static_cast<float>(height);
    return MP_geometryRun<SPolar<C::geometry.row>>(job, width, height, source, destination, params);
}

int MP_calcPixelRotate(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, MP_Params* params)
{
    using C = MP_Controls::Rotate;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SPolarJob job;
    // This is (0.25 - slider) turns, so the slider spans one full turn.
    job.angle = ((1.0f - v[C::angle]) - 0.75f) * MP_GEOMETRY_TWO_PI;
    // A slider of 0.5 gives no twist. The preview factor scales the twist as in Twirl.
    job.twist = ((1.0f - v[C::twist]) - 0.5f) * 0.01f / params->previewscalingfactor;
    job.radial = 0.9995f / (v[C::zoom] + 1.0f);
    job.cx = v[C::centre] * static_cast<float>(width);
    job.cy = v.at(C::centre, 1) * static_cast<float>(height);
    return MP_geometryRun<SPolar<C::geometry.row>>(job, width, height, source, destination, params);
}

int MP_calcPixelPerspective(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    using C = MP_Controls::Perspective;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    SPerspectiveJob job;
    // Dividing by the size makes the strength independent of resolution. A slider of 0.5 gives 0,
    // so l1 is 0 and only the zoom acts.
    job.av = (0.5f - v[C::vertical]) / static_cast<float>(height);
    job.ah = (0.5f - v[C::horizontal]) / static_cast<float>(width);
    job.k = 1.0f / (1.0f + v[C::zoom]);
    job.cx = v[C::centre] * static_cast<float>(width);
    job.cy = v.at(C::centre, 1) * static_cast<float>(height);
    return MP_geometryRun<SPerspective>(job, width, height, source, destination, params);
}

int MP_calcPixelTrapez(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                       int, MP_Params* params)
{
    using C = MP_Controls::Trapez;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    STrapezJob job;
    // A slider of 0.5 gives 0, and keystone then leaves both coordinates unchanged.
    job.th = (v[C::horizontal] - 0.5f) * 2.0f;
    job.tv = (v[C::vertical] - 0.5f) * 2.0f;
    job.sh = (v[C::stretchHorizontal] - 0.5f) * 2.0f;
    job.sv = (v[C::stretchVertical] - 0.5f) * 2.0f;
    return MP_geometryRun<STrapez>(job, width, height, source, destination, params);
}
