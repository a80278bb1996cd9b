/*
 * Two lens effects are computed here on 16-bit RGB images: a blur that grows with distance from a
 * sharp centre, and an aperture blur shaped by a texture. The first mixes each pixel with a
 * weighted window average, the share of the source coming from sharpZone. The second, in runBokeh,
 * turns the texture into an SFocusShape, shrinks the picture, and runs fillBokehTables,
 * weightRows, gatherRows and finishRows in that order, because the later passes read what the
 * earlier ones wrote. A job struct carries buffers and settings to the bands. The geometry sets in
 * params are prepared before the rows that use them, so params changes during a run.
 */
#include "engine/operators/effect/MP_Focus.h"

#include "engine/operators/effect/MP_EffectKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/denoise/MP_DeNoiseEdgeAware.h"
#include "engine/operators/effect/MP_EffectFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace
{
// ---- Focus ------------------------------------------------------------------------------------
using CFocus = MP_Controls::Focus;

// The range weights of the average: 1 / (x + epsilon) of the luminance difference x on the 0..1 scale.
constexpr float kFocusRangeEpsilon = 0.25f;

// Settings for one Focus run. The planes and weight tables are held as raw pointers, so
// MP_calcPixelFocus must keep their owners alive until the last row is done.
struct SFocusJob : MP_MT_BandJob
{
    int radius = 1;
    int step = 1;
    // Distance from the centre, in lengths of the shorter picture side, at which the source's
    // share has fallen to a quarter.
    float zone = 1.0f; // Z
    float cx = 0.5f, cy = 0.5f;
};

// The bilateral average of (x, y) in sample units, its sums taken for the band's run of pixels
// where the run's windows lie inside the picture.
MP_float3 focusAverage(const SFocusJob& job, const MP_Params* params, int x, int y, MP_FrameLaneRun<4>& lanes)
{
    const SFrameColourSums sums = MP_FrameColourSums(job, params, x, y, job.radius, job.step, false, lanes);
    // With no weight the division would have no meaning, so the pixel stands for its own average,
    // on the same 0..65535 scale. Written as a negation, the test catches NaN too.
    if (!(sums.weight > 0.0f))
    {
        const std::uint16_t* s = job.source + MP_effectAt(job, x, y);
        return {float(s[0]), float(s[1]), float(s[2])};
    }
    return {sums.sum[0] / sums.weight, sums.sum[1] / sums.weight, sums.sum[2] / sums.weight};
}

// The source's share at (x, y): 1 at the centre, falling toward 0 outward. Offsets are converted
// to lengths of the shorter side, so the zone is a circle on any picture format. At 6000 x 4000
// with the centre at 0.5, x = 4500 gives dx = 0.25 * 6000 / 4000 = 0.375.
float sharpZone(const SFocusJob& job, int x, int y)
{
    const float m = float(std::min(job.width, job.height));
    const float dx = (float(x) / float(job.width) - job.cx) * float(job.width) / m;
    const float dy = (float(y) / float(job.height) - job.cy) * float(job.height) / m;
    const float z2 = job.zone * job.zone;
    // At a distance equal to the zone c is 0.5 and the result 0.25; at twice that distance c is
    // 0.2 and the result 0.04. A zone above 0 keeps the centre itself from becoming 0 / 0.
    const float c = z2 / (dx * dx + dy * dy + z2);
    return c * c;
}

// The path without layer or geometry blending. It mixes in sample units and cuts off the fraction;
// KFocus::effect holds the same mix on the 0..1 scale, so a change to one belongs in the other.
void focusRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SFocusJob*>(args.job);
    // The run carries sums from pixel to pixel, so every band needs one of its own.
    MP_FrameLaneRun<4> lanes;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = MP_effectAt(job, x, y);
            const MP_float3 a = focusAverage(job, args.params, x, y, lanes);
            const float alpha = sharpZone(job, x, y);
            const std::uint16_t* s = job.source + at;
            const float v[3] = {alpha * float(s[0]) + (1.0f - alpha) * a.r, alpha * float(s[1]) + (1.0f - alpha) * a.g,
                                alpha * float(s[2]) + (1.0f - alpha) * a.b};
            for (int i = 0; i < 3; ++i)
                job.destination[at + i] = static_cast<std::uint16_t>(std::clamp(v[i], 0.0f, 65535.0f));
        }
}

