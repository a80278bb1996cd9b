/*
 * Builds a small Exif block with known camera tags, saves it inside a JPEG, and reads such tags
 * back from TIFF, PNG or JPEG files. The reader parses the bytes itself instead of asking
 * FreeImage, so it checks what really reached the file. Both directions share one set of tag names
 * and value spellings, which lets a test compare the maps directly. CameraTags and
 * CameraExifSegment hold the same values separately and have to be changed together.
 */
#include "ExifTesting.h"

namespace ExifTesting
{
QMap<QString, QString> CameraTags()
{
    // Rationals stay unreduced, as "28/10", because the reader prints the stored numerator and
    // denominator as they are.
    return {{"Make", "Testwerk"},
            {"Model", "TW-7 Mark II"},
            {"DateTime", "2024:05:06 07:08:09"},
            {"ExposureTime", "1/250"},
            {"FNumber", "28/10"},
            {"ISOSpeedRatings", "400"},
            {"DateTimeOriginal", "2024:05:06 07:08:01"}};
}

QByteArray CameraExifSegment()
{
    // The explicit length keeps the embedded zero bytes. MM selects big-endian order, and the
    // final 8 places the first directory right after this header.
    QByteArray t("MM\0\x2A\0\0\0\x08", 8);
    auto u16 = [&](int v)
    {
        t.append(char(v >> 8));
        t.append(char(v & 0xFF));
    };
    auto u32 = [&](std::uint32_t v)
    {
        for (int s = 24; s >= 0; s -= 8)
            t.append(char((v >> s) & 0xFF));
    };
    struct SField
    {
        int tag, type;
        QByteArray value; // big-endian
    };
    auto rational = [](std::uint32_t n, std::uint32_t d)
    {
        QByteArray v;
        for (std::uint32_t x : {n, d})
            for (int s = 24; s >= 0; s -= 8)
                v.append(char((x >> s) & 0xFF));
        return v;
    };
    auto ascii = [](const char* text) { return QByteArray(text) + QByteArray(1, '\0'); };
    // Writes a directory at the current end; pointer, when set, is the offset of the next
    // directory written, which the caller appends right after this one's values.
    auto directory = [&](const QVector<SField>& fields, int pointerTag)
    {
        const int entries = int(fields.size()) + (pointerTag != 0 ? 1 : 0);
        const std::uint32_t start = std::uint32_t(t.size());
        // Values too big for an entry go behind the directory: a 2-byte entry count, 12 bytes per
        // entry and a 4-byte link. The first directory starts at 8 with 4 entries, so its values
        // start at 8 + 2 + 48 + 4 = 62.
        std::uint32_t values = start + 2 + 12 * std::uint32_t(entries) + 4;
        QByteArray tail;
        u16(entries);
        for (const SField& f : fields)
        {
            const int size = f.type == 3 ? 2 : f.type == 5 ? 8 : 1;
            u16(f.tag);
            u16(f.type);
            u32(std::uint32_t(f.value.size() / size));
            // Up to 4 bytes sit in the entry itself, left-aligned and zero-padded: the ISO value
            // 400 is stored as 01 90 00 00.
            if (f.value.size() <= 4)
                t.append(f.value + QByteArray(4 - f.value.size(), '\0'));
            else
            {
                u32(values + std::uint32_t(tail.size()));
                tail.append(f.value);
            }
        }
        // Written last because TIFF wants entries in ascending tag order, so pointerTag must
        // exceed the tags in fields, which the caller lists in order too. By now tail is complete,
        // so its end is where the next directory will start: 62 + 9 + 13 + 20 = 104.
        if (pointerTag != 0)
        {
            u16(pointerTag);
            u16(4);
            u32(1);
            u32(values + std::uint32_t(tail.size()));
        }
        u32(0);
        t.append(tail);
    };
    directory({{0x010F, 2, ascii("Testwerk")},
               {0x0110, 2, ascii("TW-7 Mark II")},
               {0x0132, 2, ascii("2024:05:06 07:08:09")}},
              0x8769);
    directory({{0x829A, 5, rational(1, 250)},
               {0x829D, 5, rational(28, 10)},
               {0x8827, 3, QByteArray("\x01\x90", 2)},
               {0x9003, 2, ascii("2024:05:06 07:08:01")}},
              0);
    // Offsets count from the MM header, not from this prefix, so it is added only after the block
    // is finished.
    return QByteArray("Exif\0\0", 6) + t;
}

bool SaveJpegWithCameraExif(FIBITMAP* bitmap, const QString& path)
{
    const QByteArray segment = CameraExifSegment();
    FITAG* tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagCount(tag, DWORD(segment.size()));
    FreeImage_SetTagLength(tag, DWORD(segment.size()));
    // FreeImage checks type, count and length against each other here and copies the bytes, so
    // those three are set first.
    FreeImage_SetTagValue(tag, segment.constData());
    // The bitmap gets its own copy of the tag, which is why the tag is deleted below. The metadata
    // stays on the caller's bitmap after the save.
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
    return FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB) != FALSE;
}

