#include "engine/MP_Blur.h"
#include "engine/MP_Engine.h"
#include "engine/MP_Simd8.h"

#include "engine/helpers_testing.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

using namespace helpers_testing;

namespace
{

class Blur : public EngineState
{
protected:
    static std::unique_ptr<MP_Params> block(float size, float passes)
    {
        auto p = newParams();
        p->p[MP_BLUR_SIZE_ROW][0] = size;
        p->p[MP_BLUR_PASSES_ROW][0] = passes;
        return p;
    }
};

} // namespace

// Each pass divides by the window through a 16-bit reciprocal and shifts out low bits, so a flat
// area comes out darker. For radius 1, 65535 gives (21845 x ((3 x 65535) >> 8)) >> 8 = (21845 x
// 767) >> 8 = 65449, and the vertical pass then gives 65364. For 1000, (21845 x 11) >> 8 = 938.
TEST_F(Blur, UniformAreaLosesTheTruncatedLowBits)
{
    struct Case
    {
        uint16_t value, horizontal, vertical;
    };
    for (const Case& c : {Case{65535, 65449, 65364}, Case{1000, 938, 853}})
    {
        const int w = 9, h = 7;
        const auto src = uniform16(w * h * 3, c.value);
        std::vector<uint16_t> h1(src.size()), v1(src.size()), both(src.size());
        EXPECT_EQ(MP_MT_BlurRGB16BufferHorizontal(1, w, h, src.data(), h1.data(), 0, 0), MP_SUCCESS);
        EXPECT_EQ(MP_MT_BlurRGB16BufferVertical(1, w, h, h1.data(), v1.data(), 0, 0), MP_SUCCESS);
        // One pass at radius 1 through the combined member must equal the horizontal step followed
        // by the vertical one.
        EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(1, 1, w, h, src.data(), both.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(h1, uniform16(src.size(), c.horizontal));
        EXPECT_EQ(v1, uniform16(src.size(), c.vertical));
        EXPECT_EQ(both, v1);
    }
}

TEST_F(Blur, ImpulseSpreadsOverAnOddWindow)
{
    const int w = 11, h = 1;
    std::vector<uint16_t> src(w * 3, 0);
    src[5 * 3] = 65535;
    std::vector<uint16_t> dst(src.size());
    // Radius 2 gives a window of 5 pixels, so the impulse at x = 5 reaches only x = 3..7.
    EXPECT_EQ(MP_MT_BlurRGB16BufferHorizontal(2, w, h, src.data(), dst.data(), 0, 0), MP_SUCCESS);
    // Window of 5: (13107 x (65535 >> 8)) >> 8 = 13055 at x = 3..7.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(dst[x * 3], (x >= 3 && x <= 7) ? 13055 : 0) << x;
}

// Both radii exceed the 6 x 9 image; equal output means the radius is capped before any window is
// built.
TEST_F(Blur, RadiusIsLimitedToTheWidth)
{
    const int w = 6, h = 9;
    const auto src = noise16(w * h * 3);
    std::vector<uint16_t> huge(src.size()), limit(src.size());
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(300, 3, w, h, src.data(), huge.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(15, 3, w, h, src.data(), limit.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(huge, limit);
}

// A size of 2 over 3 passes blurs nothing, and the source must come through unchanged both into a
// separate destination and in place.
TEST_F(Blur, RadiusZeroCopiesIntoADifferentDestination)
{
    const int w = 5, h = 4;
    const auto src = noise16(w * h * 3);
    std::vector<uint16_t> dst(src.size(), 1);
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(2, 3, w, h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(dst, src);
    auto inPlace = src;
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(2, 3, w, h, inPlace.data(), inPlace.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(inPlace, src);
    // A pass count of 0 counts as nothing to blur instead of dividing by zero.
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(5, 0, w, h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(5, 0, w, h, src.data(), dst.data(), 2, 2), MP_SUCCESS);
    EXPECT_EQ(MP_BlurUnsignedShortBuffer(w, h, src.data(), dst.data(), 2, 2, block(5, 0).get()), MP_SUCCESS);
}

TEST_F(Blur, PassSchedules)
{
    const int w = 23, h = 17;
    const auto src = noise16(w * h);
    // Runs one single-pass blur per listed radius, in place, through either the block-based wrap
    // member or the plain member, so that a multi-pass call can be compared with its explicit
    // schedule.
    auto steps = [&](std::initializer_list<int> radii, bool wrap)
    {
        auto plane = src;
        for (int r : radii)
        {
            if (wrap)
                EXPECT_EQ(
                    MP_BlurUnsignedShortBuffer(w, h, plane.data(), plane.data(), 2, 2, block(r, 1).get()),
                    MP_SUCCESS);
            else
                EXPECT_EQ(
                    MP_MT_BlurUnsignedShortBufferKernelSize(r, 1, w, h, plane.data(), plane.data(), 2, 2),
                    MP_SUCCESS);
        }
        return plane;
    };
    // Size 10 over 3 passes: ceil(10 / 3) = 4 gives 4, 4, 2 ...
    auto plane = src;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, w, h, plane.data(), plane.data(), 2, 2),
              MP_SUCCESS);
    EXPECT_EQ(plane, steps({4, 4, 2}, false));
    // ... the wrap-around member takes (10 + 1) / 3 = 3 three times.
    plane = src;
    EXPECT_EQ(MP_BlurUnsignedShortBuffer(w, h, plane.data(), plane.data(), 2, 2, block(10, 3).get()),
              MP_SUCCESS);
    EXPECT_EQ(plane, steps({3, 3, 3}, true));
    // The member with a work plane divides evenly: 10 / 3 = 3.
    std::vector<uint16_t> work(w * h);
    plane = src;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(10, 3, w, h, plane.data(), plane.data(), 2, 2,
                                                                work.data()),
              MP_SUCCESS);
    EXPECT_EQ(plane, steps({3, 3, 3}, false));
}

// Only column 0 is lit, so the blur must reach the last columns by wrapping around. Equal values
// at distance 1 and 2 on both sides show a symmetric window, and column 5, beyond radius 2, stays
// 0.
TEST_F(Blur, WrapAroundSpreadsToBothEnds)
{
    const int w = 12, h = 5;
    std::vector<uint16_t> plane(w * h, 0);
    for (int y = 0; y < h; ++y)
        plane[y * w] = 60000;
    EXPECT_EQ(MP_BlurUnsignedShortBuffer(w, h, plane.data(), plane.data(), 2, 2, block(2, 1).get()),
              MP_SUCCESS);
    for (int y = 0; y < h; ++y)
    {
        EXPECT_GT(plane[y * w], 0);
        EXPECT_EQ(plane[y * w + 1], plane[y * w + w - 1]);
        EXPECT_EQ(plane[y * w + 2], plane[y * w + w - 2]);
        EXPECT_EQ(plane[y * w + 5], 0);
    }
    // The signed member wraps the same way, and a negative value spreads to the far edge with its
    // sign kept.
    std::vector<int16_t> signedPlane(w * h, 0);
    for (int y = 0; y < h; ++y)
        signedPlane[y * w] = -30000;
    EXPECT_EQ(
        MP_BlurShortBufferSeamless(w, h, signedPlane.data(), signedPlane.data(), 2, 2, block(1, 1).get()),
        MP_SUCCESS);
    EXPECT_LT(signedPlane[w - 1], 0);
    EXPECT_EQ(signedPlane[w - 1], signedPlane[1]);
    EXPECT_EQ(signedPlane[5], 0);
}

// The destination is prefilled with 777 so that an unwritten middle sample shows up unchanged.
TEST_F(Blur, GlowBlursOnlyTheOuterSamples)
{
    const int w = 8, h = 6;
    const auto src = noise16(w * h * 3, 4);
    std::vector<uint16_t> dst(src.size(), 777);
    EXPECT_EQ(MP_MT_BlurRGB16GlowBufferKernelSize(4, 2, w, h, src.data(), dst.data(), 6, 6), MP_SUCCESS);
    for (int i = 0; i < w * h; ++i)
        ASSERT_EQ(dst[i * 3 + 1], 777);
    EXPECT_NE(dst[0], src[0]);
    // Samples 0 and 2 are blurred as the plain RGB blur would (one pass).
    std::vector<uint16_t> rgb(src.size());
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(2, 1, w, h, src.data(), rgb.data(), 6, 6), MP_SUCCESS);
    std::vector<uint16_t> glow(src.size());
    EXPECT_EQ(MP_MT_BlurRGB16GlowBufferKernelSize(2, 1, w, h, src.data(), glow.data(), 6, 6), MP_SUCCESS);
    for (int i = 0; i < w * h; ++i)
    {
        ASSERT_EQ(glow[i * 3], rgb[i * 3]);
        ASSERT_EQ(glow[i * 3 + 2], rgb[i * 3 + 2]);
    }
}

// A flat negative plane keeps its sign, and truncation may move it by up to 120. The block-based
// single member at size 2 and one pass must equal the multi-threaded one.
TEST_F(Blur, SignedPlanesKeepTheirSign)
{
    const int w = 7, h = 7;
    std::vector<int16_t> plane(w * h, -12000);
    std::vector<int16_t> out(plane.size());
    EXPECT_EQ(MP_MT_BlurShortBufferKernelSize(2, 1, w, h, plane.data(), out.data(), 2, 2), MP_SUCCESS);
    for (int16_t v : out)
        ASSERT_NEAR(v, -12000, 120);
    std::vector<int16_t> single(plane.size());
    EXPECT_EQ(MP_BlurShortBuffer(w, h, plane.data(), single.data(), 2, 2, block(2, 1).get()), MP_SUCCESS);
    EXPECT_EQ(single, out);
}

TEST_F(Blur, FloatBuffers)
{
    const int w = 9, h = 8;
    std::vector<float> rgb(w * h * 3, 0.25f), rgbOut(rgb.size());
    // Float sums do not truncate, so a flat 0.25 stays 0.25 within float error.
    EXPECT_EQ(MP_MT_BlurFloatBufferKernelSize(4, 2, w, h, rgb.data(), rgbOut.data(), 12, 12), MP_SUCCESS);
    for (float v : rgbOut)
        ASSERT_NEAR(v, 0.25f, 1e-5f);
    // One float per pixel: negative results of the vertical step become 0.
    std::vector<float> plane(w * h, -0.5f), planeOut(plane.size(), 9.0f);
    EXPECT_EQ(MP_BlurFloatBuffer(2, 1, w, h, plane.data(), planeOut.data(), 4, 4), MP_SUCCESS);
    EXPECT_EQ(planeOut, std::vector<float>(plane.size(), 0.0f));
    std::fill(plane.begin(), plane.end(), 0.5f);
    EXPECT_EQ(MP_BlurFloatBuffer(2, 1, w, h, plane.data(), planeOut.data(), 4, 4), MP_SUCCESS);
    for (float v : planeOut)
        ASSERT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(Blur, ArgumentsAndAllocationFailures)
{
    const int w = 6, h = 5;
    const auto src = noise16(w * h * 3);
    std::vector<uint16_t> dst(src.size(), 7);
    // A zero width or a negative height is rejected as having no resolution, and the resolution
    // check comes before the null work buffer is looked at.
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(3, 1, 0, h, src.data(), dst.data(), 6, 6),
              MP_BLUR_NORESOLUTION);
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSizeWithBuffer(3, 1, w, -1, src.data(), dst.data(), 6, 6, nullptr),
              MP_BLUR_NORESOLUTION);
    // A null work buffer with a valid size is reported as out of memory.
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSizeWithBuffer(3, 1, w, h, src.data(), dst.data(), 6, 6, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurRGB16BufferHorizontal(1, w, 0, src.data(), dst.data(), 0, 0), MP_BLUR_NORESOLUTION);
    EXPECT_EQ(MP_MT_BlurShortBufferKernelSizeWithBuffer(3, 1, w, h, nullptr, nullptr, 2, 2, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(3, 1, w, h, nullptr, nullptr, 2, 2, nullptr),
              MP_OUTOFMEMORY);

    // Work images and running sums are allocated before any band runs: a failure
    // leaves the destination as it was.
    MP_SetAllocHook(failingAlloc);
    std::vector<uint16_t> work(src.size());
    EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(3, 1, w, h, src.data(), dst.data(), 6, 6), MP_OUTOFMEMORY);
    EXPECT_EQ(
        MP_MT_BlurRGB16BufferKernelSizeWithBuffer(3, 1, w, h, src.data(), dst.data(), 6, 6, work.data()),
        MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurRGB16BufferVertical(1, w, h, src.data(), dst.data(), 0, 0), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurRGB16GlowBufferKernelSize(3, 1, w, h, src.data(), dst.data(), 6, 6), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(3, 1, w, h, src.data(), dst.data(), 2, 2,
                                                                work.data()),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_BlurUnsignedShortBuffer(w, h, src.data(), dst.data(), 2, 2, block(3, 1).get()),
              MP_OUTOFMEMORY);
    std::vector<float> f(w * h * 3);
    EXPECT_EQ(MP_MT_BlurFloatBufferKernelSize(3, 1, w, h, f.data(), f.data(), 12, 12), MP_OUTOFMEMORY);
    // None of the failing calls wrote to the destination, so it still holds the 7s it was filled
    // with.
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 7));
}

