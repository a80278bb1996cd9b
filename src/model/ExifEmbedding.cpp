/*
 * Moves EXIF tags between FreeImage's per-bitmap metadata and TIFF directory bytes, in both
 * directions. For writing, exifTagsOf collects checked entries of each metadata model,
 * CExifDirectoryWriter appends them as little-endian directories, and TiffBlock, EmbedInTiff or
 * EmbedInPng splice the result into encoded bytes. Sub-directories are appended before the main
 * directory because its pointer entries need their offsets. For reading, CExifFileRange bounds
 * each read to the file or to a PNG eXIf chunk, readExifDirectory parses one directory of either
 * byte order into little-endian entries, and storeExifTags puts them back under the bitmap's
 * models.
 */
#include "model/ExifEmbedding.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// The library keeps tag values in the machine's byte order; the directories written here
// are little-endian and take them as they are.
static_assert(std::endian::native == std::endian::little);

namespace
{
// Directory pointers; the writer sets them itself.
constexpr std::uint16_t kExifPointer = 0x8769;
constexpr std::uint16_t kGpsPointer = 0x8825;
constexpr std::uint16_t kInteropPointer = 0xA005;
constexpr std::uint16_t kOrientation = 0x0112;
constexpr std::uint16_t kMakerNote = 0x927C;
// TIFF type 4 is an unsigned 32-bit number, the type the writer gives every sub-directory pointer.
constexpr std::uint16_t kTypeLong = 4;
// A tag longer than this is no camera tag worth carrying.
constexpr std::uint32_t kLargestTag = 1u << 20;

// One directory entry: either one kept as it stands in a file (raw, its value or value
// offset untouched) or one built from a tag.
struct SExifEntry
{
    // Set for both kinds of entry: the writer sorts on it and EmbedInTiff matches on it even for
    // raw entries.
    std::uint16_t tag = 0;
    QByteArray raw; // 12 bytes when kept as it stands
    std::uint16_t type = 0;
    // A number of elements, not bytes; the byte length is count times exifTypeSize(type).
    std::uint32_t count = 0;
    QByteArray value; // little-endian, count x the type's size
};

// Byte size of one element of TIFF field types 1..12, and 0 for any other type, which every caller
// takes as a reason to drop the entry; for example type 5 gives 8, two four-byte numbers.
int exifTypeSize(std::uint16_t type)
{
    static const int sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type >= 1 && type <= 12 ? sizes[type] : 0;
}

// Layout of the picture itself, and blocks the library writes on its own (XMP, IPTC,
// Photoshop, ICC): never copied from the metadata.
bool exifLayoutTag(std::uint16_t tag)
{
    static const std::uint16_t layout[] = {
        0x00FE, 0x00FF, 0x0100, 0x0101, 0x0102,       0x0103,      0x0106,         0x0107, 0x0108,
        0x0109, 0x010A, 0x0111, 0x0115, 0x0116,       0x0117,      0x0118,         0x0119, 0x011A,
        0x011B, 0x011C, 0x0122, 0x0123, 0x0124,       0x0125,      0x0128,         0x012D, 0x013D,
        0x0140, 0x0142, 0x0143, 0x0144, 0x0145,       0x014A,      0x0152,         0x0153, 0x0154,
        0x0155, 0x0156, 0x0200, 0x0201, 0x0202,       0x0211,      0x0212,         0x0213, 0x0214,
        0x02BC, 0x83BB, 0x8649, 0x8773, kExifPointer, kGpsPointer, kInteropPointer};
    return std::find(std::begin(layout), std::end(layout), tag) != std::end(layout);
}

// Filter for the sub-directories: the maker note is dropped because its inner offsets cannot be
// moved, and the pointer tags are dropped because the writer adds its own with the new offsets.
bool exifSubTagKept(std::uint16_t tag)
{
    return tag != kMakerNote && tag != kInteropPointer && tag != kExifPointer && tag != kGpsPointer;
}

void putLittle16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putLittle32(QByteArray& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// Reads up to four bytes at `at`, least significant first; the caller must make sure at + bytes
// lies within in.
std::uint32_t readLittle(const QByteArray& in, qsizetype at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint32_t(std::uint8_t(in[at + i])) << (8 * i);
    return v;
}

// The tags of one metadata model that keep passes, by tag number, each once, each
// checked: a known type, a value whose length matches its count.
std::vector<SExifEntry> exifTagsOf(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, bool (*keep)(std::uint16_t))
{
    std::vector<SExifEntry> entries;
    FITAG* tag = nullptr;
    FIMETADATA* search = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (search == nullptr) return entries;
    do
    {
        // In a do-while, continue jumps to the loop condition, so a null tag still advances the
        // search.
        if (tag == nullptr) continue;
        const std::uint16_t id = FreeImage_GetTagID(tag);
        const std::uint16_t type = std::uint16_t(FreeImage_GetTagType(tag));
        const std::uint32_t count = FreeImage_GetTagCount(tag);
        const std::uint32_t length = FreeImage_GetTagLength(tag);
        const void* value = FreeImage_GetTagValue(tag);
        const int size = exifTypeSize(type);
        // Example: a rational (type 5, size 8) with count 1 must report length 8. Any other
        // length, an unknown type, a null value or more than 1 MiB drops the tag, and the product
        // is taken in 64 bits so a huge count cannot wrap.
        if (!keep(id) || size == 0 || count == 0 || value == nullptr || length > kLargestTag ||
            std::uint64_t(count) * std::uint64_t(size) != length)
            continue;
        // The first tag with a given number wins and later duplicates are skipped, so each
        // directory lists each tag once.
        if (std::any_of(entries.begin(), entries.end(), [&](const SExifEntry& e) { return e.tag == id; }))
            continue;
        SExifEntry entry;
        entry.tag = id;
        entry.type = type;
        entry.count = count;
        entry.value = QByteArray(static_cast<const char*>(value), qsizetype(length));
        entries.push_back(entry);
    } while (FreeImage_FindNextMetadata(search, &tag));
    FreeImage_FindCloseMetadata(search);
    return entries;
}

// A sub-directory pointer is a single LONG holding the directory's offset from the start of the
// TIFF bytes, so it fits the four-byte field directly.
SExifEntry exifPointerEntry(std::uint16_t tag, std::uint32_t offset)
{
    SExifEntry entry;
    entry.tag = tag;
    entry.type = kTypeLong;
    entry.count = 1;
    putLittle32(entry.value, offset);
    return entry;
}

// Appends directories to little-endian TIFF bytes; offsets count from the start of out.
class CExifDirectoryWriter
{
public:
    explicit CExifDirectoryWriter(QByteArray& out) : m_out(out) {}

    // Values longer than four bytes first, then the directory sorted by tag; its offset.
    std::uint32_t append(std::vector<SExifEntry> entries, std::uint32_t next)
    {
        // Sorted by tag because TIFF directories list entries in ascending order; entries come by
        // value, so the caller's vector keeps its order.
        std::sort(entries.begin(), entries.end(),
                  [](const SExifEntry& a, const SExifEntry& b) { return a.tag < b.tag; });
        std::vector<std::uint32_t> offsets(entries.size(), 0);
        // Raw entries keep their own value offsets, which point into bytes already in out, so only
        // built entries with more than four bytes of value get space here.
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].raw.isEmpty() && entries[i].value.size() > 4)
            {
                // Each value and the directory start at an even offset, as TIFF asks of offsets.
                align();
                offsets[i] = std::uint32_t(m_out.size());
                m_out.append(entries[i].value);
            }
        align();
        const std::uint32_t directory = std::uint32_t(m_out.size());
        putLittle16(m_out, std::uint16_t(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const SExifEntry& e = entries[i];
            if (!e.raw.isEmpty())
            {
                m_out.append(e.raw);
                continue;
            }
            putLittle16(m_out, e.tag);
            putLittle16(m_out, e.type);
            putLittle32(m_out, e.count);
            // Values of four bytes or fewer sit in the field itself, padded with zeros; for
            // example a SHORT with count 1 is two bytes followed by two zeros.
            if (e.value.size() > 4)
                putLittle32(m_out, offsets[i]);
            else
                m_out.append(e.value + QByteArray(4 - e.value.size(), '\0'));
        }
        // next links to a following directory, with 0 ending the chain; EmbedInTiff passes on the
        // old first directory's link so that later pages stay reachable.
        putLittle32(m_out, next);
        return directory;
    }

private:
    void align()
    {
        if (m_out.size() % 2 != 0) m_out.append('\0');
    }
    QByteArray& m_out;
};

// Writes the EXIF, GPS and interoperability directories of the bitmap and adds their
// pointers to the main directory's entries; true when it wrote any.
bool appendExifSubDirectories(CExifDirectoryWriter& writer, FIBITMAP* bitmap, std::vector<SExifEntry>& main)
{
    std::vector<SExifEntry> exif = exifTagsOf(bitmap, FIMD_EXIF_EXIF, exifSubTagKept);
    const std::vector<SExifEntry> interop = exifTagsOf(bitmap, FIMD_EXIF_INTEROP, exifSubTagKept);
    const std::vector<SExifEntry> gps = exifTagsOf(bitmap, FIMD_EXIF_GPS, exifSubTagKept);
    // The interoperability directory is reachable only through the EXIF directory. It is therefore
    // written only when an EXIF directory exists, and before that directory, so its offset is
    // known.
    if (!interop.empty() && !exif.empty())
        exif.push_back(exifPointerEntry(kInteropPointer, writer.append(interop, 0)));
    if (!exif.empty()) main.push_back(exifPointerEntry(kExifPointer, writer.append(exif, 0)));
    if (!gps.empty()) main.push_back(exifPointerEntry(kGpsPointer, writer.append(gps, 0)));
    // True when a pointer was added to main; callers use this to tell whether there is anything to
    // write.
    return !exif.empty() || !gps.empty();
}

// Filter for the main directory: everything except the layout tags, which describe the encoded
// picture or blocks the library writes itself.
bool mainDirectoryTag(std::uint16_t tag)
{
    return !exifLayoutTag(tag);
}

// Counts only the main, EXIF and GPS models; interoperability tags on their own cannot be written
// without an EXIF directory.
bool hasExifTags(FIBITMAP* bitmap)
{
    return bitmap != nullptr && (FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, bitmap) +
                                 FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, bitmap) +
                                 FreeImage_GetMetadataCount(FIMD_EXIF_GPS, bitmap)) > 0;
}

