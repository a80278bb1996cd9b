#include "engine/MP_Blur.h"

#include <cstring>
#include <type_traits>

#include "engine/MP_BandRunner.h"
#include "engine/MP_BoxFilter.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Params.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"

namespace
{

inline std::int64_t pixelCount(int width, int height)
{
    return static_cast<std::int64_t>(width) * height;
}

// Radius schedules: the radius of each pass, below 1 to skip it.

// size / passes every pass.
auto evenRadius(int size, int passes)
{
    return [r = size / passes](int) { return r; };
}

// step = ceil(size / passes); each pass takes what remains, at most one step.
auto spreadRadius(int size, int passes)
{
    return [=](int pass)
    {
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
    bool any = false;
    for (int p = 0; p < passes; ++p)
        any = any || radiusOf(p) >= 1;
    if (!any) return MP_SUCCESS;
    MP_BoxFilter::Blur<L, B> blur(width, height, threaded);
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

// The RGB16 blur whose later passes read the destination.
int rgbBlur(int size, int passes, int width, int height, const uint16_t* source, uint16_t* destination,
            uint16_t* callerWork)
{
    const int r = passes >= 1 ? size / passes : 0;
    if (r < 1)
    {
        if (source != destination)
            std::memcpy(destination, source, static_cast<std::size_t>(pixelCount(width, height)) * 6);
        return MP_SUCCESS;
    }
    MP_BoxFilter::Blur<MP_BoxFilter::RGB16, MP_BoxFilter::Border::Clamp> blur(width, height, true);
    MP_WorkBuffer<uint16_t> ownWork(callerWork ? 0 : pixelCount(width, height) * 3);
    uint16_t* work = callerWork ? callerWork : ownWork.get();
    if (!work || !blur.allocate()) return MP_OUTOFMEMORY;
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
        const int r = blur.clampRadius(radius);
        blur.horizontal(source, work, r, horizontalOut(r));
        blur.vertical(work, destination, r, verticalOut(r));
    }
    return MP_SUCCESS;
}

inline float reciprocalWindow(int r)
{
    return 1.0f / static_cast<float>(2 * r + 1);
}

// Pass count and kernel size of the single-threaded members.
inline int passesOfBlur(const MP_Params* params)
{
    return static_cast<int>(params->p[MP_BLUR_PASSES_ROW][0]);
}
inline float sizeOfBlur(const MP_Params* params)
{
    return params->p[MP_BLUR_SIZE_ROW][0];
}

} // namespace

void MP_setBlurBlock(MP_Params& block, float size, float passes)
{
    block.p[MP_BLUR_SIZE_ROW][0] = size;
    block.p[MP_BLUR_PASSES_ROW][0] = passes;
}

int MP_MT_BlurRGB16BufferKernelSize(int size, int passes, int width, int height, const uint16_t* source,
                                    uint16_t* destination, int, int)
{
    if (width <= 0 || height <= 0) return MP_BLUR_NORESOLUTION;
    return rgbBlur(size, passes, width, height, source, destination, nullptr);
}

int MP_MT_BlurRGB16BufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                              const uint16_t* source, uint16_t* destination, int, int,
                                              uint16_t* work)
{
    if (width <= 0 || height <= 0) return MP_BLUR_NORESOLUTION;
    if (!work) return MP_OUTOFMEMORY;
    return rgbBlur(size, passes, width, height, source, destination, work);
}

int MP_MT_BlurRGB16BufferHorizontal(int radius, int width, int height, const uint16_t* source,
                                    uint16_t* destination, int, int)
{
    if (width <= 0 || height <= 0) return MP_BLUR_NORESOLUTION;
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
    if (!blur.allocate()) return MP_OUTOFMEMORY;
    const int r = blur.clampRadius(radius);
    blur.vertical(source, destination, r, MP_BoxFilter::FixedPointMean{65536 / (2 * r + 1)});
    return MP_SUCCESS;
}

int MP_MT_BlurRGB16GlowBufferKernelSize(int size, int passes, int width, int height, const uint16_t* source,
                                        uint16_t* destination, int, int)
{
    if (passes < 1) return MP_SUCCESS;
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
    if (!work) return MP_OUTOFMEMORY;
    if (passes < 1) return MP_SUCCESS;
    return integerBlur<MP_BoxFilter::SignedPlane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, work, true, evenRadius(size, passes));
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height,
                                            const uint16_t* source, uint16_t* destination, int, int)
{
    if (passes < 1) return MP_SUCCESS;
    return integerBlur<MP_BoxFilter::Plane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, nullptr, true, spreadRadius(size, passes));
}

int MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int size, int passes, int width, int height,
                                                      const uint16_t* source, uint16_t* destination, int, int,
                                                      uint16_t* work)
{
    if (!work) return MP_OUTOFMEMORY;
    if (passes < 1) return MP_SUCCESS;
    return integerBlur<MP_BoxFilter::Plane16, MP_BoxFilter::Border::Clamp>(
        passes, width, height, source, destination, work, true, evenRadius(size, passes));
}

int MP_MT_BlurFloatBufferKernelSize(int size, int passes, int width, int height, const float* source,
                                    float* destination, int, int)
{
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
    return integerBlur<MP_BoxFilter::SignedPlane16, MP_BoxFilter::Border::Wrap>(
        passes, width, height, source, destination, nullptr, false, [radius](int) { return radius; });
}

int MP_BlurUnsignedShortBuffer(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    const int passes = passesOfBlur(params);
    if (passes < 1) return MP_SUCCESS;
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
    return planeBlur(size, passes, width, height, source, destination, true, work);
}
