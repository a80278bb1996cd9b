/*
 * Draws the histogram graph and the small option previews straight into caller-owned ARGB32 rows,
 * all on the calling thread. The histogram reads a thinned grid of the packed 16-bit RGB source
 * into per-channel counters, may smooth them with a box filter and turn them cumulative, and finds
 * one scale over the inner bins of the shown channels. It then tints the background below each
 * channel's height, fills grey under the luminance height, draws the curves through MP_UI_DrawLine
 * and draws the grid again on top. The previews evaluate a formula per row, column or pixel. The
 * two wheel previews share one pixel walk, and the style field's colour rule serves both the field
 * drawing and its reverse search.
 */
#include "engine/operators/display/MP_Graphs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/MP_PositionPicker.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/display/MP_DisplayFrame.h"

namespace
{

// Fixed opaque colours; unlike the tool views they do not follow the view background setting.
constexpr uint32_t kGraphBackground = 0xFF202020u;
constexpr uint32_t kGraphGrid = 0xFF606060u;
constexpr uint32_t kPreviewBackground = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Rows start stride pixels apart, and only the first width pixels of each are written.
void fillArea(uint32_t* dst, int width, int height, int stride, uint32_t pixel)
{
    for (int y = 0; y < height; ++y)
        std::fill(dst + static_cast<std::ptrdiff_t>(y) * stride,
                  dst + static_cast<std::ptrdiff_t>(y) * stride + width, pixel);
}

// The dotted grid of the histogram: horizontal lines every fifth of the height counted
// up from the bottom row, vertical lines every fifth of the width from column 0. A
// side shorter than 5 pixels has no step, so only its first line exists.
void drawGraphGrid(uint32_t* dst, int stride, int width, int height, bool fullGrid)
{
    const int rowStep = height / 5;
    const int columnStep = width / 5;
    // These tell whether an edge row or column falls on the full grid's spacing, so the outer-only
    // mode draws just the edges the full grid would draw. With height 100 the step is 20: bottom
    // row 99 qualifies, top row 0 does not ((99 - 0) % 20 = 19).
    auto gridRow = [&](int row)
    { return rowStep > 0 ? (height - 1 - row) % rowStep == 0 : row == height - 1; };
    auto gridColumn = [&](int column) { return columnStep > 0 ? column % columnStep == 0 : column == 0; };
    auto drawRow = [&](int row)
    {
        uint32_t* out = dst + static_cast<std::ptrdiff_t>(row) * stride;
        // Lines are dotted: every second pixel from column 0, and for vertical lines every second
        // row from row 0.
        for (int x = 0; x < width; x += 2)
            out[x] = kGraphGrid;
    };
    auto drawColumn = [&](int column)
    {
        for (int y = 0; y < height; y += 2)
            dst[static_cast<std::ptrdiff_t>(y) * stride + column] = kGraphGrid;
    };
    if (fullGrid)
    {
        if (rowStep > 0)
            for (int row = height - 1; row >= 0; row -= rowStep)
                drawRow(row);
        else
            drawRow(height - 1);
        if (columnStep > 0)
            for (int column = 0; column < width; column += columnStep)
                drawColumn(column);
        else
            drawColumn(0);
        return;
    }
    for (int row : {height - 1, 0})
        if (gridRow(row)) drawRow(row);
    for (int column : {0, width - 1})
        if (gridColumn(column)) drawColumn(column);
}

} // namespace

