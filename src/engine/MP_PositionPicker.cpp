/*
 * Draws the position picker's picture by painting layers into a 16-bit RGB work buffer and
 * converting the finished buffer to ARGB32 as the last step. The view renderer lays down
 * background and source image, then runs each mode whose flag is set, so later layers cover
 * earlier ones. The modes rest on a few primitives: one line walker that feeds every point to a
 * callback, a clipped pixel setter, and the grid, handle and curve painters. The colour wheel
 * functions stand apart: one computes a colour from a position, the other searches positions by
 * calling the first. The buffer comes from the engine and is not released here.
 */
#include "engine/MP_PositionPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/display/MP_DisplayFrame.h"

void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b)
{
    // Moves the centre to (0, 0) and scales the rim to distance 1, so d can serve directly as
    // saturation and 1 - d as value. Outside the rim v is negative and the black preset in rgb
    // stays.
    const float dx = 2.0f * (x - 0.5f);
    const float dy = 2.0f * (y - 0.5f);
    const float d = std::sqrt(dx * dx + dy * dy);
    const float v = 1.0f - d;
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    if (v >= 0.0f && d == 0.0f)
    {
        rgb[0] = rgb[1] = rgb[2] = 1.0f;
    }
    else if (v >= 0.0f)
    {
        // y grows downward, so the top of the wheel has dy < 0 and an angle of -90 degrees; adding
        // 90 makes it hue 0. Position (0.5, 0.25) gives hue 0 and d = 0.5, hence the colour (0.5,
        // 0.25, 0.25).
        float hue = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float> + 90.0f;
        if (hue < 0.0f) hue += 360.0f;
        if (hue >= 360.0f) hue -= 360.0f;
        const float h = hue / 60.0f;
        const float sectorFloor = std::floor(h);
        const float f = h - sectorFloor;
        const float s = d;
        // The four levels of the hexcone and, per sector, which level each channel takes.
        const float level[4] = {v, v * (1.0f - s * (1.0f - f)), v * (1.0f - s), v * (1.0f - s * f)};
        enum
        {
            V,
            T,
            P,
            Q
        };
        // The enumerators index level[], so their order must match it. Position (0.75, 0.5) has
        // hue 90, thus sector 1 with f = 0.5, and d = 0.5: the row {Q, V, P} gives (0.375, 0.5,
        // 0.25).
        static constexpr int kChannels[6][3] = {{V, T, P}, {Q, V, P}, {P, V, T},
                                                {P, Q, V}, {T, P, V}, {V, P, Q}};
        // A hue a hair below 360 can still round to h = 6: that is sector 0 again.
        const int sector = static_cast<int>(sectorFloor) % 6;
        for (int c = 0; c < 3; ++c)
            rgb[c] = level[kChannels[sector][c]];
    }
    *r = rgb[0];
    *g = rgb[1];
    *b = rgb[2];
}

