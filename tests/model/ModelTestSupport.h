#pragma once
// Fixtures for the model tests: small bitmaps and image files made on the spot.

#include <FreeImage.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

struct BitmapDeleter
{
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// An 8-bit RGB bitmap; colour(x, y) gives 0xRRGGBB with y counted from the top row.
BitmapPtr MakeRgb24(int width, int height, const std::function<unsigned(int x, int y)>& colour);
// A bitmap of the given type whose samples come from value(x, y, channel), y from the top.
BitmapPtr MakeTyped(FREE_IMAGE_TYPE type, int width, int height,
                    const std::function<double(int x, int y, int c)>& value);

// Writes a JPEG whose EXIF block carries only the given orientation value.
void WriteJpegWithOrientation(const QString& path, FIBITMAP* bitmap, int orientation);
// Writes raw bytes.
void WriteBytes(const QString& path, const QByteArray& bytes);
