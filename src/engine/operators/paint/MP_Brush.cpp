// Brush paintings: the photograph repainted with strokes stamped from a brush texture. Each
// stroke takes the mean colour of the photograph under its brush shape and is laid over a
// canvas through the brush's coverage (the high byte of the texture's green sample, counted
// from 4 on). Strokes sit on a grid, jittered by a table the driver refills for every pass.
// Paintbrush repaints a copy of the photograph with shrinking strokes and may give the paint
// a wax relief; AquaPaintbrush paints on white paper with strokes that shrink from pass to
// pass, each pass only where the local detail lies in its own window, so calm areas take the
// large strokes and busy ones the small.
//
// Every stroke's colour comes from the source alone and each band paints only its own rows of
// the canvas in the order of the grid, so strokes across band borders come out the same for
// any number of bands. The bands' mapping tables are taken with the other work blocks before
// anything is painted.

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/mask/MP_MaskToolbox.h"
#include "engine/operators/paint/MP_PaintKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
using CBrushControls = MP_Controls::Paintbrush;
using CAquaControls = MP_Controls::AquaPaintbrush;
constexpr SKernelRows kBrushRows = MP_rowsOf(CBrushControls::all);
constexpr SKernelRows kAquaRows = MP_rowsOf(CAquaControls::all);
constexpr int kJitterSize = 65536;
constexpr int kBrushSlot = 440, kAquaSlot = 770;
constexpr int kLeastCoverage = 4;
constexpr int kLargestHalfSize = 1 << 20; // far beyond any image, so no product overflows

struct SStrokeJob
{
    int width = 0;
    int height = 0;
    int cover = 0; // share of the stroke colour, 0..16384
    int half = 1;  // stroke half size D
    int step = 1;  // grid step G
    SFrameTexture brush;
    const int* jitter = nullptr;
    const std::uint16_t* source = nullptr;
    std::uint16_t* canvas = nullptr;
    const std::uint16_t* mask = nullptr; // AquaPaintbrush: the detail mask and its window lo..hi-1
    int lo = 0;
    int hi = 0;
    int* tables = nullptr; // per band: the texture row offset of each image row, then the column offset
};

int tableInts(int width, int height)
{
    return width + height;
}

int bandCount()
{
    return std::max(MP_thread_count, 1);
}

// Band args.i0, rows args.y0..args.y1 - 1: every stroke of the grid that reaches these rows.
void strokeBand(const MP_MT_BandArgs& args)
{
    const SStrokeJob& job = *static_cast<const SStrokeJob*>(args.job);
    const int first = args.y0, end = args.y1;
    const int width = job.width, height = job.height, D = job.half, G = job.step;
    const int tw = job.brush.width, th = job.brush.height;
    const std::uint16_t* texels = job.brush.samples();
    int* rowAt = job.tables + std::int64_t(args.i0) * tableInts(width, height);
    int* columnAt = rowAt + height;
    const std::int64_t e = job.cover;
    for (int oy = -D; oy < height + D; oy += G)
    {
        // Jitter moves a centre by at most D, so the strokes of this grid row lie within 2D of it.
        if (oy + 2 * D <= first || oy - 2 * D >= end) continue;
        for (int ox = -D; ox < width + D; ox += G)
        {
            if (job.mask != nullptr)
            {
                const int m = job.mask[std::int64_t(std::clamp(oy, 0, height - 1)) * width + std::clamp(ox, 0, width - 1)];
                if (m < job.lo || m >= job.hi) continue;
            }
            const int F = static_cast<int>(oy * 0.71281826 * 31 + ox * 0.1415926 * 17) & 0xFFFF;
            const int cy = oy + job.jitter[65535 - F], cx = ox + job.jitter[F];
            const int r0 = std::max(cy - D, 0), r1 = std::min(cy + D, height);
            const int c0 = std::max(cx - D, 0), c1 = std::min(cx + D, width);
            if (r1 <= first || r0 >= end || r0 >= r1 || c0 >= c1) continue;

            // The texture stretched over the stroke's 2D x 2D square.
            for (int y = r0; y < r1; ++y)
                rowAt[y - r0] = static_cast<int>(std::int64_t(y - cy + D) * th / (2 * D)) * tw * 3;
            for (int x = c0; x < c1; ++x)
                columnAt[x - c0] = static_cast<int>(std::int64_t(x - cx + D) * tw / (2 * D)) * 3 + 1;

            // The mean colour of the source under the brush (13-bit samples summed).
            std::int64_t sum[3] = {0, 0, 0}, count = 0;
            for (int y = r0; y < r1; ++y)
            {
                const std::uint16_t* tex = texels + rowAt[y - r0];
                const std::uint16_t* src = job.source + std::int64_t(y) * width * 3;
                for (int x = c0; x < c1; ++x)
                    if ((tex[columnAt[x - c0]] >> 8) >= kLeastCoverage)
                    {
                        const std::uint16_t* s = src + std::int64_t(x) * 3;
                        sum[0] += s[0] >> 3, sum[1] += s[1] >> 3, sum[2] += s[2] >> 3;
                        ++count;
                    }
            }
            if (count == 0) continue; // no brush pixel in the image: nothing to paint
            const std::int64_t k[3] = {8 * (sum[0] / count), 8 * (sum[1] / count), 8 * (sum[2] / count)};

            for (int y = std::max(r0, first); y < std::min(r1, end); ++y)
            {
                const std::uint16_t* tex = texels + rowAt[y - r0];
                std::uint16_t* row = job.canvas + std::int64_t(y) * width * 3;
                for (int x = c0; x < c1; ++x)
                {
                    const std::int64_t a = tex[columnAt[x - c0]] >> 8;
                    if (a < kLeastCoverage) continue;
                    std::uint16_t* v = row + std::int64_t(x) * 3;
                    for (int c = 0; c < 3; ++c)
                    {
                        const std::int64_t m = (v[c] * (16384 - e) + e * k[c]) >> 14;
                        v[c] = static_cast<std::uint16_t>((m * a + v[c] * (256 - a)) >> 8);
                    }
                }
            }
        }
    }
}

