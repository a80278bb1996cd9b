// Mosaics of small pictures. FotoMosaik cuts its tiles from the image itself (a grid of parts
// in five gammas and four orientations), ThemeMosaik from the 6 x 6 pictures of a theme sheet
// (slots 540..542, 16-bit) in five gammas. Every cell of the mosaic takes the tile that matches
// it best (the sum of absolute differences, cut short once it passes the best so far), tinted
// with the cell's mean colour; the mosaic is then blended over the source.
//
// The matching is the heavy part: each cell faces up to 2,000 tiles. It starts from the tile
// whose channel sums are nearest the cell's, and a tile is compared sample by sample only when
// bounds from its channel sums leave it a chance against the best so far; the result is the
// first tile of least cost, as a full scan finds. Each row of cells is one task writing its
// own rows.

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
#include <iterator>
#include <limits>
#include <vector>

namespace
{
// The descriptor rows that each mosaic kind passes to MP_artFinishEffect.
constexpr SKernelRows kFotoRows = MP_kernelIn(MP_artKernels, MP_Kernel::FotoMosaik).rows;
constexpr SKernelRows kThemeRows = MP_kernelIn(MP_artKernels, MP_Kernel::ThemeMosaik).rows;
// A grid of up to 10 x 10 parts, each giving 5 gammas x 4 orientations, makes at most 2000 tiles,
// so 2020 leaves room.
constexpr int kFotoBankTiles = 2020;
// 6 x 6 pictures x 5 gammas = 180 tiles exactly, with no orientation variants.
constexpr int kThemeBankTiles = 180;
constexpr int kThemeSlot = 540;
constexpr int kSheetSide = 6; // pictures per row and column of a theme sheet
// On samples scaled to 0..1, gammas below 1 brighten a tile and gammas above 1 darken it.
constexpr float kMosaicGammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

// Shared by every row task. Only the cells of a task's own rows in mosaic are written; the rest is
// read-only. The bank stores tiles back to back, each tw * th * 3 samples long.
struct SMosaic
{
    int width = 0;
    int height = 0;
    int tw = 5;
    int th = 5;
    int tiles = 0;
    // At 0 a cell shows its tile unchanged; at 1 it shows the tile's brightness applied to the
    // cell's mean colour.
    float strength = 0.0f;
    const std::uint16_t* source = nullptr;
    std::uint16_t* mosaic = nullptr;
    const std::uint16_t* bank = nullptr;
};

// Every 16-bit sample raised to each gamma of the bank, built once per process.
const std::uint16_t* mosaicGammaTable(int gammaIndex)
{
    static const std::vector<std::uint16_t> tables = []
    {
        std::vector<std::uint16_t> t(std::size(kMosaicGammas) * 65536);
        for (std::size_t g = 0; g < std::size(kMosaicGammas); ++g)
            for (int v = 0; v < 65536; ++v)
                t[g * 65536 + v] = static_cast<std::uint16_t>(
                    std::pow(static_cast<float>(v) / 65535.0f, kMosaicGammas[g]) * 65535.0f);
        return t;
    }();
    return tables.data() + std::int64_t(gammaIndex) * 65536;
}

// Tile `index` of the bank: tile with every sample through the gamma table, optionally flipped
// top to bottom and mirrored left to right.
void copyTileGamma(const std::uint16_t* tile, std::uint16_t* out, int tw, int th, const std::uint16_t* table,
                   bool flip, bool mirror)
{
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
        {
            const int sy = flip ? th - 1 - y : y, sx = mirror ? tw - 1 - x : x;
            const std::uint16_t* s = tile + (std::int64_t(sy) * tw + sx) * 3;
            std::uint16_t* d = out + (std::int64_t(y) * tw + x) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = table[s[c]];
        }
}

// The cost of a tile against a cell is the sum over the cell's rows of (row's absolute
// difference >> 8). Channel sums bound it from below cheaply: a row's difference is at least the
// summed differences of its three channel sums, and the whole cell's at least that of the
// cell's channel sums less 255 per row for the shifts. Most tiles fail against the bound of the
// best so far and are never compared sample by sample.
struct SMosaicSums
{
    const std::int64_t* rows = nullptr;     // tiles x th x 3 channel sums of each tile row
    const std::int64_t* prefixes = nullptr; // tiles x (th + 1) x 3 channel sums of the first rows
};

void mosaicTileSums(const SMosaic& m, int columns, std::int64_t* rows, std::int64_t* prefixes)
{
    const std::int64_t samples = std::int64_t(m.tw) * m.th * 3;
    for (int k = 0; k < m.tiles; ++k)
    {
        std::int64_t* pre = prefixes + std::int64_t(k) * (m.th + 1) * 3;
        pre[0] = pre[1] = pre[2] = 0;
        for (int y = 0; y < m.th; ++y)
        {
            const std::uint16_t* t = m.bank + samples * k + std::int64_t(y) * m.tw * 3;
            std::int64_t* r = rows + (std::int64_t(k) * m.th + y) * 3;
            r[0] = r[1] = r[2] = 0;
            for (int x = 0; x < columns; ++x)
                for (int c = 0; c < 3; ++c)
                    r[c] += t[x * 3 + c];
            for (int c = 0; c < 3; ++c)
                pre[(y + 1) * 3 + c] = pre[y * 3 + c] + r[c];
        }
    }
}

std::int64_t mosaicCellBound(const std::int64_t* cell, const std::int64_t* tile)
{
    return std::abs(cell[0] - tile[0]) + std::abs(cell[1] - tile[1]) + std::abs(cell[2] - tile[2]);
}

// The cost of tile k against the cell at (x0, y0), or a number above `limit` once it is known
// to exceed it.
std::int64_t mosaicTileCost(const SMosaic& m, const std::uint16_t* tile, int x0, int y0, int y1, int x1,
                            std::int64_t limit)
{
    const int n = (x1 - x0) * 3;
    std::int64_t cost = 0;
    for (int y = y0; y < y1 && cost <= limit; ++y)
    {
        const std::uint16_t* s = m.source + (std::int64_t(y) * m.width + x0) * 3;
        const std::uint16_t* t = tile + std::int64_t(y - y0) * m.tw * 3;
        std::uint32_t row = 0;
        for (int i = 0; i < n; ++i)
            row += static_cast<std::uint32_t>(std::abs(int(s[i]) - int(t[i])));
        cost += row >> 8;
    }
    return cost;
}

// The cells of the row starting at y0. `work` holds tiles + 3 * (th + 1) numbers for this row.
// Every cell takes the first tile of least cost, as a scan of all tiles in order would.
void mosaicMatchRow(const SMosaic& m, const SMosaicSums& full, const SMosaicSums& edge, int y0,
                    std::int64_t* work)
{
    const int y1 = std::min(y0 + m.th, m.height);
    const int ch = y1 - y0;
    const std::int64_t samples = std::int64_t(m.tw) * m.th * 3;
    std::int64_t* bounds = work;
    std::int64_t* cellRows = work + m.tiles;       // ch x 3
    std::int64_t* cellTotal = cellRows + m.th * 3; // 3
    for (int x0 = 0; x0 < m.width; x0 += m.tw)
    {
        const int x1 = std::min(x0 + m.tw, m.width);
        const SMosaicSums& sums = x1 - x0 == m.tw ? full : edge;
        cellTotal[0] = cellTotal[1] = cellTotal[2] = 0;
        for (int y = y0; y < y1; ++y)
        {
            std::int64_t* r = cellRows + (y - y0) * 3;
            r[0] = r[1] = r[2] = 0;
            const std::uint16_t* s = m.source + (std::int64_t(y) * m.width + x0) * 3;
            for (int x = 0; x < x1 - x0; ++x)
                for (int c = 0; c < 3; ++c)
                    r[c] += s[x * 3 + c];
            for (int c = 0; c < 3; ++c)
                cellTotal[c] += r[c];
        }
        int seed = 0;
        for (int k = 0; k < m.tiles; ++k)
        {
            const std::int64_t* total = sums.prefixes + (std::int64_t(k) * (m.th + 1) + ch) * 3;
            const std::int64_t b = mosaicCellBound(cellTotal, total) - 255 * std::int64_t(ch);
            bounds[k] = b > 0 ? (b + 255) / 256 : 0;
            if (bounds[k] < bounds[seed]) seed = k;
        }
        int best = seed;
        std::int64_t bestCost = mosaicTileCost(m, m.bank + samples * seed, x0, y0, y1, x1,
                                               std::numeric_limits<std::int64_t>::max());
        for (int k = 0; k < m.tiles; ++k)
        {
            if (k == seed) continue;
            // Tile k wins with a cost below the best's, or equal to it ahead of the best.
            const std::int64_t limit = k < best ? bestCost : bestCost - 1;
            if (bounds[k] > limit) continue;
            const std::int64_t* tileRows = sums.rows + std::int64_t(k) * m.th * 3;
            std::int64_t rowBound = 0;
            for (int y = 0; y < ch && rowBound <= limit; ++y)
                rowBound += mosaicCellBound(cellRows + y * 3, tileRows + y * 3) >> 8;
            if (rowBound > limit) continue;
            const std::int64_t cost = mosaicTileCost(m, m.bank + samples * k, x0, y0, y1, x1, limit);
            if (cost <= limit) bestCost = cost, best = k;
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
int matchAllRows(const SMosaic& m)
{
    const int rows = (m.height + m.th - 1) / m.th;
    const int batch = std::max(1, MP_thread_count);
    const int edgeColumns = m.width % m.tw;
    const std::int64_t rowSums = std::int64_t(m.tiles) * m.th * 3,
                       prefixSums = std::int64_t(m.tiles) * (m.th + 1) * 3;
    const std::int64_t perRow = m.tiles + std::int64_t(m.th + 1) * 3;
    MP_WorkBuffer<std::int64_t> fullRows(rowSums), fullPrefixes(prefixSums),
        edgeRows(edgeColumns > 0 ? rowSums : 0), edgePrefixes(edgeColumns > 0 ? prefixSums : 0),
        work(perRow * batch);
    if (!fullRows || !fullPrefixes || !work || (edgeColumns > 0 && (!edgeRows || !edgePrefixes)))
        return MP_OUTOFMEMORY;
    mosaicTileSums(m, m.tw, fullRows.get(), fullPrefixes.get());
    const SMosaicSums full{fullRows.get(), fullPrefixes.get()};
    SMosaicSums edge = full;
    if (edgeColumns > 0)
    {
        mosaicTileSums(m, edgeColumns, edgeRows.get(), edgePrefixes.get());
        edge = SMosaicSums{edgeRows.get(), edgePrefixes.get()};
    }
    for (int first = 0; first < rows; first += batch)
    {
        const int n = std::min(batch, rows - first);
        MP_runBands(n, n, [&](int from, int to)
                    {
                        for (int r = from; r < to; ++r)
                            mosaicMatchRow(m, full, edge, (first + r) * m.th, work.get() + perRow * r);
                    });
        MP_reportDriverProgress(static_cast<float>((first + n) * m.th) / static_cast<float>(m.height) * 0.99f);
    }
    return MP_SUCCESS;
}

int cellSize(int size, float fraction)
{
    // Cells are at least 5 pixels on each side, however small the fraction.
    return std::max(5, static_cast<int>(static_cast<float>(size) * fraction));
}

float unitSetting(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

int finishMosaic(SMosaic& m, std::uint16_t* destination, MP_Params* params, SKernelRows rows)
{
    if (matchAllRows(m) != MP_SUCCESS) return MP_OUTOFMEMORY;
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
    for (int g = 0; g < static_cast<int>(std::size(kMosaicGammas)); ++g)
    {
        const std::uint16_t* table = mosaicGammaTable(g);
        copyTileGamma(scratch, bank + samples * next++, tw, th, table, false, false);
        if (!orientations) continue;
        copyTileGamma(scratch, bank + samples * next++, tw, th, table, true, false);
        copyTileGamma(scratch, bank + samples * next++, tw, th, table, false, true);
        copyTileGamma(scratch, bank + samples * next++, tw, th, table, true, true);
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
