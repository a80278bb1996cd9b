/*
 * Blurs images and single planes with repeated box filters: a pass averages along the rows into a
 * work image, then down the columns into the destination. The multi-pass entry points pick a
 * sample layout, a border rule and a radius schedule and hand them to a shared driver. In
 * integerBlur and floatBlur each pass reads the source, so passes build on one another only when
 * source and destination are the same buffer; rgbBlur chains them itself. In-place blurs of the
 * glow image and of the threaded unsigned plane can take streamedPasses instead, which sends every
 * row through all passes at once. A failed allocation comes back as MP_OUTOFMEMORY.
 */
#include "engine/MP_Blur.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/MP_BandRunner.h"
#include "engine/MP_BoxFilter.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"

namespace
{

// Lets the in-place glow and unsigned plane blurs use streamedPasses. Both routes give the same
// bytes, so the switch changes speed and memory use, not the picture.
bool s_streamedPasses = true;

inline std::int64_t pixelCount(int width, int height)
{
    // Widened before the multiplication: 50000 x 50000 is 2.5 billion pixels, more than a 32-bit
    // int can hold.
    return static_cast<std::int64_t>(width) * height;
}

// Radius schedules: the radius of each pass, below 1 to skip it.

// size / passes every pass.
auto evenRadius(int size, int passes)
{
    // The division runs when the schedule is made, not when a pass asks for its radius, so callers
    // must rule out passes < 1 first. The remainder is lost: size 10 in 4 passes gives 2, 2, 2, 2.
    return [r = size / passes](int) { return r; };
}

// step = ceil(size / passes); each pass takes what remains, at most one step.
auto spreadRadius(int size, int passes)
{
    return [=](int pass)
    {
        // Size 10 in 4 passes has step 3 and gives 3, 3, 3, 1, so the radii add up to the size.
        // Size 5 in 4 passes gives 2, 2, 1, -1; the last is below 1 and is skipped.
        const int step = (size + passes - 1) / passes;
        const int remaining = size - pass * step;
        return remaining < step ? remaining : step;
    };
}

// step = (size + 1) / passes; each pass takes what remains, at most one step, and
// the remainder never drops below 0.
auto spreadRadiusPlusOne(int size, int passes)
{
    return [=](int pass)
    {
        // Rounds up only when size + 1 divides evenly, otherwise down: size 11 in 4 passes gives
        // 3, 3, 3, 2, but size 10 has step 2 and gives 2, 2, 2, 2, two short of the size.
        const int step = (size + 1) / passes;
        int remaining = size;
        for (int p = 0; p < pass && remaining > 0; ++p)
            remaining = remaining > step ? remaining - step : 0;
        return remaining < step ? remaining : step;
    };
}

// The integer blurs of planes and glow images: every pass reads the source and
// writes the destination, through the work image.
template <typename L, MP_BoxFilter::Border B, typename RadiusOf>
int integerBlur(int passes, int width, int height, const typename L::Sample* source,
                typename L::Sample* destination, typename L::Sample* callerWork, bool threaded,
                RadiusOf radiusOf)
{
    using T = typename L::Sample;
    if (width <= 0 || height <= 0 || passes < 1) return MP_SUCCESS;
    // Looks for a pass that will run before anything is allocated. With none, the call succeeds
    // and the destination keeps its contents, even when it is not the source.
    bool any = false;
    for (int p = 0; p < passes; ++p)
        any = any || radiusOf(p) >= 1;
    if (!any) return MP_SUCCESS;
    MP_BoxFilter::Blur<L, B> blur(width, height, threaded);
    // The work image holds one sample per channel slot of every pixel. It is taken here only when
    // the caller brought none; a caller's buffer must have this same size.
    MP_WorkBuffer<T> ownWork(callerWork ? 0 : pixelCount(width, height) * L::stride);
    T* work = callerWork ? callerWork : ownWork.get();
    if (!work || !blur.allocate()) return MP_OUTOFMEMORY;
    for (int p = 0; p < passes; ++p)
    {
        const int r = radiusOf(p);
        if (r >= 1) blur.integerPass(source, destination, work, r);
    }
    return MP_SUCCESS;
}

// In-place passes of odd windows, radius radii[p] for pass p (each at least 1, at most width - 1,
// 2r + 1 below 32768), over the rows and then the columns, one pass after the other, for the
// integer layouts whose window sums fit 32 bits: band by band, every row streamed through all
// the passes while the rows around it are still in the cache (a ring of 2r + 2 rows of each
// pass's row sums and its running column sums), instead of two sweeps over the picture per
// pass. A band computes the rows around its own (the radii of the later passes each side) from
// the source rows beyond it, kept before any band writes. The sums are exact integers and every
// output takes the pass's own rounding, so the bytes are those of the passes one after the other.
// Every band's buffers are taken before any band writes: false, with the image untouched, where
// one of them could not be had.
template <typename L>
bool streamedPasses(const std::vector<int>& radii, int width, int height, typename L::Sample* image)
{
    using T = typename L::Sample;
    using Sum = std::int32_t;
    constexpr int S = L::stride;
    const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(width) * S;
    const int passes = int(radii.size());
    // How far the passes after pass p reach, and all of them.
    std::vector<int> later(radii.size() + 1, 0);
    // Sums the radii from the last pass backwards. Radii 3, 3, 3, 1 give 10, 7, 4, 1, 0, and entry
    // 0 is how far one output row reaches into the source through all passes.
    for (int p = passes - 1; p >= 0; --p)
        later[std::size_t(p)] = later[std::size_t(p) + 1] + radii[std::size_t(p)];
    const int reach = later[0];
    // Shifts the sums by one, so entry p counts only the passes after p: 7, 4, 1, 0 in the
    // example. Reach has to be read before this overwrites entry 0.
    for (int p = 0; p < passes; ++p)
        later[std::size_t(p)] = later[std::size_t(p) + 1];
    // A band has at least 4 x reach rows, which limits the work repeated around its edges: with
    // reach 10, an image of 1080 rows gets at most 27 bands. A small image still gets one band.
    const int bands = std::max(1, std::min(MP_BoxFilter::bandCount(), height / std::max(1, 4 * reach)));
    // The 64-bit product cannot overflow, and since band b ends where b + 1 begins, the bands
    // cover every row exactly once.
    const auto firstRow = [&](int b) { return static_cast<int>(std::int64_t(height) * b / bands); };
    // A pass's ring of row sums, its output row and its running column sums. Every buffer is an
    // engine block, so that the engine's allocator sees (and may refuse) each of them.
    struct SStage
    {
        MP_WorkBuffer<T> ring, out;
        MP_WorkBuffer<Sum> sums;
        // first and end bound the rows this pass outputs for the band, end excluded; next is the
        // row it will output next.
        int first = 0, end = 0, next = 0;
    };
    // The source rows a band reads beyond its own, kept before any band writes.
    struct SBeyond
    {
        MP_WorkBuffer<T> above, below;
        int aboveRows = 0, belowRows = 0;
    };
    std::vector<SBeyond> beyond(static_cast<std::size_t>(bands));
    std::vector<SStage> allStages(static_cast<std::size_t>(bands) * std::size_t(passes));
    // Atomic because several bands may set it at the same time; bands that have not started yet
    // see it and stop.
    std::atomic<bool> short_of_memory{false};
    // `count` samples into `buffer` (none for a count of 0), cleared where asked; false where
    // refused.
    const auto take = [](auto& buffer, std::int64_t count, bool clear)
    {
        if (count <= 0) return true;
        if (!buffer.allocate(count)) return false;
        if (clear) std::fill_n(buffer.get(), count, 0);
        return true;
    };
    // This run only allocates and saves rows. It has to finish for all bands before the second run
    // starts, because that one overwrites the image, and a neighbour saving rows late would pick
    // up blurred ones.
    MP_runBands(bands, bands,
                [&](int b0, int b1)
                {
                    for (int b = b0; b < b1 && !short_of_memory; ++b)
                    {
                        const int y0 = firstRow(b), y1 = firstRow(b + 1);
                        SBeyond& rows = beyond[std::size_t(b)];
                        // Clipped at the image edges, so the first band has no rows above and the
                        // last none below.
                        rows.aboveRows = y0 - std::max(0, y0 - reach);
                        rows.belowRows = std::min(height, y1 + reach) - y1;
                        if (!take(rows.above, rows.aboveRows * rowLength, false) ||
                            !take(rows.below, rows.belowRows * rowLength, false))
                        {
                            short_of_memory = true;
                            break;
                        }
                        std::copy(image + (y0 - rows.aboveRows) * rowLength, image + y0 * rowLength, rows.above.get());
                        std::copy(image + y1 * rowLength, image + (y1 + rows.belowRows) * rowLength, rows.below.get());
                        bool taken = true;
                        for (int p = 0; p < passes && taken; ++p)
                        {
                            SStage& s = allStages[std::size_t(b) * std::size_t(passes) + std::size_t(p)];
                            // Sliding the window to row y needs rows y - 1 - r to y + r at once,
                            // which is 2r + 2 rows. The buffers start at zero because the column
                            // loops run over every sample of a row, including channels the layout
                            // does not use.
                            taken = take(s.ring, rowLength * (2 * radii[std::size_t(p)] + 2), true) &&
                                    take(s.out, rowLength, true) && take(s.sums, rowLength, true);
                            // Each pass covers the band plus what the later passes still need.
                            // With radii 3, 3, 3, 1 and a band of rows 100 to 199, pass 0 outputs
                            // 93 to 206 and the last pass exactly 100 to 199.
                            s.first = s.next = std::max(0, y0 - later[std::size_t(p)]);
                            s.end = std::min(height, y1 + later[std::size_t(p)]);
                        }
                        if (!taken) short_of_memory = true;
                    }
                });
    // Nothing has been written to the image yet, so the caller gets it back unchanged.
    if (short_of_memory) return false;
    const bool sixteen = MP_cpuHasAvx512(), eight = MP_cpuHasAvx2();
    MP_runBands(bands, bands,
                [&](int b0, int b1)
                {
                    for (int b = b0; b < b1; ++b)
                    {
                        const int y0 = firstRow(b), y1 = firstRow(b + 1);
                        SStage* const stages = allStages.data() + std::size_t(b) * std::size_t(passes);
                        // Pass p takes row k of its source: its row sums into the ring, then every
                        // output row whose window it completes, handed on to the next pass.
                        const auto push = [&](auto& self, int p, int k, const T* row) -> void
                        {
                            SStage& s = stages[p];
                            const int r = radii[std::size_t(p)], ringRows = 2 * r + 2;
                            // The mean as a 16-bit fixed-point factor, truncated: r = 3 gives
                            // 65536 / 7 = 9362.
                            const MP_BoxFilter::FixedPointMean mean{65536 / (2 * r + 1)};
                            // Clamping the row number repeats the first and last image rows beyond
                            // the border. Row 0 is still in the ring whenever it stands in for a
                            // row above: the newest row needed then is at most 2r + 1.
                            const auto slot = [&](int y)
                            { return s.ring.get() + std::ptrdiff_t(std::clamp(y, 0, height - 1) % ringRows) * rowLength; };
                            // Overwrites row k - (2r + 2), which no remaining output needs: the
                            // next one is row k - r or later and looks back no further than k - 2r
                            // - 1.
                            T* h = slot(k);
                            MP_wideCall(
                                sixteen, eight,
                                [&](int, int)
                                {
                                    MP_BoxFilter::horizontalRows<L, MP_BoxFilter::Border::Clamp,
                                                                 MP_BoxFilter::Window::Odd, Sum>(row, h, width, 0, 1, r,
                                                                                                 mean);
                                },
                                0, 1);
                            // Row k completes the window of output row k - r. The last image row
                            // completes all that remain, since the rows missing below it are
                            // copies of it; up to r + 1 rows then come out of one call.
                            const int last = k == height - 1 ? s.end - 1 : std::min(s.end - 1, k - r);
                            for (; s.next <= last; ++s.next)
                            {
                                const int y = s.next;
                                Sum* const sums = s.sums.get();
                                T* const out = s.out.get();
                                if (y == s.first)
                                {
                                    // The first output row of the band builds its sums from all 2r
                                    // + 1 rows. At y = 0 with r = 2 these are rows 0, 0, 0, 1, 2,
                                    // the edge row counted once for each place it fills.
                                    std::fill(sums, sums + rowLength, 0);
                                    for (int j = -r; j <= r; ++j)
                                    {
                                        const T* add = slot(y + j);
                                        MP_wideCall(
                                            sixteen, eight,
                                            [&](int i0, int i1)
                                            {
                                                for (std::ptrdiff_t i = i0; i < i1; ++i)
                                                    sums[i] += static_cast<Sum>(add[i]);
                                            },
                                            0, int(rowLength));
                                    }
                                }
                                else
                                {
                                    // Later rows only add the row that enters and subtract the one
                                    // that leaves, so the cost does not grow with r. After the
                                    // example above, y = 1 adds row 3 and drops one copy of row 0.
                                    // This relies on rows coming out in order without gaps.
                                    const T* add = slot(y + r);
                                    const T* sub = slot(y - 1 - r);
                                    MP_wideCall(
                                        sixteen, eight,
                                        [&](int i0, int i1)
                                        {
                                            for (std::ptrdiff_t i = i0; i < i1; ++i)
                                                sums[i] += static_cast<Sum>(add[i]) - static_cast<Sum>(sub[i]);
                                        },
                                        0, int(rowLength));
                                }
                                MP_wideCall(
                                    sixteen, eight,
                                    [&](int i0, int i1)
                                    {
                                        for (std::ptrdiff_t i = i0; i < i1; ++i)
                                            out[i] = mean.template operator()<T>(sums[i]);
                                    },
                                    0, int(rowLength));
                                // One output row per pass is enough: the next pass filters it into
                                // its own ring before this loop reuses the buffer.
                                if (p + 1 < passes)
                                    self(self, p + 1, y, out);
                                else if constexpr (L::allUsed)
                                    std::copy(out, out + rowLength, image + y * rowLength);
                                else
                                {
                                    // Channels the layout does not use keep the values they had in
                                    // the image.
                                    T* const dst = image + y * rowLength;
                                    for (std::ptrdiff_t i = 0; i < rowLength; i += S)
                                        for (int c = 0; c < S; ++c)
                                            if (L::uses(c)) dst[i + c] = out[i + c];
                                }
                            }
                        };
                        const SBeyond& rows = beyond[std::size_t(b)];
                        const int top = y0 - rows.aboveRows, bottom = y1 + rows.belowRows;
                        // Feeds source rows from top to bottom, taking those outside the band from
                        // the saved copies, as the neighbours may already have overwritten the
                        // originals. Rows inside can be read from the image in place: the last
                        // pass writes row y only after pass 0 has consumed row y + reach or the
                        // last image row.
                        for (int k = top; k < bottom; ++k)
                            push(push, 0, k,
                                 k < y0    ? rows.above.get() + (k - top) * rowLength
                                 : k >= y1 ? rows.below.get() + (k - y1) * rowLength
                                           : image + k * rowLength);
                    }
                });
    return true;
}

// The RGB16 blur whose later passes read the destination.
int rgbBlur(int size, int passes, int width, int height, const uint16_t* source, uint16_t* destination,
            uint16_t* callerWork)
{
    // Also gives 0 for passes < 1, which avoids the division and takes the copy below.
    const int r = passes >= 1 ? size / passes : 0;
    if (r < 1)
    {
        // With nothing to blur the destination still receives the picture, 6 bytes per pixel for
        // three 16-bit channels. The copy is left out in place, where memcpy would get overlapping
        // buffers.
        if (source != destination)
            std::memcpy(destination, source, static_cast<std::size_t>(pixelCount(width, height)) * 6);
        return MP_SUCCESS;
    }
    MP_BoxFilter::Blur<MP_BoxFilter::RGB16, MP_BoxFilter::Border::Clamp> blur(width, height, true);
    MP_WorkBuffer<uint16_t> ownWork(callerWork ? 0 : pixelCount(width, height) * 3);
    uint16_t* work = callerWork ? callerWork : ownWork.get();
    if (!work || !blur.allocate()) return MP_OUTOFMEMORY;
    // Only the first pass reads the source, so the passes add up even when source and destination
    // differ, and the source then stays unchanged.
    for (int p = 0; p < passes; ++p)
        blur.integerPass(p == 0 ? source : destination, destination, work, r);
    return MP_SUCCESS;
}

// The float blurs: horizontal and vertical outputs differ per member.
template <typename L, typename HOut, typename VOut>
int floatBlur(int size, int passes, int width, int height, const float* source, float* destination,
              bool threaded, HOut (*horizontalOut)(int), VOut (*verticalOut)(int), float* callerWork = nullptr)
{
    if (width <= 0 || height <= 0 || passes < 1) return MP_SUCCESS;
    const int radius = size / passes;
    if (radius < 1) return MP_SUCCESS;
    MP_BoxFilter::Blur<L, MP_BoxFilter::Border::Clamp> blur(width, height, threaded);
    MP_WorkBuffer<float> ownWork(callerWork ? 0 : pixelCount(width, height) * L::stride);
    float* work = callerWork ? callerWork : ownWork.get();
    if (!work || !blur.allocate()) return MP_OUTOFMEMORY;
    for (int p = 0; p < passes; ++p)
    {
        // The radius is clamped before the output functions are asked for their scales, so the
        // weights match the window that is really summed.
        const int r = blur.clampRadius(radius);
        blur.horizontal(source, work, r, horizontalOut(r));
        blur.vertical(work, destination, r, verticalOut(r));
    }
    return MP_SUCCESS;
}

inline float reciprocalWindow(int r)
{
    // One over the window length: r = 2 averages 5 samples and gives 0.2.
    return 1.0f / static_cast<float>(2 * r + 1);
}

// Pass count and kernel size of the single-threaded members.
inline int passesOfBlur(const MP_Params* params)
{
    // The count is stored as a float and truncated, so 2.9 means 2 passes and anything below 1
    // means none.
    return static_cast<int>(params->p[MP_BLUR_PASSES_ROW][0]);
}
inline float sizeOfBlur(const MP_Params* params)
{
    return params->p[MP_BLUR_SIZE_ROW][0];
}

} // namespace