// Every output of a box against its window summed directly, over rows whose window
// reaches past one end, both ends or neither, with clamped and wrapped borders: the
// ends of a row are handled apart from its middle, and a radius near half the width
// leaves no middle at all.
TEST_F(Blur, BoxesMatchTheirWindowsSummedDirectly)
{
    auto mean = [](std::int32_t sum, int window) { return ((65536 / window) * (sum >> 8)) >> 8; };
    // One line of n samples `step` apart, its box of radius r into out.
    auto box = [&](const auto* in, auto* out, int n, std::ptrdiff_t step, int r, bool wrap)
    {
        for (int k = 0; k < n; ++k)
        {
            std::int32_t sum = 0;
            for (int i = k - r; i <= k + r; ++i)
            {
                const int at = wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1);
                sum += in[at * step];
            }
            out[k * step] = static_cast<std::remove_reference_t<decltype(out[0])>>(mean(sum, 2 * r + 1));
        }
    };
    struct Case
    {
        int w, r;
    };
    const int h = 3;
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{5, 2}, Case{5, 3}, Case{9, 4}, Case{9, 5}, Case{33, 1},
                         Case{33, 16}, Case{33, 17}, Case{33, 32}, Case{40, 60}})
    {
        const int r = std::min(c.r, c.w - 1);
        const auto src = noise16(static_cast<std::size_t>(c.w) * h * 3, c.w * 7 + c.r);
        std::vector<uint16_t> got(src.size()), want(src.size());
        EXPECT_EQ(MP_MT_BlurRGB16BufferHorizontal(c.r, c.w, h, src.data(), got.data(), 0, 0), MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int ch = 0; ch < 3; ++ch)
                box(src.data() + y * c.w * 3 + ch, want.data() + y * c.w * 3 + ch, c.w, 3, r, false);
        EXPECT_EQ(got, want) << c.w << " r " << c.r;

        // A signed plane wrapping both ways: rows, then columns of the rows' results.
        std::vector<int16_t> plane(static_cast<std::size_t>(c.w) * h), rows(plane.size()), both(plane.size());
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] = static_cast<int16_t>(src[i] - 32768);
        std::vector<int16_t> seamless(plane.size());
        EXPECT_EQ(MP_BlurShortBufferSeamless(c.w, h, plane.data(), seamless.data(), 2, 2, block(c.r, 1).get()),
                  MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            box(plane.data() + y * c.w, rows.data() + y * c.w, c.w, 1, r, true);
        for (int x = 0; x < c.w; ++x)
            box(rows.data() + x, both.data() + x, h, c.w, r, true);
        EXPECT_EQ(seamless, both) << c.w << " r " << c.r;
    }
}

