/*
 * Renders tool views and thumbnails into caller-owned display buffers. Most of the drawing follows
 * one path: fit the source into the destination at its aspect ratio, paint what lies outside with
 * the view background, then fill the fitted rows in parallel bands, with a small function giving
 * the colour of one pixel. Bands write separate rows and read only shared input, so they need no
 * locks, and a call returns after its bands have finished. The thumbnail strip is instead composed
 * in 16-bit work buffers and converted to display pixels in its last step. The text shadow alone
 * changes a 16-bit image in place.
 */
#include "engine/operators/display/MP_ToolViews.h"

#include <algorithm>
#include <cstring>

#include "engine/MP_Blend.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Params.h"
#include "engine/MP_Resample.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_Spline.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/display/MP_DisplayConvert.h"
#include "engine/operators/display/MP_DisplayFrame.h"

namespace
{

// Rounds halves away from zero.
int nearestAwayFromZero(float v)
{
    // The cast truncates toward zero, so the half has to carry the sign of v: 2.5 becomes 3 and
    // -2.5 becomes -3.
    return v >= 0.0f ? static_cast<int>(v + 0.5f) : static_cast<int>(v - 0.5f);
}

// The greyed and darkened colour of a pixel outside the crop: 16..143.
uint32_t cropShade(const uint16_t* p)
{
    // Weighted mean of the three high bytes with green counted twice; the weights add up to 4,
    // hence the shift by 2, and g stays within 0..255.
    const int g = (((p[0] >> 8) + 2 * (p[1] >> 8) + (p[2] >> 8)) >> 2);
    // Halves the contrast and lifts black, so shaded areas stay readable: g = 0 gives 16 and g =
    // 255 gives 143.
    const int v = (g + 32) >> 1;
    return MP_packARGB(v, v, v);
}

// A 16-bit sample; the final conversion keeps its high byte, so it shows as grey 46.
constexpr uint16_t kStripGrey = 0x2E00;
// The geometry view's own block holds the sets it shows in its first row.
constexpr int kGeometryViewRow = 0;

// Walks the fitted rectangle's rows in bands; pixel(c, row, x, y, sx, sy) gives the
// colour of fitted column c and row `row` (destination x, y), read at the source
// position (c x srcWidth / (rw + 1), row x srcHeight / (rh + 1)).
template <typename Pixel>
void drawFittedSamples(uint32_t* dst, int dstWidth, const MP_FitRect& r, int srcWidth, int srcHeight,
                       Pixel&& pixel)
{
    const int rw = r.width();
    const int rh = r.height();
    // The bands call pixel from several threads at once, so it may only read what it captures.
    // Capturing by reference is fine because the runner waits for its bands before it returns. An
    // empty rectangle starts no band.
    MP_runDisplayBands(r.y0, r.y1,
                       [&](int first, int end)
                       {
                           for (int y = first; y < end; ++y)
                           {
                               const int row = y - r.y0;
                               // Dividing by rh + 1 keeps the position below the last source row's
                               // end: with srcHeight 200 and rh 99, the last row 98 reads at 98 x
                               // 200 / 100 = 196. Columns follow the same rule.
                               const float sy = static_cast<float>(row) * static_cast<float>(srcHeight) /
                                                static_cast<float>(rh + 1);
                               uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstWidth;
                               for (int c = 0; c < rw; ++c)
                               {
                                   const float sx = static_cast<float>(c) * static_cast<float>(srcWidth) /
                                                    static_cast<float>(rw + 1);
                                   const int x = r.x0 + c;
                                   out[x] = pixel(c, row, x, y, sx, sy);
                               }
                           }
                       });
}

} // namespace

// Forwards to the preview renderer with the gamma switch at 0, so the pixels are the plain high
// bytes of the samples and the argument rules are those of the preview.
void MP_UI_CalcBenchmarkView(float dstWidth, float dstHeight, float dstStride, float srcStride, float unused,
                             float x0, float y0, float x1, float y1, const uint16_t* src, uint32_t* dst)
{
    MP_UI_CalcPreviewARGB32(dstWidth, dstHeight, dstStride, srcStride, unused, x0, y0, x1, y1, src, dst, 0);
}