void MP_setBlurBlock(MP_Params& block, float size, float passes)
{
    // Only element 0 of each row is written; passesOfBlur and sizeOfBlur read the same two
    // elements back.
    block.p[MP_BLUR_SIZE_ROW][0] = size;
    block.p[MP_BLUR_PASSES_ROW][0] = passes;
}

int MP_MT_BlurRGB16BufferKernelSize(int size, int passes, int width, int height, const uint16_t* source,
                                    uint16_t* destination, int, int)
{
    // An empty image is an error for the RGB16 members, while the plane and glow blurs return
    // MP_SUCCESS for it. The unnamed parameters are ignored.
    if (width <= 0 || height <= 0) return MP_BLUR_NORESOLUTION;
    return rgbBlur(size, passes, width, height, source, destination, nullptr);
}

int MP_MT_BlurRGB16BufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                              const uint16_t* source, uint16_t* destination, int, int,
                                              uint16_t* work)
{
    if (width <= 0 || height <= 0) return MP_BLUR_NORESOLUTION;
    // A missing work buffer is refused here; passing null on would make rgbBlur allocate its own.
    // The buffer must hold width x height x 3 samples.
    if (!work) return MP_OUTOFMEMORY;
    return rgbBlur(size, passes, width, height, source, destination, work);
}