// Hands the Focus effect to MP_effectRunRows for runs where a layer or geometry blend is needed.
struct KFocus
{
    using Job = SFocusJob;
    using Band = MP_FrameLaneRun<4>;
    static constexpr int geometryRow = CFocus::geometry.row;
    static MP_float3 effect(const Job& job, const MP_Params* params, int x, int y, MP_float3 c, Band& lanes)
    {
        const MP_float3 a = focusAverage(job, params, x, y, lanes);
        const float alpha = sharpZone(job, x, y);
        // c is already on the 0..1 scale while focusAverage returns sample units, which is why
        // only the average is divided.
        return {alpha * c.r + (1.0f - alpha) * a.r / 65535.0f, alpha * c.g + (1.0f - alpha) * a.g / 65535.0f,
                alpha * c.b + (1.0f - alpha) * a.b / 65535.0f};
    }
};

// ---- Bokeh ------------------------------------------------------------------------------------
using CBokeh = MP_Controls::BokehBlur;
constexpr int kBokehGeometryRow = CBokeh::geometry.row;

// A shape slot the aperture can read: a filled 16-bit RGB texture of 1..256 pixels a side.
bool shapeReadable(int slot, int first, int last)
{
    // Tested before the slot number reaches a texture call. This also turns away the -1 that
    // runBokeh passes for an unusable control value.
    if (slot < first || slot > last) return false;
    const int w = MP_UI_GetTextureWidth(slot), h = MP_UI_GetTextureHeight(slot);
    return MP_UI_GetTextureData(slot) != nullptr && MP_UI_GetTextureBytesPerPixel(slot) == 6 && w >= 1 &&
           w <= MP_BOKEH_MAX_SHAPE && h >= 1 && h <= MP_BOKEH_MAX_SHAPE;
}

// The aperture: the rotated shape's green high bytes turned by 180° (last texel first), and
// per row the first and last column above 8 (left = width, right = 0 for an empty row).
struct SFocusShape
{
    int width = 0, height = 0;
    std::vector<std::uint8_t> mask;
    std::vector<std::uint16_t> left, right;

    // Reads w * h * 3 samples. Counting the texels backward reverses rows and columns together: in
    // a 3 x 2 shape, cell 0 takes texel 5.
    void build(const std::uint16_t* rotated, int w, int h)
    {
        width = w;
        height = h;
        const int n = w * h;
        mask.resize(std::size_t(n));
        left.assign(std::size_t(h), std::uint16_t(w));
        right.assign(std::size_t(h), 0);
        for (int i = 0; i < n; ++i)
            mask[std::size_t(i)] = static_cast<std::uint8_t>(rotated[std::size_t(n - 1 - i) * 3 + 1] >> 8);
        // A row of 0, 9, 200, 8 gets left 1 and right 2, both inclusive. An empty row keeps left =
        // width, the mark by which gatherSums skips it.
        for (int row = 0; row < h; ++row)
            for (int c = 0; c < w; ++c)
                if (mask[std::size_t(row) * w + c] > 8)
                {
                    left[std::size_t(row)] = std::min<std::uint16_t>(left[std::size_t(row)], std::uint16_t(c));
                    right[std::size_t(row)] = std::uint16_t(c);
                }
    }
};

struct SBokehJob : MP_MT_BandJob
{
    // Selects BokehLight. The mix and darken tables are filled and read only when this is set.
    bool light = false;
    bool blendGather = true;
    bool blendFinish = true;
    int reducedWidth = 0, reducedHeight = 0;
    const std::uint16_t* reduced = nullptr;
    std::uint16_t* reducedResult = nullptr;
    float* weighted = nullptr; // r, g, b (0..65535) and weight per reduced pixel
    const SFocusShape* shape = nullptr;
    float size = 0.0f;   // r x s: aperture diameter in shape widths
    // Share of grey in the blurred colour: 1 is fully grey, 0 leaves the colour alone, -1 doubles
    // its distance from grey.
    float saturation = 0.0f;
    float strength = 0.0f; // BokehLight
    float* highlight = nullptr; // T
    float* mix = nullptr;       // M (BokehLight)
    float* darken = nullptr;    // N (BokehLight)
    float exponents[3] = {1.0f, 1.0f, 1.0f};
};

