/*
 * Mirrors or flips a 16-bit RGB image in place. The rows are split into bands that share one job,
 * each band runs as a task, and the caller then waits for all of them. Each swap touches a pixel
 * or a row and its partner, so the bands never overlap: mirror covers every row but only the left
 * half of each, and flip covers only the top height / 2 rows. With an odd size, the middle column
 * or row stays where it is.
 */
#include "model/engine/MP_SeriesGeometry.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <algorithm>
#include <cstddef>

namespace
{
struct SGeometryJob
{
    std::uint16_t* image;
    int width;
    int height;
};

void MirrorBand(const MP_MT_BandArgs& args)
{
    // The abort flag is checked once per band; when it is set, the band's rows stay untouched.
    if (MP_abort != 0) return;
    const auto* job = static_cast<const SGeometryJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
    {
        std::uint16_t* row = job->image + std::size_t(y) * std::size_t(job->width) * 3;
        for (int x = 0; x < job->width / 2; ++x)
            std::swap_ranges(row + x * 3, row + x * 3 + 3, row + (job->width - 1 - x) * 3);
    }
}

void FlipBand(const MP_MT_BandArgs& args)
{
    if (MP_abort != 0) return;
    const auto* job = static_cast<const SGeometryJob*>(args.job);
    const std::size_t rowSamples = std::size_t(job->width) * 3;
    for (int y = args.y0; y < args.y1; ++y)
        std::swap_ranges(job->image + std::size_t(y) * rowSamples, job->image + std::size_t(y + 1) * rowSamples,
                         job->image + std::size_t(job->height - 1 - y) * rowSamples);
}

// Rows 0..rows in MP_thread_count bands; band i ends at trunc(i x rows / T) in floats.
int RunBands(MP_MT_BandFunc band, std::uint16_t* image, int width, int height, int rows)
{
    if (image == nullptr) return MP_ZEROPOINTER;
    MP_TimerStartGlobal();
    SGeometryJob job{image, width, height};
    const int threads = std::max(1, MP_thread_count);
    MP_MT_BandArgs args;
    args.job = &job;
    int start = 0;
    for (int i = 1; i <= threads; ++i)
    {
        // With rows = 5 and two threads the bands are [0, 2) and [2, 5); when rows is below the
        // thread count, the empty bands are skipped.
        const int end = std::min(rows, int(float(i) * float(rows) / float(threads)));
        if (end <= start) continue;
        args.y0 = start;
        args.y1 = end;
        MP_MT_StartTask(band, args);
        start = end;
    }
    return MP_MT_WaitTasks();
}
} // namespace

int MP_MT_MirrorRGB48(std::uint16_t* image, int width, int height)
{
    return RunBands(&MirrorBand, image, width, height, height);
}

int MP_MT_FlipRGB48(std::uint16_t* image, int width, int height)
{
    return RunBands(&FlipBand, image, width, height, height / 2);
}
