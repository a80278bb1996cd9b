#pragma once
// A small painter scene for the tests of the painter's effects, texture and composite
// masks and compositor: an image of W x H pixels, masks at another resolution, the
// nearest-neighbour column and row maps, and a block pointing at all of it.

#include "engine/operators/painter/MP_PainterData.h"

#include "engine/helpers_testing.h"

#include <cstdint>
#include <vector>

namespace painter_testing
{
using Plane = std::vector<std::uint16_t>;

struct Scene
{
    int W, H, Wm, Hm;
    Plane original, input, output;
    Plane masks[SEPA_STANDARD_MASKS];
    std::vector<int> columns, rows;
    Plane scratch;
    SSePa_PaintData block;

    Scene(int w, int h, int wm, int hm, std::uint32_t seed = 7) : W(w), H(h), Wm(wm), Hm(hm)
    {
        original = helpers_testing::noise16(std::size_t(W) * H * 3, seed);
        input = helpers_testing::noise16(std::size_t(W) * H * 3, seed + 1);
        output = input;
        for (Plane& m : masks)
            m.assign(std::size_t(Wm) * Hm, 0);
        for (int x = 0; x < W; ++x)
            columns.push_back(int(std::int64_t(Wm) * x / W));
        for (int y = 0; y < H; ++y)
            rows.push_back(int(std::int64_t(Hm) * y / H));
        scratch.assign(std::size_t(W) * H * 3, 0);
        MP_SPResetPaintData(block);
        block.iWidth = W;
        block.iHeight = H;
        block.iMaskWidth = Wm;
        block.iMaskHeight = Hm;
        block.pOriginal = original.data();
        block.pInput = input.data();
        block.pOutput = output.data();
    }
    Scene(const Scene&) = delete;

    // Standard slot i active with its mask at intensity.
    void activate(int i, float intensity)
    {
        block.pStdMask[i] = masks[i].data();
        block.bStdActive[i] = 1;
        block.fStdIntensity[i] = intensity;
    }
    // The mask value that image pixel (x, y) reads.
    std::uint16_t maskAt(const Plane& m, int x, int y) const
    {
        return m[std::size_t(rows[y]) * Wm + columns[x]];
    }
    std::uint16_t* px(Plane& image, int x, int y) { return &image[(std::size_t(y) * W + x) * 3]; }
};
} // namespace painter_testing
