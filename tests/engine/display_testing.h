#pragma once
// Fixtures of the display renderer tests: thread-count switching, synthetic images and
// ARGB channel access.

#include "engine/MP_Settings.h"
#include "engine/MP_State.h"
#include "operator_testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace display_testing
{
// 16-bit RGB samples as the engine holds them, and 32-bit ARGB pixels as the display shows them.
using DisplayImage = std::vector<uint16_t>;
using DisplayPixels = std::vector<uint32_t>;

// Restores the band thread count, the view colours, the luminance weights and the gamma.
class DisplayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_threads = MP_thread_count;
        m_jobs = MP_jobs_per_thread;
        MP_UI_GetLuminanceWeights(&m_weights[0], &m_weights[1], &m_weights[2]);
        m_gamma = MP_UI_GetGamma();
        m_background = MP_UI_GetViewBackgroundColor();
        MP_thread_count = 4;
        MP_jobs_per_thread = 1;
        MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
        MP_UI_SetViewBackgroundColor(0x2E2E2E);
        MP_UI_SetViewCurveColor(0x8F8F8F);
    }
    void TearDown() override
    {
        MP_thread_count = m_threads;
        MP_jobs_per_thread = m_jobs;
        MP_UI_SetLuminanceWeights(m_weights[0], m_weights[1], m_weights[2]);
        MP_UI_SetGamma(m_gamma);
        MP_UI_SetViewBackgroundColor(m_background);
        MP_UI_SetViewCurveColor(0x8F8F8F);
        MP_UI_SetCalculationActive(0);
        MP_SetAllocHook(nullptr);
    }

    // Runs render once with one band thread and once with each of the other counts
    // and expects the same buffer every time.
    template <typename Buffer>
    void expectThreadIndependent(const std::function<Buffer()>& render,
                                 std::initializer_list<int> counts = {3, 7, 16})
    {
        MP_thread_count = 1;
        const Buffer reference = render();
        for (int t : counts)
        {
            MP_thread_count = t;
            EXPECT_EQ(render(), reference) << t << " threads";
        }
    }

private:
    int m_threads = 1;
    int m_jobs = 1;
    float m_weights[3] = {};
    float m_gamma = 2.2f;
    int m_background = 0x2E2E2E;
};

// A deterministic pseudo-random 16-bit RGB image.
inline std::vector<uint16_t> noiseImage(int width, int height, uint32_t seed = 99)
{
    std::vector<uint16_t> v(static_cast<std::size_t>(width) * height * 3);
    for (auto& s : v)
    {
        seed = seed * 1664525u + 1013904223u;
        s = static_cast<uint16_t>(seed >> 16);
    }
    return v;
}

// A 16-bit RGB image of one colour.
using operator_testing::flatImage;

inline int alphaOf(uint32_t p)
{
    return static_cast<int>(p >> 24);
}
inline int redOf(uint32_t p)
{
    return static_cast<int>((p >> 16) & 0xFF);
}
inline int greenOf(uint32_t p)
{
    return static_cast<int>((p >> 8) & 0xFF);
}
inline int blueOf(uint32_t p)
{
    return static_cast<int>(p & 0xFF);
}
inline uint32_t argb(int r, int g, int b, int a = 255)
{
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
           (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

} // namespace display_testing
