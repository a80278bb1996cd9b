/*
 * Three kinds of film grain are generated here as signed offsets per pixel and laid over a 16-bit
 * RGB image. AddGrain hashes the pixel position and blurs the result, FractalGrain adds up noise
 * from coarse to full size, and AnalogGrain stamps a small texture on seven layers. The three
 * kernels end in applyGrain, which limits the grain by the masking curve at the pixel's luminance
 * and writes the destination. Before that they prepare the geometry sets and build the curve with
 * buildCurveGrain. The noise does not depend on how rows are shared among threads: it comes from
 * positions or from fixed sets of seeds.
 */
#include "engine/operators/effect/MP_Grain.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
constexpr int kMid = 32639; // the zero of the accumulated grain planes (every byte 0x7F)

// ---- Application -------------------------------------------------------------------------------

// The run's "Maskierung" curve: as floats, and as 14-bit weights.
struct SGrainCurve
{
    // Read by applyGrain when it blends; the integer weights below serve the path without
    // blending. Both come from the same curve.
    MP_CurveTable masking;
    MP_WorkBuffer<int> weights;
};

// Must succeed before applyGrain runs. A curve value of 1.0 becomes 16384, so the later shift by
// 14 returns a full-weight sample unchanged; 0.5 becomes 8192.
bool buildCurveGrain(int row, MP_Params* params, SGrainCurve& curve)
{
    if (!curve.weights.allocate(MP_CURVE_TABLE_SIZE)) return false;
    const float* masking = MP_FrameMaskingTable(row, params, curve.masking);
    if (masking == nullptr) return false;
    int* w = curve.weights.get();
    MP_runTableBands(MP_thread_count,
                     [w, masking](int first, int end)
                     {
                         for (int k = first; k < end; ++k)
                             w[k] = static_cast<int>(masking[k] * 16384.0f);
                     });
    return true;
}

struct SGrainApply : MP_MT_BandJob
{
    const int* weights = nullptr;
    // The factor 16383 keeps the luminance sum within int: 65535 * 16383 is just under half the
    // int range.
    int wr = 0, wg = 0, wb = 0; // luminance weights x 16383
};

// Lays the grain over the source: grain(i, n) gives the three channel grains of pixel i.
// Plain: each channel moves toward clamp(c + n) by the curve weight at the pixel's
// luminance; with a layer, opacity or geometry the grained colour goes through the blend.
template <class Grain>
void applyGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                MP_Params* params, int layerRow, int geometryRow, const SGrainCurve& curve, Grain&& grain)
{
    SGrainApply job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, layerRow);
    job.weights = curve.weights.get();
    job.masking = curve.masking.get();
    job.wr = static_cast<int>(params->lumr * 16383.0f);
    job.wg = static_cast<int>(params->lumg * 16383.0f);
    job.wb = static_cast<int>(params->lumb * 16383.0f);
    const bool blend = MP_FrameBlendNeeded(job, params);
    // The grain callback is called from inside the bands, so it may only read what it shares with
    // other rows.
    MP_FrameRunRowPassesWith(
        height, 8,
        [&](int y0, int y1)
        {
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < width; ++x)
                {
                    const std::int64_t i = std::int64_t(y) * width + x;
                    const std::uint16_t* in = source + 3 * i;
                    // With weights adding up to 16383, white gives 65531. The mask keeps L a valid
                    // index into the curve.
                    const int L = ((in[0] * job.wr + in[1] * job.wg + in[2] * job.wb) >> 14) & 0xFFFF;
                    int n[3];
                    grain(i, n);
                    // The grain is added to the source and clamped before any weighting, so a
                    // strong grain saturates and does not wrap.
                    int grained[3];
                    for (int c = 0; c < 3; ++c)
                        grained[c] = std::clamp(in[c] + n[c], 0, 65535);
                    if (!blend)
                    {
                        const int r = job.weights[L];
                        std::uint16_t* out = destination + 3 * i;
                        // With r = 8192, a source of 20000 and a grained value of 24000 give
                        // 22000. For r in 0..16384 the sum stays within int.
                        for (int c = 0; c < 3; ++c)
                            out[c] = static_cast<std::uint16_t>(((16384 - r) * in[c] + r * grained[c]) >> 14);
                        continue;
                    }
                    // The grained colour comes from the stored source pixel, and the curve mixes
                    // it with the colour c0 that the blend supplies.
                    MP_FrameBlendPixel(job, params, geometryRow, x, y,
                                       [&](MP_float3 c0)
                                       {
                                           const float a = job.masking[L];
                                           const float rest = 1.0f - a;
                                           return MP_float3{a * (float(grained[0]) / 65535.0f) + rest * c0.r,
                                                            a * (float(grained[1]) / 65535.0f) + rest * c0.g,
                                                            a * (float(grained[2]) / 65535.0f) + rest * c0.b};
                                       });
                }
        });
}

