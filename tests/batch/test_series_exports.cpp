// The before-and-after exports: the QuickTime container, the frame geometry, the page and
// both exports run through their dialogs with a host made by the test.

#include "batch/QuickTimeMovie.h"
#include "batch/SeriesExports.h"

#include "gui/DesktopServices.h"

#include "ModalWatchdog.h"
#include "engine/MP_Progress.h"

#include <FreeImage.h>
#include <QKeyEvent>
#include <QMessageBox>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// Reads four bytes as a big-endian number, the byte order of QuickTime atoms: 00 00 9C 40 gives
// 40000. The caller makes sure that four bytes exist at this offset.
std::uint32_t movieU32(const QByteArray& b, qint64 at)
{
    // Each byte passes through uint8_t first, because char may be signed and a byte above 7F would
    // otherwise spread its sign over the higher bits.
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// A JPEG of the given size and flat colour, padded after its end marker to `padTo` bytes.
QByteArray movieJpeg(int width, int height, int grey, int padTo = 0)
{
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    // FreeImage counts rows from the bottom, so y = 0 is the lowest row of the picture. A check at
    // the top row therefore has to reckon with y = height - 1.
    for (int y = 0; y < height; ++y)
    {
        BYTE* row = FreeImage_GetScanLine(bitmap, y);
        // x / 3 is the pixel's index, so its three channels get one value and the pixel is grey.
        // The pattern adds 0 to 6 to the base, hence grey must stay at or below 249 to fit a byte.
        for (int x = 0; x < width * 3; ++x)
            row[x] = BYTE(grey + (x / 3 + y) % 7);
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory, 50);
    BYTE* data = nullptr;
    DWORD size = 0;
    // The pointer leads into the memory stream's own buffer. The bytes have to be copied into the
    // QByteArray before the stream is closed.
    FreeImage_AcquireMemory(memory, &data, &size);
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    // Padding only lengthens. A JPEG that is already larger than padTo keeps its size, so a caller
    // that relies on the exact length has to check it.
    if (bytes.size() < padTo) bytes.append(padTo - bytes.size(), '\0');
    return bytes;
}

struct SMovieSample
{
    int width = 0;
    int height = 0;
    int red = 0; // the red sample at (x, y) from the top
};
// Decodes a JPEG sample; the sample at (x, y) counted from the top.
SMovieSample movieDecode(const QByteArray& jpeg, int x = 0, int y = 0)
{
    SMovieSample s;
    // The stream reads the array's bytes in place, without a copy, so the array must live until
    // the stream is closed. The const_cast only satisfies the signature; nothing is written here.
    FIMEMORY* memory = FreeImage_OpenMemory(reinterpret_cast<BYTE*>(const_cast<char*>(jpeg.constData())),
                                            DWORD(jpeg.size()));
    FIBITMAP* bitmap = FreeImage_LoadFromMemory(FIF_JPEG, memory, 0);
    FreeImage_CloseMemory(memory);
    // Bytes that don't decode give a sample of 0 x 0, which fails the size checks of the tests
    // instead of crashing them.
    if (bitmap == nullptr) return s;
    s.width = int(FreeImage_GetWidth(bitmap));
    s.height = int(FreeImage_GetHeight(bitmap));
    RGBQUAD colour{};
    // Turns the row counted from the top into FreeImage's row counted from the bottom: y = 0 in a
    // picture 600 high reads row 599.
    FreeImage_GetPixelColor(bitmap, unsigned(x), unsigned(s.height - 1 - y), &colour);
    s.red = colour.rgbRed;
    FreeImage_Unload(bitmap);
    return s;
}

// The atoms of a QuickTime file, with their offsets; containers are walked and their
// children's sizes must fill them exactly.
struct SMovieAtoms
{
    // A multimap, because a type can occur more than once: the movie under test holds two "hdlr"
    // atoms. The offset is that of the atom's size field, and the size includes the 8 bytes of its
    // header.
    std::multimap<QByteArray, std::pair<qint64, std::uint32_t>> atoms; // type -> offset, size
    // Once false it stays false. A fault inside a container ends the walk of that container, while
    // the walk around it goes on.
    bool consistent = true;
};
// Walks the atoms lying side by side in [begin, end) and calls itself for the inside of each
// container. The loop ends without a fault only when the last atom stops exactly at end, which is
// how gaps and overlaps show up.
void movieWalk(const QByteArray& b, qint64 begin, qint64 end, SMovieAtoms& out)
{
    // Only types whose children start right behind the 8-byte header belong here. "stsd" and
    // "dref" also hold entries, but behind a version and a count, so they are recorded as single
    // atoms and not entered.
    static const QList<QByteArray> containers = {"moov", "trak", "edts", "mdia",
                                                 "minf", "dinf", "stbl", "udta"};
    qint64 at = begin;
    while (at < end)
    {
        // Fewer than 8 bytes can't hold a size and a type, so reading on would leave the range.
        if (end - at < 8)
        {
            out.consistent = false;
            return;
        }
        const std::uint32_t size = movieU32(b, at);
        const QByteArray type = b.mid(at + 4, 4);
        // A size below 8 can't cover its own header, and 0 would keep the loop on the same atom
        // for ever. The sum is made in 64 bits, so a huge size can't wrap round and pass the
        // check.
        if (size < 8 || at + size > end)
        {
            out.consistent = false;
            return;
        }
        out.atoms.insert({type, {at, size}});
        if (containers.contains(type)) movieWalk(b, at + 8, at + size, out);
        at += size;
    }
}
SMovieAtoms movieParse(const QByteArray& b)
{
    SMovieAtoms out;
    movieWalk(b, 0, b.size(), out);
    return out;
}

// Stores frame k under the name the movie writer looks for, counted from 0, and replaces a file
// that is already there. A failed ASSERT leaves only this helper; the calling test runs on with
// the failure recorded.
void movieWriteFrames(const QString& folder, const std::vector<QByteArray>& frames)
{
    for (std::size_t k = 0; k < frames.size(); ++k)
    {
        // The file is closed at the end of each round, so all frames are completely on disk when
        // the helper returns.
        QFile file(QuickTimeMovie::FramePath(folder, int(k)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(frames[k]);
    }
}

// An unreadable file gives the same empty array as an empty one. Callers notice it because they
// compare with content that isn't empty.
QByteArray movieRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Pins the layout of the movie byte for byte. Frames padded to one known length make every offset
// computable, so a change in the size of any atom before or inside "moov" shows up here.
TEST(QuickTimeMovie, FourteenFramesOfFortyThousandBytesGiveTheDescribedFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    std::vector<QByteArray> frames;
    for (int k = 0; k < 14; ++k)
        frames.push_back(movieJpeg(800, 600, 10 * k, 40000));
    // The offsets below hold only for frames of exactly 40,000 bytes. A JPEG that came out larger
    // would not have been cut, so the test stops here with a clear message.
    ASSERT_EQ(frames[0].size(), 40000) << "the test JPEG must fit into 40,000 bytes";
    movieWriteFrames(folder, frames);

    // The path goes in without an ending and comes back changed: the writer completes it in place,
    // and the caller reads the final name from the same variable.
    QString path = dir.path() + "/clip";
    ASSERT_TRUE(writeQuickTimeMovie(folder, path));
    EXPECT_EQ(path, dir.path() + "/clip.mov");
    const QByteArray movie = movieRead(path);
    // 28 bytes of "ftyp" and "wide", 8 bytes of "mdat" header, 14 x 40,000 bytes of frames and 736
    // bytes of "moov" make 560,772.
    ASSERT_EQ(movie.size(), 560772);
    const SMovieAtoms parsed = movieParse(movie);
    ASSERT_TRUE(parsed.consistent);

    // Top level and the moov children at their fixed places (offsets from the moov start).
    const qint64 moov = 560036;
    struct SAtomPlace
    {
        const char* type;
        qint64 offset;
        std::uint32_t size;
    };
    // The sizes add up level by level. For example "trak" is 8 + 92 + 36 + 451 = 587 from its
    // header, "tkhd", "edts" and "mdia", and "stsz" is 20 + 14 x 4 = 76 for 14 sizes of four
    // bytes.
    const SAtomPlace places[] = {{"ftyp", 0, 20},
                                 {"wide", 20, 8},
                                 {"mdat", 28, 560008},
                                 {"moov", moov, 736},
                                 {"mvhd", moov + 8, 108},
                                 {"trak", moov + 116, 587},
                                 {"tkhd", moov + 124, 92},
                                 {"edts", moov + 216, 36},
                                 {"elst", moov + 224, 28},
                                 {"mdia", moov + 252, 451},
                                 {"mdhd", moov + 260, 32},
                                 {"minf", moov + 337, 366},
                                 {"vmhd", moov + 345, 20},
                                 {"dinf", moov + 409, 36},
                                 {"dref", moov + 417, 28},
                                 {"stbl", moov + 445, 258},
                                 {"stsd", moov + 453, 102},
                                 {"stts", moov + 555, 24},
                                 {"stsc", moov + 579, 28},
                                 {"stsz", moov + 607, 76},
                                 {"stco", moov + 683, 20},
                                 {"udta", moov + 703, 33},
                                 {"\xA9swr", moov + 711, 25}};
    for (const SAtomPlace& place : places)
    {
        const auto found = parsed.atoms.find(QByteArray(place.type));
        // The lookup by type is unambiguous only for types that occur once. That is why "hdlr" is
        // not in the table and is counted separately.
        ASSERT_NE(found, parsed.atoms.end()) << place.type;
        EXPECT_EQ(found->second.first, place.offset) << place.type;
        EXPECT_EQ(found->second.second, place.size) << place.type;
    }
    // One lies in "mdia" between "mdhd" and "minf" (45 bytes from moov + 292), the other in "minf"
    // between "vmhd" and "dinf" (44 bytes from moov + 365).
    EXPECT_EQ(parsed.atoms.count("hdlr"), 2u);
    EXPECT_EQ(movie.mid(8, 4), QByteArray("qt  "));
    // In "mvhd" and "mdhd" the time scale stands 20 bytes behind the start of the atom and the
    // duration 24 bytes behind it. 14000 units at 1000 a second make 14 seconds, one for each
    // frame.
    EXPECT_EQ(movieU32(movie, moov + 8 + 20), 1000u);    // movie time scale
    EXPECT_EQ(movieU32(movie, moov + 8 + 24), 14000u);   // movie duration
    EXPECT_EQ(movieU32(movie, moov + 260 + 20), 15360u); // media time scale
    EXPECT_EQ(movieU32(movie, moov + 260 + 24), 14336u);
    // Behind the 8-byte header come four bytes of version and four of entry count, then the
    // entry's own size. The format code of the first entry follows these 20 bytes.
    EXPECT_EQ(movie.mid(moov + 453 + 16 + 4, 4), QByteArray("jpeg"));
    // The text starts after the 8-byte header, a two-byte length and a two-byte language. The
    // atom's 25 bytes leave 13 for the characters.
    EXPECT_EQ(movie.mid(moov + 711 + 12, 13), QByteArray("Lavf55.16.102"));
    EXPECT_EQ(movieU32(movie, moov + 555 + 16), 14u);   // samples
    // 14 samples of 1024 units give the 14336 units that "mdhd" states as the duration of the
    // media. The two atoms have to change together.
    EXPECT_EQ(movieU32(movie, moov + 555 + 20), 1024u); // of 1024 each

    // Every sample: its size in "stsz", copied unchanged at the offset "stco" gives, and
    // decodable as the frame it came from.
    const qint64 stsz = moov + 607;
    // In "stsz" the count stands at byte 16 and the table of sizes starts at byte 20, one entry of
    // four bytes for each sample.
    ASSERT_EQ(movieU32(movie, stsz + 16), 14u);
    // The only chunk starts right behind the "mdat" header: 28 + 8 = 36.
    EXPECT_EQ(movieU32(movie, moov + 683 + 16), 36u);
    // "stco" gives just the start of the chunk. The samples lie in it without gaps, so every
    // further offset is the sum of the sizes before it.
    qint64 at = movieU32(movie, moov + 683 + 16);
    for (int k = 0; k < 14; ++k)
    {
        const std::uint32_t size = movieU32(movie, stsz + 20 + 4 * k);
        EXPECT_EQ(size, 40000u) << k;
        const QByteArray sample = movie.mid(at, size);
        EXPECT_EQ(sample, frames[std::size_t(k)]) << k;
        const SMovieSample decoded = movieDecode(sample);
        EXPECT_EQ(decoded.width, 800) << k;
        EXPECT_EQ(decoded.height, 600) << k;
        // 599 % 7 is 4, so frame 3 is expected at 34. The tolerance of 3 covers the loss of the
        // JPEG compression.
        EXPECT_NEAR(decoded.red, 10 * k + 599 % 7, 3) << k; // row 0 is y = 599
        at += size;
    }
}

TEST(QuickTimeMovie, CompletesTheEndingOnlyWhenMissing)
{
    // The ending is recognised in any mix of cases and kept as typed. Another ending is not
    // replaced but followed by ".mov", and a folder named like a movie doesn't count as the file's
    // ending.
    const std::pair<const char*, const char*> cases[] = {
        {"/a/b", "/a/b.mov"},     {"/a/b.MOV", "/a/b.MOV"},     {"/a/b.mov", "/a/b.mov"},
        {"/a/b.Mov", "/a/b.Mov"}, {"/a/b.mp4", "/a/b.mp4.mov"}, {"/a.mov/b", "/a.mov/b.mov"}};
    for (const auto& [path, completed] : cases)
        EXPECT_EQ(QuickTimeMovie::CompletedMoviePath(QString::fromLatin1(path)),
                  QString::fromLatin1(completed));
}

// Each part leaves one single cause of failure: first a missing frame, then an empty one, and at
// last a target folder that doesn't exist while all frames are good.
TEST(QuickTimeMovie, AMissingFrameOrAnUnwritableTargetWritesNothingAndSaysWhy)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    std::vector<QByteArray> frames(14, movieJpeg(16, 16, 100));
    frames.pop_back(); // 0013.jpg is missing
    movieWriteFrames(folder, frames);
    const QString old = dir.path() + "/old.mov";
    {
        // The inner block closes the file before the writer runs, so the old content is really on
        // disk when it is compared later.
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier movie");
    }
    // A copy, because the writer may change the path it is given, while the old name is still
    // needed for the comparison.
    QString path = old;
    QString error;
    EXPECT_FALSE(writeQuickTimeMovie(folder, path, &error));
    EXPECT_TRUE(error.contains("0013.jpg")) << error.toStdString();
    // A failed export must leave an earlier movie of the same name untouched, so the target can't
    // be emptied before the frames are known to be readable.
    EXPECT_EQ(movieRead(old), QByteArray("earlier movie"));

    // An empty frame is no sample either.
    QFile(QuickTimeMovie::FramePath(folder, 13)).open(QIODevice::WriteOnly);
    // The message is cleared before each call. Otherwise the text of the failure before would
    // satisfy the next check.
    error.clear();
    EXPECT_FALSE(writeQuickTimeMovie(folder, path, &error));
    EXPECT_FALSE(error.isEmpty());

    // Writes all 14 frames again, the empty last one included, so that only the target can make
    // the next call fail.
    movieWriteFrames(folder, std::vector<QByteArray>(14, movieJpeg(16, 16, 100)));
    QString unwritable = dir.path() + "/no/such/folder/clip";
    error.clear();
    EXPECT_FALSE(writeQuickTimeMovie(folder, unwritable, &error));
    // The message names the file with its completed ending, although the path was given as "clip".
    EXPECT_TRUE(error.contains("clip.mov")) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

TEST(SeriesExportGeometry, VideoPicturesAndWebFramesKeepTheAspect)
{
    struct SVideoCase
    {
        int w, h, x0, y0, width, height;
    };
    // The picture is fitted into 800 x 600 and centred, and small ones are enlarged. 1920 x 1080
    // becomes 800 x 450 with (600 - 450) / 2 = 75 rows above it. 7 x 5 shows the rounding down:
    // 571.4 becomes 571 and the margin of 14.5 becomes 14.
    const SVideoCase video[] = {{4000, 3000, 0, 0, 800, 600},   {3000, 3000, 100, 0, 600, 600},
                                {2000, 3000, 200, 0, 400, 600}, {1920, 1080, 0, 75, 800, 450},
                                {400, 300, 0, 0, 800, 600},     {7, 5, 0, 14, 800, 571}};
    for (const SVideoCase& c : video)
    {
        const SeriesExports::SPlacement p = SeriesExports::VideoPicture(c.w, c.h);
        EXPECT_EQ(p.x0, c.x0) << c.w << "x" << c.h;
        EXPECT_EQ(p.y0, c.y0) << c.w << "x" << c.h;
        EXPECT_EQ(p.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(p.height, c.height) << c.w << "x" << c.h;
    }
    struct SWebCase
    {
        int w, h, width, height;
    };
    // Web frames are only made smaller. Wide and square pictures are limited by the width of 1280,
    // so 1500 x 1500 gives 1280 rows, more than the 1024 that limit upright ones. 2000 x 3000
    // becomes 682 x 1024, with 682.7 rounded down.
    const SWebCase web[] = {{4000, 3000, 1280, 960},  {2000, 3000, 682, 1024},  {1280, 1024, 1280, 1024},
                            {1000, 1024, 1000, 1024}, {1500, 1500, 1280, 1280}, {300, 200, 300, 200}};
    for (const SWebCase& c : web)
        EXPECT_EQ(SeriesExports::WebFrameSize(c.w, c.h), QSize(c.width, c.height)) << c.w << "x" << c.h;
}

TEST(SeriesExportGeometry, TheResultWipesInFromTheLeftAndTheOriginalWipesBack)
{
    const int w = 7, h = 2;
    // The result is all 1 and the original all 2. The frame starts at 0, a value neither picture
    // has, so a checked sample left unwritten in the first frame can't pass.
    std::vector<std::uint16_t> result(w * h * 3, 1), unprocessed(w * h * 3, 2), frame(w * h * 3, 0);
    // Per frame: how many pixels of each row show the result.
    const int resultPixels[14] = {0, 1, 2, 4, 5, 7, 7, 7, 7, 7, 6, 5, 3, 2};
    // The boundary moves by a fifth of the width for each frame, rounded down: frame 3 has 7 x 3 /
    // 5 = 4 pixels of the result. Frames 5 to 9 show it whole, and from frame 10 on the original
    // returns.
    for (int k = 0; k < 14; ++k)
    {
        SeriesExports::ComposeWipeFrame(k, result.data(), unprocessed.data(), w, h, frame.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // In the way back the original comes in from the left as well, so the result keeps
                // the right end of the row. In frame 12 its three pixels are those from x = 4 on.
                const bool showsResult = k >= 10 ? x >= w - resultPixels[k] : x < resultPixels[k];
                EXPECT_EQ(frame[std::size_t((y * w + x) * 3 + 1)], showsResult ? 1 : 2)
                    << "frame " << k << " x " << x;
            }
    }
    // The boundary is the column where the pictures meet. In frame 3 the result lies left of it,
    // in frame 13 right of it, which leaves 7 - 5 = 2 pixels.
    EXPECT_EQ(SeriesExports::WipeBoundary(3, 7), 4);
    EXPECT_EQ(SeriesExports::WipeBoundary(13, 7), 5);
}

namespace
{
// The animation page of a run with title "Alps", author "Kim", the home page
// "example.org/nivorel" and the page title "Nivorel 3 Pro - V3.32.03498"; the date line is
// masked as "@DATE@".
const char* const kWebPageGolden =
    R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
 <meta charset="utf-8" />
 <title>Nivorel 3 Pro - V3.32.03498</title>
<SCRIPT language="JavaScript">;
var DelayMs = 1000;
var AnimationArr = new Array ();
    AnimationArr[0] = new Array ();
    AnimationArr[0][1] = 14;
    AnimationArr[0][2] = 0;
    AnimationArr[0][3] = null;
function StartAnimation() {
    for (var i = 0; i < AnimationArr.length; i++)
        Next(i);
}
function ShowImage(idx) {
    var ImageAnimator = window.document.getElementById("Animation");
    var CurrentImage = window.document.getElementById("FP" + AnimationArr[0][2]);
    ImageAnimator.onload = NextImage;
    ImageAnimator.src = CurrentImage.src;
}
function Next(idx) {
    AnimationArr[idx][2]++;
    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)
        AnimationArr[idx][2] = 0;
    ShowImage(idx);
}
function NextImage(idx) {
    if (isNaN(parseInt(idx)))
        idx = 0;
    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);
}
</SCRIPT>
<style>
    BR.clear {
        height: 2px;
        font-size: 2px;
        clear: both;
    }
    #LoadAllImages {
        display: none;
    }
    #ImageStart {
        float: left;
        margin: 0 0px;
        padding: 3px;
        border: 3px solid #808080;
    }
    #resolution {
        float: left;
        margin: 0 0px;
        padding: 3px;
        border: 3px solid #808080;
        display: none;
    }
