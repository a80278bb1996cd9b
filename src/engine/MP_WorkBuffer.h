#pragma once
// A work block from the engine allocator, freed when it goes out of scope.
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
    ~MP_WorkBuffer() { MP_Free(m_data); }

    // Replaces the block by one of count elements; false when there is none.
    bool allocate(std::int64_t count)
    {
        MP_Free(m_data);
        m_data =
            count > 0 ? static_cast<T*>(MP_Alloc(static_cast<std::uint64_t>(count) * sizeof(T))) : nullptr;
        return m_data != nullptr;
    }
    MP_WorkBuffer(const MP_WorkBuffer&) = delete;
    MP_WorkBuffer& operator=(const MP_WorkBuffer&) = delete;

    T* get() const { return m_data; }
    explicit operator bool() const { return m_data != nullptr; }

private:
    T* m_data = nullptr;
};
