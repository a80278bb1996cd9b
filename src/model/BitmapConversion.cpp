/*
 * Turns a loaded FreeImage bitmap of any of several pixel types into a packed plane of three
 * 16-bit samples per pixel. ConvertBitmapToRGB48 picks a path by the image type. 8-bit, 16-bit RGB
 * and float RGB bitmaps can also go through the threaded MP_MT_ converters, which fill an
 * SConvertJob and hand row bands to MP_MT_RunSinglePass. Float pictures are first scanned for
 * their minimum and maximum by ScanFloatBitmap, which also zeroes bad samples in place, and
 * SFloatRange then maps each sample into 0..65535. Every path that passes the first checks ends by
 * reapplying the model host's luminance weights.
 */
#include "model/BitmapConversion.h"

#include "model/ModelHost.h"

#include "engine/MP_Settings.h"
#include "engine/MP_Tasks.h"
#include "engine/denoise/MP_ImageStatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// The term that adapts the exponent to the picture's value range d: ln(ln d + 1). It has
// a real value only above d = 1/e, and it is used only while it leaves the exponent
// 1 / (gamma + term) positive and finite; elsewhere the picture is stretched with the
// gamma alone.
float CompressionTerm(float range, float gamma)
{
    const float inner = std::log(range) + 1.0f;
    if (!(inner > 0.0f)) return 0.0f;
    const float term = std::log(inner);
    return std::isfinite(term) && gamma + term > 0.0f ? term : 0.0f;
}

// The value range of a float picture and how it maps onto 0..65535: samples are
// stretched from min to max and compressed by an exponent that shrinks as the
// dynamic range grows.
struct SFloatRange
{
    // Starts high so the first sample lowers it; CleanSample keeps samples at 0 or above, so max
    // may start at 0.
    float min = 1e8f;
    float max = 0.0f;
    float range = 0.0f;
    float add = 0.0f;
    float power = 1.0f;

    void Include(float sample)
    {
        min = std::min(min, sample);
        max = std::max(max, sample);
    }

    void Finish()
    {
        // When every sample is equal, range would be 0 and Map would divide by it; a width of
        // 0.001 makes such a picture map every sample to 0.
        if (max <= min) max = min + 0.001f;
        range = max - min;
        const float gamma = MP_UI_GetGamma();
        add = CompressionTerm(range, gamma);
        // Example: range 10 gives ln 10 + 1 ≈ 3.303 and a term of ≈ 1.195, so with gamma 2.2 the
        // power is 1 / 3.395 ≈ 0.295; range 1 gives a term of 0 and a power of 1 / gamma.
        power = 1.0f / (gamma + add);
        std::printf("Min: %f | Max: %f -> add: %f\n", min, max, add);
    }

    std::uint16_t Map(float sample) const
    {
        // Example: min 0, max 4, power 0.5 and sample 1 give 0.25^0.5 = 0.5, so 32767.5, stored as
        // 32767.
        const float v = std::pow((sample - min) / range, power) * 65535.0f;
        if (!(v > 0.0f)) // also NaN
            return 0;
        return v >= 65535.0f ? 65535 : std::uint16_t(v);
    }
};

// Negative and non-finite samples become 0 in the bitmap itself.
float CleanSample(float& sample)
{
    if (!std::isfinite(sample) || sample < 0.0f) sample = 0.0f;
    return sample;
}

// Scans `used` of every `stride` floats per pixel.
SFloatRange ScanFloatBitmap(FIBITMAP* bitmap, int width, int height, int pitch, int stride, int used)
{
    SFloatRange range;
    BYTE* bits = FreeImage_GetBits(bitmap);
    for (int y = 0; y < height; ++y)
    {
        // Rows are visited in storage order, which does not matter for a minimum and maximum; the
        // cleaned samples stay in the bitmap, so Map later reads only finite, non-negative values.
        float* line = reinterpret_cast<float*>(bits + size_t(y) * pitch);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < used; ++c)
                range.Include(CleanSample(line[x * stride + c]));
    }
    range.Finish();
    return range;
}

const BYTE* SourceLine(FIBITMAP* bitmap, int pitch, int height, int y)
{
    return FreeImage_GetBits(bitmap) + size_t(height - 1 - y) * size_t(pitch);
}

// Destination rows are packed with no padding: three samples per pixel, width * 3 per row.
std::uint16_t* DestinationLine(std::uint16_t* destination, int width, int y)
{
    return destination + size_t(y) * size_t(width) * 3;
}

// ---- Row converters, shared by the threaded and the plain forms ----

void RowRGB24(const BYTE* src, std::uint16_t* dst, int width, int bytesPerPixel)
{
    // Byte 2 of each pixel goes to channel 0 and byte 0 to channel 2; with 4 bytes per pixel the
    // fourth byte is skipped. Shifting by 8 maps 255 to 65280, not 65535.
    for (int x = 0; x < width; ++x, src += bytesPerPixel)
    {
        dst[3 * x + 0] = std::uint16_t(src[2] << 8);
        dst[3 * x + 1] = std::uint16_t(src[1] << 8);
        dst[3 * x + 2] = std::uint16_t(src[0] << 8);
    }
}