// Draws two single-channel maps as one grey picture through the shared window walk. Both maps are
// indexed by pixel, not by pixel x 3, and must have the same stride.
void MP_UI_CalcExposureMapView(float dstWidth, float dstHeight, float dstStride, float srcStride, float,
                               float x0, float y0, float x1, float y1, const uint16_t* weight,
                               const int16_t* ghost, uint32_t* dst)
{
    // The negated comparisons also turn away NaN sizes, which a test for <= 0 would let through to
    // the float-to-int conversions.
    if (weight == nullptr || ghost == nullptr || dst == nullptr || !(dstWidth > 0.0f) || !(dstHeight > 0.0f))
        return;
    MP_drawNearestWindow(dstWidth, dstHeight, dstStride, srcStride, x0, y0, x1, y1, dst,
                         [weight, ghost](std::ptrdiff_t i)
                         {
                             // The ghost value is signed while the table starts at index 0, so
                             // adding 32768 maps -32768..32767 onto entries 0..65535.
                             const int curve = g_asSignedCurveLUT[ghost[i] + 32768];
                             // The curve value counts twice, and the sum can leave the 16-bit
                             // range on either side, so it is limited after the shift. Weight
                             // 20000 with curve 5000 gives 30000 >> 8 = 117; a negative sum gives
                             // black.
                             const int grey = std::clamp((weight[i] + 2 * curve) >> 8, 0, 255);
                             return MP_packARGB(grey, grey, grey);
                         });
}

// Serves two uses: drawing the crop view, and only measuring where the picture would lie. Without
// a source or destination it returns 0 and sets the outputs it was given to -1; otherwise it
// returns 1.
int MP_UI_CalcCropView(int dstWidth, int dstHeight, uint32_t* dst, int srcWidth, int srcHeight,
                       const uint16_t* src, float cropLeft, float cropTop, float cropRight, float cropBottom,
                       float* fitX0, float* fitY0, float* fitX1, float* fitY1)
{
    if (dst == nullptr || src == nullptr)
    {
        for (float* r : {fitX0, fitY0, fitX1, fitY1})
            if (r != nullptr) *r = -1.0f;
        return 0;
    }
    // A caller that passes the first three outputs only wants the rectangle, so dst is left
    // untouched, although it must still be non-null. With one of those three missing, the view is
    // drawn.
    const bool draw = fitX0 == nullptr || fitY0 == nullptr || fitX1 == nullptr;
    if (draw)
        std::fill(dst, dst + static_cast<std::ptrdiff_t>(dstWidth) * dstHeight, MP_viewBackgroundPixel());
    const MP_FitRect r = MP_calcFitRect(dstWidth, dstHeight, srcWidth, srcHeight);
    const int rw = r.width();
    const int rh = r.height();
    if (draw)
    {
        // The crop edges are exclusive, so an edge that has crossed the middle moves one pixel
        // outward to keep a tiny crop visible. With rw = 101 and both cropLeft and cropRight at
        // 0.5, left is 50 - 1 = 49 and right is 50 + 1 = 51 (relative to r.x0), which leaves
        // column 50 in full colour.
        const int left =
            r.x0 + nearestAwayFromZero(static_cast<float>(rw - 1) * cropLeft) - (cropLeft >= 0.5f);
        const int top = r.y0 + nearestAwayFromZero(static_cast<float>(rh - 1) * cropTop) - (cropTop >= 0.5f);
        const int right =
            r.x0 + nearestAwayFromZero(static_cast<float>(rw - 1) * cropRight) + (cropRight <= 0.5f);
        const int bottom =
            r.y0 + nearestAwayFromZero(static_cast<float>(rh - 1) * cropBottom) + (cropBottom <= 0.5f);
        MP_runDisplayBands(
            r.y0, r.y1,
            [&](int first, int end)
            {
                for (int y = first; y < end; ++y)
                {
                    // The fraction is taken first and stays below 1, so the row stays inside the
                    // source: srcHeight 1024 with rh 256 maps the last row 255 to 1020. No
                    // division by zero arises, as a rectangle without rows starts no band.
                    const int sy = static_cast<int>(static_cast<float>(srcHeight) *
                                                    (static_cast<float>(y - r.y0) / static_cast<float>(rh)));
                    const uint16_t* sourceRow = src + static_cast<std::ptrdiff_t>(sy) * srcWidth * 3;
                    uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstWidth;
                    const bool rowInside = top < y && y < bottom;
                    for (int i = 0; i < rw; ++i)
                    {
                        const int x = r.x0 + i;
                        const int sx = static_cast<int>(static_cast<float>(srcWidth) *
                                                        (static_cast<float>(i) / static_cast<float>(rw)));
                        const uint16_t* p = sourceRow + sx * 3;
                        // Strict comparisons on both axes: the pixels lying on the crop edges
                        // themselves are shaded, and only those between them keep their colour.
                        out[x] = rowInside && left < x && x < right ? MP_packARGBFromRGB48(p[0], p[1], p[2])
                                                                    : cropShade(p);
                    }
                }
            });
    }
    // Runs in both uses, so a drawing call can still collect the outputs it did pass.
    MP_reportFitRect(static_cast<float>(r.x0), static_cast<float>(r.y0), static_cast<float>(r.x1),
                     static_cast<float>(r.y1), dstWidth, dstHeight, fitX0, fitY0, fitX1, fitY1);
    return 1;
}

