// Bubbles. Bubble rebuilds the image from shaded spheres on black, one per square cell, larger
// where the cell is brighter, lit from an adjustable direction; a height plane decides which
// sphere is in front. AirBubbles and SoapBubbles scatter the bubble pictures of slots 40..45
// over the image as added light: rising air bubbles drifting up from a point, or soap bubbles
// around it. All three draw on the driver's thread; a generator of the run places the bubbles,
// so equal settings give equal pictures.

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The three row sets are constants looked up in MP_artKernels at compile time. One run has to use
// the same set throughout: here kBubbleRows reaches the job set-up, the geometry preparation and
// both opacity steps.
constexpr SKernelRows kBubbleRows = MP_kernelIn(MP_artKernels, MP_Kernel::Bubble).rows;
constexpr SKernelRows kAirRows = MP_kernelIn(MP_artKernels, MP_Kernel::AirBubbles).rows;
constexpr SKernelRows kSoapRows = MP_kernelIn(MP_artKernels, MP_Kernel::SoapBubbles).rows;
// One body reads both bubble kernels by the air bubbles' controls.
static_assert(MP_Controls::SoapBubbles::count.row == MP_Controls::AirBubbles::count.row &&
              MP_Controls::SoapBubbles::size.row == MP_Controls::AirBubbles::size.row &&
              MP_Controls::SoapBubbles::brightness.row == MP_Controls::AirBubbles::brightness.row &&
              MP_Controls::SoapBubbles::spread.row == MP_Controls::AirBubbles::spread.row &&
              MP_Controls::SoapBubbles::origin.row == MP_Controls::AirBubbles::origin.row);
// Slots 40 to 45 hold the pictures. The count is also the divisor that picks a picture, so
// changing it alters which picture each bubble gets.
constexpr int kBubbleSlot = 40;
constexpr int kBubbleSprites = 6;
constexpr unsigned kAirSeed = 305419896u;
// Above the int32 range: the cast at the generator turns it into -2043587975. Both seeds are
// fixed, so changing one moves all bubbles of that kind.
constexpr unsigned kSoapSeed = 2251379321u;

float power16(float c)
{
    c = c * c;
    c = c * c;
    c = c * c;
    return c * c;
}

// The kind decides the seed, the spread, the drift, the radius, which way up the picture is read
// and whether grey or coloured light is added.
enum class EBubbleKind
{
    Air,
    Soap
};

// One bubble of texture `tex` with radius r at (px, py) added into the image.
void addBubble(std::uint16_t* image, int width, int height, const SFrameTexture& tex, int px, int py, int r, int k,
               EBubbleKind kind, bool panorama)
{
    if (r <= 0) return; // a bubble without size adds nothing
    const int tw = tex.width, th = tex.height;
    // The return for r <= 0 also keeps this division finite. With a 128 texel wide picture and r =
    // 32, fx is 63 / 32, so offsets -32..32 land on columns 1..127.
    const float fx = (1.0f / static_cast<float>(r)) * (static_cast<float>(tw) / 2.0f - 1.0f);
    const float fy = (1.0f / static_cast<float>(r)) * (static_cast<float>(th) / 2.0f - 1.0f);
    const std::uint16_t* texels = tex.samples();
    // Rows are clipped to the image even in a panorama; only columns can wrap.
    for (int v = std::max(0, py - r); v <= std::min(height - 1, py + r); ++v)
    {
        const int dv = static_cast<int>(static_cast<float>(v - py) * fy);
        // Soap pictures are read upside down compared with air. For 128 rows and dv = -63, air
        // reads row 1 and soap reads row 126.
        const int ty = kind == EBubbleKind::Air ? dv + th / 2 : th - dv - th / 2 - 1;
        if (ty < 0 || ty >= th) continue;
        for (int u = px - r; u <= px + r; ++u)
        {
            int column = u;
            if (panorama)
                column = MP_FrameWrapColumn(u, width);
            else if (u < 0 || u >= width)
                continue;
            // Uses the unwrapped u, so a bubble that crosses the seam of a panorama keeps its
            // picture in one piece.
            const int tx = static_cast<int>(static_cast<float>(u - px) * fx) + tw / 2;
            if (tx < 0 || tx >= tw) continue;
            const std::uint16_t* t = texels + (std::int64_t(ty) * tw + tx) * 3;
            std::uint16_t* out = image + (std::int64_t(v) * width + column) * 3;
            if (kind == EBubbleKind::Air)
            {
                // Green counts double, and the weights add up to 4, so L stays within 0..65535.
                const int L = (int(t[0]) + 2 * int(t[1]) + int(t[2])) >> 2;
                // Nearly black texels are dropped, so the dark surround of an air picture adds no
                // haze.
                if (L <= 128) continue;
                // k is a factor in 1/16384 steps. At brightness 1 it is 16383, so a white texel
                // adds 65531.
                const int add = static_cast<int>((std::int64_t(L) * k) >> 14);
                // All channels get the same amount, so air bubbles add grey light while soap
                // bubbles add each channel's own. Sums stop at 65535 instead of wrapping round to
                // dark.
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<std::uint16_t>(std::min(65535, int(out[c]) + add));
            }
            else
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<std::uint16_t>(
                        std::min<std::int64_t>(65535, out[c] + ((std::int64_t(t[c]) * k) >> 14)));
        }
    }
}

