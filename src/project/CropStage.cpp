/*
 * Produces the picture for the image writer from a 16-bit RGB input. RunCropStage copies the whole
 * input into c and renders the caption into a crop-sized mask r. It then finds the caption's
 * bounding box and darkens c around it with a per-pixel shadow and an optional box. Finally it
 * writes the crop into r, blending caption pixels toward white. Once filled, r becomes the
 * result's owned picture, which a scaling step may replace. The shadow runs in row bands on worker
 * tasks that read one shared SShadowJob, each band writing only its own rows of the copy.
 */
#include "project/CropStage.h"

#include "engine/MP_Progress.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

namespace
{
// With this radius the window is 11 × 11 pixels wherever the mask edges do not clip it.
constexpr int kShadowRadius = 5;
// The largest side allowed for the QImage the caption is painted into.
constexpr int kMaxCaptionSide = 32767;

// Returns null instead of throwing when memory runs out; the size is width × height pixels of
// three 16-bit samples.
std::unique_ptr<std::uint16_t[]> allocatePicture(int width, int height)
{
    return std::unique_ptr<std::uint16_t[]>(new (std::nothrow)
                                                std::uint16_t[size_t(width) * size_t(height) * 3]);
}

// Shared by every band task, which only read it. It must outlive them, which
// MP_UI_PaintCaptionShadow ensures by waiting for all tasks before returning.
struct SShadowJob
{
    std::uint16_t* copy;
    const std::uint16_t* mask;
    int width, maskWidth, maskHeight;
    int left, right, x0, y0; // columns [left, right] of the picture; mask origin x0, y0
};

// Only the red sample is tested, since renderCaptionMask sets all three samples to 65535 together.
bool captionAt(const SShadowJob& job, int mx, int my)
{
    return job.mask[(size_t(my) * job.maskWidth + mx) * 3] != 0;
}

void shadowBand(const MP_MT_BandArgs& args)
{
    const SShadowJob& job = *static_cast<const SShadowJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
    {
        // Mask rows are offset by the crop's top y0; band rows lie inside the crop, so my stays
        // within the mask.
        const int my = y - job.y0;
        const int wy0 = std::max(my - kShadowRadius, 0),
                  wy1 = std::min(my + kShadowRadius, job.maskHeight - 1);
        for (int x = job.left; x <= job.right; ++x)
        {
            const int mx = x - job.x0;
            // Caption pixels keep their value; only their surroundings darken.
            if (captionAt(job, mx, my)) continue;
            const int wx0 = std::max(mx - kShadowRadius, 0),
                      wx1 = std::min(mx + kShadowRadius, job.maskWidth - 1);
            int k = 0;
            for (int wy = wy0; wy <= wy1; ++wy)
                for (int wx = wx0; wx <= wx1; ++wx)
                    k += captionAt(job, wx, wy) ? 1 : 0;
            if (k == 0) continue;
            const int n = (wx1 - wx0 + 1) * (wy1 - wy0 + 1);
            // Example: an unclipped window (n = 121) holding k = 30 caption pixels gives 256 × 91
            // / 121 = 192, so a sample of 40000 becomes 30000. The more caption nearby, the darker
            // the pixel.
            const unsigned factor = unsigned(256 * (n - k) / n);
            std::uint16_t* p = job.copy + (size_t(y) * job.width + x) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = std::uint16_t((p[c] * factor) >> 8);
        }
    }
}

// Prints milliseconds since start. RunCropStage passes one start to several steps, so those lines
// are cumulative.
void printStep(double start, const char* what)
{
    std::printf("%11.4f ms - %s\n", MP_TimerElapsedMs(start), what);
}

// Renders the caption into a black image no larger than the image type allows and
// marks every lit pixel white in the crop-sized mask.
void renderCaptionMask(const SCropStageData& data, std::uint16_t* mask, int cw, int ch)
{
    const double start = MP_TimerStart();
    // Halves both sides and doubles factor until the limits hold; a 40000 × 20000 crop becomes
    // 20000 × 10000 with factor 2.
    int iw = cw, ih = ch, factor = 1;
    while (iw > kMaxCaptionSide || ih > kMaxCaptionSide || double(iw) * double(iw) > 536870911.0)
    {
        iw /= 2;
        ih /= 2;
        factor *= 2;
    }
    // Keeps each side at least 1 after repeated halving of a thin crop.
    iw = std::max(iw, 1);
    ih = std::max(ih, 1);
    std::printf("QImage scaling Faktor: %d - %d,%d\n", factor, iw, ih);

    QImage caption(iw, ih, QImage::Format_RGB32);
    // If the image cannot be created, the mask stays all black and no caption appears.
    if (!caption.isNull())
    {
        caption.fill(QColor(0, 0, 0, 255));
        QPainter painter(&caption);
        if (data.paintSubtitle) data.paintSubtitle(painter);
        painter.end();
        // When factor > 1, each crop pixel samples the smaller image at its proportional position,
        // clamped to the last row and column.
        const float sx = float(iw) / float(cw), sy = float(ih) / float(ch);
        for (int y = 0; y < ch; ++y)
        {
            const int cy = factor == 1 ? y : int(float(y) * sy);
            const QRgb* line = reinterpret_cast<const QRgb*>(caption.constScanLine(std::min(cy, ih - 1)));
            for (int x = 0; x < cw; ++x)
            {
                const int cx = factor == 1 ? x : std::min(int(float(x) * sx), iw - 1);
                // Alpha is ignored. Any nonzero RGB counts as caption, so faint antialiased edges
                // are marked at full strength.
                if ((line[cx] & 0xFFFFFFu) == 0) continue;
                std::uint16_t* m = mask + (size_t(y) * cw + x) * 3;
                m[0] = m[1] = m[2] = 65535;
            }
        }
    }
    std::printf("CropData.strText=%s\n", data.strText.toLatin1().constData());
    printStep(start, "Paint subtitle to QImage");
}

void darkenBackground(std::uint16_t* copy, int width, int minX, int maxX, int minY, int maxY, int x0, int x1,
                      int y0, int y1)
{
    // The margin grows with the caption height: 60 pixels gives (60 / 6)^0.8 ≈ 6.3, so 6 + 1 = 7,
    // and it is never below 2.
    int margin = int(std::pow(float(maxY - minY) / 6.0f, 0.8f)) + 1;
    margin = std::max(margin, 2);
    int left = minX - margin, right = maxX + margin, top = minY - margin, bottom = maxY + margin;
    // Each of the four passes scales the rectangle's samples by 240/256, then grows the rectangle
    // by one pixel a side and reclamps it to the crop. The core is darkened four times (to about
    // 77%) and each outer ring one pass fewer, which softens the edge.
    for (int pass = 0; pass < 4; ++pass)
    {
        left = std::max(left, x0);
        right = std::min(right, x1 - 1);
        top = std::max(top, y0);
        bottom = std::min(bottom, y1 - 1);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
            {
                std::uint16_t* p = copy + (size_t(y) * width + x) * 3;
                for (int c = 0; c < 3; ++c)
                    p[c] = std::uint16_t((p[c] * 240u) >> 8);
            }
        --left;
        ++right;
        --top;
        ++bottom;
    }
}
} // namespace

