#pragma once
// The standard-normal samples a seeded std::mt19937 gives through
// std::normal_distribution<float>, drawn once per seed and process and kept: suites that
// make several noisy photographs from one seed read them instead of drawing them again,
// which is most of their set-up under the sanitizers. A sample times sigma is exactly what
// std::normal_distribution<float>(0, sigma) on the same engine returns, so the photographs
// stay the same bytes.

#include <cstddef>
#include <map>
#include <random>
#include <vector>

namespace test_support
{
// The first `count` samples of the sequence of `seed`.
inline const std::vector<float>& StandardNormalSamples(unsigned seed, std::size_t count)
{
    struct SSequence
    {
        std::mt19937 engine;
        std::normal_distribution<float> normal{0.0f, 1.0f};
        std::vector<float> samples;
    };
    static std::map<unsigned, SSequence> sequences;
    auto [it, isNew] = sequences.try_emplace(seed);
    SSequence& s = it->second;
    if (isNew) s.engine.seed(seed);
    s.samples.reserve(count);
    while (s.samples.size() < count)
        s.samples.push_back(s.normal(s.engine));
    return s.samples;
}
} // namespace test_support