// Searches instead of inverting the formula: on the wheel saturation and value always add up to 1,
// so many colours have no exact position and only a nearest one can be returned.
void MP_UI_ColorWheelRGBToPos(float r, float g, float b, float* x, float* y)
{
    // The centre is the answer if no candidate ever compares as nearer, as happens when a
    // component is NaN.
    int bestI = 128;
    int bestJ = 128;
    float best = 1e8f;
    auto consider = [&](int i, int j)
    {
        float cr, cg, cb;
        MP_UI_ColorWheelPosToRGB(static_cast<float>(i) / 256.0f, static_cast<float>(j) / 256.0f, &cr, &cg,
                                 &cb);
        const float d = (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
        // The strict comparison keeps the first of equal candidates. Black shows this: the corner
        // (0, 0) already matches exactly, so the result is (0, 0) although every position outside
        // the rim is black too.
        if (d < best)
        {
            best = d;
            bestI = i;
            bestJ = j;
        }
    };
    for (int j = 0; j < 256; j += 4)
        for (int i = 0; i < 256; i += 4)
            consider(i, j);
    // The coarse winner is copied because consider() changes bestI and bestJ during the fine pass;
    // loop bounds taken from them directly would wander with each improvement.
    const int ci = bestI;
    const int cj = bestJ;
    // Four steps either way reach the neighbouring coarse positions, so no gap is left between the
    // two passes. The limits keep the indices in 0..255, the largest result being 255/256.
    for (int j = std::max(cj - 4, 0); j <= std::min(cj + 4, 255); ++j)
        for (int i = std::max(ci - 4, 0); i <= std::min(ci + 4, 255); ++i)
            consider(i, j);
    if (x != nullptr) *x = static_cast<float>(bestI) / 256.0f;
    if (y != nullptr) *y = static_cast<float>(bestJ) / 256.0f;
}

namespace
{

constexpr int kWhite16 = 0xFFFF;
constexpr int kLightGrey16 = 52000;
constexpr int kGridGrey16 = 0xBFFF;
constexpr int kHandleBorder16 = 0x3FFF;
constexpr int kRampRows = 12;

// Clipping is against width while addressing uses stride, so a row may be longer than its visible
// part. The colour is cut to 16 bits without clamping; callers must pass 0..65535.
void setPixel(uint16_t* buffer, int width, int height, int stride, int x, int y, int r, int g, int b)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint16_t* p = buffer + (static_cast<std::ptrdiff_t>(y) * stride + x) * 3;
    p[0] = static_cast<uint16_t>(r);
    p[1] = static_cast<uint16_t>(g);
    p[2] = static_cast<uint16_t>(b);
}

// Visits the n = trunc(length) points of a line at the centres of its unit steps.
template <typename F> int walkLine(uint16_t* buffer, float x0, float y0, float x1, float y1, F&& visit)
{
    if (buffer == nullptr) return MP_ZEROPOINTER;
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    float length = std::sqrt(dx * dx + dy * dy);
    // A line whose ends coincide gets length 1, which avoids the division by zero below and still
    // visits one point.
    if (!(length > 0.0f)) length = 1.0f;
    const int n = MP_truncClamped(length, 0, 1 << 24);
    for (int k = 0; k < n; ++k)
    {
        const float t = static_cast<float>(k) + 0.5f;
        // From (2, 5) to (6, 5) the length is 4 and the visited x are 2, 3, 4 and 5. The lower
        // limit is -2, not 0, so that points left of or above the picture stay outside it: even
        // the 3 x 3 block of a thick line centred at -2 ends at -1.
        visit(MP_truncClamped(x0 + t * dx / length, -2, 1 << 24),
              MP_truncClamped(y0 + t * dy / length, -2, 1 << 24));
    }
    return MP_SUCCESS;
}

// A position in pixels, already scaled up from the picker's 0..1 values.
struct SPoint
{
    float x, y;
};

// Two white lines of 17 pixels crossing at the point.
void drawCross(uint16_t* buffer, int width, int height, SPoint p)
{
    MP_DrawLineRGB16(buffer, width, height, p.x, p.y - 8.0f, p.x, p.y + 8.0f, kWhite16, kWhite16, kWhite16);
    MP_DrawLineRGB16(buffer, width, height, p.x - 8.0f, p.y, p.x + 8.0f, p.y, kWhite16, kWhite16, kWhite16);
}

void drawHandle(uint16_t* buffer, int width, int height, SPoint p)
{
    MP_DrawPickerHandle(static_cast<int>(p.x), static_cast<int>(p.y), width, height, width,
                        MP_UI_GetScreenSizeClass(), buffer);
}

// A resampling that cannot have its column table writes nothing: the view then shows its
// background under the marks.
void resampleOnto(uint16_t* buffer, int width, int height, int srcWidth, int srcHeight, const uint16_t* src)
{
    static_cast<void>(
        MP_ResampleRGB16Rect(static_cast<float>(width), static_cast<float>(height), static_cast<float>(width),
                             static_cast<float>(srcWidth), static_cast<float>(srcHeight), 0.0f, 0.0f,
                             static_cast<float>(srcWidth), static_cast<float>(srcHeight), src, buffer));
}

// Halves the two channels a curve colour code tints away (codes 1 and 5 keep red,
// 2 and 6 green, 3 and 7 blue).
void tintCurve(int code, int rgb[3])
{
    if (code < 1 || code > 7 || code == 4) return;
    // The low two bits name the channel, so codes 4 apart tint alike. Code 6 gives 6 & 3 = 2, kept
    // = 1: (52000, 52000, 52000) becomes (26000, 52000, 26000). Codes 0 and 4 would give -1 and
    // have returned above.
    const int kept = (code & 3) - 1;
    for (int c = 0; c < 3; ++c)
        if (c != kept) rgb[c] >>= 1;
}

float curveAt(const float* v, float x, int clampResult)
{
    // The values are stored as x, y pairs per knot, but the spline takes the six x first and then
    // the six y.
    return MP_cubicSpline(x, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7], v[9], v[11],
                          clampResult);
}