// The blurs take the widest registers the processor has; the narrower ones give the
// same bytes.
TEST_F(Blur, RegisterWidthDoesNotChangeResults)
{
    if (!MP_cpuHasAvx512()) GTEST_SKIP() << "no sixteen-lane registers here to compare with";
    const int w = 53, h = 29;
    const auto src = noise16(static_cast<std::size_t>(w) * h * 3, 4242);
    std::vector<float> f(src.begin(), src.end());
    auto runAll = [&]
    {
        std::vector<uint16_t> a(src.size()), b(src.size()), c(src.size());
        std::vector<float> g(f.size()), plane(f.size() / 3), p(plane.size());
        for (std::size_t i = 0; i < plane.size(); ++i)
            plane[i] = f[3 * i] / 65535.0f - 0.3f;
        EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(9, 3, w, h, src.data(), a.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(MP_MT_BlurRGB16GlowBufferKernelSize(10, 5, w, h, src.data(), b.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(7, 2, w, h * 3, src.data(), c.data(), 2, 2),
                  MP_SUCCESS);
        EXPECT_EQ(MP_MT_BlurFloatBufferKernelSize(15, 5, w, h, f.data(), g.data(), 12, 12), MP_SUCCESS);
        EXPECT_EQ(MP_MT_BlurFloatPlane(9, 3, w, h, plane.data(), p.data()), MP_SUCCESS);
        std::vector<uint16_t> bytes(a);
        bytes.insert(bytes.end(), b.begin(), b.end());
        bytes.insert(bytes.end(), c.begin(), c.end());
        const std::size_t at = bytes.size();
        bytes.resize(at + (g.size() + p.size()) * 2);
        std::memcpy(bytes.data() + at, g.data(), g.size() * sizeof(float));
        std::memcpy(bytes.data() + at + g.size() * 2, p.data(), p.size() * sizeof(float));
        return bytes;
    };
    const auto sixteen = runAll();
    MP_setAvx512Allowed(false);
    const auto eight = runAll();
    MP_setAvx512Allowed(true);
    EXPECT_EQ(eight, sixteen);
}

// Bands cut rows and columns; every line is filtered alike whatever the cut, also
// when there are fewer rows or columns than bands.
TEST_F(Blur, ThreadCountDoesNotChangeResults)
{
    struct Size
    {
        int w, h;
    };
    for (const Size s : {Size{31, 23}, Size{40, 3}, Size{2, 30}, Size{1, 1}})
    {
        const auto src = noise16(static_cast<std::size_t>(s.w) * s.h * 3, s.w * 100 + s.h);
        auto runAll = [&]
        {
            std::vector<std::vector<uint16_t>> out;
            std::vector<uint16_t> a(src.size()), b(src.size()), c(src.size()), d(src.size()), e(src.size());
            EXPECT_EQ(MP_MT_BlurRGB16BufferKernelSize(9, 3, s.w, s.h, src.data(), a.data(), 6, 6),
                      MP_SUCCESS);
            EXPECT_EQ(MP_MT_BlurRGB16GlowBufferKernelSize(6, 2, s.w, s.h, src.data(), b.data(), 6, 6),
                      MP_SUCCESS);
            EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(7, 2, s.w, s.h * 3, src.data(), c.data(), 2, 2),
                      MP_SUCCESS);
            EXPECT_EQ(MP_MT_BlurShortBufferKernelSize(5, 1, s.w, s.h * 3,
                                                      reinterpret_cast<const int16_t*>(src.data()),
                                                      reinterpret_cast<int16_t*>(d.data()), 2, 2),
                      MP_SUCCESS);
            EXPECT_EQ(MP_MT_BlurRGB16BufferVertical(4, s.w, s.h, src.data(), e.data(), 0, 0), MP_SUCCESS);
            std::vector<float> f(src.begin(), src.end()), g(f.size());
            EXPECT_EQ(MP_MT_BlurFloatBufferKernelSize(6, 2, s.w, s.h, f.data(), g.data(), 12, 12),
                      MP_SUCCESS);
            // One float per pixel on the band threads, against the single-threaded member.
            std::vector<float> plane(f.size() / 3), single(plane.size()), threaded(plane.size());
            for (std::size_t i = 0; i < plane.size(); ++i)
                plane[i] = f[3 * i] / 65535.0f - 0.3f;
            EXPECT_EQ(MP_BlurFloatBuffer(9, 3, s.w, s.h, plane.data(), single.data(), 4, 4), MP_SUCCESS);
            EXPECT_EQ(MP_MT_BlurFloatPlane(9, 3, s.w, s.h, plane.data(), threaded.data()), MP_SUCCESS);
            EXPECT_EQ(std::memcmp(single.data(), threaded.data(), single.size() * sizeof(float)), 0);
            // The float results bit for bit.
            std::vector<uint16_t> gf((g.size() + threaded.size()) * 2);
            std::memcpy(gf.data(), g.data(), g.size() * sizeof(float));
            std::memcpy(gf.data() + g.size() * 2, threaded.data(), threaded.size() * sizeof(float));
            return std::vector<std::vector<uint16_t>>{a, b, c, d, e, gf};
        };
        MP_thread_count = 1;
        const auto single = runAll();
        for (int threads : {2, 5, 16})
        {
            MP_thread_count = threads;
            MP_jobs_per_thread = threads == 5 ? 2 : 1;
            EXPECT_EQ(runAll(), single) << s.w << "x" << s.h << " threads " << threads;
        }
    }
}

// Windows of more than 32767 samples overflow 32-bit sums; they are summed wider.
TEST_F(Blur, VeryWideWindows)
{
    // Radius 16400 gives a window of 32801. Here 32801 x 65535 = 2149613535, which is more than a
    // signed 32-bit sum can hold. The expected value is (1 x (2149613535 >> 8)) >> 8 = 8396927 >>
    // 8 = 32800, because 65536 / 32801 truncates to 1.
    const int w = 16500, r = 16400;
    const auto row = uniform16(w * 3, 65535);
    std::vector<uint16_t> out(row.size());
    EXPECT_EQ(MP_MT_BlurRGB16BufferHorizontal(r, w, 1, row.data(), out.data(), 0, 0), MP_SUCCESS);
    const std::int64_t window = 2 * r + 1;
    EXPECT_EQ(
        out, uniform16(row.size(), static_cast<uint16_t>(((65536 / window) * ((window * 65535) >> 8)) >> 8)));
}

namespace
{
// A picture of a case of the in-place streaming tests.
struct SStreamCase
{
    int w, h, size, passes, threads;
};

// blur(size, passes, w, h, image) in place streams every row through its passes: on each case's
// noise picture of `channels` samples a pixel, on its thread count, the bytes of the passes one
// after the other (MP_setBlurStreamedPasses(false)); then check(streamed, source).
template <class Blur, class Check>
void expectStreamedAsPassesOneByOne(std::span<const SStreamCase> cases, int channels, Blur&& blur, Check&& check)
{
    for (const SStreamCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", size " << c.size << ", passes " << c.passes
                                        << ", threads " << c.threads);
        MP_thread_count = c.threads;
        const auto src =
            noise16(static_cast<std::size_t>(c.w) * c.h * channels, c.w * (channels == 3 ? 7 : 5) + c.h);
        std::vector<uint16_t> streamed = src, oneByOne = src;
        EXPECT_EQ(blur(c.size, c.passes, c.w, c.h, streamed.data()), MP_SUCCESS);
        MP_setBlurStreamedPasses(false);
        const int plain = blur(c.size, c.passes, c.w, c.h, oneByOne.data());
        MP_setBlurStreamedPasses(true);
        EXPECT_EQ(plain, MP_SUCCESS);
        EXPECT_NE(streamed, src);
        EXPECT_EQ(streamed, oneByOne);
        check(streamed, src);
    }
}
} // namespace

