#include "model/engine/MP_BufferPacking.h"

#include "model/engine/MP_SeriesBands.h"

#include "engine/MP_Engine.h"
#include "engine/MP_State.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace
{
// Equals 1/sqrt(2), the DCT weight C(0); every other C(k) is 1.
constexpr float kC0 = 0.70710677f;

struct SCosineTables
{
    // m = (2x + 1) u for x, u = 0..7 reaches 105.
    std::array<int, 106> integer{};   // trunc(2048 cos(m pi / 16))
    std::array<float, 106> forward{}; // cos(m pi / 16) x 0.25 / 64 / 2048
    std::array<float, 106> inverse{}; // cos(m pi / 16) / 128
    std::array<std::array<int, 2>, 64> zigzag{}; // (row, column) in zig-zag order

    // Walks the 15 anti-diagonals s = row + column, giving 64 entries in all, starting (0,0),
    // (0,1), (1,0), (2,0), (1,1), (0,2).
    SCosineTables()
    {
        for (int m = 0; m < 106; ++m)
        {
            const double c = std::cos(double(m) * M_PI / 16.0);
            integer[size_t(m)] = int(2048.0 * c);
            forward[size_t(m)] = float(c * 0.25 / 64.0 / 2048.0);
            inverse[size_t(m)] = float(c / 128.0);
        }
        int k = 0;
        for (int s = 0; s <= 14; ++s)
        {
            const int lo = std::max(0, s - 7), hi = std::min(s, 7);
            for (int i = 0; i <= hi - lo; ++i)
            {
                // Even diagonals run up and to the right, odd ones down and to the left.
                const int row = (s % 2 == 0) ? hi - i : lo + i;
                zigzag[size_t(k++)] = {row, s - row};
            }
        }
    }
};

const SCosineTables& Tables()
{
    // A function-local static is built once, thread-safely in C++11, on the first call, so
    // concurrent bands may call Tables().
    static const SCosineTables tables;
    return tables;
}

inline float C(int k)
{
    return k == 0 ? kC0 : 1.0f;
}

// Negative sizes clamp to 0, so the product cannot wrap.
size_t Pixels(int width, int height)
{
    return size_t(std::max(width, 0)) * size_t(std::max(height, 0));
}

// ---- 2: horizontal delta ---------------------------------------------------------
// Every step works in row bands of the task group (a negative group: on the calling
// thread); each band writes only its own rows or samples, so the bytes do not depend on
// the number of bands.
void DeltaForward(std::uint16_t* image, int width, int height, int group)
{
    // Each sample after the first becomes half of itself minus half of its left neighbour, plus
    // 32768, mod 65536; the row's first pixel stays unchanged. For 1000 then 1004: 502 - 500 +
    // 32768 = 32770. Halving drops each sample's low bit.
    MP_RunRowBands(group, height,
                   [=](int y0, int y1)
                   {
                       for (int y = y0; y < y1; ++y)
                       {
                           std::uint16_t* row = image + size_t(y) * size_t(width) * 3;
                           // Right to left, so that every difference reads unchanged inputs.
                           for (int x = width - 1; x >= 1; --x)
                               for (int c = 0; c < 3; ++c)
                                   row[x * 3 + c] = std::uint16_t((row[x * 3 + c] >> 1) -
                                                                  (row[(x - 1) * 3 + c] >> 1) + 32768);
                       }
                   });
}

void DeltaInverse(std::uint16_t* image, int width, int height, int group)
{
    MP_RunRowBands(group, height,
                   [=](int y0, int y1)
                   {
                       for (int y = y0; y < y1; ++y)
                       {
                           std::uint16_t* row = image + size_t(y) * size_t(width) * 3;
                           for (int c = 0; c < 3; ++c)
                           {
                               // Rebuilds left to right from the unchanged first sample as level +
                               // 2d. The doubled offset is 65536, which the mask removes: (1000 +
                               // 2 x 32770) & 0xFFFF = 1004.
                               unsigned level = row[c];
                               for (int x = 1; x < width; ++x)
                               {
                                   level = (level + 2u * row[x * 3 + c]) & 0xFFFFu;
                                   row[x * 3 + c] = std::uint16_t(level);
                               }
                           }
                       }
                   });
}

// Copies the image's samples of rows [y0, y1) to the same place in scratch.
void CopyRows(const std::uint16_t* image, std::uint16_t* scratch, int width, int y0, int y1)
{
    // Source and target offsets match, so bands copy disjoint ranges. The width x 6 bytes per row
    // are three 2-byte samples.
    const size_t from = size_t(y0) * size_t(width) * 3;
    std::memcpy(scratch + from, image + from, size_t(y1 - y0) * size_t(width) * 6);
}

// ---- 1: byte planes ------------------------------------------------------------------
void BytePlanesForward(std::uint16_t* image, int width, int height, std::uint16_t* scratch, int group)
{
    const size_t pixels = Pixels(width, height);
    // The second pass reads only scratch, because its plane writes land in rows of image that
    // other bands cover. This relies on the copy having covered every row first.
    MP_RunRowBands(group, height, [=](int y0, int y1) { CopyRows(image, scratch, width, y0, y1); });
    // Channel c's low bytes fill [c x pixels, (c + 1) x pixels) and its high bytes start at (c +
    // 3) x pixels. For 4 pixels, the high byte of channel 1 at pixel 2 is byte 18.
    auto* out = reinterpret_cast<std::uint8_t*>(image);
    MP_RunRowBands(group, height,
                   [=](int y0, int y1)
                   {
                       for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i)
                           for (size_t c = 0; c < 3; ++c)
                           {
                               const std::uint16_t v = scratch[i * 3 + c];
                               out[c * pixels + i] = std::uint8_t(v & 0xFF);
                               out[(c + 3) * pixels + i] = std::uint8_t(v >> 8);
                           }
                   });
}

