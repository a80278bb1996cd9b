#pragma once
// Tables a run reads but never writes, built once for the parameters that shape them and
// kept for the next run with the same parameters. A run holds its table as a
// std::shared_ptr<const Table> for as long as its callbacks read it; the cache keeps the
// last few tables asked for, so a table another run still holds stays whole when the cache
// lets it go. Two runs that ask at the same time for a table not yet kept may both build it;
// the first one stored is the one both get afterwards.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

// A float of a cache key by its bits: two keys are equal exactly when every table built from
// them is (0.0 and -0.0 or two NaNs of other bits count as different keys).
inline std::uint32_t MP_tableKeyBits(float v)
{
    return std::bit_cast<std::uint32_t>(v);
}

template <class Key, class Table, std::size_t Capacity = 8> class MP_TableCache
{
public:
    // The table kept for `key`, or the one build() makes (kept for the next run); null when
    // build() could not make one (nothing kept then).
    template <class Build> std::shared_ptr<const Table> get(const Key& key, Build&& build)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (std::shared_ptr<const Table> kept = findLocked(key)) return kept;
        }
        // Built without the lock: a large table may take its own band tasks.
        std::shared_ptr<const Table> made = build();
        if (!made) return nullptr;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (std::shared_ptr<const Table> kept = findLocked(key)) return kept;
        Entry* slot = &m_entries[0];
        for (Entry& e : m_entries)
        {
            if (!e.table)
            {
                slot = &e;
                break;
            }
            if (e.used < slot->used) slot = &e;
        }
        slot->key = key;
        slot->table = made;
        slot->used = ++m_clock;
        return made;
    }

    // The table kept for `key`, or null; nothing is built.
    std::shared_ptr<const Table> find(const Key& key)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return findLocked(key);
    }

    // Lets every kept table go (runs that hold one keep theirs).
    void clear()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (Entry& e : m_entries)
            e = Entry{};
    }

private:
    struct Entry
    {
        Key key{};
        std::shared_ptr<const Table> table;
        std::uint64_t used = 0;
    };

    std::shared_ptr<const Table> findLocked(const Key& key)
    {
        for (Entry& e : m_entries)
            if (e.table && e.key == key)
            {
                e.used = ++m_clock;
                return e.table;
            }
        return nullptr;
    }

    std::mutex m_mutex;
    std::array<Entry, Capacity> m_entries{};
    std::uint64_t m_clock = 0;
};
