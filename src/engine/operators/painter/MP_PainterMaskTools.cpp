/*
 * Builds grey16 selection masks in two ways: by similarity to a clicked spot, and by flood fill
 * from a clicked pixel. A similarity call first gets a blurred copy of the image from the caller's
 * cache, averages a small patch around the click as the reference, then turns each pixel's
 * distance from it into a mask value. The cached copy is remade when its size, mode, image address
 * or generation differs, so the owner must announce a new generation after editing pixels in
 * place. The flood fill needs no cache: it sorts the mask into a byte map, spreads over that map
 * and writes the mask last.
 */
#include "engine/operators/painter/MP_PainterMaskTools.h"

#include "engine/MP_BandRunner.h"
#include "engine/MP_Blur.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

MP_MaskToolCache::~MP_MaskToolCache()
{
    free();
}

// Nulling the pointer is what makes the next lookup miss. The mode and both generation numbers
// survive, so a generation announced earlier still holds after a release.
void MP_MaskToolCache::free()
{
    MP_Free(m_prepared);
    m_prepared = nullptr;
    m_width = 0;
    m_height = -1;
    m_image = nullptr;
}

void MP_UI_ReleaseCreateMaskBuffer(MP_MaskToolCache& cache)
{
    if (MP_timing_output == 1) std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \n");
    cache.free();
}

void MP_UI_SetCreateMaskImageGeneration(MP_MaskToolCache& cache, std::uint64_t generation)
{
    cache.m_imageGeneration = generation;
}

std::uint64_t MP_UI_GetCreateMaskImageGeneration(const MP_MaskToolCache& cache)
{
    return cache.m_imageGeneration;
}

std::uint16_t* MP_UI_AllocCreateMaskBuffer(MP_MaskToolCache& cache, int width, int height,
                                           const std::uint16_t* image, int mode)
{
    // The address and size alone can't show that pixels were edited in place, so the announced
    // generation is compared too. If the copy was made at generation 4 and the owner has since set
    // 5, the test fails and the image is prepared again.
    if (cache.m_prepared != nullptr && width == cache.m_width && height == cache.m_height &&
        mode == cache.m_mode && image == cache.m_image &&
        cache.m_imageGeneration == cache.m_preparedGeneration)
        return cache.m_prepared;
    // The outdated copy goes before the new request is checked, so a call that fails further down
    // leaves the cache empty, not holding an image for another key.
    if (cache.m_prepared != nullptr) MP_UI_ReleaseCreateMaskBuffer(cache);
    if (image == nullptr || width < 1 || height < 1) return nullptr;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto* buffer = static_cast<std::uint16_t*>(MP_Alloc(pixels * 6));
    if (buffer == nullptr) return nullptr;
    if (mode == 1)
        MP_runBands(
            height, MP_thread_count,
            [=](int y0, int y1)
            {
                constexpr float kUnit = 1.0f / 65535.0f;
                for (std::size_t i = std::size_t(y0) * width * 3; i < std::size_t(y1) * width * 3; i += 3)
                {
                    const float r = image[i] * kUnit, g = image[i + 1] * kUnit, b = image[i + 2] * kUnit;
                    // The 0.001 keeps the length above zero for black. Squaring and scaling to
                    // unit length removes most of the brightness: black, mid grey and white all
                    // come out near 37836 in each channel, so this mode can't tell greys apart,
                    // while a strong red stays clearly different.
                    const float r2 = 0.001f + r * r, g2 = 0.001f + g * g, b2 = 0.001f + b * b;
                    const float k = 65535.0f / std::sqrt(r2 * r2 + g2 * g2 + b2 * b2);
                    buffer[i] = static_cast<std::uint16_t>(r2 * k);
                    buffer[i + 1] = static_cast<std::uint16_t>(g2 * k);
                    buffer[i + 2] = static_cast<std::uint16_t>(b2 * k);
                }
            });
    else
        std::memcpy(buffer, image, pixels * 6);
    const double megapixels = double(pixels) / 1000000.0;
    const int blur = megapixels < 3.0 ? 2 : (megapixels < 18.0 ? 4 : 6);
    // The blur works in place. The cache does not own the buffer until it is recorded below, so a
    // failure has to free it here.
    if (MP_MT_BlurRGB16BufferKernelSize(blur, 2, width, height, buffer, buffer, 6, 6) != MP_SUCCESS)
    {
        MP_Free(buffer);
        return nullptr;
    }
    if (MP_timing_output == 1) std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \n", blur);
    cache.m_prepared = buffer;
    cache.m_width = width;
    cache.m_height = height;
    cache.m_mode = mode;
    cache.m_image = image;
    cache.m_preparedGeneration = cache.m_imageGeneration;
    return buffer;
}

