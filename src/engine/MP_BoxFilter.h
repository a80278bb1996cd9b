#pragma once
// Running-sum box filters along rows and columns, shared by the engine's blurs.
// Internal to the engine.
//
// One output k of a line of n samples is the window sum of positions k - r .. k + r
// (odd window, 2r + 1 samples) or k - r + 1 .. k + r (even window, 2r samples),
// positions outside the line being clamped to its ends or wrapped around. The sum
// is kept running, so the cost per sample does not depend on the radius.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/MP_BandRunner.h"
#include "engine/MP_Simd8.h"
#include "engine/MP_State.h"
#include "engine/MP_WorkBuffer.h"

namespace MP_BoxFilter
{

enum class Border
{
    Clamp,
    Wrap
};

enum class Window
{
    Odd, // 2r + 1 samples centred on the output
    Even // 2r samples, shifted half a sample toward higher positions
};

// Sample layout: Stride samples per pixel, of which the channels in Mask
// (bit c for sample c) are filtered; the others are neither read nor written.
template <typename T, int Stride, unsigned Mask> struct Layout
{
    using Sample = T;
    static constexpr int stride = Stride;
    static constexpr bool uses(int c) { return ((Mask >> c) & 1u) != 0; }
    static constexpr bool allUsed = Mask == (1u << Stride) - 1u;
};

using RGB16 = Layout<uint16_t, 3, 0b111u>;
using Glow16 = Layout<uint16_t, 3, 0b101u>; // samples 0 and 2 of RGB16
using Plane16 = Layout<uint16_t, 1, 1u>;
using SignedPlane16 = Layout<int16_t, 1, 1u>;
using Float3 = Layout<float, 3, 0b111u>;
using Float1 = Layout<float, 1, 1u>;

// Outputs of the integer blurs: the window sum times the 16-bit reciprocal of the
// window, pre-shifted by 8 bits so that the product stays within 32 bits.
struct FixedPointMean
{
    int32_t m;
    template <typename T, typename Sum> T operator()(Sum s) const
    {
        // m x (s >> 8) stays within 32 bits: |s >> 8| <= window x 256.
        return static_cast<T>((m * static_cast<int32_t>(s >> 8)) >> 8);
    }
};

// Outputs of the float blurs: the sum times a factor, optionally not below 0.
struct FloatScale
{
    float k;
    bool clampBelowZero;
    template <typename T> T operator()(float s) const
    {
        const float v = s * k;
        return clampBelowZero && v < 0.0f ? 0.0f : v;
    }
};

// The plain window sum.
struct PlainSum
{
    template <typename T> T operator()(float s) const { return s; }
};

template <Border B> inline int position(int i, int n)
{
    if constexpr (B == Border::Clamp)
        return i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
    else
    {
        const int m = i % n;
        return m < 0 ? m + n : m;
    }
}

// Filters rows [y0, y1) of an image `width` pixels wide, all used channels of a
// pixel at once. Output k is the window sum around position k (see Window).
// Requires r <= width - 1 (callers clamp the radius below the row length), so each
// position needs at most one wrap.
template <typename L, Border B, Window W, typename Sum, typename Out>
void horizontalRows(const typename L::Sample* in, typename L::Sample* out, int width, int y0, int y1, int r,
                    Out outFn)
{
    using T = typename L::Sample;
    constexpr int S = L::stride;
    const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(width) * S;
    for (int y = y0; y < y1; ++y)
    {
        const T* src = in + y * rowLength;
        T* dst = out + y * rowLength;
        Sum sum[S];
        // The sums before the first output: positions -r .. r - 1.
        for (int c = 0; c < S; ++c)
        {
            if (!L::uses(c)) continue;
            if constexpr (B == Border::Clamp)
            {
                sum[c] = static_cast<Sum>(r) * static_cast<Sum>(src[c]);
                for (int i = 0; i < r; ++i)
                    sum[c] += static_cast<Sum>(src[static_cast<std::ptrdiff_t>(i) * S + c]);
            }
            else
            {
                sum[c] = 0;
                for (int i = -r; i < r; ++i)
                    sum[c] +=
                        static_cast<Sum>(src[static_cast<std::ptrdiff_t>(position<B>(i, width)) * S + c]);
            }
        }
        // Output k: the sample `add` enters the window, the sample `sub` leaves it.
        auto step = [&](int k, int add, int sub)
        {
            const T* pa = src + static_cast<std::ptrdiff_t>(add) * S;
            const T* ps = src + static_cast<std::ptrdiff_t>(sub) * S;
            T* pd = dst + static_cast<std::ptrdiff_t>(k) * S;
            for (int c = 0; c < S; ++c)
            {
                if (!L::uses(c)) continue;
                sum[c] += static_cast<Sum>(pa[c]);
                if constexpr (W == Window::Odd)
                {
                    pd[c] = outFn.template operator()<T>(sum[c]);
                    sum[c] -= static_cast<Sum>(ps[c]);
                }
                else
                {
                    sum[c] -= static_cast<Sum>(ps[c]);
                    pd[c] = outFn.template operator()<T>(sum[c]);
                }
            }
        };
        // Near the ends the window's positions leave the row; between them no position
        // needs a border test.
        auto edge = [&](int k)
        {
            int add = k + r;
            int sub = k - r;
            if constexpr (B == Border::Clamp)
            {
                add = add > width - 1 ? width - 1 : add;
                sub = sub < 0 ? 0 : sub;
            }
            else
            {
                add = add >= width ? add - width : add;
                sub = sub < 0 ? sub + width : sub;
            }
            step(k, add, sub);
        };
        const int inner0 = r < width ? r : width;
        const int inner1 = width - r > inner0 ? width - r : inner0;
        for (int k = 0; k < inner0; ++k)
            edge(k);
        for (int k = inner0; k < inner1; ++k)
            step(k, k + r, k - r);
        for (int k = inner1; k < width; ++k)
            edge(k);
    }
}

// Vertical step over columns [x0, x1), all rows, with one running sum per
// column and channel kept in `sums` (at least (x1 - x0) x stride entries).
template <typename L, Border B, Window W, typename Sum, typename Out>
void verticalColumns(const typename L::Sample* in, typename L::Sample* out, int width, int height, int x0,
                     int x1, int r, Sum* sums, Out outFn)
{
    using T = typename L::Sample;
    constexpr int S = L::stride;
    const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(width) * S;
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(x0) * S;
    const int pixels = x1 - x0;
    if (pixels <= 0) return;
    auto row = [&](int y) { return in + y * rowLength + first; };
    // Applies f(index) to every used channel of the band's pixels; with every
    // channel used the indices are contiguous, which lets the loop vectorise.
    auto forEach = [&](auto&& f)
    {
        if constexpr (L::allUsed)
        {
            const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(pixels) * S;
            for (std::ptrdiff_t i = 0; i < count; ++i)
                f(i);
        }
        else
        {
            for (int px = 0; px < pixels; ++px)
                for (int c = 0; c < S; ++c)
                    if (L::uses(c)) f(static_cast<std::ptrdiff_t>(px) * S + c);
        }
    };
    // The sums before the first row: rows -r .. r - 1.
    if constexpr (B == Border::Clamp)
    {
        const T* top = row(0);
        forEach([&](std::ptrdiff_t i) { sums[i] = static_cast<Sum>(r) * static_cast<Sum>(top[i]); });
        for (int j = 0; j < r; ++j)
        {
            const T* p = row(position<B>(j, height));
            forEach([&](std::ptrdiff_t i) { sums[i] += static_cast<Sum>(p[i]); });
        }
    }
    else
    {
        forEach([&](std::ptrdiff_t i) { sums[i] = 0; });
        for (int j = -r; j < r; ++j)
        {
            const T* p = row(position<B>(j, height));
            forEach([&](std::ptrdiff_t i) { sums[i] += static_cast<Sum>(p[i]); });
        }
    }
    for (int y = 0; y < height; ++y)
    {
        const T* add = row(position<B>(y + r, height));
        const T* sub = row(position<B>(y - r, height));
        T* dst = out + y * rowLength + first;
        forEach(
            [&](std::ptrdiff_t i)
            {
                Sum s = sums[i] + static_cast<Sum>(add[i]);
                if constexpr (W == Window::Odd)
                {
                    dst[i] = outFn.template operator()<T>(s);
                    s -= static_cast<Sum>(sub[i]);
                }
                else
                {
                    s -= static_cast<Sum>(sub[i]);
                    dst[i] = outFn.template operator()<T>(s);
                }
                sums[i] = s;
            });
    }
}

inline int bandCount()
{
    return MP_jobs_per_thread * MP_thread_count;
}

// One image's blur steps. Threaded steps cut rows (horizontal) or columns
// (vertical) into bands; every line is filtered the same way whatever the bands
// and registers, so threaded and single-threaded results are identical.
template <typename L, Border B> class Blur
{
public:
    using T = typename L::Sample;
    static constexpr bool kFloat = std::is_floating_point_v<T>;

    Blur(int width, int height, bool threaded) : m_width(width), m_height(height), m_threaded(threaded) {}

    // The running column sums of the vertical step, allocated before any band runs.
    bool allocate() { return m_sums.allocate(static_cast<std::int64_t>(m_width) * L::stride); }

    template <Window W = Window::Odd, typename Out>
    void horizontal(const T* in, T* out, int r, Out outFn) const
    {
        withSum(r,
                [&](auto zero)
                {
                    using Sum = decltype(zero);
                    MP_runBands(m_height, m_threaded ? bandCount() : 1,
                                [&](int y0, int y1)
                                {
                                    MP_wideCall(
                                        m_sixteen, m_eight, [&](int a, int b)
                                        { horizontalRows<L, B, W, Sum>(in, out, m_width, a, b, r, outFn); },
                                        y0, y1);
                                });
                });
    }

    template <Window W = Window::Odd, typename Out> void vertical(const T* in, T* out, int r, Out outFn) const
    {
        withSum(r,
                [&](auto zero)
                {
                    using Sum = decltype(zero);
                    // The block holds 64-bit entries; narrower sums use its start.
                    Sum* sums = reinterpret_cast<Sum*>(m_sums.get());
                    MP_runBands(m_width, m_threaded ? bandCount() : 1,
                                [&](int x0, int x1)
                                {
                                    MP_wideCall(
                                        m_sixteen, m_eight,
                                        [&](int a, int b)
                                        {
                                            verticalColumns<L, B, W, Sum>(
                                                in, out, m_width, m_height, a, b, r,
                                                sums + static_cast<std::ptrdiff_t>(a) * L::stride, outFn);
                                        },
                                        x0, x1);
                                });
                });
    }

    // One integer pass of radius r (clamped below the width), in -> work -> out.
    // An even window needs at least one sample each side, even in a one-pixel row.
    template <Window W = Window::Odd> void integerPass(const T* in, T* out, T* work, int r) const
    {
        r = clampRadius(r);
        if constexpr (W == Window::Even) r = r < 1 ? 1 : r;
        const FixedPointMean mean{65536 / (W == Window::Odd ? 2 * r + 1 : 2 * r)};
        horizontal<W>(in, work, r, mean);
        vertical<W>(work, out, r, mean);
    }

    int clampRadius(int r) const { return r > m_width - 1 ? m_width - 1 : r; }

private:
    // Integer window sums of 16-bit samples fit 32 bits up to a window of 32767;
    // wider windows (very wide images) sum in 64 bits. The results are the same.
    template <typename F> static void withSum(int r, F&& f)
    {
        if constexpr (kFloat)
            f(0.0f);
        else if (2 * static_cast<std::int64_t>(r) + 1 < 32768)
            f(std::int32_t{0});
        else
            f(std::int64_t{0});
    }

    int m_width;
    int m_height;
    bool m_threaded;
    // Each band compiled for the widest registers the processor has (MP_wideCall).
    bool m_sixteen = MP_cpuHasAvx512();
    bool m_eight = MP_cpuHasAvx2();
    MP_WorkBuffer<std::conditional_t<kFloat, float, std::int64_t>> m_sums;
};

} // namespace MP_BoxFilter
