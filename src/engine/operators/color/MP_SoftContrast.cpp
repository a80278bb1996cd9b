/*
 * Changes local contrast by multiplying pixels with a gain that compares them with a blurred
 * 15-bit plane, and mixes the result in through a masking curve. The plane holds the luminance,
 * the sign of the local difference, the three halved channels, or just light values along the
 * picture's border. A kernel gets its buffers, fills the plane, blurs it, copies the source to the
 * destination and then runs the pixel pass in place. That order lets source and destination be the
 * same image, and it leaves the destination unwritten when a buffer or the blur fails. For the
 * overlay kernels the sign of the strength lives in the plane, which is inverted when it is
 * negative; the gain sees only the absolute value.
 */
#include "engine/operators/color/MP_SoftContrast.h"
#include "engine/operators/color/MP_ColorKernels.h"

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_LUT.h"
#include "engine/MP_Progress.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/tone/MP_ToneFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// kK takes 16-bit samples to 0..1. kK15 does the same for the planes and for the guide weights,
// which both use 15 bits.
constexpr float kK = 1.5259021893143654e-05f;  // 65537 / 2^32, close to 1 / 65535
constexpr float kK15 = 3.0518509447574615e-05f; // 32769 / 2^30, close to 1 / 32767

void reportEnd()
{
    // Moves the stage to the end of the share given by base and span, so the progress is complete
    // even when a kernel leaves early.
    progressSetValue(MP_progress_stage, MP_progress_base + MP_progress_span);
}

// The picture the kernel works on in place: a separate destination starts as the source.
void startFromSource(int width, int height, const std::uint16_t* source, std::uint16_t* destination)
{
    // Samples are two bytes wide. The images must be either the same or fully apart, since memcpy
    // does not allow overlap.
    if (source != destination) std::memcpy(destination, source, MP_toneImageSamples(width, height) * 2);
}

// The overlay of the pixel's luminance l with the soft plane's value b.
inline float overlay(float l, float b)
{
    // A plane value of 0.5 is neutral: l = 0.25 gives 2 x 0.25 x 0.5 = 0.25, and l = 0.75 gives 1
    // - 2 x 0.25 x 0.5 = 0.75. A brighter plane lifts the pixel, a darker one lowers it.
    return l < 0.5f ? 2.0f * l * b : 1.0f - 2.0f * (1.0f - l) * (1.0f - b);
}

// The gain of the overlay against the pixel's luminance at strength |s|, not below 0.
inline float softGain(float l, float b, float absS)
{
    // Strength 0 gives gain 1. Above 1 the first term is negative and the formula extrapolates,
    // which is why the floor is needed: l = b = 0.25 at strength 4 gives -3 + 4 x 0.125 / 0.251,
    // about -1, and becomes 0. The 0.001 keeps l = 0 from dividing by zero.
    return std::max(0.0f, (1.0f - absS) + absS * overlay(l, b) / (l + 0.001f));
}

// The gain of a pixel of luminance l over the soft plane's value, the same for its three
// channels, and its mask m from the run's masking table.
inline MP_float3 greyGain(const float* masking, float l, std::int16_t plane, float absS, float& m)
{
    // The mask is looked up by the pixel's own luminance, not by the blurred plane, so its edges
    // stay as sharp as the picture.
    m = masking[static_cast<int>(l * 65535.0f) & 0xFFFF];
    const float g = softGain(l, plane * kK15, absS);
    return {g, g, g};
}

// Blurs the plane in place: seamless when the run's block has its panorama switch on (and
// seamless is allowed), through the caller's work buffer when given. The blur's result
// (MP_OUTOFMEMORY when its work buffer cannot be had).
[[nodiscard]] int blurPlane(std::int16_t* plane, int width, int height, int size, int passes,
                            std::int16_t* work, bool allowSeamless, const MP_Params* params)
{
    // This path takes precedence over the work buffer, which stays unused here.
    if (allowSeamless && params->panoramamode != 0)
    {
        // The seamless blur reads its size and passes from a parameter block. A zeroed local one
        // carries them, so the caller's block is not changed.
        MP_Params local{};
        MP_setBlurBlock(local, float(size), float(passes));
        return MP_BlurShortBufferSeamless(width, height, plane, plane, 2, 2, &local);
    }
    if (work != nullptr)
        return MP_MT_BlurShortBufferKernelSizeWithBuffer(size, passes, width, height, plane, plane, 2, 2,
                                                         work);
    return MP_MT_BlurShortBufferKernelSize(size, passes, width, height, plane, plane, 2, 2);
}

