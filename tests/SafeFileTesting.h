#pragma once
// Full drives for the tests. While a CDiskFullAfter lives, SafeFile's writes take at most
// the given number of bytes in all and then fail as a full drive does (ENOSPC).

#include "engine/SafeFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

class CDiskFullAfter
{
public:
    explicit CDiskFullAfter(long long bytes)
    {
        budget().store(bytes);
        SafeFile::setWriteFunction(&limitedWrite);
    }
    ~CDiskFullAfter() { SafeFile::setWriteFunction(nullptr); }
    CDiskFullAfter(const CDiskFullAfter&) = delete;
    CDiskFullAfter& operator=(const CDiskFullAfter&) = delete;

private:
    static std::atomic<long long>& budget()
    {
        static std::atomic<long long> left{0};
        return left;
    }
    static ssize_t limitedWrite(int fd, const void* data, size_t size)
    {
        const long long left = budget().load();
        if (left <= 0)
        {
            errno = ENOSPC;
            return -1;
        }
        const size_t n = size < size_t(left) ? size : size_t(left);
        const ssize_t written = ::write(fd, data, n);
        if (written > 0) budget() -= written;
        return written;
    }
};

// A small tmpfs mounted on an existing empty folder for the life of the object; only
// root may mount, elsewhere mounted() is false and the test skips.
class CSmallFileSystem
{
public:
    CSmallFileSystem(const QString& folder, const char* size)
        : m_folder(QFile::encodeName(folder)),
          m_mounted(::geteuid() == 0 &&
                    ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, (QByteArray("size=") + size).constData()) == 0)
    {
    }
    ~CSmallFileSystem()
    {
        if (m_mounted) ::umount(m_folder.constData());
    }
    CSmallFileSystem(const CSmallFileSystem&) = delete;
    CSmallFileSystem& operator=(const CSmallFileSystem&) = delete;
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted;
};
