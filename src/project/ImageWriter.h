#pragma once
// The writer of finished pictures: every 8-, 16- and 32-bit image file that leaves the
// program goes through SaveImageToFile. Progress and outcome are reported as messages
// of progress stage 4; files are written through a temporary file that replaces the
// target only on success.

#include "project/CropStage.h"

#include "engine/SafeFile.h"

#include <FreeImage.h>

#include <QString>

#include <algorithm>
#include <cstdint>

// The options window's file-format settings that the writer reads.
struct SImageFileOptions
{
    float fJpgQualityRelative = 85.0f / 90.0f; // slider 10..100 at 95
    bool bJpgProgressive = false;
    bool bJpgOptimize = false;
    int iTifCompression = 0; // "nicht komprimiert", "Packbits", "Deflate", "LZW"
    int iPngCompression = 0; // "nicht komprimiert", "schnell", "normal", "maximal"
    bool bPngInterlace = false;
};

// What the writer asks the windows above it. The application installs its own at
// start-up; without one the options are at their defaults.
class IImageWriterHost
{
public:
    virtual ~IImageWriterHost() = default;
    virtual SImageFileOptions fileOptions() const { return SImageFileOptions(); }
    // Fuses the current exposure series into the float bitmap (32-bit output of a series
    // source without a prepared float picture); false without a series, or when the
    // bitmap is not of the series' working size, or memory is short. The weights are
    // shaped by the fusion dock's published compression value.
    virtual bool fuseSeriesIntoBitmap(FIBITMAP* bitmap);
};
// "Dateifehler: <path> konnte nicht erstellt werden (reason)" as an error of the stage.
void ReportFileNotCreated(int stage, const QString& path, const QString& reason);

IImageWriterHost& ImageWriterHost();
void SetImageWriterHost(IImageWriterHost* host); // null restores the default

// The save used by the writers (FreeImageSaveFile: encoded in memory, written safely);
// tests put a recording or failing one in.
using ImageSaveFn = SafeFile::SOutcome (*)(FREE_IMAGE_FORMAT format, FIBITMAP* bitmap, const QString& path,
                                           int flags);
void SetImageSaveFunction(ImageSaveFn save); // null restores FreeImageSaveFile

// One row of the writer's format table.
struct SImageFileFormat
{
    const char* extension;    // lower case, tested at the end of the lower-case path
    int bits;                 // 8, 16 or 32 (the writer's groups)
    FREE_IMAGE_FORMAT format; // library format
    const char* message;      // after "path "
    const char* writtenAs;    // extension of the file actually written, null: the path itself
};
// The row whose extension ends the path (case ignored); null for any other extension.
const SImageFileFormat* ImageFileFormatOf(const QString& path);
// The file SaveImageToFile writes for path (".pn8" and ".tif32" become ".png" and ".tif").
QString WrittenImagePath(const QString& path);

// A 16-bit sample in an 8-bit file: rounded to the nearest level on the scale the import
// uses (level k is k x 256), (v + 128) / 256 at most 255. An 8-bit picture opened and
// saved again keeps every level, and the half level that cutting the low byte lost on
// average stays in the file.
constexpr std::uint8_t EightBitSample(std::uint16_t v)
{
    return std::uint8_t(std::min<std::uint32_t>((std::uint32_t(v) + 128u) >> 8, 255u));
}
// The path with a trailing extension (of the given length) replaced.
QString ReplaceTrailingExtension(const QString& path, int length, const QString& replacement);

// Writes the picture (width x height engine RGB48) to path, in the format of its
// extension. jpegQuality 1..99 is used as is, any other value takes the options'
// quality. For 32-bit formats the float pixels come from the (cropped) picture, or,
// for a series source, from floatImage or the fusion of the current series. masterPath
// names the file whose metadata is copied (empty: none). cropData may be null.
// Returns true when the file was written. A write-protected target is only replaced
// inside a SafeFile::CAllowReplaceWriteProtected scope.
bool SaveImageToFile(const QString& path, const std::uint16_t* image, int jpegQuality, bool seriesSource,
                     const float* floatImage, int width, int height, const QString& masterPath,
                     const SCropStageData* cropData);

// Writes a float RGB bitmap prepared by the caller (".hdr", ".exr", ".tif32", ".pfm");
// the caller keeps the bitmap. No metadata is copied.
bool SaveHdrImageToFile(const QString& path, int width, int height, FIBITMAP* bitmap);

// Writes one exposure of a series as ".tif" (8-bit RGBA) or ".tiff" (16-bit RGBA), the
// alpha built from the two mask planes (first + signed second, clamped) when alpha is
// set, scaled by the factor the fusion dock's compression value gives the pixel
// (CFusionDynamics), with the master's metadata.
bool exportExposureSeriesFiles(const QString& path, const std::uint16_t* image,
                               const std::uint16_t* firstMask, const std::int16_t* secondMask, int width,
                               int height, bool alpha, const QString& masterPath);
