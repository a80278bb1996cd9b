/*
 * Runs the painter's masks over an image in one locked call: it checks the block, readies the
 * shared work arrays, turns the brush position into an image rectangle and copies the input there.
 * The composite slots, the texture slots and the standard effects then work on that rectangle in
 * turn, finding their mask pixels through column and row maps. Effects that need a luminance or
 * blurred plane share one scratch plane, and a tag local to the call says what it holds, so it is
 * rebuilt only when the next effect needs another kind. The work arrays outlive the call, but the
 * scratch contents are never reused by the next one.
 */
#include "engine/operators/painter/MP_PainterCompositor.h"

#include "engine/MP_Blur.h"
#include "engine/MP_Settings.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/painter/MP_PainterEffects.h"
#include "engine/operators/painter/MP_PainterPixels.h"
#include "engine/operators/painter/MP_PainterTexture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace
{
// Work arrays kept between calls, with the sizes they were made for.
struct SWork
{
    // Mask column for each image column, so the effects need no division per pixel; rows does the
    // same for image rows.
    int* columns = nullptr;
    int* rows = nullptr;
    // Three 16-bit samples per pixel, enough for the blurred RGB copy; a luminance plane fills
    // just the first width x height samples.
    std::uint16_t* scratch = nullptr;
    // Capacity, not the size in use: after a large image it stays large while smaller ones are
    // processed.
    std::uint64_t scratchSamples = 0;
    std::uint16_t* region = nullptr; // a brush area's luminance while it is blurred
    std::uint64_t regionSamples = 0;
    // The sizes columns and rows were built for. The initial 0 matches no accepted block, whose
    // sizes are at least 1.
    int width = 0, height = 0, maskWidth = 0, maskHeight = 0;
} s_work;

// One call at a time, from any thread: the work arrays and the texture step's UV map belong
// to the call that holds the lock.
std::mutex s_compositorLock;

// The caller must hold s_compositorLock. This function doesn't take it, because prepareWork calls
// it with the lock already held and a std::mutex can't be locked twice by one thread.
void releaseWorkPainterCompositor()
{
    MP_Free(s_work.columns);
    MP_Free(s_work.rows);
    MP_Free(s_work.scratch);
    MP_Free(s_work.region);
    // Resets pointers, capacities and sizes together, so the next prepareWork sees nothing to
    // reuse and can't free an array twice.
    s_work = SWork();
    MP_ReleaseSPUVMap();
}

// Needs the lock and sizes of at least 1, as the maps divide by the image size. The scratch plane
// only grows, while the maps are rebuilt whenever one of the four sizes differs. False means an
// allocation failed.
bool prepareWork(const SSePa_PaintData& d)
{
    const std::uint64_t samples = std::uint64_t(d.iWidth) * std::uint64_t(d.iHeight) * 3;
    if (s_work.scratch == nullptr || s_work.scratchSamples < samples)
    {
        // Freed before the new allocation so that two large planes are never held at once. The old
        // contents can go, since each call fills the plane itself before use.
        MP_Free(s_work.scratch);
        s_work.scratch = static_cast<std::uint16_t*>(MP_Alloc(samples * 2));
        s_work.scratchSamples = s_work.scratch != nullptr ? samples : 0;
        if (s_work.scratch == nullptr) return false;
    }
    if (s_work.columns != nullptr && s_work.width == d.iWidth && s_work.height == d.iHeight &&
        s_work.maskWidth == d.iMaskWidth && s_work.maskHeight == d.iMaskHeight)
        return true;
    MP_Free(s_work.columns);
    MP_Free(s_work.rows);
    s_work.columns = static_cast<int*>(MP_Alloc(std::uint64_t(d.iWidth) * sizeof(int)));
    s_work.rows = static_cast<int*>(MP_Alloc(std::uint64_t(d.iHeight) * sizeof(int)));
    if (s_work.columns == nullptr || s_work.rows == nullptr)
    {
        // One map may have been allocated without the other, so everything is dropped instead of
        // keeping a half-built state.
        releaseWorkPainterCompositor();
        return false;
    }
    // 64-bit products keep mask size times position from overflowing an int. With a mask 1000 wide
    // and an image 3000 wide, column 4 maps to 4000 / 3000 = 1 and the last column, 2999, to 999.
    for (int x = 0; x < d.iWidth; ++x)
        s_work.columns[x] =
            int(std::min<std::uint64_t>(std::uint64_t(d.iMaskWidth) * x / d.iWidth, d.iMaskWidth - 1));
    for (int y = 0; y < d.iHeight; ++y)
        s_work.rows[y] =
            int(std::min<std::uint64_t>(std::uint64_t(d.iMaskHeight) * y / d.iHeight, d.iMaskHeight - 1));
    // Recorded only once both maps are filled, because the early return above relies on these
    // sizes to vouch for the map contents.
    s_work.width = d.iWidth;
    s_work.height = d.iHeight;
    s_work.maskWidth = d.iMaskWidth;
    s_work.maskHeight = d.iMaskHeight;
    return true;
}

// The flag must be exactly 1; another non-zero value leaves the mask out. A NaN intensity fails
// the comparison and is left out too.
bool takesPart(const std::uint16_t* mask, int active, float intensity)
{
    return mask != nullptr && active == 1 && intensity > 0.0f;
}

// What the scratch plane holds.
enum EScratch
{
    // The starting tag of every call. It matches no effect that reads the plane, so the first such
    // effect always has it prepared.
    eNothing = -1,
    eLuminance = 1,
    eBlurredInput = 2,
    eDetails = 3,
    eDetailsNeg = 4,
    eBeauty = 5, // also the texture step's luminance and gradient
};

using PlainEffect = int (*)(const SSePa_PaintData*, int, int, int, int, int, const int*, const int*);
using ScratchEffect = int (*)(const SSePa_PaintData*, int, int, int, int, int, const int*, const int*,
                              const std::uint16_t*);

// Exactly one of plain and withScratch is set in each row. The dispatch tests withScratch, and
// scratch names the plane contents that function expects.
struct SStandardEffect
{
    // Used for the timing output only.
    const char* name;
    PlainEffect plain;
    ScratchEffect withScratch;
    EScratch scratch;
};

// Indexed by the standard sub-type.
const SStandardEffect kStandardEffects[SEPA_STANDARD_MASKS] = {
    {"MP_CalcSPEffects_OriginalBlend", &MP_CalcSPEffects_OriginalBlend, nullptr, eNothing},
    {"MP_CalcSPEffects_Expose_Neg", &MP_CalcSPEffects_Expose_Neg, nullptr, eNothing},
    {"MP_CalcSPEffects_Expose", &MP_CalcSPEffects_Expose, nullptr, eNothing},
    {"MP_CalcSPEffects_ColorIntensity", &MP_CalcSPEffects_ColorIntensity, nullptr, eNothing},
    {"MP_CalcSPEffects_ColorIntensity_Neg", &MP_CalcSPEffects_ColorIntensity_Neg, nullptr, eNothing},
    {"MP_CalcSPEffects_ColorShift", &MP_CalcSPEffects_ColorShift, nullptr, eNothing},
    {"MP_CalcSPEffects_Sharpen", nullptr, &MP_CalcSPEffects_Sharpen, eLuminance},
    {"MP_CalcSPEffects_Blur", nullptr, &MP_CalcSPEffects_Blur, eBlurredInput},
    {"MP_CalcSPEffects_Details", nullptr, &MP_CalcSPEffects_Details, eDetails},
    {"MP_CalcSPEffects_Details_Neg", nullptr, &MP_CalcSPEffects_Details_Neg, eDetailsNeg},
    {"MP_CalcSPEffects_Contrast", &MP_CalcSPEffects_Contrast, nullptr, eNothing},
    {"MP_CalcSPEffects_Contrast_Neg", &MP_CalcSPEffects_Contrast_Neg, nullptr, eNothing},
    {"MP_CalcSPEffects_Redeyes", &MP_CalcSPEffects_Redeyes, nullptr, eNothing},
    {"MP_CalcSPEffects_Beauty", nullptr, &MP_CalcSPEffects_Beauty, eBeauty},
    {"MP_CalcSPEffects_EffectBlend", &MP_CalcSPEffects_EffectBlend, nullptr, eNothing},
};

// Half-open rectangle in image pixels: x1 and y1 lie just outside, and equal ends mean an empty
// area.
struct SRect
{
    int x0, y0, x1, y1;
};

// Blurs the luminance plane (kernel size in passes) where the rectangle grown by margin
// lies, margin being at least the kernel size. A brush area is blurred in a compact copy:
// inside the rectangle the result equals that of a whole-image blur, as every value there
// depends only on luminance within the margin, and the image's border clamps alike.
// The blur's result.
[[nodiscard]] int blurLuminance(const SSePa_PaintData& d, std::uint16_t* scratch, const SRect& r, int margin,
                                int size, int passes)
{
    const int W = d.iWidth, H = d.iHeight;
    const int ax = std::max(0, r.x0 - margin), bx = std::min(W, r.x1 + margin);
    const int ay = std::max(0, r.y0 - margin), by = std::min(H, r.y1 + margin);
    // An empty area or a kernel size of 0 counts as success and leaves the luminance unblurred.
    // The texture step gets here with size 0 on images whose longer side is under 50 pixels.
    if (bx <= ax || by <= ay || size <= 0) return MP_SUCCESS;
    if (ax == 0 && ay == 0 && bx == W && by == H)
        return MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, W, H, scratch, scratch, 0, 2);
    const int rw = bx - ax, rh = by - ay;
    const std::uint64_t samples = std::uint64_t(rw) * std::uint64_t(rh);
    // Like the scratch plane, the region buffer only grows. After a failed allocation its capacity
    // is 0, so the next brush area tries again.
    if (s_work.regionSamples < samples)
    {
        MP_Free(s_work.region);
        s_work.region = static_cast<std::uint16_t*>(MP_Alloc(samples * 2));
        s_work.regionSamples = s_work.region != nullptr ? samples : 0;
    }
    // Without the compact copy the whole plane is blurred in place: more work, but the same values
    // inside the rectangle.
    if (s_work.region == nullptr)
        return MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, W, H, scratch, scratch, 0, 2);
    // Copied row by row because the strides differ: W samples in the plane, rw in the compact
    // copy.
    for (int y = ay; y < by; ++y)
        std::memcpy(s_work.region + std::size_t(y - ay) * rw, scratch + std::size_t(y) * W + ax,
                    std::size_t(rw) * 2);
    if (const int blurred =
            MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, rw, rh, s_work.region, s_work.region, 0, 2);
        blurred != MP_SUCCESS)
        return blurred;
    // The margin is written back along with the rectangle. Near a cut edge its values can differ
    // from a whole-image blur, so only the rectangle, plus whatever the margin exceeds the kernel
    // size by, may be relied on.
    for (int y = ay; y < by; ++y)
        std::memcpy(scratch + std::size_t(y) * W + ax, s_work.region + std::size_t(y - ay) * rw,
                    std::size_t(rw) * 2);
    return MP_SUCCESS;
}

