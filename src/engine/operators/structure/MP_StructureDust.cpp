// Dust: square particles at repeatable random positions, each showing one of the sixteen cells
// of a dust sheet, darken or lighten the image where the cell is not clean paper.

#include "engine/operators/structure/MP_StructureKernels.h"

#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_RandomGenerator.h"
#include "engine/MP_Samplers.h"
#include "engine/MP_State.h"
#include "engine/operators/structure/MP_StructureFrame.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
constexpr int kCell = 128;
// A sheet holds four by four cells, 512 texels each way. Smaller textures are refused before the
// scan, which reads every cell in full.
constexpr int kSheet = 4 * kCell;
// Sizes the position arrays, so the particle count is clamped to it before any position is stored.
constexpr int kMaxParticles = 256;
// Shared by the row scan and the per-pixel test; if the two used different limits, rows holding
// visible dust could be skipped.
constexpr int kClean = 65000; // green at or above: clean paper
using DustControls = MP_Controls::StructureDust;
constexpr int kStructureDustLayerRow = DustControls::layer.row;
constexpr int kStructureDustGeometryRow = DustControls::geometry.row;

// Filled completely before the first row pass starts and only read after that, so the bands can
// share it without locking.
struct SDust
{
    int count = 0;
    int side = 0;
    int x[kMaxParticles] = {};
    int y[kMaxParticles] = {};
    // Indexed by cell, then by texel row inside that cell.
    unsigned char rowHasDust[16][kCell] = {};
};

// Whether row i of cell c, or the row below it, holds a dust texel (a bilinear sample between
// them may then be dust).
void scanCellRows(const SFrameTexture& sheet, SDust& dust)
{
    const auto green = [&](int c, int col, int row)
    {
        // Cell 6 lies in sheet column 2 and sheet row 1, so its texel at col 5, row 3 is read at
        // sx 261, sy 131.
        const int sx = kCell * (c % 4) + col, sy = kCell * (c / 4) + row;
        return int(sheet.samples()[(std::int64_t(sy) * sheet.width + sx) * 3 + 1]);
    };
    for (int c = 0; c < 16; ++c)
        for (int i = 0; i < kCell; ++i)
            for (int j = 0; j < kCell && !dust.rowHasDust[c][i]; ++j)
            {
                // The last column and row look at no neighbour, since that texel would belong to
                // the next cell or lie outside the sheet.
                const bool right = j < kCell - 1, down = i < kCell - 1;
                if (green(c, j, i) < kClean || (right && green(c, j + 1, i) < kClean) ||
                    (down && green(c, j, i + 1) < kClean) || (right && down && green(c, j + 1, i + 1) < kClean))
                    dust.rowHasDust[c][i] = 1;
            }
}

inline void applyDust(std::uint16_t* p, int g, int K, int G, bool darken)
{
    if (darken)
    {
        // A factor in which 1024 stands for one: K 1024 with g 32768 gives 512 and halves the
        // pixel, while K 0 gives 1024 and changes nothing.
        const int m = ((K * g) >> 16) - K + 1024;
        for (int k = 0; k < 3; ++k)
            p[k] = static_cast<std::uint16_t>((int(p[k]) * m) >> 10);
        return;
    }
    // Positive, because the caller passes on only samples below the clean limit; the darker the
    // dust, the more light is added.
    const int C = kClean - g;
    for (int k = 0; k < 3; ++k)
    {
        const int v = p[k];
        // Moves the value toward v + C by G / 1024: v 20000, C 10000 and G 512 give 15000 + 10000
        // = 25000. The limit of 65535 prevents a wrap in the 16-bit store.
        p[k] = static_cast<std::uint16_t>(std::min((((v + C) * G) >> 10) + (((1024 - G) * v) >> 10), 65535));
    }
}
} // namespace