void MP_UI_PaintCaptionShadow(std::uint16_t* copy, const std::uint16_t* mask, int width, int maskWidth,
                              int maskHeight, int minX, int maxX, int minY, int maxY, int x0, int x1, int y0,
                              int y1)
{
    if (copy == nullptr || mask == nullptr) return;
    // The caption box is grown by kShadowRadius and clipped to the crop. With no caption pixels,
    // minX starts at x1 and maxX at x0, so for a crop wider than 10 pixels the range is empty and
    // nothing is done.
    const int left = std::max(minX - kShadowRadius, x0), right = std::min(maxX + kShadowRadius, x1 - 1);
    const int top = std::max(minY - kShadowRadius, y0), bottom = std::min(maxY + kShadowRadius, y1 - 1);
    if (left > right || top > bottom) return;
    SShadowJob job{copy, mask, width, maskWidth, maskHeight, left, right, x0, y0};
    MP_MT_BandArgs args;
    args.job = &job;
    // Rows are counted from top, and each band's offsets are shifted back by top before its task
    // starts.
    const int rows = bottom - top + 1;
    MP_MT_ForEachSingleBand(rows, MP_thread_count,
                            [&](int b0, int b1)
                            {
                                MP_MT_BandArgs band = args;
                                band.y0 = top + b0;
                                band.y1 = top + b1;
                                MP_MT_StartTask(shadowBand, band);
                            });
    // Must wait for every band, since job and args live on this function's stack.
    MP_MT_WaitTasks();
}

