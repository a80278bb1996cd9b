#pragma once
// Rows and pictures the tests of the tone family share: slider rows, six-knot curves, a
// layer row, uniform pictures and a run by name at three threads.

#include "operator_testing.h"

#include <initializer_list>

namespace tone_testing
{
using operator_testing::Image;

// Entry 0 of rows 0, 1, 2 ... in order.
inline void sliders(MP_Params& p, std::initializer_list<float> values)
{
    int r = 0;
    for (float v : values)
        p.p[r++][0] = v;
}

using operator_testing::setControls;

// A six-knot curve at x = 0, 0.2 ... 1 with the given heights.
inline void spline(MP_Params& p, int row, std::initializer_list<float> y)
{
    int k = 0;
    for (float v : y)
    {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = v;
        ++k;
    }
}

inline void layer(MP_Params& p, int row, float type, float opacity)
{
    p.p[row][0] = type;
    p.p[row][1] = opacity;
}

inline Image uniform(int w, int h, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i] = r, img[i + 1] = g, img[i + 2] = b;
    return img;
}

inline operator_testing::SRun runWith(const char* name, const Image& src, int w, int h,
                                      const operator_testing::Setup& setup, int threads = 3)
{
    return operator_testing::run(name, nullptr, src, w, h, *operator_testing::blockFor(name, setup), threads, false);
}
} // namespace tone_testing
