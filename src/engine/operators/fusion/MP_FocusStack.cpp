// Focus-stacking kernels: a weight map that is high where this image of a focus series is
// sharp. The luminance kernels compare a pixel with its window; the measure kernels average
// a per-pixel sharpness measure over the window, the pyramid variants at three scales.

#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/fusion/MP_Fusion.h"
#include "engine/operators/fusion/MP_FusionFrame.h"
#include "engine/operators/fusion/MP_FusionKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

float MP_calcMegapixelScale(float a, float q, int width, int height)
{
    // The product is formed in double, since width * height as int could overflow.
    const float mp = static_cast<float>(double(width) * double(height) / 1000000.0);
    return mp > 1.0f ? a / MP_pow(mp, q) : a;
}

namespace
{
constexpr float kInv = 1.0f / 65535.0f;

// The luminance plane (weights x 16384) of the two luminance kernels, then for every pixel
// value(centre, window sum, window count, row of the plane, x) in the output pass.
template <class Value>
int runLuminanceFocus(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                      MP_Params* params, Value&& value)
{
    // One luminance sample per pixel. A failed allocation returns before the destination is
    // touched.
    std::uint16_t* lum = MP_fusionScratch<std::uint16_t>(std::int64_t(width) * height);
    if (lum == nullptr) return MP_OUTOFMEMORY;
    // The whole plane has to exist before the output pass, because a window reaches into rows
    // above and below its own. From here on only the plane is read, not the source.
    MP_fusionLuminancePlane(width, height, source, lum, MP_fusionLumWeights(params, 16384.0f));
    MP_fusionOutputPass(height,
                        [&](int y0, int y1)
                        {
                            for (int y = y0; y < y1; ++y)
                                for (int x = 0; x < width; ++x)
                                    destination[std::int64_t(y) * width + x] = value(lum, x, y);
                        });
    return MP_SUCCESS;
}

// The sharpness measure of pixel (x, y) of an RGB16 image.
float measureAt(int measure, const std::uint16_t* image, int width, int height, int x, int y, SFusionLum w)
{
    // Coordinates outside the image are clamped to the nearest edge pixel, so the 3 x 3 loop below
    // needs no border case.
    auto at = [&](int cx, int cy)
    {
        cx = std::clamp(cx, 0, width - 1);
        cy = std::clamp(cy, 0, height - 1);
        return image + (std::int64_t(cy) * width + cx) * 3;
    };
    const std::uint16_t* c = at(x, y);
    const SFusionNeighbours nb = MP_fusionNeighbours(x, y, width, height);
    switch (measure)
    {
    // Root of the mean cubed difference to the eight surrounding pixels. Cubing makes strong edges
    // outweigh faint noise: eight neighbours that all differ by 0.25 give sqrt(0.0156) = 0.125,
    // while a difference of 0.01 gives just 0.001.
    case MP_FOCUS_MCE:
    {
        const int sc = c[0] + c[1] + c[2];
        float sum = 0.0f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                if (dx == 0 && dy == 0) continue;
                const std::uint16_t* n = at(x + dx, y + dy);
                // The channel sums are compared, not the channels, so a change of hue that keeps
                // the sum counts as no difference. The factors turn the gap into a mean channel
                // difference in 0..1.
                const float v =
                    static_cast<float>(0.33333 * (std::abs(n[0] + n[1] + n[2] - sc) * (1.0 / 65535.0)));
                sum += v * v * v;
            }
        return std::sqrt(sum * 0.125f);
    }
    // Root mean square over 12 differences, four neighbours by three channels. Unlike the sum
    // comparison above, opposite changes in two channels do not cancel. One neighbour that is off
    // by 0.5 in one channel gives sqrt(0.25 / 12) = 0.144.
    case MP_FOCUS_MSE:
    {
        float sum = 0.0f;
        for (std::int64_t i : nb.n)
            for (int k = 0; k < 3; ++k)
            {
                const float d = static_cast<float>((int(image[i * 3 + k]) - int(c[k])) * (1.0 / 65535.0));
                sum += d * d;
            }
        return std::sqrt(sum / 12.0f);
    }
    // Mean absolute difference over the same 12 pairs. The integer sum is at most 12 * 65535 =
    // 786420, so it fits an int, and scaling happens once at the end.
    case MP_FOCUS_VAR:
    {
        int sum = 0;
        for (std::int64_t i : nb.n)
            for (int k = 0; k < 3; ++k)
                sum += std::abs(int(image[i * 3 + k]) - int(c[k]));
        return float(sum) * kInv / 12.0f;
    }
    // Mean absolute deviation of five luminances, the pixel and its four neighbours, from their
    // own mean. For 100, 100, 100, 100 and 600 the mean is 200 and the deviations add up to 800,
    // so the result is 160 / 65535. This is the one measure that uses the weights w.
    default:
    {
        int l[5] = {MP_fusionLumIndex(c, w)};
        for (int k = 0; k < 4; ++k)
            l[k + 1] = MP_fusionLumIndex(image + nb.n[k] * 3, w);
        const int mean = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
        int sum = 0;
        for (int v : l)
            sum += std::abs(v - mean);
        return float(sum) * kInv / 5.0f;
    }
    }
}

