#include "engine/MP_Resample.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_BandRunner.h"
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Math.h"
#include "engine/MP_NaturalSpline.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"

namespace
{

// ---- Colour temperature ----------------------------------------------------------

// White-balance exponent applied to each normalised gain.
constexpr int MP_WB_EXPONENT = 2;

float gainOf(float v)
{
    v = v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v);
    float g = v / 255.0f;
    float result = 1.0f;
    for (int i = 0; i < MP_WB_EXPONENT; ++i)
        result *= g;
    return result;
}

// ---- Rectangle resampling ----------------------------------------------------------

// Where a destination column or row reads: the bilinear pair and the weight of
// the second, or the area window [first, end).
struct Tap
{
    int first;
    int second; // bilinear: second column; area: end of the window
    int weight; // bilinear only
};

struct Rect
{
    // rowLength is the destination stride in pixels, which may exceed dstW.
    int dstW, dstH, rowLength, srcW, srcH;
    float x0, y0, sx, sy;
};

// Bilinear tap of destination index i along an axis starting at origin with step.
Tap bilinearTap(int i, float origin, float step, int size)
{
    const float f = origin + static_cast<float>(i) * step;
    const int t = static_cast<int>(f);
    Tap tap;
    // The fractional part in 14-bit fixed point, where 16384 stands for 1.0; f = 3.25 gives t 3
    // and weight 4096.
    tap.weight = static_cast<int>(16384.0f * (f - static_cast<float>(t)));
    // Both taps are clamped into 0..size-1, so at the last sample both read the same value and the
    // weight has no effect.
    int a = t < 0 ? 0 : t;
    if (a >= size) a = size - 1;
    int b = a + 1;
    if (b < 0) b = 0;
    if (b >= size) b = size - 1;
    tap.first = a;
    tap.second = b;
    return tap;
}

// Area window of destination index i: 2h samples from the start of its footprint.
Tap areaTap(int i, float origin, float step, int size)
{
    // h is half the step, truncated, and the window [centre-h, centre+h) is clamped to [0, size).
    // With origin 0, step 4 and i 3: h is 2, centre is 12, and the window is [10, 14). With step
    // 2.5, h is 1 and the window holds only 2 samples.
    const int h = static_cast<int>(0.5f * step);
    const int centre = static_cast<int>(origin) + static_cast<int>(step * static_cast<float>(i));
    Tap tap;
    tap.first = centre - h > 0 ? centre - h : 0;
    tap.second = centre + h < size ? centre + h : size;
    tap.weight = 0;
    return tap;
}

template <int Channels>
void bilinearRows(const Rect& r, const Tap* columns, const uint16_t* src, uint16_t* dst, int j0, int j1)
{
    const std::ptrdiff_t srcRow = static_cast<std::ptrdiff_t>(r.srcW) * Channels;
    for (int j = j0; j < j1; ++j)
    {
        // Row taps are computed per destination row inside the band, so only columns need a table.
        const Tap row = bilinearTap(j, r.y0, r.sy, r.srcH);
        const uint16_t* ra = src + row.first * srcRow;
        const uint16_t* rb = src + row.second * srcRow;
        uint16_t* out = dst + static_cast<std::ptrdiff_t>(j) * r.rowLength * Channels;
        for (int i = 0; i < r.dstW; ++i)
        {
            const Tap& col = columns[i];
            const std::ptrdiff_t a = static_cast<std::ptrdiff_t>(col.first) * Channels;
            const std::ptrdiff_t b = static_cast<std::ptrdiff_t>(col.second) * Channels;
            for (int c = 0; c < Channels; ++c)
            {
                // Blends vertically at both columns and then horizontally. Each weight pair sums
                // to 16384, so a blend of 16-bit samples stays below 2^31 and fits in int.
                const int va = (row.weight * rb[a + c] + (16384 - row.weight) * ra[a + c]) >> 14;
                const int vb = (row.weight * rb[b + c] + (16384 - row.weight) * ra[b + c]) >> 14;
                out[i * Channels + c] =
                    static_cast<uint16_t>((col.weight * vb + (16384 - col.weight) * va) >> 14);
            }
        }
    }
}