int MP_UI_DrawLine(uint32_t* dst, int stride, int width, int height, float x1, float y1, float x2, float y2,
                   int red, int green, int blue)
{
    if (dst == nullptr) return MP_ZEROPOINTER;
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // The line advances in unit steps and plots the truncated midpoint of each step (k + 0.5). A
    // zero length becomes 1, so a point-like line plots its start. From (0, 10) to (3, 14) the
    // length is 5, giving (0, 10), (0, 11), (1, 12), (2, 12), (2, 13).
    float length = std::sqrt(dx * dx + dy * dy);
    if (!(length > 0.0f)) length = 1.0f;
    // The number of points is limited by height alone, whatever the width.
    const int steps = std::min(MP_truncClamped(length, 0, height), height);
    // Only the low byte of each colour argument counts.
    const uint32_t pixel = MP_packARGB(red & 0xFF, green & 0xFF, blue & 0xFF);
    for (int k = 0; k < steps; ++k)
    {
        const float t = static_cast<float>(k) + 0.5f;
        // Coordinates are limited to -1..width (rows -1..height), so anything outside, infinities
        // included, lands on a value the next test rejects.
        const int x = MP_truncClamped(x1 + dx / length * t, -1, width);
        const int y = MP_truncClamped(y1 + dy / length * t, -1, height);
        if (x >= 0 && x < width && y >= 0 && y < height)
            dst[static_cast<std::ptrdiff_t>(y) * stride + x] = pixel;
    }
    return MP_SUCCESS;
}