// The run's generator from seed 0x12345678, `discard` draws thrown away, then the seeds of
// generators 0..count-1, each re-seeded `reseed` times from its own draws. Their final
// seeds go to `seeds`.
void grainSeeds(int discard, int count, int reseed, std::int32_t* seeds)
{
    MP_RandomGenerator random(0x12345678);
    for (int k = 0; k < discard; ++k)
        random.next();
    for (int j = 0; j < count; ++j)
    {
        // Two 15-bit draws form one seed, the first in the upper half. The order of draws is part
        // of the result: changing it changes the grain of every seed that follows.
        const int high = random.next() & 0x7fff;
        const int low = random.next() & 0x7fff;
        MP_RandomGenerator own((high << 16) + low);
        // With reseed 0 the generator keeps its first seed.
        for (int k = 0; k < reseed; ++k)
        {
            const int h = own.next() & 0x7fff;
            const int l = own.next() & 0x7fff;
            own.reseed((h << 16) + l);
        }
        seeds[j] = own.seed();
    }
}

bool validImages(const std::uint16_t* source, const std::uint16_t* destination, const MP_Params* params)
{
    return source != nullptr && destination != nullptr && params != nullptr;
}
} // namespace

// Grain amplitude in sample units, growing with the longer side so the look holds across sizes. A
// 4000 pixel side with g = 0.1 gives 3276.6 + 1, cut to 3277. The cap of 32767 lets the grain fit
// a signed 16-bit plane.
int MP_addGrainAmplitude(int width, int height, float g)
{
    const float a = static_cast<float>(std::max(width, height)) * (g * 32766.0f) / 4000.0f + 1.0f;
    return std::min(static_cast<int>(a), 32767);
}

// ---- AddGrain ------------------------------------------------------------------------------------