void BytePlanesInverse(std::uint16_t* image, int width, int height, std::uint16_t* scratch, int group)
{
    const size_t pixels = Pixels(width, height);
    MP_RunRowBands(group, height, [=](int y0, int y1) { CopyRows(image, scratch, width, y0, y1); });
    // scratch holds the six byte planes, copied out before image is rewritten as interleaved
    // samples.
    const auto* in = reinterpret_cast<const std::uint8_t*>(scratch);
    MP_RunRowBands(group, height,
                   [=](int y0, int y1)
                   {
                       for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i)
                           for (size_t c = 0; c < 3; ++c)
                               image[i * 3 + c] =
                                   std::uint16_t(in[c * pixels + i] | (in[(c + 3) * pixels + i] << 8));
                   });
}

// ---- 4: channel planes with a block DCT -------------------------------------------
void ForwardDCTRows(const std::uint16_t* src, std::uint16_t* dst, int width, int blockRow0, int blockRow1);
void InverseDCTRows(const std::uint16_t* src, std::uint16_t* dst, int width, int blockRow0, int blockRow1);

// The block DCT of the three planes, in bands of block rows.
void PlanesDCT(std::uint16_t* image, int width, int height, bool forward, int group)
{
    const size_t pixels = Pixels(width, height);
    for (size_t c = 0; c < 3; ++c)
    {
        std::uint16_t* plane = image + c * pixels;
        // Only full 8x8 blocks are transformed: height / 8 block rows, and whole blocks across
        // inside the row functions. The last width % 8 columns and height % 8 rows keep their
        // samples. Working in place holds because each block is read in full before it is written.
        MP_RunRowBands(group, height / 8,
                       [=](int b0, int b1)
                       {
                           if (forward)
                               ForwardDCTRows(plane, plane, width, b0, b1);
                           else
                               InverseDCTRows(plane, plane, width, b0, b1);
                       });
    }
}

void ChannelPlanesForward(std::uint16_t* image, int width, int height, std::uint16_t* scratch, int group)
{
    const size_t pixels = Pixels(width, height);
    // Afterwards channel c's plane starts at c x pixels in image, and the DCT then runs on each
    // plane.
    MP_RunRowBands(group, height, [=](int y0, int y1) { CopyRows(image, scratch, width, y0, y1); });
    MP_RunRowBands(group, height,
                   [=](int y0, int y1)
                   {
                       for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i)
                           for (size_t c = 0; c < 3; ++c)
                               image[c * pixels + i] = scratch[i * 3 + c];
                   });
    PlanesDCT(image, width, height, true, group);
}