int MP_UI_DrawGraph(const uint16_t* src, uint32_t* dst, int stride, int srcWidth, int srcHeight,
                    int graphWidth, int graphHeight, int luminance, int red, int green, int blue,
                    int cumulative, int fullGrid)
{
    const int w = graphWidth;
    const int n = graphHeight;
    // A graph without pixels returns before dst is touched.
    if (w < 1 || n < 1) return MP_ZEROPOINTER;
    if (dst != nullptr)
    {
        fillArea(dst, w, n, stride, kGraphBackground);
        drawGraphGrid(dst, stride, w, n, fullGrid == 1);
    }
    if (src == nullptr || dst == nullptr) return MP_ZEROPOINTER;

    // No smoothing below 50 columns, then a radius of w / 150 with a minimum of 1. A 300-column
    // graph averages over 5 bins.
    const int radius = w < 50 ? 0 : std::max(w / 150, 1);
    // Counters red, green, blue, luminance and the smoothing work array.
    MP_WorkBuffer<int> arrays[5];
    for (auto& a : arrays)
    {
        // Each array holds w + 1 zeroed entries, so the index w that the bin clamp can produce
        // stays inside.
        if (!a.allocate(w + 1)) return MP_OUTOFMEMORY;
        std::fill(a.get(), a.get() + w + 1, 0);
    }
    int* h[4] = {arrays[0].get(), arrays[1].get(), arrays[2].get(), arrays[3].get()};
    int* work = arrays[4].get();

    float weights[3];
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    // The luminance weights in 8-bit fixed point: a weight of 0.5 becomes 128.
    const int wr = static_cast<int>(256.0f * weights[0]);
    const int wg = static_cast<int>(256.0f * weights[1]);
    const int wb = static_cast<int>(256.0f * weights[2]);
    // The source is read every columnStep-th column and rowStep-th row, at least every fourth. A
    // 6000-pixel-wide source is read every 40 columns.
    const int columnStep = std::max(srcWidth / 150, 4);
    const int rowStep = std::max(srcHeight / 150, 4);
    const float fw = static_cast<float>(w);
    // Bins are limited to the counters so that unusual luminance weights cannot reach
    // outside them.
    auto count = [&](int channel, int bin) { ++h[channel][std::clamp(bin, 0, w)]; };
    for (int y = 0; y < srcHeight; y += rowStep)
    {
        // Source rows are packed RGB of srcWidth pixels with no padding.
        const uint16_t* row = src + static_cast<std::ptrdiff_t>(y) * srcWidth * 3;
        for (int x = 0; x < srcWidth; x += columnStep)
        {
            const int R = row[x * 3];
            const int G = row[x * 3 + 1];
            const int B = row[x * 3 + 2];
            // Below 16384 columns the bin is computed in integers; R x w stays under 2^30 there. A
            // sample maps to its fraction of 65536 times w, so R = 32768 at w = 256 lands in bin
            // 128. Wider graphs use the same rule in float.
            if (w < 16384)
            {
                // Weights outside the usual range can push the luminance beyond 0..65535; the
                // clamp keeps its bin within 0..w.
                const std::int64_t Y =
                    (std::int64_t(wr) * R + std::int64_t(wg) * G + std::int64_t(wb) * B) >> 8;
                count(0, (R * w) >> 16);
                count(1, (G * w) >> 16);
                count(2, (B * w) >> 16);
                count(3, static_cast<int>(std::clamp<std::int64_t>((Y * w) >> 16, 0, w)));
            }
            else
            {
                const float r = static_cast<float>(R) / 65536.0f;
                const float g = static_cast<float>(G) / 65536.0f;
                const float b = static_cast<float>(B) / 65536.0f;
                count(0, static_cast<int>(fw * r));
                count(1, static_cast<int>(fw * g));
                count(2, static_cast<int>(fw * b));
                count(3, MP_truncClamped(fw * (r * weights[0] + g * weights[1] + b * weights[2]), 0, w));
            }
        }
    }

    // A box filter of 2 x radius + 1 bins runs over bins 0..w - 1, repeating the end bins beyond
    // the edges. Sums are scaled by 64 before the division, so the fraction of a count survives.
    // Every channel gets the same factor, so the ratio to the scale below is kept.
    if (radius >= 1)
    {
        for (int* counts : h)
        {
            for (int i = 0; i < w; ++i)
            {
                std::int64_t sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += 64 * std::int64_t(counts[std::clamp(i + k, 0, w - 1)]);
                work[i] = static_cast<int>(sum / (2 * radius + 1));
            }
            // Results go through the work array because later sums still need the unsmoothed
            // neighbours.
            std::copy(work, work + w, counts);
        }
    }
    // Running sums over bins 0..w - 1 make each channel cumulative.
    if (cumulative != 0)
    {
        for (int* counts : h)
            for (int i = 1; i < w; ++i)
                counts[i] += counts[i - 1];
    }

    const bool shown[4] = {red != 0, green != 0, blue != 0, luminance != 0};
    int scale = 0;
    // The scale is the largest count of any shown channel over bins lo..hi only. It leaves out
    // radius + 1 bins at the left and radius + 2 at the right, so bins 0 and w - 1, which hold the
    // darkest and brightest samples, never set the height. A 300-column graph uses bins 3..296.
    // Counts above the scale reach past the top, and with nothing shown the scale is 1.
    const int lo = radius + 1;
    const int hi = std::max(w - radius - 2, lo);
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int i = lo; i <= hi; ++i)
                scale = std::max(scale, h[c][i]);
    scale = std::max(scale, 1);
    const float fn = static_cast<float>(n);
    const float fscale = static_cast<float>(scale);

    for (int i = 0; i < w; ++i)
    {
        int top[4];
        for (int c = 0; c < 4; ++c)
            top[c] = shown[c] ? n - static_cast<int>(static_cast<float>(h[c][i]) / fscale * fn) : n;
        // k is the column's grey level, from 0 at the left to just under 255 at the right.
        const int k = static_cast<int>(static_cast<float>(i) / fw * 255.0f);
        // Rows above the luminance top keep the background and grid; this is every row when
        // luminance is hidden. In those rows each colour channel is raised by k wherever the row
        // lies below that channel's top. Rows from the luminance top down become plain grey k.
        const int g = std::min(std::max(top[3], 0), n);
        for (int j = 0; j < g; ++j)
        {
            uint32_t& p = dst[static_cast<std::ptrdiff_t>(j) * stride + i];
            for (int c = 0; c < 3; ++c)
            {
                // Shifts 16, 8 and 0 select the red, green and blue byte; the raised value
                // saturates at 255.
                if (top[c] >= j) continue;
                const int shift = 16 - 8 * c;
                const int raised = std::min(static_cast<int>((p >> shift) & 0xFF) + k, 255);
                p = (p & ~(0xFFu << shift)) | (static_cast<uint32_t>(raised) << shift);
            }
        }
        for (int j = g; j < n; ++j)
            dst[static_cast<std::ptrdiff_t>(j) * stride + i] = MP_packARGB(k, k, k);
    }

    static constexpr int kCurveColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // 0.9 is taken off before truncating, so a curve point sits on the fill's top row or one row
    // below it. A height of 10.5 rows gives a fill top of n - 10 and a curve row of n - 9.
    auto curveRow = [&](int c, int i)
    { return fn - static_cast<float>(static_cast<int>(static_cast<float>(h[c][i]) / fscale * fn - 0.9f)); };
    // Curves are drawn red, green, blue, then luminance, so the white luminance curve ends up over
    // the others where they meet.
    for (int i = 0; i + 1 < w; ++i)
        for (int c = 0; c < 4; ++c)
            if (shown[c])
                MP_UI_DrawLine(dst, stride, w, n, static_cast<float>(i), curveRow(c, i),
                               static_cast<float>(i + 1), curveRow(c, i + 1), kCurveColours[c][0],
                               kCurveColours[c][1], kCurveColours[c][2]);

    // The grid is drawn again last, so it shows over the fill and the curves.
    drawGraphGrid(dst, stride, w, n, fullGrid == 1);
    return MP_SUCCESS;
}