// Darkens the target around the text so that it stands out. The text and mask bounds are in target
// coordinates, while the mask's own pixels count from (maskLeft, maskTop). The darkening of a
// pixel grows with the share of text pixels in the mask window around it.
void MP_UI_PaintTextShadow(uint16_t* target, const uint16_t* mask, int targetWidth, int maskWidth,
                           int maskHeight, int textLeft, int textRight, int textTop, int textBottom,
                           int maskLeft, int maskRight, int maskTop, int maskBottom)
{
    if (target == nullptr || mask == nullptr || maskWidth <= 0 || maskHeight <= 0) return;
    constexpr int kReach = 5;
    // The mask never reaches beyond its own pixels or the target's columns.
    maskRight = std::min(maskRight, maskLeft + maskWidth);
    maskBottom = std::min(maskBottom, maskTop + maskHeight);
    // The text box is widened by the reach, since pixels farther out have no text in their window
    // and would keep their value anyway.
    const int x0 = std::max(std::clamp(textLeft - kReach, maskLeft, maskRight), 0);
    const int x1 = std::min(std::clamp(textRight + kReach, maskLeft, maskRight), targetWidth);
    const int y0 = std::max(std::clamp(textTop - kReach, maskTop, maskBottom), 0);
    const int y1 = std::clamp(textBottom + kReach, maskTop, maskBottom);
    // The mask has three samples per pixel, but only the first one decides.
    auto isText = [&](int mx, int my)
    { return mask[(static_cast<std::ptrdiff_t>(my) * maskWidth + mx) * 3] != 0; };
    MP_runDisplayBands(y0, y1,
                       [&](int first, int end)
                       {
                           for (int y = first; y < end; ++y)
                           {
                               const int my = y - maskTop;
                               // The window is cut at the mask's borders, so it covers 11 rows in
                               // the middle of the mask and 6 at its first row.
                               const int wy0 = std::max(my - kReach, 0);
                               const int wy1 = std::min(my + kReach, maskHeight - 1);
                               for (int x = x0; x < x1; ++x)
                               {
                                   const int mx = x - maskLeft;
                                   // Text pixels keep their value; only their surroundings are
                                   // darkened.
                                   if (isText(mx, my)) continue;
                                   const int wx0 = std::max(mx - kReach, 0);
                                   const int wx1 = std::min(mx + kReach, maskWidth - 1);
                                   // Counts the pixels really inside the cut window, at most 121,
                                   // so the text share is not diluted near a mask border.
                                   const int a = (wx1 - wx0 + 1) * (wy1 - wy0 + 1);
                                   if (a <= 0) continue;
                                   int n = 0;
                                   for (int wy = wy0; wy <= wy1; ++wy)
                                       for (int wx = wx0; wx <= wx1; ++wx)
                                           n += isText(wx, wy);
                                   // The factor is the text-free share in 1/256 steps. Without
                                   // text it is 256 and the shift below gives the sample back
                                   // unchanged. With 60 text pixels of 121 it is trunc(61 / 121 x
                                   // 256) = 129, which turns a sample of 40000 into 20156.
                                   const int f = static_cast<int>(static_cast<float>(a - n) /
                                                                  static_cast<float>(a) * 256.0f);
                                   uint16_t* p =
                                       target + (static_cast<std::ptrdiff_t>(y) * targetWidth + x) * 3;
                                   for (int c = 0; c < 3; ++c)
                                       p[c] = static_cast<uint16_t>((p[c] * f) >> 8);
                               }
                           }
                       });
}

