#include "fuzz/HostileImages.h"

namespace HostileImages
{
void PutLE16(QByteArray& b, int offset, unsigned v)
{
    b[offset] = char(v & 0xff);
    b[offset + 1] = char((v >> 8) & 0xff);
}

void PutBE16(QByteArray& b, int offset, unsigned v)
{
    b[offset] = char((v >> 8) & 0xff);
    b[offset + 1] = char(v & 0xff);
}

void PutBE32(QByteArray& b, int offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((v >> (24 - 8 * i)) & 0xff);
}

std::uint32_t Crc32(const QByteArray& data)
{
    std::uint32_t crc = 0xffffffffu;
    for (char ch : data)
    {
        crc ^= std::uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

QByteArray Tga(unsigned width, unsigned height, int type, int bits, int payload)
{
    QByteArray b(18, '\0');
    b[2] = char(type);
    PutLE16(b, 12, width);
    PutLE16(b, 14, height);
    b[16] = char(bits);
    b[17] = char(0x20);
    for (int i = 0; i < payload; ++i)
        b.append(char(0xff - (i * 37) % 251));
    return b;
}

QByteArray Psd(std::uint32_t width, std::uint32_t height, int filler, bool brokenSection)
{
    QByteArray b(26, '\0');
    b.replace(0, 4, "8BPS");
    PutBE16(b, 4, 1);
    PutBE16(b, 12, 3);
    PutBE32(b, 14, height);
    PutBE32(b, 18, width);
    PutBE16(b, 22, 8);
    PutBE16(b, 24, 3);
    QByteArray section(4, '\0');
    PutBE32(section, 0, brokenSection ? 0x7ffffff0u : 0u);
    b.append(section);
    if (!brokenSection)
        b.append(QByteArray("\0\0\0\0\0\0\0\0\0\1", 10)); // no resources, no layers, run-length data

    for (int i = 0; i < filler; ++i)
        b.append(char((i * 131) & 0xff));
    return b;
}

QByteArray Pcx(unsigned width, unsigned height, int payload)
{
    QByteArray b(128, '\0');
    b[0] = char(0x0a);
    b[1] = char(5);
    b[2] = char(1);
    b[3] = char(8);
    PutLE16(b, 8, width - 1);
    PutLE16(b, 10, height - 1);
    b[65] = char(3);
    PutLE16(b, 66, width + (width & 1));
    for (int i = 0; i < payload; ++i)
        b.append(char(0xc0 | (i % 63)));
    return b;
}

QByteArray PngChunk(const QByteArray& typeAndData)
{
    QByteArray length(4, '\0');
    PutBE32(length, 0, std::uint32_t(typeAndData.size() - 4));
    QByteArray crc(4, '\0');
    PutBE32(crc, 0, Crc32(typeAndData));
    return length + typeAndData + crc;
}

QByteArray Png(std::uint32_t width, std::uint32_t height)
{
    QByteArray ihdr("IHDR", 4);
    ihdr.append(QByteArray(13, '\0'));
    PutBE32(ihdr, 4, width);
    PutBE32(ihdr, 8, height);
    ihdr[12] = char(8); // bit depth
    ihdr[13] = char(2); // true colour
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk(ihdr) +
           PngChunk(QByteArray("IDAT\x78\x9c\x63\x00\x00", 9)) + PngChunk(QByteArray("IEND", 4));
}

QByteArray Gif(unsigned width, unsigned height, int payload)
{
    QByteArray b("GIF89a", 6);
    b.append(QByteArray(7, '\0'));
    PutLE16(b, 6, width);
    PutLE16(b, 8, height);
    b[10] = char(0xf7); // global colour table of 256 entries, not present
    b.append(',');
    QByteArray descriptor(9, '\0');
    PutLE16(descriptor, 4, width);
    PutLE16(descriptor, 6, height);
    b.append(descriptor);
    b.append(char(8));
    for (int i = 0; i < payload; ++i)
        b.append(char((i * 7) & 0xff));
    return b;
}

QByteArray ExifJpeg()
{
    QByteArray jpeg;
    FIBITMAP* bitmap = FreeImage_Allocate(8, 8, 24);
    FIMEMORY* memory = FreeImage_OpenMemory();
    BYTE* data = nullptr;
    DWORD size = 0;
    if (bitmap != nullptr && memory != nullptr && FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, 0) &&
        FreeImage_AcquireMemory(memory, &data, &size))
        jpeg = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    if (memory != nullptr) FreeImage_CloseMemory(memory);
    if (bitmap != nullptr) FreeImage_Unload(bitmap);
    const QByteArray exif = QByteArray::fromHex("ffe10018"         // APP1 of 22 bytes
                                                "457869660000"     // "Exif"
                                                "49492a0008000000" // little-endian, directory at 8
                                                "0062"             // 25088 entries
                                                "c0000a84c800");
    return jpeg.left(2) + exif + jpeg.mid(2);
}

QByteArray HelperAnswer(bool tooLarge)
{
    using namespace ImageDecodeProtocol;
    SHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.status = tooLarge ? kTooLarge : kDecoded;
    header.imageType = FIT_BITMAP;
    header.width = tooLarge ? 100000 : 3;
    header.height = tooLarge ? 100000 : 2;
    header.bitsPerPixel = 24;
    header.lineBytes = 9;
    QByteArray answer(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < 18 && !tooLarge; ++i)
        answer.append(char(i * 10));
    return answer;
}

std::vector<SCase> Cases()
{
    std::vector<SCase> cases;
    cases.push_back({"tiny.tga", Tga(64, 64, 10, 24, 0)});
    cases.push_back({"truncated.tga", Tga(1200, 900, 10, 32, 40)});
    cases.push_back({"huge.tga", Tga(65535, 65535, 2, 32, 16)});
    cases.push_back({"broken.psd", Psd(800, 600, 3000, true)});
    cases.push_back({"huge.psd", Psd(30000, 30000, 64, false)});
    cases.push_back({"truncated.pcx", Pcx(1024, 768, 60)});
    cases.push_back({"huge.pcx", Pcx(65535, 65535, 32)});
    {
        QByteArray jxr("II\xbc\x01", 4);
        jxr.append(QByteArray::fromHex("080000000100bcbc0100020000007cbc0400010000000000000100000000000000"));
        jxr.append(QByteArray(47 - jxr.size(), '\x11'));
        cases.push_back({"tiny.jxr", jxr});
    }
    cases.push_back({"tiny.wbmp", QByteArray("\x00\x00\x83\x80\x00\x01\x00", 7)});
    cases.push_back(
        {"huge.xpm",
         QByteArray("/* XPM */\nstatic char *x[] = {\n\"60000 60000 2 1\",\n\"a c #000000\",\n\"b "
                    "c #ffffff\",\n\"abababab")});
    cases.push_back(
        {"huge.xbm", QByteArray("#define x_width 70000\n#define x_height 70000\nstatic char x_bits[] = "
                                "{\n0x00, 0xff, 0x13,")});
    cases.push_back({"huge.gif", Gif(34232, 45394, 2000)});
    cases.push_back({"huge.cut", QByteArray("\xff\xff\xff\xff\x00\x00\x01\x00\x02\x00\x03\x00", 12)});
    cases.push_back({"huge.png", Png(100000, 100000)});
    cases.push_back({"exif-next-directory.jpg", ExifJpeg()});
    // Renamed: the content decides the decoder, not the name.
    cases.push_back({"tga-named.jpg", Tga(640, 640, 10, 24, 7)});
    cases.push_back({"gif-named.jpg", Gif(34232, 45394, 200)});
    cases.push_back({"png-named.jpg", Png(100000, 100000)});
    cases.push_back({"text-named.jpg", QByteArray("this is not a picture at all\n")});
    return cases;
}
} // namespace HostileImages