// Takes one number from the generator and maps its low 11 bits to 0..1, both ends included.
float bubbleDraw(MP_RandomGenerator& random)
{
    return static_cast<float>(random.next() & 2047) / 2047.0f;
}

// Adds all bubbles straight into a copy of the source in the destination, then lets the finishing
// pass blend that with the untouched copy. Every failure return comes before the destination is
// written.
int runBubbles(EBubbleKind kind, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
               MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::AirBubbles;
    const auto controls = MP_controlsOf(params);
    // The sprites share the size of the first; a slot that is empty or holds another form or
    // size leaves the image as it is.
    SFrameTexture sprites[kBubbleSprites];
    sprites[0] = MP_FrameTexture(kBubbleSlot, 6);
    // When the first slot is empty the loop does not run, and the check below fails on sprites[0].
    for (int i = 1; i < kBubbleSprites && sprites[0]; ++i)
        sprites[i] = MP_FrameTexture(kBubbleSlot + i, 6, sprites[0].width, sprites[0].height);
    bool all = true;
    for (const SFrameTexture& s : sprites)
        all = all && static_cast<bool>(s);
    if (!all) return MP_OUTOFMEMORY;
    // The unchanged picture that the layer and geometry blend lay the bubbles over.
    auto* copy = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    if (copy == nullptr) return MP_OUTOFMEMORY;
    // Taken before the destination is written, so it stays the unchanged picture even when source
    // and destination are one buffer. The memmove below allows for that overlap.
    std::memcpy(copy, source, MP_artImageBytes(width, height));
    std::memmove(destination, source, MP_artImageBytes(width, height));

    const SKernelRows rows = kind == EBubbleKind::Air ? kAirRows : kSoapRows;
    // About 10 bubbles at control 0 and about 1000 at 1, so a run is never empty within that
    // range.
    const int count = static_cast<int>((controls[Controls::count] * 0.99f + 0.01f) * 1000.0f);
    const float size = controls[Controls::size] * 0.99f + 0.01f;
    const int k = static_cast<int>(controls[Controls::brightness] * 16383.0f);
    // Positions are fractions of the image and deviate from the origin by up to half the spread:
    // at control 1 a quarter of the image for air, before drifting, and half for soap.
    const float spread =
        kind == EBubbleKind::Air ? controls[Controls::spread] * 0.5f : controls[Controls::spread];
    const float cx = controls[Controls::origin], cy = controls.at(Controls::origin, 1);
    const float tw = static_cast<float>(sprites[0].width);
    const bool panorama = params->panoramamode != 0;
    MP_RandomGenerator random(static_cast<std::int32_t>(kind == EBubbleKind::Air ? kAirSeed : kSoapSeed));
    for (int i = 0; i < count; ++i)
    {
        // The order of the draws is part of the picture: x, y, for air also both speeds and the
        // step count, then size and texture. Adding, dropping or swapping one changes the bubbles
        // that follow.
        float x = (bubbleDraw(random) - 0.5f) * spread + cx;
        float y = (bubbleDraw(random) - 0.5f) * spread + cy;
        int r = 0;
        if (kind == EBubbleKind::Air)
        {
            float vx = (bubbleDraw(random) - 0.5f) * 0.002f;
            float vy = (bubbleDraw(random) + 0.1f) * 0.001f;
            const int n = random.next() & 255;
            // Plays n steps of rising: the sideways speed fades by 1% a step, which limits that
            // drift to a tenth of the width, while the upward speed grows. At the slowest start,
            // 100 steps rise 0.01 + 0.495, about half the height. Rising lowers y because row 0 is
            // at the top.
            for (int s = 0; s < n; ++s)
            {
                x = x + vx;
                y = y - vy;
                vx = vx * 0.99f;
                vy = vy + 0.0001f;
            }
            // 0.00390625 is 1/256. With size and preview scale at 1 and a picture 128 wide, a byte
            // of 128 gives r = 64; soap doubles that. A radius of 0 draws nothing but has still
            // used its number.
            r = static_cast<int>(static_cast<float>(random.next() & 255) * 0.00390625f * size *
                                 params->previewscalingfactor * tw);
        }
        else
            r = static_cast<int>(static_cast<float>(random.next() & 255) * 0.00390625f * size *
                                 params->previewscalingfactor * tw * 2.0f);
        const int texture = random.next() % kBubbleSprites;
        // The negated comparisons below also skip NaN, and the limit keeps the casts to int in
        // range. The bubble's numbers are already drawn, so skipping it does not disturb later
        // ones.
        const float fx = static_cast<float>(width) * x, fy = static_cast<float>(height) * y;
        // Far outside the image (a source point set far off) nothing lands in it.
        if (!(std::fabs(fx) < 1.0e8f) || !(std::fabs(fy) < 1.0e8f)) continue;
        addBubble(destination, width, height, sprites[texture], static_cast<int>(fx), static_cast<int>(fy), r, k,
                  kind, panorama);
        if (i % 128 == 0) MP_reportDriverProgress(static_cast<float>(i) / static_cast<float>(count));
    }
    // Runs once after the last bubble, because overlapping bubbles must first add up. The
    // destination is both the bubble picture and the target.
    MP_artFinishEffect(copy, destination, destination, width, height, params, rows, 8);
    return MP_SUCCESS;
}
} // namespace