// Reports the whole-pixel fit as fractions of the destination without drawing, from the same
// calculation the drawing functions use, so the two agree.
int MP_UI_CalcCompareFitRect(int dstWidth, int dstHeight, int srcWidth, int srcHeight, float* fitX0,
                             float* fitY0, float* fitX1, float* fitY1)
{
    const MP_FitRect r = MP_calcFitRect(dstWidth, dstHeight, srcWidth, srcHeight);
    MP_reportFitRect(static_cast<float>(r.x0), static_cast<float>(r.y0), static_cast<float>(r.x1),
                     static_cast<float>(r.y1), dstWidth, dstHeight, fitX0, fitY0, fitX1, fitY1);
    return 1;
}

// The same kind of fit in floating point: the edges are not rounded to whole pixels before they
// are reported as fractions of the destination.
int MP_UI_CalcGeometryFitRect(int dstWidth, int dstHeight, int srcWidth, int srcHeight, float* fitX0,
                              float* fitY0, float* fitX1, float* fitY1)
{
    const float dw = static_cast<float>(dstWidth);
    const float dh = static_cast<float>(dstHeight);
    const float sw = static_cast<float>(srcWidth);
    const float sh = static_cast<float>(srcHeight);
    float x0 = 0.0f, y0 = 0.0f, x1 = dw, y1 = dh;
    // The picture's width when it fills the full height. If that fits, including an exact tie, the
    // bars go left and right; otherwise the width is filled and the bars go above and below.
    // Source 1000 x 500 in 800 x 600 gives l = 1200, so h = 400, y0 = 100 and y1 = 500.
    const float l = sw * dh / sh;
    if (l <= dw)
    {
        x0 = std::max((dw - l) * 0.5f, 0.0f);
        x1 = l + x0;
    }
    else
    {
        const float h = sh * dw / sw;
        y0 = (dh - h) * 0.5f;
        y1 = h + y0;
    }
    x0 = std::max(x0, 0.0f);
    y0 = std::max(y0, 0.0f);
    x1 = std::max(x1, 0.0f);
    y1 = std::max(y1, 0.0f);
    MP_reportFitRect(x0, y0, x1, y1, dstWidth, dstHeight, fitX0, fitY0, fitX1, fitY1);
    return 1;
}

// Shows the source with the opacity of a set of geometry parameters laid over it. It returns 0 and
// leaves dst untouched while a calculation is active or a buffer is missing.
int MP_UI_CalcGeometryView(int dstWidth, int dstHeight, uint32_t* dst, int srcWidth, int srcHeight,
                           const uint16_t* src, const int* geometryData, int geometryCount, float opacity)
{
    if (MP_UI_GetCalculationActive() != 0 || dst == nullptr || src == nullptr) return 0;
    const MP_FitRect r = MP_calcFitRect(dstWidth, dstHeight, srcWidth, srcHeight);
    MP_paintOutsideRect(dst, dstWidth, dstHeight, dstWidth, r, MP_viewBackgroundPixel());
    const int rw = r.width();
    const int rh = r.height();

    // A zeroed parameter block of this call's own: the geometry is prepared in it, without writing
    // the caller's geometryData.
    MP_Params block{};
    MP_Params* params = &block;
    const bool overlay = geometryData != nullptr && geometryCount > 0;
    if (overlay)
    {
        // Limits the copy to the maximum number of sets; a shorter list leaves the remaining
        // entries zero.
        const int words = std::min(geometryCount, MP_MAX_PARAMETERSETS);
        std::memcpy(params->p[kGeometryViewRow], geometryData,
                    static_cast<std::size_t>(words) * sizeof(std::int32_t));
        // Must follow the copy and use the fitted size, because the opacity is later asked for in
        // fitted columns and rows, not in source pixels.
        MP_prepareGeometrySets(rw, rh, kGeometryViewRow, params);
    }
    // The block started at zero and the copy fills only its set row, so this is non-zero only if
    // the preparation found geometry to apply.
    const bool geometryInUse = params->geometry_needed != 0;
    // Opacity as a weight of 0..256; the full 256 lets 256 - u reach 0, so the picture can vanish
    // completely behind the overlay.
    const int u = static_cast<int>(MP_clampf(opacity, 0.0f, 1.0f) * 256.0f);

    drawFittedSamples(dst, dstWidth, r, srcWidth, srcHeight,
                      [&](int c, int row, int, int, float sx, float sy)
                      {
                          int s[3];
                          MP_sampleRGB16BilinearClamp(sx, sy, srcWidth, srcHeight, src, &s[0], &s[1], &s[2]);
                          if (!overlay) return MP_packARGBFromRGB48(s[0], s[1], s[2]);
                          // The mix below with an overlay level of zero: the picture only gets
                          // darker as the opacity rises.
                          if (!geometryInUse)
                              return MP_packARGB((s[0] * (256 - u)) >> 17, (s[1] * (256 - u)) >> 17,
                                                 (s[2] * (256 - u)) >> 17);
                          const float f =
                              MP_calcGeometryMethodOpacity(c, row, rw, rh, kGeometryViewRow, params);
                          // Mixes the mask level and the sample with weights u and 256 - u. The
                          // shift by 17 removes the weight (8 bits), reduces 16 bits to 8 and
                          // halves the result, so the brightest value is 127. With u = 128, f = 1
                          // and a sample of 20000, it gives (8388480 + 2560000) >> 17 = 83. The
                          // sums stay below 2^24.
                          const int level = u * static_cast<int>(f * 65535.0f);
                          return MP_packARGB((level + (256 - u) * s[0]) >> 17,
                                             (level + (256 - u) * s[1]) >> 17,
                                             (level + (256 - u) * s[2]) >> 17);
                      });
    return 1;
}