int MP_MT_BlurRGB16BufferHorizontal(int radius, int width, int height, const uint16_t* source,
                                    uint16_t* destination, int, int)
{
    if (width <= 0 || height <= 0) return MP_BLUR_NORESOLUTION;
    // A single pass along the rows with the radius given directly, not a size to divide. Below 1
    // the destination is not written, unlike in rgbBlur, which copies.
    if (radius < 1) return MP_SUCCESS;
    MP_BoxFilter::Blur<MP_BoxFilter::RGB16, MP_BoxFilter::Border::Clamp> blur(width, height, true);
    const int r = blur.clampRadius(radius);
    blur.horizontal(source, destination, r, MP_BoxFilter::FixedPointMean{65536 / (2 * r + 1)});
    return MP_SUCCESS;
}

int MP_MT_BlurRGB16BufferVertical(int radius, int width, int height, const uint16_t* source,
                                  uint16_t* destination, int, int)
{
    if (width <= 0 || height <= 0) return MP_BLUR_NORESOLUTION;
    if (radius < 1) return MP_SUCCESS;
    MP_BoxFilter::Blur<MP_BoxFilter::RGB16, MP_BoxFilter::Border::Clamp> blur(width, height, true);
    // The column pass needs the filter's own buffers, so it can run out of memory where the
    // horizontal member above cannot report that.
    if (!blur.allocate()) return MP_OUTOFMEMORY;
    const int r = blur.clampRadius(radius);
    blur.vertical(source, destination, r, MP_BoxFilter::FixedPointMean{65536 / (2 * r + 1)});
    return MP_SUCCESS;
}

