// The selective painter's engine on a 12-megapixel photograph, 1 band thread and all:
// the compositor over the whole image (11 standard and 4 composite masks) and over brush
// areas of size 0.1 and 0.5, texture masks at quality 0 and 4, the brush stamp by rays and
// by region at size 1, one mouse move in brush mode (a stamp plus the brush-area
// composite), and the heavy whole-mask tools (dilation, median, colour similarity, fill).
// Masks and composite pictures are at half the image's size, as the painter keeps them.

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/operators/painter/MP_PainterBrush.h"
#include "engine/operators/painter/MP_PainterCompositor.h"
#include "engine/operators/painter/MP_PainterData.h"
#include "engine/operators/painter/MP_PainterMaskFilters.h"
#include "engine/operators/painter/MP_PainterMaskTools.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
// Half the width and half the height make a quarter of the image's pixels. One point thus has two
// sets of coordinates: the brush stamp takes image pixels (kWidth / 2), while the paint step and
// the block's position take mask pixels (kMaskWidth / 2). Mixing them would put the stamp and the
// composited area in different places.
constexpr int kMaskWidth = bench::kWidth / 2, kMaskHeight = bench::kHeight / 2;
constexpr int kTextureSlot = 1000;

using Plane = std::vector<std::uint16_t>;

// A soft painted blob pattern over the whole mask.
Plane SoftMask(int seed)
{
    Plane m(std::size_t(kMaskWidth) * kMaskHeight);
    for (int y = 0; y < kMaskHeight; ++y)
        for (int x = 0; x < kMaskWidth; ++x)
        {
            // Sine times cosine lies between -1 and 1, so v stays between 0 and 1 and the scaled
            // sample fits 16 bits. In the first column the sine is 0, v is 0.5 and the sample is
            // 32767, as the cast drops the fraction of 32767.5. A higher seed raises both
            // frequencies and gives a finer pattern.
            const float v = 0.5f + 0.5f * std::sin(float(x) * 0.004f * float(seed + 1)) *
                                       std::cos(float(y) * 0.003f * float(seed + 2));
            m[std::size_t(y) * kMaskWidth + x] = std::uint16_t(v * 65535.0f);
        }
    return m;
}

// Owns the buffers whose addresses the block holds. Benchmarks copy the block alone, so their
// copies share these planes and the one output picture; none of the vectors may be resized while
// such a copy is in use.
struct SPainterScene
{
    Plane original, image, output;
    // Standard masks come first, then the composite ones, then the texture ones. A standard
    // subtype that is not enabled keeps its place with an empty plane, so the offsets of the later
    // groups do not shift.
    Plane masks[SEPA_STANDARD_MASKS + SEPA_COMPOSITE_MASKS + SEPA_TEXTURE_MASKS];
    Plane pictures[SEPA_COMPOSITE_MASKS];
    SSePa_PaintData block;

    SPainterScene()
    {
        original = bench::Photograph();
        image = original;
        output = original;
        // The reset has to come first, so that it cannot undo the sizes, pointers and entries set
        // below.
        MP_SPResetPaintData(block);
        block.iWidth = bench::kWidth;
        block.iHeight = bench::kHeight;
        block.iMaskWidth = kMaskWidth;
        block.iMaskHeight = kMaskHeight;
        block.pOriginal = original.data();
        block.pInput = image.data();
        block.pOutput = output.data();
        for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
            if (MP_SPIsSubTypeEnabled(SEPA_TYPE_STANDARD, i))
            {
                masks[i] = SoftMask(i);
                MP_SPSetStandardEntry(block, i, masks[i].data(), true, 0.8f);
            }
        for (int i = 0; i < SEPA_COMPOSITE_MASKS; ++i)
        {
            masks[SEPA_STANDARD_MASKS + i] = SoftMask(20 + i);
            pictures[i] = bench::RandomRGB48(kMaskWidth, kMaskHeight, 7 + i);
            SSePa_CompositeRel rel;
            rel.fIntensityRel = 0.7f;
            rel.fCOM_ZoomRel = 0.5f;
            rel.fCOM_ScrollHRel = rel.fCOM_ScrollVRel = 0.5f;
            // Layers 1 and 3 tile their picture and layer 3 alone gets a layer effect, so one run
            // covers tiled and untiled pictures, with and without an effect.
            rel.bCOM_Tiling = i % 2 == 1;
            rel.fCOM_LuminanceRel = rel.fCOM_ContrastRel = rel.fCOM_SaturationRel = 0.5f;
            rel.fCOM_AspectRel = 0.5f;
            rel.iLayerFX = i == 3 ? 5 : 0;
            MP_SPSetCompositeEntry(block, i, masks[SEPA_STANDARD_MASKS + i].data(), pictures[i].data(), true,
                                   rel);
        }
    }

