#pragma once
// Restores an engine global when a test ends, so tests leave the engine as they found it.

#include "engine/MP_Simd8.h"

#include <vector>

template <class T> class MP_TestRestore
{
public:
    explicit MP_TestRestore(T& value) : m_value(value), m_saved(value) {}
    MP_TestRestore(T& value, T temporary) : m_value(value), m_saved(value) { m_value = temporary; }
    ~MP_TestRestore() { m_value = m_saved; }
    MP_TestRestore(const MP_TestRestore&) = delete;
    MP_TestRestore& operator=(const MP_TestRestore&) = delete;

private:
    T& m_value;
    T m_saved;
};

// Allows or forbids the sixteen lanes until the end of the scope.
class MP_TestLaneWidth
{
public:
    explicit MP_TestLaneWidth(bool sixteen) : m_saved(g_avx512Allowed.load()) { g_avx512Allowed = sixteen; }
    ~MP_TestLaneWidth() { g_avx512Allowed = m_saved; }
    MP_TestLaneWidth(const MP_TestLaneWidth&) = delete;
    MP_TestLaneWidth& operator=(const MP_TestLaneWidth&) = delete;

private:
    bool m_saved;
};

// The lane widths a picture test runs with: the sixteen AVX-512 lanes where the processor has them
// (true) and, on such a processor, the eight-lane forms other processors take (false); each must
// give the same picture. Set one with MP_TestLaneWidth.
inline std::vector<bool> MP_TestLaneWidths()
{
    const MP_TestLaneWidth allowed(true);
    if (MP_cpuHasAvx512()) return {true, false};
    return {true};
}
