/*
 * Builds a square 16-bit brush stamp from the image around a point and paints with it on a 16-bit
 * mask. MP_UI_CalcBrushStamp copies the image under the brush into a patch, measures edges on it,
 * then casts rays or grows a region that those edges hold back, and may blur the result. The
 * painting functions then use the stamp as a per-pixel weight, so it has to be calculated before
 * they run. The planes share one block owned by MP_BrushState, which also keeps the edge cost
 * curve between calls. The overlay function at the end uses no brush: it turns a window of a mask
 * into ARGB pixels.
 */
#include "engine/operators/painter/MP_PainterBrush.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_Blur.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace
{
constexpr int kStampSize = MP_BRUSH_STAMP_SIZE;
constexpr int kStampCentre = MP_BRUSH_STAMP_CENTRE;
// Counts elements, not bytes: the 16-bit planes need twice this many bytes, the region marks
// exactly this many.
constexpr std::size_t kPlane = std::size_t(kStampSize) * kStampSize;
// The most points one wave of growRegion may hold; the frontier lists reserve two coordinates for
// each.
constexpr int kFrontier = 11311;
constexpr int kMaxWaves = 1999396;

constexpr std::size_t kEdgeCostEntries = 65536;
// The planes in one block: stamp, patch, edge map, edge cost curve (16-bit), region marks.
constexpr std::size_t kBrushBlockBytes = (kPlane + kPlane * 3 + kPlane + kEdgeCostEntries) * 2 + kPlane;

// Widens before multiplying and checks nothing: callers must keep x and y inside the stamp.
inline std::size_t at(int x, int y)
{
    return std::size_t(y) * kStampSize + std::size_t(x);
}

// stamp = max(stamp, v), safe against rays of other tasks.
inline void raiseToPainterBrush(std::uint16_t* stamp, int x, int y, std::uint16_t v)
{
    // A failed exchange reloads old, so the loop ends as soon as another task has stored v or
    // more. Relaxed order is enough because the final maximum doesn't depend on who writes first.
    std::atomic_ref<std::uint16_t> cell(stamp[at(x, y)]);
    std::uint16_t old = cell.load(std::memory_order_relaxed);
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed))
    {
    }
}

// The patch of the image under the brush. Only the box that the edge map and the blur
// read (the brush radius plus 8 pixels each side) is filled and blurred: inside it the
// values equal those of a patch of the full stamp size.
void buildPatch(std::uint16_t* patch, int x, int y, int width, int height, const std::uint16_t* image, int r)
{
    // b1 is exclusive, so the box runs from r + 8 pixels before the centre to r + 8 after it, cut
    // at the stamp's borders.
    const int b0 = std::max(0, kStampCentre - r - 8), b1 = std::min(kStampSize, kStampCentre + r + 9);
    MP_runBands(b1 - b0, MP_thread_count,
                [=](int from, int to)
                {
                    for (int py = b0 + from; py < b0 + to; ++py)
                    {
                        // The stamp's centre lies on image pixel (x, y). Positions off the image
                        // repeat its nearest border pixel, so a brush at the border meets no
                        // artificial edge there.
                        const int iy = std::clamp(y - kStampCentre + py, 0, height - 1);
                        const std::uint16_t* row = image + std::size_t(iy) * width * 3;
                        std::uint16_t* out = patch + at(0, py) * 3;
                        for (int px = b0; px < b1; ++px)
                        {
                            const std::uint16_t* p =
                                row + std::size_t(std::clamp(x - kStampCentre + px, 0, width - 1)) * 3;
                            out[px * 3] = p[0];
                            out[px * 3 + 1] = p[1];
                            out[px * 3 + 2] = p[2];
                        }
                    }
                });
    // The span holds 2r - 4 rows: r = 3 gives rows 706 and 707, while r = 1 or 2 gives none and
    // leaves the patch unblurred.
    const int first = 709 - r, last = 704 + r;
    if (last < first) return;
    const int rows = last - first + 1, columns = b1 - b0;
    const std::size_t block = std::size_t(rows) * columns * 3;
    // Four bytes per value make room for two 16-bit images: the first half is the blur's work
    // image, the second the packed copy of the box. Without the buffer the patch stays unblurred
    // and the stamp is still made from it.
    auto* work = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(block) * 4));
    if (work == nullptr) return;
    std::uint16_t* compact = work + block;
    for (int j = 0; j < rows; ++j)
        std::memcpy(compact + std::size_t(j) * columns * 3, patch + at(b0, first + j) * 3,
                    std::size_t(columns) * 6);
    // With its work image given the blur needs no memory of its own: it cannot fail here.
    static_cast<void>(
        MP_MT_BlurRGB16BufferKernelSizeWithBuffer(4, 1, columns, rows, compact, compact, 6, 6, work));
    for (int j = 0; j < rows; ++j)
        std::memcpy(patch + at(b0, first + j) * 3, compact + std::size_t(j) * columns * 3,
                    std::size_t(columns) * 6);
}