// The band limits count table entries here, not picture rows.
void fillBokehTables(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBokehJob*>(args.job);
    for (int i = args.y0; i < args.y1; ++i)
    {
        const float x = float(i) / 65535.0f;
        // With exponent 2 a half-bright entry weighs 0.25, so highlights dominate the average.
        // Exponent 0 gives weight 1 to every entry, black included, which makes it a plain
        // average.
        job.highlight[i] = std::pow(x, job.exponents[0]);
        if (job.light)
        {
            job.mix[i] = std::pow(x, job.exponents[1]);
            job.darken[i] = std::pow(x, job.exponents[2]);
        }
    }
}

// Stores the colour and highlight weight of each reduced pixel side by side, so gatherSums reads
// one run of floats per cell. Needs the highlight table to be filled.
void weightRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBokehJob*>(args.job);
    const std::int64_t lr = static_cast<std::int64_t>(args.params->lumr * 16384.0f);
    const std::int64_t lg = static_cast<std::int64_t>(args.params->lumg * 16384.0f);
    const std::int64_t lb = static_cast<std::int64_t>(args.params->lumb * 16384.0f);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.reducedWidth; ++x)
        {
            const std::int64_t at = std::int64_t(y) * job.reducedWidth + x;
            const std::uint16_t* s = job.reduced + at * 3;
            // The luminance weights carry 14 fraction bits (0.3 becomes 4915), removed again by
            // the shift. The clamp keeps l usable as a table index whatever the weights add up to.
            const std::int64_t l = std::clamp<std::int64_t>((lb * s[2] + lg * s[1] + lr * s[0]) >> 14, 0, 65535);
            float* w = job.weighted + at * 4;
            // The colour is stored without its weight; SLanes::add multiplies it by highlight
            // weight and mask together.
            w[0] = float(s[0]);
            w[1] = float(s[1]);
            w[2] = float(s[2]);
            w[3] = job.highlight[l];
        }
}

// Sums of four neighbouring aperture cells at a time: four lanes per quantity, so that the
// additions of one lane do not wait for the others. Lanes are added up at the end.
struct SLanes
{
    float r[4] = {}, g[4] = {}, b[4] = {}, w[4] = {};

    void add(int lane, float m, const float* c)
    {
        const float weight = m * c[3];
        w[lane] += weight;
        r[lane] += weight * c[0];
        g[lane] += weight * c[1];
        b[lane] += weight * c[2];
    }
    static float total(const float* v) { return (v[0] + v[1]) + (v[2] + v[3]); }
};