// Indexed by the measure number, so callers must clamp it to 0..3 first, as both public bodies do.
const float kThresholdFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};

// One scale of a measure kernel: the measure plane of image (width x height), then the
// window mean, weight and threshold into map.
void measureMap(int measure, int width, int height, const std::uint16_t* image, std::uint16_t* map,
                float* plane, const SFusionSettings& s, float threshold, const MP_Params* params)
{
    const SFusionLum w = MP_fusionLumWeights(params, 16384.0f);
    // The measure plane is finished before the window pass starts, since the windows read rows
    // that other bands produce. It also means that image is no longer read once map is being
    // written. The plane needs room for width * height floats; smaller scales reuse the front of
    // it.
    MP_fusionRowPass(height,
                     [&](int y0, int y1)
                     {
                         for (int y = y0; y < y1; ++y)
                             for (int x = 0; x < width; ++x)
                                 plane[std::int64_t(y) * width + x] =
                                     measureAt(measure, image, width, height, x, y, w);
                     });
    MP_fusionOutputPass(
        height,
        [&](int y0, int y1)
        {
            // The row buffers are local to each call of the lambda, so bands share nothing but the
            // finished plane.
            std::vector<double> sum(static_cast<std::size_t>(width));
            std::vector<int> count(static_cast<std::size_t>(width));
            for (int y = y0; y < y1; ++y)
            {
                // Fills the window sum and the number of pixels summed for each x of row y. The
                // count is kept per column, so the mean is taken over the pixels actually summed.
                MP_fusionWindowRowSums(plane, width, height, y, s.radius, params, sum.data(), count.data());
                for (int x = 0; x < width; ++x)
                {
                    const float mean = float(sum[std::size_t(x)] / double(count[std::size_t(x)]));
                    // The threshold is taken off after weighting, so raising the weight also lifts
                    // more pixels above it.
                    map[std::int64_t(y) * width + x] = MP_fusionEncode(s.weight * mean - threshold);
                }
            }
        });
}

float measureThreshold(int measure, int width, int height, const MP_Params* params)
{
    // The measure kernels, plain and pyramid, share the family's row layout.
    const float dayNight = MP_controlsOf(params)[MP_Controls::FusionWeightControls::dayNight];
    // For a factor of 0.4 and dayNight 0.5 the base is 0.1, which at 24 megapixels falls to about
    // 0.078.
    return MP_calcMegapixelScale(dayNight * 0.5f * kThresholdFactor[measure], 0.08f, width, height);
}
} // namespace

int MP_calcPixelHDRfocusstacklin(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    // The exponent 0 makes this threshold independent of the image size.
    const float threshold = MP_calcMegapixelScale(
        0.13f * MP_controlsOf(params)[MP_Controls::HDRfocusstacklin::dayNight], 0.0f, width, height);
    // The weight comes from the distance between the pixel and its window mean. Differences of
    // opposite sign cancel: a pixel of 100 among equal numbers of 50s and 150s scores 0.
    return runLuminanceFocus(
        width, height, source, destination, params,
        [&](const std::uint16_t* lum, int x, int y)
        {
            std::int64_t sum = 0;
            int n = 0;
            MP_fusionVisitWindow(x, y, width, height, s.radius, 1, params,
                                 [&](int, int, int cx, int cy)
                                 {
                                     sum += lum[std::int64_t(cy) * width + cx];
                                     ++n;
                                 });
            // Centre times n minus the sum is n times the difference from the mean, so the
            // arithmetic stays exact in integers until the one division by n. For centre 1000, n =
            // 9 and sum 1800, m is 7200 and the difference 800.
            const std::int64_t m = std::int64_t(lum[std::int64_t(y) * width + x]) * n - sum;
            return MP_fusionEncode(s.weight * (kInv / float(n) * float(std::llabs(m))) - threshold);
        });
}

