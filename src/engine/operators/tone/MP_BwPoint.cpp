/*
 * Remaps 16-bit samples through lookup tables that stretch the range between a black and a white
 * point. The five public entry points differ only in the kind they hand to runBwPoint, which
 * settles the points, builds one table or three in scratch memory, and then runs a row pass that
 * looks every sample up. One SBwPointJob on the stack carries the state of both passes, so the
 * tables must be complete before the rows start. Kernels with a geometry row switch to a blending
 * row function when the frame asks for it.
 */
#include "engine/operators/tone/MP_BwPoint.h"

#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_KernelFrame.h"
#include "engine/MP_LUT.h"
#include "engine/MP_State.h"
#include "engine/operators/tone/MP_ToneKernels.h"

namespace
{
constexpr EFrameSamples kBwPointSamples = EFrameSamples::Fast;

struct SBwPointJob : MP_MT_BandJob
{
    // Negative means no geometry: no sets are prepared and the blending rows are not chosen.
    int geometryRow = -1;
    // The table being built (LUT pass) and the tables applied (row passes); one table
    // serves all three channels except for the RGB kernel.
    std::uint16_t* table = nullptr;
    const std::uint16_t* tables[3] = {nullptr, nullptr, nullptr};
    float black = 0.0f;
    float white = 1.0f;
    bool identityWhenFlat = true; // else a factor of 1 replaces 1 / (white - black)
};

// entry i = trunc(clamp((i / 65535 - black) / (white - black), 0, 1) x 65535); a white
// not above the black gives the identity (or, for the RGB kernel, a factor of 1).
void bwpointLUT(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBwPointJob*>(args.job);
    const float d = job.white - job.black;
    const bool stretch = d > 0.0f;
    // Without this branch equal points would divide by zero and reversed ones would invert the
    // curve.
    if (!stretch && job.identityWhenFlat)
    {
        for (int i = args.y0; i < args.y1; ++i)
            job.table[i] = static_cast<std::uint16_t>(i);
        return;
    }
    const float factor = stretch ? 1.0f / d : 1.0f;
    // Example: black 0.25 and white 0.75 give a factor of 2, so sample 40000 becomes 47232 and
    // sample 10000, below the black point, becomes 0.
    for (int i = args.y0; i < args.y1; ++i)
        job.table[i] = MP_FrameFloatToSample((static_cast<float>(i) * (1.0f / 65535.0f) - job.black) * factor);
}

void bwpointRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBwPointJob*>(args.job);
    // The offsets are 64-bit because y x width x 3 can pass the int range: 30000 x 30000 pixels
    // already hold 2.7 billion samples.
    const std::int64_t from = std::int64_t(args.y0) * job.width * 3;
    const std::int64_t to = std::int64_t(args.y1) * job.width * 3;
    for (std::int64_t i = from; i < to; i += 3)
        for (int c = 0; c < 3; ++c)
            job.destination[i + c] = job.tables[c][job.source[i + c]];
}

// Reads tables[0] for every channel, which holds because this kind builds a single table. The sum
// is formed in int, so two samples of 65535 do not overflow. Example: sample 101 with table entry
// 200 gives 301 >> 1 = 150.
void halfbwpointRows(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBwPointJob*>(args.job);
    const std::int64_t from = std::int64_t(args.y0) * job.width * 3;
    const std::int64_t to = std::int64_t(args.y1) * job.width * 3;
    for (std::int64_t i = from; i < to; ++i)
    {
        const std::uint16_t v = job.source[i];
        job.destination[i] = static_cast<std::uint16_t>((v + job.tables[0][v]) >> 1);
    }
}

void bwpointRowsBlend(const MP_MT_BandArgs& args)
{
    const auto& job = *static_cast<const SBwPointJob*>(args.job);
    for (int y = args.y0; y < args.y1; ++y)
        for (int x = 0; x < job.width; ++x)
        {
            // The tables are indexed by 16-bit samples, so the lookup goes back to the source and
            // ignores the float colour the callback receives. The result is scaled to 0..1 for the
            // blend.
            const std::uint16_t* s = job.source + (std::int64_t(y) * job.width + x) * 3;
            MP_FrameBlendPixel<kBwPointSamples>(job, args.params, job.geometryRow, x, y,
                                                [&](MP_float3)
                                                {
                                                    return MP_float3{
                                                        job.tables[0][s[0]] * (1.0f / 65535.0f),
                                                        job.tables[1][s[1]] * (1.0f / 65535.0f),
                                                        job.tables[2][s[2]] * (1.0f / 65535.0f),
                                                    };
                                                });
        }
}

// Selects where the points come from, the layer and geometry rows, the number of tables and the
// row function.
enum class EBwPointKind
{
    Full,
    Half,
    Automatic,
    Manual,
    ManualRGB,
};

struct SPoints
{
    float black;
    float white;
};

// Black = dark x 0.499, white = light x 0.499 + 0.501 (sliders 0..500 and 500..1000 per mille).
SPoints sliderPoints(const MP_Params* params, const SKernelControl& dark, const SKernelControl& light)
{
    const auto controls = MP_controlsOf(params);
    // With control values in 0..1 the black stays at or below 0.499 and the white at or above
    // 0.501, so the two cannot meet. Both sliders at 0.5 give 0.2495 and 0.7505.
    return {controls[dark] * 0.499f, controls[light] * 0.499f + 0.501f};
}