// In place, the plane blur streams every row through its passes as the glow blur does, with the
// radii it spreads the size over (unequal where the size is odd): on pictures of many bands, of
// bands shorter than the passes reach and of one band, with passes of no radius and radii clamped
// to the width (which take the passes one by one), on one thread and several, the bytes of the
// passes one after the other.
TEST_F(Blur, InPlacePlanePassesStreamAsThePassesOneAfterTheOther)
{
    const SStreamCase cases[] = {
        {37, 23, 10, 2, 1}, {37, 23, 11, 2, 3}, {200, 151, 25, 3, 4}, {64, 9, 15, 2, 3}, {5, 40, 50, 2, 2},
        {120, 301, 3, 1, 8}, {90, 70, 1, 2, 3},  {300, 260, 9, 4, 16}, {2, 50, 3, 2, 4},
    };
    expectStreamedAsPassesOneByOne(
        cases, 1,
        [](int size, int passes, int w, int h, uint16_t* image)
        { return MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, w, h, image, image, 2, 2); },
        [](const std::vector<uint16_t>&, const std::vector<uint16_t>&) {});
}

// In place, the glow blur streams every row through all its passes band by band: on pictures of
// many bands, of bands shorter than the passes reach and of one band, with radii clamped to the
// width and one pass, on one thread and several, it gives the passes one after the other byte
// for byte, and sample 1 keeps its value.
TEST_F(Blur, InPlaceGlowPassesStreamAsThePassesOneAfterTheOther)
{
    const SStreamCase cases[] = {
        {37, 23, 10, 5, 1}, {37, 23, 10, 5, 3}, {200, 151, 25, 5, 4}, {64, 9, 15, 5, 3},
        {5, 40, 50, 5, 2},  {120, 301, 3, 1, 8}, {90, 70, 12, 2, 3},  {300, 260, 10, 5, 16},
    };
    expectStreamedAsPassesOneByOne(
        cases, 3,
        [](int size, int passes, int w, int h, uint16_t* image)
        { return MP_MT_BlurRGB16GlowBufferKernelSize(size, passes, w, h, image, image, 6, 6); },
        [](const std::vector<uint16_t>& streamed, const std::vector<uint16_t>& src)
        {
            for (std::size_t i = 1; i < src.size(); i += 3)
                ASSERT_EQ(streamed[i], src[i]);
        });
}