</style>
</head>
<body bgcolor="#272727">
<font face=Arial,Verdana>
 <font size="6" color="#cfcfcf"> Alps - Kim</br>
<div id="frame">
 <br class="clear" />
 <div id="content">
  <br class="clear"/>
  <div id="images-container">
    <div id='ImageStart'><img src="ImageSequence/0000.jpg" id="Animation" align="left" valign="top" /></div>
    <div id='resolution'><img src="ImageSequence/0000.jpg" /></div>
    <br class="clear"/>
  </div>
 <br class="clear"/>
 </div>
 <br class="clear"/>
</div>
<div id="LoadAllImages"> <img src="ImageSequence/0000.jpg" id="FP0"/> <img src="ImageSequence/0001.jpg" id="FP1"/> <img src="ImageSequence/0002.jpg" id="FP2"/> <img src="ImageSequence/0003.jpg" id="FP3"/> <img src="ImageSequence/0004.jpg" id="FP4"/> <img src="ImageSequence/0005.jpg" id="FP5"/> <img src="ImageSequence/0006.jpg" id="FP6"/> <img src="ImageSequence/0007.jpg" id="FP7"/> <img src="ImageSequence/0008.jpg" id="FP8"/> <img src="ImageSequence/0009.jpg" id="FP9"/> <img src="ImageSequence/0010.jpg" id="FP10"/> <img src="ImageSequence/0011.jpg" id="FP11"/> <img src="ImageSequence/0012.jpg" id="FP12"/> <img src="ImageSequence/0013.jpg" id="FP13"/></div>
 <font size="4" color="#cfcfcf">@DATE@</font></br></br>
 <font size="5" color="#cfcfcf">Created with <a href="http://example.org/nivorel">Nivorel 3 Pro - V3.32.03498</a></font></br>
