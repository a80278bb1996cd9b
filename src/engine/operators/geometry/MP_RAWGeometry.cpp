// The geometry step of the RAW development: lens distortion, perspective, rotation and
// zoom, trapezoid, stretch, aspect ratio and offset in one backward mapping, each output
// pixel read bilinearly from the source (black outside). Auto fit first searches the
// smallest zoom at which the corrected image covers the whole frame, from its border
// pixels alone. The exposure series runs it on the painter's masks too, one channel
// copied into three, so that they stay aligned with the developed image.

#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"

#include "engine/MP_Dispatcher.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kMaxTasks = 64;

struct SRawJob
{
    int width = 0, height = 0;
    float W = 0.0f, H = 0.0f;
    const std::uint16_t* source = nullptr;
    std::uint16_t* staging = nullptr;
    bool lens = false;       // the lens step runs (control not exactly 0.5)
    bool pincushion = false; // control above 0.5
    float u = 10.0f, g = 1.0f, m = 1.0f;
    float v = 0.0f, h = 0.0f; // perspective factors
    float rot = 0.0f, Z = 1.0f;
    float q = 1.0f, ox = 0.0f, oy = 0.0f;
    float cx = 0.0f, cy = 0.0f;
    float tH = 0.0f, tV = 0.0f, sH = 0.0f, sV = 0.0f;
    int* counters = nullptr; // one per task of a batch
};

// One trapezoid step: the position along the axis (of size sizeAlong) redistributed with a
// hyperbolic profile, the position across it (size sizeAcross) narrowed by up to a quarter
// of the size on each side at the near (t < 0) or far (t > 0) end.
void keystone(float t, float& along, float sizeAlong, float& across, float sizeAcross)
{
    float e = 0.0f;
    if (t < 0.0f)
    {
        const float a = -t;
        along = (1.0f - a) * along + a * sizeAlong * (2.0f / (2.0f - along / sizeAlong) - 1.0f);
        e = a * (sizeAcross / 4.0f) * (1.0f - along / sizeAlong);
    }
    else if (t > 0.0f)
    {
        along = (1.0f - t) * along + t * sizeAlong * (2.0f - 2.0f / (along / sizeAlong + 1.0f));
        e = t * (sizeAcross / 4.0f) * along / sizeAlong;
    }
    else
        return;
    across = e + (sizeAcross - 2.0f * e) * across / sizeAcross;
}

// Output pixel (x, y) to its source position; false when that lies outside
// 0 <= xs < W - 1, 0 <= ys < H - 1 (or is not a number).
bool mapPixel(const SRawJob& j, float x, float y, float& xs, float& ys)
{
    const float W = j.W, H = j.H, cx = j.cx, cy = j.cy;
    if (j.lens)
    {
        const float ax = (x - cx) / j.m, ay = (y - cy) / j.m;
        const float r = std::sqrt(ax * ax + ay * ay + j.u * j.u);
        const float s = j.pincushion ? j.g * j.u / r : j.g * r / j.u;
        x = W / 2.0f + (x - W / 2.0f) * s;
        y = H / 2.0f + (y - H / 2.0f) * s;
    }
    // Perspective.
    const float K = std::log(1.0f + (y - cy) * j.v);
    const float x1 = x - K * (x - cx), y1 = y - K * (y - cy);
    const float M = std::log(1.0f + (x1 - cx) * j.h);
    const float X = x1 - M * (x1 - cx) - cx, Y = y1 - M * (y1 - cy) - cy;
    // Rotation and zoom.
    const float rho = std::sqrt(X * X + Y * Y) * 0.9995f / j.Z;
    const float theta = std::atan2(Y, X) + j.rot;
    x = cx - std::sin(theta) * rho;
    y = cy + std::cos(theta) * rho;
    keystone(j.tH, y, H, x, W); // horizontal trapezoid
    keystone(j.tV, x, W, y, H); // vertical trapezoid
    y = MP_geometryStretch(y, j.sV, H);
    x = MP_geometryStretch(x, j.sH, W);
    // Aspect and offset.
    xs = (x - cx) / j.q + cx - W * j.ox;
    ys = j.q * (y - cy) + cy - H * j.oy;
    return xs >= 0.0f && ys >= 0.0f && xs < W - 1.0f && ys < H - 1.0f;
}

void resampleRows(const MP_MT_BandArgs& args)
{
    const auto& j = *static_cast<const SRawJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < j.width; ++x)
        {
            std::uint16_t* out = j.staging + MP_geometryAt(j.width, x, y);
            float xs, ys;
            if (!mapPixel(j, static_cast<float>(x), static_cast<float>(y), xs, ys))
            {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            MP_float3 c;
            MP_sampleRGB16BilinearVec3(c, xs, ys, j.width, j.height, j.source);
            out[0] = static_cast<std::uint16_t>(static_cast<int>(c.r * 65535.0f));
            out[1] = static_cast<std::uint16_t>(static_cast<int>(c.g * 65535.0f));
            out[2] = static_cast<std::uint16_t>(static_cast<int>(c.b * 65535.0f));
        }
}