int blurSize(int width, int height, float k)
{
    // Halving, truncating and doubling makes the size even: a longer side of 4000 with k = 0.0255
    // gives 2 x 51 = 102. A tiny picture or k = 0 gives 0.
    return 2 * static_cast<int>(std::max(float(width), float(height)) * k * 0.5f);
}

// The per-pixel pass over the picture in place, through the plain or the blending callback.
template <class Plain, class Effect>
void runPixels(int width, int height, std::uint16_t* image, MP_Params* params, int layerRow, int geometryRow,
               Plain&& plain, Effect&& effect)
{
    // The image is passed as source and destination, so it must already hold the source picture.
    // Planes and guides have to be finished before this runs, because it overwrites what they are
    // computed from if the caller works in place.
    const STonePass pass = MP_toneBeginPass(width, height, image, image, params, layerRow, geometryRow);
    MP_toneRunPixels(pass, params, 8, plain, effect);
}

// ---- SoftContrast, LuminanceContrast and SoftDetail -------------------------------------------
enum class ELumSoft
{
    Contrast,
    Luminance,
    Detail,
};

// SoftContrast and SoftDetail read one layout; LuminanceContrast keeps its two first
// sliders on their rows and adds the brightness before the curve.
using CSoftContrast = MP_Controls::SoftContrast;
using CLuminanceContrast = MP_Controls::LuminanceContrast;
// lumSoftSettings and runLumSoft read the sliders of the three kinds through the SoftContrast
// names. This holds only while the rows agree, so a changed layout stops the build here instead of
// reading the wrong slider.
static_assert(MP_rowsOf(CSoftContrast::all) == MP_rowsOf(MP_Controls::SoftDetail::all) &&
              CSoftContrast::smoothing.row == MP_Controls::SoftDetail::smoothing.row &&
              CSoftContrast::strength.row == MP_Controls::SoftDetail::details.row &&
              CSoftContrast::smoothing.row == CLuminanceContrast::strength.row &&
              CSoftContrast::strength.row == CLuminanceContrast::details.row);

// What sets the three kinds apart, worked out once per run and then only read. The row defaults
// suit SoftContrast and SoftDetail; LuminanceContrast replaces them. kind has no default and must
// be set.
struct SLumSoft
{
    ELumSoft kind;
    float k = 0.0f;     // blur size as a share of the longer side
    float s = 0.0f;     // strength
    float a = 0.0f;     // LuminanceContrast: its strength slider
    float gamma = 1.0f; // LuminanceContrast: the tone curve's exponent
    int passes = 2;
    int maskRow = CSoftContrast::masking.row, layerRow = CSoftContrast::layer.row,
        geometryRow = CSoftContrast::geometry.row;
};

SLumSoft lumSoftSettings(ELumSoft kind, const MP_Params* params)
{
    SLumSoft r;
    r.kind = kind;
    const auto controls = MP_controlsOf(params);
    // The names fit SoftContrast only. For LuminanceContrast v0 is the strength and v1 the details
    // slider.
    const float v0 = controls[CSoftContrast::smoothing], v1 = controls[CSoftContrast::strength];
    switch (kind)
    {
    case ELumSoft::Contrast:
        r.k = 0.25f * v0;
        // Slider 0..1 becomes -4..4 with 0.5 neutral. The wide range is what lets softGain go past
        // 1 and hit its floor.
        r.s = 8.0f * v1 - 4.0f;
        break;
    case ELumSoft::Detail:
        // The added 0.01 keeps the blur at one percent of the longer side or more, whereas
        // SoftContrast may go down to 0.
        r.k = 0.25f * v0 + 0.01f;
        r.s = 2.0f * v1 - 1.0f;
        break;
    case ELumSoft::Luminance:
    {
        r.a = v0;
        // Zero or negative for a slider in 0..1, so any strength above 0 inverts the plane: dark
        // surroundings lift a pixel and bright ones lower it.
        r.s = -2.0f * r.a;
        r.k = 0.25f * (v1 + 0.001f);
        // Brightness 0.5 gives e = 1 and exponent 1, where both branches meet. Brightness 1 gives
        // 0.1, and brightness 0 gives 2 x 2 x 2 = 8. The linear branch keeps the exponent from
        // reaching 0.
        const float e = 2.0f * (1.0f - controls[CLuminanceContrast::brightness]);
        r.gamma = e <= 1.0f ? 0.9f * e + 0.1f : e * e * e;
        r.passes = 3;
        r.maskRow = CLuminanceContrast::masking.row, r.layerRow = CLuminanceContrast::layer.row;
        r.geometryRow = CLuminanceContrast::geometry.row;
        break;
    }
    }
    return r;
}