int MP_calcPixelAddGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                         int, MP_Params* params)
{
    // Missing images are reported before the empty size is accepted, so a null pointer is an error
    // even for a 0 x 0 picture.
    if (!validImages(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::AddGrain;
    const auto controls = MP_controlsOf(params);
    const int amplitude = MP_addGrainAmplitude(width, height, controls[C::grain]);
    const float smoothing = controls[C::smoothing] * 0.05f;
    MP_WorkBuffer<std::int16_t> plane(std::int64_t(width) * height);
    SGrainCurve weights;
    if (!plane) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    if (!buildCurveGrain(C::masking.row, params, weights)) return MP_OUTOFMEMORY;

    // The grain: a hash of the position and the engine seed.
    const std::int32_t seed = MP_GetRandomSeed();
    std::int16_t* n = plane.get();
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         const std::uint32_t ux = std::uint32_t(x), uy = std::uint32_t(y);
                                         // Unsigned arithmetic, because the products are meant to
                                         // wrap and signed overflow would be undefined.
                                         const std::uint32_t p = 7u * uy + 236u + ux * (uy + 17u);
                                         const std::uint32_t q = 13u * uy + 246u + ux * (uy + 11u);
                                         const auto h = static_cast<std::int32_t>(
                                             p * q * 51379u - std::uint32_t(seed) * 12727479u);
                                         const int u = (h >> 16) & 0x7fff;
                                         // Maps u = 0..32767 to about -amplitude..amplitude: with
                                         // amplitude 1000, u = 0 gives -1000, 16384 gives 0 and
                                         // 32767 gives 999. The amplitude cap keeps u * 2 *
                                         // amplitude within int, the largest product being
                                         // 2147352578.
                                         n[std::int64_t(y) * width + x] = static_cast<std::int16_t>(
                                             ((u * 2 * amplitude) >> 15) - amplitude);
                                     }
                             });

    // For a 6000 pixel side and a control of 0.5, smoothing is 0.025 and the size 6000 * 0.025 *
    // 0.48 - 1 = 71. The size never falls below 1.
    const float size = std::max(float(std::max(width, height)) * smoothing * 0.48f - 1.0f, 1.0f);
    // Small kernels get fewer passes: one below size 2, two below 3, otherwise three.
    const int passes = size >= 3.0f ? 3 : (size >= 2.0f ? 2 : 1);
    int blurred;
    // Both variants blur the plane in place. The seamless one takes its size and passes from a
    // parameter block, which is why a temporary one is filled.
    if (params->panoramamode != 0)
    {
        MP_Params blur{};
        MP_setBlurBlock(blur, size, float(passes));
        blurred = MP_BlurShortBufferSeamless(width, height, n, n, 2, 2, &blur);
    }
    else
        blurred = MP_MT_BlurShortBufferKernelSize(int(size), passes, width, height, n, n, 2, 2);
    if (blurred != MP_SUCCESS) return MP_OUTOFMEMORY;

    // The same offset goes to all three channels, so the grain is neutral in colour.
    applyGrain(width, height, source, destination, params, C::layer.row, C::geometry.row, weights,
               [n](std::int64_t i, int(&g)[3]) { g[0] = g[1] = g[2] = n[i]; });
    return MP_SUCCESS;
}

// ---- FractalGrain ----------------------------------------------------------------------------