// The CRC a PNG chunk carries over its type and data; the lookup table is built once, on the first
// call.
std::uint32_t pngCrc(const char* data, qsizetype size)
{
    static const std::array<std::uint32_t, 256> table = []
    {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ std::uint8_t(data[i])) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void putBig32(QByteArray& out, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// Big-endian counterpart of readLittle for PNG chunk lengths; the caller checks the range.
std::uint32_t readBig32(const QByteArray& in, qsizetype at)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | std::uint8_t(in[at + i]);
    return v;
}
// Byte ranges of a file, within [base, end): null past the end or on a read error.
class CExifFileRange
{
public:
    // When the file cannot be opened, m_end stays 0 and every read returns empty.
    explicit CExifFileRange(const QString& path) : m_file(path)
    {
        if (m_file.open(QIODevice::ReadOnly)) m_end = m_file.size();
    }
    QByteArray read(qint64 at, qint64 size)
    {
        // Rejects reads before the base or past the end; testing size > m_end - at avoids overflow
        // in at + size. With end 100, read(96, 8) fails because 8 > 4.
        if (at < 0 || size <= 0 || at < m_base || size > m_end - at || !m_file.seek(at)) return QByteArray();
        QByteArray bytes = m_file.read(size);
        return bytes.size() == size ? bytes : QByteArray();
    }
    // Narrows the range to a sub-block such as a PNG chunk: base moves to the block's start, and
    // end shrinks to at most base + size, never beyond the file's end.
    void limit(qint64 base, qint64 size)
    {
        m_base = base;
        m_end = std::min(m_end, base + size);
    }
    qint64 base() const { return m_base; }
    qint64 end() const { return m_end; }

private:
    QFile m_file;
    qint64 m_base = 0;
    qint64 m_end = 0;
};

// Reads a number of 1..4 bytes in the file's byte order; for big-endian the bytes are taken from
// the last position backwards. For example, bytes 00 2A read as big give 42.
std::uint32_t exifNumber(const QByteArray& b, qsizetype at, int bytes, bool big)
{
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= std::uint32_t(std::uint8_t(b[at + (big ? bytes - 1 - i : i)])) << (8 * i);
    return v;
}

struct SExifDirectory
{
    std::vector<SExifEntry> entries; // values little-endian
    // Offsets of the sub-directories this directory points to, counted from the TIFF header, and 0
    // when there is none.
    std::uint32_t exif = 0, gps = 0, interop = 0;
};

// One directory at offset (from the TIFF header at the range's base); false when it
// cannot be read. Entries of unknown types or beyond the range are left out.
bool readExifDirectory(CExifFileRange& file, bool big, std::uint32_t offset, SExifDirectory& directory)
{
    const QByteArray head = file.read(file.base() + offset, 2);
    if (head.isEmpty()) return false;
    const std::uint32_t count = exifNumber(head, 0, 2, big);
    // A count of zero or more than 1000 is taken as damage, and the whole directory fails.
    if (count == 0 || count > 1000) return false;
    // The whole table is read at once; if it runs past the range the read comes back empty and the
    // directory fails.
    const QByteArray table = file.read(file.base() + offset + 2, qint64(count) * 12);
    if (table.isEmpty()) return false;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        const qsizetype at = qsizetype(i) * 12;
        SExifEntry entry;
        entry.tag = std::uint16_t(exifNumber(table, at, 2, big));
        entry.type = std::uint16_t(exifNumber(table, at + 2, 2, big));
        entry.count = exifNumber(table, at + 4, 4, big);
        const std::uint32_t field = exifNumber(table, at + 8, 4, big);
        // Pointer offsets are recorded apart from the entries, which the later filters drop.
        const bool pointer = entry.count == 1 && (entry.type == kTypeLong || entry.type == 13);
        if (pointer && entry.tag == kExifPointer) directory.exif = field;
        if (pointer && entry.tag == kGpsPointer) directory.gps = field;
        if (pointer && entry.tag == kInteropPointer) directory.interop = field;
        const int size = exifTypeSize(entry.type);
        const std::uint64_t bytes = std::uint64_t(entry.count) * std::uint64_t(size);
        if (size == 0 || entry.count == 0 || bytes > kLargestTag) continue;
        entry.value =
            bytes <= 4 ? table.mid(at + 8, qsizetype(bytes)) : file.read(file.base() + field, qint64(bytes));
        if (entry.value.size() != qsizetype(bytes)) continue;
        // Rationals are two numbers of four bytes.
        const int element = entry.type == 5 || entry.type == 10 ? 4 : size;
        // Big-endian values are turned to little-endian element by element, so a rational's two
        // numbers are each reversed rather than all eight bytes as one; single-byte types stay as
        // read.
        if (big && element > 1)
            for (qsizetype e = 0; e < entry.value.size(); e += element)
                std::reverse(entry.value.begin() + e, entry.value.begin() + e + element);
        directory.entries.push_back(entry);
    }
    return true;
}