void areaRows(const Rect& r, const Tap* columns, const uint16_t* src, uint16_t* dst, int j0, int j1)
{
    const std::ptrdiff_t srcRow = static_cast<std::ptrdiff_t>(r.srcW) * 3;
    for (int j = j0; j < j1; ++j)
    {
        const Tap rows = areaTap(j, r.y0, r.sy, r.srcH);
        uint16_t* out = dst + static_cast<std::ptrdiff_t>(j) * r.rowLength * 3;
        for (int i = 0; i < r.dstW; ++i)
        {
            const Tap& col = columns[i];
            // Computed before the emptiness check, but used only after it has passed.
            const int count = (col.second - col.first) * (rows.second - rows.first);
            if (col.second <= col.first || rows.second <= rows.first)
            {
                // A window outside the source has nothing to average.
                out[i * 3] = out[i * 3 + 1] = out[i * 3 + 2] = 0;
                continue;
            }
            // 64-bit sums cannot overflow for any window within an int-sized image.
            std::int64_t sum[3] = {0, 0, 0};
            for (int y = rows.first; y < rows.second; ++y)
            {
                const uint16_t* p = src + y * srcRow + static_cast<std::ptrdiff_t>(col.first) * 3;
                for (int x = col.first; x < col.second; ++x, p += 3)
                {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            }
            // The mean is truncated toward zero when stored.
            const float k = 1.0f / static_cast<float>(count);
            for (int c = 0; c < 3; ++c)
                out[i * 3 + c] = static_cast<uint16_t>(static_cast<int>(static_cast<float>(sum[c]) * k));
        }
    }
}

enum class Path
{
    Copy,
    Bilinear,
    Area
};

template <int Channels>
int resample(float dW, float dH, float rowLength, float sW, float sH, float x0, float y0, float x1, float y1,
             const uint16_t* src, uint16_t* dst, int bands, bool areaAllowed)
{
    if (!src || !dst) return MP_ZEROPOINTER;
    // Written as !(d > 0) so that NaN sizes are rejected as well.
    if (!(dW > 0.0f) || !(dH > 0.0f)) return MP_NORESOLUTION;
    Rect r;
    r.dstW = static_cast<int>(dW);
    r.dstH = static_cast<int>(dH);
    r.rowLength = static_cast<int>(rowLength);
    r.srcW = static_cast<int>(sW);
    r.srcH = static_cast<int>(sH);
    r.x0 = x0;
    r.y0 = y0;
    // Source pixels per destination pixel; for example, x0 0, x1 1000 and dW 250 give 4, which
    // selects the area path when it is allowed.
    r.sx = (x1 - x0) / dW;
    r.sy = (y1 - y0) / dH;

    Path path = Path::Area;
    // Grey calls pass areaAllowed false, so they never take the copy or area path.
    if (areaAllowed && dW == x1 - x0 && dH == y1 - y0)
        path = Path::Copy;
    else if (!areaAllowed || r.sx < 2.0f || r.sy < 2.0f)
        path = Path::Bilinear;

    if (path == Path::Copy)
    {
        const int sx0 = static_cast<int>(x0);
        const int sy0 = static_cast<int>(y0);
        // Whole rows of the multithreaded form: one block, copied by the band threads.
        if (bands > 1 && sx0 == 0 && r.dstW == r.srcW && r.rowLength == r.srcW)
        {
            MP_MT_CopyRows(dst, src + static_cast<std::ptrdiff_t>(sy0) * r.srcW * Channels, r.dstH,
                           static_cast<std::size_t>(r.dstW) * Channels * sizeof(uint16_t));
            return MP_SUCCESS;
        }
        // Otherwise copied on the calling thread.
        for (int j = 0; j < r.dstH; ++j)
            std::memcpy(dst + static_cast<std::ptrdiff_t>(j) * r.rowLength * Channels,
                        src + (static_cast<std::ptrdiff_t>(sy0 + j) * r.srcW + sx0) * Channels,
                        static_cast<std::size_t>(r.dstW) * Channels * sizeof(uint16_t));
        return MP_SUCCESS;
    }

    // The column table is the same for every row: built once, before any band runs.
    MP_WorkBuffer<Tap> columns(r.dstW);
    if (!columns) return MP_OUTOFMEMORY;
    Tap* cols = columns.get();
    for (int i = 0; i < r.dstW; ++i)
        cols[i] = path == Path::Bilinear ? bilinearTap(i, x0, r.sx, r.srcW) : areaTap(i, x0, r.sx, r.srcW);

    // Rows are independent: blocks of rows that all threads take one after another.
    MP_runClaimedBlocks(r.dstH, bands, 1,
                        [&](int j0, int j1)
                        {
                            // Only bilinear is ever chosen for one channel, so the area branch is
                            // compiled for RGB alone.
                            if (path == Path::Bilinear)
                                bilinearRows<Channels>(r, cols, src, dst, j0, j1);
                            else if constexpr (Channels == 3)
                                areaRows(r, cols, src, dst, j0, j1);
                        });
    return MP_SUCCESS;
}

// ---- Polar warp -----------------------------------------------------------------

constexpr float kIndexPerRadian = 10430.378f; // 65536 / 2 pi

struct Warp
{
    int width, height;
    const uint16_t* source;
    uint16_t* work;
    const float* sine; // one period over the curve table
    float angle, twistRate, radial, cx, cy;
    // Source points farther than this from the centre read only black samples (the result
    // is black without sampling); infinite for an image that wraps around.
    float blackBeyond;
    bool seamless;

    void rows(int y0, int y1) const
    {
        for (int y = y0; y < y1; ++y)
        {
            uint16_t* out = work + static_cast<std::ptrdiff_t>(y) * width * 3;
            for (int x = 0; x < width; ++x, out += 3)
            {
                const float dx = static_cast<float>(x) - cx;
                const float dy = static_cast<float>(y) - cy;
                const float rho = std::sqrt(dx * dx + dy * dy) * radial;
                if (rho > blackBeyond)
                {
                    out[0] = out[1] = out[2] = 0;
                    continue;
                }
                const float theta = std::atan2(dy, dx) + angle + rho * twistRate;
                const int q = static_cast<int>(theta * kIndexPerRadian) & 0xFFFF;
                const float sx = cx - rho * sine[q];
                const float sy = cy + rho * sine[(q + 16384) & 0xFFFF];
                MP_float3 v;
                if (seamless)
                    MP_sampleRGB16BilinearSeamlessVec3(v, sx, sy, width, height, source);
                else if (sx >= 0.0f && sx < static_cast<float>(width) && sy >= 0.0f &&
                         sy < static_cast<float>(height))
                    MP_sampleRGB16BilinearVec3(v, sx, sy, width, height, source);
                else
                    v = MP_float3{0.0f, 0.0f, 0.0f};
                out[0] = static_cast<uint16_t>(static_cast<int>(v.r * 65535.0f));
                out[1] = static_cast<uint16_t>(static_cast<int>(v.g * 65535.0f));
                out[2] = static_cast<uint16_t>(static_cast<int>(v.b * 65535.0f));
            }
        }
    }
};

// The distance from (cx, cy) beyond which a point's bilinear taps hold only black samples:
// the farthest corner of the box around the image's other samples, widened by two pixels
// (the taps lie within a pixel of the point) and one more for rounding. Negative for an
// image that is black throughout. The source point of a polar warp lies as far from the
// centre as rho says (the sine table's pairs are unit vectors), so a sparse canvas, a
// texture in the middle of black, is turned at the cost of its texture.
float blackBeyondRadius(const uint16_t* image, int width, int height, float cx, float cy)
{
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(width) * 3;
    const auto black = [](const uint16_t* p) { return (p[0] | p[1] | p[2]) == 0; };
    const auto blackRow = [&](int y)
    {
        const uint16_t* p = image + y * row;
        return std::all_of(p, p + row, [](uint16_t v) { return v == 0; });
    };
    int top = 0;
    while (top < height && blackRow(top))
        ++top;
    if (top == height) return -1.0f;
    int bottom = height - 1;
    while (blackRow(bottom))
        --bottom;
    int left = width - 1, right = 0;
    for (int y = top; y <= bottom; ++y)
    {
        const uint16_t* p = image + y * row;
        for (int x = 0; x < left; ++x)
            if (!black(p + 3 * x))
            {
                left = x;
                break;
            }
        for (int x = width - 1; x > right; --x)
            if (!black(p + 3 * x))
            {
                right = x;
                break;
            }
    }
    const float fx = std::max(std::abs(float(left - 2) - cx), std::abs(float(right + 2) - cx));
    const float fy = std::max(std::abs(float(top - 2) - cy), std::abs(float(bottom + 2) - cy));
    return std::sqrt(fx * fx + fy * fy) + 1.0f;
}

} // namespace