// The aperture sum around reduced pixel (x, y) for a diameter n (origin x - n/2, y - n/2).
// False when no cell carried weight.
bool gatherSums(const SBokehJob& job, int x, int y, int n, float sums[4])
{
    const SFocusShape& shape = *job.shape;
    const int W = job.reducedWidth, H = job.reducedHeight;
    const int half = n / 2;
    const float ex = float(shape.width) / float(n), ey = float(shape.height) / float(n);
    // Texture columns per aperture column with 16 fraction bits. The lower limit of 1 keeps the
    // divisions by step below defined.
    const std::int64_t step = std::max<std::int64_t>(1, static_cast<std::int64_t>(ex * 65536.0f));
    // Clips the aperture to the picture's columns. With W = 100, x = 2 and n = 10, half is 5 and
    // first is 3, which lands on picture column 0. Cells outside add neither colour nor weight, so
    // borders do not darken.
    const int first = std::max(0, half - x), last = std::min(n - 1, W - 1 - x + half);
    SLanes lanes;
    for (int i = 0; i < n; ++i)
    {
        const int row = y - half + i;
        if (row < 0 || row >= H) continue;
        // The limit catches a float product that rounds up to the shape's height.
        const int N = std::min(static_cast<int>(float(i) * ey), shape.height - 1);
        const int left = shape.left[std::size_t(N)], right = shape.right[std::size_t(N)];
        if (left >= shape.width) continue;
        // Aperture columns whose texture column (j x step) >> 16 lies within the row's extents.
        const int jl = static_cast<int>((std::int64_t(left) * 65536 + step - 1) / step);
        // Together with jl this skips the row's empty ends. For a shape 64 wide and n = 32 the
        // step is 131072; extents 10..20 give jl = 5 and jr = 10, which read texture columns 10
        // and 20.
        const int jr = static_cast<int>((std::int64_t(right + 1) * 65536 - 1) / step);
        const std::uint8_t* maskRow = shape.mask.data() + std::size_t(N) * shape.width;
        // May point before the row when the aperture hangs over the left border; adding a j of at
        // least first brings it back inside.
        const std::int64_t rowStart = std::int64_t(row) * W + x - half; // cell of aperture column 0
        auto mask = [&](int j)
        { return float(maskRow[std::min(static_cast<int>((std::int64_t(j) * step) >> 16), shape.width - 1)]); };
        int j = std::max(first, jl);
        const int end = std::min(last, jr);
        for (; j + 3 <= end; j += 4)
            for (int k = 0; k < 4; ++k)
                lanes.add(k, mask(j + k), job.weighted + (rowStart + j + k) * 4);
        // The last one to three cells go to lanes 0 to 2.
        for (int k = 0; j <= end; ++j, ++k)
            lanes.add(k, mask(j), job.weighted + (rowStart + j) * 4);
    }
    sums[0] = SLanes::total(lanes.r);
    sums[1] = SLanes::total(lanes.g);
    sums[2] = SLanes::total(lanes.b);
    sums[3] = SLanes::total(lanes.w);
    // Callers divide by sums[3], so they must do so only after true.
    return sums[3] > 0.0f;
}

// Writes the blurred reduced picture to reducedResult. The plain branch serves BokehLight without
// blending; the other lets the geometry shrink the aperture pixel by pixel.
void gatherRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBokehJob*>(args.job);
    const MP_Params* params = args.params;
    const int W = job.reducedWidth;
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < W; ++x)
        {
            const std::int64_t at = (std::int64_t(y) * W + x) * 3;
            const std::uint16_t* r = job.reduced + at;
            std::uint16_t* out = job.reducedResult + at;
            // The source pixel goes in first, so a pixel whose aperture is too small or carries no
            // weight can simply be left with continue.
            std::memcpy(out, r, 6);
            float sums[4];
            if (!job.blendGather)
            {
                const float d = job.size * float(job.shape->width);
                // The cap comes before the conversion, since a float beyond the int range has no
                // defined int value.
                const int n = d < 65536.0f ? static_cast<int>(d) : 65536;
                if (n < 2 || !gatherSums(job, x, y, n, sums)) continue;
                for (int i = 0; i < 3; ++i)
                    out[i] = static_cast<std::uint16_t>(std::clamp(sums[i] / sums[3], 0.0f, 65535.0f));
                continue;
            }
            float g = 1.0f;
            if (params->geometry_needed != 0)
                g = MP_calcGeometryMethodOpacity(x, y, W, job.reducedHeight, kBokehGeometryRow, params);
            // The opacity acts squared on the diameter: d = 40 at full opacity becomes 10 at g =
            // 0.5.
            const float d = job.size * float(job.shape->width) * g * g;
            int n = d > 0.0f ? (d < 65536.0f ? static_cast<int>(d) : 65536) : 0;
            // Only this branch rounds down to an even diameter, so 11 becomes 10 here and stays 11
            // in the plain branch.
            n &= ~1;
            if (n < 2 || !gatherSums(job, x, y, n, sums)) continue;
            MP_float3 avg = {sums[0] / sums[3] / 65535.0f, sums[1] / sums[3] / 65535.0f, sums[2] / sums[3] / 65535.0f};
            if (g < 1.0f) avg = MP_calcGeometryMethodBlend(MP_effectReadPixel(r), avg, g);
            MP_FrameWritePixel(out, avg);
        }
}