// One pass: the strokes of the job in bandCount() row bands, band k holding table slice k.
void runStrokePass(SStrokeJob& job)
{
    MP_MT_BandArgs args;
    args.job = &job;
    int band = 0;
    MP_MT_ForEachSingleBand(job.height, bandCount(),
                            [&](int y0, int y1)
                            {
                                args.y0 = y0;
                                args.y1 = y1;
                                args.i0 = band++;
                                MP_MT_StartTask(&strokeBand, args);
                            });
    MP_MT_WaitTasks();
}

// The random start both drivers share: a fixed seed, then `variation` reseeding steps.
MP_RandomGenerator randomStart(float variation)
{
    const float v = variation * 1000.0f;
    const int steps = v > 0.0f ? static_cast<int>(std::min(v, 1000.0f)) : 0;
    MP_RandomGenerator random(305419896);
    for (int i = 0; i < steps; ++i)
    {
        const int a = random.next(), b = random.next();
        random.reseed(((a & 0x7FFF) << 16) + (b & 0x7FFF));
    }
    return random;
}

// The jitter table of a pass: the run's next number mod range + offset, entry by entry.
void fillJitterBrush(MP_RandomGenerator& random, int* jitter, int range, int offset)
{
    for (int i = 0; i < kJitterSize; ++i)
        jitter[i] = random.next() % range + offset;
}

int passesOfBrush(float value, float scale, int least)
{
    const float p = value * scale + static_cast<float>(least);
    return std::clamp(p > 0.0f ? static_cast<int>(std::min(p, 1000.0f)) : 0, least, least + static_cast<int>(scale));
}

int coverOf(double value)
{
    const double e = value * 16384.0;
    return e > 0.0 ? static_cast<int>(std::min(e, 16384.0)) : 0;
}

int halfSizeOf(double size)
{
    return size >= 1.0 ? static_cast<int>(std::min(size, double(kLargestHalfSize))) : 1;
}

// What both drivers take before they paint: the brush of the slot, the canvas and the bands'
// mapping tables.
struct SBrushBuffers
{
    SFrameTexture brush;
    MP_WorkBuffer<std::uint16_t> canvas;
    MP_WorkBuffer<int> tables;
    SBrushBuffers(int width, int height, int slot)
        : brush(MP_FrameTexture(slot, 6)), canvas(std::int64_t(width) * height * 3),
          tables(std::int64_t(bandCount()) * tableInts(width, height))
    {
    }
    bool ok() const { return brush && brush.width > 0 && brush.height > 0 && canvas && tables; }
};

void beginStrokes(SStrokeJob& job, const SBrushBuffers& b, int width, int height, const std::uint16_t* source,
                  const int* jitter, int cover)
{
    job.width = width;
    job.height = height;
    job.cover = cover;
    job.brush = b.brush;
    job.jitter = jitter;
    job.source = source;
    job.canvas = b.canvas.get();
    job.tables = b.tables.get();
}

} // namespace