void ChannelPlanesInverse(std::uint16_t* image, int width, int height, std::uint16_t* scratch, int group)
{
    const size_t pixels = Pixels(width, height);
    // The inverse DCT must run while the data are still planes, before they are interleaved again.
    PlanesDCT(image, width, height, false, group);
    MP_RunRowBands(group, height, [=](int y0, int y1) { CopyRows(image, scratch, width, y0, y1); });
    MP_RunRowBands(group, height,
                   [=](int y0, int y1)
                   {
                       for (size_t i = size_t(y0) * size_t(width); i < size_t(y1) * size_t(width); ++i)
                           for (size_t c = 0; c < 3; ++c)
                               image[i * 3 + c] = scratch[c * pixels + i];
                   });
}

// ---- 8: zig-zag regrouping of one plane -------------------------------------------
// The regrouped plane: for each of the 64 zig-zag positions in turn, that coefficient of
// every full block (blocks row by row); then the samples right of the full blocks (row
// by row), then the rows below them. move(position in the regrouped plane, position in
// the plane) is called for every sample, the zig-zag positions in bands of the group.
template <class Move> void ZigzagMoves(int width, int height, int group, const Move& move)
{
    // For 20 x 10 there are 2 full blocks: positions 0..127 hold coefficients (0 and 1 are the two
    // DC terms), 128..159 the 4-column strip of rows 0..7, and 160..199 rows 8 and 9. That makes
    // 200 = 20 x 10, so each sample moves exactly once.
    const int fullWidth = width & ~7, fullHeight = height & ~7;
    const size_t blocks = size_t(fullWidth / 8) * size_t(fullHeight / 8);
    const auto& zigzag = Tables().zigzag;
    // A band of positions z touches only k in [z x blocks, (z + 1) x blocks) and its own in-block
    // cells, so no two bands share a target. The strips then move on the calling thread.
    MP_RunRowBands(group, 64,
                   [&](int z0, int z1)
                   {
                       for (int z = z0; z < z1; ++z)
                       {
                           const auto [row, column] = zigzag[size_t(z)];
                           size_t k = size_t(z) * blocks;
                           for (int by = 0; by < fullHeight; by += 8)
                               for (int bx = 0; bx < fullWidth; bx += 8)
                                   move(k++, size_t(by + row) * size_t(width) + size_t(bx + column));
                       }
                   });
    size_t k = 64 * blocks;
    for (int y = 0; y < fullHeight; ++y)
        for (int x = fullWidth; x < width; ++x)
            move(k++, size_t(y) * size_t(width) + size_t(x));
    for (int y = fullHeight; y < height; ++y)
        for (int x = 0; x < width; ++x)
            move(k++, size_t(y) * size_t(width) + size_t(x));
}

void ZigzagForward(std::uint16_t* image, int width, int height, std::uint16_t* scratch, int group)
{
    ChannelPlanesForward(image, width, height, scratch, group);
    const size_t pixels = Pixels(width, height);
    for (size_t c = 0; c < 3; ++c)
    {
        std::uint16_t* plane = image + c * pixels;
        // Each plane is copied into the first pixels samples of scratch, because the moves read
        // scratch and write the plane. The same scratch is reused for each plane.
        MP_RunRowBands(group, height,
                       [=](int y0, int y1)
                       {
                           const size_t from = size_t(y0) * size_t(width);
                           std::memcpy(scratch + from, plane + from, size_t(y1 - y0) * size_t(width) * 2);
                       });
        ZigzagMoves(width, height, group, [=](size_t k, size_t at) { plane[k] = scratch[at]; });
    }
}