// The kernel on the picture in image (already holding the source), with its buffers.
// The planes come from the source; the destination is written only once they are all had.
[[nodiscard]] int runLumSoft(const SLumSoft& set, int width, int height, const std::uint16_t* source,
                             std::uint16_t* destination, MP_Params* params, std::int16_t* plane,
                             std::uint16_t* guideBuffer, std::int16_t* blurWork, float* curve, int g1, int g2)
{
    MP_CurveTable masking;
    if (!masking) return MP_OUTOFMEMORY;
    // A null guide means the fixed weights lumr, lumg and lumb. The plane and the luminance
    // function below must make the same choice, or the gain would compare two different
    // luminances.
    const std::uint16_t* guide = nullptr;
    if (MP_UI_GetOptionFlags() > 0)
    {
        // Unset chromaticity bits leave the guide unwritten: start from equal weights.
        std::fill(guideBuffer, guideBuffer + MP_toneImageSamples(width, height), std::uint16_t(10922));
        MP_TMcalcColmap(MP_controlsOf(params)[CSoftContrast::smoothing], source, guideBuffer, width, height,
                        g1, g2, params->panoramamode != 0);
        guide = guideBuffer;
    }
    // curve may be null for the other two kinds, so it may be touched only behind this test, as
    // masked does too.
    if (set.kind == ELumSoft::Luminance)
        MP_toneTablePass([&](int first, int end) { MP_powQuotientEntries(curve, first, end, set.gamma); });
    const float* maskingTable = MP_FrameMaskingTable(set.maskRow, params, masking);

    // The luminance plane in 15-bit scale, inverted for a negative strength.
    const int wr = static_cast<int>(params->lumr * 16384.0f), wg = static_cast<int>(params->lumg * 16384.0f),
              wb = static_cast<int>(params->lumb * 16384.0f);
    // SoftDetail is left out because it divides by the plane and carries the sign of s in its gain
    // formula.
    const bool invert = set.kind != ELumSoft::Detail && set.s < 0.0f;
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                 {
                                     const std::int64_t R = source[3 * i], G = source[3 * i + 1],
                                                        B = source[3 * i + 2];
                                     // Both forms take 16-bit samples down to 15 bits. Guide
                                     // weights have 15 bits and are shifted by 1 + 15, the fixed
                                     // weights have 14 bits and are shifted by 15. 64 bits are
                                     // needed, as a sample times a guide weight can exceed 32 bits
                                     // signed.
                                     std::int64_t L;
                                     if (guide != nullptr)
                                         L = (((R * guide[3 * i]) >> 1) + ((G * guide[3 * i + 1]) >> 1) +
                                              ((B * guide[3 * i + 2]) >> 1)) >> 15;
                                     else
                                         L = (R * wr + G * wg + B * wb) >> 15;
                                     // Weights that add up to more than one could pass 32767,
                                     // which would wrap in the 16-bit plane and make the inverted
                                     // value negative.
                                     L = std::min<std::int64_t>(L, 32767);
                                     plane[i] = static_cast<std::int16_t>(invert ? 32767 - L : L);
                                 }
                             });
    // The blur is the last step that can fail, and the destination has not been touched yet.
    if (const int blurred = blurPlane(plane, width, height, blurSize(width, height, set.k), set.passes,
                                      blurWork, true, params);
        blurred != MP_SUCCESS)
        return blurred;

    const float absS = std::fabs(set.s), rootA = std::sqrt(set.a);
    // l of a pixel in 0..1 from samples in sample units (unit = kK) or in 0..1 (unit = 1).
    auto luminance = [&](float R, float G, float B, std::int64_t i, float unit)
    {
        if (guide != nullptr)
            return (R * (guide[3 * i] * kK15) + G * (guide[3 * i + 1] * kK15) + B * (guide[3 * i + 2] * kK15)) * unit;
        return (R * params->lumr + G * params->lumg + B * params->lumb) * unit;
    };
    auto mask = [&](float l) { return maskingTable[static_cast<int>(l * 65535.0f) & 0xFFFF]; };
    // The channel result of a 0..1 channel c with gain g and mask m.
    auto masked = [&](float c, float g, float m)
    {
        // softGain is never negative, so SoftContrast needs only the upper limit. The gain of
        // SoftDetail can be: at s = -1 it is 2 minus the root, which is below 0 once l is more
        // than about four times b.
        const float c1 = set.kind == ELumSoft::Contrast ? std::min(c * g, 1.0f) : std::clamp(c * g, 0.0f, 1.0f);
        if (set.kind != ELumSoft::Luminance) return m * c1 + (1.0f - m) * c;
        const float q = m * curve[static_cast<int>(c1 * 65535.0f) & 0xFFFF] + (1.0f - m) * c;
        // Screens the curved value with the original and mixes by the root of the strength. With q
        // = c = 0.5 the screen gives 0.75, and at strength 0.25 the root 0.5 gives 0.625. Strength
        // 0 returns c unchanged.
        return rootA * (1.0f - (1.0f - q) * (1.0f - c)) + (1.0f - rootA) * c;
    };
    auto gainOf = [&](float l, std::int64_t i)
    {
        const float b = plane[i] * kK15;
        // Compares the pixel with its surroundings by the root of their ratio. For l = 0.36 and b
        // = 0.16 the root is about 1.5: s = 1 gives a gain of 1.5 and raises detail, s = -1 gives
        // 0.5 and flattens it, s = 0 gives 1.
        if (set.kind == ELumSoft::Detail) return (1.0f - set.s) + set.s * std::sqrt(l / (b + 0.001f));
        return softGain(l, b, absS);
    };
    // Comes after the planes and guide, which read the source, and after each step that can fail.
    startFromSource(width, height, source, destination);
    runPixels(
        width, height, destination, params, set.layerRow, set.geometryRow,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t i)
        {
            const float l = luminance(px[0], px[1], px[2], i, kK);
            const float g = gainOf(l, i), m = mask(l);
            // The curve and the screen act on each channel by itself, so this kind cannot use the
            // single factor below.
            if (set.kind == ELumSoft::Luminance)
            {
                const MP_float3 c = MP_toneUnitPixel(px);
                MP_FrameWritePixel(d, {masked(c.r, g, m), masked(c.g, g, m), masked(c.b, g, m)});
                return;
            }
            // Mixing the gain with 1 by the mask equals mixing the scaled and the original sample,
            // and takes one multiplication per channel.
            const float f = (1.0f - m) + m * g;
            for (int c = 0; c < 3; ++c)
                d[c] = MP_toneStore(float(px[c]) * f);
        },
        [&](MP_float3 c, std::int64_t i)
        {
            const float l = luminance(c.r, c.g, c.b, i, 1.0f);
            const float g = gainOf(l, i), m = mask(l);
            return MP_float3{masked(c.r, g, m), masked(c.g, g, m), masked(c.b, g, m)};
        });
    return MP_SUCCESS;
}