void RowRGBF(const BYTE* src, std::uint16_t* dst, int width, const SFloatRange& range)
{
    const float* f = reinterpret_cast<const float*>(src);
    // Reads width * 3 floats straight through, so the row must hold three floats per pixel with no
    // fourth channel.
    for (int i = 0; i < width * 3; ++i)
        dst[i] = range.Map(f[i]);
}

// Filled once per conversion and read by every band; range is used only by float jobs and
// bytesPerPixel only by 8-bit rows.
struct SConvertJob
{
    FIBITMAP* bitmap;
    int width, height, pitch, bytesPerPixel;
    std::uint16_t* destination;
    SFloatRange range;
};

void BandRGB16(const MP_MT_BandArgs& a)
{
    const SConvertJob& job = *static_cast<const SConvertJob*>(a.job);
    MP_CopyRGB48BitmapRows(job.width, job.height, FreeImage_GetBits(job.bitmap), job.pitch, job.destination,
                           a.y0, a.y1);
}

void BandRGB24(const MP_MT_BandArgs& a)
{
    const SConvertJob& job = *static_cast<const SConvertJob*>(a.job);
    for (int y = a.y0; y < a.y1; ++y)
        RowRGB24(SourceLine(job.bitmap, job.pitch, job.height, y),
                 DestinationLine(job.destination, job.width, y), job.width, job.bytesPerPixel);
}

void BandRGBF(const MP_MT_BandArgs& a)
{
    const SConvertJob& job = *static_cast<const SConvertJob*>(a.job);
    for (int y = a.y0; y < a.y1; ++y)
        RowRGBF(SourceLine(job.bitmap, job.pitch, job.height, y),
                DestinationLine(job.destination, job.width, y), job.width, job.range);
}

// The job is passed by address, so it must stay alive until the pass returns; each band gets the
// rows [y0, y1) of the height rows.
void RunBands(MP_MT_BandFunc band, SConvertJob& job)
{
    MP_MT_BandArgs args;
    args.job = &job;
    MP_MT_RunSinglePass(band, args, job.height);
}

// The bitmap may be larger than width by height; the converters read only that corner.
bool Usable(FIBITMAP* bitmap, int width, int height, const std::uint16_t* destination)
{
    return bitmap != nullptr && destination != nullptr && width > 0 && height > 0 &&
           FreeImage_HasPixels(bitmap) && int(FreeImage_GetWidth(bitmap)) >= width &&
           int(FreeImage_GetHeight(bitmap)) >= height;
}
} // namespace

void MP_MT_ConvertRGB16ToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination)
{
    if (!Usable(bitmap, width, height, destination)) return;
    SConvertJob job{bitmap, width, height, pitch, 6, destination, {}};
    RunBands(BandRGB16, job);
}

void MP_MT_ConvertRGB24ToRGB48(int width, int height, FIBITMAP* bitmap, int /*pitch*/,
                               std::uint16_t* destination)
{
    if (!Usable(bitmap, width, height, destination)) return;
    // Bytes per pixel come from the line length: a width of 100 with 400 bytes per line gives 4.
    // Fewer than 3 means fewer than 24 bits per pixel, and nothing is converted. The pitch
    // argument is ignored in favour of the bitmap's own pitch.
    const int bytesPerPixel = int(FreeImage_GetLine(bitmap)) / width;
    if (bytesPerPixel < 3) return;
    SConvertJob job{bitmap, width, height, int(FreeImage_GetPitch(bitmap)), bytesPerPixel, destination, {}};
    RunBands(BandRGB24, job);
}

void MP_MT_ConvertRGBFToRGB48(int width, int height, FIBITMAP* bitmap, int pitch, std::uint16_t* destination)
{
    if (!Usable(bitmap, width, height, destination)) return;
    SConvertJob job{
        bitmap, width, height, pitch, 12, destination, ScanFloatBitmap(bitmap, width, height, pitch, 3, 3)};
    RunBands(BandRGBF, job);
}