// Gives each pixel in the disc of radius R the largest single-channel difference to twelve
// neighbours up to two pixels away. A pixel (100, 200, 300) beside (90, 260, 300) gets at least
// 60. Everything outside the disc stays at 65535, which growRegion treats as a wall whenever its
// threshold h is 65535 or less.
void buildEdgeMap(std::uint16_t* edgeMap, const std::uint16_t* patch, int R)
{
    MP_runBands(kStampSize, MP_thread_count,
                [=](int y0, int y1)
                {
                    for (int py = y0; py < y1; ++py)
                    {
                        std::uint16_t* edge = edgeMap + at(0, py);
                        std::fill(edge, edge + kStampSize, std::uint16_t(65535));
                        const int e = std::abs(py - kStampCentre);
                        if (e > R) continue;
                        // Half the chord of the disc on this row. It is 0 where e equals R, so
                        // that row keeps 65535 throughout.
                        const int w = static_cast<int>(std::sqrt(float(R * R - e * e)));
                        // Rows are clamped to the stamp but columns are not: the disc must stay at
                        // least two columns clear of the left and right borders.
                        const int up1 = std::max(py - 1, 0), up2 = std::max(py - 2, 0);
                        const int dn1 = std::min(py + 1, kStampSize - 1),
                                  dn2 = std::min(py + 2, kStampSize - 1);
                        for (int px = kStampCentre - w; px <= kStampCentre - 1 + w; ++px)
                        {
                            const std::uint16_t* p = patch + at(px, py) * 3;
                            const std::size_t n[12] = {at(px - 2, py),  at(px - 1, py),  at(px + 1, py),
                                                       at(px + 2, py),  at(px - 1, up1), at(px, up1),
                                                       at(px + 1, up1), at(px - 1, dn1), at(px, dn1),
                                                       at(px + 1, dn1), at(px, up2),     at(px, dn2)};
                            int largest = 0;
                            for (std::size_t k : n)
                                for (int c = 0; c < 3; ++c)
                                    largest = std::max(largest, std::abs(int(p[c]) - int(patch[k * 3 + c])));
                            edge[px] = static_cast<std::uint16_t>(largest);
                        }
                    }
                });
}

