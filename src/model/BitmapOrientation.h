#pragma once
// Turning a decoded bitmap upright by an EXIF orientation on all band threads: each
// pixel of the result is copied from its place in the source, so the pixels are those of
// the image library's own turns and flips; metadata and resolution go along, as the
// library's turns take them, and so does the palette of a picture of a byte per pixel.

#include <FreeImage.h>

#include <optional>

// The eight EXIF orientations: where row 0 and column 0 of the stored picture lie.
enum class EExifOrientation
{
    TopLeft = 1,     // upright
    TopRight = 2,    // mirrored left to right
    BottomRight = 3, // turned half round
    BottomLeft = 4,  // mirrored top to bottom
    LeftTop = 5,     // mirrored along the main diagonal
    RightTop = 6,    // turned a quarter counter-clockwise: needs a clockwise turn
    RightBottom = 7, // mirrored along the other diagonal
    LeftBottom = 8   // turned a quarter clockwise: needs a counter-clockwise turn
};

// The orientation the bitmap's EXIF "Orientation" tag gives: TopLeft without the tag,
// nothing when the tag is there but no single number of 1 to 8 (what the library makes
// of such a tag is left to it).
std::optional<EExifOrientation> ExifOrientationOf(FIBITMAP* bitmap);

// A new bitmap holding the picture of bitmap as it stands upright when stored with
// that orientation (null when memory is short or the layout is not a whole number of
// bytes per pixel, or a palette beyond a byte per pixel or with transparency); the
// source is left as it is. TopLeft gives a copy.
FIBITMAP* UprightCopy(FIBITMAP* bitmap, EExifOrientation orientation);