std::vector<SExifEntry> keptExifEntries(std::vector<SExifEntry> entries, bool (*keep)(std::uint16_t))
{
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const SExifEntry& e) { return !keep(e.tag); }),
        entries.end());
    return entries;
}

// Stores the entries under model, each under the name the library gave its number.
void storeExifTags(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, const std::vector<SExifEntry>& entries)
{
    // Collects the keys the library already uses for each tag number under this model, so that
    // stored tags go under the same keys as the ones it read.
    QHash<std::uint16_t, QByteArray> names;
    FITAG* found = nullptr;
    if (FIMETADATA* search = FreeImage_FindFirstMetadata(model, bitmap, &found))
    {
        do
        {
            if (found != nullptr && FreeImage_GetTagKey(found) != nullptr)
                names.insert(FreeImage_GetTagID(found), QByteArray(FreeImage_GetTagKey(found)));
        } while (FreeImage_FindNextMetadata(search, &found));
        FreeImage_FindCloseMetadata(search);
    }
    for (const SExifEntry& e : entries)
    {
        // A number the library did not name gets a key such as "Exif0x0001" for tag 1, padded to
        // four hex digits.
        const QByteArray key =
            names.value(e.tag, QByteArray("Exif0x") + QByteArray::number(e.tag, 16).rightJustified(4, '0'));
        FITAG* tag = FreeImage_CreateTag();
        if (tag == nullptr) return;
        FreeImage_SetTagKey(tag, key.constData());
        FreeImage_SetTagID(tag, e.tag);
        FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(e.type));
        FreeImage_SetTagCount(tag, e.count);
        FreeImage_SetTagLength(tag, DWORD(e.value.size()));
        FreeImage_SetTagValue(tag, e.value.constData());
        FreeImage_SetMetadata(model, bitmap, key.constData(), tag);
        FreeImage_DeleteTag(tag);
    }
}

