/*
 * Selects colours by a hue sector, a saturation band and a brightness, then shifts the selected
 * colours or writes the selection out as a 16-bit mask. A selection first becomes a value table,
 * then a weight for each colour of an RGB grid, and the pixel passes only look their weight up
 * through MP_CM_PixelIndex. MP_CM_InitHSVTable has to fill g_ausCMHSVTable before the first weight
 * table is built. Layers run one after another, each later one working on the result of the one
 * before. The passes share a job record on the caller's stack, so each pass waits for its tasks
 * before the record changes or goes away.
 */
#include "engine/operators/colormodule/MP_ColorModule.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Math.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

// HSV of every grid colour, three 16-bit samples each, in the order of MP_CM_GridIndex. Until
// MP_CM_InitHSVTable has run it holds zeros, and every grid colour would be selected as if it were
// black.
std::uint16_t g_ausCMHSVTable[MP_CM_GRID_ENTRIES * 3];

// ---- Calculation record ---------------------------------------------------------------------

namespace ColorModule
{

void SBaseData::Clear()
{
    // The assignment below resets every member, so eUsage is saved first and put back afterwards.
    const EUsage usage = eUsage;
    *this = SBaseData();
    eUsage = usage;
}

bool SBaseData::operator==(const SBaseData& other) const
{
    // Images are compared by address only, so new picture content in the same buffer shows up only
    // through uiSrcRevision. eUsage takes no part in the comparison.
    if (iWidth != other.iWidth || iHeight != other.iHeight || pSrc != other.pSrc || pDst != other.pDst ||
        uiSrcRevision != other.uiSrcRevision)
        return false;
    // Inactive slots are compared too, so changing a setting of a switched-off layer makes the
    // records unequal. A NaN setting makes a record differ even from itself.
    for (int i = 0; i < MP_CM_LAYER_SLOTS; ++i)
        if (iActive[i] != other.iActive[i] || fSrcHueStart[i] != other.fSrcHueStart[i] ||
            fSrcHueEnd[i] != other.fSrcHueEnd[i] || fSrcSatMin[i] != other.fSrcSatMin[i] ||
            fSrcSatMax[i] != other.fSrcSatMax[i] || fSrcVal[i] != other.fSrcVal[i] ||
            fSoftness[i] != other.fSoftness[i] || iInvert[i] != other.iInvert[i] ||
            fDstHue[i] != other.fDstHue[i] || fDstSat[i] != other.fDstSat[i] ||
            fDstVal[i] != other.fDstVal[i] || fDstSatContrast[i] != other.fDstSatContrast[i] ||
            fDstValContrast[i] != other.fDstValContrast[i])
            return false;
    return true;
}

} // namespace ColorModule

// ---- Job record and bands -------------------------------------------------------------------

namespace
{

// The settings of the pass that runs and the tables of its call; on the caller's stack,
// written only between passes, read by its bands.
struct SColorModuleJob
{
    int width = 0;
    int height = 0;
    // selection
    float hueStart = 0.0f;
    // May be smaller than hueStart; the sector then runs through hue 0, as with 0.9 to 0.1.
    float hueEnd = 0.0f;
    float satMin = 0.0f;
    float satMax = 0.0f;
    float value = 0.0f;
    float softness = 0.0f;
    int invert = 0;
    // pickability
    float pickSatMin = 0.0f;
    float pickSatMax = 0.0f;
    float pickValMin = 0.0f;
    float pickValMax = 0.0f;
    // layer
    float hueShift = 0.0f;
    float satShift = 0.0f;
    float valShift = 0.0f;
    float satContrast = 1.0f;
    float valContrast = 1.0f;
    int slot = 0;
    // Nonzero for the first active layer, which reads the source; later layers read the
    // destination.
    int first = 1;
    const ColorModule::SBaseData* data = nullptr;
    // masks
    const std::uint16_t* source = nullptr;
    // One sample per pixel, while the source has three.
    std::uint16_t* mask = nullptr;
    // tables
    float* valueTable = nullptr;
    // Written by cmWeightTableBand, then only read by the mask and layer bands; one weight per
    // grid colour, 65535 for fully selected.
    std::uint16_t* weightTable = nullptr;
};

// When the last layer calculation ended, for the timing lines only.
std::atomic<double> s_cmLastCallEnd{0.0};

// The value and weight tables of one call, kept work blocks between calls (the weight table
// is 4 MB, faulted in anew otherwise).
struct SColorModuleTables
{
    MP_WorkBuffer<float> value;
    MP_WorkBuffer<std::uint16_t> weight;