namespace
{
// Counts the engine allocations and refuses the one of index `refused` (none while it is
// negative), from its making to its end.
class CRefusedAllocation
{
public:
    explicit CRefusedAllocation(int refused)
    {
        s_made = 0;
        s_refused = refused;
        MP_SetAllocHook(&alloc);
    }
    ~CRefusedAllocation()
    {
        MP_SetAllocHook(nullptr);
        s_refused = -1;
    }
    CRefusedAllocation(const CRefusedAllocation&) = delete;
    CRefusedAllocation& operator=(const CRefusedAllocation&) = delete;
    static int made() { return s_made.load(); }

private:
    static void* alloc(std::size_t bytes) { return s_made.fetch_add(1) == s_refused.load() ? nullptr : std::malloc(bytes); }
    static inline std::atomic<int> s_made{0};
    static inline std::atomic<int> s_refused{-1};
};

// blur(size, passes, w, h, image) in place on each case's noise picture of `channels` samples a
// pixel, on its thread count with two bands a thread: each of its engine allocations refused in
// turn gives MP_OUTOFMEMORY and the picture as it was, byte for byte.
template <class Blur>
void expectRefusalsLeaveThePicture(std::span<const SStreamCase> cases, int channels, Blur&& blur)
{
    for (const SStreamCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", size " << c.size << ", passes " << c.passes
                                        << ", threads " << c.threads);
        MP_thread_count = c.threads;
        MP_jobs_per_thread = 2;
        const auto src = noise16(static_cast<std::size_t>(c.w) * c.h * channels, c.w * 3 + c.h);
        std::vector<uint16_t> blurred = src;
        int allocations = 0;
        {
            const CRefusedAllocation none(-1);
            ASSERT_EQ(blur(c.size, c.passes, c.w, c.h, blurred.data()), MP_SUCCESS);
            allocations = CRefusedAllocation::made();
        }
        EXPECT_NE(blurred, src);
        // A ring, an output row and column sums for every pass of a band at least.
        EXPECT_GE(allocations, 3 * c.passes);
        for (int k = 0; k < allocations; ++k)
        {
            std::vector<uint16_t> image = src;
            const CRefusedAllocation refused(k);
            EXPECT_EQ(blur(c.size, c.passes, c.w, c.h, image.data()), MP_OUTOFMEMORY) << "allocation " << k;
            EXPECT_GT(CRefusedAllocation::made(), k);
            EXPECT_EQ(image, src) << "written after allocation " << k << " was refused";
        }
    }
}
} // namespace

// The streamed passes in place take every band's buffers before any band writes, from the engine
// allocator: each refused in turn leaves the picture untouched, for the glow blur and the plane
// blur, on pictures of several bands on several threads and on one thread, and of one band.
TEST_F(Blur, InPlaceStreamedPassesRefusedLeaveThePictureUntouched)
{
    const SStreamCase glowCases[] = {{120, 240, 10, 5, 4}, {64, 200, 6, 2, 1}, {37, 23, 10, 5, 1}};
    expectRefusalsLeaveThePicture(glowCases, 3,
                                  [](int size, int passes, int w, int h, uint16_t* image)
                                  { return MP_MT_BlurRGB16GlowBufferKernelSize(size, passes, w, h, image, image, 6, 6); });
    const SStreamCase planeCases[] = {{90, 200, 9, 3, 4}, {37, 23, 11, 2, 1}};
    expectRefusalsLeaveThePicture(planeCases, 1,
                                  [](int size, int passes, int w, int h, uint16_t* image)
                                  { return MP_MT_BlurUnsignedShortBufferKernelSize(size, passes, w, h, image, image, 2, 2); });
}