void ZigzagInverse(std::uint16_t* image, int width, int height, std::uint16_t* scratch, int group)
{
    const size_t pixels = Pixels(width, height);
    for (size_t c = 0; c < 3; ++c)
    {
        std::uint16_t* plane = image + c * pixels;
        MP_RunRowBands(group, height,
                       [=](int y0, int y1)
                       {
                           const size_t from = size_t(y0) * size_t(width);
                           std::memcpy(scratch + from, plane + from, size_t(y1 - y0) * size_t(width) * 2);
                       });
        // The same (k, at) pairs with their roles swapped put each sample back. This must precede
        // ChannelPlanesInverse, which expects the block layout.
        ZigzagMoves(width, height, group, [=](size_t k, size_t at) { plane[at] = scratch[k]; });
    }
    ChannelPlanesInverse(image, width, height, scratch, group);
}

// Eight lanes of a block's row or column, in floats only. Each lane gives the value the
// transform written sample by sample gave, so the stored bytes stay those of earlier
// versions (the model's engine is built without fused multiply-add):
// - a product of two integers below 2^24 rounds once, as the integer product made first
//   and then turned into a float does;
// - the horizontal integer sums of the forward pass are made of the samples' high and low
//   bytes apart, whose sums stay below 2^24 and are exact; 256 high + low then rounds
//   once, as the integer sum turned into a float does.
typedef float SLanesF __attribute__((vector_size(32)));
typedef int SLanesI __attribute__((vector_size(32)));

struct SBlockTables
{
    std::array<SLanesF, 8> horizontal{};                   // [x] over u: trunc(2048 cos((2x + 1) u pi / 16))
    std::array<std::array<float, 8>, 8> vertical{};        // [v][y]: the forward table at (2y + 1) v
    std::array<SLanesF, 8> scale{};                        // [v] over u: C(u) C(v)
    std::array<SLanesF, 8> inverseHorizontal{};            // [u] over x: trunc(2048 cos((2x + 1) u pi / 16))
    std::array<std::array<float, 8>, 8> inverseVertical{}; // [y][v]: the inverse table at (2y + 1) v

    SBlockTables()
    {
        const SCosineTables& t = Tables();
        for (int a = 0; a < 8; ++a)
            for (int b = 0; b < 8; ++b)
            {
                horizontal[size_t(a)][b] = float(t.integer[size_t((2 * a + 1) * b)]);
                inverseHorizontal[size_t(a)][b] = float(t.integer[size_t((2 * b + 1) * a)]);
                vertical[size_t(a)][size_t(b)] = t.forward[size_t((2 * b + 1) * a)];
                inverseVertical[size_t(a)][size_t(b)] = t.inverse[size_t((2 * a + 1) * b)];
                scale[size_t(a)][b] = C(b) * C(a);
            }
    }
};

const SBlockTables& BlockTables()
{
    static const SBlockTables tables;
    return tables;
}

// Vectors of 32 bytes go by reference: passed by value they would change the calling
// convention between builds with and without AVX.
inline void Clamp(SLanesF& f, float low, float high)
{
    const SLanesF lo = SLanesF{} + low, hi = SLanesF{} + high;
    f = f < lo ? lo : f;
    f = hi < f ? hi : f;
}

// The lanes truncated to integers, stored as samples.
inline void StoreTruncated(std::uint16_t* samples, const SLanesF& lanes)
{
    const SLanesI truncated = __builtin_convertvector(lanes, SLanesI);
    for (int i = 0; i < 8; ++i)
        samples[i] = std::uint16_t(truncated[i]);
}

// sum = 0 + lanes[0] weights[0] + ... + lanes[7] weights[7], added in this order.
inline void WeightedSum(const SLanesF* lanes, const std::array<float, 8>& weights, SLanesF& sum)
{
    sum = SLanesF{};
    for (size_t i = 0; i < 8; ++i)
        sum += lanes[i] * weights[i];
}

