#include "GaussianNoise.h"

namespace test_support
{
const std::vector<float>& StandardNormalSamples(unsigned seed, std::size_t count)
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