int lumSoftDriver(ELumSoft kind, int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                  int g1, int g2, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    // SoftContrast and SoftDetail finish the progress on each way out once the images are known to
    // exist. LuminanceContrast leaves it alone.
    const bool reportsEnd = kind != ELumSoft::Luminance;
    if (width <= 0 || height <= 0)
    {
        if (reportsEnd) reportEnd();
        return MP_SUCCESS;
    }
    const SLumSoft set = lumSoftSettings(kind, params);
    const std::int64_t pixels = std::int64_t(width) * height;
    MP_WorkBuffer<std::int16_t> plane(pixels);
    MP_WorkBuffer<std::uint16_t> guide(pixels * 3);
    // The table is requested for LuminanceContrast only, so the test below must ask for the kind
    // before it treats a missing curve as a failure.
    MP_CurveTable curve(kind == ELumSoft::Luminance);
    if (!plane || !guide || (kind == ELumSoft::Luminance && !curve))
    {
        if (reportsEnd) reportEnd();
        return MP_OUTOFMEMORY;
    }
    MP_prepareGeometrySets(width, height, set.geometryRow, params);
    // Passes no blur work buffer, so blurPlane takes the variant that needs none from the caller.
    // The buffers live until this function returns.
    const int result = runLumSoft(set, width, height, source, destination, params, plane.get(), guide.get(),
                                  nullptr, curve.get(), g1, g2);
    if (reportsEnd) reportEnd();
    return result;
}