// Sends rays from the centre, each with an energy that falls by a fixed loss per step and further
// where the edge map exceeds h. The stamp takes the highest value that reaches a pixel, so a spot
// shadowed from one ray can still be lit by another. With h = 65536 no 16-bit edge exceeds the
// threshold and the result is a plain cone.
void castRays(const MP_BrushState& brush, int r, float opacity, int h)
{
    std::uint16_t* const stamp = brush.stamp();
    const std::uint16_t* const edgeMap = brush.edge();
    const std::uint16_t* const edgeCost = brush.edgeCost();
    std::memset(stamp, 0, kPlane * sizeof(std::uint16_t));
    // About one ray per pixel of the circumference; r is at least 1, so N is at least 6 and the
    // division by N below is sound.
    const int N = static_cast<int>(float(r) * 6.2831855f);
    // Opacity with 14 fractional bits. At opacity 1, q * E is at most 16384 * 65535, which still
    // fits an int; a larger opacity could overflow it.
    const int q = static_cast<int>(opacity * 16384.0f);
    MP_runBands(N, MP_thread_count,
                [=](int k0, int k1)
                {
                    for (int k = k0; k < k1; ++k)
                    {
                        const float a = 6.2831855f * float(k) / float(N);
                        const float rx = -float(static_cast<int>(std::sin(a) * float(r)));
                        const float ry = -float(static_cast<int>(std::cos(a) * float(r)));
                        const float u = std::sqrt(rx * rx + ry * ry);
                        // A ray without length has no direction and no energy step.
                        if (!(u > 0.0f)) continue;
                        // Positions and steps have 16 fractional bits, and each step is about one
                        // pixel long. For u = 100 the loss is 655, so after 50 steps without edges
                        // E is 65535 - 32750 = 32785, about half.
                        const int stepX = static_cast<int>(rx / u * 65536.0f);
                        const int stepY = static_cast<int>(ry / u * 65536.0f);
                        const int loss = static_cast<int>(65536.0f / u);
                        int posX = kStampCentre << 16, posY = kStampCentre << 16;
                        int E = 65535;
                        while (E > 0)
                        {
                            const int px = posX >> 16, py = posY >> 16;
                            // The energy step rounds down, so a ray may outrun its radius by a
                            // few pixels: it ends at the stamp's border.
                            if (px < 1 || py < 1 || px > kStampSize - 2 || py > kStampSize - 2) break;
                            // Written before the edge is charged, so the edge pixel itself still
                            // gets the ray's energy and the drop shows from the next step on. The
                            // four neighbours are raised as well to close gaps between diverging
                            // rays, which is why the ray stops one pixel short of the border.
                            const auto v = static_cast<std::uint16_t>((q * E) >> 14);
                            raiseToPainterBrush(stamp, px, py, v);
                            raiseToPainterBrush(stamp, px - 1, py, v);
                            raiseToPainterBrush(stamp, px + 1, py, v);
                            raiseToPainterBrush(stamp, px, py - 1, v);
                            raiseToPainterBrush(stamp, px, py + 1, v);
                            const int edge = edgeMap[at(px, py)];
                            // The index is the excess over h, so a difference just above the
                            // threshold costs little and a strong one can end the ray at once by
                            // taking E below zero.
                            if (edge > h) E -= edgeCost[edge - h];
                            E -= loss;
                            posX += stepX;
                            posY += stepY;
                        }
                    }
                });
}

// Floods outwards from the centre, one wave of 4-connected neighbours at a time, through pixels
// whose edge value is below h. A pixel's value depends on its straight distance to the centre, not
// on the path that reached it. Region marks are 0 for free, 1 for outside the disc and 2 for
// taken.
void growRegion(const MP_BrushState& brush, int r, float opacity, int h)
{
    std::uint16_t* const stamp = brush.stamp();
    std::uint8_t* const region = brush.region();
    const std::uint16_t* const edgeMap = brush.edge();
    std::memset(stamp, 0, kPlane * sizeof(std::uint16_t));
    const int s2 = std::max(1, r * r);
    // Blocks the whole plane before the disc is opened, so the flood always meets a ring of 1s.
    // That ring is the only bounds check on the neighbours visited below, so the disc must not
    // touch the stamp's border.
    std::memset(region, 1, kPlane);
    for (int py = std::max(0, kStampCentre - r - 1); py < std::min(kStampSize, kStampCentre + r + 2); ++py)
        for (int px = std::max(0, kStampCentre - r - 1); px < std::min(kStampSize, kStampCentre + r + 2);
             ++px)
            region[at(px, py)] =
                (px - kStampCentre) * (px - kStampCentre) + (py - kStampCentre) * (py - kStampCentre) > s2
                    ? 1
                    : 0;
    // The centre is taken whatever its edge value, so a dab on an edge still marks its own pixel.
    region[at(kStampCentre, kStampCentre)] = 2;
    stamp[at(kStampCentre, kStampCentre)] = static_cast<std::uint16_t>(opacity * 65535.0f);
    // Scales the falloff to run from full opacity at the centre to 0 at distance r. For opacity 1
    // and r = 10, G is 655.35 and a pixel 5 away gets 655.35 * 75, or 49151.
    const float G = opacity * 65535.0f / float(s2);
    // Two lists of flat x, y pairs swap roles by the parity of the wave: one is read while the
    // other is filled, so appending never disturbs the list being walked.
    std::vector<std::uint16_t> frontier[2];
    frontier[0].reserve(2 * kFrontier);
    frontier[1].reserve(2 * kFrontier);
    frontier[0].push_back(kStampCentre);
    frontier[0].push_back(kStampCentre);
    for (int wave = 0; wave < kMaxWaves && !frontier[wave & 1].empty(); ++wave)
    {
        const std::vector<std::uint16_t>& now = frontier[wave & 1];
        std::vector<std::uint16_t>& next = frontier[(wave + 1) & 1];
        next.clear();
        for (std::size_t i = 0; i < now.size(); i += 2)
        {
            const int x = now[i], y = now[i + 1];
            const int nx[4] = {x, x - 1, x + 1, x};
            const int ny[4] = {y - 1, y, y, y + 1};
            for (int k = 0; k < 4; ++k)
            {
                const std::size_t n = at(nx[k], ny[k]);
                // A pixel skipped because the next wave is full isn't marked, so a later wave may
                // still take it from another neighbour. Marking at the moment of taking keeps a
                // pixel from being queued twice.
                if (region[n] != 0 || edgeMap[n] >= h || next.size() / 2 >= std::size_t(kFrontier)) continue;
                region[n] = 2;
                const int dx = nx[k] - kStampCentre, dy = ny[k] - kStampCentre;
                stamp[n] = static_cast<std::uint16_t>(G * float(s2 - dx * dx - dy * dy));
                next.push_back(std::uint16_t(nx[k]));
                next.push_back(std::uint16_t(ny[k]));
            }
        }
    }
}
} // namespace