// One 8x8 block: the samples at src (rows srcStride apart, samples step apart) into
// stored coefficients at dst (rows dstStride apart); src may be dst.
void ForwardBlock(const std::uint16_t* src, size_t srcStride, size_t step, std::uint16_t* dst,
                  size_t dstStride)
{
    const SBlockTables& t = BlockTables();
    const SLanesF zero = {};
    // s(u, y): the horizontal pass in integers, the lanes over u.
    SLanesF s[8];
    for (int y = 0; y < 8; ++y)
    {
        const std::uint16_t* row = src + size_t(y) * srcStride;
        SLanesF high = zero, low = zero;
        for (size_t x = 0; x < 8; ++x)
        {
            const std::uint16_t sample = row[x * step];
            high += t.horizontal[x] * float(sample >> 8);
            low += t.horizontal[x] * float(sample & 0xFF);
        }
        s[y] = high * 256.0f + low;
    }
    // F(u, v): the vertical pass in floats, stored at row v, column u.
    for (int v = 0; v < 8; ++v)
    {
        SLanesF sum;
        WeightedSum(s, t.vertical[size_t(v)], sum);
        SLanesF f = t.scale[size_t(v)] * sum;
        Clamp(f, -32767.0f, 32767.0f);
        StoreTruncated(dst + size_t(v) * dstStride, f + 32767.5f);
    }
}

// One 8x8 block of stored coefficients at src (rows srcStride apart) back into samples at
// dst (rows dstStride apart, samples step apart); src may be dst.
void InverseBlock(const std::uint16_t* src, size_t srcStride, std::uint16_t* dst, size_t dstStride,
                  size_t step)
{
    const SBlockTables& t = BlockTables();
    const SLanesF zero = {};
    // C(v) g(x, v): the horizontal pass over u with the integer table, the lanes over x.
    SLanesF g[8];
    for (int v = 0; v < 8; ++v)
    {
        const std::uint16_t* row = src + size_t(v) * srcStride;
        SLanesF sum = zero;
        for (int u = 0; u < 8; ++u)
        {
            const float coefficient = float(int(row[u]) - 32767);
            sum += C(u) * (t.inverseHorizontal[size_t(u)] * coefficient);
        }
        g[v] = C(v) * sum;
    }
    for (int y = 0; y < 8; ++y)
    {
        SLanesF sum;
        WeightedSum(g, t.inverseVertical[size_t(y)], sum);
        Clamp(sum, 0.0f, 65535.0f);
        const SLanesI truncated = __builtin_convertvector(sum, SLanesI);
        std::uint16_t* row = dst + size_t(y) * dstStride;
        for (size_t x = 0; x < 8; ++x)
            row[x * step] = std::uint16_t(truncated[int(x)]);
    }
}

// The block rows [blockRow0, blockRow1) of the forward transform.
void ForwardDCTRows(const std::uint16_t* src, std::uint16_t* dst, int width, int blockRow0, int blockRow1)
{
    for (int by = blockRow0 * 8; by < blockRow1 * 8; by += 8)
        for (int bx = 0; bx + 8 <= width; bx += 8)
        {
            const size_t at = size_t(by) * size_t(width) + size_t(bx);
            ForwardBlock(src + at, size_t(width), 1, dst + at, size_t(width));
        }
}

// The block rows [blockRow0, blockRow1) of the inverse transform.
void InverseDCTRows(const std::uint16_t* src, std::uint16_t* dst, int width, int blockRow0, int blockRow1)
{
    for (int by = blockRow0 * 8; by < blockRow1 * 8; by += 8)
        for (int bx = 0; bx + 8 <= width; bx += 8)
        {
            const size_t at = size_t(by) * size_t(width) + size_t(bx);
            InverseBlock(src + at, size_t(width), dst + at, size_t(width), 1);
        }
}

// ---- 4 and 8 in one pass ------------------------------------------------------------
// Where the packing of flags 4 (regrouped: 8) puts the stored samples of one channel
// plane: the coefficients of full blocks, and the samples right of and below them.
struct SPlaneLayout
{
    int width = 0, height = 0, fullWidth = 0, fullHeight = 0;
    size_t blocks = 0, blocksPerRow = 0;
    bool regrouped = false;