void drawPositionMode(uint16_t* buffer, int width, int height, SPoint p, int type)
{
    // The grid comes first so that the markers lie over it; an unknown type shows the grid alone.
    MP_DrawPickerGrid(buffer, width, height, width, 4);
    switch (type)
    {
    case 0:
        drawCross(buffer, width, height, p);
        drawHandle(buffer, width, height, p);
        break;
    case 1:
    {
        auto spokes = [&](int count, float step, int r, int g, int b)
        {
            for (int k = 0; k < count; ++k)
            {
                const float a = static_cast<float>(k) * step;
                MP_DrawLineRGB16(
                    buffer, width, height, p.x + static_cast<float>(static_cast<int>(9.0f * std::sin(a))),
                    p.y + static_cast<float>(static_cast<int>(9.0f * std::cos(a))), p.x, p.y, r, g, b);
            }
        };
        // Both calls cover a full turn: 64 steps of pi/32 make a dense black disc, and 16 steps of
        // pi/8 put yellow rays on it. Swapping them would bury the rays.
        spokes(64, std::numbers::pi_v<float> / 32.0f, 0, 0, 0);
        spokes(16, std::numbers::pi_v<float> / 8.0f, 0xFFFF, 0xFFFF, 0);
        break;
    }
    case 2:
        // The image is stretched over the whole buffer and hides the grid, so cross and handle
        // have to follow it.
        resampleOnto(buffer, width, height, MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, g_ausMandelbrotImage);
        drawCross(buffer, width, height, p);
        drawHandle(buffer, width, height, p);
        break;
    case 3:
        MP_DrawThickLineRGB16(buffer, width, height, 0.0f, p.y, static_cast<float>(width), p.y, kLightGrey16,
                              kLightGrey16, kLightGrey16);
        drawCross(buffer, width, height, p);
        drawHandle(buffer, width, height, p);
        break;
    default:
        break;
    }
}