void GetRGBFromTemperatur(float temperature, float* red, float* green, float* blue)
{
    // Separate curves by range: red switches to the power curve from 800 K, green above 6500 K,
    // and blue keeps the log curve. At 6500 they give about 255, 254.7 and 256, so the gains are
    // close to 1, 0.998 and 1.
    const float x = std::pow(temperature, -1.5f);
    const float y = std::log(temperature);
    const float r = temperature >= 800.0f ? 56100000.0f * x + 148.0f : 36.09f * y - 2204.0f;
    const float g = temperature > 6500.0f ? 35200000.0f * x + 184.0f : 100.04f * y - 623.6f;
    const float b = 194.18f * y - 1448.6f;
    if (red) *red = gainOf(r);
    if (green) *green = gainOf(g);
    if (blue) *blue = gainOf(b);
}

void MP_GetWhiteValue(float temperature, float width, float height, const uint16_t* image, float* red,
                      float* green, float* blue)
{
    // A negative temperature asks for a measurement from the image instead.
    if (temperature >= 0.0f)
    {
        GetRGBFromTemperatur(temperature, red, green, blue);
        return;
    }
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int count = 0;
    // Samples every 4th pixel of every 4th row, summing each row in 64 bits before adding it to
    // the float totals.
    for (int y = 0; y < h; y += 4)
    {
        std::int64_t row[3] = {0, 0, 0};
        const uint16_t* p = image + static_cast<std::ptrdiff_t>(y) * w * 3;
        for (int x = 0; x < w; x += 4, ++count)
            for (int c = 0; c < 3; ++c)
                row[c] += p[x * 3 + c];
        for (int c = 0; c < 3; ++c)
            sum[c] += static_cast<float>(row[c]);
    }
    float* outputs[3] = {red, green, blue};
    for (int c = 0; c < 3; ++c)
    {
        // An empty image has no colour to average.
        const float mean = count > 0 ? sum[c] / 65535.0f / static_cast<float>(count) : 0.0f;
        if (outputs[c]) *outputs[c] = mean * mean;
    }
}