    SColorModuleTables()
        : value(MP_CM_VALUE_ENTRIES, MP_WorkBlockUse::ColourSelection),
          weight(MP_CM_GRID_ENTRIES, MP_WorkBlockUse::ColourSelection)
    {
    }
    // Both blocks must be there; the callers return MP_OUTOFMEMORY otherwise, before they touch
    // their output.
    explicit operator bool() const { return value && weight; }
};

int cmThreadCount()
{
    // The count is also the row stride, and a count of 0 would start no task and leave the output
    // unwritten.
    return std::max(MP_thread_count, 1);
}

// Starts T interleaved row tasks (task t takes rows t, t + T, ...) and waits.
void cmRunInterleavedRows(MP_MT_BandFunc fn, const SColorModuleJob& job)
{
    const int tasks = cmThreadCount();
    MP_MT_BandArgs args;
    // The cast only fits the type of the argument field; the row bands read the job through a
    // const pointer.
    args.job = const_cast<SColorModuleJob*>(&job);
    args.i1 = tasks;
    for (int t = 0; t < tasks; ++t)
    {
        args.i0 = t;
        MP_MT_StartTask(fn, args);
    }
    // The job lies on the caller's stack and the tasks point to it, so returning before they
    // finish would leave them with a dangling record.
    MP_MT_WaitTasks();
}

void cmValueTableBand(const MP_MT_BandArgs& args)
{
    const SColorModuleJob& job = *static_cast<const SColorModuleJob*>(args.job);
    const float x = job.value;
    // The lower limit keeps the division below defined when the selected brightness is 0.
    const float scale = MP_fmax(x, 0.001f);
    for (int a = args.y0; a < args.y1; ++a)
    {
        const float v = static_cast<float>(a) / 65535.0f;
        float d = 0.0f;
        // Colours at least as bright as x keep d = 0 and so full weight; only darker ones fade.
        // With x = 0.5, v = 0.25 gives d = 0.5 and a weight of 1 - 0.0625 = 0.9375, and v = 0
        // gives 0.
        if (x > v) d = (x - v) / scale;
        const float d2 = d * d;
        job.valueTable[a] = 1.0f - d2 * d2;
    }
}

// f of a colour inside the softened bounds but outside the sector or band: the smaller
// of the hue and saturation fades when both are positive, else the positive one; squared.
float cmBorderFactor(float h, float s, float a, float e, float hs, float satMin, float satMax, float ss)
{
    // 0 also stands for "inside the range", which is why the end of the function takes the
    // positive fade alone when the other is 0. With satMin 0.3, ss 0.1, s 0.25 and the hue inside,
    // fs is 0.5 and the result 0.25.
    float fs = 0.0f;
    if (s < satMin)
        fs = 1.0f - (satMin - s) / ss;
    else if (s > satMax)
        fs = 1.0f - (s - satMax) / ss;
    float fh = 0.0f;
    if (h < a)
        fh = 1.0f - (a - h) / hs;
    else if (h > e)
        fh = 1.0f - (h - e) / hs;
    float f = 0.0f;
    // In a corner, where both hue and saturation lie outside, the weaker fade decides.
    if (fh > 0.0f && fs > 0.0f)
        f = MP_fmin(fh, fs);
    else
        f = fh > 0.0f ? fh : fs;
    return f * f;
}

void cmWeightTableBand(const MP_MT_BandArgs& args)
{
    const SColorModuleJob& job = *static_cast<const SColorModuleJob*>(args.job);
    // Half the softness is the fade width in saturation; divided by 2 pi it becomes a fraction of
    // the hue circle. Softness 0.2 gives ss = 0.1 and hs of about 0.0159.
    const float ss = job.softness * 0.5f;
    const float hs = ss / 6.2831855f;
    // Move the softened sector into 0..1 so that it does not wrap.
    float offset = 0.0f;
    float a = job.hueStart;
    float e = job.hueEnd;
    if (e < a || e + hs >= 1.0f)
    {
        // The sector is turned so that its soft lower edge lands on 0, and each hue gets the same
        // offset below. For 0.9 to 0.1 with hs 0.0159 the offset is 0.1159 and the sector becomes
        // 0.0159 to 0.2159; a hue of 0.95 moves to 0.0659, inside it.
        offset = hs + 1.0f - a;
        e = e + offset;
        if (e >= 1.0f) e -= 1.0f;
        a = hs;
    }
    else if (a - hs < 0.0f)
    {
        // Here only the soft lower edge reaches below 0, so a small turn upwards is enough.
        offset = hs - a;
        e = e + offset;
        if (e >= 1.0f) e -= 1.0f;
        a = hs;
    }
    const float hueLow = a - hs, hueHigh = e + hs;
    const float satLow = job.satMin - ss, satHigh = job.satMax + ss;

    for (int r = args.y0; r < args.y1; ++r)
    {
        // All green and blue steps of one red index lie next to each other, so one pointer can
        // walk them, and bands of different red indices never write the same entry.
        const int first = MP_CM_GridIndex(r, 0, 0);
        const std::uint16_t* hsv = g_ausCMHSVTable + std::size_t(first) * 3;
        std::uint16_t* out = job.weightTable + first;
        for (int k = 0; k < MP_CM_GRID * MP_CM_GRID; ++k, hsv += 3)
        {
            float h = static_cast<float>(hsv[0]) / 65535.0f + offset;
            if (h >= 1.0f) h -= 1.0f;
            const float s = static_cast<float>(hsv[1]) / 65535.0f;
            float w = 0.0f;
            // With softness 0 these outer bounds equal the inner ones, so cmBorderFactor is never
            // reached and its divisions by ss and hs cannot meet a zero.
            if (hueLow <= h && h <= hueHigh && satLow <= s && s <= satHigh)
            {
                float f = 1.0f;
                if (!(a <= h && h <= e && job.satMin <= s && s <= job.satMax))
                    f = cmBorderFactor(h, s, a, e, hs, job.satMin, job.satMax, ss);
                w = job.valueTable[hsv[2]] * f;
            }
            // Inversion comes last, so colours outside the bounds, with weight 0 so far, become
            // fully selected.
            if (job.invert != 0) w = 1.0f - w;
            out[k] = static_cast<std::uint16_t>(w * 65535.0f);
        }
    }
}

// The rows of an interleaved mask task: fn(pixel, mask sample) for every pixel.
template <class Fn> void cmMaskRows(const MP_MT_BandArgs& args, Fn&& fn)
{
    const SColorModuleJob& job = *static_cast<const SColorModuleJob*>(args.job);
    // i0 is the first row of the task and i1 the number of tasks, so the tasks share out all rows
    // without overlap.
    for (int y = args.i0; y < job.height; y += args.i1)
    {
        const std::size_t row = std::size_t(y) * std::size_t(job.width);
        const std::uint16_t* in = job.source + row * 3;
        std::uint16_t* out = job.mask + row;
        for (int x = 0; x < job.width; ++x, in += 3)
            fn(in, out[x]);
    }
}

void cmSelectionMaskBand(const MP_MT_BandArgs& args)
{
    const std::uint16_t* weights = static_cast<const SColorModuleJob*>(args.job)->weightTable;
    cmMaskRows(args, [weights](const std::uint16_t* in, std::uint16_t& out)
               { out = weights[MP_CM_PixelIndex(in)]; });
}

void cmPickabilityBand(const MP_MT_BandArgs& args)
{
    const SColorModuleJob& job = *static_cast<const SColorModuleJob*>(args.job);
    cmMaskRows(args,
               [&job](const std::uint16_t* in, std::uint16_t& out)
               {
                   float s = 0.0f, v = 0.0f;
                   MP_RGBtoSV(static_cast<float>(in[0]) / 65535.0f, static_cast<float>(in[1]) / 65535.0f,
                              static_cast<float>(in[2]) / 65535.0f, &s, &v);
                   const bool pickable = job.pickSatMin <= s && s <= job.pickSatMax && job.pickValMin <= v &&
                                         v <= job.pickValMax;
                   // Pickable pixels get 0 and all others 65535, with no soft edge; the limits
                   // themselves count as pickable.
                   out = pickable ? 0 : 65535;
               });
}

std::uint16_t cmToSample(float c)
{
    // Clamping comes before the conversion because contrast can push a channel below 0 or above 1,
    // which would not fit 16 bits.
    return static_cast<std::uint16_t>(MP_clampf(c, 0.0f, 1.0f) * 65535.0f);
}

// One layer over the rows of its task.
void MP_CM_CalcCMLayer(const MP_MT_BandArgs& args)
{
    const SColorModuleJob& job = *static_cast<const SColorModuleJob*>(args.job);
    const ColorModule::SBaseData& data = *job.data;
    // A later layer selects by the colours the earlier layers produced, not by those of the
    // source. Reading and writing the same buffer works because a pixel depends on no other pixel.
    const std::uint16_t* from = job.first != 0 ? data.pSrc : data.pDst;
    for (int y = args.i0; y < job.height; y += args.i1)
    {
        const std::size_t row = std::size_t(y) * std::size_t(job.width) * 3;
        const std::uint16_t* in = from + row;
        const std::uint16_t* src = data.pSrc + row;
        std::uint16_t* out = data.pDst + row;
        for (int x = 0; x < job.width; ++x, in += 3, src += 3, out += 3)
        {
            const float w = static_cast<float>(job.weightTable[MP_CM_PixelIndex(in)]) / 65535.0f;
            if (w <= 0.0f)
            {
                // On the first layer the destination does not yet hold the picture, so an
                // unselected pixel, three samples of two bytes, must be copied. Later layers find
                // it already in place, and so does a first layer working in place.
                if (job.first != 0 && out != src) std::memcpy(out, src, 6);
                continue;
            }
            // The input is copied first because out may be the same memory as in, and the blend
            // below still needs the old channels after the first one is written.
            const float c[3] = {static_cast<float>(in[0]) / 65535.0f, static_cast<float>(in[1]) / 65535.0f,
                                static_cast<float>(in[2]) / 65535.0f};
            float h = 0.0f, s = 0.0f, v = 0.0f;
            MP_RGBtoHSV(c[0], c[1], c[2], &h, &s, &v);
            h += job.hueShift;
            // One turn in either direction is enough as long as the shift stays between -1 and 1.
            if (h < 0.0f) h += 1.0f;
            if (h >= 1.0f) h -= 1.0f;
            // Contrast turns around 0.5 after the shift: with contrast 2 and no shift, 0.6 becomes
            // 0.7 and 0.4 becomes 0.3.
            s = MP_clampf(job.satContrast * (s + job.satShift - 0.5f) + 0.5f, 0.0f, 1.0f);
            v = MP_clampf(v + job.valShift, 0.0f, 1.0f);
            float moved[3] = {0.0f, 0.0f, 0.0f};
            MP_HSVtoRGB(h, s, v, &moved[0], &moved[1], &moved[2]);
            // Value contrast acts on the RGB channels, not on v, and the weight then blends old
            // and new. With w = 0.25, contrast 1, an old channel of 0.4 and a moved one of 0.8,
            // the result is 0.3 + 0.2 = 0.5.
            for (int k = 0; k < 3; ++k)
                out[k] = cmToSample(c[k] * (1.0f - w) + ((moved[k] - 0.5f) * job.valContrast + 0.5f) * w);
        }
    }
}

bool cmTiming()
{
    return MP_timing_output != 0;
}

} // namespace

