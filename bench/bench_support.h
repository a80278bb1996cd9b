#pragma once
// What the benchmarks share: the 12-megapixel frame, a noise-filled 16-bit RGB image
// and the switch between one band thread and all of them.

#include "engine/MP_State.h"

#include <QThread>
#include <QThreadPool>

#include <cstdint>
#include <vector>

namespace bench
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Interleaved 16-bit RGB filled from a linear-congruential stream.
inline std::vector<std::uint16_t> RandomRGB48(int width = kWidth, int height = kHeight, std::uint32_t seed = 4711)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(width) * height * 3);
    for (auto& s : image)
    {
        seed = seed * 214013u + 2531011u;
        s = static_cast<std::uint16_t>(seed >> 16);
    }
    return image;
}

// Sets the engine's band count and the pool size: threads > 0 as given, else all.
inline int UseThreads(long long threads)
{
    const int n = threads > 0 ? static_cast<int>(threads) : QThread::idealThreadCount();
    MP_thread_count = n;
    QThreadPool::globalInstance()->setMaxThreadCount(n);
    return n;
}

} // namespace bench
