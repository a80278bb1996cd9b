#include "engine/MP_Memory.h"

#include "engine/MP_State.h"

#include <QFile>

#include <algorithm>
#include <atomic>

namespace
{
constexpr std::uint64_t kMiB = 1024ull * 1024ull;

std::atomic<std::uint64_t> g_budget{0};
std::atomic<std::uint64_t> g_available{0};
std::atomic<double> g_ceiling{0.0};
} // namespace

std::uint64_t MP_AvailableMemory()
{
    if (const std::uint64_t set = g_available.load(); set != 0) return set;
    // A /proc file reports size 0, so it is read to its end rather than up to its size.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        for (const QByteArray& line : meminfo.readAll().split('\n'))
        {
            if (!line.startsWith("MemAvailable:")) continue;
            bool ok = false;
            const std::uint64_t kib = line.mid(13).trimmed().split(' ').value(0).toULongLong(&ok);
            // Blocks the program keeps for reuse are available to it.
            if (ok) return kib * 1024 + MP_KeptBlockBytes();
        }
    return 2048 * kMiB;
}

void MP_SetAvailableMemory(std::uint64_t bytes)
{
    g_available = bytes;
}

std::uint64_t MP_MemoryBudget()
{
    const std::uint64_t set = g_budget.load();
    if (set != 0) return set;
    return std::clamp<std::uint64_t>(MP_AvailableMemory() / 2, 256 * kMiB, 16384 * kMiB);
}

void MP_SetMemoryBudget(std::uint64_t bytes)
{
    g_budget = bytes;
}

double MP_GetMaxImageMegapixels()
{
    if constexpr (MP_IS_32BIT_BUILD)
        return MP_MEGAPIXELS_32BIT;
    else
    {
        double limit = std::min(double(MP_MemoryBudget()) / MP_PHOTO_BYTES_PER_PIXEL / 1000000.0, MP_MEGAPIXELS_MAX);
        const double ceiling = g_ceiling.load();
        if (ceiling > 0.0) limit = std::min(limit, ceiling);
        return std::max(limit, MP_MEGAPIXELS_32BIT);
    }
}

void MP_SetImageMegapixelCeiling(double megapixels)
{
    g_ceiling = megapixels > 0.0 ? megapixels : 0.0;
}

double MP_GetImageMegapixelCeiling()
{
    return g_ceiling.load();
}

bool MP_ImageExceedsLimit(double width, double height)
{
    return width * height / 1000000.0 > MP_GetMaxImageMegapixels();
}

int MP_CalcMaxThreadsForMemory(int width, int height, int bytesPerPixel)
{
    const std::uint64_t unit =
        std::uint64_t(std::max(width, 0)) * std::uint64_t(std::max(height, 0)) * std::uint64_t(std::max(bytesPerPixel, 0));
    const std::uint64_t budget = MP_MemoryBudget();
    std::uint64_t size = 2 * unit + 65536;
    for (int k = 2; k <= 32; ++k, size += unit)
    {
        if (size > budget) return k - 1;
        void* probe = MP_Alloc(size);
        if (probe == nullptr) return k - 1;
        MP_Free(probe);
    }
    return 32;
}

bool MP_ReleaseBufferUnderPressure()
{
    if (MP_buffer_size == 0 || MP_AvailableMemory() >= 2 * MP_buffer_size) return false;
    MP_ClearBuffer();
    return true;
}
