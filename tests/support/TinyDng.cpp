#include "TinyDng.h"

namespace TinyDng
{
QByteArray Make(int width, int height, std::uint16_t whiteLevel)
{
    struct SEntry
    {
        std::uint16_t tag, type;
        std::uint32_t count;
        QByteArray data; // the value bytes
    };
    auto u16 = [](std::initializer_list<int> v)
    {
        QByteArray b;
        for (int x : v)
            b.append(char(x & 0xff)).append(char((x >> 8) & 0xff));
        return b;
    };
    auto u32 = [](std::initializer_list<long long> v)
    {
        QByteArray b;
        for (long long x : v)
            for (int i = 0; i < 4; ++i)
                b.append(char((x >> (8 * i)) & 0xff));
        return b;
    };
    auto ascii = [](const char* s) { return QByteArray(s, int(qstrlen(s)) + 1); };
    enum : std::uint16_t
    {
        BYTE = 1,
        ASCII = 2,
        SHORT = 3,
        LONG = 4,
        RATIONAL = 5,
        SRATIONAL = 10
    };

    // The picture: R G / G B cells.
    std::vector<std::uint16_t> cfa(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int colour = (y % 2) * 2 + (x % 2); // 0 R, 1 G, 2 G, 3 B
            double v =
                0.15 + 0.5 * x / width + (colour == 0 ? 0.2 * y / height : 0.0) + (colour == 3 ? 0.1 : 0.0);
            if (x > width / 3 && x < 2 * width / 3 && y > height / 3 && y < 2 * height / 3) v += 0.25;
            cfa[size_t(y) * size_t(width) + size_t(x)] = std::uint16_t(std::min(1.0, v) * whiteLevel * 0.9);
        }
    QByteArray pixels(reinterpret_cast<const char*>(cfa.data()), int(cfa.size() * 2));

    std::vector<SEntry> entries = {
        {254, LONG, 1, u32({0})},
        {256, LONG, 1, u32({width})},
        {257, LONG, 1, u32({height})},
        {258, SHORT, 1, u16({16})},
        {259, SHORT, 1, u16({1})},
        {262, SHORT, 1, u16({32803})},
        {271, ASCII, 8, ascii("Nivorel")},
        {272, ASCII, 9, ascii("TinyTest")},
        {273, LONG, 1, u32({0})}, // strip offset, set below
        {274, SHORT, 1, u16({1})},
        {277, SHORT, 1, u16({1})},
        {278, LONG, 1, u32({height})},
        {279, LONG, 1, u32({pixels.size()})},
        {284, SHORT, 1, u16({1})},
        {33421, SHORT, 2, u16({2, 2})},
        {33422, BYTE, 4, QByteArray("\x00\x01\x01\x02", 4)},
        {50706, BYTE, 4, QByteArray("\x01\x04\x00\x00", 4)},
        {50708, ASCII, 17, ascii("Nivorel TinyTest")},
        {50717, LONG, 1, u32({whiteLevel})},
        // sRGB-like D65 matrix (XYZ to camera), in ten-thousandths.
        {50721, SRATIONAL, 9,
         u32({32404, 10000, -15371, 10000, -4985, 10000, -9692, 10000, 18760, 10000, 415, 10000, 556, 10000,
              -2040, 10000, 10572, 10000})},
        {50728, RATIONAL, 3, u32({1, 1, 1, 1, 1, 1})},
        {50778, SHORT, 1, u16({21})},
    };
    // Layout: header, IFD, out-of-line values, pixels.
    const std::uint32_t ifdOffset = 8;
    const std::uint32_t ifdSize = 2 + 12 * std::uint32_t(entries.size()) + 4;
    std::uint32_t dataOffset = ifdOffset + ifdSize;
    QByteArray outOfLine;
    for (SEntry& e : entries)
        if (e.data.size() > 4)
        {
            if (outOfLine.size() % 2) outOfLine.append('\0');
            outOfLine.append(e.data);
        }
    if (outOfLine.size() % 2) outOfLine.append('\0');
    const std::uint32_t pixelOffset = dataOffset + std::uint32_t(outOfLine.size());
    for (SEntry& e : entries)
        if (e.tag == 273) e.data = u32({pixelOffset});

    QByteArray file("II*\0", 4);
    file.append(u32({ifdOffset}));
    file.append(u16({int(entries.size())}));
    std::uint32_t next = dataOffset;
    for (const SEntry& e : entries)
    {
        file.append(u16({e.tag, e.type}));
        file.append(u32({e.count}));
        if (e.data.size() <= 4)
        {
            QByteArray inLine = e.data;
            inLine.resize(4, '\0');
            file.append(inLine);
        }
        else
        {
            if (next % 2) ++next;
            file.append(u32({next}));
            next += std::uint32_t(e.data.size());
        }
    }
    file.append(u32({0}));
    file.append(outOfLine);
    file.append(pixels);
    return file;
}
} // namespace TinyDng
