// Dissolve: in each pass every pixel takes the colour of a random pixel at most three
// pixels away (optionally keeping a share of its own), the passes repeating on the
// previous result. The randomness comes only from sixteen seeded generators of the run, one
// per band of a fixed cut, so the result depends on the controls and the image size alone.

#include "engine/operators/geometry/MP_Geometry.h"
#include "engine/operators/geometry/MP_GeometryFrame.h"
#include "engine/operators/geometry/MP_GeometryKernels.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_WorkBuffer.h"

#include <algorithm>
#include <cstring>

namespace
{
// The cut in forEachBand uses 0.0625, which is 1/16, so both must change together. Another count
// would also change the picture, since each band has its own random sequence.
constexpr int kDissolveBands = 16;
// Zero appears twice to fill eight entries, so three random bits pick one directly. Each axis
// stays put in a quarter of the draws.
constexpr int kOffsets[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
constexpr int kDissolveGeometryRow = 4;

// The tasks only read the job. The driver changes its seeds and image pointers between passes,
// after forEachBand has waited for the bands.
struct SDissolveJob : MP_MT_BandJob
{
    int own = 0; // 0..256: the share of the own colour, in 1/256
    std::uint32_t seeds[kDissolveBands] = {};
    const std::uint16_t* input = nullptr;
    std::uint16_t* target = nullptr;
    const std::uint16_t* result = nullptr; // the blend pass's scattered image
};

// Band k's rows: trunc(k H / 16) .. trunc((k + 1) H / 16).
template <class Start> void forEachBand(int height, Start&& start)
{
    for (int k = 0; k < kDissolveBands; ++k)
    {
        // A height of 100 gives rows 0..5 for band 0 and 93..99 for band 15. Neighbouring bands
        // compute their shared border by the same expression, so no row is missed or done twice.
        const int y0 =
            std::min(static_cast<int>(static_cast<float>(k) * static_cast<float>(height) * 0.0625f), height);
        const int y1 = std::min(
            static_cast<int>(static_cast<float>(k + 1) * static_cast<float>(height) * 0.0625f), height);
        // Heights below 16 leave some bands empty, and these start no task.
        if (y1 > y0) start(k, y0, y1);
    }
    // The next pass reads what this one wrote, so no band may still be running on return.
    MP_MT_WaitTasks();
}

void scatterRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SDissolveJob*>(args.job);
    const int w = job.width, h = job.height;
    // The state is local to the band, which makes the result independent of the order in which
    // tasks run.
    std::uint32_t state = job.seeds[args.i0];
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Each pixel takes two steps of the generator, first for x and then for y. The
            // unsigned arithmetic wraps by design, and changing the order of the draws changes the
            // picture.
            state = state * 214013u + 2531011u;
            const int xs = std::clamp(x + kOffsets[(state >> 16) & 7], 0, w - 1);
            state = state * 214013u + 2531011u;
            const int ys = std::clamp(y + kOffsets[(state >> 16) & 7], 0, h - 1);
            std::uint16_t* out = job.target + MP_geometryAt(w, x, y);
            const std::uint16_t* from = job.input + MP_geometryAt(w, xs, ys);
            if (job.own == 0)
            {
                std::memcpy(out, from, 6);
                continue;
            }
            const std::uint16_t* self = job.input + MP_geometryAt(w, x, y);
            // With own = 64, a sample of 1000 and a random one of 2000 give (64000 + 384000) >> 8
            // = 1750.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint16_t>((self[c] * job.own + from[c] * (256 - job.own)) >> 8);
        }
}

void blendRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SDissolveJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
            MP_FrameBlendPixel(job, args.params, kDissolveGeometryRow, x, y,
                               [&](MP_float3)
                               { return MP_FrameReadPixel(job.result + MP_geometryAt(job.width, x, y)); });
}

float slider01(float v)
{
    // Written so that NaN fails the first comparison and becomes 0.
    return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}
} // namespace

int MP_dissolvePassCount(const MP_Params* params)
{
    const float scale =
        params->previewscalingfactor > 0.0f ? MP_fmin(params->previewscalingfactor, 1.0f) : 1.0f;
    // The result is 1 to 50. A slider at 0.5 gives 25 passes at full scale and 13 at scale 0.5, so
    // a smaller preview is scattered less.
    return static_cast<int>(slider01(MP_controlsOf(params)[MP_Controls::Dissolve::passes]) * 49.0f * scale +
                            1.0f);
}

int MP_calcPixelDissolve(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, MP_Params* params)
{
    using C = MP_Controls::Dissolve;
    const auto v = MP_controlsOf(params);
    int result = 0;
    if (MP_geometryTrivial(width, height, source, destination, params, &result)) return result;
    const int passes = MP_dissolvePassCount(params);
    const int mixing = static_cast<int>(slider01(v[C::mixing]) * 100.0f);
    // The share ends at a quarter, so job.own is at most 64 of 256.
    const float share = slider01(v[C::share]) * 0.25f;

    const std::int64_t samples = std::int64_t(width) * height * 3;
    // The passes alternate between two images of their own, because the destination may be the
    // source and a pass cannot scatter in place.
    MP_WorkBuffer<std::uint16_t> a(samples), b(samples);
    if (!a || !b) return MP_OUTOFMEMORY;

    SDissolveJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kDissolveGeometryRow - 1);
    job.own = static_cast<int>(share * 256.0f);
    // The run's generator seeds each band's generator, which reseeds itself `mixing` times.
    MP_RandomGenerator random(0x12345678);
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    for (int i = 0; i < passes; ++i)
    {
        // Seeds are drawn here in the calling thread, for all sixteen bands even if some are
        // empty, so the random sequence does not depend on height or threads.
        for (int j = 0; j < kDissolveBands; ++j)
        {
            const int r1 = random.next(), r2 = random.next();
            MP_RandomGenerator band((r1 << 16) + r2);
            for (int k = 0; k < mixing; ++k)
            {
                const int s1 = band.next(), s2 = band.next();
                band.reseed((s1 << 16) + s2);
            }
            job.seeds[j] = static_cast<std::uint32_t>(band.seed());
        }
        // Pass 0 reads source and writes b, pass 1 reads b and writes a, pass 2 reads a and writes
        // b.
        job.input = i == 0 ? source : (i % 2 == 1 ? b.get() : a.get());
        job.target = i % 2 == 0 ? b.get() : a.get();
        forEachBand(height,
                    [&](int k, int y0, int y1)
                    {
                        args.y0 = y0, args.y1 = y1, args.i0 = k;
                        MP_MT_StartTask(scatterRows, args);
                    });
        MP_reportDriverProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(passes));
    }
    // An odd number of passes ends in b, an even one in a. There is at least one pass, so the
    // image is always filled.
    const std::uint16_t* scattered = passes % 2 == 1 ? b.get() : a.get();

    MP_prepareGeometrySets(width, height, kDissolveGeometryRow, params);
    if (MP_FrameBlendNeeded(job, params))
    {
        // The blend gets the scattered pixel at its own position, as the displacement has already
        // been done. Without a blend the rows are copied whole, six bytes per pixel.
        job.result = scattered;
        forEachBand(height,
                    [&](int k, int y0, int y1)
                    {
                        args.y0 = y0, args.y1 = y1, args.i0 = k;
                        MP_MT_StartTask(blendRows, args);
                    });
    }
    else
        MP_MT_CopyRows(destination, scattered, height, std::size_t(width) * 6);
    MP_reportDriverProgress(1.0f);
    return MP_SUCCESS;
}
