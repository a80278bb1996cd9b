// The painter's texture selector and composite masks: the refresh of the 64 texture-set
// thumbnails with every slot filled, and one recompute of the preview with a tiled
// composite picture under a full mask on a 12-megapixel photograph, on 1 band thread and
// all of them.

#include "engine/MP_State.h"
#include "tools/painter/SePaHost.h"
#include "tools/painter/SePaPainterData.h"
#include "tools/painter/SePaSelector.h"

#include "bench_browser_support.h"
#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
// Every set slot reports a set file; the slots themselves are filled in memory.
struct SSePaPagesBenchSets : ISePa_TextureSets
{
    // The range is half open: 800 to 863 exist and 864 does not, which are the 64 slots
    // fillSetSlots fills. The two have to change together.
    bool textureSetFileExists(int slot) const override { return slot >= 800 && slot < 864; }
    // The remaining members do nothing and return zero or an empty string, so no benchmark reads
    // or writes a texture file through this interface.
    int deleteTextureSet(int) override { return 0; }
    int deleteAllTextureSets() override { return 0; }
    void reloadTextureSets() override {}
    QString openImageFileName() override { return {}; }
    int loadTextureWithEdgeBlending(const QString&, int) override { return 0; }
    int saveTextureAsImage(int) override { return 0; }
    QString askTextureDatabaseSavePath() override { return {}; }
    QString askTextureDatabaseLoadPath() override { return {}; }
    int saveTextureDatabase(const QString&) override { return 0; }
    int loadTextureDatabase(const QString&) override { return 0; }
};

struct SSePaPagesBenchHost : ISePa_PainterHost
{
    std::vector<std::uint16_t> picture = bench::Photograph();
    SSePaPagesBenchSets sets;
    Helper::SImageView seriesImage() const override
    {
        // The view refers to the vector's samples without owning them, so the picture must stay
        // unchanged in size while a view is in use. The cast is needed because the vector is const
        // inside this const method.
        return Helper::SImageView(const_cast<std::uint16_t*>(picture.data()),
                                  QSize(bench::kWidth, bench::kHeight));
    }
    Helper::SImageView postProcessingImage() const override { return seriesImage(); }
    ISePa_TextureSets* textureSets() override { return &sets; }
};

SSePaPagesBenchHost& pagesBenchHost()
{
    // Static, so that it outlives the selector and the painter data, which are given its bare
    // address.
    static SSePaPagesBenchHost host;
    return host;
}

// Slots 800..863 as the set loader leaves them: 512 x 512, three bytes a pixel.
void fillSetSlots()
{
    constexpr int kSide = 512;
    for (int k = 0; k < 64; ++k)
    {
        auto* block = static_cast<std::uint8_t*>(MP_Alloc(std::uint64_t(kSide) * kSide * 3));
        // The bytes climb in steps of 7 and wrap at 256. Slot 0 starts 0, 7, 14 and slot 1 starts
        // 31, 38, 45; as 31 is odd, all 64 slots start with different bytes and no two textures
        // are alike.
        for (int i = 0; i < kSide * kSide * 3; ++i)
            block[i] = std::uint8_t((i * 7 + k * 31) & 0xFF);
        MP_UI_SetTexture(800 + k, kSide, kSide, block, 3);
    }
}

void BM_SePaSelectorUpdateThumbnails(benchmark::State& state)
{
    bench::StartBrowserEngine();
    const int threads = bench::UseThreads(state.range(0));
    // The slots are filled before the selector exists, so it finds a texture behind each thumbnail
    // from the start.
    fillSetSlots();
    CSePa_Selector selector(&pagesBenchHost());
    selector.resize(1400, 900);
    selector.LayoutThumbnails();
    selector.SetSelectedSlot(805);
    for (auto _ : state)
    {
        selector.UpdateThumbnails();
        benchmark::DoNotOptimize(selector.Thumbnail(63)->icon().cacheKey());
    }
    state.counters["threads"] = threads;
    // Reports the width the 1400 x 900 layout gave, since timings at different thumbnail sizes
    // cannot be compared.
    state.counters["thumbnail_w"] = selector.Thumbnail(0)->width();
    for (int k = 0; k < 64; ++k)
        MP_UI_FreeTexture(800 + k);
}

void BM_SePaCompositeRecompute(benchmark::State& state)
{
    bench::StartBrowserEngine();
    const int threads = bench::UseThreads(state.range(0));
    CSePa_PainterData data;
    data.SetHost(&pagesBenchHost());
    // Comes after SetHost, which supplies the photograph, and before the first access to mask or
    // picture samples. FinishEditing closes the session after the loop.
    data.PrepareEditing(SEPA_ALL_TYPES);
    const CSePa_MaskDescription composite = CSePa_MaskDescription::FromIndex(SEPA_TYPE_COMPOSITE, 0);
    data.Masks().OnSelectMask(composite);
    TSePa_MaskBuffer& mask = data.Masks().GetMask(composite);
    std::fill_n(mask.Samples(), size_t(mask.GetWidth()) * mask.GetHeight(), std::uint16_t(65535));
    // The samples were written straight into the buffer and not painted, so the flags that mark
    // the mask as filled and in use are set by hand.
    mask.m_pParam->bOccupied = true;
    mask.m_pParam->bActive = true;
    TSePa_ImageBuffer& image = data.Images().GetImage(0);
    const std::vector<std::uint16_t>& picture = pagesBenchHost().picture;
    // The copy checks nothing: the picture buffer must hold at least as many samples as the
    // photograph.
    std::memcpy(image.Samples(), picture.data(), picture.size() * sizeof(std::uint16_t));
    image.m_pParam->bOccupied = true;
    SSePa_TypeParam& record = data.Masks().GetParam(composite);
    record.strCOM_ImagePath = QStringLiteral("picture.png");
    // These sizes have to agree with the pixels copied above, which are the photograph's own.
    record.iCOM_OriginalWidth = bench::kWidth;
    record.iCOM_OriginalHeight = bench::kHeight;
    record.bCOM_Tiling = true;
    record.fCOM_ZoomRel = 0.3f;
    for (auto _ : state)
    {
        data.Painter().CalcResult(SSePa_PaintArea());
        // The calculation may run on a worker. Without the wait the loop would time only its
        // start, and the result could be read too early.
        data.Painter().WaitForCalculation();
        benchmark::DoNotOptimize(data.Painter().GetResult().GetData()[0]);
    }
    state.counters["threads"] = threads;
    data.FinishEditing();
}

BENCHMARK(BM_SePaSelectorUpdateThumbnails)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SePaCompositeRecompute)
    ->ArgNames({"threads"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
