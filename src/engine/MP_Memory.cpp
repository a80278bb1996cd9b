#include "engine/MP_Memory.h"

#include "engine/MP_State.h"

#include <QFile>
#include <QStringList>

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
// The whole text of a /proc file, which reports size 0 and is therefore read to its end
// rather than up to its size.
QByteArray ProcFileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    return file.readAll();
}

// The number in bytes after key in the text of a /proc file whose lines read
// "Key:   123 kB"; 0 when missing.
std::uint64_t KibibytesAfter(const QByteArray& text, const QByteArray& key)
{
    for (const QByteArray& line : text.split('\n'))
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

// The folders of this process's cgroup and of the cgroups above it in the version 2
// hierarchy ("0::<path>" of /proc/self/cgroup below the mount point of the cgroup2 file
// system), the process's own first; the root, which has no limit, is not among them.
// Empty when there is no such hierarchy.
QStringList UnifiedCgroupFolders()
{
    QByteArray relative;
    for (const QByteArray& line : ProcFileText(QStringLiteral("/proc/self/cgroup")).split('\n'))
        if (line.startsWith("0::")) relative = line.mid(3).trimmed();
    if (!relative.startsWith('/')) return {};
    // Fields of /proc/self/mountinfo: ... mount point (5th) ... " - " file system type ...
    QByteArray mountPoint;
    for (const QByteArray& line : ProcFileText(QStringLiteral("/proc/self/mountinfo")).split('\n'))
    {
        const qsizetype separator = line.indexOf(" - ");
        if (separator < 0 || !line.mid(separator + 3).startsWith("cgroup2 ")) continue;
        const QList<QByteArray> fields = line.left(separator).split(' ');
        if (fields.size() < 5) continue;
        mountPoint = fields[4];
        break;
    }
    if (mountPoint.isEmpty()) return {};
    QStringList folders;
    for (QByteArray path = relative; path.size() > 1; path.truncate(path.lastIndexOf('/')))
        folders.append(QString::fromLocal8Bit(mountPoint + path));
    return folders;
}

std::atomic<SMemoryFigures (*)()> g_figuresReader{nullptr};
} // namespace

SMemoryFigures MP_ReadMemoryFigures()
{
    if (SMemoryFigures(*reader)() = g_figuresReader.load()) return reader();
    SMemoryFigures figures;
    figures.memAvailable = KibibytesAfter(ProcFileText(QStringLiteral("/proc/meminfo")), "MemAvailable:");
    figures.addressSpaceLimit = SoftLimit(RLIMIT_AS);
    figures.dataLimit = SoftLimit(RLIMIT_DATA);
    if (figures.addressSpaceLimit != 0 || figures.dataLimit != 0)
    {
        const QByteArray status = ProcFileText(QStringLiteral("/proc/self/status"));
        figures.addressSpaceUsed = KibibytesAfter(status, "VmSize:");
        figures.dataUsed = KibibytesAfter(status, "VmData:");
    }
    // A process stays in its cgroup: the folders are looked up once. Of the cgroups with
    // a limit ("max" when a cgroup has none of its own) the one with the least left counts.
    static const QStringList cgroupFolders = UnifiedCgroupFolders();
    for (const QString& folder : cgroupFolders)
    {
        bool ok = false;
        const std::uint64_t limit = FirstLine(folder + QStringLiteral("/memory.max")).toULongLong(&ok);
        if (!ok || limit == 0) continue;
        const std::uint64_t used = FirstLine(folder + QStringLiteral("/memory.current")).toULongLong();
        const auto left = [](std::uint64_t max, std::uint64_t current)
        { return max > current ? max - current : 0; };
        if (figures.cgroupLimit == 0 || left(limit, used) < left(figures.cgroupLimit, figures.cgroupUsed))
        {
            figures.cgroupLimit = limit;
            figures.cgroupUsed = used;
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
    // A block of `size` bytes fits the budget and can be made (it is given back at once).
    const auto fits = [budget](std::uint64_t size)
    {
        if (size > budget) return false;
        void* probe = MP_Alloc(size);
        if (probe == nullptr) return false;
        MP_Free(probe);
        return true;
    };
    // The usual answer first: where the largest probe fits, every smaller one does, and one
    // block instead of 31 is made and given back (each costs its pages' mapping, under the
    // address checker also their shadow).
    if (fits(32 * unit + 65536)) return 32;
    std::uint64_t size = 2 * unit + 65536;
    for (int k = 2; k <= 32; ++k, size += unit)
        if (!fits(size)) return k - 1;
    return 32;
}

bool MP_ReleaseBufferUnderPressure()
{
    if (MP_buffer_size == 0 || MP_AvailableMemory() >= 2 * MP_buffer_size) return false;
    MP_ClearBuffer();
    return true;
}