int MP_calcPixelFractalGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                             int, int, MP_Params* params)
{
    if (!validImages(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::FractalGrain;
    const auto controls = MP_controlsOf(params);
    // Runs from 1 at control 0 to 32767 at control 1; the power 0.75 lifts the lower part of the
    // range.
    const int maximum = std::min(
        static_cast<int>(static_cast<float>(std::pow(controls[C::iso], 0.75f)) * 32766.0f + 1.0f), 32767);
    const int reseed = static_cast<int>(controls[C::random] * 1000.0f);
    const int iterations = static_cast<int>(controls[C::iterations] * 50.0f);

    std::int32_t seeds[8];
    // Eight seeds, one for each noise band below.
    grainSeeds(17351, 8, reseed, seeds);

    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::int16_t> noise(pixels);
    MP_WorkBuffer<std::uint16_t> accumulator(pixels);
    MP_WorkBuffer<std::uint16_t> resampled(pixels * 3);
    SGrainCurve weights;
    if (!noise || !accumulator || !resampled) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    if (!buildCurveGrain(C::masking.row, params, weights)) return MP_OUTOFMEMORY;
    // Filling bytes with 0x7F makes each sample 0x7F7F = 32639, which is kMid, so the accumulator
    // starts at zero grain.
    std::memset(accumulator.get(), 0x7F, std::size_t(pixels) * 2);

    // Independent noise adds up with the square root of the number of levels, so each level gets a
    // smaller share. A maximum of 32767 and 16 iterations give 32767 / 5, cut to 6553.
    const int amplitude = static_cast<int>(float(maximum) / (std::sqrt(float(iterations)) + 1.0f));
    std::int16_t* n = noise.get();
    std::uint16_t* acc = accumulator.get();
    // Works from the coarsest level to level 0 at full size. Each round adds noise at D x F and
    // enlarges the sum to E x G, which is the next round's D x F. For width 6000, level 3 adds at
    // 1500 and enlarges to 2000.
    for (int level = iterations; level >= 0; --level)
    {
        const int D = width / std::max(1, level + 1), F = height / std::max(1, level + 1);
        const int E = width / std::max(1, level), G = height / std::max(1, level);
        // The sizes grow from round to round, so the skipped levels are the first ones, while the
        // accumulator is still flat. A picture under 16 pixels on a side skips them all and gets
        // no grain.
        if (D < 16 || F < 16 || E < 16 || G < 16) continue;
        // Noise in exactly eight bands of rows, each from its own generator's seed.
        MP_runBands(8, 8,
                    [&](int b0, int b1)
                    {
                        for (int b = b0; b < b1; ++b)
                        {
                            // Every level restarts the eight generators from the same seeds. The
                            // fixed band count ties each row to one seed whatever the number of
                            // threads.
                            MP_RandomGenerator state(seeds[b]);
                            // The end of one band is computed by the same expression as the start
                            // of the next, so no row is left out or filled twice. With F = 100,
                            // band 3 covers rows 37 to 49.
                            const int r0 = std::min(F, int(float(b) * 0.125f * float(F)));
                            const int r1 = std::min(F, int(float(b + 1) * 0.125f * float(F)));
                            for (std::int64_t i = std::int64_t(r0) * D; i < std::int64_t(r1) * D; ++i)
                                n[i] =
                                    static_cast<std::int16_t>(((state.next() * amplitude) >> 14) - amplitude);
                        }
                    });
        MP_FrameRunRowPassesWith(
            F, 0,
            [&](int y0, int y1)
            {
                // Clamped because several levels together can leave the 16-bit range.
                for (std::int64_t i = std::int64_t(y0) * D; i < std::int64_t(y1) * D; ++i)
                    acc[i] = static_cast<std::uint16_t>(std::clamp(acc[i] + n[i], 0, 65535));
            });
        // The sum already has full size here, so there is nothing left to enlarge.
        if (level == 0) break;
        // A failure returns before applyGrain, leaving the destination unwritten.
        if (const int status = MP_MT_ResampleGrey16Rect(float(E), float(G), float(E), float(D), float(F),
                                                        0.0f, 0.0f, float(D), float(F), acc, resampled.get());
            status != MP_SUCCESS)
            return status;
        // The enlarged plane is packed E samples to a row, the layout the next round expects for
        // its D.
        std::memcpy(acc, resampled.get(), std::size_t(E) * std::size_t(G) * 2);
    }
    MP_reportDriverProgress(1.0f);

    // Subtracting kMid turns the stored value back into a signed offset, equal for the three
    // channels.
    applyGrain(width, height, source, destination, params, C::layer.row, C::geometry.row, weights,
               [acc](std::int64_t i, int(&g)[3]) { g[0] = g[1] = g[2] = acc[i] - kMid; });
    return MP_SUCCESS;
}

// ---- AnalogGrain ------------------------------------------------------------------------------

namespace
{
constexpr int kGrainLayers = 7;
constexpr int kGrainTextureSide = 64;

// Shared, read-only settings of the stamping tasks. Only the samples behind layers are written,
// and each task keeps to its own plane.
struct SStampLayer
{
    int width = 0, height = 0;
    std::uint16_t* layers = nullptr; // seven planes of width x height values, one per layer
    const std::uint16_t* texture = nullptr;
    int tw = 0, th = 0;
    float firstSize = 1.0f;
    float strength = 0.0f;
};

// Layer j: stamps of the texture on a jittered grid, each with its own amplitude. A stamp's
// texture columns and folded picture columns are found once for all its rows.
void stampLayer(const SStampLayer& job, int j, MP_RandomGenerator state)
{
    float s = job.firstSize;
    // Each layer has smaller stamps, shrinking toward 1. A first size of 11 gives 10 for layer 0,
    // 9.1 for layer 1 and about 5.8 for layer 6.
    for (int k = 0; k <= j; ++k)
        s = 0.9f * s + 0.1f;
    // Scales the strength so that the seven layers together stay near the middle value. At
    // strength 1 a draw of 16383 gives m = 1165, and a full-scale texel then adds 4659; seven of
    // these make 32613, just under kMid.
    const float k = (job.strength / 7.0f) * (1.0f / 65535.0f) * float(kMid);
    const float e = s / 16384.0f;
    // A stamp is 2 * s wide and covers the whole texture, so this is texels per picture pixel.
    const float texScaleX = float(job.tw) / (2.0f * s);
    const float texScaleY = float(job.th) / (2.0f * s);
    std::vector<int> texColumns, pictureColumns;
    // The grid starts one radius before the picture and runs one past it, so the borders are
    // covered like the middle. The pitch of 2 * s puts unshifted stamps edge to edge.
    for (float y = -s; y < float(job.height) + s; y += 2.0f * s)
        for (float x = -s; x < float(job.width) + s; x += 2.0f * s)
        {
            // All three draws are taken before anything can skip the stamp, so the sequence for
            // later stamps stays the same.
            const int u1 = state.next() - 16383;
            const int u2 = state.next() - 16383;
            const int u3 = state.next() - 16383;
            const float cx = x + float(u1) * e, cy = y + float(u2) * e;
            const int m = static_cast<int>(float(u3) * k);
            const int c0 = int(cx - s), c1 = int(cx + s), r0 = int(cy - s), r1 = int(cy + s);
            if (c1 < c0) continue;
            const std::size_t columns = std::size_t(c1 - c0) + 1;
            // The vectors only grow and are reused from stamp to stamp; columns, not their size,
            // tells how many entries are valid.
            if (texColumns.size() < columns)
            {
                texColumns.resize(columns);
                pictureColumns.resize(columns);
            }
            const bool inside = c0 >= 0 && c1 < job.width;
            // The column is subtracted from the centre, so the stamp's left side reads the
            // texture's right side. At the outer edge the index can reach the texture width, hence
            // the clamp.
            for (int col = c0; col <= c1; ++col)
                texColumns[std::size_t(col - c0)] =
                    std::clamp(int(float(job.tw / 2) + (cx - float(col)) * texScaleX), 0, job.tw - 1);
            // A stamp inside the picture adds along its row; only one over a border folds.
            if (!inside)
                for (int col = c0; col <= c1; ++col)
                    pictureColumns[std::size_t(col - c0)] = MP_FrameWrapColumn(col, job.width);
            for (int row = r0; row <= r1; ++row)
            {
                const int ty =
                    std::clamp(int(float(job.th / 2) + (cy - float(row)) * texScaleY), 0, job.th - 1);
                const int wrappedRow =
                    row >= 0 && row < job.height ? row : MP_FrameWrapColumn(row, job.height);
                // Start of the row inside plane j; the planes follow one another without gaps.
                std::uint16_t* line = job.layers + (std::int64_t(j) * job.height + wrappedRow) * job.width;
                const std::uint16_t* texRow = job.texture + std::int64_t(ty) * job.tw;
                if (inside)
                {
                    std::uint16_t* run = line + c0;
                    // Stamps add to what is there, so overlapping ones build up. A negative m
                    // makes the stamp darken.
                    for (std::size_t i = 0; i < columns; ++i)
                        run[i] = static_cast<std::uint16_t>(run[i] + ((int(texRow[texColumns[i]]) * m) >> 14));
                    continue;
                }
                for (std::size_t i = 0; i < columns; ++i)
                {
                    std::uint16_t& v = line[pictureColumns[i]];
                    v = static_cast<std::uint16_t>(v + ((int(texRow[texColumns[i]]) * m) >> 14));
                }
            }
        }
}
} // namespace

int MP_calcPixelAnalogGrain(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                            int, int, MP_Params* params)
{
    if (!validImages(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::AnalogGrain;
    const auto controls = MP_controlsOf(params);
    // The type control 0..1 covers slots 900 to 917. The 0.05 keeps a value stored slightly low
    // from falling into the slot before.
    const int slot = static_cast<int>(controls[C::type] * 17.0f + 0.05f) + 900;
    const float strength = static_cast<float>(std::pow(controls[C::iso], 0.5f));
    // Never below 1 for a control and preview factor of 0 or more. stampLayer needs that, since it
    // divides by the size and steps its grid by it.
    const float firstSize =
        static_cast<float>(std::pow(controls[C::size], 1.5f)) * 10.0f * params->previewscalingfactor + 1.0f;
    const int reseed = static_cast<int>(controls[C::random] * 1000.0f) + static_cast<int>(253.0f * strength);

    // Channel factors of the colour: black counts as white.
    const float cr = controls[C::colour], cg = controls.at(C::colour, 1), cb = controls.at(C::colour, 2);
    float f[3] = {1.0f, 1.0f, 1.0f};
    // With all three at 0 the divisions would be 0 / 0, so the factors keep their ones.
    if (cr != 0.0f || cg != 0.0f || cb != 0.0f)
    {
        f[0] = cr / std::max({cr, cg, cb});
        f[1] = cg / std::max({f[0], cg, cb});
        f[2] = cb / std::max({f[0], f[1], cb});
    }
    int fixed[3];
    for (int c = 0; c < 3; ++c)
        fixed[c] = static_cast<int>(f[c] * 16384.0f);

    // The texture: a 64 x 64 block of 16-bit samples, nothing else.
    const std::uint16_t* texture = MP_UI_GetTextureData(slot);
    if (texture == nullptr || MP_UI_GetTextureBytesPerPixel(slot) != 6 ||
        MP_UI_GetTextureWidth(slot) != kGrainTextureSide || MP_UI_GetTextureHeight(slot) != kGrainTextureSide)
        return MP_OUTOFMEMORY;
    const int tw = kGrainTextureSide, th = kGrainTextureSide;
    MP_WorkBuffer<std::uint16_t> grey(std::int64_t(tw) * th);
    SGrainCurve weights;
    const std::int64_t pixels = std::int64_t(width) * height;
    // Seven planes of two bytes per pixel; 6000 x 4000 pixels take 336000000 bytes.
    const std::uint64_t planeBytes = std::uint64_t(pixels) * 2 * kGrainLayers;
    auto* layers = static_cast<std::uint16_t*>(MP_GetBuffer(planeBytes));
    if (!grey || layers == nullptr) return MP_OUTOFMEMORY;
    // Only the green sample of each texel is used.
    for (int i = 0; i < tw * th; ++i)
        grey.get()[i] = texture[3 * i + 1];
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    if (!buildCurveGrain(C::masking.row, params, weights)) return MP_OUTOFMEMORY;
    // Has to come before the stamping, which adds to these values; each plane starts at kMid.
    std::memset(layers, 0x7F, planeBytes);

    std::int32_t seeds[kGrainLayers];
    grainSeeds(0, kGrainLayers, reseed, seeds);
    SStampLayer job;
    job.width = width;
    job.height = height;
    job.layers = layers;
    job.texture = grey.get();
    job.tw = tw;
    job.th = th;
    job.firstSize = firstSize;
    job.strength = strength;
    // One task per layer, so the layers never depend on the thread count.
    MP_runBands(kGrainLayers, kGrainLayers,
                [&](int j0, int j1)
                {
                    for (int j = j0; j < j1; ++j)
                        stampLayer(job, j, MP_RandomGenerator(seeds[j]));
                });

    // Sums the layers while applying, so no further plane is needed for the total.
    applyGrain(width, height, source, destination, params, C::layer.row, C::geometry.row, weights,
               [&](std::int64_t i, int(&g)[3])
               {
                   // Starts at minus seven middle values, so a pixel that no stamp touched ends at
                   // 0.
                   int t = -kGrainLayers * kMid;
                   for (int j = 0; j < kGrainLayers; ++j)
                       t += layers[j * pixels + i];
                   // The channels share one total and differ only by their colour factor; a factor
                   // of 1 is 16384 and returns t unchanged.
                   for (int c = 0; c < 3; ++c)
                       g[c] = (fixed[c] * t) >> 14;
               });
    return MP_SUCCESS;
}