// ---- Tables ---------------------------------------------------------------------------------

int MP_CM_InitHSVTable()
{
    // Blue runs fastest, then green, then red; cmWeightTableBand walks the table in this order, so
    // the two must change together.
    std::uint16_t* entry = g_ausCMHSVTable;
    for (int r = 0; r < MP_CM_GRID; ++r)
        for (int g = 0; g < MP_CM_GRID; ++g)
            for (int b = 0; b < MP_CM_GRID; ++b, entry += 3)
            {
                float h = 0.0f, s = 0.0f, v = 0.0f;
                // Dividing by 127 makes grid index 0 exactly 0.0 and index 127 exactly 1.0.
                MP_RGBtoHSV(static_cast<float>(r) / 127.0f, static_cast<float>(g) / 127.0f,
                            static_cast<float>(b) / 127.0f, &h, &s, &v);
                entry[0] = static_cast<std::uint16_t>(h * 65535.0f);
                entry[1] = static_cast<std::uint16_t>(s * 65535.0f);
                entry[2] = static_cast<std::uint16_t>(v * 65535.0f);
            }
    return MP_SUCCESS;
}

void MP_CM_CreateValueTable(float value, float* table)
{
    SColorModuleJob job;
    job.value = value;
    job.valueTable = table;
    MP_MT_BandArgs args;
    args.job = &job;
    // One task per range, also for an empty one.
    MP_MT_ForEachTableBand(cmThreadCount(),
                           [&](int from, int to)
                           {
                               args.y0 = from;
                               args.y1 = to;
                               MP_MT_StartTask(&cmValueTableBand, args);
                           });
    // The job and arguments are locals of this function, and MP_CM_CreateRGBTable needs the
    // finished table.
    MP_MT_WaitTasks();
}

