/*
 * Builds three-level bitmaps (0 dark, 1 bright, 2 undecided) from 16-bit RGB previews and compares
 * one exposure's bitmap with a reference to find ghosts. CalcDeGhostWeights builds the exposure's
 * bitmap through BuildMTB, which picks the global percentile version or the local diamond version
 * by the engine setting. It then scans blocks from 16 pixels down to 4, or down to 1 for local
 * method 3. Each block that differs enough is marked undecided in the exposure's own bitmap and
 * stamps a negative circle through MP_StampBrush16 into both the preview and full-size ghost maps.
 */
#include "model/engine/MP_DeGhost.h"

#include "model/engine/MP_MTB.h"
#include "model/engine/MP_SeriesBands.h"

#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// Number of luminance bins; a bin index i stands for the fraction i / 16383, so bin 0 is 0.0 and
// bin 16383 is 1.0.
constexpr int kIndices = 16384;

// Anything outside 0 ... 3 counts as method 0, so the switch and radius choices below only ever
// see known values.
int LocalMethod()
{
    const int method = MP_UI_GetDeGhostLocalMethod();
    return method >= 0 && method <= 3 ? method : 0;
}

// The global version runs on the calling thread and takes no group.
void BuildMTB(const std::uint16_t* image, std::uint8_t* mtb, int width, int height, float* lower,
              float* upper, int group)
{
    if (MP_UI_GetDeGhostLocalMTB() != 0)
        MP_CalcDeGhostLocalMTB(image, mtb, width, height, lower, upper, group);
    else
        MP_CalcDeGhostMTB(image, mtb, width, height, lower, upper);
}
} // namespace

void MP_CalcDeGhostMTB(const std::uint16_t* image, std::uint8_t* mtb, int width, int height, float* lower,
                       float* upper)
{
    if (image == nullptr || mtb == nullptr || width <= 0 || height <= 0) return;
    int r, g, b;
    MP_MTBWeights(&r, &g, &b);
    std::vector<std::uint32_t> histogram(kIndices, 0u);
    // The grid step keeps fewer than 800 samples per row or column: a width of 1000 gives a step
    // of 2 and 500 columns.
    const int xstep = std::max(1, width / 400), ystep = std::max(1, height / 400);
    std::uint32_t n = 0;
    for (int y = 0; y < height; y += ystep)
        for (int x = 0; x < width; x += xstep, ++n)
            ++histogram[std::size_t(MP_MTBLuminanceIndex(image + (std::size_t(y) * width + x) * 3, r, g, b))];
    float low = 0.0f, high = 1.0f;
    // Targets for the 45 % and 55 % percentiles; with n = 1000 samples they are 450 and 550.
    const std::uint32_t t45 = n * 45 / 100, t55 = n * 55 / 100;
    std::uint32_t sum = histogram[0];
    for (int i = 0; i < kIndices - 1; ++i)
    {
        const std::uint32_t next = sum + histogram[std::size_t(i + 1)];
        // A threshold is the bin just below the one where the running count first reaches its
        // target. If bin 0 alone reaches a target, that threshold keeps its default (0 for low, 1
        // for high), and the caller's 0.02 ... 0.98 test then rejects it.
        if (sum < t45 && next >= t45) low = float(i) / 16383.0f;
        if (sum < t55 && next >= t55) high = float(i) / 16383.0f;
        sum = next;
    }
    std::vector<std::uint8_t> table(kIndices);
    const int lowIndex = int(low * 16383.0f), highIndex = int(high * 16383.0f);
    for (int i = 0; i < kIndices; ++i)
        table[std::size_t(i)] = i > highIndex ? 1 : (i < lowIndex ? 0 : 2);
    // The table is applied to every pixel of the image, with group -1.
    MP_MT_MapLumLevels(-1, image, mtb, width, height, r, g, b, table.data());
    if (lower != nullptr) *lower = low;
    if (upper != nullptr) *upper = high;
}

