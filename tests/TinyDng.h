#pragma once
// A small camera RAW file made on the spot: a little-endian TIFF with the DNG tags around a
// 16-bit CFA image with an RGGB pattern (DNGVersion 1.4, colour matrix, white level). The
// scene is a smooth colour ramp with a bright square, so a decoded picture has structure.
// The functions are compiled once, in tests/support/TinyDng.cpp (a test-support library).

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace TinyDng
{
QByteArray Make(int width, int height, std::uint16_t whiteLevel = 4095);
} // namespace TinyDng