// Draws a loaded texture in a way that depends on its attribute. Returns 0 for a slot out of
// range, a missing destination or a slot without data.
int MP_UI_CalcTextureSlotThumbnail(int dstWidth, int dstHeight, uint32_t* dst, int slot)
{
    if (slot < 0 || slot >= MP_MAX_TEXTURES || dst == nullptr) return 0;
    const uint16_t* data = MP_UI_GetTextureData(slot);
    if (data == nullptr) return 0;
    const int tw = MP_UI_GetTextureWidth(slot);
    const int th = MP_UI_GetTextureHeight(slot);
    // Three bytes per pixel means 8-bit samples; any other value is read as 16-bit. The same
    // pointer serves both, viewed as bytes for the first case.
    const bool bytes3 = MP_UI_GetTextureBytesPerPixel(slot) == 3;
    const int kind = MP_UI_GetTextureAttribute(slot);
    const auto* data8 = reinterpret_cast<const uint8_t*>(data);

    const MP_FitRect r = MP_calcFitRect(dstWidth, dstHeight, tw, th);
    MP_paintOutsideRect(dst, dstWidth, dstHeight, dstWidth, r, MP_viewBackgroundPixel());
    // An unknown attribute still counts as success, but only the surroundings have been painted;
    // the fitted area keeps its old pixels.
    if (kind < 0 || kind > 3) return 1;
    // Hides the sample depth from the code below, which treats the results as 16-bit values in
    // both cases.
    auto nearest = [&](float x, float y, int* s)
    {
        if (bytes3)
            MP_getPixelRGB8Clip(x, y, tw, th, data8, &s[0], &s[1], &s[2]);
        else
            MP_getPixelRGB16Clip(x, y, tw, th, data, &s[0], &s[1], &s[2]);
    };
    drawFittedSamples(dst, dstWidth, r, tw, th,
                      [&](int, int, int x, int y, float sx, float sy)
                      {
                          // Only the green channel is read here, with bilinear smoothing, and
                          // shown as grey; the other kinds take the nearest pixel.
                          if (kind == 0)
                          {
                              const int v = bytes3 ? MP_sampleRGB8GreenBilinear(sx, sy, tw, th, data8)
                                                   : MP_sampleRGB16GreenBilinear(sx, sy, tw, th, data);
                              return MP_packARGB(v >> 8, v >> 8, v >> 8);
                          }
                          int s[3];
                          nearest(sx, sy, s);
                          // Adds half the range before halving, which gives a pale picture of low
                          // contrast: 0 shows as 63 and 65535 as 191.
                          if (kind == 2)
                              return MP_packARGB((s[0] + 32767) >> 9, (s[1] + 32767) >> 9,
                                                 (s[2] + 32767) >> 9);
                          if (kind == 3)
                          {
                              // The mean of the first two channels as a byte: the sum of two
                              // 16-bit values needs one shift more than a single sample, and 65535
                              // twice gives 255.
                              const int grey = (s[0] + s[1]) >> 9;
                              return MP_packARGB(grey, grey, grey);
                          }
                          // Above 65279 means a high byte of 255, so red and blue may vary in
                          // their low byte, while green has to be exactly 0. Nearest sampling
                          // matters for this test, as smoothing would blend the key with its
                          // neighbours.
                          if (s[0] > 65279 && s[1] == 0 && s[2] > 65279)
                          {
                              // The transparent key colour shows as a checkerboard.
                              const bool bright = ((x >> 3) & 1) != ((y >> 3) & 1);
                              const int grey = (bright ? 0x4F00 : 0x2F00) >> 8;
                              return MP_packARGB(grey, grey, grey);
                          }
                          return MP_packARGBFromRGB48(s[0], s[1], s[2]);
                      });
    return 1;
}