void MP_CalcDeGhostLocalMTB(const std::uint16_t* image, std::uint8_t* mtb, int width, int height,
                            float* lower, float* upper, int group)
{
    // These fixed fractions are written first, even for invalid input, so the caller's range test
    // always passes for local bitmaps.
    if (lower != nullptr) *lower = 0.45f;
    if (upper != nullptr) *upper = 0.55f;
    if (image == nullptr || mtb == nullptr || width <= 0 || height <= 0) return;
    const int method = LocalMethod();
    int wr, wg, wb;
    MP_MTBWeights(&wr, &wg, &wb);
    auto sumOf = [&](const std::uint16_t* p)
    { return std::uint32_t(wr) * p[0] + std::uint32_t(wg) * p[1] + std::uint32_t(wb) * p[2]; };
    auto valueOf = [&](const std::uint16_t* p) -> std::uint8_t
    {
        switch (method)
        {
        case 1:
            // The result of (R + 2G + B) >> 10 is at most 4 x 65535 >> 10 = 255, so it fits a
            // byte. Method 2 takes the brightest channel's high byte, method 3 the spread between
            // the brightest and darkest channels, and the default the weighted sum capped at 255.
            return std::uint8_t((std::uint32_t(p[0]) + 2u * p[1] + p[2]) >> 10);
        case 2:
            return std::uint8_t(std::max({p[0], p[1], p[2]}) >> 8);
        case 3:
            return std::uint8_t((std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8);
        default:
            return std::uint8_t(std::min<std::uint32_t>(255u, sumOf(p) >> 22));
        }
    };
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // These are precomputed 8-bit values. When the allocation fails the buffer stays empty and V
    // recomputes each value from the image, giving the same bitmap more slowly.
    std::vector<std::uint8_t> values;
    try
    {
        values.resize(pixels);
    }
    catch (const std::bad_alloc&)
    {
        values.clear();
    }
    if (!values.empty())
        MP_RunRowBands(group, height,
                       [&](int y0, int y1)
                       {
                           for (std::size_t i = std::size_t(y0) * width; i < std::size_t(y1) * width; ++i)
                               values[i] = valueOf(image + i * 3);
                       });
    auto V = [&](int x, int y)
    {
        const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
        return values.empty() ? valueOf(image + i * 3) : values[i];
    };
    // A full diamond holds 2r(r+1)+1 pixels, which is 85 for r = 6, so the 16-bit bins cannot
    // overflow.
    const int radius = method == 1 ? 6 : (method == 2 ? 5 : 4);
    MP_RunRowBands(group, height,
                   [&](int y0, int y1)
                   {
                       // A 256-bin histogram of the diamond |dx| + |dy| <= radius slides along each row:
                       // one step right drops the left edge of the diamond and adds its new right edge.
                       std::uint16_t histogram[256];
                       for (int y = y0; y < y1; ++y)
                       {
                           // Each row starts from a fresh diamond around x = 0. Pixels outside the
                           // image are skipped, so n is smaller near the edges.
                           std::fill(histogram, histogram + 256, std::uint16_t(0));
                           int n = 0;
                           auto edge = [&](int cx, int side, int sign)
                           {
                               // The pixels at |dx| + |dy| = radius on one side (side -1 left, +1 right),
                               // or the whole diamond for side 0.
                               for (int dy = -radius; dy <= radius; ++dy)
                               {
                                   const int yy = y + dy;
                                   if (yy < 0 || yy >= height) continue;
                                   const int span = radius - std::abs(dy);
                                   // Side -1 or +1 gives a single pixel per diamond row, at dx =
                                   // -span or dx = +span; side 0 gives the whole span.
                                   const int from = side == 0 ? -span : side * span,
                                             to = side == 0 ? span : side * span;
                                   for (int dx = from; dx <= to; ++dx)
                                   {
                                       const int xx = cx + dx;
                                       if (xx < 0 || xx >= width) continue;
                                       // A sign of -1 cast to uint16_t wraps around, which
                                       // subtracts one from the bin.
                                       histogram[V(xx, yy)] += std::uint16_t(sign);
                                       n += sign;
                                   }
                               }
                           };
                           edge(0, 0, 1);
                           for (int x = 0; x < width; ++x)
                           {
                               if (x > 0)
                               {
                                   edge(x - 1, -1, -1);
                                   edge(x, 1, 1);
                               }
                               // The smallest level whose cumulative count exceeds n x 45 / 100, then from
                               // there the one for 55 %; the scan stops there.
                               const int t45 = n * 45 / 100, t55 = n * 55 / 100;
                               // With a full diamond of radius 4, n = 41, so low is the first
                               // level whose cumulative count passes 18 and high the first that
                               // passes 22.
                               int level = 0, cumulative = histogram[0];
                               while (cumulative <= t45 && level < 255)
                                   cumulative += histogram[++level];
                               const int low = level;
                               while (cumulative <= t55 && level < 255)
                                   cumulative += histogram[++level];
                               const int high = level;
                               const int own = V(x, y);
                               std::uint8_t result = 2;
                               if (own < low) result = 0;
                               if (own > high) result = 1;
                               if (method == 0)
                               {
                                   const std::uint32_t s = sumOf(image + (std::size_t(y) * width + x) * 3);
                                   // Method 0 keeps a 0 only when the pixel's weighted sum exceeds
                                   // 37748735, and a 1 only when that sum is below 1040187392;
                                   // otherwise the pixel stays undecided.
                                   if (result == 0 && !(s > 37748735u)) result = 2;
                                   if (result == 1 && !(s < 1040187392u)) result = 2;
                               }
                               mtb[std::size_t(y) * width + x] = result;
                           }
                       }
                   });
}

void MP_StampBrush16(int width, int height, float centreX, float centreY, std::int16_t* plane, float radius,
                     float strength)
{
    if (plane == nullptr) return;
    const float s = std::clamp(strength, -1.0f, 1.0f);
    const int r = int(radius), cx = int(centreX), cy = int(centreY);
    // The integer radius r bounds the stamped pixels. When the bounding square lies wholly off the
    // plane, the function returns without writing.
    if (cx + r < 0 || cy + r < 0 || cx - r >= width || cy - r >= height) return;
    // The centre receives 32767 x strength x r^2 / radius^2. For example, radius 4 and strength
    // -0.5 give k of about -1024, so the centre gets -16383 and a pixel at distance^2 = 8 gets
    // -8191.
    const float k = radius <= 0.0f ? 32767.0f * s : 32767.0f * s / (radius * radius);
    for (int dy = -r; dy <= r; ++dy)
    {
        const int y = cy + dy;
        if (y < 0 || y >= height) continue;
        // h is the half-width of the circle on this row, so only pixels with dx^2 + dy^2 <= r^2
        // are touched and the added amount never changes sign.
        const int h = int(std::sqrt(float(r * r - dy * dy)));
        std::int16_t* row = plane + std::size_t(y) * std::size_t(width);
        for (int dx = -h; dx <= h; ++dx)
        {
            const int x = cx + dx;
            if (x < 0 || x >= width) continue;
            const int add = int(k * float(r * r - dx * dx - dy * dy));
            // The sum is formed in int and clamped to +-32767, so repeated stamps saturate instead
            // of wrapping.
            row[x] = std::int16_t(std::clamp(int(row[x]) + add, -32767, 32767));
        }
    }
}

int CalcDeGhostWeights(int previewWidth, int previewHeight, int fullWidth, int fullHeight,
                       const std::uint16_t* previewImage, const std::uint8_t* referenceMTB,
                       std::int16_t* previewGhostMap, std::int16_t* fullGhostMap, float strength, int group)
{
    if (previewImage == nullptr || referenceMTB == nullptr || previewWidth <= 0 || previewHeight <= 0)
        return 0;
    // One byte per preview pixel holds the exposure's own bitmap; it is freed before every return
    // past this point.
    auto* own =
        static_cast<std::uint8_t*>(MP_Alloc(std::uint64_t(previewWidth) * std::uint64_t(previewHeight)));
    if (own == nullptr) return -1;
    float lower = 0.0f, upper = 0.0f;
    BuildMTB(previewImage, own, previewWidth, previewHeight, &lower, &upper, group);
    const bool local = MP_UI_GetDeGhostLocalMTB() != 0;
    // Higher strength lowers the bar for a ghost block: global mode with strength 1 gives 0.14 -
    // 0.06 = 0.08.
    const float minError = (local ? 0.18f : 0.14f) - 0.06f * strength;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \n", double(minError), double(lower),
                double(upper));
    int result = 0;
    // A global threshold near 0 or 1 means most samples fall into the extreme bins. Such exposures
    // are not compared, and the function returns 0 with the maps unchanged.
    if (lower > 0.02f && lower < 0.98f && upper > 0.02f && upper < 0.98f)
    {
        // The full map follows the series' own ratio of preview to full size.
        const float fx = fullWidth > 0 ? float(previewWidth) / float(fullWidth) : 1.0f;
        const float fy = fullHeight > 0 ? float(previewHeight) / float(fullHeight) : 1.0f;
        // In a panorama each stamp is repeated one image width to the left and to the right, so
        // circles crossing a side edge wrap around.
        const bool panorama = MP_UI_GetSeriesPanorama() == 1;
        const int lastPass = LocalMethod() == 3 ? 9 : 7;
        static const int blockSizes[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
        for (int pass = 0; pass < lastPass; ++pass)
        {
            const int B = blockSizes[pass];
            // The brush radius shrinks with the block size: 66 for B = 16, about 37.9 for B = 8.
            const float radius = 66.0f * MP_pow(float(B) / 16.0f, 0.8f);
            for (int y0 = 0; y0 < previewHeight; y0 += B)
                for (int x0 = 0; x0 < previewWidth; x0 += B)
                {
                    const int x1 = std::min(previewWidth, x0 + B), y1 = std::min(previewHeight, y0 + B);
                    int n = 0, d = 0, u = 0;
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x)
                        {
                            const std::size_t i = std::size_t(y) * previewWidth + x;
                            const std::uint8_t a = own[i], b = referenceMTB[i];
                            ++n;
                            // A pixel that is undecided in either bitmap counts in u; a pixel
                            // decided in both bitmaps but with different values counts in d.
                            if (a == 2 || b == 2)
                                ++u;
                            else if (a != b)
                                ++d;
                        }
                    // A block counts as a ghost only when its differing fraction passes minError
                    // and less than 65 % of its pixels are undecided.
                    if (n == 0 || !(float(d) / float(n) > minError) || !(float(u) / float(n) < 0.65f))
                        continue;
                    result = 1;
                    // Marking the block undecided makes later, smaller blocks lying inside it
                    // count as fully undecided, so they are skipped.
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x)
                            own[std::size_t(y) * previewWidth + x] = 2;
                    // The stamp depth grows slowly with the differing fraction: d/n = 0.16 gives
                    // 0.16^0.25 ≈ 0.63, which is then multiplied by -strength.
                    const float amount = MP_pow(float(d) / float(n), 0.25f);
                    const float stamp = -strength * amount;
                    // This is the centre of a full-size block, so a block clipped at the right or
                    // bottom edge keeps the same centre.
                    const float cx = float(x0 + B / 2), cy = float(y0 + B / 2);
                    for (int wrap = -1; wrap <= 1; ++wrap)
                    {
                        if (wrap != 0 && !panorama) continue;
                        MP_StampBrush16(previewWidth, previewHeight, cx + float(wrap * previewWidth), cy,
                                        previewGhostMap, radius, stamp);
                        // fx and fy are preview size over full size, so dividing by them moves the
                        // centre and radius to full-size coordinates; the radius scales by width
                        // only. A null map is skipped inside the brush.
                        MP_StampBrush16(fullWidth, fullHeight, cx / fx + float(wrap * fullWidth), cy / fy,
                                        fullGhostMap, radius / fx, stamp);
                    }
                }
        }
    }
    MP_Free(own);
    return result;
}
