/*
 * Builds and reads back test images with FreeImage: a repeatable noisy photo saved in a format
 * picked by the file extension, a pixel reader that counts rows from the top, and a JPEG carrying
 * a hand-built EXIF orientation. WriteJpegWithOrientation reuses WriteSyntheticPhoto through a
 * temporary PNG. PixelAt undoes the 16-bit scaling that WriteSyntheticPhoto applies, so values
 * written and read back compare on the same 8-bit scale.
 */
#include "OpenSaveTestSupport.h"

#include "model/ImageFileAccess.h"

#include <QFile>

#include <algorithm>

QString WriteSyntheticPhoto(const QString& path, int width, int height, int noise)
{
    // The extension test is case-sensitive, so ".TIF" falls through to the 8-bit branch and is
    // saved as JPEG.
    const bool sixteen = path.endsWith(".tiff") || path.endsWith(".tif");
    FIBITMAP* bitmap =
        sixteen ? FreeImage_AllocateT(FIT_RGB16, width, height) : FreeImage_Allocate(width, height, 24);
    // The seed is fixed and advanced by a linear congruential step per channel, so every call with
    // the same size and noise writes identical pixels.
    unsigned seed = 12345u;
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y); // scan lines are bottom-up
        for (int x = 0; x < width; ++x)
        {
            int rgb[3] = {128, 128, 128};
            // Rows are counted from the top here; the scan-line flip below puts the red block at
            // the visual top-left.
            if (x < 60 && y < 60) rgb[0] = 230, rgb[1] = rgb[2] = 20;
            if (x >= width - 60 && y < 60) rgb[2] = 230, rgb[0] = rgb[1] = 20;
            for (int& c : rgb)
            {
                seed = seed * 1664525u + 1013904223u;
                // With noise 4, (seed >> 8) % 9 gives 0..8, so delta runs from -4 to 4; the clamp
                // then keeps 20 + delta and 230 + delta within 0..255.
                const int delta = noise == 0 ? 0 : int((seed >> 8) % unsigned(2 * noise + 1)) - noise;
                c = std::clamp(c + delta, 0, 255);
            }
            // Multiplying by 257 maps 0..255 onto the full 16-bit range: 255 becomes 65535 and 128
            // becomes 32896.
            if (sixteen)
                reinterpret_cast<FIRGB16*>(line)[x] =
                    FIRGB16{WORD(rgb[0] * 257), WORD(rgb[1] * 257), WORD(rgb[2] * 257)};
            else
            {
                line[x * 3 + FI_RGBA_RED] = BYTE(rgb[0]);
                line[x * 3 + FI_RGBA_GREEN] = BYTE(rgb[1]);
                line[x * 3 + FI_RGBA_BLUE] = BYTE(rgb[2]);
            }
        }
    }
    // Anything that is neither TIFF nor ".png" is saved as JPEG, at the highest quality flag so
    // compression moves the colours as little as possible.
    const FREE_IMAGE_FORMAT format = sixteen ? FIF_TIFF : path.endsWith(".png") ? FIF_PNG : FIF_JPEG;
    FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(),
                   format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0);
    FreeImage_Unload(bitmap);
    return path;
}

FIBITMAP* ReadBackUpright(const QString& path)
{
    // The EXIF rotation is applied after loading, so PixelAt's top-left is the picture's visual
    // top-left even for rotated JPEGs.
    return rotateByExifOrientation(LoadImageToFiBitmap(path, nullptr));
}

void PixelAt(FIBITMAP* bitmap, int x, int y, int rgb[3])
{
    // FreeImage stores rows bottom-up, so y from the top becomes height - 1 - y.
    const int line = int(FreeImage_GetHeight(bitmap)) - 1 - y;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16)
    {
        const FIRGB16 p = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, line))[x];
        // Shifting right by 8 undoes the 257 scaling: 32896 >> 8 gives back 128.
        rgb[0] = p.red >> 8, rgb[1] = p.green >> 8, rgb[2] = p.blue >> 8;
        return;
    }
    // The byte step follows the bitmap's depth, so both 24-bit (3 bytes) and 32-bit (4 bytes)
    // pixels are read correctly.
    const unsigned bytes = FreeImage_GetBPP(bitmap) / 8;
    const BYTE* p = FreeImage_GetScanLine(bitmap, line) + x * bytes;
    rgb[0] = p[FI_RGBA_RED], rgb[1] = p[FI_RGBA_GREEN], rgb[2] = p[FI_RGBA_BLUE];
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A file that cannot be opened is silently left unwritten.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QString WriteJpegWithOrientation(const QString& path, int width, int height, int orientation)
{
    // The raw EXIF block the JPEG writer stores: "Exif\0\0", a big-endian TIFF header and
    // one directory whose only entry is the Orientation.
    const BYTE exif[] = {'E', 'x', 'i', 'f',  0,    0, 'M', 'M', 0, 42, 0, 0, 0,
                         8,   0,   1,   0x01, 0x12, 0, 3,   0,   0, 0,  1, 0, BYTE(orientation),
                         0,   0,   0,   0,    0,    0};
    // A noise-free PNG next to the target serves as the pixel source; it is removed once the JPEG
    // is saved.
    WriteSyntheticPhoto(path + ".png", width, height, 0);
    FIBITMAP* photo = FreeImage_Load(FIF_PNG, QFile::encodeName(path + ".png").constData());
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagType(tag, FIDT_BYTE);
    // For FIDT_BYTE each element is one byte, so the count and the length are both the array size.
    FreeImage_SetTagCount(tag, sizeof(exif));
    FreeImage_SetTagLength(tag, sizeof(exif));
    FreeImage_SetTagValue(tag, exif);
    FreeImage_SetMetadata(FIMD_EXIF_RAW, photo, "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
    FreeImage_Save(FIF_JPEG, photo, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(photo);
    QFile::remove(path + ".png");
    return path;
}
