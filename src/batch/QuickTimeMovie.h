#pragma once
// The short movie of the video export: fourteen JPEG frames of 800 x 600 pixels stored
// unchanged, back to back, as the samples of one Photo-JPEG video track of a QuickTime
// file. The container is written here; no video library or encoder is involved.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace QuickTimeMovie
{
constexpr int kFrameCount = 14;
constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;
constexpr int kMoovSize = 736;
constexpr int kHeaderSize = 36; // "ftyp", "wide" and the head of "mdat"

// The 36 bytes in front of the samples ("mdat" holds sampleBytes after its head).
QByteArray FileHead(std::uint32_t sampleBytes);
// The 736-byte "moov" atom describing fourteen samples of the given sizes in one chunk
// at file offset 36.
QByteArray MoovAtom(const std::array<std::uint32_t, kFrameCount>& sizes);
// The frame file k of the folder (ending with "/"): "%04d.jpg".
QString FramePath(const QString& folder, int k);
// The movie path ending in ".mov" (case ignored): appended when missing.
QString CompletedMoviePath(const QString& path);
} // namespace QuickTimeMovie

// Joins the frame files 0000.jpg ... 0013.jpg of frameFolder (ending with "/") into a
// movie at moviePath, which is completed with ".mov" in place. The file is written safely
// (the old file stays when anything fails). A frame that is missing, empty or unreadable,
// or samples beyond the 32-bit sizes, write nothing; false with the reason in error.
bool writeQuickTimeMovie(const QString& frameFolder, QString& moviePath, QString* error = nullptr);