    SPlaneLayout(int w, int h, bool zigzag)
        : width(w), height(h), fullWidth(w & ~7), fullHeight(h & ~7),
          blocks(size_t(fullWidth / 8) * size_t(fullHeight / 8)), blocksPerRow(size_t(fullWidth / 8)),
          regrouped(zigzag)
    {
    }
    // The stored place of coefficient (row v, column u) of block (bx, by), in blocks.
    size_t Coefficient(size_t bx, size_t by, int v, int u, int z) const
    {
        return regrouped ? size_t(z) * blocks + by * blocksPerRow + bx
                         : (by * 8 + size_t(v)) * size_t(width) + bx * 8 + size_t(u);
    }
    // The stored place of sample (x, y) outside the full blocks.
    size_t Edge(int x, int y) const
    {
        if (!regrouped) return size_t(y) * size_t(width) + size_t(x);
        const size_t right = size_t(width - fullWidth);
        if (y < fullHeight) return 64 * blocks + size_t(y) * right + size_t(x - fullWidth);
        return 64 * blocks + size_t(fullHeight) * right + size_t(y - fullHeight) * size_t(width) + size_t(x);
    }
};

// The zig-zag index of (row v, column u).
const std::array<std::array<int, 8>, 8>& ZigzagIndex()
{
    static const std::array<std::array<int, 8>, 8> index = []
    {
        std::array<std::array<int, 8>, 8> at{};
        const auto& zigzag = Tables().zigzag;
        for (size_t z = 0; z < 64; ++z)
            at[size_t(zigzag[z][0])][size_t(zigzag[z][1])] = int(z);
        return at;
    }();
    return index;
}

// Calls visit(at, places, c) for channel c of every full block, in row bands of the task
// group: at is the block's first sample in the image (rows width x 3 samples apart,
// samples 3 apart), places[v * 8 + u] where coefficient (row v, column u) is stored in
// the channel's plane.
template <class Visit> void ForEachBlock(const SPlaneLayout& layout, int group, const Visit& visit)
{
    const auto& index = ZigzagIndex();
    MP_RunRowBands(group, layout.fullHeight / 8,
                   [&](int b0, int b1)
                   {
                       size_t places[64];
                       for (size_t by = size_t(b0); by < size_t(b1); ++by)
                           for (size_t bx = 0; bx < layout.blocksPerRow; ++bx)
                           {
                               for (int v = 0; v < 8; ++v)
                                   for (int u = 0; u < 8; ++u)
                                       places[v * 8 + u] =
                                           layout.Coefficient(bx, by, v, u, index[size_t(v)][size_t(u)]);
                               const size_t at = (by * 8 * size_t(layout.width) + bx * 8) * 3;
                               for (size_t c = 0; c < 3; ++c)
                                   visit(at + c, places, c);
                           }
                   });
}

// Calls visit(at, place) for every sample outside the full blocks: at is its index in the
// plane (the image's pixel), place where the packing stores it in the plane.
template <class Visit> void ForEdgeSample(const SPlaneLayout& layout, const Visit& visit)
{
    const auto edge = [&](int x, int y)
    { visit(size_t(y) * size_t(layout.width) + size_t(x), layout.Edge(x, y)); };
    for (int y = 0; y < layout.fullHeight; ++y)
        for (int x = layout.fullWidth; x < layout.width; ++x)
            edge(x, y);
    for (int y = layout.fullHeight; y < layout.height; ++y)
        for (int x = 0; x < layout.width; ++x)
            edge(x, y);
}
} // namespace

bool MP_PackingInOnePass(int flags)
{
    return (flags & 3) == 0 && (flags & 12) != 0;
}

bool MP_PackRGB48BufferInto(std::uint16_t* image, int width, int height, int flags, std::uint16_t* packed,
                            int group)
{
    if (image == nullptr || packed == nullptr || width <= 0 || height <= 0 || !MP_PackingInOnePass(flags))
        return false;
    const SPlaneLayout layout(width, height, (flags & 8) != 0);
    const size_t pixels = Pixels(width, height), stride = size_t(width) * 3;
    ForEachBlock(layout, group,
                 [=](size_t at, const size_t* places, size_t c)
                 {
                     std::uint16_t coefficients[64];
                     ForwardBlock(image + at, stride, 3, coefficients, 8);
                     std::uint16_t* plane = packed + c * pixels;
                     for (size_t i = 0; i < 64; ++i)
                         plane[places[i]] = coefficients[i];
                     // The samples become what reading the packed bytes gives back.
                     InverseBlock(coefficients, 8, image + at, stride, 3);
                 });
    ForEdgeSample(layout,
                  [=](size_t at, size_t place)
                  {
                      for (size_t c = 0; c < 3; ++c)
                          packed[c * pixels + place] = image[at * 3 + c];
                  });
    return true;
}

