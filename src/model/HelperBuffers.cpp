/*
 * Heap arrays that only grow: tCreate reallocates only when asked for more than the capacity,
 * Destroy frees the array, and GetData runs the deferred clear of an eCP_ON_FIRST_USE buffer
 * before handing out the pointer. CImageBuffer turns width, height and channels into an element
 * count for tCreate. Drawing the checkerboard and saving or loading buffer sets go through
 * function pointers installed once at start-up; while a pointer is unset, that call fails.
 */
#include "model/HelperBuffers.h"

#include "model/HelperExceptions.h"

#include <cstdio>
#include <cstring>

namespace Helper
{

namespace
{
// Null until SetCheckerboardPainter is called; SetCheckerboard returns false while it is null.
CheckerboardPainter s_checkerboardPainter = nullptr;
}

const char* ClearPolicyName(int policy)
{
    switch (policy)
    {
    case eCP_NO_CLEAR:
        return "eCP_NO_CLEAR";
    case eCP_ON_CREATE:
        return "eCP_ON_CREATE";
    // Any value other than 0 and 1 is logged as on first use.
    default:
        return "eCP_ON_FIRST_USE";
    }
}

template <typename T> bool CGrowingBuffer<T>::tCreate(unsigned int n, EClearPolicy policy)
{
    // With capacity 100, a request for 80 keeps the array and returns false; a request for 120
    // frees it and allocates anew, and the old contents are not copied.
    if (m_pData != nullptr && n <= m_iCapacity) return false;

    Destroy(); // virtual: an image buffer forgets its size as well
    m_pData = new T[n];
    m_iCapacity = n;
    m_bCleared = false;
    m_eClearPolicy = policy;
    if (policy == eCP_ON_CREATE && m_pData != nullptr && n > 0)
    {
        std::memset(m_pData, 0, size_t(n) * sizeof(T));
        m_bCleared = true;
    }
    std::printf("CGrowingBuffer::tCreate() -> Size: %llu - Clear policy: %s\n",
                (unsigned long long)m_iCapacity * sizeof(T), ClearPolicyName(policy));
    return true;
}

template <typename T> void CGrowingBuffer<T>::Destroy()
{
    // A buffer that is already empty returns here, so a second call neither logs nor frees again.
    if (m_pData == nullptr && m_iCapacity == 0) return;
    std::printf("CGrowingBuffer::Destroy() -> Size: %llu\n", (unsigned long long)m_iCapacity * sizeof(T));
    m_eClearPolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_iCapacity = 0;
    delete[] m_pData;
    m_pData = nullptr;
}

template <typename T> void CGrowingBuffer<T>::HandleClearPolicy()
{
    // Only an eCP_ON_FIRST_USE buffer that is not yet cleared is zeroed; eCP_NO_CLEAR is never
    // zeroed.
    if (m_bCleared || m_eClearPolicy != eCP_ON_FIRST_USE) return;
    std::printf("CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n");
    if (m_pData != nullptr && m_iCapacity != 0)
    {
        std::memset(m_pData, 0, size_t(m_iCapacity) * sizeof(T));
        m_bCleared = true;
    }
}

template <typename T> T* CGrowingBuffer<T>::GetData()
{
    HandleClearPolicy();
    // An empty buffer gives null even when new T[0] returned a pointer.
    return m_iCapacity == 0 ? nullptr : m_pData;
}

// Only these element types are instantiated; any other fails to link.
template class CGrowingBuffer<unsigned int>;
template class CGrowingBuffer<unsigned short int>;

template <typename T, int Channels>
bool CImageBuffer<T, Channels>::Create(const QSize& size, EClearPolicy policy)
{
    if (size.width() <= 0 || size.height() <= 0) throw CExceptionInvalidParameter();
    // The product is taken in 64 bits: 40000 × 40000 × 3 = 4 800 000 000 is above 0xFFFFFFFF and
    // throws, and the buffer is left as it was.
    const unsigned long long n = (unsigned long long)size.width() * size.height() * Channels;
    // The element count is 32-bit; a larger image cannot be held at all.
    if (n > 0xFFFFFFFFull) throw CExceptionInvalidParameter();
    // The size is set even when the allocation is kept, so a smaller image reuses a larger array.
    const bool grown = this->tCreate((unsigned int)n, policy);
    m_iWidth = size.width();
    m_iHeight = size.height();
    return grown;
}

template class CImageBuffer<unsigned int, 1>;
template class CImageBuffer<unsigned short int, 3>;
template class CImageBuffer<unsigned short int, 1>;

CMono16Buffer::CMono16Buffer()
{
    qRegisterMetaType<CMono16Buffer::SPixel>("Helper::CMono16Buffer::SPixel");
}

void SetCheckerboardPainter(CheckerboardPainter painter)
{
    s_checkerboardPainter = painter;
}

bool CRGB48Buffer::SetCheckerboard()
{
    std::printf("CRGB48Buffer::SetCheckerboard()\n");
    QImage image(m_iWidth, m_iHeight, QImage::Format_RGB32);
    if (s_checkerboardPainter == nullptr ||
        !s_checkerboardPainter(image, 24, QColor(QRgb(0x585858)), QColor(QRgb(0xA8A8A8))))
        return false;
    // The painter succeeded but there is nowhere to write, so this still counts as success.
    if (m_pData == nullptr || m_iHeight <= 0) return true;
    for (int y = 0; y < m_iHeight; ++y)
    {
        const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Each row holds width × 3 samples with no padding between rows.
        unsigned short* dst = m_pData + size_t(y) * m_iWidth * 3;
        for (int x = 0; x < m_iWidth; ++x)
        {
            // Multiplying by 257 maps 0..255 onto 0..65535 exactly: 255 × 257 = 65535, and 0xA8
            // (168) becomes 43176.
            dst[3 * x + 0] = (unsigned short)(qRed(src[x]) * 257);
            dst[3 * x + 1] = (unsigned short)(qGreen(src[x]) * 257);
            dst[3 * x + 2] = (unsigned short)(qBlue(src[x]) * 257);
        }
    }
    return true;
}

} // namespace Helper