int MP_MT_BlurRGB16GlowBufferKernelSize(int size, int passes, int width, int height, const uint16_t* source,
                                        uint16_t* destination, int, int)
{
    // Must come before the division below and the one inside evenRadius.
    if (passes < 1) return MP_SUCCESS;
    // Passes over the destination in place stream every row through them all.
    const int r = std::min(size / passes, width - 1);
    // Streaming chains the passes, which matches integerBlur only in place. The window limit keeps
    // the sums within 32 bits: 65535 x 32767 is 2147385345, just below the largest int32, and the
    // next odd window would exceed it.
    if (source == destination && s_streamedPasses && width > 0 && height > 0 && r >= 1 && 2 * r + 1 < 32768)
    {
        // A refused allocation is reported rather than retried through integerBlur; the image is
        // then still as it was.
        return streamedPasses<MP_BoxFilter::Glow16>(std::vector<int>(std::size_t(passes), r), width, height, destination)
                   ? MP_SUCCESS
                   : MP_OUTOFMEMORY;
    }
    return integerBlur<MP_BoxFilter::Glow16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, nullptr, true, evenRadius(size, passes));
}

int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height, const int16_t* source,
                                    int16_t* destination, int, int)
{
    if (passes < 1) return MP_SUCCESS;
    return integerBlur<MP_BoxFilter::SignedPlane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, nullptr, true, evenRadius(size, passes));
}