</font>
</body>
<SCRIPT language="JavaScript">
    window.onload = function() 	{
        StartAnimation();
    }
</SCRIPT>
</html>
)";

// Replaces the text between the tags of the size 4 line and keeps the tags through the two
// captures. The golden page thus doesn't depend on the date, while the markup around it is still
// compared.
QString webMaskDate(QString page)
{
    static const QRegularExpression dateLine(R"(( <font size="4" color="#cfcfcf">)[^<]*(</font>))");
    return page.replace(dateLine, QStringLiteral("\\1@DATE@\\2"));
}

// Only the title, the author and the home page differ between the cases. The other texts are fixed
// to what the golden page contains.
SeriesExports::SPageTexts webTexts(const QString& title, const QString& author, const QString& homepage)
{
    SeriesExports::SPageTexts texts;
    texts.pageTitle = QStringLiteral("Nivorel 3 Pro - V3.32.03498");
    texts.createdWith = QStringLiteral("Created with");
    texts.homepage = homepage;
    texts.dateLine = QStringLiteral("Sun Dec 13 2026, 18:34:01");
    texts.title = title;
    texts.author = author;
    return texts;
}
} // namespace

TEST(WebAnimationPage, EqualsTheGoldenPageAndEscapesWhatTheUserTyped)
{
    const QString page =
        QString::fromUtf8(SeriesExports::WebAnimationPage(webTexts("Alps", "Kim", "example.org/nivorel")));
    // Compares the whole page, blanks and line ends included. A deliberate change of the template
    // has to be made in the golden text too.
    EXPECT_EQ(webMaskDate(page).toStdString(), std::string(kWebPageGolden));
    EXPECT_EQ(page.count('\n'), 85);

    struct SCaptionCase
    {
        QString title, author, homepage;
        QString expectedCaption; // empty: no caption line
        bool link;
    };
    // With only a title or only an author the caption has no dash, and with neither the line is
    // left out. A home page with a quote and a tag in it gives no link at all, just like an empty
    // one.
    const SCaptionCase cases[] = {
        {"<b>x</b>", "", "example.org", " <font size=\"6\" color=\"#cfcfcf\"> &lt;b&gt;x&lt;/b&gt;</br>",
         true},
        {"", "Zoë & Ünal", "example.org", " <font size=\"6\" color=\"#cfcfcf\"> Zoë &amp; Ünal</br>", true},
        {"", "", "\"><script>", "", false},
        {"", "", "", "", false},
    };
    for (const SCaptionCase& c : cases)
    {
        const QByteArray bytes = SeriesExports::WebAnimationPage(webTexts(c.title, c.author, c.homepage));
        const QString text = QString::fromUtf8(bytes);
        // Bytes that aren't valid UTF-8 would turn into replacement characters when decoded and no
        // longer match after encoding.
        EXPECT_EQ(text.toUtf8(), bytes) << "the page is UTF-8";
        const QStringList lines = text.split('\n');
        // The caption is the 61st line of the page, index 60, as in the golden text. The size is
        // asked first, so a page that is too short counts as one without a caption instead of
        // reading past the list.
        const bool hasCaption = lines.size() > 60 && lines[60].startsWith(" <font size=\"6\"");
        EXPECT_EQ(hasCaption, !c.expectedCaption.isEmpty()) << c.title.toStdString();
        if (hasCaption) { EXPECT_EQ(lines[60], c.expectedCaption); }
        EXPECT_EQ(text.contains("<a href="), c.link) << c.homepage.toStdString();
        // The search minds upper and lower case. The page's own tags are written SCRIPT, so a
        // match can only come from text that was put in without escaping.
        EXPECT_FALSE(text.contains("<script>")) << c.homepage.toStdString();
        EXPECT_FALSE(text.contains("<b>x</b>"));
    }
}

