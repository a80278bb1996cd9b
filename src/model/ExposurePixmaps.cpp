/*
 * Builds Qt pixmaps for display from exposure data: a preview picture from an RGB48 plane, a
 * histogram graph, and an exposure map from weight and ghost maps. Renderer function pointers
 * installed with SetDisplayRenderers do the pixel work, and each builder returns an empty pixmap
 * when its renderer is unset. Histograms and maps are drawn into the shared static
 * IExposure::s_pPreviewScratch, which PreviewScratch sizes first, while each preview gets its own
 * block owned by its QImage. Previews and maps drawn at the default size also set
 * IExposure::s_BorderColor from the result.
 */
#include "model/DisplayRenderers.h"
#include "model/Exposure.h"
#include "model/ModelHost.h"

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdlib>

namespace
{
// Filled by SetDisplayRenderers; a null entry turns off that kind of picture.
SDisplayRenderers s_renderers;

// A pixmap can only be made on the GUI thread: other threads ask it and wait. An image
// handed over whole (not shared, not wrapping foreign rows) becomes the pixmap's own.
QPixmap PixmapOnGuiThread(QImage image)
{
    // Without an application there is no GUI thread to ask, and on the GUI thread itself a
    // blocking queued call would wait on its own event loop, so both cases convert directly.
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() == application->thread())
        return QPixmap::fromImage(std::move(image));
    QPixmap pixmap;
    QMetaObject::invokeMethod(
        application, [&pixmap, &image] { pixmap = QPixmap::fromImage(std::move(image)); },
        Qt::BlockingQueuedConnection);
    return pixmap;
}

// Wraps the scratch rows (w x 4 bytes each) without a copy until the pixmap is made.
QPixmap PixmapFromScratch(int w, int h)
{
    // The rows are read as ARGB32 with a stride of exactly w * 4 bytes.
    const QImage image(reinterpret_cast<const uchar*>(IExposure::s_pPreviewScratch), w, h, w * 4,
                       QImage::Format_ARGB32);
    return PixmapOnGuiThread(image);
}

void SetBorderColorFromScratch(int w, int h)
{
    unsigned char r = 0, g = 0, b = 0;
    MP_GetAverageBorderColor(w, h, reinterpret_cast<const std::uint8_t*>(IExposure::s_pPreviewScratch), &r,
                             &g, &b);
    IExposure::s_BorderColor = {r, g, b};
}
} // namespace

const SDisplayRenderers& DisplayRenderers()
{
    return s_renderers;
}

void SetDisplayRenderers(const SDisplayRenderers& renderers)
{
    s_renderers = renderers;
}

bool FitSizeIntoBounds(int* w, int* h, int sourceWidth, int sourceHeight)
{
    // True whenever either side was asked for, even when the request falls back to the full size
    // below.
    const bool requested = *w > 0 || *h > 0;
    // Only a request with both sides positive and inside the source is used, shrunk on one side to
    // the source aspect; anything else gives the full source. Example: source 4000x3000 and
    // request 1000x1000 give 1 < 1.333, so h = int(3000 * 1000 / 4000) = 750.
    if (*w > 0 && *w <= sourceWidth && *h > 0 && *h <= sourceHeight)
    {
        const float W = float(sourceWidth), H = float(sourceHeight);
        if (float(*w) / float(*h) >= W / H)
            *w = int(W * (float(*h) / H));
        else
            *h = int(H * (float(*w) / W));
    }
    else
    {
        *w = sourceWidth;
        *h = sourceHeight;
    }
    return requested;
}

void FitThumbnailSize(int width, int height, int* outWidth, int* outHeight)
{
    float w = float(width), h = float(height);
    // Larger pictures shrink by 0.1 % per step until one side reaches the 160x120 box, and then
    // the last step is undone; 3000x2000 reaches the height limit first and ends near 180x120.
    if (width > 160 && height > 120)
    {
        for (int step = 0; step < 1000000 && w > 160.0f && h > 120.0f; ++step)
        {
            w *= 0.999f;
            h *= 0.999f;
        }
        w /= 0.999f;
        h /= 0.999f;
    }
    if (outWidth != nullptr) *outWidth = int(w);
    if (outHeight != nullptr) *outHeight = int(h);
}

bool IExposure::GetSizeForMode(int* w, int* h) const
{
    return FitSizeIntoBounds(w, h, GetWorkingWidth(), GetWorkingHeight());
}