namespace
{
DataBufferFileFn s_saveHandler = nullptr;
DataBufferFileFn s_loadHandler = nullptr;
} // namespace

void CDataBufferSet::Clear()
{
    m_vecFileNames.resize(0);
    m_vecBuffers.resize(0);
    m_vecWidths.resize(0);
    m_vecHeights.resize(0);
    m_vecBytesPerPixel.resize(0);
}

void CDataBufferSet::Append(const QString& file, unsigned short* buffer, int width, int height,
                            int bytesPerPixel)
{
    m_vecFileNames.append(file);
    // Only the pointer is stored; the set neither owns nor frees the buffer.
    m_vecBuffers.append(buffer);
    m_vecWidths.append(width);
    m_vecHeights.append(height);
    m_vecBytesPerPixel.append(bytesPerPixel);
}

void CDataBufferSet::SetFileHandlers(DataBufferFileFn save, DataBufferFileFn load)
{
    s_saveHandler = save;
    s_loadHandler = load;
}

void CDataBufferSet::Run(DataBufferFileFn handler)
{
    const qsizetype n = m_vecFileNames.size();
    // All five lists must have the same length, and that length must not be zero.
    const bool consistent = n > 0 && m_vecBuffers.size() == n && m_vecWidths.size() == n &&
                            m_vecHeights.size() == n && m_vecBytesPerPixel.size() == n;
    // A missing handler, mismatched lists or a non-zero return all throw the same exception, so
    // the caller cannot tell these cases apart.
    if (!consistent || handler == nullptr ||
        handler(int(n), m_vecFileNames.constData(), m_vecBuffers.constData(), m_vecWidths.constData(),
                m_vecHeights.constData(), m_vecBytesPerPixel.constData()) != 0)
        throw Helper::CExceptionIOFailure();
}

void CDataBufferSet::Save()
{
    Run(s_saveHandler);
}

void CDataBufferSet::Load()
{
    Run(s_loadHandler);
}