// Works on what the buffer already holds, so the background and image must be in place before this
// runs.
void drawCurveMode(uint16_t* buffer, int width, int height, const float* values, int code, bool gradation)
{
    // The curve as a 256-entry table, clamped to 0..1, for the tone-mapped backdrop.
    float curve[256];
    for (int i = 0; i < 256; ++i)
        curve[i] = curveAt(values, static_cast<float>(i) / 255.0f, 1);

    // The picture becomes grey and at most half bright, showing the curve's effect.
    float weights[3];
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    // The weights become fixed-point numbers with 14 fraction bits, undone by the shift below. The
    // 64-bit type leaves room for weights that add up to more than 1: three full weights on white
    // sum to about 3.2e9, too much for a 32-bit int.
    const std::int64_t wr = static_cast<int>(16384.0f * weights[0]);
    const std::int64_t wg = static_cast<int>(16384.0f * weights[1]);
    const std::int64_t wb = static_cast<int>(16384.0f * weights[2]);
    const std::ptrdiff_t pixels = static_cast<std::ptrdiff_t>(width) * height;
    for (std::ptrdiff_t i = 0; i < pixels; ++i)
    {
        uint16_t* p = buffer + i * 3;
        const int l =
            static_cast<int>(std::clamp<std::int64_t>((p[0] * wr + p[1] * wg + p[2] * wb) >> 14, 0, 65535));
        // A tenth of the plain luminance is mixed in, so the picture stays visible where the curve
        // is flat. For l = 32768 and a curve value of 0.5, f is about 0.5 and v is 16383.
        const float f = 0.9f * curve[l >> 8] + 0.1f * static_cast<float>(l) / 65535.0f;
        const auto v = static_cast<uint16_t>(MP_truncClamped(32767.0f * f, 0, 65535));
        p[0] = p[1] = p[2] = v;
    }

    if (height >= kRampRows)
    {
        static constexpr int kRampColours[4][3] = {
            {255, 255, 255}, {255, 96, 64}, {96, 255, 96}, {96, 96, 255}};
        // Codes from 8 up draw like 4, negative codes like 0.
        const int effective = code >= 8 ? 4 : std::max(code, 0);
        // Codes 4 to 7 reuse the colours of 0 to 3 with a squared ramp and no ticks. Code 5 takes
        // the colour of code 1, and its middle column has v = 65535 * 0.25, cut to 16383.
        const bool quadratic = effective >= 4;
        const int* colour = kRampColours[effective & 3];
        for (int c = 0; c < width; ++c)
        {
            const float x = static_cast<float>(c) / static_cast<float>(width);
            const int v = quadratic ? static_cast<int>(65535.0f * (x * x)) : static_cast<int>(x * 65535.0f);
            bool tick = false;
            // Ten ticks divide the width into eleven parts; at width 220 they stand in columns 20,
            // 40 and so on up to 200.
            for (int k = 1; k <= 10 && !quadratic; ++k)
                tick =
                    tick || c == static_cast<int>(static_cast<float>(width) / 11.0f * static_cast<float>(k));
            // The grey runs against the ramp so that ticks and top edge stand out: v = 0 gives
            // 38911, and v = 65535 would give 6144. Both fit in 16 bits.
            const int grey = (0x12FFF - v) >> 1;
            for (int row = height - kRampRows; row < height; ++row)
            {
                if (row == height - kRampRows || tick)
                    setPixel(buffer, width, height, width, c, row, grey, grey, grey);
                else
                    setPixel(buffer, width, height, width, c, row, (v * colour[0]) >> 8, (v * colour[1]) >> 8,
                             (v * colour[2]) >> 8);
            }
        }
    }
    // The diagonal from bottom left to top right marks where output equals input. It is drawn
    // before the spline, so the curve stays on top.
    if (gradation)
        MP_DrawLineRGB16Blend(buffer, width, height, 0.0f, static_cast<float>(height),
                              static_cast<float>(width), 0.0f, kWhite16, kWhite16, kWhite16, 0.4f);
    MP_DrawPickerSpline(buffer, width, height, width, values, code);
}

void drawColourMode(uint16_t* buffer, int width, int height, const float* values, SPoint p)
{
    resampleOnto(buffer, width, height, MP_COLORWHEEL_SIZE, MP_COLORWHEEL_SIZE, g_ausColorWheelImage);
    // Values 2 to 4 hold the chosen colour, values 0 and 1 its wheel position. The loops below
    // walk one diamond around (0, 0) and wrap negative offsets to the far edge, so its four
    // quarters land in the four corners: i = -1, j = 0 becomes the first pixel of the last row.
    const int r = MP_truncClamped(65535.0f * values[2], 0, 65535);
    const int g = MP_truncClamped(65535.0f * values[3], 0, 65535);
    const int b = MP_truncClamped(65535.0f * values[4], 0, 65535);
    // The chosen colour fills a triangle in each corner.
    for (int i = -30; i <= 30; ++i)
        for (int j = -30; j <= 30; ++j)
            if (std::abs(i) + std::abs(j) <= 30)
                setPixel(buffer, width, height, width, j < 0 ? width + j : j, i < 0 ? height + i : i, r, g,
                         b);
    drawCross(buffer, width, height, p);
    drawHandle(buffer, width, height, p);
}

} // namespace