MP_BrushState::~MP_BrushState()
{
    release();
}

// Allocates once; later calls keep the block and its contents. On failure the members are left as
// they were, so a later call can try again. The byte-sized region marks come last so that the
// 16-bit planes before them stay aligned.
bool MP_BrushState::reserve()
{
    if (m_block != nullptr) return true;
    auto* block = static_cast<unsigned char*>(MP_Alloc(kBrushBlockBytes));
    if (block == nullptr) return false;
    // Only the stamp is read before a call writes it (a mode that keeps it, a dab before the
    // first stamp); the other planes are written before they are read.
    std::memset(block, 0, kPlane * sizeof(std::uint16_t));
    m_block = block;
    m_stamp = reinterpret_cast<std::uint16_t*>(block);
    m_patch = m_stamp + kPlane;
    m_edge = m_patch + kPlane * 3;
    m_edgeCost = m_edge + kPlane;
    m_region = reinterpret_cast<std::uint8_t*>(m_edgeCost + kEdgeCostEntries);
    // No strength is negative, so this value forces the first stamp to fill the cost curve.
    m_edgeCostFor = -1.0f;
    return true;
}

// Also marks the cost curve as unfilled, since a block reserved later doesn't hold it.
void MP_BrushState::release()
{
    MP_Free(m_block);
    m_block = nullptr;
    m_stamp = m_patch = m_edge = m_edgeCost = nullptr;
    m_region = nullptr;
    m_edgeCostFor = -1.0f;
}

// The brush keeps ownership: the pointer is valid until the brush releases its block. Null means
// that the block couldn't be allocated.
std::uint16_t* MP_UI_GetBrushStamp(MP_BrushState& brush)
{
    return brush.reserve() ? brush.stamp() : nullptr;
}

