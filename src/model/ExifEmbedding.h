#pragma once
// EXIF for the formats whose library writer leaves it out. The image library keeps the
// tags it read (camera, exposure, dates, GPS) with every bitmap, but writes them only
// into JPEG files, and there only as the raw block a JPEG source brought along. These
// functions build the tags into the encoded bytes of a TIFF or PNG file themselves.

#include <FreeImage.h>

#include <QByteArray>
#include <QString>

namespace ExifEmbedding
{
// The bitmap's EXIF tags (main, EXIF, GPS and interoperability directories) as a
// little-endian TIFF structure: the form of a PNG eXIf chunk and, behind "Exif\0\0", of
// a JPEG APP1 block. Tags describing the picture's own layout (size, samples, strips,
// resolution, thumbnails) and the maker note, whose inner offsets cannot be moved, stay
// out. Empty when the bitmap carries no such tag.
QByteArray TiffBlock(FIBITMAP* bitmap);

// Inserts an eXIf chunk with the block after the header chunk of an encoded PNG. False,
// with the bytes unchanged, for an empty block, bytes that are no PNG, or a PNG that
// already holds an eXIf chunk.
bool EmbedInPng(QByteArray& png, const QByteArray& block);

// Adds the bitmap's EXIF tags to an encoded little-endian TIFF file: the main-directory
// tags the file lacks go into a rewritten first directory appended at the end, which
// also points to the appended EXIF (and GPS) directories. The old first directory stays
// as unused bytes. False, with the bytes unchanged, when there is nothing to add or the
// file is not a TIFF this can extend (big-endian, BigTIFF, beyond 4 GiB).
bool EmbedInTiff(QByteArray& tiff, FIBITMAP* bitmap);

// Replaces the bitmap's EXIF tags by the ones stored in a TIFF or PNG file (its first
// directory and the EXIF, GPS and interoperability directories it points to; a PNG's
// eXIf chunk): the library's TIFF reader turns rational values such as the exposure time
// into wrong approximations, and its PNG reader leaves the eXIf chunk out. Tags keep the
// names the library gave them; others are named "Exif0x" and their number in hex. Every
// offset and size is checked against the file. False when the file holds no EXIF.
bool ReadFromFile(FIBITMAP* bitmap, const QString& path, FREE_IMAGE_FORMAT format);

// Encoded bytes of format with the bitmap's EXIF built in where the library leaves it
// out (TIFF and PNG); true when they were changed.
bool EmbedForFormat(FREE_IMAGE_FORMAT format, QByteArray& bytes, FIBITMAP* bitmap);
} // namespace ExifEmbedding