SCropStageResult RunCropStage(const std::uint16_t* image, int width, int height, const SCropStageData& data)
{
    SCropStageResult result;
    // The result starts as the caller's picture, unchanged and unowned. It is returned as is when
    // the crop is empty or memory fails and no scaling applies.
    result.image = image;
    result.width = width;
    result.height = height;

    int x0 = 0, x1 = width, y0 = 0, y1 = height;
    if (data.mapCropRect) data.mapCropRect(width, height, x0, x1, y0, y1);
    const int cw = x1 - x0, ch = y1 - y0;
    if (cw > 0 && ch > 0)
    {
        // r is the crop-sized mask that later becomes the output; c is a full copy, so the shadow
        // never touches the caller's picture.
        auto r = allocatePicture(cw, ch);
        auto c = allocatePicture(width, height);
        if (!r || !c)
        {
            // After the message the stage goes on with the uncropped picture, which may still be
            // scaled.
            progressMessage(
                4,
                QCoreApplication::translate("HDRMainWindow",
                                            "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."),
                0);
        }
        else
        {
            // Zeroed because a black mask pixel means no caption.
            std::memset(r.get(), 0, size_t(cw) * ch * 6);
            std::memcpy(c.get(), image, size_t(width) * height * 6);
            const bool caption = !data.strText.isEmpty();
            if (caption) renderCaptionMask(data, r.get(), cw, ch);

            std::printf("Crop Dimension: %d,%d to %d,%d\n", width, height, cw, ch);
            double start = MP_TimerStart();
            if (caption)
            {
                // Starts inverted so the first caption pixel sets all four bounds; the bounds are
                // in whole-picture coordinates, not crop coordinates.
                int minX = x1, maxX = x0, minY = y1, maxY = y0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        if (r[(size_t(y - y0) * cw + (x - x0)) * 3] != 0)
                        {
                            minX = std::min(minX, x);
                            maxX = std::max(maxX, x);
                            minY = std::min(minY, y);
                            maxY = std::max(maxY, y);
                        }
                std::printf("%11.4f ms - Find minimum rectangle of Text (%d,%d)-(%d,%d)\n",
                            MP_TimerElapsedMs(start), minX, minY, maxX, maxY);
                MP_UI_PaintCaptionShadow(c.get(), r.get(), width, cw, ch, minX, maxX, minY, maxY, x0, x1, y0,
                                         y1);
                printStep(start, "Paint Text Shadows");
                if (data.bTextBackground)
                {
                    darkenBackground(c.get(), width, minX, maxX, minY, maxY, x0, x1, y0, y1);
                    printStep(start, "Paint Text Background");
                }
            }
            // Reuses r in place, each mask pixel being read before it is overwritten. Black mask
            // pixels take the copy's pixel. Caption pixels mix 76/256 of the picture with 180/256
            // of the white mask, so a black pixel becomes 46079 and a white one stays 65535.
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    std::uint16_t* m = r.get() + (size_t(y - y0) * cw + (x - x0)) * 3;
                    const std::uint16_t* p = c.get() + (size_t(y) * width + x) * 3;
                    if (m[0] == 0)
                        std::memcpy(m, p, 6);
                    else
                        for (int k = 0; k < 3; ++k)
                            m[k] = std::uint16_t((p[k] * 76u + m[k] * 180u) >> 8);
                }
            printStep(start, "Copy Text to Image");
            // result.image now points into owned, no longer at the caller's picture.
            result.owned = std::move(r);
            result.image = result.owned.get();
            result.width = cw;
            result.height = ch;
        }
    }

    const int tw = data.iScaleWidth, th = data.iScaleHeight;
    // A size of -1 or 0 on either side, or the current size, skips scaling.
    if (tw >= 1 && th >= 1 && (tw != result.width || th != result.height))
    {
        auto scaled = allocatePicture(tw, th);
        // A scaling that cannot have its memory leaves the picture at its size, as when
        // the scaled picture itself cannot be had.
        if (scaled && MP_MT_ResampleRGB16Rect(float(tw), float(th), float(tw), float(result.width),
                                              float(result.height), 0.0f, 0.0f, float(result.width),
                                              float(result.height), result.image, scaled.get()) == MP_SUCCESS)
        {
            // The resample has already read the crop buffer, so moving scaled into owned may free
            // it.
            result.owned = std::move(scaled);
            result.image = result.owned.get();
            result.width = tw;
            result.height = th;
        }
    }
    return result;
}