QImage CreatePreviewImageFromRGB48(const unsigned short* plane, int pw, int ph, int w, int h)
{
    // MP_UI_CalcPreviewSize may rewrite w and h, so the checks below test the adjusted size.
    MP_UI_CalcPreviewSize(w, h, &w, &h);
    if (s_renderers.calcPreviewARGB32 == nullptr || plane == nullptr || w <= 0 || h <= 0) return QImage();
    // The renderer writes opaque pixels (alpha 255), which is what RGB32 holds: the pixmap
    // takes the rows as they are, with no conversion and no copy. The block asks for
    // huge pages, so the renderer's first touch of a fresh picture costs few faults.
    const size_t bytes = size_t(w) * size_t(h) * 4;
    auto* pixels = static_cast<uchar*>(MP_AllocLarge(bytes));
    if (pixels == nullptr) return QImage();
    // The cleanup function frees the block with MP_FreeLarge once the last image sharing it is
    // gone.
    QImage image(
        pixels, w, h, w * 4, QImage::Format_RGB32, [](void* block) { MP_FreeLarge(block); }, pixels);
    if (image.isNull())
    {
        MP_FreeLarge(pixels);
        return QImage();
    }
    // The flag is 1 only when the host's display gamma is checked and the exposure edit mode is
    // non-zero.
    const int gamma = ModelHost().displayGammaChecked() && MP_UI_GetExposureEditMode() != 0 ? 1 : 0;
    s_renderers.calcPreviewARGB32(float(w), float(h), float(w), float(pw), float(ph), 0.0f, 0.0f, float(pw),
                                  float(ph), plane, reinterpret_cast<std::uint32_t*>(pixels), gamma);
    return image;
}

QPixmap PixmapFromPreviewImage(QImage&& image)
{
    return image.isNull() ? QPixmap() : PixmapOnGuiThread(std::move(image));
}

QPixmap CreatePreviewPixmapFromRGB48(const unsigned short* plane, int pw, int ph, int w, int h)
{
    return PixmapFromPreviewImage(CreatePreviewImageFromRGB48(plane, pw, ph, w, h));
}

void SetBorderColorFromPicture(const QImage& picture)
{
    unsigned char r = 0, g = 0, b = 0;
    // Reads packed rows, which holds for images from CreatePreviewImageFromRGB48, since their
    // stride is exactly width * 4.
    MP_GetAverageBorderColor(picture.width(), picture.height(), picture.constBits(), &r, &g, &b);
    IExposure::s_BorderColor = {r, g, b};
}

QPixmap CreateHistogramPixmap(const unsigned short* plane, int pw, int ph, int w, int h, int s1, int s2,
                              int s3, int s4, int s5)
{
    // The graph is never larger than its source plane.
    w = std::min(w, pw);
    h = std::min(h, ph);
    MP_UI_CalcPreviewSize(w, h, &w, &h);
    if (s_renderers.drawGraph == nullptr || plane == nullptr || w <= 0 || h <= 0 ||
        IExposure::PreviewScratch(size_t(w) * size_t(h)) == nullptr)
        return QPixmap();
    MP_TimerStartGlobal();
    s_renderers.drawGraph(plane, IExposure::s_pPreviewScratch, w, pw, ph, w, h, s1, s2, s3, s4, s5, 1);
    IExposure::s_BorderColor = {46, 46, 46};
    return PixmapFromScratch(w, h);
}

QPixmap IExposure::GetHistogramPixmap(int w, int h, int s1, int s2, int s3, int s4, int s5) const
{
    // When both sides are negative the size becomes the full working size; a size under 500 on
    // either side is drawn from the preview plane, and anything larger from the working buffer.
    if (w < 0 && h < 0) GetSizeForMode(&w, &h);
    if (w < 500 || h < 500)
        return CreateHistogramPixmap(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, w, h, s1, s2, s3,
                                     s4, s5);
    return CreateHistogramPixmap(GetWorkingBuffer(), GetWorkingWidth(), GetWorkingHeight(), w, h, s1, s2, s3,
                                 s4, s5);
}

QPixmap CExposure::GetPreviewPixmap(int w, int h) const
{
    const int W = GetWorkingWidth(), H = GetWorkingHeight();
    // requested is false only when neither side was given, and that is the only case that updates
    // the border colour.
    const bool requested = FitSizeIntoBounds(&w, &h, W, H);
    // Small pictures always come from the preview plane.
    const bool small = w < 500 || h < 500;
    QImage picture = small ? CreatePreviewImageFromRGB48(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, w, h)
                           : CreatePreviewImageFromRGB48(GetWorkingBuffer(), W, H, w, h);
    if (!requested && !picture.isNull()) SetBorderColorFromPicture(picture);
    return PixmapFromPreviewImage(std::move(picture));
}

QPixmap CExposure::GetMapPixmap(int w, int h) const
{
    const int W = GetWorkingWidth(), H = GetWorkingHeight();
    const bool requested = FitSizeIntoBounds(&w, &h, W, H);
    MP_UI_CalcPreviewSize(w, h, &w, &h);
    const unsigned short* weight = GetWorkingWeightMap();
    const unsigned short* ghost = GetWorkingGhostMap();
    if (s_renderers.calcExposureMapView == nullptr || weight == nullptr || ghost == nullptr || w <= 0 ||
        h <= 0 || PreviewScratch(size_t(w) * size_t(h)) == nullptr)
        return QPixmap();
    s_renderers.calcExposureMapView(float(w), float(h), float(w), float(W), float(H), 0.0f, 0.0f, float(W),
                                    float(H), weight, ghost, s_pPreviewScratch);
    if (!requested) SetBorderColorFromScratch(w, h);
    return PixmapFromScratch(w, h);
}