int MP_MT_BlurShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                              const int16_t* source, int16_t* destination, int, int,
                                              int16_t* work)
{
    // Checked first, so a null buffer fails even when there would be no pass to run.
    if (!work) return MP_OUTOFMEMORY;
    if (passes < 1) return MP_SUCCESS;
    return integerBlur<MP_BoxFilter::SignedPlane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, work, true, evenRadius(size, passes));
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height,
                                            const uint16_t* source, uint16_t* destination, int, int)
{
    if (passes < 1) return MP_SUCCESS;
    // The rounded-up schedule reaches the full size: 10 in 4 passes gives 3, 3, 3, 1.
    const auto radiusOf = spreadRadius(size, passes);
    if (source == destination && s_streamedPasses && width > 0 && height > 0)
    {
        // The passes that run (a radius of at least 1), streamed where none is clamped to the width.
        std::vector<int> radii;
        bool streamable = true;
        for (int p = 0; p < passes; ++p)
            if (const int r = radiusOf(p); r >= 1)
            {
                radii.push_back(r);
                // One radius that is too wide for the image or for 32-bit sums sends the whole
                // blur to integerBlur below, with the same schedule.
                streamable = streamable && r <= width - 1 && 2 * r + 1 < 32768;
            }
        if (radii.empty()) return MP_SUCCESS;
        if (streamable)
        {
            return streamedPasses<MP_BoxFilter::Plane16>(radii, width, height, destination) ? MP_SUCCESS
                                                                                            : MP_OUTOFMEMORY;
        }
    }
    return integerBlur<MP_BoxFilter::Plane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, nullptr, true, radiusOf);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                                      const uint16_t* source, uint16_t* destination, int, int,
                                                      uint16_t* work)
{
    if (!work) return MP_OUTOFMEMORY;
    if (passes < 1) return MP_SUCCESS;
    // Uses the even schedule, not the spread one of the member without a buffer: size 10 in 4
    // passes is 2, 2, 2, 2 here, so the two can give different pictures.
    return integerBlur<MP_BoxFilter::Plane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, work, true, evenRadius(size, passes));
}