int MP_calcPixelHDRfocusstacklum(int width, int height, const std::uint16_t* source,
                                 std::uint16_t* destination, int, int, MP_Params* params)
{
    const SFusionSettings s = MP_fusionSettings(params);
    const float threshold = MP_calcMegapixelScale(
        0.29f * MP_controlsOf(params)[MP_Controls::HDRfocusstacklum::dayNight], 0.01f, width, height);
    // Here each window pixel's absolute difference from the centre is added, so nothing cancels: a
    // pixel of 100 among 50s and 150s scores 50, where the window mean comparison gives 0.
    return runLuminanceFocus(
        width, height, source, destination, params,
        [&](const std::uint16_t* lum, int x, int y)
        {
            const int c = lum[std::int64_t(y) * width + x];
            // The sum is 64 bits wide because 32-bit integers could overflow once a window holds
            // more than 32768 pixels.
            std::int64_t F = 0;
            int n = 0;
            MP_fusionVisitWindow(x, y, width, height, s.radius, 1, params,
                                 [&](int, int, int cx, int cy)
                                 {
                                     F += std::abs(c - lum[std::int64_t(cy) * width + cx]);
                                     ++n;
                                 });
            return MP_fusionEncode(s.weight * (float(F) * (kInv / float(n))) - threshold);
        });
}

int MP_calcHDRfocusstackByMeasure(int measure, int width, int height, const std::uint16_t* source,
                                  std::uint16_t* destination, int, int, MP_Params* params)
{
    // The clamp comes first because the measure indexes the threshold table.
    measure = std::clamp(measure, 0, 3);
    const SFusionSettings s = MP_fusionSettings(params);
    float* plane = MP_fusionScratch<float>(std::int64_t(width) * height);
    if (plane == nullptr) return MP_OUTOFMEMORY;
    // The destination serves directly as the map, as there is a single scale and nothing can fail
    // after this point.
    measureMap(measure, width, height, source, destination, plane, s,
               measureThreshold(measure, width, height, params), params);
    return MP_SUCCESS;
}