// Particles are painted into a full copy of the photograph. Without a blend that copy is the
// destination itself; with one it is a work plane, which a second pass over all pixels then blends
// in.
int MP_calcPixelStructureDust(int width, int height, const std::uint16_t* source, std::uint16_t* destination, int,
                              int, MP_Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    using C = DustControls;
    const auto controls = MP_controlsOf(params);
    const SFrameTexture sheet = MP_FrameTexture(MP_FrameTextureSlot(61, controls[C::texture], 6), 6);
    if (!sheet || sheet.width < kSheet || sheet.height < kSheet) return MP_OUTOFMEMORY;
    MP_prepareGeometrySets(width, height, kStructureDustGeometryRow, params);
    MP_MT_BandJob job;
    MP_FrameBeginJobLayer(job, width, height, source, destination, params, kStructureDustLayerRow);
    const bool blend = MP_FrameBlendNeeded(job, params);
    const std::int64_t samples = std::int64_t(width) * height * 3;
    MP_WorkBuffer<std::uint16_t> work(blend ? samples : 0);
    auto dust = std::make_unique<SDust>();
    if ((blend && !work) || !dust) return MP_OUTOFMEMORY;
    std::uint16_t* target = blend ? work.get() : destination;
    // Particles touch only part of the image, so the rest must already hold the photograph. The
    // copy is skipped for a shared plane, as memcpy must not be given overlapping memory.
    if (target != source) std::memcpy(target, source, std::size_t(samples) * 2);

    // Strength 0.5 is neutral. 0.75 gives f 0.5 and darkens with K 512; 0.25 gives f -0.5 and
    // lightens with G 512.
    const float f = 2.0f * controls[C::strength] - 1.0f;
    const bool darken = f >= 0.0f;
    const int K = darken ? static_cast<int>(1024.0f * f) : 0;
    const int G = darken ? 0 : static_cast<int>(-1024.0f * std::max(f, -1.0f));
    dust->count = std::clamp(static_cast<int>(127.0f * controls[C::count] + 1.0f), 0, kMaxParticles);
    // Ties the particle to the longer image side, so it keeps its relative size at other
    // resolutions: a longer side of 1280 with size 0.5 gives s 1 and a side of 128 pixels.
    const float s = float(std::max(width, height)) * controls[C::size] / 640.0f;
    // Limited while still a float, so that the conversion to int stays in range.
    dust->side = std::max(0, static_cast<int>(std::min(128.0f * s, 1.0e6f)));

    MP_RandomGenerator random(305419896);
    const int reseeds = std::clamp(static_cast<int>(1000.0f * controls[C::variation]), 0, 1000);
    for (int v = 0; v < reseeds; ++v)
    {
        const int a = random.next() & 0x7FFF, b = random.next() & 0x7FFF;
        // Both numbers have 15 bits, so the largest seed, 32767 * 65536 + 32767, still fits an
        // int. The order of the draws matters: exchanging a and b would move all particles.
        random.reseed(a * 65536 + b);
    }
    const auto place = [&random](int size, float shift)
    {
        int v =
            static_cast<int>(float(random.next() & 0x7FFF) / 32767.0f * float(size) + float(size) * shift);
        // Wraps a shifted position back into the image: size 1000, a draw of 0.8 and shift 0.5
        // give 1300, hence 300.
        if (v >= size) v -= size;
        return v;
    };
    // Positions are drawn in particle order, x before y, so raising the count adds particles
    // without moving the earlier ones.
    for (int i = 0; i < dust->count; ++i)
    {
        dust->x[i] = place(width, controls.at(C::shift, 0));
        dust->y[i] = place(height, controls.at(C::shift, 1));
    }
    scanCellRows(sheet, *dust);

    const SDust& d = *dust;
    const int h = d.side;
    // A side of 0 must not get through, since the pass divides by it. With a zero amount the
    // copied photograph is already the result.
    if (h > 0 && (darken ? K != 0 : G != 0))
        MP_FrameRunRowPassesWith(
            height, 0,
            [&](int y0, int y1)
            {
                const float q = float(kCell) / float(h);
                // Every band walks all particles in the same order, so overlapping ones act on a
                // pixel in one fixed sequence, however the rows are divided.
                for (int i = 0; i < d.count; ++i)
                {
                    const int c = i % 16, col = kCell * (i % 4), row = kCell * ((i / 4) % 4);
                    // Clips the centred square to this band's rows, so that a band writes no row
                    // of another; the next line clips it to the image's columns.
                    const int j0 = std::max(0, y0 - d.y[i] + h / 2), j1 = std::min(h, y1 - d.y[i] + h / 2);
                    const int k0 = std::max(0, -d.x[i] + h / 2), k1 = std::min(h, width - d.x[i] + h / 2);
                    for (int j = j0; j < j1; ++j)
                    {
                        if (!d.rowHasDust[c][std::min(static_cast<int>(q * float(j)), kCell - 1)]) continue;
                        const int y = d.y[i] + j - h / 2;
                        const float ty = float(kCell) * (float(j) / float(h)) + float(row);
                        std::uint16_t* line = target + std::int64_t(y) * width * 3;
                        for (int k = k0; k < k1; ++k)
                        {
                            const float tx = q * float(k) + float(col);
                            const int g =
                                MP_sampleRGB16GreenBilinear(tx, ty, sheet.width, sheet.height, sheet.samples());
                            if (g < kClean) applyDust(line + std::int64_t(d.x[i] + k - h / 2) * 3, g, K, G, darken);
                        }
                    }
                }
            });
    if (!blend) return MP_SUCCESS;
    job.effect = work.get();
    MP_FrameRunRowPassesWith(height, 0,
                             [&](int y0, int y1)
                             {
                                 for (int y = y0; y < y1; ++y)
                                     for (int x = 0; x < width; ++x)
                                     {
                                         const std::int64_t at = (std::int64_t(y) * width + x) * 3;
                                         // The painted plane already contains the photograph, so
                                         // the effect ignores the source pixel it is handed.
                                         MP_FrameBlendPixel(job, params, kStructureDustGeometryRow, x, y,
                                                            [&](MP_float3)
                                                            { return MP_FrameReadPixel(job.effect + at); });
                                     }
                             });
    return MP_SUCCESS;
}