int MP_MT_BlurFloatBufferKernelSize(int size, int passes, int width, int height, const float* source,
                                    float* destination, int, int)
{
    // The horizontal pass leaves plain sums and the vertical one divides by the whole window area,
    // 1/9 for r = 1. The unary plus turns each lambda into the function pointer that floatBlur's
    // parameters are deduced from.
    return floatBlur<MP_BoxFilter::Float3>(
        size, passes, width, height, source, destination, true, +[](int) { return MP_BoxFilter::PlainSum{}; },
        +[](int r) {
            return MP_BoxFilter::FloatScale{reciprocalWindow(r) / static_cast<float>(2 * r + 1), false};
        });
}

int MP_BlurShortBuffer(int width, int height, const int16_t* source, int16_t* destination, int, int,
                       const MP_Params* params)
{
    const int passes = passesOfBlur(params);
    if (passes < 1) return MP_SUCCESS;
    // Divides by the stored float, not by the truncated count: size 10 with 2.5 passes runs 2
    // passes of radius 4. The check above guarantees a divisor of at least 1.
    const int radius = static_cast<int>(sizeOfBlur(params) / params->p[MP_BLUR_PASSES_ROW][0]);
    return integerBlur<MP_BoxFilter::SignedPlane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, nullptr, false, [radius](int) { return radius; });
}

