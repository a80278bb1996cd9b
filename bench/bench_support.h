#pragma once
// What the benchmarks share: the 12-megapixel frame, a noise-filled 16-bit RGB image, a
// noisy 12-megapixel JPEG and the switch between one band thread and all of them.

#include "engine/MP_State.h"

#include <FreeImage.h>

#include <QFile>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace bench
{

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Interleaved 16-bit RGB filled from a linear-congruential stream.
inline std::vector<std::uint16_t> RandomRGB48(int width = kWidth, int height = kHeight,
                                              std::uint32_t seed = 4711)
{
    std::vector<std::uint16_t> image(static_cast<std::size_t>(width) * height * 3);
    for (auto& s : image)
    {
        seed = seed * 214013u + 2531011u;
        s = static_cast<std::uint16_t>(seed >> 16);
    }
    return image;
}

// A camera-like 12-megapixel picture: smooth gradients under noise, saved as a JPEG of
// the highest quality.
inline bool WriteNoisyJpeg(const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
    if (bitmap == nullptr) return false;
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0.0f, 14.0f);
    for (int y = 0; y < kHeight; ++y)
    {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < kWidth; ++x)
        {
            const float base = 60.0f + 120.0f * float(x) / kWidth + 40.0f * float(y) / kHeight;
            for (int c = 0; c < 3; ++c)
                line[x * 3 + c] = BYTE(std::clamp(base + noise(random), 0.0f, 255.0f));
        }
    }
    const bool saved =
        FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(bitmap);
    return saved;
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