// Fills the scratch plane with what a standard effect expects. The blurred input covers the whole
// image whatever the rectangle; the luminance kinds cover the rectangle and a margin.
[[nodiscard]] int prepareScratch(const SSePa_PaintData& d, EScratch kind, const SRect& r,
                                 std::uint16_t* scratch)
{
    const int W = d.iWidth, H = d.iHeight;
    if (kind == eBlurredInput)
    {
        // A failed blur falls back to the unblurred input, so this kind always reports success and
        // the effect still reads defined pixels.
        if (MP_MT_BlurRGB16BufferKernelSize(std::max(W, H) / 10, 2, W, H, d.pInput, scratch, 6, 6) != 0)
            std::memcpy(scratch, d.pInput, std::size_t(W) * H * 6);
        return MP_SUCCESS;
    }
    if (kind == eLuminance)
    {
        MP_CalcSPLuminanceMap(&d, scratch, r.x0, r.y0, r.x1, r.y1, 1);
        return MP_SUCCESS;
    }
    // Kernel of 2% of the longer side, at least 3: 6000 pixels give 120, while 100 pixels give 2,
    // raised to 3.
    const int k = std::max(3, static_cast<int>(0.02f * float(std::max(W, H))));
    // The luminance margin must be no smaller than the blur margin below, or the blur would draw
    // in samples left from earlier contents.
    MP_CalcSPLuminanceMap(&d, scratch, r.x0, r.y0, r.x1, r.y1, k);
    return blurLuminance(d, scratch, r, k, k, 3);
}
} // namespace

