#pragma once
// A disk that fills up: while a CDiskFullAfter lives, SafeFile's writes take at most the
// given number of bytes in all and then fail as a full drive does (ENOSPC).

#include "engine/SafeFile.h"

#include <atomic>
#include <cerrno>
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
