#pragma once
// The standard-normal samples a seeded std::mt19937 gives through
// std::normal_distribution<float>, drawn once per seed and process and kept: suites that
// make several noisy photographs from one seed read them instead of drawing them again,
// which is most of their set-up under the sanitizers. A sample times sigma is exactly what
// std::normal_distribution<float>(0, sigma) on the same engine returns, so the photographs
// stay the same bytes.
// The functions are compiled once, in tests/support/GaussianNoise.cpp (a test-support library).

#include <cstddef>
#include <map>
#include <random>
#include <vector>

namespace test_support
{
// The first `count` samples of the sequence of `seed`.
const std::vector<float>& StandardNormalSamples(unsigned seed, std::size_t count);
} // namespace test_support