    void useTexture(int quality)
    {
        const int i = 0;
        Plane& mask = masks[SEPA_STANDARD_MASKS + SEPA_COMPOSITE_MASKS + i];
        // The assignment can replace the plane's buffer, which makes a pointer from an earlier
        // call stale. The entry is therefore set again afterwards with the new address.
        mask = SoftMask(40);
        SSePa_TextureRel rel;
        rel.fIntensityRel = 0.8f;
        rel.iTXT_TextureIdx = kTextureSlot;
        rel.iTXT_TextureQuality = quality;
        rel.fTXT_ScaleRel = 0.2f;
        rel.fTXT_ScaleHRel = rel.fTXT_ScaleVRel = rel.fTXT_OffsetHRel = rel.fTXT_OffsetVRel = 0.5f;
        rel.fTXT_LuminanceRel = rel.fTXT_ContrastRel = 0.5f;
        rel.fTXT_GammaRRel = rel.fTXT_GammaGRel = rel.fTXT_GammaBRel = 0.5f;
        rel.fTXT_ColorSourceRel = 0.3f;
        rel.fTXT_SpecularityRel = 0.2f;
        rel.fTXT_ImageStructureRel = 0.3f;
        rel.fTXT_DistortHRel = rel.fTXT_DistortVRel = 0.55f;
        MP_SPSetTextureEntry(block, i, mask.data(), true, rel);
    }
};

SPainterScene& Scene()
{
    // Built on the first call, which each benchmark makes before its timed loop, so the set-up
    // cost is not measured.
    static SPainterScene scene;
    return scene;
}

void InstallTexture()
{
    const int w = 512, h = 512;
    // The buffer is not freed here: it goes to the engine with the slot, and the benchmark gives
    // the slot back through MP_UI_FreeTexture.
    auto* t = static_cast<std::uint8_t*>(MP_Alloc(std::size_t(w) * h * 3));
    // Samples stay between 68 and 188, so the byte cast cannot wrap. The channel number shifts the
    // sine's phase: at x = y = 0 red is 128 and green 128 + 60 * sin(1), cut to 178.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                t[(std::size_t(y) * w + x) * 3 + c] =
                    std::uint8_t(128 + 60 * std::sin(float(x) * 0.05f + c) * std::cos(float(y) * 0.07f));
    MP_UI_SetTexture(kTextureSlot, w, h, t, 3);
}

// Registers every case once with one band thread and once with all of them.
void CasesByThreads(benchmark::internal::Benchmark* b, const char* name,
                    const std::vector<std::int64_t>& cases)
{
    // The product puts the case in range(0) and the threads in range(1): cases {0, 1, 2} give six
    // runs. Wall-clock time is used because the main thread's CPU time would leave out the work of
    // the band threads.
    b->ArgNames({name, "threads"})
        ->ArgsProduct({cases, {1, 0}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Arguments: case (0 whole image, 1 brush area 0.1, 2 brush area 0.5), band threads (0 = all).
void BM_PainterCompositor(benchmark::State& state)
{
    const int n = bench::UseThreads(state.range(1));
    MP_InitLookupTables();
    MP_UI_SetTimingOutput(0);
    // A copy, so the brush position and size set below do not reach the shared scene. Case 0
    // leaves those fields as the scene has them.
    SSePa_PaintData block = Scene().block;
    // Indexed by the case number, so a new case needs an entry here as well as a label.
    const float sizes[] = {0.0f, 0.1f, 0.5f};
    if (state.range(0) > 0)
    {
        block.iPosX = kMaskWidth / 2;
        block.iPosY = kMaskHeight / 2;
        block.fBrushSize = sizes[state.range(0)];
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&block, SEPA_ALL_TYPES));
    state.SetLabel(state.range(0) == 0 ? "whole image, 11 standard + 4 composite"
                                       : (state.range(0) == 1 ? "brush area 0.1" : "brush area 0.5"));
    state.counters["threads"] = n;
}
BENCHMARK(BM_PainterCompositor)
    ->Apply(
        [](benchmark::internal::Benchmark* b) {
            CasesByThreads(b, "case", {0, 1, 2});
        });

// Arguments: quality (0 or 4), band threads.
void BM_PainterTextureMask(benchmark::State& state)
{
    const int n = bench::UseThreads(state.range(1));
    MP_InitLookupTables();
    MP_UI_SetTimingOutput(0);
    InstallTexture();
    Scene().useTexture(int(state.range(0)));
    // Taken only after useTexture, since a copy made earlier would lack the texture entry and its
    // quality.
    const SSePa_PaintData block = Scene().block;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&block, 8));
    MP_UI_FreeTexture(kTextureSlot);
    state.counters["threads"] = n;
}
BENCHMARK(BM_PainterTextureMask)
    ->Apply(
        [](benchmark::internal::Benchmark* b) {
            CasesByThreads(b, "quality", {0, 4});
        });

