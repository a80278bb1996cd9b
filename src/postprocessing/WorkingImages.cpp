/*
 * Holds two module-level 16-bit RGB working images, first and second, each resampled from a
 * caller's source to fit within optional bounds. The first carries a revision counter that is
 * raised whenever it is set, freed or marked changed, so consumers can tell it was replaced; the
 * second has no counter. A buffer is reused while its size stays the same, comes from a
 * replaceable allocator and is always released with MP_FreeLarge. The accessors return raw
 * pointers, sizes, and pixmaps or histograms built from the stored data.
 */
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostProcessingHost.h"

#include "model/Exposure.h"

#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <QCoreApplication>
#include <QPixmap>

#include <cstdlib>

namespace
{
struct SWorkingImage
{
    std::uint16_t* data = nullptr;
    // -1 until the first successful set; freeing and failed sets leave the old size, so a size can
    // be stale while data is null.
    int width = -1;
    int height = -1;
};
SWorkingImage g_first, g_second;
std::uint64_t g_firstRevision = 0;
PPAllocFn g_alloc = &MP_AllocLarge;

SWorkingImage& chosen(bool second)
{
    return second ? g_second : g_first;
}
} // namespace

void SetPPWorkingImageAllocator(PPAllocFn alloc)
{
    // A null allocator restores MP_AllocLarge.
    g_alloc = alloc != nullptr ? alloc : &MP_AllocLarge;
}

void setPostProcessingImage(const std::uint16_t* source, int sourceWidth, int sourceHeight, int boundsWidth,
                            int boundsHeight, bool second)
{
    if (source == nullptr || sourceWidth <= 0 || sourceHeight <= 0) return;
    int w = sourceWidth, h = sourceHeight;
    // Only shrinks: the bounds apply when the source is at least as large in both directions,
    // otherwise the image keeps the source size. Example: 4000×3000 into 1600×1600 has bounds
    // ratio 1.0 < 1.333, so w = 1600 and h = 3000 * 1600 / 4000 = 1200.
    if (boundsWidth > 0 && boundsHeight > 0 && sourceWidth >= boundsWidth && sourceHeight >= boundsHeight)
    {
        if (float(boundsWidth) / float(boundsHeight) >= float(sourceWidth) / float(sourceHeight))
        {
            h = boundsHeight;
            w = int(std::int64_t(sourceWidth) * boundsHeight / sourceHeight);
        }
        else
        {
            w = boundsWidth;
            h = int(std::int64_t(sourceHeight) * boundsWidth / sourceWidth);
        }
    }
    SWorkingImage& image = chosen(second);
    // The revision rises before the allocation, so it changes even when this set then fails.
    if (!second) ++g_firstRevision;
    if (image.data == nullptr || image.width != w || image.height != h)
    {
        MP_FreeLarge(image.data);
        // Six bytes per pixel: three 16-bit samples.
        image.data = static_cast<std::uint16_t*>(g_alloc(size_t(w) * size_t(h) * 6));
    }
    if (image.data == nullptr ||
        MP_MT_ResampleRGB16Rect(float(w), float(h), float(w), float(sourceWidth), float(sourceHeight), 0.0f,
                                0.0f, float(sourceWidth), float(sourceHeight), source,
                                image.data) != MP_SUCCESS)
    {
        // Out of memory is not fatal: the message is shown and the computation that needed
        // the image does not run (Process finds no image).
        MP_FreeLarge(image.data);
        image.data = nullptr;
        PostProcessingHost().showCriticalMessage(
            QCoreApplication::translate("IExposure", "Kritischer Fehler"),
            QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."));
        return;
    }
    image.width = w;
    image.height = h;
}

void freePostProcessingImages()
{
    MP_FreeLarge(g_first.data);
    MP_FreeLarge(g_second.data);
    g_first.data = nullptr;
    g_second.data = nullptr;
    // Only the first image has a revision to raise.
    ++g_firstRevision;
}

std::uint16_t* postProcessingImage()
{
    return g_first.data;
}

void postProcessingImageSize(int& width, int& height)
{
    width = g_first.width;
    height = g_first.height;
}

std::uint64_t postProcessingImageRevision()
{
    return g_firstRevision;
}

void markPostProcessingImageChanged()
{
    ++g_firstRevision;
}

std::uint16_t* postProcessingSecondImage()
{
    return g_second.data;
}

void postProcessingSecondImageSize(int& width, int& height)
{
    width = g_second.width;
    height = g_second.height;
}

QPixmap postProcessingImageToPixmap(bool updateBorderColor, bool second)
{
    const SWorkingImage& image = chosen(second);
    if (image.data == nullptr) return QPixmap();
    QImage picture =
        CreatePreviewImageFromRGB48(image.data, image.width, image.height, image.width, image.height);
    if (updateBorderColor && !picture.isNull())
        SetBorderColorFromPicture(picture);
    else
        IExposure::s_BorderColor = {46, 46, 46};
    return PixmapFromPreviewImage(std::move(picture));
}

QPixmap postProcessingImageHistogramPixmap(int width, int height, int s1, int s2, int s3, int s4, int s5)
{
    if (g_first.data == nullptr) return QPixmap();
    return CreateHistogramPixmap(g_first.data, g_first.width, g_first.height, width, height, s1, s2, s3, s4,
                                 s5);
}