// Clears a view to the background with a vertical centre line. Pixels between width and stride are
// not touched.
int MP_UI_FillARGB32(uint32_t* dst, int width, int height, int stride)
{
    if (dst == nullptr) return MP_ZEROPOINTER;
    const uint32_t background = MP_viewBackgroundPixel();
    const uint32_t centre = MP_mixWithBrightCurveColor(background);
    for (int y = 0; y < height; ++y)
    {
        uint32_t* row = dst + static_cast<std::ptrdiff_t>(y) * stride;
        // The limit keeps a negative width from making a range that ends before it starts; the
        // centre line has its own check for the same reason.
        std::fill(row, row + std::max(width, 0), background);
        if (width > 0) row[width / 2] = centre;
    }
    return MP_SUCCESS;
}

// Keeps the high byte of each sample in the same channel order, into rows without padding. A null
// pointer or an empty size changes nothing.
void MP_MT_ConvertRGB48ToRGB24(int width, int height, const uint16_t* src, uint8_t* dst)
{
    if (src == nullptr || dst == nullptr || width <= 0 || height <= 0) return;
    MP_runDisplayBands(0, height,
                       [&](int first, int end)
                       {
                           // The band is handled as one run of samples, which works because both
                           // images have their rows back to back. The offsets are widened before
                           // multiplying so that large images do not overflow an int.
                           const std::ptrdiff_t from = static_cast<std::ptrdiff_t>(first) * width * 3;
                           const std::ptrdiff_t to = static_cast<std::ptrdiff_t>(end) * width * 3;
                           for (std::ptrdiff_t i = from; i < to; ++i)
                               dst[i] = static_cast<uint8_t>(src[i] >> 8);
                       });
}

