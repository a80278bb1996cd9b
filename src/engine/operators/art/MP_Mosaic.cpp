// Mosaics of small pictures. FotoMosaik cuts its tiles from the image itself (a grid of parts
// in five gammas and four orientations), ThemeMosaik from the 6 x 6 pictures of a theme sheet
// (slots 540..542, 16-bit) in five gammas. Every cell of the mosaic takes the tile that matches
// it best (the sum of absolute differences, cut short once it passes the best so far), tinted
// with the cell's mean colour; the mosaic is then blended over the source.
//
// The matching is the heavy part: each cell compares against up to 2,000 tiles, and only the
// early exit of the sum bounds it. Each row of cells is one task writing its own rows.

#include "engine/MP_BandRunner.h"
#include "engine/MP_Dispatcher.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Resample.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"
#include "engine/operators/art/MP_ArtFrame.h"
#include "engine/operators/art/MP_ArtKernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr SKernelRows kFotoRows = MP_kernelIn(MP_artKernels, MP_Kernel::FotoMosaik).rows;
constexpr SKernelRows kThemeRows = MP_kernelIn(MP_artKernels, MP_Kernel::ThemeMosaik).rows;
constexpr int kFotoBankTiles = 2020;
constexpr int kThemeBankTiles = 180;
constexpr int kThemeSlot = 540;
constexpr int kSheetSide = 6; // pictures per row and column of a theme sheet
constexpr float kMosaicGammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

struct SMosaic
{
    int width = 0;
    int height = 0;
    int tw = 5;
    int th = 5;
    int tiles = 0;
    float strength = 0.0f;
    const std::uint16_t* source = nullptr;
    std::uint16_t* mosaic = nullptr;
    const std::uint16_t* bank = nullptr;
};

// Tile `index` of the bank: tile with every sample raised to gamma, optionally flipped
// top to bottom and mirrored left to right.
void copyTileGamma(const std::uint16_t* tile, std::uint16_t* out, int tw, int th, float gamma, bool flip, bool mirror)
{
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
        {
            const int sy = flip ? th - 1 - y : y, sx = mirror ? tw - 1 - x : x;
            const std::uint16_t* s = tile + (std::int64_t(sy) * tw + sx) * 3;
            std::uint16_t* d = out + (std::int64_t(y) * tw + x) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = static_cast<std::uint16_t>(std::pow(static_cast<float>(s[c]) / 65535.0f, gamma) * 65535.0f);
        }
}

// The cells of the row starting at y0.
void mosaicMatchRow(const SMosaic& m, int y0)
{
    const int y1 = std::min(y0 + m.th, m.height);
    const std::int64_t samples = std::int64_t(m.tw) * m.th * 3;
    for (int x0 = 0; x0 < m.width; x0 += m.tw)
    {
        const int x1 = std::min(x0 + m.tw, m.width);
        std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
        int best = 0;
        for (int k = 0; k < m.tiles; ++k)
        {
            const std::uint16_t* tile = m.bank + samples * k;
            std::int64_t cost = 0;
            for (int y = y0; y < y1 && cost < bestCost; ++y)
            {
                const std::uint16_t* s = m.source + (std::int64_t(y) * m.width + x0) * 3;
                const std::uint16_t* t = tile + std::int64_t(y - y0) * m.tw * 3;
                std::int64_t row = 0;
                for (int i = 0; i < (x1 - x0) * 3; ++i)
                    row += std::abs(int(s[i]) - int(t[i]));
                cost += row >> 8;
            }
            if (cost < bestCost) bestCost = cost, best = k;
        }
        std::int64_t sum[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c)
                    sum[c] += m.source[(std::int64_t(y) * m.width + x) * 3 + c];
        const std::int64_t count = std::max<std::int64_t>(1, std::int64_t(y1 - y0) * (x1 - x0));
        const float mean[3] = {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                               static_cast<float>(sum[2] / count)};
        const float M = std::max(0.001f, (mean[0] + mean[1] + mean[2]) / 3.0f / 65535.0f);
        const std::uint16_t* tile = m.bank + samples * best;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const std::uint16_t* t = tile + (std::int64_t(y - y0) * m.tw + (x - x0)) * 3;
                std::uint16_t* out = m.mosaic + (std::int64_t(y) * m.width + x) * 3;
                const float b = (float(t[0]) + float(t[1]) + float(t[2])) / 3.0f / 65535.0f;
                for (int c = 0; c < 3; ++c)
                {
                    const float v = m.strength * std::min(65535.0f, mean[c] * b / M) +
                                    (1.0f - m.strength) * static_cast<float>(t[c]);
                    out[c] = v > 0.0f ? (v >= 65535.0f ? 65535 : static_cast<std::uint16_t>(v)) : 0;
                }
            }
    }
}

// Matching in batches of one row of cells per thread, with progress after each batch.
void matchAllRows(const SMosaic& m)
{
    const int rows = (m.height + m.th - 1) / m.th;
    const int batch = std::max(1, MP_thread_count);
    for (int first = 0; first < rows; first += batch)
    {
        const int n = std::min(batch, rows - first);
        MP_runBands(n, n, [&](int from, int to)
                    {
                        for (int r = from; r < to; ++r)
                            mosaicMatchRow(m, (first + r) * m.th);
                    });
        MP_reportDriverProgress(static_cast<float>((first + n) * m.th) / static_cast<float>(m.height) * 0.99f);
    }
}