QMap<QString, QString> CameraTagsOfTiff(const QByteArray& t)
{
    QMap<QString, QString> found;
    if (t.size() < 8 || (!t.startsWith("II") && !t.startsWith("MM"))) return found;
    const bool big = t.startsWith("MM");
    auto read = [&](qint64 at, int bytes) -> std::uint32_t
    {
        // Reading outside the data yields 0, so a directory offset past the end counts as having
        // no entries.
        if (at < 0 || at + bytes > t.size()) return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= std::uint32_t(std::uint8_t(t[qsizetype(at + (big ? bytes - 1 - i : i))])) << (8 * i);
        return v;
    };
    const QMap<int, QString> names = {{0x010F, "Make"},
                                      {0x0110, "Model"},
                                      {0x0132, "DateTime"},
                                      {0x829A, "ExposureTime"},
                                      {0x829D, "FNumber"},
                                      {0x8827, "ISOSpeedRatings"},
                                      {0x9003, "DateTimeOriginal"}};
    std::uint32_t exif = 0;
    auto directory = [&](std::uint32_t at)
    {
        const int n = int(read(at, 2));
        for (int i = 0; i < n; ++i)
        {
            const qint64 e = qint64(at) + 2 + 12 * i;
            const int tag = int(read(e, 2)), type = int(read(e + 2, 2));
            const std::uint32_t count = read(e + 4, 4);
            if (tag == 0x8769) exif = read(e + 8, 4);
            if (!names.contains(tag)) continue;
            const int size = type == 3 ? 2 : type == 5 ? 8 : 1;
            // Mirrors the writer: a value of 4 bytes or less is read from the entry, a longer one
            // through its offset. One rational takes 8 bytes and so goes through the offset.
            const qint64 value = qint64(count) * size <= 4 ? e + 8 : qint64(read(e + 8, 4));
            if (value + qint64(count) * size > t.size()) continue;
            if (type == 2)
                found[names[tag]] =
                    QString::fromLatin1(t.mid(qsizetype(value), qsizetype(count)).constData());
            else if (type == 3)
                found[names[tag]] = QString::number(read(value, 2));
            else if (type == 5)
                found[names[tag]] = QString("%1/%2").arg(read(value, 4)).arg(read(value + 4, 4));
        }
    };
    directory(read(4, 4));
    // Followed after the main directory is done, and only once, so a pointer that leads back
    // cannot cause endless recursion.
    if (exif != 0) directory(exif);
    return found;
}

QMap<QString, QString> CameraTagsOfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = file.readAll();
    if (b.startsWith("II") || b.startsWith("MM")) return CameraTagsOfTiff(b);
    // Does no bounds check; callers must make sure 4 bytes remain at the given position.
    auto big32 = [&](qsizetype at)
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | std::uint8_t(b[at + i]);
        return v;
    };
    if (b.startsWith("\x89PNG"))
    {
        // Starts after the 8-byte signature. Each chunk adds 12 bytes around its data: length,
        // type and checksum.
        for (qsizetype at = 8; at + 12 <= b.size();)
        {
            const qsizetype length = qsizetype(big32(at));
            if (length < 0 || at + 12 + length > b.size()) break;
            if (b.mid(at + 4, 4) == "eXIf")
            {
                std::uint32_t crc = 0xFFFFFFFFu;
                // The PNG checksum covers chunk type and data but not the length field. On a
                // mismatch the result is empty, as if there were no tags.
                for (qsizetype i = at + 4; i < at + 8 + length; ++i)
                {
                    crc ^= std::uint8_t(b[i]);
                    for (int k = 0; k < 8; ++k)
                        crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
                }
                if ((crc ^ 0xFFFFFFFFu) != big32(at + 8 + length)) return {};
                return CameraTagsOfTiff(b.mid(at + 8, length));
            }
            at += 12 + length;
        }
        return {};
    }
    for (qsizetype at = 2; at + 4 <= b.size() && std::uint8_t(b[at]) == 0xFF;)
    {
        // The JPEG length counts its own 2 bytes but not the 2 marker bytes, hence the step of 2 +
        // length. Removing those 2 and the 6-byte Exif prefix leaves length - 8, so 202 gives 194
        // bytes of TIFF data.
        const qsizetype length = (qsizetype(std::uint8_t(b[at + 2])) << 8) | std::uint8_t(b[at + 3]);
        if (std::uint8_t(b[at + 1]) == 0xE1 && b.mid(at + 4, 6) == QByteArray("Exif\0\0", 6))
            return CameraTagsOfTiff(b.mid(at + 10, length - 8));
        at += 2 + length;
    }
    return {};
}
} // namespace ExifTesting