// Mode 1 casts rays and mode 2 grows a region; any other mode keeps the previous stamp, though the
// softness blur at the end still applies to it. Brush size and opacity are clamped to 0 to 1,
// which the fixed-point arithmetic in castRays relies on.
int MP_UI_CalcBrushStamp(MP_BrushState& brush, int mode, int x, int y, int width, int height,
                         const std::uint16_t* image, float brushSize, float opacity, float sensitivity,
                         float softness)
{
    if (image == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (!brush.reserve()) return MP_OUTOFMEMORY;
    brushSize = std::clamp(brushSize, 0.0f, 1.0f);
    opacity = std::clamp(opacity, 0.0f, 1.0f);
    // Both radii are at least 1, even for size 0, since r is a divisor further on. Full size gives
    // r = 705 for the stamp and R = 704 for the edge map.
    const int r = std::max(1, static_cast<int>(brushSize * 705.0f));
    const int R = std::max(1, static_cast<int>(brushSize * 704.0f));

    if (sensitivity < 0.001f) sensitivity = 0.0f;
    const float m = std::pow(sensitivity, 0.166f);
    // The edge difference that the brush tolerates. Sensitivity 1 gives 20, sensitivity 0.001
    // about 12580, and anything lower gives 65536, above every 16-bit difference, which switches
    // edge detection off.
    const int h = m < 0.001f ? 65536 : static_cast<int>((1.0f - m) * 16384.0f + (1.0f - m * 0.99f) * 2048.0f);
    // The curve takes 65536 powers to fill and depends on m alone, so it is rebuilt only when m
    // changes. With m = 1 the exponent is 0.75: an excess of 4096, a sixteenth of the range, costs
    // about 8192, an eighth of a ray's energy.
    if (m != brush.edgeCostFor())
    {
        std::uint16_t* const edgeCost = brush.edgeCost();
        for (int i = 0; i < 65536; ++i)
            edgeCost[i] = static_cast<std::uint16_t>(
                std::min(65535.0f, m * 65535.0f * std::pow(float(i) / 65535.0f, 1.0f - 0.25f * m)));
        brush.edgeCostFor() = m;
    }

    // Each step reads the one before: the edge map needs the blurred patch, and both stamp modes
    // need the edge map.
    buildPatch(brush.patch(), x, y, width, height, image, r);
    buildEdgeMap(brush.edge(), brush.patch(), R);
    if (mode == 1)
        castRays(brush, r, opacity, h);
    else if (mode == 2)
        growRegion(brush, r, opacity, h);

    // Negative softness counts as 0, because its power 1.5 would not be a number. At softness 1 a
    // radius of 352 gives k = 35, while a radius of 9 gives 0 and no blur.
    const int k = static_cast<int>(std::pow(std::max(softness, 0.0f), 1.5f) * float(r) * 0.1f);
    if (k >= 1)
    {
        auto* work = static_cast<std::uint16_t*>(MP_GetBuffer(kPlane * 2));
        // With its work plane given the blur needs no memory of its own: it cannot fail here.
        if (work != nullptr)
            static_cast<void>(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(
                k, k == 1 ? 1 : 2, kStampSize, kStampSize, brush.stamp(), brush.stamp(), 0, 0, work));
    }
    return MP_SUCCESS;
}

// Shrinks the brush on images below 24 million pixels and never enlarges it: 3000 x 2000 pixels
// give a factor of 0.5, 6000 x 4000 and above give 1.
float MP_UI_ScaleBrushSizeToImage(float value, int width, int height)
{
    return value * std::min(1.0f, std::sqrt(float(width) * float(height) / 24000000.0f));
}

// Moves mask pixels towards target with the stamp as weight, its centre placed on mask pixel (x,
// y). A positive direction only raises and any other only lowers, so pixels already at or past the
// target are left alone: adding towards 30000 does not pull 40000 down.
void MP_UI_PaintStampTowards(const MP_BrushState& brush, int x, int y, int width, int height,
                             std::uint16_t* mask, int target, int direction)
{
    const std::uint16_t* const stampPlane = brush.stamp();
    if (mask == nullptr || stampPlane == nullptr || width < 1 || height < 1) return;
    // Limits the stamp's rows and columns to those that land on the mask; a dab wholly outside
    // leaves an empty range.
    const int r0 = std::max(0, kStampCentre - y), r1 = std::min(kStampSize, height - y + kStampCentre);
    const int c0 = std::max(0, kStampCentre - x), c1 = std::min(kStampSize, width - x + kStampCentre);
    if (r1 <= r0 || c1 <= c0) return;
    // One pass moves a pixel by just under half the way, and the second starts from that result.
    // With a full stamp and target 65535, a mask value of 0 becomes 32763 and then 49146.
    for (int pass = 0; pass < 2; ++pass)
        MP_runBands(r1 - r0, MP_thread_count,
                    [=](int from, int to)
                    {
                        for (int j = r0 + from; j < r0 + to; ++j)
                        {
                            const std::uint16_t* stamp = stampPlane + at(0, j);
                            // Shifted so that the stamp column i indexes the mask directly;
                            // starting i at c0 keeps the mask column from going below 0.
                            std::uint16_t* row =
                                mask + std::size_t(y - kStampCentre + j) * width + (x - kStampCentre);
                            for (int i = c0; i < c1; ++i)
                            {
                                const int f = row[i];
                                if (direction > 0 ? f >= target : f <= target) continue;
                                // The stamp becomes a weight of at most 8191 out of 16384. Both
                                // weights add up to 16384, so the sum fits an int and the result
                                // stays between f and target.
                                const int g = stamp[i] >> 3;
                                row[i] = static_cast<std::uint16_t>(((16384 - g) * f + target * g) >> 14);
                            }
                        }
                    });
}

void MP_UI_PaintMaskAdd(const MP_BrushState& brush, int x, int y, int width, int height, std::uint16_t* mask)
{
    MP_UI_PaintStampTowards(brush, x, y, width, height, mask, 65535, 1);
}

// value is a ceiling for the raise; it is clamped because the blended result is stored in 16 bits.
void MP_UI_PaintMaskAddTo(const MP_BrushState& brush, int x, int y, int width, int height,
                          std::uint16_t* mask, int value)
{
    MP_UI_PaintStampTowards(brush, x, y, width, height, mask, std::clamp(value, 0, 65535), 1);
}

void MP_UI_PaintMaskErase(const MP_BrushState& brush, int x, int y, int width, int height,
                          std::uint16_t* mask)
{
    MP_UI_PaintStampTowards(brush, x, y, width, height, mask, 0, -1);
}

// value is a floor: pixels at or below it keep their value.
void MP_UI_PaintMaskEraseTo(const MP_BrushState& brush, int x, int y, int width, int height,
                            std::uint16_t* mask, int value)
{
    MP_UI_PaintStampTowards(brush, x, y, width, height, mask, std::clamp(value, 0, 65535), -1);
}

// Blends each mask pixel towards the mean of a square window around it, weighted by the stamp.
// Means are read from a copy, so the result doesn't depend on which pixels or bands were smoothed
// first. If the copy can't be allocated the mask stays as it is.
void MP_UI_PaintMaskSmooth(const MP_BrushState& brush, int x, int y, int width, int height,
                           std::uint16_t* mask)
{
    const std::uint16_t* const stampPlane = brush.stamp();
    if (mask == nullptr || stampPlane == nullptr || width < 1 || height < 1) return;
    const double megapixels = double(width) * double(height) / 1000000.0;
    // Windows are 9, 11 or 13 pixels wide, growing with the mask so that the smoothing stays
    // visible on large ones. Even 169 samples of 65535 fit the int sum.
    const int e = megapixels < 8.0 ? 4 : (megapixels < 33.0 ? 5 : 6);
    auto* copy = static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(width) * height * 2));
    if (copy == nullptr) return;
    // Copies just the stamp's footprint plus e pixels on each side, cut to the mask. The rest of
    // the buffer is not filled, so the windows below must stay inside this box; that holds while
    // kStampSize is at most 2 * kStampCentre + 1.
    const int ax = std::max(0, x - kStampCentre - e), bx = std::min(width, x + kStampCentre + e + 1);
    const int ay = std::max(0, y - kStampCentre - e), by = std::min(height, y + kStampCentre + e + 1);
    if (bx <= ax || by <= ay) return;
    for (int row = ay; row < by; ++row)
        std::memcpy(copy + std::size_t(row) * width + ax, mask + std::size_t(row) * width + ax,
                    std::size_t(bx - ax) * 2);
    const int r0 = std::max(0, kStampCentre - y), r1 = std::min(kStampSize, height - y + kStampCentre);
    const int c0 = std::max(0, kStampCentre - x), c1 = std::min(kStampSize, width - x + kStampCentre);
    if (r1 <= r0 || c1 <= c0) return;
    MP_runBands(r1 - r0, MP_thread_count,
                [=](int from, int to)
                {
                    for (int j = r0 + from; j < r0 + to; ++j)
                    {
                        const int my = y - kStampCentre + j;
                        const int wy0 = std::max(0, my - e), wy1 = std::min(height - 1, my + e);
                        for (int i = c0; i < c1; ++i)
                        {
                            const int u = stampPlane[at(i, j)];
                            // Below 8 the weight u >> 3 is 0 and the pixel wouldn't change, so the
                            // costly window sum is skipped.
                            if (u < 8) continue;
                            const int mx = x - kStampCentre + i;
                            const int wx0 = std::max(0, mx - e), wx1 = std::min(width - 1, mx + e);
                            int sum = 0;
                            for (int wy = wy0; wy <= wy1; ++wy)
                            {
                                const std::uint16_t* row = copy + std::size_t(wy) * width;
                                for (int wx = wx0; wx <= wx1; ++wx)
                                    sum += row[wx];
                            }
                            // Divides by the samples really inside the mask: in a corner with e =
                            // 4 that is 25, not 81, so borders don't darken.
                            const int average = sum / ((wy1 - wy0 + 1) * (wx1 - wx0 + 1));
                            const int g = u >> 3;
                            std::uint16_t& v = mask[std::size_t(my) * width + mx];
                            v = static_cast<std::uint16_t>((average * g + (16384 - g) * v) >> 14);
                        }
                    }
                });
}