int MP_UI_CalcQualityPreview(uint32_t* dst, int width, int height, int stride, float x)
{
    if (dst == nullptr) return MP_ZEROPOINTER;
    // An empty picture is a success with nothing drawn.
    if (width < 1 || height < 1) return MP_SUCCESS;
    fillArea(dst, width, height, stride, kPreviewBackground);
    const float b = static_cast<float>(height) * 0.5f;
    const int half = width / 2;
    for (int i = 0; i < height; ++i)
    {
        // u runs from 1 at the top row through 0 at the middle, and the white half-width is (1 -
        // u^(2/x))^(x/2) of half the width. With x = 1 the shape is an ellipse: for height 100 and
        // width 200, row 25 has u = 0.5 and half-width trunc(0.866 x 100) = 86, so columns 14..185
        // are white. With x = 2 it becomes a diamond.
        const float u = std::fabs(static_cast<float>(i) - b) / b;
        const float shape = std::pow(1.0f - std::pow(u, 2.0f / x), x / 2.0f);
        // The half-width is limited to 0..width; a NaN shape gives 0, which leaves only the centre
        // pixel.
        const int c = MP_truncClamped(shape * (static_cast<float>(width) * 0.5f), 0, width);
        uint32_t* row = dst + static_cast<std::ptrdiff_t>(i) * stride;
        if (c > 0) std::fill(row + std::max(half - c, 0), row + std::min(half + c, width), kWhite);
        row[width >> 1] = kWhite;
    }
    // The horizontal axis covers columns 0..width - 2 of the middle row.
    uint32_t* axis = dst + static_cast<std::ptrdiff_t>(height >> 1) * stride;
    std::fill(axis, axis + (width - 1), kWhite);
    return MP_SUCCESS;
}

int MP_UI_CalcOptimizePreview(uint32_t* dst, int width, int height, int stride, float p)
{
    if (dst == nullptr) return MP_ZEROPOINTER;
    fillArea(dst, width, height, stride, kPreviewBackground);
    for (int i = 0; i < width; ++i)
    {
        // Column i stands at t = i / width. Its fill reaches height x t^p up from the bottom in
        // grey trunc(255 t). With p = 2 in a 100 x 100 picture, column 50 fills rows 75..99 in
        // grey 127.
        const float t = static_cast<float>(i) / static_cast<float>(width);
        const int a = MP_truncClamped(static_cast<float>(height) * (1.0f - std::pow(t, p)), 0, height);
        const int grey = static_cast<int>(255.0f * t);
        for (int j = a; j < height; ++j)
            dst[static_cast<std::ptrdiff_t>(j) * stride + i] = MP_packARGB(grey, grey, grey);
    }
    return MP_SUCCESS;
}