void MP_CM_CreateRGBTable(float hueStart, float hueEnd, float satMin, float satMax, float value,
                          float softness, int invert, const float* valueTable, std::uint16_t* weightTable)
{
    SColorModuleJob job;
    job.hueStart = hueStart;
    job.hueEnd = hueEnd;
    job.satMin = satMin;
    job.satMax = satMax;
    job.value = value;
    job.softness = softness;
    job.invert = invert;
    // The cast is only needed because the value table pass writes through the same field; the
    // weight pass just reads it. The table must have been built for the same brightness.
    job.valueTable = const_cast<float*>(valueTable);
    job.weightTable = weightTable;
    MP_MT_BandArgs args;
    args.job = &job;
    // Bands of red indices; empty ones are skipped.
    MP_MT_ForEachSingleBand(MP_CM_GRID, cmThreadCount(),
                            [&](int from, int to)
                            {
                                args.y0 = from;
                                args.y1 = to;
                                MP_MT_StartTask(&cmWeightTableBand, args);
                            });
    MP_MT_WaitTasks();
}

// ---- Single colours ---------------------------------------------------------------------------

float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueStart, float hueEnd, float satMin,
                                float satMax, float value, float softness, int invert, int diagnostic)
{
    float h = 0.0f, s = 0.0f, v = 0.0f;
    MP_RGBtoHSV(r, g, b, &h, &s, &v);
    if (diagnostic != 0)
    {
        std::printf("-------------------------------------------------------------------- \n");
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \n", hueStart, hueEnd, satMin, satMax, v,
                    softness);
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \n", r, g, b, h, s, v);
    }
    // Every exit goes through this, so that inversion also applies to colours rejected early.
    const auto result = [invert](float weight) { return invert != 0 ? 1.0f - weight : weight; };

    float start = hueStart, end = hueEnd;
    if (end < start)
    {
        // A sector through hue 0 is turned to start at 0: 0.9 to 0.1 becomes 0 to 0.2, and a hue
        // of 0.95 becomes 0.05.
        h = h + (1.0f - start);
        if (h >= 1.0f) h -= 1.0f;
        end = end + (1.0f - start);
        start = 0.0f;
    }
    float f = 1.0f;
    if (!(start <= h && h <= end && satMin <= s && s <= satMax))
    {
        // Without softness there is no fade zone, and the divisions in cmBorderFactor would be by
        // zero.
        if (softness <= 0.0f) return result(0.0f);
        const float ss = softness * 0.5f;
        const float hs = ss / 6.2831855f;
        // Brings a hue from the far side of 0 next to the sector. For 0 to 0.2 with hs 0.0159, hue
        // 0.99 becomes -0.01 and lies in the fade zone; hue 0.5 becomes -0.5, is put back to 0.5
        // by the next line and is then rejected.
        if (h > end + hs) h -= 1.0f;
        if (h < start - hs) h += 1.0f;
        if (!(start - hs < h && h < end + hs && satMin - ss < s && s < satMax + ss)) return result(0.0f);
        f = cmBorderFactor(h, s, start, end, hs, satMin, satMax, ss);
        if (f <= 0.0f) return result(0.0f);
    }
    float d = 0.0f;
    // The same curve as in cmValueTableBand, worked out here for the exact colour instead of a
    // table step.
    if (value > v) d = value > 0.001f ? (value - v) / value : (value - v) / 0.001f;
    const float d2 = d * d;
    return result((1.0f - d2 * d2) * f);
}

