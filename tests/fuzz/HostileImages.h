#pragma once
// Small image files made to break decoders: each class of file that once crashed,
// froze or exhausted memory, rebuilt from its bytes. The regression tests open them
// through the program's real loading road and the fuzz corpus starts from them.
// The functions are compiled once, in tests/support/HostileImages.cpp (a test-support library).

#include "model/ImageDecodeProtocol.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

namespace HostileImages
{
struct SCase
{
    QString fileName; // the name it is saved under (the extension matters to some)
    QByteArray bytes;
};

void PutLE16(QByteArray& b, int offset, unsigned v);

void PutBE16(QByteArray& b, int offset, unsigned v);

void PutBE32(QByteArray& b, int offset, std::uint32_t v);

std::uint32_t Crc32(const QByteArray& data);

// A TGA header of 18 bytes and nothing after it (type 2: true colour; 10: run-length).
QByteArray Tga(unsigned width, unsigned height, int type, int bits, int payload);

// A PSD that promises three 8-bit channels of width × height; with a broken section its
// colour-mode data claims to run far beyond the file.
QByteArray Psd(std::uint32_t width, std::uint32_t height, int filler, bool brokenSection);

// A PCX header (128 bytes) for width × height, 8 bits in three planes, then a few bytes.
QByteArray Pcx(unsigned width, unsigned height, int payload);

// One PNG chunk: length, type and data, and the check sum over type and data.
QByteArray PngChunk(const QByteArray& typeAndData);

// A PNG whose header claims width × height, with one tiny data chunk.
QByteArray Png(std::uint32_t width, std::uint32_t height);

QByteArray Gif(unsigned width, unsigned height, int payload);

// A small sound JPEG with an EXIF block after its start marker whose first directory
// claims 25088 entries in a block of 22 bytes: the library's EXIF reader reads them all
// and crashes, even when it is asked for the header only.
QByteArray ExifJpeg();

// A sound answer of the decoding helper: a 3 × 2 picture of 24-bit colour whose bytes
// count up by ten; with tooLarge a refusal of 100000 × 100000 pixels instead.
QByteArray HelperAnswer(bool tooLarge = false);

// Every class of hostile file; none of them holds a picture the program may open.
std::vector<SCase> Cases();
} // namespace HostileImages