// Shows the mask window from (x0, y0) up to but excluding (x1, y1) at one output pixel per mask
// pixel, without scaling. Output pixels beyond the window are not written.
void MP_UI_CalcMaskOverlayARGB32(int maskWidth, int maskHeight, int x0, int y0, int x1, int y1,
                                 int outputWidth, int outputHeight, const std::uint16_t* mask,
                                 std::uint32_t* output, int alphaFlag, float gamma, int red, int green,
                                 int blue)
{
    if (mask == nullptr || output == nullptr || maskWidth < 1 || maskHeight < 1 || outputWidth < 1 ||
        outputHeight < 1)
        return;
    gamma = std::clamp(gamma, 0.001f, 1e9f);
    // One ready colour per high byte of a mask value, so the power is computed 256 times rather
    // than per pixel.
    std::uint32_t table[256];
    for (int i = 0; i < 256; ++i)
    {
        const auto v = static_cast<std::uint32_t>(255.0f * std::pow(float(i) / 255.0f, gamma));
        // The colour is scaled by the mask strength in either case. With alphaFlag set, alpha
        // carries the same strength, as in premultiplied colour; otherwise the pixel is opaque and
        // fades to black.
        const std::uint32_t a = alphaFlag != 0 ? v : 255u;
        const std::uint32_t r = (v * std::uint32_t(red)) >> 8, g = (v * std::uint32_t(green)) >> 8,
                            b = (v * std::uint32_t(blue)) >> 8;
        // Masking with 255 keeps an oversized colour argument from spilling into the neighbouring
        // channel.
        table[i] = (a << 24) | ((r & 255) << 16) | ((g & 255) << 8) | (b & 255);
    }
    x0 = std::clamp(x0, 0, maskWidth);
    x1 = std::clamp(x1, 0, maskWidth);
    y0 = std::clamp(y0, 0, maskHeight);
    y1 = std::clamp(y1, 0, maskHeight);
    // Crops after clamping, so the width is measured from the corrected x0: a window from 100 to
    // 900 with an output width of 500 ends at 600.
    x1 = std::min(x1, x0 + outputWidth);
    y1 = std::min(y1, y0 + outputHeight);
    if (x1 <= x0 || y1 <= y0) return;
    // The table is captured by reference and lives on this function's stack, so the bands must
    // finish before the call returns.
    MP_runBands(y1 - y0, MP_thread_count,
                [&, x0, y0, x1](int from, int to)
                {
                    for (int y = y0 + from; y < y0 + to; ++y)
                    {
                        const std::uint16_t* m = mask + std::size_t(y) * maskWidth;
                        std::uint32_t* out = output + std::size_t(y - y0) * outputWidth;
                        for (int x = x0; x < x1; ++x)
                            out[x - x0] = table[m[x] >> 8];
                    }
                });
}