// Limits the range to a PNG's eXIf chunk; false without one.
bool findPngExifChunk(CExifFileRange& file)
{
    // Chunks begin after the eight-byte signature; each chunk is length, type, data and CRC, so
    // the next one lies length + 12 bytes further on.
    for (qint64 at = 8; at + 12 <= file.end();)
    {
        const QByteArray head = file.read(at, 8);
        if (head.isEmpty()) return false;
        const qint64 length = exifNumber(head, 0, 4, true);
        if (head.mid(4, 4) == "eXIf")
        {
            // The range now covers only the chunk data, whose first bytes are the TIFF header.
            file.limit(at + 8, length);
            return true;
        }
        if (head.mid(4, 4) == "IEND") return false;
        at += length + 12;
    }
    return false;
}
} // namespace

bool ExifEmbedding::ReadFromFile(FIBITMAP* bitmap, const QString& path, FREE_IMAGE_FORMAT format)
{
    // Only TIFF and PNG files are read; the header must begin with II or MM and 42, which also
    // fixes the byte order of every later number.
    if (bitmap == nullptr || (format != FIF_TIFF && format != FIF_PNG)) return false;
    CExifFileRange file(path);
    if (format == FIF_PNG && !findPngExifChunk(file)) return false;
    const QByteArray header = file.read(file.base(), 8);
    const bool big = header.startsWith(QByteArray("MM\0\x2A", 4));
    if (!big && !header.startsWith(QByteArray("II\x2A\0", 4))) return false;
    SExifDirectory main, exif, gps, interop;
    // The first directory's offset is in header bytes 4..7; if that directory cannot be read,
    // nothing is stored.
    if (!readExifDirectory(file, big, exifNumber(header, 4, 4, big), main)) return false;
    // A sub-directory that fails to read just stays empty; the interoperability directory is
    // reached only through the EXIF directory.
    if (main.exif != 0) readExifDirectory(file, big, main.exif, exif);
    if (exif.interop != 0) readExifDirectory(file, big, exif.interop, interop);
    if (main.gps != 0) readExifDirectory(file, big, main.gps, gps);
    const std::vector<SExifEntry> mainTags = keptExifEntries(main.entries, mainDirectoryTag);
    // Returning false here leaves the bitmap's tags as the library read them.
    if (mainTags.empty() && exif.entries.empty() && gps.entries.empty()) return false;
    storeExifTags(bitmap, FIMD_EXIF_MAIN, mainTags);
    storeExifTags(bitmap, FIMD_EXIF_EXIF, keptExifEntries(exif.entries, exifSubTagKept));
    storeExifTags(bitmap, FIMD_EXIF_GPS, keptExifEntries(gps.entries, exifSubTagKept));
    storeExifTags(bitmap, FIMD_EXIF_INTEROP, keptExifEntries(interop.entries, exifSubTagKept));
    return true;
}