bool MP_UnpackRGB48BufferFrom(const std::uint16_t* packed, std::uint16_t* image, int width, int height,
                              int flags, int group)
{
    if (image == nullptr || packed == nullptr || width <= 0 || height <= 0 || !MP_PackingInOnePass(flags))
        return false;
    const SPlaneLayout layout(width, height, (flags & 8) != 0);
    const size_t pixels = Pixels(width, height), stride = size_t(width) * 3;
    ForEachBlock(layout, group,
                 [=](size_t at, const size_t* places, size_t c)
                 {
                     std::uint16_t coefficients[64];
                     const std::uint16_t* plane = packed + c * pixels;
                     for (size_t i = 0; i < 64; ++i)
                         coefficients[i] = plane[places[i]];
                     InverseBlock(coefficients, 8, image + at, stride, 3);
                 });
    ForEdgeSample(layout,
                  [=](size_t at, size_t place)
                  {
                      for (size_t c = 0; c < 3; ++c)
                          image[at * 3 + c] = packed[c * pixels + place];
                  });
    return true;
}

// Runs on the calling thread over the full block rows only. src and dst may be the same buffer.
void MP_ForwardDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height)
{
    if (src == nullptr || dst == nullptr || width <= 0 || height <= 0) return;
    ForwardDCTRows(src, dst, width, 0, height / 8);
}

void MP_InverseDCT8x8(const std::uint16_t* src, std::uint16_t* dst, int width, int height)
{
    if (src == nullptr || dst == nullptr || width <= 0 || height <= 0) return;
    InverseDCTRows(src, dst, width, 0, height / 8);
}

// Each step works on the output of the one before. scratch must hold 3 samples per pixel.
void MP_PackRGB48BufferWith(std::uint16_t* image, int width, int height, int flags, std::uint16_t* scratch,
                            int group)
{
    if (image == nullptr || scratch == nullptr || width <= 0 || height <= 0) return;
    if (flags & 2) DeltaForward(image, width, height, group);
    if (flags & 1) BytePlanesForward(image, width, height, scratch, group);
    // 8 includes the channel planes of 4.
    if ((flags & 4) && !(flags & 8)) ChannelPlanesForward(image, width, height, scratch, group);
    if (flags & 8) ZigzagForward(image, width, height, scratch, group);
}

// Runs the packing order reversed, so it needs the flags the buffer was packed with.
void MP_UnpackRGB48BufferWith(std::uint16_t* image, int width, int height, int flags, std::uint16_t* scratch,
                              int group)
{
    if (image == nullptr || scratch == nullptr || width <= 0 || height <= 0) return;
    if (flags & 8) ZigzagInverse(image, width, height, scratch, group);
    if ((flags & 4) && !(flags & 8)) ChannelPlanesInverse(image, width, height, scratch, group);
    if (flags & 1) BytePlanesInverse(image, width, height, scratch, group);
    if (flags & 2) DeltaInverse(image, width, height, group);
}

namespace
{
// Only the low four bits count: with none of them set, this returns MP_SUCCESS without allocating.
// The scratch holds one full image and is freed before the success return.
int WithScratch(std::uint16_t* image, int width, int height, int flags, int group,
                void (*step)(std::uint16_t*, int, int, int, std::uint16_t*, int))
{
    if (image == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || (flags & 15) == 0) return MP_SUCCESS;
    auto* scratch = static_cast<std::uint16_t*>(MP_Alloc(std::uint64_t(Pixels(width, height)) * 6));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    step(image, width, height, flags, scratch, group);
    MP_Free(scratch);
    return MP_SUCCESS;
}
} // namespace

int MP_PackRGB48Buffer(std::uint16_t* image, int width, int height, int flags, int group)
{
    return WithScratch(image, width, height, flags, group, &MP_PackRGB48BufferWith);
}

int MP_UnpackRGB48Buffer(std::uint16_t* image, int width, int height, int flags, int group)
{
    return WithScratch(image, width, height, flags, group, &MP_UnpackRGB48BufferWith);
}