// ---- Masks ------------------------------------------------------------------------------------

int MP_CM_CreateGrey16MaskBySelection(float hueStart, float hueEnd, float satMin, float satMax, float value,
                                      float softness, int invert, const std::uint16_t* source,
                                      std::uint16_t* mask, int width, int height)
{
    if (source == nullptr || mask == nullptr) return MP_ZEROPOINTER;
    // The mask bands were made for 16-bit sides: a larger image is refused, not cut.
    if (width > MP_CM_MASK_MAX_SIDE || height > MP_CM_MASK_MAX_SIDE) return MP_ZEROPOINTER;
    const double start = MP_TimerStart();
    const SColorModuleTables tables;
    if (!tables) return MP_OUTOFMEMORY;
    MP_CM_CreateValueTable(value, tables.value.get());
    MP_CM_CreateRGBTable(hueStart, hueEnd, satMin, satMax, value, softness, invert, tables.value.get(),
                         tables.weight.get());
    // An empty image still counts as success and leaves the mask untouched.
    if (width > 0 && height > 0)
    {
        // A fresh job is enough: the selection settings are already contained in the weight table.
        SColorModuleJob job;
        job.width = width;
        job.height = height;
        job.source = source;
        job.mask = mask;
        job.weightTable = tables.weight.get();
        cmRunInterleavedRows(&cmSelectionMaskBand, job);
    }
    if (cmTiming()) std::printf("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \n", MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}

int MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax,
                                        const std::uint16_t* source, std::uint16_t* mask, int width,
                                        int height)
{
    if (source == nullptr || mask == nullptr) return MP_ZEROPOINTER;
    if (width > MP_CM_MASK_MAX_SIDE || height > MP_CM_MASK_MAX_SIDE) return MP_ZEROPOINTER;
    const double start = MP_TimerStart();
    // No tables are needed here, since each pixel is tested directly against the limits.
    if (width > 0 && height > 0)
    {
        SColorModuleJob job;
        job.pickSatMin = satMin;
        job.pickSatMax = satMax;
        job.pickValMin = valMin;
        job.pickValMax = valMax;
        job.width = width;
        job.height = height;
        job.source = source;
        job.mask = mask;
        cmRunInterleavedRows(&cmPickabilityBand, job);
    }
    if (cmTiming())
        std::printf(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \n", MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}

// ---- Layers -----------------------------------------------------------------------------------

int MP_UI_CalcCMEffects(const ColorModule::SBaseData* data)
{
    const double entry = MP_TimerStart();
    if (cmTiming())
    {
        std::printf("---------------------------------------------------\n");
        std::printf("%6.2f ms - Time since last MP_UI_CalcCMEffects\n",
                    MP_TimerElapsedMs(s_cmLastCallEnd.load()));
    }
    if (data == nullptr || data->pSrc == nullptr || data->pDst == nullptr) return MP_ZEROPOINTER;

    // A record without pixels has nothing to change.
    const bool pixels = data->iWidth > 0 && data->iHeight > 0;
    bool active = false;
    for (int i = 0; i < MP_CM_LAYER_SLOTS; ++i)
        active = active || data->iActive[i] != 0;
    // The tables only when a slot takes part.
    std::optional<SColorModuleTables> tables;
    if (active)
    {
        tables.emplace();
        // The star matters: it asks whether the work blocks were obtained, not whether the
        // optional holds a value. Nothing has been written to the destination yet.
        if (!*tables) return MP_OUTOFMEMORY;
    }
    SColorModuleJob job;
    job.width = pixels ? data->iWidth : 0;
    job.height = pixels ? data->iHeight : 0;
    int first = 1;
    for (int i = 0; i < MP_CM_LAYER_SLOTS; ++i)
    {
        if (data->iActive[i] == 0) continue;
        const float hueStart = data->fSrcHueStart[i], hueEnd = data->fSrcHueEnd[i];
        const float satMin = data->fSrcSatMin[i], satMax = data->fSrcSatMax[i];

        const double tableStart = MP_TimerStart();
        // All layers reuse the same two blocks; that works because each layer's pass has finished
        // before the next tables are built.
        job.valueTable = tables->value.get();
        job.weightTable = tables->weight.get();
        MP_CM_CreateValueTable(data->fSrcVal[i], job.valueTable);
        MP_CM_CreateRGBTable(hueStart, hueEnd, satMin, satMax, data->fSrcVal[i], data->fSoftness[i],
                             data->iInvert[i], job.valueTable, job.weightTable);
        if (cmTiming())
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \n", i, MP_TimerElapsedMs(tableStart));

        // The middle of the sector, also across hue 0: 0.9 to 0.1 gives (0.1 + 1 + 0.9) / 2 = 1,
        // which wraps to 0.
        const float centre = hueStart <= hueEnd ? (hueStart + hueEnd) / 2.0f
                                                : std::fmod((hueEnd + 1.0f + hueStart) / 2.0f, 1.0f);
        job.hueShift = data->fDstHue[i] - centre;
        // The distance from the middle of the band to the target, enlarged for wider bands. A band
        // of 0.2 to 0.6 with target 0.5 gives 0.1 * 1.2 = 0.12.
        job.satShift = (data->fDstSat[i] - (satMin + satMax) / 2.0f) * ((satMax - satMin) / 2.0f + 1.0f);
        job.valShift = data->fDstVal[i] - data->fSrcVal[i];
        // A setting of 0.5 gives contrast 1 and changes nothing. The root softens the lower half:
        // 0.125 gives 0.25 and then 0.5.
        float satContrast = 2.0f * data->fDstSatContrast[i];
        if (satContrast < 1.0f) satContrast = std::sqrt(satContrast);
        // Also neutral at 0.5, since 0.95 + 0.05 = 1, but the added 0.05 keeps the contrast above
        // 0 at a setting of 0.
        float valContrast = 1.9f * data->fDstValContrast[i] + 0.05f;
        if (valContrast < 1.0f) valContrast = std::sqrt(valContrast);
        job.satContrast = satContrast;
        job.valContrast = valContrast;
        job.first = first;
        job.slot = i;
        job.data = data;

        const double layerStart = MP_TimerStart();
        if (pixels) cmRunInterleavedRows(&MP_CM_CalcCMLayer, job);
        if (cmTiming())
            std::printf(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \n", i, MP_TimerElapsedMs(layerStart));
        // Cleared only after a layer has run, so skipped slots before it do not count as the first
        // layer.
        first = 0;
    }
    // No layer was active, so the destination still has to receive the unchanged picture, at 6
    // bytes per pixel; in place there is nothing to copy.
    if (first != 0 && pixels && data->pSrc != data->pDst)
        MP_MT_CopyRows(data->pDst, data->pSrc, data->iHeight, std::size_t(data->iWidth) * 6);
    if (cmTiming()) std::printf("%6.2f ms - MP_UI_CalcCMEffects Full \n", MP_TimerElapsedMs(entry));
    s_cmLastCallEnd = MP_TimerStart();
    return MP_SUCCESS;
}
