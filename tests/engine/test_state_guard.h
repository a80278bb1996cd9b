#pragma once
// Restores an engine global when a test ends, so tests leave the engine as they found it.

template <class T> class MP_TestRestore
{
public:
    explicit MP_TestRestore(T& value) : m_value(value), m_saved(value) {}
    MP_TestRestore(T& value, T temporary) : m_value(value), m_saved(value) { m_value = temporary; }
    ~MP_TestRestore() { m_value = m_saved; }
    MP_TestRestore(const MP_TestRestore&) = delete;
    MP_TestRestore& operator=(const MP_TestRestore&) = delete;

private:
    T& m_value;
    T m_saved;
};