namespace
{
enum class Similarity
{
    Colour,
    Luminance
};

// Shared body of both similarity tools. Arguments, prepared image and falloff table are all
// settled before the first mask write, so each error return leaves the mask as it was.
int createMaskAtPos(MP_MaskToolCache& cache, Similarity kind, int combine, int x, int y, int width,
                    int height, std::uint16_t* mask, const std::uint16_t* image, float tolerance)
{
    const double start = MP_TimerStart();
    if (mask == nullptr || image == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (MP_GetBuffer(std::uint64_t(width) * std::uint64_t(height) * 6) == nullptr) return MP_OUTOFMEMORY;
    const std::uint16_t* prepared =
        MP_UI_AllocCreateMaskBuffer(cache, width, height, image, kind == Similarity::Colour ? 1 : 0);
    if (prepared == nullptr) return MP_OUTOFMEMORY;

    // Similarity falloff of the call: F[k] = 65535 x (h - k) / h.
    MP_WorkBuffer<int> falloffTable(65536);
    if (!falloffTable) return MP_OUTOFMEMORY;
    int* const falloff = falloffTable.get();
    // The distances below run from 0 to 16383, so h is a cut-off on that scale: tolerance 0.5
    // gives 4095. The lower bound of 1 prevents a division by zero and lets tolerance 0 still
    // select exact matches, since distance 0 is below 1.
    const int h = std::max(1, static_cast<int>(tolerance * tolerance * 16383.0f));
    // The product is taken in 64 bits because it leaves the int range for large k when h is small.
    // Lookups happen just for distances below h, where the entries are positive.
    for (int k = 0; k < 65536; ++k)
        falloff[k] = static_cast<int>((std::int64_t(65535) * (h - k)) / h);

    int ref[3] = {0, 0, 0};
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
        {
            // Clamping repeats border pixels, so there are 49 samples even in a corner and the
            // fixed divisor below stays right. It also keeps a click outside the image within the
            // buffer.
            const int px = std::clamp(x + dx, 0, width - 1), py = std::clamp(y + dy, 0, height - 1);
            const std::uint16_t* p = prepared + (std::size_t(py) * width + px) * 3;
            for (int c = 0; c < 3; ++c)
                ref[c] += p[c];
        }
    const int rr = ref[0] / 49, rg = ref[1] / 49, rb = ref[2] / 49;
    const int refLum = (rb + 2 * rg + rr) >> 2;
    const bool add = combine == 1;
    MP_runBands(height, MP_thread_count,
                [=](int y0, int y1)
                {
                    for (std::size_t i = std::size_t(y0) * width; i < std::size_t(y1) * width; ++i)
                    {
                        const std::uint16_t* p = prepared + i * 3;
                        int d;
                        // The channel weights 1, 2, 1 sum to at most 262140, and the shift by 4
                        // brings that to 16383. The luminance branch reaches the same maximum with
                        // its shift by 2, so one tolerance covers the same range in both modes.
                        if (kind == Similarity::Colour)
                            d = (std::abs(rr - p[0]) + 2 * std::abs(rg - p[1]) + std::abs(rb - p[2])) >> 4;
                        else
                            d = std::abs(refLum - ((p[2] + 2 * p[1] + p[0]) >> 2)) >> 2;
                        if (d < h)
                        {
                            // With h = 4095, a distance of 1000 gives 65535 x 3095 / 4095 = 49531.
                            // Add mode keeps the larger of this and the present value, so repeated
                            // clicks build up a selection.
                            const int v = falloff[d];
                            mask[i] = static_cast<std::uint16_t>(add ? std::max<int>(mask[i], v) : v);
                        }
                        else if (!add)
                            mask[i] = 0;
                    }
                });
    if (MP_timing_output == 1)
        std::printf(kind == Similarity::Colour ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms \n"
                                               : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \n",
                    MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}
} // namespace

int MP_UI_CreateMaskAtPosFromColor(MP_MaskToolCache& cache, int combine, int x, int y, int width, int height,
                                   std::uint16_t* mask, const std::uint16_t* image, float tolerance)
{
    return createMaskAtPos(cache, Similarity::Colour, combine, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(MP_MaskToolCache& cache, int combine, int x, int y, int width,
                                       int height, std::uint16_t* mask, const std::uint16_t* image,
                                       float tolerance)
{
    return createMaskAtPos(cache, Similarity::Luminance, combine, x, y, width, height, mask, image,
                           tolerance);
}

int MP_UI_CreateMaskAtPos(MP_MaskToolCache& cache, int kind, int combine, int x, int y, int width, int height,
                          std::uint16_t* mask, const std::uint16_t* image, float tolerance)
{
    if (kind == 0)
        return MP_UI_CreateMaskAtPosFromLuminance(cache, combine, x, y, width, height, mask, image,
                                                  tolerance);
    if (kind == 1)
        return MP_UI_CreateMaskAtPosFromColor(cache, combine, x, y, width, height, mask, image, tolerance);
    return -99;
}

// Works in three passes: classify the pixels into a cell map, flood the map, then copy the filled
// cells back. The mask is just read until the last pass, so running out of memory on the way
// leaves it unchanged.
int MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, std::uint16_t* mask, int opacity)
{
    const bool timing = MP_UI_GetTimingOutput() != 0;
    if (timing)
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \n", ipx,
                    ipy, isizex, isizey, mask != nullptr ? 1 : 0, opacity & 65535);
    if (mask == nullptr) return MP_ZEROPOINTER;
    if (isizex < 1 || isizey < 1 || ipx < 0 || ipy < 0 || ipx >= isizex || ipy >= isizey)
        return MP_NORESOLUTION;
    double start = MP_TimerStart();
    // Opacity 65535 gives f = 65343. An opacity of 192 or less gives 0, which makes every pixel a
    // barrier, so the seed alone is written, with 0.
    const int f = std::max(0, (opacity & 65535) - 192);
    // One extra cell on each side holds the barrier border, which lets the fill look at neighbours
    // without range tests. A 4 x 3 mask uses a stride of 6 and 30 cells, and its pixel (0, 0) is
    // cell 7.
    const int stride = isizex + 2;
    const std::size_t cells = std::size_t(stride) * std::size_t(isizey + 2);
    auto* map = static_cast<std::uint8_t*>(MP_GetBuffer(cells));
    if (map == nullptr) return MP_OUTOFMEMORY;

    // Cell map with a border of barriers: 1 barrier, 0 free, 2 filled.
    std::memset(map, 1, std::size_t(stride));
    std::memset(map + std::size_t(isizey + 1) * stride, 1, std::size_t(stride));
    MP_runBands(isizey, MP_thread_count,
                [=](int y0, int y1)
                {
                    for (int y = y0; y < y1; ++y)
                    {
                        std::uint8_t* row = map + std::size_t(y + 1) * stride;
                        const std::uint16_t* m = mask + std::size_t(y) * isizex;
                        row[0] = row[isizex + 1] = 1;
                        for (int x = 0; x < isizex; ++x)
                            row[x + 1] = m[x] >= f ? 1 : 0;
                    }
                });
    if (timing) std::printf("Prepare Buffer.. %10.4f ms \n", MP_TimerElapsedMs(start));

    // Fill from the seed through free cells; the stack grows as needed, so no frontier
    // can overflow.
    start = MP_TimerStart();
    std::vector<std::size_t> stack;
    std::size_t taken = 0, deepest = 0;
    try
    {
        const std::size_t seed = std::size_t(ipy + 1) * stride + std::size_t(ipx + 1);
        // The seed is marked without looking at its class, so a click on a barrier pixel still
        // fills it and spreads to free neighbours.
        map[seed] = 2;
        stack.push_back(seed);
        const std::ptrdiff_t steps[4] = {-std::ptrdiff_t(stride), -1, 1, std::ptrdiff_t(stride)};
        while (!stack.empty())
        {
            const std::size_t c = stack.back();
            stack.pop_back();
            ++taken;
            for (std::ptrdiff_t step : steps)
            {
                const std::size_t n = std::size_t(std::ptrdiff_t(c) + step);
                // Cells are marked when pushed, not when popped, so a cell enters the stack at
                // most once and the loop must end.
                if (map[n] != 0) continue;
                map[n] = 2;
                stack.push_back(n);
            }
            deepest = std::max(deepest, stack.size());
        }
    }
    catch (const std::bad_alloc&)
    {
        return MP_OUTOFMEMORY;
    }
    if (timing)
        std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\n", MP_TimerElapsedMs(start),
                    int(std::min<std::size_t>(taken, 0x7fffffff)),
                    int(std::min<std::size_t>(deepest, 0x7fffffff)));

    start = MP_TimerStart();
    MP_runBands(isizey, MP_thread_count,
                [=](int y0, int y1)
                {
                    for (int y = y0; y < y1; ++y)
                    {
                        const std::uint8_t* row = map + std::size_t(y + 1) * stride + 1;
                        std::uint16_t* m = mask + std::size_t(y) * isizex;
                        // Free pixels were below f, so the fill raises them; a seed that was
                        // brighter is lowered to f. Filled pixels now equal f and act as barriers
                        // for a later fill of the same opacity.
                        for (int x = 0; x < isizex; ++x)
                            if (row[x] == 2) m[x] = static_cast<std::uint16_t>(f);
                    }
                });
    if (timing)
    {
        std::printf("Finalize Buffer. %10.4f ms \n", MP_TimerElapsedMs(start));
        std::printf("Free Memory..... %10.4f ms \n", 0.0);
    }
    return MP_SUCCESS;
}
