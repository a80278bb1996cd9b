/*
 * Builds a QuickTime movie by hand from fourteen JPEG files. writeQuickTimeMovie reads every frame
 * into memory, FileHead writes the 36 bytes that end with the head of the "mdat" atom, the frames
 * follow back to back, and MoovAtom appends the index that points into them. CAtomWriter collects
 * big-endian fields in one byte array. Each atom is opened with a placeholder size that close()
 * patches once its contents are written, so nested atoms must be closed innermost first. The
 * single chunk offset in the sample table is kHeaderSize, which holds only because the samples
 * start right after FileHead's bytes.
 */
#include "batch/QuickTimeMovie.h"
#include "gui/MainWindowText.h"

#include "engine/SafeFile.h"

#include <QCoreApplication>
#include <QFile>

#include <limits>

namespace
{
// Big-endian atoms, built field by field.
class CAtomWriter
{
public:
    void u8(std::uint8_t v) { m_bytes.append(char(v)); }
    void u16(std::uint16_t v)
    {
        u8(std::uint8_t(v >> 8));
        u8(std::uint8_t(v));
    }
    void u32(std::uint32_t v)
    {
        u16(std::uint16_t(v >> 16));
        u16(std::uint16_t(v));
    }
    void zeros(int count) { m_bytes.append(count, '\0'); }
    void text(const char* four) { m_bytes.append(four, 4); }
    // Opens an atom: its size is filled in by close().
    int open(const char* type)
    {
        // Returns the atom's start offset; the four zero bytes written here are the size slot that
        // close(start) later overwrites.
        const int start = int(m_bytes.size());
        u32(0);
        text(type);
        return start;
    }
    void close(int start)
    {
        // The size counts from the first byte of the atom's own 8-byte head, so an atom closed
        // right after open, as "wide" in FileHead, gets size 8.
        const std::uint32_t size = std::uint32_t(m_bytes.size() - start);
        for (int i = 0; i < 4; ++i)
            m_bytes[start + i] = char(size >> (24 - 8 * i));
    }
    void fullHeader(std::uint32_t versionAndFlags) { u32(versionAndFlags); }
    // The unit matrix: 1.0 as 16.16 twice, 1.0 as 2.30 in the corner.
    void matrix()
    {
        const std::uint32_t m[9] = {0x10000, 0, 0, 0, 0x10000, 0, 0, 0, 0x40000000};
        for (std::uint32_t v : m)
            u32(v);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The movie header and the edit list count 1000 units per second, so 14000 means fourteen seconds.
constexpr std::uint32_t kMovieTimeScale = 1000;
constexpr std::uint32_t kMovieDuration = 14000;
// The media clock counts 15360 units per second, and kMediaDuration is kFrameCount ×
// kSampleDuration = 14 × 1024 = 14336.
constexpr std::uint32_t kMediaTimeScale = 15360;
constexpr std::uint32_t kMediaDuration = 14336;
constexpr std::uint32_t kSampleDuration = 1024;

// After the type, the subtype and three zero words, the name is a counted string: one length byte,
// then its characters. For example, "VideoHandler" is written as 12 followed by twelve bytes.
void WriteHandler(CAtomWriter& w, const char* type, const char* subtype, const char* name)
{
    const int hdlr = w.open("hdlr");
    w.fullHeader(0);
    w.text(type);
    w.text(subtype);
    w.u32(0); // manufacturer
    w.u32(0); // flags
    w.u32(0); // flags mask
    const QByteArray counted(name);
    w.u8(std::uint8_t(counted.size()));
    for (char c : counted)
        w.u8(std::uint8_t(c));
    w.close(hdlr);
}

void WriteSampleDescription(CAtomWriter& w)
{
    const int stsd = w.open("stsd");
    w.fullHeader(0);
    w.u32(1);
    const int entry = w.open("jpeg");
    w.zeros(6);     // reserved
    w.u16(1);       // data reference index
    w.u16(0);       // version
    w.u16(0);       // revision level
    w.text("FFMP"); // vendor
    w.u32(512);     // temporal quality
    w.u32(512);     // spatial quality
    w.u16(QuickTimeMovie::kFrameWidth);
    w.u16(QuickTimeMovie::kFrameHeight);
    w.u32(72u << 16); // horizontal resolution
    w.u32(72u << 16); // vertical resolution
    w.u32(0);         // data size
    w.u16(1);         // frame count
    w.zeros(32);      // compressor name: empty counted string
    w.u16(24);        // depth
    w.u16(0xFFFF);    // colour table ID -1
    w.close(entry);
    w.close(stsd);
}

void WriteSampleTable(CAtomWriter& w, const std::array<std::uint32_t, QuickTimeMovie::kFrameCount>& sizes)
{
    const int stbl = w.open("stbl");
    WriteSampleDescription(w);
    const int stts = w.open("stts");
    w.fullHeader(0);
    w.u32(1);
    w.u32(QuickTimeMovie::kFrameCount);
    w.u32(kSampleDuration);
    w.close(stts);
    const int stsc = w.open("stsc");
    w.fullHeader(0);
    w.u32(1);
    w.u32(1);                           // first chunk
    w.u32(QuickTimeMovie::kFrameCount); // samples per chunk
    w.u32(1);                           // sample description
    w.close(stsc);
    const int stsz = w.open("stsz");
    w.fullHeader(0);
    w.u32(0); // sizes in the table
    w.u32(QuickTimeMovie::kFrameCount);
    for (std::uint32_t size : sizes)
        w.u32(size);
    w.close(stsz);
    const int stco = w.open("stco");
    w.fullHeader(0);
    w.u32(1);
    // The one chunk starts right after FileHead's 36 bytes, so its offset is kHeaderSize; each
    // later sample follows at the offset given by the sizes in "stsz".
    w.u32(QuickTimeMovie::kHeaderSize);
    w.close(stco);
    w.close(stbl);
}

void WriteMediaInformation(CAtomWriter& w,
                           const std::array<std::uint32_t, QuickTimeMovie::kFrameCount>& sizes)
{
    const int minf = w.open("minf");
    const int vmhd = w.open("vmhd");
    w.fullHeader(1);
    w.u16(0); // graphics mode
    w.u16(0);
    w.u16(0);
    w.u16(0); // opcolour
    w.close(vmhd);
    WriteHandler(w, "dhlr", "url ", "DataHandler");
    const int dinf = w.open("dinf");
    const int dref = w.open("dref");
    w.fullHeader(0);
    w.u32(1);
    const int url = w.open("url ");
    w.fullHeader(1); // the data is in this file
    w.close(url);
    w.close(dref);
    w.close(dinf);
    WriteSampleTable(w, sizes);
    w.close(minf);
}

void WriteTrack(CAtomWriter& w, const std::array<std::uint32_t, QuickTimeMovie::kFrameCount>& sizes)
{
    const int trak = w.open("trak");
    const int tkhd = w.open("tkhd");
    w.fullHeader(3); // enabled, used in the movie
    w.u32(0);        // creation time
    w.u32(0);        // modification time
    w.u32(1);        // track ID
    w.u32(0);
    w.u32(kMovieDuration);
    w.zeros(8);
    w.u16(0); // layer
    w.u16(0); // alternate group
    w.u16(0); // volume
    w.u16(0);
    w.matrix();
    w.u32(std::uint32_t(QuickTimeMovie::kFrameWidth) << 16);
    w.u32(std::uint32_t(QuickTimeMovie::kFrameHeight) << 16);
    w.close(tkhd);
    const int edts = w.open("edts");
    const int elst = w.open("elst");
    w.fullHeader(0);
    w.u32(1);
    w.u32(kMovieDuration);
    w.u32(0);       // media time
    w.u32(0x10000); // media rate 1.0
    w.close(elst);
    w.close(edts);
    const int mdia = w.open("mdia");
    const int mdhd = w.open("mdhd");
    w.fullHeader(0);
    w.u32(0);
    w.u32(0);
    w.u32(kMediaTimeScale);
    w.u32(kMediaDuration);
    w.u16(0); // language
    w.u16(0); // quality
    w.close(mdhd);
    WriteHandler(w, "mhlr", "vide", "VideoHandler");
    WriteMediaInformation(w, sizes);
    w.close(mdia);
    w.close(trak);
}
} // namespace

namespace QuickTimeMovie
{
QByteArray FileHead(std::uint32_t sampleBytes)
{
    CAtomWriter w;
    // "ftyp" is 8 + 4 + 4 + 4 = 20 bytes; with the 8-byte "wide" and the 8-byte head of "mdat" the
    // result is the 36 bytes of kHeaderSize.
    const int ftyp = w.open("ftyp");
    w.text("qt  ");
    w.u32(512);
    w.text("qt  ");
    w.close(ftyp);
    w.close(w.open("wide"));
    // The "mdat" head is written by hand rather than with open/close because its contents are
    // appended later by the caller. Its size counts its own 8 bytes, so 1000 sample bytes give
    // 1008.
    w.u32(sampleBytes + 8);
    w.text("mdat");
    return w.bytes();
}

QByteArray MoovAtom(const std::array<std::uint32_t, kFrameCount>& sizes)
{
    CAtomWriter w;
    const int moov = w.open("moov");
    const int mvhd = w.open("mvhd");
    w.fullHeader(0);
    w.u32(0); // creation time
    w.u32(0); // modification time
    w.u32(kMovieTimeScale);
    w.u32(kMovieDuration);
    w.u32(0x10000); // preferred rate 1.0
    w.u16(0x100);   // preferred volume 1.0
    w.zeros(10);
    w.matrix();
    for (int i = 0; i < 6; ++i)
        w.u32(0); // preview, poster, selection and current times
    // Track 1 is the only track, so the next free ID is 2.
    w.u32(2);     // next track ID
    w.close(mvhd);
    WriteTrack(w, sizes);
    const int udta = w.open("udta");
    const int swr = w.open("\xA9swr");
    const QByteArray writer("Lavf55.16.102");
    w.u16(std::uint16_t(writer.size()));
    w.u16(0x55C4);
    for (char c : writer)
        w.u8(std::uint8_t(c));
    w.close(swr);
    w.close(udta);
    w.close(moov);
    return w.bytes();
}

// Appends to folder with no separator in between, so folder must end with "/"; k = 7 gives folder
// + "0007.jpg".
QString FramePath(const QString& folder, int k)
{
    return folder + QString::asprintf("%04d.jpg", k);
}

QString CompletedMoviePath(const QString& path)
{
    // "clip.MOV" stays as it is; "clip" becomes "clip.mov".
    return path.endsWith(QLatin1String(".mov"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".mov");
}
} // namespace QuickTimeMovie

// All frames are read before anything is written, so a bad frame leaves no new file. moviePath is
// completed first and stays completed even on failure, which lets the caller open the path
// actually written.
bool writeQuickTimeMovie(const QString& frameFolder, QString& moviePath, QString* error)
{
    using namespace QuickTimeMovie;
    moviePath = CompletedMoviePath(moviePath);
    // Always returns false, so each failure reads as return fail(...); error is filled only when
    // the caller passed one.
    auto fail = [&](const QString& path, const char* what, const QString& reason)
    {
        if (error != nullptr)
            *error = SafeFile::withReason(
                CMainWindowText::tr("Dateifehler:") + " " + path + " " + CMainWindowText::tr(what), reason);
        return false;
    };
    const char* notRead = QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht gelesen werden");
    std::array<std::uint32_t, kFrameCount> sizes{};
    QByteArray samples;
    for (int k = 0; k < kFrameCount; ++k)
    {
        const QString path = FramePath(frameFolder, k);
        QFile frame(path);
        if (!frame.open(QIODevice::ReadOnly)) return fail(path, notRead, frame.errorString());
        const QByteArray bytes = frame.readAll();
        // Comparing with the file's size catches a read that stopped short as well as an empty
        // frame.
        if (bytes.isEmpty() || bytes.size() != frame.size())
            return fail(path, notRead, CMainWindowText::tr("leere oder unvollständige Datei"));
        // Checked in 64 bits before adding; the 8 covers the head of "mdat", so the size FileHead
        // writes still fits in 32 bits.
        if (std::uint64_t(samples.size()) + std::uint64_t(bytes.size()) + 8 >
            std::numeric_limits<std::uint32_t>::max())
            return fail(path, notRead, CMainWindowText::tr("Datei zu groß"));
        sizes[std::size_t(k)] = std::uint32_t(bytes.size());
        samples += bytes;
    }
    // The order is fixed (head, samples, index) because the chunk offset inside MoovAtom assumes
    // the samples begin right after the head.
    QByteArray movie = FileHead(std::uint32_t(samples.size()));
    movie.reserve(movie.size() + samples.size() + kMoovSize);
    movie += samples;
    movie += MoovAtom(sizes);
    const SafeFile::SOutcome outcome = SafeFile::write(moviePath, movie);
    if (!outcome.ok())
        return fail(moviePath, QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden"),
                    outcome.reason);
    return true;
}
