#include "model/BitmapOrientation.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"

#include <cstdint>
#include <cstring>

namespace
{
// Where the pixel (x, y) of the upright picture comes from in the stored one, both
// counted from the top left: sx = ax * x + bx * y + cx, sy = ay * x + by * y + cy.
struct SOrientationMap
{
    int ax, bx, cx;
    int ay, by, cy;
};

SOrientationMap OrientationMap(EExifOrientation orientation, int width, int height)
{
    const int w = width - 1, h = height - 1;
    switch (orientation)
    {
    case EExifOrientation::TopRight:
        return {-1, 0, w, 0, 1, 0};
    case EExifOrientation::BottomRight:
        return {-1, 0, w, 0, -1, h};
    case EExifOrientation::BottomLeft:
        return {1, 0, 0, 0, -1, h};
    case EExifOrientation::LeftTop:
        return {0, 1, 0, 1, 0, 0};
    case EExifOrientation::RightTop:
        return {0, 1, 0, -1, 0, h};
    case EExifOrientation::RightBottom:
        return {0, -1, w, -1, 0, h};
    case EExifOrientation::LeftBottom:
        return {0, -1, w, 1, 0, 0};
    case EExifOrientation::TopLeft:
    default:
        return {1, 0, 0, 0, 1, 0};
    }
}

bool SwapsSides(EExifOrientation orientation)
{
    return int(orientation) >= int(EExifOrientation::LeftTop);
}

struct SOrientationJob
{
    const BYTE* sourceBits;
    int sourcePitch;
    int sourceHeight;
    BYTE* targetBits;
    int targetPitch;
    int targetWidth;
    int targetHeight;
    SOrientationMap map;
};

// Rows of the upright picture in tiles of 32 rows by 64 pixels, whose pixels come from
// one tile of the stored picture: a turn reads across stored rows while it writes along
// an upright row, and a tile keeps what it reads in the cache.
template <int Bytes> void OrientRows(const SOrientationJob& job, int y0, int y1)
{
    constexpr int kTileRows = 32, kTilePixels = 64;
    const SOrientationMap& m = job.map;
    // Bitmaps store their rows from the bottom up: a step down a stored row is -pitch.
    const std::ptrdiff_t pitch = job.sourcePitch;
    const std::ptrdiff_t stepX = std::ptrdiff_t(m.ax) * Bytes - std::ptrdiff_t(m.ay) * pitch;
    const std::ptrdiff_t stepY = std::ptrdiff_t(m.bx) * Bytes - std::ptrdiff_t(m.by) * pitch;
    const BYTE* origin =
        job.sourceBits + std::ptrdiff_t(job.sourceHeight - 1 - m.cy) * pitch + std::ptrdiff_t(m.cx) * Bytes;
    for (int yb = y0; yb < y1; yb += kTileRows)
    {
        const int ye = yb + kTileRows < y1 ? yb + kTileRows : y1;
        for (int xb = 0; xb < job.targetWidth; xb += kTilePixels)
        {
            const int xe = xb + kTilePixels < job.targetWidth ? xb + kTilePixels : job.targetWidth;
            for (int y = yb; y < ye; ++y)
            {
                const BYTE* from = origin + std::ptrdiff_t(xb) * stepX + std::ptrdiff_t(y) * stepY;
                BYTE* to = job.targetBits + std::ptrdiff_t(job.targetHeight - 1 - y) * job.targetPitch +
                           std::ptrdiff_t(xb) * Bytes;
                for (int x = xb; x < xe; ++x, from += stepX, to += Bytes)
                    std::memcpy(to, from, Bytes);
            }
        }
    }
}

template <int Bytes> void OrientBand(const MP_MT_BandArgs& a)
{
    OrientRows<Bytes>(*static_cast<const SOrientationJob*>(a.job), a.y0, a.y1);
}

MP_MT_BandFunc OrientBandFor(unsigned bytesPerPixel)
{
    switch (bytesPerPixel)
    {
    case 1:
        return OrientBand<1>;
    case 2:
        return OrientBand<2>;
    case 3:
        return OrientBand<3>;
    case 4:
        return OrientBand<4>;
    case 6:
        return OrientBand<6>;
    case 8:
        return OrientBand<8>;
    case 12:
        return OrientBand<12>;
    case 16:
        return OrientBand<16>;
    default:
        return nullptr;
    }
}
} // namespace

std::optional<EExifOrientation> ExifOrientationOf(FIBITMAP* bitmap)
{
    FITAG* tag = nullptr;
    if (bitmap == nullptr || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) ||
        tag == nullptr)
        return EExifOrientation::TopLeft;
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) != 1 ||
        FreeImage_GetTagValue(tag) == nullptr)
        return std::nullopt;
    WORD value = 0;
    std::memcpy(&value, FreeImage_GetTagValue(tag), sizeof value);
    if (value < 1 || value > 8) return std::nullopt;
    return EExifOrientation(value);
}

FIBITMAP* UprightCopy(FIBITMAP* bitmap, EExifOrientation orientation)
{
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap)) return nullptr;
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    // Of the palette pictures only those of a byte per pixel without transparency.
    if (FreeImage_GetPalette(bitmap) != nullptr && (bpp != 8 || FreeImage_IsTransparent(bitmap)))
        return nullptr;
    const MP_MT_BandFunc band = bpp % 8 == 0 ? OrientBandFor(bpp / 8) : nullptr;
    if (band == nullptr) return nullptr;
    const int width = int(FreeImage_GetWidth(bitmap)), height = int(FreeImage_GetHeight(bitmap));
    const bool swapped = SwapsSides(orientation);
    const int targetWidth = swapped ? height : width, targetHeight = swapped ? width : height;
    FIBITMAP* upright = FreeImage_AllocateT(FreeImage_GetImageType(bitmap), targetWidth, targetHeight,
                                            int(bpp), FreeImage_GetRedMask(bitmap),
                                            FreeImage_GetGreenMask(bitmap), FreeImage_GetBlueMask(bitmap));
    if (upright == nullptr) return nullptr;
    if (const RGBQUAD* palette = FreeImage_GetPalette(bitmap))
        std::memcpy(FreeImage_GetPalette(upright), palette,
                    FreeImage_GetColorsUsed(bitmap) * sizeof(RGBQUAD));
    SOrientationJob job{FreeImage_GetBits(bitmap),
                        int(FreeImage_GetPitch(bitmap)),
                        height,
                        FreeImage_GetBits(upright),
                        int(FreeImage_GetPitch(upright)),
                        targetWidth,
                        targetHeight,
                        OrientationMap(orientation, width, height)};
    {
        // A thread of its own (a loader's) starts its bands in a group of its own; the
        // calling thread takes blocks too, so the picture is whole also while the engine
        // is told to stop.
        const CBandTaskGroup group;
        MP_runClaimedBands(band, &job, targetHeight, MP_thread_count, 32);
    }
    FreeImage_CloneMetadata(upright, bitmap);
    FreeImage_SetDotsPerMeterX(upright, FreeImage_GetDotsPerMeterX(bitmap));
    FreeImage_SetDotsPerMeterY(upright, FreeImage_GetDotsPerMeterY(bitmap));
    return upright;
}