// Arguments: brush mode (1 rays, 2 region), band threads. Brush size 1.
void BM_PainterBrushStamp(benchmark::State& state)
{
    const int n = bench::UseThreads(state.range(1));
    const Plane& image = Scene().original;
    MP_BrushState brush;
    for (auto _ : state)
        benchmark::DoNotOptimize(MP_UI_CalcBrushStamp(brush, int(state.range(0)), bench::kWidth / 2,
                                                      bench::kHeight / 2, bench::kWidth, bench::kHeight,
                                                      image.data(), 1.0f, 1.0f, 0.5f, 0.3f));
    state.counters["threads"] = n;
}
BENCHMARK(BM_PainterBrushStamp)
    ->Apply(
        [](benchmark::internal::Benchmark* b) {
            CasesByThreads(b, "mode", {1, 2});
        });

// One mouse move in brush mode: the stamp (rays, size 0.1) at the cursor, the paint step
// into the mask and the composite of the brush area. Argument: band threads.
void BM_PainterBrushMove(benchmark::State& state)
{
    const int n = bench::UseThreads(state.range(0));
    MP_InitLookupTables();
    MP_UI_SetTimingOutput(0);
    SPainterScene& scene = Scene();
    SSePa_PaintData block = scene.block;
    block.iPosX = kMaskWidth / 2;
    block.iPosY = kMaskHeight / 2;
    block.fBrushSize = 0.1f;
    // The stroke goes into a copy, while the block still points at the scene's own planes. The
    // composite therefore reads unpainted masks in each iteration, and its work does not grow with
    // the stroke.
    Plane mask = scene.masks[10];
    MP_BrushState brush;
    for (auto _ : state)
    {
        // The stamp is left in brush, from where the paint step takes it. Its size of 0.1 has to
        // match block.fBrushSize, or the composited area would not fit the stamp.
        MP_UI_CalcBrushStamp(brush, 1, bench::kWidth / 2, bench::kHeight / 2, bench::kWidth, bench::kHeight,
                             scene.original.data(), 0.1f, 1.0f, 0.5f, 0.3f);
        MP_UI_PaintMaskAdd(brush, block.iPosX, block.iPosY, kMaskWidth, kMaskHeight, mask.data());
        benchmark::DoNotOptimize(MP_UI_CalcSPEffects(&block, SEPA_ALL_TYPES));
    }
    state.counters["threads"] = n;
}
BENCHMARK(BM_PainterBrushMove)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Whole-mask tools on a 12-megapixel mask. Arguments: tool (0 dilate, 1 median, 2 colour
// similarity, 3 flood fill), band threads.
void BM_PainterMaskTool(benchmark::State& state)
{
    const int n = bench::UseThreads(state.range(1));
    MP_UI_SetTimingOutput(0);
    const int w = bench::kWidth, h = bench::kHeight;
    Plane mask(std::size_t(w) * h);
    const Plane& image = Scene().original;
    const char* labels[] = {"dilate", "median", "colour similarity", "flood fill"};
    MP_MaskToolCache cache;
    for (auto _ : state)
    {
        // The tools change the mask in place, so each iteration needs a fresh one. Refilling it
        // and emptying the cache are kept out of the time, and no iteration profits from what the
        // one before had cached.
        state.PauseTiming();
        // The multiplication scatters neighbouring samples: with a 64-bit size_t, sample 1 is
        // 2531, sample 2 is 5062, and sample 26 wraps from 65818 to 282.
        for (std::size_t i = 0; i < mask.size(); ++i)
            mask[i] = std::uint16_t((i * 2654435761u) >> 20);
        MP_UI_ReleaseCreateMaskBuffer(cache);
        state.ResumeTiming();
        // A new tool needs its own case and a label: the default branch would run the flood fill
        // for it, and labels is indexed with the same number.
        switch (state.range(0))
        {
        case 0:
            MP_MT_CalcSPGrey16Dilate(1, w, h, mask.data());
            break;
        case 1:
            MP_MT_CalcSPGrey16Median(1, w, h, mask.data());
            break;
        case 2:
            MP_UI_CreateMaskAtPosFromColor(cache, 0, w / 3, h / 4, w, h, mask.data(), image.data(), 0.3f);
            break;
        default:
            MP_UI_FillMaskAtPos(w / 2, h / 2, w, h, mask.data(), 65535);
            break;
        }
    }
    state.SetLabel(labels[state.range(0)]);
    state.counters["threads"] = n;
}
BENCHMARK(BM_PainterMaskTool)
    ->Apply(
        [](benchmark::internal::Benchmark* b) {
            CasesByThreads(b, "tool", {0, 1, 2, 3});
        });
} // namespace