namespace
{
// Calls f(pixel, r, g, b) with the wheel colour of every pixel.
template <typename F> void forEachWheelPixel(uint32_t* dst, int width, int height, int stride, F&& f)
{
    for (int i = 0; i < height; ++i)
    {
        for (int j = 0; j < width; ++j)
        {
            float r, g, b;
            // Wheel positions are the fractions j / width and i / height, so the last column and
            // row stay just short of 1.
            MP_UI_ColorWheelPosToRGB(static_cast<float>(j) / static_cast<float>(width),
                                     static_cast<float>(i) / static_cast<float>(height), &r, &g, &b);
            f(dst[static_cast<std::ptrdiff_t>(i) * stride + j], r, g, b);
        }
    }
}

int channelByte(float v)
{
    // Converts a 0..1 channel to a byte by truncation; values above 1 give 255, and negative
    // values or NaN give 0.
    return MP_truncClamped(255.0f * v, 0, 255);
}
} // namespace

int MP_UI_CalcLuminanceWheelPreview(uint32_t* dst, int width, int height, int stride)
{
    if (dst == nullptr) return MP_ZEROPOINTER;
    forEachWheelPixel(dst, width, height, stride,
                      [](uint32_t& p, float r, float g, float b)
                      { p = MP_packARGB(channelByte(r), channelByte(g), channelByte(b)); });
    return MP_SUCCESS;
}

int MP_UI_CalcLuminanceBarPreview(uint32_t* dst, int width, int height, int stride, float a, float b, float c)
{
    if (dst == nullptr) return MP_ZEROPOINTER;
    forEachWheelPixel(dst, width, height, stride,
                      [a, b, c](uint32_t& p, float red, float green, float blue)
                      {
                          // The weights apply to the wheel colour's 0..1 channels before the byte
                          // conversion.
                          const int y = channelByte(red * a + green * b + blue * c);
                          p = MP_packARGB(y, y, y);
                      });
    return MP_SUCCESS;
}

float MP_UI_CalcWhiteBalancePreview(uint32_t* dst, int width, int height, int stride, float start, float end,
                                    float position)
{
    if (dst == nullptr) return -2.0f;
    // The marker column is position x width truncated and held below width. Position 0.25 on a
    // 400-column bar gives column 100.
    int marker = static_cast<int>(static_cast<float>(width) * position);
    if (marker < 0 && position >= 0.0f) marker = 0;
    marker = std::min(marker, width - 1);
    for (int j = 0; j < width; ++j)
    {
        // The temperature runs linearly from start at column 0 toward end, and each column is one
        // colour over its whole height.
        const float temperature = start + static_cast<float>(j) / static_cast<float>(width) * (end - start);
        float v[3];
        GetRGBFromTemperatur(temperature, &v[0], &v[1], &v[2]);
        for (float& x : v)
        {
            // The marker column is inverted. The two columns to its left are pulled halfway toward
            // 0.7, and the two to its right halfway toward 0.3.
            if (j == marker)
                x = 1.0f - x;
            else if (j == marker - 2 || j == marker - 1)
                x = (x + 0.7f) / 2.0f;
            else if (j == marker + 1 || j == marker + 2)
                x = (x + 0.3f) / 2.0f;
        }
        const uint32_t pixel = MP_packARGB(channelByte(v[0]), channelByte(v[1]), channelByte(v[2]));
        for (int i = 0; i < height; ++i)
            dst[static_cast<std::ptrdiff_t>(i) * stride + j] = pixel;
    }
    // The result uses position itself rather than the limited marker column. Start 2000, end 12000
    // and position 0.25 return 4500, the temperature drawn at column 100 of a 400-column bar.
    return start + position * (end - start);
}