// The dark and light slider of each table: one pair for the manual points, one per channel
// for the RGB points.
using RGBP = MP_Controls::ManualRGBpoint;
// The first index is both the table number and the channel offset within a pixel, so the order
// red, green, blue must stay; the second is 0 for dark and 1 for light.
constexpr const SKernelControl* kRGBPointSliders[3][2] = {{&RGBP::darkRed, &RGBP::lightRed},
                                                          {&RGBP::darkGreen, &RGBP::lightGreen},
                                                          {&RGBP::darkBlue, &RGBP::lightBlue}};

int runBwPoint(EBwPointKind kind, int width, int height, const std::uint16_t* source,
               std::uint16_t* destination, MP_Params* params)
{
    // Pointers are tested before the size, so an empty image with a missing buffer still returns
    // MP_ZEROPOINTER.
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    SKernelRows kernelRows;
    if (kind == EBwPointKind::Automatic) kernelRows = MP_rowsOf(MP_Controls::automaticbwpoint::all);
    if (kind == EBwPointKind::Manual) kernelRows = MP_rowsOf(MP_Controls::manualbwpoint::all);
    if (kind == EBwPointKind::ManualRGB) kernelRows = MP_rowsOf(MP_Controls::ManualRGBpoint::all);
    const int geometryRow = kernelRows.geometry;
    if (geometryRow >= 0) MP_prepareGeometrySets(width, height, geometryRow, params);

    const int tableCount = kind == EBwPointKind::ManualRGB ? 3 : 1;
    // The size is in bytes, two per table entry.
    auto* tables =
        static_cast<std::uint16_t*>(MP_GetBuffer(std::uint64_t(tableCount) * MP_TONE_TABLE_SIZE * 2));
    if (tables == nullptr)
    {
        // Progress is completed on this failure path as well as at the normal end.
        if (kind == EBwPointKind::Manual) MP_reportDriverProgress(1.0f);
        return MP_OUTOFMEMORY;
    }

    SBwPointJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kernelRows.layer);
    job.geometryRow = geometryRow;
    job.identityWhenFlat = kind != EBwPointKind::ManualRGB;
    MP_MT_BandArgs args;
    args.params = params;
    args.job = &job;

    for (int t = 0; t < tableCount; ++t)
    {
        // Slider kinds write their points into the block first, and all kinds then read them from
        // there. After an RGB run the block therefore holds the blue pair.
        if (kind == EBwPointKind::Manual || kind == EBwPointKind::ManualRGB)
        {
            using M = MP_Controls::manualbwpoint;
            const SPoints points =
                kind == EBwPointKind::Manual
                    ? sliderPoints(params, M::black, M::white)
                    : sliderPoints(params, *kRGBPointSliders[t][0], *kRGBPointSliders[t][1]);
            params->lummin = points.black;
            params->lummax = points.white;
        }
        job.black = params->lummin;
        job.white = params->lummax;
        // The same job is reused for each table, so a table pass has to finish before the next
        // turn changes the points and the target.
        job.table = tables + std::int64_t(t) * MP_TONE_TABLE_SIZE;
        MP_FrameRunTablePass(bwpointLUT, args);
    }
    // With three tables each channel gets its own; otherwise all three pointers share the first,
    // which lets bwpointRows serve both cases.
    for (int c = 0; c < 3; ++c)
        job.tables[c] = tables + (tableCount == 3 ? std::int64_t(c) * MP_TONE_TABLE_SIZE : 0);

    MP_MT_BandFunc rows = kind == EBwPointKind::Half ? halfbwpointRows : bwpointRows;
    // The plain lookup stays in use when no blend is needed, which avoids the trip through floats
    // for each pixel.
    if (geometryRow >= 0 && MP_FrameBlendNeeded(job, params)) rows = bwpointRowsBlend;
    MP_FrameRunSinglePass(rows, args, height, MP_FrameBandCount());
    if (kind == EBwPointKind::Manual) MP_reportDriverProgress(1.0f);
    return MP_SUCCESS;
}
} // namespace

// The two unnamed bit depth arguments are ignored here and in the other entry points; samples are
// handled as 16-bit throughout.
int MP_calcPixelbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                        MP_Params* params)
{
    return runBwPoint(EBwPointKind::Full, width, height, source, destination, params);
}

int MP_calcPixelHalfbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    return runBwPoint(EBwPointKind::Half, width, height, source, destination, params);
}

int MP_calcPixelautomaticbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                                 int, int, MP_Params* params)
{
    // Equal or reversed points in the block lead to the identity table, so a flat image gets no
    // stretch.
    return runBwPoint(EBwPointKind::Automatic, width, height, source, destination, params);
}

int MP_calcPixelmanualbwpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    return runBwPoint(EBwPointKind::Manual, width, height, source, destination, params);
}

int MP_calcPixelManualRGBpoint(int width, int height, const std::uint16_t* source, std::uint16_t* destination,
                               int, int, MP_Params* params)
{
    return runBwPoint(EBwPointKind::ManualRGB, width, height, source, destination, params);
}
