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
template <typename T, int Stride, unsigned Mask>
struct Layout
{
    using Sample = T;
    static constexpr int stride = Stride;
    static constexpr bool uses(int c) { return ((Mask >> c) & 1u) != 0; }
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
    int64_t m;
    template <typename T>
    T operator()(int64_t s) const
    {
        return static_cast<T>((m * (s >> 8)) >> 8);
    }
};

// Outputs of the float blurs: the sum times a factor, optionally not below 0.
struct FloatScale
{
    float k;
    bool clampBelowZero;
    template <typename T>
    T operator()(float s) const
    {
        const float v = s * k;
        return clampBelowZero && v < 0.0f ? 0.0f : v;
    }
};

// The plain window sum.
struct PlainSum
{
    template <typename T>
    T operator()(float s) const
    {
        return s;
    }
};

template <Border B>
inline int position(int i, int n)
{
    if constexpr (B == Border::Clamp)
        return i < 0 ? 0 : (i > n - 1 ? n - 1 : i);
    else
    {
        const int m = i % n;
        return m < 0 ? m + n : m;
    }
}

// The sum before the first output: positions -r .. r - 1.
template <Border B, typename Sum, typename Load>
inline Sum initialSum(int n, int r, Load load)
{
    Sum s = 0;
    if constexpr (B == Border::Clamp)
    {
        s = static_cast<Sum>(r) * static_cast<Sum>(load(0));
        for (int i = 0; i < r; ++i)
            s += static_cast<Sum>(load(position<B>(i, n)));
    }
    else
    {
        for (int i = -r; i < r; ++i)
            s += static_cast<Sum>(load(position<B>(i, n)));
    }
    return s;
}

// Filters one line: load(i) reads position i, store(k, sum) writes output k.
// Requires r <= n - 1 (the radius is clamped below the row length by every caller),
// so each position needs at most one wrap.
template <Border B, Window W, typename Sum, typename Load, typename Store>
inline void filterLine(int n, int r, Load load, Store store)
{
    Sum s = initialSum<B, Sum>(n, r, load);
    for (int k = 0; k < n; ++k)
    {
        int add = k + r;
        int sub = k - r;
        if constexpr (B == Border::Clamp)
        {
            add = add > n - 1 ? n - 1 : add;
            sub = sub < 0 ? 0 : sub;
        }
        else
        {
            add = add >= n ? add - n : add;
            sub = sub < 0 ? sub + n : sub;
        }
        s += static_cast<Sum>(load(add));
        if constexpr (W == Window::Odd)
        {
            store(k, s);
            s -= static_cast<Sum>(load(sub));
        }
        else
        {
            s -= static_cast<Sum>(load(sub));
            store(k, s);
        }
    }
}

// Horizontal step over rows [y0, y1) of an image `width` pixels wide.
template <typename L, Border B, Window W, typename Sum, typename Out>
void horizontalRows(const typename L::Sample* in, typename L::Sample* out, int width, int y0, int y1, int r,
                    Out outFn)
{
    using T = typename L::Sample;
    const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(width) * L::stride;
    for (int y = y0; y < y1; ++y)
    {
        const T* src = in + y * rowLength;
        T* dst = out + y * rowLength;
        for (int c = 0; c < L::stride; ++c)
        {
            if (!L::uses(c))
                continue;
            filterLine<B, W, Sum>(
                width, r, [&](int i) { return src[static_cast<std::ptrdiff_t>(i) * L::stride + c]; },
                [&](int k, Sum s) { dst[static_cast<std::ptrdiff_t>(k) * L::stride + c] = outFn.template operator()<T>(s); });
        }
    }
}

// Vertical step over columns [x0, x1), all rows, with one running sum per
// column and channel kept in `sums` (at least (x1 - x0) x stride entries).
template <typename L, Border B, Window W, typename Sum, typename Out>
void verticalColumns(const typename L::Sample* in, typename L::Sample* out, int width, int height, int x0, int x1,
                     int r, Sum* sums, Out outFn)
{
    using T = typename L::Sample;
    constexpr int S = L::stride;
    const std::ptrdiff_t rowLength = static_cast<std::ptrdiff_t>(width) * S;
    const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(x0) * S;
    const int pixels = x1 - x0;
    if (pixels <= 0)
        return;
    auto row = [&](int y) { return in + y * rowLength + first; };
    // Applies f(sumIndex, sampleIndex) to every used channel of the band's pixels.
    auto forEach = [&](auto&& f) {
        for (int px = 0; px < pixels; ++px)
            for (int c = 0; c < S; ++c)
                if (L::uses(c))
                    f(static_cast<std::ptrdiff_t>(px) * S + c);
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
        forEach([&](std::ptrdiff_t i) {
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

inline int bandCount() { return MP_jobs_per_thread * MP_thread_count; }

// One image's blur steps. Threaded steps cut rows (horizontal) or columns
// (vertical) into bands; every line is filtered the same way whatever the bands,
// so threaded and single-threaded results are identical.
template <typename L, Border B>
class Blur
{
public:
    using T = typename L::Sample;
    using Sum = std::conditional_t<std::is_floating_point_v<T>, float, std::int64_t>;

    Blur(int width, int height, bool threaded) : m_width(width), m_height(height), m_threaded(threaded) {}

    // The running column sums of the vertical step, allocated before any band runs.
    bool allocate()
    {
        return m_sums.allocate(static_cast<std::int64_t>(m_width) * L::stride);
    }

    template <Window W = Window::Odd, typename Out>
    void horizontal(const T* in, T* out, int r, Out outFn) const
    {
        MP_runBands(m_height, m_threaded ? bandCount() : 1, [&](int y0, int y1) {
            horizontalRows<L, B, W, Sum>(in, out, m_width, y0, y1, r, outFn);
        });
    }

    template <Window W = Window::Odd, typename Out>
    void vertical(const T* in, T* out, int r, Out outFn) const
    {
        Sum* sums = m_sums.get();
        MP_runBands(m_width, m_threaded ? bandCount() : 1, [&](int x0, int x1) {
            verticalColumns<L, B, W, Sum>(in, out, m_width, m_height, x0, x1, r,
                                          sums + static_cast<std::ptrdiff_t>(x0) * L::stride, outFn);
        });
    }

    // One integer pass of radius r (clamped below the width), in -> work -> out.
    // An even window needs at least one sample each side, even in a one-pixel row.
    template <Window W = Window::Odd>
    void integerPass(const T* in, T* out, T* work, int r) const
    {
        r = clampRadius(r);
        if constexpr (W == Window::Even)
            r = r < 1 ? 1 : r;
        const FixedPointMean mean{65536 / (W == Window::Odd ? 2 * r + 1 : 2 * r)};
        horizontal<W>(in, work, r, mean);
        vertical<W>(work, out, r, mean);
    }

    int clampRadius(int r) const { return r > m_width - 1 ? m_width - 1 : r; }

private:
    int m_width;
    int m_height;
    bool m_threaded;
    MP_WorkBuffer<Sum> m_sums;
};

} // namespace MP_BoxFilter