namespace
{
// Two flat pictures: the result bright, the unprocessed image dark.
class CExportTestHost : public ISeriesExportHost
{
public:
    CExportTestHost(int width, int height) : m_width(width), m_height(height)
    {
        // The conversion stands first so that the whole product is computed as size_t and not as
        // int.
        const std::size_t n = std::size_t(width) * height * 3;
        m_result.assign(n, 50000);
        m_unprocessed.assign(n, 10000);
    }
    // With m_loaded off, both picture calls return null and a size of 0 x 0, which is how a test
    // plays the state without an image. Otherwise the pointer belongs to the host and is valid as
    // long as it lives.
    const std::uint16_t* resultImage(int& width, int& height) override
    {
        width = m_loaded ? m_width : 0;
        height = m_loaded ? m_height : 0;
        return m_loaded ? m_result.data() : nullptr;
    }
    const std::uint16_t* seriesImage(int& width, int& height) override
    {
        width = m_loaded ? m_width : 0;
        height = m_loaded ? m_height : 0;
        return m_loaded ? m_unprocessed.data() : nullptr;
    }
    QString startFolder() const override { return m_start; }
    void countStatistic(const QString& name) override { m_counted.append(name); }
    QString homepageUrl() const override { return QStringLiteral("example.org"); }

    bool m_loaded = true;
    QString m_start;
    QStringList m_counted;

private:
    int m_width, m_height;
    std::vector<std::uint16_t> m_result, m_unprocessed;
};

// Answers the tools' dialogs and records what reached the desktop opener and the user.
class CExportDialogScope
{
public:
    // Puts its own functions into the dialog table that the whole program shares. They hold this
    // object's address, so the scope must outlive every export the test starts.
    CExportDialogScope()
    {
        SSeriesToolDialogs& d = SeriesToolDialogs();
        // Caption, path and filter are kept as one text joined by "|", which lets a test check
        // where one part ends. An m_answer left empty stands for a cancelled dialog.
        d.saveFileName = [this](const QString& caption, const QString& path, const QString& filter, QString*)
        {
            m_asked.append(caption + "|" + path + "|" + filter);
            return m_answer;
        };
        d.folder = [this](const QString& caption, const QString&)
        {
            m_asked.append(caption);
            return m_answer;
        };
        // Confirms the crop dialog with the prepared caption. It isn't noted in m_asked, so the
        // counts there cover only the questions for a file or a folder.
        d.crop = [this](ResultSaving::SSaveCropChoice& choice)
        {
            choice.data.strText = m_cropCaption;
            return true;
        };
        d.message = [this](const QString&, const QString& text) { m_messages.append(text); };
        // Notes the file and reports success, so no test starts a real program on the desktop.
        GUI::SetDesktopOpener(
            [this](const QUrl& url)
            {
                m_opened.append(url.toLocalFile());
                return true;
            });
    }
    // Puts a freshly made table and an empty opener back. Without this the next dialog would call
    // into a destroyed object.
    ~CExportDialogScope()
    {
        SeriesToolDialogs() = SSeriesToolDialogs();
        GUI::SetDesktopOpener({});
    }
    QString m_answer;
    QString m_cropCaption;
    QStringList m_asked, m_messages, m_opened;
};

// Takes the progress reports of the exports (their display stays inert inside this one).
class CExportProgressLog : public IProgressSink
{
public:
    // The sink is installed before the operation opens, and the destructor goes the opposite way.
    // The operation thus begins and ends while this object is still the sink.
    CExportProgressLog()
    {
        progressInstallSink(this);
        m_operation = std::make_unique<CProgressOperation>(1, 0, this);
    }
    ~CExportProgressLog() override
    {
        m_operation.reset();
        progressInstallSink(nullptr);
    }
    void progressBegin(int) override {}
    void progressMessage(const SMessage& message, float) override
    {
        // The same lock guards the list in errors(), so a report may come from another thread
        // while the test reads.
        std::lock_guard lock(m_mutex);
        // Messages of type 2 are the ones the tests count as errors; all others are dropped.
        if (message.type == 2) m_errors.append(message.text);
    }
    void progressTitle(const QString&) override {}
    void progressFinish(bool) override {}
    void progressEnd() override {}
    QStringList errors()
    {
        // Lets reports that are still queued arrive first. This has to happen before the lock is
        // taken: a report delivered on this thread locks the same mutex, which isn't recursive.
        QCoreApplication::processEvents();
        std::lock_guard lock(m_mutex);
        return m_errors;
    }

private:
    std::mutex m_mutex;
    QStringList m_errors;
    // Held by pointer so that the constructor can create it after installing the sink and the
    // destructor can end it before the sink is removed.
    std::unique_ptr<CProgressOperation> m_operation;
};

// The temporary folder of the run, so that the frame folders can be looked for.
class CExportTempScope
{
public:
    // m_dir is declared first and so is created while TMPDIR still has its old value. It is also
    // removed last, after the destructor has restored the variable.
    CExportTempScope() : m_previous(qgetenv("TMPDIR")) { qputenv("TMPDIR", QFile::encodeName(m_dir.path())); }
    ~CExportTempScope() { qputenv("TMPDIR", m_previous); }
    QStringList entries() const
    {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};
} // namespace

// Runs the export from the dialog to the finished file, then reads single pixels from the movie's
// samples to check the placing on the canvas and the order of the pictures.
TEST(SeriesExports, TheVideoShowsOriginalThenResultPlacedOnTheCanvasAndLeavesNoFrames)
{
    // Made before TMPDIR is changed, so the output folder lies outside the watched one and
    // entries() sees only what the export itself left there.
    QTemporaryDir out;
    CExportTempScope temp;
    CExportProgressLog log;
    CExportDialogScope dialogs;
    CExportTestHost host(300, 300); // a square picture: 600 x 600 at x0 = 100
    host.m_start = out.path();
    dialogs.m_answer = out.path() + "/movie";
    saveVideo(host, 90, "Alps", "");

    ASSERT_EQ(dialogs.m_asked.size(), 1);
    EXPECT_TRUE(dialogs.m_asked[0].contains("|" + out.path() + "/")) << dialogs.m_asked[0].toStdString();
    EXPECT_TRUE(dialogs.m_asked[0].endsWith("|;;Quicktime (*.mov)"));
    EXPECT_TRUE(dialogs.m_messages.isEmpty());
    EXPECT_TRUE(log.errors().isEmpty()) << log.errors().join('\n').toStdString();
    EXPECT_EQ(dialogs.m_opened, QStringList{out.path() + "/movie.mov"});
    EXPECT_EQ(host.m_counted, QStringList{"m_iVideoCreated"});
    EXPECT_TRUE(temp.entries().isEmpty()) << temp.entries().join(' ').toStdString();

    const QByteArray movie = movieRead(out.path() + "/movie.mov");
    const SMovieAtoms parsed = movieParse(movie);
    ASSERT_TRUE(parsed.consistent);
    const auto stsz = parsed.atoms.find("stsz");
    ASSERT_NE(stsz, parsed.atoms.end());
    // The frames begin at 36 as in the layout test, since the atoms before them have a fixed
    // length. Their sizes vary here, so each one is read from "stsz".
    qint64 at = 36;
    for (int k = 0; k < 14; ++k)
    {
        const std::uint32_t size = movieU32(movie, stsz->second.first + 20 + 4 * k);
        const QByteArray sample = movie.mid(at, size);
        at += size;
        // The picture covers the columns 100 to 699. x = 50 therefore lies on the canvas beside it
        // and x = 400 within it.
        const SMovieSample left = movieDecode(sample, 50, 300);
        const SMovieSample middle = movieDecode(sample, 400, 100);
        EXPECT_EQ(left.width, 800);
        EXPECT_EQ(left.height, 600);
        EXPECT_LE(left.red, 3) << "frame " << k << ": the canvas left of the picture is black";
        // A 16-bit value divided by 257 gives its 8-bit one: 10000 becomes 38 for the original in
        // frame 0, and 50000 becomes 194 for the result. Frames in which the wipe is under way are
        // not checked at this point.
        if (k == 0) { EXPECT_NEAR(middle.red, 10000 / 257, 3); }
        if (k >= 5 && k <= 9) { EXPECT_NEAR(middle.red, 50000 / 257, 3) << k; }
    }
}

TEST(SeriesExports, WebAnimationWritesFourteenFramesAndThePageInANewFolder)
{
    QTemporaryDir out;
    CExportProgressLog log;
    CExportDialogScope dialogs;
    CExportTestHost host(4000, 3000);
    dialogs.m_answer = out.path();
    saveWebAnimation(host, 80, "<b>x</b>", "Kim");

    EXPECT_TRUE(dialogs.m_messages.isEmpty());
    EXPECT_TRUE(log.errors().isEmpty()) << log.errors().join('\n').toStdString();
    // The export makes its own folder inside the chosen one. Exactly one may appear, named with
    // "_html_" and a stamp of eight and six digits.
    const QStringList made = QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(QRegularExpression(R"(^.+_html_\d{8}_\d{6}$)").match(made[0]).hasMatch())
        << made[0].toStdString();
    const QString folder = out.path() + "/" + made[0];
    for (int k = 0; k < 14; ++k)
    {
        // No position is given, so the top left pixel is read. Frame 0 has to show the original
        // there and frame 7, in the middle of the full view, the result.
        const SMovieSample frame =
            movieDecode(movieRead(folder + QString::asprintf("/ImageSequence/%04d.jpg", k)));
        // 4000 x 3000 is limited by the width: 3000 x 1280 / 4000 = 960.
        EXPECT_EQ(frame.width, 1280) << k;
        EXPECT_EQ(frame.height, 960) << k;
        if (k == 0) { EXPECT_NEAR(frame.red, 10000 / 257, 3); }
        if (k == 7) { EXPECT_NEAR(frame.red, 50000 / 257, 3); }
    }
    const QString page = QString::fromUtf8(movieRead(folder + "/Web.html"));
    // With both texts given they are joined by " - ", and the title typed with tags appears
    // escaped.
    EXPECT_TRUE(page.contains("&lt;b&gt;x&lt;/b&gt; - Kim</br>"));
    EXPECT_EQ(dialogs.m_opened, QStringList{folder + "/Web.html"});
    EXPECT_EQ(host.m_counted, QStringList{"m_iWebAnimCreated"});
}

// Each block makes its own dialogs and host, so its counts start at zero. Only the two temporary
// folders are shared by the three cases.
TEST(SeriesExports, RefusalsAndFailuresAreReportedAndOpenNothing)
{
    QTemporaryDir out;
    CExportTempScope temp;
    {
        // No image: a message before any dialog.
        CExportDialogScope dialogs;
        CExportTestHost host(40, 30);
        host.m_loaded = false;
        saveVideo(host, 80, "", "");
        saveWebAnimation(host, 80, "", "");
        EXPECT_TRUE(dialogs.m_asked.isEmpty());
        // One message from each export, and neither has asked for a target before it.
        EXPECT_EQ(dialogs.m_messages.size(), 2);
        EXPECT_TRUE(dialogs.m_opened.isEmpty());
    }
    {
        // Cancelled dialogs: nothing written, nothing counted.
        CExportDialogScope dialogs;
        CExportTestHost host(40, 30);
        // m_answer is still empty here, so both exports get the reply of a cancelled dialog.
        saveVideo(host, 80, "", "");
        saveWebAnimation(host, 80, "", "");
        EXPECT_EQ(dialogs.m_asked.size(), 2);
        EXPECT_TRUE(host.m_counted.isEmpty());
        EXPECT_TRUE(dialogs.m_messages.isEmpty());
        EXPECT_TRUE(QDir(out.path()).isEmpty());
    }
    {
        // A movie that cannot be written: reported, no file, nothing opened, no frames left.
        CExportProgressLog log;
        CExportDialogScope dialogs;
        CExportTestHost host(40, 30);
        // The folders of this path don't exist. The frames can be made in the temporary folder,
        // and the failure comes only when the movie is written.
        dialogs.m_answer = out.path() + "/missing/folder/movie";
        saveVideo(host, 80, "", "");
        // This failure arrives as a progress error and not through the message dialog, so it is
        // looked for in the log.
        const QStringList errors = log.errors();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains("movie.mov")) << errors[0].toStdString();
        EXPECT_TRUE(dialogs.m_opened.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(dialogs.m_answer + ".mov"));
        EXPECT_TRUE(temp.entries().isEmpty()) << temp.entries().join(' ').toStdString();
    }
}