QByteArray ExifEmbedding::TiffBlock(FIBITMAP* bitmap)
{
    if (!hasExifTags(bitmap)) return QByteArray();
    // II, 42 and a first-directory offset of 0, which is filled in once the main directory has
    // been written at the end.
    QByteArray out("II\x2A\0\0\0\0\0", 8);
    CExifDirectoryWriter writer(out);
    std::vector<SExifEntry> main = exifTagsOf(bitmap, FIMD_EXIF_MAIN, mainDirectoryTag);
    // Sub-directories go first so that main can carry their pointers.
    const bool sub = appendExifSubDirectories(writer, bitmap, main);
    if (main.empty() && !sub) return QByteArray();
    const std::uint32_t first = writer.append(main, 0);
    // Patches bytes 4..7 with the main directory's offset, least significant byte first.
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char((first >> (8 * i)) & 0xFF);
    return out;
}

bool ExifEmbedding::EmbedInPng(QByteArray& png, const QByteArray& block)
{
    static const char signature[] = "\x89PNG\r\n\x1A\n";
    // The signature (8 bytes) plus the IHDR chunk (12 bytes of framing and 13 of data) makes 33;
    // the eXIf chunk goes right after IHDR.
    constexpr qsizetype kHeaderEnd = 8 + 12 + 13;
    // The checks on the signature and on a 13-byte IHDR as the first chunk make sure kHeaderEnd
    // falls exactly after IHDR.
    if (block.isEmpty() || block.size() > std::numeric_limits<std::int32_t>::max() - 4 ||
        png.size() < kHeaderEnd || std::memcmp(png.constData(), signature, 8) != 0 ||
        readBig32(png, 8) != 13 || png.mid(12, 4) != "IHDR")
        return false;
    for (qsizetype at = 8; at + 12 <= png.size();)
    {
        const std::uint32_t length = readBig32(png, at);
        // An existing eXIf chunk leaves the PNG unchanged; the walk stops at a chunk whose length
        // runs past the bytes.
        if (png.mid(at + 4, 4) == "eXIf") return false;
        if (std::uint64_t(length) + 12 > std::uint64_t(png.size() - at)) break;
        at += qsizetype(length) + 12;
    }
    QByteArray chunk;
    putBig32(chunk, std::uint32_t(block.size()));
    chunk.append("eXIf");
    chunk.append(block);
    // The CRC covers the type and the data but not the length field, hence the offset of 4.
    putBig32(chunk, pngCrc(chunk.constData() + 4, chunk.size() - 4));
    png.insert(kHeaderEnd, chunk);
    return true;
}