// Enlarges the reduced result, adjusts its saturation and lays it over the full-size source.
// Expects the geometry sets to be prepared for the full size by now.
void finishRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBokehJob*>(args.job);
    const MP_Params* params = args.params;
    const float sx = float(job.reducedWidth) / float(job.width);
    const float sy = float(job.reducedHeight) / float(job.height);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            const std::int64_t at = MP_effectAt(job, x, y);
            const std::uint16_t* s = job.source + at;
            const MP_float3 c = MP_effectReadPixel(s);
            float g = 1.0f;
            if (job.blendFinish && params->geometry_needed != 0)
                g = MP_calcGeometryMethodOpacity(x, y, job.width, job.height, kBokehGeometryRow, params);
            // The pixel must still be written, since the destination may be a separate buffer.
            if (g <= 0.0f)
            {
                MP_FrameWritePixel(job.destination + at, c);
                continue;
            }
            MP_float3 b;
            MP_sampleRGB16BilinearVec3(b, float(x) * sx, float(y) * sy, job.reducedWidth, job.reducedHeight,
                                       job.reducedResult);
            // For b = (0.6, 0.3, 0.3) the mean is about 0.4. Saturation 1 gives 0.4 in each
            // channel, 0 returns b, and -1 gives about (0.8, 0.2, 0.2).
            const float grey = job.saturation * 0.3333f * (b.r + b.g + b.b);
            b = {grey + (1.0f - job.saturation) * b.r, grey + (1.0f - job.saturation) * b.g,
                 grey + (1.0f - job.saturation) * b.b};
            MP_float3 effect;
            if (!job.light)
                effect = MP_calcGeometryMethodBlend(c, b, g);
            else
            {
                const float bb[3] = {b.r, b.g, b.b};
                float light[3];
                for (int i = 0; i < 3; ++i)
                {
                    const float H = job.darken[s[i]];
                    // With blending on, the blur fades into the darkened source as the geometry's
                    // opacity falls.
                    const float Z = job.blendFinish ? g * bb[i] + (1.0f - g) * H : bb[i];
                    const float L = job.strength;
                    // Z + H * (1 - Z) is a screen blend of blur and darkened source, and Z * mix
                    // adds extra light where the source is bright. With L = 1, Z = 0.5, H = 0.2
                    // and mix = 0.1 the result is 0.5 + 0.05 + 0.1 = 0.65. With L = 0 only H
                    // remains.
                    float v = L * (Z + Z * job.mix[s[i]] + H * (1.0f - Z)) + (1.0f - L) * H;
                    v = std::min(v, 1.0f);
                    // A negative saturation can push Z below 0, so the direct path cuts v at 0 as
                    // well.
                    light[i] = job.blendFinish ? v : std::max(v, 0.0f);
                }
                effect = {light[0], light[1], light[2]};
            }
            MP_float3 out = effect;
            if (job.blendFinish)
            {
                // The layer blend comes first and the geometry then fades its result back toward
                // the source.
                out = MP_calcLayerMethodOpacity(c, effect, job.layerType, job.layerOpacity);
                if (g < 1.0f) out = MP_calcGeometryMethodBlend(c, out, g);
            }
            MP_FrameWritePixel(job.destination + at, out);
        }
}