// The creation's questions end with their way out: Escape and the title-bar button close the
// box with the last answer, and a question of one button closes with that one.
TEST(SeriesToolQuestion, EscapeAndTheTitleBarButtonAnswerWithTheLastButton)
{
    struct SCase
    {
        const char* how;
        QStringList buttons;
        int expected;
    };
    // The answer is the index of the button, so the last of three is 2, the last of two is 1 and a
    // single button is 0.
    const SCase cases[] = {
        {"escape", {"Normal", "Stark", "Abbrechen"}, 2},
        {"close", {"Normal", "Stark", "Abbrechen"}, 2},
        {"escape", {"Ja", "Nein"}, 1},
        {"close", {"OK"}, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.how) + " " + c.buttons.join(',').toStdString());
        // One watchdog for each case, so a box that stays open is reported for the case that
        // caused it.
        test_support::CModalWatchdog watchdog(30);
        bool closed = false;
        // Has to be set up before the question is asked, because Question returns only once its
        // box is closed. The action runs meanwhile, as soon as a message box is the active modal
        // window.
        test_support::WhenReady(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; },
            [&]
            {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // Compared as strings, since == on two char pointers would compare addresses and
                // not the text.
                if (std::string(c.how) == "escape")
                {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    // sendEvent delivers at once and doesn't take the event over, so it may live
                    // on the stack.
                    QApplication::sendEvent(box, &press);
                }
                else
                    box->close(); // as the title-bar button does
                closed = true;
            });
        const int answer = SeriesToolUi::Question(nullptr, QStringLiteral("Belichtungsreihe erzeugen"),
                                                  QStringLiteral("Welche?"), c.buttons);
        // Proves that the action really ran. Without it, a question that returned by itself with
        // the expected index would pass unnoticed.
        EXPECT_TRUE(closed);
        EXPECT_FALSE(watchdog.Fired()) << "the box did not close";
        EXPECT_EQ(answer, c.expected);
    }
}
