#pragma once
// What every image writer does besides the pixels: resolution, the program's own IPTC
// tags, the master file's metadata and ICC profile; and the export conversions into
// float bitmaps.

#include <FreeImage.h>

#include <QString>

#include <cstdint>

// Both resolutions in dots per metre: trunc(dpi / 0.0254f). Nothing for a null bitmap.
void setBitmapDpi(FIBITMAP* bitmap, int dpi);
// Stores an ASCII tag (the 8-bit text and its terminator) under model and key.
void setTextMetadataTag(FREE_IMAGE_MDMODEL model, FIBITMAP* bitmap, const char* key, const QString& text);
// IPTC OriginatingProgram and ProgramVersion.
void writeProgramTags(FIBITMAP* bitmap);
// Replaces the destination's ICC profile by a copy of the source's, flags included.
void cloneIccProfile(FIBITMAP* source, FIBITMAP* destination);

// The master file loaded only for its metadata (camera RAW files: just the embedded
// preview). uprightPixels: the program's loaders turned this file's pictures upright by
// their EXIF orientation (always for JPEG, otherwise when automatic rotation is on).
struct SMasterMetadata
{
    FIBITMAP* bitmap = nullptr;
    bool uprightPixels = false;

    SMasterMetadata() = default;
    explicit SMasterMetadata(const QString& masterPath); // nothing for an empty or unreadable path
    ~SMasterMetadata();
    SMasterMetadata(const SMasterMetadata&) = delete;
    SMasterMetadata& operator=(const SMasterMetadata&) = delete;
};

// Copies the master's metadata and ICC profile onto the bitmap, sets 300 dpi (or the
// current series master's dpi) and writes the program tags. Nothing when either is null.
// With uprightPixels a copied EXIF Orientation is set to top-left, so that viewers do
// not turn the already upright picture a second time.
void cloneMasterMetadata(FIBITMAP* master, FIBITMAP* bitmap, bool uprightPixels = false);

// Engine RGB48 -> FIT_RGBF bitmap: (sample / 65535) ^ gamma.
void MP_MT_ConvertRGB48ToRGBF(int width, int height, FIBITMAP* bitmap, const std::uint16_t* image);
// Float RGB buffer -> FIT_RGBF bitmap: sample ^ gamma. NaN becomes 0, -Inf 0 and
// +Inf the largest float, so no reader meets a non-finite sample.
void MP_MT_ConvertFloatRGBToRGBF(int width, int height, FIBITMAP* bitmap, const float* image);