void MP_UI_ReleaseSPEffectsBuffers()
{
    const std::lock_guard<std::mutex> lock(s_compositorLock);
    releaseWorkPainterCompositor();
}

int MP_UI_CalcSPEffects(const SSePa_PaintData* data, int typeBits)
{
    // Started before the lock is taken, so the full time printed at the end includes waiting for
    // another call.
    const double start = MP_TimerStart();
    if (data == nullptr || data->pOriginal == nullptr || data->pInput == nullptr || data->pOutput == nullptr)
        return MP_ZEROPOINTER;
    const SSePa_PaintData& d = *data;
    // Must come before prepareWork and the rectangle scaling, which divide by these sizes.
    if (d.iWidth < 1 || d.iHeight < 1 || d.iMaskWidth < 1 || d.iMaskHeight < 1) return MP_NORESOLUTION;
    const std::lock_guard<std::mutex> lock(s_compositorLock);
    if (!prepareWork(d)) return MP_OUTOFMEMORY;
    const bool timing = MP_UI_GetTimingOutput() != 0;
    const int W = d.iWidth, H = d.iHeight, Wm = d.iMaskWidth, Hm = d.iMaskHeight;
    // These pointers stay valid to the end of the call: only prepareWork and the release replace
    // the arrays, and both run under the lock held here.
    const int* columns = s_work.columns;
    const int* rows = s_work.rows;
    std::uint16_t* scratch = s_work.scratch;

    // Brush area in mask pixels, then in image pixels.
    int mx0 = 0, mx1 = Wm, my0 = 0, my1 = Hm;
    // One negative coordinate is enough to select the whole mask. With brush size 0.1 the
    // half-extent is trunc(70.7) = 70, so position 500 covers mask columns 430 up to, not
    // including, 570. A position far outside the mask clamps to an empty range.
    if (d.iPosX >= 0 && d.iPosY >= 0)
    {
        const int h = static_cast<int>(d.fBrushSize * 707.0f);
        mx0 = std::clamp(d.iPosX - h, 0, Wm);
        mx1 = std::clamp(d.iPosX + h, 0, Wm);
        my0 = std::clamp(d.iPosY - h, 0, Hm);
        my1 = std::clamp(d.iPosY + h, 0, Hm);
    }
    const float fW = float(W), fH = float(H), fWm = float(Wm), fHm = float(Hm);
    // Scales the mask area to image pixels, dropping fractions at both ends. For a mask 1000 wide
    // and an image 3000 wide, 430..570 becomes 1290..1710.
    const SRect r = {std::clamp(static_cast<int>(float(mx0) / fWm * fW), 0, W),
                     std::clamp(static_cast<int>(float(my0) / fHm * fH), 0, H),
                     std::clamp(static_cast<int>(fW * (float(mx1) / fWm)), 0, W),
                     std::clamp(static_cast<int>(fH * (float(my1) / fHm)), 0, H)};

    // Restarts the brush area from the input, so pixels no effect touches show the input and not
    // an earlier result. Output outside the rectangle stays as it was. When both pointers are
    // equal there is nothing to copy.
    if (d.pOutput != d.pInput && r.x1 > r.x0)
        for (int y = r.y0; y < r.y1; ++y)
            std::memcpy(d.pOutput + (std::size_t(y) * W + r.x0) * 3,
                        d.pInput + (std::size_t(y) * W + r.x0) * 3, std::size_t(r.x1 - r.x0) * 6);

    // Local on purpose: the plane depends on this call's image and rectangle, so a tag kept
    // between calls could pass off old contents as current.
    int tag = eNothing;
    double t = MP_TimerStart();
    // The composite and texture slots' tables, of this call, taken by the first slot that
    // needs them.
    MP_WorkBuffer<MP_SPCompositeTable> compositeTable;
    MP_WorkBuffer<MP_SPPhongTable> phongTables;
    if (typeBits & 4)
        for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
        {
            if (!takesPart(d.pComMask[i], d.bComActive[i], d.fComIntensity[i]) || d.pComImage[i] == nullptr)
                continue;
            // Allocated once and refilled for each slot, so the table must be calculated before
            // every MP_CalcSPCompositeMask.
            if (!compositeTable && !compositeTable.allocate(1)) return MP_OUTOFMEMORY;
            t = MP_TimerStart();
            MP_CalcSPCompositeTable(&d, i, compositeTable.get());
            if (timing) std::printf("%6.2f ms - Composite create table \n", MP_TimerElapsedMs(t));
            t = MP_TimerStart();
            MP_CalcSPCompositeMask(&d, i, r.x0, r.y0, r.x1, r.y1, columns, rows, compositeTable.get());
            if (timing)
                std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \n",
                            MP_TimerElapsedMs(t), i, d.bComActive[i], double(d.fComZoom[i]),
                            double(d.fComScrollH[i]), double(d.fComScrollV[i]));
        }

    if (typeBits & 8)
        for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
        {
            const int index = d.iTxtTextureIdx[i];
            if (!takesPart(d.pTxtMask[i], d.bTxtActive[i], d.fTxtIntensity[i]) || index < 0 ||
                index >= MP_MAX_TEXTURES)
                continue;
            // Only the first texture slot taking part builds the luminance and gradient; later
            // slots in this call reuse them.
            if (tag != eBeauty)
            {
                // Unlike prepareScratch this has no minimum, so small images can get 0, which
                // skips the blur.
                const int k = static_cast<int>(0.02f * float(std::max(W, H)));
                // The gradient reads two pixels beyond the rectangle: the luminance plane
                // covers them, so that nothing left from an earlier call is read.
                t = MP_TimerStart();
                MP_CalcSPLuminanceMap(&d, scratch, r.x0, r.y0, r.x1, r.y1, k + 2);
                if (timing) std::printf("%6.2f ms - MP_CalcSPLuminanceMap \n", MP_TimerElapsedMs(t));
                t = MP_TimerStart();
                // The margin exceeds the kernel by two pixels so that blurred values are also
                // right in the two-pixel border the gradient reads.
                if (const int blurred = blurLuminance(d, scratch, r, k + 2, k, 2); blurred != MP_SUCCESS)
                    return blurred;
                if (timing)
                    std::printf("%6.2f ms - MP_MT_BlurUnsignedShortBufferKernelSize \n",
                                MP_TimerElapsedMs(t));
                t = MP_TimerStart();
                const float s = MP_CalcPreviewScalingFactor(Wm, Hm, W, H);
                // Gradient strength follows the preview scale to the power 0.9: a factor of 0.5
                // gives about 0.54, and factors above 1 are held at 1.
                const float g = std::clamp(std::pow(s, 0.9f), 0.001f, 1.0f);
                // The last four arguments bound the area the luminance step filled, so they must
                // keep the same k + 2 margin, cut at the image border.
                MP_CalcGradientFromLuminanceMap(&d, scratch, r.x0, r.y0, r.x1, r.y1, 1, g,
                                                std::max(0, r.x0 - k - 2), std::max(0, r.y0 - k - 2),
                                                std::min(W, r.x1 + k + 2), std::min(H, r.y1 + k + 2));
                if (timing)
                    std::printf("%6.2f ms - MP_CalcGradientFromLuminanceMap \n", MP_TimerElapsedMs(t));
                tag = eBeauty;
            }
            if (!phongTables && !phongTables.allocate(1)) return MP_OUTOFMEMORY;
            t = MP_TimerStart();
            MP_CalcSPPhongTable(&d, i, phongTables.get());
            if (timing) std::printf("%6.2f ms - Phongtable \n", MP_TimerElapsedMs(t));
            t = MP_TimerStart();
            const std::uint8_t* uv = MP_CalcSPUVMap(&d, i);
            if (timing) std::printf("%6.2f ms - Create UV-Map \n", MP_TimerElapsedMs(t));
            t = MP_TimerStart();
            MP_CalcSPTextureMask(&d, i, r.x0, r.y0, r.x1, r.y1, W, H, columns, rows, scratch, uv,
                                 phongTables.get());
            if (timing)
                std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \n",
                            MP_TimerElapsedMs(t), i, index, double(d.fTxtScale[i]),
                            double(d.fTxtSpecularity[i]));
        }

    // The order table yields sub-types, and i indexes both the effect table and the block's mask
    // arrays. Blur (7) runs first and Sharpen (6) last.
    if (typeBits & 1)
        for (int i : SEPA_STANDARD_EFFECT_ORDER)
        {
            if (!takesPart(d.pStdMask[i], d.bStdActive[i], d.fStdIntensity[i])) continue;
            const SStandardEffect& e = kStandardEffects[i];
            t = MP_TimerStart();
            if (e.withScratch == nullptr)
                e.plain(&d, i, r.x0, r.y0, r.x1, r.y1, columns, rows);
            else
            {
                // Neighbouring effects that expect the same kind would share the plane; a
                // different tag rebuilds it, overwriting what was there.
                if (tag != e.scratch)
                {
                    if (const int prepared = prepareScratch(d, e.scratch, r, scratch); prepared != MP_SUCCESS)
                        return prepared;
                    tag = e.scratch;
                }
                e.withScratch(&d, i, r.x0, r.y0, r.x1, r.y1, columns, rows, scratch);
            }
            if (timing) std::printf("%6.2f ms - %s \n", MP_TimerElapsedMs(t), e.name);
        }

    if (timing) std::printf("%6.2f ms - MP_UI_CalcSPEffects Full \n", MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}
