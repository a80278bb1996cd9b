// Snow: ten layers of flakes, from many small distant ones to fewer large near ones, each flake
// a sprite assembled from the atlas of texture slot 32 (16-bit; the green sample is read) and
// added as white light. The flakes are scattered with a fixed seed on the driver's thread into a
// table taken once per call; row bands paint them into the destination, which first receives
// the picture, each band clipping every flake to its own rows.

#include "engine/MP_Engine.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_State.h"
#include "engine/MP_Tasks.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/nature/MP_NatureFrame.h"
#include "engine/operators/nature/MP_NatureKernels.h"

#include <algorithm>
#include <cstring>

namespace
{
using SnowControls = MP_Controls::Snow;
constexpr SKernelRows kSnowRows = MP_rowsOf(SnowControls::all);
constexpr int kAtlasSlot = 32;
constexpr int kSnowTile = 64;
constexpr int kAtlasWidth = 9 * kSnowTile;   // eight shape columns and the texture column
constexpr int kAtlasHeight = 10 * kSnowTile; // ten size classes
constexpr int kSnowLayers = 10;
constexpr int kMaxFlakes = 40000; // per layer

// Twelve ints a flake: size class, three shape tiles, three texture tiles, three weights,
// column and row.
struct SFlake
{
    int s;
    int a[3];
    int b[3];
    int k[3];
    int x, y;
};
static_assert(sizeof(SFlake) == 48);

struct SSnow
{
    int width = 0, height = 0, perLayer = 0;
    const SFlake* flakes = nullptr;
    const std::uint16_t* atlas = nullptr;
    int atlasWidth = 0;
};

int green(const SSnow& snow, int tx, int ty)
{
    return snow.atlas[(std::int64_t(ty) * snow.atlasWidth + tx) * 3 + 1];
}

void paintFlake(const SSnow& snow, const SFlake& f, std::uint16_t* image, int first, int end)
{
    const int m = std::min(31, 3 * f.s);
    for (int v = m; v <= 63 - m; ++v)
    {
        const int row = MP_natureWrap(f.y + v, snow.height);
        if (row < first || row >= end) continue;
        std::uint16_t* line = image + std::int64_t(row) * snow.width * 3;
        for (int u = m; u <= 63 - m; ++u)
        {
            std::int64_t P = 0;
            for (int i = 0; i < 3; ++i)
            {
                const std::int64_t shape = green(snow, kSnowTile * f.a[i] + u, kSnowTile * f.s + v) / 2;
                const std::int64_t texture = green(snow, 8 * kSnowTile + u, kSnowTile * f.b[i] + v) / 2;
                P += (f.k[i] * ((shape * texture) >> 14)) >> 14;
            }
            std::uint16_t* px = line + std::int64_t(MP_natureWrap(f.x + u, snow.width)) * 3;
            for (int c = 0; c < 3; ++c)
                px[c] = static_cast<std::uint16_t>(std::min<std::int64_t>(65535, px[c] + P));
        }
    }
}

void paintRowsSnow(const SSnow& snow, std::uint16_t* image, int first, int end)
{
    for (int i = 0; i < kSnowLayers * snow.perLayer; ++i)
    {
        const SFlake& f = snow.flakes[i];
        const int m = std::min(31, 3 * f.s);
        // A flake whose rows cannot reach the band (without wrapping more than once) is skipped.
        if (snow.height >= kSnowTile)
        {
            const int r0 = f.y + m, r1 = f.y + 63 - m + 1;
            const bool direct = r0 < end && r1 > first;
            const bool wrapped = r0 < end + snow.height && r1 > first + snow.height;
            if (!direct && !wrapped) continue;
        }
        paintFlake(snow, f, image, first, end);
    }
}
} // namespace

int MP_calcPixelSnow(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                     MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto controls = MP_controlsOf(params);
    using C = SnowControls;
    const float preview = std::clamp(params->previewscalingfactor, 0.0f, 1.0f);
    const float d = 0.99f * controls[C::density] + 0.01f;
    const float spread = 0.99f * controls[C::size] + 0.01f;
    const float A = controls[C::brightness] * 0.166f / 32768.0f;
    const int perLayer = std::clamp(static_cast<int>(d * 40000.0f * preview), 0, kMaxFlakes);

    // The atlas: 16-bit, large enough for every tile the flakes read.
    const SFrameTexture atlas = MP_FrameTexture(kAtlasSlot, 6);
    if (!atlas || atlas.width < kAtlasWidth || atlas.height < kAtlasHeight) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kSnowRows.geometry, params);
    MP_MT_BandJob layer;
    MP_FrameBeginJob(layer, width, height, source, destination, params, kSnowRows);
    const bool blend = MP_FrameBlendNeeded(layer, params);
    MP_WorkBuffer<SFlake> table(std::int64_t(kSnowLayers) * kMaxFlakes);
    const std::uint16_t* copy = blend ? MP_natureCopyOfSource(source, width, height) : source;
    if (!table || copy == nullptr) return MP_OUTOFMEMORY;
    if (destination != source) std::memcpy(destination, source, MP_artImageBytes(width, height));

    MP_RandomGenerator random(305419896);
    SFlake* flakes = table.get();
    for (int j = 0; j < kSnowLayers; ++j)
        for (int i = 0; i < perLayer; ++i)
        {
            SFlake& f = flakes[j * perLayer + i];
            const float r1 = static_cast<float>(random.next() & 32767);
            f.s = std::max(0, 9 - static_cast<int>(r1 * (static_cast<float>(j) * preview) / 32768.0f * spread));
            for (int& a : f.a)
                a = random.next() & 7;
            for (int& b : f.b)
                b = random.next() % 10;
            for (int& k : f.k)
                k = static_cast<int>(static_cast<float>(random.next()) * A * 16384.0f);
            f.x = static_cast<int>(static_cast<float>(random.next()) * static_cast<float>(width) / 32768.0f);
            f.y = static_cast<int>(static_cast<float>(random.next()) * static_cast<float>(height) / 32768.0f);
        }
    SSnow snow{width, height, perLayer, flakes, atlas.samples(), atlas.width};
    MP_runBands(height, std::max(1, MP_thread_count),
                [&](int first, int end) { paintRowsSnow(snow, destination, first, end); });

    if (blend) MP_artFinishPrepared(copy, destination, destination, width, height, params, kSnowRows, 0);
    return MP_SUCCESS;
}