int MP_calcHDRfocusstackPyramidByMeasure(int measure, int width, int height, const std::uint16_t* source,
                                         std::uint16_t* destination, int spare, int bytesPerPixel,
                                         MP_Params* params)
{
    // The quarter scale of an image below 4 pixels is empty: its three maps are the one map.
    if (width < 4 || height < 4)
        return MP_calcHDRfocusstackByMeasure(measure, width, height, source, destination, spare,
                                             bytesPerPixel, params);
    measure = std::clamp(measure, 0, 3);
    const SFusionSettings s = MP_fusionSettings(params);
    // The threshold is worked out once from the full size and applied to all three scales, so that
    // their maps stay comparable.
    const float threshold = measureThreshold(measure, width, height, params);
    const std::int64_t pixels = std::int64_t(width) * height;
    float* plane = MP_fusionScratch<float>(pixels);
    MP_WorkBuffer<std::uint16_t> scaled(pixels * 4); // image (3 samples a pixel), then map
    MP_WorkBuffer<std::int32_t> sums(pixels);
    // All three buffers are tested together before any work starts.
    if (plane == nullptr || !scaled || !sums) return MP_OUTOFMEMORY;
    std::uint16_t* scaledImage = scaled.get();
    std::uint16_t* scaledMap = scaled.get() + pixels * 3;
    std::int32_t* sum = sums.get();
    // The scales are added up, so the sums must start at zero. Three maps reach at most 3 * 65535
    // = 196605, which is beyond 16 bits but far within 32.
    std::memset(sum, 0, std::size_t(pixels) * sizeof(std::int32_t));

    // Each scale's map at full size goes to a work plane (the full scale's to the map's room,
    // the others' to the scaled image's, read by then): the destination is written only
    // once every scale has been had.
    for (float F : {1.0f, 0.5f, 0.25f})
    {
        // Sizes are truncated: a width of 101 becomes 50 and 25. The early return for sides below
        // 4 guarantees at least 1 here.
        const int ws = static_cast<int>(float(width) * F), hs = static_cast<int>(float(height) * F);
        const std::uint16_t* map = scaledMap;
        if (F < 1.0f)
        {
            // Each smaller scale is made from the full source, not from the previous scale, so the
            // source must stay unchanged until the loop ends.
            if (MP_MT_ResampleRGB16Rect(float(ws), float(hs), float(ws), float(width), float(height), 0.0f,
                                        0.0f, float(width), float(height), source, scaledImage) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
            // The window radius is the same number of pixels at each scale, so at a quarter of the
            // size it covers about four times the distance in the original. That is how coarse
            // detail gets its say.
            measureMap(measure, ws, hs, scaledImage, scaledMap, plane, s, threshold, params);
            // Enlarges the small map back to full size. The target is the scaled image's buffer,
            // which measureMap has finished reading and whose room for three samples a pixel
            // easily holds one. Map and target must be different buffers.
            if (MP_MT_ResampleGrey16Rect(float(width), float(height), float(width), float(ws), float(hs),
                                         0.0f, 0.0f, float(ws), float(hs), scaledMap,
                                         scaledImage) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
            map = scaledImage;
        }
        else
            measureMap(measure, width, height, source, scaledMap, plane, s, threshold, params);
        // This has to run inside the loop, since the next scale overwrites both halves of the
        // scaled buffer.
        MP_fusionEachPixel(width, height, [&](std::int64_t i) { sum[i] += map[i]; });
    }
    // The plain mean of the three maps, rounded down: 30000, 20000 and 10001 give 20000.
    MP_fusionEachPixel(width, height,
                       [&](std::int64_t i) { destination[i] = static_cast<std::uint16_t>(sum[i] / 3); });
    return MP_SUCCESS;
}

// Defines one entry point with the common kernel signature that passes a fixed measure to one of
// the two bodies.
#define MP_FOCUS_DRIVER(Name, Body, Measure)                                                                 \
    int MP_calcPixel##Name(int width, int height, const std::uint16_t* source, std::uint16_t* destination,   \
                           int spare, int bytesPerPixel, MP_Params* params)                                  \
    {                                                                                                        \
        return Body(Measure, width, height, source, destination, spare, bytesPerPixel, params);              \
    }
// Each of the four measures appears twice, plain and pyramid. A further measure would need a case
// in measureAt, an entry in kThresholdFactor and a wider clamp in both bodies.
MP_FOCUS_DRIVER(HDRfocusstackmce, MP_calcHDRfocusstackByMeasure, MP_FOCUS_MCE)
MP_FOCUS_DRIVER(HDRfocusstackmse, MP_calcHDRfocusstackByMeasure, MP_FOCUS_MSE)
MP_FOCUS_DRIVER(HDRfocusstackvar, MP_calcHDRfocusstackByMeasure, MP_FOCUS_VAR)
MP_FOCUS_DRIVER(HDRfocusstackrgb, MP_calcHDRfocusstackByMeasure, MP_FOCUS_RGB)
MP_FOCUS_DRIVER(HDRfocusstackpyramidmce, MP_calcHDRfocusstackPyramidByMeasure, MP_FOCUS_MCE)
MP_FOCUS_DRIVER(HDRfocusstackpyramidmse, MP_calcHDRfocusstackPyramidByMeasure, MP_FOCUS_MSE)
MP_FOCUS_DRIVER(HDRfocusstackpyramidvar, MP_calcHDRfocusstackPyramidByMeasure, MP_FOCUS_VAR)
MP_FOCUS_DRIVER(HDRfocusstackpyramidrgb, MP_calcHDRfocusstackPyramidByMeasure, MP_FOCUS_RGB)
#undef MP_FOCUS_DRIVER
