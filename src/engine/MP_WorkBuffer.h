#pragma once
// A work block from the engine allocator, freed when it goes out of scope; or one of the
// kept work blocks of a use (MP_TakeWorkBlock), given back for the next run then.
// Internal to the engine's helper routines.

#include <cstddef>
#include <cstdint>

#include "engine/MP_State.h"

template <typename T> class MP_WorkBuffer
{
public:
    MP_WorkBuffer() = default;
    // count elements; a count of 0 or less gives no block.
    explicit MP_WorkBuffer(std::int64_t count) { allocate(count); }
    // count elements of a kept work block of `use`.
    MP_WorkBuffer(std::int64_t count, MP_WorkBlockUse use) : m_kept(true), m_use(use) { allocate(count); }
    ~MP_WorkBuffer() { release(); }

    // Replaces the block by one of count elements; false when there is none.
    bool allocate(std::int64_t count)
    {
        release();
        m_bytes = count > 0 ? static_cast<std::uint64_t>(count) * sizeof(T) : 0;
        if (m_bytes > 0)
            m_data = static_cast<T*>(m_kept ? MP_TakeWorkBlock(m_bytes, m_use) : MP_Alloc(m_bytes));
        return m_data != nullptr;
    }
    MP_WorkBuffer(const MP_WorkBuffer&) = delete;
    MP_WorkBuffer& operator=(const MP_WorkBuffer&) = delete;

    T* get() const { return m_data; }
    explicit operator bool() const { return m_data != nullptr; }

private:
    void release()
    {
        if (m_kept)
            MP_GiveBackWorkBlock(m_data, m_bytes, m_use);
        else
            MP_Free(m_data);
        m_data = nullptr;
    }

    T* m_data = nullptr;
    std::uint64_t m_bytes = 0;
    bool m_kept = false;
    MP_WorkBlockUse m_use = MP_WorkBlockUse::FilterStorage;
};