// Paints into its own buffer cell by cell, with a height per pixel settling overlaps, then blends
// the uncovered pixels and copies the result out. The cell means need the unchanged source, so the
// destination is written last.
int MP_calcPixelBubble(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                       MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using Controls = MP_Controls::Bubble;
    const auto controls = MP_controlsOf(params);
    auto* spheres = static_cast<std::uint16_t*>(MP_GetBuffer(MP_artImageBytes(width, height)));
    MP_WorkBuffer<float> heights(std::int64_t(width) * height);
    if (spheres == nullptr || !heights) return MP_OUTOFMEMORY;
    MP_MT_BandJob job;
    MP_FrameBeginJob(job, width, height, source, spheres, params, kBubbleRows);
    MP_prepareGeometrySets(width, height, kBubbleRows.geometry, params);
    const bool blend = MP_FrameBlendNeeded(job, params);
    const bool geometry = params->geometry_needed != 0;
    std::memset(spheres, 0, MP_artImageBytes(width, height));
    float* hp = heights.get();
    // Height 0 means that no sphere has been drawn here; the last pass relies on it too.
    std::fill(hp, hp + std::int64_t(width) * height, 0.0f);

    // For a shorter side of 1000 pixels, g runs from 3 at size 0 to 53 at size 1. The cell edge s
    // is its whole part, held at 1 or more so that the cell loops advance.
    const float g = controls[Controls::size] * static_cast<float>(std::min(width, height)) * 0.05f + 3.0f;
    const int s = std::max(1, static_cast<int>(g + 0.05f));
    const float X = controls[Controls::ownColour];
    // With both controls at 0.5 the light comes straight from the front. As lz is 1, light2 is at
    // least 1 and can be divided by.
    const float lx = controls[Controls::light] - 0.5f, ly = controls.at(Controls::light, 1) - 0.5f, lz = 1.0f;
    const float light2 = lx * lx + ly * ly + lz * lz;
    const float fs = static_cast<float>(s);
    for (int y0 = 0; y0 < height; y0 += s)
    {
        const int y1 = std::min(y0 + s, height);
        for (int x0 = 0; x0 < width; x0 += s)
        {
            const int x1 = std::min(x0 + s, width);
            std::int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    const std::uint16_t* c = source + MP_artAt(job, x, y);
                    sum[0] += c[0], sum[1] += c[1], sum[2] += c[2];
                }
            // Cells at the right and bottom edge may be cut off, so the mean divides by the pixels
            // really summed.
            const float n = static_cast<float>(std::int64_t(y1 - y0) * (x1 - x0));
            const float mean[3] = {static_cast<float>(sum[0]) * (1.0f / 65535.0f) / n,
                                   static_cast<float>(sum[1]) * (1.0f / 65535.0f) / n,
                                   static_cast<float>(sum[2]) * (1.0f / 65535.0f) / n};
            // A black cell gives a radius of about 0.17 g, mid grey 0.67 g and white 1.17 g.
            // Bright spheres outgrow their cell and overlap the neighbours.
            const float R = g * (0.5f + mean[0] + mean[1] + mean[2]) * 0.3333f;
            const float k = 0.5f * R / g;
            const int ccx = (x0 + x1) >> 1, ccy = (y0 + y1) >> 1;
            // The box extends the cell by about half a radius on each side, clipped to the image.
            // For white and g = 28, k is about 0.583 and the margin 16 pixels.
            const int bx0 = std::max(0, x0 - static_cast<int>(k * fs));
            const int bx1 = std::min(width, x0 + static_cast<int>((1.0f + k) * fs));
            const int by0 = std::max(0, y0 - static_cast<int>(k * fs));
            const int by1 = std::min(height, y0 + static_cast<int>((1.0f + k) * fs));
            // The small addend keeps h above 0 right up to the rim, so a drawn pixel is never
            // mistaken for an uncovered one.
            const float inv = 1.0f / (R + 0.001f);
            for (int y = by0; y < by1; ++y)
                for (int x = bx0; x < bx1; ++x)
                {
                    const float dx = static_cast<float>(x - ccx), dy = static_cast<float>(y - ccy);
                    if (!(dx * dx < R * R - dy * dy)) continue;
                    const float h = 1.0f - std::sqrt(dx * dx + dy * dy) * inv;
                    const std::int64_t at = std::int64_t(y) * width + x;
                    // h falls evenly from 1 at the centre towards 0 at the rim, and the higher
                    // sphere wins. On a tie the sphere drawn earlier stays.
                    if (!(h > hp[at])) continue;
                    const std::uint16_t* c = source + at * 3;
                    std::uint16_t* out = spheres + at * 3;
                    float opacity = 1.0f;
                    if (geometry)
                    {
                        opacity = MP_calcGeometryMethodOpacity(x, y, width, height, kBubbleRows.geometry, params);
                        if (opacity <= 0.0f)
                        {
                            // The source shows through where the opacity is 0. The height is left
                            // alone, so this pixel does not count as covered.
                            out[0] = c[0], out[1] = c[1], out[2] = c[2];
                            continue;
                        }
                    }
                    hp[at] = h;
                    const float z = std::sqrt(h);
                    const float ux = dx / fs, uy = dy / fs;
                    // Compares the light direction with the surface direction (ux, uy, z), whose
                    // squared length is the sum under the root, as z * z is h. With frontal light
                    // the centre pixel gets cl = 1 and a shade of 1 + 1 = 2.
                    const float cl = (lx * ux + ly * uy + lz * z) / (std::sqrt(uy * uy + ux * ux + h) * light2);
                    const float shade = power16(cl) + z;
                    const MP_float3 c0 = MP_FrameReadPixel(c);
                    // X = 0 paints the sphere in the cell's mean colour, X = 1 in the pixel's own
                    // colours.
                    MP_float3 colour = {(mean[0] * (1.0f - X) + c0.r * X) * shade,
                                        (mean[1] * (1.0f - X) + c0.g * X) * shade,
                                        (mean[2] * (1.0f - X) + c0.b * X) * shade};
                    if (blend)
                    {
                        // Blends with the source pixel, not with what is already in the buffer, so
                        // a nearer sphere replaces the one behind it instead of mixing with it.
                        colour = MP_calcLayerMethodOpacity(c0, colour, job.layerType, job.layerOpacity);
                        if (opacity < 1.0f) colour = MP_calcGeometryMethodBlend(c0, colour, opacity);
                    }
                    MP_FrameWritePixel(out, colour);
                }
        }
        if (y0 % (8 * s) == 0) MP_reportDriverProgress(static_cast<float>(y0) / static_cast<float>(height));
    }
    // Uncovered pixels are black from the memset. When a blend is active, that black has to be
    // blended with the source like any other effect colour.
    if (blend)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const std::int64_t at = std::int64_t(y) * width + x;
                if (hp[at] != 0.0f) continue;
                MP_FrameBlendPixel(job, params, kBubbleRows.geometry, x, y, [](MP_float3) { return MP_float3{}; });
            }
    MP_artCopyResult(destination, spheres, width, height);
    return MP_SUCCESS;
}

int MP_calcPixelAirBubbles(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    return runBubbles(EBubbleKind::Air, width, height, source, destination, params);
}

int MP_calcPixelSoapBubbles(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    return runBubbles(EBubbleKind::Soap, width, height, source, destination, params);
}