bool ExifEmbedding::EmbedInTiff(QByteArray& tiff, FIBITMAP* bitmap)
{
    // Only little-endian classic TIFF is handled, and its first directory must start at offset 8
    // or later.
    if (!hasExifTags(bitmap) || tiff.size() < 8 || !tiff.startsWith(QByteArray("II\x2A\0", 4))) return false;
    const std::uint32_t first = readLittle(tiff, 4, 4);
    if (first < 8 || std::uint64_t(first) + 2 > std::uint64_t(tiff.size())) return false;
    const std::uint32_t count = readLittle(tiff, first, 2);
    // end lies just past the directory's next link; for example, first 8 with 10 entries gives 8 +
    // 2 + 120 + 4 = 134.
    const std::uint64_t end = std::uint64_t(first) + 2 + 12ull * count + 4;
    if (end > std::uint64_t(tiff.size())) return false;

    // added starts with every main tag of the metadata and shrinks as the file's own entries are
    // met.
    std::vector<SExifEntry> added = exifTagsOf(bitmap, FIMD_EXIF_MAIN, mainDirectoryTag);
    std::vector<SExifEntry> main;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        SExifEntry entry;
        // Existing entries are copied as their 12 raw bytes, so their value offsets still point
        // into the original bytes, which out keeps unchanged.
        entry.raw = tiff.mid(qsizetype(first) + 2 + 12 * qsizetype(i), 12);
        entry.tag = std::uint16_t(readLittle(entry.raw, 0, 2));
        // The directory pointers are the ones written below; the orientation is the one
        // the metadata states (the library writes "top left" whatever it says).
        const bool replaced = entry.tag == kExifPointer || entry.tag == kGpsPointer ||
                              (entry.tag == kOrientation &&
                               std::any_of(added.begin(), added.end(),
                                           [](const SExifEntry& e) { return e.tag == kOrientation; }));
        if (replaced) continue;
        // Tags the file states itself stay as they are.
        added.erase(std::remove_if(added.begin(), added.end(),
                                   [&](const SExifEntry& e) { return e.tag == entry.tag; }),
                    added.end());
        main.push_back(entry);
    }
    // The old directory's link to a following directory is carried into the new one.
    const std::uint32_t next = readLittle(tiff, qsizetype(end - 4), 4);

    // Works on a copy, so tiff stays unchanged whenever false comes back.
    QByteArray out = tiff;
    CExifDirectoryWriter writer(out);
    const bool sub = appendExifSubDirectories(writer, bitmap, main);
    // When there is nothing beyond what the file already states, the bytes stay as they were.
    if (added.empty() && !sub) return false;
    main.insert(main.end(), added.begin(), added.end());
    // The merged directory is appended; append sorts it because raw and built entries are mixed
    // here.
    const std::uint32_t directory = writer.append(main, next);
    // TIFF offsets are 32-bit, so output larger than that is refused.
    if (std::uint64_t(out.size()) > std::numeric_limits<std::uint32_t>::max()) return false;
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char((directory >> (8 * i)) & 0xFF);
    tiff = out;
    return true;
}

// PNG gets a fresh block from TiffBlock, TIFF is extended in place, and any other format is left
// as it is.
bool ExifEmbedding::EmbedForFormat(FREE_IMAGE_FORMAT format, QByteArray& bytes, FIBITMAP* bitmap)
{
    if (!hasExifTags(bitmap)) return false;
    if (format == FIF_PNG) return EmbedInPng(bytes, TiffBlock(bitmap));
    if (format == FIF_TIFF) return EmbedInTiff(bytes, bitmap);
    return false;
}
