#pragma once
// A synthetic landscape photograph as 16-bit RGB (sky gradient, sun, hills, meadow
// texture and a lake), shared by the tests of every layer.
// The functions are compiled once, in tests/support/SyntheticPhotograph.cpp (a test-support library).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace test_support
{
std::vector<std::uint16_t> SyntheticPhotograph(int width, int height);
} // namespace test_support