// ---- SoftContour, SoftRGBContrast and SoftBorderlight -----------------------------------------
// The plain and blending pass of the three: the channel c (0..1) with gain g and mask m gives
// m min(c g, 1) + (1 - m) c; plainFactor asks the plain pass to use f = (1 - m) + m g on the
// samples instead, clamped at 65535.
template <class Gain>
void runSimpleSoft(int width, int height, std::uint16_t* image, MP_Params* params, int layerRow, int geometryRow,
                   bool plainFactor, Gain&& gains)
{
    // gains must set m on each call, since both passes use it right afterwards. The scaled channel
    // is limited to 1 before the mask mixes it with the original.
    auto effect = [&](MP_float3 c, std::int64_t i)
    {
        float m;
        const MP_float3 g = gains(c, i, m);
        return MP_float3{m * std::min(c.r * g.r, 1.0f) + (1.0f - m) * c.r,
                         m * std::min(c.g * g.g, 1.0f) + (1.0f - m) * c.g,
                         m * std::min(c.b * g.b, 1.0f) + (1.0f - m) * c.b};
    };
    runPixels(
        width, height, image, params, layerRow, geometryRow,
        [&](const std::uint16_t* px, std::uint16_t* d, std::int64_t i)
        {
            const MP_float3 c = MP_toneUnitPixel(px);
            if (!plainFactor)
            {
                MP_FrameWritePixel(d, effect(c, i));
                return;
            }
            float m;
            // Only the red gain is read, so plainFactor suits gains that are equal in the three
            // channels, such as those of greyGain.
            const float g = gains(c, i, m).r;
            // Here the limit comes after the mask. For c = 0.8, g = 2 and m = 0.5 the factor is
            // 1.5 and the sample ends at 65535, while effect gives 0.5 x 1 + 0.5 x 0.8 = 0.9.
            const float f = (1.0f - m) + m * g;
            for (int k = 0; k < 3; ++k)
                d[k] = MP_toneStore(std::min(float(px[k]) * f, 65535.0f));
        },
        effect);
}
} // namespace

int MP_calcPixelSoftContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int g1,
                             int g2, MP_Params* params)
{
    return lumSoftDriver(ELumSoft::Contrast, width, height, source, destination, g1, g2, params);
}

int MP_calcPixelLuminanceContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                  int g1, int g2, MP_Params* params)
{
    return lumSoftDriver(ELumSoft::Luminance, width, height, source, destination, g1, g2, params);
}

int MP_calcPixelSoftDetail(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int g1,
                           int g2, MP_Params* params)
{
    return lumSoftDriver(ELumSoft::Detail, width, height, source, destination, g1, g2, params);
}

// SoftContrast on buffers owned by the caller, so repeated runs need not allocate them again.
// plane needs one entry per pixel and guide three. The masking table is still obtained on each
// run, so MP_OUTOFMEMORY can also come from there. Unlike MP_calcPixelSoftContrast it leaves the
// progress alone.
int MP_calcPixelSoftContrastIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int g1, int g2, MP_Params* params, std::int16_t* plane, std::uint16_t* guide,
                                 std::int16_t* blurWork)
{
    if (plane == nullptr || guide == nullptr || blurWork == nullptr) return MP_OUTOFMEMORY;
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const SLumSoft set = lumSoftSettings(ELumSoft::Contrast, params);
    MP_prepareGeometrySets(width, height, set.geometryRow, params);
    return runLumSoft(set, width, height, source, destination, params, plane, guide, blurWork, nullptr, g1,
                      g2);
}

