#pragma once
// The engine's linear-congruential generator as a value a run owns: seed x 214013 +
// 2531011 with 32-bit wrap-around, each draw bits 16..30 of the new seed (0..32767).
// A kernel that scatters elements makes one on its driver's stack with its fixed seed
// and hands it to whatever draws from it, so two runs on two threads never share a
// seed and every run draws the same sequence.

#include <cstdint>

class MP_RandomGenerator
{
public:
    explicit constexpr MP_RandomGenerator(std::int32_t seed) : m_seed(seed) {}

    // One step: the seed advances and the 15-bit result is returned (the shift is
    // arithmetic, the mask drops the sign).
    constexpr int next()
    {
        m_seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_seed) * 214013u + 2531011u);
        return (m_seed >> 16) & 0x7FFF;
    }
    constexpr void reseed(std::int32_t seed) { m_seed = seed; }
    // Moves on by `draws` steps at once, as that many calls of next() would: the steps
    // compose to seed x a + c, whose factors are squared up along the bits of `draws`, so
    // parts of one long sequence can be drawn on several threads.
    constexpr void skip(std::uint64_t draws)
    {
        std::uint32_t a = 1u, c = 0u;                    // the steps taken so far
        std::uint32_t stepA = 214013u, stepC = 2531011u; // 2^k steps
        for (; draws != 0; draws >>= 1)
        {
            if ((draws & 1u) != 0) a *= stepA, c = c * stepA + stepC;
            stepC = stepC * stepA + stepC;
            stepA *= stepA;
        }
        m_seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_seed) * a + c);
    }
    constexpr std::int32_t seed() const { return m_seed; }

private:
    std::int32_t m_seed;
};