void MP_CalcSizeForMegapixelLimit(float width, float height, float limitMegapixels, float* newWidth,
                                  float* newHeight, float* scale)
{
    const float limit = limitMegapixels * 1000000.0f;
    float w = width;
    float h = height;
    float f = 1.0f;
    // Shrinks the factor in steps of 0.0001 until the area fits, stopping once it falls below
    // 0.0002. For 4000x3000 with a limit of 3 the loop stops at about f 0.5, giving 2000x1500.
    while (w * h > limit)
    {
        if (f < 0.0002f) break;
        w = width * f;
        h = height * f;
        f -= 0.0001f;
    }
    *newWidth = std::trunc(w);
    *newHeight = std::trunc(h);
    // The scale comes from the untruncated width and is also passed to the preview.
    if (scale) *scale = w / width;
    MP_UI_SetPreviewScalingFactor(w / width);
}

void MP_ResampleRGB16SourceBox(float destinationWidth, float destinationHeight, float sourceWidth,
                               float sourceHeight, const int (&box)[4], int (&source)[4])
{
    source[0] = source[1] = source[2] = source[3] = 0;
    // Results are [from, to) per axis in the order x0, y0, x1, y1; an empty box leaves all four at
    // 0.
    if (box[2] <= box[0] || box[3] <= box[1]) return;
    const float sx = sourceWidth / destinationWidth;
    const float sy = sourceHeight / destinationHeight;
    const int srcW = static_cast<int>(sourceWidth);
    const int srcH = static_cast<int>(sourceHeight);
    // The taps move forward with the destination index: the first tap of the first index
    // and the last of the last bound the span. The path is chosen as resample() does.
    auto span = [&](int first, int last, float step, int size, int* from, int* to)
    {
        if (destinationWidth == sourceWidth && destinationHeight == sourceHeight)
        {
            *from = first;
            *to = last + 1;
        }
        else if (sx < 2.0f || sy < 2.0f)
        {
            *from = bilinearTap(first, 0.0f, step, size).first;
            *to = bilinearTap(last, 0.0f, step, size).second + 1;
        }
        else
        {
            *from = areaTap(first, 0.0f, step, size).first;
            *to = std::max(areaTap(last, 0.0f, step, size).second, *from);
        }
    };
    // Area example with step 4 and box columns 10..20: the taps of 10 and 19 give [38, 40) and
    // [74, 78), so the source columns are [38, 78).
    span(box[0], box[2] - 1, sx, srcW, &source[0], &source[2]);
    span(box[1], box[3] - 1, sy, srcH, &source[1], &source[3]);
}