// Shared body of both bokeh kernels; light selects the slot range, exponents and final mix. Every
// error return comes before the first write to destination.
int runBokeh(bool light, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
             MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const float v0 = controls[CBokeh::shape];
    const float pick = light ? 17.0f * v0 + 0.05f : 31.0f * v0 + 0.05f;
    const int first = light ? MP_BOKEH_LIGHT_FIRST_SLOT : MP_BOKEH_BLUR_FIRST_SLOT;
    const int last = light ? MP_BOKEH_LIGHT_LAST_SLOT : MP_BOKEH_BLUR_LAST_SLOT;
    // The added 0.05 protects against a control stored slightly low: 10 / 31 gives 10.05 and slot
    // 78. The range test fails for NaN and huge values, which have no defined int conversion, and
    // yields -1.
    const int slot = pick > -1.0e6f && pick < 1.0e6f ? first + static_cast<int>(pick) : -1;
    if (!shapeReadable(slot, first, last)) return MP_OUTOFMEMORY;

    // A control of 0..1 works at 0.3 to 0.5 of the size, so a 6000 pixel width is blurred at about
    // 1800 to 3000.
    const float scale = std::clamp(0.3f + 0.2f * controls[CBokeh::scale], 0.01f, 1.0f);
    const int W = static_cast<int>(float(width) * scale), H = static_cast<int>(float(height) * scale);
    if (W <= 0 || H <= 0)
    {
        MP_effectCopyImage(destination, source, width, height);
        return MP_SUCCESS;
    }
    const int tw = MP_UI_GetTextureWidth(slot), th = MP_UI_GetTextureHeight(slot);
    const std::int64_t reducedSamples = std::int64_t(W) * H * 3;
    MP_WorkBuffer<std::uint16_t> rotated(std::int64_t(tw) * th * 3);
    MP_WorkBuffer<std::uint16_t> reduced(reducedSamples), result(reducedSamples);
    MP_CurveTable highlight, mix(light), darken(light);
    // Four floats, 16 bytes, per reduced pixel. The buffer comes from MP_GetBuffer and is not
    // released here.
    auto* weighted = static_cast<float*>(MP_GetBuffer(std::uint64_t(W) * std::uint64_t(H) * 16));
    if (!rotated || !reduced || !result || !highlight || (light && (!mix || !darken)) || weighted == nullptr)
        return MP_OUTOFMEMORY;
    if (MP_MT_PolarWarpRGB16(tw, th, MP_UI_GetTextureData(slot), rotated.get(),
                             1.0f - controls[CBokeh::rotation] - 0.0166f, 0.5f, 0.0f, 0.5f, 0.5f,
                             0) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    SFocusShape shape;
    shape.build(rotated.get(), tw, th);
    if (MP_MT_ResampleRGB16Rect(float(W), float(H), float(W), float(width), float(height), 0.0f, 0.0f, float(width),
                                float(height), source, reduced.get()) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    SBokehJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, CBokeh::layer.row);
    job.light = light;
    job.reducedWidth = W;
    job.reducedHeight = H;
    job.reduced = reduced.get();
    job.reducedResult = result.get();
    job.weighted = weighted;
    job.shape = &shape;
    // The working scale is included because the diameter is counted in reduced pixels. Size 0.5,
    // preview factor 1 and scale 0.4 give 1.0; a 64 wide shape then spans 64 reduced pixels, or
    // 160 at full size.
    job.size = 5.0f * controls[CBokeh::size] * params->previewscalingfactor * scale;
    job.saturation = 1.0f - 2.0f * controls[CBokeh::saturation];
    job.strength = controls[CBokeh::strength];
    job.highlight = highlight.get();
    job.mix = mix.get();
    job.darken = darken.get();
    if (light)
    {
        // At strength 0 the exponents are 0, 1 and 1: each weight is 1, darken returns the source,
        // and finishRows gives the source colour back.
        job.exponents[0] = 8.0f * job.strength;
        job.exponents[1] = 1.0f + 9.0f * job.strength;
        job.exponents[2] = 1.0f + 1.5f * job.strength;
    }
    else
        job.exponents[0] = 2.0f * controls[CBokeh::strength];
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;
    MP_FrameRunTablePass(fillBokehTables, args);

    // The geometry sets at the reduced size for the gather, then again at the full size.
    std::array<float, MP_MAX_PARAMETERSETS> geometry{};
    std::copy(std::begin(params->p[kBokehGeometryRow]), std::end(params->p[kBokehGeometryRow]), geometry.begin());
    MP_prepareGeometrySets(W, H, kBokehGeometryRow, params);
    const bool blend = MP_FrameBlendNeeded(job, params);
    // BokehBlur always takes the blending branches; BokehLight does so only when a layer or
    // geometry asks for it.
    job.blendGather = !light || blend;
    job.blendFinish = !light || blend;
    MP_FrameRunSinglePass(weightRows, args, H, MP_FrameBandCount());
    MP_FrameRunRowPasses(gatherRows, args, H, 1);
    // The row gets its original values back first, so the second preparation does not start from
    // sets made for W x H.
    std::copy(geometry.begin(), geometry.end(), params->p[kBokehGeometryRow]);
    MP_prepareGeometrySets(width, height, kBokehGeometryRow, params);
    MP_FrameRunRowPasses(finishRows, args, height, 1);
    return MP_SUCCESS;
}
} // namespace