int MP_BlurShortBufferSeamless(int width, int height, const int16_t* source, int16_t* destination, int, int,
                               const MP_Params* params)
{
    const int passes = passesOfBlur(params);
    if (passes < 1) return MP_SUCCESS;
    const int radius = static_cast<int>(sizeOfBlur(params) / params->p[MP_BLUR_PASSES_ROW][0]);
    // Differs from MP_BlurShortBuffer only in the border: windows wrap round to the opposite edge,
    // so the result still tiles.
    return integerBlur<MP_BoxFilter::SignedPlane16, MP_BoxFilter::Border::Wrap>(
        passes, width, height, source, destination, nullptr, false, [radius](int) { return radius; });
}

int MP_BlurUnsignedShortBuffer(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    const int passes = passesOfBlur(params);
    if (passes < 1) return MP_SUCCESS;
    // Wraps at the borders like the seamless member. The size is truncated to an int before it is
    // spread over the passes.
    return integerBlur<MP_BoxFilter::Plane16, MP_BoxFilter::Border::Wrap>(
        passes, width, height, source, destination, nullptr, false,
        spreadRadiusPlusOne(static_cast<int>(sizeOfBlur(params)), passes));
}

namespace
{
// One float per pixel, clamped borders, vertical results below 0 as 0; on the band threads or
// on the calling thread (the same results).
int planeBlur(int size, int passes, int width, int height, const float* source, float* destination, bool threaded,
              float* work = nullptr)
{
    // Each direction divides by its own window length, so the work image holds means. Negative
    // values survive the horizontal pass and are cut to 0 only after the vertical one, so they
    // still count in the column averages.
    return floatBlur<MP_BoxFilter::Float1>(
        size, passes, width, height, source, destination, threaded,
        +[](int r) {
            return MP_BoxFilter::FloatScale{reciprocalWindow(r), false};
        },
        +[](int r) {
            return MP_BoxFilter::FloatScale{reciprocalWindow(r), true};
        },
        work);
}
} // namespace

int MP_BlurFloatBuffer(int size, int passes, int width, int height, const float* source, float* destination,
                       int, int)
{
    return planeBlur(size, passes, width, height, source, destination, false);
}

int MP_MT_BlurFloatPlane(int size, int passes, int width, int height, const float* source, float* destination,
                         float* work)
{
    // The work buffer is optional here: with null, floatBlur allocates one; otherwise it must hold
    // width x height floats.
    return planeBlur(size, passes, width, height, source, destination, true, work);
}

void MP_setBlurStreamedPasses(bool on)
{
    // A plain bool without synchronisation, read when an in-place blur starts, so change it only
    // while no other thread is starting one.
    s_streamedPasses = on;
}
