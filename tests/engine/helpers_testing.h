#pragma once
// Small fixtures shared by the tests of the engine's spline, sampler, resampling,
// blur, lookup-table, mask and band-callback helpers.

#include "engine/MP_Params.h"
#include "engine/MP_Settings.h"
#include "engine/MP_State.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace helpers_testing
{

// Sets the band thread count (and jobs per thread) for one test and restores the
// engine settings the helpers read.
class EngineState : public testing::Test
{
protected:
    void SetUp() override
    {
        m_threads = MP_thread_count;
        m_jobs = MP_jobs_per_thread;
        MP_thread_count = 4;
        MP_jobs_per_thread = 1;
    }
    void TearDown() override
    {
        MP_thread_count = m_threads;
        MP_jobs_per_thread = m_jobs;
        MP_SetAllocHook(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetOptionFlags(0);
    }

private:
    int m_threads = 1;
    int m_jobs = 1;
};

// A deterministic pseudo-random sample sequence.
inline std::vector<uint16_t> noise16(std::size_t count, uint32_t seed = 12345)
{
    std::vector<uint16_t> v(count);
    for (auto& s : v)
    {
        seed = seed * 1664525u + 1013904223u;
        s = static_cast<uint16_t>(seed >> 16);
    }
    return v;
}

inline std::vector<uint16_t> uniform16(std::size_t count, uint16_t value)
{
    return std::vector<uint16_t>(count, value);
}

// A zeroed parameter block with the default luminance weights.
inline std::unique_ptr<MP_Params> newParams()
{
    auto p = std::make_unique<MP_Params>();
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    return p;
}

// Allocation hook that always fails.
inline void* failingAlloc(std::size_t)
{
    return nullptr;
}

} // namespace helpers_testing
