/*
 * Fills the tone-mapping tables and builds the guide image that steers the guided kernels.
 * MP_TMcalcGuide seeds equal weights and hands over to MP_TMcalcColmap, which takes its steps from
 * the option flags: chromaticity weights first, then a box blur of the guide, and with detail bits
 * set a blend of sharp and blurred guide through a mask. The blur reads what the guide already
 * holds, so the weights must be in place before it. Pixel loops are split into bands of rows, each
 * writing only its own rows. The signed curve goes to a shared global table, while the other two
 * fillers write a range of the caller's table.
 */
#include "engine/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/MP_BandCallbacks.h"
#include "engine/MP_BandRunner.h"
#include "engine/MP_BoxFilter.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/mask/MP_MaskToolbox.h"

std::int16_t g_asSignedCurveLUT[MP_TONE_TABLE_SIZE];

namespace
{

// The bands are spread over threads, so entry(i) must depend on i alone and write nothing but its
// own element.
template <typename F> void fillTableLUT(F&& entry)
{
    MP_runTableBands(MP_thread_count,
                     [&](int first, int end)
                     {
                         for (int i = first; i < end; ++i)
                             entry(i);
                     });
}

// The highest set bit of the four bits starting at `lowest` (1..4), or 0.
int highestOfFour(int flags, int lowest)
{
    // Counts down so that the highest bit wins: flags 0x50 with lowest 0x10 fail at 0x80 and match
    // at 0x40, giving 3.
    for (int n = 4; n >= 1; --n)
        if (flags & (lowest << (n - 1))) return n;
    return 0;
}

// Chromaticity weights: each channel + 0.001 raised to the exponent, scaled so
// that the three sum to 32767.
void chromaticityRows(const uint16_t* source, uint16_t* guide, int width, int y0, int y1, int exponent)
{
    // Computed in ptrdiff_t because the sample count of a large image can exceed an int.
    const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(y1) * width * 3;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(y0) * width * 3; i < end; i += 3)
    {
        float v[3];
        for (int c = 0; c < 3; ++c)
        {
            // The offset keeps the sum below above zero: a black pixel gets three equal weights of
            // 10922 instead of a division by zero.
            const float base = static_cast<float>(source[i + c]) / 65535.0f + 0.001f;
            v[c] = base;
            // A higher exponent favours the strongest channel: bases 0.5, 0.25, 0.25 give it half
            // of the total at exponent 1 and two thirds at exponent 2.
            for (int e = 1; e < exponent; ++e)
                v[c] *= base;
        }
        const float scale = 32767.0f / (v[0] + v[1] + v[2]);
        for (int c = 0; c < 3; ++c)
            guide[i + c] = static_cast<uint16_t>(static_cast<int>(v[c] * scale));
    }
}

} // namespace

void MP_fillEdgeProtectLUT(float* table, int first, int end, float p, float k)
{
    // The key holds p and k, the only inputs besides the index; a further input to the formula
    // would have to join it. With p = 2 and k = 0.5 the entries fall from 1 at index 0 to 0.5 at
    // index 65535.
    MP_keptCurveEntries(MP_curveKey(MP_CurveKind::EdgeProtect, {p, k}), first, end, table,
                        [p, k](int a, int b, float* t)
                        {
                            for (int i = a; i < b; ++i)
                                t[i] = 1.0f - k * std::pow(static_cast<float>(i) * MP_INV_65535, p);
                        });
}

void MP_fillToneCompressionLUT(float* table, int first, int end, float v)
{
    // The exponent runs from 1.001 at v = 0, almost a straight line, to 2 at v = 1.
    MP_powEntries(table, first, end, 0.999f * v + 1.0f + 0.001f);
}

int MP_calcLUTSignedCurve(float v)
{
    const float s = 2.0f * v;
    fillTableLUT(
        [s](int i)
        {
            // Index 32768 stands for input 0, index 0 for -1, and index 65535 for just under 1.
            const float b = static_cast<float>(i - 32768) / 32768.0f;
            float value;
            if (s < 1.0f)
            {
                // The sign is kept apart because pow of a negative base with a fractional exponent
                // is not a number. For v = 0.25, s is 0.5 and the exponent 0.75, so b = 0.0625
                // gives 0.5 * 0.125 = 0.0625. Towards s = 1 the exponent nears 1 and the curve
                // meets the line of the other branch.
                const float sign = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
                value = s * sign * std::pow(std::fabs(b), 0.5f * s + 0.5f);
            }
            else
            {
                value = b * s;
                // Keeps the scaled value within 16 bits: v = 1 and b = 0.75 give 1.5, which is
                // stored as 32767.
                value = value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
            }
            g_asSignedCurveLUT[i] = static_cast<std::int16_t>(static_cast<int>(32767.0f * value));
        });
    return 0;
}

int MP_calcBoxBlurRGB16(int size, int passes, int width, int height, const uint16_t* source,
                        uint16_t* destination, uint16_t* work)
{
    namespace BF = MP_BoxFilter;
    if (!work || passes < 1 || width <= 0 || height <= 0) return MP_SUCCESS;
    // Size 12 in 3 passes gives r = 4, a window of 8 samples per pass. A size below the number of
    // passes gives 0, and the destination stays unwritten.
    const int r = size / passes;
    if (r < 1) return MP_SUCCESS;
    BF::Blur<BF::RGB16, BF::Border::Clamp> blur(width, height, true);
    if (!blur.allocate()) return MP_OUTOFMEMORY;
    for (int p = 0; p < passes; ++p)
        blur.integerPass<BF::Window::Even>(p == 0 ? source : destination, destination, work, r);
    return MP_SUCCESS;
}