int MP_UI_CalcPositionPickerView(int srcWidth, int srcHeight, const uint16_t* pSrc, int width, int height,
                                 uint32_t* pOut, const float* pfValues, int bgR, int bgG, int bgB, int bFill,
                                 int bDrawImage, int bPosition, int bLine, int bThreePoints, int bSpline,
                                 int bColour, int iPositionType, int iCurveColour, int bGradation)
{
    if (pOut == nullptr || pfValues == nullptr || width <= 0 || height <= 0) return MP_ZEROPOINTER;
    // Three 16-bit channels take 6 bytes per pixel; the product is formed in 64 bits so that large
    // pictures do not overflow int.
    const std::uint64_t bytes = std::uint64_t(width) * std::uint64_t(height) * 6;
    auto* buffer = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (buffer == nullptr) return MP_ZEROPOINTER;
    // Modes may run without a fill or an image, and several of them blend with or read the
    // existing pixels, so the buffer must start from a defined black.
    std::memset(buffer, 0, bytes);
    const std::ptrdiff_t pixels = static_cast<std::ptrdiff_t>(width) * height;
    const float W = static_cast<float>(width);
    const float H = static_cast<float>(height);
    // Point k comes from values 2k and 2k + 1 as fractions of the picture, with y measured from
    // the top. The curve's knots share the pair layout but measure y from the bottom.
    auto point = [&](int k) { return SPoint{pfValues[2 * k] * W, pfValues[2 * k + 1] * H}; };

    if (bFill != 0)
    {
        for (std::ptrdiff_t i = 0; i < pixels; ++i)
        {
            buffer[i * 3] = static_cast<uint16_t>(bgR);
            buffer[i * 3 + 1] = static_cast<uint16_t>(bgG);
            buffer[i * 3 + 2] = static_cast<uint16_t>(bgB);
        }
    }
    if (bDrawImage != 0 && pSrc != nullptr) resampleOnto(buffer, width, height, srcWidth, srcHeight, pSrc);
    if (bPosition != 0) drawPositionMode(buffer, width, height, point(0), iPositionType);
    if (bLine != 0)
    {
        MP_DrawPickerGrid(buffer, width, height, width, 4);
        const SPoint p1 = point(0);
        const SPoint p2 = point(1);
        const float dx = p2.x - p1.x;
        const float dy = p2.y - p1.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // The line through both points, 1000 pixels beyond each; none for one point.
        if (length > 0.0f)
        {
            // For points (100, 100) and (130, 140) the length is 50 and k is 20, so the line runs
            // from (-500, -700) to (730, 900). The parts outside the picture are dropped while
            // drawing.
            const float k = 1000.0f / length;
            MP_DrawThickLineRGB16(buffer, width, height, p1.x - k * dx, p1.y - k * dy, p2.x + k * dx,
                                  p2.y + k * dy, kLightGrey16, kLightGrey16, kLightGrey16);
        }
        drawHandle(buffer, width, height, p1);
        drawHandle(buffer, width, height, p2);
    }
    if (bThreePoints != 0)
    {
        // The modulo closes the triangle from the third point back to the first. Handles follow in
        // a second loop so that no edge crosses them.
        const SPoint p[3] = {point(0), point(1), point(2)};
        for (int i = 0; i < 3; ++i)
            MP_DrawLineRGB16(buffer, width, height, p[i].x, p[i].y, p[(i + 1) % 3].x, p[(i + 1) % 3].y,
                             kLightGrey16, kLightGrey16, kLightGrey16);
        for (const SPoint& q : p)
            drawHandle(buffer, width, height, q);
    }
    if (bSpline != 0) drawCurveMode(buffer, width, height, pfValues, iCurveColour, bGradation != 0);
    if (bColour != 0) drawColourMode(buffer, width, height, pfValues, point(0));

    // pOut is first written here; the error returns above leave it untouched.
    MP_convertRowsRGB48ToARGB32(buffer, pOut, width, 0, height);
    return MP_SUCCESS;
}

