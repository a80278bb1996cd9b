/*
 * Turns 16-bit RGB images and a pair of zone bounds into packed 32-bit display pixels: split
 * comparisons, a zone bar, a cutout view, a weighted blend and a panorama look-around. The entry
 * points are independent of each other and keep no state between calls. Those that draw a whole
 * picture work out tables, corner rays or weights first and then fill rows through
 * MP_runDisplayBands, whose callbacks only read that data and write the rows they were given. The
 * compare view and the zone bar share buildZoneTable, so both mark zones by the same mode numbers.
 */
#include "engine/operators/display/MP_CompareViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/MP_LUT.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/display/MP_DisplayFrame.h"

namespace
{

enum class ZoneScale
{
    Bar,    // 256 grey levels of the zone bar
    Compare // 65,536 luminance levels of the compare view
};

// Marks the levels of the zone mode between or around the two bounds: one mark per level
// (256 for the bar, 65,536 for the compare view), into a table of the call.
void buildZoneTable(uint8_t* zones, int mode, float bound1, float bound2, ZoneScale scale)
{
    // The bounds are fractions of the scale: 0.25 and 0.75 become levels 63 and 191 on the bar,
    // 16383 and 49151 in the compare view.
    const int levels = scale == ZoneScale::Bar ? 256 : 65536;
    const float s = static_cast<float>(levels - 1);
    const int b1 = static_cast<int>(bound1 * s);
    const int b2 = static_cast<int>(bound2 * s);
    // Half of one eleventh, so that a mode 1 band is as wide as one of the eleven fields
    // MP_UI_CalcLuminanceZoneView rules on the bar. A bound of 0.5 gives low 115 and high 139
    // there, which marks levels 116 to 138.
    const float band = 1.0f / 22.0f;
    const int low1 = static_cast<int>((bound1 - band) * s);
    const int high1 = static_cast<int>((bound1 + band) * s);
    const int low2 = static_cast<int>((bound2 - band) * s);
    const int high2 = static_cast<int>((bound2 + band) * s);
    const bool bar = scale == ZoneScale::Bar;
    for (int v = 0; v < levels; ++v)
    {
        bool marked = false;
        switch (mode)
        {
        case 1:
            marked = (low1 < v && v < high1) || (low2 < v && v < high2);
            break;
        case 2:
            // The scales treat the bounds differently. With 63 and 191 the bar marks 64 to 191
            // here and 0 to 62 plus 191 to 255 in mode 3, while the compare view includes both
            // bound levels in either mode.
            marked = bar ? (b1 < v && v <= b2) : (b1 <= v && v <= b2);
            break;
        case 3:
            marked = bar ? (v < b1 || v >= b2) : (v <= b1 || v >= b2);
            break;
        // Other modes, 0 among them, leave the whole table unmarked, so callers can look levels up
        // without testing the mode first.
        default:
            break;
        }
        zones[v] = marked ? 1 : 0;
    }
}

// Halves the three colour channels in one shift and keeps the top byte. The mask drops the bit
// each channel would otherwise pass down to its neighbour: 0xFF becomes 0x7F.
uint32_t halveChannels(uint32_t p)
{
    return (p & 0xFF000000u) | ((p >> 1) & 0x007F7F7Fu);
}

struct Vec3
{
    float x, y, z;
};

// t is not limited to 0..1. MP_UI_CalcPanoramaView relies on this for block corners that lie
// beyond the last column or row.
Vec3 lerpVec3(const Vec3& a, const Vec3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace

// Draws both images into the fitted rectangle, divided by a line whose end points are fractions of
// that rectangle. Both images must have the size srcWidth x srcHeight, since one source position
// serves either of them. The dividing column of each row is found first, then the lookup tables,
// and the pixels last.
void MP_UI_CalcCompareView(int dstWidth, int dstHeight, uint32_t* dst, int srcWidth, int srcHeight,
                           const uint16_t* first, const uint16_t* second, bool gammaFirst, bool gammaSecond,
                           float lineX1, float lineY1, float lineX2, float lineY2, bool swap,
                           float zoneBound1, float zoneBound2, int zoneMode, bool colour)
{
    // Puts the upper point first, whichever way the line was drawn. The slope below counts rows
    // downwards from Y1 and needs Y2 not to lie above it.
    if (lineY2 < lineY1)
    {
        std::swap(lineX1, lineX2);
        std::swap(lineY1, lineY2);
    }
    if (dst == nullptr || first == nullptr || second == nullptr || dstHeight <= 0) return;
    // Indexed by the absolute destination row, hence dstHeight entries, although only the rows of
    // the fitted rectangle are filled and read. Without it the call ends before anything is
    // painted.
    MP_WorkBuffer<int> split(dstHeight);
    if (!split) return;

    const MP_FitRect r = MP_calcFitRect(dstWidth, dstHeight, srcWidth, srcHeight);
    MP_paintOutsideRect(dst, dstWidth, dstHeight, dstWidth, r, MP_viewBackgroundPixel());
    const int rw = r.width();
    const int rh = r.height();

    const int X1 = r.x0 + static_cast<int>(lineX1 * static_cast<float>(rw - 1));
    const int X2 = r.x0 + static_cast<int>(lineX2 * static_cast<float>(rw - 1));
    const int Y1 = r.y0 + static_cast<int>(lineY1 * static_cast<float>(rh - 1));
    const int Y2 = r.y0 + static_cast<int>(lineY2 * static_cast<float>(rh - 1));
    int* splitColumn = split.get();
    // Tested before the vertical case, so two points that nearly coincide count as a horizontal
    // line. The limit is one hundredth of the rectangle's height.
    if (std::fabs(lineY2 - lineY1) <= 0.01f)
    {
        // A horizontal line: rows above it show the first image, rows from it the second.
        for (int y = r.y0; y < r.y1; ++y)
            splitColumn[y] = y < Y1 ? r.x1 : r.x0;
    }
    else if (std::fabs(lineX2 - lineX1) <= 0.01f)
    {
        for (int y = r.y0; y < r.y1; ++y)
            splitColumn[y] = X1;
    }
    else
    {
        // The line through both points, extended above and below them.
        const int n = Y2 - Y1 - 1;
        // With Y1 = 100 and Y2 = 201, n is 100: row 100 gets X1 and row 200 gets X2. If X1 = 50
        // and X2 = 250, row 150 has t = 0.5 and column 150. The fallback of 1 avoids a division by
        // zero when the points are one row apart or less.
        const float k = n > 0 ? 1.0f / static_cast<float>(n) : 1.0f;
        for (int y = r.y0; y < r.y1; ++y)
        {
            const float t = static_cast<float>(y - Y1) * k;
            splitColumn[y] =
                static_cast<int>(t * static_cast<float>(X2) + (1.0f - t) * static_cast<float>(X1));
        }
    }

    const bool anyGamma = gammaFirst || gammaSecond;
    MP_WorkBuffer<uint8_t> zones(65536);
    MP_WorkBuffer<int> gammaCurve(anyGamma ? 65536 : 0);
    // The surroundings are already painted by now; a failed table leaves the pixels inside the
    // rectangle as they were. The gamma table counts as failed only if one of the images asks for
    // it.
    if (!zones || (anyGamma && !gammaCurve)) return;
    const uint8_t* zoneMarks = zones.get();
    const int* gammaTable = gammaCurve.get();
    buildZoneTable(zones.get(), zoneMode, zoneBound1, zoneBound2, ZoneScale::Compare);
    if (anyGamma) MP_fillPowerTable(gammaCurve.get(), 0, 65536, MP_UI_GetGamma());
    // Exchanges the contents of the two sides while the line stays where it is. The gamma flags
    // have to move with their images, or each curve would be applied to the wrong picture.
    if (swap)
    {
        std::swap(first, second);
        std::swap(gammaFirst, gammaSecond);
    }
    const float columnScale = static_cast<float>(srcWidth) / static_cast<float>(rw);

    auto pixel = [&](const uint16_t* p, bool gamma, int x, int y)
    {
        // Weights 1, 2, 1 divided by 4 keep the result within 0..65535, the size of the zone
        // table: three samples of 65535 give 65535. The level comes from the stored samples, so
        // the gamma curve does not shift the zones.
        const int v = (p[0] + 2 * p[1] + p[2]) >> 2;
        int c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = (gamma ? gammaTable[p[i]] : p[i]) >> 8;
        // Two crossing sets of diagonals that repeat every four pixels, in destination
        // coordinates. Six of the sixteen pixels in a tile are inverted, so the picture stays
        // readable beneath the marking.
        if (zoneMarks[v] != 0 && ((x % 4) == (y % 4) || ((x + y) % 4) == 2))
        {
            for (int& ch : c)
                ch = 255 - ch;
        }
        // Comes after the inversion, so the hatching shows in the grey form as well.
        if (!colour) c[0] = c[1] = c[2] = (c[0] + c[1] + c[2]) / 3;
        return MP_packARGB(c[0], c[1], c[2]);
    };

    MP_runDisplayBands(
        r.y0, r.y1,
        [&](int bandFirst, int bandEnd)
        {
            for (int y = bandFirst; y < bandEnd; ++y)
            {
                const int sy = static_cast<int>(static_cast<float>(y - r.y0) / static_cast<float>(rh) *
                                                static_cast<float>(srcHeight));
                const std::ptrdiff_t rowStart = static_cast<std::ptrdiff_t>(sy) * srcWidth;
                // Above and below its two points the extended line can run far out of the
                // rectangle; the clamp brings the column back into it.
                const int u = std::clamp(splitColumn[y], r.x0, r.x1 - 1);
                uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstWidth;
                for (int x = r.x0; x < r.x1; ++x)
                {
                    const bool left = x < u;
                    const int sx = static_cast<int>(static_cast<float>(x - r.x0) * columnScale);
                    const uint16_t* image = left ? first : second;
                    out[x] = pixel(image + (rowStart + sx) * 3, left ? gammaFirst : gammaSecond, x, y);
                }
            }
        });
}

// Draws a grey ramp from left to right with ten dividing lines and hatches the columns whose level
// is marked. dst holds width x height pixels without row padding. Returns 1 when drawn and 0 when
// there is no buffer or no area.
int MP_UI_CalcLuminanceZoneView(int width, int height, uint32_t* dst, float zoneBound1, float zoneBound2,
                                int zoneMode, int hatchPhase)
{
    if (dst == nullptr || width < 1 || height < 1) return 0;
    uint8_t zones[256];
    buildZoneTable(zones, zoneMode, zoneBound1, zoneBound2, ZoneScale::Bar);
    for (int i = 0; i < width; ++i)
    {
        // Dividing by width keeps t at 254 or less, within the 256 zone entries. A width of 220
        // puts t = 23 at column 20.
        const int t = i * 255 / width;
        int grey = t;
        // With no zone mode chosen the ramp is squeezed into the greys 63 to 126, which makes the
        // bar look inactive.
        if (zoneMode == 0) grey = (grey >> 2) + 63;
        if (i > 0 && i < width - 1)
        {
            for (int k = 1; k <= 10; ++k)
            {
                // A width of 220 puts the lines at columns 20, 40 and so on up to 200. Their grey
                // runs against the ramp: 140 where t is 23, 36 where t is 231.
                if (i == static_cast<int>(static_cast<float>(width) / 11.0f * static_cast<float>(k)))
                {
                    grey = (303 - t) >> 1;
                    break;
                }
            }
        }
        const uint32_t plain = MP_packARGB(grey, grey, grey);
        const bool markedColumn = zones[t] != 0;
        // The weights 176 and 80 add up to 256 and blend the column's grey with the reversed ramp.
        // At full ramp the dark end rises from 0 to 79 and the bright end falls from 254 to 174,
        // so the hatching shows at both ends.
        const int markedGrey = (grey * 176 + (255 - t) * 80) >> 8;
        const uint32_t marked = MP_packARGB(markedGrey, markedGrey, markedGrey);
        for (int y = 0; y < height; ++y)
        {
            // The two tests give diagonals in opposite directions with a period of six pixels.
            // Raising hatchPhase by one, counted from 0 up, moves the pattern up by one row, and
            // six steps bring it back to the start.
            const int p = (hatchPhase + y) % 6;
            const bool hatch = markedColumn && (i % 6 == p || 5 - ((i + 1) % 6) == p);
            dst[static_cast<std::ptrdiff_t>(y) * width + i] = hatch ? marked : plain;
        }
    }
    return 1;
}

// Shows one view window of two images on either side of column q.split. The window is given as
// fractions of the image, so images of different sizes show the same part of the scene.
int MP_UI_CalcCompareWindowView(const MP_CompareWindowRequest& q)
{
    if (q.dst == nullptr || q.first == nullptr || q.second == nullptr) return MP_ZEROPOINTER;
    const float stepY = (q.viewBottom - q.viewTop) / static_cast<float>(q.dstHeight);
    const float stepX = (q.viewRight - q.viewLeft) / static_cast<float>(q.dstWidth);
    // Which image each side shows and whether the right side restarts at the view's edge.
    const bool firstOnLeft = q.mode == 1 || q.mode == 3;
    // Modes 2 and 3 repeat the same part of the view on both sides; the other modes let one view
    // run on across the split. Modes 1 and 3 have the first image on the left, the others the
    // second.
    const bool sideBySide = q.mode == 2 || q.mode == 3;

    auto read = [&](const uint16_t* image, int w, int h, float x, float y)
    {
        const float px = x * static_cast<float>(w);
        const float py = y * static_cast<float>(h);
        if (q.filter == 1)
        {
            // The half pixel moves from pixel edges to pixel centres. At the left and top border
            // this would go below zero, so px = 0.3 is read at 0.
            uint16_t s[3];
            MP_sampleRGB16BilinearShort(std::max(px - 0.5f, 0.0f), std::max(py - 0.5f, 0.0f), w, h, image,
                                        &s[0], &s[1], &s[2]);
            return MP_packARGBFromRGB48(s[0], s[1], s[2]);
        }
        // A view edge of exactly 1.0 gives px = w, one past the last pixel; the clamp turns it
        // into w - 1. Views that reach outside the image repeat its border pixels.
        const int ix = MP_truncClamped(px, 0, w - 1);
        const int iy = MP_truncClamped(py, 0, h - 1);
        const uint16_t* p = image + (static_cast<std::ptrdiff_t>(iy) * w + ix) * 3;
        return MP_packARGBFromRGB48(p[0], p[1], p[2]);
    };

    MP_runDisplayBands(0, q.dstHeight,
                       [&](int bandFirst, int bandEnd)
                       {
                           for (int i = bandFirst; i < bandEnd; ++i)
                           {
                               const float y = q.viewTop + stepY * static_cast<float>(i);
                               uint32_t* out = q.dst + static_cast<std::ptrdiff_t>(i) * q.dstWidth;
                               for (int j = 0; j < q.dstWidth; ++j)
                               {
                                   const bool right = j >= q.split;
                                   // Reads as a choice of image: left of the split the first image
                                   // is used if firstOnLeft is set, right of it if it is not.
                                   const bool useFirst = right != firstOnLeft;
                                   // With a split at 400 and side by side, column 400 reads the
                                   // same view position as column 0.
                                   const int column = right && sideBySide ? j - q.split : j;
                                   const float x = q.viewLeft + stepX * static_cast<float>(column);
                                   out[j] = useFirst ? read(q.first, q.firstWidth, q.firstHeight, x, y)
                                                     : read(q.second, q.secondWidth, q.secondHeight, x, y);
                               }
                           }
                       });
    return MP_SUCCESS;
}

// Draws an unscaled cutout around a position given as fractions of the source, the first image in
// the left half and the second in the right. Then come the frame, the centre line and, on request,
// a dashed border. Missing images are no error: the cutout is skipped and the frame is laid over
// the pixels already in dst, which must therefore hold a picture. Repeated calls of that kind
// darken the edge further.
int MP_UI_CalcRadarView(uint32_t* dst, int width, int height, int stride, float positionX, float positionY,
                        int srcWidth, int srcHeight, const uint16_t* first, const uint16_t* second, int mode,
                        bool highlight)
{
    if (dst == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int half = width / 2;
    const bool drawImage = (mode == 0 || mode == 1) && first != nullptr && second != nullptr;
    if (drawImage)
    {
        int x0 = 0;
        if (mode == 0)
        {
            x0 =
                static_cast<int>(static_cast<float>(srcWidth) * positionX - static_cast<float>(width) * 0.5f);
            // Keeps the cutout inside the source. A source narrower than the view gets a negative
            // start that centres it: 100 source pixels in a width of 200 start at -50 and fill
            // columns 50 to 149.
            x0 = srcWidth < width ? (srcWidth - width) / 2 : std::clamp(x0, 0, srcWidth - width);
        }
        else
        {
            // Each half is a window of its own here, so its middle lies a quarter of the full
            // width from its left edge.
            x0 = static_cast<int>(static_cast<float>(srcWidth) * positionX -
                                  static_cast<float>(width) * 0.25f);
            x0 = srcWidth < half ? (srcWidth - width) / 4 : std::clamp(x0, 0, srcWidth - half);
        }
        int y0 =
            static_cast<int>(static_cast<float>(srcHeight) * positionY - static_cast<float>(height) * 0.5f);
        y0 = srcHeight < height ? (srcHeight - height) / 2 : std::clamp(y0, 0, srcHeight - height);

        for (int r = 0; r < height; ++r)
        {
            const int sy = y0 + r;
            uint32_t* out = dst + static_cast<std::ptrdiff_t>(r) * stride;
            for (int c = 0; c < width; ++c)
            {
                const bool left = c < half;
                // In mode 0 the right half carries on where the left one ends; in mode 1 it starts
                // again at x0, so both halves show the same spot of the two images.
                const int sx = x0 + (left || mode == 0 ? c : c - half);
                // Needed because x0 and y0 are negative for a source smaller than the view.
                if (sx < 0 || sx >= srcWidth || sy < 0 || sy >= srcHeight)
                {
                    out[c] = 0x3F000000u;
                    continue;
                }
                const uint16_t* p =
                    (left ? first : second) + (static_cast<std::ptrdiff_t>(sy) * srcWidth + sx) * 3;
                out[c] = MP_packARGBFromRGB48(p[0], p[1], p[2]);
            }
        }
    }
    // Frame: the outermost rows and columns darkened to half.
    for (int r = 0; r < height; ++r)
    {
        uint32_t* out = dst + static_cast<std::ptrdiff_t>(r) * stride;
        if (r == 0 || r == height - 1)
        {
            for (int c = 0; c < width; ++c)
                out[c] = halveChannels(out[c]);
        }
        else
        {
            out[0] = halveChannels(out[0]);
            // A view one pixel wide has the same pixel at both ends, which would otherwise be
            // halved twice.
            if (width > 1) out[width - 1] = halveChannels(out[width - 1]);
        }
        out[half] = MP_mixWithBrightCurveColor(out[half]);
    }
    if (highlight)
    {
        const int curve = MP_UI_GetViewCurveColorVariant(1);
        // Triples a channel of the curve colour up to the limit: 0x40 becomes 192, 0x60 would be
        // 288 and stops at 255.
        auto triple = [curve](int shift) { return std::min(((curve >> shift) & 0xFF) * 3, 255); };
        const uint32_t dash = MP_packARGB(triple(16), triple(8), triple(0));
        for (int r = 0; r < height; ++r)
        {
            uint32_t* out = dst + static_cast<std::ptrdiff_t>(r) * stride;
            for (int c = 0; c < width; ++c)
            {
                // Three pixels deep on all four sides; for a height of 100 the test r > 96 takes
                // rows 97 to 99. Drawn last, the dashes replace the frame and the ends of the
                // centre line.
                const bool edge = c < 3 || c >= width - 3 || r < 3 || r > height - 4;
                if (edge && ((c + r) % 8) < 4) out[c] = dash;
            }
        }
    }
    return MP_SUCCESS;
}

// Cross-fades two images and their weight planes by mix, then shows the blended weight over a
// checkerboard, as brightness, or both side by side. The images, weight planes and ghost planes
// must all have srcWidth x srcHeight pixels, because a single index reads them all.
int MP_UI_CalcSequenceBlendView(int srcWidth, int srcHeight, const uint16_t* first,
                                const uint16_t* firstWeight, const int16_t* firstGhost,
                                const uint16_t* second, const uint16_t* secondWeight,
                                const int16_t* secondGhost, int dstWidth, int dstHeight, uint32_t* dst,
                                float mix, float strength, int viewMode, int smooth)
{
    if (first == nullptr || firstWeight == nullptr || firstGhost == nullptr || second == nullptr ||
        secondWeight == nullptr || secondGhost == nullptr || dst == nullptr)
        return MP_ZEROPOINTER;
    // Without smooth the fade becomes a hard change: 0.49 shows the first image alone, 0.5 the
    // second alone.
    if (smooth != 1) mix = mix >= 0.5f ? 1.0f : 0.0f;
    // For a mix of 0 to 1, d runs from 0 to 256, so the shares 256 - d and d always add up to 256
    // and either end shows one image unmixed.
    const int d = static_cast<int>(mix * 256.0f);
    const int e = static_cast<int>(strength * 255.0f);
    const int background = MP_UI_GetViewBackgroundColor();
    int background16[3];
    for (int c = 0; c < 3; ++c)
        background16[c] = ((background >> (16 - 8 * c)) & 0xFE) * 256;
    const float columnScale = static_cast<float>(srcWidth) / static_cast<float>(dstWidth);
    // The signed ghost value is moved by 32768 to index the table from 0 to 65535. A strong
    // negative correction could push the sum below zero, so it stops at 0.
    auto weightAt = [](const uint16_t* weight, const int16_t* ghost, std::ptrdiff_t i)
    { return std::max(0, weight[i] + 2 * g_asSignedCurveLUT[ghost[i] + 32768]); };

    MP_runDisplayBands(
        0, dstHeight,
        [&](int bandFirst, int bandEnd)
        {
            for (int row = bandFirst; row < bandEnd; ++row)
            {
                const int sy = static_cast<int>(static_cast<float>(srcHeight) *
                                                (static_cast<float>(row) / static_cast<float>(dstHeight)));
                uint32_t* out = dst + static_cast<std::ptrdiff_t>(row) * dstWidth;
                for (int column = 0; column < dstWidth; ++column)
                {
                    const int sx = static_cast<int>(columnScale * static_cast<float>(column));
                    const std::ptrdiff_t i = static_cast<std::ptrdiff_t>(sy) * srcWidth + sx;
                    // The shift by 16 removes the factor 256 of the mix and brings the weight down
                    // to about eight bits: a plain 65535 without correction gives 255.
                    const int w = ((256 - d) * weightAt(firstWeight, firstGhost, i) +
                                   d * weightAt(secondWeight, secondGhost, i)) >>
                                  16;
                    const bool leftHalf = column < dstWidth / 2;
                    const bool checker = viewMode == 0 || (viewMode == 2 && leftHalf);
                    const bool brighten = viewMode == 1 || (viewMode == 2 && !leftHalf);
                    const bool darkTile = (((column >> 3) ^ (row >> 3)) & 1) != 0;
                    int channel[3];
                    for (int c = 0; c < 3; ++c)
                    {
                        const int colour = (first[i * 3 + c] * (256 - d) + second[i * 3 + c] * d) >> 8;
                        if (checker)
                        {
                            // The background is held on the 16-bit scale like the image, and every
                            // other 8 x 8 tile takes half of it.
                            const int bg = darkTile ? background16[c] >> 1 : background16[c];
                            const int k = ((256 - w) * bg + w * colour) >> 8;
                            // A low weight lets the checkerboard through. With w = 128, colour
                            // 40000 and bg 20000, k is 30000; at e = 255 the result is 7690000 >>
                            // 16 = 117. That shift undoes the factor 256 and goes from 16 to 8
                            // bits in one step.
                            channel[c] = ((256 - e) * colour + e * k) >> 16;
                        }
                        else if (brighten)
                        {
                            // One and a half times the weight: w = 171 gives 256 and leaves the
                            // colour as it is, lower weights darken it and higher ones brighten
                            // it, hence the cap at 255 below.
                            const int boosted = w * 3 >> 1;
                            channel[c] =
                                std::min(255, ((((colour * boosted) >> 8) * e) + (256 - e) * colour) >> 16);
                        }
                        else
                        {
                            channel[c] = colour >> 8;
                        }
                    }
                    out[column] = MP_packARGBClamped(channel[0], channel[1], channel[2]);
                }
            }
        });
    return MP_SUCCESS;
}

// Looks into a panorama that spans the full circle across its width and pole to pole over its
// height. Each pixel's view ray is turned into a longitude and latitude. As that is costly, it is
// done at block corners where the mapping is smooth and at each pixel elsewhere.
void MP_UI_CalcPanoramaView(float yaw, float pitch, float zoom, int dstWidth, int dstHeight, int dstStride,
                            int srcWidth, int srcHeight, const uint16_t* src, uint32_t* dst)
{
    // Written as a negated comparison so that a zoom that is not a number is rejected along with
    // zero and negative ones.
    if (src == nullptr || dst == nullptr || dstWidth <= 0 || dstHeight <= 0 || srcWidth <= 0 ||
        srcHeight <= 0 || !(zoom > 0.0f))
        return;
    const float sa = std::sin(yaw);
    const float ca = std::cos(yaw);
    const float sb = std::sin(pitch);
    const float cb = std::cos(pitch);
    // Right, down and forward axes of the view, at right angles to each other. With yaw and pitch
    // 0 they are +x, -y and +z; a growing yaw moves the view left in the source, a growing pitch
    // moves it down.
    const Vec3 U{ca, 0.0f, sa};
    const Vec3 V{sa * sb, -cb, -ca * sb};
    const Vec3 F{-sa * cb, -sb, ca * cb};
    auto ray = [&](float u, float v)
    {
        return Vec3{u * U.x + v * V.x + 0.7f * F.x, u * U.y + v * V.y + 0.7f * F.y,
                    u * U.z + v * V.z + 0.7f * F.z};
    };
    // The window lies 0.7 in front of the eye, so zoom 1 spans about 110 degrees across. It is
    // twice as wide as high whatever the destination's proportions are.
    const float halfWidth = 1.0f / zoom;
    const float halfHeight = 0.5f / zoom;
    const Vec3 topLeft = ray(-halfWidth, -halfHeight);
    const Vec3 topRight = ray(halfWidth, -halfHeight);
    const Vec3 bottomLeft = ray(-halfWidth, halfHeight);
    const Vec3 bottomRight = ray(halfWidth, halfHeight);
    const float sw = static_cast<float>(srcWidth);
    const float sh = static_cast<float>(srcHeight);

    // The window is flat, so blending its corner rays gives the exact ray of a pixel, also for
    // columns and rows past the edge.
    auto pixelRay = [&](int c, int r)
    {
        const float wx = static_cast<float>(c) / static_cast<float>(dstWidth);
        const float wy = static_cast<float>(r) / static_cast<float>(dstHeight);
        return lerpVec3(lerpVec3(topLeft, topRight, wx), lerpVec3(bottomLeft, bottomRight, wx), wy);
    };
    struct Position
    {
        float x, y;
    };
    auto sourcePosition = [&](const Vec3& d)
    {
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Rounding can carry the quotient slightly past 1, where asin has no result. The length
        // itself cannot be zero, since the window keeps its distance from the eye.
        const float elevation = std::clamp(d.y / length, -1.0f, 1.0f);
        // Straight ahead at yaw 0 the ray is (0, 0, 0.7): atan2 gives a quarter turn, so x is a
        // quarter of the width and y half the height.
        return Position{sw * (0.5f - std::atan2(d.z, d.x) / (2.0f * std::numbers::pi_v<float>)),
                        sh * (0.5f - std::asin(elevation) / std::numbers::pi_v<float>)};
    };
    const int block = dstWidth >= 1600 ? 32 : 16;
    const float fb = static_cast<float>(block);

    MP_runDisplayBands(
        0, dstHeight,
        [&](int bandFirst, int bandEnd)
        {
            for (int by = bandFirst; by < bandEnd; by += block)
            {
                const int rowEnd = std::min(by + block, bandEnd);
                for (int bx = 0; bx < dstWidth; bx += block)
                {
                    const int columnEnd = std::min(bx + block, dstWidth);
                    // The corners sit a full block apart even if the block is cut at the right
                    // edge or the band's end, because the steps below divide by the full block
                    // size.
                    const Position p00 = sourcePosition(pixelRay(bx, by));
                    const Position p10 = sourcePosition(pixelRay(bx + block, by));
                    const Position p01 = sourcePosition(pixelRay(bx, by + block));
                    const Position p11 = sourcePosition(pixelRay(bx + block, by + block));
                    const float minX = std::min({p00.x, p10.x, p01.x, p11.x});
                    const float maxX = std::max({p00.x, p10.x, p01.x, p11.x});
                    auto inBand = [&](float y) { return y > 0.05f * sh && y < 0.95f * sh; };
                    // Corners half the width or more apart mean that the block crosses the seam,
                    // where x jumps from one side to the other. Near the poles x changes too fast
                    // for straight steps, so the outer 5 percent at top and bottom are left out as
                    // well.
                    const bool fast = maxX - minX < sw * 0.5f && inBand(p00.y) && inBand(p10.y) &&
                                      inBand(p01.y) && inBand(p11.y);
                    if (fast)
                    {
                        // Away from the seam and the poles the mapping is smooth enough to
                        // step linearly through the block.
                        const Position columnStep{(p10.x - p00.x) / fb, (p10.y - p00.y) / fb};
                        const Position rowStep{(p01.x - p00.x) / fb, (p01.y - p00.y) / fb};
                        Position rowStart = p00;
                        for (int r = by; r < rowEnd; ++r)
                        {
                            Position p = rowStart;
                            uint32_t* out = dst + static_cast<std::ptrdiff_t>(r) * dstStride;
                            for (int c = bx; c < columnEnd; ++c)
                            {
                                // The stepped position is only an approximation, so it is clamped
                                // before it becomes an index.
                                const int ix = MP_truncClamped(p.x, 0, srcWidth - 1);
                                const int iy = MP_truncClamped(p.y, 0, srcHeight - 1);
                                const uint16_t* s =
                                    src + (static_cast<std::ptrdiff_t>(iy) * srcWidth + ix) * 3;
                                out[c] = ((s[0] >> 8) << 16) | ((s[1] >> 8) << 8) | (s[2] >> 8);
                                p.x += columnStep.x;
                                p.y += columnStep.y;
                            }
                            rowStart.x += rowStep.x;
                            rowStart.y += rowStep.y;
                        }
                        continue;
                    }
                    for (int r = by; r < rowEnd; ++r)
                    {
                        uint32_t* out = dst + static_cast<std::ptrdiff_t>(r) * dstStride;
                        for (int c = bx; c < columnEnd; ++c)
                        {
                            const Position p = sourcePosition(pixelRay(c, r));
                            const MP_float3 v = MP_getPixelRGB16Seamless(p.x, p.y, srcWidth, srcHeight, src);
                            out[c] = MP_packARGB(static_cast<int>(v.r * 65535.0f) >> 8,
                                                 static_cast<int>(v.g * 65535.0f) >> 8,
                                                 static_cast<int>(v.b * 65535.0f) >> 8);
                        }
                    }
                }
            }
        },
        32);
}