namespace
{
// The style field's hue levels per channel at the hue positions 0..6 (out of 256).
constexpr int kStyleHues[3][7] = {
    {100, 100, 54, 54, 54, 100, 100},
    {54, 100, 100, 100, 54, 54, 54},
    {54, 54, 54, 100, 100, 100, 54},
};

// The field colour at (x, y), fractions of the field.
void styleFieldColour(float x, float y, bool bright, float out[3])
{
    // x x 6 picks one of six segments between neighbouring table entries. The clamp keeps x = 1 on
    // the last segment with fr = 1, so it reads entry 6 and never past the table.
    const float f = x * 6.0f;
    const int idx = std::clamp(static_cast<int>(f), 0, 5);
    const float fr = f - static_cast<float>(idx);
    for (int c = 0; c < 3; ++c)
    {
        // The two levels are blended linearly over 256, then faded toward 0.4 as y grows. Bright
        // multiplies by 1.9, which can pass 1 and is clipped only by the byte conversion. At x =
        // 0.25 (segment 1, fr 0.5) red is (100 + 54) / 2 = 77, about 0.30.
        const float m = (static_cast<float>(kStyleHues[c][idx]) * (1.0f - fr) +
                         static_cast<float>(kStyleHues[c][idx + 1]) * fr) /
                        256.0f;
        float value = m * (1.0f - y) + 0.4f * y;
        if (bright) value = value * 1.9f;
        out[c] = value;
    }
}
} // namespace

int MP_UI_CalcStyleColorField(uint32_t* dst, int width, int height, int stride, float markerX, float markerY,
                              int bright)
{
    // 0x5F5F5F remains the result unless the marker falls on a drawn pixel.
    int result = 0x5F5F5F;
    if (dst == nullptr) return result;
    const int mx = static_cast<int>(static_cast<float>(width) * markerX);
    const int my = static_cast<int>(static_cast<float>(height) * markerY);
    for (int i = 0; i < height; ++i)
    {
        const float g = static_cast<float>(i) / static_cast<float>(height);
        for (int j = 0; j < width; ++j)
        {
            float v[3];
            styleFieldColour(static_cast<float>(j) / static_cast<float>(width), g, bright != 0, v);
            // The colour under the marker is taken before the marker square overwrites that pixel.
            if (j == mx && i == my)
                result = (channelByte(v[0]) << 16) | (channelByte(v[1]) << 8) | channelByte(v[2]);
            const int ddx = std::abs(j - mx);
            const int ddy = std::abs(i - my);
            // The marker is a 7 x 7 square: a dark ring at distance 3 around a bright 5 x 5 core.
            if (ddx <= 3 && ddy <= 3)
            {
                const float level = ddx == 3 || ddy == 3 ? 0.1f : 0.9f;
                v[0] = v[1] = v[2] = level;
            }
            dst[static_cast<std::ptrdiff_t>(i) * stride + j] =
                MP_packARGB(channelByte(v[0]), channelByte(v[1]), channelByte(v[2]));
        }
    }
    return result;
}

void MP_UI_FindStyleColorPosition(int columns, int rows, int color, int bright, float* x, float* y)
{
    if (x == nullptr || y == nullptr) return;
    // Channels are divided by 256 like the table levels, so a colour read from the field compares
    // on the same scale.
    const float target[3] = {static_cast<float>((color >> 16) & 0xFF) / 256.0f,
                             static_cast<float>((color >> 8) & 0xFF) / 256.0f,
                             static_cast<float>(color & 0xFF) / 256.0f};
    float bestX = 0.5f;
    float bestY = 0.5f;
    // Any finite distance beats the starting 100. Ties keep the first point found, scanning rows
    // top to bottom and columns left to right.
    float best = 100.0f;
    for (int i = 0; i < rows; ++i)
    {
        // Grid positions are i / rows and j / columns, the same fractions the field uses for a
        // picture of that size.
        const float fy = static_cast<float>(i) / static_cast<float>(rows);
        for (int j = 0; j < columns; ++j)
        {
            const float fx = static_cast<float>(j) / static_cast<float>(columns);
            float v[3];
            styleFieldColour(fx, fy, bright != 0, v);
            const float d =
                std::fabs(v[0] - target[0]) + std::fabs(v[1] - target[1]) + std::fabs(v[2] - target[2]);
            if (d < best)
            {
                best = d;
                bestX = fx;
                bestY = fy;
            }
        }
    }
    *x = bestX;
    *y = bestY;
}