void MP_DrawPickerHandleBlend(int cx, int cy, int width, int height, int stride, int radius, uint16_t* buffer,
                              float opacity)
{
    if (buffer == nullptr) return;
    // On pictures under 3 pixels wide or high this range is empty, so the bounds test inside the
    // loop is still needed.
    cx = MP_clampi(cx, 1, width - 2);
    cy = MP_clampi(cy, 1, height - 2);
    // The weight is in 1/256 steps, and the opacity must lie in 0..1. At 1 it is 256 and the
    // colour replaces the pixel exactly; at 0.5 white over black gives 32767.
    const int t = static_cast<int>(256.0f * opacity);
    for (int dy = -radius; dy <= radius; ++dy)
    {
        for (int dx = -radius; dx <= radius; ++dx)
        {
            const bool edgeX = std::abs(dx) == radius;
            const bool edgeY = std::abs(dy) == radius;
            // With radius 0 the single pixel counts as both edges, so nothing is drawn.
            if (edgeX && edgeY) continue; // cut corners
            const int x = cx + dx;
            const int y = cy + dy;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const int colour = edgeX || edgeY ? kHandleBorder16 : kWhite16;
            uint16_t* p = buffer + (static_cast<std::ptrdiff_t>(y) * stride + x) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint16_t>((p[c] * (256 - t) + colour * t) >> 8);
        }
    }
}

void MP_DrawPickerHandle(int cx, int cy, int width, int height, int stride, int radius, uint16_t* buffer)
{
    MP_DrawPickerHandleBlend(cx, cy, width, height, stride, radius, buffer, 1.0f);
}

void MP_DrawPickerGrid(uint16_t* buffer, int width, int height, int stride, int n)
{
    if (buffer == nullptr || n <= 0 || width <= 0 || height <= 0) return;
    auto mark = [&](int x, int y, bool border)
    {
        // The inner formula is the average of the pixel and 0xBFFF, so black becomes 24575. A
        // border dot crossed by an inner line stays at 0xBFFF, while a dot shared by two inner
        // lines is blended twice.
        uint16_t* p = buffer + (static_cast<std::ptrdiff_t>(y) * stride + x) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = border ? static_cast<uint16_t>(kGridGrey16)
                          : static_cast<uint16_t>(0.5f * static_cast<float>(p[c]) + 24575.625f);
    };
    // Using the last index instead of the size puts the outer lines on the picture's edge pixels:
    // height 101 with n = 4 gives rows 100, 75, 50, 25 and 0.
    const float h1 = static_cast<float>(height - 1);
    const float w1 = static_cast<float>(width - 1);
    for (int k = 0; k <= n; ++k)
    {
        const int row = static_cast<int>(h1 - h1 * static_cast<float>(k) / static_cast<float>(n));
        const bool border = row == 0 || row == height - 1;
        for (int x = 0; x < width; x += 2)
            mark(x, row, border);
    }
    for (int k = 0; k <= n; ++k)
    {
        const int column = static_cast<int>(w1 * static_cast<float>(k) / static_cast<float>(n));
        const bool border = column == 0 || column == width - 1;
        for (int y = 0; y < height; y += 2)
            mark(column, y, border);
    }
}