int cellSize(int size, float fraction)
{
    return std::max(5, static_cast<int>(static_cast<float>(size) * fraction));
}

float unitSetting(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

int finishMosaic(SMosaic& m, std::uint16_t* destination, MP_Params* params, SKernelRows rows)
{
    matchAllRows(m);
    MP_artFinishEffect(m.source, m.mosaic, destination, m.width, m.height, params, rows, 1);
    MP_reportDriverProgress(1.0f);
    return MP_SUCCESS;
}
} // namespace

int MP_buildMosaicTiles(int next, int tw, int th, int pw, int ph, float x0, float y0, float x1, float y1,
                     const std::uint16_t* picture, std::uint16_t* scratch, std::uint16_t* bank, bool orientations)
{
    const float fw = static_cast<float>(pw), fh = static_cast<float>(ph);
    if (MP_MT_ResampleRGB16Rect(float(tw), float(th), float(tw), fw, fh, x0 * fw, y0 * fh, x1 * fw, y1 * fh, picture,
                                scratch) != MP_SUCCESS)
        return -1;
    const std::int64_t samples = std::int64_t(tw) * th * 3;
    for (float gamma : kMosaicGammas)
    {
        copyTileGamma(scratch, bank + samples * next++, tw, th, gamma, false, false);
        if (!orientations) continue;
        copyTileGamma(scratch, bank + samples * next++, tw, th, gamma, true, false);
        copyTileGamma(scratch, bank + samples * next++, tw, th, gamma, false, true);
        copyTileGamma(scratch, bank + samples * next++, tw, th, gamma, true, true);
    }
    return next;
}

int MP_calcPixelFotoMosaik(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int, int,
                           MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::FotoMosaik;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    SMosaic m;
    const float fraction = (1.0f - unitSetting(controls[Controls::size])) * 0.022f + 0.008f;
    m.tw = cellSize(width, fraction);
    m.th = cellSize(height, fraction);
    const int grid =
        std::clamp(static_cast<int>((controls[Controls::variety] + 0.001f) * 9.0f + 1.0f), 1, 10);
    const std::int64_t tileSamples = std::int64_t(m.tw) * m.th * 3;
    MP_WorkBuffer<std::uint16_t> mosaic(std::int64_t(width) * height * 3), bank(tileSamples * kFotoBankTiles),
        scratch(tileSamples);
    if (!mosaic || !bank || !scratch) return MP_OUTOFMEMORY;
    int next = 0;
    for (int i = 0; i < grid && next >= 0; ++i)
        for (int j = 0; j < grid && next >= 0; ++j)
        {
            const float g = static_cast<float>(grid);
            next = MP_buildMosaicTiles(next, m.tw, m.th, width, height, float(j) / g, float(i) / g, float(j + 1) / g,
                                    float(i + 1) / g, source, scratch.get(), bank.get(), true);
        }
    if (next < 0) return MP_OUTOFMEMORY;
    m.width = width;
    m.height = height;
    m.tiles = next;
    m.strength = controls[Controls::tint];
    m.source = source;
    m.mosaic = mosaic.get();
    m.bank = bank.get();
    return finishMosaic(m, destination, params, kFotoRows);
}

int MP_calcPixelThemeMosaik(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                            int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    using Controls = MP_Controls::ThemeMosaik;
    const auto controls = MP_controlsOf(params);
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const SFrameTexture sheet =
        MP_FrameTexture(MP_FrameTextureSlot(kThemeSlot, controls[Controls::theme], 2), 6);
    // A sheet under 6 texels a side has no pictures to cut.
    if (!sheet || sheet.width < kSheetSide || sheet.height < kSheetSide) return MP_OUTOFMEMORY;
    const int pw = sheet.width / kSheetSide, ph = sheet.height / kSheetSide;
    SMosaic m;
    const float fraction = (1.0f - unitSetting(controls[Controls::size])) * 0.026f + 0.004f;
    m.tw = cellSize(width, fraction);
    m.th = cellSize(height, fraction);
    const std::int64_t tileSamples = std::int64_t(m.tw) * m.th * 3;
    MP_WorkBuffer<std::uint16_t> mosaic(std::int64_t(width) * height * 3), bank(tileSamples * kThemeBankTiles),
        picture(std::int64_t(pw) * ph * 3), scratch(tileSamples);
    if (!mosaic || !bank || !picture || !scratch) return MP_OUTOFMEMORY;
    int next = 0;
    for (int i = 0; i < kSheetSide && next >= 0; ++i)
        for (int j = 0; j < kSheetSide && next >= 0; ++j)
        {
            for (int y = 0; y < ph; ++y)
                std::memcpy(picture.get() + std::int64_t(y) * pw * 3,
                            sheet.samples() + (std::int64_t(i * ph + y) * sheet.width + j * pw) * 3,
                            std::size_t(pw) * 6);
            next = MP_buildMosaicTiles(next, m.tw, m.th, pw, ph, 0.0f, 0.0f, 1.0f, 1.0f, picture.get(), scratch.get(),
                                    bank.get(), false);
        }
    if (next < 0) return MP_OUTOFMEMORY;
    m.width = width;
    m.height = height;
    m.tiles = next;
    m.strength = controls[Controls::tint];
    m.source = source;
    m.mosaic = mosaic.get();
    m.bank = bank.get();
    return finishMosaic(m, destination, params, kThemeRows);
}