// SoftDetail on the caller's buffers, sized as for MP_calcPixelSoftContrastIter. It does finish
// the progress, on failure and for an empty picture too, but not when an image is missing.
int MP_calcPixelSoftDetailIter(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int g1,
                               int g2, MP_Params* params, std::int16_t* plane, std::uint16_t* guide,
                               std::int16_t* blurWork)
{
    if (plane == nullptr || guide == nullptr || blurWork == nullptr)
    {
        reportEnd();
        return MP_OUTOFMEMORY;
    }
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width > 0 && height > 0)
    {
        const SLumSoft set = lumSoftSettings(ELumSoft::Detail, params);
        MP_prepareGeometrySets(width, height, set.geometryRow, params);
        const int result = runLumSoft(set, width, height, source, destination, params, plane, guide, blurWork,
                                      nullptr, g1, g2);
        if (result != MP_SUCCESS)
        {
            reportEnd();
            return result;
        }
    }
    reportEnd();
    return MP_SUCCESS;
}

int MP_calcPixelSoftContour(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                            MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::SoftContour;
    const auto controls = MP_controlsOf(params);
    const float k = 0.05f * controls[C::size] + 0.05f;
    // Slider 0..1 becomes -3..3 with 0.5 neutral.
    const float s = 6.0f * controls[C::strength] - 3.0f;
    MP_WorkBuffer<std::int16_t> plane(std::int64_t(width) * height);
    MP_CurveTable masking;
    if (!plane || !masking) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    std::uint16_t* image = destination;
    const float* maskingTable = MP_FrameMaskingTable(C::masking.row, params, masking);
    std::int16_t* P = plane.get();
    // Green counts double and the shift divides by 4, the same weights as the luminance given to
    // greyGain below. It reads the source, which is still unchanged while the plane is filled.
    auto Y = [&](int x, int y)
    {
        const std::uint16_t* px = source + (std::int64_t(y) * width + x) * 3;
        return (int(px[0]) + 2 * int(px[1]) + int(px[2])) >> 2;
    };
    // The sign of the mean difference to the other pixels of the 7 x 7 window.
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         const int c = Y(x, y);
                                         std::int64_t sum = 0;
                                         int n = 0;
                                         // The window is cut at the picture's edges, so n varies:
                                         // 48 neighbours inside, 15 in a corner of a large
                                         // picture, none in a picture of one pixel, which the test
                                         // for n below covers.
                                         for (int v = std::max(0, y - 3); v <= std::min(height - 1, y + 3); ++v)
                                             for (int u = std::max(0, x - 3); u <= std::min(width - 1, x + 3); ++u)
                                                 if (u != x || v != y) sum += c - Y(u, v), ++n;
                                         // The integer division drops mean differences smaller
                                         // than 1, so a sum of 40 over 48 neighbours counts as
                                         // flat.
                                         const std::int64_t d = n > 0 ? sum / n : 0;
                                         // Brighter than the surroundings gives 16384 + 16383 =
                                         // 32767, darker gives 1 and flat gives 16384, the neutral
                                         // middle. The inverted form gives 0, 32766 and 16383, so
                                         // both fit the 16-bit plane.
                                         const int t = d > 0 ? 16383 : d < 0 ? -16383 : 0;
                                         P[std::int64_t(y) * width + x] =
                                             static_cast<std::int16_t>(s < 0.0f ? 16383 - t : 16384 + t);
                                     }
                             });
    if (const int blurred = blurPlane(P, width, height, blurSize(width, height, k), 2, nullptr, true, params);
        blurred != MP_SUCCESS)
        return blurred;
    startFromSource(width, height, source, destination);
    const float absS = std::fabs(s);
    runSimpleSoft(width, height, image, params, C::layer.row, C::geometry.row, false,
                  [&](MP_float3 c, std::int64_t i, float& m)
                  { return greyGain(maskingTable, (c.r + 2.0f * c.g + c.b) / 4.0f, P[i], absS, m); });
    return MP_SUCCESS;
}