int MP_DrawPickerSpline(uint16_t* buffer, int width, int height, int stride, const float* values,
                        int colourCode)
{
    if (buffer == nullptr || values == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_DrawPickerGrid(buffer, width, height, stride, 5);
    const int samples = 3 * width;
    for (int i = 0; i < samples; ++i)
    {
        const float x = static_cast<float>(i) / static_cast<float>(samples);
        const int column = std::min(i / 3, width - 1);
        // Left unclamped so that the colour can tell where the curve leaves 0..1; the row is
        // clamped later, which alone would make such parts look like a flat curve at the edge.
        const float y = curveAt(values, x, 0);
        int rgb[3] = {52000, 52000, 52000};
        if (y < 0.0f)
        {
            rgb[0] = 16000;
            rgb[1] = 16000;
            rgb[2] = 52000;
        }
        else if (y > 1.0f)
        {
            rgb[0] = 52000;
            rgb[1] = 22000;
            rgb[2] = 16000;
        }
        // Tinting follows the range colour, so both remain readable: above 1 with code 1 the
        // result is (52000, 11000, 8000).
        tintCurve(colourCode, rgb);
        // The curve's y points up and rows count down: at height 200, y = 0.25 lands in row 150. y
        // = 0 would give row 200 and is pulled back to 199.
        const int row = std::clamp(
            height - MP_truncClamped(y * static_cast<float>(height), -(1 << 24), 1 << 24), 0, height - 1);
        for (int r = row - 1; r <= row + 1; ++r)
            setPixel(buffer, width, height, stride, column, std::clamp(r, 0, height - 1), rgb[0], rgb[1],
                     rgb[2]);
    }
    const int radius = MP_UI_GetScreenSizeClass();
    // The knots come last and at half opacity, so the curve remains visible through them.
    for (int k = 0; k < 6; ++k)
        MP_DrawPickerHandleBlend(static_cast<int>(values[2 * k] * static_cast<float>(width)),
                                 height - static_cast<int>(values[2 * k + 1] * static_cast<float>(height)),
                                 width, height, stride, radius, buffer, 0.5f);
    return MP_SUCCESS;
}

int MP_DrawLineRGB16(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1, int r,
                     int g, int b)
{
    return walkLine(buffer, x0, y0, x1, y1,
                    [&](int x, int y) { setPixel(buffer, width, height, width, x, y, r, g, b); });
}

int MP_DrawLineRGB16Blend(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int r, int g, int b, float opacity)
{
    const int colour[3] = {r, g, b};
    return walkLine(buffer, x0, y0, x1, y1,
                    [&](int x, int y)
                    {
                        // This callback writes to the buffer itself instead of through setPixel,
                        // so it needs its own clipping.
                        if (x < 0 || y < 0 || x >= width || y >= height) return;
                        uint16_t* p = buffer + (static_cast<std::ptrdiff_t>(y) * width + x) * 3;
                        for (int c = 0; c < 3; ++c)
                        {
                            // White at opacity 0.4 over 10000 gives 6000 + 26214 = 32214; the 0.5
                            // added below turns truncation into rounding.
                            const float v = static_cast<float>(p[c]) * (1.0f - opacity) +
                                            static_cast<float>(colour[c]) * opacity;
                            p[c] = static_cast<uint16_t>(MP_truncClamped(v + 0.5f, 0, 65535));
                        }
                    });
}

int MP_DrawThickLineRGB16(uint16_t* buffer, int width, int height, float x0, float y0, float x1, float y1,
                          int r, int g, int b)
{
    // Neighbouring blocks overlap, which does not matter because the colour is opaque. Each pixel
    // is clipped by itself, so a line along the edge keeps its visible part.
    return walkLine(buffer, x0, y0, x1, y1,
                    [&](int x, int y)
                    {
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx)
                                setPixel(buffer, width, height, width, x + dx, y + dy, r, g, b);
                    });
}