// Prepares luminance, channel planes and weight tables, runs one of two row paths and copies the
// result out. A missing image is reported even when the size is zero.
int MP_calcPixelFocus(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                      MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    const MP_EffectWindow window = MP_effectSliderWindow(controls[CFocus::size], params);
    const int radius = window.radius;

    // The luminance plane and the source's three channel planes in one block or, with the quick
    // colour sums (MP_quickSmoothSums), the luminance plane and a block of its units and the
    // source's three float planes.
    const bool quick = MP_quickSmoothSums();
    const std::int64_t pixels = std::int64_t(width) * height;
    // For 100 x 50 pixels the quick form takes 5000 samples here and 20000 floats, the other form
    // 20000 samples here and no floats.
    MP_WorkBuffer<std::uint16_t> plane(quick ? pixels : 4 * pixels);
    MP_WorkBuffer<float> floats(quick ? 4 * pixels : 0);
    auto* result = static_cast<std::uint16_t*>(MP_GetBuffer(MP_effectImageBytes(width, height)));
    // Both tables are held by shared pointers until return, because the job keeps only the raw
    // addresses.
    const std::shared_ptr<const MP_RadialWeights> radial =
        MP_FrameRadialWeights(radius, 65535.0f / (2.0f * float(radius) * float(radius)), params);
    const std::shared_ptr<const MP_LumDiffWeights> range = MP_lumDiffWeights(0.25f, false, 0.0f);
    if (!plane || (quick && !floats) || result == nullptr || !radial || !range) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, CFocus::geometry.row, params);
    // Has to run before MP_FrameUnitPlane below, which derives its units from this plane.
    MP_runLuminancePlanePass(source, plane.get(), width, height, params);
    MP_MT_BandArgs args;
    args.params = params;

    SFocusJob job;
    MP_FrameBeginJobLayer(job, width, height, source, result, params, CFocus::layer.row);
    job.lumPlane = plane.get();
    job.radius = radius;
    job.step = window.step;
    // Maps the control 0, 0.5 and 1 to zones of 0.01, about 0.42 and 2, so the zone stays above 0
    // as sharpZone needs.
    job.zone = 2.0f - 1.99f * std::pow(1.0f - controls[CFocus::zone], 0.33f);
    job.cx = controls[CFocus::centre];
    job.cy = controls.at(CFocus::centre, 1);
    job.radial = radial.get();
    job.range = range->weight;
    // Has to equal the 0.25 given to MP_lumDiffWeights above. With it, equal luminance weighs 1 /
    // 0.25 = 4 and a full-scale difference 1 / 1.25 = 0.8.
    job.rangeEpsilon = kFocusRangeEpsilon;
    if (quick)
    {
        float* units = floats.get();
        float* wide = units + pixels;
        MP_FrameUnitPlane(plane.get(), units, width, height);
        MP_FrameFloatChannelPlanes(source, wide, width, height);
        job.lumUnits = units;
        job.wideChannels = wide;
        job.quickRange = true;
    }
    else
    {
        std::uint16_t* channels = plane.get() + pixels;
        MP_FrameChannelPlanes(source, channels, width, height);
        job.channels = channels;
    }
    args.job = &job;
    if (MP_FrameBlendNeeded(job, params))
        MP_effectRunRows<KFocus>(job, params, 1, true);
    else
        MP_FrameRunRowPasses(focusRows, args, height, 1);
    // The windows read source pixels around the current one, so the result is copied over only
    // after the last row is finished.
    MP_effectCopyImage(destination, result, width, height);
    return MP_SUCCESS;
}

int MP_calcPixelBokehBlur(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                          MP_Params* params)
{
    return runBokeh(false, width, height, source, destination, params);
}

int MP_calcPixelBokehLight(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    return runBokeh(true, width, height, source, destination, params);
}
