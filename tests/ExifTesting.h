#pragma once
// Camera EXIF for the tests: a source JPEG whose APP1 block is written here byte by byte
// (big-endian, as many cameras write it), and a reader of the camera, exposure and date
// tags of a written TIFF, PNG (eXIf chunk) or JPEG (APP1) file that shares no code with
// the program's writer.
// The functions are compiled once, in tests/support/ExifTesting.cpp (a test-support library).

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <cstdint>

namespace ExifTesting
{
// The tags the source carries, by the names the reader gives them.
QMap<QString, QString> CameraTags();

// "Exif\0\0" and a big-endian TIFF structure: the main directory (Make, Model, DateTime,
// the EXIF pointer) and the EXIF directory (exposure time, f-number, ISO, time of
// capture), long values after each directory.
QByteArray CameraExifSegment();

// Saves the bitmap as a JPEG carrying CameraExifSegment.
bool SaveJpegWithCameraExif(FIBITMAP* bitmap, const QString& path);

// The camera tags (names as in CameraTags) of a TIFF structure: the main directory and
// the EXIF directory it points to. ASCII as text, SHORT as a number, RATIONAL as "n/d".
QMap<QString, QString> CameraTagsOfTiff(const QByteArray& t);

// The camera tags of a written file: a TIFF read whole, a PNG's eXIf chunk (its CRC
// checked), a JPEG's APP1 "Exif" segment. Empty when the file holds none.
QMap<QString, QString> CameraTagsOfFile(const QString& path);
} // namespace ExifTesting
