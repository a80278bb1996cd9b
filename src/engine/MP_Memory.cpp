#include "engine/MP_Memory.h"

#include "engine/MP_State.h"

#include <QFile>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace
{
constexpr std::uint64_t kMiB = 1024ull * 1024ull;

std::atomic<std::uint64_t> g_budget{0};
std::atomic<std::uint64_t> g_available{0};
std::atomic<double> g_ceiling{0.0};
} // namespace

namespace
{
// The number in bytes after key in a /proc file whose lines read "Key:   123 kB"; 0 when
// missing. A /proc file reports size 0, so it is read to its end rather than up to its size.
std::uint64_t ProcFileKibibytes(const QString& path, const QByteArray& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        if (!line.startsWith(key)) continue;
        bool ok = false;
        const std::uint64_t kib = line.mid(key.size()).trimmed().split(' ').value(0).toULongLong(&ok);
        return ok ? kib * 1024 : 0;
    }
    return 0;
}

// The soft limit of resource, 0 when there is none.
std::uint64_t SoftLimit(int resource)
{
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
    return std::max<std::uint64_t>(limit.rlim_cur, 1);
}

// The first line of a small file, trimmed.
QByteArray FirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    return file.readLine(256).trimmed();
}

// The folder of this process's cgroup in the version 2 hierarchy ("0::<path>" of
// /proc/self/cgroup below the mount point of the cgroup2 file system); empty when there
// is none.
QString UnifiedCgroupFolder()
{
    QFile cgroups(QStringLiteral("/proc/self/cgroup"));
    if (!cgroups.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    QByteArray relative;
    for (const QByteArray& line : cgroups.readAll().split('\n'))
        if (line.startsWith("0::")) relative = line.mid(3).trimmed();
    if (relative.isEmpty()) return {};
    // Fields of /proc/self/mountinfo: ... mount point (5th) ... " - " file system type ...
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    for (const QByteArray& line : mounts.readAll().split('\n'))
    {
        const qsizetype separator = line.indexOf(" - ");
        if (separator < 0 || !line.mid(separator + 3).startsWith("cgroup2 ")) continue;
        const QList<QByteArray> fields = line.left(separator).split(' ');
        if (fields.size() < 5) continue;
        return QString::fromLocal8Bit(fields[4] + relative);
    }
    return {};
}

std::atomic<SMemoryFigures (*)()> g_figuresReader{nullptr};
} // namespace

SMemoryFigures MP_ReadMemoryFigures()
{
    if (SMemoryFigures(*reader)() = g_figuresReader.load()) return reader();
    SMemoryFigures figures;
    figures.memAvailable = ProcFileKibibytes(QStringLiteral("/proc/meminfo"), "MemAvailable:");
    figures.addressSpaceLimit = SoftLimit(RLIMIT_AS);
    figures.dataLimit = SoftLimit(RLIMIT_DATA);
    if (figures.addressSpaceLimit != 0 || figures.dataLimit != 0)
    {
        figures.addressSpaceUsed = ProcFileKibibytes(QStringLiteral("/proc/self/status"), "VmSize:");
        figures.dataUsed = ProcFileKibibytes(QStringLiteral("/proc/self/status"), "VmData:");
    }
    if (const QString folder = UnifiedCgroupFolder(); !folder.isEmpty())
    {
        bool ok = false;
        // "max" when the cgroup has no limit of its own.
        const std::uint64_t limit = FirstLine(folder + QStringLiteral("/memory.max")).toULongLong(&ok);
        if (ok && limit > 0)
        {
            figures.cgroupLimit = limit;
            figures.cgroupUsed = FirstLine(folder + QStringLiteral("/memory.current")).toULongLong();
        }
    }
    return figures;
}

void MP_SetMemoryFiguresReader(SMemoryFigures (*reader)())
{
    g_figuresReader = reader;
}

std::uint64_t MP_AvailableMemoryOf(const SMemoryFigures& figures)
{
    std::uint64_t available = UINT64_MAX;
    const auto bound = [&available](std::uint64_t limit, std::uint64_t used)
    {
        if (limit != 0) available = std::min(available, limit > used ? limit - used : 0);
    };
    // 2 GiB stand in for the system's figure when it cannot be read.
    bound(figures.memAvailable != 0 ? figures.memAvailable : 2048 * kMiB, 0);
    bound(figures.addressSpaceLimit, figures.addressSpaceUsed);
    bound(figures.dataLimit, figures.dataUsed);
    bound(figures.cgroupLimit, figures.cgroupUsed);
    return available;
}

std::uint64_t MP_AvailableMemory()
{
    if (const std::uint64_t set = g_available.load(); set != 0) return set;
    // Blocks the program keeps for reuse are available to it.
    return MP_AvailableMemoryOf(MP_ReadMemoryFigures()) + MP_KeptBlockBytes();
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