int MP_calcPixelPaintbrush(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int srcBpp,
                           int dstBpp, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const SBrushBuffers b(width, height,
                          MP_FrameTextureSlot(kBrushSlot, controls[CBrushControls::brush], 31));
    std::vector<int> jitter(kJitterSize);
    auto relief = std::make_unique<MP_Params>(*params); // with the geometry row as the caller set it
    if (!b.ok()) return MP_OUTOFMEMORY;
    const int passes = passesOfBrush(controls[CBrushControls::passes], 95.0f, 5);
    const float S = controls[CBrushControls::size] * params->previewscalingfactor;
    const double D0 = static_cast<double>(static_cast<float>(b.brush.width) * S * 3.0f);

    std::memcpy(b.canvas.get(), source, MP_artImageBytes(width, height));
    MP_RandomGenerator random = randomStart(controls[CBrushControls::variation]);
    SStrokeJob job;
    beginStrokes(job, b, width, height, source, jitter.data(), coverOf(controls[CBrushControls::cover]));
    for (int s = 0; s < passes; ++s)
    {
        const int D = halfSizeOf((1.0 - double(s) / passes * 0.8) * D0);
        fillJitterBrush(random, jitter.data(), 2 * D, -D);
        job.half = D;
        job.step = 2 * D;
        runStrokePass(job);
        if (s % 4 == 0) MP_reportDriverProgress(0.9f * static_cast<float>(s + 1) / static_cast<float>(passes));
    }
    MP_artFinishEffect(source, b.canvas.get(), destination, width, height, params, kBrushRows, 0);

    // The paint's wax relief, lit from the chosen side, over the painted result.
    if (controls[CBrushControls::relief] > 0.01f)
    {
        using Wax = MP_Controls::WaxPaint;
        const auto wax = MP_controlsOf(*relief);
        wax[Wax::radius] = 0.1f;
        wax[Wax::hardness] = 0.5f;
        wax[Wax::light] = controls[CBrushControls::light];
        wax.at(Wax::light, 1) = controls.at(CBrushControls::light, 1);
        wax.row(Wax::layer)[0] = 0.0f;
        wax.row(Wax::layer)[1] = controls[CBrushControls::relief] * 100.0f;
        std::copy(wax.row(CBrushControls::geometry), wax.row(CBrushControls::geometry) + MP_MAX_PARAMETERSETS,
                  wax.row(Wax::geometry));
        if (const int status =
                MP_calcPixelWaxPaint(width, height, destination, destination, srcBpp, dstBpp, relief.get());
            status != MP_SUCCESS)
            return status;
    }
    return MP_SUCCESS;
}

int MP_calcPixelAquaPaintbrush(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                               int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t pixels = std::int64_t(width) * height;
    const auto controls = MP_controlsOf(params);
    const SBrushBuffers b(width, height, MP_FrameTextureSlot(kAquaSlot, controls[CAquaControls::brush], 15));
    MP_WorkBuffer<std::uint16_t> plane(pixels), mask(pixels);
    std::vector<int> jitter(kJitterSize);
    if (!b.ok() || !plane || !mask) return MP_OUTOFMEMORY;
    const int passes = passesOfBrush(controls[CAquaControls::passes], 19.0f, 2);
    const float fallOff = controls[CAquaControls::fallOff] + 1.0f;
    const double W = passes * 0.25 * (1.0 - controls[CAquaControls::overlap] * 0.9);

    // Where the picture is calm and where it is busy, stretched to the whole range.
    MP_artLumPlane16(source, plane.get(), width, height, params);
    MP_MT_CalcGrey16DetailMask(controls[CAquaControls::detail], 0.0f, 1.0f, 1, MP_FrameBandCount(), width,
                               height, plane.get(), mask.get(), params);
    MP_MT_NormalizeGrey16Mask(mask.get(), width, height, params);

    std::fill(b.canvas.get(), b.canvas.get() + pixels * 3, std::uint16_t(0xFFFF));
    MP_RandomGenerator random = randomStart(controls[CAquaControls::variation]);
    SStrokeJob job;
    beginStrokes(job, b, width, height, source, jitter.data(),
                 coverOf((controls[CAquaControls::cover] * 0.99 + 0.01)));
    job.mask = mask.get();
    for (int s = 0; s < passes; ++s)
    {
        const float f = std::pow(1.0f - static_cast<float>(s) / static_cast<float>(passes) * 0.99f, fallOff);
        const float size = f * static_cast<float>(b.brush.width) * params->previewscalingfactor;
        const int J = std::max(2, halfSizeOf(size));
        fillJitterBrush(random, jitter.data(), J / 2, -(J / 4));
        job.half = J;
        job.step = J / 2;
        job.lo = static_cast<int>((s - W) / passes * 65535.0);
        job.hi = static_cast<int>((s + 1 + W) / passes * 65535.0);
        runStrokePass(job);
        if (s % 4 == 0) MP_reportDriverProgress(0.9f * static_cast<float>(s + 1) / static_cast<float>(passes));
    }
    MP_artFinishEffect(source, b.canvas.get(), destination, width, height, params, kAquaRows, 0);
    return MP_SUCCESS;
}