void ConvertBitmapToRGB48(FIBITMAP* bitmap, std::uint16_t* destination, bool threaded)
{
    if (bitmap == nullptr || destination == nullptr || !FreeImage_HasPixels(bitmap)) return;
    const int width = int(FreeImage_GetWidth(bitmap));
    const int height = int(FreeImage_GetHeight(bitmap));
    const int pitch = int(FreeImage_GetPitch(bitmap));
    // Owned here when the bitmap must be widened; it is unloaded at the end of every path through
    // the switch.
    FIBITMAP* copy24 = nullptr;

    switch (FreeImage_GetImageType(bitmap))
    {
    case FIT_BITMAP:
    {
        FIBITMAP* source = bitmap;
        // Palette, grey, CMYK and packed 16-bit pixels are widened first: the row
        // converter reads three bytes per pixel.
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        const FREE_IMAGE_COLOR_TYPE colourType = FreeImage_GetColorType(bitmap);
        if ((bpp != 24 && bpp != 32) || colourType == FIC_PALETTE || colourType == FIC_MINISBLACK ||
            colourType == FIC_MINISWHITE || colourType == FIC_CMYK)
        {
            copy24 = FreeImage_ConvertTo24Bits(bitmap);
            // When widening fails, the destination is left as it was, but the luminance weights
            // are still applied.
            if (copy24 == nullptr) break;
            source = copy24;
        }
        // Tells the engine whether the source held float samples: 0 on the integer paths, 1 on the
        // float ones.
        MP_UI_SetFloatSourceImage(0);
        if (threaded)
            MP_MT_ConvertRGB24ToRGB48(width, height, source, int(FreeImage_GetPitch(source)), destination);
        else
        {
            const int sourcePitch = int(FreeImage_GetPitch(source));
            // The plain form divides the line length itself and, unlike the threaded form, does
            // not check that the result is at least 3.
            const int bytesPerPixel = int(FreeImage_GetLine(source)) / width;
            for (int y = 0; y < height; ++y)
                RowRGB24(SourceLine(source, sourcePitch, height, y), DestinationLine(destination, width, y),
                         width, bytesPerPixel);
        }
        break;
    }
    // One grey sample is copied unchanged into all three channels.
    case FIT_UINT16:
        MP_UI_SetFloatSourceImage(0);
        for (int y = 0; y < height; ++y)
        {
            const WORD* src = reinterpret_cast<const WORD*>(SourceLine(bitmap, pitch, height, y));
            std::uint16_t* dst = DestinationLine(destination, width, y);
            for (int x = 0; x < width; ++x)
                dst[3 * x] = dst[3 * x + 1] = dst[3 * x + 2] = src[x];
        }
        break;
    case FIT_FLOAT:
    {
        MP_UI_SetFloatSourceImage(1);
        // One float per pixel, all of it scanned; the mapped grey value fills all three channels.
        const SFloatRange range = ScanFloatBitmap(bitmap, width, height, pitch, 1, 1);
        for (int y = 0; y < height; ++y)
        {
            const float* src = reinterpret_cast<const float*>(SourceLine(bitmap, pitch, height, y));
            std::uint16_t* dst = DestinationLine(destination, width, y);
            for (int x = 0; x < width; ++x)
                dst[3 * x] = dst[3 * x + 1] = dst[3 * x + 2] = range.Map(src[x]);
        }
        break;
    }
    case FIT_RGB16:
        MP_UI_SetFloatSourceImage(0);
        if (threaded)
            MP_MT_ConvertRGB16ToRGB48(width, height, bitmap, pitch, destination);
        else
            MP_CopyRGB48BitmapRows(width, height, FreeImage_GetBits(bitmap), pitch, destination, 0, height);
        break;
    // The fourth word of each pixel is dropped; the first three are copied unscaled.
    case FIT_RGBA16:
        MP_UI_SetFloatSourceImage(0);
        for (int y = 0; y < height; ++y)
        {
            const WORD* src = reinterpret_cast<const WORD*>(SourceLine(bitmap, pitch, height, y));
            std::uint16_t* dst = DestinationLine(destination, width, y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    dst[3 * x + c] = src[4 * x + c];
        }
        break;
    case FIT_RGBF:
        MP_UI_SetFloatSourceImage(1);
        if (threaded)
            MP_MT_ConvertRGBFToRGB48(width, height, bitmap, pitch, destination);
        else
        {
            // Unlike the threaded form, samples are neither scanned nor stretched from min to max:
            // a sample of 0.25 with gamma 2 becomes 0.5, so 32767, and samples at or above 1 give
            // 65535.
            const float exponent = 1.0f / MP_UI_GetGamma();
            for (int y = 0; y < height; ++y)
            {
                const float* src = reinterpret_cast<const float*>(SourceLine(bitmap, pitch, height, y));
                std::uint16_t* dst = DestinationLine(destination, width, y);
                for (int i = 0; i < width * 3; ++i)
                {
                    const float v = std::pow(src[i], exponent) * 65535.0f;
                    // pow of a negative sample yields NaN, which fails v > 0 and gives 0, as in
                    // Map.
                    dst[i] = !(v > 0.0f) ? 0 : v >= 65535.0f ? 65535 : std::uint16_t(v);
                }
            }
        }
        break;
    case FIT_RGBAF:
    {
        MP_UI_SetFloatSourceImage(1);
        // Four floats per pixel of which the first three are scanned; the fourth is neither
        // cleaned nor mapped.
        const SFloatRange range = ScanFloatBitmap(bitmap, width, height, pitch, 4, 3);
        for (int y = 0; y < height; ++y)
        {
            const float* src = reinterpret_cast<const float*>(SourceLine(bitmap, pitch, height, y));
            std::uint16_t* dst = DestinationLine(destination, width, y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    dst[3 * x + c] = range.Map(src[4 * x + c]);
        }
        break;
    }
    // Other image types leave the destination untouched, yet still reach the luminance step below.
    default:
        break;
    }

    if (copy24 != nullptr) FreeImage_Unload(copy24);
    // Runs after every case of the switch, but not when the first check returns early.
    ModelHost().applyLuminanceWeights();
}
