// Textures: every system texture group loaded into the slots (allocation, halving and the
// 8-bit reduction over all 583 slots, with the grain stamps read from synthetic files), the
// program's own packed textures loaded from the "textures" folder beside the benchmark
// program, and a seamless texture tile made from a 12-megapixel picture; on 1 band thread
// and on all of them.

#include "engine/MP_State.h"
#include "engine/operators/stencil/MP_Stencil.h"
#include "postprocessing/textures/SeamlessTextures.h"
#include "postprocessing/textures/SystemTextures.h"

#include "bench_support.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

STextureFolders grainFolders()
{
    const STextureFolders folders = textureFolders(scratch().path() + "/user/", scratch().path() + "/program");
    QDir().mkpath(folders.program);
    const std::vector<std::uint16_t> grain(64 * 64 * 3, 0x7777);
    for (int i = 1; i <= 18; ++i)
    {
        QFile file(folders.program + QString::asprintf("gr_grain%02d.dat", i));
        if (file.open(QIODevice::WriteOnly)) file.write(reinterpret_cast<const char*>(grain.data()), 64 * 64 * 6);
    }
    return folders;
}

// Every group from the folders, every slot wanted, once per iteration; reports the texture
// memory in MB and the band threads.
void loadEveryGroup(benchmark::State& state, const STextureFolders& folders, int threads)
{
    STextureGroups all;
    all.structure2d = all.cd0 = all.cd2 = all.analog = all.nature = all.light = true;
    double megabytes = 0.0;
    for (auto _ : state)
    {
        MP_ResetTextureSlots();
        for (int slot = 0; slot < MP_MAX_TEXTURES; ++slot)
            MP_UI_SetTextureTag(slot, 1);
        loadSystemTextures(folders, all);
        megabytes = MP_UI_GetTextureMemory() / 1048576.0;
    }
    MP_ResetTextureSlots();
    state.counters["MB"] = megabytes;
    state.counters["threads"] = threads;
}

// Argument: band threads (0 = all).
void BM_LoadAllTextures(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    loadEveryGroup(state, grainFolders(), threads);
}

// The program's own textures as shipped (packed, inflated into their slots) from the build's
// "textures" folder; the textures it does not draw stay black. Argument: band threads (0 = all).
void BM_LoadShippedTextures(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const QString programData =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    const STextureFolders folders = textureFolders(scratch().path() + "/nobody/", programData);
    if (!QFileInfo::exists(folders.program + "gr_grain01.dat"))
    {
        state.SkipWithError("the program's textures are not beside the benchmark program");
        return;
    }
    loadEveryGroup(state, folders, threads);
}

QString twelveMegapixelPicture()
{
    const QString path = scratch().path() + "/picture.tif";
    if (QFile::exists(path)) return path;
    const std::vector<std::uint16_t> rgb = bench::RandomRGB48();
    FIBITMAP* bitmap = FreeImage_Allocate(bench::kWidth, bench::kHeight, 24);
    for (int y = 0; y < bench::kHeight; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < bench::kWidth * 3; ++x)
            line[x] = BYTE(rgb[size_t(y) * bench::kWidth * 3 + size_t(x)] >> 8);
    }
    FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return path;
}

// Arguments: band threads (0 = all), edge blending mode (1 mirror, 2 radial, 3 stencil copy of
// coarse structures).
void BM_SeamlessTileFrom12MP(benchmark::State& state)
{
    const int threads = bench::UseThreads(state.range(0));
    const QString picture = twelveMegapixelPicture();
    MP_InitStencilColorDirectionTable();
    std::vector<std::uint16_t> a(1024 * 1024 * 3), b(a.size());
    for (auto _ : state)
    {
        loadImageIntoTexture(picture, 1024, 1024, a.data());
        makeTileSeamless(a.data(), b.data(), int(state.range(1)), 0.1f);
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["threads"] = threads;
}

BENCHMARK(BM_LoadAllTextures)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadShippedTextures)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SeamlessTileFrom12MP)
    ->ArgNames({"threads", "mode"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 2})
    ->Args({0, 2})
    ->Args({1, 3})
    ->Args({0, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
} // namespace