void MP_TMcalcColmap(float scale, const uint16_t* source, uint16_t* guide, int width, int height, int, int,
                     bool panorama)
{
    if (!source || !guide || width <= 0 || height <= 0) return;
    const int flags = MP_UI_GetOptionFlags();
    // At least one pass, since the blur divides its size by this number.
    const int passes = highestOfFour(flags, 0x10) > 0 ? highestOfFour(flags, 0x10) : 1;
    const float blurFactor = 0.025f * static_cast<float>(highestOfFour(flags, 0x1000));
    const float maskFactor = 0.025f * static_cast<float>(highestOfFour(flags, 0x10000));
    const int minSide = width < height ? width : height;
    const float maskRadius = static_cast<float>(minSide) * maskFactor;

    const int exponent = highestOfFour(flags, 0x100);
    if (exponent > 0)
        MP_runBands(height, MP_jobs_per_thread * MP_thread_count,
                    [&](int y0, int y1) { chromaticityRows(source, guide, width, y0, y1, exponent); });
    // Without a blur bit the detail bits have no effect either.
    if ((flags & MP_COLMAP_BLUR_MASK) == 0) return;

    // The work buffers of this call: the blur's work image, and for the detail mask its
    // luminance and mask planes and the blurred guide.
    const std::int64_t pixels = std::int64_t(width) * height;
    // The comparison with zero is exact: without a detail bit the factor is 0.025 times 0.
    const bool masked = maskFactor != 0.0f;
    MP_WorkBuffer<uint16_t> luminance(masked ? pixels : 0), detail(masked ? pixels : 0),
        blurred(masked ? pixels * 3 : 0), blurWork(pixels * 3);
    // Consulted only in the masked case. If one of the four buffers is missing there, neither
    // branch below runs and the guide stays sharp.
    const bool all = luminance && detail && blurred && blurWork;
    int kernelSize = static_cast<int>(static_cast<float>(minSide) * blurFactor * scale);
    // Raised to the number of passes so that the radius per pass is at least 1 and the blur does
    // write its destination.
    kernelSize = kernelSize > passes ? kernelSize : passes;
    if (masked && all)
    {
        MP_Params block{};
        MP_UI_GetLuminanceWeights(&block.lumr, &block.lumg, &block.lumb);
        block.panoramamode = panorama ? 1 : 0;
        block.loopstep = 1;
        block.previewscalingfactor = 1.0f;
        block.kernel_exponent = 2.0f;
        MP_MT_CalcGrey16Luminance(source, guide, luminance.get(), width, height, &block);
        MP_MT_CalcGrey16DetailMask(0.5f, 0.0f, 1.0f, 1, MP_thread_count, width, height, luminance.get(),
                                   detail.get(), &block);
        bool maskBlurred = true;
        if (maskRadius >= 0.001f)
        {
            MP_MT_NormalizeGrey16Mask(detail.get(), width, height, &block);
            // Borrows blurWork, which the guide's blur overwrites afterwards; the two uses must
            // stay one after the other.
            maskBlurred = MP_MT_BlurGrey16MaskGuided(detail.get(), width, height, maskRadius, blurWork.get(),
                                                     panorama) == MP_SUCCESS;
            MP_MT_NormalizeGrey16Mask(detail.get(), width, height, &block);
        }
        // Without the blurred guide (or its blurred mask) the guide keeps its sharp values.
        if (maskBlurred && MP_calcBoxBlurRGB16(kernelSize, passes, width, height, guide, blurred.get(),
                                               blurWork.get()) == MP_SUCCESS)
        {
            const uint16_t* mask = detail.get();
            const uint16_t* soft = blurred.get();
            MP_runBands(height, MP_jobs_per_thread * MP_thread_count,
                        [&](int y0, int y1)
                        {
                            const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(y1) * width;
                            for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(y0) * width; i < end; ++i)
                            {
                                // Halved to 0..32767 so that the two weights add up to 32767. Mask
                                // 32768 gives t = 16384, and a sharp 20000 with a soft 10000
                                // becomes 14999. A high mask keeps the sharp guide, a low one
                                // takes the blurred.
                                const int t = mask[i] >> 1;
                                for (int c = 0; c < 3; ++c)
                                    guide[i * 3 + c] = static_cast<uint16_t>(
                                        (static_cast<std::int64_t>(guide[i * 3 + c]) * t +
                                         soft[i * 3 + c] * (32767 - t)) >>
                                        15);
                            }
                        });
        }
    }
    else if (!masked && blurWork)
        // A blur that cannot be had writes nothing: the guide keeps its sharp values, as above.
        static_cast<void>(
            MP_calcBoxBlurRGB16(kernelSize, passes, width, height, guide, guide, blurWork.get()));
}

void MP_TMcalcGuide(float scale, const uint16_t* source, uint16_t* guide, int width, int height,
                    bool panorama)
{
    if (!guide || width <= 0 || height <= 0) return;
    // Must come first: without a chromaticity bit the next call writes no weights, yet may still
    // blur what the guide holds. With a null source these equal weights are the whole result.
    std::fill(guide, guide + static_cast<std::ptrdiff_t>(width) * height * 3, uint16_t(10922));
    MP_TMcalcColmap(scale, source, guide, width, height, 6, 6, panorama);
}