int MP_ResampleRGB16Rect(float destinationWidth, float destinationHeight, float destinationRowLength,
                         float sourceWidth, float sourceHeight, float x0, float y0, float x1, float y1,
                         const uint16_t* source, uint16_t* destination)
{
    // Bands of 1: the whole pass runs on the calling thread.
    return resample<3>(destinationWidth, destinationHeight, destinationRowLength, sourceWidth, sourceHeight,
                       x0, y0, x1, y1, source, destination, 1, true);
}

int MP_MT_ResampleRGB16Rect(float destinationWidth, float destinationHeight, float destinationRowLength,
                            float sourceWidth, float sourceHeight, float x0, float y0, float x1, float y1,
                            const uint16_t* source, uint16_t* destination)
{
    return resample<3>(destinationWidth, destinationHeight, destinationRowLength, sourceWidth, sourceHeight,
                       x0, y0, x1, y1, source, destination, MP_thread_count, true);
}

// Grey passes false for areaAllowed, so it always resamples bilinearly.
int MP_MT_ResampleGrey16Rect(float destinationWidth, float destinationHeight, float destinationRowLength,
                             float sourceWidth, float sourceHeight, float x0, float y0, float x1, float y1,
                             const uint16_t* source, uint16_t* destination)
{
    return resample<1>(destinationWidth, destinationHeight, destinationRowLength, sourceWidth, sourceHeight,
                       x0, y0, x1, y1, source, destination, MP_thread_count, false);
}

void MP_calcNaturalSpline(float xStart, float xEnd, int count, float* table, int n, const float* xs,
                          const float* ys)
{
    // Writes count+1 entries from xStart to xEnd, so table must hold count+1 floats.
    if (n < 1 || count < 0) return;
    // Points are numbered from 1.
    std::vector<float> knots(n + 1), values(n + 1);
    for (int i = 1; i <= n; ++i)
    {
        knots[i] = xs[i - 1];
        values[i] = ys[i - 1];
    }
    MP_Spline_detail::Coefficients s;
    MP_Spline_detail::solveNaturalSpline<MP_Spline_detail::ReciprocalDivision>(n, knots.data(), values.data(),
                                                                               s);
    const float step = (xEnd - xStart) * (1.0f / static_cast<float>(count));
    float x = xStart;
    int seg = 1;
    for (int k = 0; k <= count; ++k, x += step)
    {
        // The segment only moves forward, which relies on ascending knots and xEnd above xStart.
        // Points past the last knot extend the last segment's cubic, and points before the first
        // use segment 1.
        while (seg < n && x >= s.x[seg + 1])
            ++seg;
        const float dx = x - s.x[seg];
        // Horner form of the segment's cubic in the distance from its knot; negative results are
        // clamped to 0 below.
        const float v = ((s.d[seg] * dx + s.c[seg]) * dx + s.b[seg]) * dx + s.a[seg];
        table[k] = v < 0.0f ? 0.0f : v;
    }
}

int MP_MT_PolarWarpRGB16(int width, int height, const uint16_t* source, uint16_t* destination, float rotation,
                         float twist, float zoom, float centreX, float centreY, int seamless)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const std::int64_t samples = static_cast<std::int64_t>(width) * height * 3;
    MP_WorkBuffer<uint16_t> work(samples);
    MP_CurveTable sine;
    if (!work || !sine) return MP_OUTOFMEMORY;

    MP_BandCallbackJob table;
    table.curve = sine.get();
    MP_MT_BandArgs tableArgs;
    tableArgs.job = &table;
    MP_MT_RunTablePass(MP_calcSinLUT, tableArgs);

    Warp warp;
    warp.width = width;
    warp.height = height;
    warp.source = source;
    warp.work = work.get();
    warp.sine = sine.get();
    warp.angle = (rotation - 0.75f) * MP_TWO_PI_F;
    warp.twistRate = (1.0f - twist - 0.5f) * 0.01f;
    warp.radial = 0.9995f / (1.0f + zoom);
    warp.cx = static_cast<float>(width) * centreX;
    warp.cy = static_cast<float>(height) * centreY;
    warp.seamless = seamless != 0;
    warp.blackBeyond = warp.seamless ? HUGE_VALF : blackBeyondRadius(source, width, height, warp.cx, warp.cy);

    MP_MT_BandArgs args;
    args.job = &warp;
    MP_MT_RunBatches([](const MP_MT_BandArgs& a) { static_cast<const Warp*>(a.job)->rows(a.y0, a.y1); }, args,
                     height);
    std::memcpy(destination, work.get(), static_cast<std::size_t>(samples) * sizeof(uint16_t));
    return MP_SUCCESS;
}