// Builds a film strip: thumbnails spread evenly from the left to the right edge, each showing the
// frame, or with blend the mix of two frames, that belongs to its left edge. A failure returns its
// code before dst is written.
int MP_UI_CalcThumbnailStrip(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int frameCount,
                             const uint16_t* const* frames, uint32_t* dst, bool blend)
{
    if (dst == nullptr || frames == nullptr || frameCount < 1 || frameHeight <= 0 || stripWidth <= 0 ||
        stripHeight <= 0)
        return MP_ZEROPOINTER;
    for (int i = 0; i < frameCount; ++i)
        if (frames[i] == nullptr) return MP_ZEROPOINTER;
    // Thumbnail width at full strip height, keeping the frame's aspect ratio.
    const int w = static_cast<int>(static_cast<float>(stripHeight) * static_cast<float>(frameWidth) /
                                   static_cast<float>(frameHeight));
    const std::int64_t frameSamples = std::int64_t(w) * stripHeight * 3;
    MP_WorkBuffer<uint16_t> strip(std::int64_t(stripWidth) * stripHeight * 3);
    MP_WorkBuffer<uint16_t> first(frameSamples);
    MP_WorkBuffer<uint16_t> second(frameSamples);
    if (!strip || !first || !second) return MP_OUTOFMEMORY;

    // This grey stays visible in the gaps between thumbnails.
    std::fill(strip.get(), strip.get() + std::int64_t(stripWidth) * stripHeight * 3, kStripGrey);
    // As many whole thumbnails as fit, but at least one, which is then cut at the right edge if it
    // is wider than the strip.
    const int count = stripWidth / w >= 2 ? stripWidth / w : 1;
    // At least 1, so that a single thumbnail does not divide by zero and lands at offset 0.
    const float lastThumbnail = static_cast<float>(std::max(count - 1, 1));
    auto resample = [&](int frame, uint16_t* out)
    {
        return MP_MT_ResampleRGB16Rect(
            static_cast<float>(w), static_cast<float>(stripHeight), static_cast<float>(w),
            static_cast<float>(frameWidth), static_cast<float>(frameHeight), 0.0f, 0.0f,
            static_cast<float>(frameWidth), static_cast<float>(frameHeight), frames[frame], out);
    };
    for (int j = 0; j < count; ++j)
    {
        // The first thumbnail starts at 0 and the last ends at the strip's right edge. With
        // stripWidth 1000 and w = 300, the three offsets are 0, 350 and 700, with gaps of 50
        // columns.
        const int o =
            static_cast<int>(static_cast<float>(stripWidth - w) * (static_cast<float>(j) / lastThumbnail));
        if (!blend)
        {
            // The frame follows from the offset, not from the thumbnail's number: with 10 frames,
            // offset 700 of 1000 shows frame 7.
            const int frame =
                std::clamp(static_cast<int>(static_cast<float>(frameCount) * static_cast<float>(o) /
                                            static_cast<float>(stripWidth)),
                           0, frameCount - 1);
            if (const int resampled = resample(frame, first.get()); resampled != MP_SUCCESS) return resampled;
        }
        else
        {
            // A fractional frame position: with 10 frames, offset 350 of 1000 gives 9 x 0.35 =
            // 3.15, so frame 3 is mixed with frame 4 at a weight of trunc(0.15 x 256) = 38 of 256.
            const float t = static_cast<float>(std::max(frameCount - 1, 1)) * static_cast<float>(o) /
                            static_cast<float>(stripWidth);
            const int whole = static_cast<int>(t);
            const int weight = static_cast<int>((t - static_cast<float>(whole)) * 256.0f);
            const int a = std::clamp(whole, 0, frameCount - 1);
            // At the end of the list, or with a single frame, both indices meet on the last frame,
            // which is then mixed with itself.
            const int b = std::clamp(whole + 1, 0, frameCount - 1);
            if (const int resampled = resample(a, first.get()); resampled != MP_SUCCESS) return resampled;
            if (const int resampled = resample(b, second.get()); resampled != MP_SUCCESS) return resampled;
            uint16_t* pa = first.get();
            const uint16_t* pb = second.get();
            // Mixed in place, so that in both modes the finished thumbnail lies in first, where
            // the copy below reads it.
            for (std::int64_t i = 0; i < frameSamples; ++i)
                pa[i] = static_cast<uint16_t>((weight * pb[i] + (256 - weight) * pa[i]) >> 8);
        }
        const int x0 = std::max(o, 0);
        const int x1 = std::min(o + w, stripWidth);
        for (int y = 0; y < stripHeight && x1 > x0; ++y)
        {
            // Skips the thumbnail columns that fall left of the strip; the columns beyond its
            // right edge are left out by x1.
            const uint16_t* in = first.get() + (std::int64_t(y) * w + (x0 - o)) * 3;
            uint16_t* out = strip.get() + (std::int64_t(y) * stripWidth + x0) * 3;
            std::copy(in, in + (x1 - x0) * 3, out);
        }
    }

    // Perforation along both edges: rows 0-2 and 6 closed, rows 3-5 with a hole where
    // the column modulo 8 is 2..5.
    for (int edgeRow = 0; edgeRow < 7; ++edgeRow)
    {
        // The bottom edge mirrors the top one. It is done after the thumbnails, because the closed
        // parts have to cover them.
        for (int y : {edgeRow, stripHeight - 1 - edgeRow})
        {
            // A strip lower than 7 rows has no such row, and both edges may then meet on the same
            // rows.
            if (y < 0 || y >= stripHeight) continue;
            uint16_t* row = strip.get() + std::int64_t(y) * stripWidth * 3;
            const bool holes = edgeRow >= 3 && edgeRow <= 5;
            for (int x = 0; x < stripWidth; ++x)
            {
                // A hole is left as it is, so the picture beneath shows through: columns 2..5,
                // 10..13 and so on.
                if (holes && (x % 8) >= 2 && (x % 8) <= 5) continue;
                row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = kStripGrey;
            }
        }
    }
    // Returns only when its bands have finished, so the work buffers can be released afterwards.
    // The rows in dst are stripWidth pixels apart.
    MP_MT_ConvertRGB48ToARGB32(stripWidth, stripHeight, strip.get(), dst);
    return MP_SUCCESS;
}