int MP_calcPixelSoftRGBContrast(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                                int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::SoftRGBContrast;
    const auto controls = MP_controlsOf(params);
    const float k = 0.025f * controls[C::size] + 0.005f;
    const float s = 2.0f * controls[C::strength];
    const std::int64_t pixels = std::int64_t(width) * height;
    // One buffer holds three whole planes in a row, channel c starting at c x pixels, so each can
    // be blurred as a separate image.
    MP_WorkBuffer<std::int16_t> planes(pixels * 3);
    MP_CurveTable masking;
    if (!planes || !masking) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    std::uint16_t* image = destination;
    const float* maskingTable = MP_FrameMaskingTable(C::masking.row, params, masking);
    std::int16_t* P = planes.get();
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (std::int64_t i = std::int64_t(y0) * width; i < std::int64_t(y1) * width; ++i)
                                     for (int c = 0; c < 3; ++c)
                                     {
                                         // Dropping one bit takes 65535 to 32767, the top of the
                                         // plane's scale.
                                         const int half = source[3 * i + c] >> 1;
                                         P[c * pixels + i] = static_cast<std::int16_t>(s < 0.0f ? 32767 - half : half);
                                     }
                             });
    const int size = blurSize(width, height, k);
    for (int c = 0; c < 3; ++c)
        if (const int blurred = blurPlane(P + c * pixels, width, height, size, 2, nullptr, true, params);
            blurred != MP_SUCCESS)
            return blurred;
    startFromSource(width, height, source, destination);
    const float absS = std::fabs(s);
    runSimpleSoft(width, height, image, params, C::layer.row, C::geometry.row, false,
                  [&](MP_float3 c, std::int64_t i, float& m)
                  {
                      // One mask for the pixel, from the mean of its channels. The factor 0.3333
                      // keeps white just below the last index.
                      m = maskingTable[static_cast<int>(0.3333f * (c.r + c.g + c.b) * 65535.0f) & 0xFFFF];
                      // Each channel is compared with its own plane, so the gains differ and the
                      // colour shifts along with the contrast. This is why the pass is run without
                      // plainFactor.
                      return MP_float3{softGain(c.r, P[i] * kK15, absS),
                                       softGain(c.g, P[pixels + i] * kK15, absS),
                                       softGain(c.b, P[2 * pixels + i] * kK15, absS)};
                  });
    return MP_SUCCESS;
}

int MP_calcPixelSoftBorderlight(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                                int, MP_Params* params)
{
    if (MP_FrameImagesMissing(source, destination, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = MP_Controls::SoftBorderlight;
    const auto controls = MP_controlsOf(params);
    const float k = 0.25f * controls[C::size] + 0.05f;
    const float s = 8.0f * controls[C::strength] - 4.0f;
    // Widening before the multiplication keeps the byte count of a large picture from overflowing
    // int.
    auto* P = static_cast<std::int16_t*>(MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 2));
    MP_CurveTable masking;
    if (P == nullptr || !masking) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, C::geometry.row, params);
    std::uint16_t* image = destination;
    const float* maskingTable = MP_FrameMaskingTable(C::masking.row, params, masking);
    // Slider 0.5 gives 16383, next to the neutral middle, and 1 gives 0. A slider of 0.75 gives
    // 8191, which darkens that side for a positive strength; for a negative one the inverted 24576
    // lightens it.
    auto edge = [&](const SKernelControl& side)
    {
        const int v = static_cast<int>((1.0f - controls[side]) * 32767.0f);
        return static_cast<std::int16_t>(s < 0.0f ? 32767 - v : v);
    };
    const std::int16_t left = edge(C::left), right = edge(C::right), top = edge(C::top),
                       bottom = edge(C::bottom);
    // Only the outermost pixels carry light values, and the blur spreads them inwards. The first
    // and last row own the corners. A picture one row high takes the top value, and in one a
    // single column wide the right value replaces the left.
    for (int y = 0; y < height; ++y)
    {
        std::int16_t* row = P + std::int64_t(y) * width;
        if (y == 0 || y == height - 1)
        {
            std::fill(row, row + width, y == 0 ? top : bottom);
            continue;
        }
        std::fill(row, row + width, std::int16_t(16384));
        row[0] = left;
        row[width - 1] = right;
    }
    // The seamless blur is refused whatever panoramamode says, unlike in the other kernels.
    if (const int blurred =
            blurPlane(P, width, height, blurSize(width, height, k), 2, nullptr, false, params);
        blurred != MP_SUCCESS)
        return blurred;
    startFromSource(width, height, source, destination);
    const float absS = std::fabs(s);
    // greyGain returns three equal gains, which is what plainFactor requires.
    runSimpleSoft(width, height, image, params, C::layer.row, C::geometry.row, true,
                  [&](MP_float3 c, std::int64_t i, float& m)
                  { return greyGain(maskingTable, 0.33333f * (c.r + c.g + c.b), P[i], absS, m); });
    return MP_SUCCESS;
}