// The border pixels of the task's rows (every column of the first and last row, the
// first and last column of the others) that map outside, until the first row with any.
void countRows(const MP_MT_BandArgs& args)
{
    const auto& j = *static_cast<const SRawJob*>(args.job);
    int& counter = j.counters[args.i0];
    counter = 0;
    const int step = std::max(1, j.width - 1);
    for (int y = args.y0; y < args.y1 && counter == 0; ++y)
    {
        const bool edgeRow = y == 0 || y == j.height - 1;
        for (int x = 0; x < j.width; x += edgeRow ? 1 : step)
        {
            float xs, ys;
            if (!mapPixel(j, static_cast<float>(x), static_cast<float>(y), xs, ys)) ++counter;
        }
    }
}

int taskCount()
{
    return std::min(kMaxTasks, std::max(MP_thread_count, 1) * std::max(MP_jobs_per_thread, 1));
}

// True when some border pixel maps outside at the job's zoom.
bool borderLeavesSource(SRawJob& job)
{
    MP_MT_BandArgs args;
    args.job = &job;
    bool found = false;
    int index = 0;
    MP_MT_ForEachBatchBand(
        job.height, MP_thread_count, taskCount(),
        [&](int y0, int y1)
        {
            if (found) return;
            args.y0 = y0, args.y1 = y1, args.i0 = index++;
            MP_MT_StartTask(countRows, args);
        },
        [&](int, int)
        {
            MP_MT_WaitTasks();
            int sum = 0;
            for (int i = 0; i < index; ++i)
                sum += job.counters[i];
            found = found || sum != 0;
            index = 0;
        });
    return found;
}
} // namespace

int MP_calcPixelRAWGeometry(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const std::uint64_t rowBytes = std::uint64_t(width) * 6;
    auto* staging = static_cast<std::uint16_t*>(MP_GetBuffer(rowBytes * std::uint64_t(height)));
    if (staging == nullptr) return MP_OUTOFMEMORY;

    using C = MP_Controls::RAWGeometry;
    const auto controls = MP_controlsOf(params);
    SRawJob job;
    job.width = width, job.height = height;
    job.W = static_cast<float>(width), job.H = static_cast<float>(height);
    job.source = source;
    job.staging = staging;
    job.lens = controls[C::lens] != 0.5f;
    job.pincushion = controls[C::lens] > 0.5f;
    const float d = 2.0f * std::fabs(controls[C::lens] - 0.5f);
    job.u = 10.0f - 9.5f * std::pow(std::sqrt(d), 0.25f);
    const float d4 = (d * d) * (d * d);
    job.g = job.pincushion ? 1.0f + 0.4f * d4 : 1.0f / (0.4f * d4 + 1.0f);
    job.m = MP_fmin(job.W, job.H);
    job.v = (controls[C::vertical] - 0.5f) / job.H;
    job.h = (controls[C::horizontal] - 0.5f) / job.W;
    job.rot = MP_GEOMETRY_TWO_PI * (0.75f - (controls[C::rotation] - 0.5f) / 9.0f);
    job.q = 1.0f + (controls[C::aspect] - 0.5f) * 0.4f;
    job.ox = (controls[C::scroll] - 0.5f) * 0.4f;
    job.oy = (controls.at(C::scroll, 1) - 0.5f) * 0.4f;
    job.cx = controls[C::centre] * job.W;
    job.cy = controls.at(C::centre, 1) * job.H;
    job.tH = (0.5f - controls[C::keystone]) * 2.0f;
    job.tV = (0.5f - controls.at(C::keystone, 1)) * 2.0f;
    job.sV = (0.5f - controls.at(C::keystone, 2)) * 2.0f;
    job.sH = (0.5f - controls.at(C::keystone, 3)) * 2.0f;
    int counters[kMaxTasks] = {};
    job.counters = counters;

    float fit = 1.0f;
    if (controls[C::autofit] >= 1.0f || controls[C::autofit] <= -1.0f) // its whole part is not 0
    {
        // Twenty halving steps from 5.01, moving down while nothing of the border falls
        // outside and up while something does; the last zoom without an outside border
        // pixel wins.
        float current = 5.01f, best = 5.01f, step = 5.0f;
        for (int i = 0; i < 20; ++i)
        {
            job.Z = current;
            if (!borderLeavesSource(job))
            {
                best = current;
                step = -std::fabs(step);
            }
            else
                step = std::fabs(step);
            current = current + step;
            step = step / 2.0f;
        }
        fit = best;
    }
    job.Z = controls[C::zoom] + fit;

    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_MT_ForEachBatchBand(
        height, MP_thread_count, taskCount(),
        [&](int y0, int y1)
        {
            args.y0 = y0, args.y1 = y1;
            MP_MT_StartTask(resampleRows, args);
        },
        [&](int, int rowsDone)
        {
            MP_MT_WaitTasks();
            MP_reportDriverProgress(static_cast<float>(rowsDone) / static_cast<float>(height));
        });
    MP_MT_CopyRows(destination, staging, height, static_cast<std::size_t>(rowBytes));
    return MP_SUCCESS;
}
