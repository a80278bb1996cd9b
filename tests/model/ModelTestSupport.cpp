#include "ModelTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

BitmapPtr MakeRgb24(int width, int height, const std::function<unsigned(int x, int y)>& colour)
{
    BitmapPtr bitmap(FreeImage_Allocate(width, height, 24));
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            const unsigned c = colour(x, y);
            line[3 * x + FI_RGBA_RED] = BYTE(c >> 16);
            line[3 * x + FI_RGBA_GREEN] = BYTE(c >> 8);
            line[3 * x + FI_RGBA_BLUE] = BYTE(c);
        }
    }
    return bitmap;
}

BitmapPtr MakeTyped(FREE_IMAGE_TYPE type, int width, int height,
                    const std::function<double(int x, int y, int c)>& value)
{
    BitmapPtr bitmap(FreeImage_AllocateT(type, width, height));
    for (int y = 0; y < height; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap.get(), height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            switch (type)
            {
            case FIT_UINT16:
                reinterpret_cast<WORD*>(line)[x] = WORD(value(x, y, 0));
                break;
            case FIT_FLOAT:
                reinterpret_cast<float*>(line)[x] = float(value(x, y, 0));
                break;
            case FIT_RGB16:
                for (int c = 0; c < 3; ++c)
                    reinterpret_cast<WORD*>(line)[3 * x + c] = WORD(value(x, y, c));
                break;
            case FIT_RGBA16:
                for (int c = 0; c < 4; ++c)
                    reinterpret_cast<WORD*>(line)[4 * x + c] = WORD(value(x, y, c));
                break;
            case FIT_RGBF:
                for (int c = 0; c < 3; ++c)
                    reinterpret_cast<float*>(line)[3 * x + c] = float(value(x, y, c));
                break;
            case FIT_RGBAF:
                for (int c = 0; c < 4; ++c)
                    reinterpret_cast<float*>(line)[4 * x + c] = float(value(x, y, c));
                break;
            default:
                ADD_FAILURE() << "unsupported fixture type";
                return bitmap;
            }
        }
    }
    return bitmap;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void WriteJpegWithOrientation(const QString& path, FIBITMAP* bitmap, int orientation)
{
    FIMEMORY* memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, JPEG_QUALITYSUPERB));
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    QByteArray jpeg(reinterpret_cast<const char*>(data), int(size));
    FreeImage_CloseMemory(memory);

    // APP1 "Exif": a little-endian TIFF header and one IFD with the Orientation tag.
    const unsigned char tiff[] = {
        'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0, 1, 0, 0, 0, (unsigned char)orientation,
        0,   0,   0,  0, 0, 0, 0};
    QByteArray app1("\xFF\xE1\0\0Exif\0\0", 10);
    app1.append(reinterpret_cast<const char*>(tiff), sizeof(tiff));
    const int length = int(app1.size()) - 2;
    app1[2] = char(length >> 8);
    app1[3] = char(length & 0xFF);
    jpeg.insert(2, app1);
    WriteBytes(path, jpeg);
}
